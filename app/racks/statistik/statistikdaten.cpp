/*
 * Reads the lines of the column analysis into values, keeps the window's settings tables and
 * writes the finished list into a workbook. ZeileLesen takes one pipe line apart; the window puts
 * the parts into list records of the same form, and MappeFuellen splits those again by column
 * number. The field order value, count, percentage therefore has to stay the same at each step.
 */
#include "app/racks/statistik/statistikdaten.h"

#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/win/excel.h"

namespace statistik {

namespace {
using E = Einstellungen;
constexpr const char* kSek = "Statistik";
}  // namespace

const std::vector<einstellung::Zeile<E>>& Lage() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<einstellung::Zeile<E>> z = {
      einstellung::I<E>(kSek, "KoordX", &E::KoordX, 10), einstellung::I<E>(kSek, "KoordY", &E::KoordY, 10),
      einstellung::I<E>(kSek, "KoordB", &E::KoordB, 800), einstellung::I<E>(kSek, "KoordH", &E::KoordH, 600)};
  return z;
}

const std::vector<einstellung::Zeile<E>>& Schluessel() {
  static const std::vector<einstellung::Zeile<E>> z = {einstellung::I<E>(kSek, "Chart", &E::Chart, 0),
                                                       einstellung::B<E>(kSek, "Legende", &E::Legende, false),
                                                       einstellung::B<E>(kSek, "Anzahl", &E::Anzahl, false)};
  return z;
}

Wert ZeileLesen(const String& Zeile) {
  Wert w;
  w.Name = kit::FT(1, Zeile);
  w.Anzahl = kit::FT(2, Zeile);
  // The "%" has to go before the conversion: "50%" is not a number and would come out as 0.
  w.Prozent = StrToIntDef(Trim(StringReplace(kit::FT(3, Zeile), "%", "", TReplaceFlags() << rfReplaceAll)), 0);
  w.Zahl = StrToInt64Def(w.Anzahl, 0);
  return w;
}

int Diagrammtyp(const String& Eintrag) { return StrToIntDef(Copy(Eintrag, 1, 2), 0); }

String Filter(const String& Typ, const String& Text) {
  if (!Typ.empty() && Pos("[Alle", Typ) == 0) return Typ + " / " + Text;
  return Text;
}

void MappeFuellen(SpreadsheetApp& Mappe, const TStringGrid* Liste, const String& Auswahl, long long Summe, int Chart) {
  const int R = Liste->RowCount;
  Mappe.SetSheetName("Statistik " + Auswahl);
  for (int r = 0; r < R; ++r) {
    const String satz = Liste->Cells[0][r];
    for (int c = 0; c < Liste->ColCount; ++c) {
      Mappe.SetCellValue(r + 2, c + 2, kit::FT(c + 1, satz));
      if (r == 0) Mappe.SetCellFont(r + 2, c + 2, "Arial", 10, true, 16711680);
    }
  }
  Mappe.SetCellValue(R + 3, 2, "Summen");
  Mappe.SetCellValue(R + 3, 3, IntToStr(Summe));
  Mappe.SetCellValue(R + 3, 4, "100");
  Mappe.SetColumnAlignment("C", 4);
  Mappe.SetColumnAlignment("D", 4);
  Mappe.SetColumnWidth("B", 30);
  Mappe.AutoFitColumn("B");
  // With R = 4, the titles and three values, the values stand in rows 3 to 5 and the range is
  // "B3:C5"; the titles in row 2 and the sums in row 7 stay out of the chart.
  const String bereich = "B3:C" + IntToStr(R + 1);
  Mappe.SelectRange(bereich);
  if (Chart != 0) Mappe.AddChart(350, 25, 300, 300, bereich, Chart, Auswahl, "Bezeichnung", "Anzahl");
}

String Mappendatei(const String& TempPfad, const String& Auswahl) {
  return TempPfad + "excel_Statistik " + Auswahl + ".xlsx";
}

}  // namespace statistik
