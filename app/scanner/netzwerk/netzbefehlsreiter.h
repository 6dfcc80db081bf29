#pragma once
// The network commands on the scanner's "Netzwerk" tab and around it: the account for the adapter
// query ("Benutzer:", "Passwort:", "Zeichen anzeigen"), the buttons "&Adapter ermitteln" and
// "&CMD  Shell...", the popup of the tool button "Shell" (frm1_popCMD), the popup "Weitere
// Netzwerkfunktionen" (frm1_popNetzMenue), the network log's export, clear, copy, clipboard and
// help images, the drive mapping image of the entries tab and the tree popup of a server
// (frm1_popTreeSP). The controls belong to the main window; this object keeps their handlers.
class TForm;
class TLabel;
class TCheckBox;
class TButton;
class TEdit;
class TImage;
class TPopupMenu;
class TMenuItem;

namespace scanner {

class TForm1;

class NetzBefehlsReiter {
 public:
  // Makes the account's two edits, the network tab's first controls in the window's creation
  // order; Bauen() makes the rest.
  explicit NetzBefehlsReiter(TForm1& Fenster);
  void Bauen();

  // The account of the drive mapping and the adapter query.
  TEdit *frm1_ed4_Benutzer, *frm1_ed4_Password;

  void frm1_btn4_AdapterClick();
  void frm1_img2_MappingClick();
  void frm1_btn4_CMDClick();
  void frm1_img4_NetzfunktionenClick();
  void frm1_menuNetz_IPCalcClick();
  void frm1_menuNetz_NetzVerwaltungClick();
  void frm1_chk4_PasswordClick();
  void frm1_ed4_BenutzerChange();
  void frm1_ed4_PasswordChange();
  void frm1_img4_ExportClick();
  void frm1_img4_SchereClick();
  void frm1_img4_ZWkopierenClick();
  void frm1_img4_HIlfeClick();

  TLabel *frm1_lbl4_Benutzer, *frm1_lbl4_Password;
  TCheckBox* frm1_chk4_Password;
  TButton *frm1_btn4_Adapter, *frm1_btn4_CMD;
  TImage *frm1_img4_Netzfunktionen, *frm1_img4_Export, *frm1_img4_Schere, *frm1_img4_ZWkopieren, *frm1_img4_ZW,
      *frm1_img4_HIlfe, *frm1_img2_Mapping;
  TPopupMenu *frm1_popCMD, *frm1_popNetzMenue, *frm1_popTreeSP;

 private:
  TForm1& f_;
  void PopupsBauen();
};

}  // namespace scanner
