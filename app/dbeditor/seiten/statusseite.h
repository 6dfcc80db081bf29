#pragma once
// The Status page of the database editor: the status log with its symbols (database information,
// saving, export, clearing, the word-wrap option), the page's second connect button and its
// connection label.
#include "platform/vcl/core/types.h"

class TButton;
class TCheckListBox;
class TImage;
class TLabel;
class TObject;

namespace dbeditor {

class TForm1;

class StatusSeite {
 public:
  // Builds the page's controls on the main window's tab (owned by the window, found by name).
  explicit StatusSeite(TForm1& Fenster);

  TButton* frm1_btn1_dbConnect{};
  TLabel* frm1_lbl1_Info{};
  TImage *frm1_img1_Optionen{}, *frm1_img1_Infos{}, *frm1_img1_Export{}, *frm1_img1_Schere{}, *frm1_img1_LogSichern{},
      *frm1_img1_Hilfe{};
  TCheckListBox* frm1_clb1_Optionen{};
  // The page's symbols in their column at x (after a resize).
  void StatusSymboleSetzen(int x);
  void frm1_img1_InfosClick(TObject* Sender);
  void frm1_img1_LogSichernClick(TObject* Sender);
  void frm1_img1_ExportClick(TObject* Sender);
  void frm1_img1_SchereClick(TObject* Sender);
  void frm1_img1_OptionenClick(TObject* Sender);
  // Tag 99 on the list: the stored flag shown (program start).
  void frm1_clb1_OptionenClickCheck(TObject* Sender);
  void frm1_img1_HilfeClick(TObject* Sender);

 private:
  TForm1& f_;
};

}  // namespace dbeditor
