// The port lines of a panel: entries, lists, migration, default entries, the reorganisation, the
// numbering of targets, the reverse entries and the import's reading of lines.
#include "app/lines/leitungsdaten.h"

#include <csv.h>

#include <algorithm>
#include <cctype>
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

}  // namespace

String F(const String& form, int k) { return DateiPipe(1, k, form, "!!"); }
String Setzen(const String& form, int k, const String& wert) { return DateiPipe(2, k, form, wert); }

String Arbeitsform(const String& eintrag) {
  // The trimmed entry (neither "," nor "|" is trimmed) with every "," turned into "|", between two "|".
  size_t b = 0, n = eintrag.size();
  while (b < n && static_cast<unsigned char>(eintrag[b]) <= 32) ++b;
  while (n > b && static_cast<unsigned char>(eintrag[n - 1]) <= 32) --n;
  const std::string_view e(eintrag.data() + b, n - b);
  String form;
  form.reserve(e.size() + 2);
  form += '|';
  for (char c : e) form += c == ',' ? '|' : c;
  form += '|';
  return form;
}

String Speicherform(const String& form) {
  String s = Trim(form);
  if (!s.empty() && s[0] == '|') s.erase(0, 1);
  return StringReplace(s, "|", ",", rfReplaceAll) + "*";
}

std::vector<String> ListeLesen(const String& liste, int bis) {
  std::vector<String> out;
  int k = 0;
  for (const String& stueck : Teilen(liste, '*')) {
    if (++k > bis) break;
    const String e = Trim(stueck);
    if (!e.empty()) out.push_back(Arbeitsform(e));
  }
  return out;
}

String ListeSchreiben(const std::vector<String>& formen) {
  String out;
  for (const String& f : formen)
    if (!Trim(f).empty()) out += Speicherform(f);
  return out;
}

String Migrieren(const String& form) {
  String s = form;
  if (LowerCase(F(s, 7)) == "backbone") {
    s = Setzen(s, 7, "");
    s = Setzen(s, 8, "Backbone");
  }
  if (F(s, 9) != kMarke) {
    String alt[18];
    for (int k = 8; k <= 15; ++k) alt[k] = DateiPipe(1, k, s, "");
    for (int k = 15; k >= 8; --k) s = Setzen(s, k + 2, alt[k]);
    s = Setzen(s, 9, kMarke);
    s = Setzen(s, 8, DateiPipe(1, 3, s, ""));
  }
  if (LowerCase(F(s, 10)) != "backbone") s = Setzen(s, 10, " ");
  return s;
}

String PortNummer(int i) { return Format("%3.3d", i); }
String PortKennung(int i) { return i > 99 ? Format("%3.3d", i) : Format("%2.2d", i); }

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
  const String typ = DateiPipe(1, 4, eintrag, "!!");
  const String alteListe = DateiPipe(1, 7, eintrag, "!!");
  const String komp = DateiPipe(1, 8, eintrag, "!!");
  const bool aktiv = Pos("Aktive_K", typ) > 0;
  int n = PortAnzahl(typ);
  String definitionen;
  if (aktiv) {
    const String antwort = komponente ? komponente(komp) : String();
    if (antwort.empty()) {
      r.status = Reorg::KomponenteFehlt;
      r.liste = alteListe;
      r.anzahl = static_cast<int>(ListeLesen(alteListe).size());
      return r;
    }
    const size_t strich = antwort.find('|');
    n = StrToIntDef(Trim(antwort.substr(0, strich)), 0);
    definitionen = strich == String::npos ? String("|") : antwort.substr(strich);
  }
  // The first old entry of each identifier; the old list is read up to its first empty piece.
  std::unordered_map<String, String> alt;
  int k = 0;
  for (const String& stueck : Teilen(Trim(alteListe), '*')) {
    if (++k > kMaxEintraege) break;
    const String e = Trim(stueck);
    if (e.empty()) break;
    String form = Arbeitsform(e);
    String id(PipeFieldView(form, 2, true));
    alt.emplace(std::move(id), std::move(form));
  }
  // Work list: identifier and entry of every port, the old entry where there is one (with the
  // port's number, identifier and, when it has none, type), else the default entry.
  // An old entry without a type of its own takes the type the last port definition gave.
  String p = PortTyp(typ);
  std::vector<std::pair<String, String>> arbeit;
  std::vector<const String*> alte;
  arbeit.reserve(static_cast<size_t>(std::max(n, 0)));
  alte.reserve(static_cast<size_t>(std::max(n, 0)));
  const PipeFelder definition(definitionen);
  for (int i = 1; i <= n; ++i) {
    String id = PortKennung(i);
    if (aktiv) {
      const std::string_view d = definition.Feld(i, true);
      if (!d.empty()) {
        const size_t s = d.find('/');
        p = String(d.substr(0, s));
        id = s == String::npos ? String() : String(d.substr(s + 1));
      }
    }
    const auto it = alt.find(id);
    alte.push_back(it == alt.end() ? nullptr : &it->second);
    String eintrag = it == alt.end() ? Standardeintrag(i, id, p) : String();
    arbeit.emplace_back(std::move(id), std::move(eintrag));
  }
  for (size_t i = 0; i < arbeit.size(); ++i)
    if (alte[i]) arbeit[i].second = AltEintrag(*alte[i], PortNummer(static_cast<int>(i) + 1), arbeit[i].first, p);
  if (aktiv)
    std::stable_sort(arbeit.begin(), arbeit.end(), [](const auto& x, const auto& y) {
      return AnsiCompareText(x.first + x.second, y.first + y.second) < 0;
    });
  // Each entry's fields read from its separators found once.
  String liste;
  int j = 0;
  for (const auto& [id, d] : arbeit) {
    liste += PortNummer(++j);
    const PipeFelder felder(d);
    for (int f = 2; f <= 18; ++f) {
      liste += ',';
      liste += felder.Feld(f, true);
    }
    liste += '*';
  }
  r.liste = liste;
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
  for (size_t k = 1; k < layout.size(); ++k) index.emplace(DateiPipe(1, 5, layout[k], "!!"), k);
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

Import ImportLesen(const std::vector<String>& zeilen) {
  Import im;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const String z = Trim(zeilen[i]);
    if (z.empty()) break;
    std::vector<String> w = Werte(z);
    if (i == 0 && !NurZiffern(Trim(w.empty() ? String() : w[0]))) {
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
  auto wert = [&](int k) { return k <= static_cast<int>(werte.size()) ? Trim(werte[static_cast<size_t>(k - 1)]) : String(); };
  String s = form;
  s = Setzen(s, 3, wert(3));
  s = Setzen(s, 4, "-");
  for (int k = 5; k <= 8; ++k) s = Setzen(s, k, wert(k));
  s = Setzen(s, 9, kMarke);
  for (int k = 10; k <= kFelder; ++k) s = Setzen(s, k, wert(k));
  return s;
}

}  // namespace leitung
