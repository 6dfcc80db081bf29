// The setup: its helpers, the install and update runs of a list file on a temporary medium and
// installation folder, and the wizard's pages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"
#include "setup/dateien.h"
#include "setup/setup/funktionensetup.h"
#include "setup/setup/setupform.h"
#include "support/kopflos_fixture.h"

using namespace setupkx6;

namespace {

namespace fs = std::filesystem;
using setuptest::Lesen;
using setuptest::Schreiben;

// desktop-file-validate on a written link: its complaints, "" when it is valid.
std::string Pruefen(const fs::path& datei) {
  // The request goes through SystemLauncher() and not through the fixture's launcher, so the
  // validator really runs and leaves no entry in launcher->Calls, which the installation test
  // compares as a whole.
  SpawnRequest req;
  req.Argv = {"desktop-file-validate", datei.string()};
  req.Wait = true;
  req.TimeoutMs = 30000;
  req.Capture = OutputCapture::ToString;
  const SpawnResult r = SystemLauncher().Spawn(req);
  // A validator that cannot start gives a text too. Callers compare with "", so a missing tool
  // fails the test instead of passing as a valid link.
  if (!r.Started) return "desktop-file-validate did not start";
  return r.ExitCode == 0 ? std::string() : "exit " + std::to_string(r.ExitCode) + ": " + r.Output;
}

// Fixture for the tests below: a medium folder and a home folder under dir, with HOME pointing at
// the latter, so that desktop, start menu and autostart links land in the test folder. Form1 is a
// global that the tests create themselves and TearDown deletes.
class Setup : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    TestordnerAnlegen("setup", {"medium", "home"});
    medium_ = dir / "medium";
    ::setenv("HOME", (dir / "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    // The setup looks for its list file and its manual in the program folder, so this override
    // makes medium_ the installation medium. The path ends with a slash, as the expected texts
    // below do.
    SetProgramFolderForTests(medium_.string() + "/");
  }

  void TearDown() override {
    // A test may leave the wizard open or may never have created it. It is deleted before the base
    // class tears down, and the pointer is cleared so that the next test starts without a form.
    if (Form1) {
      delete Form1;
      Form1 = nullptr;
    }
    SetProgramFolderForTests("");
    KopflosTest::TearDown();
  }

  // The medium of the main program: its file, a read-only file, a folder of data files, a manual.
  void MediumAnlegen(const std::string& liste) {
    Schreiben(medium_ / "Velorin_6", "#!/bin/sh\n");
    // A medium's modes are not taken as they are: this one would be a world-writable set-gid program.
    ::chmod((medium_ / "Velorin_6").c_str(), 02777);
    Schreiben(medium_ / "ro.txt", "nur lesen");
    // The copy in the target has to be writable all the same; the installation run tests that with
    // access().
    fs::permissions(medium_ / "ro.txt", fs::perms::owner_read);
    Schreiben(medium_ / "Daten" / "a.txt", "a");
    Schreiben(medium_ / "Daten" / "b.txt", "b");
    Schreiben(medium_ / "Daten" / "c.dat", "c");
    // A folder whose name matches *.txt. Kind 25 must pass over it: the log expects the count 2,
    // for a.txt and b.txt.
    fs::create_directories(medium_ / "Daten" / "sub.txt");
    Schreiben(medium_ / "liesmich.pdf", "%PDF");
    // The part of the file name after "setup" becomes the list's suffix, here "_kx6". The medium
    // has to be complete before a TForm1 is shown, since the form closes again when it finds no
    // list file.
    Schreiben(medium_ / "setup_kx6.inf", liste);
  }

  // The wizard shown, past its first page, with the target field set.
  void Zeigen(const fs::path& ziel) {
    Form1 = new TForm1(nullptr);
    Form1->Show();
    // Leaving the first page is what makes the install page visible and enables frm1_btnInstall;
    // without it a click on the button would start nothing.
    Form1->frm1_1_btnWeiterClick(nullptr);
    // Setting the text makes the form look into the folder and choose between installation and
    // update. A test that wants an update must therefore put the program into the target before it
    // calls this.
    Form1->frm1_4_edZielpfad->Text = ziel.string() + "/";
  }

  // The log's lines with their colours.
  std::vector<std::pair<std::string, TColor>> Log() const {
    std::vector<std::pair<std::string, TColor>> out;
    // A line's colour is that of its first run. An empty paragraph has no run and counts as black.
    for (const auto& p : Form1->frm1_5_rtfInfo->Document().Paragraphs())
      out.emplace_back(p.PlainText(), p.Runs.empty() ? clBlack : p.Runs[0].Format.Color);
    return out;
  }
  // Text and colour must both match in the same line, and the text must match whole. One
  // occurrence is enough; the position in the log is not looked at.
  bool Zeile(const std::string& text, TColor farbe) const {
    for (const auto& [t, f] : Log())
      if (t == text && f == farbe) return true;
    return false;
  }
  int Leerzeilen() const {
    int n = 0;
    for (const auto& [t, f] : Log()) n += t.empty();
    return n;
  }

  fs::path medium_;
};

TEST_F(Setup, PipeFieldsAsTheListFileReadsThem) {
  // clang-format off
  struct Fall {
    // Mode 1 reads field nr, counted from 1, and mode 2 replaces it and returns the whole line.
    // With "!!" the field is trimmed, with an empty option its blanks stay. A field counts only
    // when a pipe closes it, so field 2 of "|a|b" is empty, as are fields 0 and 3 of "|a|b|". Mode
    // 3 turns an empty field into "0".
    int modus, nr;
    const char* satz;
    const char* option;
    const char* ergebnis;
  } faelle[] = {
      {1, 1, "|a|b|", "!!", "a"},  {1, 2, "|a|b|", "!!", "b"}, {1, 3, "|a|b|", "!!", ""},
      {1, 0, "|a|b|", "!!", ""},   {1, 2, "|a|b", "!!", ""},   {1, 1, "| a |", "!!", "a"},
      {1, 1, "| a |", "", " a "},  {3, 1, "||", "", "0"},      {2, 2, "|a|b|", "x", "|a|x|"},
      {1, 1, "", "!!", ""},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(DateiPipe(f.modus, f.nr, f.satz, f.option), f.ergebnis) << f.modus << " " << f.nr << " " << f.satz;
  // A line far longer than 9,999 characters keeps its later fields.
  const std::string lang = "|40|" + std::string(12000, 'x') + "|ende|";
  // Field 3 starts at offset 12005: four characters for "|40|", 12000 for the long field and one
  // for its closing pipe.
  EXPECT_EQ(DateiPipe(1, 3, lang, "!!"), "ende");
}

TEST_F(Setup, TopicPagesOfTheManual) {
  TStringList themen;
  themen.Add("");
  themen.Add("Einleitung ........................ 3");
  themen.Add("Geräte anlegen ................... 12");
  themen.Add("Schränke\t27");
  themen.Add("Anhang. xy");
  // A key matches the beginning of a line, letter case included, and the page is the number at the
  // line's end, after dots or a tab. "Geräte" finds "Geräte anlegen ... 12" and gives 12. A line
  // without a number, a missing key and "geräte" all fall back to page 1.
  struct Fall {
    const char* schluessel;
    int seite;
  } faelle[] = {{"Geräte", 12}, {"Einleitung", 3}, {"Schränke", 27}, {"Anhang", 1}, {"fehlt", 1}, {"geräte", 1}};
  for (const Fall& f : faelle) EXPECT_EQ(ThemenSeite(themen, f.schluessel), f.seite) << f.schluessel;
}

TEST_F(Setup, HelpOpensTheManualAndNamesTheConfiguredTopicsFile) {
  Umgebung().setupOrdner = medium_.string() + "/";
  Umgebung().themenDatei = "themen_kx6.txt";
  Umgebung().programmName = "Setup_KX6";
  Schreiben(medium_ / "Handbuch_Setup_KX6.pdf", "%PDF");
  int seite = 0;
  // A missing topics file is reported in a box but does not stop the help: the call still returns
  // 1 and the page falls back to 1.
  EXPECT_EQ(HilfeFunktion(1, 0, "Geräte", "", &seite), 1);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_NE(Headless()->Boxes[0].Text.find("die Themendatei 'themen_kx6.txt' kopieren"), std::string::npos);
  EXPECT_NE(Headless()->Boxes[0].Text.find(medium_.string() + "/Handbuch_Setup_KX6.pdf"), std::string::npos);
  EXPECT_EQ(seite, 1);
  Schreiben(medium_ / "themen_kx6.txt", "Geräte anlegen ....... 12\r\n");
  EXPECT_EQ(HilfeFunktion(1, 0, "Geräte", "", &seite), 1);
  EXPECT_EQ(seite, 12);
  // The count is still the one box of the first call, so the second call, which finds the topics
  // file, showed none.
  EXPECT_EQ(Headless()->Boxes.size(), 1u);
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv.back(), medium_.string() + "/Handbuch_Setup_KX6.pdf");
}

TEST_F(Setup, DeletingByMaskLogsEachFileAndLeavesFolders) {
  std::vector<std::string> log;
  // The callback holds a reference to the local log, and Umgebung() outlives the test. It has to
  // be reset at the end, or a later message would write into a destroyed vector.
  Umgebung().protokoll = [&](TColor, const String& t) { log.push_back(t); };
  const std::string ordner = dir.string() + "/ziel/";
  Schreiben(dir / "ziel" / "x.bak", "1");
  Schreiben(dir / "ziel" / "y.BAK", "2");
  Schreiben(dir / "ziel" / "z.txt", "3");
  fs::create_directories(dir / "ziel" / "w.bak");
  // No match still counts as success, with 1 returned and nothing logged. Only the call with empty
  // folder and mask below returns 0.
  EXPECT_EQ(DateiLoeschen(1, ordner, "*.nix"), 1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(DateiLoeschen(1, ordner, "*.bak"), 1);
  // The mask ignores letter case, so *.bak takes y.BAK as well. The folder w.bak matches too but
  // is neither deleted nor logged.
  EXPECT_EQ(log,
            (std::vector<std::string>{"File löschen\t: " + ordner + "x.bak", "File löschen\t: " + ordner + "y.BAK"}));
  EXPECT_FALSE(fs::exists(dir / "ziel" / "x.bak"));
  EXPECT_FALSE(fs::exists(dir / "ziel" / "y.BAK"));
  EXPECT_TRUE(fs::exists(dir / "ziel" / "z.txt"));
  EXPECT_TRUE(fs::is_directory(dir / "ziel" / "w.bak"));
  EXPECT_EQ(DateiLoeschen(1, "", ""), 0);
  Umgebung().protokoll = nullptr;
}

TEST_F(Setup, LinksAreValidDesktopEntries) {
  const fs::path ordner = dir / "home" / "Desktop";
  fs::create_directories(ordner);
  // Blank, dollar sign and quotation marks in one path: characters that need quoting or escaping
  // in the Exec line of a desktop entry.
  const std::string programm = (dir / "Pro gramm $1 \"x\"").string();
  Schreiben(programm, "#!/bin/sh\n");
  fs::permissions(programm, fs::perms::owner_all);
  // The second case needs subfolders that do not exist yet, and its name holds an umlaut and a
  // percent sign. The third target is never created, so CreateShortCut does not require its target
  // to exist.
  struct Fall {
    std::string ziel, name, unterordner;
    fs::path datei;
  } faelle[] = {
      {programm, "Velorin 6", "", ordner / "Velorin 6.desktop"},
      {programm, "Geräte 100%", "Ternwick/Werkzeuge", ordner / "Ternwick" / "Werkzeuge" / "Geräte 100%.desktop"},
      {(dir / "handbuch.pdf").string(), "Handbuch", "", ordner / "Handbuch.desktop"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(CreateShortCut(ordner.string(), f.ziel, f.name, "", "", f.unterordner));
    // The name on disk can differ in encoding from the program's own string, so the expected path
    // goes through ToSystemPath before the file system is asked.
    ASSERT_TRUE(fs::exists(ToSystemPath(f.datei.string())));
    const fs::path datei = ToSystemPath(f.datei.string());
    EXPECT_EQ(fs::status(datei).permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(Pruefen(f.datei), "");  // the launcher takes CP1252 arguments
  }
  // In the file, the dollar sign and each inner quotation mark follow two backslashes. One
  // backslash comes from quoting the Exec argument, and the escaping of string values in desktop
  // entries doubles it.
  EXPECT_NE(Lesen(faelle[0].datei).find("Exec=\"" + dir.string() + "/Pro gramm \\\\$1 \\\\\"x\\\\\"\""),
            std::string::npos)
      << Lesen(faelle[0].datei);
  // A document cannot be run itself, so its link hands the path to xdg-open, while a program's
  // link names the program directly.
  EXPECT_NE(Lesen(faelle[2].datei).find("Exec=xdg-open \""), std::string::npos);
  // A folder that is a file: nothing can be written, which is reported.
  Schreiben(dir / "datei", "x");
  EXPECT_FALSE(CreateShortCut((dir / "datei").string(), programm, "X", "", "", ""));
  EXPECT_EQ(Headless()->LastBox().Text, "Fehler Funktion: CreateShortCut");
}

TEST_F(Setup, SpecialFoldersOfTheDesktop) {
  EXPECT_EQ(GetSpecialFolderLocation(CSIDL_DESKTOP), dir.string() + "/home/Desktop");
  EXPECT_EQ(GetSpecialFolderLocation(CSIDL_STARTMENU), dir.string() + "/home/.local/share/applications");
  EXPECT_EQ(GetSpecialFolderLocation(CSIDL_STARTUP), dir.string() + "/home/.config/autostart");
  ::setenv("XDG_CONFIG_HOME", (dir / "cfg").c_str(), 1);
  EXPECT_EQ(GetSpecialFolderLocation(CSIDL_STARTUP), dir.string() + "/cfg/autostart");
  ::unsetenv("XDG_CONFIG_HOME");
  // The scripted answer takes the place of the desktop folder lookup. Its output ends with a line
  // feed, which must not become part of the path.
  launcher->Answers.push_back(SpawnResult{true, false, 0, "/srv/Schreibtisch\n"});
  EXPECT_EQ(GetSpecialFolderLocation(CSIDL_DESKTOP), "/srv/Schreibtisch");
  EXPECT_EQ(GetSpecialFolderLocation(5), "");
}

// Field 1 of each line is its kind. The first five lines are the header; the wizard takes name,
// description, date and addresses from it. All 28 lines are counted in the log, the empty one and
// "abc" included. Three lines must fail in an installation: fehlt.txt is not on the medium,
// ..\ausserhalb.txt leaves the target, and /etc/ lies outside it. Kind 30 deletes without asking
// when field 4 is 1 and asks first when it is 0.
const char* const kListe =
    "|1|Velorin 6|Netzwerk- und IT-Inventar|\r\n"
    "|1|12.03.2013|\r\n"
    "|1|http://www.example.com|info@example.com|\r\n"
    "|1|hilfe.hlp|themen.txt|Start|\r\n"
    "|1||1|\r\n"
    "\r\n"
    "|-1|\r\n"
    "|98|\r\n"
    "|2|Kunde\\|\r\n"
    "|2|Daten\\|\r\n"
    "|5|Velorin_6|\r\n"
    "|6|ro.txt|\r\n"
    "|5|fehlt.txt|\r\n"
    "|10|Velorin_6|Velorin 6|\r\n"
    "|11|Velorin_6|Velorin 6|Ternwick|\r\n"
    "|12|Velorin_6|Velorin 6 Autostart|\r\n"
    "|20|Kunde\\kunde.ini|Anzeige|Symbolpanel|1|\r\n"
    "|21|Kunde\\kunde.ini|Anzeige|Nachgetragen|1|\r\n"
    "|25|daten\\|*.txt||\r\n"
    "|25|Daten\\|*.dat|2|\r\n"
    "|30|Daten\\|*.alt|1|\r\n"
    "|30|Daten\\|*.bak|0|\r\n"
    "|35|Willkommen|Hinweis|\r\n"
    "|40|liesmich.pdf|\r\n"
    "|40|Velorin_6|\r\n"
    "|5|..\\ausserhalb.txt|\r\n"
    "|30|/etc/|*|1|\r\n"
    "|abc|\r\n";

TEST_F(Setup, InstallationRunCarriesOutEveryKind) {
  MediumAnlegen(kListe);
  const fs::path ziel = dir / "ziel" / "Velorin_6";
  Zeigen(ziel);
  EXPECT_TRUE(Form1->frm1_4_optInstall->Checked());
  Schreiben(ziel / "Daten" / "x.alt", "weg");
  Schreiben(ziel / "Daten" / "y.bak", "bleibt");
  // The click below runs the whole installation before it returns, so every answer has to be
  // queued first, in the order in which the boxes appear. ScriptDone() then shows that none was
  // left over.
  Headless()->Answer(IDYES, "neu installieren");
  Headless()->Answer(IDNO, "wirklich löschen");
  Headless()->Answer(IDOK, "Willkommen");
  Headless()->Answer(IDOK, "Installation/Update beendet.");
  Headless()->Click(Form1->frm1_btnInstall);
  EXPECT_TRUE(Headless()->ScriptDone());

  const std::string z = ziel.string() + "/";
  const std::string m = medium_.string() + "/";
  // Copied files are logged in the spelling of the list, "daten/a.txt", although the medium's
  // folder is called Daten: names are found without regard to letter case.
  struct Erwartet {
    std::string text;
    TColor farbe;
  } zeilen[] = {
      {"Setup_kx6.inf\t: 28 File(s)", clBlue},
      {"Datum Inf.  \t: 12.03.2013", clBlue},
      {"Installart  \t: neu installieren", clBlue},
      {"Quelle      \t: " + m, clBlue},
      {"Zielordner\t: OK\t" + z, clPurple},
      {"Unterordner\t: OK\t" + z + "Kunde/", clPurple},
      {"Kopiere...\t:\t" + z + "Velorin_6", clRed},
      {"Datei Kopie\t: OK\t" + z + "Velorin_6", clRed},
      {"Datei Kopie\t: OK\t" + z + "ro.txt", clRed},
      {"Datei Kopie\t: NOT OK\t" + z + "fehlt.txt", clRed},
      {"Link Desktop\t: OK\t" + z + "Velorin_6", clTeal},
      {"Link Startm.\t: OK\t" + z + "Velorin_6", clGray},
      {"INI Eintrag\t: Kunde\\kunde.ini -> [Anzeige]  Symbolpanel=1", clFuchsia},
      {"Ordnerinhalt\t: 2\tdaten\\*.txt", clBlue},
      {" - Kopiert\t: " + z + "daten/a.txt\tOK", clNavy},
      {" - Kopiert\t: " + z + "daten/b.txt\tOK", clNavy},
      {"Ordnerinhalt\t: 1\tDaten\\*.dat", clBlue},
      {"File löschen\t: " + z + "Daten/x.alt", clMaroon},
      {"Datei Kopie\t: NOT OK\t..\\ausserhalb.txt", clRed},
      {"File löschen\t: NOT OK\t/etc/", clMaroon},
      // The file written, in the folder's own letter case.
      {"Info Kunde.ini\t: " + z + "Kunde/kunde.ini", clTeal},
      {"Installation/Update beendet.", clGreen},
  };
  for (const Erwartet& e : zeilen) EXPECT_TRUE(Zeile(e.text, e.farbe)) << e.text;
  for (const auto& [t, f] : Log()) {
    EXPECT_EQ(t.find("Autost."), std::string::npos);       // the autostart box is not checked
    EXPECT_EQ(t.find("Nachgetragen"), std::string::npos);  // kind 21: update only
  }
  // Header: two; the target line: one; kind 0 (the five header lines of kind 1, the empty line
  // and "abc"): seven; after the kunde.ini line: one; the end: one.
  EXPECT_EQ(Leerzeilen(), 12);

  EXPECT_EQ(Lesen(ziel / "Velorin_6"), "#!/bin/sh\n");
  EXPECT_EQ(::access((ziel / "Velorin_6").c_str(), X_OK), 0);
  struct stat programm;
  ASSERT_EQ(::stat((ziel / "Velorin_6").c_str(), &programm), 0);
  EXPECT_EQ(programm.st_mode & 07777, 0755u);
  EXPECT_EQ(::access((ziel / "ro.txt").c_str(), W_OK), 0);
  EXPECT_EQ(Lesen(ziel / "Daten" / "c.dat"), "c");
  EXPECT_FALSE(fs::exists(ziel / "Daten" / "x.alt"));
  EXPECT_TRUE(fs::exists(ziel / "Daten" / "y.bak"));  // the question was answered No
  // Seen from the target folder, ..\ausserhalb.txt would be this path.
  EXPECT_FALSE(fs::exists(dir / "ziel" / "ausserhalb.txt"));
  TIniFile ini(String(z + "Kunde/kunde.ini"));
  EXPECT_EQ(ini.ReadString("Anzeige", "Symbolpanel", ""), "1");
  EXPECT_EQ(ini.ReadString("Kunde", "Update", ""), "0");
  EXPECT_EQ(ini.ReadString("Kunde", "Datum", "").size(), 20u);
  EXPECT_EQ(Pruefen(dir / "home" / "Desktop" / "Velorin 6.desktop"), "");
  EXPECT_EQ(Pruefen(dir / "home" / ".local" / "share" / "applications" / "Ternwick" / "Velorin 6.desktop"), "");

  // Kind 40: the document opens, the program starts from its argument vector; the folder opens.
  std::vector<std::vector<String>> starts;
  // The lookups of the desktop folder with xdg-user-dir run through the same launcher. They are
  // left out, so that only real starts are compared, in their order.
  for (const SpawnRequest& r : launcher->Calls)
    if (r.Argv[0] != "xdg-user-dir") starts.push_back(r.Argv);
  EXPECT_EQ(starts,
            (std::vector<std::vector<String>>{{"xdg-open", m + "liesmich.pdf"}, {m + "Velorin_6"}, {"xdg-open", z}}));
  // The closing message counts the refused and failed lines; everything is enabled again.
  const auto& ende = Headless()->Boxes.back();
  // The three are fehlt.txt, ..\ausserhalb.txt and the deletion in /etc/.
  EXPECT_NE(ende.Text.find("Zeilen mit NOT OK: 3"), std::string::npos) << ende.Text;
  EXPECT_TRUE(Form1->frm1_btnAbbrechen->Enabled());
  EXPECT_TRUE(Form1->frm1_5_btnZurueck->Enabled());
  // The install button stays disabled after a finished run, unlike after a declined one, where
  // NoAnswerNoRun expects it enabled.
  EXPECT_FALSE(Form1->frm1_btnInstall->Enabled());
  EXPECT_FALSE(Form1->frm1_5_proBalken->Visible());
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(Setup, UpdateRunTouchesOnlyWhatAnUpdateCarries) {
  MediumAnlegen(kListe);
  const fs::path ziel = dir / "ziel" / "Velorin_6";
  // It has to exist before Zeigen, because its presence is what makes the form choose the update.
  Schreiben(ziel / "velorin_6", "alt");  // the program in another letter case
  fs::create_directories(ziel / "Kunde");
  fs::create_directories(ziel / "Daten");
  Zeigen(ziel);
  ASSERT_TRUE(Form1->frm1_4_optUpdate->Checked());
  EXPECT_EQ(Form1->frm1_btnInstall->Caption(), "&Updaten");
  Headless()->Answer(IDYES, "nur updaten");
  Headless()->Answer(IDYES, "wirklich löschen");
  // The list's note and its refused deletion outside the target (/etc/) are part of an update too.
  Headless()->Answer(IDOK, "Willkommen");
  // Only the deletion in /etc/ counts here. The two kind 5 lines that fail in an installation are
  // skipped by an update, so the number falls from 3 to 1.
  Headless()->Answer(IDOK, "Zeilen mit NOT OK: 1");
  Headless()->Click(Form1->frm1_btnInstall);

  EXPECT_EQ(Lesen(ziel / "velorin_6"), "alt");         // kind 5: installation only
  EXPECT_TRUE(fs::exists(ziel / "ro.txt"));            // kind 6: both
  EXPECT_FALSE(fs::exists(ziel / "Daten" / "a.txt"));  // kind 25 with field 4 empty
  EXPECT_TRUE(fs::exists(ziel / "Daten" / "c.dat"));   // kind 25 with field 4 = 2
  TIniFile ini(String(ziel.string() + "/Kunde/kunde.ini"));
  EXPECT_EQ(ini.ReadString("Anzeige", "Nachgetragen", ""), "1");
  // The default "-" comes back only when the key is absent, so this proves that kind 20 wrote
  // nothing. An empty default could not be told from an empty value.
  EXPECT_EQ(ini.ReadString("Anzeige", "Symbolpanel", "-"), "-");
  EXPECT_EQ(ini.ReadString("Kunde", "Datum", "-"), "-");
  for (const auto& [t, f] : Log()) {
    EXPECT_EQ(t.find("Unterordner"), std::string::npos);
    EXPECT_EQ(t.find("Zielordner"), std::string::npos);
    EXPECT_EQ(t.find("Info Kunde.ini"), std::string::npos);
  }
}

// Folders and files of the target that are links (to another disk, or to a place inside the
// target) are refused with "NOT OK" and the link's path; nothing outside the target changes.
TEST_F(Setup, LinksInTheTargetAreRefusedAndNothingOutsideChanges) {
  MediumAnlegen(
      "|1|Velorin 6||\r\n|1|1|\r\n|1||\r\n|1||\r\n|1||\r\n"
      "|2|Daten\\Neu\\|\r\n"
      "|6|Daten\\a.txt|\r\n"
      "|25|Daten\\|*.txt|2|\r\n"
      "|20|Daten\\x.ini|A|B|C|\r\n"
      "|30|Daten\\|*.alt|1|\r\n"
      "|30|Innen\\|*.txt|1|\r\n"
      "|6|ro.txt|\r\n"
      "|5|Velorin_6|\r\n");
  const fs::path ziel = dir / "ziel" / "Velorin_6";
  const fs::path aussen = dir / "andere_platte";
  // Each file out here is bait for one line of the list: x.alt matches the deletion mask *.alt,
  // ro.txt has the name of a file to be copied, and kunde.ini would receive the entries written at
  // the end of an installation.
  Schreiben(aussen / "x.alt", "bleibt");
  Schreiben(aussen / "ro.txt", "fremd");
  Schreiben(aussen / "kunde.ini", "[Kunde]\r\nGeheim=1\r\n");
  fs::create_directories(ziel);
  fs::create_symlink(aussen, ziel / "Daten");
  fs::create_symlink(aussen, ziel / "Kunde");
  // The link names Daten, itself a link to the outside. The refusal names Innen, the first link
  // met on the path, and not the one behind it.
  fs::create_symlink("Daten", ziel / "Innen");             // a link that stays inside the target
  fs::create_symlink(aussen / "ro.txt", ziel / "ro.txt");  // the file itself
  Zeigen(ziel);
  Headless()->Answer(IDYES, "neu installieren");
  Headless()->Answer(IDOK, "Installation/Update beendet.");
  Headless()->Click(Form1->frm1_btnInstall);
  EXPECT_TRUE(Headless()->ScriptDone());

  const std::string z = ziel.string() + "/";
  // The refusal names the link itself and not the file that was to be reached through it.
  const std::string link = "Link im Pfad: " + z + "Daten";
  struct Erwartet {
    std::string text;
    TColor farbe;
  } zeilen[] = {
      {"Unterordner\t: NOT OK\t" + z + "Daten/Neu/\t" + link, clPurple},
      {"Datei Kopie\t: NOT OK\t" + z + "Daten/a.txt\t" + link, clRed},
      {" - Kopiert\t: " + z + "Daten/b.txt\tNOT OK\t" + link, clNavy},
      {"INI Eintrag\t: NOT OK\tDaten\\x.ini\t" + link, clFuchsia},
      {"File löschen\t: NOT OK\t" + z + "Daten/\t" + link, clMaroon},
      {"File löschen\t: NOT OK\t" + z + "Innen/\tLink im Pfad: " + z + "Innen", clMaroon},
      {"Datei Kopie\t: NOT OK\t" + z + "ro.txt\tLink im Pfad: " + z + "ro.txt", clRed},
      {"Info Kunde.ini\t: NOT OK\t" + z + "Kunde/kunde.ini\tLink im Pfad: " + z + "Kunde", clTeal},
      {"Datei Kopie\t: OK\t" + z + "Velorin_6", clRed},
  };
  for (const Erwartet& e : zeilen) EXPECT_TRUE(Zeile(e.text, e.farbe)) << e.text;
  std::vector<std::string> aussenJetzt;
  for (const auto& e : fs::directory_iterator(aussen)) aussenJetzt.push_back(e.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted before they are compared.
  // The exact list also shows that no Neu, a.txt, b.txt or x.ini was created through the link.
  std::sort(aussenJetzt.begin(), aussenJetzt.end());
  EXPECT_EQ(aussenJetzt, (std::vector<std::string>{"kunde.ini", "ro.txt", "x.alt"}));
  EXPECT_EQ(Lesen(aussen / "ro.txt"), "fremd");
  EXPECT_EQ(Lesen(aussen / "kunde.ini"), "[Kunde]\r\nGeheim=1\r\n");
  // The link must still be a link: replacing it by a regular file would leave the outside
  // unchanged too, but would not be a refusal.
  EXPECT_TRUE(fs::is_symlink(ziel / "ro.txt"));
  // Nine refusals from seven lines: Daten\Neu, a.txt, the mask *.txt with two files, x.ini, the
  // deletions in Daten and in Innen, and ro.txt make eight; the closing entry in kunde.ini is the
  // ninth.
  EXPECT_NE(Headless()->Boxes.back().Text.find("Zeilen mit NOT OK: 9"), std::string::npos)
      << Headless()->Boxes.back().Text;
}

TEST_F(Setup, AnErrorEndsTheRunButRestoresTheWindow) {
  // The folder "fehlt" does not exist in the target, so writing the INI entry raises an error.
  // Unlike a line logged as NOT OK, after which the run goes on, this ends it.
  MediumAnlegen(
      "|1|Velorin 6||\r\n|1|1|\r\n|1||\r\n|1||\r\n|1||\r\n"
      "|20|fehlt\\kunde.ini|A|B|C|\r\n"
      "|6|ro.txt|\r\n");
  const fs::path ziel = dir / "ziel" / "Velorin_6";
  Zeigen(ziel);
  Headless()->Answer(IDYES, "neu installieren");
  Headless()->Click(Form1->frm1_btnInstall);
  ASSERT_FALSE(Headless()->Boxes.empty());
  // The click handler itself catches the error and shows it under its own name, which is why
  // cursor and buttons can be restored below.
  EXPECT_EQ(Headless()->Boxes.back().Caption, "TForm1::frm1_btnInstallClick()");
  EXPECT_FALSE(fs::exists(ziel / "ro.txt"));  // the lines after the error did not run
  EXPECT_TRUE(Form1->frm1_btnAbbrechen->Enabled());
  EXPECT_TRUE(Form1->frm1_5_btnZurueck->Enabled());
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(Setup, NoAnswerNoRun) {
  MediumAnlegen(kListe);
  const fs::path ziel = dir / "ziel" / "Velorin_6";
  Zeigen(ziel);
  Headless()->Answer(IDNO, "Zielordner: " + ziel.string() + "/");
  Headless()->Click(Form1->frm1_btnInstall);
  // The question comes before any writing, so a No leaves not even an empty target folder.
  EXPECT_FALSE(fs::exists(ziel));
  EXPECT_TRUE(Form1->frm1_btnInstall->Enabled());
  EXPECT_EQ(Form1->frm1_tabReiter->ActivePage(), Form1->TabSheet5);
}

TEST_F(Setup, WizardPagesTargetAndChoices) {
  MediumAnlegen(kListe);
  // Zeigen is not used here, because it would already leave the first page, whose state is
  // examined first.
  Form1 = new TForm1(nullptr);
  Form1->Show();
  EXPECT_EQ(Form1->frm1_1_lblSoftware->Caption(), "Velorin 6");
  EXPECT_EQ(Form1->frm1_1_lblSoftInfo->Caption(), "Netzwerk- und IT-Inventar");
  EXPECT_EQ(Form1->frm1_1_lblInternet->Caption(), "http://www.example.com");
  // Taken from the name of the list file on the medium, setup_kx6.inf.
  EXPECT_EQ(Form1->liste.suffix, "_kx6");
  EXPECT_FALSE(Form1->TabSheet3->TabVisible());
  EXPECT_FALSE(Form1->frm1_btnInstall->Enabled());
  EXPECT_FALSE(Form1->frm1_btnHilfe->Enabled());  // no manual on the medium
  EXPECT_TRUE(Form1->frm1_3_chkDesktop1->Checked());
  EXPECT_TRUE(Form1->frm1_3_chkDesktop2->Checked());
  EXPECT_FALSE(Form1->frm1_3_chkDesktop3->Checked());
  // The default target: the home folder + the name with "_"; a new folder is light green.
  EXPECT_EQ(Form1->frm1_4_edZielpfad->Text(), dir.string() + "/home/Velorin_6/");
  EXPECT_EQ(Form1->frm1_4_edZielpfad->Color, kHellgruen);
  EXPECT_TRUE(Form1->frm1_4_optInstall->Checked());
  EXPECT_FALSE(Form1->frm1_4_optUpdate->Enabled());
  EXPECT_TRUE(Form1->frm1_4_lblStrich1->Visible());
  EXPECT_FALSE(Form1->frm1_4_lblStrich2->Visible());

  EXPECT_TRUE(Headless()->Click(Form1->frm1_1_btnWeiter));
  EXPECT_TRUE(Form1->TabSheet5->TabVisible());
  EXPECT_TRUE(Form1->frm1_btnInstall->Enabled());
  EXPECT_EQ(Form1->frm1_tabReiter->ActivePage(), Form1->TabSheet3);
  EXPECT_TRUE(Form1->frm1_3_btnWeiter->Default());
  // The box was checked, so the click clears it, and the choice of the program group that belongs
  // to it is disabled.
  EXPECT_TRUE(Headless()->Click(Form1->frm1_3_chkDesktop2));
  EXPECT_FALSE(Form1->frm1_3_cbProgramme->Enabled());
  EXPECT_TRUE(Headless()->Click(Form1->frm1_3_btnWeiter));
  EXPECT_EQ(Form1->frm1_tabReiter->ActivePage(), Form1->TabSheet4);
  EXPECT_TRUE(Headless()->Click(Form1->frm1_4_btnWeiter));
  EXPECT_EQ(Form1->frm1_tabReiter->ActivePage(), Form1->TabSheet5);
  EXPECT_TRUE(Form1->frm1_btnInstall->Default());
  EXPECT_TRUE(Headless()->Click(Form1->frm1_5_btnZurueck));
  EXPECT_EQ(Form1->frm1_tabReiter->ActivePage(), Form1->TabSheet4);

  // An existing folder without the program: light red, still an installation.
  fs::create_directories(dir / "da" / "Velorin_6");
  // Given without a closing slash here and with one further down; the folder is recognised both
  // ways.
  Form1->frm1_4_edZielpfad->Text = (dir / "da" / "Velorin_6").string();
  EXPECT_EQ(Form1->frm1_4_edZielpfad->Color, kHellrot);
  EXPECT_EQ(Form1->frm1_4_edZielpfad->Font->Color, clWhite);
  EXPECT_TRUE(Form1->frm1_4_optInstall->Checked());
  // With the program (any letter case): an update.
  Schreiben(dir / "da" / "Velorin_6" / "VELORIN_6", "x");
  // The field is set again after the program file is written, since the choice follows from what
  // the folder holds when the text changes.
  Form1->frm1_4_edZielpfad->Text = (dir / "da" / "Velorin_6").string() + "/";
  EXPECT_TRUE(Form1->frm1_4_optUpdate->Checked());
  EXPECT_TRUE(Form1->frm1_4_lblStrich2->Visible());
  EXPECT_EQ(Form1->frm1_btnInstall->Caption(), "&Updaten");

  // The folder choice: the program's folder name is added unless the path holds it.
  struct Fall {
    // The comparison respects letter case: a chosen folder Velorin_6 is taken as it is, whereas
    // velorin_6 gets another Velorin_6 below it.
    std::string gewaehlt, ziel;
  } faelle[] = {
      {dir.string() + "/Programme", dir.string() + "/Programme/Velorin_6/"},
      {dir.string() + "/Programme/Velorin_6", dir.string() + "/Programme/Velorin_6/"},
      {dir.string() + "/Programme/velorin_6", dir.string() + "/Programme/velorin_6/Velorin_6/"},
  };
  for (const Fall& f : faelle) {
    Headless()->AnswerFolder(f.gewaehlt);
    EXPECT_TRUE(Headless()->Click(Form1->frm1_4_imgAuswahl));
    EXPECT_EQ(Form1->frm1_4_edZielpfad->Text(), f.ziel);
  }
  Headless()->CancelDialog();
  Headless()->Click(Form1->frm1_4_imgAuswahl);
  // A cancelled dialog leaves the field at the result of the last case.
  EXPECT_EQ(Form1->frm1_4_edZielpfad->Text(), faelle[2].ziel);

  // Information menu and box; the log view file.
  Headless()->ChoosePopup("Inf&ormation");
  Headless()->Click(Form1->frm1_btnInfo);
  EXPECT_EQ(Headless()->LastBox().Caption, "Information Setup");
  EXPECT_EQ(Headless()->LastBox().Text,
            "Setup KX6 - Ternwick   V1.12.3011\r\rSetup Exe\t: Velorin 6\rInf-Datei\t: 12.03.2013");
  Headless()->ChoosePopup("&Email");
  Headless()->Click(Form1->frm1_btnInfo);
  ASSERT_FALSE(launcher->Calls.empty());
  // Only the start of the address is compared. Decoded, the subject reads "[Ihre Anfrage]": %5B
  // and %5D are the brackets and %20 is the blank.
  EXPECT_EQ(launcher->Calls.back().Argv[1].rfind("mailto:info@example.com?subject=%5BIhre%20Anfrage%5D&body=", 0), 0u);
  Form1->frm1_5_imgEditorClick(nullptr);
  EXPECT_EQ(launcher->Calls.back().Argv[1], IncludeTrailingPathDelimiter(GetTempFolder()) + "Setup_kx6.rtf");
  EXPECT_TRUE(fs::exists(ToSystemPath(launcher->Calls.back().Argv[1])));

  EXPECT_TRUE(Headless()->PressKey(Form1->frm1_4_edZielpfad, VK_ESCAPE));
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(Setup, WithoutListFileTheSetupEnds) {
  Form1 = new TForm1(nullptr);
  Form1->Show();
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  // With no list file on the medium there is no suffix to take over, so the message names plain
  // setup.inf.
  EXPECT_EQ(Headless()->Boxes[0].Text,
            "Setup-Datei kann nicht geladen werden. Setup nicht möglich!\r\r=>" + medium_.string() + "/setup.inf");
  EXPECT_FALSE(Form1->Visible());
}

TEST_F(Setup, HelpButtonFollowsTheManual) {
  MediumAnlegen(kListe);
  Form1 = new TForm1(nullptr);
  Form1->Show();
  EXPECT_FALSE(Form1->frm1_btnHilfe->Enabled());
  // The wizard is built anew after the manual is written, so that the second form meets a medium
  // that holds it.
  delete Form1;
  Form1 = nullptr;
  Schreiben(medium_ / ("Handbuch_" + Umgebung().programmName + ".pdf"), "%PDF");
  // The name themen.txt and the key Start come from the fourth header line of kListe. With the
  // file present, the help opens without a box.
  Schreiben(medium_ / "themen.txt", "Start ..... 4\r\n");
  Form1 = new TForm1(nullptr);
  Form1->Show();
  EXPECT_TRUE(Form1->frm1_btnHilfe->Enabled());
  Headless()->Click(Form1->frm1_btnHilfe);
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_EQ(launcher->Calls.back().Argv,
            (std::vector<String>{"xdg-open", medium_.string() + "/Handbuch_" + Umgebung().programmName + ".pdf"}));
}

}  // namespace
