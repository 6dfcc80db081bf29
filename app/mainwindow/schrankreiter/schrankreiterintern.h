#pragma once
// What the rack tab's sources share: the main window, the connection state, field reads of pipe
// records, and the one cell painter of the rack tab's lists.
#include "app/foundation/byname.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankinhaltaufruf.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace racktab {

inline velorin6::TForm1& F() { return *velorin6::Form1; }
// The main window's member handler `h` of the part `s` as an event.
template <class S, class H>
TNotifyEvent Ereignis(S* s, H h) {
  return [s, h](TObject* sender) { (s->*h)(sender); };
}
// Field n of a pipe record, trimmed.
inline String Feld(const String& rec, int n) { return DateiPipe(1, n, rec, "!!"); }

// The look of one list cell: background, text, lines along the bottom and right edges, the group
// colour square and the frame of a selected cell.
struct Zelle {
  TColor Hinten = clWhite, Schrift = clBlack, Linie = clSkyBlue, Rahmen = clRed;
  bool LinieUnten = false, LinieRechts = false, Markiert = false;
  bool Quadrat = false;  // group colour square
  TColor QuadratFarbe = clWhite;
  String Text;
};
void ZelleZeichnen(TCanvas* c, const TRect& r, const Zelle& z);

// The colour of group `gruppe` from frm1_slSchrankgruppen and zFarbListe; false when the group is
// not in the list. Past the list's end the colours repeat.
bool GruppenFarbe(const String& gruppe, TColor& farbe);
// The text colour of record field n in the rack list and the rack data grid.
TColor FeldFarbe(int n);
// The rack record of `name` read from the database ("USV_Notstrom" shown as "USV-Notstrom"), mode
// 55 (without FELD_ID) or 5; "sql_error" and the other failure texts of the database layer as
// they come.
String SchrankLesen(const String& name, int modus);
// The line editor on row `zeile` of a rack grid (refused for a panel type without "_"); `aufrufer`
// is the caller code the editor gets as its Tag, `schrank` the rack it shows.
void PanelLeitungen(TStringGrid* g, int zeile, int aufrufer, const String& schrank);
// The panel zoom on row `zeile`, or the rack line for a header row.
void PanelZoom(TStringGrid* g, int zeile, int aufrufer);
// Message box with the main window's caption conventions.
void Meldung(const String& text, const String& titel, int flags);

}  // namespace racktab
