// Rack views and the rack picture's wait form on screen (Qt backend): a rack grid painted by the
// rack drawing engine in the grid's own paint pass and scrolled; the wait form, which Escape and the
// close box leave alone. Screenshots go to <build>/screens/.
#include <QWheelEvent>

#include "app/mainwindow/hauptfenster.h"
#include "app/objects/bilder.h"
#include "app/objects/schrankbild.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzustand.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "support/bildschirm_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class RackOnScreen : public screentest::BildschirmTest {
 protected:
  void SetUp() override {
    BildschirmTest::SetUp();
    Form1 = new TForm1(nullptr);
  }
  void TearDown() override {
    delete Form1;
    Form1 = nullptr;
    BildschirmTest::TearDown();
  }
};

String Eintrag(int slot, int he, const String& typ, const String& name) {
  String s = "|" + IntToStr(slot) + "|" + IntToStr(he) + "|0|" + typ + "|" + name + "||||||";
  for (int i = 11; i < 23; ++i) s += "|";
  return s + "|";
}

TEST_F(RackOnScreen, RackGridPaintsAndScrolls) {
  auto* f = new TForm(Form1);
  f->Name = "FormRack";
  f->Caption = "Schrank";
  f->SetBounds(10, 10, 1000, 500);
  auto* g = new TStringGrid(f);
  g->Name = "frm1_grd3_Schrank";
  g->Parent = f;
  g->Align = alClient;
  g->ColCount = 15;
  g->DefaultDrawing = false;
  g->GridLineWidth = 0;
  g->FixedColor = RGB(221, 238, 255);
  g->Cells[0][0] = "|Nr.|Anz|HE|xy|Bezeich.|Panel|Gerät|Schrankansicht| |Leitung|Bemerkung";
  const int w[] = {20, 20, 20, 20, 125, 40, 40, 350, 10, 100, 300, 0, 0, 0, 0};
  for (int c = 0; c < 15; ++c) g->ColWidths[c] = w[c];
  String layout = "~~~";
  for (int he = 1; he <= 42; ++he) {
    String a = Eintrag(2 * he - 1, he, he % 3 ? "Ports-Cat6_24" : "[leer]", "P" + IntToStr(he));
    String b = Eintrag(2 * he, he, he % 3 ? "x" : "[leer]", "");
    for (String* e : {&a, &b})
      for (auto& ch : *e)
        if (ch == '|') ch = '\xB0';
    layout += a + "~~~" + b + "~~~";
  }
  String satz = "|R1|42|Keller|||";
  for (int i = 6; i < 40; ++i) satz += "|";
  g->OnDrawCell = [g](TObject*, int c, int r, TRect& rc, TGridDrawState s) {
    GridZeichnen("", c, r, rc.Left, rc.Top, rc.Right, rc.Bottom, s.Contains(gdSelected), g);
  };
  ASSERT_TRUE(SchrankZeichnen(1, satz + layout + "|", g));
  f->Show();
  Settle();
  QImage bild = Shot(f, "rack_grid_top");
  // The rack title band is yellow on screen.
  const TRect titel = g->CellRect(7, 2);
  EXPECT_EQ(QColor(bild.pixel(titel.Left + 3, titel.Top + 2)), QColor(255, 255, 85));
  const int vorher = g->TopRow;
  g->TopRow = 30;
  Settle();
  Shot(f, "rack_grid_scrolled");
  EXPECT_GT(g->TopRow, vorher);
  EXPECT_EQ(g->Cells[14][30], "|");  // painted rows got their hit-area mark
  W(f)->close();
  Settle();
  EXPECT_FALSE(f->Visible());
}

TEST_F(RackOnScreen, WaitFormShowsAndCloses) {
  auto* form8 = new TForm8(Form1);
  form8->Show();
  Settle();
  const QImage bild = Shot(form8, "form8_wait");
  EXPECT_EQ(bild.width(), 604);
  EXPECT_EQ(QColor(bild.pixel(5, 5)), QColor(221, 238, 255));
  // Disabled and without title bar buttons: neither Escape nor the close box ends it; the program does.
  QTest::keyClick(W(form8), Qt::Key_Escape);
  Settle();
  W(form8)->close();
  Settle();
  EXPECT_TRUE(form8->Visible());
  form8->Close();
  Settle();
  EXPECT_FALSE(form8->Visible());
}

}  // namespace
