#pragma once
// Inside the rack editor: what its source files share.
#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/objects/state/racks.h"
#include "app/racks/host.h"
#include "app/racks/schrankdaten.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schranksperre.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace editor14 {

// The shared kit under the names the editor's files use.
using kit::Benutzer;
using kit::Beobachter;
using kit::Computer;
using kit::Debug;
using kit::F;
using kit::Frage;
using kit::FT;
using kit::Verbunden;
using kit::Zeile;

inline const char* const kOhneDB =
    "Schränke bearbeiten - keine aktive Datenbankverbindung!?\r\rEine Bearbeitung der Schränke ist ohne DB Anbindung "
    "nicht möglich!";
inline const char* const kSchrankWaehlen =
    "Bitte wählen Sie erst einen gültigen Schrank in der Auswahlliste oben links aus.";

// A grid cell's text.
inline String Z(const TStringGrid* g, int c, int r) { return g->Cells[c][r]; }

// The program's main window (nullptr without one): the owner of the controls the editor reaches by name.
inline TForm* Hauptfenster() { return Program() ? Program()->Window() : nullptr; }

// The main window's device list (nullptr without one).
inline TStringGrid* Geraeteliste() { return Schrankhost() ? Schrankhost()->Geraeteliste() : nullptr; }

// The main window's rack options; a program without them gets options of its own (the defaults).
inline RackOptions& Schrankoptionen() {
  static RackOptions eigene;
  SchrankHost* h = Schrankhost();
  return h ? h->Schrankoptionen() : eigene;
}

// The box of a rack locked by another workstation.
inline void FremdeSperre(const String& name, const String& sperre) {
  Application->MessageBox("Der Schrank >" + name +
                              "< kann zur Zeit nicht\rbearbeit werden, da dieser in Bearbeitung "
                              "ist.\r\rAktueller Schutzstatus:\r\r" +
                              sperre,
                          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
}

// Empties the system clipboard when it holds a panel entry (the panel clipboard); other text stays.
void PanelAblageLeeren();

}  // namespace editor14

namespace schrankhilfe {
// Binds the help images and help menu items to their topics.
void Binden(velorin6::TForm14& f);
}  // namespace schrankhilfe
