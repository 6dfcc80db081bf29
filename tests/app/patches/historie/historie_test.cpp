// The device history: columns of the current record and its versions, change marks, and the copy of
// a version that keeps the current record's later fields.
#include <gtest/gtest.h>

#include "app/patches/historie/historie.h"
#include "app/patches/patches_fixture.h"
#include "platform/vcl/forms/headless.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

TEST(HistoryColumns, LineAndCopy) {
  EXPECT_EQ(historie::Spalte("16.12.2026, 09:05:07  (Mi) > Kunde => °PC-A°Drucker (PR)°"),
            "|16.12.2026, 09:05:07  (Mi)|Drucker (PR)|");
  EXPECT_EQ(historie::Spalte("ohne Trenner => °PC-A°x°"), "||x|");
  const String aktuell = "|PC-A|PC (PC)|INV-1|" + String(52, '|') + "~~~Auftrag~~~|~~~Maus~~~|x|y|z|SCHUTZ|";
  const String kopie = historie::Kopie(aktuell, "|16.12.2026|Drucker (PR)|INV-0|", "PC-A");
  EXPECT_EQ(DateiPipe(1, 1, kopie, ""), "PC-A");
  EXPECT_EQ(DateiPipe(1, 2, kopie, ""), "Drucker (PR)");
  EXPECT_EQ(DateiPipe(1, 3, kopie, ""), "INV-0");
  EXPECT_EQ(DateiPipe(1, 56, kopie, ""), "~~~Auftrag~~~");
  EXPECT_EQ(DateiPipe(1, 61, kopie, ""), "SCHUTZ");
}

class HistoryDialog : public patchtest::PatchTest {};

TEST_F(HistoryDialog, ColumnsMarksAndCopyOfAVersion) {
  Zeigen("PC-A");
  TMemo* memo = Form1->Geraete->frm1_mem8_Historie;
  memo->Lines->Clear();
  memo->Lines->Add("01.12.2026, 10:00:00  (Di) > Kunde => °PC-A°Drucker (PR)°INV-0°Büro 1°");
  memo->Lines->Add("02.12.2026, 11:00:00  (Mi) > Kunde => °PC-A°Drucker (PR)°INV-1°Lager°");
  const String vorher = Form1->Geraete->frm1_grdGeraet->Cells[1][0];
  H()->SetModalDriver("TForm9", [&](TCustomForm*) {
    H()->AdvanceClock(250);
    TStringGrid* g = Form9->frm9_grdGeraet;
    EXPECT_EQ(Form9->frm9_lblGeraet->Caption(), "PC-A");
    ASSERT_EQ(g->ColCount, 4);
    EXPECT_EQ(DateiPipe(1, 1, g->Cells[1][0], ""), "Originaldaten:");
    EXPECT_EQ(DateiPipe(1, 1, g->Cells[2][0], ""), "01.12.2026, 10:00:00  (Di)");
    EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][0], ""), "");
    // Change marks: INV-0 differs from the current INV-1 and INV-1 from INV-0 (framed); the type is
    // the same in every column and an empty value is never framed.
    TBitmap* bild = H()->PaintControl(g);
    const TRect a = g->CellRect(2, 2), b = g->CellRect(3, 1), c = g->CellRect(3, 5);
    auto rot = [&](const TRect& r) {
      int n = 0;
      for (int x = r.Left; x < r.Right - 1; ++x)
        if (bild->Canvas->Pixels[x][r.Top] == clRed) ++n;
      return n;
    };
    EXPECT_GT(rot(a), 0);
    EXPECT_GT(rot(g->CellRect(3, 2)), 0);
    EXPECT_EQ(rot(b), 0);
    EXPECT_EQ(rot(c), 0);
    // Column 1 cannot be copied; column 2 can.
    g->Col = 1;
    H()->Answer(IDOK, "ab der 2. Spalte");
    H()->Click(Form9->frm13_btnOK);
    g->Col = 2;
    H()->Answer(IDOK, "Historiedaten");
    H()->Click(Form9->frm13_btnOK);
  });
  Form1->Geraete->frm1_img8_AnzeigenClick(nullptr);
  const String rec = Form1->Geraete->frm1_grdGeraet->Cells[1][0];
  EXPECT_EQ(DateiPipe(1, 3, rec, ""), "INV-0");
  EXPECT_EQ(DateiPipe(1, 4, rec, ""), "Büro 1");
  EXPECT_EQ(DateiPipe(1, 1, rec, ""), "PC-A");
  EXPECT_EQ(DateiPipe(1, 56, rec, ""), DateiPipe(1, 56, vorher, ""));  // orders stay
  EXPECT_EQ(DateiPipe(1, 8, rec, ""), DateiPipe(1, 8, vorher, ""));    // a field the version lacks stays
  EXPECT_EQ(Form1->Geraete->frm1_grdGeraet->FixedColor(), clLime);
  EXPECT_EQ(Gespeichert("PC-A", "03_InventarNr"), "INV-1");  // nothing stored yet
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
