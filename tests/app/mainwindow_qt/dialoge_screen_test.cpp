// The main program's small windows on screen, each shown on its own over the main window: the login
// and password dialog (Form4), the progress window (Form99), the database login prompt (frmDBLogin)
// and the help assistant (Form35). Typed into and clicked as a user would, every message box they
// raise answered and read, Escape and the close box; a picture of each into <build>/screens/.
#include <QFontMetrics>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <fstream>
#include <functional>

#include "app/config/benutzerdatei.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/datenbankanmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "app/mainwindow/tags.h"
#include "common/passwords.h"
#include "platform/qt/text.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/win/process.h"
#include "support/app_screen_fixture.h"
#include "support/geometrie.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

const String kDialogRechteAlle = String(100, '1');
// Bernd may not change his own password (right 47 and the administrator's first digit are 0).
const String kDialogRechteBernd = "0110";

class DialogeOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("dialoge_screen", true);
    anna = "|Anna|" + passwords::Hash("geheim1") + "|" + kDialogRechteAlle + "|01.02.2026, 10:00:00  (So)||";
    bernd = "|Bernd|" + passwords::Hash("bernd22") + "|" + kDialogRechteBernd + "|01.02.2026, 10:00:00  (So)||";
    FormAnlegen(Form4);
    // The window's first show sets the folders and loads the installation's default user; the
    // user file of the test replaces it, and nobody is logged in yet.
    StartBeendet();
    const String pfad = dir_.string() + "/";
    Form1->zKundePfad = pfad;
    Form1->zKonfigPfad = pfad;
    Form1->zKundeIni = pfad + "kunde.ini";
    Form1->zVersionen = "|1.01.1703|1.00.0610|";
    Benutzerliste();
    Form1->zAktBenutzer = anna;
    Form1->iAktBenutzer = -1;
    BoxenSchliessen();
  }

  // The user list as the start loads it, and the file it came from.
  void Benutzerliste() {
    TStringList l;
    for (const String& r : {anna, bernd}) l.Add(Codierer(2, kCodiererBenutzer, r));
    l.SaveToFile(dir_.string() + "/benutzer.ini");
    if (!Form1->frm1_slBenutzer) Form1->frm1_slBenutzer = new TStringList;
    Form1->frm1_slBenutzer->LoadFromFile(dir_.string() + "/benutzer.ini");
  }

  // Shows the login dialog in mode 0 (login) or 1 (own password).
  void Zeigen(int modus) {
    Form4->frm4_btnOK->Tag = modus;
    Form4->Show();
    Settle();
  }
  // Replaces the text of an edit as a user would: select all, type.
  static void Tippen(TEdit* e, const QString& text) {
    auto* le = W<QLineEdit>(e);
    ASSERT_NE(le, nullptr);
    le->setFocus();
    le->selectAll();
    QTest::keyClick(le, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(le, text);
    Settle();
  }
  static void Klick(TControl* c) {
    QTest::mouseClick(W(c), Qt::LeftButton);
    Settle();
  }
  bool Antworten(QWidget* modal) override { return antwort && antwort(modal); }

  String anna, bernd;
  // Answers a modal window that is not a message box; true when it did.
  std::function<bool(QWidget*)> antwort;
};

TEST_F(DialogeOnScreen, LoginRefusesWrongEntriesWithABoxAndLogsInOnTheRightPassword) {
  Zeigen(0);
  ASSERT_TRUE(Form4->Visible);
  EXPECT_EQ(W(Form4)->window()->windowTitle(), "Passwortabfrage");
  // The main window waits behind the dialog; the name of the last user stands ready.
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(W<QLineEdit>(Form4->frm4_edName)->text(), "Anna");
  EXPECT_EQ(Form4->frm4_lbl5->Caption(), Form1->zProgTitel + " 1.01.1703");
  EXPECT_FALSE(Form4->frm4_edPasswort2->Visible);
  Shot(Form4, "Form4_anmeldung");

  struct Fall {
    const char16_t* name;
    const char* passwort;
    const char* box;     // part of the box's text; nullptr: no box
    const char* danach;  // what the password edit holds afterwards
  };
  const Fall faelle[] = {
      {u"Anna", "", nullptr, ""},  // nothing typed: the focus goes back to the password
      {u"Anna", "geheim2", "Angegebenes Passwort ist nicht korrekt!", "geheim2"},
      {u"Anna", "gehe", "Angegebenes Passwort ist nicht korrekt!", "gehe"},
      {u"Zorro", "geheim1", "Angegebener Benutzer >Zorro< nicht gefunden.", ""},
      {u"anna", "geheim1", "Angegebener Benutzer >anna< nicht gefunden.", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(screentest::Q(f.name).toStdString() + "/" + f.passwort);
    Tippen(Form4->frm4_edName, screentest::Q(f.name));
    Tippen(Form4->frm4_edPasswort1, f.passwort);
    // A box runs inside the click; the box timer has answered it once the click returns.
    Klick(Form4->frm4_btnOK);
    if (f.box) {
      EXPECT_TRUE(texte.Lesen(f.box)) << texte;
    }
    EXPECT_TRUE(texte.empty()) << texte;
    EXPECT_TRUE(Form4->Visible);
    EXPECT_EQ(W<QLineEdit>(Form4->frm4_edPasswort1)->text().toStdString(), f.danach);
    EXPECT_EQ(Form1->iAktBenutzer, -1);
  }

  // The right password: the dialog goes, the main window names the user and takes input again.
  Tippen(Form4->frm4_edName, "Bernd");
  Tippen(Form4->frm4_edPasswort1, "bernd22");
  QTest::keyClick(W(Form4->frm4_edPasswort1), Qt::Key_Return);  // OK is the default button
  Settle();
  EXPECT_FALSE(Form4->Visible);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(Form1->iAktBenutzer, 1);
  EXPECT_EQ(Form1->frm1_lblBenutzer->Caption(), "Benutzer: Bernd (ID: 2)");
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 0);
  // The typed password does not stay in the hidden dialog.
  EXPECT_EQ(Form4->frm4_edPasswort1->Text(), "");
  EXPECT_TRUE(texte.empty()) << texte;
}

TEST_F(DialogeOnScreen, LeavingTheLoginByEscapeCloseBoxOrBeendenEndsTheProgram) {
  struct Weg {
    const char* name;
    std::function<void()> tun;
  };
  const Weg wege[] = {
      {"Escape", [] { QTest::keyClick(W(Form4->frm4_edName), Qt::Key_Escape); }},
      {"close box", [] { W(Form4)->window()->close(); }},
      {"Beenden", [] { QTest::mouseClick(W(Form4->frm4_btnBeenden), Qt::LeftButton); }},
  };
  for (const Weg& w : wege) {
    SCOPED_TRACE(w.name);
    Form1->frm1_MenuDatei_Beenden->Tag = 0;
    Form1->zAktBenutzer = anna;
    Form1->iAktBenutzer = -1;
    Zeigen(0);
    ASSERT_TRUE(Form4->Visible);
    w.tun();
    Settle();
    EXPECT_FALSE(Form4->Visible);
    // The end marker for the program's end, set before the main window's close.
    EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, kTagLoginAbgebrochen);
    EXPECT_EQ(Form1->iAktBenutzer, -1);
    EXPECT_TRUE(texte.empty()) << texte;
    // The end frees the user list and hides the window; the next start brings both back.
    Benutzerliste();
    Form1->Show();
    Form1->Enabled = true;
    Settle();
  }
}

TEST_F(DialogeOnScreen, PasswordChangeStoresTheNewHashAndItsCancelKeepsTheProgram) {
  Form1->iAktBenutzer = 0;
  Zeigen(1);
  ASSERT_TRUE(Form4->Visible);
  EXPECT_EQ(W(Form4)->window()->windowTitle(), screentest::Q(u"Passwort ändern"));
  EXPECT_TRUE(Form4->frm4_edPasswort2->Visible);
  EXPECT_FALSE(W(Form4->frm4_edName)->isEnabled());
  EXPECT_EQ(W<QPushButton>(Form4->frm4_btnBeenden)->text(), "&Abbrechen");
  Shot(Form4, "Form4_passwort_aendern");

  // Two entries that differ, or a password under four characters, are refused with a box and
  // both edits emptied.
  const std::pair<const char*, const char*> falsch[] = {{"neues12", "neues13"}, {"abc", "abc"}};
  for (const auto& [eins, zwei] : falsch) {
    SCOPED_TRACE(eins);
    Tippen(Form4->frm4_edPasswort1, eins);
    Tippen(Form4->frm4_edPasswort2, zwei);
    Klick(Form4->frm4_btnOK);
    EXPECT_TRUE(texte.Lesen("Angegebenes Passwort ist nicht korrekt!")) << texte;
    EXPECT_TRUE(texte.empty()) << texte;
    EXPECT_TRUE(Form4->Visible);
    EXPECT_EQ(W<QLineEdit>(Form4->frm4_edPasswort1)->text(), "");
    EXPECT_EQ(W<QLineEdit>(Form4->frm4_edPasswort2)->text(), "");
  }

  Tippen(Form4->frm4_edPasswort1, "neues12");
  Tippen(Form4->frm4_edPasswort2, "neues12");
  Klick(Form4->frm4_btnOK);
  EXPECT_FALSE(Form4->Visible);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_TRUE(texte.empty()) << texte;
  // The file holds the new password's hash for Anna, the old one no longer matches.
  TStringList datei;
  datei.LoadFromFile(dir_.string() + "/benutzer.ini");
  String rec;
  for (int i = 0; i < datei.Count; ++i)
    if (DateiPipe(1, 1, BenutzerDatensatz(datei.Strings[i]), "") == "Anna") rec = BenutzerDatensatz(datei.Strings[i]);
  ASSERT_FALSE(rec.empty());
  EXPECT_TRUE(passwords::Check(DateiPipe(1, 2, rec, ""), "neues12").Accepted);
  EXPECT_FALSE(passwords::Check(DateiPipe(1, 2, rec, ""), "geheim1").Accepted);

  // Escape and the close box leave the password as it is and the program running.
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "close box");
    Zeigen(1);
    ASSERT_TRUE(Form4->Visible);
    if (escape)
      QTest::keyClick(W(Form4->frm4_edPasswort1), Qt::Key_Escape);
    else
      W(Form4)->window()->close();
    Settle();
    EXPECT_FALSE(Form4->Visible);
    EXPECT_TRUE(Form1->Enabled);
    EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 0);
    // The mode falls back to the login for the next showing.
    EXPECT_EQ(Form4->frm4_btnOK->Tag, 0);
  }
  EXPECT_TRUE(texte.empty()) << texte;

  // A user without the right gets the box and no dialog.
  Form1->zAktBenutzer = bernd;
  Form1->iAktBenutzer = 1;
  Zeigen(1);
  EXPECT_TRUE(texte.Lesen("Ihre Benutzerrechte sind nicht ausreichend")) << texte;
  EXPECT_FALSE(Form4->Visible);
  EXPECT_TRUE(Form1->Enabled);
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Tag, 0);
  EXPECT_TRUE(texte.empty()) << texte;
}

TEST_F(DialogeOnScreen, ProgressWindowShowsTextAndBarOverTheMainWindowUntilClosed) {
  ASSERT_EQ(BalkenAnzeige(0, 400, 10, "Lese Geräte aus der Datenbank"), 1);
  Settle();
  ASSERT_TRUE(Form99->Visible);
  QWidget* fenster = W(Form99)->window();
  EXPECT_EQ(fenster->windowTitle(), QString::fromLatin1(Form1->zProgTitel.c_str()));
  // No close box, no system menu: only the loop that opened it closes it.
  EXPECT_FALSE(fenster->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(Form99->Left, Form1->Left + 100);
  EXPECT_EQ(Form99->Top, Form1->Top + 100);
  EXPECT_EQ(Form99->frm99_lblInfo->Caption(), String("Lese Geräte aus der Datenbank..."));
  auto* balken = W<QProgressBar>(Form99->frm99_proBalken);
  ASSERT_NE(balken, nullptr);
  EXPECT_EQ(balken->maximum(), 400);
  EXPECT_EQ(balken->value(), 0);

  ASSERT_EQ(BalkenAnzeige(1, 300, 0, "!"), 1);
  Settle();
  EXPECT_EQ(balken->value(), 300);
  Shot(Form99, "Form99");

  // Escape does nothing to it; mode 2 hides it, and the next opening starts again at 0.
  QTest::keyClick(fenster, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(Form99->Visible);
  ASSERT_EQ(BalkenAnzeige(2, 0, 0, ""), 1);
  Settle();
  EXPECT_FALSE(Form99->Visible);
  ASSERT_EQ(BalkenAnzeige(0, 50, 0, "Schreibe"), 1);
  Settle();
  EXPECT_TRUE(Form99->Visible);
  EXPECT_EQ(balken->value(), 0);
  EXPECT_EQ(balken->maximum(), 50);
  ASSERT_EQ(BalkenAnzeige(2, 0, 0, ""), 1);
  Settle();
  EXPECT_FALSE(Form99->Visible);
  EXPECT_TRUE(texte.empty()) << texte;
}

TEST_F(DialogeOnScreen, DatabaseLoginTakesTheEntriesOnlyOnOk) {
  // How the user leaves the prompt, whether DBLoginAbfrage takes the entries, and the picture.
  struct Fall {
    const char* name;
    std::function<void(TfrmDBLogin*)> tun;
    bool ok;
  };
  const Fall faelle[] = {
      {"OK", [](TfrmDBLogin* d) { Klick(d->btnOk); }, true},
      {"Return", [](TfrmDBLogin* d) { QTest::keyClick(W(d->edPasswort), Qt::Key_Return); }, true},
      {"Abbrechen", [](TfrmDBLogin* d) { Klick(d->btnAbbruch); }, false},
      {"Escape", [](TfrmDBLogin* d) { QTest::keyClick(W(d->edBenutzer), Qt::Key_Escape); }, false},
      {"close box", [](TfrmDBLogin* d) { W(d)->window()->close(); }, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    bool gezeigt = false;
    antwort = [&](QWidget* modal) {
      TfrmDBLogin* d = nullptr;
      for (int i = 0; i < Screen->FormCount; ++i)
        if (W(Screen->Forms[i]) && W(Screen->Forms[i])->window() == modal)
          d = dynamic_cast<TfrmDBLogin*>(Screen->Forms[i]);
      if (!d || gezeigt) return false;
      gezeigt = true;
      EXPECT_EQ(modal->windowTitle(), "Datenbank-Anmeldung");
      // The entries given stand in the edits; the password shows as stars.
      EXPECT_EQ(W<QLineEdit>(d->edBenutzer)->text(), "velorin");
      EXPECT_EQ(W<QLineEdit>(d->edPasswort)->echoMode(), QLineEdit::Password);
      if (std::string(f.name) == "OK") Shot(d, "frmDBLogin");
      Tippen(d->edBenutzer, "admin");
      Tippen(d->edPasswort, "x9!");
      f.tun(d);
      return true;
    };
    String user = "velorin", passwort = "alt";
    EXPECT_EQ(DBLoginAbfrage(user, passwort), f.ok);
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(user, f.ok ? "admin" : "velorin");
    EXPECT_EQ(passwort, f.ok ? "x9!" : "alt");
    antwort = nullptr;
  }
  EXPECT_TRUE(texte.empty()) << texte;
}

// The help assistant with stand-ins for the windows its links open: each link's click is noted as
// "<opener>(<arguments>)".
class AssistentOnScreen : public DialogeOnScreen {
 protected:
  void SetUp() override {
    DialogeOnScreen::SetUp();
    gemerkt_ = Oeffner();
    Oeffner().Patchdialog = [this](int a) { aufrufe += "Patchdialog(" + std::to_string(a) + ") "; };
    Oeffner().PatchdialogZeile = [this](int z) { aufrufe += "PatchdialogZeile(" + std::to_string(z) + ") "; };
    Oeffner().Schrankeditor = [this](int a) { aufrufe += "Schrankeditor(" + std::to_string(a) + ") "; };
    Oeffner().AKEditor = [this](int t, int m, const String& v) {
      aufrufe += "AKEditor(" + std::to_string(t) + "," + std::to_string(m) + "," + v + ") ";
    };
    Oeffner().SchrankeditorFenster = nullptr;
    FormAnlegen(Form35);
  }
  void TearDown() override {
    Oeffner() = gemerkt_;
    DialogeOnScreen::TearDown();
  }
  std::string aufrufe;

 private:
  Formularoeffner gemerkt_;
};

TEST_F(AssistentOnScreen, PicturesAndTabsTurnThePagesAndEachLinkOpensItsPlace) {
  // The manual with its topics file, opened by a viewer with the page; the main window's commands
  // that the links run, as stand-ins.
  std::ofstream(dir_ / "Hilfethemen_KX6.txt") << "Reiter Ger\xe4te allgemein ....... 7\r\n"
                                              << "Reiter Schr\xe4nke allgemein ...... 12\r\n"
                                              << "Reiter Netze allgemein ......... 21\r\n";
  const String handbuch = Form1->zProgPfad + "Handbuch_" + ChangeFileExt(ExtractFileName(ParamStr(0)), "") + ".pdf";
  std::ofstream(handbuch) << "%PDF-1.4\n";
  Form1->zPDFProgramm = "pdfansicht --seite={page} {file}";
  for (const char* befehl :
       {"frm1_MenuSchrank_NeuLaden", "frm1_MenuSchrank_AKNeuLaden", "frm1_symNetz", "frm1_MenuHilfe_Struktur"})
    ASSERT_TRUE(BefehlBinden(*Form1, befehl, [this, befehl](TObject*) { aufrufe += std::string(befehl) + " "; }));
  auto& starter = static_cast<RecordingLauncher&>(GetLauncher());

  Form35->Show();
  Settle();
  ASSERT_TRUE(Form35->Visible);
  EXPECT_EQ(W(Form35)->window()->windowTitle(), "Hilfeassistent");
  EXPECT_TRUE(Form1->oAssistent);
  TPageControl* reiter = Form35->frm35_tabReiter;

  // The big pictures on the left and the tabs choose the page; the green marker frames the
  // picture of the page shown.
  struct Seite {
    const char* wie;
    std::function<void()> klick;
    TTabSheet* seite;
    int marker;
    const char* bild;  // nullptr: no picture
  };
  auto bildKlick = [](TImage* b) { return [b] { QTest::mouseClick(W(b), Qt::LeftButton); }; };
  auto reiterKlick = [reiter](TTabSheet*& s) {
    return [reiter, &s] {
      const TRect r = reiter->TabRect(s->PageIndex);
      QTest::mouseClick(W(reiter), Qt::LeftButton, Qt::NoModifier,
                        QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    };
  };
  const Seite seiten[] = {
      {"shown", [] {}, Form35->frm35_tabGeraet, 51, "Form35_geraete"},
      {"picture Schraenke", bildKlick(Form35->frm35_imgSchraenke), Form35->frm35_tabSchrank, 161, "Form35_schraenke"},
      {"picture Leitungen", bildKlick(Form35->frm35_imgLeitungen), Form35->frm35_tabLeitung, 271, "Form35_netze"},
      {"picture Geraet", bildKlick(Form35->frm35_imgGeraet), Form35->frm35_tabGeraet, 51, nullptr},
      {"tab Netze", reiterKlick(Form35->frm35_tabLeitung), Form35->frm35_tabLeitung, 271, nullptr},
      {"tab Schraenke", reiterKlick(Form35->frm35_tabSchrank), Form35->frm35_tabSchrank, 161, nullptr},
  };
  for (const Seite& s : seiten) {
    SCOPED_TRACE(s.wie);
    s.klick();
    Settle();
    EXPECT_EQ(reiter->ActivePage(), s.seite);
    EXPECT_EQ(Form35->frm35_lblMarker->Top, s.marker);
    if (s.bild) Shot(Form35, s.bild);
  }

  // Every link and small picture, clicked on its page: what it opened, and the viewer started.
  struct Link {
    TControl* was;
    int seite;
    const char* aufrufe;
    const char* box;              // part of the box's text; nullptr: none
    const char* seiteImHandbuch;  // the viewer's page argument; nullptr: no viewer
  };
  const Link links[] = {
      {Form35->frm35_lbl1_10, 0, "PatchdialogZeile(0) Patchdialog(35) ", nullptr, nullptr},
      {Form35->frm35_img1_Feld, 0, "PatchdialogZeile(0) Patchdialog(35) ", nullptr, nullptr},
      {Form35->frm35_lbl1_Struktur, 0, "frm1_MenuHilfe_Struktur ", nullptr, nullptr},
      {Form35->frm35_img1_Hilfe, 0, "", nullptr, "--seite=7"},
      {Form35->frm35_lbl2_10, 1, "Schrankeditor(35) ", nullptr, nullptr},
      {Form35->frm35_lbl2_20, 1, "AKEditor(1,0,) ", nullptr, nullptr},
      {Form35->frm35_lbl2_26, 1, "frm1_MenuSchrank_NeuLaden ", nullptr, nullptr},
      {Form35->frm35_lbl2_27, 1, "frm1_MenuSchrank_AKNeuLaden ", nullptr, nullptr},
      {Form35->frm35_lbl2_Struktur, 1, "frm1_MenuHilfe_Struktur ", nullptr, nullptr},
      {Form35->frm35_img2_Hilfe, 1, "", nullptr, "--seite=12"},
      {Form35->frm35_lbl3_15, 2, "Schrankeditor(35) ", nullptr, nullptr},
      {Form35->frm35_lbl3_23, 2, "frm1_symNetz ", nullptr, nullptr},
      {Form35->frm35_lbl3_26, 2, "frm1_MenuSchrank_NeuLaden ", nullptr, nullptr},
      {Form35->frm35_lbl3_27, 2, "frm1_MenuSchrank_AKNeuLaden ", nullptr, nullptr},
      {Form35->frm35_lbl3_Struktur, 2, "frm1_MenuHilfe_Struktur ", nullptr, nullptr},
      {Form35->frm35_img3_Hilfe, 2, "", nullptr, "--seite=21"},
      // Without an open rack editor: the hint how to get there, then the rack editor.
      {Form35->frm35_img3_Leitung, 2, "Schrankeditor(35) ", "erst den gewünschten Schrank aus", nullptr},
  };
  for (const Link& l : links) {
    SCOPED_TRACE(l.was->Name());
    reiter->ActivePageIndex = l.seite;
    Settle();
    aufrufe.clear();
    starter.Calls.clear();
    QTest::mouseClick(W(l.was), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    Settle();
    EXPECT_EQ(aufrufe, l.aufrufe);
    if (l.box) {
      EXPECT_TRUE(texte.Lesen(l.box)) << texte;
    }
    EXPECT_TRUE(texte.empty()) << texte;
    if (l.seiteImHandbuch) {
      ASSERT_EQ(starter.Calls.size(), 1u);
      EXPECT_EQ(starter.Calls[0].Argv, (std::vector<String>{"pdfansicht", l.seiteImHandbuch, handbuch}));
    } else {
      EXPECT_TRUE(starter.Calls.empty());
    }
  }
  // The small pictures of the device page show the main window's rack tab.
  reiter->ActivePageIndex = 0;
  Settle();
  Form1->frm1_tabG_Geraete->ActivePageIndex = 0;
  QTest::mouseClick(W(Form35->frm35_img1_ReiterS), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  Settle();
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 3);
  EXPECT_TRUE(texte.empty()) << texte;
}

TEST_F(AssistentOnScreen, EveryPageShowsAllItsTextUncut) {
  Form35->Show();
  Settle();
  for (TTabSheet* blatt : {Form35->frm35_tabGeraet, Form35->frm35_tabSchrank, Form35->frm35_tabLeitung}) {
    SCOPED_TRACE(blatt->Name());
    Form35->frm35_tabReiter->ActivePage = blatt;
    Settle();
    ASSERT_EQ(blatt->ControlCount, 1);
    auto* seite = static_cast<TWinControl*>(blatt->Controls[0]);
    // Inside the page, side by side without covering each other.
    EXPECT_EQ(screentest::GeometrieFehler(seite), "");
    // Each paragraph and link, wrapped at its width in its font, fits its label.
    for (int i = 0; i < seite->ControlCount; ++i) {
      auto* l = dynamic_cast<TLabel*>(seite->Controls[i]);
      if (!l) continue;
      const QFontMetrics fm(vcl::qt::ToQtFont(*l->Font));
      const QRect r = fm.boundingRect(QRect(0, 0, l->Width, 10000), Qt::TextWordWrap, vcl::qt::ToQt(l->Caption()));
      EXPECT_LE(r.height(), l->Height + 1) << Cp1252ToUtf8(l->Caption());
      EXPECT_LE(r.width(), l->Width) << Cp1252ToUtf8(l->Caption());
    }
  }
}

TEST_F(AssistentOnScreen, EscapeAndTheCloseBoxCloseItAndItsPlaceIsKeptForTheNextShow) {
  Form35->Show();
  Settle();
  QTest::keyClick(W(Form35)->window(), Qt::Key_Escape);
  Settle();
  // A window beside the main window without a Cancel button: Escape leaves it open.
  EXPECT_TRUE(Form35->Visible);
  Form35->Left = 222;
  Form35->Top = 111;
  Settle();
  W(Form35)->window()->close();
  Settle();
  EXPECT_FALSE(Form35->Visible);
  EXPECT_FALSE(Form1->oAssistent);
  TIniFile ini(Form1->zKundePfad + "kunde.ini");
  EXPECT_EQ(ini.ReadInteger("Assistent", "KoordX", -1), 222);
  EXPECT_EQ(ini.ReadInteger("Assistent", "KoordY", -1), 111);
  EXPECT_FALSE(ini.ReadBool("Assistent", "Aktiv", true));
  Form35->Left = 10;
  Form35->Top = 10;
  Form35->Show();
  Settle();
  EXPECT_EQ(Form35->Left, 222);
  EXPECT_EQ(Form35->Top, 111);
  EXPECT_TRUE(Form1->oAssistent);
  EXPECT_TRUE(texte.empty()) << texte;
}

}  // namespace
