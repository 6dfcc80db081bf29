// The network component schema dialog's controls, the start step, the symbol refresh, the kind list
// and the collection of the components of the ticked racks.
#include "app/network/schema/schema.h"

#include <algorithm>

#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/network/host.h"
#include "app/network/schema/schemadaten.h"
#include "app/objects/bilder.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

// Builds the window in code and leads from the ticked racks and kinds to the picture. The start
// step fills the kind grid, refreshes the rack list and then runs the symbol refresh, which
// rebuilds the kind list from that grid. The show button turns both lists into "|" texts, collects
// the component entries into a string list and the table, and starts the picture refresh. The row
// order of the kind grid ties the parts together: bitmap slots follow it directly, the kind list
// is shifted by one for its header.
TForm30* velorin6::Form30 = nullptr;

namespace {

// The height is fixed at 17, so callers give left, top and width alone.
TCheckBox* Haken(TForm30* f, TWinControl* p, const char* name, const String& text, int l, int t, int w) {
  auto* c = Neu<TCheckBox>(f, p, name, l, t, w, 17);
  c->Caption = text;
  return c;
}

}  // namespace

// The tab sheets have to exist before the three build methods run, because these use them as
// parents. The window's own events are bound last, when the controls are in place.
TForm30::TForm30(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form30";
  Caption = "Netzkomponenten";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(10, 10, 855, 730);
  // Wraps a member handler in a closure that calls it on this window. The closure holds `this`, so
  // it must not be called after the window is destroyed.
  auto klick = [this](void (TForm30::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm30_tabReiter = Reiter(this, this, "frm30_tabReiter", 5, 5, 740, 595);
  frm30_tabReiter->TabHeight = 24;
  frm30_tabReiter->OwnerDraw = true;
  // The order of these five calls gives the page indexes: frm30_btnAnzeigeClick jumps to 3 for
  // "Anzeige" and back to 0 for "Vorgaben". A sheet put in between shifts those numbers.
  frm30_tabVorgabe = Blatt(this, frm30_tabReiter, "frm30_tabVorgabe", "Vorgaben", 7);
  frm30_tabDaten = Blatt(this, frm30_tabReiter, "frm30_tabDaten", "Schrankdaten", 82);
  frm30_tabSymbole = Blatt(this, frm30_tabReiter, "frm30_tabSymbole", "Symbole", 55);
  frm30_tabAnzeige = Blatt(this, frm30_tabReiter, "frm30_tabAnzeige", "Anzeige", 29);
  frm30_tabKomponente = Blatt(this, frm30_tabReiter, "frm30_tabKomponente", "Komponenten", 66);
  frm30_btnAnzeige = Knopf(this, this, "frm30_btnAnzeige", "Netzkomponenten an&zeigen", 5, 605, 180);
  // Enter presses this button, except while the search field or the factor box has the focus: both
  // take Default away on entry and give it back on exit.
  frm30_btnAnzeige->Default = true;
  frm30_btnBeenden = Knopf(this, this, "frm30_btnBeenden", "&Beenden", 750, 570, 95);
  frm30_btnBeenden->Cancel = true;
  frm30_tmrStart = Zeitgeber(this, "frm30_tmrStart", 250, klick(&TForm30::frm30_tmrStartTimer));
  VorgabenBauen();
  SeitenBauen();
  AnzeigeBauen();

  OnShow = klick(&TForm30::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm30::FormResize);
  frm30_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm30_tabReiterDrawTab(c, i, r, a);
  };
  frm30_btnBeenden->OnClick = [this](TObject*) { Close(); };
  frm30_btnAnzeige->OnClick = klick(&TForm30::frm30_btnAnzeigeClick);
}

// String lists are no components, so no owner frees them with the window; it has to delete both
// itself.
TForm30::~TForm30() {
  delete frm30_slKomponenten;
  delete frm30_slSpalten;
}

// Builds the two choices side by side: the rack half comes from Schrankauswahl, the kind half is
// made here. The handlers follow at the end, when the controls they touch exist.
void TForm30::VorgabenBauen() {
  auto klick = [this](void (TForm30::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TWinControl* s = frm30_tabVorgabe;
  frm30_pan1_Schrank = Neu<TPanel>(this, s, "frm30_pan1_Schrank", 2, 2, 262, 560);
  frm30_pan1_Schrank->BevelOuter = bvNone;
  Auswahl = std::make_unique<Schrankauswahl>(this, frm30_pan1_Schrank, "frm30", 5, 5);
  Schrankauswahl& a = *Auswahl;
  // These fields point at the controls of `Auswahl` and are no second set, so a change through
  // either name hits the same list, field or button.
  frm30_clb1_Schrank = a.clb1_Schrank;
  frm30_chk1_SucheOpts = a.chk1_SucheOpts;
  frm30_ed1_Schrank = a.ed1_Schrank;
  frm30_btn1_Aktuell = a.btn1_Aktuell;
  frm30_btn1_Ermitteln = a.btn1_Ermitteln;
  frm30_pro1_Balken = a.pro1_Balken;

  frm30_pan1_Right = Neu<TPanel>(this, s, "frm30_pan1_Right", 270, 2, 260, 560);
  frm30_pan1_Right->BevelOuter = bvNone;
  TWinControl* r = frm30_pan1_Right;
  TLabel* kopf = Label(this, r, "frm30_lbl1_Panel", "2. Komponenten:", 5, 5, 200);
  kopf->Font->Style = TFontStyles() << fsBold;
  // AutoSize has to be off before the width is set, or the label would fit itself to its text
  // again and lose the 200.
  kopf->AutoSize = false;
  kopf->Width = 200;
  frm30_clb1_Panel = Neu<TCheckListBox>(this, r, "frm30_clb1_Panel", 5, 25, 240, 280);
  frm30_clb1_Panel->Style = lbOwnerDrawFixed;
  // The fixed row height of 30 goes with the symbols that frm30_clb1_PanelDrawItem paints to the
  // left of the text.
  frm30_clb1_Panel->ItemHeight = 30;
  frm30_img1_AlleSetzen2 = kit::NeuesSymbol(this, r, "frm30_img1_AlleSetzen2", 205, 308, 58, "Aktiviert alle Bereiche");
  frm30_img1_AlleLoeschen2 = kit::NeuesSymbol(this, r, "frm30_img1_AlleLoeschen2", 225, 308, 61,
                                              "Deaktiviert alle Bereiche (bis auf den 1.Bereich)");
  frm30_chk1_NoLtg = Haken(this, r, "frm30_chk1_NoLtg", "Komponenten ohne Leitungen ignorieren", 5, 330, 245);
  frm30_lblSchrank = Label(this, r, "frm30_lblSchrank", "", 5, 378, 200);
  frm30_lblSchrank->Font->Style = TFontStyles() << fsBold;
  frm30_lblSchrank->Font->Color = clNavy;
  frm30_img1_Schrank = kit::NeuesSymbol(this, r, "frm30_img1_Schrank", 225, 374, 107, "Informationen anzeigen");
  frm30_img1_Hilfe = kit::NeuesSymbol(this, r, "frm30_img1_Hilfe", 225, 5, 58, "Aktuelle Hilfe");

  // The schema dialog marks the rack it marked before; its rack list's checks only enable the
  // collection (the header keeps its colour).
  a.AnzeigeFreigeben = [this] { frm30_btnAnzeige->Enabled = true; };
  a.Markiert = [this](const String&, const String&) { frm30_clb1_SchrankClick(nullptr); };
  a.Vormarkiert = [this] { return String(frm30_ed1_Schrank->Text()); };
  frm30_clb1_Schrank->OnClickCheck = [this](TObject*) { frm30_btnAnzeige->Enabled = true; };
  frm30_clb1_Panel->OnClickCheck = klick(&TForm30::frm30_clb1_PanelClickCheck);
  frm30_clb1_Panel->OnDrawItem = [this](TWinControl* c, int i, TRect rc, TOwnerDrawState st) {
    frm30_clb1_PanelDrawItem(c, i, rc, st);
  };
  // The init-capture copies the flag into the closure, which runs on a click long after the loop
  // variables are gone.
  for (auto [bild, an] : {std::pair{frm30_img1_AlleSetzen2, true}, std::pair{frm30_img1_AlleLoeschen2, false}})
    bild->OnClick = [this, an = an](TObject*) {
      AlleSetzen(frm30_clb1_Panel, an);
      // Ticks set by code raise no OnClickCheck in the VCL, so the handler is called directly to
      // colour the header and enable the show button.
      frm30_clb1_PanelClickCheck(nullptr);
    };
  frm30_chk1_SucheOpts->OnClickCheck = klick(&TForm30::frm30_chk1_SucheOptsClickCheck);
  // Kept in the settings at each click; frm30_btnAnzeigeClick reads E.NoLtg from there when it
  // collects, not from the check box.
  frm30_chk1_NoLtg->OnClick = [this](TObject*) { E.NoLtg = frm30_chk1_NoLtg->Checked; };
  frm30_img1_Schrank->OnClick = klick(&TForm30::frm30_img1_SchrankClick);
  frm30_img1_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Netzkomponenten - Vorgaben", ""); };
}

// Builds the three sheets that hold grids and gives each grid its own draw handler through
// `zelle`. The search controls of "Komponenten" start disabled and are switched on by
// frm30_btnAnzeigeClick once it has found something.
void TForm30::SeitenBauen() {
  auto klick = [this](void (TForm30::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  auto zelle = [this](void (TForm30::*h)(TObject*, int, int, TRect&, TGridDrawState)) {
    return [this, h](TObject* s, int c, int r, TRect& rc, TGridDrawState st) { (this->*h)(s, c, r, rc, st); };
  };
  // "Schrankdaten"
  TWinControl* d = frm30_tabDaten;
  frm30_chk4_Pruefen = Haken(this, d, "frm30_chk4_Pruefen", "Grafikdateien &prüfen", 5, 5, 150);
  frm30_chk4_Pruefen->Visible = false;
  frm30_lbl4_Daten = Label(this, d, "frm30_lbl4_Daten", "", 160, 5, 300);
  frm30_lbl4_Daten->Visible = false;
  frm30_grd4_Schrank = Gitter(this, d, "frm30_grd4_Schrank", 2, 37, 5, 10, 690, 510);
  frm30_grd4_Schrank->FixedRows = 0;
  frm30_grd4_Schrank->FixedCols = 0;
  frm30_grd4_Schrank->ColWidths[0] = 125;
  frm30_grd4_Schrank->ColWidths[1] = 500;
  frm30_grd4_Schrank->OnDrawCell = zelle(&TForm30::frm30_grd4_SchrankDrawCell);
  frm30_chk4_Pruefen->OnClick = [this](TObject*) {
    E.PlanPruef = frm30_chk4_Pruefen->Checked;
    frm30_grd4_Schrank->Repaint();
  };

  // "Symbole"
  TWinControl* s = frm30_tabSymbole;
  frm30_lbl2_1 = Label(this, s, "frm30_lbl2_1", "Komponenten - Symbolzuordnungen (0):", 5, 8, 300);
  frm30_lbl2_1->Font->Style = TFontStyles() << fsBold;
  frm30_btn2_Aktuell = Knopf(this, s, "frm30_btn2_Aktuell", "Aktualisieren", 320, 3, 100);
  frm30_img2_Bearbeiten = kit::NeuesSymbol(this, s, "frm30_img2_Bearbeiten", 430, 6, 53, "Aktuelles Symbol bearbeiten");
  frm30_img2_Hilfe = kit::NeuesSymbol(this, s, "frm30_img2_Hilfe", 450, 6, 58, "Aktuelle Hilfe");
  // Column 0 takes the kind, column 1 the number of the symbol in use and column 2 its file. The 8
  // rows are a start value; the start step sets one row per kind.
  frm30_grd2_Symbole = Gitter(this, s, "frm30_grd2_Symbole", 3, 8, 5, 30, 560, 300);
  frm30_grd2_Symbole->FixedRows = 0;
  frm30_grd2_Symbole->FixedCols = 0;
  frm30_grd2_Symbole->DefaultRowHeight = 35;
  frm30_grd2_Symbole->ColWidths[0] = 140;
  frm30_grd2_Symbole->Options = TGridOptions{goRowSelect, goColSizing};
  frm30_lbl2_Aktuell = Label(this, s, "frm30_lbl2_Aktuell", "", 5, 325, 300);
  frm30_mem2_Info = Neu<TMemo>(this, s, "frm30_mem2_Info", 5, 345, 250, 110);
  for (const char* z : {" Infos für Symbole:", " ==============", "", " - max. 30 x 30 Pixel", " - Format BMP (Bitmap)",
                        " - max. 4 Bitplane (Farbtiefe)", " - Hintergrund weiss"})
    frm30_mem2_Info->Lines->Add(z);
  frm30_mem2_Info->ReadOnly = true;
  frm30_btn2_Aktuell->OnClick = klick(&TForm30::frm30_btn2_AktuellClick);
  frm30_grd2_Symbole->OnDrawCell = zelle(&TForm30::frm30_grd2_SymboleDrawCell);
  frm30_grd2_Symbole->OnDblClick = klick(&TForm30::frm30_img2_BearbeitenClick);
  frm30_img2_Bearbeiten->OnClick = klick(&TForm30::frm30_img2_BearbeitenClick);
  frm30_img2_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Netzkomponenten - Symbole", ""); };

  // "Komponenten"
  TWinControl* k = frm30_tabKomponente;
  frm30_lbl5_1 = Label(this, k, "frm30_lbl5_1", "Ermittelte Kompenten (0):", 5, 8, 250);
  frm30_lbl5_1->Font->Style = TFontStyles() << fsBold;
  frm30_lbl5_Zeit = Label(this, k, "frm30_lbl5_Zeit", "", 380, 8, 250);
  frm30_img5_Export = kit::NeuesSymbol(this, k, "frm30_img5_Export", 270, 6, 109, "Exportieren");
  frm30_img5_HTML = kit::NeuesSymbol(this, k, "frm30_img5_HTML", 290, 6, 117, "HTML Dokument mit Links erstellen");
  // frm30_btnAnzeigeClick writes a whole table row as one "|" text into column 0, so the cells of
  // the other columns are not filled there.
  frm30_grd5_Tabelle = Gitter(this, k, "frm30_grd5_Tabelle", 9, 2, 5, 30, 520, 500);
  frm30_grd5_Tabelle->FixedRows = 1;
  frm30_grd5_Tabelle->FixedCols = 0;
  frm30_grd5_Tabelle->Options = TGridOptions{goColSizing, goRowSelect};
  frm30_lbl5_Suche = Label(this, k, "frm30_lbl5_Suche", "Suche:", 630, 30, 100);
  frm30_ed5_Suche = Neu<TEdit>(this, k, "frm30_ed5_Suche", 630, 48, 100, 21);
  frm30_ed5_Suche->Text = "<Ihre Angabe>";
  frm30_ed5_Suche->Enabled = false;
  frm30_btn5_Suchen = Knopf(this, k, "frm30_btn5_Suchen", "&Suchen", 630, 74, 100);
  frm30_btn5_Suchen->Enabled = false;
  frm30_chk5_GrKlein = Haken(this, k, "frm30_chk5_GrKlein", "Gross-/&Klein", 630, 100, 100);
  frm30_chk5_GrKlein->Enabled = false;
  frm30_grd5_Tabelle->OnDrawCell = zelle(&TForm30::frm30_grd5_TabelleDrawCell);
  // Both buttons export the same table and differ in the target code, 1 or 30, and in the handler
  // name passed to RunGuarded. The copies in the capture outlive the loop.
  for (auto [bild, ziel, name] : {std::tuple{frm30_img5_Export, 1, "TForm30::frm30_img5_ExportClick()"},
                                  std::tuple{frm30_img5_HTML, 30, "TForm30::frm30_img5_HTMLClick()"}})
    bild->OnClick = [this, ziel = ziel, name = name](TObject*) {
      RunGuarded(name, [&] { Exportieren(1, ziel, 0, frm30_lbl5_1->Caption(), "", frm30_grd5_Tabelle); });
    };
  frm30_btn5_Suchen->OnClick = klick(&TForm30::frm30_btn5_SuchenClick);
  frm30_chk5_GrKlein->OnClick = [this](TObject*) { E.GrKlein2 = frm30_chk5_GrKlein->Checked; };
  frm30_ed5_Suche->OnClick = [this](TObject*) {
    // With everything selected, the first key typed replaces the placeholder or the last search
    // text.
    frm30_ed5_Suche->SelectAll();
    frm30_btn5_Suchen->Enabled = !String(frm30_ed5_Suche->Text()).empty();
  };
  frm30_ed5_Suche->OnEnter = [this](TObject*) {
    frm30_ed5_Suche->SelectAll();
    // While the field has the focus, Enter is meant to search. The old default button is switched
    // off before the new one is switched on, so two are not set at once; OnExit goes the same way
    // back.
    frm30_btnAnzeige->Default = false;
    frm30_btn5_Suchen->Default = true;
  };
  frm30_ed5_Suche->OnExit = [this](TObject*) {
    frm30_btn5_Suchen->Default = false;
    frm30_btnAnzeige->Default = true;
  };
}

// Builds the picture sheet. The factor button, the two zoom steps and the scroll bars redraw
// through Zeigen, while the fit buttons and the external buttons call Grafiken directly with set
// code 30.
void TForm30::AnzeigeBauen() {
  TWinControl* s = frm30_tabAnzeige;
  frm30_btn3_Aktuell = Knopf(this, s, "frm30_btn3_Aktuell", "A&ktualisieren", 5, 3, 100);
  frm30_btn3_Faktor = Knopf(this, s, "frm30_btn3_Faktor", "Faktor:", 115, 3, 50);
  frm30_cb3_Faktor = Auswahlliste(this, s, "frm30_cb3_Faktor", 170, 5, 55, csDropDown);
  for (const char* w : {"10", "25", "50", "75", "100", "150", "200", "500"}) frm30_cb3_Faktor->Items->Add(w);
  frm30_cb3_Faktor->Text = "100";
  frm24_imgS4_ZoomP = kit::NeuesSymbol(this, s, "frm24_imgS4_ZoomP", 235, 6, 41, "Zoom Plus");
  frm30_img3_ZoomM = kit::NeuesSymbol(this, s, "frm30_img3_ZoomM", 255, 6, 40, "Zoom Minus");
  frm30_img3_ZoomK = kit::NeuesSymbol(this, s, "frm30_img3_ZoomK", 275, 6, 84, "Zoom Komplett");
  frm30_img3_ZoomB = kit::NeuesSymbol(this, s, "frm30_img3_ZoomB", 295, 6, 85, "Zoom auf optimale Breite");
  frm30_img3_ZoomH = kit::NeuesSymbol(this, s, "frm30_img3_ZoomH", 315, 6, 86, "Zoom auf optimale Höhe");
  frm30_img3_ExtPrg = kit::NeuesSymbol(this, s, "frm30_img3_ExtPrg", 335, 6, 42, "Externe Bildbetrachtung");
  frm30_img3_ExtSave = kit::NeuesSymbol(this, s, "frm30_img3_ExtSave", 355, 6, 53, "Sichern und extern bearbeiten");
  frm30_img3_ExtOpen = kit::NeuesSymbol(this, s, "frm30_img3_ExtOpen", 375, 6, 52, "Sichern und Ordner öffnen");
  frm30_img3_Optionen = kit::NeuesSymbol(this, s, "frm30_img3_Optionen", 400, 6, 91, "Optionen einstellen");
  frm30_img3_Hilfe = kit::NeuesSymbol(this, s, "frm30_img3_Hilfe", 420, 6, 58, "Aktuelle Hilfe");
  frm30_chk3_Auto = Haken(this, s, "frm30_chk3_Auto", "Auto Aktualisieren", 445, 6, 130);
  frm30_img3_Grafik = Neu<TImage>(this, s, "frm30_img3_Grafik", 5, 30, 555, 455);
  frm30_img3_Grafik->Tag = schema::kSpalte;
  frm30_scr3_Horz = Neu<TScrollBar>(this, s, "frm30_scr3_Horz", 5, 490, 555, 16);
  frm30_scr3_Horz->Kind = sbHorizontal;
  frm30_scr3_Vert = Neu<TScrollBar>(this, s, "frm30_scr3_Vert", 565, 30, 16, 455);
  // A new kind turns the bar's width and height: the bounds come after it.
  frm30_scr3_Vert->Kind = sbVertical;
  frm30_scr3_Vert->SetBounds(565, 30, 16, 455);
  frm30_chk3_Scroll = Haken(this, s, "frm30_chk3_Scroll", "", 567, 490, 16);
  frm30_chk3_Scroll->Hint = "Grafik mit Reglern parallel verschieben";
  frm30_chk3_Scroll->ShowHint = true;
  frm30_lbl3_50 = Label(this, s, "frm30_lbl3_50", "Grafikdatei: ", 5, 510, 70);
  frm30_lbl3_Grafik = Label(this, s, "frm30_lbl3_Grafik", "", 75, 510, 415);
  frm30_pro3_Balken = Neu<TProgressBar>(this, s, "frm30_pro3_Balken", 5, 527, 300, 12);
  frm30_chk3_GrafikOpts =
      Optionsliste(this, s, "frm30_chk3_GrafikOpts",
                   {"Komponentenname anzeigen", "Quickinfo mit Verbindungen", "Richtungspfeile ausgeben",
                    "Aktuellen Schrank markieren", "Dünne Verbindungslinien"},
                   330, 28, 220);
  // The picture viewer's hidden controls of set code 30.
  frm30_chk3_Plan = Haken(this, s, "frm30_chk3_Plan", "für Routine Funktionen", 590, 30, 120);
  frm30_btn3_Koord = Knopf(this, s, "frm30_btn3_Koord", "Routine Funktionen", 590, 50, 120);
  frm30_chk3_Standort = Haken(this, s, "frm30_chk3_Standort", "Geräte&standort", 590, 75, 120);
  frm30_lbl3_GKoord = Label(this, s, "frm30_lbl3_GKoord", "0/0", 590, 95, 60);
  for (TControl* c :
       std::initializer_list<TControl*>{frm30_chk3_Plan, frm30_btn3_Koord, frm30_chk3_Standort, frm30_lbl3_GKoord})
    c->Visible = false;

  auto klick = [this](void (TForm30::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm30_btn3_Aktuell->OnClick = klick(&TForm30::frm30_btn3_AktuellClick);
  frm30_img3_Grafik->OnMouseDown = [this](TObject* o, TMouseButton b, TShiftState sh, int x, int y) {
    frm30_img3_GrafikMouseDown(o, b, sh, x, y);
  };
  frm30_chk3_GrafikOpts->OnClickCheck = klick(&TForm30::frm30_chk3_GrafikOptsClickCheck);
  frm30_img3_Optionen->OnClick = [this](TObject*) {
    frm30_chk3_GrafikOpts->Visible = !frm30_chk3_GrafikOpts->Visible;
    // The list lies over the picture area, from left 330 and top 28, so it is raised each time it
    // appears.
    if (frm30_chk3_GrafikOpts->Visible) frm30_chk3_GrafikOpts->BringToFront();
  };
  frm30_img3_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Netzkomponenten - Anzeige", ""); };
  frm30_chk3_Auto->OnClick = [this](TObject*) { E.AutoGrafik = frm30_chk3_Auto->Checked; };
  frm30_chk3_Scroll->OnClick = [this](TObject*) { E.ImgScroll = frm30_chk3_Scroll->Checked; };
  frm30_btn3_Faktor->OnClick = [this](TObject*) {
    RunGuarded("TForm30::frm30_btn3_FaktorClick()", [&] { Zeigen(Zoom()); });
  };
  // The step starts from the current factor: with Zoom() at 100, plus hands 110 to Zeigen and the
  // minus button 90.
  frm24_imgS4_ZoomP->OnClick = [this](TObject*) {
    RunGuarded("TForm30::frm24_imgS4_ZoomPClick()", [&] { Zeigen(Zoom() + 10); });
  };
  frm30_img3_ZoomM->OnClick = [this](TObject*) {
    RunGuarded("TForm30::frm30_img3_ZoomMClick()", [&] { Zeigen(Zoom() - 10); });
  };
  // Zoom to fit the image's width, height or both: the scroll bars go back to 0 first.
  const struct {
    TImage* bild;
    const char* handler;
    bool breite, hoehe;
  } einpassen[] = {{frm30_img3_ZoomK, "TForm30::frm30_img3_ZoomKClick()", true, true},
                   {frm30_img3_ZoomB, "TForm30::frm30_img3_ZoomBClick()", true, false},
                   {frm30_img3_ZoomH, "TForm30::frm30_img3_ZoomHClick()", false, true}};
  // Each closure copies its table entry, because the local table no longer exists when a button is
  // clicked.
  for (const auto& e : einpassen)
    e.bild->OnClick = [this, e](TObject*) {
      RunGuarded(e.handler, [&] {
        frm30_scr3_Horz->Position = 0;
        frm30_scr3_Vert->Position = 0;
        // A side that is not to be fitted is passed as 0. With the image at its built size of 555
        // x 455, the width button sends 555 and 0, the height button 0 and 455, the complete one
        // both.
        Grafiken(0, 0, e.breite ? static_cast<int>(frm30_img3_Grafik->Width) : 0,
                 e.hoehe ? static_cast<int>(frm30_img3_Grafik->Height) : 0, "", frm30_img3_Grafik, 30);
      });
    };
  // The file shown in the external viewer (2), saved and edited (3), saved with its folder opened (4).
  const struct {
    TImage* bild;
    const char* handler;
    int modus;
  } extern_[] = {{frm30_img3_ExtPrg, "TForm30::frm30_img3_ExtPrgClick()", 2},
                 {frm30_img3_ExtSave, "TForm30::frm30_img3_ExtSaveClick()", 3},
                 {frm30_img3_ExtOpen, "TForm30::frm30_img3_ExtOpenClick()", 4}};
  for (const auto& e : extern_)
    e.bild->OnClick = [this, e](TObject*) {
      RunGuarded(e.handler, [&] {
        // The label doubles as state: it is built empty, and as long as it is, there is no picture
        // file to hand on and the user is asked to refresh first.
        const String datei = frm30_lbl3_Grafik->Caption();
        if (datei.empty()) {
          ShowMessage("Aktualisieren Sie erst die Anzeige, so daß eine Grafik angezeigt wird.");
          return;
        }
        Grafiken(e.modus, Zoom(), 0, 0, datei, frm30_img3_Grafik, 30);
      });
    };
  frm30_cb3_Faktor->OnKeyPress = [](TObject*, char& k) {
    // A key set to 0 is dropped by the VCL. Digits, minus and backspace pass, so a decimal comma
    // cannot be typed into the factor.
    if (!(k >= '0' && k <= '9') && k != '-' && k != '\b') k = 0;
  };
  // Same exchange of the default button as in the search field: Enter applies the typed factor
  // while the box has the focus.
  frm30_cb3_Faktor->OnEnter = [this](TObject*) {
    frm30_btnAnzeige->Default = false;
    frm30_btn3_Faktor->Default = true;
  };
  frm30_cb3_Faktor->OnExit = [this](TObject*) {
    frm30_btn3_Faktor->Default = false;
    frm30_btnAnzeige->Default = true;
  };
  for (TScrollBar* b : {frm30_scr3_Horz, frm30_scr3_Vert})
    b->OnScroll = [this](TObject*, TScrollCode code, int&) {
      // Dragging a bar raises many scroll events. Without E.ImgScroll the picture is redrawn once,
      // when the bar is let go; with it, at every event, so that it moves along.
      if (code == scEndScroll || E.ImgScroll) Zeigen(Zoom());
    };
}

// The order matters: the kind grid gets its rows and names first, because frm30_btn2_AktuellClick
// takes both from it to build the kind list.
void TForm30::frm30_tmrStartTimer(TObject*) {
  // Switched off before anything else, so the step runs once; the ProcessMessages calls below
  // would otherwise let the next tick start it again in the middle.
  frm30_tmrStart->Enabled = false;
  RunGuarded("TForm30::frm30_tmrStartTimer()", [&] {
    frm30_chk1_SucheOpts->Tag = 99;
    frm30_chk1_SucheOptsClickCheck(nullptr);
    frm30_chk3_GrafikOpts->Tag = 99;
    frm30_chk3_GrafikOptsClickCheck(nullptr);
    Screen->Cursor = crHourGlass;
    const bool debug = kit::Debug();
    // frm30_btnAnzeigeClick stores the chosen racks and kinds as "|" texts in the hints of these
    // lists; they pop up in debug mode only.
    frm30_clb1_Schrank->ShowHint = debug;
    frm30_clb1_Panel->ShowHint = debug;
    const std::vector<String> arten = schema::Arten();
    frm30_grd2_Symbole->RowCount = static_cast<int>(arten.size());
    for (size_t i = 0; i < arten.size(); ++i) frm30_grd2_Symbole->Cells[0][static_cast<int>(i)] = arten[i];
    frm30_grd2_Symbole->ColWidths[1] = 50;
    frm30_grd2_Symbole->ColWidths[2] = 365;
    // Lets the window paint the filled grid before the rack list is refreshed.
    Application->ProcessMessages();
    Auswahl->btn1_AktuellClick(nullptr);
    Application->ProcessMessages();
    frm30_btn2_AktuellClick(nullptr);
  });
  // Placed behind the guarded part, so the hourglass also goes when that part ends early and
  // RunGuarded returns.
  Screen->Cursor = crDefault;
}

// Rebuilds the kind list from column 0 of the grid and reloads the symbols in the same pass, so it
// needs the rows set by the start step. The ticks come from E.Panel, not from the list as it
// stood.
void TForm30::frm30_btn2_AktuellClick(TObject*) {
  RunGuarded("TForm30::frm30_btn2_AktuellClick()", [&] {
    TCheckListBox* l = frm30_clb1_Panel;
    l->Items->Clear();
    l->Items->Add("Komponenten:");
    // The header takes item 0, so the kind of grid row r becomes list item r + 1;
    // frm30_clb1_PanelDrawItem counts back by one.
    l->Header[0] = true;
    const String ordner = Program() ? Program()->zGrafikPfad : String();
    TStringGrid* g = frm30_grd2_Symbole;
    for (int r = 0; r < g->RowCount; ++r) {
      const String art = Trim(String(g->Cells[0][r]));
      const int i = l->Items->Add(art);
      // The bars on both sides make it a match of whole names: "Patch" is found in "|Patch|Dose|"
      // but not in "|Patchfeld|".
      l->Checked[i] = E.Panel.find("|" + art + "|") != String::npos;
      String datei = ordner + schema::Symboldatei(art);
      int index = r;
      // A kind without a symbol file of its own gets the "Leer" file, and column 1 then holds
      // kLeer instead of the row number, so the kind list draws the bitmap of that slot.
      if (!FileExists(datei)) {
        datei = ordner + schema::Symboldatei("Leer");
        index = schema::kLeer;
      }
      // A slot that is out of range or null is passed over; the row still gets its number and file
      // name.
      if (r < static_cast<int>(frm30_bmpSymbole.size()) && frm30_bmpSymbole[static_cast<size_t>(r)])
        frm30_bmpSymbole[static_cast<size_t>(r)]->LoadFromFile(datei);
      g->Cells[1][r] = IntToStr(index);
      g->Cells[2][r] = datei;
    }
    frm30_lbl2_1->Caption = "Komponenten - Symbolzuordnungen (" + IntToStr(g->RowCount) + "):";
    frm30_lbl2_Aktuell->Caption = "Letzte Aktualisierung = " + ZeitStempel(12, "");
    // Called directly because the ticks above were set by code; it also enables the show button.
    frm30_clb1_PanelClickCheck(nullptr);
  });
}

// Besides colouring the header, a changed tick makes the show button usable again after
// frm30_btnAnzeigeClick has stopped for want of a rack or a kind and left it disabled.
void TForm30::frm30_clb1_PanelClickCheck(TObject*) {
  KopfFaerben(frm30_clb1_Panel, clLime, clBlack);
  frm30_btnAnzeige->Enabled = true;
}

// Paints the header in the list's header colours and each kind on white with its symbol. The
// symbol starts 1 pixel from the left and the text at 32, so a bitmap 30 pixels wide ends just
// before the text.
void TForm30::frm30_clb1_PanelDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState) {
  RunGuarded("TForm30::frm30_clb1_PanelDrawItem()", [&] {
    TCheckListBox* l = frm30_clb1_Panel;
    if (Index < 0 || Index >= l->Items->Count) return;
    TCanvas* c = l->Canvas;
    TRect t(Rect.Left + 32, Rect.Top, Rect.Right, Rect.Bottom);
    if (Index == 0) {
      c->Brush->Color = l->HeaderBackgroundColor;
      c->FillRect(Rect);
      c->Font->Color = l->HeaderColor;
    } else {
      c->Brush->Color = clWhite;
      c->FillRect(Rect);
      c->Font->Color = clMaroon;
      // Item 3 belongs to grid row 2, as item 0 is the header. An empty or unreadable cell, as
      // before the first symbol refresh, counts as kLeer.
      const int i = StrToIntDef(Trim(String(frm30_grd2_Symbole->Cells[1][Index - 1])), schema::kLeer);
      if (i >= 0 && i < frm30_grd2_Symbole->RowCount && i < static_cast<int>(frm30_bmpSymbole.size()) &&
          frm30_bmpSymbole[static_cast<size_t>(i)])
        c->Draw(Rect.Left + 1, Rect.Top + 1, frm30_bmpSymbole[static_cast<size_t>(i)].get());
    }
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    // With a clear brush the text is written without a filled box behind it. The solid brush is
    // put back afterwards because the same canvas serves the next item.
    c->Brush->Style = bsClear;
    c->DrawTextRect(l->Items->Strings[Index], t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    c->Brush->Style = bsSolid;
  });
}

// Checks both choices first, so a missing one leaves the earlier result untouched. After that the
// lists and the table are emptied and filled rack by rack, and the picture refresh comes last,
// when the collection is complete.
void TForm30::frm30_btnAnzeigeClick(TObject*) {
  RunGuarded("TForm30::frm30_btnAnzeigeClick()", [&] {
    frm30_chk1_SucheOpts->Visible = false;
    // Disabled for the whole run, so that no second run is started from the button; a change of
    // the ticks enables it again after an early return.
    frm30_btnAnzeige->Enabled = false;
    // The progress bar lies on this sheet, so it is brought up before the work begins.
    frm30_tabReiter->ActivePageIndex = 3;
    const String schraenke = Auswahltext(frm30_clb1_Schrank);
    // The text holds the ticked items between bars; a lone "|" means that nothing is ticked.
    if (schraenke == "|") {
      ShowMessage("Aktivieren Sie bitte mindestens einen Schrank in der Liste.");
      frm30_tabReiter->ActivePageIndex = 0;
      if (frm30_clb1_Schrank->CanFocus()) frm30_clb1_Schrank->SetFocus();
      return;
    }
    frm30_clb1_Schrank->Hint = schraenke;
    const String arten = Auswahltext(frm30_clb1_Panel);
    if (arten == "|") {
      ShowMessage("Aktivieren Sie bitte mindestens einen Paneltyp.");
      frm30_tabReiter->ActivePageIndex = 0;
      if (frm30_clb1_Panel->CanFocus()) frm30_clb1_Panel->SetFocus();
      return;
    }
    frm30_clb1_Panel->Hint = arten;
    Screen->Cursor = crHourGlass;
    frm30_slKomponenten->Clear();
    frm30_slSpalten->Clear();
    TStringGrid* t = frm30_grd5_Tabelle;
    // Back to the header and one empty row, since a grid with one fixed row needs at least one
    // more.
    t->RowCount = 2;
    t->Cells[0][1] = "";
    std::vector<String> namen;
    // Reads field after field until an empty one: "|A|B|" gives A and B and ends at the third. The
    // names are gathered beforehand because the progress bar needs their number as its maximum.
    for (int i = 1;; ++i) {
      const String n = DateiPipe(1, i, schraenke, "!!");
      if (n.empty()) break;
      namen.push_back(n);
    }
    frm30_pro3_Balken->Max = static_cast<int>(namen.size());
    const TStringGrid* liste = Netzhost() ? Netzhost()->NetzSchrankliste() : nullptr;
    int k = 0;
    for (size_t i = 0; i < namen.size(); ++i) {
      frm30_pro3_Balken->Position = static_cast<int>(i) + 1;
      String satz;
      // Looks for the first row below the header whose first field is the rack's name. Without a
      // host, or without such a row, `satz` stays empty and the rack is still passed on with its
      // name.
      for (int r = 1; liste && r < liste->RowCount && satz.empty(); ++r)
        if (DateiPipe(1, 1, liste->Cells[0][r], "!!") == namen[i]) satz = liste->Cells[0][r];
      for (const String& e : schema::Komponenten(namen[i], satz, arten, E.NoLtg)) {
        frm30_slKomponenten->Add(e);
        ++k;
        // Room for the header, k entries and one spare row: the first component sets 3 rows, goes
        // into row 1 and leaves row 2 empty.
        t->RowCount = k + 2;
        // The table row: its number, the rack and the panel entry.
        t->Cells[0][k] = "|" + IntToStr(k) + e.substr(e.find('|', 1));
        t->Cells[0][k + 1] = "";
      }
    }
    if (kit::Debug() && Program()) frm30_slKomponenten->SaveToFile(Program()->zTempPfad + "Netzschema.txt");
    frm30_lbl5_Zeit->Caption = "Letzte Aktualisierung = " + ZeitStempel(12, "");
    frm30_lbl5_1->Caption = "Ermittelte Kompenten (" + IntToStr(k) + "):";
    // With no component found there is nothing to search, so the three search controls follow the
    // count at every run.
    frm30_ed5_Suche->Enabled = k > 0;
    frm30_chk5_GrKlein->Enabled = k > 0;
    frm30_btn5_Suchen->Enabled = k > 0;
    frm30_pro3_Balken->Position = 0;
    Screen->Cursor = crDefault;
    // Runs while the show button is still disabled, so clicks that piled up during the collection
    // are used up without starting it again.
    Application->ProcessMessages();
    frm30_btnAnzeige->Enabled = true;
    frm30_btn3_AktuellClick(nullptr);
  });
}
