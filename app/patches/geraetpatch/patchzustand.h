#pragma once
// State of the patch dialog besides its controls: the options of kunde.ini [Patches], the panel
// info list of the chosen rack, the device-info text shown over the rack view and the patches
// beyond the 24th of the loaded device.
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/types.h"

struct PatchZustand {
  kit::Gitterstil oStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = true};  // the patch grid's look
  bool oNurPorts = true, oEingabeFrei = false, oVorschau = false, oPatchPruef = true, oPatchPanel = true,
       oWarnungInfo = true, oPatchSorts = true, oAutoHoehe = true, oPanelInfoT = true, oPanelInfo = true;
  int iHEHoehe = 13, iSchrBreite = 350, iSplitter = 460;
  String zPanelInfo = "|";  // "|<panel>|<type>|..." of the rack chosen in the input panel
  String zGeraInfo;         // the text the "Geräteinfo" label shows over the rack view
  String zUeberzaehlig;     // patches beyond the 24th, written back unchanged
};
