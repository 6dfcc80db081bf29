#pragma once
// The device skyline's data rules: its settings ([Skyline]), the window's bounds, the path of a
// device record (socket first, then the patch list), the hop through a device port, the rows of the
// patch list with the racks met on the path, the patch count, the texts of the patch list's cells
// and the status bar's markers. The window is TForm22 (skyline.h).
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/types.h"

namespace skyline {

// The window's settings of [Skyline].
struct Einstellungen {
  int KoordX = 10, KoordY = 10, KoordB = 500, KoordH = 400;
  int iBreite = 300, iHoehe = 20;
  bool oStartAuto = true, oParallel1 = true, oParallel2 = true, oAbBoden = true, oNurSchrank = true,
       oPortsBelegt = true;
};
Einstellungen Lesen(const String& iniDatei);
// The bounds only when `koordinaten` (the main window's position option) is on.
void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten);
// The window's bounds on a screen: left and top below 1 or beyond the screen become 1, the size is
// at least 850 x 500.
TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe);

constexpr int kMaxSchraenke = 25;  // path entries read, so racks at most
constexpr int kMaxPanels = 99;
constexpr int kPatchZeilen = 26;  // the patch list's rows, row 0 the titles
constexpr const char* kGeraeteport = "[Geräteport]";
constexpr const char* kZuVielePanels = "Max. Anzahl von 99 Panels in der Anzeige erreicht.";
constexpr const char* kKeineZeile = "Markieren Sie erst auf dem Hauptbildschirm im Reiter 'Liste' einen Eintrag.";

// The row record of patch list row r (1..25) before a build: "|Dose||||||", "|<r-1>. Patch||||||".
String ZeilenSatz(int r);

// A device label's name: the text before " (", trimmed (the whole caption without one).
String OhneZusatz(const String& Caption);

// The path of a device record: "|" + socket (field 9) + "|" + patch list (field 8) + "|", each
// trimmed, with every "," a separator.
String Pfad(const String& satz);
// The hop through a device port: when the path holds "[Geräteport]" the path is cut to "|" + the
// text from the first marker on, trimmed, with every ":" a separator, and the other device's name
// (its field 2) is returned; "" and the path unchanged without a marker.
String Geraeteport(String& pfad);

// One filled row of the patch list.
struct Zeile {
  int Nr;  // patch list row (1 socket, 2.. patches)
  String Schrank, Panel, Port;
  int Schranknummer;  // the rack's number on the path (1..), by its exact name
  bool Neu;           // the rack's first appearance: its grid is made here
};
struct Aufbau {
  std::vector<Zeile> Zeilen;
  int Letzte = 0;  // the last patch list row taken (p)
  int Schraenke = 0;
};
// The rows of path entries 1 to 25: an empty entry is passed over (entry 1 keeps row 1 for the
// socket all the same); an entry with an empty rack part is passed over without a row.
Aufbau Zeilen(const String& pfad);
// The filled path rows: the last row taken, less one when row 1 still holds no rack and no panel.
int Patchanzahl(int letzte, const String& zeile1);

// A patch list cell's main text and the grey addition behind it.
struct Zelltext {
  String Text, Zusatz;
};
// Column 1 (rack; with the rack locations "|rack|location..." of the main window for a rack without
// an addition), column 2 (panel), else the text as it stands.
Zelltext Patchzelle(int Spalte, const String& Text, const String& SchrankOrte);

// The status bar's text without its marker and the marker's colours ("!" white on red, "*" black on
// lime, "#" black on yellow, none navy on white); a marker without the blank behind it is text.
struct Status {
  String Text;
  TColor Grund, Schrift;
};
Status Statustext(const String& Text);

// Half units and row heights of the drawn racks: schrankstreifen.h.

}  // namespace skyline
