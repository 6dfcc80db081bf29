/*
 * Loads the devices into a string grid and paints its cells; a row's whole pipe record sits in
 * column 0 and is cut into fields only when a cell is drawn. Aktualisieren picks the source by the
 * connection state: the table, sorted by a column that Ordnungsspalte has matched against the
 * known names, or a few lines of a sample file. Painting goes through GeraeteFeld, which turns a
 * screen column into a record field, so the column order can change without touching stored rows.
 */
#include "app/scanner/geraete/geraetetabelle.h"

#include <algorithm>
#include <exception>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/geraetefarben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/spaltenlayout.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/vcl/graphics/canvas.h"

namespace scanner {

namespace {

// Compares without regard to case. One empty field is stepped over, two in a row count as the end
// of the record: with the fields A, empty, B the name B is found, with A, empty, empty, B it is
// not.
bool HatFeld(const String& Satz, const String& Name) {
  if (Name.empty()) return false;
  const PipeFelder felder(Satz);
  for (int i = 1;; ++i) {
    const std::string_view f = felder.Feld(i, true);
    if (f.empty()) {
      if (felder.Feld(i + 1, true).empty()) return false;
      continue;
    }
    if (SameText(String(f), Name)) return true;
  }
}

// The column the rows are ordered by: only a column of `geraete` enters the statement.
String Ordnungsspalte(const String& Spalte) {
  ProgramWindow* f = Program();
  auto* s = dynamic_cast<ScannerZustand*>(f);
  String spalten = s ? s->zFeldGe : String();
  // The column list the window already holds is tried first; the database is asked only when that
  // list is blank or lacks the column. LIMIT 0 fetches no rows, since only the column names are
  // wanted.
  if (Trim(spalten).empty() || !HatFeld(spalten, Trim(Spalte)))
    spalten = DB_TabelleLesen(42, 0, "SELECT * FROM `geraete` LIMIT 0", "|", nullptr);
  if (HatFeld(spalten, Trim(Spalte))) return Trim(Spalte);
  const String erste = s ? DateiPipe(1, 1, s->zFeldGe, "!!") : String();
  if (HatFeld(spalten, erste)) return erste;
  return "01_Name";
}

}  // namespace

String BasisVoll() {
  String s =
      "|__Systemeintrag__|Unbekannt (?\?)||||||||||||Sonstiges (SON)||||||! Nicht löschen - Grundeintrag|Automatisch|";
  s += " > Automatisch|";
  // Each pipe closes one empty field: the 22 fields above plus 33 make 55, as many as
  // kGeraeteSpalten.
  s += String(33, '|');
  return s;
}

int Aktualisieren(int Laden, int LinkeSpalte, int Absteigend, const String& Spalte, TStringGrid* Grid) {
  TForm1* f = Hauptfenster();
  GeraeteReiter& r = *f->zGeraete;
  auto steuerung = [&](bool an) {
    r.frm1_btn6_Aktuell->Enabled = an;
    f->frm1_menuKX_ListeLaden->Enabled = an;
  };
  try {
    // The reload controls go off before ProcessMessages runs, because a click handled there could
    // otherwise start a second load inside this one. Both return paths switch them on again.
    steuerung(false);
    f->iBalkenSchritt = 1;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const String richtung = Absteigend == 1 ? "DESC" : "ASC";
    if (Laden == 0) {
      Grid->RowCount = 2;
      Grid->Cells[0][1] = kBasisKurz;
      r.frm1_lblTab6_1->Tag = 1;
      int n = 0;
      if (f->Connected()) {
        const String sql = "SELECT * FROM geraete ORDER BY " + QuoteIdentifier(Ordnungsspalte(Spalte)) + " " + richtung;
        DB_TabelleLesen(22, 0, sql, "", Grid);
        n = Grid->RowCount - 1;
      } else {
        ShowMessage(
            "Geräte laden - keine Datenbankverbindung!?\r\rEs werden daher Beispieldaten eingesetzt.\r\r"
            "Eine Bearbeitung der Geräte ist ohne DB Anbindung nicht möglich!");
        Grid->RowCount = 2;
        const String datei = f->zProgPfad + kBeispielDatei;
        if (FileExists(datei)) {
          TStringList zeilen;
          zeilen.LoadFromFile(datei);
          std::vector<String> satz;
          const int anzahl = zeilen.Count;
          for (int i = 0; i < std::min(3, anzahl); ++i)
            if (const String z = zeilen.Strings[i]; !z.empty()) satz.push_back(z);
          n = static_cast<int>(satz.size());
          // The grid keeps at least two device rows. With one line read it gets max(1, 2) + 1 = 3
          // rows, row 2 stays empty and n becomes 2; with three lines it gets 4 rows.
          Grid->RowCount = std::max(n, 2) + 1;
          for (int i = 1; i < Grid->RowCount; ++i)
            Grid->Cells[0][i] = i <= n ? satz[static_cast<size_t>(i - 1)] : String();
          n = std::max(n, 2);
          r.frm1_lblTab6_1->Tag = n;
        } else {
          // n stays 0 here, so the height loop below skips this row and its height is set on the
          // spot.
          Grid->Cells[0][1] = BasisVoll();
          Grid->RowHeights[1] = Grid->DefaultRowHeight;
        }
      }
      if (LinkeSpalte == 0) {
        for (int i = 1; i <= n && i < Grid->RowCount; ++i) Grid->RowHeights[i] = Grid->DefaultRowHeight;
        if (n > 0) {
          Grid->TopRow = 1;
          Grid->Row = 1;
        }
      }
      // The column counts from 1 and is capped at the last one: 5 gives LeftCol 4, and 60 in a
      // grid of 55 columns gives 54.
      Grid->LeftCol = LinkeSpalte > 0 ? std::min(LinkeSpalte - 1, Grid->ColCount - 1) : 0;
      f->frm1_proBalken->Position = 0;
      r.frm1_lblTab6_1->Caption = "Geräte (" + IntToStr(n) + "):";
      r.frm1_lblTab6_1->Tag = n;
      for (TImage* b : {r.frm1_img6_ListeStart, r.frm1_img6_ListeEnde, r.frm1_img6_ListeMarke}) b->Enabled = n > 0;
    }
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    steuerung(true);
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Funktionen::Aktualisieren()", MB_OK);
    f->Enabled = true;
    Screen->Cursor = crDefault;
    steuerung(true);
    return 0;
  }
}

String TitelSetzen(TStringGrid* Grid, int Zeile, const String& Name) {
  const String satz = FeldDaten(3, Zeile, "felder", Name, "", Grid);
  // Reading and applying are separate calls, so an empty read ends before the grid is touched.
  if (!satz.empty()) FeldDaten(10, Zeile, satz, "", "", Grid);
  return satz;
}

String BreitenSetzen(TStringGrid* Grid, int Breite, const String& Name) {
  const String satz = FeldDaten(3, Breite, "felder", Name, "", Grid);
  if (!satz.empty()) FeldDaten(11, Breite, "", satz, "", Grid);
  return satz;
}

int GeraeteFeld(const String& Reihenfolge, int Spalte) {
  int p = 0;
  // With an order holding the fields 3, 1, 2, screen column 0 shows field 3. Screen column 5 has
  // no entry there, the conversion fails and it shows field 6.
  if (TryStrToInt(String(PipeFieldView(Reihenfolge, Spalte + 1, true)), p)) return p;
  return Spalte + 1;
}

void GeraetZelleMalen(TCanvas* c, TStringGrid* Grid, int Spalte, int Zeile, TRect Rect, TGridDrawState State,
                      const GeraeteMalweise& w) {
  if (Rect.Width() <= 0 || Rect.Height() <= 0) return;
  const int p = GeraeteFeld(w.Reihenfolge, Spalte);
  const String satz = Grid->Cells[0][Zeile];
  // The header row light green with sky-blue lines, as the grid's fixed colour.
  kit::Gitterstil stil{.KopfGrund = farbe::kBlassgruen, .KopfLinie = clSkyBlue};
  stil.Ansicht(w.Stil);
  const kit::Teil teil = Zeile == 0 ? kit::Teil::Kopf : kit::Teil::Daten;
  kit::Zellart art = stil.Art(teil, Zeile);
  String text = String(PipeFieldView(satz, p, false));
  if (Zeile == 0) {
    if (w.Debug) text = IntToStr(p) + ": " + text;
  } else {
    if (w.ZelleFarbe && !w.Suche.empty()) {
      const bool drin = w.GrossKlein ? Pos(w.Suche, text) > 0 : Pos(AnsiLowerCase(w.Suche), AnsiLowerCase(text)) > 0;
      if (drin) art.Grund = clYellow;
    }
    farbe::GeraeteFeld(p, text, art.Grund, art.Schrift);
    if (p == 1 && text == "__Systemeintrag__" && w.Debug) text = "  ===> " + satz;
  }
  // Comes after the field colours so that grey wins over them while the grid is disabled.
  if (!Grid->Enabled) art.Schrift = clGray;
  kit::Gitterzelle(c, Rect, teil, art, text, stil);
  // The frame is drawn after the cell, which would otherwise paint over it.
  if (Zeile > 0 && State.Contains(gdSelected)) kit::Auswahlrahmen(c, Rect, stil);
}

}  // namespace scanner
