#pragma once
// The data of one rack beside the pictures of the network views: the rack record loaded by name,
// the rack field grid (titles and values of the rack record, shared by the topology, the trace and
// the network schema dialog) and the small texts of the rack view.
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/graphics/colors.h"

class TStringGrid;

namespace schrankdaten {

// The rack name of a title or list text: the text before the first " (", trimmed; a name that
// begins with "[" (a placeholder such as "[kein Schrank]") counts as empty.
String Titelname(const String& titel);

// The rack record of `name`: with the database connected the row of `schraenke` (bound name), read
// as rack record without its key (`ansicht` false) or with the key as field 1 (`ansicht` true);
// otherwise the record of the main window's rack list, for the rack view prefixed "|ID" so that it
// carries a key field too. "" when the rack is not found; a failure text of the database counts as
// not found. `log` receives the trace lines of the database layer.
String SchrankLesen(const String& name, bool ansicht, TObject* log);

// The message of the rack data without a database connection.
extern const char* const kOhneVerbindung;

// The text colour of field `feld` (1-based) of the rack field grid; a value "frei" is silver.
TColor Feldfarbe(int feld, const String& wert);

// Cell (c, r) of a rack field grid: cell (0, 0) holds the titles, cell (1, 0) the record; row r
// shows field r + 1 (title in column 0, value in column 1). Reads the main window's [Schrank]
// options ZeileGrau, RahmenZ and RahmenS.
void FeldZeichnen(TStringGrid* g, int c, int r, const TRect& rect, bool selected);

// The line editor's info text of a panel: "<name> - <type>  (HE: <he> - Nr: <nr>)", trimmed, with
// the height unit and the number as whole numbers (0 when not numeric).
String Panelinfo(const String& nr, const String& he, const String& typ, const String& name);
// The information about a panel that carries no lines: its name, type, number and height unit.
String OhneLeitungen(const String& nr, const String& he, const String& typ, const String& name);

}  // namespace schrankdaten
