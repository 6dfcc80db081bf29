#include "app/foundation/spaltenlayout.h"

#include <exception>
#include <vector>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

namespace {

constexpr TColor kGrau = clGray;

std::vector<String> SplitFields(const String& text) {
  std::vector<String> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = text.find('|', start);
    if (bar == String::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
}

// Position of the name column in the result the query layer has just read; the table's second
// column when the result carries no column names.
int NameColumn() {
  const DB_Hauptabfrage abfrage;
  TSQLQuery* q = abfrage.get();
  if (q) {
    for (int i = 0; i < q->Fields->Count; ++i)
      if (SameText(q->Fields[i]->FieldName, "Bezeichnung")) return i;
  }
  return 1;
}

// The layout record of row `name` of `table`: FELD_ID as field 0, then the value columns. The name
// column is taken out by its place in the row, so a value equal to the row's name stays where it is.
// No row and a failed query both give "".
String LayoutRecord(const String& table, const String& name) {
  ProgramWindow* f = Program();
  String rec;
  if (DB_ConnectPruefen(0)) {
    const String sql = "SELECT * FROM " + QuoteIdentifier(table) + " WHERE " + QuoteIdentifier("Bezeichnung") + " = " +
                       EscapeLiteral(f->frm1_sqlConnect1, name) + " LIMIT 1";
    const String row = DB_TabelleLesen(5, 0, sql, "|", f->StatusLog());
    // A row starts with its separator; the failure texts ("db_fehler", "sql_error", ...) never do.
    if (!row.empty() && row[0] == '|') {
      std::vector<String> parts = SplitFields(row);
      const size_t field = static_cast<size_t>(NameColumn()) + 1;
      if (field < parts.size()) parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(field));
      for (size_t i = 1; i < parts.size(); ++i) rec += parts[i] + (i + 1 < parts.size() ? "|" : "");
    }
  }
  TextRTF(1, kGrau, 8, "Arial", -1, f->StatusLog(), "\tFelder: " + rec);
  return rec;
}

void SetWidths(TStringGrid* grid, const String& widths, int def) {
  const int cols = grid->ColCount;
  for (int i = 0; i < cols; ++i) {
    int w = 0;
    if (!TryStrToInt(DateiPipe(1, i + 1, widths, "!!"), w)) w = def;
    grid->ColWidths[i] = w;
  }
}

}  // namespace

String FeldDaten(int mode, int number, const String& table, const String& name, const String& def, TStringGrid* grid) {
  try {
    if (!grid) throw Exception("FeldDaten: keine Tabelle (StringGrid) übergeben");
    if (mode < 0) return String();
    if (mode < 10) {
      if (name.empty()) {
        DatenMelden(Datenmeldung::Hinweis("Fehler in Übergabe Parameter: Feldname fehlt z.B. 'Adressen_Titel'"));
        return String();
      }
      if (!Program()) throw Exception("FeldDaten: kein Hauptfenster");
      const String rec = LayoutRecord(table.empty() ? String("felder") : table, name);
      switch (mode) {
        case 0: return def.empty() ? rec : def;
        case 1: grid->Cells[0][number] = rec; return rec;
        case 2: SetWidths(grid, rec, number); return rec;
        default: return rec;
      }
    }
    switch (mode) {
      case 10: grid->Cells[0][number] = table; return "ok";
      case 11: SetWidths(grid, name, number); return "ok";
      case 12:
        grid->Cells[0][number] = table;
        SetWidths(grid, name, number);
        return "ok";
      case 21: {
        String widths = "|";
        for (int i = 0; i < grid->ColCount; ++i) widths += IntToStr(grid->ColWidths[i]) + "|";
        return widths;
      }
      default: return "ok";
    }
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    DatenMelden({e.what(), "FunktionFelder::FeldDaten()", MB_OK});
    return String();
  }
}
