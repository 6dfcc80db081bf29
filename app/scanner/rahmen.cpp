// The scanner main window's frame: the drawing of menus, tabs, tool buttons and status panels, the
// clicks on the status bar, the layout on resizing, the debug switch, the exit, the links to the
// main program, the information panel and the about box.
#include <algorithm>

#include "app/foundation/clienten.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/kit/knopf.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "app/scanner/anmeldung/anmeldung.h"
#include "app/scanner/clientdatei.h"
#include "app/scanner/datenbank.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/informationen/informationsreiter.h"
#include "app/scanner/journal.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/uebergabe.h"
#include "app/scanner/netzwerk/netzbefehlsreiter.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "app/scanner/scanner/scannerreiter.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

#include "app/scanner/hersteller.h"
#include "app/scanner/konfiguration/konfiguration.h"
#include "app/scanner/suchdialog/suchdialog.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/win/process.h"

namespace scanner {

namespace {

constexpr int kSymbolHaken = 58;  // a checked item's symbol
constexpr int kSymbolPfeil = 18;  // the arrow of a drop-down tool button

struct Familie {
  const char* Text;
  TColor Hintergrund, Schrift;
};
const Familie kMenueFamilien[] = {
    {"frm1_MenuKonfig_D", farbe::kBlassblau, farbe::kDunkelgrau},
    {"Bearbeiten", farbe::kBlassgruen, clGreen},
    {"frm1_menuKonfig", farbe::kBlassblau, farbe::kDunkelgrau},
    {"frm1_menuListe", farbe::kBlassgruen, clGreen},
    {"frm1_popCMD_", farbe::kRosa, clMaroon},
    {"frm1_popNetz", farbe::kRosa, clMaroon},
    {"frm1_menuNetz", farbe::kRosa, clMaroon},
    {"frm1_menuKX", farbe::kHellblau, clBlue},
    {"_Reiter1", farbe::kBlassgruen, clGreen},
    {"_Reiter2", farbe::kBlassgruen, clGreen},
    {"_Reiter3", farbe::kBlassgruen, clGreen},
    {"_Reiter4", farbe::kRosa, clMaroon},
    {"_Reiter6", farbe::kHellblau, clMaroon},
};

void Linie(TCanvas* c, TColor farbe, int x1, int y1, int x2, int y2) {
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  c->Pen->Color = farbe;
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

}  // namespace

MenueFarbe MenueFamilie(const String& Name) {
  for (const Familie& f : kMenueFamilien)
    if (Name.find(f.Text) != String::npos) return {f.Hintergrund, f.Schrift, true};
  return {clNone, clMenuText, false};
}

TColor KnopfFarbe(const String& Name, TColor Fenster) {
  const struct {
    const char* text;
    TColor farbe;
  } kFarben[] = {{"symScan", farbe::kBlassgruen}, {"symList", farbe::kBlassgruen}, {"symSuch", farbe::kBlassgruen},
                 {"symCMD", farbe::kRosa},        {"symSQL", farbe::kHellblau},    {"symKonf", farbe::kBlassblau}};
  for (const auto& k : kFarben)
    if (Name.find(k.text) != String::npos) return k.farbe;
  return Fenster;
}

kit::Reiterstil Reiterstil(TColor Hintergrund, TImageList* Bilder) {
  return {.Grund = Hintergrund,
          .Schrift = clNavy,
          .Schriftart = "MS Sans Serif",
          .SymbolOben = 4,
          .TextOben = 7,
          .Mitte = false,
          .Symbolmaske = kit::Maske::ObenLinks,
          .Symbole = Bilder};
}

int StatusPanelBei(const TStatusBar* Leiste, int X) {
  int rechts = 0;
  const int anzahl = Leiste->Panels->Count;
  for (int i = 0; i < anzahl; ++i) {
    rechts += Leiste->Panels->Items[i]->Width;
    if (rechts >= X) return i;
  }
  return anzahl - 1;
}

void TForm1::frm1_menuDatei_BeendenAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                                    TOwnerDrawState State) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (!item) return;
  try {
    const MenueFarbe familie = MenueFamilie(item->Name);
    TColor hinten = familie.Gefunden ? familie.Hintergrund : static_cast<TColor>(iHGFarbe);
    TColor schrift = familie.Schrift;
    if (!oMenueFormCol) hinten = clBtnFace, schrift = clMenuText;
    if (State.Contains(odSelected)) hinten = clSkyBlue, schrift = clNavy;
    if (!item->Enabled) {
      schrift = clGray;
      if (item->Tag > 9995) hinten = farbe::kHellgrau;
    }
    TCanvas* c = ACanvas;
    c->Brush->Style = bsSolid;
    c->Brush->Color = hinten;
    c->FillRect(ARect);
    TRect r = ARect;
    if (item->IsLine()) {
      r = TRect(22, r.Top + 2, r.Right - 1, r.Bottom - 2);
      Linie(c, farbe::kSilbergrau, r.Left, r.Top + 1, r.Right, r.Top + 1);
      Linie(c, clWhite, r.Left, r.Top + 2, r.Right, r.Top + 2);
    } else if (item->Tag == 9998) {
      c->Brush->Color = static_cast<TColor>(iHGFarbe);
      c->FillRect(TRect(ARect.Left, ARect.Top, Width - 6, ARect.Bottom));
      return;
    } else {
      const bool titel = item->Tag > 9997;
      if (titel) r.Left -= 20, r.Right += 25;
      const int symbol = item->Checked ? kSymbolHaken : item->ImageIndex;
      if (State.Contains(odSelected)) r.Left += 1, r.Top += 1, r.Right += 1, r.Bottom += 1;
      String caption = item->Caption;
      if (oDebug && !titel) caption += " (iSymb: " + IntToStr(symbol) + ")";
      TBitmap bmp;
      if (kit::SymbolKopie(frm1_imgSymbole, symbol, bmp)) c->Draw(1, r.Top + 1, &bmp);
      TRect text(r.Left + 25, r.Top + 2, r.Right - 25, r.Bottom - 2);
      c->Font->Color = schrift;
      c->Brush->Style = bsClear;
      c->DrawTextRect(caption + "   ", text, DT_LEFT | DT_SINGLELINE);
      if (item->ShortCut != 0) {
        text.Right += 14;
        c->Font->Name = "Arial";
        c->Font->Size = 8;
        c->DrawTextRect(ShortCutToText(item->ShortCut), text, DT_RIGHT | DT_SINGLELINE);
      }
      c->Brush->Style = bsSolid;
      if (titel) return;
    }
    Linie(c, farbe::kSilbergrau, 19, ARect.Top, 19, ARect.Bottom);
    Linie(c, clWhite, 20, ARect.Top, 20, ARect.Bottom);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    // A menu item that cannot be drawn stays as it is.
  }
}

void TForm1::frm1_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm1::frm1_tabAuswahlDrawTab()", [&] {
    TTabSheet* blatt = static_cast<TPageControl*>(Control)->PageOfTab(TabIndex);
    if (!blatt) return;
    const int index = blatt->PageIndex;
    TColor hinten = static_cast<TColor>(iHGFarbe);
    if (index <= 2)
      hinten = farbe::kBlassgruen;
    else if (index == 3)
      hinten = farbe::kRosa;
    else if (index == 5)
      hinten = farbe::kHellblau;
    if (!Enabled) hinten = farbe::kHellgrau;
    kit::Reiter(Control->Canvas, Rect, blatt->Caption, blatt->ImageIndex, Reiterstil(hinten, frm1_imgSymbole));
  });
}

void TForm1::frm1_ToolBar1CustomDraw(TToolBar* Sender, const TRect& ARect, bool& DefaultDraw) {
  Sender->Canvas->Brush->Style = bsSolid;
  Sender->Canvas->Brush->Color = static_cast<TColor>(iHGFarbe);
  Sender->Canvas->FillRect(ARect);
  DefaultDraw = true;
}

void TForm1::frm1_ToolBar1CustomDrawButton(TToolBar* Sender, TToolButton* Button, TCustomDrawState State,
                                           bool& DefaultDraw) {
  DefaultDraw = false;
  RunGuarded("TForm1::frm1_ToolBar1CustomDrawButton()", [&] {
    const TColor fenster = static_cast<TColor>(iHGFarbe);
    kit::Werkzeugknopf(
        Sender->Canvas, Button, State, oMenueFormCol ? KnopfFarbe(Button->Name, fenster) : fenster, !Enabled,
        {.Symbole = frm1_imgSymbole, .Pfeil = kSymbolPfeil, .StreifenAb = 1, .PfeilSchwarzBleibt = true});
  });
}

void TForm1::frm1_stbStatusDrawPanel(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect) {
  RunGuarded("TForm1::frm1_stbStatusDrawPanel()", [&] {
    const int index = Panel->Index;
    TCanvas* c = StatusBar->Canvas;
    TColor hinten = clWindow, schrift = clBlack;
    String text = Trim(Panel->Text());
    const bool scan = zScanner->frm1_pan1_Info->Visible;
    bool zentriert = false;
    int zahl = 0;
    switch (index) {
      case 0:
        if (scan) hinten = clLime, schrift = clGreen;
        if (!text.empty() && text[0] == '!') {
          hinten = clYellow, schrift = clBlack;
          text = " " + Trim(text.substr(1));
        } else {
          text = "  " + text;
        }
        break;
      case 1:
        if (scan) hinten = clLime;
        if (!TryStrToInt(text, zahl)) zahl = 0;
        c->Brush->Color = hinten;
        c->FillRect(Rect);
        if (TBitmap bmp; kit::SymbolKopie(frm1_imgSymbole, 23 + zahl, bmp)) c->Draw(Rect.Left + 1, Rect.Top + 1, &bmp);
        return;
      case 2:
        zentriert = true;
        schrift = text == "Einträge: 0" ? clGray : clGreen;
        if (scan) hinten = clRed, schrift = clWhite;
        break;
      case 3: zentriert = true, schrift = clBlue; break;
      case 4: zentriert = true, schrift = clTeal; break;
      case 5:
        if (!TryStrToInt(text, zahl)) zahl = 0;
        if (zahl == 1) hinten = static_cast<TColor>(0x555588);
        c->Brush->Color = hinten;
        c->FillRect(Rect);
        if (TBitmap bmp; kit::SymbolKopie(frm1_imgSymbole, 28 + zahl, bmp))
          c->Draw(Rect.Left + 1 + zahl, Rect.Top, &bmp);
        return;
      default: return;
    }
    c->Brush->Style = bsSolid;
    c->Brush->Color = hinten;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Color = schrift;
    c->Brush->Style = bsClear;
    TRect feld(Rect.Left + 1, Rect.Top, Rect.Right - 2, Rect.Bottom);
    c->DrawTextRect(text, feld, DT_SINGLELINE | DT_VCENTER | (zentriert ? DT_CENTER : DT_LEFT));
    c->Brush->Style = bsSolid;
  });
}

void TForm1::frm1_stbStatusMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int) {
  RunGuarded("TForm1::frm1_stbStatusMouseDown()", [&] {
    if (Button == mbRight) {
      InfoBox();
      return;
    }
    switch (StatusPanelBei(frm1_stbStatus, X)) {
      case 0: zInformationen->frm1_rtfInfoKundeMouseDown(mbLeft); break;
      case 1: Reiter(0); break;
      case 2: Reiter(1); break;
      case 5: zDatenbank->frm1_MenuDB_StatusClick(); break;
      case 6: InfoBox(); break;
      default: break;  // panels 3 and 4 do nothing
    }
  });
}

void TForm1::FormResize(TObject*) {
  RunGuarded("TForm1::FormResize()", [&] {
    int w = ClientWidth + 10, h = ClientHeight + 50;
    if (w < 750) Width = 750, w = 750;
    if (h < 600) Height = 600, h = 600;
    frm1_stbStatus->Panels->Items[0]->Width = w - 650;
    frm1_proBalken->Height = h - 195;
    frm1_panDBank->Top = frm1_ToolBar1->Height + 1;
    frm1_panToolbar->Top = frm1_ToolBar1->Height + 1;
    frm1_panToolbar->Width = w - 430;
    frm1_tabAuswahl->Width = w - 60;
    frm1_tabAuswahl->Height = h - 170;
    const int W = frm1_tabAuswahl->Width, H = frm1_tabAuswahl->Height;
    zInformationen->Anordnen(W, H);
    zGeraete->Anordnen(W - 8, H - 32);
    frm1_rtf1_Status->Width = W - 60;
    // The list and entries tabs: the grids and the tree take the room.
    zListe->Anordnen(W, H);
    zEintraege->Anordnen(W, H);
  });
}

void TForm1::DebugAnzeigen() {
  frm1_symDebug->Visible = oDebug;
  frm1_ToolBar1->ArrangeButtons();
  frm1_rtfPseudo->Visible = oDebug;
  frm1_memHTML->Visible = oDebug;
  zListe->frm1_btn3_Aktuell->Visible = oDebug;
  zListe->frm1_btn3_Info->Visible = oDebug;
  if (Form3) Form3->frm3_btnK_Optionen_Aktuell->Visible = oDebug;
  if (zScanner) {
    zScanner->frm1_lbl1_DomainWG->Visible = oDebug;
    zScanner->frm1_btn1_Combos->Visible = oDebug;
  }
  zScanner->frm1_pan1_Info->Width = oDebug ? 47 : 247;
  zEintraege->frm1_pan2_Info->Width = oDebug ? 20 : 400;
  zEintraege->frm1_pan2_Info->Visible = oDebug;
}

void TForm1::frm1_menuZusatz_AdminDebugClick(TObject*) {
  RunGuarded("TForm1::frm1_menuZusatz_AdminDebugClick()", [&] {
    oDebug = !oDebug;
    DebugAnzeigen();
    // The debug texts in the window caption go with the debug mode.
    if (!oDebug) Caption = zProgTitel;
  });
}

void TForm1::OptionenZeigen(int Gruppe) {
  frm1_menuKonfig_OptAllgemein->Tag = Gruppe;
  Form3->SeiteZeigen(1, 1);
}

void TForm1::frm1_menuDatei_BeendenClick(TObject*) {
  if (frm1_menuDatei_Beenden->Tag != 98 &&
      Application->MessageBox("Wollen Sie das Programm >" + Caption() + "< wirklich beenden?", "Programm beenden",
                              MB_YESNO | MB_ICONQUESTION) == IDNO)
    return;
  Close();
}

void TForm1::frm1_menuZusatz_SchutzClick(TObject*) {
  Form4->frm4_btnOK->Tag = 0;
  Form4->Tag = 1;
  Form4->ShowModal();
}

void TForm1::frm1_menuZusatz_PasswortClick(TObject*) {
  Form4->frm4_btnOK->Tag = 1;
  Form4->Tag = 1;
  Form4->ShowModal();
}

void TForm1::Ordner(const String& Pfad) { OrdnerZeigen(Pfad); }

void TForm1::Reiter(int Index) { frm1_tabAuswahl->ActivePageIndex = Index; }

void TForm1::ListeZeigen() {
  // The complete list of the devices while their tab is shown, else of the scan list.
  const bool geraete = frm1_tabAuswahl->ActivePage == frm1_tab6_Velorin;
  if (!geraete) Reiter(2);
  SuchdialogZeigen(geraete, 1);
}

void TForm1::frm1_menuKX_AufrufenClick(TObject* Sender) {
  RunGuarded("TForm1::frm1_menuKX_AufrufenClick()", [&] {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    const int modus = item ? item->Tag : 0;
    if (item) item->Tag = 0;
    const String programm = Hauptprogramm();
    if (!FileExists(programm)) {
      Application->MessageBox(
          "Die Software >Velorin 4 - Netzwerkmanagement<\rkann nicht gefunden werden.\r\r"
          "Informationen dazu finden Sie unter " +
              String(kHerstellerWeb),
          "Information", MB_OK | MB_ICONINFORMATION);
      GetLauncher().OpenDocument(kProduktSeite);
      return;
    }
    if (modus == 0) {
      SpawnRequest req;
      req.Argv = {programm};
      GetLauncher().Spawn(req);
    } else if (modus == 1) {
      const String ordner = ExtractFilePath(zHauptprogramm) + "Templates/";
      if (oDebug) ShowMessage("Pfad Velorin:\r=> " + ordner);
      Ordner(ordner);
    } else if (modus == 2) {
      // The device of the current entry: read by the main program's devices tab.
      Reiter(5);
      if (Trim(frm1_stbStatus->Panels->Items[5]->Text()) != "0")
        ShowMessage(
            "Kein Connect zur MySQL Datenbank.\r\rPrüfen Sie die Einstellungen im Menü Eigenschaften\r"
            "im Submenü Datenbank.");
    } else if (modus == 10) {
      GetLauncher().OpenDocument(kProduktSeite);
    }
  });
}

void TForm1::InfoBox() {
  const String kundeIni = FileExists(zKundePfad + "kunde.ini") ? zKundePfad + "kunde.ini" : zKundeIni;
  TIniFile ini(kundeIni);
  const String datum = ini.ReadString("Kunde", "Datum", "unbekannt");
  const bool update = ini.ReadBool("Kunde", "Update", false);
  const String computer = scanner::Clienten(0);
  Application->MessageBox(zProgTitel + "   V" + kit::FT(1, zVersionen) + "\r\rDatum    \t: " + datum +
                              "\rUpdate?  \t: " + (update ? "-1" : "0") + "\r\rEigener PC\t: " + computer +
                              "\r\rTernwick Software\r" + kHerstellerWeb,
                          "Information", MB_OK | MB_ICONINFORMATION);
}

}  // namespace scanner
