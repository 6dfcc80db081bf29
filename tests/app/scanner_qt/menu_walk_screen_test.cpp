// Every menu item of the scanner's main window (its main menu and its popup menus) and of its record
// and search dialogs, clicked on screen (Qt backend) in one program start: the forms are created as
// the program creates them, without a database, in an empty neighbourhood. Each enabled item with
// a command is clicked, every box it shows is answered with Yes or OK and every window it opens is
// closed, and the click must show something: a box, a window, a popup, a launched program or a
// changed state of the forms. An item without a command, or whose click shows nothing, stands in
// menu_not_built.txt with its reason; a listed item whose click does something fails the walk.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/foundation/clienten.h"
#include "app/foundation/rechte.h"
#include "platform/qt/screen_fixture.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "programmordner.h"
#include "support/bildschirm_fixture.h"
#include "support/menu_walk.h"
#include "support/netz_fake.h"
#include "support/scanner_formulare.h"

using namespace scanner;

namespace {

class ScannerMenuWalk : public screentest::BildschirmTest {
 protected:
  void SetUp() override {
    BildschirmTest::SetUp();
    TestordnerAnlegen("scanner_menu_walk");
    ProgrammOrdnerSetzen();
    ParameterSetzen({dir_.string() + "/Ternwick_Zarazuderud"});
    scannertest::ProgrammordnerFuellen(dir_, {"|Admin|admin-pw|" + String(100, '1') + "|01.12.2026, 10:00:00  (Di)||"});
    SetComputerNameProvider([] { return String("pc-scan"); });
    FormulareErzeugen();
    // The scans browse an empty neighbourhood and ask no host.
    zScanner()->Aufzaehler = [] { return std::make_unique<netztest::NachbarschaftsTabelle>(); };
    zScanner()->Nachschlag.Adresse = [](const String&) { return String(); };
    zScanner()->Nachschlag.Adapter = [](const String&) { return String(); };
    Antworter();
    Form1->Show();
    Settle();
    Tick(Form1->frm1_tmrPrgStart);
    qApp->installEventFilter(&fenster_);
  }
  void TearDown() override {
    qApp->removeEventFilter(&fenster_);
    helfer_.stop();
    scannertest::FormulareFreigeben();
    SetComputerNameProvider(nullptr);
    scannertest::DesktopOrdnerZurueck();
    BildschirmTest::TearDown();
  }
  static ScannerReiter* zScanner() { return Form1->zScanner.get(); }

  // The walk's helper (support/menu_walk.h).
  void Antworter() {
    menuwalk::Antworter a;
    a.Texte = &texte_;
    a.Fehlerboxen = &fehlerboxen_;
    a.Starten(helfer_);
  }

  menuwalk::Fensterzaehler fenster_;
  QTimer helfer_;
  std::string texte_;
  std::vector<std::string> fehlerboxen_;  // the boxes with the error icon, each with its item
};

TEST_F(ScannerMenuWalk, EveryItemDoesSomethingOrIsListedWithItsReason) {
  menuwalk::Gang gang;
  gang.Launcher = launcher;
  gang.Texte = &texte_;
  gang.Fehlerboxen = &fehlerboxen_;
  gang.Fenster = &fenster_;
  std::set<std::string> gesehen;
  gang.Gesehen = &gesehen;
  // Ends the program (the frame's tests click it).
  gang.NichtKlicken = {"Form1 | frm1_menuDatei_Beenden"};
  // A window a command showed without waiting is closed again; the walk's form stays.
  gang.Aufraeumen = [](TCustomForm* f) {
    menuwalk::AndereSchliessen(Form1, f);
    if (!f->Visible) {
      f->Show();
      Elapse(300);  // a dialog's start timer
    }
    Form1->Enabled = f == Form1;
    f->Enabled = true;
  };
  std::set<std::string> tot, lebt;
  gang.Gehen(Form1, tot, lebt);
  EXPECT_TRUE(Application->MainForm == Form1 && Form1->Visible);

  // The dialogs on the devices of the sample file, each shown as its callers show it, without
  // waiting in its modal loop: the record dialog on a device and on a scan row, the search dialog
  // in search and in list mode.
  std::ofstream(dir_ / "Beispieldaten_Geräte.txt", std::ios::binary)
      << "|Drucker-Flur|Drucker (PR)|INV-7|Flur|EG|1.01|||||||10.0.0.9|\n"
      << "|PC-Empfang|PC (PC)|INV-8|Empfang|EG|0.12|||||||10.0.0.12|\n";
  Form1->zTabIndGera = "";
  Form1->frm1_menuKX_ListeLaden->Click();
  Settle();
  Form1->zListe->frm1_grd3_Liste->RowCount = 3;
  Form1->zListe->frm1_grd3_Liste->Cells[0][1] = "|TESTWG|Server/PC||SRV1|192.0.2.11|||||||||||7|";
  Form1->zListe->frm1_grd3_Liste->Cells[0][2] = "|TESTWG|Freigabe||SRV1||||daten|||||||||11|";
  const struct {
    TCustomForm* form;
    std::function<void()> vorbereiten;
  } dialoge[] = {
      {Form2, [] { Form2->frm2_lblRow->Caption = "2", Form2->frm2_lblRow->Tag = 2; }},
      {Form2, [] { Form2->frm2_lblRow->Caption = "2", Form2->frm2_lblRow->Tag = 1; }},
      {Form6, [] { Form6->frm6_btnListeAkt->Tag = 1, Form6->frm6_chkModusL->Tag = 0; }},
      {Form6, [] { Form6->frm6_btnListeAkt->Tag = 0, Form6->frm6_chkModusL->Tag = 1; }},
  };
  for (const auto& d : dialoge) {
    SCOPED_TRACE(d.form->Name());
    d.vorbereiten();
    d.form->Tag = 1;
    d.form->Show();
    Elapse(400);  // its start timer
    Settle();
    gang.Gehen(d.form, tot, lebt);
    d.form->Close();
    Settle();
    EXPECT_FALSE(d.form->Visible);
    Form1->Enabled = true;
  }
  // Every item of the dialogs' menus was met, so none is left out unseen.
  for (TCustomForm* f : {static_cast<TCustomForm*>(Form2), static_cast<TCustomForm*>(Form6)}) {
    for (int i = 0; i < f->ComponentCount; ++i) {
      auto* m = dynamic_cast<TMenuItem*>(f->Components[i]);
      if (m && m->Count == 0 && !m->IsLine() && m->Tag != 9998 && !m->Name().empty() && menuwalk::Erreichbar(m)) {
        EXPECT_TRUE(gesehen.count(Cp1252ToUtf8(f->Name() + " | " + m->Name()))) << m->Name();
      }
    }
  }
  menuwalk::Pruefen(VELORIN_SCANNER_MENU_NOT_BUILT, tot, lebt, true, &gesehen, &fehlerboxen_);
  // Every window the walk opened is closed again.
  for (int i = 0; i < Screen->FormCount; ++i)
    if (Screen->Forms[i] != Form1) {
      EXPECT_FALSE(Screen->Forms[i]->Visible) << Screen->Forms[i]->Name();
    }
  EXPECT_TRUE(Form1->Enabled);
}

}  // namespace
