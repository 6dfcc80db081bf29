#pragma once
// The device tab's page "Schrank": one rack that the current device's socket or patches lead to,
// drawn as a rack grid, beside the list of the devices patched into it (with an optional check of
// their panels and ports), the port marks of the selected device, per-panel actions on clicks,
// the port label under the mouse, and the rack grid's zoom and picture export.
#include <functional>
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TButton;
class TCheckListBox;
namespace velorin6 {
class TForm1;
}
class TImage;
class TLabel;
class TStaticText;
class TStringGrid;
class TTimer;
class TTrackBar;

// The devices of a rack found in the device list's row records, and the rack's port data text.
struct SchrankGeraete {
  // Row records "|name|socket|patches|check text|background|text colour|type|".
  std::vector<String> Zeilen;
  // "|" + "<rack>:<panel>:<port>,<background>,<device>|" per patch entry that names the rack.
  String PortDaten = "|";
};
// What the check needs from outside: the colour pair "|background|text|" of a device type and the
// port list "|n|id|id|..." of an active component.
struct SchrankPruefung {
  std::function<String(const String& typ)> Farben;
  std::function<String(const String& komponente)> Ports;
};
// Collects the devices of `rack` from the row records of `liste` (rows 1 to the last, hidden rows
// too). A device is listed when one of the first 25 entries of its socket and patch list names the
// rack exactly. `layout` is the rack's layout text with every field "|"-separated; with `pruefen`
// each entry on the rack is checked against it ("Panelfehler = ...", "Portfehler = ..."). `schritt`
// is called with the row number every `alle` rows.
SchrankGeraete SchrankGeraeteSammeln(const String& rack, const TStringGrid* liste, const String& layout, bool pruefen,
                                     const SchrankPruefung& p, int alle = 0,
                                     const std::function<void(int)>& schritt = {});

// The page itself: the device tab holds it (GeraeteReiter::Schrankseite); its constructor creates the
// page's controls on the main window (their owner) and binds the handlers.
class GeraeteSchrank {
 public:
  explicit GeraeteSchrank(velorin6::TForm1& Fenster);
  GeraeteSchrank(const GeraeteSchrank&) = delete;
  GeraeteSchrank& operator=(const GeraeteSchrank&) = delete;

  TButton *frm1_btn3_Schrank = nullptr, *frm1_btn3_Aktuell = nullptr;
  TStringGrid *frm1_grd3_Schrank = nullptr, *frm1_grd3_Geraet = nullptr;
  TCheckListBox *frm1_chk3_SchrankOpts = nullptr, *frm1_chk3_GeraeteOpts = nullptr;
  TTrackBar* frm1_trb3_SchrHoehe = nullptr;
  TLabel *frm1_lbl3_PortDaten = nullptr, *frm1_lbl3_8 = nullptr;
  TStaticText* frm1_st3_GeraInfo = nullptr;
  TImage *frm1_img3_GListe = nullptr, *frm1_img3_GInfo = nullptr, *frm1_img3_PanFunkt = nullptr,
         *frm1_img3_SchrankMenu = nullptr;
  TImage *frm1_img3_ZoomK = nullptr, *frm1_img3_ZoomB = nullptr, *frm1_img3_ZoomH = nullptr, *frm1_img3_ZoomP = nullptr,
         *frm1_img3_ZoomM = nullptr;
  TImage *frm1_img3_ExtPrg = nullptr, *frm1_img3_ExtSave = nullptr, *frm1_img3_ExtOpen = nullptr;
  TTimer *frm1_tmrG_Select = nullptr, *frm1_tmrHoehe = nullptr;
  String zMausInfoText;  // the text the port label shows

  void frm1_cb3_SchrankClick(TObject* Sender);
  void frm1_cb3_SchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm1_btn3_SchrankClick(TObject* Sender);
  void frm1_btn3_AktuellClick(TObject* Sender);
  void frm1_chk3_SchrankOptsClickCheck(TObject* Sender);
  void frm1_chk3_GeraeteOptsClickCheck(TObject* Sender);
  void frm1_grd3_GeraetDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grd3_GeraetSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm1_tmrG_SelectTimer(TObject* Sender);
  void frm1_grd3_SchrankDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_grd3_SchrankMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void frm1_grd3_SchrankMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_trb3_SchrHoeheChange(TObject* Sender);
  void frm1_img3_GeraetClick(TObject* Sender);
  void frm1_img3_GInfoClick(TObject* Sender);
  void frm1_img3_GListeClick(TObject* Sender);
  void frm1_img3_PanFunktClick(TObject* Sender);
  void frm1_img3_SchrankMenuClick(TObject* Sender);

 private:
  void Erzeugen(velorin6::TForm1* form);
};
