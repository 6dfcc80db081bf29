// Puts the network tools' output panel on the main window; the main window binds its menu items
// to the tools' commands itself (app/mainwindow/hosts/network.cpp).
#include "app/network/netzpanel.h"
#include "platform/vcl/forms/forms.h"

void NetzpanelBauen(TForm* f);

void NetzwerkzeugeEinrichten(TForm* Fenster) {
  if (Fenster) NetzpanelBauen(Fenster);
}
