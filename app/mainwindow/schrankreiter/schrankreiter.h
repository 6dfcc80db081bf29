#pragma once
// The rack tab of the main window ("Schränke  F8"): the rack selection list with the rack groups,
// the rack list, the rack view with its port data and quick info, the rack data page, the rack
// menu and the zoom of both rack views. The controls live on the main window under the names the
// program reaches them by (the window owns them); this class keeps pointers to them and carries
// their handlers. The main window holds one, Form1->Schrankreiter.
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/grids.h"

class TButton;
class TCheckBox;
class TCheckListBox;
class TComboBox;
namespace velorin6 {
class TForm1;
}
class TImage;
class TLabel;
class TListBox;
class TMenuItem;
class TObject;
class TPanel;
class TPopupMenu;
class TRichEdit;
class TStringGrid;
class TTrackBar;
class TEdit;

class SchrankReiter {
 public:
  // Creates the controls on the rack tab's pages of the main window `Fenster` and binds the handlers.
  explicit SchrankReiter(velorin6::TForm1& Fenster);
  SchrankReiter(const SchrankReiter&) = delete;
  SchrankReiter& operator=(const SchrankReiter&) = delete;

  // --- Selection list (left pane) ---------------------------------------------------------------
  TStringGrid* frm1_grdS_Auswahl = nullptr;
  TEdit* frm1_edS1_Filter = nullptr;
  TButton* frm1_btnS1_Aktuell = nullptr;
  TLabel* frm1_lblS1_1 = nullptr;
  TCheckListBox* frm1_chkS1_ListeOpts = nullptr;
  TLabel* frm1_lblSchrank = nullptr;  // the current rack ("Aktueller Schrank")
  TLabel* frm1_txt_Schrank = nullptr;
  TImage* frm1_imgS_Gruppen = nullptr;
  // The pane's icon row on the current rack's strip: the rack data exports and the structure overview.
  TImage *frm1_imgS1_Export = nullptr, *frm1_imgS1_HTML = nullptr, *frm1_imgS_Struktur = nullptr;
  TImage* frm1_imgS1_Gruppe = nullptr;  // opens the rack group window

  // --- Page "Ansicht" -----------------------------------------------------------------------------
  TStringGrid* frm1_grdS1_Schrank = nullptr;
  TComboBox* frm1_cbS1_Funktion = nullptr;
  TButton* frm1_btnS1_Funktion = nullptr;
  TRichEdit* frm1_rtfS1_Anzeige = nullptr;
  TTrackBar* frm1_trbS1_SchrHoehe = nullptr;
  TCheckBox* frm1_chkS1_Vorschau = nullptr;
  TButton* frm1_btnS1_SchrVorsch = nullptr;
  TButton* frm1_btnS1_PortDaten = nullptr;
  TLabel* frm1_lblS1_PortDaten = nullptr;
  TPanel* frm1_panS1_SchrInfo = nullptr;
  TRichEdit* frm1_rtfS1_SchrInfo = nullptr;
  TComboBox* frm1_cbS1_SchrCanvas = nullptr;
  TListBox* frm1_lblS_AKs = nullptr;
  TCheckListBox* frm1_chkS1_SchrankOpts = nullptr;
  TImage *frm1_imgS1_ZoomK = nullptr, *frm1_imgS1_ZoomB = nullptr, *frm1_imgS1_ZoomH = nullptr,
         *frm1_imgS1_ZoomP = nullptr, *frm1_imgS1_ZoomM = nullptr, *frm1_imgS1_ExtPrg = nullptr,
         *frm1_imgS1_ExtSave = nullptr, *frm1_imgS1_ExtOpen = nullptr, *frm1_imgS1_Leitungen = nullptr,
         *frm1_imgS1_Editor = nullptr;

  // --- Page "Schrankdaten" ------------------------------------------------------------------------
  TStringGrid* frm1_grdS2_Schrank = nullptr;
  TButton* frm1_btnS_SchrDaten = nullptr;
  // The exports of the page's function popup (hidden images) and the debug label of the rack record.
  TImage *frm1_imgS2_Export = nullptr, *frm1_imgS2_HTML = nullptr;
  TLabel* frm1_lblS2_Daten = nullptr;
  TLabel *frm1_lbl_TabS2 = nullptr, *frm1_lblTabS3_5 = nullptr, *frm1_lblTabS4_5 = nullptr, *frm1_lblTabS6_5 = nullptr;

  // --- Page "Schrankliste" ------------------------------------------------------------------------
  TStringGrid* frm1_grdS5_SchrankListe = nullptr;
  TButton* frm1_btnS5_Aktuell = nullptr;
  TLabel* frm1_lblS5_Titel = nullptr;
  TLabel* frm1_lblS5_Sort = nullptr;   // Tag: direction of the next sorted load (above 0 descending)
  TImage* frm1_imgS5_Hilfe = nullptr;  // Tag: sort field of the next sorted load
  TLabel* frm1_lbl_TabS5 = nullptr;
  TCheckListBox* frm1_chkS5_ListeOpts = nullptr;

  // --- Rack menu ----------------------------------------------------------------------------------
  TMenuItem* frm1_MenuSchrank = nullptr;
  TMenuItem* frm1_MenuSchrank_Funktionen = nullptr;  // Tag: report mode of the next report
  TPopupMenu* frm1_popSchrFunk = nullptr;
  TRichEdit* frm1_rtfPseudo = nullptr;

  // --- Handlers: selection list and rack groups -------------------------------------------------
  void frm1_btnS1_AktuellClick(TObject* Sender);
  void frm1_grdS_AuswahlSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm1_grdS_AuswahlDblClick(TObject* Sender);
  void frm1_grdS_AuswahlDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_chkS1_ListeOptsClickCheck(TObject* Sender);
  void frm1_btnS1_FunktionClick(TObject* Sender);
  void frm1_cbS1_FunktionDrawItem(TObject* Sender, int Index, const TRect& Rect, TOwnerDrawState State);

  // --- Handlers: rack list ------------------------------------------------------------------------
  void frm1_btnS5_AktuellClick(TObject* Sender);
  void frm1_grdS5_SchrankListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grdS5_SchrankListeMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_grdS5_SchrankListeSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm1_chkS5_ListeOptsClickCheck(TObject* Sender);
  void frm1_imgS5_EditorClick(TObject* Sender);
  void frm1_imgS2_ExportClick(TObject* Sender);
  void frm1_imgS2_HTMLClick(TObject* Sender);

  // --- Handlers: port data, rack view, rack data --------------------------------------------------
  void frm1_btnS1_PortDatenClick(TObject* Sender);
  void frm1_btnS1_SchrVorschClick(TObject* Sender);
  void frm1_btnS_SchrDatenClick(TObject* Sender);
  void frm1_trbS1_SchrHoeheChange(TObject* Sender);
  void frm1_grdS1_SchrankMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_grdS1_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_chkS1_SchrankOptsClickCheck(TObject* Sender);
  void frm1_imgS1_LeitungenClick(TObject* Sender);
  void frm1_grdS2_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_rtfS1_SchrInfoDblClick(TObject* Sender);
  void frm1_rtfS1_SchrInfoMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_lblS_AKsDblClick(TObject* Sender);

  // --- Quick info of the rack view (the one display of every rack grid, app/objects/quickinfo.h) ---
  void frm1_grdS1_SchrankMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  // The pointer left the rack grid or its quick info: the quick info goes unless the pointer is
  // now over the other of the two.
  void frm1_grdS1_SchrankMouseLeave(TObject* Sender);

  // --- Rack menu ----------------------------------------------------------------------------------
  void frm1_MenuSchrank_PanGeraeteClick(TObject* Sender);
  void frm1_MenuSchrank_PanZoomClick(TObject* Sender);
  void frm1_MenuSchrank_PanLtgClick(TObject* Sender);
  void frm1_MenuSchrank_PanSchrankClick(TObject* Sender);
  void frm1_MenuSchrank_FktKurzFormClick(TObject* Sender);
  void frm1_MenuSchrank_FktLangformClick(TObject* Sender);
  void frm1_MenuSchrank_FktLeitungenClick(TObject* Sender);
  void frm1_MenuSchrank_FktLtgPortClick(TObject* Sender);
  void frm1_MenuSchrank_FktGeraeteClick(TObject* Sender);
  void frm1_MenuSchrank_FktGrunddatenClick(TObject* Sender);
  void frm1_MenuSchrank_NeuLadenClick(TObject* Sender);
  void frm1_MenuSchrank_EditorClick(TObject* Sender);
  void frm1_grdS2_SchrankDblClick(TObject* Sender);
  void frm1_MenuSchrank_GruppeClick(TObject* Sender);
  // The component editor for editing (right 34); the view and reload entries are bound by the
  // component editor when it is created.
  void frm1_MenuSchrank_AKEditorClick(TObject* Sender);

  // Whether the rack list ("Schrankliste") holds what the last load read from the database; after
  // a failed read it holds sample data or nothing, and the group table is not refilled from it.
  bool ListeAusDatenbank = false;

 private:
  void ErzeugenMenue(velorin6::TForm1* form);
  void Binden(velorin6::TForm1* form);
};
