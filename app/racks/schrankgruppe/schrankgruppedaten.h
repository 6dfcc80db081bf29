#pragma once
// The rack group window's data rules: its settings ([SchrankGr]), the group selector's entries and
// the group's rack list from the main window's rack list, the list's position text, the single rack
// view's zoom steps and the window's bounds. The window is TForm27 (schrankgruppe.h).
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/types.h"

class TStringGrid;

namespace schrankgruppe {

// The window's settings of [SchrankGr].
struct Einstellungen {
  int KoordX = 10, KoordY = 10, KoordB = 500, KoordH = 400;
  int iGrBreite = 300, iGrPanelHoehe = 20;
  bool oGrParallel = true, oGrNurSchrank = true, oGrAbBoden = true, oGrPortsBelegt = true;
  bool FilePruefen = true, Vorschau = true;
  bool PlanAuto3 = true, PlanScroll3 = false, PlanAuto4 = true, PlanScroll4 = false;
  bool PlanStandort3 = true, PlanStandort4 = true;  // written, never read
};
Einstellungen Lesen(const String& iniDatei);
// The bounds only when `koordinaten` (the main window's position option) is on.
void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten);
// The window's bounds on a screen: left and top below 1 or beyond the screen become 1, the size is
// at least 925 x 550.
TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe);

constexpr const char* kAlle = "<alle Gruppen>";
constexpr int kMaxAnsichten = 99;  // two-digit view numbers
constexpr const char* kZuViele = "Max. Anzahl von 99 Schränken in der Anzeige erreicht.";

// The selector's entries from the rack list's rows 1..: per group (field 5, trimmed, spelled as
// it stands) "group  >  " + each rack name + "  ", sorted without regard to case; "<alle Gruppen>"
// first when there is any.
std::vector<String> Auswahl(const TStringGrid* Schraenke);
// The group of a selector entry: the text before "  > ", trimmed (the whole entry when it holds none).
String Gruppe(const String& Eintrag);
// The records of the group's racks (groups compared without regard to case; "<alle Gruppen>":
// every rack with a group), sorted without regard to case.
std::vector<String> Schraenke(const TStringGrid* Liste, const String& Gruppe);

// The position text of the group column: " (n.Pos)" for a number above 0 before the first ".",
// else that part as it stands.
String Position(const String& Feld6);
// The report number of a function box item (its first two characters; 0 when no number).
int Bericht(const String& Eintrag);
// A factor box's text as a number; 100 when it is none.
int Faktor(const String& Text);

// The single rack view's zoom: a step of 20 percent (smaller with `Minus`); columns from 3 on but 6
// and 8, rows from 4 on, each below its minimum (10, 12) and not 0 taken as that minimum; the
// column pass stops after a column at its minimum.
void ZoomSchritt(TStringGrid* g, bool Minus);
// Optimal width: the fixed widths of columns 0 to 11, column 7 the rest of the grid's width,
// column 4 first.
void ZoomBreite(TStringGrid* g);
// Optimal height: header rows `Einheit`, panel rows their half units times the grid's height share.
void ZoomHoehe(TStringGrid* g, int Einheit);

}  // namespace schrankgruppe
