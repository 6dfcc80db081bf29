// The scanner's HTML functions: the shared dispatcher of the reports with the text tools' modes and
// device links titled by the device grid's titles (the general options' zTGeraete).
#include "app/scanner/htmlfunktionen.h"

#include "app/reports/htmlfunktionen.h"

namespace scanner {

String HTML_Funktionen(int Modus, int n, const String& Text, const String& Marke, const String& Ausrichtung) {
  return HTMLFunktion({.Modi = HTMLModi::Werkzeug}, Modus, n, Text, Marke, Ausrichtung);
}

}  // namespace scanner
