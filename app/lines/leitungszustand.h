#pragma once
// The line editor's own settings (kunde.ini [SchrankLtg]) and working state, inherited by TForm23.
#include "platform/vcl/core/types.h"

class TStringGrid;

struct LeitungsEditorZustand {
  bool oKonfigModus = false;                 // edit mode: opened by the rack editor (caller mode 14)
  TStringGrid* frm23_grdAufrufer = nullptr;  // the caller's rack grid
  bool oTPort = false;                       // TabPorts
  bool oNurPorts = true;                     // NurPorts: only panels with ports are offered
  bool oRahmenZ = true;                      // RahmenZ: a frame line under each cell
  bool oRahmenS = false;                     // RahmenS: a frame line at each cell's right edge
  bool oTViewAuto = true, oTViewAuf = false, oErwInfos = true, oAllePorts = true, oTVorschau = true;
  bool oPlanAuto = true, oQuickinfo = true;
  bool oLtgErmitteln = false;
  bool oPlanStandort = true, oPlanScroll = false, oVorschau = true;
  int iTKnoten = 1, iBreite = 100, iPanelHoehe = 20, iSplitter = 200, iSplitterV = 420;
  int iSchrankHoehe = 13, iSchrankBreite = 350, iHoverTime = 500;
  // "|" + name + "|" + type + "|" for every panel of the target chooser's panel list.
  String zPanelTypen = "|";
  String zImportDatei;
};
