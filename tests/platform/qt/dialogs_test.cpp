// Input boxes and common dialogs on screen: what the dialog shows and what comes back.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <sstream>

#include "platform/vcl/forms/dialogs.h"
#include "screen_fixture.h"

namespace {

using screentest::Q;
using screentest::ScreenTest;

// Answers the next dialog of type D once it is the active modal window; a loaded machine may take
// a while to show it, so the look repeats until it is there (the screen guard ends a dialog that
// never comes).
template <class D>
void WhenShown(std::function<void(D*)> act) {
  QTimer::singleShot(20, [act] {
    if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget()))
      act(d);
    else
      WhenShown<D>(act);
  });
}

class DialogsOnScreen : public ScreenTest {};

// A box nobody answers does not wait for ever: the guard ends it with its default button after a
// while and names it; the test would fail for it at its end.
TEST_F(DialogsOnScreen, ABoxNobodyAnswersIsEndedAndNamed) {
  const int frist = screentest::WachfristSetzen(300);
  EXPECT_EQ(Application->MessageBox("Niemand antwortet", "Probe", MB_YESNO | MB_DEFBUTTON2), IDNO);
  screentest::WachfristSetzen(frist);
  EXPECT_EQ(screentest::UnbeantworteteNehmen(), std::vector<std::string>{"\"Probe\": \"Niemand antwortet\""});
}

// A closed box counts as expected once its text is read: find() and Lesen() read the boxes that hold
// the part, empty() and Alle() all of them (empty() is true once none is left unread), printing
// reads none; a box found open again by the timer is noted once. The boxes nobody read are named
// when the list goes.
TEST_F(DialogsOnScreen, ClosedBoxesCountOnlyWhenRead) {
  const struct {
    const char* lesen;  // how the test reads: "find:<part>", "lesen:<part>", "empty", "alle", "print"
    std::vector<std::string> ungelesen;
  } faelle[] = {
      {"find:Dru", {"Keine Verbindung", "Fehler 7"}},
      {"lesen:Fehler", {"Keine Verbindung", "Drucker fehlt"}},
      {"find:nirgends", {"Keine Verbindung", "Drucker fehlt", "Fehler 7"}},
      {"empty", {}},
      {"alle", {}},
      {"print", {"Keine Verbindung", "Drucker fehlt", "Fehler 7"}},
  };
  for (const auto& f : faelle) {
    {
      screentest::Boxtexte t;
      QMessageBox box(QMessageBox::Warning, "Probe", "Keine Verbindung", QMessageBox::Ok);
      t.Aufnehmen(&box);
      t.Aufnehmen(&box);
      t.Hinzu("Drucker fehlt");
      t.Hinzu("Fehler 7");
      EXPECT_EQ(t.Anzahl(), 3u);
      const std::string wie = f.lesen;
      if (wie.rfind("find:", 0) == 0) {
        EXPECT_EQ(t.find(wie.substr(5)),
                  (std::string("Keine Verbindung; Drucker fehlt; Fehler 7; ").find(wie.substr(5))));
      } else if (wie.rfind("lesen:", 0) == 0) {
        EXPECT_TRUE(t.Lesen(wie.substr(6)));
      } else if (wie == "empty") {
        EXPECT_TRUE(t.Lesen("Fehler"));
        EXPECT_FALSE(t.empty());
        EXPECT_TRUE(t.empty());
      } else if (wie == "alle") {
        EXPECT_EQ(t.Alle(), "Keine Verbindung; Drucker fehlt; Fehler 7; ");
      } else {
        std::ostringstream os;
        os << t;
        EXPECT_EQ(os.str(), "Keine Verbindung; Drucker fehlt; Fehler 7; ");
      }
    }
    EXPECT_EQ(screentest::UngeleseneNehmen(), f.ungelesen) << f.lesen;
  }
}

TEST_F(DialogsOnScreen, InputQueryOkAndCancel) {
  QString label, shown;
  WhenShown<QInputDialog>([&](QInputDialog* d) {
    label = d->labelText();
    shown = d->textValue();
    d->setTextValue(Q(u"Gerät 2"));
    d->accept();
  });
  String value = "alt";
  EXPECT_TRUE(InputQuery("Name", "Neuer Name für das Gerät:", value));
  EXPECT_EQ(value, "Gerät 2");
  EXPECT_EQ(label, Q(u"Neuer Name für das Gerät:"));
  EXPECT_EQ(shown, Q(u"alt"));

  WhenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
  EXPECT_EQ(InputBox("Name", "Name:", "Vorgabe"), "Vorgabe");
}

TEST_F(DialogsOnScreen, OpenDialogShowsFiltersAndReturnsTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath(Q(u"bericht.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  TOpenDialog dlg(nullptr);
  dlg.Filter = "Text|*.txt|Alle|*.*";
  dlg.FilterIndex = 2;
  dlg.InitialDir = vcl::qt::FromQt(dir.path());
  dlg.Title = "Öffnen";
  QStringList filters;
  QString selected_filter, title;
  WhenShown<QFileDialog>([&](QFileDialog* d) {
    filters = d->nameFilters();
    selected_filter = d->selectedNameFilter();
    title = d->windowTitle();
    d->selectNameFilter(filters.value(0));
    // Typed into the name field as a user does: the dialog's selectFile() leaves the field alone
    // while it has the focus, which a shown dialog gives it.
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(Q(u"bericht.txt"));
    QMetaObject::invokeMethod(d, "accept");
  });
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(filters, QStringList({Q(u"Text (*.txt)"), Q(u"Alle (*)")}));
  EXPECT_EQ(selected_filter, Q(u"Alle (*)"));
  EXPECT_EQ(title, Q(u"Öffnen"));
  EXPECT_EQ(dlg.FileName, vcl::qt::FromQt(file.fileName()));
  EXPECT_EQ(dlg.FilterIndex, 1);
  EXPECT_EQ(dlg.Files->Count, 1);

  WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_FALSE(dlg.Execute());
}

TEST_F(DialogsOnScreen, ColorDialogGivesTColor) {
  TColorDialog dlg(nullptr);
  dlg.Color = clRed;
  QColor initial;
  WhenShown<QColorDialog>([&](QColorDialog* d) {
    initial = d->currentColor();
    d->setCurrentColor(QColor(0x12, 0x34, 0x56));
    d->accept();
  });
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(initial, QColor(255, 0, 0));
  EXPECT_EQ(dlg.Color, RGB(0x12, 0x34, 0x56));
}

}  // namespace
