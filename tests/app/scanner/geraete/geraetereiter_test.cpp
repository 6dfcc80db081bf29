// The devices tab without a database: the sample file (first three lines, empty lines skipped, at
// least two rows), the full system entry without it, the drawing of a cell in pixels (column
// order, system entry, field 19 "!", yellow search hits, selected row), the option lists' Tag
// convention and the search.
#include "app/scanner/geraete/geraetereiter.h"
#include "app/foundation/pipe.h"
#include "app/scanner/geraete/geraetetabelle.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/graphics/bitmap.h"

using namespace scanner;

namespace {

class GeraeteReiterTest : public ScannerTest {
 protected:
  // The base set-up has to run first, as Form1 is used right after it. The program path then
  // points to the test's own folder, where the sample files are written.
  void SetUp() override {
    ScannerTest::SetUp();
    Form1->zProgPfad = Pfad("");
  }
  static TStringGrid* Grid() { return Form1->zGeraete->frm1_grd6_Geraete; }
  static GeraeteReiter& Reiter() { return *Form1->zGeraete; }
};

TEST_F(GeraeteReiterTest, WithoutConnectionTheSampleFileFillsUpToThreeRows) {
  // zeilen is what the grid shows, anzahl what the label reports. The limit of three counts lines
  // before empty ones are dropped: "|A|", "", "|C|", "|D|" gives A and C, and D is not reached. A
  // single line is padded to two rows and reported as 2, while the built-in entry is reported as
  // 0.
  const struct {
    const char* name;
    const char* datei;  // nullptr: no file
    std::vector<String> zeilen;
    int anzahl;
  } faelle[] = {
      {"five lines", "|A|\n|B|\n|C|\n|D|\n|E|\n", {"|A|", "|B|", "|C|"}, 3},
      {"one line", "|A|\n", {"|A|", ""}, 2},
      {"second empty", "|A|\n\n|C|\n|D|\n", {"|A|", "|C|"}, 2},
      {"three lines", "|A|\n|B|\n|C|\n", {"|A|", "|B|", "|C|"}, 3},
      {"no file", nullptr, {BasisVoll()}, 0},
  };
  for (const auto& f : faelle) {
    // Removes the file of the previous case; otherwise the last case, which writes none, would
    // still find one.
    std::filesystem::remove(dir / "Beispieldaten_Geräte.txt");
    if (f.datei) Schreiben(Pfad("Beispieldaten_Geräte.txt"), f.datei);
    // Cleared per case, so that exactly one message must come from each load.
    Headless()->Boxes.clear();
    ASSERT_EQ(Aktualisieren(0, 0, 0, "", Grid()), 1) << f.name;
    std::vector<String> ist;
    for (int r = 1; r < Grid()->RowCount; ++r) ist.push_back(Grid()->Cells[0][r]);
    EXPECT_EQ(ist, f.zeilen) << f.name;
    EXPECT_EQ(Reiter().frm1_lblTab6_1->Caption(), "Geräte (" + IntToStr(f.anzahl) + "):") << f.name;
    EXPECT_EQ(Reiter().frm1_lblTab6_1->Tag, f.anzahl) << f.name;
    EXPECT_EQ(Reiter().frm1_img6_ListeEnde->Enabled, f.anzahl > 0) << f.name;
    ASSERT_EQ(Headless()->Boxes.size(), 1u) << f.name;
    EXPECT_EQ(Headless()->Boxes[0].Text.substr(0, 42), "Geräte laden - keine Datenbankverbindung!?");
  }
  // The full system entry: the fixed texts in their places, 55 fields in all.
  const String basis = BasisVoll();
  EXPECT_EQ(DateiPipe(1, 14, basis, ""), "Sonstiges (SON)");
  EXPECT_EQ(DateiPipe(1, 20, basis, ""), "! Nicht löschen - Grundeintrag");
  EXPECT_EQ(DateiPipe(1, 22, basis, ""), " > Automatisch");
  // A row starts and ends with a bar, so n fields need n + 1 bars: 55 fields give 56.
  EXPECT_EQ(static_cast<int>(std::count(basis.begin(), basis.end(), '|')), 56);
  // Any other load value only passes the controls through.
  Grid()->Cells[0][1] = "bleibt";
  EXPECT_EQ(Aktualisieren(1, 0, 0, "", Grid()), 1);
  EXPECT_EQ(Grid()->Cells[0][1], "bleibt");
}

TEST_F(GeraeteReiterTest, CellsAreDrawnByFieldAndOption) {
  TStringGrid* g = Grid();
  g->RowCount = 4;
  g->Cells[0][0] = "|Name|Typ|";
  g->Cells[0][1] = "|__Systemeintrag__|Unbekannt (?\?)|";
  // Bar number n opens field n. The first part brings two bars and the 17 more make 19, so
  // "!kaputt" is field 19.
  g->Cells[0][2] = "|PC-1|" + String(17, '|') + "!kaputt|";
  g->Cells[0][3] = "|Drucker-Suchwort|";
  TBitmap bmp;
  bmp.SetSize(200, 16);
  GeraeteMalweise w;
  // Off at first, since the grey of every second row would replace the white expected in row 2.
  w.Stil.ZeileOdd = false;
  const TRect r(0, 0, 200, 16);
  // Fills the cell black before drawing, so a colour left from the previous case cannot pass. The
  // pixel read lies near the right edge, beyond the short texts, and shows the background.
  auto malen = [&](int spalte, int zeile, TGridDrawState s = {}) {
    bmp.Canvas->Brush->Color = clBlack;
    bmp.Canvas->FillRect(r);
    GeraetZelleMalen(bmp.Canvas, g, spalte, zeile, r, s, w);
    return bmp.Canvas->Pixels[190][8];
  };
  // Columns count from 0 and fields from 1, so without an order column 18 shows field 19. The
  // order "|19|1|" brings field 19 to column 0; with the short order "|2|", column 18 has no entry
  // and keeps its own field.
  const struct {
    const char* name;
    String reihenfolge, suche;
    int spalte, zeile;
    TColor hinten;
  } faelle[] = {
      {"system entry", "", "", 0, 1, RGB(238, 238, 238)},
      {"title row", "", "", 0, 0, RGB(238, 255, 238)},
      {"field 19 with !", "", "", 18, 2, clRed},
      {"field 19 moved to column 0", "|19|1|", "", 0, 2, clRed},
      {"order shorter than the columns", "|2|", "", 18, 2, clRed},
      {"search hit", "", "suchwort", 0, 3, clYellow},
      {"search hint colours nothing", "", "<Ihre Angabe bitte>", 0, 3, clWhite},
      {"field 19 wins over the hit", "", "kaputt", 18, 2, clRed},
      {"plain cell", "", "", 1, 2, clWhite},
  };
  for (const auto& f : faelle) {
    w.Reihenfolge = f.reihenfolge;
    w.Suche = f.suche;
    EXPECT_EQ(malen(f.spalte, f.zeile), f.hinten) << f.name;
  }
  // Case: a search with capitals finds the lower-case text only when case does not count.
  w.Reihenfolge = "";
  w.Suche = "SUCHWORT";
  EXPECT_EQ(malen(0, 3), clYellow);
  w.GrossKlein = true;
  EXPECT_EQ(malen(0, 3), clWhite);
  // With GrossKlein off again the text would match, so the white cell comes from ZelleFarbe alone.
  w.ZelleFarbe = false;
  w.GrossKlein = false;
  EXPECT_EQ(malen(0, 3), clWhite);
  // Every second row grey; the system entry's text red; a selected row framed in red.
  w.Stil.ZeileOdd = true;
  EXPECT_EQ(malen(1, 2), RGB(238, 238, 238));
  malen(0, 1);
  // Looks for at least one reddish pixel. The grey background of 238 fails the green limit of 120,
  // so only the text can match.
  bool rot = false;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 16; ++y) {
      const TColor p = bmp.Canvas->Pixels[x][y];
      rot = rot || (GetRValue(p) > 200 && GetGValue(p) < 120);
    }
  EXPECT_TRUE(rot);
  malen(1, 3, TGridDrawState() << gdSelected);
  EXPECT_EQ(bmp.Canvas->Pixels[0][8], clRed);
  EXPECT_EQ(bmp.Canvas->Pixels[50][0], clRed);
  EXPECT_EQ(bmp.Canvas->Pixels[198][8], clRed);
  // Row lines in sky blue under the option.
  w.Stil.RahmenZ = true;
  // The line is drawn on the last pixel row of the cell, y 15 of a height of 16.
  malen(1, 3);
  EXPECT_EQ(bmp.Canvas->Pixels[150][15], clSkyBlue);
}

TEST_F(GeraeteReiterTest, OptionListsFollowTheTagConvention) {
  // The values differ within each list, so a mark that landed on the wrong item would be noticed.
  Form1->oGStil.RahmenZ = true, Form1->oGStil.RahmenS = false, Form1->oGStil.ZeileOdd = true;
  Form1->oGeraeteGrKl = false, Form1->oZelleFarbe = true, Form1->oSuchAusgebG = true;
  TCheckListBox* l = Reiter().frm1_clb6_OptionenL;
  TCheckListBox* s = Reiter().frm1_clb6_OptionenS;
  l->Tag = 99;
  Reiter().frm1_clb6_OptionenLClickCheck();
  s->Tag = 99;
  Reiter().frm1_clb6_OptionenSClickCheck();
  EXPECT_TRUE(l->Header[0]);
  EXPECT_EQ((std::vector<bool>{l->Checked[1], l->Checked[2], l->Checked[3]}), (std::vector<bool>{true, false, true}));
  EXPECT_EQ((std::vector<bool>{s->Checked[1], s->Checked[2], s->Checked[3]}), (std::vector<bool>{false, true, true}));
  // The load resets the Tag itself. This is what turns the next call of the same handler into a
  // store.
  EXPECT_EQ(l->Tag, 0);
  // The user's change goes into the fields.
  l->Checked[2] = true;
  Reiter().frm1_clb6_OptionenLClickCheck();
  EXPECT_TRUE(Form1->oGStil.RahmenS);
  s->Checked[1] = true;
  Reiter().frm1_clb6_OptionenSClickCheck();
  EXPECT_TRUE(Form1->oGeraeteGrKl);
  // The database tab's list follows the same rule, with oKeineTexte at item 1.
  TCheckListBox* db = Form1->zDatenbank->frm1_chkDB_Opts;
  Form1->oKeineTexte = true;
  db->Tag = 99;
  Form1->zDatenbank->frm1_chkDB_OptsClickCheck();
  EXPECT_TRUE(db->Checked[1]);
  db->Checked[1] = false;
  Form1->zDatenbank->frm1_chkDB_OptsClickCheck();
  EXPECT_FALSE(Form1->oKeineTexte);
}

TEST_F(GeraeteReiterTest, SearchFindsHiddenDevicesAndShowsThem) {
  TStringGrid* g = Grid();
  g->RowCount = 4;
  g->Cells[0][1] = "|Alpha|";
  g->Cells[0][2] = "|Beta|";
  g->Cells[0][3] = "|Gamma|";
  // A height of 0 is how a device is hidden; its row stays in the grid and can still be found.
  g->RowHeights[3] = 0;
  g->Row = 1;
  // Blanks around the word and lower case must not prevent the match with "Gamma".
  Reiter().frm1_ed6_Suchen->Text = "  gamma ";
  Reiter().frm1_clb6_OptionenS->Visible = true;
  Reiter().frm1_btn6_SuchenClick();
  EXPECT_EQ(g->Row, 3);
  EXPECT_GT(g->RowHeights[3], 0);
  // Starting the search also closes the open option list.
  EXPECT_FALSE(Reiter().frm1_clb6_OptionenS->Visible);
}

}  // namespace
