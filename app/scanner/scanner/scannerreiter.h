#pragma once
// The scanner's first tab "Scanner  F2": the four choice boxes with their scan buttons and reset
// images, "Alles", the scan options, the scan log and its images, and the scan run.
//
// The scan run (frm1_btn1_ScanDomainClick) marks the run on the GUI thread, then walks the network
// on a worker: FunktionNetzwerk::Zarazuderud per kind, NetworkBase::NetScan per domain or server.
// Everything the walk finds (rows, choice-box texts, side records, log lines, the current-domain
// record) reaches the GUI thread in the order found through Synchronize; the GUI thread lets the
// message loop run meanwhile, with the tab's group box, the log and the tool bar disabled and four
// tabs hidden (the scan lock), which every way out of the run undoes.
#include <functional>
#include <vector>

#include "app/scanner/scanner/netscan.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TGroupBox;
class TComboBox;
class TButton;
class TImage;
class TLabel;
class TPanel;
class TCheckListBox;
class TRichEdit;
class TStringList;

namespace scanner {

class TForm1;

// What a kind's walk reaches besides NetScan's finds: its log lines, the side lists it reads and
// the current-domain record it sets.
class LaufZiel : public ScanZiel {
 public:
  // A log line in the scan log, then Leer empty lines.
  virtual void Log(const String& Text, TColor Farbe, int Leer) = 0;
  // The records of a side list (1 domains, 7 servers) as they stand.
  virtual std::vector<String> Seitenliste(int Art) = 0;
  virtual void DomainSatzSetzen(const String& Satz) = 0;
};

// The scan selection record: "|" domain "|" server "|" drive "|" printer "||", each the trimmed
// text or "" when it contains "[alle".
String ScanAuswahl(const String& Domain, const String& Server, const String& Laufwerk, const String& Drucker);

// FunktionNetzwerk::Zarazuderud: scans one kind (0 domains and workgroups, 1 servers and PCs, 2
// drives and shares, 3 printer shares) with the scan selection record. The printer scan goes on
// past a server that fails (its line is logged); the result is no when any NetScan call failed.
// Options: oScanMelde, oScanIpAdr, oScanMacAdr.
bool Zarazuderud(int Art, const String& Auswahl, LaufZiel& Ziel, net::Enumerator& Aufzaehler, bool Melde, bool IpAdr,
                 bool MacAdr, const ScanNachschlag& Nachschlag);

// The kinds a depth runs, and the end of its description (the server box's text untrimmed).
std::vector<int> ArtenDerTiefe(int Tiefe);
String Beschreibungsende(int Tiefe, const String& ServerText);

class ScannerReiter {
 public:
  // Makes the scan-running panel, the tab's first control in the window's creation order; Bauen()
  // makes the rest.
  explicit ScannerReiter(TForm1& Fenster);
  void Bauen();

  // "Bitte warten - Scanvorgang läuft...": in front of the scan controls while a scan runs.
  TPanel* frm1_pan1_Info;

  TGroupBox* frm1_grp1_Optionen;
  TComboBox *frm1_cb1_DomainWG, *frm1_cb1_ServerPC, *frm1_cb1_Laufwerk, *frm1_cb1_Drucker;
  TButton *frm1_btn1_ScanDomain, *frm1_btn1_ScanServer, *frm1_btn1_ScanFreigabe, *frm1_btn1_ScanDrucker,
      *frm1_btn1_ScanBoth, *frm1_btn1_Combos;
  TImage *frm1_img1_AuswahlLo1, *frm1_img1_AuswahlLo2, *frm1_img1_AuswahlLo3, *frm1_img1_AuswahlLo4;
  TLabel* frm1_lbl1_DomainWG;
  TCheckListBox* frm1_clb1_Optionen;
  TRichEdit* frm1_rtf1_Info;
  TImage *frm1_img1_Optionen, *frm1_img1_Pfeil1, *frm1_img1_Pfeil2, *frm1_img1_Pfeil3, *frm1_img1_Hilfe,
      *frm1_img1_Export, *frm1_img1_Schere, *frm1_img1_ZWkopieren, *frm1_img1_ZW;

  void frm1_btn1_ScanDomainClick();
  void frm1_btn1_ScanServerClick();
  void frm1_btn1_ScanFreigabeClick();
  void frm1_btn1_ScanDruckerClick();
  void frm1_btn1_ScanBothClick();
  void frm1_btn1_CombosClick();
  // Reset image 1 to 4 (0-based here).
  void AuswahlLoeschen(int Box);
  void frm1_clb1_OptionenClickCheck();
  void frm1_img1_OptionenClick();
  void frm1_img1_ExportClick();
  void frm1_img1_SchereClick();
  void frm1_img1_ZWkopierenClick();

  // The enumerator and look-ups of the next runs (tests put their own in).
  std::function<std::unique_ptr<net::Enumerator>()> Aufzaehler;
  ScanNachschlag Nachschlag;
  // How many rows the last run listed.
  int Anzahl = 0;

 private:
  TForm1& f_;
  void Lauf(int Tiefe);
  void Log(const String& Text, TColor Farbe, int Leer);
  void Sperren(bool Gesperrt);
};

}  // namespace scanner
