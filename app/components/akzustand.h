#pragma once
// The component editor's own state: the settings of kunde_ak.ini, the cell grid editor's options
// and the element dialog's state. TForm33 inherits it.
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/types.h"

struct AKEditorZustand {
  // [AKEditor]
  int iStartX = 10, iStartY = 10, iStartB = 800, iStartH = 600, iSplitter = 200;
  // [Auswahl] (read only) and [Suchen]
  kit::Gitterstil oStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = true};  // the catalogue's look
  bool oGrossKlein = false, oZelleFarbe = true, oSuchAusgeb = false;
  // [Element]
  bool oMultiID = true;
  int iMultiIDArt = 0;
  // [Schrank]
  bool oNummernAK = false;
  int iBreite = 300, iBreiteVor = 300, iPanelHoehe = 20;
  int iZoomB = 10, iZoomH = 10, iZoomV = 10, iEbene = 0;
  bool oEditPText = false, oEditKoord = true, oEditFarbe = true, oEditSchau = false;
  bool oEditTrennH = true, oEditTrennV = true;

  // The main window's flags while the editor is open.
  bool oNummernAlt = false, oSAKompAlt = false;
  // Edit call (the Tag of frm33_btnAuswahl is 0).
  bool oEditModus = false;
  // The zoom timer's relayout is running.
  bool oZoomLaeuft = false;
  // The last element confirmed or removed in the element dialog; lives as long as the window.
  String zLetztesElement;
  // The element dialog: 0 closed, 1 new, 2 existing, 3 removal, 4 automatic placement.
  int iDialogZweck = 0;
  // The row of the element grid a choice list was opened for (-1 none).
  int iAuswahlZeile = -1;
};
