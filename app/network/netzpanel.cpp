#include "app/network/netzpanel.h"

#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/nettools/netzdaten.h"
#include "app/network/host.h"
#include "app/reports/exporttext.h"
#include "platform/net/ping.h"
#include "platform/net/resolve.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

// The name "Für Gerät IP er&mitteln" hands over to the panel.
String& Uebergabe() {
  static String name;
  return name;
}

const ByNameTable kByName("network/netzpanel.cpp", {
                                                       Named<TStringGrid>("Form18", "frm18_grdTabelle"),
                                                       Named<TComponent>("Form14"),
                                                       Named<TComponent>("Form18"),
                                                   });

// The controls of the panel the area builds on the program window. The object is owned by that
// window, so it goes with it, and the area's pointer to it is cleared then.
struct Panelteile : TComponent {
  explicit Panelteile(TComponent* Owner) : TComponent(Owner) {}
  ~Panelteile() override;
  TPanel* Panel = nullptr;
  TPanel* Info = nullptr;
  TImage* Schliessen = nullptr;
  TImage* Befehl = nullptr;
  TEdit* Host = nullptr;
  TComboBox* Version = nullptr;
  TLabel* Rueckgabe = nullptr;
  TRichEdit* Log = nullptr;
};

Panelteile*& Gebaut() {
  static Panelteile* teile = nullptr;
  return teile;
}

Panelteile::~Panelteile() {
  if (Gebaut() == this) Gebaut() = nullptr;
}

TForm* Fenster() { return Program() ? Program()->Window() : nullptr; }

// The panel's controls on the current program window, or nullptr before the panel is built.
Panelteile* Teile() {
  Panelteile* t = Gebaut();
  return t && t->Owner == Fenster() ? t : nullptr;
}

template <class T>
T* Teil(T* Panelteile::*Feld) {
  Panelteile* t = Teile();
  return t ? t->*Feld : nullptr;
}

void Log(int Leerzeilen, TColor Farbe, int Stil, const String& Text) {
  if (auto* info = Teil(&Panelteile::Log)) TextRTF(Leerzeilen, Farbe, 8, "Arial", Stil, info, Text);
}

// The reply event of the ICMP client: one navy line per reply by the mode of the call (Tag).
void Antwort(const EchoReply& r, int Tag) {
  RunGuarded(
      "TForm1::frm1_indIcmpClientReply()",
      [&] {
        const String zeile = netzdaten::EchoZeile(r, Tag);
        if (!zeile.empty()) Log(0, clNavy, -1, zeile);
      },
      MB_OK);
}

void ScherenClick() {
  auto* info = Teil(&Panelteile::Log);
  if (!info) return;
  info->Clear();
  info->PlainText = false;
  info->Paragraph->TabCount = 5;
  for (int i = 0; i < 5; ++i) info->Paragraph->Tab[i] = 100 + 50 * i;
}

void PanelGroesse() {
  auto* panel = Teil(&Panelteile::Panel);
  if (!panel) return;
  const int w = panel->ClientWidth, h = panel->ClientHeight;
  if (auto* b = Teil(&Panelteile::Schliessen)) b->Left = w - 40;
  if (auto* p = Teil(&Panelteile::Info)) {
    p->Width = w - 60;
    p->Height = h - 60;
  }
  if (auto* l = Teil(&Panelteile::Rueckgabe)) l->Top = h - 25;
}

}  // namespace

String IpFunktionen(int Modus, int Anzahl, const String& Host, const String& VersionText) {
  netzdaten::IpAufruf aufruf;
  aufruf.Antwort = [](const EchoReply& r, int Tag) { Antwort(r, Tag); };
  aufruf.Fehler = [](const String& Text) {
    Log(1, clRed, 0, "Icmp-Error (" + Text + "): Eventuell fehlen Administratorrechte!");
  };
  aufruf.NichtErmittelbar = "<Error - nicht ermittelbar>";
  return netzdaten::IpFunktionen(Modus, Anzahl, Host, VersionText, aufruf);
}

String IpAdresse(const String& Host, bool IpFehlerMelden) {
  String adresse;
  RunGuarded("Funktionen::IpAdresse()", [&] {
    if (kit::Debug()) ShowMessage("Funktionen.h::IpAdresse\r\rIP Ermitteln für: " + Host);
    adresse = LowerCase(FirstIPv4(Host));
    if (adresse.empty() && IpFehlerMelden) ShowMessage("IP_Adresse kann nicht ermittelt werden!?\r\rComputer: " + Host);
  });
  return adresse;
}

namespace netzpanel {

void Status(const String& Text) {
  if (TStatusBar* bar = Program() ? Program()->StatusBar() : nullptr) {
    bar->Panels->Items[0]->Text = Text;
    bar->Repaint();
  }
}

void SystemeintragMelden() {
  ShowMessage(
      "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.\r\r"
      "Markieren Sie erst im Reiter 'Liste' ein anderes " +
      (Program() ? Program()->zObjektEinzahl : String("Gerät")) + ".");
}

void BefehlClick() {
  RunGuarded("TForm1::frm1_imgN_BefehlClick()", [&] {
    auto* edit = Teil(&Panelteile::Host);
    auto* befehl = Teil(&Panelteile::Befehl);
    auto* version = Teil(&Panelteile::Version);
    if (!edit || !befehl || !version) return;
    String host = edit->Text();
    const String versionText = "Id_" + version->Text();
    if (host.empty() && Netzhost()) {
      host = Trim(DateiPipe(1, 12, Netzhost()->NetzGeraetesatz(), "!!"));
      edit->Text = host;
    }
    if (host.empty()) {
      ShowMessage("Bitte geben Sie erst eine Host-/IP-Adresse an.");
      if (edit->CanFocus()) edit->SetFocus();
      return;
    }
    String ergebnis;
    if (befehl->Tag == 0) {
      befehl->Hint = "Letzten Befehl wiederholen (PING)";
      Log(0, clBlue, -1, "");
      Log(0, clBlue, -1, "3x PING ausführen für: " + host);
      ergebnis = IpFunktionen(1, 3, host, versionText);
      Log(1, clBlue, -1, "Ping ausführen beendet: " + ergebnis);
    } else if (befehl->Tag == 1) {
      befehl->Hint = "Letzten Befehl wiederholen (IP-Adresse ermitteln)";
      Log(0, clBlue, -1, "");
      Log(0, clBlue, -1, "IP-Adresse ermitteln aus: " + host);
      ergebnis = IpFunktionen(0, 1, host, versionText);
      Log(1, clBlue, -1, "IP-Adresse ermitteln beendet: " + ergebnis);
    }
    if (ergebnis.find("Error") != String::npos) ergebnis.clear();
    if (auto* l = Teil(&Panelteile::Rueckgabe)) l->Caption = ergebnis;
  });
}

void Ping1Click() {
  RunGuarded("TForm1::frm1_MenuGeraet_Ping1Click()", [&] {
    NetzHost* host = Netzhost();
    auto* panel = Teil(&Panelteile::Panel);
    TForm* f = Fenster();
    if (!host || !panel || !f) return;
    const int modus = host->NetzPingmodus();
    host->NetzPingmodusSetzen(0);
    host->NetzBedienungSperren(true);
    // 550 pixels leave the log's fifth column ("Message : ", after the tab stops at 100 to 300
    // points) beyond its right edge: the panel takes up to 780 pixels where the window has them.
    panel->SetBounds(50, 50, std::clamp(f->ClientWidth - 100, 550, 780), f->Height - 350);
    panel->Visible = true;
    panel->BringToFront();
    Application->ProcessMessages();
    host->NetzGeraetelisteZeigen();
    if (auto* edit = Teil(&Panelteile::Host)) edit->Text = modus == 1 ? Uebergabe() : String();
    if (auto* l = Teil(&Panelteile::Rueckgabe)) l->Caption = "";
    if (auto* befehl = Teil(&Panelteile::Befehl)) befehl->Tag = modus;
    BefehlClick();
  });
}

void SchliessenClick() {
  RunGuarded("TForm1::frm1_imgN_SchliessenClick()", [&] {
    if (NetzHost* host = Netzhost()) host->NetzBedienungSperren(false);
    if (auto* befehl = Teil(&Panelteile::Befehl)) befehl->Tag = 0;
    if (auto* panel = Teil(&Panelteile::Panel)) panel->Visible = false;
    ScherenClick();
  });
}

void IpErmittelnClick() {
  RunGuarded("TForm1::frm1_MenuGeraet_IpErmittelnClick()", [&] {
    const String mehrzahl = Program() ? Program()->zObjektMehrzahl : String("Geräte");
    const String einzahl = Program() ? Program()->zObjektEinzahl : String("Gerät");
    TCustomForm* aktiv = Screen->ActiveForm;
    if (TComponent* editor = Formular("Form14"); editor && aktiv == editor) {
      ShowMessage("In diesem Dialog ist diese Funktion nicht möglich.");
      return;
    }
    // The local computer list: its marked row's computer row (field 2 the device's name, field 5
    // the computer name, which is resolved).
    String satz, name, rechner;
    const bool ausListe = Formular("Form18") && aktiv == Formular("Form18");
    if (ausListe) {
      auto* grid = Element<TStringGrid>(Formular("Form18"), "frm18_grdTabelle");
      if (!grid || grid->Row < 1) {
        ShowMessage("Bitte markieren Sie in der Auflistung erst einen Eintrag mit einem " + mehrzahl + "namen.");
        return;
      }
      satz = grid->Cells[0][grid->Row];
      name = Trim(DateiPipe(1, 2, satz, "!!"));
      rechner = Trim(DateiPipe(1, 5, satz, "!!"));
    } else {
      satz = Netzhost() ? Netzhost()->NetzGeraetesatz() : String();
      name = rechner = Trim(DateiPipe(1, 1, satz, "!!"));
    }
    if (name.empty() || rechner.empty()) {
      ShowMessage("Markierter Eintrag hat keinen gültigen " + mehrzahl + "namen.");
      return;
    }
    if (name == "__Systemeintrag__") {
      SystemeintragMelden();
      return;
    }
    Status("! Bitte warten... Netzfunktion wird ausgeführt.");
    Uebergabe() = rechner;
    if (Netzhost()) Netzhost()->NetzPingmodusSetzen(1);
    Ping1Click();
    Application->ProcessMessages();
    auto* ergebnis = Teil(&Panelteile::Rueckgabe);
    const String adresse = ergebnis ? ergebnis->Caption() : String();
    Status(" Netzfunktion ausgeführt.");
    if (adresse.empty()) {
      ShowMessage("IP Adresse konnte nicht ermittelt werden!?\r\r" + mehrzahl + "name: " + name);
      return;
    }
    SchliessenClick();
    Application->ProcessMessages();
    if (ausListe) {
      ShowMessage("Für das aktuelle Gerät >" + name + "<" + "ist die ermittelte IP-Adresse: " + adresse);
      return;
    }
    NetzHost* host = Netzhost();
    if (!host) return;
    if (host->NetzGeraetGeschuetzt()) {
      ShowMessage("Dieses " + einzahl +
                  " hat aktiven Schutz und kann daher im\rMoment nicht von Ihnen bearbeitet werden.");
      return;
    }
    const String text = "Wollen Sie die ermittelte IP-Adresse >" + adresse + "< für das\r\raktuelle " + einzahl + " >" +
                        name + "< im Feld TCP/IP eintragen?\r\rAktuelle Angabe: " + Trim(DateiPipe(1, 12, satz, "!!"));
    if (Application->MessageBox(text, "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    host->NetzGeraetesatzSetzen(DateiPipe(2, 12, satz, adresse));
    host->NetzGeraetGeaendert();
  });
}

}  // namespace netzpanel

// The panel and its controls, made once on the main window.
void NetzpanelBauen(TForm* f) {
  if (Gebaut() && Gebaut()->Owner == f) return;
  auto* teile = new Panelteile(f);
  Gebaut() = teile;
  auto* panel = bau::Neu<TPanel>(f, f, "frm1_panNetz", 50, 50, 550, 400);
  teile->Panel = panel;
  panel->Visible = false;
  auto* edit = teile->Host = bau::Neu<TEdit>(f, panel, "frm1_edN_HostAdr", 10, 8, 170, 21);
  edit->Text = "127.0.0.1";
  auto* version = teile->Version = bau::Neu<TComboBox>(f, panel, "frm1_cbN_IpVersion", 186, 8, 60, 21);
  version->Items->Add("IPv4");
  version->Items->Add("IPv6");
  version->ItemIndex = 0;
  struct Knopf {
    const char* Name;
    const char* Hint;
    int Symbol, X;
    void (*Klick)();
  };
  static const Knopf knoepfe[] = {
      {"frm1_imgN_Befehl", "Letzten Befehl wiederholen", 15, 256, netzpanel::BefehlClick},
      {"frm1_imgN_Export", "Exportieren", 30, 286,
       [] {
         if (auto* info = Teil(&Panelteile::Log)) Exportieren(4, 40, 0, "Netzwerk Logbuch", "", info);
       }},
      {"frm1_imgN_CMD", "CMD (Shell)", 10, 310,
       [] {
         if (Netzhost()) Netzhost()->NetzShellOeffnen();
       }},
      {"frm1_imgN_ZWKopieren", "In Zwischenablage kopieren", 31, 334,
       [] {
         auto* info = Teil(&Panelteile::Log);
         if (!info) return;
         info->SelectAll();
         info->CopyToClipboard();
         info->SelStart = 0;
         info->SelLength = 0;
         ShowMessage("Loganzeige in Zwischenablage kopiert.");
       }},
      {"frm1_imgN_ZW", "Zwischenablage (Clipboard)", 33, 358,
       [] {
         if (Netzhost()) Netzhost()->NetzZwischenablageZeigen();
       }},
      {"frnm1_imgN_Schere", "Anzeige löschen", 34, 382, ScherenClick},
      {"frm1_imgN_Schliessen", "Panelanzeige beenden", 17, 510, netzpanel::SchliessenClick},
  };
  for (const Knopf& k : knoepfe) {
    auto* bild = bau::Neu<TImage>(f, panel, k.Name, k.X, 10, 16, 16);
    kit::SymbolBild(bild, k.Symbol, true);
    bild->Hint = k.Hint;
    bild->ShowHint = true;
    auto* klick = k.Klick;
    bild->OnClick = [klick](TObject*) { klick(); };
    if (k.Klick == netzpanel::BefehlClick) teile->Befehl = bild;
    if (k.Klick == netzpanel::SchliessenClick) teile->Schliessen = bild;
  }
  auto* info = teile->Info = bau::Neu<TPanel>(f, panel, "frm1_panN_Info", 10, 35, 490, 340);
  auto* rtf = teile->Log = bau::Neu<TRichEdit>(f, info, "frm1_rtfN_Info", 0, 0, 490, 340);
  rtf->Align = alClient;
  rtf->ReadOnly = true;
  rtf->ScrollBars = ssBoth;
  rtf->WordWrap = false;
  auto* ergebnis = teile->Rueckgabe = bau::Neu<TLabel>(f, panel, "frm1_lblN_Rueckgabe", 10, 375, 300, 13);
  ergebnis->Font->Style = TFontStyles() << fsBold;
  panel->OnResize = [](TObject*) { PanelGroesse(); };
  ScherenClick();
  PanelGroesse();
}
