#pragma once
// The menu walk of a program's screen test (Qt backend): every item of a form's main menu and of its
// named popup menus is clicked on screen, and the click must show something: a box, a window, a
// popup, a launched program or a changed state of the forms. An item without a command, or whose
// click shows nothing, stands in the test's list of items not built (form | item | reason); a
// listed item that shows something is reported. A box with the error icon (an exception, a
// guarded handler's report, MB_ICONSTOP) is no working command: it fails the walk unless the list
// names its text with the reason (Fehlerbox | part of its text | reason), as for a tool that this
// machine lacks.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace menuwalk {

// "Form1 | frm1_MenuDatei_Export" or "Form1 | &Netze > Netz&werk > &Ping..." -> the reason.
inline std::map<std::string, std::string> NichtGebaut(const char* Datei) {
  std::map<std::string, std::string> liste;
  std::ifstream in(Datei);
  for (std::string zeile; std::getline(in, zeile);) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.empty() || zeile[0] == '#') continue;
    const size_t a = zeile.find(" | "), b = zeile.find(" | ", a == std::string::npos ? 0 : a + 3);
    if (a == std::string::npos || b == std::string::npos) {
      ADD_FAILURE() << Datei << ": no reason in \"" << zeile << "\"";
      continue;
    }
    liste[zeile.substr(0, b)] = zeile.substr(b + 3);
  }
  return liste;
}

// What a user could notice of the forms: shown windows, captions, texts, positions, checks, pages,
// grid rows, status panels, timers and menu items.
inline std::string Zustand() {
  std::string z;
  auto zahl = [&z](long long v) { z += std::to_string(v) + ","; };
  for (int f = 0; f < Screen->FormCount; ++f) {
    TCustomForm* form = Screen->Forms[f];
    z += form->Name() + ":" + std::to_string(form->Visible()) + ":" +
         (form->ActiveControl ? String(form->ActiveControl->Name()) : String()) + ":";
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
        zahl(g->Row);
        zahl(g->Col);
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
        zahl(m->Count);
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

// The walk's helper on the event loop, every 30 ms, as a user who agrees to everything: a box gets
// its Yes or OK (a question with Yes and No cannot be closed) and its text goes into `Texte`; only
// while no box is open (closing may ask first, and a second close while that question waits would
// ask again inside it) a popup but the one the test holds open and a file dialog are closed, and any
// other modal window goes through its close box. Every window counts, nested ones too.
struct Antworter {
  std::string* Texte = nullptr;
  std::vector<std::string>* Fehlerboxen = nullptr;  // the texts of the boxes with the error icon
  QWidget* const* OffenesMenue = nullptr;           // the menu the test holds open, when it holds one
  std::function<void(QWidget*)> VorDerAntwort;      // a box or dialog about to be answered
  std::function<void()> OhneBox;                    // a round without a box, before the windows close
  // Whether a window's show handler runs now (it may let the event loop run before its window is
  // set up): such a round leaves the windows open.
  std::function<bool()> Zeigt;

  void Starten(QTimer& helfer) const {
    helfer.callOnTimeout([a = *this] {
      bool boxen = false;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        boxen = true;
        if (a.VorDerAntwort) a.VorDerAntwort(box);
        if (a.Texte) *a.Texte += box->text().toStdString() + "; ";
        if (a.Fehlerboxen && box->icon() == QMessageBox::Critical && box->property("menuwalk_gesehen").isNull()) {
          box->setProperty("menuwalk_gesehen", true);
          a.Fehlerboxen->push_back(box->text().toStdString());
        }
        QAbstractButton* ja =
            box->escapeButton() ? box->escapeButton() : static_cast<QAbstractButton*>(box->defaultButton());
        for (QAbstractButton* b : box->buttons())
          if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole) ja = b;
        if (!ja && !box->buttons().isEmpty()) ja = box->buttons().first();
        if (ja) ja->click();
      }
      if (boxen) return;
      if (a.OhneBox) a.OhneBox();
      if (a.Zeigt && a.Zeigt()) return;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (qobject_cast<QMenu*>(w)) {
          if (!a.OffenesMenue || w != *a.OffenesMenue) w->close();
        } else if (auto* d = qobject_cast<QDialog*>(w); d && !qobject_cast<QMessageBox*>(w)) {
          if (a.VorDerAntwort) a.VorDerAntwort(d);
          d->reject();
        } else if (w->isModal() && !qobject_cast<QMessageBox*>(w)) {
          w->close();
        }
      }
    });
    helfer.start(30);
  }
};

// The items of a menu, depth first, each with its path of captions.
struct Punkt {
  std::string Pfad;
  std::vector<int> Indizes;
};
inline void Sammeln(TMenuItem* menue, const std::string& pfad, std::vector<int> indizes, std::vector<Punkt>& out) {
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
inline TMenuItem* Folgen(TMenuItem* wurzel, const Punkt& p) {
  TMenuItem* item = wurzel;
  for (int i : p.Indizes) {
    if (!item || i >= item->Count) return nullptr;
    item = item->Items[i];
  }
  return item;
}

// After a click: every window the command showed without waiting is closed again as a user closes
// it (its close handler runs), but the main window `Haupt` and the walk's form `Form`.
inline void AndereSchliessen(TCustomForm* Haupt, TCustomForm* Form) {
  for (int i = 0; i < Screen->FormCount; ++i) {
    TCustomForm* w = Screen->Forms[i];
    if (w != Haupt && w != Form && w->Visible) w->Close();
  }
}
// AndereSchliessen, then the walk's form shown again should the command have closed it, and both
// windows enabled again.
inline void Zurueck(TCustomForm* Haupt, TCustomForm* Form) {
  AndereSchliessen(Haupt, Form);
  if (!Form->Visible) Form->Show();
  Haupt->Enabled = true;
  Form->Enabled = true;
}

// An item a user can click: it and every menu above it visible and enabled.
inline bool Erreichbar(TMenuItem* item) {
  for (TMenuItem* m = item; m && m->Parent(); m = m->Parent())
    if (!m->Enabled || !m->Visible) return false;
  return true;
}

// One walk: the launcher whose calls count, the box texts the test's helper collects, the items
// not clicked, and what a click leaves behind to be cleaned (windows it showed without waiting).
struct Gang {
  RecordingLauncher* Launcher = nullptr;
  const std::string* Texte = nullptr;  // grows with every box text
  Fensterzaehler* Fenster = nullptr;
  std::set<std::string> NichtKlicken;
  std::function<void(TCustomForm*)> Aufraeumen;
  std::set<std::string>* Gesehen = nullptr;  // every item the walk met (may be left out)
  // The Antworter's error boxes: each one a click showed gets the item's key in front.
  std::vector<std::string>* Fehlerboxen = nullptr;

  // Walks the main menu and the named popup menus of `form`: the keys of the items that are dead
  // (no command, or a click that changes nothing) into `tot`, of those that surely did something
  // (a box, a window or a launched program) into `lebt`.
  void Gehen(TCustomForm* form, std::set<std::string>& tot, std::set<std::string>& lebt) const {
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
        // The list is UTF-8, the program's texts are not.
        const std::string schluessel =
            Cp1252ToUtf8(form->Name() + " | " + (item->Name().empty() ? p.Pfad : std::string(item->Name())));
        if (NichtKlicken.count(schluessel)) continue;
        if (Gesehen) Gesehen->insert(schluessel);
        if (!Erreichbar(item)) continue;
        if (!item->OnClick) {
          tot.insert(schluessel);
          continue;
        }
        const std::string vorher = Zustand();
        const size_t aufrufe = Launcher->Calls.size(), texte = Texte->size();
        const int gezeigt = Fenster->Gezeigt;
        const size_t fehler = Fehlerboxen ? Fehlerboxen->size() : 0;
        // The click as the window system delivers it, then whatever it started on the event loop.
        if (std::getenv("MENU_WALK_TRACE")) std::cerr << "click " << schluessel << " / " << p.Pfad << std::endl;
        item->Click();
        screentest::ScreenTest::Elapse(40);
        if (std::getenv("MENU_WALK_TRACE")) std::cerr << "  changed " << (Zustand() != vorher) << std::endl;
        if (Fehlerboxen)
          for (size_t i = fehler; i < Fehlerboxen->size(); ++i)
            (*Fehlerboxen)[i] = schluessel + ": " + (*Fehlerboxen)[i];
        // A box, a window or a launched program is sure; a changed state may also come from a
        // timer of a window shown before, so it only keeps the item off the dead ones.
        const bool sicher = Launcher->Calls.size() != aufrufe || Texte->size() != texte || Fenster->Gezeigt != gezeigt;
        if (sicher)
          lebt.insert(schluessel);
        else if (Zustand() == vorher)
          tot.insert(schluessel);
        if (Aufraeumen) Aufraeumen(form);
      }
    }
  }
};

// The walk's verdict: every dead item is listed, and a listed item that did something fails too;
// with `gesehen`, a listed item the walk never met (gone or renamed) fails as well. With
// `fehlerboxen`, every error box fails unless a line "Fehlerbox | <part of its text> | <reason>"
// names it; such a line that no box matched fails as well.
inline void Pruefen(const char* Datei, const std::set<std::string>& tot, const std::set<std::string>& lebt,
                    bool LebendeListeFehler, const std::set<std::string>* gesehen = nullptr,
                    const std::vector<std::string>* fehlerboxen = nullptr) {
  std::map<std::string, std::string> liste = NichtGebaut(Datei);
  std::map<std::string, std::string> erlaubt;  // part of an error box's text -> reason
  for (auto it = liste.begin(); it != liste.end();)
    if (it->first.rfind("Fehlerbox | ", 0) == 0) {
      erlaubt[it->first.substr(12)] = it->second;
      it = liste.erase(it);
    } else {
      ++it;
    }
  if (fehlerboxen) {
    std::set<std::string> getroffen;
    for (const std::string& box : *fehlerboxen) {
      bool genannt = false;
      for (const auto& [teil, grund] : erlaubt)
        if (box.find(teil) != std::string::npos) {
          getroffen.insert(teil);
          genannt = true;
        }
      EXPECT_TRUE(genannt) << "an error box is no working command: " << box
                           << " (mend it, or list the text with its reason in " << Datei << ")";
    }
    for (const auto& [teil, grund] : erlaubt)
      EXPECT_TRUE(getroffen.count(teil)) << "no error box holds \"" << teil << "\" (" << Datei << ")";
  }
  for (const std::string& k : tot)
    EXPECT_TRUE(liste.count(k)) << k << ": no command or its click shows nothing (list it with its reason in " << Datei
                                << ")";
  for (const auto& [k, grund] : liste) {
    if (lebt.count(k)) {
      if (LebendeListeFehler)
        ADD_FAILURE() << k << " is listed (" << grund << ") but its click did something";
      else
        std::cout << k << " showed something: built now? (" << Datei << ")\n";
    }
    if (gesehen && !gesehen->count(k)) ADD_FAILURE() << k << ": no such item (" << Datei << ")";
  }
  std::cout << "menu walk: " << lebt.size() << " items did something, " << tot.size() << " are listed\n";
}

}  // namespace menuwalk
