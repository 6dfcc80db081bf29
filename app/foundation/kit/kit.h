#pragma once
// The shared kit of every program's dialogs: the program's state as the dialogs ask for it (through
// the program window), the field shortcuts of pipe records, the question box, the one-line cell
// painter, the grid style of owner-drawn lists with its cell, sort-mark and selection painters, the
// tab painter and the program's symbols. A dialog uses these instead of helpers of its own.
#include <functional>
#include <optional>

#include "app/foundation/farben.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TBitmap;
class TCanvas;
class TComponent;
class TImage;
class TImageList;
class TMenuItem;
class TWinControl;
struct TRect;

namespace kit {

// Field n of a pipe record as it stands, and trimmed.
String F(int n, const String& Satz);
String FT(int n, const String& Satz);

// The program's state: connected to its database as far as it has shown it, observer mode on,
// debug mode on; false while no program window exists.
bool Verbunden();
bool Beobachter();
bool Debug();
// The logged-in user's name (field 1 of the user record) and this computer's name as the window
// shows it (trimmed).
String Benutzer();
String Computer();

// A question box with Yes and No; true for Yes. `neinVorgabe`: No is preselected.
bool Frage(const String& Text, const String& Caption, unsigned Icon, bool NeinVorgabe = true);

// One line of text in a cell: the background filled, the text in Arial 8 (bold on request),
// vertically centred, 1 pixel in from the left and 2 from the right; `Grau` follows the text in
// grey (farbe::kMittelgrau). The brush is left solid.
void Zeile(TCanvas* c, const TRect& r, const String& Text, TColor Farbe, TColor Hintergrund, const String& Grau = "",
           bool Fett = false);
// The frame lines of a cell of an owner-drawn list in Linie: along the bottom edge of r (Unten, from
// its left edge to one pixel short of its right edge) and along its right edge (Rechts, full height).
void Linien(TCanvas* c, const TRect& r, TColor Linie, bool Unten, bool Rechts);
// The frame lines and the text of a cell of an owner-drawn list, after its ground is filled: a line
// along the bottom edge (Unten) and along the right edge (Rechts) of r in Linie, then a blank and
// the text in Arial 8, plain, on one line, vertically centred, in r with its left edge one pixel
// further right, its top one pixel higher and its right edge two pixels further left. The brush is
// left clear.
void Zelle(TCanvas* c, const TRect& r, TColor Linie, bool Unten, bool Rechts, TColor Schrift, const String& Text);

// How a whole cell of an owner-drawn list is drawn: its ground, the colour of its frame lines and
// which of them it gets, its text colour, and where its text sits: with a blank in front or as it
// is, in r with its top `Oben` pixels below r's top (Zelle: -1, one pixel higher). `Schmal`: the
// ground stops one pixel short of the right edge (the fixed cells of some lists), the lines and the
// text still take the whole cell.
struct Zellart {
  TColor Grund = clWhite, Linie = clSkyBlue, Schrift = clBlack;
  bool Unten = false, Rechts = false;
  bool Blank = true;
  int Oben = -1;
  bool Schmal = false;
};
// A whole cell: r filled in its ground, then the lines and the text as Zelle draws them, the text
// placed as the Zellart says. The brush is left solid.
void ZelleGanz(TCanvas* c, const TRect& r, const Zellart& Art, const String& Text);
// A one-pixel frame around a rectangle, its inside left as it is.
void Rahmen(TCanvas* c, const TRect& r, TColor Farbe);
// An item of the personal-list boxes of the search dialogs: white ground for odd item positions,
// silver-grey for even ones and for a disabled box; the text navy (grey when disabled) in Arial 8,
// 2 pixels from the left, vertically centred.
void Listeneintrag(TCanvas* c, const TRect& r, int Index, bool Aktiv, const String& Text);

// The parts of an owner-drawn list that are drawn differently: the header row, the row numbers
// in column 0 and the data cells.
enum class Teil { Kopf, Nummer, Daten };

// The look of an owner-drawn list. What its user ticks in the list's option list: a line at the
// right edge of every cell (RahmenS), a line under every cell (RahmenZ), every second row grey
// (ZeileOdd). Its fixed parts, as each program sets them for its lists (the defaults are those
// most lists use): the colours of each part and of the frame round the selected cell, the column
// it is sorted by and the symbols that mark it. A window keeps one for each of its lists.
struct Gitterstil {
  bool RahmenS = true, RahmenZ = false, ZeileOdd = true;
  TColor Linie = clSkyBlue, Grau = farbe::kHellgrau;  // a data cell's lines; every second row's ground
  TColor KopfGrund = clSkyBlue, KopfLinie = clBlue, KopfSchrift = clBlack;
  TColor NrGrund = farbe::kBlassgruen, NrLinie = clGreen, NrSchrift = clBlack;
  TColor Auswahl = clRed;
  // The header and number cells, lines and text included, stop one pixel short of the right edge.
  bool FestEnger = true;
  // The sort state: the column sorted by (0: none) and its direction.
  int SortSpalte = 0;
  bool Absteigend = false;
  // The sort mark: symbol SortAuf (ascending) or SortAb of SortSymbole (nullptr: the program's
  // list), its left edge SymbolAbstand pixels left of the header cell's right edge and its top
  // SymbolOben pixels below the cell's top; SortRahmen frames the sorted header cell one pixel
  // inside, blue while ascending, red while descending.
  int SortAuf = 77, SortAb = 78;
  TImageList* SortSymbole = nullptr;
  int SymbolAbstand = 17, SymbolOben = 3;
  bool SortRahmen = false;
  // With a height for the sort mark: the symbol only shrinks to it, in height alone.
  bool Stauchen = false;

  // Takes over what the user ticks from another list's style; the fixed parts stay.
  void Ansicht(const Gitterstil& Von) {
    RahmenS = Von.RahmenS;
    RahmenZ = Von.RahmenZ;
    ZeileOdd = Von.ZeileOdd;
  }
  // How a cell of part `T` in row `Zeile` is drawn: the header and the number cells in their
  // colours with both lines; a data cell black on white, on Grau in every second row while
  // ZeileOdd, with the lines ticked in Linie. The text behind a blank, one pixel higher.
  Zellart Art(Teil T, int Zeile) const;
};
// A cell of such a list as ZelleGanz draws it, a header or number cell one pixel narrower when the
// style says so.
void Gitterzelle(TCanvas* c, const TRect& r, Teil T, const Zellart& Art, const String& Text, const Gitterstil& Stil);
// The sort mark of header cell r (and its frame when the style asks for one) in the direction
// given, as large as the symbol; with a height scaled to that height, its width in proportion, or
// with Stauchen at most that high and as wide as it is (no symbol for a height of 0 or less).
void Sortmarke(TCanvas* c, const TRect& r, bool Absteigend, const Gitterstil& Stil,
               std::optional<int> Hoehe = std::nullopt);
// The sort mark of header cell r of column `Spalte` as the style's sort state says: none unless
// `Spalte` is the sort column.
void Sortkopf(TCanvas* c, const TRect& r, int Spalte, const Gitterstil& Stil, std::optional<int> Hoehe = std::nullopt);
// The frame round the selected cell r: one pixel short of its right edge, in Auswahl.
void Auswahlrahmen(TCanvas* c, const TRect& r, const Gitterstil& Stil);

// How an owner-drawn tab's symbol is laid on it: through the symbol list's own mask (as `Symbol`),
// or as a copy of the list's picture whose lower left pixel's colour is transparent, or whose upper
// left pixel's colour is (a black corner keeps black and makes silver transparent).
enum class Maske { Liste, UntenLinks, ObenLinks };

// The look of an owner-drawn tab.
struct Reiterstil {
  TColor Grund = clBtnFace, Schrift = clBtnText;
  const char* Schriftart = "Arial";
  int SymbolOben = 3, TextOben = 3;  // the symbol's and the caption's distance from the tab's top
  bool Mitte = true;                 // the caption centred vertically in the rest of the tab as well
  bool Kopf = true;                  // without a symbol the rows above the caption filled too
  Maske Symbolmaske = Maske::Liste;
  TImageList* Symbole = nullptr;  // nullptr: the program's list
};
// One owner-drawn tab: filled with the background, symbol `Nr` (none when negative) 5 pixels in,
// the caption in 8 points centred beside it (from 22 pixels in to 5 short of the right edge when a
// symbol is asked for). The brush is left solid.
void Reiter(TCanvas* c, const TRect& r, const String& Titel, int Nr, const Reiterstil& Stil);

// The program's symbol list (the program window's; the shared list while no window exists).
TImageList* Symbole();
// Symbol `Nr` drawn transparent at x, y.
void Symbol(TCanvas* c, int Nr, int x, int y);
// Symbol `Nr` as the picture of an image (a negative number leaves the picture alone); `Zeiger`:
// transparent with the hand pointer, as the clickable symbols of the dialogs.
void SymbolBild(TImage* Bild, int Nr, bool Zeiger = false);
void SymbolBitmap(TBitmap* Bild, int Nr);
// A copy of picture `Nr` of `Liste` whose top-left pixel's colour is transparent (silver instead
// when that pixel is black, unless `SchwarzBleibt`): how the programs draw a symbol onto a tool
// bar, a menu item or a status panel. False, and `Bild` untouched, without a list or for a number
// outside it.
bool SymbolKopie(TImageList* Liste, int Nr, TBitmap& Bild, bool SchwarzBleibt = false);

// What NeuesSymbol does with an image Owner already holds under the name (another part of the
// window made it first): `Keins` makes a new one regardless, `Bebildern` gives the existing one the
// symbol, the hint and the click in its place, `Umsetzen` does so and moves it onto Parent at Left,
// Top, `Lassen` returns it as it is (and makes nothing, returning nullptr, when there is neither
// such an image nor a Parent).
enum class Vorhandenes { Keins, Bebildern, Umsetzen, Lassen };

// How a new symbol picture is made: `Zeiger` as for SymbolBild; `Pfeil`: with Zeiger the pointer
// stays the arrow; `Deckend`: with Zeiger the symbol keeps its white background (the image is
// still transparent and shows the hand); its square size, the list it takes the symbol from
// (nullptr: the program's list), and what becomes of an image of that name already there.
struct Symbolart {
  bool Zeiger = true;
  int Groesse = 16;
  TImageList* Liste = nullptr;
  Vorhandenes Vorhanden = Vorhandenes::Keins;
  bool Pfeil = false;
  bool Deckend = false;
};
// A new picture of symbol `Nr` owned by Owner on Parent at Left, Top, with its hint shown and its
// click.
TImage* NeuesSymbol(TComponent* Owner, TWinControl* Parent, const String& Name, int Left, int Top, int Nr,
                    const String& Hint, TNotifyEvent Klick = {}, const Symbolart& Art = {});

// One entry of a menu's depth table: its depth (0: an item right under the root), its component name
// (nullptr or "": none), its caption ("-" is a separator), its shortcut as text ("": none), its
// symbol (negative: none) and its click (none: the item's own stays).
struct Menuepunkt {
  int Ebene;
  const char* Name;
  const char* Text;
  const char* Taste = "";
  int Symbol = -1;
  TNotifyEvent Klick = {};
};
// Hangs a depth table's items under `Wurzel` in their order, each deeper entry under the last item
// one level up. An item `Owner` already holds under the entry's name keeps its object and moves to
// its place, in front of items that others added to the same menu; the others are made new.
// `Fertig` gets each item with its entry before it is placed.
void MenueBauen(TComponent* Owner, TMenuItem* Wurzel, const Menuepunkt* Erster, const Menuepunkt* Ende,
                const std::function<void(TMenuItem*, const Menuepunkt&)>& Fertig = {});
// A new item appended to the end of `Oben`: its component name ("": none), its caption ("-" is a
// separator) and its click (none: no handler).
TMenuItem* Menueeintrag(TComponent* Owner, TMenuItem* Oben, const String& Name, const String& Text,
                        TNotifyEvent Klick = {});
// Every menu item that `Owner` holds is drawn by the program's menu painter and every menu it holds
// draws its items itself (OwnerDraw); the top-level items of a main menu that carry no tag get the
// title tag 9999. A window calls it once its menus are built; without a program window nothing
// changes.
void MenuesMalen(TComponent* Owner);

}  // namespace kit
