#pragma once
// TForm22 "Geräteskyline": for the main window's current device every rack that its socket and
// patch list pass through, side by side (one rack grid each, made at run time), one grid per panel
// of those racks that carries devices, and the list of the socket and the patches. The main window
// sets the Tag to 0 and shows it modally. Settings in kunde.ini [Skyline]; data rules:
// skylinedaten.h; the run-time rack strips: schrankstreifen.h.
#include <vector>

#include "app/racks/skyline/skylinedaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TPageControl;
class TScrollBox;
class TStaticText;
class TStatusBar;
class TTabSheet;
class TTrackBar;

namespace velorin6 {

class TForm22 : public TForm {
 public:
  explicit TForm22(TComponent* AOwner);

  // Top panel.
  TPanel* frm22_panOben;
  TLabel *frm22_lbl1, *frm22_lblGeraet, *frm22_lbl0, *frm22_lblSchrank;
  TImage *frm22_imgRecords, *frm22_imgSchrankInfo;
  TButton *frm22_btnAktuell, *frm22_btnBeenden;
  TCheckBox* frm22_chkAuto;
  TPageControl* frm22_tabReiter;
  TTabSheet *frm22_tabSchrank, *frm22_tabPanel, *frm22_tabDose;
  TStaticText* frm22_st1_GeraInfo;
  TStatusBar* frm22_stbStatus;
  TTimer* frm22_tmrStart;
  // Page "Schränke".
  TScrollBox* frm22_scr1_Box;
  TCheckListBox* frm22_chk1_SchrankOpts;
  TTrackBar *frm22_trb1_Breite, *frm22_trb1_Hoehe;
  TButton *frm22_btn1_Geraete, *frm22_btn1_Grid;
  TImage *frm22_img1_Funktionen, *frm22_img1_ExtPrg, *frm22_img1_ExtSave, *frm22_img1_ExtOpen, *frm22_img1_Optionen,
      *frm22_img1_Hilfe;
  // Page "Panels".
  TScrollBox* frm22_scr2_Box;
  TCheckListBox* frm22_chk2_PanelOpts;
  TButton* frm22_btn2_Grid;
  TLabel* frm22_lbl2_Panel;
  TImage *frm22_img2_Optionen, *frm22_img2_Hilfe;
  // Page "Dose+Patches".
  TStringGrid* frm22_grd3_Patch;
  TLabel *frm22_lbl3_Info, *frm22_lbl3_Geraet;
  TImage *frm22_img3_RecordsG, *frm22_img3_Export, *frm22_img3_HTML, *frm22_img3_Hilfe;

  // The run-time controls of the last build, rack or panel k at index k - 1; their numbers are the
  // Tags of frm22_tabSchrank and frm22_tabPanel.
  std::vector<TStringGrid*> grdSchrank, grdPanel;
  std::vector<TLabel*> lblSchrTitel, lblSchrInfo;
  std::vector<TImage*> btnSchrFunk;  // the rack functions buttons, as the program's symbols
  std::vector<int> panelSchrank;     // the rack each panel grid was built from

  skyline::Einstellungen e_;
  String zGeraAkt;

  // Window, start and closing.
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm22_tmrStartTimer(TObject* Sender);
  // The build.
  void frm22_btnAktuellClick(TObject* Sender);
  // Grid events, port lists, scrolling, trackbars and options.
  void frm22_btn1_GeraeteClick(TObject* Sender);
  void frm22_btn1_GridClick(TObject* Sender);
  void frm22_btn2_GridClick(TObject* Sender);
  void GridDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void GridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void GridMouseDownK(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void GridMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void GridTopLeftChangedS(TObject* Sender);
  void GridTopLeftChangedK(TObject* Sender);
  void SchrFunkClick(TObject* Sender);
  void frm22_trb1_BreiteChange(TObject* Sender);
  void frm22_trb1_HoeheChange(TObject* Sender);
  void frm22_chk1_SchrankOptsClickCheck(TObject* Sender);
  void frm22_chk2_PanelOptsClickCheck(TObject* Sender);
  // Patch list, status bar, tabs, dialogs and exports.
  void frm22_grd3_PatchDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm22_imgRecordsClick(TObject* Sender);
  void frm22_img3_RecordsGClick(TObject* Sender);
  void frm22_imgSchrankInfoClick(TObject* Sender);
  void frm22_img1_FunktionenClick(TObject* Sender);
  void BildExtern(int Modus);
  void frm22_btnBeendenClick(TObject* Sender);

  int Schraenke() const;
  int Panels() const;
  // Frees the run-time controls of the last build; both counts go to 0.
  void Freigeben();

 private:
  void KopfBauen();
  void SchrankSeiteBauen();
  void PanelSeiteBauen();
  void DoseSeiteBauen();
  void ZoomQuelleMelden(bool an);
  void SchrankBauen(int k, const String& name, int fensterHoehe);
  void PanelBauen(int m, int k, int zeile);
  void Markieren(int k);
  void GeraetedatenDialog(const String& name);
  TStringGrid* Gitter(const std::vector<TStringGrid*>& v, int k) const;
};

extern TForm22* Form22;
}  // namespace velorin6
