// The rack list (page "Schrankliste"): every rack of the table schraenke as a rack record, sorted
// by the database on a header click, with sample data when there is no database; the program's
// rack table in memory.
#include <fstream>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "app/mainwindow/tags.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace racktab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("schrankreiter/schrankliste.cpp", {
    Named<TComponent>("Form1", "frm1_MenuKonfig_Felder"),
    Named<TComponent>("Form1", "frm1_imgS5_Funktionen"),
});
// clang-format on

// Record field shown in display column c (zTabIndSchr; c+1 when it names none).
int FeldDerSpalte(int c) {
  // Column 2 reads entry 3 of zTabIndSchr: "7" there shows field 7, while a blank, zero, negative
  // or non-numeric entry falls back to field 3.
  const int f = StrToIntDef(Feld(F().zTabIndSchr, c + 1), 0);
  return f > 0 ? f : c + 1;
}

// The database column to sort by: field f of zFeldSchrank, accepted only when it is a column of
// schraenke ("01_Schrankname" otherwise), since the name comes from a settings file.
String SortSpalte(int f) {
  String spalte = Feld(F().zFeldSchrank, f);
  if (spalte.empty()) return "01_Schrankname";
  TSQLConnection* c = F().frm1_sqlConnect1;
  try {
    // The name is checked as a bound value because the caller has to put it into ORDER BY as text,
    // where a column name cannot be bound. A failed query ends in the default column too, so the
    // list still gets a valid order.
    TSQLQuery q;
    q.SQLConnection = c;
    q.Open(
        "SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND "
        "TABLE_NAME = 'schraenke' AND COLUMN_NAME = ?",
        {spalte});
    if (q.Fields[0]->AsInteger > 0) return spalte;
  } catch (const EDatabaseError&) {
  }
  return "01_Schrankname";
}

// Up to the first ten lines of the sample file into rows 1..; the count of lines used.
int Beispieldaten(TStringGrid* g) {
  const String datei = F().zProgPfad + "Beispieldaten_Schränke.txt";
  int n = 0;
  // -1 means no sample file, 0 a file without a usable line; the caller empties the list only for
  // -1.
  if (!FileExists(datei)) return -1;
  std::ifstream in(ToSystemPath(datei), std::ios::binary);
  std::string zeile;
  for (int nr = 1; nr <= 10 && std::getline(in, zeile); ++nr) {
    // The stream is binary, so the carriage return of a Windows line end is still there and would
    // end up in the last field.
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (Trim(zeile).empty()) continue;
    if (nr >= g->RowCount) g->RowCount = nr + 1;
    g->Cells[0][nr] = StringReplace(zeile, "USV_Notstrom", "USV-Notstrom", rfReplaceAll);
    ++n;
  }
  return n;
}

}  // namespace

// Loads the rack list and then has the selection rebuilt from it. The button's Tag tells who
// calls: 1 is a header click with a sort order of its own, kTagStart keeps the missing-database
// message back, and other values load in the default order.
void SchrankReiter::frm1_btnS5_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btnS5_AktuellClick()", [&] {
    TForm1& f = F();
    TStringGrid* g = frm1_grdS5_SchrankListe;
    frm1_chkS5_ListeOpts->Visible = false;
    g->Visible = false;
    const int tag = frm1_btnS5_Aktuell->Tag;
    // Cleared right after reading, so that a later plain click does not inherit the mode of this
    // call.
    frm1_btnS5_Aktuell->Tag = 0;
    String richtung = "ASC";
    int feld = 1;
    if (tag == 1) {
      if (frm1_lblS5_Sort->Tag > 0) richtung = "DESC";
      // The sort field travels in the Tag of frm1_imgS5_Hilfe and the direction in that of
      // frm1_lblS5_Sort, both set by the header click; a field below 1 becomes 1.
      feld = frm1_imgS5_Hilfe->Tag > 0 ? frm1_imgS5_Hilfe->Tag : 1;
    } else {
      f.oSortRichtungS5 = false;
      f.iSortSpalteS5 = 1;
      frm1_imgS5_Hilfe->Tag = 1;
      frm1_lblS5_Sort->Tag = 1;
    }
    // An empty table counts 0 racks; the sample data stand in only when the table cannot be read.
    bool gelesen = false;
    int n = 0;
    if (f.Connected()) {
      const String q = f.zHochkomma;
      const String summe = DB_TabelleLesen(
          22, 0, "SELECT * FROM schraenke ORDER BY " + q + SortSpalte(feld) + q + " " + richtung, "|", g);
      // A result that begins with a bar is a successful read with the rack count in field 1:
      // "|12|" gives n = 12. Anything else counts as not read and leads to the sample data.
      if (summe.rfind("|", 0) == 0) {
        gelesen = true;
        n = StrToIntDef(Feld(summe, 1), 0);
      }
    }
    // Must be set before the selection is rebuilt below: that step rewrites the table of groups
    // only when this is true, and sample racks must not replace the real groups.
    ListeAusDatenbank = gelesen;
    if (!gelesen) {
      if (tag != kTagStart)
        ShowMessage(
            "Schränke laden - keine Datenbankverbindung!?\r\rEs werden daher Beispieldaten eingesetzt.\r\r"
            "Eine Bearbeitung der Schränke ist ohne DB Anbindung nicht möglich!");
      g->RowCount = 4;
      const int zeilen = Beispieldaten(g);
      if (zeilen >= 0) {
        n = std::max(zeilen, 2);
        g->RowCount = n + 1;
      } else {
        // Neither server nor sample file: the list is emptied.
        g->RowCount = 2;
        g->Cells[0][1] = "";
      }
    }
    if (f.oDebug) ShowMessage("Schrank laden: Step 3\r\rDaten geladen");
    g->Visible = true;
    if (f.oDebug) ShowMessage("Schrank laden: Step 4\r\rSchrank befüllen");
    frm1_lblS5_Titel->Caption = "Schränke (" + IntToStr(n) + "):";
    // The count is kept as a number beside the caption, so that it need not be parsed out of the
    // text.
    frm1_lblS5_Titel->Tag = n;
    frm1_lbl_TabS5->Visible = n > 0;
    if (f.oDebug) ShowMessage("Schrank laden: Step 5\r\rSchrank vorne aktualisieren");
    // Pending messages are handled here, so the new list can be painted, and other handlers can
    // run, before the selection follows.
    Application->ProcessMessages();
    frm1_btnS1_AktuellClick(frm1_btnS1_Aktuell);
    Screen->Cursor = crDefault;
    f.frm1_stbStatus->Panels->Items[3]->Text = "Schränke: " + IntToStr(n);
    f.frm1_stbStatus->Panels->Items[6]->Text = " Aktualisierung = " + ZeitStempel(12, "");
    f.frm1_stbStatus->Repaint();
  });
}

void SchrankReiter::frm1_grdS5_SchrankListeMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm1::frm1_grdS5_SchrankListeMouseUp()", [&] {
    TForm1& f = F();
    TStringGrid* g = frm1_grdS5_SchrankListe;
    int c = -1, r = -1;
    g->MouseToCell(X, Y, c, r);
    if (Button == mbRight) {
      // A right click on the header leads to the field configuration, anywhere else to the list's
      // functions.
      BefehlAusfuehren(f, r == 0 ? "frm1_MenuKonfig_Felder" : "frm1_imgS5_Funktionen");
      return;
    }
    if (Button != mbLeft || r != 0 || c < 0) return;
    if (f.oDebug) f.Caption = ZeitStempel(1, "") + " Führe Mausklick aus...";
    // The left edge of the clicked column is summed from LeftCol, the first scrolled column in
    // view, since X is relative to the visible grid.
    int links = 0;
    for (int i = g->LeftCol; i < c; ++i) links += g->ColWidths[i];
    const int rechts = links + g->ColWidths[c];
    // A release within 4 pixels of a column edge is taken as the end of a width change, not as a
    // sort click. With column 0 100 pixels wide, X = 97 is 3 away from its right edge and only
    // repaints.
    if (std::abs(X - links) <= 4 || std::abs(X - rechts) <= 4) {
      g->Repaint();
      return;
    }
    const int feld = FeldDerSpalte(c);
    // A second click on the same field turns the direction round; another field starts ascending.
    // The record field is compared, not the display column, so the choice holds when columns are
    // rearranged.
    if (feld == f.iSortSpalteS5) {
      f.oSortRichtungS5 = !f.oSortRichtungS5;
    } else {
      f.iSortSpalteS5 = feld;
      f.oSortRichtungS5 = false;
    }
    if (f.oDebug)
      ShowMessage("Sortiere Spalte iSpalte: " + IntToStr(c) + "\r\rZugehörige iID: " + IntToStr(feld) +
                  "\r\rzGrdSort: ");
    frm1_imgS5_Hilfe->Tag = feld;
    frm1_lblS5_Sort->Tag = f.oSortRichtungS5 ? 1 : 0;
    // Tag 1 makes the reload take the field and direction stored just above. All three tags must
    // be set before the call; without this one the reload would go back to field 1 ascending.
    frm1_btnS5_Aktuell->Tag = 1;
    frm1_btnS5_AktuellClick(frm1_btnS5_Aktuell);
    Application->ProcessMessages();
    Screen->Cursor = crDefault;
  });
}

void SchrankReiter::frm1_grdS5_SchrankListeSelectCell(TObject*, int, int ARow, bool&) {
  RunGuarded("TForm1::frm1_grdS5_SchrankListeSelectCell()", [&] {
    TForm1& f = F();
    TStringGrid* g = frm1_grdS5_SchrankListe;
    // With oSAktAusDBL set, picking a row reads that one rack afresh; the header and the
    // switched-off option end here.
    if (ARow < 1 || !f.oSAktAusDBL) return;
    const String name = Feld(g->Cells[0][ARow], 1);
    if (name.empty() || !f.Connected()) return;
    const String neu = SchrankLesen(name, 55);
    if (f.oDebug) ShowMessage("Rückgabe für SchrankSelect in zDB: \r=> " + neu);
    // Error markers and an empty answer leave the old record in the row, so a failed read does not
    // blank the rack.
    if (neu != "sql_error" && neu != "db_fehler" && !neu.empty()) {
      g->Cells[0][ARow] = neu;
      g->Repaint();
    }
  });
}

void SchrankReiter::frm1_grdS5_SchrankListeDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm1::frm1_grdS5_SchrankListeDrawCell()", [&] {
    TForm1& f = F();
    TStringGrid* g = frm1_grdS5_SchrankListe;
    // Cells without any area are skipped before their text is worked out.
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    const int feld = FeldDerSpalte(ACol);
    Zelle z;
    z.Text = Feld(g->Cells[0][ARow], feld);
    if (ARow > 0) {
      z.Schrift = FeldFarbe(feld);
      // The test is on the field, not on the column, because zTabIndSchr can put the group in any
      // column. The blanks make room for its colour square.
      if (feld == 5 && f.oGrFarben5) z.Text = "     " + z.Text;
      if (f.oS5Stil.ZeileOdd && ARow % 2 == 0) z.Hinten = TColor(15658734);
    } else {
      if (f.oDebug) z.Text = IntToStr(feld) + ": " + z.Text;
      z.Hinten = g->FixedColor;
      z.Schrift = clNavy;
    }
    if (!g->Enabled) {
      z.Hinten = farbe::kHellgrau;
      z.Schrift = clGray;
    }
    z.LinieUnten = f.oS5Stil.RahmenZ || ARow == 0;
    z.LinieRechts = f.oS5Stil.RahmenS || ARow == 0;
    if (f.oDebug && ACol == 0) z.Text += "  => " + g->Cells[0][ARow];
    if (ARow > 0 && feld == 5 && f.oGrFarben5) z.Quadrat = GruppenFarbe(Feld(g->Cells[0][ARow], 5), z.QuadratFarbe);
    z.Markiert = ARow > 0 && State.Contains(gdSelected);
    ZelleZeichnen(g->Canvas, Rect, z);
    if (ARow == 0 && ACol + 1 == f.iSortSpalteS5)
      kit::Sortmarke(g->Canvas, Rect, f.oSortRichtungS5, {.SymbolAbstand = 14, .SymbolOben = 5, .Stauchen = true},
                     g->RowHeights[0] - 3);
  });
}

void SchrankReiter::frm1_chkS5_ListeOptsClickCheck(TObject*) {
  TForm1& f = F();
  TCheckListBox* l = frm1_chkS5_ListeOpts;
  const int tag = l->Tag;
  // Same tag protocol as in frm1_chkS1_ListeOptsClickCheck: read once, cleared, then 0 for boxes
  // to flags and kTagStart for flags to boxes.
  l->Tag = 0;
  // Flag i belongs to item i + 1 because item 0 is the header; a new option must be added at the
  // same place in both, and the loop bounds raised.
  bool* flags[] = {&f.oS5Stil.RahmenZ, &f.oS5Stil.RahmenS, &f.oS5Stil.ZeileOdd, &f.oGrFarben5, &f.oSAktAusDBL};
  if (tag == 0) {
    for (int i = 0; i < 5; ++i) *flags[i] = l->Checked[i + 1];
    frm1_grdS5_SchrankListe->Repaint();
  } else if (tag == kTagStart) {
    l->Header[0] = true;
    for (int i = 0; i < 5; ++i) l->Checked[i + 1] = *flags[i];
  }
}

void SchrankReiter::frm1_imgS5_EditorClick(TObject*) {
  if (!Sicherheit(1, 29, "")) return;
  TStringGrid* g = frm1_grdS5_SchrankListe;
  // Without a picked rack the editor gets an empty name and false, so the flag tells it whether
  // the name counts.
  const bool zeile = g->Row >= 1;
  const String name = zeile ? Feld(g->Cells[0][g->Row], 1) : String();
  const auto& editor = Oeffner().SchrankeditorAuf;
  if (!editor) return;  // the rack editor is not part of this program
  editor(name, zeile, 1);
  if (F().frm1_ToolBar1) F().frm1_ToolBar1->Repaint();
}

void SchrankReiter::frm1_imgS2_ExportClick(TObject*) {
  // The file title is the caption of the current rack, the content the grid of its data; the HTML
  // export below uses the same two.
  Exportieren(2, 1, 0, frm1_lblSchrank->Caption(), "", frm1_grdS2_Schrank);
}

void SchrankReiter::frm1_imgS2_HTMLClick(TObject*) {
  Exportieren(1, 30, 0, frm1_lblSchrank->Caption(), "", frm1_grdS2_Schrank);
}
