// The network resource list: settings [Netzscan], showing and closing, the saved list, the options
// with their legend, the scan through the enumeration component, the grid's drawing, ping, network
// functions, the address scanner, search, export and the layout.
#include "app/network/netzressourcen/netzressourcen.h"

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/spaltenlayout.h"
#include "app/foundation/zeitstempel.h"
#include "app/network/netzliste.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

TForm29* velorin6::Form29 = nullptr;

namespace {

using E29 = NetzscanEinstellungen;
using A29 = zarazuderud::Arten;

const std::vector<einstellung::Zeile<E29>> kLage29 = {einstellung::I<E29>("Netzscan", "KoordX", &E29::KoordX, 10),
                                                      einstellung::I<E29>("Netzscan", "KoordY", &E29::KoordY, 10),
                                                      einstellung::I<E29>("Netzscan", "KoordB", &E29::KoordB, 500),
                                                      einstellung::I<E29>("Netzscan", "KoordH", &E29::KoordH, 400)};
// The start options, the search's case and the address scanner program.
const std::vector<einstellung::Zeile<E29>> kSonst29 = {
    einstellung::B<E29>("NetzScan", "AutoAkt", &E29::oAutoAkt, true),
    einstellung::B<E29>("NetzScan", "AutoSicher", &E29::oAutoSicher, true),
    einstellung::B<E29>("Netzscan", "GrossKlein", &E29::oGrossKlein, false),
    einstellung::Z<E29>("Netzscan", "IPScanner", &E29::zIPScanner, "", false),
};
// The six kind options in the order of their list items 2 to 7.
const std::vector<einstellung::Zeile<A29>> kArten29 = {
    einstellung::B<A29>("NetzScan", "Allgemein", &A29::oAllgemein, true),
    einstellung::B<A29>("NetzScan", "Domäne", &A29::oDomaene, true),
    einstellung::B<A29>("NetzScan", "Drucker", &A29::oDrucker, true),
    einstellung::B<A29>("NetzScan", "NetzLW", &A29::oNetzLW, true),
    einstellung::B<A29>("NetzScan", "Ohne", &A29::oOhne, true),
    einstellung::B<A29>("NetzScan", "Server", &A29::oServer, true),
};
bool A29::*const kArtFelder[6] = {&A29::oAllgemein, &A29::oDomaene, &A29::oDrucker,
                                  &A29::oNetzLW,    &A29::oOhne,    &A29::oServer};
// Legend n shows kind option n (in the order of the legend: Allgemein, Domänen, Drucker, Netz LW,
// Ohne Angabe, Server/PC) with its symbol.
const int kLegendeSymbol[6] = {5, 8, 3, 7, 4, 6};

TForm* Haupt29() { return Program() ? Program()->Window() : nullptr; }
String Datei29() { return (Program() ? Program()->zTempPfad : String()) + zarazuderud::kDatei; }

// The pictures of the six kinds, drawn on a 16 x 16 white (transparent) ground.
void Zeichnen(TCanvas* c, int nr) {
  c->Pen->Color = clBlack;
  switch (nr) {
    case 3:  // printer: paper over a grey body
      c->Brush->Color = clSilver;
      c->Rectangle(1, 7, 15, 13);
      c->Brush->Color = TColor(0xF0F0F0);
      c->Rectangle(4, 2, 12, 8);
      c->Brush->Color = clGreen;
      c->FillRect(TRect(11, 9, 13, 11));
      break;
    case 4:  // without a kind: a grey question mark
      c->Brush->Color = clSilver;
      c->Ellipse(1, 1, 15, 15);
      c->Brush->Style = bsClear;
      c->Font->Name = "Arial";
      c->Font->Size = 8;
      c->Font->Style = TFontStyles() << fsBold;
      c->Font->Color = clNavy;
      c->TextOut(5, 1, "?");
      c->Brush->Style = bsSolid;
      break;
    case 5:  // general: a yellow folder
      c->Brush->Color = TColor(0x40C0F0);
      c->Rectangle(1, 3, 7, 6);
      c->Rectangle(1, 5, 15, 14);
      break;
    case 6:  // server or PC: a monitor on its stand
      c->Brush->Color = clNavy;
      c->Rectangle(1, 1, 15, 11);
      c->Brush->Color = TColor(0xFFE0A0);
      c->FillRect(TRect(3, 3, 13, 9));
      c->Brush->Color = clGray;
      c->FillRect(TRect(6, 11, 10, 13));
      c->FillRect(TRect(3, 13, 13, 15));
      break;
    case 7:  // network drive: a drive on a network line
      c->Brush->Color = clSilver;
      c->Rectangle(1, 2, 15, 9);
      c->Brush->Color = clLime;
      c->FillRect(TRect(11, 5, 13, 7));
      c->Brush->Color = clGreen;
      c->FillRect(TRect(7, 9, 9, 13));
      c->FillRect(TRect(1, 13, 15, 15));
      break;
    case 8:  // domain: a globe
      c->Brush->Color = TColor(0xF0A040);
      c->Ellipse(1, 1, 15, 15);
      c->Pen->Color = clWhite;
      c->MoveTo(2, 8);
      c->LineTo(14, 8);
      c->MoveTo(8, 2);
      c->LineTo(8, 14);
      break;
    default: break;
  }
}

}  // namespace

TForm29::TForm29(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form29";
  Caption = "Zarazuderud";
  SetBounds(10, 10, 500, 400);
  frm29_NetResource_Info1 = new TNetResource_Info(this);
  frm29_NetResource_Info1->Name = "frm29_NetResource_Info1";
  SymboleBauen();
  auto klick = [this](void (TForm29::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm29_lblInfo = Label(this, this, "frm29_lblInfo", "Scanliste (0)", 10, 20, 150);
  frm29_lblInfo->Font->Style = TFontStyles() << fsBold;
  frm29_proBalken = Neu<TProgressBar>(this, this, "frm29_proBalken", 165, 20, 230, 14);
  frm29_lblTCP = Label(this, this, "frm29_lblTCP", "", 0, 0, 10);
  frm29_lblTCP->Visible = false;
  frm29_aniScan = Neu<TAnimate>(this, this, "frm29_aniScan", 425, 5, 40, 30);
  frm29_aniScan->CommonAVI = aviFindComputer;
  netzliste::Werkzeuge(this, "frm29_", 340, 2, frm29_imgOptionen, frm29_imgExport, frm29_imgHTML, frm29_imgHilfe);

  frm29_grdTabelle =
      netzliste::Gitter(this, "frm29_grdTabelle", 7, 10, 40, 443, 340, zarazuderud::kTitel, zarazuderud::kBreiten);
  TStringGrid* g = frm29_grdTabelle;

  frm29_chkOpts = Neu<TCheckListBox>(this, this, "frm29_chkOpts", 10, 40, 250, 136);
  for (const char* t :
       {"     Optionen:", "Bei Start sofort aktualisieren", "01  Allgemein", "02  Domänen", "03  Drucker",
        "04  Netzlaufwerke", "05  Ohne Angabe", "06  Server/PC", "", "Autom. Sichern bis nächstem Aufruf"})
    frm29_chkOpts->Items->Add(t);
  frm29_chkOpts->Header[0] = true;
  frm29_chkOpts->Header[8] = true;  // the unused empty line has no check box
  frm29_chkOpts->Visible = false;

  frm29_btnScannen = Knopf(this, this, "frm29_btnScannen", "S&cannen", 495, 40, 95);
  frm29_btnIPScan = Knopf(this, this, "frm29_btnIPScan", "&IP Scan...", 495, 70, 95);
  frm29_btnPing = Knopf(this, this, "frm29_btnPing", "&Ping", 495, 100, 95);
  frm29_btnNetzMenue = Knopf(this, this, "frm29_btnNetzMenue", "&Weitere...", 495, 130, 95);
  frm29_lblSuche = Label(this, this, "frm29_lblSuche", "Suchangaben:", 495, 170, 95);
  frm29_edSuche = Neu<TEdit>(this, this, "frm29_edSuche", 495, 186, 95, 21);
  frm29_edSuche->Text = "<Ihre Angabe>";
  frm29_chkGrKlein = Neu<TCheckBox>(this, this, "frm29_chkGrKlein", 495, 211, 95, 17);
  frm29_chkGrKlein->Caption = "Gr.-/&Klein";
  frm29_btnSuchen = Knopf(this, this, "frm29_btnSuchen", "&Suchen", 495, 232, 95);
  frm29_btnBeenden = Knopf(this, this, "frm29_btnBeenden", "&Beenden", 495, 355, 95);
  frm29_btnBeenden->Cancel = true;
  for (TControl* c : std::initializer_list<TControl*>{frm29_btnPing, frm29_btnNetzMenue, frm29_edSuche,
                                                      frm29_chkGrKlein, frm29_btnSuchen})
    c->Enabled = false;
  LegendeBauen();

  frm29_stbStatus = Neu<TStatusBar>(this, this, "frm29_stbStatus", 0, 0, 100, 19);
  frm29_stbStatus->Align = alBottom;
  frm29_stbStatus->SimplePanel = true;
  frm29_tmrStart = Zeitgeber(this, "frm29_tmrStart", 500, klick(&TForm29::frm29_tmrStartTimer));

  OnShow = klick(&TForm29::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm29::FormResize);
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm29_grdTabelleDrawCell(s, c, r, rc, st);
  };
  frm29_btnScannen->OnClick = klick(&TForm29::frm29_btnScannenClick);
  frm29_btnIPScan->OnClick = klick(&TForm29::frm29_btnIPScanClick);
  frm29_btnPing->OnClick = klick(&TForm29::frm29_btnPingClick);
  frm29_btnNetzMenue->OnClick = klick(&TForm29::frm29_btnNetzMenueClick);
  frm29_btnSuchen->OnClick = klick(&TForm29::frm29_btnSuchenClick);
  frm29_edSuche->OnClick = klick(&TForm29::frm29_edSucheClick);
  frm29_chkGrKlein->OnClick = klick(&TForm29::frm29_chkGrKleinClick);
  frm29_chkOpts->OnClickCheck = klick(&TForm29::frm29_chkOptsClickCheck);
  frm29_imgOptionen->OnClick = klick(&TForm29::frm29_imgOptionenClick);
  frm29_imgExport->OnClick = klick(&TForm29::frm29_imgExportClick);
  frm29_imgHTML->OnClick = klick(&TForm29::frm29_imgHTMLClick);
  frm29_imgHilfe->OnClick = klick(&TForm29::frm29_imgHilfeClick);
  frm29_btnBeenden->OnClick = klick(&TForm29::frm29_btnBeendenClick);
}

TForm29::~TForm29() { delete frm29_imgSymbole; }

void TForm29::SymboleBauen() {
  frm29_imgSymbole = new TImageList(16, 16);
  for (int nr = 0; nr <= 8; ++nr) {
    TBitmap b;
    b.SetSize(16, 16);
    b.Canvas->Brush->Color = clWhite;
    b.Canvas->FillRect(TRect(0, 0, 16, 16));
    Zeichnen(b.Canvas, nr);
    frm29_imgSymbole->AddMasked(&b, clWhite);
  }
}

void TForm29::LegendeBauen() {
  static const char* const kTexte[6] = {"Allgemein", "Domänen", "Drucker", "Netz LW", "Ohne Angabe", "Server/PC"};
  for (int i = 0; i < 6; ++i) {
    const int x = 10 + (i / 2) * 140, y = i % 2 == 0 ? 395 : 415;
    const String n = IntToStr(i + 1);
    frm29_imgLegende[i] = Neu<TImage>(this, this, ("frm29_imgLegende" + n).c_str(), x, y, 16, 16);
    TBitmap b;
    frm29_imgSymbole->GetBitmap(kLegendeSymbol[i], &b);
    frm29_imgLegende[i]->Picture->Bitmap->Assign(&b);
    frm29_imgLegende[i]->Transparent = true;
    frm29_imgLegende[i]->Cursor = crHandPoint;
    frm29_lblLegende[i] = Label(this, this, ("frm29_lblLegende" + n).c_str(), kTexte[i], x + 20, y + 1, 100);
    frm29_lblLegende[i]->Cursor = crHandPoint;
    frm29_imgLegende[i]->OnClick = [this, i](TObject*) { frm29_lblLegendeClick(i + 1); };
    frm29_lblLegende[i]->OnClick = [this, i](TObject*) { frm29_lblLegendeClick(i + 1); };
  }
}

void TForm29::FormShow(TObject*) {
  RunGuarded("TForm29::FormShow()", [&] {
    if (Program()) {
      const TIniFile ini(Program()->zKundeIni);
      einstellung::Lesen(ini, E, kLage29);
      einstellung::Lesen(ini, E, kSonst29);
      einstellung::Lesen(ini, E.Arten, kArten29);
    }
    SetBounds(E.KoordX, E.KoordY, E.KoordB, E.KoordH);
    FormResize(nullptr);
    frm29_chkGrKlein->Checked = E.oGrossKlein;
    frm29_edSuche->Text = "<Ihre Angabe>";
    frm29_btnSuchen->Caption = "&Suchen";
    frm29_stbStatus->SimpleText = " Information: ";
    frm29_btnIPScan->Visible = !Trim(E.zIPScanner).empty();
    netzliste::Leeren(frm29_grdTabelle);
    frm29_lblInfo->Caption = "Scanliste (0)";
    if (TForm* h = Haupt29()) h->Enabled = false;
    frm29_tmrStart->Enabled = true;
  });
}

void TForm29::frm29_tmrStartTimer(TObject*) {
  frm29_tmrStart->Enabled = false;
  RunGuarded("TForm29::frm29_tmrStartTimer()", [&] {
    frm29_chkOpts->Tag = 99;
    frm29_chkOptsClickCheck(nullptr);
    const String datei = Datei29();
    if (E.oAutoSicher && FileExists(datei)) {
      Screen->Cursor = crHourGlass;
      const int n = netzliste::Laden(datei, frm29_grdTabelle, frm29_stbStatus, 6);
      frm29_lblInfo->Caption = "Scanliste (" + IntToStr(n) + " von " + IntToStr(n) + "):";
      for (TControl* c : std::initializer_list<TControl*>{frm29_btnPing, frm29_btnNetzMenue, frm29_edSuche,
                                                          frm29_chkGrKlein, frm29_btnSuchen})
        c->Enabled = n > 0;
      Screen->Cursor = crDefault;
    }
    // The refresh at the start is the scan button's click: with every kind off there is nothing to scan.
    if (E.oAutoAkt && frm29_btnScannen->Enabled) frm29_btnScannenClick(nullptr);
  });
  Screen->Cursor = crDefault;
}

void TForm29::frm29_chkOptsClickCheck(TObject*) {
  TCheckListBox* l = frm29_chkOpts;
  const int tag = l->Tag;
  l->Tag = 0;
  if (tag == 99) {
    l->Header[0] = true;
    l->Checked[1] = E.oAutoAkt;
    for (int i = 0; i < 6; ++i) l->Checked[i + 2] = E.Arten.*kArtFelder[i];
    l->Checked[9] = E.oAutoSicher;
  } else {
    E.oAutoAkt = l->Checked[1];
    for (int i = 0; i < 6; ++i) E.Arten.*kArtFelder[i] = l->Checked[i + 2];
    E.oAutoSicher = l->Checked[9];
    frm29_btnPing->Enabled = true;
    frm29_btnNetzMenue->Enabled = true;
    frm29_grdTabelle->Repaint();
  }
  bool eine = false;
  for (bool A29::*f : kArtFelder) eine = eine || E.Arten.*f;
  frm29_btnScannen->Enabled = eine;
  // The two start options exclude each other; refreshing at start wins.
  if (E.oAutoAkt) {
    E.oAutoSicher = false;
    l->Checked[9] = false;
  }
  if (E.oAutoSicher) {
    E.oAutoAkt = false;
    l->Checked[1] = false;
  }
  // Legend order: Allgemein, Domänen, Drucker, Netz LW, Ohne Angabe, Server/PC = option items 2 to 7.
  // The images follow their option; the labels stay clickable (so that a kind that is off can be
  // switched on through its legend) and turn grey instead.
  for (int i = 0; i < 6; ++i) {
    frm29_imgLegende[i]->Enabled = E.Arten.*kArtFelder[i];
    frm29_lblLegende[i]->Font->Color = E.Arten.*kArtFelder[i] ? clWindowText : clGray;
  }
}

void TForm29::frm29_lblLegendeClick(int n) {
  frm29_chkOpts->Visible = true;
  frm29_chkOpts->Checked[n + 1] = !frm29_chkOpts->Checked[n + 1];
  frm29_chkOpts->Tag = 0;
  frm29_chkOptsClickCheck(nullptr);
}

void TForm29::frm29_btnScannenClick(TObject*) {
  RunGuarded("TForm29::frm29_btnScannenClick()", [&] {
    frm29_chkOpts->Visible = false;
    if (Application->MessageBox(String("Wichtiger Hinweis:\r\r") +
                                    "Das Scannen des Netzwerks kann je nach Grösse dauern;\r" +
                                    "bitte warten Sie unbedingt ab, bis der Vorgang beendet ist.\r\r" +
                                    "Wollen Sie den Scanvorgang nun starten?",
                                "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    Screen->Cursor = crHourGlass;
    TStringGrid* g = frm29_grdTabelle;
    g->Visible = false;
    netzliste::Leeren(g);
    frm29_btnScannen->Enabled = false;
    frm29_btnScannen->Caption = "&Abbruch";
    frm29_aniScan->Active = true;
    Application->ProcessMessages();
    int gefunden = 0;
    Datensaetze = frm29_NetResource_Info1->Execute(gefunden);
    frm29_aniScan->Active = false;
    Application->ProcessMessages();
    frm29_proBalken->Max = gefunden > 0 ? gefunden : 1;
    frm29_btnScannen->Caption = "&Scannen";
    int gelistet = 0;
    for (size_t i = 0; i < Datensaetze.size(); ++i) {
      frm29_proBalken->Position = static_cast<int>(i + 1);
      Application->ProcessMessages();
      const zarazuderud::Art a = zarazuderud::ArtVon(Datensaetze[i][4], E.Arten);
      if (!a.Gelistet) continue;
      ++gelistet;
      g->RowCount = gelistet + 1 < 2 ? 2 : gelistet + 1;
      g->Cells[0][gelistet] = zarazuderud::Zeile(gelistet, Datensaetze[i], a);
    }
    frm29_proBalken->Position = 0;
    g->Visible = true;
    g->Repaint();
    frm29_lblInfo->Caption = "Scanliste (" + IntToStr(gelistet) + " von " + IntToStr(gefunden) + "):";
    for (TControl* c : std::initializer_list<TControl*>{frm29_btnPing, frm29_btnNetzMenue, frm29_edSuche,
                                                        frm29_chkGrKlein, frm29_btnSuchen})
      c->Enabled = gelistet > 0;
    frm29_stbStatus->SimpleText = Trim(" Letzte Aktualisierung = " + ZeitStempel(12, ""));
  });
  bool eine = false;
  for (bool A29::*f : kArtFelder) eine = eine || E.Arten.*f;
  frm29_btnScannen->Enabled = eine;
  frm29_btnScannen->Caption = "S&cannen";
  frm29_aniScan->Active = false;
  frm29_grdTabelle->Visible = true;
  Screen->Cursor = crDefault;
}

void TForm29::frm29_grdTabelleDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm29::frm29_grdTabelleDrawCell()", [&] {
    TStringGrid* g = frm29_grdTabelle;
    TCanvas* c = g->Canvas;
    const String satz = g->Cells[0][ARow];
    static const TColor kSchrift[7] = {clMaroon, clNavy, clBlue, clBlue, clGreen, clRed, clNavy};
    const TColor hg = ACol == 0 ? g->FixedColor : ARow % 2 == 1 ? farbe::kHellgrau : clWhite;
    netzliste::Zeichnen(g, ACol, ARow, Rect, " " + kit::F(ACol + 1, satz), kSchrift[ACol < 7 ? ACol : 6], hg, false);
    if (ACol == 0 && ARow > 0) {
      const int nr = StrToIntDef(kit::FT(7, satz), -1);
      if (nr >= 0) frm29_imgSymbole->Draw(c, Rect.Left + 2, Rect.Top, nr);
    }
    if (ARow > 0 && ACol == 1 && State.Contains(gdSelected))
      kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1), clRed);
  });
}

void TForm29::frm29_btnPingClick(TObject*) { netzliste::Ping(frm29_grdTabelle, 3, frm29_lblTCP, 29); }

void TForm29::frm29_btnNetzMenueClick(TObject*) { netzliste::Weitere(frm29_grdTabelle, 3, frm29_lblTCP, 29); }

void TForm29::frm29_btnIPScanClick(TObject*) {
  const String p = Trim(E.zIPScanner);
  if (!p.empty()) WinExec({p});
}

void TForm29::frm29_edSucheClick(TObject*) { netzliste::SucheKlick(frm29_edSuche, frm29_btnSuchen); }

void TForm29::frm29_btnSuchenClick(TObject*) {
  netzliste::Suchen(frm29_edSuche, frm29_btnSuchen, frm29_grdTabelle, E.oGrossKlein);
}

void TForm29::frm29_chkGrKleinClick(TObject*) { E.oGrossKlein = frm29_chkGrKlein->Checked; }

void TForm29::frm29_imgOptionenClick(TObject*) { frm29_chkOpts->Visible = !frm29_chkOpts->Visible; }

void TForm29::frm29_imgExportClick(TObject*) { Exportieren(1, 1, 0, "Zarazuderud", "", frm29_grdTabelle); }

void TForm29::frm29_imgHTMLClick(TObject*) { Exportieren(1, 30, 0, "Zarazuderud", "", frm29_grdTabelle); }

void TForm29::frm29_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Zarazuderud", ""); }

void TForm29::frm29_btnBeendenClick(TObject*) {
  RunGuarded("TForm29::frm29_btnBeendenClick()",
             [&] { netzliste::Beenden(this, E.oAutoSicher, Datei29(), frm29_grdTabelle, frm29_stbStatus); });
}

void TForm29::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm29::FormClose()", [&] {
    frm29_tmrStart->Enabled = false;
    netzliste::Schreiben<E29>(this, E, &E29::KoordX, &E29::KoordY, &E29::KoordB, &E29::KoordH, kLage29, {&kSonst29});
    if (Program()) {
      TIniFile ini(Program()->zKundeIni);
      einstellung::Schreiben(ini, E.Arten, kArten29);
    }
  });
  if (TForm* h = Haupt29()) h->Enabled = true;
}

void TForm29::FormResize(TObject*) {
  int W = 0, H = 0;
  if (!netzliste::Mindestgroesse(this, 590, 600, 475, 500, inResize_, W, H)) return;
  for (TControl* c : std::initializer_list<TControl*>{frm29_btnScannen, frm29_btnIPScan, frm29_btnPing,
                                                      frm29_btnNetzMenue, frm29_btnBeenden, frm29_lblSuche,
                                                      frm29_edSuche, frm29_chkGrKlein, frm29_btnSuchen})
    c->Left = W - 105;
  frm29_proBalken->Width = W - 370;
  frm29_grdTabelle->Width = W - 157;
  frm29_grdTabelle->Height = H - 160;
  for (int i = 0; i < 6; ++i) {
    const int top = i % 2 == 0 ? H - 105 : H - 85;
    frm29_imgLegende[i]->Top = top;
    frm29_lblLegende[i]->Top = top + 1;
  }
  frm29_btnBeenden->Top = H - 150;
}
