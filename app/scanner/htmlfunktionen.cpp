// The scanner's HTML functions over the shared entity and link forms of the reports.
#include "app/scanner/htmlfunktionen.h"

#include <exception>

#include "app/reports/htmlfunctions.h"
#include "app/scanner/hauptfenster.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

namespace scanner {

String HTML_Funktionen(int Modus, int n, const String& Text, const String& Marke, const String& Ausrichtung) {
  try {
    TStringList eigener;
    TStrings* puffer =
        (Hauptfenster() && Hauptfenster()->frm1_memHTML) ? Hauptfenster()->frm1_memHTML->Lines : &eigener;
    // The device table names its fields by the device grid's titles.
    const String titel = Hauptfenster() ? Hauptfenster()->zTGeraete : String();
    switch (Modus) {
      case 1: return HTMLForm(Text);
      case 2: HTMLZellen(puffer, n, Text, Ausrichtung, true); return Text;
      case 3:
      case 30: return HTMLTextSeite(Text, puffer, true, Modus == 3, titel);
      case 4:
      case 5:
      case 6:
      case 7:
      case 8:
      case 9: return HTMLLink(Modus, Text, Marke, puffer, titel);
      case 10: return Zweibuchstaben(Text);
      default: return Text;
    }
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "FunktionAllgemein: HTML_Funktionen()", MB_OK);
    return String();
  }
}

}  // namespace scanner
