// The scanner's database link: the connect toggle with its seven settings lines (never the
// password), status bar panel 5 and the panel's colours; the database editor started once after a
// failed connect and never after a deliberate disconnect; the defaults without a settings file;
// the default password; the reset; the editor and SQL search starts and the status export.
#include "scanner_db_fixture.h"

using namespace scanner;
using namespace scantest;

namespace {

class DatenbankTest : public ScannerDbTest {};

// The database editor starts the launcher recorded.
std::vector<std::vector<String>> EditorStarts(const RecordingLauncher* l) {
  std::vector<std::vector<String>> s;
  for (const auto& c : l->Calls)
    if (!c.Argv.empty() && c.Argv[0].find(kDBEditor) != String::npos) s.push_back(c.Argv);
  return s;
}

TEST_F(DatenbankTest, ConnectAndDisconnectShowTheStateAndNeverLogThePassword) {
  Form1->iHGFarbe = 0xF5F5F5;
  Verbinden();
  // The seven settings lines first, in their order; the connection lines after them.
  const String log = Log();
  const std::vector<String> erwartet = {"\tDatenbank  \t: MySQL",
                                        "\tDatabase   \t: " + Mandant(),
                                        "\tHost Adr.  \t: " + testdb::Socket(),
                                        "\tCompress   \t: 0",
                                        "\tLogin auto.\t: 0",
                                        "\tBenutzer   \t: " + Benutzer(),
                                        "\tKomma      \t: `",
                                        "",
                                        ""};
  TStrings* zeilen = Form1->frm1_rtf1_Status->Lines;
  ASSERT_GT(zeilen->Count, 9);
  for (size_t i = 0; i < erwartet.size(); ++i)
    EXPECT_EQ(Trim(String(zeilen->Strings[static_cast<int>(i)])), Trim(erwartet[i])) << i;
  EXPECT_NE(log.find("Datenbank verbunden => " + Mandant()), String::npos);
  EXPECT_EQ(log.find(kPasswort), String::npos);
  EXPECT_EQ(log.find("h3im"), String::npos);

  EXPECT_EQ(Form1->frm1_panDBank->Color, static_cast<TColor>(0xF5F5F5));
  EXPECT_EQ(Form1->frm1_lbl1_Info->Font->Color, clGreen);
  EXPECT_EQ(Form1->frm1_MenuDB_DBConnect->ImageIndex, 29);
  EXPECT_TRUE(Form1->frm1_MenuDB_DBReset->Enabled);
  EXPECT_TRUE(Db().frm1_img2_DBReset->Visible);
  EXPECT_EQ(Db().frm1_btn1_dbConnect->Caption(), "Datenbank  &trennen");
  EXPECT_EQ(Db().frm1_lbl2_Tabellen->Caption(), "Tabellen (3):");
  EXPECT_EQ(Db().frm1_ed3_DBName->Hint, Mandant());
  EXPECT_TRUE(EditorStarts(launcher).empty());

  // A deliberate disconnect: shown as "not connected", but no editor and the error switch as read.
  ASSERT_FALSE(Form1->oCatchError);
  Headless()->Click(Db().frm1_img2_Connect);
  EXPECT_EQ(Panel(5), "1");
  EXPECT_FALSE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_EQ(Form1->frm1_panDBank->Color, clRed);
  EXPECT_EQ(Form1->frm1_lbl1_Info->Font->Color, clWhite);
  EXPECT_EQ(Form1->frm1_MenuDB_DBConnect->ImageIndex, 28);
  EXPECT_FALSE(Form1->frm1_MenuDB_DBReset->Enabled);
  EXPECT_NE(Log().find("Datenbank getrennt => " + Mandant()), String::npos);
  EXPECT_TRUE(EditorStarts(launcher).empty());
  EXPECT_FALSE(Form1->oCatchError);
  for (const auto& b : Headless()->Boxes) ADD_FAILURE() << b.Caption << ": " << b.Text;
}

TEST_F(DatenbankTest, AWrongPasswordStartsTheEditorOnceWithoutABox) {
  Ini("falsch-" + String(kPasswort), false);
  for (int versuch = 0; versuch < 2; ++versuch) {
    Headless()->Click(Db().frm1_img2_Connect);
    EXPECT_EQ(Panel(5), "1");
    EXPECT_EQ(Form1->frm1_panDBank->Color, clRed);
    EXPECT_EQ(Form1->frm1_lbl1_Info->Font->Color, clWhite);
    EXPECT_TRUE(Form1->oCatchError);
    EXPECT_NE(Log().find("Datenbank >" + Mandant() + "< Fehler!?"), String::npos);
    EXPECT_EQ(Log().find("h3im"), String::npos);
  }
  EXPECT_EQ(EditorStarts(launcher), (std::vector<std::vector<String>>{{Pfad("") + "Ternwick_DB_Editor"}}));
  // The panel is red while connecting: the failure shows no box.
  for (const auto& b : Headless()->Boxes) ADD_FAILURE() << b.Caption << ": " << b.Text;
}

TEST_F(DatenbankTest, WithoutSettingsFileTheDefaultsAreTried) {
  std::filesystem::remove(dir / "Kunde" / "kunde_db_editor.ini");
  Headless()->Click(Db().frm1_img2_Connect);
  EXPECT_EQ(Panel(5), "1");
  EXPECT_EQ(Form1->zDBTreiber, "MySQL");
  EXPECT_EQ(Form1->zDBHost, "localhost");
  EXPECT_EQ(Form1->zDBName, "velorin_4");
  EXPECT_EQ(Form1->zDBBenutzer, "Kunde");
  EXPECT_EQ(Form1->zDBPasswort, DBStandardPasswort());
  EXPECT_NE(Log().find("\tDatabase   \t: velorin_4"), String::npos);
  EXPECT_EQ(Log().find(DBStandardPasswort()), String::npos);
}

TEST_F(DatenbankTest, AnEmptyPasswordIsTheInstallationsDefault) {
  const String vorher = DBStandardPasswort();
  SetDBStandardPasswort(kPasswort);
  Ini("", false);
  Headless()->Click(Db().frm1_img2_Connect);
  SetDBStandardPasswort(vorher);
  EXPECT_EQ(Panel(5), "0") << Log();
}

TEST_F(DatenbankTest, ResetConnectsAgain) {
  Verbinden();
  Headless()->ClickMenu(Form1->frm1_MenuDB_DBReset);
  EXPECT_EQ(Panel(5), "0");
  EXPECT_TRUE(Form1->frm1_sqlConnect1->Connected);
  EXPECT_NE(Log().find("Datenbank verbunden"), String::npos);
  EXPECT_TRUE(EditorStarts(launcher).empty());
  // The start timer's connect and the connection check go through the second button.
  Form1->frm1_sqlConnect1->Close();
  EXPECT_TRUE(DB_ConnectPruefen(0));
  EXPECT_EQ(Panel(5), "0");
}

TEST_F(DatenbankTest, EditorAndSqlSearchStartBesideTheScanner) {
  const String editor = Pfad("") + "Ternwick_DB_Editor";
  const struct {
    int seite;
    bool debug;
    std::vector<String> argv;
  } faelle[] = {
      {2, false, {editor, "-table=\"geraete\"", "-sqlsuche"}},
      {1, true, {editor, "-table=\"mandanten\"", "-sqlsuche", "-debug"}},
      {5, false, {editor, "-table=\"adressen\"", "-sqlsuche"}},
  };
  for (const auto& f : faelle) {
    launcher->Calls.clear();
    Form1->oDebug = f.debug;
    Form1->frm1_tabAuswahl->ActivePageIndex = f.seite;
    Headless()->Click(Form1->frm1_symSQL);
    EXPECT_EQ(EditorStarts(launcher), (std::vector<std::vector<String>>{f.argv})) << f.seite;
  }
  launcher->Calls.clear();
  Form1->oDebug = true;
  Headless()->Answer(IDOK, "fangen alle Datenbanken der Mandanten");
  Headless()->Click(Db().frm1_imgDBEditor);
  EXPECT_EQ(EditorStarts(launcher), (std::vector<std::vector<String>>{{editor, "-debug"}}));

  // Without the rights nothing starts.
  Form1->zAktBenutzer = "|Gast||0" + String(98, '0') + "||";
  launcher->Calls.clear();
  Headless()->Answer(IDOK, "<52 unbekannt?>");
  Headless()->Click(Form1->frm1_symSQL);
  Headless()->Answer(IDOK, "<2 unbekannt?>");
  Headless()->Click(Db().frm1_imgDBEditor);
  EXPECT_TRUE(EditorStarts(launcher).empty());
}

TEST_F(DatenbankTest, StatusExportOpensTheRichTextViewerOfTheSettings) {
  Verbinden();
  const String viewer = Pfad("viewer");
  Schreiben(viewer, "#!/bin/sh\n");
  Form1->zExportVorl = viewer;
  launcher->Calls.clear();
  Headless()->Click(Form1->frm1_lbl1_Info);
  const String datei = Pfad("Temp/Datenbank_Status.rtf");
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{viewer, datei}));
  EXPECT_NE(Lesen(datei).find("Datenbank verbunden"), std::string::npos);
}

TEST_F(DatenbankTest, PanelFoldsOutAndBack) {
  Form1->SetBounds(0, 0, 900, 650);
  TPanel* p = Form1->frm1_panDBank;
  ASSERT_EQ(p->Height, 27);
  EXPECT_FALSE(Form1->frm1_rtf1_Status->Visible);
  Headless()->Click(Db().frm1_imgDBEinblenden);
  EXPECT_EQ(p->Width, Form1->ClientWidth - 10);
  EXPECT_EQ(p->Height, Form1->ClientHeight - 50);
  EXPECT_EQ(p->Color, clSkyBlue);
  EXPECT_TRUE(Form1->frm1_rtf1_Status->Visible);
  EXPECT_EQ(Form1->frm1_rtf1_Status->Height, p->Height - 180);
  EXPECT_EQ(Db().frm1_lb2_Tabellen->Top, p->Height - 75);
  Headless()->Click(Db().frm1_imgDBEinblenden);
  EXPECT_EQ(p->Height, 27);
  EXPECT_EQ(p->Width, 400);
  EXPECT_FALSE(Db().frm1_lb2_Tabellen->Visible);
}

// The start connects and loads the devices when the settings say so.
class StartMitDatenbank : public ScannerDbTest {
 protected:
  void VorDemZeigen() override {
    OptionsdateiAnlegen();
    Schreiben(Pfad("Kunde/kunde_Zarazuderud.ini"),
              "[Allgemein]\r\nAutoStart=1\r\n[Datenbank]\r\nAutoStart=1\r\nTGeraete=|Alt|\r\n");
  }
};

TEST_F(StartMitDatenbank, ConnectsAndLoadsTheDevices) {
  AnmeldungBeantworten("Kunde", "5183");
  Headless()->Answer(IDOK, "Benutzerdaten");
  Headless()->Answer(IDYES, "gesamte Liste aller Geräte");
  Headless()->AdvanceClock(300);
  EXPECT_EQ(Panel(5), "0") << Log();
  EXPECT_EQ(Namen().size(), 4u);
  EXPECT_EQ(Reiter().frm1_lblTab6_1->Caption(), "Geräte (4):");
  // The stored titles went into row 0 before the connection.
  EXPECT_EQ(Grid()->Cells[0][0], "|Alt|");
}

}  // namespace
