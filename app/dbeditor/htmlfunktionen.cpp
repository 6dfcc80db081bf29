// The database editor's HTML functions: the shared dispatcher of the reports with the text tools'
// modes and without device links.
#include "app/dbeditor/htmlfunktionen.h"

#include "app/reports/htmlfunktionen.h"

namespace dbeditor {

String HTML_Funktionen(int Modus, int n, const String& Text, const String& Marke, const String& Weiter) {
  return HTMLFunktion({.Modi = HTMLModi::Werkzeug, .Geraete = false}, Modus, n, Text, Marke, Weiter);
}

}  // namespace dbeditor
