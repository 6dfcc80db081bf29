// The network tools of the main window against the device tab's tenant: the ping panel with its
// ICMP client and name lookup, "Für Gerät IP er&mitteln", the numbered network commands with their
// popup, and the IP address search (also as the input panel's duplicate check). Echoes, names and
// started programs come from the seams; the real packets are the platform's tests.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "../geraetereiter/geraetereiter_fixture.h"
#include "app/nettools/netzdaten.h"
#include "app/network/netzfunktionen.h"
#include "app/network/netzpanel.h"
#include "app/objects/datensatzdialog.h"
#include "platform/net/ping.h"
#include "platform/net/resolve.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"

using namespace velorin6;

namespace {

using Argv = std::vector<String>;

// Records every start and whether the main window was usable at that moment.
class Startrekorder : public Launcher {
 public:
  // Uses up Answers front to back. With the queue empty a start counts as successful and its
  // output names the program, so {"ss", "-tunap"} gives "Ausgabe von ss\n"; tests compare that
  // text with the result file.
  SpawnResult Spawn(const SpawnRequest& r) override {
    Calls.push_back(r);
    // Has to be read during the call, because the window is released again before the click
    // returns. Entry i belongs to Calls[i] only while both lists are cleared together.
    HauptfensterFrei.push_back(Form1->Enabled);
    if (Answers.empty()) return {true, false, 0, "Ausgabe von " + r.Argv[0] + "\n"};
    SpawnResult a = Answers.front();
    Answers.pop_front();
    return a;
  }
  std::vector<SpawnRequest> Calls;
  std::vector<bool> HauptfensterFrei;
  std::deque<SpawnResult> Answers;
};

class Namenstabelle : public Resolver {
 public:
  // The comparison is exact and case-sensitive, hence two spellings of the printer. The IP version
  // is ignored, so PC-A yields its IPv4 address even when IPv6 is asked for. An empty list stands
  // for an unknown name.
  std::vector<String> Lookup(const String& host, IpVersion) override {
    if (host == "Drucker-1" || host == "drucker-1") return {"10.1.2.3"};
    if (host == "PC-A") return {"10.0.0.77"};
    return {};
  }
};

// Builds a reply that counts as received. A different ttl per reply makes the replies
// distinguishable in the panel's log.
EchoReply Antwort(const String& host, const String& von, int ttl) {
  EchoReply r;
  r.Received = true;
  r.HostName = host;
  r.FromAddress = von;
  r.Ttl = ttl;
  r.Message = "Echo Reply";
  return r;
}

class NetzwerkzeugeTest : public devtest::DeviceTabTest {
 protected:
  void SetUp() override {
    DeviceTabTest::SetUp();
    auto c = testdb::RootConnection(objtest::DbName());
    // The stored addresses come in three spellings: fully padded (001.010), plain (1.20) and mixed
    // (01.30), which the search tests tell apart. The last name holds both kinds of quote and so
    // has to survive the lookup and the report text.
    for (const String& rec :
         {objtest::Geraet({{1, "Srv-Pad"}, {2, "Server (SRV)"}, {4, "RZ 1"}, {12, "192.168.001.010"}}),
          objtest::Geraet({{1, "Srv-Plain"}, {2, "Server (SRV)"}, {4, "RZ 2"}, {12, "192.168.1.20"}}),
          objtest::Geraet({{1, "Srv-Zwei"}, {12, "192.168.01.30"}}),
          objtest::Geraet({{1, "O'Brien \"PC\""}, {12, "10.9.9.9"}})})
      Einfuegen(c.get(), rec);
    // Follows the inserts so that the new rows are among the loaded devices.
    Laden();
    // Needs its trailing slash, because the file name is appended directly to the path.
    Form1->zTempPfad = Form1->zProgPfad + "Temp/";
    std::filesystem::create_directories(Form1->zTempPfad);
    NetzwerkzeugeEinrichten(Form1);
    auto p = std::make_unique<ScriptedPinger>();
    // The raw pointer is taken before the move, which leaves p empty.
    pinger = p.get();
    SetPinger(std::move(p));
    SetResolver(std::make_unique<Namenstabelle>());
    auto l = std::make_unique<Startrekorder>();
    starts = l.get();
    SetLauncher(std::move(l));
  }
  // Takes this test's doubles out of the three seams before the base class cleans up. The pointers
  // pinger and starts must not be used after this.
  void TearDown() override {
    SetPinger(nullptr);
    SetResolver(nullptr);
    SetLauncher(nullptr);
    DeviceTabTest::TearDown();
  }
  template <class T>
  T* Teil(const char* name) {
    // Yields null if the name is unknown or the component has another class. Callers dereference
    // the result at once, so T and the name have to match the form exactly.
    return dynamic_cast<T*>(Form1->FindComponent(name));
  }
  String Log() { return Teil<TRichEdit>("frm1_rtfN_Info")->Lines->Text(); }
  String Ergebnis() { return Teil<TLabel>("frm1_lblN_Rueckgabe")->Caption(); }
  TPanel* Panel() { return Teil<TPanel>("frm1_panNetz"); }
  void Klicken(const char* item) { Teil<TMenuItem>(item)->Click(); }
  // Gathers the texts in the order shown, so one comparison with a list checks number, order and
  // wording of the boxes.
  std::vector<String> Boxtexte() {
    std::vector<String> t;
    for (size_t i = 0; i < H()->Boxes.size(); ++i) t.push_back(H()->Boxes[i].Text);
    return t;
  }
  // A missing file reads as an empty string here; a test that cares about the difference asks
  // FileExists.
  String Netzdaten() {
    std::ifstream in(Form1->zTempPfad + "Netzdaten.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Borrowed pointers: the seams own both doubles, and SetUp fills the pointers anew for each
  // test.
  ScriptedPinger* pinger = nullptr;
  Startrekorder* starts = nullptr;
};

TEST(NetzDaten, TheSearchFormsOfAnAddress) {
  const struct {
    const char* Eingabe;
    bool Ueber255;
    const char* Gepolstert;
    const char* Schlicht;
  } faelle[] = {
      {"192.168.1.10", false, "192.168.001.010", "192.168.1.10"},
      {"192.168.001.010", false, "192.168.001.010", "192.168.1.10"},
      {"10.1", false, "010.001.000.000", "10.1.0.0"},
      {" 10 . 2 .x. 4 ", false, "010.002.000.004", "10.2.0.4"},
      {"1.2.3.4.5.6", false, "001.002.003.004", "1.2.3.4"},
      {"10.256.0.1", true, "010.256.000.001", "10.256.0.1"},
  };
  for (const auto& f : faelle) {
    const netzdaten::IpFormen r = netzdaten::IpFormenBilden(f.Eingabe);
    EXPECT_EQ(r.Ueber255, f.Ueber255) << f.Eingabe;
    EXPECT_EQ(r.Gepolstert, f.Gepolstert) << f.Eingabe;
    EXPECT_EQ(r.Schlicht, f.Schlicht) << f.Eingabe;
  }
}

// --- Ping panel ---

TEST_F(NetzwerkzeugeTest, PingOfTheCurrentDeviceLogsThreeRepliesAndLocksTheWindowWhileOpen) {
  Zeigen("PC-A");
  // The replies carry TTL 64, 63 and 62, which makes their order in the log checkable.
  for (int i = 0; i < 3; ++i) pinger->Answers.push_back(Antwort("10.0.0.5", "10.0.0.5", 64 - i));
  Klicken("frm1_MenuGeraet_Ping1");
  ASSERT_EQ(pinger->Calls.size(), 3u);
  // The device's address serves both as target and as payload of the echo, and the time limit
  // applies to each request separately.
  for (const auto& c : pinger->Calls) {
    EXPECT_EQ(c.Host, "10.0.0.5");
    EXPECT_EQ(c.Version, IpVersion::V4);
    EXPECT_EQ(c.TimeoutMs, 1000);
    EXPECT_EQ(c.Data, "10.0.0.5");
  }
  const String log = Log();
  EXPECT_NE(log.find("3x PING ausführen für: 10.0.0.5"), String::npos) << log;
  // 62 is the TTL of the third reply (64 - 2), so this line shows that the last answer reached the
  // log as well.
  EXPECT_NE(log.find("  PING TTL: 62ms\tvon Host: 10.0.0.5\tvon IP  : 10.0.0.5\tReDirect: \tMessage : Echo Reply"),
            String::npos)
      << log;
  EXPECT_LT(log.find("TTL: 64"), log.find("TTL: 63"));
  EXPECT_NE(log.find("Ping ausführen beendet: ok"), String::npos);
  EXPECT_EQ(Ergebnis(), "ok");
  EXPECT_TRUE(Panel()->Visible);
  EXPECT_EQ(Panel()->Left, 50);
  // As wide as the window leaves room for (its client width less 100), from 550 up to 780.
  EXPECT_EQ(Panel()->Width, std::clamp(Form1->ClientWidth - 100, 550, 780));
  // The open panel disables menu, tool bar and tab selection individually, so closing it has to
  // enable each of them again.
  EXPECT_FALSE(Teil<TMenuItem>("frm1_MenuNetze")->Enabled);
  EXPECT_FALSE(Form1->frm1_ToolBar1->Enabled);
  EXPECT_FALSE(Form1->frm1_tabAuswahl->Enabled);
  EXPECT_EQ(Teil<TImage>("frm1_imgN_Befehl")->Hint, "Letzten Befehl wiederholen (PING)");

  Teil<TImage>("frm1_imgN_Schliessen")->OnClick(nullptr);
  EXPECT_FALSE(Panel()->Visible);
  EXPECT_TRUE(Teil<TMenuItem>("frm1_MenuNetze")->Enabled);
  EXPECT_TRUE(Teil<TMenuItem>("frm1_MenuDatei")->Enabled);
  EXPECT_TRUE(Form1->frm1_ToolBar1->Enabled);
  EXPECT_TRUE(Form1->frm1_tabAuswahl->Enabled);
  // Trimmed, since an emptied log may still hold a line break.
  EXPECT_EQ(Trim(Log()), "");
}

// The panel's shell and clipboard pictures run the main menu's commands while the panel keeps the
// menus locked.
TEST_F(NetzwerkzeugeTest, ThePanelsShellAndClipboardPicturesRunTheMainMenusCommands) {
  Zeigen("PC-A");
  for (int i = 0; i < 3; ++i) pinger->Answers.push_back(Antwort("10.0.0.5", "10.0.0.5", 64));
  Klicken("frm1_MenuGeraet_Ping1");
  ASSERT_TRUE(Panel()->Visible);
  // Looks the form up on every call, because it may not exist until its picture is clicked; the
  // result can be null.
  auto zwischenablage = [] { return dynamic_cast<TForm*>(Application->FindComponent("frmZwischenablage")); };
  // A clipboard window already visible would make the check below pass without the click having
  // done anything.
  if (TForm* z = zwischenablage()) z->Hide();
  struct Fall {
    const char* Bild;
    std::function<bool()> Lief;
  } faelle[] = {
      {"frm1_imgN_CMD",
       [this] { return starts->Calls.size() == 1 && starts->Calls[0].Argv == Argv{"x-terminal-emulator"}; }},
      {"frm1_imgN_ZW", [&zwischenablage] { return zwischenablage() && zwischenablage()->Visible; }},
  };
  for (const Fall& f : faelle) {
    Teil<TImage>(f.Bild)->OnClick(nullptr);
    EXPECT_TRUE(f.Lief()) << f.Bild;
    // The command ran although its menu is disabled, and running it must not lift the panel's lock
    // early.
    EXPECT_FALSE(Teil<TMenuItem>("frm1_MenuZusatz")->Enabled) << f.Bild;
  }
  if (TForm* z = zwischenablage()) z->Hide();
  Teil<TImage>("frm1_imgN_Schliessen")->OnClick(nullptr);
}

TEST_F(NetzwerkzeugeTest, WithoutAnAddressThePanelAsksForOneAndPingsWhatIsTyped) {
  // This device has no stored address, so the panel opens with an empty host field and refuses
  // before sending a request.
  Zeigen("Drucker-1");
  Klicken("frm1_MenuGeraet_Ping1");
  EXPECT_TRUE(pinger->Calls.empty());
  EXPECT_EQ(Boxtexte(), (std::vector<String>{"Bitte geben Sie erst eine Host-/IP-Adresse an."}));
  EXPECT_EQ(Teil<TEdit>("frm1_edN_HostAdr")->Text(), "");

  Teil<TEdit>("frm1_edN_HostAdr")->Text = "fe80::1";
  // Index 1 of the version box selects IPv6. No replies are queued for this ping, and the log
  // below shows that the pinger then reports time-outs.
  Teil<TComboBox>("frm1_cbN_IpVersion")->ItemIndex = 1;
  Teil<TImage>("frm1_imgN_Befehl")->OnClick(nullptr);
  ASSERT_EQ(pinger->Calls.size(), 3u);
  EXPECT_EQ(pinger->Calls[0].Version, IpVersion::V6);
  EXPECT_EQ(Ergebnis(), "ok");  // time-outs are replies too
  EXPECT_NE(Log().find("Message : Timeout"), String::npos);
}

TEST_F(NetzwerkzeugeTest, IpFunktionenCountsVersionsAndEmptyHosts) {
  // An empty version text means IPv6; a count of 0 sends one request.
  EXPECT_EQ(IpFunktionen(1, 0, "::1", ""), "ok");
  // Calls add up through the whole test: one request for the count of 0, then two more make the 3
  // expected below.
  ASSERT_EQ(pinger->Calls.size(), 1u);
  EXPECT_EQ(pinger->Calls[0].Version, IpVersion::V6);
  EXPECT_EQ(IpFunktionen(1, 2, "h", "Id_IPv4"), "ok");
  EXPECT_EQ(pinger->Calls.size(), 3u);
  EXPECT_EQ(pinger->Calls[2].Version, IpVersion::V4);
  // Other modes do nothing; an empty host is refused.
  EXPECT_EQ(IpFunktionen(7, 1, "h", "Id_IPv4"), "");
  EXPECT_EQ(IpFunktionen(1, 1, "", "Id_IPv4"), "");
  EXPECT_EQ(Boxtexte(), (std::vector<String>{"Keinen gültigen Host angegeben!"}));
  // Still 3: neither the unknown mode nor the empty host got as far as a request.
  EXPECT_EQ(pinger->Calls.size(), 3u);
}

TEST_F(NetzwerkzeugeTest, WithoutTheRightsTheLogShowsTheIcmpError) {
  Zeigen("PC-A");
  // Set before the click, since the menu item sends its requests at once.
  pinger->Fail = "Operation not permitted";
  Klicken("frm1_MenuGeraet_Ping1");
  const String log = Log();
  EXPECT_NE(log.find("Icmp-Error (Operation not permitted): Eventuell fehlen Administratorrechte!"), String::npos)
      << log;
  EXPECT_NE(log.find("Ping ausführen beendet: Error IP!"), String::npos);
  // The error text goes to the log only; the result label stays empty instead of showing "ok".
  EXPECT_EQ(Ergebnis(), "");
  // The error path has to restore the cursor just like the normal one.
  EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST_F(NetzwerkzeugeTest, NamesResolveWithTheirBoxOrTheErrorText) {
  // Mode 0 resolves a name, and the second argument then decides whether a successful result is
  // also shown in a box. The requested version is merely repeated in that box: Id_IPv6 still gets
  // the IPv4 address, and family 2 is IPv4.
  EXPECT_EQ(IpFunktionen(0, 1, "PC-A", "Id_IPv6"), "10.0.0.77");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Caption, "IP-Adresse Ermitteln");
  EXPECT_EQ(H()->Boxes[0].Text,
            "Ermittelte IP-Adresse:\r\rHostname    \t: PC-A\rIP-Version   \t: Id_IPv6\r"
            "IP-Adresse   \t: 10.0.0.77\rFamilie      \t: 2\r");
  EXPECT_EQ(IpFunktionen(0, 1, "niemand", "Id_IPv4"), "<Error - nicht ermittelbar>");
  EXPECT_EQ(IpFunktionen(0, 0, "PC-A", "Id_IPv4"), "10.0.0.77");
  // Still the one box from the first call: the unknown name returned its error text without a box,
  // and the argument 0 suppressed the box for PC-A.
  EXPECT_EQ(H()->Boxes.size(), 1u);
  EXPECT_TRUE(pinger->Calls.empty());
  // Unlike IpFunktionen this wrapper returns an empty string on failure, not the error text. A box
  // appears only when the second argument is true.
  EXPECT_EQ(IpAdresse("PC-A"), "10.0.0.77");
  EXPECT_EQ(IpAdresse("niemand"), "");
  EXPECT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(IpAdresse("niemand", true), "");
  EXPECT_EQ(H()->Boxes.back().Text, "IP_Adresse kann nicht ermittelt werden!?\r\rComputer: niemand");
}

// --- "Für Gerät IP er&mitteln" ---

TEST_F(NetzwerkzeugeTest, TheAddressFoundIsStoredOnYesAsTheOptionsSay) {
  // Field and database are checked apart. A plain Yes fills only the field and marks the change as
  // unsaved (lime grid, visible field panel); with the automatic option the address reaches the
  // database and no mark remains. Protection stops the storing, not the lookup.
  const struct {
    const char* Fall;
    bool Schutz;
    bool Auto;
    int Antwort;  // 0: no question expected
    const char* Feld12;
    const char* InDb;
    bool Lime;
  } faelle[] = {
      {"No", false, false, IDNO, "", "", false},
      {"Yes", false, false, IDYES, "10.1.2.3", "", true},
      {"Yes, saved at once", false, true, IDYES, "10.1.2.3", "10.1.2.3", false},
      {"protected", true, false, 0, "", "", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Fall);
    H()->Boxes.clear();
    Zeigen("Drucker-1");
    // Mark and panel are reset by hand, so that a lime grid left by one case cannot satisfy the
    // next.
    Form1->Geraete->frm1_grdGeraet->FixedColor = clBtnFace;
    Form1->frm1_panFelder->Visible = false;
    Form1->oAutoAendG = f.Auto;
    // A Tag other than 0 on the lock panel means the device is protected.
    Form1->Geraete->frm1_pan1_Schloss->Tag = f.Schutz ? 1 : 0;
    // The box with the found address comes first in every case, even for a protected device; only
    // the question after it depends on the case.
    H()->Answer(IDOK, "Ermittelte IP-Adresse:");
    // No answer is queued for the protected case, as an unused one would make ScriptDone fail.
    if (f.Antwort)
      H()->Answer(f.Antwort, "Wollen Sie die ermittelte IP-Adresse >10.1.2.3< für das\r\raktuelle Gerät >Drucker-1<");
    Klicken("frm1_MenuGeraet_IpErmitteln");
    EXPECT_TRUE(H()->ScriptDone());
    EXPECT_FALSE(Panel()->Visible);
    EXPECT_EQ(Feld(12), f.Feld12);
    EXPECT_EQ(Gespeichert("Drucker-1", "12_TCP_IP"), f.InDb);
    EXPECT_EQ(Form1->Geraete->frm1_grdGeraet->FixedColor == clLime, f.Lime);
    EXPECT_EQ(Form1->frm1_panFelder->Visible, f.Lime);
    if (f.Schutz) {
      EXPECT_EQ(Boxtexte().back(),
                "Dieses Gerät hat aktiven Schutz und kann daher im\rMoment nicht von Ihnen bearbeitet werden.");
    }
    Form1->Geraete->frm1_pan1_Schloss->Tag = 0;
    Form1->frm1_panFelder->Visible = false;
    // The "saved at once" case really writes the address. Emptying the column and reloading gives
    // each case a device without an address again.
    testdb::Exec(testdb::RootConnection(objtest::DbName()).get(),
                 "UPDATE geraete SET `12_TCP_IP` = '' WHERE `01_Name` = 'Drucker-1'");
    Laden();
  }
}

TEST_F(NetzwerkzeugeTest, AnUnknownNameLeavesThePanelOpenAndTheSystemEntryStopsFirst) {
  Zeigen("Maus");
  Klicken("frm1_MenuGeraet_IpErmitteln");
  // After a failed lookup the panel stays open with its log, unlike the successful case, where it
  // closes by itself.
  EXPECT_TRUE(Panel()->Visible);
  EXPECT_NE(Log().find("IP-Adresse ermitteln beendet: <Error - nicht ermittelbar>"), String::npos) << Log();
  EXPECT_EQ(Boxtexte(), (std::vector<String>{"IP Adresse konnte nicht ermittelt werden!?\r\rGerätename: Maus"}));
  Teil<TImage>("frm1_imgN_Schliessen")->OnClick(nullptr);

  EXPECT_TRUE(H()->Boxes.Read("IP Adresse konnte nicht ermittelt werden!?"));
  // Emptied so that the single box expected below can come only from the system entry.
  H()->Boxes.clear();
  Zeigen("__Systemeintrag__");
  Klicken("frm1_MenuGeraet_IpErmitteln");
  EXPECT_FALSE(Panel()->Visible);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  // rfind from position 0 can match only at the very start, which makes this a prefix test; the
  // rest of the message is left open.
  EXPECT_EQ(H()->Boxes[0].Text.rfind("Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.", 0), 0u);
}

// --- Network commands ---

TEST_F(NetzwerkzeugeTest, EachCommandItemRunsItsToolIntoTheTextFileWithTheWindowLocked) {
  Zeigen("PC-A");
  const struct {
    const char* Item;
    Argv Erwartet;
  } faelle[] = {
      {"frm1_MenuGeraet_PingEinfach1", {"ping", "-c", "4", "10.0.0.5"}},
      {"frm1_MenuZusatz_Netz_PingEinfach", {"ping", "-c", "4", "10.0.0.5"}},
      {"frm1_MenuNetze_NetStat1", {"ss", "-tunap"}},
      {"frm1_MenuZusatz_Netz_Trace", {"tracepath", "10.0.0.5"}},
      {"frm1_MenuNetze_NbtStat1", {"nmblookup", "-A", "10.0.0.5"}},
      {"frm1_MenuNetze_NetUse1", {"findmnt", "-t", "cifs,smb3,nfs,nfs4"}},
      {"frm1_MenuZusatz_Netz_ARP", {"ip", "neigh"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Item);
    starts->Calls.clear();
    starts->HauptfensterFrei.clear();
    // Old content that the tool's output has to replace, not extend.
    std::ofstream(Form1->zTempPfad + "Netzdaten.txt") << "alt";
    // Only the two ping rows have four words, so only they queue an answer to the address prompt.
    // The trace and nmblookup rows queue none and still run with the current device's address.
    if (f.Erwartet.size() > 3) H()->AnswerInput("10.0.0.5", "Bitte geben Sie eine gültige IP-Adresse an (x.x.x.x):");
    Klicken(f.Item);
    EXPECT_TRUE(H()->ScriptDone());
    // One start for the tool and a second for the viewer that opens the text file.
    ASSERT_EQ(starts->Calls.size(), 2u);
    EXPECT_EQ(starts->Calls[0].Argv, f.Erwartet);
    EXPECT_GT(starts->Calls[0].TimeoutMs, 0);
    // The main window is locked while the tool runs and must be usable again once the click
    // returns.
    EXPECT_FALSE(starts->HauptfensterFrei[0]);
    EXPECT_EQ(starts->Calls[1].Argv, (Argv{"xdg-open", Form1->zTempPfad + "Netzdaten.txt"}));
    EXPECT_EQ(Netzdaten(), "Ausgabe von " + f.Erwartet[0] + "\n");
    EXPECT_TRUE(Form1->Enabled);
    EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[0]->Text, " Netzfunktion ausgeführt.");
  }
  ASSERT_FALSE(H()->Inputs.empty());
  // Inputs is not cleared between the rows, so entry 0 is the prompt of the first ping row.
  EXPECT_EQ(H()->Inputs[0].Caption, "TCP/IP Ping");
  EXPECT_EQ(H()->Inputs[0].Default, "10.0.0.5");
}

TEST_F(NetzwerkzeugeTest, OnlyValidTargetsRun) {
  Zeigen("Drucker-1");  // no address: the box is preset with 0.0.0.0
  const struct {
    const char* Antwort;
    bool Laeuft;
  } faelle[] = {
      {"0.0.0.0", false}, {"1.2.", false}, {"-c 1", false},   {"a;b.c", false},
      {"$(id)", false},   {"1.2.3", true}, {"fe80::1", true}, {"drucker-1", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Antwort);
    starts->Calls.clear();
    H()->AnswerInput(f.Antwort);
    Netzfunktionen(4, 1, "", 0);
    EXPECT_EQ(H()->Inputs.back().Default, "0.0.0.0");
    EXPECT_EQ(!starts->Calls.empty(), f.Laeuft);
    if (f.Laeuft) {
      EXPECT_EQ(starts->Calls[0].Argv, (Argv{"tracepath", f.Antwort}));
    }
    // A refused target must leave the window usable too, not only a completed run.
    EXPECT_TRUE(Form1->Enabled);
  }
  // Cancel keeps the preset, which runs nothing.
  starts->Calls.clear();
  H()->CancelInput();
  EXPECT_EQ(Netzfunktionen(1, 1, "", 0), "");
  EXPECT_TRUE(starts->Calls.empty());
}

TEST_F(NetzwerkzeugeTest, IpConfigGoesToATerminalUnlessTheTextFileIsChecked) {
  // Serves as a marker: the terminal variant must leave this file as it is.
  std::ofstream(Form1->zTempPfad + "Netzdaten.txt") << "alt";
  Teil<TMenuItem>("frm1_MenuNetze_Textdatei1")->Checked = false;
  Teil<TPopupMenu>("frm1_popNetzMenue")->Tag = 18;  // the IP Config item passes 1 whatever the code
  Klicken("frm1_MenuNetze_IpConfig1");
  // A single start, because the terminal shows the output itself and no viewer is needed.
  ASSERT_EQ(starts->Calls.size(), 1u);
  EXPECT_EQ(starts->Calls[0].Argv, (Argv{"x-terminal-emulator", "-e", "ip", "addr"}));
  EXPECT_TRUE(starts->Calls[0].Wait);
  EXPECT_EQ(Netzdaten(), "alt");
  // The code is used up by the click, so it cannot leak into the next command.
  EXPECT_EQ(Teil<TPopupMenu>("frm1_popNetzMenue")->Tag, 0);
  EXPECT_EQ(Netzfunktionen(2, 0, "", 1), "ip addr");

  Teil<TMenuItem>("frm1_MenuNetze_Textdatei1")->Checked = true;
  starts->Calls.clear();
  Klicken("frm1_MenuZusatz_Netz_IpConfig");
  // With the text file checked, the same command runs without a terminal, and the viewer follows
  // as the second start.
  ASSERT_EQ(starts->Calls.size(), 2u);
  EXPECT_EQ(starts->Calls[0].Argv, (Argv{"ip", "addr"}));
  EXPECT_EQ(Netzdaten(), "Ausgabe von ip\n");
}

TEST_F(NetzwerkzeugeTest, TheClassTableRunsNothingAndAFailedStartOpensNoViewer) {
  Klicken("frm1_MenuNetze_IpInfo1");
  // The class table is fixed text shown in a box; no tool is involved.
  EXPECT_TRUE(starts->Calls.empty());
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Text, netzdaten::Klassentabelle());
  EXPECT_NE(H()->Boxes[0].Text.find("Class B   \t  16            \t 172.16.0.0  - 172.31.255.255  \r"), String::npos);

  std::ofstream(Form1->zTempPfad + "Netzdaten.txt") << "alt";
  // A default SpawnResult stands for a program that could not be started.
  starts->Answers.push_back(SpawnResult{});
  Klicken("frm1_MenuNetze_NetStat1");
  // Just the failed attempt: without a result the viewer must not open.
  ASSERT_EQ(starts->Calls.size(), 1u);
  EXPECT_EQ(H()->Boxes.back().Text,
            "Fehler beim Starten vom Programm!\r\r=>ss -tunap > \"" + Form1->zTempPfad + "Netzdaten.txt\"");
  // The previous result is removed even though the start failed, so "alt" cannot be mistaken for
  // the output of this command.
  EXPECT_FALSE(FileExists(Form1->zTempPfad + "Netzdaten.txt"));
  EXPECT_TRUE(Form1->Enabled);
}

// A command the time limit stopped: its output is kept and ends with a line that says so, so that a
// cut output does not pass for a whole one; the viewer opens it.
TEST_F(NetzwerkzeugeTest, ACommandStoppedAtItsLimitSaysSoInTheFile) {
  // The second flag marks a run ended by the time limit; the recorder's default answer has false
  // there.
  starts->Answers.push_back({true, true, 137, "halb\n"});
  Klicken("frm1_MenuNetze_NetStat1");
  ASSERT_EQ(starts->Calls.size(), 2u);
  EXPECT_EQ(starts->Calls[0].TimeoutMs, kNetzbefehlZeitMs);
  // The tool's own text stays untouched, including its line break, and the notice follows after a
  // further CR LF.
  EXPECT_EQ(Netzdaten(), "halb\n\r\n<Abgebrochen nach 120 Sekunden>\r\n");
  EXPECT_EQ(starts->Calls[1].Argv, (Argv{"xdg-open", Form1->zTempPfad + "Netzdaten.txt"}));
}

TEST_F(NetzwerkzeugeTest, ThePopupCarriesTheCallerCodeOnlyToTheItemChosen) {
  auto* popup = Teil<TPopupMenu>("frm1_popNetzMenue");
  auto* funktionen = Teil<TMenuItem>("frm1_MenuNetze_Funktionen");
  // From the field grid: the current device's address, without asking.
  Zeigen("PC-A");
  // The caller leaves its code in the Tag of the menu item; the click passes it on to the popup.
  funktionen->Tag = 1;
  // Choice and input are queued before the click, because popup and prompt are handled inside it.
  H()->ChoosePopup("05  Trace&Route...");
  H()->AnswerInput("10.0.0.5");
  funktionen->Click();
  ASSERT_EQ(H()->Popups.size(), 1u);
  EXPECT_EQ(H()->Popups[0].MenuName, "frm1_popNetzMenue");
  const TPoint p = Form1->NetzFeldgitterPunkt();
  EXPECT_EQ(H()->Popups[0].X, p.x);
  EXPECT_EQ(H()->Popups[0].Y, p.y);
  ASSERT_FALSE(starts->Calls.empty());
  EXPECT_EQ(starts->Calls[0].Argv, (Argv{"tracepath", "10.0.0.5"}));
  // Both Tags are back at 0 after the command, so a later click on a popup item does not act on
  // this caller's code.
  EXPECT_EQ(popup->Tag, 0);
  EXPECT_EQ(funktionen->Tag, 0);

  // Closed without a choice: the code is gone.
  funktionen->Tag = 1;
  // No item runs in this case, so the code has to be cleared by the code that opened the popup.
  H()->ClosePopup();
  funktionen->Click();
  EXPECT_EQ(popup->Tag, 0);

  // The system entry stops before the popup.
  Zeigen("__Systemeintrag__");
  funktionen->Tag = 1;
  funktionen->Click();
  // Popups are counted over the whole test: one with a choice and one closed make 2, and the
  // system entry adds none.
  EXPECT_EQ(H()->Popups.size(), 2u);
  EXPECT_EQ(H()->Boxes.back().Text.rfind("Der Systemeintrag (Grundeintrag)", 0), 0u);
}

// --- IP search ---

TEST_F(NetzwerkzeugeTest, TheUsersSearchTriesThePaddedThenThePlainForm) {
  const struct {
    const char* Eingabe;
    const char* Bericht;  // "" = not found
  } faelle[] = {
      {"192.168.1.10",
       "Die IP-Adresse >192.168.001.010< ist diesem Gerät zugeordnet:\r\rGerätename\t: Srv-Pad\r"
       "Gerätetyp \t: Server (SRV)\rStandort  \t: RZ 1\r\rWollen Sie die Gerätedaten jetzt anschauen?"},
      {"192.168.001.020",
       "Die IP-Adresse >192.168.1.20< ist diesem Gerät zugeordnet:\r\rGerätename\t: Srv-Plain\r"
       "Gerätetyp \t: Server (SRV)\rStandort  \t: RZ 2\r\rWollen Sie die Gerätedaten jetzt anschauen?"},
      {"192.168.1.30", ""},  // stored as 192.168.01.30: a third form is not found
      {"10.9.9.9", "Die IP-Adresse >10.9.9.9< ist diesem Gerät zugeordnet:\r\rGerätename\t: O'Brien \"PC\"\r"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Eingabe);
    H()->Boxes.clear();
    H()->AnswerInput(f.Eingabe, "Bitte geben Sie hier eine gültige IP-Adresse an:");
    Klicken("frm1_MenuBearbeitenG_SucheIP");
    ASSERT_EQ(H()->Boxes.size(), 1u);
    // An empty report text marks the not-found case. Found cases compare only the start of the
    // box, as the last row gives just the beginning of its message.
    if (*f.Bericht) {
      EXPECT_EQ(H()->Boxes[0].Text.rfind(f.Bericht, 0), 0u) << H()->Boxes[0].Text;
      EXPECT_EQ(H()->Boxes[0].Caption, "Sicherheitshinweis");
    } else {
      EXPECT_EQ(H()->Boxes[0].Text,
                "Die IP-Adresse wurde in den Gerätedaten nicht gefunden.\r\rIP-Adresse: " + String(f.Eingabe));
    }
  }
  // Yes shows the device in the record dialog.
  H()->Answer(IDYES, "Die IP-Adresse >192.168.1.20< ist diesem Gerät");
  H()->AnswerInput("192.168.1.20");
  // Has to exist before the search is started, because the driver below reads its label.
  Form2 = new TForm2(nullptr);
  String zeile;
  // Runs while the dialog is open, the moment at which the label shows the chosen device; setting
  // ModalResult then ends the dialog and lets the click return.
  H()->SetModalDriver("Form2", [&](TCustomForm* d) {
    zeile = Form2->frm2_lblRow->Caption();
    d->ModalResult = mrCancel;
  });
  Klicken("frm1_MenuZusatz_Netz_SucheIP");
  EXPECT_EQ(zeile, DatenAktuell(92, 0, "Srv-Plain", ""));
  EXPECT_EQ(Form2->Tag, 1);
  delete Form2;
  // Form2 is a global, so it must not keep pointing at the deleted form for later tests.
  Form2 = nullptr;
}

TEST_F(NetzwerkzeugeTest, TheUsersSearchEndsSilentlyOrWarnsOnBadInput) {
  // An IPv6 address ends the search without a message, just like Cancel; only a dotted address
  // with a part above 255 brings up the warning.
  H()->AnswerInput("fe80::1");
  Klicken("frm1_MenuBearbeitenG_SucheIP");
  EXPECT_TRUE(H()->Boxes.empty());
  H()->CancelInput();
  Klicken("frm1_MenuBearbeitenG_SucheIP");
  EXPECT_TRUE(H()->Boxes.empty());
  H()->AnswerInput("10.300.1.1");
  Klicken("frm1_MenuBearbeitenG_SucheIP");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Text,
            "Ein Bereich der IP-Adresse überschreitet '255'.\r\rBitte korrigieren Sie erst Ihre Angabe.");
}

TEST_F(NetzwerkzeugeTest, TheDuplicateCheckLeavesTheDeviceItselfOutAndRefusesOnNo) {
  Form1->oPruefenIP = true;
  // The device's own address is no duplicate.
  Zeigen("Srv-Pad");
  // Typed plain, stored padded: the device has to be recognised as itself despite the different
  // spelling. Eingeben(11) writes the field that Feld(12) reads, the two counting one apart.
  Eingeben(11, "192.168.1.10");
  EXPECT_TRUE(H()->Boxes.empty());
  // The check must leave no code on this item, since a click on it starts the user's own search.
  EXPECT_EQ(Teil<TMenuItem>("frm1_MenuBearbeitenG_SucheIP")->Tag, 0);

  // Another device's address: No refuses, Yes takes the matching form.
  Zeigen("PC-A");
  H()->Answer(IDNO, "ist bereits bei einem anderen Gerät\rvorhanden!");
  Eingeben(11, "192.168.1.10");
  EXPECT_TRUE(H()->ScriptDone());
  // No keeps the address the device had before.
  EXPECT_EQ(Feld(12), "10.0.0.5");
  H()->Answer(IDYES, "Die IP-Adresse >192.168.001.010<");
  Eingeben(11, "192.168.1.10");
  // Yes stores the padded spelling found at the other device, not the plain one typed.
  EXPECT_EQ(Feld(12), "192.168.001.010");
  EXPECT_EQ(Teil<TMenuItem>("frm1_MenuBearbeitenG_SucheIP")->Tag, 0);

  // A part above 255 is refused.
  H()->Boxes.clear();
  Eingeben(11, "10.0.0.256");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Caption, "Sicherheitshinweis");
  EXPECT_EQ(Feld(12), "192.168.001.010");
}

}  // namespace
