#pragma once
// Reading and writing a device's row by name for the device tab: the row read again, the lock
// column taken and released with a test of what it holds, and the protection written.
#include "platform/vcl/core/types.h"

namespace velorin6 {
class TForm1;
}

namespace geraetesperre {

// The device row of that name as a record (without FELD_ID); "" when there is none, "sql_error"
// (or "db_fehler") when the read failed.
String Lesen(velorin6::TForm1& f, const String& name);

// Writes `neu` into SCHUTZ of the row `name`, but only while SCHUTZ is empty or still holds
// `bisher` (the text read before). True when the row then holds `neu`; a failed statement is
// logged red in the status log (and shown unless database errors are switched off).
bool Setzen(velorin6::TForm1& f, const String& name, const String& neu, const String& bisher);

// Writes `text` into SCHUTZ of the row `name` whatever it held (the protection commands).
// Returns the rows changed, -1 after a failed statement.
int Schreiben(velorin6::TForm1& f, const String& name, const String& text);

// True when a row of that name exists (false also after a failed read: `fehler` is set then).
bool Vorhanden(velorin6::TForm1& f, const String& name, bool& fehler);

}  // namespace geraetesperre
