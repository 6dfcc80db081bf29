#pragma once
// The building structures' data rules: the settings ([Gebäude]), the window's bounds, and from the
// main window's rack list (one rack record per row in column 0, rows 1..) the buildings, the floors
// of a building, the rooms of a floor and the tree of the racks that match a choice. Buildings,
// floors and rooms are compared without regard to case; a list keeps the spelling met first. The
// window is TForm28 (gebaeude.h).
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/types.h"

class TStringGrid;

namespace gebaeude {

struct Einstellungen {
  int KoordX = 10, KoordY = 10, KoordB = 800, KoordH = 600;
  bool oGebLeer = false, oAutoMark = true, oAutoKlapp = true;
};
Einstellungen Lesen(const String& iniDatei);
// The bounds only when `koordinaten` (the main window's position option) is on.
void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten);
// Left and top below 1 or beyond the screen become 1; the size is at least 800 x 550.
TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe);

constexpr const char* kAlleGebaeude = "[Alle Gebäude]";
constexpr const char* kAlleEtagen = "[Alle Etagen]";
constexpr const char* kAlleRaeume = "[Alle Räume]";

// The non-empty buildings (field 34), sorted without regard to case.
std::vector<String> Gebaeude(const TStringGrid* Schraenke);
// The floors (field 35) of the racks of `Gebaeude` ("[Alle Gebäude]" in it: every rack), in the
// order of the rack list.
std::vector<String> Etagen(const TStringGrid* Schraenke, const String& Gebaeude);
// The rooms (field 36) of the racks of the building and floor ("[Alle Etagen]" in it: any floor).
std::vector<String> Raeume(const TStringGrid* Schraenke, const String& Gebaeude, const String& Etage);

// A rack of the tree: its name and its eight detail lines ("HE-Anzahl : 42", ...).
struct Knoten {
  String Schrank;
  std::vector<String> Details;
};
// The racks of the choice: a rack without a building only with all buildings and `GebLeer`; an
// empty floor or room only under all floors or rooms.
std::vector<Knoten> Baum(const TStringGrid* Schraenke, const String& Gebaeude, const String& Etage, const String& Raum,
                         bool GebLeer);

// A detail line split at its first ": ": the key (trimmed, lower case) and the value (trimmed).
struct Detail {
  String Schluessel, Wert;
};
Detail Zerlegen(const String& Zeile);
// The picture file of a plan value: the part before " (", in the pictures folder when it names no
// folder; "" for an empty value.
String Plandatei(const String& Wert, const String& GrafikPfad);

}  // namespace gebaeude
