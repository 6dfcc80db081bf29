#pragma once
// The device tab "Geräte  F7" of the main window: the device list with its drawing, sorting,
// keys and options; filter and search; selection, recent devices and the clipboard; the field
// grid; the input panel with its masks; the edit mode with its lock and undo; save, new, copy,
// rename and delete; the history page and the device protection.
//
// The main window holds one of these (TForm1::Geraete). The constructor creates the tab's controls
// on the window (their owner) and binds every handler: first the record display the object
// functions fill (GeraeteAnzeige, app/objects/geraeteanzeige.h: the tab inherits it, the window
// hands it to them through the objects' host), then the list page, the field grid, the input
// panel and the history page. The page "Schrank" (schrankseite.h) and the detail pages (details.h)
// are the tab's too and are made later, in their place in the window's build order. Data work
// lives in free functions (geraetereiterdaten.h, filterbegriffe.h, geraetesperre.h).
#include <memory>

#include "app/mainwindow/geraetereiter/details.h"
#include "app/objects/geraeteanzeige.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/grids.h"

class GeraeteSchrank;
class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
class TEdit;
namespace velorin6 {
class TForm1;
}
class TImage;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TTimer;

class GeraeteReiter : public GeraeteAnzeige {
 public:
  // Creates the tab's controls on the pages of the main window `Fenster` and binds the handlers.
  explicit GeraeteReiter(velorin6::TForm1& Fenster);
  ~GeraeteReiter();
  GeraeteReiter(const GeraeteReiter&) = delete;
  GeraeteReiter& operator=(const GeraeteReiter&) = delete;

  // The page "Schrank" (schrankseite.h), made by SchrankseiteErzeugen after the rack tab exists.
  std::unique_ptr<GeraeteSchrank> Schrankseite;
  void SchrankseiteErzeugen();
  // The detail pages (orders, accessories, remark, responsibility, templates, information), made by
  // DetailsErzeugen after the page "Schrank".
  std::unique_ptr<GeraeteDetails> Details;
  void DetailsErzeugen();

  // --- List page (device list, filter, search, recent devices) ----------------------------------
  TLabel* frm1_lblTab1_1 = nullptr;        // "Geräte (n):"; Tag = rows shown
  TLabel* frm1_lblTab1_Hinweis = nullptr;  // "Bitte warten!  Liste wird geladen..."
  TLabel* frm1_lbl_Tab1 = nullptr;
  TImage* frm1_img1_Markierten = nullptr;
  TImage* frm1_img1_ListeEnde = nullptr;
  TImage* frm1_img1_AusListe = nullptr;
  TButton* frm1_btn1_Aktuell = nullptr;
  TMenuItem* frm1_MenuBearbeitenG_Aktualisieren = nullptr;
  TTimer* frm1_tmr1_GeraWechsel = nullptr;       // shows the device picked in the list
  int iGListeZeile = -1;                         // row last picked in the device list, -1 for none
  TCheckListBox* frm1_chk1_ListeOpts = nullptr;  // the nine list options
  TCheckListBox* frm1_chk1_OptFilter = nullptr;  // the six filter options
  TCheckListBox* frm1_chk1_SucheOpts = nullptr;  // the nine search options
  TComboBox* frm1_cb1_FilterTyp = nullptr;       // type choice, item 0 "[Alle Gerätetypen]"
  TButton* frm1_btn1_FilterGo = nullptr;         // "Filtern"
  TButton* frm1_btn1_Popup = nullptr;            // hidden: field menu of the filter field
  TImage* frm1_img1_FilterK = nullptr;           // clear the filter
  TImage* frm1_img1_Filter = nullptr;            // filter help
  TImage* frm1_img1_GeraAkt = nullptr;           // recent devices
  TImage* frm1_img1_GeraetInfo = nullptr;        // record dialog
  TImage* frm1_img1_GeraetPatch = nullptr;       // patch dialog
  TImage* frm1_img1_QH = nullptr;                // help-desk order list (frm1_MenuZusatz_QHGezielt)
  TImage* frm1_imgSucheErw = nullptr;            // extended search
  TImage* frm1_imgGeraLinks = nullptr;           // the device links to other devices
  TLabel* frm1_lbl1_GridC = nullptr;             // debug: column and row under the mouse
  TLabel* frm1_lbl1_GridR = nullptr;

  // --- Field grid, input panel and edit mode -----------------------------------------------------
  TCheckListBox* frm1_chkG_GeraetOpts = nullptr;  // the five field editor options
  TImage* frm1_imgG_GeraetOpts = nullptr;         // Tag 1: the next commit moves to the next field
  TImage* frm1_img2_PlanEdit = nullptr;           // Tag: a preset row + 1 for the mouse-down
  TButton* frm1_btn9_Eingabe = nullptr;           // Tag: plan input (0 popup, 1 site, 2 office)
  TPanel* frm1_panEingabe = nullptr;              // the floating input panel
  TComboBox* frm1_cbBereiche = nullptr;
  TEdit* frm1_edBereInfo = nullptr;
  TLabel* frm1_lblEingRow = nullptr;
  TLabel* frm1_lblFeldTxt = nullptr;
  TLabel* frm1_lblEingabe = nullptr;
  TImage* frm1_imgCBOK = nullptr;
  TButton* frm1_btnCBOK = nullptr;
  TImage* frm1_imgCBKreuz = nullptr;
  TButton* frm1_btnCBKreuz = nullptr;
  TImage* frm1_imgCBEdit = nullptr;
  TTimer* frm1_tmrGeraet = nullptr;      // opens the panel 250 ms after the click
  TButton* frm1_btnMarkieren = nullptr;  // hidden: Tag 1 starts, 0 ends the edit mode
  TButton* frm1_btnEintragen = nullptr;  // on the edit panel: save
  TButton* frm1_btnLoeschen = nullptr;   // on the edit panel: delete
  TImage* frm1_imgEingabeNo = nullptr;   // on the edit panel: abandon
  TImage* frm1_img1_Undo = nullptr;
  TPanel* frm1_pan1_Undo = nullptr;
  TLabel* frm1_lblGeraetVorlage = nullptr;  // hidden: the template record of a new device

  // --- History page --------------------------------------------------------------------------
  TLabel* frm1_lbl8_HistoMax = nullptr;
  TImage *frm1_img8_Edit = nullptr, *frm1_img8_KopierenZW = nullptr, *frm1_img8_Anzeigen = nullptr,
         *frm1_img8_Loeschen = nullptr, *frm1_img8_OptSich = nullptr;
  class TCheckBox* frm1_chk8_Historie = nullptr;

  // --- Menus (found by name when the menus exist, else created) ---------------------------------
  TMenuItem *frm1_MenuGeraet = nullptr, *frm1_MenuGeraet_Neu = nullptr, *frm1_MenuGeraet_Eintragen = nullptr,
            *frm1_MenuGeraet_Eingabe = nullptr, *frm1_MenuDatei_GeraetEintragen = nullptr,
            *frm1_MenuDatei_GeraetUndo = nullptr, *frm1_MenuDatei_GeraetMake = nullptr,
            *frm1_MenuMandant_ReiterM = nullptr, *frm1_MenuGeraet_SchutzSetAlleShow = nullptr,
            *frm1_MenuGeraet_SchutzReiterG = nullptr, *frm1_MenuBearbeitenG_SucheIP = nullptr;
  TPopupMenu* frm1_popSchutz = nullptr;

  // --- State -----------------------------------------------------------------------------------
  int iMausSpalte = -1, iMausZeile = -1;  // the list cell under the mouse, for the double click

  // --- Device list ------------------------------------------------------------------------------
  // Reloads the device list (the object list's Aktualisieren, same modes) and shows what it
  // loaded: the count, the wait hint, the list tools and buttons, the status bar's panels. Gives
  // the load's result (1 done, 0 failed).
  int ListeLaden(int Modus, int LeftCol, int SortDir, const String& Spalte);
  // The device list's select-cell handler: names the picked device in the header and starts the
  // device-change timer, which shows it.
  void frm1_grd1_GListeSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm1_tmr1_GeraWechselTimer(TObject* Sender);
  void frm1_btn1_AktuellClick(TObject* Sender);
  void frm1_MenuBearbeitenG_KomplettAktClick(TObject* Sender);
  void frm1_MenuBearbeitenG_GeraetAktClick(TObject* Sender);
  void frm1_chk1_ListeOptsClickCheck(TObject* Sender);
  void frm1_grd1_GListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  // Widens the shown columns of the list whose width cannot hold their title as it is drawn.
  void GListeTitelBreiten();
  void frm1_grd1_GListeMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_grd1_GListeKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
  void frm1_grd1_GListeMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_grd1_GListeDblClick(TObject* Sender);

  // --- Filter and search ------------------------------------------------------------------------
  void frm1_btn1_FilterGoClick(TObject* Sender);
  void frm1_img1_FilterKClick(TObject* Sender);
  void frm1_cb1_FilterChange(TObject* Sender);
  void frm1_cb1_FilterKeyPress(TObject* Sender, char& Key);
  void frm1_btn1_PopupClick(TObject* Sender);
  void frm1_cb1_FilterTypChange(TObject* Sender);
  void frm1_cb1_FilterTypDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm1_chk1_OptFilterClickCheck(TObject* Sender);
  void frm1_img1_FilterClick(TObject* Sender);
  void frm1_btnSuchenClick(TObject* Sender);
  void frm1_chk1_SucheOptsClickCheck(TObject* Sender);
  void frm1_edSucheClick(TObject* Sender);
  void frm1_MenuBearbeitenG_SucheDirektClick(TObject* Sender);
  void frm1_imgSucheErwClick(TObject* Sender);

  // --- Selection, recent devices, clipboard -----------------------------------------------------
  void frm1_lblGeraetMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_img1_AusListeClick(TObject* Sender);
  void frm1_img1_GeraAktClick(TObject* Sender);
  void frm1_lb1_GeraAktDblClick(TObject* Sender);
  void frm1_lb1_GeraAktMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_img1_GeraetInfoClick(TObject* Sender);
  void frm1_img1_GeraetPatchClick(TObject* Sender);
  void frm1_imgGeraLinksClick(TObject* Sender);
  void frm1_lblTab1_1Click(TObject* Sender);
  void frm1_MenuBearbeitenG_ZWKopieClick(TObject* Sender);
  void frm1_MenuBearbeitenG_ZWEinfuegenClick(TObject* Sender);
  void frm1_MenuBearbeiten_ZWClick(TObject* Sender);

  // --- Field grid -------------------------------------------------------------------------------
  void frm1_grdGeraetDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grdGeraetMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_grdGeraetMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_chkG_GeraetOptsClickCheck(TObject* Sender);

  // --- Input panel ------------------------------------------------------------------------------
  void frm1_tmrGeraetTimer(TObject* Sender);
  void frm1_cbBereicheChange(TObject* Sender);
  void frm1_cbBereicheKeyPress(TObject* Sender, char& Key);
  void frm1_cbBereicheExit(TObject* Sender);
  void frm1_imgCBOKClick(TObject* Sender);
  void frm1_imgCBKreuzClick(TObject* Sender);
  void frm1_imgEingabeNoClick(TObject* Sender);
  void frm1_imgCBEditClick(TObject* Sender);

  // --- Edit mode and undo -----------------------------------------------------------------------
  void frm1_btnMarkierenClick(TObject* Sender);
  void frm1_MenuDatei_GeraetUndoClick(TObject* Sender);
  bool Bearbeitungsmodus() const;  // the edit panel frm1_panFelder is visible

  // --- Save, new, copy, rename, delete ----------------------------------------------------------
  void frm1_MenuGeraet_EintragenClick(TObject* Sender);
  void frm1_MenuDatei_GeraetEintragenClick(TObject* Sender);
  void frm1_MenuGeraet_NeuClick(TObject* Sender);
  void frm1_MenuDatei_GeraetSichernClick(TObject* Sender);

  // --- History ----------------------------------------------------------------------------------
  void frm1_img8_AnzeigenClick(TObject* Sender);
  void frm1_MenuGeraet_HistorieClick(TObject* Sender);
  void frm1_img8_EditClick(TObject* Sender);
  void frm1_img8_KopierenZWClick(TObject* Sender);
  void frm1_img8_LoeschenClick(TObject* Sender);
  void frm1_mem8_HistorieClick(TObject* Sender);
  // The right button opens the page's "Funktionen" popup.
  void frm1_mem8_HistorieMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // --- Protection -------------------------------------------------------------------------------
  void frm1_img1_SchlossClick(TObject* Sender);
  void frm1_MenuGeraet_SchutzSetAlleShowClick(TObject* Sender);
  void frm1_MenuGeraet_SchutzReiterGClick(TObject* Sender);
  void frm1_MenuGeraet_SchutzListeClick(TObject* Sender);
  void frm1_MenuGeraet_PatchesClick(TObject* Sender);

 private:
  velorin6::TForm1& f_;
  velorin6::TForm1& Self() { return f_; }
  void AnzeigeErzeugen();
  void GeraeteTabErzeugen();
  void FilterTypEintragen();
  void MenuesErzeugen();
  void EditAnsicht(bool an);
  void UndoAnzeige();
  void ListeWiederFrei();
  void FeldwechselWeiter(int feld);
};
