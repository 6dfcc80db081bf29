#pragma once
// Inside the rack group window: what its source files share.
#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/objects/state/racks.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/racks/schrankgruppe/schrankgruppe.h"
#include "app/racks/schrankstreifen.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace gruppe27 {

// The main window's rack list and device list (nullptr without them).
TStringGrid* Schrankliste();
TStringGrid* Geraeteliste();
// The main window's current device (its label's caption; "" without one).
String AktuellesGeraet();
// The record of a device of the main window's list by its name ("" when it is not there).
String GeraetSatz(const String& name);
// The row of a device in the main window's list (-1 when it is not there).
int GeraetZeile(const String& name);
// The background colour number of a device type, as the type colours give it ("|bg|fg|").
String Typfarbe(const String& typ);

// The column titles and layouts of the run-time rack grids.
constexpr const char* kTitel =
    "| Nr.| | HE| xy| Bezeich.| Panel| Gerät| Schrankansicht| | Leitung| Bemerkung| Alle Daten| Merkfeld Patchkabel| "
    "Reserve| Reserve|";
constexpr const char* kSpalten = "|0|0|20|0|0|40|40|335|5|0|0|0|0|0|0|";
constexpr const char* kSpaltenNurSchrank = "|0|0|0|0|0|0|0|335|0|0|0|0|0|0|0|";
constexpr const char* kGeraetText = "            Aktuelles Gerät:  ";

}  // namespace gruppe27
