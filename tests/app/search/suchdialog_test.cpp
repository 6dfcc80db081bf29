// The search face of the search and list dialog: the term search over the main list (groups,
// literal and field terms, case, hidden rows, the ten-term limit) with its highlight list, the
// word operators and the field menu while typing, the history across openings and the settings
// and bounds of [Suchen6].
#include "suchdialog_fixture.h"

#include "app/foundation/suchdialogdaten.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using suchtest::SucheTest;
using V = std::vector<String>;

TEST_F(SucheTest, SearchTextsGiveTheirRowsAndHighlights) {
  // clang-format off
  const struct {
    const char* text;
    bool gross, ausgeblendet;
    V namen;
    const char* hervorhebung;
  } faelle[] = {
      {"PC Drucker", false, false, {"PC-1", "Drucker-2", "Drucker-3", "Switch-1", "O'Neil-PC", "PC-1"}, "0|pc|drucker|"},
      {"PC Drucker", false, true,
       {"PC-1", "Drucker-2", "Drucker-3", "Switch-1", "O'Neil-PC", "Versteckt-PR", "PC-1"}, "0|pc|drucker|"},
      {"PC +Drucker", false, false, {"Drucker-2"}, "0|drucker|pc|"},
      {"Drucker -HP", false, true, {"Drucker-3", "Versteckt-PR"}, "0|drucker|"},
      {"-EDV", false, false, {"Switch-1", "O'Neil-PC", "PC-1"}, "0|"},
      {"EDV", true, false, {"PC-1", "Drucker-2"}, "1|EDV|"},
      {"EDV", false, false, {"PC-1", "Drucker-2", "Drucker-3"}, "0|edv|"},
      {"Büro%EDV", false, false, {"PC-1"}, "0|büro edv|"},
      {"'+PC", false, false, {"Switch-1"}, "0|+pc|"},
      {"'O'Neil", false, false, {}, "0|oneil|"},
      {"*03=>abc", false, false, {"Switch-1"}, "0|abc|"},
      {"'*03=>abc", false, false, {"Switch-1"}, "0|abc|"},
      {"*3=abc", false, false, {}, "0|c|"},
      {"abc", false, false, {"Switch-1", "O'Neil-PC"}, "0|abc|"},
      {"+", false, false, {}, "0||"},
      {"-", false, false, {"PC-1", "Drucker-2", "Drucker-3", "Switch-1", "O'Neil-PC", "PC-1"}, "0|"},
      {"   ", false, false, {"PC-1", "Drucker-2", "Drucker-3", "Switch-1", "O'Neil-PC", "PC-1"}, "0|"},
      // The eleventh term is ignored.
      {"a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 switch", false, false, {}, "0|a1|a2|a3|a4|a5|a6|a7|a8|a9|a10|"},
      {"a1 a2 a3 a4 a5 a6 a7 a8 a9 switch", false, false, {"Switch-1"}, "0|a1|a2|a3|a4|a5|a6|a7|a8|a9|switch|"},
      // A term may match a field whose column no list shows.
      {"+text", false, false, {"Drucker-3"}, "0|text|"},
  };
  // clang-format on
  Oeffnen(1, 0, [&](TForm6* d) {
    EXPECT_EQ(d->Caption(), "Dialog Suchen");
    EXPECT_TRUE(d->frm6_panSuchen->Visible());
    for (const auto& f : faelle) {
      SCOPED_TRACE(String(f.text) + (f.gross ? " (Gross)" : "") + (f.ausgeblendet ? " (ausgeblendet)" : ""));
      d->frm6_chkGrossKlein->Checked = f.gross;
      d->frm6_chkAusgeblendet->Checked = f.ausgeblendet;
      d->frm6_cbFilter->Text = f.text;
      H()->Click(d->frm6_btnFilterGo);
      EXPECT_EQ(Namen(d), f.namen);
      EXPECT_EQ(d->frm6_grdDaten->Hint(), f.hervorhebung);
      EXPECT_EQ(d->frm6_lblTitel5->Caption(), "Daten (" + IntToStr(f.namen.size()) + "):");
      EXPECT_EQ(d->frm6_btnAnzeigen->Visible(), !f.namen.empty());
      EXPECT_EQ(d->frm6_imgSchere->Visible(), !f.namen.empty());
    }
    // An empty text only asks for terms and leaves the rows.
    d->frm6_cbFilter->Text = "";
    H()->Click(d->frm6_btnFilterGo);
    EXPECT_EQ(H()->LastBox().Text, "Bitte geben Sie erst Filterbegriffe an.");
    EXPECT_EQ(Namen(d), (V{"Drucker-3"}));
  });
}

// The byte a term is looked for first changes only the speed: with the counts of any sample, of
// the records or of other text, every record passes or fails as without them, whatever the case
// of the byte chosen.
TEST(SucheAnker, TheSampleChoosesTheFirstByteNotTheResult) {
  const std::vector<String> saetze = {"|GERÄT-12|Raum 3|", "|gerät-12|raum|", "|Gerat-12|Raum|", "|Gerät-1|EDV|",
                                      "|PC-12|Büro%|",     "|ÄÖÜ|ß|",         "|x|*03|"};
  const suche::Haeufigkeit vonSaetzen =
      suche::Stichprobe(static_cast<int>(saetze.size()), [&](int i) { return std::string_view(saetze[i]); });
  suche::Haeufigkeit nurZiffern{};
  for (char c = '0'; c <= '9'; ++c) nurZiffern[static_cast<unsigned char>(c)] = 1000;
  const suche::Haeufigkeit leer{};
  for (const char* text : {"gerät-12", "GERÄT -raum", "äöü", "12 +raum", "*01=>gerät", "edv büro", "ß"}) {
    for (const bool gross : {false, true}) {
      const suche::Begriffe b = suche::Zerlegen(text, gross);
      const suche::Filter ohne(b, !gross);
      for (const suche::Haeufigkeit* h : std::vector<const suche::Haeufigkeit*>{&vonSaetzen, &nurZiffern, &leer}) {
        const suche::Filter mit(b, !gross, h);
        for (const String& s : saetze) EXPECT_EQ(mit.Passt(s), ohne.Passt(s)) << text << " / " << s << " / " << gross;
      }
    }
  }
}

TEST_F(SucheTest, TypingReplacesWordOperatorsAndTheFieldMenuInsertsANumber) {
  Oeffnen(1, 0, [&](TForm6* d) {
    TComboBox* cb = d->frm6_cbFilter;
    const struct {
      const char* getippt;
      const char* wird;
    } faelle[] = {
        {"PC and Drucker", "PC +Drucker"}, {"PC not Drucker", "PC -Drucker"},    {"PC or Drucker", "PC Drucker"},
        {"Standort", "Standort"},          {"PC AND Drucker", "PC AND Drucker"}, {"PC and ", "PC and"},
    };
    for (const auto& f : faelle) {
      cb->Text = "";
      H()->Type(cb, f.getippt);
      EXPECT_EQ(Trim(cb->Text()), f.wird) << f.getippt;
    }
    cb->Text = "";
    H()->Type(cb, "\"x");  // a double quote becomes an apostrophe
    EXPECT_EQ(cb->Text(), "'x");

    // "*" opens the field menu of the device fields; choosing field 3 leaves "*03=>" with the
    // caret behind it.
    cb->Text = "+";
    cb->SelStart = 1;
    H()->ChoosePopup("03   Feld 3");
    H()->Type(cb, "*");
    EXPECT_EQ(cb->Text(), "+*03=>");
    EXPECT_EQ(cb->SelStart(), 6);
    H()->Type(cb, "4711");
    H()->Click(d->frm6_btnFilterGo);
    EXPECT_EQ(Namen(d), (V{"PC-1"}));
  });
}

TEST_F(SucheTest, HistoryOptionsAndSearchTextSurviveAReopen) {
  Oeffnen(1, 0, [&](TForm6* d) {
    for (int i = 1; i <= 26; ++i) {
      d->frm6_cbFilter->Text = "Begriff" + IntToStr(i);
      H()->Click(d->frm6_btnFilterGo);
    }
    // A text already in the history, in other case, keeps its place and adds nothing.
    d->frm6_cbFilter->Text = "BEGRIFF10";
    H()->Click(d->frm6_btnFilterGo);
    d->frm6_chkGrossKlein->Checked = true;
    d->frm6_chkAusgeblendet->Checked = false;
    d->frm6_cbFilter->Text = "  Rest  ";
  });
  EXPECT_EQ(Ini("Filter_1"), "Begriff26");
  EXPECT_EQ(Ini("Filter_25"), "Begriff2");
  EXPECT_EQ(Ini("Aktuell"), "Rest");
  EXPECT_EQ(Ini("GrossKlein"), "1");
  EXPECT_EQ(Ini("SuchAusgeb"), "0");
  EXPECT_EQ(Ini("StartX"), "<fehlt>");  // bounds only with the coordinates option

  Form1->oKoordinaten = true;
  Oeffnen(1, 0, [&](TForm6* d) {
    ASSERT_EQ(d->frm6_cbFilter->Items->Count, 25);
    EXPECT_EQ(d->frm6_cbFilter->Items->Strings[0], "Begriff26");
    EXPECT_EQ(d->frm6_cbFilter->Items->Strings[16], "Begriff10");
    EXPECT_EQ(d->frm6_cbFilter->Text(), "Rest");
    EXPECT_TRUE(d->frm6_chkGrossKlein->Checked());
    EXPECT_FALSE(d->frm6_chkAusgeblendet->Checked());
    d->SetBounds(30, 40, 800, 500);
  });
  EXPECT_EQ(Ini("StartX"), "30");
  EXPECT_EQ(Ini("StartH"), "500");
  for (int i = 1; i <= 25; ++i) EXPECT_NE(Ini("Filter_" + IntToStr(i)), "<fehlt>");

  // A text handed in by the extended search replaces the stored one.
  Oeffnen(
      1, 0, [&](TForm6* d) { EXPECT_EQ(d->frm6_cbFilter->Text(), "Drucker"); }, " Drucker ");
  Oeffnen(
      1, 0, [&](TForm6* d) { EXPECT_EQ(d->frm6_cbFilter->Text(), "Drucker"); }, "<Ihre Angabe>");
}

TEST_F(SucheTest, StoredBoundsAndSmallSizesAreCorrected) {
  const struct {
    int x, y, b, h;
    TRect erwartet;
  } faelle[] = {
      {5, 5, 900, 600, TRect(5, 5, 905, 605)},
      {-3, 0, 900, 600, TRect(1, 1, 901, 601)},
      {5000, 20, 300, 200, TRect(1, 20, 641, 500)},
      {20, 3000, 700, 470, TRect(20, 1, 720, 481)},
  };
  for (const auto& f : faelle) {
    suche::Einstellungen e;
    e.StartX = f.x;
    e.StartY = f.y;
    e.StartB = f.b;
    e.StartH = f.h;
    EXPECT_EQ(suche::Fenster(e, 1920, 1080), f.erwartet) << f.x << "/" << f.y << " " << f.b << "x" << f.h;
  }
  Oeffnen(1, 0, [&](TForm6* d) {
    d->ClientWidth = 600;
    d->ClientHeight = 300;
    EXPECT_EQ(d->Width(), 760);
    EXPECT_EQ(d->Height(), 460);
    // The grid fills the window below the search panel; in the list face it starts higher.
    d->SetBounds(5, 5, 900, 600);
    EXPECT_EQ(d->frm6_grdDaten->Width(), d->ClientWidth() + 10 - 55);
    EXPECT_EQ(d->frm6_grdDaten->Height(), d->ClientHeight() + 50 - 320);
  });
}

}  // namespace
