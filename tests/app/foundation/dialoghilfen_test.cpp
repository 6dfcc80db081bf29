// Dialog and control helpers: folder and file choice through the scripted dialogs, folder checks
// in a temporary folder, the "Funktionen" popup menu, colour shades, tree levels, text splitting,
// window places from their settings.
#include <unistd.h>

#include <memory>
#include <vector>

#include "app/foundation/dialoghilfen.h"
#include "foundation_fixture.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class DialogHelpersTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    char tmpl[] = "/tmp/velorin_helpers_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = FromSystemPath(tmpl) + "/";
  }
  void TearDown() override {
    // Only what the tests created: files and folders two levels deep at most.
    for (const char* sub : {"konfig/", "lokal/", "neu/", "Berichte/"}) RemoveDir(dir + sub);
    RemoveDir(dir);
    FoundationTest::TearDown();
  }
  String dir;
};

// ---------------------------------------------------------------------------------------------
// PfadPruefen

TEST_F(DialogHelpersTest, PfadPruefenReturnsFoldersWithTheSeparatorAndFallsBackToTheLocalFolder) {
  CreateDir(dir + "konfig");
  CreateDir(dir + "lokal");
  H()->FailOnUnexpectedBox = true;
  // clang-format off
  struct Case {
    int mode;
    String configured, local;
    String expected;
    bool created;
  } cases[] = {
      {1, dir + "konfig", dir + "lokal", dir + "konfig/", false},    // reachable: as configured
      {1, dir + "konfig/", dir + "lokal", dir + "konfig/", false},   // separator not doubled
      {1, "", dir + "lokal", dir + "lokal/", false},                 // empty: the local folder
      {1, dir + "weg", dir + "lokal", dir + "lokal/", false},        // unreachable: local
      {1, dir + "weg", dir + "neu", dir + "neu/", true},             // local created
      {0, dir + "weg", dir + "lokal", dir + "weg/", false},          // unchecked
      {7, "", dir + "lokal\\", dir + "lokal\\", false},              // a "\" counts as separator
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(PfadPruefen(c.mode, 0, c.configured, c.local, "Berichte"), c.expected) << c.configured;
    if (c.created) {
      EXPECT_TRUE(DirectoryExists(dir + "neu"));
    }
  }
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(DialogHelpersTest, PfadPruefenTellsTheUserWhenAskedAndWhenTheLocalFolderCannotBeMade) {
  CreateDir(dir + "lokal");
  H()->FailOnUnexpectedBox = true;
  H()->Answer(IDOK, "Der Berichteordner kann nicht erreicht werden!?\r=> " + dir +
                        "weg\r\r"
                        "Es wird der lokale Berichteordnerzugriff eingestellt!\r=> " +
                        dir + "lokal");
  EXPECT_EQ(PfadPruefen(1, 1, dir + "weg", dir + "lokal", "Berichte"), dir + "lokal/");
  // An empty configured folder is the local one, also with the message flag: it is created
  // without a word.
  EXPECT_EQ(PfadPruefen(1, 1, "", dir + "neu", "HTML"), dir + "neu/");
  EXPECT_TRUE(DirectoryExists(dir + "neu"));

  // The parent of the local folder is missing: one level is not enough.
  H()->Answer(IDOK, "Der lokale Ordner kann nicht erzeugt werden.");
  EXPECT_EQ(PfadPruefen(1, 0, dir + "weg", dir + "fehlt/unten", "Berichte"), dir + "fehlt/unten/");
  EXPECT_FALSE(DirectoryExists(dir + "fehlt"));
  EXPECT_TRUE(H()->ScriptDone());
}

// ---------------------------------------------------------------------------------------------
// AuswahlOrdnerFile

TEST_F(DialogHelpersTest, FolderChoiceEndsWithTheSeparatorOrIsCancelled) {
  H()->FailOnUnexpectedDialog = true;
  H()->AnswerFolder(dir + "konfig");
  EXPECT_EQ(AuswahlOrdnerFile(1, 1, dir, "", ""), dir + "konfig/");
  const vcl::RecordedDialog& d = H()->Dialogs.back();
  EXPECT_EQ(d.ClassName, "SelectDirectory");
  EXPECT_EQ(d.Title, "Bitte geben Sie den Zielordner an:");
  EXPECT_EQ(d.FileName, dir);

  H()->AnswerFolder("/");
  EXPECT_EQ(AuswahlOrdnerFile(1, 0, "", "", "Ziel?"), "/");
  EXPECT_FALSE(H()->Dialogs.back().FileName.empty());  // starts in the system folder
  EXPECT_EQ(H()->Dialogs.back().Title, "Ziel?");

  H()->CancelDialog();
  EXPECT_EQ(AuswahlOrdnerFile(1, 1, "", "", ""), "ABBRUCH");
  EXPECT_EQ(AuswahlOrdnerFile(3, 1, "", "", ""), "");
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(DialogHelpersTest, FileChoiceSetsUpTheOpenDialogAndChecksTheRequiredExtension) {
  H()->FailOnUnexpectedDialog = true;
  H()->FailOnUnexpectedBox = true;
  const String filter = "exe  Programme|*.exe|Alle Dateien|*.*";

  H()->AnswerFile(dir + "tool.exe");
  EXPECT_EQ(AuswahlOrdnerFile(2, 0, dir + "start.exe", filter, ""), dir + "tool.exe");
  const vcl::RecordedDialog& d = H()->Dialogs.back();
  EXPECT_EQ(d.ClassName, "TOpenDialog");
  EXPECT_EQ(d.Filter, "Programme|*.exe|Alle Dateien|*.*");
  EXPECT_EQ(d.DefaultExt, "exe");
  EXPECT_EQ(d.InitialDir, dir);
  EXPECT_EQ(d.FileName, "start.exe");
  EXPECT_EQ(d.Title, "Bitte wählen Sie eine Datei aus:");

  H()->AnswerFile(dir + "notiz.txt");
  H()->Answer(IDOK, "Ihre Auswahl entspricht nicht dem geforderten Typ: exe\r\r=> " + dir + "notiz.txt");
  EXPECT_EQ(AuswahlOrdnerFile(2, 0, "", filter, ""), "ABBRUCH");

  // The extension anywhere in the path passes, in any letter case of the path.
  H()->AnswerFile("/opt/EXE-Werkzeuge/liesmich.txt");
  EXPECT_EQ(AuswahlOrdnerFile(2, 0, "", filter, "Programm"), "/opt/EXE-Werkzeuge/liesmich.txt");
  EXPECT_EQ(H()->Dialogs.back().Title, "Programm");

  H()->AnswerFile(dir + "bild.bmp");
  EXPECT_EQ(AuswahlOrdnerFile(2, 0, "", "", ""), dir + "bild.bmp");
  EXPECT_EQ(H()->Dialogs.back().Filter, "Alle Dateien|*.*");
  EXPECT_EQ(H()->Dialogs.back().DefaultExt, "");

  H()->CancelDialog();
  EXPECT_EQ(AuswahlOrdnerFile(2, 0, "", filter, ""), "ABBRUCH");
  EXPECT_TRUE(H()->ScriptDone());
}

// ---------------------------------------------------------------------------------------------
// PMenuFunktionen

class PopupMenuTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    host = std::make_unique<TForm>(nullptr);
    image = new TImage(host.get());
    image->Parent = host.get();
    // The image's click handler serves twice: on the image it builds the menu, on an item it
    // runs the command numbered by the item's tag.
    image->OnClick = [this](TObject* Sender) {
      if (dynamic_cast<TImage*>(Sender))
        shown = PMenuFunktionen(1, 0, "|001Eins|-|007Sieben|Ohne Bild||Nie|", Sender);
      else if (auto* item = dynamic_cast<TMenuItem*>(Sender)) {
        commands.push_back(item->Tag);
        chosen = LastMenu();
        if (chosen) Inspect(chosen);
      }
    };
  }
  void TearDown() override {
    host.reset();
    FoundationTest::TearDown();
  }
  // The last popup built at run time (the window's own popups have names).
  TPopupMenu* LastMenu() {
    for (int i = Form1->ComponentCount - 1; i >= 0; --i)
      if (auto* m = dynamic_cast<TPopupMenu*>(Form1->Components[i]); m && m->Name().empty()) return m;
    return nullptr;
  }

  // The menu as the chosen command finds it.
  void Inspect(TPopupMenu* menu) {
    EXPECT_EQ(menu->Owner, Form1);
    EXPECT_EQ(menu->Images, Form1->frm1_imgSymbole);
    EXPECT_TRUE(menu->OwnerDraw);
    ASSERT_EQ(menu->Items->Count, 4);
    struct Expect {
      const char* caption;
      int tag, imageIndex;
      bool click;
    } expected[] = {{"Eins", 1, 1, true}, {"-", 0, -1, false}, {"Sieben", 3, 7, true}, {"Ohne Bild", 4, -1, true}};
    for (int i = 0; i < 4; ++i) {
      TMenuItem* item = menu->Items->Items[i];
      EXPECT_EQ(item->Caption(), expected[i].caption);
      EXPECT_EQ(item->Tag, expected[i].tag);
      EXPECT_EQ(item->ImageIndex, expected[i].imageIndex);
      EXPECT_EQ(static_cast<bool>(item->OnClick), expected[i].click);
      // Every item, separators included, is drawn by the main window's menu painter.
      EXPECT_TRUE(static_cast<bool>(item->OnAdvancedDrawItem));
    }
  }

  std::unique_ptr<TForm> host;
  TImage* image = nullptr;
  TPopupMenu* chosen = nullptr;
  int shown = 0;
  std::vector<int> commands;
};

TEST_F(PopupMenuTest, BuildsTheItemsWithTagsAndImagesAndRunsTheChosenCommand) {
  H()->ChoosePopup("Sieben");
  Mouse->CursorPos = TPoint(120, 80);
  image->OnClick(image);
  EXPECT_EQ(shown, -1);
  EXPECT_EQ(commands, std::vector<int>{3});
  ASSERT_NE(chosen, nullptr);
  ASSERT_EQ(H()->Popups.size(), 1u);
  EXPECT_EQ(H()->Popups[0].X, 120);
  EXPECT_EQ(H()->Popups[0].Y, 80);
  // The menu is freed once its command has run.
  EXPECT_EQ(LastMenu(), nullptr);

  // Closing without a choice runs nothing and frees the menu as well.
  H()->ClosePopup();
  image->OnClick(image);
  EXPECT_EQ(commands, std::vector<int>{3});
  EXPECT_EQ(LastMenu(), nullptr);
}

TEST_F(PopupMenuTest, ASenderThatIsNoImageGetsNoMenu) {
  H()->FailOnUnexpectedPopup = true;
  EXPECT_EQ(PMenuFunktionen(1, 0, "|001Eins|", host.get()), 0);
  EXPECT_EQ(PMenuFunktionen(1, 0, "|001Eins|", nullptr), 0);
  EXPECT_TRUE(H()->Popups.empty());
}

// ---------------------------------------------------------------------------------------------
// FarbeFunktionen, TreeView, TextZerlegen

TEST(FarbeFunktionenTest, ShadesTowardsTheMiddleAndHoldsComponentsInRange) {
  struct Case {
    int mode, step;
    TColor in, out;
  } cases[] = {
      {0, 127, clWhite, RGB(128, 128, 128)},
      {0, 127, clBlack, RGB(127, 127, 127)},
      {0, 0, clBlack, RGB(128, 128, 128)},
      {0, 127, RGB(200, 50, 100), RGB(255, 177, 227)},  // blue below 128: lighter, red held at 255
      {0, 127, RGB(20, 200, 130), RGB(0, 73, 3)},       // blue 130: darker, red held at 0
      {1, 0, RGB(1, 2, 3), RGB(1, 2, 3)},
      {1, 0, clWindow, ColorToRGB(clWindow)},
  };
  for (const Case& c : cases) EXPECT_EQ(FarbeFunktionen(c.mode, c.step, c.in), c.out) << c.in;
}

TEST_F(DialogHelpersTest, TreeViewExpandsAndCollapsesByLevel) {
  auto host = std::make_unique<TForm>(nullptr);
  auto* tree = new TTreeView(host.get());
  tree->Parent = host.get();
  TTreeNode* a = tree->Items->AddChild(nullptr, "A");
  TTreeNode* a1 = tree->Items->AddChild(a, "A1");
  tree->Items->AddChild(a1, "A1x");
  TTreeNode* b = tree->Items->AddChild(nullptr, "B");
  tree->Items->AddChild(b, "B1");
  auto states = [&] {
    std::vector<bool> s;
    // The nodes with children: A, A1, B (a leaf never counts as expanded).
    for (int i : {0, 1, 3}) s.push_back(tree->Items->Item[i]->Expanded);
    return s;
  };
  TreeView(0, 0, "", tree);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
  TreeView(2, 0, "", tree);
  EXPECT_EQ(states(), (std::vector<bool>{true, false, true}));
  TreeView(3, 0, "", tree);
  EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
  TreeView(1, 0, "", tree);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(tree->Visible());
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST(TextZerlegenTest, SplitsAtEveryDelimiterKeepingEmptyParts) {
  struct Case {
    const char* text;
    const char* delim;
    std::vector<String> parts;
  } cases[] = {
      {"a;b;c", ";", {"a", "b", "c"}},
      {"a;;b", ";", {"a", "", "b"}},
      {"a;", ";", {"a", ""}},
      {"abc", ";", {"abc"}},
      {"", ";", {""}},
      {"x~~~y~~~", "~~~", {"x", "y", ""}},
      {"a;a;a", ";", {"a", "a", "a"}},
  };
  TStringList list;
  list.Add("alt");
  for (const Case& c : cases) {
    TextZerlegen(&list, c.text, c.delim);
    std::vector<String> got;
    for (int i = 0; i < list.Count; ++i) got.push_back(list.Strings[i]);
    EXPECT_EQ(got, c.parts) << c.text;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// FensterLage, FensterEcke, FensterPlatzieren

TEST_F(DialogHelpersTest, WindowPlaceKeepsTheCornerOnTheDesktopAndReplacesASizeBelowItsMinimum) {
  struct Case {
    int x, y, b, h, minB, minH, ersatzB;
    int wantX, wantY, wantB, wantH;
  } cases[] = {
      {1024, 768, 300, 200, 600, 450, 640, 1024, 768, 640, 450},  // on the desktop's edge: kept
      {1025, 769, 599, 449, 600, 450, 640, 1, 1, 640, 450},       // beyond it: 1
      {0, -5, 600, 450, 600, 450, 640, 1, 1, 600, 450},           // the minimum itself is kept
      {10, 10, 779, 499, 780, 500, 755, 10, 10, 755, 500},        // the replacement may be smaller
      {10, 10, 780, 500, 780, 500, 755, 10, 10, 780, 500},
      {5, 5, 300, 200, 540, 300, 0, 5, 5, 540, 300},      // no replacement: the minimum
      {1, 1, 5000, 3000, 540, 300, 0, 1, 1, 5000, 3000},  // larger than the desktop: kept
  };
  H()->ScreenW = 1024;
  H()->ScreenH = 768;
  TForm form(nullptr);
  auto* pane = new TPanel(&form);
  pane->Parent = &form;
  for (const Case& c : cases) {
    const TRect r = FensterLage(c.x, c.y, c.b, c.h, c.minB, c.minH, 1024, 768, c.ersatzB);
    EXPECT_EQ(r, TRect(c.wantX, c.wantY, c.wantX + c.wantB, c.wantY + c.wantH)) << c.x << "/" << c.b;

    int x = c.x, y = c.y, b = c.b, h = c.h;
    FensterPlatzieren(pane, x, y, b, h, c.minB, c.minH, c.ersatzB);
    EXPECT_EQ(std::vector<int>({x, y, b, h}), std::vector<int>({c.wantX, c.wantY, c.wantB, c.wantH})) << c.x;
    EXPECT_EQ(pane->BoundsRect(), r) << c.x << "/" << c.b;

    x = c.x, y = c.y;
    FensterEcke(x, y);
    EXPECT_EQ(std::vector<int>({x, y}), std::vector<int>({c.wantX, c.wantY})) << c.x;
  }
}
