#pragma once
// The rack lock: the lock text in the column `SCHUTZ` of a rack's row in `schraenke`, set while a
// workstation changes the rack in the rack editor. Setting is one conditional update (the row is
// free or holds this workstation's own lock), so no two workstations hold it. Values are bound.
#include "platform/vcl/core/types.h"

namespace schrank {

inline constexpr const char* kKeinSchutz = "<kein Schutz vorhanden>";

// "<time stamp> > <user>  (PC: <computer>) - wird zur Zeit bearbeitet".
String Sperrtext(const String& zeit, const String& benutzer, const String& computer);
// No lock: an empty text or one containing "kein Schutz".
bool SperreFrei(const String& text);
// A lock of this user on this computer (the record operations' rule for an own lock).
bool SperreEigen(const String& text, const String& benutzer, const String& computer);

// The row's lock text, trimmed ("" for a row that does not exist); false without connection or
// after a database error.
bool SperreLesen(const String& name, String& text);

enum class Sperre { Gesetzt, Fremd, Fehler };
// Writes `neu` when the row holds no lock or an own lock of benutzer/computer. Fremd: another
// workstation holds it (its text in `gefunden`); Fehler: no connection, no row or a database error.
Sperre SperreSetzen(const String& name, const String& neu, const String& benutzer, const String& computer,
                    String& gefunden);
// Writes "<kein Schutz vorhanden>": with `alle` whatever lock stands there (the manual clear),
// otherwise only this workstation's own lock (Fremd when another holds it).
Sperre SperreLoeschen(const String& name, const String& benutzer, const String& computer, bool alle, String& gefunden);

}  // namespace schrank
