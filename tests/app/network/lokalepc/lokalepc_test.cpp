// The local computer list: computer rows, kinds, adapter addresses from the lookup's output, device
// matching, the refresh over the workgroup's server list with filter, numbering and symbols, the
// options, the saved list, ping and the grid's colours.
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

TEST(LokalePcDaten, KindsAdapterAddressesAndRows) {
  for (auto [bits, art] : {std::pair{0u, "PC"}, {0x8u, "PDC"}, {0x10u, "BDC"}, {0x18u, "BDC"}, {0x3u, "PC"}})
    EXPECT_EQ(lokalepc::Art(bits), art) << bits;
  const struct {
    const char* text;
    const char* mac;
  } macs[] = {
      {"looking up status of 192.0.2.10,\"mac address = 00-1A-2B-3C-4D-5E\"", "00-1a-2b-3c-4d-5e"},
      {"MAC Address = 00-1A-2B-3C-4D-5E", "00-1a-2b-3c-4d-5e"},
      {"keine antwort", lokalepc::kMacUnbekannt},
      {"mac address = unbekannt", lokalepc::kMacUnbekannt},
      {"mac-1", "ac-1"},  // a slice shorter than an address is taken as far as it goes
      {"", lokalepc::kMacUnbekannt},
  };
  for (const auto& m : macs) EXPECT_EQ(lokalepc::MacAusText(m.text), m.mac) << m.text;
  EXPECT_EQ(lokalepc::KommaText({"a", "b c", "d,e", "f\"g"}), "a,\"b c\",\"d,e\",\"f\"\"g\"");

  lokalepc::Rechner r;
  r.Position = 5;
  r.Geraet = "PC-01";
  r.Typ = "PC (PC)";
  r.Name = "pc-01";
  r.Adresse = "192.0.2.10";
  r.Mac = "00-1a-2b-3c-4d-5e";
  r.Art = "PDC";
  r.Plattform = 500;
  r.Major = 10;
  r.Minor = 2;
  r.Typbits = 4107;
  r.Kommentar = "Empfang";
  r.Symbol = 123;
  EXPECT_EQ(lokalepc::Zeile(r),
            "|00005|PC-01|PC (PC)|Scan:|pc-01|192.0.2.10|00-1a-2b-3c-4d-5e|PDC|500|10.2|4107|Empfang|123|");
  EXPECT_EQ(lokalepc::Platzhalter(), "|00000|<unbekannt>||Scan:|<keine Daten>|||||");
}

TEST(LokalePcDaten, DeviceMatchingFirstRecordWinsNameBeforeAddress) {
  auto rec = [](const char* name, const char* typ, const char* ip) {
    String s = "|" + String(name) + "|" + typ + "|";
    for (int f = 3; f < 12; ++f) s += "|";
    return s + ip + "|";
  };
  const lokalepc::Geraeteabgleich a({rec("Drucker", "DR", " 192.0.2.5 "), rec(" \"Buero-PC\" ", "PC (PC)", ""),
                                     rec("pc-01", "PC", "192.0.2.10"), rec("ANDERER", "SW", "192.0.2.10")});
  // clang-format off
  const struct {
    const char* name;
    const char* ip;
    bool nachName, nachIp;
    const char* geraet;  // nullptr: no match
  } faelle[] = {
      {"PC-01", "192.0.2.10", true, true, "pc-01"},    // name and address on the same record
      {"buero-pc", "", true, true, "Buero-PC"},        // quotes removed, case ignored, trimmed
      {"xyz", "192.0.2.5", true, true, "Drucker"},     // address trimmed
      {"anderer", "192.0.2.10", true, true, "pc-01"},  // the earlier record's address wins over a later name
      {"anderer", "192.0.2.10", true, false, "ANDERER"},
      {"pc-01", "", false, true, nullptr},
      {"xyz", "192.0.2.99", true, true, nullptr},
  };
  // clang-format on
  for (const auto& f : faelle) {
    String g = "-", t = "-";
    const bool treffer = a.Suchen(f.name, f.ip, f.nachName, f.nachIp, g, t);
    EXPECT_EQ(treffer, f.geraet != nullptr) << f.name;
    if (f.geraet) {
      EXPECT_EQ(g, f.geraet) << f.name;
    }
  }
}

class LokalePcFenster : public NetzlistenTest {
 protected:
  // Server1, PC-01, Laser, Mein-PC (this workstation) and Buero-PC (not resolvable).
  void Buero() {
    Server({"Server1", "PC-01", "Laser", "Mein-PC", "Buero-PC"});
    netz->Server.Entries[1].Type = 0x8;
    netz->Server.Entries[1].Comment = "Empfang";
    netz->Adressen = {{"Server1", {"192.0.2.1"}}, {"PC-01", {"192.0.2.10"}}, {"Mein-PC", {"192.0.2.20"}}};
    launcher->Ausgabe["PC-01"] =
        "Looking up status of 192.0.2.10\n\tPC-01 <00> B <ACTIVE>\n\n\tMAC Address = 00-1A-2B-3C-4D-5E\n";
    launcher->Fehlstart = {"Buero-PC"};
    Geraete({{"Drucker3", "DR (Drucker)", "192.0.2.20"},
             {"\"Buero-PC\"", "PC (PC)", ""},
             {" pc-01 ", "PC (PC)", "192.0.2.99"}});
  }
  // Opens the window on Buero(): the lookup of Buero-PC cannot start, which the window reports.
  void BueroOeffnen() {
    Headless()->Answer(IDOK, "Fehler beim Starten vom Programm!?\r\r=>ping -c 1 -W 1 Buero-PC");
    Oeffnen(Form18);
  }
};

TEST_F(LokalePcFenster, RefreshFiltersNumbersMatchesAndMarks) {
  Buero();
  Ini("[LokalePC]\nFilterTxt=pc\n");
  Oeffnen(Form18);
  EXPECT_FALSE(Form1->Enabled);
  // Rows keep their positions in the server list; Server1 and Laser are filtered out.
  const std::vector<String> z = Zeilen(Form18->frm18_grdTabelle);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0], "|00002|pc-01|PC (PC)|Scan:|PC-01|192.0.2.10|00-1a-2b-3c-4d-5e|PDC|0|0.0|8|Empfang|125|");
  EXPECT_EQ(z[1], "|00004|Drucker3|DR (Drucker)|Scan:|Mein-PC|192.0.2.20|" + String(lokalepc::kMacUnbekannt) +
                      "|PC|0|0.0|0||123|");
  EXPECT_EQ(z[2], "|00005|Buero-PC|PC (PC)|Scan:|Buero-PC||" + String(lokalepc::kMacUnbekannt) + "|PC|0|0.0|0||124|");
  // The adapter lookup: network command 8 per computer (its ping first, then the neighbour table
  // or the NetBIOS status), its output file deleted first, so a start that failed leaves no
  // earlier computer's output behind.
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls[0].Argv, NetCommandArgv(8, "PC-01"));
  bool nmb = false;
  for (const SpawnRequest& c : launcher->Calls) {
    EXPECT_GT(c.TimeoutMs, 0);
    nmb = nmb || c.Argv == std::vector<String>{"nmblookup", "-A", "PC-01"};
  }
  EXPECT_TRUE(nmb);
  EXPECT_FALSE(FileExists(Pfad("Netzdaten_Mac.txt")));
  EXPECT_TRUE(Headless()->Boxes.Read("Fehler beim Starten vom Programm!?\r\r=>ping -c 1 -W 1 Buero-PC"));
  EXPECT_EQ(Form18->frm18_lbl1->Caption(), "Einträge (3)");
  EXPECT_EQ(Form18->frm18_stbStatus->SimpleText().rfind(" Letzte Aktualisierung = ", 0), 0u);
  EXPECT_EQ(Form18->frm18_stbStatus->SimpleText().substr(Form18->frm18_stbStatus->SimpleText().size() - 14),
            "    Filter: pc");
  for (TControl* c : std::initializer_list<TControl*>{Form18->frm18_btnPing, Form18->frm18_btnNetzMenue,
                                                      Form18->frm18_btnSuchen, Form18->frm18_btnAktuell})
    EXPECT_TRUE(c->Enabled) << String(c->Name);
  EXPECT_TRUE(Form18->frm18_grdTabelle->Visible && Form18->frm18_grdTabelle->Enabled);
  Form18->Close();
  EXPECT_TRUE(Form1->Enabled);
}

TEST_F(LokalePcFenster, OptionsDecideAddressMatchingAndTools) {
  // clang-format off
  const struct {
    const char* ini;
    const char* pc01;  // the device column of PC-01's row
    int symbol;
    bool ping;
  } faelle[] = {
      {"IPGerät=0\nNameGerät=0\n", "<Option deaktiviert>", 125, true},
      {"TCP_IP=0\nNameGerät=0\n", "<Unbekannt>", 124, false},
      {"TCP_IP=0\n", "pc-01", 124, false},  // matched by name without an address
      {"NameGerät=0\n", "<Unbekannt>", 125, true},  // the device's address differs
  };
  // clang-format on
  for (const auto& f : faelle) {
    Buero();
    launcher->Calls.clear();
    Ini(std::string("[LokalePC]\nMAC=0\n") + f.ini);
    Oeffnen(Form18);
    const String z = Form18->frm18_grdTabelle->Cells[0][2];
    EXPECT_EQ(kit::F(2, z), f.pc01) << f.ini;
    EXPECT_EQ(kit::F(13, z), IntToStr(f.symbol)) << f.ini;
    EXPECT_EQ(Form18->frm18_btnPing->Enabled, f.ping) << f.ini;
    EXPECT_TRUE(launcher->Calls.empty());
    Form18->Close();
  }
}

TEST_F(LokalePcFenster, ServerListFailingOrLongerThanReturned) {
  Buero();
  netz->Server.Result = 6118;
  Oeffnen(Form18);
  EXPECT_EQ(Form18->frm18_lbl1->Caption(), "Einträge (0)");
  EXPECT_EQ(Form18->frm18_grdTabelle->Cells[0][1], lokalepc::Platzhalter());
  EXPECT_FALSE(Form18->frm18_btnPing->Enabled);
  Form18->Close();

  Server({"PC-01"});
  netz->Server.Result = 234;
  netz->Server.Total = 7;
  Headless()->Answer(IDOK, "Alle Einträge: 7");
  Oeffnen(Form18);
  EXPECT_EQ(Headless()->LastBox().Caption, "Mehr Einträge verfügbar!");
  EXPECT_EQ(Form18->frm18_lbl1->Caption(), "Einträge (1)");
  Form18->Close();
}

TEST_F(LokalePcFenster, SavedListRoundTripOnlyThroughEnd) {
  Buero();
  BueroOeffnen();
  const std::vector<String> vorher = Zeilen(Form18->frm18_grdTabelle);
  const String status = Form18->frm18_stbStatus->SimpleText();
  Headless()->Click(Form18->frm18_btnBeenden);
  EXPECT_FALSE(Form18->Visible);
  const std::string datei = Lesen(Pfad("Lokale_PCs.txt"));
  EXPECT_EQ(datei.substr(0, status.size() + 2), status + "\r\n");
  EXPECT_NE(datei.find(vorher[2] + "\r\n"), std::string::npos);
  // Settings written at close; the next showing loads the list without refreshing.
  Ini(Lesen(Pfad("kunde.ini")) + "");
  {
    TIniFile ini(Pfad("kunde.ini"));
    ini.WriteBool("LokalePC", "AutoAkt", false);
  }
  netz->Server.Entries.clear();
  Oeffnen(Form18);
  EXPECT_EQ(Zeilen(Form18->frm18_grdTabelle), vorher);
  EXPECT_EQ(Form18->frm18_stbStatus->SimpleText(), status);
  EXPECT_EQ(Form18->frm18_lbl1->Caption(), "Einträge (" + IntToStr(static_cast<int>(vorher.size())) + ")");
  EXPECT_TRUE(Form18->frm18_btnSuchen->Enabled);
  // Closing by the close box does not write the list.
  std::ofstream(Pfad("Lokale_PCs.txt"), std::ios::binary) << " nur Status\r\n";
  Headless()->CloseBox(Form18);
  EXPECT_EQ(Lesen(Pfad("Lokale_PCs.txt")), " nur Status\r\n");
  // A list of only the status line: empty, tools off.
  Oeffnen(Form18);
  EXPECT_EQ(Form18->frm18_lbl1->Caption(), "Einträge (0)");
  EXPECT_FALSE(Form18->frm18_btnSuchen->Enabled);
  EXPECT_FALSE(Form18->frm18_btnPing->Enabled);
  Form18->Close();
}

TEST_F(LokalePcFenster, PingAndMoreTakeTheMarkedAddress) {
  Buero();
  BueroOeffnen();
  TStringGrid* g = Form18->frm18_grdTabelle;
  g->Cells[0][3] = "|00005|x||Scan:|Buero-PC|1.2||PC|0|0.0|0||124|";
  g->Row = 3;
  Headless()->Click(Form18->frm18_btnPing);
  EXPECT_EQ(Headless()->LastBox().Text, "TCP/IP Adresse nicht gültig! => 1.2");
  g->Row = 1;
  launcher->Calls.clear();
  launcher->Ausgabe["192.0.2.1"] = "64 bytes from 192.0.2.1: icmp_seq=1\n";
  Headless()->Click(Form18->frm18_btnPing);
  EXPECT_EQ(Headless()->LastBox().Text, "Starte Ping auf 192.0.2.1");
  EXPECT_EQ(Form18->frm18_lblTCP->Caption(), "192.0.2.1");
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls[0].Argv, NetCommandArgv(1, "192.0.2.1"));
  EXPECT_NE(Lesen(Pfad("Netzdaten.txt")).find("64 bytes from 192.0.2.1"), std::string::npos);
  EXPECT_TRUE(Form18->Enabled);
  Form18->Close();
}

// "&Weitere...": the main window's network functions popup beside the button, its command run for
// the marked row's address with the list as caller (disabled while it runs).
TEST_F(LokalePcFenster, MoreOpensTheNetworkPopupBesideItsButton) {
  Buero();
  BueroOeffnen();
  WeitereWaehlen(Form18, Form18->frm18_grdTabelle, 1, Form18->frm18_btnNetzMenue, "frm1_MenuZusatz_Netz_PingEinfach");
  EXPECT_EQ(Form18->frm18_lblTCP->Caption(), "192.0.2.1");
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls[0].Argv, NetCommandArgv(1, "192.0.2.1"));
  Form18->Close();
}

// "Für Gerät IP er&mitteln" from the list's popup resolves the marked row's computer name (field 5)
// and only reports the address for the row's device name (field 2): the list is no device record.
TEST_F(LokalePcFenster, FindingTheAddressTakesTheMarkedComputer) {
  Buero();
  BueroOeffnen();
  Headless()->Answer(IDOK, "Ermittelte IP-Adresse:");
  WeitereWaehlen(Form18, Form18->frm18_grdTabelle, 2, Form18->frm18_btnNetzMenue, "frm1_MenuZusatz_Netz_IpErmitteln");
  EXPECT_TRUE(Headless()->ScriptDone());
  EXPECT_EQ(Headless()->LastBox().Text, "Für das aktuelle Gerät >pc-01<ist die ermittelte IP-Adresse: 192.0.2.10");
  Form18->Close();
}

TEST_F(LokalePcFenster, OptionsListSearchCaseAndFilterEdit) {
  Buero();
  Ini("[LokalePC]\nAutoAkt=0\nMAC=0\nGrossKlein=-1\n");
  Oeffnen(Form18);
  TCheckListBox* o = Form18->frm18_chkOpts;
  EXPECT_TRUE(o->Header[0]);
  EXPECT_FALSE(o->Checked[1]);
  EXPECT_FALSE(o->Checked[3]);
  EXPECT_TRUE(o->Checked[2]);
  EXPECT_TRUE(Form18->frm18_chkGrKlein->Checked);
  o->Checked[2] = false;
  Form18->frm18_chkOptsClickCheck(nullptr);
  EXPECT_FALSE(Form18->E.oTCP_IP);
  EXPECT_FALSE(Form18->frm18_btnPing->Enabled);
  Form18->frm18_chkGrKlein->Checked = false;
  Headless()->Type(Form18->frm18_edFilter, "srv");
  EXPECT_EQ(Form18->frm18_edFilter->Color(), clLime);
  Form18->frm18_btnSuchenClick(nullptr);
  EXPECT_EQ(Headless()->LastBox().Text, "Bitte geben Sie erst einen Suchbegriff an!");
  Form18->Close();
  TIniFile ini(Pfad("kunde.ini"));
  EXPECT_FALSE(ini.ReadBool("LokalePC", "TCP_IP", true));
  EXPECT_FALSE(ini.ReadBool("LokalePC", "GrossKlein", true));
  EXPECT_EQ(ini.ReadString("LokalePC", "FilterTxt", "?"), "");  // the filter is taken at the refresh
}

TEST_F(LokalePcFenster, GridColours) {
  Buero();
  BueroOeffnen();
  TStringGrid* g = Form18->frm18_grdTabelle;
  for (int c = 0; c < 12; ++c) g->ColWidths[c] = c < 5 ? 100 : 10;
  g->Row = 5;
  TBitmap* bild = Headless()->PaintControl(g);
  auto farbe = [&](int c, int r) {
    const TRect z = g->CellRect(c, r);
    return bild->Canvas->Pixels[z.Right - 3][z.Top + 3];  // inside the lines and frames, right of the text
  };
  // clang-format off
  const struct {
    int c, r;
    TColor farbe;
  } faelle[] = {
      {2, 0, TColor(0xFFDDFF)},  // title row
      {0, 1, TColor(0xEEFFEE)},  {2, 1, TColor(0xEEFFEE)},  {3, 1, clWhite},
      {4, 1, TColor(0xFFF8FF)},
      {1, 2, TColor(0xEEFFEE)},  // matched by name
      {1, 3, clRed},             // "<Unbekannt>"
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_EQ(farbe(f.c, f.r), f.farbe) << f.c << "," << f.r;
  // Maroon lines along the bottom and the right edge of a cell.
  const TRect z = g->CellRect(4, 1);
  EXPECT_EQ(bild->Canvas->Pixels[z.Left + 5][z.Bottom - 1], clMaroon);
  EXPECT_EQ(bild->Canvas->Pixels[z.Right - 1][z.Top + 5], clMaroon);
  // The symbol of column 0 is drawn (not all background in its square).
  const TRect s = g->CellRect(0, 3);
  int anders = 0;
  for (int x = s.Left + 1; x < s.Left + 17; ++x)
    for (int y = s.Top + 1; y < s.Bottom - 1; ++y)
      if (bild->Canvas->Pixels[x][y] != TColor(0xEEFFEE)) ++anders;
  EXPECT_GT(anders, 20);
  // Disabled: every cell grey.
  g->Enabled = false;
  bild = Headless()->PaintControl(g);
  EXPECT_EQ(farbe(4, 1), TColor(0xEEEEEE));
  g->Enabled = true;
  Form18->Close();
}

}  // namespace
