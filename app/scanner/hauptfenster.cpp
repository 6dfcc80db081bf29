// The scanner's main window: its controls, made as its layout makes them, and what it gives the
// shared code as the program window.
#include "app/scanner/hauptfenster.h"

#include "app/scanner/suchdialog/suchdialog.h"

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/scanner/datenbank.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hersteller.h"
#include "app/scanner/informationen/informationsreiter.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/uebergabe.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "common/maillink.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/symbols.h"
#include "platform/win/process.h"

namespace scanner {

// Null until it is assigned from outside; the constructor registers the window through
// RegisterProgramWindow but does not store it here.
TForm1* Form1 = nullptr;

// Builds the window in a fixed order: image list and texts, menu, toolbar, then the tabs and
// status bar. Menu and toolbar can come before the tab objects they call because their handlers
// capture only this and reach for zListe, zNetzwerk and the others when clicked.
TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form1";
  Caption = "Zarazuderud";
  SetBounds(5, 5, 850, 570);
  // Has to be set before the three build calls, since the main menu, the toolbar and the page
  // control each take this list as their Images.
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
  // Registered only once the controls exist: Connected and ComputerCaption read the status bar and
  // a label, and would meet null pointers earlier.
  RegisterProgramWindow(this);
  // Every item of the main menu and of the popups the tabs built is drawn by the menu painter.
  kit::MenuesMalen(this);
  // The form's own events are attached last, so neither SetBounds above nor the building of the
  // controls can run FormResize on a half-built window.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

TForm1::~TForm1() {
  // Unregistering comes first, so that the shared code no longer finds this window while its parts
  // are being destroyed. The list is deleted by hand and then set to null, as the base class
  // destructor still runs afterwards.
  UnregisterProgramWindow(this);
  delete frm1_slBenutzer;
  frm1_slBenutzer = nullptr;
}

// Builds the main menu from one table, then looks the items up by name to fill the member
// pointers, and last sets what the table cannot express: the link modes, hidden items and disabled
// items.
void TForm1::MenueBauen() {
  frm1_menuMain = bau::Neu<TMainMenu>(this, nullptr, "frm1_menuMain");
  frm1_menuMain->OwnerDraw = true;
  frm1_menuMain->Images = frm1_imgSymbole;
  Menu = frm1_menuMain;
  // These small factories return a handler with its number fixed in it, so a table row can say
  // reiter(3) or optionen(5). Tab numbers count from 0: F2 is reiter(0), F7 is reiter(5).
  auto reiter = [this](int i) { return [this, i](TObject*) { Reiter(i); }; };
  // Goes to the list tab first and then opens the dialog for the given list. 0 is the plain search
  // of the Ctrl+F item, 5 to 8 are the four entries of the lists menu.
  auto suchen = [this](int liste) {
    return [this, liste](TObject*) {
      Reiter(2);
      SuchdialogZeigen(false, liste);
    };
  };
  // Takes a pointer to the member, not the path itself. The path is read at the click, so a folder
  // that is set or changed after the menu was built is still the one opened.
  auto ordner = [this](String TForm1::*Pfad) { return [this, Pfad](TObject*) { Ordner(this->*Pfad); }; };
  auto optionen = [this](int gruppe) { return [this, gruppe](TObject*) { OptionenZeigen(gruppe); }; };
  // A row holds level, component name, caption, shortcut, image number (-1 for none) and handler.
  // Level 0 is a menu title, and a deeper row belongs to the nearest row above it with a lower
  // level, so moving a row can move it into another submenu. The caption "-" makes a separator.
  const std::vector<kit::Menuepunkt> punkte = {
      {0, "frm1_menuDatei", "&Datei"},
      {1, "frm1_menuDatei_Laden", "Scanliste &laden...", "Ctrl+O", -1,
       [this](TObject*) {
         Reiter(1);
         zListe->frm1_menuPopSL_LadenClick();
       }},
      {1, "frm1_menuDatei_Sichern", "Scanliste &sichern...", "Ctrl+S", 20,
       [this](TObject*) {
         Reiter(1);
         // The click handler takes no argument, so the Tag is put to 0 before the call; a value
         // left there by an earlier use would otherwise still stand.
         zListe->frm1_menuPopSL_Sichern->Tag = 0;
         zListe->frm1_menuPopSL_SichernClick();
       }},
      {1, "frm1_menuDatei_Computer", "&Computer...", "", 37,
       [this](TObject*) { zNetzwerk->frm1_img4_ComputerClick(); }},
      {1, "frm1_menuDatei_Programm", "&Programmordner...", "", 16, ordner(&TForm1::zProgPfad)},
      {1, "frm1_menuDatei_Ordner", "&Ordner"},
      {2, "frm1_menuDatei_OrdBerichte", "&Berichteordner...", "", -1, ordner(&TForm1::zBerichtePfad)},
      {2, "frm1_menuDatei_OrdHTML", "&HTML Ordner...", "", -1, ordner(&TForm1::zHTMLPfad)},
      {2, "frm1_menuDatei_OrdKonfig", "K&onfigurationsordner...", "", -1, ordner(&TForm1::zKonfigPfad)},
      {2, "frm1_menuDatei_OrdKunde", "&Kundenordner...", "", -1, ordner(&TForm1::zKundePfad)},
      {2, "frm1_menuDatei_OrdTemp", "Tempordner...", "", -1, ordner(&TForm1::zTempPfad)},
      {2, "frm1_menuDatei_OrdUpdate", "&Updateordner...", "", -1, ordner(&TForm1::zUpdatePfad)},
      {1, "frm1_menuDatei_N1", "-"},
      {1, "frm1_menuDatei_Beenden", "&Beenden", "Alt+F4", 17, [this](TObject* s) { frm1_menuDatei_BeendenClick(s); }},

      {0, "frm1_menuBearbeiten", "&Bearbeiten"},
      {1, "frm1_menuBearbeiten_Suchen", "&Suchen...", "Ctrl+F", 3, suchen(0)},

      {0, "frm1_menuListen", "&Listen"},
      {1, "frm1_menuListe_Komplett", "&Komplette Liste...", "Ctrl+L", 4, [this](TObject*) { ListeZeigen(); }},
      {1, "frm1_menuListe_Domains", "&Domän-/Workgroupliste...", "Ctrl+F1", 42, suchen(5)},
      {1, "frm1_menuListe_Server", "&Server-/PC Liste...", "Ctrl+F2", 43, suchen(6)},
      {1, "frm1_menuListe_Laufwerke", "&Laufwerke-/Freigabenliste...", "Ctrl+F3", 16, suchen(7)},
      {1, "frm1_menuListe_Drucker", "D&rucker-/Freigabenliste...", "Ctrl+F4", 44, suchen(8)},

      {0, "frm1_menuNetz", "&Netzwerk"},
      // Ctrl+S belongs to "Scanliste sichern", which comes first in the menu.
      {1, "frm1_menuNetz_CMD", "&CMD Shell...", "", 22, [this](TObject*) { zNetzBefehle->frm1_btn4_CMDClick(); }},
      {1, "frm1_menuNetz_Telnet", "&Telnet aufrufen...", "Ctrl+T", 41,
       [this](TObject*) { zNetzwerk->frm1_cmd4_TelnetAdrClick(); }},
      {1, "frm1_menuNetz_IPCalc", "IP-&Rechner...", "Ctrl+R", 19,
       [this](TObject*) { zNetzBefehle->frm1_menuNetz_IPCalcClick(); }},
      {1, "frm1_menuNetz_NetzVerwaltung", "Netz&werkverwaltung...", "", -1,
       [this](TObject*) { zNetzBefehle->frm1_menuNetz_NetzVerwaltungClick(); }},

      {0, "frm1_menuKX", "&Velorin"},
      {1, "frm1_menuKX_Aufrufen", "&Aufrufen...", "", 25},
      {1, "frm1_menuKX_ListeLaden", "&Geräteliste aktualisieren...", "", -1,
       [this](TObject*) { zGeraete->frm1_menuKX_ListeLadenClick(); }},
      {1, "frm1_menuKX_Abfragen", "Eintrag aus Velorin a&bfragen...", "", 26},
      {1, "frm1_menuKX_N1", "-"},
      {1, "frm1_menuKX_UebergabeAkt", "Akt. Server/PC für KX vorbereiten", "", 39,
       [this](TObject*) { zUebergabe->frm1_img3_KX4UebergabeAktClick(); }},
      {1, "frm1_menuKX_UebergabeAlle", "Alle Server/PC für KX vorbereiten", "", 40,
       [this](TObject*) { zUebergabe->frm1_img3_KX4UebergabeAlleClick(); }},
      {1, "frm1_menuKX_Template", "&Templateordner...", "", 16},
      {1, "frm1_menuKX_Einstellungen", "All&gemeine Einstellungen...", "", 0, optionen(0)},
      {1, "frm1_menuKX_Info", "&Informationen zu Velorin...", "", 27},

      {0, "frm1_menuZusatz", "&Zusätze"},
      {1, "frm1_menuZusatz_Reiter", "Reiter"},
      {2, "frm1_menuZusatz_Reiter1", "Reiter &Scanner anzeigen", "F2", 5, reiter(0)},
      {2, "frm1_menuZusatz_Reiter2", "Reiter &Einträge anzeigen", "F3", 21, reiter(1)},
      {2, "frm1_menuZusatz_Reiter3", "Reiter &Liste anzeigen", "F4", 4, reiter(2)},
      {2, "frm1_menuZusatz_Reiter4", "Reiter &Netzwerk anzeigen", "F5", 13, reiter(3)},
      {2, "frm1_menuZusatz_Reiter5", "Reiter &Informationen anzeigen", "F6", 12, reiter(4)},
      {2, "frm1_menuZusatz_Reiter6", "Reiter &Velorin anzeigen", "F7", -1, reiter(5)},
      {1, "frm1_menuZusatz_Schutz", "&Zugriffsschutz...", "Ctrl+Alt+Z", 7,
       [this](TObject* s) { frm1_menuZusatz_SchutzClick(s); }},
      {1, "frm1_menuZusatz_Passwort", "&Passwort ändern...", "Ctrl+Alt+P", -1,
       [this](TObject* s) { frm1_menuZusatz_PasswortClick(s); }},
      {1, "frm1_menuZusatz_Clienten", "&Clienten...", "Ctrl+Shift+F1", 10},
      {1, "frm1_menuZusatz_Rechner", "&Taschenrechner...", "Ctrl+Alt+T", 19,
       [](TObject*) { DesktopProgrammStarten({kDesktopRechner}); }},
      {1, "frm1_menuZusatz_Admin", "Administrator"},
      {2, "frm1_menuZusatz_AdminDebug", "&Debugmodus", "", -1,
       [this](TObject* s) { frm1_menuZusatz_AdminDebugClick(s); }},
      {2, "frm1_menuZusatz_AdminStatus", "&Status Kundendaten...", "", -1,
       [this](TObject*) { zInformationen->frm1_rtfInfoKundeMouseDown(mbLeft); }},
      {2, "frm1_menuZusatz_GeraetT", "Geräteliste Standard&texte", "", -1,
       [this](TObject*) { zGeraete->frm1_menuZusatz_GeraetTClick(); }},
      {2, "frm1_menuZusatz_GeraetB", "Geräteliste Standard&breiten", "", -1,
       [this](TObject*) { zGeraete->frm1_menuZusatz_GeraetBClick(); }},

      {0, "frm1_menuKonfig", "&Eigenschaften"},
      {1, "frm1_menuKonfig_OptAllgemein", "Optionen &Allgemein...", "Ctrl+1", 0, optionen(0)},
      {1, "frm1_menuKonfig_OptAnzeige", "Optionen An&zeige...", "Ctrl+2", -1, optionen(1)},
      {1, "frm1_menuKonfig_OptNetzwerk", "Optionen &Netzwerk...", "Ctrl+3", 13, optionen(2)},
      {1, "frm1_menuKonfig_OptStart", "Optionen &Programmstart...", "Ctrl+4", -1, optionen(4)},
      {1, "frm1_menuKonfig_OptScannen", "Optionen S&cannen...", "Ctrl+5", -1, optionen(3)},
      {1, "frm1_menuKonfig_OptSicherheit", "Optionen &Sicherheit...", "Ctrl+6", -1, optionen(5)},
      {1, "frm1_menuKonfig_N1", "-"},
      {1, "frm1_MenuKonfig_DB", "Datenbank Velorin"},
      {2, "frm1_MenuDB_DBConnect", "DB Connect", "", 28},
      {2, "frm1_MenuDB_DBReset", "Verbindung &reseten", "", 30,
       [this](TObject*) { zDatenbank->frm1_MenuDB_DBResetClick(); }},
      {2, "frm1_MenuDB_Status", "Status (Verbindung)...", "", -1,
       [this](TObject*) { zDatenbank->frm1_MenuDB_StatusClick(); }},
      {2, "frm1_MenuDB_Konfig", "&Konfiguration...", "", 31},
      {2, "frm1_MenuDB_SQLSuche", "S&QL-Suche...", "", 32,
       [this](TObject*) { zDatenbank->frm1_MenuDB_SQLSucheClick(); }},
      {1, "frm1_menuKonfig_Benutzer", "&Benutzerverwaltung...", "Ctrl+B", -1,
       [](TObject*) {
         // The box is modal, so the product page opens only after the user has closed it.
         Application->MessageBox(
             "Die Benutzerverwaltung ist nur über die Software Velorin\rab Version 4 möglich.\r\r"
             "Informationen dazu finden Sie unter " +
                 String(kHerstellerWeb),
             "Information", MB_OK | MB_ICONINFORMATION);
         GetLauncher().OpenDocument(kProduktSeite);
       }},
      // System properties and device manager in one: the desktop's system information.
      {1, "frm1_menuKonfig_Computer", "&Computer (Eigenschaften)...", "", 38,
       [](TObject*) { DesktopProgrammStarten({kDesktopSysteminfo}); }},

      {0, "frm1_menuHilfe", "&Hilfe"},
      {1, "frm1_menuHilfe_Hilfe", "&Hilfe...", "F1", 2, [](TObject*) { HilfeFunktion(1, 0, "", ""); }},
      {1, "frm1_menuHilfe_Handbuch", "Hand&buch PDF...", "", 11,
       [this](TObject*) { HilfeFunktion(2, 1, "", "Handbuch_" + zProgTitel + ".pdf"); }},
      {1, "frm1_menuHilfe_Themen", "&Themen editieren...", "", -1, [](TObject*) { HilfeFunktion(99, 2, "", ""); }},
      {1, "frm1_menuHilfe_N1", "-"},
      {1, "frm1_menuHilfe_Web", "&Software im Internet...", "", -1,
       [](TObject*) { GetLauncher().OpenDocument(kHerstellerWeb); }},
      {1, "frm1_menuHilfe_Email", "&Email an Ternwick...", "", 14,
       [this](TObject*) {
         // The subject is put together at the click from the program title and field 1 of
         // zVersionen: "|1.00.0503 BETA|" gives the title followed by " (1.00.0503 BETA)".
         GetLauncher().OpenDocument(
             maillink::Anfrage(kSupportMail, zProgTitel + " (" + kit::FT(1, zVersionen) + ")", {"?"}, maillink::kLF));
       }},
      {1, "frm1_menuHilfe_Update", "&Manuelles Update...", "", -1,
       [](TObject*) { GetLauncher().OpenDocument(kUpdateSeite); }},
      {1, "frm1_menuHilfe_Info", "&Information...", "", 12, [this](TObject*) { InfoBox(); }},
      {0, "frm1_menuPseudo", "Pseudo"},
  };
  // Top-level items carry Tag 9999 ("Pseudo" 9998): the painter draws them as menu titles.
  kit::MenueBauen(this, frm1_menuMain->Items, punkte.data(), punkte.data() + punkte.size(),
                  [](TMenuItem* m, const kit::Menuepunkt& p) {
                    if (p.Ebene == 0) m->Tag = 9999;
                  });
  // Finds an item by its component name, which works because the items were built with this form
  // as owner. A name that differs from the table, or belongs to another class, gives a null
  // pointer, so a rename has to be made in both places.
  auto punkt = [this](const char* name) { return dynamic_cast<TMenuItem*>(FindComponent(name)); };
  frm1_menuDatei = punkt("frm1_menuDatei");
  frm1_menuDatei_Beenden = punkt("frm1_menuDatei_Beenden");
  frm1_menuBearbeiten = punkt("frm1_menuBearbeiten");
  frm1_menuListen = punkt("frm1_menuListen");
  frm1_menuNetz = punkt("frm1_menuNetz");
  frm1_menuKX = punkt("frm1_menuKX");
  frm1_menuKX_Aufrufen = punkt("frm1_menuKX_Aufrufen");
  frm1_menuKX_ListeLaden = punkt("frm1_menuKX_ListeLaden");
  frm1_menuKX_Abfragen = punkt("frm1_menuKX_Abfragen");
  frm1_menuKX_Template = punkt("frm1_menuKX_Template");
  frm1_menuKX_Info = punkt("frm1_menuKX_Info");
  frm1_menuZusatz = punkt("frm1_menuZusatz");
  frm1_menuZusatz_Schutz = punkt("frm1_menuZusatz_Schutz");
  frm1_menuZusatz_Passwort = punkt("frm1_menuZusatz_Passwort");
  frm1_menuZusatz_Clienten = punkt("frm1_menuZusatz_Clienten");
  frm1_menuZusatz_AdminDebug = punkt("frm1_menuZusatz_AdminDebug");
  frm1_menuZusatz_AdminStatus = punkt("frm1_menuZusatz_AdminStatus");
  frm1_menuKonfig = punkt("frm1_menuKonfig");
  frm1_menuKonfig_OptAllgemein = punkt("frm1_menuKonfig_OptAllgemein");
  frm1_MenuDB_DBConnect = punkt("frm1_MenuDB_DBConnect");
  frm1_MenuDB_DBReset = punkt("frm1_MenuDB_DBReset");
  frm1_menuKonfig_Benutzer = punkt("frm1_menuKonfig_Benutzer");
  frm1_menuHilfe = punkt("frm1_menuHilfe");
  frm1_menuHilfe_Hilfe = punkt("frm1_menuHilfe_Hilfe");
  frm1_menuHilfe_Email = punkt("frm1_menuHilfe_Email");
  frm1_menuHilfe_Info = punkt("frm1_menuHilfe_Info");
  frm1_menuPseudo = punkt("frm1_menuPseudo");
  // The Velorin calls carry their mode in the item's Tag.
  auto link = [this](TMenuItem* m, int modus) {
    // Sets the Tag anew at each click, just before the call, so the mode holds even if the Tag was
    // changed in between. The four linked rows have no handler in the table: "Abfragen", for
    // example, arrives in frm1_menuKX_AufrufenClick with Tag 2.
    m->OnClick = [this, m, modus](TObject*) {
      m->Tag = modus;
      frm1_menuKX_AufrufenClick(m);
    };
  };
  link(frm1_menuKX_Aufrufen, 0);
  link(frm1_menuKX_Abfragen, 2);
  link(frm1_menuKX_Template, 1);
  link(frm1_menuKX_Info, 10);
  frm1_menuZusatz_Clienten->Visible = false;
  // This item has no member pointer, so it is looked up once more by its name in the table.
  punkt("frm1_menuKonfig_OptSicherheit")->Visible = false;
  // The window starts without a connection, so there is nothing to reset yet.
  frm1_MenuDB_DBReset->Enabled = false;
  // Has to follow kit::MenueBauen, which has just given this item 9999 like the other items of
  // level 0.
  frm1_menuPseudo->Tag = 9998;
  frm1_menuPseudo->Enabled = false;
  // The screen's menu bar fills its width itself and shows its titles as text: the filler would
  // show as a grey "Pseudo" there.
  frm1_menuPseudo->Visible = false;
}

// Builds the toolbar with two helpers, one for buttons and one for separators. Bar and buttons are
// drawn by the two custom draw handlers; the buttons call the same handlers as the matching menu
// items.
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
    // The hint drops the blanks that pad a caption: "     Debug     " gives "Debug".
    b->Hint = Trim(caption);
    b->ImageIndex = symbol;
    // An empty command leaves OnClick unset, because calling an empty std::function would throw.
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
  // The lambda captures this and reads frm1_symSchutz at the click, when the assignment on this
  // line is long done. Capturing the pointer's value instead would keep what it held before the
  // button existed. The debug button below works the same way.
  frm1_symSchutz = knopf("frm1_symSchutz", "Schutz", 7, [this] { frm1_menuZusatz_SchutzClick(frm1_symSchutz); });
  frm1_symHilfe = knopf("frm1_symHilfe", "Hilfe", 2, [] { HilfeFunktion(1, 0, "", ""); });
  frm1_symDebug =
      knopf("frm1_symDebug", "     Debug     ", 1, [this] { frm1_menuZusatz_AdminDebugClick(frm1_symDebug); });
  frm1_symDebug->Visible = false;
  // Called last, when the widths, the separator and drop-down styles and the hidden debug button
  // are all settled.
  frm1_ToolBar1->ArrangeButtons();
}

// Creates the visible surface from top to bottom and the objects that run the tabs. The order
// matters throughout: sheets before the tab objects, the status bar before the network tab that
// receives it, and the constructors before the Bauen calls that complete the same objects.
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
  // The two head panels lie side by side: the first runs from 0 to 420, the second from 420 to
  // 840, inside the start width of 850.
  frm1_panDBank = panel(this, "frm1_panDBank", 0, 46, 420, 34);
  frm1_lbl1_Info = label(frm1_panDBank, "frm1_lbl1_Info", "Keine DB Verbindung", 8, 10, 400);
  frm1_panToolbar = panel(this, "frm1_panToolbar", 420, 46, 420, 34);
  frm1_lblComputer = label(frm1_panToolbar, "frm1_lblComputer", "Computer:", 8, 2, 300);
  frm1_lblBenutzer = label(frm1_panToolbar, "frm1_lblBenutzer", "Benutzer:", 8, 18, 170);
  frm1_lblOnline = label(frm1_panToolbar, "frm1_lblOnline", "Online seit:", 180, 18, 235);
  frm1_lblPCName = label(frm1_panToolbar, "frm1_lblPCName", "", 320, 2, 10);
  frm1_lblIP = label(frm1_panToolbar, "frm1_lblIP", "", 335, 2, 10);
  // These two labels are never meant to be seen and serve as storage; ComputerCaption returns the
  // text of the first one.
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
  // Each row names the member that receives its sheet through a pointer to member, so the loop
  // below can fill six different fields with one assignment.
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
  // The sheets join the page control in table order, which fixes their index and so the numbers
  // passed to Reiter: the first row is 0, the last is 5. A row put in between would shift the
  // numbers used by the menu and toolbar. The loop must also run before the tab objects below,
  // which place their controls on these sheets.
  for (const auto& r : kReiter) {
    TTabSheet* b = bau::Neu<TTabSheet>(this, nullptr, r.name);
    b->PageControl = frm1_tabAuswahl;
    b->Caption = r.caption;
    b->ImageIndex = r.symbol;
    this->*r.blatt = b;
  }

  // Scanner tab: its scan-running panel comes first (the rest after the other parts).
  zScanner = std::make_unique<scanner::ScannerReiter>(*this);
  // Entries tab: its tree panel, splitter and hint come first (the rest after the other parts).
  zEintraege = std::make_unique<scanner::EintraegeReiter>(*this);
  // Network tab: the network commands' account comes first (the rest after the address tools).
  zNetzBefehle = std::make_unique<scanner::NetzBefehlsReiter>(*this);
  // Information tab: the information panel above, the journal pane below, their images on the left.
  zInformationen = std::make_unique<scanner::InformationsReiter>(*this);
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
  // The position of a panel is its meaning: Connected reads the text at index 5, so its start
  // value "1" says that there is no connection yet. New panels have to go behind that one or the
  // index there must follow.
  const struct {
    int breite;
    const char* text;
  } kPanels[] = {{250, " Information"},
                 {23, "0"},
                 {100, "Einträge: 0"},
                 {100, "Aktueller PC"},
                 {75, "Clienten: 0"},
                 {25, "1"},
                 {50, ""}};
  // The bound is written out and not taken from the table, so a further row also needs a higher
  // number here.
  for (int i = 0; i < 7; ++i) {
    TStatusPanel* p = frm1_stbStatus->Panels->Add();
    p->Width = kPanels[i].breite;
    p->Text = kPanels[i].text;
    // Panels 0 to 5 are painted by frm1_stbStatusDrawPanel; the last one, index 6, keeps the
    // normal text drawing.
    if (i < 6) p->Style = psOwnerDraw;
  }
  frm1_stbStatus->OnDrawPanel = [this](TStatusBar* b, TStatusPanel* p, const TRect& r) {
    frm1_stbStatusDrawPanel(b, p, r);
  };
  frm1_stbStatus->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_stbStatusMouseDown(s, b, sh, x, y);
  };
  // Receives the pointer to the status bar, so it cannot move above the lines that create the bar.
  zNetzwerk = std::make_unique<scanner::NetzwerkReiter>(this, frm1_tab4_Netzwerk, frm1_stbStatus);
  // Second step of an object whose constructor ran further up. The same holds for zEintraege and
  // zScanner below: calling Bauen before its make_unique would go through a null pointer.
  zNetzBefehle->Bauen();
  zUebergabe = std::make_unique<scanner::Uebergabe>(*this);
  zDatenbank = std::make_unique<scanner::DatenbankFlaeche>(*this);
  zGeraete = std::make_unique<scanner::GeraeteReiter>(*this);
  zEintraege->Bauen();
  zListe = std::make_unique<scanner::ListenReiter>(*this);
  zScanner->Bauen();

  // The start panel, in front of everything until the start sequence is over.
  frm1_panInfoTafel = bau::Neu<TPanel>(this, this, "frm1_panInfoTafel", 250, 200, 350, 90);
  // Start values only: the title label is created empty here, while the second label already
  // carries its first message.
  frm1_panInfoTafel->Color = clWhite;
  frm1_panInfoProg = label(frm1_panInfoTafel, "frm1_panInfoProg", "", 10, 20, 330);
  frm1_panInfoProg->Font->Style = TFontStyles() << fsBold;
  frm1_panInfoProg->Font->Color = clNavy;
  frm1_lblInfoText = label(frm1_panInfoTafel, "frm1_lblInfoText", "Lade INI Werte...", 10, 50, 330);

  frm1_tmrPrgStart = bau::Neu<TTimer>(this, nullptr, "frm1_tmrPrgStart");
  // A new timer is enabled by default. It is switched off at once so that no tick reaches the
  // start sequence until someone enables it; then it fires every 250 milliseconds.
  frm1_tmrPrgStart->Enabled = false;
  frm1_tmrPrgStart->Interval = 250;
  frm1_tmrPrgStart->OnTimer = [this](TObject* s) { frm1_tmrPrgStartTimer(s); };
}

// Hands out the main symbol list, not frm1_imgSymbole, which holds ScannerSymbols. An image number
// is therefore valid only for the list it was chosen from.
TImageList* TForm1::Symbols() { return MainSymbols(); }

// Runs the connect button's handler with no sender, so that handler must not rely on its argument.
void TForm1::ConnectCommand() { zDatenbank->frm1_btn2_dbConnectClick(nullptr); }

// The time is kept in the Hint of the customer information control, not in the label
// frm1_lblOnline; changing that hint changes what is returned here.
String TForm1::OnlineSince() { return zInformationen->frm1_rtfInfoKunde->Hint; }
String TForm1::ComputerCaption() { return frm1_lblPCName->Caption; }
// The connection state lives in the status bar as text: "0" means connected, anything else does
// not, and blanks around it are ignored. Whoever writes panel 5 thereby decides, for example,
// whether Aktualisieren loads the table or the sample file.
bool TForm1::Connected() { return Trim(frm1_stbStatus->Panels->Items[5]->Text()) == "0"; }

// Gives the item the drawing handler that menu items share, replacing one set before. The handler
// captures this, so the item must not be drawn after the form is gone.
void TForm1::MenuPainter(TMenuItem* Item) {
  Item->OnAdvancedDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, TOwnerDrawState st) {
    frm1_menuDatei_BeendenAdvancedDrawItem(s, c, r, st);
  };
}

void TForm1::RepaintToolBar() { frm1_ToolBar1->Repaint(); }

// A configured path wins. The fallback joins folder and file name without adding a separator, so
// zProgPfad has to end with one: "/opt/x/" leads into the folder, "/opt/x" would run both names
// together.
String TForm1::Hauptprogramm() const { return zHauptprogramm.empty() ? zProgPfad + "Velorin_6" : zHauptprogramm; }

}  // namespace scanner
