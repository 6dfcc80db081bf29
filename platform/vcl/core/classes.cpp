/*
 * Keeps lists of strings, each with an object pointer beside it, and turns them into text lines,
 * delimited text and name/value pairs and back. The TStrings methods are written in terms of Get,
 * Put, Insert, Delete and the like, while TStringList answers these from its own Store and
 * replaces several with faster versions. Changes to a TStringList run between Changing and
 * Changed, and an update count shared through BeginUpdate and EndUpdate folds a batch into one
 * pair of events. Text setters parse the whole input first and then hand the items to
 * SetStringsBulk. Store cuts the items into chunks, and bulk work takes them out with release and
 * puts them back with assign.
 */
#include "platform/vcl/core/classes.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/files.h"

namespace {

const char* const kSortedListError = "Operation in sortierter Liste nicht erlaubt";
const char* const kDuplicateString = "Stringliste erlaubt keine Duplikate";

// Keeps BeginUpdate/EndUpdate paired when a change throws.
class UpdateGuard {
 public:
  explicit UpdateGuard(TStrings* s) : s_(s) { s_->BeginUpdate(); }
  ~UpdateGuard() { s_->EndUpdate(); }
  // A copy would call EndUpdate a second time for one BeginUpdate, so copying is ruled out.
  UpdateGuard(const UpdateGuard&) = delete;
  UpdateGuard& operator=(const UpdateGuard&) = delete;

 private:
  TStrings* s_;
};

// Lines of a text: CR LF, LF and a lone CR each end a line; a last line without an end counts.
std::vector<String> SplitLines(std::string_view t) {
  std::vector<String> lines;
  // The LF count is just an estimate for reserve; text with lone CRs yields more lines and the
  // vector grows.
  lines.reserve(static_cast<size_t>(std::count(t.begin(), t.end(), '\n')) + 1);
  const char* d = t.data();
  size_t i = 0;
  while (i < t.size()) {
    // The line ends at its first CR or LF (looked for with memchr: a long line is scanned fast).
    const void* lf = std::memchr(d + i, '\n', t.size() - i);
    size_t j = lf ? static_cast<size_t>(static_cast<const char*>(lf) - d) : t.size();
    // The search for CR stops at the LF found above, so the earlier of the two ends the line.
    if (const void* cr = std::memchr(d + i, '\r', j - i)) j = static_cast<size_t>(static_cast<const char*>(cr) - d);
    lines.emplace_back(t.substr(i, j - i));
    // CR is tested before LF, so CR LF is taken as one end. "a\r\nb" gives "a" and "b", but
    // "a\n\rb" gives "a", "" and "b". Text that ends with a line end adds no empty line after it.
    if (j < t.size() && t[j] == '\r') ++j;
    if (j < t.size() && t[j] == '\n') ++j;
    i = j;
  }
  return lines;
}

String QuotedStr(const String& s, char quote) {
  // A quote inside the string is doubled, which ExtractQuoted undoes: with the quote ", the text
  // a"b becomes "a""b".
  String r;
  r.reserve(s.size() + 2);
  r += quote;
  for (char c : s) {
    r += c;
    if (c == quote) r += quote;
  }
  r += quote;
  return r;
}

String JoinDelimited(const TStrings& list, char delimiter, char quote, bool strict) {
  const int n = list.GetCount();
  // A single empty string is written as two quotes; without them it would give the same empty text
  // as a list with no items.
  if (n == 1 && list.Get(0).empty()) return String(2, quote);
  String out;
  for (int i = 0; i < n; ++i) {
    const String s = list.Get(i);
    bool needsQuotes = false;
    for (char c : s) {
      const auto u = static_cast<unsigned char>(c);
      // Without strict, blanks and control characters force quotes too, because SplitDelimited
      // ends an unquoted item at them. A NUL forces quotes in both modes. The item a b is thus
      // quoted when strict is off and written bare when it is on.
      if (c == quote || c == delimiter || (!strict && u <= ' ') || u == 0) {
        needsQuotes = true;
        break;
      }
    }
    if (i > 0) out += delimiter;
    out += needsQuotes ? QuotedStr(s, quote) : s;
  }
  return out;
}

// Reads the quoted item starting at t[pos] (a quote): doubled quotes stand for one quote; an item
// without its closing quote runs to the end of the text.
String ExtractQuoted(std::string_view t, size_t& pos, char quote) {
  String r;
  size_t i = pos + 1;
  for (;;) {
    const size_t q = t.find(quote, i);
    if (q == std::string_view::npos) {
      r.append(t.substr(i));
      pos = t.size();
      return r;
    }
    r.append(t.substr(i, q - i));
    // Two quotes in a row add one quote and the search goes on behind them; a single one closes
    // the item. For "a""b",c with pos 0, the pair at 2 and 3 gives one quote, the quote at 5
    // closes, the result is a"b and pos is left at 6, on the comma.
    if (q + 1 < t.size() && t[q + 1] == quote) {
      r += quote;
      i = q + 2;
    } else {
      pos = q + 1;
      return r;
    }
  }
}

std::vector<String> SplitDelimited(std::string_view t, char delimiter, char quote, bool strict) {
  std::vector<String> items;
  // Outside strict mode, any character up to the space counts as blank; in strict mode none does,
  // so spaces stay part of the items.
  auto isBlank = [&](size_t p) { return !strict && p < t.size() && static_cast<unsigned char>(t[p]) <= ' '; };
  size_t p = 0;
  while (isBlank(p)) ++p;
  while (p < t.size()) {
    if (t[p] == quote) {
      items.push_back(ExtractQuoted(t, p, quote));
    } else {
      // With strict off a blank ends the item just as a delimiter does, so "a b,c" gives a, b and
      // c; with strict on it gives "a b" and c. When p already stands on a delimiter the item is
      // empty, which is how "a,,b" keeps its middle item.
      const size_t start = p;
      while (p < t.size() && t[p] != delimiter && (strict || static_cast<unsigned char>(t[p]) > ' ')) ++p;
      items.emplace_back(t.substr(start, p - start));
    }
    while (isBlank(p)) ++p;
    if (p < t.size() && t[p] == delimiter) {
      // A delimiter as the very last character is followed by one more, empty item, which the loop
      // would not reach because p is then at the end. "a," gives "a" and "".
      if (p + 1 == t.size()) items.emplace_back();
      ++p;
      while (isBlank(p)) ++p;
    }
  }
  return items;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TStrings

void TStrings::ListIndexError(int Index) {
  // Callers use this as a check that does not return: the code after it relies on the index being
  // in range.
  throw EStringListError("Listenindex überschreitet das Maximum (" + std::to_string(Index) + ")");
}

int TStrings::CompareStrings(const String& S1, const String& S2) const { return AnsiCompareText(S1, S2); }

void TStrings::SetUpdateState(bool) {}

void TStrings::BeginUpdate() {
  // SetUpdateState is told of the outermost BeginUpdate and EndUpdate alone; nested pairs just
  // move the count.
  if (updateCount_ == 0) SetUpdateState(true);
  ++updateCount_;
}

void TStrings::EndUpdate() {
  // An EndUpdate without its BeginUpdate is ignored, so the count can't go below zero.
  if (updateCount_ == 0) return;
  if (--updateCount_ == 0) SetUpdateState(false);
}

int TStrings::Add(const String& S) {
  const int i = GetCount();
  Insert(i, S);
  return i;
}

int TStrings::AddObject(const String& S, TObject* AObject) {
  // The object goes to the index Add returned, since a list may place the string somewhere other
  // than at its end.
  const int i = Add(S);
  PutObject(i, AObject);
  return i;
}

void TStrings::InsertObject(int Index, const String& S, TObject* AObject) {
  Insert(Index, S);
  PutObject(Index, AObject);
}

void TStrings::AddStrings(TStrings* Strings) {
  UpdateGuard g(this);
  // The count is read once, so a list added to itself stops after its original items.
  const int n = Strings->GetCount();
  for (int i = 0; i < n; ++i) AddObject(Strings->Get(i), Strings->GetObject(i));
}

void TStrings::Assign(TStrings* Source) {
  // Without this test, assigning a list to itself would clear the items before they were read.
  if (Source == this) return;
  UpdateGuard g(this);
  Clear();
  Delimiter = Source->Delimiter;
  QuoteChar = Source->QuoteChar;
  StrictDelimiter = Source->StrictDelimiter;
  NameValueSeparator = Source->NameValueSeparator;
  AddStrings(Source);
}

void TStrings::Exchange(int Index1, int Index2) {
  UpdateGuard g(this);
  // The first entry is saved because the Put and PutObject on Index1 overwrite it before Index2 is
  // written.
  const String s1 = Get(Index1);
  TObject* o1 = GetObject(Index1);
  Put(Index1, Get(Index2));
  PutObject(Index1, GetObject(Index2));
  Put(Index2, s1);
  PutObject(Index2, o1);
}

void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  const int n = GetCount();
  // Both indexes are checked before Delete, so a bad NewIndex can't lose the item that is being
  // moved.
  if (CurIndex < 0 || CurIndex >= n) ListIndexError(CurIndex);
  if (NewIndex < 0 || NewIndex >= n) ListIndexError(NewIndex);
  UpdateGuard g(this);
  const String s = Get(CurIndex);
  TObject* o = GetObject(CurIndex);
  Delete(CurIndex);
  // NewIndex counts in the list without the moved item, and is therefore its final place: Move(0,
  // 2) on a, b, c, d deletes a and inserts it at 2, giving b, c, a, d.
  InsertObject(NewIndex, s, o);
}

int TStrings::IndexOf(const String& S) const {
  const int n = GetCount();
  for (int i = 0; i < n; ++i)
    if (CompareStrings(Get(i), S) == 0) return i;
  return -1;
}

int TStrings::IndexOfName(const String& Name) const {
  const int n = GetCount();
  for (int i = 0; i < n; ++i) {
    const String s = Get(i);
    const size_t p = s.find(NameValueSeparator);
    // Lines without a separator have no name and are skipped. Names compare through
    // CompareStrings, so the case rule of the list applies to them too.
    if (p != String::npos && CompareStrings(s.substr(0, p), Name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(TObject* AObject) const {
  const int n = GetCount();
  for (int i = 0; i < n; ++i)
    if (GetObject(i) == AObject) return i;
  return -1;
}

bool TStrings::Equals(TStrings* Strings) const {
  const int n = GetCount();
  if (n != Strings->GetCount()) return false;
  for (int i = 0; i < n; ++i)
    if (Get(i) != Strings->Get(i)) return false;
  return true;
}

String TStrings::GetTextStr() const {
  String out;
  const int n = GetCount();
  for (int i = 0; i < n; ++i) {
    out += Get(i);
    // The last line gets its CR LF as well, so a trailing empty string survives the way back
    // through SplitLines: "a" and "" give "a\r\n\r\n", which splits into the same two lines.
    out += "\r\n";
  }
  return out;
}

void TStrings::SetStringsBulk(std::vector<String>&& Items) {
  UpdateGuard g(this);
  Clear();
  for (String& s : Items) Add(s);
}

void TStrings::SetTextStr(String Value) { SetStringsBulk(SplitLines(Value)); }

String TStrings::GetDelimitedText() const { return JoinDelimited(*this, Delimiter, QuoteChar, StrictDelimiter); }

void TStrings::SetDelimitedText(String Value) {
  SetStringsBulk(SplitDelimited(Value, Delimiter, QuoteChar, StrictDelimiter));
}

// The comma form fixes the delimiter and the quote whatever Delimiter and QuoteChar hold, but
// StrictDelimiter still decides how blanks are treated.
String TStrings::GetCommaText() const { return JoinDelimited(*this, ',', '"', StrictDelimiter); }

void TStrings::SetCommaText(String Value) { SetStringsBulk(SplitDelimited(Value, ',', '"', StrictDelimiter)); }

String TStrings::GetName(int Index) const {
  const String s = Get(Index);
  const size_t p = s.find(NameValueSeparator);
  return p == String::npos ? String() : s.substr(0, p);
}

String TStrings::GetValue(String Name) const {
  const int i = IndexOfName(Name);
  if (i < 0) return String();
  const String s = Get(i);
  // IndexOfName returns just lines that hold a separator, so find succeeds here. The first
  // separator counts: for "k=a=b" with = as the separator the value is "a=b".
  return s.substr(s.find(NameValueSeparator) + 1);
}

void TStrings::SetValue(String Name, String Value) {
  const int i = IndexOfName(Name);
  if (!Value.empty()) {
    String line = Name + NameValueSeparator + Value;
    if (i < 0)
      Add(line);
    else
      Put(i, std::move(line));
  } else if (i >= 0) {
    // Setting an empty value removes the line, and does nothing when the name is absent.
    Delete(i);
  }
}

String TStrings::GetValueFromIndex(int Index) const {
  // A negative index, such as the -1 of a failed search, gives an empty value instead of reaching
  // Get.
  if (Index < 0) return String();
  const String s = Get(Index);
  const size_t p = s.find(NameValueSeparator);
  return p == String::npos ? String() : s.substr(p + 1);
}

void TStrings::SetValueFromIndex(int Index, String Value) {
  if (!Value.empty()) {
    // A negative index with a value means a new line: an empty one is added first so that Put has
    // a place to write to.
    if (Index < 0) Index = Add(String());
    Put(Index, GetName(Index) + NameValueSeparator + Value);
  } else if (Index >= 0) {
    Delete(Index);
  }
}

// The file is read before the list is touched, so an exception while loading leaves the old items
// in place.
void TStrings::LoadFromFile(const String& FileName) { SetTextStr(LoadFileData(FileName)); }

void TStrings::SaveToFile(const String& FileName) const { WriteFileData(FileName, GetTextStr()); }

// ---------------------------------------------------------------------------------------------
// TStringList

int TStringList::CompareStrings(const String& S1, const String& S2) const {
  // Sorting, Find and IndexOf share this comparison. A sorted list must have been ordered by the
  // same rule that Find uses, which is why SetCaseSensitive sorts again.
  return caseSensitive_ ? AnsiCompareStr(S1, S2) : AnsiCompareText(S1, S2);
}

void TStringList::Changing() {
  // Must run before the items change. Inside an update the first change calls OnChanging and sets
  // changePending_, which silences the later ones; outside an update OnChanging runs for each
  // change.
  if (changePending_) return;
  if (OnChanging) OnChanging(this);
  if (GetUpdateCount() > 0) changePending_ = true;
}

void TStringList::Changed() {
  // During an update this stays silent; SetUpdateState makes up for it when the outermost update
  // ends.
  if (GetUpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::SetUpdateState(bool Updating) {
  // An update in which nothing changed ends without an OnChange.
  if (Updating || !changePending_) return;
  // The mark is cleared before the handler runs, so a change the handler makes to the list is
  // announced in its own right.
  changePending_ = false;
  if (OnChange) OnChange(this);
}

void TStringList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= GetCount()) ListIndexError(Index);
}

String TStringList::Get(int Index) const {
  CheckIndex(Index);
  return items_[static_cast<size_t>(Index)].S;
}

void TStringList::Put(int Index, String S) {
  // Writing a string in place could break the order that Find relies on. PutObject has no such
  // test because objects play no part in the order.
  if (sorted_) throw EStringListError(kSortedListError);
  CheckIndex(Index);
  Changing();
  items_[static_cast<size_t>(Index)].S = std::move(S);
  Changed();
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index);
  return items_[static_cast<size_t>(Index)].Object;
}

void TStringList::PutObject(int Index, TObject* AObject) {
  CheckIndex(Index);
  Changing();
  items_[static_cast<size_t>(Index)].Object = AObject;
  Changed();
}

void TStringList::InsertItem(int Index, String S, TObject* AObject) {
  // Index may equal the count, which appends. There is no test of sorted_ here: the caller must
  // pass a place that keeps the order, as AddObject does with the result of Find.
  if (Index < 0 || Index > GetCount()) ListIndexError(Index);
  Changing();
  items_.insert(static_cast<size_t>(Index), Item{std::move(S), AObject});
  Changed();
}

void TStringList::Insert(int Index, const String& S) { InsertObject(Index, S, nullptr); }

void TStringList::InsertObject(int Index, const String& S, TObject* AObject) {
  if (sorted_) throw EStringListError(kSortedListError);
  InsertItem(Index, S, AObject);
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  Changing();
  items_.erase(static_cast<size_t>(Index));
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list raises no events.
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

bool TStringList::Find(const String& S, int& Index) const {
  // Binary search for the first item not less than S; the list must be sorted by CompareStrings.
  // Index is set even when nothing matches, and is then the place to insert S.
  size_t lo = 0, hi = items_.size();
  bool found = false;
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    const int c = CompareStrings(items_[mid].S, S);
    if (c < 0) {
      lo = mid + 1;
    } else {
      // The search goes on to the left after a match, so Index ends at the first of several equal
      // items. In a, b, b, c a search for b gives 1.
      if (c == 0) found = true;
      hi = mid;
    }
  }
  Index = static_cast<int>(lo);
  return found;
}

int TStringList::IndexOf(const String& S) const {
  if (!sorted_) return items_.find_if([&](const Item& it) { return CompareStrings(it.S, S) == 0; });
  int i;
  return Find(S, i) ? i : -1;
}

int TStringList::Add(const String& S) { return AddObject(S, nullptr); }

int TStringList::AddObject(const String& S, TObject* AObject) {
  int index = GetCount();
  // Find overwrites index with the sorted place even when it returns false, while an unsorted list
  // keeps the count and appends. Duplicates matters on sorted lists alone; dupIgnore returns the
  // index of the item already there and drops AObject.
  if (sorted_ && Find(S, index)) {
    if (Duplicates == dupIgnore) return index;
    if (Duplicates == dupError) throw EStringListError(kDuplicateString);
  }
  InsertItem(index, S, AObject);
  return index;
}

// Adds many items at once with the same result as adding them one by one: on a sorted list an
// item goes before the equal items already there (the place Find reports), so equal items end up
// in reverse order of adding (dupAccept) or only the first one stays (dupIgnore).
void TStringList::AddItems(std::vector<Item>&& add) {
  if (add.empty()) return;
  if (sorted_ && Duplicates == dupError) {
    // Added one by one so that the exception comes at the first duplicate, with the items before
    // it already in the list.
    for (Item& it : add) AddObject(it.S, it.Object);
    return;
  }
  auto less = [this](const Item& a, const Item& b) { return CompareStrings(a.S, b.S) < 0; };
  if (sorted_) {
    // The sort must be stable: the order of adding within a run of equal items decides which one
    // stays or how the run is reversed.
    std::stable_sort(add.begin(), add.end(), less);
    auto runStart = add.begin();
    std::vector<Item> kept;
    if (Duplicates == dupIgnore) kept.reserve(add.size());
    while (runStart != add.end()) {
      // The items are sorted, so "not less than its successor" means equal to it; the run covers
      // all new items with the same string.
      auto runEnd = runStart + 1;
      while (runEnd != add.end() && !less(*runStart, *runEnd)) ++runEnd;
      if (Duplicates == dupAccept) {
        std::reverse(runStart, runEnd);
      } else {
        int at;
        // Find looks at the items already in the list, and the run itself supplies one candidate,
        // its first. Together they leave each string in the list no more than once.
        if (!Find(runStart->S, at)) kept.push_back(std::move(*runStart));
      }
      runStart = runEnd;
    }
    if (Duplicates == dupIgnore) add = std::move(kept);
    // When all new items were duplicates the list does not change, so no events are raised.
    if (add.empty()) return;
  }
  Changing();
  if (items_.empty()) {
    items_.assign(std::move(add));
  } else if (!sorted_) {
    std::vector<Item> all = items_.release();
    all.reserve(all.size() + add.size());
    std::move(add.begin(), add.end(), std::back_inserter(all));
    items_.assign(std::move(all));
  } else {
    std::vector<Item> old = items_.release();
    std::vector<Item> merged;
    merged.reserve(old.size() + add.size());
    // On a tie std::merge takes from the first range, so the new items must be passed first to
    // land before equal old ones. With b1 in the list and a, b2, b3 added under dupAccept, the
    // reversed run gives a, b3, b2 and the merge a, b3, b2, b1.
    std::merge(std::make_move_iterator(add.begin()), std::make_move_iterator(add.end()),
               std::make_move_iterator(old.begin()), std::make_move_iterator(old.end()), std::back_inserter(merged),
               less);
    items_.assign(std::move(merged));
  }
  Changed();
}

void TStringList::AddStrings(TStrings* Strings) {
  const int n = Strings->GetCount();
  std::vector<Item> add;
  add.reserve(static_cast<size_t>(n));
  // The source is copied out before this list changes, so a list can be added to itself.
  for (int i = 0; i < n; ++i) add.push_back(Item{Strings->Get(i), Strings->GetObject(i)});
  UpdateGuard g(this);
  AddItems(std::move(add));
}

void TStringList::SetStringsBulk(std::vector<String>&& Items) {
  std::vector<Item> add;
  add.reserve(Items.size());
  for (String& s : Items) add.push_back(Item{std::move(s), nullptr});
  // The guard spans Clear and AddItems, so listeners hear of one change and not of an empty list
  // in between.
  UpdateGuard g(this);
  Clear();
  AddItems(std::move(add));
}

String TStringList::GetTextStr() const {
  // The exact size is summed first, two extra for each CR LF, so the text is built without growing
  // the buffer.
  size_t size = 0;
  items_.for_each([&](const Item& it) { size += it.S.size() + 2; });
  String out;
  out.reserve(size);
  items_.for_each([&](const Item& it) {
    out += it.S;
    out += "\r\n";
  });
  return out;
}

void TStringList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  Changing();
  std::swap(items_[static_cast<size_t>(Index1)], items_[static_cast<size_t>(Index2)]);
  Changed();
}

void TStringList::Move(int CurIndex, int NewIndex) {
  if (sorted_) throw EStringListError(kSortedListError);
  if (CurIndex == NewIndex) return;
  CheckIndex(CurIndex);
  CheckIndex(NewIndex);
  Changing();
  // The item is taken out before erase closes its slot; as in TStrings::Move, NewIndex is its
  // final place.
  Item moved = std::move(items_[static_cast<size_t>(CurIndex)]);
  items_.erase(static_cast<size_t>(CurIndex));
  items_.insert(static_cast<size_t>(NewIndex), std::move(moved));
  Changed();
}

void TStringList::SortItems() {
  // No test of sorted_ here, because SetCaseSensitive must reorder a list that is already marked
  // as sorted.
  if (items_.size() < 2) return;
  Changing();
  // The list is empty between release and assign, so the comparison must work on the items it is
  // given and not read the list by index.
  std::vector<Item> all = items_.release();
  std::stable_sort(all.begin(), all.end(),
                   [this](const Item& a, const Item& b) { return CompareStrings(a.S, b.S) < 0; });
  items_.assign(std::move(all));
  Changed();
}

void TStringList::Sort() {
  if (!sorted_) SortItems();
}

void TStringList::SortBy(const std::function<int(TStringList*, int, int)>& Compare) {
  // A sorted list keeps its own order, so a custom one is not applied to it.
  if (sorted_ || items_.size() < 2) return;
  // The comparer reads the list by index, so the items stay in place while the order is found.
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(this, a, b) < 0; });
  Changing();
  std::vector<Item> all = items_.release();
  std::vector<Item> sorted;
  sorted.reserve(all.size());
  // order holds old indexes in their new sequence: for c, a, b sorted by text it is 1, 2, 0, which
  // picks a, b, c. Compare must not change the list, or these indexes would no longer fit.
  for (int i : order) sorted.push_back(std::move(all[static_cast<size_t>(i)]));
  items_.assign(std::move(sorted));
  Changed();
}

void TStringList::SetSorted(bool Value) {
  if (Value == sorted_) return;
  // The items are put in order before the flag is set, since Find trusts the flag. Turning it off
  // leaves the items where they are.
  if (Value) SortItems();
  sorted_ = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
  if (Value == caseSensitive_) return;
  caseSensitive_ = Value;
  if (sorted_) SortItems();
}

// ---------------------------------------------------------------------------------------------
// TStringList::Store

namespace {
constexpr size_t kChunkMax = 512;  // a chunk that grows beyond this is split in halves
}

size_t TStringList::Store::chunkOf(size_t i) const {
  // starts_ holds the list index of each chunk's first item, in ascending order. The first start
  // beyond i belongs to the next chunk, so one back is the chunk wanted: with starts 0, 256, 512
  // and i = 300, chunk 1 at position 44. There must be at least one chunk.
  return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) - 1;
}

TStringList::Item& TStringList::Store::operator[](size_t i) {
  const size_t c = chunkOf(i);
  return chunks_[c][i - starts_[c]];
}

const TStringList::Item& TStringList::Store::operator[](size_t i) const {
  const size_t c = chunkOf(i);
  return chunks_[c][i - starts_[c]];
}

void TStringList::Store::insert(size_t i, Item&& item) {
  if (chunks_.empty()) {
    chunks_.emplace_back();
    starts_.push_back(0);
  }
  // An append goes straight to the last chunk without a search.
  const size_t c = i == size_ ? chunks_.size() - 1 : chunkOf(i);
  auto& chunk = chunks_[c];
  chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(i - starts_[c]), std::move(item));
  ++size_;
  // Later chunks now begin one item further on. This cost and the shift inside one chunk replace
  // moving all items behind i.
  for (size_t k = c + 1; k < starts_.size(); ++k) ++starts_[k];
  if (chunk.size() > kChunkMax) {
    // At 513 items the lower half keeps 256 and the upper gets 257. The new start goes in at the
    // same position as the new chunk, as chunks_ and starts_ must stay parallel.
    const size_t half = chunk.size() / 2;
    std::vector<Item> upper(std::make_move_iterator(chunk.begin() + static_cast<std::ptrdiff_t>(half)),
                            std::make_move_iterator(chunk.end()));
    chunk.resize(half);
    const size_t upperStart = starts_[c] + half;
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(c) + 1, std::move(upper));
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(c) + 1, upperStart);
  }
}

void TStringList::Store::erase(size_t i) {
  const size_t c = chunkOf(i);
  auto& chunk = chunks_[c];
  chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(i - starts_[c]));
  --size_;
  for (size_t k = c + 1; k < starts_.size(); ++k) --starts_[k];
  // Empty chunks are dropped with their start, so no two chunks share a start; when the last one
  // goes, insert creates a fresh one.
  if (chunk.empty()) {
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(c));
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(c));
  }
}

void TStringList::Store::clear() {
  chunks_.clear();
  starts_.clear();
  size_ = 0;
}

std::vector<TStringList::Item> TStringList::Store::release() {
  std::vector<Item> all;
  if (chunks_.size() == 1) {
    // A single chunk is handed over whole, without moving its items one by one.
    all = std::move(chunks_[0]);
  } else {
    all.reserve(size_);
    for (auto& c : chunks_) std::move(c.begin(), c.end(), std::back_inserter(all));
  }
  clear();
  return all;
}

void TStringList::Store::assign(std::vector<Item>&& items) {
  clear();
  size_ = items.size();
  if (items.empty()) return;
  // Chunks start half full so that inserts have room before the first split.
  const size_t per = kChunkMax / 2;
  // Up to 512 items become one chunk by taking over the vector itself.
  if (items.size() <= kChunkMax) {
    chunks_.push_back(std::move(items));
    starts_.push_back(0);
    return;
  }
  chunks_.reserve(items.size() / per + 1);
  // 600 items give chunks of 256, 256 and 88 with starts 0, 256 and 512.
  for (size_t at = 0; at < items.size(); at += per) {
    const size_t end = std::min(items.size(), at + per);
    chunks_.emplace_back(std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(at)),
                         std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(end)));
    starts_.push_back(at);
  }
}
