// ICMP echo and name lookup: the ping program's output, the ways the system pinger takes, and (in
// the network rig) real echoes to loopback and the test hosts, time-outs and refused rights.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/net/ping.h"
#include "platform/net/resolve.h"
#include "platform/win/process.h"
#include "support/netns.h"

namespace {

// Tests an echo from the text of the ping program up to real replies over datagram socket, raw
// socket and program. ParsePingOutput turns text into an optional reply; SystemPinger goes through
// its Ways, records the one used in LastWay, and either returns a reply or throws EchoError. No
// answer in time is a normal result with the message "Timeout", while an unknown name, missing
// rights or a program that cannot start are exceptions. The rig tests switch datagram pings on or
// off beforehand, because that setting decides which way is taken.
TEST(PingOutput, TheReplyLineGivesAddressTtlAndTime) {
  const struct {
    const char* Ausgabe;
    // Whether a reply line is present at all; the statistics of a lost echo must give no value
    // rather than a reply with empty fields.
    bool Antwort;
    const char* Von;
    int Ttl;
  } faelle[] = {
      {"PING 127.0.0.1 (127.0.0.1) 56(84) bytes of data.\n64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.045 ms\n",
       true, "127.0.0.1", 64},
      {"PING ::1 (::1) 56 data bytes\n64 bytes from ::1: icmp_seq=1 ttl=64 time=0.030 ms\n", true, "::1", 64},
      {"64 bytes from 192.0.2.2: icmp_seq=1 ttl=63 time=12.7 ms\n", true, "192.0.2.2", 63},
      {"PING 192.0.2.99 (192.0.2.99) 56(84) bytes of data.\n\n--- 192.0.2.99 ping statistics ---\n"
       "1 packets transmitted, 0 received, 100% packet loss, time 0ms\n",
       false, "", 0},
  };
  for (const auto& f : faelle) {
    const std::optional<EchoReply> r = ParsePingOutput(f.Ausgabe);
    ASSERT_EQ(r.has_value(), f.Antwort) << f.Ausgabe;
    // A row without a reply is done here, as dereferencing the empty optional would be undefined.
    if (!r) continue;
    EXPECT_EQ(r->FromAddress, f.Von);
    EXPECT_EQ(r->Ttl, f.Ttl);
    EXPECT_EQ(r->Message, "Echo Reply");
    EXPECT_EQ(r->Redirect, "");
  }
}

// The program way alone, with the launcher answering.
struct ProgramWay : ::testing::Test {
  // Borrowed from the launcher handed to SetLauncher, and not to be used after TearDown.
  RecordingLauncher* launcher = nullptr;
  SystemPinger pinger;
  void SetUp() override {
    auto l = std::make_unique<RecordingLauncher>();
    launcher = l.get();
    SetLauncher(std::move(l));
    // With Program as the single way no socket is tried, so the results depend on the prepared
    // answers alone.
    pinger.Ways = {EchoWay::Program};
  }
  void TearDown() override { SetLauncher(nullptr); }
};

TEST_F(ProgramWay, TheHostIsOneArgumentAndTheExitCodeTellsTimeOutFromFailure) {
  // Exit code 0 comes with a reply, 1 means none arrived, and 2 is an error of ping itself, whose
  // output becomes the exception's text without the line break.
  launcher->Answers = {{true, false, 0, "64 bytes from ::1: icmp_seq=1 ttl=64 time=0.1 ms\n"},
                       {true, false, 1, "1 packets transmitted, 0 received\n"},
                       {true, false, 2, "ping: abwesend: Name or service not known\n"}};
  const EchoReply a = pinger.Echo("::1", IpVersion::V6, 1000, "::1", 0);
  EXPECT_TRUE(a.Received);
  EXPECT_EQ(a.HostName, "::1");
  // The time-out is given in milliseconds but "-W" takes seconds, so 1000 becomes "1". "-n" keeps
  // ping from turning addresses into names.
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"ping", "-6", "-n", "-c", "1", "-W", "1", "::1"}));
  // The launcher must wait longer than ping does, otherwise it would end the program before it can
  // report its own time-out.
  EXPECT_GT(launcher->Calls[0].TimeoutMs, 1000);

  const EchoReply b = pinger.Echo("192.0.2.99", IpVersion::V4, 1000, "", 0);
  EXPECT_FALSE(b.Received);
  EXPECT_EQ(b.Message, "Timeout");
  EXPECT_EQ(launcher->Calls[1].Argv[1], "-4");

  try {
    pinger.Echo("abwesend", IpVersion::V4, 1000, "", 0);
    // Reached only if Echo returns. The try block is used instead of EXPECT_THROW because the
    // exception's text is checked as well.
    ADD_FAILURE() << "no EchoError";
  } catch (const EchoError& e) {
    EXPECT_STREQ(e.what(), "ping: abwesend: Name or service not known");
  }
  // A host that a program would read as an option is never handed over.
  EXPECT_THROW(pinger.Echo("-f", IpVersion::V4, 1000, "", 0), EchoError);
  // Still the three calls from above: "-f" was refused before any program was started.
  EXPECT_EQ(launcher->Calls.size(), 3u);
}

TEST_F(ProgramWay, AProgramThatCannotStartIsTheFailureReported) {
  // Used when no prepared answer is left; a default SpawnResult counts as not started.
  launcher->Default = SpawnResult{};
  try {
    pinger.Echo("127.0.0.1", IpVersion::V4, 1000, "", 0);
    ADD_FAILURE() << "no EchoError";
  } catch (const EchoError& e) {
    EXPECT_STREQ(e.what(), "ping cannot be started");
  }
}

// In the network rig.
struct PingRig : ::testing::Test {
  void SetUp() override { ASSERT_EQ(netzraum::Aufbauen(), ""); }
};

TEST_F(PingRig, EachWayGetsThreeRepliesFromLoopbackAndTheTestHost) {
  netzraum::DatagrammPingErlauben(true);
  const struct {
    const char* Host;
    IpVersion Version;
    const char* Von;
  } ziele[] = {
      {"127.0.0.1", IpVersion::V4, "127.0.0.1"},
      {"::1", IpVersion::V6, "::1"},
      {"testhost", IpVersion::V4, netzraum::kTesthost},
  };
  // A new pinger per way with just that way allowed, so one that fails cannot be hidden by
  // another. Three ways, three targets and three echoes make 27 replies.
  for (EchoWay way : {EchoWay::Datagram, EchoWay::Raw, EchoWay::Program}) {
    SystemPinger pinger;
    pinger.Ways = {way};
    for (const auto& z : ziele) {
      for (int i = 0; i < 3; ++i) {
        const EchoReply r = pinger.Echo(z.Host, z.Version, 2000, z.Host, i);
        EXPECT_TRUE(r.Received) << z.Host << " way " << static_cast<int>(way) << " echo " << i;
        EXPECT_EQ(r.FromAddress, z.Von);
        // The name passed as fourth argument comes back unchanged, while FromAddress holds the
        // address that answered.
        EXPECT_EQ(r.HostName, z.Host);
        EXPECT_GT(r.Ttl, 0);
        EXPECT_EQ(r.Message, "Echo Reply");
      }
      EXPECT_EQ(pinger.LastWay, way);
    }
  }
}

TEST_F(PingRig, TheFirstAllowedWayIsTaken) {
  SystemPinger pinger;
  netzraum::DatagrammPingErlauben(false);
  EXPECT_TRUE(pinger.Echo("127.0.0.1", IpVersion::V4, 2000, "", 0).Received);
  // With datagram sockets forbidden the pinger moves on to the raw socket without reporting an
  // error.
  EXPECT_EQ(pinger.LastWay, EchoWay::Raw);  // root holds CAP_NET_RAW
  netzraum::DatagrammPingErlauben(true);
  EXPECT_TRUE(pinger.Echo("127.0.0.1", IpVersion::V4, 2000, "", 0).Received);
  // The same pinger returns to the datagram way, so the choice is made anew at each echo and not
  // remembered from the last.
  EXPECT_EQ(pinger.LastWay, EchoWay::Datagram);
}

TEST_F(PingRig, AnAbsentHostTimesOutAndAnUnknownNameFails) {
  netzraum::DatagrammPingErlauben(true);
  SystemPinger pinger;
  // The short limit of 300 ms keeps the test quick, as the whole time has to pass before the
  // result is known.
  const EchoReply r = pinger.Echo(netzraum::kAbwesenderHost, IpVersion::V4, 300, "", 0);
  EXPECT_FALSE(r.Received);
  EXPECT_EQ(r.Message, "Timeout");
  EXPECT_THROW(pinger.Echo("nirgends.invalid", IpVersion::V4, 300, "", 0), EchoError);
}

TEST_F(PingRig, WithoutTheRightsEveryWayIsRefused) {
  // A child without root's rights, ICMP datagram sockets forbidden and no ping program.
  netzraum::DatagrammPingErlauben(false);
  // Carries the child's outcome to the parent, since a failed expectation in the child would not
  // be counted here.
  int rohr[2];
  ASSERT_EQ(::pipe(rohr), 0);
  // Giving up root cannot be undone, so it happens in a child and the test process keeps its
  // rights for the tests that follow.
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    ::close(rohr[0]);
    String text = "no refusal";
    // The group goes first: once the user is no longer root, setgid would be refused. If either
    // call fails, the text stays "no refusal" and the parent's check fails.
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
      SystemPinger pinger;
      // A path that does not exist closes the last way, which needs no rights of its own in this
      // process.
      pinger.PingProgram = "/nonexistent/ping";
      try {
        pinger.Echo("127.0.0.1", IpVersion::V4, 300, "", 0);
        text = "echo sent";
      } catch (const EchoError& e) {
        text = e.what();
      }
    }
    (void)!::write(rohr[1], text.data(), text.size());
    ::_exit(0);
  }
  ::close(rohr[1]);
  char buf[256];
  // The parent has closed its own writing end, so read returns at the latest when the child exits
  // and cannot wait forever.
  const ssize_t n = ::read(rohr[0], buf, sizeof buf);
  ::close(rohr[0]);
  ::waitpid(kind, nullptr, 0);
  const String text(buf, n > 0 ? static_cast<size_t>(n) : 0);
  // Both texts are accepted, as the system may refuse a socket with EACCES or with EPERM.
  EXPECT_TRUE(text == "Permission denied" || text == "Operation not permitted") << text;
}

TEST_F(PingRig, NamesResolveFromTheHostsFile) {
  EXPECT_EQ(FirstIPv4("testhost"), netzraum::kTesthost);
  EXPECT_EQ(FirstIPv4("localhost"), "127.0.0.1");
  EXPECT_EQ(FirstIPv4("192.0.2.3"), "192.0.2.3");
  // A failed lookup gives an empty string, not an exception; only Echo turns it into an error.
  EXPECT_EQ(FirstIPv4("nirgends.invalid"), "");
  EXPECT_EQ(FirstIPv4(""), "");
  // No length limit on names.
  EXPECT_EQ(FirstIPv4(String(60, 'x') + ".invalid"), "");
  EXPECT_EQ(GetResolver().Lookup("localhost", IpVersion::V6), (std::vector<String>{"::1"}));
}

}  // namespace
