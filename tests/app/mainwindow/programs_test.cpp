// The commands that start other programs, the start page links and folder commands, the help menu,
// the default column widths and the help assistant.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/foundation/clienten.h"
#include "app/foundation/foundation_fixture.h"
#include "app/foundation/oeffner.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hilfeassistent.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class ProgramsTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("programs_test", {"Kunde"});
    Form1->zProgPfad = dir.string() + "/";
    Form1->zKundePfad = dir.string() + "/Kunde/";
    Form1->zKundeIni = Form1->zKundePfad + "kunde.ini";
    Form1->zAktBenutzer = "|Anna||0" + String(99, '1') + "|||";
  }
  void TearDown() override {
    Oeffner().ProgrammUpdate = nullptr;
    FoundationTest::TearDown();
  }
  // The user's click on the menu item or control itself (a test's names are no program look-ups).
  void Klick(const char* name) {
    TComponent* c = Form1->FindComponent(name);
    if (auto* m = dynamic_cast<TMenuItem*>(c); m && m->OnClick) return m->OnClick(m);
    auto* k = dynamic_cast<TControl*>(c);
    ASSERT_TRUE(k && k->OnClick) << name;
    k->OnClick(k);
  }
  std::vector<String> Letzter() {
    return launcher->Calls.empty() ? std::vector<String>{} : launcher->Calls.back().Argv;
  }
};

TEST_F(ProgramsTest, CompanionProgramsStartFromAnArgumentVector) {
  const String editor = Form1->zProgPfad + "Ternwick_DB_Editor";
  struct Fall {
    int Tab;
    bool Debug;
    std::vector<String> Argv;
  } faelle[] = {
      {3, true, {editor, "-table=schraenke", "-sqlsuche", "-debug"}},
      {0, false, {editor, "-table=adressen", "-sqlsuche"}},
      {1, false, {editor, "-table=mandanten", "-sqlsuche"}},
      {2, false, {editor, "-table=geraete", "-sqlsuche"}},
  };
  for (const Fall& f : faelle) {
    Form1->frm1_tabAuswahl->ActivePageIndex = f.Tab;
    Form1->oDebug = f.Debug;
    Klick("frm1_MenuDB_SQLSuche");
    EXPECT_EQ(Letzter(), f.Argv);
  }
  Form1->oDebug = false;
  // "S&QL Suche..." of the edit menu shows the device list first, from any tab, so the search runs on
  // the object table.
  for (int tab : {0, 1, 3}) {
    SCOPED_TRACE(tab);
    Form1->frm1_tabAuswahl->ActivePageIndex = tab;
    Form1->frm1_tabG_Geraete->ActivePageIndex = 2;
    Klick("frm1_MenuBearbeitenG_SucheSQL");
    EXPECT_EQ(Letzter(), (std::vector<String>{editor, "-table=" + Form1->zObjektTabelle, "-sqlsuche"}));
    EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 2);
    EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 0);
  }
  Klick("frm1_lbl_T16");
  EXPECT_EQ(Letzter(), (std::vector<String>{Form1->zProgPfad + "Ternwick_Zarazuderud"}));
  H()->Answer(IDOK, "fangen alle Datenbanken der Mandanten");
  Klick("frm1_MenuDB_Konfig");
  EXPECT_EQ(Letzter(), (std::vector<String>{editor}));
  H()->Answer(IDOK, "Sie finden die Feldereinstellungen in der Tabelle >felder<");
  Klick("frm1_MenuKonfig_Felder");
  EXPECT_EQ(Letzter(), (std::vector<String>{editor, "-table=felder"}));
  // Without right 2 the editor's explanation is not shown and nothing starts.
  const size_t starts = launcher->Calls.size();
  Form1->zAktBenutzer = "|Anna||0" + String(99, '0') + "|||";
  H()->Answer(IDOK, "Geprüftes Benutzerrecht");
  Klick("frm1_MenuDB_Konfig");
  EXPECT_EQ(launcher->Calls.size(), starts);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(ProgramsTest, ProgramThatCannotStartIsReported) {
  launcher->Default.Started = false;
  Klick("frm1_MenuZusatz_CMDShell");
  EXPECT_EQ(Letzter(), (std::vector<String>{"x-terminal-emulator"}));
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[0]->Text(),
            " ! Programm kann nicht gestartet werden => x-terminal-emulator");
}

TEST_F(ProgramsTest, TelnetTakesOnlyAValidHostOfTheCurrentDevice) {
  struct Fall {
    const char* Host;
    bool Gueltig;
  } faelle[] = {
      {"10.0.0.5", true}, {"fe80::1", true},  {"switch-01.lan", true}, {"", false},      {"-oProxyCommand=x", false},
      {"a b", false},     {"host;rm", false}, {"-host", false},        {"host-", false}, {"a..b", false}};
  for (const Fall& f : faelle) EXPECT_EQ(GueltigerHost(f.Host), f.Gueltig) << f.Host;

  H()->Answer(IDOK, "telnet");
  Form1->frm1_tabAuswahl->ActivePageIndex = 0;
  Klick("frm1_MenuZusatz_Telnet");
  EXPECT_EQ(Letzter(), (std::vector<String>{"x-terminal-emulator", "-e", "telnet"}));
  EXPECT_EQ(H()->LastBox().Caption, "Information Telnet");
  // The hint comes once per run; on the device tab the device's address goes along.
  H()->FailOnUnexpectedBox = true;
  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  String satz = "|PC-01";
  for (int i = 2; i <= 11; ++i) satz += "|";
  Form1->Geraete->frm1_grdGeraet->Cells[1][0] = satz + "|192.168.1.20|";
  Klick("frm1_MenuZusatz_Telnet");
  EXPECT_EQ(Letzter(), (std::vector<String>{"x-terminal-emulator", "-e", "telnet", "192.168.1.20"}));
  Form1->Geraete->frm1_grdGeraet->Cells[1][0] = satz + "|-l root|";
  Klick("frm1_MenuZusatz_Telnet");
  EXPECT_EQ(Letzter(), (std::vector<String>{"x-terminal-emulator", "-e", "telnet"}));
}

TEST_F(ProgramsTest, FoldersOpenAndControlPanelItemsAreHidden) {
  Form1->zBackupPfad = dir.string() + "/Mein Backup/";
  std::filesystem::create_directories(dir / "Mein Backup");
  Klick("frm1_Menu_OrdnerBackup");
  ASSERT_EQ(Letzter().size(), 2u);
  EXPECT_EQ(Letzter()[0], "xdg-open");
  EXPECT_NE(Letzter()[1].find("Mein Backup"), String::npos);
  for (const char* name : {"frm1_MenuZusatz_Allgemein", "frm1_MenuZusatz_System", "frm1_MenuZusatz_Netzwerk"})
    EXPECT_FALSE(dynamic_cast<TMenuItem*>(Form1->FindComponent(name))->Visible) << name;
}

TEST_F(ProgramsTest, StartPageLinksShowTheirTabs) {
  Klick("frm1_lbl_M5");
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 1);
  EXPECT_EQ(Form1->frm1_tabM_Mandant->ActivePageIndex, 1);
  H()->Answer(IDOK, "Zum wechseln markieren Sie einfach den gewünschten Mandanten");
  Klick("frm1_lbl_M6");
  EXPECT_EQ(Form1->frm1_tabM_Mandant->ActivePageIndex, 0);
  Form1->frm1_tabS_Schrank->ActivePageIndex = 2;
  Klick("frm1_lbl_S2");
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 3);
  EXPECT_EQ(Form1->frm1_tabS_Schrank->ActivePageIndex, 0);
  H()->Answer(IDOK, "Sie sind bereits auf dem Reiter 'Schränke'.");
  Klick("frm1_lbl_S2");
  Klick("frm1_MenuBearbeiten_ReiterN");
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 0);
  Klick("frm1_MenuBearbeitenG_ReiterG");
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 2);
  EXPECT_TRUE(H()->ScriptDone());
  // The tiles carry their links.
  EXPECT_EQ(dynamic_cast<TLabel*>(Form1->FindComponent("frm1_lbl_K16"))->Caption(), "Benutzerverwaltung");
  EXPECT_EQ(dynamic_cast<TLabel*>(Form1->FindComponent("frm1_lbl_N5"))->Parent, Form1->frm1_panNetze);
}

// The start page's links to device, tenant, rack and component commands run the command of their
// menu item.
TEST_F(ProgramsTest, StartPageLinksRunTheirMenuCommands) {
  const struct {
    const char* Link;
    const char* Kachel;
    const char* Caption;
    const char* Befehl;
  } kFaelle[] = {
      {"frm1_lbl_G5", "frm1_panGeraete", "Gerät neu erzeugen", "frm1_MenuGeraet_Neu"},
      {"frm1_lbl_G6", "frm1_panGeraete", "Gerät kopieren (komplette Daten)", "frm1_MenuGeraet_Kopieren"},
      {"frm1_lbl_G7", "frm1_panGeraete", "Gerät löschen", "frm1_MenuGeraet_Loeschen"},
      {"frm1_lbl_M7", "frm1_panMandant", "Mandanten aufheben", "frm1_MenuMandantAufheben"},
      {"frm1_lbl_S5", "frm1_panSchraenke", "Schrank editieren", "frm1_MenuSchrank_Editor"},
      {"frm1_lbl_S6", "frm1_panSchraenke", "Schränkedaten neu laden", "frm1_MenuSchrank_NeuLaden"},
      {"frm1_lbl_S15", "frm1_panSchraenke", "Aktive Komponenten editieren", "frm1_MenuSchrank_AKEditor"},
      {"frm1_lbl_S16", "frm1_panSchraenke", "Aktive Komponenten anzeigen", "frm1_MenuSchrank_AKAnsicht"},
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(f.Link);
    auto* label = dynamic_cast<TLabel*>(Form1->FindComponent(f.Link));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Caption(), f.Caption);
    EXPECT_EQ(label->Parent, Form1->FindComponent(f.Kachel));
    auto* item = dynamic_cast<TMenuItem*>(Form1->FindComponent(f.Befehl));
    ASSERT_TRUE(item);
    // The command itself is the menu item's (the component editor binds its own when it is
    // created); here it only counts its runs.
    const TNotifyEvent befehl = item->OnClick;
    int laeufe = 0;
    item->OnClick = [&](TObject*) { ++laeufe; };
    Klick(f.Link);
    item->OnClick = befehl;
    EXPECT_EQ(laeufe, 1);
  }
}

TEST_F(ProgramsTest, HelpMenu) {
  // Without a [Kunde] section.
  EXPECT_NE(ProgrammInformation(*Form1).find("Datum    \t: unbekannt\rUpdate?  \t: 0\r"), String::npos);
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteString("Kunde", "Datum", "01.02.2026");
    ini.WriteString("Kunde", "Update", "1");
  }
  const String info = ProgrammInformation(*Form1);
  EXPECT_NE(info.find("Datum    \t: 01.02.2026\rUpdate?  \t: -1\r\rPC       \t: " + LowerCase(Clienten(0))),
            String::npos);
  EXPECT_EQ(info.substr(0, 13), "Velorin 6   V");

  // The support mail: subject and body percent-encoded, so a blank, "&", "#", "?", "%" or an umlaut
  // of the program title or the version stays inside the body.
  Form1->zVersionen = "|1.01.1703|1.00.0610|";
  Klick("frm1_MenuHilfe_Email");
  ASSERT_EQ(Letzter().size(), 2u);
  EXPECT_EQ(Letzter()[1],
            "mailto:support@ternwick.example?subject=%5BIhre%20Anfrage%5D&body=Velorin%206%20%281.01.1703%29%0A%0A"
            "Ihre%20Nachricht%20an%20uns%3A%0A%3F");
  const String titel = Form1->zProgTitel;
  Form1->zProgTitel = "Gerät & Co #1?";
  Form1->zVersionen = "|100%|";
  Klick("frm1_MenuHilfe_Email");
  ASSERT_EQ(Letzter().size(), 2u);
  EXPECT_EQ(
      Letzter()[1],
      "mailto:support@ternwick.example?subject=%5BIhre%20Anfrage%5D&body=Ger%C3%A4t%20%26%20Co%20%231%3F%20%28100%25%29"
      "%0A%0AIhre%20Nachricht%20an%20uns%3A%0A%3F");
  Form1->zProgTitel = titel;

  // The version check and the automatic update run the program update (types 5 and 3), which
  // reports a missing list or a failed download itself; no newer file: "nothing newer". Newer files
  // stand in the update notice, whose question follows.
  std::vector<int> typen;
  bool neuer = false;
  Oeffner().ProgrammUpdate = [&](int typ, bool start) {
    EXPECT_FALSE(start);
    typen.push_back(typ);
    if (neuer) Form1->frm1_panUpdate->Hint = "|kx6.exe|";
    return neuer;
  };
  H()->Answer(IDOK, "Es sind keine neueren Versionen verfügbar.");
  Klick("frm1_MenuHilfe_UpdtPruefen");
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 0);
  EXPECT_EQ(Form1->frm1_lblInfoText->Caption, "Prüfe Online auf Updates...");
  neuer = true;
  Form1->frm1_panUpdate->Tag = 1;
  H()->Answer(IDNO, "Es sind Updates verfügbar:");
  Klick("frm1_MenuHilfe_UpdtPruefen");
  Klick("frm1_MenuHilfe_AutoUpdate");
  EXPECT_EQ(typen, (std::vector<int>{5, 5, 3}));
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(ProgramsTest, DefaultWidthsWithoutADatabase) {
  TStringGrid* g = dynamic_cast<TStringGrid*>(Form1->FindComponent("frm1_grdS5_SchrankListe"));
  if (!g) {
    g = new TStringGrid(Form1);
    g->Name = "frm1_grdS5_SchrankListe";
    g->Parent = Form1;
  }
  g->ColCount = 4;
  Form1->zBMandant = "unverändert";
  // Reading the widths of the table felder finds no database and says so; the built-in ones count.
  H()->Answer(IDOK, "Datenbankanbindung nicht erfolgreich!?");
  H()->Answer(IDOK, "Standardbreiten für Schrankliste wurde eingestellt.");
  Klick("frm1_MenuZusatzA_BreiteSch");
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 3);
  EXPECT_EQ(Form1->frm1_tabS_Schrank->ActivePageIndex, 5);
  EXPECT_EQ(Form1->zBSchraenke.substr(0, 20), "|100|50|150|100|100|");
  EXPECT_EQ(g->ColWidths[0], 100);
  EXPECT_EQ(g->ColWidths[2], 150);
  EXPECT_EQ(Form1->zBMandant, "unverändert");
}

class AssistantTest : public ProgramsTest {
 protected:
  void SetUp() override {
    ProgramsTest::SetUp();
    Form35 = new TForm35(nullptr);
  }
  void TearDown() override {
    delete Form35;
    Form35 = nullptr;
    ProgramsTest::TearDown();
  }
};

TEST_F(AssistantTest, ShownAndClosedByTheHelpCommandKeepingItsPlace) {
  Form1->oAssistent = false;
  {
    TIniFile ini(Form1->zKundePfad + "kunde.ini");
    ini.WriteInteger("Assistent", "KoordX", -5);
    ini.WriteInteger("Assistent", "KoordY", 0);
  }
  Form35->frm35_tabReiter->ActivePageIndex = 2;
  Klick("frm1_MenuHilfe_Assistent");
  EXPECT_TRUE(Form35->Visible);
  EXPECT_TRUE(Form1->oAssistent);
  EXPECT_EQ(Form35->Left, 150);
  EXPECT_EQ(Form35->Top, 0);
  EXPECT_EQ(Form35->frm35_tabReiter->ActivePageIndex, 0);
  EXPECT_EQ(Form35->frm35_lblMarker->Top, 51);
  Form35->frm35_imgLeitungen->Click();
  EXPECT_EQ(Form35->frm35_lblMarker->Top, 271);
  Form35->Left = 77;
  Klick("frm1_MenuHilfe_Assistent");
  EXPECT_FALSE(Form35->Visible);
  EXPECT_FALSE(Form1->oAssistent);
  TIniFile ini(Form1->zKundePfad + "kunde.ini");
  EXPECT_EQ(ini.ReadInteger("Assistent", "KoordX", 0), 77);
  EXPECT_FALSE(ini.ReadBool("Assistent", "Aktiv", true));
}

// Closed by the window system (its frame's close box) or hidden without the close handler, the
// assistant still counts as open in oAssistent: the help command shows it, it does not "close" a
// window the user does not see. Closed through the frame it closes as through the command.
TEST_F(AssistantTest, HelpCommandShowsAHiddenAssistantWhateverTheFlagSays) {
  Klick("frm1_MenuHilfe_Assistent");
  ASSERT_TRUE(Form35->Visible);
  Form35->Hide();  // gone from the screen, the flag left on
  ASSERT_TRUE(Form1->oAssistent);
  Klick("frm1_MenuHilfe_Assistent");
  EXPECT_TRUE(Form35->Visible);
  EXPECT_TRUE(Form1->oAssistent);
  EXPECT_TRUE(H()->CloseBox(Form35));
  EXPECT_FALSE(Form35->Visible);
  EXPECT_FALSE(Form1->oAssistent);
  Klick("frm1_MenuHilfe_Assistent");
  EXPECT_TRUE(Form35->Visible);
}

TEST_F(AssistantTest, LinksCheckTheirRights) {
  TForm editor(nullptr);
  editor.Name = "Form14";
  // The stand-in is opened as the program start's opener opens the rack editor.
  Oeffner().Schrankeditor = [&editor](int aufrufer) {
    editor.Tag = aufrufer;
    editor.ShowModal();
  };
  int gezeigt = 0;
  H()->SetModalDriver("Form14", [&](TCustomForm* f) {
    ++gezeigt;
    EXPECT_EQ(f->Tag, 35);
    f->ModalResult = mrCancel;
  });
  // Without right 29: the explanation first, then the rights message, and no editor.
  Form1->zAktBenutzer = "|Anna||0" + String(27, '1') + "0" + String(71, '1') + "|||";
  H()->Answer(IDOK, "Wählen Sie bitte erst den gewünschten Schrank aus");
  H()->Answer(IDOK, "Geprüftes Benutzerrecht");
  Form35->frm35_img3_Leitung->Click();
  EXPECT_EQ(gezeigt, 0);
  Form1->zAktBenutzer = "|Anna||0" + String(99, '1') + "|||";
  Form35->frm35_lbl2_10->Click();
  EXPECT_EQ(gezeigt, 1);
  // The rack pictures switch only the device tab's page.
  Form1->frm1_tabAuswahl->ActivePageIndex = 1;
  Form35->frm35_img1_ReiterS->Click();
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 3);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 1);
  EXPECT_TRUE(H()->ScriptDone());
  Oeffner().Schrankeditor = nullptr;
}

}  // namespace
