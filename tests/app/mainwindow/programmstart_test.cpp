/*
 * Runs ProgrammStart() in the test process and checks which forms exist afterwards, which boxes
 * came up and what was launched. Answers are queued before the call, because the questions appear
 * while it runs. The cases cover a normal start, a second copy, a waiting update answered with No
 * or Yes, the choice of the update folder, and exceptions thrown from the main loop.
 */
#include "app/mainwindow/programmstart.h"

#include <stdexcept>
#include <utility>

#include "platform/win/instance.h"
#include "start_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using ProgramStartTest = StartTest;

TEST_F(ProgramStartTest, NormalStartCreatesTheFormsAndShowsTheMainWindow) {
  EXPECT_EQ(ProgrammStart(), 0);
  // Asserted, not just expected, because Form1 is dereferenced further down.
  ASSERT_NE(Form1, nullptr);
  ASSERT_NE(Form99, nullptr);
  EXPECT_NE(Form4, nullptr);
  EXPECT_EQ(Application->MainForm, Form1);
  EXPECT_EQ(Application->Title, "Velorin 6");
  EXPECT_TRUE(Form1->frm1_tmrPrgStart->Enabled);  // the first show ran
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_TRUE(launcher->Calls.empty());
}

TEST_F(ProgramStartTest, SecondCopyIsRefusedWithoutAnyForm) {
  // Takes the single-copy lock before the start. The name must be the one ProgrammStart uses, or
  // the start would not be refused.
  SingleInstance erste("Velorin 6");
  ASSERT_TRUE(erste.IsFirst());
  Headless()->Answer(IDOK, "Das Programm ist bereits aktiv. Es kann nicht erneut gestartet werden !");
  EXPECT_EQ(ProgrammStart(), 0);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form4, nullptr);
  EXPECT_EQ(Form99, nullptr);
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(Headless()->Boxes.size(), 1u);
  // The running copy was asked to come to the front.
  int geweckt = 0;
  // Attached only after the refused start: the request was kept and is delivered by the poll
  // below, exactly once.
  erste.OnActivate = [&] { ++geweckt; };
  erste.PollActivation(1000);
  EXPECT_EQ(geweckt, 1);
}

TEST_F(ProgramStartTest, WaitingUpdateAnsweredNoStartsNormally) {
  // An update counts as waiting when the folder holds a file named like the running program, which
  // here is the test binary itself.
  const String exe = ExtractFileName(ParamStr(0));
  std::filesystem::create_directories(prog + "Update");
  Schreiben(prog + "Update/" + exe);
  Headless()->Answer(IDNO, "Starte Programmupdate für Software >" + exe + "<\r\rUpdateordner:\r" + prog +
                               "Update/\r\rWollen Sie das Update jetzt durchführen (empfohlen)?");
  EXPECT_EQ(ProgrammStart(), 0);
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(Headless()->Boxes.at(0).Caption, "Updatevorgang");
  EXPECT_NE(Form1, nullptr);
  EXPECT_TRUE(launcher->Calls.empty());
}

TEST_F(ProgramStartTest, WaitingUpdateAnsweredYesStartsTheUpdaterAndCreatesNoForm) {
  std::filesystem::create_directories(prog + "Kunde");
  std::filesystem::create_directories(root + "/share");
  // The folder of the settings file wins over the default; its letter case does not matter.
  Schreiben(prog + "Kunde/kunde.ini", "[Netzwerk]\r\nUpdate=" + root + "/share/\r\n");
  Schreiben(root + "/share/" + ExtractFileName(ParamStr(0)));
  Headless()->Answer(IDYES, "Updatevorgang");
  EXPECT_EQ(ProgrammStart(), 0);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form99, nullptr);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, std::vector<String>{prog + "update_kx6"});
  EXPECT_EQ(launcher->Calls[0].WorkDir, prog);
  // The program does not wait for the updater but ends while it runs.
  EXPECT_FALSE(launcher->Calls[0].Wait);
  // The lock was given up, so the updater (or the next start) is not refused.
  SingleInstance naechste("Velorin 6");
  EXPECT_TRUE(naechste.IsFirst());
}

TEST_F(ProgramStartTest, UpdateFolderComesFromTheSettingsOrTheDefault) {
  struct Fall {
    const char* ini;  // nullptr: no settings file
    String erwartet;
  };
  const Fall faelle[] = {
      {nullptr, prog + "Update/"},
      {"[Netzwerk]\r\nUpdate=\r\n", prog + "Update/"},
      {"[Allgemein]\r\nUpdate=/anderswo/\r\n", prog + "Update/"},
      {"[Netzwerk]\r\nUpdate=/srv/update/\r\n", "/srv/update/"},
      {"[Netzwerk]\r\nUpdate=/srv/ohne\r\n", "/srv/ohne"},  // taken as stored
  };
  for (const Fall& f : faelle) {
    // Clears the settings of the case before, so that the nullptr case really has no file.
    std::filesystem::remove_all(prog + "Kunde");
    if (f.ini) {
      std::filesystem::create_directories(prog + "Kunde");
      Schreiben(prog + "Kunde/Kunde.ini", f.ini);
    }
    // An empty value or one from another section falls back to the default; "/srv/ohne" comes back
    // without a separator added.
    EXPECT_EQ(UpdateOrdner(prog), f.erwartet) << (f.ini ? f.ini : "(none)");
  }
}

TEST_F(ProgramStartTest, UpdateFolderWithoutSeparatorFindsNoCandidate) {
  std::filesystem::create_directories(prog + "Kunde");
  // The stored folder lacks its final separator and is used as it is. So the program file placed
  // in share/ below is not found, no question comes up and the start goes on normally.
  Schreiben(prog + "Kunde/Kunde.ini", "[Netzwerk]\r\nUpdate=" + root + "/share\r\n");
  std::filesystem::create_directories(root + "/share");
  Schreiben(root + "/share/" + ExtractFileName(ParamStr(0)));
  EXPECT_EQ(ProgrammStart(), 0);
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_NE(Form1, nullptr);
}

// An exception that escapes the start ends in the application's exception box and result 0; one of
// a foreign type shows an empty message.
class ProgramStartFailureTest : public StartTest, public ::testing::WithParamInterface<std::pair<int, String>> {};

TEST_P(ProgramStartFailureTest, EscapingExceptionIsShownAndTheResultIsZero) {
  const int art = GetParam().first;
  // The driver runs inside ProgrammStart's main loop, so what it throws has to pass through the
  // start itself.
  Headless()->SetMainLoopDriver([art] {
    if (art == 0) throw Exception("Fenster fehlt");
    if (art == 1) throw std::runtime_error("intern");
    // Kind 2 throws a plain int, which belongs to no exception class at all.
    throw 7;
  });
  EXPECT_EQ(ProgrammStart(), 0);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Kind, vcl::BoxKind::Exception);
  // For kind 0 "Fenster fehlt" is shown with a full stop added. For kind 1 the text "intern" must
  // not appear: the message stays empty.
  EXPECT_EQ(Headless()->Boxes[0].Text, GetParam().second);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "Velorin 6");
}

INSTANTIATE_TEST_SUITE_P(Arten, ProgramStartFailureTest,
                         ::testing::Values(std::pair<int, String>{0, "Fenster fehlt."}, std::pair<int, String>{1, ""},
                                           std::pair<int, String>{2, ""}));

}  // namespace
