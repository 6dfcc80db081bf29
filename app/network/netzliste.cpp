// The saved lists, the search and the cell painter of the two network lists.
#include "app/network/netzliste.h"

#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/spaltenlayout.h"
#include "app/foundation/weitersuchen.h"
#include "app/network/netzfunktionen.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/canvas.h"

namespace netzliste {

namespace {
constexpr const char* kVorgabe = "<Ihre Angabe>";
}

int Laden(const String& Datei, TStringGrid* g, TStatusBar* s, int Symbolspalte) {
  TStringList l;
  l.LoadFromFile(Datei);
  g->Visible = false;
  // Enough rows for the case that no line is empty; the surplus is cut after the loop. With a
  // status line, two records and one empty line the grid gets 5 rows here and 3 in the end.
  g->RowCount = l.Count + 1;
  g->ColWidths[Symbolspalte] = kit::Debug() ? 50 : 0;
  s->SimpleText = l.Count > 0 ? l.Get(0) : String();
  int n = 0;
  for (int i = 1; i < l.Count; ++i) {
    if (l.Get(i).empty()) continue;
    ++n;
    g->Cells[0][n] = l.Get(i);
  }
  // A row must remain below the fixed title row, even for an empty list. That row may still hold
  // an old record, hence the clearing that follows.
  g->RowCount = n + 1 < 2 ? 2 : n + 1;
  if (n == 0) g->Cells[0][1] = "";
  g->Visible = true;
  return n;
}

void Sichern(const String& Datei, TStringGrid* g, TStatusBar* s) {
  TStringList l;
  l.Add(s->SimpleText);
  // Column 0 holds the whole record of a row, so nothing else needs saving. The blank row of an
  // empty grid becomes an empty line, which Laden skips.
  for (int r = 1; r < g->RowCount; ++r) l.Add(g->Cells[0][r]);
  l.SaveToFile(Datei);
}

void Beenden(TForm* f, bool Sichern, const String& Datei, TStringGrid* g, TStatusBar* s) {
  if (Sichern) {
    Screen->Cursor = crHourGlass;
    // The namespace is needed: the parameter Sichern hides the function of the same name.
    netzliste::Sichern(Datei, g, s);
    Screen->Cursor = crDefault;
  }
  f->Close();
}

bool Mindestgroesse(TForm* f, int minB, int setzB, int minH, int setzH, bool& laeuft, int& W, int& H) {
  // Both sides are measured before either is set: setting one resizes the window again.
  if (laeuft) return false;
  // Setting a client size below can trigger the resize handler again; that nested call returns
  // false with W and H untouched, so its caller must not lay out with them.
  laeuft = true;
  const bool schmal = f->ClientWidth < minB, flach = f->ClientHeight < minH;
  // With minB 400 and setzB 420, a client width of 390 gives W 420, one of 500 gives 510.
  W = schmal ? setzB : f->ClientWidth + 10;
  H = flach ? setzH : f->ClientHeight + 25;
  if (schmal) f->ClientWidth = setzB;
  if (flach) f->ClientHeight = setzH;
  laeuft = false;
  return true;
}

TStringGrid* Gitter(TForm* f, const char* Name, int Spalten, int x, int y, int b, int h, const String& Titel,
                    const String& Breiten) {
  auto* g = akbau::Neu<TStringGrid>(f, f, Name, x, y, b, h);
  g->ColCount = Spalten;
  g->RowCount = 2;
  g->FixedCols = 0;
  g->FixedRows = 1;
  g->DefaultRowHeight = 18;
  // The grid paints no cell itself; the window's draw handler has to paint each one, the title row
  // included.
  g->DefaultDrawing = false;
  g->FixedColor = farbe::kRosa;
  g->GridLineWidth = 0;
  g->Options = TGridOptions() << goRowSelect << goColSizing << goThumbTracking;
  FeldDaten(12, 0, Titel, Breiten, "", g);
  return g;
}

void Werkzeuge(TForm* f, const String& Praefix, int x, int y, TImage*& Optionen, TImage*& Export, TImage*& Html,
               TImage*& Hilfe) {
  Optionen = kit::NeuesSymbol(f, f, (Praefix + "imgOptionen").c_str(), x, y, 91, "Optionen einstellen");
  Export = kit::NeuesSymbol(f, f, (Praefix + "imgExport").c_str(), x + 20, y, 109, "Exportieren");
  Html = kit::NeuesSymbol(f, f, (Praefix + "imgHTML").c_str(), x + 40, y, 117, "HTML Dokument mit Links erstellen");
  Hilfe = kit::NeuesSymbol(f, f, (Praefix + "imgHilfe").c_str(), x + 60, y, 58, "Aktuelle Hilfe");
}

void Leeren(TStringGrid* g) {
  g->RowCount = 2;
  // Shrinking to two rows keeps the contents of row 1, so its cells are emptied one by one.
  for (int c = 0; c < g->ColCount; ++c) g->Cells[c][1] = "";
}

void SucheKlick(TEdit* ed, TButton* btn) {
  btn->Caption = "Suchen";
  btn->Default = true;
  // Selected text is replaced by the first key typed, so the placeholder need not be deleted by
  // hand.
  if (ed->Text().find(kVorgabe) != String::npos) ed->SelectAll();
}

void Suchen(TEdit* ed, TButton* btn, TStringGrid* g, bool GrossKlein) {
  const String t = ed->Text();
  // The untouched placeholder counts as no search term, just like an empty edit.
  if (!t.empty() && t != kVorgabe) {
    SuchenControl(1, 0, t, "", g, btn, GrossKlein);
    return;
  }
  ShowMessage("Bitte geben Sie erst einen Suchbegriff an!");
  btn->Caption = "Suchen";
  // SetFocus raises an exception on a control that cannot take the focus, for example a hidden
  // one.
  if (ed->CanFocus()) ed->SetFocus();
}

void Zelle(TCanvas* c, const TRect& r, const String& Text, TColor Schrift, TColor Hintergrund, int Einzug,
           bool Zentriert) {
  c->Brush->Style = bsSolid;
  c->Brush->Color = Hintergrund;
  // Filled first, because the fill would cover the lines. Right and Bottom lie just outside the
  // cell, so the lines run at minus 1.
  c->FillRect(r);
  c->Pen->Style = psSolid;
  c->Pen->Color = clMaroon;
  c->MoveTo(r.Left, r.Bottom - 1);
  c->LineTo(r.Right, r.Bottom - 1);
  c->MoveTo(r.Right - 1, r.Top);
  c->LineTo(r.Right - 1, r.Bottom);
  // A clear brush keeps the text from painting its own background box; the solid style is put back
  // at the end, as the canvas is shared by all cells.
  c->Brush->Style = bsClear;
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = Schrift;
  TRect t(r.Left + Einzug, r.Top - 1, r.Right - 2, r.Bottom - 1);
  // DT_NOPREFIX shows an "&" in a name as it is instead of underlining the next letter.
  DrawText(c, Text, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (Zentriert ? DT_CENTER : DT_LEFT));
  c->Brush->Style = bsSolid;
}

void Zeichnen(TStringGrid* g, int ACol, int ARow, const TRect& Rect, String Text, TColor Schrift, TColor Hintergrund,
              bool Zentriert) {
  TRect r = Rect;
  if (ARow == 0) {
    r.Right -= 1;
    Hintergrund = g->FixedColor;
    Schrift = clMaroon;
    Zentriert = false;
  }
  // Tested after the title row, so a disabled grid greys its titles as well.
  if (!g->Enabled) {
    Hintergrund = farbe::kHellgrau;
    Schrift = clGray;
  }
  if (ACol == 0 && ARow > 0 && kit::Debug()) Text += "  => " + g->Cells[0][ARow];
  Zelle(g->Canvas, r, Text, Schrift, Hintergrund, ACol == 0 ? 21 : 1, Zentriert);
}

String Adresse(TStringGrid* g, int Feld) {
  // Row 0 is the title row and holds no record.
  if (g->Row < 1) {
    ShowMessage("Bitte markieren Sie in der Tabelle erst einen Eintrag.");
    return "";
  }
  const String a = kit::FT(Feld, g->Cells[0][g->Row]);
  if (a.size() > 4 && a.find('.') != String::npos) return a;
  ShowMessage("TCP/IP Adresse nicht gültig! => " + a);
  return "";
}

void Ping(TStringGrid* g, int Feld, TLabel* Ziel, int Aufrufer) {
  const String a = Adresse(g, Feld);
  if (a.empty()) return;
  ShowMessage("Starte Ping auf " + a);
  // The label must be filled before the call: for the codes 18 and 29 Netzfunktionen reads the
  // target from there and ignores the empty one passed.
  Ziel->Caption = a;
  Netzfunktionen(1, 1, "", Aufrufer);
}

void Weitere(TStringGrid* g, int Feld, TLabel* Ziel, int Aufrufer) {
  const String a = Adresse(g, Feld);
  if (a.empty()) return;
  // The label is read only when a command is chosen in the popup, so the address has to be in
  // place before it opens.
  Ziel->Caption = a;
  netzfunktionen::MenueFuer(Aufrufer);
}

}  // namespace netzliste
