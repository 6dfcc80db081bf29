// The scanner's search and list dialog: controls, opening with [Suchen6], the list modes, the
// search, the drawing of the result grid, showing a row in its tab and the personal lists.
#include "app/scanner/suchdialog/suchdialog.h"

#include <algorithm>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/listendaten.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/export.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/scanliste.h"
#include "app/scanner/suchdialog/suchliste.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace scanner {

TForm6* Form6 = nullptr;

namespace {

constexpr int kSuchTop = 198;
constexpr int kListTop = 43;

TStringGrid* Scanliste() { return Hauptfenster() ? Hauptfenster()->zListe->frm1_grd3_Liste : nullptr; }

}  // namespace

void SuchdialogZeigen(bool Geraete, int Modus) {
  if (!Form6) return;
  Form6->Tag = 1;
  Form6->frm6_btnListeAkt->Tag = Geraete ? 1 : 0;
  Form6->frm6_chkModusL->Tag = Modus;
  Form6->ShowModal();
}

TForm6::TForm6(TComponent* AOwner) : SuchDialog(AOwner) {
  Name = "Form6";
  Caption = "Dialog Suchen";
  SetBounds(5, 5, 900, 600);
  Color = farbe::kHellgrau;
  Font->Name = "Tahoma";
  Font->Size = 8;
  Bauen();
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

void TForm6::Bauen() {
  auto klick = [this](void (TForm6::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  auto knopf = [&](TWinControl* p, const char* name, const char* text, int x, int y, int w) {
    TButton* b = bau::Neu<TButton>(this, p, name, x, y, w, 23);
    b->Caption = text;
    return b;
  };
  auto bild = [&](TWinControl* p, const char* name, int symbol, const char* hint, int x, int y,
                  void (TForm6::*h)(TObject*)) {
    return kit::NeuesSymbol(this, p, name, x, y, symbol, hint, klick(h));
  };
  auto label = [&](TWinControl* p, const char* name, const char* text, int x, int y, int w) {
    TLabel* l = bau::Neu<TLabel>(this, p, name, x, y, w, 13);
    l->Caption = text;
    return l;
  };

  frm6_stbStatus = bau::Neu<TStatusBar>(this, this, "frm6_stbStatus", 0, 0, 100, 19);
  frm6_stbStatus->Align = alBottom;
  frm6_stbStatus->SimplePanel = true;
  frm6_lblTitel1 = label(this, "frm6_lblTitel1", "Suchangaben", 12, 14, 420);
  frm6_lblTitel1->Font->Style = TFontStyles() << fsBold;
  frm6_lblTitel1->Font->Color = clNavy;
  frm6_edSuchen = bau::Neu<TEdit>(this, this, "frm6_edSuchen", 300, 10, 110, 21);
  frm6_edSuchen->Visible = false;
  frm6_chkModusL = bau::Neu<TCheckBox>(this, this, "frm6_chkModusL", 420, 12, 100, 17);
  frm6_chkModusL->Caption = "Listenmodus";
  frm6_chkModusL->Visible = false;
  frm6_chkModusL->OnClick = klick(&TForm6::frm6_chkModusLClick);
  frm6_btnListeAkt = knopf(this, "frm6_btnListeAkt", "Liste aktualisieren", 540, 8, 120);
  frm6_btnListeAkt->Visible = false;
  frm6_btnListeAkt->OnClick = klick(&TForm6::frm6_btnListeAktClick);

  frm6_panSuchen = bau::Neu<TPanel>(this, this, "frm6_panSuchen", 8, 36, 845, 154);
  frm6_panSuchen->BevelOuter = bvLowered;
  label(frm6_panSuchen, "frm6_lblFilter", "Suchmaske:", 12, 20, 70);
  frm6_cbFilter = bau::Neu<TComboBox>(this, frm6_panSuchen, "frm6_cbFilter", 84, 16, 480, 21);
  frm6_cbFilter->DropDownCount = 25;
  frm6_cbFilter->OnChange = klick(&TForm6::frm6_cbFilterChange);
  frm6_cbFilter->OnKeyPress = [this](TObject* s, char& k) { frm6_cbFilterKeyPress(s, k); };
  frm6_cbFilter->OnClick = [this](TObject*) { frm6_cbFilter->SelectAll(); };
  frm6_cbFilter->OnEnter = [this](TObject*) { frm6_btnFilterGo->Default = true; };
  frm6_cbFilter->OnExit = klick(&TForm6::frm6_cbFilterExit);
  frm6_btnFilterGo = knopf(frm6_panSuchen, "frm6_btnFilterGo", "S&uchen", 576, 14, 110);
  frm6_btnFilterGo->Default = true;
  frm6_btnFilterGo->OnClick = klick(&TForm6::frm6_btnFilterGoClick);
  // The field menu of the "*" key; the hidden button keeps where the "*" was typed.
  frm6_btnPopup = knopf(frm6_panSuchen, "frm6_btnPopup", "", 566, 16, 8);
  frm6_btnPopup->Visible = false;
  frm6_popFelder = bau::Neu<TPopupMenu>(this, nullptr, "frm6_popFelder");
  frm6_imgInformation = bild(frm6_panSuchen, "frm6_imgInformation", 81, "Informationen für Suchangaben", 696, 18,
                             &TForm6::frm6_imgInformationClick);
  frm6_chkGrossKlein = bau::Neu<TCheckBox>(this, frm6_panSuchen, "frm6_chkGrossKlein", 84, 56, 300, 17);
  frm6_chkGrossKlein->Caption = "&Gross-/Kleinschreibung beachten";
  frm6_chkGrossKlein->OnClick = [this](TObject*) { e_.GrossKlein = frm6_chkGrossKlein->Checked; };
  frm6_chkAusgeblendet = bau::Neu<TCheckBox>(this, frm6_panSuchen, "frm6_chkAusgeblendet", 84, 80, 300, 17);
  frm6_chkAusgeblendet->Caption = "Auch in aus&geblendeten Einträgen suchen";
  frm6_chkAusgeblendet->OnClick = [this](TObject*) { e_.SuchAusgeb = frm6_chkAusgeblendet->Checked; };

  const struct {
    TImage** feld;
    const char* name;
    int symbol;
    const char* hint;
    void (TForm6::*klick)(TObject*);
  } reihe[] = {
      {&frm6_imgHilfe, "frm6_imgHilfe", 19, "Online Hilfe", &TForm6::frm6_imgHilfeClick},
      {&frm6_imgOptionen, "frm6_imgOptionen", 91, "Optionen für die Tabelle", nullptr},
      {&frm6_imgPersoenlich, "frm6_imgPersoenlich", 7, "Persönliche Listen", nullptr},
      {&frm6_imgSchere, "frm6_imgSchere", 62, "Anzeige löschen", &TForm6::frm6_imgSchereClick},
      {&frm6_imgListeStart, "frm6_imgListeStart", 33, "Aktuell markierten Datensatz sichtbar machen", nullptr},
      {&frm6_imgListeMarke, "frm6_imgListeMarke", 32, "Markierten Eintrag sichtbar machen", nullptr},
      {&frm6_imgListeEnde, "frm6_imgListeEnde", 83, "An das Ende der Liste scrollen", nullptr},
      {&frm6_imgEditor, "frm6_imgEditor", 70, "An Texteditor übergeben", &TForm6::frm6_imgEditorClick},
      {&frm6_imgExport, "frm6_imgExport", 1, "Exportieren", &TForm6::frm6_imgExportClick},
      {&frm6_imgHTML, "frm6_imgHTML", 117, "HTML Dokument", &TForm6::frm6_imgHTMLClick},
  };
  int x = 10;
  for (const auto& r : reihe) {
    *r.feld = bild(this, r.name, r.symbol, r.hint, x, kSuchTop, r.klick ? r.klick : &TForm6::frm6_imgHilfeClick);
    x += 22;
  }
  frm6_imgOptionen->OnClick = [this](TObject*) { frm6_clbOptionen->Visible = !frm6_clbOptionen->Visible; };
  frm6_imgPersoenlich->OnClick = [this](TObject*) { frm6_panPersoenlich->Visible = !frm6_panPersoenlich->Visible; };
  frm6_imgListeStart->OnClick = [this](TObject*) { GridFunktionen(32, 0, "", frm6_grdDaten); };
  frm6_imgListeMarke->OnClick = [this](TObject*) { GridFunktionen(30, 0, "", frm6_grdDaten); };
  frm6_imgListeEnde->OnClick = [this](TObject*) { GridFunktionen(31, 0, "", frm6_grdDaten); };
  frm6_lblTitel5 = label(this, "frm6_lblTitel5", "Daten (0):", x + 8, kSuchTop + 2, 160);
  frm6_lblTitel5->Font->Style = TFontStyles() << fsBold;
  frm6_btnAnzeigen = knopf(this, "frm6_btnAnzeigen", "Datensatz im Reiter 'Scanliste' &zeigen", 470, kSuchTop - 4, 260);
  frm6_btnAnzeigen->OnClick = klick(&TForm6::frm6_btnAnzeigenClick);
  frm6_btnBeenden = knopf(this, "frm6_btnBeenden", "&Beenden", 740, kSuchTop - 4, 100);
  frm6_btnBeenden->Cancel = true;
  frm6_btnBeenden->OnClick = [this](TObject*) { Close(); };

  frm6_grdDaten = bau::Neu<TStringGrid>(this, this, "frm6_grdDaten", 8, kSuchTop + 26, 845, 300);
  frm6_grdDaten->ColCount = 62;
  frm6_grdDaten->RowCount = 2;
  frm6_grdDaten->FixedCols = 0;
  frm6_grdDaten->FixedRows = 1;
  frm6_grdDaten->DefaultRowHeight = 18;
  frm6_grdDaten->DefaultDrawing = false;
  frm6_grdDaten->Options = TGridOptions{goFixedVertLine, goFixedHorzLine, goColSizing, goRowSelect, goThumbTracking};
  frm6_grdDaten->ScrollBars = ssBoth;
  frm6_grdDaten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm6_grdDatenDrawCell(s, c, r, rc, st);
  };
  frm6_grdDaten->OnDblClick = klick(&TForm6::frm6_btnAnzeigenClick);
  frm6_grdDaten->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm6_grdDatenMouseUp(s, b, sh, x, y);
  };

  frm6_clbOptionen = bau::Neu<TCheckListBox>(this, this, "frm6_clbOptionen", 32, kSuchTop + 22, 260, 96);
  for (const char* t :
       {"     Optionen:", "Rahmen in Spalten anzeigen", "Rahmen in Zeilen anzeigen", "Zeilen unterschiedlich einfärben",
        "<zur Zeit ohne Funktion>", "Export/HTML nur sichtbare Spalten"})
    frm6_clbOptionen->Items->Add(t);
  frm6_clbOptionen->Visible = false;
  frm6_clbOptionen->OnClickCheck = klick(&TForm6::frm6_clbOptionenClickCheck);

  // The personal-list panel.
  frm6_panPersoenlich = bau::Neu<TPanel>(this, this, "frm6_panPersoenlich", 430, 45, 420, 460);
  frm6_panPersoenlich->Visible = false;
  TPanel* p = frm6_panPersoenlich;
  frm6_lbl1_Felder = label(p, "frm6_lbl1_Felder", "Felder:", 8, 22, 196);
  frm6_lbl1_Auswahl = label(p, "frm6_lbl1_Auswahl", "Listenauswahl (0):", 216, 22, 196);
  frm6_clb1_Felder = bau::Neu<TCheckListBox>(this, p, "frm6_clb1_Felder", 8, 40, 196, 370);
  frm6_clb1_Felder->OnClickCheck = klick(&TForm6::frm6_clb1_FelderClickCheck);
  frm6_lb1_Auswahl = bau::Neu<TListBox>(this, p, "frm6_lb1_Auswahl", 216, 40, 196, 370);
  frm6_lb1_Auswahl->Sorted = true;
  frm6_lb1_Auswahl->Style = lbOwnerDrawFixed;
  frm6_lb1_Auswahl->ItemHeight = 16;
  frm6_lb1_Auswahl->OnClick = klick(&TForm6::frm6_lb1_AuswahlClick);
  frm6_lb1_Auswahl->OnDblClick = klick(&TForm6::frm6_btn1_ListeAktClick);
  frm6_lb1_Auswahl->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm6_lb1_AuswahlDrawItem(c, i, r, st);
  };
  frm6_btn1_Aktualisieren = knopf(p, "frm6_btn1_Aktualisieren", "Pseudo aktualisieren", 8, 2, 100);
  frm6_btn1_Aktualisieren->Visible = false;
  frm6_btn1_Aktualisieren->OnClick = klick(&TForm6::frm6_btn1_AktualisierenClick);
  frm6_btn1_ListeAkt = knopf(p, "frm6_btn1_ListeAkt", "Tabelle neu aktualisieren", 260, 416, 150);
  frm6_btn1_ListeAkt->OnClick = klick(&TForm6::frm6_btn1_ListeAktClick);
  auto dispatch = [this](int tag) { return [this, tag](TObject*) { Dispatch(tag); }; };
  frm6_img1_FelderAlle = bild(p, "frm6_img1_FelderAlle", 58, "Alle Felder markieren", 8, 420, nullptr);
  frm6_img1_FelderAlle->OnClick = dispatch(1);
  frm6_img1_FelderAufheben =
      bild(p, "frm6_img1_FelderAufheben", 62, "Alle Feldermarkierungen aufheben", 30, 420, nullptr);
  frm6_img1_FelderAufheben->OnClick = dispatch(2);
  // Save, load, delete and close show the pictures of the main program's dialog.
  frm6_img1_Sichern = bild(p, "frm6_img1_Sichern", 53, "Persönliches Menü sichern", 60, 420, nullptr);
  frm6_img1_Sichern->OnClick = dispatch(11);
  frm6_img1_Laden = bild(p, "frm6_img1_Laden", 63, "Persönliches Menü laden", 82, 420, &TForm6::frm6_img1_LadenClick);
  frm6_img1_Loeschen = bild(p, "frm6_img1_Loeschen", 61, "Persönliches Menü löschen", 104, 420, nullptr);
  frm6_img1_Loeschen->OnClick = dispatch(12);
  frm6_img1_Beenden = bild(p, "frm6_img1_Beenden", 64, "Beenden", 132, 420, nullptr);
  frm6_img1_Beenden->OnClick = [this](TObject*) { frm6_panPersoenlich->Visible = false; };

  frm6_tmrStart = bau::Neu<TTimer>(this, this, "frm6_tmrStart");
  frm6_tmrStart->Enabled = false;
  frm6_tmrStart->Interval = 250;
  frm6_tmrStart->OnTimer = klick(&TForm6::frm6_tmrStartTimer);
}

void TForm6::Dispatch(int tag) {
  frm6_btn1_Aktualisieren->Tag = tag;
  frm6_btn1_AktualisierenClick(frm6_btn1_Aktualisieren);
}

// ---- Opening ----

void TForm6::FormShow(TObject*) {
  RunGuarded("TForm6::FormShow()", [&] {
    frm6_grdDaten->Visible = false;
    EinstellungenLesen(Hauptfenster()->zKundeIni);
    // The scanner's smallest window is 640 x 400.
    int x = e_.StartX, y = e_.StartY, b = e_.StartB, h = e_.StartH;
    FensterPlatzieren(this, x, y, b, h, 640, 400);
    if (frm6_btnListeAkt->Tag == 1) {
      grdQuelle = Hauptfenster()->zGeraete ? Hauptfenster()->zGeraete->frm1_grd6_Geraete : nullptr;
      frm6_btnAnzeigen->Caption = "Gerät im Reiter 'Velorin' an&zeigen";
    } else {
      grdQuelle = Scanliste();
      frm6_btnAnzeigen->Caption = "Datensatz im Reiter 'Scanliste' &zeigen";
    }
    frm6_btnAnzeigen->Visible = true;
    const int spalten = grdQuelle ? static_cast<int>(grdQuelle->ColCount) : 0;
    if (e_.PersoTitel.empty()) e_.PersoTitel = "Komplette Liste";
    if (static_cast<int>(e_.PersoMaske.size()) != spalten) e_.PersoMaske = String(static_cast<size_t>(spalten), '1');
    iPersoIndex = e_.PersoIndex;
    frm6_cbFilter->Text = Trim(e_.Aktuell);
    Hauptfenster()->Enabled = false;
    frm6_chkModusLClick(frm6_chkModusL);
    Application->ProcessMessages();
    frm6_tmrStart->Enabled = true;
  });
}

void TForm6::frm6_chkModusLClick(TObject*) {
  RunGuarded("TForm6::frm6_chkModusLClick()", [&] {
    iListe = frm6_chkModusL->Tag;
    oListenmodus = frm6_chkModusL->Checked;
    zFormTitel = oListenmodus ? "Dialog Listen" : "Dialog Suchen";
    frm6_clbOptionen->Items->Strings[4] =
        oListenmodus ? "Ausgeblendete Einträge auflisten" : "<zur Zeit ohne Funktion>";
    const Listenart m = Listenmodus6(iListe);
    zMaske = m.Maske;
    zListenTitel = m.Titel;
    const int top = oListenmodus ? kListTop : kSuchTop;
    Gesicht(top, {frm6_imgHilfe, frm6_imgOptionen, frm6_imgPersoenlich, frm6_imgSchere, frm6_imgListeStart,
                  frm6_imgListeMarke, frm6_imgListeEnde, frm6_imgEditor, frm6_imgExport, frm6_imgHTML});
    frm6_imgSchere->Visible = !oListenmodus;
    frm6_imgPersoenlich->Visible = oListenmodus;
    frm6_lblTitel1->Caption = zListenTitel;
    Caption = zFormTitel;
    frm6_lblTitel5->Tag = kSuchTop - top;
    FormResize(this);
  });
}

void TForm6::frm6_tmrStartTimer(TObject*) {
  frm6_tmrStart->Enabled = false;
  RunGuarded("TForm6::frm6_tmrStartTimer()", [&] {
    Screen->Cursor = crHourGlass;
    frm6_clbOptionen->Tag = 1;
    frm6_clbOptionenClickCheck(frm6_clbOptionen);
    frm6_chkGrossKlein->Checked = e_.GrossKlein;
    frm6_chkAusgeblendet->Checked = e_.SuchAusgeb;
    const int spalten = grdQuelle ? static_cast<int>(grdQuelle->ColCount) : 0;
    TStringGrid* g = frm6_grdDaten;
    g->RowCount = 2;
    g->ColCount = spalten + 1;
    g->Cells[0][0] = grdQuelle ? String(grdQuelle->Cells[0][0]) : String();
    g->Cells[0][1] = "";
    g->ColWidths[0] = 45;
    for (int k = 1; k <= spalten; ++k) {
      const bool aus = k <= static_cast<int>(zMaske.size()) && zMaske[static_cast<size_t>(k - 1)] == '0';
      g->ColWidths[k] = aus ? 0 : static_cast<int>(grdQuelle->ColWidths[k - 1]);
    }
    frm6_chkModusL->Checked = iListe > 0;
    if (iListe != 0) {
      frm6_clb1_Felder->Items->Clear();
      frm6_clb1_Felder->Items->Add("     Felder:");
      const String titel = grdQuelle ? String(grdQuelle->Cells[0][0]) : String();
      for (int k = 1; k <= spalten; ++k)
        frm6_clb1_Felder->Items->Add(Format("%2.2d", k) + "  " + Trim(DateiPipe(1, k, titel, "")));
      frm6_clb1_Felder->Header[0] = true;
      Dispatch(0);
      Dispatch(10);
      frm6_btnListeAktClick(frm6_btnListeAkt);
    } else {
      Feldmenue(false);
      const String s = StringReplace(frm6_edSuchen->Text(), " ", "", TReplaceFlags() << rfReplaceAll);
      if (!s.empty() && s != "<IhreAngabe>") frm6_cbFilter->Text = s;
      if (frm6_edSuchen->Tag != 0) {
        frm6_edSuchen->Tag = 0;
        frm6_btnFilterGoClick(frm6_btnFilterGo);
      }
    }
    g->Visible = true;
  });
  Screen->Cursor = crDefault;
}

void TForm6::FormResize(TObject*) {
  int w = ClientWidth;
  if (w >= 630) {
    w += 10;
  } else {
    Width = 640;
    w = 640;
  }
  int h = ClientHeight;
  if (h >= 430) {
    h += 50;
  } else {
    Height = 460;
    h = 460;
  }
  frm6_grdDaten->Width = w - 55;
  frm6_grdDaten->Height = std::max(20, h - 320 + static_cast<int>(frm6_lblTitel5->Tag));
  frm6_panSuchen->Width = w - 55;
  frm6_chkModusL->Left = w - 480;
  frm6_btnListeAkt->Left = w - 360;
  frm6_btnBeenden->Left = w - 120;
  frm6_btnAnzeigen->Left = w - 400;
  frm6_panPersoenlich->Top = 45;
  frm6_panPersoenlich->Height = h - 170;
  frm6_clb1_Felder->Height = std::max(40, h - 250);
  frm6_lb1_Auswahl->Height = std::max(40, h - 250);
}

void TForm6::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm6::FormClose()", [&] {
    frm6_tmrStart->Enabled = false;
    frm6_clbOptionen->Visible = false;
    frm6_panPersoenlich->Visible = false;
    e_.PersoIndex = iPersoIndex;
    EinstellungenSchreiben(Hauptfenster()->zKundeIni, Hauptfenster()->oKoordinaten);
  });
  // The main window comes back also when the settings could not be written.
  Hauptfenster()->Enabled = true;
  Hauptfenster()->RepaintToolBar();
}

// ---- Lists and search ----

void TForm6::Ergebnis(int treffer) {
  TStringGrid* g = frm6_grdDaten;
  g->ScrollBars = ssBoth;
  g->Visible = true;
  frm6_lblTitel5->Caption = "Daten (" + IntToStr(treffer) + "):";
  frm6_imgSchere->Visible = treffer > 0 && !oListenmodus;
  frm6_btnAnzeigen->Visible = treffer > 0;
  frm6_btnBeenden->Enabled = true;
  frm6_btnListeAkt->Enabled = true;
  Screen->Cursor = crDefault;
  oSortAb = false;
  iSortR6 = 1;
}

void TForm6::frm6_btnListeAktClick(TObject*) {
  RunGuarded("TForm6::frm6_btnListeAktClick()", [&] {
    frm6_clbOptionen->Visible = false;
    frm6_btnBeenden->Enabled = false;
    frm6_btnListeAkt->Enabled = false;
    frm6_stbStatus->SimpleText =
        "  Letzte Aktualisierung: " + ZeitStempel(12, "") + "      Liste: >" + zListenTitel + "<";
    Screen->Cursor = crHourGlass;
    frm6_grdDaten->Visible = false;
    frm6_grdDaten->Hint = "";
    Ergebnis(Listenzeilen(grdQuelle, frm6_grdDaten, Listenmodus6(iListe).Art, e_.ListAusgeb));
  });
}

void TForm6::frm6_cbFilterChange(TObject*) { Wortoperatoren(); }

void TForm6::Feldmenue(bool Zeigen) {
  RunGuarded("TForm6::frm6_cbFilterKeyPress()", [&] {
    frm6_popFelder->Items->Clear();
    auto punkt = [this](const String& caption, int tag) {
      auto* m = new TMenuItem(this);
      m->Caption = caption;
      m->Tag = tag;
      m->OnClick = [this](TObject* s) { frm6_btnPopupClick(s); };
      frm6_popFelder->Items->Add(m);
      return m;
    };
    TStringGrid* liste = Scanliste();
    const String titel = liste ? String(liste->Cells[0][0]) : String();
    const int n = titel.empty() ? 0 : static_cast<int>(std::count(titel.begin(), titel.end(), '|')) - 1;
    for (int i = 1; i <= n; ++i) {
      const String t = Trim(DateiPipe(1, i, titel, ""));
      if (t.empty()) continue;
      TMenuItem* m = punkt(Format("%2.2d", i) + "   " + t, i - 1);
      if (i % 29 == 0) m->Break = TMenuItem::mbBarBreak;
    }
    punkt("-", 998);
    punkt("Abbruch", 999);
    if (Zeigen) frm6_popFelder->Popup(Left + frm6_panSuchen->Left + frm6_cbFilter->Left + 10, Top + 50);
  });
}

void TForm6::frm6_btnPopupClick(TObject* Sender) {
  RunGuarded("TForm6::frm6_btnPopupClick()", [&] {
    int p = frm6_btnPopup->Tag;
    frm6_btnPopup->Tag = 0;
    auto* m = dynamic_cast<TMenuItem*>(Sender);
    if (!m || m->Tag + 1 >= 999) return;
    if (p == 0) p = 1;
    FeldEinsetzen(frm6_cbFilter->Text(), p, m->Tag + 1);
  });
}

void TForm6::frm6_btnFilterGoClick(TObject*) {
  RunGuarded("TForm6::frm6_btnFilterGoClick()", [&] {
    frm6_clbOptionen->Visible = false;
    const String text = Trim(frm6_cbFilter->Text());
    if (text.empty()) {
      Application->MessageBox("Bitte geben Sie erst Filterbegriffe an.", "Hinweis", MB_OK | MB_ICONINFORMATION);
      return;
    }
    suche::InVerlauf(*frm6_cbFilter->Items, text);
    const suche::Begriffe b = suche::Zerlegen(text, e_.GrossKlein);
    if (Hauptfenster()->oDebug) ShowMessage(suche::Uebersicht(b, text));
    Screen->Cursor = crHourGlass;
    frm6_btnFilterGo->Enabled = false;
    frm6_grdDaten->Visible = false;
    // Each term is looked for first by its byte that is rarest in a sample of the list.
    TStringGrid* q = grdQuelle;
    const suche::Haeufigkeit zaehler =
        q ? suche::Stichprobe(q->RowCount - 1, [q](int i) { return q->CellView(0, i + 1); }) : suche::Haeufigkeit{};
    const suche::Filter filter(b, !e_.GrossKlein, &zaehler);
    const int treffer = Suchzeilen(grdQuelle, frm6_grdDaten, filter, e_.SuchAusgeb);
    frm6_grdDaten->Hint = suche::Hervorhebung(b, e_.GrossKlein);
    Ergebnis(treffer);
    frm6_btnFilterGo->Enabled = true;
    frm6_cbFilter->Text = text;
    frm6_cbFilter->SelectAll();
  });
  Screen->Cursor = crDefault;
}

// ---- Result grid ----

void TForm6::frm6_grdDatenMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  RunGuarded("TForm6::frm6_grdDatenMouseUp()", [&] {
    Screen->Cursor = crDefault;
    TStringGrid* g = frm6_grdDaten;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    const int k = c + 1;
    if (Hauptfenster()->oDebug)
      Caption = ZeitStempel(1, "") + " Führe Mausklick aus in Spalte: " + IntToStr(k) +
                "  Vorherige Spalte iSortR6: " + IntToStr(iSortR6);
    if (r != 0 || c < 0 || Button != mbLeft || Shift.Contains(ssDouble)) return;
    int links = 0;
    for (int i = g->LeftCol; i < c; ++i) links += g->ColWidths[i];
    if (X < links + 4 || X > links + g->ColWidths[c] - 4) return;
    if (k == iSortR6) {
      oSortAb = !oSortAb;
    } else {
      iSortR6 = k;
      oSortAb = false;
    }
    if (Hauptfenster()->oDebug) ShowMessage("Sortiere Spalte iSpalte: " + IntToStr(k));
    GridFunktionen(20, k, oSortAb ? "-1" : "0", g);
    if (g->RowCount > 1) g->Row = 1;
    g->Repaint();
  });
}

void TForm6::frm6_grdDatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm6::frm6_grdDatenDrawCell()", [&] {
    if (Rect.Width() <= 0 || Rect.Height() <= 0) return;
    TStringGrid* g = frm6_grdDaten;
    TCanvas* c = g->Canvas;
    // The scanner's sort marks 45 and 46 of its own list frm1_imgSymbole, 18 pixels in from the
    // header cell's right edge.
    kit::Gitterstil stil{.SortAuf = 45, .SortAb = 46, .SymbolAbstand = 18};
    if (Hauptfenster()) stil.SortSymbole = Hauptfenster()->frm1_imgSymbole;
    stil.Ansicht(e_.Stil);
    String text;
    const bool kopf = ARow == 0;
    const kit::Teil teil = kopf ? kit::Teil::Kopf : ACol == 0 ? kit::Teil::Nummer : kit::Teil::Daten;
    kit::Zellart art = stil.Art(teil, ARow);
    if (kopf) {
      text = DateiPipe(1, ACol + 1, DateiPipe(2, 1, "|" + String(g->Cells[0][0]), "Nr."), "");
    } else {
      text = DateiPipe(1, ACol + 1, g->Cells[0][ARow], "");
      if (ACol > 0) {
        if (ACol == 1) art.Schrift = clRed;
        if (ACol == 2) text = "      " + text;
        if ((ACol == 5 || ACol == 6) && text.find("<Option") != String::npos) art.Schrift = clSilver;
        if (suche::Hervorgehoben(g->Hint, text)) art.Grund = clYellow;
      }
    }
    if (!g->Enabled) {
      art.Grund = clWhite;
      art.Schrift = clGray;
    }
    kit::Gitterzelle(c, Rect, teil, art, text, stil);
    // The "Typ" column shows the kind symbol of the row (field 17: the scan row's kind).
    if (!kopf && ACol == 2 && !Trim(text).empty() && Hauptfenster())
      ArtSymbolZeichnen(c, Rect, Hauptfenster()->zListe->frm1_imgIcons,
                        StrToIntDef(DateiPipe(1, 17, g->Cells[0][ARow], ""), -1), g->RowHeights[0] - 3);
    if (kopf && iSortR6 == ACol + 1) kit::Sortmarke(c, Rect, oSortAb, stil);
    if (!kopf && ACol > 0 && State.Contains(gdSelected)) kit::Auswahlrahmen(c, Rect, stil);
  });
}

void TForm6::frm6_btnAnzeigenClick(TObject*) {
  RunGuarded("TForm6::frm6_btnAnzeigenClick()", [&] {
    const int r = frm6_grdDaten->Row;
    const String satz = r > 0 ? String(frm6_grdDaten->Cells[0][r]) : String();
    if (satz.empty() && r <= 0) {
      Application->MessageBox("Bitte markieren Sie erst einen Datensatz,\rbzw. führen Sie erst eine Suche aus.",
                              "Hinweis", MB_OK | MB_ICONINFORMATION);
      return;
    }
    Hauptfenster()->Enabled = true;
    const int j = QuellZeile(grdQuelle, satz);
    if (j > 0) {
      grdQuelle->Row = j;
      grdQuelle->RowHeights[j] = grdQuelle->DefaultRowHeight;
      GridFunktionen(30, 0, "", grdQuelle);
    }
    Close();
  });
}

void TForm6::frm6_clbOptionenClickCheck(TObject*) {
  RunGuarded("TForm6::frm6_clbOptionenClickCheck()", [&] {
    TCheckListBox* l = frm6_clbOptionen;
    const int tag = l->Tag;
    l->Tag = 0;
    if (tag == 1) {
      frm6_grdDaten->ColWidths[0] = 45;
      OptionenZeigen(Hauptfenster()->oExHTML_Alle);
    } else if (tag == 0) {
      if (OptionenUebernehmen(Hauptfenster()->oExHTML_Alle) && oListenmodus) frm6_btnListeAktClick(frm6_btnListeAkt);
    }
    frm6_grdDaten->Invalidate();
  });
}

void TForm6::frm6_imgSchereClick(TObject*) {
  AnzeigeLoeschen(oSortAb, {frm6_imgPersoenlich, frm6_imgSchere, frm6_imgListeStart, frm6_imgListeMarke,
                            frm6_imgListeEnde, frm6_imgEditor, frm6_imgExport});
}

void TForm6::Ausgeben(int modus) {
  String spalten;
  if (modus != 20 && Hauptfenster()->oExHTML_Alle) {
    for (int k = 0; k < frm6_grdDaten->ColCount; ++k)
      if (frm6_grdDaten->ColWidths[k] > 0) spalten += "|" + IntToStr(k + 1);
    if (!spalten.empty()) spalten += "|";
    if (Hauptfenster()->oDebug) ShowMessage("Exportiere Spalten zPara:\r\r=> " + spalten);
  }
  scanner::Exportieren(1, modus, 0, zListenTitel, spalten, static_cast<TObject*>(frm6_grdDaten));
}

void TForm6::frm6_imgExportClick(TObject*) {
  RunGuarded("TForm6::frm6_imgExportClick()", [&] { Ausgeben(1); });
}
void TForm6::frm6_imgHTMLClick(TObject*) {
  RunGuarded("TForm6::frm6_imgHTMLClick()", [&] { Ausgeben(30); });
}
void TForm6::frm6_imgEditorClick(TObject*) {
  RunGuarded("TForm6::frm6_imgEditorClick()", [&] { Ausgeben(20); });
}
void TForm6::frm6_imgInformationClick(TObject*) {
  Application->MessageBox(suche::Information(true), "Information", MB_OK | MB_ICONINFORMATION);
}

// ---- Personal lists ----

String TForm6::FelderMaske() const {
  String m;
  for (int k = 1; k < frm6_clb1_Felder->Items->Count; ++k) m += frm6_clb1_Felder->Checked[k] ? "1" : "0";
  return m;
}

void TForm6::frm6_btn1_AktualisierenClick(TObject*) {
  RunGuarded("TForm6::frm6_btn1_AktualisierenClick()", [&] {
    const int tag = frm6_btn1_Aktualisieren->Tag;
    frm6_btn1_Aktualisieren->Tag = 0;
    TCheckListBox* felder = frm6_clb1_Felder;
    const int spalten = grdQuelle ? static_cast<int>(grdQuelle->ColCount) : 0;
    const String datei = listen::Datei(Hauptfenster()->zKundePfad);
    auto haken = [&] {
      for (int k = 1; k < felder->Items->Count; ++k)
        felder->Checked[k] = k <= static_cast<int>(zMaske.size()) && zMaske[static_cast<size_t>(k - 1)] > '0' &&
                             zMaske[static_cast<size_t>(k - 1)] <= '9';
      if (felder->Items->Count > 1) felder->Checked[1] = true;
      frm6_lb1_Auswahl->ItemIndex = -1;
    };
    auto speichern = [&] {
      std::vector<String> z;
      for (int i = 0; i < frm6_lb1_Auswahl->Items->Count; ++i) z.push_back(frm6_lb1_Auswahl->Items->Strings[i]);
      listen::Schreiben(datei, listen::Ordnen(z));
      frm6_lbl1_Auswahl->Caption = "Listenauswahl (" + IntToStr(frm6_lb1_Auswahl->Items->Count) + "):";
    };
    switch (tag) {
      // clang-format off
      case 0: haken(); break;
      case 1: zMaske = String(static_cast<size_t>(spalten), '1'); haken(); break;
      case 2: zMaske = "1" + String(static_cast<size_t>(std::max(0, spalten - 1)), '0'); haken(); break;
      case 10: {
        // clang-format on
        frm6_lb1_Auswahl->Items->Clear();
        frm6_lbl1_Auswahl->Caption = "Listenauswahl (0):";
        for (const String& z : listen::Laden(datei)) frm6_lb1_Auswahl->Items->Add(z);
        frm6_lbl1_Auswahl->Caption = "Listenauswahl (" + IntToStr(frm6_lb1_Auswahl->Items->Count) + "):";
        break;
      }
      case 11: {
        const String maske = FelderMaske();
        const int i = frm6_lb1_Auswahl->ItemIndex;
        String titel =
            i >= 0 ? Trim(DateiPipe(1, 1, frm6_lb1_Auswahl->Items->Strings[i], "")) : String("<neue Bezeichnung>");
        if (!InputQuery("Persönliche Menüs", "Bitte geben Sie eine Listenbezeichnung an:", titel)) return;
        titel = Trim(titel);
        if (titel.empty() || titel.find("<neue Bezeichnung>") != String::npos) return;
        // A title is one field of its line.
        if (!listen::NameErlaubt(titel)) {
          Application->MessageBox(listen::kNameUngueltig, "Hinweis", MB_OK | MB_ICONINFORMATION);
          return;
        }
        for (int k = 0; k < frm6_lb1_Auswahl->Items->Count; ++k) {
          if (String(frm6_lb1_Auswahl->Items->Strings[k]).find("|" + titel + "|") == String::npos) continue;
          if (Application->MessageBox("Diese Menübezeichnung ist bereits vorhanden.\r\rWollen Sie das vorhandene "
                                      "Menü überschreiben?",
                                      "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
          frm6_lb1_Auswahl->Items->Delete(k);
          break;
        }
        frm6_lb1_Auswahl->Items->Add(listen::Zeile(titel, maske));
        speichern();
        break;
      }
      case 12: {
        const int i = frm6_lb1_Auswahl->ItemIndex;
        if (i < 0) {
          Application->MessageBox("Markieren Sie erst in der rechten Liste ein persönliches Menü.", "Hinweis",
                                  MB_OK | MB_ICONINFORMATION);
          return;
        }
        const String titel = Trim(DateiPipe(1, 1, frm6_lb1_Auswahl->Items->Strings[i], ""));
        if (Application->MessageBox("Wollen Sie das aktuelle persönliche Menü löschen?\r\r=> " + titel,
                                    "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES)
          return;
        frm6_lb1_Auswahl->Items->Delete(i);
        speichern();
        break;
      }
      default: break;
    }
  });
}

void TForm6::frm6_lb1_AuswahlClick(TObject*) {
  const int i = frm6_lb1_Auswahl->ItemIndex;
  if (i < 0) return;
  iPersoIndex = i;
  zMaske = DateiPipe(1, 2, frm6_lb1_Auswahl->Items->Strings[i], "");
  const int behalten = i;
  Dispatch(0);
  frm6_lb1_Auswahl->ItemIndex = behalten;
}

void TForm6::frm6_btn1_ListeAktClick(TObject*) {
  RunGuarded("TForm6::frm6_btn1_ListeAktClick()", [&] {
    zMaske = FelderMaske();
    const int i = frm6_lb1_Auswahl->ItemIndex;
    if (i >= 0) {
      e_.PersoTitel = Trim(DateiPipe(1, 1, frm6_lb1_Auswahl->Items->Strings[i], ""));
      e_.PersoMaske = zMaske;
      zListenTitel = "Persönliche Liste - " + e_.PersoTitel;
      frm6_lblTitel1->Caption = zListenTitel;
    }
    for (int k = 1; k < frm6_grdDaten->ColCount && grdQuelle; ++k) {
      const bool aus = k <= static_cast<int>(zMaske.size()) && zMaske[static_cast<size_t>(k - 1)] == '0';
      frm6_grdDaten->ColWidths[k] = aus ? 0 : static_cast<int>(grdQuelle->ColWidths[k - 1]);
    }
  });
}

void TForm6::frm6_clb1_FelderClickCheck(TObject*) { ErstesFeldHalten(Hauptfenster()->zTGeraete); }

}  // namespace scanner
