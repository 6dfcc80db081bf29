// The scanner's search and list dialog on the scan list and the device grid of the main window:
// the term rules of a search, the list modes by kind of scan row, hidden rows, showing a row in its
// tab, and personal lists saved, overwritten and deleted.
#include "app/scanner/suchdialog/suchdialog.h"

#include <functional>
#include <vector>

#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/liste/scanliste.h"
#include "app/scanner/scanner_fixture.h"
#include "app/scanner/suchdialog/suchliste.h"
#include "platform/vcl/forms/lists.h"

using scanner::Form6;
using scanner::TForm6;

namespace {

// A scan row of 20 fields: name, address (field 5) and kind (field 16).
String Scanzeile(const String& name, const String& adresse, int art, const String& text = "") {
  String r = "|" + String(20, '|');
  r = DateiPipe(2, 1, r, name);
  r = DateiPipe(2, 3, r, text);
  r = DateiPipe(2, 5, r, adresse);
  return DateiPipe(2, 16, r, IntToStr(art));
}

class SuchdialogTest : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    scanner::TForm1* f = scanner::Form1;
    f->zKundePfad = Pfad("Kunde/");
    f->zKundeIni = Pfad("Kunde/kunde_Zarazuderud.ini");
    std::filesystem::create_directories(dir / "Kunde");
    liste = f->zListe->frm1_grd3_Liste;  // the list tab's scan list grid
    liste->ColCount = 20;
    liste->RowCount = 7;
    String titel = "|";
    for (int k = 1; k <= 20; ++k) titel += "Feld" + IntToStr(k) + "|";
    liste->Cells[0][0] = titel;
    const String zeilen[] = {
        Scanzeile("ARBEIT", "", 1, "Workgroup"),
        Scanzeile("Server-Alpha", "10.0.0.5", 7, "Drucker EDV"),
        Scanzeile("pc-beta", "10.0.0.50", 7, "EDV Raum"),
        Scanzeile("\\\\server-alpha\\daten", "10.0.0.5", 11, "Freigabe"),
        Scanzeile("Drucker-Flur", "10.0.0.9", 12, "Drucker Flur"),
        Scanzeile("pc-verborgen", "10.0.5.1", 7, "EDV"),
    };
    for (int r = 1; r <= 6; ++r) liste->Cells[0][r] = zeilen[r - 1];
    for (int c = 0; c < 20; ++c) liste->ColWidths[c] = 60;
    liste->RowHeights[6] = 0;  // hidden
  }
  void TearDown() override {
    Headless()->ClearModalDriver("Form6");
    ScannerTest::TearDown();
  }

  // Shows the dialog on the scan list (or the device grid) in list mode `modus`; `innen` runs
  // after the start timer, and a dialog still open afterwards is closed with "&Beenden".
  // `aufruf` opens it as a caller does (else SuchdialogZeigen with `geraete` and `modus`).
  void Oeffnen(int modus, const std::function<void(TForm6*)>& innen, bool geraete = false,
               const std::function<void()>& aufruf = {}) {
    bool lief = false;
    Headless()->SetModalDriver("Form6", [&](TCustomForm*) {
      EXPECT_FALSE(scanner::Form1->Enabled);
      Headless()->AdvanceClock(250);
      innen(Form6);
      lief = true;
      if (Form6->Visible()) Headless()->Click(Form6->frm6_btnBeenden);
    });
    if (aufruf)
      aufruf();
    else
      scanner::SuchdialogZeigen(geraete, modus);
    Headless()->ClearModalDriver("Form6");
    EXPECT_TRUE(lief);
    EXPECT_TRUE(scanner::Form1->Enabled);
  }
  static void Suchen(TForm6* d, const String& text) {
    d->frm6_cbFilter->Text = text;
    Headless()->Click(d->frm6_btnFilterGo);
  }
  // The names (field 2 of the result record) of the result rows.
  static std::vector<String> Namen(TForm6* d) {
    std::vector<String> n;
    for (int r = 1; r < d->frm6_grdDaten->RowCount; ++r) {
      const String name = DateiPipe(1, 2, d->frm6_grdDaten->Cells[0][r], "");
      if (!name.empty()) n.push_back(name);
    }
    return n;
  }

  TStringGrid* liste = nullptr;
};

using N = std::vector<String>;

TEST_F(SuchdialogTest, SearchTermsFindTheirRows) {
  // clang-format off
  const struct {
    const char* text;
    N namen;
  } faelle[] = {
      {"beta flur", {"pc-beta", "Drucker-Flur"}},                  // OR, letter case ignored
      {"edv +drucker", {"Server-Alpha"}},                          // AND
      {"edv -raum", {"Server-Alpha", "pc-verborgen"}},             // NOT
      {"'-alpha", {"Server-Alpha", "\\\\server-alpha\\daten"}},    // literal: "-" is no sign
      {"drucker%edv", {"Server-Alpha"}},                           // a blank inside a term
      {"*05=>10.0.0.5", {"Server-Alpha", "pc-beta", "\\\\server-alpha\\daten"}},  // field 5 only
      {"*03=>10.0.0.5", {}},
      {"q1 q2 q3 q4 q5 q6 q7 q8 q9 q10 flur", {}},                 // the eleventh term is ignored
      {"x          flur", {}},                                     // blanks use up term places
      {"x         flur", {"Drucker-Flur"}},
      {"+", {}},                                                   // an empty term matches nothing
      {"EDV Raum", {"Server-Alpha", "pc-beta", "pc-verborgen"}},
  };
  // clang-format on
  Oeffnen(0, [&](TForm6* d) {
    EXPECT_EQ(d->Caption(), "Dialog Suchen");
    EXPECT_TRUE(d->frm6_panSuchen->Visible());
    EXPECT_EQ(d->frm6_btnAnzeigen->Caption(), "Datensatz im Reiter 'Scanliste' &zeigen");
    for (const auto& f : faelle) {
      Suchen(d, f.text);
      EXPECT_EQ(Namen(d), f.namen) << f.text;
      EXPECT_EQ(d->frm6_lblTitel5->Caption(), "Daten (" + IntToStr(int(f.namen.size())) + "):");
    }
    // Letter case respected on request.
    Headless()->Click(d->frm6_chkGrossKlein);
    Suchen(d, "server");
    EXPECT_EQ(Namen(d), N({"\\\\server-alpha\\daten"}));
    EXPECT_EQ(d->frm6_grdDaten->Hint(), "1|server|");
    // The number of the source row is field 1.
    EXPECT_EQ(DateiPipe(1, 1, d->frm6_grdDaten->Cells[0][1], ""), "4");
    // An empty text is refused.
    Suchen(d, "  ");
    EXPECT_EQ(Headless()->Boxes.back().Text, "Bitte geben Sie erst Filterbegriffe an.");
    Headless()->Boxes.clear();
  });
}

// A click in the middle of a column title sorts the results by that column, a second click turns
// the order round; a click at a title's edge belongs to resizing the column.
TEST_F(SuchdialogTest, AClickOnAColumnTitleSortsTheResults) {
  Oeffnen(0, [&](TForm6* d) {
    Suchen(d, "edv flur");
    ASSERT_EQ(Namen(d), N({"Server-Alpha", "pc-beta", "Drucker-Flur", "pc-verborgen"}));
    TStringGrid* g = d->frm6_grdDaten;
    const TRect titel = g->CellRect(1, 0);
    const int mitte = (titel.Left + titel.Right) / 2;
    auto klick = [&](int x) { Headless()->MouseUp(g, mbLeft, {}, x, (titel.Top + titel.Bottom) / 2); };
    klick(mitte);
    EXPECT_EQ(d->iSortR6, 2);
    EXPECT_EQ(Namen(d), N({"Drucker-Flur", "pc-beta", "pc-verborgen", "Server-Alpha"}));
    klick(mitte);
    EXPECT_TRUE(d->oSortAb);
    EXPECT_EQ(Namen(d), N({"Server-Alpha", "pc-verborgen", "pc-beta", "Drucker-Flur"}));
    klick(titel.Left + 1);
    EXPECT_TRUE(d->oSortAb);
  });
}

TEST_F(SuchdialogTest, WordsAreRewrittenAsWholeWords) {
  Oeffnen(0, [&](TForm6* d) {
    const struct {
      const char* getippt;
      const char* wird;
    } faelle[] = {{"pc and drucker", "pc +drucker"},
                  {"pc not raum", "pc -raum"},
                  {"pc or flur", "pc flur"},
                  {"band andere", "band andere"},
                  {"pc ornat", "pc ornat"}};
    for (const auto& f : faelle) {
      d->frm6_cbFilter->Text = "";
      Headless()->Type(d->frm6_cbFilter, f.getippt);
      EXPECT_EQ(d->frm6_cbFilter->Text(), f.wird) << f.getippt;
    }
  });
}

TEST_F(SuchdialogTest, ListModesListTheirKindOfScanRow) {
  const struct {
    int modus;
    const char* titel;
    N namen;
  } faelle[] = {
      {5, "Domain/Workgroup", {"ARBEIT"}},
      {6, "Server-/PC Liste", {"Server-Alpha", "pc-beta"}},
      {7, "Laufwerke/Freigaben", {"\\\\server-alpha\\daten"}},
      {8, "Drucker/Freigaben", {"Drucker-Flur"}},
      {1, "Komplette Liste", {"ARBEIT", "Server-Alpha", "pc-beta", "\\\\server-alpha\\daten", "Drucker-Flur"}},
  };
  for (const auto& f : faelle) {
    Oeffnen(f.modus, [&](TForm6* d) {
      EXPECT_EQ(d->Caption(), "Dialog Listen");
      EXPECT_FALSE(d->frm6_panSuchen->Visible());
      EXPECT_EQ(d->frm6_lblTitel1->Caption(), f.titel);
      EXPECT_EQ(Namen(d), f.namen) << f.modus;
      // The first ten fields are shown in the kind lists; column 0 is the number.
      EXPECT_EQ(d->frm6_grdDaten->ColCount, 21);
      EXPECT_EQ(d->frm6_grdDaten->ColWidths[0], 45);
      EXPECT_EQ(d->frm6_grdDaten->ColWidths[10], 60);
      EXPECT_EQ(d->frm6_grdDaten->ColWidths[11], f.modus == 1 ? 60 : 0);
    });
  }
  // Hidden rows are listed with the option "Ausgeblendete Einträge auflisten".
  Oeffnen(6, [&](TForm6* d) {
    EXPECT_EQ(d->frm6_clbOptionen->Items->Strings[4], "Ausgeblendete Einträge auflisten");
    d->frm6_clbOptionen->Checked[4] = true;
    d->frm6_clbOptionenClickCheck(d->frm6_clbOptionen);
    EXPECT_EQ(Namen(d), N({"Server-Alpha", "pc-beta", "pc-verborgen"}));
  });
}

TEST_F(SuchdialogTest, HiddenRowIsFoundOnRequestAndShownInItsTab) {
  Oeffnen(0, [&](TForm6* d) {
    EXPECT_TRUE(d->frm6_chkAusgeblendet->Checked);  // the default of SuchAusgeb
    Headless()->Click(d->frm6_chkAusgeblendet);
    Suchen(d, "verborgen");
    EXPECT_EQ(Namen(d), N{});
    Headless()->Click(d->frm6_chkAusgeblendet);
    Suchen(d, "verborgen");
    ASSERT_EQ(Namen(d), N({"pc-verborgen"}));
    d->frm6_grdDaten->Row = 1;
    Headless()->Click(d->frm6_btnAnzeigen);
    EXPECT_NE(d->ModalResult, mrNone);
  });
  EXPECT_EQ(liste->Row, 6);
  EXPECT_GT(liste->RowHeights[6], 0);
  // The settings were written on closing: the history and the search options.
  const std::string ini = Lesen(Pfad("Kunde/kunde_Zarazuderud.ini"));
  EXPECT_NE(ini.find("Filter_1=verborgen"), std::string::npos) << ini;
  EXPECT_NE(ini.find("SuchAusgeb=1"), std::string::npos);
  // The show button on an empty result closes without moving the source grid.
  liste->Row = 2;
  Oeffnen(0, [&](TForm6* d) {
    Suchen(d, "niemand");
    EXPECT_FALSE(d->frm6_btnAnzeigen->Visible());
    Headless()->DblClick(d->frm6_grdDaten);
    EXPECT_NE(d->ModalResult, mrNone);
  });
  EXPECT_EQ(liste->Row, 2);
}

TEST_F(SuchdialogTest, PersonalListsAreSavedOverwrittenAndDeleted) {
  // The one file of the configuration folder besides the options file (its name is written in the platform's file
  // names).
  auto liste_datei = [&] {
    std::string text;
    if (std::filesystem::exists(dir / "Kunde" / "Konfiguration"))
      for (const auto& e : std::filesystem::directory_iterator(dir / "Kunde" / "Konfiguration")) {
        if (e.path().filename() == "Optionen_Zarazuderud.dat") continue;  // as installed
        EXPECT_NE(e.path().filename().string().find("_Listen.txt"), std::string::npos);
        text = Lesen(e.path().string());
      }
    return text;
  };
  Oeffnen(1, [&](TForm6* d) {
    EXPECT_EQ(d->frm6_lbl1_Auswahl->Caption(), "Listenauswahl (0):");
    Headless()->Click(d->frm6_imgPersoenlich);
    TCheckListBox* felder = d->frm6_clb1_Felder;
    ASSERT_EQ(felder->Items->Count, 21);
    EXPECT_EQ(felder->Items->Strings[5], "05  Feld5");
    Headless()->Click(d->frm6_img1_FelderAufheben);
    EXPECT_TRUE(felder->Checked[1]);
    EXPECT_FALSE(felder->Checked[2]);
    felder->Checked[5] = true;
    Headless()->AnswerInput("Adressen");
    Headless()->Click(d->frm6_img1_Sichern);
    EXPECT_EQ(d->frm6_lbl1_Auswahl->Caption(), "Listenauswahl (1):");
    EXPECT_EQ(liste_datei(), "|Adressen|10001000000000000000|\r\n");

    // The same title again asks before it replaces the entry.
    Headless()->Click(d->frm6_img1_FelderAlle);
    Headless()->AnswerInput("Adressen");
    Headless()->Answer(IDNO, "Diese Menübezeichnung ist bereits vorhanden.");
    Headless()->Click(d->frm6_img1_Sichern);
    EXPECT_EQ(liste_datei(), "|Adressen|10001000000000000000|\r\n");
    Headless()->AnswerInput("Adressen");
    Headless()->Answer(IDYES, "Diese Menübezeichnung ist bereits vorhanden.");
    Headless()->Click(d->frm6_img1_Sichern);
    EXPECT_EQ(liste_datei(), "|Adressen|" + std::string(20, '1') + "|\r\n");

    // Item 1 cannot be cleared.
    scanner::Form1->zTGeraete = "|Gerätename|Typ|";
    felder->Checked[1] = false;
    d->frm6_clb1_FelderClickCheck(felder);
    EXPECT_TRUE(felder->Checked[1]);
    EXPECT_EQ(Headless()->Boxes.back().Text, "Das Feld 'Gerätename' muss immer aktiviert sein.");
    Headless()->Boxes.clear();

    // Delete: refused without a selected list, asked with one.
    d->frm6_lb1_Auswahl->ItemIndex = -1;
    Headless()->Click(d->frm6_img1_Loeschen);
    EXPECT_EQ(Headless()->Boxes.back().Text, "Markieren Sie erst in der rechten Liste ein persönliches Menü.");
    d->frm6_lb1_Auswahl->ItemIndex = 0;
    Headless()->Answer(IDYES, "Wollen Sie das aktuelle persönliche Menü löschen?\r\r=> Adressen");
    Headless()->Click(d->frm6_img1_Loeschen);
    EXPECT_EQ(d->frm6_lbl1_Auswahl->Caption(), "Listenauswahl (0):");
    EXPECT_EQ(liste_datei(), "");
    Headless()->Boxes.clear();
  });
}

// The pixels of colour `farbe` in a rectangle of a painted picture.
int Punkte(TBitmap* b, const TRect& r, TColor farbe) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += ColorToRGB(b->Canvas->Pixels[x][y]) == ColorToRGB(farbe);
  return n;
}

// The result grid draws the sort mark of the scanner's own list (45 ascending, 46 descending) and
// the kind symbol of a row in its "Typ" column; the search help names the field term.
TEST_F(SuchdialogTest, TheResultShowsTheSortMarkAndTheKindSymbolAndTheHelpNamesTheFieldTerm) {
  for (const int r : {2, 4}) liste->Cells[0][r] = DateiPipe(2, 2, liste->Cells[0][r], "Typ");  // the "Typ" column
  Oeffnen(0, [&](TForm6* d) {
    Suchen(d, "alpha");
    ASSERT_EQ(Namen(d), N({"Server-Alpha", "\\\\server-alpha\\daten"}));
    TStringGrid* g = d->frm6_grdDaten;
    TBitmap* bild = Headless()->PaintControl(g);
    ASSERT_NE(bild, nullptr);
    // Ascending on column 1: the picture of symbol 45 of frm1_imgSymbole at its place.
    TBitmap auf;
    scanner::Form1->frm1_imgSymbole->GetBitmap(45, &auf);
    const TRect kopf = g->CellRect(0, 0);
    const int x = kopf.Right - 18, y = kopf.Top + 3;
    int gleich = 0, gezeichnet = 0;
    for (int j = 0; j < 16 && y + j < kopf.Bottom; ++j)
      for (int i = 0; i < 16; ++i) {
        const TColor p = auf.Canvas->Pixels[i][j];
        if (ColorToRGB(p) == ColorToRGB(clWhite)) continue;
        ++gezeichnet;
        gleich += ColorToRGB(bild->Canvas->Pixels[x + i][y + j]) == ColorToRGB(p);
      }
    EXPECT_GT(gezeichnet, 10);
    EXPECT_EQ(gleich, gezeichnet);
    // The kind symbols: a server (kind 7, maroon) and a share (kind 11, violet blue) left of the text.
    const int h = g->RowHeights[0] - 3;
    for (const auto& [zeile, art] : {std::pair{1, 7}, std::pair{2, 11}}) {
      const TRect z = g->CellRect(2, zeile);
      EXPECT_GT(Punkte(bild, TRect(z.Left + 3, z.Top + 1, z.Left + 3 + h, z.Top + 1 + h), scanner::ArtFarbe(art)), 4)
          << zeile;
    }
    Headless()->Answer(IDOK,
                       "- Ein * vor dem Begriff sucht im Bereich x z.B. *3=123456  (3 = Bereich Inventarnummer)\r\r"
                       "Alternativ kann auch");
    Headless()->Click(d->frm6_imgInformation);
    // Leaving the search text runs its change handling and clears the default button.
    d->frm6_cbFilter->Text = "pc and drucker";
    ASSERT_TRUE(d->frm6_cbFilter->OnExit);
    d->frm6_cbFilter->OnExit(d->frm6_cbFilter);
    EXPECT_EQ(d->frm6_cbFilter->Text(), "pc +drucker");
    EXPECT_FALSE(d->frm6_btnFilterGo->Default);
  });
}

// The personal lists show their titles, every second on a tinted ground; "Persönliches Menü laden"
// asks for a marked list first and then applies it.
TEST_F(SuchdialogTest, PersonalListsShowTheirTitlesAndTheLoadImageAppliesTheMarkedOne) {
  Oeffnen(1, [&](TForm6* d) {
    Headless()->Click(d->frm6_imgPersoenlich);
    for (const char* titel : {"Adressen", "Namen"}) {
      Headless()->AnswerInput(titel);
      Headless()->Click(d->frm6_img1_Sichern);
    }
    TListBox* lb = d->frm6_lb1_Auswahl;
    ASSERT_EQ(lb->Items->Count, 2);
    EXPECT_EQ(lb->Style, lbOwnerDrawFixed);
    TBitmap* bild = Headless()->PaintControl(lb);
    ASSERT_NE(bild, nullptr);
    const TRect erste = lb->ItemRect(0), zweite = lb->ItemRect(1);
    EXPECT_EQ(ColorToRGB(bild->Canvas->Pixels[erste.Right - 4][erste.Top + 2]), ColorToRGB(farbe::kSilbergrau));
    EXPECT_EQ(ColorToRGB(bild->Canvas->Pixels[zweite.Right - 4][zweite.Top + 2]), ColorToRGB(clWhite));
    // The title only: the text ends well before the width the raw line "|Adressen|111...|" needs.
    int rechts = 0;
    for (int x = erste.Left; x < erste.Right; ++x)
      for (int yy = erste.Top; yy < erste.Bottom; ++yy)
        if (ColorToRGB(bild->Canvas->Pixels[x][yy]) != ColorToRGB(farbe::kSilbergrau)) rechts = x;
    EXPECT_GT(rechts, erste.Left);
    EXPECT_LT(rechts, erste.Left + 70);

    lb->ItemIndex = -1;
    Headless()->Answer(IDOK,
                       "Markieren Sie erst in der Liste einen Eintrag.\r\rSie können eine Auswahl auch mit einem "
                       "Doppelklick\rder linken Maustaste auslösen.");
    Headless()->Click(d->frm6_img1_Laden);
    lb->ItemIndex = 0;
    Headless()->Click(d->frm6_img1_Laden);
    EXPECT_EQ(d->frm6_lblTitel1->Caption(), "Persönliche Liste - Adressen");
  });
}

// Opened by the devices tab's image "Erweiterte Suche aufrufen": search mode on the device grid.
TEST_F(SuchdialogTest, DeviceGridIsTheSourceForTheDevicesCaller) {
  TStringGrid* g = scanner::Form1->zGeraete->frm1_grd6_Geraete;
  g->RowCount = 3;
  g->Cells[0][1] = "|Alpha-PC|PC|";
  g->Cells[0][2] = "|Beta-Drucker|Drucker|";
  Oeffnen(
      0,
      [&](TForm6* d) {
        EXPECT_EQ(d->frm6_btnAnzeigen->Caption(), "Gerät im Reiter 'Velorin' an&zeigen");
        Suchen(d, "drucker");
        EXPECT_EQ(Namen(d), N({"Beta-Drucker"}));
        // Drawn: the hit's cell yellow, the number column pale green.
        TBitmap* bild = Headless()->PaintControl(d->frm6_grdDaten);
        ASSERT_NE(bild, nullptr);
        const TRect z = d->frm6_grdDaten->CellRect(2, 1);
        EXPECT_EQ(bild->Canvas->Pixels[z.Right - 6][z.Top + 4], clYellow);
        const TRect n = d->frm6_grdDaten->CellRect(0, 1);
        EXPECT_EQ(bild->Canvas->Pixels[n.Left + 30][n.Top + 4], RGB(238, 255, 238));
      },
      true, [] { scanner::Form1->zGeraete->frm1_img6_Suchen->OnClick(nullptr); });
}

}  // namespace
