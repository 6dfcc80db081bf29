// The numbered network commands: which argument vectors they run, which targets pass, how the
// adapter address is read, and (in the network rig) what they print for a test host.
#include <gtest/gtest.h>

#include "platform/net/netcommands.h"
#include "platform/net/resolve.h"
#include "platform/win/process.h"
#include "support/netns.h"

namespace {

using Argv = std::vector<String>;

// Follows a command number from its argument vector to the text a caller gets. The tables test the
// pure functions for vectors, targets and neighbour output; the Seams tests then run whole
// commands with a recording launcher and a small resolver in place of the real ones, and the rig
// tests use the real tools. Launcher and resolver are global, so both are set before and reset
// after a test. Command 8 needs the closest reading, since it chains several programs and stops at
// the first address found.
TEST(NetCommands, EachNumberRunsItsToolWithTheTargetAsOneArgument) {
  const struct {
    // Numbers outside 1 to 9 give an empty vector, which means nothing is run; 5 and 9 lead to the
    // same call.
    int Nummer;
    Argv Erwartet;
  } faelle[] = {
      {1, {"ping", "-c", "4", "host-1.example"}},
      {2, {"ip", "addr"}},
      {3, {"ss", "-tunap"}},
      {4, {"tracepath", "host-1.example"}},
      {5, {"nmblookup", "-A", "host-1.example"}},
      {6, {"findmnt", "-t", "cifs,smb3,nfs,nfs4"}},
      {7, {"ip", "neigh"}},
      {8, {"ping", "-c", "1", "-W", "1", "host-1.example"}},
      {9, {"nmblookup", "-A", "host-1.example"}},
      {0, {}},
      {10, {}},
      {25, {}},
  };
  for (const auto& f : faelle) EXPECT_EQ(NetCommandArgv(f.Nummer, "host-1.example"), f.Erwartet) << f.Nummer;
}

TEST(NetCommands, OnlyHostNamesAndAddressesAreTargets) {
  // clang-format off
  const struct {
    // A leading '-' is refused because a tool would read the target as an option; blanks, shell
    // characters, slashes, line breaks and bytes outside ASCII are refused too. Underscore, dot,
    // colon and an inner hyphen pass.
    const char* Ziel;
    bool Gueltig;
  } faelle[] = {
      {"192.0.2.2", true},   {"fe80::1", true},   {"pc_17.lan", true},  {"a-b", true},
      {"", false},           {"-c", false},       {"a;b", false},       {"a b", false},
      {"$(reboot)", false},  {"a/b", false},      {"x\ny", false},      {"h\xe4user", false},
  };
  // clang-format on
  for (const auto& f : faelle) {
    EXPECT_EQ(IsNetTarget(f.Ziel), f.Gueltig) << f.Ziel;
    // A refused target runs nothing, also for the commands that need one.
    if (!f.Gueltig) {
      EXPECT_TRUE(NetCommandArgv(1, f.Ziel).empty()) << f.Ziel;
    }
  }
  // The commands without a target ignore it.
  EXPECT_EQ(NetCommandArgv(2, "a;b"), (Argv{"ip", "addr"}));
}

// Without an lladdr entry the result is empty. Otherwise colons become hyphens and letters upper
// case, whether or not the input ends in a line break; the line break of the printed form is not
// part of this result.
TEST(NetCommands, TheAdapterAddressComesFromTheNeighbourTable) {
  const struct {
    const char* Ausgabe;
    const char* Zeile;
  } faelle[] = {
      {"192.0.2.2 dev vlr0 lladdr 0a:1b:2c:3d:4e:5f REACHABLE\n", "MAC Address = 0A-1B-2C-3D-4E-5F"},
      {"192.0.2.2 dev vlr0 lladdr 00:00:5e:00:53:01 STALE", "MAC Address = 00-00-5E-00-53-01"},
      {"192.0.2.99 dev vlr0 FAILED\n", ""},
      {"", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(MacLineFromNeighbours(f.Ausgabe), f.Zeile) << f.Ausgabe;
}

// Knows one name and returns an empty list for others, which is how an unknown host looks to the
// commands. It keeps the tests independent of the machine's name service.
class TableResolver : public Resolver {
 public:
  std::vector<String> Lookup(const String& host, IpVersion) override {
    if (host == "pc17") return {"192.0.2.17"};
    return {};
  }
};

// Replaces both ways out of the process, starting programs and resolving names. The launcher
// pointer is only borrowed: SetLauncher owns the object, and TearDown ends its use.
struct Seams : ::testing::Test {
  RecordingLauncher* launcher = nullptr;
  void SetUp() override {
    auto l = std::make_unique<RecordingLauncher>();
    launcher = l.get();
    SetLauncher(std::move(l));
    SetResolver(std::make_unique<TableResolver>());
  }
  void TearDown() override {
    SetLauncher(nullptr);
    SetResolver(nullptr);
  }
};

TEST_F(Seams, ACommandRunsWaitedForWithItsOutputCaughtAndATimeLimit) {
  launcher->Answers.push_back({true, false, 0, "line 1\nline 2\n"});
  // The resolver knows pc17, yet tracepath gets the name as the caller gave it, not the address.
  const NetCommandRun r = RunNetCommand(4, "pc17", 30000);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  const SpawnRequest& req = launcher->Calls[0];
  EXPECT_EQ(req.Argv, (Argv{"tracepath", "pc17"}));
  EXPECT_TRUE(req.Wait);
  EXPECT_EQ(req.Capture, OutputCapture::ToString);
  EXPECT_EQ(req.TimeoutMs, 30000);
  EXPECT_TRUE(r.Started);
  EXPECT_EQ(r.Output, "line 1\nline 2\n");
}

TEST_F(Seams, AnInvalidTargetStartsNothing) {
  // Number 1 is a valid command, so the target alone causes the refusal, before the launcher is
  // called.
  const NetCommandRun r = RunNetCommand(1, "-c", 1000);
  EXPECT_FALSE(r.Started);
  EXPECT_TRUE(launcher->Calls.empty());
}

// Command 8 pings first, since that makes the kernel learn the neighbour's hardware address; the
// ping's own text is not printed. It then asks the neighbour table by resolved address, and turns
// to nmblookup only if no address is found there. The prepared answers follow this order.
TEST_F(Seams, CommandEightPrintsTheNeighbourEntryElseTheNetBiosAnswer) {
  // Neighbour table known.
  launcher->Answers = {{true, false, 0, ""},
                       {true, false, 0, "192.0.2.17 dev eth0 lladdr aa:bb:cc:dd:ee:01 REACHABLE\n"}};
  // The line break is added by the command; MacLineFromNeighbours returns the line without one.
  EXPECT_EQ(RunNetCommand(8, "pc17", 5000).Output, "MAC Address = AA-BB-CC-DD-EE-01\n");
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[1].Argv, (Argv{"ip", "neigh", "show", "192.0.2.17"}));

  // Not in the neighbour table: the NetBIOS status answers.
  launcher->Calls.clear();
  launcher->Answers = {{true, false, 0, ""},
                       {true, false, 0, "192.0.2.17 dev eth0 FAILED\n"},
                       {true, false, 0, "Looking up status of 192.0.2.17\n\tMAC Address = 00-11-22-33-44-55\n"}};
  EXPECT_EQ(RunNetCommand(8, "pc17", 5000).Output, "MAC Address = 00-11-22-33-44-55\n");
  ASSERT_EQ(launcher->Calls.size(), 3u);
  // The NetBIOS status is asked with the original target, while the neighbour table was asked by
  // address.
  EXPECT_EQ(launcher->Calls[2].Argv, (Argv{"nmblookup", "-A", "pc17"}));

  // A name the resolver does not know goes straight to the NetBIOS status; no answer, no line.
  launcher->Calls.clear();
  launcher->Answers = {{true, false, 0, ""}, {true, false, 0, "No reply from unknown\n"}};
  EXPECT_EQ(RunNetCommand(8, "unknown", 5000).Output, "");
  // One ping and one nmblookup: with no address there is nothing to look up in the neighbour
  // table.
  EXPECT_EQ(launcher->Calls.size(), 2u);
}

// In the network rig: the real tools against the peer's test host.
struct CommandRig : ::testing::Test {
  // An empty text from Aufbauen means the network stands; anything else is shown and stops the
  // test.
  void SetUp() override { ASSERT_EQ(netzraum::Aufbauen(), ""); }
};

TEST_F(CommandRig, PingAndAdapterAddressOfATestHost) {
  const NetCommandRun ping = RunNetCommand(1, "testhost", 20000);
  ASSERT_TRUE(ping.Started) << "is iputils-ping installed?";
  // Matches the "-c 4" of command 1: all four echoes must come back, not just one.
  EXPECT_NE(ping.Output.find("4 packets transmitted, 4 received"), String::npos) << ping.Output;

  const NetCommandRun mac = RunNetCommand(8, netzraum::kTesthost, 20000);
  EXPECT_EQ(mac.Output.rfind("MAC Address = ", 0), 0u) << mac.Output;
  // The address itself is left open and only the form is fixed: 14 characters of label, 17 of
  // address and a line break, 32 in all. Together with the prefix check this rules out extra
  // output from the ping.
  EXPECT_EQ(mac.Output.size(), String("MAC Address = 00-00-00-00-00-00\n").size()) << mac.Output;
}

}  // namespace
