// Type and status colours, looked up in the colour lists that the configuration dialog builds.
#include "app/objects/typfarben.h"

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/pipe.h"
#include "app/objects/programmzustand.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

namespace {

const char* const kTypFallback = "|Unbekannt (?\?)|0x00FFFFFF|1||";
const char* const kStatusFallback = "|Unbekannt (UNB)|0x00FFFFFF|1||";

// Decimal, "$hex" or "0x hex"; anything else counts as 0.
int Zahl(const String& s) { return StrToIntDef(Trim(s), 0); }

// Text colour of a code for a background: 1 black, 2 white, anything else the contrasting shade
// (the configuration dialog passes -1 when no code is chosen; it is read as automatic).
int Textfarbe(int code, int hintergrund) {
  if (code == 1) return 0;
  if (code == 2) return 16777215;
  return static_cast<int>(FarbeFunktionen(0, 127, static_cast<TColor>(hintergrund)));
}

}  // namespace

String FarbeErmitteln(int Modus, int Code, const String& Text) {
  try {
    const String text = Trim(Text);
    if (text.empty()) return "|0|255|";
    const bool status = Modus > 10;
    const String fallback = status ? kStatusFallback : kTypFallback;
    if (Modus == 1 || Modus == 11) {
      const String& liste = status ? objekte::Anzeige().zStatusListe : objekte::Anzeige().zTypListe;
      const size_t pos = liste.find("|" + text + "|");
      const String eintrag = pos == String::npos ? fallback : liste.substr(pos, 150);
      if (objekte::Programm().oDebug)
        objekte::Programm().Window()->Caption = "Gefunden: " + eintrag + "    Gesucht: " + liste +
                                                "    iPos: " + IntToStr(pos == String::npos ? 0 : int(pos) + 1);
      int hintergrund = Zahl(DateiPipe(1, 2, eintrag, "!!"));
      const int code = Zahl(DateiPipe(1, 3, eintrag, "!!"));
      int schrift = Textfarbe(code, hintergrund);
      if (code == 0 && schrift == 192192192) {
        schrift = 0;
        hintergrund = 16777215;
      }
      return "|" + IntToStr(hintergrund) + "|" + IntToStr(schrift) + "|";
    }
    if (Modus == 2) {
      int schrift = Textfarbe(Code, Zahl(text));
      if (Code == 0 && schrift == 192192192) schrift = 0;
      return IntToStr(schrift);
    }
    return fallback;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Funktionen::FarbeErmitteln()", MB_OK | MB_ICONERROR);
    return "|0|255|";
  }
}
