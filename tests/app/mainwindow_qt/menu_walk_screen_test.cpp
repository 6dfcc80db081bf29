// Every menu item of the main window and of the dialogs it opens, clicked on screen (Qt backend) in
// one program start: the forms are created as the program creates them, without a database. Each
// enabled item with a command is clicked, every box and modal window it opens is closed, and the
// click must show something: a box, a window, a popup, a launched program or a changed state of
// the forms. An item without a command, or whose click shows nothing, stands in menu_not_built.txt
// (form | item | why it does nothing); a listed item that shows something, or that the walk does not
// meet, fails the walk. One open menu per form is grabbed into <build>/screens/.
#include <unistd.h>

#include <gtest/gtest-spi.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/components/akeditor.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/konfiguration.h"
#include "app/mainwindow/programmstart.h"
#include "app/objects/datensatzdialog.h"
#include "app/patches/geraetpatch/geraetpatch.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/reports/dokumentvorlagen.h"
#include "app/reports/journal.h"
#include "platform/qt/view.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"
#include "support/app_screen_fixture.h"
#include "support/geometrie.h"
#include "support/menu_walk.h"
#include "support/netz_fake.h"
#include "support/optionsdatei.h"
#include "support/velorin6_formulare.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class MenuWalk : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    // On the fixed clock: the times the windows show stay the same between the state before and
    // after a click, so only the click can change it.
    BildschirmTest::SetUp();
    TestordnerAnlegen("menu_walk", {"Kunde/Konfiguration"});
    const std::string prog = dir_.string() + "/";
    // The help assistant off: the start would show it on a timer of its own, and its menu command
    // switches on that setting, so the click would meet whichever state the start had reached.
    std::ofstream(prog + "Kunde/kunde.ini") << "[Allgemein]\r\nPasswort=0\r\nNoUpdate=1\r\n"
                                            << "[Assistent]\r\nAktiv=0\r\n";
    OptionsdateiAnlegen(prog + "Kunde/Konfiguration");
    std::ofstream(prog + "Kunde/Konfiguration/benutzer.ini") << "|Kunde||0" << std::string(98, '1') << "||\r\n";
    ProgrammOrdnerSetzen();
    ParameterSetzen({"-nostart"});
    // The network lists browse an empty neighbourhood instead of the network.
    netztest::NetzFakeSetzen();
    FormulareErzeugen();
    ZeigenMerken();
    StartBeendet();
    // Every right, so that the commands get past their checks.
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    // One document template, so that the three template submenus hold an item each.
    std::filesystem::create_directories(Form1->zVorlagenPfad);
    std::ofstream(Form1->zVorlagenPfad + "Vorlage_Blatt.rtf") << "{\\rtf1 <G_NAM>}";
    Vorlagen(1, 0, "", "", nullptr);
    // The reports of a used program, so that the report commands have their files to open.
    std::filesystem::create_directories(ToSystemPath(Form1->zBerichtePfad));
    for (int art = 2; art <= 6; ++art)
      std::ofstream(ToSystemPath(Form1->zBerichtePfad + BerichtDatei(art))) << "Bericht\r\n";
    Antworter();
    qApp->installEventFilter(&fenster_);
  }
  void TearDown() override {
    qApp->removeEventFilter(&fenster_);
    helfer_.stop();
    // The windows the commands made on their own first, then the program's forms in the reverse
    // order of their creation, every global pointer cleared.
    for (int i = Screen->FormCount - 1; i >= 0; --i)
      if (i < Screen->FormCount && !velorin6test::IstProgrammform(Screen->Forms[i])) delete Screen->Forms[i];
    velorin6test::FormulareFreigeben();
    AppScreenTest::TearDown();
    net::SetBrowser(nullptr);
    SetResolver(nullptr);
  }
  // A show handler may let the event loop run (and with it the helper's tick) before it has set up
  // its window: every form notes while its show handler runs, and such a form is not grabbed yet.
  void ZeigenMerken() {
    for (int i = 0; i < Screen->FormCount; ++i) {
      TCustomForm* f = Screen->Forms[i];
      if (!f->OnShow) continue;
      f->OnShow = [this, f, zeigen = f->OnShow](TObject* s) {
        struct Merker {
          std::set<const TCustomForm*>& zeigend;
          const TCustomForm* form;
          ~Merker() { zeigend.erase(form); }
        } merker{zeigend_, f};
        zeigend_.insert(f);
        zeigen(s);
      };
    }
    // The progress window shows only while a command works, which runs no event loop for the
    // helper's tick each time: it is grabbed as it goes, with its last text and bar.
    if (!Form99->OnHide) Form99->OnHide = [this](TObject*) { Aufnehmen(); };
  }

  // The walk's helper (support/menu_walk.h); every box and dialog it answers must be within the
  // mouse's reach, and the progress window is taken in while no box is open.
  void Antworter() {
    menuwalk::Antworter a;
    a.Texte = &gangTexte_;
    a.Fehlerboxen = &fehlerboxen_;
    a.OffenesMenue = &offenesMenue_;
    a.VorDerAntwort = [this](QWidget* w) { Erreichbar(w); };
    a.OhneBox = [this] { Aufnehmen(); };
    a.Zeigt = [this] { return !zeigend_.empty(); };
    a.Starten(helfer_);
  }

  // A box or dialog the walk answers must be within the mouse's reach: while a window of the
  // program that stays on top is shown (the progress window), it stays on top as well, or the window
  // manager would keep it under that window. (A window busy under the progress window of its own
  // work takes no answer then.)
  void Erreichbar(QWidget* w) {
    const auto obenauf = [](const QWidget* v) {
      return v->isVisible() && v->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && v->windowType() != Qt::Popup &&
             v->windowType() != Qt::ToolTip;
    };
    for (QWidget* v : QApplication::topLevelWidgets()) {
      if (v == w || !obenauf(v)) continue;
      ++unterObenauf_;
      const bool auchObenauf = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ||
                               (w->windowHandle() && w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
      if (!auchObenauf) {
        const auto* box = qobject_cast<QMessageBox*>(w);
        std::string oben = v->windowTitle().toStdString();
        for (int i = 0; i < Screen->FormCount; ++i)
          if (W(Screen->Forms[i]) == v) oben = Cp1252ToUtf8(Screen->Forms[i]->Name());
        verdeckt_.push_back(w->windowTitle().toStdString() + (box ? ": " + box->text().toStdString() : std::string()) +
                            " (under " + oben + ")");
      }
      return;
    }
  }

  // Walks the main menu and the named popup menus of `form` (support/menu_walk.h); a window a
  // command showed without waiting is closed again as a user closes it (its close handler runs,
  // so toggles such as the assistant's know it is gone); the walk's form stays.
  void Gehen(TCustomForm* form, std::set<std::string>& tot, std::set<std::string>& lebt,
             std::set<std::string>& gesehen) {
    menuwalk::Gang gang;
    gang.Gesehen = &gesehen;
    gang.Launcher = launcher;
    gang.Texte = &gangTexte_;
    gang.Fehlerboxen = &fehlerboxen_;
    gang.Fenster = &fenster_;
    gang.NichtKlicken = kNichtKlicken;
    gang.Aufraeumen = [this](TCustomForm* f) {
      Aufnehmen();
      // The network panel a command opened in the main window is closed by its close picture, as
      // a user closes it: while it is open the menus stay locked.
      if (auto* netz = dynamic_cast<TPanel*>(Form1->FindComponent("frm1_panNetz")); netz && netz->Visible)
        if (auto* zu = dynamic_cast<TImage*>(Form1->FindComponent("frm1_imgN_Schliessen")); zu && zu->OnClick)
          zu->OnClick(zu);
      // Debug mode off again (silently): the windows the walk meets later are seen as a user sees
      // them, without the developer controls debug mode shows.
      if (Form1->oDebug) {
        Form1->frm1_MenuZusatz_Debug->Tag = 1;
        Form1->frm1_MenuZusatz_DebugClick(nullptr);
      }
      menuwalk::Zurueck(Form1, f);
    };
    gang.Gehen(form, tot, lebt);
  }

  // Every window of the program on screen, the main window aside, the first time the walk meets
  // it: grabbed into <build>/screens/walk_<form>.png and through the geometry check, its faults
  // kept as "<form> | <fault>". A label whose text the check finds wider than the label counts as
  // shown whole when its widget on screen has the room the text needs.
  void Aufnehmen() {
    for (int i = 0; i < Screen->FormCount; ++i) {
      TCustomForm* f = Screen->Forms[i];
      if (f == Form1 || !f->Visible || aufgenommen_.count(f->Name()) || zeigend_.count(f)) continue;
      QWidget* w = W(f);
      if (!w || !w->isVisible()) continue;
      aufgenommen_.insert(f->Name());
      if (std::getenv("MENU_WALK_TRACE")) std::cerr << "grab " << f->Name() << std::endl;
      // Mirrored and grabbed without running the event loop: inside the helper's tick a timer of
      // another window could open a box there that no tick would answer.
      screentest::Backend().Sync();
      vcl::qt::GrabForm(f).save(
          QString::fromStdString(std::string(VELORIN_BUILD_DIR "/screens/walk_") + std::string(f->Name()) + ".png"));
      const std::string alle = screentest::GeometrieFehler(f);
      for (const std::string& fehler : screentest::FehlerOhneZahlen(alle)) {
        const std::string schluessel = f->Name() + " | " + fehler;
        fehler_[schluessel] = alle;
        const size_t doppelpunkt = fehler.find(": \"");
        if (doppelpunkt == std::string::npos) continue;
        auto* label = dynamic_cast<TLabel*>(f->FindComponent(fehler.substr(0, doppelpunkt)));
        auto* widget = label ? qobject_cast<QLabel*>(W(label)) : nullptr;
        if (widget && widget->width() >= widget->sizeHint().width()) ganz_.insert(schluessel);
      }
    }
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
  // The walk's windows and their faults still open, each with the reason it cannot be fitted or
  // why a user sees nothing wrong. A fault not listed fails, and so does a listed fault the walk no
  // longer sees: a mended fault leaves the list. Every window listed here must be met.
  void GeometrieBewerten() {
    const std::set<std::string> fenster = {
        "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form9",  "Form10",           "Form13",
        "Form14", "Form18", "Form19", "Form21", "Form22", "Form23", "Form24", "Form25",           "Form27",
        "Form28", "Form29", "Form30", "Form31", "Form33", "Form35", "Form99", "frmZwischenablage"};
    EXPECT_EQ(aufgenommen_, fenster);
    // A label sized to its text measures it in the font it had when its caption was set (bold came
    // later) or a pixel narrower than the check's metrics; on screen it takes the room its glyphs
    // need, and nothing stands there. Checked: such an entry must show whole on its widget.
    const char* const kSchrift =
        "a label sized to its text, measured in its plain font before it turned bold or a pixel narrower than the "
        "check's metrics; on screen its text shows whole";
    const char* const kPatchhaelfte =
        "at the least size of a fresh start (client width 700, the patch half at its least 460) the rack half is 236 "
        "wide: the zoom and picture buttons right of its two buttons (\"Vorschau aktiv\" moves to its foot then) and "
        "the height bar's end lie past it and show once the window or the rack half is wider";
    const char* const kSchrankeditorAllein =
        "the walk shows the rack editor by itself: the rack list load of its opening, which shows one set of the store "
        "buttons (Löschen, Neu, Kopieren or Eintragen and \"Schrankänderungen verwerfen\"), does not run";
    const char* const kBeobachter =
        "observer mode is on (the program's start state): the marker panel of the tab \"Schrankaufbau\" lies over the "
        "right end of the picture row and the panel box's head, as the editor's own screen test takes it (floating)";
    const char* const kLeerzeichen =
        "the rack information picture stands in the leading blanks of \"       Schrank:\", before its text";
    const char* const kWahl =
        "rack and panel labels stand under their choosers; opened without a caller's choice the choosers show and the "
        "labels are empty";
    const char* const kLegende = "the legend's background: an empty label in the legend's colour under its entries";
    const char* const kMarker = "the green marker square frames the picture of the page shown, under it on purpose";
    const char* const kXmlNotiz =
        "the two notes are 800 wide in the 753 wide page; their texts end at about 610 pixels, inside it";
    const char* const kXmlEncoding = "the label is wider than its text \"Encoding:\", which ends before the combo box";
    const char* const kXmlBeenden =
        "\"Beenden\" keeps the lower right corner, over the page control's corner; the pages' controls end above it";
    const char* const kKonfig =
        "the page control's height follows the window (height - 85) and leaves 19 pixels above the status bar: "
        "\"Beenden\" stands on the status bar over the page control's empty lower right corner";
    const char* const kPruefung =
        "the page control (window height - 82 less the status bar) ends a pixel under the status bar's top; its pages' "
        "controls end above it";
    const char* const kGruppe =
        "the rack data panel takes the height the window's resize gives it (H - 20) in a page of H - 155; its grid "
        "(H - 240 from 41) ends above the page's foot, only the empty rest of the panel is cut";
    const std::map<std::string, const char*> offen = {
        {"Form5 | frm5_lbl2_Datei: \"Templatedatei(en):\"", kSchrift},
        {"Form9 | frm9_lblGeraet: \"Aktuelles Gerät\"", kSchrift},
        {"Form13 | frm13_lbl0: \"      Gerät:\"", kSchrift},
        {"Form18 | frm18_lblLegende: \"Legende:\"", kSchrift},
        {"Form21 | frm21_lblStatistik: \"Statistikwerte für Gerätetypen:\"", kSchrift},
        {"Form22 | frm22_lbl0: \"       Schrank:\"", kSchrift},
        {"Form22 | frm22_lbl1: \"     Gerät:\"", kSchrift},
        {"Form23 | frm23_lblKopf: \"Leitungs-/Portdaten", kSchrift},
        {"Form23 | frm23_lblPort: \"0 Port(s)\"", kSchrift},
        {"Form24 | frm24_lblLegende1: \"Legende:\"", kSchrift},
        {"Form25 | frm25_lblG0: \"Gerät:\"", kSchrift},
        {"Form25 | frm25_lblLegende0: \"Legende:\"", kSchrift},
        {"Form27 | frm27_lbl1: \"        Schrank:\"", kSchrift},
        {"Form29 | frm29_lblLegende4: \"Netz LW\"", kSchrift},
        {"Form31 | frm31_lblLegende7: \"Weitergel.\"", kSchrift},
        {"Form31 | frm31_lblZeit: \" Letzte Aktualisierung = \"", kSchrift},
        {"Form3 | frm3_tabK_Konfig: overlaps frm3_btnBeenden", kKonfig},
        {"Form7 | frm7_tabAuswahl: overlaps frm7_stbStatus", kPruefung},
        {"Form10 | frm10_lbl1_Encoding: overlaps frm10_cb1_Encoding", kXmlEncoding},
        {"Form10 | frm10_lbl1_Info: outside frm10_tabExport", kXmlNotiz},
        {"Form10 | frm10_lbl1_Microsoft: outside frm10_tabExport", kXmlNotiz},
        {"Form10 | frm10_tabAuswahl: overlaps frm10_btnBeenden", kXmlBeenden},
        {"Form13 | frm13_imgExtOpen: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_imgExtPrg: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_imgExtSave: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_imgFunktionen: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_imgZoomB: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_imgZoomH: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_imgZoomK: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_imgZoomM: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_imgZoomP: outside frm13_panRight", kPatchhaelfte},
        {"Form13 | frm13_trbSchrHoehe: outside frm13_panRight", kPatchhaelfte},
        {"Form14 | frm14_btn2_Eintragen: overlaps frm14_btn2_Loeschen", kSchrankeditorAllein},
        {"Form14 | frm14_btn2_Eintragen: overlaps frm14_btn2_Neu", kSchrankeditorAllein},
        {"Form14 | frm14_btn2_Kopieren: overlaps frm14_btn2_Abbruch", kSchrankeditorAllein},
        {"Form14 | frm14_btn2_Neu: overlaps frm14_btn2_Abbruch", kSchrankeditorAllein},
        {"Form14 | frm14_pan6_Box1: overlaps frm14_panBeModus", kBeobachter},
        {"Form14 | frm14_panBeModus: overlaps frm14_img6_ExtOpen", kBeobachter},
        {"Form14 | frm14_panBeModus: overlaps frm14_img6_ExtPrg", kBeobachter},
        {"Form14 | frm14_panBeModus: overlaps frm14_img6_ExtSave", kBeobachter},
        {"Form14 | frm14_panBeModus: overlaps frm14_img6_Funktionen", kBeobachter},
        {"Form14 | frm14_panBeModus: overlaps frm14_img6_ZoomM", kBeobachter},
        {"Form14 | frm14_panBeModus: overlaps frm14_img6_ZoomP", kBeobachter},
        {"Form22 | frm22_imgSchrankInfo: overlaps frm22_lbl0", kLeerzeichen},
        {"Form23 | frm23_lblInfo: overlaps frm23_cbPanels", kWahl},
        {"Form23 | frm23_lblSchrank: overlaps frm23_cbSchrank", kWahl},
        {"Form24 | frm24_lblLegende0: overlaps frm24_imgLegendeB", kLegende},
        {"Form24 | frm24_lblLegende0: overlaps frm24_imgLegendeR", kLegende},
        {"Form24 | frm24_lblLegende0: overlaps frm24_lblLegende1", kLegende},
        {"Form24 | frm24_lblLegende0: overlaps frm24_lblLegende2", kLegende},
        {"Form24 | frm24_lblLegende0: overlaps frm24_lblLegende3", kLegende},
        {"Form24 | frm24_lblLegende0: overlaps frm24_lblLegende4", kLegende},
        {"Form24 | frm24_lblLegende0: overlaps frm24_lblLegendeB", kLegende},
        {"Form24 | frm24_lblLegende0: overlaps frm24_lblLegendeR", kLegende},
        {"Form27 | frm27_pan1_Schrank: outside frm27_tabGruppen", kGruppe},
        {"Form35 | frm35_lblMarker: overlaps frm35_imgGeraet", kMarker},
    };
    for (const auto& [fehler, alle] : fehler_) {
      const auto it = offen.find(fehler);
      EXPECT_TRUE(it != offen.end()) << Cp1252ToUtf8(fehler) << "\n" << Cp1252ToUtf8(alle);
      if (it != offen.end() && it->second == kSchrift) {
        EXPECT_TRUE(ganz_.count(fehler)) << Cp1252ToUtf8(fehler) << ": its text is cut on screen";
      }
    }
    for (const auto& [fehler, grund] : offen)
      EXPECT_TRUE(fehler_.count(fehler)) << Cp1252ToUtf8(fehler) << " is mended: take it off the list";
  }

  std::vector<std::string> verdeckt_;          // boxes and dialogs the walk met under a window that stays on top
  int unterObenauf_ = 0;                       // those met while such a window showed
  std::set<std::string> aufgenommen_;          // the forms grabbed
  std::set<const TCustomForm*> zeigend_;       // the forms whose show handler runs now
  std::map<std::string, std::string> fehler_;  // "<form> | <fault>" -> the form's whole check
  std::set<std::string> ganz_;                 // label faults whose text shows whole on screen
  menuwalk::Fensterzaehler fenster_;
  QTimer helfer_;
  std::string gangTexte_;                 // every box the walk answered: a box counts as an item's effect
  std::vector<std::string> fehlerboxen_;  // those with the error icon, each with its item
  QWidget* offenesMenue_ = nullptr;
};

TEST_F(MenuWalk, EveryItemOfEveryMenuDoesSomethingOrIsListedAsNotBuilt) {
  struct Formular {
    TCustomForm* form;
    const char* bild;  // the open menu's screenshot; nullptr for a form without a menu bar
  };
  const Formular formulare[] = {
      {Form1, "menuwalk_mainwindow"},
      {Form14, "menuwalk_rackeditor"},
      {Form23, "menuwalk_lineeditor"},
      {Form33, nullptr},
      {Form3, nullptr},
      {Form13, nullptr},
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
      Settle();
      Aufnehmen();  // as its show handler leaves it
      Elapse(300);
    }
    if (f.bild) MenueAufnehmen(f.form, f.bild);
    Gehen(f.form, tot, lebt, gesehen);
    if (f.form != Form1) f.form->Hide();
  }
  // The list stays true: a listed item that shows something works now, and a listed item the walk
  // never met is gone or renamed.
  menuwalk::Pruefen(VELORIN_MENU_NOT_BUILT, tot, lebt, true, &gesehen, &fehlerboxen_);
  GeometrieBewerten();
  // Every box and dialog the walk answered was within the mouse's reach.
  for (const std::string& v : verdeckt_) ADD_FAILURE() << v << ": under a window that stays on top";
  std::cout << "menu walk: " << unterObenauf_ << " boxes or dialogs met while a window stays on top\n";
}

// The walks' verdict on error boxes: a box with the error icon fails the walk unless a line of the
// list names part of its text, and a listed text no box showed fails as well.
TEST(MenuWalkVerdict, AnErrorBoxFailsUnlessTheListNamesItsText) {
  const std::string datei =
      (std::filesystem::temp_directory_path() / ("menu_walk_liste_" + std::to_string(getpid()))).string();
  std::ofstream(datei) << "Form1 | frm1_Tot | no command\n"
                       << "Fehlerbox | Netzwerkpfad nicht gefunden | no share on this machine\n";
  const std::set<std::string> tot = {"Form1 | frm1_Tot"}, lebt;
  const std::vector<std::string> gelistet = {"Form1 | frm1_Laden: Netzwerkpfad nicht gefunden: \\\\srv"};
  menuwalk::Pruefen(datei.c_str(), tot, lebt, true, nullptr, &gelistet);
  const std::vector<std::string> fremd = {gelistet[0], "Form1 | frm1_Speichern: Zugriff verweigert"};
  EXPECT_NONFATAL_FAILURE(menuwalk::Pruefen(datei.c_str(), tot, lebt, true, nullptr, &fremd),
                          "an error box is no working command: Form1 | frm1_Speichern: Zugriff verweigert");
  const std::vector<std::string> keine;
  EXPECT_NONFATAL_FAILURE(menuwalk::Pruefen(datei.c_str(), tot, lebt, true, nullptr, &keine),
                          "no error box holds \"Netzwerkpfad nicht gefunden\"");
  std::filesystem::remove(datei);
}

}  // namespace
