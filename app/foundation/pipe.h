#pragma once
// Pipe records: fields separated by "|", field 0 before the first "|", the first value usually in
// field 1 ("|a|b|"). A field is only read when its closing "|" is present.
#include <string_view>

#include "platform/vcl/core/types.h"

// Mode 1: the value of field Nr ("!!" as Option trims it); mode 3: the same, "0" for an empty
// value; mode 2: the record with field Nr replaced by Option (missing fields are added); any other
// mode: "". A negative field number counts as 0.
String DateiPipe(int Modus, int Nr, const String& Datensatz, const String& Option);

// Field Nr of a record as DateiPipe mode 1 reads it (trimmed with `trim`), as a view into the record;
// empty when the field is missing.
std::string_view PipeFieldView(std::string_view Datensatz, int Nr, bool trim);
