// The main menu, the tool bar and the date and time pop-ups of the database editor, their drawing,
// and the commands that switch pages, open dialogs, copy the shown display or hand the user to
// another program.
#include "app/dbeditor/menues.h"

#include <functional>
#include <vector>

#include "app/dbeditor/clienten.h"
#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/seiten/benutzerseite.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/dbeditor/seiten/statusseite.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/seiten/verbindungsseite.h"
#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/kit/knopf.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "common/maillink.h"
#include "platform/vcl/core/cp1252.h"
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
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/symbols.h"
#include "platform/win/process.h"

namespace dbeditor {

namespace {

constexpr int kMSymbolHaken = 21;  // a checked item's symbol
constexpr int kMTitel = 9999, kMFueller = 9998;

struct MFamilie {
  const char* Text;
  TColor Schrift, Grund;
};
constexpr MFamilie kMFamilien[] = {
    {"frm1_MenuBearbeiten_Fields", clNavy, farbe::kHellblau},
    {"frm1_MenuBearbeiten_Record", clNavy, farbe::kHellblau},
    {"frm1_MenuDatei_Profil", clOlive, farbe::kBlassgelb},
    {"frm1_MenuZusatz_Php", clOlive, farbe::kBlassgelb},
    {"frm1_MenuKonfig_", clGray, farbe::kBlassblau},
    {"frm1_MenuDB_Fields", clNavy, farbe::kHellblau},
    {"frm1_MenuDB_Records", clNavy, farbe::kHellblau},
    {"frm1_MenuDB_Tabelle", clNavy, farbe::kHellblau},
    {"frm1_MenuDB_AusDBEx", clGreen, farbe::kBlassgruen},
    {"frm1_MenuDB_InDBImp", clGreen, farbe::kBlassgruen},
    {"frm1_MenuDB_", clOlive, farbe::kBlassgelb},
};

// The controls the menu commands reach on pages and in dialogs that other parts of the editor build.
constexpr const char* kDebugFelder1[] = {
    "frm1_memPseudo",    "frm2_lbPseudo",     "frm1_lbl4_Datei",     "frm1_lbl4_Ordner",  "frm1_lbl4_Pfad",
    "frm1_lbl4_Tabelle", "frm1_btn4_Dateien", "frm1_btn4_EineDatei", "frm1_lbl7_Tabelle", "frm1_lblDatenrueckgabe"};
constexpr const char* kDebugFelder2[] = {"frm2_btnP_OK", "frm2_lblP_Col", "frm2_lblP_Row"};
constexpr const char* kDebugFelder5[] = {"frm5_lblPopField", "frm5_btnPopField"};
constexpr const char* kDebugFelder6[] = {"frm6_lblSuchen", "frm6_edSuchen"};
constexpr const char* kDebugFelder7[] = {"frm7_lb1_Daten", "frm7_lbl1_SuchProg", "frm7_lbl1_SuchFile",
                                         "frm7_btn1_SuchFile", "frm7_img1_SuchEdit"};
constexpr const char* kInfoPanele[] = {"frm1_pan4_Info", "frm1_pan5_Info", "frm1_pan7_Info"};
constexpr const char* kFilterLabels[] = {"frm1_lbl5_Sonderzeichen", "frm1_lbl6_Sonderzeichen"};

const ByNameTable kByName("menues.cpp",
                          {
                              Named<TCustomForm>("Form2"),
                              Named<TCustomForm>("Form5"),
                              Named<TCustomForm>("Form6"),
                              Named<TCustomForm>("Form7"),
                              Named<TComboBox>("Form1", "frm1_cb5_Tabelle"),
                              Named<TComboBox>("Form1", "frm1_cb4_Software"),
                              Named<TRichEdit>("Form1", "frm1_rtf5_Status"),
                              Named<TImage>("Form7", "frm7_img1_AuswahlD"),
                              Named<TEdit>("Form7", "frm7_ed1_Date1"),
                              Named<TEdit>("Form7", "frm7_ed1_Date2"),
                              Named<TComboBox>("Form7", "frm7_cb1_Time1"),
                              Named<TComboBox>("Form7", "frm7_cb1_Time2"),
                          },
                          [](ByNameTable& t) {
                            for (const char* n : kDebugFelder1) t.Add<TControl>("Form1", n);
                            for (const char* n : kDebugFelder2) t.Add<TControl>("Form2", n);
                            for (const char* n : kDebugFelder5) t.Add<TControl>("Form5", n);
                            for (const char* n : kDebugFelder6) t.Add<TControl>("Form6", n);
                            for (const char* n : kDebugFelder7) t.Add<TControl>("Form7", n);
                            for (const char* n : kInfoPanele) t.Add<TControl>("Form1", n);
                            for (const char* n : kFilterLabels) t.Add<TControl>("Form1", n);
                          });

// Opens a folder, document or address with the desktop's program; what cannot be opened is reported
// in the status log and in status panel 0.
void MOeffnen(TForm1* f, const String& Was) {
  if (GetLauncher().OpenDocument(Was)) return;
  const String text = "Kann nicht geöffnet werden => " + Was;
  TextRTF(100, clRed, 8, "Arial", 4, f->frm1_rtf1_Status, "\t" + text);
  f->frm1_stbStatus->Panels->Items[0]->Text = " ! " + text;
}

// Starts a program without waiting; one that cannot start (not installed) is named in a box and
// reported alike.
void MStarten(TForm1* f, const std::vector<String>& Argv) {
  if (DesktopProgrammStarten(Argv)) return;
  const String text = "Programm kann nicht gestartet werden => " + Argv[0];
  TextRTF(100, clRed, 8, "Arial", 4, f->frm1_rtf1_Status, "\t" + text);
  f->frm1_stbStatus->Panels->Items[0]->Text = " ! " + text;
}

// The calculator of the desktop.
constexpr const char* kMRechner = kDesktopRechner;

void MFokus(TWinControl* c, bool Markieren = false) {
  if (!c || !c->CanFocus()) return;
  c->SetFocus();
  if (!Markieren) return;
  if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->SelectAll();
}

void MZeigen(TComponent* c, bool Sichtbar) {
  if (auto* k = dynamic_cast<TControl*>(c)) k->Visible = Sichtbar;
}

String DatumText(TDateTime d) { return FormatDateTime("yyyy-mm-dd", d); }

}  // namespace

// ---- Free functions ------------------------------------------------------------------------------

void DatumsBereich(int Bereich, TDateTime Heute, String& Von, String& Bis) {
  const TDateTime heute = static_cast<double>(static_cast<long long>(static_cast<double>(Heute)));
  TDateTime von = heute, bis = heute;
  Word j, m, t;
  DecodeDate(heute, j, m, t);
  switch (Bereich) {
    case 0: von = bis = IncDay(heute, -1); break;
    case 5:
    case 10: {
      von = IncDay(heute, 1 - DayOfTheWeek(heute) - (Bereich == 10 ? 7 : 0));
      bis = IncDay(von, 6);
      break;
    }
    case 6:
      von = EncodeDate(j, m, 1);
      bis = EncodeDate(j, m, DaysInAMonth(j, m));
      break;
    case 11: {
      const Word jv = m == 1 ? j - 1 : j, mv = m == 1 ? 12 : m - 1;
      von = EncodeDate(jv, mv, 1);
      bis = EncodeDate(jv, mv, DaysInAMonth(jv, mv));
      break;
    }
    case 7:
    case 12: {
      const Word jahr = Bereich == 12 ? j - 1 : j;
      von = EncodeDate(jahr, 1, 1);
      bis = EncodeDate(jahr, 12, 31);
      break;
    }
    default: break;
  }
  Von = DatumText(von);
  Bis = DatumText(bis);
}

MenueFarbe MenuePunktFarbe(const String& Name) {
  for (const MFamilie& f : kMFamilien)
    if (Name.find(f.Text) != String::npos) return {f.Schrift, f.Grund};
  return {clBlack, farbe::kHellgrau};
}

TColor SymbolleistenGrund(const String& Name) {
  auto hat = [&](const char* t) { return Name.find(t) != String::npos; };
  if (hat("symDBCo") || hat("symDBKo")) return farbe::kBlassgelb;
  if (hat("symTabl") || hat("symFiel") || hat("symReco") || hat("symSQLS")) return farbe::kHellblau;
  if (hat("symOpti")) return farbe::kBlassblau;
  return farbe::kHellgrau;
}

String SupportMailLink(const String& Adresse, const String& Programm, const String& Version) {
  return maillink::Anfrage(Adresse, Programm + " (" + Version + ")", {"?"}, maillink::kCRLF);
}

// ---- The menus -----------------------------------------------------------------------------------

void TForm1::MenueBauen() {
  frm1_MainMenu = new TMainMenu(this);
  frm1_MainMenu->Name = "frm1_MainMenu";
  frm1_MainMenu->OwnerDraw = true;
  frm1_MainMenu->Images = EditorSymbols();
  Menu = frm1_MainMenu;

  auto seite = [this](int Index, std::function<void()> danach = nullptr) {
    return [this, Index, danach](TObject*) {
      frm1_tabReiter->ActivePageIndex = Index;
      frm1_tabReiterChange(nullptr);
      if (danach) danach();
    };
  };
  auto ordner = [this](String FolderState::*Pfad) { return [this, Pfad](TObject*) { MOeffnen(this, this->*Pfad); }; };
  auto hilfe = [](int Modus, int Seite, const char* Thema, const char* Dokument = "") {
    return [=](TObject*) { HilfeFunktion(Modus, Seite, Thema, Dokument); };
  };
  auto optionen = [this](int Gruppe) { return [this, Gruppe](TObject*) { OptionenZeigen(Gruppe); }; };
  // The Control Panel's pages run the desktop's counterparts: the system information (hardware,
  // system), the network connections, the software centre and the settings.
  const auto starten = [this](std::vector<String> Argv) { return [this, Argv](TObject*) { MStarten(this, Argv); }; };
  const std::vector<kit::Menuepunkt> punkte = {
      {0, "frm1_MenuDatei", "&Datei", "", -1, nullptr},
      {1, "frm1_MenuDatei_ProfilSichern", "Profil &sichern...", "", 14,
       [this](TObject* s) { Verbindungsseite->frm1_img2_ProfilSichernClick(s); }},
      {1, "frm1_MenuDatei_ProfilLaden", "Profil ein&laden...", "", 5,
       [this](TObject* s) { Verbindungsseite->frm1_img2_ProfilLadenClick(s); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuDatei_LogSichern", "L&ogbuch sichern...", "", -1,
       [this](TObject* s) { Statusseite->frm1_img1_LogSichernClick(s); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuDatei_Ordner_Programm", "&Programmordner...", "Strg+O", 5, ordner(&FolderState::zProgPfad)},
      {1, "frm1_MenuDatei_Ordner", "Ordner", "", -1, nullptr},
      {2, "frm1_MenuDatei_OrdnerBericht", "&Berichte...", "", -1, ordner(&FolderState::zBerichtePfad)},
      {2, "frm1_MenuDatei_OrdnerKonfig", "&Konfiguration...", "", -1, ordner(&FolderState::zKonfigPfad)},
      {2, "frm1_MenuDatei_OrdnerKunde", "K&unde...", "", -1, ordner(&FolderState::zKundePfad)},
      {2, "frm1_MenuDatei_OrdnerTemp", "&Temp...", "", -1, ordner(&FolderState::zTempPfad)},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuDatei_Beenden", "&Beenden", "Alt+F4", -1, [this](TObject* s) { frm1_MenuDatei_BeendenClick(s); }},

      {0, "frm1_MenuBearbeiten", "&Bearbeiten", "", -1, nullptr},
      {1, "frm1_MenuBearbeiten_InZW", "Anzeige in ZW &kopieren", "", 15,
       [this](TObject* s) { frm1_MenuBearbeiten_InZWClick(s); }},
      {1, "frm1_MenuBearbeiten_ZW", "&Zwischenablage...", "Strg+Z", 16, [](TObject*) { ShowClipboardViewer(); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuBearbeiten_Fields", "Datensatz bearbeiten (&Fields)...", "Strg+F", -1,
       seite(3,
             [this] {
               if (auto* b = Felderseite->frm1_img7_Bearbeiten; b && b->OnClick) b->OnClick(b);
             })},
      {1, "frm1_MenuBearbeiten_Record", "&Datensatz bearbeiten (&Record)...", "Strg+R", -1,
       seite(4, [this] { Datensaetzeseite->frm1_img6_BearbeitenClick(nullptr); })},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuBearbeiten_SQLSuche", "&SQL Suche...", "F2", 44,
       [this](TObject* s) { frm1_MenuBearbeiten_SQLSucheClick(s); }},

      {0, "frm1_MenuDB", "Da&tenbank", "", -1, nullptr},
      {1, "frm1_MenuDB_Zugangsdaten", "&Zugangsdaten...", "F3", 27,
       seite(0, [this] { MFokus(Verbindungsseite->frm1_ed2_Hostname, true); })},
      {1, "frm1_MenuDB_Status", "DB &Status", "F4", 2, [this](TObject* s) { frm1_MenuDB_StatusClick(s); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuDB_Tabellen", "&Tabellenfunktionen (Tables)...", "F5", 28,
       seite(2, [this] { MFokus(Tabellenseite->frm1_cb3_TabelleName); })},
      {1, "frm1_MenuDB_Fields", "&Feldfunktionen (Fields)...", "F6", 29, seite(3)},
      {1, "frm1_MenuDB_Records", "Datenfunktionen (&Records)...", "F7", 30,
       seite(4, [this] { MFokus(Datensaetzeseite->frm1_ed6_Maske, true); })},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuDB_AusDBExp", "Aus DB e&xportieren..", "", -1,
       seite(5, [this] { MFokus(Element<TComboBox>(this, "frm1_cb5_Tabelle")); })},
      {1, "frm1_MenuDB_InDBImp", "In DB &importieren...", "", -1,
       seite(6, [this] { MFokus(Element<TComboBox>(this, "frm1_cb4_Software")); })},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuDB_DBConnect", "Datenbank &verbinden", "Strg+K", 0,
       [this](TObject* s) { frm1_btn2_dbConnectClick(s); }},
      {1, "frm1_MenuDB_DBReset", "Datenbankverbindung reseten", "Strg+Alt+R", 41,
       [this](TObject* s) { frm1_MenuDB_DBResetClick(s); }},

      {0, "frm1_MenuZusatz", "&Zusätze", "", -1, nullptr},
      {1, "frm1_MenuZusatz_PhpMyAdmin", "&phpMyAdmin...", "Strg+P", -1,
       [this](TObject*) { MOeffnen(this, zPhpMyAdminURL); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuZusatz_Schutz", "&Zugriffsschutz...", "", 19,
       [this](TObject* s) { frm1_MenuZusatz_SchutzClick(s); }},
      {1, "frm1_MenuZusatz_Passwort", "Pass&wort ändern...", "", -1,
       [this](TObject* s) { frm1_MenuZusatz_PasswortClick(s); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuZusatz_TRechner", "&Taschenrechner...", "", 20, [this](TObject*) { MStarten(this, {kMRechner}); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuZusatz_SystemMenue", "System", "", -1, nullptr},
      {2, "frm1_MenuZusatz_Hardware", "&Hardware...", "", -1, starten({kDesktopSysteminfo})},
      {2, "frm1_MenuZusatz_Netzwerk", "&Netzwerk...", "", 11, starten({kDesktopNetzwerk})},
      {2, "frm1_MenuZusatz_Software", "S&oftware...", "", -1, starten({kDesktopSoftware})},
      {2, "frm1_MenuZusatz_System", "S&ystem...", "", -1, starten({kDesktopEinstellungen, "info-overview"})},
      {2, "", "-", "", -1, nullptr},
      {2, "frm1_MenuZusatz_Systemsteuerung", "System&steuerung...", "", -1, starten({kDesktopEinstellungen})},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuZusatz_Admin", "Administrator", "", -1, nullptr},
      {2, "frm1_MenuZusatz_Debug", "&Debugmodus", "", -1, [this](TObject* s) { frm1_MenuZusatz_DebugClick(s); }},

      {0, "frm1_MenuKonfig", "&Konfiguration", "", -1, nullptr},
      {1, "frm1_MenuKonfig_OptAllgemein", "Optionen &Allgemein...", "Strg+1", 0, optionen(0)},
      {1, "frm1_MenuKonfig_OptAnzeige", "Optionen An&zeige...", "Strg+2", -1, optionen(1)},
      {1, "frm1_MenuKonfig_OptDrucken", "Optionen &Drucken...", "Strg+3", 25, optionen(2)},
      {1, "frm1_MenuKonfig_OptNetzwerk", "Optionen &Netzwerk...", "Strg+4", 11, optionen(3)},
      {1, "frm1_MenuKonfig_OptPrgStart", "Optionen &Programmstart...", "Strg+5", -1, optionen(4)},
      {1, "frm1_MenuKonfig_OptSQL", "Optionen &SQL...", "Strg+6", -1,
       [this](TObject* s) { frm1_MenuKonfig_OptSQLClick(s); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuKonfig_Benutzer", "Benutzerverwaltung...", "Strg+B", 17,
       [this](TObject* s) { frm1_MenuKonfig_BenutzerClick(s); }},

      {0, "frm1_MenuHilfe", "&Hilfe", "", -1, nullptr},
      {1, "frm1_MenuHilfe_Hilfe", "&Handbuch (PDF)", "F1", 40, hilfe(2, 1, "")},
      {1, "frm1_MenuHilfe_Inhalt", "I&nhaltsverzeichniss...", "", -1, hilfe(2, 2, "")},
      {1, "frm1_MenuHilfe_StartPara", "&Startparameter...", "", -1,
       [this](TObject*) { HilfeFunktion(2, 1, "", "Startparameter_" + zProgTitel + ".pdf"); }},
      {1, "frm1_MenuHilfe_Begriffe", "&Begriffserklärungen...", "", -1, hilfe(1, 0, "Abkürzungen und Begriffe")},
      {1, "frm1_MenuHilfe_InstallMySQL", "Einrichtung MySQL...", "", -1,
       [this](TObject* s) { frm1_MenuHilfe_InstallMySQLClick(s); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuHilfe_PDFReader", "&PDF Reader im Internet...", "", -1,
       [this](TObject*) { MOeffnen(this, zPDFReaderURL); }},
      {1, "frm1_MenuHilfe_ThemenEdit", "Hilfe&themen editieren...", "", -1, hilfe(99, 0, "")},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuHilfe_Internet", "S&oftware im Internet...", "Strg+I", -1,
       [this](TObject*) { MOeffnen(this, zHerstellerURL); }},
      {1, "frm1_MenuHilfe_Email", "&Email an Ternwick...", "Strg+E", 10,
       [this](TObject*) { MOeffnen(this, SupportMailLink(zHerstellerEmail, zProgTitel, zVersion)); }},
      {1, "", "-", "", -1, nullptr},
      {1, "frm1_MenuHilfe_Information", "&Information", "F12", 3,
       [this](TObject* s) { frm1_MenuHilfe_InformationClick(s); }},
      {0, "frm1_MenuPseudo", "Pseudo", "", -1, nullptr},
  };

  // Each command runs guarded under its item's name; every item is drawn by the menu painter.
  kit::MenueBauen(this, frm1_MainMenu->Items, punkte.data(), punkte.data() + punkte.size(),
                  [this](TMenuItem* item, const kit::Menuepunkt& p) {
                    if (p.Ebene == 0) item->Tag = kMTitel;
                    if (p.Klick) {
                      const String wo = "TForm1::" + String(p.Name) + "Click()";
                      TNotifyEvent klick = p.Klick;
                      item->OnClick = [wo, klick](TObject* s) { RunGuarded(wo, [&] { klick(s); }); };
                    }
                    item->OnAdvancedDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, TOwnerDrawState st) {
                      frm1_MenuDatei_BeendenAdvancedDrawItem(s, c, r, st);
                    };
                  });
  auto punkt = [this](const char* name) { return dynamic_cast<TMenuItem*>(FindComponent(name)); };
  // The filler shows no caption (a menu bar that draws its own top-level items would show it).
  punkt("frm1_MenuPseudo")->Tag = kMFueller;
  punkt("frm1_MenuPseudo")->Caption = "";
  punkt("frm1_MenuPseudo")->Enabled = false;
  frm1_MenuDatei = punkt("frm1_MenuDatei");
  frm1_MenuDatei_Beenden = punkt("frm1_MenuDatei_Beenden");
  frm1_MenuBearbeiten_InZW = punkt("frm1_MenuBearbeiten_InZW");
  frm1_MenuBearbeiten_Record = punkt("frm1_MenuBearbeiten_Record");
  frm1_MenuBearbeiten_SQLSuche = punkt("frm1_MenuBearbeiten_SQLSuche");
  frm1_MenuDB = punkt("frm1_MenuDB");
  frm1_MenuDB_Tabellen = punkt("frm1_MenuDB_Tabellen");
  frm1_MenuDB_Fields = punkt("frm1_MenuDB_Fields");
  frm1_MenuDB_Records = punkt("frm1_MenuDB_Records");
  frm1_MenuDB_DBConnect = punkt("frm1_MenuDB_DBConnect");
  frm1_MenuDB_DBReset = punkt("frm1_MenuDB_DBReset");
  frm1_MenuZusatz = punkt("frm1_MenuZusatz");
  frm1_MenuZusatz_Schutz = punkt("frm1_MenuZusatz_Schutz");
  frm1_MenuZusatz_Passwort = punkt("frm1_MenuZusatz_Passwort");
  frm1_MenuZusatz_Debug = punkt("frm1_MenuZusatz_Debug");
  frm1_MenuKonfig = punkt("frm1_MenuKonfig");
  frm1_MenuKonfig_OptAllgemein = punkt("frm1_MenuKonfig_OptAllgemein");
  frm1_MenuBearbeiten_InZW->Enabled = false;
  frm1_MenuBearbeiten_Record->Enabled = false;
  frm1_MenuDB_DBReset->Enabled = false;

  // The date and time pop-ups of the SQL search dialog.
  auto popup = [this](const char* name) {
    auto* m = new TPopupMenu(this);
    m->Name = name;
    m->OwnerDraw = true;
    m->Images = EditorSymbols();
    return m;
  };
  frm1_popAuswahlDate = popup("frm1_popAuswahlDate");
  frm1_popAuswahlTime = popup("frm1_popAuswahlTime");
  struct Auswahl {
    TPopupMenu* Menue;
    const char* Name;
    const char* Text;
    const char* Taste;
    int Bereich;  // -1: a time item
  };
  const Auswahl auswahl[] = {
      {frm1_popAuswahlDate, "frm1_MenuAuswahlGestern", "&Gestern", "F3", 0},
      {frm1_popAuswahlDate, "frm1_MenuAuswahlHeute", "&Heute", "F4", 1},
      {frm1_popAuswahlDate, "", "-", "", -1},
      {frm1_popAuswahlDate, "frm1_MenuAuswahlWoche", "Aktuelle &Woche", "F5", 5},
      {frm1_popAuswahlDate, "frm1_MenuAuswahlMonat", "Aktueller &Monat", "F6", 6},
      {frm1_popAuswahlDate, "frm1_MenuAuswahlJahr", "Aktuelles &Jahr", "F7", 7},
      {frm1_popAuswahlDate, "", "-", "", -1},
      {frm1_popAuswahlDate, "frm1_MenuAuswahlWocheL", "Letzte Woche", "Umsch+F5", 10},
      {frm1_popAuswahlDate, "frm1_MenuAuswahlMonatL", "Letzter Monat", "Umsch+F6", 11},
      {frm1_popAuswahlDate, "frm1_MenuAuswahlJahrL", "Letztes Jahr", "Umsch+F7", 12},
      {frm1_popAuswahlTime, "frm1_menuAuswahlTimeG", "&Ganzer Tag (00:00 - 23:59 Uhr)", "F3", -1},
      {frm1_popAuswahlTime, "frm1_menuAuswahlTimeA", "&Arbeitszeit (08:00 - 16:00 Uhr)", "F4", -1},
  };
  for (const Auswahl& a : auswahl) {
    auto* item = new TMenuItem(a.Menue);
    if (*a.Name) item->Name = a.Name;
    item->Caption = a.Text;
    if (*a.Taste) item->ShortCut = TextToShortCut(a.Taste);
    const int bereich = a.Bereich;
    const String name = a.Name;
    if (bereich >= 0)
      item->OnClick = [this, bereich](TObject* s) { frm1_MenuAuswahlGesternClick(s, bereich); };
    else if (name == "frm1_menuAuswahlTimeG")
      item->OnClick = [this](TObject* s) { frm1_menuAuswahlTimeGClick(s); };
    else if (name == "frm1_menuAuswahlTimeA")
      item->OnClick = [this](TObject* s) { frm1_menuAuswahlTimeAClick(s); };
    item->OnAdvancedDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, TOwnerDrawState st) {
      frm1_MenuDatei_BeendenAdvancedDrawItem(s, c, r, st);
    };
    a.Menue->Items->Add(item);
  }
}

void TForm1::MenuPainter(TMenuItem* Item) {
  Item->OnAdvancedDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, TOwnerDrawState st) {
    frm1_MenuDatei_BeendenAdvancedDrawItem(s, c, r, st);
  };
}

void TForm1::SymbolleisteBauen() {
  frm1_imgSymboleTB = EditorToolbarSymbols();
  frm1_tlbSymbole = new TToolBar(this);
  frm1_tlbSymbole->Name = "frm1_tlbSymbole";
  frm1_tlbSymbole->Parent = this;
  frm1_tlbSymbole->Align = alTop;
  frm1_tlbSymbole->ButtonWidth = 75;
  frm1_tlbSymbole->ButtonHeight = 36;
  frm1_tlbSymbole->Height = 40;
  frm1_tlbSymbole->ShowCaptions = true;
  frm1_tlbSymbole->Images = frm1_imgSymboleTB;
  frm1_tlbSymbole->OnCustomDrawButton = [this](TToolBar* s, TToolButton* b, TCustomDrawState st, bool& d) {
    frm1_tlbSymboleCustomDrawButton(s, b, st, d);
  };
  auto menue = [this](const char* name) {
    return [this, name](TObject* s) {
      if (auto* item = dynamic_cast<TMenuItem*>(FindComponent(name))) item->OnClick(s);
    };
  };
  struct Knopf {
    const char* Name;
    const char* Text;
    const char* Hint;
    int Symbol;
    TNotifyEvent Klick;
  };
  const Knopf knoepfe[] = {
      {"frm1_symDBConnect", "  DB Connect  ", "DB Connect/Disconnect", 2, menue("frm1_MenuDB_DBConnect")},
      {"frm1_symDBKonfig", "DB Konfig", "Datenbank Konfiguration", 0, menue("frm1_MenuDB_Zugangsdaten")},
      {"frm1_symTables", "Tables", "Reiter Tables", 3, menue("frm1_MenuDB_Tabellen")},
      {"frm1_symFields", "Fields", "Reiter Fields", 4, menue("frm1_MenuDB_Fields")},
      {"frm1_symRecords", "Records", "Reiter Records", 5, menue("frm1_MenuDB_Records")},
      {"frm1_symSQLSuche", "Suche/Edit", "SQL Suchbefehle", 9, menue("frm1_MenuBearbeiten_SQLSuche")},
      {"frm1_symOptionen", "Optionen", "Konfiguration", 7, menue("frm1_MenuKonfig_OptAllgemein")},
      {"frm1_symSchutz", "Schutz", "Benutzerwechsel/Zugriffsschutz", 6, menue("frm1_MenuZusatz_Schutz")},
      {"frm1_symHilfe", "Hilfe", "Online Hilfe (PDF)", 8, menue("frm1_MenuHilfe_Inhalt")},
      {"frm1_symDebug", "Debug", "", 11, menue("frm1_MenuZusatz_Debug")},
  };
  for (const Knopf& k : knoepfe) {
    auto* b = new TToolButton(this);
    b->Name = k.Name;
    b->Parent = frm1_tlbSymbole;
    b->Caption = k.Text;
    b->Hint = k.Hint;
    b->ShowHint = true;
    b->ImageIndex = k.Symbol;
    b->OnClick = k.Klick;
  }
  frm1_symDBConnect = dynamic_cast<TToolButton*>(FindComponent("frm1_symDBConnect"));
  frm1_symTables = dynamic_cast<TToolButton*>(FindComponent("frm1_symTables"));
  frm1_symFields = dynamic_cast<TToolButton*>(FindComponent("frm1_symFields"));
  frm1_symRecords = dynamic_cast<TToolButton*>(FindComponent("frm1_symRecords"));
  frm1_symDebug = dynamic_cast<TToolButton*>(FindComponent("frm1_symDebug"));
  frm1_symDebug->Visible = oDebug;
  frm1_tlbSymbole->ArrangeButtons();
  DatenbankSeitenFreigeben(false);
}

void TForm1::DatenbankSeitenFreigeben(bool Verbunden) {
  for (TTabSheet* s : {frm1_tabTabellen, frm1_tabFields, frm1_tabRecords, frm1_tabExport, frm1_tabImport})
    s->Enabled = Verbunden;
  for (TMenuItem* m : {frm1_MenuDB_Tabellen, frm1_MenuDB_Fields, frm1_MenuDB_Records, frm1_MenuBearbeiten_SQLSuche})
    m->Enabled = Verbunden;
  for (TToolButton* b : {frm1_symTables, frm1_symFields, frm1_symRecords}) b->Enabled = Verbunden;
  frm1_symDBConnect->ImageIndex = Verbunden ? 2 : 1;
}

// ---- Commands ------------------------------------------------------------------------------------

void TForm1::frm1_MenuDatei_BeendenClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuDatei_BeendenClick()", [&] {
    if (!Active()) return;
    if (Application->MessageBox("Wollen Sie das Programm >" + zProgTitel + "< wirklich beenden?", "Sicherheitsabfrage",
                                MB_YESNO | MB_ICONQUESTION) == IDYES)
      Close();
  });
}

void TForm1::frm1_MenuBearbeiten_InZWClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuBearbeiten_InZWClick()", [&] {
    const int seite = frm1_tabReiter->ActivePageIndex;
    if (oDebug) Caption = "Aktueller Tab: " + IntToStr(seite);
    auto log = [](TRichEdit* r) { return r ? String(r->Lines->Text) : String(); };
    String text;
    switch (seite) {
      case 1: text = log(frm1_rtf1_Status); break;
      case 2: text = log(Tabellenseite->frm1_rtf3_Status); break;
      case 4:
        // The row records of the records grid, one line each.
        for (int r = 0; r < frm1_grd6_Inhalt->RowCount; ++r) text += frm1_grd6_Inhalt->Cells[0][r] + "\r\n";
        break;
      case 5: text = log(Element<TRichEdit>(this, "frm1_rtf5_Status")); break;
      case 6: text = log(frm1_rtf4_Status); break;
      default: break;
    }
    if (Trim(text).empty()) {
      ShowMessage("Keine Daten in der aktuellen Anzeige.\r\rDie Zwischenablage bleibt unverändert.");
      return;
    }
    Clipboard()->AsText = text;
    ShowMessage("Aktuelle Daten in Zwischenablage kopiert.");
  });
}

void TForm1::frm1_MenuBearbeiten_SQLSucheClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuBearbeiten_SQLSucheClick()", [&] {
    if (!Sicherheit(1, 35, "")) return;
    auto* suche = dynamic_cast<TForm*>(Formular("Form7"));
    if (!suche) return;
    suche->Tag = 1;
    suche->ShowModal();
  });
}

void TForm1::frm1_MenuDB_StatusClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuDB_StatusClick()", [&] {
    frm1_tabReiter->ActivePage = frm1_tabStatus;
    frm1_tabReiterChange(nullptr);
    Statusseite->frm1_img1_InfosClick(nullptr);
  });
}

void TForm1::frm1_MenuDB_DBResetClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuDB_DBResetClick()", [&] { DB_ConnectReset(0, frm1_btn2_dbConnect); });
}

void TForm1::frm1_MenuZusatz_DebugClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuZusatz_DebugClick()", [&] {
    oDebug = !oDebug;
    frm1_MenuZusatz_Debug->Checked = oDebug;
    frm1_symDebug->Visible = oDebug;
    frm1_rtfPseudo->Visible = oDebug;
    for (const char* n : kDebugFelder1) MZeigen(Element<TControl>(this, n), oDebug);
    struct Dialog {
      const char* Form;
      const char* const* Namen;
      size_t Anzahl;
    };
    const Dialog dialoge[] = {{"Form2", kDebugFelder2, std::size(kDebugFelder2)},
                              {"Form5", kDebugFelder5, std::size(kDebugFelder5)},
                              {"Form6", kDebugFelder6, std::size(kDebugFelder6)},
                              {"Form7", kDebugFelder7, std::size(kDebugFelder7)}};
    for (const Dialog& d : dialoge) {
      TCustomForm* form = Formular(d.Form);
      for (size_t i = 0; i < d.Anzahl; ++i) MZeigen(Element<TControl>(form, d.Namen[i]), oDebug);
    }
    frm1_lb6_Felder->Visible = oDebug;
    frm1_lb7_Felder->Visible = oDebug;
    frm1_pan6_Info->ShowHint = oDebug;
    Benutzerseite->frm1_pan8_Info->ShowHint = oDebug;
    for (const char* n : kInfoPanele)
      if (auto* p = Element<TControl>(this, n)) p->ShowHint = oDebug;
    frm1_grd6_Inhalt->Invalidate();
    Benutzerseite->frm1_grd8_Benutzer->Invalidate();
    if (Felderseite->frm1_grd7_Fields) Felderseite->frm1_grd7_Fields->Invalidate();
    if (!oDebug) Caption = "Ternwick DB_Editor";
    frm1_tlbSymbole->ArrangeButtons();
  });
}

void TForm1::frm1_MenuKonfig_OptSQLClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuKonfig_OptSQLClick()", [&] {
    OptionenZeigen(6);
    for (const char* n : kFilterLabels) MZeigen(Element<TControl>(this, n), !zSonderAscii.empty());
  });
}

void TForm1::frm1_MenuKonfig_BenutzerClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuKonfig_BenutzerClick()", [&] {
    if (!Sicherheit(1, 2, "")) return;
    Form3->frm3_tabK_Konfig->Tag = 2;
    Form3->Tag = 1;
    Form3->Show();
  });
}

void TForm1::frm1_MenuHilfe_InstallMySQLClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuHilfe_InstallMySQLClick()", [&] { HilfeFunktion(1, 0, "Einrichtung von MySQL", ""); });
}

void TForm1::frm1_MenuHilfe_InformationClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuHilfe_InformationClick()", [&] {
    ShowMessage(zProgTitel + "   V" + zVersion + "\r\r" + "Datum     \t: " + zUpdateDatum + "\r" + "Update?   \t: " +
                (oUpdateKunde ? "-1" : "0") + "\r\r" + "Eigener PC\t: " + AnsiLowerCase(Clienten(0, 0, "", nullptr)));
  });
}

void TForm1::frm1_MenuAuswahlGesternClick(TObject*, int Bereich) {
  RunGuarded("TForm1::frm1_MenuAuswahlGesternClick()", [&] {
    TCustomForm* suche = Formular("Form7");
    auto* symbol = Element<TImage>(suche, "frm7_img1_AuswahlD");
    const int tag = symbol ? static_cast<int>(symbol->Tag) : 0;
    if (symbol) symbol->Tag = 0;
    String von, bis;
    DatumsBereich(Bereich, Now(), von, bis);
    if (tag != 7) return;
    if (auto* e = Element<TEdit>(suche, "frm7_ed1_Date1")) e->Text = von;
    if (auto* e = Element<TEdit>(suche, "frm7_ed1_Date2")) e->Text = bis;
  });
}

void TForm1::frm1_menuAuswahlTimeGClick(TObject*) {
  RunGuarded("TForm1::frm1_menuAuswahlTimeGClick()", [&] {
    TCustomForm* suche = Formular("Form7");
    auto* von = Element<TComboBox>(suche, "frm7_cb1_Time1");
    auto* bis = Element<TComboBox>(suche, "frm7_cb1_Time2");
    if (von && von->Items->Count > 0) von->ItemIndex = 0;
    if (bis && bis->Items->Count > 0) bis->ItemIndex = bis->Items->Count - 1;
  });
}

void TForm1::frm1_menuAuswahlTimeAClick(TObject*) {
  RunGuarded("TForm1::frm1_menuAuswahlTimeAClick()", [&] {
    TCustomForm* suche = Formular("Form7");
    auto* von = Element<TComboBox>(suche, "frm7_cb1_Time1");
    auto* bis = Element<TComboBox>(suche, "frm7_cb1_Time2");
    if (von && von->Items->Count > 0) {
      const int i = von->Items->IndexOf("08:00:00");
      von->ItemIndex = i >= 0 ? i : 0;
    }
    if (bis && bis->Items->Count > 0) {
      const int i = bis->Items->IndexOf("16:00:00");
      bis->ItemIndex = i >= 0 ? i : bis->Items->Count - 1;
    }
  });
}

// ---- Drawing -------------------------------------------------------------------------------------

void TForm1::frm1_MenuDatei_BeendenAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                                    TOwnerDrawState State) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (!item) return;
  RunGuarded("TForm1::frm1_MenuDatei_BeendenAdvancedDrawItem()", [&] {
    TCanvas* c = ACanvas;
    const MenueFarbe farbe = MenuePunktFarbe(item->Name);
    TColor schrift = farbe.Schrift, grund = farbe.Grund;
    if (State.Contains(odSelected)) schrift = clNavy, grund = clSkyBlue;
    if (!item->Enabled) schrift = clGrayText;
    const int tag = item->Tag;
    c->Brush->Style = bsSolid;
    c->Brush->Color = grund;
    c->FillRect(ARect);
    auto linien = [&](int oben, int unten) {
      c->Pen->Style = psSolid;
      c->Pen->Width = 1;
      c->Pen->Color = farbe::kSilbergrau;
      c->MoveTo(19, oben);
      c->LineTo(19, unten);
      c->Pen->Color = clWhite;
      c->MoveTo(20, oben);
      c->LineTo(20, unten);
    };
    if (item->IsLine()) {
      const TRect r(22, ARect.Top + 2, ARect.Right - 1, ARect.Bottom - 2);
      c->Pen->Style = psSolid;
      c->Pen->Width = 1;
      c->Pen->Color = farbe::kSilbergrau;
      c->MoveTo(r.Left, r.Top + 1);
      c->LineTo(r.Right, r.Top + 1);
      c->Pen->Color = clWhite;
      c->MoveTo(r.Left, r.Top + 2);
      c->LineTo(r.Right, r.Top + 2);
      linien(ARect.Top, ARect.Bottom);
      return;
    }
    if (tag == kMFueller) {
      c->Brush->Color = farbe::kHellgrau;
      c->FillRect(TRect(ARect.Left, ARect.Top, Width - 4, ARect.Bottom));
      return;
    }
    const bool titel = tag > 9997;
    TRect r = ARect;
    if (titel) {
      r.Left -= 20;
      r.Right += 25;
    }
    if (State.Contains(odSelected)) {
      r.Left += 1;
      r.Top += 1;
      r.Right += 1;
      r.Bottom += 1;
    }
    const int symbol = item->Checked ? kMSymbolHaken : item->ImageIndex;
    String text = item->Caption;
    if (oDebug && !titel) text += " (iSymb: " + IntToStr(symbol) + ")";
    TMenu* menue = nullptr;
    for (TMenuItem* p = item; p && !menue; p = p->Parent) menue = p->Menu();
    TImageList* bilder = menue && menue->Images ? menue->Images : EditorSymbols();
    if (symbol >= 0 && symbol < bilder->Count) {
      c->Brush->Color = grund;
      c->FillRect(TRect(r.Left, r.Top, r.Left + 16, r.Bottom));
      // The menu symbols keep a black corner as their transparent colour.
      if (TBitmap bmp; kit::SymbolKopie(bilder, symbol, bmp, true)) c->Draw(r.Left, r.Top, &bmp);
    }
    const TRect zeile(r.Left + 25, r.Top + 2, r.Right - 25, r.Bottom - 2);
    c->Font->Color = schrift;
    c->Brush->Style = bsClear;
    TRect links = zeile;
    c->DrawTextRect(text + "   ", links, DT_LEFT | DT_TOP | DT_SINGLELINE);
    if (item->ShortCut != 0) {
      TRect rechts = zeile;
      rechts.Right += 14;
      c->Font->Name = "Arial";
      c->Font->Size = 8;
      c->DrawTextRect(ShortCutToText(item->ShortCut), rechts, DT_RIGHT | DT_TOP | DT_SINGLELINE);
    }
    c->Brush->Style = bsSolid;
    if (!titel) linien(zeile.Top - 2, zeile.Bottom + 2);
  });
}

void TForm1::frm1_tlbSymboleCustomDrawButton(TToolBar* Sender, TToolButton* Button, TCustomDrawState State,
                                             bool& DefaultDraw) {
  DefaultDraw = false;
  RunGuarded("TForm1::frm1_tlbSymboleCustomDrawButton()", [&] {
    kit::Werkzeugknopf(Sender->Canvas, Button, State, SymbolleistenGrund(Button->Name), !Enabled,
                       {.Symbole = frm1_imgSymboleTB, .UntenGedrueckt = true});
  });
}

}  // namespace dbeditor
