// Every menu item of the database editor's windows, clicked on screen (Qt backend) in one program
// start: the forms are created as the program creates them, without a database. Each enabled item
// with a command is clicked, every box and modal window it opens is closed, and the click must show
// something: a box, a window, a launched program or a changed state of the forms. An item without a
// command, or whose click shows nothing, stands in menu_not_built.txt (form | item | why); a listed
// item that shows something fails the walk. The open main menu is grabbed into <build>/screens/.
#include <unistd.h>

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

#include "app/dbeditor/start/anmeldung.h"
#include "app/dbeditor/datensatz/datensatz.h"
#include "app/dbeditor/felder/feldverwaltung.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/programmstart.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/suche/suche.h"
#include "app/foundation/progress.h"
#include "platform/qt/screen_fixture.h"
#include "editor_forms.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace {

using namespace dbeditor;

// "Form1 | frm1_MenuDB_Status" or "Form7 | frm7_popFunktionen > Löschen" -> the reason.
std::map<std::string, std::string> NichtGebaut() {
  std::map<std::string, std::string> liste;
  std::ifstream in(VELORIN_EDITOR_MENU_NOT_BUILT);
  for (std::string zeile; std::getline(in, zeile);) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.empty() || zeile[0] == '#') continue;
    const size_t a = zeile.find(" | "), b = zeile.find(" | ", a == std::string::npos ? 0 : a + 3);
    if (a == std::string::npos || b == std::string::npos) {
      ADD_FAILURE() << "menu_not_built.txt: no reason in \"" << zeile << "\"";
      continue;
    }
    liste[zeile.substr(0, b)] = zeile.substr(b + 3);
  }
  return liste;
}

// What a user could notice of the forms: shown windows, captions, texts, places, checks, pages,
// grid rows, status panels, timers and menu items.
std::string Zustand() {
  std::string z;
  auto zahl = [&z](long long v) { z += std::to_string(v) + ","; };
  for (int f = 0; f < Screen->FormCount; ++f) {
    TCustomForm* form = Screen->Forms[f];
    z += form->Name() + ":" + std::to_string(form->Visible()) + ":";
    for (int i = 0; i < form->ComponentCount; ++i) {
      TComponent* c = form->Components[i];
      zahl(c->Tag);
      if (auto* k = dynamic_cast<TControl*>(c)) {
        z += k->Caption() + ";";
        zahl(k->Visible());
        zahl(k->Enabled());
        zahl(k->Left);
        zahl(k->Top);
        zahl(k->Width);
        zahl(k->Height);
      }
      if (auto* e = dynamic_cast<TCustomEdit*>(c)) z += e->Text() + ";";
      if (auto* e = dynamic_cast<TCustomComboBox*>(c)) z += e->Text() + ";";
      if (auto* e = dynamic_cast<TCheckBox*>(c)) zahl(e->Checked());
      if (auto* p = dynamic_cast<TPageControl*>(c)) zahl(p->ActivePageIndex);
      if (auto* g = dynamic_cast<TStringGrid*>(c)) {
        zahl(g->RowCount);
        for (int r = 0; r < g->RowCount && r < 3; ++r) z += g->Cells[0][r] + g->Cells[1][r] + ";";
      }
      if (auto* s = dynamic_cast<TStatusBar*>(c))
        for (int p = 0; p < s->Panels->Count; ++p) z += s->Panels->Items[p]->Text + ";";
      if (auto* t = dynamic_cast<TTimer*>(c)) zahl(t->Enabled);
      if (auto* m = dynamic_cast<TMenuItem*>(c)) {
        z += m->Caption() + ";";
        zahl(m->Checked);
        zahl(m->Enabled);
        zahl(m->Visible);
      }
    }
  }
  return z;
}

// Counts the windows shown: boxes, dialogs, forms and popups.
class Fensterzaehler : public QObject {
 public:
  int Gezeigt = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) ++Gezeigt;
    return false;
  }
};

class EditorMenuWalk : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("dbeditor_menu_walk_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    const std::string prog = dir_.string() + "/";
    for (const char* d : {"Kunde/Konfiguration", "Temp"}) std::filesystem::create_directories(prog + d);
    SetProgramFolderForTests(prog);
    SetParamsForTests({"-"});
    auto launcher = std::make_unique<RecordingLauncher>();
    launcher_ = launcher.get();
    SetLauncher(std::move(launcher));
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
    Form1->frm1_grd7_Fields->RowCount = 4;
    Form1->frm1_grd7_Fields->Cells[0][0] = "|Nr.|Bezeichnung|Feld Typ|Feld Len.|";
    Form1->frm1_grd7_Fields->Cells[0][1] = "|FELD_ID|Integer|4|0|1|0|0||||0|";
    Form1->frm1_grd7_Fields->Cells[0][2] = "|Name|String|40|1|2|0|40|latin1_german1_ci|||0|";
    Form1->frm1_grd7_Fields->Cells[0][3] = "|Ort|String|40|2|3|0|40|latin1_german1_ci|||-1|";
    Antworter();
    qApp->installEventFilter(&fenster_);
    Settle();
  }
  void TearDown() override {
    qApp->removeEventFilter(&fenster_);
    helfer_.stop();
    editorscreen::FormenFreigeben();
    SetParamsForTests({});
    SetLauncher(nullptr);
    SetProgramFolderForTests("");
    std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }
  // Every 30 ms, as a user who agrees to everything: a box gets its Yes or OK, a popup and a file
  // dialog are closed, any other modal window goes through its close box.
  void Antworter() {
    helfer_.callOnTimeout([this] {
      bool boxen = false;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        boxen = true;
        texte += box->text().toStdString() + "; ";
        QAbstractButton* ja =
            box->escapeButton() ? box->escapeButton() : static_cast<QAbstractButton*>(box->defaultButton());
        for (QAbstractButton* b : box->buttons())
          if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole) ja = b;
        if (!ja && !box->buttons().isEmpty()) ja = box->buttons().first();
        if (ja) ja->click();
      }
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

  struct Punkt {
    std::string Pfad;
    std::vector<int> Indizes;
  };
  static void Sammeln(TMenuItem* menue, const std::string& pfad, std::vector<int> indizes, std::vector<Punkt>& out) {
    for (int i = 0; i < menue->Count; ++i) {
      TMenuItem* item = menue->Items[i];
      if (item->Caption == "-") continue;
      std::vector<int> weiter = indizes;
      weiter.push_back(i);
      const std::string p = pfad.empty() ? item->Caption() : pfad + " > " + item->Caption();
      out.push_back({p, weiter});
      Sammeln(item, p, weiter, out);
    }
  }
  static TMenuItem* Folgen(TMenuItem* wurzel, const Punkt& p) {
    TMenuItem* item = wurzel;
    for (int i : p.Indizes) {
      if (!item || i >= item->Count) return nullptr;
      item = item->Items[i];
    }
    return item;
  }

  // Walks the main menu and the named popup menus of `form`: the keys of the dead items (no
  // command, or a click that changes nothing) and of those that surely did something.
  void Gehen(TCustomForm* form, std::set<std::string>& tot, std::set<std::string>& lebt) {
    std::vector<std::pair<TMenuItem*, std::string>> wurzeln;
    if (auto* f = dynamic_cast<TForm*>(form); f && f->Menu) wurzeln.push_back({f->Menu->Items, ""});
    for (int i = 0; i < form->ComponentCount; ++i)
      if (auto* p = dynamic_cast<TPopupMenu*>(form->Components[i]); p && !p->Name().empty())
        wurzeln.push_back({p->Items, p->Name()});
    for (const auto& [wurzel, name] : wurzeln) {
      std::vector<Punkt> punkte;
      Sammeln(wurzel, name, {}, punkte);
      for (const Punkt& p : punkte) {
        TMenuItem* item = Folgen(wurzel, p);
        if (!item || item->Count > 0 || item->Tag == 9998) continue;  // gone, a submenu or the bar's filler
        const std::string schluessel =
            Cp1252ToUtf8(form->Name() + " | " + (item->Name().empty() ? p.Pfad : std::string(item->Name())));
        gesehen.insert(schluessel);
        if (kNichtKlicken.count(schluessel)) continue;
        if (!item->OnClick) {
          tot.insert(schluessel);
          continue;
        }
        if (!item->Enabled || !item->Visible) continue;
        const std::string vorher = Zustand();
        const size_t aufrufe = launcher_->Calls.size(), texte = this->texte.size();
        const int gezeigt = fenster_.Gezeigt;
        if (std::getenv("MENU_WALK_TRACE")) std::cerr << "click " << schluessel << " / " << p.Pfad << std::endl;
        item->Click();
        QTest::qWait(40);
        const bool sicher =
            launcher_->Calls.size() != aufrufe || this->texte.size() != texte || fenster_.Gezeigt != gezeigt;
        if (sicher)
          lebt.insert(schluessel);
        else if (Zustand() == vorher)
          tot.insert(schluessel);
        // A window the command showed without waiting is closed again as a user closes it.
        for (int i = 0; i < Screen->FormCount; ++i) {
          TCustomForm* f = Screen->Forms[i];
          if (f != Form1 && f != form && f->Visible) f->Close();
        }
        if (!form->Visible) form->Show();
        Form1->Enabled = true;
        form->Enabled = true;
      }
    }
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
      "Form1 | frm1_MenuDatei_Beenden",  // ends the program (start tests)
  };
  std::filesystem::path dir_;
  RecordingLauncher* launcher_ = nullptr;
  Fensterzaehler fenster_;
  QTimer helfer_;
  QWidget* offenesMenue_ = nullptr;
  std::string texte;
  std::set<std::string> gesehen;  // every item the walk met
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
      QTest::qWait(400);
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
      bool erreichbar = true;
      for (TMenuItem* o = m; o && o->Parent(); o = o->Parent()) erreichbar = erreichbar && o->Visible && o->Enabled;
      if (erreichbar) {
        EXPECT_TRUE(gesehen.count(Cp1252ToUtf8(f.form->Name() + " | " + m->Name()))) << m->Name();
      }
    }
  }
  // Every window closed again: only the main window is left.
  for (int i = 0; i < Screen->FormCount; ++i) {
    TCustomForm* f = Screen->Forms[i];
    EXPECT_TRUE(f == Form1 || !f->Visible) << f->Name();
  }
  const std::map<std::string, std::string> liste = NichtGebaut();
  for (const std::string& k : tot) {
    EXPECT_TRUE(liste.count(k)) << k << ": no command or its click shows nothing (list it in menu_not_built.txt)";
  }
  for (const auto& [k, grund] : liste) {
    EXPECT_FALSE(lebt.count(k)) << k << " is listed (" << grund << ") but showed something: take it off the list";
  }
  std::cout << "menu walk: " << lebt.size() << " items did something, " << tot.size() << " are listed\n";
}

}  // namespace
