#pragma once
// The connection tree of the line editor without window or database: what a source row of the line
// grid says, the texts and pictures of the tree's nodes, resolving a line's target against the
// target rack's record, the port identifiers a target panel offers, the racks read once per build,
// and the lines of the RTF overview.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/vcl/core/types.h"

namespace verbindung {

// Pictures of the form's image list by role, and the state pictures.
constexpr int kBildSonstige = 0, kBildKupfer = 1, kBildLWL = 2, kBildGefunden = 3, kBildProblem = 6;
constexpr int kStatusPortFehlt = 5, kStatusGefunden = 8, kKeinBild = -1;

// A source row: fields 2 (port identifier), 3 (port type), 5 to 7 (target rack, panel, port) of the
// row's port line entry, each trimmed.
struct Quelle {
  String kennung, typ, schrank, panel, port;
};
Quelle QuelleLesen(const String& zeile);

// The location of a rack in the shared text "|name|location|name|location|...", "" when the name
// is not listed.
String Ort(const String& orte, const String& schrank);

enum class Art { Quelle, Gefunden, PortFehlt, PanelFehlt, KeinPanel };
struct Knoten {
  Art art = Art::Quelle;
  String text;
  int bild = kKeinBild;
  int status = kKeinBild;
};

// The source node: four blanks, the rack (with " (" location ")" when known), ":" panel ":" port.
// Picture: fibre when the type holds "LWL", copper when it holds "Port", else other.
Knoten QuellKnoten(const String& schrank, const String& ort, const String& panel, const Quelle& q);

// The port identifiers a target panel entry (pipe form) offers, as a text "|id|id|": an active
// component's list from `komponente` (answer "count|id|...|" for the name in field 8); a plain
// panel "|" + port + "|" when the port as a number lies in 1..the type's port count, else "||".
String PortListe(const String& eintrag, const String& port, const std::function<String(const String&)>& komponente);
// The port is in the list as written or with one to three leading zeros (7 matches 07, 007, 0007).
bool PortPasst(const String& liste, const String& port);

// The racks of one build: each rack is read once through `lesen` (nullopt: not found), its layout
// expanded once, each active component asked once; a missing rack is reported once.
class Schraenke {
 public:
  using Leser = std::function<std::optional<String>(const String&)>;
  using Komponente = std::function<String(const String&)>;
  Schraenke(Leser lesen, Komponente komponente) : lesen_(std::move(lesen)), komponente_(std::move(komponente)) {}

  // True when the rack was found (read at its first naming in this build).
  bool Gefunden(const String& name) { return Schrank(name).gefunden; }
  // True the first time a missing rack is named in this build.
  bool Melden(const String& name) { return gemeldet_.insert(name).second; }
  // The target node of a source row whose target rack was found: no target panel (empty or
  // "unbekannt"), the panel missing (no entry's field 5 names it), the port missing or found.
  // `eintrag` and `liste`, when given, receive the panel entry found and the port list searched.
  Knoten Ziel(const Quelle& q, String* eintrag = nullptr, String* liste = nullptr);
  int Gelesen() const { return gelesen_; }

 private:
  struct Eintraege {
    bool gefunden = false;
    // Index 0 the record; the panel entries from index 1, expanded at the first line that reaches
    // the rack.
    std::vector<String> layout;
    std::unordered_map<String, size_t> panels;
    bool ausgelegt = false;
  };
  // The rack by name, read when it is first named; the last one asked is kept at hand, since a
  // panel's lines mostly lead to one rack.
  Eintraege& Schrank(const String& name);

  Leser lesen_;
  Komponente komponente_;
  std::map<String, Eintraege> schraenke_;
  std::pair<String, Eintraege*> zuletzt_{String(), nullptr};
  std::map<String, String> komponenten_;  // component name -> its port list answer
  std::set<String> gemeldet_;
  int gelesen_ = 0;
};

// The message for a target rack that was not found.
String FehltText(const String& schrank);

// A node's text split for choosing it: field 1 the rack (before " (" when it holds one), field 2
// the panel, each trimmed.
void KnotenTeilen(const String& text, String& schrank, String& panel);

}  // namespace verbindung
