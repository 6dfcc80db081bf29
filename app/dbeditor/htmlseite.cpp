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

namespace {

void Zellen(TStrings* puffer, int n, const String& satz, const String& ausrichtung) {
  static const char* const kAusrichtung[] = {"left", "right", "center"};
  for (int i = 1; i <= (n < 1 ? 1 : n); ++i) {
    String zelle = DateiPipe(1, i, satz, "!!");
    if (zelle.empty()) zelle = "&#160;";
    const int a = StrToIntDef(DateiPipe(1, i, ausrichtung, "!!"), 0);
    puffer->Add("  <td align=\"" + String(kAusrichtung[a >= 0 && a <= 2 ? a : 0]) + "\" nowrap > " + zelle +
                " </td>");
  }
}

String Zweibuchstaben(String s) {
  static const char* const kPaare[][2] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"},
                                          {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
  for (const auto& p : kPaare) s = StringReplace(s, p[0], p[1], TReplaceFlags() << rfReplaceAll);
  return s;
}

}  // namespace

String HTML_Funktionen(int Modus, int n, const String& Text, const String& Marke, const String& Weiter) {
  try {
    TStringList eigener;
    TStrings* puffer = HTMLPuffer();
    if (!puffer) puffer = &eigener;
    switch (Modus) {
      case 1: return HTMLForm(Text);
      case 2: Zellen(puffer, n, Text, Weiter); return Text;
      case 3:
      case 30: return HTMLTextSeite(Text, puffer, false, Modus == 3);
      case 4:
      case 5:
      case 6:
      case 7:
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
