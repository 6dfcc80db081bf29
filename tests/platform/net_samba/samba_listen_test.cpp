// The two network lists against the rig's Samba server: the local computer list with filter,
// numbering, address, adapter address, device matched by name and comment; the resource list with
// workgroup, server, shares and printer, "listed of found", and both saved lists read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/foundation/clienten.h"
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/network/lokalepc/lokalepc.h"
#include "app/network/netzressourcen/netzressourcen.h"
#include "platform/net/smb.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/netns.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class SambaListen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(netzraum::Aufbauen(), "");
    ASSERT_TRUE(BrowseListeVollstaendig());
    Headless()->Reset();
    dir = std::filesystem::temp_directory_path() / ("samba_listen_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SetComputerNameProvider([] { return String("velorinws"); });
    Form1 = new TForm1(nullptr);
    Form1->frm1_tmrPrgStart->Enabled = false;
    Form1->zKundeIni = (dir / "kunde.ini").string();
    Form1->zTempPfad = dir.string() + "/";
    TStringGrid* l = Form1->frm1_grd1_GListe;
    l->RowCount = 2;
    String rec = "|Velorinsrv|SRV (Server)|";
    for (int f = 3; f <= 12; ++f) rec += "|";
    l->Cells[0][1] = rec;
    Form18 = new TForm18(nullptr);
    Form29 = new TForm29(nullptr);
  }
  void TearDown() override {
    delete Form29;
    Form29 = nullptr;
    delete Form18;
    Form18 = nullptr;
    delete Form1;
    Form1 = nullptr;
    SetComputerNameProvider({});
    std::filesystem::remove_all(dir);
    Headless()->Reset();
  }
  // The rig's master browser learns the other hosts some time after its election; the lists below
  // count them, so the tests wait (at most two minutes) until the browse list names all three.
  static bool BrowseListeVollstaendig() {
    static bool fertig = false;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!fertig && std::chrono::steady_clock::now() < ende) {
      fertig = net::GetBrowser().Servers().Entries.size() >= 3;
      if (!fertig) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return fertig;
  }
  template <class F>
  void Oeffnen(F* f) {
    f->Tag = 1;
    f->Show();
    Headless()->AdvanceClock(500);
  }
  static std::vector<String> Zeilen(TStringGrid* g) {
    std::vector<String> out;
    for (int r = 1; r < g->RowCount; ++r) out.push_back(g->Cells[0][r]);
    return out;
  }
  std::filesystem::path dir;
};

TEST_F(SambaListen, LocalComputerList) {
  std::ofstream(dir / "kunde.ini") << "[LokalePC]\nFilterTxt=srv\n";
  Oeffnen(Form18);
  const std::vector<String> z = Zeilen(Form18->frm18_grdTabelle);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0],
            "|00003|Velorinsrv|SRV (Server)|Scan:|VELORINSRV|192.0.2.2|02-00-00-00-00-02|PC|0|0.0|0|Testserver|125|");
  Headless()->Click(Form18->frm18_btnBeenden);
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteBool("LokalePC", "AutoAkt", false);
  }
  Oeffnen(Form18);
  EXPECT_EQ(Zeilen(Form18->frm18_grdTabelle), z);
  Form18->Close();
}

TEST_F(SambaListen, NetworkResourceList) {
  Headless()->Answer(IDYES, "Scanvorgang");
  Oeffnen(Form29);
  const std::vector<String> z = Zeilen(Form29->frm29_grdTabelle);
  auto zeile = [&](const String& host) {
    for (const String& s : z)
      if (kit::F(2, s) == host) return s;
    return String();
  };
  EXPECT_EQ(kit::F(6, zeile("TESTWG")), "Domäne");
  EXPECT_EQ(kit::F(7, zeile("TESTWG")), "8");
  EXPECT_EQ(kit::F(3, zeile("\\\\VELORINSRV")), "192.0.2.2");
  EXPECT_EQ(kit::F(6, zeile("\\\\VELORINSRV")), "Server//pc");
  EXPECT_EQ(kit::F(6, zeile("\\\\VELORINSRV\\Laserdrucker 2. OG")), "Drucker:Laserdrucker 2. OG");
  EXPECT_EQ(kit::F(7, zeile("\\\\VELORINSRV\\Laserdrucker 2. OG")), "3");
  EXPECT_EQ(kit::F(6, zeile("\\\\VELORINSRV\\daten")), "Netzlaufwerk");
  EXPECT_EQ(zeile("\\\\VELORINSRV\\IPC$"), "");  // no kind: never listed
  // Found counts the network entry and the two servers' IPC shares, which are not listed.
  const String n = IntToStr(static_cast<int>(z.size()));
  EXPECT_EQ(Form29->frm29_lblInfo->Caption(),
            "Scanliste (" + n + " von " + IntToStr(static_cast<int>(z.size()) + 3) + "):");
  // The saved list read back.
  Form29->frm29_chkOpts->Checked[1] = false;
  Form29->frm29_chkOpts->Checked[9] = true;
  Form29->frm29_chkOptsClickCheck(nullptr);
  Headless()->Click(Form29->frm29_btnBeenden);
  Oeffnen(Form29);
  EXPECT_EQ(Zeilen(Form29->frm29_grdTabelle), z);
  Form29->Close();
}

}  // namespace
