#include "app/foundation/gitterfunktionen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

namespace foundation {

bool TextIsYes(const String& text) {
  int v = 0;
  if (TryStrToInt(Trim(text), v)) return v != 0;
  return SameText(Trim(text), "True");
}

String GridSortKey(const String& key, bool datesAndPercentages) {
  if (key.empty()) return "ZZZZZZ";
  if (!datesAndPercentages) return key;
  if (key.size() >= 6 && key[2] == '.' && key[5] == '.') {
    // dd.mm.yyyy hh:mm:ss -> yyyymmddhhmmss; missing parts add nothing.
    return Copy(key, 7, 4) + Copy(key, 4, 2) + Copy(key, 1, 2) + Copy(key, 13, 2) + Copy(key, 16, 2) + Copy(key, 19, 2);
  }
  if (key.find('%') != String::npos) {
    String number;
    for (char ch : key)
      if (ch != '%') number += ch;
    int v = 0;
    if (!TryStrToInt(Trim(number), v)) v = 0;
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
    was_visible_ = grid_->Visible;
    hidden_ = true;
    grid_->Visible = false;
  }
  void OpenProgress(int max, const String& text) {
    progress_ = true;
    BalkenAnzeige(0, max, 5, text);
  }
  void SetHourGlass() {
    cursor_ = true;
    Screen->Cursor = crHourGlass;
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

void StatusText(const String& text) {
  ProgramWindow* f = Program();
  TStatusBar* bar = f ? f->StatusBar() : nullptr;
  if (bar && bar->Panels->Count > 0) bar->Panels->Items[0]->Text = text;
}

// Moves the progress bar to `position` once per iBalkenSchritt items (never when it is 0 or less).
class ProgressStep {
 public:
  void Count(int position) {
    const int step = Program() ? Program()->iBalkenSchritt : 1;
    if (++count_ == step) {
      count_ = 0;
      BalkenAnzeige(1, position, 0, "");
    }
  }
  // The same as Count for the positions first .. first + n - 1 in a row with nothing shown between
  // them: the bar moves once, to where the last of those steps would have put it.
  void CountRange(int first, int n) {
    const int step = Program() ? Program()->iBalkenSchritt : 1;
    if (step <= 0) {
      count_ += n;
      return;
    }
    const int total = count_ + n;
    const int lastHit = total - total % step;
    if (lastHit > count_) BalkenAnzeige(1, first + (lastHit - count_) - 1, 0, "");
    count_ = total % step;
  }

 private:
  int count_ = 0;
};

struct SortEntry {
  String entry;               // key + "***" + record, the text the rows are ordered by
  String primary;             // its first collation level as bytes (AnsiPrimaryKey)
  std::vector<String> cells;  // what goes back into the row: the cells
};

// Mode 2: rows of plain cells, ordered by the trimmed cell of column `field` followed by the row's
// cells; the cells go back trimmed.
void SortCells(int field, bool descending, TStringGrid* grid, ProgressStep& progress) {
  const int rows = grid->RowCount;
  const int cols = grid->ColCount;
  std::vector<SortEntry> entries;
  entries.reserve(rows > 1 ? rows - 1 : 0);
  for (int r = 1; r < rows; ++r) {
    progress.Count(r);
    SortEntry e;
    // The record is "|" + every cell + "|"; the cells themselves are kept, so a cell holding
    // "|" still comes back into its own column.
    String record = "|";
    e.cells.reserve(cols);
    for (int c = 0; c < cols; ++c) {
      e.cells.push_back(grid->Cells[c][r]);
      record += e.cells.back() + "|";
    }
    String key = field >= 1 && field <= cols ? Trim(e.cells[field - 1]) : String();
    key = foundation::GridSortKey(key, false);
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
    const SortEntry& e = entries[descending ? n - 1 - j : j];
    for (int c = 0; c < cols; ++c) grid->Cells[c][j + 1] = Trim(e.cells[c]);
  }
}

// The first eight bytes of a primary key as one number (a shorter key is filled with 0, which no
// unit has), so comparing the numbers compares the keys' beginnings.
uint64_t Head8(std::string_view primary) {
  uint64_t h = 0;
  for (size_t i = 0; i < 8; ++i) h = (h << 8) | (i < primary.size() ? static_cast<unsigned char>(primary[i]) : 0u);
  return h;
}

// Mode 20: rows whose column 0 holds the row record, ordered by the text key + "***" + record in
// the German collation (equal texts keep their order), written back into column 0.
//
// Only the key's part is prepared per row: its first collation level as bytes. Two rows whose key
// parts differ there are ordered by those bytes alone, since the collation compares the first level
// of the whole text first and the key part comes first. Rows with the same key compare their
// records (first by the first eight units of the records' first level, kept per row); rows whose
// key parts are equal only at the first level (letter case, accents) compare the whole texts.
void SortRecords(int field, bool descending, TStringGrid* grid, ProgressStep& progress) {
  const int rows = grid->RowCount;
  const int n = rows > 1 ? rows - 1 : 0;
  // What the comparisons read sits in the row entries themselves, so that sorting 100,000 rows
  // does not wander through the records and keys.
  struct Row {
    uint64_t key8;        // Head8 of the key part's first level
    uint64_t record8[4];  // Head8 of the first 32 units of the record's first level, eight at a time
    uint32_t keyLength;   // length of the key part's first level
    int32_t keyId;        // equal for equal key parts
    int index;
  };
  std::vector<Row> order(static_cast<size_t>(n));
  std::vector<String> keys(static_cast<size_t>(n)), primaries(static_cast<size_t>(n));
  std::vector<std::string_view> records(static_cast<size_t>(n));
  std::unordered_map<std::string_view, int32_t> keyIds;
  bool onlyRecords = true;  // no data row holds text beside column 0
  const bool datumProzent = !Program() || Program()->SortiertDatumUndProzent();
  for (int i = 0; i < n; ++i) {
    records[i] = grid->CellView(0, i + 1);
    if (onlyRecords && !grid->RowEmptyAfter(0, i + 1)) onlyRecords = false;
    keys[i] = foundation::GridSortKey(String(PipeFieldView(records[i], field, true)), datumProzent) + "***";
    primaries[i] = AnsiPrimaryKey(keys[i]);
    const String head = AnsiPrimaryKey(records[i].substr(0, 32));
    const std::string_view h(head);
    auto part = [&](size_t k) { return Head8(h.size() > 8 * k ? h.substr(8 * k) : std::string_view()); };
    order[i] = {
        Head8(primaries[i]), {part(0), part(1), part(2), part(3)}, static_cast<uint32_t>(primaries[i].size()), 0, i};
  }
  progress.CountRange(1, n);
  for (int i = 0; i < n; ++i)
    order[i].keyId = keyIds.emplace(std::string_view(keys[i]), static_cast<int32_t>(keyIds.size())).first->second;
  String left, right;  // whole texts of the rare comparisons that need them
  auto whole = [&](int a, int b) {
    left.assign(keys[a]).append(records[a]);
    right.assign(keys[b]).append(records[b]);
    return AnsiCompareText(left, right) < 0;
  };
  auto before = [&](const Row& x, const Row& y) {
    const int a = x.index, b = y.index;
    const size_t common = std::min(x.keyLength, y.keyLength);
    if (x.key8 != y.key8) {
      // Decided where both key parts still go on; where one ends, its record goes on instead.
      const size_t at = static_cast<size_t>(__builtin_clzll(x.key8 ^ y.key8) / 8);
      return at < common ? x.key8 < y.key8 : whole(a, b);
    }
    if (x.keyId == y.keyId) {
      // The same key part: the records decide, first by their beginnings (the end of a record is
      // the end of the text, so a shorter beginning rightly comes first).
      for (int k = 0; k < 4; ++k)
        if (x.record8[k] != y.record8[k]) return x.record8[k] < y.record8[k];
      return AnsiCompareText(records[a], records[b]) < 0;
    }
    if (common > 8) {
      const int c = std::memcmp(primaries[a].data() + 8, primaries[b].data() + 8, common - 8);
      if (c != 0) return c < 0;
    }
    return whole(a, b);
  };
  std::stable_sort(order.begin(), order.end(), before);
  std::vector<int> from(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) from[j] = order[descending ? n - 1 - j : j].index;

  StatusText(" Setze die Daten sortiert wieder ein...");
  progress.CountRange(rows, n);
  if (onlyRecords) {
    // The rows hold nothing but their records: they change places as a whole.
    grid->ReorderRowCells(1, from);
  } else {
    std::vector<String> sorted;
    sorted.reserve(from.size());
    for (int k : from) sorted.emplace_back(records[k]);
    for (int j = 0; j < n; ++j) grid->Cells[0][j + 1] = sorted[j];
  }
}

void SortGrid(int mode, int field, bool descending, TStringGrid* grid) {
  SortScreenState state(grid);
  state.HideGrid();
  state.OpenProgress(2 * grid->RowCount, "Schrankinhalt wird vorbereitet");
  state.SetHourGlass();
  Application->ProcessMessages();
  StatusText(" Bereite die Daten vor...");
  ProgressStep progress;
  if (mode == 20)
    SortRecords(field, descending, grid, progress);
  else
    SortCells(field, descending, grid, progress);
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
  if (h == 0) h = 1;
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

// Mode 32: the first row that a filter left visible (height above 0) becomes the top row.
void ShowFirstRow(int n, TStringGrid* grid) {
  if (grid->RowCount <= 1) return;
  const int top = grid->TopRow;
  int first = 0;
  for (int r = 1; r < grid->RowCount && first == 0; ++r)
    if (grid->RowHeights[r] > 0) first = r;
  if (first == 0) return;
  grid->LeftCol = grid->FixedCols();
  grid->TopRow = first;
  if (n == 1 && first >= top && first <= top + grid->VisibleRowCount())
    ShowMessage("Der erste Datensatz ist bereits sichtbar.\rFunktion daher nicht notwendig.");
}

}  // namespace

String GridFunktionen(int iModus, int iNum, const String& zText, TStringGrid* Grid) {
  RunGuarded("FunktionenAllgemein::GridFunktionen()", [&] {
    if (iModus != 2 && iModus != 20 && iModus != 30 && iModus != 31 && iModus != 32) return;
    if (!Grid) throw Exception("Keine Tabelle angegeben.");
    if (iModus == 30)
      ShowMarkedRow(iNum, Grid);
    else if (iModus == 31)
      ShowLastRow(iNum, Grid);
    else if (iModus == 32)
      ShowFirstRow(iNum, Grid);
    else
      SortGrid(iModus, iNum, foundation::TextIsYes(zText), Grid);
  });
  return String();
}
