// Every menu item of the main window and of the dialogs it opens, clicked on screen (Qt backend) in
// one program start: the forms are created as the program creates them, without a database. Each
// enabled item with a command is clicked, every box and modal window it opens is closed, and the
// click must show something: a box, a window, a popup, a launched program or a changed state of
// the forms. An item without a command, or whose click shows nothing, stands in menu_not_built.txt
// (form | item | why it does nothing); a listed item that shows something, or that the walk does not
// meet, fails the walk. One open menu per form is grabbed into <build>/screens/.
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/components/akeditor.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/konfiguration.h"
#include "app/mainwindow/mainform.h"
#include "app/mainwindow/programstart.h"
#include "app/objects/recorddialog.h"
#include "app/reports/journal.h"
#include "app/reports/templates.h"
#include "app/patches/geraetpatch.h"
#include "app/racks/schrankeditor.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"
#include "support/app_screen_fixture.h"
#include "support/netz_fake.h"
#include "support/menu_walk.h"
#include "support/optionsdatei.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class MenuWalk : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("menu_walk_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    const std::string prog = dir_.string() + "/";
    std::filesystem::create_directories(prog + "Kunde/Konfiguration");
    // The help assistant off: the start would show it on a timer of its own, and its menu command
    // switches on that setting, so the click would meet whichever state the start had reached.
    std::ofstream(prog + "Kunde/kunde.ini") << "[Allgemein]\r\nPasswort=0\r\nNoUpdate=1\r\n"
                                            << "[Assistent]\r\nAktiv=0\r\n";
    OptionsdateiAnlegen(prog + "Kunde/Konfiguration");
    std::ofstream(prog + "Kunde/Konfiguration/benutzer.ini") << "|Kunde||0" << std::string(98, '1') << "||\r\n";
    SetProgramFolderForTests(prog);
    SetParamsForTests({"-nostart"});
    auto launcher = std::make_unique<RecordingLauncher>();
    launcher_ = launcher.get();
    SetLauncher(std::move(launcher));
    // The network lists browse an empty neighbourhood instead of the network.
    netztest::NetzFakeSetzen();
    FormulareErzeugen();
    StartBeendet();
    // Every right, so that the commands get past their checks.
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    // One document template, so that the three template submenus hold an item each.
    std::filesystem::create_directories(Form1->zVorlagenPfad);
    std::ofstream(Form1->zVorlagenPfad + "Vorlage_Blatt.rtf") << "{\\rtf1 <G_NAM>}";
    Vorlagen(1, 0, "", "", nullptr);
    // The reports of a used program, so that the report commands have their files to open.
    std::filesystem::create_directories(ToSystemPath(Form1->zBerichtePfad));
    for (int art = 2; art <= 6; ++art) std::ofstream(ToSystemPath(Form1->zBerichtePfad + BerichtDatei(art))) << "Bericht\r\n";
    Antworter();
    qApp->installEventFilter(&fenster_);
  }
  void TearDown() override {
    qApp->removeEventFilter(&fenster_);
    helfer_.stop();
    // The forms in the reverse order of their creation; the main window and the progress window
    // last, by the fixture.
    for (int i = Screen->FormCount - 1; i >= 0; --i) {
      TCustomForm* f = Screen->Forms[i];
      if (f != Form1 && f != Form99) delete f;
    }
    Form2 = nullptr;
    Form3 = nullptr;
    Form13 = nullptr;
    Form14 = nullptr;
    Form23 = nullptr;
    Form33 = nullptr;
    AppScreenTest::TearDown();
    SetParamsForTests({});
    net::SetBrowser(nullptr);
    SetResolver(nullptr);
    SetProgramFolderForTests("");
  }
  // Every 30 ms, as a user who agrees to everything: a box gets its Yes or OK (a question with Yes
  // and No cannot be closed, and No to "leave the editor?" would keep the editor open), a popup and
  // a file dialog are closed, any other modal window goes through its close box. Every window
  // counts, nested ones too.
  void Antworter() {
    helfer_.callOnTimeout([this] {
      bool boxen = false;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        boxen = true;
        gangTexte_ += box->text().toStdString() + "; ";
        QAbstractButton* ja = box->escapeButton() ? box->escapeButton() : static_cast<QAbstractButton*>(box->defaultButton());
        for (QAbstractButton* b : box->buttons())
          if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole) ja = b;
        if (!ja && !box->buttons().isEmpty()) ja = box->buttons().first();
        if (ja) ja->click();
      }
      // Windows close only while no box is open: closing may ask first, and a second close while
      // that question waits would ask again inside it.
      if (boxen) return;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<QMenu*>(w) && w != offenesMenue_) {
          w->close();
        } else if (auto* d = qobject_cast<QDialog*>(w); d && !qobject_cast<QMessageBox*>(w)) {
          d->reject();
        } else if (w->isModal() && !qobject_cast<QMessageBox*>(w)) {
          w->close();
        }
      }
    });
    helfer_.start(30);
  }

  // Walks the main menu and the named popup menus of `form` (support/menu_walk.h); a window a
  // command showed without waiting is closed again as a user closes it (its close handler runs,
  // so toggles such as the assistant's know it is gone); the walk's form stays.
  void Gehen(TCustomForm* form, std::set<std::string>& tot, std::set<std::string>& lebt, std::set<std::string>& gesehen) {
    menuwalk::Gang gang;
    gang.Gesehen = &gesehen;
    gang.Launcher = launcher_;
    gang.Texte = &gangTexte_;
    gang.Fenster = &fenster_;
    gang.NichtKlicken = kNichtKlicken;
    gang.Aufraeumen = [](TCustomForm* f) {
      for (int i = 0; i < Screen->FormCount; ++i) {
        TCustomForm* w = Screen->Forms[i];
        if (w != Form1 && w != f && w->Visible) w->Close();
      }
      if (!f->Visible) f->Show();
      Form1->Enabled = true;
      f->Enabled = true;
    };
    gang.Gehen(form, tot, lebt);
  }

  // Opens the first menu of the form's bar on screen and grabs it.
  void MenueAufnehmen(TCustomForm* form, const char* bild) {
    Settle();  // the bar mirrors the menu items as they are now
    auto* fenster = static_cast<vcl::qt::FormWindow*>(W(form));
    ASSERT_NE(fenster->MenuBar(), nullptr);
    QPointer<QMenu> menue;
    for (QAction* a : fenster->MenuBar()->actions())
      if (!menue && a->menu() && a->isVisible()) menue = a->menu();
    ASSERT_NE(menue, nullptr);
    offenesMenue_ = menue;  // the helper leaves it open
    menue->popup(fenster->mapToGlobal(QPoint(20, 20)));
    QTest::qWait(100);
    ASSERT_FALSE(menue.isNull());
    const QImage png = menue->grab().toImage();
    menue->close();
    offenesMenue_ = nullptr;
    EXPECT_FALSE(png.isNull());
    png.save(QString::fromStdString(std::string(VELORIN_BUILD_DIR "/screens/") + bild + ".png"));
  }

  // Items not clicked here: the walk would end with them. Their own tests click them.
  const std::set<std::string> kNichtKlicken = {
      "Form1 | frm1_MenuDatei_Beenden",  // ends the program (program end tests)
      // Open the rack editor modally; the walk shows and walks it as a form of its own. Its
      // close asks about unsaved changes while its start timer shows boxes, which the walk's
      // answers cannot always end (the rack editor's screen test opens and closes it).
      "Form1 | frm1_MenuSchrank_Editor",
      "Form1 | &Eigenschaften > Schran&kverwaltung...",
      "Form23 | frm23_menuNetze_Editor",
  };
  RecordingLauncher* launcher_ = nullptr;
  menuwalk::Fensterzaehler fenster_;
  QTimer helfer_;
  std::string gangTexte_;  // every box the walk answered: a box counts as an item's effect
  QWidget* offenesMenue_ = nullptr;
};

TEST_F(MenuWalk, EveryItemOfEveryMenuDoesSomethingOrIsListedAsNotBuilt) {
  struct Formular {
    TCustomForm* form;
    const char* bild;  // the open menu's screenshot; nullptr for a form without a menu bar
  };
  const Formular formulare[] = {
      {Form1, "menuwalk_mainwindow"}, {Form14, "menuwalk_rackeditor"}, {Form23, "menuwalk_lineeditor"},
      {Form33, nullptr},          {Form3, nullptr},                 {Form13, nullptr},
  };
  // The menu bars that the painter fills to the window's edge end in their disabled filler.
  for (TForm* f : std::initializer_list<TForm*>{Form1, Form2, Form14}) {
    SCOPED_TRACE(f->Name());
    ASSERT_NE(f->Menu, nullptr);
    TMenuItem* bar = f->Menu->Items;
    TMenuItem* fueller = bar->Items[bar->Count - 1];
    EXPECT_EQ(fueller->Tag, 9998);
    EXPECT_FALSE(fueller->Enabled);
    EXPECT_EQ(fueller->OnClick, nullptr);
  }
  EXPECT_EQ(Form2->FindComponent("frm2_MenuGeraet_Pseudo")->Tag, 9998);
  EXPECT_EQ(Form14->FindComponent("frm14_MenuSchrank_Pseudo")->Tag, 9998);

  std::set<std::string> tot, lebt, gesehen;
  for (const Formular& f : formulare) {
    ASSERT_NE(f.form, nullptr);
    SCOPED_TRACE(f.form->Name());
    if (f.form != Form1) {
      // Shown without waiting, so that its menu is on screen while the walk clicks it.
      f.form->Show();
      QTest::qWait(300);
    }
    if (f.bild) MenueAufnehmen(f.form, f.bild);
    Gehen(f.form, tot, lebt, gesehen);
    if (f.form != Form1) f.form->Hide();
  }
  // The list stays true: a listed item that shows something works now, and a listed item the walk
  // never met is gone or renamed.
  menuwalk::Pruefen(VELORIN_MENU_NOT_BUILT, tot, lebt, true, &gesehen);
}

}  // namespace
