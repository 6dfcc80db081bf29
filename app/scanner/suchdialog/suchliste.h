#pragma once
// The rows of the scanner's search and list dialog (TForm6, suchdialog.h): the list modes with
// their titles, masks and kinds of scan row, and the filling of the result grid from a source grid
// of the main window (the scan list or the device grid), by kind or by the shared term search
// (app/foundation/suchdialogdaten.h). A result row holds "|" + the source row number + the source's
// row record, so its field 1 is the number.
#include "app/foundation/suchdialogdaten.h"
#include "platform/vcl/core/types.h"

class TStringGrid;

namespace scanner {

// List mode: 0 search, 1 complete list, 5 domains and workgroups, 6 servers and PCs, 7 drives and
// shares, 8 printers and shares. Art is the kind of scan row a mode lists (field 16), 0 for all.
struct Listenart {
  String Titel, Maske;
  int Art = 0;
};
Listenart Listenmodus6(int Modus);

// Fills the result grid from row 1 with the accepted rows of Quelle (rows 1 to RowCount - 1, a
// hidden row only with Ausgeblendete) and sizes it to the hits plus the title row (one empty data
// row without hits). Returns the number of hits. Without a source grid nothing is accepted.
int Listenzeilen(TStringGrid* Quelle, TStringGrid* Ziel, int Art, bool Ausgeblendete);
int Suchzeilen(TStringGrid* Quelle, TStringGrid* Ziel, const suche::Filter& Filter, bool Ausgeblendete);

// The source row whose row record equals a result record without its number; -1 when none.
int QuellZeile(TStringGrid* Quelle, const String& Ergebnis);

}  // namespace scanner
