// The building structures' data rules (gebaeudedaten.h).
#include "app/racks/gebaeude/gebaeudedaten.h"

#include <algorithm>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/pipe.h"
#include "app/racks/fensterlage.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace gebaeude {
namespace {

// Turns the records of a rack grid into the choice lists and tree nodes of the building
// structures, and maps the settings to their stored keys. Jeder walks the grid rows and Feld cuts
// one field from a record; Gebaeude, Etagen and Raeume narrow by Passt where a choice applies and
// collect through Aufnehmen, while Baum makes its own tests because empty fields count differently
// there. Zerlegen and Plandatei go the other way, from a detail line back to a key, a value and a
// picture path. Nothing is cached, so each call reads the grid as it stands.
constexpr const char* kAbschnitt = "Gebäude";
using E = Einstellungen;
using Z = einstellung::Zeile<E>;

// The switches are kept apart from the bounds in Lage() because Schreiben can leave the bounds
// out. The defaults repeat the initialisers of Einstellungen, so a changed default has to be
// changed in both places.
const std::vector<Z>& Immer() {
  static const std::vector<Z> zeilen = {
      einstellung::B<E>(kAbschnitt, "GebLeer", &E::oGebLeer, false),
      einstellung::B<E>(kAbschnitt, "AutoMark", &E::oAutoMark, true),
      einstellung::B<E>(kAbschnitt, "AutoKlapp", &E::oAutoKlapp, true),
  };
  return zeilen;
}
const std::vector<Z>& Lage() {
  static const std::vector<Z> zeilen = {
      einstellung::I<E>(kAbschnitt, "KoordX", &E::KoordX, 10),
      einstellung::I<E>(kAbschnitt, "KoordY", &E::KoordY, 10),
      einstellung::I<E>(kAbschnitt, "KoordB", &E::KoordB, 800),
      einstellung::I<E>(kAbschnitt, "KoordH", &E::KoordH, 600),
  };
  return zeilen;
}

bool Gleich(const String& a, const String& b) { return AnsiCompareText(a, b) == 0; }

// Adds `wert` when it is not empty and not listed yet (without regard to case).
void Aufnehmen(std::vector<String>& liste, const String& wert) {
  if (wert.empty()) return;
  if (std::none_of(liste.begin(), liste.end(), [&](const String& s) { return Gleich(s, wert); })) liste.push_back(wert);
}

// Each rack record of the list (rows 1..).
template <class F>
void Jeder(const TStringGrid* g, F f) {
  // Without a grid there are no records, so the lists and the tree come back empty.
  if (!g) return;
  for (int r = 1; r < g->RowCount; ++r) f(String(g->Cells[0][r]));
}

String Feld(const String& satz, int k) { return DateiPipe(1, k, satz, "!!"); }

// A level matches when no filter is chosen ("[Alle ...]" in the choice) or it equals the choice.
bool Passt(const String& wert, const String& wahl, const char* alle) {
  // The choice only has to contain the "[Alle ...]" text. An empty choice is no wildcard: it
  // matches just the records whose field is empty too.
  return wahl.find(alle) != String::npos || Gleich(wert, wahl);
}

}  // namespace

Einstellungen Lesen(const String& iniDatei) { return fensterlage::Lesen(iniDatei, Lage(), Immer()); }

void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten) {
  fensterlage::Schreiben(iniDatei, e, Lage(), Immer(), koordinaten);
}

TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe) {
  return FensterLage(e.KoordX, e.KoordY, e.KoordB, e.KoordH, 800, 550, bildschirmBreite, bildschirmHoehe);
}

std::vector<String> Gebaeude(const TStringGrid* Schraenke) {
  std::vector<String> out;
  Jeder(Schraenke, [&](const String& s) { Aufnehmen(out, Feld(s, 34)); });
  std::stable_sort(out.begin(), out.end(), [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
  return out;
}

std::vector<String> Etagen(const TStringGrid* Schraenke, const String& Geb) {
  std::vector<String> out;
  Jeder(Schraenke, [&](const String& s) {
    if (Passt(Feld(s, 34), Geb, kAlleGebaeude)) Aufnehmen(out, Feld(s, 35));
  });
  return out;
}

std::vector<String> Raeume(const TStringGrid* Schraenke, const String& Geb, const String& Etage) {
  std::vector<String> out;
  Jeder(Schraenke, [&](const String& s) {
    if (Passt(Feld(s, 34), Geb, kAlleGebaeude) && Passt(Feld(s, 35), Etage, kAlleEtagen)) Aufnehmen(out, Feld(s, 36));
  });
  return out;
}

std::vector<Knoten> Baum(const TStringGrid* Schraenke, const String& Geb, const String& Etage, const String& Raum,
                         bool GebLeer) {
  // Each text has to end in ": ", since Zerlegen splits there: "Schr. Typ : X" gives the key
  // "schr. typ" and the value "X".
  static const struct {
    int feld;
    const char* text;
  } kDetails[] = {{2, "HE-Anzahl : "}, {3, "Standort  : "},  {4, "Schr. Typ : "},  {7, "Ortsplan  : "},
                  {8, "Etagenplan: "}, {34, "Gebäude   : "}, {35, "Etage     : "}, {36, "Raum      : "}};
  const bool alleG = Geb.find(kAlleGebaeude) != String::npos, alleE = Etage.find(kAlleEtagen) != String::npos,
             alleR = Raum.find(kAlleRaeume) != String::npos;
  std::vector<Knoten> out;
  Jeder(Schraenke, [&](const String& s) {
    const String g = Feld(s, 34), e = Feld(s, 35), r = Feld(s, 36);
    // GebLeer counts only under all buildings, where it decides about racks without one; with a
    // chosen building the comparison alone decides.
    if (alleG ? g.empty() && !GebLeer : !Gleich(g, Geb)) return;
    // Floor and room have no switch like GebLeer: under "[Alle Etagen]" a rack without a floor
    // stays in the tree, under a chosen floor it drops out.
    if (!alleE && (e.empty() || !Gleich(e, Etage))) return;
    if (!alleR && (r.empty() || !Gleich(r, Raum))) return;
    Knoten k{Feld(s, 1), {}};
    for (const auto& d : kDetails) k.Details.push_back(d.text + Feld(s, d.feld));
    out.push_back(std::move(k));
  });
  return out;
}

Detail Zerlegen(const String& Zeile) {
  const size_t p = Zeile.find(": ");
  // A line without ": " becomes a key with an empty value.
  if (p == String::npos) return {AnsiLowerCase(Trim(Zeile)), ""};
  return {AnsiLowerCase(Trim(Zeile.substr(0, p))), Trim(Zeile.substr(p + 2))};
}

String Plandatei(const String& Wert, const String& GrafikPfad) {
  // Without " (" the search gives npos and the whole value is kept. "C:\p\halle.bmp (Halle 1)"
  // becomes "C:\p\halle.bmp".
  String datei = Trim(Wert.substr(0, Wert.find(" (")));
  // Tested before the folder is put in front, otherwise an empty value would return the bare
  // folder. GrafikPfad is joined as it stands, so it has to end in a separator.
  if (datei.empty()) return "";
  // A value that names no folder (neither "\" nor "/") lies in the pictures folder.
  if (datei.find('\\') == String::npos && datei.find('/') == String::npos) datei = GrafikPfad + datei;
  return datei;
}

}  // namespace gebaeude
