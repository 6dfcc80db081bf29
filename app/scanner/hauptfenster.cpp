// The scanner's main window: its controls, made as its layout makes them, and what it gives the
// shared code as the program window.
#include "app/scanner/hauptfenster.h"

#include "app/scanner/suchdialog.h"

#include "app/foundation/dialoghelpers.h"
#include "app/foundation/farben.h"
#include "app/foundation/help.h"
#include "app/foundation/kit.h"
#include "app/foundation/neu.h"
#include "app/scanner/hersteller.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/graphics/symbols.h"
#include "platform/win/process.h"

namespace scanner {

TForm1* Form1 = nullptr;

namespace {

// An item of the main menu: its name, caption, symbol and shortcut. Top-level items carry Tag 9999
// ("Pseudo" 9998): the painter draws them as menu titles.
TMenuItem* Eintrag(TForm1* f, TMenuItem* oben, const char* name, const String& caption, int symbol = -1,
                   const char* taste = "", std::function<void()> befehl = nullptr) {
  TMenuItem* m = bau::Neu<TMenuItem>(f, nullptr, name);
  m->Caption = caption;
  m->ImageIndex = symbol;
  if (*taste) m->ShortCut = TextToShortCut(taste);
  if (befehl) m->OnClick = [befehl](TObject*) { befehl(); };
  if (oben) oben->Add(m);
  return m;
}

}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form1";
  Caption = "Zarazuderud";
  SetBounds(5, 5, 850, 570);
  frm1_imgSymbole = ScannerSymbols();
  frm1_dlgOeffnen = new TOpenDialog(this);
  frm1_dlgOeffnen->Name = "frm1_dlgOeffnen";
  zProgTitel = "Ternwick Zarazuderud";
  zVersionen = "|1.00.0503 BETA|";
  iVersion = 0;
  zHilfeThemen = "Hilfethemen_Zarazuderud.txt";
  zHTML_Daten = kHTMLDatenStandard;
  zAusdruck = kAusdruckStandard;
  MenueBauen();
  WerkzeugeBauen();
  FlaechenBauen();
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  RegisterProgramWindow(this);
}

TForm1::~TForm1() {
  UnregisterProgramWindow(this);
  delete frm1_slBenutzer;
  frm1_slBenutzer = nullptr;
}

void TForm1::MenueBauen() {
  frm1_menuMain = bau::Neu<TMainMenu>(this, nullptr, "frm1_menuMain");
  frm1_menuMain->OwnerDraw = true;
  frm1_menuMain->Images = frm1_imgSymbole;
  Menu = frm1_menuMain;
  TMenuItem* wurzel = frm1_menuMain->Items;
  auto titel = [&](const char* name, const String& caption) {
    TMenuItem* m = Eintrag(this, wurzel, name, caption);
    m->Tag = 9999;
    return m;
  };

  frm1_menuDatei = titel("frm1_menuDatei", "&Datei");
  Eintrag(this, frm1_menuDatei, "frm1_menuDatei_Laden", "Scanliste &laden...", -1, "Ctrl+O", [this] {
    Reiter(1);
    frm1_menuPopSL_LadenClick(frm1_menuPopSL_Laden);
  });
  Eintrag(this, frm1_menuDatei, "frm1_menuDatei_Sichern", "Scanliste &sichern...", 20, "Ctrl+S", [this] {
    Reiter(1);
    frm1_menuPopSL_Sichern->Tag = 0;
    frm1_menuPopSL_SichernClick(frm1_menuPopSL_Sichern);
  });
  Eintrag(this, frm1_menuDatei, "frm1_menuDatei_Computer", "&Computer...", 37, "",
          [this] { zNetzwerk->frm1_img4_ComputerClick(); });
  Eintrag(this, frm1_menuDatei, "frm1_menuDatei_Programm", "&Programmordner...", 16, "", [this] { Ordner(zProgPfad); });
  TMenuItem* ordner = Eintrag(this, frm1_menuDatei, "frm1_menuDatei_Ordner", "&Ordner");
  Eintrag(this, ordner, "frm1_menuDatei_OrdBerichte", "&Berichteordner...", -1, "", [this] { Ordner(zBerichtePfad); });
  Eintrag(this, ordner, "frm1_menuDatei_OrdHTML", "&HTML Ordner...", -1, "", [this] { Ordner(zHTMLPfad); });
  Eintrag(this, ordner, "frm1_menuDatei_OrdKonfig", "K&onfigurationsordner...", -1, "", [this] { Ordner(zKonfigPfad); });
  Eintrag(this, ordner, "frm1_menuDatei_OrdKunde", "&Kundenordner...", -1, "", [this] { Ordner(zKundePfad); });
  Eintrag(this, ordner, "frm1_menuDatei_OrdTemp", "Tempordner...", -1, "", [this] { Ordner(zTempPfad); });
  Eintrag(this, ordner, "frm1_menuDatei_OrdUpdate", "&Updateordner...", -1, "", [this] { Ordner(zUpdatePfad); });
  Eintrag(this, frm1_menuDatei, "frm1_menuDatei_N1", "-");
  frm1_menuDatei_Beenden = Eintrag(this, frm1_menuDatei, "frm1_menuDatei_Beenden", "&Beenden", 17, "Alt+F4");
  frm1_menuDatei_Beenden->OnClick = [this](TObject* s) { frm1_menuDatei_BeendenClick(s); };

  frm1_menuBearbeiten = titel("frm1_menuBearbeiten", "&Bearbeiten");
  Eintrag(this, frm1_menuBearbeiten, "frm1_menuBearbeiten_Suchen", "&Suchen...", 3, "Ctrl+F", [this] {
    Reiter(2);
    SuchdialogZeigen(false, 0);
  });

  frm1_menuListen = titel("frm1_menuListen", "&Listen");
  Eintrag(this, frm1_menuListen, "frm1_menuListe_Komplett", "&Komplette Liste...", 4, "Ctrl+L", [this] { ListeZeigen(); });
  Eintrag(this, frm1_menuListen, "frm1_menuListe_Domains", "&Domän-/Workgroupliste...", 42, "Ctrl+F1", [this] {
    Reiter(2);
    SuchdialogZeigen(false, 5);
  });
  Eintrag(this, frm1_menuListen, "frm1_menuListe_Server", "&Server-/PC Liste...", 43, "Ctrl+F2", [this] {
    Reiter(2);
    SuchdialogZeigen(false, 6);
  });
  Eintrag(this, frm1_menuListen, "frm1_menuListe_Laufwerke", "&Laufwerke-/Freigabenliste...", 16, "Ctrl+F3", [this] {
    Reiter(2);
    SuchdialogZeigen(false, 7);
  });
  Eintrag(this, frm1_menuListen, "frm1_menuListe_Drucker", "D&rucker-/Freigabenliste...", 44, "Ctrl+F4", [this] {
    Reiter(2);
    SuchdialogZeigen(false, 8);
  });

  frm1_menuNetz = titel("frm1_menuNetz", "&Netzwerk");
  // Ctrl+S belongs to "Scanliste sichern", which comes first in the menu.
  Eintrag(this, frm1_menuNetz, "frm1_menuNetz_CMD", "&CMD Shell...", 22, "", [this] { zNetzBefehle->frm1_btn4_CMDClick(); });
  Eintrag(this, frm1_menuNetz, "frm1_menuNetz_Telnet", "&Telnet aufrufen...", 41, "Ctrl+T",
          [this] { zNetzwerk->frm1_cmd4_TelnetAdrClick(); });
  Eintrag(this, frm1_menuNetz, "frm1_menuNetz_IPCalc", "IP-&Rechner...", 19, "Ctrl+R",
          [this] { zNetzBefehle->frm1_menuNetz_IPCalcClick(); });
  Eintrag(this, frm1_menuNetz, "frm1_menuNetz_NetzVerwaltung", "Netz&werkverwaltung...", -1, "",
          [this] { zNetzBefehle->frm1_menuNetz_NetzVerwaltungClick(); });

  frm1_menuKX = titel("frm1_menuKX", "&Velorin");
  auto link = [this](TMenuItem* m, int modus) {
    m->OnClick = [this, m, modus](TObject*) {
      m->Tag = modus;
      frm1_menuKX_AufrufenClick(m);
    };
  };
  frm1_menuKX_Aufrufen = Eintrag(this, frm1_menuKX, "frm1_menuKX_Aufrufen", "&Aufrufen...", 25);
  link(frm1_menuKX_Aufrufen, 0);
  frm1_menuKX_ListeLaden = Eintrag(this, frm1_menuKX, "frm1_menuKX_ListeLaden", "&Geräteliste aktualisieren...", -1, "",
                                   [this] { zGeraete->frm1_menuKX_ListeLadenClick(); });
  frm1_menuKX_Abfragen = Eintrag(this, frm1_menuKX, "frm1_menuKX_Abfragen", "Eintrag aus Velorin a&bfragen...", 26);
  link(frm1_menuKX_Abfragen, 2);
  Eintrag(this, frm1_menuKX, "frm1_menuKX_N1", "-");
  Eintrag(this, frm1_menuKX, "frm1_menuKX_UebergabeAkt", "Akt. Server/PC für KX vorbereiten", 39, "",
          [this] { zUebergabe->frm1_img3_KX4UebergabeAktClick(); });
  Eintrag(this, frm1_menuKX, "frm1_menuKX_UebergabeAlle", "Alle Server/PC für KX vorbereiten", 40, "",
          [this] { zUebergabe->frm1_img3_KX4UebergabeAlleClick(); });
  frm1_menuKX_Template = Eintrag(this, frm1_menuKX, "frm1_menuKX_Template", "&Templateordner...", 16);
  link(frm1_menuKX_Template, 1);
  Eintrag(this, frm1_menuKX, "frm1_menuKX_Einstellungen", "All&gemeine Einstellungen...", 0, "", [this] { OptionenZeigen(0); });
  frm1_menuKX_Info = Eintrag(this, frm1_menuKX, "frm1_menuKX_Info", "&Informationen zu Velorin...", 27);
  link(frm1_menuKX_Info, 10);

  frm1_menuZusatz = titel("frm1_menuZusatz", "&Zusätze");
  TMenuItem* reiter = Eintrag(this, frm1_menuZusatz, "frm1_menuZusatz_Reiter", "Reiter");
  const struct {
    const char* name;
    const char* caption;
    int symbol;
    const char* taste;
  } kReiter[] = {
      {"frm1_menuZusatz_Reiter1", "Reiter &Scanner anzeigen", 5, "F2"},
      {"frm1_menuZusatz_Reiter2", "Reiter &Einträge anzeigen", 21, "F3"},
      {"frm1_menuZusatz_Reiter3", "Reiter &Liste anzeigen", 4, "F4"},
      {"frm1_menuZusatz_Reiter4", "Reiter &Netzwerk anzeigen", 13, "F5"},
      {"frm1_menuZusatz_Reiter5", "Reiter &Informationen anzeigen", 12, "F6"},
      {"frm1_menuZusatz_Reiter6", "Reiter &Velorin anzeigen", -1, "F7"},
  };
  for (int i = 0; i < 6; ++i)
    Eintrag(this, reiter, kReiter[i].name, kReiter[i].caption, kReiter[i].symbol, kReiter[i].taste, [this, i] { Reiter(i); });
  frm1_menuZusatz_Schutz = Eintrag(this, frm1_menuZusatz, "frm1_menuZusatz_Schutz", "&Zugriffsschutz...", 7, "Ctrl+Alt+Z");
  frm1_menuZusatz_Schutz->OnClick = [this](TObject* s) { frm1_menuZusatz_SchutzClick(s); };
  frm1_menuZusatz_Passwort = Eintrag(this, frm1_menuZusatz, "frm1_menuZusatz_Passwort", "&Passwort ändern...", -1, "Ctrl+Alt+P");
  frm1_menuZusatz_Passwort->OnClick = [this](TObject* s) { frm1_menuZusatz_PasswortClick(s); };
  frm1_menuZusatz_Clienten = Eintrag(this, frm1_menuZusatz, "frm1_menuZusatz_Clienten", "&Clienten...", 10, "Ctrl+Shift+F1");
  frm1_menuZusatz_Clienten->Visible = false;
  Eintrag(this, frm1_menuZusatz, "frm1_menuZusatz_Rechner", "&Taschenrechner...", 19, "Ctrl+Alt+T",
          [] { DesktopProgrammStarten({kDesktopRechner}); });
  TMenuItem* admin = Eintrag(this, frm1_menuZusatz, "frm1_menuZusatz_Admin", "Administrator");
  frm1_menuZusatz_AdminDebug = Eintrag(this, admin, "frm1_menuZusatz_AdminDebug", "&Debugmodus");
  frm1_menuZusatz_AdminDebug->OnClick = [this](TObject* s) { frm1_menuZusatz_AdminDebugClick(s); };
  frm1_menuZusatz_AdminStatus = Eintrag(this, admin, "frm1_menuZusatz_AdminStatus", "&Status Kundendaten...", -1, "",
                                        [this] { frm1_rtfInfoKundeMouseDown(frm1_rtfInfoKunde, mbLeft, {}, 0, 0); });
  Eintrag(this, admin, "frm1_menuZusatz_GeraetT", "Geräteliste Standard&texte", -1, "",
          [this] { zGeraete->frm1_menuZusatz_GeraetTClick(); });
  Eintrag(this, admin, "frm1_menuZusatz_GeraetB", "Geräteliste Standard&breiten", -1, "",
          [this] { zGeraete->frm1_menuZusatz_GeraetBClick(); });

  frm1_menuKonfig = titel("frm1_menuKonfig", "&Eigenschaften");
  const struct {
    const char* name;
    const char* caption;
    int symbol;
    const char* taste;
    int gruppe;
  } kOptionen[] = {
      {"frm1_menuKonfig_OptAllgemein", "Optionen &Allgemein...", 0, "Ctrl+1", 0},
      {"frm1_menuKonfig_OptAnzeige", "Optionen An&zeige...", -1, "Ctrl+2", 1},
      {"frm1_menuKonfig_OptNetzwerk", "Optionen &Netzwerk...", 13, "Ctrl+3", 2},
      {"frm1_menuKonfig_OptStart", "Optionen &Programmstart...", -1, "Ctrl+4", 4},
      {"frm1_menuKonfig_OptScannen", "Optionen S&cannen...", -1, "Ctrl+5", 3},
      {"frm1_menuKonfig_OptSicherheit", "Optionen &Sicherheit...", -1, "Ctrl+6", 5},
  };
  for (const auto& o : kOptionen) {
    const int gruppe = o.gruppe;
    TMenuItem* m = Eintrag(this, frm1_menuKonfig, o.name, o.caption, o.symbol, o.taste, [this, gruppe] { OptionenZeigen(gruppe); });
    if (gruppe == 0) frm1_menuKonfig_OptAllgemein = m;
    if (gruppe == 5) m->Visible = false;
  }
  Eintrag(this, frm1_menuKonfig, "frm1_menuKonfig_N1", "-");
  TMenuItem* db = Eintrag(this, frm1_menuKonfig, "frm1_MenuKonfig_DB", "Datenbank Velorin");
  frm1_MenuDB_DBConnect = Eintrag(this, db, "frm1_MenuDB_DBConnect", "DB Connect", 28);
  frm1_MenuDB_DBReset = Eintrag(this, db, "frm1_MenuDB_DBReset", "Verbindung &reseten", 30, "",
                                [this] { zDatenbank->frm1_MenuDB_DBResetClick(); });
  frm1_MenuDB_DBReset->Enabled = false;
  Eintrag(this, db, "frm1_MenuDB_Status", "Status (Verbindung)...", -1, "", [this] { zDatenbank->frm1_MenuDB_StatusClick(); });
  Eintrag(this, db, "frm1_MenuDB_Konfig", "&Konfiguration...", 31);
  Eintrag(this, db, "frm1_MenuDB_SQLSuche", "S&QL-Suche...", 32, "", [this] { zDatenbank->frm1_MenuDB_SQLSucheClick(); });
  frm1_menuKonfig_Benutzer = Eintrag(this, frm1_menuKonfig, "frm1_menuKonfig_Benutzer", "&Benutzerverwaltung...", -1, "Ctrl+B", [] {
    Application->MessageBox("Die Benutzerverwaltung ist nur über die Software Velorin\rab Version 4 möglich.\r\r"
                            "Informationen dazu finden Sie unter " + String(kHerstellerWeb),
                            "Information", MB_OK | MB_ICONINFORMATION);
    GetLauncher().OpenDocument(kProduktSeite);
  });
  // System properties and device manager in one: the desktop's system information.
  Eintrag(this, frm1_menuKonfig, "frm1_menuKonfig_Computer", "&Computer (Eigenschaften)...", 38, "",
          [] { DesktopProgrammStarten({kDesktopSysteminfo}); });

  frm1_menuHilfe = titel("frm1_menuHilfe", "&Hilfe");
  frm1_menuHilfe_Hilfe = Eintrag(this, frm1_menuHilfe, "frm1_menuHilfe_Hilfe", "&Hilfe...", 2, "F1", [] { HilfeFunktion(1, 0, "", ""); });
  Eintrag(this, frm1_menuHilfe, "frm1_menuHilfe_Handbuch", "Hand&buch PDF...", 11, "",
          [this] { HilfeFunktion(2, 1, "", "Handbuch_" + zProgTitel + ".pdf"); });
  Eintrag(this, frm1_menuHilfe, "frm1_menuHilfe_Themen", "&Themen editieren...", -1, "", [] { HilfeFunktion(99, 2, "", ""); });
  Eintrag(this, frm1_menuHilfe, "frm1_menuHilfe_N1", "-");
  Eintrag(this, frm1_menuHilfe, "frm1_menuHilfe_Web", "&Software im Internet...", -1, "",
          [] { GetLauncher().OpenDocument(kHerstellerWeb); });
  frm1_menuHilfe_Email = Eintrag(this, frm1_menuHilfe, "frm1_menuHilfe_Email", "&Email an Ternwick...", 14, "", [this] {
    GetLauncher().OpenDocument("mailto:" + String(kSupportMail) + "?subject=[Ihre Anfrage]&body=" + zProgTitel + " (" +
                               kit::FT(1, zVersionen) + ")%0A%0AIhre Nachricht an uns:%0A?");
  });
  Eintrag(this, frm1_menuHilfe, "frm1_menuHilfe_Update", "&Manuelles Update...", -1, "",
          [] { GetLauncher().OpenDocument(kUpdateSeite); });
  frm1_menuHilfe_Info = Eintrag(this, frm1_menuHilfe, "frm1_menuHilfe_Info", "&Information...", 12, "", [this] { InfoBox(); });

  frm1_menuPseudo = Eintrag(this, wurzel, "frm1_menuPseudo", "Pseudo");
  frm1_menuPseudo->Tag = 9998;
  frm1_menuPseudo->Enabled = false;
  // The screen's menu bar fills its width itself and shows its titles as text: the filler would
  // show as a grey "Pseudo" there.
  frm1_menuPseudo->Visible = false;
  for (int i = 0; i < ComponentCount; ++i)
    if (auto* m = dynamic_cast<TMenuItem*>(Components[i])) MenuPainter(m);
}

void TForm1::WerkzeugeBauen() {
  frm1_ToolBar1 = bau::Neu<TToolBar>(this, this, "frm1_ToolBar1");
  frm1_ToolBar1->Align = alTop;
  frm1_ToolBar1->Height = 45;
  frm1_ToolBar1->ButtonHeight = 43;
  frm1_ToolBar1->ButtonWidth = 70;
  frm1_ToolBar1->ShowCaptions = false;
  frm1_ToolBar1->ShowHint = true;
  frm1_ToolBar1->Images = frm1_imgSymbole;
  frm1_ToolBar1->OnCustomDraw = [this](TToolBar* s, const TRect& r, bool& d) { frm1_ToolBar1CustomDraw(s, r, d); };
  frm1_ToolBar1->OnCustomDrawButton = [this](TToolBar* s, TToolButton* b, TCustomDrawState st, bool& d) {
    frm1_ToolBar1CustomDrawButton(s, b, st, d);
  };
  auto knopf = [this](const char* name, const String& caption, int symbol, std::function<void()> befehl) {
    TToolButton* b = bau::Neu<TToolButton>(this, nullptr, name);
    b->Parent = frm1_ToolBar1;
    b->Caption = caption;
    b->Hint = Trim(caption);
    b->ImageIndex = symbol;
    if (befehl) b->OnClick = [befehl](TObject*) { befehl(); };
    return b;
  };
  auto trenner = [this](const char* name) {
    TToolButton* b = bau::Neu<TToolButton>(this, nullptr, name);
    b->Parent = frm1_ToolBar1;
    b->Style = tbsSeparator;
    b->Width = 8;
  };
  frm1_symScannen = knopf("frm1_symScannen", "Scannen", 5, [this] { Reiter(0); });
  frm1_symSuchen = knopf("frm1_symSuchen", "Suchen", 3, [this] {
    Reiter(2);
    SuchdialogZeigen(false, 0);
  });
  frm1_symListe = knopf("frm1_symListe", "Listen", 4, [this] { ListeZeigen(); });
  trenner("frm1_symTrenn1");
  frm1_symCMD = knopf("frm1_symCMD", "Shell", 22, [this] { zNetzBefehle->frm1_btn4_CMDClick(); });
  frm1_symCMD->Style = tbsDropDown;
  frm1_symSQL = knopf("frm1_symSQL", "SQL Suche", 32, [this] { zDatenbank->frm1_MenuDB_SQLSucheClick(); });
  trenner("frm1_symTrenn2");
  frm1_symKonfig = knopf("frm1_symKonfig", "Optionen", 0, [this] { OptionenZeigen(0); });
  trenner("frm1_symTrenn3");
  frm1_symSchutz = knopf("frm1_symSchutz", "Schutz", 7, [this] { frm1_menuZusatz_SchutzClick(frm1_symSchutz); });
  frm1_symHilfe = knopf("frm1_symHilfe", "Hilfe", 2, [] { HilfeFunktion(1, 0, "", ""); });
  frm1_symDebug = knopf("frm1_symDebug", "     Debug     ", 1, [this] { frm1_menuZusatz_AdminDebugClick(frm1_symDebug); });
  frm1_symDebug->Visible = false;
  frm1_ToolBar1->ArrangeButtons();
}

void TForm1::FlaechenBauen() {
  auto panel = [this](TWinControl* p, const char* name, int l, int t, int w, int h) {
    TPanel* x = bau::Neu<TPanel>(this, p, name, l, t, w, h);
    x->BevelOuter = bvNone;
    return x;
  };
  auto label = [this](TWinControl* p, const char* name, const String& caption, int l, int t, int w = 200) {
    TLabel* x = bau::Neu<TLabel>(this, p, name, l, t, w, 13);
    x->Caption = caption;
    return x;
  };
  frm1_panDBank = panel(this, "frm1_panDBank", 0, 46, 420, 34);
  frm1_lbl1_Info = label(frm1_panDBank, "frm1_lbl1_Info", "Keine DB Verbindung", 8, 10, 400);
  frm1_panToolbar = panel(this, "frm1_panToolbar", 420, 46, 420, 34);
  frm1_lblComputer = label(frm1_panToolbar, "frm1_lblComputer", "Computer:", 8, 2, 300);
  frm1_lblBenutzer = label(frm1_panToolbar, "frm1_lblBenutzer", "Benutzer:", 8, 18, 170);
  frm1_lblOnline = label(frm1_panToolbar, "frm1_lblOnline", "Online seit:", 180, 18, 235);
  frm1_lblPCName = label(frm1_panToolbar, "frm1_lblPCName", "", 320, 2, 10);
  frm1_lblIP = label(frm1_panToolbar, "frm1_lblIP", "", 335, 2, 10);
  frm1_lblPCName->Visible = false;
  frm1_lblIP->Visible = false;

  frm1_proBalken = bau::Neu<TProgressBar>(this, this, "frm1_proBalken", 2, 84, 14, 375);
  frm1_proBalken->Orientation = pbVertical;

  frm1_tabAuswahl = bau::Neu<TPageControl>(this, this, "frm1_tabAuswahl", 20, 84, 790, 400);
  frm1_tabAuswahl->OwnerDraw = true;
  frm1_tabAuswahl->TabHeight = 22;
  frm1_tabAuswahl->Images = frm1_imgSymbole;
  frm1_tabAuswahl->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm1_tabAuswahlDrawTab(c, i, r, a);
  };
  const struct {
    TTabSheet* TForm1::*blatt;
    const char* name;
    const char* caption;
    int symbol;
  } kReiter[] = {
      {&TForm1::frm1_tab1_Scanner, "frm1_tab1_Scanner", "Scanner  F2", 5},
      {&TForm1::frm1_tab2_Eintraege, "frm1_tab2_Eintraege", "Einträge  F3", 21},
      {&TForm1::frm1_tab3_Liste, "frm1_tab3_Liste", "Liste  F4", 4},
      {&TForm1::frm1_tab4_Netzwerk, "frm1_tab4_Netzwerk", "Netzwerk  F5", 13},
      {&TForm1::frm1_tab5_Info, "frm1_tab5_Info", "Informationen  F6", 12},
      {&TForm1::frm1_tab6_Velorin, "frm1_tab6_Velorin", "Velorin  F7", 25},
  };
  for (const auto& r : kReiter) {
    TTabSheet* b = bau::Neu<TTabSheet>(this, nullptr, r.name);
    b->PageControl = frm1_tabAuswahl;
    b->Caption = r.caption;
    b->ImageIndex = r.symbol;
    this->*r.blatt = b;
  }

  // Scanner tab: the scan-running panel (placed and captioned by the tab, scannerreiter.cpp).
  frm1_pan1_Info = panel(frm1_tab1_Scanner, "frm1_pan1_Info", 8, 8, 247, 24);
  frm1_pan1_Info->Visible = false;
  // Entries tab: the hint that no scan data exist yet, and the tree panel.
  frm1_pan2_TreeView = panel(frm1_tab2_Eintraege, "frm1_pan2_TreeView", 0, 0, 250, 300);
  frm1_pan2_TreeView->Align = alLeft;
  // The splitter right of the tree panel: the tree keeps more than 250 pixels.
  frm1_spl2_Splitter = bau::Neu<TSplitter>(this, frm1_tab2_Eintraege, "frm1_spl2_Splitter", 250, 0, 5, 300);
  frm1_spl2_Splitter->Align = alLeft;
  frm1_spl2_Splitter->OnCanResize = [this](TObject* s, int& NewSize, bool& Accept) {
    frm1_spl2_SplitterCanResize(s, NewSize, Accept);
  };
  frm1_spl2_Splitter->OnMoved = [this](TObject*) { FormResize(this); };
  frm1_pan2_Info = panel(frm1_tab2_Eintraege, "frm1_pan2_Info", 260, 8, 400, 24);
  frm1_pan2_Info->Caption = "Bitte scannen Sie erst im Reiter Scanner (F5) das Netzwerk.";
  frm1_pan2_Info->Color = farbe::kZitronengelb;
  frm1_pan2_Info->Visible = false;
  // Network tab: the account for drive mapping.
  frm1_ed4_Benutzer = bau::Neu<TEdit>(this, frm1_tab4_Netzwerk, "frm1_ed4_Benutzer", 8, 8, 150, 21);
  frm1_ed4_Password = bau::Neu<TEdit>(this, frm1_tab4_Netzwerk, "frm1_ed4_Password", 166, 8, 150, 21);
  frm1_ed4_Password->PasswordChar = '*';
  // Information tab: the information panel above, the journal pane below, their images on the left.
  frm1_rtfInfoKunde = bau::Neu<TRichEdit>(this, frm1_tab5_Info, "frm1_rtfInfoKunde", 30, 4, 730, 200);
  frm1_rtfInfoKunde->ReadOnly = true;
  frm1_rtfInfoKunde->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_rtfInfoKundeMouseDown(s, b, sh, x, y);
  };
  frm1_rtf5_Logbuch = bau::Neu<TRichEdit>(this, frm1_tab5_Info, "frm1_rtf5_Logbuch", 30, 210, 730, 150);
  frm1_rtf5_Logbuch->ReadOnly = true;
  const struct {
    TImage* TForm1::*bild;
    const char* name;
    int symbol;
    const char* hint;
    int top;
  } kBilder[] = {
      {&TForm1::frm1_img5_Hilfe, "frm1_img5_Hilfe", 2, "Online Hilfe", 4},
      {&TForm1::frm1_img5_Export, "frm1_img5_Export", 8, "Exportieren", 24},
      {&TForm1::frm1_img5_ExportL, "frm1_img5_ExportL", 8, "Exportieren", 210},
      {&TForm1::frm1_img5_Schere, "frm1_img5_Schere", 9, "Aktuelle Anzeige löschen", 230},
      {&TForm1::frm1_img5_ZWKopieren, "frm1_img5_ZWKopieren", 15, "Anzeige in Zwischenablage kopieren", 250},
      {&TForm1::frm1_img5_ZW, "frm1_img5_ZW", 15, "Zwischenablage anzeigen", 270},
  };
  for (const auto& b : kBilder) {
    TImage* img = bau::Neu<TImage>(this, frm1_tab5_Info, b.name, 6, b.top, 16, 16);
    kit::SymbolBild(img, b.symbol, true);
    img->Hint = b.hint;
    img->ShowHint = true;
    this->*b.bild = img;
  }
  frm1_img5_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Netzwerk", ""); };
  frm1_img5_Export->OnClick = [this](TObject*) { frm1_rtfInfoKundeMouseDown(frm1_rtfInfoKunde, mbLeft, {}, 0, 0); };
  frm1_img5_ExportL->OnClick = [this](TObject* s) { frm1_img5_ExportLClick(s); };
  frm1_rtf5_Logbuch->OnDblClick = [this](TObject* s) { frm1_img5_ExportLClick(s); };
  frm1_img5_Schere->OnClick = [this](TObject*) { frm1_rtf5_Logbuch->Clear(); };
  frm1_img5_ZWKopieren->OnClick = [this](TObject*) {
    Clipboard()->AsText = frm1_rtf5_Logbuch->Lines->Text();
    frm1_rtf5_Logbuch->SelStart = 0;
    ShowClipboardViewer();
  };
  frm1_img5_ZW->OnClick = [](TObject*) { ShowClipboardViewer(); };
  // The status log: on the database panel (datenbank.cpp).
  frm1_rtf1_Status = bau::Neu<TRichEdit>(this, frm1_tab6_Velorin, "frm1_rtf1_Status", 8, 8, 760, 340);
  frm1_rtf1_Status->ReadOnly = true;
  frm1_rtfPseudo = bau::Neu<TRichEdit>(this, this, "frm1_rtfPseudo", 600, 4, 40, 20);
  frm1_rtfPseudo->Visible = false;
  frm1_memHTML = bau::Neu<TMemo>(this, this, "frm1_memHTML", 650, 4, 40, 20);
  frm1_memHTML->Visible = false;

  frm1_stbStatus = bau::Neu<TStatusBar>(this, this, "frm1_stbStatus");
  frm1_stbStatus->Align = alBottom;
  frm1_stbStatus->Height = 19;
  const struct {
    int breite;
    const char* text;
  } kPanels[] = {{250, " Information"}, {23, "0"}, {100, "Einträge: 0"}, {100, "Aktueller PC"},
                 {75, "Clienten: 0"},  {25, "1"}, {50, ""}};
  for (int i = 0; i < 7; ++i) {
    TStatusPanel* p = frm1_stbStatus->Panels->Add();
    p->Width = kPanels[i].breite;
    p->Text = kPanels[i].text;
    if (i < 6) p->Style = psOwnerDraw;
  }
  frm1_stbStatus->OnDrawPanel = [this](TStatusBar* b, TStatusPanel* p, const TRect& r) { frm1_stbStatusDrawPanel(b, p, r); };
  frm1_stbStatus->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_stbStatusMouseDown(s, b, sh, x, y);
  };
  zNetzwerk = std::make_unique<scanner::NetzwerkReiter>(this, frm1_tab4_Netzwerk, frm1_stbStatus);
  zNetzBefehle = std::make_unique<scanner::NetzBefehlsReiter>(*this);
  zUebergabe = std::make_unique<scanner::Uebergabe>(*this);
  zDatenbank = std::make_unique<scanner::DatenbankFlaeche>(*this);
  zGeraete = std::make_unique<scanner::GeraeteReiter>(*this);
  EintraegeBauen();
  ListeBauen();
  zScanner = std::make_unique<scanner::ScannerReiter>(*this);
  frm1_pan2_Info->OnClick = [this](TObject* s) { frm1_pan2_InfoClick(s); };

  // The start panel, in front of everything until the start sequence is over.
  frm1_panInfoTafel = bau::Neu<TPanel>(this, this, "frm1_panInfoTafel", 250, 200, 350, 90);
  frm1_panInfoTafel->Color = clWhite;
  frm1_panInfoProg = label(frm1_panInfoTafel, "frm1_panInfoProg", "", 10, 20, 330);
  frm1_panInfoProg->Font->Style = TFontStyles() << fsBold;
  frm1_panInfoProg->Font->Color = clNavy;
  frm1_lblInfoText = label(frm1_panInfoTafel, "frm1_lblInfoText", "Lade INI Werte...", 10, 50, 330);

  frm1_tmrPrgStart = bau::Neu<TTimer>(this, nullptr, "frm1_tmrPrgStart");
  frm1_tmrPrgStart->Enabled = false;
  frm1_tmrPrgStart->Interval = 250;
  frm1_tmrPrgStart->OnTimer = [this](TObject* s) { frm1_tmrPrgStartTimer(s); };
}

TImageList* TForm1::Symbols() { return MainSymbols(); }

String TForm1::OnlineSince() { return frm1_rtfInfoKunde->Hint; }
String TForm1::ComputerCaption() { return frm1_lblPCName->Caption; }
bool TForm1::Connected() { return Trim(frm1_stbStatus->Panels->Items[5]->Text()) == "0"; }

void TForm1::MenuPainter(TMenuItem* Item) {
  Item->OnAdvancedDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, TOwnerDrawState st) {
    frm1_menuDatei_BeendenAdvancedDrawItem(s, c, r, st);
  };
}

void TForm1::RepaintToolBar() { frm1_ToolBar1->Repaint(); }

String TForm1::Hauptprogramm() const { return zHauptprogramm.empty() ? zProgPfad + "Velorin_6" : zHauptprogramm; }

}  // namespace scanner
