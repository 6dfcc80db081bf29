#pragma once
// The text check of the editor's read-only statements (records page, SQL search, export page): a
// statement typed by the user is sent only when every way the server can read its quotes finds
// one SELECT without INTO, executable comments, a second statement or a refused function.
#include "platform/vcl/core/types.h"

namespace dbeditor {

// The text check: empty when SQL is one statement whose first keyword after blanks and plain
// comments is SELECT (upper case, as the keyword correction writes it), with no executable comment
// ("/*!", "/*M!"), no INTO, no refused function (nurlesen::kGesperrt) and no ";" but a final one
// outside literals, quoted names and comments, under each of the server's readings of quotes
// (nurlesen::kLesarten); otherwise the reason it is refused (nurlesen::kGrund...).
String NurLesenGrund(const String& SQL);
inline bool NurLesenErlaubt(const String& SQL) { return NurLesenGrund(SQL).empty(); }

namespace nurlesen {

// How the server reads quotes, after its sql_mode: `Backslash` a backslash escapes the next
// character of a literal (off with NO_BACKSLASH_ESCAPES); `AnsiQuotes` '"' quotes a name, as '`'
// does, without escapes (ANSI_QUOTES, also part of ANSI, ORACLE, MSSQL, DB2, MAXDB, POSTGRESQL),
// else it quotes a literal as "'" does; `Klammern` "[" quotes a name up to "]" ("]]" stands for
// "]"), as under MSSQL (which holds ANSI_QUOTES).
struct Lesart {
  bool Backslash;
  bool AnsiQuotes;
  bool Klammern;
};
inline constexpr Lesart kLesarten[] = {{true, false, false}, {false, false, false}, {true, true, false},
                                       {false, true, false}, {true, true, true},    {false, true, true}};

// The reasons of a refusal.
inline constexpr const char* kGrundZweite = "zweite Anweisung nach ';'";
inline constexpr const char* kGrundInto = "INTO ist nicht erlaubt";
inline constexpr const char* kGrundAusfuehrbar = "ausführbarer Kommentar (/*! … */)";
inline constexpr const char* kGrundKeinSelect = "keine SELECT-Anweisung";
inline constexpr const char* kGrundLiteral = "offenes Literal";
inline constexpr const char* kGrundKommentar = "offener Kommentar";
// A refused function gives "<NAME> ist nicht erlaubt".

// Functions whose effect outlives the read-only transaction or reaches beyond the database (locks
// held after the rollback, server files, waits on replication): refused wherever the name stands
// outside literals and comments, as a word or a quoted name, whatever follows it.
inline constexpr const char* kGesperrt[] = {"GET_LOCK",     "RELEASE_LOCK", "RELEASE_ALL_LOCKS", "IS_FREE_LOCK",
                                            "IS_USED_LOCK", "LOAD_FILE",    "MASTER_POS_WAIT",   "MASTER_GTID_WAIT"};

// The check under one reading: empty when it passes.
String Pruefen(const String& SQL, Lesart L);

}  // namespace nurlesen

}  // namespace dbeditor
