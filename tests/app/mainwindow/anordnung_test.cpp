// Main window layout: sizes and offsets after resizes, the minimum size, the start page tiles,
// splitter limits, the owner-drawn tabs and the tab change rules.
#include <filesystem>
#include <functional>

#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "tests/app/foundation/foundation_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class LayoutTest : public FoundationTest {
 protected:
  TControl* C(const char* name) { return dynamic_cast<TControl*>(Form1->FindComponent(name)); }
  int Wd(const char* name) { return C(name)->Width; }
  int Ht(const char* name) { return C(name)->Height; }
  // The colour of pixel (x, y) of a control's last paint.
  static TColor Pixel(TBitmap* image, int x, int y) { return image->Canvas->Pixels[x][y]; }
  // A pixel inside tab i near its bottom-left corner, clear of caption and symbol.
  static TPoint InTab(TCustomTabControl* tc, int i) {
    TRect r = tc->TabRect(i);
    return TPoint(r.Left + 2, r.Bottom - 2);
  }
};

TEST_F(LayoutTest, DesignSizePlacesTheMainControlsByTheirOffsets) {
  ASSERT_EQ(Form1->ClientWidth, 1312);
  ASSERT_EQ(Form1->ClientHeight, 894);
  const int W = 1322, H = 944, T = 342;
  EXPECT_EQ(Wd("frm1_tabAuswahl"), W - 40);
  EXPECT_EQ(Ht("frm1_tabAuswahl"), H - 90);
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[0]->Width, W - 685);
  EXPECT_EQ(C("frm1_panBenutzer")->Left, 696);
  EXPECT_EQ(Wd("frm1_panBenutzer"), W - 670);
  EXPECT_TRUE(Form1->frm1_panTools->Visible);
  EXPECT_TRUE(Form1->frm1_panHilfe->Visible);
  EXPECT_EQ(Wd("frm1_panInfoLog"), 512);
  EXPECT_EQ(Ht("frm1_panInfoKunde"), H - 90 - 598);
  EXPECT_EQ(C("frm1_lblHilfeStruktur")->Left, T + 628);
  EXPECT_EQ(C("frm1_imgHilfe_Start")->Left, T + 840);
  EXPECT_EQ(Ht("frm1_panMandant"), H - 160);
  EXPECT_EQ(Ht("frm1_panKonfig"), H - 120);
  EXPECT_EQ(Ht("frm1_panHilfe"), H - 110);
  EXPECT_EQ(C("frm1_panKonfig")->Left, 696);
  EXPECT_EQ(C("frm1_panHilfe")->Left, 1034);
  EXPECT_EQ(Ht("frm1_tabM_Mandant"), H - 275);
  EXPECT_EQ(Wd("frm1_tabM_Mandant"), W - 64);
  const int R = Wd("frm1_panG_Right"), L2 = Wd("frm1_panS_Left"), R2 = Wd("frm1_panS_Right");
  EXPECT_EQ(Wd("frm1_panG_Left"), 320);
  EXPECT_GT(R, 500);
  EXPECT_EQ(Ht("frm1_tabG_Geraete"), H - 145);
  EXPECT_EQ(Wd("frm1_tabG_Geraete"), R - 25);
  EXPECT_EQ(Wd("frm1_grd1_GListe"), R - 25 - 50);
  EXPECT_EQ(Ht("frm1_grd1_GListe"), H - 276);
  EXPECT_EQ(Wd("frm1_panFelder"), 320 - 40);
  EXPECT_EQ(L2, 325);
  EXPECT_EQ(Ht("frm1_tabS_Schrank"), H - 125);
  EXPECT_EQ(Wd("frm1_tabS_Schrank"), R2 - 25);
}

TEST_F(LayoutTest, LargerWindowMovesEveryOffsetAndRightPanelsFollow) {
  Form1->ClientWidth = 1600;
  Form1->ClientHeight = 1000;
  const int W = 1610, H = 1050;
  EXPECT_EQ(Wd("frm1_tabAuswahl"), W - 40);
  EXPECT_EQ(Ht("frm1_tabAuswahl"), H - 90);
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[0]->Width, W - 685);
  // The right panel of the device tab is read after the main page control has its new size.
  const int R = Wd("frm1_panG_Right");
  EXPECT_EQ(R, Form1->frm1_tabGeraete->ClientWidth - Wd("frm1_panG_Left") - Wd("frm1_splG_Geraet"));
  EXPECT_EQ(Wd("frm1_tabG_Geraete"), R - 25);
  EXPECT_EQ(Ht("frm1_tabG_Geraete"), H - 145);
  EXPECT_EQ(Ht("frm1_grd1_GListe"), H - 276);
  EXPECT_EQ(Ht("frm1_panSchraenke"), H - 140);
  EXPECT_EQ(Ht("frm1_tabS_Schrank"), H - 125);
  EXPECT_EQ(Wd("frm1_tabS_Schrank"), Wd("frm1_panS_Right") - 25);
}

TEST_F(LayoutTest, MinimumOuterSizeIsEnforcedAndTheLayoutUsesIt) {
  Form1->ClientWidth = 900;  // the handler sets the outer width, which resizes again
  EXPECT_EQ(Form1->Width, 990);
  EXPECT_EQ(Wd("frm1_tabAuswahl"), 990 - 40);
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[0]->Width, 990 - 685);
  Form1->ClientHeight = 500;
  EXPECT_EQ(Form1->Height, 700);
  EXPECT_EQ(Ht("frm1_tabAuswahl"), 700 - 90);
  EXPECT_EQ(Ht("frm1_panMandant"), 700 - 160);
  // Debug mode shows the sizes in the caption. The outer width of 990 leaves a client width below
  // 980, so W stays raised to 990; the outer height of 700 less caption, menu bar and border leaves
  // a client height below 650, so H stays raised to 700.
  Form1->oDebug = true;
  Form1->FormResize(nullptr);
  EXPECT_EQ(Form1->Caption(), "iB/iH: 990/700");
}

TEST_F(LayoutTest, TilesFollowTheWidthOnlyUntilTheWindowHasBeenShown) {
  Form1->ClientWidth = 1100;  // W = 1110: room for the tools tile, not for the help tile
  EXPECT_TRUE(Form1->frm1_panTools->Visible);
  EXPECT_FALSE(Form1->frm1_panHilfe->Visible);
  EXPECT_EQ(Wd("frm1_panInfoLog"), 171 + 170);
  EXPECT_EQ(C("frm1_lblHilfeAssistent")->Left, 171 + 728);

  Form1->ClientWidth = 1312;
  Form1->oGestartet = true;
  Form1->ClientWidth = 1000;
  EXPECT_TRUE(Form1->frm1_panTools->Visible);
  EXPECT_TRUE(Form1->frm1_panHilfe->Visible);
  EXPECT_EQ(Wd("frm1_panInfoLog"), 512);
}

// The logo's area stands at the right end of the tool bar row and never over the help row: at the
// design width and wider at the window's right edge, in a narrower window right of the help row.
TEST_F(LayoutTest, LogoStandsAtTheRightEndBesideTheHelpRow) {
  Form1->oGestartet = true;
  TControl* logo = Form1->frm1_panLogo;
  TControl* hilfe = C("frm1_imgHilfe_Start");
  for (int breite : {1312, 1600, 1200, 1100}) {
    SCOPED_TRACE(breite);
    Form1->ClientWidth = breite;
    EXPECT_EQ(logo->Width, 114);
    // A part of the help row that would reach past the window's edge is left out, not cut.
    EXPECT_EQ(hilfe->Visible, hilfe->Left + hilfe->Width <= breite);
    if (hilfe->Visible) {
      EXPECT_GE(logo->Left, hilfe->Left + hilfe->Width);
    }
    if (hilfe->Left + hilfe->Width + 114 <= breite) {
      EXPECT_EQ(logo->Left + logo->Width, breite);
    }
  }
}

TEST_F(LayoutTest, StartPageTilesStandInColumnsBelowTheDatabasePanel) {
  TPanel* kacheln[] = {Form1->frm1_panMandant, Form1->frm1_panGeraete, Form1->frm1_panSchraenke, Form1->frm1_panNetze,
                       Form1->frm1_panKonfig,  Form1->frm1_panTools,   Form1->frm1_panHilfe};
  TPanel* db = Form1->frm1_panDBank;
  ASSERT_EQ(db->Parent, Form1->frm1_tabStart);
  const int unten = kacheln[0]->Top + kacheln[0]->Height;
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(kacheln[i]->Name());
    EXPECT_EQ(kacheln[i]->Parent, Form1->frm1_tabStart);
    EXPECT_EQ(kacheln[i]->Left, 20 + 169 * i);
    EXPECT_EQ(kacheln[i]->Width, 165);  // a gap of 4 pixels to the next column
    EXPECT_GE(kacheln[i]->Top, db->Top + db->Height + 4);
    EXPECT_EQ(kacheln[i]->Top + kacheln[i]->Height, unten);  // staggered tops, one bottom line
  }
  // The help tile names the last update; the date itself is filled in at start.
  TControl* titel = C("frm1_lbl_H90");
  ASSERT_NE(titel, nullptr);
  EXPECT_EQ(titel->Parent, Form1->frm1_panHilfe);
  EXPECT_EQ(titel->Caption(), "Letztes Update:");
  EXPECT_EQ(Form1->frm1_txt_Hilfe->Parent, Form1->frm1_panHilfe);
  EXPECT_GT(Form1->frm1_txt_Hilfe->Top, titel->Top);
}

TEST_F(LayoutTest, ControlsCreatedLaterByNameFollowTheLayout) {
  TStringGrid* grid = Form1->Geraete->frm1_grd4_Auftrag;
  Form1->FormResize(nullptr);
  EXPECT_EQ(grid->Height, 944 - 261);
  EXPECT_EQ(grid->Width, Wd("frm1_panG_Right") - 80);
}

TEST_F(LayoutTest, SplittersKeepTheirMinimumAndStoreTheWidth) {
  // The first show leaves the window disabled until the start sequence has run; the test
  // stands in for its end.
  Form1->Show();
  Form1->Enabled = true;
  Form1->frm1_tabAuswahl->ActivePage = Form1->frm1_tabGeraete;
  H()->DragSplitter(Form1->frm1_splG_Geraet, -70);
  EXPECT_EQ(Form1->frm1_panG_Left->Width, 320);
  EXPECT_EQ(Form1->iSplGG, 320);

  H()->DragSplitter(Form1->frm1_splG_Geraet, 100);
  EXPECT_EQ(Form1->frm1_panG_Left->Width, 420);
  EXPECT_EQ(Form1->iSplGG, 420);
  // The layout follows the move.
  EXPECT_EQ(Wd("frm1_panFelder"), 420 - 40);
  EXPECT_EQ(Wd("frm1_tabG_Geraete"), Wd("frm1_panG_Right") - 25);

  Form1->oDebug = true;
  bool accept = true;
  int size = 100;
  Form1->frm1_splS_SchraenkeCanResize(nullptr, size, accept);
  EXPECT_FALSE(accept);
  EXPECT_EQ(size, 320);
  EXPECT_EQ(Form1->iSplSc, 320);
  EXPECT_EQ(Form1->Caption(), "Splitter iSplSc: 320");
  size = 150;
  accept = true;
  Form1->frm1_splG_SchrankCanResize(nullptr, size, accept);
  EXPECT_FALSE(accept);
  EXPECT_EQ(Form1->iSplGS, 180);
}

TEST_F(LayoutTest, MainTabsArePaintedInTheAreaColours) {
  TPageControl* tabs = Form1->frm1_tabAuswahl;
  EXPECT_EQ(tabs->PageCount, 4);
  EXPECT_EQ(tabs->Pages[2]->Caption(), "Geräte  F7");
  TBitmap* img = H()->PaintControl(tabs);
  const TColor expected[4] = {ColorToRGB(Form1->Color), RGB(255, 255, 238), RGB(238, 255, 238), RGB(221, 238, 255)};
  for (int i = 0; i < 4; ++i) {
    TPoint p = InTab(tabs, i);
    EXPECT_EQ(Pixel(img, p.x, p.y), expected[i]) << "tab " << i;
  }
  // Some caption pixel is navy.
  bool navy = false;
  TRect r = tabs->TabRect(1);
  for (int y = r.Top; y < r.Bottom && !navy; ++y)
    for (int x = r.Left; x < r.Right && !navy; ++x) navy = Pixel(img, x, y) == clNavy;
  EXPECT_TRUE(navy);

  Form1->Enabled = false;
  img = H()->PaintControl(tabs);
  for (int i = 0; i < 4; ++i) {
    TPoint p = InTab(tabs, i);
    EXPECT_EQ(Pixel(img, p.x, p.y), RGB(238, 238, 238)) << "tab " << i;
  }
}

TEST_F(LayoutTest, InnerTabsArePaintedInTheirBackgrounds) {
  struct Case {
    TPageControl* pc;
    TColor back;
  } cases[] = {{Form1->frm1_tabG_Geraete, RGB(238, 255, 238)},
               {Form1->frm1_tabS_Schrank, RGB(221, 238, 255)},
               {Form1->frm1_tabM_Mandant, ColorToRGB(Form1->iHGFarbe)}};
  for (const Case& c : cases) {
    TBitmap* img = H()->PaintControl(c.pc);
    TPoint p = InTab(c.pc, 1);
    EXPECT_EQ(Pixel(img, p.x, p.y), c.back) << c.pc->Name();
  }
  EXPECT_EQ(Form1->frm1_tabG_Geraete->PageCount, 9);
  EXPECT_EQ(Form1->frm1_tabS_Schrank->Pages[5]->Caption(), "Schrankliste");
  EXPECT_EQ(Form1->frm1_tabM_Mandant->Pages[2]->Caption(), "Bereitgestellte Gerätedaten");
}

TEST_F(LayoutTest, LeavingAMainTabWithUnsavedDeviceChangesNeedsConsent) {
  Form1->Show();
  Form1->Enabled = true;  // as at the end of the start sequence
  TPageControl* tabs = Form1->frm1_tabAuswahl;
  tabs->ActivePageIndex = 2;
  Form1->frm1_panFelder->Visible = true;
  TRect r = tabs->TabRect(1);
  H()->Answer(IDNO, "noch nicht übernommen");
  H()->Click(tabs, r.Left + 5, r.Top + 5);
  EXPECT_EQ(tabs->ActivePageIndex, 2);
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitsabfrage");
  // A warning with No preselected: Enter keeps the unsaved changes.
  EXPECT_EQ(H()->LastBox().Flags, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
  EXPECT_EQ(H()->LastBox().Text,
            "Es wurden Gerätedaten geändert und noch nicht übernommen.\r"
            "Wollen Sie den Reiter jetzt wechseln und die Daten verwerfen?");
  H()->Answer(IDYES, "Es wurden Gerätedaten geändert und noch nicht");
  H()->Click(tabs, r.Left + 5, r.Top + 5);
  EXPECT_EQ(tabs->ActivePageIndex, 1);

  Form1->frm1_panFelder->Visible = false;
  const size_t boxes = H()->Boxes.size();
  r = tabs->TabRect(3);
  H()->Click(tabs, r.Left + 5, r.Top + 5);
  EXPECT_EQ(tabs->ActivePageIndex, 3);
  EXPECT_EQ(H()->Boxes.size(), boxes);
}

TEST_F(LayoutTest, DevicePageChangeSetsTheSearchRow) {
  struct Case {
    int page;
    const char* label;
    bool enabled;
  } cases[] = {{1, "Suchen in 'Plan':", false},   {2, "Suchen in 'Office':", false},
               {3, "Suchen in 'Schrank':", true}, {4, "Suchen in 'Aufträge':", true},
               {0, "Suchen in 'Liste':", true},   {8, "Suchen in 'Historie':", true}};
  for (const Case& c : cases) {
    Form1->frm1_tabG_Geraete->ActivePageIndex = c.page;
    Form1->frm1_tabG_GeraeteChange(nullptr);
    EXPECT_EQ(Form1->frm1_lblsuche->Caption(), c.label);
    EXPECT_EQ(Form1->frm1_edSuche->Enabled, c.enabled) << c.page;
    EXPECT_EQ(Form1->frm1_btnSuchen->Enabled, c.enabled) << c.page;
    EXPECT_EQ(Form1->frm1_lblsuche->Font->Color, c.enabled ? RGB(0, 0, 255) : RGB(192, 192, 192));
  }
}

// Puts every painted control of the form onto one picture, each clipped to its parents, and writes
// the control captions the headless paint leaves out.
void Compose(TCustomForm* form, TBitmap& sheet) {
  sheet.SetSize(form->ClientWidth, form->ClientHeight);
  sheet.Canvas->Brush->Color = ColorToRGB(form->Color);
  sheet.Canvas->FillRect(TRect(0, 0, sheet.Width, sheet.Height));
  const TPoint origin = form->ClientToScreen(TPoint(0, 0));
  std::function<void(TControl*, TRect)> draw = [&](TControl* c, TRect clip) {
    if (!c->Visible) return;
    const TPoint p = c->ClientToScreen(TPoint(0, 0));
    const int x = p.x - origin.x, y = p.y - origin.y;
    TRect box(x, y, x + c->Width, y + c->Height);
    TRect vis(std::max(box.Left, clip.Left), std::max(box.Top, clip.Top), std::min(box.Right, clip.Right),
              std::min(box.Bottom, clip.Bottom));
    if (vis.Right <= vis.Left || vis.Bottom <= vis.Top) return;
    if (c != form) {
      if (TBitmap* img = Headless()->PaintedImage(c)) {
        sheet.Canvas->CopyRect(vis, img->Canvas, TRect(vis.Left - x, vis.Top - y, vis.Right - x, vis.Bottom - y));
      } else {
        sheet.Canvas->Brush->Color = ColorToRGB(c->Color);
        sheet.Canvas->FillRect(vis);
      }
      const bool framed = dynamic_cast<TPanel*>(c) || dynamic_cast<TCustomEdit*>(c) || dynamic_cast<TButton*>(c) ||
                          dynamic_cast<TRichEdit*>(c);
      if (framed) {
        sheet.Canvas->Brush->Color = clGray;
        sheet.Canvas->FrameRect(vis);
      }
      const bool captioned = dynamic_cast<TLabel*>(c) || dynamic_cast<TButton*>(c) ||
                             (dynamic_cast<TPanel*>(c) && !c->Caption().empty()) || dynamic_cast<TEdit*>(c);
      if (captioned) {
        sheet.Canvas->Font->Assign(c->Font);
        sheet.Canvas->Brush->Style = bsClear;
        sheet.Canvas->DrawTextRect(
            c->Caption, vis,
            (dynamic_cast<TLabel*>(c) || dynamic_cast<TEdit*>(c) ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE);
        sheet.Canvas->Brush->Style = bsSolid;
      }
    }
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
      TRect inner = c == form ? vis : TRect(vis.Left + 1, vis.Top + 1, vis.Right - 1, vis.Bottom - 1);
      for (int i = 0; i < w->ControlCount; ++i) draw(w->Controls[i], inner);
    }
  };
  draw(form, TRect(0, 0, form->ClientWidth, form->ClientHeight));
}

TEST_F(LayoutTest, WindowControlsAndMenuTitlesCarryTheirCaptionsAndHints) {
  struct Fall {
    const char* name;
    const char* caption;  // nullptr: not checked
    const char* hint;     // nullptr: not checked
  };
  const Fall faelle[] = {
      {"frm1_lblHilfeStruktur", "Strukturübersicht", nullptr},
      {"frm1_lblHilfeAssistent", "Hilfeassistent", nullptr},
      {"frm1_imgHilfeAssistent", nullptr, "Hilfeassistent aufrufen"},
      {"frm1_lblMdtInfo", "Mandant:", nullptr},
      {"frm1_lblBenutzer", "Benutzer:", nullptr},
      {"frm1_lbl_H90", "Letztes Update:", nullptr},
      {"frm1_panUpdate", "Ein Update liegt vor - Bitte hier klicken...", nullptr},
      {"frm1_rtfInfoPfade", nullptr, "Programmparameter"},
      {"frm1_rtfInfoLog", nullptr, "Logbuch"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TControl* c = C(f.name);
    ASSERT_NE(c, nullptr);
    if (f.caption) {
      EXPECT_EQ(c->Caption(), f.caption);
    }
    if (f.hint) {
      EXPECT_EQ(c->Hint(), f.hint);
    }
  }
  // The menu bar's titles in their order.
  String titel;
  TMenuItem* bar = Form1->frm1_Menu1->Items;
  for (int i = 0; i < bar->Count; ++i) titel += bar->Items[i]->Caption() + "|";
  EXPECT_EQ(titel,
            "&Datei|&Bearbeiten|&Listen|&Mandanten|&Geräte|&Eingabe|&Schränke|&Netze|&Tools|&Eigenschaften|&Hilfe|"
            "Pseudomenu|");
}

TEST_F(LayoutTest, ScreenshotOfTheMainWindowAtItsDefaultSize) {
  Form1->Show();
  Form1->frm1_stbStatus->Panels->Items[0]->Text = "* Programmstart abgeschlossen";
  Form1->frm1_stbStatus->Panels->Items[4]->Text = "Clienten: 1";
  H()->PaintForm(Form1);
  TBitmap sheet;
  Compose(Form1, sheet);
  const std::filesystem::path dir = std::filesystem::path(VELORIN_BUILD_DIR) / "screens";
  std::filesystem::create_directories(dir);
  sheet.SaveToPng((dir / "mainwindow_headless.png").string());
  EXPECT_TRUE(std::filesystem::exists(dir / "mainwindow_headless.png"));
  // The status bar lies at the bottom of the picture, panel 2 in the device colour.
  const TRect p2 = Form1->frm1_stbStatus->PanelRect(2);
  EXPECT_EQ(sheet.Canvas->Pixels[p2.Left + 2][Form1->frm1_stbStatus->Top + p2.Bottom - 2], RGB(238, 255, 238));
}

}  // namespace
