// The network component schema's window: settings [Schema] as a settings table, showing, closing,
// the layout, the tabs, the two option lists, the search and the export of the component table.
#include <algorithm>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/weitersuchen.h"
#include "app/network/schema/schema.h"
#include "app/network/schema/schemadaten.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using S = Schemaeinstellungen;
// Both tables below use this name, so window bounds and options end up in one section of the same
// INI file.
constexpr const char* kSchema = "Schema";

// The window's bounds, written only while the program keeps window positions.
const std::vector<einstellung::Zeile<S>> kLage30 = {
    einstellung::I<S>(kSchema, "KoordX", &S::KoordX, 10), einstellung::I<S>(kSchema, "KoordY", &S::KoordY, 10),
    einstellung::I<S>(kSchema, "KoordB", &S::KoordB, 800), einstellung::I<S>(kSchema, "KoordH", &S::KoordH, 600)};

// Every other key, in the order of writing.
// clang-format off
const std::vector<einstellung::Zeile<S>> kSchluessel30 = {
    einstellung::B<S>(kSchema, "ImgScroll", &S::ImgScroll, false), einstellung::B<S>(kSchema, "PlanPruef", &S::PlanPruef, true),
    einstellung::B<S>(kSchema, "NurName", &S::NurName, true),      einstellung::B<S>(kSchema, "NurOrt", &S::NurOrt, true),
    einstellung::B<S>(kSchema, "GrKlein", &S::GrKlein, false),     einstellung::B<S>(kSchema, "SchrAdd", &S::SchrAdd, true),
    einstellung::B<S>(kSchema, "ListeSE", &S::ListeSE, true),      einstellung::Z<S>(kSchema, "Panel", &S::Panel, ""),
    einstellung::B<S>(kSchema, "AutoGrafik", &S::AutoGrafik, true), einstellung::B<S>(kSchema, "optName", &S::optName, true),
    einstellung::B<S>(kSchema, "optInfo", &S::optInfo, true),      einstellung::B<S>(kSchema, "optPfeil", &S::optPfeil, false),
    einstellung::B<S>(kSchema, "optAktSchr", &S::optAktSchr, true), einstellung::B<S>(kSchema, "optLinie", &S::optLinie, true),
    einstellung::B<S>(kSchema, "NoLtg", &S::NoLtg, true),          einstellung::B<S>(kSchema, "GrKlein2", &S::GrKlein2, false)};
// clang-format on

}  // namespace

// Fills E from both tables. The bounds are read even when the program does not keep window
// positions; only writing them depends on that switch.
void TForm30::EinstellungenLesen() {
  const TIniFile ini(Program()->zKundeIni);
  einstellung::Lesen(ini, E, kLage30);
  einstellung::Lesen(ini, E, kSchluessel30);
  // The rack selection works on its own copy of the four filter options, which
  // EinstellungenSchreiben brings back into E. The values are passed by position, so their order
  // must not change.
  Auswahl->Optionen = {E.GrKlein, E.NurName, E.SchrAdd, E.ListeSE};
}

void TForm30::EinstellungenSchreiben() {
  TIniFile ini(Program()->zKundeIni);
  ini.BeginUpdate();
  // Reads the current bounds from the form into E. With oKoordinaten off, neither E nor the stored
  // bounds are touched.
  FensterlageSchreiben(ini, this, E, kLage30, Program()->oKoordinaten);
  // Must come before the table is written: a click in the option list changes Auswahl->Optionen,
  // not E, so the old values would be stored otherwise.
  FilterUebernehmen(E, Auswahl->Optionen);
  einstellung::Schreiben(ini, E, kSchluessel30);
  ini.UpdateFile();
}

// The settings are loaded first because the check boxes and the window placement below take their
// values from E.
void TForm30::FormShow(TObject*) {
  RunGuarded("TForm30::FormShow()", [&] {
    EinstellungenLesen();
    frm30_chk1_NoLtg->Checked = E.NoLtg;
    frm30_chk3_Auto->Checked = E.AutoGrafik;
    frm30_chk3_Scroll->Checked = E.ImgScroll;
    frm30_chk5_GrKlein->Checked = E.GrKlein2;
    frm30_chk4_Pruefen->Checked = E.PlanPruef;
    frm30_cb3_Faktor->Text = "100";
    frm30_scr3_Horz->Position = 0;
    frm30_scr3_Vert->Position = 0;
    FensterlageSetzen(this, E, 800, 600);
    // One bitmap per kind in the order of Arten(), so the position here is the symbol index, for
    // example 3 for "LWL". Without the clear, a second showing would append another set behind the
    // first. The bitmaps get only their pixel format here.
    frm30_bmpSymbole.clear();
    for (size_t i = 0; i < schema::Arten().size(); ++i) {
      auto b = std::make_unique<TBitmap>();
      b->PixelFormat = pf8bit;
      frm30_bmpSymbole.push_back(std::move(b));
    }
    // The main window stays disabled while this one is open; FormClose has to enable it again.
    if (Program()) Program()->Window()->Enabled = false;
    // The lists belong to the form. Deleting them first avoids a leak when the window is shown
    // twice without a close, and after a close both pointers are null, which delete accepts.
    delete frm30_slKomponenten;
    delete frm30_slSpalten;
    frm30_slKomponenten = new TStringList();
    frm30_slSpalten = new TStringList();
    frm30_tabReiter->ActivePageIndex = 0;
    // Started last, so that the timer finds the settings, bitmaps and lists in place.
    frm30_tmrStart->Enabled = true;
  });
}

void TForm30::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm30::FormClose()", [&] {
    // Stopped first, so that a start still pending cannot run against the lists deleted below.
    frm30_tmrStart->Enabled = false;
    EinstellungenSchreiben();
  });
  // The clean-up stands outside the guarded block, so a block that ends early while writing the
  // settings does not skip it.
  delete frm30_slKomponenten;
  delete frm30_slSpalten;
  // Null pointers keep the delete in the next FormShow from freeing the lists a second time.
  frm30_slKomponenten = frm30_slSpalten = nullptr;
  frm30_img3_Grafik->Picture->Assign(nullptr);
  frm30_bmpSymbole.clear();
  if (Program()) {
    Program()->Window()->Enabled = true;
    Program()->RepaintToolBar();
  }
}

// Everything is derived from W and H. A client area of 900 x 700 gives W = 905 and H = 725, so the
// tabs become 795 x 615; one of 800 x 600 is enlarged and gives 850 and 705.
void TForm30::FormResize(TObject*) {
  const TPoint flaeche = Mindestflaeche(this, 5, 850, 705);
  const int W = flaeche.x, H = flaeche.y;
  frm30_tabReiter->Width = W - 110;
  frm30_tabReiter->Height = H - 110;
  frm30_btnAnzeige->Top = H - 100;
  frm30_btnBeenden->Left = W - 100;
  frm30_btnBeenden->Top = H - 140;
  frm30_pan1_Schrank->Height = H - 150;
  frm30_pan1_Right->Height = H - 150;
  frm30_clb1_Schrank->Height = H - 370;
  frm30_pro1_Balken->Top = H - 170;
  // The rack box takes its panel's height so that the list's height and the progress bar's top
  // stay inside it; the rows under the list follow its foot, as in the topology dialog.
  Schrankauswahl& a = *Auswahl;
  a.box1_Schrank->Height = frm30_pan1_Schrank->Height - a.box1_Schrank->Top;
  // The rows below hang on the list's foot: with fuss = 457 the count stands at 461, the caption
  // at 481, the edit at 497 and the button at 523.
  const int fuss = frm30_clb1_Schrank->Top + frm30_clb1_Schrank->Height;
  for (TControl* c : std::initializer_list<TControl*>{a.lbl1_Anzahl, a.img1_AlleSetzen1, a.img1_AlleLoeschen1})
    c->Top = fuss + 4;
  a.lbl1_Schrank->Top = fuss + 24;
  frm30_ed1_Schrank->Top = fuss + 40;
  frm30_btn1_Ermitteln->Top = fuss + 66;
  frm30_clb1_Panel->Height = H - 280;
  // Foot of the panel list; the check images, the NoLtg box and the rack row keep fixed distances
  // from it.
  const int u = frm30_clb1_Panel->Top + frm30_clb1_Panel->Height;
  frm30_img1_AlleSetzen2->Top = u + 3;
  frm30_img1_AlleLoeschen2->Top = u + 3;
  frm30_chk1_NoLtg->Top = u + 25;
  frm30_lblSchrank->Top = u + 50;
  frm30_img1_Schrank->Top = u + 46;
  frm30_grd4_Schrank->Height = H - 190;
  frm30_grd4_Schrank->Width = W - 135;
  frm30_grd2_Symbole->Width = W - 225;
  frm30_pro3_Balken->Top = H - 173;
  // The progress bar stands right of the file name, which shares its row.
  frm30_pro3_Balken->Left = W - 355;
  frm30_pro3_Balken->Width = 160;
  // Same width as the horizontal scroll bar below, so both must be changed together.
  frm30_img3_Grafik->Width = W - 185;
  frm30_img3_Grafik->Height = H - 250;
  frm30_chk3_Scroll->Left = W - 142;
  frm30_chk3_Scroll->Top = H - 193;
  frm30_scr3_Horz->Top = H - 194;
  frm30_scr3_Horz->Width = W - 185;
  frm30_scr3_Vert->Left = W - 144;
  frm30_scr3_Vert->Height = H - 245;
  frm30_lbl3_50->Top = H - 175;
  frm30_lbl3_Grafik->Top = H - 175;
  frm30_lbl3_Grafik->Width = W - 435;
  for (TControl* c :
       std::initializer_list<TControl*>{frm30_lbl5_Suche, frm30_btn5_Suchen, frm30_chk5_GrKlein, frm30_ed5_Suche})
    c->Left = W - 208;
  frm30_lbl5_Zeit->Left = W - 470;
  frm30_grd5_Tabelle->Width = W - 225;
  frm30_grd5_Tabelle->Height = H - 200;
}

void TForm30::frm30_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm30::frm30_tabReiterDrawTab()", [&] {
    // Uses the tab index as a page index, which holds as long as no page before it has its tab
    // hidden.
    TTabSheet* blatt = frm30_tabReiter->Pages[TabIndex];
    kit::Reiter(Control->Canvas, Rect, blatt->Caption, blatt->ImageIndex,
                {.Grund = farbe::kHellblau,
                 .Schrift = clNavy,
                 .Schriftart = "MS Sans Serif",
                 .SymbolOben = 4,
                 .TextOben = 7,
                 .Mitte = false});
  });
}

// Only passes the click on; the flags changed are those of the rack selection.
void TForm30::frm30_chk1_SucheOptsClickCheck(TObject* Sender) { Auswahl->chk1_SucheOptsClickCheck(Sender); }

// Item 1 belongs to optName and item 5 to optLinie, so the flags must keep the order of the list's
// items. The picture is rebuilt only after a user's click; filling in the check marks with Tag 99
// returns false and draws nothing.
void TForm30::frm30_chk3_GrafikOptsClickCheck(TObject*) {
  if (OptionenAbgleichen(frm30_chk3_GrafikOpts, {&E.optName, &E.optInfo, &E.optPfeil, &E.optAktSchr, &E.optLinie}))
    frm30_btn3_AktuellClick(nullptr);
}

void TForm30::frm30_btn5_SuchenClick(TObject*) {
  RunGuarded("TForm30::frm30_btn5_SuchenClick()", [&] {
    // GrKlein2 belongs to this search alone; the rack filter has its own GrKlein.
    SuchenControl(1, 0, frm30_ed5_Suche->Text(), "", frm30_grd5_Tabelle, frm30_btn5_Suchen, E.GrKlein2);
  });
}
