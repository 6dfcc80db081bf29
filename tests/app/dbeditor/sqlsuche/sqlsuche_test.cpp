// The SQL search: the statement built from the criteria, the time lists and the presets file, the
// run (read-only, its lines on the status page, the main log kept), and the record functions that
// delete, copy and move only the shown rows.
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"

#include <fstream>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/editor_fixture.h"
#include "app/foundation/statusprotokoll.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using dbeditor::Form7;
using dbeditor::SQLBauen;
using dbeditor::Vorgaben;
using editortest::EditorTest;

Vorgaben Basis() {
  Vorgaben v;
  v.Tabelle = "Adressen";
  v.Quote = "`";
  v.Felder = {"01_Name", "02_Ort", "03_Datum"};
  v.Angehakt = {true, true, true};
  v.Richtung = "Aufsteigend";
  v.Limit = "[ohne]";
  return v;
}

TEST(SQLSucheBauen, TheCriteriaGiveTheStatement) {
  struct Fall {
    const char* name;
    std::function<void(Vorgaben&)> setzen;
    const char* erwartet;
  } faelle[] = {
      {"example",
       [](Vorgaben& v) {
         v.Zeilen[0] = {"01_Name", "LIKE %...%", "Meier", ""};
         v.SortFeld = "01_Name";
         v.Richtung = "Absteigend";
         v.Limit = "100";
       },
       "SELECT * FROM `Adressen` WHERE `01_Name` LIKE '%Meier%' ORDER BY `01_Name` DESC  LIMIT 100"},
      {"one field unticked", [](Vorgaben& v) { v.Angehakt[1] = false; }, "SELECT `01_Name`,`03_Datum` FROM `Adressen`"},
      {"none ticked by hand",
       [](Vorgaben& v) {
         v.Angehakt = {false, false, false};
       },
       "SELECT * FROM `Adressen`"},
      {"only row 2 filled",
       [](Vorgaben& v) {
         v.Zeilen[0] = {"01_Name", "=", "", ""};
         v.Zeilen[1] = {"02_Ort", "=", "Ulm", "AND"};
       },
       "SELECT * FROM `Adressen` WHERE `02_Ort` = 'Ulm'"},
      {"rows end at the first empty field",
       [](Vorgaben& v) {
         v.Zeilen[0] = {"01_Name", "", "a", ""};
         v.Zeilen[2] = {"02_Ort", "=", "Ulm", "OR"};
       },
       "SELECT * FROM `Adressen` WHERE `01_Name` LIKE 'a'"},
      {"quotes, backslashes, connectors",
       [](Vorgaben& v) {
         v.Zeilen[0] = {"01_Name", "=", "O'Neil \\ x", ""};
         v.Zeilen[1] = {"02_Ort", "IS NULL", "", "OR"};
       },
       "SELECT * FROM `Adressen` WHERE `01_Name` = 'O''Neil \\\\ x' OR `02_Ort` IS NULL"},
      {"unknown operator: the row does not count",
       [](Vorgaben& v) {
         v.Zeilen[0] = {"01_Name", "= 1 OR 1 =", "x", ""};
         v.Zeilen[1] = {"02_Ort", ">=", "M", "AND"};
       },
       "SELECT * FROM `Adressen` WHERE `02_Ort` >= 'M'"},
      {"date range alone",
       [](Vorgaben& v) {
         v.DatumFeld = "03_Datum";
         v.Datum1 = "2010-01-01";
         v.Datum2 = "2099-12-31";
       },
       "SELECT * FROM `Adressen` WHERE `03_Datum` BETWEEN '2010-01-01' AND '2099-12-31'"},
      {"open date range and a time range",
       [](Vorgaben& v) {
         v.Zeilen[0] = {"01_Name", "LIKE", "M%", ""};
         v.DatumFeld = "03_Datum";
         v.Datum1 = "2020-05-01";
         v.ZeitFeld = "03_Datum";
         v.Zeit1 = "08:00:00";
         v.Zeit2 = "16:00:00";
       },
       "SELECT * FROM `Adressen` WHERE `01_Name` LIKE 'M%' AND `03_Datum` >= '2020-05-01' AND `03_Datum` BETWEEN "
       "'08:00:00' AND '16:00:00'"},
      {"no identifier quote: bare names, the sort field in backticks",
       [](Vorgaben& v) {
         v.Quote = "";
         v.Angehakt[2] = false;
         v.SortFeld = "02_Ort";
       },
       "SELECT 01_Name,02_Ort FROM Adressen ORDER BY `02_Ort` ASC"},
  };
  for (const Fall& f : faelle) {
    Vorgaben v = Basis();
    f.setzen(v);
    EXPECT_EQ(SQLBauen(v), f.erwartet) << f.name;
  }
  const std::vector<String> z = dbeditor::Uhrzeiten();
  ASSERT_EQ(z.size(), 97u);
  EXPECT_EQ(z[1], "00:15:00");
  EXPECT_EQ(z[95], "23:45:00");
  EXPECT_EQ(z.back(), "23:59:59");
  EXPECT_EQ(dbeditor::DatumISO("24.12.2020"), "2020-12-24");
  EXPECT_EQ(dbeditor::UhrzeitText("08.10.00"), "08:10:00");
}

class SQLSuche : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    F()->zDBEditorIni = F()->zProgPfad + "Kunde/kunde_db_editor.ini";
    Verbinden();
    F()->oCatchError = true;
    F()->zHochkomma = "`";
    Form7->Pause = [this](int ms) { pausen.push_back(ms); };
  }
  // The dialog shown, its start run, on the records page's table.
  void Oeffnen(const String& tabelle) {
    F()->Datensaetzeseite->frm1_cb6_Tabelle->ItemIndex =
        F()->Datensaetzeseite->frm1_cb6_Tabelle->Items->IndexOf(tabelle);
    F()->frm1_tabReiter->ActivePage = F()->frm1_tabRecords;
    Form7->Show();
    Headless()->AdvanceClock(300);
    Application->ProcessMessages();
  }
  void Senden(const String& sql) {
    Form7->frm7_mem1_SQL->Text = sql;
    Form7->frm7_btn1_SendenClick(nullptr);
  }
  // Runs a record function of the result page, answering every question with Yes.
  String Funktion(int modus, const String& ziel = "") {
    if (modus == 0) {
      Headless()->Answer(IDYES, "löschen!?");
      Form7->frm7_menuAlleLoeschenClick(nullptr);
    } else {
      Headless()->Answer(IDYES, "Tabellen mit gleichem Feldaufbau");
      if (modus == 1)
        Form7->frm7_menuDatenKopierenClick(nullptr);
      else
        Form7->frm7_menuDatenVerschiebenClick(nullptr);
      Form7->frm7_cb2_Tabelle->ItemIndex = Form7->frm7_cb2_Tabelle->Items->IndexOf(ziel);
      Headless()->Answer(IDYES, modus == 1 ? "kopieren?" : "verschieben!?");
      Form7->frm7_btn2_OKClick(nullptr);
    }
    return Headless()->Boxes.back().Text;
  }
  std::vector<int> pausen;
};

TEST_F(SQLSuche, TheStartPreselectsTheTableAndThePresetsFileFillsTheCriteria) {
  std::ofstream(F()->zKonfigPfad + "DB_Editor_SQL_Suchvorgaben.txt", std::ios::binary)
      << "Velorin_6\r\n|adressen|\r\nFeld1|Ulm|Ort||=|\r\nFeld2|B%|Name|AND|LIKE|\r\nFeld3|x|Fehlt|OR|=|\r\n"
      << "Uhr von|08:10:00|Notiz|\r\nUhr bis|16:00:00|\r\n";
  Form7->frm7_btn1_SuchFile->Tag = 1;
  Oeffnen("geraete");
  EXPECT_FALSE(F()->Enabled);
  EXPECT_EQ(Form7->frm7_ed1_DBName->Text(), editortest::DbName());
  EXPECT_EQ(Form7->frm7_cb1_Tabelle->Text(), "adressen");  // the presets' table
  EXPECT_EQ(Form7->frm7_lbl1_SuchProg->Caption(), "Programm: Velorin_6");
  EXPECT_EQ(Form7->frm7_cb1_Feld1->Text(), "Ort");
  EXPECT_EQ(Form7->frm7_cb1_Feld3->Text(), "");          // a field the table lacks leaves the control alone
  EXPECT_EQ(Form7->frm7_cb1_Time1->Text(), "00:00:00");  // no quarter hour: the first entry
  EXPECT_EQ(Form7->frm7_cb1_Time2->Text(), "16:00:00");
  EXPECT_EQ(Form7->frm7_mem1_SQL->Text(),
            "SELECT * FROM `adressen` WHERE `Ort` = 'Ulm' AND `Name` LIKE 'B%' AND `Notiz` BETWEEN '00:00:00' AND "
            "'16:00:00'");
  Headless()->Answer(IDYES, "Wollen Sie alle Suchangaben und die SQL-Anzeige löschen?");
  Form7->frm7_img1_SchereClick(nullptr);
  EXPECT_EQ(Form7->frm7_mem1_SQL->Text(), "SELECT * FROM `adressen`");
  EXPECT_FALSE(Form7->frm7_ed1_Suche2->Enabled);
  EXPECT_FALSE(Form7->frm7_cb1_Time1->Enabled);
  Form7->frm7_btnBeendenClick(nullptr);
  EXPECT_TRUE(F()->Enabled);
}

TEST_F(SQLSuche, TheRunShowsTheResultAndItsLinesAndRefusesAllButOneSelect) {
  Oeffnen("adressen");
  TextRTF(0, clBlue, 8, "Arial", 4, F()->frm1_rtf1_Status, "vorher im Protokoll");
  Senden("select Name, Ort from adressen order by Name");
  TStringGrid* g = Form7->frm7_grd2_Daten;
  EXPECT_EQ(Form7->frm7_lbl2_Titel->Caption(), "Inhalt der Tabelle (3):");
  EXPECT_EQ(g->Cells[0][0], "|Name|Ort|");
  EXPECT_EQ(g->Cells[0][3], "|O'Neil|Bonn|");
  EXPECT_EQ(Form7->frm7_tabReiter->ActivePage, Form7->frm7_tab2_Ergebnis);
  const String seite = Form7->frm7_rtf3_Status->Lines->Text;
  EXPECT_NE(seite.find("SQL-Rückgabe\tSpalten/Zeilen = 2/3"), String::npos) << seite;
  EXPECT_EQ(seite.find("vorher im Protokoll"), String::npos);
  EXPECT_NE(Status().find("vorher im Protokoll"), String::npos);
  EXPECT_EQ(Status().find("Spalten/Zeilen = 2/3"), String::npos);

  // Refused with the reason; the memo has no key filter, so the filter is never named.
  for (const auto& [s, grund] : std::vector<std::pair<const char*, const char*>>{
           {"UPDATE adressen SET Ort = 'x'", "keine SELECT-Anweisung"},
           {"Select * FROM adressen", "keine SELECT-Anweisung"},
           {"SELECT 1; DROP TABLE adressen", "zweite Anweisung nach ';'"},
           {"SELECT LOAD_FILE('/etc/passwd')", "LOAD_FILE ist nicht erlaubt"}}) {
    Senden(s);
    EXPECT_EQ(
        Headless()->Boxes.back().Text,
        String("Die SQL Anweisung darf nur ein SELECT-Befehl sein,\rz.B. SELECT * From `adressen`\r\r=> ") + grund)
        << s;
  }
  Senden("   ");
  EXPECT_EQ(Headless()->Boxes.back().Text, "Bitte geben Sie erst Suchangaben bzw. einen SQL Befehl an.");
  EXPECT_EQ(g->Cells[0][3], "|O'Neil|Bonn|");
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM adressen WHERE Ort = 'x'"), std::vector<String>{"|0|"});

  // A failing statement leaves no rows of the run before: the grid is empty, the count 0, and the
  // status bar names the server's reason, as the status page does.
  Senden("SELECT * FROM fehlt");
  EXPECT_EQ(g->RowCount, 2);
  EXPECT_EQ(g->Cells[0][1], "");
  EXPECT_EQ(g->Cells[0][0], "||");
  EXPECT_EQ(Form7->frm7_lbl2_Titel->Caption(), "Inhalt der Tabelle (0):");
  const String leiste = Form7->frm7_stbStatus->SimpleText;
  EXPECT_NE(leiste.find("SQL Fehler => Fehler in der SQL-Anweisung: Table '"), String::npos) << leiste;
  EXPECT_NE(leiste.find(".fehlt' doesn't exist [Fehler 1146]"), String::npos) << leiste;
  EXPECT_NE(String(Form7->frm7_rtf3_Status->Lines->Text).find("SQL Fehler => SELECT * FROM fehlt"), String::npos);
  // The next run that succeeds shows its rows again.
  Senden("select Name, Ort from adressen order by Name");
  EXPECT_EQ(g->Cells[0][3], "|O'Neil|Bonn|");
  EXPECT_EQ(Form7->frm7_lbl2_Titel->Caption(), "Inhalt der Tabelle (3):");
  EXPECT_EQ(String(Form7->frm7_stbStatus->SimpleText).find("SQL Fehler"), String::npos);

  // The CSV save quotes a value that holds the separator or a line break.
  Exec("INSERT INTO adressen VALUES ('Semi;kolon', 'A \"B\"', 'x')");
  Senden("SELECT Name, Ort FROM adressen WHERE Name LIKE 'Semi%'");
  Form7->frm7_menuSichernCSVClick(nullptr);
  const String text = LoadFileData(F()->zTempPfad + "Export.txt");
  EXPECT_NE(text.find("\"Semi;kolon\";\"A \"\"B\"\"\""), String::npos) << text;
}

// A search text with quotes and backslashes finds exactly the rows holding it in every mode of the
// server: the quote is doubled, so the literal ends at the same byte whether the server reads
// backslash escapes or not. (Written as \' it was refused as an open literal, and under
// NO_BACKSLASH_ESCAPES "\' OR 1=1 -- " returned every row.) Without backslash escapes the doubled
// backslash stands for two.
TEST_F(SQLSuche, SearchTextsFindTheirOwnRowsInEveryMode) {
  Exec(
      "INSERT INTO adressen VALUES ('a\\\\', 'eins', NULL), ('a\\\\\\\\', 'zwei', NULL), "
      "('\\\\'' OR 1=1 -- ', 'drei', NULL), ('\\\\\\\\'' OR 1=1 -- ', 'vier', NULL)");
  Oeffnen("adressen");
  Form7->frm7_cb1_Feld1->ItemIndex = Form7->frm7_cb1_Feld1->Items->IndexOf("Name");
  Form7->frm7_cb1_Operator1->ItemIndex = Form7->frm7_cb1_Operator1->Items->IndexOf("=");
  const struct {
    const char* text;
    const char* ort;     // the row found with backslash escapes
    const char* ortNbe;  // and without
  } faelle[] = {{"O'Neil", "Bonn", "Bonn"}, {"a\\", "eins", "zwei"}, {"\\' OR 1=1 -- ", "drei", "vier"}};
  for (const char* modus :
       {"", "ANSI_QUOTES", "NO_BACKSLASH_ESCAPES", "ANSI_QUOTES,NO_BACKSLASH_ESCAPES", "MSSQL", "ORACLE", "ANSI"}) {
    TSQLQuery q;
    q.SQLConnection = F()->frm1_sqlConnect1;
    q.SQL->Text = String("SET SESSION sql_mode = '") + modus + "'";
    q.ExecSQL();
    const bool nbe = String(modus).find("NO_BACKSLASH_ESCAPES") != String::npos;
    for (const auto& f : faelle) {
      Form7->frm7_ed1_Suche1->Text = f.text;
      Form7->frm7_btn1_AktuellClick(nullptr);
      Form7->frm7_btn1_SendenClick(nullptr);
      EXPECT_EQ(Form7->frm7_lbl2_Titel->Caption(), "Inhalt der Tabelle (1):") << modus << " " << f.text;
      const String zeile = Form7->frm7_grd2_Daten->Cells[0][1];
      EXPECT_NE(zeile.find(String("|") + (nbe ? f.ortNbe : f.ort) + "|"), String::npos)
          << modus << " " << f.text << zeile;
    }
  }
}

TEST_F(SQLSuche, DeletingTakesOnlyRowsTheResultIdentifies) {
  Oeffnen("geraete");
  Senden("SELECT * FROM geraete WHERE FELD_ID = 2");
  // Without right 32 nothing is asked and nothing deleted.
  const String admin = F()->zAktBenutzer;
  F()->zAktBenutzer = "|Gast||" + String(100, '0') + "|||";
  const size_t boxen = Headless()->Boxes.size();
  Form7->frm7_menuAlleLoeschenClick(nullptr);
  EXPECT_EQ(Headless()->Boxes.size(), boxen + 1);  // the refusal only
  EXPECT_NE(Headless()->Boxes.back().Text.find("Geprüftes Benutzerrecht: 32"), String::npos);
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM geraete"), std::vector<String>{"|2|"});
  F()->zAktBenutzer = admin;
  // With FELD_ID shown: exactly the shown row goes.
  EXPECT_EQ(Funktion(0), "Funktion\t: Datensätze löschen\rAnzahl  \t: 1\r\r");
  EXPECT_EQ(Zeilen("SELECT FELD_ID FROM geraete"), std::vector<String>{"|1|"});
  EXPECT_EQ(Form7->frm7_lbl2_Titel->Caption(), "Inhalt der Tabelle (0):");

  // Without FELD_ID: by the table's key, only when the key value occurs once; a partial field list
  // deletes nothing.
  Exec("CREATE TABLE doppelt (Name VARCHAR(20), Ort TEXT)");
  Exec("INSERT INTO doppelt VALUES ('A', 'x'), ('A', 'y'), ('B', 'z'), ('C', 'q')");
  F()->frm1_lb2_Tabellen->Items->Add("doppelt");
  F()->Datensaetzeseite->DatensaetzeTabellen();
  Form7->frm7_cb1_Tabelle->ItemIndex = Form7->frm7_cb1_Tabelle->Items->IndexOf("doppelt");
  Senden("SELECT Name FROM doppelt");
  EXPECT_EQ(Funktion(0), "Funktion\t: Datensätze löschen\rAnzahl  \t: 0\r\r");
  EXPECT_EQ(Form7->frm7_lbl2_Titel->Caption(), "Inhalt der Tabelle (4):");  // nothing counted: kept
  Senden("SELECT * FROM doppelt WHERE Name IN ('A', 'B')");
  EXPECT_EQ(Funktion(0), "Funktion\t: Datensätze löschen\rAnzahl  \t: 1\r\r");
  EXPECT_EQ(Zeilen("SELECT * FROM doppelt ORDER BY Name, Ort"), (std::vector<String>{"|A|x|", "|A|y|", "|C|q|"}));
  // A key value with a quote still gives a valid statement.
  Form7->frm7_cb1_Tabelle->ItemIndex = Form7->frm7_cb1_Tabelle->Items->IndexOf("adressen");
  Senden("SELECT * FROM adressen WHERE Name = 'O''Neil'");
  EXPECT_EQ(Funktion(0), "Funktion\t: Datensätze löschen\rAnzahl  \t: 1\r\r");
  EXPECT_EQ(Zeilen("SELECT Name FROM adressen ORDER BY Name"), (std::vector<String>{"|Anton|", "|Berta|"}));
  // Nothing shown: every function says so.
  Form7->frm7_menuAlleLoeschenClick(nullptr);
  EXPECT_EQ(Headless()->Boxes.back().Text, "Es ist kein Datensatz für diese Funktion vorhanden.");
}

TEST_F(SQLSuche, CopyingAndMovingWriteTheShownRowsAndMoveDeletesOnlyCopiedOnes) {
  Exec("CREATE TABLE archiv LIKE geraete");
  Exec("INSERT INTO geraete (`01_Name`) SELECT CONCAT('Massen', seq) FROM seq_1_to_598");
  F()->frm1_lb2_Tabellen->Items->Add("archiv");
  F()->Datensaetzeseite->DatensaetzeTabellen();
  Oeffnen("geraete");
  // The target must differ from the source.
  Senden("SELECT * FROM geraete WHERE FELD_ID <= 2");
  Headless()->Answer(IDYES, "Tabellen mit gleichem Feldaufbau");
  Form7->frm7_menuDatenKopierenClick(nullptr);
  Form7->frm7_cb2_Tabelle->ItemIndex = Form7->frm7_cb2_Tabelle->Items->IndexOf("geraete");
  Form7->frm7_btn2_OKClick(nullptr);
  EXPECT_EQ(Headless()->Boxes.back().Text, "Bitte wählen Sie erst eine gültige Zieltabelle aus.");
  EXPECT_TRUE(Form7->frm7_pan2_Auswahl->Visible);
  Form7->frm7_img2_CancelClick(nullptr);

  EXPECT_EQ(Funktion(1, "archiv"), "Funktion\t: Datensätze kopieren\rAnzahl  \t: 2\r\r");
  EXPECT_EQ(Zeilen("SELECT `01_Name` FROM archiv ORDER BY FELD_ID"), (std::vector<String>{"|PC1|", "|PC2|"}));
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM geraete"), std::vector<String>{"|600|"});
  // A partial field list is not copied and so not deleted by a move.
  Senden("SELECT FELD_ID, `01_Name` FROM geraete WHERE FELD_ID <= 2");
  EXPECT_EQ(Funktion(2, "archiv"), "Funktion\t: Datensätze verschieben\rAnzahl  \t: 0\r\r");
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM geraete"), std::vector<String>{"|600|"});
  // Moving all 600 rows pauses after every 251.
  Exec("DELETE FROM archiv");
  Senden("SELECT * FROM geraete");
  EXPECT_EQ(Funktion(2, "archiv"), "Funktion\t: Datensätze verschieben\rAnzahl  \t: 600\r\r");
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM geraete"), std::vector<String>{"|0|"});
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM archiv"), std::vector<String>{"|600|"});
  EXPECT_EQ(pausen, (std::vector<int>{2000, 2000}));
}

}  // namespace
