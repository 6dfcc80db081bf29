// Status bar: the seven panels, their owner-drawn colours and markers, and the click on panel 0.
#include <filesystem>

#include "app/mainwindow/mainform.h"
#include "platform/vcl/forms/comctrls.h"
#include "tests/app/foundation/foundation_fixture.h"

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
  const char* texts[7] = {"Information", "Mandanten: ?", "Geräte: 0", "Schränke: 0", "Clienten: 0", "1",
                          "Aktualisierung"};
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
  } cases[] = {{"Alles gut", RGB(255, 244, 208)},  {"! Fehler", clRed},
               {"   * fertig", clLime},           {" # Menüinfo: Öffnen", clYellow},
               {"!Fehler", RGB(255, 244, 208)},    {"", RGB(255, 244, 208)}};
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
  const std::filesystem::path dir = std::filesystem::path(VELORIN_BUILD_DIR) / "statusbar_test_temp";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The first show sets the program's folders and leaves the window disabled until the start
  // sequence has run; the test then stands in for its end and points the temp folder elsewhere.
  Form1->Show();
  Form1->Enabled = true;
  Form1->zTempPfad = (dir / "").string();
  H()->MouseDown(Bar(), mbLeft, {}, 10, 10);
  EXPECT_TRUE(std::filesystem::exists(dir / "Aktuelle_Kundeninformationen.rtf"));
  // A right click anywhere does not save.
  std::filesystem::remove(dir / "Aktuelle_Kundeninformationen.rtf");
  H()->MouseDown(Bar(), mbRight, {}, 10, 10);
  EXPECT_FALSE(std::filesystem::exists(dir / "Aktuelle_Kundeninformationen.rtf"));
  std::filesystem::remove_all(dir);
}

}  // namespace
