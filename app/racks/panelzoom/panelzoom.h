#pragma once
// TForm15 "Panelzoom": one panel of a rack grid enlarged, the devices patched to its ports, the
// device under the mouse and the device records. The opener puts its caller mode into the Tag of
// frm15_imgHilfe and the panel's row of its rack grid into the form's Tag, then shows it modally;
// the caller mode chooses the rack grid read and the window disabled while the zoom is open
// (panelzoom.cpp). The data rules are in panelzoomdaten.h.
#include <functional>

#include "app/racks/panelzoom/panelzoomdaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TListColumn;
class TListItem;
class TListView;
class TStaticText;
class TStatusBar;
class TTrackBar;

namespace velorin6 {

class TForm15 : public TForm {
 public:
  explicit TForm15(TComponent* AOwner);

  TPanel *frm15_panPanel, *frm15_panGeraete;
  TSplitter* frm15_splSplitter;
  TLabel *frm15_lblSchrank, *frm15_lblInfoS, *frm15_lblInfoP, *frm15_lblFilter, *frm15_lbl10;
  TStringGrid *frm15_grdPanel, *frm15_grdGeraete;
  TStaticText* frm15_stGeraInfo;
  TImage *frm15_imgSchrankMenu, *frm15_imgOptionen, *frm15_imgGListe, *frm15_imgRecords, *frm15_imgHilfe;
  TCheckListBox* frm15_chkSchrankOpts;
  TButton *frm15_btnAktuell, *frm15_btnBeenden;
  TListView* frm15_lvTabelle;
  TTrackBar* frm15_trbHover;
  TStatusBar* frm15_stbStatus;
  TTimer* frm15_tmrStart;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm15_tmrStartTimer(TObject* Sender);
  void frm15_btnAktuellClick(TObject* Sender);
  void frm15_btnBeendenClick(TObject* Sender);
  void frm15_splSplitterCanResize(TObject* Sender, int& NewSize, bool& Accept);
  void frm15_grdPanelDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm15_grdPanelMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm15_grdPanelMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm15_lvTabelleSelectItem(TObject* Sender, TListItem* Item, bool Selected);
  void frm15_imgRecordsClick(TObject* Sender);
  void frm15_lvTabelleColumnClick(TObject* Sender, TListColumn* Column);
  void frm15_lvTabelleCompare(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare);
  void frm15_trbHoverChange(TObject* Sender);
  void frm15_chkSchrankOptsClickCheck(TObject* Sender);
  void frm15_imgOptionenClick(TObject* Sender);
  void frm15_imgSchrankMenuClick(TObject* Sender);
  void frm15_imgGListeClick(TObject* Sender);
  void frm15_imgHilfeClick(TObject* Sender);

  // The device under the mouse ("" when the mouse is on no patched port).
  const String& HoverGeraet() const { return zHoverGeraet; }

 private:
  TStringGrid* Quelle(int& zeile);     // the caller's rack grid and row, nullptr when there is none
  TCustomForm* Aufrufer() const;       // the window disabled while the zoom is open
  void Datensatz(const String& name);  // the record dialog of a device of the main window's list

  panelzoom::Einstellungen e_;
  String zHoverGeraet;
  bool oPatchKabelAlt = false, oPortNameAlt = false;
  bool oZielVersteckt = false;  // the line editor's target panel was hidden at opening
  int iSortSpalte = -1, iSortRichtung = 1;
  TCustomForm* aufrufer_ = nullptr;
};

extern TForm15* Form15;
}  // namespace velorin6

// Opens the panel zoom modally on row `Zeile` of the rack grid of caller mode `Aufrufer`. Passed
// over while the zoom does not exist.
void PanelzoomOeffnen(int Zeile, int Aufrufer);

namespace panelzoom {
// Windows whose rack grids exist only at run time (the skyline, the rack groups) tell the zoom
// which grid their current view shows: the source is asked at each refresh for caller mode
// `aufrufer`; an empty function removes it.
void QuelleMelden(int aufrufer, std::function<TStringGrid*()> quelle);
}  // namespace panelzoom
