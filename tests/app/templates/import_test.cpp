// Both imports of the template window against the private database server: devices created and
// changed, protected devices left alone, values stored as typed; files refused whole before the
// first write; a failing statement; separators, the column order, `Vorhanden` and `Abfrage`.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "app/foundation/stapel.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/extctrls.h"
#include "support/abbruch.h"
#include "vorlage_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class ImportTest : public VorlageTest {
 protected:
  void SetUp() override {
    VorlageTest::SetUp();
    TIniFile(Form1->zKundeIni).WriteString("Template", "TempPfad", (dir / "Templates").string() + "/");
    Verbinden();
  }
  // Page 1: the files as the chooser gives them, read at once.
  void Waehlen(const std::vector<String>& dateien) {
    H()->AnswerFiles(dateien);
    H()->Click(Form5->frm5_img2_Auswahl);
  }
  // Page 2: the file chosen and read, with the options given.
  void Fremd(const String& datei, bool vorhanden, bool abfrage) {
    Form5->z.Vorhanden = vorhanden;
    Form5->z.Abfrage = abfrage;
    H()->AnswerFile(datei);
    H()->Click(Form5->frm5_img3_Auswahl);
  }
  // Page 2's import, the boxes after its first question answered in order.
  void FremdImport(const std::vector<std::pair<int, String>>& antworten = {}) {
    H()->Answer(IDYES, "Wollen Sie den Import jetzt wirklich durchführen?");
    for (const auto& [r, text] : antworten) H()->Answer(r, text);
    H()->Click(Form5->frm5_btn3_Import);
  }
  // The width measuring `text` in the device label's font gives it.
  static int Gemessen(const String& text) {
    TLabel m(nullptr);
    m.Font->Assign(Form5->frm5_lbl2_Geraet->Font);
    m.Caption = text;
    return m.Width;
  }
  // After a run the device label sizes itself again and has the size of its caption.
  static void EtikettGemessen() {
    TLabel* l = Form5->frm5_lbl2_Geraet;
    EXPECT_TRUE(l->AutoSize);
    const TRect r = l->BoundsRect;
    l->AdjustBounds();
    EXPECT_EQ(l->BoundsRect, r) << l->Caption();
    EXPECT_EQ(l->Width, Gemessen(l->Caption));
  }
};

TEST_F(ImportTest, TemplateCreatesADeviceWithItsCheckedFieldsAsTyped) {
  Oeffnen(1);
  Waehlen({Kopie("Templatevorlage_Drucker.txt")});
  EXPECT_EQ(Form5->frm5_ed2_Datei->Text(), "'" + (dir / "Templates").string() + "/Templatevorlage_Drucker.txt'");
  EXPECT_EQ(Form5->frm5_lbl2_Geraet->Caption(), "Drucker Süd");
  ASSERT_TRUE(Form5->frm5_btn2_Import->Enabled);
  ASSERT_EQ(Form5->frm5_clb2_Datei->Items->Count, 5);
  // The MAC line unchecked is reported and not written.
  Form5->frm5_clb2_Datei->Checked[2] = false;
  H()->Answer(IDNO, "Daten aus 1 Templatevorlage(n) importiert.");
  H()->Answer(IDOK, "Sie müssen nach Beenden dieses Dialoges");
  H()->Click(Form5->frm5_btn2_Import);
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Feld(rows[0], 1), "Drucker Süd");
  EXPECT_EQ(Feld(rows[0], 2), "Drucker (DRU)");
  EXPECT_EQ(Feld(rows[0], 10), "");
  EXPECT_EQ(Feld(rows[0], 12), "10.0.0.5");
  EXPECT_EQ(Feld(rows[0], 14), "Sonstiges (SON)");
  EXPECT_EQ(Feld(rows[0], 20), "O'Neil sagt C:\\temp\\x");
  EXPECT_EQ(Feld(rows[0], 21), "Automatisch");
  EXPECT_EQ(Feld(rows[0], 22), "16.12.2026, 09:05:07 > Automatisch");
  EXPECT_NE(Status2().find("Status Checked (2)\t: Feld nicht importieren  ==>  10  MAC-Adresse"), String::npos);
  EXPECT_NE(Status2().find("Aktuelle Zeile (4)\t: 'Feld=Inhalt'  ==>  20_F=O'Neil sagt C:\\temp\\x"), String::npos);
  EXPECT_NE(Status2().find("Templatedaten >Drucker Süd< importiert."), String::npos);
  EXPECT_EQ(Form5->frm5_btnBeenden->Tag, 1);
  EXPECT_NE(Lesen(Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt")
                .find("Gerät durch Template neu erzeugt. Aktuell: Drucker Süd"),
            std::string::npos);

  // The column-name form for the same device changes only its checked fields.
  Waehlen({Kopie("Templatevorlage_Spalten.txt")});
  H()->Answer(IDNO, "importiert.");
  H()->Answer(IDOK, "Sie müssen");
  H()->Click(Form5->frm5_btn2_Import);
  const auto danach = Geraete();
  ASSERT_EQ(danach.size(), 1u);
  for (int f = 1; f <= 61; ++f)
    EXPECT_EQ(Feld(danach[0], f), f == 12 ? "10.0.0.9" : f == 14 ? "Aktiv (AKT)" : Feld(rows[0], f)) << f;
}

TEST_F(ImportTest, ProtectedDeviceIsLeftAloneAndRightsAndObserverModeAreChecked) {
  Geraet("Drucker Süd", {{2, "alt"}}, "gesperrt von X");
  const String summe = Pruefsumme();
  Oeffnen(1);
  Waehlen({Kopie("Templatevorlage_Drucker.txt")});
  H()->Click(Form5->frm5_btn2_Import);
  EXPECT_NE(Status2().find("Status Gerät \t: Geräteschutz ist aktiviert! Funktion zur Zeit nicht möglich."),
            String::npos);
  EXPECT_NE(Status2().find("Status Text  \t: gesperrt von X"), String::npos);
  EXPECT_EQ(Pruefsumme(), summe);

  Form1->frm1_symBeobachter->Tag = 0;
  H()->Answer(IDOK, "Beobachtermodus");
  H()->Click(Form5->frm5_btn2_Import);
  Form1->frm1_symBeobachter->Tag = 1;
  // A user without right 16 ("Gerät neu").
  Form1->zAktBenutzer = "|Hans||0" + String(14, '1') + "0" + String(10, '1') + "|||";
  H()->Answer(IDOK, "Ihre Benutzerrechte sind nicht ausreichend");
  H()->Click(Form5->frm5_btn2_Import);
  EXPECT_EQ(Pruefsumme(), summe);
}

TEST_F(ImportTest, RefusedFilesWriteNothing) {
  Geraet("Bestand", {{2, "x"}});
  const String summe = Pruefsumme();
  Oeffnen(1);
  struct Fall {
    const char* datei;
    const char* meldung;
  } faelle[] = {
      {"Templatevorlage_ohne_Name.txt", "Der Gerätename aus der Templatevorlage ist ungültig."},
      {"Templatevorlage_System.txt", "Der Gerätename aus der Templatevorlage ist ungültig."},
      {"Leerer Host TW-Zarazuderud.txt", "Fehlerhafte Zeilen: 2"},
  };
  for (const Fall& f : faelle) {
    H()->Answer(IDOK, f.meldung);
    if (String(f.meldung).find("Fehlerhafte") == String::npos) {
      Waehlen({Kopie(f.datei)});
      EXPECT_FALSE(Form5->frm5_btn2_Import->Enabled) << f.datei;
    } else {
      Waehlen({Kopie(f.datei)});
      EXPECT_NE(Status2().find("Zeile 2\t: Gerätename leer"), String::npos) << Status2();
    }
    EXPECT_TRUE(H()->ScriptDone()) << f.datei;
    EXPECT_EQ(Pruefsumme(), summe) << f.datei;
  }
  // A checked field that names no column: the import refuses it whole.
  Waehlen({Kopie("Templatevorlage_Feld77.txt")});
  H()->Answer(IDOK, "Fehlerhafte Zeilen: 1");
  H()->Click(Form5->frm5_btn2_Import);
  EXPECT_NE(Status2().find("Feld 77 ohne Spalte"), String::npos);
  EXPECT_EQ(Pruefsumme(), summe);

  // Foreign files: not text, an "<ERROR: ...>" row, the system entry, an empty name.
  Form5->frm5_tabAuswahl->ActivePageIndex = 2;
  const struct {
    const char* datei;
    const char* zeilen;
  } fremd[] = {{"binaer.dat", "Fehlerhafte Zeilen: 2, 3"},
               {"fremd_zeichen.txt", "Fehlerhafte Zeilen: 3"},
               {"fremd_fehler.csv", "Fehlerhafte Zeilen: 3"},
               {"fremd_system.csv", "Fehlerhafte Zeilen: 2"},
               {"fremd_ohne_name.csv", "Fehlerhafte Zeilen: 2"}};
  for (const auto& f : fremd) {
    Fremd(Kopie(f.datei, dir / "Temp"), false, false);
    FremdImport({{IDOK, f.zeilen}});
    EXPECT_TRUE(H()->ScriptDone()) << f.datei;
    EXPECT_EQ(Pruefsumme(), summe) << f.datei;
  }
  EXPECT_NE(Status3().find("Gerätendaten Fehler!? \t: |<ERROR: a|b>|"), String::npos);
}

TEST_F(ImportTest, ScannerFileImportsEveryRowAndAsksOnce) {
  TIniFile(Form1->zKundeIni).WriteString("Template", "OptScanner", "11111111111111111110");
  Geraet("pc-02", {{12, "alt"}, {20, "bleibt"}});
  Oeffnen(1);
  H()->Answer(IDNO, "Daten aus 1 Templatevorlage(n) importiert.");
  H()->Answer(IDOK, "Sie müssen");
  Waehlen({Kopie("Templatevorlage aus TW-Zarazuderud.txt")});
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Feld(rows[0], 1), "pc-02");
  EXPECT_EQ(Feld(rows[0], 12), "10.0.0.12");
  EXPECT_EQ(Feld(rows[0], 20), "bleibt");
  EXPECT_EQ(Feld(rows[2], 1), "pc-03");
  EXPECT_EQ(Feld(rows[2], 10), "AA-BB-CC-00-00-03");
  EXPECT_EQ(Feld(rows[2], 20), "Per Template neu erzeugt");
  EXPECT_EQ(Form5->frm5_lbl2_Geraet->Caption(), "pc-03");
  EtikettGemessen();
}

TEST_F(ImportTest, FailingStatementAsksAndLeavesTheDeviceAsItWas) {
  // Column 30 holds four characters: the longer value makes the UPDATE fail as a whole.
  Geraet("Drucker Süd", {{2, "alt"}});
  const String summe = Pruefsumme();
  Oeffnen(1);
  Waehlen({Kopie("Templatevorlage_Drucker.txt")});
  Form5->frm5_clb2_Datei->Items->Add("30  Zu lang\t = fuenf Zeichen und mehr");
  Form5->frm5_clb2_Datei->Checked[5] = true;
  H()->Answer(IDNO, "Ändern des Datensatzes (Drucker Süd) NICHT erfolgreich.");
  H()->Click(Form5->frm5_btn2_Import);
  EXPECT_EQ(Pruefsumme(), summe);
  EXPECT_EQ(Form5->frm5_btnBeenden->Tag, 0);
  EXPECT_NE(Status2().find("Gerät nicht eingetragen"), String::npos);
}

TEST_F(ImportTest, ForeignDataSeparatorsOrderVorhandenAndAbfrage) {
  Geraet("Fremd Äpfel", {{2, "alt"}, {30, "x"}});
  Oeffnen(2);
  // CSV with ";": the existing device is only reported while `Vorhanden` is on.
  Fremd(Kopie("fremd_cp1252.csv", dir / "Temp"), true, false);
  EXPECT_EQ(Form5->z.Trenner, ';');
  ASSERT_EQ(Form5->frm5_grd3_GListe->RowCount, 3);
  // Swap 10 and 12 in the sort list by dragging and take it over.
  H()->Click(Form5->frm5_img3_Sortieren);
  TListBox* l = Form5->frm5_lb3_Sortiert;
  ASSERT_TRUE(Form5->frm5_pan3_Sortierung->Visible);
  EXPECT_EQ(l->Items->Strings[9], "10  mac-1");
  const TRect von = l->ItemRect(9), nach = l->ItemRect(11);
  l->TopIndex = 0;
  H()->MouseDown(l, mbLeft, {}, 20, von.Top + 4);
  H()->MouseMove(l, TShiftState() << ssLeft, 20, von.Top + 12);
  H()->MouseMove(l, TShiftState() << ssLeft, 20, nach.Top + 4);
  H()->MouseUp(l, mbLeft, {}, 20, nach.Top + 4);
  EXPECT_EQ(l->Items->Strings[9], "12  ip-1");
  EXPECT_EQ(l->Items->Strings[11], "10  mac-1");
  EXPECT_EQ(Form5->z.iLast1, 10);
  EXPECT_EQ(Form5->z.iLast2, 12);
  H()->Answer(IDYES, "Sind Sie wirklich sicher, daß die Reihenfolge der Daten");
  H()->Click(Form5->frm5_img3_OK);
  EXPECT_EQ(vorlage::Spalte(Form5->z.SortIDs, 10), 12);
  FremdImport({{IDNO, "Templatevorlage(n) importiert."}, {IDOK, "Sie müssen"}});
  auto rows = Geraete();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Feld(rows[0], 2), "alt");
  EXPECT_NE(Status3().find("Import ignoriert  \t: Fremd Äpfel"), String::npos);
  // The new device carries the row's values, "\" in the stored form, 10 and 12 swapped.
  EXPECT_EQ(Feld(rows[1], 1), "Fremd B\xA6x");
  EXPECT_EQ(Feld(rows[1], 2), "PC (PC)");
  EXPECT_EQ(Feld(rows[1], 10), "ip-2");
  EXPECT_EQ(Feld(rows[1], 12), "mac-2");
  EXPECT_EQ(Feld(rows[1], 20), "");

  // `Abfrage` on: No writes nothing, Yes replaces the whole record of the existing device.
  const String summe = Pruefsumme();
  Fremd(Kopie("fremd_cp1252.csv", dir / "Temp"), false, true);
  FremdImport({{IDNO, "Wollen Sie das Gerät >Fremd Äpfel< importieren?"},
               {IDNO, "Wollen Sie das Gerät >Fremd B\\x< importieren?"},
               {IDOK, "Es wurden keine Gerätedaten importiert."}});
  EXPECT_EQ(Pruefsumme(), summe);
  EXPECT_NE(Status3().find("Import manuell abgelehnt  \t: Fremd Äpfel"), String::npos);
  FremdImport({{IDYES, "Wollen Sie das Gerät >Fremd Äpfel< importieren?"},
               {IDNO, "Wollen Sie das Gerät >Fremd B\\x< importieren?"},
               {IDNO, "Templatevorlage(n) importiert."},
               {IDOK, "Sie müssen"}});
  rows = Geraete();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Feld(rows[0], 2), "Server (SRV)");
  EXPECT_EQ(Feld(rows[0], 10), "ip-1");
  EXPECT_EQ(Feld(rows[0], 30), "");
  EXPECT_EQ(TIniFile(Form1->zKundeIni).ReadString("Template", "ExportFile", "?"), "?");
  Form5->Close();
  EXPECT_EQ(TIniFile(Form1->zKundeIni).ReadString("Template", "ExportFile", ""),
            LowerCase((dir / "Temp").string() + "/fremd_cp1252.csv"));

  // UTF-8 with TAB and a ".txt" whose lines hold "|".
  Oeffnen(2);
  Fremd(Kopie("fremd_utf8.txt", dir / "Temp"), true, false);
  EXPECT_EQ(Form5->z.Trenner, '\t');
  Fremd(Kopie("fremd_pipe.txt", dir / "Temp"), true, false);
  EXPECT_EQ(Form5->z.Trenner, '|');
  EXPECT_EQ(Form5->frm5_grd3_GListe->Cells[0][2], "|Pipe Zwei|B (B)|");
}

TEST_F(ImportTest, ForeignRowsProtectedTwiceAndFailing) {
  Geraet("Geschützt", {{2, "alt"}}, "gesperrt");
  Oeffnen(2);
  Fremd(Kopie("fremd_doppelt.csv", dir / "Temp"), true, false);
  // The second row of a name finds the device its first row created; the too long value of
  // column 30 fails, and No stops before the last row.
  FremdImport({{IDNO, "Ändern des Datensatzes (Zu lang) NICHT erfolgreich."},
               {IDNO, "Templatevorlage(n) importiert."},
               {IDOK, "Sie müssen"}});
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Feld(rows[0], 2), "alt");
  EXPECT_EQ(Feld(rows[1], 1), "Doppelt Eins");
  EXPECT_EQ(Feld(rows[1], 2), "A (A)");
  EXPECT_NE(Status3().find("Import ignoriert  \t: Doppelt Eins"), String::npos);
  EXPECT_EQ(Status3().find("Importvorgang\t: Danach"), String::npos);

  // With `Vorhanden` off the second row replaces what the first wrote; the protected device stays.
  const String geschuetzt = rows[0];
  Fremd(Kopie("fremd_doppelt.csv", dir / "Temp"), false, false);
  FremdImport({{IDYES, "Ändern des Datensatzes (Zu lang) NICHT erfolgreich."},
               {IDNO, "Templatevorlage(n) importiert."},
               {IDOK, "Sie müssen"}});
  const auto danach = Geraete();
  ASSERT_EQ(danach.size(), 3u);
  EXPECT_EQ(danach[0], geschuetzt);
  EXPECT_EQ(Feld(danach[1], 2), "C (C)");
  EXPECT_EQ(Feld(danach[2], 1), "Danach");
  EXPECT_NE(Status3().find("Status Text  \t: gesperrt"), String::npos);
}

// The foreign import commits its devices in batches and journals each batch once it is committed:
// a workstation killed in the second batch leaves the first batch, written and journalled, and
// nothing of the second.
TEST_F(ImportTest, ForeignImportKilledInItsSecondBatchLeavesTheFirstWholeAndJournalled) {
  String text = "Name;Typ\r\n";
  for (int i = 1; i <= 1200; ++i) text += "Stapel " + IntToStr(i) + ";neu\r\n";
  const String datei = (dir / "Temp").string() + "/stapel.csv";
  std::ofstream(ToSystemPath(datei), std::ios::binary) << text;
  Oeffnen(2);
  Fremd(datei, true, false);
  // The child connects on its own: the parent's connection is closed first.
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_FALSE(Form1->frm1_sqlConnect1->Connected);
  ASSERT_TRUE(abbruch::GetoetetBeimSchreiben(700, [&] {
    Form1->frm1_btn1_dbConnect->Click();
    FremdImport();
  }));
  Form1->frm1_btn1_dbConnect->Click();
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), 500u);
  EXPECT_EQ(Feld(rows.back(), 1), "Stapel 500");
  const std::string journal = Lesen(Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt");
  auto zaehlen = [&journal](const std::string& teil) {
    size_t n = 0;
    for (size_t p = journal.find(teil); p != std::string::npos; p = journal.find(teil, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(zaehlen("eingetragen: Stapel "), 500u);
  EXPECT_EQ(zaehlen("neu erzeugt. Aktuell: Stapel "), 500u);
  EXPECT_EQ(zaehlen("eingetragen: Stapel 501)"), 0u);
}

// A failed statement after which the server holds no transaction (as after a deadlock) lost the
// batch's earlier rows: they are named as not written, and the run goes on when the user says so.
TEST_F(ImportTest, ForeignBatchTheServerRolledBackIsReportedNotJournalled) {
  const String datei = (dir / "Temp").string() + "/verloren.csv";
  std::ofstream(ToSystemPath(datei), std::ios::binary) << "Name;Typ\r\nVerloren 1;A\r\nVerloren 2;B\r\nZu lang;D" +
                                                              std::string(28, ';') + "mehr als vier\r\nDanach;E\r\n";
  Oeffnen(2);
  Fremd(datei, true, false);
  int geschrieben = 0;
  stapel::SetSchreibpunkt([&] {
    if (++geschrieben == 2) testdb::Exec(Form1->frm1_sqlConnect1, "ROLLBACK");
  });
  FremdImport({{IDYES, "Ändern des Datensatzes (Zu lang) NICHT erfolgreich."},
               {IDNO, "Templatevorlage(n) importiert."},
               {IDOK, "Sie müssen"}});
  stapel::SetSchreibpunkt(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Feld(rows[0], 1), "Danach");
  for (const char* name : {"Verloren 1", "Verloren 2"})
    EXPECT_NE(Status3().find(String("Gerät nicht eingetragen\t: ") + name + " (Importstapel vom Server zurückgesetzt)"),
              String::npos)
        << name;
  const std::string journal = Lesen(Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt");
  EXPECT_EQ(journal.find("Verloren"), std::string::npos);
  EXPECT_NE(journal.find("eingetragen: Danach)"), std::string::npos);
}

TEST_F(ImportTest, NamesAreComparedByTheServerForFewAndManyRows) {
  // The server compares without regard to case and trailing blanks, whether a few names are looked
  // up or many (those go through one pass over the table).
  Geraet("Haus 7", {{2, "alt"}});
  Geraet("back\\slash", {{2, "alt"}});
  for (const int zeilen : {3, 700}) {
    String text = "Name;Typ\r\nHAUS 7;neu\r\nback\\slash;neu\r\n";
    for (int i = 3; i <= zeilen; ++i) text += "Gerät " + IntToStr(zeilen) + "-" + IntToStr(i) + ";neu\r\n";
    const String datei = (dir / "Temp").string() + "/viele_" + IntToStr(zeilen) + ".csv";
    std::ofstream(ToSystemPath(datei), std::ios::binary) << text;
    Oeffnen(2);
    Fremd(datei, true, false);
    FremdImport({{IDNO, "Templatevorlage(n) importiert."}, {IDOK, "Sie müssen"}});
    Form5->Close();
    EXPECT_NE(Status3().find("Import ignoriert  \t: HAUS 7"), String::npos) << zeilen;
    EXPECT_NE(Status3().find("Import ignoriert  \t: back\\slash"), String::npos) << zeilen;
  }
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), 2u + 1u + 698u);
  EXPECT_EQ(Feld(rows[0], 2), "alt");
  EXPECT_EQ(Feld(rows[1], 2), "alt");
}

// A scanner file with one device per line (the name pc-<n>, the address 10.0.<n>).
String Scannerdatei(const std::filesystem::path& ordner, const std::vector<String>& namen) {
  std::string text = "Scan vom 16.12.2026\r\n";
  for (size_t i = 0; i < namen.size(); ++i)
    text += "|" + std::to_string(i + 1) + "|scan|x|" + namen[i] + "|10.0." + std::to_string(i / 256) + "." +
            std::to_string(i % 256) + "|AA-BB-CC-00-00-01|ok|x|BM-|ro|\r\n";
  const std::filesystem::path datei = ordner / "Templatevorlage aus TW-Zarazuderud viele.txt";
  std::ofstream(datei, std::ios::binary) << text;
  return datei.string();
}

// The link lost in the middle of a batch takes the batch's devices with it (the server rolls them
// back): they are named as not written, get no journal line and are not stored, and the rows after
// the loss are written in a batch of their own. Lost after the third device: the fourth's UPDATE
// finds it gone (its failure asks whether to go on).
TEST_F(ImportTest, ScannerFileBatchLostWithTheLinkIsNamedNotWrittenAndNotJournalled) {
  TIniFile(Form1->zKundeIni).WriteString("Template", "OptScanner", "11111111111111111110");
  std::vector<String> namen;
  for (int i = 1; i <= 8; ++i) namen.push_back("pc-" + IntToStr(i));
  const String datei = Scannerdatei(dir / "Templates", namen);
  const String journal = Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt";
  const struct Fall {
    int tot;                       // the link lost after this device was written
    std::vector<String> verloren;  // the devices named as not written
    std::vector<String> neu;       // the devices created (and journalled)
  } faelle[] = {{3, {"pc-1", "pc-2", "pc-3"}, {"pc-5", "pc-7"}},
                // After the last device: the batch's COMMIT finds the link gone, and there is
                // nothing to reload.
                {8, namen, {}}};
  for (const Fall& f : faelle) {
    testdb::Exec(Root().get(), "DELETE FROM geraete");
    std::filesystem::remove(ToSystemPath(journal));
    for (const char* vorhanden : {"pc-2", "pc-4", "pc-6", "pc-8"}) Geraet(vorhanden, {{12, "alt"}});
    Oeffnen(1);
    if (f.tot == 3) {
      H()->Answer(IDYES, "Ändern des Datensatzes (pc-4) NICHT erfolgreich.");
      H()->Answer(IDNO, "Daten aus 1 Templatevorlage(n) importiert.");
      H()->Answer(IDOK, "Sie müssen");
    }
    {
      auto c = Root();
      const abbruch::LinkVerlust verlust(f.tot, Form1->frm1_sqlConnect1, c.get());
      Waehlen({datei});
    }
    EXPECT_TRUE(H()->ScriptDone()) << f.tot;
    std::map<String, String> gespeichert;
    for (const String& row : Geraete()) gespeichert[Feld(row, 1)] = Feld(row, 12);
    // Every device stored is present with the file's address unless its batch was lost.
    for (int i = 1; i <= 8; ++i) {
      const String& name = namen[static_cast<size_t>(i - 1)];
      const bool weg = std::find(f.verloren.begin(), f.verloren.end(), name) != f.verloren.end();
      const bool neu = std::find(f.neu.begin(), f.neu.end(), name) != f.neu.end();
      const String adresse = "10.0.0." + IntToStr(i - 1);
      const String erwartet = i % 2 == 0 ? (weg || name == "pc-4" ? String("alt") : adresse) : neu ? adresse : "";
      EXPECT_EQ(gespeichert.count(name) ? gespeichert[name] : String(), erwartet) << name << " " << f.tot;
      EXPECT_EQ(
          Status2().find("Gerät nicht eingetragen\t: " + name + " (Verbindung zur Datenbank verloren") != String::npos,
          weg)
          << name << " " << f.tot;
      EXPECT_EQ(Lesen(journal).find("neu erzeugt. Aktuell: " + name) != std::string::npos, neu) << name << " " << f.tot;
    }
    Form5->Close();
  }
}

// A scanner file's new devices are written by batches: rows of a name the file repeats (as given
// or in another case), present and protected devices and a device the table cannot take (its name
// too long: the batch's INSERT fails, each device is then written alone and the failure asks
// whether to go on) end as rows written one at a time end, every row's lines in file order with its
// outcome in its place, two journal lines per new device.
TEST_F(ImportTest, ScannerFileRowsEndAsSingleRowsWhenWrittenByBatches) {
  TIniFile(Form1->zKundeIni).WriteString("Template", "OptScanner", "11111111111111111110");
  Geraet("pc-alt", {{12, "alt"}});
  Geraet("pc-zu", {{12, "alt"}}, "gesperrt");
  const String lang(150, 'x');
  const std::vector<String> namen = {"pc-1", "pc-alt", "pc-2", "PC-1", "pc-zu", lang, "pc-1", "pc-3"};
  Oeffnen(1);
  H()->Answer(IDYES, "Ändern des Datensatzes (" + lang + ") NICHT erfolgreich.");
  H()->Answer(IDNO, "Daten aus 1 Templatevorlage(n) importiert.");
  H()->Answer(IDOK, "Sie müssen");
  Waehlen({Scannerdatei(dir / "Templates", namen)});
  EXPECT_TRUE(H()->ScriptDone());
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), 6u);
  // pc-1 is created by its first row and updated by its third; PC-1 is a device of its own.
  const std::vector<std::pair<String, String>> erwartet = {{"pc-alt", "10.0.0.1"}, {"pc-zu", "alt"},
                                                           {"pc-1", "10.0.0.6"},   {"pc-2", "10.0.0.2"},
                                                           {"PC-1", "10.0.0.3"},   {"pc-3", "10.0.0.7"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(Feld(rows[i], 1), erwartet[i].first);
    EXPECT_EQ(Feld(rows[i], 12), erwartet[i].second) << erwartet[i].first;
  }
  // Each row's lines in file order: its name, then its outcome before the next row's name.
  const String info = Status2();
  size_t ab = 0;
  const char* ende[] = {"importiert.",
                        "importiert.",
                        "importiert.",
                        "importiert.",
                        "Geräteschutz ist aktiviert!",
                        "Gerät nicht eingetragen",
                        "importiert.",
                        "importiert."};
  for (size_t i = 0; i < namen.size(); ++i) {
    const size_t name = info.find("Gerätename     \t: " + namen[i], ab);
    ASSERT_NE(name, String::npos) << namen[i];
    const size_t ausgang = info.find(ende[i], name);
    ASSERT_NE(ausgang, String::npos) << namen[i];
    if (i + 1 < namen.size()) {
      EXPECT_LT(ausgang, info.find("Gerätename     \t: ", name + 1)) << namen[i];
    }
    ab = ausgang;
  }
  // Each line a paragraph of its own in its colour, the outcome of a device written followed by a
  // blank line.
  const struct {
    const char* anfang;
    TColor farbe;
  } farben[] = {
      {" Templatedatei  \t: ", clNavy}, {" Zeilen Template\t: ", clNavy}, {" Gerätename     \t: ", clRed},
      {" Aktuelle Zeile (", clBlack},   {" Status Checked (", clRed},     {" Templatedaten >", clGreen},
      {" Status Gerät \t: ", clRed},    {" Status Text  \t: ", clMaroon}, {" Gerät nicht eingetragen\t: ", clRed}};
  const auto& absaetze = Form5->frm5_rtf2_Status->Document().Paragraphs();
  int importiert = 0;
  for (size_t i = 0; i < absaetze.size(); ++i) {
    const auto& a = absaetze[i];
    if (a.Runs.empty()) continue;
    ASSERT_EQ(a.Runs.size(), 1u) << a.PlainText();
    const String text = a.Runs[0].Text;
    const auto* f =
        std::find_if(std::begin(farben), std::end(farben), [&](const auto& f) { return text.starts_with(f.anfang); });
    if (f == std::end(farben)) continue;
    EXPECT_EQ(a.Runs[0].Format.Color, f->farbe) << text;
    EXPECT_EQ(a.Runs[0].Format.Name, "Arial") << text;
    if (f->farbe == clGreen) {
      ++importiert;
      ASSERT_LT(i + 1, absaetze.size());
      EXPECT_TRUE(absaetze[i + 1].Runs.empty()) << text;
    }
  }
  EXPECT_EQ(importiert, 6);
  const std::string journal = Lesen(Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt");
  size_t neu = 0;
  for (size_t p = 0; (p = journal.find("Gerät durch Template neu erzeugt. Aktuell: ", p)) != std::string::npos; ++p)
    ++neu;
  EXPECT_EQ(neu, 4u);
  EXPECT_NE(journal.find("Aktuell: PC-1"), std::string::npos);

  // Stopping at the failed device leaves the rows after it unwritten and unlisted, without the
  // closing question.
  testdb::Exec(Root().get(), "DELETE FROM geraete WHERE `01_Name` NOT IN ('pc-alt', 'pc-zu')");
  Form5->frm5_rtf2_Status->Clear();
  const size_t boxen = H()->Boxes.size();
  H()->Answer(IDNO, "Ändern des Datensatzes (" + lang + ") NICHT erfolgreich.");
  Waehlen({Scannerdatei(dir / "Templates", namen)});
  EXPECT_TRUE(H()->ScriptDone());
  ASSERT_EQ(Geraete().size(), 5u);
  EXPECT_EQ(Feld(Geraete()[2], 12), "10.0.0.0");  // pc-1 as its first row wrote it
  EXPECT_EQ(Status2().find("Gerätename     \t: pc-3"), String::npos);
  EXPECT_NE(Status2().find("Gerät nicht eingetragen"), String::npos);
  for (size_t i = boxen; i < H()->Boxes.size(); ++i)
    EXPECT_EQ(H()->Boxes[i].Text.find("Templatevorlage(n) importiert"), String::npos);
}

// A run killed while it writes leaves the batches it committed, with their journal lines, and
// nothing of the batch it was writing; the rerun updates what is there and writes the rest once.
TEST_F(ImportTest, KilledScannerImportLeavesWholeBatchesAndTheRerunWritesTheRestOnce) {
  TIniFile(Form1->zKundeIni).WriteString("Template", "OptScanner", "11111111111111111110");
  constexpr size_t kZeilen = 1200;
  std::vector<String> namen;
  for (size_t i = 1; i <= kZeilen; ++i) namen.push_back("pc-" + std::to_string(i));
  const String datei = Scannerdatei(dir / "Templates", namen);
  const String journal = Form1->zBerichtePfad + "Bericht_2_Gerätedaten.txt";
  Oeffnen(1);
  auto c = Root();
  auto pruefen = [&](size_t anzahl) {
    const auto rows = Geraete();
    ASSERT_EQ(rows.size(), anzahl);
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_EQ(Feld(rows[i], 1), namen[i]);
      ASSERT_EQ(Feld(rows[i], 12), "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256)) << namen[i];
    }
  };
  auto journalzeilen = [&] {
    const std::string j = Lesen(journal);
    size_t n = 0;
    for (size_t p = 0; (p = j.find("Gerät durch Template neu erzeugt.", p)) != std::string::npos; ++p) ++n;
    return n;
  };
  // The child opens a connection of its own.
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_FALSE(Form1->frm1_sqlConnect1->Connected);
  const struct {
    int tot;        // killed after this device was written
    size_t bleibt;  // devices of the committed batches
  } faelle[] = {{1, 0}, {500, 0}, {501, 500}, {1100, 1000}};
  for (const auto& f : faelle) {
    testdb::Exec(c.get(), "DELETE FROM geraete");
    std::filesystem::remove(ToSystemPath(journal));
    EXPECT_TRUE(abbruch::GetoetetBeimSchreiben(f.tot, [&] {
      Form1->frm1_btn1_dbConnect->Click();
      Waehlen({datei});
    })) << f.tot;
    pruefen(f.bleibt);
    EXPECT_EQ(journalzeilen(), f.bleibt) << f.tot;
  }
  Form1->frm1_btn1_dbConnect->Click();
  ASSERT_TRUE(Form1->frm1_sqlConnect1->Connected);
  H()->Answer(IDNO, "Daten aus 1 Templatevorlage(n) importiert.");
  H()->Answer(IDOK, "Sie müssen");
  Waehlen({datei});
  EXPECT_TRUE(H()->ScriptDone());
  pruefen(kZeilen);
  EXPECT_EQ(journalzeilen(), kZeilen);
}

}  // namespace

namespace {

// A scanner file of three batches into a table that already holds many devices, the name without
// an index the server can look up by (as under the tenant schema's hash key): the table is read
// once for the whole file, each batch's locking read reads rows by key (what was inserted since and
// the rows found for its names), so a row costs the same in a large table. Devices present are
// updated in place, deleted ones are written anew.
TEST_F(ImportTest, ScannerFileReadsTheTableOnceForAllBatches) {
  TIniFile(Form1->zKundeIni).WriteString("Template", "OptScanner", "11111111111111111110");
  constexpr int kBestand = 4000, kZeilen = 1200;
  auto c = Root();
  testdb::Exec(c.get(), "INSERT INTO geraete (`01_Name`, `02_F`) SELECT CONCAT('alt-', seq), 'alt' FROM seq_1_to_" +
                            std::to_string(kBestand));
  std::vector<String> namen;
  for (int i = 1; i <= kZeilen; ++i)
    namen.push_back(i % 300 == 0 ? "alt-" + std::to_string(i) : "pc-" + std::to_string(i));
  const String datei = Scannerdatei(dir / "Templates", namen);
  Oeffnen(1);
  auto gelesen = [] {
    TSQLQuery* q = Form1->frm1_sqlQuery1;
    q->Close();
    // Rows read one after the other, by a table scan or along an index.
    q->Open(
        "SELECT SUM(VARIABLE_VALUE) FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME IN "
        "('HANDLER_READ_RND_NEXT', 'HANDLER_READ_NEXT')",
        {});
    const long long n = StrToInt64Def(String(q->Fields[0]->AsString), 0);
    q->Close();
    return n;
  };
  const long long vorher = gelesen();
  H()->Answer(IDNO, "Daten aus 1 Templatevorlage(n) importiert.");
  H()->Answer(IDOK, "Sie müssen");
  Waehlen({datei});
  EXPECT_TRUE(H()->ScriptDone());
  // One pass over the table (and the few rows of the temporary tables), not one per batch.
  EXPECT_LT(gelesen() - vorher, kBestand + 2 * kZeilen + 1000);
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), static_cast<size_t>(kBestand + kZeilen - kZeilen / 300));
  for (int i = 300; i <= kZeilen; i += 300) {
    const String& r = rows[static_cast<size_t>(i - 1)];
    EXPECT_EQ(Feld(r, 1), "alt-" + std::to_string(i));
    EXPECT_EQ(Feld(r, 12), "10.0." + std::to_string((i - 1) / 256) + "." + std::to_string((i - 1) % 256));
  }
  EXPECT_EQ(Feld(rows.back(), 1), "pc-1199");
}

// A scanner file of many rows: the run shows its progress in the bar and the status line, its
// button reads "Abbrechen", and a click on it stops the run before the next row; the rows done
// stay written and the closing question is not asked.
TEST_F(ImportTest, LongScannerFileShowsItsProgressAndStopsOnCancel) {
  TIniFile(Form1->zKundeIni).WriteString("Template", "OptScanner", "11111111111111111110");
  constexpr int kZeilen = 50000;
  std::string text = "Scan vom 16.12.2026\r\n";
  text.reserve(static_cast<size_t>(kZeilen) * 64);
  for (int i = 1; i <= kZeilen; ++i)
    text += "|" + std::to_string(i) + "|scan|x|pc-" + std::to_string(i) + "|10." + std::to_string(i / 65536) + "." +
            std::to_string(i / 256 % 256) + "." + std::to_string(i % 256) + "|AA-BB-CC-00-00-01|ok|x|BM-|ro|\r\n";
  const String datei = (dir / "Templates").string() + "/Templatevorlage aus TW-Zarazuderud gross.txt";
  std::ofstream(ToSystemPath(datei), std::ios::binary) << text;
  Oeffnen(1);
  // The user: once the run has gone on for a while, look at the window and click the button.
  struct {
    bool balken = false;
    int max = 0, position = -1;
    String status, knopf, name;
    int breite = 0;
  } gesehen;
  int takte = 0, alle = 0;
  TTimer benutzer(nullptr);
  benutzer.Interval = 1;
  benutzer.OnTimer = [&](TObject*) {
    // A run that offers no cancel ends the test instead of running through the whole file.
    if (++alle > 20000) throw vcl::EHeadlessScript("the import offers no cancel");
    if (Form5->frm5_btn2_Import->Caption() != "Abbrechen" || ++takte < 300 ||
        !String(Form5->frm5_stbStatus->SimpleText).starts_with(" Zeile "))
      return;
    benutzer.Enabled = false;
    gesehen = {Form5->frm5_proBalken->Visible,    Form5->frm5_proBalken->Max,       Form5->frm5_proBalken->Position,
               Form5->frm5_stbStatus->SimpleText, Form5->frm5_btn2_Import->Caption, Form5->frm5_lbl2_Geraet->Caption,
               Form5->frm5_lbl2_Geraet->Width};
    H()->Click(Form5->frm5_btn2_Import);
  };
  benutzer.Enabled = true;
  H()->AutoAdvanceMs = 1;
  H()->Answer(IDOK, "Der Import wurde abgebrochen.");
  Waehlen({datei});
  H()->AutoAdvanceMs = 0;
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_TRUE(gesehen.balken);
  EXPECT_EQ(gesehen.max, kZeilen);
  EXPECT_GT(gesehen.position, 0);
  EXPECT_EQ(gesehen.position, std::stoi(std::string(gesehen.status.substr(7))));
  EXPECT_NE(gesehen.status.find(" von 50000 - INSERT geraete: pc-"), String::npos) << gesehen.status;
  // The device label shows the row's whole name while the run goes on.
  EXPECT_TRUE(gesehen.name.starts_with("pc-")) << gesehen.name;
  EXPECT_GE(gesehen.breite, Gemessen(gesehen.name)) << gesehen.name;
  const int geschrieben =
      std::stoi(std::string(testdb::PipeRows(Root().get(), "SELECT 0, COUNT(*) FROM geraete").front()).substr(1));
  EXPECT_GT(geschrieben, 0);
  EXPECT_LT(geschrieben, 1000);
  EXPECT_NE(H()->LastBox().Text.find(IntToStr(geschrieben) + " von 50000 Zeilen der Datei sind verarbeitet."),
            String::npos)
      << H()->LastBox().Text;
  for (const auto& b : H()->Boxes) EXPECT_EQ(b.Text.find("Templatevorlage(n) importiert"), String::npos);
  EXPECT_EQ(Form5->frm5_btn2_Import->Caption(), "Gerätedaten importieren");
  EXPECT_FALSE(Form5->frm5_proBalken->Visible);
  EXPECT_NE(Status2().find("Import abgebrochen\t: " + IntToStr(geschrieben) + " von 50000 Zeilen"), String::npos);
  EtikettGemessen();
}

// A ";" file typed into the edit and read with "Datei einlesen": "'" and "\\" arrive as typed ("\\"
// in the record write's stored form) and the end counts the file; a run that writes no row says
// so and names the rows. The dialog's filter keeps four pairs of description and mask.
TEST_F(ImportTest, TypedSemicolonFileImportsQuoteAndBackslashAndARunWritingNothingNamesItsRows) {
  std::vector<String> teile;
  std::stringstream filter(std::string(Form5->frm5_dlgEinladen1->Filter));
  for (std::string t; std::getline(filter, t, '|');) teile.push_back(t);
  ASSERT_EQ(teile.size(), 8u);
  EXPECT_EQ(teile[5], "*.dat");
  EXPECT_EQ(teile[7], "*.*");
  const String datei = (dir / "Temp").string() + "/obrien.txt";
  std::ofstream(ToSystemPath(datei), std::ios::binary) << "Name;Typ\r\nO'Brien\\PC;Drucker\r\nNeu2;PC\r\n";
  Oeffnen(2);
  Form5->z.Vorhanden = true;
  Form5->z.Abfrage = false;
  Form5->frm5_ed3_Datei->Text = datei;
  H()->Click(Form5->frm5_btn3_Einlesen);
  EXPECT_EQ(Form5->z.Trenner, ';');
  FremdImport({{IDNO, "Daten aus 1 Templatevorlage(n) importiert."}, {IDOK, "Sie müssen"}});
  const auto rows = Geraete();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Feld(rows[0], 1), "O'Brien\xA6PC");
  EXPECT_EQ(Feld(rows[0], 2), "Drucker");
  EXPECT_EQ(Feld(rows[1], 1), "Neu2");

  // Both devices are there now: nothing is written, and the end says so.
  const String summe = Pruefsumme();
  FremdImport({{IDOK,
                "Es wurden keine Gerätedaten importiert.\r\rNicht importiert:\rO'Brien\\PC\t: vorhanden\r"
                "Neu2\t: vorhanden\r"}});
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Pruefsumme(), summe);
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitshinweis");
}

}  // namespace
