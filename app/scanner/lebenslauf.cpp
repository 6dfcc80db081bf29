// The scanner main window's lifecycle: the first show (folders, settings, debug mode, placement),
// the start sequence of the start timer (options, users and login, client file, panels) and the
// closing sequence (settings written back, the own client file removed, the journal line).
#include <algorithm>

#include "app/config/benutzerdatei.h"
#include "app/foundation/clienten.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/spaltenlayout.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/anmeldung/anmeldung.h"
#include "app/scanner/clientdatei.h"
#include "app/scanner/datenbank.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/geheimnis.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/informationen/informationsreiter.h"
#include "app/scanner/journal.h"
#include "app/scanner/konfiguration/konfiguration.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/uebergabe.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/win/system.h"

namespace scanner {

namespace {

// Columns of the device grid: its column order runs from "|1|" to "54|".

void Info(TForm1& f, const String& text) {
  f.frm1_lblInfoText->Caption = text;
  Application->ProcessMessages();
}

}  // namespace

String StandardAktBenutzer(const String& Zeit) {
  return "|Kunde|" + DateiPipe(1, 2, StandardBenutzerKunde(), "") + "|0" + String(98, '1') + "||" + Zeit + "||";
}

String ScanPasswortLesen(const TIniFile& Ini) { return GeheimnisOeffnen(Ini.ReadString("Scannen", "UserPassw", "")); }

void TForm1::EinstellungenLesen() {
  TIniFile ini(zKundeIni);
  iStartX = ini.ReadInteger("Anzeige", "StartX", 5);
  iStartY = ini.ReadInteger("Anzeige", "StartY", 5);
  iStartB = ini.ReadInteger("Anzeige", "StartB", 850);
  iStartH = ini.ReadInteger("Anzeige", "StartH", 570);
  einstellung::Lesen(ini, *this, ScannerEinstellungen<TForm1>());
  // The current user: a stored record that does not begin with "|" is scrambled.
  String benutzer = ini.ReadString("Benutzer", "Aktuell", "");
  if (benutzer.empty()) benutzer = StandardAktBenutzer(ZeitStempel(12, "!!"));
  if (benutzer[0] != '|') benutzer = Codierer(1, kCodiererBenutzer, benutzer);
  zAktBenutzer = DateiPipe(2, 5, benutzer, ZeitStempel(12, "!!"));
  zScanPasswort = ScanPasswortLesen(ini);

  // Shared folders: one that cannot be reached gives the local one for this run (after the folder
  // check's message) and keeps its configured value in the file.
  zNetzKonfiguriert.clear();
  String* felder[] = {&zBerichtePfad, &zHTMLPfad, &zKonfigPfad, &zUpdatePfad};
  for (size_t i = 0; i < std::size(kNetzOrdner); ++i) {
    const NetzOrdner& o = kNetzOrdner[i];
    const String konfiguriert = ini.ReadString("Netzwerk", o.schluessel, "");
    *felder[i] = PfadPruefen(1, 1, konfiguriert, zProgPfad + o.lokal, o.wort);
    if (!konfiguriert.empty() && *felder[i] != IncludeTrailingPathDelimiter(konfiguriert))
      zNetzKonfiguriert[o.schluessel] = konfiguriert;
  }
}

void TForm1::EinstellungenSchreiben() {
  // The network password is protected before anything is written: when that fails, its stored
  // value stays as it was and every other setting is written all the same.
  String passwort;
  bool passwortSchreiben = true;
  try {
    passwort = GeheimnisSchuetzen(zScanPasswort);
  } catch (const std::exception& e) {
    passwortSchreiben = false;
    Application->MessageBox(String("Das Netzwerkpasswort kann nicht geschützt gespeichert werden.\r\r") + e.what(),
                            "TForm1::FormClose()", MB_OK | MB_ICONWARNING);
  }
  FileSetAttr(zKundeIni, 0);
  TIniFile ini(zKundeIni);
  ini.BeginUpdate();
  if (oKoordinaten) {
    ini.WriteInteger("Anzeige", "StartX", Left);
    ini.WriteInteger("Anzeige", "StartY", Top);
    ini.WriteInteger("Anzeige", "StartB", Width);
    ini.WriteInteger("Anzeige", "StartH", Height);
  }
  einstellung::Schreiben(ini, *this, ScannerEinstellungen<TForm1>());
  if (passwortSchreiben) ini.WriteString("Scannen", "UserPassw", passwort);
  const String* felder[] = {&zBerichtePfad, &zHTMLPfad, &zKonfigPfad, &zUpdatePfad};
  for (size_t i = 0; i < std::size(kNetzOrdner); ++i) {
    const auto u = zNetzKonfiguriert.find(kNetzOrdner[i].schluessel);
    ini.WriteString("Netzwerk", kNetzOrdner[i].schluessel, u != zNetzKonfiguriert.end() ? u->second : *felder[i]);
  }
  ini.UpdateFile();
}

void TForm1::FormShow(TObject*) {
  if (gezeigt_) return;  // only the first show
  gezeigt_ = true;
  RunGuarded("Form1::FormShow()", [&] {
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    zProgPfad = IncludeTrailingPathDelimiter(ProgramFolder());
    zExeName = ExtractFileName(ParamStr(0));
    zKundePfad = zProgPfad + "Kunde/";
    zTempPfad = zProgPfad + "Temp/";
    zHilfeThemen = zProgPfad + "Hilfethemen_Zarazuderud.txt";
    zKundeIni = zKundePfad + "kunde_Zarazuderud.ini";
    zUpdatePfad = zProgPfad + "Update/";
    zBerichtePfad = zProgPfad + "Kunde/Berichte/";
    zHTMLPfad = zProgPfad + "Kunde/HTML/";
    zKonfigPfad = zProgPfad + "Kunde/Konfiguration/";
    // A first start in an empty folder: the settings file and the start's journal need their
    // folders.
    for (const String& o : {zKundePfad, zTempPfad, zBerichtePfad}) ForceDirectories(o);
    zKommandozeile = CmdLine();
    oDebug = Pos("-debug", zKommandozeile) > 0 || IsDebuggerPresent();
    scanner::BerichtFunktion(3, 1, "Programmstart (Version: " + kit::FT(1, zVersionen) + " / CMD: " + zKommandozeile);

    if (!frm1_sqlConnect1) frm1_sqlConnect1 = new TSQLConnection;
    if (!frm1_sqlConnect2) frm1_sqlConnect2 = new TSQLConnection;
    if (!frm1_sqlQuery1) frm1_sqlQuery1 = new TSQLQuery;
    if (!frm1_sqlQuery2) frm1_sqlQuery2 = new TSQLQuery;
    if (!frm1_slBenutzer) frm1_slBenutzer = new TStringList;
    for (TStringList** l :
         {&frm1_slScanliste, &frm1_slIPWatch, &frm1_slDomains, &frm1_slServer, &frm1_slLaufwerke, &frm1_slDrucker})
      if (!*l) *l = new TStringList;

    EinstellungenLesen();

    zNetzBefehle->frm1_ed4_Benutzer->Text = zScanBenutzer;
    zNetzBefehle->frm1_ed4_Password->Text = zScanPasswort;
    zNetzBefehle->frm1_ed4_Benutzer->ReadOnly = !oUserEingab;
    zNetzBefehle->frm1_ed4_Password->ReadOnly = !oUserEingab;

    if (static_cast<int>(zTabIndGera.size()) < 2 * kGeraeteSpalten) {
      String folge = "|";
      for (int i = 1; i < kGeraeteSpalten; ++i) folge += IntToStr(i) + "|";
      zTabIndGera = folge;
    }

    if (iHGFarbe == 0 || iHGFarbe == 0x1FFFFFFF) iHGFarbe = 0xF5F5F5;
    Color = static_cast<TColor>(iHGFarbe);
    frm1_ToolBar1->Color = static_cast<TColor>(iHGFarbe);
    frm1_stbStatus->Color = static_cast<TColor>(iHGFarbe);

    SetBounds(iStartX, iStartY, iStartB, iStartH);
    frm1_panInfoTafel->Top = iStartH / 2 - frm1_panInfoTafel->Height / 2;
    frm1_panInfoTafel->Left = iStartB / 2 - frm1_panInfoTafel->Width / 2;
    frm1_panInfoTafel->Visible = true;
    frm1_panInfoTafel->BringToFront();
    frm1_panInfoProg->Caption = zProgTitel + "  " + kit::FT(1, zVersionen);
    frm1_lblInfoText->Caption = "Lade INI Werte...";

    Application->ProcessMessages();
    DebugAnzeigen();
    iBalkenSchritt = 1;
    Caption = zProgTitel;
    zEintraege->frm1_pan2_TreeView->Width = iSplitterSc;
    // The window's layout follows its size from the first showing on, also when the stored size is
    // the one the window was built with and so brings no resize of its own.
    FormResize(this);
    frm1_tabAuswahl->ActivePageIndex = 1;
    frm1_tmrPrgStart->Tag = 0;
    frm1_tmrPrgStart->Enabled = true;
  });
}

void TForm1::frm1_tmrPrgStartTimer(TObject*) {
  frm1_tmrPrgStart->Enabled = false;
  const int tag = frm1_tmrPrgStart->Tag;
  frm1_tmrPrgStart->Tag = 0;
  if (tag == 0) {
    RunGuarded("TForm1::frm1_tmrPrgStartTimer()", [&] {
      scanner::BerichtFunktion(3, 1, "Programmstart beendet (Pfad: " + zProgPfad + ")");
      Info(*this, "Aktualisiere Ansichten....");
      Info(*this, "Bereite Optionen vor...");
      Form3->frm3_btnK_Optionen_Aktuell->Tag = 99;
      Form3->frm3_btnK_Optionen_AktuellClick(Form3->frm3_btnK_Optionen_Aktuell);
      zScanner->frm1_clb1_Optionen->Tag = 99;
      zScanner->frm1_clb1_OptionenClickCheck();
      Form3->frm3_btnK_Benutzer_Aktuell->Tag = 99;
      Form3->AnmeldungGelaufen = false;
      Form3->frm3_btnK_Benutzer_AktuellClick(Form3->frm3_btnK_Benutzer_Aktuell);
      // With [Allgemein] Passwort on, every start asks for the login; leaving it ends the program.
      if (oPasswort && !Form3->AnmeldungGelaufen && !Form4->ProgrammEndet) frm1_menuZusatz_SchutzClick(this);
      if (Form4->ProgrammEndet) return;
      for (TCheckListBox* l :
           {zDatenbank->frm1_chkDB_Opts, zGeraete->frm1_clb6_OptionenL, zGeraete->frm1_clb6_OptionenS})
        l->Tag = 99;
      zDatenbank->frm1_chkDB_OptsClickCheck();
      zGeraete->frm1_clb6_OptionenLClickCheck();
      zGeraete->frm1_clb6_OptionenSClickCheck();
      for (TCheckListBox* l : {zEintraege->frm1_clb2_OptionenT, zEintraege->frm1_clb2_OptionenE,
                               zListe->frm1_clb3_OptionenL, zListe->frm1_clb3_OptionenS}) {
        l->Tag = 99;
        l->OnClickCheck(l);
      }

      if (iHGFarbe == 0 || iHGFarbe == 0x1FFFFFFF) iHGFarbe = 0xF5F5F5;
      Color = static_cast<TColor>(iHGFarbe);
      frm1_stbStatus->Color = static_cast<TColor>(iHGFarbe);
      WindowState = wsNormal;
      frm1_stbStatus->Panels->Items[6]->Text = "Version " + kit::FT(1, zVersionen);

      Info(*this, "Prüfe Clienten...");
      const String computer = scanner::Clienten(0);
      frm1_lblPCName->Caption = computer;
      frm1_lblComputer->Caption = "Computer: " + computer + "  (" + frm1_lblIP->Caption() + ")";
      scanner::Clienten(1);
      int anzahl = 1;
      if (!TryStrToInt(scanner::Clienten(2), anzahl)) anzahl = 1;
      frm1_menuZusatz_Clienten->Tag = anzahl;
      frm1_stbStatus->Panels->Items[3]->Text = frm1_lblPCName->Caption();
      frm1_stbStatus->Panels->Items[4]->Text = "Clienten: " + IntToStr(anzahl);
      frm1_stbStatus->Repaint();

      Info(*this, "Aktualisiere Statusanzeigen...");
      const String jetzt = ZeitStempel(12, "");
      zInformationen->frm1_rtfInfoKunde->Hint = jetzt;
      zInformationen->frm1_rtfInfoKundeMouseDown(mbMiddle);
      frm1_lblOnline->Caption = "Online seit: " + jetzt;
      frm1_lblBenutzer->Caption = "Benutzer: " + DateiPipe(1, 1, zAktBenutzer, "!!");

      // The choice boxes are loaded here; the database and the main program's devices by their tabs.
      Info(*this, "Lade Auswahltexte...");
      for (int tag : {0, 1, 2, 3, 9}) {
        zScanner->frm1_btn1_Combos->Tag = tag;
        zScanner->frm1_btn1_CombosClick();
      }
      Info(*this, "Bereite Listen/Tabellen vor...");
      GeraeteSpaltenLesen();
      Info(*this, "Lade Scanliste...");
      zListe->frm1_btn3_Aktuell->Tag = 0;
      zListe->frm1_btn3_AktuellClick();
      zEintraege->frm1_btn2_AktuellClick();
      if (oDBAutoStart) {
        Info(*this, "Starte DB Connect....");
        zDatenbank->frm1_btn2_dbConnectClick(this);
        Application->ProcessMessages();
      }
      Info(*this, "Lade Velorin Geräteliste...");
      if (oAutoGeraete) zGeraete->frm1_btn6_AktuellClick();

      Screen->Cursor = crDefault;
      frm1_tabAuswahl->ActivePageIndex = zEintraege->frm1_pan2_Info->Visible ? 0 : 1;
      Application->ProcessMessages();
      frm1_panInfoTafel->Visible = false;
    });
  }
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
}

void TForm1::GeraeteSpaltenLesen() {
  TStringGrid* g = zGeraete->frm1_grd6_Geraete;
  if (Connected()) {
    const String felder = DB_TabelleLesen(42, 0, "SELECT * FROM `geraete`", "|", frm1_rtf1_Status);
    // Only a field list: the failure texts never start with the separator.
    if (!felder.empty() && felder[0] == '|') zFeldGe = felder;
    // A row that is missing or cannot be read keeps the stored records.
    const String titel = FeldDaten(0, 0, "felder", "Geraete_Titel", "", g);
    if (!titel.empty()) zTGeraete = titel;
    zBGeraete = FeldDaten(0, 100, "felder", "Geraete_Breite", zBGeraete, g);
  }
  // Titles into row 0; a column without a stored width keeps the grid's default width.
  FeldDaten(10, 0, zTGeraete, "", "", g);
  FeldDaten(11, 100, "", zBGeraete, "", g);
  if (oDebug) ShowMessage("zBGeraete:\r" + zBGeraete + "\r\rzTGeraete:\r" + zTGeraete + "\r\rzFeldGe:\r" + zFeldGe);
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm1::FormClose()", [&] {
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    frm1_panInfoTafel->Visible = true;
    frm1_panInfoTafel->BringToFront();
    frm1_panInfoProg->Caption = "Programmende - Bitte warten...";
    Info(*this, "Starte Sicherungen...");
    Enabled = false;
    iSplitterSc = zEintraege->frm1_pan2_TreeView->Width;
    zBGeraete = FeldDaten(21, 0, "", "", "", zGeraete->frm1_grd6_Geraete);
    EinstellungenSchreiben();
    Info(*this, "Sichere Auswahltexte...");
    for (int tag : {10, 11, 12, 13, 19}) {
      zScanner->frm1_btn1_Combos->Tag = tag;
      zScanner->frm1_btn1_CombosClick();
    }
    Info(*this, "Sichere Scanliste...");
    zListe->frm1_menuPopSL_Sichern->Tag = 1;
    zListe->frm1_menuPopSL_SichernClick();

    Info(*this, "Beende Clientenverhältniss...");
    const String computer = scanner::Clienten(0);
    const String datei = zKonfigPfad + "Client_" + computer + ".dat";
    // Only this scanner's own record: the main program on the same workstation keeps its file.
    if (FileExists(datei)) {
      TStringList zeilen;
      zeilen.LoadFromFile(datei);
      const String erste = zeilen.Count > 0 ? String(zeilen.Strings[0]) : String();
      if (DateiPipe(1, 4, erste, "!!") == kit::FT(1, zVersionen) && DateiPipe(1, 6, erste, "!!") == zProgPfad)
        DeleteFile(datei);
    }

    Info(*this, "Lösche Stringlisten...");
    for (TStringList** l :
         {&frm1_slScanliste, &frm1_slIPWatch, &frm1_slDomains, &frm1_slServer, &frm1_slLaufwerke, &frm1_slDrucker}) {
      delete *l;
      *l = nullptr;
    }
    Info(*this, "Beende DB Connect...");
    for (TSQLConnection* c : {frm1_sqlConnect1, frm1_sqlConnect2})
      if (c && c->Connected) c->Close();
    delete frm1_sqlQuery1;
    delete frm1_sqlQuery2;
    delete frm1_sqlConnect1;
    delete frm1_sqlConnect2;
    frm1_sqlQuery1 = frm1_sqlQuery2 = nullptr;
    frm1_sqlConnect1 = frm1_sqlConnect2 = nullptr;
    scanner::BerichtFunktion(3, 1, "Programm beendet (PC: " + computer + ")");
  });
}

}  // namespace scanner
