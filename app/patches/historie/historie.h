#pragma once
// TForm9 "Gerätehistorie": the current device record and every version kept in the main window's
// history memo side by side, one column each, values that differ from the column to their left
// framed; a chosen version is copied into the main window's field grid, from where the device tab
// stores it.
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

namespace velorin6 {

class TForm9 : public TForm {
 public:
  explicit TForm9(TComponent* AOwner);

  TLabel* frm9_lblGeraet;
  TStringGrid* frm9_grdGeraet;
  TButton *frm13_btnOK, *frm9_btnBeenden;
  TImage *frm9_imgGeraetInfo, *frm9_imgExport, *frm9_imgHTML, *frm9_imgHilfe;
  TTimer* frm9_tmrStart;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm9_tmrStartTimer(TObject* Sender);
  void frm9_grdGeraetDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm13_btnOKClick(TObject* Sender);
  void frm9_imgGeraetInfoClick(TObject* Sender);
  void frm9_imgExportClick(TObject* Sender);
  void frm9_imgHTMLClick(TObject* Sender);
  void frm9_imgHilfeClick(TObject* Sender);
  void frm9_btnBeendenClick(TObject* Sender);
};

extern TForm9* Form9;
}  // namespace velorin6

// Opens the device history modally for the caller `Aufrufer` (its Tag); passed over while it does
// not exist.
void HistorieOeffnen(int Aufrufer);

namespace historie {
// The column record of a history line ("°" as "|"): the record from its first "|" on with field 1
// replaced by the time stamp (the header's text before " > ").
String Spalte(const String& zeile);
// The record a copied version gives: the current record with the fields the version holds (55 at
// most) replaced, field 1 the device's name; later fields (orders, accessories) and SCHUTZ stay.
String Kopie(const String& aktuell, const String& version, const String& name);
}  // namespace historie
