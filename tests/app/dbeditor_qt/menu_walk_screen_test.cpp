// Every menu item of the database editor's windows, clicked on screen (Qt backend) in one program
// start: the forms are created as the program creates them, without a database. Each enabled item
// with a command is clicked, every box and modal window it opens is closed, and the click must show
// something: a box, a window, a launched program or a changed state of the forms. An item without a
// command, or whose click shows nothing, stands in menu_not_built.txt (form | item | why); a listed
// item that shows something fails the walk. The open main menu is grabbed into <build>/screens/.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/programmstart.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/start/anmeldung.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/foundation/fortschritt.h"
#include "editor_forms.h"
#include "platform/qt/screen_fixture.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"
#include "support/menu_walk.h"

namespace {

using namespace dbeditor;

class EditorMenuWalk : public editorscreen::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    TestordnerAnlegen("dbeditor_menu_walk", {"Kunde/Konfiguration", "Temp"});
    ProgrammOrdnerSetzen();
    ParameterSetzen({"-"});
    editorscreen::FormenErzeugen();
    Form1->Show();
    // No login and no connect: the start timer is not run, the walk has no database.
    Form1->frm1_tmrConnect->Enabled = false;
    Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    // A records page with one row, so that the record dialog has a row to show.
    Form1->frm1_lb6_Felder->Items->Add("|Name|Ort|");
    Form1->frm1_lb6_Felder->Items->Add("|String|String|");
    Form1->frm1_lb6_Felder->Items->Add("|40|40|");
    Form1->frm1_lb6_Felder->Items->Add("|1|2|");
    Form1->frm1_lb6_Felder->Items->Add("|0|1|");
    Form1->frm1_grd6_Inhalt->ColCount = 3;
    Form1->frm1_grd6_Inhalt->RowCount = 4;
    Form1->frm1_grd6_Inhalt->Cells[0][0] = "|Name|Ort|";
    Form1->frm1_grd6_Inhalt->Cells[0][1] = "|Anton|Ulm|";
    Form1->frm1_grd6_Inhalt->Cells[0][2] = "|Berta|Köln|";
    Form1->frm1_grd6_Inhalt->Cells[0][3] = "|Carla|Bonn|";
    Form1->frm1_pan6_Info->Hint = "adressen";
    // The fields page with three fields, for the field administration.
    Form1->Felderseite->frm1_grd7_Fields->RowCount = 4;
    Form1->Felderseite->frm1_grd7_Fields->Cells[0][0] = "|Nr.|Bezeichnung|Feld Typ|Feld Len.|";
    Form1->Felderseite->frm1_grd7_Fields->Cells[0][1] = "|FELD_ID|Integer|4|0|1|0|0||||0|";
    Form1->Felderseite->frm1_grd7_Fields->Cells[0][2] = "|Name|String|40|1|2|0|40|latin1_german1_ci|||0|";
    Form1->Felderseite->frm1_grd7_Fields->Cells[0][3] = "|Ort|String|40|2|3|0|40|latin1_german1_ci|||-1|";
    Antworter();
    qApp->installEventFilter(&fenster_);
    Settle();
  }
  void TearDown() override {
    qApp->removeEventFilter(&fenster_);
    helfer_.stop();
    editorscreen::FormenFreigeben();
    EditorScreenTest::TearDown();
  }
  // The walk's helper (support/menu_walk.h); the open main menu the test grabs stays open.
  void Antworter() {
    menuwalk::Antworter a;
    a.Texte = &meldungen;
    a.Fehlerboxen = &fehlerboxen;
    a.OffenesMenue = &offenesMenue_;
    a.Starten(helfer_);
  }

  // Walks the main menu and the named popup menus of `form` (support/menu_walk.h); a window the
  // command showed without waiting is closed again as a user closes it; the walk's form stays.
  void Gehen(TCustomForm* form, std::set<std::string>& tot, std::set<std::string>& lebt) {
    menuwalk::Gang gang;
    gang.Launcher = launcher;
    gang.Texte = &meldungen;
    gang.Fehlerboxen = &fehlerboxen;
    gang.Fenster = &fenster_;
    gang.Gesehen = &gesehen;
    gang.NichtKlicken = kNichtKlicken;
    gang.Aufraeumen = [](TCustomForm* f) { menuwalk::Zurueck(Form1, f); };
    gang.Gehen(form, tot, lebt);
  }

  void MenueAufnehmen(TCustomForm* form, const char* bild) {
    Settle();
    auto* fenster = static_cast<vcl::qt::FormWindow*>(W(form));
    ASSERT_NE(fenster->MenuBar(), nullptr);
    QPointer<QMenu> menue;
    for (QAction* a : fenster->MenuBar()->actions())
      if (!menue && a->menu() && a->isVisible()) menue = a->menu();
    ASSERT_NE(menue, nullptr);
    offenesMenue_ = menue;
    menue->popup(fenster->mapToGlobal(QPoint(20, 20)));
    Elapse(100);
    ASSERT_FALSE(menue.isNull());
    const QImage png = menue->grab().toImage();
    menue->close();
    offenesMenue_ = nullptr;
    EXPECT_FALSE(png.isNull());
    png.save(QString::fromStdString(std::string(VELORIN_BUILD_DIR "/screens/") + bild + ".png"));
  }

  // Items not clicked here: the walk would end with them. Their own tests click them.
  const std::set<std::string> kNichtKlicken = {
      "Form1 | frm1_MenuDatei_Beenden",  // ends the program (start tests)
  };
  menuwalk::Fensterzaehler fenster_;
  QTimer helfer_;
  QWidget* offenesMenue_ = nullptr;
  std::string meldungen;                 // the texts of the boxes the walk closed
  std::vector<std::string> fehlerboxen;  // those with the error icon, each with its item
  std::set<std::string> gesehen;         // every item the walk met
};

TEST_F(EditorMenuWalk, EveryItemOfEveryMenuDoesSomethingOrIsListedWithItsReason) {
  struct Formular {
    TCustomForm* form;
    const char* bild;  // the open menu's picture; nullptr for a form walked without one
  };
  const Formular formulare[] = {
      {Form1, "dbeditor_menuwalk_main"},
      {Form2, "dbeditor_menuwalk_record"},
      {Form5, "dbeditor_menuwalk_fields"},
      {Form6, nullptr},
      {Form7, nullptr},
  };
  std::set<std::string> tot, lebt;
  for (const Formular& f : formulare) {
    ASSERT_NE(f.form, nullptr);
    SCOPED_TRACE(f.form->Name());
    if (f.form == Form2) {
      Form2->frm2_lblTitel->Caption = "MySQL : adressen";
      Form2->frm2_lblTitel->Hint = "|MySQL|adressen|||";
      Form2->frm2_lblRow->Caption = "2";
    } else if (f.form == Form5) {
      Form5->frm5_lblTitel->Caption = "MySQL : adressen";
      Form5->frm5_lblTitel->Hint = "|MySQL|adressen|||";
      Form5->frm5_lblRow->Caption = "2";
    }
    if (f.form != Form1) {
      f.form->Tag = 1;
      f.form->Show();  // shown without waiting, so that its menu is on screen while it is walked
      Elapse(400);
    }
    if (f.bild) MenueAufnehmen(f.form, f.bild);
    Gehen(f.form, tot, lebt);
    if (f.form != Form1) f.form->Close();
    Settle();
    Form1->Enabled = true;
  }
  // Every item of the dialogs' menus (main menus and named popups) was met by the walk.
  for (const Formular& f : formulare) {
    if (f.form == Form1) continue;
    for (int i = 0; i < f.form->ComponentCount; ++i) {
      auto* m = dynamic_cast<TMenuItem*>(f.form->Components[i]);
      if (!m || m->Count > 0 || m->IsLine() || m->Tag == 9998 || m->Name().empty()) continue;
      if (menuwalk::Erreichbar(m)) {
        EXPECT_TRUE(gesehen.count(Cp1252ToUtf8(f.form->Name() + " | " + m->Name()))) << m->Name();
      }
    }
  }
  // Every window closed again: only the main window is left.
  for (int i = 0; i < Screen->FormCount; ++i) {
    TCustomForm* f = Screen->Forms[i];
    EXPECT_TRUE(f == Form1 || !f->Visible) << f->Name();
  }
  menuwalk::Pruefen(VELORIN_EDITOR_MENU_NOT_BUILT, tot, lebt, true, nullptr, &fehlerboxen);
}

}  // namespace
