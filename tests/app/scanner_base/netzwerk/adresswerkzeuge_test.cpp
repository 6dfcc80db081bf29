// The address tools of the scanner's network tab: address lookup and echo requests through a
// table resolver and a scripted pinger, the reply lines, the ping count, the host history and the
// telnet call.
#include "app/scanner/netzwerk/adresswerkzeuge.h"

#include <map>

#include "app/foundation/suchdialogdaten.h"
#include "app/scanner_base/scanner_window.h"
#include "platform/net/ping.h"
#include "platform/net/resolve.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/headless.h"

namespace {

using scannertest::ScannerFensterTest;

// Answers from a fixed table; records the versions asked for.
class TabellenResolver : public Resolver {
 public:
  std::vector<String> Lookup(const String& host, IpVersion version) override {
    versionen.push_back(version);
    auto it = tabelle.find(host);
    return it == tabelle.end() ? std::vector<String>{} : it->second;
  }
  std::map<String, std::vector<String>> tabelle{{"pc-a", {"192.0.2.10", "192.0.2.11"}}, {"192.0.2.5", {"192.0.2.5"}}};
  std::vector<IpVersion> versionen;
};

class AdresswerkzeugeTest : public ScannerFensterTest {
 protected:
  void SetUp() override {
    ScannerFensterTest::SetUp();
    auto r = std::make_unique<TabellenResolver>();
    resolver = r.get();
    SetResolver(std::move(r));
    auto p = std::make_unique<ScriptedPinger>();
    pinger = p.get();
    SetPinger(std::move(p));
  }
  void TearDown() override {
    SetResolver(nullptr);
    SetPinger(nullptr);
    ScannerFensterTest::TearDown();
  }
  std::vector<String> Boxtexte() {
    std::vector<String> t;
    for (size_t i = 0; i < Headless()->Boxes.size(); ++i) t.push_back(Headless()->Boxes[i].Text);
    return t;
  }
  TabellenResolver* resolver = nullptr;
  ScriptedPinger* pinger = nullptr;
};

TEST_F(AdresswerkzeugeTest, LookupTakesTheFirstIPv4AddressWhateverTheVersionAndShowsItsBoxOnlyForCountOne) {
  EXPECT_EQ(scanner::IpFunktionen(0, 1, "pc-a", "Id_IPv6"), "192.0.2.10");
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "IP-Adresse Ermitteln");
  EXPECT_EQ(Headless()->Boxes[0].Text,
            "Ermittelte IP-Adresse:\r\rHostname    \t: pc-a\rIP-Version   \t: Id_IPv6\r"
            "IP-Adresse   \t: 192.0.2.10\rFamilie      \t: 2\r");
  for (IpVersion v : resolver->versionen) EXPECT_EQ(v, IpVersion::V4);

  // A dotted address comes back as it is; the scan's call (count 0, no version) shows no box.
  Headless()->Boxes.clear();
  EXPECT_EQ(scanner::IpFunktionen(0, 0, "192.0.2.5", ""), "192.0.2.5");
  EXPECT_TRUE(Headless()->Boxes.empty());
}

TEST_F(AdresswerkzeugeTest, FailuresGiveErrorIpAndAnEmptyHostIsRefused) {
  EXPECT_EQ(scanner::IpFunktionen(0, 1, "niemand", "Id_IPv4"), "Error IP!");
  EXPECT_TRUE(Headless()->Boxes.empty());  // no result box, no error box outside debug mode
  EXPECT_EQ(Screen->Cursor, crDefault);

  f->oDebug = true;
  EXPECT_EQ(scanner::IpFunktionen(0, 1, "niemand", "Id_IPv4"), "Error IP!");
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "FunktionNetzwerk::IpFunktionen()");
  f->oDebug = false;
  Headless()->Boxes.clear();

  pinger->Fail = "kein Socket";
  EXPECT_EQ(scanner::IpFunktionen(1, 2, "pc-a", "Id_IPv4"), "Error IP!");
  EXPECT_EQ(Screen->Cursor, crDefault);

  EXPECT_EQ(scanner::IpFunktionen(0, 1, "", "Id_IPv4"), "");
  EXPECT_EQ(Boxtexte(), (std::vector<String>{"Keinen gültigen Host angegeben!"}));
}

TEST_F(AdresswerkzeugeTest, PingSendsCountRequestsOfTheVersionAndHandsEveryReplyOn) {
  struct Fall {
    int anzahl;
    const char* version;
    size_t gesendet;
    IpVersion ip;
  };
  const Fall faelle[] = {{3, "Id_IPv4", 3, IpVersion::V4},
                         {0, "Id_IPv4", 1, IpVersion::V4},
                         {2, "Id_IPv6", 2, IpVersion::V6},
                         {1, "", 1, IpVersion::V6}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.anzahl);
    pinger->Calls.clear();
    EchoReply ok;
    ok.Received = true;
    ok.Ttl = 64;
    ok.HostName = "pc-a";
    ok.FromAddress = "192.0.2.10";
    ok.Message = "Echo Reply";
    pinger->Answers = {ok};
    std::vector<String> zeilen;
    EXPECT_EQ(
        scanner::IpFunktionen(1, fall.anzahl, "pc-a", fall.version,
                              [&](const EchoReply& a, int tag) { zeilen.push_back(netzdaten::EchoZeile(a, tag)); }),
        "ok");
    ASSERT_EQ(pinger->Calls.size(), fall.gesendet);
    ASSERT_EQ(zeilen.size(), fall.gesendet);
    for (const auto& c : pinger->Calls) {
      EXPECT_EQ(c.Host, "pc-a");
      EXPECT_EQ(c.Data, "pc-a");
      EXPECT_EQ(c.TimeoutMs, 1000);
      EXPECT_EQ(c.Version, fall.ip);
    }
    EXPECT_EQ(zeilen[0], "  PING TTL: 64ms\tvon Host: pc-a\tvon IP  : 192.0.2.10\tReDirect: \tMessage : Echo Reply");
  }
}

// The reply line by the mode of the call: 0 the message alone, 1 the ping line, any other none.
TEST(EchoZeile, TheModeChoosesTheLine) {
  EchoReply a;
  a.Message = "Timeout";
  a.Ttl = 3;
  EXPECT_EQ(netzdaten::EchoZeile(a, 0), "Message : Timeout");
  EXPECT_EQ(netzdaten::EchoZeile(a, 1), "  PING TTL: 3ms\tvon Host: \tvon IP  : \tReDirect: \tMessage : Timeout");
  EXPECT_EQ(netzdaten::EchoZeile(a, 2), "");
}

// The command line as both programs show it: an argument that is empty or holds a blank, tab or
// quote stands in double quotes, the output file behind " > " always.
TEST(Befehlszeile, ArgumentsWithBlanksAreQuotedAndTheFileFollows) {
  const struct {
    std::vector<String> argv;
    const char* datei;
    const char* zeile;
  } faelle[] = {
      {{"ping", "-c", "4", "pc-a"}, "", "ping -c 4 pc-a"},
      {{"x-terminal-emulator", "-e", "tracepath", "pc-a"}, "", "x-terminal-emulator -e tracepath pc-a"},
      {{"mein terminal", "-e", ""}, "", "\"mein terminal\" -e \"\""},
      {{"a\tb", "c\"d"}, "", "\"a\tb\" \"c\"d\""},
      {{"ip", "addr"}, "/tmp/x y/Netzdaten.txt", "ip addr > \"/tmp/x y/Netzdaten.txt\""},
      {{}, "", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(netzdaten::Befehlszeile(f.argv, f.datei), f.zeile) << f.zeile;
}

TEST(PingAnzahl, TheCountBoxTextOrThree) {
  const std::pair<const char*, int> faelle[] = {{"1", 1}, {"50", 50}, {"", 3},  {" ", 3},
                                                {"x", 3}, {"-2", 3},  {"5a", 3}};
  for (const auto& [text, anzahl] : faelle) EXPECT_EQ(scanner::PingAnzahl(text), anzahl) << text;
}

// The history lists of the search dialogs (25 texts) and of the scanner's host box (51 hosts).
TEST(InVerlauf, NewTextsGoOnTopKnownOnesAndEmptyAreIgnoredAndTheListKeepsItsMost) {
  TStringList liste;
  EXPECT_TRUE(suche::InVerlauf(liste, "a", 51));
  EXPECT_TRUE(suche::InVerlauf(liste, "b", 51));
  EXPECT_FALSE(suche::InVerlauf(liste, "a", 51));
  EXPECT_FALSE(suche::InVerlauf(liste, "A", 51));  // case ignored
  EXPECT_FALSE(suche::InVerlauf(liste, "", 51));
  ASSERT_EQ(liste.Count, 2);
  EXPECT_EQ(liste.Get(0), "b");
  EXPECT_EQ(liste.Get(1), "a");

  for (const int most : {25, 51}) {
    liste.Clear();
    std::vector<String> verlauf;
    for (int i = 0; i < most; ++i) {
      liste.Add("h" + std::to_string(i));
      verlauf.push_back("h" + std::to_string(i));
    }
    EXPECT_FALSE(suche::InVerlauf(liste, "H3", most));  // there already: stays in place
    EXPECT_EQ(liste.Get(3), "h3");
    EXPECT_TRUE(suche::InVerlauf(liste, "neu", most));
    EXPECT_TRUE(suche::InVerlauf(verlauf, "neu", most));
    ASSERT_EQ(liste.Count, most);
    ASSERT_EQ(static_cast<int>(verlauf.size()), most);
    EXPECT_EQ(liste.Get(0), "neu");
    EXPECT_EQ(verlauf[0], "neu");
    EXPECT_EQ(liste.Get(most - 1), "h" + std::to_string(most - 2));  // the oldest (last) one went
    EXPECT_EQ(verlauf.back(), "h" + std::to_string(most - 2));
  }
  // Umlauts are compared without regard to case as well.
  TStringList umlaute;
  EXPECT_TRUE(suche::InVerlauf(umlaute, "Größe"));
  EXPECT_FALSE(suche::InVerlauf(umlaute, "grÖße"));
}

TEST(TelnetAufruf, TheHostIsOneArgumentAndOnlyAnAdmissibleOne) {
  EXPECT_EQ(scanner::TelnetAufruf("x; rm y", true), (std::vector<String>{"telnet"}));
  EXPECT_EQ(scanner::TelnetAufruf("pc-a.example", false), (std::vector<String>{"telnet", "pc-a.example"}));
  EXPECT_EQ(scanner::TelnetAufruf("fe80::1%eth0", false), (std::vector<String>{"telnet", "fe80::1%eth0"}));
  for (const char* boese : {"h; rm x", "-l root", "a b", "$(id)", "a|b", "", "`id`"}) {
    EXPECT_FALSE(scanner::HostZulaessig(boese)) << boese;
    EXPECT_TRUE(scanner::TelnetAufruf(boese, false).empty()) << boese;
  }
}

}  // namespace
