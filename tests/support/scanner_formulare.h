#pragma once
// The scanner's windows as the program creates them (scanner::FormulareErzeugen: main window,
// record dialog, configuration, login, search dialog and the progress window last), and their end
// in the reverse order with every global pointer cleared, so that the next test starts afresh.
#include "app/foundation/fortschritt.h"
#include "app/scanner/anmeldung/anmeldung.h"
#include "app/scanner/datenbank.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/informationen/informationsreiter.h"
#include "app/scanner/konfiguration/konfiguration.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/uebergabe.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "app/scanner/programmstart.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "app/scanner/suchdialog/suchdialog.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

namespace scannertest {

inline void FormulareFreigeben() {
  delete Form99;
  Form99 = nullptr;
  delete scanner::Form6;
  scanner::Form6 = nullptr;
  delete scanner::Form4;
  scanner::Form4 = nullptr;
  delete scanner::Form3;
  scanner::Form3 = nullptr;
  delete scanner::Form2;
  scanner::Form2 = nullptr;
  delete scanner::Form1;
  scanner::Form1 = nullptr;
}

}  // namespace scannertest
