#pragma once
// The settings every record dialog of the system keeps in its section of the settings file, as
// rows for any dialog class O with these fields: the grid look (RahmenS, RahmenZ, ZeileOdd),
// ZeileTop and AutoEnde, and the window's place StartX, StartY, StartB, StartH; with the options
// list those look options head.
#include <initializer_list>
#include <vector>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/kit/kit.h"

class TCheckListBox;

namespace datenfeld {

// RahmenS (yes), RahmenZ (no), ZeileOdd (yes), ZeileTop (yes), AutoEnde (no) of Abschnitt.
template <class O>
std::vector<einstellung::Zeile<O>> Anzeigeoptionen(const char* Abschnitt) {
  return {
      einstellung::BT<O, &O::oStil, &kit::Gitterstil::RahmenS>(Abschnitt, "RahmenS", true),
      einstellung::BT<O, &O::oStil, &kit::Gitterstil::RahmenZ>(Abschnitt, "RahmenZ", false),
      einstellung::BT<O, &O::oStil, &kit::Gitterstil::ZeileOdd>(Abschnitt, "ZeileOdd", true),
      einstellung::B<O>(Abschnitt, "ZeileTop", &O::oZeileTop, true),
      einstellung::B<O>(Abschnitt, "AutoEnde", &O::oAutoEnde, false),
  };
}

// The window's place: StartX (5), StartY (5), StartB (700), StartH (500) of Abschnitt.
template <class O>
std::vector<einstellung::Zeile<O>> Fensterplatz(const char* Abschnitt) {
  return {einstellung::I<O>(Abschnitt, "StartX", &O::iStartX, 5),
          einstellung::I<O>(Abschnitt, "StartY", &O::iStartY, 5),
          einstellung::I<O>(Abschnitt, "StartB", &O::iStartB, 700),
          einstellung::I<O>(Abschnitt, "StartH", &O::iStartH, 500)};
}

// Reads the place and puts the dialog there, brought onto the desktop and at least 600 × 400.
template <class O>
void PlatzLesen(const TIniFile& ini, O& f, const std::vector<einstellung::Zeile<O>>& Platz) {
  einstellung::Lesen(ini, f, Platz);
  FensterPlatzieren(&f, f.iStartX, f.iStartY, f.iStartB, f.iStartH, 600, 400);
}

// Keeps the dialog's bounds as its place and writes them, only while the program keeps places
// (Koordinaten).
template <class O>
void PlatzSchreiben(TIniFile& ini, O& f, const std::vector<einstellung::Zeile<O>>& Platz, bool Koordinaten) {
  if (!Koordinaten) return;
  f.iStartX = f.Left;
  f.iStartY = f.Top;
  f.iStartB = f.Width;
  f.iStartH = f.Height;
  einstellung::Schreiben(ini, f, Platz);
}

// Fills an options list: the heading "     Optionen:", the items of RahmenS, RahmenZ, ZeileOdd and
// ZeileTop, then Weitere in their order.
void OptionenFuellen(TCheckListBox* Liste, std::initializer_list<const char*> Weitere);

}  // namespace datenfeld
