#pragma once
// TForm13 "Geräte Patchangaben": the socket entry and the patches of the current device in the
// patch grid (left half) with the input panel that edits one row (pickers of rack, panel and port,
// or another device's port), the check against other devices, and the rack view of the selected
// row (right half). The window, its settings and small handlers are in geraetpatch.cpp; loading,
// the grid and the hand-back in patchgitter.cpp; the pickers and the check in eingabe.cpp; the rack
// view and the port occupancy in schrankansicht.cpp. The entry rules are in patchdaten.h.
#include <vector>

#include "app/patches/geraetpatch/patchzustand.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TListBox;
class TRichEdit;
class TSplitter;
class TStaticText;
class TTrackBar;
class TProgressBar;
class TImageList;

namespace velorin6 {

class TForm13 : public TForm, public PatchZustand {
 public:
  explicit TForm13(TComponent* AOwner);
  ~TForm13() override;

  // ---- Patch half ----
  TPanel *frm13_panLeft, *frm13_panInfo;
  TLabel *frm13_lbl0, *frm13_lblInfo, *frm13_lbl_iRow, *frm13_lblPortDaten;
  TButton *frm13_btnBeenden, *frm13_btnAktuell, *frm13_btnPortDaten;
  TImage *frm13_imgBeenden, *frm13_imgRecords, *frm13_imgOptionen, *frm13_imgExport, *frm13_imgHilfe,
      *frm13_imgStruktur, *frm13_imgHTML;
  TStringGrid* frm13_grdPatch;
  TCheckListBox* frm13_chkOpts;
  TStaticText* frm13_stPatch;
  TSplitter* frm13_splSplitter;

  // ---- Rack half ----
  TPanel* frm13_panRight;
  TLabel *frm13_lblSchrank0, *frm13_lblSchrank, *frm13_lblSchrankGr0, *frm13_lblSchrankGr, *frm13_lblDaten,
      *frm13_lblHoehe;
  TImage *frm13_imgSchrankGr, *frm13_imgSchrankMenu, *frm13_imgOptionenS, *frm13_imgWarnungS_2, *frm13_imgZoomK,
      *frm13_imgZoomB, *frm13_imgZoomH, *frm13_imgZoomP, *frm13_imgZoomM, *frm13_imgExtPrg, *frm13_imgExtSave,
      *frm13_imgExtOpen, *frm13_imgFunktionen;
  TButton *frm13_btnSchrank, *frm13_btnSchrVorsch;
  TCheckBox* frm13_chkVorschau;
  TStringGrid* frm13_grdSchrank;
  TCheckListBox* frm13_chkOptsS;
  TTrackBar* frm13_trbSchrHoehe;
  TProgressBar* frm13_proBalken;
  TStaticText* frm13_stGeraInfo;
  TRichEdit* frm13_rtfPseudo;
  TImageList* frm13_imgSymbole;

  // ---- Input panel ----
  TPanel *frm13_panEingabe_2, *frm13_panAktuell_2;
  TLabel *frm13_lbl25_2, *frm13_lblAuswahl_2, *frm13_lbl35_2, *frm13_lblInfoOpt_2, *frm13_lblSchrank_2,
      *frm13_lblPort_2;
  TListBox *frm13_lbSchrank_2, *frm13_lbPanel_2, *frm13_lbPorts_2, *frm13_lbGeraet_2;
  TEdit *frm13_edPanel_2, *frm13_edPorts_2;
  TImage *frm13_imgGeraZu_2, *frm13_imgGeraInfo_2, *frm13_imgAbbruch_2, *frm13_imgLoeschen_2, *frm13_imgHilfe_2,
      *frm13_imgStruktur2_2;
  TButton *frm13_btnEintragen_2, *frm13_btnAbbruch_2, *frm13_btnPruefen_2, *frm13_btnGeraet_2;
  TCheckBox* frm13_chkPruefen_2;
  TRichEdit* frm13_rtfPruefen_2;

  TTimer *frm13_tmrStart, *frm13_tmrSelect, *frm13_tmrHoehe;

  // ---- Window and settings (geraetpatch.cpp) ----
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm13_panEingabe_2Resize(TObject* Sender);
  void frm13_splSplitterCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void frm13_chkOptsClickCheck(TObject* Sender);
  void frm13_chkOptsSClickCheck(TObject* Sender);
  void frm13_chkPruefen_2Click(TObject* Sender);
  void frm13_chkVorschauClick(TObject* Sender);
  void frm13_imgOptionenClick(TObject* Sender);
  void frm13_imgOptionenSClick(TObject* Sender);
  void frm13_imgExportClick(TObject* Sender);
  void frm13_imgHilfeClick(TObject* Sender);
  void frm13_imgSchrankGrClick(TObject* Sender);
  void frm13_imgSchrankMenuClick(TObject* Sender);
  void frm13_imgStruktur2_2Click(TObject* Sender);
  void frm13_lblPortDatenClick(TObject* Sender);
  void frm13_imgBeendenClick(TObject* Sender);

  // ---- Loading, grid, row editing, hand-back (patchgitter.cpp) ----
  void frm13_tmrStartTimer(TObject* Sender);
  void frm13_btnAktuellClick(TObject* Sender);
  void frm13_grdPatchDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm13_grdPatchMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm13_grdPatchMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm13_grdPatchSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm13_grdPatchDblClick(TObject* Sender);
  void frm13_btnEintragen_2Click(TObject* Sender);
  void frm13_btnAbbruch_2Click(TObject* Sender);
  void frm13_imgLoeschen_2Click(TObject* Sender);
  void frm13_imgGeraZu_2Click(TObject* Sender);
  void frm13_btnGeraet_2Click(TObject* Sender);
  void frm13_imgGeraInfo_2Click(TObject* Sender);
  void frm13_imgRecordsClick(TObject* Sender);
  void frm13_btnBeendenClick(TObject* Sender);

  // ---- Pickers and check (eingabe.cpp) ----
  void frm13_lbSchrank_2Click(TObject* Sender);
  void frm13_lbSchrank_2DblClick(TObject* Sender);
  void frm13_lbPanel_2Click(TObject* Sender);
  void frm13_lbPorts_2Click(TObject* Sender);
  void frm13_lbGeraet_2Click(TObject* Sender);
  void frm13_edPanel_2DblClick(TObject* Sender);
  void frm13_panAktuell_2Click(TObject* Sender);
  void frm13_lbSchrank_2DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm13_lbPanel_2DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm13_lbPorts_2DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm13_btnPruefen_2Click(TObject* Sender);

  // ---- Rack view (schrankansicht.cpp) ----
  void frm13_tmrSelectTimer(TObject* Sender);
  void frm13_btnSchrVorschClick(TObject* Sender);
  void frm13_btnPortDatenClick(TObject* Sender);
  void frm13_trbSchrHoeheChange(TObject* Sender);
  void frm13_tmrHoeheTimer(TObject* Sender);
  void frm13_grdSchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm13_grdSchrankMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm13_grdSchrankMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm13_imgFunktionenClick(TObject* Sender);

  // ---- Shared inside the dialog ----
  bool Editiermodus() const;                  // the edit marker is 7 or 8
  bool Anzeigemodus() const;                  // the close button reads "Beenden"
  bool Geraetemodus() const;                  // the rack list has "[Geräteport]" selected
  void EingabeLayout();                       // the input panel's edits and lists by EingabeFrei
  void SchrankZeigen(const String& schrank);  // rack name, group and record above the rack view
  String Annotation(const String& schrank, const String& panel) const;  // "  (<type>)" or ""
  void ZeileSpeichern(int zeile, const String& schrank, const String& panel, const String& port);
  int iAufrufer = 1;  // the caller code taken at show

 private:
  // The constructor's builders, one per area of the window (geraetpatch.cpp).
  void PatchhaelfteBauen();
  void SchrankhaelfteBauen();
  void EingabefeldBauen();
  void EreignisseBinden();
  // Lays out "Vorschau aktiv" and the symbol row of the rack half for its width R.
  void VorschauPlatzieren(int R);
  std::vector<TImage*> symbolreihe_;  // the zoom and picture symbols right of "Vorschau aktiv"
};

extern TForm13* Form13;
}  // namespace velorin6

// Opens the patch dialog modally for the caller `Aufrufer` (its Tag); passed over while the dialog
// does not exist.
void PatchdialogOeffnen(int Aufrufer);
// The row of the device field editor the dialog writes back to (0: display only).
void PatchdialogZeileSetzen(int Zeile);
// The grids of the patch dialog, the device history and the range functions take the program's
// column titles and widths (see Formularoeffner::PatchgitterEinrichten).
void PatchgitterEinrichten(const String& SchrankTitel, const String& SchrankBreiten, const String& GeraeteTitel,
                           const String& GeraeteBreiten);
// Fills the patch area's entries of the opener table (Oeffner()) for the libraries below it.
void PatchOeffnerEintragen();
