// Record operations against the private server: show a device into the device tab's controls,
// find by name, clean names, write, rename by saving, delete, and the list reload.
#include <gtest/gtest.h>

#include "objects_fixture.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace objtest;

class RecordsTest : public ObjectsTest {
 protected:
  // Shows the list row of a device as the device-change timer does.
  String Zeigen(const String& name) {
    const int r = StrToInt(DatenAktuell(92, 0, name, ""));
    Liste()->Row = r;
    H()->AdvanceClock(250);
    return Form1->Geraete->frm1_grdGeraet->Cells[1][0];
  }
};

TEST_F(RecordsTest, ListLoadsSortedBothWaysAndRefusesUnknownSortColumns) {
  Verbinden();
  Laden();
  const std::vector<String> auf = {"Maus", "PC-A", "PC-B", "PC-C", "__Systemeintrag__"};
  EXPECT_EQ(Namen(), auf);
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Caption(), "Geräte (5):");
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Tag, 5);
  EXPECT_EQ(Panel(2), "Geräte: 5");
  EXPECT_NE(Panel(6).find(" Aktualisierung = "), String::npos);
  EXPECT_TRUE(Form1->Geraete->frm1_img1_Markierten->Enabled);
  EXPECT_TRUE(Form1->Geraete->frm1_btn1_Aktuell->Enabled);
  EXPECT_EQ(DatenAktuell(93, 0, "PC-A", ""), Liste()->Cells[0][2]);

  ASSERT_EQ(Aktualisieren(0, 3, 1, "01_Name", Liste()).Ergebnis, 1);
  EXPECT_EQ(Namen(), std::vector<String>(auf.rbegin(), auf.rend()));
  // A sort column from the settings that is no column of the table sorts by name.
  ASSERT_EQ(Aktualisieren(0, 1, 0, "01_Name` DESC; DROP TABLE geraete; --", Liste()).Ergebnis, 1);
  EXPECT_EQ(Namen(), auf);
  ASSERT_EQ(Aktualisieren(0, 1, 1, "04_standort", Liste()).Ergebnis, 1);  // column names are case-blind
  EXPECT_EQ(Name(1), "Maus");                                             // "Lager"
  EXPECT_EQ(Name(2), "PC-A");                                             // "Büro 1"
  EXPECT_TRUE(Headless()->Boxes.empty());
}

// The object list fills its grid and gives what it loaded; the device tab's count, wait hint, tools
// and status panels are left to the tab (GeraeteReiter::ListeLaden).
TEST_F(RecordsTest, TheListFillsOnlyItsGridAndGivesTheRowsLoaded) {
  Verbinden();
  Form1->Geraete->frm1_lblTab1_1->Caption = "vorher";
  Form1->Geraete->frm1_btn1_Aktuell->Enabled = false;
  const String panel = Panel(2);
  const Listenladung l = Aktualisieren(0, 1, 99, "01_Name", Liste());
  EXPECT_EQ(l.Ergebnis, 1);
  EXPECT_EQ(l.Anzahl, 5);
  EXPECT_EQ(Liste()->RowCount, 6);
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Caption(), "vorher");
  EXPECT_FALSE(Form1->Geraete->frm1_btn1_Aktuell->Enabled);
  EXPECT_EQ(Panel(2), panel);
  const Listenladung nichts = Aktualisieren(1, 1, 99, "01_Name", Liste());  // mode 1 loads nothing
  EXPECT_EQ(nichts.Ergebnis, 1);
  EXPECT_EQ(nichts.Anzahl, -1);
  EXPECT_EQ(Liste()->RowCount, 6);
}

TEST_F(RecordsTest, ReloadReselectsTheLastDeviceAndKeepsFilterHeightsInMode100) {
  Verbinden();
  Form1->oMerkeGera = true;
  Form1->zLastGeraet = "PC-B";
  Laden();
  EXPECT_EQ(Liste()->Row, 3);
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "PC-B");
  EXPECT_TRUE(Form1->Geraete->frm1_tmr1_GeraWechsel->Enabled);
  H()->AdvanceClock(250);
  EXPECT_EQ(Form1->Geraete->frm1_txt_Geraet->Caption(), "PC-B");

  Liste()->RowHeights[2] = 0;
  ASSERT_EQ(Aktualisieren(100, 1, 0, "", Liste()).Ergebnis, 1);
  EXPECT_EQ(Liste()->RowHeights[2], 0);
  ASSERT_EQ(Aktualisieren(0, 1, 0, "", Liste()).Ergebnis, 1);
  EXPECT_EQ(Liste()->RowHeights[2], Liste()->DefaultRowHeight);

  Form1->zLastGeraet = "gibt es nicht";
  Liste()->Row = 4;
  ASSERT_EQ(Aktualisieren(0, 1, 0, "", Liste()).Ergebnis, 1);
  EXPECT_EQ(Liste()->Row, 1);
}

TEST_F(RecordsTest, EmptyTableAndFailingStatementLeaveOneRow) {
  Verbinden();
  auto c = testdb::RootConnection(DbName());
  testdb::Exec(c.get(), "DELETE FROM geraete");
  ASSERT_EQ(Form1->Geraete->ListeLaden(0, 1, 0, ""), 1);
  EXPECT_EQ(Liste()->RowCount, 2);
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Caption(), "Geräte (1):");
  testdb::Exec(c.get(), "DROP TABLE geraete");
  ASSERT_EQ(Form1->Geraete->ListeLaden(0, 1, 0, ""), 1);
  EXPECT_EQ(Liste()->Cells[0][1], "|__Systemeintrag__|Unbekannt (?\?)||||");
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Tag, 1);
}

TEST_F(RecordsTest, WithoutServerTheSampleFileFillsTheList) {
  auto schreibe = [&](const String& text) {
    std::ofstream(ToSystemPath(Form1->zProgPfad + "Beispieldaten_Geräte.txt"), std::ios::binary) << text;
  };
  struct Fall {
    String datei;
    std::vector<String> namen;
    int n;
  };
  String fuenfzehn;
  for (int i = 1; i <= 15; ++i) fuenfzehn += "|G" + IntToStr(i) + "|\r\n";
  const Fall faelle[] = {
      {fuenfzehn, {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9", "G10"}, 10},
      {"|Eins|\r\n", {"Eins", ""}, 2},
      {"|A|\r\n\r\n  |B|  \r\n|C|\r\n", {"A", "B", "C"}, 3},
  };
  for (const Fall& f : faelle) {
    schreibe(f.datei);
    Headless()->Boxes.clear();
    ASSERT_EQ(Form1->Geraete->ListeLaden(0, 1, 0, ""), 1);
    EXPECT_EQ(Namen(), f.namen);
    EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Caption(), "Geräte (" + IntToStr(f.n) + "):");
    ASSERT_EQ(Headless()->Boxes.size(), 1u);
    EXPECT_NE(Headless()->Boxes[0].Text.find("Geräte laden - keine Datenbankverbindung!?"), String::npos);
  }
  // No file: the full system entry, count 0, the list tools stay off; sortDir 99 asks nothing.
  std::filesystem::remove(ToSystemPath(Form1->zProgPfad + "Beispieldaten_Geräte.txt"));
  Headless()->Boxes.clear();
  ASSERT_EQ(Form1->Geraete->ListeLaden(0, 1, 99, ""), 1);
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_EQ(DateiPipe(1, 20, Liste()->Cells[0][1], ""), "! Nicht löschen - Grundeintrag");
  EXPECT_EQ(DateiPipe(1, 22, Liste()->Cells[0][1], ""), " > Automatisch");
  EXPECT_EQ(Form1->Geraete->frm1_lblTab1_1->Caption(), "Geräte (0):");
  EXPECT_FALSE(Form1->Geraete->frm1_img1_Markierten->Enabled);
  EXPECT_FALSE(Form1->Geraete->frm1_lbl_Tab1->Visible);
}

TEST_F(RecordsTest, ShowFillsTheDeviceTab) {
  Verbinden();
  Laden();
  Form1->iAuftragAnz = 5;
  auto* auswahl = dynamic_cast<TStringGrid*>(Form1->FindComponent("frm1_grdS_Auswahl"));
  auswahl->Cells[0][1] = "|R1||Keller|";

  const String rec = Zeigen("PC-A");
  EXPECT_EQ(DateiPipe(1, 3, rec, ""), "INV-1");
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "PC-A");
  EXPECT_EQ(Form1->Geraete->frm1_edUndo->Text(), rec);
  EXPECT_EQ(Form1->zLastGeraet, "PC-A");
  EXPECT_EQ(Panel(0), " Aktuelle Gerätedaten: PC-A");
  EXPECT_EQ(Form1->iAuftragAnz, 10);
  EXPECT_EQ(Form1->Geraete->frm1_grd4_Auftrag->RowCount, 11);
  EXPECT_EQ(DateiPipe(1, 1, Form1->Geraete->frm1_grd4_Auftrag->Cells[0][2], ""), "Auftrag 2");
  EXPECT_EQ(Form1->Geraete->frm1_lblTab4_1->Caption(), "Aufträge (2 von 10):");
  EXPECT_TRUE(Form1->Geraete->frm1_lbl_Tab4->Visible);
  // LINK entries take the linked device's fields 2, 3, 4, 15 and 12; a deleted device leaves them empty.
  const String maus = Form1->Geraete->frm1_grd7_Zubehoer->Cells[0][1];
  EXPECT_EQ(DateiPipe(1, 2, maus, ""), "Eingabe (EI)");
  EXPECT_EQ(DateiPipe(1, 5, maus, ""), "SN-M");
  EXPECT_EQ(DateiPipe(1, 6, maus, ""), "10.0.0.9");
  const String weg = Form1->Geraete->frm1_grd7_Zubehoer->Cells[0][2];
  EXPECT_EQ(DateiPipe(1, 1, weg, ""), "GONE");
  EXPECT_EQ(DateiPipe(1, 2, weg, ""), "");
  EXPECT_EQ(DateiPipe(1, 20, weg, ""), "LINK");
  EXPECT_TRUE(Form1->Geraete->frm1_panGeraLinks->Visible);
  EXPECT_EQ(Form1->Geraete->frm1_lblTab7_1->Caption(), "Zubehör (3 von 10):");
  EXPECT_EQ(Form1->Geraete->frm1_mem5_Bemerkung->Text(), "Bemerkung A");
  EXPECT_EQ(Form1->Geraete->frm1_lblTab8_1->Caption(), "Einträge (2):");
  // Racks of socket and patches, the old notation included, with the location of the selection list.
  TStrings* racks = Form1->Geraete->frm1_cb3_Schrank->Items;
  ASSERT_EQ(racks->Count, 4);
  EXPECT_EQ(racks->Strings[0], "[Bitte Schrank wählen]");
  EXPECT_EQ(racks->Strings[1], "R2");
  EXPECT_EQ(racks->Strings[2], "R1  (Keller)");
  EXPECT_EQ(racks->Strings[3], "S01.001");
  EXPECT_FALSE(Form1->Geraete->frm1_img3_Geraet->Visible);
  EXPECT_EQ(Form1->Geraete->frm1_pan1_Schloss->Tag, 0);

  // A socket on another device's port: that device's racks, this device's lock.
  Zeigen("PC-B");
  EXPECT_TRUE(Form1->Geraete->frm1_img3_Geraet->Visible);
  EXPECT_EQ(Form1->Geraete->frm1_lblTab3_1->Hint, "PC-A");
  EXPECT_EQ(racks->Count, 4);
  EXPECT_EQ(Form1->Geraete->frm1_pan1_Schloss->Tag, 2);
  EXPECT_EQ(DatenAktuell(1, 0, "", ""), "|-1|-1|");

  // The system entry always counts as protected.
  Zeigen("__Systemeintrag__");
  EXPECT_EQ(DateiPipe(1, 61, Form1->Geraete->frm1_grdGeraet->Cells[1][0], ""), "Systemschutz");
  EXPECT_EQ(racks->Strings[0], "[keine Angabe im Feld Dose/Patches]");
  EXPECT_EQ(DatenAktuell(1, 0, "", ""), "|-1|-1|");
  EXPECT_EQ(DatenAktuell(2, 0, "", ""), Form1->Geraete->frm1_grdGeraet->Cells[1][0]);
}

TEST_F(RecordsTest, ShowWithoutServerMarksLinksAndRefusesAMissingRow) {
  Verbinden();
  Laden();
  Form1->frm1_btn1_dbConnect->Click();  // disconnect
  ASSERT_NE(Panel(5), "0");
  Zeigen("PC-A");
  EXPECT_EQ(DateiPipe(1, 2, Form1->Geraete->frm1_grd7_Zubehoer->Cells[0][1], ""), "<kein DB Connect>");
  EXPECT_EQ(DateiPipe(1, 6, Form1->Geraete->frm1_grd7_Zubehoer->Cells[0][1], ""), "<kein DB Connect>");

  Liste()->RowCount = 1;
  Headless()->Boxes.clear();
  EXPECT_EQ(DatenAktuell(1, 0, "", ""), "error");
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_NE(Headless()->Boxes[0].Text.find("Index falsch iRow: "), String::npos);
}

TEST_F(RecordsTest, FindCleanAndConfirm) {
  Verbinden();
  Laden();
  Liste()->RowCount = 7;
  Liste()->Cells[0][6] = "|PC-A|zweite|";
  Liste()->RowHeights[2] = 0;  // hidden by a filter: found all the same
  EXPECT_EQ(DatenAktuell(92, 0, "PC-A", ""), "2");
  EXPECT_EQ(DatenAktuell(92, 0, "pc-a", ""), "-1");
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_EQ(DatenAktuell(90, 0, "Fehlt", ""), "-1");
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text,
            "Kann Gerät >Fehlt< in der Liste nicht finden?\r\rFunktion daher nicht möglich.");
  EXPECT_EQ(DatenAktuell(91, 0, "PC-C", ""), "4");
  EXPECT_EQ(Liste()->Row, 4);
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "PC-C");
  EXPECT_EQ(DatenAktuell(10, 0, "PC-C", ""), "");

  Headless()->Boxes.clear();
  EXPECT_EQ(DatenAktuell(100, 1, " a/b(c) ", ""), "a_b_c_");
  ASSERT_EQ(Headless()->Boxes.size(), 3u);
  EXPECT_NE(Headless()->Boxes[0].Text.find("Zeichen   \t: /"), String::npos);
  EXPECT_NE(Headless()->Boxes[1].Text.find("Zeichen   \t: ("), String::npos);
  EXPECT_NE(Headless()->Boxes[2].Text.find("Zeichen   \t: )"), String::npos);
  EXPECT_EQ(DatenAktuell(100, 0, "", ""), "");
  EXPECT_EQ(DatenAktuell(100, 0, "*:/", ""), "___");

  Headless()->Answer(IDYES, "Wollen Sie das Gerät >PC-A< löschen?");
  EXPECT_EQ(DatenAktuell(20, 0, "PC-A", "löschen"), "Wollen Sie das Gerät >PC-A< löschen?");
  Headless()->Answer(IDNO, "Wollen Sie das Gerät >PC-A< löschen?");
  EXPECT_EQ(DatenAktuell(20, 0, "PC-A", "löschen"), "");
  Headless()->Answer(IDOK, "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.");
  EXPECT_EQ(DatenAktuell(21, 0, "__Systemeintrag__", "x"), "");
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 2);
}

TEST_F(RecordsTest, WriteRenameAndDeleteWithJournalLines) {
  Verbinden();
  Laden();
  Liste()->Row = 1;  // "Maus": the written record must not land here
  String neu = Geraet({{1, "PC-NEU"}, {3, "C:\\Daten"}});
  EXPECT_EQ(DatenAktuell(150, 0, neu, ""), "ok");
  EXPECT_EQ(Gespeichert("PC-NEU", "03_InventarNr"), "C:" + String(1, char(166)) + "Daten");
  EXPECT_EQ(Name(1), "Maus");  // not in the list: the list stays
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "PC-NEU");
  EXPECT_NE(Journal().find("Gerät geändert (Gerät: PC-NEU)    PC: PC-TEST"), String::npos);

  // Saving PC-A under its name updates its row and puts the record into its list row.
  String a = DatenAktuell(93, 0, "PC-A", "");
  a = DateiPipe(2, 3, a, "INV-2");
  EXPECT_EQ(DatenAktuell(150, 0, a, ""), "ok");
  EXPECT_EQ(Gespeichert("PC-A", "03_InventarNr"), "INV-2");
  EXPECT_EQ(Liste()->Cells[0][2], a);
  EXPECT_EQ(Name(1), "Maus");

  // Renamed by saving: a new row; the old one stays until deleted.
  EXPECT_EQ(DatenAktuell(150, 0, DateiPipe(2, 1, a, "PC-A2"), ""), "ok");
  EXPECT_EQ(Gespeichert("PC-A2", "03_InventarNr"), "INV-2");
  EXPECT_EQ(DatenAktuell(151, 0, a, ""), "ok");
  EXPECT_EQ(Gespeichert("PC-A", "03_InventarNr"), "<keine Zeile>");
  EXPECT_NE(Journal().find("Gerät gelöscht (Gerät: PC-A)"), String::npos);
  EXPECT_EQ(DatenAktuell(151, 0, Geraet({{1, "nie da"}}), ""), "ok");

  EXPECT_EQ(DatenAktuell(160, 0, Geraet({{1, "PC-R"}}), ""), "ok");
  EXPECT_EQ(DatenAktuell(161, 0, Geraet({{1, "PC-I"}}), ""), "ok");
  EXPECT_NE(Journal().find("Gerät-Bereichfsunktion (Bezeichnung: PC-R)    PC: PC-TEST"), String::npos);
  EXPECT_NE(Journal().find("Gerät-Importfunktion Fremddaten (Gerät eingetragen: PC-I)    PC: PC-TEST"), String::npos);
  EXPECT_EQ(DatenAktuell(92, 0, "PC-R", ""), "-1");

  // A record that does not fit the table is refused.
  EXPECT_EQ(DatenAktuell(150, 0, "|kurz|", ""), "not ok");

  // Without a connection: nothing written, but the header and field grid show the record.
  Form1->frm1_btn1_dbConnect->Click();
  EXPECT_TRUE(Headless()->Boxes.Read("Eintragen des Datensatzes (Record) NICHT"));
  Headless()->Boxes.clear();
  EXPECT_EQ(DatenAktuell(150, 0, Geraet({{1, "PC-OFF"}}), ""), "db error");
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "PC-OFF");
  EXPECT_EQ(DateiPipe(1, 1, Form1->Geraete->frm1_grdGeraet->Cells[1][0], ""), "PC-OFF");
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_NE(Headless()->Boxes[0].Text.find("keine aktive Datenbankverbindung!?"), String::npos);
  Headless()->Answer(IDOK, "keine aktive Datenbankverbindung!?");
  EXPECT_EQ(DatenAktuell(160, 0, Geraet({{1, "PC-OFF"}}), ""), "db error");
}

// A save's journal row: written by the save's own transaction into a journal table of the five
// columns, as the journal writes it; into a table with another column name the usual way, after
// the commit; without a table only the file line. Each save gives one file line; a refused save none.
TEST_F(RecordsTest, ASavesJournalRowGoesWithItsTransactionOrTheUsualWay) {
  Verbinden();
  Laden();
  auto c = testdb::RootConnection(DbName());
  const String fuenf =
      "(FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Datum_Zeit` TEXT, `02_Computer` TEXT, "
      "`03_Benutzer` TEXT, `04_Text` TEXT, `05_Version` TEXT)";
  struct Fall {
    const char* tabelle;  // CREATE TABLE berichte ...; "" none
    bool zeile;           // a row for the save
  } faelle[] = {
      {"", false},
      {"(FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Datum_Zeit` TEXT, `02_Computer` TEXT, `03_Benutzer` TEXT, "
       "`04_Text` TEXT, `05_Stand` TEXT)",
       true},
      {"*", true},
  };
  int nr = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(nr);
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS berichte");
    if (*f.tabelle)
      testdb::Exec(c.get(), "CREATE TABLE berichte " + (String(f.tabelle) == "*" ? fuenf : String(f.tabelle)));
    const String name = "PC-J" + IntToStr(nr++);
    ASSERT_EQ(DatenAktuell(150, 0, Geraet({{1, name}, {3, "INV"}}), ""), "ok");
    const String text = "Gerät geändert (Gerät: " + name + ")    PC: PC-TEST";
    const String j = Journal();
    EXPECT_NE(j.find(text), String::npos);
    EXPECT_EQ(j.find(text), j.rfind(text));
    if (!*f.tabelle) continue;
    std::vector<String> zeilen = testdb::PipeRows(c.get(), "SELECT * FROM berichte");
    ASSERT_EQ(zeilen.size(), f.zeile ? 1u : 0u);
    // The same row as the journal's own entry of that text.
    ASSERT_TRUE(BerichtFunktion(3, 2, text));
    zeilen = testdb::PipeRows(c.get(), "SELECT * FROM berichte ORDER BY FELD_ID");
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(DateiPipe(2, 1, zeilen[0], ""), DateiPipe(2, 1, zeilen[1], ""));
  }
  // Refused by another workstation's lock: no row, no line.
  testdb::Exec(c.get(), "DELETE FROM berichte");
  const String vorher = Journal();
  EXPECT_EQ(DatenAktuell(150, 0, DatenAktuell(93, 0, "PC-C", ""), ""), "gesperrt");
  EXPECT_EQ(Journal(), vorher);
  EXPECT_TRUE(testdb::PipeRows(c.get(), "SELECT * FROM berichte").empty());

  // The connection lost before the commit: neither the record nor its row, and no line.
  TSQLQuery id;
  id.SQLConnection = Form1->frm1_sqlConnect1;
  id.Open("SELECT CONNECTION_ID()", {});
  const String verbindung = id.Fields[0]->AsString;
  id.Close();
  DB_SetVorDemCommit([&] { testdb::Exec(c.get(), "KILL " + verbindung); });
  Form1->oCatchError = true;
  H()->Answer(IDOK, "Eintragen des Datensatzes (Record) NICHT erfolgreich.");
  EXPECT_EQ(DatenAktuell(150, 0, DateiPipe(2, 3, DatenAktuell(93, 0, "Maus", ""), "INV-X"), ""), "not ok");
  DB_SetVorDemCommit(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(Gespeichert("Maus", "03_InventarNr"), "INV-M");
  EXPECT_EQ(Journal(), vorher);
  EXPECT_TRUE(testdb::PipeRows(c.get(), "SELECT * FROM berichte").empty());
  testdb::Exec(c.get(), "DROP TABLE berichte");
}

// A bulk write's run looks list rows up in an index of the names: the first row of a name, a row
// that moved or a row added since the index was built; the name label and field grid show the last
// record once the run ends.
TEST_F(RecordsTest, BulkRunFindsRowsThroughItsIndexAndShowsTheLastRecordAtItsEnd) {
  Verbinden();
  Laden();
  Liste()->RowCount = 7;
  Liste()->Cells[0][6] = "|PC-A|zweite|";
  Form1->Geraete->frm1_lblGeraet->Caption = "vorher";
  String b;
  {
    const objekte::Schreiblauf lauf;
    const String a = DateiPipe(2, 3, DatenAktuell(93, 0, "PC-A", ""), "INV-7");
    EXPECT_EQ(DatenAktuell(150, 0, a, ""), "ok");
    EXPECT_EQ(Liste()->Cells[0][2], a);
    EXPECT_EQ(Liste()->Cells[0][6], "|PC-A|zweite|");
    EXPECT_EQ(DatenAktuell(150, 0, Geraet({{1, "PC-NEU"}}), ""), "ok");
    EXPECT_EQ(Name(1), "Maus");
    EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "vorher");

    // PC-A and PC-B change rows; a device joins the list.
    const String pcb = Liste()->Cells[0][3];
    Liste()->Cells[0][3] = Liste()->Cells[0][2];
    Liste()->Cells[0][2] = pcb;
    Liste()->RowCount = 8;
    Liste()->Cells[0][7] = "| PC-Z |";
    EXPECT_EQ(DatenAktuell(92, 0, "PC-Z", ""), "7");
    b = DateiPipe(2, 3, DatenAktuell(93, 0, "PC-B", ""), "INV-8");
    EXPECT_EQ(DatenAktuell(150, 0, b, ""), "ok");
    EXPECT_EQ(Liste()->Cells[0][2], b);
    EXPECT_EQ(Liste()->Cells[0][3], a);
    EXPECT_EQ(DatenAktuell(92, 0, "PC-A", ""), "3");
  }
  EXPECT_EQ(Gespeichert("PC-B", "03_InventarNr"), "INV-8");
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "PC-B");
  EXPECT_EQ(Form1->Geraete->frm1_grdGeraet->Cells[1][0], b);
}

// A bulk write's batch inserts store each value as the single write stores it (trimmed, "\" as
// character 166, quotes and line breaks kept) and read the device table's columns once for the run;
// an INSERT that fails against a table changed meanwhile makes the next batch read them again, and
// the next run writes into the columns as they are then.
TEST_F(RecordsTest, BulkRunInsertsReadTheColumnsOnceAndFollowAChangedTable) {
  Verbinden();
  Laden();
  auto c = testdb::RootConnection(DbName());
  // The program connection's own SELECTs so far (the statistics query is no SELECT).
  auto selects = [] {
    TSQLQuery q;
    q.SQLConnection = Form1->frm1_sqlConnect1;
    q.Open("SHOW SESSION STATUS LIKE 'Com_select'", {});
    return std::atol(String(q.Fields[1]->AsString).c_str());
  };
  auto satz = [](const String& name) {
    return Geraet({{1, name},
                   {3, "a'b\\c"},
                   {4, "  vorn und hinten  "},
                   {5, "\"x\" \x1A y"},
                   {6, "ä \xA6 ü"},
                   {58, "Zeile 1\r\nZeile 2"}});
  };
  std::vector<String> berichte;
  ASSERT_EQ(DatenAktuell(150, 1, satz("Einzeln"), ""), "ok");
  // A list row of a name not in the table yet takes the inserted record.
  Liste()->RowCount = Liste()->RowCount + 1;
  Liste()->Cells[0][Liste()->RowCount - 1] = "|Stapel|alt|";
  {
    const objekte::Schreiblauf lauf;
    const long vorher = selects();
    EXPECT_EQ(objekte::NeueEintragen({satz("Stapel"), Geraet({{1, " Neu-1 "}})}, berichte), (std::vector<char>{1, 1}));
    EXPECT_EQ(objekte::NeueEintragen({Geraet({{1, "Neu-2"}})}, berichte), std::vector<char>{1});
    EXPECT_EQ(selects() - vorher, 1);
  }
  EXPECT_EQ(Liste()->Cells[0][Liste()->RowCount - 1], satz("Stapel"));
  EXPECT_EQ(berichte, (std::vector<String>{"Gerät geändert (Gerät: Stapel)    PC: PC-TEST",
                                           "Gerät geändert (Gerät: Neu-1)    PC: PC-TEST",
                                           "Gerät geändert (Gerät: Neu-2)    PC: PC-TEST"}));
  EXPECT_EQ(Form1->Geraete->frm1_lblGeraet->Caption(), "Neu-2");
  const auto zeilen =
      testdb::PipeRows(c.get(), "SELECT * FROM geraete WHERE `01_Name` IN ('Einzeln', 'Stapel') ORDER BY FELD_ID");
  ASSERT_EQ(zeilen.size(), 2u);
  EXPECT_EQ(DateiPipe(2, 2, DateiPipe(2, 1, zeilen[1], ""), ""), DateiPipe(2, 2, DateiPipe(2, 1, zeilen[0], ""), ""));
  EXPECT_EQ(Gespeichert("Stapel", "03_InventarNr"),
            "a'b\xA6"
            "c");
  EXPECT_EQ(Gespeichert("Neu-1", "01_Name"), "Neu-1");

  testdb::Exec(c.get(), "ALTER TABLE geraete ADD Zusatz TEXT AFTER `60_F60`");
  {
    const objekte::Schreiblauf lauf;
    EXPECT_EQ(objekte::NeueEintragen({Satz(62, {{1, "Neu-3"}, {61, "dazu"}})}, berichte), std::vector<char>{1});
    testdb::Exec(c.get(), "ALTER TABLE geraete CHANGE Zusatz Anders TEXT");
    EXPECT_EQ(objekte::NeueEintragen({Satz(62, {{1, "Neu-4"}, {61, "eins"}})}, berichte), std::vector<char>{0});
    EXPECT_EQ(objekte::NeueEintragen({Satz(62, {{1, "Neu-5"}, {61, "zwei"}})}, berichte), std::vector<char>{1});
  }
  EXPECT_EQ(Gespeichert("Neu-3", "Anders"), "dazu");
  EXPECT_EQ(Gespeichert("Neu-4", "01_Name"), "<keine Zeile>");
  EXPECT_EQ(Gespeichert("Neu-5", "Anders"), "zwei");
}

}  // namespace
