// The four check runs against fixture tables on the private server: the entries with their keys,
// the findings with their references and the count; the device and component runs also against
// the statements the checks make per row (each row and check its own statement), whose tree the
// runs must give exactly.
#include <gtest/gtest.h>

#include "app/foundation/datenbank/datenbank.h"
#include "platform/vcl/forms/lists.h"
#include "pruefung_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;
using pruefung::Knoten;

namespace {

// ---- The per-row statements ---------------------------------------------------------------------

// Rows of a mode-57 result as (key, name); nullopt for a failed read.
std::optional<std::vector<std::pair<String, String>>> Zeilen57(const String& sql, const TParamValues& w) {
  const String r = DB_TabelleLesen(57, 0, sql, w, "|", nullptr);
  if (r == "sql_error") return std::nullopt;
  std::vector<std::pair<String, String>> z;
  String rest = "|" + r;
  const int n = StrToIntDef(DateiPipe(1, 1, rest, ""), 0);
  const size_t erste = rest.find('|', 1);
  if (erste == String::npos) return z;
  rest = rest.substr(erste);
  for (int j = 1; j <= n; ++j) {
    const size_t e = rest.find("NEXT_DATA:");
    if (e == String::npos) break;
    const String zeile = rest.substr(0, e);
    z.emplace_back(DateiPipe(1, 1, zeile, ""), DateiPipe(1, 2, zeile, ""));
    rest = rest.substr(e + 10);
  }
  return z;
}

struct Einzeln {
  pruefung::Baum b;
  String eintrag;
  int bild;
  bool da = false;
  void Befund(const String& t, int p) {
    if (!da) b.Liste.push_back({0, eintrag, bild}), ++b.Anzahl, da = true;
    b.Liste.push_back({1, t, p});
  }
  // A duplicate query: false ends the row.
  bool Doppelt(const String& sql, const TParamValues& w, const String& text, int p, size_t mindestens = 1,
               bool feldId = false) {
    const auto z = Zeilen57(sql, w);
    if (!z) return false;
    if (z->size() < mindestens) return true;
    Befund(text, p);
    for (const auto& [id, name] : *z)
      b.Liste.push_back({2, feldId ? "Feld-ID: " + id + " (" + name + ")" : name + "   [" + id + "]", 19});
    return true;
  }
};

String F(const String& s, int n) { return DateiPipe(1, n, s, "!!"); }

pruefung::Baum GeraeteEinzeln(const std::vector<pruefung::Quelle>& zeilen, const pruefung::Zustand& z) {
  pruefung::Baum b;
  for (const auto& q : zeilen) {
    if (z.oAusgeblGera && q.Versteckt) continue;
    const String& s = q.Satz;
    const String name = F(s, 1), inv = F(s, 3), patches = F(s, 8), dose = F(s, 9), mac = F(s, 10), ip = F(s, 12);
    const String r =
        DB_TabelleLesen(5, 0, "SELECT * FROM geraete WHERE `01_Name` = ? LIMIT 1", TParamValues{name}, "|", nullptr);
    if (r == "sql_error") continue;
    Einzeln e{std::move(b), name + "   [" + DateiPipe(1, 1, r, "") + "]", 0};
    auto weiter = [&]() -> bool {
      if (z.oGeraet1 && !name.empty() &&
          !e.Doppelt("SELECT * FROM geraete WHERE `01_Name` = ?", {name}, "Gerätename doppelt: " + name, 4, 2, true))
        return false;
      const struct {
        bool an;
        String wert, spalte, text;
        int bild;
      } gleich[] = {{z.oGeraet2, inv, "03_InventarNr", "Inventarnummer doppelt: ", 1},
                    {z.oGeraet3, ip, "12_TCP_IP", "IP-Adresse doppelt: ", 2},
                    {z.oGeraet4, mac, "10_MAC_Adresse", "MAC-Adresse doppelt: ", 3}};
      for (const auto& g : gleich)
        if (g.an && !g.wert.empty() &&
            !e.Doppelt("SELECT * FROM geraete WHERE `01_Name` <> ? AND `" + g.spalte + "` = ?", {name, g.wert},
                       g.text + g.wert, g.bild))
          return false;
      if (z.oGeraet5 && (!dose.empty() || !patches.empty())) {
        const auto eintraege = pruefung::DosePatchEintraege(dose, patches);
        if (!eintraege.empty()) {
          String oder, text;
          TParamValues w{name};
          for (const String& x : eintraege) {
            oder += String(oder.empty() ? "" : " OR ") + "`09_Dose` = ? OR `08_Patches` LIKE ?";
            w.emplace_back(x);
            w.emplace_back(x);
            text += x + "  ";
          }
          if (!e.Doppelt("SELECT * FROM geraete WHERE `01_Name` <> ? AND (" + oder + ") ORDER BY FELD_ID", w,
                         "Dose-/Patchangabe doppelt: " + Trim(text), 20))
            return false;
        }
      }
      if (z.oGeraet6 && dose.empty()) e.Befund("Keine Dose angegeben: <keine Angabe>", 20);
      if (z.oGeraet7 && patches.empty()) e.Befund("Keine Patches angegeben: <keine Angabe>", 20);
      return true;
    };
    weiter();
    b = std::move(e.b);
  }
  return b;
}

pruefung::Baum KomponentenEinzeln(const std::vector<pruefung::Quelle>& zeilen, const pruefung::Zustand& z) {
  pruefung::Baum b;
  for (const auto& q : zeilen) {
    const String name = F(q.Satz, 1), inv = F(q.Satz, 9);
    const String r = DB_TabelleLesen(5, 0, "SELECT * FROM ak_komponenten WHERE `01_Bezeichnung` = ? LIMIT 1",
                                     TParamValues{name}, "|", nullptr);
    if (r == "sql_error") continue;
    Einzeln e{std::move(b), name + "   [" + DateiPipe(1, 1, r, "") + "]", 26};
    [&] {
      if (z.oKomponenten1 && !name.empty() &&
          !e.Doppelt("SELECT * FROM ak_komponenten WHERE `01_Bezeichnung` = ?", {name},
                     "Komponentenbezeichnung doppelt: " + name, 4, 2, true))
        return;
      if (z.oKomponenten2 && StrToIntDef(inv, 0) > 0 &&
          !e.Doppelt("SELECT * FROM ak_komponenten WHERE `01_Bezeichnung` <> ? AND `09_InventarNr` = ?", {name, inv},
                     "Inventarnummer doppelt: " + inv, 1))
        return;
      if (z.oKomponenten3 && F(q.Satz, 20).size() < 5) e.Befund("Keine Ports/Blenden angegeben: <keine Angabe>", 20);
    }();
    b = std::move(e.b);
  }
  return b;
}

// ---- Fixtures -----------------------------------------------------------------------------------

const std::vector<std::string> kGeraeteAlle = {
    "0|PC1   [1]|0",
    "1|Gerätename doppelt: PC1|4",
    "2|Feld-ID: 1 (PC1)|19",
    "2|Feld-ID: 3 (pc1)|19",
    "1|Inventarnummer doppelt: 100|1",
    "2|PC2   [2]|19",
    "1|IP-Adresse doppelt: 10.0.0.1|2",
    "2|PC2   [2]|19",
    "1|MAC-Adresse doppelt: AA-BB|3",
    "2|PC2   [2]|19",
    "1|Dose-/Patchangabe doppelt: D1  S1:P1:1|20",
    "2|Drucker   [4]|19",
    "2|Srv1   [5]|19",
    "0|PC2   [2]|0",
    "1|Inventarnummer doppelt: 100|1",
    "2|PC1   [1]|19",
    "1|IP-Adresse doppelt: 10.0.0.1|2",
    "2|PC1   [1]|19",
    "1|MAC-Adresse doppelt: aa-bb|3",
    "2|PC1   [1]|19",
    "0|Drucker   [4]|0",
    "1|Dose-/Patchangabe doppelt: D1|20",
    "2|PC1   [1]|19",
    "1|Keine Patches angegeben: <keine Angabe>|20",
    "0|Srv1   [5]|0",
    "1|IP-Adresse doppelt: 10.0.0.5|2",
    "2|Srv2   [6]|19",
    "1|Dose-/Patchangabe doppelt: D5  S1:P1:1|20",
    "2|PC1   [1]|19",
    "0|Srv2   [6]|0",
    "1|IP-Adresse doppelt: 10.0.0.5|2",
    "2|Srv1   [5]|19",
    "1|Dose-/Patchangabe doppelt: D6  A_1|20",
    "2|Srv3   [7]|19",
    "0|Beispiel   []|0",
    "1|Inventarnummer doppelt: 100|1",
    "2|PC1   [1]|19",
    "2|PC2   [2]|19",
    "1|Keine Dose angegeben: <keine Angabe>|20",
    "1|Keine Patches angegeben: <keine Angabe>|20",
};

TEST_F(GeraetePruefung, FindsEachDuplicateKindWithItsReferencesAndCountsTheEntries) {
  pruefung::Baum b;
  pruefung::Geraete(Lauf(), pruefung::Zustand{}, b);
  EXPECT_EQ(Zeilen(b.Liste), kGeraeteAlle);
  EXPECT_EQ(b.Anzahl, 6);
}

TEST_F(GeraetePruefung, GivesTheTreeOfThePerRowStatementsForEveryOptionSet) {
  // All on, each check alone, hidden rows examined, debug rows 1 to 4, everything off.
  std::vector<std::pair<const char*, pruefung::Zustand>> faelle;
  faelle.emplace_back("alle", pruefung::Zustand{});
  const auto flaggen = pruefung::Flaggen(1);
  for (size_t i = 0; i < flaggen.size(); ++i) {
    pruefung::Zustand z;
    for (auto f : flaggen) z.*f = false;
    z.*flaggen[i] = true;
    faelle.emplace_back("eine", z);
  }
  pruefung::Zustand versteckt;
  versteckt.oAusgeblGera = false;
  faelle.emplace_back("versteckte", versteckt);
  pruefung::Zustand aus;
  for (auto f : flaggen) aus.*f = false;
  faelle.emplace_back("aus", aus);
  for (const bool debug : {false, true}) {
    Form1->oDebug = debug;
    for (const auto& [name, z] : faelle) {
      SCOPED_TRACE(std::string(name) + (debug ? " debug" : ""));
      pruefung::Baum b;
      pruefung::Geraete(Lauf(), z, b);
      const pruefung::Baum r = GeraeteEinzeln(Lauf().Zeilen, z);
      EXPECT_EQ(Zeilen(b.Liste), Zeilen(r.Liste));
      EXPECT_EQ(b.Anzahl, r.Anzahl);
    }
  }
  Form1->oDebug = false;
  pruefung::Baum b;
  pruefung::Geraete(Lauf(), aus, b);
  EXPECT_TRUE(b.Liste.empty());
  EXPECT_EQ(b.Anzahl, 0);
}

TEST_F(GeraetePruefung, ComparesAsTheColumnsCollationDoes) {
  // Values the collations tell apart differently: umlauts against their two-letter forms, case,
  // trailing blanks (padded or not), and a column of another character set (weights from the server).
  const std::vector<std::vector<std::pair<int, String>>> mehr = {
      {{1, "Müller"}, {3, "Straße"}, {8, "Fuß"}, {10, "ÄÖ"}, {12, "x "}},
      {{1, "Mueller"}, {3, "Strasse"}, {8, "Fuss"}, {10, "AEOE"}, {12, "X"}},
      {{1, "MÜLLER "}, {3, "STRASSE"}, {9, "fuß"}, {10, "äö"}, {12, "x"}},
  };
  std::vector<String> liste;
  for (const auto& z : mehr) {
    Zeile("geraete", z);
    liste.push_back(Satz(12, z));
  }
  Liste(Form1->frm1_grd1_GListe, liste);
  // Per collation: lines the tree has and lines it has not (Müller, Mueller and "MÜLLER " are rows
  // 9 to 11; the list's names are trimmed).
  const struct {
    const char* kollation;
    std::vector<std::string> da, nicht;
  } faelle[] = {
      {"latin1 COLLATE latin1_german2_ci", {"1|Gerätename doppelt: Müller|4", "2|Feld-ID: 10 (Mueller)|19"}, {}},
      {"latin1 COLLATE latin1_general_ci", {"1|Gerätename doppelt: Müller|4"}, {"2|Feld-ID: 10 (Mueller)|19"}},
      {"latin1 COLLATE latin1_bin", {}, {"1|Gerätename doppelt: Müller|4"}},
      {"latin1 COLLATE latin1_swedish_nopad_ci", {}, {"1|Gerätename doppelt: Müller|4"}},
      {"utf8mb4 COLLATE utf8mb4_general_ci", {"1|Gerätename doppelt: Müller|4"}, {"2|Feld-ID: 10 (Mueller)|19"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.kollation);
    for (int n : {1, 3, 8, 9, 10, 12})
      testdb::Exec(Root().get(), "ALTER TABLE geraete MODIFY " + QuoteIdentifier(Spalte("geraete", n)) +
                                     " TEXT CHARACTER SET " + f.kollation + " NOT NULL DEFAULT ''");
    pruefung::Baum b;
    pruefung::Geraete(Lauf(), pruefung::Zustand{}, b);
    const pruefung::Baum r = GeraeteEinzeln(Lauf().Zeilen, pruefung::Zustand{});
    EXPECT_EQ(Zeilen(b.Liste), Zeilen(r.Liste));
    EXPECT_EQ(b.Anzahl, r.Anzahl);
    const auto z = Zeilen(b.Liste);
    for (const auto& t : f.da) EXPECT_NE(std::find(z.begin(), z.end(), t), z.end()) << t;
    for (const auto& t : f.nicht) EXPECT_EQ(std::find(z.begin(), z.end(), t), z.end()) << t;
  }
}

TEST_F(GeraetePruefung, DebugModeExaminesRowsOneToFourOnly) {
  Form1->oDebug = true;
  pruefung::Baum b;
  pruefung::Geraete(Lauf(), pruefung::Zustand{}, b);
  std::vector<std::string> eintraege;
  for (const auto& z : Zeilen(b.Liste))
    if (z[0] == '0') eintraege.push_back(z);
  EXPECT_EQ(eintraege,
            (std::vector<std::string>{"0|PC1   [1]|0", "0|PC2   [2]|0", "0|Drucker   [4]|0", "0|Srv1   [5]|0"}));
  Form1->oDebug = false;
}

TEST_F(GeraetePruefung, AFailedReadEndsTheRowAtItsCheck) {
  // Without the IP column the IP check fails for every row that runs it: those rows end there.
  testdb::Exec(Root().get(), "ALTER TABLE geraete DROP COLUMN `12_TCP_IP`");
  pruefung::Baum b;
  pruefung::Geraete(Lauf(), pruefung::Zustand{}, b);
  const pruefung::Baum r = GeraeteEinzeln(Lauf().Zeilen, pruefung::Zustand{});
  EXPECT_EQ(Zeilen(b.Liste), Zeilen(r.Liste));
  const auto z = Zeilen(b.Liste);
  // PC1 ends after its inventory finding; Drucker (no IP) still gets its socket and patch findings.
  EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 6),
            (std::vector<std::string>{"0|PC1   [1]|0", "1|Gerätename doppelt: PC1|4", "2|Feld-ID: 1 (PC1)|19",
                                      "2|Feld-ID: 3 (pc1)|19", "1|Inventarnummer doppelt: 100|1", "2|PC2   [2]|19"}));
  EXPECT_NE(std::find(z.begin(), z.end(), "1|Keine Patches angegeben: <keine Angabe>|20"), z.end());
  EXPECT_EQ(std::find(z.begin(), z.end(), "1|MAC-Adresse doppelt: AA-BB|3"), z.end());
  // Without the name column every row ends at its key look-up.
  testdb::Exec(Root().get(), "ALTER TABLE geraete DROP COLUMN `01_Name`");
  pruefung::Baum leer;
  pruefung::Geraete(Lauf(), pruefung::Zustand{}, leer);
  EXPECT_TRUE(leer.Liste.empty());
}

TEST_F(GeraetePruefung, EntriesOfSocketAndPatchesAreTheFirst25NonEmptyFields) {
  String patches;
  for (int i = 1; i <= 30; ++i) patches += "P" + IntToStr(i) + (i == 3 ? ",," : ",");
  const auto e = pruefung::DosePatchEintraege("D", patches);
  // Field 5 is empty: fields 1 to 25 hold the socket and patches 1 to 23.
  ASSERT_EQ(e.size(), 24u);
  EXPECT_EQ(e.front(), "D");
  EXPECT_EQ(e.back(), "P23");
  EXPECT_TRUE(pruefung::DosePatchEintraege("", ",,,").empty());
}

// ---- Racks and lines ------------------------------------------------------------------------------

// A panel entry of a layout string: height unit, type, name, port lines, comment.
String Panel(const String& he, const String& typ, const String& name, const String& ports, const String& kommentar) {
  return "°1°" + he + "°x°" + typ + "°" + name + "°y°" + ports + "°" + kommentar + "°";
}

class SchrankPruefung : public PruefungTest {
 protected:
  void SetUp() override {
    PruefungTest::SetUp();
    Tabelle("schraenke", 41, Schrankspalten());
    Tabelle("ak_komponenten", 20, Komponentenspalten());
    Zeile("ak_komponenten", {{1, "Switch24"}, {2, "1"}, {20, "°1°2°3°"}});
    Zeile("ak_komponenten", {{1, "Router"}, {2, "2"}, {20, "°1°2°3°"}});
    const String ak1 = Panel("1", "Aktive_Komponenten_24", "SW", "", "xxxxKomp_2HE_Switch24");
    const String ak2 = Panel("3", "Aktive_Komponenten_24", "SW2", "", "xxxxKomp_2HE_Unbekannt");
    // clang-format off
    const std::vector<std::vector<std::pair<int, String>>> racks = {
        {{1, "R1"}, {2, "42"}, {7, "lage.png (1/2)"}, {25, "5"}, {40, ak1 + "~~~" + ak2}},
        {{1, "R2"}, {2, "42"}, {7, "a"}, {8, "b"}, {12, "c"}, {25, "5"}, {40, Panel("1", "Patch_24", "PX", "", "") + "~~~" + Panel("2", "Aktive_Komponenten_8", "RT", "", "xxxxKomp_2HE_Router")}},
        {{1, "r1"}, {7, "a"}, {8, "b"}, {12, "c"}},
        {{1, "R4"}, {7, "a"}, {8, "b"}, {12, "c"}, {25, "abc"}},
        {{1, "R5"}, {7, "a"}, {8, "b"}, {12, "c"}, {25, "0"}},
    };
    // clang-format on
    std::vector<String> liste;
    for (const auto& z : racks) {
      Zeile("schraenke", z);
      if (z[0].second != "r1") liste.push_back(Satz(41, z));
    }
    Liste(Form1->SuchSchrankliste(), liste);
    Verbinden();
  }
  pruefung::Lauf Lauf() {
    pruefung::Lauf l;
    l.Zeilen = pruefung::Quellzeilen(pruefung::Listenzeilen(Form1->SuchSchrankliste()), false);
    return l;
  }
};

TEST_F(SchrankPruefung, RackChecksGiveEntriesWithTheirOwnKeys) {
  pruefung::Baum b;
  pruefung::Schraenke(Lauf(), pruefung::Zustand{}, b);
  EXPECT_EQ(Zeilen(b.Liste), (std::vector<std::string>{
                                 "0|R1   [1]|24",
                                 "1|Schrankname doppelt: R1|4",
                                 "2|Feld-ID: 1 (R1)|19",
                                 "2|Feld-ID: 3 (r1)|19",
                                 "1|Inventarnummer doppelt: 5|1",
                                 "2|R2   [2]|19",
                                 "1|Kein Etagenplan angegeben: <keine Angabe>|25",
                                 "1|Kein Schrankfoto angegeben: <keine Angabe>|25",
                                 "1|Keine AK-Komponenten gefunden: Switch24 (2)|20",
                                 "0|R2   [2]|24",
                                 "1|Inventarnummer doppelt: 5|1",
                                 "2|R1   [1]|19",
                             }));
  EXPECT_EQ(b.Anzahl, 2);
  // Each check alone: its own findings only.
  pruefung::Zustand z;
  for (auto f : pruefung::Flaggen(2)) z.*f = false;
  z.oSchrank4 = true;
  pruefung::Baum nur;
  pruefung::Schraenke(Lauf(), z, nur);
  EXPECT_EQ(Zeilen(nur.Liste),
            (std::vector<std::string>{"0|R1   [1]|24", "1|Kein Etagenplan angegeben: <keine Angabe>|25"}));
}

TEST_F(SchrankPruefung, LineChecksNameEachFailingPortUnderItsPanel) {
  auto c = Root();
  testdb::Exec(c.get(), "TRUNCATE TABLE schraenke");
  // Ports 5 to 7 find R2's panel "PX" (exactly, case-blind, through a wildcard); port 8's "PX " does
  // not (LIKE does not pad).
  const String ports =
      "1,a,b,c,R2,PY,3*2,a,b,c,,,*3,a,b,c,Nix,P,1*Bare*5,a,b,c,R2,PX,7*6,a,b,c,r2,px,1*7,a,b,c,R2,P_,1*8,a,b,c,R2,PX "
      ",1*";
  const std::vector<std::vector<std::pair<int, String>>> racks = {
      {{1, "L1"},
       {2, "42"},
       {40, Panel("3", "Patch_24", "P1", ports, "") + "~~~" + Panel("4", "Patch_24", "P2", "", "") + "~~~" +
                Panel("5", "[leer]", "[leer]", "", "")}},
      {{1, "L2"}, {2, "12"}, {40, ""}},
      {{1, "R2"}, {2, "42"}, {40, Panel("1", "Patch_24", "PX", "1,a,b,c,L1,P1,1*", "")}},
  };
  std::vector<String> liste;
  for (const auto& z : racks) {
    Zeile("schraenke", z);
    liste.push_back(Satz(41, z));
  }
  Liste(Form1->SuchSchrankliste(), liste);
  pruefung::Baum b;
  pruefung::Netze(Lauf(), pruefung::Zustand{}, b);
  const String p2 = "|1|4|x|Patch_24|P2|y|||";
  // clang-format off
  EXPECT_EQ(Zeilen(b.Liste),
            (std::vector<std::string>{
                "0|L1   [1]|24",
                "1|Panel: P1    Typ: Patch_24    HE: 3|20",
                "2|1 .Angabe:  Zielpanel im Schrank >R2< existiert nicht: PY       Ziel => Schrank:Panel:Port = R2:PY:3|19",
                "2|2 .Angabe:  Schrankangabe fehlt!       Ziel => Schrank:Panel:Port = ::|19",
                "2|3 .Angabe:  Zielschrank existiert nicht: Nix       Ziel => Schrank:Panel:Port = Nix:P:1|19",
                "2|4 .Angabe:  Panelangabe fehlt!       Ziel => Schrank:Panel:Port = Bare::|19",
                "2|8 .Angabe:  Zielpanel im Schrank >R2< existiert nicht: PX        Ziel => Schrank:Panel:Port = R2:PX :1|19",
                "1|Leitungsangaben Panel fehlen: P2  (" + std::string(p2) + ")|4",
                "0|L2   [2]|24",
                "1|Panelangaben fehlen komplett: <keine Angabe>|4",
            }));
  // clang-format on
  // L1's entry came with a port finding (not counted), L2's with its own finding: 5 ports + 1.
  EXPECT_EQ(b.Anzahl, 6);
}

// ---- Components, from the component editor's own list ---------------------------------------

TEST_F(PruefungTest, ComponentChecksReadTheEditorsListAndMatchThePerRowStatements) {
  Tabelle("ak_komponenten", 20, Komponentenspalten());
  const std::vector<std::vector<std::pair<int, String>>> komponenten = {
      {{1, "Alpha"}, {2, "1"}, {9, "7"}, {20, "°1°2°3°"}},
      {{1, "alpha"}, {2, "1"}, {9, "8"}, {20, "°1°2°3°"}},
      {{1, "Beta"}, {2, "2"}, {9, "7"}, {20, ""}},
      {{1, "Gamma"}, {2, "2"}, {9, "0"}, {20, "°1°2°3°"}},
  };
  for (const auto& k : komponenten) Zeile("ak_komponenten", k);
  Verbinden();
  Form33 = new TForm33(nullptr);
  Oeffner().AKKatalogLaden(99);
  pruefung::Lauf l;
  l.Zeilen = pruefung::Quellzeilen(pruefung::Listenzeilen(Form33->frm33_grd1_Auswahl), false);
  ASSERT_EQ(l.Zeilen.size(), 4u);
  pruefung::Baum b;
  pruefung::Komponenten(l, pruefung::Zustand{}, b);
  EXPECT_EQ(Zeilen(b.Liste), (std::vector<std::string>{
                                 "0|Alpha   [1]|26",
                                 "1|Komponentenbezeichnung doppelt: Alpha|4",
                                 "2|Feld-ID: 1 (Alpha)|19",
                                 "2|Feld-ID: 2 (alpha)|19",
                                 "1|Inventarnummer doppelt: 7|1",
                                 "2|Beta   [3]|19",
                                 "0|alpha   [1]|26",
                                 "1|Komponentenbezeichnung doppelt: alpha|4",
                                 "2|Feld-ID: 1 (Alpha)|19",
                                 "2|Feld-ID: 2 (alpha)|19",
                                 "0|Beta   [3]|26",
                                 "1|Inventarnummer doppelt: 7|1",
                                 "2|Alpha   [1]|19",
                                 "1|Keine Ports/Blenden angegeben: <keine Angabe>|20",
                             }));
  EXPECT_EQ(b.Anzahl, 3);
  const pruefung::Baum r = KomponentenEinzeln(l.Zeilen, pruefung::Zustand{});
  EXPECT_EQ(Zeilen(b.Liste), Zeilen(r.Liste));
  delete Form33;
  Form33 = nullptr;
}

}  // namespace
