// The tab "Schrankdaten": the rack data grid (one row per field of the rack record with its title
// and note), its input box with the choice lists of lookup tables, rack groups and group
// positions, and the database editor for the choice texts.
#include <set>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/rechte.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor14;

namespace {

// What the grid does for a field: text colour, symbol of the title cell, hint over the symbol and
// the lookup table of its choice list.
struct FeldArt {
  // Fields count from 1, so grid row 0 is field 1 and row + 1 is the lookup key; 0 occurs only in
  // the fallback entry of Art().
  int feld;
  TColor farbe;
  // Index into kit::Symbole(). Field 3 uses index 0, so "no symbol" has to be -1 and the test must
  // be >= 0.
  int symbol;
  const char* hinweis;
  // Besides filling the choice list, a non-empty name makes the edit image of the input box
  // visible.
  const char* tabelle;
};

// clang-format off
const FeldArt kFelder[] = {
    {1, clRed, -1, "", ""},        {2, clRed, -1, "", ""},
    {3, clFuchsia, 0, "Standortliste", "standorte"},
    {4, clBlue, -1, "", ""},
    {5, clNavy, 14, "Schrankgruppen", ""},
    {6, clNavy, 81, "Information für Gruppenposition", ""},
    {7, clGreen, 30, "Grafik (Standortplan) anzeigen", ""},
    {8, clGreen, 30, "Grafik (Etagenplan) anzeigen", ""},
    {9, clGray, -1, "", ""},       {10, clGray, -1, "", ""},
    {11, clOlive, -1, "", ""},
    {12, clPurple, 24, "Schrankfoto anzeigen", ""},
    {18, clSilver, -1, "", ""},    {19, clSilver, -1, "", ""},
    {20, clSilver, -1, "", ""},
    {21, clBlack, -1, "", "hersteller"},
    {22, clBlack, -1, "", "schrankmodell"},
    {24, clBlack, -1, "", "kuehlung"},
    {34, clPurple, 22, "Dialog Gebäudestrukturen aufrufen", "gebaeude"},
    {35, clPurple, 22, "Dialog Gebäudestrukturen aufrufen", "etage"},
    {36, clPurple, 22, "Dialog Gebäudestrukturen aufrufen", "raum"},
};
// clang-format on

const FeldArt& Art(int feld) {
  // Static because the function returns a reference, which would dangle with a local. Field 13,
  // for example, is not in kFelder and gets black text, no symbol, no hint and no table.
  static const FeldArt normal{0, clBlack, -1, "", ""};
  for (const FeldArt& a : kFelder)
    if (a.feld == feld) return a;
  return normal;
}

// Null without a rack host, so callers test the pointer before reading rows.
TStringGrid* RackListe() { return Schrankhost() ? Schrankhost()->Schrankliste() : nullptr; }

// Writes the lines as a list file (one entry a line).
void ListeSchreiben(const String& datei, const std::vector<String>& zeilen) {
  TStringList l;
  for (const String& z : zeilen) l.Add(z);
  l.SaveToFile(datei);
}

// The input box hands the default and cancel roles back to the window.
void EingabeSchliessen(TForm14& f) {
  // Undoes the role change made in frm14_grd2_SchrankSelectCell: Escape belongs to
  // frm14_btnBeenden again and Enter no longer triggers the OK button. Each way of closing the box
  // has to pass through here, or Escape would stay with the hidden box.
  f.frm14_btn2_EingabeNo->Cancel = false;
  f.frm14_btnBeenden->Cancel = true;
  f.frm14_btn2_EingabeOK->Default = false;
  f.frm14_grd2_Schrank->Enabled = true;
  f.frm14_pan2_Eingabe->Visible = false;
  f.frm14_grd2_Schrank->Invalidate();
}

}  // namespace

// Only row 0 of each column holds text: the whole "|" record of titles, values or notes. Each cell
// cuts its own field out of it, so row 4 shows field 5 in all columns, and a change to the record
// needs a repaint of the whole grid.
void TForm14::frm14_grd2_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  if (Rect.Width() <= 0 || Rect.Height() <= 0) return;
  RunGuarded("TForm1::frm14_grd2_SchrankDrawCell()", [&] {
    TStringGrid* g = frm14_grd2_Schrank;
    TCanvas* c = g->Canvas;
    const int feld = ARow + 1;
    const String text = F(feld, g->Cells[ACol][0]);
    TColor hg =
        ACol == 0 ? farbe::kHellblau : (Schrankoptionen().oSStil.ZeileOdd && ARow % 2 ? farbe::kHellgrau : clWhite);
    TColor farbe = Art(feld).farbe;
    // The later test wins: "frei" turns silver over the field's own colour, and the note column or
    // a disabled grid turns grey over both.
    if (Trim(text) == "frei") farbe = clSilver;
    if (ACol == 2 || !g->Enabled()) farbe = clGray;
    String gezeigt = " " + text;
    if (ACol == 0 && Debug()) gezeigt = " " + IntToStr(feld) + " => " + text;
    Zeile(c, TRect(Rect.Left, Rect.Top - 1, Rect.Right, Rect.Bottom), gezeigt, farbe, hg);
    // The title column gets its lines whatever the style options say; the other columns follow
    // RahmenZ and RahmenS.
    kit::Linien(c, Rect, clSkyBlue, Schrankoptionen().oSStil.RahmenZ || ACol == 0,
                Schrankoptionen().oSStil.RahmenS || ACol == 0);
    // The brush is cleared first because Rectangle fills its inside and would cover the text just
    // drawn. It goes back to solid for the cells drawn next.
    if (ACol > 0 && State.Contains(gdSelected)) {
      c->Brush->Style = bsClear;
      c->Pen->Color = farbe::kHellrot;
      c->Rectangle(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom);
      c->Brush->Style = bsSolid;
    }
    // The symbol sits in a strip 22 pixels wide at the right edge of the title cell.
    // frm14_grd2_SchrankMouseMove tests nearly the same strip for the hint, so both widths must
    // change together.
    if (ACol == 0 && Art(feld).symbol >= 0) {
      c->Pen->Color = clSkyBlue;
      c->MoveTo(Rect.Right - 22, Rect.Top);
      c->LineTo(Rect.Right - 22, Rect.Bottom);
      kit::Symbole()->DrawHeight(c, Rect.Right - 19, Rect.Top + 1, Art(feld).symbol, g->RowHeights[0] - 2);
    }
  });
}

// Handles clicks on titles only; a click on a value goes through frm14_grd2_SchrankSelectCell. The
// whole title cell reacts, not just its symbol, and the right button is ignored.
void TForm14::frm14_grd2_SchrankMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  RunGuarded("TForm14::frm14_grd2_SchrankMouseDown()", [&] {
    int col = -1, row = -1;
    frm14_grd2_Schrank->MouseToCell(X, Y, col, row);
    if (Button == mbRight || col != 0 || row < 0) return;
    switch (row + 1) {
      case 5: frm14_MenuSchrank_GruppenClick(frm14_MenuSchrank_Gruppen); break;
      case 6:
        Application->MessageBox(
            "Die Position gibt die Reihenfolge der Schränke in der\rgrafischen Ansicht im Dialog Serverraum wieder. "
            "\r\rWird keine oder eine Position doppelt vergeben, so wird\rder Schrank nach alphabetischer Sortierung "
            "(Schrankname)\rdargestellt.",
            "Information", MB_OK | MB_ICONINFORMATION);
        break;
      case 7: frm14_tabReiter->ActivePage = frm14_tab3_Standort; break;
      case 8: frm14_tabReiter->ActivePage = frm14_tab4_Etage; break;
      case 12: frm14_tabReiter->ActivePage = frm14_tab7_Foto; break;
      // Fields 9 and 10 are set by placing the rack on the site plan, so the click leads to that
      // tab and explains the button.
      case 9:
      case 10:
        frm14_tabReiter->ActivePage = frm14_tab3_Standort;
        ShowMessage(
            "Benutzen Sie den Button 'Koordinaten' in diesem Reiter 'Standortplan', um die Schrankposition "
            "auf dem Plan anzugeben.");
        break;
      case 34:
      case 35:
      case 36: frm14_MenuSchrank_GebStruktClick(frm14_MenuSchrank_GebStrukt); break;
      default: break;
    }
  });
}

void TForm14::frm14_grd2_SchrankMouseMove(TObject*, TShiftState, int X, int Y) {
  RunGuarded("TForm14::frm14_grd2_SchrankMouseMove()", [&] {
    TStringGrid* g = frm14_grd2_Schrank;
    int col = -1, row = -1;
    g->MouseToCell(X, Y, col, row);
    // The hint strip is measured from the width of column 0: at 200 pixels it runs from X = 180 to
    // 201. Outside it, or over a title without a hint, the new hint is empty and the old one
    // disappears.
    const int breite = g->ColWidths[0];
    const String alt = g->Hint();
    String neu;
    if (row >= 0 && X >= breite - 20 && X <= breite + 1) neu = Art(row + 1).hinweis;
    if (Debug())
      Caption = "X/Y: " + IntToStr(X) + "/" + IntToStr(Y) + "  ACol/ARow: " + IntToStr(col) + "/" + IntToStr(row) +
                "  Breite Spalte 1 in iB: " + IntToStr(breite) + "  zOld/zHint: " + alt + "/" + neu;
    // The mouse move event comes many times a second; without this comparison the hint would be
    // activated anew at every move.
    if (neu != alt) {
      g->Hint = neu;
      Application->ActivateHint(Mouse->CursorPos);
    }
  });
}

// Uses the grid's selection event as the trigger for editing. The selection itself is refused in
// every case, and the handler either explains why a field is locked, starts the picture choice or
// lays the input box over the value.
void TForm14::frm14_grd2_SchrankSelectCell(TObject*, int, int ARow, bool& CanSelect) {
  CanSelect = false;
  if (ARow < 0) return;
  RunGuarded("TForm14::frm14_grd2_SchrankSelectCell()", [&] {
    if (Debug()) Caption = "iRow = " + IntToStr(ARow);
    const int feld = ARow + 1;
    const String wert = F(feld, Datensatz());
    switch (feld) {
      case 1:
        Application->MessageBox(
            "Dieses Feld kann nicht direkt editiert werden.\r\rNutzen Sie die Button 'Kopieren' "
            "(für Kopie/Umbenennen)\roder den\rButton 'Neu' zum Anlegen eines neuen Schrankes.",
            "Information", MB_OK);
        return;
      case 2:
        Application->MessageBox(
            "Die HE-Anzahl eines Schrankes kann nur für einen neuen\rSchrank angelegt werden.\r\r"
            "Benutzen Sie dafür den Button 'Neu'.",
            "Information", MB_OK);
        return;
      case 7:
      case 8:
      case 12:
        // The picture fields get no input box. The field number is left in the button's Tag and
        // the timer is started with Tag 99, so the work follows from the timer event and not
        // inside the grid's selection handling.
        frm14_btn2_Grafik->Tag = feld;
        frm14_tmrStart->Tag = 99;
        frm14_tmrStart->Enabled = true;
        return;
      case 9:
      case 10:
        ShowMessage(
            "Dieses Feld kann nicht direkt editiert werden.\r\rNutzen Sie im Reiter 'Standortplan' den Button "
            "'Koordinaten'.");
        return;
      case 17:
      case 18:
      case 19: ShowMessage("Dieses Feld kann nicht direkt editiert werden."); return;
      default: break;
    }
    TStringGrid* g = frm14_grd2_Schrank;
    // The row gives the height and the width of column 0 the left edge, so the box covers the
    // value and leaves the title readable. With the grid at top 40 and the cell at 60, the box
    // starts at 99.
    const TRect zelle = g->CellRect(0, ARow);
    frm14_pan2_Eingabe->SetBounds(g->Left() + g->ColWidths[0] + 1, g->Top() + zelle.Top - 1, frm14_pan2_Eingabe->Width,
                                  frm14_pan2_Eingabe->Height);
    TComboBox* c = frm14_cb2_Bereiche;
    c->Clear();
    // Positions must keep their numeric order; sorted as text, "10. Position" would come before
    // "2. Position".
    c->Sorted = feld != 6;
    const String tabelle = Art(feld).tabelle;
    String datei;
    if (feld == 5) {
      // The rack groups already in use, first occurrence kept.
      std::vector<String> gruppen;
      // The set only tells whether a group was seen; the vector is what gets written. Rows are
      // read from 1 on, and racks without a group add nothing.
      std::set<String> gesehen;
      if (TStringGrid* l = RackListe())
        for (int r = 1; r < l->RowCount; ++r) {
          const String gruppe = FT(5, l->Cells[0][r]);
          if (!gruppe.empty() && gesehen.insert(gruppe).second) gruppen.push_back(gruppe);
        }
      datei = Program()->zKonfigPfad + "Schrankgruppen.dat";
      ListeSchreiben(datei, gruppen);
    } else if (feld == 6) {
      // The ending ". Position" is also what the OK and exit handlers look for, so a new wording
      // must be changed there too.
      std::vector<String> positionen;
      for (int n = 1; n <= 50; ++n) positionen.push_back(IntToStr(n) + ". Position");
      datei = Program()->zKonfigPfad + "Schrankpositionen.dat";
      ListeSchreiben(datei, positionen);
    } else if (!tabelle.empty() && Verbunden()) {
      const String sql = "SELECT * FROM " + QuoteIdentifier(tabelle);
      TStringList liste;
      DB_TabelleLesen(67, 0, sql, "|", &liste);
      datei = Program()->zTempPfad + "Schrankeditor_Auswahl.txt";
      liste.SaveToFile(datei);
      if (Debug()) ShowMessage("zMaske: " + sql + "\r\rzData:\r" + Datensatz());
    }
    // All three sources end in a file that is loaded here. A field without a source keeps the list
    // emptied above, and the box still opens for typing.
    if (!datei.empty() && FileExists(datei)) c->Items->LoadFromFile(datei);
    // While the box is open, Escape must cancel the input and not trigger frm14_btnBeenden, and
    // Enter must confirm it.
    frm14_btnBeenden->Cancel = false;
    frm14_btn2_EingabeNo->Cancel = true;
    frm14_btn2_EingabeOK->Default = true;
    frm14_img2_EingabeEdit->Visible = !tabelle.empty();
    frm14_pan2_Eingabe->Visible = true;
    frm14_pan2_Eingabe->BringToFront();
    // Hint and Tag carry the table and the field to the later handlers: OK writes to the field in
    // Tag, and the edit image opens the table in Hint.
    c->Hint = tabelle;
    c->Tag = feld;
    // Set after clearing and loading, since Clear would wipe the text as well.
    c->Text = wert;
    c->SelectAll();
    // SetFocus raises an exception on a control that cannot take the focus, hence the check.
    if (Screen->ActiveForm == this && c->CanFocus()) c->SetFocus();
  });
}

// Checks the value first and the rack lock second, so a rejected value never takes a lock. Only
// when both pass is the record changed.
void TForm14::frm14_img2_EingabeOKClick(TObject*) {
  RunGuarded("TForm14::frm14_img2_EingabeOKClick()", [&] {
    const int feld = frm14_cb2_Bereiche->Tag;
    const String wert = Trim(frm14_cb2_Bereiche->Text());
    // A value with "|", "°" or "~~~" would break the record or the layout string.
    if (!schrank::WertErlaubt(wert)) {
      ShowMessage("Die Zeichen '|', '°' und '~~~' sind in diesem Feld nicht erlaubt.");
      return;
    }
    // A group position is taken only from the list.
    if (feld == 6 && Pos(". Position", wert) == 0) {
      frm14_cb2_BereicheExit(frm14_cb2_Bereiche);
      return;
    }
    // When the change is refused, the box closes and the typed value is dropped.
    if (!AenderungErlaubt()) {
      EingabeSchliessen(*this);
      return;
    }
    // DateiPipe returns the record with this one field replaced; nothing is stored until
    // DatensatzSetzen takes the result.
    DatensatzSetzen(DateiPipe(2, feld, Datensatz(), wert));
    frm14_grd2_Schrank->Repaint();
    Geaendert();
    EingabeSchliessen(*this);
  });
}

void TForm14::frm14_img2_EingabeNoClick(TObject*) { EingabeSchliessen(*this); }

// Only reports: it neither changes the text nor brings the focus back. The OK handler does the
// actual refusing.
void TForm14::frm14_cb2_BereicheExit(TObject*) {
  if (frm14_cb2_Bereiche->Tag == 6 && Pos(". Position", frm14_cb2_Bereiche->Text()) == 0)
    ShowMessage(
        "Die Angabe Serverraum (Position) in diesem Feld 'Gruppenposition' darf nur aus der Auswahlliste "
        "erfolgen.\r\rBitte korrigieren Sie Ihre Angabe.");
}

void TForm14::frm14_img2_EingabeEditClick(TObject*) {
  if (!Sicherheit(1, 9, "")) return;
  const String tabelle = frm14_cb2_Bereiche->Hint();
  ShowMessage("Die Auswahltexte bearbeiten Sie mit dem DB_Editor in der Tabelle '" + tabelle + "'.\r\r" +
              "Sie müssen im Datenbankeditor also in dieser Tabelle den Inhalt\rden Inhalt der Spalten "
              "'01_Bezeichnung' bearbeiten.");
  EingabeSchliessen(*this);
  // The choice list is read from the table each time the box opens, so texts changed in the
  // database editor appear at the next click on the field.
  SpawnRequest req;
  req.Argv = {Program()->zProgPfad + "Ternwick_DB_Editor", "-table=" + tabelle};
  req.WorkDir = Program()->zProgPfad;
  GetLauncher().Spawn(req);
}
