// The statistics export of 1,000 values: the workbook built through the spreadsheet calls
// (statistik::MappeFuellen and SpreadsheetApp::SaveAs: titles, values, counts, sum row, column
// alignment and width, selection, a column chart) against libxlsxwriter writing the same sheet
// directly, alternating, each the best of 15 runs. Target: at most 2x. No server.
//
//   build/bench/bench_statistik
#include <xlsxwriter.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>

#include "app/racks/statistik/statistikdaten.h"
#include "bench/timing.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/win/excel.h"

namespace {

constexpr int kWerte = 1000;
// Goes through Cp1252ToUtf8 before it reaches libxlsxwriter, which takes UTF-8. With "Statistik "
// in front it makes a sheet name of 25 characters, within Excel's limit of 31.
const char* const kAuswahl = "01  Gerätetypen";

struct Wert {
  std::string Name;
  int Anzahl, Prozent;
};

// Builds repeatable test data in two passes, because the percentages need the largest count first.
// They are relative to that maximum, not to the sum. Since 37 and 500 share no factor, the 1,000
// counts take each value from 1 to 500 twice: the maximum is 500, and the count 38 of entry 1
// gives 3800 / 500 = 7, cut off by integer division. No count is below 1, so the divisor cannot be
// zero.
std::vector<Wert> Werte() {
  std::vector<Wert> w;
  for (int i = 0; i < kWerte; ++i) w.push_back({"Gerätetyp " + std::to_string(i), 1 + (i * 37) % 500, 0});
  int max = 0;
  for (const Wert& x : w) max = std::max(max, x.Anzahl);
  for (Wert& x : w) x.Prozent = x.Anzahl * 100 / max;
  return w;
}

// The same sheet written by hand: one format per font and alignment, numbers as numbers.
void Direkt(const std::vector<Wert>& werte, long long summe, const std::string& datei) {
  // The chart's ranges below refer to the sheet by this name, so both must use the same converted
  // text.
  const std::string blatt = Cp1252ToUtf8(String("Statistik ") + kAuswahl);
  lxw_workbook* wb = workbook_new(datei.c_str());
  lxw_worksheet* ws = workbook_add_worksheet(wb, blatt.c_str());
  lxw_format* rechts = workbook_add_format(wb);
  format_set_align(rechts, LXW_ALIGN_RIGHT);
  lxw_format* titel = workbook_add_format(wb);
  format_set_font_name(titel, "Arial");
  format_set_font_size(titel, 10);
  format_set_bold(titel);
  format_set_font_color(titel, 0x0000FF);
  lxw_format* titelRechts = workbook_add_format(wb);
  format_set_font_name(titelRechts, "Arial");
  format_set_font_size(titelRechts, 10);
  format_set_bold(titelRechts);
  format_set_font_color(titelRechts, 0x0000FF);
  format_set_align(titelRechts, LXW_ALIGN_RIGHT);
  // The width is counted in UTF-8 bytes, so an umlaut counts twice: "Gerätetyp 999" has 13
  // characters and gives 14.
  size_t breite = 0;
  for (const Wert& w : werte) breite = std::max(breite, Cp1252ToUtf8(w.Name).size());
  worksheet_set_column(ws, 1, 1, static_cast<double>(breite), nullptr);
  worksheet_set_column(ws, 2, 3, LXW_DEF_COL_WIDTH, rechts);
  worksheet_write_string(ws, 1, 1, "Bezeichnung", titel);
  worksheet_write_string(ws, 1, 2, "Anzahl", titelRechts);
  worksheet_write_string(ws, 1, 3, "Prozent %", titelRechts);
  for (size_t i = 0; i < werte.size(); ++i) {
    // libxlsxwriter counts rows and columns from 0. The titles stand in row 1, so value 0 goes to
    // row 2 and value 999 to row 1001.
    const auto r = static_cast<lxw_row_t>(i + 2);
    worksheet_write_string(ws, r, 1, Cp1252ToUtf8(werte[i].Name).c_str(), nullptr);
    worksheet_write_number(ws, r, 2, werte[i].Anzahl, rechts);
    worksheet_write_number(ws, r, 3, werte[i].Prozent, rechts);
  }
  // Leaves one empty row after the values: with 1,000 values the last is in row 1001 and the sums
  // are in row 1003.
  const auto s = static_cast<lxw_row_t>(werte.size() + 3);
  worksheet_write_string(ws, s, 1, "Summen", nullptr);
  worksheet_write_number(ws, s, 2, static_cast<double>(summe), rechts);
  worksheet_write_number(ws, s, 3, 100, rechts);
  // Last value row, shared by the selection and both chart ranges; it has to stay in step with the
  // i + 2 of the loop above, or the chart would miss values or take in the empty row.
  const auto letzte = static_cast<lxw_row_t>(werte.size() + 1);
  worksheet_set_selection(ws, 2, 1, letzte, 2);
  lxw_chart* chart = workbook_add_chart(wb, LXW_CHART_COLUMN);
  lxw_chart_series* reihe = chart_add_series(chart, nullptr, nullptr);
  chart_series_set_categories(reihe, blatt.c_str(), 2, 1, letzte, 1);
  chart_series_set_values(reihe, blatt.c_str(), 2, 2, letzte, 2);
  const std::string titelText = Cp1252ToUtf8(kAuswahl);
  chart_title_set_name(chart, titelText.c_str());
  chart_axis_set_name(chart->x_axis, "Bezeichnung");
  chart_axis_set_name(chart->y_axis, "Anzahl");
  chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
  lxw_chart_options opt{};
  opt.x_offset = 467;
  opt.y_offset = 33;
  // The library's default chart is 480 by 288 pixels, so these factors make it 400 by 400. The
  // 400.0 forces floating point; 400 / 480 in integers would be 0.
  opt.x_scale = 400.0 / 480;
  opt.y_scale = 400.0 / 288;
  worksheet_insert_chart_opt(ws, 0, 0, chart, &opt);
  // Closing is what writes the file and frees the workbook with its formats and chart, so the
  // measured time includes the packing and the disk write.
  workbook_close(wb);
}

}  // namespace

int main() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bench_statistik_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::vector<Wert> werte = Werte();
  long long summe = 0;
  TStringGrid liste(nullptr);
  liste.ColCount = 3;
  liste.RowCount = kWerte + 1;
  // Each grid row is one "|" separated record in column 0, with the titles in row 0; value i
  // therefore sits in row i + 1.
  liste.Cells[0][0] = "|Bezeichnung|Anzahl|Prozent %|";
  for (int i = 0; i < kWerte; ++i) {
    const Wert& w = werte[static_cast<size_t>(i)];
    liste.Cells[0][i + 1] = "|" + w.Name + "|" + IntToStr(w.Anzahl) + "|" + IntToStr(w.Prozent) + "|";
    // Summed once outside the timed part and handed to both sides; for these values it is 250,500.
    summe += w.Anzahl;
  }
  const String export_ = statistik::Mappendatei(dir.string() + "/", kAuswahl);
  const std::string direkt = (dir / "direkt.xlsx").string();

  // Both alternate, so that a busy machine slows both alike; the best of 15 runs each after 10
  // untimed ones (the program's font set-up runs in the background at its start).
  double aufrufe = 1e30, roh = 1e30, fuellen = 1e30;
  for (int i = 0; i < 25; ++i) {
    // Resetting the minima here throws away runs 0 to 9, so only runs 10 to 24 count.
    if (i == 10) aufrufe = roh = fuellen = 1e30;
    roh = std::min(roh, 1e3 * bench::Zeit([&] { Direkt(werte, summe, direkt); }));
    aufrufe = std::min(
        aufrufe, 1e3 * bench::Zeit([&] {
                   // The workbook object is created and destroyed inside the timed part, as the
                   // direct version opens and closes its own there.
                   SpreadsheetApp mappe;
                   // A timing nested in the outer one, for the filling without SaveAs. Its minimum
                   // is kept separately and may come from another run than the minimum of the
                   // whole export.
                   fuellen = std::min(
                       fuellen, 1e3 * bench::Zeit([&] { statistik::MappeFuellen(mappe, &liste, kAuswahl, summe, 2); }));
                   String fehler;
                   if (!mappe.SaveAs(export_, fehler)) std::fprintf(stderr, "%s\n", fehler.c_str());
                 }));
  }
  std::printf(
      "export of %d values: spreadsheet calls %.1f ms (of which the calls %.2f ms), libxlsxwriter directly "
      "%.1f ms, ratio %.2f (target <= 2)\n",
      kWerte, aufrufe, fuellen, roh, aufrufe / roh);
  std::filesystem::remove_all(dir);
  // The target decides the exit code: with 10 ms for the direct version, 20 ms still returns 0 and
  // anything above returns 1.
  return aufrufe <= 2 * roh ? 0 : 1;
}
