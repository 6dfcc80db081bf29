// The statistics window's work: the build of the statistic from the column analysis, the workbook
// handed to the spreadsheet program, and the drawing of the choice list, the statistic list and
// the chart.
#include "app/foundation/farben.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/racks/statistik/statistik.h"
#include "app/reports/analyse.h"
#include "app/reports/exportformate.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/win/excel.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The text of the chosen statistic ("" while none is chosen).
String Auswahltext(TComboBox* cb) {
  const int i = cb->ItemIndex;
  return i < 0 ? String() : String(cb->Items->Strings[i]);
}

// A line of text in a cell rectangle, on one line, vertically centred, one pixel in from the left
// and two from the right, the rectangle's top one pixel higher; the background stays as it is.
void Zellentext(TCanvas* c, const TRect& r, const String& text, TColor farbe) {
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Style = TFontStyles();
  c->Font->Color = farbe;
  c->Brush->Style = bsClear;
  TRect t(r.Left + 1, r.Top - 1, r.Right - 2, r.Bottom);
  DrawText(c, text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  c->Brush->Style = bsSolid;
}

// The rotated font of the chart's upright texts: Arial, height 10, running upwards.
void Hochkant(TCanvas* c) {
  c->Font->Name = "Arial";
  c->Font->Height = 10;
  c->Font->Style = TFontStyles();
  c->Font->Orientation = 900;
}

}  // namespace

void TForm21::frm21_btnErstellenClick(TObject*) {
  RunGuarded("TForm21::frm21_btnErstellenClick()", [&] {
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // A file of an earlier analysis is never taken for this one (a refused or failed analysis
    // writes none).
    const String datei = ProgrammLesen().TempPfad + "Analyse.txt";
    DeleteFile(datei);
    Analyse(frm21_cbStatistik->ItemIndex + 1, 2, "", "", nullptr);
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    TStringGrid* liste = frm21_grdStatistik;
    for (int r = 1; r < liste->RowCount; ++r) liste->Rows[r]->Clear();
    if (!FileExists(datei)) {
      Screen->Cursor = crDefault;
      return;
    }
    TStringList zeilen;
    zeilen.LoadFromFile(datei);
    const int n = zeilen.Count;
    TStringGrid* chart = frm21_grdChart;
    chart->Rows[0]->Clear();
    chart->Rows[1]->Clear();
    BalkenAnzeige(0, n, 5, "Statistik wird erstellt");
    chart->ColCount = std::max(n, 1);
    liste->RowCount = n + 1;
    frm21_lblAnzahl->Caption = "Anzahl: " + IntToStr(n);
    long long summe = 0;
    for (int i = 0; i < n; ++i) {
      BalkenAnzeige(1, i + 1, 0, "!");
      const statistik::Wert w = statistik::ZeileLesen(zeilen.Strings[i]);
      summe += w.Zahl;
      liste->Cells[0][i + 1] = "|" + w.Name + "|" + w.Anzahl + "|" + IntToStr(w.Prozent) + "|";
      chart->Cells[i][0] = IntToStr(w.Prozent);
      chart->Cells[i][1] = w.Name;
      chart->Cells[i][2] = w.Anzahl;
    }
    BalkenAnzeige(2, 0, 0, "");
    chart->Tag = static_cast<int>(summe);
    frm21_btnErstellen->Enabled = false;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    chart->Repaint();
  });
  Screen->Cursor = crDefault;
}

void TForm21::frm21_btnExcelClick(TObject*) {
  RunGuarded("TForm21::frm21_btnExcelClick()", [&] {
    if (!zProgramm.empty() && !ExecutableFileExists(zProgramm)) {
      Application->MessageBox(
          "MS Excel Pfadangabe nicht korrekt bzw. Programm nicht gefunden.\r"
          "Bitte geben Sie den korrekten Pfad an.\r\r=> " +
              zProgramm,
          "Information", MB_OK | MB_ICONINFORMATION);
      frm21_imgAuswahlClick(nullptr);
      return;
    }
    const String auswahl = Auswahltext(frm21_cbStatistik);
    SpreadsheetApp mappe;
    statistik::MappeFuellen(mappe, frm21_grdStatistik, auswahl, frm21_grdChart->Tag, iChart);
    const String datei = statistik::Mappendatei(ProgrammLesen().TempPfad, auswahl);
    String fehler;
    if (!mappe.SaveAs(datei, fehler)) throw Exception(fehler);
    zMappe = datei;
    // The chosen program gets the workbook as its one argument; without one the desktop opens it.
    if (zProgramm.empty()) {
      ExportZeigen(datei);
      return;
    }
    SpawnRequest start;
    start.Argv = {zProgramm, datei};
    if (!GetLauncher().Spawn(start).Started) throw Exception("Das Programm kann nicht gestartet werden: " + zProgramm);
  });
}

void TForm21::frm21_cbStatistikDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  if (Index < 0) return;
  RunGuarded("TForm21::frm21_cbStatistikDrawItem()", [&] {
    auto* cb = static_cast<TComboBox*>(Control);
    TCanvas* c = cb->Canvas;
    const bool an = cb->Enabled();
    String text = cb->Items->Strings[Index], grau;
    if (const int p = Pos(" (", text); p > 0) {
      grau = Copy(text, p + 1, text.size());
      text = Copy(text, 1, p);
    }
    kit::Zeile(c, Rect, text, an ? clGreen : clGray, an ? farbe::kBlassgruen : clWhite, grau);
    if (State.Contains(odSelected)) kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
  });
}

void TForm21::frm21_grdStatistikDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm21::frm21_grdStatistikDrawCell()", [&] {
    TStringGrid* g = frm21_grdStatistik;
    TCanvas* c = g->Canvas;
    String text = " " + kit::F(ACol + 1, g->Cells[0][ARow]);
    TRect r = Rect;
    TColor farbe;
    c->Brush->Style = bsSolid;
    if (ARow == 0) {
      r.Right -= 1;
      farbe = clNavy;
      c->Brush->Color = g->FixedColor;
      if (kit::Debug()) text += "  => " + g->Cells[0][0];
    } else {
      farbe = ACol == 0 ? clRed : ACol == 1 ? clBlue : clNavy;
      c->Brush->Color = ARow % 2 ? farbe::kHellgrau : clWhite;
    }
    c->FillRect(r);
    // The title row's lines run along the whole cell, its ground one pixel short of the right edge.
    if (ARow == 0) kit::Linien(c, Rect, clSkyBlue, true, true);
    Zellentext(c, r, text, g->Enabled() ? farbe : clGray);
    if (ARow > 0 && State.Contains(gdSelected))
      kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
  });
}

void TForm21::frm21_grdChartDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm21::frm21_grdChartDrawCell()", [&] {
    TStringGrid* g = frm21_grdChart;
    TCanvas* c = g->Canvas;
    const bool markiert = State.Contains(gdSelected) && ARow == 1;
    c->Brush->Style = bsSolid;
    c->Brush->Color = markiert ? clHotLight : clWhite;
    if (markiert) c->Pen->Color = clWhite;
    c->Pen->Style = psSolid;
    c->Pen->Width = 1;
    c->FillRect(Rect);
    if (ARow == 0) {
      const int p = StrToIntDef(String(g->Cells[ACol][0]), 0);
      c->Brush->Color = clRed;
      c->FillRect(TRect(Rect.Left + 2, Rect.Top + 120 - p, Rect.Right - 2, Rect.Top + 120));
      c->Brush->Color = clSkyBlue;
      c->FillRect(TRect(Rect.Left, Rect.Top, Rect.Right, Rect.Top + 18));
      // The percentage stands in the strip: its lower edge 17 pixels below the cell's top. The
      // font's stand-in here is wider than the small bitmap font it replaces, so a percentage
      // that does not fit its column is written smaller (down to 5 points) and cut at the cell,
      // and neighbouring percentages never run together.
      c->Font->Name = "Small Fonts";
      c->Font->Size = 8;
      c->Font->Style = TFontStyles();
      c->Font->Orientation = 0;
      c->Font->Color = clBlack;
      c->Brush->Style = bsClear;
      const String prozent = g->Cells[ACol][0];
      while (c->Font->Size > 5 && c->TextWidth(prozent) > Rect.Width() - 1) c->Font->Size = c->Font->Size - 1;
      c->TextRect(TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Top + 18), Rect.Left,
                  Rect.Top + 17 - c->TextHeight("0"), prozent);
      if (oAnzahl) {
        Hochkant(c);
        c->Font->Color = clRed;
        c->Brush->Style = bsSolid;
        c->Brush->Color = clCream;
        c->TextOut(Rect.Left + 2, Rect.Top + 120 - 2, g->Cells[ACol][2]);
      }
    } else if (ARow == 1 && oLegende) {
      Hochkant(c);
      c->Font->Color = markiert ? clWhite : clGray;
      c->Brush->Style = bsClear;
      c->TextOut(Rect.Left, Rect.Bottom - 2, g->Cells[ACol][1]);
    }
    c->Font->Orientation = 0;
    c->Brush->Style = bsSolid;
  });
}
