// Velorin_6 (and Velorin_5, its previous release) left alone on a real X display under a real window manager
// (tools/xvfb-wm), against the demo's tenant database on the private test server: with a window open and settled, 5 s
// of waiting on the test clock (the program's timers tick as they would) send no statement to the server and paint no
// rack grid, and afterwards no window paints again without input or a timer. A paint that schedules another paint of
// itself would paint on and on and read the database with every paint.
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/foundation/fortschritt.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/programmstart.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/mainwindow/start_fixture.h"
#include "app/network/topologie/topologie.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "leerlauf.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/treeview.h"
#include "previous/symbolpanels.h"
#include "support/optionsdatei.h"
#include "support/testdb.h"
#include "support/velorin6_formulare.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using leerlauf::Ruhe;

// "Zugriffsschutz..." is the login, whose cancel ends the program; "Passwort ändern..." is the same
// dialog, which a refusal closes while it opens (a second close would be a cancelled login).
const std::set<std::string> kAnmeldung = {"frm1_MenuZusatz_Schutz", "frm1_MenuZusatz_Passwort"};

// The demo rack with two active components (a switch and a router) and panels.
const char* const kDemoSchrank = "RACK-EG-01";

class IdleX11 : public leerlauf::LeerlaufTest {
 protected:
  void SetUp() override {
    LeerlaufTest::SetUp();
    if (IsSkipped()) return;
    TestordnerAnlegen("velorin_idle", {"prog/Kunde/Konfiguration", "prog/Temp"});
    prog = dir_.string() + "/prog/";
    OptionsdateiAnlegen(prog + "Kunde/Konfiguration");
    std::filesystem::copy_file(VELORIN_SOURCE_DIR "/data/Optionen_KX5.dat",
                               prog + "Kunde/Konfiguration/Optionen_KX5.dat");
    testdb::EditorIni(prog + "Kunde", DemoDb());
    std::ofstream(prog + "Kunde/Konfiguration/benutzer.ini") << "|Kunde||" << std::string(99, '1') << "||\r\n";
    std::ofstream(prog + "Kunde/kunde.ini") << "[Allgemein]\r\nNoUpdate=1\r\nPasswort=0\r\n[Assistent]\r\nAktiv=0\r\n";
    ProgrammOrdnerSetzen("prog");
    SetParamsForTests({"-nostart"});
    FormulareErzeugen();
    if (velorin5_) velorin5::SymbolpanelsAnlegen();
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !Form1->frm1_panInfoTafel->Visible && !Form1->frm1_tmrPrgStart->Enabled && Form1->Enabled; },
        60000));
    Settle();
    ASSERT_TRUE(Form1->Connected());
  }
  void TearDown() override {
    if (!dir_.empty()) {
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      // The forms commands made on their own first, then the program's.
      for (int i = Screen->FormCount - 1; i >= 0; --i)
        if (!velorin6test::IstProgrammform(Screen->Forms[i])) delete Screen->Forms[i];
      ProgrammFormenFreigeben();
      SetParamsForTests({});
    }
    LeerlaufTest::TearDown();
  }

  // The rack tab's "Ansicht" with the demo rack drawn.
  void SchrankAnsicht() {
    SchrankReiter& s = *Form1->Schrankreiter;
    Form1->frm1_tabAuswahl->ActivePage = Form1->frm1_tabSchraenke;
    Form1->frm1_tabS_Schrank->ActivePageIndex = 0;
    Settle();
    s.frm1_btnS1_Aktuell->Click();
    s.frm1_lblSchrank->Caption = kDemoSchrank;
    s.frm1_btnS1_SchrVorsch->Click();
    Settle();
  }

  std::string prog;
  bool velorin5_ = false;  // the previous release: the same windows with its symbol panels
};

class IdleVelorin5X11 : public IdleX11 {
 protected:
  void SetUp() override {
    velorin5_ = true;
    IdleX11::SetUp();
  }
};

TEST_F(IdleX11, RackDrawingsRestOnceDrawn) {
  {
    SCOPED_TRACE("rack tab, Ansicht");
    SchrankAnsicht();
    TStringGrid* g = Form1->Schrankreiter->frm1_grdS1_Schrank;
    ASSERT_NE(String(g->Cells[7][2]).find(kDemoSchrank), String::npos);
    Shot(Form1, "idle_racktab");
    Ruhe(Form1, {g});
  }
  {
    SCOPED_TRACE("rack editor");
    ASSERT_NE(Form14, nullptr);
    ImModalen(
        Form14, [] { return Form14->frm14_cbSchrank->Items->Count != 0 && Form14->frm14_grd6_Schrank->RowCount > 5; },
        [] {
          Shot(Form14, "idle_schrankeditor");
          Ruhe(Form14, {Form14->frm14_grd6_Schrank});
        },
        [] { SchrankeditorOeffnenAuf(kDemoSchrank, true, 0); });
  }
  {
    SCOPED_TRACE("topology, Schrankansicht");
    ASSERT_NE(Form24, nullptr);
    ImModalen(
        Form24, [] { return Form24->Visible(); },
        [] {
          Form24->frm24_tabReiter->ActivePage = Form24->TabSheet1;
          Form24->frm24_lbl3_Schrank->Caption = kDemoSchrank;
          Form24->Schrankteil->btn5_SchrVorschClick(nullptr);
          Settle();
          Shot(Form24, "idle_topologie_schrank");
          Ruhe(Form24, {Form24->frm24_grd5_Schrank});
        },
        [] { TopologieOeffnen(0); });
  }
  {
    SCOPED_TRACE("line editor, rack view and preview");
    ASSERT_NE(Form23, nullptr);
    TForm23* l = Form23;
    // As the rack tab's "Leitungen..." opens it on the rack.
    l->frm23_lblSchrank->Caption = kDemoSchrank;
    l->frm23_lblInfo->Caption = "";
    l->frm23_btnAktuell->Tag = 0;
    l->frm23_imgSchrInfo->Tag = -1;
    l->Tag = 101;
    ImModalen(
        l, [l] { return l->frm23_grd1_Leitungen->RowCount >= 25; },
        [l] {
          vcl::input::ClickMenu(l->frm23_menuNetze_Ansicht);
          Elapse(100);
          ASSERT_EQ(l->frm23_tabReiter->ActivePage, l->frm23_tab6_Schrank);
          Shot(l, "idle_leitungseditor_schrank");
          Ruhe(l, {l->frm23_grd6_Schrank});
          l->frm23_tabReiter->ActivePage = l->frm23_tab3_Verbindungen;
          Elapse(50);
          l->frm23_tv3_VerbindungChange(l->frm23_tv3_Verbindung,
                                        l->frm23_tv3_Verbindung->Items->Add(nullptr, "RACK-EG-01:SW-EG-01:1"));
          Elapse(100);
          Shot(l, "idle_leitungseditor_vorschau");
          Ruhe(l, {l->frm23_grd3_Schrank});
        },
        [l] { l->ShowModal(); });
  }
}

// Every page of the main window, and every window its menus open, left idle.
TEST_F(IdleX11, EveryPageAndEveryWindowOfTheMenusRests) {
  SchrankAnsicht();
  leerlauf::SeitenRuhe(Form1, Form1->frm1_tabAuswahl);
  leerlauf::MenueRuhe(Form1, kAnmeldung);
}

// Velorin_5 alike, with the rack drawn and its symbol panels made.
TEST_F(IdleVelorin5X11, EveryPageAndEveryWindowOfTheMenusRests) {
  SchrankAnsicht();
  leerlauf::SeitenRuhe(Form1, Form1->frm1_tabAuswahl);
  leerlauf::MenueRuhe(Form1, kAnmeldung);
}

}  // namespace
