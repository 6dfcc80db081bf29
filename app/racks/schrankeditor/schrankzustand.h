#pragma once
// The rack editor's own settings (kunde.ini [SchrEdit]) and the window it disabled when it opened.
#include "platform/vcl/core/types.h"

struct SchrankEditorZustand {
  bool oEditorAbfrage = false;  // ask before storing a rack and applying a panel
  bool oAutoEintragen = true;   // store the rack after each panel apply
  bool oPanelName = true;       // a typed blank in a panel name becomes "_"
  bool oPanelVorschau = true;   // preview of the chosen panel type
  bool oPanelInfo = false;      // hide the layout grid's columns 1 to 3
  bool oQuickinfo = true;       // quick info of the layout grid
  bool oQuickinfoLtg = true;    // no lines in the quick info
  bool oFilePruefen = true;     // "Grafikdateien prüfen"
  bool o14_PlanAuto = true, o14_PlanStandort = true, o14_PlanScroll = false;
  bool o141_PlanAuto = true, o141_PlanStandort = true, o141_PlanScroll = false;
  bool o147_PlanAuto = true, o147_PlanScroll = false;
  int iEditorPanelHoehe = 11;  // pixels of one slot row of the layout grid
  int iSchrBreite6 = 380;      // width of the layout grid's rack column
  int iQuickInfoSek = 2;       // seconds until the quick info hides
  int iAufrufer = 1;           // 28 the buildings dialog, 1 the main window
};
