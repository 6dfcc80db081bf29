#pragma once
// The journal: one line per event in a topic file of the reports folder (zBerichtePfad),
// the same event in the journal pane of the start page and, for users with right 73, a row of the
// table `berichte` of the connected tenant database.
#include <vector>

#include "platform/vcl/core/types.h"

// The file name of a topic (kind 1 "Bericht_1_Allgemein.txt" ... 6 "Bericht_6_Leitungen.txt");
// "" for any other kind.
String BerichtDatei(int Art);

// Type 1 opens the reports folder, type 2 the topic file of Art; type 3 appends the entry Text to
// the topic file (appended in place with one write, so entries of several workstations in one
// shared file all stay; a link in the file's place is refused) and to the journal pane. Types 2, 3 and above then
// insert the row into `berichte` when the user holds right 73 and the database is connected. Type below 1: nothing.
// Returns false when the file could not be written (after a message box), without connection or when the insert failed.
bool BerichtFunktion(int Typ, int Art, const String& Text);

// The pieces every program's journal shares. BerichtZeile: one entry as the files keep it: Zeit
// (the caller's ZeitStempel mode 1: "dd.mm.yyyy, hh:nn:ss" and two blanks), "User: ", the logged-in
// user's name (field 1 of the program window's zAktBenutzer, trimmed), three blanks and Text.
String BerichtZeile(const String& Zeit, const String& Text);
// Appends Zeile with CR LF in a single write to the end of the file (created when missing). The file
// is never read and rewritten, so entries that other workstations append meanwhile stay; an empty
// path (a kind without a file) and a link in the file's place are refused with an exception.
void BerichtAnhaengen(const String& Pfad, const String& Zeile);
// Type 3 for several entries at once (a bulk write's batch): all lines appended to the topic file
// in one write, then to the journal pane and, as BerichtFunktion does, into `berichte`. Nothing for
// an empty list; false as BerichtFunktion.
bool BerichteAnhaengen(int Art, const std::vector<String>& Texte);
// The two halves of BerichteAnhaengen for a batch of a bulk write, so that only a committed batch
// is journaled. BerichteEintragen: the rows into `berichte` (as BerichteAnhaengen writes them), sent
// in the caller's open transaction before its commit; true when written or not to be written (no
// right 73, an empty list), false when the insert failed and the transaction goes on without the
// rows. A failure that ended the transaction (the server rolled it back, as after a deadlock)
// raises EDatabaseError: nothing of the batch is written then. BerichteVermerken: the lines into
// the topic file and the journal pane, once the batch is committed; false as BerichtFunktion.
bool BerichteEintragen(const std::vector<String>& Texte);
// The row BerichtFunktion writes into `berichte` for Text as one INSERT into the journal's five
// columns, for a write that sends it inside its own transaction and then writes the file and pane
// lines with BerichteVermerken once committed (when that INSERT failed, BerichtFunktion does the
// whole entry the usual way). "" when no row is to be written: no right 73, or no connection.
String BerichtEintrag(const String& Text);
bool BerichteVermerken(int Art, const std::vector<String>& Texte);
