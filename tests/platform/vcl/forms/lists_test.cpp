#include "platform/vcl/forms/lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"

namespace {

// A shown form holding the control under test, so that simulated input reaches it.
class ListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Headless()->Reset();
    form = new TForm(nullptr);
    form->SetBounds(0, 0, 400, 300);
    form->Show();
  }
  void TearDown() override { delete form; }

  template <class T>
  T* Make(int w = 120, int h = 100) {
    T* c = new T(form);
    c->Parent = form;
    c->SetBounds(10, 10, w, h);
    return c;
  }

  TForm* form = nullptr;
};

std::vector<String> ItemsOf(TStrings* s) {
  std::vector<String> v;
  for (int i = 0; i < s->Count; ++i) v.push_back(s->Strings[i]);
  return v;
}

// ---- sorted lists ------------------------------------------------------------------------------

TEST_F(ListsTest, SortedAddUsesGermanOrderAndInsertAtTopStays) {
  // List box and combo box share the rule: Add sorts, Insert(0, ...) puts the entry on top.
  std::vector<TStrings*> lists;
  auto* lb = Make<TListBox>();
  lb->Sorted = true;
  auto* cb = Make<TComboBox>();
  cb->Sorted = true;
  lists = {lb->Items, cb->Items};
  for (TStrings* items : lists) {
    for (const char* s : {"zulu", "Bär", "Affe", "Ärger", "Zebra"}) items->Add(s);
    EXPECT_EQ(ItemsOf(items), (std::vector<String>{"Affe", "Ärger", "Bär", "Zebra", "zulu"}));
    items->Insert(0, "[Alle Gebäude]");
    items->Insert(0, "zzz oben");
    EXPECT_EQ(items->Strings[0], "zzz oben");
    EXPECT_EQ(items->Strings[1], "[Alle Gebäude]");
    EXPECT_EQ(items->IndexOf("BÄR"), 4);
  }
}

TEST_F(ListsTest, SwitchingSortedOnSortsAndKeepsTheSelectedItem) {
  auto* lb = Make<TListBox>();
  lb->Items->CommaText = "c,a,b";
  lb->ItemIndex = 0;  // "c"
  lb->Sorted = true;
  EXPECT_EQ(ItemsOf(lb->Items), (std::vector<String>{"a", "b", "c"}));
  EXPECT_EQ(lb->ItemIndex, 2);
}

// ---- list box selection ------------------------------------------------------------------------

TEST_F(ListsTest, ListBoxCodeSelectionIsSilentUserClickFiresOnClick) {
  auto* lb = Make<TListBox>(120, 100);
  lb->ItemHeight = 16;
  lb->Items->CommaText = "eins,zwei,drei";
  int clicks = 0;
  lb->OnClick = [&](TObject* s) {
    EXPECT_EQ(s, lb);
    ++clicks;
  };
  lb->ItemIndex = 1;
  lb->Selected[2] = true;
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(lb->ItemIndex, 2);

  ASSERT_TRUE(Headless()->Click(lb, 5, 20));  // second row
  EXPECT_EQ(lb->ItemIndex, 1);
  EXPECT_EQ(clicks, 1);

  Headless()->Click(lb, 5, 90);  // below the last item: no selection, no click event
  EXPECT_EQ(lb->ItemIndex, 1);
  EXPECT_EQ(clicks, 1);

  Headless()->PressKey(lb, VK_DOWN);
  EXPECT_EQ(lb->ItemIndex, 2);
  EXPECT_EQ(clicks, 2);
  Headless()->PressKey(lb, VK_DOWN);  // already on the last item
  EXPECT_EQ(clicks, 2);
}

TEST_F(ListsTest, SelectionFollowsItsItemWhenItemsAreInsertedOrDeleted) {
  auto* lb = Make<TListBox>();
  lb->Items->CommaText = "a,b,c";
  lb->ItemIndex = 1;
  lb->Items->Insert(0, "x");
  EXPECT_EQ(lb->ItemIndex, 2);
  lb->Items->Delete(0);
  EXPECT_EQ(lb->ItemIndex, 1);
  lb->Items->Delete(1);
  EXPECT_EQ(lb->ItemIndex, -1);
  lb->ItemIndex = 7;  // out of range deselects
  EXPECT_EQ(lb->ItemIndex, -1);
}

TEST_F(ListsTest, MultiSelectClicksWithShiftAndCtrl) {
  auto* lb = Make<TListBox>(120, 200);
  lb->ItemHeight = 10;
  lb->MultiSelect = true;
  lb->Items->CommaText = "a,b,c,d,e";
  EXPECT_EQ(lb->SelCount, 0);
  Headless()->Click(lb, 5, 5);
  Headless()->MouseDown(lb, mbLeft, TShiftState{ssLeft, ssShift}, 5, 35);
  EXPECT_EQ(lb->SelCount, 4);
  Headless()->MouseDown(lb, mbLeft, TShiftState{ssLeft, ssCtrl}, 5, 15);
  EXPECT_FALSE(lb->Selected[1]);
  EXPECT_EQ(lb->SelCount, 3);
  lb->ClearSelection();
  EXPECT_EQ(lb->SelCount, 0);
  lb->ItemIndex = 2;  // code selects the item too
  lb->Selected[4] = true;
  EXPECT_EQ(lb->SelCount, 2);
  lb->ItemIndex = -1;
  EXPECT_EQ(lb->SelCount, 0);
  lb->MultiSelect = false;
  EXPECT_EQ(lb->SelCount, -1);
}

TEST_F(ListsTest, ItemAtPosAndItemRectFollowTopIndex) {
  auto* lb = Make<TListBox>(100, 50);
  lb->ItemHeight = 16;
  for (int i = 0; i < 10; ++i) lb->Items->Add("Eintrag " + std::to_string(i));
  lb->TopIndex = 3;
  // Ten items do not fit: the vertical scroll bar takes its width off the items.
  const int w = 100 - TListBox::ScrollBarSize;
  EXPECT_EQ(lb->ItemRect(3), TRect(0, 0, w, 16));
  EXPECT_EQ(lb->ItemRect(5), TRect(0, 32, w, 48));
  EXPECT_EQ(lb->ItemRect(2), TRect(0, -16, w, 0));
  EXPECT_EQ(lb->ItemAtPos(TPoint(10, 20), true), 4);
  EXPECT_EQ(lb->ItemAtPos(TPoint(10, 60), true), -1);
  lb->TopIndex = 100;  // the last page stays full
  EXPECT_EQ(lb->TopIndex, 7);
  lb->Items->Clear();
  EXPECT_EQ(lb->TopIndex, 0);
  EXPECT_EQ(lb->ItemAtPos(TPoint(10, 20), false), 0);
  EXPECT_EQ(lb->ItemAtPos(TPoint(10, 20), true), -1);
}

// ---- owner drawing -----------------------------------------------------------------------------

struct DrawCall {
  int Index;
  TRect Rect;
  bool Selected;
};

TEST_F(ListsTest, PaintPassCallsOnDrawItemForEachVisibleItem) {
  auto* lb = Make<TListBox>(80, 50);
  lb->Style = lbOwnerDrawFixed;
  lb->ItemHeight = 16;
  for (int i = 0; i < 10; ++i) lb->Items->Add(std::to_string(i));
  lb->TopIndex = 2;
  lb->ItemIndex = 3;
  std::vector<DrawCall> calls;
  lb->OnDrawItem = [&](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    EXPECT_EQ(c, lb);
    calls.push_back({i, r, st.Contains(odSelected)});
    lb->Canvas->FillRect(r);
  };
  TBitmap* img = Headless()->PaintControl(lb);
  ASSERT_EQ(calls.size(), 4u);  // rows at 0, 16, 32 and the cut one at 48
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(calls[k].Index, 2 + k);
    EXPECT_EQ(calls[k].Rect, TRect(0, 16 * k, 80 - TListBox::ScrollBarSize, 16 * k + 16));
    EXPECT_EQ(calls[k].Selected, k == 1);
  }
  // The canvas was prepared with the highlight brush for the selected item.
  EXPECT_EQ(img->Canvas->Pixels[5][20], ColorToRGB(clHighlight));
  EXPECT_EQ(img->Canvas->Pixels[5][5], ColorToRGB(clWindow));

  calls.clear();
  lb->Style = lbStandard;  // a standard list draws its own items
  Headless()->PaintControl(lb);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ListsTest, VariableHeightsComeFromOnMeasureItem) {
  auto* lb = Make<TListBox>(80, 100);
  lb->Style = lbOwnerDrawVariable;
  int measured = 0;
  lb->OnMeasureItem = [&](TWinControl*, int i, int& h) {
    ++measured;
    h = 10 * (i + 1);
  };
  lb->Items->CommaText = "a,b,c";
  std::vector<TRect> rects;
  lb->OnDrawItem = [&](TWinControl*, int, TRect r, TOwnerDrawState) { rects.push_back(r); };
  Headless()->PaintControl(lb);
  EXPECT_EQ(rects, (std::vector<TRect>{TRect(0, 0, 80, 10), TRect(0, 10, 80, 30), TRect(0, 30, 80, 60)}));
  Headless()->PaintControl(lb);
  EXPECT_EQ(measured, 3);  // heights are kept
  EXPECT_EQ(lb->ItemAtPos(TPoint(1, 35), true), 2);
}

// ---- check list box ----------------------------------------------------------------------------

TEST_F(ListsTest, OnClickCheckOnlyForUserToggles) {
  auto* cl = Make<TCheckListBox>(150, 100);
  cl->ItemHeight = 16;
  cl->Items->CommaText = "Lesen,Schreiben,Löschen";
  int checks = 0, clicks = 0;
  cl->OnClickCheck = [&](TObject*) { ++checks; };
  cl->OnClick = [&](TObject*) { ++clicks; };

  cl->Checked[0] = true;  // code (the "load from flags" path)
  cl->State[1] = cbGrayed;
  EXPECT_EQ(checks, 0);
  EXPECT_TRUE(cl->Checked[0]);
  EXPECT_FALSE(cl->Checked[1]);

  Headless()->Click(cl, 60, 4);  // on the text: selects, no toggle
  EXPECT_EQ(checks, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cl->ItemIndex, 0);
  EXPECT_TRUE(cl->Checked[0]);

  Headless()->Click(cl, 5, 4);  // on the check box
  EXPECT_EQ(checks, 1);
  EXPECT_FALSE(cl->Checked[0]);

  Headless()->PressKey(cl, VK_SPACE);  // space toggles the focused item
  EXPECT_EQ(checks, 2);
  EXPECT_TRUE(cl->Checked[0]);

  cl->ItemEnabled[2] = false;
  Headless()->Click(cl, 5, 36);
  EXPECT_EQ(checks, 2);
  EXPECT_FALSE(cl->Checked[2]);
}

TEST_F(ListsTest, CheckCycleWithAllowGrayed) {
  auto* cl = Make<TCheckListBox>();
  cl->Items->Add("x");
  std::vector<TCheckBoxState> seen;
  cl->OnClickCheck = [&](TObject*) { seen.push_back(cl->State[0]); };
  cl->AllowGrayed = true;
  for (int k = 0; k < 3; ++k) cl->ToggleClickCheck(0);
  EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
}

TEST_F(ListsTest, OwnerDrawnCheckListMayPaintOverTheCheckArea) {
  auto* cl = Make<TCheckListBox>(100, 40);
  cl->Style = lbOwnerDrawFixed;
  cl->ItemHeight = 20;
  cl->Items->CommaText = "a,b";
  cl->Checked[0] = true;
  std::vector<TRect> rects;
  cl->OnDrawItem = [&](TWinControl*, int i, TRect r, TOwnerDrawState) {
    rects.push_back(r);
    if (i == 1) {
      cl->Canvas->Brush->Color = clRed;
      cl->Canvas->FillRect(TRect(0, r.Top, r.Right, r.Bottom));
    }
  };
  TBitmap* img = Headless()->PaintControl(cl);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0], TRect(TCheckListBox::CheckWidth, 0, 100, 20));
  EXPECT_EQ(img->Canvas->Pixels[3][30], clRed);  // check area of item 1 painted over
  EXPECT_NE(img->Canvas->Pixels[7][10], clRed);  // item 0 keeps its check box
}

// ---- file list box -----------------------------------------------------------------------------

TEST_F(ListsTest, FileListBoxMatchesMasksCaseInsensitively) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("velorin_filelist_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "Unterordner.dat");
  for (const char* n :
       {"a.DAT", "b.dat", "c.txt", "Übersicht.dat", "2024-01  Bericht.txt", "d.dat.bak", ".versteckt.dat"})
    std::ofstream(dir / Cp1252ToUtf8(n)) << "x";
  auto* fl = Make<TFileListBox>();
  fl->Directory = Utf8ToCp1252(dir.string());

  struct Case {
    const char* mask;
    std::vector<String> names;
  };
  // clang-format off
  const Case cases[] = {
      {"*.dat", {"a.DAT", "b.dat", "Übersicht.dat"}},
      {"*.DAT;*.txt", {"2024-01  Bericht.txt", "a.DAT", "b.dat", "c.txt", "Übersicht.dat"}},
      {"?""?""?""?-?""?  *.txt", {"2024-01  Bericht.txt"}},
      {"?.dat", {"a.DAT", "b.dat"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    fl->Mask = c.mask;
    EXPECT_EQ(ItemsOf(fl->Items), c.names) << c.mask;
  }

  fl->Mask = "*.dat";
  std::ofstream(dir / "e.dat") << "x";
  EXPECT_EQ(fl->Count, 3);
  fl->Update();
  EXPECT_EQ(fl->Count, 4);

  fl->ItemIndex = fl->Items->IndexOf("b.dat");
  EXPECT_EQ(fl->FileName, IncludeTrailingPathDelimiter(fl->Directory) + "b.dat");
  fl->FileName = IncludeTrailingPathDelimiter(fl->Directory) + "Übersicht.dat";
  EXPECT_EQ(fl->Items->Strings[fl->ItemIndex], "Übersicht.dat");

  // Folders only, in brackets with "[.]" and "[..]"; with files, both (the list is sorted).
  fl->Mask = "*.*";
  fl->FileType = TFileType() << ftDirectory;
  fl->Update();
  EXPECT_EQ(ItemsOf(fl->Items), (std::vector<String>{"[..]", "[.]", "[Unterordner.dat]"}));
  fl->FileType = TFileType() << ftDirectory << ftNormal;
  fl->Mask = "*.txt";
  EXPECT_EQ(ItemsOf(fl->Items),
            (std::vector<String>{"[..]", "[.]", "[Unterordner.dat]", "2024-01  Bericht.txt", "c.txt"}));
  fs::remove_all(dir);
}

// ---- combo box ---------------------------------------------------------------------------------

TEST_F(ListsTest, ComboTextAndItemIndexRules) {
  auto* cb = Make<TComboBox>(150, 21);
  cb->Items->CommaText = "Rot,Grün,Blau";
  std::vector<String> log;
  cb->OnChange = [&](TObject*) { log.push_back("change:" + String(cb->Text)); };
  cb->OnSelect = [&](TObject*) { log.push_back("select:" + String(cb->Text)); };
  cb->OnCloseUp = [&](TObject*) { log.push_back("closeup"); };
  cb->OnDropDown = [&](TObject*) { log.push_back("dropdown"); };

  cb->ItemIndex = 1;  // code: no OnChange, the text follows the item
  EXPECT_EQ(cb->Text, "Grün");
  EXPECT_TRUE(log.empty());

  cb->Text = "Gelb";  // code: OnChange; no item has that text
  EXPECT_EQ(cb->ItemIndex, -1);
  cb->Text = "Gelb";  // unchanged: nothing
  cb->Text = "Blau";
  EXPECT_EQ(cb->ItemIndex, 2);
  EXPECT_EQ(log, (std::vector<String>{"change:Gelb", "change:Blau"}));
  log.clear();

  cb->DroppedDown = true;
  cb->ChooseItem(0);  // the user picks from the open list
  EXPECT_EQ(cb->ItemIndex, 0);
  EXPECT_FALSE(cb->DroppedDown);
  EXPECT_EQ(log, (std::vector<String>{"dropdown", "change:Rot", "select:Rot", "closeup"}));
  log.clear();

  Headless()->PressKey(cb, VK_DOWN);  // arrow keys choose too
  EXPECT_EQ(log, (std::vector<String>{"change:Grün", "select:Grün"}));
  log.clear();

  cb->Text = "";
  log.clear();
  Headless()->Type(cb, "Bl");  // typing: OnChange per key; the item follows an exact text
  EXPECT_EQ(log, (std::vector<String>{"change:B", "change:Bl"}));
  EXPECT_EQ(cb->ItemIndex, -1);
  Headless()->Type(cb, "au");
  EXPECT_EQ(cb->ItemIndex, 2);
}

TEST_F(ListsTest, ComboTypingLimitsAndCase) {
  auto* cb = Make<TComboBox>(150, 21);
  cb->MaxLength = 2;
  cb->CharCase = ecUpperCase;
  Headless()->Type(cb, "abc");
  EXPECT_EQ(cb->Text, "AB");
  cb->SelStart = 0;
  cb->SelLength = 1;
  EXPECT_EQ(cb->SelText(), "A");
  cb->SelText = "x";
  EXPECT_EQ(cb->Text, "XB");
  Headless()->PressKey(cb, VK_BACK);
  EXPECT_EQ(cb->Text, "B");
}

TEST_F(ListsTest, ComboFieldSelectsAsItShowsAndTypingReplacesTheSelection) {
  auto* vorher = Make<TEdit>(60, 21);
  auto* cb = Make<TComboBox>(150, 21);
  cb->Top = 40;
  cb->Text = "DR-OG1";
  vorher->SetFocus();
  // Entering by Tab selects the whole text, the field shows it selected, a key replaces it.
  Headless()->PressKey(vorher, VK_TAB);
  ASSERT_TRUE(cb->Focused());
  EXPECT_EQ(cb->SelStart, 0);
  EXPECT_EQ(cb->SelLength, 6);
  TBitmap* bild = Headless()->PaintControl(cb);
  EXPECT_EQ(bild->Canvas->Pixels[6][10], ColorToRGB(clHighlight));
  Headless()->KeyPress(cb, 'x');
  EXPECT_EQ(cb->Text(), "x");
  bild = Headless()->PaintControl(cb);
  EXPECT_EQ(bild->Canvas->Pixels[20][10], ColorToRGB(clWindow));  // a caret, no selection

  // Shift with the caret keys selects from the caret; without Shift the selection collapses.
  cb->Text = "Halle";
  Headless()->PressKey(cb, VK_END);
  Headless()->PressKey(cb, VK_LEFT, TShiftState{ssShift});
  Headless()->PressKey(cb, VK_LEFT, TShiftState{ssShift});
  EXPECT_EQ(cb->SelText(), "le");
  Headless()->PressKey(cb, VK_RIGHT, TShiftState{ssShift});  // the caret went left: it comes back
  EXPECT_EQ(cb->SelText(), "e");
  Headless()->KeyPress(cb, 'y');
  EXPECT_EQ(cb->Text(), "Hally");
  Headless()->PressKey(cb, VK_HOME, TShiftState{ssShift});
  EXPECT_EQ(cb->SelText(), "Hally");
  Headless()->PressKey(cb, VK_LEFT);
  EXPECT_EQ(cb->SelLength, 0);
  EXPECT_EQ(cb->SelStart, 0);
  Headless()->PressKey(cb, VK_RIGHT, TShiftState{ssShift});
  Headless()->PressKey(cb, VK_RIGHT, TShiftState{ssShift});
  EXPECT_EQ(cb->SelText(), "Ha");

  // Ctrl+A selects all; Ctrl+C copies, Ctrl+V replaces the selection by the clipboard's first
  // line, Ctrl+X cuts.
  Headless()->PressKey(cb, 'A', TShiftState{ssCtrl});
  EXPECT_EQ(cb->SelText(), "Hally");
  Headless()->PressKey(cb, 'C', TShiftState{ssCtrl});
  EXPECT_EQ(Clipboard()->AsText(), "Hally");
  Clipboard()->AsText = "Halle 3\r\nzweite Zeile";
  Headless()->PressKey(cb, 'V', TShiftState{ssCtrl});
  EXPECT_EQ(cb->Text(), "Halle 3");
  Headless()->PressKey(cb, VK_LEFT, TShiftState{ssShift});
  Headless()->PressKey(cb, 'X', TShiftState{ssCtrl});
  EXPECT_EQ(cb->Text(), "Halle ");
  EXPECT_EQ(Clipboard()->AsText(), "3");

  // Leaving the field shows no selection. The click that brings the focus back selects all, a
  // click in the focused field sets the caret where it hits and typing inserts there.
  vorher->SetFocus();
  bild = Headless()->PaintControl(cb);
  EXPECT_EQ(bild->Canvas->Pixels[6][10], ColorToRGB(clWindow));
  cb->Text = "Raum 12";
  cb->Canvas->Font->Assign(cb->Font);
  const int x = 3 + cb->Canvas->TextWidth("Raum");
  Headless()->Click(cb, x, 10);
  EXPECT_EQ(cb->SelLength, 7);
  Headless()->Click(cb, x, 10);
  EXPECT_EQ(cb->SelStart, 4);
  EXPECT_EQ(cb->SelLength, 0);
  Headless()->KeyPress(cb, '-');
  EXPECT_EQ(cb->Text(), "Raum- 12");
  // The window shown again gives the field its focus back: all selected.
  form->Hide();
  form->Show();
  EXPECT_EQ(cb->SelLength, 8);
}

TEST_F(ListsTest, DropDownListTakesOnlyItemTexts) {
  auto* cb = Make<TComboBox>(150, 21);
  cb->Style = csDropDownList;
  cb->Items->CommaText = "Alpha,Beta,Bravo";
  int changes = 0;
  cb->OnChange = [&](TObject*) { ++changes; };
  cb->Text = "beta";  // selects the item, case-insensitively
  EXPECT_EQ(cb->ItemIndex, 1);
  EXPECT_EQ(cb->Text, "Beta");
  cb->Text = "Gamma";
  EXPECT_EQ(cb->ItemIndex, -1);
  EXPECT_EQ(cb->Text, "");
  EXPECT_EQ(changes, 2);
  Headless()->PressKey(cb, 'B');  // a key jumps to the next item starting with it
  Headless()->KeyPress(cb, 'b');
  EXPECT_EQ(cb->Text, "Bravo");
  int clicks = 0;
  cb->OnClick = [&](TObject*) { ++clicks; };
  Headless()->Click(cb, 5, 5);  // a click anywhere opens the list
  EXPECT_TRUE(cb->DroppedDown);
  cb->ChooseItem(2);
  EXPECT_EQ(clicks, 1);  // the choice, not the click that opened the list
  cb->Items->Delete(2);
  EXPECT_EQ(cb->ItemIndex, -1);
  EXPECT_EQ(cb->Text, "");
}

TEST_F(ListsTest, ComboOwnerDrawPaintsTheEditArea) {
  auto* cb = Make<TComboBox>(150, 22);
  cb->Style = csOwnerDrawFixed;
  cb->Items->CommaText = "a,b";
  cb->Items->Objects[1] = cb;
  cb->ItemIndex = 1;
  int index = -2;
  TOwnerDrawState state;
  cb->OnDrawItem = [&](TWinControl*, int i, TRect r, TOwnerDrawState st) {
    index = i;
    state = st;
    EXPECT_LT(r.Right, 150 - TCustomComboBox::ButtonWidth + 1);
  };
  Headless()->PaintControl(cb);
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(state.Contains(odComboBoxEdit));
  EXPECT_EQ(cb->Items->Objects[1], cb);
}

// ---- colour box --------------------------------------------------------------------------------

TEST_F(ListsTest, ColorBoxListsColoursAndSelects) {
  auto* cx = Make<TColorBox>(150, 22);
  cx->Style = TColorBoxStyle{cbStandardColors};
  EXPECT_EQ(cx->Items->Count, 16);
  EXPECT_EQ(cx->ColorNames[0], "clBlack");
  cx->Selected = clRed;
  EXPECT_EQ(cx->Colors[cx->ItemIndex], clRed);
  EXPECT_EQ(cx->Text, "clRed");

  cx->Style = TColorBoxStyle{cbStandardColors, cbExtendedColors, cbPrettyNames};
  EXPECT_EQ(cx->Selected, clRed);  // kept across the rebuild
  EXPECT_GE(cx->Items->IndexOf("Money Green"), 0);

  cx->Selected = RGB(1, 2, 3);  // not in the list, no custom entry
  EXPECT_EQ(cx->ItemIndex, -1);
  EXPECT_EQ(cx->Selected, RGB(1, 2, 3));

  cx->Style = TColorBoxStyle{cbStandardColors, cbCustomColor};
  EXPECT_EQ(cx->ItemIndex, 0);
  EXPECT_EQ(cx->Colors[0], RGB(1, 2, 3));
  EXPECT_EQ(cx->Selected, RGB(1, 2, 3));

  int changes = 0;
  cx->OnChange = [&](TObject*) { ++changes; };
  cx->ChooseItem(1);
  EXPECT_EQ(cx->Selected, clBlack);
  EXPECT_EQ(changes, 1);

  Headless()->AnswerColor(RGB(9, 8, 7));  // choosing the custom entry asks for the colour
  cx->ChooseItem(0);
  EXPECT_EQ(cx->Selected, RGB(9, 8, 7));
  Headless()->CancelDialog();
  cx->ChooseItem(0);
  EXPECT_EQ(cx->Selected, RGB(9, 8, 7));
  EXPECT_EQ(Headless()->Dialogs.size(), 2u);
}

}  // namespace

namespace {

// A standard list draws each item's text inside the item: the "_" of a table name at the bottom
// of the font's cell is not covered by the next item's background.
TEST_F(ListsTest, StandardItemsKeepTheirUnderscoresInside) {
  auto* lb = Make<TListBox>(80, 60);
  for (int i = 0; i < 3; ++i) lb->Items->Add("____");
  TBitmap* img = Headless()->PaintControl(lb);
  auto dark = [&](const TRect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if ((img->Canvas->Pixels[x][y] & 0xFF) < 100) ++n;
    return n;
  };
  const int first = dark(lb->ItemRect(0));
  EXPECT_GT(first, 8);
  EXPECT_EQ(dark(lb->ItemRect(1)), first);
  EXPECT_EQ(dark(lb->ItemRect(2)), first);
}

}  // namespace

// ---- several columns, drag within the list, header items ----------------------------------------

namespace {

TEST_F(ListsTest, ColumnsFlowTopToBottomThenIntoTheNextColumn) {
  // Three rows of 13 pixels fit above the horizontal scroll bar that ten items in two columns
  // need.
  TListBox* l = Make<TListBox>(200, 44 + TListBox::ScrollBarSize);
  l->Columns = 2;
  for (int i = 0; i < 10; ++i) l->Items->Add("Eintrag " + std::to_string(i));
  const int rows = l->ClientHeight / l->ItemHeight;
  ASSERT_EQ(rows, 3);
  const int w = l->ClientWidth / 2;
  EXPECT_EQ(l->ItemRect(0), TRect(0, 0, w, 13));
  EXPECT_EQ(l->ItemRect(4), TRect(w, 13, 2 * w, 26));
  EXPECT_EQ(l->ItemAtPos(TPoint(w + 50, 30), true), 5);
  EXPECT_EQ(l->ItemAtPos(TPoint(w + 50, 39), true), -1);  // below the last full row
  // Item 7 lies in the third column: selecting it scrolls by whole columns.
  l->ItemIndex = 7;
  EXPECT_EQ(l->TopIndex, 3);
  EXPECT_EQ(l->ItemAtPos(TPoint(w + 50, 2), true), 6);
}

TEST_F(ListsTest, AListThatDoesNotFitShowsAScrollBarAndScrollsWithTheWheel) {
  TCheckListBox* l = Make<TCheckListBox>(120, 65);  // five rows of 13 pixels
  for (int i = 0; i < 5; ++i) l->Items->Add("Recht " + std::to_string(i));
  bool horz = true, vert = true;
  l->ScrollBarsShown(horz, vert);
  EXPECT_FALSE(horz || vert);
  EXPECT_EQ(l->ClientWidth, 120);
  // Five rows fit, the wheel has nothing to scroll but is taken.
  EXPECT_TRUE(Headless()->MouseWheel(l, -120));
  EXPECT_EQ(l->TopIndex, 0);

  for (int i = 5; i < 75; ++i) l->Items->Add("Recht " + std::to_string(i));
  l->ScrollBarsShown(horz, vert);
  EXPECT_TRUE(vert);
  EXPECT_FALSE(horz);
  EXPECT_EQ(l->ClientWidth, 120 - TCheckListBox::ScrollBarSize);
  EXPECT_EQ(l->ItemRect(0).Right, 120 - TCheckListBox::ScrollBarSize);
  EXPECT_EQ(l->ItemAtPos(TPoint(120 - 5, 3), true), -1);  // on the scroll bar
  l->ItemIndex = 1;
  // A notch towards the user shows three items further down; half notches add up; the selection
  // stays where it is.
  EXPECT_TRUE(Headless()->MouseWheel(l, -120));
  EXPECT_EQ(l->TopIndex, 3);
  Headless()->MouseWheel(l, -60);
  EXPECT_EQ(l->TopIndex, 3);
  Headless()->MouseWheel(l, -60);
  EXPECT_EQ(l->TopIndex, 6);
  EXPECT_EQ(l->ItemIndex, 1);
  for (int i = 0; i < 40; ++i) Headless()->MouseWheel(l, -120);
  EXPECT_EQ(l->TopIndex, 70);  // the last page full
  // The last right is reachable: its check box toggles by a click.
  const TRect last = l->ItemRect(74);
  EXPECT_LE(last.Bottom, l->ClientHeight);
  Headless()->Click(l, last.Left + 5, last.Top + 5);
  EXPECT_TRUE(l->Checked[74]);
  EXPECT_EQ(l->ItemIndex, 74);
  Headless()->MouseWheel(l, 2 * 120);
  EXPECT_EQ(l->TopIndex, 64);
  // A handler that takes the wheel keeps the list where it is.
  l->OnMouseWheel = [](TObject*, TShiftState, int, TPoint, bool& handled) { handled = true; };
  Headless()->MouseWheel(l, 120);
  EXPECT_EQ(l->TopIndex, 64);
}

TEST_F(ListsTest, AListOfColumnsScrollsSidewaysByWholeColumns) {
  // 4 rows of 14 pixels above the horizontal scroll bar; 3 columns of 4 show 12 of 20 items.
  TListBox* l = Make<TListBox>(300, 4 * 14 + TListBox::ScrollBarSize);
  l->ItemHeight = 14;
  l->Columns = 3;
  for (int i = 0; i < 20; ++i) l->Items->Add("Spalte " + std::to_string(i));
  bool horz = false, vert = true;
  l->ScrollBarsShown(horz, vert);
  EXPECT_TRUE(horz);
  EXPECT_FALSE(vert);
  EXPECT_EQ(l->RowsPerColumn(), 4);
  EXPECT_EQ(l->MaxTopIndex(), 8);
  Headless()->MouseWheel(l, -120);
  EXPECT_EQ(l->TopIndex, 4);
  Headless()->MouseWheel(l, -3 * 120);
  EXPECT_EQ(l->TopIndex, 8);
  // The last item lies in the last column shown, inside the client area.
  const TRect last = l->ItemRect(19);
  EXPECT_EQ(last.Left, 2 * (300 / 3));
  EXPECT_LE(last.Bottom, l->ClientHeight);
  EXPECT_EQ(l->ItemAtPos(TPoint(last.Left + 5, last.Top + 5), true), 19);
  Headless()->MouseWheel(l, 120);
  EXPECT_EQ(l->TopIndex, 4);
  // Enough columns for every item: no scroll bar.
  l->Columns = 5;
  l->ScrollBarsShown(horz, vert);
  EXPECT_FALSE(horz);
  EXPECT_EQ(l->TopIndex, 0);
}

TEST_F(ListsTest, DragWithinTheListStartsAfterTheThresholdAndDropsWhereAccepted) {
  TListBox* l = Make<TListBox>(120, 100);
  for (const char* s : {"a", "b", "c", "d"}) l->Items->Add(s);
  l->DragMode = dmAutomatic;
  std::vector<String> ablauf;
  int klicks = 0;
  l->OnClick = [&](TObject*) { ++klicks; };
  l->OnStartDrag = [&](TObject*) { ablauf.push_back("start " + std::to_string(l->ItemIndex)); };
  l->OnDragOver = [&](TObject*, TObject* quelle, int, int y, TDragState, bool& ok) { ok = quelle == l && y < 40; };
  l->OnDragDrop = [&](TObject*, TObject*, int, int y) { ablauf.push_back("drop " + std::to_string(y)); };
  l->OnEndDrag = [&](TObject*, TObject* ziel, int, int y) {
    ablauf.push_back(String(ziel == l ? "end list " : "end none ") + std::to_string(y));
  };
  Headless()->MouseDown(l, mbLeft, TShiftState{ssLeft}, 5, 3);
  Headless()->MouseMove(l, TShiftState{ssLeft}, 5, 6);  // below the threshold: no drag yet
  EXPECT_TRUE(ablauf.empty());
  Headless()->MouseMove(l, TShiftState{ssLeft}, 5, 30);
  Headless()->MouseUp(l, mbLeft, TShiftState{}, 5, 30);
  EXPECT_EQ(ablauf, (std::vector<String>{"start 0", "drop 30", "end list 30"}));

  ablauf.clear();
  Headless()->MouseDown(l, mbLeft, TShiftState{ssLeft}, 5, 16);
  Headless()->MouseMove(l, TShiftState{ssLeft}, 5, 60);
  Headless()->MouseUp(l, mbLeft, TShiftState{}, 5, 60);  // refused by OnDragOver
  EXPECT_EQ(ablauf, (std::vector<String>{"start 1", "end none 60"}));

  // A plain click is no drag; a list in dmManual never drags.
  ablauf.clear();
  Headless()->Click(l, 5, 30);
  l->DragMode = dmManual;
  Headless()->MouseDown(l, mbLeft, TShiftState{ssLeft}, 5, 3);
  Headless()->MouseMove(l, TShiftState{ssLeft}, 5, 40);
  Headless()->MouseUp(l, mbLeft, TShiftState{}, 5, 40);
  EXPECT_TRUE(ablauf.empty());
  EXPECT_EQ(klicks, 1);
}

TEST_F(ListsTest, HeaderItemsHaveNoCheckBoxAndCannotBeSelectedOrToggled) {
  TCheckListBox* c = Make<TCheckListBox>(150, 60);
  for (const char* s : {"Optionen:", "eins", "zwei"}) c->Items->Add(s);
  c->Header[0] = true;
  int toggles = 0;
  c->OnClickCheck = [&](TObject*) { ++toggles; };
  const TRect kopf = c->ItemRect(0);
  Headless()->Click(c, 5, kopf.Top + 5);   // on the check box area
  Headless()->Click(c, 60, kopf.Top + 5);  // on the text
  EXPECT_EQ(toggles, 0);
  EXPECT_EQ(c->ItemIndex, -1);
  EXPECT_FALSE(c->Checked[0]);
  Headless()->Click(c, 5, c->ItemRect(1).Top + 5);
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(c->Checked[1]);
  // The header row is painted in the header colours over its whole width, without a box.
  TBitmap* img = Headless()->PaintControl(c);
  EXPECT_EQ(img->Canvas->Pixels[1][kopf.Top + 1], ColorToRGB(c->HeaderBackgroundColor));
  EXPECT_EQ(img->Canvas->Pixels[c->ClientWidth - 4][kopf.Top + 6], ColorToRGB(c->HeaderBackgroundColor));
  EXPECT_NE(img->Canvas->Pixels[1][c->ItemRect(1).Top + 1], ColorToRGB(c->HeaderBackgroundColor));
}

}  // namespace
