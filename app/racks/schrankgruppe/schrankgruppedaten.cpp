// The rack group window's data rules (schrankgruppedaten.h).
#include "app/racks/schrankgruppe/schrankgruppedaten.h"

#include <algorithm>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"

namespace schrankgruppe {
namespace {

// Turns the ini section and the records in column 0 of the main window's rack list into the values
// the window shows. The tables tie each ini key to a settings member and its default, and Lesen
// and Schreiben work through them. Auswahl builds the selector's entries, Gruppe cuts the group
// back out of an entry, and Schraenke filters the same records by that group. The zoom functions
// change only the grid they are given.
constexpr const char* kAbschnitt = "SchrankGr";
using E = Einstellungen;
using Zeile = einstellung::Zeile<E>;

const std::vector<Zeile>& Immer() {
  static const std::vector<Zeile> zeilen = {
      einstellung::I<E>(kAbschnitt, "Breite", &E::iGrBreite, 300),
      einstellung::I<E>(kAbschnitt, "PanelHöhe", &E::iGrPanelHoehe, 20),
      einstellung::B<E>(kAbschnitt, "Parallel1", &E::oGrParallel, true),
      einstellung::B<E>(kAbschnitt, "NurSchrank", &E::oGrNurSchrank, true),
      einstellung::B<E>(kAbschnitt, "AbBoden", &E::oGrAbBoden, true),
      einstellung::B<E>(kAbschnitt, "PortsBelegt", &E::oGrPortsBelegt, true),
      einstellung::B<E>(kAbschnitt, "FilePruefen", &E::FilePruefen, true),
      einstellung::B<E>(kAbschnitt, "Vorschau", &E::Vorschau, true),
      einstellung::B<E>(kAbschnitt, "27_PlanAuto", &E::PlanAuto3, true),
      einstellung::B<E>(kAbschnitt, "27_PlanScroll", &E::PlanScroll3, false),
      einstellung::B<E>(kAbschnitt, "271_PlanAuto", &E::PlanAuto4, true),
      einstellung::B<E>(kAbschnitt, "271_PlanScroll", &E::PlanScroll4, false),
  };
  return zeilen;
}
// Written for the hidden "Standort zeigen" boxes, never read.
const std::vector<Zeile>& NurGeschrieben() {
  static const std::vector<Zeile> zeilen = {
      einstellung::B<E>(kAbschnitt, "27_PlanStandort", &E::PlanStandort3, true),
      einstellung::B<E>(kAbschnitt, "271_PlanStandort", &E::PlanStandort4, true),
  };
  return zeilen;
}
const std::vector<Zeile>& Lage() {
  static const std::vector<Zeile> zeilen = {
      einstellung::I<E>(kAbschnitt, "KoordX", &E::KoordX, 10),
      einstellung::I<E>(kAbschnitt, "KoordY", &E::KoordY, 10),
      einstellung::I<E>(kAbschnitt, "KoordB", &E::KoordB, 500),
      einstellung::I<E>(kAbschnitt, "KoordH", &E::KoordH, 400),
  };
  return zeilen;
}

bool OhneFall(const String& a, const String& b) { return AnsiCompareText(a, b) < 0; }

}  // namespace

// The write-only table is not passed here, so PlanStandort3 and PlanStandort4 keep their initial
// true whatever the file holds.
Einstellungen Lesen(const String& iniDatei) {
  TIniFile ini(iniDatei);
  Einstellungen e;
  einstellung::Lesen(ini, e, Lage());
  einstellung::Lesen(ini, e, Immer());
  return e;
}

void Schreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten) {
  TIniFile ini(iniDatei);
  ini.BeginUpdate();
  einstellung::Schreiben(ini, e, Immer());
  einstellung::Schreiben(ini, e, NurGeschrieben());
  // Without the option the four bounds keys are left out of this write, so it does not replace
  // bounds stored earlier.
  if (koordinaten) einstellung::Schreiben(ini, e, Lage());
  ini.UpdateFile();
}

TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe) {
  return FensterLage(e.KoordX, e.KoordY, e.KoordB, e.KoordH, 925, 550, bildschirmBreite, bildschirmHoehe);
}

std::vector<String> Auswahl(const TStringGrid* Liste) {
  std::vector<String> eintraege;
  if (!Liste) return eintraege;
  for (int r = 1; r < Liste->RowCount; ++r) {
    const String& satz = Liste->Cells[0][r];
    const String name = DateiPipe(1, 1, satz, "!!"), gruppe = DateiPipe(1, 5, satz, "!!");
    if (gruppe.empty()) continue;
    // One entry per group whatever the letter case (membership is compared so), in the spelling
    // met first.
    const String kopf = AnsiLowerCase(gruppe) + "  > ";
    // The separator belongs to the searched prefix, so a group whose name begins another's stays
    // apart: "halle  > " does not match "halle 2  >  s1".
    auto it = std::find_if(eintraege.begin(), eintraege.end(),
                           [&](const String& e) { return AnsiLowerCase(e).rfind(kopf, 0) == 0; });
    if (it == eintraege.end()) it = eintraege.insert(eintraege.end(), gruppe + "  >  ");
    *it += name + "  ";
  }
  // Sorting comes before kAlle is put in front, or it would be sorted in among the groups.
  std::stable_sort(eintraege.begin(), eintraege.end(), OhneFall);
  if (!eintraege.empty()) eintraege.insert(eintraege.begin(), kAlle);
  return eintraege;
}

String Gruppe(const String& Eintrag) {
  // kAlle holds no such separator and comes back whole, which the exact comparison in Schraenke
  // relies on.
  const size_t p = Eintrag.find("  > ");
  return Trim(p == String::npos ? Eintrag : Eintrag.substr(0, p));
}

std::vector<String> Schraenke(const TStringGrid* Liste, const String& Gruppe) {
  std::vector<String> out;
  if (!Liste || Gruppe.empty()) return out;
  const bool alle = Gruppe == kAlle;
  const String gesucht = AnsiLowerCase(Gruppe);
  for (int r = 1; r < Liste->RowCount; ++r) {
    const String& satz = Liste->Cells[0][r];
    const String g = DateiPipe(1, 5, satz, "!!");
    if (g.empty()) continue;
    if (alle || AnsiLowerCase(g) == gesucht) out.push_back(satz);
  }
  std::stable_sort(out.begin(), out.end(), OhneFall);
  return out;
}

String Position(const String& Feld6) {
  const size_t p = Feld6.find('.');
  const String teil = Trim(p == String::npos ? Feld6 : Feld6.substr(0, p));
  // Text that is no number and zero both give 0 and leave the part as it is: "12.3" becomes "
  // (12.Pos)", "0.5" becomes "0", "links" stays "links".
  const int n = StrToIntDef(teil, 0);
  return n > 0 ? " (" + IntToStr(n) + ".Pos)" : teil;
}

int Bericht(const String& Eintrag) { return StrToIntDef(Trim(Eintrag).substr(0, 2), 0); }

int Faktor(const String& Text) { return StrToIntDef(Trim(Text), 100); }

void ZoomSchritt(TStringGrid* g, bool Minus) {
  const int f = Minus ? -20 : 20;
  for (int c = 3; c < g->ColCount; ++c) {
    int w = g->ColWidths[c];
    const bool minimum = w < 10 && w != 0;
    if (minimum) w = 10;
    // The step is a share of the present width, so plus followed by minus does not restore it: 100
    // becomes 120, then 96. Columns 6 and 8 keep their width, yet still end the loop when they are
    // narrower than 10 and not 0.
    if (c != 6 && c != 8) g->ColWidths[c] = static_cast<int>(w + w * f / 100.0);
    if (minimum) break;
  }
  std::vector<int> h;
  for (int r = 4; r < g->RowCount; ++r) {
    int w = g->RowHeights[r];
    // Repeated minus steps settle at 9: 12 less 20 percent is 9.6, cut to 9, and the next step
    // starts from 12 again.
    if (w < 12 && w != 0) w = 12;
    h.push_back(static_cast<int>(w + w * f / 100.0));
  }
  if (!h.empty()) g->SetRowHeights(4, h);
  g->Invalidate();
}

void ZoomBreite(TStringGrid* g) {
  const int breiten[] = {20, 10, 20, 20, 125, 40, 40, 450, 10, 100, 300, 0};
  for (int c = 0; c < 12 && c < g->ColCount; ++c) g->ColWidths[c] = breiten[c];
  // This replaces the 450 set above. In a grid 800 wide the rest is 800 - (20 + 125 + 40 + 40) -
  // 20 = 555.
  if (g->ColCount > 7)
    g->ColWidths[7] = g->Width - (g->ColWidths[0] + g->ColWidths[4] + g->ColWidths[5] + g->ColWidths[6]) - 20;
  if (g->ColCount > 4) g->LeftCol = 4;
  g->Invalidate();
}

void ZoomHoehe(TStringGrid* g, int Einheit) {
  for (int r = 0; r < 4 && r < g->RowCount; ++r) g->RowHeights[r] = Einheit;
  // RowHeights[0] already holds Einheit from the loop above. With Height 520, Einheit 20 and Tag
  // 42 the share is 480 / 88, about 5.45, so a row with 2 in column 1 becomes 10 high.
  const double einheit = double(g->Height - g->RowHeights[0] - 20) / (2.0 * g->Tag + 4);
  std::vector<int> h;
  for (int r = 4; r < g->RowCount; ++r) {
    int n = 1;
    if (!TryStrToInt(Trim(String(g->Cells[1][r])), n)) n = 1;
    h.push_back(static_cast<int>(n * einheit));
  }
  if (!h.empty()) g->SetRowHeights(4, h);
  if (g->RowCount > 2) g->TopRow = 2;
  g->Invalidate();
}

}  // namespace schrankgruppe
