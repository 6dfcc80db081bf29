#pragma once
// The template window against a main window with a program folder of its own, an administrator
// logged in and, for the imports, the private database server with a device table of 61 columns
// (01_Name, 02_F ... 60_F, SCHUTZ). The window is shown as the main window's import entries show
// it, its start timer run; files are read back byte for byte.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/templates/vorlage.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "support/testdb.h"

class VorlageTest : public FoundationTest {
 protected:
  static String Db() { return "vorlage_db_" + std::to_string(getpid()); }
  static std::unique_ptr<TSQLConnection> Root() { return testdb::RootConnection(Db()); }
  static void SetUpTestSuite() { testdb::SuiteDatabase(Db()); }
  static void TearDownTestSuite() { testdb::DropDatabase(Db()); }

  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("vorlage_test", {"Temp", "Templates", "Kunde/Konfiguration", "Berichte"});
    using velorin6::Form1;
    Form1->zProgPfad = dir.string() + "/";
    Form1->zTempPfad = (dir / "Temp").string() + "/";
    Form1->zBerichtePfad = (dir / "Berichte").string() + "/";
    Form1->zKundeIni = (dir / "Kunde" / "kunde.ini").string();
    Form1->zAktBenutzer = "|Admin||1|||";
    Form1->frm1_symBeobachter->Tag = 1;
    Form1->frm1_stbStatus->Panels->Items[5]->Text = "1";
    String titel = "|Gerätename|Gerätetyp|";
    for (int i = 3; i <= 61; ++i) titel += "Titel " + IntToStr(i) + "|";
    Form1->zTGeraete = titel;
    velorin6::Form5 = new velorin6::TForm5(nullptr);
  }
  void TearDown() override {
    delete velorin6::Form5;
    velorin6::Form5 = nullptr;
    FoundationTest::TearDown();
  }

  // The device table, empty, and the main window connected to it.
  void Verbinden() {
    auto c = Root();
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS geraete");
    String sql =
        "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Name` VARCHAR(100) NOT NULL DEFAULT ''";
    for (int i = 2; i <= 60; ++i)
      sql +=
          ", " + QuoteIdentifier(Format("%2.2d_F", i)) + (i == 30 ? " VARCHAR(4)" : " TEXT") + " NOT NULL DEFAULT ''";
    testdb::Exec(c.get(), sql + ", `SCHUTZ` TEXT NOT NULL DEFAULT '') ENGINE=InnoDB CHARACTER SET latin1");
    testdb::EditorIni(dir / "Kunde", Db());
    velorin6::Form1->frm1_btn1_dbConnect->Click();
    ASSERT_EQ(velorin6::Form1->frm1_stbStatus->Panels->Items[5]->Text(), "0");
  }
  // A device row: name, then (field, value) pairs; SCHUTZ as given.
  void Geraet(const String& name, const std::vector<std::pair<int, String>>& felder, const String& schutz = "") {
    auto c = Root();
    TSQLQuery q;
    q.SQLConnection = c.get();
    String spalten = "`01_Name`, `SCHUTZ`", fragen = "?, ?";
    TParamValues werte{name, schutz};
    for (const auto& [f, w] : felder) {
      spalten += ", " + QuoteIdentifier(Format("%2.2d_F", f));
      fragen += ", ?";
      werte.emplace_back(w);
    }
    q.ExecSQL("INSERT INTO geraete (" + spalten + ") VALUES (" + fragen + ")", werte);
  }
  // Every device as "|01_Name|02_F|...|SCHUTZ|", ordered by key.
  std::vector<String> Geraete() { return testdb::PipeRows(Root().get(), "SELECT * FROM geraete ORDER BY FELD_ID"); }
  String Pruefsumme() { return testdb::PipeRows(Root().get(), "CHECKSUM TABLE geraete").front(); }
  // Field n (1 = name, 61 = SCHUTZ) of a row of Geraete().
  static String Feld(const String& zeile, int n) { return DateiPipe(1, n, zeile, ""); }

  // Shows the window on page `seite` as the main window's import entries do, start timer included.
  void Oeffnen(int seite) {
    velorin6::Form5->frm5_tabAuswahl->Tag = seite;
    velorin6::Form5->Tag = 1;
    velorin6::Form5->Show();
    H()->AdvanceClock(300);
  }
  // A fixture file copied into the template folder (or elsewhere) under its own name.
  String Kopie(const char* name, const std::filesystem::path& ziel = {}) {
    const std::filesystem::path z = (ziel.empty() ? dir / "Templates" : ziel) / name;
    std::filesystem::copy_file(std::filesystem::path(VELORIN_FIXTURES) / "search" / name, z,
                               std::filesystem::copy_options::overwrite_existing);
    return z.string();
  }
  static std::string Lesen(const String& datei) {
    std::ifstream in(ToSystemPath(datei), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  String Status2() { return velorin6::Form5->frm5_rtf2_Status->Text; }
  String Status3() { return velorin6::Form5->frm5_rtf3_Status->Text; }
};
