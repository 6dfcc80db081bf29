#pragma once
// The smaller texts of the line editor without window: the port table of the tab "Panelinfo" and
// the line grid's titles record for the export with rack and panel.
#include <vector>

#include "platform/vcl/core/types.h"

namespace panelinfo {

// The text that stands for a panel without port line entries.
inline constexpr const char* kKeinePorts = "*>Keine Portdaten vorhanden<,,,,*";

// The lines of the port table: the panel's port line list (entries ended by "*"; a text shorter
// than 3 characters counts as kKeinePorts) entry by entry up to the first empty one (at most 999),
// each with its "," as tabs, trimmed (tabs of empty values at the end go with the trimming).
std::vector<String> PortZeilen(const String& liste);

// The titles record of the export: field 1 the rack + " / Nr.:", field 2 the panel line (cut before
// its first "(HE", trimmed) + " / ID:".
String ExportTitel(const String& titel, const String& schrank, const String& panelzeile);

}  // namespace panelinfo
