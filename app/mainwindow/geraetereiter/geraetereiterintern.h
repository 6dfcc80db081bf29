#pragma once
// Helpers shared by the device tab's source files.
#include <functional>

#include "app/foundation/byname.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/mainwindow/geraetereiter/geraetereiter.h"
#include "app/mainwindow/hauptfenster.h"

namespace geraetetab {

// A message box with the caption "Information".
void Info(const String& text);
// "Sicherheitsabfrage" with Yes/No and the given icon (kit::Frage); `neinVorgabe`: No preselected.
bool Frage(const String& text, unsigned icon = MB_ICONQUESTION, bool neinVorgabe = false);
// Runs a control's or menu item's click handler as a click would; false when it does not exist.
// The caller's by-name table lists `name` as a TComponent.
bool Klicken(TComponent* owner, const char* name, int tag = -1);
// Shows the device tab and its page `seite` (0 "Liste").
void ReiterZeigen(velorin6::TForm1& f, int seite = 0);
// The record shown in the field grid and its name.
String Gezeigt(velorin6::TForm1& f);
String GezeigtName(velorin6::TForm1& f);
// This user's name (field 1 of zAktBenutzer, trimmed) and this computer's name.
String Benutzer(velorin6::TForm1& f);
String Computer(velorin6::TForm1& f);
// A lock or protection text that holds both this computer's and this user's name.
bool EigenerText(velorin6::TForm1& f, const String& text);
// The warning that the device `name` is locked by another workstation ("Sicherheitshinweis").
void GesperrtMelden(velorin6::TForm1& f, const String& name);
// Observer mode is on (frm1_symBeobachter's Tag 0).
bool Beobachter(velorin6::TForm1& f);
// A click at X on the title of column `spalte` lies within 4 pixels of the column's edges (it sizes
// the column rather than sorting it).
bool TitelRand(TStringGrid* g, int spalte, int X);
// Shows the record dialog TForm2 for row `zeile` of the list its `typ` names (1 device list, 10
// orders, 11 accessories) with `gesperrt` disabled meanwhile; afterwards the tool bar is repainted.
void Datensatzdialog(velorin6::TForm1& f, int typ, int zeile, std::initializer_list<TControl*> gesperrt);

// A picture button of a page's head row (top 6): the symbol on its white background, its hint shown
// at once, the hand cursor and its command.
inline const kit::Symbolart kKnopfbild{.Deckend = true};
// A page's hidden option list: a header item "     Optionen:" and the given items.
TCheckListBox* Optionsliste(velorin6::TForm1& f, TWinControl* parent, const char* name,
                            std::initializer_list<const char*> texte);
// A list cell's text in Arial 8, one line, vertically centred in the cell shrunk by the house rule
// (top one pixel up, left one in, right two in) with one blank in front.
void ZellenText(TCanvas* cv, const TRect& R, const String& text, TColor schrift, TFontStyles stil = TFontStyles());
// Widens every shown column (width above 0) of `g` that is narrower than one of its texts drawn
// by ZellenText; `text(spalte, zeile)` gives the text of a cell, rows 0 to `bisZeile` count, and
// `symbol(spalte, zeile)`, when given, the pixels a symbol takes at the cell's right edge.
// Hidden columns stay hidden, wider columns keep their width.
void SpaltenAufText(TStringGrid* g, int bisZeile, const std::function<String(int, int)>& text,
                    const std::function<int(int, int)>& symbol = {});
// The red frame of a selected cell, one pixel narrower on the right.
void ZellenRahmen(TCanvas* cv, const TRect& R);

// A control of the tab under its name: the existing one, or a new one on `parent` (the tab's own
// control, no look-up of another part).
template <class T>
T* Neu(velorin6::TForm1& f, TWinControl* parent, const char* name, int l, int t, int w, int h) {
  return bau::NeuOderDa<T>(&f, parent, name, l, t, w, h);
}

}  // namespace geraetetab
