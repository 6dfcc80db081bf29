// The dialog's frame driven as its callers drive it: page by Tag, relabelling, placement from
// kunde.ini, the flags written at close, the assign mode's one tab and the tab drawing.
#include "app/objects/datensatzdialog.h"
#include "konfig_fixture.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

TColor Pixel(TBitmap* img, int x, int y) { return img->Canvas->Pixels[x][y]; }

class FrameTest : public KonfigTest {};

TEST_F(FrameTest, PageTagPicksThePageAndTheDialogRelabelsForTheObjectType) {
  const struct { int tag, seite; } faelle[] = {{0, 0}, {-3, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 4}, {6, 5}};
  for (const auto& f : faelle) {
    int gezeigt = -1;
    Zeigen(1, f.tag, [&](TForm3* d) { gezeigt = d->frm3_tabK_Konfig->ActivePageIndex; });
    EXPECT_EQ(gezeigt, f.seite) << "Tag " << f.tag;
  }
  EXPECT_EQ(Form3->frm3_tabK_Typen->Caption(), "Gerätetypen");
  EXPECT_EQ(Form3->frm3_lblK_Typen_0->Caption(), "Aktuelle Gerätetypen:");
  EXPECT_EQ(Form3->frm3_lblK_DBase6->Caption(), "gerätetypen");
  EXPECT_EQ(Form3->frm3_btnK_Typen_OK->Caption(), "Gerätetyp &eintragen");
  EXPECT_EQ(Form3->frm3_panK_InfoZ->Caption(), "Konfigurationsmodus");
  // The address-list order became the identity order of 20 columns.
  EXPECT_EQ(Form1->zTabIndAdre, "|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|");
}

TEST_F(FrameTest, RecordDialogPickModeDisablesTheRecordDialogNotTheMainWindow) {
  Form2 = new TForm2(nullptr);
  TForm* form2 = Form2;
  bool mainDisabled = false, form2Disabled = false;
  Zeigen(2, 5, [&](TForm3* d) {
    mainDisabled = !Form1->Enabled;
    form2Disabled = !form2->Enabled;
    EXPECT_TRUE(d->frm3_imgK_Adresse_OK->Visible);
    EXPECT_FALSE(d->frm3_imgK_Adresse_Loesch->Visible);
    EXPECT_FALSE(d->frm3_imgK_Adresse_Neu->Visible);
  });
  EXPECT_FALSE(mainDisabled);
  EXPECT_TRUE(form2Disabled);
  EXPECT_TRUE(form2->Enabled);
  delete form2;
  Form2 = nullptr;

  Zeigen(1, 5, [&](TForm3* d) {
    mainDisabled = !Form1->Enabled;
    EXPECT_FALSE(d->frm3_imgK_Adresse_OK->Visible);
    EXPECT_TRUE(d->frm3_imgK_Adresse_Neu->Visible);
  });
  EXPECT_TRUE(mainDisabled);
  EXPECT_TRUE(Form1->Enabled);

  // Opened while a dialog of the main window keeps it disabled (the help-desk list's options): the
  // close leaves it disabled for that dialog to enable.
  Form1->Enabled = false;
  Zeigen(1, 1, [](TForm3*) {});
  EXPECT_FALSE(Form1->Enabled);
  Form1->Enabled = true;
}

TEST_F(FrameTest, PlacementIsClampedAndOnlyCoordinatesDependOnTheOption) {
  Schreiben(Form1->zKundeIni,
            "[Konfig]\r\nStartX=-5\r\nStartY=5000\r\nStartB=300\r\nStartH=200\r\nSortSpalten=1\r\n"
            "[Adressen]\r\nRahmenZ=1\r\nZeileGrau=0\r\n");
  Form1->oKoordinaten = false;
  TRect bounds;
  Zeigen(1, 1, [&](TForm3* d) { bounds = d->BoundsRect; });
  EXPECT_EQ(bounds.Left, 1);
  EXPECT_EQ(bounds.Top, 1);
  EXPECT_GE(bounds.Width(), 650);
  EXPECT_GE(bounds.Height(), 500);
  EXPECT_TRUE(Form3->oAStil.RahmenZ);
  EXPECT_FALSE(Form3->oAStil.ZeileOdd);
  EXPECT_TRUE(Form3->frm3_chkK_Adresse_Opt1->Checked[1]);
  EXPECT_TRUE(Form3->frm3_chkK_Adresse_Opt1->Header[0]);

  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadInteger("Konfig", "StartX", 77), -5);  // not written without the option
  EXPECT_TRUE(ini.ReadBool("Adressen", "RahmenZ", false));
  EXPECT_TRUE(ini.ValueExists("Adressen", "ZelleFarbe"));
  EXPECT_EQ(ini.ReadInteger("Konfig", "SortSpalten", 0), 1);  // written back unchanged
  EXPECT_EQ(Form3->iSortSpalten, 3);                          // but the list uses 3 columns
  EXPECT_EQ(Form3->frm3_lbK_Tabelle_Sort->Columns, 3);

  Form1->oKoordinaten = true;
  Zeigen(1, 1);
  TIniFile ini2(Form1->zKundeIni);
  EXPECT_EQ(ini2.ReadInteger("Konfig", "StartX", 0), 1);
  EXPECT_GE(ini2.ReadInteger("Konfig", "StartB", 0), 650);
}

TEST_F(FrameTest, AssignModeShowsOneTabWithTheDevicesTypeAndEndsAtCloseEvenWhenSavingFails) {
  // The device tab's field grid and current-device label (created here while the main window has none).
  auto* grid = dynamic_cast<TStringGrid*>(Form1->FindComponent("frm1_grdGeraet"));
  if (!grid) {
    grid = new TStringGrid(Form1);
    grid->Name = "frm1_grdGeraet";
  }
  grid->ColCount = 2;
  grid->Cells[1][0] = "|PC-17|Router (RT)|||||||||||Aktiv (AKT)|";
  auto* label = dynamic_cast<TLabel*>(Form1->FindComponent("frm1_lblGeraet"));
  if (!label) {
    label = new TLabel(Form1);
    label->Name = "frm1_lblGeraet";
  }
  label->Caption = "PC-17";
  Form3->frm3_btnK_Typen_AktuellClick(nullptr);  // defaults, no database

  Form1->zKundeIni = Pfad("fehlt/kunde.ini");  // kunde.ini cannot be written
  Form3->frm33_lblK_Zuordnen->Tag = 1;
  int sichtbar = 0;
  Zeigen(1, 3, [&](TForm3* d) {
    for (int i = 0; i < d->frm3_tabK_Konfig->PageCount; ++i) sichtbar += d->frm3_tabK_Konfig->Pages[i]->TabVisible;
    EXPECT_EQ(d->frm3_tabK_Konfig->ActivePage, d->frm3_tabK_Typen);
    EXPECT_EQ(d->frm3_panK_InfoZ->Caption(), "Typ dem Gerät >PC-17< zuordnen");
    EXPECT_EQ(d->frm3_btnK_Typen_OK->Caption(), "Typ dem Gerät &zuordnen");
    EXPECT_EQ(d->frm3_edK_Typen_Name->Text(), "Router");
    EXPECT_FALSE(d->frm3_edK_Typen_Name->Enabled);
    EXPECT_FALSE(d->frm3_btnK_Typen_Aktuell->Visible);
    // The one tab is drawn with the assign-mode caption's icon 110 on the tab colour.
    TBitmap* img = H()->PaintControl(d->frm3_tabK_Konfig);
    const TRect r = d->frm3_tabK_Konfig->TabRect(0);
    EXPECT_EQ(Pixel(img, r.Left + 2, r.Bottom - 3), static_cast<TColor>(14610415));
  });
  EXPECT_EQ(sichtbar, 1);
  EXPECT_EQ(H()->LastBox().Caption, "TForm3::FormClose()");
  EXPECT_EQ(Form3->frm33_lblK_Zuordnen->Tag, 0);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(Form3->iLast1, -1);
}

TEST_F(FrameTest, StartTimerSelectsTheColumnCountAndChecksRight75OnTag1) {
  Schreiben(Form1->zKundeIni, "[Konfig]\r\nSortSpalten=15\r\n");
  Zeigen(1, 6, [&](TForm3* d) {
    H()->AdvanceClock(300);
    EXPECT_EQ(d->frm3_cbK_Tabelle_Spalten->Text(), "15");
  });
  Form1->zAktBenutzer = "|Kunde||0" + String(73, '1') + "0|||";  // without right 75
  Form3->frm3_tmrStart->Tag = 1;
  Form3->frm3_tmrStart->Enabled = true;
  H()->AdvanceClock(300);
  EXPECT_NE(H()->LastBox().Text.find("Geprüftes Benutzerrecht: K 75  Tabellen sortieren"), String::npos);
}

}  // namespace
