#pragma once
// The Tables page of the database editor: creating and dropping databases and tables, emptying,
// renaming, the standard collation and converting a table's character columns to it. Names are
// checked and always quoted in backticks; the collation is one of the five listed.
#include "platform/vcl/core/types.h"

namespace dbeditor {

// The collations offered (sorted).
inline constexpr const char* kKollationen[] = {"latin1_bin", "latin1_general_ci", "latin1_general_cs",
                                               "latin1_german1_ci", "latin1_german2_ci"};

// A database or table name the server takes: 1 to 64 characters, no NUL byte, no blank at its end.
bool NameZulaessig(const String& Name);
// True for one of the listed collations.
bool KollationZulaessig(const String& Kollation);

// The statements of the page (names quoted, inner backticks doubled).
String SqlDatenbankNeu(const String& Name);
String SqlDatenbankLoeschen(const String& Name);
String SqlTabelleNeu(const String& Name, const String& Kollation);
String SqlTabelleLeeren(const String& Name);
String SqlTabelleLoeschen(const String& Name);
String SqlTabelleUmbenennen(const String& Datenbank, const String& Alt, const String& Neu);
// The change of one character column to the collation, keeping its type, NULL rule and default
// (Default: the escaped literal, or "" for none).
String SqlSpalteKonvertieren(const String& Tabelle, const String& Spalte, const String& Typ, bool Null,
                             const String& Default, const String& Kollation);

}  // namespace dbeditor
