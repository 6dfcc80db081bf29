// The patch dialog's rack view: the rack of the selected patch row (database or the main window's
// rack list), its drawing with the marked panel and the ports that devices occupy, the device name
// over an occupied port, the clicks on panels (report, panel zoom, line editor), the panel height
// and the zoom and picture buttons.
#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/lines/leitungseditor.h"
#include "app/objects/portdaten.h"
#include "app/objects/schrankadresse.h"
#include "app/objects/schrankinhalt.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "app/objects/schrankzustand.h"
#include "app/objects/state/racks.h"
#include "app/patches/patchintern.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace patchdialog;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("patches/geraetpatch/schrankansicht.cpp", {
});
// clang-format on

const char* const kFunktionen =
    "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
    "042Externe Bildbetrachtung|053Sichern und extern bearbeiten|052Sichern und Ordner öffnen|";

// The panel height of the main window's rack drawing, which the zoom fits the view to (13 without
// a patch host, the program's default).
int HauptHEHoehe() { return Patchhost() ? Patchhost()->PatchSchrankoptionen().iHEHoehe : RackOptions().iHEHoehe; }

}  // namespace

namespace patchdialog {

// Wires the eight picture buttons through RackZoomBinden and then puts its own handlers on
// frm13_imgZoomH and frm13_imgZoomK. Those two assignments have to stay after the call, since the
// last assignment to OnClick is the one that counts. Panel height and rack name are passed as
// functions, so they are read when called, not frozen at binding time.
void SchrankansichtBinden(TForm13& f) {
  TImage* const knoepfe[8] = {f.frm13_imgZoomK, f.frm13_imgZoomB,  f.frm13_imgZoomH,   f.frm13_imgZoomP,
                              f.frm13_imgZoomM, f.frm13_imgExtPrg, f.frm13_imgExtSave, f.frm13_imgExtOpen};
  TForm13* p = &f;
  RackZoomBinden(
      knoepfe, f.frm13_grdSchrank, 125, 450, [] { return HauptHEHoehe(); },
      [p] { return String(p->frm13_lblSchrank->Caption()); });
  // Fitting the height hides the grid while the rows change.
  f.frm13_imgZoomH->OnClick = [p](TObject*) {
    p->frm13_grdSchrank->Visible = false;
    RackHoeheEinpassen(p->frm13_grdSchrank, HauptHEHoehe());
    p->frm13_grdSchrank->Visible = true;
  };
  // The complete zoom fits the width first and then runs whatever handler frm13_imgZoomH carries,
  // so the height step with its hiding of the grid exists only once.
  f.frm13_imgZoomK->OnClick = [p](TObject*) {
    RackBreiteEinpassen(p->frm13_grdSchrank, 125, 450);
    p->frm13_imgZoomH->OnClick(p->frm13_imgZoomH);
  };
}

}  // namespace patchdialog

// One-shot: the timer switches itself off before any work, so the message loops further down
// cannot let it fire again on its own. It fetches the rack of the selected patch row, puts record
// and name into the two labels and lets frm13_btnSchrVorschClick draw from them.
void TForm13::frm13_tmrSelectTimer(TObject*) {
  frm13_stPatch->Visible = false;
  frm13_tmrSelect->Enabled = false;
  RunGuarded("TForm13::frm13_tmrSelectTimer()", [&] {
    const int r = frm13_grdPatch->Row;
    if (r < 1) return;
    const String schrank = kit::FT(2, frm13_grdPatch->Cells[0][r]);
    // Nothing is loaded for a "[Gerätep" entry, for the rack already named in frm13_lblSchrank or
    // with the preview off. The caption therefore doubles as the memory of what is loaded.
    if (schrank.find("[Gerätep") != String::npos || schrank == String(frm13_lblSchrank->Caption()) || !oVorschau)
      return;
    String ergebnis;
    if (kit::Verbunden()) {
      const String sql = "SELECT * FROM `schraenke` WHERE `01_Schrankname` = ? LIMIT 1";
      ergebnis = DB_TabelleLesen(5, 1, sql, TParamValues{schrank}, "|", Program()->StatusLog());
      // A failure text of the database counts as not found.
      if (ergebnis == "sql_error" || ergebnis == "db_fehler" || ergebnis == "sql_befehl?") ergebnis.clear();
    } else {
      // Without a hit the text stays "|0|", three characters, which the length test below turns
      // down. A found record gets "|0" put in front.
      ergebnis = "|0|";
      const String satz = SchrankSatz(schrank);
      if (!satz.empty()) ergebnis = "|0" + satz;
      ShowMessage(
          "Schrank anzeigen - keine aktive Datenbankverbindung!?\r\rEs wird auf den aktuellen Bestand der "
          "Schrankliste im Reiter 'Schränke' / 'Schrankliste' zugegriffen!");
    }
    // Five characters is the least that counts as a record. The failure texts had to be emptied
    // before this, as "sql_error" with its nine characters would pass. The first character is cut
    // off, so "|0|..." is kept as "0|...".
    if (ergebnis.size() >= 5) {
      const String satz = ergebnis.substr(1);
      if (kit::Debug()) ShowMessage("frm14_grdPatchSelect()::Schrankdaten geladen:\r\r=> " + satz);
      frm13_imgWarnungS_2->Visible = false;
      frm13_grdSchrank->Cells[7][1] = "";
      // Both labels must be set before the drawing is called, because it takes the record from
      // frm13_lblDaten and the port collection takes the rack name from frm13_lblSchrank.
      frm13_lblDaten->Caption = satz;
      frm13_lblSchrank->Caption = schrank;
      if (frm13_chkVorschau->Checked) {
        Application->ProcessMessages();
        frm13_btnSchrVorschClick(nullptr);
      }
      Application->ProcessMessages();
      frm13_tmrSelect->Tag = 0;
      return;
    }
    // Reached only when no record was found. The labels keep the former rack, so selecting the
    // same row again repeats the lookup. An empty rack name shows no warning.
    frm13_imgWarnungS_2->Visible = !schrank.empty();
    if (!schrank.empty() && !oWarnungInfo)
      ShowMessage("Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>" + schrank);
  });
}

// Redraws the rack from the record in frm13_lblDaten: port data first if occupied ports are shown,
// then the drawing, the group label, the column widths and last the height fit. The grid stays
// hidden from the drawing until the fit is done.
void TForm13::frm13_btnSchrVorschClick(TObject*) {
  RunGuarded("TForm13::frm13_btnSchrVorschClick()", [&] {
    // This cell is kept over the whole redraw and written back both before and after the drawing,
    // so a change made to it in between does not last.
    const String marke = frm13_grdSchrank->Cells[8][1];
    const String satz = frm13_lblDaten->Caption();
    frm13_btnSchrank->Enabled = !satz.empty();
    if (RackAnsicht.oPortsBelegt13) {
      frm13_btnPortDatenClick(nullptr);
      Application->ProcessMessages();
    }
    // Read again instead of using satz: the port collection and ProcessMessages let other events
    // run, and these may have put another record into the label.
    const String rec = frm13_lblDaten->Caption();
    frm13_grdSchrank->Cells[8][1] = marke;
    frm13_grdSchrank->Visible = false;
    // The rack drawing reads the main window's panel height: the dialog's own for this drawing.
    if (Patchhost()) {
      int& hoehe = Patchhost()->PatchSchrankoptionen().iHEHoehe;
      const int alt = hoehe;
      hoehe = iHEHoehe;
      SchrankZeichnen(2, rec, frm13_grdSchrank);
      // The main window's value must be back before the height fit below, because HauptHEHoehe()
      // reads this same option.
      hoehe = alt;
    } else {
      SchrankZeichnen(2, rec, frm13_grdSchrank);
    }
    frm13_grdSchrank->Cells[8][1] = marke;
    const String g = kit::FT(5, rec);
    frm13_lblSchrankGr->Caption = g.empty() ? String() : g + "  (" + GruppenPosition(kit::FT(6, rec)) + ")";
    frm13_lblSchrankGr->Hint = g;
    // Columns 1 to 3 get width 0, which hides them, while oPanelInfo is on, otherwise 20. The test
    // makes sure that column 3 exists.
    if (frm13_grdSchrank->ColCount > 3)
      for (int c = 1; c <= 3; ++c) frm13_grdSchrank->ColWidths[c] = oPanelInfo ? 0 : 20;
    // Puts the rack column back to the width last seen by frm13_grdSchrankDrawCell, so a width set
    // by hand or by zooming outlives the redraw.
    frm13_grdSchrank->ColWidths[7] = iSchrBreite;
    if (oAutoHoehe) {
      Application->ProcessMessages();
      RackHoeheEinpassen(frm13_grdSchrank, HauptHEHoehe());
    }
    frm13_grdSchrank->Visible = true;
  });
}

// Collects the port data of one rack from the device list into the caption of frm13_lblPortDaten.
// While the input panel is open, the rack selected there goes before the one on display.
void TForm13::frm13_btnPortDatenClick(TObject*) {
  RunGuarded("TForm13::frm13_btnPortDatenClick()", [&] {
    String schrank = frm13_lblSchrank->Caption();
    if (frm13_panEingabe_2->Visible && frm13_lbSchrank_2->ItemIndex >= 0)
      schrank = frm13_lbSchrank_2->Items->Strings[frm13_lbSchrank_2->ItemIndex];
    if (schrank.empty()) {
      if (kit::Debug()) ShowMessage("Bitte markieren Sie erst einen Schrank.");
      return;
    }
    if (!Geraeteliste()) return;  // no device list in this program
    frm13_chkOpts->Visible = false;
    // The progress callback processes messages, so the button is locked for the duration; a click
    // on it meanwhile cannot start a second collection.
    frm13_btnPortDaten->Enabled = false;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    TStringGrid* liste = Geraeteliste();
    const int n = liste->RowCount - 1;
    frm13_proBalken->Max = std::max(n, 0);
    frm13_proBalken->Position = 0;
    frm13_proBalken->Visible = true;
    Application->ProcessMessages();
    // The step is at least 1: iBalkenSchritt 9 gives 10, while 0 or a negative value gives 1.
    const String text = PortDatenSammeln(schrank, liste, std::max(1, Program()->iBalkenSchritt + 1), [this](int r) {
      frm13_proBalken->Position = r;
      Application->ProcessMessages();
    });
    frm13_proBalken->Position = 0;
    frm13_proBalken->Visible = false;
    frm13_lblPortDaten->Caption = text;
    if (kit::Debug()) ShowMessage("Alle Portdaten zGerS für den Schrank >" + schrank + "<:\r\r" + text);
    frm13_btnPortDaten->Enabled = true;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
}

// Switching the timer off and on restarts its interval with each move of the slider. The rack is
// thus redrawn once the slider rests, not for every position passed.
void TForm13::frm13_trbSchrHoeheChange(TObject*) {
  frm13_tmrHoehe->Enabled = false;
  iHEHoehe = frm13_trbSchrHoehe->Position;
  frm13_trbSchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iHEHoehe);
  frm13_tmrHoehe->Enabled = true;
}

void TForm13::frm13_tmrHoeheTimer(TObject*) {
  frm13_tmrHoehe->Enabled = false;
  frm13_btnSchrVorschClick(nullptr);
}

void TForm13::frm13_grdSchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm13::frm13_grdSchrankDrawCell()", [&] {
    String markiert;
    // With the input panel open, markiert stays empty and no panel is marked. Otherwise it is
    // field 3 of the selected patch row without its annotation; row 1 stands in when no data row
    // is selected.
    if (!frm13_panEingabe_2->Visible) {
      const int r = frm13_grdPatch->Row >= 1 ? frm13_grdPatch->Row : 1;
      markiert = patches::OhneAnmerkung(kit::FT(3, frm13_grdPatch->Cells[0][r]));
    }
    iSchrBreite = frm13_grdSchrank->ColWidths[7];
    // The rack drawing reads the main window's options: numbers and components always on here.
    RackOptions* optionen = Patchhost() ? &Patchhost()->PatchSchrankoptionen() : nullptr;
    // Both options belong to the main window and are only borrowed for this one cell; they are
    // written back right after GridZeichnen so that its own rack drawing keeps its settings.
    const bool nummern = optionen && optionen->oNummern, ak = optionen && optionen->oSAKomp;
    if (optionen) optionen->oNummern = optionen->oSAKomp = true;
    GridZeichnen(markiert, ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected),
                 frm13_grdSchrank);
    if (optionen) {
      optionen->oNummern = nummern;
      optionen->oSAKomp = ak;
    }
  });
}

void TForm13::frm13_grdSchrankMouseMove(TObject*, TShiftState, int X, int Y) {
  RunGuarded("TForm13::frm13_grdSchrankMouseMove()", [&] {
    TStringGrid* g = frm13_grdSchrank;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    // Column 14 holds the device areas of the row's drawing as text. They are measured from the
    // cell's corner, hence the subtraction: X 180 in a cell starting at 120 is searched as 60.
    const String punkte = c == 7 && r >= 0 ? Trim(String(g->Cells[14][r])) : String();
    if (!punkte.empty()) {
      const TRect zelle = g->CellRect(c, r);
      const int mx = X - zelle.Left, my = Y - zelle.Top;
      if (kit::Debug())
        Caption = "Spalte/Zeile: " + IntToStr(c) + "/" + IntToStr(r) + "  Maus iX/iY: " + IntToStr(mx) + "/" +
                  IntToStr(my) + "   zKoord: " + punkte;
      if (const auto t = rackdraw::FlaecheSuchen(punkte, mx, my)) {
        // The label is left alone while the pointer stays on the same text, which avoids showing
        // it anew with every mouse move. Leaving the areas clears zGeraInfo, so coming back shows
        // it again.
        if (t->Text == zGeraInfo) return;
        zGeraInfo = t->Text;
        rackprogram::GeraeteInfoZeigen(frm13_stGeraInfo, g, zelle, *t);
        return;
      }
    }
    zGeraInfo.clear();
    frm13_stGeraInfo->Visible = false;
  });
}

// The right button opens the function menu anywhere on the grid. For other buttons the column
// decides: 4 gives the report, 7 the panel zoom or the rack information, 8 and 9 the line editor.
void TForm13::frm13_grdSchrankMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm13::frm13_grdSchrankMouseDown()", [&] {
    if (Button == mbRight) {
      frm13_imgFunktionenClick(frm13_imgFunktionen);
      return;
    }
    TStringGrid* g = frm13_grdSchrank;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (c < 0 || r < 0) return;
    const String schrank = patches::OhneAnmerkung(frm13_lblSchrank->Caption());
    const String nr = Trim(String(g->Cells[0][r])), he = Trim(String(g->Cells[2][r])),
                 typ = Trim(String(g->Cells[4][r])), name = Trim(String(g->Cells[5][r]));
    // Text that is empty or not a number becomes 0, and 0 marks a row without a panel. Only column
    // 7 reacts there, with the rack information.
    const int iNr = StrToIntDef(nr, 0), iHE = StrToIntDef(he, 0);
    if (c == 4 && iNr != 0) {
      Schrankinhalt(1, 0, schrank, g->Cells[1][0], frm13_rtfPseudo);
    } else if (c == 7 && iNr != 0) {
      PanelzoomOeffnen(r, 13);
    } else if (c == 7) {
      ShowMessage("Schrankinformation:\r\r" + String(g->Cells[7][2]));
    } else if ((c == 8 || c == 9) && iNr != 0) {
      // Only types with an underscore can carry line data, so the editor is not opened for others.
      if (typ.find('_') == String::npos) {
        ShowMessage("Das markierte Panel hat bzw. kann keine Leitungsdaten enthalten.\r\rName\t: " + name +
                    "\rTyp \t: " + typ + "\rNr  \t: " + nr + "\rHE  \t: " + he + "\r");
        return;
      }
      LeitungseditorOeffnen(13, schrank,
                            Trim(name + " - " + typ + "  (HE: " + IntToStr(iHE) + " - Nr: " + IntToStr(iNr) + ")"), r);
    }
  });
}

// Serves two kinds of sender: the image opens the popup menu, and a menu item passes its choice on
// to the matching picture button.
void TForm13::frm13_imgFunktionenClick(TObject* Sender) {
  RunGuarded("TForm13::frm13_imgFunktionenClick()", [&] {
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) {
      // The order must follow the entries of kFunktionen, with nullptr in the place of the
      // separator. Tag 7 takes index 6, frm13_imgExtPrg; Tag 6 does nothing.
      TImage* ziele[] = {frm13_imgZoomK, frm13_imgZoomB,  frm13_imgZoomH,   frm13_imgZoomP,  frm13_imgZoomM,
                         nullptr,        frm13_imgExtPrg, frm13_imgExtSave, frm13_imgExtOpen};
      const int tag = item->Tag;
      if (tag >= 1 && tag <= 9 && ziele[tag - 1] && ziele[tag - 1]->OnClick) ziele[tag - 1]->OnClick(ziele[tag - 1]);
      return;
    }
    PMenuFunktionen(1, 0, kFunktionen, frm13_imgFunktionen);
  });
}
