// Searching in grids, memos, rich edits and file lists, the wrap question, hidden rows, the
// exclusion list, the look-up mode and the state after every exit.
#include <memory>
#include <vector>

#include "app/foundation/weitersuchen.h"
#include "foundation_fixture.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Runs SuchenControl() over grids, memos, rich edits, lists and trees, the first argument choosing
// the kind of search. Each test sets a start position and scripts the expected message boxes with
// H()->Answer(); a box without a scripted answer fails the test, so silence is checked too. The
// outcome is read from the control's selection, the button's caption and the returned text. A
// caption of "Weiter..." means a hit was found without the wrap question; after that question it
// is "Suchen" again. Most tests end with ExpectRestored(), which wants the progress window hidden
// and the normal cursor back.
const char* const kWrap = "Ende der Daten/Liste ist erreicht.";

class SearchTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    host = std::make_unique<TForm>(nullptr);
    host->SetBounds(0, 0, 600, 400);
    grid = new TStringGrid(host.get());
    grid->Parent = host.get();
    grid->SetBounds(0, 0, 400, 150);
    grid->DefaultRowHeight = 18;
    grid->ColCount = 3;
    // One record fills one cell of column 0, its fields parted by "|" and numbered from 1. Many
    // tests rely on the row numbers: "router" is in rows 1 and 5, "keller" in rows 1 and 6.
    const std::vector<String> records = {"|Router Nord|Keller|", "|Switch 12|Büro|",  "|Drucker|Müller|",
                                         "|Hub alt|Lager|",      "|Router Süd|Dach|", "|Server|Keller 2|"};
    // Row 0 is the heading, so record i stands in row i + 1.
    grid->RowCount = static_cast<int>(records.size()) + 1;
    for (size_t i = 0; i < records.size(); ++i) grid->Cells[0][static_cast<int>(i) + 1] = records[i];
    button = new TButton(host.get());
    button->Parent = host.get();
    button->Caption = "Suchen";
    H()->FailOnUnexpectedBox = true;
  }
  void TearDown() override {
    // Frees the grid, the button and any control a test made with this owner, while the fixture
    // still stands.
    host.reset();
    FoundationTest::TearDown();
  }
  // For a grid search n = 1 skips hidden rows and 0 includes them. In look-up mode 10 the same
  // argument is a field number instead.
  String Grid(const String& term, int n = 0, const String& exclusions = "", bool matchCase = false) {
    return SuchenControl(1, n, term, exclusions, grid, button, matchCase);
  }
  void ExpectRestored() {
    EXPECT_FALSE(Form99->Visible());
    EXPECT_EQ(Screen->Cursor(), crDefault);
  }

  std::unique_ptr<TForm> host;
  TStringGrid* grid = nullptr;
  TButton* button = nullptr;
};

TEST_F(SearchTest, AMissingTermOrThePlaceholderIsRefused) {
  for (const char* term : {"", "<Ihre Angabe>"}) {
    H()->Answer(IDOK, "Bitte geben Sie erst einen Suchbegriff an.");
    EXPECT_EQ(SuchenControl(1, 0, term, "", grid, button, false), "");
    EXPECT_EQ(grid->Row, 1);
  }
  EXPECT_TRUE(H()->ScriptDone());
  ExpectRestored();
}

TEST_F(SearchTest, GridSearchFindsTheNextRowAfterTheMarkedOne) {
  // Row 1 matches as well, but the search starts behind the marked row and so reaches row 5.
  grid->Row = 1;
  Grid("router");
  EXPECT_EQ(grid->Row, 5);
  EXPECT_EQ(grid->Selection.Top, 5);
  // The last of the three columns: the whole row is marked, not just one cell.
  EXPECT_EQ(grid->Selection.Right, 2);
  EXPECT_EQ(button->Caption(), "Weiter...");
  EXPECT_EQ(grid->TopRow, 5);
  ExpectRestored();
}

TEST_F(SearchTest, AtTheEndTheWrapQuestionDecidesWhetherToGoOnFromRowOne) {
  grid->Row = 3;
  H()->Answer(IDYES, kWrap);
  Grid("switch");
  EXPECT_EQ(grid->Row, 2);
  EXPECT_EQ(button->Caption(), "Suchen");
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitsabfrage");
  // The low four bits hold the kind of buttons; the mask leaves icon and default-button flags out
  // of the comparison.
  EXPECT_EQ(H()->LastBox().Flags & 0xF, MB_YESNO);

  grid->Row = 3;
  // Set by hand so that the reset to "Suchen" after a No can be seen.
  button->Caption = "Weiter...";
  H()->Answer(IDNO, kWrap);
  Grid("switch");
  EXPECT_EQ(grid->Row, 3);
  EXPECT_EQ(button->Caption(), "Suchen");

  // The second pass stops before the first pass's start and asks no second time.
  grid->Row = 3;
  H()->Answer(IDYES, kWrap);
  Grid("nirgends");
  EXPECT_EQ(grid->Row, 3);
  EXPECT_TRUE(H()->ScriptDone());
  ExpectRestored();
}

TEST_F(SearchTest, ASearchFromTheLastRowStartsAtRowOneWithoutAsking) {
  grid->Row = 6;
  Grid("router");
  EXPECT_EQ(grid->Row, 1);
  EXPECT_EQ(button->Caption(), "Weiter...");
  EXPECT_TRUE(H()->Boxes.empty());
}

TEST_F(SearchTest, HiddenRowsAreSkippedOnlyWhenAskedAndAHitShowsTheRow) {
  // A height of 0 is what counts as hidden. The hit below sets the row back to 18, the grid's
  // default height from SetUp().
  grid->RowHeights[3] = 0;
  grid->Row = 1;
  H()->Answer(IDNO, kWrap);
  Grid("drucker", 1);
  EXPECT_EQ(grid->Row, 1);
  EXPECT_EQ(grid->RowHeights[3], 0);

  Grid("drucker", 0);
  EXPECT_EQ(grid->Row, 3);
  EXPECT_EQ(grid->RowHeights[3], 18);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(SearchTest, ExcludedFieldsAreNotSearched) {
  grid->Row = 1;
  // With field 2 excluded, "keller" occurs nowhere, so even the agreed second pass finds nothing
  // and the mark stays in row 1.
  H()->Answer(IDYES, kWrap);
  Grid("keller", 0, "|2|");
  EXPECT_EQ(grid->Row, 1);
  Grid("keller", 0, "|1|");
  EXPECT_EQ(grid->Row, 6);
  // The list ends at the first entry that is no number: field 2 stays searchable.
  grid->Row = 2;
  Grid("keller", 0, "|x|2|");
  EXPECT_EQ(grid->Row, 6);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(SearchTest, CaseInsensitiveSearchLowersUmlautsAndCaseSensitiveDoesNot) {
  grid->Row = 1;
  Grid("MÜLLER");
  EXPECT_EQ(grid->Row, 3);
  grid->Row = 1;
  H()->Answer(IDNO, kWrap);
  Grid("MÜLLER", 0, "", true);
  EXPECT_EQ(grid->Row, 1);
  Grid("Müller", 0, "", true);
  EXPECT_EQ(grid->Row, 3);
}

TEST_F(SearchTest, TheProgressBarMovesOncePerStepPlusOneRows) {
  grid->Row = 1;
  Form1->iBalkenSchritt = 0;  // every row: rows 2..6 examined, the hit is 5
  Grid("süd");
  EXPECT_EQ(Form99->frm99_proBalken->Position, 5);
  grid->Row = 1;
  Form1->iBalkenSchritt = 1;  // every second row
  Grid("server");
  // The hit is in row 6, but the bar last moved at row 5.
  EXPECT_EQ(Form99->frm99_proBalken->Position, 5);
}

TEST_F(SearchTest, MemoSearchFindsOverlappingHitsAndWraps) {
  auto* memo = new TMemo(host.get());
  memo->Parent = host.get();
  // Offsets count both characters of the line break, so the "aa" of the second line begins at 7.
  // The next search starts one character behind the last hit's start, not behind its end, which is
  // why 2 follows 1.
  memo->Text = "xaaa\r\nbaa";
  memo->SelStart = 0;
  std::vector<int> hits;
  for (int i = 0; i < 3; ++i) {
    SuchenControl(2, 0, "AA", "", memo, button, false);
    hits.push_back(memo->SelStart);
    EXPECT_EQ(memo->SelLength, 2);
  }
  EXPECT_EQ(hits, (std::vector<int>{1, 2, 7}));
  EXPECT_EQ(button->Caption(), "Weiter...");
  H()->Answer(IDYES, kWrap);
  SuchenControl(2, 0, "AA", "", memo, button, false);
  EXPECT_EQ(memo->SelStart, 1);
  EXPECT_EQ(button->Caption(), "Suchen");

  memo->SelStart = 3;
  memo->SelLength = 0;
  H()->Answer(IDYES, kWrap);
  SuchenControl(2, 0, "x", "", memo, button, false);
  // The second pass begins at offset 0, so a hit on the very first character is found.
  EXPECT_EQ(memo->SelStart, 0);
  EXPECT_EQ(memo->SelLength, 1);
  EXPECT_EQ(button->Caption(), "Suchen");

  H()->Answer(IDNO, kWrap);
  memo->SelStart = 2;
  memo->SelLength = 0;
  SuchenControl(2, 0, "fehlt", "", memo, button, false);
  // After a No the caret goes to the start of the text, unlike the grid, which keeps its marked
  // row.
  EXPECT_EQ(memo->SelStart, 0);
  EXPECT_EQ(memo->SelLength, 0);
  EXPECT_TRUE(H()->ScriptDone());
  ExpectRestored();
}

TEST_F(SearchTest, RichEditSearchSelectsTheHitBehindParagraphBreaks) {
  auto* rich = new TRichEdit(host.get());
  rich->Parent = host.get();
  rich->Lines->Add("Erste Zeile");
  rich->Lines->Add("Zweite Zeile");
  rich->Lines->Add("Dritte Zeile mit Treffer");
  rich->SelStart = 0;
  SuchenControl(3, 0, "treffer", "", rich, button, false);
  // Compares the marked text instead of an offset: if the breaks were counted differently in the
  // text and in the control, the mark would slip by the two breaks in front of this line.
  EXPECT_EQ(rich->SelText(), "Treffer");
  H()->Answer(IDYES, kWrap);
  SuchenControl(3, 0, "zeile", "", rich, button, false);
  EXPECT_EQ(rich->SelText(), "Zeile");
  EXPECT_EQ(rich->LineFromChar(rich->SelStart), 0);
}

TEST_F(SearchTest, FileListSearchSelectsAndScrollsToTheItemAndWraps) {
  auto* list = new TListBox(host.get());
  list->Parent = host.get();
  list->SetBounds(0, 0, 120, 20);  // room for one item: the list must scroll to a hit
  for (const char* name : {"alpha.txt", "beta.dat", "Gamma.txt", "delta.dat"}) list->Items->Add(name);
  // Nothing is marked, so the search begins at the first item.
  list->ItemIndex = -1;
  SuchenControl(4, 0, "GAMMA", "", list, button, false);
  EXPECT_EQ(list->ItemIndex, 2);
  EXPECT_EQ(list->TopIndex, 2);
  EXPECT_EQ(button->Caption(), "Weiter...");
  H()->Answer(IDYES, kWrap);
  SuchenControl(4, 0, "beta", "", list, button, false);
  EXPECT_EQ(list->ItemIndex, 1);
  EXPECT_EQ(button->Caption(), "Suchen");
  // From the last item the search begins at the first without asking.
  list->ItemIndex = 3;
  SuchenControl(4, 0, "alpha", "", list, button, false);
  EXPECT_EQ(list->ItemIndex, 0);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(SearchTest, RecordSearchReturnsTheNextMatchingRecordWithoutSelectingOrAsking) {
  grid->Row = 1;
  // Mode 11 gives back the record itself. The mark and the button's caption must stay as they
  // were, and the calls below depend on that: the start row changes only where the test sets it.
  EXPECT_EQ(SuchenControl(11, 0, "router", "", grid, button, false), "|Router Süd|Dach|");
  EXPECT_EQ(grid->Row, 1);
  EXPECT_EQ(button->Caption(), "Suchen");
  // No second pass from the top; hidden rows count unless asked to skip them; excluded fields.
  grid->Row = 5;
  // "switch" stands in row 2, above the start. The answer is empty, and a wrap question would fail
  // the test as it has no scripted answer.
  EXPECT_EQ(SuchenControl(11, 0, "switch", "", grid, button, false), "");
  grid->Row = 1;
  grid->RowHeights[5] = 0;
  EXPECT_EQ(SuchenControl(11, 1, "router", "", grid, button, false), "");
  EXPECT_EQ(SuchenControl(11, 0, "router", "", grid, button, false), "|Router Süd|Dach|");
  EXPECT_EQ(SuchenControl(11, 0, "keller", "|2|", grid, button, false), "");
  // From the last row it starts at row 1.
  grid->Row = 6;
  EXPECT_EQ(SuchenControl(11, 0, "Router", "", grid, button, true), "|Router Nord|Keller|");
  EXPECT_TRUE(H()->Boxes.empty());
  ExpectRestored();
}

TEST_F(SearchTest, TreeSearchSelectsShowsAndExpandsTheNextNodeAndWraps) {
  auto* tree = new TTreeView(host.get());
  tree->Parent = host.get();
  // The search follows the tree from top to bottom, children before the next sibling: Netz 10.0.0,
  // Router Nord, Port 1, Netz 10.0.1, Drucker Flur, Fach 2.
  tree->SetBounds(0, 0, 200, 40);
  TTreeNode* netz = tree->Items->Add(nullptr, "Netz 10.0.0");
  TTreeNode* router = tree->Items->AddChild(netz, "Router Nord");
  tree->Items->AddChild(router, "Port 1");
  TTreeNode* netz2 = tree->Items->Add(nullptr, "Netz 10.0.1");
  TTreeNode* drucker = tree->Items->AddChild(netz2, "Drucker Flur");
  tree->Items->AddChild(drucker, "Fach 2");
  // Nothing selected: from the first node on; the hit's parents open, it opens with its children.
  SuchenControl(5, 0, "ROUTER", "", tree, button, false);
  EXPECT_EQ(tree->Selected, router);
  EXPECT_TRUE(netz->Expanded);
  EXPECT_TRUE(router->Expanded);
  EXPECT_EQ(button->Caption(), "Weiter...");
  // Past the end the question; the second pass reaches the nodes before the start.
  tree->Selected = drucker;
  H()->Answer(IDYES, kWrap);
  SuchenControl(5, 0, "netz 10.0.0", "", tree, button, false);
  EXPECT_EQ(tree->Selected, netz);
  EXPECT_EQ(button->Caption(), "Suchen");
  // With oSuchEbene off a hit is shown but not opened; case-sensitive search.
  Form1->oSuchEbene = false;
  SuchenControl(5, 0, "Drucker", "", tree, button, true);
  EXPECT_EQ(tree->Selected, drucker);
  EXPECT_FALSE(drucker->Expanded);
  // The parent opens all the same, or the hit could not be seen.
  EXPECT_TRUE(netz2->Expanded);
  H()->Answer(IDNO, kWrap);
  SuchenControl(5, 0, "drucker", "", tree, button, true);
  EXPECT_EQ(tree->Selected, drucker);
  EXPECT_TRUE(H()->ScriptDone());
  ExpectRestored();
}

TEST_F(SearchTest, LookUpReturnsTheRowOfAnExactFieldValueOrMinusOne) {
  grid->RowHeights[3] = 0;
  // Here 1 is the field to compare, and the result is the row number as text. The row is found
  // although it is hidden, and no button is needed.
  EXPECT_EQ(SuchenControl(10, 1, "Drucker", "", grid, nullptr, true), "3");
  EXPECT_EQ(SuchenControl(10, 1, "drucker", "", grid, nullptr, true), "-1");
  // Only part of "Router Nord": the look-up wants the whole field, so this is no hit.
  EXPECT_EQ(SuchenControl(10, 1, "Router", "", grid, nullptr, true), "-1");
  EXPECT_EQ(SuchenControl(10, 2, "Keller 2", "", grid, nullptr, true), "6");
  EXPECT_TRUE(H()->Boxes.empty());
  ExpectRestored();
}

TEST_F(SearchTest, FailuresAreReportedAndLeaveNoProgressWindowOrHourglass) {
  bool progressOpen = false;
  // Fails in the middle of a hit. The flag proves that the window and the hourglass were up at
  // that moment; otherwise ExpectRestored() would also pass if they had never been shown.
  grid->OnSelectCell = [&](TObject*, int, int, bool&) {
    progressOpen = Form99->Visible() && Screen->Cursor() == crHourGlass;
    throw Exception("Auswahl gescheitert");
  };
  H()->Answer(IDOK, "Auswahl gescheitert");
  EXPECT_EQ(Grid("router"), "");
  EXPECT_TRUE(progressOpen);
  EXPECT_EQ(H()->LastBox().Caption, "Funktion SuchenControl()");
  ExpectRestored();

  auto* rich = new TRichEdit(host.get());
  rich->Parent = host.get();
  rich->Text = "abc abc";
  rich->OnSelectionChange = [](TObject*) { throw Exception("Markierung gescheitert"); };
  H()->Answer(IDOK, "Markierung gescheitert");
  SuchenControl(3, 0, "abc", "", rich, button, false);
  ExpectRestored();

  H()->Answer(IDOK, "kann nicht durchsucht werden");
  // Mode 4 expects a list but gets a grid. The mismatch must end in a message box with everything
  // restored, not in an exception that reaches the caller.
  SuchenControl(4, 0, "abc", "", grid, button, false);
  EXPECT_EQ(H()->LastBox().Caption, "Funktion SuchenControl()");
  ExpectRestored();
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(SearchTest, DebugModeShowsTheParameters) {
  Form1->oDebug = true;
  Form1->oSAug = true;
  // The debug boxes come without a scripted answer and would otherwise fail the test.
  H()->FailOnUnexpectedBox = false;
  SuchenControl(10, 1, "Server", "", grid, nullptr, true);
  // Switched off before the assertions, since a failing ASSERT leaves the test at once and would
  // skip this.
  Form1->oDebug = false;
  Form1->oSAug = false;
  ASSERT_FALSE(H()->Boxes.empty());
  // Only the first box is compared. The switch is printed as -1 for true, and p2 is the second
  // argument, the field number 1.
  EXPECT_EQ(H()->Boxes[0].Text, "FunktionenAllgemein::SuchenControl\r\roSAug=-1\r\rParameter p2: 1");
}

}  // namespace
