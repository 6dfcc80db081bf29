// The Samba browser in the rig's neighbourhood: the workgroup at the top, its server with the
// comment, the server's disk, printer and IPC shares, the server's address, and a walk of the
// network that reaches all of them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/net/smb.h"
#include "support/netns.h"

namespace {

class SambaNachbarschaft : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(netzraum::Aufbauen(), ""); }
  const net::Resource* Finden(const std::vector<net::Resource>& l, const String& name) {
    for (const net::Resource& r : l)
      if (r.RemoteName == name) return &r;
    return nullptr;
  }
};

TEST_F(SambaNachbarschaft, WorkgroupServerAndShares) {
  net::Browser& b = net::GetBrowser();
  const std::vector<net::Resource> oben = b.Children(nullptr);
  ASSERT_EQ(oben.size(), 1u);
  EXPECT_EQ(oben[0].Display, net::DisplayType::Network);

  const std::vector<net::Resource> gruppen = b.Children(&oben[0]);
  const net::Resource* buero = Finden(gruppen, "TESTWG");
  ASSERT_NE(buero, nullptr) << gruppen.size();
  EXPECT_EQ(buero->Display, net::DisplayType::Domain);

  const std::vector<net::Resource> server = b.Children(buero);
  const net::Resource* srv = Finden(server, "\\\\VELORINSRV");
  ASSERT_NE(srv, nullptr) << server.size();
  EXPECT_EQ(srv->Display, net::DisplayType::Server);
  EXPECT_EQ(srv->Comment, "Testserver");

  const std::vector<net::Resource> freigaben = b.Children(srv);
  const net::Resource* daten = Finden(freigaben, "\\\\VELORINSRV\\daten");
  const net::Resource* drucker = Finden(freigaben, "\\\\VELORINSRV\\Laserdrucker 2. OG");
  const net::Resource* ipc = Finden(freigaben, "\\\\VELORINSRV\\IPC$");
  ASSERT_NE(daten, nullptr);
  ASSERT_NE(drucker, nullptr);
  ASSERT_NE(ipc, nullptr);
  EXPECT_EQ(daten->Type, net::ResourceType::Disk);
  EXPECT_EQ(daten->Comment, "Daten");
  EXPECT_EQ(drucker->Type, net::ResourceType::Printer);
  EXPECT_EQ(drucker->Comment, "Laserdrucker 2. OG");
  EXPECT_EQ(ipc->Type, net::ResourceType::Other);

  EXPECT_EQ(b.Ipv4Addresses("velorinsrv"), std::vector<String>{"192.0.2.2"});
  EXPECT_TRUE(b.Ipv4Addresses("gibtsnicht.invalid").empty());
}

TEST_F(SambaNachbarschaft, ServerListOfTheWorkgroup) {
  const net::ServerList l = net::GetBrowser().Servers();
  ASSERT_EQ(l.Result, 0);
  bool gefunden = false;
  for (const net::ServerEntry& e : l.Entries)
    if (e.Name == "VELORINSRV") {
      gefunden = true;
      EXPECT_EQ(e.Comment, "Testserver");
      EXPECT_EQ(e.Type, 0u);  // the browse list carries no type bits
    }
  EXPECT_TRUE(gefunden);
}

}  // namespace
