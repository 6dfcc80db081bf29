// The address tools on the scanner's network tab, clicked like a user on the main window: lookup
// into the host box, ping with its reply lines, the IP watch report, the host history and its
// reset, telnet with and without address (one argument, refused for an inadmissible host).
#include "app/scanner/netzwerk/netzwerkreiter.h"

#include "app/scanner/clientdatei.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/net/ping.h"
#include "platform/net/resolve.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace {

class EinResolver : public Resolver {
 public:
  std::vector<String> Lookup(const String& host, IpVersion) override {
    if (host == "pc-a") return {"192.0.2.10"};
    return {};
  }
};

class NetzwerkReiterTest : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    SetResolver(std::make_unique<EinResolver>());
    auto p = std::make_unique<ScriptedPinger>();
    pinger = p.get();
    SetPinger(std::move(p));
    scanner::SetIPAdresseProvider([] { return String("192.0.2.7"); });
    n = scanner::Form1->zNetzwerk.get();
  }
  void TearDown() override {
    scanner::SetIPAdresseProvider(nullptr);
    SetResolver(nullptr);
    SetPinger(nullptr);
    ScannerTest::TearDown();
  }
  std::vector<String> Log() const {
    std::vector<String> z;
    for (int i = 0; i < n->frm1_rtf4_Info->Lines->Count; ++i) z.push_back(n->frm1_rtf4_Info->Lines->Get(i));
    return z;
  }
  ScriptedPinger* pinger = nullptr;
  scanner::NetzwerkReiter* n = nullptr;
};

TEST_F(NetzwerkReiterTest, TheTabStartsWithItsDefaultsAndShowsTheTestButtonOnlyInDebugMode) {
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "localhost");
  EXPECT_EQ(n->frm1_cb4_IpVersion->Text(), "IPv4");
  EXPECT_EQ(n->frm1_cb4_Ping->Text(), "3");
  EXPECT_EQ(n->frm1_cb4_Ping->Items->Count, 11);
  EXPECT_EQ(Log(), (std::vector<String>{"Informationsanzeige"}));
  EXPECT_FALSE(n->frm1_btn4_Test->Visible);
  EXPECT_EQ(n->frm1_btn4_IpErmitteln->Caption(), "IP-Adresse &ermitteln");
}

TEST_F(NetzwerkReiterTest, LookupLogsTheResultAndPutsItIntoTheHostBoxAlsoWhenItFails) {
  n->frm1_cb4_HostAdr->Text = "pc-a";
  n->frm1_btn4_IpErmitteln->Click();
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "192.0.2.10");
  EXPECT_EQ(scanner::Form1->frm1_tabAuswahl->ActivePage, scanner::Form1->frm1_tab4_Netzwerk);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "IP-Adresse Ermitteln");
  n->frm1_cb4_HostAdr->Text = "niemand";
  n->frm1_btn4_IpErmitteln->Click();
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "Error IP!");
  EXPECT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Log(), (std::vector<String>{"Informationsanzeige", " IP-Adresse ermitteln für: pc-a",
                                        " Ergebnis >pc-a<\t: 192.0.2.10", "", " IP-Adresse ermitteln für: niemand",
                                        " Ergebnis >niemand<\t: Error IP!", ""}));
}

TEST_F(NetzwerkReiterTest, PingWithTheEmptyCountItemSendsThreeAndLogsEveryReply) {
  n->frm1_cb4_HostAdr->Text = "pc-a";
  n->frm1_cb4_Ping->ItemIndex = 10;  // the empty item
  n->frm1_btn4_Ping->Click();
  ASSERT_EQ(pinger->Calls.size(), 3u);
  EXPECT_EQ(pinger->Calls[0].Version, IpVersion::V4);
  const std::vector<String> log = Log();
  ASSERT_EQ(log.size(), 1u + 2 + 3 + 2);
  EXPECT_EQ(log[2], " 3x PING ausführen für: pc-a");
  EXPECT_EQ(log[3].rfind(" Message : ", 0), std::string::npos);
  EXPECT_NE(log[3].find("PING TTL: "), std::string::npos);
  EXPECT_EQ(log[6], " Ping ausführen beendet.");

  // A failing echo: no reply lines, the closing line still follows.
  pinger->Fail = "kein Socket";
  n->frm1_rtf4_Info->Clear();
  n->frm1_btn4_Ping->Click();
  EXPECT_EQ(Log(), (std::vector<String>{" ", " 3x PING ausführen für: pc-a", " Ping ausführen beendet.", ""}));
}

TEST_F(NetzwerkReiterTest, TheFirstWatchReportGivesFiveValuesAndEveryLaterOneOnlyTheDeactivatedLine) {
  n->frm1_btn4_IpWatch->Click();
  std::vector<String> log = Log();
  ASSERT_EQ(log.size(), 7u);
  EXPECT_EQ(log[1], " 16.12.2026, 09:05:07  (Mi)  Aktiviere IP_Watching...");
  EXPECT_EQ(log[2], "   Aktuelle IP-Adresse\t: 192.0.2.7");
  EXPECT_EQ(log[5], "   Status Online      \t: -1");
  EXPECT_EQ(scanner::Form1->frm1_stbStatus->Panels->Items[6]->Text(), " Status IP-Überwachung: 0");
  for (int i = 0; i < 2; ++i) n->frm1_btn4_IpWatch->Click();
  log = Log();
  ASSERT_EQ(log.size(), 11u);
  EXPECT_EQ(log[7], " 16.12.2026, 09:05:07  (Mi)   IP_Watching ist deaktiviert.");
  EXPECT_EQ(scanner::Form1->frm1_stbStatus->Panels->Items[6]->Text(), " Status IP-Überwachung: -1");
}

TEST_F(NetzwerkReiterTest, LeavingTheHostBoxRemembersNewTextsAndTheResetLeavesTheDefaultHost) {
  for (const char* t : {"pc-a", "pc-b", "pc-a", ""}) {
    n->frm1_cb4_HostAdr->Text = t;
    n->frm1_cb4_HostAdr->OnExit(n->frm1_cb4_HostAdr);
  }
  ASSERT_EQ(n->frm1_cb4_HostAdr->Items->Count, 3);
  EXPECT_EQ(n->frm1_cb4_HostAdr->Items->Get(0), "pc-b");
  n->frm1_img4_AuswahlLo1->OnClick(nullptr);
  ASSERT_EQ(n->frm1_cb4_HostAdr->Items->Count, 1);
  EXPECT_EQ(n->frm1_cb4_HostAdr->Text(), "localhost");
}

TEST_F(NetzwerkReiterTest, TelnetGetsTheHostAsOneArgumentOrNoneAndARefusedHostStartsNothing) {
  n->frm1_cb4_HostAdr->Text = "pc-a";
  n->frm1_cmd4_TelnetAdr->Click();
  n->frm1_btn4_Telnet->Click();
  n->frm1_cb4_HostAdr->Text = "h; rm x";
  n->frm1_cmd4_TelnetAdr->Click();
  ASSERT_EQ(launcher->Calls.size(), 2u);
  // telnet runs in a terminal window of its own.
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"x-terminal-emulator", "-e", "telnet", "pc-a"}));
  EXPECT_EQ(launcher->Calls[1].Argv, (std::vector<String>{"x-terminal-emulator", "-e", "telnet"}));
  const std::vector<String> log = Log();
  EXPECT_EQ(log[1], " Aufruf: telnet pc-a");
  EXPECT_EQ(log[3], " Aufruf: telnet");
  EXPECT_EQ(n->frm1_cmd4_TelnetAdr->Tag, 0);

  n->frm1_img4_InfoTelnet->OnClick(nullptr);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "Information Telnet");

  // Without a terminal the box names the command.
  launcher->Answers.push_back(SpawnResult{});
  Headless()->Answer(IDOK, "Fehler beim Starten vom Programm!\r\r=>x-terminal-emulator -e telnet");
  n->frm1_btn4_Telnet->Click();
  EXPECT_TRUE(Headless()->ScriptDone());
}

}  // namespace
