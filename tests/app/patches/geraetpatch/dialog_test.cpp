// The patch dialog on the tenant: opened from the socket field in edit mode and from the device
// list in display mode, rows edited through the pickers and handed back to the field input.
#include <gtest/gtest.h>

#include <fstream>

#include "app/patches/patches_fixture.h"
#include "patch_driver.h"
#include "platform/vcl/core/inifiles.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace patchdriver;

namespace {

class PatchDialog : public patchtest::PatchTest {
 protected:
  // Opens the dialog from the device's socket field as the field editor does; `schritte` runs
  // inside the modal dialog after its start.
  void Bearbeiten(const String& geraet, std::function<void(TForm13*)> schritte) {
    Zeigen(geraet);
    Form1->Geraete->frm1_cbBereiche->Tag = 8;
    Form1->Geraete->frm1_tmrGeraet->Tag = 0;
    Form1->Geraete->frm1_tmrGeraetTimer(nullptr);
    H()->SetModalDriver("TForm13", [&](TCustomForm*) {
      Starten();
      schritte(Form13);
    });
    H()->AdvanceClock(250);
    H()->SetModalDriver("TForm13", nullptr);
  }
  String Feld(int n) { return DateiPipe(1, n, Form1->Geraete->frm1_grdGeraet->Cells[1][0], ""); }
};

TEST_F(PatchDialog, EditModeStoresARowAndHandsBackSorted) {
  Bearbeiten("Dose-005", [&](TForm13* d) {
    EXPECT_EQ(d->Caption(), "Geräte Patchangaben editieren");
    EXPECT_EQ(d->frm13_panInfo->Caption(), "Konfigurationsmodus");
    EXPECT_EQ(d->frm13_lblInfo->Caption(), "Dose-005");
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][1], "|Dose|R1|A  (Ports_24)|005|||");
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][2], "|1. Patch|R1|A  (Ports_24)|5|||");
    // Row 3 (the 2nd patch): R10, panel B, port 7.
    ASSERT_TRUE(ZeileOeffnen(3));
    ASSERT_TRUE(d->frm13_panEingabe_2->Visible);
    EXPECT_EQ(d->frm13_lbl25_2->Caption(), "2. Patch:");
    ASSERT_TRUE(Waehle(d->frm13_lbSchrank_2, "R10"));
    EXPECT_EQ(d->frm13_lblSchrank->Caption(), "R10");
    // NurPorts: the "[leer]" panel is not offered.
    EXPECT_EQ(d->frm13_lbPanel_2->Items->IndexOf("L"), -1);
    ASSERT_TRUE(Waehle(d->frm13_lbPanel_2, "B"));
    EXPECT_EQ(d->frm13_lbPorts_2->Items->Count, 24);
    ASSERT_TRUE(Waehle(d->frm13_lbPorts_2, "7"));
    EXPECT_EQ(d->frm13_edPorts_2->Text(), "7");
    H()->Click(d->frm13_btnEintragen_2);  // the silent check finds no other device
    EXPECT_FALSE(d->frm13_panEingabe_2->Visible);
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][3], "|2. Patch|R10|B  (Patchpanel_24)|7|||");
    EXPECT_EQ(d->frm13_btnBeenden->Tag, 1);
    H()->Click(d->frm13_btnBeenden);
  });
  EXPECT_FALSE(Form13->Visible);
  EXPECT_EQ(Feld(9), "R1:A:005");
  EXPECT_EQ(Feld(8), "R1:A:5,R10:B:7");
  EXPECT_TRUE(Form1->Enabled);
}

TEST_F(PatchDialog, DuplicateQuestionAndIncompleteEntry) {
  Bearbeiten("Dreissig", [&](TForm13* d) {
    // R1:A:5 is held by Dose-005: the silent check asks; No keeps the panel open and "&Ok" usable.
    ASSERT_TRUE(ZeileOeffnen(1));
    ASSERT_TRUE(Waehle(d->frm13_lbSchrank_2, "R1"));
    ASSERT_TRUE(Waehle(d->frm13_lbPanel_2, "A"));
    ASSERT_TRUE(Waehle(d->frm13_lbPorts_2, "5"));
    H()->Answer(IDNO, "Dose-005");
    H()->Click(d->frm13_btnEintragen_2);
    EXPECT_TRUE(d->frm13_panEingabe_2->Visible);
    EXPECT_TRUE(d->frm13_btnEintragen_2->Enabled);
    // An entry without a port is stored after the question; the check is skipped for it.
    d->frm13_lbPorts_2->ItemIndex = -1;
    d->frm13_edPorts_2->Text = "";
    H()->Answer(IDYES, "nicht vollständig: R1:A:");
    H()->Click(d->frm13_btnEintragen_2);
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][1], "|Dose|R1|A  (Ports_24)||||");
    H()->Click(d->frm13_btnBeenden);
  });
  // The socket is the incomplete entry; all 30 patches come back, sorted, none lost.
  EXPECT_EQ(Feld(9), "R1:A:");
  std::vector<String> p;
  String liste = Feld(8);
  EXPECT_EQ(std::count(liste.begin(), liste.end(), ',') + 1, 30);
  EXPECT_EQ(liste.substr(0, 20), "R1:B:1,R1:B:10,R1:B:");
  EXPECT_NE(liste.find("R1:B:30"), String::npos);
}

TEST_F(PatchDialog, DevicePortClearsPatchesAndCloseBoxCancels) {
  Bearbeiten("Dreissig", [&](TForm13* d) {
    ASSERT_TRUE(ZeileOeffnen(5));
    ASSERT_TRUE(Waehle(d->frm13_lbSchrank_2, "[Geräteport]"));
    EXPECT_TRUE(d->frm13_lbGeraet_2->Visible);
    EXPECT_FALSE(d->frm13_lbPanel_2->Visible);
    d->frm13_edPanel_2->Text = "Dose-005";
    d->frm13_btnGeraet_2Click(nullptr);               // "Patches" (shown in debug mode)
    EXPECT_EQ(d->frm13_lbGeraet_2->Items->Count, 2);  // its socket and its patch
    d->frm13_edPorts_2->Text = "17";
    H()->Answer(IDYES, "Geräteport zuordnen");
    H()->Click(d->frm13_btnEintragen_2);
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][1], "|Dose|[Geräteport]|Dose-005|17|||");
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][2], "|1. Patch||||||");
    H()->Click(d->frm13_btnBeenden);
  });
  EXPECT_EQ(Feld(9), "[Geräteport]:Dose-005:17");
  EXPECT_EQ(Feld(8), "");

  // The close box hands nothing back and cancels the field input.
  Bearbeiten("Dose-005", [&](TForm13* d) {
    ASSERT_TRUE(ZeileOeffnen(2));
    H()->Answer(IDYES, "wirklich löschen");
    H()->Click(d->frm13_imgLoeschen_2);
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][2], "|1. Patch||||||");
    H()->CloseBox(d);
  });
  EXPECT_EQ(Feld(8), "R1:A:5");
  EXPECT_FALSE(Form1->Geraete->frm1_panEingabe->Visible);
}

TEST_F(PatchDialog, DisplayModeRefusesEditingAndSettingsAreStored) {
  Zeigen("Dose-005");
  Form13->frm13_lbl_iRow->Tag = 0;
  H()->SetModalDriver("TForm13", [&](TCustomForm*) {
    Starten();
    TForm13* d = Form13;
    EXPECT_EQ(d->frm13_panInfo->Caption(), "Nur Anzeigemodus");
    EXPECT_EQ(d->frm13_btnBeenden->Caption(), "Beenden");
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][1], "|Dose|R1|A  (Ports_24)|005|||");
    // A fresh kunde.ini: the patch half 460 wide, the columns 100, 182, 107, 75, client width 700.
    EXPECT_EQ(d->frm13_panLeft->Width, 460);
    EXPECT_EQ(d->frm13_grdPatch->ColWidths[1], 182);
    EXPECT_EQ(d->frm13_grdPatch->ColWidths[3], 75);
    EXPECT_EQ(d->ClientWidth, 700);
    H()->Answer(IDOK, "nur im Anzeigemodus");
    ASSERT_TRUE(ZeileOeffnen(2));
    EXPECT_FALSE(d->frm13_panEingabe_2->Visible);
    // Turning the panel annotation off reloads the grid without it.
    d->frm13_chkOpts->Visible = true;
    H()->Click(d->frm13_imgOptionen);
    d->frm13_chkOpts->Checked[8] = false;
    d->frm13_chkOptsClickCheck(nullptr);
    EXPECT_EQ(d->frm13_grdPatch->Cells[0][1], "|Dose|R1|A|005|||");
    H()->Click(d->frm13_btnBeenden);
  });
  Form1->Geraete->frm1_img1_GeraetPatchClick(nullptr);
  TIniFile ini(Form1->zKundeIni);
  EXPECT_FALSE(ini.ReadBool("Patches", "PanelInfoT", true));
  EXPECT_EQ(ini.ReadInteger("Patches", "Splitter", 0), 460);
  EXPECT_EQ(ini.ReadString("Patches", "GrdBreiten", ""), "|182|107|75|");
  EXPECT_EQ(ini.ReadInteger("Patches", "KoordX", -1), -1);  // window positions are not kept
  EXPECT_EQ(Feld(8), "R1:A:5");
}

}  // namespace

namespace {

// Port occupancy of the rack shown, from the main window's device list (hidden rows too).
TEST_F(PatchDialog, OccupancyOfTheRackWithItsBounds) {
  Form13->frm13_lblSchrank->Caption = "R1";
  // A row hidden by the list's filter counts like a visible one.
  const int r = StrToInt(DatenAktuell(92, 0, "Dreissig", ""));
  Liste()->RowHeights[r] = 0;
  Form13->frm13_btnPortDatenClick(nullptr);
  const String text = Form13->frm13_lblPortDaten->Caption();
  EXPECT_NE(text.find("|R1:A:9,16711680,Dreissig|R1:B:1,16711680,Dreissig|"), String::npos) << text;
  EXPECT_NE(text.find("R1:B:24,"), String::npos);
  EXPECT_EQ(text.find("R1:B:25,"), String::npos);  // the 24 patches bound
  EXPECT_EQ(text.find("R10:"), String::npos);      // R10 is another rack
  EXPECT_EQ(text.find("XR1:"), String::npos);
  EXPECT_EQ(text.find("r1:"), String::npos);      // so is r1
  EXPECT_NE(text.find("|R1:L:,"), String::npos);  // an incomplete entry is an item
  EXPECT_FALSE(Form13->frm13_proBalken->Visible);
  // With the input panel open on another rack, the list is built for that rack.
  Form13->frm13_panEingabe_2->Visible = true;
  Form13->frm13_lbSchrank_2->Items->Add("R10");
  Form13->frm13_lbSchrank_2->ItemIndex = 0;
  Form13->frm13_btnPortDatenClick(nullptr);
  EXPECT_EQ(String(Form13->frm13_lblPortDaten->Caption()).substr(0, 10), "|R10:B:A1,");
}

}  // namespace

namespace {

// The rack view follows the selected row: a database failure counts as "not found", a rack row of
// `schraenke` is loaded and drawn, a row of the rack shown loads nothing again.
TEST_F(PatchDialog, RackViewLoadsTheRackOfTheSelectedRow) {
  std::ofstream(std::filesystem::path(Form1->zKundeIni.c_str()), std::ios::binary)
      << "[Patches]\r\nVorschau=1\r\nWarnungInfo=0\r\nPortsBelegt=1\r\n";
  Zeigen("Dose-005");
  H()->SetModalDriver("TForm13", [&](TCustomForm*) {
    TForm13* d = Form13;
    // No table `schraenke` yet: the loader's failure text counts as not found.
    H()->Answer(IDOK, "Schrankdaten nicht gefunden!?\r\r=>R1");
    Starten();
    H()->AdvanceClock(250);
    EXPECT_TRUE(d->frm13_imgWarnungS_2->Visible);
    EXPECT_EQ(d->frm13_lblSchrank->Caption(), "");
    auto c = testdb::RootConnection(objtest::DbName());
    String sql = "CREATE TABLE schraenke (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (int f = 1; f <= 41; ++f)
      sql += ", `" + String(f < 10 ? "0" : "") + IntToStr(f) + (f == 1 ? "_Schrankname" : "_F") + "` TEXT";
    testdb::Exec(c.get(), sql + ")");
    String werte = "INSERT INTO schraenke VALUES (NULL";
    const String satz = patchtest::Schrank("R1", "Gruppe A", patchtest::Layout());
    for (int f = 1; f <= 41; ++f) werte += ", " + EscapeLiteral(c.get(), DateiPipe(1, f, satz, ""));
    testdb::Exec(c.get(), werte + ")");
    // Selecting the patch row (R1 again) loads the rack now.
    d->frm13_grdPatch->Row = 2;
    H()->AdvanceClock(250);
    EXPECT_FALSE(d->frm13_imgWarnungS_2->Visible);
    EXPECT_EQ(d->frm13_lblSchrank->Caption(), "R1");
    EXPECT_EQ(DateiPipe(1, 1, d->frm13_lblDaten->Caption(), ""), "R1");
    EXPECT_EQ(d->frm13_lblSchrankGr->Caption(), "Gruppe A  (2. Position)");
    EXPECT_EQ(d->frm13_grdSchrank->Tag, 42);
    EXPECT_NE(String(d->frm13_lblPortDaten->Caption()).find("R1:A:5,"), String::npos);
    // The marked panel of row 2 is A; the port occupancy reached the panel rows.
    bool belegt = false;
    for (int r = 4; r < d->frm13_grdSchrank->RowCount; ++r)
      if (String(d->frm13_grdSchrank->Cells[8][r]).find("R1:A:") != String::npos) belegt = true;
    EXPECT_TRUE(belegt);
    // Clicks: an empty panel has no lines, the header of the drawn rack shows its information.
    TStringGrid* g = d->frm13_grdSchrank;
    int leer = -1, ports = -1;
    for (int r = 4; r < g->RowCount; ++r) {
      if (Trim(String(g->Cells[5][r])) == "L") leer = r;
      if (Trim(String(g->Cells[5][r])) == "A") ports = r;
    }
    ASSERT_GT(leer, 0);
    ASSERT_GT(ports, 0);
    g->TopRow = 0;
    g->LeftCol = 0;
    for (int c = 1; c <= 6; ++c) g->ColWidths[c] = 20;
    g->ColWidths[7] = 300;
    g->Width = 800;
    g->Height = 600;
    for (int r = 0; r < g->RowCount; ++r) g->RowHeights[r] = 12;
    const TRect l8 = g->CellRect(8, leer);
    H()->Answer(IDOK, "keine Leitungsdaten enthalten.\r\rName\t: L\rTyp \t: [leer]");
    H()->MouseDown(g, mbLeft, TShiftState(), l8.Left + 2, l8.Top + 2);
    const TRect k7 = g->CellRect(7, 1);
    H()->Answer(IDOK, "Schrankinformation:");
    H()->MouseDown(g, mbLeft, TShiftState(), k7.Left + 2, k7.Top + 2);
    // The device name over an occupied port: the painter writes the port areas.
    H()->PaintControl(g);
    const String flaechen = Trim(String(g->Cells[14][ports]));
    ASSERT_NE(flaechen, "");
    const String f1 = "|" + StringReplace(DateiPipe(1, 1, flaechen, "!!"), ";", "|", rfReplaceAll) + "|";
    const TRect p7 = g->CellRect(7, ports);
    const int x = (StrToInt(DateiPipe(1, 1, f1, "!!")) + StrToInt(DateiPipe(1, 3, f1, "!!"))) / 2;
    const int y = (StrToInt(DateiPipe(1, 2, f1, "!!")) + StrToInt(DateiPipe(1, 4, f1, "!!"))) / 2;
    H()->MouseMove(g, TShiftState(), p7.Left + x, p7.Top + y);
    EXPECT_TRUE(d->frm13_stGeraInfo->Visible);
    EXPECT_EQ(Trim(String(d->frm13_stGeraInfo->Caption())), DateiPipe(1, 5, f1, ""));
    H()->MouseMove(g, TShiftState(), 1, 1);
    EXPECT_FALSE(d->frm13_stGeraInfo->Visible);
    // Three moves of the panel height redraw once, 250 ms after the last.
    g->Tag = -1;
    for (int h : {20, 25, 35}) {
      d->frm13_trbSchrHoehe->Position = h;
      H()->AdvanceClock(100);
    }
    EXPECT_EQ(g->Tag, -1);
    H()->AdvanceClock(250);
    EXPECT_EQ(g->Tag, 42);
    EXPECT_EQ(d->iHEHoehe, 35);
    H()->Click(d->frm13_btnBeenden);
  });
  Form1->Geraete->frm1_img1_GeraetPatchClick(nullptr);
}

}  // namespace

namespace {

// Each yes/no option of [Patches], turned against its default in the dialog, is stored under its
// key and comes back from it on the next show.
TEST_F(PatchDialog, EveryOptionIsStoredUnderItsKeyAndReadBack) {
  // liste 1: the patch options, 2: the rack view's options, 0: a check box of its own.
  // clang-format off
  const struct {
    const char* schluessel;
    bool standard;
    int liste, zeile;
  } optionen[] = {{"NurPorts", true, 1, 1},     {"EingabeFrei", false, 1, 2}, {"WarnungInfo", true, 1, 3},
                  {"RahmenZ", false, 1, 4},     {"RahmenS", false, 1, 5},     {"ZeileGrau", true, 1, 6},
                  {"PatchSorts", true, 1, 7},   {"PanelInfoT", true, 1, 8},   {"PortsBelegt", true, 2, 1},
                  {"AutoHoehe", true, 2, 2},    {"PatchPanel", true, 2, 3},   {"PanelInfo", true, 2, 4},
                  {"Vorschau", false, 0, 0},    {"PatchPruef", true, 0, 1}};
  // clang-format on
  auto kaestchen = [](TForm13* d, int zeile) { return zeile == 0 ? d->frm13_chkVorschau : d->frm13_chkPruefen_2; };
  auto wert = [&](TForm13* d, int liste, int zeile) -> bool {
    if (liste == 0) return kaestchen(d, zeile)->Checked;
    return (liste == 1 ? d->frm13_chkOpts : d->frm13_chkOptsS)->Checked[zeile];
  };
  Zeigen("Dose-005");
  H()->SetModalDriver("TForm13", [&](TCustomForm* f) {
    Starten();
    TForm13* d = Form13;
    for (const auto& o : optionen) {
      ASSERT_EQ(wert(d, o.liste, o.zeile), o.standard) << o.schluessel;
      if (o.liste == 0) {
        kaestchen(d, o.zeile)->Checked = !o.standard;
        if (o.zeile == 0)
          d->frm13_chkVorschauClick(nullptr);
        else
          d->frm13_chkPruefen_2Click(nullptr);
      } else {
        (o.liste == 1 ? d->frm13_chkOpts : d->frm13_chkOptsS)->Checked[o.zeile] = !o.standard;
      }
    }
    d->frm13_chkOptsClickCheck(nullptr);
    d->frm13_chkOptsSClickCheck(nullptr);
    H()->CloseBox(f);
  });
  Form1->Geraete->frm1_img1_GeraetPatchClick(nullptr);
  {
    TIniFile ini(Form1->zKundeIni);
    for (const auto& o : optionen)
      EXPECT_EQ(ini.ReadBool("Patches", o.schluessel, o.standard), !o.standard) << o.schluessel;
  }
  H()->SetModalDriver("TForm13", [&](TCustomForm* f) {
    Starten();
    for (const auto& o : optionen) EXPECT_EQ(wert(Form13, o.liste, o.zeile), !o.standard) << o.schluessel;
    H()->CloseBox(f);
  });
  Form1->Geraete->frm1_img1_GeraetPatchClick(nullptr);
}

// Settings of the three windows: limits on reading, window bounds written only when positions are
// kept, the other keys on every close.
TEST_F(PatchDialog, SettingsLimitsAndWindowBounds) {
  std::ofstream(std::filesystem::path(Form1->zKundeIni.c_str()), std::ios::binary)
      << "[Patches]\r\nSplitter=500\r\nGrdBreiten=|200|50|50|\r\nHE_Hoehe=2\r\nSchrBreite=100\r\n"
      << "[GHistorie]\r\nStartX=-5\r\nStartY=20\r\nStartB=300\r\nStartH=100\r\n";
  Zeigen("Dose-005");
  H()->SetModalDriver("TForm13", [&](TCustomForm*) {
    Starten();
    TForm13* d = Form13;
    EXPECT_EQ(d->frm13_panLeft->Width, 500);
    EXPECT_EQ(d->frm13_grdPatch->ColWidths[0], 100);
    EXPECT_EQ(d->frm13_grdPatch->ColWidths[1], 200);
    EXPECT_EQ(d->frm13_grdPatch->ColWidths[3], 50);
    EXPECT_EQ(d->frm13_trbSchrHoehe->Position, 5);
    EXPECT_EQ(d->frm13_grdSchrank->ColWidths[7], 150);
    // Widening column 0 moves the click zones with it: the clear zone is now 110 to 130.
    d->frm13_grdPatch->ColWidths[0] = 150;
    const TRect z = d->frm13_grdPatch->CellRect(0, 3);
    d->frm13_btnBeenden->Tag = 0;
    H()->Click(d->frm13_grdPatch, 70, z.Top + 5);
    EXPECT_EQ(d->frm13_btnBeenden->Tag, 0);
    H()->Click(d->frm13_grdPatch, 120, z.Top + 5);
    EXPECT_EQ(d->frm13_btnBeenden->Tag, 1);  // an empty row: nothing visible, but changed
    d->frm13_grdPatch->ColWidths[0] = 100;
    H()->CloseBox(d);
  });
  Form1->Geraete->frm1_img1_GeraetPatchClick(nullptr);
  H()->SetModalDriver("TForm9", [&](TCustomForm* f) {
    EXPECT_EQ(f->Left, 1);
    EXPECT_EQ(f->Top, 20);
    EXPECT_EQ(f->Width, 600);
    EXPECT_EQ(f->Height, 400);
    f->Left = 50;
    H()->CloseBox(f);
  });
  Form1->oKoordinaten = false;
  Form1->Geraete->frm1_img8_AnzeigenClick(nullptr);
  {
    TIniFile ini(Form1->zKundeIni);
    EXPECT_EQ(ini.ReadInteger("Patches", "HE_Hoehe", 0), 5);
    EXPECT_EQ(ini.ReadInteger("Patches", "SchrBreite", 0), 150);
    EXPECT_EQ(ini.ReadInteger("Patches", "Splitter", 0), 500);
    EXPECT_EQ(ini.ReadInteger("GHistorie", "StartX", 0), -5);  // positions not kept
  }
  Form1->oKoordinaten = true;
  Form1->Geraete->frm1_img8_AnzeigenClick(nullptr);
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadInteger("GHistorie", "StartX", 0), 50);
  EXPECT_EQ(ini.ReadInteger("GHistorie", "StartB", 0), 600);
}

}  // namespace
