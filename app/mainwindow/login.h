#pragma once
// The login and password dialog of the main program. The caller puts the mode into the Tag of
// frm4_btnOK (0 login, 1 change of the own password) and shows the dialog modally. A login that
// ends without success sets the Tag of Form1->frm1_MenuDatei_Beenden to 98 and closes the main
// window, which ends the program.
#include <functional>

#include "platform/vcl/forms/vcl.h"

class TForm4 : public TForm {
 public:
  explicit TForm4(TComponent* AOwner);

  TLabel* frm4_lbl5;  // program and version; Ctrl + right click switches debug mode
  TLabel* frm4_lbl1;
  TEdit* frm4_edName;
  TLabel* frm4_lbl2;
  TEdit* frm4_edPasswort1;
  TLabel* frm4_lbl3;
  TEdit* frm4_edPasswort2;
  TButton* frm4_btnOK;       // Tag: 0 login, 1 password change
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

 private:
  void Anmelden();
  void PasswortAendern();
};

extern TForm4* Form4;

// A stored user line as a record: trimmed, and unscrambled unless it starts with "|".
String BenutzerDatensatz(const String& Zeile);

// Index of the first record of Form1->frm1_slBenutzer whose name (field 1, trimmed) equals Name
// byte for byte; -1 when there is none. Datensatz receives the unscrambled record.
int BenutzerSuchen(const String& Name, String* Datensatz = nullptr);

// Loads "benutzer.ini" of Form1->zKonfigPfad into Form1->frm1_slBenutzer, sorted case-insensitively
// as the lines are stored, each scrambled line unscrambled in place. Without the file the list gets
// the two default users of the installation (nothing is written) and the result is false.
bool BenutzerDateiLaden();

// Replaces field 2 of one user's line in "benutzer.ini" of Form1->zKonfigPfad by Feld2. The file
// is read again first under the file's lock (held until the replacement), so that changes made
// meanwhile or at the same time by other workstations survive; only this
// user's line changes, every plain line is stored scrambled, and the file is replaced atomically
// with mode 0600. Without a file the user list of the main window is written. Throws when the file
// no longer holds the user or cannot be written.
void BenutzerDateiSchreiben(const String& Name, const String& Feld2);

// One change of "benutzer.ini" of Form1->zKonfigPfad beside other workstations: the file is read
// again (the user list of the main window when there is none), Aenderung changes its plain records
// and, unless it returns false, they are sorted case-insensitively and the file is replaced
// atomically with mode 0600, every line scrambled. Datensaetze receives the records written.
// Returns false when Aenderung refused the change (nothing written); throws when the file cannot be
// written.
bool BenutzerDateiAendern(const std::function<bool(TStringList&)>& Aenderung, TStringList& Datensaetze);
