// The options file: every line read as the option tree and the option's input read it (number,
// group, kind, caption, choice list, value), and a value entered into the lines reads back from the
// line of its number.
#include "app/config/optionsdatei.h"
#include "app/foundation/pipe.h"
#include "fuzz/fuzz.h"
#include "platform/vcl/core/sysutils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TStringList zeilen;
  zeilen.Text = String(fuzz::Text(data, size));
  int letzte = 0;
  for (int i = 0; i < zeilen.Count; ++i) {
    const String zeile = zeilen.Strings[i];
    const int nummer = OptionNummer(zeile);
    if (nummer == 999) break;
    OptionGruppe(zeile);
    for (int f = 3; f <= 9; ++f) DateiPipe(1, f, zeile, "!!");
    const String auswahl = StringReplace(zeile, "\"", "", TReplaceFlags() << rfReplaceAll);
    const std::vector<String> liste = OptionListe(auswahl);
    if (liste.size() > static_cast<size_t>(kOptionListeMax)) fuzz::Verstoss("Auswahlliste zu lang", zeile);
    for (size_t k = 1; k < liste.size(); ++k)
      if (StrToInt(liste[k]) != StrToInt(liste[k - 1]) + 1) fuzz::Verstoss("Auswahlliste nicht fortlaufend", zeile);
    if (nummer >= 1 && nummer <= 997) letzte = nummer;
  }
  if (letzte != 0) {
    const String wert = "Fuzz Wert";
    if (!OptionInZeilen(zeilen, letzte, wert)) fuzz::Verstoss("Option nicht gefunden");
    bool gefunden = false;
    for (int i = 0; i < zeilen.Count && !gefunden; ++i)
      if (OptionNummer(zeilen.Strings[i]) == letzte) {
        gefunden = true;
        if (DateiPipe(1, 9, zeilen.Strings[i], "") != wert) fuzz::Verstoss("Wert nicht eingetragen", zeilen.Get(i));
      }
  }
  return 0;
}
