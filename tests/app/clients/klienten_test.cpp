// The client thread: client count, message delivery between workstations sharing one folder,
// incoming messages, files set aside, priorities and the main window's timer and close.
#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "app/foundation/byname.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/oeffner.h"
#include "app/network/clients/klienten.h"
#include "app/network/netzoeffner.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"

using namespace velorin6;
namespace fs = std::filesystem;

namespace {

const char* const kEin = "  Client_Message_Eingang.dat";

class KlientenTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // 1 March 2013, 10:15:30.250
    now = EncodeDate(2013, 3, 1) + EncodeTime(10, 15, 30, 250);
    TestordnerAnlegen("klienten_test");
    ordner = dir.string() + "/";
    for (const char* pc : {"pc1", "pc2", "pc3"}) Schreiben(String("Client_") + pc + ".dat", "|x|");
  }
  void Schreiben(const std::string& name, const std::string& text) {
    std::ofstream(ordner + name, std::ios::binary) << text;
  }
  std::set<std::string> Dateien() {
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("Client_pc", 0) != 0) s.insert(e.path().filename().string());
    return s;
  }
  static std::string Nachricht(const std::string& an, const std::string& betreff = "Hallo") {
    return "Von: pc1\r\nBetreff: " + betreff + "\r\nDatum: heute\r\nIntern: nie\r\nText: Bitte: melden\r\nAn: " + an +
           "\r\n";
  }

  struct Ergebnis {
    int anzahl = -1;
    std::vector<String> meldungen;
    bool fertig = false;
  };
  // One cycle as workstation `pc`, run to its end (Synchronize calls run on this thread).
  Ergebnis Zyklus(const String& pc, std::shared_ptr<klienten::Dateizugriff> d = nullptr, int prio = 3) {
    Ergebnis e;
    klienten::Vorgaben v;
    v.zPCName = pc;
    v.zKonfigPfad = v.zMessagePfad = ordner;
    v.iPrioritaet = prio;
    klienten::Rueckmeldung r;
    r.StatusBar = [&e](int n) { e.anzahl = n; };
    r.Eingangsmeldung = [&e](const String& t) { e.meldungen.push_back(t); };
    r.Fertig = [&e] { e.fertig = true; };
    ThreadClients t(v, r, std::move(d));
    t.WaitFor();
    EXPECT_TRUE(t.Finished);
    return e;
  }

  String ordner;
};

TEST_F(KlientenTest, DeliversToTheRecipientOnlyUnderTheTimedNames) {
  Schreiben("a Client_Message_Ausgang.dat", Nachricht("pc2"));
  Schreiben("b Client_Message_Ausgang.dat", Nachricht("PC2", "Zweite"));

  Ergebnis e1 = Zyklus("PC1");
  EXPECT_EQ(e1.anzahl, 3);
  EXPECT_TRUE(e1.fertig);
  EXPECT_TRUE(e1.meldungen.empty());
  const std::string erste = std::string("2013-03-01 10-15-30-250 pc1 zu pc2  ID0001") + kEin;
  const std::string zweite = std::string("2013-03-01 10-15-30-250 pc1 zu PC2  ID0002") + kEin;
  EXPECT_EQ(Dateien(), (std::set<std::string>{erste, zweite}));
  std::ifstream in(ordner + erste, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Nachricht("pc2"));

  // pc3 leaves them alone; pc2 (the capitals match too) shows both and deletes them.
  EXPECT_TRUE(Zyklus("pc3").meldungen.empty());
  EXPECT_EQ(Dateien().size(), 2u);
  Ergebnis e2 = Zyklus("pc2");
  ASSERT_EQ(e2.meldungen.size(), 2u);
  EXPECT_EQ(e2.meldungen[0], "Von\t: pc1\rBetreff\t: Hallo\rDatum\t: heute\r\rText\t: Bitte\r");
  EXPECT_TRUE(Dateien().empty());
}

TEST_F(KlientenTest, WithoutClientFilesNothingIsDelivered) {
  for (const char* pc : {"pc1", "pc2", "pc3"}) fs::remove(dir / (std::string("Client_") + pc + ".dat"));
  Schreiben("a Client_Message_Ausgang.dat", Nachricht("pc2"));
  Ergebnis e = Zyklus("pc1");
  EXPECT_EQ(e.anzahl, 0);
  EXPECT_EQ(Dateien(), (std::set<std::string>{"a Client_Message_Ausgang.dat"}));
}

// Bad files are set aside and never block the ones after them.
TEST_F(KlientenTest, BadFilesAreSetAsideAndLaterOnesStillGo) {
  Schreiben("1 Client_Message_Ausgang.dat", "Von: pc1\r\nnur: drei\r\nZeilen: x\r\n");
  Schreiben("2 Client_Message_Ausgang.dat", Nachricht("../pc2"));
  Schreiben("3 Client_Message_Ausgang.dat", Nachricht("pc2 *"));
  Schreiben("4 Client_Message_Ausgang.dat", Nachricht("pc2"));
  const std::string fremd = std::string("2013-01-01 00-00-00-000 boese zu pc2  ID0001") + kEin;
  const std::string kurz = std::string("2013-01-01 00-00-00-000 pc3 zu pc2  ID0002") + kEin;
  Schreiben(fremd, Nachricht("pc2", "Gefälscht"));
  Schreiben(kurz, "a: 1\r\nb: 2\r\n");

  Zyklus("pc1");
  Ergebnis e = Zyklus("pc2");
  ASSERT_EQ(e.meldungen.size(), 1u);
  EXPECT_NE(e.meldungen[0].find("Betreff\t: Hallo"), String::npos);
  EXPECT_EQ(Dateien(),
            (std::set<std::string>{"1 Client_Message_Ausgang.dat.defekt", "2 Client_Message_Ausgang.dat.defekt",
                                   "3 Client_Message_Ausgang.dat.defekt", fremd + ".abgewiesen", kurz + ".defekt"}));
}

TEST(KlientenText, LinesAreReadIntoLabelAndValue) {
  // clang-format off
  struct Fall {
    const char* zeile;
    const char* bezeichnung;
    const char* wert;
  } faelle[] = {
      {"Betreff: Drucker", "Betreff", "Drucker"},
      {"Text: Bitte: melden", "Text", "Bitte"},
      {"ohne Trenner", "ohne Trenner", ""},
      {"  Raum :  12  ", "Raum", "12"},
      {"Zeit:10:30", "Zeit:10:30", ""},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    String b, w;
    klienten::ZeileLesen(f.zeile, b, w);
    EXPECT_EQ(b, f.bezeichnung) << f.zeile;
    EXPECT_EQ(w, f.wert) << f.zeile;
  }
  EXPECT_EQ(klienten::Eingangsname("T", "pc1", "pc2", 12), String("T pc1 zu pc2  ID0012") + kEin);
  EXPECT_EQ(klienten::Zusteller(String("2013-03-01 10-15-30-250 pc-1.a zu pc2  ID0001") + kEin), "pc-1.a");
  for (const char* name : {"", "pc 1", "../x", "a/b", "pc*"}) EXPECT_FALSE(klienten::IstHostname(name)) << name;
}

TEST(KlientenPrioritaet, LowPrioritiesRaiseTheNiceValueOthersRunIdle) {
  struct Fall {
    int prio;
    int nice;  // at least
    int politik;
  } faelle[] = {{1, 10, SCHED_OTHER}, {2, 5, SCHED_OTHER}, {3, 0, SCHED_OTHER}, {6, 0, SCHED_OTHER},
                {0, 0, SCHED_IDLE},   {7, 0, SCHED_IDLE},  {-1, 0, SCHED_IDLE}};
  for (const Fall& f : faelle) {
    int nice = -100, politik = -1;
    bool ok = false;
    std::thread t([&] {
      ok = klienten::PrioritaetSetzen(f.prio);
      nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
      politik = sched_getscheduler(0);
    });
    t.join();
    EXPECT_TRUE(ok) << f.prio;
    EXPECT_GE(nice, f.nice) << f.prio;
    EXPECT_EQ(politik, f.politik) << f.prio;
  }
}

// A file access whose first listing waits until the cycle has been asked to end.
class Wartend : public klienten::Dateizugriff {
 public:
  std::atomic<bool> drin{false}, los{false};
  std::vector<String> Liste(const String& Maske) override {
    drin = true;
    while (!los) std::this_thread::yield();
    return Dateizugriff::Liste(Maske);
  }
};

TEST_F(KlientenTest, TimerStartsACycleAndClosingEndsARunningOne) {
  NetzOeffnerEintragen();
  Form1->zKonfigPfad = ordner;
  Form1->frm1_lblPCName->Caption = "PC1";
  Schreiben("a Client_Message_Ausgang.dat", Nachricht("pc2"));

  // The tick switches the timer off; the cycle's end, run through the GUI thread, switches it on.
  Form1->frm1_tmrThreadC->Enabled = true;
  H()->AdvanceClock(30000);
  EXPECT_FALSE(Form1->frm1_tmrThreadC->Enabled);
  // The cycle runs on a real thread: wait for its end by the wall clock (at most 30 s), not by a
  // count of turns, which a loaded machine used up before the thread was done.
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!Form1->frm1_tmrThreadC->Enabled && std::chrono::steady_clock::now() < ende) {
    Application->ProcessMessages();
    std::this_thread::yield();
  }
  EXPECT_TRUE(Form1->frm1_tmrThreadC->Enabled);
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[4]->Text, "Clienten: 3");
  EXPECT_EQ(Element<TMenuItem>(Form1, "frm1_MenuZusatz_Clienten")->Tag, 3);
  EXPECT_EQ(Dateien().size(), 1u);
  Oeffner().KlientenZyklusBeenden();

  // A cycle asked to end while it lists leaves the timer off.
  auto wartend = std::make_shared<Wartend>();
  klienten::Vorgaben v;
  v.zKonfigPfad = v.zMessagePfad = ordner;
  bool fertig = false;
  klienten::Rueckmeldung r;
  r.Fertig = [&] { fertig = true; };
  ThreadClients t(v, r, wartend);
  t.Start();
  while (!wartend->drin) std::this_thread::yield();
  t.Terminate();
  wartend->los = true;
  t.WaitFor();
  EXPECT_FALSE(fertig);
}

TEST_F(KlientenTest, ASecondProcessDeliversToThisWorkstation) {
  Schreiben("x Client_Message_Ausgang.dat", Nachricht("pc1", "Vom Nachbarn"));
  pid_t pid = 0;
  std::string prog = KLIENT_ZYKLUS, pfad = ordner, pc = "pc3";
  char* argv[] = {prog.data(), pfad.data(), pc.data(), nullptr};
  ASSERT_EQ(posix_spawn(&pid, prog.c_str(), nullptr, nullptr, argv, environ), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Ergebnis e = Zyklus("pc1");
  ASSERT_EQ(e.meldungen.size(), 1u);
  EXPECT_NE(e.meldungen[0].find("Vom Nachbarn"), String::npos);
}

}  // namespace
