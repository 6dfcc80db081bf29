/*
 * Sorts a grid's rows or scrolls the marked or last row into view, with failures handled by one
 * guarded entry point. A sort reads each row below the heading into memory, builds a text key for
 * it, orders the entries and writes them back from row 1. While it runs, the grid is hidden and a
 * progress bar and hourglass are shown; one scope object remembers these changes and undoes them
 * even when an exception leaves the sort. The scrolling modes change only the grid's top row and
 * left column.
 */
#include "app/foundation/gridfunctions.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/foundation/pipe.h"
#include "app/foundation/progress.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

namespace foundation {

// The number test comes first, so "-1" gives yes and "0" no; text that is neither a number nor
// "True", such as an empty one, gives no.
bool TextIsYes(const String& text) {
  int v = 0;
  if (TryStrToInt(Trim(text), v)) return v != 0;
  return SameText(Trim(text), "True");
}

// Keys are compared as text, so a value has to be rewritten until its text order matches its real
// order. With the flag off, a non-empty key passes unchanged.
String GridSortKey(const String& key, bool datesAndPercentages) {
  if (key.empty()) return "ZZZZZZ";
  if (!datesAndPercentages) return key;
  // The length test keeps key[2] and key[5] in range. Only the two dots are checked, not the
  // digits: "05.03.2024" becomes "20240305", since Copy past the end yields nothing.
  if (key.size() >= 6 && key[2] == '.' && key[5] == '.') {
    // dd.mm.yyyy hh:mm:ss -> yyyymmddhhmmss; missing parts add nothing.
    return Copy(key, 7, 4) + Copy(key, 4, 2) + Copy(key, 1, 2) + Copy(key, 13, 2) + Copy(key, 16, 2) +
           Copy(key, 19, 2);
  }
  if (key.find('%') != String::npos) {
    String number;
    for (char ch : key)
      if (ch != '%') number += ch;
    int v = 0;
    if (!TryStrToInt(Trim(number), v)) v = 0;
    // Adding 100 gives 0 to 899 three digits each, so 5% (105) sorts before 50% (150) and 100%
    // (200). Text that is no whole number counts as 0.
    return IntToStr(static_cast<int64_t>(v) + 100);
  }
  return key;
}

}  // namespace foundation

namespace {

// What a sort changed on the screen; Restore puts it back on every exit.
class SortScreenState {
 public:
  explicit SortScreenState(TStringGrid* grid) : grid_(grid) {}
  ~SortScreenState() {
    try {
      Restore();
    } catch (...) {
    }
  }
  void HideGrid() {
    // Remembered so that a grid that was already hidden stays hidden after the sort.
    was_visible_ = grid_->Visible;
    hidden_ = true;
    grid_->Visible = false;
  }
  void OpenProgress(int max, const String& text) {
    // Set before the call, so the bar is also closed if opening it throws.
    progress_ = true;
    BalkenAnzeige(0, max, 5, text);
  }
  void SetHourGlass() {
    cursor_ = true;
    Screen->Cursor = crHourGlass;
  }
  // Each flag is cleared before its undo step, so a second call, such as the destructor's after a
  // normal finish, repeats nothing. The cursor goes back to crDefault, not to an earlier shape.
  void Restore() {
    if (progress_) {
      progress_ = false;
      BalkenAnzeige(2, 0, 0, "");
    }
    if (cursor_) {
      cursor_ = false;
      Screen->Cursor = crDefault;
    }
    if (hidden_) {
      hidden_ = false;
      grid_->Visible = was_visible_;
    }
  }

 private:
  TStringGrid* grid_;
  bool was_visible_ = true;
  bool hidden_ = false;
  bool progress_ = false;
  bool cursor_ = false;
};

// Does nothing when there is no program window, status bar or panel.
void StatusText(const String& text) {
  ProgramWindow* f = Program();
  TStatusBar* bar = f ? f->StatusBar() : nullptr;
  if (bar && bar->Panels->Count > 0) bar->Panels->Items[0]->Text = text;
}

// Moves the progress bar to `position` once per iBalkenSchritt items (never when it is 0 or less).
class ProgressStep {
 public:
  void Count(int position) {
    // With a step of 5, the calls numbered 5, 10, 15 and so on move the bar; without a program
    // window every call does.
    const int step = Program() ? Program()->iBalkenSchritt : 1;
    if (++count_ == step) {
      count_ = 0;
      BalkenAnzeige(1, position, 0, "");
    }
  }

 private:
  int count_ = 0;
};

struct SortEntry {
  String entry;               // key + "***" + record, the text the rows are ordered by
  String primary;             // its first collation level as bytes (AnsiPrimaryKey)
  std::vector<String> cells;  // what goes back into the row: the record (mode 20) or the cells
};

void SortGrid(int mode, int field, bool descending, TStringGrid* grid) {
  SortScreenState state(grid);
  state.HideGrid();
  const int rows = grid->RowCount;
  const int cols = grid->ColCount;
  // Reading and writing each pass over the rows once, hence twice the row count: reading reports
  // positions from 1, writing from rows upward.
  state.OpenProgress(2 * rows, "Schrankinhalt wird vorbereitet");
  state.SetHourGlass();
  Application->ProcessMessages();
  StatusText(" Bereite die Daten vor...");

  std::vector<SortEntry> entries;
  // Without the test, a grid with no rows would turn -1 into a huge unsigned size and reserve
  // would throw.
  entries.reserve(rows > 1 ? rows - 1 : 0);
  ProgressStep progress;
  for (int r = 1; r < rows; ++r) {
    progress.Count(r);
    SortEntry e;
    String record;
    String key;
    if (mode == 20) {
      record = grid->Cells[0][r];
      key = foundation::GridSortKey(DateiPipe(1, field, record, "!!"), true);
      e.cells.push_back(record);
    } else {
      // The record is "|" + every cell + "|"; the cells themselves are kept, so a cell holding
      // "|" still comes back into its own column.
      record = "|";
      e.cells.reserve(cols);
      for (int c = 0; c < cols; ++c) {
        e.cells.push_back(grid->Cells[c][r]);
        record += e.cells.back() + "|";
      }
      // A field outside 1 to cols gives an empty key, hence "ZZZZZZ" for every row, and the record
      // text alone then decides the order.
      key = field >= 1 && field <= cols ? Trim(e.cells[field - 1]) : String();
      key = foundation::GridSortKey(key, false);
    }
    // With the record behind the key, rows with the same key are ordered by their remaining
    // content.
    e.entry = key + "***" + record;
    e.primary = AnsiPrimaryKey(e.entry);
    entries.push_back(std::move(e));
  }
  // Whole entries compared in the German collation; equal entries keep their order. The first
  // level is compared as bytes; only entries equal there go through the full collation.
  std::stable_sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
    const int c = a.primary.compare(b.primary);
    return c != 0 ? c < 0 : AnsiCompareText(a.entry, b.entry) < 0;
  });

  StatusText(" Setze die Daten sortiert wieder ein...");
  const int n = static_cast<int>(entries.size());
  for (int j = 0; j < n; ++j) {
    progress.Count(j + rows);
    // Descending reads the ascending result from the end, which also reverses entries that compare
    // equal.
    const SortEntry& e = entries[descending ? n - 1 - j : j];
    if (mode == 20) {
      // Mode 20 rewrites column 0 only; the other columns are left as they are.
      grid->Cells[0][j + 1] = e.cells[0];
    } else {
      for (int c = 0; c < cols; ++c) grid->Cells[c][j + 1] = Trim(e.cells[c]);
    }
  }

  // Called here rather than left to the destructor, so the grid is visible again before the
  // pending messages are processed.
  state.Restore();
  Application->ProcessMessages();
}

bool RowVisible(TStringGrid* grid, int row) {
  const int top = grid->TopRow;
  return row >= top && row <= top + grid->VisibleRowCount();
}

void ShowMarkedRow(int n, TStringGrid* grid) {
  if (grid->RowCount <= 1) return;
  const int row = grid->Row;
  // Row 0 is the heading, so it does not count as a marked record.
  if (row <= 0) {
    ShowMessage("Markieren Sie erst einen Datensatz.");
    return;
  }
  if (!RowVisible(grid, row)) {
    grid->LeftCol = grid->FixedCols();
    grid->TopRow = row;
  } else if (n == 1) {
    ShowMessage("Der markierte Datensatz ist bereits sichtbar.\rFunktion daher nicht notwendig.");
  }
}

void ShowLastRow(int n, TStringGrid* grid) {
  if (grid->RowCount <= 1) return;
  int h = grid->DefaultRowHeight;
  // Avoids a division by zero in the next step.
  if (h == 0) h = 1;
  // Estimates how many rows fit, less two row heights: a height of 220 with rows of 20 gives 9. If
  // the last row is 50 and more rows exist than are visible, the top row becomes 50 - 9 + 1 = 42.
  const int k = std::abs((grid->Height() - 2 * h) / h);
  const int last = grid->RowCount - 1;
  if (!RowVisible(grid, last)) {
    const int visible = grid->VisibleRowCount;
    int top = last;
    if (last > visible) top = last - k + 1;
    if (top < 0) top = 0;
    if (Program() && Program()->oDebug)
      ShowMessage("Anzahl Zeilen sichtbar: " + IntToStr(k) + "\r\rVisibleRow: " + IntToStr(visible) +
                  "\r\rIndex letzte Zeile iAnz: " + IntToStr(top));
    grid->LeftCol = grid->FixedCols();
    grid->TopRow = top;
  } else if (n == 1) {
    ShowMessage("Der letzte Datensatz ist bereits sichtbar.\rFunktion daher nicht notwendig.");
  }
}

}  // namespace

String GridFunktionen(int iModus, int iNum, const String& zText, TStringGrid* Grid) {
  RunGuarded("FunktionenAllgemein::GridFunktionen()", [&] {
    if (iModus != 2 && iModus != 20 && iModus != 30 && iModus != 31) return;
    // Thrown inside the guarded block, so a missing grid is reported like any other failure; a
    // mode rejected above returns before this test.
    if (!Grid) throw Exception("Keine Tabelle angegeben.");
    if (iModus == 30)
      ShowMarkedRow(iNum, Grid);
    else if (iModus == 31)
      ShowLastRow(iNum, Grid);
    else
      SortGrid(iModus, iNum, foundation::TextIsYes(zText), Grid);
  });
  return String();
}
