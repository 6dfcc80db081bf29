#pragma once
// TForm17 "Paneldaten - Erweitert": the descriptive fields of one panel of the rack editor's
// layout grid (maker, supplier, dates, picture, model, connector, power, assigned device, remark)
// and its active component. The opener puts the layout grid's row into the Tag of frm17_btnOK and
// shows the dialog modally; OK writes the rows into column 11 of that row and runs the rack
// editor's panel apply. The rules are in schrankerweitertdaten.h.
#include "app/racks/schrankerweitert/schrankerweitertdaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckBox;
class TStatusBar;

namespace velorin6 {

class TForm17 : public TForm {
 public:
  explicit TForm17(TComponent* AOwner);

  TPanel* frm17_panKopf;
  TLabel *frm17_lblSchrank, *frm17_lblPanelInfo, *frm17_lblGeraetZ;
  TButton *frm17_btnOK, *frm17_btnAbbrechen, *frm17_btnAktuell, *frm17_btnLoeschen, *frm17_btnCBKreuz;
  TStringGrid* frm17_grdAngaben;
  TEdit* frm17_edGrafik;
  TCheckBox* frm17_chkStretch;
  TImage *frm17_imgGrafik, *frm17_imgEinladen, *frm17_imgExtPrg, *frm17_imgGeraetZ, *frm17_imgRecords, *frm17_imgExport,
      *frm17_imgHTML, *frm17_imgHilfe;
  TStatusBar* frm17_stbStatus;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm17_btnOKClick(TObject* Sender);
  void frm17_btnAbbrechenClick(TObject* Sender);
  void frm17_grdAngabenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm17_grdAngabenSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm17_edGrafikChange(TObject* Sender);
  void frm17_imgEinladenClick(TObject* Sender);
  void frm17_btnLoeschenClick(TObject* Sender);
  void frm17_chkStretchClick(TObject* Sender);
  void frm17_imgExtPrgClick(TObject* Sender);
  void frm17_imgGeraetZClick(TObject* Sender);
  void frm17_btnCBKreuzClick(TObject* Sender);
  void frm17_imgRecordsClick(TObject* Sender);
  void frm17_imgExportClick(TObject* Sender);
  void frm17_imgHTMLClick(TObject* Sender);
  void frm17_imgHilfeClick(TObject* Sender);

  // The panel entry as read at opening, trimmed.
  const String& EintragBeimOeffnen() const { return zPanel; }

 private:
  erweitert::Werte Werte() const;  // column 1 of rows 0 to 10
  String zPanel;
  erweitert::Einstellungen e_;
};

extern TForm17* Form17;
}  // namespace velorin6

// Opens the extended panel data modally on row `Zeile` of the rack editor's layout grid, for the
// caller mode `Aufrufer` (its Tag). Passed over while the dialog does not exist.
void PaneldatenErweitertOeffnen(int Zeile, int Aufrufer);
