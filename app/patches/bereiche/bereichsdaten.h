#pragma once
// The range functions' rules: the nine operations on one field value, the match of a device's
// field against the term, and the write of one changed field to the object table.
#include "platform/vcl/core/types.h"

namespace bereiche {

inline constexpr int kOperationen = 9;
// Item texts of the operations, index 0 to 8.
extern const char* const kOperation[kOperationen];
// Caption of the new-term label per operation; true where the new-term edit is used.
extern const char* const kNeuLabel[kOperationen];
bool NeuBegriff(int op);

// The operation applied to a value (trimmed by the caller): term and new term as typed.
String Anwenden(int op, const String& wert, const String& begriff, const String& neu);
// True when the field value holds the term: without `grossKlein` both in small letters (German
// rules); with `ganz` the whole value must equal the term. An empty term (not `ganz`) matches all.
bool Passt(const String& wert, const String& begriff, bool grossKlein, bool ganz);

enum class Schreibart { Geschrieben, Geschuetzt, Fehlt, Fehler };
// Writes the operation's result for field `feld` of device `name`: reads the row fresh, skips it
// when its SCHUTZ is set or the row is gone, and changes only that column, on the fresh value and
// only while SCHUTZ is still empty. `spalte` is the column's name from the table's column list.
Schreibart Schreiben(const String& spalte, const String& name, int op, const String& begriff, const String& neu);
// The name of data column `feld` of the object table ("" when there is none).
String Spaltenname(int feld);

}  // namespace bereiche
