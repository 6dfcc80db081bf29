#pragma once
// TForm31 "Quarvo_ZizoVezu": the help-desk program's orders (read from its order file) with a
// status filter, a search restricted to one column, colours and status symbols, order details,
// export and its own settings; and the function that starts the help-desk program or loads the
// orders.
#include "app/network/clients/quarvodaten.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

namespace velorin6 {

class TForm31 : public TForm {
 public:
  explicit TForm31(TComponent* AOwner);

  TStringGrid* frm31_grdListe;
  TCheckListBox* frm31_chkOpts;
  TComboBox* frm31_cbBereich;
  TButton *frm31_btnAktuell, *frm31_btnBereich, *frm31_btnSuchen, *frm31_btnBeenden;
  TEdit* frm31_edSuche;
  TCheckBox* frm31_chkGrKlein;
  TImage *frm31_imgOptionen, *frm31_imgInfo, *frm31_imgExport, *frm31_imgHTML, *frm1_img1_Hilfe;
  TLabel *frm31_lblZeit, *frm31_lblAnz;
  TProgressBar* frm31_proBalken;
  TStatusBar* frm31_sbStatusbar;
  TPanel* frm31_panLegende;
  TImage* frm31_imgLegende[8];
  TLabel* frm31_lblLegende[8];
  TTimer* frm31_tmrStart;

  quarvo::Optionen Optionen;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm31_tmrStartTimer(TObject* Sender);
  void frm31_btnAktuellClick(TObject* Sender);
  void frm31_btnBereichClick(TObject* Sender);
  void frm31_cbBereichChange(TObject* Sender);
  void frm31_btnSuchenClick(TObject* Sender);
  void frm31_edSucheClick(TObject* Sender);
  void frm31_edSucheEnter(TObject* Sender);
  void frm31_chkOptsClickCheck(TObject* Sender);
  void frm31_imgOptionenClick(TObject* Sender);
  void frm31_imgInfoClick(TObject* Sender);
  void frm31_imgExportClick(TObject* Sender);
  void frm31_imgHTMLClick(TObject* Sender);
  void frm1_img1_HilfeClick(TObject* Sender);
  void frm31_btnBeendenClick(TObject* Sender);
  void frm31_grdListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
};

extern TForm31* Form31;
}  // namespace velorin6

// Mode 1 starts the help-desk program; modes 2 and 3 load its orders into the order list for
// `Name` (the current device's name when empty). "" on every failure.
String QuarvoZizoVezu(int Modus, const String& Name);
