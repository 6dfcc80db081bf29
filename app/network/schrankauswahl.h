#pragma once
// The rack selection of the network views: box "1. Schrankvorgaben:" with the filter, the site-plan
// choice, the rack check list built from the main window's rack list, the marked rack, the filter
// options and the related racks. The topology and the network schema dialog each hold one, its
// controls named under the dialog's prefix ("frm24_ed1_Filter", "frm30_ed1_Filter").
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/network/topologie/topologiedaten.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The selection text of a check list: "|" + every checked item after the header + "|" each ("|"
// when none is checked).
String Auswahltext(const TCheckListBox* l);
// Item 0 of a selection list coloured: `alle` when every item is checked, red with white text
// otherwise.
void KopfFaerben(TCheckListBox* l, TColor alle, TColor alleText);
// Checks or unchecks items 1 to the end.
void AlleSetzen(TCheckListBox* l, bool an);
// An option list: the header "     Optionen:" and the items, hidden until its symbol shows it.
TCheckListBox* Optionsliste(TForm* form, TWinControl* parent, const char* name,
                            std::initializer_list<const char*> items, int left, int top, int width);
// The option list protocol: Tag 99 shows the flags as the check marks of items 1 to n, Tag 0 (a
// user's click) takes the check marks into the flags; the Tag is reset. True for a user's click.
bool OptionenAbgleichen(TCheckListBox* l, const std::vector<bool*>& flags);

// The window at the stored place of its settings (KoordX, KoordY; a place off the screen: 1) with
// at least the given size.
template <class E>
void FensterlageSetzen(TForm* f, const E& e, int minBreite, int minHoehe) {
  int x = e.KoordX, y = e.KoordY, b = e.KoordB, h = e.KoordH;
  FensterPlatzieren(f, x, y, b, h, minBreite, minHoehe);
}
// With `merken` (the program keeps window places) the window's place and size into the settings
// and written by `lage`.
template <class E>
void FensterlageSchreiben(TIniFile& ini, const TForm* f, E& e, const std::vector<einstellung::Zeile<E>>& lage,
                          bool merken) {
  if (!merken) return;
  e.KoordX = f->Left;
  e.KoordY = f->Top;
  e.KoordB = f->Width;
  e.KoordH = f->Height;
  einstellung::Schreiben(ini, e, lage);
}

// The width and height a window's layout computes with (the client size plus `rand` and 25); a
// client area below minBreite x minHoehe is enlarged to it first, and those are the sizes then.
TPoint Mindestflaeche(TForm* f, int rand, int minBreite, int minHoehe);

// The rack filter's options taken into the settings (GrKlein, NurName, SchrAdd, ListeSE).
template <class E>
void FilterUebernehmen(E& e, const topologie::Filteroptionen& f) {
  e.GrKlein = f.GrKlein;
  e.NurName = f.NurName;
  e.SchrAdd = f.SchrAdd;
  e.ListeSE = f.ListeSE;
}

// The rack name of a list text "<name>  (<text>)": the text before the first " (", trimmed.
String Schrankname(const String& text);

class Schrankauswahl {
 public:
  // Builds the controls on `seite` (left, top: the box's place); the steps that only the topology
  // dialog has run through the hooks below.
  Schrankauswahl(TForm* form, TWinControl* seite, const String& praefix, int left, int top);

  TGroupBox* box1_Schrank;
  TEdit *ed1_Filter, *ed1_Schrank;
  TComboBox* cb1_Standort;
  TButton *btn1_Aktuell, *btn1_Ermitteln;
  TCheckListBox *clb1_Schrank, *chk1_SucheOpts;
  TLabel *lbl1_Anzahl, *lbl1_Schrank;
  TImage *img1_Optionen, *imgReset, *img1_Info, *img1_AlleSetzen1, *img1_AlleLoeschen1;
  TProgressBar* pro1_Balken;

  topologie::Filteroptionen Optionen;

  // The dialog's parts: its build button enabled; the rack data combo emptied and filled (topology);
  // a rack marked (name and location); after a build; a double click on a rack; the
  // rotation image enabled with a marked rack.
  std::function<void()> AnzeigeFreigeben;
  std::function<void()> ListeGeleert;
  std::function<void(const String& name)> Eingetragen;
  std::function<void(const String& name, const String& ort)> Markiert;
  std::function<void(int anzahl)> Aufgebaut;
  std::function<void()> Doppelklick;
  std::function<void(bool)> MarkierungFreigeben;
  // The rack to mark again after a build instead of the main window's rack (network schema: the
  // rack marked before; one no longer listed marks nothing).
  std::function<String()> Vormarkiert;

  void btn1_AktuellClick(TObject* Sender);
  void ed1_FilterKeyPress(TObject* Sender, char& Key);
  void cb1_StandortChange(TObject* Sender);
  void imgResetClick(TObject* Sender);
  void img1_InfoClick(TObject* Sender);
  void img1_OptionenClick(TObject* Sender);
  void chk1_SucheOptsClickCheck(TObject* Sender);
  void clb1_SchrankClickCheck(TObject* Sender);
  void img1_AlleSetzen1Click(TObject* Sender);
  void img1_AlleLoeschen1Click(TObject* Sender);
  void clb1_SchrankClick(TObject* Sender);
  void clb1_SchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void btn1_ErmittelnClick(TObject* Sender);

 private:
  String Handler(const char* name) const;
  TForm* form_;
  String praefix_;
};

// A rack item of a rack list drawn: the name and, in grey, its annotation or location; `kopf` the
// header's colours (background, text); `kopfRahmen`: the header gets the red frame when selected.
void SchrankeintragZeichnen(TCustomListBox* l, int Index, const TRect& Rect, TOwnerDrawState State, TColor kopf,
                            TColor kopfText, bool kopfRahmen);
