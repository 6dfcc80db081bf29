#pragma once
// The client tool's data: client list rows, the users' program folders and the kunde.ini report.
#include <vector>

#include "platform/vcl/core/types.h"

namespace cliententool {

// The record of an empty client list.
extern const char* const kPlatzhalter;
// The grid's titles (the main window gives them with the widths).
extern const char* const kTitel;

// Row r's record: "|" + r + the client file record, fields 7 and 8 (program and update folder) in
// lower case.
String Zeilensatz(int r, const String& Satz);
// "Minuten" of the settings: 0 or above 15 becomes 5.
int Minuten(int Wert);
// "[name]" of the folder list without the brackets; "" for "[.]" and "[..]".
String Benutzer(const String& Eintrag);
// The update folder of a user's program: `UserPfad` + user + "\Velorin_6\Update\", or, when that
// does not exist, the one below "Quarvo\" (then `Teil` becomes user + "\Quarvo\").
String Updateordner(const String& UserPfad, const String& User, String& Teil);
// The user's kunde.ini (the same two layouts).
String KundeIni(const String& UserPfad, const String& User);
// The lines of a kunde.ini that the report shows, "=" turned into a tab: all of them, or with
// `NurNetzwerk` those from "[Netzwerk]" down to and including the next empty line.
std::vector<String> Berichtzeilen(const std::vector<String>& Zeilen, bool NurNetzwerk);
// The file names of the update list (field 1 of every non-empty line, trimmed).
std::vector<String> Updatedateien(const std::vector<String>& Zeilen);

}  // namespace cliententool
