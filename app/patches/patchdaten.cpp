/*
 * Turns a device's stored socket and patch text into 25 row records for editing and back, and
 * checks whether another device already holds an entry. ZeilenLaden and Ueberzaehlige both read
 * the text form DosePatchText gives; rows and surplus meet again in Zurueckgeben, so patches
 * without a row survive the round trip. For the check, PortFormen lists the spellings of a port,
 * Pruefen fetches candidate rows with one broad LIKE query and Treffer picks the hit by exact
 * comparison. Nothing is kept between calls, and Pruefen alone needs a connected program window.
 */
#include "app/patches/patchdaten.h"

#include <algorithm>
#include <cstdio>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"

namespace patches {

namespace {

String F(const String& satz, int n) { return DateiPipe(1, n, satz, "!!"); }

String Ersetzt(const String& s, const char* alt, const char* neu) { return StringReplace(s, alt, neu, rfReplaceAll); }

// The parts of a patch list between its commas, trimmed (empty ones too).
std::vector<String> Teile(const String& liste) {
  std::vector<String> out;
  size_t start = 0;
  // "<=" gives one last pass at the end of the text, so "" yields one empty part and "a,,b,"
  // yields "a", "", "b", "".
  while (start <= liste.size()) {
    size_t p = liste.find(',', start);
    if (p == String::npos) p = liste.size();
    out.push_back(Trim(std::string_view(liste).substr(start, p - start)));
    start = p + 1;
  }
  return out;
}

// The patch list's entries, trimmed, empty ones left out.
std::vector<String> ListenEintraege(const String& liste) {
  std::vector<String> out = Teile(liste);
  out.erase(std::remove(out.begin(), out.end(), String()), out.end());
  return out;
}

// A LIKE pattern (escape character "!") that matches `text` anywhere, with "%", "_" and "!" of
// the text matching themselves.
String LikeMuster(const String& text) {
  String m = "%";
  for (char c : text) {
    // A rack "R_1" gives "%R!_1%"; unescaped, "_" would also match "RX1". The statement has to
    // name "!" in its ESCAPE clause.
    if (c == '%' || c == '_' || c == '!') m += '!';
    m += c;
  }
  return m + "%";
}

}  // namespace

Eintrag Zerlegen(const String& eintrag) {
  // "R1:A:07" becomes "|R1|A|07|". Missing parts come back empty, and anything after a third ":"
  // is dropped.
  const String s = "|" + Ersetzt(Trim(eintrag), ":", "|") + "|";
  return {F(s, 1), F(s, 2), F(s, 3)};
}

String DosePatchText(const String& satz) { return "|" + F(satz, 9) + "|" + F(satz, 8) + "|"; }

// "|R1:A:1|R2:B:3,R2:B:4|" becomes "|R1:A:1|R2:B:3|R2:B:4|": field 1 is the socket and field r the
// entry of grid row r.
String EintragListe(const String& dosePatch) { return Ersetzt(dosePatch, ",", "|"); }

String Ueberzaehlige(const String& dosePatch) {
  // The dialog shows the entry list's fields 2 to 25; the patch list's non-empty entries beyond
  // the 24th field are kept as they are.
  const std::vector<String> felder = Teile(DateiPipe(1, 2, dosePatch, ""));
  String rest;
  // Index 24 is the 25th patch. Teile keeps empty parts, so the index counts positions just as
  // ZeilenLaden does, and no patch is both shown and kept as surplus.
  for (size_t i = kZeilen - 1; i < felder.size(); ++i)
    if (!felder[i].empty()) rest += (rest.empty() ? "" : ",") + felder[i];
  return rest;
}

bool IstGeraeteport(const String& schrank) { return schrank.find(kGeraeteport) != String::npos; }

String LeereZeile(int r) { return r == 1 ? String("|Dose||||||") : "|" + IntToStr(r - 1) + ". Patch||||||"; }

std::vector<String> ZeilenLaden(const String& dosePatch,
                                const std::function<String(const String&, const String&)>& anmerkung) {
  const String liste = EintragListe(dosePatch);
  std::vector<String> zeilen;
  for (int r = 1; r <= kZeilen; ++r) {
    String rec = LeereZeile(r);
    const String e = F(liste, r);
    // An empty part leaves its row blank instead of moving later patches up.
    if (!e.empty()) {
      const Eintrag t = Zerlegen(e);
      String an;
      if (anmerkung && !IstGeraeteport(t.Schrank)) an = anmerkung(t.Schrank, t.Panel);
      rec = DateiPipe(2, 2, rec, t.Schrank);
      // The annotation becomes part of the panel cell's text; OhneAnmerkung has to cut it off
      // again before the entry is stored.
      rec = DateiPipe(2, 3, rec, t.Panel + an);
      rec = DateiPipe(2, 4, rec, t.Port);
    }
    zeilen.push_back(rec);
  }
  return zeilen;
}

String OhneAnmerkung(const String& name) {
  const size_t p = name.find(" (");
  return Trim(p == String::npos ? name : name.substr(0, p));
}

String Zurueckgeben(std::vector<String> zeilen, bool sortieren, const String& ueberzaehlig) {
  // Works on the caller's copy; missing rows are added empty and filled from LeereZeile below,
  // surplus ones are dropped.
  zeilen.resize(kZeilen);
  for (int i = 0; i < kZeilen; ++i) {
    if (zeilen[i].empty()) zeilen[i] = LeereZeile(i + 1);
    zeilen[i] = DateiPipe(2, 2, zeilen[i], OhneAnmerkung(DateiPipe(1, 2, zeilen[i], "")));
    zeilen[i] = DateiPipe(2, 3, zeilen[i], OhneAnmerkung(DateiPipe(1, 3, zeilen[i], "")));
  }
  if (sortieren) {
    std::vector<String> schluessel;
    for (int i = 1; i < kZeilen; ++i) {
      const String& z = zeilen[i];
      // The key starts at the second "|", behind the row label: "|3. Patch|R1|A|7|||" gives
      // "|R1|A|7|||". Row 0, the socket, takes no part in the sort.
      const size_t p = z.find('|', 1);
      schluessel.push_back(p == String::npos ? String("|") : z.substr(p));
    }
    std::stable_sort(schluessel.begin(), schluessel.end(),
                     [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
    for (int k = 1; k < kZeilen; ++k) {
      const String& s = schluessel[k - 1];
      // Key fields 1 to 3 go to row fields 2 to 4, so the labels "1. Patch", "2. Patch" stay in
      // place while the entries move.
      for (int f = 2; f <= 4; ++f) zeilen[k] = DateiPipe(2, f, zeilen[k], DateiPipe(1, f - 1, s, ""));
    }
  }
  auto eintrag = [](const String& z) {
    const String s = F(z, 2);
    return s.empty() ? String() : s + ":" + F(z, 3) + ":" + F(z, 4);
  };
  const String dose = eintrag(zeilen[0]);
  String liste;
  for (int i = 1; i < kZeilen; ++i) {
    const String e = eintrag(zeilen[i]);
    if (!e.empty()) liste += (liste.empty() ? "" : ",") + e;
  }
  // Appended after the sort, so the surplus patches stay last and in their stored order.
  if (!ueberzaehlig.empty()) liste += (liste.empty() ? "" : ",") + ueberzaehlig;
  return "|" + dose + "|" + liste + "|";
}

String PanelTyp(const String& layout, const String& panel) {
  const String l = Trim(layout);
  const size_t p = l.find("°" + panel + "°");
  // An empty panel would search for two adjacent separators and could hit an empty field of some
  // entry.
  if (panel.empty() || p == String::npos) return "";
  // The entry runs from the "~" before the hit to the next one, or to the ends of the text. In
  // "°1°A°2°Ports_24°" panel "A" gives field 4, "Ports_24".
  const size_t anfang = l.rfind('~', p);
  String eintrag = l.substr(anfang == String::npos ? 0 : anfang + 1);
  const size_t ende = eintrag.find('~');
  if (ende != String::npos) eintrag.resize(ende);
  return F(Ersetzt(eintrag, "°", "|"), 4);
}

// Each of these characters would split the stored text: ":" within an entry, "," between patches,
// "|" between fields.
bool Ungueltig(const String& teil) { return teil.find_first_of(":,|") != String::npos; }

bool IstZahl(const String& port) {
  const String t = Trim(port);
  // Nine digits at most keep std::stoi in PortZahl within int; a sign or a letter makes the text
  // no number.
  return !t.empty() && t.size() <= 9 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int PortZahl(const String& port) { return IstZahl(port) ? std::stoi(Trim(port)) : 0; }

String Gepolstert(int n, int breite) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*d", breite, n);
  return buf;
}

std::vector<String> PortFormen(const String& port) {
  std::vector<String> formen;
  auto dazu = [&](const String& f) {
    if (std::find(formen.begin(), formen.end(), f) == formen.end()) formen.push_back(f);
  };
  if (IstZahl(port)) {
    const int n = PortZahl(port);
    dazu(Gepolstert(n, 3));
    dazu(Gepolstert(n, 2));
    dazu(IntToStr(n));
  }
  // "7" gives "007", "07", "7"; "0007" gives those three and then "0007".
  dazu(port);
  return formen;
}

int PortVorwahl(const std::vector<String>& ports, const String& port) {
  if (!IstZahl(port)) return -1;
  const int n = PortZahl(port);
  // The order of the forms outranks the order of the list: with ports "007", "7" and port "07" the
  // plain "7" wins, index 1.
  for (const String& form : {IntToStr(n), Gepolstert(n, 2), Gepolstert(n, 3), Gepolstert(n, 4)}) {
    auto it = std::find(ports.begin(), ports.end(), form);
    if (it != ports.end()) return static_cast<int>(it - ports.begin());
  }
  return -1;
}

std::vector<String> Nummernports(const String& typ) {
  std::vector<String> out;
  const size_t p = typ.find('_');
  if (p == String::npos) return out;
  // A rest that is no number, as in "A_24_x", counts as 0 and gives no ports; larger counts stop
  // at 998.
  const int n = StrToIntDef(Trim(typ.substr(p + 1)), 0);
  for (int i = 1; i <= n && i <= 998; ++i) out.push_back(IntToStr(i));
  return out;
}

int Treffer(std::vector<Kandidat> rows, const String& schrank, const String& panel, const std::vector<String>& formen,
            String& form, String& feld) {
  std::vector<size_t> ordnung(rows.size());
  // Only the indices are sorted, so the returned value still fits the caller's own vector.
  for (size_t i = 0; i < ordnung.size(); ++i) ordnung[i] = i;
  std::stable_sort(ordnung.begin(), ordnung.end(),
                   [&](size_t a, size_t b) { return rows[a].Schluessel < rows[b].Schluessel; });
  const String vorn = schrank + ":" + panel + ":";
  // The form is the outer loop: a socket "R1:A:007" under key 9 is found before "R1:A:7" under key
  // 2.
  for (const String& f : formen) {
    const String such = vorn + f;
    for (size_t i : ordnung)
      if (AnsiCompareText(Trim(rows[i].Dose), such) == 0) {
        form = such;
        feld = "Dose";
        return static_cast<int>(i);
      }
  }
  // Reached only when no socket matched in any form. Whole entries are compared, so "R1:A:1" does
  // not hit "R1:A:12".
  for (const String& f : formen) {
    const String such = vorn + f;
    for (size_t i : ordnung)
      for (const String& e : ListenEintraege(rows[i].Patches))
        if (AnsiCompareText(e, such) == 0) {
          form = such;
          feld = "Patches";
          return static_cast<int>(i);
        }
  }
  form = formen.empty() ? vorn : vorn + formen.back();
  return -1;
}

Pruefergebnis Pruefen(const String& geraet, const String& schrank, const String& panel, const String& port) {
  Pruefergebnis p;
  const std::vector<String> formen = PortFormen(port);
  p.Suchform = schrank + ":" + panel + ":" + port;
  if (!Program() || !Program()->Connected()) {
    p.Fehler = "db_fehler";
    return p;
  }
  ProgramWindow& f = *Program();
  // A table name cannot be bound as a parameter, so it is quoted into the statement; the device
  // name and patterns are bound.
  const String t = QuoteIdentifier(f.zObjektTabelle);
  // Every search form begins with "<rack>:<panel>:", so one pattern narrows the rows for all of
  // them; the exact entries are compared here.
  const String muster = LikeMuster(schrank + ":" + panel + ":");
  const String sql = "SELECT `FELD_ID`, `01_Name`, `09_Dose`, `08_PATCHES` FROM " + t +
                     " WHERE `01_Name` <> ? AND (`09_Dose` LIKE ? ESCAPE '!' OR `08_PATCHES` LIKE ? ESCAPE '!')";
  const String text = DB_TabelleLesen(57, 1, sql, {geraet, muster, muster}, "|", f.StatusLog());
  if (text == "sql_error" || text == "db_fehler" || text == "sql_befehl?") {
    p.Fehler = text;
    return p;
  }
  std::vector<Kandidat> rows;
  const String marke = "NEXT_DATA:";
  // Each row runs from a "|" to its NEXT_DATA: mark. A text without "|" gives no rows and so no
  // hit.
  size_t pos = text.find('|');
  while (pos != String::npos && pos < text.size()) {
    const size_t ende = text.find(marke, pos);
    if (ende == String::npos) break;
    const String z = text.substr(pos, ende - pos);
    Kandidat k;
    // The field numbers follow the column order of the SELECT above.
    k.Schluessel = StrToInt64Def(DateiPipe(1, 1, z, "!!"), 0);
    k.Name = DateiPipe(1, 2, z, "!!");
    k.Dose = DateiPipe(1, 3, z, "!!");
    k.Patches = DateiPipe(1, 4, z, "!!");
    rows.push_back(k);
    pos = ende + marke.size();
  }
  String form, feld;
  const int i = Treffer(rows, schrank, panel, formen, form, feld);
  // On a miss the port is reported as typed, whatever form Treffer tried last.
  p.Suchform = i >= 0 ? form : schrank + ":" + panel + ":" + port;
  if (i < 0) return p;
  p.Feld = feld;
  const String satz = DB_TabelleLesen(55, 1, "SELECT * FROM " + t + " WHERE `FELD_ID` = ? LIMIT 1",
                                      {IntToStr(rows[i].Schluessel)}, "|", f.StatusLog());
  if (satz == "sql_error" || satz == "db_fehler") {
    p.Fehler = satz;
    return p;
  }
  // A row deleted in between still names the device that held the entry.
  p.Datensatz = satz.find('|') != String::npos ? satz : "|" + rows[i].Name + "|";
  return p;
}

}  // namespace patches
