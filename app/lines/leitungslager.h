#pragma once
// Storing both ends of the lines of a panel in `schraenke` together: the target panel's port line
// list (the reverse entries) and the source panel's list are written in one transaction, each
// changing field 7 of one panel entry of the row's `40_Panels` as the row holds it now. Both rows
// are held by the transaction's row locks; a lock text held by another workstation refuses the
// store before anything is written. Any failure rolls back both rows. Names and values go into the
// statements as string literals escaped for the connection (EscapeLiteral).
#include <functional>

#include "platform/vcl/core/types.h"

namespace leitungslager {

enum class Paar { Erledigt, Gesperrt, QuellPanelFehlt, ZielPanelFehlt, Fehler };

struct Ende {
  String schrank;  // rack name (`01_Schrankname`)
  String panel;    // panel name (field 5 of its entry)
  int slot = 0;    // slot (field 1) of the source panel; 0: the first entry named `panel`
  String liste;    // the new port line list
};

struct Ergebnis {
  Paar status = Paar::Fehler;
  String schrank;  // the rack locked elsewhere, or the rack whose panel is missing
  String sperre;   // the lock text found
  String fehler;   // the database's message
};

// The layout string with field 7 of the entry replaced: the entry of `slot` when it is named
// `panel` (slot > 0), else the first entry named `panel` (trimmed, case kept). False when there
// is none.
bool ListeEinsetzen(String& layout, const String& panel, int slot, const String& liste);

// Stores the target end and the source end in one transaction of three round trips (the begin
// with one read of both rack rows that holds them with their row locks, one write of both, the
// commit); a rack whose lock text is neither free nor this user's on this computer refuses the
// store (Paar::Gesperrt). No lock text is set.
Ergebnis PaarSpeichern(const Ende& ziel, const Ende& quelle, const String& benutzer, const String& computer);

// The steps of PaarSpeichern at which Haltepunkt (empty in the program) is called: both rows read
// and locked; both rows written by one statement, once for each row (before the commit).
enum class Schritt { Gelesen, Geschrieben };
extern std::function<void(Schritt)> Haltepunkt;

}  // namespace leitungslager
