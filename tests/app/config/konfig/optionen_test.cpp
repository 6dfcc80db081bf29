// The options page: the options file into the tree with the current values, the input control by
// kind, entries with their fallbacks and follow-ups, and the shipped options file.
#include "app/config/konfig/optionen.h"

#include <map>

#include "app/config/optionsdatei.h"
#include "app/foundation/pipe.h"
#include "konfig_fixture.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Groups, an option before the first group, junk, a line whose default is "007", option 7 itself,
// the end mark and an option after it.
const char* const kDatei =
    "|001|99|2|Verwaiste Option|||||\r\n"
    "|000|101|0|Allgemein|||||\r\n"
    "|013|99|6|MAC Aufbau|007|1|6|Info 13|\"-9\"|\r\n"
    "Kommentar ohne Felder\r\n"
    "|007|99|1|Abteilung \"2\"|||||\r\n"
    "|000|150|0|Anzeige|||||\r\n"
    "|021|99|2|Menüfarben|||||\r\n"
    "|028|99|3|Schrankfarbe|||||\r\n"
    "|061|99|5|Berichte|||||\r\n"
    "|018|99|1|Frei|||||\r\n"
    "|020|99|2|Windows-Menüs|||||\r\n"
    "|090|99|1|Historie|||||\r\n"
    "|999|\r\n"
    "|003|99|1|Hinter dem Ende|||||\r\n";

class OptionenTest : public KonfigTest {
 protected:
  void SetUp() override {
    KonfigTest::SetUp();
    Form1->iMACAufbau = 3;
    Form1->zAbteilung = "|IT|Netze|Haus B|||x|";
    Form1->oMenueFormCol = true;
    Form1->iSchrankFarb = 16707810;
    Form1->iHistorieMax = 3;
    Form1->zBerichtePfad = "/alt/berichte/";
    Schreiben(Datei(), kDatei);
    Form3->frm3_btnK_Optionen_AktuellClick(nullptr);
  }
  String Datei() const { return Pfad("Kunde/Konfiguration/Optionen_kx6.dat"); }
  TTreeNode* Knoten(const String& anfang) {
    for (int i = 0; i < Form3->frm3_trvK_Optionen->Items->Count; ++i)
      if (Pos(anfang, Form3->frm3_trvK_Optionen->Items->Item[i]->Text()) == 1)
        return Form3->frm3_trvK_Optionen->Items->Item[i];
    return nullptr;
  }
  void Waehlen(const String& anfang) { Form3->frm3_trvK_Optionen->Selected = Knoten(anfang); }
  String Zeile(int nummer) {
    TStringList l;
    l.LoadFromFile(Datei());
    for (int i = 0; i < l.Count; ++i)
      if (OptionNummer(l.Strings[i]) == nummer) return l.Strings[i];
    return "";
  }
};

TEST_F(OptionenTest, LoadBuildsTheTreeAndFillsFieldNineFromTheMainWindow) {
  TTreeView* t = Form3->frm3_trvK_Optionen;
  ASSERT_EQ(t->Items->Count, 10);  // 2 groups, 8 options; orphan, junk and lines after 999 left out
  EXPECT_EQ(t->Items->Item[0]->Text(), "Allgemein");
  EXPECT_EQ(t->Items->Item[1]->Text(), "013  MAC Aufbau");
  EXPECT_EQ(t->Items->Item[2]->Text(), "007  Abteilung \"2\"");
  EXPECT_EQ(t->Items->Item[3]->Text(), "Anzeige");
  EXPECT_EQ(t->Items->Item[3]->Level, 0);
  EXPECT_EQ(Knoten("003"), nullptr);
  EXPECT_NE(Form1->frm1_rtf1_Status->Lines->Text().find("Verwaiste Option"), String::npos);
  TStrings* daten = Form3->frm3_memK_Optionen_Daten->Lines;
  EXPECT_EQ(DateiPipe(1, 9, daten->Strings[2], ""), "3");
  EXPECT_EQ(DateiPipe(1, 9, daten->Strings[4], ""), "Netze");
  EXPECT_EQ(DateiPipe(1, 9, daten->Strings[7], ""), ColorToString(static_cast<TColor>(16707810)));
  EXPECT_EQ(Lesen(Datei()), kDatei);  // the load writes nothing
  EXPECT_NE(Form3->frm3_stbStatus->SimpleText().find("Optionen:  Aktualisierung = 16.12.2026"), String::npos);
}

TEST_F(OptionenTest, SelectingShowsTheInputOfTheKind) {
  Waehlen("Allgemein");
  EXPECT_FALSE(Form3->frm3_btnK_Optionen_OK->Enabled);
  EXPECT_EQ(Form3->frm3_lblK_Optionen_Oben->Caption(), "<keine Option ausgewählt>");
  EXPECT_FALSE(Form3->frm3_edK_Optionen_Eingabe->Visible);

  Waehlen("013");  // kind 6 from 1 to 6: the numbers 1 to 5, value 3 chosen
  TComboBox* cb = Form3->frm3_cbK_Optionen_Eingabe;
  EXPECT_TRUE(cb->Visible);
  EXPECT_EQ(cb->Items->Count, 5);
  EXPECT_EQ(cb->Text(), "3");
  EXPECT_EQ(Form3->frm3_lblK_Optionen_Info->Caption(), "Info 13");
  EXPECT_TRUE(Form3->frm3_btnK_Optionen_OK->Enabled);

  Waehlen("007");  // kind 1: white editable edit, quotes of the file removed
  EXPECT_TRUE(Form3->frm3_edK_Optionen_Eingabe->Visible);
  EXPECT_FALSE(Form3->frm3_edK_Optionen_Eingabe->ReadOnly);
  EXPECT_EQ(Form3->frm3_lblK_Optionen_Oben->Caption(), "Abteilung 2");
  EXPECT_EQ(Form3->frm3_edK_Optionen_Eingabe->Text(), "Netze");
  EXPECT_TRUE(Form3->frm3_imgK_Optionen_Schere->Visible);

  for (const auto& [wert, haken] : {std::pair{"-1", true}, {"0", false}, {"", false}, {"ja", false}, {"5", true}}) {
    TStringList l;
    l.Assign(Form3->frm3_memK_Optionen_Daten->Lines);
    OptionInZeilen(l, 21, wert);
    Form3->frm3_memK_Optionen_Daten->Lines->Assign(&l);
    Waehlen("007");
    Waehlen("021");
    EXPECT_EQ(Form3->frm3_chkK_Optionen_Eingabe->Checked, haken) << wert;
    EXPECT_EQ(Form3->frm3_lblK_Optionen_Oben->Caption(), "Option:");
    EXPECT_EQ(Form3->frm3_chkK_Optionen_Eingabe->Caption(), "Menüfarben");
  }
  Waehlen("028");  // kind 3: read-only edit with the colour image
  EXPECT_TRUE(Form3->frm3_edK_Optionen_Eingabe->ReadOnly);
  EXPECT_TRUE(Form3->frm3_imgK_Optionen_Farbe->Visible);
}

TEST_F(OptionenTest, EntriesRewriteTheirOwnLineAndSetTheMainWindow) {
  auto* menue = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_Menu_OrdnerBerichte"));
  ASSERT_NE(menue, nullptr);
  const struct {
    const char* knoten;
    const char* eingabe;
    void (*pruefen)();
  } faelle[] = {
      {"090", "abc", [] { EXPECT_EQ(Form1->iHistorieMax, 1); }},
      {"007", "Server", [] { EXPECT_EQ(Form1->zAbteilung, "|IT|Server|Haus B|||x|"); }},
      {"018", "egal", [] {}},
  };
  for (const auto& f : faelle) {
    Waehlen(f.knoten);
    Form3->frm3_edK_Optionen_Eingabe->Text = f.eingabe;
    Form3->frm3_btnK_Optionen_OKClick(nullptr);
    f.pruefen();
    EXPECT_FALSE(Form3->frm3_btnK_Optionen_OK->Enabled);
  }
  EXPECT_EQ(DateiPipe(1, 9, Zeile(90), ""), "abc");
  EXPECT_EQ(DateiPipe(1, 9, Zeile(7), ""), "Server");
  // The line with default 007 keeps its own value (the one the load refreshed).
  EXPECT_EQ(DateiPipe(1, 9, Zeile(13), ""), "3");
  EXPECT_EQ(DateiPipe(1, 9, Zeile(18), ""), "egal");
  Form3->frm3_btnK_Optionen_AktuellClick(nullptr);  // the next load shows the stored 1
  EXPECT_EQ(DateiPipe(1, 9, Zeile(90), ""), "abc");
  EXPECT_EQ(DateiPipe(1, 9, Form3->frm3_memK_Optionen_Daten->Lines->Strings[11], ""), "1");

  // A folder asks for a restart, sets the folder menu hints and rebuilds the folder pane.
  H()->Boxes.clear();
  Waehlen("061");
  Form3->frm3_edK_Optionen_Eingabe->Text = "/neu/berichte/";
  Form3->frm3_btnK_Optionen_OKClick(nullptr);
  EXPECT_EQ(Form1->zBerichtePfad, "/neu/berichte/");
  EXPECT_EQ(menue->Hint, "/neu/berichte/");
  EXPECT_EQ(H()->LastBox().Text, "Bitte starten Sie Velorin 6 neu,\rdamit die Änderung wirksam wird.");
  EXPECT_NE(Form1->frm1_rtfInfoPfade->Lines->Text().find("/neu/berichte/"), String::npos);

  // A colour that is no colour: the file holds it, the main window keeps its colour.
  Waehlen("028");
  Form3->frm3_edK_Optionen_Eingabe->Text = "keineFarbe";
  Form3->frm3_btnK_Optionen_OKClick(nullptr);
  EXPECT_EQ(H()->LastBox().Caption, "TForm3::frm3_btnK_Optionen_OKClick()");
  EXPECT_EQ(Form1->iSchrankFarb, 16707810);
  EXPECT_EQ(DateiPipe(1, 9, Zeile(28), ""), "keineFarbe");

  // Without right 4 nothing changes.
  Form1->zAktBenutzer = "|Kunde||0010|||";
  Waehlen("090");
  Form3->frm3_edK_Optionen_Eingabe->Text = "7";
  H()->Answer(IDOK, "Geprüftes Benutzerrecht: K 04  Optionen");
  Form3->frm3_btnK_Optionen_OKClick(nullptr);
  EXPECT_EQ(Form1->iHistorieMax, 1);
}

TEST_F(OptionenTest, CurrentValuesByNumberWithFallbacks) {
  Form1->iExportID = 9;
  OptionSetzen(3, "59");
  EXPECT_EQ(Form1->iExportID, 59);
  OptionSetzen(82, "Unsinn");  // fallback yes
  EXPECT_TRUE(Form1->oNoUpdate);
  OptionSetzen(96, "Unsinn");  // fallback no
  EXPECT_FALSE(Form1->oPruefenIP);
  OptionSetzen(24, "Verdana");
  EXPECT_EQ(OptionWert(24), "Verdana");
  EXPECT_EQ(OptionWert(82), "-1");
  EXPECT_EQ(OptionWert(18), "");
  Form3->frm3_lblK_Ermitteln->Tag = 3;
  Form3->frm3_lblK_ErmittelnClick(nullptr);
  EXPECT_EQ(Form3->frm3_lblK_Ermitteln->Caption(), "59");
  EXPECT_EQ(Form3->frm3_lblK_Ermitteln->Tag, 0);
}

TEST_F(OptionenTest, ShippedFileHoldsEveryOptionInItsGroupsWithTheRightKinds) {
  TStringList l;
  l.LoadFromFile(String(VELORIN_FIXTURES) + "/../../data/Optionen_kx6.dat");
  std::vector<String> gruppen;
  std::map<int, int> arten;
  for (int i = 0; i < l.Count; ++i) {
    const String z = l.Strings[i];
    if (OptionNummer(z) == 999) break;
    if (OptionGruppe(z) > 100)
      gruppen.push_back(DateiPipe(1, 4, z, "!!"));
    else if (OptionNummer(z) >= 1 && OptionNummer(z) <= 997)
      arten[OptionNummer(z)] = StrToInt(DateiPipe(1, 3, z, "!!"));
  }
  ASSERT_GE(gruppen.size(), 5u);
  EXPECT_EQ(std::vector<String>(gruppen.begin(), gruppen.begin() + 5),
            (std::vector<String>{"Allgemein", "Anzeige", "Netzwerk", "Programmstart", "Sicherheit"}));
  for (int n : OptionNummern()) EXPECT_TRUE(arten.count(n)) << n;
  for (int n : {1, 14, 15, 16, 17, 20, 21, 27, 30, 80, 81, 82, 83, 91, 92, 93, 96, 97}) EXPECT_EQ(arten[n], 2) << n;
  for (int n : {2, 4, 5, 12}) EXPECT_EQ(arten[n], 4) << n;
  for (int n = 60; n <= 67; ++n) EXPECT_EQ(arten[n], 5) << n;
  EXPECT_EQ(arten[28], 3);
}

// The value of an option line is its last field and may hold "|", quotes, blanks and umlauts: it is
// read and written as it stands; a value without "|" is stored exactly as field 9 always was.
TEST(OptionWertTest, ValuesWithSeparatorsQuotesAndBlanksSurviveTheLine) {
  const char* const zeilen[] = {"|080|99|1|Filter||||Info||", "|080|99|1|Filter||||Info|alt|", "|080|99|1|Filter|"};
  const char* const werte[] = {
      "", "abc", "|", " äöüÜÖÄ*~+#;.:?ß!§$%&/´°^<>|", "a|b||c", "\"zitiert\"", "'einfach'", "  Blanks  ", "Größe"};
  for (const char* z : zeilen) {
    for (const char* w : werte) {
      const String neu = OptionWertSchreiben(z, w);
      EXPECT_EQ(OptionWertLesen(neu), w) << z << " <- " << w;
      EXPECT_EQ(DateiPipe(1, 8, neu, ""), Pos("Info", z) ? "Info" : "") << z;
      if (Pos("|", w) == 0) {
        EXPECT_EQ(neu, DateiPipe(2, 9, z, w)) << z << " <- " << w;
      }
    }
  }
  EXPECT_EQ(OptionWertLesen("|080|99|1|Filter||||Info|alt|"), "alt");
  EXPECT_EQ(OptionWertLesen("|080|99|1|Filter|"), "");
}

// Through the page: an entered value with "|" and quotes comes back unchanged when the option is
// selected again, and the file holds it.
TEST_F(OptionenTest, AnEnteredValueWithSeparatorAndQuotesIsShownAsEntered) {
  const String wert = " <a|b> \"c\" |";
  Waehlen("018");
  Form3->frm3_edK_Optionen_Eingabe->Text = wert;
  Form3->frm3_btnK_Optionen_OKClick(nullptr);
  EXPECT_EQ(OptionWertLesen(Zeile(18)), wert);
  EXPECT_EQ(OptionWertLesen(Zeile(20)), OptionWert(20));  // the next line keeps its own value
  Waehlen("007");
  Waehlen("018");
  EXPECT_EQ(Form3->frm3_edK_Optionen_Eingabe->Text(), wert);
  EXPECT_EQ(Form3->frm3_edK_Optionen_Eingabe->Hint(), wert);
}

// The loader every program's options page runs, on its own: what stands in the tree, what the
// working copy holds afterwards, which lines went to the handler for options before the first
// group (a program without one skips them silently) and which values were asked.
TEST_F(KonfigTest, TheOptionsLoaderFillsTreeAndCopyLineByLine) {
  struct Fall {
    const char* datei;
    bool mitHandler;
    std::vector<String> baum;  // level 1 indented by two blanks
    std::vector<String> kopie;
    std::vector<String> ohneGruppe;
    std::vector<int> gefragt;
  };
  const Fall faelle[] = {
      // Before the first group, junk, number 0, a number that is none, the end mark and a line
      // after it: only the option under its group is shown and gets its value.
      {"|005|99|1|Waise||||Info|w|\r\n|000|101|0|Allgemein|||||\r\n|007|99|1|Sieben|||||alt|\r\nKommentar\r\n"
       "|000|99|1|Null|||||\r\n|x|99|1|Keine Zahl|||||\r\n|999|\r\n|003|99|1|Danach|||||\r\n",
       true,
       {"Allgemein", "  007  Sieben"},
       {"|005|99|1|Waise||||Info|w|", "|000|101|0|Allgemein|||||", "|007|99|1|Sieben|||||W7|", "Kommentar",
        "|000|99|1|Null|||||", "|x|99|1|Keine Zahl|||||", "|999|", "|003|99|1|Danach|||||"},
       {"|005|99|1|Waise||||Info|w|"},
       {7}},
      // Without a handler the option before the first group is left out all the same.
      {"|004|99|1|Waise|\r\n|000|150|0|A|\r\n|004|99|1|Vier|\r\n",
       false,
       {"A", "  004  Vier"},
       {"|004|99|1|Waise|", "|000|150|0|A|", "|004|99|1|Vier|||||W4|"},
       {},
       {4}},
      // A short line gains its value field; a group mark that is no number makes an option line; a
      // later group takes the options below it; captions are trimmed.
      {"|000|101|0| A |\r\n|001|99|2|Kurz|\r\n|000|150|0|B|\r\n|997|  |1| Letzte |||||\r\n|998|99|1|Zu gross|\r\n",
       true,
       {"A", "  001  Kurz", "B", "  997  Letzte"},
       {"|000|101|0| A |", "|001|99|2|Kurz|||||W1|", "|000|150|0|B|", "|997|  |1| Letzte |||||W997|",
        "|998|99|1|Zu gross|"},
       {},
       {1, 997}},
  };
  const String datei = Pfad("Kunde/Konfiguration/Optionen_test.dat");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    Schreiben(datei, f.datei);
    TTreeView baum(nullptr);
    TStringList kopie;
    std::vector<String> ohneGruppe;
    std::vector<int> gefragt;
    const auto wert = [&](int n) {
      gefragt.push_back(n);
      return "W" + IntToStr(n);
    };
    OptionOhneGruppe handler;
    if (f.mitHandler) handler = [&](const String& z) { ohneGruppe.push_back(z); };
    ASSERT_TRUE(OptionenLaden(datei, baum, kopie, wert, handler));
    std::vector<String> knoten;
    for (int i = 0; i < baum.Items->Count; ++i)
      knoten.push_back(String(baum.Items->Item[i]->Level == 1 ? "  " : "") + baum.Items->Item[i]->Text());
    EXPECT_EQ(knoten, f.baum);
    std::vector<String> zeilen;
    for (int i = 0; i < kopie.Count; ++i) zeilen.push_back(kopie.Strings[i]);
    EXPECT_EQ(zeilen, f.kopie);
    EXPECT_EQ(ohneGruppe, f.ohneGruppe);
    EXPECT_EQ(gefragt, f.gefragt);
    EXPECT_EQ(Lesen(datei), f.datei);  // the load writes nothing
  }

  // A missing file: the message with its name; tree and copy keep what they had.
  TTreeView baum(nullptr);
  baum.Items->Add(nullptr, "Vorher");
  TStringList kopie;
  kopie.Add("|001|99|1|Vorher|");
  H()->Answer(IDOK, "Kann Optionsdatei nicht laden!?\r\r=> " + datei + "-fehlt");
  const auto keinWert = [](int) { return String(); };
  EXPECT_FALSE(OptionenLaden(datei + "-fehlt", baum, kopie, keinWert, nullptr));
  EXPECT_TRUE(H()->ScriptDone());
  ASSERT_EQ(baum.Items->Count, 1);
  EXPECT_EQ(baum.Items->Item[0]->Text(), "Vorher");
  EXPECT_EQ(kopie.Count, 1);
}

// The choice list of a kind 6 line: field 6 up to field 7 minus 1, a field that is no number counts
// as 0; a range from a damaged line is cut to its first kOptionListeMax numbers.
TEST(OptionListeTest, RangeOfTheLineWithinItsLimit) {
  struct Fall {
    const char* zeile;
    size_t anzahl;
    const char* erste;
    const char* letzte;
  };
  const Fall faelle[] = {
      {"|013|99|6|MAC|007|1|6|Info||", 5, "1", "5"},
      {"|013|99|6|MAC|007| -2 |1|Info||", 3, "-2", "0"},
      {"|013|99|6|MAC|007|x|3|Info||", 3, "0", "2"},
      {"|013|99|6|MAC|007|5|5|Info||", 0, "", ""},
      {"|013|99|6|MAC|007|9|2|Info||", 0, "", ""},
      {"|013|99|6|MAC|", 0, "", ""},
      {"|013|99|6|MAC|007|0|2000000000|Info||", kOptionListeMax, "0", "9999"},
      {"|013|99|6|MAC|007|-2147483648|2147483647|Info||", kOptionListeMax, "-2147483648", "-2147473649"},
      {"|013|99|6|MAC|007|2147483640|2147483647|Info||", 7, "2147483640", "2147483646"},
  };
  for (const Fall& f : faelle) {
    const std::vector<String> l = OptionListe(f.zeile);
    ASSERT_EQ(l.size(), f.anzahl) << f.zeile;
    if (l.empty()) continue;
    EXPECT_EQ(l.front(), f.erste) << f.zeile;
    EXPECT_EQ(l.back(), f.letzte) << f.zeile;
  }
}

}  // namespace
