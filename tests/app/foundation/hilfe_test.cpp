// HilfeFunktion: the page of a topic, the configured viewer's arguments, the default through
// xdg-open, the topics file messages, and that nothing starts through a shell.
#include "foundation_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/foundation/hilfe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

namespace fs = std::filesystem;

// Gives each test its own program folder holding a topics file and two documents, then lets it
// call HilfeFunktion and read the outcome from two records: launcher->Calls for the commands
// started and H()->Boxes for the messages shown.
class HelpTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, so TearDown has to remove the folder.
    dir = fs::temp_directory_path() / ("help_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Form1->zProgPfad = Utf8ToCp1252(dir.string()) + "/";
    // The entries differ in what stands before the page number: dots, a tab or a blank. The last
    // two share a prefix: a search for "OhneTrenner" meets the line without a number first and
    // must go on to the one ending in 9.
    Write(Form1->zHilfeThemen,
          "Inhaltsverzeichnis\r\n"
          "\r\n"
          "1.2 Dialog AK-Editor - Auswahl ........................ 12\r\n"
          "Dialog Tabulator\t34\r\n"
          "Kapitel mit Blank 56\r\n"
          "Langer Eintrag ........ 123456\r\n"
          "Tab lang\t123456\r\n"
          "Kein Wert ..... xx\r\n"
          "OhneTrenner\r\n"
          "OhneTrenner zweite 9\r\n");
    // The content is a mere placeholder, because the tests need the documents only to exist.
    Write("Anleitung_Netzwerk_KX6.pdf", "%PDF");
    Write(Manual(), "%PDF");
  }
  void TearDown() override {
    fs::remove_all(dir);
    FoundationTest::TearDown();
  }
  // Binary mode keeps the \r\n of the content exactly as given. The name is converted from
  // Windows-1252 to the UTF-8 of the file system, the content is not.
  void Write(const String& name, const std::string& content) {
    std::ofstream(dir / Cp1252ToUtf8(name), std::ios::binary) << content;
  }
  // The name follows the running program's: a test program called abc gives "Handbuch_abc.pdf".
  // This is the document expected whenever HilfeFunktion gets an empty document name.
  static String Manual() { return "Handbuch_" + ChangeFileExt(ExtractFileName(ParamStr(0)), "") + ".pdf"; }
  String Path(const String& name) const { return Utf8ToCp1252(dir.string()) + "/" + name; }
  // Empty if nothing was started, so a comparison fails cleanly instead of calling back() on an
  // empty list.
  std::vector<String> LastArgv() const {
    return launcher->Calls.empty() ? std::vector<String>() : launcher->Calls.back().Argv;
  }

  fs::path dir;
};

TEST_F(HelpTest, DefaultViewerOpensTheManualThroughXdgOpen) {
  EXPECT_EQ(HilfeFunktion(1, 0, "Dialog AK-Editor - Auswahl", ""), 1);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  // The topic is on page 12, but xdg-open gets just the path, as the default has no place for a
  // page.
  EXPECT_EQ(LastArgv(), (std::vector<String>{"xdg-open", Path(Manual())}));
  EXPECT_FALSE(launcher->Calls[0].Wait);
  EXPECT_TRUE(H()->Boxes.empty());
  // Hourglass while starting, then back.
  ASSERT_FALSE(H()->ScreenCursors.empty());
  EXPECT_EQ(H()->ScreenCursors.front(), crHourGlass);
  EXPECT_EQ(Screen->Cursor, crDefault);
}

// Modes 0 and 1 look the text up in the topics file, mode 2 takes the page as given (0 becomes 1),
// and mode 3 passes a named destination and ignores the page.
TEST_F(HelpTest, PagesOfTopicsAndModesInTheConfiguredViewer) {
  Form1->zPDFProgramm = "pdfleser --page={page} --named-dest={dest} {file}";
  struct HelpCase {
    int mode, page;
    const char* text;
    const char* option;  // the argument between the program and the file
  };
  // clang-format off
  const HelpCase cases[] = {
      {1, 0, "Dialog AK-Editor - Auswahl", "--page=12"},  // dots of the chapter number do not matter
      {0, 0, "AK-Editor", "--page=12"},
      {1, 0, "Dialog Tabulator", "--page=34"},  // no ".": after the last tab
      {1, 0, "mit Blank", "--page=56"},         // neither: after the last blank
      {1, 0, "Langer Eintrag", "--page=123"},   // four characters, the blank among them
      {1, 0, "Tab lang", "--page=1234"},
      {1, 0, "Kein Wert", "--page=1"},          // no number
      {1, 0, "OhneTrenner", "--page=9"},        // a line without any of the three is passed over
      {1, 0, "dialog ak-editor", "--page=1"},   // the key is case-sensitive
      {1, 0, "Gibt es nicht", "--page=1"},
      {1, 0, "", "--page=1"},
      {2, 0, "", "--page=1"},
      {2, 7, "egal", "--page=7"},
      {3, 0, "", "--named-dest=Inhaltsverzeichnis"},
      {3, 5, "Kapitel_3", "--named-dest=Kapitel_3"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.text);
    // Without this, a case that starts nothing would be compared with the previous case's command.
    launcher->Calls.clear();
    EXPECT_EQ(HilfeFunktion(c.mode, c.page, c.text, ""), 1);
    // Comparing the whole vector also shows that the option whose placeholder has no value is
    // dropped: mode 3 leaves no "--page=", the other modes no "--named-dest=".
    EXPECT_EQ(LastArgv(), (std::vector<String>{"pdfleser", c.option, Path(Manual())}));
  }
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(HelpTest, ViewerCommandsAreArgumentVectorsNeverAShell) {
  // Blanks, "$(" and ";" would split the name or run something in a shell. The file has to exist,
  // since a missing document starts nothing.
  Write("Anleitung $(id); rm x.pdf", "%PDF");
  struct ViewerCase {
    const char* setting;
    std::vector<String> argv;  // with F for the document
  };
  const String F = Path("Anleitung $(id); rm x.pdf");
  // The setting is split into arguments before the placeholders are filled. So
  // "{file}#page={page}" stays one argument although the file name has blanks, and the quotes
  // around the program path group it without being passed on.
  const ViewerCase cases[] = {
      {"\"/opt/PDF Leser/bin/leser\" {file}#page={page}", {"/opt/PDF Leser/bin/leser", F + "#page=2"}},
      {"  leser  ", {"leser", F}},  // without {file} the document goes last
      {"leser -p {page} {file}", {"leser", "-p", "2", F}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    Form1->zPDFProgramm = c.setting;
    launcher->Calls.clear();
    EXPECT_EQ(HilfeFunktion(2, 2, "", "Anleitung $(id); rm x.pdf"), 1);
    EXPECT_EQ(LastArgv(), c.argv);
  }
  // The default as well: the document is one argument of xdg-open.
  Form1->zPDFProgramm = "";
  launcher->Calls.clear();
  EXPECT_EQ(HilfeFunktion(2, 2, "", "Anleitung $(id); rm x.pdf"), 1);
  EXPECT_EQ(LastArgv(), (std::vector<String>{"xdg-open", F}));
}

TEST_F(HelpTest, MissingTopicsFileExplainsItAndOpensPageOne) {
  fs::remove(dir / Cp1252ToUtf8(Form1->zHilfeThemen));
  Form1->zPDFProgramm = "leser --page={page} {file}";
  // The missing topics file is reported, yet the call goes on, opens the document and returns 1.
  EXPECT_EQ(HilfeFunktion(1, 0, "Dialog AK-Editor - Auswahl", "Anleitung_Netzwerk_KX6.pdf"), 1);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Text, "Diese Themendatei kann nicht gefunden werden!?\r\r=> " + Path("Hilfethemen_KX6.txt") +
                                     "\r\r" + "Sie können diese Datei selbst erzeugen, in dem Sie aus der PDF Datei\r" +
                                     Path("Anleitung_Netzwerk_KX6.pdf") + "\r" +
                                     "von Seite 2 das komplette Inhaltsverzeichnis markieren und dann in\r" +
                                     "die Themendatei 'Hilfethemen_KX6.txt' kopieren und sichern.");
  EXPECT_EQ(LastArgv(), (std::vector<String>{"leser", "--page=1", Path("Anleitung_Netzwerk_KX6.pdf")}));
}

// A topics name with its folder (as the scanner keeps it) is read from there, not below the
// program folder once more.
TEST_F(HelpTest, TopicsFileWithItsFolderIsTakenAsItIs) {
  Form1->zPDFProgramm = "leser --page={page} {file}";
  Form1->zHilfeThemen = Path("Hilfethemen_KX6.txt");
  EXPECT_EQ(HilfeFunktion(1, 0, "Dialog Tabulator", ""), 1);
  EXPECT_EQ(H()->Boxes.size(), 0u);
  EXPECT_EQ(LastArgv(), (std::vector<String>{"leser", "--page=34", Path(Manual())}));
  // The second half checks the message: it must show the full path once, not with the program
  // folder in front again, while the closing sentence uses the bare file name.
  fs::remove(dir / "Hilfethemen_KX6.txt");
  EXPECT_EQ(HilfeFunktion(1, 0, "Dialog Tabulator", ""), 1);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  const String text = H()->LastBox().Text;
  EXPECT_EQ(text.find("Diese Themendatei kann nicht gefunden werden!?\r\r=> " + Path("Hilfethemen_KX6.txt") + "\r\r"),
            0u)
      << text;
  EXPECT_NE(text.find("die Themendatei 'Hilfethemen_KX6.txt' kopieren"), String::npos) << text;
}

TEST_F(HelpTest, ModeNinetyNineOpensTheTopicsFileAndTheDocumentAtPageTwo) {
  Form1->zPDFProgramm = "leser --page={page} {file}";
  EXPECT_EQ(HilfeFunktion(99, 0, "", ""), 1);
  ASSERT_EQ(H()->Boxes.size(), 1u);  // shown although the file exists
  EXPECT_EQ(H()->LastBox().Text.find(
                "Die Themendatei können Sie direkt editieren.\r\rThemendatei: " + Path("Hilfethemen_KX6.txt") + "\r\r"),
            0u);
  ASSERT_EQ(launcher->Calls.size(), 2u);
  // The topics file goes to xdg-open even though a PDF viewer is configured. It starts before the
  // document.
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Path("Hilfethemen_KX6.txt")}));
  EXPECT_EQ(launcher->Calls[1].Argv, (std::vector<String>{"leser", "--page=2", Path(Manual())}));
}

// Checked with a configured viewer and with the default. The result is still 1, unlike the 0 of a
// failed start.
TEST_F(HelpTest, MissingDocumentStartsNothingSilently) {
  Form1->zPDFProgramm = "leser {file}";
  EXPECT_EQ(HilfeFunktion(2, 1, "", "Fehlt.pdf"), 1);
  Form1->zPDFProgramm = "";
  EXPECT_EQ(HilfeFunktion(2, 1, "", "Fehlt.pdf"), 1);
  EXPECT_TRUE(launcher->Calls.empty());
  EXPECT_TRUE(H()->Boxes.empty());
  EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST_F(HelpTest, UnknownModesDoNothing) {
  // The values lie just beside the valid modes 0 to 3 and 99.
  for (int mode : {4, 98, 100, -1}) EXPECT_EQ(HilfeFunktion(mode, 1, "Dialog", ""), 0);
  EXPECT_TRUE(launcher->Calls.empty());
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(HelpTest, DebugModeShowsPathTopicLineAndCommand) {
  Form1->oDebug = true;
  Form1->zPDFProgramm = "leser --page={page} {file}";
  EXPECT_EQ(HilfeFunktion(1, 0, "Dialog Tabulator", ""), 1);
  ASSERT_EQ(H()->Boxes.size(), 3u);
  // The existence check is shown as a number, -1 for a file that is there.
  EXPECT_EQ(H()->Boxes[0].Text, Path(Manual()) + "\r\rDatei ok? -1");
  EXPECT_EQ(H()->Boxes[1].Text,
            "Themenzeile: Dialog Tabulator\t34\r\rSuchbegriff zKey: Dialog Tabulator\r\rSeitenzahl z2: 34");
  // The quotes around each argument belong to the display; the launcher receives a plain vector.
  EXPECT_EQ(H()->Boxes[2].Text, "PDF Programm: leser --page={page} {file}\r\rPDF Dokument: " + Path(Manual()) +
                                    "\r\rKeysuche: Dialog Tabulator\rPages iNum: 34\r\rAufruf z1:\r=> \"leser\" "
                                    "\"--page=34\" \"" +
                                    Path(Manual()) + "\"");
}

// A launcher that fails at the start.
class FailingLauncher : public Launcher {
 public:
  SpawnResult Spawn(const SpawnRequest&) override { throw Exception("Start nicht möglich"); }
};

TEST_F(HelpTest, AFailureShowsItsMessageAndRestoresTheCursor) {
  SetLauncher(std::make_unique<FailingLauncher>());
  // Spawn calls now reach FailingLauncher, which records nothing, so LastArgv() must not be used
  // from here on.
  launcher = nullptr;
  // A known starting value, so the last check can tell that the cursor was put back after the
  // exception.
  Screen->Cursor = crDefault;
  EXPECT_EQ(HilfeFunktion(2, 3, "", ""), 0);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Caption, "FunktionAllgemein: HilfeFunktion()");
  EXPECT_EQ(H()->LastBox().Text, "Start nicht möglich");
  EXPECT_EQ(Screen->Cursor, crDefault);
}

}  // namespace
