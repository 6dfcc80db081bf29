// Pipe records: the field readers of the foundation (DateiPipe, PipeFieldView, PipeFelder) and the
// one-pass split of the writers must read the same field, and a field written by DateiPipe mode 2
// must read back as written. Input: a steering byte (field number), the record, a NUL, the value.
#include <algorithm>

#include "app/foundation/pipe.h"
#include "app/reports/pipefelder.h"
#include "fuzz/fuzz.h"
#include "platform/vcl/core/sysutils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Steuer s = fuzz::Teilen(data, size);
  const size_t nul = s.rest.find('\0');
  const String satz(s.rest.substr(0, nul));
  const String wert(nul == std::string_view::npos ? std::string_view() : s.rest.substr(nul + 1));
  const int nr = s.wahl % 80 - 2;  // a negative field number counts as 0

  const class PipeFelder felder(satz);
  const std::vector<String> geteilt = ::PipeFelder(satz);
  for (int n = -1; n < 70; ++n) {
    const String a = DateiPipe(1, n, satz, "");
    if (a != String(PipeFieldView(satz, n, false)) || a != String(felder.Feld(n, false)))
      fuzz::Verstoss("Feldleser uneins", satz, a);
    if (n >= 0 && a != PipeFeld(geteilt, static_cast<size_t>(n))) fuzz::Verstoss("Zerlegung uneins", satz, a);
    const String t = DateiPipe(1, n, satz, "!!");
    if (t != Trim(a) || t != String(felder.Feld(n, true))) fuzz::Verstoss("getrimmt uneins", satz, t);
    const String drei = DateiPipe(3, n, satz, "");
    if (drei != (a.empty() ? String("0") : a)) fuzz::Verstoss("Modus 3", satz, drei);
  }

  // A value without "|" is read back as written; every closed field before it keeps its value (an
  // unclosed tail becomes a field of its own when a later field is written).
  if (wert.find('|') == String::npos) {
    const String neu = DateiPipe(2, nr, satz, wert);
    if (DateiPipe(1, nr, neu, "") != wert) fuzz::Verstoss("Modus 2 liest nicht zurück", satz, neu);
    const int geschlossen = static_cast<int>(std::count(satz.begin(), satz.end(), '|'));
    for (int n = 0; n < nr && n < geschlossen; ++n)
      if (DateiPipe(1, n, neu, "") != DateiPipe(1, n, satz, "")) fuzz::Verstoss("Modus 2 ändert Feld davor", satz, neu);
  }
  return 0;
}
