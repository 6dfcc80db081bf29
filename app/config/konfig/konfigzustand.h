#pragma once
// The configuration dialog's own state besides its controls: the assign modes of the types and
// status pages, the address list's and the tables page's options (kunde.ini [Adressen] and
// [Konfig]) and the last moved entries of the column-order list.
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/types.h"

struct KonfigZustand {
  // Copies of the Tags of frm33_lblK_Zuordnen / frm33_lblK_ZuordnenS at show; greater than 0 = the
  // page hands its pick to the device field editor.
  int iTypZuordnen = 0;
  int iStatusZuordnen = 0;
  // The caption of the main window's current-device label at show (the assign-mode panels).
  String zGeraetName;

  // Address list.
  // the address grid's look: no line under or right of every cell, odd data rows light grey
  kit::Gitterstil oAStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = true};
  bool oAGrossKlein = false;  // the search compares with exact case
  bool oAZelleFarbe = true;   // cells holding the search term on yellow

  // Tables page.
  bool oSortSwap = false;        // a drop swaps two entries instead of moving one
  bool oSortFarbe = true;        // colour only the last moved entries
  bool oSortBreite = true;       // after storing, column widths from the table felder
  int iSortSpalten = 5;          // columns of the column-order list
  int iLast1 = -1, iLast2 = -1;  // 1-based positions moved by the last drop, -1 = none
};

// The kunde.ini keys of the state above, in one table that the dialog's show reads and its close
// writes. The window's bounds ([Konfig] StartX ...) have rules of their own and stay in code.
inline const std::vector<einstellung::Zeile<KonfigZustand>>& KonfigEinstellungen() {
  using Z = KonfigZustand;
  static const std::vector<einstellung::Zeile<Z>> zeilen = {
      einstellung::BT<Z, &Z::oAStil, &kit::Gitterstil::RahmenZ>("Adressen", "RahmenZ", false),
      einstellung::BT<Z, &Z::oAStil, &kit::Gitterstil::RahmenS>("Adressen", "RahmenS", false),
      einstellung::BT<Z, &Z::oAStil, &kit::Gitterstil::ZeileOdd>("Adressen", "ZeileGrau", true),
      einstellung::B<Z>("Adressen", "GrossKlein", &Z::oAGrossKlein, false),
      einstellung::B<Z>("Adressen", "ZelleFarbe", &Z::oAZelleFarbe, true),
      einstellung::B<Z>("Konfig", "SortSwap", &Z::oSortSwap, false),
      einstellung::B<Z>("Konfig", "SortFarbe", &Z::oSortFarbe, true),
      einstellung::B<Z>("Konfig", "SortBreite", &Z::oSortBreite, true),
      einstellung::I<Z>("Konfig", "SortSpalten", &Z::iSortSpalten, 5),
  };
  return zeilen;
}
