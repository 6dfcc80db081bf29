// Saving the edited device (change stamp, history line, the detail pages folded back into the
// record, the lock cleared in the same write), new, copy, rename and delete by name, and saving the
// shown record into a text file.
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/geraetereiter/geraetesperre.h"
#include "app/objects/datensaetze.h"
#include "app/reports/journal.h"
#include "platform/vcl/core/cp1252.h"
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

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("geraetereiter/speichern.cpp", {Named<TComponent>("Form1", "frm1_img1_Markierten")});

const char* const kSystemMeldung =
    "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.\r\r"
    "Markieren Sie erst im Reiter 'Liste' ein anderes ";

constexpr int kZuletzt = 50;

struct Vorgang {
  int tag;
  int recht;
  const char* wort;
  const char* bericht;
};
const Vorgang kVorgaenge[] = {{0, 16, "Neues Gerät anlegen", "neu eingetragen"},
                              {1, 18, "umbenennen", "umbenannt"},
                              {2, 17, "kopieren", "kopiert"},
                              {5, 19, "löschen", "gelöscht"},
                              {10, 16, "Neues Gerät anlegen", "neu eingetragen"},
                              {20, 17, "kopieren", "kopiert"},
                              {21, 17, "kopieren", "kopiert"}};

// A copy or a renamed device does not carry the edit lock of the device it came from.
String OhneSperre(const String& rec) {
  return DateiPipe(1, 61, rec, "").find(geraete::kBearbeitet) != String::npos ? DateiPipe(2, 61, rec, "") : rec;
}

}  // namespace

void GeraeteReiter::frm1_MenuGeraet_EintragenClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_MenuGeraet_EintragenClick()", [&] {
    if (frm1_panEingabe->Visible) {
      const bool wechsel = f.oFeldwechsel;
      f.oFeldwechsel = false;
      frm1_imgCBOKClick(nullptr);
      Application->ProcessMessages();
      f.oFeldwechsel = wechsel;
    }
    const String name = frm1_lblGeraet->Caption;
    if (name == geraete::kSystemeintrag) {
      Info(String(kSystemMeldung) + f.zObjektEinzahl + ".");
      ReiterZeigen(f);
      return;
    }
    if (Beobachter(f)) {
      Info(kBeobachterText);
      return;
    }
    if (Trim(name).empty()) {
      Info("Ungültiger " + f.zObjektMehrzahl + "name.");
      return;
    }
    if (!Sicherheit(1, 20, "")) return;

    // The lock as the table holds it now: free, or this user's on this computer.
    String schutz = frm1_pan1_Schloss->Hint;
    if (f.Connected()) {
      const String jetzt = geraetesperre::Lesen(f, name);
      if (jetzt != "sql_error" && jetzt != "db_fehler" && !jetzt.empty()) schutz = DateiPipe(1, 61, jetzt, "!!");
    }
    if (f.oDebug && !schutz.empty())
      Info("Schutz besteht:\r\rGerät/Artikel: " + name + "\r\rzPC: " + Computer(f) + "\rzUser: " + Benutzer(f) +
           "\rSchutztyp iSchl: " + IntToStr(static_cast<int>(frm1_pan1_Schloss->Tag)));
    // Refused: the changes are discarded and the device is shown as its list row holds it.
    auto gesperrt = [&] {
      GesperrtMelden(f, name);
      frm1_lblGeraetMouseDown(frm1_lblGeraet, mbRight, TShiftState(), 0, 0);
    };
    if (!Trim(schutz).empty() && !EigenerText(f, schutz)) {
      gesperrt();
      return;
    }
    if (!f.oAbfrageGe && !f.oAutoAendG &&
        !kit::Frage("Wollen Sie das " + f.zObjektEinzahl + " >" + name + "< aktuell eintragen?",
                    "Gerät/Artikel eintragen", MB_ICONQUESTION, false)) {
      frm1_lblGeraetMouseDown(frm1_lblGeraet, mbRight, TShiftState(), 0, 0);
      return;
    }

    TStrings* zuletzt = f.frm1_lb1_GeraAkt->Items;
    if (const int i = zuletzt->IndexOf(name); i >= 0) zuletzt->Delete(i);
    if (zuletzt->Count > kZuletzt) zuletzt->Delete(kZuletzt - 1);
    zuletzt->Insert(0, name);

    const String vorher = Gezeigt(f);
    const String bisherHistorie = frm1_mem8_Historie->Text;
    // With the automatic save, a record that did not change gets neither stamp nor history line.
    const bool unveraendert = f.oAutoAendG && vorher == String(frm1_edUndo->Text());
    const String stempel = geraete::Aenderungsstempel(ZeitStempel(12, ""), Benutzer(f));
    const String zeile = geraete::Historienzeile(stempel, frm1_edUndo->Text);
    String rec = vorher;
    if (!unveraendert) rec = DateiPipe(2, 22, rec, stempel);
    rec = DateiPipe(2, 61, rec, "");
    SchlossFunktionen(1, false, rec);
    rec = DateiPipe(2, 56, rec, geraete::Unterliste(frm1_grd4_Auftrag));
    rec = DateiPipe(2, 57, rec, geraete::Unterliste(frm1_grd7_Zubehoer));
    rec = DateiPipe(2, 58, rec, frm1_mem5_Bemerkung->Text);
    String rtf;
    if (auto* s = dynamic_cast<TRichEditStrings*>(frm1_rtf6_Zustaendig->Lines)) {
      frm1_rtf6_Zustaendig->PlainText = false;
      rtf = s->SaveToString();
    }
    rtf = StringReplace(StringReplace(rtf, "\r", "", rfReplaceAll), "\n", "", rfReplaceAll);
    rec = DateiPipe(2, 59, rec, Trim(rtf));
    if (f.iHistorieMax == 0) f.iHistorieMax = 1;
    if (frm1_chk8_Historie->Checked && !unveraendert) {
      TStrings* h = frm1_mem8_Historie->Lines;
      h->Add(zeile);
      while (h->Count > f.iHistorieMax) h->Delete(0);
    }
    rec = DateiPipe(2, 60, rec, frm1_mem8_Historie->Text);

    ReiterZeigen(f);
    f.frm1_edSuche->Enabled = true;
    f.frm1_btnSuchen->Enabled = true;
    f.frm1_lblsuche->Font->Color = clBlue;
    f.frm1_lblsuche->Caption = "Suchen in 'Liste':";
    if (f.oDebug) Info("Trage Daten ein = zData:\r\r" + rec);

    const String geschrieben = DatenAktuell(150, 0, rec, "eintragen");
    if (geschrieben == "gesperrt") {
      // Another workstation took the lock after the test above: its lock stays, nothing is written.
      frm1_grdGeraet->Cells[1][0] = vorher;
      frm1_mem8_Historie->Text = bisherHistorie;
      gesperrt();
      return;
    }
    if (geschrieben != "ok") {
      // A failed write keeps the edit mode, the lock and every value.
      frm1_grdGeraet->Cells[1][0] = vorher;
      frm1_lblGeraet->Caption = name;
      frm1_mem8_Historie->Text = bisherHistorie;
      SchlossFunktionen(1, true, vorher);
      return;
    }
    DatenAktuell(1, 0, "", "");
    Application->ProcessMessages();
    frm1_btn1_FilterGoClick(nullptr);
    Application->ProcessMessages();
    frm1_btnMarkieren->Tag = 0;
    frm1_btnMarkierenClick(frm1_btnMarkieren);
    TStringGrid* g = f.frm1_grd1_GListe;
    int zeile1 = 1;
    if (!name.empty()) zeile1 = StrToIntDef(DatenAktuell(92, 0, name, ""), 1);
    if (zeile1 > 0 && zeile1 < g->RowCount) {
      g->Col = 0;
      g->LeftCol = 0;
      g->TopRow = zeile1;
      g->Row = zeile1;
    }
    Application->ProcessMessages();
    g->Enabled = true;
    g->Repaint();
  });
}

void GeraeteReiter::frm1_MenuDatei_GeraetEintragenClick(TObject*) {
  frm1_imgCBKreuz->Tag = 99;
  frm1_panEingabe->Visible = false;
  frm1_imgCBKreuz->Tag = 0;
  frm1_MenuGeraet_EintragenClick(nullptr);
}

void GeraeteReiter::frm1_MenuGeraet_NeuClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_MenuGeraet_NeuClick()", [&] {
    ReiterZeigen(f);
    const int tag = static_cast<int>(frm1_MenuGeraet_Neu->Tag);
    frm1_MenuGeraet_Neu->Tag = 0;
    const String gezeigt = Gezeigt(f);
    const String aktuell = DateiPipe(1, 1, gezeigt, "!!");
    const Vorgang* v = nullptr;
    for (const Vorgang& x : kVorgaenge)
      if (x.tag == tag) v = &x;
    if (!v || !Sicherheit(1, v->recht, "")) return;
    if (tag == 5 && !kit::Frage("Wollen Sie wirklich das aktuelle Gerät >" + aktuell + "< löschen!?",
                                "Sicherheitsabfrage", MB_ICONWARNING))
      return;
    if (Beobachter(f)) {
      Info(kBeobachterText);
      return;
    }
    const String quelle = tag == 10 || tag == 20 ? String(frm1_lblGeraetVorlage->Caption()) : gezeigt;
    const String alt = DateiPipe(1, 1, quelle, "!!");
    if (alt == geraete::kSystemeintrag && tag > 0) {
      Info(String(kSystemMeldung) + f.zObjektEinzahl + ".");
      return;
    }
    if (alt.empty() && tag > 0) {
      Info("Markieren Sie erst im Reiter '" + f.zObjektMehrzahl + "' ein gültiges " + f.zObjektEinzahl + ".");
      return;
    }
    String neu;
    if (tag != 5) {
      const String vorgabe = tag == 0 || tag == 10 ? String("<Neues Gerät>") : alt;
      neu = InputBox(
          "Geräte: " + String(v->wort),
          "Bitte geben Sie hier die neue " + f.zObjektMehrzahl + "bezeichnung an (keine Sonderzeichen):", vorgabe);
      if (AnsiLowerCase(neu) == AnsiLowerCase(alt)) {
        Info("Der neue " + f.zObjektMehrzahl + "name muss sich vom bisherigen unterscheiden.");
        return;
      }
      if (neu.empty() || neu[0] == '<') return;
      // "|" would split the record's name field.
      if (neu.find('|') != String::npos) {
        Application->MessageBox(
            "Ihr " + f.zObjektMehrzahl + "name enthält ungültige Zeichen.\r\rIhre Eingabe\t: " + neu + "\r",
            "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
        return;
      }
      if (DatenAktuell(100, 1, neu, "!!") != neu)
        Application->MessageBox(
            "Ihr " + f.zObjektMehrzahl + "name enthält ungültige Zeichen.\r\rIhre Eingabe\t: " + neu + "\r",
            "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      // A device of that name would be overwritten by the write: refused.
      bool fehler = false;
      if (f.Connected() && geraetesperre::Vorhanden(f, neu, fehler)) {
        Info("Ein Gerät mit diesem Namen ist bereits vorhanden.");
        return;
      }
      if (fehler) return;
    }
    const String stempel = geraete::Aenderungsstempel(ZeitStempel(12, ""), Benutzer(f));
    String rec;
    int modus = 150;
    switch (tag) {
      case 0: rec = DateiPipe(2, 22, DateiPipe(2, geraete::kFelder, "|" + neu + "|", ""), stempel); break;
      case 1: rec = OhneSperre(DateiPipe(2, 1, quelle, neu)); break;
      case 2: rec = OhneSperre(DateiPipe(2, 60, DateiPipe(2, 1, quelle, neu), "")); break;
      case 5:
        rec = gezeigt;
        modus = 151;
        break;
      // A device made from a template starts without any lock text of the template.
      case 10: rec = DateiPipe(2, 61, DateiPipe(2, 22, DateiPipe(2, 1, quelle, neu), stempel), ""); break;
      default:
        rec = DateiPipe(2, 1, quelle, neu);
        for (int i = 56; i <= 60; ++i) rec = DateiPipe(2, i, rec, "");
        rec = tag == 20 ? DateiPipe(2, 61, rec, "") : OhneSperre(rec);
        break;
    }
    // A new name is only inserted: a device of that name stored meanwhile by another workstation
    // is refused as the name check above refuses it.
    const String ergebnis = DatenAktuell(modus, modus == 150 ? 1 : 0, rec, "");
    if (ergebnis == "gesperrt") GesperrtMelden(f, DateiPipe(1, 1, rec, "!!"));
    if (ergebnis == "vorhanden") Info("Ein Gerät mit diesem Namen ist bereits vorhanden.");
    if (ergebnis == "ok") {
      BerichtFunktion(3, 2, f.zObjektEinzahl + " " + v->bericht + ". Aktuell: " + alt + "  Neu: " + neu);
      if (tag == 1) {
        const String alter = DatenAktuell(151, 0, DateiPipe(2, 1, quelle, alt), "");
        if (alter == "ok")
          BerichtFunktion(3, 2, f.zObjektEinzahl + " gelöscht. Aktuell: " + alt + "  Neu: " + neu);
        else if (alter == "gesperrt")
          GesperrtMelden(f, alt);
      }
    }
    frm1_MenuBearbeitenG_KomplettAktClick(nullptr);
    Application->ProcessMessages();
    TStringGrid* g = f.frm1_grd1_GListe;
    g->Col = 0;
    g->LeftCol = 0;
    Application->ProcessMessages();
    DatenAktuell(91, 0, tag == 5 ? String() : DateiPipe(1, 1, rec, "!!"), "");
    Application->ProcessMessages();
    frm1_grdGeraet->Repaint();
    if (g->Row > 0) {
      bool ok = true;
      if (g->OnSelectCell) g->OnSelectCell(g, 0, g->Row, ok);
      Klicken(&f, "frm1_img1_Markierten", 1);
    }
  });
}

void GeraeteReiter::frm1_MenuDatei_GeraetSichernClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_MenuDatei_SichernClick()", [&] {
    ReiterZeigen(f);
    const String name = frm1_lblGeraet->Caption;
    if (Trim(name).empty()) {
      Info("Markieren Sie bitte im Reiter '" + f.zObjektMehrzahl + "' erst in der Tabelle ein " + f.zObjektEinzahl +
           ".");
      return;
    }
    TSaveDialog dlg(&f);
    dlg.Title = "Gerätedatei sichern";
    dlg.Filter = "Gerätedatei|*.txt";
    dlg.DefaultExt = "*.txt";
    dlg.InitialDir = f.zKundePfad;
    dlg.FileName = SafeFileNameInFolder(f.zKundePfad, name + ".txt");
    if (!dlg.Execute()) return;
    ReplaceFileData(dlg.FileName, Gezeigt(f) + "\r\n");
    Info("Aktuelle " + f.zObjektMehrzahl + "daten in ein File gesichert.\r\r=> " + dlg.FileName);
  });
}
