// The database editor's HTML functions over the shared entity and link forms of the reports.
#include "app/dbeditor/htmlseite.h"

#include <exception>

#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/reports/htmlfunctions.h"
#include "app/reports/programlink.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace dbeditor {

// Runs one HTML text function chosen by Modus: entity form, table cells, a text page, links and
// marks, or two-letter spelling. Modes that need a buffer share HTMLPuffer(), and an exception
// ends in a message box and an empty result.
String HTML_Funktionen(int Modus, int n, const String& Text, const String& Marke, const String& Weiter) {
  try {
    TStringList eigener;
    // Without a shared buffer a local list steps in; cells appended to it by mode 2 vanish when
    // the call returns.
    TStrings* puffer = HTMLPuffer();
    if (!puffer) puffer = &eigener;
    switch (Modus) {
      case 1: return HTMLForm(Text);
      case 2: HTMLZellen(puffer, n, Text, Weiter, false); return Text;
      case 3:
      case 30: return HTMLTextSeite(Text, puffer, false, Modus == 3);
      case 4:
      case 5:
      case 6:
      case 7:
      // The leading :: is needed, since the plain name would find this namespace's own function
      // first.
      case 8: return ::HTML_Funktionen(Modus, n, Text, Marke, Weiter, puffer);
      case 10: return Zweibuchstaben(Text);
      default: return Text;
    }
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "FunktionAllgemein: HTML_Funktionen()", MB_OK);
    return String();
  }
}

}  // namespace dbeditor
