#pragma once
// Main window state: rack views, the rack selection list and the rack list ([Schrank] of
// kunde.ini), the rack plans' options and the rack drawing's shared pictures and lists.
#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/types.h"

class TBitmap;
class TStringList;

struct RackOptions {
  bool oPlanAuto = false, oPlanScroll = false;  // frm1_chk2_Plan, frm1_chk2_Scroll
  bool oVorschau = false;                       // frm1_chkS1_Vorschau
  bool o101_PlanAuto = false, o101_PlanScroll = false, o102_PlanAuto = false, o102_PlanScroll = false,
       o106_PlanAuto = false, o106_PlanScroll = false;  // frm1_chkS3_/S4_/S6_Plan and _Scroll
  // [Schrank]: rack views, rack selection list (S) and rack list (S...5).
  int iHEHoehe = 13, iSchrBreite = 350, iPanelHoehe = 20, iSplSc = 325;
  int oPanelInfo1 = 0;  // held as 1 or 0
  bool oPortsBelegt1 = false, oPatchKabel = false, oNummern = false, oEntwurf = false, oPortAktiv = false,
       oInListeTyp = false, oGeraFehler = false, oQuickinfo = false, oSAKomp = false, oPortName = false,
       oMausInfo = false;
  kit::Gitterstil oSStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = false};   // the rack selection's look
  kit::Gitterstil oS5Stil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = false};  // the rack list's look
  bool oGrFarben = false, oGrFarben5 = false, oWahlName = false, oOhneOrte = false, oSAktAusDB = false,
       oSAktAusDBL = false;
  String zFarbListe, zTextFarbListe, zSchrankOrte, zSchrankGruppen;
  int iSortSpalteS5 = 0;
  bool oSortRichtungS5 = false;
  TBitmap* frm1_bmpSchiene = nullptr;  // rail picture of the rack drawing
  TStringList* frm1_slSchrankgruppen = nullptr;
};
