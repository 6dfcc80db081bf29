// The device trace against a small tenant on the private test server: devices with plan texts,
// sockets, patches and a device-port hop; racks in table schraenke and in the main window's rack
// list (the list's locations differ, so the source shows); a BMP plan in the picture folder.
#include <filesystem>

#include "app/foundation/oeffner.h"
#include "app/geraetereiter/geraetereiter_fixture.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/network/verfolgung/verfolgung.h"
#include "app/network/verfolgung/verfolgungdaten.h"
#include "app/objects/datensatzdialog.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/graphics/bitmap.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// A rack record: name, height, location, plan, floor plan, x, y.
String Schrank(const String& name, const String& ort, const String& plan, int x, int y) {
  return objtest::Satz(41, {{1, name},
                            {2, "12"},
                            {3, ort},
                            {4, "Wandschrank"},
                            {5, "Gruppe"},
                            {7, plan},
                            {8, "etage.bmp"},
                            {9, IntToStr(x)},
                            {10, IntToStr(y)}});
}

class VerfolgungTest : public devtest::DeviceTabTest {
 protected:
  void SetUp() override {
    DeviceTabTest::SetUp();
    auto c = testdb::RootConnection(objtest::DbName());
    // clang-format off
    for (const String& g : {objtest::Geraet({{1, "Trace-PC"},
                                             {2, "PC (PC)"},
                                             {4, "Halle"},
                                             {7, "halle.bmp  (120/45)    Office: buero.bmp  (3/4)"},
                                             {9, "R1:P1:7"},
                                             {8, "R2:PA:3,RX:PB:12,R3:PC:1"}}),
                            objtest::Geraet({{1, "Hop-PC"}, {7, "c:\\plaene\\Halle.BMP"}, {9, "[Geräteport]:SW-07:LAN1"}}),
                            objtest::Geraet({{1, "SW-07"}, {9, "R3:A:1"}, {8, "R1:A:2,[Geräteport]:X:1"}})})
      Einfuegen(c.get(), g);
    // clang-format on
    testdb::Exec(c.get(), "DROP TABLE IF EXISTS schraenke");
    String sql = "CREATE TABLE schraenke (FELD_ID INT AUTO_INCREMENT PRIMARY KEY, `01_Schrankname` TEXT";
    for (int i = 2; i <= 41; ++i) sql += ", `" + IntToStr(i) + "_F` TEXT";
    testdb::Exec(c.get(), sql + ")");
    const std::vector<String> tabelle = {Schrank("R1", "Keller", "halle.bmp", 40, 30),
                                         Schrank("R2", "Dach", "Halle.BMP", 200, 100),
                                         Schrank("R3", "Hof", "lager.bmp", 50, 50)};
    for (const String& s : tabelle) {
      String ins = "INSERT INTO schraenke VALUES (NULL";
      for (int i = 1; i <= 41; ++i) ins += ", " + EscapeLiteral(c.get(), DateiPipe(1, i, s, ""));
      testdb::Exec(c.get(), ins + ")");
    }
    Laden();
    // The rack list: the same racks, their locations marked as the list's.
    TStringGrid* l = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    l->RowCount = 4;
    for (int r = 1; r <= 3; ++r) {
      const String s = tabelle[static_cast<size_t>(r - 1)];
      l->Cells[0][r] = DateiPipe(2, 3, s, DateiPipe(1, 3, s, "") + " (Liste)");
    }
    std::filesystem::create_directories(dir / "Kunde" / "Grafiken");
    std::filesystem::create_directories(dir / "Temp");
    Form1->zGrafikPfad = (dir / "Kunde" / "Grafiken").string() + "/";
    Form1->zTempPfad = (dir / "Temp").string() + "/";
    Form1->zExtGrafik = "";
    TBitmap b;
    b.SetSize(300, 200);
    b.Canvas->Brush->Color = clWhite;
    b.Canvas->FillRect(TRect(0, 0, 300, 200));
    b.SaveToFile(Form1->zGrafikPfad + "halle.bmp");
    Form25 = new TForm25(nullptr);
    if (!Form2) {
      Form2 = new TForm2(nullptr);
      eigenesForm2_ = true;
    }
    Form1->LayoutsAnwenden();
    D = Form25;
  }
  void TearDown() override {
    if (D->Visible) D->Close();
    delete Form25;
    Form25 = nullptr;
    if (eigenesForm2_) {
      delete Form2;
      Form2 = nullptr;
    }
    DeviceTabTest::TearDown();
  }
  // The dialog opened on the device shown in the main window, its start step run.
  void Oeffnen(const String& geraet) {
    Zeigen(geraet);
    D->Tag = 1;
    D->Show();
    H()->AdvanceClock(250);
  }
  std::vector<String> Items() {
    std::vector<String> out;
    for (int i = 0; i < D->frm25_clb1_Schrank->Items->Count; ++i)
      out.push_back(D->frm25_clb1_Schrank->Items->Strings[i]);
    return out;
  }
  String Koord(int i) { return D->frm25_slSchrKoord->Strings[i]; }
  // The middle of a plan mark's box.
  TPoint Mitte(int i) {
    return TPoint((StrToInt(DateiPipe(1, 2, Koord(i), "!!")) + StrToInt(DateiPipe(1, 4, Koord(i), "!!"))) / 2,
                  (StrToInt(DateiPipe(1, 3, Koord(i), "!!")) + StrToInt(DateiPipe(1, 5, Koord(i), "!!"))) / 2);
  }

  TForm25* D = nullptr;
  bool eigenesForm2_ = false;
};

// A device without a plan: the note says so, and the line of its plan under the picture stays
// empty (no bare "()").
TEST_F(VerfolgungTest, DeviceWithoutAPlanLeavesItsPlanLineEmpty) {
  H()->Answer(IDOK, "keine Grafikzuordnung");
  H()->Answer(IDOK, "Name: [Geräteport]");
  Oeffnen("SW-07");
  EXPECT_TRUE(H()->ScriptDone());
  EXPECT_EQ(D->frm25_lblGeraet->Caption(), "SW-07");
  EXPECT_EQ(D->frm25_lbl1_GrafikG->Caption(), "");
}

TEST_F(VerfolgungTest, StartStepFillsSlotsRacksAndPlanTexts) {
  // RX is in no table and no list: its slot takes no row, its item says so once.
  H()->Answer(IDOK, "Name: RX");
  Oeffnen("Trace-PC");
  TStringGrid* g = D->frm25_grd3_Patch;
  EXPECT_EQ(g->Cells[0][1], "|Dose|R1|P1|7|Keller|halle.bmp|");
  EXPECT_EQ(g->Cells[0][2], "|1. Patch|R2|PA|3|Dach|Halle.BMP|");
  EXPECT_EQ(g->Cells[0][3], "|3. Patch|R3|PC|1|Hof|lager.bmp|");
  EXPECT_EQ(g->Cells[0][4], "|4. Patch");
  EXPECT_EQ(g->Cells[0][25], "");
  EXPECT_EQ(D->frm25_lbl3_Info->Caption(), "Patchangaben (24):");
  EXPECT_EQ(g->Cells[0][0], "|Nr|Schrank|Panel|Port|Standort|Standortplan|");
  EXPECT_EQ(Items(), (std::vector<String>{"Schrank:", "R1", "R2", "RX", "R3"}));
  ASSERT_EQ(D->frm25_slSchrDaten->Count, 5);
  EXPECT_EQ(DateiPipe(1, 3, D->frm25_slSchrDaten->Strings[0], ""), "Keller (Liste)");
  EXPECT_EQ(D->frm25_slSchrDaten->Strings[2], "");
  EXPECT_EQ(D->frm25_lbl1_GPlan->Caption(), "halle.bmp  (120/45)");
  EXPECT_EQ(D->frm25_lbl1_GKoord->Caption(), "120/45");
  EXPECT_EQ(D->frm25_lbl1_GrafikG->Caption(), AnsiLowerCase(Form1->zGrafikPfad) + "halle.bmp   (120/45)");
  EXPECT_EQ(D->frm25_lblGeraet->Caption(), "Trace-PC");
  EXPECT_FALSE(D->frm25_lblGeraetG->Visible);
  EXPECT_EQ(D->frm25_lbl1_0->Caption(), "Schrankauswahl (4):");
  EXPECT_TRUE(H()->ScriptDone());

  // Without a connection the racks come from the rack list.
  Form1->frm1_stbStatus->Panels->Items[5]->Text = "1";
  D->Close();
  H()->Answer(IDOK, "Name: RX");
  Oeffnen("Trace-PC");
  EXPECT_EQ(g->Cells[0][1], "|Dose|R1|P1|7|Keller (Liste)|halle.bmp|");
}

TEST_F(VerfolgungTest, DevicePortHopTracesTheOtherDevice) {
  H()->Answer(IDOK, "Name: [Geräteport]");
  Oeffnen("Hop-PC");
  EXPECT_EQ(D->frm25_lblGeraetG->Caption(), "SW-07");
  EXPECT_TRUE(D->frm25_lblGeraetG->Visible);
  EXPECT_EQ(D->frm25_lblGeraet->Caption(), "Hop-PC");
  EXPECT_EQ(D->frm25_grd3_Patch->Cells[0][1], "|Dose|R3|A|1|Hof|lager.bmp|");
  EXPECT_EQ(D->frm25_grd3_Patch->Cells[0][2], "|1. Patch|R1|A|2|Keller|halle.bmp|");
  // The hop is made once: the other device's own port entry is a rack that is not found.
  EXPECT_EQ(D->frm25_grd3_Patch->Cells[0][3], "|3. Patch");
  EXPECT_EQ(Items(), (std::vector<String>{"Schrank:", "R3", "R1", "[Geräteport]"}));
  EXPECT_EQ(D->frm25_lbl3_Geraet->Caption(), "           Dose/Patches sind eingetragen im Gerät: SW-07");
  // The plan text c:\plaene\Halle.BMP has no coordinates.
  EXPECT_EQ(D->frm25_lbl1_GKoord->Caption(), "");
}

TEST_F(VerfolgungTest, MarkingDrawingDeviceClickAndRedraw) {
  H()->Answer(IDOK, "Name: RX");
  Oeffnen("Trace-PC");
  // R1 was chosen and drawn (automatic refresh): R1 and R2 (same file in other case) and the device.
  EXPECT_EQ(D->frm25_lbl3_Grafik->Caption(), AnsiLowerCase(Form1->zGrafikPfad) + "halle.bmp");
  ASSERT_EQ(D->frm25_slSchrKoord->Count, 5);
  EXPECT_EQ(DateiPipe(1, 1, Koord(0), ""), "1");
  EXPECT_EQ(DateiPipe(1, 1, Koord(1), ""), "1");
  EXPECT_EQ(Koord(2), verfolgung::kUnmarkiert);  // RX: no data
  EXPECT_EQ(Koord(3), verfolgung::kUnmarkiert);  // R3: another plan
  EXPECT_EQ(DateiPipe(1, 1, Koord(4), ""), "1");
  // The point chain runs from the device over R1 to R2: device at 120/45, racks at 40/30, 200/100.
  EXPECT_EQ(D->Spur.Punkte, "|120|45|40|30|200|100|");

  // An unchecked rack is not drawn.
  D->frm25_clb1_Schrank->Checked[2] = false;
  D->frm25_clb1_Schrank->ItemIndex = 1;
  D->frm25_clb1_SchrankClickCheck(nullptr);
  EXPECT_EQ(Koord(1), verfolgung::kUnmarkiert);

  // Quick info over the device, then a left click opens its record; other buttons do nothing.
  TImage* img = D->frm25_img1_Grafik;
  const TPoint p = Mitte(4);
  D->frm25_img1_GrafikMouseMove(img, TShiftState(), p.x, p.y);
  EXPECT_TRUE(D->frm25_pan1_ToolTip->Visible);
  EXPECT_EQ(D->zLetzteInfo, "Gerät\t: Trace-PC");
  EXPECT_EQ(D->frm25_rtf1_ToolTip->Hint, "Trace-PC");
  EXPECT_EQ(D->frm25_lbl1_0->Tag, 4);
  int tag = 0;
  String zeile;
  H()->SetModalDriver("Form2", [&](TCustomForm* f) {
    tag = f->Tag;
    zeile = static_cast<TForm2*>(f)->frm2_lblRow->Caption();
    f->ModalResult = mrOk;
  });
  D->frm25_img1_GrafikMouseDown(img, mbRight, TShiftState(), p.x, p.y);
  D->frm25_img1_GrafikMouseDown(img, mbMiddle, TShiftState(), p.x, p.y);
  EXPECT_EQ(tag, 0);
  D->frm25_img1_GrafikMouseDown(img, mbLeft, TShiftState(), p.x, p.y);
  EXPECT_EQ(tag, 25);
  EXPECT_EQ(zeile, DatenAktuell(92, 0, "Trace-PC", ""));
  // A rack circle: its information.
  const TPoint r1 = Mitte(0);
  D->frm25_img1_GrafikMouseMove(img, TShiftState(), r1.x, r1.y);
  EXPECT_EQ(D->zLetzteInfo, "Schrank\t: R1");
  H()->Answer(IDOK, "Schrank  \t: R1\rStandort \t: Keller (Liste)");
  D->frm25_img1_GrafikMouseDown(img, mbLeft, TShiftState(), r1.x, r1.y);
  EXPECT_TRUE(H()->ScriptDone());

  // R3 chosen without automatic refresh shows its own plan label; a zoom step still draws the plan
  // and the device of the last refresh.
  D->E.StartAuto = false;
  D->frm25_clb1_Schrank->ItemIndex = 4;
  D->frm25_clb1_SchrankClick(nullptr);
  EXPECT_EQ(D->frm25_lbl3_Grafik->Caption(), AnsiLowerCase(Form1->zGrafikPfad) + "lager.bmp");
  D->frm25_img1_ZoomPClick(nullptr);
  EXPECT_EQ(D->frm25_cb1_Faktor->Text(), "110");
  // Drawn again, the label names the file as it is written on the disk.
  EXPECT_EQ(D->frm25_lbl1_Grafik->Caption(), Form1->zGrafikPfad + "halle.bmp  (120/45)");
  EXPECT_EQ(DateiPipe(1, 1, Koord(4), ""), "1");
  EXPECT_EQ(DateiPipe(1, 1, Koord(0), ""), "1");
  EXPECT_EQ(D->Spur.Punkte, "|132|50|44|33|");

  // The patch dialog for caller 25 on row 0.
  int patch = 0, zeileP = -1;
  Oeffner().Patchdialog = [&](int a) { patch = a; };
  Oeffner().PatchdialogZeile = [&](int z) { zeileP = z; };
  D->frm25_btnGPatchClick(nullptr);
  EXPECT_EQ(patch, 25);
  EXPECT_EQ(zeileP, 0);
  Oeffner().Patchdialog = nullptr;
  Oeffner().PatchdialogZeile = nullptr;
}

TEST_F(VerfolgungTest, SettingsAreReadAndWritten) {
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteInteger("Verfolgung", "KoordX", 5000);
    ini.WriteInteger("Verfolgung", "KoordB", 300);
    ini.WriteBool("Verfolgung", "imgScroll", true);
    ini.WriteBool("Verfolgung", "Vermeiden", false);
    ini.UpdateFile();
  }
  Form1->oKoordinaten = false;
  H()->Answer(IDOK, "Name: RX");
  Oeffnen("Trace-PC");
  EXPECT_EQ(D->Left, 1);
  EXPECT_EQ(D->ClientWidth, 925);
  EXPECT_EQ(D->ClientHeight, 705);
  EXPECT_TRUE(D->frm25_chk1_Scroll->Checked);
  EXPECT_FALSE(D->frm25_chk1_GrafikOpts->Checked[3]);
  EXPECT_TRUE(D->frm25_chk1_GrafikOpts->Checked[1]);
  EXPECT_FALSE(Form1->Enabled);
  // A user's click on item 2 takes thin lines only.
  D->frm25_chk1_GrafikOpts->Checked[2] = true;
  D->frm25_chk1_GrafikOptsClickCheck(nullptr);
  EXPECT_TRUE(D->E.LineDuenn);
  EXPECT_FALSE(D->E.Vermeiden);
  D->Close();
  EXPECT_TRUE(Form1->Enabled);
  const TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadInteger("Verfolgung", "KoordX", 0), 5000);
  EXPECT_TRUE(ini.ReadBool("Verfolgung", "LineDuenn", false));
  EXPECT_TRUE(ini.ReadBool("Verfolgung", "ImgScroll", false));
}

}  // namespace
