// The main window as the host of the network views.
#include "app/foundation/byname.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/network/ipsuche.h"
#include "app/network/netzfunktionen.h"
#include "app/network/netzpanel.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {
// The names the network views' host reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("hosts/network.cpp", {
                                                   Named<TMenuItem>("Form1", "frm1_MenuNetze_Geraeteverfolgung"),
                                                   Named<TToolButton>("Form1", "frm1_symNetz"),
                                                   Named<TLabel>("Form1", "frm1_lbl1_Filter"),
                                                   Named<TMenuItem>("Form1", "frm1_MenuBearbeitenG_SucheIP"),
                                                   Named<TPopupMenu>("Form1", "frm1_popNetzMenue"),
                                                   Named<TMenuItem>("Form1", "frm1_MenuNetze_Funktionen"),
                                                   Named<TMenuItem>("Form1", "frm1_MenuNetze_Textdatei1"),
                                                   Named<TMenuItem>("Form1", "frm1_MenuGeraet_Ping1"),
                                                   Named<TMenuItem>("Form1", "frm1_MenuZusatz_CMDShell"),
                                                   Named<TMenuItem>("Form1", "frm1_MenuBearbeiten_ZW"),
                                               });
}  // namespace

TStringGrid* TForm1::NetzSchrankliste() { return Schrankreiter->frm1_grdS5_SchrankListe; }
String TForm1::NetzGeraetesatz() { return Geraete->frm1_grdGeraet->Cells[1][0]; }
TStringGrid* TForm1::NetzGeraeteliste() { return frm1_grd1_GListe; }

TPopupMenu* TForm1::NetzSchrankfunktionen() { return Schrankreiter->frm1_popSchrFunk; }

String TForm1::NetzEingabetext() {
  return Geraete && Geraete->frm1_cbBereiche ? String(Geraete->frm1_cbBereiche->Text()) : String();
}

void TForm1::NetzEingabetextSetzen(const String& Text) {
  if (Geraete && Geraete->frm1_cbBereiche) Geraete->frm1_cbBereiche->Text = Text;
}

bool TForm1::NetzFilterfarben(TColor& Farbe, TColor& Schrift) {
  auto* l = Element<TLabel>(this, "frm1_lbl1_Filter");
  if (!l) return false;
  Farbe = l->Color;
  Schrift = l->Font->Color;
  return true;
}

namespace {
// The Tag that a menu item of the main window carries for its command (0 without the item), and
// that Tag set.
int MenueTag(TForm1* f, const char* name) {
  auto* item = Element<TMenuItem>(f, name);
  return item ? static_cast<int>(item->Tag) : 0;
}
void MenueTagSetzen(TForm1* f, const char* name, int Tag) {
  if (auto* item = Element<TMenuItem>(f, name)) item->Tag = Tag;
}
}  // namespace

int TForm1::NetzIpSuchmodus() { return MenueTag(this, "frm1_MenuBearbeitenG_SucheIP"); }
void TForm1::NetzIpSuchmodusSetzen(int Modus) { MenueTagSetzen(this, "frm1_MenuBearbeitenG_SucheIP", Modus); }

TPopupMenu* TForm1::NetzFunktionsmenue() { return Element<TPopupMenu>(this, "frm1_popNetzMenue"); }

int TForm1::NetzFunktionenAufrufer() { return MenueTag(this, "frm1_MenuNetze_Funktionen"); }
void TForm1::NetzFunktionenAufruferSetzen(int Aufrufer) { MenueTagSetzen(this, "frm1_MenuNetze_Funktionen", Aufrufer); }

bool TForm1::NetzAusgabeInDatei() {
  auto* item = Element<TMenuItem>(this, "frm1_MenuNetze_Textdatei1");
  return item && item->Checked;
}

int TForm1::NetzPingmodus() { return MenueTag(this, "frm1_MenuGeraet_Ping1"); }
void TForm1::NetzPingmodusSetzen(int Modus) { MenueTagSetzen(this, "frm1_MenuGeraet_Ping1", Modus); }

void TForm1::NetzShellOeffnen() {
  if (auto* item = Element<TMenuItem>(this, "frm1_MenuZusatz_CMDShell")) item->Click();
}

void TForm1::NetzZwischenablageZeigen() {
  if (auto* item = Element<TMenuItem>(this, "frm1_MenuBearbeiten_ZW")) item->Click();
}

// The trace menu command reads Tag 1 after the dialog has closed and opens the rack editor.
void TForm1::NetzSchrankeditorNachVerfolgung() { MenueTagSetzen(this, "frm1_MenuNetze_Geraeteverfolgung", 1); }

void TForm1::NetzSchrankeditorAnforderungVerwerfen() {
  if (auto* netz = Element<TToolButton>(this, "frm1_symNetz")) netz->Tag = 0;
}
// --- The network tools ---

namespace {

// The main menus that the network output panel disables while it is open.
const char* const kNetzGesperrt[] = {"frm1_MenuDatei",    "frm1_MenuBearbeiten",     "frm1_MenuMandanten",
                                     "frm1_MenuGeraet",   "frm1_MenuGeraet_Eingabe", "frm1_MenuAnalysen",
                                     "frm1_MenuVorlagen", "frm1_MenuSchrank",        "frm1_MenuNetze",
                                     "frm1_MenuZusatz",   "frm1_MenuKonfig"};

// The names the network host reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kNetzByName("hosts/network.cpp", {}, [](ByNameTable& t) {
  for (const char* name : kNetzGesperrt) t.Add<TMenuItem>("Form1", name);
});

}  // namespace

void TForm1::NetzBedienungSperren(bool Gesperrt) {
  for (const char* name : kNetzGesperrt)
    if (auto* m = Element<TMenuItem>(this, name)) m->Enabled = !Gesperrt;
  frm1_ToolBar1->Enabled = !Gesperrt;
  frm1_tabAuswahl->Enabled = !Gesperrt;
  frm1_ToolBar1->Repaint();
  frm1_tabAuswahl->Repaint();
}

void TForm1::NetzGeraetesatzSetzen(const String& Satz) {
  Geraete->frm1_grdGeraet->Cells[1][0] = Satz;
  Geraete->frm1_lblGeraet->Caption = Trim(DateiPipe(1, 1, Satz, "!!"));
}

bool TForm1::NetzGeraetGeschuetzt() { return Geraete->frm1_pan1_Schloss->Tag >= 1; }

void TForm1::NetzGeraetGeaendert() {
  if (oAutoAendG) {
    Geraete->frm1_MenuGeraet_EintragenClick(nullptr);
    return;
  }
  Geraete->frm1_grdGeraet->FixedColor = clLime;
  Geraete->frm1_grdGeraet->Repaint();
  frm1_panFelder->Visible = true;
}

TPoint TForm1::NetzFeldgitterPunkt() {
  TStringGrid* g = Geraete->frm1_grdGeraet;
  const TRect zelle = g->CellRect(0, 11);
  return TPoint(g->Left + 75, g->Top + zelle.Top + 2 * g->DefaultRowHeight);
}

String TForm1::NetzTerminal() { return "x-terminal-emulator"; }
void TForm1::NetzClientenZeigen(int Anzahl, const String& Text, bool Fenstertitel) {
  if (auto* clienten = Element<TMenuItem>(this, "frm1_MenuZusatz_Clienten")) clienten->Tag = Anzahl;
  frm1_stbStatus->Panels->Items[4]->Text = Text + IntToStr(Anzahl);
  frm1_stbStatus->Repaint();
  if (Fenstertitel && oDebug) Caption = "Anzahl Clienten: " + IntToStr(Anzahl);
}

void TForm1::NetzThreadTimer(bool An) { frm1_tmrThreadC->Enabled = An; }

String TForm1::NetzUpdateliste() { return frm1_panUpdate->Hint; }

void TForm1::NetzUpdatelisteSetzen(const String& Liste, bool Zeigen) {
  frm1_panUpdate->Hint = Liste;
  frm1_panUpdate->Visible = Zeigen;
}

void TForm1::NetzInfotafel(const String& Text) {
  frm1_panInfoTafel->Caption = Text.empty() ? String() : String("Autom. Update - Bitte warten...");
  frm1_panInfoTafel->Visible = !Text.empty();
  frm1_lblInfoText->Caption = Text;
  frm1_panInfoTafel->Repaint();
}

void TForm1::NetzKundeninfoNeu() { frm1_rtfInfoKundeMouseDown(frm1_rtfInfoKunde, mbMiddle, TShiftState(), 0, 0); }

String TForm1::NetzGeraetename() { return Geraete->frm1_lblGeraet->Caption; }

void TForm1::NetzOptionenAllgemein() { BefehlAusfuehren(*this, "frm1_MenuKonfig_OptAllgemein"); }

// --- The network tools' commands on the main window's items ---

namespace {

struct Bindung {
  const char* Item;
  void (*Klick)();
};

const Bindung kNetzBindungen[] = {
    {"frm1_MenuGeraet_Ping1", netzpanel::Ping1Click},
    {"frm1_MenuZusatz_Netz_Ping", netzpanel::Ping1Click},
    {"frm1_MenuGeraet_IpErmitteln", netzpanel::IpErmittelnClick},
    {"frm1_MenuZusatz_Netz_IpErmitteln", netzpanel::IpErmittelnClick},
    {"frm1_MenuNetze_Funktionen", netzfunktionen::FunktionenClick},
    {"frm1_MenuBearbeitenG_SucheIP", ipsuche::SucheIPClick},
    {"frm1_MenuBearbeitenG_SucheIP1", ipsuche::SucheIPClick},
    {"frm1_MenuZusatz_Netz_SucheIP", ipsuche::SucheIPClick},
};

// The command items: item and command number.
const std::pair<const char*, int> kNetzBefehle[] = {
    {"frm1_MenuGeraet_PingEinfach1", 1},  {"frm1_MenuZusatz_Netz_PingEinfach", 1}, {"frm1_MenuNetze_IpConfig1", 2},
    {"frm1_MenuZusatz_Netz_IpConfig", 2}, {"frm1_MenuNetze_NetStat1", 3},          {"frm1_MenuZusatz_Netz_NetStat", 3},
    {"frm1_MenuNetze_Trace1", 4},         {"frm1_MenuZusatz_Netz_Trace", 4},       {"frm1_MenuNetze_NbtStat1", 5},
    {"frm1_MenuZusatz_Netz_NbtStat", 5},  {"frm1_MenuNetze_NetUse1", 6},           {"frm1_MenuZusatz_Netz_NetUse", 6},
    {"frm1_MenuZusatz_Netz_ARP", 7},      {"frm1_MenuNetze_IpInfo1", 25},          {"frm1_MenuZusatz_Netz_IpInfo", 25},
};

const ByNameTable kNetzBefehleByName("hosts/network.cpp", {}, [](ByNameTable& t) {
  for (const Bindung& b : kNetzBindungen) t.Add<TComponent>("Form1", b.Item);
  for (const auto& [item, nummer] : kNetzBefehle) t.Add<TComponent>("Form1", item);
});

}  // namespace

void NetzBefehleBinden(TForm1& f) {
  for (const Bindung& b : kNetzBindungen) {
    auto* klick = b.Klick;
    BefehlBinden(f, b.Item, [klick](TObject*) { klick(); });
  }
  for (const auto& [name, nummer] : kNetzBefehle) {
    const int n = nummer;
    BefehlBinden(f, name, [n](TObject*) { netzfunktionen::BefehlClick(n); });
  }
}
