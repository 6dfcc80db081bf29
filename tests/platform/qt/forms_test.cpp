// Forms on screen: geometry, input routed to the handlers, modal loops and boxes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "screen_fixture.h"

namespace {

using screentest::Q;
using screentest::ScreenTest;

// A small form: a caption bar on top, a memo filling the middle, a button row at the bottom with
// its button anchored to the right edge.
class SampleForm : public TForm {
 public:
  explicit SampleForm(TComponent* owner) : TForm(owner) {
    Caption = "Beispiel";
    SetBounds(100, 80, 416, 339);
    head = new TPanel(this);
    head->Parent = this;
    head->Align = alTop;
    head->Height = 40;
    head->Caption = "Kopf";
    info = new TLabel(this);
    info->Parent = head;
    info->SetBounds(8, 12, 200, 16);
    foot = new TPanel(this);
    foot->Parent = this;
    foot->Align = alBottom;
    foot->Height = 41;
    ok = new TButton(this);
    ok->Parent = foot;
    ok->Caption = "&OK";
    ok->SetBounds(foot->Width - 83, 8, 75, 25);
    ok->Anchors = TAnchors{akRight, akTop};
    memo = new TMemo(this);
    memo->Parent = this;
    memo->Align = alClient;
    edit = new TEdit(this);
    edit->Parent = head;
    edit->SetBounds(216, 10, 150, 21);
    check = new TCheckBox(this);
    check->Parent = foot;
    check->SetBounds(8, 12, 120, 17);
    check->Caption = "Aktiv";
  }
  TPanel* head;
  TPanel* foot;
  TLabel* info;
  TButton* ok;
  TMemo* memo;
  TEdit* edit;
  TCheckBox* check;
};

class FormsOnScreen : public ScreenTest {
 protected:
  void SetUp() override { form = new SampleForm(nullptr); }
  void TearDown() override {
    form->Free();
    ScreenTest::TearDown();
  }
  SampleForm* form = nullptr;
};

QRect Geometry(const TControl* c) { return ScreenTest::W(c) ? ScreenTest::W(c)->geometry() : QRect(); }

TEST_F(FormsOnScreen, WindowAndWidgetsFollowTheLayoutOnResize) {
  form->Show();
  Settle();
  QWidget* window = W(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), Q(u"Beispiel"));
  EXPECT_EQ(window->size(), QSize(form->ClientWidth, form->ClientHeight));
  EXPECT_EQ(Geometry(form->head), QRect(0, 0, form->ClientWidth, 40));
  EXPECT_EQ(Geometry(form->memo), QRect(0, 40, form->ClientWidth, form->ClientHeight - 81));
  EXPECT_EQ(Geometry(form->ok), QRect(form->ClientWidth - 83, 8, 75, 25));

  // The user makes the window larger: the form takes the new size, lays out, and the widgets follow.
  window->resize(600, 450);
  Settle();
  EXPECT_EQ(form->ClientWidth, 600);
  EXPECT_EQ(form->ClientHeight, 450);
  EXPECT_EQ(Geometry(form->head), QRect(0, 0, 600, 40));
  EXPECT_EQ(Geometry(form->foot), QRect(0, 409, 600, 41));
  EXPECT_EQ(Geometry(form->memo), QRect(0, 40, 600, 369));
  EXPECT_EQ(Geometry(form->ok), QRect(600 - 83, 8, 75, 25));

  // Code changes the bounds: the window follows.
  form->ClientWidth = 500;
  Settle();
  EXPECT_EQ(window->width(), 500);
  EXPECT_EQ(Geometry(form->head).width(), 500);
  QImage shot = Shot(form, "sample_form");
  EXPECT_EQ(shot.size(), QSize(500, 450) * shot.devicePixelRatio());
}

// A label sized to its text takes the room its glyphs need on screen; a label without text (a
// thin coloured marker bar) keeps the bounds the program gave it.
TEST_F(FormsOnScreen, LabelWithoutTextKeepsItsBoundsAndATextLabelTakesItsGlyphs) {
  auto* leiste = new TLabel(form);
  leiste->Parent = form->head;
  leiste->SetBounds(220, 4, 80, 3);
  leiste->Color = clRed;
  auto* text = new TLabel(form);
  text->Parent = form->head;
  text->SetBounds(220, 20, 4, 3);
  text->Caption = "Aufträge (12):";
  form->Show();
  Settle();
  EXPECT_EQ(Geometry(leiste), QRect(220, 4, 80, 3));
  EXPECT_GT(Geometry(text).width(), 4);
  EXPECT_GT(Geometry(text).height(), 3);
}

TEST_F(FormsOnScreen, ClickAndKeysReachTheHandlers) {
  int clicks = 0;
  form->ok->OnClick = [&](TObject* s) {
    EXPECT_EQ(s, form->ok);
    ++clicks;
  };
  String pressed;
  form->edit->OnKeyPress = [&](TObject*, char& k) {
    pressed.push_back(k);
    if (k == 'x')
      k = 0;  // swallowed
    else if (k == 'a')
      k = 'A';  // replaced
  };
  int changes = 0;
  form->edit->OnChange = [&](TObject*) { ++changes; };
  form->Show();
  Settle();

  QTest::mouseClick(W(form->ok), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  QWidget* edit = W(form->edit);
  QTest::mouseClick(edit, Qt::LeftButton);
  EXPECT_EQ(form->ActiveControl(), form->edit);
  QTest::keyClicks(edit, "bax");
  QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, Q(u"ä"));
  QApplication::sendEvent(edit, &umlaut);
  EXPECT_EQ(pressed, "bax\xE4");
  EXPECT_EQ(form->edit->Text(), "bA\xE4");
  EXPECT_EQ(changes, 3);
  Settle();
  EXPECT_EQ(W<QLineEdit>(form->edit)->text(), Q(u"bAä"));
  EXPECT_EQ(W<QLineEdit>(form->edit)->cursorPosition(), 3);

  // Backspace and a caret move by the editor, then typing at the caret.
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Right);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, "q");
  EXPECT_EQ(form->edit->Text(), "qA\xE4");

  // Return on the edit goes to the default button.
  form->ok->Default = true;
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicks, 2);
  // Alt + the accelerator of "&OK" clicks the button through the layer, and types nothing.
  QTest::keyClick(edit, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(form->edit->Text(), "qA\xE4");
}

TEST_F(FormsOnScreen, CheckBoxClickTogglesOnceAndMirrors) {
  int clicks = 0;
  form->check->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Settle();
  QTest::mouseClick(W(form->check), Qt::LeftButton);
  Settle();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(form->check->Checked());
  EXPECT_EQ(W<QCheckBox>(form->check)->checkState(), Qt::Checked);
  // Code sets the state: the widget follows.
  form->check->Checked = false;
  Settle();
  EXPECT_EQ(W<QCheckBox>(form->check)->checkState(), Qt::Unchecked);
  EXPECT_EQ(clicks, 2);
}

TEST_F(FormsOnScreen, MouseEventsCarryButtonsShiftAndDouble) {
  std::vector<std::string> log;
  form->info->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    log.push_back("down " + std::to_string(b) + (s.Contains(ssDouble) ? " double" : "") +
                  (s.Contains(ssShift) ? " shift" : "") + " " + std::to_string(x) + "," + std::to_string(y));
  };
  form->info->OnClick = [&](TObject*) { log.push_back("click"); };
  form->info->OnDblClick = [&](TObject*) { log.push_back("dblclick"); };
  form->Show();
  Settle();
  QWidget* label = W(form->info);
  // What the platform sends for a double click: press, release, double click, release.
  QTest::mousePress(label, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
  QTest::mouseRelease(label, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 6), label->mapToGlobal(QPointF(5, 6)), Qt::LeftButton,
                  Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(label, &dbl);
  QTest::mouseRelease(label, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
  std::vector<std::string> want = {"down 0 shift 5,6", "click", "down 0 double shift 5,6", "dblclick"};
  EXPECT_EQ(log, want);
}

TEST_F(FormsOnScreen, Cp1252CaptionShowsAsUnicode) {
  form->info->Caption = "Gerät Größe 10°";
  form->memo->Lines->Add("Zeile 1");
  form->memo->Lines->Add("Maß");
  form->Show();
  Settle();
  EXPECT_EQ(W<QLabel>(form->info)->text(), Q(u"Gerät Größe 10°"));
  EXPECT_EQ(W<QPlainTextEdit>(form->memo)->toPlainText(), Q(u"Zeile 1\nMaß\n"));
  EXPECT_EQ(W<QPushButton>(form->ok)->text(), Q(u"&OK"));
  // A later change reaches the widget.
  form->info->Caption = "Übersicht";
  Settle();
  EXPECT_EQ(W<QLabel>(form->info)->text(), Q(u"Übersicht"));
  form->info->Caption = "Gerät Größe 10°";
  Shot(form, "cp1252_caption");
}

TEST_F(FormsOnScreen, CloseBoxAsksTheForm) {
  bool allow = false;
  int closes = 0;
  form->OnCloseQuery = [&](TObject*, bool& can) { can = allow; };
  form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  form->Show();
  Settle();
  W(form)->close();
  Settle();
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(W(form)->isVisible());
  allow = true;
  W(form)->close();
  Settle();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(W(form)->isVisible());
}

TEST_F(FormsOnScreen, MainMenuCommandsAndShortcuts) {
  auto* menu = new TMainMenu(form);
  auto* file = new TMenuItem(form);
  file->Caption = "&Datei";
  auto* save = new TMenuItem(form);
  save->Caption = "&Speichern";
  save->ShortCut = ShortCut('S', TShiftState{ssCtrl});
  int saves = 0;
  save->OnClick = [&](TObject*) { ++saves; };
  file->Add(save);
  menu->Items->Add(file);
  form->Menu = menu;
  form->Show();
  Settle();
  auto* window = static_cast<vcl::qt::FormWindow*>(W(form));
  ASSERT_NE(window->MenuBar(), nullptr);
  ASSERT_EQ(window->MenuBar()->actions().size(), 1);
  QAction* top = window->MenuBar()->actions()[0];
  EXPECT_EQ(top->text(), Q(u"&Datei"));
  ASSERT_NE(top->menu(), nullptr);
  QAction* item = top->menu()->actions()[0];
  EXPECT_EQ(item->text(), Q(u"&Speichern\tStrg+S"));
  item->trigger();
  EXPECT_EQ(saves, 1);
  // The client area sits below the menu bar and keeps the form's client size; the window is
  // placed so that the menu bar ends at the form's client origin (the window's geometry, inside
  // any frame the window system draws).
  EXPECT_EQ(window->Client()->geometry().top(), window->MenuHeight());
  EXPECT_EQ(window->Client()->height(), form->ClientHeight);
  int x, y;
  form->ClientOrigin(x, y);
  EXPECT_EQ(window->geometry().topLeft() + QPoint(0, window->MenuHeight()), QPoint(x, y));
  QTest::keyClick(W(form->edit), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(form->edit->Text(), "");
  // A changed caption rebuilds the bar.
  file->Caption = "&Projekt";
  Settle();
  EXPECT_EQ(window->MenuBar()->actions()[0]->text(), Q(u"&Projekt"));
  Shot(form, "main_menu");
}

TEST_F(FormsOnScreen, ModalDialogReturnsAfterItsOkButton) {
  form->Show();
  Settle();
  TForm* dialog = new TForm(nullptr);
  dialog->Caption = "Dialog";
  dialog->BorderStyle = bsDialog;
  dialog->SetBounds(150, 150, 300, 200);
  auto* ok = new TButton(dialog);
  ok->Parent = dialog;
  ok->Caption = "OK";
  ok->ModalResult = mrOk;
  ok->SetBounds(100, 100, 75, 25);
  int main_clicks = 0;
  form->ok->OnClick = [&](TObject*) { ++main_clicks; };
  bool saw_window = false;
  QTimer::singleShot(20, [&] {
    saw_window = W(dialog) && W(dialog)->isVisible() && W(dialog)->isModal();
    // The calling form takes no input meanwhile.
    QTest::mouseClick(W(form->ok), Qt::LeftButton);
    QTest::mouseClick(W(ok), Qt::LeftButton);
  });
  int result = dialog->ShowModal();
  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(saw_window);
  EXPECT_EQ(main_clicks, 0);
  EXPECT_FALSE(dialog->Visible());
  Settle();
  EXPECT_FALSE(W(dialog)->isVisible());
  dialog->Free();
}

TEST_F(FormsOnScreen, MessageBoxIsAnsweredWithJa) {
  form->Show();
  Settle();
  QStringList buttons;
  QString default_text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  QTimer::singleShot(20, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    icon = box->icon();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    if (box->defaultButton()) default_text = box->defaultButton()->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == Q(u"Ja")) b->click();
  });
  int r = Application->MessageBox("Gerät löschen?", "Frage", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_EQ(r, IDYES);
  EXPECT_EQ(text, Q(u"Gerät löschen?"));
  EXPECT_EQ(icon, QMessageBox::Question);
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({Q(u"Abbrechen"), Q(u"Ja"), Q(u"Nein")}));
  EXPECT_EQ(default_text, Q(u"Nein"));
}

// Boxes and questions stand above a window of the program that stays on top (a progress window
// shown during a search), so the mouse reaches their buttons; with no such window they stay in the
// normal layer.
TEST_F(FormsOnScreen, BoxesStandAboveTheProgramsStayOnTopWindow) {
  form->Show();
  auto* progress = new TForm(nullptr);
  progress->Caption = "Bitte warten";
  progress->FormStyle = fsStayOnTop;
  progress->SetBounds(120, 100, 300, 80);
  const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
      {"MessageBox", [] { Application->MessageBox("Ende der Liste?", "Frage", MB_YESNO | MB_ICONQUESTION); }},
      {"MessageDlg", [] { MessageDlg("Weiter suchen?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0); }},
      {"ShowMessage", [] { ShowMessage("Nichts gefunden"); }},
      {"InputQuery",
       [] {
         String v;
         InputQuery("Suche", "Begriff", v);
       }},
      {"OpenDialog",
       [] {
         TOpenDialog d(nullptr);
         d.Execute();
       }},
  };
  for (bool onTop : {true, false}) {
    progress->Visible = onTop;
    Settle();
    for (const auto& [name, show] : boxes) {
      SCOPED_TRACE(std::string(name) + (onTop ? " with" : " without") + " a stay-on-top window");
      bool seen = false, above = false;
      QTimer::singleShot(20, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        seen = true;
        above = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box->close();
      });
      show();
      EXPECT_TRUE(seen);
      EXPECT_EQ(above, onTop);
    }
  }
  progress->Free();
}

// A box already open when a window that stays on top shows (the progress window of a timer's work)
// goes into that layer as well, and keeps waiting for its answer.
TEST_F(FormsOnScreen, BoxOpenWhenAStayOnTopWindowShowsIsLiftedAboveIt) {
  form->Show();
  auto* progress = new TForm(nullptr);
  progress->FormStyle = fsStayOnTop;
  progress->SetBounds(120, 100, 300, 80);
  bool seen = false, above = false, waiting = false;
  QTimer::singleShot(20, [&] {
    progress->Show();
    Settle();
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    seen = true;
    waiting = box->isVisible();
    above = box->windowHandle() && box->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    box->close();
  });
  ShowMessage("Nichts gefunden");
  EXPECT_TRUE(seen);
  EXPECT_TRUE(waiting);
  EXPECT_TRUE(above);
  progress->Free();
}

TEST_F(FormsOnScreen, TimersRunOnTheEventLoop) {
  auto* timer = new TTimer(form);
  timer->Interval = 10;
  int ticks = 0;
  timer->OnTimer = [&](TObject*) {
    if (++ticks == 3) timer->Enabled = false;
    form->info->Caption = "Takt " + std::to_string(ticks);
  };
  form->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 3; }, 2000));
  // Switched off in its third tick: a second of the program's time brings no fourth.
  EXPECT_FALSE(timer->Enabled);
  Elapse(1000);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(W<QLabel>(form->info)->text(), Q(u"Takt 3"));
}

}  // namespace

namespace {

// Controls created and freed at run time (rebuilt lists of labels in a panel).
TEST_F(FormsOnScreen, RunTimeControlsComeAndGo) {
  form->Show();
  Settle();
  auto* box = new TPanel(form);
  box->Parent = form->head;
  box->SetBounds(0, 0, 100, 30);
  std::vector<TLabel*> labels;
  for (int i = 0; i < 3; ++i) {
    auto* l = new TLabel(form);
    l->Parent = box;
    l->SetBounds(0, i * 10, 50, 10);
    l->Caption = "Nr. " + std::to_string(i);
    labels.push_back(l);
  }
  Settle();
  QPointer<QWidget> first = W(labels[0]);
  QPointer<QWidget> panel = W(box);
  ASSERT_TRUE(first && panel);
  EXPECT_EQ(first->parentWidget(), panel.data());
  labels[0]->Free();
  Settle();
  EXPECT_TRUE(first.isNull());
  // The panel goes with the labels still on it: no widget of theirs is left behind.
  QPointer<QWidget> second = W(labels[1]);
  box->Free();
  Settle();
  EXPECT_TRUE(panel.isNull());
  EXPECT_TRUE(second.isNull());
  // A click where the panel was reaches the header panel, not a freed control.
  int clicks = 0;
  form->head->OnClick = [&](TObject*) { ++clicks; };
  QTest::mouseClick(W(form->head), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
}

// BringToFront and SendToBack restack the widgets of controls already on screen: the control in
// front covers its overlapping sibling.
TEST_F(FormsOnScreen, BringToFrontRestacksControlsAlreadyShown) {
  auto* unten = new TPanel(form);
  unten->Parent = form->memo->Parent;
  unten->SetBounds(20, 60, 80, 40);
  unten->Color = clYellow;
  auto* oben = new TPanel(form);
  oben->Parent = form->memo->Parent;
  oben->SetBounds(40, 70, 80, 40);
  oben->Color = clBlue;
  form->Show();
  Settle();
  const QPoint mitte = W(unten)->mapTo(W(unten)->window(), QPoint(50, 25));  // in both panels
  const struct {
    std::function<void()> schritt;
    QColor farbe;
  } faelle[] = {{[] {}, QColor(0, 0, 255)},
                {[&] { unten->BringToFront(); }, QColor(255, 255, 0)},
                {[&] {
                   unten->SendToBack();
                   form->memo->SendToBack();
                 },
                 QColor(0, 0, 255)}};
  for (const auto& f : faelle) {
    f.schritt();
    Settle();
    const QImage bild = W(form)->window()->grab().toImage();
    EXPECT_EQ(bild.pixelColor(mitte), f.farbe);
  }
}

}  // namespace

namespace {

TForm* Dialog(const char* caption, TButton*& ok) {
  auto* d = new TForm(nullptr);
  d->Caption = caption;
  d->BorderStyle = bsDialog;
  d->SetBounds(50, 50, 250, 150);
  ok = new TButton(d);
  ok->Parent = d;
  ok->Caption = "OK";
  ok->ModalResult = mrOk;
  ok->SetBounds(10, 10, 75, 25);
  return d;
}

// A dialog opened from a dialog: the inner loop ends first, the outer one goes on until its own
// form is done, and the caller that disabled itself stays disabled meanwhile.
TEST_F(FormsOnScreen, NestedModalDialogs) {
  form->Show();
  Settle();
  TButton* outer_ok = nullptr;
  TButton* inner_ok = nullptr;
  TForm* outer = Dialog("Außen", outer_ok);
  TForm* inner = Dialog("Innen", inner_ok);
  auto* open = new TButton(outer);
  open->Parent = outer;
  open->SetBounds(100, 10, 75, 25);
  int inner_result = -1;
  bool outer_open_after_inner = false;
  open->OnClick = [&](TObject*) {
    QTimer::singleShot(20, [&] { QTest::mouseClick(W(inner_ok), Qt::LeftButton); });
    inner_result = inner->ShowModal();
    outer_open_after_inner = outer->Visible() && W(outer)->isVisible();
  };
  outer->OnShow = [&](TObject*) { form->Enabled = false; };
  outer->OnClose = [&](TObject*, TCloseAction&) { form->Enabled = true; };
  bool main_disabled = false;
  QTimer::singleShot(20, [&] {
    main_disabled = !form->Enabled && W(form)->isEnabled();  // blocked, not greyed
    QTest::mouseClick(W(open), Qt::LeftButton);
    QTimer::singleShot(20, [&] { QTest::mouseClick(W(outer_ok), Qt::LeftButton); });
  });
  EXPECT_EQ(outer->ShowModal(), mrOk);
  EXPECT_EQ(inner_result, mrOk);
  EXPECT_TRUE(outer_open_after_inner);
  EXPECT_TRUE(main_disabled);
  Settle();
  EXPECT_TRUE(W(form)->isEnabled());
  inner->Free();
  outer->Free();
}

}  // namespace

namespace {

// OnResize keeps a minimum client width by setting ClientWidth; the window follows it.
TEST_F(FormsOnScreen, OnResizeEnforcesAMinimumSize) {
  int resizes = 0;
  form->OnResize = [&](TObject*) {
    ++resizes;
    if (form->ClientWidth < 300) form->ClientWidth = 300;
  };
  form->Show();
  Settle();
  W(form)->resize(200, 250);
  Settle();
  EXPECT_GT(resizes, 0);
  EXPECT_EQ(form->ClientWidth, 300);
  EXPECT_EQ(form->ClientHeight, 250);
  EXPECT_EQ(W(form)->size(), QSize(300, 250));
  EXPECT_EQ(Geometry(form->head).width(), 300);
}

}  // namespace

namespace {

// A dialog whose OnClose pumps messages (an end that shows its steps) closes once: the modal loop
// that runs inside the handler does not start the close again.
TEST_F(FormsOnScreen, ModalCloseThatPumpsMessagesRunsOnce) {
  form->Show();
  Settle();
  TButton* dialog_ok = nullptr;
  TForm* dialog = Dialog("Anmeldung", dialog_ok);
  dialog_ok->ModalResult = mrNone;
  dialog_ok->Cancel = true;
  dialog_ok->OnClick = [&](TObject*) { dialog->Close(); };
  int closes = 0;
  dialog->OnClose = [&](TObject*, TCloseAction&) {
    // Before the fix every pump re-entered this handler until the stack ran out.
    if (++closes == 1) {
      Application->ProcessMessages();
      Application->ProcessMessages();
    }
  };
  QTimer::singleShot(20, [&] { QTest::keyClick(W(dialog_ok), Qt::Key_Escape); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(dialog->Visible());
  dialog->Free();
}

}  // namespace

namespace {

// A disabled form keeps its look (captions in the default black and in colours stay as they were,
// nothing is greyed) and takes no mouse and no keys until it is enabled again.
TEST_F(FormsOnScreen, DisabledFormKeepsItsColoursAndTakesNoInput) {
  form->head->Font->Height = -20;
  form->head->Caption = "MMMMMMMM";
  form->check->Font->Color = clNavy;
  int clicks = 0;
  form->ok->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  Settle();
  auto dark = [&](const QImage& shot) {
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (QColor c = shot.pixelColor(x, y); c.red() < 64 && c.green() < 64 && c.blue() < 160) ++n;
    return n;
  };
  const int enabled = dark(Shot(form, "form_enabled"));
  ASSERT_GT(enabled, 100);
  form->Enabled = false;
  EXPECT_EQ(dark(Shot(form, "form_disabled")), enabled);
  QTest::mouseClick(W(form->ok), Qt::LeftButton);
  QTest::keyClick(W(form->edit), Qt::Key_A);
  Settle();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form->edit->Text(), "");
  form->Enabled = true;
  Settle();
  QTest::mouseClick(W(form->ok), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// A font colour set after the control was mirrored (the program sets Font->Color, which marks
// no change) shows at the next mirror pass.
TEST_F(FormsOnScreen, FontColourSetLaterShows) {
  form->info->Caption = "DB Verbindung aktiv";
  form->info->Font->Color = RGB(96, 96, 96);
  form->Show();
  Settle();
  form->info->Font->Color = clGreen;
  Application->ProcessMessages();
  Settle();
  EXPECT_EQ(W(form->info)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

}  // namespace
