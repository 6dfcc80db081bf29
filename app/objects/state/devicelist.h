#pragma once
// Main window state: the device list with its orders and accessories ([GListe], [Geräte],
// [AListe], [Zubehör] of kunde.ini) and its sort orders.
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/types.h"

class TStringList;

struct DeviceListOptions {
  // Values that FormShow applies to controls and FormClose takes back from them.
  int iAListeAnzahl = 0, iZListeAnzahl = 0;  // row counts - 1 of frm1_grd4_Auftrag, frm1_grd7_Zubehoer
  int iGeraetColB = 0;                       // width of column 0 of frm1_grdGeraet
  bool oHistorie = false;                    // frm1_chk8_Historie
  // [AListe], [Zubehör]: the look of the orders and the accessories list.
  kit::Gitterstil oAStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = false};
  kit::Gitterstil oZStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = false};
  bool oZFarbeTypen = false;
  // [GListe], [Geräte]: the device list's look and options.
  kit::Gitterstil oGStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = false};
  bool oGMitAbfrage = false, oGTypFarbe = false, oGStatusFarbe = false, oSortFilter = false, oAktAusDB = false,
       oMerkeGera = false;
  String zLastGeraet;
  int iHistorieMax = 0, iAuftragAnz = 0, iZubehoerAnz = 0, iSplGS = 180, iSplGG = 320;
  bool oAktLiLoe = false, oFixedCol = false, oNoSelTyp = false, oNoSelStat = false, oNoSelSymb = false,
       oAutoAendG = false, oPanelInfoG = true;
  String zBGerSchr, zVorlageN, zVorlageK;
  int iSortSpalteG = 0, iSortSpalteA = 0, iSortSpalteZ = 0;
  bool oSortRichtungG = false, oSortRichtungA = false, oSortRichtungZ = false;
  TStringList* frm1_slUndo = nullptr;
};
