#pragma once
// Inside the patch dialog: what its source files share.
#include "app/foundation/pipe.h"
#include "app/mainwindow/mainform.h"
#include "app/patches/geraetpatch.h"
#include "app/patches/patchdaten.h"
#include "platform/vcl/core/sysutils.h"

class TStringGrid;

namespace patchdialog {

constexpr TColor kHellgruen = static_cast<TColor>(0x00EEFFEE);  // RGB 238, 255, 238
constexpr TColor kHellgrau = static_cast<TColor>(0x00EEEEEE);   // RGB 238, 238, 238
constexpr TColor kInfoGrau = static_cast<TColor>(0x00B0B0B0);   // RGB 176, 176, 176

inline String FT(const String& satz, int n) { return DateiPipe(1, n, satz, "!!"); }
inline bool Verbunden() { return Form1 && Form1->Connected(); }
inline bool Debug() { return Form1 && Form1->oDebug; }

// A question box (No preselected); true for Yes.
inline bool Frage(const String& text, const String& caption, unsigned icon) {
  return Application->MessageBox(text, caption, MB_YESNO | icon | MB_DEFBUTTON2) == IDYES;
}

// One line of text in Arial 8 on a background, 1 pixel in from the left and 2 from the right,
// vertically centred; `grau` follows the text in grey.
void Zeile(TCanvas* c, const TRect& r, const String& text, TColor farbe, TColor hg, const String& grau = "");
// A one-pixel frame around a rectangle.
void Rahmen(TCanvas* c, const TRect& r, TColor farbe);
// The window of a caller code: 1 (and below) the main window, 25 the trace, 35 the assistant.
TCustomForm* Aufrufer(int code);
// The rack record of the main window's rack list whose name is `schrank` ("" when none).
String SchrankSatz(const String& schrank);
// The zoom and picture buttons of the rack view.
void SchrankansichtBinden(TForm13& f);

}  // namespace patchdialog
