#pragma once
// The two network lists against a fake neighbourhood, on the ground of support/kopflos_fixture.h
// (fresh headless script, fixed clock; a clean script at the end): a main window with a device list,
// the local computer list and the network resource list, their settings and saved lists in a
// temporary folder, and a launcher that answers the adapter lookup with a prepared output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/foundation/clienten.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/network/lokalepc/lokalepc.h"
#include "app/network/netzpanel.h"
#include "app/network/netzressourcen/netzressourcen.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/menus.h"
#include "platform/win/process.h"
#include "support/kopflos_fixture.h"
#include "support/netz_fake.h"

namespace netztest {

class NetzlistenTest : public KopflosTest<AusgabeLauncher> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    TestordnerAnlegen("netzlisten");
    netz = NetzFakeSetzen();
    SetComputerNameProvider([] { return String("Mein-PC"); });
    velorin6::Form1 = new velorin6::TForm1(nullptr);
    velorin6::Form1->zKundeIni = Pfad("kunde.ini");
    velorin6::Form1->zTempPfad = dir.string() + "/";
    velorin6::Form1->frm1_tmrPrgStart->Enabled = false;
    velorin6::Form18 = new velorin6::TForm18(nullptr);
    velorin6::Form29 = new velorin6::TForm29(nullptr);
  }
  void TearDown() override {
    delete velorin6::Form29;
    velorin6::Form29 = nullptr;
    delete velorin6::Form18;
    velorin6::Form18 = nullptr;
    delete velorin6::Form1;
    velorin6::Form1 = nullptr;
    SetComputerNameProvider({});
    net::SetBrowser(nullptr);
    SetResolver(nullptr);
    KopflosTest::TearDown();
  }

  String Pfad(const char* name) const { return (dir / name).string(); }
  static std::string Lesen(const String& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Ini(const std::string& text) { std::ofstream(Pfad("kunde.ini"), std::ios::binary) << text; }

  // The device list: row 0 titles, then one record per device (field 1 name, 2 type, 12 address).
  void Geraete(const std::vector<std::array<const char*, 3>>& g) {
    TStringGrid* l = velorin6::Form1->frm1_grd1_GListe;
    l->RowCount = static_cast<int>(g.size()) + 1;
    for (size_t i = 0; i < g.size(); ++i) {
      String rec = "|" + String(g[i][0]) + "|" + g[i][1] + "|";
      for (int f = 3; f < 12; ++f) rec += "|";
      rec += String(g[i][2]) + "|";
      l->Cells[0][static_cast<int>(i) + 1] = rec;
    }
  }
  // The server list of the workgroup.
  void Server(std::initializer_list<const char*> namen) {
    netz->Server.Entries.clear();
    for (const char* n : namen) {
      net::ServerEntry e;
      e.Name = n;
      netz->Server.Entries.push_back(e);
    }
  }
  // The window shown as the main window shows it, its start timer run.
  template <class F>
  void Oeffnen(F* f) {
    f->Tag = 1;
    f->Show();
    Headless()->AdvanceClock(500);
  }
  // "&Weitere..." of a shown list moved to (120, 40), with row `Zeile` marked and the popup item
  // `Befehl` chosen: the main window's network functions popup opens beside the button, and the
  // caller code it carried is gone afterwards. The starts of the command are left in `launcher`.
  void WeitereWaehlen(TForm* f, TStringGrid* g, int Zeile, TControl* Knopf, const char* Befehl) {
    NetzwerkzeugeEinrichten(velorin6::Form1);
    f->Left = 120;
    f->Top = 40;
    g->Row = Zeile;
    launcher->Calls.clear();
    auto* item = dynamic_cast<TMenuItem*>(velorin6::Form1->FindComponent(Befehl));
    ASSERT_NE(item, nullptr);
    Headless()->ChoosePopup(item);
    Headless()->Click(Knopf);
    ASSERT_FALSE(Headless()->Popups.empty());
    const vcl::RecordedPopup& p = Headless()->Popups.back();
    EXPECT_EQ(p.MenuName, "frm1_popNetzMenue");
    EXPECT_EQ(p.X, 120 + Knopf->Left + 5);
    EXPECT_EQ(p.Y, 40 + Knopf->Top + 5);
    auto* popup = dynamic_cast<TPopupMenu*>(velorin6::Form1->FindComponent("frm1_popNetzMenue"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Tag, 0);
    EXPECT_TRUE(f->Enabled);
  }
  std::vector<String> Zeilen(TStringGrid* g) {
    std::vector<String> out;
    for (int r = 1; r < g->RowCount; ++r) out.push_back(g->Cells[0][r]);
    return out;
  }

  FakeNetz* netz = nullptr;
};

}  // namespace netztest
