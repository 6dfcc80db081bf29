// The scanner tab's controls, its small tools and the scan run.
#include "app/scanner/scanner/scannerreiter.h"

#include <atomic>
#include <exception>
#include <memory>
#include <thread>

#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/eintraege/eintraegereiter.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/netzwerk/adresswerkzeuge.h"
#include "app/scanner/netzwerk/netzwerkreiter.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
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

// The names this file reaches by string, for the by-name check (docs/byname.md): the list tab's
// grid and title, the entries tab's info label, option list and refresh button.
constexpr const char* kAlle = "[alle";
const char* const kStandard[] = {"[alle Domains/Workgroups]", "[alle Server/PC's]", "[alle Laufwerke/Freigaben]",
                                 "[alle Drucker/Freigaben]"};
constexpr const char* kKeineDaten = "|<keine Daten ermittelt!?|||||";

String Auswahltext(const String& Text) {
  const String t = Trim(Text);
  return Pos(kAlle, t) > 0 ? String() : t;
}

bool EnthaeltOhneFall(TStrings* Liste, const String& Text) {
  for (int i = 0; i < Liste->Count; ++i)
    if (SameText(String(Liste->Strings[i]), Text)) return true;
  return false;
}

// The main window as the walk's target, on the GUI thread.
class FensterZiel : public LaufZiel {
 public:
  FensterZiel(TForm1& f, ScannerReiter& r) : f_(f), r_(r) {}
  String DomainSatz() override { return r_.frm1_lbl1_DomainWG->Caption(); }
  void DomainSatzSetzen(const String& s) override { r_.frm1_lbl1_DomainWG->Caption = s; }
  void Eintrag(const ScanEintrag& e) override {
    // The window closed during the run: its lists are gone, the finds are dropped.
    if (!f_.frm1_slScanliste) return;
    f_.frm1_slScanliste->Add(e.Zeile);
    TComboBox* box = nullptr;
    TStringList* liste = nullptr;
    switch (e.Art) {
      case 1: box = r_.frm1_cb1_DomainWG, liste = f_.frm1_slDomains; break;
      case 7: box = r_.frm1_cb1_ServerPC, liste = f_.frm1_slServer; break;
      case 11: box = r_.frm1_cb1_Laufwerk, liste = f_.frm1_slLaufwerke; break;
      case 12: box = r_.frm1_cb1_Drucker, liste = f_.frm1_slDrucker; break;
      default: return;
    }
    if (!EnthaeltOhneFall(box->Items, e.Name)) box->Items->Add(e.Name);
    Log(e.LogZeile, e.Farbe, 0);
    liste->Add(e.Satz);
  }
  void Status(const String& t) override {
    f_.frm1_stbStatus->Panels->Items[0]->Text = t;
    f_.frm1_stbStatus->Repaint();
  }
  void Meldung(const String& t, const String& titel) override { Application->MessageBox(t, titel, MB_OK); }
  void Log(const String& t, TColor farbe, int leer) override {
    TextRTF(leer, farbe, 8, "Arial", -1, r_.frm1_rtf1_Info, t);
  }
  std::vector<String> Seitenliste(int art) override {
    TStringList* l = art == 1 ? f_.frm1_slDomains : f_.frm1_slServer;
    std::vector<String> out;
    if (!l) return out;
    for (int i = 0; i < l->Count; ++i) out.push_back(l->Strings[i]);
    return out;
  }

 private:
  TForm1& f_;
  ScannerReiter& r_;
};

// The same target from the worker: each call runs on the GUI thread, in the order made.
class GuiZiel : public LaufZiel {
 public:
  explicit GuiZiel(LaufZiel& z) : z_(z) {}
  String DomainSatz() override {
    String s;
    Application->Synchronize([&] { s = z_.DomainSatz(); });
    return s;
  }
  void DomainSatzSetzen(const String& s) override {
    Application->Synchronize([&] { z_.DomainSatzSetzen(s); });
  }
  void Eintrag(const ScanEintrag& e) override {
    Application->Synchronize([&] { z_.Eintrag(e); });
  }
  void Status(const String& t) override {
    Application->Synchronize([&] { z_.Status(t); });
  }
  void Meldung(const String& t, const String& titel) override {
    Application->Synchronize([&] { z_.Meldung(t, titel); });
  }
  void Log(const String& t, TColor farbe, int leer) override {
    Application->Synchronize([&] { z_.Log(t, farbe, leer); });
  }
  std::vector<String> Seitenliste(int art) override {
    std::vector<String> l;
    Application->Synchronize([&] { l = z_.Seitenliste(art); });
    return l;
  }

 private:
  LaufZiel& z_;
};

}  // namespace

String ScanAuswahl(const String& Domain, const String& Server, const String& Laufwerk, const String& Drucker) {
  return "|" + Auswahltext(Domain) + "|" + Auswahltext(Server) + "|" + Auswahltext(Laufwerk) + "|" +
         Auswahltext(Drucker) + "||";
}

std::vector<int> ArtenDerTiefe(int Tiefe) {
  switch (Tiefe) {
    case 0: return {0};
    case 1: return {0, 1};
    case 2: return {0, 1, 2};
    case 3: return {0, 1, 3};
    case 10: return {0, 1, 2, 3};
    default: return {};
  }
}

String Beschreibungsende(int Tiefe, const String& ServerText) {
  switch (Tiefe) {
    case 1: return " und " + ServerText;
    case 2: return " und " + ServerText + " inkl. Laufwerke/Freigaben";
    case 3: return " und " + ServerText + " inkl. Drucker/Freigaben";
    case 10: return " und " + ServerText + " inkl. Laufwerke/Freigaben und Drucker/Freigaben";
    default: return "";
  }
}

bool Zarazuderud(int Art, const String& Auswahl, LaufZiel& Ziel, net::Enumerator& Aufzaehler, bool Melde, bool IpAdr,
                 bool MacAdr, const ScanNachschlag& Nachschlag) {
  const String domainWahl = kit::FT(1, Auswahl), serverWahl = kit::FT(2, Auswahl);
  NetworkBase basis(Aufzaehler, Ziel, IpAdr, MacAdr, Nachschlag);
  // The scan's error callback: with a code and a text a plain message box; the walk's own cases
  // carry either a code or a text, so none of them shows one.
  const NetScanRueckruf fehler = [&Ziel](int, uint32_t code, const String& text) {
    if (code != 0 && !text.empty()) Ziel.Meldung("NetworkBase::NetScan\r\rFehlertext: " + text, "");
  };
  bool gut = true;
  try {
    switch (Art) {
      case 0:
        Ziel.Log(" ", clBlue, 0);
        Ziel.Log("Folgende Domains/Workgroups gefunden:", clBlue, 0);
        if (!basis.NetScan(0, fehler, "", net::kDisplayDomain, net::kTypeAny, nullptr)) {
          Ziel.Log("=> Fehler beim Scan der Domains/Workgroups!?", clRed, 1);
          gut = false;
        }
        break;
      case 1:
        Ziel.Log(" ", clRed, 0);
        Ziel.Log("Folgende Server/PC gefunden:", clRed, 0);
        for (const String& satz : Ziel.Seitenliste(1)) {
          const String domain = kit::FT(1, satz);
          if (Melde)
            Ziel.Log("Suche nach folgenden Domain/Workgroup: " + domainWahl + "   Aktuell: " + domain, clGray, 0);
          if (!domainWahl.empty() && domainWahl != domain) continue;
          Ziel.DomainSatzSetzen(satz);
          if (!basis.NetScan(0, fehler, domain, net::kDisplayServer, net::kTypeAny, nullptr)) {
            Ziel.Log("=> Fehler beim Scan der Server/PC's!?", clRed, 1);
            gut = false;
          }
        }
        break;
      case 2:
      case 3: {
        const bool drucker = Art == 3;
        Ziel.Log(" ", clPurple, 0);
        Ziel.Log(drucker ? "Folgende Drucker/Freigaben gefunden:" : "Folgende Laufwerke/Freigaben gefunden:", clPurple,
                 0);
        for (const String& satz : Ziel.Seitenliste(7)) {
          const String host = kit::FT(2, satz);
          if (Melde) Ziel.Log("Suche nach folgendem Server/PC: " + serverWahl + "   Aktuell: " + host, clGray, 1);
          if (!serverWahl.empty() && serverWahl != host) continue;
          Ziel.DomainSatzSetzen(satz);
          if (basis.NetScan(0, fehler, "\\\\" + host, net::kDisplayShare, drucker ? net::kTypePrint : net::kTypeDisk,
                            nullptr)) {
            Ziel.Log(" ", drucker ? clGray : clPurple, 0);
          } else {
            // A server that cannot be reached ends neither kind: the next server is scanned.
            Ziel.Log(drucker ? "=> Fehler beim Scan der Drucker/Freigaben!?"
                             : "=> Fehler beim Scan der Laufwerke/Freigaben!?",
                     clRed, 1);
            gut = false;
          }
        }
        break;
      }
      default: break;
    }
  } catch (const std::exception& e) {
    if (kit::Debug()) Ziel.Meldung(String(e.what()), "FunktionNetzwerk::Zarazuderud()");
    return false;
  }
  return gut;
}

ScannerReiter::ScannerReiter(TForm1& Fenster) : Nachschlag(StandardNachschlag()), f_(Fenster) {
  Aufzaehler = [] { return net::NewEnumerator(); };
  // The scan-running panel (placed and captioned by the run).
  frm1_pan1_Info = bau::Neu<TPanel>(&f_, f_.frm1_tab1_Scanner, "frm1_pan1_Info", 8, 8, 247, 24);
  frm1_pan1_Info->BevelOuter = bvNone;
  frm1_pan1_Info->Visible = false;
}

void ScannerReiter::Bauen() {
  using bau::Neu;
  TTabSheet* blatt = f_.frm1_tab1_Scanner;

  frm1_grp1_Optionen = Neu<TGroupBox>(&f_, blatt, "frm1_grp1_Optionen", 30, 4, 560, 136);
  frm1_grp1_Optionen->Caption = "Angaben für Scans";
  const struct {
    TComboBox* ScannerReiter::*box;
    const char* name;
    const char* text;
    TButton* ScannerReiter::*knopf;
    const char* knopfName;
    const char* caption;
    TImage* ScannerReiter::*bild;
    const char* bildName;
  } kZeilen[] = {
      {&ScannerReiter::frm1_cb1_DomainWG, "frm1_cb1_DomainWG", "[alle Domains]", &ScannerReiter::frm1_btn1_ScanDomain,
       "frm1_btn1_ScanDomain", "Domains/Workgroups scannen", &ScannerReiter::frm1_img1_AuswahlLo1,
       "frm1_img1_AuswahlLo1"},
      {&ScannerReiter::frm1_cb1_ServerPC, "frm1_cb1_ServerPC", "[alle Server/PC's]",
       &ScannerReiter::frm1_btn1_ScanServer, "frm1_btn1_ScanServer", "Server/Arbeitsplätze scannen",
       &ScannerReiter::frm1_img1_AuswahlLo2, "frm1_img1_AuswahlLo2"},
      {&ScannerReiter::frm1_cb1_Laufwerk, "frm1_cb1_Laufwerk", "[alle Freigaben/Laufwerke]",
       &ScannerReiter::frm1_btn1_ScanFreigabe, "frm1_btn1_ScanFreigabe", "Laufwerke/Freigaben scannen",
       &ScannerReiter::frm1_img1_AuswahlLo3, "frm1_img1_AuswahlLo3"},
      {&ScannerReiter::frm1_cb1_Drucker, "frm1_cb1_Drucker", "[alle Drucker/Printserver]",
       &ScannerReiter::frm1_btn1_ScanDrucker, "frm1_btn1_ScanDrucker", "Drucker/Freigaben scannen",
       &ScannerReiter::frm1_img1_AuswahlLo4, "frm1_img1_AuswahlLo4"},
  };
  for (int i = 0; i < 4; ++i) {
    const auto& z = kZeilen[i];
    const int top = 22 + i * 28;
    TComboBox* box = Neu<TComboBox>(&f_, frm1_grp1_Optionen, z.name, 12, top, 210, 21);
    box->Text = z.text;
    TImage* bild = kit::NeuesSymbol(&f_, frm1_grp1_Optionen, z.bildName, 228, top + 2, 9, "Auswahlliste löschen",
                                    [this, i](TObject*) { AuswahlLoeschen(i); });
    TButton* knopf = Neu<TButton>(&f_, frm1_grp1_Optionen, z.knopfName, 252, top - 2, 190, 25);
    knopf->Caption = z.caption;
    this->*z.box = box;
    this->*z.bild = bild;
    this->*z.knopf = knopf;
  }
  frm1_btn1_ScanDomain->OnClick = [this](TObject*) { frm1_btn1_ScanDomainClick(); };
  frm1_btn1_ScanServer->OnClick = [this](TObject*) { frm1_btn1_ScanServerClick(); };
  frm1_btn1_ScanFreigabe->OnClick = [this](TObject*) { frm1_btn1_ScanFreigabeClick(); };
  frm1_btn1_ScanDrucker->OnClick = [this](TObject*) { frm1_btn1_ScanDruckerClick(); };
  frm1_btn1_ScanBoth = Neu<TButton>(&f_, frm1_grp1_Optionen, "frm1_btn1_ScanBoth", 452, 20, 96, 109);
  frm1_btn1_ScanBoth->Caption = "Alles";
  frm1_btn1_ScanBoth->OnClick = [this](TObject*) { frm1_btn1_ScanBothClick(); };
  frm1_lbl1_DomainWG = Neu<TLabel>(&f_, blatt, "frm1_lbl1_DomainWG", 600, 110, 170, 13);
  frm1_lbl1_DomainWG->Caption = "|||";
  frm1_btn1_Combos = Neu<TButton>(&f_, blatt, "frm1_btn1_Combos", 600, 80, 80, 25);
  frm1_btn1_Combos->Caption = "Combos";
  frm1_btn1_Combos->OnClick = [this](TObject*) { frm1_btn1_CombosClick(); };
  for (TControl* c : std::initializer_list<TControl*>{frm1_lbl1_DomainWG, frm1_btn1_Combos}) c->Visible = f_.oDebug;

  // The wait panel of the tab stands over the group box while a scan runs.
  TPanel* warten = frm1_pan1_Info;
  warten->SetBounds(150, 60, 247, 24);
  warten->Caption = "Bitte warten - Scanvorgang läuft...";
  warten->Color = clYellow;
  warten->Font->Color = clRed;
  warten->Font->Style = TFontStyles() << fsBold;
  warten->BevelOuter = bvRaised;

  frm1_clb1_Optionen = Neu<TCheckListBox>(&f_, blatt, "frm1_clb1_Optionen", 30, 4, 300, 112);
  for (const char* t : {"     Optionen:", "Scanergebnis in TEMP-Ordner sichern", "Scantextfiles mit Zeitstempel",
                        "Ausführliche Meldungen anzeigen", "Vor Scannen Auswahltexte löschen",
                        "IP-Adresse für Server/PC mit ermitteln", "Adapter für Server/PC mit ermitteln"})
    frm1_clb1_Optionen->Items->Add(t);
  frm1_clb1_Optionen->Visible = false;
  frm1_clb1_Optionen->OnClickCheck = [this](TObject*) { frm1_clb1_OptionenClickCheck(); };

  frm1_rtf1_Info = Neu<TRichEdit>(&f_, blatt, "frm1_rtf1_Info", 30, 146, 740, 214);
  frm1_rtf1_Info->ReadOnly = true;
  frm1_rtf1_Info->ScrollBars = ssBoth;

  const struct {
    TImage* ScannerReiter::*bild;
    const char* name;
    int symbol;
    const char* hint;
    int top;
  } kBilder[] = {
      {&ScannerReiter::frm1_img1_Optionen, "frm1_img1_Optionen", 0, "Optionen", 6},
      {&ScannerReiter::frm1_img1_Pfeil1, "frm1_img1_Pfeil1", 0, "Optionen", 40},
      {&ScannerReiter::frm1_img1_Pfeil2, "frm1_img1_Pfeil2", 0, "Optionen", 68},
      {&ScannerReiter::frm1_img1_Pfeil3, "frm1_img1_Pfeil3", 0, "Optionen", 96},
      {&ScannerReiter::frm1_img1_Hilfe, "frm1_img1_Hilfe", 2, "Online Hilfe", 146},
      {&ScannerReiter::frm1_img1_Export, "frm1_img1_Export", 8, "Exportieren", 166},
      {&ScannerReiter::frm1_img1_Schere, "frm1_img1_Schere", 9, "Aktuelle Anzeige löschen", 186},
      {&ScannerReiter::frm1_img1_ZWkopieren, "frm1_img1_ZWkopieren", 15, "Anzeige in Zwischenablage kopieren", 206},
      {&ScannerReiter::frm1_img1_ZW, "frm1_img1_ZW", 15, "Zwischenablage anzeigen", 226},
  };
  for (const auto& b : kBilder) {
    this->*b.bild = kit::NeuesSymbol(&f_, blatt, b.name, 6, b.top, b.symbol, b.hint);
  }
  for (TImage* i : {frm1_img1_Optionen, frm1_img1_Pfeil1, frm1_img1_Pfeil2, frm1_img1_Pfeil3})
    i->OnClick = [this](TObject*) { frm1_img1_OptionenClick(); };
  frm1_img1_Hilfe->OnClick = [](TObject*) { HilfeFunktion(1, 0, "Reiter Scanner", ""); };
  frm1_img1_Export->OnClick = [this](TObject*) { frm1_img1_ExportClick(); };
  frm1_img1_Schere->OnClick = [this](TObject*) { frm1_img1_SchereClick(); };
  frm1_img1_ZWkopieren->OnClick = [this](TObject*) { frm1_img1_ZWkopierenClick(); };
  frm1_img1_ZW->OnClick = [](TObject*) { ShowClipboardViewer(); };

  // The tool button "Scannen": the scanner tab and the domain scan.
  f_.frm1_symScannen->OnClick = [this](TObject*) {
    f_.Reiter(0);
    frm1_btn1_ScanDomainClick();
  };
}

void ScannerReiter::Log(const String& Text, TColor Farbe, int Leer) {
  TextRTF(Leer, Farbe, 8, "Arial", -1, frm1_rtf1_Info, Text);
}

void ScannerReiter::frm1_btn1_ScanServerClick() {
  frm1_btn1_ScanDomain->Tag = 1;
  frm1_btn1_ScanDomainClick();
}
void ScannerReiter::frm1_btn1_ScanFreigabeClick() {
  frm1_btn1_ScanDomain->Tag = 2;
  frm1_btn1_ScanDomainClick();
}
void ScannerReiter::frm1_btn1_ScanDruckerClick() {
  frm1_btn1_ScanDomain->Tag = 3;
  frm1_btn1_ScanDomainClick();
}
void ScannerReiter::frm1_btn1_ScanBothClick() {
  frm1_btn1_ScanDomain->Tag = 10;
  frm1_btn1_ScanDomainClick();
}

void ScannerReiter::frm1_btn1_ScanDomainClick() {
  const int tiefe = frm1_btn1_ScanDomain->Tag;
  frm1_btn1_ScanDomain->Tag = 0;
  Lauf(tiefe);
}

void ScannerReiter::Sperren(bool Gesperrt) {
  for (TTabSheet* t : {f_.frm1_tab2_Eintraege, f_.frm1_tab3_Liste, f_.frm1_tab4_Netzwerk, f_.frm1_tab5_Info})
    t->TabVisible = !Gesperrt;
  frm1_pan1_Info->Visible = Gesperrt;
  if (Gesperrt) frm1_pan1_Info->BringToFront();
  frm1_grp1_Optionen->Enabled = !Gesperrt;
  frm1_rtf1_Info->Enabled = !Gesperrt;
  f_.frm1_ToolBar1->Enabled = !Gesperrt;
  for (TToolButton* b :
       {f_.frm1_symScannen, f_.frm1_symSuchen, f_.frm1_symListe, f_.frm1_symCMD, f_.frm1_symKonfig, f_.frm1_symSchutz})
    b->Enabled = !Gesperrt;
  f_.frm1_ToolBar1->Repaint();
}

void ScannerReiter::Lauf(int Tiefe) {
  TStringGrid* liste = f_.zListe->frm1_grd3_Liste;
  TLabel* titel = f_.zListe->frm1_lbl3_Titel10;
  bool gesperrt = false;
  try {
    const String texte[4] = {frm1_cb1_DomainWG->Text(), frm1_cb1_ServerPC->Text(), frm1_cb1_Laufwerk->Text(),
                             frm1_cb1_Drucker->Text()};
    frm1_lbl1_DomainWG->Caption = "|||";
    for (TStringList* l :
         {f_.frm1_slDomains, f_.frm1_slServer, f_.frm1_slLaufwerke, f_.frm1_slDrucker, f_.frm1_slScanliste})
      l->Clear();

    frm1_rtf1_Info->Clear();
    frm1_rtf1_Info->PlainText = false;
    frm1_rtf1_Info->Paragraph->TabCount = 3;
    frm1_rtf1_Info->Paragraph->Tab[0] = 30;
    frm1_rtf1_Info->Paragraph->Tab[1] = 125;
    frm1_rtf1_Info->Paragraph->Tab[2] = 400;
    frm1_rtf1_Info->Enabled = false;
    Log("Scanvorgang gestartet - " + ZeitStempel(12, "") + ":", clRed, 1);
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();

    // The scan lock: undone on every way out below.
    gesperrt = true;
    Sperren(true);
    frm1_clb1_Optionen->Visible = false;
    if (TCheckListBox* o = f_.zEintraege->frm1_clb2_OptionenE) o->Visible = false;
    f_.zEintraege->frm1_pan2_Info->Visible = true;
    if (titel) titel->Caption = "Scanergebnis (0):";
    if (liste) {
      liste->Visible = false;
      liste->RowCount = 2;
      liste->Cells[0][1] = "";
    }
    f_.frm1_stbStatus->Panels->Items[0]->Text = "BITTE WARTEN... Scanvorgang vom Netzwerk ist aktiv...";
    f_.frm1_stbStatus->Panels->Items[1]->Text = "1";
    f_.frm1_stbStatus->Panels->Items[2]->Text = "Einträge: 0";
    f_.frm1_stbStatus->Repaint();
    Application->ProcessMessages();

    if (f_.oScanCombo)
      for (int i = 0; i < 4; ++i) AuswahlLoeschen(i);
    const String auswahl = ScanAuswahl(texte[0], texte[1], texte[2], texte[3]);

    // The walk on the worker; the GUI thread applies what it finds and lets the message loop run.
    FensterZiel fenster(f_, *this);
    GuiZiel gui(fenster);
    std::unique_ptr<net::Enumerator> aufzaehler = Aufzaehler();
    const std::vector<int> arten = ArtenDerTiefe(Tiefe);
    const bool melde = f_.oScanMelde, ip = f_.oScanIpAdr, mac = f_.oScanMacAdr;
    const ScanNachschlag nachschlag = Nachschlag;
    std::atomic<bool> fertig{false};
    std::exception_ptr fehler;
    std::thread arbeiter([&] {
      try {
        for (int art : arten) Zarazuderud(art, auswahl, gui, *aufzaehler, melde, ip, mac, nachschlag);
      } catch (...) {
        fehler = std::current_exception();
      }
      fertig = true;
      Application->Post([] {});
    });
    while (!fertig) {
      Application->WaitForWork(100);
      Application->ProcessMessages();
    }
    arbeiter.join();
    Application->ProcessMessages();
    if (fehler) std::rethrow_exception(fehler);
    // The window was closed while the walk ran: nothing is left to fill.
    if (!f_.frm1_slScanliste) {
      Screen->Cursor = crDefault;
      return;
    }

    const String beschreibung =
        "Scan von " + frm1_cb1_DomainWG->Text() + Beschreibungsende(Tiefe, frm1_cb1_ServerPC->Text());
    if (TLabel* info = f_.zEintraege->frm1_lbl2_Info) info->Caption = " " + ZeitStempel(12, "") + " " + beschreibung;
    Log("Scanvorgang durchgeführt: " + beschreibung, clBlack, 1);
    Log("", clOlive, 2);
    Log("Aktualisiere Reiter 'Scanliste' (" + ZeitStempel(12, "") + ").  Bitte warten...", clOlive, 0);

    int n = f_.frm1_slScanliste->Count;
    if (liste) {
      const bool leer = n == 0;
      if (leer) n = 1;
      liste->RowCount = n + 1;
      liste->Cells[0][1] = "";
      for (int i = 0; i < n; ++i) liste->Cells[0][i + 1] = leer ? String(kKeineDaten) : f_.frm1_slScanliste->Strings[i];
      liste->Repaint();
      liste->Visible = true;
    } else if (n == 0) {
      n = 1;
    }
    Anzahl = n;
    f_.iBalkenSchritt = n / 10 < 1 ? 1 : n / 10;

    if (f_.oScanFiles || f_.oDebug) {
      const String praefix = f_.zTempPfad + (f_.oScanZeit ? ZeitStempel(7, "") : String());
      const struct {
        TStringList* l;
        const char* name;
      } dateien[] = {{f_.frm1_slDomains, " Domainliste.txt"},
                     {f_.frm1_slServer, " Serverliste.txt"},
                     {f_.frm1_slLaufwerke, " Drivesliste.txt"},
                     {f_.frm1_slDrucker, " Printerliste.txt"},
                     {f_.frm1_slScanliste, " Debugscanliste.txt"}};
      for (const auto& d : dateien) d.l->SaveToFile(praefix + d.name);
      if (!f_.oDebug) f_.Ordner(f_.zTempPfad);
    }
    Log("Aktualisierung im Reiter 'Scanliste' beendet (" + ZeitStempel(12, "") + ")", clOlive, 0);
    Screen->Cursor = crDefault;

    if (f_.oAutoScan)
      if (TButton* aktuell = f_.zEintraege->frm1_btn2_Aktuell) aktuell->Click();

    f_.frm1_proBalken->Position = 0;
    if (titel) titel->Caption = "Scanergebnis (" + IntToStr(n) + "):";
    f_.zEintraege->frm1_pan2_Info->Visible = false;
    gesperrt = false;
    Sperren(false);

    if (liste && liste->RowCount > 1) {
      liste->TopRow = 1;
      bool darf = true;
      if (liste->OnSelectCell) liste->OnSelectCell(liste, 0, 1, darf);
    }
    Log(" ", clGray, 2);
    Log("Scanvorgang beendet - " + ZeitStempel(12, ""), clGray, 1);
    f_.frm1_stbStatus->Panels->Items[0]->Text = " Letzter Scan (Anzahl: " + IntToStr(n) + "): " + ZeitStempel(12, "");
    f_.frm1_stbStatus->Panels->Items[1]->Text = "0";
    f_.frm1_stbStatus->Panels->Items[2]->Text = "Einträge: " + IntToStr(n);
    f_.frm1_stbStatus->Repaint();
    Screen->Cursor = crDefault;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    if (gesperrt) Sperren(false);
    frm1_rtf1_Info->Enabled = true;
    Application->MessageBox(String(e.what()), " TForm1::frm1_btn1_ScannenClick()", MB_OK | MB_ICONERROR);
  }
}

void ScannerReiter::frm1_btn1_CombosClick() {
  const int tag = frm1_btn1_Combos->Tag;
  frm1_btn1_Combos->Tag = 0;
  try {
    const bool laden = tag < 10;
    const int nr = laden ? tag : tag - 10;
    TComboBox* box = nullptr;
    const char* datei = nullptr;
    String standard;
    switch (nr) {
      case 0: box = frm1_cb1_DomainWG, datei = "Auswahltexte_DomainsWorkgroups.txt", standard = kStandard[0]; break;
      case 1: box = frm1_cb1_ServerPC, datei = "Auswahltexte_ServerPC.txt", standard = kStandard[1]; break;
      case 2: box = frm1_cb1_Laufwerk, datei = "Auswahltexte_LaufwerkeFreigaben.txt"; break;
      case 3: box = frm1_cb1_Drucker, datei = "Auswahltexte_DruckerFreigaben.txt"; break;
      case 9:
        box = f_.zNetzwerk->frm1_cb4_HostAdr, datei = "Auswahltexte_HostIpAdressen.txt", standard = kStandardHost;
        break;
      default: return;
    }
    if (tag < 0 || tag > 19) return;
    const String pfad = f_.zKonfigPfad + datei;
    if (laden) {
      box->Items->Clear();
      if (FileExists(pfad)) box->Items->LoadFromFile(pfad);
      if (!standard.empty() && !EnthaeltOhneFall(box->Items, standard)) box->Items->Add(standard);
      if (box->Items->Count > 0) box->ItemIndex = 0;
    } else {
      box->Items->SaveToFile(pfad);
    }
  } catch (const std::exception& e) {
    Application->MessageBox(String(e.what()), "TForm1::frm1_btn1_CombosClick()", MB_OK | MB_ICONERROR);
  }
}

void ScannerReiter::AuswahlLoeschen(int Box) {
  TComboBox* boxen[] = {frm1_cb1_DomainWG, frm1_cb1_ServerPC, frm1_cb1_Laufwerk, frm1_cb1_Drucker};
  if (Box < 0 || Box > 3) return;
  boxen[Box]->Items->Clear();
  boxen[Box]->Items->Add(kStandard[Box]);
  boxen[Box]->ItemIndex = 0;
}

void ScannerReiter::frm1_clb1_OptionenClickCheck() {
  const int tag = frm1_clb1_Optionen->Tag;
  frm1_clb1_Optionen->Tag = 0;
  bool* flags[] = {&f_.oScanFiles, &f_.oScanZeit, &f_.oScanMelde, &f_.oScanCombo, &f_.oScanIpAdr, &f_.oScanMacAdr};
  if (tag == 0) {
    for (int i = 0; i < 6; ++i) *flags[i] = frm1_clb1_Optionen->Checked[i + 1];
  } else if (tag == 99) {
    frm1_clb1_Optionen->Header[0] = true;
    for (int i = 0; i < 6; ++i) frm1_clb1_Optionen->Checked[i + 1] = *flags[i];
  }
}

void ScannerReiter::frm1_img1_OptionenClick() {
  frm1_clb1_Optionen->Visible = !frm1_clb1_Optionen->Visible;
  if (frm1_clb1_Optionen->Visible) frm1_clb1_Optionen->BringToFront();
}

void ScannerReiter::frm1_img1_ExportClick() {
  scanner::Exportieren(4, 40, 0, String("Scanergebnis"), String(), static_cast<TObject*>(frm1_rtf1_Info));
}

void ScannerReiter::frm1_img1_SchereClick() { frm1_rtf1_Info->Clear(); }

void ScannerReiter::frm1_img1_ZWkopierenClick() {
  frm1_rtf1_Info->SelectAll();
  frm1_rtf1_Info->CopyToClipboard();
  frm1_rtf1_Info->SelStart = 0;
  frm1_rtf1_Info->SelLength = 0;
  ShowClipboardViewer();
}

}  // namespace scanner
