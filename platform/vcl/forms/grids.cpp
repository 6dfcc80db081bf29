/*
 * Lays out, scrolls, edits and paints grids, and stores the cell texts of a string grid. Two
 * GridAxis objects hold the column and row sizes and convert between cell indices and pixel
 * offsets; geometry, hit testing, scrolling and painting work through them. Keys and mouse input
 * end in MoveCurrent, MoveAnchor or MoveTopLeft, which change current_, anchor_ and top_left_ and
 * request a repaint. The in-place editor follows the current cell and hands its text back through
 * SetEditText. TStringGrid keeps its texts in a CellStore with one heap block per non-empty row,
 * and its overrides of SizeChanged, ColumnMoved and RowMoved keep that store in step with the
 * axes.
 */
#include "platform/vcl/forms/grids.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const char* const kIndexOutOfRange = "Gitterindex außerhalb des gültigen Bereichs";
const char* const kFixedColTooBig = "Die Anzahl fester Spalten muss kleiner sein als die Spaltenanzahl";
const char* const kFixedRowTooBig = "Die Anzahl fester Zeilen muss kleiner sein als die Zeilenanzahl";
const char* const kInvalidStringGridOp = "Zeilen können im Gitter nicht eingefügt oder gelöscht werden";

// Windows scroll bar thickness at 96 dpi.
constexpr int kScrollBarSize = 17;

[[noreturn]] void IndexOutOfRange() { throw EInvalidGridOperation(kIndexOutOfRange); }

}  // namespace

namespace vcl::grid_detail {

// ---------------------------------------------------------------------------------------------
// GridAxis

void GridAxis::SetCount(int n) {
  // While sizes_ is empty the axis is uniform: the cells have default_ as their size and there is
  // no tree to maintain. Once one size differs, sizes_ holds the sizes and tree_ is a Fenwick tree
  // over their extents, with count_ + 1 entries because node 0 is unused.
  if (n < 0) n = 0;
  if (n == count_) return;
  const int old = count_;
  count_ = n;
  if (sizes_.empty()) return;
  sizes_.resize(n, default_);
  // A node covers no index above its own, so cutting off the tail leaves the remaining nodes
  // correct and nothing has to be recomputed.
  if (n < old) {
    tree_.resize(n + 1);
    return;
  }
  // When the axis more than doubles, one linear rebuild is cheaper than appending node by node,
  // where each append costs two logarithmic walks.
  if (n - old > old) {
    Rebuild();
    return;
  }
  // Appending to a Fenwick tree: node i covers (i - lowbit(i), i]; the entries before i are
  // complete already, so the node is the new extent plus the sum of its older part.
  tree_.resize(n + 1, 0);
  // Example: appending node 6 gives low = 2, so it covers cells 5 and 6. upper is the sum of cells
  // 1 to 5 and lower the sum of cells 1 to 4, so the node becomes the extent of cell 6 plus that
  // of cell 5.
  for (int idx = old + 1; idx <= n; ++idx) {
    const int low = idx & -idx;
    int64_t v = ExtentOf(sizes_[idx - 1]);
    int64_t upper = 0, lower = 0;
    for (int k = idx - 1; k > 0; k -= k & -k) upper += tree_[k];
    for (int k = idx - low; k > 0; k -= k & -k) lower += tree_[k];
    tree_[idx] = v + upper - lower;
  }
}

// Individual sizes are dropped as well: the axis returns to uniform mode, and the swaps release
// the memory. Setting the default it already has therefore still resets cells that were sized one
// by one.
void GridAxis::SetDefaultSize(int d) {
  default_ = d;
  std::vector<int>().swap(sizes_);
  std::vector<int64_t>().swap(tree_);
}

// Extents include the line, so a new width changes the tree as a whole. A uniform axis needs no
// work, since Prefix multiplies on demand.
void GridAxis::SetLineWidth(int w) {
  if (w < 0) w = 0;
  if (w == line_) return;
  line_ = w;
  if (!sizes_.empty()) Rebuild();
}

// An index outside the axis is ignored. Writing the default size to a uniform axis keeps it
// uniform; the first differing size creates the arrays. After that a change costs one logarithmic
// tree update with the difference of the extents.
void GridAxis::SetSize(int i, int v) {
  if (i < 0 || i >= count_) return;
  if (sizes_.empty()) {
    if (v == default_) return;
    Materialize();
  }
  const int old = sizes_[i];
  sizes_[i] = v;
  const int64_t d = int64_t(ExtentOf(v)) - ExtentOf(old);
  if (d != 0) Add(i, d);
}

// Sets a run of sizes with a single Rebuild instead of one tree update per cell, and returns
// whether a size changed. The caller must make sure that first plus the number of sizes stays
// within count_, because the loop indexes sizes_ unchecked; SetRowHeights does this.
bool GridAxis::SetSizes(int first, const std::vector<int>& sizes) {
  if (sizes_.empty()) {
    if (std::all_of(sizes.begin(), sizes.end(), [&](int v) { return v == default_; })) return false;
    sizes_.assign(count_, default_);
  }
  bool changed = false;
  for (size_t k = 0; k < sizes.size(); ++k) {
    int& v = sizes_[first + k];
    if (v != sizes[k]) {
      v = sizes[k];
      changed = true;
    }
  }
  if (changed || tree_.size() != size_t(count_) + 1) Rebuild();
  return changed;
}

// Sum of the extents of the first i cells, which is the offset where cell i starts. i is clamped,
// so Prefix(count_) and larger arguments give the total.
int64_t GridAxis::Prefix(int i) const {
  i = std::clamp(i, 0, count_);
  if (sizes_.empty()) return int64_t(i) * ExtentOf(default_);
  int64_t s = 0;
  for (int k = i; k > 0; k -= k & -k) s += tree_[k];
  return s;
}

// Finds the largest k with Prefix(k) <= pos, or -1 for a negative pos. Walks down the Fenwick tree
// in powers of two, taking a node when it still fits in the remainder. With extents 10, 0, 20 and
// pos 10: step 2 takes node 2 (sum 10, remainder 0), step 1 rejects node 3 (20), so the result is
// 2.
int GridAxis::PrefixFloor(int64_t pos) const {
  if (pos < 0) return -1;
  if (sizes_.empty()) {
    const int e = ExtentOf(default_);
    // With a zero extent the prefixes are all 0 and fit below pos, so the answer is count_; this
    // also avoids dividing by zero.
    if (e == 0) return count_;
    return int(std::min<int64_t>(count_, pos / e));
  }
  int k = 0;
  int64_t rem = pos;
  int step = 1;
  while (step * 2 <= count_) step *= 2;
  for (; step > 0; step >>= 1) {
    if (k + step <= count_ && tree_[k + step] <= rem) {
      k += step;
      rem -= tree_[k];
    }
  }
  return k;
}

// Because PrefixFloor returns the largest matching index, cells of zero extent that start at the
// same offset are skipped: with extents 10, 0, 20, position 10 belongs to cell 2, not to cell 1. A
// position at or past the total gives -1.
int GridAxis::IndexAt(int64_t pos) const {
  if (pos < 0) return -1;
  const int k = PrefixFloor(pos);
  return k < count_ ? k : -1;
}

// Smallest k with Prefix(k) >= pos. With extents 10, 0, 20 and pos 11, PrefixFloor(10) is 2 and
// the result is 3. For a pos beyond the total the result is count_ + 1, so callers must limit it.
int GridAxis::LowerBound(int64_t pos) const {
  if (pos <= 0) return 0;
  return PrefixFloor(pos - 1) + 1;
}

// Looks up the offset where cell i + 1 starts; IndexAt then passes over zero-extent cells there.
// If nothing visible follows, that offset equals the total and IndexAt returns -1.
int GridAxis::NextVisible(int i) const {
  if (i + 1 >= count_) return -1;
  return IndexAt(Prefix(std::max(i + 1, 0)));
}

// The pixel just before cell i lies in the nearest earlier cell with an extent. An offset of 0
// means that there is none.
int GridAxis::PrevVisible(int i) const {
  const int64_t p = Prefix(std::min(i, count_));
  return p == 0 ? -1 : IndexAt(p - 1);
}

// Moves one size and shifts those between by one place. On a uniform axis the cells are
// interchangeable, so there is nothing to move. Both indices must be valid; the grid checks them
// first.
void GridAxis::Move(int from, int to) {
  if (sizes_.empty() || from == to) return;
  if (from < to)
    std::rotate(sizes_.begin() + from, sizes_.begin() + from + 1, sizes_.begin() + to + 1);
  else
    std::rotate(sizes_.begin() + to, sizes_.begin() + from, sizes_.begin() + from + 1);
  Rebuild();
}

void GridAxis::Materialize() {
  sizes_.assign(count_, default_);
  Rebuild();
}

// Builds the tree in linear time: when idx is reached, its children have already added their sums,
// so the node is complete and can be passed on to its parent idx + lowbit(idx).
void GridAxis::Rebuild() {
  tree_.assign(count_ + 1, 0);
  for (int idx = 1; idx <= count_; ++idx) {
    tree_[idx] += ExtentOf(sizes_[idx - 1]);
    const int up = idx + (idx & -idx);
    if (up <= count_) tree_[up] += tree_[idx];
  }
}

// Cell i is node i + 1; adding the lowest set bit visits the nodes whose range includes it.
void GridAxis::Add(int i, int64_t delta) {
  for (int k = i + 1; k <= count_; k += k & -k) tree_[k] += delta;
}

// ---------------------------------------------------------------------------------------------
// CellStore: a row block is [Head][offsets x (ncols + 1)][text bytes, cap of them]. The offsets
// are 16 bits wide while the row's text fits into 64 KiB (nearly every row) and 32 bits beyond.

namespace {

// Start of a row block. The text of cell i lies between offsets i and i + 1, and the offset at
// ncols is the number of text bytes in use. cap has 31 bits, which limits a row's text to
// 0x7FFFFFFF bytes.
struct Head {
  uint32_t ncols;
  uint32_t cap : 31;
  uint32_t wide : 1;
};

constexpr uint32_t kNarrowLimit = 0xFFFF;

inline Head* H(char* b) { return reinterpret_cast<Head*>(b); }
inline const Head* H(const char* b) { return reinterpret_cast<const Head*>(b); }
inline size_t OffSize(bool wide) { return wide ? sizeof(uint32_t) : sizeof(uint16_t); }
inline size_t HeaderBytes(uint32_t ncols, bool wide) { return sizeof(Head) + (size_t(ncols) + 1) * OffSize(wide); }
inline size_t HeaderBytes(const char* b) { return HeaderBytes(H(b)->ncols, H(b)->wide); }
inline char* Data(char* b) { return b + HeaderBytes(b); }
inline const char* Data(const char* b) { return b + HeaderBytes(b); }

// Reads through memcpy, so the offset array needs neither a typed pointer nor particular alignment
// inside the byte block.
inline uint32_t Off(const char* b, uint32_t i) {
  const char* p = b + sizeof(Head);
  if (H(b)->wide) {
    uint32_t v;
    std::memcpy(&v, p + i * sizeof(uint32_t), sizeof v);
    return v;
  }
  uint16_t v;
  std::memcpy(&v, p + i * sizeof(uint16_t), sizeof v);
  return v;
}

inline void SetOff(char* b, uint32_t i, uint32_t v) {
  char* p = b + sizeof(Head);
  if (H(b)->wide) {
    std::memcpy(p + i * sizeof(uint32_t), &v, sizeof v);
  } else {
    const uint16_t n = uint16_t(v);
    std::memcpy(p + i * sizeof(uint16_t), &n, sizeof n);
  }
}

// The zeroed offsets make the new block a row of empty cells with no text in use. It must come
// from malloc, because Set enlarges and shrinks blocks with realloc and they are released with
// free.
char* AllocBlock(uint32_t ncols, uint32_t cap, bool wide) {
  char* b = static_cast<char*>(std::malloc(HeaderBytes(ncols, wide) + cap));
  if (!b) throw std::bad_alloc();
  H(b)->ncols = ncols;
  H(b)->cap = cap;
  H(b)->wide = wide ? 1 : 0;
  std::memset(b + sizeof(Head), 0, (size_t(ncols) + 1) * OffSize(wide));
  return b;
}

// A copy of block b with ncols columns (more or fewer) and the given offset width and room.
char* Reshape(const char* b, uint32_t ncols, bool wide, uint32_t cap) {
  // Copies the columns that both widths share. Added columns get the end offset and are therefore
  // empty: offsets 0, 2, 3 widened from two to four columns become 0, 2, 3, 3, 3. The room is
  // raised to the text kept if cap is smaller. The old block stays with the caller, who must free
  // it.
  const uint32_t keep = std::min(ncols, H(b)->ncols);
  const uint32_t used = Off(b, keep);
  char* nb = AllocBlock(ncols, std::max(cap, used), wide);
  for (uint32_t k = 0; k <= ncols; ++k) SetOff(nb, k, k <= keep ? Off(b, k) : used);
  std::memcpy(Data(nb), Data(b), used);
  return nb;
}

// A block with the given texts (views must not point into a block that is freed meanwhile).
char* BuildBlock(const std::vector<std::string_view>& cells) {
  size_t used = 0;
  for (auto s : cells) used += s.size();
  // A row without text is represented by a null pointer, so empty rows cost no block and callers
  // have to accept nullptr as a valid result.
  if (used == 0) return nullptr;
  char* b = AllocBlock(uint32_t(cells.size()), uint32_t(used), used > kNarrowLimit);
  char* d = Data(b);
  uint32_t pos = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    SetOff(b, uint32_t(i), pos);
    std::memcpy(d + pos, cells[i].data(), cells[i].size());
    pos += uint32_t(cells[i].size());
  }
  SetOff(b, uint32_t(cells.size()), pos);
  return b;
}

// The views point into block b and are valid until it is freed. Columns the block does not have
// appear as empty views, up to minCols.
std::vector<std::string_view> Views(const char* b, size_t minCols) {
  std::vector<std::string_view> v(std::max<size_t>(minCols, b ? H(b)->ncols : 0));
  if (b) {
    const char* d = Data(b);
    for (uint32_t c = 0; c < H(b)->ncols; ++c) v[c] = std::string_view(d + Off(b, c), Off(b, c + 1) - Off(b, c));
  }
  return v;
}

}  // namespace

CellStore::~CellStore() {
  for (char* b : rows_) std::free(b);
}

// Rows and columns that were never stored read as empty, so callers need not know how much is
// stored. The view points into the row block and becomes invalid when that row is written, moved
// between columns or cleared.
std::string_view CellStore::Get(int c, int r) const {
  if (r < 0 || c < 0 || size_t(r) >= rows_.size()) return {};
  const char* b = rows_[r];
  if (!b || uint32_t(c) >= H(b)->ncols) return {};
  const uint32_t o = Off(b, uint32_t(c));
  return std::string_view(Data(b) + o, Off(b, uint32_t(c) + 1) - o);
}

// Replaces one cell's text inside its row block. The block is created, widened, switched to 32-bit
// offsets or enlarged first, as needed; then the text after the cell is shifted and the later
// offsets are corrected. Writing an empty text where nothing is stored allocates nothing.
void CellStore::Set(int c, int r, std::string_view s, int widthHint) {
  if (r < 0 || c < 0) return;
  if (size_t(r) >= rows_.size()) {
    if (s.empty()) return;
    rows_.resize(size_t(r) + 1, nullptr);
  }
  char*& b = rows_[r];
  if (!b) {
    if (s.empty()) return;
    // widthHint is the grid's column count: the row gets its full width at once, so filling it
    // from left to right does not reshape it for every new column.
    b = AllocBlock(uint32_t(std::max(c + 1, widthHint)), uint32_t(s.size() + 32), s.size() > kNarrowLimit);
  } else if (uint32_t(c) >= H(b)->ncols) {
    if (s.empty()) return;
    char* nb = Reshape(b, uint32_t(std::max(c + 1, widthHint)), H(b)->wide, H(b)->cap);
    std::free(b);
    b = nb;
  }
  uint32_t ncols = H(b)->ncols;
  uint32_t used = Off(b, ncols);
  const uint32_t start = Off(b, uint32_t(c)), end = Off(b, uint32_t(c) + 1);
  // Example: texts "ab", "c", "de" have offsets 0, 2, 3, 5. Writing "xyz" into cell 1 gives delta
  // 2: "de" moves from 3 to 5 and the offsets become 0, 2, 5, 7.
  const int64_t delta = int64_t(s.size()) - (end - start);
  const uint64_t newUsed = uint64_t(int64_t(used) + delta);
  if (newUsed > 0x7FFFFFFFu) throw std::bad_alloc();
  // This must happen before offsets are written: SetOff would cut a value above 0xFFFF to 16 bits.
  // Later writes keep the wide form, even if the text becomes short again.
  if (!H(b)->wide && newUsed > kNarrowLimit) {
    char* nb = Reshape(b, ncols, true, H(b)->cap);
    std::free(b);
    b = nb;
  }
  if (newUsed > H(b)->cap) {
    // A quarter more plus 32 bytes keeps repeated appends from reallocating each time: 100 bytes
    // needed give room for 157. The upper limit is what the 31-bit cap can hold.
    const uint64_t cap = std::min<uint64_t>(newUsed + newUsed / 4 + 32, 0x7FFFFFFFu);
    char* nb = static_cast<char*>(std::realloc(b, HeaderBytes(b) + cap));
    if (!nb) throw std::bad_alloc();
    b = nb;
    H(b)->cap = uint32_t(cap);
  }
  // The data pointer is taken only now, since the steps above may have replaced the block. The
  // tail has to move before the new text is copied, or a longer text would overwrite it; memmove
  // is needed because the ranges can overlap.
  char* d = Data(b);
  std::memmove(d + start + s.size(), d + end, used - end);
  if (!s.empty()) std::memcpy(d + start, s.data(), s.size());
  if (delta != 0)
    for (uint32_t k = uint32_t(c) + 1; k <= ncols; ++k) SetOff(b, k, uint32_t(int64_t(Off(b, k)) + delta));
  used = uint32_t(newUsed);
  // Keeps the rule that a row without text has no block.
  if (used == 0) {
    std::free(b);
    b = nullptr;
  } else if (uint32_t(c) + 1 == ncols && H(b)->cap - used > 16) {
    // Rows are mostly filled left to right: the last column completes the row, so its spare
    // room goes back.
    if (char* nb = static_cast<char*>(std::realloc(b, HeaderBytes(b) + used))) {
      b = nb;
      H(b)->cap = used;
    }
  }
}

void CellStore::TruncateRows(int n) {
  if (n < 0) n = 0;
  if (size_t(n) >= rows_.size()) return;
  for (size_t r = size_t(n); r < rows_.size(); ++r) std::free(rows_[r]);
  rows_.resize(size_t(n));
  rows_.shrink_to_fit();
}

// Cuts stored rows to n columns. Rows that are already narrow enough stay untouched, and a row
// whose text lay entirely in the removed columns loses its block.
void CellStore::TruncateCols(int n) {
  if (n < 0) n = 0;
  for (char*& b : rows_) {
    if (!b || H(b)->ncols <= uint32_t(n)) continue;
    const uint32_t used = Off(b, uint32_t(n));
    char* nb = used == 0 ? nullptr : Reshape(b, uint32_t(n), H(b)->wide, used);
    std::free(b);
    b = nb;
  }
}

void CellStore::ClearRow(int r) {
  if (r < 0 || size_t(r) >= rows_.size()) return;
  std::free(rows_[r]);
  rows_[r] = nullptr;
}

// Replaces a whole row. The new block is built before the old one is freed, so the views may point
// into the old row, and a failed allocation leaves the row as it was.
void CellStore::SetRow(int r, const std::vector<std::string_view>& cells) {
  if (r < 0) return;
  char* nb = BuildBlock(cells);
  if (size_t(r) >= rows_.size()) {
    if (!nb) return;
    rows_.resize(size_t(r) + 1, nullptr);
  }
  std::free(rows_[r]);
  rows_[r] = nb;
}

// Moves the row pointers, not the texts. rows_ may be shorter than the grid, so it is extended
// until both positions exist. Moving 1 to 3 turns A B C D into A C D B.
void CellStore::MoveRow(int from, int to) {
  if (from == to || from < 0 || to < 0) return;
  const size_t need = size_t(std::max(from, to)) + 1;
  if (rows_.size() < need) {
    // Both rows past the stored ones: nothing moves.
    if (size_t(std::min(from, to)) >= rows_.size()) return;
    rows_.resize(need, nullptr);
  }
  if (from < to)
    std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
  else
    std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
}

// Row first + j receives the row that stood at first + order[j]: order 2, 0, 1 turns A B C into C
// A B. order must be a permutation of 0 to n - 1, because a repeated index would leave two rows
// owning the same block; TStringGrid::ReorderRowCells checks this.
void CellStore::Reorder(int first, const std::vector<int>& order) {
  if (first < 0 || order.empty()) return;
  const size_t n = order.size();
  if (rows_.size() < size_t(first) + n) rows_.resize(size_t(first) + n, nullptr);
  std::vector<char*> moved(n);
  for (size_t j = 0; j < n; ++j) moved[j] = rows_[size_t(first) + size_t(order[j])];
  std::copy(moved.begin(), moved.end(), rows_.begin() + first);
}

// True when the cells to the right of c hold no text. Comparing the offset after c with the end
// offset answers this without looking at the cells.
bool CellStore::EmptyAfter(int c, int r) const {
  if (r < 0 || size_t(r) >= rows_.size() || c < 0) return true;
  const char* b = rows_[r];
  if (!b || H(b)->ncols <= uint32_t(c) + 1) return true;
  return Off(b, H(b)->ncols) == Off(b, uint32_t(c) + 1);
}

// Columns are not separate objects, so every stored row is taken apart into views, rotated and
// built again. The old block may be freed only after BuildBlock has copied from it.
void CellStore::MoveCol(int from, int to) {
  if (from == to || from < 0 || to < 0) return;
  const size_t need = size_t(std::max(from, to)) + 1;
  for (char*& b : rows_) {
    if (!b) continue;
    std::vector<std::string_view> v = Views(b, need);
    if (from < to)
      std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    else
      std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
    char* nb = BuildBlock(v);
    std::free(b);
    b = nb;
  }
}

size_t CellStore::HeapBytes() const {
  size_t n = rows_.capacity() * sizeof(char*);
  for (const char* b : rows_)
    if (b) n += HeaderBytes(b) + H(b)->cap;
  return n;
}

}  // namespace vcl::grid_detail

using vcl::grid_detail::GridAxis;

// ---------------------------------------------------------------------------------------------
// TInplaceEdit

void TInplaceEdit::SetText(String v) {
  // Replaces the text and drops the selection. While the editor is shown the new text goes
  // straight to the cell; otherwise it is just remembered.
  text_ = std::move(v);
  selected_ = false;
  if (visible_) grid_->UpdateText();
}

// selected_ means the whole text is selected: a backspace then clears it and a character replaces
// it. Without a selection both act at the end of the text. The cell is updated after each
// character, so the edit event runs per keystroke and not just when the editor closes.
void TInplaceEdit::TypeChar(char c) {
  if (c == '\b') {
    if (selected_)
      text_.clear();
    else if (!text_.empty())
      text_.pop_back();
  } else if (selected_) {
    text_.assign(1, c);
  } else {
    text_.push_back(c);
  }
  selected_ = false;
  grid_->UpdateText();
}

// ---------------------------------------------------------------------------------------------
// TGridOptionsProperty

TGridOptions TGridOptionsProperty::get() const { return grid_->GetOptions(); }
void TGridOptionsProperty::set(TGridOptions v) { grid_->SetOptions(v); }

TGridRect TGridSelectionProperty::get() const { return grid_->GetSelection(); }
void TGridSelectionProperty::set(const TGridRect& r) { grid_->SetSelection(r); }

// ---------------------------------------------------------------------------------------------
// TCustomGrid: construction and structure

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
  // Starts as a grid of 5 by 5 cells, 64 wide and 24 high, with lines one pixel wide. The axes get
  // their values directly, without the property setters and their repaints.
  cols_.SetDefaultSize(64);
  rows_.SetDefaultSize(24);
  cols_.SetLineWidth(1);
  rows_.SetLineWidth(1);
  cols_.SetCount(5);
  rows_.SetCount(5);
  Color = clWindow;
  TabStop = true;
  SetBounds(Left, Top, 5 * 64, 5 * 24);
}

TCustomGrid::~TCustomGrid() = default;

// At least one column remains, and at least one non-fixed column: with two fixed columns, setting
// the count to 2 first reduces the fixed ones to 1. That step also resets the current cell and the
// scroll position through Initialize.
void TCustomGrid::SetColCount(int v) {
  if (v < 1) v = 1;
  if (v == ColCount) return;
  if (v <= fixed_cols_) SetFixedCols(v - 1);
  const int oldCols = ColCount;
  // An editor in a column that disappears is closed without UpdateText: its text has no cell to go
  // to any more.
  if (editor_mode_ && edit_cell_.X >= v) {
    editor_mode_ = false;
    editor_->visible_ = false;
    edit_cell_ = {-1, -1};
  }
  cols_.SetCount(v);
  if (current_.X >= v) current_.X = v - 1;
  if (anchor_.X >= v) anchor_.X = v - 1;
  // SizeChanged receives the old counts and runs after the axis has the new one, so an override
  // can compare the two and drop the data that was cut off.
  SizeChanged(oldCols, RowCount);
  EnsureTopLeftValid();
  InvalidateGrid();
}

// Follows the same order as SetColCount: fixed rows first, then the editor, the axis, the current
// cell and anchor, and finally the dependent data and the scroll position.
void TCustomGrid::SetRowCount(int v) {
  if (v < 1) v = 1;
  if (v == RowCount) return;
  if (v <= fixed_rows_) SetFixedRows(v - 1);
  const int oldRows = RowCount;
  if (editor_mode_ && edit_cell_.Y >= v) {
    editor_mode_ = false;
    editor_->visible_ = false;
    edit_cell_ = {-1, -1};
  }
  rows_.SetCount(v);
  if (current_.Y >= v) current_.Y = v - 1;
  if (anchor_.Y >= v) anchor_.Y = v - 1;
  SizeChanged(ColCount, oldRows);
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::SetFixedCols(int v) {
  if (v == fixed_cols_) return;
  if (v < 0) IndexOutOfRange();
  if (v >= ColCount) throw EInvalidGridOperation(kFixedColTooBig);
  fixed_cols_ = v;
  Initialize();
  InvalidateGrid();
}

void TCustomGrid::SetFixedRows(int v) {
  if (v == fixed_rows_) return;
  if (v < 0) IndexOutOfRange();
  if (v >= RowCount) throw EInvalidGridOperation(kFixedRowTooBig);
  fixed_rows_ = v;
  Initialize();
  InvalidateGrid();
}

// Puts the scroll position, current cell and anchor on the first non-fixed cell, since the former
// ones could now lie in the fixed area. OnSelectCell and OnTopLeftChanged do not run for this.
void TCustomGrid::Initialize() {
  top_left_ = {fixed_cols_, fixed_rows_};
  current_ = top_left_;
  anchor_ = current_;
}

void TCustomGrid::SetDefaultColWidth(int v) {
  cols_.SetDefaultSize(v);
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::SetDefaultRowHeight(int v) {
  rows_.SetDefaultSize(v);
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::SetColWidth(int i, int v) {
  if (i < 0 || i >= ColCount) IndexOutOfRange();
  if (cols_.Size(i) == v) return;
  cols_.SetSize(i, v);
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::SetRowHeight(int i, int v) {
  if (i < 0 || i >= RowCount) IndexOutOfRange();
  if (rows_.Size(i) == v) return;
  rows_.SetSize(i, v);
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::SetRowHeights(int first, const std::vector<int>& heights) {
  // The sum is formed in 64 bits, so a large first index cannot overflow and slip past the check.
  // SetSizes relies on this range.
  if (first < 0 || int64_t(first) + int64_t(heights.size()) > RowCount) IndexOutOfRange();
  if (!rows_.SetSizes(first, heights)) return;
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::SetGridLineWidth(int v) {
  if (v < 0) v = 0;
  if (v == GridLineWidth) return;
  cols_.SetLineWidth(v);
  rows_.SetLineWidth(v);
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::SetFixedColor(TColor c) {
  if (c == fixed_color_) return;
  fixed_color_ = c;
  InvalidateGrid();
}

void TCustomGrid::SetDefaultDrawing(bool v) {
  if (v == default_drawing_) return;
  default_drawing_ = v;
  InvalidateGrid();
}

void TCustomGrid::SetOptions(TGridOptions v) {
  // Row selection and a permanently shown editor exclude each other. The flag is removed before
  // the comparison, so assigning the same combination again counts as no change.
  if (v.Contains(goRowSelect)) v >> goAlwaysShowEditor;
  if (v == options_) return;
  // Must be stored before the editor calls below, because CanEditShow reads options_ to decide
  // whether the editor may appear.
  options_ = v;
  if (!v.Contains(goEditing) || v.Contains(goRowSelect))
    HideEditor();
  else if (v.Contains(goAlwaysShowEditor) && !editor_mode_)
    ShowEditor(true);
  InvalidateGrid();
}

void TCustomGrid::SetScrollBars(TScrollStyle v) {
  if (v == scroll_bars_) return;
  scroll_bars_ = v;
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::SetBorderStyle(TBorderStyle v) {
  if (v == border_style_) return;
  border_style_ = v;
  EnsureTopLeftValid();
  Changed();
  InvalidateGrid();
}

void TCustomGrid::SetCtl3D(bool v) {
  if (v == ctl3d_) return;
  ctl3d_ = v;
  EnsureTopLeftValid();
  Changed();
  InvalidateGrid();
}

void TCustomGrid::SizeChanged(int, int) {}

// During painting the request is dropped: an OnDrawCell handler that writes cells would otherwise
// cause another paint from within each paint. Cells outside the client area have an empty
// rectangle and need no repaint either.
void TCustomGrid::InvalidateCell(int ACol, int ARow) {
  // A hidden grid paints in full when it is shown again: its cell writes (a list filled while it is
  // hidden) need not work out where the cell stands.
  if (painting_ || !Visible() || CellRect(ACol, ARow).IsEmpty()) return;
  Invalidate();
}
void TCustomGrid::InvalidateGrid() { Invalidate(); }

// ---------------------------------------------------------------------------------------------
// Geometry

void TCustomGrid::ScrollBarsShown(bool& horz, bool& vert) const {
  // Works from the outer size, since GetClientInsets depends on this result. Example: five rows of
  // 24 with lines of 1 total 125 and fit a height of 124.
  const int border = border_style_ == bsSingle ? (ctl3d_ ? 2 : 1) : 0;
  const int w = Width - 2 * border;
  const int h = Height - 2 * border;
  const bool wantV = scroll_bars_ == ssVertical || scroll_bars_ == ssBoth;
  const bool wantH = scroll_bars_ == ssHorizontal || scroll_bars_ == ssBoth;
  // Everything fits when the total extent (each cell with its line) is at most the client size
  // plus the last line, which may fall outside.
  auto rowsFit = [&](int ext) { return rows_.Total() <= int64_t(ext) + rows_.LineWidth(); };
  auto colsFit = [&](int ext) { return cols_.Total() <= int64_t(ext) + cols_.LineWidth(); };
  vert = wantV && !rowsFit(h);
  // The bars influence each other: a vertical bar takes width, and a horizontal bar takes height,
  // so rows that fitted before may now need the vertical bar. In that last case the horizontal bar
  // is already shown, so no further pass is needed.
  horz = wantH && !colsFit(w - (vert ? kScrollBarSize : 0));
  if (horz && !vert) vert = wantV && !rowsFit(h - kScrollBarSize);
}

void TCustomGrid::GetClientInsets(int& l, int& t, int& r, int& b) const {
  const int border = border_style_ == bsSingle ? (ctl3d_ ? 2 : 1) : 0;
  l = t = r = b = border;
  bool horz = false, vert = false;
  ScrollBarsShown(horz, vert);
  if (vert) r += kScrollBarSize;
  if (horz) b += kScrollBarSize;
}

void TCustomGrid::Resize() {
  EnsureTopLeftValid();
  TCustomControl::Resize();
}

TCustomGrid::AxisInfo TCustomGrid::MakeInfo(const GridAxis& a, int fixed, int first, int extent) const {
  AxisInfo info;
  info.fixedCount = fixed;
  info.first = first;
  info.fixedBoundary = a.Prefix(fixed);
  info.extent = std::max(extent, 0);
  const int64_t base = a.Prefix(first);
  // Cells first .. k-1 are fully visible when their extents (lines included) fit into the room
  // after the fixed cells plus one line width (the last line may fall outside).
  const int64_t target = info.extent + a.LineWidth() - info.fixedBoundary + base;
  const int k = a.PrefixFloor(target);
  info.lastFullVisible = std::max(first, std::min(k - 1, a.Count() - 1));
  info.gridBoundary = std::min<int64_t>(info.extent, info.fixedBoundary + a.Total() - base);
  return info;
}

TCustomGrid::AxisInfo TCustomGrid::RowInfo() const { return MakeInfo(rows_, fixed_rows_, top_left_.Y, ClientHeight); }

TCustomGrid::AxisInfo TCustomGrid::ColInfo() const { return MakeInfo(cols_, fixed_cols_, top_left_.X, ClientWidth); }

// Gives the pixel range of cell i without its line. False means the cell is hidden, scrolled
// behind the fixed cells, past the client edge or no cell at all. With fixedBoundary 25, extents
// of 25 and first 3, row 4 starts at 25 + 100 - 75 = 50. clip limits the end to the client area;
// painting and resizing need the true end and pass false.
bool TCustomGrid::AxisSpan(const GridAxis& a, const AxisInfo& info, int i, int& start, int& end, bool clip) const {
  if (i < 0 || i >= a.Count()) return false;
  const int size = a.Size(i);
  if (size <= 0) return false;
  int64_t s;
  if (i < info.fixedCount)
    s = a.Prefix(i);
  else if (i < info.first)
    return false;
  else
    s = info.fixedBoundary + a.Prefix(i) - a.Prefix(info.first);
  if (s >= info.extent) return false;
  int64_t e = s + size;
  if (clip && e > info.extent) e = info.extent;
  start = int(s);
  end = int(e);
  return true;
}

// The reverse of AxisSpan: positions in the fixed area are looked up directly, later ones after
// adding the scrolled distance. With fixedBoundary 25, extents of 25 and first 3, pixel 60 becomes
// offset 110, which is row 4. A line belongs to the cell before it; -1 means no cell.
int TCustomGrid::AxisCellAt(const GridAxis& a, const AxisInfo& info, int pos) const {
  if (pos < 0) return -1;
  if (pos < info.fixedBoundary) return a.IndexAt(pos);
  return a.IndexAt(pos - info.fixedBoundary + a.Prefix(info.first));
}

int TCustomGrid::CalcMaxFirst(const GridAxis& a, const AxisInfo& info, int last) const {
  if (last < info.fixedCount) return info.fixedCount;
  const int64_t avail = info.extent + a.LineWidth() - info.fixedBoundary;
  int t = a.LowerBound(a.Prefix(last + 1) - avail);
  t = std::max(t, info.fixedCount);
  if (t > last) return last;
  const int v = a.VisibleFrom(t);
  if (v < 0 || v > last) return last;
  return v;
}

int TCustomGrid::MaxTopRow() const { return CalcMaxFirst(rows_, RowInfo(), RowCount - 1); }
int TCustomGrid::MaxLeftCol() const { return CalcMaxFirst(cols_, ColInfo(), ColCount - 1); }

// Counts indices from the first to the last fully visible row, so hidden rows in between are
// included and the result is at least 1.
int TCustomGrid::GetVisibleRowCount() const { return RowInfo().lastFullVisible - top_left_.Y + 1; }
int TCustomGrid::GetVisibleColCount() const { return ColInfo().lastFullVisible - top_left_.X + 1; }

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
  int l, r, t, b;
  if (!AxisSpan(cols_, ColInfo(), ACol, l, r, true)) return TRect();
  if (!AxisSpan(rows_, RowInfo(), ARow, t, b, true)) return TRect();
  return TRect(l, t, r, b);
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  const TGridCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

TGridCoord TCustomGrid::MouseCoord(int X, int Y) const {
  TGridCoord c;
  c.X = AxisCellAt(cols_, ColInfo(), X);
  c.Y = AxisCellAt(rows_, RowInfo(), Y);
  return c;
}

// ---------------------------------------------------------------------------------------------
// Current cell, selection, scrolling

bool TCustomGrid::SelectCell(int ACol, int ARow) {
  // OnSelectCell can refuse the move by clearing the flag; without a handler the move is allowed.
  bool can = true;
  if (OnSelectCell) OnSelectCell(this, ACol, ARow, can);
  return can;
}

void TCustomGrid::SetCol(int v) {
  if (v != current_.X) FocusCell(v, current_.Y, true);
}

void TCustomGrid::SetRow(int v) {
  if (v != current_.Y) FocusCell(current_.X, v, true);
}

// Full path of a cell change by keyboard, wheel or property. UpdateEdit and Click also run when
// OnSelectCell has refused the move; the current cell is then the old one.
void TCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor) {
  MoveCurrent(ACol, ARow, MoveAnchor, true);
  UpdateEdit();
  Click();
}

void TCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show) {
  if (ACol < 0 || ARow < 0 || ACol >= ColCount || ARow >= RowCount) IndexOutOfRange();
  // The refusal comes before anything is changed, so a rejected move leaves editor, selection and
  // scroll position alone. With goAlwaysShowEditor the editor stays open here, and UpdateEdit
  // carries it to the new cell.
  if (!SelectCell(ACol, ARow)) return;
  if (!options_.Contains(goAlwaysShowEditor)) HideEditor();
  current_ = {ACol, ARow};
  // Without range selection the anchor must coincide with the current cell, or GetSelection would
  // report a range.
  if (MoveAnchor || !options_.Contains(goRangeSelect)) anchor_ = current_;
  if (Show) ClampInView(ACol, ARow);
  InvalidateGrid();
}

// While dragging, the current cell stays put and the anchor is the end that moves; with Shift and
// the arrow keys it is the other way round. GetSelection takes the minimum and maximum, so both
// directions work. OnSelectCell is asked only in the fallback without goRangeSelect.
void TCustomGrid::MoveAnchor(int ACol, int ARow) {
  if (!options_.Contains(goRangeSelect)) {
    MoveCurrent(ACol, ARow, true, true);
    return;
  }
  anchor_ = {ACol, ARow};
  ClampInView(ACol, ARow);
  InvalidateGrid();
}

// Scrolls by as little as possible: a cell before the view becomes the first one, a cell after it
// becomes the last fully visible one. Fixed cells are in view anyway and cause no scrolling.
void TCustomGrid::ClampInView(int ACol, int ARow) {
  TGridCoord nt = top_left_;
  if (ARow >= fixed_rows_ && ARow < RowCount) {
    const AxisInfo ri = RowInfo();
    if (ARow < top_left_.Y)
      nt.Y = ARow;
    else if (ARow > ri.lastFullVisible)
      nt.Y = CalcMaxFirst(rows_, ri, ARow);
  }
  if (ACol >= fixed_cols_ && ACol < ColCount) {
    const AxisInfo ci = ColInfo();
    if (ACol < top_left_.X)
      nt.X = ACol;
    else if (ACol > ci.lastFullVisible)
      nt.X = CalcMaxFirst(cols_, ci, ACol);
  }
  MoveTopLeft(nt.X, nt.Y);
}

// Stores the position before the event, so an OnTopLeftChanged handler reads the new one. The
// early return keeps the event from running when nothing has moved.
void TCustomGrid::MoveTopLeft(int ALeft, int ATop) {
  if (ALeft == top_left_.X && ATop == top_left_.Y) return;
  top_left_ = {ALeft, ATop};
  InvalidateGrid();
  TopLeftChanged();
}

void TCustomGrid::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

// Called after changes of size, count or border: pulls the view back when it is scrolled further
// than needed to show the last cell. The max keeps the upper bound at or above the lower one, as
// std::clamp requires.
void TCustomGrid::EnsureTopLeftValid() {
  int t = std::clamp(top_left_.Y, fixed_rows_, std::max(fixed_rows_, MaxTopRow()));
  int l = std::clamp(top_left_.X, fixed_cols_, std::max(fixed_cols_, MaxLeftCol()));
  MoveTopLeft(l, t);
}

void TCustomGrid::SetTopRow(int v) {
  // The limit is the last row and not MaxTopRow, so code may scroll the last row to the top, with
  // empty space below it.
  v = std::clamp(v, fixed_rows_, RowCount - 1);
  MoveTopLeft(top_left_.X, v);
}

void TCustomGrid::SetLeftCol(int v) {
  v = std::clamp(v, fixed_cols_, ColCount - 1);
  MoveTopLeft(v, top_left_.Y);
}

TGridRect TCustomGrid::GetSelection() const {
  TGridRect r(std::min(current_.X, anchor_.X), std::min(current_.Y, anchor_.Y), std::max(current_.X, anchor_.X),
              std::max(current_.Y, anchor_.Y));
  if (options_.Contains(goRowSelect) && r.Top >= 0) {
    r.Left = fixed_cols_;
    r.Right = ColCount - 1;
  }
  return r;
}

// The top left corner becomes the anchor and the bottom right corner the current cell.
// OnSelectCell is not asked and the grid does not scroll.
void TCustomGrid::SetSelection(TGridRect r) {
  anchor_ = {r.Left, r.Top};
  current_ = {r.Right, r.Bottom};
  InvalidateGrid();
}

// ---------------------------------------------------------------------------------------------
// Moving rows and columns

namespace {

// Keeps an index on the same cell after a move. Moving 1 to 3 takes index 1 to 3, 2 to 1 and 3 to
// 2; index 4 stays.
void MoveAdjust(int& pos, int from, int to) {
  if (pos == from) {
    pos = to;
    return;
  }
  const int lo = std::min(from, to), hi = std::max(from, to);
  if (pos >= lo && pos <= hi) pos += from > to ? 1 : -1;
}

}  // namespace

void TCustomGrid::MoveColumn(int FromIndex, int ToIndex) {
  if (FromIndex < 0 || ToIndex < 0 || FromIndex >= ColCount || ToIndex >= ColCount) IndexOutOfRange();
  if (FromIndex == ToIndex) return;
  // The editor has to write its text back while edit_cell_ still names the right column; after the
  // move the index would refer to another one.
  HideEditor();
  cols_.Move(FromIndex, ToIndex);
  MoveAdjust(current_.X, FromIndex, ToIndex);
  MoveAdjust(anchor_.X, FromIndex, ToIndex);
  // The virtual call lets a derived grid move its data. It runs after the axis and the current
  // cell are adjusted, so a handler sees the new arrangement.
  ColumnMoved(FromIndex, ToIndex);
  EnsureTopLeftValid();
  InvalidateGrid();
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex) {
  if (FromIndex < 0 || ToIndex < 0 || FromIndex >= RowCount || ToIndex >= RowCount) IndexOutOfRange();
  if (FromIndex == ToIndex) return;
  HideEditor();
  rows_.Move(FromIndex, ToIndex);
  MoveAdjust(current_.Y, FromIndex, ToIndex);
  MoveAdjust(anchor_.Y, FromIndex, ToIndex);
  RowMoved(FromIndex, ToIndex);
  EnsureTopLeftValid();
  InvalidateGrid();
}

// Moves the row to the end and then cuts it off; SizeChanged drops its data with it. OnRowMoved
// therefore runs for a deletion too, except when the row was already the last one.
void TCustomGrid::DeleteRow(int ARow) {
  MoveRow(ARow, RowCount - 1);
  RowCount = RowCount - 1;
}

void TCustomGrid::ColumnMoved(int FromIndex, int ToIndex) {
  if (OnColumnMoved) OnColumnMoved(this, FromIndex, ToIndex);
}

void TCustomGrid::RowMoved(int FromIndex, int ToIndex) {
  if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
}

// ---------------------------------------------------------------------------------------------
// In-place editor

String TCustomGrid::GetEditText(int ACol, int ARow) {
  String v;
  if (OnGetEditText) OnGetEditText(this, ACol, ARow, v);
  return v;
}

void TCustomGrid::SetEditText(int ACol, int ARow, const String& Value) {
  if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
}

bool TCustomGrid::CanEditShow() const {
  return options_.Contains(goEditing) && !options_.Contains(goRowSelect) && current_.X >= fixed_cols_ &&
         current_.Y >= fixed_rows_ && current_.X < ColCount && current_.Y < RowCount;
}

void TCustomGrid::ShowEditor(bool selectAll) {
  if (!CanEditShow()) return;
  if (!editor_) editor_ = std::make_unique<TInplaceEdit>(this);
  edit_cell_ = current_;
  editor_mode_ = true;
  // Assigns the field directly instead of calling SetText, which would write the text just loaded
  // back to the cell when the editor is already visible.
  editor_->text_ = GetEditText(current_.X, current_.Y);
  editor_->visible_ = true;
  editor_->selected_ = selectAll;
  InvalidateGrid();
}

// Writes the text back first, because UpdateText needs the edit_cell_ that is reset below.
void TCustomGrid::HideEditor() {
  if (!editor_mode_) return;
  UpdateText();
  editor_mode_ = false;
  editor_->visible_ = false;
  edit_cell_ = {-1, -1};
  InvalidateGrid();
}

void TCustomGrid::UpdateText() {
  // updating_text_ stops a handler of the edit event from entering again, and also keeps
  // InvalidateEditor from reloading the editor while its own text is being stored. The catch block
  // clears it so that an exception does not block later edits.
  if (!editor_ || edit_cell_.X < 0 || updating_text_) return;
  updating_text_ = true;
  try {
    SetEditText(edit_cell_.X, edit_cell_.Y, editor_->text_);
  } catch (...) {
    updating_text_ = false;
    throw;
  }
  updating_text_ = false;
}

// The editor follows the current cell: the old cell gets the edited text, the editor loads the
// new cell's text.
void TCustomGrid::UpdateEdit() {
  if (!editor_mode_) {
    if (options_.Contains(goAlwaysShowEditor)) ShowEditor(true);
    return;
  }
  if (edit_cell_ == current_) return;
  // The old cell gets its text before ShowEditor overwrites both edit_cell_ and the editor's text.
  UpdateText();
  if (CanEditShow()) {
    ShowEditor(true);
  } else {
    editor_mode_ = false;
    editor_->visible_ = false;
    edit_cell_ = {-1, -1};
  }
}

// Reloads the editor when code writes the cell being edited; otherwise the old editor text would
// later replace the new value. A negative ACol stands for the whole row.
void TCustomGrid::InvalidateEditor(int ACol, int ARow) {
  if (!editor_mode_ || updating_text_ || (ACol >= 0 && edit_cell_.X != ACol) || edit_cell_.Y != ARow) return;
  editor_->text_ = GetEditText(edit_cell_.X, ARow);
}

void TCustomGrid::SetEditorMode(bool v) {
  if (v == editor_mode_) return;
  if (v) {
    // Opened without a selection, so typed characters are appended to the text instead of
    // replacing it. With goAlwaysShowEditor, a request to close is ignored.
    ShowEditor(false);
  } else if (!options_.Contains(goAlwaysShowEditor)) {
    HideEditor();
  }
}

// ---------------------------------------------------------------------------------------------
// Keyboard

int TCustomGrid::StepRow(int from, int dir) const {
  // Next visible non-fixed row in the given direction, or -1. from may be RowCount, one past the
  // end, which is how LastVisibleRow finds its row.
  if (dir > 0) return rows_.VisibleFrom(std::max(from + 1, fixed_rows_));
  const int v = rows_.PrevVisible(std::min(from, rows_.Count()));
  return v >= fixed_rows_ ? v : -1;
}

int TCustomGrid::StepCol(int from, int dir) const {
  if (dir > 0) return cols_.VisibleFrom(std::max(from + 1, fixed_cols_));
  const int v = cols_.PrevVisible(std::min(from, cols_.Count()));
  return v >= fixed_cols_ ? v : -1;
}

int TCustomGrid::FirstVisibleRow() const { return rows_.VisibleFrom(fixed_rows_); }
int TCustomGrid::LastVisibleRow() const { return StepRow(RowCount, -1); }
int TCustomGrid::FirstVisibleCol() const { return cols_.VisibleFrom(fixed_cols_); }
int TCustomGrid::LastVisibleCol() const { return StepCol(ColCount, -1); }

// The row r when it is visible, else the nearest visible one in direction dir, else the nearest
// in the other direction; -1 when no non-fixed row is visible.
int TCustomGrid::NearestVisibleRow(int r, int dir) const {
  r = std::clamp(r, fixed_rows_, RowCount - 1);
  if (rows_.Visible(r)) return r;
  int v = dir > 0 ? StepRow(r, 1) : StepRow(r, -1);
  if (v < 0) v = dir > 0 ? StepRow(r, -1) : StepRow(r, 1);
  return v;
}

int TCustomGrid::NearestVisibleCol(int c, int dir) const {
  c = std::clamp(c, fixed_cols_, ColCount - 1);
  if (cols_.Visible(c)) return c;
  int v = dir > 0 ? StepCol(c, 1) : StepCol(c, -1);
  if (v < 0) v = dir > 0 ? StepCol(c, -1) : StepCol(c, 1);
  return v;
}

bool TCustomGrid::WantsKey(WORD Key) const { return Key == VK_TAB && options_.Contains(goTabs); }

// The key first produces a wished current cell (nc) and first visible cell (nt); both are limited
// and applied together at the end. The setRow and setCol helpers ignore -1, so a step without a
// visible target leaves the cell where it is.
void TCustomGrid::DefaultKeyDown(WORD Key, TShiftState Shift) {
  const bool rowSel = options_.Contains(goRowSelect);
  const AxisInfo ri = RowInfo();
  const AxisInfo ci = ColInfo();
  // A page is one row less than the fully visible ones, so one row stays in view as context: with
  // rows 3 to 5 visible a page is 2. It is at least 1, or paging would stand still in a very low
  // grid.
  const int pageH = std::max(1, ri.lastFullVisible - top_left_.Y);
  const int pageW = std::max(1, ci.lastFullVisible - top_left_.X);
  TGridCoord nc = current_;
  TGridCoord nt = top_left_;
  auto setRow = [&](int r) {
    if (r >= 0) nc.Y = r;
  };
  auto setCol = [&](int c) {
    if (c >= 0) nc.X = c;
  };

  if (Shift.Contains(ssCtrl)) {
    switch (Key) {
      case VK_UP: {
        const int v = StepRow(top_left_.Y, -1);
        if (v >= 0) nt.Y = v;
        break;
      }
      case VK_DOWN: {
        const int v = StepRow(top_left_.Y, 1);
        if (v >= 0) nt.Y = v;
        break;
      }
      case VK_LEFT:
        if (!rowSel) {
          // Here both the current cell and the view move by a page, while Ctrl with the up and
          // down arrows scrolls and leaves the current cell alone.
          setCol(NearestVisibleCol(current_.X - pageW, -1));
          nt.X -= pageW;
        }
        break;
      case VK_RIGHT:
        if (!rowSel) {
          setCol(NearestVisibleCol(current_.X + pageW, 1));
          nt.X += pageW;
        }
        break;
      // clang-format off
      case VK_PRIOR: setRow(NearestVisibleRow(top_left_.Y, 1)); break;
      case VK_NEXT: setRow(NearestVisibleRow(ri.lastFullVisible, -1)); break;
      case VK_HOME: setCol(FirstVisibleCol()); setRow(FirstVisibleRow()); break;
      case VK_END: setCol(LastVisibleCol()); setRow(LastVisibleRow()); break;
      default: break;
        // clang-format on
    }
  } else {
    switch (Key) {
      case VK_UP: setRow(StepRow(current_.Y, -1)); break;
      case VK_DOWN: setRow(StepRow(current_.Y, 1)); break;
      case VK_LEFT:
        // With row selection the column carries no meaning for the user, so the key scrolls
        // sideways instead of changing it.
        if (rowSel) {
          const int v = StepCol(top_left_.X, -1);
          if (v >= 0) nt.X = v;
        } else
          setCol(StepCol(current_.X, -1));
        break;
      case VK_RIGHT:
        if (rowSel) {
          const int v = StepCol(top_left_.X, 1);
          if (v >= 0) nt.X = v;
        } else
          setCol(StepCol(current_.X, 1));
        break;
      case VK_NEXT:
        setRow(NearestVisibleRow(current_.Y + pageH, 1));
        // May go past the end; the clamp below limits it to the last useful position.
        nt.Y += pageH;
        break;
      case VK_PRIOR:
        setRow(NearestVisibleRow(current_.Y - pageH, -1));
        nt.Y -= pageH;
        break;
      case VK_HOME:
        if (rowSel)
          setRow(FirstVisibleRow());
        else
          setCol(FirstVisibleCol());
        break;
      case VK_END:
        if (rowSel)
          setRow(LastVisibleRow());
        else
          setCol(LastVisibleCol());
        break;
      case VK_TAB:
        if (options_.Contains(goTabs) && !Shift.Contains(ssAlt)) {
          if (Shift.Contains(ssShift)) {
            // Tab walks through the cells in reading order: past the first column it goes to the
            // last column of the row above, and from the first row to the last one. The forward
            // direction mirrors this.
            int c = StepCol(current_.X, -1);
            if (c < 0) {
              c = LastVisibleCol();
              int r = StepRow(current_.Y, -1);
              setRow(r >= 0 ? r : LastVisibleRow());
            }
            setCol(c);
            // Shift only gives the direction here. Left in the set, it would keep the anchor below
            // and extend the selection.
            Shift = Shift - TShiftState(ssShift);
          } else {
            int c = StepCol(current_.X, 1);
            if (c < 0) {
              c = FirstVisibleCol();
              int r = StepRow(current_.Y, 1);
              setRow(r >= 0 ? r : FirstVisibleRow());
            }
            setCol(c);
          }
        }
        break;
      case VK_F2:
        SetEditorMode(true);
        // Drops the selection, so typing after F2 continues the text even when the editor was
        // already open with everything selected.
        if (editor_) editor_->Deselect();
        break;
      default: break;
    }
  }
  const int maxTop = std::max(fixed_rows_, CalcMaxFirst(rows_, ri, RowCount - 1));
  const int maxLeft = std::max(fixed_cols_, CalcMaxFirst(cols_, ci, ColCount - 1));
  nt.X = std::clamp(nt.X, fixed_cols_, maxLeft);
  nt.Y = std::clamp(nt.Y, fixed_rows_, maxTop);
  // Scrolling comes before the cell change: FocusCell then checks visibility against the new
  // position and scrolls further only if the cell is still outside.
  if (nt.X != top_left_.X || nt.Y != top_left_.Y) MoveTopLeft(nt.X, nt.Y);
  nc.X = std::clamp(nc.X, fixed_cols_, ColCount - 1);
  nc.Y = std::clamp(nc.Y, fixed_rows_, RowCount - 1);
  if (nc.X != current_.X || nc.Y != current_.Y) FocusCell(nc.X, nc.Y, !Shift.Contains(ssShift));
}

void TCustomGrid::KeyPress(char& Key) {
  // The cast matters for characters above 127: where char is signed they are negative and would
  // fail the comparison with 32.
  const bool editChar = options_.Contains(goEditing) && (Key == '\b' || static_cast<unsigned char>(Key) >= 32);
  // A typed character opens the editor first (OnKeyPress sees the key, then the editor gets it).
  if (editChar && !editor_mode_) ShowEditor(true);
  TCustomControl::KeyPress(Key);
}

// Enter opens and closes the editor, except when it is permanently shown. Other characters go to
// the editor, which KeyPress has opened with the text selected, so the first one replaces the
// cell's content.
void TCustomGrid::DefaultKeyPress(char Key) {
  if (Key == '\r' && !options_.Contains(goAlwaysShowEditor)) {
    if (editor_mode_)
      HideEditor();
    else
      ShowEditor(true);
    return;
  }
  if (editor_mode_ && (Key == '\b' || static_cast<unsigned char>(Key) >= 32)) editor_->TypeChar(Key);
}

// The wheel moves the current cell by one visible row and scrolls only as far as that requires. A
// handler that has dealt with the event in the base class takes precedence.
bool TCustomGrid::MouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  if (TCustomControl::MouseWheel(Shift, WheelDelta, MousePos)) return true;
  const int r = WheelDelta < 0 ? StepRow(current_.Y, 1) : StepRow(current_.Y, -1);
  if (r >= 0 && r != current_.Y) FocusCell(current_.X, r, true);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Mouse

bool TCustomGrid::CalcSizingState(int X, int Y) {
  // Apart from answering whether a border was hit, this starts the resize: it sets state_ and the
  // sizing fields. Column borders respond in the fixed rows, row borders in the fixed columns.
  const bool colSizing = options_.Contains(goColSizing);
  const bool rowSizing = options_.Contains(goRowSizing);
  if (!colSizing && !rowSizing) return false;
  const AxisInfo ci = ColInfo();
  const AxisInfo ri = RowInfo();
  // A border is hit within a 7 px band around the line after a cell.
  auto findBorder = [&](const GridAxis& a, const AxisInfo& info, int pos, int& index, int& start, int& ofs) {
    const int lw = a.LineWidth();
    const int range = std::max(lw, 7);
    // With a line of 1 px, range is 7 and back is 3: a cell ending at 65 is hit from 62 to 69.
    // Lines of 7 px or more are hit over their own width.
    const int back = lw < 7 ? (7 - lw) >> 1 : 0;
    for (int i = a.VisibleFrom(info.first); i >= 0; i = a.NextVisible(i)) {
      int s = 0, e = 0;
      if (!AxisSpan(a, info, i, s, e, false)) break;
      if (e > info.gridBoundary) break;
      if (pos >= e - back && pos <= e - back + range) {
        index = i;
        start = s;
        // The distance from the pointer to the border is kept, so the border does not jump when it
        // is grabbed slightly beside it.
        ofs = e - pos;
        return true;
      }
    }
    return false;
  };
  if (colSizing && X > ci.fixedBoundary) {
    if (Y >= ri.fixedBoundary) return false;
    if (findBorder(cols_, ci, X, sizing_index_, sizing_start_, sizing_ofs_)) {
      state_ = GridState::ColSizing;
      sizing_pos_ = X + sizing_ofs_;
      return true;
    }
  } else if (rowSizing && Y > ri.fixedBoundary) {
    if (X >= ci.fixedBoundary) return false;
    if (findBorder(rows_, ri, Y, sizing_index_, sizing_start_, sizing_ofs_)) {
      state_ = GridState::RowSizing;
      sizing_pos_ = Y + sizing_ofs_;
      return true;
    }
  }
  return false;
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && Shift.Contains(ssDouble)) {
    // The second press of a double click (OnDblClick is run by the input layer): the current
    // cell opens its editor.
    const TGridCoord hit = MouseCoord(X, Y);
    if (hit == current_ && !editor_mode_) ShowEditor(true);
  } else if (Button == mbLeft) {
    if (CalcSizingState(X, Y)) return;
    const TGridCoord hit = MouseCoord(X, Y);
    if (hit.X >= fixed_cols_ && hit.Y >= fixed_rows_) {
      // In an editable grid a press on the current cell opens the editor and a press elsewhere
      // moves there; there is no range selection by dragging. Otherwise the press starts one, and
      // Shift extends the existing range.
      if (options_.Contains(goEditing)) {
        if (hit == current_)
          ShowEditor(true);
        else {
          MoveCurrent(hit.X, hit.Y, true, true);
          UpdateEdit();
        }
        Click();
      } else {
        state_ = GridState::Selecting;
        if (Shift.Contains(ssShift))
          MoveAnchor(hit.X, hit.Y);
        else
          MoveCurrent(hit.X, hit.Y, true, true);
      }
    } else if (options_.Contains(goRowMoving) && hit.X >= 0 && hit.X < fixed_cols_ && hit.Y >= fixed_rows_) {
      state_ = GridState::RowMoving;
      move_index_ = hit.Y;
    } else if (options_.Contains(goColMoving) && hit.Y >= 0 && hit.Y < fixed_rows_ && hit.X >= fixed_cols_) {
      state_ = GridState::ColMoving;
      move_index_ = hit.X;
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
  switch (state_) {
    case GridState::Selecting: {
      const TGridCoord hit = MouseCoord(X, Y);
      if (hit.X >= fixed_cols_ && hit.Y >= fixed_rows_ && !(hit == current_)) MoveAnchor(hit.X, hit.Y);
      break;
    }
    case GridState::ColSizing: sizing_pos_ = X + sizing_ofs_; break;
    case GridState::RowSizing: sizing_pos_ = Y + sizing_ofs_; break;
    default: break;
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  const GridState state = state_;
  // Reset before anything else, so a handler called below that processes messages or throws does
  // not leave the grid in a drag.
  state_ = GridState::Normal;
  switch (state) {
    case GridState::Selecting: {
      const TGridCoord hit = MouseCoord(X, Y);
      if (hit.X >= fixed_cols_ && hit.Y >= fixed_rows_ && !(hit == current_) &&
          !(options_.Contains(goRangeSelect) && hit == anchor_)) {
        state_ = GridState::Selecting;
        MoveAnchor(hit.X, hit.Y);
        state_ = GridState::Normal;
      }
      UpdateEdit();
      Click();
      break;
    }
    case GridState::ColSizing:
    case GridState::RowSizing: {
      // Example: a column from 65 to 129 is grabbed at 131, so the offset is -2. Released at 151,
      // the border lands on 149 and the width is 84, exactly the 20 pixels the mouse has moved.
      // Sizes of 1 or less are ignored, so a cell cannot be dragged out of sight.
      const int pos = (state == GridState::ColSizing ? X : Y) + sizing_ofs_;
      const int size = pos - sizing_start_;
      if (size > 1) {
        if (state == GridState::ColSizing)
          SetColWidth(sizing_index_, size);
        else
          SetRowHeight(sizing_index_, size);
      }
      break;
    }
    case GridState::ColMoving: {
      const int c = MouseCoord(X, Y).X;
      if (c >= fixed_cols_ && c != move_index_) MoveColumn(move_index_, c);
      break;
    }
    case GridState::RowMoving: {
      const int r = MouseCoord(X, Y).Y;
      if (r >= fixed_rows_ && r != move_index_) MoveRow(move_index_, r);
      break;
    }
    default: UpdateEdit(); break;
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
// Painting

void TCustomGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TCustomGrid::DrawLines(const AxisInfo& ci, const AxisInfo& ri) {
  const int lw = GridLineWidth;
  if (lw <= 0) return;
  TCanvas* cv = Canvas;
  const TColor fixedLine = clBlack;
  // Silver lines would vanish on a silver background, so they become gray there.
  const TColor line = ColorToRGB(Color) == clSilver ? clGray : clSilver;
  const int colEnds[2] = {int(ci.fixedBoundary), int(ci.gridBoundary)};
  const int rowEnds[2] = {int(ri.fixedBoundary), int(ri.gridBoundary)};
  // Four areas: fixed/fixed, fixed rows x scrolled columns, fixed columns x scrolled rows, cells.
  for (int fr = 0; fr < 2; ++fr) {
    for (int fc = 0; fc < 2; ++fc) {
      const bool fixedArea = fr == 0 || fc == 0;
      const bool vert = options_.Contains(fixedArea ? goFixedVertLine : goVertLine);
      const bool horz = options_.Contains(fixedArea ? goFixedHorzLine : goHorzLine);
      if (!vert && !horz) continue;
      const int x0 = fc == 0 ? 0 : colEnds[0], x1 = fc == 0 ? colEnds[0] : colEnds[1];
      const int y0 = fr == 0 ? 0 : rowEnds[0], y1 = fr == 0 ? rowEnds[0] : rowEnds[1];
      if (x1 <= x0 || y1 <= y0) continue;
      cv->Brush->Style = bsSolid;
      cv->Brush->Color = fixedArea ? fixedLine : line;
      if (vert) {
        const int first = fc == 0 ? cols_.VisibleFrom(0) : cols_.VisibleFrom(ci.first);
        // Lines are strips filled directly behind each cell. The span is unclipped, because a
        // clipped end would put the line of a partly visible cell at the client edge.
        for (int c = first; c >= 0 && (fc == 1 || c < fixed_cols_); c = cols_.NextVisible(c)) {
          int s, e;
          if (!AxisSpan(cols_, ci, c, s, e, false)) break;
          cv->FillRect(TRect(e, y0, e + lw, y1));
        }
      }
      if (horz) {
        const int first = fr == 0 ? rows_.VisibleFrom(0) : rows_.VisibleFrom(ri.first);
        for (int r = first; r >= 0 && (fr == 1 || r < fixed_rows_); r = rows_.NextVisible(r)) {
          int s, e;
          if (!AxisSpan(rows_, ri, r, s, e, false)) break;
          cv->FillRect(TRect(x0, e, x1, e + lw));
        }
      }
    }
  }
}

// Paints one of the four areas chosen by the two flags. AxisSpan returns false for the first
// visible cell past the edge, so breaking there ends the row or the area.
void TCustomGrid::DrawCells(const AxisInfo& ci, const AxisInfo& ri, bool fixedCols, bool fixedRows) {
  TCanvas* cv = Canvas;
  const TGridRect sel = Selection;
  const bool focused = Focused();
  const bool fixedArea = fixedCols || fixedRows;
  const TColor areaColor = fixedArea ? fixed_color_ : TColor(Color);
  const int firstRow = fixedRows ? rows_.VisibleFrom(0) : rows_.VisibleFrom(ri.first);
  const int firstCol = fixedCols ? cols_.VisibleFrom(0) : cols_.VisibleFrom(ci.first);
  for (int r = firstRow; r >= 0 && (!fixedRows || r < fixed_rows_); r = rows_.NextVisible(r)) {
    if (!fixedRows && r < fixed_rows_) continue;
    int top, bottom;
    if (!AxisSpan(rows_, ri, r, top, bottom, false)) break;
    for (int c = firstCol; c >= 0 && (!fixedCols || c < fixed_cols_); c = cols_.NextVisible(c)) {
      if (!fixedCols && c < fixed_cols_) continue;
      int left, right;
      if (!AxisSpan(cols_, ci, c, left, right, false)) break;
      const TRect where(left, top, right, bottom);
      TGridDrawState state;
      if (fixedArea) state << gdFixed;
      if (focused && r == current_.Y && c == current_.X) state << gdFocused;
      if (c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom) state << gdSelected;
      // The cell under a shown editor is covered by it.
      if (state.Contains(gdFocused) && options_.Contains(goEditing) && editor_mode_) continue;
      if (default_drawing_) {
        // Font and brush are set again for each cell, since an OnDrawCell handler may have changed
        // them for the one before.
        cv->Font = Font;
        cv->Brush->Style = bsSolid;
        // The focused cell keeps the normal colours within a selection, so it stands out;
        // goDrawFocusSelected or goRowSelect paints it highlighted too.
        if (state.Contains(gdSelected) &&
            (!state.Contains(gdFocused) || options_.Contains(goDrawFocusSelected) || options_.Contains(goRowSelect))) {
          cv->Brush->Color = clHighlight;
          cv->Font->Color = clHighlightText;
        } else {
          cv->Brush->Color = areaColor;
        }
        cv->FillRect(where);
      }
      DrawCell(c, r, where, state);
      // Drawn after DrawCell, so the edges stay on top of what a handler has painted.
      if (default_drawing_ && fixedArea && ctl3d_) DrawFixedEdges(where);
    }
  }
}

// The raised look of fixed cells: a light line at the top / left and a shadow at the right /
// bottom, on the sides that have fixed grid lines (the cell reaches over a missing line).
void TCustomGrid::DrawFixedEdges(const TRect& where) {
  const bool vert = options_.Contains(goFixedVertLine), horz = options_.Contains(goFixedHorzLine);
  if (!vert && !horz) return;
  TCanvas* cv = Canvas;
  TRect r = where;
  if (!vert)
    r.Right += GridLineWidth;
  else if (!horz)
    r.Bottom += GridLineWidth;
  if (r.IsEmpty()) return;
  cv->Brush->Style = bsSolid;
  cv->Brush->Color = clBtnShadow;
  if (vert) cv->FillRect(TRect(r.Right - 1, r.Top, r.Right, r.Bottom));
  if (horz) cv->FillRect(TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
  cv->Brush->Color = clBtnHighlight;
  if (vert) cv->FillRect(TRect(r.Left, r.Top, r.Left + 1, r.Bottom - (horz ? 1 : 0)));
  if (horz) cv->FillRect(TRect(r.Left, r.Top, r.Right - (vert ? 1 : 0), r.Top + 1));
}

void TCustomGrid::Paint() {
  TCanvas* cv = Canvas;
  if (!cv || !cv->Surface()) return;
  const AxisInfo ci = ColInfo();
  const AxisInfo ri = RowInfo();
  DrawLines(ci, ri);
  // Sets painting_ for as long as cells are drawn and clears it even if a handler throws; left
  // set, it would suppress all later cell repaints through InvalidateCell.
  struct Malen {
    bool& an;
    explicit Malen(bool& a) : an(a) { an = true; }
    ~Malen() { an = false; }
  } malen(painting_);
  DrawCells(ci, ri, true, true);
  DrawCells(ci, ri, false, true);
  DrawCells(ci, ri, true, false);
  DrawCells(ci, ri, false, false);
  // The area right of and below the last cell.
  cv->Brush->Style = bsSolid;
  cv->Brush->Color = Color;
  // The grid boundaries include the line after the last cell.
  const int gridRight = int(ci.gridBoundary);
  const int gridBottom = int(ri.gridBoundary);
  // The right strip ends at the last row and the lower strip covers the full width, so the corner
  // is filled once.
  if (gridRight < ci.extent) cv->FillRect(TRect(gridRight, 0, int(ci.extent), gridBottom));
  if (gridBottom < ri.extent) cv->FillRect(TRect(0, gridBottom, int(ci.extent), int(ri.extent)));
}

// ---------------------------------------------------------------------------------------------
// TStringGridStrings

String TStringGridStrings::Get(int Index) const {
  // One class serves both directions: for a row, index_ is the row and Index the column; for a
  // column it is the reverse.
  return row_ ? grid_->GetCell(Index, index_) : grid_->GetCell(index_, Index);
}

void TStringGridStrings::Put(int Index, String S) {
  if (row_)
    grid_->SetCell(Index, index_, std::move(S));
  else
    grid_->SetCell(index_, Index, std::move(S));
}

TObject* TStringGridStrings::GetObject(int Index) const {
  return row_ ? grid_->GetObjectAt(Index, index_) : grid_->GetObjectAt(index_, Index);
}

void TStringGridStrings::PutObject(int Index, TObject* AObject) {
  if (row_)
    grid_->SetObjectAt(Index, index_, AObject);
  else
    grid_->SetObjectAt(index_, Index, AObject);
}

int TStringGridStrings::GetCount() const { return row_ ? grid_->ColCount : grid_->RowCount; }

// The number of strings is the grid's column or row count, so single entries can be neither
// inserted nor removed.
void TStringGridStrings::Insert(int, const String&) { throw EInvalidGridOperation(kInvalidStringGridOp); }
void TStringGridStrings::Delete(int) { throw EInvalidGridOperation(kInvalidStringGridOp); }

void TStringGridStrings::Clear() {
  BeginUpdate();
  if (row_) {
    // A row is cleared in one step past SetCell, so the editor has to be reloaded and the change
    // recorded here; otherwise EndUpdate would not repaint.
    grid_->cells_.ClearRow(index_);
    if (index_ >= 0 && size_t(index_) < grid_->objects_.size()) std::vector<TObject*>().swap(grid_->objects_[index_]);
    grid_->InvalidateEditor(-1, index_);
    grid_->update_changed_ = true;
  } else {
    for (int r = 0; r < GetCount(); ++r) {
      grid_->SetCell(index_, r, String());
      grid_->SetObjectAt(index_, r, nullptr);
    }
  }
  EndUpdate();
}

// Takes the first cell without text and returns its index, or -1 when the row or column is full.
// An empty string is stored as a space, or the next Add would find the same cell empty and use it
// again.
int TStringGridStrings::Add(const String& S) {
  const int n = GetCount();
  for (int i = 0; i < n; ++i) {
    const std::string_view cur = row_ ? grid_->CellView(i, index_) : grid_->CellView(index_, i);
    if (cur.empty()) {
      Put(i, S.empty() ? String(" ") : S);
      return i;
    }
  }
  return -1;
}

void TStringGridStrings::Assign(TStrings* Source) {
  if (!Source || Source == this) return;
  BeginUpdate();
  try {
    // The shorter side decides: surplus source strings are dropped, and surplus cells keep their
    // content.
    const int n = std::min<int>(Source->Count, GetCount());
    for (int i = 0; i < n; ++i) {
      Put(i, Source->Get(i));
      PutObject(i, Source->GetObject(i));
    }
  } catch (...) {
    // The update must be closed on an exception too: update_count_ would otherwise stay above zero
    // and cell writes would no longer repaint.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStringGridStrings::SetStringsBulk(std::vector<String>&& Items) {
  // Clear, then Add each item: after Clear every Add takes the next cell.
  const int n = std::min<int>(int(Items.size()), GetCount());
  for (int i = 0; i < n; ++i)
    if (Items[i].empty()) Items[i].push_back(' ');
  BeginUpdate();
  try {
    Clear();
    if (row_ && index_ >= 0) {
      // A whole row is one block: build it at once.
      std::vector<std::string_view> cells(Items.begin(), Items.begin() + n);
      // The views point into Items, which lives until the end of the call, and SetRow copies from
      // them. Since this also goes past SetCell, the editor and the change flag are handled here.
      grid_->cells_.SetRow(index_, cells);
      grid_->InvalidateEditor(-1, index_);
      grid_->update_changed_ = true;
    } else {
      for (int i = 0; i < n; ++i) Put(i, std::move(Items[i]));
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStringGridStrings::SetUpdateState(bool Updating) {
  if (Updating)
    grid_->BeginCellUpdate();
  else
    grid_->EndCellUpdate();
}

TStrings* TStringGridStringsProperty::Element::get() const { return grid_->View(row_, index_); }

// ---------------------------------------------------------------------------------------------
// TStringGrid

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) {}

TStringGrid::~TStringGrid() = default;

void TStringGrid::SetCell(int c, int r, String v) { SetCellView(c, r, v); }

void TStringGrid::SetCellView(int c, int r, std::string_view v) {
  if (c < 0 || r < 0) throw EInvalidGridOperation(kIndexOutOfRange);
  cells_.Set(c, r, v, ColCount);
  // Inside an update only the change is recorded; the single repaint follows in EndCellUpdate.
  if (update_count_ > 0) {
    update_changed_ = true;
    return;
  }
  InvalidateEditor(c, r);
  InvalidateCell(c, r);
}

TObject* TStringGrid::GetObjectAt(int c, int r) const {
  if (r < 0 || c < 0 || size_t(r) >= objects_.size()) return nullptr;
  const auto& row = objects_[r];
  return size_t(c) < row.size() ? row[c] : nullptr;
}

// Stores the bare pointer; the grid does not delete the object. Clearing an entry that was never
// stored allocates nothing, and a new row gets the grid's full width at once.
void TStringGrid::SetObjectAt(int c, int r, TObject* o) {
  if (c < 0 || r < 0) throw EInvalidGridOperation(kIndexOutOfRange);
  if (size_t(r) >= objects_.size()) {
    if (!o) return;
    objects_.resize(size_t(r) + 1);
  }
  auto& row = objects_[r];
  if (size_t(c) >= row.size()) {
    if (!o) return;
    row.resize(std::max<size_t>(size_t(c) + 1, size_t(ColCount)), nullptr);
  }
  row[c] = o;
}

size_t TStringGrid::DataBytes() const {
  size_t n = cells_.HeapBytes() + objects_.capacity() * sizeof(objects_[0]);
  for (const auto& row : objects_) n += row.capacity() * sizeof(TObject*);
  return n;
}

void TStringGrid::ReorderRowCells(int First, const std::vector<int>& Order) {
  // The whole order is checked before anything moves, so a rejected call leaves the texts
  // unchanged. A duplicate would make two rows share a block that is later freed twice.
  std::vector<bool> seen(Order.size());
  for (int k : Order) {
    if (k < 0 || size_t(k) >= Order.size() || seen[size_t(k)]) throw EInvalidGridOperation(kIndexOutOfRange);
    seen[size_t(k)] = true;
  }
  if (First < 0) throw EInvalidGridOperation(kIndexOutOfRange);
  cells_.Reorder(First, Order);
  if (update_count_ > 0) {
    update_changed_ = true;
    return;
  }
  InvalidateEditor(-1, Row());
  InvalidateGrid();
}

// Views are created on first use and kept by the grid, so repeated access to the same row or
// column returns the same object, and callers must not delete it.
TStringGridStrings* TStringGrid::View(bool isRow, int index) {
  auto& views = isRow ? row_views_ : col_views_;
  auto& slot = views[index];
  if (!slot) slot = std::make_unique<TStringGridStrings>(this, isRow, index);
  return slot.get();
}

void TStringGrid::EndCellUpdate() {
  // Updates can be nested; only the outermost end repaints, and only if something changed.
  // Resetting to 0 absorbs an end without a matching begin.
  if (--update_count_ > 0) return;
  update_count_ = 0;
  if (update_changed_) {
    update_changed_ = false;
    InvalidateGrid();
  }
}

void TStringGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
  // The text is drawn before the base class runs, so an OnDrawCell handler can paint over it.
  if (DefaultDrawing) Canvas->TextRect(ARect, ARect.Left + 2, ARect.Top + 2, GetCell(ACol, ARow));
  TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

String TStringGrid::GetEditText(int ACol, int ARow) {
  String v = GetCell(ACol, ARow);
  if (OnGetEditText) OnGetEditText(this, ACol, ARow, v);
  return v;
}

void TStringGrid::SetEditText(int ACol, int ARow, const String& Value) {
  // Writes to the store directly and not through SetCell, which would also reload the editor that
  // is delivering this text. The base call runs for unchanged text too, and its handler already
  // finds the new value in the cell.
  if (CellView(ACol, ARow) != Value) {
    ++update_count_;
    cells_.Set(ACol, ARow, Value, ColCount);
    --update_count_;
    InvalidateCell(ACol, ARow);
  }
  TDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::ColumnMoved(int FromIndex, int ToIndex) {
  // Texts and objects move before the base class raises the event, so a handler reads them at
  // their new place. Object rows may be shorter than the grid and are padded until both positions
  // exist.
  cells_.MoveCol(FromIndex, ToIndex);
  for (auto& row : objects_) {
    if (row.empty()) continue;
    const size_t need = size_t(std::max(FromIndex, ToIndex)) + 1;
    if (row.size() < need) row.resize(need, nullptr);
    if (FromIndex < ToIndex)
      std::rotate(row.begin() + FromIndex, row.begin() + FromIndex + 1, row.begin() + ToIndex + 1);
    else
      std::rotate(row.begin() + ToIndex, row.begin() + FromIndex, row.begin() + FromIndex + 1);
  }
  TDrawGrid::ColumnMoved(FromIndex, ToIndex);
}

void TStringGrid::RowMoved(int FromIndex, int ToIndex) {
  cells_.MoveRow(FromIndex, ToIndex);
  if (!objects_.empty()) {
    const size_t need = size_t(std::max(FromIndex, ToIndex)) + 1;
    if (objects_.size() < need) objects_.resize(need);
    if (FromIndex < ToIndex)
      std::rotate(objects_.begin() + FromIndex, objects_.begin() + FromIndex + 1, objects_.begin() + ToIndex + 1);
    else
      std::rotate(objects_.begin() + ToIndex, objects_.begin() + FromIndex, objects_.begin() + FromIndex + 1);
  }
  TDrawGrid::RowMoved(FromIndex, ToIndex);
}

void TStringGrid::SizeChanged(int OldColCount, int OldRowCount) {
  // Shrinking discards texts and objects for good: growing again brings back empty cells. Growth
  // needs no action, as the stores extend themselves on the first write.
  if (RowCount < OldRowCount) {
    cells_.TruncateRows(RowCount);
    if (objects_.size() > size_t(RowCount)) objects_.resize(size_t(RowCount));
  }
  if (ColCount < OldColCount) {
    cells_.TruncateCols(ColCount);
    for (auto& row : objects_)
      if (row.size() > size_t(ColCount)) row.resize(size_t(ColCount));
  }
  TDrawGrid::SizeChanged(OldColCount, OldRowCount);
}
