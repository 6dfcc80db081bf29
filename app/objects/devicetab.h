#pragma once
// The device tab's controls that the object list, the record operations and the lock display fill,
// under the names the program reaches them by, and the state those operations keep. The main
// window inherits this and creates the controls with one call; the device tab's own layout and
// handlers are added to them by the device tab.
#include "platform/vcl/core/types.h"

class TButton;
class TComboBox;
class TEdit;
class TForm;
class TImage;
class TLabel;
class TMemo;
class TMenuItem;
class TObject;
class TPanel;
class TRichEdit;
class TStringGrid;
class TTimer;

struct GeraeteReiter {
  // --- List page: count, wait hint, marker and list tools ---------------------------------------
  TLabel* frm1_lblTab1_1 = nullptr;        // "Geräte (n):"; Tag = rows loaded
  TLabel* frm1_lblTab1_Hinweis = nullptr;  // "Bitte warten!  Liste wird geladen..."
  TLabel* frm1_lbl_Tab1 = nullptr;
  TImage* frm1_img1_Markierten = nullptr;
  TImage* frm1_img1_ListeEnde = nullptr;
  TImage* frm1_img1_AusListe = nullptr;
  TButton* frm1_btn1_Aktuell = nullptr;
  TMenuItem* frm1_MenuBearbeitenG_Aktualisieren = nullptr;
  TTimer* frm1_tmr1_GeraWechsel = nullptr;  // shows the device picked in the list

  // --- The shown record ------------------------------------------------------------------------
  TLabel* frm1_lblGeraet = nullptr;
  TLabel* frm1_txt_Geraet = nullptr;
  TEdit* frm1_edUndo = nullptr;          // text and hint: the shown record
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
  TLabel *frm1_lblTab3_1 = nullptr, *frm1_lblTab4_1 = nullptr, *frm1_lblTab7_1 = nullptr,
         *frm1_lblTab8_1 = nullptr;
  TLabel *frm1_lbl_Tab3 = nullptr, *frm1_lbl_Tab4 = nullptr, *frm1_lbl_Tab7 = nullptr, *frm1_lbl_Tab8 = nullptr;
  TImage* frm1_img3_Geraet = nullptr;
  TPanel* frm1_panGeraLinks = nullptr;
  TComboBox* frm1_cb3_Schrank = nullptr;  // racks of the shown device

  // --- State the record operations keep ------------------------------------------------------
  int iSortAuftrag = 1, iSortZubehoer = 1;      // sort column of the orders / accessories grid
  bool oSortAuftrag = true, oSortZubehoer = true;  // ascending
  String zTypListe, zStatusListe;  // colour entries of types and states, each followed by ","

  // Creates the controls above on the device tab's pages of `form` (the main window, after its
  // layout controls exist) and binds the list's select-cell handler and the device-change timer.
  void GeraeteReiterErzeugen(TForm* form);

  // The device list's select-cell handler: names the picked device in the header and starts the
  // device-change timer, which shows it.
  void frm1_grd1_GListeSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm1_tmr1_GeraWechselTimer(TObject* Sender);
  int iGListeZeile = -1;  // row last picked in the device list, -1 for none
};
