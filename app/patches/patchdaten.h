#pragma once
// Socket and patch entries of a device: the socket entry (field 9, "09_Dose") and the patch list
// (field 8, "08_PATCHES") of the object record, each entry "<rack>:<panel>:<port>", patches joined
// by ",". The patch dialog's rows, the hand-back text "|<socket>|<patches>|", the port forms used
// to match a number written with leading zeros, and the check whether another device already
// holds an entry.
#include <functional>
#include <vector>

#include "platform/vcl/core/types.h"

namespace patches {

inline constexpr int kZeilen = 25;  // socket row + 24 patch rows
inline constexpr const char* kGeraeteport = "[Geräteport]";

struct Eintrag {
  String Schrank, Panel, Port;
};

// "|" + entry + "|" split at every ":": rack, panel and port, each trimmed.
Eintrag Zerlegen(const String& eintrag);
// The socket-patch text "|<field 9>|<field 8>|" of an object record (both trimmed).
String DosePatchText(const String& objektSatz);
// The entry list: the socket-patch text with every "," made a field separator.
String EintragListe(const String& dosePatch);
// The entries of a socket-patch text beyond the socket and the first 24 patches, joined by ","
// as stored ("" when there are none).
String Ueberzaehlige(const String& dosePatch);
// True for a device-port entry (its rack part names "[Geräteport]").
bool IstGeraeteport(const String& schrank);

// The empty patch row record of grid row r (1: "|Dose||||||", else "|<r-1>. Patch||||||").
String LeereZeile(int r);
// The 25 row records of a socket-patch text. `anmerkung` gives the annotation "  (<type>)" of a
// panel of a rack ("" for none); it is not asked for device-port entries.
std::vector<String> ZeilenLaden(const String& dosePatch,
                                const std::function<String(const String&, const String&)>& anmerkung);
// The socket-patch text of the 25 row records: rack and panel cut at " (" and trimmed, rows with an
// empty rack skipped, patches joined by ","; `sortieren` first sorts the patch rows by
// "|<rack>|<panel>|<port>|" (German rules, without regard to case). `ueberzaehlig` (patches beyond
// the 24th, as loaded) is appended unchanged.
String Zurueckgeben(std::vector<String> zeilen, bool sortieren, const String& ueberzaehlig = "");
// Rack or panel name cut at its first " (" and trimmed.
String OhneAnmerkung(const String& name);
// The type of panel `panel` in a rack layout string (field 40 of a rack record), "" when none.
String PanelTyp(const String& layout, const String& panel);
// True when a panel or port text holds ":", "," or "|", which an entry cannot carry.
bool Ungueltig(const String& teil);

// The whole-number value of a port text (0 when it is none).
int PortZahl(const String& port);
// True when the port text is a whole number.
bool IstZahl(const String& port);
// n as "%<breite>.<breite>d".
String Gepolstert(int n, int breite);
// The search forms of a port, in the order the check tries them: "%3.3d", "%2.2d", plain, as
// typed; only the typed form for a port that is not a whole number; repeated forms once.
std::vector<String> PortFormen(const String& port);
// The first item of `ports` equal to the port's plain, "%2.2d", "%3.3d" or "%4.4d" form; -1 when
// none or when the port is not a whole number.
int PortVorwahl(const std::vector<String>& ports, const String& port);
// The ports of a panel type that carries the count after its first "_" ("Ports_24" -> 1..24).
std::vector<String> Nummernports(const String& typ);

// ---- Check against other devices --------------------------------------------------------------

struct Pruefergebnis {
  String Datensatz;  // the other device's object record (without FELD_ID), "" when none
  String Feld;       // "Dose" or "Patches"
  String Suchform;   // the search form that hit, else the last one tried
  String Fehler;     // "db_fehler" / "sql_error" when the check could not run
};

// The candidate rows of one device: key, name, socket entry, patch list.
struct Kandidat {
  String Name, Dose, Patches;
  long long Schluessel = 0;
};
// Picks the hit among candidate rows (any order): for each search form in order, the socket
// entries first, then the patch lists (whole entries only, compared without regard to case),
// rows by key. -1 when none; `form` and `feld` get the search form and field of the hit.
int Treffer(std::vector<Kandidat> rows, const String& schrank, const String& panel, const std::vector<String>& formen,
            String& form, String& feld);
// Runs the check on the main window's connection: one statement narrows the rows of the object
// table (other devices whose socket or patches hold "<rack>:<panel>:"), `Treffer` picks the hit and
// its whole record is read.
Pruefergebnis Pruefen(const String& geraet, const String& schrank, const String& panel, const String& port);

}  // namespace patches
