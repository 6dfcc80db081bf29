#pragma once
// Pipe records: fields separated by "|", field 0 before the first "|", the first value usually in
// field 1 ("|a|b|"). A field is only read when its closing "|" is present.
#include <string_view>
#include <vector>

#include "platform/vcl/core/types.h"

// Mode 1: the value of field Nr ("!!" as Option trims it); mode 3: the same, "0" for an empty
// value; mode 2: the record with field Nr replaced by Option (missing fields are added); any other
// mode: "". A negative field number counts as 0.
String DateiPipe(int Modus, int Nr, const String& Datensatz, const String& Option);

// Field Nr of a record as DateiPipe mode 1 reads it (trimmed with `trim`), as a view into the record;
// empty when the field is missing.
std::string_view PipeFieldView(std::string_view Datensatz, int Nr, bool trim);

// A pipe record's separators found once, for reading many of its fields without scanning it again
// for each: Feld(nr, trim) is PipeFieldView(record, nr, trim). The record must outlive it.
class PipeFelder {
 public:
  explicit PipeFelder(std::string_view datensatz);
  std::string_view Feld(int nr, bool trim) const;

 private:
  std::string_view rec_;
  std::vector<size_t> seps_;
};
