// The statistics window on screen (Qt backend, no database): the device types of 10 printers, 5
// PCs and 3 servers as the list and the bar chart drawn by the chart's own cell painter, the
// options, the export, Escape and the close box. Screenshots go to <build>/screens/.
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/foundation/byname.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/racks/statistik/statistik.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class StatistikOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("statistik_screen");
    std::filesystem::create_directories(dir_ / "Temp");
    FormAnlegen(Form21);
    Form1->zKundeIni = (dir_ / "kunde.ini").string();
    Form1->zTempPfad = (dir_ / "Temp").string() + "/";
    Form1->zAktBenutzer = "|Admin||" + String(99, '1') + "||";
    TStringGrid* g = Form1->frm1_grd1_GListe;
    g->ColCount = 20;
    g->RowCount = 19;
    int r = 1;
    for (auto [typ, n] : {std::pair{"Drucker (PR)", 10}, {"PC (PC)", 5}, {"Server (SV)", 3}})
      for (int i = 0; i < n; ++i, ++r) g->Cells[0][r] = "|G" + IntToStr(r) + "|" + String(typ) + "||Halle|EG|";
    BoxenSchliessen();
  }
  // The statistics window stays open for the test; message boxes are closed.
  bool Antworten(QWidget* w) override { return Form21 && w == W(Form21); }
  std::function<void()> warten_;
  int versuche_ = 0;

  // Opens the window by its menu command; `arbeiten` runs inside its modal loop once the chart is
  // built.
  void Oeffnen(const std::function<void(TForm21*)>& arbeiten) {
    bool gesehen = false;
    // The build lets pending messages run while the window opens: the test starts only after it,
    // from the modal loop itself.
    versuche_ = 0;
    warten_ = [&, this] {
      if (!Form21->Visible() || Form21->frm21_btnErstellen->Enabled()) {
        if (++versuche_ < 200) QTimer::singleShot(25, [this] { warten_(); });
        return;
      }
      Settle();
      arbeiten(Form21);
      gesehen = true;
    };
    QTimer::singleShot(0, [this] { warten_(); });
    Element<TMenuItem>(Form1, "frm1_MenuStatistik_Typen")->Click();
    Settle();
    EXPECT_TRUE(gesehen) << texte;
    EXPECT_FALSE(Form21->Visible());
    EXPECT_TRUE(Form1->Enabled());
  }
  // The red bar of chart column `c`: its height from its first to its last red pixel (the count
  // written upwards inside it included) and where it ends, in pixels below the cell's top (the
  // top of its sky blue strip).
  static std::pair<int, int> Balken(const QImage& bild, TForm21* f, int c) {
    const TRect z = f->frm21_grdChart->CellRect(c, 0);
    const QPoint o = W(f->frm21_grdChart)->mapTo(W(f)->window(), QPoint(z.Left + 16, 0));
    int zelle = -1, oben = -1, ende = -1;
    for (int y = 0; y < 130 + z.Top && o.y() + y < bild.height(); ++y) {
      const QColor p(bild.pixel(o.x(), o.y() + y));
      if (zelle < 0 && p == QColor(166, 202, 240)) zelle = y;
      if (zelle >= 0 && p == QColor(255, 0, 0)) {
        if (oben < 0) oben = y;
        ende = y + 1;
      }
    }
    return {oben < 0 ? 0 : ende - oben, ende - zelle};
  }
};

TEST_F(StatistikOnScreen, ChartListOptionsExportAndClosing) {
  Oeffnen([&](TForm21* f) {
    EXPECT_EQ(f->frm21_lblAnzahl->Caption(), "Anzahl: 3") << texte;
    const QImage bild = Shot(f, "statistik");
    ASSERT_FALSE(bild.isNull());
    // The window opens at its minimum client size at least, the names under the bars whole.
    EXPECT_GE(f->ClientWidth, 730);
    EXPECT_GE(f->ClientHeight, 660);
    EXPECT_GE(bild.width(), 730);
    EXPECT_GE(bild.height(), 660);
    EXPECT_LE(f->frm21_grdChart->Top + f->frm21_grdChart->Height, f->ClientHeight);
    // 100 % is a bar of 100 pixels ending 120 pixels below the cell's top; 50 % and 30 % follow.
    EXPECT_EQ(Balken(bild, f, 0), std::make_pair(100, 120));
    EXPECT_EQ(Balken(bild, f, 1).first, 50);
    EXPECT_EQ(Balken(bild, f, 2).first, 30);
    // The counts stand up the bars' feet, red on cream, sharp enough to read: inside the cream
    // box of the 10 the digits have strong red strokes (drawn turned they blurred into pale pink).
    {
      const TRect z = f->frm21_grdChart->CellRect(0, 0);
      const int rahmen = (f->frm21_grdChart->Width - f->frm21_grdChart->ClientWidth) / 2;
      const QPoint o = W(f->frm21_grdChart)->mapTo(W(f)->window(), QPoint(z.Left + rahmen, z.Top + rahmen));
      QRect creme;
      for (int y = 90; y < 120; ++y)
        for (int x = 2; x < z.Width() - 2; ++x)
          if (QColor(bild.pixel(o.x() + x, o.y() + y)) == QColor(255, 251, 240)) creme |= QRect(x, y, 1, 1);
      ASSERT_GE(creme.width(), 8) << "the count's cream background";
      int rot = 0;
      for (int y = creme.top(); y <= creme.bottom(); ++y)
        for (int x = creme.left(); x <= creme.right(); ++x) {
          const QColor p(bild.pixel(o.x() + x, o.y() + y));
          rot += p.red() == 255 && p.green() < 100 && p.blue() < 100;
        }
      EXPECT_GE(rot, 8) << "strong red pixels of the digits";
    }
    // Each percentage stays inside its 20-pixel column: the 100 % is written whole, leaving the
    // column's last pixels free (written larger it ran into the next column and was cut there).
    {
      TStringGrid* ch = f->frm21_grdChart;
      const TRect z = ch->CellRect(0, 0);
      const int rahmen = (ch->Width - ch->ClientWidth) / 2;  // the cells start inside the frame
      const QPoint o = W(ch)->mapTo(W(f)->window(), QPoint(z.Left + rahmen, z.Top + rahmen));
      int rand = 0, innen = 0;
      for (int y = 1; y < 17; ++y)
        for (int x = 0; x < z.Width(); ++x)
          (x >= z.Width() - 2 ? rand : innen) += qGray(bild.pixel(o.x() + x, o.y() + y)) < 120;
      EXPECT_GT(innen, 10) << "the 100 is written";
      EXPECT_EQ(rand, 0) << "the 100 reaches the next column";
    }
    // The list: odd rows grey, even rows white.
    TStringGrid* l = f->frm21_grdStatistik;
    for (auto [zeile, farbe] :
         {std::pair{1, QColor(238, 238, 238)}, {2, QColor(Qt::white)}, {3, QColor(238, 238, 238)}}) {
      const TRect z = l->CellRect(1, zeile);
      EXPECT_EQ(QColor(bild.pixel(W(l)->mapTo(W(f)->window(), QPoint(z.Right - 8, z.Top + 5)))), farbe) << zeile;
    }
    // The options list: the names under the bars off.
    EXPECT_TRUE(vcl::input::Click(f->frm21_imgOptionen));
    Settle();
    EXPECT_TRUE(f->frm21_chkOpts->Visible());
    f->frm21_chkOpts->Checked[1] = false;
    f->frm21_chkOptsClickCheck(nullptr);
    Settle();
    Shot(f, "statistik_optionen");
    EXPECT_FALSE(f->oLegende);
    EXPECT_TRUE(vcl::input::Click(f->frm21_imgOptionen));
    // Another choice, built by the button; the export opens the workbook; the help has no topics.
    f->frm21_cbStatistik->ItemIndex = 1;
    f->frm21_cbStatistikChange(nullptr);
    EXPECT_TRUE(vcl::input::Click(f->frm21_btnErstellen));
    Settle();
    EXPECT_EQ(f->frm21_grdStatistik->Cells[0][1], "|Halle|18|100|");
    EXPECT_TRUE(vcl::input::Click(f->frm21_btnExcel));
    EXPECT_TRUE(vcl::input::Click(f->frm21_imgExport));
    EXPECT_TRUE(vcl::input::Click(f->frm21_imgHilfe));
    Settle();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Temp" / "excel_Statistik 02  Standorte.xlsx"));
    // No export program is set here; the help's topics file is missing.
    EXPECT_TRUE(texte.Lesen("Das angegebene Exportprogramm kann nicht gefunden werden!?")) << texte;
    EXPECT_TRUE(texte.Lesen("Diese Themendatei kann nicht gefunden werden!?")) << texte;
    EXPECT_TRUE(vcl::input::PressKey(f->frm21_grdStatistik, VK_ESCAPE));
    Settle();
  });
  Oeffnen([&](TForm21* f) { EXPECT_TRUE(vcl::input::CloseBox(f)); });
}

}  // namespace
