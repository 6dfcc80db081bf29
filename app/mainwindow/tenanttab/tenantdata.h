#pragma once
// Data rules of the tenant tab, free of controls: which databases are tenants, the tenant records
// of the list, the tenant information file "Mandantendaten.dat" and the hand-over file of devices.
#include <vector>

#include "platform/vcl/core/types.h"

namespace mandanten {

constexpr const char* kProduktDB = "velorin_6";
constexpr int kSpalten = 16;  // fields of a tenant record

// A database is a tenant when its name holds "velorin_6" in any letter case.
bool IstMandant(const String& datenbank);
// The record of a freshly listed tenant: the name, "<noch nicht eingelesen>", then empty fields up
// to `spalten` fields.
String NeuerSatz(const String& datenbank, int spalten = kSpalten);
// The tenant databases among the server's names, in their order and spelling.
std::vector<String> Mandanten(const std::vector<String>& datenbanken);

// The lines of the tenant information file (none when it is missing).
std::vector<String> InfoZeilen(const String& datei);
// The row record completed from the information lines: fields 2 to `spalten` from the first line
// of its database (trimmed), else field 2 "<keine Informationen vorhanden>".
String MitInfo(const String& satz, const std::vector<String>& zeilen, int spalten = kSpalten);
// Stores a tenant record: the file is read under its lock, the first line of the same database is
// replaced (or the record appended), every other line stays byte for byte, and the file is
// replaced atomically.
void InfoSpeichern(const String& datei, const String& satz);

// The hand-over file of devices in the temporary folder.
String UebergabeDatei(const String& tempPfad, const String& mehrzahl);
// A device record as a line of the file: CR as character 143, LF as 144, trimmed after each.
String UebergabeZeile(const String& satz);
// The record of a line for the insertion: the fields the options name emptied (56 orders, 57
// accessories, 58 remark, 59 responsibility, 60 history), 143 and 144 back to CR and LF.
String UebergabeSatz(const String& zeile, bool auftraege, bool zubehoer, bool bemerkung, bool zustaendig,
                     bool historie);
// The lines of the hand-over file (none when it is missing) and the file written anew.
std::vector<String> UebergabeLesen(const String& datei);
void UebergabeSchreiben(const String& datei, const std::vector<String>& zeilen);

}  // namespace mandanten
