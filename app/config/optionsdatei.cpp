/*
 * Takes the pipe-record lines of an options file apart, puts values back into them and fills an
 * option tree from them. Reading and writing a value share one rule for where it starts, so a
 * value that holds "|" survives a round trip. The loader sorts lines by number and group mark and
 * edits a list of its own, which reaches the caller only at the end.
 */
#include "app/config/optionsdatei.h"

#include <algorithm>
#include <cstdint>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/treeview.h"

namespace {

String OptionFeld(const String& zeile, int n) { return DateiPipe(1, n, zeile, "!!"); }

}  // namespace

// The fallback 998 lies outside the option range 1 to 997 and is not the end mark 999, so an
// unreadable number neither makes an option node nor stops the loader.
int OptionNummer(const String& Zeile) {
  int n = 0;
  return TryStrToInt(OptionFeld(Zeile, 1), n) ? n : 998;
}

int OptionGruppe(const String& Zeile) {
  int n = 0;
  return TryStrToInt(OptionFeld(Zeile, 2), n) ? n : 99;
}

namespace {

// Where the value of a line starts: behind its ninth "|" (npos when the line has fewer).
size_t WertAnfang(const String& zeile) {
  size_t pos = 0;
  for (int i = 0; i < 9; ++i) {
    const size_t p = zeile.find('|', pos);
    if (p == String::npos) return String::npos;
    pos = p + 1;
  }
  return pos;
}

}  // namespace

String OptionWertLesen(const String& Zeile) {
  const size_t anfang = WertAnfang(Zeile);
  if (anfang == String::npos) return String();
  // When the ninth bar is also the last one, ende is anfang - 1 and the value counts as empty.
  const size_t ende = Zeile.rfind('|');
  return ende == String::npos || ende < anfang ? String() : Zeile.substr(anfang, ende - anfang);
}

String OptionWertSchreiben(const String& Zeile, const String& Wert) {
  // Field 9 added where the line is shorter, then everything behind the ninth "|" replaced.
  const String voll = WertAnfang(Zeile) == String::npos ? DateiPipe(2, 9, Zeile, "") : Zeile;
  return voll.substr(0, WertAnfang(voll)) + Wert + "|";
}

bool OptionInZeilen(TStrings& Zeilen, int Nummer, const String& Wert) {
  for (int i = 0; i < Zeilen.Count; ++i)
    if (OptionNummer(Zeilen.Strings[i]) == Nummer) {
      Zeilen.Strings[i] = OptionWertSchreiben(Zeilen.Strings[i], Wert);
      return true;
    }
  return false;
}

std::vector<String> OptionListe(const String& Zeile) {
  int von = 0, bis = 0;
  if (!TryStrToInt(OptionFeld(Zeile, 6), von)) von = 0;
  if (!TryStrToInt(OptionFeld(Zeile, 7), bis)) bis = 0;
  std::vector<String> liste;
  // Computed in 64 bits because bis - von can exceed int. From 3 to 7 gives four entries, 3 to 6;
  // a reversed range gives none.
  const int64_t anzahl = std::clamp<int64_t>(int64_t{bis} - von, 0, kOptionListeMax);
  liste.reserve(static_cast<size_t>(anzahl));
  for (int64_t n = von; n < von + anzahl; ++n) liste.push_back(IntToStr(static_cast<int>(n)));
  return liste;
}

bool OptionenLaden(const String& Datei, TTreeView& Baum, TStrings& Zeilen,
                   const std::function<String(int Nummer)>& Wert, const OptionOhneGruppe& OhneGruppe) {
  if (!FileExists(Datei)) {
    ShowMessage("Kann Optionsdatei nicht laden!?\r\r=> " + Datei);
    return false;
  }
  Baum.Items->BeginUpdate();
  Baum.Items->Clear();
  TStringList zeilen;
  zeilen.LoadFromFile(Datei);
  TTreeNode* gruppe = nullptr;
  for (int i = 0; i < zeilen.Count; ++i) {
    const String zeile = zeilen.Strings[i];
    const int nummer = OptionNummer(zeile);
    if (nummer == 999) break;
    // Tested before the number, so a group line may carry any number but 999.
    if (OptionGruppe(zeile) > 100) {
      gruppe = Baum.Items->Add(nullptr, OptionFeld(zeile, 4));
    } else if (nummer >= 1 && nummer <= 997) {
      if (!gruppe) {
        if (OhneGruppe) OhneGruppe(zeile);
        continue;
      }
      Baum.Items->AddChild(gruppe, Format("%3.3d", nummer) + "  " + OptionFeld(zeile, 4));
      zeilen.Strings[i] = OptionWertSchreiben(zeile, Wert(nummer));
    }
  }
  Baum.Items->EndUpdate();
  Zeilen.Assign(&zeilen);
  return true;
}
