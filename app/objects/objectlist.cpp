// The object list: the device list reloaded from the object table, or from the sample file when
// there is no database, and the last device reselected. The device tab shows what it loaded.
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/objects/datensaetze.h"
#include "app/objects/programmzustand.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

namespace {

const char* const kPlatzhalter = "|__Systemeintrag__|Unbekannt (?\?)||||";

// The full system entry shown when there is neither a database nor a sample file.
String SystemeintragVoll() {
  String rec = "|";
  for (int i = 1; i <= 56; ++i) rec += "|";
  rec = DateiPipe(2, 1, rec, "__Systemeintrag__");
  rec = DateiPipe(2, 2, rec, "Unbekannt (?\?)");
  rec = DateiPipe(2, 14, rec, "Sonstiges (SON)");
  rec = DateiPipe(2, 20, rec, "! Nicht löschen - Grundeintrag");
  rec = DateiPipe(2, 21, rec, "Automatisch");
  return DateiPipe(2, 22, rec, " > Automatisch");
}

// The sort column as a column of the object table; another name (from settings) is not used in
// the statement, the list is sorted by its name column instead. "" when the table cannot be read.
String Sortierspalte(const String& spalte) {
  ProgramWindow& f = objekte::Programm();
  const String namen =
      DB_TabelleLesen(42, 1, "SELECT * FROM " + QuoteIdentifier(f.zObjektTabelle) + " LIMIT 0", "|", nullptr);
  if (namen == "sql_error" || namen == "db_fehler") return "";
  if (AnsiUpperCase(namen).find("|" + AnsiUpperCase(spalte) + "|") != String::npos) return spalte;
  return "01_Name";
}

// Up to ten non-empty lines of the sample file into rows 1 on; the number of rows placed (at
// least 2), or 0 when the file does not exist (the full system entry then stands in row 1).
int Beispieldaten(TStringGrid* grid) {
  ProgramWindow& f = objekte::Programm();
  grid->RowCount = 2;
  const String datei = f.zProgPfad + "Beispieldaten_" + f.zObjektMehrzahl + ".txt";
  if (!FileExists(datei)) {
    grid->Cells[0][1] = SystemeintragVoll();
    grid->RowHeights[1] = grid->DefaultRowHeight;
    return 0;
  }
  TStringList zeilen;
  zeilen.LoadFromFile(datei);
  std::vector<String> gesetzt;
  for (int i = 0; i < zeilen.Count && i < 10; ++i) {
    const String z = Trim(String(zeilen.Strings[i]));
    if (!z.empty()) gesetzt.push_back(z);
  }
  const int n = std::max<int>(2, static_cast<int>(gesetzt.size()));
  grid->RowCount = n + 1;
  for (int r = 1; r <= n; ++r) grid->Cells[0][r] = r <= static_cast<int>(gesetzt.size()) ? gesetzt[r - 1] : String();
  return n;
}

}  // namespace

Listenladung Aktualisieren(int Modus, int LeftCol, int SortDir, const String& OrderColumn, TStringGrid* Grid) {
  ProgramWindow& f = objekte::Programm();
  ObjekteHost& h = objekte::Host();
  Listenladung geladen;
  try {
    f.iBalkenSchritt = 1;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();

    const String richtung = SortDir == 1 ? "DESC" : "ASC";
    String spalte = OrderColumn;
    if (spalte.empty()) spalte = DateiPipe(1, 1, h.Allgemeinoptionen().zFeldGeraet, "!!");
    if (spalte.empty()) spalte = "01_Name";

    if (Modus == 0 || Modus == 100) {
      // Mode 100 keeps the row heights a filter set: they are put back on the reloaded rows.
      std::vector<int> hoehen;
      if (Modus == 100)
        for (int r = 0; r < Grid->RowCount; ++r) hoehen.push_back(Grid->RowHeights[r]);
      Grid->RowCount = 2;
      Grid->Cells[0][1] = kPlatzhalter;
      const bool verbunden = objekte::DatenbankVerbunden();
      if (verbunden) {
        const String s = Sortierspalte(spalte);
        if (!s.empty())
          DB_TabelleLesen(
              22, 0,
              "SELECT * FROM " + QuoteIdentifier(f.zObjektTabelle) + " ORDER BY " + QuoteIdentifier(s) + " " + richtung,
              "|", Grid);
      }
      int n = Grid->RowCount - 1;
      if (!verbunden || n < 1) {
        if (SortDir != 99)
          Application->MessageBox(f.zObjektMehrzahl +
                                      " laden - keine Datenbankverbindung!?\r\rEs werden daher Beispieldaten "
                                      "eingesetzt.\r\rEine Bearbeitung der Geräte ist ohne DB Anbindung nicht möglich!",
                                  "Information", MB_OK | MB_ICONWARNING);
        n = Beispieldaten(Grid);
      }
      if (Modus == 0)
        for (int r = 1; r <= n && r < Grid->RowCount; ++r) Grid->RowHeights[r] = Grid->DefaultRowHeight;
      for (int r = 1; r < static_cast<int>(hoehen.size()) && r < Grid->RowCount; ++r)
        if (hoehen[r] != Grid->DefaultRowHeight) Grid->RowHeights[r] = hoehen[r];
      if (Modus == 0 && n > 0) {
        int r = 1;
        const DeviceListOptions& liste = h.Geraetelistenoptionen();
        if (liste.oMerkeGera && !liste.zLastGeraet.empty())
          r = StrToIntDef(DatenAktuell(92, 0, liste.zLastGeraet, ""), 1);
        if (r > 1 && r < Grid->RowCount) {
          Grid->TopRow = r;
          Grid->Row = r;
          bool waehlen = false;
          if (Grid->OnSelectCell) Grid->OnSelectCell(Grid, 0, r, waehlen);
        }
      }
      Grid->LeftCol = std::max(LeftCol, 1) - 1;
      BalkenAnzeige(2, 0, 0, "");
      geladen.Anzahl = n;
    }
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    geladen.Ergebnis = 1;
    return geladen;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "Funktionen::Aktualisieren()", MB_OK);
    f.Window()->Enabled = true;
    return geladen;
  }
}
