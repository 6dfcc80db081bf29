// The connection tree's rules without window or database: source nodes, resolving targets against
// rack records (each rack read once), port matching, node texts for the preview; the port table of
// the tab "Panelinfo" and the export titles.
#include <gtest/gtest.h>

#include "app/foundation/pipe.h"
#include "app/lines/panelinfo.h"
#include "app/lines/verbindungen.h"
#include "app/racks/schrankdaten.h"

namespace {

using namespace verbindung;

// Target rack "Z": a 24-port panel "T1" at slot 1, a panel without ports at slot 3 whose half flag
// is 0, an active component "AK" at slot 5, a fibre panel "L" in the rack's last slot.
String ZielSatz() {
  String s = schrank::NeuerSchrank("Z", 10);
  s = schrank::EintragSetzen(s, 1, "|001|10|0|Ports_24|T1|||||255|");
  s = schrank::EintragSetzen(s, 3, "|003|9|0|Blindpanel|B3|||||255|");
  s = schrank::EintragSetzen(s, 5, "|005|8|0|Aktive_Komponenten_1HE|AK|||AK = Komp_1HE_SW-48||255|");
  s = schrank::EintragSetzen(s, 20, "|020|1|1|LWL-SC_12|L|||||255|");
  return s;
}

String Ak48() {
  String s = "48|";
  for (int i = 1; i <= 48; ++i) s += (i < 10 ? "0" : "") + std::to_string(i) + "|";
  return s;
}

Quelle Ziel(const String& schrank, const String& panel, const String& port) {
  return Quelle{"01", "Port", schrank, panel, port};
}

TEST(ConnectionRules, SourceNodesTextAndPicture) {
  const struct {
    const char* typ;
    int bild;
  } faelle[] = {{"Port", kBildKupfer},
                {"LWL", kBildLWL},
                {"LWL-Port", kBildLWL},
                {"Sonstige", kBildSonstige},
                {"", kBildSonstige}};
  for (const auto& f : faelle) {
    const Knoten k = QuellKnoten("QS", "", "P1", Quelle{"07", f.typ, "", "", ""});
    EXPECT_EQ(k.bild, f.bild) << f.typ;
    EXPECT_EQ(k.status, kKeinBild);
    EXPECT_EQ(k.text, "    QS:P1:07");
  }
  EXPECT_EQ(QuellKnoten("QS", "Keller", "P1", Quelle{"07", "Port", "", "", ""}).text, "    QS (Keller):P1:07");
  const String orte = "|QS|Keller|ZS|Dach|Leer||";
  EXPECT_EQ(Ort(orte, "QS"), "Keller");
  EXPECT_EQ(Ort(orte, "ZS"), "Dach");
  EXPECT_EQ(Ort(orte, "Leer"), "");
  EXPECT_EQ(Ort(orte, "Q"), "");
  // A row's port line entry (working form): fields 2, 3 and 5 to 7, trimmed.
  const Quelle q = QuelleLesen("|001| 07 |LWL|-| ZS |T1| 7 |Port|<===>|");
  EXPECT_EQ(q.kennung, "07");
  EXPECT_EQ(q.typ, "LWL");
  EXPECT_EQ(q.schrank, "ZS");
  EXPECT_EQ(q.panel, "T1");
  EXPECT_EQ(q.port, "7");
}

TEST(ConnectionRules, TargetsResolvedAgainstTheRackRecord) {
  int komponentenFragen = 0;
  Schraenke s(
      [](const String& n) -> std::optional<String> {
        return n == "Z" ? std::optional<String>(ZielSatz()) : std::nullopt;
      },
      [&](const String& name) {
        ++komponentenFragen;
        return name == "AK = Komp_1HE_SW-48" ? Ak48() : String();
      });
  ASSERT_TRUE(s.Gefunden("Z"));
  const struct {
    const char* panel;
    const char* port;
    Art art;
    const char* text;
  } faelle[] = {
      {"T1", "24", Art::Gefunden, "Z:T1:24"},
      {"T1", "1", Art::Gefunden, "Z:T1:1"},
      {"T1", "07", Art::Gefunden, "Z:T1:07"},
      {"T1", "25", Art::PortFehlt, "Z:T1:Port >25< nicht gefunden!"},
      {"T1", "0", Art::PortFehlt, "Z:T1:Port >0< nicht gefunden!"},
      {"T1", "A1", Art::PortFehlt, "Z:T1:Port >A1< nicht gefunden!"},
      // An empty target port on a plain panel counts as found.
      {"T1", "", Art::Gefunden, "Z:T1:"},
      {"B3", "1", Art::PortFehlt, "Z:B3:Port >1< nicht gefunden!"},
      {"AK", "1", Art::Gefunden, "Z:AK:1"},
      {"AK", "48", Art::Gefunden, "Z:AK:48"},
      {"AK", "1A", Art::PortFehlt, "Z:AK:Port >1A< nicht gefunden!"},
      {"AK", "49", Art::PortFehlt, "Z:AK:Port >49< nicht gefunden!"},
      {"L", "12", Art::Gefunden, "Z:L:12"},
      {"TX", "1", Art::PanelFehlt, "Z:Zielpanel >TX< nicht gefunden!"},
      // The panel is the entry whose name is the target panel, not any field that holds it.
      {"0", "1", Art::PanelFehlt, "Z:Zielpanel >0< nicht gefunden!"},
      {"10", "1", Art::PanelFehlt, "Z:Zielpanel >10< nicht gefunden!"},
      {"", "1", Art::KeinPanel, "Z:Kein Zielanel angegeben:?"},
      {"unbekannt", "1", Art::KeinPanel, "Z:Kein Zielanel angegeben:?"},
      {"Panel unbekannt", "", Art::KeinPanel, "Z:Kein Zielanel angegeben:?"},
  };
  for (const auto& f : faelle) {
    const Knoten k = s.Ziel(Ziel("Z", f.panel, f.port));
    EXPECT_EQ(k.art, f.art) << f.panel << "/" << f.port;
    EXPECT_EQ(k.text, f.text);
    EXPECT_EQ(k.bild, f.art == Art::Gefunden ? kBildGefunden : kBildProblem) << k.text;
    const int status = f.art == Art::Gefunden    ? kStatusGefunden
                       : f.art == Art::PortFehlt ? kStatusPortFehlt
                                                 : kKeinBild;
    EXPECT_EQ(k.status, status) << k.text;
  }
  // The rack was read once and the component asked once, however many lines reached them.
  EXPECT_EQ(s.Gelesen(), 1);
  EXPECT_EQ(komponentenFragen, 1);
  // The panel entry and the port list searched are handed out for the debug texts.
  String eintrag, liste;
  s.Ziel(Ziel("Z", "T1", "5"), &eintrag, &liste);
  EXPECT_EQ(DateiPipe(1, 4, eintrag, ""), "Ports_24");
  EXPECT_EQ(liste, "|5|");
}

TEST(ConnectionRules, MissingRacksAndFailedReads) {
  int gelesen = 0;
  Schraenke s(
      [&](const String& n) -> std::optional<String> {
        ++gelesen;
        if (n == "Fehler") return String("sql_error");
        return std::nullopt;
      },
      nullptr);
  EXPECT_FALSE(s.Gefunden("XX"));
  EXPECT_FALSE(s.Gefunden("XX"));
  EXPECT_TRUE(s.Melden("XX"));
  EXPECT_FALSE(s.Melden("XX"));
  EXPECT_TRUE(s.Melden("YY"));
  // An error text stands in for the record: it holds no layout, so the panel is missing.
  ASSERT_TRUE(s.Gefunden("Fehler"));
  EXPECT_EQ(s.Ziel(Ziel("Fehler", "T1", "1")).art, Art::PanelFehlt);
  EXPECT_EQ(gelesen, 2);
  EXPECT_EQ(FehltText("XX"), "Schrankdaten >XX< in Datenbank nicht gefunden!?\r\r=>XX");
}

TEST(ConnectionRules, PortMatchingIsText) {
  EXPECT_TRUE(PortPasst("|7|", "7"));
  for (const char* id : {"07", "007", "0007"}) EXPECT_TRUE(PortPasst("3|" + String(id) + "|9|", "7")) << id;
  EXPECT_FALSE(PortPasst("1|00007|", "7"));
  EXPECT_FALSE(PortPasst("1|7.0|", "7"));
  EXPECT_FALSE(PortPasst("1|70|", "7"));
  EXPECT_TRUE(PortPasst("||", ""));
  EXPECT_FALSE(PortPasst("", ""));
}

TEST(ConnectionRules, NodeTextsForThePreview) {
  const struct {
    const char* text;
    const char* schrank;
    const char* panel;
  } faelle[] = {
      {"    QS (Keller):P1:07", "QS", "P1"},
      {"    QS:P1:07", "QS", "P1"},
      {"ZS:T1:7", "ZS", "T1"},
      {"ZS:T1:Port >25< nicht gefunden!", "ZS", "T1"},
      {"ZS:Zielpanel >TX< nicht gefunden!", "ZS", "Zielpanel >TX< nicht gefunden!"},
      {"ZS:Kein Zielanel angegeben:?", "ZS", "Kein Zielanel angegeben"},
  };
  for (const auto& f : faelle) {
    String schrank, panel;
    KnotenTeilen(f.text, schrank, panel);
    EXPECT_EQ(schrank, f.schrank) << f.text;
    EXPECT_EQ(panel, f.panel) << f.text;
  }
}

TEST(PanelInfo, PortTableLines) {
  String liste;
  for (int i = 1; i <= 24; ++i)
    liste +=
        String(i < 10 ? "00" : "0") + std::to_string(i) + ",0" + std::to_string(i) + ",Port,-,ZS,T1,7,Port,<===>,,,*";
  const auto zeilen = panelinfo::PortZeilen(liste);
  ASSERT_EQ(zeilen.size(), 24u);
  // Empty values keep their tabs inside the line and lose them at its end.
  EXPECT_EQ(zeilen[0], "001\t01\tPort\t-\tZS\tT1\t7\tPort\t<===>");
  EXPECT_EQ(panelinfo::PortZeilen("001,01,,,R*"), (std::vector<String>{"001\t01\t\t\tR"}));
  // No list: the one line that says so.
  for (const char* leer : {"", "*", "ab"})
    EXPECT_EQ(panelinfo::PortZeilen(leer), (std::vector<String>{">Keine Portdaten vorhanden<"})) << leer;
  // The table ends at the first empty entry.
  EXPECT_EQ(panelinfo::PortZeilen("001,a**002,b*").size(), 1u);
}

TEST(PanelInfo, ExportTitles) {
  EXPECT_EQ(panelinfo::ExportTitel("|Nr.|Port_ID|Typ|", "QS", "P1 - Ports  (HE 10)"),
            "|QS / Nr.:|P1 - Ports / ID:|Typ|");
  EXPECT_EQ(panelinfo::ExportTitel("|Nr.|Port_ID|Typ|", "QS", "P1"), "|QS / Nr.:|P1 / ID:|Typ|");
}

}  // namespace
