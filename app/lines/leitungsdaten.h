#pragma once
// The port lines of a panel without window or database. A panel's port line list (field 7 of its
// panel entry) holds one port line entry per port, each its values joined by "," and ended by
// "*". To work on an entry it is turned into its working form, a pipe record whose field k is
// value k: 1 port number, 2 port identifier, 3 port type, 4 reserved "-", 5 to 8 target rack,
// panel, port and port type, 9 the marker "<===>", 10 backbone, 11 status, 12 redundancy,
// 13 redundant line, 14 remark, 15 connector type, 16 line type, 17 emergency power, 18 to 20 spare.
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/vcl/core/types.h"

namespace leitung {

constexpr int kMaxEintraege = 999;
constexpr int kFelder = 20;
inline constexpr const char* kMarke = "<===>";

// Field k of a working form, trimmed; and the form with field k replaced.
String F(const String& form, int k);
String Setzen(const String& form, int k, const String& wert);

// An entry (stored form, without its "*") as working form, and back (with its "*").
String Arbeitsform(std::string_view eintrag);
String Speicherform(const String& form);
// The working forms of a list: pieces split at "*", empty ones skipped, at most `bis` (999) read.
std::vector<String> ListeLesen(const String& liste, int bis = kMaxEintraege);
// The list of the working forms (each trimmed; empty ones give nothing).
String ListeSchreiben(const std::vector<String>& formen);

// An entry of the older layouts brought to the current one (marker in field 9, target port type
// in field 8, backbone in field 10 as "Backbone" or " ").
String Migrieren(String form);
// Migrieren(Arbeitsform(eintrag)) in one pass; and f called with each of the forms ListeLesen
// reads, migrated so (a view valid during the call).
String MigrierteArbeitsform(std::string_view eintrag);
void ListeMigriert(const String& liste, int bis, const std::function<void(std::string_view)>& f);

// "%3.3d" port number; identifier of a plain panel's port ("%2.2d", "%3.3d" from 100).
String PortNummer(int i);
String PortKennung(int i);
// Port type from a panel type: "Unbekannt", "Port", "LWL" or "Sonstige" (the last match wins).
String PortTyp(const String& paneltyp);
// Port count of a panel type: the text after its last "_" without "HE", 0 when no number.
int PortAnzahl(const String& paneltyp);
// The default entry of a port (working form, 20 fields).
String Standardeintrag(int nr, const String& kennung, const String& typ);
// A deleted line: fields 1 to 3 stay, the rest take the values of a port without a line.
String Geloescht(const String& form);

// Reorganising a panel's port line list against its present type and ports.
enum class Reorg { Ok, KomponenteFehlt };
struct Reorganisation {
  Reorg status = Reorg::Ok;
  String liste;    // the new list (the old one when the component is missing)
  int anzahl = 0;  // ports of the panel
};
// `eintrag`: the panel entry in pipe form (fields 4 type, 7 list, 8 component). `komponente`
// answers the port definitions of an active component ("count|Port/id|LWL/id|...", "" when the
// component is unknown); it is asked only for active components.
Reorganisation Reorganisieren(const String& eintrag, const std::function<String(const String&)>& komponente);

// The target port of the i-th marked port from the running target `v` (the one before, or the
// input's for the first port). `kennung` is the port's own identifier.
String ZielPort(const String& v, bool erster, bool ak, bool einsZuEins, const String& kennung);
// Applies the input record to rows a..b (1-based indices into `zeilen`, each a working form):
// every field but 1 and 2 comes from the input, field 7 is numbered on.
void ZieleEintragen(std::vector<String>& zeilen, int a, int b, const String& eingabe, bool ak);

// The port identifier `id` is named by a target port `ziel` (7 names 7, 07, 007 and 0007).
bool KennungPasst(const String& id, const String& ziel);
// The reverse entries of a target panel: each target port T that a source port names (fields 5
// and 6 the target rack and panel, field 7 T) keeps its fields 1 to 3 and takes 5 to 8 pointing
// back to that port and 10 to 17 from it; the other ports keep theirs. Returns the ports changed.
int RueckEintraege(const std::vector<String>& quelle, const String& quellSchrank, const String& quellPanel,
                   std::vector<String>& ziel, const String& zielSchrank, const String& zielPanel);

// The target panels of a rack by name: for each name in field 5 (trimmed) of the expanded layout
// (schrank::LayoutListe, entries from index 1), the index of the first entry that has it.
std::unordered_map<String, size_t> ZielPanels(const std::vector<String>& layout);
// The target panel of a line in its rack: the index of that entry, 0 when no entry has the name.
size_t ZielPanel(const std::vector<String>& layout, const String& panel);

// A value can stand in a port line entry and in the rack layout: no ",", "*", "|", "°" or "~~~".
bool WertErlaubt(const String& wert);

// The lines of an import text: LF ends a line, a CR before it is dropped, a last line without its
// end counts.
std::vector<String> ImportZeilen(const std::string& text);

// An import file's lines split into values (";" or TAB, quoted values keep their ";", "|" also
// separates, quotes removed); a first line whose value 2 is not an integer or is 0 is dropped, an empty
// line ends the data. A value with a forbidden character refuses the whole file: `fehler` then
// names the line (1-based, in the file) and nothing is returned.
struct Import {
  std::vector<std::vector<String>> zeilen;
  bool titel = false;
  int fehlerZeile = 0;
  String fehler;
  bool trennzeichen = true;  // the first data line holds ";" or a TAB
};
Import ImportLesen(const std::vector<String>& zeilen);
// A row's working form with the imported values: 3, 5 to 8 and 10 to 20 from the file (trimmed),
// 4 "-", 9 the marker, 1 and 2 stay.
String ImportZeile(const String& form, const std::vector<String>& werte);

}  // namespace leitung
