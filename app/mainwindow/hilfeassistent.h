#pragma once
// The help assistant "Hilfeassistent" (Form35): a small window beside the main window that explains
// on three pages how devices, racks and networks are documented, with links that open the places
// where that work is done.
#include "platform/vcl/forms/vcl.h"

class TPageControl;
class TTabSheet;
class TCustomTabControl;

namespace velorin6 {

class TForm35 : public TForm {
 public:
  explicit TForm35(TComponent* AOwner);

  TImage *frm35_imgGeraet, *frm35_imgSchraenke, *frm35_imgLeitungen;
  TLabel* frm35_lblMarker;
  TPageControl* frm35_tabReiter;
  TTabSheet *frm35_tabGeraet, *frm35_tabSchrank, *frm35_tabLeitung;
  // Links (blue, underlined) and pictures of the pages.
  TLabel *frm35_lbl1_10, *frm35_lbl2_10, *frm35_lbl2_20, *frm35_lbl2_26, *frm35_lbl2_27;
  TLabel *frm35_lbl3_15, *frm35_lbl3_23, *frm35_lbl3_26, *frm35_lbl3_27;
  TLabel *frm35_lbl1_Struktur, *frm35_lbl2_Struktur, *frm35_lbl3_Struktur;
  TImage *frm35_img1_Feld, *frm35_img1_ReiterS, *frm35_img1_AuswahlS, *frm35_img3_Leitung;
  TImage *frm35_img1_Hilfe, *frm35_img2_Hilfe, *frm35_img3_Hilfe;

  void frm35_imgGeraetClick(TObject* Sender);
  void frm35_imgSchraenkeClick(TObject* Sender);
  void frm35_imgLeitungenClick(TObject* Sender);
  void frm35_tabReiterChange(TObject* Sender);
  void frm35_lbl1_10Click(TObject* Sender);
  void frm35_img1_ReiterSClick(TObject* Sender);
  void frm35_img1_AuswahlSClick(TObject* Sender);
  void frm35_lbl2_10Click(TObject* Sender);
  void frm35_lbl2_20Click(TObject* Sender);
  void frm35_lbl2_26Click(TObject* Sender);
  void frm35_lbl2_27Click(TObject* Sender);
  void frm35_img3_LeitungClick(TObject* Sender);
  void frm35_lbl3_23Click(TObject* Sender);
  void frm35_lbl1_StrukturClick(TObject* Sender);
  void frm35_img1_HilfeClick(TObject* Sender);
  void frm35_img2_HilfeClick(TObject* Sender);
  void frm35_img3_HilfeClick(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void frm35_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);

 private:
  void Seite(int index);
};

extern TForm35* Form35;
}  // namespace velorin6

// Shows the help assistant beside the main window; passed over while it does not exist.
void AssistentZeigen();
