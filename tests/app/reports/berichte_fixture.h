#pragma once
// Reports and exports run against a main window with a temporary folder of their own, an
// administrator logged in and the database not connected; files are read back byte for byte.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/foundation/foundation_fixture.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "support/testdb.h"

class ReportTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("report_test", {"Temp"});
    velorin6::Form1->zTempPfad = (dir / "Temp").string() + "/";
    velorin6::Form1->zVersionen = "|1.01.1703|1.00.0610|";
    velorin6::Form1->zAktBenutzer = "|Admin||1|||";
    velorin6::Form1->frm1_stbStatus->Panels->Items[5]->Text = "1";
    velorin6::Form1->zXML_Coding = "ISO-8859-1";
    velorin6::Form1->iXML_CData = 1;
    velorin6::Form1->oXML_Sonder = false;
    velorin6::Form1->zHTML_Daten = "|Arial|2|Arial;Times New Roman|11|1|";
  }
  // A file's bytes (CP1252 name).
  static std::string Lesen(const String& datei) {
    std::ifstream in(ToSystemPath(datei), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  String Temp(const char* name) const { return velorin6::Form1->zTempPfad + name; }
  // The device list with a title row and one row record per device in column 0.
  void Liste(const String& titel, const std::vector<String>& saetze, int spalten = 55) {
    TStringGrid* g = velorin6::Form1->frm1_grd1_GListe;
    g->ColCount = spalten;
    g->RowCount = static_cast<int>(saetze.size()) + 1;
    g->Cells[0][0] = titel;
    for (size_t i = 0; i < saetze.size(); ++i) g->Cells[0][static_cast<int>(i) + 1] = saetze[i];
  }
  // Connects the main window through its connect button to the test server's database `db`, as
  // the program does (kunde_db_editor.ini in the program folder `dir`/Kunde).
  static void Verbinden(const std::filesystem::path& dir, const String& db) {
    std::filesystem::create_directories(dir / "Kunde");
    testdb::EditorIni(dir / "Kunde", db);
    velorin6::Form1->zProgPfad = dir.string() + "/";
    velorin6::Form1->frm1_btn1_dbConnect->Click();
  }
  // The last started program's last argument (the opened file).
  String Geoeffnet() const { return launcher->Calls.empty() ? String() : launcher->Calls.back().Argv.back(); }
};
