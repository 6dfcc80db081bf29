// The client tool: the client list with its automatic refresh, the copy and distribution of
// update files, the report of the users' kunde.ini.
#include "app/network/clients/cliententool.h"

#include <algorithm>
#include <memory>

#include "app/foundation/clienten.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/network/clients/cliententooldaten.h"
#include "app/network/clients/klienten.h"
#include "app/network/clients/programmupdate.h"
#include "app/network/host.h"
#include "app/network/zelle.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

TForm16* velorin6::Form16 = nullptr;

namespace {

struct Lage {
  int x = 10, y = 10, b = 600, h = 400, minuten = 5;
  bool auto_ = true;
};
const std::vector<einstellung::Zeile<Lage>>& Lagezeilen() {
  static const std::vector<einstellung::Zeile<Lage>> z = {einstellung::I<Lage>("Clienten", "KoordX", &Lage::x, 10),
                                                          einstellung::I<Lage>("Clienten", "KoordY", &Lage::y, 10),
                                                          einstellung::I<Lage>("Clienten", "KoordB", &Lage::b, 600),
                                                          einstellung::I<Lage>("Clienten", "KoordH", &Lage::h, 400)};
  return z;
}
const std::vector<einstellung::Zeile<Lage>>& Zykluszeilen() {
  static const std::vector<einstellung::Zeile<Lage>> z = {
      einstellung::I<Lage>("Clienten", "Minuten", &Lage::minuten, 5),
      einstellung::B<Lage>("Clienten", "AutoCheck", &Lage::auto_, true)};
  return z;
}

std::vector<String> Textzeilen(const String& datei) { return klienten::Zeilen(LoadFileData(datei)); }

// The user folders of the list (without "[.]" and "[..]").
std::vector<String> Benutzerliste(TFileListBox* l) {
  std::vector<String> u;
  for (int i = 0; i < l->Items->Count; ++i)
    if (!cliententool::Benutzer(l->Items->Strings[i]).empty()) u.push_back(l->Items->Strings[i]);
  return u;
}

}  // namespace

TForm16::TForm16(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form16";
  Caption = "Cliententool";
  SetBounds(10, 10, 700, 450);
  auto klick = [this](void (TForm16::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm16_tabReiter = Reiter(this, this, "frm16_tabReiter", 8, 8, 650, 345);
  frm16_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool) {
    RunGuarded("TForm16::frm16_tabReiterDrawTab()", [&] {
      TTabSheet* b = frm16_tabReiter->Pages[i];
      kit::Reiter(c->Canvas, r, b->Caption(), b->ImageIndex(),
                  {.Grund = farbe::kSandgrau, .Schrift = farbe::kDunkelgrau, .Mitte = false});
    });
  };
  frm16_tab1_User = Blatt(this, frm16_tabReiter, "frm16_tab1_User", "User", 2);
  frm16_tab2_Update = Blatt(this, frm16_tabReiter, "frm16_tab2_Update", "Update", 47);

  TTabSheet* u = frm16_tab1_User;
  frm16_grd1_Client = Gitter(this, u, "frm16_grd1_Client", 9, 2, 8, 8, 530, 210);
  frm16_grd1_Client->FixedRows = 1;
  frm16_grd1_Client->FixedCols = 1;
  frm16_grd1_Client->FixedColor = farbe::kHellgrau;
  frm16_grd1_Client->DefaultRowHeight = 19;
  frm16_grd1_Client->Options = TGridOptions() << goColSizing;
  frm16_grd1_Client->ShowHint = true;
  frm16_grd1_Client->Cells[0][0] = cliententool::kTitel;
  frm16_lbl1_Anzahl = Label(this, u, "frm16_lbl1_Anzahl", "Clienten aktuell: 0", 8, 260, 200);
  frm16_lbl1_Anzahl->Font->Color = clNavy;
  frm16_btn1_Aktuell = Knopf(this, u, "frm16_btn1_Aktuell", "A&ktualisieren", 548, 8, 90);
  frm16_chk1_AutoCheck = Neu<TCheckBox>(this, u, "frm16_chk1_AutoCheck", 548, 40, 95, 40);
  frm16_chk1_AutoCheck->Caption = "Autom. aktualisieren alle 5 Minute(n)";
  frm16_trb1_Minuten = Neu<TTrackBar>(this, u, "frm16_trb1_Minuten", 548, 84, 95, 30);
  frm16_trb1_Minuten->Min = 1;
  frm16_trb1_Minuten->Max = 15;
  frm16_trb1_Minuten->PageSize = 5;
  frm16_trb1_Minuten->Hint = "Abfragezyklus in Minuten";
  frm16_trb1_Minuten->ShowHint = true;
  frm16_img1_Export = kit::NeuesSymbol(this, u, "frm16_img1_Export", 548, 124, 109, "Exportieren");
  frm16_img1_Hilfe = kit::NeuesSymbol(this, u, "frm16_img1_Hilfe", 568, 124, 58, "Aktuelle Hilfe");

  TTabSheet* p = frm16_tab2_Update;
  frm16_img2_Kopieren = kit::NeuesSymbol(this, p, "frm16_img2_Kopieren", 8, 8, 33, "Quelldateien auswählen");
  frm16_img2_Aktuell = kit::NeuesSymbol(this, p, "frm16_img2_Aktuell", 28, 8, 21, "Updateliste aktualisieren");
  frm16_img2_AktuellU = kit::NeuesSymbol(this, p, "frm16_img2_AktuellU", 218, 8, 21, "Userliste aktualisieren");
  frm16_img2_OrdnerUpdate = kit::NeuesSymbol(this, p, "frm16_img2_OrdnerUpdate", 48, 8, 30, "Updateordner anzeigen");
  frm16_img2_OrdnerUser = kit::NeuesSymbol(this, p, "frm16_img2_OrdnerUser", 238, 8, 30, "Userordner anzeigen");
  frm16_img2_Textfile = kit::NeuesSymbol(this, p, "frm16_img2_Textfile", 68, 8, 2, "Updateliste (update_kx4.txt)");
  frm16_img2_INILesen = kit::NeuesSymbol(this, p, "frm16_img2_INILesen", 258, 8, 3, "Kunde.ini der User auslesen");
  frm16_img2_INILesenNetz = kit::NeuesSymbol(this, p, "frm16_img2_INILesenNetz", 278, 8, 3,
                                             "Kunde.ini der User auslesen (nur Rubrik Netzwerk)");
  frm16_img2_Anleitung =
      kit::NeuesSymbol(this, p, "frm16_img2_Anleitung", 400, 8, 11, "Anleitung Netzwerk im PDF Dokument");
  frm16_img2_Export = kit::NeuesSymbol(this, p, "frm16_img2_Export", 420, 8, 109, "HTML Dokument mit Links erstellen");
  frm16_img2_Hilfe = kit::NeuesSymbol(this, p, "frm16_img2_Hilfe", 440, 8, 58, "Aktuelle Hilfe");
  frm16_flb2_Update = Neu<TFileListBox>(this, p, "frm16_flb2_Update", 8, 30, 180, 180);
  frm16_lbl2_1 = Label(this, p, "frm16_lbl2_1", "Userordner:", 198, 216, 200);
  frm16_flb2_User = Neu<TFileListBox>(this, p, "frm16_flb2_User", 198, 30, 180, 180);
  frm16_flb2_User->FileType = TFileType() << ftDirectory;
  frm16_lb2_Logbuch = Neu<TListBox>(this, p, "frm16_lb2_Logbuch", 388, 30, 250, 180);
  frm16_lbl2_Akt1 = Label(this, p, "frm16_lbl2_Akt1", " Letzte Aktualisierung: ", 8, 216, 185);
  frm16_lbl2_Akt1->Font->Color = clNavy;
  frm16_lbl2_Akt2 = Label(this, p, "frm16_lbl2_Akt2", " Letzte Aktualisierung: ", 8, 260, 370);
  frm16_lbl2_Akt2->Font->Color = clMaroon;
  for (TLabel* l : {frm16_lbl2_Akt1, frm16_lbl2_Akt2, frm16_lbl2_1}) {
    l->Transparent = false;
    l->AutoSize = false;
  }
  // Under the narrow file lists the time and the folder take two lines, so neither is cut.
  for (TLabel* l : {frm16_lbl2_Akt1, frm16_lbl2_1}) l->WordWrap = true;
  frm16_btn2_Updaten = Knopf(this, p, "frm16_btn2_Updaten", "Update starten", 388, 216, 120);
  frm16_btn2_Updaten->Enabled = false;
  frm16_rtf2_Pseudo = Neu<TRichEdit>(this, p, "frm16_rtf2_Pseudo", 388, 245, 250, 40);
  frm16_rtf2_Pseudo->Visible = false;

  frm16_btnBeenden = Knopf(this, this, "frm16_btnBeenden", "&Beenden", 560, 360, 95);
  frm16_btnBeenden->Cancel = true;
  frm16_StatusBar1 = Neu<TStatusBar>(this, this, "frm16_StatusBar1", 0, 0, 0, 19);
  frm16_StatusBar1->Align = alBottom;
  frm16_StatusBar1->SimplePanel = true;
  frm16_tmrStart = Zeitgeber(this, "frm16_tmrStart", 250, klick(&TForm16::frm16_tmrStartTimer));
  frm16_tmrMinuten = Zeitgeber(this, "frm16_tmrMinuten", 60000, klick(&TForm16::frm16_tmrMinutenTimer));

  OnShow = klick(&TForm16::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm16::FormResize);
  frm16_grd1_Client->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm16_grd1_ClientDrawCell(s, c, r, rc, st);
  };
  frm16_grd1_Client->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm16_grd1_ClientSelectCell(s, c, r, ok);
  };
  frm16_btn1_Aktuell->OnClick = klick(&TForm16::frm16_btn1_AktuellClick);
  frm16_chk1_AutoCheck->OnClick = klick(&TForm16::frm16_chk1_AutoCheckClick);
  frm16_trb1_Minuten->OnChange = klick(&TForm16::frm16_trb1_MinutenChange);
  frm16_img2_Aktuell->OnClick = klick(&TForm16::frm16_img2_AktuellClick);
  frm16_img2_AktuellU->OnClick = klick(&TForm16::frm16_img2_AktuellUClick);
  frm16_img2_Kopieren->OnClick = klick(&TForm16::frm16_img2_KopierenClick);
  frm16_btn2_Updaten->OnClick = klick(&TForm16::frm16_btn2_UpdatenClick);
  frm16_img2_INILesen->OnClick = klick(&TForm16::frm16_img2_INILesenClick);
  frm16_img2_INILesenNetz->OnClick = klick(&TForm16::frm16_img2_INILesenNetzClick);
  frm16_btnBeenden->OnClick = klick(&TForm16::frm16_btnBeendenClick);
  frm16_img1_Export->OnClick = [this](TObject*) { Exportieren(1, 1, 0, "Clienten", "", frm16_grd1_Client); };
  frm16_img2_Export->OnClick = [this](TObject*) { Exportieren(6, 20, 0, "Cliententool", "", frm16_lb2_Logbuch); };
  frm16_img1_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Clienten", ""); };
  frm16_img2_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Dialog Clienten Updates", ""); };
  frm16_img2_Anleitung->OnClick = [](TObject*) { HilfeFunktion(2, 1, "", "Anleitung_Netzwerk_KX6.pdf"); };
  // Folders and the update list open with the desktop's programs (the path as one argument).
  frm16_img2_OrdnerUpdate->OnClick = [](TObject*) { GetLauncher().OpenDocument(Program()->zUpdatePfad); };
  frm16_img2_OrdnerUser->OnClick = [](TObject*) { GetLauncher().OpenDocument(Program()->zUserPfad); };
  frm16_img2_Textfile->OnClick = [](TObject*) { GetLauncher().OpenDocument(Program()->zProgPfad + "update_kx6.txt"); };
}

void TForm16::Log(const String& Text) {
  frm16_lb2_Logbuch->Items->Add(Text);
  frm16_lb2_Logbuch->TopIndex = std::max(0, frm16_lb2_Logbuch->Items->Count - 1);
}

bool TForm16::Recht59() { return Sicherheit(1, 59, ""); }

bool TForm16::LaufBeginnen(const std::vector<String>& User) {
  if (User.empty()) {
    ShowMessage(
        "Keine Userordner zum Updaten vorhanden.\r\rBenutzen Sie die Reiter 'Daten' und 'Userordner', um "
        "welche anzulegen.");
    return false;
  }
  frm16_btnBeenden->Enabled = false;
  Screen->Cursor = crHourGlass;
  return true;
}

String TForm16::Benutzerschritt(const String& Eintrag, int n, const String& Text) {
  BalkenAnzeige(1, n, 0, "");
  frm16_flb2_User->ItemIndex = frm16_flb2_User->Items->IndexOf(Eintrag);
  const String name = cliententool::Benutzer(Eintrag);
  frm16_lbl2_Akt1->Caption = Text + name;
  Log("");
  Log("USER: " + name);
  return name;
}

void TForm16::FormShow(TObject*) {
  RunGuarded("TForm16::FormShow()", [&] {
    Lage l;
    const TIniFile ini(Program()->zKundeIni);
    einstellung::Lesen(ini, l, Lagezeilen());
    einstellung::Lesen(ini, l, Zykluszeilen());
    iMinuten = cliententool::Minuten(l.minuten);
    oAutoCheck = l.auto_;
    frm16_chk1_AutoCheck->Checked = oAutoCheck;
    frm16_trb1_Minuten->Position = iMinuten;
    frm16_chk1_AutoCheck->Caption = "Autom. aktualisieren alle " + IntToStr(iMinuten) + " Minute(n)";
    SetBounds(l.x, l.y, l.b, l.h);
    if (Tag < 2 && Program()->Window()) Program()->Window()->Enabled = false;
    const int seite = frm16_tabReiter->Tag;
    frm16_tabReiter->ActivePageIndex = seite == 1 ? 1 : 0;
    frm16_rtf2_Pseudo->Visible = kit::Debug();
    frm16_tmrStart->Enabled = true;
  });
}

void TForm16::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm16::FormClose()", [&] {
    frm16_tmrStart->Enabled = false;
    frm16_tmrMinuten->Enabled = false;
    Lage l;
    l.x = Left;
    l.y = Top;
    l.b = Width;
    l.h = Height;
    l.minuten = iMinuten;
    l.auto_ = oAutoCheck;
    TIniFile ini(Program()->zKundeIni);
    ini.BeginUpdate();
    if (Program()->oKoordinaten) einstellung::Schreiben(ini, l, Lagezeilen());
    einstellung::Schreiben(ini, l, Zykluszeilen());
    ini.UpdateFile();
  });
  if (Tag <= 1 && Program()->Window()) Program()->Window()->Enabled = true;
}

void TForm16::FormResize(TObject*) {
  int W = ClientWidth + 10, H = ClientHeight + 25;
  if (W < 700) {
    ClientWidth = 700;
    W = 700;
  }
  if (H < 400) {
    ClientHeight = 400;
    H = 400;
  }
  frm16_tabReiter->SetBounds(frm16_tabReiter->Left, frm16_tabReiter->Top, W - 50, H - 80);
  frm16_lbl1_Anzahl->Top = H - 140;
  frm16_grd1_Client->SetBounds(8, 8, W - 120, H - 190);
  // The refresh row below the grid, the export and help images at its right end.
  const int zeile = H - 172;
  frm16_btn1_Aktuell->SetBounds(8, zeile, 100, 25);
  frm16_chk1_AutoCheck->SetBounds(120, zeile + 4, 230, 17);
  frm16_trb1_Minuten->SetBounds(355, zeile, 150, 28);
  frm16_img1_Export->SetBounds(W - 152, zeile + 4, 16, 16);
  frm16_img1_Hilfe->SetBounds(W - 132, zeile + 4, 16, 16);
  // The two file lists above their labels; the log list beside them.
  frm16_flb2_User->Height = H - 220;
  frm16_flb2_Update->Height = H - 220;
  frm16_lbl2_Akt1->SetBounds(8, H - 182, 185, 28);
  frm16_lbl2_1->SetBounds(198, H - 182, 185, 28);
  frm16_lb2_Logbuch->SetBounds(388, 30, W - 440, H - 185);
  frm16_lbl2_Akt2->SetBounds(8, H - 140, 370, 14);
  frm16_btn2_Updaten->Top = H - 150;
  frm16_btnBeenden->SetBounds(W - 150, H - 68, 95, 25);
}

void TForm16::frm16_tmrStartTimer(TObject*) {
  frm16_tmrStart->Enabled = false;
  RunGuarded("TForm16::frm16_tmStartTimer()", [&] {
    frm16_btn1_AktuellClick(nullptr);
    frm16_chk1_AutoCheckClick(nullptr);
    frm16_btn2_Updaten->Enabled = kit::Debug();
    frm16_img2_AktuellClick(nullptr);
    frm16_img2_AktuellUClick(nullptr);
  });
}

void TForm16::frm16_tmrMinutenTimer(TObject*) {
  frm16_tmrMinuten->Tag = frm16_tmrMinuten->Tag + 1;
  if (kit::Debug())
    Caption = "Timer Minute Akt: " + IntToStr(frm16_tmrMinuten->Tag) + "  Grenzminute: " + IntToStr(iMinuten);
  if (frm16_tmrMinuten->Tag >= iMinuten) frm16_btn1_AktuellClick(nullptr);
}

void TForm16::frm16_btn1_AktuellClick(TObject*) {
  RunGuarded("TForm16::frm16_btnAktuelClick()", [&] {
    frm16_tmrMinuten->Enabled = false;
    frm16_btn1_Aktuell->Enabled = false;
    TStringList liste;
    Clienten(3, &liste);
    Screen->Cursor = crHourGlass;
    const int anzahl = liste.Count;
    if (anzahl == 0) liste.Add(cliententool::kPlatzhalter);
    TStringGrid* g = frm16_grd1_Client;
    g->RowCount = liste.Count + 1;
    for (int r = 1; r <= liste.Count; ++r) g->Cells[0][r] = cliententool::Zeilensatz(r, liste.Strings[r - 1]);
    g->Repaint();
    if (NetzHost* h = Netzhost()) h->NetzClientenZeigen(anzahl, " Clienten: ", false);
    frm16_lbl1_Anzahl->Caption = "Clienten Aktuell: " + IntToStr(anzahl);
    frm16_StatusBar1->SimpleText = " Letzte Aktualisierung: " + ZeitStempel(12, "");
    Screen->Cursor = crDefault;
    frm16_tmrMinuten->Tag = 0;
    frm16_tmrMinuten->Enabled = oAutoCheck;
  });
  frm16_btn1_Aktuell->Enabled = true;
}

void TForm16::frm16_chk1_AutoCheckClick(TObject*) {
  oAutoCheck = frm16_chk1_AutoCheck->Checked;
  frm16_tmrMinuten->Enabled = oAutoCheck;
  frm16_trb1_Minuten->Enabled = oAutoCheck;
  frm16_tmrMinuten->Tag = 0;
  frm16_chk1_AutoCheck->Caption = "Autom. aktualisieren alle " + IntToStr(iMinuten) + " Minute(n)";
}

void TForm16::frm16_trb1_MinutenChange(TObject*) {
  iMinuten = frm16_trb1_Minuten->Position;
  frm16_chk1_AutoCheck->Caption = "Autom. aktualisieren alle " + IntToStr(iMinuten) + " Minute(n)";
  frm16_tmrMinuten->Tag = 0;
}

void TForm16::frm16_grd1_ClientSelectCell(TObject*, int, int ARow, bool&) {
  const String s = frm16_grd1_Client->Cells[0][ARow];
  frm16_grd1_Client->Hint = ARow < 1 ? String()
                                     : DateiPipe(1, 2, s, "") + "  (" + DateiPipe(1, 3, s, "") +
                                           ")    Pfad: " + LowerCase(DateiPipe(1, 7, s, ""));
}

void TForm16::frm16_grd1_ClientDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm16::frm16_grd1_ClientDrawCell()", [&] {
    TStringGrid* g = frm16_grd1_Client;
    TCanvas* c = g->Canvas;
    const String satz = g->Cells[0][ARow];
    String text = DateiPipe(1, ACol + 1, satz, "");
    static const TColor kFarben[9] = {clGray, clRed, clMaroon, clNavy, clBlue, clBlack, clGreen, clGreen, clBlack};
    const bool fest = ARow == 0 || ACol == 0;
    TColor hg = fest ? g->FixedColor : (ARow % 2 == 0 ? farbe::kHellgrau : clWhite);
    TColor schrift = ARow == 0 ? clOlive : kFarben[std::min(ACol, 8)];
    if (!g->Enabled) {
      hg = farbe::kHellgrau;
      schrift = clGray;
    }
    if (kit::Debug() && ACol == 0) text += "  => " + satz;
    netz::Zelle(c, Rect, text, schrift, hg);
    if (fest) {
      kit::Linien(c, Rect, clOlive, true, true);
    } else if (State.Contains(gdSelected)) {
      kit::Rahmen(c, Rect, clRed);
    }
  });
}

void TForm16::frm16_img2_AktuellClick(TObject*) {
  RunGuarded("TForm16::frm16_img2_AktuellClick()", [&] {
    const int tag = frm16_img2_Aktuell->Tag;
    frm16_img2_Aktuell->Tag = 0;
    const String ordner = Program()->zUpdatePfad;
    frm16_flb2_Update->Directory = ordner;
    frm16_flb2_Update->Update();
    const bool dateien = frm16_flb2_Update->Items->Count > 0;
    frm16_img2_Aktuell->Enabled = dateien;
    frm16_lbl2_Akt1->Caption = "Letzte Aktualisierung: " + ZeitStempel(1, "");
    if (tag == 1 && !dateien)
      ShowMessage("Es wurden keine Updatedateien gefunden.\r=> " + ordner +
                  "\r\rGeben Sie über das Symbol 'Ordner+rotes Fragenzeichen' einen\randeren Ordner an, in dem die "
                  "Updatedateien liegen (z.B. USB Stick)");
  });
}

void TForm16::frm16_img2_AktuellUClick(TObject*) {
  RunGuarded("TForm16::frm16_img2_AktuellUClick()", [&] {
    const String ordner = Program()->zUserPfad;
    frm16_flb2_User->Directory = ordner;
    frm16_flb2_User->Update();
    for (const char* weg : {"[.]", "[..]"}) {
      const int i = frm16_flb2_User->Items->IndexOf(weg);
      if (i >= 0) frm16_flb2_User->Items->Delete(i);
    }
    frm16_lbl2_1->Caption = "Userordner: " + ordner;
    frm16_lbl2_Akt2->Caption = "Letzte Aktualisierung: " + ZeitStempel(1, "");
  });
}

void TForm16::frm16_img2_KopierenClick(TObject*) {
  RunGuarded("TForm16::frm16_img2_KopierenClick()", [&] {
    // Files put into the update folder are installed by every workstation's next start.
    if (!Recht59()) return;
    ShowMessage(
        "Bitte wählen Sie den Ordner aus, von dem die Updatedateien\rjetzt kopiert werden sollen, z.B. von "
        "einem USB Laufwerk.");
    frm16_btnBeenden->Enabled = false;
    String quelle;
    if (SelectDirectory("Bitte geben Sie den Quellordner an:", "", quelle)) {
      quelle = IncludeTrailingPathDelimiter(quelle);
      const ProgramWindow* p = Program();
      if (kit::Debug()) ShowMessage("Quelle: " + quelle + "\r\rzZiel: " + p->zUpdatePfad);
      const String liste = p->zProgPfad + "update_kx6.txt";
      if (!FileExists(liste)) {
        ShowMessage("Kann notwendige Updatedatei nicht finden!?\r\r=> " + liste);
      } else {
        Screen->Cursor = crHourGlass;
        frm16_flb2_Update->Items->Clear();
        const std::vector<String> zeilen = Textzeilen(liste);
        Log("Quelldatei Update - Vorgang gestartet: " + IntToStr(zeilen.size()) + " Datei(en)");
        for (const String& name : cliententool::Updatedateien(zeilen)) {
          const String von = quelle + name, nach = p->zUpdatePfad + name;
          frm16_lbl2_Akt1->Caption = " Aktuelle Datei: " + von;
          if (von == nach) continue;
          if (!update::NameZulaessig(name)) {
            Log("NOT OK: " + von + " => " + nach);
            continue;
          }
          // A file's signature travels with it: with the installation's update key the start
          // installs only signed files.
          const bool ok =
              CopyFile(von, nach, false) && (!FileExists(von + ".sig") || CopyFile(von + ".sig", nach + ".sig", false));
          Log(String("Quelldatei Update: ") + (ok ? "" : "NOT ") + "OK: " + von + " => " + nach);
        }
        frm16_btn2_Updaten->Enabled = true;
        Log("Quelldatei Update - Vorgang beendet.");
        Log(" ");
        Log("Starten Sie den Updatevorgang für alle User mit dem Button 'Updaten'.");
        Screen->Cursor = crDefault;
        frm16_img2_Aktuell->Tag = 1;
        frm16_img2_AktuellClick(nullptr);
      }
    }
  });
  frm16_btnBeenden->Enabled = true;
}

void TForm16::frm16_btn2_UpdatenClick(TObject*) {
  RunGuarded("TForm16::frm16_btn2_UpdatenClick()", [&] {
    if (!Recht59()) return;
    const ProgramWindow* p = Program();
    const String userPfad = p->zUserPfad;
    if (kit::Debug()) {
      String serv = ExcludeTrailingPathDelimiter(userPfad);
      serv = ExtractFilePath(serv) + "Velorin_6\\";
      ShowMessage("zZiel: " + userPfad + "\r\rzUser: \r\rzServ: " + serv);
    }
    const std::vector<String> user = Benutzerliste(frm16_flb2_User);
    if (frm16_flb2_Update->Items->Count == 0) {
      ShowMessage("Keine Dateien zum Updaten vorhanden.\r\rBenutzen Sie im Menü Hilfe die Funktion 'Autom. Update'.");
      return;
    }
    if (!LaufBeginnen(user)) return;
    const String alt1 = frm16_lbl2_Akt1->Caption, alt2 = frm16_lbl2_Akt2->Caption;
    frm16_lbl2_Akt1->Color = clRed;
    frm16_lbl2_Akt1->Font->Color = clWhite;
    frm16_lbl2_Akt2->Color = clLime;
    frm16_lbl2_Akt2->Font->Color = clGreen;
    BalkenAnzeige(0, static_cast<int>(user.size()), 5, "Update wird verteilt");
    frm16_lb2_Logbuch->Items->Clear();
    int n = 0;
    for (const String& eintrag : user) {
      const String name = Benutzerschritt(eintrag, ++n, " Update Ordner: ");
      String teil;
      const String ziel = cliententool::Updateordner(userPfad, name, teil);
      const bool da = DirectoryExists(ziel);
      Log(String(da ? "" : "NOT ") + "OK: " + ziel);
      if (!da) continue;
      for (int i = 0; i < frm16_flb2_Update->Items->Count; ++i) {
        const String datei = frm16_flb2_Update->Items->Strings[i];
        const String von = p->zUpdatePfad + datei, nach = ziel + datei;
        frm16_lbl2_Akt2->Caption = " Aktuelle Datei: " + von;
        if (von == nach) continue;
        const bool ok = CopyFile(von, nach, false);
        Log(String(ok ? "" : "NOT ") + "OK: " + von + " => " + nach);
        Application->ProcessMessages();
      }
    }
    BalkenAnzeige(2, 0, 0, "");
    frm16_flb2_User->ItemIndex = -1;
    frm16_lbl2_Akt1->Color = clBtnFace;
    frm16_lbl2_Akt2->Color = clBtnFace;
    frm16_lbl2_Akt1->Font->Color = clNavy;
    frm16_lbl2_Akt2->Font->Color = clMaroon;
    frm16_lbl2_Akt1->Caption = alt1;
    frm16_lbl2_Akt2->Caption = alt2;
    Screen->Cursor = crDefault;
    frm16_btnBeenden->Enabled = true;
    ShowMessage("Die Updates werden jeweils nach einem Neustart der Software\rautomatisch eingespielt.");
  });
  frm16_btnBeenden->Enabled = true;
}

void TForm16::frm16_img2_INILesenNetzClick(TObject*) {
  frm16_img2_INILesen->Tag = 1;
  frm16_img2_INILesenClick(frm16_img2_INILesen);
}

void TForm16::frm16_img2_INILesenClick(TObject*) {
  RunGuarded("TForm16::frm16_img2_INILesenClick()", [&] {
    const int tag = frm16_img2_INILesen->Tag;
    frm16_img2_INILesen->Tag = 0;
    String frage = "Wollen Sie jetzt von allen Usern die Kunde.ini auslesen?";
    if (tag == 1) frage += "\r\rEs wird nur die Rubrik [Netzwerk] ausgelesen.";
    if (!kit::Frage(frage, "Sicherheitsabfrage", MB_ICONQUESTION, false)) return;
    const std::vector<String> user = Benutzerliste(frm16_flb2_User);
    if (!LaufBeginnen(user)) return;
    const String alt2 = frm16_lbl2_Akt2->Caption;
    frm16_lbl2_Akt2->Color = clLime;
    frm16_lbl2_Akt2->Font->Color = clGreen;
    BalkenAnzeige(0, static_cast<int>(user.size()), 5, "Update wird verteilt");
    frm16_lb2_Logbuch->Items->Clear();
    TRichEdit* rtf = frm16_rtf2_Pseudo;
    rtf->Clear();
    rtf->Paragraph->TabCount = 1;
    rtf->Paragraph->Tab[0] = 150;
    int n = 0;
    for (const String& eintrag : user) {
      const String name = Benutzerschritt(eintrag, ++n, " Lese Ordner: ");
      const String datei = cliententool::KundeIni(Program()->zUserPfad, name);
      const bool da = FileExists(datei);
      Log(String(da ? "" : "NOT ") + "OK: " + datei);
      if (!da) continue;
      const std::vector<String> zeilen = Textzeilen(datei);
      TextRTF(0, clBlue, 8, "Arial", 9, rtf, " ");
      TextRTF(0, clBlue, 8, "Arial", 9, rtf,
              ZeitStempel(12, "") + "\tUSER => " + datei + " (" + IntToStr(zeilen.size()) + ")");
      for (const String& z : cliententool::Berichtzeilen(zeilen, tag == 1))
        TextRTF(0, clBlack, 7, "Small Fonts", 9, rtf, z.empty() ? String(" ") : z);
      TextRTF(0, clBlue, 8, "Arial", 9, rtf, " ");
    }
    BalkenAnzeige(2, 0, 0, "");
    frm16_flb2_User->ItemIndex = -1;
    frm16_lbl2_Akt2->Color = clBtnFace;
    frm16_lbl2_Akt2->Font->Color = clMaroon;
    frm16_lbl2_Akt2->Caption = alt2;
    Exportieren(4, 40, 0, "Kunde.ini der User", "", rtf);
    Screen->Cursor = crDefault;
  });
  frm16_btnBeenden->Enabled = true;
}

void TForm16::frm16_btnBeendenClick(TObject*) { Close(); }
