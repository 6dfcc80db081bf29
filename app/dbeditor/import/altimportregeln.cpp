// The record rules of the importers of older products: how a line (or a whole file) of each
// product's data becomes the values of one row.
#include <optional>
#include <vector>

#include "app/dbeditor/import/altimport.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/sysutils.h"

namespace dbeditor::altimport {

namespace {

const char kCrLf[] = "\r\n";
const char kListe[] = "~~~";  // start and separator of the sub-record lists of devices, racks, components

String Feld(int n, const String& Satz) { return String(PipeFieldView(Satz, n, true)); }
String Alle(const String& s, const char* alt, const char* neu) { return StringReplace(s, alt, neu, rfReplaceAll); }
// The value of field n (from 1) in a list of values 1 .. Spalten - 1; a field beyond them is dropped.
void Setzen(std::vector<String>& w, int n, const String& Wert) {
  if (n >= 1 && static_cast<size_t>(n) <= w.size()) w[static_cast<size_t>(n - 1)] = Wert;
}
String Gefuellt(const String& Satz, int Spalten) { return Satz + String(static_cast<size_t>(Spalten + 2), '|'); }
String AbZweitemZeichen(const String& s) { return s.size() > 2 ? s.substr(2) : String(); }

// Device file: line 1 the device record, the code lines 95 to 99 the lists and texts of fields 56 to 61.
std::vector<String> Geraet(const std::vector<String>& Zeilen, int Spalten, const Anzeige& Zeigen) {
  String satz = Zeilen.empty() ? String() : Zeilen[0];
  if (satz.rfind("00", 0) == 0) satz.erase(0, 2);
  satz = Trim(satz);
  if (satz.rfind("|", 0) != 0) satz = "|" + satz + "|";
  if (Zeigen) Zeigen("Zeile 1  00:\r\r=> " + satz);
  satz = Alle(satz, "\\", "\xA6");
  std::vector<String> w = Werte(Gefuellt(satz, Spalten), Spalten);
  String auftraege = kListe, zubehoer = kListe, bemerkung, zustaendig;
  std::vector<String> historie;
  for (size_t i = 1; i < Zeilen.size(); ++i) {
    const String& z = Zeilen[i];
    if (z.empty()) continue;
    const int code = StrToIntDef(z.substr(0, 2), 0);
    if (Zeigen && code != 0 && i <= 2)
      Zeigen("Zeile " + IntToStr(static_cast<int>(i)) + "  " + IntToStr(code) + ":\r\r=> " + z);
    switch (code) {
      case 95: historie.push_back(Trim(AbZweitemZeichen(Trim(Alle(Alle(z, "|", "\xB0"), "\\", "\xA6"))))); break;
      case 96: zustaendig += Trim(AbZweitemZeichen(z)); break;
      case 97:
      case 98: {
        const String s = Alle(z, "|", "\xB0");
        const size_t p = s.find('\xB0');
        (code == 97 ? auftraege : zubehoer) += (p == String::npos ? String() : s.substr(p)) + kListe;
        break;
      }
      case 99: bemerkung += Trim(AbZweitemZeichen(z)) + kCrLf; break;
      default: break;
    }
  }
  String verlauf;
  for (size_t i = historie.size() > 3 ? historie.size() - 3 : 0; i < historie.size(); ++i)
    verlauf += historie[i] + kCrLf;
  // The texts go into their fields as values, so a "|" inside a remark stays in that remark.
  Setzen(w, 56, auftraege);
  Setzen(w, 57, zubehoer);
  Setzen(w, 58, bemerkung);
  Setzen(w, 59, Trim(Alle(zustaendig, "\\", "\xA6")));
  Setzen(w, 60, verlauf);
  Setzen(w, 61, "");
  return w;
}

// The entries of a rack or component file (lines 2 on, empty ones left out) as one "~~~" list.
String Eintragsliste(const std::vector<String>& Zeilen, bool Schrank, const Anzeige& Zeigen) {
  String liste = kListe;
  for (size_t i = 1; i < Zeilen.size(); ++i) {
    if (Zeilen[i].empty()) continue;
    String z = Alle(Zeilen[i], "'", "");
    z = Alle(z, " - ", "_");
    z = Alle(z, "|", "\xB0");
    if (Zeigen && i == 1) Zeigen("Zeile 1:\r\r=> " + (Schrank ? z : "\xB0" + z));
    if (Schrank) {
      const size_t p = z.find('\xB0');
      z = p == String::npos ? String() : z.substr(p);
    } else {
      z = "\xB0" + z;
    }
    liste += Trim(z) + kListe;
  }
  return liste;
}

// Rack file: line 1 the rack's fields (two groups around "|*|"), the other lines its panels.
std::vector<String> Schrank(const std::vector<String>& Zeilen, int Spalten, const Anzeige& Zeigen) {
  String z = Alle(Zeilen.empty() ? String() : Zeilen[0], "|000", "");
  const size_t p = z.find('|');
  z = Trim(p == String::npos ? String() : z.substr(p));
  std::vector<String> w;
  if (z.find("|*|") != String::npos) {
    w.assign(static_cast<size_t>(Spalten > 1 ? Spalten - 1 : 0), String());
    const String zweite = z.substr(z.find("|*|") + 2);
    for (int i = 1; i <= 19; ++i) Setzen(w, i, Feld(i, z));
    for (int i = 1; i <= 18; ++i) Setzen(w, 20 + i, Feld(i, zweite));
  } else {
    w = Werte(Gefuellt(AlsSatz(z), Spalten), Spalten);
  }
  if (Zeigen) Zeigen("Zeile 1  000:\r\r=> " + z);
  Setzen(w, 20, "*");
  Setzen(w, 40, StringReplace(Eintragsliste(Zeilen, true, Zeigen), ".dat", "", rfReplaceAll | rfIgnoreCase));
  return w;
}

// Component file "<n>HE_<name>.dat": line 1 the component's fields behind "0-0", the other lines its
// elements.
std::vector<String> Komponente(const std::vector<String>& Zeilen, const String& Dateiname, int Spalten,
                               const Anzeige& Zeigen) {
  String z = Zeilen.empty() ? String() : Zeilen[0];
  if (const size_t p = z.find("0-0|"); p != String::npos) z = z.substr(p + 3);
  std::vector<String> w = Werte(Gefuellt(AlsSatz(Trim(z)), Spalten), Spalten);
  // The name follows "he_" in the file's own name (not in its folders, whose names are not the
  // component's).
  const String klein = AnsiLowerCase(Dateiname);
  const size_t p = klein.find("he_");
  const String teil = p == String::npos ? String() : klein.substr(p + 3);
  if (Zeigen) Zeigen("File zDatei: " + teil);
  Setzen(w, 1, Alle(teil, ".dat", ""));
  Setzen(w, 19, Dateiname);
  Setzen(w, 20, Eintragsliste(Zeilen, false, Zeigen));
  return w;
}

// Choice list file "Auswahltext_<n>.txt": its name and its entries, each followed by CR.
std::vector<String> Auswahltext(const std::vector<String>& Zeilen, const String& Dateiname, int Spalten) {
  String inhalt;
  for (size_t i = 0; i < Zeilen.size(); ++i)
    if (i == 0 || !Zeilen[i].empty()) inhalt += Zeilen[i] + "\r";
  String name = AnsiLowerCase(Dateiname);
  name = StringReplace(name, ".txt", "", rfReplaceAll);
  name = StringReplace(name, "ausw", "Ausw", rfReplaceAll);
  std::vector<String> w(static_cast<size_t>(Spalten > 1 ? Spalten - 1 : 0));
  Setzen(w, 1, name);
  Setzen(w, 2, Trim(inhalt));
  return w;
}

}  // namespace

std::vector<String> Werte(const String& Satz, int Spalten) {
  std::vector<String> w;
  const PipeFelder felder(Satz);
  for (int i = 1; i < Spalten; ++i) w.emplace_back(felder.Feld(i, true));
  return w;
}

String AlsSatz(const String& Zeile) { return Zeile.find('|') == String::npos ? "|" + Zeile + "|" : Zeile; }

void DatumZeit(const String& Zeitstempel, String& Datum, String& Zeit) {
  const String ts = Trim(Zeitstempel);
  TDateTime d, t;
  if (!TryStrToDate(Trim(Copy(ts, 1, 10)), d)) d = Date();
  if (!TryStrToTime(Trim(Copy(ts, 13, 8)), t)) t = Now();
  Datum = FormatDateTime("yyyy-mm-dd", d);
  Zeit = FormatDateTime("hh:nn:ss", t);
}

bool PellmoorNimmt(int Art, const String& PfadKlein) {
  const bool profil = PfadKlein.find("profile.dat") != String::npos;
  if (Art == 0) return profil;
  if (Art == 1) return !profil;
  return true;
}

std::optional<std::vector<String>> VelorinDatei(int Modus, const std::vector<String>& Zeilen, const String& Dateiname,
                                                int Spalten, const Anzeige& Zeigen) {
  switch (Modus) {
    case 2: return Geraet(Zeilen, Spalten, Zeigen);
    case 3: return Schrank(Zeilen, Spalten, Zeigen);
    case 4: return Komponente(Zeilen, Dateiname, Spalten, Zeigen);
    case 5: return Auswahltext(Zeilen, Dateiname, Spalten);
    default: return std::nullopt;
  }
}

std::optional<std::vector<String>> QuarvoSatz(int Modus, int k, const String& Zeile, const String& Satz, int Spalten) {
  String s = Satz;
  const bool leer = Trim(Zeile).empty();
  switch (Modus) {
    case 1:
    case 2: {
      String datum, zeit;
      DatumZeit(Feld(3, s), datum, zeit);
      s = DateiPipe(2, 21, s, "");
      s = DateiPipe(2, 29, s, ZeitStempel(12, "") + " Importiert aus QH3");
      s = DateiPipe(2, 30, s, "0");
      s = DateiPipe(2, 31, s, datum);
      s = DateiPipe(2, 33, s, datum);
      s = DateiPipe(2, 32, s, zeit);
      s = DateiPipe(2, 34, s, zeit);
      s = DateiPipe(2, 35, s, "");
      break;
    }
    case 3: {
      // Escalation levels: value 1 marks the base entries, the line's fields follow from value 2.
      std::vector<String> w = Werte("|" + s + "|", Spalten);
      const bool grund = Zeile.find("[Status") != String::npos || Zeile.find("Stufe I") != String::npos;
      Setzen(w, 1, grund ? "Grundeintrag = Nicht ändern!!!" : "");
      return w;
    }
    case 4: {
      if (k == 1) return std::nullopt;
      s = "|" + Feld(11, s) + s;
      for (int i = 12; i <= 24; ++i) s = DateiPipe(2, i, s, Feld(i + 1, s));
      for (int i : {17, 18, 25, 26, 27, 28, 29, 30}) s = DateiPipe(2, i, s, "");
      break;
    }
    case 5:
      if (k == 1 || leer) return std::nullopt;
      s = "|" + Feld(1, s) + "|" + Feld(3, s) + "|" + Feld(4, s) + "|" + Feld(5, s) + "|";
      break;
    case 9:
      if (leer) return std::nullopt;
      s = "|" + s + "|";
      break;
    default: break;
  }
  return Werte(s, Spalten);
}

String QuarvoAuswahlliste(int Modus) {
  switch (Modus) {
    case 10: return "Auswahltext_8";
    case 11: return "Auswahltext_9";
    case 12: return "Auswahltext_5";
    case 13: return "Auswahltext_12";
    case 14: return "Auswahltext_13";
    case 15: return "Auswahltext_15";
    default: return String();
  }
}

std::vector<String> DravelSatz(int Modus, const String& PfadKlein, const String& Zeile, const String& Satz,
                               int Spalten) {
  if (Modus == 1 && PfadKlein.find("  meldungen_dravel") != String::npos) {
    String datum, zeit;
    DatumZeit(Feld(1, Satz), datum, zeit);
    std::vector<String> w = Werte(Satz, Spalten);
    Setzen(w, 13, datum);
    Setzen(w, 14, zeit);
    Setzen(w, 15, "");
    return w;
  }
  if (Modus == 1 && PfadKlein.find("original.txt") != String::npos) {
    // The message copy whole in value 1, its "|" as ";".
    std::vector<String> w(static_cast<size_t>(Spalten > 1 ? Spalten - 1 : 0));
    Setzen(w, 1, Trim(Alle(Zeile, "|", ";")));
    return w;
  }
  return Werte(Satz, Spalten);
}

void Ersetzen(std::vector<String>& Werte, Produkt Quelle) {
  for (String& w : Werte) {
    if (Quelle == Produkt::Velorin) {
      w = Alle(w, "velorin_3", "velorin_4");
      w = Alle(w, "Velorin_3", "velorin_4");
    } else if (Quelle == Produkt::Quarvo) {
      w = Alle(w, "quarvo_zizovezu_3", "quarvo_zizovezu_4");
      w = Alle(w, "Quarvo_ZizoVezu_3", "quarvo_zizovezu_4");
    }
    w = Alle(w, "\\", "\xA6");
  }
}

}  // namespace dbeditor::altimport
