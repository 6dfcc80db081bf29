#pragma once
// Data rules of the tenant tab, free of controls: which databases are tenants, the tenant records
// of the list, the tenant information file "Mandantendaten.dat" and the hand-over file of devices.
#include <functional>
#include <span>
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
// Appends lines to the hand-over file with one write.
void UebergabeAnhaengen(const String& datei, std::span<const String> zeilen);

// The side file of a move, `<hand-over file>.offen`: the lines of the batch whose deletes are under
// way, after a first line with the tenant's database name. It exists from before a batch's commit
// until the lines of the devices the batch deleted are in the hand-over file; one left behind
// (a killed program, a lost connection) is settled by the next reader of the hand-over file.
String OffenDatei(const String& datei);
// The database name and the lines of the side file; false when there is none.
bool OffenLesen(const String& datei, String& datenbank, std::vector<String>& zeilen);
// Writes the side file whole (an atomic replacement).
void OffenSchreiben(const String& datei, const String& datenbank, std::span<const String> zeilen);
// Settles the side file against its tenant: a line whose device `da` no longer finds there joins the
// hand-over file (unless the file holds that line already), a line whose device is still there is
// dropped; the side file is then removed. `da` gets the name of a line's device (field 1).
void OffenKlaeren(const String& datei, const std::function<bool(const String& name)>& da);

// Test seam: called at the steps of a move's batch (kOffenGeschrieben once the side file is written,
// before the batch's commit and before its first device counts as deleted; kStapelFest once the
// batch is committed; kAngehaengt once the deleted devices are in the hand-over file, before the
// side file goes; a move calls it there from its helper thread). Empty = nothing.
enum class Verschiebepunkt { kOffenGeschrieben, kStapelFest, kAngehaengt };
void SetVerschiebepunkt(std::function<void(Verschiebepunkt)> f);
void Verschiebeschritt(Verschiebepunkt p);

}  // namespace mandanten
