#pragma once
// Main window state: the tenant lists ([Mandant] of kunde.ini).

struct TenantOptions {
  bool oMRahmenZ = false, oMRahmenS = false, oMZeileGrau = false, oMRahmenZ3 = false, oMRahmenS3 = false,
       oMTypFarbe3 = false, oMStatusFarb3 = false, oMZeileGrau3 = false, oAutoLoech = false;
  bool oLoeschHist = false, oLoeschAuft = false, oLoeschZube = false, oLoeschBeme = false, oLoeschZust = false;
};
