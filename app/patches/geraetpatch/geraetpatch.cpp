// The patch dialog's window: its controls, the settings of kunde.ini [Patches], the layout on
// resizing and moving the splitter, the two option lists and the small image handlers.
#include "app/patches/geraetpatch/geraetpatch.h"

#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/foundation/spaltenlayout.h"
#include "app/objects/schrankzustand.h"
#include "app/patches/bereiche/bereiche.h"
#include "app/patches/historie/historie.h"
#include "app/patches/patchintern.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace patchdialog;

// Null until the form exists. The functions in this file that can be called from outside test it
// first, so a call that comes too early or too late does nothing or returns null or an empty
// string.
TForm13* velorin6::Form13 = nullptr;

// The caller's code travels in Tag: it must be set before ShowModal, because FormShow runs inside
// that call and copies it to iAufrufer. ShowModal returns after the dialog has closed, so the
// caller continues with FormClose already done.
void PatchdialogOeffnen(int Aufrufer) {
  if (!Form13) return;
  Form13->Tag = Aufrufer;
  Form13->ShowModal();
}

// The number is more than a display. Editiermodus reads the Tag of this label and answers true for
// 7 and 8, and FormClose puts it back to 0. Tag and caption are set together so that the two don't
// drift apart.
void PatchdialogZeileSetzen(int Zeile) {
  if (!Form13) return;
  Form13->frm13_lbl_iRow->Tag = Zeile;
  Form13->frm13_lbl_iRow->Caption = IntToStr(Zeile);
}

// Each form is tested on its own, so a missing one doesn't keep the others from getting their
// columns. A form that doesn't exist at the time of the call is not caught up later by this
// function.
void PatchgitterEinrichten(const String& SchrankTitel, const String& SchrankBreiten, const String& GeraeteTitel,
                           const String& GeraeteBreiten) {
  // The patch dialog's patch grid and rack view.
  if (Form13) {
    FeldDaten(12, 0, "|Nr|Schrank|Panel|Port|", "|60|100|80 |50|", "", Form13->frm13_grdPatch);
    FeldDaten(12, 0, SchrankTitel, SchrankBreiten, "", Form13->frm13_grdSchrank);
  }
  // The history's columns: the object table's titles, widths 100 and 200.
  if (Form9) FeldDaten(12, 0, GeraeteTitel, "|100|200|", "", Form9->frm9_grdGeraet);
  // The range functions' result list takes the device list's layout.
  if (Form19) FeldDaten(12, 0, GeraeteTitel, GeraeteBreiten, "", Form19->frm19_grdListe);
}

void PatchOeffnerEintragen() {
  // A reference, so the assignments land in the shared table that Oeffner returns and not in a
  // local copy.
  Formularoeffner& o = Oeffner();
  o.Patchdialog = PatchdialogOeffnen;
  o.PatchdialogZeile = PatchdialogZeileSetzen;
  // The lambdas read the global form pointer when they are called, not when they are registered.
  // Registration may therefore run before the forms are created, and a later change of the pointer
  // is seen at once.
  o.PatchdialogFenster = []() -> TCustomForm* { return Form13; };
  o.PatchSchrankgitter = []() -> TStringGrid* { return Form13 ? Form13->frm13_grdSchrank : nullptr; };
  // Both branches build a String, so the expression has one type and the receiver gets a text of
  // its own, empty when there is no dialog.
  o.PatchSchrank = [] { return Form13 ? String(Form13->frm13_lblInfo->Caption()) : String(); };
  o.PatchPortDaten = [] { return Form13 ? String(Form13->frm13_lblPortDaten->Caption()) : String(); };
  o.Historie = HistorieOeffnen;
  o.HistorieFenster = []() -> TCustomForm* { return Form9; };
  o.Bereiche = BereicheOeffnen;
  o.PatchgitterEinrichten = PatchgitterEinrichten;
}

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("patches/geraetpatch/geraetpatch.cpp", {
    Named<TCustomForm>("Form25"),
    Named<TCustomForm>("Form27"),
});
// clang-format on

const char* const kPatchSektion = "Patches";

// The window's position: the corner keys, and width and height as they were.
const std::vector<einstellung::Zeile<Fensterlage>> kPatchLage = {
    einstellung::I<Fensterlage>(kPatchSektion, "KoordX", &Fensterlage::x, 10),
    einstellung::I<Fensterlage>(kPatchSektion, "KoordY", &Fensterlage::y, 10),
    einstellung::I<Fensterlage>(kPatchSektion, "KoordB", &Fensterlage::b, 400),
    einstellung::I<Fensterlage>(kPatchSektion, "KoordH", &Fensterlage::h, 400),
};

// The dialog's options. The column widths, the rack column's width (written from the grid) and the
// occupied-ports option of the rack drawing are read and written beside the table.
einstellung::Zeile<PatchZustand> PatchOption(const char* k, bool PatchZustand::*f, bool d) {
  // Fixes section and type for the plain on/off options, so a table row names just the key, the
  // field and the default d.
  return einstellung::B<PatchZustand>(kPatchSektion, k, f, d);
}
// One table serves both FormShow and FormClose, so a row added here is read and written without
// further code. The splitter default of 330 lies below the minimum of 460: with no stored value
// FormShow raises it to 460 and replaces the column widths with its standard set.
const std::vector<einstellung::Zeile<PatchZustand>> kPatchEinstellungen = {
    einstellung::I<PatchZustand>(kPatchSektion, "Splitter", &PatchZustand::iSplitter, 330),
    PatchOption("NurPorts", &PatchZustand::oNurPorts, true),
    PatchOption("EingabeFrei", &PatchZustand::oEingabeFrei, false),
    PatchOption("Vorschau", &PatchZustand::oVorschau, false),
    einstellung::BT<PatchZustand, &PatchZustand::oStil, &kit::Gitterstil::RahmenZ>(kPatchSektion, "RahmenZ", false),
    einstellung::BT<PatchZustand, &PatchZustand::oStil, &kit::Gitterstil::RahmenS>(kPatchSektion, "RahmenS", false),
    einstellung::BT<PatchZustand, &PatchZustand::oStil, &kit::Gitterstil::ZeileOdd>(kPatchSektion, "ZeileGrau", true),
    PatchOption("PatchPruef", &PatchZustand::oPatchPruef, true),
    PatchOption("PatchPanel", &PatchZustand::oPatchPanel, true),
    PatchOption("WarnungInfo", &PatchZustand::oWarnungInfo, true),
    PatchOption("PatchSorts", &PatchZustand::oPatchSorts, true),
    einstellung::I<PatchZustand>(kPatchSektion, "HE_Hoehe", &PatchZustand::iHEHoehe, 13),
    PatchOption("AutoHoehe", &PatchZustand::oAutoHoehe, true),
    PatchOption("PanelInfoT", &PatchZustand::oPanelInfoT, true),
    PatchOption("PanelInfo", &PatchZustand::oPanelInfo, true),
};

// The order is a contract with the flags array in frm13_chkOptsClickCheck: text i belongs to flag
// i. Moving or inserting a text here without the same change there would tie a check box to the
// wrong option.
const char* const kOptionen[] = {"Panelauswahl nur mit Ports",        "Freie Eingabe (sonst nur Auswahl)",
                                 "Nur Icon (!) bei falschen Angaben", "Rahmen für jede Zeile zeichnen",
                                 "Rahmen für jede Spalte zeichnen",   "Jede 2. Zeile hellgrau",
                                 "Patches nach Eintragen sortieren",  "Panel mit Typangabe anzeigen"};
// Same contract with the flags array in frm13_chkOptsSClickCheck. The last text is worded as
// hiding, so a checked box means that the info columns get width 0.
const char* const kOptionenS[] = {"Schrankansicht mit belegten Ports", "Schrankhöhe automatisch",
                                  "Aktuelles Panel markieren", "Panelinfospalten (1..3) ausblenden"};

TCheckListBox* Optionsliste(TForm13* f, TWinControl* p, const char* name, const char* const* texte, int n, int left,
                            int top) {
  // The height allows 16 pixels for each line, heading included, plus 6 for the border: 8 options
  // give 16 * 9 + 6 = 150, 4 options give 86.
  auto* l = Neu<TCheckListBox>(f, p, name, left, top, 240, 16 * (n + 1) + 6);
  // The heading takes index 0, so option i stands at index i + 1. Both click handlers count on
  // this shift.
  l->Items->Add("     Optionen:");
  for (int i = 0; i < n; ++i) l->Items->Add(texte[i]);
  l->Header[0] = true;
  l->Visible = false;
  return l;
}

// The icons of the rack list: 0 a rack without group, 1 to 16 one colour per group position,
// 17 the device port.
TImageList* RackSymbole() {
  // The list is created without an owner, so whoever receives it must delete it; the form does so
  // in its destructor.
  auto* liste = new TImageList(16, 16);
  const TColor farben[] = {
      clGray,           clBlue,           clRed,           clGreen, clPurple, clTeal,           clMaroon,
      clNavy,           clOlive,          clFuchsia,       clLime,  clAqua,   TColor(0x0080FF), TColor(0xFF8000),
      TColor(0x808000), TColor(0x4040C0), TColor(0xC04040)};
  // The loop runs one step further than the colour table: farben has 17 entries, 0 to 16, and
  // index 17 takes the branch that draws the port and doesn't touch the table.
  for (int i = 0; i <= 17; ++i) {
    TBitmap bmp;
    bmp.Width = 16;
    bmp.Height = 16;
    TCanvas* c = bmp.Canvas;
    // The ground is white because AddMasked below names white as the mask colour, which makes
    // these pixels transparent. A white detail inside an icon would vanish too, hence the
    // near-white TColor(0x00EEFFEE) in the port.
    c->Brush->Color = clWhite;
    c->FillRect(TRect(0, 0, 16, 16));
    if (i == 17) {
      c->Brush->Color = TColor(0x00008000);
      c->FillRect(TRect(3, 6, 13, 14));
      c->Brush->Color = TColor(0x00EEFFEE);
      c->FillRect(TRect(5, 8, 11, 12));
      c->Brush->Color = TColor(0x00008000);
      c->FillRect(TRect(6, 2, 8, 6));
      c->FillRect(TRect(9, 2, 11, 6));
    } else {
      c->Brush->Color = farben[i];
      c->FillRect(TRect(3, 1, 13, 15));
      c->Brush->Color = TColor(0x00E0E0E0);
      // Draws four light bars at y = 3, 6, 9 and 12, each 2 pixels high with a gap of 1. The last
      // ends at 14, inside the coloured body that ends at 15.
      for (int y = 3; y < 14; y += 3) c->FillRect(TRect(5, y, 11, y + 2));
    }
    liste->AddMasked(&bmp, clWhite);
  }
  return liste;
}

}  // namespace

namespace patchdialog {

// Only the corner goes through FensterEcke after reading. Width and height come back as the table
// delivered them.
Fensterlage LageLesen(const TIniFile& ini, const std::vector<einstellung::Zeile<Fensterlage>>& zeilen) {
  Fensterlage l;
  einstellung::Lesen(ini, l, zeilen);
  FensterEcke(l.x, l.y);
  return l;
}

void LageSchreiben(TIniFile& ini, const TCustomForm& f, const std::vector<einstellung::Zeile<Fensterlage>>& zeilen) {
  // With the option off nothing is written, so position values already in the file stay as they
  // are and are read again at the next opening.
  if (!Program()->oKoordinaten) return;
  // The initialiser relies on the field order x, y, b, h of Fensterlage.
  const Fensterlage l{f.Left, f.Top, f.Width, f.Height};
  einstellung::Schreiben(ini, l, zeilen);
}

// Translates the caller code into the form that is locked while the dialog is open. Every code
// below 2, so 0 and negative ones as well, means the main window; 25 and 35 have forms of their
// own. Any other code gives null, as does a missing program or host, so the result must be tested
// before use.
TCustomForm* Aufrufer(int code) {
  if (code < 2) return Program() ? Program()->Window() : nullptr;
  if (code == 25) return Formular("Form25");
  if (code == 35) return Patchhost() ? Patchhost()->PatchAssistent() : nullptr;
  return nullptr;
}

}  // namespace patchdialog

// The order matters: controls are built first and handlers bound last. Values assigned while
// building, such as the range of the track bar, therefore run no handler of a half-built form, and
// EreignisseBinden finds every control it refers to.
TForm13::TForm13(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form13";
  Caption = "Geräte Patchangaben";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  KeyPreview = false;
  SetBounds(10, 10, 1000, 500);
  // Set after SetBounds, so the client size decides over the outer 1000 x 500. The 990 pixels are
  // the sum of the parts: 460 for the left panel, 4 for the splitter and 526 for the right panel.
  ClientWidth = 990;
  ClientHeight = 460;
  PatchhaelfteBauen();
  SchrankhaelfteBauen();
  EingabefeldBauen();
  EreignisseBinden();
}

// The patch half: the device, the patch grid, its options and the hidden helpers below it.
void TForm13::PatchhaelfteBauen() {
  frm13_panLeft = Neu<TPanel>(this, this, "frm13_panLeft", 0, 0, 460, 460);
  frm13_panLeft->Align = alLeft;
  frm13_panLeft->BevelOuter = bvNone;
  frm13_panLeft->Caption = "";
  TPanel* l = frm13_panLeft;
  frm13_lbl0 = Label(this, l, "frm13_lbl0", "      Gerät:", 8, 10, 55);
  frm13_lblInfo = Label(this, l, "frm13_lblInfo", "", 65, 10, 360);
  frm13_lblInfo->Font->Style = TFontStyles() << fsBold;
  frm13_lblInfo->Font->Color = clNavy;
  frm13_lblInfo->Cursor = crHandPoint;
  frm13_panInfo = Neu<TPanel>(this, l, "frm13_panInfo", 10, 30, 440, 22);
  frm13_panInfo->BevelOuter = bvNone;
  frm13_btnBeenden = Knopf(this, l, "frm13_btnBeenden", "Beenden", 6, 58, 90);
  frm13_btnBeenden->Cancel = true;
  frm13_imgRecords = kit::NeuesSymbol(this, l, "frm13_imgRecords", 110, 62, 3, "Gerätedaten");
  frm13_imgBeenden = kit::NeuesSymbol(this, l, "frm13_imgBeenden", 130, 62, 64, "Dialog beenden");
  frm13_imgStruktur = kit::NeuesSymbol(this, l, "frm13_imgStruktur", 352, 62, 22, "Strukturübersicht (PDF)");
  frm13_imgExport = kit::NeuesSymbol(this, l, "frm13_imgExport", 377, 62, 109, "Exportieren");
  frm13_imgHTML = kit::NeuesSymbol(this, l, "frm13_imgHTML", 397, 62, 117, "HTML Dokument mit Links erstellen");
  frm13_imgHTML->Visible = false;
  frm13_imgHilfe = kit::NeuesSymbol(this, l, "frm13_imgHilfe", 407, 62, 58, "Aktuelle Hilfe");
  frm13_imgOptionen = kit::NeuesSymbol(this, l, "frm13_imgOptionen", 427, 62, 91, "Optionen einstellen");
  frm13_grdPatch = Neu<TStringGrid>(this, l, "frm13_grdPatch", 10, 90, 440, 242);
  TStringGrid* g = frm13_grdPatch;
  g->ColCount = 4;
  // One row more than patches::kZeilen, for the heading in the fixed row 0.
  g->RowCount = patches::kZeilen + 1;
  g->FixedRows = 1;
  g->FixedCols = 1;
  g->DefaultRowHeight = 19;
  // The grid paints no cell content by itself; what appears comes from frm13_grdPatchDrawCell.
  g->DefaultDrawing = false;
  // The assignment replaces the whole default set. goEditing is not in it, so cells can't be typed
  // into and changes go through the input panel.
  g->Options = TGridOptions() << goFixedVertLine << goFixedHorzLine << goRowSelect << goColSizing;
  g->ColWidths[0] = 100;
  g->Cells[0][0] = "|Nr|Schrank|Panel|Port|";
  // The list lies over the grid and starts hidden. frm13_imgOptionenClick shows it and brings it
  // to the front.
  frm13_chkOpts = Optionsliste(this, l, "frm13_chkOpts", kOptionen, 8, 210, 80);
  frm13_stPatch = Neu<TStaticText>(this, l, "frm13_stPatch", 0, 0, 100, 16);
  frm13_stPatch->Visible = false;
  frm13_stPatch->Color = TColor(0x00E1FFFF);
  frm13_stPatch->Transparent = false;
  frm13_stPatch->BorderStyle = sbsSingle;
  frm13_btnAktuell = Knopf(this, l, "frm13_btnAktuell", "Aktuell Patches", 10, 340, 100);
  frm13_btnPortDaten = Knopf(this, l, "frm13_btnPortDaten", "Portdaten ermitteln", 115, 340, 110);
  // This invisible label carries state: its Tag is the row and mode number that
  // PatchdialogZeileSetzen writes and Editiermodus reads. It can't be removed as a mere leftover
  // of the layout.
  frm13_lbl_iRow = Label(this, l, "frm13_lbl_iRow", "0", 235, 345, 30);
  frm13_lblPortDaten = Label(this, l, "frm13_lblPortDaten", "?", 270, 345, 150);
  frm13_lblPortDaten->Cursor = crHandPoint;
  for (TControl* c :
       std::initializer_list<TControl*>{frm13_btnAktuell, frm13_btnPortDaten, frm13_lbl_iRow, frm13_lblPortDaten})
    c->Visible = false;

  frm13_splSplitter = new TSplitter(this);
  frm13_splSplitter->Name = "frm13_splSplitter";
  frm13_splSplitter->Parent = this;
  frm13_splSplitter->Align = alLeft;
  // Controls with alLeft are docked in the order of their Left values. Placing the splitter at
  // 460, the right edge of the left panel, puts it behind that panel and not at the window's edge.
  frm13_splSplitter->Left = 460;
  frm13_splSplitter->Width = 4;
  // The same limit of 460 stands in FormShow and in frm13_splSplitterCanResize; all three must
  // change together.
  frm13_splSplitter->MinSize = 460;
}

// The rack half: the rack of the selected row, its view with zoom and picture buttons and options.
void TForm13::SchrankhaelfteBauen() {
  frm13_panRight = Neu<TPanel>(this, this, "frm13_panRight", 464, 0, 526, 460);
  // Takes what the left panel and the splitter leave over, so its width follows from the window
  // and the splitter and is never set directly in this file.
  frm13_panRight->Align = alClient;
  frm13_panRight->BevelOuter = bvNone;
  frm13_panRight->Caption = "";
  TPanel* r = frm13_panRight;
  frm13_lblSchrank0 = Label(this, r, "frm13_lblSchrank0", " Markierter Schrank:", 5, 10, 110);
  frm13_lblSchrank = Label(this, r, "frm13_lblSchrank", "", 118, 10, 300);
  frm13_lblSchrank->Font->Style = TFontStyles() << fsBold;
  frm13_lblSchrank->Font->Color = clNavy;
  frm13_lblSchrankGr0 = Label(this, r, "frm13_lblSchrankGr0", " Schrankgruppe:", 5, 28, 110);
  frm13_lblSchrankGr0->Cursor = crHandPoint;
  frm13_lblSchrankGr = Label(this, r, "frm13_lblSchrankGr", "", 118, 28, 300);
  frm13_lblSchrankGr->Cursor = crHandPoint;
  frm13_lblSchrankGr->ShowHint = true;
  frm13_lblDaten = Label(this, r, "frm13_lblDaten", "Pseudo für Funktionen Schrankinhalt", 5, 440, 300);
  frm13_lblDaten->Visible = false;
  frm13_lblDaten->Caption = "";
  frm13_imgWarnungS_2 = kit::NeuesSymbol(this, r, "frm13_imgWarnungS_2", 100, 10, 19, "Schrankangabe ungültig!?");
  frm13_imgWarnungS_2->Visible = false;
  frm13_imgSchrankGr = kit::NeuesSymbol(this, r, "frm13_imgSchrankGr", 420, 8, 14, "Schrankgruppe anzeigen");
  frm13_imgSchrankMenu = kit::NeuesSymbol(this, r, "frm13_imgSchrankMenu", 440, 8, 107, "Schrankinformationen");
  frm13_imgOptionenS = kit::NeuesSymbol(this, r, "frm13_imgOptionenS", 460, 8, 91, "Optionen einstellen");
  frm13_btnSchrank = Knopf(this, r, "frm13_btnSchrank", "&Schrankfunktionen", 5, 48, 120);
  frm13_btnSchrank->Enabled = false;
  frm13_btnSchrVorsch = Knopf(this, r, "frm13_btnSchrVorsch", "A&ktualisieren", 130, 48, 90);
  frm13_chkVorschau = Neu<TCheckBox>(this, r, "frm13_chkVorschau", 228, 52, 110, 17);
  frm13_chkVorschau->Caption = "Vorschau aktiv";
  // Each entry points to the member that receives the image, so one loop can create the symbols,
  // fill the members and build symbolreihe_ in the same order. The order of the rows is the order
  // on screen.
  struct {
    TImage** ziel;
    const char* name;
    int symbol;
    const char* hint;
  } bilder[] = {
      {&frm13_imgZoomK, "frm13_imgZoomK", 84, "Zoom Komplett"},
      {&frm13_imgZoomB, "frm13_imgZoomB", 85, "Zoom auf optimale Breite"},
      {&frm13_imgZoomH, "frm13_imgZoomH", 86, "Zoom auf optimale Höhe"},
      {&frm13_imgZoomP, "frm13_imgZoomP", 41, "Zoom Plus"},
      {&frm13_imgZoomM, "frm13_imgZoomM", 40, "Zoom Minus"},
      {&frm13_imgExtPrg, "frm13_imgExtPrg", 42, "Externe Bildbetrachtung"},
      {&frm13_imgExtSave, "frm13_imgExtSave", 53, "Sichern und extern bearbeiten"},
      {&frm13_imgExtOpen, "frm13_imgExtOpen", 52, "Sichern und Ordner öffnen"},
      {&frm13_imgFunktionen, "frm13_imgFunktionen", 28, "Funktionen"},
  };
  // Nine symbols at steps of 18 run from 340 to 484. VorschauPlatzieren repeats the start and the
  // step when it moves the row, so a change here has to be made there too.
  int x = 340;
  for (auto& b : bilder) {
    *b.ziel = kit::NeuesSymbol(this, r, b.name, x, 52, b.symbol, b.hint);
    symbolreihe_.push_back(*b.ziel);
    x += 18;
  }
  frm13_grdSchrank = Neu<TStringGrid>(this, r, "frm13_grdSchrank", 5, 80, 460, 272);
  // Column 7 is the wide rack column, whose width is stored as SchrBreite; columns 1 to 3 are the
  // info columns that an option can hide.
  frm13_grdSchrank->ColCount = 15;
  frm13_grdSchrank->RowCount = 99;
  frm13_grdSchrank->FixedRows = 0;
  frm13_grdSchrank->FixedCols = 0;
  frm13_grdSchrank->DefaultDrawing = false;
  frm13_grdSchrank->Options = TGridOptions() << goColSizing;
  frm13_chkOptsS = Optionsliste(this, r, "frm13_chkOptsS", kOptionenS, 4, 220, 26);
  frm13_lblHoehe = Label(this, r, "frm13_lblHoehe", "Höhe je Panel:", 5, 360, 80);
  frm13_trbSchrHoehe = Neu<TTrackBar>(this, r, "frm13_trbSchrHoehe", 90, 355, 150, 25);
  // The lower end matches FormShow, which raises a stored height below 5 to 5 before it sets the
  // position.
  frm13_trbSchrHoehe->Min = 5;
  frm13_trbSchrHoehe->Max = 50;
  frm13_trbSchrHoehe->LineSize = 5;
  frm13_trbSchrHoehe->PageSize = 5;
  frm13_trbSchrHoehe->ShowHint = true;
  frm13_proBalken = Neu<TProgressBar>(this, r, "frm13_proBalken", 500, 80, 16, 272);
  frm13_proBalken->Orientation = pbVertical;
  frm13_proBalken->Visible = false;
  frm13_stGeraInfo = Neu<TStaticText>(this, r, "frm13_stGeraInfo", 0, 0, 100, 16);
  frm13_stGeraInfo->Caption = "Geräteinfo";
  frm13_stGeraInfo->Visible = false;
  frm13_stGeraInfo->Color = TColor(0x00E1FFFF);
  frm13_stGeraInfo->Transparent = false;
  frm13_stGeraInfo->BorderStyle = sbsSingle;
  frm13_rtfPseudo = Neu<TRichEdit>(this, r, "frm13_rtfPseudo", 0, 0, 10, 10);
  frm13_rtfPseudo->Visible = false;
  frm13_imgSymbole = RackSymbole();
}

// The input panel, over the patch half while a row is edited.
void TForm13::EingabefeldBauen() {
  // The panel has no Align and the form itself as parent, so it can lie over the left half without
  // pushing anything aside. FormResize keeps it congruent with the left panel while it is visible.
  frm13_panEingabe_2 = Neu<TPanel>(this, this, "frm13_panEingabe_2", 0, 0, 460, 460);
  frm13_panEingabe_2->Visible = false;
  frm13_panEingabe_2->Caption = "";
  frm13_panEingabe_2->Color = TColor(0x00F4F4F4);
  TPanel* e = frm13_panEingabe_2;
  frm13_lbl25_2 = Label(this, e, "frm13_lbl25_2", "Dose:", 8, 8, 80);
  frm13_lbl25_2->Font->Style = TFontStyles() << fsBold;
  frm13_panAktuell_2 = Neu<TPanel>(this, e, "frm13_panAktuell_2", 90, 4, 250, 22);
  frm13_panAktuell_2->Alignment = taLeftJustify;
  frm13_panAktuell_2->Cursor = crHandPoint;
  frm13_panAktuell_2->Hint = "Aktuelle Angabe auswählen";
  frm13_lblAuswahl_2 = Label(this, e, "frm13_lblAuswahl_2", "", 90, 28, 250);
  frm13_lblAuswahl_2->Visible = false;
  frm13_imgLoeschen_2 = kit::NeuesSymbol(this, e, "frm13_imgLoeschen_2", 350, 8, 61, "Patch/Dose löschen");
  frm13_imgAbbruch_2 = kit::NeuesSymbol(this, e, "frm13_imgAbbruch_2", 370, 8, 64, "Panelanzeige beenden");
  frm13_imgStruktur2_2 = kit::NeuesSymbol(this, e, "frm13_imgStruktur2_2", 390, 8, 22, "Strukturübersicht (PDF)");
  frm13_imgHilfe_2 = kit::NeuesSymbol(this, e, "frm13_imgHilfe_2", 410, 8, 58, "Aktuelle Hilfe");
  frm13_lblSchrank_2 = Label(this, e, "frm13_lblSchrank_2", "Schrank:", 8, 102, 80);
  frm13_lbSchrank_2 = Neu<TListBox>(this, e, "frm13_lbSchrank_2", 8, 120, 170, 270);
  frm13_lbl35_2 = Label(this, e, "frm13_lbl35_2", "Panel:", 185, 60, 60);
  frm13_edPanel_2 = Neu<TEdit>(this, e, "frm13_edPanel_2", 185, 76, 150, 21);
  frm13_lblPort_2 = Label(this, e, "frm13_lblPort_2", "Port:", 340, 60, 60);
  frm13_edPorts_2 = Neu<TEdit>(this, e, "frm13_edPorts_2", 340, 76, 100, 21);
  frm13_lblInfoOpt_2 = Label(this, e, "frm13_lblInfoOpt_2", "Nur Auswahl möglich (Schrank/Panel).", 185, 100, 250);
  frm13_lbPanel_2 = Neu<TListBox>(this, e, "frm13_lbPanel_2", 185, 120, 150, 250);
  frm13_lbPorts_2 = Neu<TListBox>(this, e, "frm13_lbPorts_2", 340, 120, 100, 250);
  // This list covers exactly the area of the panel and port lists: 150 + 5 + 100 = 255 pixels from
  // x = 185. It shares their place, which is why it starts hidden.
  frm13_lbGeraet_2 = Neu<TListBox>(this, e, "frm13_lbGeraet_2", 185, 120, 255, 250);
  frm13_lbGeraet_2->Visible = false;
  frm13_imgGeraZu_2 = kit::NeuesSymbol(this, e, "frm13_imgGeraZu_2", 185, 40, 23, "Gerät zuordnen");
  frm13_imgGeraInfo_2 = kit::NeuesSymbol(this, e, "frm13_imgGeraInfo_2", 205, 40, 3, "Geräteinformation");
  frm13_imgGeraZu_2->Visible = false;
  frm13_imgGeraInfo_2->Visible = false;
  // Owner-drawn lists show what their OnDrawItem paints. EreignisseBinden gives all four a
  // handler; a further list added here would need one as well.
  for (TListBox* lb : {frm13_lbSchrank_2, frm13_lbPanel_2, frm13_lbPorts_2, frm13_lbGeraet_2}) {
    lb->Style = lbOwnerDrawFixed;
    lb->ItemHeight = 16;
  }
  frm13_btnEintragen_2 = Knopf(this, e, "frm13_btnEintragen_2", "&Ok", 8, 30, 80);
  frm13_btnAbbruch_2 = Knopf(this, e, "frm13_btnAbbruch_2", "Abbrechen", 8, 60, 80);
  frm13_btnPruefen_2 = Knopf(this, e, "frm13_btnPruefen_2", "Patchangabe prüfen...", 8, 400, 140);
  frm13_chkPruefen_2 = Neu<TCheckBox>(this, e, "frm13_chkPruefen_2", 155, 404, 170, 17);
  frm13_chkPruefen_2->Caption = "Patch automatisch prüfen";
  frm13_btnGeraet_2 = Knopf(this, e, "frm13_btnGeraet_2", "Patches", 330, 400, 60);
  frm13_btnGeraet_2->Visible = false;
  frm13_rtfPruefen_2 = Neu<TRichEdit>(this, e, "frm13_rtfPruefen_2", 395, 400, 50, 25);
  frm13_rtfPruefen_2->Visible = false;
}

// The timers and every handler of the controls.
void TForm13::EreignisseBinden() {
  // Turns a member function into a handler. The inner lambda copies this and the member pointer,
  // so it stays valid after klick and this method have ended, for as long as the form lives.
  auto klick = [this](void (TForm13::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TStringGrid* g = frm13_grdPatch;
  frm13_tmrStart = Zeitgeber(this, "frm13_tmrStart", 250, klick(&TForm13::frm13_tmrStartTimer));
  frm13_tmrSelect = Zeitgeber(this, "frm13_tmrSelect", 250, klick(&TForm13::frm13_tmrSelectTimer));
  frm13_tmrHoehe = Zeitgeber(this, "frm13_tmrHoehe", 250, klick(&TForm13::frm13_tmrHoeheTimer));

  OnShow = klick(&TForm13::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm13::FormResize);
  // Size and permission are passed on by reference, because the handler answers the splitter by
  // changing them.
  frm13_splSplitter->OnCanResize = [this](TObject* s, int& n, bool& ok) { frm13_splSplitterCanResize(s, n, ok); };
  // Moving the splitter changes the widths of both halves but not the size of the form, so the
  // form's own OnResize would not place the controls anew. The same method is therefore bound
  // here.
  frm13_splSplitter->OnMoved = klick(&TForm13::FormResize);
  frm13_panEingabe_2->OnResize = klick(&TForm13::frm13_panEingabe_2Resize);
  frm13_chkOpts->OnClickCheck = klick(&TForm13::frm13_chkOptsClickCheck);
  frm13_chkOptsS->OnClickCheck = klick(&TForm13::frm13_chkOptsSClickCheck);
  frm13_chkPruefen_2->OnClick = klick(&TForm13::frm13_chkPruefen_2Click);
  frm13_chkVorschau->OnClick = klick(&TForm13::frm13_chkVorschauClick);
  frm13_imgOptionen->OnClick = klick(&TForm13::frm13_imgOptionenClick);
  frm13_imgOptionenS->OnClick = klick(&TForm13::frm13_imgOptionenSClick);
  frm13_imgExport->OnClick = klick(&TForm13::frm13_imgExportClick);
  for (TImage* h : {frm13_imgHilfe, frm13_imgHilfe_2, frm13_imgWarnungS_2})
    h->OnClick = klick(&TForm13::frm13_imgHilfeClick);
  for (TControl* c : std::initializer_list<TControl*>{frm13_imgSchrankGr, frm13_lblSchrankGr0, frm13_lblSchrankGr})
    c->OnClick = klick(&TForm13::frm13_imgSchrankGrClick);
  frm13_imgSchrankMenu->OnClick = klick(&TForm13::frm13_imgSchrankMenuClick);
  frm13_btnSchrank->OnClick = klick(&TForm13::frm13_imgSchrankMenuClick);
  frm13_imgStruktur2_2->OnClick = klick(&TForm13::frm13_imgStruktur2_2Click);
  frm13_lblPortDaten->OnClick = klick(&TForm13::frm13_lblPortDatenClick);
  frm13_imgBeenden->OnClick = klick(&TForm13::frm13_imgBeendenClick);

  frm13_btnAktuell->OnClick = klick(&TForm13::frm13_btnAktuellClick);
  g->OnDrawCell = [this](TObject* s, int c, int rr, TRect& rc, TGridDrawState st) {
    frm13_grdPatchDrawCell(s, c, rr, rc, st);
  };
  g->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int xx, int y) {
    frm13_grdPatchMouseDown(s, b, sh, xx, y);
  };
  g->OnMouseMove = [this](TObject* s, TShiftState sh, int xx, int y) { frm13_grdPatchMouseMove(s, sh, xx, y); };
  g->OnSelectCell = [this](TObject* s, int c, int rr, bool& ok) { frm13_grdPatchSelectCell(s, c, rr, ok); };
  g->OnDblClick = klick(&TForm13::frm13_grdPatchDblClick);
  frm13_btnEintragen_2->OnClick = klick(&TForm13::frm13_btnEintragen_2Click);
  frm13_btnAbbruch_2->OnClick = klick(&TForm13::frm13_btnAbbruch_2Click);
  frm13_imgAbbruch_2->OnClick = klick(&TForm13::frm13_btnAbbruch_2Click);
  frm13_imgLoeschen_2->OnClick = klick(&TForm13::frm13_imgLoeschen_2Click);
  frm13_imgGeraZu_2->OnClick = klick(&TForm13::frm13_imgGeraZu_2Click);
  frm13_btnGeraet_2->OnClick = klick(&TForm13::frm13_btnGeraet_2Click);
  frm13_imgGeraInfo_2->OnClick = klick(&TForm13::frm13_imgGeraInfo_2Click);
  for (TControl* c : std::initializer_list<TControl*>{frm13_imgRecords, frm13_lblInfo, frm13_lbl0})
    c->OnClick = klick(&TForm13::frm13_imgRecordsClick);
  frm13_btnBeenden->OnClick = klick(&TForm13::frm13_btnBeendenClick);

  frm13_lbSchrank_2->OnClick = klick(&TForm13::frm13_lbSchrank_2Click);
  frm13_lbSchrank_2->OnDblClick = klick(&TForm13::frm13_lbSchrank_2DblClick);
  frm13_lbPanel_2->OnClick = klick(&TForm13::frm13_lbPanel_2Click);
  frm13_lbPorts_2->OnClick = klick(&TForm13::frm13_lbPorts_2Click);
  // A double click on a port counts as Ok: it runs the same handler as the button, after the
  // single click has selected the entry.
  frm13_lbPorts_2->OnDblClick = klick(&TForm13::frm13_btnEintragen_2Click);
  frm13_lbGeraet_2->OnClick = klick(&TForm13::frm13_lbGeraet_2Click);
  frm13_edPanel_2->OnDblClick = klick(&TForm13::frm13_edPanel_2DblClick);
  frm13_panAktuell_2->OnClick = klick(&TForm13::frm13_panAktuell_2Click);
  frm13_lbSchrank_2->OnDrawItem = [this](TWinControl* c, int i, TRect rc, TOwnerDrawState s) {
    frm13_lbSchrank_2DrawItem(c, i, rc, s);
  };
  frm13_lbPanel_2->OnDrawItem = [this](TWinControl* c, int i, TRect rc, TOwnerDrawState s) {
    frm13_lbPanel_2DrawItem(c, i, rc, s);
  };
  // The port and device lists share one drawing handler, which has to tell them apart by the
  // control it receives if they are to differ.
  for (TListBox* lb : {frm13_lbPorts_2, frm13_lbGeraet_2})
    lb->OnDrawItem = [this](TWinControl* c, int i, TRect rc, TOwnerDrawState s) {
      frm13_lbPorts_2DrawItem(c, i, rc, s);
    };
  frm13_btnPruefen_2->OnClick = klick(&TForm13::frm13_btnPruefen_2Click);

  frm13_btnSchrVorsch->OnClick = klick(&TForm13::frm13_btnSchrVorschClick);
  frm13_btnPortDaten->OnClick = klick(&TForm13::frm13_btnPortDatenClick);
  frm13_trbSchrHoehe->OnChange = klick(&TForm13::frm13_trbSchrHoeheChange);
  frm13_grdSchrank->OnDrawCell = [this](TObject* s, int c, int rr, TRect& rc, TGridDrawState st) {
    frm13_grdSchrankDrawCell(s, c, rr, rc, st);
  };
  frm13_grdSchrank->OnMouseMove = [this](TObject* s, TShiftState sh, int xx, int y) {
    frm13_grdSchrankMouseMove(s, sh, xx, y);
  };
  frm13_grdSchrank->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int xx, int y) {
    frm13_grdSchrankMouseDown(s, b, sh, xx, y);
  };
  frm13_imgFunktionen->OnClick = klick(&TForm13::frm13_imgFunktionenClick);
  SchrankansichtBinden(*this);
}

// The controls belong to the form and go with it. The image list has no owner, so it is freed
// here.
TForm13::~TForm13() { delete frm13_imgSymbole; }

// The modes 7 and 8 are set from outside through PatchdialogZeileSetzen; any other number,
// including the 0 left by FormClose, means no editing.
bool TForm13::Editiermodus() const {
  const int t = frm13_lbl_iRow->Tag;
  return t == 7 || t == 8;
}
// The caption of the button is the state: the dialog is in display mode while it reads exactly
// "Beenden". Rewording or translating the caption must include this comparison.
bool TForm13::Anzeigemodus() const { return String(frm13_btnBeenden->Caption()) == "Beenden"; }

// Settings are loaded and corrected first, then handed to the controls, then the window gets its
// bounds and the caller is locked. What remains of the start is left to the frm13_tmrStart
// handler, so it runs after this method has returned.
void TForm13::FormShow(TObject*) {
  RunGuarded("TForm13::FormShow()", [&] {
    TIniFile ini(Program()->zKundeIni);
    const Fensterlage lage = LageLesen(ini, kPatchLage);
    String breiten = ini.ReadString(kPatchSektion, "GrdBreiten", "|||");
    einstellung::Lesen<PatchZustand>(ini, *this, kPatchEinstellungen);
    iSchrBreite = ini.ReadInteger(kPatchSektion, "SchrBreite", 350);
    RackAnsicht.oPortsBelegt13 = ini.ReadBool(kPatchSektion, "PortsBelegt", true);

    // A splitter below the limit also makes the stored column widths useless, as they were meant
    // for a narrower panel. A value of 330 thus becomes 460 and the widths become 182, 107 and 75,
    // whatever the file held.
    if (iSplitter < 460) {
      iSplitter = 460;
      breiten = "|182|107|75|";
    }
    frm13_panLeft->Width = iSplitter;
    frm13_grdPatch->ColWidths[0] = 100;
    const int standard[] = {182, 107, 75};
    for (int c = 1; c <= 3; ++c) {
      int v = 0;
      // Each width falls back by itself: if the second field is empty or not a number, column 2
      // gets 107 while columns 1 and 3 keep their stored values.
      frm13_grdPatch->ColWidths[c] = TryStrToInt(Trim(DateiPipe(1, c, breiten, "")), v) ? v : standard[c - 1];
    }
    iHEHoehe = std::max(iHEHoehe, 5);
    frm13_trbSchrHoehe->Position = iHEHoehe;
    frm13_trbSchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iHEHoehe);
    // Keeps the rack column usable: a stored 0 or 40 becomes 150, a larger value stays.
    iSchrBreite = std::max(iSchrBreite, 150);
    frm13_grdSchrank->ColWidths[7] = iSchrBreite;
    // Setting a check box can run its OnClick. The handler merely copies the state back to the
    // same option, so the loaded value survives.
    frm13_chkVorschau->Checked = oVorschau;
    frm13_chkPruefen_2->Checked = oPatchPruef;
    // Comes after the panel width has been set, so a resize triggered here already lays out with
    // the restored splitter position.
    SetBounds(lage.x, lage.y, lage.b, lage.h);

    // Kept in a field of its own, so FormClose unlocks the same form that is locked here, even if
    // Tag changes in between.
    iAufrufer = Tag;
    if (TCustomForm* a = Aufrufer(iAufrufer)) a->Enabled = false;
    // The form object outlives a closing, so the texts and caches of the last session must be
    // emptied before new data arrives.
    frm13_lblSchrank->Caption = "";
    frm13_lblDaten->Caption = "";
    frm13_lblSchrankGr->Caption = "";
    frm13_grdSchrank->Cells[7][1] = "";
    zPanelInfo = "|";
    zGeraInfo.clear();
    frm13_tmrStart->Enabled = true;
  });
}

// Saving stands in one guarded block and the final tidying in another. The caller is enabled
// between them, outside both.
void TForm13::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm13::FormClose()", [&] {
    // An open input is cancelled first, through the same handler as the cancel button, so the
    // dialog doesn't close in the middle of editing.
    if (frm13_panEingabe_2->Visible) frm13_btnAbbruch_2Click(nullptr);
    // All three timers are stopped, otherwise a pending one could still fire and work on the
    // closed dialog.
    frm13_tmrStart->Enabled = false;
    frm13_tmrSelect->Enabled = false;
    frm13_tmrHoehe->Enabled = false;
    frm13_lblPortDaten->Caption = "";
    TIniFile ini(Program()->zKundeIni);
    // BeginUpdate and UpdateFile bracket all the writes; a new setting has to be written between
    // them.
    ini.BeginUpdate();
    LageSchreiben(ini, *this, kPatchLage);
    // Writes the form that FormShow takes apart, for example "|182|107|75|". The leading bar makes
    // the first width field 1. Column 0 is left out because FormShow always gives it 100.
    ini.WriteString(kPatchSektion, "GrdBreiten",
                    "|" + IntToStr(frm13_grdPatch->ColWidths[1]) + "|" + IntToStr(frm13_grdPatch->ColWidths[2]) + "|" +
                        IntToStr(frm13_grdPatch->ColWidths[3]) + "|");
    einstellung::Schreiben<PatchZustand>(ini, *this, kPatchEinstellungen);
    // Taken from the grid and not from iSchrBreite, since the user can drag the column and the
    // field doesn't follow.
    ini.WriteInteger(kPatchSektion, "SchrBreite", frm13_grdSchrank->ColWidths[7]);
    ini.WriteBool(kPatchSektion, "PortsBelegt", RackAnsicht.oPortsBelegt13);
    ini.UpdateFile();
  });
  // Undoes the lock from FormShow. Left out, the calling form would stay disabled and take no
  // input after the dialog is gone.
  if (TCustomForm* a = Aufrufer(iAufrufer)) a->Enabled = true;
  RunGuarded("TForm13::FormClose()", [&] {
    if (Patchhost()) Patchhost()->PatchEingabeSchliessen();
    // Leaves the edit mode, so Editiermodus is false at the next opening until a row is set again.
    frm13_lbl_iRow->Tag = 0;
    frm13_lbl_iRow->Caption = "0";
    WerkzeugleisteZeichnen();
  });
}

// Lays out both halves from the current client size and panel widths. It serves the form's resize
// and the splitter alike, so it may depend only on present sizes and not on how they came about.
void TForm13::FormResize(TObject*) {
  // The new size lies above the limit tested. Setting it triggers another resize, and 700 then
  // passes the test, so the calls come to an end.
  if (ClientWidth < 690) ClientWidth = 700;
  if (ClientHeight < 375) ClientHeight = 400;
  // All heights derive from this value. With a client height of 460, h is 485: the patch grid
  // becomes 302 high and the rack grid 332, ending at 392 and 412, which leaves room for the
  // controls below.
  const int h = ClientHeight + 25;
  const int L = frm13_panLeft->Width, R = frm13_panRight->Width;
  frm13_grdPatch->Height = h - 183;
  frm13_grdPatch->Width = L - 21;
  frm13_panInfo->Width = L - 20;
  frm13_lblInfo->Width = L - 95;
  frm13_imgOptionen->Left = L - 33;
  frm13_chkOpts->Left = L - 242;
  frm13_imgExport->Left = L - 83;
  frm13_imgHilfe->Left = L - 58;
  frm13_imgStruktur->Left = L - 108;
  frm13_grdSchrank->Height = h - 153;
  frm13_grdSchrank->Width = R - 65;
  frm13_proBalken->Left = R - 25;
  frm13_proBalken->Height = h - 153;
  frm13_lblSchrank->Width = R - 180;
  frm13_lblSchrankGr->Width = R - 180;
  frm13_imgOptionenS->Left = R - 30;
  frm13_imgSchrankMenu->Left = R - 50;
  frm13_imgSchrankGr->Left = R - 70;
  frm13_chkOptsS->Left = R - 250;
  // Must follow the new grid height, as it is computed from the grid's lower edge: 80 + 332 + 8 =
  // 420 in the same example.
  frm13_lblHoehe->Top = frm13_grdSchrank->Top + frm13_grdSchrank->Height + 8;
  frm13_trbSchrHoehe->Top = frm13_lblHoehe->Top - 4;
  // Called after the track bar has been moved, because the check box may be placed below it.
  VorschauPlatzieren(R);
  frm13_btnAktuell->Top = frm13_grdPatch->Top + frm13_grdPatch->Height + 8;
  frm13_btnPortDaten->Top = frm13_btnAktuell->Top;
  frm13_lbl_iRow->Top = frm13_btnAktuell->Top + 5;
  frm13_lblPortDaten->Top = frm13_btnAktuell->Top + 5;
  // A hidden input panel keeps its old bounds; only a visible one is fitted to the left half.
  if (frm13_panEingabe_2->Visible)
    frm13_panEingabe_2->SetBounds(frm13_panLeft->Left, frm13_panLeft->Top, L, frm13_panLeft->Height);
}

// "Vorschau aktiv" stands right of the refresh button, the zoom and picture symbols after it. When
// the rack half is too narrow for that (at the window's least width), the check box moves to the
// foot of the rack half below the height track bar, so its caption stays whole, and the symbols
// take its place in the button row.
void TForm13::VorschauPlatzieren(int R) {
  TCheckBox* c = frm13_chkVorschau;
  // With the built positions this is 130 + 90 + 8 = 228.
  const int neben = frm13_btnSchrVorsch->Left + frm13_btnSchrVorsch->Width + 8;
  int x = neben;
  // The row needs 228 + 110 + 4 = 342 pixels. At a client width of 990 with the splitter at 460, R
  // is 526 and the box stays in the row; at 700, R is 236 and it goes to the foot.
  if (neben + c->Width + 4 <= R) {
    c->SetBounds(neben, 52, c->Width, c->Height);
    x = 340;
  } else {
    c->SetBounds(5, frm13_trbSchrHoehe->Top + frm13_trbSchrHoehe->Height + 1, c->Width, c->Height);
  }
  for (TImage* b : symbolreihe_) {
    b->Left = x;
    x += 18;
  }
}

void TForm13::frm13_panEingabe_2Resize(TObject*) {
  RunGuarded("TForm13::frm13_panEingabe_2Resize()", [&] {
    const int hoehe = frm13_panEingabe_2->Height - 130;
    frm13_lbSchrank_2->Height = std::max(hoehe, 40);
    // With free input EingabeLayout starts these lists 20 pixels lower, at 140 and not 120. Taking
    // the same 20 from the height keeps their lower edges level with the rack list. The floor of
    // 40 keeps the height from becoming tiny or negative.
    const int listen = std::max(oEingabeFrei ? hoehe - 20 : hoehe, 40);
    for (TListBox* lb : {frm13_lbPanel_2, frm13_lbPorts_2, frm13_lbGeraet_2}) lb->Height = listen;
    const int unten = frm13_panEingabe_2->Height - 30;
    frm13_btnPruefen_2->Top = unten;
    frm13_chkPruefen_2->Top = unten + 4;
    frm13_btnGeraet_2->Top = unten;
  });
}

// A size below 460 is both corrected and refused, so the panel stays where it is. iSplitter takes
// the corrected value, which is what FormClose saves.
void TForm13::frm13_splSplitterCanResize(TObject*, int& NewSize, bool& Accept) {
  if (NewSize < 460) {
    NewSize = 460;
    Accept = false;
  }
  iSplitter = NewSize;
  if (kit::Debug()) Caption = "Splitter iSplit: " + IntToStr(NewSize);
}

// Brings the input panel in line with oEingabeFrei and the device mode. The text fields appear in
// either case, the hint about selection only when neither applies.
void TForm13::EingabeLayout() {
  frm13_lblInfoOpt_2->Visible = !oEingabeFrei && !Geraetemodus();
  for (TEdit* ed : {frm13_edPanel_2, frm13_edPorts_2}) {
    ed->Enabled = oEingabeFrei || Geraetemodus();
    ed->Visible = oEingabeFrei || Geraetemodus();
  }
  frm13_lbl35_2->Visible = frm13_edPanel_2->Visible;
  frm13_lblPort_2->Visible = frm13_edPorts_2->Visible;
  // The move depends on oEingabeFrei alone, the same condition that frm13_panEingabe_2Resize uses
  // for the heights. The call at the end is needed because the tops and heights must change
  // together.
  const int top = oEingabeFrei ? 140 : 120;
  for (TListBox* lb : {frm13_lbPanel_2, frm13_lbPorts_2, frm13_lbGeraet_2}) lb->Top = top;
  frm13_panEingabe_2Resize(nullptr);
}

// Works in two directions. With Tag 99 the options are copied into the check boxes, which fills
// the list; otherwise the user has clicked and the boxes are copied into the options.
void TForm13::frm13_chkOptsClickCheck(TObject*) {
  frm13_chkOptsS->Visible = false;
  TCheckListBox* l = frm13_chkOpts;
  const int tag = l->Tag;
  // Tag is cleared at once so that 99 counts for a single call. If it stayed, the next click by
  // the user would be overwritten with the old options.
  l->Tag = 0;
  bool* flags[] = {&oNurPorts,     &oEingabeFrei,   &oWarnungInfo, &oStil.RahmenZ,
                   &oStil.RahmenS, &oStil.ZeileOdd, &oPatchSorts,  &oPanelInfoT};
  const bool vorher = oPanelInfoT;
  if (tag == 99) {
    l->Header[0] = true;
    for (int i = 0; i < 8; ++i) l->Checked[i + 1] = *flags[i];
  } else {
    for (int i = 0; i < 8; ++i) *flags[i] = l->Checked[i + 1];
    frm13_grdPatch->Repaint();
  }
  // Only a real change of this option runs the refresh. When the list is merely being filled the
  // options don't change, so old and new value are equal.
  if (vorher != oPanelInfoT) frm13_btnAktuellClick(nullptr);
  EingabeLayout();
}

// The same two directions as in frm13_chkOptsClickCheck. The first flag lives in RackAnsicht and
// not in the form, so it is also saved beside the option table.
void TForm13::frm13_chkOptsSClickCheck(TObject*) {
  frm13_chkOpts->Visible = false;
  TCheckListBox* l = frm13_chkOptsS;
  const int tag = l->Tag;
  l->Tag = 0;
  bool* flags[] = {&RackAnsicht.oPortsBelegt13, &oAutoHoehe, &oPatchPanel, &oPanelInfo};
  if (tag == 99) {
    l->Header[0] = true;
    for (int i = 0; i < 4; ++i) l->Checked[i + 1] = *flags[i];
  } else {
    const bool belegt = RackAnsicht.oPortsBelegt13;
    for (int i = 0; i < 4; ++i) *flags[i] = l->Checked[i + 1];
    // Port data belongs to the display of occupied ports, so the text is emptied when that is off;
    // the opener's PatchPortDaten then delivers an empty string.
    if (!RackAnsicht.oPortsBelegt13) frm13_lblPortDaten->Caption = "";
    if (belegt != RackAnsicht.oPortsBelegt13) frm13_btnSchrVorschClick(nullptr);
  }
  // Runs in both directions, so filling the list also applies the loaded state to the grid. Width
  // 0 hides a column while keeping its cells, and 20 shows it again.
  if (frm13_grdSchrank->ColCount > 3)
    for (int c = 1; c <= 3; ++c) frm13_grdSchrank->ColWidths[c] = oPanelInfo ? 0 : 20;
  frm13_grdSchrank->Repaint();
  // With automatic height the track bar has nothing to set, so it and its label disappear.
  frm13_trbSchrHoehe->Visible = !oAutoHoehe;
  frm13_lblHoehe->Visible = !oAutoHoehe;
}

// The option follows the box at once; FormClose writes the option and not the box to the file.
void TForm13::frm13_chkPruefen_2Click(TObject*) { oPatchPruef = frm13_chkPruefen_2->Checked; }
void TForm13::frm13_chkVorschauClick(TObject*) { oVorschau = frm13_chkVorschau->Checked; }

// Only one option list is open at a time, so the other one is closed first. A second click on the
// symbol closes this list again.
void TForm13::frm13_imgOptionenClick(TObject*) {
  frm13_chkOptsS->Visible = false;
  frm13_chkOpts->Visible = !frm13_chkOpts->Visible;
  if (frm13_chkOpts->Visible) frm13_chkOpts->BringToFront();
}

void TForm13::frm13_imgOptionenSClick(TObject*) {
  frm13_chkOpts->Visible = false;
  frm13_chkOptsS->Visible = !frm13_chkOptsS->Visible;
  if (frm13_chkOptsS->Visible) frm13_chkOptsS->BringToFront();
}

void TForm13::frm13_imgExportClick(TObject*) {
  RunGuarded("TForm13::frm13_imgExportClick()", [&] { Exportieren(1, 1, 0, Caption(), "", frm13_grdPatch); });
}

void TForm13::frm13_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Gerätepatches", ""); }

// The right is checked before anything is opened, and a refusal ends the call. Tag is set before
// ShowModal so that the group dialog can read it while it is being shown.
void TForm13::frm13_imgSchrankGrClick(TObject*) {
  RunGuarded("TForm13::frm13_imgSchrankGrClick()", [&] {
    if (!Sicherheit(1, 30, "")) return;
    if (TCustomForm* gruppen = Formular("Form27")) {
      gruppen->Tag = 13;
      gruppen->ShowModal();
    }
  });
}

// Serves both the symbol and the button. The menu belongs to the host, so without a host nothing
// opens. Popup takes screen coordinates: with the mouse at 500, 300 the menu opens at 365, 290, to
// the left of and slightly above the pointer.
void TForm13::frm13_imgSchrankMenuClick(TObject*) {
  RunGuarded("TForm13::frm13_imgSchrankMenuClick()", [&] {
    TPopupMenu* menue = Patchhost() ? Patchhost()->PatchSchrankfunktionen() : nullptr;
    if (!menue) return;
    const TPoint p = Mouse->CursorPos;
    menue->Popup(p.x - 135, p.y - 10);
  });
}

void TForm13::frm13_imgStruktur2_2Click(TObject*) {
  if (Patchhost()) Patchhost()->PatchStrukturZeigen();
}

void TForm13::frm13_lblPortDatenClick(TObject*) {
  ShowMessage("Daten zPort: \r\r" + String(frm13_lblPortDaten->Caption()));
}

// Ends by way of Close, so FormClose runs with its saving and unlocking.
void TForm13::frm13_imgBeendenClick(TObject*) { Close(); }
