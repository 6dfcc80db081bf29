// The login prompt of the database connection.
#include "app/mainwindow/datenbankanmeldung.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

TfrmDBLogin::TfrmDBLogin(TComponent* AOwner) : TForm(AOwner) {
  Name = "frmDBLogin";
  Caption = "Datenbank-Anmeldung";
  BorderStyle = bsDialog;
  Position = poMainFormCenter;
  ClientWidth = 300;
  ClientHeight = 110;
  auto place = [this](TControl* c, int x, int y, int w, int h) {
    c->Parent = this;
    c->SetBounds(x, y, w, h);
  };
  lblBenutzer = new TLabel(this);
  lblBenutzer->Caption = "&Benutzer:";
  place(lblBenutzer, 10, 14, 80, 16);
  edBenutzer = new TEdit(this);
  edBenutzer->Name = "edBenutzer";
  place(edBenutzer, 100, 10, 190, 21);
  lblPasswort = new TLabel(this);
  lblPasswort->Caption = "&Passwort:";
  place(lblPasswort, 10, 44, 80, 16);
  edPasswort = new TEdit(this);
  edPasswort->Name = "edPasswort";
  edPasswort->PasswordChar = '*';
  place(edPasswort, 100, 40, 190, 21);
  btnOk = new TButton(this);
  btnOk->Name = "btnOk";
  btnOk->Caption = "OK";
  btnOk->ModalResult = mrOk;
  btnOk->Default = true;
  place(btnOk, 130, 76, 75, 25);
  btnAbbruch = new TButton(this);
  btnAbbruch->Name = "btnAbbruch";
  btnAbbruch->Caption = "Abbrechen";
  btnAbbruch->ModalResult = mrCancel;
  btnAbbruch->Cancel = true;
  place(btnAbbruch, 215, 76, 75, 25);
  lblBenutzer->FocusControl = edBenutzer;
  lblPasswort->FocusControl = edPasswort;
  ActiveControl = edPasswort;
}

bool DBLoginAbfrage(String& User, String& Passwort) {
  TfrmDBLogin dlg(nullptr);
  dlg.edBenutzer->Text = User;
  dlg.edPasswort->Text = Passwort;
  if (dlg.ShowModal() != mrOk) return false;
  User = dlg.edBenutzer->Text;
  Passwort = dlg.edPasswort->Text;
  return true;
}
