// The help-desk order list's data: settings, status filter and symbols, range and info texts.
#include "app/network/clients/quarvodaten.h"

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"

namespace quarvo {

const char* const kWoerter[8] = {"Erledigt", "In Arbei", "Offen",    "Stornier",
                                 "Teilerle", "Wartet",   "Weiterge", "Geparkt"};
const char* const kOptionstexte[15] = {"     Optionen:",
                                       "Status anzeigen: Erledigt",
                                       "Status anzeigen: In Arbeit",
                                       "Status anzeigen: Offen",
                                       "Status anzeigen: Storniert",
                                       "Status anzeigen: Teilerledigt",
                                       "Status anzeigen: Wartet",
                                       "Status anzeigen: Weitergeleitet",
                                       "Status anzeigen: Geparkt",
                                       "Rahmen für jede Zeile zeichnen",
                                       "Rahmen für jede Spalte zeichnen",
                                       "Jede 2. Zeile hellgrau",
                                       "Bei Start automatisch laden",
                                       "Groß-/Klein bei Suche beachten",
                                       "Felder mit enthaltenem Suchbegriff einfärben"};
const char* const kLegende[8] = {"Erledigt",     "In Arbeit", "Offen",      "Storniert",
                                 "Teilerledigt", "Wartet",    "Weitergel.", "Geparkt"};
const int kSymbole[8] = {10, 86, 12, 85, 9, 84, 11, 108};
const char* const kTitel =
    "|AuftragsNr.|Auftrag|Datum/Zeit|Status|Prio|Zugeordnet|Annahme|Standort|Betrifft|Erledigt am|Gemeldet "
    "durch|Meldungsart|Zeitaufwand|Absender|Kategorie|Termin|Barcode||||||";
const char* const kBreiten = "|105|150|145|100|45|100|100|100|125|100|100|100|85|100|100|100|75|||||";

namespace {
using einstellung::B;
using einstellung::I;
const std::vector<einstellung::Zeile<Optionen>>& Zeilen() {
  static const std::vector<einstellung::Zeile<Optionen>> z = {
      einstellung::BT<Optionen, &Optionen::Stil, &kit::Gitterstil::RahmenZ>("Quarvo_HD", "RahmenZ", false),
      einstellung::BT<Optionen, &Optionen::Stil, &kit::Gitterstil::RahmenS>("Quarvo_HD", "RahmenS", false),
      einstellung::BT<Optionen, &Optionen::Stil, &kit::Gitterstil::ZeileOdd>("Quarvo_HD", "ZeileGrau", true),
      B<Optionen>("Quarvo_HD", "AutoLoad", &Optionen::AutoLoad, true),
      B<Optionen>("Quarvo_HD", "GrossKlein", &Optionen::GrossKlein, false),
      B<Optionen>("Quarvo_HD", "SucheGelb", &Optionen::SucheGelb, true),
  };
  return z;
}
const std::vector<einstellung::Zeile<Optionen>>& Lage() {
  static const std::vector<einstellung::Zeile<Optionen>> z = {
      I<Optionen>("Quarvo_HD", "KoordX", &Optionen::KoordX, 10),
      I<Optionen>("Quarvo_HD", "KoordY", &Optionen::KoordY, 10),
      I<Optionen>("Quarvo_HD", "KoordB", &Optionen::KoordB, 800),
      I<Optionen>("Quarvo_HD", "KoordH", &Optionen::KoordH, 600),
  };
  return z;
}
const bool kStandard[8] = {false, true, true, false, true, true, true, true};
}  // namespace

void OptionenLesen(const String& KundeIni, Optionen& O) {
  const TIniFile ini(KundeIni);
  einstellung::Lesen(ini, O, Zeilen());
  einstellung::Lesen(ini, O, Lage());
  for (int i = 0; i < 8; ++i) O.Status[i] = ini.ReadBool("Quarvo_HD", "Status" + IntToStr(i + 1), kStandard[i]);
}

void OptionenSchreiben(const String& KundeIni, const Optionen& O, bool MitLage) {
  TIniFile ini(KundeIni);
  ini.BeginUpdate();
  einstellung::Schreiben(ini, O, Zeilen());
  if (MitLage) einstellung::Schreiben(ini, O, Lage());
  for (int i = 0; i < 8; ++i) ini.WriteBool("Quarvo_HD", "Status" + IntToStr(i + 1), O.Status[i]);
  ini.UpdateFile();
}

bool Gelistet(const String& Status, const Optionen& O, int& Symbol) {
  Symbol = -1;
  for (int i = 0; i < 8; ++i) {
    if (Status.find(kWoerter[i]) == String::npos) continue;
    if (!O.Status[i]) return false;
    Symbol = kSymbole[i];
  }
  return true;
}

std::vector<String> Auftraege(const std::vector<String>& Zeilen, const Optionen& O) {
  std::vector<String> liste;
  liste.reserve(Zeilen.size());
  size_t trenner[21];  // the places of the record's first 21 "|"
  for (const String& z : Zeilen) {
    if (z.empty()) continue;
    // One pass over the short fields finds both the status (field 4) and field 20.
    size_t anzahl = 0;
    for (size_t i = 0; i < z.size() && anzahl < 21; ++i)
      if (z[i] == '|') trenner[anzahl++] = i;
    const std::string_view status =
        anzahl >= 5 ? TrimView(std::string_view(z).substr(trenner[3] + 1, trenner[4] - trenner[3] - 1))
                    : std::string_view();
    int symbol = -1;
    if (!Gelistet(String(status), O, symbol)) continue;
    // Field 20 set to the symbol; a record ending before it is closed and padded with empty fields.
    const String wert = IntToStr(symbol);
    String satz;
    if (anzahl < 20) {
      satz.reserve(z.size() + 21 - anzahl + wert.size());
      satz.append(z).append(20 - anzahl, '|').append(wert) += '|';
    } else {
      const size_t ab = trenner[19] + 1;
      const std::string_view rest = anzahl > 20 ? std::string_view(z).substr(trenner[20]) : std::string_view("|");
      satz.reserve(ab + wert.size() + rest.size());
      satz.append(z, 0, ab).append(wert).append(rest);
    }
    liste.push_back(std::move(satz));
  }
  return liste;
}

std::vector<String> Bereiche(const String& Titel) {
  std::vector<String> e{"00  [alle Bereiche]"};
  for (int n = 1; n <= 24; ++n) {
    const String t = DateiPipe(1, n, Titel, "");
    if (t.empty()) break;
    e.push_back(Format("%2.2d", n) + "  " + t);
  }
  return e;
}

int Bereichsnummer(const String& Eintrag) {
  int n = 0;
  return TryStrToInt(Trim(Eintrag.substr(0, 2)), n) ? n : 0;
}

String Ausnahmen(int Bereich) {
  if (Bereich <= 0) return "";
  String s = "|";
  for (int i = 1; i <= 19; ++i)
    if (i != Bereich) s += IntToStr(i) + "|";
  return s;
}

String Auftragsinfo(const String& Titel, const String& Auftrag, int Spalten) {
  String text;
  for (int c = 0; c < Spalten; ++c) {
    String t = DateiPipe(1, c + 1, Titel, "");
    t = (t + String(30, ' ')).substr(0, 30);
    text += t + "\t: " + DateiPipe(1, c + 1, Auftrag, "") + "\r";
  }
  return text;
}

bool Treffer(const String& Zelle, const String& Suche, bool GrossKlein) {
  if (Suche.empty()) return false;
  if (GrossKlein) return Zelle.find(Suche) != String::npos;
  return AnsiLowerCase(Zelle).find(AnsiLowerCase(Suche)) != String::npos;
}

}  // namespace quarvo
