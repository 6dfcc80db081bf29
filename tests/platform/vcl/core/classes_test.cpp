/*
 * Checks the string list and its abstract base by driving them through their public properties and
 * comparing the whole content afterwards. Expected results are written out as literals, built by a
 * second route through the same list, or kept in a plain vector that repeats each step. The usual
 * path is Fill to add items, one operation under test, then Items to read the list back, with
 * MessageOf turning a thrown exception into text that can be compared. Each test builds its own
 * lists, so the tests do not depend on their order. Options such as CaseSensitive, Duplicates or
 * Delimiter are set before the call that relies on them.
 */
#include "platform/vcl/core/classes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/exceptions.h"
#include "tempdir.h"

namespace {

// Reads through Count and Strings alone, so it serves sorted, unsorted and control-like lists. The
// vectors are then compared byte for byte, so a difference in case counts even where the list
// itself ignores it.
std::vector<String> Items(TStrings* s) {
  std::vector<String> v;
  for (int i = 0; i < s->Count; ++i) v.push_back(s->Strings[i]);
  return v;
}

// Adds singly, so a sorted list picks the place and applies its duplicate rule at each item: the
// result may be shorter than `items` and in another order.
void Fill(TStrings* s, const std::vector<String>& items) {
  for (const String& i : items) s->Add(i);
}

// Catches only E and types derived from it; another exception escapes and fails the test. If
// nothing is thrown, the marker text returned at the end shows up as a mismatch.
template <class E>
String MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message;
  }
  return "(no exception)";
}

}  // namespace

TEST(TStringList, SortsByGermanCollationWithOrWithoutCase) {
  const std::vector<String> input = {"Zubehör", "Birne", "äpfel", "Apfel", "Ärger", "apfel"};
  struct Case {
    bool caseSensitive;
    std::vector<String> expected;
  };
  const Case cases[] = {
      // Equal ignoring case: the order of adding is kept.
      {false, {"Apfel", "apfel", "äpfel", "Ärger", "Birne", "Zubehör"}},
      {true, {"apfel", "Apfel", "äpfel", "Ärger", "Birne", "Zubehör"}},
  };
  for (const Case& c : cases) {
    TStringList sorted, later;
    sorted.CaseSensitive = c.caseSensitive;
    sorted.Sorted = true;
    // Without this the second spelling of "apfel" would be dropped, because a sorted list ignores
    // duplicates by default and the two are equal when case is ignored.
    sorted.Duplicates = dupAccept;
    Fill(&later, input);
    later.CaseSensitive = c.caseSensitive;
    later.Sort();
    for (const String& s : input) sorted.Add(s);
    EXPECT_EQ(Items(&later), c.expected) << c.caseSensitive;
    // Added one by one, "apfel" lands before the equal "Apfel" added first.
    if (!c.caseSensitive)
      EXPECT_EQ(Items(&sorted)[0], "apfel");
    else
      EXPECT_EQ(Items(&sorted), c.expected);
  }

  TStringList ci, cs;
  ci.Sorted = true;
  Fill(&ci, {"Gerät", "Zubehör", "apfel"});
  cs.CaseSensitive = true;
  cs.Sorted = true;
  Fill(&cs, {"Gerät", "Zubehör", "apfel"});
  // The sorted order is apfel, Gerät, Zubehör, hence index 1. Ignoring case covers umlauts too,
  // but "ä" and "a" stay different letters, so "gerat" is not found.
  EXPECT_EQ(ci.IndexOf("GERÄT"), 1);
  EXPECT_EQ(ci.IndexOf("gerat"), -1);
  EXPECT_EQ(cs.IndexOf("GERÄT"), -1);
  EXPECT_EQ(cs.IndexOf("Gerät"), 1);
  int at = -1;
  // On a miss, Find still sets `at` to the place where the text would go: "Birne" belongs between
  // "apfel" (0) and "Gerät" (1).
  EXPECT_FALSE(ci.Find("Birne", at));
  EXPECT_EQ(at, 1);
  // Switching case sensitivity re-sorts a sorted list.
  TStringList sw;
  sw.Sorted = true;
  sw.Duplicates = dupAccept;
  Fill(&sw, {"b", "B", "A"});
  EXPECT_EQ(Items(&sw), (std::vector<String>{"A", "B", "b"}));
  sw.CaseSensitive = true;
  EXPECT_EQ(Items(&sw), (std::vector<String>{"A", "b", "B"}));
  EXPECT_EQ(sw.IndexOf("B"), 2);
}

TEST(TStringList, DuplicatesOfASortedList) {
  TStringList ignore;
  ignore.Sorted = true;
  EXPECT_EQ(ignore.Add("b"), 0);
  // "a" goes in front and pushes "b" to index 1, which is the index the ignored "B" reports next.
  EXPECT_EQ(ignore.Add("a"), 0);
  EXPECT_EQ(ignore.Add("B"), 1);  // the index of the equal item
  EXPECT_EQ(Items(&ignore), (std::vector<String>{"a", "b"}));

  TStringList accept;
  accept.Sorted = true;
  accept.Duplicates = dupAccept;
  Fill(&accept, {"b", "a", "B", "a"});
  EXPECT_EQ(Items(&accept), (std::vector<String>{"a", "a", "B", "b"}));

  TStringList error;
  error.Sorted = true;
  error.Duplicates = dupError;
  Fill(&error, {"b", "a"});
  // "A" equals the stored "a" because case is ignored. The refused Add must leave the list as it
  // was.
  EXPECT_EQ(MessageOf<EStringListError>([&] { error.Add("A"); }), "Stringliste erlaubt keine Duplikate");
  EXPECT_EQ(Items(&error), (std::vector<String>{"a", "b"}));

  // Duplicates only matter to sorted lists.
  TStringList plain;
  plain.Duplicates = dupError;
  Fill(&plain, {"a", "a"});
  EXPECT_EQ(plain.Count, 2);
}

TEST(TStringList, BulkAddsGiveTheSameListAsSingleAdds) {
  const std::vector<String> before = {"m", "Apfel", "z"};
  // Holds repeats within itself and of items already present, so a bulk add has to settle both.
  // With dupIgnore and case ignored, "APFEL" and "apfel" yield to the present "Apfel" and "B"
  // yields to the earlier "b", leaving a, Apfel, Äpfel, b, m, z.
  const std::vector<String> added = {"b", "APFEL", "a", "B", "apfel", "Äpfel", "m", "a"};
  for (TDuplicates dup : {dupIgnore, dupAccept}) {
    for (bool cs : {false, true}) {
      auto make = [&] {
        auto l = std::make_unique<TStringList>();
        l->CaseSensitive = cs;
        l->Sorted = true;
        l->Duplicates = dup;
        Fill(l.get(), before);
        return l;
      };
      auto single = make();
      Fill(single.get(), added);
      TStringList source;
      Fill(&source, added);
      auto bulk = make();
      bulk->AddStrings(&source);
      EXPECT_EQ(Items(bulk.get()), Items(single.get())) << dup << cs;

      auto fresh = make();
      fresh->Clear();
      auto freshSingle = make();
      freshSingle->Clear();
      // Assigning Text is the second bulk route. Both lists start empty with the same options, so
      // only the way of adding differs.
      fresh->Text = source.Text;
      Fill(freshSingle.get(), added);
      EXPECT_EQ(Items(fresh.get()), Items(freshSingle.get())) << dup << cs;
    }
  }
}

TEST(TStringList, LongListsMatchASimpleModel) {
  // Long enough for the storage to split into many chunks.
  std::mt19937 rng(7);
  auto word = [&] { return "w" + std::to_string(rng() % 5000); };
  auto pick = [&](size_t n) { return static_cast<int>(rng() % n); };
  TStringList l;
  std::vector<String> model;
  for (int step = 0; step < 20000; ++step) {
    // Six of ten operations insert and one deletes, so the list grows to roughly 10000 items. With
    // fewer than two items it inserts regardless, which also keeps pick from dividing by zero.
    const int op = pick(10);
    const int n = static_cast<int>(model.size());
    if (op < 6 || n < 2) {
      // One more than the item count, so that inserting behind the last item is drawn too.
      const int at = pick(static_cast<size_t>(n) + 1);
      const String w = word();
      l.Insert(at, w);
      model.insert(model.begin() + at, w);
    } else if (op == 6) {
      const int at = pick(static_cast<size_t>(n));
      l.Delete(at);
      model.erase(model.begin() + at);
    } else if (op == 7) {
      const int a = pick(static_cast<size_t>(n)), b = pick(static_cast<size_t>(n));
      l.Exchange(a, b);
      std::swap(model[static_cast<size_t>(a)], model[static_cast<size_t>(b)]);
    } else if (op == 8) {
      const int a = pick(static_cast<size_t>(n)), b = pick(static_cast<size_t>(n));
      l.Move(a, b);
      // Copied before the erase, which would destroy it. The target b counts in the list after the
      // removal, so b = n - 1 moves the item to the end.
      const String w = model[static_cast<size_t>(a)];
      model.erase(model.begin() + a);
      model.insert(model.begin() + b, w);
    } else {
      const int at = pick(static_cast<size_t>(n));
      l.Strings[at] = "p" + model[static_cast<size_t>(at)];
      model[static_cast<size_t>(at)] = "p" + model[static_cast<size_t>(at)];
    }
  }
  ASSERT_EQ(Items(&l), model);

  auto less = [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; };
  l.Duplicates = dupAccept;
  l.Sorted = true;
  std::stable_sort(model.begin(), model.end(), less);
  ASSERT_EQ(Items(&l), model);
  for (int i = 0; i < 5000; ++i) {
    const String w = word();
    // lower_bound gives the first place not less than w, that is, in front of equal items, and Add
    // must choose the same. The index is compared before the insert below, which invalidates the
    // iterator.
    const auto at = std::lower_bound(model.begin(), model.end(), w, less);
    ASSERT_EQ(l.Add(w), at - model.begin());
    model.insert(at, w);
  }
  ASSERT_EQ(Items(&l), model);
  EXPECT_EQ(l.Text.get(), [&] {
    String t;
    for (const String& s : model) t += s + "\r\n";
    return t;
  }());
  for (int i = 0; i < 200; ++i) {
    const String w = word();
    const auto at = std::lower_bound(model.begin(), model.end(), w, less);
    // Words repeat, so IndexOf has to name the first of the equal items. The end check comes first
    // because the end iterator must not be dereferenced.
    EXPECT_EQ(l.IndexOf(w), at != model.end() && *at == w ? at - model.begin() : -1) << w;
  }
}

TEST(TStringList, ErrorsOfIndexAndSortedLists) {
  TStringList l;
  Fill(&l, {"a", "b"});
  // The message carries the offending index. With two items, 0 and 1 can be read or deleted, while
  // Insert also takes 2.
  EXPECT_EQ(MessageOf<EStringListError>([&] { (void)l.Get(2); }), "Listenindex überschreitet das Maximum (2)");
  EXPECT_EQ(MessageOf<EStringListError>([&] { l.Delete(-1); }), "Listenindex überschreitet das Maximum (-1)");
  EXPECT_EQ(MessageOf<EStringListError>([&] { l.Insert(3, "x"); }), "Listenindex überschreitet das Maximum (3)");
  EXPECT_EQ(MessageOf<EStringListError>([&] { l.Exchange(0, 5); }), "Listenindex überschreitet das Maximum (5)");
  l.Insert(2, "c");  // at the end is fine
  // From here on, calls that choose a position or overwrite a text are refused, since they could
  // break the order. The check after them shows that none had changed the list.
  l.Sorted = true;
  EXPECT_EQ(MessageOf<EStringListError>([&] { l.Insert(0, "x"); }), "Operation in sortierter Liste nicht erlaubt");
  EXPECT_EQ(MessageOf<EStringListError>([&] { l.Strings[0] = "x"; }), "Operation in sortierter Liste nicht erlaubt");
  EXPECT_EQ(MessageOf<EStringListError>([&] { l.Move(0, 1); }), "Operation in sortierter Liste nicht erlaubt");
  EXPECT_EQ(Items(&l), (std::vector<String>{"a", "b", "c"}));

  // A list of a control may put an entry on top of its sorted items.
  class TopEntryList : public TStringList {
   public:
    // Insert arrives here as well. Going straight to InsertItem passes by the refusal that a
    // sorted list otherwise gives.
    void InsertObject(int Index, const String& S, TObject* AObject) override { InsertItem(Index, S, AObject); }
  } top;
  top.Sorted = true;
  Fill(&top, {"Gebäude B", "Gebäude A"});
  top.Insert(0, "Übersicht");  // not its sorted place
  // Add still searches for its place although the first item is out of order, and lands behind
  // "Gebäude B" at index 3.
  top.Add("Gebäude C");
  EXPECT_EQ(Items(&top), (std::vector<String>{"Übersicht", "Gebäude A", "Gebäude B", "Gebäude C"}));
}

TEST(TStringList, EditingItemsAndObjects) {
  TObject o1, o2;
  TStringList l;
  l.AddObject("eins", &o1);
  l.Append("zwei");
  l.InsertObject(0, "null", &o2);
  l.Strings[2] = "ZWEI";
  l.Objects[2] = &o1;
  EXPECT_EQ(Items(&l), (std::vector<String>{"null", "eins", "ZWEI"}));
  // Items 1 and 2 both hold &o1 now; the first one is reported.
  EXPECT_EQ(l.IndexOfObject(&o1), 1);
  EXPECT_EQ(l.Objects[0], &o2);
  l.Exchange(0, 2);
  EXPECT_EQ(Items(&l), (std::vector<String>{"ZWEI", "eins", "null"}));
  EXPECT_EQ(l.Objects[2], &o2);
  l.Move(2, 0);
  EXPECT_EQ(Items(&l), (std::vector<String>{"null", "ZWEI", "eins"}));
  l.Move(0, 2);
  EXPECT_EQ(Items(&l), (std::vector<String>{"ZWEI", "eins", "null"}));
  EXPECT_EQ(l.Objects[2], &o2);
  EXPECT_EQ(l.IndexOf("zwei"), 0);

  TStringList copy;
  copy.Delimiter = ';';
  copy.Add("alt");
  l.Delimiter = '|';
  // Replaces the old "alt" and takes over texts, object pointers and the delimiter. The objects
  // themselves are not duplicated.
  copy.Assign(&l);
  EXPECT_TRUE(copy.Equals(&l));
  EXPECT_EQ(copy.Objects[2], &o2);
  EXPECT_EQ(copy.Delimiter, '|');
  copy.Strings[0] = "Zwei";
  EXPECT_FALSE(copy.Equals(&l));  // Equals heeds case

  // Own orders: by the last letter (a lambda that captures), then by text (a plain function).
  int calls = 0;
  // The callback gets the list and two indices, not texts. The last letters I, l and s have the
  // codes 73, 108 and 115, which gives ZWEI, null, eins.
  l.CustomSort([&](TStringList* list, int a, int b) {
    ++calls;
    return int(list->Strings[a].get().back()) - int(list->Strings[b].get().back());
  });
  EXPECT_EQ(Items(&l), (std::vector<String>{"ZWEI", "null", "eins"}));
  EXPECT_GT(calls, 0);
  l.CustomSort(
      +[](TStringList* list, int a, int b) { return AnsiCompareStr(list->Strings[a].get(), list->Strings[b].get()); });
  EXPECT_EQ(Items(&l), (std::vector<String>{"eins", "null", "ZWEI"}));
  EXPECT_EQ(l.Objects[1], &o2);
}

TEST(TStringList, CommaTextRoundTrips) {
  struct Case {
    std::vector<String> items;
    String text;
  };
  const Case cases[] = {
      {{}, ""},
      {{"a", "b"}, "a,b"},
      {{"a b", "c"}, "\"a b\",c"},
      {{"x,y"}, "\"x,y\""},
      {{"sag \"hi\""}, "\"sag \"\"hi\"\"\""},
      {{""}, "\"\""},
      {{"a", "", "b"}, "a,,b"},
      {{"Gerät", "Größe°1"}, "Gerät,Größe°1"},
      {{"tab\tx", "z"}, "\"tab\tx\",z"},
  };
  // Tests both directions. An empty list gives "" while a single empty item gives a pair of
  // quotes, so the two stay apart; between other items an empty one needs no quotes.
  for (const Case& c : cases) {
    TStringList l;
    Fill(&l, c.items);
    EXPECT_EQ(l.CommaText.get(), c.text);
    TStringList back;
    back.CommaText = c.text;
    EXPECT_EQ(Items(&back), c.items) << c.text;
  }
}

TEST(TStringList, DelimitedTextParsing) {
  struct Case {
    char delimiter;
    char quote;
    bool strict;
    String text;
    std::vector<String> items;
  };
  const Case cases[] = {
      {',', '"', false, "a b", {"a", "b"}},
      {',', '"', false, "  a ,  b  ", {"a", "b"}},
      {',', '"', false, "a,", {"a", ""}},
      {',', '"', false, "\"ab\"cd,e", {"ab", "cd", "e"}},
      {',', '"', false, "\"a\"\"b\" , c", {"a\"b", "c"}},
      {',', '"', false, "\"offen", {"offen"}},
      {';', '"', false, "1;Gerät Typ;\"x;y\"", {"1", "Gerät", "Typ", "x;y"}},
      {';', '"', true, "1;Gerät Typ; x ;", {"1", "Gerät Typ", " x ", ""}},
      {';', '\'', true, "'it''s';b", {"it's", "b"}},
  };
  for (const Case& c : cases) {
    TStringList l;
    // The options come before DelimitedText because the text is split with those in force at the
    // assignment. Without StrictDelimiter blanks separate items as well, and a closing quote ends
    // its item, so "ab"cd becomes two. With it, only the delimiter splits and blanks are kept.
    l.Delimiter = c.delimiter;
    l.QuoteChar = c.quote;
    l.StrictDelimiter = c.strict;
    l.DelimitedText = c.text;
    EXPECT_EQ(Items(&l), c.items) << c.text;
  }

  TStringList out;
  Fill(&out, {"a b", "c;d", "it's"});
  out.Delimiter = ';';
  EXPECT_EQ(out.DelimitedText.get(), "\"a b\";\"c;d\";it's");
  // Blanks no longer separate, so "a b" needs no quotes now. The new quote character occurs in
  // "it's", which is therefore quoted with the apostrophe doubled.
  out.StrictDelimiter = true;
  out.QuoteChar = '\'';
  EXPECT_EQ(out.DelimitedText.get(), "a b;'c;d';'it''s'");
}

TEST(TStringList, NamesAndValues) {
  TStringList l;
  Fill(&l, {"Name=Wert", "leer=", "ohne", "=x", "Größe=10=11"});
  EXPECT_EQ(l.Names[0], "Name");
  // "ohne" has no separator and so no name; "=x" has one, but nothing before it. A value starts
  // after the first separator, hence "10=11" further down.
  EXPECT_EQ(l.Names[2], "");
  EXPECT_EQ(l.Names[3], "");
  EXPECT_EQ(l.Values["name"], "Wert");
  EXPECT_EQ(l.Values["GRÖßE"], "10=11");
  EXPECT_EQ(l.Values["fehlt"], "");
  EXPECT_EQ(l.ValueFromIndex[4], "10=11");
  EXPECT_EQ(l.ValueFromIndex[2], "");
  EXPECT_EQ(l.IndexOfName("LEER"), 1);
  EXPECT_EQ(l.IndexOfName("ohne"), -1);

  // Writing to an unknown name appends a line. A known name is replaced with the spelling given
  // here, so "Name" turns into "name", and an empty value deletes the line. ValueFromIndex keeps
  // the name and changes only the value.
  l.Values["Neu"] = "1";
  l.Values["name"] = "X";
  l.Values["leer"] = "";
  l.ValueFromIndex[0] = "Y";
  EXPECT_EQ(Items(&l), (std::vector<String>{"name=Y", "ohne", "=x", "Größe=10=11", "Neu=1"}));

  TStringList colon;
  colon.NameValueSeparator = ':';
  colon.Add("Host:pc1");
  EXPECT_EQ(colon.Values["host"], "pc1");
}

TEST(TStringList, TextSplitsAtEveryLineEndAndWritesCrLf) {
  struct Case {
    String text;
    std::vector<String> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"x", {"x"}},
      {"\n", {""}},
      {"a\r\nb\nc\rd\r\n\r\ne", {"a", "b", "c", "d", "", "e"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\r", {"a", ""}},
  };
  // CR LF counts as one line end, a lone CR or LF as one each: "a\r\r\nb" has an empty line in the
  // middle, and "\n\r" is two ends. A line end at the very end opens no further line.
  for (const Case& c : cases) {
    TStringList l;
    l.Add("alt");
    l.Text = c.text;
    EXPECT_EQ(Items(&l), c.lines) << c.text;
  }
  TStringList l;
  Fill(&l, {"a", "", "b"});
  EXPECT_EQ(l.Text.get(), "a\r\n\r\nb\r\n");
}

TEST(TStringList, FilesKeepEveryByte) {
  TempDir dir;
  // Includes bytes without a CP1252 character (8F, 90), mixed line ends and a last line without
  // one. Saving must keep the bytes but end each line with CR LF.
  const String bytes = "Zeile \x8F\x90\xA6 \xE4\xB0\nzwei\r\n\r\ndrei";
  WriteBytes(dir.path() + "/Liste.txt", bytes);

  TStringList l;
  l.LoadFromFile(dir.path() + "\\LISTE.TXT");  // stored names may differ in case and use "\"
  EXPECT_EQ(Items(&l), (std::vector<String>{"Zeile \x8F\x90\xA6 \xE4\xB0", "zwei", "", "drei"}));
  l.SaveToFile(dir.path() + "/Liste.txt");
  EXPECT_EQ(ReadBytes(dir.path() + "/Liste.txt"), "Zeile \x8F\x90\xA6 \xE4\xB0\r\nzwei\r\n\r\ndrei\r\n");

  const String missing = dir.path() + "/fehlt.txt";
  EXPECT_EQ(MessageOf<EFOpenError>([&] { l.LoadFromFile(missing); }),
            "Datei " + missing + " kann nicht geöffnet werden");
  const String noFolder = dir.path() + "/Ordner/neu.txt";
  EXPECT_EQ(MessageOf<EFCreateError>([&] { l.SaveToFile(noFolder); }),
            "Datei " + noFolder + " kann nicht erstellt werden");
  // A load that fails at opening the file leaves the items in place.
  EXPECT_EQ(l.Count, 4);
}

TEST(TStringList, ChangeEventsFireOncePerUpdate) {
  TStringList l;
  std::vector<String> log;
  l.OnChanging = [&](TObject* s) { log.push_back("changing " + std::to_string(static_cast<TStringList*>(s)->Count)); };
  l.OnChange = [&](TObject* s) { log.push_back("change " + std::to_string(static_cast<TStringList*>(s)->Count)); };

  l.Add("a");
  EXPECT_EQ(log, (std::vector<String>{"changing 0", "change 1"}));

  log.clear();
  // Nested updates report once: "changing" at the first real change, still with the old count of
  // 1, and "change" when the outermost update ends, with 2. The empty pair further down logs
  // nothing.
  l.BeginUpdate();
  l.Add("b");
  l.BeginUpdate();
  l.Delete(0);
  l.EndUpdate();
  l.Add("c");
  EXPECT_EQ(log, (std::vector<String>{"changing 1"}));
  l.EndUpdate();
  EXPECT_EQ(log, (std::vector<String>{"changing 1", "change 2"}));

  log.clear();
  l.BeginUpdate();
  l.EndUpdate();
  l.Clear();
  l.Clear();  // already empty: no change
  EXPECT_EQ(log, (std::vector<String>{"changing 2", "change 0"}));

  log.clear();
  l.Text = "x\r\ny\r\nz";
  l.Sorted = true;
  // Assigning Text counts as one update despite its three lines. Switching Sorted on reports a
  // change even though x, y, z were already in order.
  EXPECT_EQ(log, (std::vector<String>{"changing 0", "change 3", "changing 3", "change 3"}));
}

TEST(TStrings, BaseClassWorksThroughThePrimitivesAlone) {
  // A minimal list as a control provides it: only the eight primitives.
  class Lines : public TStrings {
   public:
    // at() throws on a wrong index, so a bad call from the base class fails the test instead of
    // reading past the end.
    String Get(int i) const override { return v.at(static_cast<size_t>(i)); }
    void Put(int i, String s) override {
      v.at(static_cast<size_t>(i)) = std::move(s);
      ++changes;
    }
    TObject* GetObject(int i) const override { return o.at(static_cast<size_t>(i)); }
    void PutObject(int i, TObject* x) override { o.at(static_cast<size_t>(i)) = x; }
    int GetCount() const override { return static_cast<int>(v.size()); }
    void Insert(int i, const String& s) override {
      v.insert(v.begin() + i, s);
      o.insert(o.begin() + i, nullptr);
      ++changes;
    }
    void Delete(int i) override {
      v.erase(v.begin() + i);
      o.erase(o.begin() + i);
      ++changes;
    }
    void Clear() override {
      v.clear();
      o.clear();
      ++changes;
    }
    std::vector<String> v;
    // Runs parallel to v: o[i] belongs to v[i], so Insert, Delete and Clear must change both.
    std::vector<TObject*> o;
    int changes = 0;
    std::vector<bool> states;

   protected:
    void SetUpdateState(bool updating) override { states.push_back(updating); }
  } lines;

  lines.Text = "b\nA\nc";
  EXPECT_EQ(lines.v, (std::vector<String>{"b", "A", "c"}));
  // One begin and one end around all three inserted lines; a control can hold back its redrawing
  // in between.
  EXPECT_EQ(lines.states, (std::vector<bool>{true, false}));
  EXPECT_EQ(lines.IndexOf("a"), 1);
  lines.CommaText = "\"x y\",z";
  EXPECT_EQ(lines.Text.get(), "x y\r\nz\r\n");
  // No line has this name yet, so "k=v" is appended at index 2, from where Move then brings it to
  // the front.
  lines.Values["k"] = "v";
  EXPECT_EQ(lines.Values["K"], "v");
  lines.Move(2, 0);
  EXPECT_EQ(lines.v, (std::vector<String>{"k=v", "x y", "z"}));
  TStringList sorted;
  sorted.Sorted = true;
  sorted.Assign(&lines);
  EXPECT_EQ(Items(&sorted), (std::vector<String>{"k=v", "x y", "z"}));
  lines.Assign(&sorted);
  EXPECT_TRUE(lines.Equals(&sorted));
}
