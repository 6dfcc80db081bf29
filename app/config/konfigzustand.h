#pragma once
// The configuration dialog's own state besides its controls: the assign modes of the types and
// status pages, the address list's and the tables page's options (kunde.ini [Adressen] and
// [Konfig]) and the last moved entries of the column-order list.
#include "platform/vcl/core/types.h"

struct KonfigZustand {
  // Copies of the Tags of frm33_lblK_Zuordnen / frm33_lblK_ZuordnenS at show; greater than 0 = the
  // page hands its pick to the device field editor.
  int iTypZuordnen = 0;
  int iStatusZuordnen = 0;
  // The caption of the main window's current-device label at show (the assign-mode panels).
  String zGeraetName;

  // Address list.
  bool oARahmenZ = false;     // a line under every cell
  bool oARahmenS = false;     // a line right of every cell
  bool oAZeileGrau = true;    // odd data rows light grey
  bool oAGrossKlein = false;  // the search compares with exact case
  bool oAZelleFarbe = true;   // cells holding the search term on yellow

  // Tables page.
  bool oSortSwap = false;    // a drop swaps two entries instead of moving one
  bool oSortFarbe = true;    // colour only the last moved entries
  bool oSortBreite = true;   // after storing, column widths from the table felder
  int iSortSpalten = 5;      // columns of the column-order list
  int iLast1 = -1, iLast2 = -1;  // 1-based positions moved by the last drop, -1 = none
};

// The kunde.ini keys of the state above, in one table: section, key, default.
struct KonfigSchalter {
  const char* sektion;
  const char* schluessel;
  bool KonfigZustand::*feld;
  bool standard;
};
inline const KonfigSchalter kKonfigSchalter[] = {
    {"Adressen", "RahmenZ", &KonfigZustand::oARahmenZ, false},
    {"Adressen", "RahmenS", &KonfigZustand::oARahmenS, false},
    {"Adressen", "ZeileGrau", &KonfigZustand::oAZeileGrau, true},
    {"Adressen", "GrossKlein", &KonfigZustand::oAGrossKlein, false},
    {"Adressen", "ZelleFarbe", &KonfigZustand::oAZelleFarbe, true},
    {"Konfig", "SortSwap", &KonfigZustand::oSortSwap, false},
    {"Konfig", "SortFarbe", &KonfigZustand::oSortFarbe, true},
    {"Konfig", "SortBreite", &KonfigZustand::oSortBreite, true},
};
