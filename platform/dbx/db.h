#pragma once
// Field types and fields of a query result (the VCL's data-access unit).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/vcl/core/property.h"
#include "platform/vcl/core/types.h"

// Field types with the VCL's names and numbering.
enum TFieldType {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftWord,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftBytes,
  ftVarBytes,
  ftAutoInc,
  ftBlob,
  ftMemo,
  ftGraphic,
  ftFmtMemo,
  ftParadoxOle,
  ftDBaseOle,
  ftTypedBinary,
  ftCursor,
  ftFixedChar,
  ftWideString,
  ftLargeint,
  ftADT,
  ftArray,
  ftReference,
  ftDataSet,
  ftOraBlob,
  ftOraClob,
  ftVariant,
  ftInterface,
  ftIDispatch,
  ftGuid,
  ftTimeStamp,
  ftFMTBcd
};

// The name a field list shows for a type: "String", "Smallint", "Integer", "Word", "Boolean", "Float",
// "Date", "Time", "DateTime", "Memo", "Graphic", "WideString", "Variant", "TimeStamp", else "Unknown".
String FieldTypeName(TFieldType t);

namespace dbx {
// The record a query stands on: one pointer per column (nullptr = NULL) and the byte lengths.
// row == nullptr when there is no current record.
struct RowCursor {
  char** row = nullptr;
  unsigned long* lengths = nullptr;
};
}  // namespace dbx

// One column of an open query. Values are read from the current record when asked for, never copied
// ahead. The metadata members are filled when the query opens.
class TField : public TObject {
  bool GetIsNull() const { return !cursor_->row || !cursor_->row[Index]; }
  String GetAsString() const { return String(AsView()); }
  int GetAsInteger() const;
  double GetAsFloat() const;

 public:
  String FieldName;
  String DisplayName;  // = FieldName
  TFieldType DataType = ftUnknown;
  int Size = 0;               // characters of a text column, bytes of a binary column, decimals of a decimal
  int DataSize = 0;           // bytes the value takes in a record buffer (VCL rules: string Size + 1, int 4, ...)
  int FieldNo = 0;            // 1-based column number
  int Index = 0;              // 0-based position in Fields
  bool IsIndexField = false;  // first column of a primary, unique or plain index
  bool Required = false;      // NOT NULL

  VCL_READONLY(TField, bool, IsNull, GetIsNull);
  // The value as the server sent it (CP1252 bytes); NULL reads as "".
  VCL_READONLY(TField, String, AsString, GetAsString);
  // The same bytes without a copy, valid until the query moves or closes.
  std::string_view AsView() const {
    const char* p = cursor_->row ? cursor_->row[Index] : nullptr;
    return p ? std::string_view(p, cursor_->lengths[Index]) : std::string_view();
  }
  // NULL reads as 0; text that is no number raises EConvertError; a float rounds to the nearest
  // integer (half to even).
  VCL_READONLY(TField, int, AsInteger, GetAsInteger);
  // NULL reads as 0; accepts "." and "," as decimal separator; other text raises EConvertError.
  VCL_READONLY(TField, double, AsFloat, GetAsFloat);

  TField(const dbx::RowCursor* cursor, int index) : Index(index), cursor_(cursor) {}

 private:
  const dbx::RowCursor* cursor_;
};

// The fields of a query: `Query->Fields[i]`, `Query->Fields->Fields[i]`, `Query->Fields->Count`.
class TFields {
  int GetCount() const { return static_cast<int>(list_.size()); }
  TField* Get(int i) const {
    if (static_cast<unsigned>(i) >= list_.size()) OutOfRange(i);
    return list_[i].get();
  }

 public:
  TFields() = default;
  TFields(const TFields&) = delete;
  TFields& operator=(const TFields&) = delete;

  // Raises EDatabaseError for an index outside 0 .. Count-1.
  TField* operator[](int i) const { return Get(i); }
  TFields* operator->() { return this; }
  const TFields* operator->() const { return this; }
  VCL_READONLY(TFields, int, Count, GetCount);
  VCL_INDEXED_READONLY(TFields, TField*, int, Fields, Get);

 private:
  friend class TSQLQuery;
  [[noreturn]] static void OutOfRange(int i);

  std::vector<std::unique_ptr<TField>> list_;
};
