#pragma once
// Inside the line editor: what its source files share.
#include "app/components/bauen.h"
#include "app/foundation/pipe.h"
#include "app/lines/leitungsdaten.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/mainform.h"
#include "app/racks/editorintern.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace editor23 {

inline String F(int n, const String& satz) { return DateiPipe(1, n, satz, ""); }
inline String FT(int n, const String& satz) { return DateiPipe(1, n, satz, "!!"); }

constexpr TColor kBlassblau = static_cast<TColor>(0xFFEEDD);  // red 221, green 238, blue 255
constexpr TColor kStahlblau = static_cast<TColor>(0xEEDDCC);  // 204, 221, 238
constexpr TColor kRosa = static_cast<TColor>(0xFFDDFF);       // 255, 221, 255
constexpr TColor kHellgrau = static_cast<TColor>(0xB0B0B0);   // 176, 176, 176
constexpr TColor kHimmelblau = static_cast<TColor>(0xF0CAA6); // 166, 202, 240
constexpr TColor kGrauHg = static_cast<TColor>(0xEEEEEE);

// The line editor's section in the program's settings file.
inline const char* const kSektion = "SchrankLtg";

inline const char* const kOhneDB =
    "Schränke bearbeiten - keine aktive Datenbankverbindung!?\r\rEine Bearbeitung der Schränke ist ohne DB Anbindung "
    "nicht möglich!";

inline bool Verbunden() { return Form1 && Form1->Connected(); }
inline bool Beobachter() { return Form1 && Form1->ObserverMode(); }
inline bool Debug() { return Form1 && Form1->oDebug; }
inline String Benutzer() { return DateiPipe(1, 1, Form1->zAktBenutzer, "!!"); }
inline String Computer() { return Trim(String(Form1->frm1_lblPCName->Caption())); }

// The text before `trenner` (the whole text when it is missing), trimmed.
inline String Vor(const String& text, const String& trenner) {
  const int p = Pos(trenner, text);
  return Trim(p > 0 ? Copy(text, 1, p - 1) : text);
}

// A box with a question; true for Yes. `zweite`: No is preselected.
inline bool Frage(const String& text, const String& caption, unsigned icon, bool zweite = true) {
  return Application->MessageBox(text, caption, MB_YESNO | icon | (zweite ? MB_DEFBUTTON2 : 0)) == IDYES;
}

// One line of text in Arial 8 on a background (the rack editor's).
using editor14::Zeile;

// The rack record of a rack from the main window's rack list, "" when it is not listed.
String ListenSatz(const String& name);

// A tab's marker: a thin red bar under the button of page `seite`, hidden until the tab's content
// asks for attention.
TLabel* Reitermarke(TForm23* f, const char* name, int seite);

// A symbol of the program's symbol list drawn transparent at x, y.
void Symbol(TCanvas* c, int nr, int x, int y);

// The panel header of row r of a rack grid: rack, its height units and location, the panel's height
// units and number, name and type as label and value pairs (portliste.cpp).
String PanelKopf(const TStringGrid* g, int r);

}  // namespace editor23
