#pragma once
// Every database editor test starts on the ground of support/kopflos_fixture.h (fresh headless
// script, fixed clock, recording launcher; a clean script at the end) with the editor's forms as
// the program creates them (FormulareErzeugen: Form1, Form4, Form3, Form2, Form5, Form6, Form7,
// Form99), in a program folder of its own whose Kunde/kunde_db_editor.ini names the test server's
// database of the suite. The fixture tables are made anew for every test:
//   geraete   FELD_ID and 60 text columns `01_Name` .. `60_Feld` (the device table);
//   adressen  three columns without FELD_ID (`Name` is the key), values with quotes, backslashes,
//             umlauts, line breaks and the bytes 143, 144 and 166.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/programmstart.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/start/anmeldung.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/foundation/fortschritt.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"
#include "support/kopflos_fixture.h"
#include "support/testdb.h"

namespace editortest {

inline String DbName() { return "dbeditor_" + std::to_string(getpid()); }

// The adressen rows as the fixture writes them (Name, Ort, Notiz).
inline const char* const kNotiz = "Zeile 1\r\nZeile 2 mit 'Quote' und \\ Backslash \x8F\x90 \xA6 Größe";

class EditorTest : public KopflosTest<> {
 protected:
  static void SetUpTestSuite() { testdb::SuiteDatabase(DbName()); }
  static void TearDownTestSuite() { testdb::DropDatabase(DbName()); }

  void SetUp() override {
    KopflosTest::SetUp();
    TestordnerAnlegen("dbeditor_test", {"Kunde", "Temp", "Kunde/konfiguration"});
    testdb::EditorIni(dir / "Kunde", DbName());
    // The forms as the program creates them, in its order.
    dbeditor::FormulareErzeugen();
    F()->zProgPfad = dir.string() + "/";
    F()->zTempPfad = dir.string() + "/Temp/";
    F()->zKonfigPfad = dir.string() + "/Kunde/konfiguration/";
    F()->zDBEditorIni = dir.string() + "/Kunde/kunde_db_editor.ini";  // as the start sets it
    F()->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";

    auto c = testdb::RootConnection(DbName());
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS geraete, adressen, leer");
    String spalten;
    for (int i = 1; i <= 60; ++i) spalten += ", `" + Format2(i) + (i == 1 ? "_Name" : "_Feld") + "` TEXT";
    testdb::Exec(c.get(), "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY" + spalten + ")");
    String werte;
    for (int i = 1; i <= 60; ++i) werte += ", 'w" + std::to_string(i) + "'";
    testdb::Exec(c.get(), "INSERT INTO geraete VALUES (1" + werte + "), (2" + werte + ")");
    testdb::Exec(c.get(), "UPDATE geraete SET `01_Name` = CONCAT('PC', FELD_ID)");
    testdb::Exec(c.get(), "CREATE TABLE adressen (Name VARCHAR(40) PRIMARY KEY, Ort TEXT, Notiz TEXT)");
    testdb::Exec(c.get(), "INSERT INTO adressen VALUES ('Berta', 'Köln', " + EscapeLiteral(c.get(), kNotiz) +
                              "), ('Anton', 'Ulm', ''), ('O''Neil', 'Bonn', NULL)");
    testdb::Exec(c.get(), "CREATE TABLE leer (a INT, b TEXT)");
  }
  void TearDown() override {
    delete Form99;
    Form99 = nullptr;
    delete dbeditor::Form7;
    dbeditor::Form7 = nullptr;
    delete dbeditor::Form6;
    dbeditor::Form6 = nullptr;
    delete dbeditor::Form5;
    dbeditor::Form5 = nullptr;
    delete dbeditor::Form2;
    dbeditor::Form2 = nullptr;
    delete dbeditor::Form3;
    dbeditor::Form3 = nullptr;
    delete dbeditor::Form4;
    dbeditor::Form4 = nullptr;
    delete dbeditor::Form1;
    dbeditor::Form1 = nullptr;
    KopflosTest::TearDown();
  }

  static String Format2(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }
  static dbeditor::TForm1* F() { return dbeditor::Form1; }
  void Verbinden() {
    F()->frm1_btn2_dbConnect->Click();
    ASSERT_TRUE(F()->Connected());
  }
  String Status() { return F()->frm1_rtf1_Status->Lines->Text; }
  // The records page reads a table as a user chooses it: the table list, then the read button.
  static void Anzeigen(const String& name) {
    F()->Datensaetzeseite->frm1_cb6_Tabelle->ItemIndex = F()->Datensaetzeseite->frm1_cb6_Tabelle->Items->IndexOf(name);
    F()->Datensaetzeseite->frm1_cb6_TabelleChange(nullptr);
    F()->Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  }
  // The rows of a table as pipe records of every column, in key order.
  static std::vector<String> Zeilen(const String& sql) {
    auto c = testdb::RootConnection(DbName());
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.SQL->Text = sql;
    q.Open();
    std::vector<String> out;
    for (; !q.Eof; q.Next()) {
      String s = "|";
      for (int i = 0; i < q.FieldCount; ++i) s += q.Fields[i]->AsString + "|";
      out.push_back(s);
    }
    return out;
  }
  static void Exec(const String& sql) {
    auto c = testdb::RootConnection(DbName());
    testdb::Exec(c.get(), sql);
  }
};

}  // namespace editortest
