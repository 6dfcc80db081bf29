#include "app/scanner/netzwerk/netzwerkreiter.h"

#include <cstdlib>
#include <vector>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/suchdialogdaten.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/clientdatei.h"
#include "app/scanner/netzwerk/adresswerkzeuge.h"
#include "platform/net/ping.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

namespace scanner {

namespace {

String JaNein(bool b) { return b ? "-1" : "0"; }

// The file manager opens on the user's home folder.
String Heimordner() {
  const char* home = std::getenv("HOME");
  return home && *home ? String(home) : String("/");
}

}  // namespace

NetzwerkReiter::NetzwerkReiter(TForm* Fenster, TTabSheet* Blatt, TStatusBar* Leiste)
    : fenster_(Fenster), blatt_(Blatt), leiste_(Leiste) {
  using bau::Neu;
  frm1_cb4_HostAdr = Neu<TComboBox>(Fenster, Blatt, "frm1_cb4_HostAdr", 8, 40, 200, 21);
  frm1_cb4_HostAdr->Items->Add(kStandardHost);
  frm1_cb4_HostAdr->Text = kStandardHost;
  frm1_cb4_HostAdr->OnExit = [this](TObject*) { frm1_cb4_HostAdrExit(); };
  frm1_cb4_IpVersion = Neu<TComboBox>(Fenster, Blatt, "frm1_cb4_IpVersion", 216, 40, 60, 21);
  frm1_cb4_IpVersion->Style = csDropDownList;
  frm1_cb4_IpVersion->Items->Add("IPv4");
  frm1_cb4_IpVersion->Items->Add("IPv6");
  frm1_cb4_IpVersion->ItemIndex = 0;
  frm1_cb4_Ping = Neu<TComboBox>(Fenster, Blatt, "frm1_cb4_Ping", 284, 40, 45, 21);
  frm1_cb4_Ping->Style = csDropDownList;
  for (const char* n : {"1", "2", "3", "4", "5", "10", "15", "20", "25", "50", ""}) frm1_cb4_Ping->Items->Add(n);
  frm1_cb4_Ping->ItemIndex = 2;
  frm1_img4_AuswahlLo1 = Neu<TImage>(Fenster, Blatt, "frm1_img4_AuswahlLo1", 337, 42, 16, 16);
  kit::SymbolBild(frm1_img4_AuswahlLo1, 9, true);
  frm1_img4_AuswahlLo1->Hint = "Auswahlliste löschen";
  frm1_img4_AuswahlLo1->OnClick = [this](TObject*) { frm1_img4_AuswahlLo1Click(); };

  const struct {
    TButton* NetzwerkReiter::*knopf;
    const char* name;
    const char* caption;
    int top;
  } kKnoepfe[] = {
      {&NetzwerkReiter::frm1_btn4_IpErmitteln, "frm1_btn4_IpErmitteln", "IP-Adresse &ermitteln", 72},
      {&NetzwerkReiter::frm1_btn4_Ping, "frm1_btn4_Ping", "Ping ausführen...", 100},
      {&NetzwerkReiter::frm1_btn4_IpWatch, "frm1_btn4_IpWatch", "IP-Adresse Informationen", 128},
      {&NetzwerkReiter::frm1_btn4_Telnet, "frm1_btn4_Telnet", "&Telnet...", 156},
      {&NetzwerkReiter::frm1_cmd4_TelnetAdr, "frm1_cmd4_TelnetAdr", "Telnet &Adresse...", 184},
      {&NetzwerkReiter::frm1_btn4_Test, "frm1_btn4_Test", "Tests", 212},
  };
  for (const auto& k : kKnoepfe) {
    TButton* b = Neu<TButton>(Fenster, Blatt, k.name, 8, k.top, 160, 25);
    b->Caption = k.caption;
    this->*k.knopf = b;
  }
  frm1_btn4_IpErmitteln->OnClick = [this](TObject*) { frm1_btn4_IpErmittelnClick(); };
  frm1_btn4_Ping->OnClick = [this](TObject*) { frm1_btn4_PingClick(); };
  frm1_btn4_IpWatch->OnClick = [this](TObject*) { frm1_btn4_IpWatchClick(); };
  frm1_btn4_Telnet->OnClick = [this](TObject*) { frm1_btn4_TelnetClick(); };
  frm1_cmd4_TelnetAdr->OnClick = [this](TObject*) { frm1_cmd4_TelnetAdrClick(); };
  frm1_btn4_Test->OnClick = [](TObject*) {
    RunGuarded("TForm1::frm1_btn4_TestClick", [] { GetLauncher().OpenDocument(Heimordner()); });
  };
  frm1_btn4_Test->Visible = kit::Debug();

  const struct {
    TImage* NetzwerkReiter::*bild;
    const char* name;
    int symbol;
    const char* hint;
    int left;
  } kBilder[] = {
      {&NetzwerkReiter::frm1_img4_InfoTelnet, "frm1_img4_InfoTelnet", 12, "Information", 172},
      {&NetzwerkReiter::frm1_img4_Computer, "frm1_img4_Computer", 13, "Computer Laufwerke/Netzwerk", 192},
  };
  for (const auto& b : kBilder) {
    this->*b.bild = kit::NeuesSymbol(Fenster, Blatt, b.name, b.left, 160, b.symbol, b.hint);
  }
  frm1_img4_AuswahlLo1->ShowHint = true;
  frm1_img4_InfoTelnet->OnClick = [this](TObject*) { frm1_img4_InfoTelnetClick(); };
  frm1_img4_Computer->OnClick = [this](TObject*) { frm1_img4_ComputerClick(); };

  frm1_rtf4_Info = Neu<TRichEdit>(Fenster, Blatt, "frm1_rtf4_Info", 220, 72, 540, 290);
  frm1_rtf4_Info->ReadOnly = true;
  frm1_rtf4_Info->Hint = "Logbuch der Netzwerkfunktionen:";
  frm1_rtf4_Info->ShowHint = true;
  frm1_rtf4_Info->Lines->Add("Informationsanzeige");
}

void NetzwerkReiter::Log(int Modus, TColor Farbe, const String& Text) {
  TextRTF(Modus, Farbe, 8, "Arial", -1, frm1_rtf4_Info, Text);
}

void NetzwerkReiter::frm1_btn4_IpErmittelnClick() {
  RunGuarded("TForm1::frm1_btn4_IpErmittelnClick()", [&] {
    if (TPageControl* reiter = blatt_->PageControl) reiter->ActivePage = blatt_;
    const String host = frm1_cb4_HostAdr->Text;
    const String version = "Id_" + frm1_cb4_IpVersion->Text();
    Log(0, clNavy, "IP-Adresse ermitteln für: " + host);
    const String ergebnis = IpFunktionen(0, 1, host, version);
    Log(1, clBlue, "Ergebnis >" + host + "<\t: " + ergebnis);
    if (!ergebnis.empty()) frm1_cb4_HostAdr->Text = ergebnis;
  });
}

void NetzwerkReiter::frm1_btn4_PingClick() {
  RunGuarded("TForm1::frm1_btn4_PingClick()", [&] {
    const String host = frm1_cb4_HostAdr->Text;
    const int n = PingAnzahl(frm1_cb4_Ping->Text());
    const String version = "Id_" + frm1_cb4_IpVersion->Text();
    Log(0, clBlue, "");
    Log(0, clBlue, IntToStr(n) + "x PING ausführen für: " + host);
    IpFunktionen(1, n, host, version, [this](const EchoReply& a, int tag) { frm1_indIcmpClientReply(a, tag); });
    Log(1, clBlue, "Ping ausführen beendet.");
  });
}

void NetzwerkReiter::frm1_indIcmpClientReply(const EchoReply& Antwort, int Tag) {
  RunGuarded("TForm1::frm1_indIcmpClientReply()", [&] { Log(0, clNavy, netzdaten::EchoZeile(Antwort, Tag)); });
}

void NetzwerkReiter::frm1_btn4_IpWatchClick() {
  RunGuarded("TForm1::frm1_btn4_IpWatchClick()", [&] {
    const bool f = !zIpWatchAktiv;
    if (!f) {
      Log(0, clBlue, ZeitStempel(12, "") + "Aktiviere IP_Watching...");
      // One check of the local address, then the watch stays off.
      const String adresse = IPAdresse();
      const bool online = !adresse.empty() && adresse.rfind("127.", 0) != 0;
      zIpWatchAktiv = false;
      Log(0, clNavy, "  Aktuelle IP-Adresse\t: " + adresse);
      Log(0, clNavy, "  Lokale IP-Adresse  \t: " + adresse);
      Log(0, clNavy, String("  Protokollversion   \t: ") + "IPv4");
      Log(0, clNavy, "  Status Online      \t: " + JaNein(online));
      Log(0, clNavy, "  Forced Checked     \t: " + JaNein(!IPAdresse().empty()));
    } else {
      Log(1, clGreen, ZeitStempel(12, "") + " IP_Watching ist deaktiviert.");
    }
    if (leiste_ && leiste_->Panels->Count > 6) leiste_->Panels->Items[6]->Text = " Status IP-Überwachung: " + JaNein(f);
  });
}

void NetzwerkReiter::frm1_indIPWatchStatus(const String& Status) { Log(0, clNavy, ZeitStempel(12, "") + " " + Status); }

void NetzwerkReiter::frm1_cb4_HostAdrExit() {
  RunGuarded("TForm1::frm1_btn4_TestClick",
             [&] { suche::InVerlauf(*frm1_cb4_HostAdr->Items, frm1_cb4_HostAdr->Text, kHostVerlaufMax); });
}

void NetzwerkReiter::frm1_img4_AuswahlLo1Click() {
  frm1_cb4_HostAdr->Items->Clear();
  frm1_cb4_HostAdr->Items->Add(kStandardHost);
  frm1_cb4_HostAdr->ItemIndex = 0;
}

void NetzwerkReiter::frm1_cmd4_TelnetAdrClick() {
  if (TPageControl* reiter = blatt_->PageControl) reiter->ActivePage = blatt_;
  const bool ohneAdresse = frm1_cmd4_TelnetAdr->Tag == 1;
  frm1_cmd4_TelnetAdr->Tag = 0;
  const String host = frm1_cb4_HostAdr->Text;
  const std::vector<String> argv = TelnetAufruf(host, ohneAdresse);
  if (argv.empty()) {
    Log(1, clRed, "Kein gültiger Host für Telnet: " + host);
    return;
  }
  Log(1, clNavy, "Aufruf: " + (ohneAdresse ? argv[0] : argv[0] + " " + argv[1]));
  // telnet talks on its terminal: it runs in a terminal window of its own.
  std::vector<String> imTerminal{kDesktopTerminal, "-e"};
  imTerminal.insert(imTerminal.end(), argv.begin(), argv.end());
  DesktopProgrammStarten(imTerminal);
}

void NetzwerkReiter::frm1_btn4_TelnetClick() {
  frm1_cmd4_TelnetAdr->Tag = 1;
  frm1_cmd4_TelnetAdrClick();
}

void NetzwerkReiter::frm1_img4_InfoTelnetClick() {
  Application->MessageBox(
      "Wenn Telnet nicht startet, dann müssen Sie in der\r"
      "Systemsteuerung von Windows unter Programme und Funktionen\r"
      "(Software) unter Windowsfunktionen noch die Option 'Telnet\r"
      "Client' und ggfs. 'Telnet Server' aktivieren.",
      "Information Telnet", MB_OK | MB_ICONINFORMATION);
}

void NetzwerkReiter::frm1_img4_ComputerClick() {
  RunGuarded("TForm1::frm1_img4_ComputerClick()", [] { OrdnerZeigen(Heimordner()); });
}

}  // namespace scanner
