#pragma once
// The login prompt of the main program's database connection: a small modal dialog that asks for
// the MySQL user and password when the connection's login prompt is on (kunde_db_editor.ini
// "LoginManu"). OK takes the two entries; Cancel stops the connect.
#include "platform/vcl/forms/vcl.h"

namespace velorin6 {

class TfrmDBLogin : public TForm {
 public:
  explicit TfrmDBLogin(TComponent* AOwner);
  TLabel* lblBenutzer;
  TEdit* edBenutzer;
  TLabel* lblPasswort;
  TEdit* edPasswort;  // shows "*" for each character
  TButton* btnOk;
  TButton* btnAbbruch;
};

}  // namespace velorin6

// Asks for user and password with TfrmDBLogin. True with the entries in User/Passwort on OK.
bool DBLoginAbfrage(String& User, String& Passwort);
