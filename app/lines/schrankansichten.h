#pragma once
// The line editor's views of where the current panel sits: the rack view (tab "Schrank"), the rack
// preview on the right half of the tab "Verbindungen", the site plan (tab "Standort"), the panel
// alone (tab "Panel") and the rack reports. The handlers are TForm23's (schrankansichten.cpp).
#include "platform/vcl/core/types.h"

namespace schrankansicht {

// The rack record of `name` (field 1 the name): from `schraenke` with the database connected, read
// with `modus` 55 (field 0 empty) or 5 (the key column as field 0); else from the main window's rack
// list, with the notice that the database is missing. "" when none is found; the database layer's
// failure texts count as none. `log`: the rich edit the database layer logs into.
String SchrankSatz(const String& name, int modus, TObject* log);

// The report mode of a function combo item: its first two characters as a number, 0 for none.
int BerichtModus(const String& item);

}  // namespace schrankansicht
