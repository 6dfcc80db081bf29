#pragma once
// The frame of the record dialogs of the system (Velorin_6's, the scanner's and the database
// editor's record dialogs and the editor's field administration): the menu bar, the title line,
// the navigation bar with its seven images and the index label, and the columns of function images
// beside the grid, built alike from tables of the items and images each dialog shows.
#include <initializer_list>

#include "app/foundation/kit/kit.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/stdctrls.h"

namespace datenfeld {

// One item of a dialog's menu: the member it goes into (nullptr: none) and its entry of the depth
// table.
struct Menueplatz {
  TMenuItem** Ziel;
  kit::Menuepunkt Punkt;
};

// The menu under Wurzel from its depth table (kit::MenueBauen), each item put into its member; the
// titles carry Tag 9999, which the menu painter draws as titles.
void MenueBauen(TComponent* Owner, TMenuItem* Wurzel, std::initializer_list<Menueplatz> Plaetze);

// One image of a row or column of symbol images: the member it goes into, its component name, its
// symbol and its hint.
struct Symbolplatz {
  TImage** Ziel;
  const char* Name;
  int Symbol;
  const char* Hint;
};

// The images of Plaetze in their order, owned by Owner on Parent: the first at Left, Top, each next
// one dx, dy further; with the hand cursor when Zeiger.
void Symbolreihe(TComponent* Owner, TWinControl* Parent, int Left, int Top, int dx, int dy,
                 std::initializer_list<Symbolplatz> Plaetze, bool Zeiger);

// Where a dialog's head stands and how it looks: the title line at (40, Oben), TitelBreite wide, on
// TitelFarbe; the navigation bar 22 pixels below it; the index label at (240, IndexOben),
// IndexBreite wide; the bar's images with the hand cursor when Zeiger.
struct Kopfart {
  int Oben;
  int TitelBreite;
  TColor TitelFarbe;
  int IndexOben;
  int IndexBreite;
  bool Zeiger;
};

struct Kopf {
  TLabel* Titel;
  TPanel* Navi;
  TLabel* Index;
};

// The head on f, its controls named Praefix + "lblTitel", "panNavi" and "lblIndex": a centred bold
// blue title, the bar with the seven images of Navi 26 pixels apart, a green index label.
Kopf KopfBauen(TForm* f, const char* Praefix, const Kopfart& Art, std::initializer_list<Symbolplatz> Navi);

}  // namespace datenfeld
