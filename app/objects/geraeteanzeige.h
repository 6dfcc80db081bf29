#pragma once
// The device tab's controls that the record operations of this area fill when they show, lock or
// change a device (the shown record, its lock and the detail pages), under the names the program
// reaches them by, and the state those operations keep. The device tab of Velorin_6's main window
// (app/mainwindow/geraetereiter) creates the controls and holds them; this area reaches them through
// ObjekteHost::Geraeteanzeige().
#include "platform/vcl/core/types.h"

class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TPanel;
class TRichEdit;
class TStringGrid;

struct GeraeteAnzeige {
  // --- The shown record ------------------------------------------------------------------------
  TLabel* frm1_lblGeraet = nullptr;
  TLabel* frm1_txt_Geraet = nullptr;
  TEdit* frm1_edUndo = nullptr;           // text and hint: the shown record
  TStringGrid* frm1_grdGeraet = nullptr;  // cell (1,0) the record, row r field r+1

  // --- Lock display ----------------------------------------------------------------------------
  TPanel* frm1_pan1_Schloss = nullptr;
  TImage* frm1_img1_Schloss = nullptr;
  TLabel* frm1_lbl1_SchutzInfo = nullptr;

  // --- Detail pages ----------------------------------------------------------------------------
  TStringGrid* frm1_grd4_Auftrag = nullptr;
  TStringGrid* frm1_grd7_Zubehoer = nullptr;
  TMemo* frm1_mem5_Bemerkung = nullptr;
  TRichEdit* frm1_rtf6_Zustaendig = nullptr;
  TMemo* frm1_mem8_Historie = nullptr;
  TLabel* frm1_lbl6_Inhalt = nullptr;
  TLabel *frm1_lblTab3_1 = nullptr, *frm1_lblTab4_1 = nullptr, *frm1_lblTab7_1 = nullptr, *frm1_lblTab8_1 = nullptr;
  TLabel *frm1_lbl_Tab3 = nullptr, *frm1_lbl_Tab4 = nullptr, *frm1_lbl_Tab7 = nullptr, *frm1_lbl_Tab8 = nullptr;
  TImage* frm1_img3_Geraet = nullptr;
  TPanel* frm1_panGeraLinks = nullptr;
  TComboBox* frm1_cb3_Schrank = nullptr;  // racks of the shown device

  // --- State the record operations keep ------------------------------------------------------
  int iSortAuftrag = 1, iSortZubehoer = 1;         // sort column of the orders / accessories grid
  bool oSortAuftrag = true, oSortZubehoer = true;  // ascending
  String zTypListe, zStatusListe;                  // colour entries of types and states, each followed by ","

 protected:
  ~GeraeteAnzeige() = default;
};
