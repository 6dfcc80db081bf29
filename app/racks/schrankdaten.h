#pragma once
// The rack record (one row of `schraenke` without FELD_ID, as a pipe record) and its layout string
// (field 40): one panel entry per slot (half height unit), top to bottom, each entry a pipe record
// written with "°" for "|" and followed by "~~~". Free of windows and of the database.
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

namespace schrank {

constexpr int kFeldName = 1, kFeldHE = 2, kFeldLayout = 40, kFeldSchutz = 41;
constexpr int kNeueFelder = 120;    // fields of a new rack record
constexpr int kMaxEintraege = 998;  // panel entries read from a layout string
constexpr int kMaxHE = 99;

// The record of a new rack of `he` height units (1..99): 120 fields, an empty layout of two slots
// per height unit.
String NeuerSchrank(const String& name, int he);
// The record under another name; every other field, the layout included, stays.
String SchrankKopie(const String& satz, const String& name);

// The expanded layout: index 0 the record itself, index k the panel entry of slot k in pipe form.
// Reading stops at the first empty entry and after 998 entries. A record handed over as a temporary
// is moved into index 0, not copied.
std::vector<String> LayoutListe(String satz);
// The layout string of the entries from index 1 on.
String LayoutText(const std::vector<String>& liste);
// The record with the entry of slot k replaced (k outside 1..entries: the record unchanged apart
// from trimming the entries). The expanded layout after the change goes to `liste` when given.
String EintragSetzen(const String& satz, int slot, const String& eintrag, std::vector<String>* liste = nullptr);

// "Ports" and 24 give "Ports_24"; a count of 0, an active component or "[leer]" gives the type alone.
String TypMitPorts(const String& typ, int anzahl);
// Field 4 split at its last "_" into type and port count ("Ports_144" -> "Ports", 144); a type whose
// tail is no number ("USV_Notstrom") stays whole with count 0.
void TypTeilen(const String& feld, String& typ, int& anzahl);
bool IstAktiv(const String& typ);  // "Aktive_K..."
bool IstLeer(const String& typ);   // "[leer]"
bool HatPorts(const String& typ);  // LWL, Switch, Hub, Ports, Router
// Slots that an entry of this type and half flag covers; also the row height factor of the layout
// grid: an active component 2 x its height units (at least 1; a type without "HE" counts half a
// unit), "[leer]" or a half panel 1, a whole panel 2. -1 when the component's height is no number.
int Spanne(const String& typ, int halb);
// The half flag of field 3: its first character as a number, 0 when it is none.
int HalbFlag(const String& feld3);
// The colour of field 10: decimal, "$" hex or "0x" hex; 14737632 when unreadable.
TColor PanelFarbe(const String& feld10);

// The panel clipboard's text form: "|" first, field 1 a number of at least 1, 30 characters or more.
bool IstPanelEintrag(const String& text);

// The stored form: every "\" as character 166, trimmed.
String Speicherform(const String& satz);

// No "|", "°" or "~~~": the value can stand in a record and in a layout string.
bool WertErlaubt(const String& wert);
// A rack or panel name: also no "," or "*", which end the values of port line entries.
bool NameErlaubt(const String& name);
// Characters the new-rack name swallows as they are typed (and removes from pasted text):
// ' ( ) [ ] ` | ‘ ’ ´ and the separators ° , *.
bool NamenZeichenGesperrt(char c);
String NameBereinigt(const String& name);

}  // namespace schrank
