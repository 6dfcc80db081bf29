// The rack view of the rack tab (page "Ansicht") and the rack data page ("Schrankdaten"): the
// current rack drawn by the rack drawing engine, its record field by field, and the clicks that
// open the panel zoom, the line editor and the rack reports.
#include "app/foundation/oeffner.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "app/mainwindow/tags.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace racktab;

namespace {

// The update buttons of the three plan pages.
const char* const kPlanAktuell[] = {"frm1_btnS3_Aktuell", "frm1_btnS4_Aktuell", "frm1_btnS6_Aktuell"};

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("schrankreiter/schrankansicht.cpp", {
    Named<TControl>("Form1", "frm1_lbl_TabS3"),
    Named<TControl>("Form1", "frm1_lbl_TabS4"),
    Named<TControl>("Form1", "frm1_lbl_TabS6"),
    Named<TComponent>("Form1", "frm1_imgS1_Funktionen"),
}, [](ByNameTable& t) {
  // The button names come from the array that PlaeneAktualisieren walks, so a plan page added
  // there is checked without a second entry.
  for (const char* name : kPlanAktuell) t.Add<TComponent>("Form1", name);
});
// clang-format on

void PlaeneAktualisieren() {
  for (const char* n : kPlanAktuell) BefehlAusfuehren(F(), n);
}

void Werkzeugleiste() {
  if (F().frm1_ToolBar1) F().frm1_ToolBar1->Repaint();
}

}  // namespace

namespace racktab {
// Lines of a panel: refused for a type without "_", else the line editor on that row.
void PanelLeitungen(TStringGrid* g, int zeile, int aufrufer, const String& schrank) {
  // The panel's data is read back from the grid's text: column 0 holds the number, 2 the height
  // unit, 4 the type and 5 the name. Moving a column in the drawing means changing these indexes
  // too.
  const String nr = Trim(String(g->Cells[0][zeile])), he = Trim(String(g->Cells[2][zeile])),
               typ = Trim(String(g->Cells[4][zeile])), name = Trim(String(g->Cells[5][zeile]));
  if (typ.find('_') == String::npos) {
    Meldung("Das markierte Panel hat bzw. kann keine Leitungsdaten enthalten.\r\rName\t: " + name + "\rTyp \t: " + typ +
                "\rNr  \t: " + nr + "\rHE  \t: " + he + "\r",
            "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!Oeffner().Leitungseditor) return;  // the line editor is not part of this program
  // The title joins the cells: name "Feld A", type "P_24", HE 12 and number 3 give "Feld A - P_24
  // (HE: 12 - Nr: 3)".
  Oeffner().Leitungseditor(aufrufer, schrank, Trim(name + " - " + typ + "  (HE: " + he + " - Nr: " + nr + ")"), zeile,
                           0, nullptr);
  Werkzeugleiste();
}

// The panel zoom on a row, or the rack line for a header row.
void PanelZoom(TStringGrid* g, int zeile, int aufrufer) {
  // Empty or non-numeric text counts as 0, so rows without a panel number end here. The rack line
  // is always taken from row 2, whichever row was asked for.
  if (StrToIntDef(Trim(String(g->Cells[0][zeile])), 0) < 1) {
    ShowMessage("Schrankinformation:\r\r" + g->Cells[7][2]);
    return;
  }
  const auto& zoom = Oeffner().Panelzoom;
  if (!zoom) return;  // the panel zoom is not part of this program
  zoom(zeile, aufrufer);
  Werkzeugleiste();
}
}  // namespace racktab

// Shows the rack named in the label: gets its record from the database or, without a connection,
// from the rack list, stores it in the data grid, updates the plan pages and draws the rack view.
// Nothing of the old view is replaced until a record is found, apart from the port data text.
void SchrankReiter::frm1_btnS1_SchrVorschClick(TObject*) {
  RunGuarded("TForm1::frm1_btnS1_SchrVorschClick()", [&] {
    TForm1& f = F();
    String name = frm1_lblSchrank->Caption();
    // A caption that starts with "[" is not taken as a rack name, and the click then does nothing.
    if (name.rfind("[", 0) == 0) name.clear();
    if (name.empty()) return;
    // The old port text goes first, because it belongs to the rack shown before; it is collected
    // again only when the option is on.
    frm1_lblS1_PortDaten->Caption = "";
    if (f.oPortsBelegt1) frm1_btnS1_PortDatenClick(frm1_btnS1_PortDaten);
    String rec;
    if (f.Connected()) {
      // A good record starts with a bar. Any other answer is dropped, so it ends in the not-found
      // message below.
      rec = SchrankLesen(name, 5);
      if (rec.rfind("|", 0) != 0) rec.clear();
    } else {
      TStringGrid* liste = frm1_grdS5_SchrankListe;
      for (int r = 1; r < liste->RowCount; ++r)
        if (DateiPipe(1, 1, liste->Cells[0][r], "") == name) {
          // The prefix gives the list line the same leading bar as a database record, so both ways
          // share the steps below.
          rec = "|ID" + liste->Cells[0][r];
          break;
        }
    }
    if (rec.empty()) {
      ShowMessage("frm1_btnS1_SchrVorsch::Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>" + name);
      return;
    }
    // Without the leading bar, field 1 is the rack name, which is now taken from the record and no
    // longer from the label.
    rec.erase(0, 1);
    name = Feld(rec, 1);
    // The selection list is locked because ProcessMessages below lets waiting clicks through, and
    // choosing another rack in the middle would start a second run.
    frm1_grdS_Auswahl->Enabled = false;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    frm1_grdS2_Schrank->Visible = false;
    // The whole record sits in row 0 of column 1. The draw handler takes each row's field from it,
    // and frm1_btnS_SchrDatenClick reads it again, so it has to be stored before either is used.
    frm1_grdS2_Schrank->Cells[1][0] = rec;
    for (const char* m : {"frm1_lbl_TabS3", "frm1_lbl_TabS4", "frm1_lbl_TabS6"})
      if (auto* l = Element<TControl>(&f, m)) l->Visible = false;
    frm1_lbl_TabS2->Visible = !name.empty();
    frm1_cbS1_Funktion->Enabled = !name.empty();
    frm1_btnS1_Funktion->Enabled = !name.empty();
    frm1_txt_Schrank->Caption = frm1_lblSchrank->Caption();
    if (!name.empty()) {
      Application->ProcessMessages();
      PlaeneAktualisieren();
    }
    Screen->Cursor = crDefault;
    frm1_grdS_Auswahl->Enabled = true;
    const int alt = f.iHEHoehe;
    // The drawing runs with the slider's panel height in place of the general unit height; the old
    // value is put back right after, so other users of iHEHoehe do not see the change.
    f.iHEHoehe = f.iPanelHoehe;
    SchrankZeichnen(1, rec, frm1_grdS1_Schrank);
    f.iHEHoehe = alt;
    // The freshly drawn rows get their heights from the slider here, which also brings iPanelHoehe
    // in line with its position.
    frm1_trbS1_SchrHoeheChange(frm1_trbS1_SchrHoehe);
    frm1_grdS2_Schrank->Visible = true;
  });
}

void SchrankReiter::frm1_trbS1_SchrHoeheChange(TObject*) {
  RunGuarded("TForm1::frm1_trbS1_SchrHoeheChange()", [&] {
    TForm1& f = F();
    f.iPanelHoehe = frm1_trbS1_SchrHoehe->Position;
    frm1_trbS1_SchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(f.iPanelHoehe);
    TStringGrid* g = frm1_grdS1_Schrank;
    // Rows 0 to 3 are the head and keep their height. Each panel row gets its units times the
    // slider value: 2 units at 15 make 30 pixels.
    for (int r = 4; r < g->RowCount; ++r)
      g->RowHeights[r] = ZeilenEinheiten(Trim(String(g->Cells[4][r])), g->Cells[3][r]) * f.iPanelHoehe;
  });
}

// Works from the record stored in the grid without reading the database, so it shows the rack of
// the last successful preview. An empty record only hides the tab label.
void SchrankReiter::frm1_btnS_SchrDatenClick(TObject*) {
  RunGuarded("TForm1::frm1_btnS_SchrDatenClick()", [&] {
    const String rec = frm1_grdS2_Schrank->Cells[1][0];
    frm1_lbl_TabS2->Visible = !rec.empty();
    if (rec.empty()) return;
    if (F().oDebug) ShowMessage("Schrankdaten Reiter Auswahl:\r" + rec);
    String lage = Feld(rec, 7);
    const int x = StrToIntDef(Feld(rec, 9), 0), y = StrToIntDef(Feld(rec, 10), 0);
    // The position is added only when both numbers are above 0: "Raum 1" with 3 and 7 becomes
    // "Raum 1  (3/7)", with 3 and 0 it stays "Raum 1".
    if (x > 0 && y > 0) lage += "  (" + IntToStr(x) + "/" + IntToStr(y) + ")";
    frm1_lblTabS3_5->Caption = lage;
    frm1_lblTabS4_5->Caption = Feld(rec, 8);
    frm1_lblTabS6_5->Caption = Feld(rec, 12);
    PlaeneAktualisieren();
  });
}

// Left clicks act by column, and the panel number in column 0 decides whether the row is a panel.
// The info panel is hidden first, so it does not cover what opens.
void SchrankReiter::frm1_grdS1_SchrankMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm1::frm1_grdS1_SchrankMouseDown()", [&] {
    TForm1& f = F();
    if (f.frm1_tabS_Schrank->ActivePageIndex != 0) return;
    frm1_panS1_SchrInfo->Visible = false;
    TStringGrid* g = frm1_grdS1_Schrank;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    // The right button is handled before the cell check, so the menu also opens beside the cells,
    // where column and row may stay at -1.
    if (Button == mbRight) {
      BefehlAusfuehren(F(), "frm1_imgS1_Funktionen");
      return;
    }
    if (c < 0 || r < 0) return;
    const int nr = StrToIntDef(Trim(String(g->Cells[0][r])), 0);
    const String geraet = Trim(String(g->Cells[6][r]));
    switch (c) {
      case 4:
        if (nr != 0) SchrankBericht(1, frm1_lblSchrank->Caption(), frm1_rtfPseudo);
        break;
      case 6:
        if (nr == 0) break;
        if (geraet.empty())
          Meldung("Eine " + f.zObjektMehrzahl +
                      "zuordnung zum Panel nehmen Sie im Schrankeditor\r(Menü Schränke) über den Reiter "
                      "'Schrankaufbau' in den erweiterten\rPaneldaten vor (Button 'Weitere...' links unten).",
                  "Gerätezuordnung", MB_OK | MB_ICONINFORMATION);
        else if (f.oDebug)
          ShowMessage("Aktuelle Gerätezuordnung: " + geraet);
        break;
      case 7:
        if (nr < 1)
          ShowMessage("Schrankinformation:\r\r" + g->Cells[7][2]);
        else
          PanelZoom(g, r, 11);
        break;
      case 8:
      case 9:
        if (nr > 0) PanelLeitungen(g, r, 101, frm1_lblSchrank->Caption());
        break;
      default: break;
    }
  });
}

void SchrankReiter::frm1_imgS1_LeitungenClick(TObject*) {
  RunGuarded("TForm1::frm1_imgS1_LeitungenClick()", [&] {
    TStringGrid* g = frm1_grdS1_Schrank;
    // The panels start at row 4, so a selection in the head rows means no panel has been chosen.
    if (g->Row <= 3) {
      Meldung(
          "Markieren Sie erst in der Schrankansicht ein Panel, in dem.\rSie in der Spalte 'Anz' (2. Spalte) bzw. "
          "in der Spalte 'HE'\r(3. Spalte) das gewünschte Panel auswählen.\r\rFalls Sie die Spalte 'Anz' oder "
          "'HE' nicht angezeigt bekommen,\rso blenden Sie diese über Symbol 'Werkzeugkasten' mit der\rOption "
          "'Panelinfospalten (1..3) ausblenden' wieder ein.",
          "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
      return;
    }
    PanelLeitungen(g, g->Row, 101, frm1_lblSchrank->Caption());
  });
}

void SchrankReiter::frm1_grdS1_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  // The drawing engine works with shared form fields, so the current width of column 7 is stored
  // before each cell; the user or an option may have changed it.
  F().iSchrBreite = frm1_grdS1_Schrank->ColWidths[7];
  GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected),
               frm1_grdS1_Schrank);
}

void SchrankReiter::frm1_chkS1_SchrankOptsClickCheck(TObject*) {
  TForm1& f = F();
  TCheckListBox* l = frm1_chkS1_SchrankOpts;
  // The tag is a one-time signal. kTagStart loads the boxes from the options, 0 is a normal click
  // and stores the boxes in the options; resetting it here makes the next click a normal one
  // again.
  const int tag = l->Tag;
  l->Tag = 0;
  bool info = f.oPanelInfo1 != 0;
  // The order must match the list: entry i belongs to item i + 1, because item 0 is the header.
  // oPanelInfo1 is no bool, so it goes through the local info and is written back as 1 or 0.
  bool* flags[] = {&f.oNummern, &f.oEntwurf, &f.oSAKomp, &f.oQuickinfo, &f.oPortsBelegt1, &info};
  if (tag == 0) {
    for (int i = 0; i < 6; ++i) *flags[i] = l->Checked[i + 1];
    f.oPanelInfo1 = info ? 1 : 0;
  } else if (tag == kTagStart) {
    l->Header[0] = true;
    for (int i = 0; i < 6; ++i) l->Checked[i + 1] = *flags[i];
  } else {
    return;
  }
  if (!f.oPortsBelegt1) frm1_lblS1_PortDaten->Caption = "";
  TStringGrid* g = frm1_grdS1_Schrank;
  if (g->ColCount > 3)
    for (int c = 1; c <= 3; ++c) g->ColWidths[c] = f.oPanelInfo1 ? 0 : 20;
  g->Repaint();
}

void SchrankReiter::frm1_grdS2_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm1::frm1_grdS2_SchrankDrawCell()", [&] {
    TForm1& f = F();
    TStringGrid* g = frm1_grdS2_Schrank;
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    // The cells of the lower rows are not read: each row shows one field of the record in row 0,
    // so row 6 shows field 7.
    const int feld = ARow + 1;
    Zelle z;
    z.Text = Feld(g->Cells[ACol][0], feld);
    if (ACol == 0) {
      z.Hinten = TColor(16772829);
    } else {
      if (f.oSStil.ZeileOdd && ARow % 2 == 1) z.Hinten = TColor(15658734);
      // Later rules win: the field colour gives way to silver for "frei", column 2 is always grey,
      // and a disabled grid turns everything grey.
      z.Schrift = feld <= 2 ? clRed : FeldFarbe(feld);
      if (z.Text == "frei") z.Schrift = clSilver;
      if (ACol == 2) z.Schrift = clGray;
    }
    if (!g->Enabled) z.Schrift = clGray;
    z.LinieUnten = ACol == 0 || f.oSStil.RahmenZ;
    z.LinieRechts = ACol == 0 || f.oSStil.RahmenS;
    // In debug mode the name column shows the field number as well, for example "7 => " before the
    // name in row 6.
    if (f.oDebug && ACol == 0) z.Text = IntToStr(feld) + " => " + z.Text;
    z.Markiert = ACol > 0 && State.Contains(gdSelected);
    ZelleZeichnen(g->Canvas, Rect, z);
  });
}

void SchrankReiter::frm1_rtfS1_SchrInfoDblClick(TObject*) {
  Exportieren(4, 40, 0, "Schrankinformation", "", frm1_rtfS1_SchrInfo);
}

void SchrankReiter::frm1_rtfS1_SchrInfoMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  if (Button == mbRight) frm1_panS1_SchrInfo->Visible = false;
}

void SchrankReiter::frm1_lblS_AKsDblClick(TObject*) {
  Exportieren(6, 20, 0, "Pseudo Schrank-Komponentendaten", "", frm1_lblS_AKs);
}
