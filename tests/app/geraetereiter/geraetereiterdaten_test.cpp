// The device tab's data rules without controls: filter texts, masks, adapter addresses, stamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "app/mainwindow/geraetereiter/filterbegriffe.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/objects/objects_fixture.h"
#include "platform/vcl/core/cp1252.h"

namespace {

using objtest::Geraet;

// Without grossKlein case is ignored; with it, "drucker" finds nothing while "Drucker" finds rows
// 0, 1 and 4. Quotes make a leading "+" literal, "%" matches the blank in "Drucker EDV", and "*3="
// limits a term to field 3, so row 3 with 4711 in field 20 stays out. Row 1 holds EDV only in
// field 58, so "-EDV" hides it only with bemerkung on.
TEST(DeviceFilter, RowsShownByFilterText) {
  const std::vector<String> rows = {
      Geraet({{1, "Drucker A"}, {2, "Drucker (PR)"}, {4, "EDV"}}),
      Geraet({{1, "Drucker B"}, {4, "Lager"}, {58, "EDV im Text"}}),
      Geraet({{1, "PC 1"}, {3, "4711"}, {4, "EDV"}}),
      Geraet({{1, "PC 2"}, {3, "0815"}, {20, "4711"}}),
      Geraet({{1, "+PC"}, {4, "Drucker EDV"}}),
  };
  struct Fall {
    const char* filter;
    const char* typ;
    bool grossKlein;
    bool bemerkung;
    // Indices into rows, ascending because the loop below tests the rows in that order.
    std::vector<int> gezeigt;
  } faelle[] = {
      {"Drucker EDV", "", false, false, {0, 1, 2, 4}},
      {"EDV +Drucker", "", false, false, {0, 4}},
      {"-EDV", "", false, false, {1, 3}},
      {"'+PC'", "", false, false, {4}},
      {"Drucker%EDV", "", false, false, {4}},
      {"*03=>4711", "", false, false, {2}},
      {"*3=4711", "", false, false, {2}},
      {"+*xy=>4711", "", false, false, {}},
      {"drucker", "", true, false, {}},
      {"Drucker", "", true, false, {0, 1, 4}},
      {"-EDV", "", false, true, {3}},
      {"", "Drucker (PR)", false, false, {0}},
      {"q q q q q q q q q q 4711", "", false, false, {}},
      {"q 4711", "", false, false, {2, 3}},
      {"EDV -Lager +pc", "", false, false, {2, 4}},
  };
  for (const Fall& f : faelle) {
    geraetefilter::Optionen o;
    o.grossKlein = f.grossKlein;
    o.bemerkung = f.bemerkung;
    const auto b = geraetefilter::Zerlegen(f.filter, f.grossKlein);
    // One checker serves all five rows, so a result carried over from one row to the next would
    // fail here.
    geraetefilter::Pruefer p(b, o, f.typ);
    std::vector<int> gezeigt;
    for (size_t i = 0; i < rows.size(); ++i)
      if (p.Zeigen(rows[i])) gezeigt.push_back(static_cast<int>(i));
    EXPECT_EQ(gezeigt, f.gezeigt) << f.filter << " / " << f.typ;
  }
}

// The row test against its definition: the record lower-cased byte by byte (CP1252), the long
// fields 56 to 60 emptied unless their option is on, then a substring search. Records of 50 to 62
// fields with upper case, umlauts and other high bytes at every position of an eight-byte word;
// terms cut from the records themselves, so that many rows match.
TEST(DeviceFilter, RowTestMatchesThePlainDefinition) {
  // The fixed seed repeats the same records and terms on each run, so a failure can be reproduced.
  std::mt19937 rnd(7);
  const String vorrat = "aZ09 -Äöß\xC9\xFF\x80Mx.|";
  auto definition = [](const String& satz, const bool mit[5], bool gross) {
    String t;
    int feld = 0;
    for (const char c : satz) {
      if (c == '|') {
        ++feld;
        t += c;
        continue;
      }
      // The leading "|" makes the first value field 1, and fields 56 to 60 map to mit[0] to
      // mit[4]: the remark, field 58, is mit[2]. Separators were already copied above, so an
      // emptied field shifts no number.
      if (feld >= 56 && feld <= 60 && !mit[feld - 56]) continue;
      // Where char is signed, \xC9 would reach the lower-casing as -55 instead of 201 without the
      // cast.
      t += gross ? c : static_cast<char>(AnsiLowerChar(static_cast<unsigned char>(c)));
    }
    return t;
  };
  for (int i = 0; i < 300; ++i) {
    String satz = "|";
    const int felder = 50 + static_cast<int>(rnd() % 13);
    for (int f = 0; f < felder; ++f) {
      const int laenge = static_cast<int>(rnd() % 12);
      for (int k = 0; k < laenge; ++k) {
        const char c = vorrat[rnd() % vorrat.size()];
        // A "|" drawn from the pool would split the field and upset the count, so it becomes "q".
        satz += c == '|' ? 'q' : c;
      }
      // About half of the records end without a closing "|".
      if (f + 1 < felder || rnd() % 2) satz += "|";
    }
    geraetefilter::Optionen o;
    const bool mit[5] = {rnd() % 2 == 0, rnd() % 2 == 0, rnd() % 2 == 0, rnd() % 2 == 0, rnd() % 2 == 0};
    o.auftraege = mit[0], o.zubehoer = mit[1], o.bemerkung = mit[2], o.zustaendig = mit[3], o.historie = mit[4];
    o.grossKlein = i % 5 == 0;
    const String soll = definition(satz, mit, o.grossKlein);
    const bool alle[5] = {true, true, true, true, true};
    // Terms are cut from the text with all long fields kept, so some occur only in a switched-off
    // field and must not match. They are already lower-cased where case is ignored, since b is
    // filled by hand without Zerlegen.
    const String klein = definition(satz, alle, o.grossKlein);
    for (int t = 0; t < 4; ++t) {
      // A term from anywhere in the record (also from a long field), without "|".
      const size_t von = rnd() % klein.size();
      String begriff = klein.substr(von, 1 + rnd() % 4);
      // "ab|c" becomes "ab" and "|ab" becomes empty and is skipped; without a "|", npos is capped
      // to the full length.
      begriff = begriff.substr(0, std::min(begriff.find('|'), begriff.size()));
      if (begriff.empty()) continue;
      geraetefilter::Begriffe b;
      b.oder.push_back({begriff, -1});
      geraetefilter::Pruefer p(b, o, "");
      EXPECT_EQ(p.Zeigen(satz), soll.find(begriff) != String::npos) << satz << " / " << begriff;
    }
  }
}

// An operator word is replaced only when it stands alone: "Standort" and "andere" contain "and"
// but stay as they are. "or" simply disappears, because terms separated by blanks are alternatives
// already.
TEST(DeviceFilter, WholeWordsRewritten) {
  const std::pair<const char*, const char*> faelle[] = {
      {"PC and", "PC +"},
      {"PC and Drucker", "PC +Drucker"},
      {"PC not Drucker", "PC -Drucker"},
      {"PC or Drucker", "PC Drucker"},
      {"Standort Hannover", "Standort Hannover"},
      {"Notebook andere", "Notebook andere"},
  };
  for (const auto& [ein, aus] : faelle) {
    bool g = false;
    EXPECT_EQ(geraetefilter::WorteErsetzen(ein, g), aus) << ein;
  }
}

TEST(DeviceRules, InputMasks) {
  // clang-format off
  struct Fall {
    int maske;
    char taste;
    // The character to insert, possibly changed in case; 0 means the key is rejected.
    char ergebnis;
  } faelle[] = {
      {1, 'a', 0},  {1, char(228), 0}, {1, '-', '-'}, {1, '7', '7'}, {1, 8, 8},
      {2, '[', '['}, {2, '1', 0},       {8, char(223), char(223)},    {8, char(233), 0},
      {4, char(228), char(196)},       {6, char(228), 0},             {5, 'A', 'a'}, {0, '%', '%'},
      {3, ' ', ' '},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(geraete::MaskeTaste(f.maske, f.taste), f.ergebnis) << f.maske << " " << int(f.taste);
  // The whole leading number counts: 10, not 1.
  EXPECT_EQ(geraete::MaskenNummer("10 Nur Auswahl (Keine Eingabe)"), 10);
  EXPECT_EQ(geraete::MaskenNummer("1 Nur Zahlen"), 1);
}

TEST(DeviceRules, AdapterAddressLayouts) {
  EXPECT_EQ(geraete::MACFormat("0011aabbccdd", 1), "00:11:aa:bb:cc:dd");
  EXPECT_EQ(geraete::MACFormat("0011aabbccdd", 2), "00-11-aa-bb-cc-dd");
  EXPECT_EQ(geraete::MACFormat("0011aabbccdd", 3), "00-11-aa-bb-cc-dd");
  EXPECT_EQ(geraete::MACFormat("0011aabbccdd", 4), "0011.aabb.ccdd");
  // Input that already has separators does not get them twice.
  EXPECT_EQ(geraete::MACFormat("00:11:aa:bb:cc:dd", 1), "00:11:aa:bb:cc:dd");
}

TEST(DeviceRules, StampsAndHistoryLines) {
  const String zeit = "16.12.2026, 09:05:07  (Mi)  ";
  EXPECT_EQ(geraete::Sperrtext(zeit, "Kunde", "PC-TEST"),
            "16.12.2026, 09:05:07  (Mi) > Kunde  (PC: PC-TEST) - wird zur Zeit bearbeitet  ");
  // "|" becomes "°", CR LF becomes \x8f\x90, and everything from "~~~" on is dropped. The expected
  // literal is split because "C" is a hex digit and would otherwise extend the \x90 escape.
  EXPECT_EQ(geraete::Historienzeile("S", "|A|B\r\nC|~~~x~~~|rest|"),
            "S => °A°B\x8f\x90"
            "C°");
  String stempel;
  // The way back restores the "|" and hands the text before "=>" out through stempel; a line
  // without "=>" gives an empty record.
  EXPECT_EQ(geraete::HistorienDatensatz("S => °A°B°", stempel), "=> |A|B|");
  EXPECT_EQ(stempel, "S");
  EXPECT_EQ(geraete::HistorienDatensatz("keine Zeile", stempel), "");
  EXPECT_EQ(geraete::SpaltenFeld("|3|1|", 0), 3);
  EXPECT_EQ(geraete::SpaltenFeld("|3|1|", 2), 3);
}

}  // namespace
