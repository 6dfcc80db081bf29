// Port line entries and lists, migration, reorganisation, target numbering, reverse entries and
// the import's reading, as tables of cases.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "app/foundation/pipe.h"
#include "app/lines/leitungsdaten.h"

namespace {

using namespace leitung;

TEST(PortLines, ListsReadAndWriteAlike) {
  EXPECT_TRUE(ListeLesen("").empty());
  EXPECT_TRUE(ListeLesen("***").empty());
  const auto a = ListeLesen("001,01,Port,-,R1,P1,05*002,02,Port*");
  const auto b = ListeLesen("001,01,Port,-,R1,P1,05,*002,02,Port,*");
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(F(a[0], k), F(b[0], k)) << k;
    EXPECT_EQ(F(a[1], k), F(b[1], k)) << k;
  }
  EXPECT_EQ(F(a[0], 6), "P1");
  // The working form of an entry: trimmed (inner blanks stay), "," turned into "|".
  EXPECT_EQ(Arbeitsform(" \t001,01, x ,\r "), "|001|01| x ||");
  EXPECT_EQ(Arbeitsform("a|b,c"), "|a|b|c|");
  EXPECT_EQ(Arbeitsform(" "), "||");
  // Writers store the working form unchanged: its closing "|" becomes a ",".
  EXPECT_EQ(ListeSchreiben(a), "001,01,Port,-,R1,P1,05,*002,02,Port,*");
  // At most 999 pieces are read.
  String lang;
  for (int i = 1; i <= 1001; ++i) lang += PortNummer(i) + ",x*";
  EXPECT_EQ(ListeLesen(lang).size(), 999u);
}

TEST(PortLines, MigrationOfOlderLayouts) {
  struct Fall {
    const char* eintrag;
    const char* erwartet;  // fields 1 to 17 joined by ","
  } faelle[] = {
      {"001,01,Port,-,R9,X1,05,Backbone,In Betrieb,Ja,RL,Bem,RJ45,Cu,Nein",
       "001,01,Port,-,R9,X1,05,Port,<===>,Backbone,In Betrieb,Ja,RL,Bem,RJ45,Cu,Nein"},
      {"001,01,Port", "001,01,Port,,,,,Port,<===>, ,,,,,,,"},
      {"001,01,LWL,-,R9,X1, BackBone ,x", "001,01,LWL,-,R9,X1,,LWL,<===>,Backbone,,,,,,,"},
      {"001,01,Port,-,R9,X1,2,Port,<===>,0,In Betrieb", "001,01,Port,-,R9,X1,2,Port,<===>, ,In Betrieb,,,,,,"},
      {"001,01,Port,-,R9,X1,2,Port,<===>,BACKBONE", "001,01,Port,-,R9,X1,2,Port,<===>,BACKBONE,,,,,,,"},
      {"001,01,Port,-,R9,X1,2,Port,<===>,Ja", "001,01,Port,-,R9,X1,2,Port,<===>, ,,,,,,,"},
  };
  String liste;
  for (const auto& f : faelle) {
    const String m = Migrieren(Arbeitsform(f.eintrag));
    String got;
    for (int k = 1; k <= 17; ++k) got += (k > 1 ? "," : "") + DateiPipe(1, k, m, "");
    EXPECT_EQ(got, f.erwartet) << f.eintrag;
    liste += String(f.eintrag) + "*";
  }
  // Converting and migrating in one pass gives the same forms, for every shape of entry.
  for (const char* e : {"", " ", "a|b,c", " \t001,01, x ,\r ", "12345678,2", "1,2,3,4,5,6,7,8,9,10,11,12,13",
                        "001,01,Port,-,Schrank_B,PF01,7,Port,<===>,Backbone,In Betrieb,Nein,,Leitung 7,RJ45,Cat7,Nein,",
                        "001|01|Port|-|R9|X1|2|Port|<===>|Ja", "001,01,Port,-,R9,X1,2,Port,<===>"}) {
    EXPECT_EQ(MigrierteArbeitsform(e), Migrieren(Arbeitsform(e))) << e;
    liste += String(e) + "*";
  }
  std::vector<String> einzeln = ListeLesen(liste);
  for (String& f : einzeln) f = Migrieren(f);
  for (const int bis : {999, 3}) {
    std::vector<String> gesehen;
    ListeMigriert(liste, bis, [&](std::string_view form) { gesehen.emplace_back(form); });
    EXPECT_EQ(gesehen, std::vector<String>(einzeln.begin(), einzeln.begin() + std::min<size_t>(bis, einzeln.size())));
  }
}

String Panel(const String& typ, const String& liste, const String& komp = "") {
  return "|001|42|0|" + typ + "|P1||" + liste + "|" + komp + "|";
}

TEST(PortLines, ReorganisationKeepsDropsAndAdds) {
  const auto keine = [](const String&) { return String(); };
  auto r = Reorganisieren(Panel("Ports-Cat6_24", ""), keine);
  EXPECT_EQ(r.anzahl, 24);
  auto l = ListeLesen(r.liste);
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(r.liste.substr(0, r.liste.find('*') + 1), "001,01,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*");
  EXPECT_EQ(F(l[23], 1), "024");
  EXPECT_EQ(F(l[23], 2), "24");

  l = ListeLesen(Reorganisieren(Panel("LWL-SC-1_120", ""), keine).liste);
  ASSERT_EQ(l.size(), 120u);
  EXPECT_EQ(F(l[98], 2), "99");
  EXPECT_EQ(F(l[99], 2), "100");
  EXPECT_EQ(F(l[0], 3), "LWL");

  // Shrinking keeps 01..16, reorders by identifier, first of two equal identifiers wins, an
  // empty type takes the panel's, fields 19/20 drop, an older entry keeps its own layout.
  const String alt =
      "009,03,Port,-,R9,X1,7*001,01,Port,-,R9,X1,5,Port,<===>,Backbone,In Betrieb,,,,,,,,X19,X20*"
      "002,02,,-,R9,X1,6*004,05,Port,-,RA*005,05,Port,-,RB*024,24,Port,-,R9,X1,24*";
  r = Reorganisieren(Panel("Ports_16", alt), keine);
  l = ListeLesen(r.liste);
  ASSERT_EQ(l.size(), 16u);
  EXPECT_EQ(F(l[0], 2), "01");
  EXPECT_EQ(F(l[0], 10), "Backbone");
  EXPECT_EQ(DateiPipe(1, 19, l[0], ""), "");
  EXPECT_EQ(F(l[1], 3), "Port");
  EXPECT_EQ(F(l[1], 7), "6");
  EXPECT_EQ(F(l[2], 1), "003");
  EXPECT_EQ(F(l[2], 7), "7");
  EXPECT_EQ(F(l[2], 9), "");  // older layout, migrated by the load
  EXPECT_EQ(F(l[4], 5), "RA");
  EXPECT_EQ(F(l[3], 6), "unbekannt");
  for (const String& e : l) EXPECT_NE(F(e, 7), "24");

  // Values are taken over trimmed, values after the 18th dropped, an identifier matched trimmed,
  // an entry shorter than 18 values filled up with empty ones.
  r = Reorganisieren(Panel("Ports_5",
                           " 001 , 01 , LWL , - , R9 ,X1, 5 ,\tPort* 002,02,,-,R7,P,1,Port,<===>,"
                           "Backbone,a,b,c,d,e,f,g,h,i,j*007, 04 *009,05,LWL*010,05,Sonst*"),
                     keine);
  EXPECT_EQ(r.liste,
            "001,01,LWL,-,R9,X1,5,Port,,,,,,,,,,*002,02,Port,-,R7,P,1,Port,<===>,Backbone,a,b,c,d,e,f,g,h*"
            "003,03,Port,-,,unbekannt,,Port,<===>,0,unbekannt,Nein,,,,,,*004,04,Port,,,,,,,,,,,,,,,*"
            "005,05,LWL,,,,,,,,,,,,,,,*");

  // Long values with blanks inside keep them; only the blanks around them go.
  r = Reorganisieren(Panel("Ports_1",
                           "001,01,Port,-,  Schrank Nummer Zwei  ,Panel Oben Links ,12,Port,<===>,"
                           "Backbone,In Betrieb,Nein,,Leitung mit langem Namen\t,RJ45,Cat7,Nein,x*"),
                     keine);
  EXPECT_EQ(r.liste,
            "001,01,Port,-,Schrank Nummer Zwei,Panel Oben Links,12,Port,<===>,Backbone,In Betrieb,Nein,,"
            "Leitung mit langem Namen,RJ45,Cat7,Nein,x*");

  // Entries already in shape: 18 values taken over, a 19th dropped, fewer filled up.
  for (const auto& [alt, neu] : std::vector<std::pair<String, String>>{
           {"001,01,Port,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o", "001,01,Port,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o"},
           {"001,01,Port,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p", "001,01,Port,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o"},
           {"001,01,Port,a,,c", "001,01,Port,a,,c,,,,,,,,,,,,"}})
    EXPECT_EQ(Reorganisieren(Panel("Ports_1", alt + "*"), keine).liste, neu + "*") << alt;

  // A type without a number gives no ports.
  r = Reorganisieren(Panel("Blindpanel", alt), keine);
  EXPECT_EQ(r.anzahl, 0);
  EXPECT_EQ(r.liste, "");
}

// Old entries of every shape (blanks and control characters around and inside values, empty
// values, fewer and more than 18 values, lengths across eight-byte steps) are taken over as the
// rule says: each value trimmed, the first 18, filled up to 18, the entry's own type or the port's.
TEST(PortLines, ReorganisationTakesOverOldValuesTrimmed) {
  const auto keine = [](const String&) { return String(); };
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const auto trim = [&](String v) {
    while (!v.empty() && blank(v.back())) v.pop_back();
    size_t a = 0;
    while (a < v.size() && blank(v[a])) ++a;
    return v.substr(a);
  };
  // Every other entry without blanks, so that entries already in shape with about 18 values come up.
  const std::string zeichen[] = {{'a', 'z', ' ', '\t', '\x01', '!', ',', ',', ',', '\x80', '\xA0'},
                                 {'a', 'z', '!', ',', '\x80'}};
  std::mt19937 zufall(62);
  for (int fall = 0; fall < 3000; ++fall) {
    String rest;
    const int laenge = static_cast<int>(zufall() % 70);
    const std::string& auswahl = zeichen[fall % 2];
    for (int k = 0; k < laenge; ++k) rest += auswahl[zufall() % auswahl.size()];
    const String eintrag = "001,01," + rest;
    std::vector<String> werte{""};
    for (char c : trim(eintrag)) c == ',' ? werte.push_back("") : (werte.back() += c, void());
    for (String& w : werte) w = trim(w);
    String erwartet = "001,01," + (werte.size() > 2 && !werte[2].empty() ? werte[2] : String("Port"));
    for (size_t k = 3; k < 18; ++k) erwartet += "," + (k < werte.size() ? werte[k] : String());
    EXPECT_EQ(Reorganisieren(Panel("Ports_1", eintrag + "*"), keine).liste, erwartet + "*") << eintrag;
  }
}

TEST(PortLines, ReorganisationOfActiveComponents) {
  const auto sw = [](const String& k) { return k == "AK = Komp_1HE_SW" ? String("2|LWL/X2|Port/X1|") : String(); };
  auto r = Reorganisieren(Panel("Aktive_Komponenten_1HE", "001,X2,LWL,-,R9,P,3*", "AK = Komp_1HE_SW"), sw);
  auto l = ListeLesen(r.liste);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(F(l[0], 1), "001");
  EXPECT_EQ(F(l[0], 2), "X1");
  EXPECT_EQ(F(l[0], 3), "Port");
  EXPECT_EQ(F(l[1], 2), "X2");
  EXPECT_EQ(F(l[1], 3), "LWL");
  EXPECT_EQ(F(l[1], 5), "R9");
  // An old entry without a type takes the type of the last port definition; a short one gets its
  // number, identifier and type added.
  r = Reorganisieren(Panel("Aktive_Komponenten_1HE", "001,X2,,-,R9,P,3*009,X1*", "AK = Komp_1HE_SW"), sw);
  l = ListeLesen(r.liste);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(r.liste.substr(0, r.liste.find('*') + 1), "001,X1,Port,,,,,,,,,,,,,,,*");
  EXPECT_EQ(F(l[1], 2), "X2");
  EXPECT_EQ(F(l[1], 3), "Port");
  EXPECT_EQ(F(l[1], 7), "3");
  // A component nobody knows keeps the old list.
  r = Reorganisieren(Panel("Aktive_Komponenten_1HE", "001,X2,LWL,-,R9,P,3*", "AK = Komp_1HE_Weg"), sw);
  EXPECT_EQ(r.status, Reorg::KomponenteFehlt);
  EXPECT_EQ(r.liste, "001,X2,LWL,-,R9,P,3*");
}

TEST(PortLines, TargetNumbering) {
  struct Fall {
    const char* start;
    bool ak, einsZuEins;
    std::vector<const char*> kennungen, ziele;
  } faelle[] = {
      {"7", false, false, {"03", "04", "05"}, {"7", "8", "9"}},
      {"007", false, false, {"03", "04", "05"}, {"7", "8", "9"}},
      {"A07", false, false, {"03", "04", "05"}, {"A07", "A08", "A09"}},
      {"A09", false, false, {"1", "2"}, {"A09", "A010"}},
      {"Uplink", false, false, {"1", "2", "3"}, {"Uplink0", "Uplink01", "Uplink02"}},
      {"00", false, false, {"1", "2"}, {"00", "00"}},
      {"", false, false, {"1", "2"}, {"", ""}},
      {"1", true, true, {"3", "4", "X1", "9"}, {"3", "4", "X1", "X2"}},
  };
  for (const auto& f : faelle) {
    String v = f.start;
    for (size_t i = 0; i < f.kennungen.size(); ++i) {
      v = ZielPort(v, i == 0, f.ak, f.einsZuEins, f.kennungen[i]);
      EXPECT_EQ(v, f.ziele[i]) << f.start << " port " << i;
    }
  }
}

TEST(PortLines, ApplyCopiesTheInputButNumberAndIdentifier) {
  std::vector<String> z;
  for (int i = 1; i <= 6; ++i) z.push_back(Standardeintrag(i, PortKennung(i), "Port"));
  const String eingabe = "|099|77|LWL|-|R2|P2|A07|LWL|<===>|Backbone|In Betrieb|Nein||Bem|||||";
  ZieleEintragen(z, 3, 5, eingabe, false);
  EXPECT_EQ(z[1], Standardeintrag(2, "02", "Port"));
  for (int i = 3; i <= 5; ++i) {
    const String& e = z[static_cast<size_t>(i - 1)];
    EXPECT_EQ(F(e, 1), PortNummer(i));
    EXPECT_EQ(F(e, 2), PortKennung(i));
    EXPECT_EQ(F(e, 3), "LWL");
    EXPECT_EQ(F(e, 14), "Bem");
  }
  EXPECT_EQ(F(z[4], 7), "A09");
}

TEST(PortLines, ReverseEntriesFollowTheNamingSourcePort) {
  // Source panel Q in rack S: port 01 to Z/T port 3, port 02 to Z/T port 01, port 03 elsewhere.
  std::vector<String> quelle = {
      "|001|01|Port|-|Z|T|3|Port|<===>|Backbone|In Betrieb|Ja|RL|Bem1|RJ45|Cu|USV|x|",
      "|002|02|LWL|-|Z|T|01|LWL|<===>| |Störung|Nein||Bem2||||",
      "|003|03|Port|-|Z|U|2|Port|<===>| |In Betrieb|Nein||Bem3||||",
  };
  std::vector<String> ziel;
  for (int i = 1; i <= 4; ++i) ziel.push_back(Standardeintrag(i, PortKennung(i), "LWL"));
  ziel[1] = Setzen(ziel[1], 14, "alt");
  EXPECT_EQ(RueckEintraege(quelle, "S", "Q", ziel, "Z", "T"), 2);
  EXPECT_EQ(F(ziel[0], 5), "S");
  EXPECT_EQ(F(ziel[0], 7), "02");
  EXPECT_EQ(F(ziel[0], 8), "LWL");
  EXPECT_EQ(F(ziel[0], 11), "Störung");
  EXPECT_EQ(F(ziel[0], 3), "LWL");
  EXPECT_EQ(F(ziel[2], 2), "03");
  EXPECT_EQ(F(ziel[2], 7), "01");
  EXPECT_EQ(F(ziel[2], 10), "Backbone");
  EXPECT_EQ(F(ziel[2], 17), "USV");
  EXPECT_EQ(F(ziel[2], 3), "LWL");  // keeps its own type
  EXPECT_EQ(ziel[1], Setzen(Standardeintrag(2, "02", "LWL"), 14, "alt"));
  EXPECT_EQ(ziel[3], Standardeintrag(4, "04", "LWL"));
}

TEST(PortLines, ImportReading) {
  struct Fall {
    std::vector<String> zeilen;
    size_t daten;
    bool titel;
    int fehlerZeile;
    String wert5;  // value 5 of the first data line
  } faelle[] = {
      {{"Nr.;Port_ID;Typ;x;Ziel", "1;01;Port;-;R1", "2;02;Port;-;R2"}, 2, true, 0, "R1"},
      {{"1;01;Port;-;R1", "2;02;Port;-;R2", "", "3;03;Port;-;R3"}, 2, false, 0, "R1"},
      {{"1\t01\tPort\t-\tR 1", "2;02;Port;-;R2"}, 2, false, 0, "R 1"},
      {{"\"1\";\"01\";\"Port\";\"-\";\"R;1\"", "2;02;Port;-;R2"}, 2, false, 0, "R;1"},
      {{"1;01;Port;-;R1|P1", "2;02"}, 2, false, 0, "R1"},
      {{"1;01;Port;-;R1", "2;02;Port;-;R,2"}, 0, false, 2, ""},
      {{"1;01;Port;-;R1", "2;02;Port;-;R*2"}, 0, false, 2, ""},
      {{"1;01;Port;-;R~~~1"}, 0, false, 1, ""},
      {{"Nr", "1 01 Port"}, 0, true, 2, ""},
  };
  for (const auto& f : faelle) {
    const Import im = ImportLesen(f.zeilen);
    EXPECT_EQ(im.zeilen.size(), f.daten) << f.zeilen[0];
    EXPECT_EQ(im.titel, f.titel) << f.zeilen[0];
    EXPECT_EQ(im.fehlerZeile, f.fehlerZeile) << f.zeilen[0];
    if (!im.zeilen.empty()) {
      EXPECT_EQ(im.zeilen[0][4], f.wert5) << f.zeilen[0];
    }
  }
  // The title line is told by its second value: not an integer, or 0. A first port identifier that
  // is no number makes the first data line a title; a first value that is no number does not.
  const struct {
    String zeile1;
    bool titel;
  } titel[] = {{"Nr.;Port_ID;Typ", true}, {"1;Gi0/1;Port", true}, {"1;0;Port", true},  {"1;;Port", true}, {"1", true},
               {"Nr.;7;Port", false},     {"1;01;Port", false},   {"x;-3;Port", false}};
  for (const auto& t : titel) {
    const Import im = ImportLesen({t.zeile1, "2;02;Port;-;R2"});
    EXPECT_EQ(im.titel, t.titel) << t.zeile1;
    EXPECT_EQ(im.zeilen.size(), t.titel ? 1u : 2u) << t.zeile1;
  }
  // "R;1" is refused as a value of the port line entry only by "," "*" "|" "°" "~~~": ";" may stay.
  const String z =
      ImportZeile("|003|03|Port|x|||||||", {"9", "99", "LWL", "y", "R1", "P1", "5", "LWL", "z", "Backbone"});
  EXPECT_EQ(F(z, 1), "003");
  EXPECT_EQ(F(z, 2), "03");
  EXPECT_EQ(F(z, 3), "LWL");
  EXPECT_EQ(F(z, 4), "-");
  EXPECT_EQ(F(z, 9), "<===>");
  EXPECT_EQ(F(z, 10), "Backbone");
  EXPECT_EQ(F(z, 11), "");
}

}  // namespace
