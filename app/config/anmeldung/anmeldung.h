#pragma once
// The login and password dialog (Form4), shared by the programs. The caller puts the mode into the
// Tag of frm4_btnOK (0 login, 1 change of the own password) and shows the dialog modally. A login
// that ends without success ends the program (AnmeldungAbgebrochen).
//
// Each program derives its own TForm4 from AnmeldeDialog and gives what the dialog needs of its
// main window beyond the program window (the functions under "Host").
#include "app/config/benutzerdatei.h"
#include "platform/vcl/forms/vcl.h"

class AnmeldeDialog : public TForm {
 public:
  explicit AnmeldeDialog(TComponent* AOwner);

  TLabel* frm4_lbl5;  // program and version; Ctrl + right click switches debug mode
  TLabel* frm4_lbl1;
  TEdit* frm4_edName;
  TLabel* frm4_lbl2;
  TEdit* frm4_edPasswort1;
  TLabel* frm4_lbl3;
  TEdit* frm4_edPasswort2;
  TButton* frm4_btnOK;  // Tag: 0 login, 1 password change
  TButton* frm4_btnBeenden;

  bool oEnde = false;  // set when OK finished successfully during this showing

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void frm4_btnOKClick(TObject* Sender);
  void frm4_btnBeendenClick(TObject* Sender);
  void frm4_edNameChange(TObject* Sender);
  void frm4_edPasswort1Change(TObject* Sender);
  void frm4_lbl5MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // The inputs of the wide form kept consistent on every change of the name or a password: the
  // password field needs a name, "&OK" a name and more than 3 characters of password.
  void EingabenPruefen(TObject* Sender);

 protected:
  // The wide form of the scanner and the editor (452 x 148): each label beside its field, the
  // buttons below them, "&OK" off until EingabenPruefen (on every input's change) allows it. The
  // two buttons carry these programs' names there, frm4_cmdOK and frm4_cmdBeenden.
  void BreitAnordnen();

  // --- Host: what the dialog needs of the program's main window ---
  // The user logged in: the main window's user label gets Beschriftung and its information box
  // is rebuilt.
  virtual void AngemeldetZeigen(const String& Beschriftung) = 0;
  // A login that ended without success: the program ends.
  virtual void AnmeldungAbgebrochen() = 0;
  // Ctrl + right click on the title: debug mode switched.
  virtual void DebugUmschalten() = 0;

 private:
  void Anmelden();
  void PasswortAendern();
};
