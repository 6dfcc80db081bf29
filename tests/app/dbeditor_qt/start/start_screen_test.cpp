// The database editor's main window, configuration dialog and login dialog on screen: every page
// shown, the status bar and tab colours checked by pixel, the menu commands clicked, Escape and the
// close box; pictures go to <build>/screens/ for a person to look at.

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/import/importseite.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/seiten/benutzerseite.h"
#include "app/dbeditor/seiten/statusseite.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/seiten/verbindungsseite.h"
#include "app/dbeditor/start/anmeldung.h"
#include "app/dbeditor_qt/editor_forms.h"
#include "app/foundation/fortschritt.h"
#include "platform/qt/screen_fixture.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace {

using dbeditor::Form1;
using dbeditor::Form3;
using dbeditor::Form4;

class EditorStartOnScreen : public editorscreen::EditorScreenTest {
 protected:
  void SetUp() override {
    EditorScreenTest::SetUp();
    TestordnerAnlegen("dbeditor_start_screen", {"Kunde/Konfiguration", "Temp"});
    std::ofstream(dir_ / "Kunde" / "Konfiguration" / "Optionen_DB_Editor.dat", std::ios::binary)
        << "|000|101||Allgemein|\r\n|001|1|2|Fensterpositionen speichern||||Info: Fenster||\r\n"
        << "|002|1|4|Export Programm||||Info: Programm||\r\n|003|1|6|Trennzeichen (ASCII)|9|1|128|Info||\r\n"
        << "|000|101||Anzeige|\r\n|020|1|1|HTML Schriftart||||Info||\r\n"
        << "|000|101||Drucker|\r\n|030|1|1|Druck Schriftart||||Info||\r\n|999|1|1|Ende|\r\n";
    ParameterSetzen({"-"});
    FormenAnlegen();
    // Every box is closed as a user would; its text is kept. Other windows stay for the test.
    BoxenSchliessen(true);
    Form1->Show();
    // The start timer (login and connect) is not run here: the window is looked at as shown.
    Form1->frm1_tmrConnect->Enabled = false;
    Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    // Without a user file the users page lists the two default users (after its message).
    Form3->frm3_btnK_Benutzer_Aktuell->Tag = 99;
    Form3->frm3_btnK_Benutzer_AktuellClick(nullptr);
    Settle();
    EXPECT_TRUE(texte.Lesen("Benutzerdaten können nicht geladen werden!?")) << texte;
  }
};

TEST_F(EditorStartOnScreen, PagesStatusBarAndTabsAsDrawn) {
  const char* const namen[] = {"konfig", "status", "tables", "fields", "records", "export", "import", "benutzer"};
  for (int i = 0; i < 8; ++i) {
    Form1->frm1_tabReiter->ActivePageIndex = i;
    Settle();
    ASSERT_FALSE(Shot(Form1, (String("dbeditor_main_") + namen[i]).c_str()).isNull());
  }
  // Not connected: panel 2 "0" paints panel 1 red; the tabs of Tables, Fields, Records pale blue,
  // export and import pale green, the others pale yellow.
  Form1->frm1_stbStatus->Panels->Items[1]->Text = " Datenbank: velorin_4";
  Form1->frm1_stbStatus->Panels->Items[2]->Text = "0";
  Form1->frm1_tabReiter->ActivePageIndex = 0;
  Settle();
  Form1->frm1_lblBenutzer->Caption = "Benutzer = Admin (ID: 1)";
  Settle();
  const QImage bild = Shot(Form1, "dbeditor_main");
  EXPECT_EQ(Farbe(bild, Form1->frm1_stbStatus, 352, 4), QColor(255, 0, 0));
  // The user label and the import page's bold title hold their whole text.
  for (TControl* l : {static_cast<TControl*>(Form1->frm1_lblBenutzer), static_cast<TControl*>(Form1->frm1_lblOnline),
                      static_cast<TControl*>(Form1->Importseite->frm1_lbl4_Titel1)}) {
    QLabel* q = W<QLabel>(l);
    const QSize noetig = q->sizeHint();
    EXPECT_GE(q->width(), noetig.width()) << l->Name() << " " << l->Caption();
    EXPECT_GE(q->height(), noetig.height()) << l->Name();
    EXPECT_GE(int(l->Width), noetig.width() - 5) << l->Name() << ": measured in another font";
  }
  const struct {
    int tab;
    QColor farbe;
  } reiter[] = {{2, QColor(0xDD, 0xEE, 0xFF)}, {5, QColor(0xEE, 0xFF, 0xEE)}, {7, QColor(0xFF, 0xFF, 0xEE)}};
  for (const auto& r : reiter) {
    const TRect t = Form1->frm1_tabReiter->TabRect(r.tab);
    EXPECT_EQ(Farbe(bild, Form1->frm1_tabReiter, t.Left + 3, t.Top + 3), r.farbe) << r.tab;
  }
}

TEST_F(EditorStartOnScreen, ConfigurationDialogByMenuEscapeAndCloseBox) {
  // The options page by its menu command, opened on the first heading.
  QTimer::singleShot(300, [this] {
    Shot(Form3, "dbeditor_konfig_optionen");
    Form3->frm3_tabK_Konfig->ActivePageIndex = 1;
    Form3->frm3_lbK_Benutzer_Liste->ItemIndex = 0;
    Form3->frm3_lbK_Benutzer_ListeClick(nullptr);
    Settle();
    Shot(Form3, "dbeditor_konfig_benutzer");
    QTest::keyClick(W(Form3), Qt::Key_Escape);
  });
  vcl::input::ClickMenu(Form1->frm1_MenuKonfig_OptAllgemein);
  Settle();
  EXPECT_FALSE(Form3->Visible);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(Form3->frm3_trvK_Optionen->Items->Count, 8);
  QTimer::singleShot(300, [] { W(Form3)->close(); });
  vcl::input::ClickMenu(Form1->frm1_MenuKonfig_OptAllgemein);
  Settle();
  EXPECT_FALSE(Form3->Visible);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_TRUE(texte.empty()) << texte;
}

TEST_F(EditorStartOnScreen, TheRightsListScrollsByTheWheelToTheLastRightAndTicksIt) {
  bool gesehen = false;
  QTimer::singleShot(300, [&] {
    Form3->frm3_tabK_Konfig->ActivePageIndex = 1;
    Form3->frm3_lbK_Benutzer_Liste->ItemIndex = 0;
    Form3->frm3_lbK_Benutzer_ListeClick(nullptr);
    Settle();
    TCheckListBox* rechte = Form3->frm3_chkK_Benutzer_Rechte;
    auto* view = W<QAbstractScrollArea>(rechte);
    if (rechte->Count == 61 && view && view->verticalScrollBar()->isVisible()) {
      for (int i = 0; i < 40 && rechte->TopIndex < rechte->MaxTopIndex(); ++i) Wheel(rechte, -120);
      EXPECT_EQ(rechte->TopIndex, rechte->MaxTopIndex());
      EXPECT_EQ(view->verticalScrollBar()->value(), rechte->TopIndex);
      const TRect letzte = rechte->ItemRect(60);
      EXPECT_LE(letzte.Bottom, rechte->ClientHeight);
      const bool vorher = rechte->Checked[60];
      QTest::mouseClick(Surface(rechte), Qt::LeftButton, Qt::NoModifier, QPoint(letzte.Left + 5, letzte.Top + 5));
      Settle();
      EXPECT_NE(rechte->Checked[60], vorher);
      // The window shows the tick as it is now: the middle stroke black when set, white when not.
      const QColor haken =
          Farbe(Shot(Form3, "dbeditor_konfig_rechte_ende"), rechte, letzte.Left + 1 + 5, letzte.Top + 7);
      EXPECT_EQ(haken, rechte->Checked[60] ? QColor(0, 0, 0) : QColor(255, 255, 255));
      gesehen = true;
    }
    QTest::keyClick(W(Form3), Qt::Key_Escape);
  });
  vcl::input::ClickMenu(Form1->frm1_MenuKonfig_OptAllgemein);
  Settle();
  EXPECT_TRUE(gesehen) << "61 rights with a vertical scroll bar";
  EXPECT_FALSE(Form3->Visible);
  EXPECT_TRUE(texte.empty()) << texte;
}

TEST_F(EditorStartOnScreen, LoginDialogChangeModeEscapeAndLoginCloseBox) {
  QTimer::singleShot(300, [] {
    Shot(Form4, "dbeditor_passwort_aendern");
    QTest::keyClick(W(Form4), Qt::Key_Escape);
  });
  vcl::input::ClickMenu(Form1->frm1_MenuZusatz_Passwort);
  Settle();
  EXPECT_FALSE(Form4->Visible);
  EXPECT_TRUE(Form1->Visible);
  // The login: the close box without a login ends the program (the end marker).
  QTimer::singleShot(300, [] {
    Shot(Form4, "dbeditor_login");
    W(Form4)->close();
  });
  vcl::input::ClickMenu(Form1->frm1_MenuZusatz_Schutz);
  Settle();
  EXPECT_FALSE(Form4->Visible);
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 98);
}

// The menus of the main window as drawn by the editor's painter: the families' colours, the filler
// to the window's edge; the tool bar's buttons by name and state.
TEST_F(EditorStartOnScreen, MenusAndToolBarAsDrawn) {
  Settle();
  auto* fenster = static_cast<vcl::qt::FormWindow*>(W(Form1));
  ASSERT_NE(fenster->MenuBar(), nullptr);
  const struct {
    QString titel;
    const char* bild;
    int zeile;  // an item of the menu (from 0, separators counted) whose background is checked
    QColor grund;
  } menues[] = {{"Datei", "dbeditor_menu_datei", 0, QColor(255, 255, 238)},
                {"Bearbeiten", "dbeditor_menu_bearbeiten", 3, QColor(221, 238, 255)},
                {"Datenbank", "dbeditor_menu_datenbank", 7, QColor(238, 255, 238)},
                {screentest::Q(u"Zusätze"), "dbeditor_menu_zusaetze", 0, QColor(255, 255, 238)},
                {"Konfiguration", "dbeditor_menu_konfiguration", 0, QColor(238, 238, 254)},
                {"Hilfe", "dbeditor_menu_hilfe", 0, QColor(238, 238, 238)}};
  for (const auto& m : menues) {
    QMenu* menu = nullptr;
    for (QAction* a : fenster->MenuBar()->actions())
      if (a->text().remove('&') == m.titel) menu = a->menu();
    ASSERT_NE(menu, nullptr) << m.bild;
    menu->popup(fenster->mapToGlobal(QPoint(40, 30)));
    Elapse(50);
    const QImage bild = menu->grab().toImage();
    bild.save(QString::fromUtf8(VELORIN_BUILD_DIR "/screens/") + m.bild + ".png");
    const QRect r = menu->actionGeometry(menu->actions().at(m.zeile));
    EXPECT_EQ(bild.pixelColor(r.right() - 8, r.center().y()), m.grund) << m.bild;
    menu->close();
  }
  // The date pop-up of the SQL search dialog.
  QTimer::singleShot(200, [] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      menu->grab().toImage().save(QStringLiteral(VELORIN_BUILD_DIR "/screens/dbeditor_menu_datum.png"));
      menu->close();
    }
  });
  Form1->frm1_popAuswahlDate->Popup(100, 100);
  Settle();

  // Tool bar: connect and configuration light yellow, the database pages grey while disconnected,
  // the options lavender, the SQL search (not a page) light blue.
  const QImage bild = Shot(Form1, "dbeditor_toolbar");
  const struct {
    TToolButton* knopf;
    QColor grund;
  } knoepfe[] = {{Form1->frm1_symDBConnect, QColor(255, 255, 238)},
                 {Form1->frm1_symTables, QColor(238, 238, 238)},
                 {dynamic_cast<TToolButton*>(Form1->FindComponent("frm1_symOptionen")), QColor(238, 238, 254)},
                 {dynamic_cast<TToolButton*>(Form1->FindComponent("frm1_symSQLSuche")), QColor(221, 238, 255)}};
  for (const auto& k : knoepfe) {
    ASSERT_NE(k.knopf, nullptr);
    EXPECT_EQ(Farbe(bild, Form1->frm1_tlbSymbole, k.knopf->Left + 3, k.knopf->Top + 3), k.grund) << k.knopf->Name();
  }
  EXPECT_TRUE(texte.empty()) << texte;
}

// The pages with content: the connection page with a database list, the status log, the accounts
// grid in its colours; exit asked and answered No, then the close box.
TEST_F(EditorStartOnScreen, FilledPagesAndExit) {
  for (const char* d : {"information_schema", "mysql", "velorin_4"})
    Form1->Verbindungsseite->frm1_lb2_DBanken->Items->Add(d);
  Form1->Verbindungsseite->frm1_lbl2_DBanken->Caption = "DBanken (3):";
  for (const char* t : {"adressen", "geraete", "mandanten"}) Form1->frm1_lb2_Tabellen->Items->Add(t);
  Form1->Verbindungsseite->frm1_lbl2_Tabellen->Caption = "Tabellen (3):";
  Form1->Verbindungsseite->frm1_lbl2_Hinweis->Visible = true;
  Form1->frm1_tabReiter->ActivePageIndex = 0;
  Settle();
  Shot(Form1, "dbeditor_main_konfig_gefuellt");

  Form1->frm1_tabReiter->ActivePageIndex = 1;
  vcl::input::Click(Form1->Statusseite->frm1_img1_Optionen);
  Settle();
  EXPECT_TRUE(Form1->Statusseite->frm1_clb1_Optionen->Visible);
  Shot(Form1, "dbeditor_main_status_optionen");
  vcl::input::Click(Form1->Statusseite->frm1_img1_Optionen);
  Settle();
  EXPECT_FALSE(Form1->Statusseite->frm1_clb1_Optionen->Visible);

  TStringGrid* g = Form1->Benutzerseite->frm1_grd8_Benutzer;
  g->RowCount = 4;
  g->Cells[0][1] = "|root|localhost|";
  g->Cells[0][2] = "|kunde|%|";
  g->Cells[0][3] = "|kunde|localhost|";
  g->Row = 3;
  Form1->Benutzerseite->frm1_lbl8_Titel->Caption = "Benutzerdaten (3):";
  Form1->frm1_tabReiter->ActivePageIndex = 7;
  Settle();
  const QImage bild = Shot(Form1, "dbeditor_main_benutzer_gefuellt");
  auto zelle = [&](int c, int r) {
    const TRect z = g->CellRect(c, r);
    return Farbe(bild, g, z.Left + 2, z.Top + 2);
  };
  EXPECT_EQ(zelle(1, 0), QColor(166, 202, 240));  // title row
  EXPECT_EQ(zelle(0, 1), QColor(238, 255, 238));  // number column
  EXPECT_EQ(zelle(1, 1), QColor(255, 255, 255));
  EXPECT_EQ(zelle(1, 2), QColor(238, 238, 238));                   // even rows while ZeileOdd is on
  EXPECT_EQ(g->CellRect(3, 1).Right - g->CellRect(3, 1).Left, 0);  // the password column is not shown

  // Exit: the question closed (No), the window stays; then the close box ends the program (the
  // main window's close ends its message loop).
  Form1->BringToFront();
  QApplication::setActiveWindow(W(Form1));
  Settle();
  vcl::input::ClickMenu(Form1->frm1_MenuDatei_Beenden);
  Settle();
  EXPECT_TRUE(texte.Lesen("Wollen Sie das Programm >Ternwick_DB_Editor< wirklich beenden?")) << texte;
  EXPECT_TRUE(Form1->Visible);
  EXPECT_FALSE(Application->Terminated);
  vcl::input::CloseBox(Form1);
  Settle();
  EXPECT_TRUE(Application->Terminated);
}

}  // namespace

namespace {

// The Tables page's two buttons that start disabled are drawn greyed also after a connect, which
// disables the database pages and enables them again.
TEST_F(EditorStartOnScreen, ButtonsThatStartDisabledStayGreyedWhenTheirPageIsEnabledAgain) {
  Form1->frm1_tabReiter->ActivePageIndex = 0;
  Settle();
  Form1->DatenbankSeitenFreigeben(false);
  Settle();
  Form1->DatenbankSeitenFreigeben(true);
  Settle();
  Form1->frm1_tabReiter->ActivePageIndex = 2;
  Settle();
  const QImage bild = Shot(Form1, "dbeditor_main_tables_verbunden");
  ASSERT_FALSE(bild.isNull());
  auto dunkel = [&](TControl* b) {
    QWidget* w = W(b);
    int n = 0;
    for (int x = 4; x < b->Width - 4; ++x)
      for (int y = 4; y < b->Height - 4; ++y) {
        const QColor c(bild.pixel(w->mapTo(w->window(), QPoint(x, y)) * bild.devicePixelRatio()));
        n += c.red() < 60 && c.green() < 60 && c.blue() < 60;
      }
    return n;
  };
  for (TButton* b : {Form1->Tabellenseite->frm1_btn3_TabelleName, Form1->Tabellenseite->frm1_btn3_Kollation}) {
    ASSERT_FALSE(b->Enabled) << b->Name();
    EXPECT_EQ(dunkel(b), 0) << b->Name();
  }
  EXPECT_GT(dunkel(Form1->Tabellenseite->frm1_btnKonvert), 20);
}

}  // namespace
