// The database editor's window frame: pages, status bar, user labels, the window events (show,
// resize, close), the settings file and the one-shot start timer with the command line's options.
#include <cmath>

#include "app/config/benutzerdatei.h"
#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/import/importseite.h"
#include "app/dbeditor/konfiguration/konfiguration.h"
#include "app/dbeditor/seiten/benutzerseite.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/dbeditor/seiten/exportseite.h"
#include "app/dbeditor/seiten/statusseite.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/seiten/verbindungsseite.h"
#include "app/dbeditor/sqlsuche/sqlsuche.h"
#include "app/dbeditor/start/anmeldung.h"
#include "app/dbeditor/start/startparameter.h"
#include "app/dbeditor/suchdialog/suchdialog.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/richtext.h"
#include "platform/win/system.h"

namespace dbeditor {

using bau::Neu;

namespace {

struct Seite {
  const char* name;
  const char* titel;
};
// The pages in their order; "-showtab=" counts them from 1.
// clang-format off
constexpr Seite kSeiten[] = {
    {"frm1_tabKonfig", "Konfiguration"},   {"frm1_tabStatus", "Status"},
    {"frm1_tabTabellen", "Tables"},        {"frm1_tabFields", "Fields"},
    {"frm1_tabRecords", "Records"},        {"frm1_tabExport", "Aus DB exportieren"},
    {"frm1_tabImport", "In DB importieren"}, {"frm1_tabBenutzer", "DB Benutzer"},
};
// clang-format on

void Log(TForm1* f, TColor Farbe, const String& Text) {
  TextRTF(0, Farbe, 8, "Arial", 4, f->frm1_rtf1_Status, " ");
  TextRTF(100, Farbe, 8, "Arial", 4, f->frm1_rtf1_Status, Text);
}

}  // namespace

// The tab colours of the main page control by page index (the configuration dialog's own tabs are
// drawn with the window colour).
TColor ReiterFarbe(int Index) {
  if (Index >= 2 && Index <= 4) return farbe::kHellblau;
  if (Index == 5 || Index == 6) return farbe::kBlassgruen;
  return farbe::kBlassgelb;
}

void TForm1::RahmenBauen() {
  frm1_tabReiter = Neu<TPageControl>(this, this, "frm1_tabReiter", 5, 46, 845, 470);
  frm1_tabReiter->OwnerDraw = true;
  TTabSheet** blaetter[] = {&frm1_tabKonfig,  &frm1_tabStatus, &frm1_tabTabellen, &frm1_tabFields,
                            &frm1_tabRecords, &frm1_tabExport, &frm1_tabImport,   &frm1_tabBenutzer};
  for (int i = 0; i < 8; ++i) {
    TTabSheet* s = new TTabSheet(this);
    s->Name = kSeiten[i].name;
    s->PageControl = frm1_tabReiter;
    s->Caption = kSeiten[i].titel;
    *blaetter[i] = s;
  }
  frm1_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool) {
    RunGuarded("TForm1::frm1_tabReiterDrawTab()", [&] {
      kit::Reiter(
          c->Canvas, r, frm1_tabReiter->Pages[i]->Caption, -1,
          {.Grund = ReiterFarbe(i), .Schrift = clBlack, .Schriftart = "MS Sans Serif", .TextOben = 7, .Mitte = false});
    });
  };
  frm1_tabReiter->OnChange = [this](TObject* s) { frm1_tabReiterChange(s); };

  // The foundation's controls on their pages.
  frm1_cb2_Database = Neu<TComboBox>(this, frm1_tabKonfig, "frm1_cb2_Database", 8, 44, 200, 21);
  frm1_cb2_Database->Sorted = true;
  frm1_lb2_Tabellen = Neu<TListBox>(this, frm1_tabKonfig, "frm1_lb2_Tabellen", 220, 8, 200, 380);
  frm1_lb2_Tabellen->OnDblClick = [this](TObject* s) { frm1_lb2_TabellenDblClick(s); };
  Verbindungsseite = std::make_unique<VerbindungsSeite>(*this);
  Tabellenseite = std::make_unique<TabellenSeite>(*this);
  Felderseite = std::make_unique<FelderSeite>(*this);
  Statusseite = std::make_unique<StatusSeite>(*this);
  Benutzerseite = std::make_unique<BenutzerSeite>(*this);
  SymbolleisteBauen();
  frm1_rtf1_Status->Parent = frm1_tabStatus;
  frm1_rtf1_Status->SetBounds(8, 8, 780, 380);
  Datensaetzeseite = std::make_unique<DatensaetzeSeite>(*this);
  Exportseite = std::make_unique<ExportSeite>(*this);
  Importseite = std::make_unique<ImportSeite>(*this);
  frm1_proBalken->SetBounds(855, 30, 12, 420);

  // Sized to their text, so a larger screen font cuts off neither the end nor the bottom.
  frm1_lblBenutzer = Neu<TLabel>(this, this, "frm1_lblBenutzer", 8, 500, 300, 13);
  frm1_lblBenutzer->AutoSize = true;
  frm1_lblBenutzer->Caption = "Aktueller Benutzer:";
  frm1_lblOnline = Neu<TLabel>(this, this, "frm1_lblOnline", 320, 500, 300, 13);
  frm1_lblOnline->AutoSize = true;
  frm1_lblOnline->Caption = "Online seit:";
  frm1_lblBenutzer->OnClick = [this](TObject* s) { frm1_MenuZusatz_SchutzClick(s); };
  frm1_lblOnline->OnClick = [this](TObject* s) { frm1_MenuZusatz_SchutzClick(s); };

  frm1_stbStatus = Neu<TStatusBar>(this, this, "frm1_stbStatus");
  const struct {
    const char* text;
    int breite;
  } panele[] = {{" Informationen", 350}, {"Datenbank", 250}, {"LED", 25}, {"Version", 75}};
  for (const auto& p : panele) {
    TStatusPanel* panel = frm1_stbStatus->Panels->Add();
    panel->Text = p.text;
    panel->Width = p.breite;
    panel->Style = psOwnerDraw;
  }
  frm1_stbStatus->Panels->Items[1]->Alignment = taCenter;
  frm1_stbStatus->OnDrawPanel = [this](TStatusBar* b, TStatusPanel* p, const TRect& r) {
    RunGuarded("TForm1::frm1_stbStatusDrawPanel()", [&] { StatusPanelZeichnen(b, p, r); });
  };

  frm1_tmrConnect = Neu<TTimer>(this, nullptr, "frm1_tmrConnect");
  frm1_tmrConnect->Enabled = false;
  frm1_tmrConnect->Interval = 250;
  frm1_tmrConnect->OnTimer = [this](TObject* s) { frm1_tmrConnectTimer(s); };

  OnShow = [this](TObject* s) { FormShow(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

  // The status log: two tab stops, an indented first line, and the start line.
  frm1_rtf1_Status->Clear();
  frm1_rtf1_Status->Paragraph->TabCount = 2;
  frm1_rtf1_Status->Paragraph->Tab[0] = 120;
  frm1_rtf1_Status->Paragraph->Tab[1] = 180;
  frm1_rtf1_Status->Paragraph->FirstIndent = 10;
  frm1_rtf1_Status->Paragraph->LeftIndent = 0;
  TextRTF(0, clRed, 8, "Arial", 4, frm1_rtf1_Status, " ");
  TextRTF(101, clRed, 8, "Arial", 4, frm1_rtf1_Status, "\tProgramm gestartet.");
}

void TForm1::StatusPanelZeichnen(TStatusBar* Leiste, TStatusPanel* Panel, const TRect& Rect) {
  TCanvas* c = Leiste->Canvas;
  const int nr = Panel->Index;
  const String text = Trim(Panel->Text());
  const bool getrennt = Trim(Leiste->Panels->Items[2]->Text()) == "0";
  TColor grund = nr == 1 || nr == 2 ? farbe::kBlassgelb : farbe::kHellgrau;
  TColor schrift = nr == 0 ? clNavy : nr == 1 ? clOlive : clGray;
  if (nr == 1 && getrennt) {
    grund = clRed;
    schrift = clWhite;
  }
  c->Brush->Style = bsSolid;
  c->Brush->Color = grund;
  c->FillRect(Rect);
  if (nr == 2) {
    const int bild = iSymbolBasis - StrToIntDef(text, 0) + 1;
    if (frm1_imgSymbole && bild >= 0 && bild < frm1_imgSymbole->Count)
      frm1_imgSymbole->Draw(c, Rect.Left + 1, Rect.Top + 2, bild);
    return;
  }
  TRect r = Rect;
  r.Left += 1;
  r.Right -= 2;
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Color = schrift;
  c->Brush->Style = bsClear;
  c->DrawTextRect(nr == 1 ? text : " " + text, r, (nr == 1 ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
  c->Brush->Style = bsSolid;
}

void TForm1::OrdnerSetzen() {
  zProgPfad = IncludeTrailingPathDelimiter(zProgPfad.empty() ? ProgramFolder() : zProgPfad);
  zKundePfad = zProgPfad + "Kunde/";
  zKonfigPfad = zKundePfad + "Konfiguration/";
  zBerichtePfad = zKundePfad + "Berichte/";
  zTempPfad = zProgPfad + "Temp/";
  zProfilPfad = zKundePfad + "Profile/";
  zDBEditorIni = zKundePfad + kEditorIni;
  zHilfeThemen = "Hilfethemen_db_editor.txt";  // in the program folder (the help puts that in front)
}

void TForm1::EinstellungenLesen() {
  TIniFile ini(zDBEditorIni);
  einstellung::Lesen(ini, *this, AnzeigeEinstellungen<TForm1>());
  einstellung::Lesen(ini, *this, BenutzerRasterEinstellungen<TForm1>());
  einstellung::Lesen(ini, *this, VerbindungEinstellungen<TForm1>());
  einstellung::Lesen(ini, *this, VerbindungEinstellungenNachPasswort<TForm1>());
  einstellung::Lesen(ini, *this, SeitenEinstellungen<TForm1>());
  einstellung::Lesen(ini, *this, SchlussEinstellungen<TForm1>());
  oKeineTexte = oEinstellungKeineTexte;
  einstellung::Lesen<ConnectionState>(ini, *this, {ErrorCatchZeile()});
  zQuellWurzeln = ini.ReadString("DB_Import", "QuellWurzeln", "");
  iStartX = ini.ReadInteger("Datenbank", "StartX", 5);
  iStartY = ini.ReadInteger("Datenbank", "StartY", 5);
  iStartB = ini.ReadInteger("Datenbank", "StartB", 900);
  iStartH = ini.ReadInteger("Datenbank", "StartH", 600);
  // The password is stored scrambled; none stands for the installation's default password.
  const String gespeichert = ini.ReadString("Datenbank", "Passwort", "");
  zDBPasswort = gespeichert.empty() ? String() : Codierer(1, kCodiererDBPasswort, gespeichert);
  if (zDBPasswort.empty()) zDBPasswort = DBStandardPasswort();
  // The current user as stored (the user list unscrambles it), online since the start.
  iAktBenutzer = ini.ReadInteger("Benutzer", "BenutzerID", 0);
  const String aktuell = ini.ReadString("Benutzer", "Aktuell", "");
  if (!aktuell.empty()) zAktBenutzer = BenutzerDatensatz(aktuell);
  zAktBenutzer = DateiPipe(2, 5, zAktBenutzer, zStartZeit);
  for (int n = 1; n <= kDatenbankHistorie; ++n) {
    const String name = Trim(ini.ReadString("Datenbank", ("zBase_CB_" + IntToStr(n)).c_str(), ""));
    if (!name.empty() && frm1_cb2_Database->Items->IndexOf(name) < 0) frm1_cb2_Database->Items->Add(name);
  }
  zNetzBericht = ini.ReadString("Netzwerk", "Bericht", "");
  zNetzKonfig = ini.ReadString("Netzwerk", "Konfig", "");
  zUpdateDatum = ini.ReadString("Kunde", "Datum", "unbekannt");
  oUpdateKunde = ini.ReadBool("Kunde", "Update", false);
  // The network folders when they exist, else the local ones (created when missing); the message
  // only when a stored folder cannot be reached.
  const String bericht = PfadPruefen(1, zNetzBericht.empty() ? 0 : 1, zNetzBericht, zBerichtePfad, "Berichte");
  if (bericht != "ERROR") zBerichtePfad = bericht;
  const String konfig = PfadPruefen(1, zNetzKonfig.empty() ? 0 : 1, zNetzKonfig, zKonfigPfad, "Konfigurations");
  if (konfig != "ERROR") zKonfigPfad = konfig;
}

void TForm1::VerbindungSchreiben() {
  TIniFile ini(zDBEditorIni);
  einstellung::Schreiben(ini, *this, VerbindungEinstellungen<TForm1>());
  ini.WriteString("Datenbank", "Passwort", CodiertAlsIniWert(Codierer(2, kCodiererDBPasswort, zDBPasswort)));
  einstellung::Schreiben(ini, *this, VerbindungEinstellungenNachPasswort<TForm1>());
  ini.UpdateFile();
}

void TForm1::EinstellungenSchreiben() {
  // A read-only file is written all the same.
  if (FileExists(zDBEditorIni)) FileSetAttr(zDBEditorIni, 0);
  TIniFile ini(zDBEditorIni);
  einstellung::Schreiben(ini, *this, AnzeigeEinstellungen<TForm1>());
  // The current user without its password (the user file keeps that), stored scrambled.
  String aktuell = DateiPipe(2, 2, zAktBenutzer, "");
  if (!aktuell.empty() && aktuell[0] == '|') aktuell = Codierer(2, kCodiererBenutzer, aktuell);
  ini.WriteString("Benutzer", "Aktuell", aktuell);
  ini.WriteInteger("Benutzer", "BenuID", iAktBenutzer);
  ini.WriteInteger("Benutzer", "BenutzerID", iAktBenutzer);
  einstellung::Schreiben(ini, *this, BenutzerRasterEinstellungen<TForm1>());
  if (oKoordinaten && WindowState != wsMaximized) {
    iStartX = Left;
    iStartY = Top;
    iStartB = Width;
    iStartH = Height;
  }
  if (oKoordinaten) {
    ini.WriteInteger("Datenbank", "StartX", iStartX);
    ini.WriteInteger("Datenbank", "StartY", iStartY);
    ini.WriteInteger("Datenbank", "StartB", iStartB);
    ini.WriteInteger("Datenbank", "StartH", iStartH);
  }
  einstellung::Schreiben(ini, *this, VerbindungEinstellungen<TForm1>());
  ini.WriteString("Datenbank", "Passwort", CodiertAlsIniWert(Codierer(2, kCodiererDBPasswort, zDBPasswort)));
  einstellung::Schreiben(ini, *this, VerbindungEinstellungenNachPasswort<TForm1>());
  for (int n = 1; n <= kDatenbankHistorie; ++n) {
    const String name =
        n <= frm1_cb2_Database->Items->Count ? Trim(String(frm1_cb2_Database->Items->Strings[n - 1])) : String();
    ini.WriteString("Datenbank", ("zBase_CB_" + IntToStr(n)).c_str(), name);
  }
  einstellung::Schreiben(ini, *this, SeitenEinstellungen<TForm1>());
  ini.WriteString("Netzwerk", "Berichte", zBerichtePfad);
  ini.WriteString("Netzwerk", "Bericht", zBerichtePfad);
  ini.WriteString("Netzwerk", "Konfig", zKonfigPfad);
  einstellung::Schreiben(ini, *this, SchlussEinstellungen<TForm1>());
  ini.UpdateFile();
}

void TForm1::FormShow(TObject*) {
  RunGuarded("TForm1::FormShow()", [&] {
    zProgTitel = "Ternwick_DB_Editor";
    zStartZeit = ZeitStempel(12, "");
    zAktBenutzer = StandardBenutzerKunde();
    iAktBenutzer = 0;
    oDebug = IsDebuggerPresent();
    OrdnerSetzen();
    // The export files go to Temp: on a first start in a fresh folder it is created here.
    ForceDirectories(zTempPfad);
    // The options file stays in the local configuration folder whatever [Netzwerk] Konfig says.
    if (Form3) Form3->zOptionenDatei = zKonfigPfad + kOptionenDatei;
    EinstellungenLesen();
    Verbindungsseite->VerbindungZeigen();
    zExportVorl = zExportPrg;

    zKommandozeile = StartArgumente();
    if (StartOption(zKommandozeile, " -db")) oDBStartProg = false;
    if (StartOption(zKommandozeile, " -debug")) oDebug = true;
    if (StartOption(zKommandozeile, " -max")) oStartMaxi = true;
    // The starting debug state through the debug switch: its controls shown, its menu item checked.
    if (oDebug) {
      oDebug = false;
      frm1_MenuZusatz_DebugClick(nullptr);
    }
    TextRTF(0, clGray, 8, "Arial", 4, frm1_rtf1_Status, " ");
    TextRTF(100, clGray, 8, "Arial", 4, frm1_rtf1_Status, "\tStartparameter CMD => " + zKommandozeile);

    // The window place within the desktop and the least size.
    int x = iStartX, y = iStartY, b = iStartB, h = iStartH;
    FensterPlatzieren(this, x, y, b, h, 600, 400);

    frm1_tabReiter->ActivePageIndex = 0;
    frm1_lblBenutzer->Caption =
        "Benutzer: " + Trim(DateiPipe(1, 1, zAktBenutzer, "")) + " (ID: " + IntToStr(iAktBenutzer + 1) + ")";
    frm1_lblOnline->Caption = "Online seit: " + zStartZeit;
    frm1_stbStatus->Panels->Items[3]->Text = "Version " + zVersion;
    // The stored collation when it is listed, else the second entry.
    const int kollation = Tabellenseite->frm1_cb3_Kollation->Items->IndexOf(zKollation);
    Tabellenseite->frm1_cb3_Kollation->ItemIndex = kollation >= 0 ? kollation : 1;
    iBalkenSchritt = 0;
    frm1_tmrConnect->Enabled = true;
  });
}

void TForm1::FormResize(TObject*) {
  RunGuarded("TForm1::FormResize()", [&] {
    int w = ClientWidth + 10, h = ClientHeight + 50;
    if (w < 800) {
      Width = 800;
      w = 800;
    }
    if (h < 620) {
      Height = 620;
      h = 620;
    }
    frm1_tabReiter->SetBounds(frm1_tabReiter->Left, frm1_tabReiter->Top, w - 55, h - 150);
    frm1_proBalken->Height = h - 176;
    frm1_proBalken->Left = w - 45;
    frm1_lblBenutzer->Top = h - 100;
    frm1_lblOnline->Top = h - 100;
    const int W = w - 55, H = h - 150;
    frm1_rtf1_Status->SetBounds(8, 8, W - 65, H - 90);
    Statusseite->StatusSymboleSetzen(W - 45);
    frm1_lb2_Tabellen->Height = H - 85;
    Verbindungsseite->frm1_lb2_DBanken->Height = H - 85;
    Benutzerseite->frm1_grd8_Benutzer->SetBounds(8, 70, W - 40, H - 110 > 100 ? H - 110 : 100);
    frm1_grd6_Inhalt->SetBounds(8, 132, W - 40, H - 170 > 100 ? H - 170 : 100);
    Felderseite->frm1_grd7_Fields->SetBounds(32, 86, W - 55, H - 150 > 100 ? H - 150 : 100);
    Felderseite->frm1_pan7_Info->SetBounds(32, 86 + Felderseite->frm1_grd7_Fields->Height + 6, W - 55, 20);
    Exportseite->Groesse(W, H);
    Importseite->Groesse(W, H);
  });
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm1::FormClose()", [&] {
    Enabled = false;
    Screen->Cursor = crHourGlass;
    EinstellungenSchreiben();
    if (frm1_sqlConnect1 && frm1_sqlConnect1->Connected) frm1_sqlConnect1->Close();
    if (frm1_sqlConnect2 && frm1_sqlConnect2->Connected) frm1_sqlConnect2->Close();
    Screen->Cursor = crDefault;
  });
}

void TForm1::frm1_tabReiterChange(TObject*) {
  RunGuarded("TForm1::frm1_tabReiterChange()", [&] {
    if (oDebug) Caption = "iTab: " + IntToStr(frm1_tabReiter->ActivePageIndex);
    frm1_MenuBearbeiten_InZW->Enabled = frm1_tabReiter->ActivePageIndex != 0;
  });
}

void TForm1::frm1_MenuZusatz_SchutzClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuZusatz_SchutzClick()", [&] {
    Form4->frm4_btnOK->Tag = 0;
    Form4->ShowModal();
  });
}

void TForm1::frm1_MenuZusatz_PasswortClick(TObject*) {
  RunGuarded("TForm1::frm1_MenuZusatz_PasswortClick()", [&] {
    Form4->frm4_btnOK->Tag = 1;
    Form4->ShowModal();
  });
}

void TForm1::OptionenZeigen(int Gruppe) {
  RunGuarded("TForm1::frm1_MenuKonfig_OptAllgemeinClick()", [&] {
    Form3->frm3_tabK_Konfig->Tag = 1;
    Form3->Tag = 1;
    frm1_MenuKonfig_OptAllgemein->Tag = Gruppe;
    Form3->ShowModal();
  });
}

void TForm1::frm1_lb2_TabellenDblClick(TObject*) {
  RunGuarded("TForm1::frm1_lb2_TabellenDblClick()", [&] {
    const int i = frm1_lb2_Tabellen->ItemIndex;
    if (i < 0) return;
    const int t = Datensaetzeseite->frm1_cb6_Tabelle->Items->IndexOf(frm1_lb2_Tabellen->Items->Strings[i]);
    if (t < 0) return;
    Datensaetzeseite->frm1_cb6_Tabelle->ItemIndex = t;
    Datensaetzeseite->frm1_cb6_TabelleChange(nullptr);
    frm1_tabReiter->ActivePage = frm1_tabRecords;
    Datensaetzeseite->frm1_btn6_AktuellClick(nullptr);
  });
}

void TForm1::frm1_tmrConnectTimer(TObject*) {
  RunGuarded("TForm1::frm1_tmrConnectTimer()", [&] {
    frm1_tmrConnect->Enabled = false;
    // The options and the users (the current user checked), then the login when asked for.
    if (Form3) {
      Form3->frm3_btnK_Optionen_AktuellClick(nullptr);
      Form3->frm3_btnK_Benutzer_Aktuell->Tag = 99;
      Form3->frm3_btnK_Benutzer_AktuellClick(nullptr);
    }
    if (oPasswort && Form4) {
      frm1_MenuZusatz_SchutzClick(nullptr);
      if (frm1_MenuDatei_Beenden->Tag == 98) return;
    }
    Statusseite->frm1_clb1_Optionen->Tag = 99;
    Statusseite->frm1_clb1_OptionenClickCheck(nullptr);
    Benutzerseite->frm1_clb8_Optionen->Tag = 99;
    Benutzerseite->frm1_clb8_OptionenClickCheck(nullptr);
    if (oStartMaxi) WindowState = wsMaximized;
    Felderseite->frm1_clb7_Optionen->Tag = 99;
    Felderseite->frm1_clb7_OptionenClickCheck(nullptr);
    Exportseite->frm1_clb5_Optionen->Tag = 99;
    Exportseite->frm1_clb5_OptionenClickCheck(nullptr);
    Importseite->frm1_clb4_Optionen->Tag = 99;
    Importseite->frm1_clb4_OptionenClickCheck(nullptr);
    Importseite->frm1_cb4_SoftwareChange(nullptr);
    if (StartOption(zKommandozeile, "-profile=")) {
      Verbindungsseite->frm1_img2_ProfilLaden->Tag = 1;
      Verbindungsseite->frm1_img2_ProfilLadenClick(nullptr);
    }
    Application->ProcessMessages();
    frm1_btn2_dbConnectClick(nullptr);
    Verbindungsseite->frm1_lbl2_Hinweis->Tag = 0;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();

    const int seite = StartSeite(zKommandozeile, frm1_tabReiter->PageCount);
    if (seite >= 0) {
      if (oDebug) ShowMessage("Startparameter CMD -showtab:\r\r=> " + IntToStr(seite));
      frm1_tabReiter->ActivePageIndex = seite;
      Log(this, clGray, "\tStart Reiter gewechselt => " + IntToStr(seite));
    }
    if (StartOption(zKommandozeile, " -table")) {
      Application->ProcessMessages();
      const String name = StartWert(zKommandozeile, " -table");
      int pos = -1;
      for (int i = 0; i < frm1_lb2_Tabellen->Items->Count; ++i)
        if (SameText(String(frm1_lb2_Tabellen->Items->Strings[i]), name)) {
          pos = i;
          break;
        }
      if (oDebug)
        ShowMessage("Startparameter CMD -table:\r\rTabelle: " + name + "  Index: " + IntToStr(pos) + "\r\rCMD:\r" +
                    zKommandozeile);
      if (pos < 0) {
        Log(this, clRed, "\tTabelle laden - NICHT GEFUNDEN => " + name);
      } else {
        Log(this, clGray, "\tTabelle laden - OK (" + IntToStr(pos) + ") => " + name);
        frm1_lb2_Tabellen->ItemIndex = pos;
        frm1_lb2_TabellenDblClick(nullptr);
      }
    }
    StartAuftraege();
  });
}

// The record, search and SQL search options of the command line, on the table the records page
// shows: a record is searched and opened in the record dialog; otherwise a search opens the search
// dialog searching at once, and the SQL search opens its dialog (with its presets file when asked).
void TForm1::StartAuftraege() {
  const String tabelle = Datensaetzeseite->frm1_cb6_Tabelle->Text;
  if (StartOption(zKommandozeile, " -record")) {
    Application->ProcessMessages();
    const String text = StartWert(zKommandozeile, " -record");
    if (oDebug)
      ShowMessage("Startparameter CMD -record:\r\rTabelle: " + tabelle + "  zText: " + text + "\r\rCMD:\r" +
                  zKommandozeile);
    Log(this, clGray, "\tRecord anzeigen in Tabelle " + tabelle + " => " + text);
    Datensaetzeseite->frm1_ed6_Suche->Text = text;
    Datensaetzeseite->frm1_btn6_SuchenClick(Datensaetzeseite->frm1_btn6_Suchen);
    Application->ProcessMessages();
    Datensaetzeseite->frm1_img6_BearbeitenClick(Datensaetzeseite->frm1_img6_Bearbeiten);
    Application->ProcessMessages();
    return;
  }
  if (StartOption(zKommandozeile, " -search")) {
    Application->ProcessMessages();
    const String text = StartWert(zKommandozeile, " -search");
    Log(this, clGray, "\tSuchen in Tabelle " + tabelle + " => " + text);
    // The search picture hands the records page's search text to the dialog: it carries this one.
    Datensaetzeseite->frm1_ed6_Suche->Text = text;
    if (Form6) {
      Form6->frm6_edSuchen->Text = text;
      Form6->frm6_edSuchen->Tag = 1;
    }
    Application->ProcessMessages();
    Datensaetzeseite->frm1_img6_SuchenClick(Datensaetzeseite->frm1_img6_Suchen);
  }
  if (StartOption(zKommandozeile, " -sqlsuche")) {
    if (Form7) Form7->frm7_btn1_SuchFile->Tag = StartOption(zKommandozeile, " -suchdatei") ? 1 : 0;
    frm1_MenuBearbeiten_SQLSucheClick(frm1_MenuBearbeiten_SQLSuche);
  }
}

}  // namespace dbeditor
