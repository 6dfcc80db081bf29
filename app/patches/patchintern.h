#pragma once
// Inside the patch dialog: what its source files share.
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/patches/geraetpatch/geraetpatch.h"
#include "app/patches/host.h"
#include "app/patches/patchdaten.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/forms.h"

class TStringGrid;

namespace patchdialog {

// The window of a caller code: 1 (and below) the main window, 25 the trace, 35 the assistant.
TCustomForm* Aufrufer(int code);
// The rack record of the main window's rack list whose name is `schrank` ("" when none).
String SchrankSatz(const String& schrank);
// The zoom and picture buttons of the rack view.
void SchrankansichtBinden(velorin6::TForm13& f);

// The program's main window enabled or disabled (a dialog of this area keeps it disabled while it
// is open); nothing without a program window.
inline void Hauptfenster(bool an) {
  if (Program()) Program()->Window()->Enabled = an;
}
// The main window's device list (nullptr without a patch host).
inline TStringGrid* Geraeteliste() { return Patchhost() ? Patchhost()->PatchGeraeteliste() : nullptr; }
// The record and the name of the device tab's current device ("" without a patch host).
inline String Geraetesatz() { return Patchhost() ? Patchhost()->PatchGeraetesatz() : String(); }
inline String Geraetename() { return Patchhost() ? Patchhost()->PatchGeraetename() : String(); }
// The main window's tool bar repainted after a dialog of this area closed.
inline void WerkzeugleisteZeichnen() {
  if (Program()) Program()->RepaintToolBar();
}

// A dialog's position and size as its settings keep them. The keys are written only while the
// program keeps window positions (kunde.ini [Optionen] Koordinaten).
struct Fensterlage {
  int x = 0, y = 0, b = 0, h = 0;
};
// The position read through the dialog's rows; a corner off the screen moves to 1.
Fensterlage LageLesen(const TIniFile& ini, const std::vector<einstellung::Zeile<Fensterlage>>& zeilen);
// The window's position written through the same rows, when the program keeps positions.
void LageSchreiben(TIniFile& ini, const TCustomForm& f, const std::vector<einstellung::Zeile<Fensterlage>>& zeilen);

}  // namespace patchdialog
