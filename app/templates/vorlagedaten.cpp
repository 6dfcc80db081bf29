#include "app/templates/vorlagedaten.h"

#include <algorithm>

#include "app/foundation/importtext.h"
#include "app/foundation/pipe.h"
#include "app/reports/pipefelder.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"

namespace vorlage {

namespace {

using einstellung::B;
using einstellung::I;
using einstellung::Z;

constexpr const char* kS = "Template";

// Trims blanks and control characters at both ends.
String T(const String& s) { return Trim(s); }

// Decodes UTF-8; false when the bytes are no valid UTF-8. Code points go to `punkte`.
bool Utf8Punkte(const std::string& s, std::vector<char32_t>& punkte) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0 || i + static_cast<size_t>(n) >= s.size()) return false;
    char32_t u = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= n; ++k) {
      const unsigned char f = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((f >> 6) != 2) return false;
      u = (u << 6) | (f & 0x3F);
    }
    punkte.push_back(u);
    i += static_cast<size_t>(n) + 1;
  }
  return true;
}

// Splits at CR LF, LF or CR.
std::vector<String> Zeilen(const String& s) { return TextZeilen(s); }

}  // namespace

String StandardMarken() {
  String m(20, '0');
  for (int p : {1, 10, 12, 20}) m[static_cast<size_t>(p - 1)] = '1';
  return m;
}

const std::vector<einstellung::Zeile<Zustand>>& Einstellungen() {
  static const String marken = StandardMarken();
  static const std::vector<einstellung::Zeile<Zustand>> t = {
      B<Zustand>(kS, "RahmenZ", &Zustand::RahmenZ, false),
      B<Zustand>(kS, "RahmenS", &Zustand::RahmenS, false),
      B<Zustand>(kS, "ZeileGrau", &Zustand::ZeileGrau, true),
      B<Zustand>(kS, "Feldnamen", &Zustand::Feldnamen, false),
      B<Zustand>(kS, "Tabulator", &Zustand::Tabulator, true),
      B<Zustand>(kS, "DateiZeit", &Zustand::DateiZeit, true),
      B<Zustand>(kS, "DateiOpen", &Zustand::DateiOpen, false),
      B<Zustand>(kS, "DateiExport", &Zustand::DateiExport, false),
      Z<Zustand>(kS, "TemplTitel", &Zustand::TemplTitel, ""),
      I<Zustand>(kS, "TemplIndex", &Zustand::TemplIndex, -1),
      Z<Zustand>(kS, "TemplMaske", &Zustand::TemplMaske, ""),
      Z<Zustand>(kS, "OptScanner", &Zustand::OptScanner, marken.c_str()),
      Z<Zustand>(kS, "OptAdvanIP", &Zustand::OptAdvanIP, marken.c_str()),
      B<Zustand>(kS, "Kopfzeile", &Zustand::Kopfzeile, true),
      B<Zustand>(kS, "Vorhanden", &Zustand::Vorhanden, true),
      B<Zustand>(kS, "Abfrage", &Zustand::Abfrage, true),
      Z<Zustand>(kS, "SortIDs", &Zustand::SortIDs, ""),
      Z<Zustand>(kS, "ExportFile", &Zustand::ExportFile, ""),
  };
  return t;
}

Textdatei TextLesen(const String& Pfad) {
  Textdatei t;
  std::string daten;
  if (ReadFileData(Pfad, daten) != TFileReadResult::Ok) {
    t.Da = FileExists(Pfad);
    return t;
  }
  t.Da = true;
  if (daten.size() >= 3 && daten.compare(0, 3, "\xEF\xBB\xBF") == 0) daten.erase(0, 3);
  std::vector<char32_t> punkte;
  const bool hoch =
      std::any_of(daten.begin(), daten.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (hoch && Utf8Punkte(daten, punkte)) {
    // UTF-8: every character must have its CP1252 byte; one that has none marks its line.
    String text;
    int zeile = 1;
    bool fremd = false;
    for (size_t i = 0; i < punkte.size(); ++i) {
      const char32_t u = punkte[i];
      const int b = u < 0x80 ? static_cast<int>(u) : UnicodeToCp1252(u);
      if (u == '\n' || (u == '\r' && !(i + 1 < punkte.size() && punkte[i + 1] == '\n'))) {
        if (fremd) t.Fremdzeilen.push_back(zeile);
        fremd = false;
        ++zeile;
      }
      if (b < 0 || u == 0) {
        fremd = true;
        text += '?';
      } else {
        text += static_cast<char>(b);
      }
    }
    if (fremd) t.Fremdzeilen.push_back(zeile);
    t.Zeilen = Zeilen(text);
    return t;
  }
  t.Zeilen = Zeilen(daten);
  for (size_t i = 0; i < t.Zeilen.size(); ++i)
    if (t.Zeilen[i].find('\0') != String::npos) t.Fremdzeilen.push_back(static_cast<int>(i) + 1);
  // A NUL in a line of its own (between two line ends) is caught by the split as well.
  if (t.Fremdzeilen.empty() && daten.find('\0') != String::npos) t.Fremdzeilen.push_back(1);
  return t;
}

// ---- Template sets ----------------------------------------------------------------------------

std::vector<String> SaetzeLesen(const String& Datei) {
  std::vector<String> v;
  if (!FileExists(Datei)) return v;
  for (const String& z : Zeilen(LoadFileData(Datei)))
    if (!z.empty() && z[0] == '|') v.push_back(z);
  return v;
}

void SaetzeSchreiben(const String& Datei, const std::vector<String>& Zeilen) {
  std::vector<String> v;
  for (const String& z : Zeilen)
    if (!z.empty()) v.push_back(z);
  std::sort(v.begin(), v.end(), [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
  v.erase(std::unique(v.begin(), v.end()), v.end());
  String text;
  for (const String& z : v) text += z + "\r\n";
  ReplaceFileData(Datei, text);
}

bool NameErlaubt(const String& Name) {
  return Name.find('|') == String::npos && Name.find('~') == String::npos && Name.find("°") == String::npos;
}

String SatzName(const String& Zeile) { return DateiPipe(1, 1, Zeile, ""); }
String SatzMaske(const String& Zeile) { return DateiPipe(1, 2, Zeile, ""); }

// ---- Template file ----------------------------------------------------------------------------

std::vector<String> VorlageZeilen(const std::vector<int>& Felder, const String& Titel, const String& Spaltennamen,
                                  bool Tabulator) {
  std::vector<String> z;
  for (int i : Felder) {
    String schluessel;
    if (!Spaltennamen.empty()) {
      schluessel = DateiPipe(1, i, Spaltennamen, "");
    } else {
      String titel = DateiPipe(1, i, Titel, "");
      if (titel.empty()) titel = "(keine Angabe)";
      schluessel = Format("%2.2d", i) + "  " + titel;
    }
    z.push_back(schluessel + (Tabulator ? "\t" : "") + " =");
  }
  return z;
}

String VorlageDatei(const String& Ordner, const String& Stempel) {
  return Ordner + Stempel + "KX6_Templatevorlage_Geräte.txt";
}

// ---- Readers ----------------------------------------------------------------------------------

String Wert(const String& Zeile) {
  const size_t p = Zeile.find(" =");
  return p == String::npos ? String() : T(Zeile.substr(p + 2));
}

int FeldNummer(const String& Zeile) {
  const String z = Zeile.substr(0, 2);
  if (z.size() < 2 || !isdigit(static_cast<unsigned char>(z[0])) || !isdigit(static_cast<unsigned char>(z[1])))
    return 0;
  return (z[0] - '0') * 10 + (z[1] - '0');
}

bool Markiert(const String& Maske, int n) {
  return n < 1 || static_cast<size_t>(n) > Maske.size() || Maske[static_cast<size_t>(n - 1)] != '0';
}

Art ArtErkennen(const String& Pfad, const std::vector<String>& Zeilen) {
  if (LowerCase(Pfad).find("tw-zarazuderud") != String::npos) return Art::Scanner;
  if (!Zeilen.empty() && Zeilen[0].find('\t') != String::npos && Zeilen[0].find(" =") == String::npos)
    return Art::AdvancedIP;
  return Art::Vorlage;
}

Geraet VorlageLesen(const std::vector<String>& Zeilen) {
  Geraet g;
  g.Name = Zeilen.empty() ? String() : Wert(Zeilen[0]);
  g.Zeile = 1;
  for (const String& z : Zeilen)
    if (z.find(" =") != String::npos) {
      g.Zeilen.push_back(z);
      g.Marken.push_back(true);
    }
  return g;
}

namespace {

// The four lines of a scan row or export row, marked by the mask.
Geraet Vierzeiler(const String& name, const String& mac, const String& ip, const String& bemerkung, const String& maske,
                  int zeile) {
  Geraet g;
  g.Name = name;
  g.Zeile = zeile;
  g.Zeilen = {"01_Gerätename\t =" + name, "10_MAC-Adresse\t =" + mac, "12_IP-Adresse\t =" + ip,
              "20_Bemerkung\t =" + bemerkung};
  for (const String& z : g.Zeilen) g.Marken.push_back(Markiert(maske, FeldNummer(z)));
  return g;
}

}  // namespace

std::vector<Geraet> ScannerLesen(const std::vector<String>& Zeilen, const String& Maske) {
  std::vector<Geraet> v;
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    const String& z = Zeilen[i];
    if (z.empty() || z[0] != '|') continue;
    const std::vector<String> f = PipeFelder(z);
    v.push_back(Vierzeiler(T(PipeFeld(f, 4)), T(PipeFeld(f, 6)), T(PipeFeld(f, 5)), T(PipeFeld(f, 9)), Maske,
                           static_cast<int>(i) + 1));
  }
  return v;
}

std::vector<Geraet> AdvancedIPLesen(const std::vector<String>& Zeilen, const String& Maske) {
  std::vector<Geraet> v;
  for (size_t i = 1; i < Zeilen.size(); ++i) {
    if (Zeilen[i].find('\t') == String::npos) continue;
    const std::vector<String> f = PipeFelder("|" + StringReplace(Zeilen[i], "\t", "|", rfReplaceAll) + "|");
    v.push_back(Vierzeiler(T(PipeFeld(f, 8)), T(PipeFeld(f, 11)), T(PipeFeld(f, 1)), T(PipeFeld(f, 12)), Maske,
                           static_cast<int>(i) + 1));
  }
  return v;
}

String Pruefen(const Geraet& g, int Spalten) {
  if (g.Name.empty()) return "Gerätename leer";
  if (g.Name == kSystemeintrag) return "Systemeintrag";
  if (Spalten > 0)
    for (size_t j = 1; j < g.Zeilen.size(); ++j) {
      const int n = FeldNummer(g.Zeilen[j]);
      if (j < g.Marken.size() && g.Marken[j] && n > Spalten) return "Feld " + IntToStr(n) + " ohne Spalte";
    }
  return "";
}

// ---- Foreign data -----------------------------------------------------------------------------

char TrennerAusPfad(const String& Pfad) {
  const String p = LowerCase(Pfad);
  char t = '\t';
  if (p.find(".csv") != String::npos) t = ';';
  if (p.find(".dat") != String::npos) t = '|';
  return t;
}

char TrennerAusZeile(const String& Zeile, char Vorgabe) {
  for (char t : {'|', '\t', ';', ','})
    if (Zeile.find(t) != String::npos) return t;
  return Vorgabe;
}

std::vector<String> Fremdsaetze(const std::vector<String>& Zeilen, bool Kopfzeile, char Trenner,
                                std::vector<int>* Nummern) {
  std::vector<String> v;
  v.reserve(Zeilen.size());
  String fehler;
  for (size_t i = Kopfzeile ? 1 : 0; i < Zeilen.size(); ++i) {
    std::string_view t = TrimView(Zeilen[i]);
    if (t.empty()) continue;
    if (t.size() < 5 || t.find(Trenner) == std::string_view::npos) {
      fehler = "<ERROR: " + String(t) + ">";
      t = fehler;
    }
    // The record in one copy: "|" around it unless it starts with a separator.
    const bool rahmen = t[0] != '|' && t[0] != Trenner;
    String z;
    z.reserve(t.size() + 2);
    if (rahmen) z += '|';
    const size_t ab = z.size();
    z.append(t);
    if (Trenner != '|') std::replace(z.begin() + static_cast<std::ptrdiff_t>(ab), z.end(), Trenner, '|');
    if (rahmen) z += '|';
    v.push_back(std::move(z));
    if (Nummern) Nummern->push_back(static_cast<int>(i) + 1);
  }
  return v;
}

String Standardordnung(int n) {
  String o = "|";
  for (int e = 1; e <= n; ++e) o += IntToStr(e) + "|";
  return o;
}

int Spalte(const String& Ordnung, int E) {
  int n;
  return TryStrToInt(T(DateiPipe(1, E, Ordnung, "")), n) ? n : E;
}

String NeuerSatz(const String& Satz, const String& Ordnung, int n) {
  const std::vector<String> f = PipeFelder(Satz);
  const std::vector<String> o = PipeFelder(Ordnung);
  String s = "|";
  for (int e = 1; e <= n; ++e) {
    int k;
    if (!TryStrToInt(T(PipeFeld(o, static_cast<size_t>(e))), k)) k = e;
    s += T(k > 0 ? PipeFeld(f, static_cast<size_t>(k)) : String()) + "|";
  }
  return s;
}

String ZeilePruefen(const String& Satz, const String& NeuerSatz) {
  if (Satz.find("<ERROR:") != String::npos) return "Gerätendaten Fehler";
  const String name = DateiPipe(1, 1, NeuerSatz, "!!");
  if (name.empty()) return "Gerätename leer";
  if (name == kSystemeintrag) return "Systemeintrag";
  return "";
}

std::vector<String> Sortiereintraege(const String& Ordnung, const String& ErsterSatz, const String& Titel, int n) {
  std::vector<String> v;
  const std::vector<String> f = PipeFelder(ErsterSatz);
  for (int e = 1; e <= n; ++e) {
    const int nn = Spalte(Ordnung, e);
    const String wert = nn > 0 ? T(PipeFeld(f, static_cast<size_t>(nn))) : String();
    v.push_back(Format("%2.2d", nn) + "  " +
                (wert.empty() ? "(Feld ohne Inhalt: " + DateiPipe(1, nn, Titel, "") + ")" : wert));
  }
  return v;
}

String OrdnungAus(const std::vector<String>& Eintraege) {
  String o = "|";
  for (size_t i = 0; i < Eintraege.size(); ++i) {
    const int n = FeldNummer(Eintraege[i]);
    o += IntToStr(n > 0 ? n : static_cast<int>(i) + 1) + "|";
  }
  return o;
}

String Standardsatz(const String& Name, const String& Stempel, int n) {
  std::vector<String> f(static_cast<size_t>(std::max(n, 22)) + 1);
  f[1] = Name;
  f[2] =
      "Unbekannt (?"
      "?)";
  f[14] = "Sonstiges (SON)";
  f[20] = "Per Template neu erzeugt";
  f[21] = "Automatisch";
  f[22] = T(Stempel) + " > Automatisch";
  String s = "|";
  for (size_t i = 1; i < f.size(); ++i) s += f[i] + "|";
  return s;
}

}  // namespace vorlage
