// A host's adapter lines from its node-status answer and neighbour entry, and the mount of a share
// for a drive letter: the argument vectors, what is refused, and (in the network rig) the adapter
// query of a test host.
#include <gtest/gtest.h>

#include "platform/net/adapters.h"
#include "platform/net/drives.h"
#include "platform/win/process.h"
#include "support/netns.h"

namespace {

using Argv = std::vector<String>;
using Lines = std::vector<String>;

// Runs the same few checks at three depths: parsing on plain strings, the query against a
// recording launcher that hands out prepared results, and the real tools in the network rig. Data
// flows from the launcher's output texts through AdapterLinesFrom into quoted, comma-separated
// lines, which QueryAdapters returns beside a flag for whether the tool started. Drive mounts are
// checked as argument vectors alone, so nothing is mounted. The launcher is global state and must
// be set before a query and taken back after the test.
TEST(Adapters, LinesFromTheNodeStatusAndTheNeighbourEntry) {
  // The adapter name has to come from the unique <00> row: the <GROUP> row before it also has
  // suffix 00, yet SRV1 and not TESTWG is expected below.
  const String status =
      "Looking up status of 192.0.2.2\n"
      "\tTESTWG          <00> - <GROUP> B <ACTIVE> \n"
      "\tSRV1            <00> -         B <ACTIVE> \n"
      "\tSRV1            <20> -         B <ACTIVE> \n"
      "\n\tMAC Address = 0a-1b-2c-3d-4e-5f\n";
  const struct {
    // The text for the failure message; in the rows below an address found by both tools counts
    // once although one writes 0a-1b and the other 0a:1b, so they are compared after being brought
    // into one form.
    const char* Fall;
    String Status, Nachbarn;
    Lines Erwartet;
  } faelle[] = {
      {"both, other addresses",
       status,
       "192.0.2.2 dev vlr0 lladdr 02:00:00:00:00:01 REACHABLE\n",
       {"\"SRV1\",\"NetBIOS\",\"0A-1B-2C-3D-4E-5F\",\"192.0.2.2\"",
        "\"vlr0\",\"ARP\",\"02-00-00-00-00-01\",\"192.0.2.2\""}},
      {"the same address once",
       status,
       "192.0.2.2 dev vlr0 lladdr 0a:1b:2c:3d:4e:5f STALE\n",
       {"\"SRV1\",\"NetBIOS\",\"0A-1B-2C-3D-4E-5F\",\"192.0.2.2\""}},
      {"no NetBIOS answer",
       "No reply from 192.0.2.2\n",
       "192.0.2.2 dev vlr0 lladdr 02:00:00:00:00:01 REACHABLE\n",
       {"\"vlr0\",\"ARP\",\"02-00-00-00-00-01\",\"192.0.2.2\""}},
      {"nothing", "", "192.0.2.2 dev vlr0 FAILED\n", {}},
      // A name that would break the lines or the scan row they are carried in.
      {"separators in a name",
       "\tA,B|C;D\"E      <00> -         B <ACTIVE>\n\tMAC Address = 00-00-00-00-00-00\n",
       "",
       {"\"A_B_C_D_E\",\"NetBIOS\",\"00-00-00-00-00-00\",\"192.0.2.2\""}},
  };
  for (const auto& f : faelle) EXPECT_EQ(AdapterLinesFrom("192.0.2.2", f.Status, f.Nachbarn), f.Erwartet) << f.Fall;
}

// Ownership of the launcher goes to SetLauncher, and the raw pointer is kept to read Calls and
// fill Answers. It is valid until TearDown replaces the launcher.
struct Recorded : ::testing::Test {
  RecordingLauncher* launcher = nullptr;
  void SetUp() override {
    auto l = std::make_unique<RecordingLauncher>();
    launcher = l.get();
    SetLauncher(std::move(l));
  }
  void TearDown() override { SetLauncher(nullptr); }
};

TEST_F(Recorded, TheQueryRunsNodeStatusThenTheNeighbourEntryByAddressAndRefusesANonHost) {
  // Answers are used up in the order of the spawns, so the first belongs to nmblookup and the
  // second to ip. The first field says whether the program started, the third is its exit code.
  launcher->Answers = {{true, false, 0, "\tMAC Address = 00-11-22-33-44-55\n"}, {true, false, 0, ""}};
  const AdapterQuery q = QueryAdapters("192.0.2.7", 4000);
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[0].Argv, (Argv{"nmblookup", "-A", "192.0.2.7"}));
  EXPECT_EQ(launcher->Calls[1].Argv, (Argv{"ip", "neigh", "show", "192.0.2.7"}));
  for (const SpawnRequest& r : launcher->Calls) EXPECT_EQ(r.TimeoutMs, 4000);
  // The status text has a MAC line but no name row, so the line is still made, with an empty name.
  // The empty neighbour answer adds no second line.
  EXPECT_EQ(q.Lines, (Lines{"\"\",\"NetBIOS\",\"00-11-22-33-44-55\",\"192.0.2.7\""}));

  // A name is asked for by its address.
  launcher->Calls.clear();
  launcher->Answers = {{true, false, 0, ""}, {true, false, 0, ""}};
  QueryAdapters("localhost", 4000);
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[0].Argv, (Argv{"nmblookup", "-A", "127.0.0.1"}));

  launcher->Calls.clear();
  // Refused hosts must not spawn anything; the count of one call at the end of this test covers
  // these three as well.
  for (const char* host : {"h; rm x", "-A", ""}) EXPECT_FALSE(QueryAdapters(host, 4000).Started) << host;
  // When nmblookup cannot start, the query ends there: one call, and no neighbour lookup after it.
  launcher->Answers = {{false, false, -1, ""}};
  EXPECT_FALSE(QueryAdapters("192.0.2.7", 4000).Started);
  EXPECT_EQ(launcher->Calls.size(), 1u);
}

// An empty vector stands for a refusal. Reserved characters in a share are percent-encoded, so
// "IPC$" becomes "IPC%24", and an IPv6 host is put in brackets to keep its colons apart from a
// port. Slashes, backslashes and line breaks in a share are refused rather than encoded.
TEST(Drives, TheMountArgumentsNameTheShareAsOneEncodedAddress) {
  const struct {
    const char* Host;
    const char* Share;
    Argv Erwartet;
  } faelle[] = {
      {"srv1", "daten", {"gio", "mount", "smb://srv1/daten"}},
      {"192.0.2.2", "IPC$", {"gio", "mount", "smb://192.0.2.2/IPC%24"}},
      {"srv1", "a b&c", {"gio", "mount", "smb://srv1/a%20b%26c"}},
      {"fe80::1", "d", {"gio", "mount", "smb://[fe80::1]/d"}},
      {"h; rm x", "d", {}},
      {"-o", "d", {}},
      {"srv1", "", {}},
      {"srv1", "../x/y", {}},
      {"srv1", "a\\b", {}},
      {"srv1", "a\nb", {}},
  };
  for (const auto& f : faelle) EXPECT_EQ(ShareMountArgv(f.Host, f.Share), f.Erwartet) << f.Host << " " << f.Share;
}

// In the network rig: the test host holds no NetBIOS service, so its neighbour entry alone answers.
struct AdapterRig : ::testing::Test {
  // Aufbauen returns an empty string on success, otherwise the text shown by the failure; a fatal
  // failure in SetUp keeps the test body from running.
  void SetUp() override { ASSERT_EQ(netzraum::Aufbauen(), ""); }
};

TEST_F(AdapterRig, ATestHostWithoutNetBiosGivesItsNeighbourEntry) {
  const AdapterQuery q = QueryAdapters(netzraum::kNurPing[0], 20000);
  ASSERT_TRUE(q.Started) << "is nmblookup (samba-common-bin) installed?";
  ASSERT_EQ(q.Lines.size(), 1u);
  // rfind with position 0 tests for a prefix, so the line's end is left to the next check.
  EXPECT_EQ(q.Lines[0].rfind("\"eth0\",\"ARP\",\"02-00-00-00-00-05\"", 0), 0u) << q.Lines[0];
  EXPECT_NE(q.Lines[0].find(String("\"") + netzraum::kNurPing[0] + "\""), String::npos) << q.Lines[0];
}

}  // namespace
