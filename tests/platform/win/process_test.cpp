/*
 * Checks how documents, addresses and programs are started, in two ways. The TempTree tests that
 * call Record install a recording launcher and compare the argument lists that OpenDocument,
 * ShellExecute and WinExec hand to it. The other tests call SystemLauncher directly and run small
 * real programs, looking at exit code, output, timeout and inherited files. The installed launcher
 * and the current folder are shared by the whole process, so what a test changes there has to be
 * put back.
 */
#include "platform/win/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/vcl/core/paths.h"

namespace {

namespace fs = std::filesystem;

// Builds a small tree with lower-case names on disk. The tests ask for it with other case and with
// backslashes, so a match shows that the name was resolved.
class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/velorin-process-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    fs::create_directories(root_ + "/kunde/berichte");
    std::ofstream(root_ + "/kunde/berichte/liste.txt") << "x";
    std::ofstream(root_ + "/kunde/tool") << "#!/bin/sh\n";
    ::chmod((root_ + "/kunde/tool").c_str(), 0755);
    // root_ is the system path without a final slash, for direct file access; root is the same
    // folder as a String with a slash, ready for names to be appended.
    root = FromSystemPath(root_) + "/";
  }
  void TearDown() override {
    SetLauncher(nullptr);
    fs::remove_all(root_);
  }
  RecordingLauncher& Record() {
    auto recording = std::make_unique<RecordingLauncher>();
    // The reference is taken before the move, because the unique_ptr is empty afterwards while the
    // object itself stays where it is.
    RecordingLauncher& r = *recording;
    SetLauncher(std::move(recording));
    return r;
  }

  std::string root_;
  String root;
};

using Argv = std::vector<String>;

TEST_F(TempTree, OpenDocumentChecksAddressesAndPathsBeforeCallingXdgOpen) {
  RecordingLauncher& rec = Record();
  Launcher& l = GetLauncher();
  EXPECT_TRUE(l.OpenDocument("https://example.org/a?b=1&c=2"));
  EXPECT_TRUE(l.OpenDocument("HTTP://example.org"));
  EXPECT_TRUE(l.OpenDocument("mailto:info@example.org?subject=Gerät&body=a%0Ab"));
  EXPECT_TRUE(l.OpenDocument(root + "Kunde\\Berichte\\LISTE.TXT"));
  EXPECT_TRUE(l.OpenDocument(root + "KUNDE\\Berichte\\"));
  for (const char* refused : {"javascript:alert(1)", "ftp://example.org/x", "smb://server/share", "", "c:\\liste.txt",
                              "\\\\server\\share\\liste.txt"}) {
    EXPECT_FALSE(l.OpenDocument(refused)) << refused;
  }
  EXPECT_FALSE(l.OpenDocument(root + "kunde\\fehlt.txt"));
  // Only the five accepted targets reached the launcher; the six refused addresses and the missing
  // file added no call.
  ASSERT_EQ(rec.Calls.size(), 5u);
  EXPECT_EQ(rec.Calls[0].Argv, (Argv{"xdg-open", "https://example.org/a?b=1&c=2"}));
  EXPECT_EQ(rec.Calls[2].Argv, (Argv{"xdg-open", "mailto:info@example.org?subject=Gerät&body=a%0Ab"}));
  EXPECT_EQ(rec.Calls[3].Argv, (Argv{"xdg-open", root + "kunde/berichte/liste.txt"}));
  EXPECT_EQ(rec.Calls[4].Argv, (Argv{"xdg-open", root + "kunde/berichte/"}));
  EXPECT_FALSE(rec.Calls[3].Wait);

  // A relative name that looks like an option is passed as a path.
  const String before = GetCurrentDir();
  // The current folder belongs to the whole process. It is restored below, before TearDown deletes
  // the tree it points into.
  ASSERT_TRUE(SetCurrentDir(root + "kunde"));
  std::ofstream("-rf") << "";
  EXPECT_TRUE(l.OpenDocument("-rf"));
  EXPECT_EQ(rec.Calls.back().Argv, (Argv{"xdg-open", "./-rf"}));
  ASSERT_TRUE(SetCurrentDir(before));
}

// xdg-open's exit code tells whether a program shows the target (3: no method available): the
// caller learns it without waiting; a target refused before the start reports nothing.
TEST_F(TempTree, OpenDocumentReportsWhetherXdgOpenShowedTheTarget) {
  RecordingLauncher& l = Record();
  const String datei = root + "kunde/berichte/liste.txt";
  for (int exitCode : {0, 3, 4}) {
    SCOPED_TRACE(exitCode);
    l.Answers.push_back({true, false, exitCode, String()});
    int calls = 0;
    bool shown = false;
    // The return value tells only that the start succeeded, so it is true for codes 3 and 4 as
    // well; the callback's argument is true for 0 alone.
    EXPECT_TRUE(l.OpenDocument(datei, [&](bool s) {
      ++calls;
      shown = s;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, exitCode == 0);
    EXPECT_FALSE(l.Calls.back().Wait);
  }
  int calls = 0;
  l.Answers.push_back({false, false, -1, String()});
  // A failed start and a missing file both return false without calling back, so calls stays 0.
  EXPECT_FALSE(l.OpenDocument(datei, [&](bool) { ++calls; }));
  EXPECT_FALSE(l.OpenDocument(root + "kunde/fehlt.txt", [&](bool) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

TEST_F(TempTree, ShellExecuteStartsProgramsAndOpensEverythingElse) {
  RecordingLauncher& rec = Record();
  // As in the Windows API, a result above 32 means success. The program's path is passed on as
  // written, while a document's path below is turned into its name on disk.
  EXPECT_GT(ShellExecute("open", root + "Kunde\\Tool", {"-table=geräte", "a b"}, root + "Kunde"), 32);
  ASSERT_EQ(rec.Calls.size(), 1u);
  EXPECT_EQ(rec.Calls[0].Argv, (Argv{root + "Kunde\\Tool", "-table=geräte", "a b"}));
  EXPECT_EQ(rec.Calls[0].WorkDir, root + "Kunde");
  EXPECT_FALSE(rec.Calls[0].Wait);

  EXPECT_GT(ShellExecute("open", "Berichte\\liste.txt", {}, root + "kunde"), 32);  // relative to dir
  EXPECT_EQ(rec.Calls[1].Argv, (Argv{"xdg-open", root + "kunde/berichte/liste.txt"}));
  EXPECT_GT(ShellExecute("explore", root + "kunde"), 32);
  EXPECT_EQ(rec.Calls[2].Argv, (Argv{"xdg-open", root + "kunde"}));
  EXPECT_GT(ShellExecute("", "https://example.org"), 32);
  EXPECT_EQ(rec.Calls[3].Argv, (Argv{"xdg-open", "https://example.org"}));
  EXPECT_GT(ShellExecute("open", "x-terminal-emulator", {"-e", "telnet"}), 32);  // a bare name: PATH
  EXPECT_EQ(rec.Calls[4].Argv, (Argv{"x-terminal-emulator", "-e", "telnet"}));

  EXPECT_EQ(ShellExecute("print", root + "kunde/berichte/liste.txt"), SE_ERR_NOASSOC);
  EXPECT_LE(ShellExecute("open", root + "kunde/fehlt.exe"), 32);
  EXPECT_LE(ShellExecute("open", "javascript:alert(1)"), 32);
  EXPECT_EQ(rec.Calls.size(), 5u);

  rec.Answers.push_back(SpawnResult{});  // the next start fails
  // The queued failure is used up by this start; the same call after it succeeds.
  EXPECT_LE(WinExec({"notepad", "a;b"}), 31);
  EXPECT_GT(WinExec({"notepad", "a;b"}), 31);
  EXPECT_EQ(rec.Calls.back().Argv, (Argv{"notepad", "a;b"}));
}

// Uses a SystemLauncher of its own, so an installed recording launcher plays no part. Waiting and
// capturing to a string let the caller compare the complete output.
SpawnResult RunWaiting(const Argv& argv, int timeoutMs = 10000) {
  SpawnRequest r;
  r.Argv = argv;
  r.Wait = true;
  r.TimeoutMs = timeoutMs;
  r.Capture = OutputCapture::ToString;
  return SystemLauncher().Spawn(r);
}

TEST(SystemLauncher, PassesArgumentsUnchangedWithoutAShell) {
  // A shell would expand $HOME, run id and send the output to a file named y; here echo prints
  // each argument as given, joined by single spaces.
  const SpawnResult r = RunWaiting({"/bin/echo", "a;b", "$HOME", "`id`", "x > y", "Gerät"});
  EXPECT_TRUE(r.Started);
  EXPECT_FALSE(r.TimedOut);
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Output, "a;b $HOME `id` x > y Gerät\n");

  const SpawnResult viaPath = RunWaiting({"echo", "über PATH"});
  EXPECT_EQ(viaPath.Output, "über PATH\n");
  EXPECT_EQ(RunWaiting({"/bin/false"}).ExitCode, 1);
  // Standard input is empty, not the caller's.
  const SpawnResult cat = RunWaiting({"/bin/cat"}, 5000);
  // cat ends at the end of its input. With an open terminal as input it would run into the 5000 ms
  // limit.
  EXPECT_FALSE(cat.TimedOut);
  EXPECT_EQ(cat.Output, "");
}

TEST(SystemLauncher, ReportsProgramsThatCannotStart) {
  EXPECT_FALSE(RunWaiting({"/nicht/vorhanden"}).Started);
  EXPECT_FALSE(RunWaiting({"velorin-kein-solches-programm"}).Started);
  EXPECT_FALSE(RunWaiting({}).Started);
  SpawnRequest r;
  r.Argv = {"/bin/true"};
  // The program exists, so only the missing work folder can make this start fail.
  r.WorkDir = "/nicht/vorhanden";
  r.Wait = true;
  EXPECT_FALSE(SystemLauncher().Spawn(r).Started);
}

// A program not waited for reports its exit code once it has ended, while the caller goes on.
TEST(SystemLauncher, ReportsTheExitCodeOfAProgramNotWaitedFor) {
  std::promise<int> ended;
  SpawnRequest r;
  r.Argv = {"/bin/sh", "-c", "exit 3"};
  r.OnExit = [&ended](int code) { ended.set_value(code); };
  EXPECT_TRUE(SystemLauncher().Spawn(r).Started);
  // A promise keeps a value set earlier, so nothing is lost if the program ends before the future
  // is taken.
  std::future<int> code = ended.get_future();
  ASSERT_EQ(code.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(code.get(), 3);
}

TEST(SystemLauncher, EndsAProgramAfterItsTimeout) {
  const auto start = std::chrono::steady_clock::now();
  const SpawnResult r = RunWaiting({"/bin/sleep", "30"}, 200);
  EXPECT_TRUE(r.Started);
  EXPECT_TRUE(r.TimedOut);
  // 137, the shell's convention for a program killed by signal 9 (SIGKILL).
  EXPECT_EQ(r.ExitCode, 128 + 9);
  // Far below the 30 seconds of sleep, so the program was ended and not waited out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(TempTree, RunsInTheWorkFolderAndWritesOutputToAFile) {
  SpawnRequest r;
  r.Argv = {"/bin/pwd"};
  r.WorkDir = root + "KUNDE\\Berichte";
  r.Wait = true;
  r.Capture = OutputCapture::ToFile;
  r.OutputFile = root + "Kunde\\Netzdaten.txt";
  const SpawnResult result = SystemLauncher().Spawn(r);
  EXPECT_TRUE(result.Started);
  EXPECT_EQ(result.ExitCode, 0);
  // Read through the lower-case path, which shows that the output went into the existing folder
  // and not into a new "Kunde".
  std::ifstream in(root_ + "/kunde/Netzdaten.txt");
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), root_ + "/kunde/berichte\n");
}

TEST(SystemLauncher, KeepsTheProgramsOpenFilesToItself) {
  const int fd = ::open("/dev/null", O_RDONLY);  // without close-on-exec
  ASSERT_GE(fd, 0);
  // A high number that is easy to find in the listing; dup2 leaves the copy without close-on-exec,
  // so a plain exec would pass it on.
  ASSERT_EQ(::dup2(fd, 57), 57);
  const SpawnResult r = RunWaiting({"/bin/ls", "/proc/self/fd"});
  ::close(57);
  ::close(fd);
  EXPECT_EQ(r.Output.find("57"), String::npos) << r.Output;
  // Descriptor 1 must be listed, which proves that ls worked and that 57 is not missing merely
  // because the output is empty.
  EXPECT_NE(r.Output.find("1\n"), String::npos) << r.Output;
}

}  // namespace
