// The Fields page and the field administration dialog over the test server: the field list with
// collations, the database sort, the schema statements (built, run and read back into the field
// list), the first-field protection on every path, the input panel's filters and lists, and the
// property list through the clipboard.
#include <functional>
#include <vector>

#include "app/dbeditor/editor_fixture.h"
#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/seiten/statusseite.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

using dbeditor::Form5;
using editortest::EditorTest;

class Felder : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Exec("DROP TABLE IF EXISTS felder, sortiert, ohne");
    Exec("CREATE TABLE ohne (a INT, b INT NOT NULL) ENGINE=MyISAM");
    Exec(
        "CREATE TABLE felder (FELD_ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, INDEX (FELD_ID), Nummer INT, Text1 "
        "VARCHAR(30),"
        " Memo1 TEXT CHARACTER SET latin1 COLLATE latin1_german1_ci) ENGINE=MyISAM CHARACTER SET latin1"
        " COLLATE latin1_general_ci");
    Exec("INSERT INTO felder (Nummer, Text1, Memo1) VALUES (7, 'a', 'b')");
    Verbinden();
  }
  // The Fields page lists the table.
  void Liste(const String& tabelle) {
    F()->Felderseite->frm1_cb7_Tabelle->ItemIndex = F()->Felderseite->frm1_cb7_Tabelle->Items->IndexOf(tabelle);
    ASSERT_GE(F()->Felderseite->frm1_cb7_Tabelle->ItemIndex, 0) << tabelle;
    F()->Felderseite->frm1_btn7_AktuellClick(nullptr);
  }
  static String Feld(int r) { return F()->Felderseite->frm1_grd7_Fields->Cells[0][r]; }
  // Opens the dialog on field `feld` of the list; `schritte` runs while it is shown, then
  // "Beenden" quits it (reading the list again after a change).
  void Oeffnen(int feld, const std::function<void()>& schritte) {
    F()->Felderseite->frm1_grd7_Fields->Row = feld;
    bool gelaufen = false;
    Headless()->SetModalDriver("Form5", [&](TCustomForm*) {
      EXPECT_FALSE(F()->Enabled);
      Headless()->AdvanceClock(300);
      Application->ProcessMessages();
      schritte();
      gelaufen = true;
      Headless()->Click(Form5->frm5_btnBeenden);
    });
    F()->Felderseite->frm1_img7_BearbeitenClick(nullptr);
    EXPECT_TRUE(gelaufen);
    EXPECT_TRUE(F()->Enabled);
  }
  static String Wert(int r) { return Form5->frm5_grdDaten->Cells[1][r]; }
  // Edits value row r through the input panel and takes it over.
  static void Eingeben(int r, const String& text) {
    String v;
    Form5->frm5_grdDatenGetEditText(Form5->frm5_grdDaten, 1, r, v);
    ASSERT_TRUE(Form5->frm5_panEingabe->Visible);
    if (dbeditor::NurAuswahl(r)) {
      Form5->frm5_cbP_Eingabe->ItemIndex = Form5->frm5_cbP_Eingabe->Items->IndexOf(text);
      ASSERT_GE(Form5->frm5_cbP_Eingabe->ItemIndex, 0) << text;
    } else {
      Form5->frm5_cbP_Eingabe->Text = "";
      Headless()->Type(Form5->frm5_cbP_Eingabe, text);
    }
    Headless()->Click(Form5->frm5_btnP_OK);
    EXPECT_FALSE(Form5->frm5_panEingabe->Visible);
  }
  String Box(size_t vonHinten = 1) {
    const auto& b = Headless()->Boxes;
    return b.size() >= vonHinten ? String(b[b.size() - vonHinten].Text) : String();
  }
  // The columns as the server lists them: "|name|type|collation|null|key|" per column.
  static std::vector<String> Spalten(const String& tabelle) {
    std::vector<String> out;
    for (const String& z : Zeilen("SHOW FULL COLUMNS FROM " + tabelle))
      out.push_back("|" + DateiPipeFeld(z, 1) + "|" + DateiPipeFeld(z, 2) + "|" + DateiPipeFeld(z, 3) + "|" +
                    DateiPipeFeld(z, 4) + "|" + DateiPipeFeld(z, 5) + "|");
    return out;
  }
  static String DateiPipeFeld(const String& z, int n) {
    size_t a = 0;
    for (int i = 0; i < n; ++i) a = z.find('|', a) + 1;
    return z.substr(a, z.find('|', a) - a);
  }
};

TEST_F(Felder, ListsTheFieldsWithTheirCollationsAndAFailedReadListsNone) {
  EXPECT_EQ(F()->Felderseite->frm1_grd7_Fields->Cells[0][0], dbeditor::kFelderTitel);
  EXPECT_EQ(F()->Felderseite->frm1_grd7_Fields->ColWidths[9], 0);  // MIME-Typ hidden
  Liste("felder");
  ASSERT_EQ(F()->Felderseite->frm1_grd7_Fields->RowCount, 5);
  EXPECT_EQ(F()->Felderseite->frm1_lbl7_Titel15->Caption(), "Inhalt der Tabelle (4):");
  EXPECT_EQ(kit::FT(1, Feld(1)), "FELD_ID");
  EXPECT_EQ(kit::FT(2, Feld(2)), "Integer");
  EXPECT_EQ(kit::FT(8, Feld(2)), "");  // a number has no collation
  EXPECT_EQ(kit::FT(1, Feld(3)), "Text1");
  EXPECT_EQ(kit::FT(2, Feld(3)), "String");
  EXPECT_EQ(kit::FT(5, Feld(3)), "3");
  EXPECT_EQ(kit::FT(8, Feld(3)), "latin1_general_ci");
  EXPECT_EQ(kit::FT(8, Feld(4)), "latin1_german1_ci");
  EXPECT_EQ(kit::F(9, Feld(4)), "");
  EXPECT_EQ(F()->Felderseite->frm1_cb7_Sortieren->Items->Count, 4);
  EXPECT_TRUE(F()->Felderseite->frm1_btn7_SortierenAZ->Enabled);
  EXPECT_TRUE(F()->Felderseite->frm1_img7_Export->Visible);
  EXPECT_EQ(F()->Felderseite->frm1_pan7_Info->Hint(), "felder");

  // An empty table lists its fields and their collations all the same.
  Liste("leer");
  ASSERT_EQ(F()->Felderseite->frm1_grd7_Fields->RowCount, 3);
  EXPECT_EQ(kit::FT(1, Feld(2)), "b");
  EXPECT_NE(kit::FT(8, Feld(2)), "");

  // A table that is gone: no fields.
  Exec("DROP TABLE leer");
  F()->oCatchError = true;
  Liste("leer");
  EXPECT_EQ(F()->Felderseite->frm1_lbl7_Titel15->Caption(), "Inhalt der Tabelle (0):");
  EXPECT_EQ(F()->Felderseite->frm1_grd7_Fields->RowCount, 2);
  EXPECT_FALSE(F()->Felderseite->frm1_img7_Export->Visible);

  // Clearing hides the edit image: a double click opens nothing.
  F()->Felderseite->frm1_img7_SchereClick(nullptr);
  EXPECT_FALSE(F()->Felderseite->frm1_img7_Bearbeiten->Visible);
  F()->Felderseite->frm1_grd7_Fields->OnDblClick(F()->Felderseite->frm1_grd7_Fields);
  EXPECT_TRUE(Headless()->ModalForms.empty());
}

TEST_F(Felder, SortsTheStoredRowsInTheDatabaseAndRefusesWithoutAList) {
  Headless()->Answer(IDOK, "Bitte aktualisieren Sie erst die Datenbank bzw. die Tabelle neu.");
  F()->Felderseite->frm1_btn7_SortierenAZ->Enabled = true;
  F()->Felderseite->frm1_btn7_SortierenAZClick(nullptr);
  EXPECT_FALSE(F()->Felderseite->frm1_btn7_SortierenAZ->Enabled);
  EXPECT_FALSE(F()->Felderseite->frm1_cb7_Sortieren->Enabled);

  Exec("CREATE TABLE sortiert (Name VARCHAR(10), `Ort Neu` VARCHAR(10)) ENGINE=MyISAM");
  Exec("INSERT INTO sortiert VALUES ('b', '2'), ('c', '1'), ('a', '3')");
  F()->frm1_btn2_dbConnect->Click();
  F()->frm1_btn2_dbConnect->Click();
  Liste("sortiert");
  F()->Felderseite->frm1_cb7_Sortieren->ItemIndex = F()->Felderseite->frm1_cb7_Sortieren->Items->IndexOf("Ort Neu");
  Headless()->Answer(IDOK, "Tabelle >sortiert< in der Datenbank nach dem Feld >Ort Neu< sortiert (Z-A).");
  F()->Felderseite->frm1_btn7_SortierenZAClick(nullptr);
  EXPECT_EQ(Zeilen("SELECT Name FROM sortiert"), (std::vector<String>{"|a|", "|b|", "|c|"}));
  EXPECT_EQ(F()->Felderseite->frm1_btn7_SortierenAZ->Tag, 0);
  F()->Felderseite->frm1_cb7_Sortieren->ItemIndex = F()->Felderseite->frm1_cb7_Sortieren->Items->IndexOf("Name");
  Headless()->Answer(IDOK, "(A-Z)");
  F()->Felderseite->frm1_btn7_SortierenAZClick(nullptr);
  EXPECT_EQ(Zeilen("SELECT `Ort Neu` FROM sortiert"), (std::vector<String>{"|3|", "|2|", "|1|"}));
  EXPECT_NE(Status().find("Feld sortieren A-Z:\tErfolgreich"), String::npos);
}

TEST(Feldbefehle, StatementsAndColumnDefinitions) {
  using namespace dbeditor;
  EXPECT_EQ(SqlFeldAendern("t`x", "alt", "neu", "INT NULL"), "ALTER TABLE `t``x` CHANGE `alt` `neu` INT NULL");
  EXPECT_EQ(SqlFeldNeu("t", "n", "TEXT", 0, ""), "ALTER TABLE `t` ADD `n` TEXT");
  EXPECT_EQ(SqlFeldNeu("t", "n", "TEXT", 1, ""), "ALTER TABLE `t` ADD `n` TEXT FIRST");
  EXPECT_EQ(SqlFeldNeu("t", "n", "TEXT", 2, "a`b"), "ALTER TABLE `t` ADD `n` TEXT AFTER `a``b`");
  EXPECT_EQ(SqlFeldLoeschen("t", "n"), "ALTER TABLE `t` DROP `n`");
  EXPECT_EQ(SqlFeldSchluessel("t", "n", 0, true), "ALTER TABLE `t` ADD INDEX (`n`)");
  EXPECT_EQ(SqlFeldSchluessel("t", "n", 1, true), "ALTER TABLE `t` ADD UNIQUE (`n`)");
  EXPECT_EQ(SqlFeldSchluessel("t", "n", 2, true), "ALTER TABLE `t` DROP PRIMARY KEY, ADD PRIMARY KEY (`n`)");
  EXPECT_EQ(SqlFeldSchluessel("t", "n", 2, false), "ALTER TABLE `t` ADD PRIMARY KEY (`n`)");
  EXPECT_EQ(SqlTabelleSortieren("t", "Ort Neu", true), "ALTER TABLE `t` ORDER BY `Ort Neu` DESC");

  struct Fall {
    String typ, laenge, autoInc, null, definition;
  } faelle[] = {
      {"STRING", "40", "", "0", "VARCHAR(40) CHARACTER SET latin1 COLLATE k NOT NULL"},
      {"String", "", "", "-1", "VARCHAR(255) CHARACTER SET latin1 COLLATE k NULL"},
      {"MEMO", "65535", "-1", "NULL", "TEXT CHARACTER SET latin1 COLLATE k NULL"},  // no AUTO_INCREMENT on text
      {"", "", "", "1", "TEXT CHARACTER SET latin1 COLLATE k NULL"},
      {"INTEGER", "4", "-1", "", "INT NOT NULL AUTO_INCREMENT"},
      {"Integer", "4", "0", "x", "INT NOT NULL"},
      {"WORD", "", "1", "0", "SMALLINT UNSIGNED NOT NULL AUTO_INCREMENT"},
      {"DATETIME", "", "-1", "0", "DATETIME NOT NULL"},
      {"FLOAT", "", "", "NULL", "DOUBLE NULL"},
  };
  for (const Fall& f : faelle) {
    const FeldWerte w{"n", f.typ, f.laenge, "", f.autoInc, f.null};
    EXPECT_EQ(SpaltenDefinition(TypAusZeile(f.typ, f.laenge), "latin1", "k", w), f.definition) << f.typ;
  }
  EXPECT_TRUE(TypAusZeile("Unknown", "").Typ.empty());
  const Spalte zahl{"n", "int(10) unsigned", "", "YES", "", ""};
  EXPECT_EQ(SpaltenDefinition(TypDerSpalte(zahl), "", "", {"n", "", "", "", "-1", "0"}),
            "int(10) unsigned NOT NULL AUTO_INCREMENT");
}

TEST_F(Felder, StatementsRunOnTheServerAndTheFieldListShowsThem) {
  Liste("felder");
  // A renamed integer column stays an integer; a second change names it by its new name.
  Oeffnen(2, [&] {
    EXPECT_EQ(Form5->frm5_lblIndex->Caption(), "Feld: 2 von 4");
    EXPECT_EQ(Wert(1), "Nummer");
    Eingeben(1, "Anzahl");
    EXPECT_TRUE(Form5->frm5_btnAendern->Enabled);
    Headless()->Answer(IDYES, "Wollen Sie das aktuelle Feld ändern?\r\rAnzahl  (Typ: Integer)");
    Headless()->Answer(IDOK, "Eintragen des Feldes (Field) erfolgreich.");
    Headless()->Click(Form5->frm5_btnAendern);
    EXPECT_FALSE(Form5->frm5_btnAendern->Enabled);
    Eingeben(1, "Menge");
    Headless()->Answer(IDYES, "Wollen Sie das aktuelle Feld ändern?");
    Headless()->Answer(IDOK, "Eintragen des Feldes (Field) erfolgreich.");
    Headless()->PressKey(Form5, VK_F3);
  });
  EXPECT_EQ(kit::FT(1, Feld(2)), "Menge");
  EXPECT_EQ(kit::FT(2, Feld(2)), "Integer");
  EXPECT_EQ(Spalten("felder")[1], "|Menge|int(11)||NO||");

  // The type row sets the type: STRING with a length, MEMO with the picked collation.
  Oeffnen(3, [&] {
    Eingeben(3, "50");
    Eingeben(11, "0");
    Headless()->Answer(IDYES, "Wollen Sie das aktuelle Feld ändern?");
    Headless()->Answer(IDOK, "erfolgreich");
    Headless()->Click(Form5->frm5_imgFeldOk);
    Headless()->Click(Form5->frm5_imgFeldVor);
    Eingeben(2, "MEMO");
    Eingeben(8, "latin1_german2_ci");
    Headless()->Answer(IDYES, "(Typ: MEMO)");
    Headless()->Answer(IDOK, "erfolgreich");
    Headless()->ClickMenu(Form5->frm5_MenuBearbeiten_Eintragen);
  });
  EXPECT_EQ(Spalten("felder")[2], "|Text1|varchar(50)|latin1_general_ci|NO||");
  EXPECT_EQ(Spalten("felder")[3], "|Memo1|text|latin1_german2_ci|NO||");
  EXPECT_EQ(kit::FT(8, Feld(4)), "latin1_german2_ci");

  // Inserts first, after a chosen field and last; a drop; keys.
  Oeffnen(3, [&] {
    Eingeben(1, "Vorne");
    Headless()->Answer(IDYES, "vorne NEU eintragen");
    Headless()->Answer(IDOK, "erfolgreich");
    Headless()->Click(Form5->frm5_btnNeuVorne);
    Eingeben(1, "Mitte");
    Eingeben(2, "INTEGER");
    Headless()->ChoosePopup("Menge");
    Headless()->Answer(IDYES, "neu EINFÜGEN (nach Feld >Menge<)");
    Headless()->Answer(IDOK, "erfolgreich");
    Headless()->Click(Form5->frm5_btnNeuMitte);
    Eingeben(1, "Hinten");
    Eingeben(2, "DATE");
    Headless()->Answer(IDYES, "hinten NEU eintragen");
    Headless()->Answer(IDOK, "erfolgreich");
    Headless()->PressKey(Form5, VK_F1);
    Eingeben(1, "Menge");
    Headless()->Answer(IDYES, "als Unique definieren");
    Headless()->Answer(IDOK, "Definition des Feldes (Field) als Unique erfolgreich.");
    Headless()->Click(Form5->frm5_btnUnique);
    Headless()->Answer(IDYES, "als Index definieren");
    Headless()->Answer(IDOK, "als Index erfolgreich");
    Headless()->Click(Form5->frm5_btnIndex);
    Headless()->Answer(IDYES, "als Primary Key definieren");
    Headless()->Answer(IDOK, "als Primary Key erfolgreich");
    Headless()->Click(Form5->frm5_btnPrimary);
    Eingeben(1, "Mitte");
    Headless()->Answer(IDYES, "wirklich löschen!?\r\rMitte");
    Headless()->Answer(IDOK, "Löschen des Feldes (Fields) erfolgreich.");
    Headless()->PressKey(Form5, VK_F4);
  });
  // The insert takes type and length rows as shown: "String" of data size 51 (a VARCHAR(50)).
  EXPECT_EQ(Spalten("felder"),
            (std::vector<String>{"|Vorne|varchar(51)|latin1_general_ci|NO||", "|FELD_ID|int(11)||NO|MUL|",
                                 "|Menge|int(11)||NO|PRI|", "|Text1|varchar(50)|latin1_general_ci|NO||",
                                 "|Memo1|text|latin1_german2_ci|NO||", "|Hinten|date||NO||"}));
  EXPECT_EQ(F()->Felderseite->frm1_lbl7_Titel15->Caption(), "Inhalt der Tabelle (6):");

  // A primary key on a table without one; a refused statement reports and keeps the buttons.
  Liste("ohne");
  Oeffnen(2, [&] {
    Headless()->Answer(IDYES, "Wollen Sie das aktuelle Feld wirklich als");
    Headless()->Answer(IDOK, "als Primary Key erfolgreich");
    Headless()->Click(Form5->frm5_btnPrimary);
    Eingeben(1, "a");
    Headless()->Answer(IDYES, "Wollen Sie das aktuelle Feld hinten NEU");
    Headless()->Answer(IDOK, "Eintragen des Feldes (Fields) NICHT erfolgreich.");
    Headless()->Click(Form5->frm5_btnNeuHinten);  // the column exists already
    EXPECT_TRUE(Form5->frm5_btnNeuHinten->Enabled);
  });
  EXPECT_EQ(Spalten("ohne"), (std::vector<String>{"|a|int(11)||YES||", "|b|int(11)||NO|PRI|"}));
}

// A name-keyed table built in the editor gets its unique name key with its name column; the
// addresses' key waits for their second name column. (The first field, FELD_ID, is protected: the
// dialog opens on a second one.)
TEST_F(Felder, ANameKeyedTableGetsItsNameKeyWithItsNameColumns) {
  Exec("DROP TABLE IF EXISTS geraetetypen, adressen");
  for (const char* t : {"geraetetypen", "adressen"})
    Exec("CREATE TABLE " + String(t) +
         " (FELD_ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, x TEXT) ENGINE=InnoDB "
         "CHARACTER SET latin1");
  F()->Statusseite->frm1_btn1_dbConnect->Click();
  Verbinden();
  auto schluessel = [](const String& t) {
    return Zeilen(
               "SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS WHERE "
               "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" +
               t + "' AND INDEX_NAME = 'name' AND NON_UNIQUE = 0")
        .front();
  };
  auto hinten = [&](const String& name) {
    Eingeben(1, name);
    Eingeben(2, "MEMO");
    Headless()->Answer(IDYES, "hinten NEU eintragen");
    Headless()->Answer(IDOK, "Eintragen des Feldes (Field) erfolgreich.");
    Headless()->Click(Form5->frm5_btnNeuHinten);
  };
  Liste("geraetetypen");
  Oeffnen(2, [&] { hinten("01_Bezeichnung"); });
  EXPECT_EQ(schluessel("geraetetypen"), "|01_Bezeichnung|");
  Liste("adressen");
  Oeffnen(2, [&] {
    hinten("01_Name");
    EXPECT_EQ(schluessel("adressen"), "||");
    hinten("02_Zusatz");
  });
  EXPECT_EQ(schluessel("adressen"), "|01_Name,02_Zusatz|");
}

TEST_F(Felder, TheProtectedFirstFieldIsRefusedOnEveryPath) {
  Liste("felder");
  const auto vorher = Spalten("felder");
  Oeffnen(1, [&] {
    EXPECT_TRUE(Form5->frm5_lblWarnung->Visible);
    EXPECT_TRUE(Form5->frm5_imgSchloss->Visible);
    EXPECT_FALSE(Form5->frm5_grdDaten->Enabled);
    EXPECT_FALSE(Form5->frm5_btnPrimary->Enabled);
    EXPECT_FALSE(Form5->frm5_imgZWEinfuegen->Enabled);
    const std::function<void()> wege[] = {
        [] { Headless()->PressKey(Form5, VK_F3); },
        [] { Headless()->PressKey(Form5, VK_F4); },
        [] { Headless()->PressKey(Form5, VK_F1); },
        [] { Headless()->PressKey(Form5, VK_F2); },
        [] { Headless()->Click(Form5->frm5_imgFeldOk); },
        [] { Headless()->Click(Form5->frm5_imgFeldLoeschen); },
        [] { Form5->frm5_btnPrimaryClick(nullptr); },
        [] { Form5->frm5_btnUniqueClick(nullptr); },
        [] { Form5->frm5_btnIndexClick(nullptr); },
        [] {
          Headless()->ChoosePopup("Text1");
          Form5->frm5_btnNeuMitte->Enabled = true;
          Headless()->Click(Form5->frm5_btnNeuMitte);
        },
    };
    for (const auto& weg : wege) {
      Headless()->Answer(IDOK, "Erstes Feld ist INDEX und daher geschützt");
      weg();
    }
    // Paste and clearing leave the field alone.
    Clipboard()->AsText = "||Feldinhalt/Feldwert|\r|Bezeichnung|Fremd|\r";
    Form5->frm5_imgZWEinfuegenClick(nullptr);
    Form5->frm5_imgSchereClick(nullptr);
    EXPECT_EQ(Wert(1), "FELD_ID");
    // With the protection off field 1 is like any other.
    Form5->frm5_imgOptionenClick(nullptr);
    Form5->frm5_clbOptionen->Checked[5] = false;
    Headless()->Click(Form5->frm5_clbOptionen);
    Form5->frm5_clbOptionenClickCheck(nullptr);
    EXPECT_FALSE(Form5->frm5_lblWarnung->Visible);
    EXPECT_TRUE(Form5->frm5_grdDaten->Enabled);
  });
  EXPECT_EQ(Spalten("felder"), vorher);
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(Felder, RefusedRightsChangeNothing) {
  Liste("felder");
  const auto vorher = Spalten("felder");
  // Rights 20 to 25 missing (right 4 opens the dialog).
  String rechte(100, '0');
  rechte[4] = '1';  // the editor's rights text holds right n at place n
  F()->zAktBenutzer = "|Gast||" + rechte + "|||";
  Oeffnen(2, [&] {
    Eingeben(1, "Neu");
    const std::function<void()> wege[] = {
        [] { Headless()->Click(Form5->frm5_btnAendern); },  [] { Headless()->Click(Form5->frm5_btnNeuHinten); },
        [] { Headless()->Click(Form5->frm5_btnNeuVorne); }, [] { Headless()->Click(Form5->frm5_imgFeldLoeschen); },
        [] { Headless()->Click(Form5->frm5_btnPrimary); },  [] { Headless()->Click(Form5->frm5_btnUnique); },
        [] { Headless()->Click(Form5->frm5_btnIndex); },
    };
    for (const auto& weg : wege) {
      Headless()->Answer(IDOK, "Ihre Benutzerrechte sind nicht ausreichend");
      weg();
    }
  });
  EXPECT_EQ(Spalten("felder"), vorher);
  // Without right 4 the dialog does not open.
  F()->zAktBenutzer = "|Gast||" + String(100, '0') + "|||";
  Headless()->Answer(IDOK, "Ihre Benutzerrechte sind nicht ausreichend");
  F()->Felderseite->frm1_img7_BearbeitenClick(nullptr);
  EXPECT_TRUE(Headless()->ModalForms.size() == 1);
}

TEST_F(Felder, SettingsKeptOnClosingAndAutomaticEnd) {
  {
    TIniFile ini(dir.string() + "/Kunde/kunde_db_editor.ini");
    ini.WriteInteger("FieldVerw", "StartX", -5);
    ini.WriteInteger("FieldVerw", "StartB", 300);
    ini.WriteBool("FieldVerw", "AutoEnde", true);
    ini.WriteBool("Datensatz", "Index1", false);
    ini.UpdateFile();
  }
  Liste("felder");
  bool gelaufen = false;
  Headless()->SetModalDriver("Form5", [&](TCustomForm*) {
    Headless()->AdvanceClock(300);
    EXPECT_EQ(Form5->Left(), 1);
    EXPECT_EQ(Form5->Width(), 600);
    EXPECT_FALSE(Form5->frm5_lblWarnung->Visible);  // protection off: field 1 like any other
    EXPECT_TRUE(Form5->frm5_grdDaten->Enabled);
    Form5->Left = 40;
    Eingeben(1, "Schluessel");
    Headless()->Answer(IDYES, "Wollen Sie das aktuelle Feld ändern?");
    Headless()->Answer(IDOK, "Eintragen des Feldes (Field) erfolgreich.");
    Headless()->Click(Form5->frm5_btnAendern);  // AutoEnde: quits and reads the list again
    gelaufen = true;                            // the dialog has ended itself: no "Beenden" here
  });
  F()->Felderseite->frm1_grd7_Fields->Row = 1;
  F()->Felderseite->frm1_img7_BearbeitenClick(nullptr);
  EXPECT_TRUE(gelaufen);
  EXPECT_EQ(kit::FT(1, Feld(1)), "Schluessel");
  TIniFile ini(dir.string() + "/Kunde/kunde_db_editor.ini");
  EXPECT_EQ(ini.ReadInteger("FieldVerw", "StartX", 0), 40);
  EXPECT_EQ(ini.ReadInteger("FieldVerw", "StartB", 0), 600);
  EXPECT_TRUE(ini.ReadBool("FieldVerw", "AutoEnde", false));
  EXPECT_FALSE(ini.ReadBool("Datensatz", "Index1", true));
}

TEST_F(Felder, FieldMenuInColumnsOf25AndItsCancelEntries) {
  Liste("geraete");  // FELD_ID and 60 columns
  Oeffnen(2, [&] {
    Eingeben(1, "Neu");
    for (int mal = 0; mal < 2; ++mal) {  // built anew at every click
      Headless()->ClosePopup();
      Headless()->Click(Form5->frm5_btnNeuMitte);
    }
    TMenuItem* menu = Form5->frm5_popFields->Items;
    ASSERT_EQ(menu->Count, 63);
    EXPECT_EQ(menu->Items[0]->Caption(), "FELD_ID");
    EXPECT_EQ(menu->Items[24]->Break, TMenuItem::mbNone);
    EXPECT_EQ(menu->Items[25]->Break, TMenuItem::mbBarBreak);
    EXPECT_EQ(menu->Items[50]->Break, TMenuItem::mbBarBreak);
    EXPECT_EQ(menu->Items[62]->Caption(), "Abbruch");
    // The separator and "Abbruch" start nothing.
    Form5->frm5_btnPopFieldClick(menu->Items[61]);
    Headless()->ChoosePopup("Abbruch");
    Headless()->Click(Form5->frm5_btnNeuMitte);
  });
  EXPECT_EQ(Headless()->Popups.size(), 3u);
  EXPECT_TRUE(Headless()->Boxes.empty());  // no question: nothing started
  EXPECT_EQ(Zeilen("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = "
                   "'geraete'"),
            std::vector<String>{"|61|"});
}

TEST_F(Felder, NavigationWrapsAndAFieldOutsideTheListIsRefused) {
  Liste("felder");
  Oeffnen(1, [&] {
    // clang-format off
    struct Schritt {
      TMenuItem* menu;
      String name;
    } schritte[] = {
        {Form5->frm5_MenuNavigation_Zurueck, "Memo1"},  // before the first field: the last
        {Form5->frm5_MenuNavigation_Vor, "FELD_ID"},    // past the last: the first
        {Form5->frm5_MenuNavigation_Vor, "Nummer"},
        {Form5->frm5_MenuNavigation_Letztes, "Memo1"},
        {Form5->frm5_MenuNavigation_Erstes, "FELD_ID"},
    };
    // clang-format on
    for (const Schritt& s : schritte) {
      Headless()->ClickMenu(s.menu);
      EXPECT_EQ(Wert(1), s.name) << s.menu->Caption();
    }
    EXPECT_EQ(Form5->frm5_grdDaten->Cells[0][2], "Feld Typ");
    EXPECT_EQ(Form5->frm5_grdDaten->Cells[1][0], "Feldinhalt/Feldwert");
    Form5->frm5_lblRow->Caption = "9";
    Headless()->Answer(IDOK, "Indexfehler!?\r\rAktueller Index\t: 9\rBereich von-bis\t: 0 bis 4");
    Form5->frm5_btnAktuellClick(nullptr);
    EXPECT_EQ(Wert(1), "FELD_ID");
  });
}

// The dialog's menu bar as the owner-drawn menu paints it: the titles (Tag 9999) over their items
// with keys and symbols, the separators, and the hidden filler (Tag 9998).
TEST_F(Felder, TheDialogsMenuCarriesItsKeysSymbolsAndSeparators) {
  std::vector<String> menue;
  std::function<void(TMenuItem*, const String&)> zeilen = [&](TMenuItem* oben, const String& einzug) {
    for (int i = 0; i < oben->Count; ++i) {
      TMenuItem* m = oben->Items[i];
      menue.push_back(einzug + m->Caption() + "|" + ShortCutToText(m->ShortCut) + "|" + IntToStr(m->ImageIndex) + "|" +
                      IntToStr(m->Tag) + (m->Visible ? "" : "|unsichtbar"));
      zeilen(m, einzug + "  ");
    }
  };
  zeilen(Form5->frm5_MainMenu->Items, "");
  const std::vector<String> erwartet = {
      "&Datei||-1|9999",
      "  &Beenden|Alt+F4|-1|0",
      "&Bearbeiten||-1|9999",
      "  Feld neu &hinten|F1|-1|0",
      "  Feld neu &vorne|F2|-1|0",
      "  -||-1|0",
      "  Feld &eintragen|F3|31|0",
      "  Feld &löschen|F4|32|0",
      "  -||-1|0",
      "  Feld &Refresh|F9|39|0",
      "&Navigation||-1|9999",
      "  &Erstes Feld|F5|35|0",
      "  -||-1|0",
      "  Ein Feld &zurück|F6|38|0",
      "  Ein Feld &vor|F7|37|0",
      "  -||-1|0",
      "  &Letzes Feld|F8|36|0",
      "&Hilfe||-1|9999",
      "  &Online Hilfe...||4|0",
      "Pseudo||-1|9998|unsichtbar",
  };
  EXPECT_EQ(menue, erwartet);
}

TEST(Feldeingabe, KeyFiltersAndChoiceLists) {
  using dbeditor::FeldFilter;
  // clang-format off
  struct Fall {
    int zeile;
    String typ, eingabe, bleibt;
  } faelle[] = {
      {1, "", "Na\"me;x", "Namex"},        // the field-name list drops ";" (and every row the quote)
      {2, "", "a1;", "a1;"},               // no type in the cell: no filter
      {2, "Integer", "a1;", "a1;"},        // a mixed-case type as loaded: no filter
      {2, "INTEGER", "a1.5", "15"},
      {2, "BOOL", "0129", "01"},
      {2, "DATE", "1.2.:x 9", "1.2.: 9"},
      {2, "STRING", "ab()ß\\c d", "abcd"},
      {3, "", "12a3\b", "123\b"},          // control keys always pass
      {8, "", "x;\"y", "x;y"},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(dbeditor::FeldGefiltert(f.zeile, f.eingabe, f.typ, ";"), f.bleibt) << f.zeile << " " << f.typ;
  EXPECT_EQ(FeldFilter(-1, '"', "", ""), '"');
  EXPECT_EQ(kit::F(1, dbeditor::Auswahlliste(2, nullptr)), "BOOL");
  EXPECT_EQ(kit::F(14, dbeditor::Auswahlliste(2, nullptr)), "WORD");
  EXPECT_EQ(kit::F(1, dbeditor::Auswahlliste(9, nullptr)), " ");
}

TEST_F(Felder, InputPanelListsCancelClearingAndClipboard) {
  Liste("felder");
  Oeffnen(3, [&] {
    // A pick-only row whose value is not in its list starts empty; OK writes the empty text.
    String v;
    Form5->frm5_grdDatenGetEditText(Form5->frm5_grdDaten, 1, 10, v);
    EXPECT_EQ(Form5->frm5_cbP_Eingabe->Style, csDropDownList);
    EXPECT_EQ(Form5->frm5_cbP_Eingabe->Items->Count, 2);
    EXPECT_EQ(Form5->frm5_cbP_Eingabe->ItemIndex, -1);
    EXPECT_FALSE(Form5->frm5_MenuNavigation->Enabled);
    EXPECT_FALSE(Form5->frm5_panNavi->Visible);
    Headless()->Click(Form5->frm5_btnP_OK);
    EXPECT_EQ(Wert(10), "");
    EXPECT_TRUE(Form5->frm5_btnNeuHinten->Enabled);
    // The type as loaded is found in the list without regard to case; Cancel writes the old text back.
    Form5->frm5_grdDatenGetEditText(Form5->frm5_grdDaten, 1, 2, v);
    EXPECT_EQ(Form5->frm5_cbP_Eingabe->Text(), "STRING");
    Form5->frm5_cbP_Eingabe->ItemIndex = 0;
    Headless()->Click(Form5->frm5_btnP_Cancel);
    EXPECT_EQ(Wert(2), "String");
    EXPECT_TRUE(Form5->frm5_MenuNavigation->Enabled);
    // Opened by the grid's own cell editor (a click or a key on the current cell): OK ends that
    // editor with the accepted value in the cell, and loading the field again opens no panel.
    const String name = Wert(1);
    Form5->frm5_grdDaten->Selection = TGridRect(1, 1, 1, 1);
    Form5->frm5_grdDaten->EditorMode = true;
    ASSERT_TRUE(Form5->frm5_panEingabe->Visible);
    Form5->frm5_cbP_Eingabe->Text = "Neuname";
    Headless()->Click(Form5->frm5_btnP_OK);
    EXPECT_FALSE(Form5->frm5_grdDaten->EditorMode);
    EXPECT_EQ(Wert(1), "Neuname");
    Form5->frm5_btnAktuellClick(nullptr);
    EXPECT_FALSE(Form5->frm5_panEingabe->Visible);
    EXPECT_EQ(Wert(1), name);
    // Read-only rows cannot be selected.
    bool ok = true;
    Form5->frm5_grdDatenSelectCell(nullptr, 1, 5, ok);
    EXPECT_FALSE(ok);

    // Copy and paste give the same list back; pasted values pass the row filters and lists.
    Headless()->Answer(IDOK, "Aktuelle Felddaten (Field) in Zwischenablage kopiert.");
    Headless()->Click(Form5->frm5_imgZWKopieren);
    const String kopie = Clipboard()->AsText;
    EXPECT_EQ(kopie.substr(0, 44), "||Feldinhalt/Feldwert|\r|Bezeichnung|Text1|\r|");
    Clipboard()->AsText =
        "|X|Titel|\r\n|Bezeichnung|Ne\"u;|\r|Feld Typ|Quatsch|\r|Feld Len.|1a2|\r|Feld Index|99|\r|a|b|\r|c|d|\r"
        "|e|f|\r|Kollation| latin1_bin |\r|MIME-Typ|image/png|\r|Auto_Increment|-1|\r|NULL|NULL|";
    Form5->frm5_imgZWEinfuegenClick(nullptr);
    EXPECT_EQ(Form5->frm5_grdDaten->Cells[0][1], "Bezeichnung");
    EXPECT_EQ(Form5->frm5_grdDaten->Cells[1][0], "Feldinhalt/Feldwert");  // titles stay
    EXPECT_EQ(Wert(1), "Neu");                                            // quote and ";" filtered
    EXPECT_EQ(Wert(2), "String");                                         // not in the type list
    EXPECT_EQ(Wert(3), "12");
    EXPECT_EQ(Wert(4), "2");  // read-only row kept
    EXPECT_EQ(Wert(8), "latin1_bin");
    EXPECT_EQ(Wert(9), "image/png");
    EXPECT_EQ(Wert(10), "-1");
    EXPECT_EQ(Wert(11), "0");  // the last line has no CR
    Clipboard()->AsText = kopie;
    Form5->frm5_imgZWEinfuegenClick(nullptr);
    EXPECT_EQ(dbeditor::EigenschaftenAlsText(Form5->frm5_grdDaten), kopie);
    Headless()->Answer(IDOK, "Keine passenden Felddaten in Zwischenablage verfügbar.");
    Clipboard()->AsText = "kein Satz";
    Form5->frm5_imgZWEinfuegenClick(nullptr);

    // Clearing prepares a new field and opens the panel on its name.
    Headless()->Click(Form5->frm5_imgSchere);
    EXPECT_EQ(Wert(2), "Memo");
    EXPECT_EQ(Wert(8), F()->zKollation);
    EXPECT_EQ(Wert(5), "");
    EXPECT_TRUE(Form5->frm5_panEingabe->Visible);
    EXPECT_EQ(Form5->frm5_lblP_Row->Caption(), "1");
    Headless()->PressKey(Form5->frm5_cbP_Eingabe, VK_ESCAPE);
    EXPECT_FALSE(Form5->frm5_panEingabe->Visible);
    EXPECT_TRUE(Form5->Visible);
  });
}

}  // namespace
