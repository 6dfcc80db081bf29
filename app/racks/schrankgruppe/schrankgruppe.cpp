// The rack group window: its controls, the opening with the settings of [SchrankGr], the start
// timer, the group selector, the group's rack list, the rack data and plans, the option lists and
// the closing that gives the main window its rack options back.
#include "app/racks/schrankgruppe/schrankgruppe.h"

#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/objects/bilder.h"
#include "app/objects/geraeteanzeige.h"
#include "app/objects/host.h"
#include "app/objects/schrankzustand.h"
#include "app/objects/typfarben.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankgruppe/schrankgruppeintern.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;
using namespace akbau;
using editor14::Hauptfenster;
using editor14::Schrankoptionen;

// Null until the window exists; SchrankgruppenOeffnen passes over the call in that state.
TForm27* velorin6::Form27 = nullptr;

namespace {

// clang-format off
const ByNameTable kByName("racks/schrankgruppe/schrankgruppe.cpp", {
    Named<TCustomForm>("Form13"),
    Named<TControl>("Form13", "frm13_lblSchrankGr"),
});
// clang-format on

}  // namespace

namespace gruppe27 {

// Null while there is no rack host, so a caller has to test the result before using the grid.
TStringGrid* Schrankliste() { return Schrankhost() ? Schrankhost()->Schrankliste() : nullptr; }
TStringGrid* Geraeteliste() { return editor14::Geraeteliste(); }

String AktuellesGeraet() {
  ObjekteHost* h = Objekthost();
  return h && h->Geraeteanzeige().frm1_lblGeraet ? String(h->Geraeteanzeige().frm1_lblGeraet->Caption()) : String();
}

// Gives a row from 1 upwards or -1, never 0, because the search starts below the grid's first row.
// The name is trimmed before comparing, the first field of the stored record is not.
int GeraetZeile(const String& name) {
  const TStringGrid* g = Geraeteliste();
  if (!g || Trim(name).empty()) return -1;
  for (int r = 1; r < g->RowCount; ++r)
    if (DateiPipe(1, 1, g->Cells[0][r], "!!") == Trim(name)) return r;
  return -1;
}

String GeraetSatz(const String& name) {
  const int r = GeraetZeile(name);
  return r > 0 ? String(Geraeteliste()->Cells[0][r]) : String();
}

String Typfarbe(const String& typ) { return FarbeErmitteln(1, 0, typ); }

}  // namespace gruppe27

void SchrankgruppenOeffnen(int Aufrufer) {
  if (!Form27) return;
  // The Tag has to be set before the window is shown: FormShow uses it to find the window to
  // disable, and filling the selector tests it for 13.
  Form27->Tag = Aufrufer;
  Form27->ShowModal();
}

TForm27::TForm27(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form27";
  Caption = "Schrankgruppen";
  SetBounds(10, 10, 925, 550);
  Color = farbe::kHellgrau;
  // KopfBauen comes first because it creates the tab pages that the other builders put their
  // controls on.
  KopfBauen();
  GruppenSeiteBauen();
  AnsichtSeiteBauen();
  PlanSeiteBauen(0);
  PlanSeiteBauen(1);
  InhaltSeiteBauen();
  RaumSeiteBauen();
  FunktionsbilderBauen();
  // The events are attached last. FormResize touches controls of nearly every page, so it must not
  // run for the SetBounds above while they do not exist yet.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

// While the window is open the panel zoom reads the group view's grid of the current rack when
// that page is shown, else the single rack view.
void TForm27::ZoomQuelleMelden(bool an) {
  if (!an) {
    panelzoom::QuelleMelden(27, {});
    return;
  }
  // The function is handed over, not its result, so the page and the rack are looked up at the
  // time of asking. It holds `this`, which is why FormClose withdraws it.
  panelzoom::QuelleMelden(27, [this]() -> TStringGrid* {
    if (frm27_tabReiter->ActivePage() == frm27_tabRaum) {
      // The label's Tag counts the views from 1, the grids count from 0: Tag 2 with three views
      // gives frm27_grdAnsicht[1]. Tag 0 or a number beyond the views gives null.
      const int i = frm27_lblSchrank->Tag;
      return i >= 1 && i <= Ansichten() ? frm27_grdAnsicht[i - 1] : nullptr;
    }
    return frm27_grd2_Schrank;
  });
}

// The number of group views is kept in the Tag of the page that shows them; FormShow sets it to 0.
int TForm27::Ansichten() const { return frm27_tabRaum->Tag; }

void TForm27::KopfBauen() {
  // Binds a member function to this window as an event handler, so that each control needs only
  // the method's name.
  auto klick = [this](void (TForm27::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm27_stbStatus = Neu<TStatusBar>(this, this, "frm27_stbStatus", 0, 0, 100, 19);
  frm27_stbStatus->Align = alBottom;
  frm27_stbStatus->SimplePanel = true;
  frm27_panOben = Neu<TPanel>(this, this, "frm27_panOben", 1, 1, 923, 40);
  frm27_panOben->Caption = "";
  frm27_panOben->Color = farbe::kHellblau;
  frm27_lbl1 = Label(this, frm27_panOben, "frm27_lbl1", "        Schrank:", 8, 13, 90);
  frm27_lblSchrank = Label(this, frm27_panOben, "frm27_lblSchrank", "", 100, 13, 300);
  frm27_lblSchrank->Font->Style = TFontStyles() << fsBold;
  frm27_lblSchrank->Font->Color = clNavy;
  frm27_imgSchrankMenu =
      kit::NeuesSymbol(this, frm27_panOben, "frm27_imgSchrankMenu", 410, 12, 81, "Schrankinformationen");
  for (TControl* c : std::initializer_list<TControl*>{frm27_lbl1, frm27_lblSchrank, frm27_imgSchrankMenu}) {
    c->Cursor = crHandPoint;
    c->OnClick = klick(&TForm27::frm27_imgSchrankMenuClick);
  }
  frm27_btnAktuell = Knopf(this, frm27_panOben, "frm27_btnAktuell", "A&ktualisieren", 680, 8, 100);
  frm27_btnAktuell->Visible = false;
  frm27_btnAktuell->Enabled = false;
  frm27_btnAktuell->OnClick = klick(&TForm27::frm27_btnAktuellClick);
  frm27_btnBeenden = Knopf(this, frm27_panOben, "frm27_btnBeenden", "&Beenden", 800, 8, 100);
  frm27_btnBeenden->Cancel = true;
  frm27_btnBeenden->OnClick = klick(&TForm27::frm27_btnBeendenClick);

  frm27_tabReiter = Reiter(this, this, "frm27_tabReiter", 8, 46, 890, 425);
  frm27_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool) {
    RunGuarded("TForm27::frm27_tabReiterDrawTab()", [&] {
      TTabSheet* blatt = frm27_tabReiter->Pages[i];
      kit::Reiter(c->Canvas, r, blatt->Caption, blatt->ImageIndex,
                  {.Grund = farbe::kHellblau, .Schrift = clNavy, .Kopf = false});
    });
  };
  frm27_tabReiter->OnChange = klick(&TForm27::frm27_tabReiterChange);
  auto blatt = [this](const char* n, const char* c, int b) { return Blatt(this, frm27_tabReiter, n, c, b); };
  frm27_tabGruppen = blatt("frm27_tabGruppen", "Schrankgruppen", 21);
  frm27_tabAnsicht = blatt("frm27_tabAnsicht", "Schrankansicht", 13);
  frm27_tabStandort = blatt("frm27_tabStandort", "Standortplan", 30);
  frm27_tabEtage = blatt("frm27_tabEtage", "Etagenplan", 22);
  frm27_tabInhalt = blatt("frm27_tabInhalt", "Schrankinhalt", 0);
  // A disabled page with a blank caption, which sets the group view's tab apart from the tabs
  // before it.
  frm27_tabLeer = blatt("frm27_tabLeer", " ", -1);
  frm27_tabLeer->Enabled = false;
  frm27_tabRaum = blatt("frm27_tabRaum", "Schrankansicht Gruppe", 14);

  frm27_st1_GeraInfo = schrankstreifen::GeraetInfo(this, this, "frm27_st1_GeraInfo");
  frm27_tmrStart = Zeitgeber(this, "frm27_tmrStart", 250, klick(&TForm27::frm27_tmrStartTimer));
}

void TForm27::GruppenSeiteBauen() {
  auto klick = [this](void (TForm27::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TTabSheet* t = frm27_tabGruppen;
  frm27_lbl1_10 = Label(this, t, "frm27_lbl1_10", "Auswahl Schrankgruppe (0):", 8, 8, 250);
  frm27_cb1_Gruppe = Auswahlliste(this, t, "frm27_cb1_Gruppe", 8, 24, 325, csOwnerDrawFixed);
  frm27_cb1_Gruppe->Sorted = false;  // the entries come sorted, "<alle Gruppen>" first
  frm27_cb1_Gruppe->DropDownCount = 25;
  frm27_cb1_Gruppe->OnClick = klick(&TForm27::frm27_cb1_GruppeClick);
  // The hint repeats the chosen entry, so a text too long for the box can still be read in full.
  frm27_cb1_Gruppe->OnSelect = [this](TObject*) { frm27_cb1_Gruppe->Hint = frm27_cb1_Gruppe->Text(); };
  frm27_cb1_Gruppe->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm27_cb1_GruppeDrawItem(c, i, r, s);
  };
  frm27_lbl1_11 = Label(this, t, "frm27_lbl1_11", "Gruppenschränke (0):", 8, 52, 250);
  frm27_img1_Export = kit::NeuesSymbol(this, t, "frm27_img1_Export", 250, 50, 39, "Exportieren");
  frm27_img1_Export->OnClick = klick(&TForm27::frm27_img1_ExportClick);
  frm27_img1_HTML = kit::NeuesSymbol(this, t, "frm27_img1_HTML", 270, 50, 43, "HTML Dokument mit Links erstellen");
  frm27_img1_HTML->OnClick = [this](TObject*) {
    Exportieren(1, 30, 0, "Schrank: " + String(frm27_cb1_Gruppe->Text()), "", frm27_grd1_Liste);
  };
  frm27_img1_Hilfe = kit::NeuesSymbol(this, t, "frm27_img1_Hilfe", 290, 50, 58, "Aktuelle Hilfe");
  frm27_img1_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Schrankgruppe - Gruppen", ""); };
  frm27_grd1_Liste = Gitter(this, t, "frm27_grd1_Liste", 5, 2, 8, 70, 323, 255);
  frm27_grd1_Liste->FixedCols = 0;
  frm27_grd1_Liste->FixedRows = 1;
  frm27_grd1_Liste->DefaultRowHeight = 18;
  frm27_grd1_Liste->Options = TGridOptions{goFixedVertLine, goFixedHorzLine, goRowSelect};
  frm27_grd1_Liste->FixedColor = farbe::kHellblau;
  frm27_grd1_Liste->OnDrawCell = [this](TObject* s, int c, int r, TRect& re, TGridDrawState st) {
    frm27_grd1_ListeDrawCell(s, c, r, re, st);
  };
  frm27_grd1_Liste->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm27_grd1_ListeSelectCell(s, c, r, ok);
  };

  frm27_pan1_Schrank = Neu<TPanel>(this, t, "frm27_pan1_Schrank", 375, 4, 500, 380);
  frm27_pan1_Schrank->Caption = "";
  frm27_pan1_Schrank->BevelOuter = bvNone;
  frm27_chk1_Pruefen = Neu<TCheckBox>(this, frm27_pan1_Schrank, "frm27_chk1_Pruefen", 4, 2, 160, 17);
  frm27_chk1_Pruefen->Caption = "Grafikdateien &prüfen";
  frm27_chk1_Pruefen->Visible = false;
  frm27_chk1_Pruefen->OnClick = [this](TObject*) { frm27_grd1_Schrank->Invalidate(); };
  frm27_grd1_Schrank = Gitter(this, frm27_pan1_Schrank, "frm27_grd1_Schrank", 2, 41, 4, 20, 490, 310);
  frm27_grd1_Schrank->FixedCols = 1;
  frm27_grd1_Schrank->FixedRows = 0;
  frm27_grd1_Schrank->DefaultRowHeight = 16;
  frm27_grd1_Schrank->FixedColor = farbe::kHellblau;
  frm27_grd1_Schrank->OnDrawCell = [this](TObject* s, int c, int r, TRect& re, TGridDrawState st) {
    frm27_grd1_SchrankDrawCell(s, c, r, re, st);
  };
  frm27_btn1_Aktuell = Knopf(this, t, "frm27_btn1_Aktuell", "Aktuell", 200, 2, 60);
  frm27_btn1_Aktuell->Visible = false;
  frm27_btn1_Aktuell->OnClick = klick(&TForm27::frm27_btn1_AktuellClick);
  frm27_btn1_SchrDaten = Knopf(this, t, "frm27_btn1_SchrDaten", "Aktuell", 264, 2, 60);
  frm27_btn1_SchrDaten->Visible = false;
  frm27_btn1_SchrDaten->OnClick = klick(&TForm27::frm27_btn1_SchrDatenClick);
  // A hidden label that serves as a store: its caption carries the record of the chosen rack to
  // frm27_btn1_SchrDatenClick. The text given here is cleared again below, since that handler
  // takes an empty caption to mean that no rack is chosen.
  frm27_lbl1_Daten = Label(this, t, "frm27_lbl1_Daten", "Pseudo für Funktionen Schrankinhalt", 8, 0, 10);
  frm27_lbl1_Daten->Visible = false;
  frm27_lbl1_Daten->Caption = "";
}

void TForm27::FormShow(TObject*) {
  // The settings are read anew at each showing, before any control is filled from them, so what
  // the last closing stored is what appears here.
  e_ = schrankgruppe::Lesen(Program()->zKundeIni);
  // The port option of this window is copied into the shared rack view state; both option lists
  // repeat this copy whenever they store.
  RackAnsicht.oPortsBelegt27 = e_.oGrPortsBelegt;
  frm27_chk1_Pruefen->Checked = e_.FilePruefen;
  frm27_chk2_Vorschau->Checked = e_.Vorschau;
  plan_[0].Auto->Checked = e_.PlanAuto3;
  plan_[0].Scroll->Checked = e_.PlanScroll3;
  plan_[1].Auto->Checked = e_.PlanAuto4;
  plan_[1].Scroll->Checked = e_.PlanScroll4;
  const TRect b = schrankgruppe::Fenster(e_, Screen->Width, Screen->Height);
  SetBounds(b.Left, b.Top, b.Width(), b.Height());
  FormResize(this);  // laid out for the size it has, also when the place left it unchanged
  frm27_trb7_Breite->Position = e_.iGrBreite;
  frm27_trb7_Hoehe->Position = e_.iGrPanelHoehe;
  frm27_trb7_Breite->Hint = "Aktuelle Breite: " + IntToStr(e_.iGrBreite);
  frm27_trb7_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(e_.iGrPanelHoehe);
  frm27_lbl_Tab6->Visible = false;
  const String geraet = gruppe27::AktuellesGeraet();
  for (TLabel* l : {frm27_lbl2_Geraet, frm27_lbl7_Geraet}) {
    l->Caption = gruppe27::kGeraetText + geraet;
    l->Hint = geraet;
  }
  frm27_tabReiter->ActivePage = frm27_tabGruppen;
  // No group views exist yet. The count is reset before the zoom source is registered, so that a
  // question from the zoom finds no view instead of an old number.
  frm27_tabRaum->Tag = 0;
  ZoomQuelleMelden(true);
  if (TCustomForm* a = Aufrufer()) a->Enabled = false;
  frm27_stbStatus->SimpleText = " Aktualisierung: " + ZeitStempel(12, "");
  // Lets the window paint itself before the slow work begins. The lists are filled by the start
  // timer, not here.
  Application->ProcessMessages();
  frm27_tmrStart->Enabled = true;
}

// Finds the window that opened this one from the Tag. FormShow disables it and FormClose enables
// it again, so the Tag must not change in between, or a different window would be released. With
// any other Tag the result is null and no window is disabled.
TCustomForm* TForm27::Aufrufer() const {
  switch (Tag) {
    case 0:
    case 1: return Hauptfenster();
    case 13: return Oeffner().PatchdialogFenster ? Oeffner().PatchdialogFenster() : nullptr;
    case 14: return Oeffner().SchrankeditorFenster ? Oeffner().SchrankeditorFenster() : nullptr;
    default: return nullptr;
  }
}

void TForm27::frm27_tmrStartTimer(TObject*) {
  RunGuarded("TForm27::frm27_tmrStartTimer()", [&] {
    // The timer works once per start. It is switched off first because the ProcessMessages below
    // could otherwise let it fire again in the middle of this run.
    frm27_tmrStart->Enabled = false;
    const int tag = frm27_tmrStart->Tag;
    frm27_tmrStart->Tag = 0;
    // Tag 1 skips the filling for a single run; the Tag is already back at 0, so the next start
    // fills the lists again.
    if (tag == 1) return;
    // Tag 99 turns the click handler round: it loads the check marks from the options instead of
    // storing them. Without it the call would overwrite the options with whatever the list shows.
    frm27_chk2_SchrankOpts->Tag = 99;
    frm27_chk2_SchrankOptsClickCheck(frm27_chk2_SchrankOpts);
    frm27_chk7_SchrankOpts->Tag = 99;
    frm27_chk7_SchrankOptsClickCheck(frm27_chk7_SchrankOpts);
    frm27_btn1_AktuellClick(frm27_btn1_Aktuell);
    Application->ProcessMessages();
    // If no entry is chosen, this call resets the caption and leaves the rack list with one blank
    // row.
    frm27_cb1_GruppeClick(frm27_cb1_Gruppe);
  });
}

void TForm27::frm27_btn1_AktuellClick(TObject*) {
  RunGuarded("TForm27::frm27_btn1_AktuellClick()", [&] {
    TStringGrid* liste = gruppe27::Schrankliste();
    Screen->Cursor = crHourGlass;
    frm27_cb1_Gruppe->Visible = false;
    frm27_cb1_Gruppe->Items->Clear();
    BalkenAnzeige(0, liste ? liste->RowCount : 0, 5, "Schrankgruppen werden aufbereitet");
    const std::vector<String> eintraege = schrankgruppe::Auswahl(liste);
    BalkenAnzeige(2, 0, 0, "");
    for (const String& e : eintraege) frm27_cb1_Gruppe->Items->Add(e);
    frm27_cb1_Gruppe->Color = eintraege.empty() ? farbe::kHellgrau : farbe::kHellblau;
    frm27_cb1_Gruppe->Visible = true;
    // The first entry stands for all groups and is not counted: five entries mean four groups. The
    // test for an empty list keeps the number from becoming -1.
    const int gruppen = eintraege.empty() ? 0 : int(eintraege.size()) - 1;
    frm27_lbl1_10->Caption = "Auswahl Schrankgruppe (" + IntToStr(gruppen) + "):";
    frm27_lbl1_11->Caption = "Gruppenschränke (0):";
    Screen->Cursor = crDefault;
    // Only the patch dialog passes a group to preselect. Cursor and selector are already restored
    // here, so leaving at this point or at an empty group needs no clearing up.
    if (Tag != 13) return;
    const String gruppe = Trim(String(Element<TControl>(Formular("Form13"), "frm13_lblSchrankGr")
                                          ? Element<TControl>(Formular("Form13"), "frm13_lblSchrankGr")->Hint()
                                          : String()));
    if (gruppe.empty()) return;
    // The separator is part of the comparison, so group "A1" does not match the entry "A10  >
    // Nord". The first match wins; without one the selector keeps no choice.
    for (int i = 0; i < frm27_cb1_Gruppe->Items->Count; ++i)
      if (String(frm27_cb1_Gruppe->Items->Strings[i]).rfind(gruppe + "  > ", 0) == 0) {
        frm27_cb1_Gruppe->ItemIndex = i;
        // Setting ItemIndex raises no OnClick in the VCL, so the handler is called directly to
        // load the racks of the group.
        frm27_cb1_GruppeClick(frm27_cb1_Gruppe);
        break;
      }
  });
}

void TForm27::frm27_cb1_GruppeClick(TObject*) {
  RunGuarded("TForm27::frm27_cb1_GruppeClick()", [&] {
    const int idx = frm27_cb1_Gruppe->ItemIndex;
    const String eintrag = idx >= 0 ? String(frm27_cb1_Gruppe->Items->Strings[idx]) : String();
    const String gruppe = schrankgruppe::Gruppe(eintrag);
    Caption = "Schrankgruppen    Aktuelle Gruppe: " + gruppe;
    frm27_btnAktuell->Enabled = false;
    frm27_btnAktuell->Default = false;
    frm27_lbl1_11->Caption = "Gruppenschränke (0):";
    // The old list is emptied before the group is tested, so choosing nothing also removes the
    // racks of the previous group. Two rows are the least: the fixed heading and one row below it.
    frm27_grd1_Liste->RowCount = 2;
    frm27_grd1_Liste->Cells[0][1] = "";
    if (gruppe.empty()) return;
    // Selector and list are locked and hidden while the racks are gathered, so no second choice
    // can start on a half filled list.
    frm27_cb1_Gruppe->Enabled = false;
    frm27_grd1_Liste->Visible = false;
    Screen->Cursor = crHourGlass;
    // The markers belong to the rack shown before. They also decide in PlanAktualisieren whether
    // the controls of a plan can be used, so they go before new data arrives.
    plan_[0].Marker->Visible = false;
    plan_[1].Marker->Visible = false;
    TStringGrid* liste = gruppe27::Schrankliste();
    BalkenAnzeige(0, liste ? liste->RowCount : 0, 5, "Gruppendaten werden ermittelt");
    const std::vector<String> saetze = schrankgruppe::Schraenke(liste, gruppe);
    BalkenAnzeige(2, 0, 0, "");
    if (kit::Debug()) ShowMessage("Anzahl Schränke mit Gruppe >" + gruppe + "< = " + IntToStr(int(saetze.size())));
    // Three records give four rows, with the records in rows 1 to 3. No record gives two rows, and
    // row 1 stays blank as cleared above.
    frm27_grd1_Liste->RowCount = std::max<int>(2, int(saetze.size()) + 1);
    for (size_t i = 0; i < saetze.size(); ++i) frm27_grd1_Liste->Cells[0][int(i) + 1] = saetze[i];
    frm27_lbl1_11->Caption = "Gruppenschränke (" + IntToStr(int(saetze.size())) + "):";
    frm27_cb1_Gruppe->Enabled = true;
    frm27_grd1_Liste->Visible = true;
    if (frm27_grd1_Liste->Row > 0) {
      bool ok = true;
      // Refilling the cells does not select a row, so the handler is called for the row the grid
      // stands on.
      frm27_grd1_ListeSelectCell(frm27_grd1_Liste, 0, frm27_grd1_Liste->Row, ok);
    }
    frm27_btnAktuell->Enabled = true;
    frm27_btnAktuell->Default = true;
    Screen->Cursor = crDefault;
  });
  // Repeated outside the guarded part: if that broke off after locking the selector or hiding the
  // list, the window would otherwise stay unusable under an hourglass.
  if (!frm27_cb1_Gruppe->Enabled()) frm27_cb1_Gruppe->Enabled = true;
  if (!frm27_grd1_Liste->Visible()) frm27_grd1_Liste->Visible = true;
  Screen->Cursor = crDefault;
}

void TForm27::frm27_cb1_GruppeDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* c = frm27_cb1_Gruppe->Canvas;
  const bool aus = !frm27_cb1_Gruppe->Enabled();
  // An index outside the list, such as -1 with no choice, is drawn as an empty text instead of
  // reading a missing entry.
  const String text =
      Index >= 0 && Index < frm27_cb1_Gruppe->Items->Count ? String(frm27_cb1_Gruppe->Items->Strings[Index]) : String();
  const TColor grund = aus ? clWhite : farbe::kHellblau;
  // Grey marks both a locked selector and the entry for all groups; a normal group name is blue.
  const TColor schrift = aus || text.find("<alle") != String::npos ? clGray : clBlue;
  c->Brush->Color = grund;
  c->FillRect(Rect);
  TRect t(Rect.Left + 1, Rect.Top, Rect.Right - 2, Rect.Bottom);
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  // The texts are drawn with a clear brush so that they do not paint over the background just
  // filled.
  c->Brush->Style = bsClear;
  // An entry is drawn in two colours, split at the four characters of the separator. In "Halle 1
  // > Nord" it is found at 7: "Halle 1" plus three blanks is drawn first, then "Nord" from
  // position 11 on, shifted right by the width of the first part. Only the copy t is shifted; the
  // frame below still needs the whole Rect.
  const size_t p = text.find("  > ");
  if (p != String::npos) {
    const String vorn = Trim(text.substr(0, p)) + "   ";
    c->Font->Color = schrift;
    DrawText(c, vorn, t, DT_SINGLELINE | DT_VCENTER);
    t.Left += c->TextWidth(vorn);
    c->Font->Color = aus ? clGray : clNavy;
    DrawText(c, Trim(text.substr(p + 4)), t, DT_SINGLELINE | DT_VCENTER);
  } else {
    c->Font->Color = schrift;
    DrawText(c, text, t, DT_SINGLELINE | DT_VCENTER);
  }
  // The canvas is shared by all entries, so the clear brush must not remain set on it.
  c->Brush->Style = bsSolid;
  if (State.Contains(odSelected)) kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
}

void TForm27::frm27_btn1_SchrDatenClick(TObject*) {
  RunGuarded("TForm27::frm27_btn1_SchrDatenClick()", [&] {
    // The record comes from the hidden label, which has to be filled before this handler is
    // called. An empty one leaves the views as they are.
    const String satz = frm27_lbl1_Daten->Caption();
    if (satz.empty()) return;
    if (kit::Debug()) ShowMessage("Schrankdaten Grid Auswahl:\r" + satz);
    frm27_grd1_Schrank->Cells[1][0] = satz;
    frm27_grd1_Schrank->Invalidate();
    frm27_btn2_GeraeteClick(frm27_btn2_Geraete);
    // Field 7 of the record names the file of the first plan page, field 8 that of the second.
    plan_[0].Datei->Caption = DateiPipe(1, 7, satz, "!!");
    plan_[1].Datei->Caption = DateiPipe(1, 8, satz, "!!");
    PlanAktualisieren(0, true);
    PlanAktualisieren(1, true);
  });
}

// Redraws the picture of one plan page, 0 or 1, with the factor typed there. With Freigeben it
// also enables or locks the page's factor and coordinate controls, depending on whether a marker
// is shown; without it they keep their state.
void TForm27::PlanAktualisieren(int Seite, bool Freigeben) {
  Plan& p = plan_[Seite];
  Grafiken(0, schrankgruppe::Faktor(p.Faktor->Text()), 0, 0, "", p.Bild, p.Code);
  if (!Freigeben) return;
  // Read only after the picture has been drawn, so the controls follow the marker's state at that
  // time.
  const bool da = p.Marker->Visible();
  p.FaktorKnopf->Enabled = da;
  p.Faktor->Enabled = da;
  p.Koord->Enabled = da;
}

void TForm27::frm27_btnAktuellClick(TObject*) {
  // A disabled button stops the mouse but not a direct call of the handler, so the state is tested
  // here too.
  if (!frm27_btnAktuell->Enabled()) return;
  frm27_tabReiter->ActivePage = frm27_tabRaum;
  frm27_btn7_AktuellClick(frm27_btn7_Aktuell);
  // The group view is now up to date; choosing a group enables the button again.
  frm27_btnAktuell->Enabled = false;
  frm27_btnAktuell->Default = false;
}

void TForm27::frm27_chk2_SchrankOptsClickCheck(TObject*) {
  TCheckListBox* l = frm27_chk2_SchrankOpts;
  RackOptions& o = Schrankoptionen();
  // The order must match the list: row 0 is the heading and option i stands in row i + 1, so row 4
  // is oEntwurf. The first target belongs to this window's settings, the others point into the
  // main window's rack options and change them directly.
  bool* ziele[] = {&e_.oGrPortsBelegt, &o.oNummern,  &o.oPatchKabel, &o.oEntwurf,
                   &o.oSAKomp,         &o.oPortName, &o.oMausInfo};
  const int tag = l->Tag;
  // Cleared before anything else, so a load request holds for one call and the next click by the
  // user stores again.
  l->Tag = 0;
  if (tag == 99) {
    l->Header[0] = true;
    for (int i = 0; i < 7; ++i) l->Checked[i + 1] = *ziele[i];
    return;
  }
  for (int i = 0; i < 7; ++i) *ziele[i] = l->Checked[i + 1];
  RackAnsicht.oPortsBelegt27 = e_.oGrPortsBelegt;
  frm27_grd2_Schrank->Invalidate();
}

void TForm27::frm27_chk7_SchrankOptsClickCheck(TObject*) {
  RunGuarded("TForm27::frm27_chk7_SchrankOptsClickCheck()", [&] {
    TCheckListBox* l = frm27_chk7_SchrankOpts;
    RackOptions& o = Schrankoptionen();
    // The same scheme with ten options, but in another order: oPortName is row 9 here and row 6 in
    // the shorter list. A new option needs its place in this array, its row in the list and a
    // higher count in both loops.
    bool* ziele[] = {&e_.oGrPortsBelegt, &o.oNummern,       &o.oPatchKabel, &o.oEntwurf,  &o.oSAKomp,
                     &e_.oGrParallel,    &e_.oGrNurSchrank, &e_.oGrAbBoden, &o.oPortName, &o.oMausInfo};
    const int tag = l->Tag;
    l->Tag = 0;
    if (tag == 99) {
      l->Header[0] = true;
      for (int i = 0; i < 10; ++i) l->Checked[i + 1] = *ziele[i];
      return;
    }
    // Kept before storing, because the loop below overwrites it and the comparison further down
    // needs the old value.
    const bool abBoden = e_.oGrAbBoden;
    for (int i = 0; i < 10; ++i) *ziele[i] = l->Checked[i + 1];
    RackAnsicht.oPortsBelegt27 = e_.oGrPortsBelegt;
    // All seven options of the shorter list also occur in this one, so it is reloaded to show the
    // same marks.
    frm27_chk2_SchrankOpts->Tag = 99;
    frm27_chk2_SchrankOptsClickCheck(frm27_chk2_SchrankOpts);
    SpaltenAnwenden();
    // Only a change of this option needs the height handler; for the other options the columns and
    // a repaint are enough. The box is scrolled to its top first.
    if (abBoden != e_.oGrAbBoden) {
      frm27_scr7_Box->VertScrollBar->Position = 0;
      frm27_trb7_HoeheChange(frm27_trb7_Hoehe);
    }
    for (TStringGrid* g : frm27_grdAnsicht) g->Invalidate();
  });
}

void TForm27::frm27_btnBeendenClick(TObject*) { Close(); }

void TForm27::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm27::FormClose()", [&] {
    // Closing within the timer's interval would otherwise let the start run for a window that is
    // already gone from view.
    frm27_tmrStart->Enabled = false;
    // These values live in the controls while the window is open and are collected only now. The
    // options of the check lists are already in e_, as their handlers store each click.
    e_.FilePruefen = frm27_chk1_Pruefen->Checked();
    e_.Vorschau = frm27_chk2_Vorschau->Checked();
    e_.PlanAuto3 = plan_[0].Auto->Checked();
    e_.PlanScroll3 = plan_[0].Scroll->Checked();
    e_.PlanAuto4 = plan_[1].Auto->Checked();
    e_.PlanScroll4 = plan_[1].Scroll->Checked();
    e_.PlanStandort3 = plan_[0].Standort->Checked();
    e_.PlanStandort4 = plan_[1].Standort->Checked();
    e_.KoordX = Left;
    e_.KoordY = Top;
    e_.KoordB = Width;
    e_.KoordH = Height;
    schrankgruppe::Schreiben(Program()->zKundeIni, e_, Program()->oKoordinaten);
    // The check lists changed the main window's own rack options, so its display of them is
    // brought up to date.
    if (SchrankHost* h = Schrankhost()) h->SchrankoptionenZeigen();
  });
  // The caller comes back and the group view goes whatever failed above.
  if (TCustomForm* a = Aufrufer()) a->Enabled = true;
  // The zoom source goes before the views are released, because its function reads their grids.
  ZoomQuelleMelden(false);
  AnsichtenFreigeben();
  frm27_st1_GeraInfo->Visible = false;
  zGeraAkt = "";
}

void TForm27::FormResize(TObject*) {
  // W and H are the client size plus 10 and 25, and all sizes below derive from them. A client
  // area of 1000 by 600 gives 1010 and 625, and so a tab control of 975 by 500.
  int W = ClientWidth + 10, H = ClientHeight + 25;
  if (ClientWidth < 915) {
    // The new width lies above the limit of 915, so a resize event caused by this line does not
    // enter the branch again. W is set to 925 as well, the value a client width of 915 would give.
    ClientWidth = 925;
    W = 925;
  }
  if (ClientHeight < 525) {
    ClientHeight = 550;
    H = 550;
  }
  frm27_panOben->Width = W - 2;
  // At the smallest W and H, 925 and 550, the formulas give the sizes the builders start with: 890
  // by 425 for the tabs and 323 by 255 for the rack list. Changing a number here therefore means
  // changing it there too.
  frm27_tabReiter->SetBounds(frm27_tabReiter->Left, frm27_tabReiter->Top, W - 35, H - 125);
  frm27_cb1_Gruppe->Width = W - 600;
  frm27_grd1_Liste->SetBounds(frm27_grd1_Liste->Left, frm27_grd1_Liste->Top, W - 602, H - 295);
  frm27_pan1_Schrank->SetBounds(W - 550, frm27_pan1_Schrank->Top, frm27_pan1_Schrank->Width, H - 20);
  frm27_grd1_Schrank->Height = H - 240;
  frm27_grd2_Schrank->SetBounds(frm27_grd2_Schrank->Left, frm27_grd2_Schrank->Top, W - 105, H - 230);
  // Both plan pages share one layout. The scroll bars and the check box between them follow the
  // right and lower edge of the picture, and the file name stands below.
  for (Plan& p : plan_) {
    p.Bild->SetBounds(p.Bild->Left, p.Bild->Top, W - 126, H - 250);
    p.Vert->SetBounds(W - 77, p.Vert->Top, p.Vert->Width, H - 250);
    p.Scroll->SetBounds(W - 75, H - 200, p.Scroll->Width, p.Scroll->Height);
    p.Horz->SetBounds(p.Horz->Left, H - 200, W - 125, p.Horz->Height);
    p.DateiTitel->Top = H - 180;
    p.Datei->Top = H - 180;
  }
  frm27_pan5_Anzeige->SetBounds(frm27_pan5_Anzeige->Left, frm27_pan5_Anzeige->Top, W - 60, H - 215);
  frm27_scr7_Box->SetBounds(frm27_scr7_Box->Left, frm27_scr7_Box->Top, W - 90, H - 215);
  // Only the height follows the window; the width of the group views is left alone here.
  for (TStringGrid* g : frm27_grdAnsicht) g->Height = H - 255;
}
