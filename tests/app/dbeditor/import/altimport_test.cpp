// The importers of older products against the test server: the fixture folders of each product
// (CP1252 files with CR LF, umlaut and mixed-case names, tests/fixtures/altimport) listed by a file
// list as the import page lists them, each record mode and file rule imported, and the rows compared
// on the server.
#include <filesystem>
#include <initializer_list>

#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/import/altimport.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using editortest::EditorTest;
namespace fs = std::filesystem;

using Importer = bool (*)(int, int, const String&, const String&, TCustomListBox*, TRichEdit*);

class AltImport : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    fs::copy(fs::path(VELORIN_FIXTURES) / "altimport", dir, fs::copy_options::recursive);
    dateien = new TFileListBox(F());
    dateien->Parent = F();
    F()->oImTabLeeren = false;
    F()->oImErrorIgnore = true;
    F()->oImAbfrageAuto = true;
    F()->oKeineTexte = false;
    dbeditor::SetImportPause([this](int ms) { pausen.push_back(ms); });
  }
  void TearDown() override {
    dbeditor::SetImportPause(nullptr);
    EditorTest::TearDown();
  }

  // A table of FELD_ID and n text columns `01_Feld` ...; `typen` gives other types by column.
  static void Tabelle(const String& name, int n, std::initializer_list<std::pair<int, const char*>> typen = {}) {
    String spalten;
    for (int i = 1; i <= n; ++i) {
      String typ = "TEXT";
      for (const auto& [nr, t] : typen)
        if (nr == i) typ = t;
      spalten += ", `" + Format2(i) + "_Feld` " + typ;
    }
    Exec("DROP TABLE IF EXISTS `" + name + "`");
    Exec("CREATE TABLE `" + name + "` (FELD_ID INT AUTO_INCREMENT PRIMARY KEY" + spalten + ")");
  }
  static void Auswahltexte() {
    Exec("DROP TABLE IF EXISTS auswahltexte");
    Exec(
        "CREATE TABLE auswahltexte (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Auswahltext` VARCHAR(40), "
        "`02_Inhalt` TEXT)");
  }
  // The rows of a table without their key, in key order.
  static std::vector<String> Daten(const String& tabelle) {
    std::vector<String> out;
    for (const String& z : Zeilen("SELECT * FROM `" + tabelle + "` ORDER BY FELD_ID"))
      out.push_back(z.substr(z.find('|', 1)));
    return out;
  }
  // A row's expected values: "|v1|v2|...|" with empty values up to n columns; `werte` sets values by number.
  static String Zeile(int n, std::initializer_list<std::pair<int, String>> werte) {
    String s = "|";
    for (int i = 1; i <= n; ++i) {
      String w;
      for (const auto& [nr, v] : werte)
        if (nr == i) w = v;
      s += w + "|";
    }
    return s;
  }
  // Imports one mapping row of a product's program folder, as the import run calls the importer: the
  // row as row 1 behind "[alle Daten]", the folder lower-cased, the file list refreshed for the row.
  bool Lauf(Importer importer, const String& produkt, const String& row) {
    TStrings* l = F()->frm1_slImport;
    l->Clear();
    l->Add("|[alle Daten]|*.*|[alle]|-1|0|kunde\\...|");
    l->Add(row);
    ordner = AnsiLowerCase(FromSystemPath(dir.string()) + "/" + produkt + "/" + kit::FT(6, row));
    dateien->Directory = ordner;
    dateien->Mask = kit::FT(2, row);
    dateien->Update();
    return importer(1, 1, ordner, "", dateien, F()->frm1_rtf4_Status);
  }
  String ImportLog() { return F()->frm1_rtf4_Status->Lines->Text; }
  bool Box(const String& teil) { return Headless()->Boxes.Read(teil); }

  TFileListBox* dateien = nullptr;
  String ordner;
  std::vector<int> pausen;
};

const char kHeute[] = "2026-12-16";
const char kJetzt[] = "09:05:07";

TEST_F(AltImport, VelorinListFilesAndChoiceLists) {
  Tabelle("gebaeude", 2);
  Auswahltexte();
  Verbinden();
  const String gebaeude = "|Gebäude          |gebäude.dat      |gebaeude  |1 |1 |kunde\\konfiguration\\|";
  ASSERT_TRUE(Lauf(dbeditor::Import_Velorin, "Velorin_3", gebaeude));
  EXPECT_EQ(dateien->Items->Count, 1);
  // A line without "|" is one value; an empty line a row of empty values; the text before the
  // first "|" is field 0 and not imported. Quotes are kept, a backslash is stored as 166, the
  // release-3 folder as the release-4 one.
  EXPECT_EQ(Daten("gebaeude"), (std::vector<String>{"|Haus Süd||", "|Lager|C:\xA6velorin_4\xA6Kunde\xA6plan.bmp|",
                                                    "|||", "|O'Neil´s `Halle`||"}));
  EXPECT_NE(ImportLog().find("\t\t2\tImportdaten = |Lager|C:\\Velorin_3\\Kunde\\plan.bmp|    Anzahl Spalten: 3"),
            String::npos);
  EXPECT_NE(ImportLog().find("\t\t4\tEintragen des Datensatzes (Record) erfolgreich."), String::npos);
  EXPECT_TRUE(pausen.empty());

  // The row names "Auswahltexte", the table is spelt `auswahltexte`; the choice file is one row.
  const String auswahl = "|Auswahltexte|Auswahltext_*.txt|Auswahltexte|1|5|kunde\\konfiguration\\|";
  ASSERT_TRUE(Lauf(dbeditor::Import_Velorin, "Velorin_3", auswahl));
  ASSERT_TRUE(Lauf(dbeditor::Import_Velorin, "Velorin_3", auswahl));
  const String zeile = "|Auswahltext_3|Erster\rZweiter\rDritter|";
  EXPECT_EQ(Daten("auswahltexte"), (std::vector<String>{zeile, zeile}));
  // Emptying first: once per call, before the first file.
  F()->oImTabLeeren = true;
  ASSERT_TRUE(Lauf(dbeditor::Import_Velorin, "Velorin_3", auswahl));
  EXPECT_EQ(Daten("auswahltexte"), (std::vector<String>{zeile}));
}

TEST_F(AltImport, VelorinDeviceRackAndComponentFiles) {
  Exec("TRUNCATE geraete");
  Tabelle("schraenke", 40);
  Tabelle("ak_komponenten", 20);
  Verbinden();
  // Debug mode shows its steps and still imports every listed file.
  F()->oDebug = true;
  ASSERT_TRUE(Lauf(dbeditor::Import_Velorin, "Velorin_3", "|Geräte|*.dat|geraete|60|2|kunde\\geraete\\|"));
  EXPECT_TRUE(Box("Funktion Importieren - zImpo:"));
  EXPECT_TRUE(Box("Zeile 1  00:\r\r=> |PC02|Lager|"));
  EXPECT_TRUE(Box("Zeile 2  96:\r\r=> 96Herr "));
  EXPECT_TRUE(Box("Starte Auslesen der Tabelle wegen Felddaten: geraete"));
  EXPECT_TRUE(Box("Zeile 1  00:\r\r=> |PC01|Büro|"));
  EXPECT_TRUE(Box("Zeile 1  95:\r\r=> 951. Wartung"));
  F()->oDebug = false;
  // Only the last three history lines; a "|" in a remark stays in that remark; values are
  // trimmed; field 61 is beyond the table's columns.
  // clang-format off
  EXPECT_EQ(Daten("geraete"),
            (std::vector<String>{
                Zeile(60, {{1, "PC01"},
                           {2, "Büro"},
                           {56, "~~~\xB0" "A1\xB0" "Bestellung\xB0~~~"},
                           {57, "~~~\xB0Z1\xB0Maus\xB0~~~"},
                           {58, "Bemerkung mit | Trenner"},
                           {59, "HerrMeier\xA6IT"},
                           {60, "3. Wartung\xB0neu\r\n4. Wartung\r\n5. Wartung"}}),
                Zeile(60, {{1, "PC02"}, {2, "Lager"}, {56, "~~~"}, {57, "~~~"}})}));
  // clang-format on

  ASSERT_TRUE(Lauf(dbeditor::Import_Velorin, "Velorin_3", "|Schränke|*.dat|schraenke|40|3|kunde\\schraenke\\|"));
  // clang-format off
  EXPECT_EQ(Daten("schraenke"),
            (std::vector<String>{Zeile(40, {{1, "Schrank1"},
                                            {2, "S1"},
                                            {3, "Raum 1"},
                                            {4, "*"},
                                            {5, "Gruppe"},
                                            {6, "Modell"},
                                            {20, "*"},
                                            {21, "Gruppe"},
                                            {22, "Modell"},
                                            {40, "~~~\xB0Panel_1\xB0Patchs\xB0" "24\xB0~~~\xB0Panel2\xB0x\xB0~~~"}}),
                                 Zeile(40, {{1, "Schrank2"}, {2, "S2"}, {20, "*"}, {40, "~~~"}})}));
  // clang-format on

  ASSERT_TRUE(Lauf(dbeditor::Import_Velorin, "Velorin_3",
                   "|AK_Komponenten|*HE_*.dat|ak_komponenten|20|4|kunde\\schraenke\\ak_komponenten\\|"));
  EXPECT_EQ(Daten("ak_komponenten"), (std::vector<String>{Zeile(20, {{1, "switch kern"},
                                                                     {2, "Cisco"},
                                                                     {19, "12HE_Switch Kern.dat"},
                                                                     {20,
                                                                      "~~~\xB0\xB0Port_1\xB0"
                                                                      "frei\xB0~~~\xB0\xB0Port2\xB0"
                                                                      "belegt\xB0~~~"}})}));
}

TEST_F(AltImport, FailuresStopOrAreSkipped) {
  Tabelle("gebaeude", 2, {{1, "VARCHAR(8)"}});
  Verbinden();
  const String row = "|Gebäude|gebäude.dat|gebaeude|1|1|kunde\\konfiguration\\|";
  F()->oCatchError = true;
  // The fourth line is too long for its column: with errors not ignored the import stops there and
  // keeps the rows before it.
  F()->oImErrorIgnore = false;
  EXPECT_FALSE(Lauf(dbeditor::Import_Velorin, "Velorin_3", row));
  EXPECT_EQ(Daten("gebaeude").size(), 3u);
  EXPECT_TRUE(Box("Fehler beim Importieren. Abbruch der Funktion."));
  EXPECT_NE(ImportLog().find("\t\t4\tEintragen des Datensatzes (Record) NICHT erfolgreich."), String::npos);
  // Ignored: the other rows go in, the run counts as done.
  F()->oImErrorIgnore = true;
  Headless()->Reset();
  EXPECT_TRUE(Lauf(dbeditor::Import_Velorin, "Velorin_3", row));
  EXPECT_EQ(Daten("gebaeude").size(), 6u);
  EXPECT_TRUE(Headless()->Boxes.empty());

  // A listed file deleted meanwhile is traced and skipped.
  DeleteFile(ordner + "gebäude.dat");
  EXPECT_TRUE(dbeditor::Import_Velorin(1, 1, ordner, "", dateien, F()->frm1_rtf4_Status));
  EXPECT_NE(ImportLog().find("Gebäude.dat => Exists: 0   iTyp: 1"), String::npos);
  // No file listed, or a negative row: false without a message.
  EXPECT_FALSE(Lauf(dbeditor::Import_Velorin, "Velorin_3", row));
  EXPECT_FALSE(dbeditor::Import_Velorin(1, -1, ordner, "", dateien, F()->frm1_rtf4_Status));
  EXPECT_TRUE(Headless()->Boxes.empty());
  // A table that does not exist stops the import before any file is read.
  EXPECT_FALSE(Lauf(dbeditor::Import_Velorin, "Velorin_3", "|Raum|*.dat|raum|1|1|kunde\\geraete\\|"));
  EXPECT_TRUE(Box("Tabellendaten konnten nicht geladen werden!?\r\r=> SELECT * FROM `raum`"));
  EXPECT_EQ(ImportLog().find("PC01.dat"), String::npos);
}

TEST_F(AltImport, PasswordManagerKindsAndNoValueInTheLog) {
  Tabelle("profile", 2);
  Tabelle("profil_", 3, {{2, "VARCHAR(8)"}});
  Verbinden();
  F()->oCatchError = false;
  ASSERT_TRUE(Lauf(dbeditor::Import_Pellmoor, "Pellmoor", "|Profile|profile.dat|profile|1|0|kunde\\profile\\|"));
  EXPECT_EQ(Daten("profile"), (std::vector<String>{"|Bank|Geheim1|", "|Mail ohne Trenner||"}));
  // Kind 1: every file but profile.dat; the surplus value is dropped, the too long one refused.
  ASSERT_TRUE(Lauf(dbeditor::Import_Pellmoor, "Pellmoor", "|Profileinträge|*.dat|profil_|2|1|kunde\\profile\\|"));
  EXPECT_EQ(dateien->Items->Count, 2);
  EXPECT_EQ(Daten("profil_"), (std::vector<String>{"|Zweiter|Pw2|Überzählig|"}));
  EXPECT_TRUE(Box("Form1 -> Tabellenfunktion Fehler!"));
  EXPECT_NE(ImportLog().find("\t\t1\tEintragen des Datensatzes (Record) NICHT erfolgreich."), String::npos);
  // Neither the records nor their statements reach a log or a message.
  const String logs = ImportLog() + F()->frm1_rtf1_Status->Lines->Text;
  for (const char* geheim : {"Geheim1", "Kennwort", "Pw2", "Mail ohne", "Müller"}) {
    EXPECT_EQ(logs.find(geheim), String::npos) << geheim;
    for (size_t i = 0; i < Headless()->Boxes.size(); ++i)
      EXPECT_EQ(Headless()->Boxes[i].Text.find(geheim), String::npos) << geheim;
  }
}

TEST_F(AltImport, HelpDeskRecordModes) {
  Tabelle("archiv", 35);
  Tabelle("eskalation", 3);
  Tabelle("mitarbeiter", 35);
  Tabelle("standorte", 5);
  Tabelle("kategorien", 2);
  Verbinden();
  const String produkt = "Quarvo_ZizoVezu_3";
  ASSERT_TRUE(Lauf(dbeditor::Import_Quarvo_ZizoVezu, produkt, "|Archiv|*.dat|archiv|35|1|kunde\\archiv\\|"));
  const String marke = "16.12.2026, 09:05:07  (Mi)   Importiert aus QH3";
  EXPECT_EQ(Daten("archiv"), (std::vector<String>{Zeile(35, {{1, "A-1"},
                                                             {2, "Drucker"},
                                                             {3, "24.11.2025, 18:15:30"},
                                                             {4, "Meier"},
                                                             {29, marke},
                                                             {30, "0"},
                                                             {31, "2025-11-24"},
                                                             {32, "18:15:30"},
                                                             {33, "2025-11-24"},
                                                             {34, "18:15:30"}}),
                                                  // No readable time stamp: today and now.
                                                  Zeile(35, {{1, "A-2"},
                                                             {2, "Netz"},
                                                             {3, "kein Datum"},
                                                             {4, "C:\xA6quarvo_zizovezu_4\xA6x"},
                                                             {29, marke},
                                                             {30, "0"},
                                                             {31, kHeute},
                                                             {32, kJetzt},
                                                             {33, kHeute},
                                                             {34, kJetzt}})}));

  ASSERT_TRUE(Lauf(dbeditor::Import_Quarvo_ZizoVezu, produkt,
                   "|Eskalation|eskalation.dat|eskalation|2|3|kunde\\konfiguration\\|"));
  const String grund = "Grundeintrag = Nicht ändern!!!";
  EXPECT_EQ(Daten("eskalation"), (std::vector<String>{"|" + grund + "|[Status offen]|rot|",
                                                      "|" + grund + "|Stufe II|gelb|", "||Hinweis|grün|"}));

  // Staff: the first line is a heading; field 11 leads, fields 17, 18 and 25 to 30 are emptied.
  ASSERT_TRUE(Lauf(dbeditor::Import_Quarvo_ZizoVezu, produkt,
                   "|Mitarbeiter|zuordnungen.dat|mitarbeiter|35|4|kunde\\konfiguration\\|"));
  std::vector<std::pair<int, String>> w{{1, "f11"}};
  for (int i = 2; i <= 11; ++i) w.emplace_back(i, "f" + std::to_string(i - 1));
  for (int i = 12; i <= 24; ++i)
    if (i != 17 && i != 18) w.emplace_back(i, "f" + std::to_string(i));
  for (int i = 31; i <= 33; ++i) w.emplace_back(i, "f" + std::to_string(i - 1));
  String erwartet = "|";
  for (int i = 1; i <= 35; ++i) {
    String v;
    for (const auto& [nr, s] : w)
      if (nr == i) v = s;
    erwartet += v + "|";
  }
  EXPECT_EQ(Daten("mitarbeiter"), (std::vector<String>{erwartet}));

  ASSERT_TRUE(Lauf(dbeditor::Import_Quarvo_ZizoVezu, produkt,
                   "|Standorte|standorte.dat|standorte|5|5|kunde\\konfiguration\\|"));
  EXPECT_EQ(Daten("standorte"), (std::vector<String>{"|Köln|Dom 1|50667|NRW||", "|Bonn|Markt|53111|||"}));

  // Plain lists, quiet: no detailed line, a pause after each record.
  F()->oKeineTexte = true;
  F()->frm1_rtf4_Status->Clear();
  ASSERT_TRUE(Lauf(dbeditor::Import_Quarvo_ZizoVezu, produkt,
                   "|Kategorien|kategorien.dat|kategorien|2|9|kunde\\konfiguration\\|"));
  EXPECT_EQ(Daten("kategorien"), (std::vector<String>{"||Hardware|", "||Soft'ware\xA6Lizenz|"}));
  EXPECT_EQ(pausen, (std::vector<int>{100, 100}));
  EXPECT_EQ(ImportLog().find("Importdaten"), String::npos);
}

TEST_F(AltImport, HelpDeskSelectionLists) {
  Auswahltexte();
  Exec(
      "INSERT INTO auswahltexte (`01_Auswahltext`, `02_Inhalt`) VALUES ('Auswahltext_15', 'alt'), "
      "('Auswahltext_8', 'bleibt')");
  Verbinden();
  // Emptying is on, but the selection lists' table is never emptied.
  F()->oImTabLeeren = true;
  const String produkt = "Quarvo_ZizoVezu_3";
  ASSERT_TRUE(Lauf(dbeditor::Import_Quarvo_ZizoVezu, produkt,
                   "|Auswahlliste => Kategorien|kategorien.dat|auswahltexte|2|15|kunde\\konfiguration\\|"));
  EXPECT_EQ(Daten("auswahltexte"),
            (std::vector<String>{"|Auswahltext_15|Hardware\rSoft'ware\xA6Lizenz\r|", "|Auswahltext_8|bleibt|"}));
  EXPECT_NE(ImportLog().find("\t\t1\tEintragen des Datensatzes (Record) erfolgreich."), String::npos);
  // A list without its row: nothing changes, and the status says so.
  F()->frm1_rtf4_Status->Clear();
  ASSERT_TRUE(Lauf(dbeditor::Import_Quarvo_ZizoVezu, produkt,
                   "|Auswahlliste => Betrifft|betrifft.dat|auswahltexte|2|11|kunde\\konfiguration\\|"));
  EXPECT_EQ(Daten("auswahltexte").size(), 2u);
  EXPECT_NE(ImportLog().find("\t\t1\tEintragen des Datensatzes (Record) NICHT erfolgreich."), String::npos);
}

TEST_F(AltImport, InfoCenterFileRules) {
  Tabelle("meldungen", 15);
  Tabelle("originalmeldungen", 3);
  Tabelle("alarmzuordnungen", 3);
  Exec("INSERT INTO meldungen (`01_Feld`) VALUES ('vorher')");
  Verbinden();
  F()->oImTabLeeren = true;
  const String produkt = "Dravel_Infocenter";
  ASSERT_TRUE(Lauf(dbeditor::Import_DravelInfocenter, produkt,
                   "|Meldungen|?\?\?\?-\?\?  *.txt|meldungen|15|1|kunde\\meldungen\\|"));
  EXPECT_EQ(dateien->Items->Count, 2);
  // Only a message file's name brings the date rule; an unreadable stamp gives today and now.
  // clang-format off
  EXPECT_EQ(Daten("meldungen"),
            (std::vector<String>{
                Zeile(15, {{1, "03.05.2026, 07:08:09"}, {2, "Server"}, {3, "Platte voll"}, {13, "2026-05-03"}, {14, "07:08:09"}}),
                Zeile(15, {{1, "unlesbar"}, {2, "Host"}, {3, "x"}, {13, kHeute}, {14, kJetzt}}),
                Zeile(15, {{1, "03.05.2026, 07:08:09"}, {2, "Host"}})}));
  // clang-format on
  // A message copy whole in value 1 with ";" for its own "|".
  ASSERT_TRUE(Lauf(dbeditor::Import_DravelInfocenter, produkt,
                   "|Originalmeldungen|?\?\?\?-\?\?*Original.txt|originalmeldungen|15|1|kunde\\backup\\|"));
  EXPECT_EQ(Daten("originalmeldungen"), (std::vector<String>{"|Server;Platte;voll|||", "|ohne Trenner|||"}));
  ASSERT_TRUE(Lauf(dbeditor::Import_DravelInfocenter, produkt,
                   "|Alarmzuordnungen|alarmzuordnungen.txt|alarmzuordnungen|5|1|kunde\\konfiguration\\|"));
  EXPECT_EQ(Daten("alarmzuordnungen"), (std::vector<String>{"|Alarm 1|Meier\xA6Schulz||"}));
}

}  // namespace
