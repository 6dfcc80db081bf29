// Owner-drawn controls: the window shows exactly what the control's OnPaint drew on its canvas.
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "platform/vcl/forms/extctrls.h"
#include "screen_fixture.h"

namespace {

using screentest::ScreenTest;

class OwnerDrawn : public ScreenTest {
 protected:
  void SetUp() override {
    form = new TForm(nullptr);
    form->BorderStyle = bsSingle;
    form->SetBounds(0, 0, 206, 176);
    form->Color = clWhite;
    box = new TCustomControl(form);
    box->Parent = form;
    box->SetBounds(20, 10, 120, 80);
    box->Color = clYellow;
    box->OnPaint = [this](TObject*) {
      ++paints;
      TCanvas* c = box->Canvas;
      c->Brush->Color = clRed;
      c->FillRect(TRect(10, 10, 30, 20));
      c->Pen->Color = clBlue;
      c->MoveTo(0, 40);
      c->LineTo(50, 40);
      // State written while painting, as the painters of this system do.
      box->Tag = 1;
    };
  }
  void TearDown() override {
    form->Free();
    ScreenTest::TearDown();
  }
  TForm* form = nullptr;
  TCustomControl* box = nullptr;
  int paints = 0;
};

QRgb At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST_F(OwnerDrawn, WindowShowsThePixelsOnPaintDrew) {
  form->Show();
  QImage shot = Shot(form, "owner_drawn");
  ASSERT_FALSE(shot.isNull());
  ASSERT_EQ(shot.devicePixelRatio(), 1.0);
  EXPECT_GT(paints, 0);
  EXPECT_EQ(box->Tag, 1);
  // Control at 20,10 of the client area: background in its colour, the filled rectangle covers
  // 10..29 x 10..19, the line 0..49 on row 40 without its end point.
  EXPECT_EQ(At(shot, 20 + 0, 10 + 0), 0xFFFF00u);
  EXPECT_EQ(At(shot, 20 + 10, 10 + 10), 0xFF0000u);
  EXPECT_EQ(At(shot, 20 + 29, 10 + 19), 0xFF0000u);
  EXPECT_EQ(At(shot, 20 + 30, 10 + 19), 0xFFFF00u);
  EXPECT_EQ(At(shot, 20 + 0, 10 + 40), 0x0000FFu);
  EXPECT_EQ(At(shot, 20 + 49, 10 + 40), 0x0000FFu);
  EXPECT_EQ(At(shot, 20 + 50, 10 + 40), 0xFFFF00u);
  // Outside the control: the form's colour.
  EXPECT_EQ(At(shot, 5, 5), 0xFFFFFFu);
  EXPECT_EQ(At(shot, 20 + 120, 10), 0xFFFFFFu);

  // Invalidate paints again with the new state.
  box->Color = clLime;
  box->Invalidate();
  shot = Shot(form, "owner_drawn_2");
  EXPECT_EQ(At(shot, 20, 10), 0x00FF00u);
  EXPECT_EQ(At(shot, 20 + 10, 10 + 10), 0xFF0000u);
}

TEST_F(OwnerDrawn, FormPaintsUnderItsControls) {
  form->OnPaint = [this](TObject*) {
    form->Canvas->Brush->Color = clGreen;
    form->Canvas->FillRect(TRect(0, 100, 30, 130));
  };
  form->Show();
  QImage shot = Shot(form, "form_paint");
  EXPECT_EQ(At(shot, 0, 100), 0x008000u);
  EXPECT_EQ(At(shot, 29, 129), 0x008000u);
  EXPECT_EQ(At(shot, 30, 129), 0xFFFFFFu);
  EXPECT_EQ(At(shot, 20, 10), 0xFFFF00u);  // the control stays on top
}

TEST_F(OwnerDrawn, FailuresInsideQtEventsReachTheErrorHandlerAndNeverQt) {
  std::vector<String> gemeldet;
  Application->OnException = [&](TObject*, Exception* e) { gemeldet.push_back(e->Message); };
  struct Fall {
    const char* was;
    std::function<void()> ausloesen;
    const char* meldung;
  };
  const Fall faelle[] = {
      // Wider than any bitmap may be: the image is refused before the control paints.
      {"control too large to paint",
       [&] {
         box->Width = 20000;
         box->Invalidate();
       },
       "Bitmap mit 20000"},
      {"a queued call", [] { QTimer::singleShot(0, [] { throw Exception("Fehler im Zeitgeber"); }); },
       "Fehler im Zeitgeber"},
  };
  form->Show();
  Settle();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    gemeldet.clear();
    f.ausloesen();
    Settle();
    // More paint events for the same size report nothing new.
    box->Invalidate();
    Settle();
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_NE(gemeldet[0].find(f.meldung), String::npos) << gemeldet[0];
  }
  Application->OnException = nullptr;
  // A size that can be painted paints again.
  box->Width = 120;
  EXPECT_EQ(At(Shot(form, "owner_drawn_after_failure"), 20 + 10, 10 + 10), 0xFF0000u);
}

TEST_F(OwnerDrawn, ScrollBoxScrollsItsChildren) {
  auto* box = new TScrollBox(form);
  box->Parent = form;
  box->SetBounds(0, 0, 150, 100);
  auto* tall = new TCustomControl(form);
  tall->Parent = box;
  tall->SetBounds(0, 0, 100, 400);
  form->Show();
  Settle();
  auto* view = W<QAbstractScrollArea>(box);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(W(tall)->parentWidget(), view->viewport());
  QScrollBar* bar = view->verticalScrollBar();
  EXPECT_EQ(bar->maximum(), 400 - box->ClientHeight);
  bar->setValue(50);
  Settle();
  EXPECT_EQ(box->VertScrollBar->Position, 50);
  EXPECT_EQ(tall->Top, -50);
  EXPECT_EQ(W(tall)->y(), -50);
  // Code scrolls: the bar follows.
  box->VertScrollBar->Position = 10;
  Settle();
  EXPECT_EQ(bar->value(), 10);
}

}  // namespace
