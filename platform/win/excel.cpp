/*
 * Collects cell values, fonts, column settings, a selection and charts in memory, then writes them
 * as a one-sheet workbook through libxlsxwriter. The setters only record; SaveAs replays the
 * records in a fixed order: columns, font-only cells, values, selection, charts. Rows and columns
 * are 1-based in the records, and 1 is subtracted at each library call. Text is held as CP1252 and
 * converted to UTF-8 on its way to the library. SaveAs changes none of the records, and it reports
 * failure by returning false with a message in its error argument.
 */
#include "platform/win/excel.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <tuple>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/paths.h"

namespace {

// "B" -> 2, "AA" -> 27; 0 for anything else.
int ColumnNumber(std::string_view s) {
  // Base 26 with digits 1 to 26 and no zero: "AB" gives 1 * 26 + 2 = 28. Lower case counts as
  // upper case. An empty string also ends at 0, which callers take as "no column".
  int n = 0;
  for (char c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return 0;
    n = n * 26 + (c - 'A' + 1);
  }
  return n;
}

// "B3" -> {3, 2}; {0, 0} when not a cell name.
std::pair<int, int> CellName(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
  int row = 0;
  const auto r = std::from_chars(s.data() + i, s.data() + s.size(), row);
  // The number must reach the end of the text, so "B3x" and a bare "B" fail. A minus sign does
  // parse: "B-3" yields row -3, which RangeName rejects.
  if (i == 0 || r.ec != std::errc() || r.ptr != s.data() + s.size()) return {0, 0};
  return {row, ColumnNumber(s.substr(0, i))};
}

// "B3:C7" -> rows and columns of both corners, 1-based; false when not a range.
bool RangeName(const String& range, int& r1, int& c1, int& r2, int& c2) {
  const size_t colon = range.find(':');
  const std::string_view s(range);
  // A single cell name stands for a range whose two corners are equal. The outputs are overwritten
  // even when the result is false.
  std::tie(r1, c1) = CellName(colon == String::npos ? s : s.substr(0, colon));
  std::tie(r2, c2) = colon == String::npos ? std::pair{r1, c1} : CellName(s.substr(colon + 1));
  if (r1 < 1 || c1 < 1 || r2 < 1 || c2 < 1) return false;
  // Corners may come in any order: "C7:B3" ends as rows 3 to 7, columns 2 to 3.
  if (r2 < r1) std::swap(r1, r2);
  if (c2 < c1) std::swap(c1, c2);
  return true;
}

// A whole number as the program reads it from a cell ("10", "-3"; no blanks, no decimals).
bool WholeNumber(const String& s, double& value) {
  long long n = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  // Text with a leading plus sign or too large for long long fails here as well, and SaveAs then
  // writes it as text.
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  value = static_cast<double>(n);
  return true;
}

uint8_t Alignment(int a) {
  switch (a) {
    case 2: return LXW_ALIGN_LEFT;
    case 3: return LXW_ALIGN_CENTER;
    case 4: return LXW_ALIGN_RIGHT;
    case 5: return LXW_ALIGN_FILL;
    case 6: return LXW_ALIGN_JUSTIFY;
    case 7: return LXW_ALIGN_CENTER_ACROSS;
    default: return LXW_ALIGN_NONE;
  }
}

// LXW_CHART_NONE marks a gallery number that cannot be drawn; SaveAs tests for it before it
// creates the workbook.
uint8_t ChartType(int gallery) {
  switch (gallery) {
    case 2: return LXW_CHART_COLUMN;
    case 3:
    case 11: return LXW_CHART_BAR;
    case 5:
    case 13: return LXW_CHART_PIE;
    default: return LXW_CHART_NONE;
  }
}

// The rules of a sheet name: 1 to 31 characters, none of []:*?/\, no apostrophe at either end.
bool SheetNameValid(const String& name) {
  // The length is counted on the CP1252 text, where one byte is one character; in UTF-8 an umlaut
  // would count twice.
  return !name.empty() && name.size() <= 31 && name.find_first_of("[]:*?/\\") == String::npos && name.front() != '\'' &&
         name.back() != '\'';
}

// The default chart size of the library, in pixels.
constexpr double kChartWidth = 480, kChartHeight = 288;

// Points to the sheet's pixels (96 per inch).
double Pixels(double points) { return points * 96.0 / 72.0; }

}  // namespace

void SpreadsheetApp::SetCellValue(int row, int col, const String& value) { cells_.push_back({row, col, value}); }

void SpreadsheetApp::SetCellFont(int row, int col, const String& name, double size, bool bold, unsigned color) {
  fonts_.push_back({row, col, name, size, bold, color});
}

void SpreadsheetApp::SetColumnAlignment(const String& column, int alignment) {
  // A name that is not a column gives 0 and is ignored, so the map holds no key 0.
  if (const int c = ColumnNumber(column)) alignment_[c] = alignment;
}

void SpreadsheetApp::SetColumnWidth(const String& column, double width) {
  if (const int c = ColumnNumber(column)) width_[c] = width;
}

// Takes the character count of the longest value recorded so far as the width, so it belongs after
// the SetCellValue calls for that column; values added later do not widen it.
void SpreadsheetApp::AutoFitColumn(const String& column) {
  const int c = ColumnNumber(column);
  if (!c) return;
  size_t longest = 0;
  for (const Cell& cell : cells_)
    if (cell.Col == c) longest = std::max(longest, cell.Value.size());
  width_[c] = static_cast<double>(longest);
}

void SpreadsheetApp::SelectRange(const String& range) { selection_ = range; }

void SpreadsheetApp::AddChart(double left, double top, double width, double height, const String& source, int gallery,
                              const String& title, const String& categoryTitle, const String& valueTitle) {
  charts_.push_back({left, top, width, height, source, title, categoryTitle, valueTitle, gallery});
}

bool SpreadsheetApp::SaveAs(const String& fileName, String& error) const {
  const std::string sheet = Cp1252ToUtf8(sheetName_);
  if (!SheetNameValid(sheetName_)) {
    error = "Ungültiger Tabellenname: " + sheetName_;
    return false;
  }
  // Checked before workbook_new, so that returning early leaves no workbook to free.
  for (const Chart& ch : charts_)
    if (ChartType(ch.Gallery) == LXW_CHART_NONE) {
      error = "Diagrammtyp wird nicht unterstützt: " + std::to_string(ch.Gallery);
      return false;
    }
  lxw_workbook* wb = workbook_new(ToSystemPath(fileName).c_str());
  if (!wb) {
    error = "Datei kann nicht angelegt werden: " + fileName;
    return false;
  }
  lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.c_str());

  // One format per distinct font and alignment; a cell's own font keeps its column's alignment.
  std::map<std::pair<int, int>, const Font*> eigene;
  // The last font recorded for a cell wins. The pointers stay valid because fonts_ does not change
  // during the save.
  for (const Font& f : fonts_) eigene[{f.Row, f.Col}] = &f;
  std::map<std::tuple<String, double, bool, unsigned, int>, lxw_format*> formats;
  // Row 0 asks for the format of the column itself, which has an alignment but no font. A null
  // result means default formatting.
  const auto format = [&](int row, int col) -> lxw_format* {
    const auto a = alignment_.find(col);
    const int align = a == alignment_.end() ? 0 : a->second;
    const auto e = row ? eigene.find({row, col}) : eigene.end();
    const Font* font = e == eigene.end() ? nullptr : e->second;
    if (!align && !font) return nullptr;
    const auto key = std::make_tuple(font ? font->Name : String(), font ? font->Size : 0.0, font && font->Bold,
                                     font ? font->Color : 0u, align);
    lxw_format*& f = formats[key];
    // A new map entry starts as null, so each key creates its format once and later cells share
    // it.
    if (!f) {
      f = workbook_add_format(wb);
      if (align) format_set_align(f, Alignment(align));
      if (font) {
        const std::string name = Cp1252ToUtf8(font->Name);
        format_set_font_name(f, name.c_str());
        if (font->Size > 0) format_set_font_size(f, font->Size);
        if (font->Bold) format_set_bold(f);
        // 0x00BBGGRR to RGB.
        const unsigned c = font->Color;
        // Red, 0x0000FF in the record, becomes 0xFF0000.
        format_set_font_color(f, static_cast<lxw_color_t>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)));
      }
    }
    return f;
  };

  for (const auto& [col, w] : width_)
    worksheet_set_column(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), w, format(0, col));
  // Columns with an alignment but no width of their own were not reached by the loop above; they
  // keep the default width.
  for (const auto& [col, a] : alignment_)
    if (!width_.count(col))
      worksheet_set_column(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1), LXW_DEF_COL_WIDTH,
                           format(0, col));
  // A cell with a font but no value is written empty with its format; a value written again
  // replaces the earlier one.
  for (const Font& f : fonts_)
    worksheet_write_blank(ws, static_cast<lxw_row_t>(f.Row - 1), static_cast<lxw_col_t>(f.Col - 1),
                          format(f.Row, f.Col));
  // Has to follow the blanks: both write to the same cell and the later write stays, so blanks
  // written last would erase the values.
  for (const Cell& cell : cells_) {
    const auto r = static_cast<lxw_row_t>(cell.Row - 1);
    const auto c = static_cast<lxw_col_t>(cell.Col - 1);
    lxw_format* f = format(cell.Row, cell.Col);
    double n = 0;
    // Whole numbers are stored as numbers so that charts can plot them. Everything else stays
    // text, even when it starts with "=".
    if (WholeNumber(cell.Value, n))
      worksheet_write_number(ws, r, c, n, f);
    else if (cell.Value.empty())
      worksheet_write_blank(ws, r, c, f);
    else
      worksheet_write_string(ws, r, c, Cp1252ToUtf8(cell.Value).c_str(), f);
  }
  int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  if (RangeName(selection_, r1, c1, r2, c2))
    worksheet_set_selection(ws, static_cast<lxw_row_t>(r1 - 1), static_cast<lxw_col_t>(c1 - 1),
                            static_cast<lxw_row_t>(r2 - 1), static_cast<lxw_col_t>(c2 - 1));

  for (const Chart& ch : charts_) {
    lxw_chart* chart = workbook_add_chart(wb, ChartType(ch.Gallery));
    if (RangeName(ch.Source, r1, c1, r2, c2)) {
      // The first column holds the categories and each further column is one series: "A1:C5" gives
      // series B and C over the categories A1:A5. A one-column source still gets one series, from
      // the column to its right.
      for (int c = c1 + 1; c <= std::max(c1 + 1, c2); ++c) {
        lxw_chart_series* s = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_categories(s, sheet.c_str(), static_cast<lxw_row_t>(r1 - 1), static_cast<lxw_col_t>(c1 - 1),
                                    static_cast<lxw_row_t>(r2 - 1), static_cast<lxw_col_t>(c1 - 1));
        chart_series_set_values(s, sheet.c_str(), static_cast<lxw_row_t>(r1 - 1), static_cast<lxw_col_t>(c - 1),
                                static_cast<lxw_row_t>(r2 - 1), static_cast<lxw_col_t>(c - 1));
      }
    }
    const std::string title = Cp1252ToUtf8(ch.Title), cat = Cp1252ToUtf8(ch.CategoryTitle),
                      val = Cp1252ToUtf8(ch.ValueTitle);
    if (!title.empty()) chart_title_set_name(chart, title.c_str());
    // A pie has no axes, so its category and value titles are not used.
    if (ChartType(ch.Gallery) != LXW_CHART_PIE) {
      // A bar chart's categories stand on its vertical axis, which the library calls y.
      const bool quer = ChartType(ch.Gallery) == LXW_CHART_BAR;
      lxw_chart_axis* kategorie = quer ? chart->y_axis : chart->x_axis;
      lxw_chart_axis* wert = quer ? chart->x_axis : chart->y_axis;
      if (!cat.empty()) chart_axis_set_name(kategorie, cat.c_str());
      if (!val.empty()) chart_axis_set_name(wert, val.c_str());
    }
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_options opt{};
    // The offsets count from cell A1, where the chart is anchored. Adding 0.5 rounds to the
    // nearest pixel: 10 points are 13.33 pixels, stored as 13.
    opt.x_offset = static_cast<int32_t>(Pixels(ch.Left) + 0.5);
    opt.y_offset = static_cast<int32_t>(Pixels(ch.Top) + 0.5);
    // The library takes a factor of its default size, not a size: 360 points are 480 pixels,
    // factor 1.0.
    opt.x_scale = Pixels(ch.Width) / kChartWidth;
    opt.y_scale = Pixels(ch.Height) / kChartHeight;
    worksheet_insert_chart_opt(ws, 0, 0, chart, &opt);
  }
  // The file is written here, so an unwritable path shows up only now. The call also frees the
  // workbook, even on failure, so wb and everything obtained from it must not be used afterwards.
  if (const lxw_error e = workbook_close(wb); e != LXW_NO_ERROR) {
    error = String("Datei kann nicht geschrieben werden: ") + fileName + " (" + lxw_strerror(e) + ")";
    return false;
  }
  return true;
}
