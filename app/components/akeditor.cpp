// The component editor's window: its controls, the opening and closing with the settings of
// kunde_ak.ini, the start timer, the layout, the hand-back to the rack editor, the tab drawing,
// the splitter and the help images.
#include "app/components/akeditor.h"

#include <algorithm>

#include "app/components/akintern.h"
#include "app/components/bauen.h"
#include "app/foundation/help.h"
#include "app/objects/rackprogram.h"
#include "app/reports/exportfrontend.h"
#include "app/foundation/byname.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/objects/state/racks.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

using namespace akbau;
using namespace akintern;

TForm33* Form33 = nullptr;

// The titles of the component record's fields: the data grid's, and the selection list's until
// the main window gives it the configured layout.
const char* const kAKTitel =
    "|Bezeichnung|HE|Slots (Breite)|-|Hersteller|Modell Nr.|Bestellnummer|Kühlung|Inventarnummer|Kaufdatum|"
    "Installiert durch|Strom/Sicherung|-|Bemerkung|Sonstiges|Dateiname||";

namespace akintern {

void Schreiben(TCanvas* c, const String& text, TRect r, unsigned flags, TColor farbe, TColor hg) {
  c->Font->Color = farbe;
  if (hg == clNone) {
    c->Brush->Style = bsClear;
  } else {
    c->Brush->Style = bsSolid;
    c->Brush->Color = hg;
  }
  DrawText(c, text, r, flags | DT_SINGLELINE | DT_NOPREFIX);
  c->Brush->Style = bsSolid;
}

void RoterRahmen(TCanvas* c, const TRect& r) {
  c->Brush->Style = bsClear;
  c->Pen->Color = clRed;
  c->Pen->Width = 1;
  c->Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  c->Brush->Style = bsSolid;
}

bool OptionenHaken(TCheckListBox* liste, std::initializer_list<bool*> flags) {
  const int tag = liste->Tag;
  liste->Tag = 0;
  int i = 1;
  if (tag == 99) {
    liste->Header[0] = true;
    for (bool* f : flags) liste->Checked[i++] = *f;
    return false;
  }
  if (tag != 0) return false;
  for (bool* f : flags) *f = liste->Checked[i++];
  return true;
}

void TextZelle(TCanvas* c, const TRect& r, const String& text, TColor farbe, TColor hg, bool fett) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = hg;
  c->FillRect(r);
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = fett ? TFontStyles() << fsBold : TFontStyles();
  TRect t(r.Left + 1, r.Top + 1, r.Right - 2, r.Bottom);
  Schreiben(c, " " + text, t, DT_VCENTER | DT_LEFT, farbe, clNone);
  c->Font->Style = TFontStyles();
}

}  // namespace akintern

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("akeditor.cpp", {Named<TCustomForm>("Form14")});

TStringGrid* NeuGrid(TForm33* f, TWinControl* p, const char* name, int cols, int rows, int l, int t, int w, int h) {
  auto* g = Neu<TStringGrid>(f, p, name, l, t, w, h);
  g->ColCount = cols;
  g->RowCount = rows;
  return g;
}

TCheckListBox* NeuOptionen(TForm33* f, TWinControl* p, const char* name, std::initializer_list<const char*> items,
                           int l, int t, int w) {
  auto* c = Neu<TCheckListBox>(f, p, name, l, t, w, 16 * static_cast<int>(items.size() + 1) + 4);
  c->Items->Add("     Optionen:");
  for (const char* i : items) c->Items->Add(i);
  c->Header[0] = true;
  c->Visible = false;
  return c;
}

// A panel-height bar of the previews: 5 to 50 in steps of 5.
TTrackBar* NeuHoehe(TForm33* f, TWinControl* p, const char* name, int l, int t, TNotifyEvent onChange) {
  auto* b = Neu<TTrackBar>(f, p, name, l, t, 150, 24);
  b->Min = 5;
  b->Max = 50;
  b->Frequency = 5;
  b->LineSize = 5;
  b->ShowHint = true;
  b->OnChange = std::move(onChange);
  return b;
}

// The window the editor was opened from: the rack editor for caller tag 14, else the main window.
TControl* Aufrufer(const TForm33& f) {
  if (f.Tag == 14) return Formular("Form14");
  return Program() ? Program()->Window() : nullptr;
}

String AKIni() { return Program() ? Program()->zKundePfad + "kunde_ak.ini" : String("kunde_ak.ini"); }

using Eintrag = einstellung::Zeile<AKEditorZustand>;

// The keys of kunde_ak.ini that are read and written back as they stand, in the order they are
// written. The window's place and size, the frame option and the bounds follow in code.
const std::vector<Eintrag>& Eintraege() {
  using einstellung::B;
  using einstellung::I;
  using Z = AKEditorZustand;
  static const std::vector<Eintrag> zeilen = {
      I<Z>("AKEditor", "Splitter", &Z::iSplitter, 200),
      B<Z>("Auswahl", "ZeileGrau", &Z::oZeileGrau, true, false),
      B<Z>("Element", "MultiID", &Z::oMultiID, true),
      I<Z>("Element", "MultiIDArt", &Z::iMultiIDArt, 0),
      B<Z>("Schrank", "Nummern", &Z::oNummernAK, false),
      I<Z>("Schrank", "Breite", &Z::iBreite, 300),
      I<Z>("Schrank", "BreiteVor", &Z::iBreiteVor, 300),
      I<Z>("Schrank", "PanelHöhe", &Z::iPanelHoehe, 20),
      I<Z>("Schrank", "EditZoomB", &Z::iZoomB, 10),
      I<Z>("Schrank", "EditZoomH", &Z::iZoomH, 10),
      I<Z>("Schrank", "EditZoomV", &Z::iZoomV, 10),
      I<Z>("Schrank", "EditEbene", &Z::iEbene, 0),
      B<Z>("Schrank", "EditPText", &Z::oEditPText, false),
      B<Z>("Schrank", "EditKoord", &Z::oEditKoord, true),
      B<Z>("Schrank", "EditFarbe", &Z::oEditFarbe, true),
      B<Z>("Schrank", "EditSchau", &Z::oEditSchau, false),
      B<Z>("Schrank", "EditTrennH", &Z::oEditTrennH, true),
      B<Z>("Schrank", "EditTrennV", &Z::oEditTrennV, true),
      B<Z>("Suchen", "GrossKlein", &Z::oGrossKlein, false),
      B<Z>("Suchen", "ZelleFarbe", &Z::oZelleFarbe, true),
      B<Z>("Suchen", "SuchAusgeb", &Z::oSuchAusgeb, false),
  };
  return zeilen;
}

}  // namespace

TForm33::TForm33(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form33";
  Caption = "AK-Komponenten Editor";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(10, 10, 850, 705);
  KeyPreview = false;

  frm33_lbl1 = Label(this, this, "frm33_lbl1", "Komponente:", 287, 10, 80);
  frm33_lblKomponente = Label(this, this, "frm33_lblKomponente", "", 374, 10, 400);
  frm33_lblKomponente->Font->Style = TFontStyles() << fsBold;
  frm33_lblKomponente->Transparent = false;

  frm33_tabReiter = Reiter(this, this, "frm33_tabReiter", 8, 30, 800, 585);
  frm33_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm33_tabReiterDrawTab(c, i, r, a);
  };
  auto blatt = [this](const char* name, const char* caption, int bild) {
    return Blatt(this, frm33_tabReiter, name, caption, bild);
  };
  frm33_tab1_Auswahl = blatt("frm33_tab1_Auswahl", "Auswahl", 0);
  frm33_tab2_Daten = blatt("frm33_tab2_Daten", "Komponentendaten", 3);
  frm33_tab3_Editor = blatt("frm33_tab3_Editor", "Editor", 12);
  frm33_tab5_Vorschau = blatt("frm33_tab5_Vorschau", "Vorschau", 13);
  frm33_tab4_Info = blatt("frm33_tab4_Info", "Information", 81);

  frm33_btnAuswahl = Knopf(this, this, "frm33_btnAuswahl", "In Schrankeditor über&nehmen", 470, 625, 200);
  frm33_btnAuswahl->OnClick = [this](TObject* s) { frm33_btnAuswahlClick(s); };
  frm33_btnBeenden = Knopf(this, this, "frm33_btnBeenden", "&Beenden", 680, 625, 120);
  frm33_btnBeenden->Cancel = true;
  frm33_btnBeenden->OnClick = [this](TObject* s) { frm33_btnBeendenClick(s); };
  frm33_lblVorgabe = Label(this, this, "frm33_lblVorgabe", "", 8, 635, 200);
  frm33_lblRueckwert = Label(this, this, "frm33_lblRueckwert", "", 220, 635, 240);
  frm33_stbStatus = Neu<TStatusBar>(this, this, "frm33_stbStatus", 0, 0, 100, 19);
  frm33_stbStatus->Align = alBottom;
  frm33_stbStatus->SimplePanel = true;
  frm33_lb1_Komponenten = Neu<TListBox>(this, this, "frm33_lb1_Komponenten", 8, 440, 300, 120);
  frm33_lb1_Komponenten->Visible = false;
  frm33_lb1_Komponenten->OnDblClick = [this](TObject* s) { frm33_lb1_KomponentenDblClick(s); };

  auto timer = [this](const char* name, int ms, TNotifyEvent h) { return Zeitgeber(this, name, ms, std::move(h)); };
  frm33_tmrStart = timer("frm33_tmrStart", 250, [this](TObject* s) { frm33_tmrStartTimer(s); });
  frm33_tmrAuswahl = timer("frm33_tmrAuswahl", 100, [this](TObject* s) { frm33_tmrAuswahlTimer(s); });
  frm33_tmr3_Zoom = timer("frm33_tmr3_Zoom", 250, [this](TObject* s) { frm33_tmr3_ZoomTimer(s); });

  // ---- Tab "Auswahl" ----
  TTabSheet* a = frm33_tab1_Auswahl;
  frm33_pan1_Oben = Neu<TPanel>(this, a, "frm33_pan1_Oben", 0, 0, 790, 200);
  frm33_pan1_Oben->Align = alTop;
  frm33_pan1_Oben->BevelOuter = bvNone;
  frm33_pan1_Oben->Caption = "";
  frm33_spl1_Splitter = Neu<TSplitter>(this, a, "frm33_spl1_Splitter", 0, 200, 790, 5);
  frm33_spl1_Splitter->Align = alTop;
  frm33_spl1_Splitter->OnCanResize = [this](TObject* s, int& n, bool& ok) { frm33_spl1_SplitterCanResize(s, n, ok); };
  frm33_spl1_Splitter->OnMoved = [this](TObject* s) { FormResize(s); };
  frm33_pan1_Unten = Neu<TPanel>(this, a, "frm33_pan1_Unten", 0, 205, 790, 300);
  frm33_pan1_Unten->Align = alClient;
  frm33_pan1_Unten->BevelOuter = bvNone;
  frm33_pan1_Unten->Caption = "";
  TPanel* o = frm33_pan1_Oben;
  frm33_lbl1_Anzahl = Label(this, o, "frm33_lbl1_Anzahl", "Komponenten (0 von 0):", 8, 10, 170);
  frm33_lbl1_HE = Label(this, o, "frm33_lbl1_HE", "HE:", 180, 10, 22);
  frm33_cb1_HE = Neu<TComboBox>(this, o, "frm33_cb1_HE", 205, 6, 90, 21);
  frm33_cb1_HE->Style = csOwnerDrawFixed;
  frm33_cb1_HE->DropDownCount = 25;
  frm33_cb1_HE->Items->Add("[alle]");
  for (int i = 1; i <= 61; ++i)
    frm33_cb1_HE->Items->Add(i % 2 ? IntToStr(i / 2) + ".5 HE" : IntToStr(i / 2) + "   HE");
  frm33_cb1_HE->ItemIndex = 0;
  frm33_cb1_HE->OnChange = [this](TObject* s) { frm33_cb1_HEChange(s); };
  frm33_cb1_HE->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm33_cb1_HEDrawItem(c, i, r, st);
  };
  frm33_ed1_Suche = Neu<TEdit>(this, o, "frm33_ed1_Suche", 305, 6, 150, 21);
  frm33_ed1_Suche->MaxLength = 50;
  frm33_ed1_Suche->Text = "<Ihre Angabe>";
  frm33_ed1_Suche->OnClick = [this](TObject* s) { frm33_ed1_SucheClick(s); };
  frm33_btn1_Suchen = Knopf(this, o, "frm33_btn1_Suchen", "Suchen", 460, 4, 70);
  frm33_btn1_Suchen->OnClick = [this](TObject* s) { frm33_btn1_SuchenClick(s); };
  frm33_btn1_AktuellDB = Knopf(this, o, "frm33_btn1_AktuellDB", "AK-Daten aus DB aktualisieren", 535, 4, 180);
  frm33_btn1_AktuellDB->OnClick = [this](TObject* s) { frm33_btn1_AktuellDBClick(s); };
  frm33_img1_OptionenA = Bild(this, o, "frm33_img1_OptionenA", 91, "Optionen einstellen", 720, 8);
  frm33_img1_OptionenS = Bild(this, o, "frm33_img1_OptionenS", 91, "Optionen einstellen", 438, 8);
  frm33_img1_Export = Bild(this, o, "frm33_img1_Export", 109, "Exportieren", 740, 8);
  frm33_img1_HTML = Bild(this, o, "frm33_img1_HTML", 117, "HTML Dokument mit Links erstellen", 758, 8);
  frm33_img1_Hilfe = Bild(this, o, "frm33_img1_Hilfe", 58, "Aktuelle Hilfe", 776, 8);
  frm33_grd1_Auswahl = NeuGrid(this, o, "frm33_grd1_Auswahl", 20, 2, 8, 32, 745, 130);
  frm33_grd1_Auswahl->FixedRows = 1;
  frm33_grd1_Auswahl->FixedCols = 0;
  frm33_grd1_Auswahl->DefaultRowHeight = 18;
  frm33_grd1_Auswahl->DefaultDrawing = false;
  frm33_grd1_Auswahl->FixedColor = farbe::kHellblau;
  frm33_grd1_Auswahl->Cells[0][0] = kAKTitel;
  frm33_grd1_Auswahl->Options = frm33_grd1_Auswahl->Options << goRowSelect << goColSizing;
  frm33_grd1_Auswahl->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm33_grd1_AuswahlSelectCell(s, c, r, ok);
  };
  frm33_grd1_Auswahl->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm33_grd1_AuswahlDrawCell(s, c, r, rc, st);
  };
  frm33_grd1_Auswahl->OnDblClick = [this](TObject* s) { frm33_grd1_AuswahlDblClick(s); };
  frm33_grd1_Auswahl->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { frm33_grd1_AuswahlKeyDown(s, k, sh); };
  frm33_grd1_Auswahl->OnMouseWheelDown = [this](TObject* s, TShiftState, TPoint, bool& handled) {
    WORD k = VK_DOWN;
    frm33_grd1_AuswahlKeyDown(s, k, TShiftState{});
    handled = true;
  };
  frm33_grd1_Auswahl->OnMouseWheelUp = [this](TObject* s, TShiftState, TPoint, bool& handled) {
    WORD k = VK_UP;
    frm33_grd1_AuswahlKeyDown(s, k, TShiftState{});
    handled = true;
  };
  frm33_lbAkKompo = Neu<TListBox>(this, o, "frm33_lbAkKompo", 8, 100, 745, 60);
  frm33_lbAkKompo->Visible = false;
  frm33_lbAkKompo->OnDblClick = [this](TObject* s) { frm33_lbAkKompoDblClick(s); };
  frm33_lbl1_AktHE = Label(this, o, "frm33_lbl1_AktHE", "", 640, 170, 80);
  frm33_lbl1_AktHE->Visible = false;
  frm33_lbl1_VorgabeTxt = Label(this, o, "frm33_lbl1_VorgabeTxt", "", 8, 170, 600);
  frm33_lbl1_VorgabeTxt->Visible = false;
  frm33_chk1_ListeOpts = NeuOptionen(this, o, "frm33_chk1_ListeOpts",
                                     {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen",
                                      "Jede 2. Zeile hellgrau"},
                                     520, 26, 240);
  frm33_chk1_ListeOpts->OnClickCheck = [this](TObject* s) { frm33_chk1_ListeOptsClickCheck(s); };
  frm33_chk1_SucheOpts = NeuOptionen(this, o, "frm33_chk1_SucheOpts",
                                     {"Groß-/Kleinschreibung berücksichtigen",
                                      "Felder mit enthaltenem Suchbegriff einfärben",
                                      "Auch in ausgeblendeten Komponenten suchen"},
                                     240, 26, 280);
  frm33_chk1_SucheOpts->OnClickCheck = [this](TObject* s) { frm33_chk1_SucheOptsClickCheck(s); };
  frm33_img1_OptionenA->OnClick = [this](TObject*) { frm33_chk1_ListeOpts->Visible = !frm33_chk1_ListeOpts->Visible(); };
  frm33_img1_OptionenS->OnClick = [this](TObject*) { frm33_chk1_SucheOpts->Visible = !frm33_chk1_SucheOpts->Visible(); };

  TPanel* u = frm33_pan1_Unten;
  frm33_btn1_AktPanel = Knopf(this, u, "frm33_btn1_AktPanel", "Panelanzeige akt&ualisieren", 8, 2, 170);
  frm33_btn1_AktPanel->OnClick = [this](TObject* s) { frm33_btn1_AktPanelClick(s); };
  frm33_trb1_Hoehe = NeuHoehe(this, u, "frm33_trb1_Hoehe", 190, 2, [this](TObject* s) { frm33_trb1_HoeheChange(s); });
  frm33_img1_OptionenP = Bild(this, u, "frm33_img1_OptionenP", 91, "Optionen einstellen", 350, 6);
  frm33_chk1_PanelOpts = NeuOptionen(this, u, "frm33_chk1_PanelOpts", {"Ports nummerieren"}, 370, 2, 180);
  frm33_chk1_PanelOpts->OnClickCheck = [this](TObject* s) { frm33_chk1_PanelOptsClickCheck(s); };
  frm33_img1_OptionenP->OnClick = [this](TObject*) { frm33_chk1_PanelOpts->Visible = !frm33_chk1_PanelOpts->Visible(); };
  frm33_grd1_Panel = NeuGrid(this, u, "frm33_grd1_Panel", 15, 5, 8, 30, 745, 200);

  // ---- Tab "Komponentendaten" ----
  TTabSheet* d = frm33_tab2_Daten;
  frm33_btn2_Neu = Knopf(this, d, "frm33_btn2_Neu", "Neu", 8, 6, 90);
  frm33_btn2_Neu->OnClick = [this](TObject* s) { frm33_btn2_NeuClick(s); };
  frm33_btn2_Kopieren = Knopf(this, d, "frm33_btn2_Kopieren", "Kopieren", 103, 6, 90);
  frm33_btn2_Kopieren->OnClick = [this](TObject* s) { frm33_btn2_KopierenClick(s); };
  frm33_btn2_Loeschen = Knopf(this, d, "frm33_btn2_Loeschen", "Löschen", 198, 6, 90);
  frm33_btn2_Loeschen->OnClick = [this](TObject* s) { frm33_btn2_LoeschenClick(s); };
  frm33_btn2_Eintragen = Knopf(this, d, "frm33_btn2_Eintragen", "Eintragen", 293, 6, 90);
  frm33_btn2_Eintragen->OnClick = [this](TObject* s) { frm33_btn3_EintragenClick(s); };
  frm33_btn2_Aktuell = Knopf(this, d, "frm33_btn2_Aktuell", "Aktualisieren", 388, 6, 90);
  frm33_btn2_Aktuell->OnClick = [this](TObject* s) { frm33_btn2_AktuellClick(s); };
  frm33_btn2_Aktuell->Visible = false;
  frm33_lbl2_BeModus = Label(this, d, "frm33_lbl2_BeModus", "Beobachtermodus aktiv", 490, 12, 150);
  frm33_lbl2_BeModus->Font->Color = clRed;
  frm33_lbl2_BeModus->Visible = false;
  frm33_img2_Hilfe = Bild(this, d, "frm33_img2_Hilfe", 58, "Aktuelle Hilfe", 770, 10);
  frm33_lbl2_Daten = Label(this, d, "frm33_lbl2_Daten", "", 8, 520, 700);
  frm33_lbl2_Daten->Visible = false;
  frm33_grd2_Daten = NeuGrid(this, d, "frm33_grd2_Daten", 2, 16, 8, 40, 770, 485);
  frm33_grd2_Daten->FixedRows = 0;
  frm33_grd2_Daten->FixedCols = 0;
  frm33_grd2_Daten->Cells[0][0] = kAKTitel;
  frm33_grd2_Daten->ColWidths[0] = 150;
  frm33_grd2_Daten->ColWidths[1] = 600;
  frm33_grd2_Daten->DefaultRowHeight = 19;
  frm33_grd2_Daten->DefaultDrawing = false;
  frm33_grd2_Daten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm33_grd2_DatenDrawCell(s, c, r, rc, st);
  };
  frm33_grd2_Daten->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm33_grd2_DatenSelectCell(s, c, r, ok); };

  frm33_pan2_Eingabe = Neu<TPanel>(this, d, "frm33_pan2_Eingabe", 160, 60, 420, 30);
  frm33_pan2_Eingabe->Visible = false;
  frm33_pan2_Eingabe->Caption = "";
  frm33_cb2_Bereiche = Neu<TComboBox>(this, frm33_pan2_Eingabe, "frm33_cb2_Bereiche", 4, 4, 260, 21);
  frm33_cb2_Bereiche->Sorted = true;
  frm33_img2_EingabeOK = Bild(this, frm33_pan2_Eingabe, "frm33_img2_EingabeOK", 63, "Auswahl übernehmen", 270, 7);
  frm33_img2_EingabeOK->OnClick = [this](TObject* s) { frm33_img2_EingabeOKClick(s); };
  frm33_btn2_EingabeOK = Knopf(this, frm33_pan2_Eingabe, "frm33_btn2_EingabeOK", "OK", 290, 3, 40);
  frm33_btn2_EingabeOK->Hint = "Auswahl übernehmen";
  frm33_btn2_EingabeOK->OnClick = [this](TObject* s) { frm33_img2_EingabeOKClick(s); };
  frm33_img2_EingabeNo = Bild(this, frm33_pan2_Eingabe, "frm33_img2_EingabeNo", 64, "Eingabe abbrechen/löschen", 335, 7);
  frm33_img2_EingabeNo->OnClick = [this](TObject* s) { frm33_img2_EingabeNoClick(s); };
  frm33_btn2_EingabeNo = Knopf(this, frm33_pan2_Eingabe, "frm33_btn2_EingabeNo", "X", 355, 3, 30);
  frm33_btn2_EingabeNo->Hint = "Eingabe abbrechen/löschen";
  frm33_btn2_EingabeNo->OnClick = [this](TObject* s) { frm33_img2_EingabeNoClick(s); };
  frm33_img2_EingabeEdit = Bild(this, frm33_pan2_Eingabe, "frm33_img2_EingabeEdit", 15, "Auswahltexte bearbeiten", 395, 7);
  frm33_img2_EingabeEdit->OnClick = [this](TObject* s) { frm33_img2_EingabeEditClick(s); };

  frm33_pan2_Daten = Neu<TPanel>(this, d, "frm33_pan2_Daten", 150, 80, 460, 230);
  frm33_pan2_Daten->Visible = false;
  frm33_pan2_Daten->Caption = "";
  frm33_grp21_Daten = Neu<TGroupBox>(this, frm33_pan2_Daten, "frm33_grp21_Daten", 5, 5, 450, 220);
  TGroupBox* gr = frm33_grp21_Daten;
  frm33_lbl21_Info = Label(this, gr, "frm33_lbl21_Info", "", 10, 20, 420);
  frm33_lbl21_Datei = Label(this, gr, "frm33_lbl21_Datei", "", 10, 40, 420);
  Label(this, gr, "frm33_lbl21_1", "Name:", 10, 66, 60);
  frm33_ed21_Name = Neu<TEdit>(this, gr, "frm33_ed21_Name", 80, 62, 250, 21);
  frm33_ed21_Name->OnChange = [this](TObject* s) { frm33_ed21_NameChange(s); };
  frm33_ed21_Name->OnKeyPress = [this](TObject* s, char& k) { frm33_ed21_NameKeyPress(s, k); };
  Label(this, gr, "frm33_lbl21_2", "HE:", 10, 96, 60);
  frm33_cb21_HE = Neu<TComboBox>(this, gr, "frm33_cb21_HE", 80, 92, 80, 21);
  frm33_cb21_HE->Style = csDropDownList;
  frm33_cb21_HE->OnChange = [this](TObject* s) { frm33_ed21_NameChange(s); };
  Label(this, gr, "frm33_lbl21_3", "Slots:", 180, 96, 40);
  frm33_cb21_Slot = Neu<TComboBox>(this, gr, "frm33_cb21_Slot", 225, 92, 80, 21);
  frm33_cb21_Slot->Style = csDropDownList;
  frm33_cb21_Slot->OnChange = [this](TObject* s) { frm33_ed21_NameChange(s); };
  frm33_lbl21_Exist = Label(this, gr, "frm33_lbl21_Exist", "", 10, 130, 320);
  frm33_lbl21_Exist->Transparent = false;
  frm33_lbl21_Daten = Label(this, gr, "frm33_lbl21_Daten", "", 10, 150, 10);
  frm33_lbl21_Daten->Visible = false;
  frm33_btn21_OK = Knopf(this, gr, "frm33_btn21_OK", "&OK", 230, 180, 100);
  frm33_btn21_OK->OnClick = [this](TObject* s) { frm33_btn21_OKClick(s); };
  frm33_btn21_Abbrechen = Knopf(this, gr, "frm33_btn21_Abbrechen", "&Abbrechen", 340, 180, 100);
  frm33_btn21_Abbrechen->OnClick = [this](TObject* s) { frm33_btn21_AbbrechenClick(s); };
  frm33_img21_Hilfe = Bild(this, gr, "frm33_img21_Hilfe", 58, "Aktuelle Hilfe", 425, 16);

  // ---- Tab "Editor" ----
  TTabSheet* e = frm33_tab3_Editor;
  frm33_cb3_Ebene = Neu<TComboBox>(this, e, "frm33_cb3_Ebene", 4, 4, 160, 21);
  frm33_cb3_Ebene->Style = csDropDownList;
  for (const char* t : {"0  Alle Ebenen", "1  Nur Ports/Slots", "2  Nur Blenden"}) frm33_cb3_Ebene->Items->Add(t);
  frm33_cb3_Ebene->ItemIndex = 0;
  frm33_cb3_Ebene->OnChange = [this](TObject* s) { frm33_cb3_EbeneChange(s); };
  for (TTrackBar** t : {&frm33_trb3_ZoomB, &frm33_trb3_ZoomH}) {
    const bool b = t == &frm33_trb3_ZoomB;
    *t = Neu<TTrackBar>(this, e, b ? "frm33_trb3_ZoomB" : "frm33_trb3_ZoomH", b ? 170 : 270, 2, 95, 24);
    (*t)->Min = 10;
    (*t)->Max = 30;
    (*t)->ShowHint = true;
    (*t)->OnChange = [this](TObject* s) { frm33_trb3_ZoomChange(s); };
  }
  frm33_btn3_Aktuell = Knopf(this, e, "frm33_btn3_Aktuell", "Anzeige a&ktualisieren", 370, 2, 140);
  frm33_btn3_Aktuell->OnClick = [this](TObject* s) { frm33_btn3_AktuellClick(s); };
  frm33_btn3_Eintragen = Knopf(this, e, "frm33_btn3_Eintragen", "Eintragen", 515, 2, 80);
  frm33_btn3_Eintragen->OnClick = [this](TObject* s) { frm33_btn3_EintragenClick(s); };
  frm33_btn3_Verwerfen = Knopf(this, e, "frm33_btn3_Verwerfen", "Änderungen verwerfen", 600, 2, 135);
  frm33_btn3_Verwerfen->OnClick = [this](TObject* s) { frm33_btn3_VerwerfenClick(s); };
  frm33_btn3_Zeichnen = Knopf(this, e, "frm33_btn3_Zeichnen", "Zeichnen", 600, 28, 70);
  frm33_btn3_Zeichnen->OnClick = [this](TObject* s) { frm33_btn3_ZeichnenClick(s); };
  frm33_btn3_Zeichnen->Visible = false;
  frm33_img3_Optionen = Bild(this, e, "frm33_img3_Optionen", 91, "Optionen einstellen", 740, 6);
  frm33_img3_Info = Bild(this, e, "frm33_img3_Info", 81, "Informationen", 758, 6);
  frm33_img3_Info->OnClick = [this](TObject* s) { frm33_img3_InfoClick(s); };
  frm33_img3_Hilfe = Bild(this, e, "frm33_img3_Hilfe", 58, "Aktuelle Hilfe", 776, 6);
  frm33_chk3_PanelOpts = NeuOptionen(this, e, "frm33_chk3_PanelOpts",
                                     {"Ports nummerieren", "-", "Portinformationen (Text)",
                                      "Leere Zellen mit Koordinaten", "HE unterschiedlich färben",
                                      "Horizontale Trennlinien", "Vertikale Trennlinien"},
                                     560, 26, 220);
  frm33_chk3_PanelOpts->OnClickCheck = [this](TObject* s) { frm33_chk3_PanelOptsClickCheck(s); };
  frm33_img3_Optionen->OnClick = [this](TObject*) { frm33_chk3_PanelOpts->Visible = !frm33_chk3_PanelOpts->Visible(); };

  frm33_imgSymbole = new TImageList(25, 25);
  frm33_grd3_Symbole = NeuGrid(this, e, "frm33_grd3_Symbole", 4, 17, 4, 32, 165, 355);
  frm33_grd3_Symbole->FixedRows = 0;
  frm33_grd3_Symbole->FixedCols = 0;
  frm33_grd3_Symbole->DefaultRowHeight = 25;
  frm33_grd3_Symbole->DefaultDrawing = false;
  frm33_grd3_Symbole->Options = frm33_grd3_Symbole->Options << goRowSelect;
  frm33_grd3_Symbole->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm33_grd3_SymboleDrawCell(s, c, r, rc, st);
  };
  frm33_grd3_Symbole->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm33_grd3_SymboleSelectCell(s, c, r, ok);
  };
  SymboleAnlegen();

  frm33_scr3_Editor = Neu<TScrollBox>(this, e, "frm33_scr3_Editor", 175, 32, 615, 440);
  frm33_scr3_Editor->Color = clWhite;
  // The rulers: one header row of slot numbers, two header columns of height units and rows.
  frm33_grd3_Oben = NeuGrid(this, frm33_scr3_Editor, "frm33_grd3_Oben", 51, 1, 2, 0, 600, 18);
  frm33_grd3_Links = NeuGrid(this, frm33_scr3_Editor, "frm33_grd3_Links", 2, 32, 2, 18, 61, 400);
  for (TStringGrid* g : {frm33_grd3_Oben, frm33_grd3_Links}) {
    g->FixedRows = 0;
    g->FixedCols = 0;
    g->ScrollBars = ssNone;
    g->Color = clCream;
    g->Font->Name = "Arial";
    g->Font->Size = 7;
    g->DefaultDrawing = false;
    g->OnDrawCell = [g](TObject*, int c, int r, TRect& rc, TGridDrawState) {
      TextZelle(g->Canvas, rc, g->Cells[c][r], g->Color == clCream ? clNavy : clGray, g->Color);
    };
  }
  frm33_grd3_Oben->DefaultRowHeight = 17;
  frm33_grd3_Links->ColWidths[0] = 40;
  frm33_grd3_Links->ColWidths[1] = 20;

  struct L {
    TLabel** ziel;
    const char* name;
    const char* text;
    int x, y, w;
  };
  const L labels[] = {
      {&frm33_lbl3_10, "frm33_lbl3_10", "HE:", 4, 442, 30},
      {&frm33_lbl3_HE, "frm33_lbl3_HE", "0", 40, 442, 40},
      {&frm33_lbl3_30, "frm33_lbl3_30", "", 85, 442, 60},
      {&frm33_lbl3_11, "frm33_lbl3_11", "Slots:", 4, 460, 30},
      {&frm33_lbl3_Slot, "frm33_lbl3_Slot", "0", 40, 460, 40},
      {&frm33_lbl3_15, "frm33_lbl3_15", "", 4, 508, 0},
      {&frm33_lbl3_Range1, "frm33_lbl3_Range1", "Aktuell Zelle  X:", 4, 508, 160},
      {&frm33_lbl3_16, "frm33_lbl3_16", "", 4, 526, 0},
      {&frm33_lbl3_Range2, "frm33_lbl3_Range2", "Aktuell Zelle  Y:", 175, 526, 110},
      {&frm33_lbl3_20, "frm33_lbl3_20", "Aktuell   Typ:", 290, 526, 70},
      {&frm33_lbl3_aktSlot, "frm33_lbl3_aktSlot", "", 362, 526, 90},
      {&frm33_lbl3_21, "frm33_lbl3_21", "Name:", 455, 526, 35},
      {&frm33_lbl3_aktPanel, "frm33_lbl3_aktPanel", "", 492, 526, 130},
      {&frm33_lbl3_22, "frm33_lbl3_22", "Port-ID:", 625, 526, 45},
      {&frm33_lbl3_aktID, "frm33_lbl3_aktID", "", 672, 526, 110},
      {&frm33_lbl3_BeModus, "frm33_lbl3_BeModus", "Beobachtermodus aktiv", 4, 480, 150},
  };
  for (const L& l : labels) *l.ziel = Label(this, e, l.name, l.text, l.x, l.y, l.w);
  frm33_lbl3_BeModus->Font->Color = clRed;
  frm33_lbl3_BeModus->Visible = false;

  // Element dialog
  frm33_pan3_Element = Neu<TPanel>(this, e, "frm33_pan3_Element", 345, 140, 440, 345);
  frm33_pan3_Element->Visible = false;
  frm33_pan3_Element->Caption = "";
  frm33_pan3_Element->Color = clCream;
  TPanel* pe = frm33_pan3_Element;
  frm33_lbl31_Status = Label(this, pe, "frm33_lbl31_Status", "Status: ", 6, 6, 150);
  frm33_lbl31_Status->Transparent = false;
  frm33_lbl31_Info = Label(this, pe, "frm33_lbl31_Info", "", 150, 6, 250);
  frm33_lbl31_X = Label(this, pe, "frm33_lbl31_X", "", 395, 6, 20);
  frm33_lbl31_Y = Label(this, pe, "frm33_lbl31_Y", "", 415, 6, 20);
  frm33_lbl31_X->Visible = false;
  frm33_lbl31_Y->Visible = false;
  frm33_img31_Symbol = Neu<TImage>(this, pe, "frm33_img31_Symbol", 6, 26, 25, 25);
  frm33_lbl31_FarbeT = Label(this, pe, "frm33_lbl31_FarbeT", "Farbe Typ", 36, 32, 60);
  frm33_img3_HilfeID = Bild(this, pe, "frm33_img3_HilfeID", 58, "Aktuelle Hilfe", 415, 30);
  frm33_grd31_Element = NeuGrid(this, pe, "frm33_grd31_Element", 2, 11, 6, 56, 428, 224);
  frm33_grd31_Element->FixedRows = 0;
  frm33_grd31_Element->FixedCols = 1;
  frm33_grd31_Element->ColWidths[0] = 120;
  frm33_grd31_Element->ColWidths[1] = 280;
  frm33_grd31_Element->DefaultRowHeight = 19;
  frm33_grd31_Element->DefaultDrawing = false;
  frm33_grd31_Element->Options = frm33_grd31_Element->Options << goEditing;
  const char* titel[] = {"Position Y/X",  "Elementetyp",   "Panelzuordnung", "Komponente",
                         "Anzahl Slots",  "Bezeichnung",   "Port-ID",        "Farbe Element",
                         "Anschlusstyp",  "IP-Adresse",    "Kommentar"};
  for (int r = 0; r < 11; ++r) frm33_grd31_Element->Cells[0][r] = titel[r];
  frm33_grd31_Element->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm33_grd31_ElementDrawCell(s, c, r, rc, st);
  };
  frm33_grd31_Element->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm33_grd31_ElementSelectCell(s, c, r, ok);
  };
  frm33_grd31_Element->OnKeyPress = [this](TObject* s, char& k) { frm33_grd31_ElementKeyPress(s, k); };
  frm33_chk31_MultiID = Neu<TCheckBox>(this, pe, "frm33_chk31_MultiID", 6, 287, 150, 18);
  frm33_chk31_MultiID->Caption = "Muliport-Modus  ID+1";
  frm33_chk31_MultiID->OnClick = [this](TObject* s) { frm33_chk31_MultiIDClick(s); };
  frm33_cb31_MultiID = Neu<TComboBox>(this, pe, "frm33_cb31_MultiID", 160, 285, 170, 21);
  frm33_cb31_MultiID->Style = csDropDownList;
  for (const char* t : akomp::kSchemaText) frm33_cb31_MultiID->Items->Add(t);
  frm33_cb31_MultiID->OnChange = [this](TObject* s) { frm33_cb31_MultiIDChange(s); };
  frm33_img31_InfoMulti = Bild(this, pe, "frm33_img31_InfoMulti", 81, "Informationen", 335, 288);
  frm33_img31_InfoMulti->OnClick = [this](TObject* s) { frm33_img31_InfoMultiClick(s); };
  frm33_btn31_OK = Knopf(this, pe, "frm33_btn31_OK", "&OK", 130, 312, 95);
  frm33_btn31_OK->OnClick = [this](TObject* s) { frm33_btn31_OKClick(s); };
  frm33_btn31_Abbrechen = Knopf(this, pe, "frm33_btn31_Abbrechen", "&Abbrechen", 230, 312, 95);
  frm33_btn31_Abbrechen->OnClick = [this](TObject* s) { frm33_btn31_AbbrechenClick(s); };
  frm33_btn31_Loeschen = Knopf(this, pe, "frm33_btn31_Loeschen", "&Löschen", 330, 312, 95);
  frm33_btn31_Loeschen->OnClick = [this](TObject* s) { frm33_btn31_LoeschenClick(s); };
  frm33_cb31_Bereiche = Neu<TComboBox>(this, pe, "frm33_cb31_Bereiche", 127, 100, 230, 21);
  frm33_cb31_Bereiche->Style = csDropDownList;
  frm33_cb31_Bereiche->DropDownCount = 20;
  frm33_cb31_Bereiche->Visible = false;
  frm33_cb31_Bereiche->OnExit = [this](TObject* s) { frm33_cb31_BereicheExit(s); };
  frm33_col31_Farbe = Neu<TColorBox>(this, pe, "frm33_col31_Farbe", 127, 100, 230, 21);
  frm33_col31_Farbe->Style = TColorBoxStyle{cbStandardColors, cbExtendedColors, cbSystemColors, cbIncludeNone,
                                            cbCustomColor};
  frm33_col31_Farbe->Visible = false;
  frm33_col31_Farbe->OnChange = [this](TObject* s) { frm33_col31_FarbeExit(s); };
  frm33_col31_Farbe->OnExit = [this](TObject* s) { frm33_col31_FarbeExit(s); };
  frm33_btn31_CBOK = Knopf(this, pe, "frm33_btn31_CBOK", "OK", 360, 99, 35);
  frm33_btn31_CBOK->Hint = "Auswahl übernehmen";
  frm33_btn31_CBOK->Visible = false;
  frm33_btn31_CBOK->OnClick = [this](TObject* s) { frm33_cb31_BereicheExit(s); };
  frm33_btn31_CBKreuz = Knopf(this, pe, "frm33_btn31_CBKreuz", "X", 398, 99, 30);
  frm33_btn31_CBKreuz->Hint = "Eingabe abbrechen/löschen";
  frm33_btn31_CBKreuz->Visible = false;
  frm33_btn31_CBKreuz->OnClick = [this](TObject* s) { frm33_btn31_CBKreuzClick(s); };

  // ---- Tab "Vorschau" ----
  TTabSheet* v = frm33_tab5_Vorschau;
  frm33_btn5_Aktuell = Knopf(this, v, "frm33_btn5_Aktuell", "A&ktualisieren", 8, 6, 110);
  frm33_btn5_Aktuell->OnClick = [this](TObject* s) { frm33_btn5_AktuellClick(s); };
  frm33_trb5_Zoom = NeuHoehe(this, v, "frm33_trb5_Zoom", 130, 6, [this](TObject* s) { frm33_trb5_ZoomChange(s); });
  frm33_chk5_Vorschau = Neu<TCheckBox>(this, v, "frm33_chk5_Vorschau", 300, 10, 160, 18);
  frm33_chk5_Vorschau->Caption = "A&utom. aktualisieren";
  frm33_chk5_Vorschau->OnClick = [this](TObject* s) { frm33_chk5_VorschauClick(s); };
  frm33_grd5_Vorschau = NeuGrid(this, v, "frm33_grd5_Vorschau", 15, 5, 8, 40, 765, 440);

  // ---- Tab "Information" ----
  TTabSheet* in = frm33_tab4_Info;
  Label(this, in, "frm33_lbl4_1", "Bezeichnung:", 10, 14, 80);
  frm33_ed4_Name = Neu<TEdit>(this, in, "frm33_ed4_Name", 100, 10, 250, 21);
  Label(this, in, "frm33_lbl4_2", "HE:", 10, 44, 80);
  frm33_ed4_HE = Neu<TEdit>(this, in, "frm33_ed4_HE", 100, 40, 80, 21);
  Label(this, in, "frm33_lbl4_3", "Slots:", 10, 74, 80);
  frm33_ed4_Slot = Neu<TEdit>(this, in, "frm33_ed4_Slot", 100, 70, 80, 21);
  for (TEdit* ed : {frm33_ed4_Name, frm33_ed4_HE, frm33_ed4_Slot}) {
    ed->OnChange = [this](TObject* s) { frm33_ed21_NameChange(s); };
    ed->OnKeyPress = [this](TObject* s, char& k) { frm33_ed21_NameKeyPress(s, k); };
  }
  frm33_img4_Legende = Neu<TImage>(this, in, "frm33_img4_Legende", 380, 10, 400, 480);
  frm33_img4_Hilfe = Bild(this, in, "frm33_img4_Hilfe", 58, "Aktuelle Hilfe", 776, 10);

  struct H {
    TImage* bild;
    const char* thema;
  };
  for (const H& h : {H{frm33_img1_Hilfe, "Dialog AK-Editor - Auswahl"},
                     H{frm33_img2_Hilfe, "Dialog AK-Editor - Komponentendaten"},
                     H{frm33_img21_Hilfe, "Dialog AK-Editor - Editor"}, H{frm33_img3_Hilfe, "Dialog AK-Editor - Editor"},
                     H{frm33_img3_HilfeID, "Dialog AK-Editor - Blende / Port / Element in Komponente bearbeiten"},
                     H{frm33_img4_Hilfe, "Dialog AK-Editor - Information"}}) {
    const String thema = h.thema;
    h.bild->OnClick = [thema](TObject*) { HilfeFunktion(1, 0, thema, ""); };
  }

  // The previews are rack grids drawn by the rack drawing engine.
  for (TStringGrid* g : {frm33_grd1_Panel, frm33_grd5_Vorschau}) {
    g->FixedRows = 1;
    g->FixedCols = 1;
    g->DefaultColWidth = 60;
    g->DefaultRowHeight = 18;
    g->DefaultDrawing = false;
    g->GridLineWidth = 0;
    g->FixedColor = farbe::kHellblau;
    g->Options = g->Options << goColSizing;
    g->OnDrawCell = [g](TObject*, int c, int r, TRect& rc, TGridDrawState st) {
      GridZeichnen("", c, r, rc.Left, rc.Top, rc.Right, rc.Bottom, st.Contains(gdSelected), g);
    };
  }
  frm33_img1_Export->OnClick = [this](TObject*) { Exportieren(1, 1, 0, "AK-Auswahlliste", "", frm33_grd1_Auswahl); };
  frm33_img1_HTML->OnClick = [this](TObject*) { Exportieren(1, 30, 0, "AK-Auswahlliste", "", frm33_grd1_Auswahl); };

  AKBefehleVerbinden();
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

TForm33::~TForm33() {
  ZellenFreigeben();
  delete frm33_imgSymbole;
}

String TForm33::Arbeitssatz() const { return frm33_grd2_Daten->Cells[1][0]; }
void TForm33::ArbeitssatzSetzen(const String& satz) {
  frm33_grd2_Daten->Cells[1][0] = satz;
  frm33_grd2_Daten->Invalidate();
}
bool TForm33::Geaendert() const { return frm33_btn2_Eintragen->Visible(); }

void TForm33::FormShow(TObject*) {
  RunGuarded("TForm33::FormShow()", [&] {
    KomponentenHost* host = Komponentenhost();
    if (host) {
      RackOptions& o = host->AKZeichenoptionen();
      oNummernAlt = o.oNummern;
      oSAKompAlt = o.oSAKomp;
      o.oSAKomp = true;
    }
    EinstellungenLesen();
    if (host) host->AKZeichenoptionen().oNummern = oNummernAK;

    frm33_pan1_Oben->Height = iSplitter;
    const int dw = Screen->Width, dh = Screen->Height;
    if (iStartX < 1 || iStartX > dw) iStartX = 1;
    if (iStartY < 1 || iStartY > dh) iStartY = 1;
    SetBounds(iStartX, iStartY, iStartB, iStartH);

    frm33_tabReiter->ActivePage = frm33_tab1_Auswahl;
    if (TControl* c = Aufrufer(*this)) c->Enabled = false;
    frm33_lblVorgabe->Visible = Debug();
    frm33_lblRueckwert->Visible = Debug();
    frm33_ed1_Suche->Text = "<Ihre Angabe>";

    // Previews
    for (TStringGrid* g : {frm33_grd1_Panel, frm33_grd5_Vorschau}) {
      g->RowHeights[4] = 18;
      for (int c = 1; c < 15; ++c) g->Cells[c][4] = "";
    }
    frm33_grd1_Panel->ColWidths[7] = iBreite;
    frm33_grd5_Vorschau->ColWidths[7] = iBreiteVor;
    frm33_trb1_Hoehe->Position = iPanelHoehe;
    frm33_trb1_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iPanelHoehe);
    frm33_trb5_Zoom->Position = iZoomV;
    frm33_trb5_Zoom->Hint = "Aktuelle Panelhöhe: " + IntToStr(iZoomV);
    // Cell grid editor
    frm33_cb3_Ebene->Tag = 1;
    frm33_cb3_Ebene->ItemIndex = 0;
    frm33_cb3_EbeneChange(nullptr);
    oZoomLaeuft = true;
    frm33_trb3_ZoomB->Position = iZoomB;
    frm33_trb3_ZoomH->Position = iZoomH;
    oZoomLaeuft = false;
    frm33_trb3_ZoomB->Hint = "Aktuelle Zellenbreite: " + IntToStr(iZoomB);
    frm33_trb3_ZoomH->Hint = "Aktuelle Zellenhöhe:   " + IntToStr(iZoomH);
    frm33_trb3_ZoomB->Enabled = false;
    frm33_trb3_ZoomH->Enabled = false;
    frm33_chk31_MultiID->Checked = oMultiID;
    frm33_cb31_MultiID->ItemIndex = iMultiIDArt;
    frm33_chk31_MultiIDClick(nullptr);
    frm33_grd3_Symbole->Row = 3;
    frm33_chk5_Vorschau->Tag = 1;
    frm33_chk5_Vorschau->Checked = oEditSchau;
    frm33_chk5_Vorschau->Tag = 0;
    frm33_btn3_Zeichnen->Visible = Debug();

    oEditModus = frm33_btnAuswahl->Tag == 0;
    if (oEditModus) {
      frm33_lbl1_AktHE->Caption = "";
      frm33_cb1_HE->ItemIndex = 0;
    }
    frm33_tab3_Editor->TabVisible = oEditModus;
    frm33_tab5_Vorschau->TabVisible = oEditModus;
    frm33_btnAuswahl->Visible = Tag == 14 && frm33_btnAuswahl->Tag == 1;
    FormResize(nullptr);
    frm33_tmrStart->Enabled = true;
  });
}

void TForm33::EinstellungenLesen() {
  TIniFile ini(AKIni());
  iStartX = ini.ReadInteger("AKEditor", "StartX", 10);
  iStartY = ini.ReadInteger("AKEditor", "StartY", 10);
  iStartB = std::max(ini.ReadInteger("AKEditor", "StartB", 800), 850);
  iStartH = std::max(ini.ReadInteger("AKEditor", "StartH", 600), 705);
  oRahmenZ = oRahmenS = ini.ReadBool("Auswahl", "RahmenA", false);
  einstellung::Lesen(ini, static_cast<AKEditorZustand&>(*this), Eintraege());
  iSplitter = std::max(iSplitter, 200);
  if (iMultiIDArt < 0 || iMultiIDArt > 2) iMultiIDArt = 0;
  iPanelHoehe = std::clamp(iPanelHoehe, 5, 50);
  iZoomB = std::clamp(iZoomB, 10, 30);
  iZoomH = std::clamp(iZoomH, 10, 30);
  iZoomV = std::clamp(iZoomV, 5, 50);
  if (iEbene < 0 || iEbene > 2) iEbene = 1;
}

void TForm33::EinstellungenSchreiben() {
  TIniFile ini(AKIni());
  ini.BeginUpdate();
  if (Program() && Program()->oKoordinaten) {
    ini.WriteInteger("AKEditor", "StartX", Left);
    ini.WriteInteger("AKEditor", "StartY", Top);
    ini.WriteInteger("AKEditor", "StartB", Width);
    ini.WriteInteger("AKEditor", "StartH", Height);
  }
  einstellung::Schreiben(ini, static_cast<const AKEditorZustand&>(*this), Eintraege());
  ini.UpdateFile();
}

void TForm33::frm33_tmrStartTimer(TObject*) {
  frm33_tmrStart->Enabled = false;
  RunGuarded("TForm33::frm33_tmrStartTimer()", [&] {
    const int modus = frm33_btnAuswahl->Tag;
    frm33_tab1_Auswahl->Enabled = true;
    frm33_grd1_Auswahl->Enabled = true;
    frm33_btnAuswahl->Visible = Tag == 14 && modus == 1;
    frm33_btnAuswahl->Enabled = modus == 1;
    frm33_cb1_HE->Enabled = modus != 1;
    frm33_pan2_Daten->Visible = false;
    frm33_pan3_Element->Visible = false;
    iDialogZweck = 0;
    for (TButton* b : {frm33_btn2_Eintragen, frm33_btn3_Eintragen, frm33_btn3_Verwerfen}) b->Visible = false;
    for (TButton* b : {frm33_btn2_Loeschen, frm33_btn2_Kopieren, frm33_btn2_Neu}) b->Visible = modus == 0;
    frm33_lbl1_VorgabeTxt->Visible = modus == 1;
    frm33_lblKomponente->Color = clBtnFace;
    frm33_lbl1->Color = clBtnFace;
    for (TCheckListBox* c : {frm33_chk1_ListeOpts, frm33_chk1_SucheOpts, frm33_chk1_PanelOpts, frm33_chk3_PanelOpts}) {
      c->Tag = 99;
      c->OnClickCheck(c);
    }
    Screen->Cursor = crHourGlass;
    frm33_btn1_AktuellDBClick(nullptr);
    frm33_lblRueckwert->Caption = "";
    if (Debug())
      ShowMessage("Form33-AK_Editor::frm33_tmrStart\r\rVorgabe Komponente vom Schrankeditor an AK Editor in zAK: " +
                  AnsiLowerCase(frm33_lblVorgabe->Caption()));
    frm33_cb21_Slot->Items->Clear();
    for (int i = 5; i <= 50; ++i) frm33_cb21_Slot->Items->Add(IntToStr(i));
    frm33_cb21_HE->Items->Clear();
    frm33_cb21_HE->Items->Add("0.5");
    for (int i = 2; i <= 61; ++i) frm33_cb21_HE->Items->Add(i % 2 ? IntToStr(i / 2) + ".5" : IntToStr(i / 2));
    LinealeAnlegen(50, 50);
    Screen->Cursor = crDefault;

    TStringGrid* g = frm33_grd1_Auswahl;
    int zeile = g->RowCount > 1 ? 1 : 0;
    if (modus == 1) {
      const String hint = frm33_lbl1_VorgabeTxt->Hint();
      const size_t p = hint.find("HE_");
      const String name = p == String::npos ? String() : hint.substr(p + 3);
      if (Debug()) ShowMessage("Suche nach Komponente zAK (Vorgabe durch Schrankeditor): " + name);
      for (int r = 1; r < g->RowCount; ++r)
        if (g->RowHeights[r] > 0 && F(1, g->Cells[0][r]) == name) {
          zeile = r;
          break;
        }
    }
    if (zeile > 0) g->Row = zeile;
    frm33_tmrAuswahl->Enabled = true;
  });
  Screen->Cursor = crDefault;
}

void TForm33::frm33_btnAuswahlClick(TObject*) {
  RunGuarded("TForm33::frm33_btnAuswahlClick()", [&] {
    if (frm33_btnAuswahl->Tag != 1) return;
    if (frm33_lblKomponente->Caption().empty()) return;
    frm33_lblRueckwert->Caption = akomp::Rueckgabe(F(2, Arbeitssatz()), Trim(frm33_lblKomponente->Caption()));
    Close();
  });
}

void TForm33::FormClose(TObject*, TCloseAction&) {
  // Whatever fails while the settings are written, the main window's flags and the calling window
  // get their state back.
  try {
    iBreite = frm33_grd1_Panel->ColWidths[7];
    iBreiteVor = frm33_grd5_Vorschau->ColWidths[7];
    oMultiID = frm33_chk31_MultiID->Checked();
    iMultiIDArt = std::max(0, frm33_cb31_MultiID->ItemIndex());
    iEbene = std::max(0, frm33_cb3_Ebene->ItemIndex());
    if (KomponentenHost* host = Komponentenhost()) oNummernAK = host->AKZeichenoptionen().oNummern;
    EinstellungenSchreiben();
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "TForm33::FormClose()", MB_OK | MB_ICONERROR);
  }
  KomponentenHost* host = Komponentenhost();
  if (host) {
    RackOptions& o = host->AKZeichenoptionen();
    o.oNummern = oNummernAlt;
    o.oSAKomp = oSAKompAlt;
  }
  if (TControl* c = Aufrufer(*this)) c->Enabled = true;
  if (host && Tag != 14) host->AKWerkzeugleisteNeuZeichnen();
  ZellenFreigeben();
}

void TForm33::FormResize(TObject*) {
  int W = ClientWidth + 10;
  if (ClientWidth < 840) {
    ClientWidth = 850;
    W = 850;
  }
  int H = ClientHeight + 25;
  if (ClientHeight < 680) {
    ClientHeight = 705;
    H = 705;
  }
  const int A = frm33_btnAuswahl->Visible() ? 0 : 180;
  frm33_tabReiter->SetBounds(8, 30, W - 50, H - 120);
  frm33_btnAuswahl->SetBounds(W - 390, H - 84, 200, 25);
  frm33_btnBeenden->SetBounds(W - 180, H - 84, 120, 25);
  frm33_lblVorgabe->Top = H - 70;
  frm33_lblRueckwert->Top = H - 70;
  frm33_lbl1->Left = 287 - A;
  frm33_lblKomponente->Left = 374 - A;
  frm33_lblKomponente->Width = A + W - 400;
  frm33_spl1_Splitter->Height = 5;
  frm33_grd1_Auswahl->Width = W - 105;
  frm33_grd1_Auswahl->Height = std::max(0, frm33_pan1_Oben->Height() - 70);
  frm33_lbAkKompo->Width = W - 105;
  frm33_grd1_Panel->Width = W - 105;
  frm33_grd1_Panel->Height = std::max(0, frm33_pan1_Unten->Height() - 50);
  frm33_grd2_Daten->Width = W - 80;
  frm33_grd2_Daten->Height = H - 220;
  frm33_scr3_Editor->Width = W - 235;
  frm33_scr3_Editor->Height = H - 265;
  frm33_grd3_Symbole->Height = H - 350;
  frm33_grd5_Vorschau->Width = W - 85;
  frm33_grd5_Vorschau->Height = H - 265;
  frm33_pan3_Element->SetBounds(frm33_scr3_Editor->Left() + frm33_scr3_Editor->Width() - 445,
                                frm33_scr3_Editor->Top() + frm33_scr3_Editor->Height() - 350, 440, 345);
  for (TLabel* l : {frm33_lbl3_10, frm33_lbl3_HE, frm33_lbl3_30}) l->Top = H - 263;
  for (TLabel* l : {frm33_lbl3_11, frm33_lbl3_Slot}) l->Top = H - 245;
  for (TLabel* l : {frm33_lbl3_15, frm33_lbl3_Range1}) l->Top = H - 197;
  for (TLabel* l : {frm33_lbl3_16, frm33_lbl3_Range2, frm33_lbl3_20, frm33_lbl3_21, frm33_lbl3_22, frm33_lbl3_aktSlot,
                    frm33_lbl3_aktPanel, frm33_lbl3_aktID})
    l->Top = H - 179;
}

void TForm33::frm33_spl1_SplitterCanResize(TObject*, int& NewSize, bool& Accept) {
  if (NewSize < 200) {
    NewSize = 200;
    Accept = false;
  }
  iSplitter = NewSize;
  if (Debug()) Caption = "Splitter iSplit: " + IntToStr(NewSize);
}

void TForm33::frm33_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm33::frm33_tabReiterDrawTab()", [&] {
    TCanvas* c = Control->Canvas;
    c->Brush->Color = farbe::kHellblau;
    c->FillRect(Rect);
    auto* pc = static_cast<TPageControl*>(Control);
    TTabSheet* b = nullptr;
    int n = -1;
    for (int i = 0; i < pc->PageCount && n < TabIndex; ++i)
      if (pc->Pages[i]->TabVisible()) {
        ++n;
        b = pc->Pages[i];
      }
    if (!b) return;
    TRect t = Rect;
    if (b->ImageIndex() >= 0 && Control->Images) {
      Control->Images->Draw(c, Rect.Left + 5, Rect.Top + 3, b->ImageIndex(), true);
      t.Left += 22;
      t.Right -= 5;
    }
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    t.Top += 3;
    Schreiben(c, b->Caption(), t, DT_CENTER | DT_VCENTER, clBtnText, clNone);
  });
}
