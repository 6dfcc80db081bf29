#include "app/checks/pruefungdaten.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "app/checks/pruefungklassen.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

namespace pruefung {

namespace {

constexpr const char* kS = "System";
constexpr const char* kKeine = "<keine Angabe>";

using einstellung::B;
using einstellung::I;

String Feld(const String& Satz, int n) { return DateiPipe(1, n, Satz, "!!"); }

String Ersetzt(const String& s, const String& alt, const String& neu) {
  return StringReplace(s, alt, neu, TReplaceFlags() << rfReplaceAll);
}

bool Fehler(const String& r) { return r == "sql_error" || r == "db_fehler" || r == "sql_befehl?"; }

// Rows of a LIKE pattern on one column, each pattern read once per run.
struct Muster {
  String Tabelle, Spalte;
  TRichEdit* Log = nullptr;
  std::map<String, std::pair<bool, std::vector<int>>> Gelesen;  // pattern -> (error, rows)

  const std::pair<bool, std::vector<int>>& Zeilen(const String& m) {
    auto it = Gelesen.find(m);
    if (it != Gelesen.end()) return it->second;
    const String r = DB_TabelleLesen(
        57, 0, "SELECT `FELD_ID` FROM " + QuoteIdentifier(Tabelle) + " WHERE " + QuoteIdentifier(Spalte) + " LIKE ?",
        TParamValues{m}, "|", Log);
    std::pair<bool, std::vector<int>> e{Fehler(r), {}};
    if (!e.first) {
      const String marke = "NEXT_DATA:";
      size_t p = r.find('|');
      while (p != String::npos) {
        const size_t ende = r.find(marke, p);
        if (ende == String::npos) break;
        e.second.push_back(StrToIntDef(DateiPipe(1, 1, r.substr(p, ende - p), "!!"), 0));
        p = ende + marke.size();
      }
    }
    return Gelesen.emplace(m, std::move(e)).first->second;
  }
};

bool Platzhalter(std::string_view e) { return e.find_first_of("%_\\") != std::string_view::npos; }

// ---- Building the tree of one run ---------------------------------------------------------------

String Schluesseltext(const Klassen& k, int klasse) {
  const std::span<const int> z = k.Gleiche(0, klasse);
  return z.empty() ? String() : IntToStr(k.Id(z.front()));
}

// The entry of the current row, added at its first finding.
struct Eintrag {
  Baum& b;
  std::string_view Name;
  const Klassen& k;
  int Klasse;
  int Bild;
  bool Da = false;
  bool Zaehlen = true;

  // The text: the name and the key of the first row of that name.
  void Sicher() {
    if (Da) return;
    b.Liste.push_back({0, String(Name) + "   [" + Schluesseltext(k, Klasse) + "]", Bild});
    if (Zaehlen) ++b.Anzahl;
    Da = true;
  }
  void Befund(const String& t, int bild) {
    Sicher();
    b.Liste.push_back({1, t, bild});
  }
  void Verweis(const String& t) { b.Liste.push_back({2, t, 19}); }
};

// The rows of a duplicate query "column equals the value and the name differs from the row's name"
// (column 0 of `k` holds the names).
std::vector<int> AndererName(std::span<const int> zeilen, const Klassen& k, int nameKlasse) {
  std::vector<int> r;
  for (int z : zeilen) {
    const int n = k.Klasse(0, z);
    if (n != 0 && n != nameKlasse) r.push_back(z);
  }
  return r;
}

String NameUndSchluessel(const Klassen& k, int zeile) {
  return String(k.Text(zeile)) + "   [" + IntToStr(k.Id(zeile)) + "]";
}

String FeldIdVerweis(const Klassen& k, int zeile) {
  return "Feld-ID: " + IntToStr(k.Id(zeile)) + " (" + String(k.Text(zeile)) + ")";
}

void Melden(const Lauf& l, const String& t) {
  if (l.Status) l.Status(" " + ZeitStempel(12, "") + "  " + t);
}

void Schritt(const Lauf& l, size_t i) {
  if (l.Fortschritt) l.Fortschritt(static_cast<int>(i) + 1);
}

// The columns a run reads of one table, in one statement: each column once, the names first.
struct Spaltenwahl {
  std::vector<Klassen::Wunsch> Namen;
  int Dazu(bool noetig, const String& name, bool laenge = false) {
    if (!noetig) return -1;
    Namen.push_back({name, laenge});
    return static_cast<int>(Namen.size()) - 1;
  }
};

// The classes of the values the rows of a run compare in one column, asked block by block: on the
// client at once; for a column whose weights come from the server, every value collected before
// (Sammeln) is classed in one statement (Klassieren).
class Vorgabe {
 public:
  Vorgabe(Klassen& k, int spalte)
      : Fehler(spalte >= 0 && k.Fehler(static_cast<size_t>(spalte))),
        k_(k),
        spalte_(spalte),
        client_(spalte < 0 || k.Client(static_cast<size_t>(spalte))) {}
  // The column failed (or its statement for the collected values).
  bool Fehler;
  int Spalte() const { return spalte_; }
  bool Sammelt() const { return !client_ && !Fehler; }
  void Sammeln(std::string_view w) { liste_.push_back(w); }
  void Klassieren() {
    if (!Sammelt()) return;
    std::vector<int> klasse, laenge;
    Fehler = !k_.Werte(static_cast<size_t>(spalte_), liste_, klasse, laenge);
    for (size_t i = 0; i < liste_.size(); ++i) gesammelt_[liste_[i]] = {klasse[i], laenge[i]};
  }
  // The classes and lengths of values (all collected before, for a column from the server).
  void Block(std::span<const std::string_view> werte, std::vector<int>& klasse, std::vector<int>& laenge) {
    laenge.resize(werte.size());
    if (client_) {
      k_.Finden(static_cast<size_t>(spalte_), werte, klasse);
      for (size_t i = 0; i < werte.size(); ++i) laenge[i] = static_cast<int>(werte[i].size());
      return;
    }
    klasse.resize(werte.size());
    for (size_t i = 0; i < werte.size(); ++i) {
      const auto it = gesammelt_.find(werte[i]);
      klasse[i] = it == gesammelt_.end() ? 0 : it->second.first;
      laenge[i] = it == gesammelt_.end() ? 0 : it->second.second;
    }
  }

 private:
  Klassen& k_;
  int spalte_;
  bool client_;
  std::vector<std::string_view> liste_;
  std::unordered_map<std::string_view, std::pair<int, int>> gesammelt_;
};

// Values of the rows that run a check, the index of each row's value (-1: the check does not run),
// and after Klassieren each value's class and length in its column.
struct Wertliste {
  std::vector<std::string_view> Liste;
  std::vector<int> Index, Klasse, Laenge;
  int Spalte = -1;
  bool Fehler = false;
  void Zeile(bool laeuft, std::string_view w) {
    Index.push_back(laeuft ? static_cast<int>(Liste.size()) : -1);
    if (laeuft) Liste.push_back(w);
  }
  bool Noetig() const { return !Liste.empty(); }
  void Klassieren(Klassen& k) {
    if (Spalte >= 0) Fehler = !k.Werte(static_cast<size_t>(Spalte), Liste, Klasse, Laenge);
  }
  int Von(size_t i) const { return Klasse[static_cast<size_t>(Index[i])]; }
};

// The names and, where rows need them, the inventory numbers of a run's rows classed in one read of
// the table.
std::unique_ptr<Klassen> NameUndNummer(const Lauf& l, const String& tabelle, const char* name, const char* nummer,
                                       Wertliste& namen, Wertliste& nummern) {
  Spaltenwahl wahl;
  namen.Spalte = wahl.Dazu(true, name);
  nummern.Spalte = wahl.Dazu(nummern.Noetig(), nummer);
  auto k = std::make_unique<Klassen>(tabelle, wahl.Namen, l.Log, l.Zeilen.size());
  namen.Klassieren(*k);
  nummern.Klassieren(*k);
  return k;
}

// The finding `was` + `wert` of a duplicate look-up and a reference per row found whose name
// differs from the row's name; nothing when there is none.
void Befunde(const Klassen& k, std::span<const int> zeilen, int nameKlasse, Eintrag& e, const char* was,
             std::string_view wert, int bild) {
  const std::vector<int> r = AndererName(zeilen, k, nameKlasse);
  if (r.empty()) return;
  e.Befund(was + String(wert), bild);
  for (int z : r) e.Verweis(NameUndSchluessel(k, z));
}

// A duplicate check of one value: ends the row (false) on a failed read.
bool Doppelt(const Klassen& k, const Wertliste& w, size_t i, int nameKlasse, Eintrag& e, const char* was,
             std::string_view wert, int bild) {
  if (w.Index[i] < 0) return true;
  if (w.Fehler) return false;
  Befunde(k, k.Gleiche(static_cast<size_t>(w.Spalte), w.Von(i)), nameKlasse, e, was, wert, bild);
  return true;
}
bool Doppelt(const Klassen& k, const Vorgabe& v, bool laeuft, int klasse, std::string_view wert, int nameKlasse,
             Eintrag& e, const char* was, int bild) {
  if (!laeuft) return true;
  if (v.Fehler) return false;
  Befunde(k, k.Gleiche(static_cast<size_t>(v.Spalte()), klasse), nameKlasse, e, was, wert, bild);
  return true;
}

bool AlleAus(std::initializer_list<bool> f) {
  return std::none_of(f.begin(), f.end(), [](bool b) { return b; });
}

}  // namespace

// ---- Settings -------------------------------------------------------------------------------------

std::vector<bool Zustand::*> Flaggen(int Liste) {
  switch (Liste) {
    case 1:
      return {&Zustand::oGeraet1, &Zustand::oGeraet2, &Zustand::oGeraet3, &Zustand::oGeraet4,
              &Zustand::oGeraet5, &Zustand::oGeraet6, &Zustand::oGeraet7};
    case 2:
      return {&Zustand::oSchrank1, &Zustand::oSchrank2, &Zustand::oSchrank3,
              &Zustand::oSchrank4, &Zustand::oSchrank5, &Zustand::oSchrank6};
    case 3: return {&Zustand::oKomponenten1, &Zustand::oKomponenten2, &Zustand::oKomponenten3};
    case 4:
      return {&Zustand::oNetz1, &Zustand::oNetz2, &Zustand::oNetz3,
              &Zustand::oNetz4, &Zustand::oNetz5, &Zustand::oNetz6};
    case 0: return {&Zustand::oTabStatus, &Zustand::oAusgeblGera, &Zustand::oEbeneAufkl, &Zustand::oStatusAkt};
    default: return {};
  }
}

const std::vector<einstellung::Zeile<Zustand>>& Einstellungen() {
  static const std::vector<einstellung::Zeile<Zustand>> t = [] {
    std::vector<einstellung::Zeile<Zustand>> z = {
        B<Zustand>(kS, "TabStatus", &Zustand::oTabStatus, false),
        B<Zustand>(kS, "AusgeblGera", &Zustand::oAusgeblGera, true),
        B<Zustand>(kS, "EbeneAufkl", &Zustand::oEbeneAufkl, true),
        B<Zustand>(kS, "StatusAkt", &Zustand::oStatusAkt, true),
    };
    static const char* const geraet[] = {"Geraet1", "Geraet2", "Geraet3", "Geraet4", "Geraet5", "Geraet6", "Geraet7"};
    static const char* const schrank[] = {"Schrank1", "Schrank2", "Schrank3", "Schrank4", "Schrank5", "Schrank6"};
    static const char* const netz[] = {"Netz1", "Netz2", "Netz3", "Netz4", "Netz5", "Netz6"};
    const auto g = Flaggen(1), s = Flaggen(2), n = Flaggen(4);
    for (size_t i = 0; i < g.size(); ++i) z.push_back(B<Zustand>(kS, geraet[i], g[i], true));
    for (size_t i = 0; i < s.size(); ++i) z.push_back(B<Zustand>(kS, schrank[i], s[i], true));
    for (size_t i = 0; i < n.size(); ++i) z.push_back(B<Zustand>(kS, netz[i], n[i], true));
    return z;
  }();
  return t;
}

const std::vector<einstellung::Zeile<Zustand>>& Platz() {
  static const std::vector<einstellung::Zeile<Zustand>> t = {
      I<Zustand>(kS, "StartX", &Zustand::StartX, 5), I<Zustand>(kS, "StartY", &Zustand::StartY, 5),
      I<Zustand>(kS, "StartB", &Zustand::StartB, 900), I<Zustand>(kS, "StartH", &Zustand::StartH, 600)};
  return t;
}

namespace {
const char* const kKomponenten[] = {"Komponenten1", "Komponenten2", "Komponenten3"};
}

void Lesen(const TIniFile& ini, Zustand& z) {
  einstellung::Lesen(ini, z, Platz());
  einstellung::Lesen(ini, z, Einstellungen());
  const bool alt = ini.ReadBool(kS, "Komponenten", true);
  const auto k = Flaggen(3);
  for (size_t i = 0; i < k.size(); ++i) z.*k[i] = ini.ReadBool(kS, kKomponenten[i], alt);
}

void FlaggenSchreiben(TIniFile& ini, const Zustand& z) {
  einstellung::Schreiben(ini, z, Einstellungen());
  const auto k = Flaggen(3);
  for (size_t i = 0; i < k.size(); ++i) ini.WriteBool(kS, kKomponenten[i], z.*k[i]);
}

// ---- Source rows ----------------------------------------------------------------------------------

std::vector<Quelle> Quellzeilen(std::vector<Quelle> Zeilen, bool Debug) {
  if (Debug && Zeilen.size() > 4) Zeilen.resize(4);
  return Zeilen;
}

namespace {

// The entries of socket and patches as views into them: fields 1 to 25 of "|" + Dose + "|" +
// Patches + "|" with "," read as "|", empty ones left out.
template <class F>
void DosePatchTeile(std::string_view Dose, std::string_view Patches, F&& f) {
  int feld = 0;
  for (const std::string_view teil : {Dose, Patches}) {
    for (size_t a = 0; feld < 25; ++feld) {
      const size_t e = teil.find_first_of(",|", a);
      const std::string_view t = teil.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a);
      if (!t.empty()) f(t);
      if (e == std::string_view::npos) {
        ++feld;
        break;
      }
      a = e + 1;
    }
  }
}

}  // namespace

std::vector<String> DosePatchEintraege(const String& Dose, const String& Patches) {
  std::vector<String> e;
  DosePatchTeile(Dose, Patches, [&](std::string_view t) { e.emplace_back(t); });
  return e;
}

// ---- Device checks --------------------------------------------------------------------------------

void Geraete(const Lauf& l, const Zustand& z, Baum& b) {
  if (l.Zeilen.empty()) return;
  Spaltenwahl wahl;
  const int sName = wahl.Dazu(true, "01_Name"), sInv = wahl.Dazu(z.oGeraet2, "03_InventarNr"),
            sIp = wahl.Dazu(z.oGeraet3, "12_TCP_IP"), sMac = wahl.Dazu(z.oGeraet4, "10_MAC_Adresse"),
            sDose = wahl.Dazu(z.oGeraet5, "09_Dose"), sPatch = wahl.Dazu(z.oGeraet5, "08_Patches", true);
  Klassen k(l.Objekttabelle, wahl.Namen, l.Log, l.Zeilen.size());
  Vorgabe name(k, sName), inv(k, sInv), ip(k, sIp), mac(k, sMac), dose(k, sDose), patch(k, sPatch);
  std::vector<std::string_view> teile;
  // The fields of a row the checks read, and its socket and patch entries.
  struct Felder {
    std::string_view Name, Inv, Patches, Dose, Mac, Ip;
  };
  auto lesen = [&](const PipeFelder& f) {
    Felder r{f.Feld(1, true), f.Feld(3, true), f.Feld(8, true), f.Feld(9, true), f.Feld(10, true), f.Feld(12, true)};
    teile.clear();
    if (z.oGeraet5 && (!r.Dose.empty() || !r.Patches.empty()))
      DosePatchTeile(r.Dose, r.Patches, [&](std::string_view t) { teile.push_back(t); });
    return r;
  };
  if (name.Sammelt() || inv.Sammelt() || ip.Sammelt() || mac.Sammelt() || dose.Sammelt() || patch.Sammelt()) {
    for (const Quelle& q : l.Zeilen) {
      const PipeFelder f(q.Satz);
      const Felder r = lesen(f);
      for (auto [v, w] : {std::pair{&name, r.Name}, {&inv, r.Inv}, {&ip, r.Ip}, {&mac, r.Mac}})
        if (v->Sammelt()) v->Sammeln(w);
      for (std::string_view t : teile)
        for (Vorgabe* v : {&dose, &patch})
          if (v->Sammelt()) v->Sammeln(t);
    }
    for (Vorgabe* v : {&name, &inv, &ip, &mac, &dose, &patch}) v->Klassieren();
  }
  Muster like{l.Objekttabelle, "08_Patches", l.Log, {}};

  // The rows go in blocks: a block's values are classed column by column (each column's table stays
  // at hand in the processor's caches), then its rows get their entries in order.
  constexpr size_t kBlock = 512;
  struct Zeile {
    bool Da;  // examined (not hidden)
    Felder F;
    size_t Von, Bis;  // its socket and patch entries in `eintraege`
    int Name, Inv, Ip, Mac;
  };
  std::vector<Zeile> block;
  std::vector<std::string_view> eintraege;
  std::vector<int> dKlasse, pKlasse, pLaenge;
  std::vector<int> gefunden, klassen, laengen;
  std::vector<std::string_view> werte;
  std::vector<size_t> wo;
  // The classes of a block's values of one field (empty ones only with `leer`).
  auto klassieren = [&](Vorgabe& v, bool an, bool leer, int Zeile::*klasse, std::string_view Felder::*feld) {
    if (!an || v.Fehler) return;
    werte.clear();
    wo.clear();
    for (size_t j = 0; j < block.size(); ++j)
      if (block[j].Da && (leer || !(block[j].F.*feld).empty())) {
        werte.push_back(block[j].F.*feld);
        wo.push_back(j);
      }
    v.Block(werte, klassen, laengen);
    for (size_t x = 0; x < wo.size(); ++x) block[wo[x]].*klasse = klassen[x];
  };
  for (size_t a = 0; a < l.Zeilen.size(); a += kBlock) {
    const size_t e = std::min(l.Zeilen.size(), a + kBlock);
    block.clear();
    eintraege.clear();
    for (size_t i = a; i < e; ++i) {
      Zeile r{!(z.oAusgeblGera && l.Zeilen[i].Versteckt), {}, eintraege.size(), 0, 0, 0, 0, 0};
      if (r.Da) {
        const PipeFelder f(l.Zeilen[i].Satz);
        r.F = lesen(f);
        eintraege.insert(eintraege.end(), teile.begin(), teile.end());
      }
      r.Bis = eintraege.size();
      block.push_back(r);
    }
    klassieren(name, true, true, &Zeile::Name, &Felder::Name);
    klassieren(inv, z.oGeraet2, false, &Zeile::Inv, &Felder::Inv);
    klassieren(ip, z.oGeraet3, false, &Zeile::Ip, &Felder::Ip);
    klassieren(mac, z.oGeraet4, false, &Zeile::Mac, &Felder::Mac);
    if (!eintraege.empty() && !dose.Fehler && !patch.Fehler) {
      dose.Block(eintraege, dKlasse, laengen);
      patch.Block(eintraege, pKlasse, pLaenge);
    }

    for (size_t i = a; i < e; ++i) {
      Schritt(l, i);
      const Zeile& r = block[i - a];
      if (!r.Da) continue;  // hidden row
      if (z.oStatusAkt && l.Status) Melden(l, "Prüfe " + l.Objekteinzahl + ": " + String(r.F.Name));
      if (name.Fehler) continue;
      Eintrag eintrag{b, r.F.Name, k, r.Name, 0};
      if (z.oGeraet1 && !r.F.Name.empty()) {
        const std::span<const int> gleich = k.Gleiche(0, r.Name);
        if (gleich.size() > 1) {
          eintrag.Befund("Gerätename doppelt: " + String(r.F.Name), 4);
          for (int g : gleich) eintrag.Verweis(FeldIdVerweis(k, g));
        }
      }
      if (!Doppelt(k, inv, z.oGeraet2 && !r.F.Inv.empty(), r.Inv, r.F.Inv, r.Name, eintrag,
                   "Inventarnummer doppelt: ", 1))
        continue;
      if (!Doppelt(k, ip, z.oGeraet3 && !r.F.Ip.empty(), r.Ip, r.F.Ip, r.Name, eintrag, "IP-Adresse doppelt: ", 2))
        continue;
      if (!Doppelt(k, mac, z.oGeraet4 && !r.F.Mac.empty(), r.Mac, r.F.Mac, r.Name, eintrag, "MAC-Adresse doppelt: ", 3))
        continue;
      if (r.Bis > r.Von) {
        if (dose.Fehler || patch.Fehler) continue;
        gefunden.clear();
        bool fehler = false;
        for (size_t j = r.Von; j < r.Bis && !fehler; ++j) {
          const std::string_view w = eintraege[j];
          const std::span<const int> d = k.Gleiche(static_cast<size_t>(sDose), dKlasse[j]);
          gefunden.insert(gefunden.end(), d.begin(), d.end());
          if (Platzhalter(w)) {
            const auto& m = like.Zeilen(String(w));
            fehler = m.first;
            for (int id : m.second)
              if (const int g = k.ZeileVon(id); g >= 0) gefunden.push_back(g);
          } else {
            // Without wildcards LIKE is "=" without padding: equal class and equal length.
            for (int g : k.Gleiche(static_cast<size_t>(sPatch), pKlasse[j]))
              if (k.Laenge(static_cast<size_t>(sPatch), g) == pLaenge[j]) gefunden.push_back(g);
          }
        }
        if (fehler) continue;
        std::sort(gefunden.begin(), gefunden.end());
        gefunden.erase(std::unique(gefunden.begin(), gefunden.end()), gefunden.end());
        String text;
        for (size_t j = r.Von; j < r.Bis; ++j) text += String(eintraege[j]) + "  ";
        Befunde(k, gefunden, r.Name, eintrag, "Dose-/Patchangabe doppelt: ", Trim(text), 20);
      }
      if (z.oGeraet6 && r.F.Dose.empty()) eintrag.Befund(String("Keine Dose angegeben: ") + kKeine, 20);
      if (z.oGeraet7 && r.F.Patches.empty()) eintrag.Befund(String("Keine Patches angegeben: ") + kKeine, 20);
    }
  }
}

// ---- Rack checks ----------------------------------------------------------------------------------

namespace {

// The first active-component panel of a layout string: its component name and height; false when
// the layout has none.
bool AKPanel(const String& Layout, String& Name, String& Hoehe) {
  const String s = Ersetzt(Layout, "°", "|");
  const size_t p = s.find("|Aktive_Komponenten");
  if (p == String::npos) return false;
  const String rest = p + 20 <= s.size() ? s.substr(p + 20) : String();
  String kommentar = DateiPipe(1, 4, rest, "");
  kommentar = Trim(kommentar.size() > 4 ? kommentar.substr(4) : String());
  kommentar = Ersetzt(kommentar, "Komp_", "");
  const size_t he = kommentar.find("HE_");
  Hoehe = he == String::npos ? String() : kommentar.substr(0, he);
  Name = Ersetzt(he == String::npos ? kommentar : kommentar.substr(he), "HE_", "");
  return true;
}

}  // namespace

void Schraenke(const Lauf& l, const Zustand& z, Baum& b) {
  Wertliste namen, inv, akName, akHoehe;
  // The components' names and heights; the lists keep views into them.
  std::vector<String> akNamen(l.Zeilen.size()), akHoehen(l.Zeilen.size());
  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    const PipeFelder f(l.Zeilen[i].Satz);
    const std::string_view inr = f.Feld(25, true);
    namen.Zeile(true, f.Feld(1, true));
    inv.Zeile(z.oSchrank2 && StrToIntDef(String(inr), 0) > 0, inr);
    const bool ak = z.oSchrank6 && AKPanel(String(f.Feld(40, true)), akNamen[i], akHoehen[i]);
    akName.Zeile(ak, akNamen[i]);
    akHoehe.Zeile(ak, akHoehen[i]);
  }
  if (l.Zeilen.empty()) return;
  const std::unique_ptr<Klassen> schraenke =
      NameUndNummer(l, "schraenke", "01_Schrankname", "25_InventarNr", namen, inv);
  const Klassen& k = *schraenke;
  std::unique_ptr<Klassen> ak;
  if (akName.Noetig()) {
    ak = std::make_unique<Klassen>("ak_komponenten", std::vector<Klassen::Wunsch>{{"01_Bezeichnung"}, {"02_HE"}}, l.Log,
                                   akName.Liste.size());
    akName.Spalte = 0;
    akHoehe.Spalte = 1;
    akName.Klassieren(*ak);
    akHoehe.Klassieren(*ak);
  }

  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    Schritt(l, i);
    const String& s = l.Zeilen[i].Satz;
    const String name = Feld(s, 1);
    if (z.oStatusAkt) Melden(l, "Prüfe Schrank: " + name);
    if (namen.Fehler) continue;
    const int nameKlasse = namen.Von(i);
    Eintrag e{b, name, k, nameKlasse, 24};
    if (z.oSchrank1 && !name.empty()) {
      const std::span<const int> gleich = k.Gleiche(0, nameKlasse);
      if (gleich.size() > 1) {
        e.Befund("Schrankname doppelt: " + name, 4);
        for (int g : gleich) e.Verweis(FeldIdVerweis(k, g));
      }
    }
    if (!Doppelt(k, inv, i, nameKlasse, e, "Inventarnummer doppelt: ", Feld(s, 25), 1)) continue;
    if (z.oSchrank3 && Feld(s, 7).empty()) e.Befund(String("Kein Standortplan angegeben: ") + kKeine, 25);
    if (z.oSchrank4 && Feld(s, 8).empty()) e.Befund(String("Kein Etagenplan angegeben: ") + kKeine, 25);
    if (z.oSchrank5 && Feld(s, 12).empty()) e.Befund(String("Kein Schrankfoto angegeben: ") + kKeine, 25);
    if (akName.Index[i] >= 0 && !akName.Fehler && !akHoehe.Fehler) {
      const int hoeheKlasse = akHoehe.Von(i);
      bool gefunden = false;
      for (int g : ak->Gleiche(0, akName.Von(i))) gefunden = gefunden || ak->Klasse(1, g) == hoeheKlasse;
      if (!gefunden) {
        const String akText = akNamen[i] + " (" + akHoehen[i] + ")";
        e.Befund("Keine AK-Komponenten gefunden: " + (Trim(akText) == "()" ? String(kKeine) : akText), 20);
      }
    }
  }
}

// ---- Component checks -----------------------------------------------------------------------------

void Komponenten(const Lauf& l, const Zustand& z, Baum& b) {
  Wertliste namen, inv;
  for (const Quelle& q : l.Zeilen) {
    const PipeFelder f(q.Satz);
    const std::string_view nr = f.Feld(9, true);
    namen.Zeile(true, f.Feld(1, true));
    inv.Zeile(z.oKomponenten2 && StrToIntDef(String(nr), 0) > 0, nr);
  }
  if (l.Zeilen.empty()) return;
  const std::unique_ptr<Klassen> komponenten =
      NameUndNummer(l, "ak_komponenten", "01_Bezeichnung", "09_InventarNr", namen, inv);
  const Klassen& k = *komponenten;
  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    Schritt(l, i);
    const String& s = l.Zeilen[i].Satz;
    const String name = Feld(s, 1);
    if (z.oStatusAkt) Melden(l, "Prüfe Komponente: " + name);
    if (namen.Fehler) continue;
    const int nameKlasse = namen.Von(i);
    Eintrag e{b, name, k, nameKlasse, 26};
    if (z.oKomponenten1 && !name.empty()) {
      const std::span<const int> gleich = k.Gleiche(0, nameKlasse);
      if (gleich.size() > 1) {
        e.Befund("Komponentenbezeichnung doppelt: " + name, 4);
        for (int g : gleich) e.Verweis(FeldIdVerweis(k, g));
      }
    }
    if (!Doppelt(k, inv, i, nameKlasse, e, "Inventarnummer doppelt: ", Feld(s, 9), 1)) continue;
    if (z.oKomponenten3 && Feld(s, 20).size() < 5) e.Befund(String("Keine Ports/Blenden angegeben: ") + kKeine, 20);
  }
}

// ---- Line checks ----------------------------------------------------------------------------------

namespace {

// One port line of a panel: "nr,a,b,c,rack,panel,port" (a line without "," names the rack only).
struct Port {
  int Nr;
  std::string_view Eintrag, Schrank, Panel, Ziel;
  bool Komma;
  // The line as its fields in a pipe record, as the debug text shows it.
  String Felder() const {
    const String e = Komma ? String(Eintrag) : ",,,," + String(Eintrag) + ",,,";
    return "|" + Ersetzt(e, ",", "|") + "|";
  }
};

// The port lines of a panel's port field ("*" between them) in order, up to the first empty one
// and at most 999.
template <class F>
void Ports(std::string_view Feld7, F&& f) {
  size_t a = 0;
  for (int n = 1; n <= 999 && a <= Feld7.size(); ++n) {
    const size_t e = Feld7.find('*', a);
    const std::string_view eintrag = Feld7.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a);
    if (eintrag.empty()) break;
    Port p{n, eintrag, {}, {}, {}, eintrag.find(',') != std::string_view::npos};
    if (!p.Komma) {
      p.Schrank = eintrag;
    } else {
      std::string_view teile[7];
      size_t t = 0;
      for (size_t b = 0; t < 7; ++t) {
        const size_t c = eintrag.find(',', b);
        teile[t] = eintrag.substr(b, c == std::string_view::npos ? std::string_view::npos : c - b);
        if (c == std::string_view::npos) break;
        b = c + 1;
      }
      p.Schrank = teile[4];
      p.Panel = teile[5];
      p.Ziel = teile[6];
    }
    f(p);
    if (e == std::string_view::npos) break;
    a = e + 1;
  }
}

// The panel entries of a layout string ("~~~" between them), at most 199.
template <class F>
void Panels(std::string_view Layout, F&& f) {
  size_t a = 0;
  for (int n = 0; n < 199; ++n) {
    const size_t e = Layout.find("~~~", a);
    f(Layout.substr(a, e == std::string_view::npos ? std::string_view::npos : e - a));
    if (e == std::string_view::npos) break;
    a = e + 3;
  }
}

// A panel entry's fields ("°" between them, field 0 before the first) as DateiPipe reads them
// trimmed from the entry with "°" turned into "|"; fields 0 to 7 only.
class Panelfelder {
 public:
  explicit Panelfelder(std::string_view panel) : text_(panel) {
    for (size_t p = panel.find('\xB0'); p != std::string_view::npos && n_ < 8; p = panel.find('\xB0', p + 1))
      sep_[n_++] = p;
  }
  std::string_view Feld(int n) const {
    if (n < 0 || n >= n_) return {};
    const size_t a = n == 0 ? 0 : sep_[n - 1] + 1;
    return TrimView(text_.substr(a, sep_[n] - a));
  }
  // The entry with "°" turned into "|".
  String Pipe() const {
    String p(text_);
    std::replace(p.begin(), p.end(), '\xB0', '|');
    return p;
  }

 private:
  std::string_view text_;
  size_t sep_[8] = {};
  int n_ = 0;
};

// The look-ups of port targets: -1 failed read, 0 none, 1 found. Prepared for all targets of a run
// at once: the target racks classed with the rack names, and the panel names classed with the
// fields of the racks' layout strings (a LIKE '%°panel°%' finds the panel exactly when one field
// between two "°" is equal to it character by character: equal class and equal length). A panel
// name holding a LIKE wildcard or "°" is asked by its own statement, once per run.
struct Ziele {
  Ziele(Klassen& namen, TRichEdit* log) : Namen(namen), Log(log) {}
  Klassen& Namen;  // column 0: the rack names
  TRichEdit* Log;
  bool Fehler = false, LayoutFehler = false;
  std::unordered_map<std::string_view, int> Schrank;                      // target rack -> class of its name
  std::unordered_map<std::string_view, std::pair<int, int>> Panelklasse;  // panel -> class, length
  std::vector<std::tuple<int, int, int>> Felder;                          // (rack row, class, length) of layout fields
  std::unordered_map<std::string, int> Panel;                             // rack + "\x01" + panel -> answer

  static bool Eigen(std::string_view p) { return p.find_first_of("%_\\\xB0") != std::string_view::npos; }

  void Vorbereiten(const std::vector<std::string_view>& racks, const std::vector<std::string_view>& panels) {
    std::vector<std::string_view> liste;
    for (std::string_view r : racks)
      if (Schrank.emplace(r, 0).second) liste.push_back(r);
    if (liste.empty()) return;
    std::vector<int> klasse, laenge;
    Fehler = !Namen.Werte(0, liste, klasse, laenge);
    for (size_t i = 0; i < liste.size(); ++i) Schrank[liste[i]] = klasse[i];
    std::vector<std::string_view> namen;
    std::set<size_t> laengen;
    for (std::string_view p : panels)
      if (!Eigen(p) && Panelklasse.emplace(p, std::make_pair(0, 0)).second) {
        namen.push_back(p);
        laengen.insert(p.size());
      }
    if (Fehler || namen.empty()) return;
    Klassen felder("schraenke", {{"40_Panels"}}, Log, namen.size(), false);
    // The fields of a length some panel name has: (rack, where in `text`, length), the characters
    // in `text` one field after another.
    struct Feld {
      int Id;
      uint32_t Stelle, Laenge;
    };
    std::vector<Feld> feldwerte;
    String text;
    const bool gelesen = DB_ZeilenLesen(
        "SELECT `FELD_ID`, `40_Panels` FROM `schraenke`", TParamValues{}, Log,
        [&](std::span<const std::string_view> c) {
          int id = 0;
          if (c.size() < 2 || !TryStrToInt(c[0], id)) return;
          const std::string_view layout = c[1];
          for (size_t a = layout.find('\xB0'); a != std::string_view::npos;) {
            const size_t e = layout.find('\xB0', a + 1);
            if (e == std::string_view::npos) break;
            if (laengen.count(e - a - 1)) {
              feldwerte.push_back({id, static_cast<uint32_t>(text.size()), static_cast<uint32_t>(e - a - 1)});
              text.append(layout.substr(a + 1, e - a - 1));
            }
            a = e;
          }
        });
    if (!gelesen || felder.Fehler(0)) {
      LayoutFehler = true;
      return;
    }
    // Character 166 reads as a backslash, as the text forms of the database layer give it.
    std::replace(text.begin(), text.end(), static_cast<char>(166), '\\');
    std::vector<std::string_view> werte(namen);
    for (const Feld& f : feldwerte) werte.push_back(std::string_view(text).substr(f.Stelle, f.Laenge));
    if (!felder.Werte(0, werte, klasse, laenge)) {
      LayoutFehler = true;
      return;
    }
    for (size_t i = 0; i < namen.size(); ++i) Panelklasse[namen[i]] = {klasse[i], laenge[i]};
    for (size_t i = 0; i < feldwerte.size(); ++i) {
      const size_t j = namen.size() + i;
      if (const int zeile = Namen.ZeileVon(feldwerte[i].Id); zeile >= 0)
        Felder.emplace_back(zeile, klasse[j], laenge[j]);
    }
    std::sort(Felder.begin(), Felder.end());
  }

  int SchrankDa(std::string_view s) {
    // The ports of a panel mostly lead to one rack and panel: the last answer is asked first.
    if (letzterSchrank_.Da && s == letzterSchrank_.Schrank) return letzterSchrank_.Antwort;
    letzterSchrank_ = {true, s, {}, SchrankSuchen(s)};
    return letzterSchrank_.Antwort;
  }
  int SchrankSuchen(std::string_view s) {
    auto it = Schrank.find(s);
    if (it == Schrank.end()) return 0;
    if (Fehler) return -1;
    return Namen.Gleiche(0, it->second).empty() ? 0 : 1;
  }
  int PanelDa(std::string_view s, std::string_view p) {
    if (letztesPanel_.Da && s == letztesPanel_.Schrank && p == letztesPanel_.Panel) return letztesPanel_.Antwort;
    letztesPanel_ = {true, s, p, PanelSuchen(s, p)};
    return letztesPanel_.Antwort;
  }
  int PanelSuchen(std::string_view s, std::string_view p) {
    std::string schluessel(s);
    schluessel += '\x01';
    schluessel += p;
    auto it = Panel.find(schluessel);
    if (it != Panel.end()) return it->second;
    int a = 0;
    if (Eigen(p)) {
      a = Antwort(DB_TabelleLesen(5, 0,
                                  "SELECT * FROM `schraenke` WHERE `01_Schrankname` = ? AND `40_Panels` LIKE ? LIMIT 1",
                                  TParamValues{String(s), "%\xB0" + String(p) + "\xB0%"}, "|", Log));
    } else if (Fehler || LayoutFehler) {
      a = -1;
    } else {
      const auto k = Panelklasse.find(p);
      const auto z = Schrank.find(s);
      if (k != Panelklasse.end() && z != Schrank.end())
        for (int zeile : Namen.Gleiche(0, z->second))
          if (std::binary_search(Felder.begin(), Felder.end(),
                                 std::make_tuple(zeile, k->second.first, k->second.second)))
            a = 1;
    }
    return Panel.emplace(std::move(schluessel), a).first->second;
  }
  static int Antwort(const String& r) { return pruefung::Fehler(r) ? -1 : (r.empty() ? 0 : 1); }

 private:
  struct Letzte {
    bool Da = false;
    std::string_view Schrank, Panel;
    int Antwort = 0;
  };
  Letzte letzterSchrank_, letztesPanel_;
};

}  // namespace

void Netze(const Lauf& l, const Zustand& z, Baum& b) {
  Wertliste namen;
  std::vector<PipeFelder> saetze;
  saetze.reserve(l.Zeilen.size());
  for (const Quelle& q : l.Zeilen) {
    saetze.emplace_back(q.Satz);
    namen.Zeile(true, saetze.back().Feld(1, true));
  }
  if (l.Zeilen.empty()) return;
  Klassen k("schraenke", {{"01_Schrankname"}}, l.Log, l.Zeilen.size());
  namen.Spalte = 0;
  namen.Klassieren(k);
  const bool portsPruefen = !AlleAus({z.oNetz2, z.oNetz3, z.oNetz4, z.oNetz5, z.oNetz6});
  // Every port target of the run, asked for at once (a target more than the run needs does no harm).
  Ziele ziele{k, l.Log};
  if (portsPruefen && (z.oNetz5 || z.oNetz6) && !namen.Fehler) {
    std::vector<std::string_view> racks, panels;
    for (const PipeFelder& s : saetze)
      Panels(s.Feld(40, true), [&](std::string_view panel) {
        const Panelfelder p(panel);
        Ports(p.Feld(7), [&](const Port& port) {
          if (port.Schrank.empty()) return;
          // Ports after each other mostly name the same target: it is listed once.
          if (racks.empty() || racks.back() != port.Schrank) racks.push_back(port.Schrank);
          if (z.oNetz6 && (panels.empty() || panels.back() != port.Panel)) panels.push_back(port.Panel);
        });
      });
    ziele.Vorbereiten(racks, panels);
  }
  for (size_t i = 0; i < l.Zeilen.size(); ++i) {
    Schritt(l, i);
    const PipeFelder& s = saetze[i];
    const std::string_view name = s.Feld(1, true), he = s.Feld(2, true), layout = s.Feld(40, true);
    if (namen.Fehler) continue;
    Eintrag e{b, name, k, namen.Von(i), 24};
    if (z.oNetz1 && layout.size() < 5) {
      e.Befund(String("Panelangaben fehlen komplett: ") + kKeine, 4);
      continue;
    }
    if (z.oStatusAkt && l.Status) Melden(l, "Prüfe Schrank: " + String(name) + " mit " + String(he) + " HE");
    Panels(layout, [&](std::string_view panel) {
      const Panelfelder p(panel);
      const std::string_view pname = p.Feld(5), ptyp = p.Feld(4);
      if (pname.empty() || pname == "[leer]" || ptyp.find('_') == std::string_view::npos) return;
      const std::string_view f7 = p.Feld(7);
      if (z.oNetz1 && f7.size() < 3) {
        e.Befund("Leitungsangaben Panel fehlen: " + String(pname) + "  (" + Ersetzt(p.Pipe(), "~", "") + ")", 4);
        return;
      }
      if (z.oStatusAkt && l.Status)
        Melden(l, "Prüfe Schrank (HE)    Panel / Typ: " + String(name) + " (HE: " + String(he) + ")    " +
                      String(pname) + " / " + String(ptyp));
      if (!portsPruefen) return;
      bool panelDa = false;
      Ports(f7, [&](const Port& port) {
        const std::string_view zs = port.Schrank, zp = port.Panel, zport = port.Ziel;
        String text;
        if (z.oNetz2 && zs.empty())
          text = "Schrankangabe fehlt!";
        else if (z.oNetz3 && zp.empty())
          text = "Panelangabe fehlt!";
        else if (z.oNetz4 && zport.empty())
          text = "Portangabe fehlt!";
        else if (!zs.empty() && (z.oNetz5 || z.oNetz6)) {
          // A failed read passes over the port.
          const int schrank = z.oNetz5 ? ziele.SchrankDa(zs) : 1;
          if (schrank == 0)
            text = "Zielschrank existiert nicht: " + String(zs);
          else if (schrank == 1 && z.oNetz6 && ziele.PanelDa(zs, zp) == 0)
            text = "Zielpanel im Schrank >" + String(zs) + "< existiert nicht: " + String(zp);
        }
        if (text.empty()) return;
        if (!e.Da) {
          e.Zaehlen = false;
          e.Sicher();
        }
        if (!panelDa) {
          b.Liste.push_back(
              {1, "Panel: " + String(pname) + "    Typ: " + String(ptyp) + "    HE: " + String(p.Feld(2)), 20});
          panelDa = true;
        }
        String befund = IntToStr(port.Nr) + " .Angabe:  " + text + "       Ziel => Schrank:Panel:Port = " + String(zs) +
                        ":" + String(zp) + ":" + String(zport);
        if (l.Debug) befund += "   Leitungsangabe: " + port.Felder();
        b.Liste.push_back({2, befund, 19});
        ++b.Anzahl;
      });
    });
  }
}

// ---- Look-up key and report -----------------------------------------------------------------------

int Schluessel(const String& Text) {
  const size_t p = Text.find("  [");
  String t = p != String::npos ? Text.substr(p + 3, 10) : (Text.size() > 2 ? Text.substr(2, 10) : String());
  t = Trim(t);
  if (const size_t k = t.find(']'); k != String::npos) t = t.substr(0, k);
  int n = 0;
  return TryStrToInt(t, n) ? n : -1;
}

String BerichtText(const std::vector<Knoten>& k) {
  String s;
  for (const Knoten& n : k) s += String(static_cast<size_t>(std::max(0, n.Ebene)), '\t') + n.Text + "\r\n";
  return s;
}

std::vector<Knoten> BerichtLesen(const String& Text, int& Fehlerzeile) {
  std::vector<Knoten> k;
  Fehlerzeile = 0;
  int zeile = 0, vorher = -1;
  size_t a = 0;
  while (a < Text.size()) {
    size_t e = Text.find('\n', a);
    String z = Text.substr(a, e == String::npos ? String::npos : e - a);
    a = e == String::npos ? Text.size() : e + 1;
    if (!z.empty() && z.back() == '\r') z.pop_back();
    ++zeile;
    const size_t text = z.find_first_not_of("\t ");
    const int ebene = static_cast<int>(text == String::npos ? z.size() : text);
    if (ebene > vorher + 1) {
      Fehlerzeile = zeile;
      return k;
    }
    k.push_back({ebene, text == String::npos ? String() : z.substr(text), 0});
    vorher = ebene;
  }
  return k;
}

TColor Baumfarbe(int Bild) {
  switch (Bild) {
    case 0:
    case 24:
    case 26: return clBlue;
    case 1:
    case 2:
    case 3:
    case 20:
    case 25: return clGreen;
    case 4: return clRed;
    default: return clMaroon;
  }
}

TColor Dokumentfarbe(int Bild) {
  switch (Bild) {
    case 0: return clNavy;
    case 2:
    case 3: return clGreen;
    case 4: return clRed;
    default: return clGray;
  }
}

}  // namespace pruefung
