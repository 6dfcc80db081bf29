// The target pane: the target rack and panel with the target panel's lines, the reverse entries,
// storing both ends of the lines together, closing the pane; and the hand-back of the port lines to
// the rack editor when the window closes.
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/lines/leitungseditorintern.h"
#include "app/lines/leitungslager.h"
#include "app/racks/schrankdaten.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schranklager.h"
#include "app/racks/schranksperre.h"
#include "app/reports/journal.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor23;

namespace {

// The rack editor's source panel entry (column 11 of the caller's row), "" without one.
String QuellEintrag(const TForm23& f) {
  const TStringGrid* g = f.frm23_grdAufrufer;
  const int r = f.frm23_imgSchrInfo->Tag;
  return g && r >= 4 && r < g->RowCount ? String(g->Cells[11][r]) : String();
}

}  // namespace

void TForm23::frm23_img1_ZielpanelClick(TObject*) {
  frm23_imgZielpanel->Tag = 1;
  frm23_imgZielpanelClick(frm23_imgZielpanel);
}

void TForm23::frm23_imgZielpanelClick(TObject*) {
  RunGuarded("TForm23::frm23_imgZielpanelClick()", [&] {
    TIniFile ini(Program()->zKundeIni);
    int x = ini.ReadInteger(kSektion, "KoordX_Ziel", 0), y = ini.ReadInteger(kSektion, "KoordY_Ziel", 0);
    int w = ini.ReadInteger(kSektion, "KoordB_Ziel", 500), h = ini.ReadInteger(kSektion, "KoordH_Ziel", 400);
    frm23_tabReiter->ActivePageIndex = 0;
    const int modus = frm23_imgZielpanel->Tag;
    frm23_imgZielpanel->Tag = 0;
    if (frm23_panZiel->Visible()) {
      frm23_imgZ_BeendenClick(frm23_imgZ_Beenden);
      Application->ProcessMessages();
      if (frm23_panZiel->Visible() || modus == 1) return;
    }
    frm23_grd1_Leitungen->Enabled = false;
    String rack, panel;
    if (modus == 1) {
      frm23_grd1_Eingabe->Enabled = false;
      rack = FT(5, Eingabe());
      panel = FT(6, Eingabe());
    } else {
      rack = frm23_cb1_Schrank->Text();
      panel = frm23_cb1_Panel->Text();
    }
    const String name = Vor(rack, " (");
    const String orte = Schrankoptionen().zSchrankOrte;
    String ort;
    const int q = Pos("|" + name + "|", orte);
    if (q > 0 && !name.empty()) ort = DateiPipe(1, 1, Copy(orte, q + static_cast<int>(name.size()) + 1, 100000), "");
    frm23_lblZ_Schrank->Caption = ort.empty() ? name : name + "  (" + ort + ")";
    frm23_lblZ_Panel->Caption = panel;
    if (x < 5 || y < 5) {
      w = Width - x - 90;
      h = Height - y - 260;
    }
    FensterPlatzieren(frm23_panZiel, x, y, w, h, 540, 300);
    frm23_lblZ_zData->Caption = "";
    frm23_btnZ_Eintragen->Visible = false;
    frm23_panZiel->Visible = true;
    frm23_panZiel->BringToFront();
    if (!name.empty()) frm23_btnZ_AktuellClick(frm23_btnZ_Aktuell);
  });
}

void TForm23::frm23_btnZ_AktuellClick(TObject*) {
  RunGuarded("TForm23::frm23_btnZ_AktuellClick()", [&] {
    TStringGrid* g = frm23_grdZ_Leitungen;
    g->RowCount = 2;
    g->Rows[1]->Clear();
    const String rack = Vor(frm23_lblZ_Schrank->Caption(), " ("), panel = Vor(frm23_lblZ_Panel->Caption(), " - ");
    if (rack.empty() || panel.empty()) return;
    Screen->Cursor = crHourGlass;
    frm23_btnZ_Aktuell->Enabled = false;
    frm23_grdZ_Titel->Cells[1][0] = rack;
    frm23_grdZ_Titel->Cells[3][0] = panel;
    String satz, sperre;
    if (Verbunden() && schrank::SchrankLesen(rack, satz) == schrank::Gelesen::Da) sperre = FT(41, satz);
    if (Debug()) ShowMessage("Rückgabe in zDB: \r=> " + satz);
    frm23_lblZ_Schutz->Caption = sperre.empty() ? String(schrank::kKeinSchutz) : sperre;
    frm23_lblZ_Schutz->Font->Color = Pos("<kein", frm23_lblZ_Schutz->Caption()) > 0 ? TColor(0x808080) : clNavy;
    const String layout = F(40, satz);
    if (layout.size() > 9) {
      const std::vector<String> liste = schrank::LayoutListe(satz);
      BalkenAnzeige(0, 1000, 0, "Leitungsdaten werden verarbeitet");
      const size_t k = leitung::ZielPanel(liste, panel);
      const String gefunden = k > 0 ? liste[k] : String();
      BalkenAnzeige(2, 0, 0, "");
      frm23_lblZ_PanelInfo->Caption = gefunden;
      frm23_lblZ_Port->Tag = 0;
      frm23_btn1_Reorg->Tag = 1;
      frm23_btn1_ReorgClick(frm23_btn1_Reorg);
    }
    frm23_btnZ_Aktuell->Enabled = true;
    Screen->Cursor = crDefault;
  });
}

void TForm23::frm23_grdZ_TitelSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  CanSelect = false;
  if (ACol == 0 && ARow == 0) frm23_imgZ_PanelZoomClick(frm23_imgZ_PanelZoom);
}

void TForm23::frm23_btnZ_AutoZielClick(TObject*) {
  RunGuarded("TForm23::frm23_btnZ_AutoZielClick()", [&] {
    const String TR = Vor(frm23_lblZ_Schrank->Caption(), " ("), TP = Vor(frm23_lblZ_Panel->Caption(), " -");
    const String SR = AktSchrank(), SP = Vor(frm23_lblInfo->Caption(), " -");
    if (TR.empty() || SR.empty()) {
      Application->MessageBox(
          "Diese Funktion ist nur möglich, wenn Sie im Leitungseditor\rmind. einem Port eine "
          "Zielangabe zugeordnet haben.",
          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      return;
    }
    const String L = frm23_lblZ_Schutz->Caption();
    if (Pos("<kein Schutz", L) == 0 && Pos(" > " + Benutzer() + "  (PC: " + Computer() + ")", L) == 0) {
      Application->MessageBox(
          "Der aktuelle Schrank ist zur Zeit geschützt.\r\rDie Funktion ist daher jetzt nicht "
          "möglich.\r\rSchutz: " +
              L,
          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      return;
    }
    if (!Frage("Wollen Sie jetzt die hier aufgelisteten Ports rückwärts\reintragen?\r\rVom Schrank\t: " + TR +
                   "\rund Panel  \t: " + TP + "\r\rzum Schrank\t: " + SR + "\rund Panel  \t: " + SP,
               "Sicherheitsabfrage", MB_ICONQUESTION))
      return;
    if (!Verbunden()) {
      ShowMessage(kOhneDB);
      return;
    }
    TStringGrid* z = frm23_grdZ_Leitungen;
    std::vector<String> ziel;
    for (int r = 1; r < z->RowCount; ++r) ziel.push_back(z->Cells[0][r]);
    const int n = leitung::RueckEintraege(Zeilen(frm23_grd1_Leitungen), SR, SP, ziel, TR, TP);
    for (int r = 1; r < z->RowCount; ++r) z->Cells[0][r] = ziel[static_cast<size_t>(r - 1)];
    z->Invalidate();
    const String v = leitung::ListeSchreiben(ziel);
    if (Debug()) ShowMessage("Leitungsdaten neu:\r\r" + v);
    frm23_lblZ_zData->Caption = v;
    frm23_btnZ_Eintragen->Visible = true;
    frm23_btnZ_AutoZiel->Enabled = false;
    Application->MessageBox(
        "Prüfen Sie die Leitungsdaten und benutzen Sie dann\rden Button 'Eintragen' zur Sicherung "
        "in die Datenbank.\r\rRückwärts eingetragene Ports: " +
            IntToStr(n),
        "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
  });
}

void TForm23::frm23_btnZ_EintragenClick(TObject*) {
  RunGuarded("TForm23::frm23_btnZ_EintragenClick()", [&] {
    const String TR = Vor(frm23_lblZ_Schrank->Caption(), " ("), TP = Vor(frm23_lblZ_Panel->Caption(), " -");
    if (!Frage("Wollen Sie jetzt die aktuellen Leitungsdaten für den\rSchrank >" + TR + "< jetzt eintragen?",
               "Sicherheitshinweis", MB_ICONQUESTION, false))
      return;
    if (Beobachter()) {
      ShowMessage(kBeobachterKurz);
      return;
    }
    if (!Sicherheit(1, 29, "")) return;
    if (!Verbunden()) {
      ShowMessage(kOhneDB);
      return;
    }
    const String quelle = QuellEintrag(*this);
    leitungslager::Ende z{TR, TP, 0, frm23_lblZ_zData->Caption()};
    leitungslager::Ende q{AktSchrank(), FT(5, quelle), StrToIntDef(FT(1, quelle), 0),
                          leitung::ListeSchreiben(Zeilen(frm23_grd1_Leitungen))};
    if (Debug()) ShowMessage("Sichere jetzt den Schrank: " + TR + "\r\rzData:\r" + z.liste);
    Screen->Cursor = crHourGlass;
    const leitungslager::Ergebnis e = leitungslager::PaarSpeichern(z, q, Benutzer(), Computer());
    Screen->Cursor = crDefault;
    switch (e.status) {
      case leitungslager::Paar::Erledigt: break;
      case leitungslager::Paar::Gesperrt:
        Application->MessageBox(
            "Der aktuelle Schrank ist zur Zeit geschützt.\r\rDie Funktion ist daher jetzt nicht "
            "möglich.\r\rSchutz: " +
                e.sperre,
            "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
        return;
      case leitungslager::Paar::QuellPanelFehlt:
        Application->MessageBox("Das Panel >" + q.panel + "< ist im Schrank >" + q.schrank +
                                    "< noch nicht gespeichert.\r\rBitte tragen Sie zuerst den Schrank im "
                                    "Schrankeditor ein.\r\rEs wurden keine Leitungsdaten geändert.",
                                "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
        return;
      case leitungslager::Paar::ZielPanelFehlt:
      case leitungslager::Paar::Fehler:
        Application->MessageBox(
            "Die Leitungsdaten konnten nicht eingetragen werden.\r\rBeide Schränke bleiben "
            "unverändert.\r\r" +
                (e.fehler.empty() ? "Panel >" + TP + "< nicht gefunden" : e.fehler),
            "Sicherheitshinweis", MB_OK | MB_ICONERROR);
        return;
    }
    frm23_btnZ_Eintragen->Visible = false;
    // The rack editor's working copy takes the lists now stored, so that its next store keeps them.
    if (oKonfigModus && Form14 && frm23_grdAufrufer == Form14->frm14_grd6_Schrank) {
      String satz = Form14->Datensatz();
      String layout = F(schrank::kFeldLayout, satz);
      leitungslager::ListeEinsetzen(layout, q.panel, q.slot, q.liste);
      if (z.schrank == q.schrank) leitungslager::ListeEinsetzen(layout, z.panel, 0, z.liste);
      Form14->DatensatzSetzen(DateiPipe(2, schrank::kFeldLayout, satz, layout));
      const int r = frm23_imgSchrInfo->Tag;
      if (r >= 4 && r < frm23_grdAufrufer->RowCount) {
        frm23_grdAufrufer->Cells[9][r] = q.liste;
        frm23_grdAufrufer->Cells[11][r] = DateiPipe(2, 7, frm23_grdAufrufer->Cells[11][r], q.liste);
      }
      Form14->frm14_btnBeenden->Tag = 1;
    }
  });
}

void TForm23::frm23_imgZ_BeendenClick(TObject*) {
  RunGuarded("TForm23::frm23_imgZ_BeendenClick()", [&] {
    TIniFile ini(Program()->zKundeIni);
    ini.BeginUpdate();
    ini.WriteInteger(kSektion, "KoordX_Ziel", frm23_panZiel->Left);
    ini.WriteInteger(kSektion, "KoordY_Ziel", frm23_panZiel->Top);
    ini.WriteInteger(kSektion, "KoordB_Ziel", frm23_panZiel->Width);
    ini.WriteInteger(kSektion, "KoordH_Ziel", frm23_panZiel->Height);
    ini.UpdateFile();
    if (frm23_btnZ_Eintragen->Visible() &&
        !Frage("Sie haben die Änderungen der Leitungsdaten noch\rnicht eingetragen?\r\rWollen Sie diesen Dialog jetzt "
               "wirklich schließen?\rIhre Änderungen gehen dann verloren!",
               "Sicherheitsabfrage", MB_ICONWARNING))
      return;
    frm23_lblZ_zData->Caption = "";
    frm23_btnZ_Eintragen->Visible = false;
    frm23_panZiel->Visible = false;
    frm23_grd1_Leitungen->Enabled = true;
    frm23_grd1_Leitungen->Invalidate();
    if (!frm23_pan1_EingabeS->Visible()) {
      frm23_grd1_Eingabe->Enabled = true;
      frm23_grd1_Eingabe->Invalidate();
    }
  });
}

void TForm23::frm23_panZielResize(TObject*) {
  RunGuarded("TForm23::frm23_panZielResize()", [&] {
    const int cw = frm23_panZiel->ClientWidth, ch = frm23_panZiel->ClientHeight;
    frm23_grdZ_Titel->Width = cw - 50;
    frm23_grdZ_Leitungen->SetBounds(frm23_grdZ_Leitungen->Left, frm23_grdZ_Leitungen->Top, cw - 50,
                                    std::max(ch - 185, 40));
    frm23_imgZ_Beenden->Left = cw - 27;
    for (TLabel* l : {frm23_lblZ_Schrank, frm23_lblZ_Panel, frm23_lblZ_Schutz}) l->Width = cw - 120;
    frm23_btnZ_AutoZiel->Top = ch - 34;
    frm23_btnZ_Eintragen->Top = ch - 34;
    frm23_btnZ_Aktuell->Top = ch - 34;
    frm23_grdZ_Titel->Invalidate();
  });
}

void TForm23::Zurueckgeben(int marke) {
  if (!oKonfigModus || !Form14) return;
  const int r = frm23_imgSchrInfo->Tag;
  const String liste = marke == 2 ? String() : leitung::ListeSchreiben(Zeilen(frm23_grd1_Leitungen));
  if (r >= 4 && r < Form14->frm14_grd6_Schrank->RowCount) Form14->frm14_grd6_Schrank->Cells[9][r] = liste;
  Form14->frm14_lbl6_Leitung->Caption = liste;
  BerichtFunktion(3, 6,
                  "Leitungseditor => " + String(frm23_lblSchrank->Caption()) + "   " +
                      String(frm23_lblInfo->Caption()) + "    Aktuell: " + Copy(liste, 1, 100) + "...");
  Application->ProcessMessages();
  const bool abfrage = Form14->oEditorAbfrage;
  Form14->oEditorAbfrage = false;
  Form14->PanelEintragen(false);
  Form14->oEditorAbfrage = abfrage;
}

void TForm23::frm23_btnBeendenClick(TObject*) {
  RunGuarded("TForm23::frm23_btnBeendenClick()", [&] {
    const int marke = frm23_btnBeenden->Tag;
    frm23_btnBeenden->Tag = 0;
    Zurueckgeben(marke);
    Close();
  });
}
