// The template window's data work on the fixture files: recognising and reading the three kinds of
// files, text checks, foreign data separators and rows, the column order and the sort list.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/foundation/pipe.h"
#include "app/templates/vorlagedaten.h"
#include "platform/vcl/core/sysutils.h"

namespace {

using namespace vorlage;

String Fixture(const char* name) { return (std::filesystem::path(VELORIN_FIXTURES) / "search" / name).string(); }

TEST(VorlageDaten, TheThreeReadersOnTheirFixtures) {
  // A template file written with TAB keys is a template file, not an export.
  const Textdatei t = TextLesen(Fixture("Templatevorlage_Drucker.txt"));
  ASSERT_TRUE(t.Da);
  EXPECT_TRUE(t.Fremdzeilen.empty());
  EXPECT_EQ(ArtErkennen("/x/Templatevorlage_Drucker.txt", t.Zeilen), Art::Vorlage);
  const Geraet g = VorlageLesen(t.Zeilen);
  EXPECT_EQ(g.Name, "Drucker Süd");
  // The line without " =" is no template line.
  ASSERT_EQ(g.Zeilen.size(), 5u);
  EXPECT_EQ(FeldNummer(g.Zeilen[3]), 12);
  EXPECT_EQ(Wert(g.Zeilen[3]), "10.0.0.5");
  EXPECT_EQ(Wert(g.Zeilen[4]), "O'Neil sagt C:\\temp\\x");
  EXPECT_EQ(Pruefen(g, 61), "");

  // The scanner's file by its path (any letter case), three rows, the remark unmarked by the mask.
  const Textdatei s = TextLesen(Fixture("Templatevorlage aus TW-Zarazuderud.txt"));
  EXPECT_EQ(ArtErkennen("/T/Templatevorlage aus TW-Zarazuderud.txt", s.Zeilen), Art::Scanner);
  String maske = StandardMarken();
  maske[19] = '0';
  const std::vector<Geraet> scan = ScannerLesen(s.Zeilen, maske);
  ASSERT_EQ(scan.size(), 3u);
  EXPECT_EQ(scan[1].Name, "pc-02");
  EXPECT_EQ(scan[1].Zeile, 3);
  const std::vector<String> vier = {"01_Gerätename\t =pc-02", "10_MAC-Adresse\t =AA-BB-CC-00-00-02",
                                    "12_IP-Adresse\t =10.0.0.12", "20_Bemerkung\t =Büro 2"};
  EXPECT_EQ(scan[1].Zeilen, vier);
  EXPECT_EQ(scan[1].Marken, (std::vector<bool>{true, true, true, false}));

  // Advanced IP Scanner: the title line and the line without a TAB are skipped.
  const Textdatei a = TextLesen(Fixture("advanced_ip_export.txt"));
  EXPECT_EQ(ArtErkennen("/T/advanced_ip_export.txt", a.Zeilen), Art::AdvancedIP);
  const std::vector<Geraet> adv = AdvancedIPLesen(a.Zeilen, StandardMarken());
  ASSERT_EQ(adv.size(), 2u);
  EXPECT_EQ(adv[0].Zeilen, (std::vector<String>{"01_Gerätename\t =nas-1", "10_MAC-Adresse\t =00-00-00-00-02-01",
                                                "12_IP-Adresse\t =10.0.2.1", "20_Bemerkung\t =Keller"}));
  EXPECT_EQ(adv[1].Zeile, 4);
}

TEST(VorlageDaten, DevicesThatCannotBeImported) {
  struct Fall {
    const char* datei;
    const char* grund;
  } faelle[] = {{"Templatevorlage_ohne_Name.txt", "Gerätename leer"},
                {"Templatevorlage_System.txt", "Systemeintrag"},
                {"Templatevorlage_Feld77.txt", "Feld 77 ohne Spalte"}};
  for (const Fall& f : faelle)
    EXPECT_EQ(Pruefen(VorlageLesen(TextLesen(Fixture(f.datei)).Zeilen), 61), f.grund) << f.datei;
  // An unchecked line naming no column is not written and so not refused.
  Geraet g = VorlageLesen(TextLesen(Fixture("Templatevorlage_Feld77.txt")).Zeilen);
  g.Marken[1] = false;
  EXPECT_EQ(Pruefen(g, 61), "");
  // The scanner row with an empty host name.
  const std::vector<Geraet> scan =
      ScannerLesen(TextLesen(Fixture("Leerer Host TW-Zarazuderud.txt")).Zeilen, StandardMarken());
  ASSERT_EQ(scan.size(), 3u);
  EXPECT_EQ(Pruefen(scan[1], 61), "Gerätename leer");
}

TEST(VorlageDaten, TextIsDecodedAndWhatIsNoTextIsFound) {
  const Textdatei utf8 = TextLesen(Fixture("fremd_utf8.txt"));
  ASSERT_EQ(utf8.Zeilen.size(), 3u);
  EXPECT_EQ(utf8.Zeilen[1], "Fremd Äpfel\tServer (SRV)\tdrei");
  EXPECT_TRUE(utf8.Fremdzeilen.empty());
  EXPECT_EQ(TextLesen(Fixture("fremd_cp1252.csv")).Zeilen[1], "Fremd Äpfel;Server (SRV);;;;;;;;mac-1;;ip-1");
  EXPECT_EQ(TextLesen(Fixture("binaer.dat")).Fremdzeilen, (std::vector<int>{2, 3}));
  EXPECT_EQ(TextLesen(Fixture("fremd_zeichen.txt")).Fremdzeilen, (std::vector<int>{3}));
  EXPECT_FALSE(TextLesen(Fixture("fehlt.txt")).Da);
}

TEST(VorlageDaten, ForeignSeparatorsAndRows) {
  // clang-format off
  struct Fall {
    const char* datei;
    char trenner;
    std::vector<String> saetze;
  } faelle[] = {
      {"fremd_cp1252.csv", ';', {"|Fremd Äpfel|Server (SRV)||||||||mac-1||ip-1|", "|Fremd B\\x|PC (PC)||||||||mac-2||ip-2|"}},
      {"fremd_utf8.txt", '\t', {"|Fremd Äpfel|Server (SRV)|drei|", "|Fremd Öl|PC (PC)|vier|"}},
      {"fremd_pipe.txt", '|', {"|Pipe Eins|A (A)|", "|Pipe Zwei|B (B)|"}},
      {"fremd_komma.dat", ',', {"|Komma Eins|A (A)|"}},
      {"fremd_fehler.csv", ';', {"|Gut Eins|A (A)|", "|<ERROR: a|b>|", "|Gut Zwei|B (B)|"}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    const Textdatei t = TextLesen(Fixture(f.datei));
    const char trenner = TrennerAusZeile(t.Zeilen[1], TrennerAusPfad(f.datei));
    EXPECT_EQ(trenner, f.trenner) << f.datei;
    std::vector<int> nummern;
    EXPECT_EQ(Fremdsaetze(t.Zeilen, true, trenner, &nummern), f.saetze) << f.datei;
  }
  // The path alone: ".csv" then ".dat" (lower case only for the test).
  EXPECT_EQ(TrennerAusPfad("/A/B.CSV"), ';');
  EXPECT_EQ(TrennerAusPfad("/A/b.dat"), '|');
  EXPECT_EQ(TrennerAusPfad("/A/b.txt"), '\t');
  // Empty lines take no row; the row numbers name the file's lines.
  std::vector<int> nummern;
  Fremdsaetze(TextLesen(Fixture("fremd_cp1252.csv")).Zeilen, true, ';', &nummern);
  EXPECT_EQ(nummern, (std::vector<int>{2, 4}));
  // Blanks around a line go; a line that starts with a separator or "|" gets no "|" in front.
  EXPECT_EQ(Fremdsaetze({"Titel", ";leer;x", "  A;Bcd  ", "|A;Bc", "\t x;yz \t", "   "}, true, ';'),
            (std::vector<String>{"|leer|x", "|A|Bcd|", "|A|Bc", "|<ERROR: x|yz>|"}));
  // Without the title option the title line is a row of its own.
  EXPECT_EQ(Fremdsaetze(TextLesen(Fixture("fremd_pipe.txt")).Zeilen, false, '|').size(), 3u);
  // Row checks.
  EXPECT_EQ(ZeilePruefen("|<ERROR: a|b>|", "|<ERROR: a|b>|"), "Gerätendaten Fehler");
  EXPECT_EQ(ZeilePruefen("|;A|", "||A|"), "Gerätename leer");
  EXPECT_EQ(ZeilePruefen("|x|", "|__Systemeintrag__|"), "Systemeintrag");
}

TEST(VorlageDaten, ColumnOrderAndSortList) {
  const String standard = Standardordnung(12);
  EXPECT_EQ(standard, "|1|2|3|4|5|6|7|8|9|10|11|12|");
  const String satz = "|n|t|||||||||mac|ip|";
  String titel = "|";
  for (int i = 1; i <= 12; ++i) titel += "T" + IntToStr(i) + "|";
  std::vector<String> liste = Sortiereintraege(standard, satz, titel, 12);
  EXPECT_EQ(liste[0], "01  n");
  EXPECT_EQ(liste[2], "03  (Feld ohne Inhalt: T3)");
  EXPECT_EQ(liste[9], "10  (Feld ohne Inhalt: T10)");
  EXPECT_EQ(liste[11], "12  ip");
  // Swapping 10 and 12 makes column 12 feed field 10 and column 10 feed field 12.
  std::swap(liste[9], liste[11]);
  const String ordnung = OrdnungAus(liste);
  EXPECT_EQ(Spalte(ordnung, 10), 12);
  EXPECT_EQ(Spalte(ordnung, 12), 10);
  EXPECT_EQ(DateiPipe(1, 10, NeuerSatz("|n|t|3|4|5|6|7|8|9|zehn|11|zwoelf|", ordnung, 12), ""), "zwoelf");
  EXPECT_EQ(Sortiereintraege(ordnung, satz, titel, 12)[9], "12  ip");
  // A field beyond the row's last one reads empty; an empty or non-numeric order entry means E.
  EXPECT_EQ(NeuerSatz("|a|b|", "", 4), "|a|b|||");
  EXPECT_EQ(Spalte("|1|x||", 3), 3);
}

TEST(VorlageDaten, TemplateLinesAndNames) {
  String titel = "|Gerätename|";
  for (int i = 2; i <= 12; ++i) titel += (i == 12 ? String() : "T" + IntToStr(i)) + "|";
  EXPECT_EQ(VorlageZeilen({1, 10, 12}, titel, "", true),
            (std::vector<String>{"01  Gerätename\t =", "10  T10\t =", "12  (keine Angabe)\t ="}));
  EXPECT_EQ(VorlageZeilen({1, 12}, titel, "|01_Name|02_F|03|04|05|06|07|08|09|10|11|12_TCP_IP|", false),
            (std::vector<String>{"01_Name =", "12_TCP_IP ="}));
  EXPECT_EQ(VorlageDatei("/T/", "2026-12-16 09-05-07"), "/T/2026-12-16 09-05-07KX6_Templatevorlage_Geräte.txt");
  for (const char* n : {"a|b", "a°b", "a~b"}) EXPECT_FALSE(NameErlaubt(n)) << n;
  EXPECT_TRUE(NameErlaubt("Drucker 'Süd'"));
  EXPECT_EQ(Standardsatz("X", "16.12.2026, 09:05:07", 55),
            "|X|Unbekannt (?"
            "?)||||||||||||Sonstiges (SON)||||||Per Template neu erzeugt|Automatisch|"
            "16.12.2026, 09:05:07 > Automatisch||||||||||||||||||||||||||||||||||");
}

}  // namespace
