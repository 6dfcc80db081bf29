// The scanner's network commands, drive mapping and adapter query, clicked and called like the
// tab does: the argument vector of every command number, the address box and its refusals, the
// start failure and the time limit, the adapter lines and their log, the mapping of the entry's
// share onto a drive letter, and the tab's small commands. Real runs: the loopback lookup and ping,
// commands 2 and 7.
#include "app/scanner/netzwerk/netzbefehle.h"

#include <filesystem>
#include <fstream>

#include "app/foundation/neu.h"
#include "app/nettools/netzdaten.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/netzwerk/adresswerkzeuge.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "app/scanner/scanner/netscan.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/net/drives.h"
#include "platform/net/resolve.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/clipbrd.h"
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

using namespace scanner;
using netzdaten::Befehlszeile;

namespace {

using Argv = std::vector<String>;

class BefehlsResolver : public Resolver {
 public:
  std::vector<String> Lookup(const String& host, IpVersion) override {
    if (host == "pc-a" || host == "192.0.2.10") return {"192.0.2.10"};
    return {};
  }
};

class NetzbefehleTest : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    SetResolver(std::make_unique<BefehlsResolver>());
    std::filesystem::create_directories(dir / "Temp");
    Form1->zTempPfad = Pfad("Temp/");
    SetDriveLetterFolderForTests(Pfad("laufwerke"));
    n = Form1->zNetzwerk.get();
    b = Form1->zNetzBefehle.get();
  }
  void TearDown() override {
    SetDriveLetterFolderForTests("");
    SetResolver(nullptr);
    ScannerTest::TearDown();
  }
  String Netzdaten() const { return Pfad("Temp/Netzdaten.txt"); }
  std::vector<String> Log() const {
    std::vector<String> z;
    for (int i = 0; i < n->frm1_rtf4_Info->Lines->Count; ++i) z.push_back(n->frm1_rtf4_Info->Lines->Get(i));
    return z;
  }
  String Status() const { return Form1->frm1_stbStatus->Panels->Items[0]->Text(); }
  TMenuItem* Punkt(const char* name) const { return dynamic_cast<TMenuItem*>(Form1->FindComponent(name)); }
  // The entry grid of the entries tab with one scan row in its cell (1, 0).
  void Eintrag(const String& satz) {
    auto* g = bau::NeuOderDa<TStringGrid>(Form1, Form1->frm1_tab2_Eintraege, "frm1_grd2_Eintrag", 0, 0, 100, 100);
    g->ColCount = 2;
    g->Cells[1][0] = satz;
  }
  // A drive letter in use: its link leads to an existing folder.
  void LaufwerkBelegt(char c) {
    std::filesystem::create_directories(dir / "ziele" / std::string(1, c));
    std::filesystem::create_directories(dir / "laufwerke");
    std::filesystem::create_directory_symlink(dir / "ziele" / std::string(1, c), dir / "laufwerke" / std::string(1, c));
  }

  NetzwerkReiter* n = nullptr;
  NetzBefehlsReiter* b = nullptr;
};

TEST_F(NetzbefehleTest, EveryNumberRunsItsArgumentVectorIntoTheFileOrATerminal) {
  const struct {
    int Nummer, InDatei;
    Argv Erwartet;
  } faelle[] = {
      {1, 1, {"ping", "-c", "4", "pc-a"}},
      {2, 1, {"ip", "addr"}},
      {3, 1, {"ss", "-tunap"}},
      {4, 0, {"x-terminal-emulator", "-e", "tracepath", "pc-a"}},
      {5, 0, {"x-terminal-emulator", "-e", "nmblookup", "-A", "pc-a"}},
      {6, 1, {"findmnt", "-t", "cifs,smb3,nfs,nfs4"}},
      {7, 1, {"ip", "neigh"}},
  };
  for (const auto& f : faelle) {
    launcher->Calls.clear();
    launcher->Answers.push_back({true, false, 0, "Ausgabe " + IntToStr(f.Nummer) + "\n"});
    const String befehl = Netzfunktionen(f.Nummer, f.InDatei, "pc-a");
    ASSERT_FALSE(launcher->Calls.empty()) << f.Nummer;
    const SpawnRequest& r = launcher->Calls[0];
    EXPECT_EQ(r.Argv, f.Erwartet) << f.Nummer;
    EXPECT_TRUE(r.Wait) << f.Nummer;
    if (f.InDatei == 1) {
      // Caught with the time limit, written to the file, which then opens.
      EXPECT_EQ(r.TimeoutMs, kNetzbefehlZeitMs) << f.Nummer;
      EXPECT_EQ(r.Capture, OutputCapture::ToString) << f.Nummer;
      EXPECT_EQ(Lesen(Netzdaten()), "Ausgabe " + IntToStr(f.Nummer) + "\n") << f.Nummer;
      ASSERT_EQ(launcher->Calls.size(), 2u) << f.Nummer;
      EXPECT_EQ(launcher->Calls[1].Argv, (Argv{"xdg-open", Netzdaten()})) << f.Nummer;
      EXPECT_EQ(befehl, Befehlszeile(f.Erwartet) + " > \"" + Netzdaten() + "\"") << f.Nummer;
    } else {
      EXPECT_EQ(launcher->Calls.size(), 1u) << f.Nummer;
      EXPECT_EQ(befehl, Befehlszeile(Argv(f.Erwartet.begin() + 2, f.Erwartet.end()))) << f.Nummer;
    }
    EXPECT_TRUE(Form1->Enabled) << f.Nummer;
    EXPECT_EQ(Status(), " Netzfunktion ausgeführt.") << f.Nummer;
  }
  // Command 8: the ping that fills the neighbour table, then the table.
  launcher->Calls.clear();
  launcher->Answers.push_back({true, false, 0, "1 packets transmitted, 1 received\n"});
  launcher->Answers.push_back({true, false, 0, "192.0.2.10 dev eth0 lladdr 00:11:22:33:44:55 REACHABLE\n"});
  Netzfunktionen(8, 1, "pc-a");
  ASSERT_GE(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[0].Argv, (Argv{"ping", "-c", "1", "-W", "1", "pc-a"}));
  EXPECT_EQ(launcher->Calls[1].Argv, (Argv{"ip", "neigh", "show", "192.0.2.10"}));
}

TEST_F(NetzbefehleTest, TheMenuItemsRunTheirNumbersAndTheClassTableRunsNothing) {
  // clang-format off
  const struct {
    const char* Punkt;
    Argv Erwartet;
  } faelle[] = {
      {"frm1_popCMD_IPConfig", {"ip", "addr"}},     {"frm1_popNetz_IpConfig1", {"ip", "addr"}},
      {"frm1_popCMD_NetStat", {"ss", "-tunap"}},   {"frm1_popCMD_NetUse", {"findmnt", "-t", "cifs,smb3,nfs,nfs4"}},
      {"frm1_popNetz_NetUse1", {"findmnt", "-t", "cifs,smb3,nfs,nfs4"}},
      {"frm1_popCMD_ARP", {"ip", "neigh"}},         {"frm1_popNetz_ARP1", {"ip", "neigh"}},
  };
  // clang-format on
  for (const auto& f : faelle) {
    launcher->Calls.clear();
    ASSERT_NE(Punkt(f.Punkt), nullptr) << f.Punkt;
    launcher->Answers.push_back({true, false, 0, "Ausgabe\n"});
    Punkt(f.Punkt)->Click();
    ASSERT_EQ(launcher->Calls.size(), 2u) << f.Punkt;
    EXPECT_EQ(launcher->Calls[0].Argv, f.Erwartet) << f.Punkt;
  }
  launcher->Calls.clear();
  Punkt("frm1_popCMD_TcpIP")->Click();
  Punkt("frm1_popNetz_IpInfo1")->Click();
  EXPECT_TRUE(launcher->Calls.empty());
  ASSERT_EQ(Headless()->Boxes.size(), 2u);
  EXPECT_EQ(Headless()->Boxes[0].Caption, "IP Informationen");
  EXPECT_EQ(Headless()->Boxes[0].Text,
            "Netzklasse\t Anzahl Netze \t Adress-Bereich \r\r"
            "Class A   \t   1            \t 10.0.0.0    - 10.255.255.255  \r"
            "Class B   \t  16            \t 172.16.0.0  - 172.31.255.255  \r"
            "Class C   \t 255            \t 192.168.0.0 - 192.168.255.255   ");
  EXPECT_EQ(Headless()->Boxes[1].Text, Headless()->Boxes[0].Text);
  EXPECT_EQ(Status(), " Netzfunktion ausgeführt.");
}

TEST_F(NetzbefehleTest, TheAddressBoxOffersTheHostAndRefusesWhatIsNoHost) {
  // clang-format off
  const struct {
    const char* Host;     // the host box
    const char* Antwort;  // nullptr: Cancel
    const char* Angebot;
    bool Laeuft;
  } faelle[] = {
      {"", "127.0.0.1", "127.0.0.1", false},
      {"", "1.2.3.4", "127.0.0.1", true},  // seven characters
      {"", "1.2.34", "127.0.0.1", false},  // six
      {"pc-a", nullptr, "pc-a", false},    // Cancel runs nothing, whatever was offered
      {"pc-a", "pc-a.lan", "pc-a", true},
      {"", "h; rm x", "127.0.0.1", false},
  };
  // clang-format on
  for (const auto& f : faelle) {
    launcher->Calls.clear();
    Headless()->Inputs.clear();
    n->frm1_cb4_HostAdr->Text = f.Host;
    const String status = Status();
    if (f.Antwort)
      Headless()->AnswerInput(f.Antwort, "gültige IP-Adresse");
    else
      Headless()->CancelInput("gültige IP-Adresse");
    Punkt("frm1_popCMD_Tracert")->Click();
    ASSERT_EQ(Headless()->Inputs.size(), 1u) << f.Host;
    EXPECT_EQ(Headless()->Inputs[0].Caption, "TCP/IP Ping");
    EXPECT_EQ(Headless()->Inputs[0].Default, f.Angebot);
    EXPECT_EQ(!launcher->Calls.empty(), f.Laeuft) << (f.Antwort ? f.Antwort : "Cancel");
    if (f.Laeuft) {
      EXPECT_EQ(launcher->Calls[0].Argv.back(), f.Antwort);
    } else {
      EXPECT_EQ(Status(), status) << (f.Antwort ? f.Antwort : "Cancel");
    }
    EXPECT_TRUE(Form1->Enabled);
  }
  // A command's own address is one argument or nothing.
  launcher->Calls.clear();
  EXPECT_EQ(Netzfunktionen(5, 0, "h; rm x"), "");
  EXPECT_EQ(Netzfunktionen(1, 1, "-c"), "");
  EXPECT_TRUE(launcher->Calls.empty());
  EXPECT_EQ(Log().back(), "");
  EXPECT_EQ(Log()[Log().size() - 2], " Keine gültige Adresse: -c");
}

TEST_F(NetzbefehleTest, AFailedStartOpensNoViewerAndATimeOutIsWrittenIntoTheFile) {
  Schreiben(Netzdaten(), "alte Ausgabe");
  launcher->Answers.push_back({false, false, -1, ""});
  EXPECT_EQ(Netzfunktionen(2, 1, ""), "ip addr > \"" + Netzdaten() + "\"");
  EXPECT_FALSE(std::filesystem::exists(Netzdaten()));
  EXPECT_EQ(launcher->Calls.size(), 1u);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text, "Fehler beim Starten vom Programm!\r\r=>ip addr > \"" + Netzdaten() + "\"");
  EXPECT_TRUE(Form1->Enabled);

  launcher->Answers.push_back({true, true, 137, "halb\n"});
  Netzfunktionen(3, 1, "");
  EXPECT_EQ(Lesen(Netzdaten()), "halb\n\r\n<Abgebrochen nach 60 Sekunden>\r\n");
}

// "Net Use" without mapped shares prints nothing: the status panel and a box say so, and the empty
// file is not opened.
TEST_F(NetzbefehleTest, ACommandWithoutOutputSaysSoAndOpensNoEmptyFile) {
  for (const char* ausgabe : {"", " \n"}) {
    launcher->Calls.clear();
    launcher->Answers.push_back({true, false, 0, ausgabe});
    const String text = "Keine Ausgabe: findmnt -t cifs,smb3,nfs,nfs4 hat nichts geliefert.";
    Headless()->Answer(IDOK, text);
    Punkt("frm1_popCMD_NetUse")->Click();
    EXPECT_EQ(launcher->Calls.size(), 1u) << "no viewer for an empty file";
    EXPECT_EQ(Status(), text);
    EXPECT_TRUE(Form1->Enabled);
  }
}

TEST_F(NetzbefehleTest, AdapterLinesAreLoggedAsValuesOneThreeTwoAndAnOldFileNeverAnswers) {
  EXPECT_EQ(AdapterLogZeilen("a,b,c;"), (std::vector<String>{"a\tc\tb"}));
  EXPECT_EQ(AdapterLogZeilen(" a , b ,c;;x;"), (std::vector<String>{"a\tc\tb", "x\t\t"}));
  String viele;
  for (int i = 1; i <= 30; ++i) viele += "n" + IntToStr(i) + ",k,m;";
  const std::vector<String> gezeigt = AdapterLogZeilen(viele);
  ASSERT_EQ(gezeigt.size(), 24u);
  EXPECT_EQ(gezeigt.back(), "n24\tm\tk");

  // The button: node status and neighbour entry of the host box's host.
  const String datei = Pfad("Temp/Netzadapter_Informationen.txt");
  n->frm1_cb4_HostAdr->Text = "pc-a";
  launcher->Answers = {
      {true, false, 0, "\tPC-A           <00> -         B <ACTIVE>\n\tMAC Address = 00-11-22-33-44-55\n"},
      {true, false, 0, "192.0.2.10 dev eth0 lladdr 0a:0b:0c:0d:0e:0f REACHABLE\n"}};
  b->frm1_btn4_AdapterClick();
  ASSERT_EQ(launcher->Calls.size(), 2u);
  // The node status is asked of the host's address.
  EXPECT_EQ(launcher->Calls[0].Argv, (Argv{"nmblookup", "-A", "192.0.2.10"}));
  EXPECT_EQ(launcher->Calls[0].TimeoutMs, kNetzbefehlZeitMs);
  EXPECT_EQ(launcher->Calls[1].Argv, (Argv{"ip", "neigh", "show", "192.0.2.10"}));
  EXPECT_EQ(Lesen(datei),
            "\"PC-A\",\"NetBIOS\",\"00-11-22-33-44-55\",\"192.0.2.10\"\r\n"
            "\"eth0\",\"ARP\",\"0A-0B-0C-0D-0E-0F\",\"192.0.2.10\"\r\n");
  std::vector<String> log = Log();
  EXPECT_EQ(std::vector<String>(log.begin() + 1, log.end()),
            (std::vector<String>{" Adapterinfos ermitteln für: pc-a", " Ergebnis für >pc-a<: ", "",
                                 " PC-A\t00-11-22-33-44-55\tNetBIOS", " eth0\t0A-0B-0C-0D-0E-0F\tARP", " "}));

  // A host that answers nothing: the old file is gone and gives no lines.
  launcher->Calls.clear();
  EXPECT_EQ(MacFunktionen("pc-a", nullptr), "");
  EXPECT_FALSE(std::filesystem::exists(datei));
  Schreiben(datei, "\"alt\",\"x\",\"y\"\r\n");
  launcher->Answers.push_back({false, false, -1, ""});
  EXPECT_EQ(MacFunktionen("pc-a", nullptr), "Error!");
  EXPECT_FALSE(std::filesystem::exists(datei));
  // A refused host runs nothing.
  launcher->Calls.clear();
  EXPECT_EQ(MacFunktionen("h; rm x", nullptr), "Error!");
  EXPECT_TRUE(launcher->Calls.empty());
}

TEST_F(NetzbefehleTest, TheScansAdapterLookUpAsksTheAdapterQueryWithinItsLimit) {
  // The scan's look-up per server: MacFunktionen's lines without its file, within the scan's 10 s.
  const String status = "\tPC-A           <00> -         B <ACTIVE>\n\tMAC Address = 00-11-22-33-44-55\n";
  const String nachbar = "192.0.2.10 dev eth0 lladdr 0a:0b:0c:0d:0e:0f REACHABLE\n";
  const struct {
    const char* Host;
    std::vector<SpawnResult> Antworten;
    const char* Erwartet;
    size_t Aufrufe;
  } faelle[] = {
      {"pc-a",
       {{true, false, 0, status}, {true, false, 0, nachbar}},
       "PC-A,NetBIOS,00-11-22-33-44-55,192.0.2.10;eth0,ARP,0A-0B-0C-0D-0E-0F,192.0.2.10;",
       2},
      {"pc-a", {{true, false, 0, ""}, {true, false, 0, ""}}, "", 2},
      {"pc-a", {{false, false, -1, ""}}, "Error!", 1},
      {"h; rm x", {}, "Error!", 0},
  };
  const scanner::ScanNachschlag nachschlag = scanner::StandardNachschlag();
  for (const auto& f : faelle) {
    launcher->Calls.clear();
    launcher->Answers.assign(f.Antworten.begin(), f.Antworten.end());
    EXPECT_EQ(nachschlag.Adapter(f.Host), f.Erwartet) << f.Host;
    ASSERT_EQ(launcher->Calls.size(), f.Aufrufe) << f.Host;
    if (f.Aufrufe > 0) {
      EXPECT_EQ(launcher->Calls[0].Argv, (Argv{"nmblookup", "-A", "192.0.2.10"}));
      for (const SpawnRequest& r : launcher->Calls) EXPECT_EQ(r.TimeoutMs, nachschlag.AdapterMs);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(Pfad("Temp/Netzadapter_Informationen.txt")));
  // A look-up set in its place answers instead; an empty one gives the query back.
  scanner::AdapterAbfrageSetzen([](const String& host) { return "fest:" + host; });
  EXPECT_EQ(nachschlag.Adapter("pc-a"), "fest:pc-a");
  scanner::AdapterAbfrageSetzen({});
  launcher->Calls.clear();
  launcher->Answers = {{true, false, 0, status}, {true, false, 0, ""}};
  EXPECT_EQ(nachschlag.Adapter("pc-a"), "PC-A,NetBIOS,00-11-22-33-44-55,192.0.2.10;");
  EXPECT_EQ(launcher->Calls.size(), 2u);
}

TEST_F(NetzbefehleTest, TheAccountNeverReachesACommandLineOrTheDebugLog) {
  Form1->oDebug = true;
  Form1->zNetzBefehle->frm1_ed4_Benutzer->Text = "  admin ";
  Form1->zNetzBefehle->frm1_ed4_Password->Text = "geheim1";
  EXPECT_EQ(Form1->zScanBenutzer, "admin");
  EXPECT_EQ(Form1->zScanPasswort, "geheim1");
  launcher->Answers.push_back({true, false, 0, "\tMAC Address = 00-11-22-33-44-55\n"});
  EXPECT_EQ(MacFunktionen("pc-a", n->frm1_rtf4_Info), ",NetBIOS,00-11-22-33-44-55,192.0.2.10;");
  for (const SpawnRequest& r : launcher->Calls)
    for (const String& a : r.Argv) {
      EXPECT_EQ(a.find("geheim1"), String::npos);
      EXPECT_EQ(a.find("admin"), String::npos);
    }
  const String log = n->frm1_rtf4_Info->Lines->Text();
  EXPECT_NE(log.find(" CMD Befehl: nmblookup -A pc-a > \""), String::npos) << log;
  EXPECT_NE(log.find(" MAC/Adapterinfos Return: ,NetBIOS,"), String::npos) << log;
  EXPECT_EQ(log.find("geheim1"), String::npos);
  // Nor a box of debug mode.
  EXPECT_TRUE(Headless()->Boxes.Read("Adapterinfo gesamt z1:"));
  for (size_t i = 0; i < Headless()->Boxes.size(); ++i) {
    const String& text = Headless()->Boxes[i].Text;
    EXPECT_EQ(text.find("geheim1"), String::npos) << text;
    EXPECT_EQ(text.find("admin"), String::npos) << text;
  }

  // The check box shows the password's characters.
  EXPECT_EQ(Form1->zNetzBefehle->frm1_ed4_Password->PasswordChar, '*');
  b->frm1_chk4_Password->Checked = true;
  EXPECT_EQ(Form1->zNetzBefehle->frm1_ed4_Password->PasswordChar, '\0');
  b->frm1_chk4_Password->Checked = false;
  EXPECT_EQ(Form1->zNetzBefehle->frm1_ed4_Password->PasswordChar, '*');
}

TEST_F(NetzbefehleTest, MappingTakesTheFirstFreeLetterAndReportsATakenOne) {
  // No share in the entry.
  Eintrag("|WG|Server||srv|192.0.2.5||||||||||srv|7|||||");
  b->frm1_img2_Mapping->OnClick(nullptr);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text,
            "Keine Laufwerksangabe in den aktuellen Daten enthalten.\r\rMarkieren Sie erst einen "
            "Laufwerks-/Freigabeeintrag.");
  EXPECT_TRUE(launcher->Calls.empty());

  // A computer without drives uses A.
  Headless()->Boxes.clear();
  Eintrag("|WG|Freigabe||srv|||Daten Büro$||||||||srv|11|||||");
  b->frm1_img2_Mapping->OnClick(nullptr);
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[0].Argv, (Argv{"gio", "mount", "smb://srv/Daten%20B%C3%BCro%24"}));
  EXPECT_EQ(launcher->Calls[0].TimeoutMs, kNetzbefehlZeitMs);
  EXPECT_EQ(launcher->Calls[1].Argv[0], "xdg-open");  // the file explorer
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text, "Das Laufwerk >a:< wurde gemappt.\r\rFreigabe:\r\\\\srv\\Daten Büro$");
  EXPECT_EQ(std::filesystem::read_symlink(dir / "laufwerke" / "A").string(),
            ToSystemPath(ShareMountFolder("srv", "Daten Büro$")));

  // A and B in use: C; the command text names it.
  std::filesystem::remove(dir / "laufwerke" / "A");
  LaufwerkBelegt('A');
  LaufwerkBelegt('B');
  EXPECT_EQ(Laufwerkstabelle(), "|A:\\|B:\\|" + String(24, '|'));
  launcher->Calls.clear();
  EXPECT_EQ(NetzFunktionen(0, "|\\\\srv\\daten||", "|||", 1), "net use c: \\\\srv\\daten");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "laufwerke" / "C"));

  // A letter in use: reported only with report 1; nothing runs.
  EXPECT_TRUE(Headless()->Boxes.Read("Das Laufwerk >c:< wurde gemappt."));
  Headless()->Boxes.clear();
  launcher->Calls.clear();
  EXPECT_EQ(NetzFunktionen(0, "|\\\\srv\\daten|B|", "|||", 0), "");
  EXPECT_TRUE(Headless()->Boxes.empty());
  EXPECT_EQ(NetzFunktionen(0, "|\\\\srv\\daten|b|", "|||", 1), "");
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text, "Laufwerk >b:\\< ist für Mapping nicht verfügbar.");
  EXPECT_TRUE(launcher->Calls.empty());

  // A mount that fails, and a host that is no host: the failure message and "ERRROR". C's share is
  // not mounted here, so its link leads nowhere and C counts as free.
  Headless()->Boxes.clear();
  launcher->Answers.push_back({true, false, 2, ""});
  EXPECT_EQ(NetzFunktionen(0, "|\\\\srv\\weg||", "|||", 1), "ERRROR");
  EXPECT_EQ(NetzFunktionen(0, "|\\\\h;rm x\\weg||", "|||", 1), "ERRROR");
  EXPECT_EQ(launcher->Calls.size(), 1u);
  ASSERT_EQ(Headless()->Boxes.size(), 2u);
  EXPECT_EQ(Headless()->Boxes[0].Text, "Das Laufwerk >c:< konnte nicht gemappt werden.\r\rFreigabe:\r\\\\srv\\weg\\");
  EXPECT_EQ(Headless()->Boxes[1].Text,
            "Das Laufwerk >c:< konnte nicht gemappt werden.\r\rFreigabe:\r\\\\h;rm x\\weg\\");
  EXPECT_EQ(std::filesystem::read_symlink(dir / "laufwerke" / "C").string(),
            ToSystemPath(ShareMountFolder("srv", "daten")));
}

TEST_F(NetzbefehleTest, TheTabsSmallCommands) {
  // Shell: logged and started, from the button, the tool button and the menu.
  Form1->frm1_tabAuswahl->ActivePageIndex = 0;
  b->frm1_btn4_CMD->Click();
  Form1->frm1_symCMD->Click();
  Punkt("frm1_menuNetz_CMD")->Click();
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePage, Form1->frm1_tab4_Netzwerk);
  ASSERT_EQ(launcher->Calls.size(), 3u);
  EXPECT_EQ(launcher->Calls[0].Argv, (Argv{"x-terminal-emulator"}));
  EXPECT_EQ(Log()[1], " Aufruf: x-terminal-emulator");
  EXPECT_EQ(Form1->frm1_symCMD->DropdownMenu, b->frm1_popCMD);

  launcher->Calls.clear();
  Punkt("frm1_menuNetz_NetzVerwaltung")->Click();
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, (Argv{"nm-connection-editor"}));
  Punkt("frm1_menuNetz_IPCalc")->Click();
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_EQ(Headless()->Boxes[0].Text, "Kopfrechnen ist angesagt :-)");

  // The popup "Weitere Netzwerkfunktionen": "&Abbrechen" runs nothing.
  launcher->Calls.clear();
  Headless()->ChoosePopup("&Abbrechen");
  b->frm1_img4_Netzfunktionen->OnClick(nullptr);
  ASSERT_EQ(Headless()->Popups.size(), 1u);
  EXPECT_EQ(Headless()->Popups[0].MenuName, "frm1_popNetzMenue");
  EXPECT_TRUE(launcher->Calls.empty());

  // Copy, then clear the log.
  b->frm1_img4_ZWkopieren->OnClick(nullptr);
  EXPECT_NE(Clipboard()->AsText().find("Aufruf: x-terminal-emulator"), String::npos);
  b->frm1_img4_Schere->OnClick(nullptr);
  EXPECT_EQ(n->frm1_rtf4_Info->Lines->Count, 0);
}

// Notes the window's state at each start.
class ZustandLauncher : public Launcher {
 public:
  SpawnResult Spawn(const SpawnRequest&) override {
    Zustaende.push_back({Form1->Enabled, Form1->frm1_stbStatus->Panels->Items[0]->Text()});
    return {true, false, 0, "Ausgabe\n"};
  }
  std::vector<std::pair<bool, String>> Zustaende;
};

TEST_F(NetzbefehleTest, WhileACommandRunsTheWindowIsDisabledAndTheStatusAsksToWait) {
  auto z = std::make_unique<ZustandLauncher>();
  ZustandLauncher* l = z.get();
  SetLauncher(std::move(z));
  Netzfunktionen(3, 1, "");
  Netzfunktionen(4, 0, "pc-a");
  ASSERT_EQ(l->Zustaende.size(), 3u);  // two commands and the viewer of the first
  for (const auto& [aktiv, status] : l->Zustaende) {
    EXPECT_FALSE(aktiv);
    EXPECT_EQ(status, "! Bitte warten... Netzfunktion wird ausgeführt.");
  }
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(Status(), " Netzfunktion ausgeführt.");
}

// Real tools: the loopback lookup and ping, and commands 2 and 7 with their output in the file.
// Only the viewer is recorded.
class DurchLauncher : public Launcher {
 public:
  SpawnResult Spawn(const SpawnRequest& r) override {
    Calls.push_back(r);
    if (!r.Argv.empty() && r.Argv[0] == "xdg-open") return {true, false, 0, ""};
    return SystemLauncher().Spawn(r);
  }
  std::vector<SpawnRequest> Calls;
};

TEST_F(NetzbefehleTest, RealLookupAndPingOnLoopbackAndCommandsTwoAndSeven) {
  SetResolver(nullptr);
  SetPinger(nullptr);
  auto echt = std::make_unique<DurchLauncher>();
  DurchLauncher* l = echt.get();
  SetLauncher(std::move(echt));
  EXPECT_EQ(IpFunktionen(0, 0, "localhost", "Id_IPv4"), "127.0.0.1");
  std::vector<EchoReply> antworten;
  EXPECT_EQ(IpFunktionen(1, 1, "127.0.0.1", "Id_IPv4", [&](const EchoReply& a, int) { antworten.push_back(a); }), "ok");
  ASSERT_EQ(antworten.size(), 1u);
  EXPECT_EQ(antworten[0].FromAddress, "127.0.0.1") << antworten[0].Message;

  Netzfunktionen(2, 1, "");
  EXPECT_NE(Lesen(Netzdaten()).find("inet 127.0.0.1"), std::string::npos) << Lesen(Netzdaten());
  ASSERT_EQ(l->Calls.size(), 2u);
  EXPECT_EQ(l->Calls[1].Argv, (Argv{"xdg-open", Netzdaten()}));
  l->Calls.clear();
  Netzfunktionen(7, 1, "");
  // The neighbour table may be empty; the file is written and shown all the same.
  EXPECT_TRUE(std::filesystem::exists(Netzdaten()));
  ASSERT_EQ(l->Calls.size(), 2u);
  EXPECT_EQ(l->Calls[0].Argv, (Argv{"ip", "neigh"}));
  EXPECT_TRUE(Headless()->Boxes.empty()) << Headless()->Boxes[0].Text;
  SetLauncher(std::make_unique<RecordingLauncher>());
  launcher = nullptr;
}

}  // namespace
