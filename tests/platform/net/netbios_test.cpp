// NetBIOS packets and the sweep addresses; in the network rig the node-status sweep, the name
// query and the neighbourhood enumerator against the rig's hosts.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/net/enumerator.h"
#include "platform/net/netbios.h"
#include "support/netns.h"
#include "support/netz_fake.h"

namespace {

uint32_t A(int a, int b, int c, int d) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(c) << 8) |
         static_cast<uint32_t>(d);
}

// A node-status answer as a NetBIOS name server sends it: header, the encoded name "*", type
// NBSTAT, the name table and the statistics.
std::string Antwort(const std::vector<std::tuple<std::string, uint8_t, bool>>& namen) {
  // The request already holds a header and the encoded name, so the answer is made by changing
  // header bytes and replacing the tail.
  std::string p = net::NodeStatusRequest(7);
  p[2] = static_cast<char>(0x84);  // answer, authoritative
  p[4] = 0;
  p[5] = 0;  // no question
  p[6] = 0;
  p[7] = 1;                // one answer
  // Of the request's 50 bytes 46 remain: 12 of header and 34 of encoded name.
  p.resize(p.size() - 4);  // the question's type and class make way for the answer's
  // Type 0x0021, class 1 and a time to live of zero. The length 8 is given because the text
  // contains null bytes, at which a plain C string would end.
  p += std::string("\x00\x21\x00\x01\x00\x00\x00\x00", 8);
  std::string daten(1, static_cast<char>(namen.size()));
  for (const auto& [name, suffix, gruppe] : namen) {
    std::string n = name;
    // Names fill exactly 15 bytes, padded with blanks; the suffix is the 16th. With two bytes of
    // flags each entry takes 18.
    n.resize(15, ' ');
    daten += n;
    daten += static_cast<char>(suffix);
    // Bit 0x80 marks a group name, 0x04 an active one.
    daten += static_cast<char>(gruppe ? 0x84 : 0x04);
    daten += '\0';
  }
  daten += std::string(46, '\0');
  // The length goes out high byte first. One name gives 1 + 18 + 46 = 65, so the bytes are 0x00
  // and 0x41.
  p += static_cast<char>(daten.size() >> 8);
  p += static_cast<char>(daten.size() & 0xFF);
  return p + daten;
}

TEST(Netbios, RequestsAndAnswers) {
  const std::string r = net::NodeStatusRequest(0x1234);
  ASSERT_EQ(r.size(), 50u);
  // Each byte of a name becomes two letters, one per half byte counted from 'A': "*" is 0x2A,
  // hence 'C' and 'K'. The literal is split because the C after \x20 would otherwise be read as a
  // further hex digit.
  EXPECT_EQ(r.substr(12, 3), std::string("\x20"
                                         "CK",
                                         3));  // "*" encoded
  EXPECT_EQ(r.substr(46), std::string("\x00\x21\x00\x01", 4));
  const std::string q = net::NameQueryRequest(1, "nurname", 0x20);
  // 'N' is 0x4E and gives "EO", 'U' is 0x55 and gives "FF". Offset 13 is the 12-byte header plus
  // the length byte.
  EXPECT_EQ(q.substr(13, 4), "EOFF");  // "N", "U" in upper case
  // The 15 name characters take 30 letters, so the suffix starts at 13 + 30 = 43.
  EXPECT_EQ(q.substr(43, 2), "CA");    // suffix 0x20

  std::vector<net::NetbiosName> namen;
  ASSERT_TRUE(net::ParseNodeStatus(Antwort({{"NURNAME", 0x00, false},
                                            {"TESTWG", 0x00, true},
                                            {"NURNAME", 0x20, false},
                                            {"__MSBROWSE__", 0x01, true},
                                            {"TESTWG", 0x1D, false}}),
                                   namen));
  // Suffix and group flag together choose the name: the unique 00 is the host, the group 00 the
  // workgroup, and 1D names the group whose master this host is. TESTWG occurs with both 00 and
  // 1D.
  net::NodeStatus s{A(192, 0, 2, 4), namen};
  EXPECT_EQ(s.HostName(), "NURNAME");
  EXPECT_EQ(s.Workgroup(), "TESTWG");
  EXPECT_EQ(s.MasterOf(), "TESTWG");
  EXPECT_EQ(namen[3].Name, "__MSBROWSE__");
  EXPECT_TRUE(namen[3].Group);
  // Refused: our own request, a cut answer, an error answer.
  EXPECT_FALSE(net::ParseNodeStatus(r, namen));
  const std::string ok = Antwort({{"X", 0, false}});
  // Cutting 50 bytes removes the 46 of statistics and 4 of the only name entry, so the table
  // itself is incomplete.
  EXPECT_FALSE(net::ParseNodeStatus(ok.substr(0, ok.size() - 50), namen));
  std::string fehler = ok;
  // The low half of this byte is the response code; any value but 0 is an error.
  fehler[3] = 3;
  EXPECT_FALSE(net::ParseNodeStatus(fehler, namen));
}

TEST(Netbios, SweepAddresses) {
  // A mask of 29 bits spans .0 to .7; the network and broadcast addresses are left out, the own
  // address stays in.
  EXPECT_EQ(net::SweepAddresses({{A(192, 0, 2, 1), 0xFFFFFFF8u}}),
            (std::vector<uint32_t>{A(192, 0, 2, 1), A(192, 0, 2, 2), A(192, 0, 2, 3), A(192, 0, 2, 4), A(192, 0, 2, 5),
                                   A(192, 0, 2, 6)}));
  // With 31 bits there are just two addresses and both are hosts, so nothing is left out here.
  EXPECT_EQ(net::SweepAddresses({{A(10, 0, 0, 1), 0xFFFFFFFEu}}),
            (std::vector<uint32_t>{A(10, 0, 0, 0), A(10, 0, 0, 1)}));
  // Two interfaces on one net count once; a /8 is swept as the /16 around the own address.
  EXPECT_EQ(net::SweepAddresses({{A(192, 0, 2, 1), 0xFFFFFF00u}, {A(192, 0, 2, 7), 0xFFFFFF00u}}).size(), 254u);
  // 65536 addresses less the first and last give 65534. The second octet stays 7, taken from the
  // own address.
  const std::vector<uint32_t> gross = net::SweepAddresses({{A(10, 7, 1, 1), 0xFF000000u}});
  EXPECT_EQ(gross.size(), 65534u);
  EXPECT_EQ(gross.front(), A(10, 7, 0, 1));
}

struct NetbiosRig : ::testing::Test {
  void SetUp() override { ASSERT_EQ(netzraum::Aufbauen(), ""); }
};

TEST_F(NetbiosRig, OnlyNetbiosHostsAnswerTheSweep) {
  const std::vector<net::Ipv4Network> netze = net::LocalIpv4Networks();
  ASSERT_EQ(netze.size(), 1u);
  EXPECT_EQ(net::Dotted(netze[0].Address), netzraum::kEigeneAdresse);
  std::vector<std::pair<std::string, std::string>> gefunden;
  for (const net::NodeStatus& s : net::NodeStatusSweep(net::SweepAddresses(netze), 1000))
    gefunden.emplace_back(net::Dotted(s.Address), s.HostName() + "/" + s.Workgroup());
  // Compared unsorted, so the sweep's order by address is part of the expectation.
  EXPECT_EQ(gefunden, (std::vector<std::pair<std::string, std::string>>{{"192.0.2.2", "VELORINSRV/TESTWG"},
                                                                        {"192.0.2.3", "VELORINPC/TESTWG"},
                                                                        {"192.0.2.4", "NURNAME/TESTWG"}}));
  EXPECT_EQ(net::NetbiosNameQuery("nurname", 2000), netzraum::kNurNamensdienst);
  EXPECT_EQ(net::NetbiosNameQuery("gibtsnicht", 300), "");
  EXPECT_EQ(net::HostAddress("testhost2"), netzraum::kZweiterTesthost);
  EXPECT_EQ(net::HostAddress("NURNAME", 2000), netzraum::kNurNamensdienst);
}

TEST_F(NetbiosRig, TheEnumeratorWalksTheNeighbourhood) {
  std::unique_ptr<net::Enumerator> e = net::MakeNeighbourhoodEnumerator(1000);
  // Opens a level of the neighbourhood and collects its entries until Next returns something other
  // than kNoError. Open's result goes out through rc, because an empty list alone could mean
  // either a failure or an empty level.
  auto lesen = [&](uint32_t typ, const net::NetResource* start, uint32_t& rc) {
    std::vector<net::NetResource> alle;
    std::unique_ptr<net::EnumHandle> h;
    rc = e->Open(typ, start, h);
    if (rc != net::kNoError) return alle;
    uint32_t n = 0xFFFFFFFFu;
    std::vector<net::NetResource> teil;
    while (h->Next(n, teil) == net::kNoError) alle.insert(alle.end(), teil.begin(), teil.end());
    EXPECT_EQ(h->Close(), net::kNoError);
    return alle;
  };
  // Joins name, display type and usage into one string and sorts, so the order of the answers does
  // not matter to the comparisons.
  auto namen = [](const std::vector<net::NetResource>& l) {
    std::vector<String> n;
    for (const auto& r : l)
      n.push_back(r.RemoteName + "/" + std::to_string(r.DisplayType) + "/" + std::to_string(r.Usage));
    std::sort(n.begin(), n.end());
    return n;
  };
  uint32_t rc = 0;
  const std::vector<net::NetResource> oben = lesen(0, nullptr, rc);
  ASSERT_EQ(oben.size(), 1u);
  // The single top entry is passed back as the start of the next level, the way a caller walks
  // down the tree.
  EXPECT_EQ(namen(lesen(0, &oben[0], rc)), std::vector<String>{"TESTWG/1/2"});

  net::NetResource wg;
  // Lower case on purpose: the group is found without regard to case. Lacking the leading
  // backslashes of a server, the name yields the group's servers.
  wg.RemoteName = "testwg";
  wg.DisplayType = net::kDisplayServer;
  EXPECT_EQ(namen(lesen(0, &wg, rc)),
            (std::vector<String>{"\\\\NURNAME/2/2", "\\\\VELORINPC/2/2", "\\\\VELORINSRV/2/2"}));

  net::NetResource srv;
  srv.RemoteName = "\\\\VELORINSRV";
  EXPECT_EQ(namen(lesen(net::kTypeDisk, &srv, rc)),
            (std::vector<String>{"\\\\VELORINSRV\\daten/3/1", "\\\\VELORINSRV\\verwaltung$/8/1"}));
  EXPECT_EQ(namen(lesen(net::kTypePrint, &srv, rc)), std::vector<String>{"\\\\VELORINSRV\\Laserdrucker 2. OG/3/1"});
  // Type 0 does not filter: two disk shares, one printer and IPC$ make four.
  EXPECT_EQ(namen(lesen(0, &srv, rc)).size(), 4u);  // with IPC$

  srv.RemoteName = "\\\\NURNAME";
  // This host answers NetBIOS queries but offers no shares, so Open itself fails and the list
  // stays empty.
  EXPECT_TRUE(lesen(net::kTypeDisk, &srv, rc).empty());
  EXPECT_EQ(rc, net::kErrorBadNetPath);
}

TEST_F(NetbiosRig, TheSweepAloneFindsTheWorkgroupWithItsMasterAndItsServers) {
  // A browser that lists nothing: everything comes from the node-status answers.
  net::SetBrowser(std::make_unique<netztest::FakeNetz>());
  std::unique_ptr<net::Enumerator> e = net::MakeNeighbourhoodEnumerator(1000);
  net::NetResource netz;
  netz.DisplayType = net::kDisplayNetwork;
  netz.RemoteName = "SMB";
  std::unique_ptr<net::EnumHandle> h;
  ASSERT_EQ(e->Open(0, &netz, h), net::kNoError);
  uint32_t n = 0xFFFFFFFFu;
  std::vector<net::NetResource> gruppen;
  EXPECT_EQ(h->Next(n, gruppen), net::kNoError);
  ASSERT_EQ(gruppen.size(), 1u);
  EXPECT_EQ(gruppen[0].RemoteName, "TESTWG");
  // A workgroup entry carries its master's name in the comment.
  EXPECT_EQ(gruppen[0].Comment, "VELORINSRV");
  net::NetResource wg;
  wg.RemoteName = "TESTWG";
  ASSERT_EQ(e->Open(0, &wg, h), net::kNoError);
  std::vector<net::NetResource> server;
  n = 0xFFFFFFFFu;
  EXPECT_EQ(h->Next(n, server), net::kNoError);
  std::vector<String> namen;
  for (const auto& r : server) namen.push_back(r.RemoteName);
  // Order counts here: the servers stand as their addresses do in the sweep, .2, .3 and .4.
  EXPECT_EQ(namen, (std::vector<String>{"\\\\VELORINSRV", "\\\\VELORINPC", "\\\\NURNAME"}));
  // The browser outlives this test, so the fake is taken out before others run.
  net::SetBrowser(nullptr);
}

}  // namespace
