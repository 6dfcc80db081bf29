#pragma once
// The spreadsheet program's automation calls that a statistics export makes, as one workbook of one
// sheet written as an XLSX file (libxlsxwriter). The calls keep the program's numbering: rows and
// columns count from 1, columns and ranges are named by letters ("C", "B3:C7"), colours are
// 0x00BBGGRR and sizes and positions are points. Texts are CP1252.
#include <map>
#include <vector>

#include "platform/vcl/core/types.h"

class SpreadsheetApp {
 public:
  // Worksheets.Item(1).Name.
  void SetSheetName(const String& name) { sheetName_ = name; }
  // Cells.Item(row, col).Value: a text that is a whole number is stored as a number.
  void SetCellValue(int row, int col, const String& value);
  // Cells.Item(row, col).Font.Name / Size / Bold / Color.
  void SetCellFont(int row, int col, const String& name, double size, bool bold, unsigned color);
  // Columns(letter).HorizontalAlignment: 1 general, 2 left, 3 centre, 4 right, 5 fill, 6 justify,
  // 7 centre across the selection.
  void SetColumnAlignment(const String& column, int alignment);
  // Columns(letter).ColumnWidth in characters.
  void SetColumnWidth(const String& column, double width);
  // Columns(letter).AutoFit: the width of the column's longest text (one character each).
  void AutoFitColumn(const String& column);
  // Range(range).Select.
  void SelectRange(const String& range);
  // ChartObjects.Add(left, top, width, height) and Item(1).Chart.ChartWizard(Source, Gallery, ...):
  // the first column of the source holds the categories, every further column one series. Gallery
  // 2 is a column chart, 3 and 11 bar charts, 5 and 13 pie charts (all flat); others are refused
  // when saving. The chart has its title and axis titles and no legend.
  void AddChart(double left, double top, double width, double height, const String& source, int gallery,
                const String& title, const String& categoryTitle, const String& valueTitle);

  // Writes the workbook; false with `error` set when it cannot be written.
  bool SaveAs(const String& fileName, String& error) const;

  struct Cell {
    int Row = 0, Col = 0;
    String Value;
  };
  struct Font {
    int Row = 0, Col = 0;
    String Name;
    double Size = 0;
    bool Bold = false;
    unsigned Color = 0;
  };
  struct Chart {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    String Source, Title, CategoryTitle, ValueTitle;
    int Gallery = 0;
  };

 private:
  String sheetName_ = "Tabelle1";
  // The values in the order they were set (a later value of a cell replaces the earlier one) and
  // the few cells with a font of their own: kept small, so that a large sheet costs little memory.
  std::vector<Cell> cells_;
  std::vector<Font> fonts_;
  std::map<int, int> alignment_;  // column (1-based) -> alignment
  std::map<int, double> width_;   // column (1-based) -> width
  String selection_;
  std::vector<Chart> charts_;
};
