// Selection of a device: the settled selection through the device label, hiding a row, the recent
// devices, the record and patch dialogs for the marked row, and copying and pasting a device record.
#include "app/foundation/farben.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/objects/datensaetze.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

// Also called from code as a synthetic right click: the selection timer, a refused lock and the
// last undo step use mbRight to end an edit and show the device afresh. The right branch must
// therefore not depend on the sender, the shift state or the coordinates, which such callers fill
// with zeros.
void GeraeteReiter::frm1_lblGeraetMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_lblGeraetMouseDown()", [&] {
    if (Button == mbRight) {
      // Stops a selection still waiting in the timer, otherwise the same device would be settled a
      // second time when the period ends.
      frm1_tmr1_GeraWechsel->Enabled = false;
      if (auto* g = Element<TComponent>(&f, "frm1_grd3_Geraet")) g->Tag = 0;
      // Tag 0 sends frm1_btnMarkierenClick into its end branch, which releases the own lock and
      // restores the normal look. This must come before DatenAktuell, because the release works on
      // the record and lock text still shown.
      frm1_btnMarkieren->Tag = 0;
      frm1_btnMarkierenClick(frm1_btnMarkieren);
      const String r = DatenAktuell(1, 0, "", "");
      // The record grid is usable only if the first field of the result is "-1"; any other result
      // leaves it disabled.
      frm1_grdGeraet->Enabled = DateiPipe(1, 1, r, "!!") == "-1";
      f.frm1_panFelder->Visible = false;
      if (frm1_grdGeraet->FixedColor() != farbe::kBlassgruen) frm1_grdGeraet->FixedColor = farbe::kBlassgruen;
      frm1_grdGeraet->Repaint();
    } else if (Button == mbMiddle) {
      Clipboard()->AsText = GezeigtName(f);
      Info("Aktuelle " + f.zObjektMehrzahl + "bezeichnung in die Zwischenablage kopiert.");
    } else if (Button == mbLeft) {
      Klicken(&f, "frm1_MenuVorlagen_AktGeraet");
    }
  });
}

void GeraeteReiter::frm1_img1_AusListeClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_img1_AusListeClick()", [&] {
    TStringGrid* g = f.frm1_grd1_GListe;
    // Row 0 is the heading, so a row below 1 means that no device is marked.
    if (g->Row < 1) {
      Info("Markieren Sie bitte erst ein " + f.zObjektEinzahl + " in der Tabelle.");
      return;
    }
    if (f.oGMitAbfrage && !Frage("Wollen Sie das aktuell markierte Gerät\rin der Liste ausblenden?")) return;
    // Height 0 only hides the row. It stays in the grid with its cells, so the numbers of the rows
    // below do not shift, and no record is deleted.
    g->RowHeights[g->Row] = 0;
  });
}

void GeraeteReiter::frm1_img1_GeraAktClick(TObject*) {
  TForm1& f = Self();
  f.frm1_lb1_GeraAkt->Visible = !f.frm1_lb1_GeraAkt->Visible;
  // The list options are closed whichever way the toggle goes.
  frm1_chk1_ListeOpts->Visible = false;
  f.frm1_tabG_Geraete->ActivePageIndex = 0;
}

void GeraeteReiter::frm1_lb1_GeraAktDblClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_lb1_GeraAktDblClick()", [&] {
    TListBox* lb = f.frm1_lb1_GeraAkt;
    if (lb->ItemIndex < 0) return;
    const String name = lb->Items->Strings[lb->ItemIndex];
    // The row number comes back as text. "17" gives 17 and closes the list, while a text that is
    // no number gives -1 and leaves it open for another choice.
    const int zeile = StrToIntDef(DatenAktuell(90, 0, name, ""), -1);
    if (f.oDebug) Info("Suche: " + name + "\r\rZeile: " + IntToStr(zeile));
    if (zeile > 0) lb->Visible = false;
  });
}

void GeraeteReiter::frm1_lb1_GeraAktMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  TForm1& f = Self();
  if (Button != mbRight) return;
  // The question and the clearing here are only the fallback for when Klicken reports that the
  // menu item could not be clicked.
  if (!Klicken(&f, "frm1_MenuListeG_AktGeraetLoe") &&
      Frage("Wollen Sie die Liste der zuletzt benutzten Geräte löschen?"))
    f.frm1_lb1_GeraAkt->Items->Clear();
}

void GeraeteReiter::frm1_img1_GeraetInfoClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_img1_GeraetInfoClick()", [&] {
    TStringGrid* g = f.frm1_grd1_GListe;
    if (g->Row < 1) {
      Info("Bitte markieren Sie erst im Reiter '" + f.zObjektMehrzahl + "' in 'Liste' ein " + f.zObjektEinzahl + ".");
      return;
    }
    Datensatzdialog(f, 1, g->Row, {g});
  });
}

void GeraeteReiter::frm1_img1_GeraetPatchClick(TObject*) {
  // Display mode: the edit marker is only the field editor's.
  if (Oeffner().PatchdialogZeile) Oeffner().PatchdialogZeile(0);
  // Both hooks are tested before the call because they may be unset. The row is reset first, so
  // that the dialog already opens with it at 0.
  if (Oeffner().Patchdialog) Oeffner().Patchdialog(1);
  Self().frm1_ToolBar1->Repaint();
}

void GeraeteReiter::frm1_imgGeraLinksClick(TObject*) { ReiterZeigen(Self(), 7); }

void GeraeteReiter::frm1_lblTab1_1Click(TObject*) {
  TForm1& f = Self();
  // The Tag holds the count set by ListeLaden, and 1 while a load is running.
  Info("Sichtbare " + f.zObjektMehrzahl + ": " + IntToStr(static_cast<int>(frm1_lblTab1_1->Tag)));
}

void GeraeteReiter::frm1_MenuBearbeitenG_ZWKopieClick(TObject*) {
  TForm1& f = Self();
  ReiterZeigen(f);
  // The whole record is copied as one text, including the lock text in field 61.
  Clipboard()->AsText = Gezeigt(f);
  Info("Aktuelle Gerätedaten in Zwischenablage kopiert.");
}

void GeraeteReiter::frm1_MenuBearbeitenG_ZWEinfuegenClick(TObject*) {
  TForm1& f = Self();
  ReiterZeigen(f);
  const String inhalt = Clipboard()->AsText;
  if (!Clipboard()->HasFormat(CF_TEXT) || inhalt.empty()) {
    Info("Kein Text in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.");
    return;
  }
  // Blanks and line ends around the copied text are dropped, as the check below wants "|" as the
  // very first character.
  const String text = Trim(inhalt);
  if (f.oDebug) Info("Inhalt aus Zwischenablage:\r\r>" + text + "<");
  // Only a whole device record: it starts with "|", names a device and has the record's 61 fields.
  const bool ok = !text.empty() && text[0] == '|' && !DateiPipe(1, 1, text, "!!").empty() && text.size() >= 60 &&
                  geraete::Feldanzahl(text) == geraete::kFelder;
  if (!ok) {
    Info("Inhalt kann nicht zum Einfügen verwendet werden:\r\r" + text);
    return;
  }
  // Cell [1][0] holds the whole record as one string; the lock and the undo write to the same
  // cell.
  frm1_grdGeraet->Cells[1][0] = text;
  frm1_grdGeraet->Repaint();
  // Tag 1 requests the edit mode. If the lock is refused, the handler shows the device as its row
  // holds it, and the pasted record is gone. In a running edit the request returns at once and the
  // paste simply stays.
  frm1_btnMarkieren->Tag = 1;
  frm1_btnMarkierenClick(frm1_btnMarkieren);
}

void GeraeteReiter::frm1_MenuBearbeiten_ZWClick(TObject*) { ShowClipboardViewer(); }

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/auswahl.cpp", {
    Named<TComponent>("Form1", "frm1_MenuVorlagen_AktGeraet"),
    Named<TComponent>("Form1", "frm1_MenuListeG_AktGeraetLoe"),
    Named<TComponent>("Form1", "frm1_grd3_Geraet"),
});
// clang-format on

}  // namespace
