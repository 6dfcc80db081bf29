#pragma once
// TForm21 "Statistiken": the devices of the main window's device list counted by the value of one
// column, as a list and as a bar chart, and handed to the spreadsheet program as a workbook. The
// window's Tag on entry is the statistic (1 device types ... 5 port status). Settings in kunde.ini
// [Statistik]. The data rules are in statistikdaten.h.
#include "app/racks/statistik/statistikdaten.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TComboBox;
class TOpenDialog;
class TStatusBar;

namespace velorin6 {

class TForm21 : public TForm {
 public:
  explicit TForm21(TComponent* AOwner);

  TLabel *frm21_lblStatistik, *frm21_lblAnzahl, *frm21_lbl2, *frm21_lbl5, *frm21_lbl10, *frm21_lblFilter;
  TImage *frm21_imgExport, *frm21_imgHTML, *frm21_imgAuswahl, *frm21_imgOptionen, *frm21_imgHilfe;
  TStringGrid *frm21_grdStatistik, *frm21_grdChart;
  TComboBox *frm21_cbStatistik, *frm21_cbChart;
  TButton *frm21_btnErstellen, *frm21_btnBeenden, *frm21_btnExcel;
  TEdit* frm21_edExcel;
  TCheckListBox* frm21_chkOpts;
  TOpenDialog* frm21_dlgOpen;
  TStatusBar* frm21_StatusBar1;

  // Window fields.
  String zProgramm;
  int iChart = 0;
  bool oLegende = false, oAnzahl = false;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm21_btnErstellenClick(TObject* Sender);
  void frm21_btnExcelClick(TObject* Sender);
  void frm21_btnBeendenClick(TObject* Sender);
  void frm21_cbStatistikChange(TObject* Sender);
  void frm21_cbStatistikDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm21_cbChartChange(TObject* Sender);
  void frm21_edExcelChange(TObject* Sender);
  void frm21_imgAuswahlClick(TObject* Sender);
  void frm21_chkOptsClickCheck(TObject* Sender);
  void frm21_imgOptionenClick(TObject* Sender);
  void frm21_grdStatistikDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm21_grdChartDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm21_imgExportClick(TObject* Sender);
  void frm21_imgHTMLClick(TObject* Sender);
  void frm21_imgHilfeClick(TObject* Sender);

  // The workbook of the last export ("" before the first).
  const String& Arbeitsmappe() const { return zMappe; }

 private:
  void FensterBauen();
  void AuswahlBauen();
  void EinstellungenLesen();
  void EinstellungenSchreiben();
  statistik::Einstellungen E;
  String zMappe;
};

extern TForm21* Form21;
}  // namespace velorin6
