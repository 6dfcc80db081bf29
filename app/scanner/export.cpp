/*
 * Binds the shared global export functions to one fixed rule set: both wrappers build it afresh
 * through Exportregeln() and pass their arguments on unchanged, with the leading :: selecting the
 * global function.
 */
#include "app/scanner/export.h"

#include "app/reports/exporttext.h"

namespace scanner {

ExportRegeln Exportregeln() {
  ExportRegeln r;
  r.Recht = 55;
  r.ListeAb = 2;
  r.RtfPruefen = true;
  r.Hersteller = false;
  return r;
}

String Exportieren(int Art, int Modus, int Listenkopf, const String& zThema, const String& zPara, TObject* Quelle) {
  return ::Exportieren(Exportregeln(), Art, Modus, Listenkopf, zThema, zPara, Quelle);
}

String Exportieren(int Modus, int Dateiart, const String& zThema, const String& zDatei) {
  return ::Exportieren(Exportregeln(), Modus, Dateiart, zThema, zDatei);
}

}  // namespace scanner
