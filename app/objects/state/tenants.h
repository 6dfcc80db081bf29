#pragma once
// Main window state: the tenant lists ([Mandant] of kunde.ini).
#include "app/foundation/kit/kit.h"

struct TenantOptions {
  // The look of the tenant list and of the hand-over list.
  kit::Gitterstil oMStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = false};
  kit::Gitterstil oM3Stil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = false};
  bool oMTypFarbe3 = false, oMStatusFarb3 = false, oAutoLoech = false;
  bool oLoeschHist = false, oLoeschAuft = false, oLoeschZube = false, oLoeschBeme = false, oLoeschZust = false;
};
