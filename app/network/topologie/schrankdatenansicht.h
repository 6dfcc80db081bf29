#pragma once
// The topology dialog's tabs "Schrankdaten" and "Schrankansicht": the rack chosen in the rack data
// combo (or marked in the rack list or the site plan's rack list), its field grid, the drawn rack
// with its panel height, options, quick info and zoom, the line editor for a marked panel, the port
// occupancy and the small symbols that open the main window's rack function menu for a rack.
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"

namespace velorin6 {
class TForm24;
}

class Schrankdatenansicht {
 public:
  // Builds the controls the two tabs add to the dialog's (named "frm24_...") and binds the
  // handlers.
  explicit Schrankdatenansicht(velorin6::TForm24& f);

  TButton* btn5_SchrVorsch;
  TTimer* tmrHoehe;
  TProgressBar* pro5_Balken;
  TImage *img3_SchrankInfo, *img5_SchrankInfo, *img5_Leitungen, *img5_Funktionen, *img1_SchrAnsicht, *img2_SchrAnsicht,
      *img2_SchrankMenu, *img4_SchrAnsicht, *img4_SchrankMenu;
  TImage *img5_ZoomK, *img5_ZoomB, *img5_ZoomH, *img5_ZoomP, *img5_ZoomM, *img5_ExtPrg, *img5_ExtSave, *img5_ExtOpen;
  // How often the rack view was drawn (the panel height's timer draws it once after the last move).
  int Zeichnungen = 0;

  void cb3_SchrankClick(TObject* Sender);
  void cb3_SchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void clb4_SchrankClick(TObject* Sender);
  void grd3_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void btn5_SchrVorschClick(TObject* Sender);
  void btn5_PortDatenClick(TObject* Sender);
  void trb5_SchrHoeheChange(TObject* Sender);
  void tmrHoeheTimer(TObject* Sender);
  void grd5_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void grd5_SchrankMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void grd5_SchrankMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void img5_LeitungenClick(TObject* Sender);
  void img5_FunktionenClick(TObject* Sender);
  void rtfS5_SchrInfoDblClick(TObject* Sender);
  // "Schrankansicht" beside the rack list (1), in the topology's (2) and the site plan's (4) quick
  // info.
  void SchrAnsichtClick(int quelle);
  // The rack function menu for the rack of origin `code` (0, 2, 3, 4, 5, 41, 42).
  void SchrankMenue(int code);

 private:
  velorin6::TForm24& f_;
  // The panel height of the rack view.
  int hoehe_ = 20;
};
