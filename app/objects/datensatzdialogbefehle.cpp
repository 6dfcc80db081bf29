// The record dialog's commands on the shown record as a whole: writing an order or accessory back
// into the main window's list, deleting it there, the clipboard, linking a device to an accessory,
// the export and the database editor's SQL search.
#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/programmzustand.h"
#include "app/reports/exporttext.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

void Infomeldung(const String& text) { Application->MessageBox(text, "Information", MB_OK | MB_ICONINFORMATION); }

const char* const kLink =
    "Dieser Datensatz kann nicht bearbeitet werden,\rda es sich nur um eine Verknüpfung handelt (LINK).";

bool IstLink(const String& rec) { return rec.find("|LINK|") != String::npos; }

// Starts the device's edit mode in the main window, so that the changed list is stored with it.
void Markieren() {
  if (auto* b = Element<TButton>(objekte::Programm().Window(), "frm1_btnMarkieren")) {
    b->Tag = 1;
    if (b->OnClick) b->OnClick(b);
  }
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("datensatzdialogbefehle.cpp", {
    Named<TButton>("Form1", "frm1_btnMarkieren"),
    Named<TCustomForm>("Form6"),
    Named<TEdit>("Form6", "frm6_edSuchen"),
    Named<TComponent>("Form6", "frm6_chkModusL"),
});
// clang-format on

}  // namespace

void TForm2::Zurueckschreiben(const char* handler) {
  Geschuetzt(handler, [&] {
    if (!Sicherheit(1, 20, "")) return;
    const int zeile = iRow() < 0 ? 1 : iRow();
    const String daten = zData();
    const String name = DateiPipe(1, 1, daten, "!!");
    if (objekte::Programm().oDebug) Infomeldung("Ermittelte Daten zData:\r" + daten);
    if (IstLink(daten)) {
      Infomeldung(kLink);
      return;
    }
    if (name.empty()) {
      Infomeldung("Das 1.Feld ist ein Pflichtfeld.\r\rBitte korrigieren Sie Ihre Angabe.");
      return;
    }
    if (!kit::Frage("Wollen Sie den aktuellen Datensatz eintragen?", "Datensatz eintragen", MB_ICONQUESTION, false))
      return;
    frm2_grdQuelle->Cells[0][zeile] = daten;
    frm2_grdQuelle->Repaint();
    GeraeteAnzeige& reiter = objekte::Anzeige();
    if (iTyp() == 10) reiter.frm1_lbl_Tab4->Visible = true;
    if (iTyp() == 11) reiter.frm1_lbl_Tab7->Visible = true;
    Markieren();
    if (oAutoEnde) Close();
  });
}

void TForm2::frm2_btnAendernClick(TObject*) {
  if (iTyp() == 1) return;
  if (iTyp() == 7) return KonsistenzSchreiben(false);
  Zurueckschreiben("frm2_btnAendernClick");
}

void TForm2::frm2_btnNeuClick(TObject*) {
  if (iTyp() == 1) return;
  if (iTyp() == 7) return KonsistenzSchreiben(true);
  Zurueckschreiben("frm2_btnNeuClick");
}

void TForm2::frm2_btnAuftragZubehoerClick(TObject*) { Zurueckschreiben("frm2_btnAuftragZubehoerClick"); }

// A consistency-check record: the dialog knows neither its table nor its column names, so it
// stores nothing; the command tells the user so after the checks the dialog gives.
void TForm2::KonsistenzSchreiben(bool neu) {
  Geschuetzt(neu ? "frm2_btnNeuClick" : "frm2_btnAendernClick", [&] {
    if (!oUebernommen) {
      Infomeldung("Sie haben noch keine Änderung zum Eintragen vorgenommen.");
      return;
    }
    if (!Sicherheit(1, neu ? 16 : 20, "")) return;
    if (objekte::Programm().oDebug) Infomeldung("Ermittelte Daten zData:\r" + zData());
    if (IstLink(zData())) {
      Infomeldung(kLink);
      return;
    }
    Infomeldung(
        "Eintragen des Datensatzes (Record) NICHT erfolgreich.\r\rSie finden weitere Informationen im Reiter "
        "'Status'.");
  });
}

void TForm2::frm2_imgDBLoeschenClick(TObject*) {
  Geschuetzt("frm2_imgDBLoeschenClick", [&] {
    const int typ = iTyp();
    if (typ == 1) return;
    if (typ == 10 && !Sicherheit(1, 15, "")) return;
    if (typ == 11 && !Sicherheit(1, 14, "")) return;
    const String daten = zData();
    const String name = DateiPipe(1, 1, daten, "!!");
    if (objekte::Programm().oDebug) Infomeldung("Name Feld1: " + name + "\r\rInhalt zInh Grid[1][1]:\r\r=> " + daten);
    if (daten.empty()) {
      Infomeldung("Markieren Sie bitte erst einen gültigen Datensatz.");
      return;
    }
    if (!kit::Frage("Wollen Sie den aktuellen Datensatz wirklich löschen!?\r\r=> " + name + "\r\r" + daten,
                    "Sicherheitsabfrage", MB_ICONWARNING))
      return;
    // The consistency check's record grid is left as it is.
    if (typ == 7) return;
    frm2_grdQuelle->Cells[0][iRow()] = "";
    Markieren();
    if (oAutoEnde) Close();
  });
}

void TForm2::frm2_imgZWKopierenClick(TObject*) {
  Geschuetzt("frm2_imgZWKopierenClick", [&] {
    Screen->Cursor = crHourGlass;
    Clipboard()->AsText = zData();
    Screen->Cursor = crDefault;
    Infomeldung("Aktuelle Daten (Record) in Zwischenablage kopiert.");
  });
}

void TForm2::frm2_imgZWEinfuegenClick(TObject*) {
  Geschuetzt("frm2_imgZWEinfuegenClick", [&] {
    const String text = Clipboard()->AsText;
    // A record fits when it is a pipe record of the shown record's field count whose values hold
    // none of the separators of the stored sub-record lists.
    const bool passt = !text.empty() && text[0] == '|' && text.find("°") == String::npos &&
                       text.find("~~~") == String::npos &&
                       (zData().empty() || datenfeld::Felderzahl(text) == datenfeld::Felderzahl(zData()));
    if (!passt) {
      Infomeldung("Keine passenden Daten in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.\r\r=>\r" + text);
      return;
    }
    Screen->Cursor = crHourGlass;
    frm2_grdDaten->Cells[1][0] = text;
    frm2_grdDaten->Repaint();
    Screen->Cursor = crDefault;
  });
}

void TForm2::frm2_imgZubehoerClick(TObject*) {
  Geschuetzt("frm2_imgZubehoerClick", [&] {
    if (IstLink(zData())) {
      Infomeldung("Dieser Datensatz kann nur direkt im Reiter 'Zubehör' neu verknüpft werden.");
      return;
    }
    frm2_lblAdresse->Caption = "";
    if (TCustomForm* suche = Formular("Form6")) {
      suche->Tag = 2;
      if (auto* e = Element<TEdit>(suche, "frm6_edSuchen")) e->Text = "";
      if (auto* m = Element<TComponent>(suche, "frm6_chkModusL")) m->Tag = 0;
      suche->ShowModal();
    }
    const String geraet = Trim(frm2_lblAdresse->Caption());
    if (geraet.empty()) return;
    String rec = zData();
    for (int n : {1, 2, 3, 4, 15, 12}) rec = DateiPipe(2, n, rec, DateiPipe(1, n, geraet, "!!"));
    frm2_btnAuftragZubehoer->Enabled = true;
    oUebernommen = true;
    frm2_grdDaten->Cells[1][0] = rec;
    frm2_grdDaten->Repaint();
  });
}

// Exports the shown record through the export front end: one "|title|value|" line per field of the
// field grid, handed to the export program; the front end checks the export right itself.
void TForm2::frm2_imgExportClick(TObject*) {
  Geschuetzt("frm2_imgExportClick", [&] { Exportieren(2, 1, 0, "", "", frm2_grdDaten); });
}

void TForm2::frm2_imgSQLClick(TObject*) {
  Geschuetzt("frm2_imgSQLClick", [&] {
    if (!Sicherheit(1, 52, "")) return;
    ProgramWindow& f = objekte::Programm();
    SpawnRequest req;
    req.Argv = {f.zProgPfad + "Ternwick_DB_Editor", "-table=" + f.zObjektTabelle, "-sqlsuche"};
    if (f.oDebug) req.Argv.push_back("-debug");
    req.WorkDir = f.zProgPfad;
    GetLauncher().Spawn(req);
  });
}
