// The network resource enumeration and its list: kinds of the walk's entries, the filter set, the
// connected file systems, the list's kind options, legend and start options, the scan with its
// question, the saved list, ping and the grid's colours.
#include <gtest/gtest.h>

#include "app/foundation/kit/kit.h"
#include "app/network/netzlisten_fixture.h"
#include "platform/net/netcommands.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;
using namespace netztest;

namespace {

std::vector<String> Texte(const std::vector<TNetResource_Record>& r) {
  std::vector<String> out;
  for (const TNetResource_Record& t : r) out.push_back(t[0] + "#" + t[1] + "#" + t[2] + "#" + t[3] + "#" + t[4]);
  return out;
}

class NetzressourcenTest : public NetzlistenTest {};

TEST_F(NetzressourcenTest, WalkGivesEveryResourceWithItsKindAndFilters) {
  netztest::Buero(netz);
  TNetResource_Info info(nullptr);
  int n = 0;
  const std::vector<String> alle = Texte(info.Execute(n));
  // clang-format off
  const std::vector<String> erwartet = {
      "SMB###SMB#",  // the network provider has no kind
      "BUERO###SMB#Domäne",
      "\\\\PC-01#192.0.2.10##SMB#Server",  // one entry per address
      "\\\\PC-01#192.0.2.11##SMB#Server",
      "\\\\PC-01\\daten###SMB#Netzlaufwerk",
      "\\\\PC-01\\Laserdrucker 2. OG###SMB#Drucker:Laserdrucker 2. OG #3",  // a "#" moves nothing
      "\\\\PC-01\\IPC$###SMB#",  // a share of another type: no kind
      "\\\\DRUCKSRV###SMB#Server",  // not resolvable: once, without an address
      "//PC-01/daten##/mnt/daten#SMB#Netzlaufwerk",  // connected drive
  };
  // clang-format on
  EXPECT_EQ(alle, erwartet);
  EXPECT_EQ(n, 9);
  const struct {
    TNetResource_InfoFilters filter;
    int anzahl;
  } faelle[] = {
      {TNetResource_InfoFilters() << nrServer, 3},
      {TNetResource_InfoFilters() << nrOhne, 2},
      {TNetResource_InfoFilters() << nrDrucker << nrDomaene, 2},
      {TNetResource_InfoFilters() << nrNetzlaufwerke, 2},
      {TNetResource_InfoFilters(), 0},
  };
  for (const auto& f : faelle) {
    info.SetFilter(f.filter);
    EXPECT_EQ(static_cast<int>(info.Execute(n).size()), f.anzahl);
    EXPECT_EQ(n, f.anzahl);
    EXPECT_EQ(info.Eintraege().size(), 9u);  // the entry list keeps everything found
  }
  EXPECT_EQ(netzressource::Element("Drucker:Farbe"), nrDrucker);
  EXPECT_EQ(netzressource::Element(""), nrOhne);
}

TEST(NetzMounts, NetworkFileSystemsOfTheMountsTable) {
  const std::string text =
      "sysfs /sys sysfs rw 0 0\n"
      "//srv/daten /mnt/daten cifs rw,vers=3.0 0 0\n"
      "//srv/Büro\\040Archiv /mnt/b\\303\\274ro smb3 rw 0 0\n"
      "nas:/export /home/nfs nfs4 rw 0 0\n"
      "nas:/alt /mnt/alt nfs rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n";
  const std::vector<net::Resource> r = net::NetworkMounts(text);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].RemoteName, "//srv/daten");
  EXPECT_EQ(r[0].LocalName, "/mnt/daten");
  EXPECT_EQ(r[0].Provider, "SMB");
  EXPECT_EQ(r[1].RemoteName, "//srv/Büro Archiv");
  EXPECT_EQ(r[1].LocalName, "/mnt/büro");
  EXPECT_EQ(r[2].Provider, "NFS");
  for (const net::Resource& x : r) EXPECT_EQ(netzressource::Art(x), "Netzlaufwerk");
}

TEST(ZarazuderudDaten, KindByTheLastWordFound) {
  const zarazuderud::Arten alle;
  zarazuderud::Arten ohneNetz;
  ohneNetz.oNetzLW = false;
  const struct {
    const char* token;
    const zarazuderud::Arten& o;
    bool gelistet;
    int symbol;
    const char* text;
  } faelle[] = {
      {"Server", alle, true, 6, "Server//pc"},
      {"Domäne", alle, true, 8, "Domäne"},
      {"Allgemein", alle, true, 5, "Allgemein"},
      {"Netzlaufwerk", alle, true, 7, "Netzlaufwerk"},
      {"Drucker:Laserdrucker 2. OG", alle, true, 3, "Drucker:Laserdrucker 2. OG"},
      {"Drucker:im Netz", alle, true, 7, "Drucker:im Netz"},  // "netz" comes after "drucker"
      {"Drucker:im Netz", ohneNetz, false, 7, "Drucker:im Netz"},
      {"Verteiler", alle, true, -1, "Verteiler"},  // no word: listed without a symbol
      {"", alle, false, -1, ""},
  };
  for (const auto& f : faelle) {
    const zarazuderud::Art a = zarazuderud::ArtVon(f.token, f.o);
    EXPECT_EQ(a.Gelistet, f.gelistet) << f.token;
    EXPECT_EQ(a.Symbol, f.symbol) << f.token;
    EXPECT_EQ(a.Text, f.text) << f.token;
  }
  EXPECT_EQ(
      zarazuderud::Zeile(3, {"\\\\PC-01", "192.0.2.10", "", "SMB", "Server"}, zarazuderud::ArtVon("Server", alle)),
      "|00003|\\\\PC-01|192.0.2.10||SMB|Server//pc|6|");
}

class ZarazuderudFenster : public NetzlistenTest {
 protected:
  void SetUp() override {
    NetzlistenTest::SetUp();
    netztest::Buero(netz);
  }
};

TEST_F(ZarazuderudFenster, ScanAsksListsChosenKindsAndCounts) {
  Ini("[NetzScan]\nDomäne=0\n");
  Headless()->Answer(IDYES, "Wollen Sie den Scanvorgang nun starten?");
  Oeffnen(Form29);
  EXPECT_EQ(Headless()->LastBox().Caption, "Sicherheitsabfrage");
  EXPECT_FALSE(Form1->Enabled);
  const std::vector<String> z = Zeilen(Form29->frm29_grdTabelle);
  ASSERT_EQ(z.size(), 6u);
  EXPECT_EQ(z[0], "|00001|\\\\PC-01|192.0.2.10||SMB|Server//pc|6|");
  EXPECT_EQ(z[3], "|00004|\\\\PC-01\\Laserdrucker 2. OG|||SMB|Drucker:Laserdrucker 2. OG #3|3|");
  EXPECT_EQ(z[5], "|00006|//PC-01/daten||/mnt/daten|SMB|Netzlaufwerk|7|");
  EXPECT_EQ(Form29->frm29_lblInfo->Caption(), "Scanliste (6 von 9):");
  EXPECT_EQ(Form29->frm29_btnScannen->Caption(), "S&cannen");
  EXPECT_TRUE(Form29->frm29_btnScannen->Enabled);
  EXPECT_TRUE(Form29->frm29_btnPing->Enabled);
  EXPECT_EQ(Form29->frm29_stbStatus->SimpleText().rfind("Letzte Aktualisierung = ", 0), 0u);
  // No leaves the list as it was.
  Headless()->Answer(IDNO, "Wollen Sie den Scanvorgang nun starten?");
  netz->Kinder.clear();
  Headless()->Click(Form29->frm29_btnScannen);
  EXPECT_EQ(Zeilen(Form29->frm29_grdTabelle), z);
  // A walk that finds nothing: one empty row, 0 of 0, tools off.
  netz->Verbunden.clear();
  Headless()->Answer(IDYES, "Wichtiger Hinweis:");
  Headless()->Click(Form29->frm29_btnScannen);
  EXPECT_EQ(Form29->frm29_lblInfo->Caption(), "Scanliste (0 von 0):");
  EXPECT_EQ(Zeilen(Form29->frm29_grdTabelle), std::vector<String>{""});
  EXPECT_FALSE(Form29->frm29_btnPing->Enabled);
  Form29->Close();
  EXPECT_TRUE(Form1->Enabled);
}

TEST_F(ZarazuderudFenster, KindOptionsLegendAndStartOptions) {
  // Both start options stored on: the window opens with only the refresh on and scans without
  // loading the saved list.
  std::ofstream(Pfad("Zarazuderud.txt"), std::ios::binary) << " alt\r\n|00001|alt|||||5|\r\n";
  Ini("[NetzScan]\nAutoAkt=-1\nAutoSicher=-1\nAllgemein=0\nDomäne=0\nDrucker=0\nNetzLW=0\nOhne=0\nServer=0\n");
  Oeffnen(Form29);
  TCheckListBox* o = Form29->frm29_chkOpts;
  EXPECT_TRUE(o->Checked[1]);
  EXPECT_FALSE(o->Checked[9]);
  EXPECT_FALSE(Form29->E.oAutoSicher);
  // With every kind off the scan cannot start (it was not asked either).
  EXPECT_FALSE(Form29->frm29_btnScannen->Enabled);
  EXPECT_NE(Form29->frm29_grdTabelle->Cells[0][1], "|00001|alt|||||5|");
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(Form29->frm29_imgLegende[i]->Enabled);
    EXPECT_EQ(Form29->frm29_lblLegende[i]->Font->Color, clGray);
  }
  // The legend "Server/PC" switches its option on and enables the scan.
  Headless()->Click(Form29->frm29_lblLegende[5]);
  EXPECT_TRUE(o->Visible);
  EXPECT_TRUE(o->Checked[7]);
  EXPECT_TRUE(Form29->E.Arten.oServer);
  EXPECT_TRUE(Form29->frm29_btnScannen->Enabled);
  EXPECT_TRUE(Form29->frm29_imgLegende[5]->Enabled);
  // A check given to the saved list while the refresh is on is removed at once; taking the
  // refresh off lets it stay.
  o->Checked[9] = true;
  Form29->frm29_chkOptsClickCheck(nullptr);
  EXPECT_FALSE(o->Checked[9]);
  o->Checked[1] = false;
  o->Checked[9] = true;
  Form29->frm29_chkOptsClickCheck(nullptr);
  EXPECT_TRUE(Form29->E.oAutoSicher);
  EXPECT_FALSE(Form29->E.oAutoAkt);
  Form29->Close();
  TIniFile ini(Pfad("kunde.ini"));
  EXPECT_TRUE(ini.ReadBool("Netzscan", "Server", false));
  EXPECT_FALSE(ini.ReadBool("NETZSCAN", "AutoAkt", true));
}

TEST_F(ZarazuderudFenster, SavedListRoundTripCaseAndAddressScanner) {
  Ini("[NetzScan]\nAutoSicher=0\nGrossKlein=-1\n");
  Headless()->Answer(IDYES, "Wichtiger Hinweis:");
  Oeffnen(Form29);
  EXPECT_TRUE(Form29->frm29_chkGrKlein->Checked);
  EXPECT_FALSE(Form29->frm29_btnIPScan->Visible);  // no scanner program configured
  const std::vector<String> vorher = Zeilen(Form29->frm29_grdTabelle);
  Form29->frm29_chkGrKlein->Checked = false;
  // Saving on: the end writes the list, the close box would not.
  Form29->frm29_chkOpts->Checked[1] = false;
  Form29->frm29_chkOpts->Checked[9] = true;
  Form29->frm29_chkOptsClickCheck(nullptr);
  Headless()->Click(Form29->frm29_btnBeenden);
  const std::string datei = Lesen(Pfad("Zarazuderud.txt"));
  EXPECT_NE(datei.find(vorher[1] + "\r\n"), std::string::npos);
  {
    TIniFile ini(Pfad("kunde.ini"));
    EXPECT_FALSE(ini.ReadBool("Netzscan", "GrossKlein", true));
    ini.WriteString("Netzscan", "IPScanner", "/opt/scanner/ipscan");
  }
  Oeffnen(Form29);
  EXPECT_EQ(Zeilen(Form29->frm29_grdTabelle), vorher);
  const String n = IntToStr(static_cast<int>(vorher.size()));
  EXPECT_EQ(Form29->frm29_lblInfo->Caption(), "Scanliste (" + n + " von " + n + "):");
  ASSERT_TRUE(Form29->frm29_btnIPScan->Visible);
  launcher->Calls.clear();
  Headless()->Click(Form29->frm29_btnIPScan);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv, std::vector<String>{"/opt/scanner/ipscan"});
  Form29->Close();
}

TEST_F(ZarazuderudFenster, PingNeedsAnAddressAndGridColours) {
  Headless()->Answer(IDYES, "Wichtiger Hinweis:");
  Oeffnen(Form29);
  TStringGrid* g = Form29->frm29_grdTabelle;
  g->Row = 7;  // the connected drive has no address
  Headless()->Click(Form29->frm29_btnPing);
  EXPECT_EQ(Headless()->LastBox().Text, "TCP/IP Adresse nicht gültig! => ");
  g->Row = 2;  // row 1 is the workgroup
  launcher->Calls.clear();
  Headless()->Click(Form29->frm29_btnPing);
  EXPECT_EQ(Headless()->LastBox().Text, "Starte Ping auf 192.0.2.10");
  EXPECT_EQ(Form29->frm29_lblTCP->Caption(), "192.0.2.10");
  ASSERT_FALSE(launcher->Calls.empty());  // the command, then the viewer of its output
  EXPECT_EQ(launcher->Calls[0].Argv.back(), "192.0.2.10");

  g->Row = 5;
  for (int c = 0; c < 6; ++c) g->ColWidths[c] = 70;
  TBitmap* bild = Headless()->PaintControl(g);
  auto farbe = [&](int c, int r) {
    const TRect z = g->CellRect(c, r);
    return bild->Canvas->Pixels[z.Right - 3][z.Top + 3];
  };
  EXPECT_EQ(farbe(2, 0), TColor(0xFFDDFF));
  EXPECT_EQ(farbe(0, 2), TColor(0xFFDDFF));  // column 0 on the fixed colour
  EXPECT_EQ(farbe(2, 1), TColor(0xEEEEEE));  // odd rows grey
  EXPECT_EQ(farbe(2, 2), clWhite);
  // The symbol of the row's kind is drawn at the left of column 0.
  const TRect s = g->CellRect(0, 1);
  int anders = 0;
  for (int x = s.Left + 2; x < s.Left + 18; ++x)
    for (int y = s.Top; y < s.Top + 16; ++y)
      if (bild->Canvas->Pixels[x][y] != TColor(0xFFDDFF)) ++anders;
  EXPECT_GT(anders, 30);
  // The marked row's host cell gets a red frame.
  const TRect m = g->CellRect(1, 5);
  EXPECT_EQ(bild->Canvas->Pixels[m.Left + 10][m.Top], clRed);
  Form29->Close();
}

// "&Weitere...": the main window's network functions popup beside the button, its command run for
// the marked row's address with the list as caller.
TEST_F(ZarazuderudFenster, MoreOpensTheNetworkPopupBesideItsButton) {
  Headless()->Answer(IDYES, "Wichtiger Hinweis:");
  Oeffnen(Form29);
  WeitereWaehlen(Form29, Form29->frm29_grdTabelle, 2, Form29->frm29_btnNetzMenue, "frm1_MenuZusatz_Netz_Trace");
  EXPECT_EQ(Form29->frm29_lblTCP->Caption(), "192.0.2.10");
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls[0].Argv, NetCommandArgv(4, "192.0.2.10"));
  Form29->Close();
}

}  // namespace
