// The scan run in the network rig, clicked on the scanner tab: every depth with the rows, side
// records, choice boxes and log lines the rig's neighbourhood gives (ping-only hosts never become
// rows), and a server whose smbd ends during the run.
#include "../scanner/scanner_fixture.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/netns.h"

namespace {

std::vector<String> Liste(TStrings* l) {
  std::vector<String> z;
  for (int i = 0; i < l->Count; ++i) z.push_back(l->Strings[i]);
  return z;
}

std::vector<String> operator+(std::vector<String> a, const std::vector<String>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The rows of the rig by kind; I and M stand for the address and adapter fields of a row. A server's
// adapter data: Samba's node-status answer (its NetBIOS name, no adapter address) and the client's
// neighbour entry; NURNAME, a NetBIOS name only, is asked for by the address its name query gives.
std::vector<String> Domains(const String& i, const String& m) {
  return {"|TESTWG|Domäne/WG|SMB||" + i + "|" + m + "|||VELORINSRV||||||TESTWG|1|||||",
          "||Netzwerk|SMB||" + i + "|" + m + "|||||||||SMB|5|||||"};
}
std::vector<String> Server(bool ip, bool mac) {
  std::vector<String> z;
  const struct {
    const char *Name, *Adresse, *Kommentar, *Adapter;
  } s[] = {{"NURNAME", "192.0.2.4", "Nur Namensdienst",
            "NURNAME,NetBIOS,00-00-00-00-00-00,192.0.2.4;eth0,ARP,02-00-00-00-00-04,192.0.2.4;"},
           {"VELORINPC", "192.0.2.3", "Zweiter Server",
            "VELORINPC,NetBIOS,00-00-00-00-00-00,192.0.2.3;eth0,ARP,02-00-00-00-00-03,192.0.2.3;"},
           {"VELORINSRV", "192.0.2.2", "Testserver",
            "VELORINSRV,NetBIOS,00-00-00-00-00-00,192.0.2.2;eth0,ARP,02-00-00-00-00-02,192.0.2.2;"}};
  for (const auto& x : s)
    z.push_back(String("|TESTWG|Server/PC|SMB|") + x.Name + "|" + (ip ? x.Adresse : "<Option deaktiviert>") + "|" +
                (mac ? x.Adapter : "<Option deaktiviert>") + "|||" + x.Kommentar + "||||||" + x.Name + "|7|||||");
  return z;
}
std::vector<String> Freigaben(const String& i, const String& m) {
  return {"|TESTWG|Share|SMB|VELORINPC|" + i + "|" + m + "|austausch||Austausch||||||\\\\VELORINPC\\austausch|11|||||",
          "|TESTWG|Share|SMB|VELORINSRV|" + i + "|" + m + "|daten||Daten||||||\\\\VELORINSRV\\daten|11|||||",
          "|TESTWG|ShareAdmin|SMB|VELORINSRV|" + i + "|" + m +
              "|verwaltung$||Verwaltung||||||\\\\VELORINSRV\\verwaltung$|11|||||"};
}
std::vector<String> Drucker(const String& i, const String& m) {
  return {"|TESTWG|Share|SMB|VELORINPC|" + i + "|" + m +
              "||Etikettendrucker|Etiketten||||||\\\\VELORINPC\\Etikettendrucker|12|||||",
          "|TESTWG|Share|SMB|VELORINSRV|" + i + "|" + m +
              "||Laserdrucker 2. OG|Laserdrucker 2. OG||||||\\\\VELORINSRV\\Laserdrucker 2. OG|12|||||"};
}

class ScanImNetzraum : public ScannerTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(netzraum::Aufbauen(), "");
    ScannerTest::SetUp();
    AnmeldungBeantworten("Kunde", "5183");
    OhneBenutzerdatei();
    Starten();
    r = scanner::Form1->zScanner.get();
    scanner::Form1->Reiter(0);
    // The adapter query runs its tools for real: node status and neighbour table of the rig.
    SetLauncher(nullptr);
    launcher = nullptr;
  }
  std::vector<String> Log() const { return Liste(r->frm1_rtf1_Info->Lines); }
  bool ImLog(const String& zeile) const {
    const std::vector<String> l = Log();
    return std::find(l.begin(), l.end(), " " + zeile) != l.end();
  }
  scanner::ScannerReiter* r = nullptr;
};

TEST_F(ScanImNetzraum, EveryDepthListsItsRows) {
  const String aus = "<Option deaktiviert>";
  const struct {
    TButton* scanner::ScannerReiter::*Knopf;
    bool Ip, Mac;
    std::vector<String> Zeilen;
  } faelle[] = {
      {&scanner::ScannerReiter::frm1_btn1_ScanDomain, true, true, Domains("", "")},
      {&scanner::ScannerReiter::frm1_btn1_ScanServer, false, true, Domains(aus, "") + Server(false, true)},
      {&scanner::ScannerReiter::frm1_btn1_ScanFreigabe, true, false,
       Domains("", aus) + Server(true, false) + Freigaben("", aus)},
      {&scanner::ScannerReiter::frm1_btn1_ScanDrucker, true, true,
       Domains("", "") + Server(true, true) + Drucker("", "")},
      {&scanner::ScannerReiter::frm1_btn1_ScanBoth, true, true,
       Domains("", "") + Server(true, true) + Freigaben("", "") + Drucker("", "")},
  };
  for (const auto& f : faelle) {
    scanner::Form1->oScanIpAdr = f.Ip;
    scanner::Form1->oScanMacAdr = f.Mac;
    Headless()->Click(r->*f.Knopf);
    EXPECT_EQ(Liste(scanner::Form1->frm1_slScanliste), f.Zeilen) << (r->*f.Knopf)->Caption();
    EXPECT_EQ(scanner::Form1->frm1_stbStatus->Panels->Items[2]->Text(),
              "Einträge: " + IntToStr(static_cast<int>(f.Zeilen.size())));
  }
  // The side lists and choice boxes after the full scan.
  EXPECT_EQ(Liste(scanner::Form1->frm1_slDomains), std::vector<String>{"|TESTWG|VELORINSRV|"});
  EXPECT_EQ(Liste(scanner::Form1->frm1_slServer),
            (std::vector<String>{"|TESTWG|NURNAME|Nur Namensdienst|", "|TESTWG|VELORINPC|Zweiter Server|",
                                 "|TESTWG|VELORINSRV|Testserver|"}));
  EXPECT_EQ(Liste(scanner::Form1->frm1_slLaufwerke),
            (std::vector<String>{"Domaine: TESTWG|Server: VELORINPC|austausch|Austausch|",
                                 "Domaine: TESTWG|Server: VELORINSRV|daten|Daten|",
                                 "Domaine: TESTWG|Server: VELORINSRV|verwaltung$|Verwaltung|"}));
  EXPECT_EQ(Liste(scanner::Form1->frm1_slDrucker),
            (std::vector<String>{"Domaine: TESTWG|Server: VELORINPC|Etikettendrucker|Etiketten|",
                                 "Domaine: TESTWG|Server: VELORINSRV|Laserdrucker 2. OG|Laserdrucker 2. OG|"}));
  EXPECT_EQ(Liste(r->frm1_cb1_DomainWG->Items), (std::vector<String>{"[alle Domains/Workgroups]", "TESTWG"}));
  EXPECT_EQ(Liste(r->frm1_cb1_ServerPC->Items),
            (std::vector<String>{"[alle Server/PC's]", "NURNAME", "VELORINPC", "VELORINSRV"}));
  EXPECT_EQ(Liste(r->frm1_cb1_Laufwerk->Items), (std::vector<String>{"austausch", "daten", "verwaltung$"}));
  EXPECT_EQ(Liste(r->frm1_cb1_Drucker->Items), (std::vector<String>{"Etikettendrucker", "Laserdrucker 2. OG"}));
  // The host with a name service only has no shares: both share kinds log it and go on.
  EXPECT_TRUE(ImLog("=> Fehler beim Scan der Laufwerke/Freigaben!?"));
  EXPECT_TRUE(ImLog("=> Fehler beim Scan der Drucker/Freigaben!?"));
  EXPECT_TRUE(
      ImLog("Scanvorgang durchgeführt: Scan von [alle Domains/Workgroups] und [alle Server/PC's] inkl. "
            "Laufwerke/Freigaben und Drucker/Freigaben"));
}

// Ends a server's smbd before the first share listing of that server.
struct AnhaltenderAufzaehler : net::Enumerator {
  std::unique_ptr<net::Enumerator> Innen = net::MakeNeighbourhoodEnumerator(1000);
  bool Angehalten = false;
  uint32_t Open(uint32_t type, const net::NetResource* start, std::unique_ptr<net::EnumHandle>& h) override {
    if (start && start->RemoteName == "\\\\VELORINPC" && !Angehalten) Angehalten = netzraum::SmbdAnhalten("s2");
    return Innen->Open(type, start, h);
  }
};

TEST_F(ScanImNetzraum, AServerThatStopsDuringTheRunLogsItsLineAndTheRunGoesOn) {
  AnhaltenderAufzaehler* a = nullptr;
  r->Aufzaehler = [&a] {
    auto x = std::make_unique<AnhaltenderAufzaehler>();
    a = x.get();
    return x;
  };
  Headless()->Click(r->frm1_btn1_ScanBoth);
  ASSERT_TRUE(a && a->Angehalten);
  EXPECT_TRUE(netzraum::SmbdStarten("s2"));
  // VELORINPC's shares and printer are missing; the servers after it still give theirs.
  const String i = "", m = "";
  const std::vector<String> erwartet = Domains(i, m) + Server(true, true) +
                                       std::vector<String>{Freigaben(i, m)[1], Freigaben(i, m)[2], Drucker(i, m)[1]};
  EXPECT_EQ(Liste(scanner::Form1->frm1_slScanliste), erwartet);
  const std::vector<String> log = Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), " => Fehler beim Scan der Laufwerke/Freigaben!?"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), " => Fehler beim Scan der Drucker/Freigaben!?"), 2);
  // The scan lock is undone.
  EXPECT_TRUE(r->frm1_grp1_Optionen->Enabled);
  EXPECT_TRUE(scanner::Form1->frm1_tab3_Liste->TabVisible);
  EXPECT_FALSE(scanner::Form1->zScanner->frm1_pan1_Info->Visible);
}

}  // namespace
