#pragma once
// NetworkBase::NetScan: one branch of the network neighbourhood walked through the enumerator of
// platform/net (enumerator.h), depth first, down to containers of the requested display type or to
// the shares of a server. Every entry met becomes a scan row; domains, servers, shares and printer
// shares also reach their choice box, the scan log and their side list. The walk runs on the scan
// run's worker; what it finds goes to a ScanZiel, which hands it to the GUI thread in order.
#include <cstdint>
#include <functional>

#include "platform/net/enumerator.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

namespace scanner {

// What the walk finds, in the order found. The scan run's target applies it to the main window.
struct ScanEintrag {
  String Zeile;     // the scan row, to frm1_slScanliste
  int Art = 0;      // working kind: 1, 7, 11, 12 add to a choice box, the log and a side list
  String Name;      // the choice-box text
  String Satz;      // the side record
  String LogZeile;  // the log line
  TColor Farbe = clBlack;
};

class ScanZiel {
 public:
  virtual ~ScanZiel() = default;
  // The current-domain record (caption of frm1_lbl1_DomainWG).
  virtual String DomainSatz() = 0;
  virtual void Eintrag(const ScanEintrag& e) = 0;
  // Status panel 0 (repainted).
  virtual void Status(const String& Text) = 0;
  // A plain message box with its caption.
  virtual void Meldung(const String& Text, const String& Titel) = 0;
};

// The per-server look-ups: the address of a host (IpFunktionen mode 0) and its adapter data
// (MacFunktionen mode 1). Each runs within its limit (5 s, 10 s); a look-up that takes longer
// leaves its field empty.
struct ScanNachschlag {
  std::function<String(const String&Host)> Adresse, Adapter;
  int AdresseMs = 5000, AdapterMs = 10000;
};
// The look-ups the scan run uses: the address by net::HostAddress ("Error IP!" when it is not
// found); the adapter data by the adapter query of the network tools (AdapterDaten, as
// MacFunktionen gives it), or by the function set with AdapterAbfrageSetzen (an empty function
// goes back to the adapter query).
ScanNachschlag StandardNachschlag();
void AdapterAbfrageSetzen(std::function<String(const String& Host)> Abfrage);

// The error sink: user value, error code, error text.
using NetScanRueckruf = std::function<void(int, uint32_t, const String&)>;

// Type name (field 2) and kind code (field 16) of a display type, before the resource type turns
// kinds 8 and 9 into 11 or 12.
struct Anzeigeart {
  const char* Typname;
  int Art;
};
Anzeigeart ArtDerAnzeige(uint32_t DisplayType);

// A scan row of 20 fields: "|" and each field followed by "|".
String ScanZeile(const String (&Felder)[21]);

// The text shown in fields 5 and 6 while their option is off.
inline constexpr const char* kOptionAus = "<Option deaktiviert>";

class NetworkBase {
 public:
  NetworkBase(net::Enumerator& Aufzaehler, ScanZiel& Ziel, bool IpAdr, bool MacAdr, ScanNachschlag Nachschlag);
  // Walks from the start resource (nullptr: the container named RemoteName, "" the network's top).
  // True when this level was opened and closed without error; errors go to Rueckruf.
  bool NetScan(int Benutzer, const NetScanRueckruf& Rueckruf, String RemoteName, uint32_t DisplayType,
               uint32_t ResourceType, const net::NetResource* Start);

 private:
  net::Enumerator& aufzaehler_;
  ScanZiel& ziel_;
  bool ipAdr_, macAdr_;
  ScanNachschlag nachschlag_;
};

}  // namespace scanner
