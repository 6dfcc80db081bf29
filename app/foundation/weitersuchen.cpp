#include "app/foundation/weitersuchen.h"

#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/forms/vcl.h"

namespace {

const char* const kPlatzhalter = "<Ihre Angabe>";

// The field numbers of the exclusion list: at most 98, up to the first entry that is empty, no
// number or 0.
std::vector<int> ExclusionFields(const String& list) {
  std::vector<int> fields;
  for (int i = 1; i <= 98; ++i) {
    int f = 0;
    if (!TryStrToInt(DateiPipe(1, i, list, "!!"), f) || f == 0) break;
    fields.push_back(f);
  }
  return fields;
}

// The open progress window and the hourglass of one search; closed and reset on every exit.
class SearchScreenState {
 public:
  ~SearchScreenState() {
    try {
      Restore();
    } catch (...) {
    }
  }
  void SetHourGlass() {
    cursor_ = true;
    Screen->Cursor = crHourGlass;
  }
  void OpenProgress(int max) {
    progress_ = true;
    BalkenAnzeige(0, max, 5, "Suche wird durchgeführt");
  }
  void Restore() {
    if (progress_) {
      progress_ = false;
      BalkenAnzeige(2, 0, 0, "");
    }
    if (cursor_) {
      cursor_ = false;
      Screen->Cursor = crDefault;
    }
  }

 private:
  bool progress_ = false;
  bool cursor_ = false;
};

// Moves the progress bar once per iBalkenSchritt + 1 items.
class ProgressStep {
 public:
  void Count(int position) {
    const int step = Program() ? Program()->iBalkenSchritt : 1;
    if (++count_ > step) {
      count_ = 0;
      BalkenAnzeige(1, position, 0, "");
    }
  }

 private:
  int count_ = 0;
};

bool AskWrap() {
  return Application->MessageBox(
             "Ende der Daten/Liste ist erreicht.\r\rWollen Sie die Suche ab dem ersten Eintrag fortsetzen?",
             "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void SetCaption(TControl* button, const String& caption) {
  if (button) button->Caption = caption;
}

bool Debug() { return Program() && Program()->oDebug; }

struct Search {
  String term;
  bool matchCase = false;
  TControl* button = nullptr;
  ProgressStep progress;

  String Prepare(const String& text) const { return matchCase ? text : AnsiLowerCase(text); }
};

// One pass over the grid rows [from, to]; true at a hit. With `found` the hit's record is handed
// back there and nothing is selected.
bool GridPass(Search& s, TStringGrid* grid, int n, const std::vector<int>& excluded, int from, int to, int start,
              String* found = nullptr) {
  for (int r = from; r <= to; ++r) {
    s.progress.Count(r);
    if (n == 1) {
      if (Debug() && r < 3)
        ShowMessage("oSAug=" + String(Program()->oSAug ? "-1" : "0") + "  oAAug=0\r\rZeilenhöhe " + IntToStr(r) + ": " +
                    IntToStr(grid->RowHeights[r]));
      if (grid->RowHeights[r] <= 0) continue;
    }
    String record = grid->Cells[0][r];
    for (int f : excluded) record = DateiPipe(2, f, record, "");
    record = s.Prepare(record);
    const int pos = Pos(s.term, record);
    if (Debug() && r < 3)
      ShowMessage("zSuche= " + s.term + "\riPos= " + IntToStr(pos) + "\rStart iInd/Ende iMax: " + IntToStr(start) +
                  "/" + IntToStr(to) + "\r\rzData:\r" + record);
    if (pos > 0 && found) {
      *found = grid->Cells[0][r];
      return true;
    }
    if (pos > 0) {
      // A hidden row becomes visible first, so that it can be the marked row.
      grid->RowHeights[r] = grid->DefaultRowHeight();
      grid->Row = r;
      grid->Selection = TGridRect(grid->FixedCols(), r, grid->ColCount() - 1, r);
      GridFunktionen(30, 0, "", grid);
      grid->TopRow = r;
      SetCaption(s.button, "Weiter...");
      return true;
    }
  }
  return false;
}

// The first row a grid search looks at: the one after the marked row; the first data row when the
// marked row is the last one (or none is marked).
int GridStart(TStringGrid* grid) {
  const int start = grid->Row + 1;
  return start >= grid->RowCount || start < grid->FixedRows() ? grid->FixedRows() : start;
}

void SearchGrid(Search& s, TStringGrid* grid, int n, const String& exclusions) {
  const std::vector<int> excluded = ExclusionFields(exclusions);
  const int rows = grid->RowCount;
  const int start = GridStart(grid);
  const int first = grid->FixedRows();
  if (GridPass(s, grid, n, excluded, start, rows - 1, start)) return;
  if (AskWrap()) GridPass(s, grid, n, excluded, first, start - 1, start);
  SetCaption(s.button, "Suchen");
}

// Kind 11: the record of the first matching row after the marked one; no question at the end.
String FindGridRecord(Search& s, TStringGrid* grid, int n, const String& exclusions) {
  const int start = GridStart(grid);
  String found;
  GridPass(s, grid, n, ExclusionFields(exclusions), start, grid->RowCount - 1, start, &found);
  return found;
}

// The text of a memo or rich edit with positions as SelStart counts them.
String PositionText(TObject* control) {
  if (auto* rich = dynamic_cast<TRichEdit*>(control)) {
    // The rich edit counts a paragraph break as one character; its Text reports CR LF.
    const String text = rich->Text;
    String out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += text[i];
    }
    return out;
  }
  return dynamic_cast<TCustomEdit*>(control)->Text;
}

template <class Edit>
void SearchText(Search& s, Edit* edit, const String& text) {
  const String hay = s.Prepare(text);
  const int len = static_cast<int>(hay.size());
  int caret = edit->SelStart;
  if (caret >= len - 1) caret = 0;
  if (edit->SelLength > 0) ++caret;
  edit->SelLength = 0;
  auto find = [&](int from) -> int {
    if (from > len) return -1;
    const size_t p = hay.find(s.term, static_cast<size_t>(from));
    return p == String::npos ? -1 : static_cast<int>(p);
  };
  auto select = [&](int pos) {
    edit->SelStart = pos;
    edit->SelLength = static_cast<int>(s.term.size());
    SetCaption(s.button, "Weiter...");
  };
  int pos = find(caret);
  if (pos >= 0) {
    select(pos);
    return;
  }
  edit->SelStart = 0;
  edit->SelLength = 0;
  if (AskWrap()) {
    pos = find(0);
    if (pos >= 0) select(pos);
  }
  SetCaption(s.button, "Suchen");
}

bool ListPass(Search& s, TCustomListBox* list, int from, int to) {
  for (int i = from; i <= to; ++i) {
    s.progress.Count(i);
    if (Pos(s.term, s.Prepare(list->Items->Strings[i])) > 0) {
      list->ItemIndex = i;
      list->TopIndex = i;
      SetCaption(s.button, "Weiter...");
      return true;
    }
  }
  return false;
}

// A search of `count` items from the one after `current` (-1: none) to the last; at the end the
// question, and on yes the items before the start. pass(from, to) is true at a hit.
template <class Pass>
void PassesWithWrap(Search& s, int count, int current, Pass pass) {
  int start = current + 1;
  if (start >= count || start < 0) start = 0;
  if (pass(start, count - 1)) return;
  if (AskWrap()) pass(0, start - 1);
  SetCaption(s.button, "Suchen");
}

void SearchList(Search& s, TCustomListBox* list) {
  PassesWithWrap(s, list->Items->Count, list->ItemIndex, [&](int from, int to) { return ListPass(s, list, from, to); });
}

bool TreePass(Search& s, TTreeView* tree, int from, int to) {
  const bool expand = Program() ? Program()->oSuchEbene : true;
  for (int i = from; i <= to; ++i) {
    s.progress.Count(i);
    TTreeNode* node = tree->Items->Item[i];
    if (Debug() && i < 3)
      ShowMessage("zSuche= " + s.term + "\riPos= " + IntToStr(Pos(s.term, s.Prepare(node->Text))) +
                  "\rStart iInd/Ende iMax: " + IntToStr(from) + "/" + IntToStr(to) + "\r\rzData:\r" + node->Text());
    if (Pos(s.term, s.Prepare(node->Text)) > 0) {
      node->MakeVisible();
      if (expand) node->Expand(true);
      tree->Selected = node;
      SetCaption(s.button, "Weiter...");
      return true;
    }
  }
  return false;
}

// Kind 5: the nodes in their order through the whole tree (absolute index), from the node after
// the selected one; without a selected node from the first.
void SearchTree(Search& s, TTreeView* tree) {
  PassesWithWrap(s, tree->Items->Count, tree->Selected ? tree->Selected->AbsoluteIndex() : -1,
                 [&](int from, int to) { return TreePass(s, tree, from, to); });
}

String LookUp(Search& s, TStringGrid* grid, int n) {
  for (int r = 1; r < grid->RowCount; ++r)
    if (s.Prepare(DateiPipe(1, n, grid->Cells[0][r], "!!")) == s.term) return IntToStr(r);
  return "-1";
}

template <class T>
T* Require(TObject* control) {
  T* c = dynamic_cast<T*>(control);
  if (!c) throw Exception("Dieses Steuerelement kann nicht durchsucht werden.");
  return c;
}

}  // namespace

String SuchenControl(int iModus, int iNum, const String& zSuche, const String& zAusnahme, TObject* Control,
                     TControl* Button, bool oCase) {
  String result;
  RunGuarded("Funktion SuchenControl()", [&] {
    if (zSuche.empty() || zSuche == kPlatzhalter) {
      ShowMessage("Bitte geben Sie erst einen Suchbegriff an.");
      return;
    }
    if (iModus != 1 && iModus != 2 && iModus != 3 && iModus != 4 && iModus != 5 && iModus != 10 && iModus != 11) return;
    Search s;
    s.matchCase = oCase;
    s.term = s.Prepare(zSuche);
    s.button = Button;
    if (Debug())
      ShowMessage("FunktionenAllgemein::SuchenControl\r\roSAug=" + String(Program()->oSAug ? "-1" : "0") +
                  "\r\rParameter p2: " + IntToStr(iNum));

    SearchScreenState state;
    state.SetHourGlass();
    Application->ProcessMessages();

    switch (iModus) {
      case 1: {
        auto* grid = Require<TStringGrid>(Control);
        state.OpenProgress(grid->RowCount);
        SearchGrid(s, grid, iNum, zAusnahme);
        break;
      }
      case 2:
      case 3: {
        String text;
        if (iModus == 2) {
          auto* edit = Require<TMemo>(Control);
          text = PositionText(edit);
          state.OpenProgress(edit->Lines->Count);
          SearchText(s, edit, text);
        } else {
          auto* edit = Require<TRichEdit>(Control);
          text = PositionText(edit);
          state.OpenProgress(edit->Lines->Count);
          SearchText(s, edit, text);
        }
        break;
      }
      case 4: {
        auto* list = Require<TCustomListBox>(Control);
        state.OpenProgress(list->Items->Count);
        SearchList(s, list);
        break;
      }
      case 5: {
        auto* tree = Require<TTreeView>(Control);
        state.OpenProgress(tree->Items->Count);
        SearchTree(s, tree);
        break;
      }
      case 11: {
        auto* grid = Require<TStringGrid>(Control);
        state.OpenProgress(grid->RowCount);
        result = FindGridRecord(s, grid, iNum, zAusnahme);
        break;
      }
      case 10: {
        auto* grid = Require<TStringGrid>(Control);
        state.OpenProgress(grid->RowCount);
        result = LookUp(s, grid, iNum);
        break;
      }
    }
    state.Restore();
    Application->ProcessMessages();
  });
  return result;
}
