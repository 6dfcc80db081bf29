// The port lines of a panel: entries, lists, migration, default entries, the reorganisation, the
// numbering of targets, the reverse entries and the import's reading of lines.
#include "app/lines/leitungsdaten.h"

#include <csv.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"

namespace leitung {

namespace {

bool NurZiffern(const String& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The pieces of a text split at one character.
std::vector<String> Teilen(const String& text, char trenner) {
  std::vector<String> out;
  size_t start = 0;
  for (;;) {
    const size_t p = text.find(trenner, start);
    out.push_back(text.substr(start, p == String::npos ? String::npos : p - start));
    if (p == String::npos) break;
    start = p + 1;
  }
  return out;
}

// Calls f with each piece of `text` between the separators `trenner` (an empty text is one empty
// piece) until f answers false.
template <class Fn>
void Stuecke(std::string_view text, char trenner, Fn&& f) {
  for (size_t start = 0;;) {
    const size_t p = text.find(trenner, start);
    if (!f(text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start))) return;
    if (p == std::string_view::npos) return;
    start = p + 1;
  }
}

// The values of a trimmed entry, its pieces between "," and "|", which are fields 1, 2, ... of
// its working form; at most `max` are taken. Answers how many were taken.
int Werte(std::string_view e, std::string_view* werte, int max) {
  int n = 0;
  size_t start = 0;
  for (size_t i = 0; i < e.size() && n < max; ++i)
    if (e[i] == ',' || e[i] == '|') {
      werte[n++] = e.substr(start, i - start);
      start = i + 1;
    }
  if (n < max) werte[n++] = e.substr(start);
  return n;
}

// Eight bytes at once (little-endian): the bytes of v that equal c, each marked by its top bit.
static_assert(std::endian::native == std::endian::little);
inline uint64_t GleicheBytes(uint64_t v, char c) {
  constexpr uint64_t k7F = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t t = v ^ (0x0101010101010101ull * static_cast<unsigned char>(c));  // 0 where equal
  return ~(((t & k7F) + k7F) | t) & ~k7F;
}

// The positions of a record's first separators, at most `max`; answers how many there are.
int Trenner(std::string_view s, size_t* pos, int max) {
  int n = 0;
  size_t i = 0;
  for (; i + 8 <= s.size() && n < max; i += 8) {
    uint64_t v;
    std::memcpy(&v, s.data() + i, 8);
    for (uint64_t m = GleicheBytes(v, '|'); m && n < max; m &= m - 1) pos[n++] = i + (std::countr_zero(m) >> 3);
  }
  for (; i < s.size() && n < max; ++i)
    if (s[i] == '|') pos[n++] = i;
  return n;
}

// Field k of a record, trimmed, from its first n separators (as PipeFieldView reads it).
std::string_view Feld(std::string_view s, const size_t* pos, int n, int k) {
  if (k >= n) return {};
  const size_t b = k == 0 ? 0 : pos[k - 1] + 1;
  return TrimView(s.substr(b, pos[k] - b));
}

bool IstBackbone(std::string_view wert) {
  constexpr std::string_view kBackbone = "backbone";
  if (wert.size() != kBackbone.size()) return false;
  for (size_t i = 0; i < wert.size(); ++i) {
    const char c = wert[i] >= 'A' && wert[i] <= 'Z' ? static_cast<char>(wert[i] + 32) : wert[i];
    if (c != kBackbone[i]) return false;
  }
  return true;
}

// A non-negative number with at least `stellen` digits ("%3.3d" for 3).
// Written at `out`, answering its end.
char* MitNullen(char* out, int i, size_t stellen) {
  char ziffern[16];
  char* const ende = ziffern + sizeof ziffern;
  char* p = ende;
  for (unsigned v = static_cast<unsigned>(i);; v /= 10) {
    *--p = static_cast<char>('0' + v % 10);
    if (v < 10) break;
  }
  while (static_cast<size_t>(ende - p) < stellen && p > ziffern) *--p = '0';
  std::memcpy(out, p, static_cast<size_t>(ende - p));
  return out + (ende - p);
}

String MitNullen(int i, size_t stellen) {
  char ziffern[16];
  return String(ziffern, MitNullen(ziffern, i, stellen));
}

// An old entry (working form) taken over for port `nummer`: fields 1 and 2 the port's number and
// identifier, field 3 its own type or, without one, `typ`. None of the values holds a "|".
String AltEintrag(const String& form, const String& nummer, const String& id, const String& typ) {
  const std::string_view eigenerTyp = PipeFieldView(form, 3, true);
  const std::string_view drei = eigenerTyp.empty() ? std::string_view(typ) : eigenerTyp;
  // The separator that closes field 3.
  size_t nachDrei = String::npos;
  int n = 0;
  for (size_t q = form.find('|'); q != String::npos; q = form.find('|', q + 1))
    if (++n == 4) {
      nachDrei = q;
      break;
    }
  if (form.empty() || form[0] != '|' || nachDrei == String::npos) {
    // Not the usual shape "|1|2|3|...": replaced field by field.
    String s = DateiPipe(2, 1, form, nummer);
    s = DateiPipe(2, 2, s, id);
    return DateiPipe(2, 3, s, String(drei));
  }
  String s;
  s.reserve(form.size() + nummer.size() + id.size() + drei.size());
  s += '|';
  s += nummer;
  s += '|';
  s += id;
  s += '|';
  s.append(drei);
  s.append(form, nachDrei, String::npos);
  return s;
}

char* Schreiben(char* out, std::string_view wert) {
  std::memcpy(out, wert.data(), wert.size());
  return out + wert.size();
}

inline bool Trennt(char c) { return c == ',' || c == '|'; }

// The position of the first "," or "|" of e from i on, e.size() when there is none; eight bytes
// at a time.
size_t WertEnde(std::string_view e, size_t i) {
  const size_t n = e.size();
  for (; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, e.data() + i, 8);
    if (const uint64_t m = GleicheBytes(v, ',') | GleicheBytes(v, '|')) return i + (std::countr_zero(m) >> 3);
  }
  while (i < n && !Trennt(e[i])) ++i;
  return i;
}

// Bytes of v that are blanks (at most 32), each marked by its top bit.
inline uint64_t Leerzeichen(uint64_t v) {
  constexpr uint64_t k7F = 0x7F7F7F7F7F7F7F7Full;
  // The low seven bits plus 0x5F reach the top bit from 0x21 on; bytes from 0x80 on are no blanks.
  return ~(((v & k7F) + 0x5F5F5F5F5F5F5F5Full) | v) & ~k7F;
}

// Fields 4 to 18 of an old entry, `r` from field 4 on, when they can be taken over as they stand:
// at most 15 values, separated by "," only, none with a blank at either end. Answers the number
// of separators (at most 14), -1 when r is not in that shape. Eight bytes at a time, without a
// branch per byte; the masks mark bytes by their top bits.
int SaubereWerte(std::string_view r) {
  const size_t n = r.size();
  if (n == 0) return 0;
  const auto leer = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  // Longer ones are rare: the per-byte counters below stay under 256.
  if (n > 2000 || leer(r[0]) || leer(r[n - 1])) return -1;
  uint64_t fehler = 0, zaehler = 0, trennerVorher = 0, leerVorher = 0;
  const auto wort = [&](uint64_t v, uint64_t gueltig) {
    const uint64_t rohr = GleicheBytes(v, '|') & gueltig;
    const uint64_t trenner = (GleicheBytes(v, ',') & gueltig) | rohr;
    const uint64_t blank = Leerzeichen(v) & gueltig;
    // A "|", a blank just after a separator, a blank just before one.
    fehler |= rohr | (blank & ((trenner << 8) | trennerVorher)) | (trenner & ((blank << 8) | leerVorher));
    zaehler += trenner >> 7;
    trennerVorher = trenner >> 56;
    leerVorher = blank >> 56;
  };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, r.data() + i, 8);
    wort(v, ~0ull);
  }
  if (const size_t k = n - i) {
    // The last bytes: the word ending with them, shifted down, or byte by byte when r is short.
    uint64_t v = 0;
    if (n >= 8) {
      std::memcpy(&v, r.data() + n - 8, 8);
      v >>= 8 * (8 - k);
    } else {
      for (size_t j = 0; j < k; ++j) v |= static_cast<uint64_t>(static_cast<unsigned char>(r[i + j])) << (8 * j);
    }
    wort(v, (1ull << (8 * k)) - 1);
  }
  if (fehler) return -1;
  uint64_t summe = (zaehler & 0x00FF00FF00FF00FFull) + ((zaehler >> 8) & 0x00FF00FF00FF00FFull);
  summe = (summe & 0x0000FFFF0000FFFFull) + ((summe >> 16) & 0x0000FFFF0000FFFFull);
  summe = (summe & 0xFFFFFFFFull) + (summe >> 32);
  return summe <= 14 ? static_cast<int>(summe) : -1;
}

// Writes fields 2 to 18 of a port's new entry taken over from its old entry `e` (trimmed) at `out`
// and answers their end: the port's identifier, the entry's own type or, without one, `typ`, then
// the entry's fields 4 to 18; each trimmed and led by ",". The values of `e` between "," and "|"
// are its fields 1, 2, ... At most 18 + e, id and typ characters are written.
char* AlteFelder(char* out, std::string_view e, std::string_view id, std::string_view typ) {
  const size_t n = e.size();
  size_t i = 0;  // start of the next value; n + 1 behind the last one
  for (int k = 1; k <= 2 && i <= n; ++k) {
    while (i < n && !Trennt(e[i])) ++i;
    ++i;
  }
  std::string_view eigenerTyp;
  if (i <= n) {
    size_t j = i;
    while (j < n && !Trennt(e[j])) ++j;
    eigenerTyp = TrimView(e.substr(i, j - i));
    i = j + 1;
  }
  *out++ = ',';
  out = Schreiben(out, TrimView(id));
  *out++ = ',';
  out = Schreiben(out, eigenerTyp.empty() ? TrimView(typ) : eigenerTyp);
  if (i <= n) {
    // An entry written by an earlier reorganisation is already in this shape: taken over whole.
    const std::string_view rest = e.substr(i);
    if (const int werte = SaubereWerte(rest); werte >= 0) {
      *out++ = ',';
      out = Schreiben(out, rest);
      std::memset(out, ',', static_cast<size_t>(14 - werte));
      return out + (14 - werte);
    }
  }
  for (int feld = 4; feld <= 18; ++feld) {
    *out++ = ',';
    if (i > n) continue;
    while (i < n && static_cast<unsigned char>(e[i]) <= 32) ++i;
    // The value up to the next separator without its trailing blanks (looked for in the entry,
    // not in what was just written).
    const size_t ende = WertEnde(e, i);
    size_t letztes = ende;
    while (letztes > i && static_cast<unsigned char>(e[letztes - 1]) <= 32) --letztes;
    out = Schreiben(out, e.substr(i, letztes - i));
    i = ende + 1;
  }
  return out;
}

// Writes fields 2 to 18 of a port's default entry (Standardeintrag), each led by ",", at `out` and
// answers their end; at most 48 + id and twice typ characters.
char* StandardFelder(char* out, std::string_view id, std::string_view typ) {
  typ = TrimView(typ);
  *out++ = ',';
  out = Schreiben(out, TrimView(id));
  *out++ = ',';
  out = Schreiben(out, typ);
  out = Schreiben(out, ",-,,unbekannt,,");
  out = Schreiben(out, typ);
  *out++ = ',';
  out = Schreiben(out, kMarke);
  return Schreiben(out, ",0,unbekannt,Nein,,,,,,");
}

// The first old entry of each identifier: an open-addressed table over the entries, for at most
// kMaxEintraege of them.
class AlteEintraege {
  // FNV-1a: identifiers are a few characters, where a library hash costs more than it spreads.
  static size_t Streuwert(std::string_view id) {
    uint64_t h = 1469598103934665603ull;
    for (const char c : id) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }

 public:
  AlteEintraege() : plaetze_(kPlaetze, -1) { eintraege_.reserve(kMaxEintraege); }
  void Hinzu(std::string_view id, std::string_view e) {
    for (size_t h = Streuwert(id) & (kPlaetze - 1);; h = (h + 1) & (kPlaetze - 1)) {
      if (plaetze_[h] < 0) {
        plaetze_[h] = static_cast<int>(eintraege_.size());
        eintraege_.emplace_back(id, e);
        return;
      }
      if (eintraege_[static_cast<size_t>(plaetze_[h])].first == id) return;
    }
  }
  const std::string_view* Finden(std::string_view id) const {
    for (size_t h = Streuwert(id) & (kPlaetze - 1);; h = (h + 1) & (kPlaetze - 1)) {
      if (plaetze_[h] < 0) return nullptr;
      const auto& [k, e] = eintraege_[static_cast<size_t>(plaetze_[h])];
      if (k == id) return &e;
    }
  }

 private:
  static constexpr size_t kPlaetze = 2048;  // a power of two above twice kMaxEintraege
  static_assert(kPlaetze > 2 * kMaxEintraege);
  std::vector<int> plaetze_;
  std::vector<std::pair<std::string_view, std::string_view>> eintraege_;
};

}  // namespace

String F(const String& form, int k) { return DateiPipe(1, k, form, "!!"); }
String Setzen(const String& form, int k, const String& wert) { return DateiPipe(2, k, form, wert); }

namespace {

// Writes e with every "," turned into "|" at out, eight bytes at a time; while fewer than `max`
// are gathered, the positions of the separators (one behind their place in e, as in the working
// form behind its leading "|") are added to pos from pos[n] on. Answers the new count.
int Umwandeln(std::string_view e, char* out, size_t* pos, int n, int max) {
  size_t i = 0;
  for (; i + 8 <= e.size(); i += 8) {
    uint64_t v;
    std::memcpy(&v, e.data() + i, 8);
    v ^= (GleicheBytes(v, ',') >> 7) * static_cast<unsigned char>(',' ^ '|');
    std::memcpy(out + i, &v, 8);
    for (uint64_t m = n < max ? GleicheBytes(v, '|') : 0; m && n < max; m &= m - 1)
      pos[n++] = 1 + i + (std::countr_zero(m) >> 3);
  }
  for (; i < e.size(); ++i) {
    out[i] = e[i] == ',' ? '|' : e[i];
    if (out[i] == '|' && n < max) pos[n++] = 1 + i;
  }
  return n;
}

}  // namespace

String Arbeitsform(std::string_view eintrag) {
  // The trimmed entry (neither "," nor "|" is trimmed) with every "," turned into "|", between two "|".
  const std::string_view e = TrimView(eintrag);
  String form(e.size() + 2, '|');
  Umwandeln(e, form.data() + 1, nullptr, 0, 0);
  return form;
}

String Speicherform(const String& form) {
  String s = Trim(form);
  if (!s.empty() && s[0] == '|') s.erase(0, 1);
  return StringReplace(s, "|", ",", rfReplaceAll) + "*";
}

std::vector<String> ListeLesen(const String& liste, int bis) {
  std::vector<String> out;
  // An entry takes at least two characters.
  out.reserve(std::min(liste.size() / 2 + 1, static_cast<size_t>(std::max(bis, 0))));
  int k = 0;
  Stuecke(liste, '*', [&](std::string_view stueck) {
    if (++k > bis) return false;
    const std::string_view e = TrimView(stueck);
    if (!e.empty()) out.push_back(Arbeitsform(e));
    return true;
  });
  return out;
}

String ListeSchreiben(const std::vector<String>& formen) {
  String out;
  for (const String& f : formen)
    if (!Trim(f).empty()) out += Speicherform(f);
  return out;
}

namespace {

// Migrieren with the positions of the form's first separators (at most 11) known.
void Migriert(String& s, size_t* pos, int n) {
  const bool backbone7 = IstBackbone(Feld(s, pos, n, 7));
  if (backbone7 || Feld(s, pos, n, 9) != kMarke) {
    // An older layout.
    if (backbone7) {
      s = Setzen(s, 7, "");
      s = Setzen(s, 8, "Backbone");
    }
    if (PipeFieldView(s, 9, true) != kMarke) {
      String alt[18];
      for (int k = 8; k <= 15; ++k) alt[k] = DateiPipe(1, k, s, "");
      for (int k = 15; k >= 8; --k) s = Setzen(s, k + 2, alt[k]);
      s = Setzen(s, 9, kMarke);
      s = Setzen(s, 8, DateiPipe(1, 3, s, ""));
    }
    n = Trenner(s, pos, 11);
  }
  if (!IstBackbone(Feld(s, pos, n, 10))) {
    // Field 10 replaced in place where it is closed, else added as Setzen adds it.
    if (n > 10)
      s.replace(pos[9] + 1, pos[10] - pos[9] - 1, " ");
    else
      s = Setzen(s, 10, " ");
  }
}

// MigrierteArbeitsform written into `form`, whose room is used again.
void Migriert(std::string_view eintrag, String& form) {
  // Converted as Arbeitsform converts; the separators' positions gathered on the way, as Trenner
  // finds them in the form: the leading "|", those of the entry, the closing "|".
  const std::string_view e = TrimView(eintrag);
  form.resize(e.size() + 2);
  form.front() = '|';
  form.back() = '|';
  size_t pos[11];
  pos[0] = 0;
  int n = Umwandeln(e, form.data() + 1, pos, 1, 11);
  if (n < 11) pos[n++] = form.size() - 1;
  Migriert(form, pos, n);
}

}  // namespace

String Migrieren(String s) {
  size_t pos[11];
  const int n = Trenner(s, pos, 11);
  Migriert(s, pos, n);
  return s;
}

String MigrierteArbeitsform(std::string_view eintrag) {
  String form;
  Migriert(eintrag, form);
  return form;
}

void ListeMigriert(const String& liste, int bis, const std::function<void(std::string_view)>& f) {
  String form;
  int k = 0;
  Stuecke(liste, '*', [&](std::string_view stueck) {
    if (++k > bis) return false;
    const std::string_view e = TrimView(stueck);
    if (!e.empty()) {
      Migriert(e, form);
      f(form);
    }
    return true;
  });
}

String PortNummer(int i) { return i < 0 ? Format("%3.3d", i) : MitNullen(i, 3); }
String PortKennung(int i) { return i > 99 ? MitNullen(i, 3) : i < 0 ? Format("%2.2d", i) : MitNullen(i, 2); }

String PortTyp(const String& paneltyp) {
  String p = "Unbekannt";
  if (Pos("Port", paneltyp) > 0) p = "Port";
  if (Pos("LWL", paneltyp) > 0) p = "LWL";
  if (Pos("Sons", paneltyp) > 0) p = "Sonstige";
  return p;
}

int PortAnzahl(const String& paneltyp) {
  const size_t p = paneltyp.rfind('_');
  String n = p == String::npos ? paneltyp : paneltyp.substr(p + 1);
  n = Trim(StringReplace(n, "HE", "", rfReplaceAll));
  return NurZiffern(n) ? StrToIntDef(n, 0) : 0;
}

String Standardeintrag(int nr, const String& kennung, const String& typ) {
  return "|" + PortNummer(nr) + "|" + kennung + "|" + typ + "|-||unbekannt||" + typ + "|" + kMarke +
         "|0|unbekannt|Nein|||||||||";
}

String Geloescht(const String& form) {
  String s = "|" + DateiPipe(1, 1, form, "") + "|" + DateiPipe(1, 2, form, "") + "|" + DateiPipe(1, 3, form, "") +
             "|-|||||" + kMarke + "|0|unbekannt|Nein|||||||||";
  return s;
}

Reorganisation Reorganisieren(const String& eintrag, const std::function<String(const String&)>& komponente) {
  Reorganisation r;
  const PipeFelder panel(eintrag);
  const String typ(panel.Feld(4, true));
  const std::string_view alteListe = panel.Feld(7, true);
  const String komp(panel.Feld(8, true));
  const bool aktiv = Pos("Aktive_K", typ) > 0;
  int n = PortAnzahl(typ);
  String definitionen;
  if (aktiv) {
    const String antwort = komponente ? komponente(komp) : String();
    if (antwort.empty()) {
      r.status = Reorg::KomponenteFehlt;
      r.liste = String(alteListe);
      r.anzahl = static_cast<int>(ListeLesen(r.liste).size());
      return r;
    }
    const size_t strich = antwort.find('|');
    n = StrToIntDef(Trim(antwort.substr(0, strich)), 0);
    definitionen = strich == String::npos ? String("|") : antwort.substr(strich);
  }
  // The first old entry of each identifier, trimmed, as a view into the panel entry; the old list
  // is read up to its first empty piece.
  AlteEintraege alt;
  int k = 0;
  Stuecke(TrimView(alteListe), '*', [&](std::string_view stueck) {
    if (++k > kMaxEintraege) return false;
    const std::string_view e = TrimView(stueck);
    if (e.empty()) return false;
    std::string_view werte[2];
    alt.Hinzu(Werte(e, werte, 2) == 2 ? TrimView(werte[1]) : std::string_view(), e);
    return true;
  });
  // Every port with its identifier, the type its definition gave and its old entry if there is one.
  // An old entry without a type of its own takes the type the last port definition gave.
  struct Port {
    String id;
    std::string_view typ;  // into the panel's type or the component's definitions
    const std::string_view* alt;
  };
  const String panelTyp = PortTyp(typ);
  std::string_view p = panelTyp;
  std::vector<Port> ports;
  ports.reserve(static_cast<size_t>(std::max(n, 0)));
  const PipeFelder definition(definitionen);
  for (int i = 1; i <= n; ++i) {
    String id = PortKennung(i);
    if (aktiv) {
      const std::string_view d = definition.Feld(i, true);
      if (!d.empty()) {
        const size_t s = d.find('/');
        p = d.substr(0, s);
        id = s == String::npos ? String() : String(d.substr(s + 1));
      }
    }
    const std::string_view* e = alt.Finden(id);
    ports.push_back({std::move(id), p, e});
  }
  // An active component's ports are ordered by identifier and entry (the old entry with the port's
  // number, identifier and type, or the default entry).
  std::vector<size_t> folge(ports.size());
  for (size_t i = 0; i < folge.size(); ++i) folge[i] = i;
  if (aktiv) {
    std::vector<String> schluessel;
    schluessel.reserve(ports.size());
    for (size_t i = 0; i < ports.size(); ++i) {
      const Port& q = ports[i];
      const int nr = static_cast<int>(i) + 1;
      schluessel.push_back(q.id + (q.alt ? AltEintrag(Arbeitsform(*q.alt), PortNummer(nr), q.id, String(p))
                                         : Standardeintrag(nr, q.id, String(q.typ))));
    }
    std::stable_sort(folge.begin(), folge.end(),
                     [&](size_t x, size_t y) { return AnsiCompareText(schluessel[x], schluessel[y]) < 0; });
  }
  // Written into room for the longest it can be: per port its number (at most 11 characters), "*"
  // and what the fields take at most.
  size_t platz = 0;
  for (const Port& q : ports)
    platz += 12 + q.id.size() + (q.alt ? 18 + q.alt->size() + p.size() : 48 + 2 * q.typ.size());
  String liste(platz, '\0');
  char* out = liste.data();
  int j = 0;
  for (const size_t i : folge) {
    const Port& q = ports[i];
    out = MitNullen(out, ++j, 3);  // PortNummer(j): j is at least 1
    out = q.alt ? AlteFelder(out, *q.alt, q.id, p) : StandardFelder(out, q.id, q.typ);
    *out++ = '*';
  }
  liste.resize(static_cast<size_t>(out - liste.data()));
  r.liste = std::move(liste);
  r.anzahl = n;
  return r;
}

String ZielPort(const String& v, bool erster, bool ak, bool einsZuEins, const String& kennung) {
  if (v.empty()) return "";
  const int plus = erster ? 0 : 1;
  if (v == "0" || (NurZiffern(v) && StrToIntDef(v, 0) > 0)) {
    if (ak && einsZuEins) return kennung;
    return IntToStr(StrToIntDef(v, 0) + plus);
  }
  if (NurZiffern(v)) return v;
  size_t s = v.size();
  while (s > 0 && std::isdigit(static_cast<unsigned char>(v[s - 1]))) --s;
  const String kopf = v.substr(0, s), lauf = v.substr(s);
  String null;
  if (lauf.rfind("000", 0) == 0)
    null = "000";
  else if (lauf.rfind("00", 0) == 0)
    null = "00";
  else if (lauf.rfind("0", 0) == 0)
    null = "0";
  const long long m = (lauf.empty() ? 0 : std::stoll(lauf.substr(0, 18))) + plus;
  return kopf + null + IntToStr(m);
}

void ZieleEintragen(std::vector<String>& zeilen, int a, int b, const String& eingabe, bool ak) {
  const bool einsZuEins = Pos("1:1 über", F(eingabe, 7)) > 0;
  String v = einsZuEins ? String("1") : F(eingabe, 7);
  for (int i = a; i <= b && i >= 1 && i <= static_cast<int>(zeilen.size()); ++i) {
    const String& alt = zeilen[static_cast<size_t>(i - 1)];
    const String kennung = DateiPipe(1, 2, alt, "");
    String neu = Setzen(eingabe, 1, DateiPipe(1, 1, alt, ""));
    neu = Setzen(neu, 2, kennung);
    v = ZielPort(v, i == a, ak, einsZuEins, kennung);
    zeilen[static_cast<size_t>(i - 1)] = Setzen(neu, 7, v);
  }
}

bool KennungPasst(const String& id, const String& ziel) {
  if (ziel.empty()) return false;
  return id == ziel || id == "0" + ziel || id == "00" + ziel || id == "000" + ziel;
}

int RueckEintraege(const std::vector<String>& quelle, const String& quellSchrank, const String& quellPanel,
                   std::vector<String>& ziel, const String& zielSchrank, const String& zielPanel) {
  // The source ports that lead into the target panel, by their target port.
  std::vector<const String*> kandidaten;
  for (const String& q : quelle)
    if (F(q, 5) == zielSchrank && F(q, 6) == zielPanel && !F(q, 7).empty()) kandidaten.push_back(&q);
  int geaendert = 0;
  for (String& t : ziel) {
    const String id = F(t, 2);
    const String* treffer = nullptr;
    for (const String* q : kandidaten)
      if (KennungPasst(id, F(*q, 7))) {
        treffer = q;
        break;
      }
    if (!treffer) continue;
    String neu = t;
    neu = Setzen(neu, 5, quellSchrank);
    neu = Setzen(neu, 6, quellPanel);
    neu = Setzen(neu, 7, F(*treffer, 2));
    neu = Setzen(neu, 8, F(*treffer, 3));
    for (int k = 10; k <= 17; ++k) neu = Setzen(neu, k, DateiPipe(1, k, *treffer, ""));
    if (neu != t) ++geaendert;
    t = neu;
  }
  return geaendert;
}

std::unordered_map<String, size_t> ZielPanels(const std::vector<String>& layout) {
  std::unordered_map<String, size_t> index;
  index.reserve(layout.size());
  for (size_t k = 1; k < layout.size(); ++k) index.emplace(PipeFieldView(layout[k], 5, true), k);
  return index;
}

size_t ZielPanel(const std::vector<String>& layout, const String& panel) {
  const auto index = ZielPanels(layout);
  const auto it = index.find(panel);
  return it == index.end() ? 0 : it->second;
}

bool WertErlaubt(const String& wert) {
  return wert.find_first_of(",*|") == String::npos && wert.find("°") == String::npos &&
         wert.find("~~~") == String::npos;
}

namespace {

struct Sammler {
  std::vector<String> werte;
};

void Feld(void* s, size_t len, void* data) {
  static_cast<Sammler*>(data)->werte.emplace_back(static_cast<const char*>(s), len);
}

int NurLeerzeichen(unsigned char c) { return c == ' '; }

// Whether the line holds a TAB outside quotes (it is then split at TABs, else at ";").
bool TabZeile(const String& zeile) {
  bool inZitat = false;
  for (char c : zeile) {
    if (c == '"') inZitat = !inZitat;
    if (c == '\t' && !inZitat) return true;
  }
  return false;
}

std::vector<String> Werte(const String& zeile) {
  Sammler s;
  csv_parser p{};
  csv_init(&p, 0);
  csv_set_delim(&p, TabZeile(zeile) ? CSV_TAB : ';');
  csv_set_space_func(&p, NurLeerzeichen);
  csv_parse(&p, zeile.data(), zeile.size(), Feld, nullptr, &s);
  csv_fini(&p, Feld, nullptr, &s);
  csv_free(&p);
  std::vector<String> out;
  for (const String& w : s.werte)
    for (const String& teil : Teilen(w, '|')) out.push_back(StringReplace(teil, "\"", "", rfReplaceAll));
  return out;
}

}  // namespace

std::vector<String> ImportZeilen(const std::string& text) {
  std::vector<String> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t ende = text.find('\n', start);
    if (ende == std::string::npos) ende = text.size();
    String z = text.substr(start, ende - start);
    if (!z.empty() && z.back() == '\r') z.pop_back();
    out.push_back(std::move(z));
    start = ende + 1;
  }
  return out;
}

Import ImportLesen(const std::vector<String>& zeilen) {
  Import im;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const String z = Trim(zeilen[i]);
    if (z.empty()) break;
    std::vector<String> w = Werte(z);
    // A title line is told by its second value (the port identifier's column): not an integer, or 0.
    int nr = 0;
    if (i == 0 && !(TryStrToInt(Trim(w.size() > 1 ? w[1] : String()), nr) && nr != 0)) {
      im.titel = true;
      continue;
    }
    if (im.zeilen.empty() && z.find(';') == String::npos && z.find('\t') == String::npos) {
      im.trennzeichen = false;
      im.fehlerZeile = static_cast<int>(i) + 1;
      im.fehler = z;
      im.zeilen.clear();
      return im;
    }
    for (const String& v : w)
      if (!WertErlaubt(v)) {
        im.fehlerZeile = static_cast<int>(i) + 1;
        im.fehler = z;
        im.zeilen.clear();
        return im;
      }
    im.zeilen.push_back(std::move(w));
  }
  return im;
}

String ImportZeile(const String& form, const std::vector<String>& werte) {
  auto wert = [&](int k) {
    return k <= static_cast<int>(werte.size()) ? Trim(werte[static_cast<size_t>(k - 1)]) : String();
  };
  String s = form;
  s = Setzen(s, 3, wert(3));
  s = Setzen(s, 4, "-");
  for (int k = 5; k <= 8; ++k) s = Setzen(s, k, wert(k));
  s = Setzen(s, 9, kMarke);
  for (int k = 10; k <= kFelder; ++k) s = Setzen(s, k, wert(k));
  return s;
}

}  // namespace leitung
