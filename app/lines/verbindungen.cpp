/*
 * Turns pipe-separated line rows into tree nodes, touching neither window nor database itself.
 * QuelleLesen splits a row into a Quelle, from which QuellKnoten makes the source node and
 * Schraenke::Ziel the target node. Ziel checks panel and then port within the rack and stops at
 * the first that fails. Racks and component answers stay cached in the Schraenke object, so
 * changed data shows only through a new one.
 */
#include "app/lines/verbindungen.h"

#include <algorithm>
#include <functional>

#include "app/foundation/pipe.h"
#include "app/lines/leitungsdaten.h"
#include "app/racks/schrankdaten.h"
#include "platform/vcl/core/sysutils.h"

namespace verbindung {

namespace {

// The number a text stands for, 0 when it is none.
int Zahl(const String& text) { return StrToIntDef(Trim(text), 0); }

}  // namespace

Quelle QuelleLesen(const String& zeile) {
  // The row's separators found once for the five fields.
  const PipeFelder f(zeile);
  auto feld = [&](int k) { return String(f.Feld(k, true)); };
  return Quelle{feld(2), feld(3), feld(5), feld(6), feld(7)};
}

String Ort(const String& orte, const String& schrank) {
  // The bars at both ends keep "R1" from matching inside "R10". In "|R1|Halle|R2|Keller|" the rest
  // from the closing bar is "|Halle|R2|Keller|", whose field 1 is "Halle".
  const String such = "|" + schrank + "|";
  // Every field of the text starts with "|": a plain find would compare at each one.
  const auto it = std::search(orte.begin(), orte.end(), std::boyer_moore_horspool_searcher(such.begin(), such.end()));
  if (it == orte.end()) return "";
  const size_t p = static_cast<size_t>(it - orte.begin());
  return DateiPipe(1, 1, orte.substr(p + such.size() - 1), "");
}

Knoten QuellKnoten(const String& schrank, const String& ort, const String& panel, const Quelle& q) {
  Knoten k;
  k.art = Art::Quelle;
  k.text = "    " + schrank + (ort.empty() ? String() : " (" + ort + ")") + ":" + panel + ":" + q.kennung;
  k.bild = Pos("LWL", q.typ) > 0 ? kBildLWL : Pos("Port", q.typ) > 0 ? kBildKupfer : kBildSonstige;
  return k;
}

String PortListe(const String& eintrag, const String& port, const std::function<String(const String&)>& komponente) {
  const String typ = DateiPipe(1, 4, eintrag, "");
  if (Pos("Aktive_K", typ) > 0) return komponente ? komponente(DateiPipe(1, 8, eintrag, "")) : String();
  // The port count follows the last underscore: "X_24" takes port 7 but answers "||" for 25.
  // Without an underscore the count is 0 and no number fits.
  const size_t strich = typ.rfind('_');
  const int anzahl = strich == String::npos ? 0 : Zahl(typ.substr(strich + 1));
  const int nr = Zahl(port);
  return nr > 0 && nr <= anzahl ? "|" + port + "|" : String("||");
}

// Zeros are put before the port but not taken away, so "07" does not match a listed "7".
bool PortPasst(const String& liste, const String& port) {
  for (const char* null : {"", "0", "00", "000"})
    if (liste.find("|" + String(null) + port + "|") != String::npos) return true;
  return false;
}

Schraenke::Eintraege& Schraenke::Schrank(const String& name) {
  if (zuletzt_.second && zuletzt_.first == name) return *zuletzt_.second;
  auto [it, neu] = schraenke_.try_emplace(name);
  // A rack that was not found keeps its empty entry, so the reader is not asked again.
  if (neu) {
    ++gelesen_;
    if (std::optional<String> satz = lesen_(name)) {
      it->second.gefunden = true;
      it->second.layout.push_back(std::move(*satz));
    }
  }
  // The pointer stays valid because a std::map does not move its elements on insertion.
  zuletzt_ = {name, &it->second};
  return it->second;
}

Knoten Schraenke::Ziel(const Quelle& q, String* eintrag, String* liste) {
  Knoten k;
  k.bild = kBildProblem;
  const String kopf = q.schrank + ":";
  if (q.panel.empty() || Pos("unbekannt", q.panel) > 0) {
    k.art = Art::KeinPanel;
    k.text = kopf + "Kein Zielanel angegeben:?";
    return k;
  }
  Eintraege& s = Schrank(q.schrank);
  // The flag must guard this step: LayoutListe consumes the raw record at index 0, and a second
  // run would expand a panel list.
  if (!s.ausgelegt) {
    s.ausgelegt = true;
    if (s.gefunden) s.layout = schrank::LayoutListe(std::move(s.layout[0]));
    s.panels = leitung::ZielPanels(s.layout);
  }
  const auto p = s.panels.find(q.panel);
  if (p == s.panels.end()) {
    k.art = Art::PanelFehlt;
    k.text = kopf + "Zielpanel >" + q.panel + "< nicht gefunden!";
    return k;
  }
  const String& e = s.layout[p->second];
  const String ports = PortListe(e, q.port, [this](const String& name) {
    auto [it, neu] = komponenten_.try_emplace(name);
    if (neu && komponente_) it->second = komponente_(name);
    return it->second;
  });
  if (eintrag) *eintrag = e;
  if (liste) *liste = ports;
  if (PortPasst(ports, q.port)) {
    k.art = Art::Gefunden;
    k.text = kopf + q.panel + ":" + q.port;
    k.bild = kBildGefunden;
    k.status = kStatusGefunden;
  } else {
    k.art = Art::PortFehlt;
    k.text = kopf + q.panel + ":Port >" + q.port + "< nicht gefunden!";
    k.status = kStatusPortFehlt;
  }
  return k;
}

String FehltText(const String& schrank) {
  return "Schrankdaten >" + schrank + "< in Datenbank nicht gefunden!?\r\r=>" + schrank;
}

void KnotenTeilen(const String& text, String& schrank, String& panel) {
  // "    R1 (Halle):P2:5" becomes "|    R1 (Halle)|P2|5|", giving "R1" and "P2".
  const String satz = "|" + StringReplace(text, ":", "|", TReplaceFlags() << rfReplaceAll) + "|";
  schrank = DateiPipe(1, 1, satz, "!!");
  const int p = Pos(" (", schrank);
  if (p > 0) schrank = Trim(Copy(schrank, 1, p - 1));
  panel = DateiPipe(1, 2, satz, "!!");
}

}  // namespace verbindung
