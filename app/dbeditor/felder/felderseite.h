#pragma once
// The Fields page of the database editor: the fields of one table listed from its column
// description (type, sizes, index data, collation, null flag), the table's rows put into the order
// of one field in the database, and the hand-over of the marked field to the field administration.
#include <vector>

#include "platform/vcl/core/types.h"

namespace dbeditor {

// The title record of the field grid (its top-left cell) and the grid's column widths.
inline constexpr const char* kFelderTitel =
    "|Nr.|Bezeichnung|Feld Typ|Feld Len.|Feld Index|Feld No.|IsIndex?|Größe|Kollation|MIME-Typ|Auto_Increment|NULL||";
inline constexpr int kFelderBreiten[12] = {40, 200, 70, 70, 70, 70, 60, 50, 100, 0, 90, 40};

// One column of a table as the server lists it (SHOW FULL COLUMNS): its name, type, collation
// (empty for a column without characters), NULL rule ("YES"/"NO"), key and extra.
struct Spalte {
  String Name, Typ, Kollation, Null, Schluessel, Extra;
};
// The columns of a table of the current database in their order; false when they cannot be read
// (the table reader has reported why).
bool SpaltenLesen(const String& Tabelle, std::vector<Spalte>& Spalten);

// The field record of field r (from 1) out of the eight column-description records (names, types,
// data sizes, numbers, indexes, is-index flags, sizes, null flags) and the field's collation.
String FeldSatz(const String (&Saetze)[8], int r, const String& Kollation);

// The statement that puts the stored rows of a table into the order of a field (names quoted).
String SqlTabelleSortieren(const String& Tabelle, const String& Feld, bool Absteigend);

}  // namespace dbeditor
