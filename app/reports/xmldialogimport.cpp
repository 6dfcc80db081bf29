// The import page of the XML dialog: the reader "XML Import starten" and the record steps.
#include <exception>
#include <fstream>

#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/stapel.h"
#include "app/foundation/statusprotokoll.h"
#include "app/reports/exportformate.h"
#include "app/reports/journal.h"
#include "app/reports/programmzugriff.h"
#include "app/reports/xmldialog.h"
#include "app/reports/xmlimport.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Flag(bool b) { return b ? "-1" : "0"; }

// Observer mode, connection and rights: the import ends before anything is written when one fails.
bool DarfImportieren(const ProgrammDaten& p) {
  if (!p.Verbunden) {
    Application->MessageBox("Keine Verbindung zur Datenbank aktiv.\r\rFunktion im Moment nicht möglich!", "Information",
                            MB_OK | MB_ICONINFORMATION);
    return false;
  }
  if (p.Beobachter) {
    Application->MessageBox(kBeobachterText, "Information", MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return Sicherheit(1, 16, "") && Sicherheit(1, 20, "");
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("xmldialogimport.cpp", {Named<TControl>("Form1", "frm1_btn1_Aktuell")});

}  // namespace

void TForm10::frm10_btn2_ImportClick(TObject*) {
  int anzahl = 0;
  String modulName = "unbekannt";
  auto zusammenfassung = [&] {
    Screen->Cursor = crDefault;
    Application->MessageBox(
        "Vorgang XML-Importierung beendet.\r\rDaten \t: " + IntToStr(anzahl) + "\rModul \t: " + modulName,
        "Information", MB_OK | MB_ICONINFORMATION);
    frm10_btn2_Import->Enabled = true;
  };
  try {
    z.oVorhanden = frm10_chk2_Vorhanden->Checked;
    z.oAbfrageE = frm10_chk2_Abfrage->Checked;
    z.oMeldungen = frm10_chk2_Meldungen->Checked;
    const String datei = Trim(frm10_ed2_Datei->Text());
    const String pfad = ExtractFilePath(datei);
    const String name = LowerCase(ExtractFileName(datei));
    if (pfad.empty() || Pos(".xml", name) == 0) {
      Application->MessageBox("Es ist keine gültige Importdatei (XML) angegeben.\r\rFunktion daher nicht möglich.",
                              "Information", MB_OK | MB_ICONINFORMATION);
      return;
    }
    Screen->Cursor = crHourGlass;
    if (!FileExists(pfad + name)) {
      Screen->Cursor = crDefault;
      Application->MessageBox("Importdatei (XML) nicht vorhanden!?\r\rDatei: " + pfad + name, "Information",
                              MB_OK | MB_ICONINFORMATION);
      return;
    }
    // The file read once; its lines are views into it until the import ends.
    const std::string daten = LoadFileData(pfad + name);
    const std::vector<std::string_view> alle = XMLZeilen(daten);
    const int zeilenAnzahl = static_cast<int>(alle.size());
    if (zeilenAnzahl < 5) {
      Screen->Cursor = crDefault;
      Application->MessageBox("Inhalt der Datei nicht ausreichend.\r\rZeilen: " + IntToStr(zeilenAnzahl), "Information",
                              MB_OK | MB_ICONWARNING);
      zusammenfassung();
      return;
    }
    const XMLKopf kopf =
        XMLKopfLesen(std::vector<String>(alle.begin(), alle.begin() + std::min<size_t>(alle.size(), 9)));
    modulName = kopf.ModulName;
    Screen->Cursor = crDefault;
    if (kopf.Modul == 0) {
      Application->MessageBox(
          "Es konnte kein Modultyp (Geräte / Schränke usw.) ermittelt werden.\r\r"
          "Überprüfen Sie die XML Datei auf Inhalt und korrekte Struktur.",
          "Information", MB_OK | MB_ICONINFORMATION);
      frm10_img2_EditTXTClick(nullptr);
      return;
    }
    if (kopf.Modul == 2 || kopf.Modul == 3) {
      Application->MessageBox(
          "Diese XML Datei kann nicht importiert werden.\r\rMit Stand 01/2013 können Geräte und Schränke\r"
          "importiert werden.",
          "Information", MB_OK | MB_ICONINFORMATION);
      return;
    }
    // The whole file is read before anything is asked or written.
    std::vector<XMLSatz> saetze;
    String fehler;
    if (!XMLSaetzeLesen(alle, kopf, saetze, fehler)) {
      Application->MessageBox("Die Importdatei ist keine gültige XML-Datei und wird nicht importiert.\r\r" + fehler +
                                  "\r\rDatei: " + pfad + name,
                              "Information", MB_OK | MB_ICONWARNING);
      return;
    }
    const ProgrammDaten p = ProgrammLesen();
    if (!DarfImportieren(p)) return;
    frm10_rtf2_Info->Text = "Datum\t: " + DateTimeToStr(Now()) + "\rCDATA  \t: " + Flag(kopf.CData) +
                            "\rChars  \t: " + Flag(kopf.Sonder) + "\r";
    if (!kit::Frage("Wollen Sie jetzt die XML Datei importieren?\r\rModul  \t: " + kopf.ModulName + "\r\rPfad   \t: " +
                        pfad + "\rDatei  \t: " + name + "\rZeilen \t: " + IntToStr(zeilenAnzahl) + "\r\r",
                    "Sicherheitsabfrage", MB_ICONQUESTION, false)) {
      zusammenfassung();
      return;
    }
    Screen->Cursor = crHourGlass;
    frm10_btn2_Import->Enabled = false;
    z.zXMLFelder = kopf.Modul == 1 ? p.FeldGeraet : p.FeldSchrank;
    bool importiert = false;
    BalkenAnzeige(0, zeilenAnzahl, 5, "XML Daten importieren");
    // The devices are committed in batches: a crash leaves whole batches, a rerun skips what they
    // hold as present and writes the rest.
    stapel::Transaktion stapel(Program()->frm1_sqlConnect1);
    z.zBerichte.clear();
    // The journal names the devices of a batch once the batch is committed.
    auto berichten = [&] {
      BerichteAnhaengen(2, z.zBerichte);
      z.zBerichte.clear();
    };
    XMLImportLauf lauf;
    lauf.Geraete = kopf.Modul == 1;
    lauf.Frage = z.oAbfrageE;
    // Traced statements show in the window one by one: then every device is written on its own.
    lauf.Zusammen = !p.Debug && Program()->oKeineTexte;
    lauf.ModulName = kopf.ModulName;
    lauf.Status = [this](const String& s) { frm10_stbStatus->SimpleText = s; };
    lauf.Berichten = berichten;
    lauf.Einzeln = [&] {
      if (kopf.Modul != 1) {
        frm10_btn2_ImportSClick(nullptr);
        return 0;
      }
      frm10_btn2_ImportGClick(nullptr);
      return static_cast<int>(frm10_btn2_ImportG->Tag);
    };
    anzahl = XMLSaetzeImportieren(saetze, z, frm10_rtf2_Info, lauf, stapel, importiert);
    stapel.Abschliessen();
    berichten();
    BalkenAnzeige(2, 0, 0, "");
    if (importiert && kopf.Modul == 1) {
      Screen->Cursor = crDefault;
      const int antwort = Application->MessageBox(
          IntToStr(anzahl) +
              " Daten aus der XML-Datei importiert.\r\rWollen Sie diesen Dialog nun beenden und im "
              "Reiter\rGeräte/Liste die Geräteliste neu aktualisieren?",
          "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION);
      GeraetelisteZeigen();
      if (antwort != IDYES) {
        Application->MessageBox(
            "Sie müssen nach Beenden dieses Dialoges noch im Reiter 'Geräte/Liste'\r"
            "über den Button 'Gerätedaten aus DB aktualisieren' die Liste neu aufbauen!",
            "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
        return;
      }
      if (auto* knopf = HauptElementAls<TControl>("frm1_btn1_Aktuell")) {
        knopf->Tag = 99;
        if (knopf->OnClick) knopf->OnClick(knopf);
      }
      Close();
    }
    zusammenfassung();
  } catch (const std::exception& e) {
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;
    frm10_btn2_Import->Enabled = true;
    Application->MessageBox(e.what(), "TForm10::frm10_btn2_ImportClick()", MB_OK);
  }
}

void TForm10::frm10_btn2_ImportGClick(TObject* Sender) {
  try {
    frm10_btn2_ImportG->Tag = 0;
    // Run on its own (its button in debug mode) it makes the reader's checks first.
    if (Sender && !DarfImportieren(ProgrammLesen())) return;
    frm10_btn2_ImportG->Tag =
        GeraetSatzImportieren(z, frm10_rtf2_Info, [this](const String& s) { frm10_stbStatus->SimpleText = s; });
    if (Sender) {
      BerichteAnhaengen(2, z.zBerichte);
      z.zBerichte.clear();
    }
  } catch (const std::exception& e) {
    frm10_btn2_ImportG->Tag = 0;
    Application->MessageBox(e.what(), "TForm10::frm10_btn2_ImportGClick()", MB_OK);
  }
}

void TForm10::frm10_btn2_ImportSClick(TObject*) {
  // What a rack import writes is not settled: the records are listed and nothing is written.
  RunGuarded("TForm10::frm10_btn2_ImportSClick()", [] {});
}
