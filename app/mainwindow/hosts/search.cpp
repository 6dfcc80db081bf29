// The main window as the host of the search and list dialog and of the template window.
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

#include "app/foundation/byname.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// --- The search and list dialog ---

namespace {
// The names the dialog's host reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("hosts/search.cpp", {
    Named<TStringGrid>("Form1", "frm1_grd3_Geraet"),
    Named<TStringGrid>("Form1", "frm1_grd7_Zubehoer"),
    Named<TComponent>("Form1", "frm1_MenuKonfig_Felder"),
    Named<TLabel>("Form1", "frm1_txt_Mandant"),
});
// clang-format on
}  // namespace

// Hands the search and list dialog the grids, labels and commands it works on, and refreshes the
// device list for the template window after an import. Grids come either from member fields or
// from a by-name lookup, and SuchZielZeigen also switches the tabs so that the grid it returns is
// in view.
TStringGrid* TForm1::SuchSchrankliste() { return Schrankreiter->frm1_grdS5_SchrankListe; }

// Looked up by component name at run time, so the string has to match the entry in kByName;
// renaming the grid means changing both.
TStringGrid* TForm1::SuchSchrankgeraete() { return Element<TStringGrid>(this, "frm1_grd3_Geraet"); }

TStringGrid* TForm1::SuchZubehoerlinks() { return Geraete->Details->frm1_grd7_ZuLinks; }

TStringGrid* TForm1::SuchGeraetefelder() { return Geraete->frm1_grdGeraet; }

// Pages 5 and 7 alone have such a label; for another page the result is nullptr, which the caller
// must expect.
TLabel* TForm1::SuchGeraetezuordnung(int Seite) {
  return Seite == 5 ? Geraete->Details->frm1_lbl5_GeraetZ : Seite == 7 ? Geraete->Details->frm1_lbl7_GeraetZ : nullptr;
}

// Selects the outer page, then the page inside it, and returns the grid found there. Mode 103
// gives outer page 2, device page 7 and the grid frm1_grd7_Zubehoer.
TStringGrid* TForm1::SuchZielZeigen(int Listenmodus) {
  switch (Listenmodus) {
    case 11:
      frm1_tabAuswahl->ActivePageIndex = 3;
      frm1_tabS_Schrank->ActivePageIndex = 5;
      return Schrankreiter->frm1_grdS5_SchrankListe;
    case 100:
      frm1_tabAuswahl->ActivePageIndex = 2;
      frm1_tabG_Geraete->ActivePageIndex = 3;
      return Element<TStringGrid>(this, "frm1_grd3_Geraet");
    case 103:
      frm1_tabAuswahl->ActivePageIndex = 2;
      frm1_tabG_Geraete->ActivePageIndex = 7;
      return Element<TStringGrid>(this, "frm1_grd7_Zubehoer");
    // Modes without a case of their own end at the main device list.
    default:
      frm1_tabAuswahl->ActivePageIndex = 2;
      frm1_tabG_Geraete->ActivePageIndex = 0;
      return frm1_grd1_GListe;
  }
}

void TForm1::SuchFeldeinstellungen() { BefehlAusfuehren(*this, "frm1_MenuKonfig_Felder"); }

// --- The template window and its imports ---

int TForm1::Geraetefelder() { return Geraete && Geraete->frm1_grdGeraet ? Geraete->frm1_grdGeraet->RowCount : 0; }

void TForm1::GeraetelisteNachImport(bool Komplett) {
  frm1_tabAuswahl->ActivePageIndex = 2;
  frm1_tabG_Geraete->ActivePageIndex = 0;
  if (Komplett) {
    // The filter is emptied before the refresh is started, so that it no longer holds the old text
    // when the handler runs.
    if (frm1_cb1_Filter) frm1_cb1_Filter->Text = "";
    Geraete->frm1_MenuBearbeitenG_KomplettAktClick(nullptr);
  } else {
    // The Tag must be set before the direct call, because the button goes along as Sender.
    Geraete->frm1_btn1_Aktuell->Tag = 99;
    Geraete->frm1_btn1_AktuellClick(Geraete->frm1_btn1_Aktuell);
  }
}

// --- The system check ---

void TForm1::PruefMenueMalen(TObject* Sender, TCanvas* Canvas, const TRect& Rect, TOwnerDrawState State) {
  frm1_MenuBearbeitenAdvancedDrawItem(Sender, Canvas, Rect, State);
}

String TForm1::SuchMandant() {
  // A missing label gives an empty string, which the caller cannot tell from an empty caption.
  auto* mandant = Element<TLabel>(this, "frm1_txt_Mandant");
  return mandant ? String(mandant->Caption) : String();
}
