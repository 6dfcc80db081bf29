// The device trace on screen (Qt backend, no database: the racks come from the rack list): the
// plan with the device, three racks and the lines between them, the quick info over the device,
// the option list, the other tabs, Escape and the close box. Screenshots go to <build>/screens/.
#include <QFontMetrics>
#include <QTest>
#include <filesystem>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/network/verfolgung/verfolgung.h"
#include "platform/qt/text.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/graphics/bitmap.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Schrank(const String& name, const String& ort, const String& plan, int x, int y) {
  String s = "|";
  for (int i = 0; i < 41; ++i) s += "|";
  for (const auto& [n, v] : std::initializer_list<std::pair<int, String>>{
           {1, name}, {2, "42"}, {3, ort}, {4, "Standschrank"}, {7, plan}, {9, IntToStr(x)}, {10, IntToStr(y)}})
    s = DateiPipe(2, n, s, v);
  return s;
}

class VerfolgungOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("verfolgung_screen");
    std::filesystem::create_directories(dir_ / "Temp");
    std::filesystem::create_directories(dir_ / "Grafiken");
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zTempPfad = dir_.string() + "/Temp/";
    Form1->zGrafikPfad = dir_.string() + "/Grafiken/";
    Form1->zSchrankOrte = "|Kern|Keller|Etage1|1. OG|Halle|Halle Nord|";
    // A plan: a hall with two rooms.
    TBitmap b;
    b.SetSize(520, 380);
    b.Canvas->Brush->Color = static_cast<TColor>(0xF0F8FF);
    b.Canvas->FillRect(TRect(0, 0, 520, 380));
    b.Canvas->Pen->Color = clGray;
    b.Canvas->Pen->Width = 3;
    b.Canvas->Brush->Style = bsClear;
    b.Canvas->Rectangle(10, 10, 510, 370);
    b.Canvas->Rectangle(10, 10, 260, 200);
    b.Canvas->Rectangle(260, 200, 510, 370);
    b.SaveToFile(Form1->zGrafikPfad + "halle.bmp");
    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    s->RowCount = 4;
    s->Cells[0][1] = Schrank("Kern", "Keller", "halle.bmp", 80, 90);
    s->Cells[0][2] = Schrank("Etage1", "1. OG", "halle.bmp", 400, 120);
    s->Cells[0][3] = Schrank("Halle", "Halle Nord", "Halle.BMP", 380, 300);
    // The current device: socket in Kern, patches to Etage1 and Halle.
    String g = "|";
    for (int i = 0; i < 61; ++i) g += "|";
    for (const auto& [n, v] : std::initializer_list<std::pair<int, String>>{{1, "PC-Empfang"},
                                                                            {2, "PC (PC)"},
                                                                            {4, "Halle"},
                                                                            {7, "halle.bmp  (150/280)"},
                                                                            {9, "Kern:P1:7"},
                                                                            {8, "Etage1:A:3,Halle:B:12"}})
      g = DateiPipe(2, n, g, v);
    Form1->Geraete->frm1_grdGeraet->Cells[1][0] = g;
    FormAnlegen(Form25);
    Form1->LayoutsAnwenden();
    BoxenSchliessen();
  }
  void Oeffnen() {
    Form25->Tag = 1;
    Form25->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form25->frm25_img1_Grafik->Picture->Width() != 0; }, 10000));
    Settle();
  }
};

TEST_F(VerfolgungOnScreen, PlanWithLinesQuickInfoTabsAndClosing) {
  Oeffnen();
  TForm25* d = Form25;
  ASSERT_EQ(d->frm25_clb1_Schrank->Items->Count, 4);
  ASSERT_EQ(d->frm25_slSchrKoord->Count, 4);
  EXPECT_EQ(d->Spur.Punkte, "|150|280|80|90|400|120|380|300|");
  Shot(d, "verfolgung_plan");
  // The legend's entries are whole: each word within its label, the lines within its height, the
  // labels within the panel.
  for (TLabel* l : {d->frm25_lblLegendeG, d->frm25_lblLegendeS, d->frm25_lblLegendeA}) {
    SCOPED_TRACE(l->Name());
    const QFontMetrics fm(W(l)->font());
    const QString text = vcl::qt::ToQt(l->Caption);
    for (const QString& wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      EXPECT_LE(fm.horizontalAdvance(wort), l->Width);
    const QRect noetig = fm.boundingRect(QRect(0, 0, l->Width, 1000), l->WordWrap ? Qt::TextWordWrap : 0, text);
    EXPECT_LE(noetig.width(), l->Width);
    EXPECT_LE(noetig.height(), l->Height);
    EXPECT_LE(l->Left + l->Width, d->frm25_panLegende->ClientWidth);
    EXPECT_LE(l->Top + l->Height, d->frm25_panLegende->ClientHeight);
  }
  // The plan at its own size, for a look at the circles and lines.
  std::filesystem::create_directories(std::filesystem::path(VELORIN_BUILD_DIR) / "screens");
  const String bmp = Form1->zTempPfad + "verfolgung_bild.bmp";
  d->frm25_img1_Grafik->Picture->SaveToFile(bmp);
  QImage bild(QString::fromStdString(ToSystemPath(bmp)));
  ASSERT_FALSE(bild.isNull());
  bild.save(
      QString::fromStdString((std::filesystem::path(VELORIN_BUILD_DIR) / "screens" / "verfolgung_bild.png").string()));
  // The line from the device to Kern runs black through its middle.
  const QColor mitte = bild.pixelColor(115, 185);
  EXPECT_LT(mitte.red() + mitte.green() + mitte.blue(), 100) << mitte.name().toStdString();

  // The quick info over the device's circle.
  vcl::input::MouseMove(d->frm25_img1_Grafik, TShiftState(), 150, 280);
  Settle();
  EXPECT_TRUE(d->frm25_pan1_ToolTip->Visible());
  EXPECT_EQ(d->frm25_rtf1_ToolTip->Hint, "PC-Empfang");
  Shot(d, "verfolgung_quickinfo");
  vcl::input::Click(d->frm25_img1_Beenden);
  Settle();
  EXPECT_FALSE(d->frm25_pan1_ToolTip->Visible());
  vcl::input::Click(d->frm25_img1_Optionen);
  Settle();
  EXPECT_TRUE(d->frm25_chk1_GrafikOpts->Visible());
  Shot(d, "verfolgung_optionen");
  vcl::input::Click(d->frm25_img1_Optionen);
  vcl::input::Click(d->frm25_img1_ZoomP);
  Settle();
  EXPECT_EQ(d->frm25_cb1_Faktor->Text(), "110");
  for (int t : {1, 2}) {
    d->frm25_tabReiter->ActivePageIndex = t;
    d->frm25_tabReiterChange(nullptr);
    Settle();
    Shot(d, t == 1 ? "verfolgung_schrankdaten" : "verfolgung_dose");
  }
  EXPECT_EQ(d->frm25_grd3_Patch->Cells[0][1], "|Dose|Kern|P1|7|Keller|halle.bmp|");

  EXPECT_TRUE(vcl::input::PressKey(d->frm25_tabReiter, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(Form1->Enabled);
  Oeffnen();
  vcl::input::CloseBox(d);
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(texte.empty()) << texte;
}

}  // namespace
