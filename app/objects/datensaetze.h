#pragma once
// Record operations on the current object type (devices): show, find, check, write and delete a
// record, its lock state, and the object list reload.
#include <span>
#include <vector>

#include "platform/vcl/core/types.h"

class TStringGrid;

// The record operation of the mode (see docs/objects.md): 1 show the device list's current row on
// the device tab, 2 the shown record, 20-89 change confirmation, 90/91 find and select, 92 find
// (row), 93 find (record), 98 select row Nummer, 100 clean a new name, 150 write, 151 delete,
// 160 range write, 161 import write. Unknown modes give "". Modes 150 and 151 write or delete only
// while SCHUTZ is empty or holds this workstation's own text, else they give "gesperrt" without a
// message and leave the row as it is. Mode 150 with Nummer 1 stores a new name: it only inserts,
// and gives "vorhanden" without a message when a device of that name exists.
String DatenAktuell(int Modus, int Nummer, const String& Name, const String& Text);

namespace objekte {
// The SCHUTZ of a device row as a bulk write read it before (`Da`: the row was there).
struct Sperrstand {
  bool Da = false;
  String Text = String();
};
}  // namespace objekte
// Modes 150 and 151 of a bulk write (a hand-over or a move) in a batch transaction: the write or
// delete tests the row's SCHUTZ as the caller read it (`Gelesen`) first instead of reading the row
// again, and the journal line is added to `Berichte` instead of being written, for the caller to
// write once its batch is committed. The outcome is the same as without them.
String DatenAktuell(int Modus, int Nummer, const String& Name, const String& Text, const objekte::Sperrstand& Gelesen,
                    std::vector<String>& Berichte);

namespace objekte {
// Mode 150 of a bulk write for records whose devices the caller found missing in its batch's read
// (under the read's locks, in the batch's transaction): one multi-row INSERT of them all. Each
// inserted record ends as DatenAktuell(150) ends it (the list row, the journal line in
// `Berichte`); true per inserted record. Nothing is written when the INSERT fails (all false):
// the caller then writes each record alone.
std::vector<char> NeueEintragen(const std::vector<String>& Saetze, std::vector<String>& Berichte);
// Mode 151 of a bulk write for one batch of records (a move), in the batch's open transaction: one
// read of the batch's rows by name FOR UPDATE and one DELETE of those whose lock lets this
// workstation delete them, by key. Per record the outcome DatenAktuell(151) with the lock the list
// showed gives ("ok", "gesperrt", ...), and in `Berichte` at its place the journal line of a
// deleted one. A record whose row the read does not find by its stored name, or a batch whose read
// fails, is deleted alone. The records are the device list's rows as they stand: the list rows of
// the deleted devices stay as they are, for the caller to fill the list anew.
std::vector<String> StapelLoeschen(std::span<const String> Saetze, std::vector<String>& Berichte);
}  // namespace objekte

namespace objekte {
// A bulk write's run of modes 150 and 151 (a hand-over or a move of thousands of devices). While it
// lives, the list row of a written record is found through an index of the device list's names,
// built at the first look-up, instead of a search through the list per record; and the device
// tab's name label and field grid take the last written record once, when the run ends, instead
// of every record in turn (the label measures its caption each time). The device list changes only
// through these writes meanwhile; a row that no longer holds the name it was indexed by, or a list
// of another length, makes the index be built again. The batch inserts of a run (NeueEintragen)
// read the object table's columns once for the run (again after an INSERT that failed), so that the
// next run writes into the columns as they are then. Runs do not nest: an inner one does nothing.
class Schreiblauf {
 public:
  Schreiblauf();
  ~Schreiblauf();
  Schreiblauf(const Schreiblauf&) = delete;
  Schreiblauf& operator=(const Schreiblauf&) = delete;

 private:
  bool aktiv_ = false;
};
}  // namespace objekte

// Lock state of an object record (empty: the record shown in the field grid), shown on the device
// tab: 0 free, 1 protected, 2 being edited; mode 1 decides the protection from the record, mode 0
// takes Geschuetzt; any other mode only resets the Tags and gives -1.
int SchlossFunktionen(int Modus, bool Geschuetzt, const String& Datensatz);

// What a load of the object list gave: Ergebnis 1 when it ran through, 0 after an exception (its
// box shown); Anzahl the rows it placed (modes 0 and 100; -1 in the other modes, which load nothing).
struct Listenladung {
  int Ergebnis = 0;
  int Anzahl = -1;
};

// Reloads the object list into Grid (the device list) sorted by OrderColumn ("" = the first column
// of the object table's layout, else "01_Name"), descending when SortDir is 1 (99: ascending and no
// message without a database); mode 0 full reload, 100 without restoring row heights and without
// reselecting. Only the grid is filled: the caller shows the count and the state of its tools.
Listenladung Aktualisieren(int Modus, int LeftCol, int SortDir, const String& OrderColumn, TStringGrid* Grid);

namespace objekte {
// A lock or protection text of this user on this computer: "<time stamp> > <user>  (PC: <computer>)..."
// (or the older "<user> > <name>  (PC: <computer>)...") with exactly these names; a text of
// another form must contain both names.
bool EigeneSperre(const String& text, const String& benutzer, const String& computer);
}  // namespace objekte
