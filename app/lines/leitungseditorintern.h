#pragma once
// Inside the line editor: what its source files share.
#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/lines/host.h"
#include "app/lines/leitungsdaten.h"
#include "app/lines/leitungseditor.h"
#include "app/objects/state/racks.h"
#include "app/racks/schrankdaten.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schranksperre.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace editor23 {

// The shared kit: pipe fields, the program's state, the question box, the cell line and symbols.
using kit::Benutzer;
using kit::Beobachter;
using kit::Computer;
using kit::Debug;
using kit::F;
using kit::Frage;
using kit::FT;
using kit::Symbol;
using kit::Verbunden;
using kit::Zeile;

// The line editor's section in the program's settings file.
inline const char* const kSektion = "SchrankLtg";

// The rack views' options the line editor shares with the main window; a program without them
// gives defaults of its own.
RackOptions& Schrankoptionen();

inline const char* const kOhneDB =
    "Schränke bearbeiten - keine aktive Datenbankverbindung!?\r\rEine Bearbeitung der Schränke ist ohne DB Anbindung "
    "nicht möglich!";

// The text before `trenner` (the whole text when it is missing), trimmed.
inline String Vor(const String& text, const String& trenner) {
  const int p = Pos(trenner, text);
  return Trim(p > 0 ? Copy(text, 1, p - 1) : text);
}

// The rack record of a rack from the main window's rack list, "" when it is not listed.
String ListenSatz(const String& name);

// A tab's marker: a thin red bar under the button of page `seite`, hidden until the tab's content
// asks for attention.
TLabel* Reitermarke(velorin6::TForm23* f, const char* name, int seite);

// The panel header of row r of a rack grid: rack, its height units and location, the panel's height
// units and number, name and type as label and value pairs (portliste.cpp).
String PanelKopf(const TStringGrid* g, int r);

}  // namespace editor23
