#pragma once
// Answers the login dialog like a user: types name and password, clicks OK and, when the dialog
// is still open (a refused login), clicks Beenden.
#include "app/mainwindow/anmeldung.h"
#include "platform/vcl/forms/vcl.h"

inline void LoginBeantworten(const String& name, const String& passwort) {
  Headless()->SetModalDriver("TForm4", [name, passwort](TCustomForm* f) {
    auto* d = static_cast<velorin6::TForm4*>(f);
    Headless()->Type(d->frm4_edName, name);
    Headless()->Type(d->frm4_edPasswort1, passwort);
    Headless()->Click(d->frm4_btnOK);
    if (d->Visible) Headless()->Click(d->frm4_btnBeenden);
  });
}
