#include "app/scanner/netzwerk/netzbefehlsreiter.h"

#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/uebergabe.h"
#include "app/scanner/netzwerk/netzbefehle.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/win/process.h"

namespace scanner {

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// The desktop's editor of network connections.
constexpr const char* kNetzverwaltung = "nm-connection-editor";

TMenuItem* Punkt(TForm* f, TMenuItem* oben, const char* name, const String& caption,
                 std::function<void()> befehl = {}) {
  auto* m = bau::NeuOderDa<TMenuItem>(f, nullptr, name, 0, 0, 0, 0);
  m->Caption = caption;
  if (befehl) m->OnClick = [befehl](TObject*) { befehl(); };
  if (!m->Parent) oben->Add(m);
  return m;
}

}  // namespace

NetzBefehlsReiter::NetzBefehlsReiter(TForm1& Fenster) : f_(Fenster) {
  // The account for drive mapping.
  frm1_ed4_Benutzer = bau::Neu<TEdit>(&f_, f_.frm1_tab4_Netzwerk, "frm1_ed4_Benutzer", 8, 8, 150, 21);
  frm1_ed4_Password = bau::Neu<TEdit>(&f_, f_.frm1_tab4_Netzwerk, "frm1_ed4_Password", 166, 8, 150, 21);
  frm1_ed4_Password->PasswordChar = '*';
}

void NetzBefehlsReiter::Bauen() {
  using bau::Neu;
  TTabSheet* blatt = f_.frm1_tab4_Netzwerk;
  // The account of the adapter query, in the tab's first row.
  frm1_lbl4_Benutzer = Neu<TLabel>(&f_, blatt, "frm1_lbl4_Benutzer", 8, 12, 50, 13);
  frm1_lbl4_Benutzer->Caption = "Benutzer:";
  frm1_ed4_Benutzer->SetBounds(62, 8, 140, 21);
  frm1_lbl4_Password = Neu<TLabel>(&f_, blatt, "frm1_lbl4_Password", 216, 12, 50, 13);
  frm1_lbl4_Password->Caption = "Passwort:";
  frm1_ed4_Password->SetBounds(270, 8, 140, 21);
  frm1_chk4_Password = Neu<TCheckBox>(&f_, blatt, "frm1_chk4_Password", 420, 10, 130, 17);
  frm1_chk4_Password->Caption = "Zeichen anzeigen";
  frm1_chk4_Password->OnClick = [this](TObject*) { frm1_chk4_PasswordClick(); };
  frm1_ed4_Benutzer->OnChange = [this](TObject*) { frm1_ed4_BenutzerChange(); };
  frm1_ed4_Password->OnChange = [this](TObject*) { frm1_ed4_PasswordChange(); };

  frm1_btn4_Adapter = Neu<TButton>(&f_, blatt, "frm1_btn4_Adapter", 8, 244, 160, 25);
  frm1_btn4_Adapter->Caption = "&Adapter ermitteln";
  frm1_btn4_Adapter->OnClick = [this](TObject*) { frm1_btn4_AdapterClick(); };
  frm1_btn4_CMD = Neu<TButton>(&f_, blatt, "frm1_btn4_CMD", 8, 272, 160, 25);
  frm1_btn4_CMD->Caption = "&CMD  Shell...";
  frm1_btn4_CMD->OnClick = [this](TObject*) { frm1_btn4_CMDClick(); };

  // clang-format off
  const struct {
    TImage* NetzBefehlsReiter::*bild;
    const char* name;
    int symbol;
    const char* hint;
    int left, top;
  } kBilder[] = {
      {&NetzBefehlsReiter::frm1_img4_HIlfe, "frm1_img4_HIlfe", 2, "Online Hilfe", 640, 46},
      {&NetzBefehlsReiter::frm1_img4_Export, "frm1_img4_Export", 8, "Exportieren", 660, 46},
      {&NetzBefehlsReiter::frm1_img4_Schere, "frm1_img4_Schere", 9, "Aktuelle Anzeige löschen", 680, 46},
      {&NetzBefehlsReiter::frm1_img4_ZWkopieren, "frm1_img4_ZWkopieren", 15, "Anzeige in Zwischenablage kopieren", 700, 46},
      {&NetzBefehlsReiter::frm1_img4_ZW, "frm1_img4_ZW", 15, "Zwischenablage anzeigen", 720, 46},
  };
  // clang-format on
  for (const auto& b : kBilder) {
    this->*b.bild = kit::NeuesSymbol(&f_, blatt, b.name, b.left, b.top, b.symbol, b.hint);
  }
  // The shell's symbol of the scanner's own list.
  frm1_img4_Netzfunktionen =
      kit::NeuesSymbol(&f_, blatt, "frm1_img4_Netzfunktionen", 360, 42, 22, "Weitere Netzwerkfunktionen",
                       [this](TObject*) { frm1_img4_NetzfunktionenClick(); }, {.Liste = f_.frm1_imgSymbole});
  frm1_img4_HIlfe->OnClick = [this](TObject*) { frm1_img4_HIlfeClick(); };
  frm1_img4_Export->OnClick = [this](TObject*) { frm1_img4_ExportClick(); };
  frm1_img4_Schere->OnClick = [this](TObject*) { frm1_img4_SchereClick(); };
  frm1_img4_ZWkopieren->OnClick = [this](TObject*) { frm1_img4_ZWkopierenClick(); };
  frm1_img4_ZW->OnClick = [](TObject*) { ShowClipboardViewer(); };

  // The entries tab's mapping image, in the upper right corner of the tab.
  frm1_img2_Mapping =
      kit::NeuesSymbol(&f_, f_.frm1_tab2_Eintraege, "frm1_img2_Mapping", 740, 8, 16, "Laufwerk/Freigabe Mapping",
                       [this](TObject*) { frm1_img2_MappingClick(); }, {.Liste = f_.frm1_imgSymbole});

  PopupsBauen();
}

void NetzBefehlsReiter::PopupsBauen() {
  auto popup = [this](const char* name) {
    auto* p = bau::NeuOderDa<TPopupMenu>(&f_, nullptr, name, 0, 0, 0, 0);
    p->OwnerDraw = true;
    p->Images = f_.frm1_imgSymbole;
    return p;
  };
  // The commands of both popups: their items in the two menus, the number, into the file or not.
  const struct {
    const char *cmd, *cmdText, *netz, *netzText;
    int nummer, inDatei;
  } kBefehle[] = {
      {"frm1_popCMD_IPConfig", "IP&Config /all...", "frm1_popNetz_IpConfig1", "03  &IP Config...", 2, 1},
      {"frm1_popCMD_NetStat", "&NetStat...", "frm1_popNetz_NetStat1", "04  &NetStat...", 3, 1},
      {"frm1_popCMD_Tracert", "&Traceroute...", "frm1_popNetz_Trace1", "05  Trace&Route...", 4, 0},
      {"frm1_popCMD_NBTStat", "NBTStat -a...", "frm1_popNetz_NbtStat1", "06  N&btStat...", 5, 0},
      {"frm1_popCMD_NetUse", "Net &Use...", "frm1_popNetz_NetUse1", "07  Net&Use...", 6, 1},
      {"frm1_popCMD_ARP", "A&RP -a...", "frm1_popNetz_ARP1", "08  &ARP...", 7, 1},
      {"frm1_popCMD_TcpIP", "&TCP/IP Info...", "frm1_popNetz_IpInfo1", "25  TCP/IP Information", 25, 1},
  };
  // The drop-down menu of the tool button "Shell" and the context menu of the entries tree.
  frm1_popCMD = popup("frm1_popCMD");
  TMenuItem* cmd = frm1_popCMD->Items;
  Punkt(&f_, cmd, "frm1_popCMD_Aktualisieren", "Eintrag &aktualisieren...");
  Punkt(&f_, cmd, "frm1_popCMD_IPAdresse", "&IP-Adresse ermitteln...");
  Punkt(&f_, cmd, "frm1_popCMD_MACAdresse", "&MAC-Adresse ermitteln...");
  Punkt(&f_, cmd, "frm1_popCMD_N1", "-");
  // "Weitere Netzwerkfunktionen": also the image's context menu.
  frm1_popNetzMenue = popup("frm1_popNetzMenue");
  TMenuItem* netz = frm1_popNetzMenue->Items;
  Punkt(&f_, netz, "frm1_popNetz_Ping1", "01  &Ping...", [this] { f_.zNetzwerk->frm1_btn4_IpErmittelnClick(); });
  for (const auto& b : kBefehle) {
    const int nummer = b.nummer, inDatei = b.inDatei;
    auto lauf = [nummer, inDatei] { Netzfunktionen(nummer, inDatei, ""); };
    if (nummer == 25) Punkt(&f_, cmd, "frm1_popCMD_N2", "-");
    Punkt(&f_, cmd, b.cmd, b.cmdText, lauf);
    Punkt(&f_, netz, b.netz, b.netzText, lauf);
  }
  f_.frm1_symCMD->DropdownMenu = frm1_popCMD;
  Punkt(&f_, netz, "frm1_popNetz_N1", "-");
  Punkt(&f_, netz, "frm1_popNetz_Abbrechen", "&Abbrechen");
  frm1_img4_Netzfunktionen->PopupMenu = frm1_popNetzMenue;

  // The entries tree's menu of a server or PC: address, adapter and main-program items.
  frm1_popTreeSP = popup("frm1_popTreeSP");
  TMenuItem* sp = frm1_popTreeSP->Items;
  // clang-format off
  Punkt(&f_, sp, "frm1_popTreeSP_IPAdresse", "&IP-Adresse ermitteln...", [this] { f_.zNetzwerk->frm1_btn4_IpErmittelnClick(); });
  Punkt(&f_, sp, "frm1_popTreeSP_Adapter", "&Adapter ermitteln...", [this] { frm1_btn4_AdapterClick(); });
  Punkt(&f_, sp, "frm1_popTreeSP_N1", "-");
  Punkt(&f_, sp, "frm1_popTreeSP_NachKX", "In &Velorin eintragen...", [this] { f_.zUebergabe->frm1_img3_KX4UebergabeAlleClick(); });
  // clang-format on
  TMenuItem* abfragen = Punkt(&f_, sp, "frm1_popTreeSP_AusKX", "&Aus Velorin abfragen...");
  abfragen->OnClick = [this](TObject*) {
    f_.frm1_menuKX_Abfragen->Tag = 2;
    f_.frm1_menuKX_AufrufenClick(f_.frm1_menuKX_Abfragen);
  };
  for (TPopupMenu* p : {frm1_popCMD, frm1_popNetzMenue, frm1_popTreeSP})
    for (int i = 0; i < p->Items->Count; ++i) f_.MenuPainter(p->Items->Items[i]);
}

void NetzBefehlsReiter::frm1_btn4_AdapterClick() {
  RunGuarded("TForm1::frm1_btn4_AdapterErmittelnClick()", [&] {
    f_.Reiter(3);
    NetzwerkReiter& n = *f_.zNetzwerk;
    const String host = n.frm1_cb4_HostAdr->Text;
    n.Log(0, clNavy, "Adapterinfos ermitteln für: " + host);
    const String ergebnis = MacFunktionen(host, n.frm1_rtf4_Info);
    n.Log(1, clBlue, "Ergebnis für >" + host + "<: ");
    for (const String& zeile : AdapterLogZeilen(ergebnis)) n.Log(0, clBlue, zeile);
    n.Log(0, clBlue, "");
  });
}

void NetzBefehlsReiter::frm1_img2_MappingClick() {
  RunGuarded("TForm1::frm1_btn4_TestClick", [&] {
    auto* grid = f_.zEintraege->frm1_grd2_Eintrag;
    const String satz = grid ? String(grid->Cells[1][0]) : String();
    const String host = DateiPipe(1, 4, satz, "!!");
    const String freigabe = DateiPipe(1, 7, satz, "!!");
    if (freigabe.empty()) {
      ShowMessage(
          "Keine Laufwerksangabe in den aktuellen Daten enthalten.\r\r"
          "Markieren Sie erst einen Laufwerks-/Freigabeeintrag.");
      return;
    }
    NetzFunktionen(0, "|\\\\" + host + "\\" + freigabe + "||", "|||", 1);
  });
}

void NetzBefehlsReiter::frm1_btn4_CMDClick() {
  RunGuarded("TForm1::frm1_btn4_CMDClick()", [&] {
    f_.Reiter(3);
    const String terminal = "x-terminal-emulator";
    f_.zNetzwerk->Log(0, clNavy, "Aufruf: " + terminal);
    SpawnRequest req;
    req.Argv = {terminal};
    if (!GetLauncher().Spawn(req).Started)
      f_.zNetzwerk->Log(1, clRed, "Programm kann nicht gestartet werden => " + terminal);
  });
}

void NetzBefehlsReiter::frm1_img4_NetzfunktionenClick() {
  const TPoint p = Mouse->CursorPos;
  frm1_popNetzMenue->Popup(p.x, p.y);
}

void NetzBefehlsReiter::frm1_menuNetz_IPCalcClick() { ShowMessage("Kopfrechnen ist angesagt :-)"); }

void NetzBefehlsReiter::frm1_menuNetz_NetzVerwaltungClick() {
  RunGuarded("TForm1::frm1_menuNetz_NetzVerwaltungClick()", [&] {
    SpawnRequest req;
    req.Argv = {kNetzverwaltung};
    if (GetLauncher().Spawn(req).Started) return;
    f_.frm1_stbStatus->Panels->Items[0]->Text = "! Programm kann nicht gestartet werden => " + String(kNetzverwaltung);
    f_.frm1_stbStatus->Repaint();
  });
}

void NetzBefehlsReiter::frm1_chk4_PasswordClick() {
  frm1_ed4_Password->PasswordChar = frm1_chk4_Password->Checked ? '\0' : '*';
  frm1_ed4_Password->Invalidate();
}

void NetzBefehlsReiter::frm1_ed4_BenutzerChange() { f_.zScanBenutzer = Trim(frm1_ed4_Benutzer->Text()); }

void NetzBefehlsReiter::frm1_ed4_PasswordChange() { f_.zScanPasswort = Trim(frm1_ed4_Password->Text()); }

void NetzBefehlsReiter::frm1_img4_ExportClick() {
  RunGuarded("TForm1::frm1_img4_ExportClick()",
             [&] { scanner::Exportieren(4, 40, 0, "Netzwerk Logbuch", "", f_.zNetzwerk->frm1_rtf4_Info); });
}

void NetzBefehlsReiter::frm1_img4_SchereClick() { f_.zNetzwerk->frm1_rtf4_Info->Clear(); }

void NetzBefehlsReiter::frm1_img4_ZWkopierenClick() {
  TRichEdit* log = f_.zNetzwerk->frm1_rtf4_Info;
  log->SelectAll();
  log->CopyToClipboard();
  log->SelStart = 0;
  log->SelLength = 0;
  ShowClipboardViewer();
}

void NetzBefehlsReiter::frm1_img4_HIlfeClick() { HilfeFunktion(1, 0, "Reiter Netzwerk", ""); }

}  // namespace scanner
