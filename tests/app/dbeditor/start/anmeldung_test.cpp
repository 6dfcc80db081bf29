// The database editor's login at the start and its password change over the user file that
// Velorin_6 writes and reads ("benutzer.ini" of the configuration folder), and its options page.
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "app/config/benutzerdatei.h"
#include "app/config/konfig/benutzer.h"
#include "app/dbeditor/editor_fixture.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "common/passwords.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace {

using dbeditor::Form3;
using dbeditor::Form4;
using editortest::EditorTest;

class DbEditorAnmeldung : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    SetParamsForTests({"-"});
    F()->FormShow(nullptr);
  }
  void TearDown() override {
    SetParamsForTests({});
    EditorTest::TearDown();
  }
  // The user file as the main program writes it: every record through the shared writer.
  void Benutzerdatei(const std::vector<std::pair<String, String>>& benutzer) {
    TStringList geschrieben;
    BenutzerDateiAendern(
        [&](TStringList& l) {
          l.Clear();
          for (const auto& [name, pw] : benutzer)
            l.Add("|" + name + "|" + passwords::Hash(pw) + "|" + String(100, '1') + "|||");
          return true;
        },
        geschrieben);
  }
  void Antworten(const String& name, const String& passwort) {
    Headless()->SetModalDriver("Form4", [name, passwort](TCustomForm* f) {
      auto* d = static_cast<dbeditor::TForm4*>(f);
      Headless()->Type(d->frm4_edName, name);
      Headless()->Type(d->frm4_edPasswort1, passwort);
      if (d->frm4_btnOK->Enabled) Headless()->Click(d->frm4_btnOK);
      if (d->Visible) Headless()->Click(d->frm4_btnBeenden);
    });
  }
  String Benutzerini() { return F()->zKonfigPfad + "benutzer.ini"; }
};

TEST_F(DbEditorAnmeldung, StartLoginAgainstTheMainProgramsUserFile) {
  Benutzerdatei({{"Admin", "adm1n"}, {"Berta", "geheim"}});
  const struct {
    const char* name;
    const char* passwort;
    bool angemeldet;
    const char* meldung;
  } faelle[] = {
      {" Berta ", " geheim ", true, ""},
      {"berta", "geheim", false, "Angegebener Benutzer >berta< nicht gefunden."},
      {"Berta", "geheiM", false, "Angegebenes Passwort ist nicht korrekt!."},
      {"Berta", "geh", false, ""},  // "&OK" stays disabled below four characters
  };
  for (const auto& c : faelle) {
    Headless()->Reset();
    F()->Enabled = true;
    F()->frm1_MenuDatei_Beenden->Tag = 0;
    F()->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    Antworten(c.name, c.passwort);
    if (c.angemeldet) Headless()->Answer(IDOK, "Kann Optionsdatei nicht laden");
    F()->oStartMaxi = false;
    F()->frm1_tmrConnectTimer(nullptr);
    ASSERT_EQ(Headless()->ModalForms.size(), 1u) << c.name;
    if (c.angemeldet) {
      EXPECT_EQ(DateiPipe(1, 1, F()->zAktBenutzer, ""), "Berta");
      EXPECT_EQ(F()->iAktBenutzer, 1);
      EXPECT_EQ(F()->frm1_lblBenutzer->Caption(), "Benutzer = Berta (ID: 2)");
      EXPECT_EQ(F()->frm1_lblOnline->Caption().rfind("Online seit: ", 0), 0u);
      EXPECT_TRUE(F()->Connected()) << "the start goes on";
      F()->frm1_btn2_dbConnect->Click();
    } else {
      // An abandoned login ends the program (debug mode or not): the end marker and no connection.
      EXPECT_EQ(F()->frm1_MenuDatei_Beenden->Tag, 98) << c.name;
      EXPECT_FALSE(F()->Connected());
      // The options are read before the login, whose refusal says why.
      EXPECT_TRUE(Headless()->Boxes.Read("Kann Optionsdatei nicht laden!?"));
      if (*c.meldung) {
        EXPECT_TRUE(Headless()->Boxes.Read(c.meldung)) << c.meldung;
      }
    }
  }
}

TEST_F(DbEditorAnmeldung, PasswordChangeIsReadByTheMainProgramsCode) {
  Benutzerdatei({{"Admin", "adm1n"}, {"Berta", "geheim"}});
  ASSERT_TRUE(BenutzerDateiLaden());
  F()->zAktBenutzer = BenutzerDatensatz(F()->frm1_slBenutzer->Strings[1]);
  F()->iAktBenutzer = 1;
  Headless()->SetModalDriver("Form4", [](TCustomForm* f) {
    auto* d = static_cast<dbeditor::TForm4*>(f);
    // The fields start empty: the stored hash is never shown.
    EXPECT_EQ(String(d->frm4_edPasswort1->Text()), "");
    EXPECT_EQ(d->Caption(), "Passwort ändern");
    Headless()->Type(d->frm4_edPasswort1, "neu12345");
    Headless()->Type(d->frm4_edPasswort2, "neu12345");
    Headless()->Click(d->frm4_btnOK);
  });
  F()->frm1_MenuZusatz_Passwort->Click();
  EXPECT_EQ(F()->frm1_MenuDatei_Beenden->Tag, 0);
  // The file holds the hash of the new password, read back by the shared loader.
  F()->frm1_slBenutzer->Clear();
  ASSERT_TRUE(BenutzerDateiLaden());
  String rec;
  ASSERT_EQ(BenutzerSuchen("Berta", &rec), 1);
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, rec, ""), "neu12345").Accepted);
  EXPECT_FALSE(passwords::Check(DateiPipe(1, 2, rec, ""), "geheim").Accepted);
  String admin;
  ASSERT_EQ(BenutzerSuchen("Admin", &admin), 0);
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, admin, ""), "adm1n").Accepted);
}

// An installation that keeps the editor's users apart gives it "benutzer_db.ini": the login and
// the password change use that file while it exists, and "benutzer.ini" stays as it is.
TEST_F(DbEditorAnmeldung, TheEditorsOwnUserFileIsUsedWhileItExists) {
  Benutzerdatei({{"Admin", "adm1n"}, {"Berta", "geheim"}});
  const String gemeinsam = Benutzerini(), eigene = F()->zKonfigPfad + "benutzer_db.ini";
  WriteFileData(eigene, "\r\n");
  Benutzerdatei({{"Admin", "adm1n"}, {"Dora", "editor1"}});
  TStringList vorher;
  vorher.LoadFromFile(gemeinsam);
  ASSERT_EQ(vorher.Count, 2);
  EXPECT_EQ(::Benutzerdatei(), eigene);

  F()->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
  Antworten("Dora", "editor1");
  Headless()->Answer(IDOK, "Kann Optionsdatei nicht laden");
  F()->oStartMaxi = false;
  F()->frm1_tmrConnectTimer(nullptr);
  EXPECT_EQ(DateiPipe(1, 1, F()->zAktBenutzer, ""), "Dora");
  EXPECT_EQ(F()->frm1_lblBenutzer->Caption(), "Benutzer = Dora (ID: 2)");
  F()->frm1_btn2_dbConnect->Click();

  Headless()->SetModalDriver("Form4", [](TCustomForm* f) {
    auto* d = static_cast<dbeditor::TForm4*>(f);
    Headless()->Type(d->frm4_edPasswort1, "neu12345");
    Headless()->Type(d->frm4_edPasswort2, "neu12345");
    Headless()->Click(d->frm4_btnOK);
  });
  F()->frm1_MenuZusatz_Passwort->Click();
  F()->frm1_slBenutzer->Clear();
  ASSERT_TRUE(BenutzerDateiLaden());
  String rec;
  ASSERT_EQ(BenutzerSuchen("Dora", &rec), 1);
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, rec, ""), "neu12345").Accepted);
  TStringList nachher;
  nachher.LoadFromFile(gemeinsam);
  EXPECT_EQ(nachher.Text(), vorher.Text());

  // Without it the shared file is the editor's again.
  DeleteFile(eigene);
  EXPECT_EQ(::Benutzerdatei(), gemeinsam);
}

TEST_F(DbEditorAnmeldung, RememberedUserMissingFromTheFileHasNoRights) {
  Benutzerdatei({{"Admin", "adm1n"}});
  F()->zAktBenutzer = "|Gast||" + String(100, '1') + "|||";
  F()->oPasswort = false;
  F()->oStartMaxi = false;
  Headless()->Answer(IDOK, "Kann Optionsdatei nicht laden!?");
  F()->frm1_tmrConnectTimer(nullptr);
  EXPECT_TRUE(Headless()->Boxes.Read("Benutzer >Gast< nicht gefunden."));
  EXPECT_FALSE(Sicherheit(0, 5, ""));
  F()->frm1_btn2_dbConnect->Click();
}

TEST_F(DbEditorAnmeldung, OptionsAreListedWithTheirValuesAndEnteredIntoState) {
  const String datei = F()->zKonfigPfad + "Optionen_DB_Editor.dat";
  EXPECT_EQ(Form3->zOptionenDatei, datei);
  std::filesystem::create_directories(F()->zKonfigPfad.c_str());
  {
    std::ofstream out(datei.c_str(), std::ios::binary);
    out << "|000|101||Allgemein|\r\n|003|1|1|Trennzeichen|9|||Info Trenner||\r\n"
        << "|001|1|2|Koordinaten speichern|||||\r\n|021|1|1|HTML Schrift 2|\r\n"
        << "|000|101||Anzeige|\r\n|071|1|3|Maximiert||\r\n|055|1|1|Unbekannt||\r\n"
        << "|999|1|1|Ende|\r\n|082|1|2|Nach dem Ende|\r\n";
  }
  F()->iExportID = 44;
  F()->oKoordinaten = false;
  F()->zHTML_Daten = "|Arial|2|Small Fonts|1|1|";
  Form3->frm3_btnK_Optionen_AktuellClick(nullptr);
  TTreeView* baum = Form3->frm3_trvK_Optionen;
  ASSERT_EQ(baum->Items->Count, 7);  // two headings, five options; nothing after 999
  EXPECT_EQ(String(baum->Items->Item[1]->Text()), "003  Trennzeichen");
  const TStrings* memo = Form3->frm3_memK_Optionen_Daten->Lines;
  EXPECT_EQ(DateiPipe(1, 9, memo->Strings[1], ""), "44");
  EXPECT_EQ(DateiPipe(1, 9, memo->Strings[2], ""), "0");
  EXPECT_EQ(DateiPipe(1, 9, memo->Strings[3], ""), "2");
  EXPECT_EQ(DateiPipe(1, 9, memo->Strings[6], ""), "");  // a number the editor does not know

  // Entering: option 3 with a text that is no number gives 9; a kind-3 yes/no option is yes.
  const struct {
    int knoten;
    const char* eingabe;
  } eintraege[] = {{1, "x"}, {5, ""}};
  for (const auto& e : eintraege) {
    baum->Selected = baum->Items->Item[e.knoten];
    Form3->frm3_edK_Optionen_Eingabe->Text = e.eingabe;
    Form3->frm3_btnK_Optionen_OKClick(nullptr);
  }
  EXPECT_EQ(F()->iExportID, 9);
  F()->oStartMaxi = false;
  baum->Selected = baum->Items->Item[5];
  Form3->frm3_btnK_Optionen_OKClick(nullptr);
  EXPECT_TRUE(F()->oStartMaxi);
  // The file holds the entered value of option 3.
  TStringList zeilen;
  zeilen.LoadFromFile(datei);
  EXPECT_EQ(DateiPipe(1, 9, zeilen.Strings[1], ""), "x");
}

// The shipped options file: its seven headings in their order, each known option once under one of
// them with the input its value needs, and the values of the main window filled in.
TEST_F(DbEditorAnmeldung, TheShippedOptionsFileListsEveryOptionUnderTheHeadingsInTheirOrder) {
  std::filesystem::create_directories(F()->zKonfigPfad.c_str());
  std::filesystem::copy_file(VELORIN_FIXTURES "/../../data/Optionen_DB_Editor.dat",
                             (F()->zKonfigPfad + "Optionen_DB_Editor.dat").c_str(),
                             std::filesystem::copy_options::overwrite_existing);
  F()->oKoordinaten = false;
  F()->iExportID = 59;
  F()->zBerichtePfad = "/srv/berichte/";
  Headless()->FailOnUnexpectedBox = true;
  Form3->frm3_btnK_Optionen_AktuellClick(nullptr);
  TTreeView* baum = Form3->frm3_trvK_Optionen;
  std::vector<String> koepfe;
  std::map<int, String> unter;  // option number -> its heading
  for (int i = 0; i < baum->Items->Count; ++i) {
    TTreeNode* n = baum->Items->Item[i];
    if (n->Level == 0)
      koepfe.push_back(n->Text());
    else
      unter[std::stoi(String(n->Text()).substr(0, 3))] = n->Parent->Text();
  }
  EXPECT_EQ(koepfe, (std::vector<String>{"Allgemein", "Anzeige", "Drucker", "Netzwerk", "Programmstart", "Sicherheit",
                                         "SQL Einstellungen"}));
  // Yes/no options are check boxes, the programs and folders read-only edits with their pictures.
  // clang-format off
  const struct {
    int nummer;
    const char* kopf;
    int art;
  } optionen[] = {{1, "Anzeige", 2},        {2, "Allgemein", 4},     {3, "Allgemein", 1},
                  {20, "Anzeige", 7},       {21, "Anzeige", 6},      {22, "Anzeige", 7},
                  {23, "Anzeige", 6},       {24, "Anzeige", 6},      {30, "Drucker", 7},
                  {31, "Drucker", 6},       {32, "Drucker", 1},      {33, "Drucker", 1},
                  {60, "Netzwerk", 5},      {61, "Netzwerk", 5},     {70, "Sicherheit", 2},
                  {71, "Programmstart", 2}, {72, "Allgemein", 2},    {80, "SQL Einstellungen", 1},
                  {81, "SQL Einstellungen", 1}, {82, "Sicherheit", 2}};
  // clang-format on
  EXPECT_EQ(unter.size(), std::size(optionen));
  const TStrings* memo = Form3->frm3_memK_Optionen_Daten->Lines;
  for (const auto& o : optionen) {
    EXPECT_EQ(unter[o.nummer], o.kopf) << o.nummer;
    String zeile;
    for (int i = 0; i < memo->Count; ++i)
      if (String(memo->Strings[i]).find("|" + Format("%3.3d", o.nummer) + "|") == 0) zeile = memo->Strings[i];
    EXPECT_EQ(DateiPipe(1, 3, zeile, ""), IntToStr(o.art)) << o.nummer;
  }
  auto wert = [&](const char* nummer) {
    for (int i = 0; i < memo->Count; ++i)
      if (String(memo->Strings[i]).find(String("|") + nummer + "|") == 0) return DateiPipe(1, 9, memo->Strings[i], "");
    return String("?");
  };
  EXPECT_EQ(wert("001"), "0");
  EXPECT_EQ(wert("003"), "59");
  EXPECT_EQ(wert("020"), "Arial");
  EXPECT_EQ(wert("060"), "/srv/berichte/");
}

}  // namespace

namespace {

// The editor's rights list numbers its entries from 00: a user given only "31  Datensatz ändern" in
// the dialog may change records and may not delete them, and the refusal names the editor's entry.
TEST_F(DbEditorAnmeldung, ARightTickedInTheDialogIsTheRightTheChecksRead) {
  TCheckListBox* liste = Form3->frm3_chkK_Benutzer_Rechte;
  ASSERT_EQ(liste->Items->Strings[31], "31  Datensatz ändern");
  std::vector<bool> marken;
  for (int i = 0; i < liste->Count; ++i) marken.push_back(i == 31);
  F()->zAktBenutzer = "|Berta||" + RechteAusMarken(marken) + "|||";
  EXPECT_TRUE(Sicherheit(0, 31, ""));
  EXPECT_FALSE(Sicherheit(0, 30, ""));
  Headless()->Answer(IDOK, "Geprüftes Benutzerrecht: 32  Datensatz löschen");
  EXPECT_FALSE(Sicherheit(1, 32, ""));
  // An entry without a text is named by its number alone.
  Headless()->Answer(IDOK, "Geprüftes Benutzerrecht: 60");
  EXPECT_FALSE(Sicherheit(1, 60, ""));
}

}  // namespace
