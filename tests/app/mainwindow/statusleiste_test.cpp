// Status bar: the seven panels, their owner-drawn colours and markers, and the clicks on them.
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/comctrls.h"
#include "tests/app/foundation/foundation_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class StatusBarTest : public FoundationTest {
 protected:
  TStatusBar* Bar() { return Form1->frm1_stbStatus; }
  // The colour of a pixel near the right end of a panel after a paint of the bar.
  TColor PanelBack(int i) {
    TBitmap* img = H()->PaintControl(Bar());
    const TRect r = Bar()->PanelRect(i);
    return img->Canvas->Pixels[r.Right - 2][r.Bottom - 2];
  }
};

TEST_F(StatusBarTest, SevenOwnerDrawnPanelsWithTheirDesignTexts) {
  ASSERT_EQ(Bar()->Panels->Count, 7);
  const char* texts[7] = {"Information", "Mandanten: ?",  "Geräte: 0", "Schränke: 0", "Clienten: 0",
                          "1",           "Aktualisierung"};
  const int widths[7] = {1322 - 685, 100, 100, 100, 100, 25, 95};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Bar()->Panels->Items[i]->Text(), texts[i]);
    EXPECT_EQ(Bar()->Panels->Items[i]->Width, widths[i]);
    EXPECT_EQ(Bar()->Panels->Items[i]->Style, psOwnerDraw);
  }
  EXPECT_EQ(Bar()->Height, 25);
  EXPECT_EQ(Bar()->BorderWidth, 2);
}

TEST_F(StatusBarTest, InformationMarkersColourPanelZero) {
  struct Case {
    const char* text;
    TColor back;
  } cases[] = {{"Alles gut", RGB(255, 244, 208)}, {"! Fehler", clRed},
               {"   * fertig", clLime},           {" # Menüinfo: Öffnen", clYellow},
               {"!Fehler", RGB(255, 244, 208)},   {"", RGB(255, 244, 208)}};
  for (const Case& c : cases) {
    Bar()->Panels->Items[0]->Text = c.text;
    EXPECT_EQ(PanelBack(0), c.back) << c.text;
    // The text is state: drawing leaves it as written.
    EXPECT_EQ(Bar()->Panels->Items[0]->Text(), c.text);
  }
}

TEST_F(StatusBarTest, AreaPanelsAndTheDatabaseFlag) {
  EXPECT_EQ(PanelBack(1), RGB(255, 255, 238));
  EXPECT_EQ(PanelBack(2), RGB(238, 255, 238));
  EXPECT_EQ(PanelBack(3), RGB(221, 238, 255));
  EXPECT_EQ(PanelBack(4), RGB(239, 239, 222));
  EXPECT_EQ(PanelBack(6), RGB(255, 244, 208));
  struct Case {
    const char* text;
    TColor back;
  } cases[] = {{"1", clRed}, {"0", RGB(238, 238, 254)}, {"x", RGB(238, 238, 254)}};
  for (const Case& c : cases) {
    Bar()->Panels->Items[5]->Text = c.text;
    EXPECT_EQ(PanelBack(5), c.back) << c.text;
  }
}

TEST_F(StatusBarTest, DatabaseSymbolShowsTheConnectionState) {
  Form1->iDBSymbol = 73;
  struct Case {
    const char* text;
    int symbol;  // 73 "not connected", 74 "connected"
  } cases[] = {{"0", 74}, {"1", 73}};
  for (const Case& c : cases) {
    Bar()->Panels->Items[5]->Text = c.text;
    TBitmap* img = H()->PaintControl(Bar());
    const TRect r = Bar()->PanelRect(5);
    TBitmap soll;
    Form1->frm1_imgSymbole->GetBitmap(c.symbol, &soll);
    // The panel holds the symbol's picture two pixels right of its left edge (the symbol's
    // transparent colour is its bottom-left pixel).
    const TColor durchsichtig = soll.Canvas->Pixels[0][soll.Height - 1];
    int gleich = 0, gezeichnet = 0;
    for (int y = 0; y < soll.Height && r.Top + y < r.Bottom; ++y)
      for (int x = 0; x < soll.Width; ++x) {
        const TColor p = soll.Canvas->Pixels[x][y];
        if (p == durchsichtig) continue;
        ++gezeichnet;
        if (img->Canvas->Pixels[r.Left + 2 + x][r.Top + y] == p) ++gleich;
      }
    EXPECT_GT(gezeichnet, 0);
    EXPECT_EQ(gleich, gezeichnet) << c.text;
  }
}

TEST_F(StatusBarTest, LeftClickOnPanelZeroSavesTheCustomerInformation) {
  TestordnerAnlegen("statusbar_test");
  // The first show sets the program's folders and leaves the window disabled until the start
  // sequence has run; the test then stands in for its end and points the temp folder elsewhere.
  Form1->Show();
  Form1->Enabled = true;
  Form1->zTempPfad = (dir / "").string();
  H()->MouseDown(Bar(), mbLeft, {}, 10, 10);
  EXPECT_TRUE(std::filesystem::exists(dir / "Aktuelle_Kundeninformationen.rtf"));
  // A right click anywhere does not save: it shows the program information.
  std::filesystem::remove(dir / "Aktuelle_Kundeninformationen.rtf");
  H()->Answer(IDOK, "V1.01.1703");
  H()->MouseDown(Bar(), mbRight, {}, 10, 10);
  EXPECT_FALSE(std::filesystem::exists(dir / "Aktuelle_Kundeninformationen.rtf"));
}

TEST_F(StatusBarTest, ClicksOpenWhatThePanelShows) {
  // The menu commands behind the panels, recorded by name; the general journal opens as a document.
  std::vector<String> geklickt;
  for (const char* name : {"frm1_MenuHilfe_Information", "frm1_MenuMandant_ReiterM", "frm1_MenuBearbeitenG_ReiterG",
                           "frm1_MenuSchrank_ReiterS", "frm1_MenuZusatz_Clienten", "frm1_MenuDB_Status"}) {
    auto* item = dynamic_cast<TMenuItem*>(Form1->FindComponent(name));
    ASSERT_NE(item, nullptr) << name;
    item->OnClick = [&geklickt](TObject* s) { geklickt.push_back(static_cast<TMenuItem*>(s)->Name()); };
  }
  TestordnerAnlegen("statusbar_test");
  std::ofstream(dir / "Bericht_1_Allgemein.txt") << "Eintrag\n";
  Form1->zBerichtePfad = (dir / "").string();
  // Right edges of the panels as the widths add up: 637, 737, 837, 937, 1037, 1062, 1157.
  // clang-format off
  struct Case {
    TMouseButton button;
    int x;
    const char* soll;  // the menu item clicked, or "journal"
  } cases[] = {
      {mbLeft, 638, "frm1_MenuMandant_ReiterM"},      {mbLeft, 737, "frm1_MenuMandant_ReiterM"},
      {mbMiddle, 738, "frm1_MenuBearbeitenG_ReiterG"}, {mbLeft, 900, "frm1_MenuSchrank_ReiterS"},
      {mbLeft, 1000, "frm1_MenuZusatz_Clienten"},      {mbLeft, 1062, "frm1_MenuDB_Status"},
      {mbLeft, 1063, "journal"},                       {mbLeft, 1300, "journal"},
      {mbRight, 1050, "frm1_MenuHilfe_Information"},   {mbRight, 5, "frm1_MenuHilfe_Information"},
  };
  // clang-format on
  for (const Case& c : cases) {
    geklickt.clear();
    launcher->Calls.clear();
    Form1->frm1_stbStatusMouseDown(Bar(), c.button, {}, c.x, 10);
    if (String(c.soll) == "journal") {
      EXPECT_TRUE(geklickt.empty()) << c.x;
      ASSERT_EQ(launcher->Calls.size(), 1u) << c.x;
      EXPECT_NE(launcher->Calls[0].Argv.back().find("Bericht_1_Allgemein.txt"), String::npos);
    } else {
      EXPECT_EQ(geklickt, std::vector<String>{c.soll}) << c.x;
      EXPECT_TRUE(launcher->Calls.empty()) << c.x;
    }
  }
}

}  // namespace
