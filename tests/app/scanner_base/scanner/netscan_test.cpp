// NetworkBase::NetScan over a table of NETRESOURCE records: rows, kinds and fields per scan kind,
// side records, choice-box texts and log lines, the error sink's cases, and the per-server
// look-ups running side by side within their limits.
#include <gtest/gtest.h>

#include <barrier>
#include <future>
#include <map>

#include "app/foundation/kit/kit.h"
#include "app/scanner/scanner/netscan.h"
#include "support/netz_fake.h"

namespace {

using net::NetResource;
using netztest::Res;
using Tabelle = netztest::NachbarschaftsTabelle;

struct Ziel : scanner::ScanZiel {
  String Domain = "|||";
  std::vector<scanner::ScanEintrag> Eintraege;
  String StatusText;
  std::vector<String> Meldungen;
  String DomainSatz() override { return Domain; }
  void Eintrag(const scanner::ScanEintrag& e) override { Eintraege.push_back(e); }
  void Status(const String& t) override { StatusText = t; }
  void Meldung(const String& t, const String& titel) override { Meldungen.push_back(titel + ": " + t); }
  std::vector<String> Zeilen() const {
    std::vector<String> z;
    for (const auto& e : Eintraege) z.push_back(e.Zeile);
    return z;
  }
};

struct Fehler {
  uint32_t Code;
  String Text;
  bool operator==(const Fehler&) const = default;
};

class NetScanTest : public ::testing::Test {
 protected:
  NetScanTest() {
    netz.Inhalt[""] = {Res(net::kDisplayNetwork, net::kUsageContainer, "SMB")};
    netz.Inhalt["SMB"] = {Res(net::kDisplayDomain, net::kUsageContainer, "TESTWG", "VELORINSRV"),
                          Res(net::kDisplayDomain, net::kUsageContainer, "BUERO")};
    netz.Inhalt["TESTWG"] = {Res(net::kDisplayServer, net::kUsageContainer, "\\\\VELORINSRV", "Testserver"),
                             Res(net::kDisplayServer, net::kUsageContainer, "\\\\NURNAME")};
    netz.Inhalt["\\\\VELORINSRV"] = {
        Res(net::kDisplayShare, net::kUsageConnectable, "\\\\VELORINSRV\\daten", "Daten", net::kTypeDisk),
        Res(net::kDisplayShareAdmin, net::kUsageConnectable, "\\\\VELORINSRV\\verwaltung$", "Verwaltung",
            net::kTypeDisk),
        Res(net::kDisplayShare, net::kUsageConnectable, "\\\\VELORINSRV\\Laserdrucker 2. OG", "Laser",
            net::kTypePrint)};
    nachschlag.Adresse = [](const String& h) { return h == "VELORINSRV" ? String("192.0.2.2") : String("Error IP!"); };
    nachschlag.Adapter = [](const String& h) { return "02-00-00-00-00-02," + h; };
  }
  bool Scan(const String& name, uint32_t display, uint32_t type, bool ip = true, bool mac = true) {
    scanner::NetworkBase b(netz, ziel, ip, mac, nachschlag);
    return b.NetScan(
        0,
        [this](int, uint32_t c, const String& t) {
          fehler.push_back({c, t});
        },
        name, display, type, nullptr);
  }
  Tabelle netz;
  Ziel ziel;
  scanner::ScanNachschlag nachschlag;
  std::vector<Fehler> fehler;
};

TEST_F(NetScanTest, DomainScanListsTheDomainsBeforeTheirProvider) {
  ASSERT_TRUE(Scan("", 1, 0, false, true));
  EXPECT_EQ(ziel.Zeilen(), (std::vector<String>{
                               "|TESTWG|Domäne/WG|SMB||<Option deaktiviert>||||VELORINSRV||||||TESTWG|1|||||",
                               "|BUERO|Domäne/WG|SMB||<Option deaktiviert>||||||||||BUERO|1|||||",
                               "||Netzwerk|SMB||<Option deaktiviert>||||||||||SMB|5|||||",
                           }));
  ASSERT_EQ(ziel.Eintraege.size(), 3u);
  const scanner::ScanEintrag& d = ziel.Eintraege[0];
  EXPECT_EQ(d.Art, 1);
  EXPECT_EQ(d.Name, "TESTWG");
  EXPECT_EQ(d.Satz, "|TESTWG|VELORINSRV|");
  EXPECT_EQ(d.LogZeile, "Domain/Workgroup: \tTESTWG\tKommentar: VELORINSRV");
  EXPECT_EQ(d.Farbe, clNavy);
  EXPECT_EQ(ziel.Eintraege[2].Art, 0);  // the provider: a row only
  EXPECT_TRUE(fehler.empty());
  EXPECT_EQ(ziel.StatusText.rfind("Letzter Scan: ", 0), 0u);
}

TEST_F(NetScanTest, ServerScanGivesBareNamesAndTheLookUps) {
  ziel.Domain = "|TESTWG|VELORINSRV|";
  ASSERT_TRUE(Scan("TESTWG", 2, 0));
  EXPECT_EQ(
      ziel.Zeilen(),
      (std::vector<String>{
          "|TESTWG|Server/PC|SMB|VELORINSRV|192.0.2.2|02-00-00-00-00-02,VELORINSRV|||Testserver||||||VELORINSRV|7|||||",
          "|TESTWG|Server/PC|SMB|NURNAME|Error IP!|02-00-00-00-00-02,NURNAME|||||||||NURNAME|7|||||",
      }));
  EXPECT_EQ(ziel.Eintraege[0].Satz, "|TESTWG|VELORINSRV|Testserver|");
  EXPECT_EQ(ziel.Eintraege[0].LogZeile, "Domäne/WG: TESTWG\tVELORINSRV\tKommentar: Testserver");
  EXPECT_EQ(ziel.Eintraege[0].Farbe, clMaroon);
  EXPECT_EQ(netz.Geoeffnet, (std::vector<std::pair<String, uint32_t>>{{"TESTWG", 0}}));
}

TEST_F(NetScanTest, ShareKindsFollowTheResourceType) {
  const struct {
    uint32_t Typ;
    std::vector<String> Zeilen;
    std::vector<int> Arten;
  } faelle[] = {
      {1,
       {"||Share|SMB|VELORINSRV|||daten||Daten||||||\\\\VELORINSRV\\daten|11|||||",
        "||ShareAdmin|SMB|VELORINSRV|||verwaltung$||Verwaltung||||||\\\\VELORINSRV\\verwaltung$|11|||||"},
       {11, 11}},
      {2, {"||Share|SMB|VELORINSRV||||Laserdrucker 2. OG|Laser||||||\\\\VELORINSRV\\Laserdrucker 2. OG|12|||||"}, {12}},
      // Outside drive and printer scans a share keeps kind 8 or 9 and adds no side record.
      {0,
       {"||Share|SMB|VELORINSRV|||||Daten||||||\\\\VELORINSRV\\daten|8|||||",
        "||ShareAdmin|SMB|VELORINSRV|||||Verwaltung||||||\\\\VELORINSRV\\verwaltung$|9|||||",
        "||Share|SMB|VELORINSRV|||||Laser||||||\\\\VELORINSRV\\Laserdrucker 2. OG|8|||||"},
       {0, 0, 0}},
  };
  for (const auto& f : faelle) {
    ziel.Eintraege.clear();
    ASSERT_TRUE(Scan("\\\\VELORINSRV", 3, f.Typ, true, true)) << f.Typ;
    EXPECT_EQ(ziel.Zeilen(), f.Zeilen) << f.Typ;
    std::vector<int> arten;
    for (const auto& e : ziel.Eintraege) arten.push_back(e.Art);
    EXPECT_EQ(arten, f.Arten) << f.Typ;
  }
  ziel.Eintraege.clear();
  ziel.Domain = "|TESTWG|VELORINSRV|Testserver|";
  Scan("\\\\VELORINSRV", 3, 1);
  const scanner::ScanEintrag& a = ziel.Eintraege[1];
  EXPECT_EQ(a.Name, "verwaltung$");
  EXPECT_EQ(a.Satz, "Domaine: TESTWG|Server: VELORINSRV|verwaltung$|Verwaltung|");
  EXPECT_EQ(a.LogZeile, "  Laufwerk/Freigabe:\tverwaltung$\tKommentar: Verwaltung");
  EXPECT_EQ(a.Farbe, static_cast<TColor>(0xFF0088));
}

TEST_F(NetScanTest, TheErrorSinkGetsEachCase) {
  // The open call fails: its code, no rows, no.
  netz.OeffnenFehler["\\\\WEG"] = net::kErrorBadNetPath;
  EXPECT_FALSE(Scan("\\\\WEG", 3, 1));
  EXPECT_EQ(fehler, (std::vector<Fehler>{{53, ""}}));
  EXPECT_TRUE(ziel.Eintraege.empty());

  // A descent that fails: "NetScan fehlgeschlagen", the walk goes on and the container keeps its row.
  fehler.clear();
  netz.OeffnenFehler["SMB"] = net::kErrorNoNetwork;
  EXPECT_TRUE(Scan("", 1, 0));
  EXPECT_EQ(fehler, (std::vector<Fehler>{{1222, ""}, {0, "NetScan fehlgeschlagen"}}));
  EXPECT_EQ(ziel.Eintraege.size(), 1u);

  // An enumeration error ends the level as if complete; the rows so far stay and the result is yes.
  fehler.clear();
  ziel.Eintraege.clear();
  netz.LesenFehler["TESTWG"] = 59;
  EXPECT_TRUE(Scan("TESTWG", 2, 0, false, false));
  EXPECT_EQ(fehler, (std::vector<Fehler>{{59, ""}}));
  EXPECT_EQ(ziel.Eintraege.size(), 1u);

  // The close call fails: no.
  fehler.clear();
  netz.SchliessenFehler["BUERO"] = 6;
  EXPECT_FALSE(Scan("BUERO", 2, 0));
  EXPECT_EQ(fehler, (std::vector<Fehler>{{6, ""}}));
}

TEST_F(NetScanTest, AnEmptyNeighbourhoodGivesNoRowsAndTheTime) {
  netz.Inhalt[""] = {};
  EXPECT_TRUE(Scan("", 1, 0));
  EXPECT_TRUE(ziel.Eintraege.empty());
  EXPECT_EQ(ziel.StatusText.rfind("Letzter Scan: ", 0), 0u);
}

TEST_F(NetScanTest, ServerLookUpsRunSideBySideWithinTheirLimits) {
  // Each address look-up waits for the other one: one after the other they would both run out.
  std::barrier beide(2);
  nachschlag.Adresse = [&](const String& h) {
    beide.arrive_and_wait();
    return "addr-" + h;
  };
  // An adapter look-up that never answers within its limit leaves its field empty.
  auto haengt = std::make_shared<std::promise<void>>();
  std::shared_future<void> los = haengt->get_future().share();
  nachschlag.Adapter = [los](const String& h) {
    if (h == "NURNAME") los.wait();
    return String("mac-") + h;
  };
  nachschlag.AdapterMs = 200;
  ASSERT_TRUE(Scan("TESTWG", 2, 0));
  ASSERT_EQ(ziel.Eintraege.size(), 2u);
  EXPECT_EQ(kit::FT(5, ziel.Eintraege[0].Zeile), "addr-VELORINSRV");
  EXPECT_EQ(kit::FT(5, ziel.Eintraege[1].Zeile), "addr-NURNAME");
  EXPECT_EQ(kit::FT(6, ziel.Eintraege[0].Zeile), "mac-VELORINSRV");
  EXPECT_EQ(kit::FT(6, ziel.Eintraege[1].Zeile), "");
  haengt->set_value();
}

TEST(Anzeigearten, TableAndRowLayout) {
  const struct {
    uint32_t Typ;
    const char* Name;
    int Art;
  } t[] = {{0, "Generic", 3},    {1, "Domäne/WG", 1}, {2, "Server/PC", 7},   {3, "Share", 8},
           {4, "Datei", 2},      {5, "Group", 4},     {6, "Netzwerk", 5},    {7, "Root", 6},
           {8, "ShareAdmin", 9}, {9, "Directory", 0}, {10, "unbekannt", 10}, {0x8000, "unbekannt", 10}};
  for (const auto& x : t) {
    EXPECT_STREQ(scanner::ArtDerAnzeige(x.Typ).Typname, x.Name);
    EXPECT_EQ(scanner::ArtDerAnzeige(x.Typ).Art, x.Art);
  }
}

}  // namespace
