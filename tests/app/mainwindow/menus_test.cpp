// The owner-drawn menus, the function popups and the tool buttons of the tab pages.
#include <gtest/gtest.h>

#include "app/foundation/foundation_fixture.h"
#include "app/mainwindow/befehle.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class MenuPainterTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Form1->oMenueFormCol = true;
    Form1->iHGFarbe = clWhite;
  }
  TMenuItem* Item(const char* name) { return dynamic_cast<TMenuItem*>(Form1->FindComponent(name)); }
  // Paints the item into a 200 x 20 image; the pixel at (x, y).
  TColor Pixel(TMenuItem* item, TOwnerDrawState state, int x, int y, int breite = 200) {
    bild_.SetSize(breite, 20);
    bild_.Canvas->Brush->Color = clBlack;
    bild_.Canvas->FillRect(TRect(0, 0, breite, 20));
    item->DrawItem(bild_.Canvas, TRect(0, 0, 200, 20), state);
    return bild_.Canvas->Pixels[x][y];
  }
  TBitmap bild_;
};

TEST_F(MenuPainterTest, FamiliesByComponentName) {
  struct Fall {
    const char* Name;
    TColor Hintergrund, Text;
  } faelle[] = {
      {"frm1_MenuSchrank_FktGeraete", RGB(221, 238, 255), RGB(0, 0, 255)},  // "Schrank" comes before "Geraet"
      {"frm1_MenuGeraet_Patches", RGB(238, 255, 238), RGB(0, 128, 0)},
      {"frm1_MenuMandantGBereit_Kill", RGB(255, 255, 238), RGB(128, 128, 0)},
      {"frm1_MenuNetze", RGB(255, 221, 255), RGB(128, 0, 0)},
      {"frm1_MenuZusatz", RGB(239, 239, 222), RGB(96, 96, 96)},
      {"frm1_MenuDB_Status", RGB(238, 238, 254), RGB(96, 96, 96)},
      {"frm1_MenuHilfe", RGB(255, 244, 208), RGB(208, 128, 64)},
      {"frm1_MenuVorlagen_Sub3", RGB(238, 255, 238), RGB(0, 128, 0)},
  };
  for (const Fall& f : faelle) {
    const MenueFarben m = MenueFamilie(f.Name);
    EXPECT_TRUE(m.Gefunden) << f.Name;
    EXPECT_EQ(m.Hintergrund, f.Hintergrund) << f.Name;
    EXPECT_EQ(m.Text, f.Text) << f.Name;
  }
  for (const char* name : {"frm1_MenuDatei", "frm1_MenuBearbeiten", "frm1_MenuListen", ""})
    EXPECT_FALSE(MenueFamilie(name).Gefunden) << name;
}

TEST_F(MenuPainterTest, ItemsArePaintedInTheirFamilyAndStateColours) {
  TMenuItem* netz = Item("frm1_MenuNetze_Topologie");
  ASSERT_NE(netz, nullptr);
  ASSERT_TRUE(static_cast<bool>(netz->OnAdvancedDrawItem));
  EXPECT_EQ(Pixel(netz, TOwnerDrawState(), 150, 10), RGB(255, 221, 255));
  EXPECT_EQ(Pixel(netz, TOwnerDrawState(), 19, 10), RGB(224, 224, 224));  // the symbol column line
  EXPECT_EQ(Pixel(netz, TOwnerDrawState() << odSelected, 150, 10), RGB(166, 202, 240));
  // A disabled ordinary item keeps its family background; a disabled bar title turns grey.
  netz->Enabled = false;
  EXPECT_EQ(Pixel(netz, TOwnerDrawState(), 150, 10), RGB(255, 221, 255));
  TMenuItem* titel = Item("frm1_MenuNetze");
  titel->Enabled = false;
  EXPECT_EQ(Pixel(titel, TOwnerDrawState(), 150, 10), RGB(238, 238, 238));
  // Without family colours every item takes the button face.
  Form1->oMenueFormCol = false;
  EXPECT_EQ(Pixel(Item("frm1_MenuHilfe_Direkt"), TOwnerDrawState(), 150, 10), ColorToRGB(clBtnFace));
  EXPECT_EQ(Pixel(Item("frm1_MenuHilfe_Direkt"), TOwnerDrawState() << odSelected, 150, 10), RGB(166, 202, 240));
}

TEST_F(MenuPainterTest, CheckedItemShowsTheCheckSymbolAndHintsGoToTheStatusBar) {
  TMenuItem* item = Item("frm1_MenuNetze_Textdatei1");
  ASSERT_NE(item, nullptr);
  item->ImageIndex = -1;
  Pixel(item, TOwnerDrawState(), 0, 0);
  TBitmap ohne;
  ohne.Assign(&bild_);
  item->Checked = true;
  Pixel(item, TOwnerDrawState(), 0, 0);
  int anders = 0;
  for (int y = 1; y < 17; ++y)
    for (int x = 1; x < 17; ++x) anders += bild_.Canvas->Pixels[x][y] != ohne.Canvas->Pixels[x][y];
  EXPECT_GT(anders, 10);  // symbol 58 stands in the symbol column
  // A symbol beyond the list draws nothing there.
  item->Checked = false;
  item->ImageIndex = 5000;
  Pixel(item, TOwnerDrawState(), 0, 0);
  for (int y = 1; y < 17; ++y)
    for (int x = 1; x < 17; ++x) ASSERT_EQ(bild_.Canvas->Pixels[x][y], ohne.Canvas->Pixels[x][y]);
  item->Hint = "Ausgabe der Netzbefehle";
  Pixel(item, TOwnerDrawState(), 0, 0);
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[0]->Text(), " # Menüinfo: Ausgabe der Netzbefehle");
}

// The hint a drawn item wrote stays only while its menu is open: once the menu closes the panel shows
// what it showed before, unless a command wrote it meanwhile.
TEST_F(MenuPainterTest, TheMenusHintLeavesTheStatusBarWhenTheMenuCloses) {
  TMenuItem* item = Item("frm1_MenuNetze_Textdatei1");
  ASSERT_NE(item, nullptr);
  item->Hint = "Ausgabe der Netzbefehle";
  TStatusPanel* p = Form1->frm1_stbStatus->Panels->Items[0];
  p->Text = " Verbunden";
  Pixel(item, TOwnerDrawState(), 0, 0);
  Pixel(item, TOwnerDrawState() << odSelected, 0, 0);
  EXPECT_EQ(p->Text(), " # Menüinfo: Ausgabe der Netzbefehle");
  vcl::MenuClosed();
  EXPECT_EQ(p->Text(), " Verbunden");
  // A popup menu closing does the same; a text written after the hint stays.
  Pixel(item, TOwnerDrawState(), 0, 0);
  TPopupMenu menu(Form1);
  menu.Popup(0, 0);
  EXPECT_EQ(p->Text(), " Verbunden");
  Pixel(item, TOwnerDrawState(), 0, 0);
  p->Text = " Gespeichert";
  vcl::MenuClosed();
  EXPECT_EQ(p->Text(), " Gespeichert");
}

TEST_F(MenuPainterTest, TheFillerReachesTheWindowsRightEdge) {
  TMenuItem* fueller = Item("frm1_MenuPseudo");
  const int w = Form1->Width;
  EXPECT_EQ(Pixel(fueller, TOwnerDrawState(), w - 7, 10, w + 20), clWhite);
  EXPECT_EQ(Pixel(fueller, TOwnerDrawState(), w - 6, 10, w + 20), clBlack);
}

// --- Function popups -----------------------------------------------------------------------------------

class PopupTest : public FoundationTest {
 protected:
  TImage* Knopf(const char* name) { return dynamic_cast<TImage*>(Form1->FindComponent(name)); }
  // A control (made here when its part does not create it) whose click records itself.
  void Befehl(const char* name) {
    auto* c = dynamic_cast<TControl*>(Form1->FindComponent(name));
    if (!c) {
      c = new TImage(Form1);
      c->Name = name;
    }
    c->OnClick = [this, name](TObject*) { gelaufen.push_back(name); };
  }
  std::vector<String> gelaufen;
};

TEST_F(PopupTest, EveryPageHasItsButtonAndListAndSeparatorsTakePositions) {
  for (const char* name :
       {"frm1_img1_Funktionen", "frm1_img2_Funktionen", "frm1_img9_Funktionen", "frm1_img3_Funktionen",
        "frm1_img4_Funktionen", "frm1_img5_Funktionen", "frm1_img6_Funktionen", "frm1_img7_Funktionen",
        "frm1_img8_Funktionen", "frm1_imgM1_Funktionen", "frm1_imgM2_Funktionen", "frm1_imgM3_Funktionen",
        "frm1_imgM4_Funktionen", "frm1_imgS1_Funktionen", "frm1_imgS2_Funktionen", "frm1_imgS3_Funktionen",
        "frm1_imgS4_Funktionen", "frm1_imgS5_Funktionen", "frm1_imgS6_Funktionen"}) {
    ASSERT_NE(Knopf(name), nullptr) << name;
    EXPECT_EQ(Knopf(name)->Hint, "Funktionen");
  }
  EXPECT_EQ(FunktionenListe("frm1_imgS3_Funktionen"),
            "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
            "042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|");
  EXPECT_EQ(FunktionenListe("frm1_imgM2_Funktionen"), "|000Übersicht Datenbanken (Mandanten)...|");

  // The device list popup: "Markierten Datensatz anzeigen" is position 4, the help-desk entry 14.
  Form1->Geraete->frm1_img1_Markierten->OnClick = [this](TObject*) { gelaufen.push_back("markiert"); };
  auto* gezielt = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuZusatz_QHGezielt"));
  gezielt->OnClick = [this](TObject*) { gelaufen.push_back("gezielt"); };
  Mouse->CursorPos = TPoint(300, 200);
  H()->ChoosePopup("Markierten Datensatz anzeigen");
  Knopf("frm1_img1_Funktionen")->Click();
  H()->ChoosePopup("Quarvo_ZizoVezu - Auftragsmanagement");
  Knopf("frm1_img1_Funktionen")->Click();
  EXPECT_EQ(gelaufen, (std::vector<String>{"markiert", "gezielt"}));
  // The popup opens at the mouse, and is freed after its command ran.
  ASSERT_EQ(H()->Popups.size(), 2u);
  EXPECT_EQ(H()->Popups[0].X, 300);
  EXPECT_EQ(H()->Popups[0].Y, 200);
  for (int i = 0; i < Form1->ComponentCount; ++i) {
    auto* menu = dynamic_cast<TPopupMenu*>(Form1->Components[i]);
    EXPECT_FALSE(menu && menu->Name().empty());
  }
}

TEST_F(PopupTest, PlanPagesRunTheirOwnHandlersAndTheLeadEntry) {
  Befehl("frm1_imgS6_Drehen");
  Befehl("frm1_imgS1_Leitungen");
  Befehl("frm1_imgS1_ExtOpen");
  H()->ChoosePopup("Ansicht um 90° drehen");
  Knopf("frm1_imgS6_Funktionen")->Click();
  H()->ChoosePopup("Leitungsanzeige");
  Knopf("frm1_imgS1_Funktionen")->Click();
  H()->ChoosePopup("Sichern und Ordner öffnen");  // position 11 after the lead entry
  Knopf("frm1_imgS1_Funktionen")->Click();
  EXPECT_EQ(gelaufen, (std::vector<String>{"frm1_imgS6_Drehen", "frm1_imgS1_Leitungen", "frm1_imgS1_ExtOpen"}));
}

// --- Tab tool buttons ----------------------------------------------------------------------------------

class TabButtonTest : public FoundationTest {
 protected:
  TImage* Knopf(const char* name) { return dynamic_cast<TImage*>(Form1->FindComponent(name)); }
  TStringGrid* Grid(const char* name) { return dynamic_cast<TStringGrid*>(Form1->FindComponent(name)); }
};

TEST_F(TabButtonTest, ListEndScrollsOnlyWhenTheLastRowIsNotFullyVisible) {
  TStringGrid* g = Form1->Geraete->frm1_grd4_Auftrag;
  ASSERT_NE(g, nullptr);
  g->Height = 200;
  g->DefaultRowHeight = 20;
  g->FixedRows = 1;
  // Only its title row: nothing, no message.
  g->RowCount = 1;
  H()->FailOnUnexpectedBox = true;
  Knopf("frm1_img4_ListeEnde")->Click();
  // 31 rows, top row 1: eight rows fit, the top row becomes 30 + 1 - 8 = 23.
  g->RowCount = 31;
  g->TopRow = 1;
  Knopf("frm1_img4_ListeEnde")->Click();
  EXPECT_EQ(g->TopRow, 23);
  // The last row shown completely: the message, no scrolling.
  H()->Answer(IDOK, "Der letzte Eintrag ist bereits sichtbar.\rFunktion daher nicht notwendig.");
  Knopf("frm1_img4_ListeEnde")->Click();
  EXPECT_EQ(g->TopRow, 23);
  // The last row just below the fully visible rows counts as not visible: the list scrolls.
  const int v = g->VisibleRowCount;
  g->TopRow = 30 - v;
  Knopf("frm1_img4_ListeEnde")->Click();
  EXPECT_EQ(g->TopRow, 23);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(TabButtonTest, ShowMarkedBringsBackAHiddenDeviceRow) {
  TStringGrid* g = Form1->frm1_grd1_GListe;
  g->Height = 200;
  g->DefaultRowHeight = 20;
  g->RowCount = 10;
  g->FixedRows = 1;
  g->Row = 3;
  g->RowHeights[3] = 0;
  H()->Answer(IDOK, "Markierte Gerät ist bereits sichtbar.");
  Knopf("frm1_img1_Markierten")->Click();
  EXPECT_EQ(g->RowHeights[3], 20);
  EXPECT_EQ(H()->LastBox().Caption, "Information");
  // Silent mode (Tag 1): no message, and the Tag is reset.
  H()->FailOnUnexpectedBox = true;
  Knopf("frm1_img1_Markierten")->Tag = 1;
  Knopf("frm1_img1_Markierten")->Click();
  EXPECT_EQ(Knopf("frm1_img1_Markierten")->Tag, 0);
  // Far below the view: it becomes the top row.
  g->RowCount = 100;
  g->Row = 80;
  g->TopRow = 1;
  Knopf("frm1_img1_Markierten")->Click();
  EXPECT_EQ(g->TopRow, 80);
}

TEST_F(TabButtonTest, ColumnSetupOptionListsAndHelpTopics) {
  auto* konfig = new TForm(nullptr);
  konfig->Name = "Form3";
  int tabelle = -1;
  H()->SetModalDriver("Form3", [&](TCustomForm* d) {
    tabelle = Form1->FindComponent("frm1_MenuKonfig_Tabelle")->Tag;
    d->ModalResult = mrCancel;
  });
  Form1->zAktBenutzer = "|Anna||1|||";
  Knopf("frm1_imgM1_TabSort")->Click();
  EXPECT_EQ(tabelle, 4);
  Knopf("frm1_imgS5_TabSort")->Click();
  EXPECT_EQ(tabelle, 3);
  delete konfig;

  // Option lists of later parts are shown and hidden by their buttons; the rack page's two lists
  // hide each other.
  auto liste = [](const char* name) {
    auto* l = dynamic_cast<TCheckListBox*>(Form1->FindComponent(name));
    if (!l) {
      l = new TCheckListBox(Form1);
      l->Name = name;
    }
    l->Parent = Form1;
    l->Visible = false;
    return l;
  };
  TCheckListBox* schrank = liste("frm1_chk3_SchrankOpts");
  TCheckListBox* geraete = liste("frm1_chk3_GeraeteOpts");
  Knopf("frm1_img3_Optionen")->Click();
  EXPECT_TRUE(schrank->Visible);
  Knopf("frm1_img3_OptGeraet")->Click();
  EXPECT_TRUE(geraete->Visible);
  EXPECT_FALSE(schrank->Visible);
  Knopf("frm1_img3_OptGeraet")->Click();
  EXPECT_FALSE(geraete->Visible);
}

}  // namespace
