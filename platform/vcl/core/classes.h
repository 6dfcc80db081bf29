#pragma once
// String lists as in the VCL: TStrings (the abstract list that controls implement for their Items and
// Lines) and TStringList (the concrete list). Text is CP1252 bytes; comparisons use the German
// collation of cp1252.h.
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

// The abstract list. A derived class provides the eight primitives (Get ... Clear); everything else
// works through them, so a control's list only has to store its items and notify its control.
class TStrings : public TObject {
 public:
  TStrings() = default;

  // Primitives. Index errors raise EStringListError.
  virtual String Get(int Index) const = 0;
  virtual void Put(int Index, String S) = 0;
  virtual TObject* GetObject(int Index) const = 0;
  virtual void PutObject(int Index, TObject* AObject) = 0;
  virtual int GetCount() const = 0;
  virtual void Insert(int Index, const String& S) = 0;
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;

  // Returns the index of the new item.
  virtual int Add(const String& S);
  virtual int AddObject(const String& S, TObject* AObject);
  void Append(const String& S) { Add(S); }
  virtual void AddStrings(TStrings* Strings);
  // Replaces the items (and objects) by those of Source; also takes over the delimiter settings.
  virtual void Assign(TStrings* Source);
  virtual void InsertObject(int Index, const String& S, TObject* AObject);
  virtual void Exchange(int Index1, int Index2);
  virtual void Move(int CurIndex, int NewIndex);
  virtual int IndexOf(const String& S) const;
  int IndexOfName(const String& Name) const;
  int IndexOfObject(TObject* AObject) const;
  // Same items in the same order, compared byte for byte.
  bool Equals(TStrings* Strings) const;

  // Bulk changes between BeginUpdate and EndUpdate are reported once (see TStringList::OnChange).
  void BeginUpdate();
  void EndUpdate();

  // CP1252 bytes as they are; every line is written with CR LF; CR LF, LF and CR all end a line
  // when reading. The file name is a stored CP1252 name (may use "\" and another letter case).
  // Files are read and written through files.h: only a regular file up to FileReadLimit() is read,
  // and a link in the file's place is not written through. Errors: EFOpenError "Datei <name> kann
  // nicht geöffnet werden" (or why it is not read) / EFCreateError "Datei <name> kann nicht
  // erstellt werden".
  virtual void LoadFromFile(const String& FileName);
  virtual void SaveToFile(const String& FileName) const;

  // Getters and setters behind the properties below.
  virtual String GetTextStr() const;
  virtual void SetTextStr(String Value);
  String GetCommaText() const;
  void SetCommaText(String Value);
  String GetDelimitedText() const;
  void SetDelimitedText(String Value);
  String GetName(int Index) const;
  String GetValue(String Name) const;
  void SetValue(String Name, String Value);
  String GetValueFromIndex(int Index) const;
  void SetValueFromIndex(int Index, String Value);

  // Settings of DelimitedText, CommaText and the name=value accessors.
  char Delimiter = ',';
  char QuoteChar = '"';
  // true: only Delimiter separates items (blanks are part of an item and need no quotes).
  bool StrictDelimiter = false;
  char NameValueSeparator = '=';

  VCL_READONLY(TStrings, int, Count, GetCount);
  VCL_INDEXED(TStrings, String, int, Strings, Get, Put);
  VCL_INDEXED(TStrings, TObject*, int, Objects, GetObject, PutObject);
  // Every line followed by CR LF; setting splits at CR LF, LF or CR.
  VCL_PROPERTY(TStrings, String, Text, GetTextStr, SetTextStr);
  // Items separated by ",", quoted with "" when they hold a blank, a control character, a comma or
  // a quote (inner quotes doubled); reading accepts the same and splits unquoted text at blanks.
  VCL_PROPERTY(TStrings, String, CommaText, GetCommaText, SetCommaText);
  // As CommaText with Delimiter and QuoteChar.
  VCL_PROPERTY(TStrings, String, DelimitedText, GetDelimitedText, SetDelimitedText);
  // "name=value" items: the part before / after the first NameValueSeparator.
  VCL_INDEXED_READONLY(TStrings, String, int, Names, GetName);
  // Writing "" deletes the item; writing a new name appends "name=value".
  VCL_INDEXED(TStrings, String, String, Values, GetValue, SetValue);
  VCL_INDEXED(TStrings, String, int, ValueFromIndex, GetValueFromIndex, SetValueFromIndex);

 protected:
  // Compare used by IndexOf, IndexOfName and Values: AnsiCompareText here.
  virtual int CompareStrings(const String& S1, const String& S2) const;
  // Called with true when the first BeginUpdate starts and with false when the last EndUpdate ends.
  virtual void SetUpdateState(bool Updating);
  // Clears the list and adds Items (the bulk path of Text, CommaText, DelimitedText, LoadFromFile).
  virtual void SetStringsBulk(std::vector<String>&& Items);
  int GetUpdateCount() const { return updateCount_; }
  [[noreturn]] static void ListIndexError(int Index);

 private:
  int updateCount_ = 0;
};

class TStringList;
using TStringListSortCompare = int (*)(TStringList* List, int Index1, int Index2);

class TStringList : public TStrings {
 public:
  TStringList() = default;

  String Get(int Index) const override;
  void Put(int Index, String S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* AObject) override;
  int GetCount() const override { return static_cast<int>(items_.size()); }
  // Raises EStringListError "Operation in sortierter Liste nicht erlaubt" on a sorted list.
  void Insert(int Index, const String& S) override;
  void InsertObject(int Index, const String& S, TObject* AObject) override;
  void Delete(int Index) override;
  void Clear() override;

  // A sorted list inserts at the sorted place; an equal item (by CompareStrings) is then handled
  // by Duplicates: dupIgnore returns the existing index, dupError raises EStringListError.
  int Add(const String& S) override;
  int AddObject(const String& S, TObject* AObject) override;
  void AddStrings(TStrings* Strings) override;
  void Exchange(int Index1, int Index2) override;
  void Move(int CurIndex, int NewIndex) override;
  // Binary search on a sorted list.
  int IndexOf(const String& S) const override;
  // Binary search: true when found; Index = the first equal item or the place to insert S.
  bool Find(const String& S, int& Index) const;
  // Sorting is stable and does nothing on a list that is Sorted already.
  virtual void Sort();
  // Compare(List, i, j) < 0 puts item i before item j.
  void CustomSort(TStringListSortCompare Compare) { SortBy(Compare); }
  void CustomSort(const std::function<int(TStringList*, int, int)>& Compare) { SortBy(Compare); }
  // Lambdas, with or without captures.
  template <class F>
  requires std::is_invocable_r_v<int, F&, TStringList*, int, int>
  void CustomSort(F&& Compare) { SortBy(std::function<int(TStringList*, int, int)>(std::forward<F>(Compare))); }

  String GetTextStr() const override;

  bool GetSorted() const { return sorted_; }
  void SetSorted(bool Value);
  bool GetCaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool Value);

  // Setting true sorts the list; false leaves the order as it is.
  VCL_PROPERTY(TStringList, bool, Sorted, GetSorted, SetSorted);
  // false: AnsiCompareText order and lookups; true: AnsiCompareStr.
  VCL_PROPERTY(TStringList, bool, CaseSensitive, GetCaseSensitive, SetCaseSensitive);
  // Only used by sorted lists.
  TDuplicates Duplicates = dupIgnore;
  // OnChanging fires before a change, OnChange after it. Between BeginUpdate and EndUpdate,
  // OnChanging fires once before the first change and OnChange once at the last EndUpdate, and
  // neither fires when nothing changed.
  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  int CompareStrings(const String& S1, const String& S2) const override;
  void SetUpdateState(bool Updating) override;
  void SetStringsBulk(std::vector<String>&& Items) override;
  virtual void Changing();
  virtual void Changed();
  // Inserts at Index (0..Count) even into a sorted list and without re-sorting: for
  // lists that put an entry such as "<alle Gruppen>" on top of their sorted items.
  void InsertItem(int Index, String S, TObject* AObject);

 private:
  struct Item {
    String S;
    TObject* Object = nullptr;
  };
  // The items in chunks of a few hundred, so that inserting into a long sorted list moves only
  // one chunk instead of every item behind the new one.
  class Store {
   public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Item& operator[](size_t i);
    const Item& operator[](size_t i) const;
    void insert(size_t i, Item&& item);
    void erase(size_t i);
    void clear();
    // All items as one vector (the store is left empty) and back.
    std::vector<Item> release();
    void assign(std::vector<Item>&& items);
    template <class F>
    void for_each(F&& f) const {
      for (const auto& c : chunks_)
        for (const Item& it : c) f(it);
    }
    // Index of the first item for which f is true, or -1.
    template <class F>
    int find_if(F&& f) const {
      int i = 0;
      for (const auto& c : chunks_)
        for (const Item& it : c) {
          if (f(it)) return i;
          ++i;
        }
      return -1;
    }

   private:
    size_t chunkOf(size_t i) const;
    std::vector<std::vector<Item>> chunks_;
    std::vector<size_t> starts_;  // index of the first item of each chunk
    size_t size_ = 0;
  };
  void CheckIndex(int Index) const;
  void AddItems(std::vector<Item>&& Items);
  void SortItems();
  void SortBy(const std::function<int(TStringList*, int, int)>& Compare);

  Store items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  bool changePending_ = false;
};
