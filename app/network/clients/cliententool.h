#pragma once
// TForm16 "Cliententool": the running workstations from their client files (page "User") and the
// distribution of update files into the users' program folders with a report of their kunde.ini
// (page "Update").
#include <vector>

#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

namespace velorin6 {

class TForm16 : public TForm {
 public:
  explicit TForm16(TComponent* AOwner);

  TPageControl* frm16_tabReiter;
  TTabSheet *frm16_tab1_User, *frm16_tab2_Update;
  // Page "User"
  TStringGrid* frm16_grd1_Client;
  TLabel* frm16_lbl1_Anzahl;
  TButton* frm16_btn1_Aktuell;
  TCheckBox* frm16_chk1_AutoCheck;
  TTrackBar* frm16_trb1_Minuten;
  TImage *frm16_img1_Export, *frm16_img1_Hilfe;
  // Page "Update"
  TImage *frm16_img2_Kopieren, *frm16_img2_Aktuell, *frm16_img2_AktuellU, *frm16_img2_INILesen,
      *frm16_img2_INILesenNetz, *frm16_img2_OrdnerUpdate, *frm16_img2_OrdnerUser, *frm16_img2_Textfile,
      *frm16_img2_Anleitung, *frm16_img2_Export, *frm16_img2_Hilfe;
  TButton* frm16_btn2_Updaten;
  TLabel *frm16_lbl2_Akt1, *frm16_lbl2_Akt2, *frm16_lbl2_1;
  TFileListBox *frm16_flb2_Update, *frm16_flb2_User;
  TListBox* frm16_lb2_Logbuch;
  TRichEdit* frm16_rtf2_Pseudo;
  TButton* frm16_btnBeenden;
  TStatusBar* frm16_StatusBar1;
  TTimer *frm16_tmrStart, *frm16_tmrMinuten;

  int iMinuten = 5;
  bool oAutoCheck = true;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm16_tmrStartTimer(TObject* Sender);
  void frm16_tmrMinutenTimer(TObject* Sender);
  void frm16_btn1_AktuellClick(TObject* Sender);
  void frm16_chk1_AutoCheckClick(TObject* Sender);
  void frm16_trb1_MinutenChange(TObject* Sender);
  void frm16_grd1_ClientSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void frm16_grd1_ClientDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm16_img2_AktuellClick(TObject* Sender);
  void frm16_img2_AktuellUClick(TObject* Sender);
  void frm16_img2_KopierenClick(TObject* Sender);
  void frm16_btn2_UpdatenClick(TObject* Sender);
  void frm16_img2_INILesenClick(TObject* Sender);
  void frm16_img2_INILesenNetzClick(TObject* Sender);
  void frm16_btnBeendenClick(TObject* Sender);

 private:
  void Log(const String& Text);
  bool Recht59();
  // The start of a run over the user folders: false (after the message) when there is none, else
  // "&Beenden" disabled and the busy cursor.
  bool LaufBeginnen(const std::vector<String>& User);
  // One user folder of a run: the progress moved, the entry selected, label and log written.
  String Benutzerschritt(const String& Eintrag, int n, const String& Text);
};

extern TForm16* Form16;
}  // namespace velorin6
