#pragma once
// Helpers shared by the database layer's source files.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TRichEdit;
class TSQLConnection;
class TSQLQuery;

namespace dbintern {

// Trace lines of the database layer are written unless oKeineTexte is set (debug mode always).
bool Tracing();
// One line in Arial 8 into a rich edit (nothing without one); Modus as TextRTF.
void Log(int Modus, TColor Farbe, TRichEdit* Ziel, const String& Text);
// Creates the connection and its query of the main window when they are missing.
void SorgeFuerVerbindung1();
void SorgeFuerVerbindung2();
// "-1" / "0".
String Flag(bool b);
// The connection parameter record from the main window's settings, with this database.
String StandardParameter(const String& Datenbank);
// A statement as it may be shown or logged: the literals of a statement that carries a password
// become "****", and a long statement is cut to a few KB with a marker.
String Zeigbar(const String& SQL);
// The record with its password field shown as "****".
String OhnePasswort(const String& Parameter);
// Inside a catch block: the cause of a failed connect or statement as " (Zugriff verweigert)",
// " (Zeitüberschreitung)" ..., or "" when it has none to tell.
String Ursache();
// Inside a catch block: the exception's text kept as DB_LetzterFehler.
void FehlerMerken();
// Inside a catch block of a read: the query closed, the failure logged with its cause and shown as
// DB_TabelleLesen shows it (unless oCatchError).
void Lesefehler(TSQLQuery* q, TRichEdit* status, const String& SQL);
// A statement without result rows that failed: the status log's line and, unless oCatchError,
// the box "Tabellenfunktion Fehler" naming it.
void Befehlsfehler(const String& Name, const String& SQL);
// Sets driver texts, host, database, encryption, user, password and the time-outs from a parameter
// record and the main window's settings.
void Konfiguriere(TSQLConnection* c, const String& Parameter, const String& Name);

}  // namespace dbintern
