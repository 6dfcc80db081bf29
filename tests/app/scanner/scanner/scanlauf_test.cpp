// The scan run on a table neighbourhood, clicked on the scanner tab: the choices that limit the
// server and share scans, the choice boxes reset before a run, the scan lock undone when the walk
// throws, the status texts, the text files of a run, the choice lists kept in files and the scan
// options.
#include "app/scanner/scanner/scannerreiter.h"

#include "app/foundation/kit/kit.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/vcl/core/files.h"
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
#include "support/netz_fake.h"

namespace {

using netztest::Res;

std::vector<String> Liste(TStrings* l) {
  std::vector<String> z;
  for (int i = 0; i < l->Count; ++i) z.push_back(l->Strings[i]);
  return z;
}

class ScanlaufTest : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    AnmeldungBeantworten("Kunde", "5183");
    OhneBenutzerdatei();
    Starten();
    f = scanner::Form1;
    r = f->zScanner.get();
    f->Reiter(0);
    netz.Inhalt[""] = {Res(net::kDisplayNetwork, net::kUsageContainer, "SMB")};
    netz.Inhalt["SMB"] = {Res(net::kDisplayDomain, net::kUsageContainer, "TESTWG"),
                          Res(net::kDisplayDomain, net::kUsageContainer, "BUERO")};
    netz.Inhalt["TESTWG"] = {Res(net::kDisplayServer, net::kUsageContainer, "\\\\SRV1")};
    netz.Inhalt["BUERO"] = {Res(net::kDisplayServer, net::kUsageContainer, "\\\\SRV2")};
    for (const char* s : {"SRV1", "SRV2"})
      netz.Inhalt[String("\\\\") + s] = {
          Res(net::kDisplayShare, net::kUsageConnectable, String("\\\\") + s + "\\daten", "", net::kTypeDisk)};
    r->Aufzaehler = [this] {
      struct Verweis : net::Enumerator {
        net::Enumerator* n;
        uint32_t Open(uint32_t t, const net::NetResource* s, std::unique_ptr<net::EnumHandle>& h) override {
          return n->Open(t, s, h);
        }
      };
      auto v = std::make_unique<Verweis>();
      v->n = &netz;
      return v;
    };
    r->Nachschlag.Adresse = [](const String&) { return String("192.0.2.9"); };
    r->Nachschlag.Adapter = [](const String&) { return String(); };
  }
  std::vector<String> Log() const { return Liste(r->frm1_rtf1_Info->Lines); }
  scanner::TForm1* f = nullptr;
  scanner::ScannerReiter* r = nullptr;
  netztest::NachbarschaftsTabelle netz;
};

TEST_F(ScanlaufTest, ChoicesLimitTheServerAndShareScansByExactName) {
  const struct {
    const char *Domain, *Server;
    std::vector<String> Geoeffnet;
  } faelle[] = {
      {"[alle Domains/Workgroups]", "[alle Server/PC's]", {"", "SMB", "TESTWG", "BUERO", "\\\\SRV1", "\\\\SRV2"}},
      {"buero", "", {"", "SMB"}},  // letter case counts
      {"", "SRV1", {"", "SMB", "TESTWG", "BUERO", "\\\\SRV1"}},
      {"BUERO", "", {"", "SMB", "BUERO", "\\\\SRV2"}},
  };
  for (const auto& x : faelle) {
    netz.Geoeffnet.clear();
    r->frm1_cb1_DomainWG->Text = x.Domain;
    r->frm1_cb1_ServerPC->Text = x.Server;
    Headless()->Click(r->frm1_btn1_ScanFreigabe);
    std::vector<String> namen;
    for (const auto& [n, t] : netz.Geoeffnet) namen.push_back(n);
    EXPECT_EQ(namen, x.Geoeffnet) << x.Domain << " / " << x.Server;
  }
  // Share rows of a server of the second domain carry that domain.
  EXPECT_EQ(kit::FT(1, f->frm1_slScanliste->Strings[f->frm1_slScanliste->Count - 1]), "BUERO");
  EXPECT_EQ(f->frm1_stbStatus->Panels->Items[0]->Text().rfind(" Letzter Scan (Anzahl: 5): ", 0), 0u);
  EXPECT_EQ(f->frm1_stbStatus->Panels->Items[1]->Text(), "0");
  EXPECT_EQ(f->frm1_stbStatus->Panels->Items[2]->Text(), "Einträge: 5");
}

TEST_F(ScanlaufTest, DepthZeroScansDomainsOnlyAndResetsTheBoxesWhenAsked) {
  f->oScanCombo = true;
  r->frm1_cb1_ServerPC->Items->Add("ALT");
  Headless()->Click(r->frm1_btn1_ScanDomain);
  EXPECT_EQ(f->frm1_slServer->Count, 0);
  EXPECT_EQ(f->frm1_slScanliste->Count, 3);
  EXPECT_EQ(Liste(r->frm1_cb1_DomainWG->Items), (std::vector<String>{"[alle Domains/Workgroups]", "TESTWG", "BUERO"}));
  EXPECT_EQ(Liste(r->frm1_cb1_ServerPC->Items), std::vector<String>{"[alle Server/PC's]"});
  const std::vector<String> log = Log();
  EXPECT_NE(std::find(log.begin(), log.end(), " Scanvorgang durchgeführt: Scan von [alle Domains/Workgroups]"),
            log.end());
}

TEST_F(ScanlaufTest, TheScanLockIsUndoneWhenTheWalkThrows) {
  // A throwing look-up inside NetScan is caught there, with its message box.
  netz.Ausnahme.insert("TESTWG");
  Headless()->Answer(IDOK, "FunktionNetzwerk::  NetworkBase::NetScan()");
  Headless()->Click(r->frm1_btn1_ScanServer);
  const std::vector<String> log = Log();
  EXPECT_NE(std::find(log.begin(), log.end(), " => Fehler beim Scan der Server/PC's!?"), log.end());
  // A target that throws outside NetScan ends the run with the run's box; everything comes back.
  r->Aufzaehler = []() -> std::unique_ptr<net::Enumerator> { throw std::runtime_error("kein Netz"); };
  Headless()->Answer(IDOK, " TForm1::frm1_btn1_ScannenClick()");
  Headless()->Click(r->frm1_btn1_ScanBoth);
  EXPECT_TRUE(r->frm1_grp1_Optionen->Enabled);
  EXPECT_TRUE(r->frm1_rtf1_Info->Enabled);
  EXPECT_TRUE(f->frm1_ToolBar1->Enabled);
  EXPECT_TRUE(f->frm1_symScannen->Enabled);
  EXPECT_FALSE(f->zScanner->frm1_pan1_Info->Visible);
  for (TTabSheet* t : {f->frm1_tab2_Eintraege, f->frm1_tab3_Liste, f->frm1_tab4_Netzwerk, f->frm1_tab5_Info})
    EXPECT_TRUE(t->TabVisible);
  EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST_F(ScanlaufTest, TheListsOfARunAreSavedWithOneTimeStampedPrefix) {
  f->oScanFiles = true;
  f->oScanZeit = true;
  Headless()->Click(r->frm1_btn1_ScanServer);
  const String praefix = f->zTempPfad + ZeitStempel(7, "");
  EXPECT_EQ(Lesen(praefix + " Domainliste.txt"), "|TESTWG||\r\n|BUERO||\r\n");
  EXPECT_EQ(Lesen(praefix + " Serverliste.txt"), "|TESTWG|SRV1||\r\n|BUERO|SRV2||\r\n");
  EXPECT_TRUE(FileExists(praefix + " Drivesliste.txt"));
  EXPECT_TRUE(FileExists(praefix + " Printerliste.txt"));
  const std::string scanliste = Lesen(praefix + " Debugscanliste.txt");
  EXPECT_EQ(std::count(scanliste.begin(), scanliste.end(), '\n'), 5);
}

TEST_F(ScanlaufTest, ChoiceListsAndOptions) {
  // Loading: the file's lines, the entry for all added when missing, the first line selected.
  Schreiben(f->zKonfigPfad + "Auswahltexte_ServerPC.txt", "PC7\nPC8\n");
  r->frm1_btn1_Combos->Tag = 1;
  r->frm1_btn1_CombosClick();
  EXPECT_EQ(Liste(r->frm1_cb1_ServerPC->Items), (std::vector<String>{"PC7", "PC8", "[alle Server/PC's]"}));
  EXPECT_EQ(r->frm1_cb1_ServerPC->Text(), "PC7");
  // A missing file: drives stay empty, domains get their entry for all.
  r->frm1_btn1_Combos->Tag = 2;
  r->frm1_btn1_CombosClick();
  EXPECT_EQ(r->frm1_cb1_Laufwerk->Items->Count, 0);
  // Saving and the reset image.
  r->frm1_btn1_Combos->Tag = 11;
  r->frm1_btn1_CombosClick();
  EXPECT_EQ(Lesen(f->zKonfigPfad + "Auswahltexte_ServerPC.txt"), "PC7\r\nPC8\r\n[alle Server/PC's]\r\n");
  Headless()->Click(r->frm1_img1_AuswahlLo2);
  EXPECT_EQ(Liste(r->frm1_cb1_ServerPC->Items), std::vector<String>{"[alle Server/PC's]"});

  // Options: ticks from the flags (Tag 99), flags from the ticks (Tag 0).
  f->oScanIpAdr = false;
  r->frm1_clb1_Optionen->Tag = 99;
  r->frm1_clb1_OptionenClickCheck();
  EXPECT_TRUE(r->frm1_clb1_Optionen->Header[0]);
  EXPECT_FALSE(r->frm1_clb1_Optionen->Checked[5]);
  EXPECT_TRUE(r->frm1_clb1_Optionen->Checked[3]);
  Headless()->Click(r->frm1_img1_Optionen);
  ASSERT_TRUE(r->frm1_clb1_Optionen->Visible);
  r->frm1_clb1_Optionen->Checked[1] = true;
  r->frm1_clb1_Optionen->OnClickCheck(r->frm1_clb1_Optionen);
  EXPECT_TRUE(f->oScanFiles);
  EXPECT_FALSE(f->oScanIpAdr);
}

TEST_F(ScanlaufTest, ClosingTheWindowDuringTheRunDropsTheRestOfTheWalk) {
  // The close box while the walk opens the second domain: the window's lists go with the close.
  struct Schliessend : net::Enumerator {
    net::Enumerator* n = nullptr;
    uint32_t Open(uint32_t t, const net::NetResource* s, std::unique_ptr<net::EnumHandle>& h) override {
      if (s && s->RemoteName == "BUERO") Application->Synchronize([] { Headless()->CloseBox(scanner::Form1); });
      return n->Open(t, s, h);
    }
  };
  r->Aufzaehler = [this] {
    auto v = std::make_unique<Schliessend>();
    v->n = &netz;
    return v;
  };
  Headless()->Click(r->frm1_btn1_ScanBoth);
  EXPECT_EQ(f->frm1_slScanliste, nullptr);
  EXPECT_TRUE(Application->Terminated);
}

}  // namespace
