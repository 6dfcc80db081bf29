// Changing many lines of the panel at once: the import of a ";"- or TAB-separated file, deleting
// the lines of the marked ports and deleting all line data of the panel.
#include "app/foundation/importtext.h"
#include "app/lines/leitungseditorintern.h"
#include "platform/vcl/core/files.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor23;

// Changes the port lines that the grid frm23_grd1_Leitungen holds as records in column 0 from row
// 1 on. The import checks the chosen file in stages, writes the accepted values into the grid and
// asks afterwards, putting the earlier lines back on a refusal. An accepted import and the
// deletion of all line data both end in frm23_btnBeendenClick, with the button's Tag set
// beforehand to 1 or 2. Deleting the marked ports changes the grid rows and goes no further. The
// handlers work inside RunGuarded, where a return leaves the lambda.
void TForm23::frm23_img1_ImportClick(TObject*) {
  RunGuarded("TForm23::frm23_img1_ImportClick()", [&] {
    Application->MessageBox(
        "Achtung!\r\rDer Aufbau der Importdatei muss exakt dem Aufbau der Tabelle "
        "entsprechen!\r\rEs werden nur soviele Zeilen importiert, wie Port_ID's vorhanden "
        "sind.\r\rAls Trennzeichen muss Semikolon (CSV) oder Tabulator (TAB) vorgegeben "
        "sein.\r\rEine Titelzeile (Kopfzeile) wird automatisch erkannt und ausgefiltert.",
        "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
    TOpenDialog* d = frm23_dlgEinladen;
    d->InitialDir = Program()->zProgPfad;
    d->FileName = "";
    d->Options = TOpenOptions{ofHideReadOnly, ofPathMustExist, ofFileMustExist, ofEnableSizing};
    if (!d->Execute()) return;
    zImportDatei = d->FileName;
    TStringGrid* g = frm23_grd1_Leitungen;
    const int n = g->RowCount - 1;
    if (!FileExists(zImportDatei)) {
      Application->MessageBox("Importfile nicht gefunden!?\r\rDatei: " + zImportDatei, "Sicherheitshinweis",
                              MB_OK | MB_ICONWARNING);
      return;
    }
    std::string daten;
    String meldung;
    if (ReadFileData(zImportDatei, daten, &meldung) != TFileReadResult::Ok) {
      Application->MessageBox(meldung, "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      return;
    }
    const ImportText text = ImportTextLesen(daten);
    if (text.fehlerZeile > 0) {
      Application->MessageBox(
          "Die Importdatei wird nicht übernommen: Zeile " + IntToStr(text.fehlerZeile) +
              (text.zeichen.empty() ? String(" ist keine gültige UTF-8-Folge.")
                                    : " enthält ein Zeichen (" + text.zeichen +
                                          "), das in den Leitungsdaten nicht gespeichert werden kann."),
          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      return;
    }
    const std::vector<String> zeilen = leitung::ImportZeilen(text.text);
    // The copy has to be taken before the first row is written, as a refusal restores the grid
    // from it; row r lies at index r - 1.
    std::vector<String> vorher;
    for (int r = 1; r <= n; ++r) vorher.push_back(g->Cells[0][r]);
    auto zuWenig = [&](size_t anzahl) {
      ShowMessage("Anzahl Importdatensätze zu wenig!?\r\rAnzahl Daten => " + IntToStr(anzahl) + "\r\rAnzahl Ports => " +
                  IntToStr(n));
    };
    int importiert = 0;
    // This counts raw lines, including a title and blank ones. ImportLesen drops the title and
    // stops at the first blank line, so im.zeilen can be shorter than zeilen.
    if (static_cast<int>(zeilen.size()) < n) {
      zuWenig(zeilen.size());
    } else {
      const leitung::Import im = leitung::ImportLesen(zeilen);
      // This case has to come before the test of fehlerZeile: ImportLesen sets fehlerZeile for a
      // missing separator too, and the user would otherwise read about a forbidden character.
      if (!im.trennzeichen) {
        ShowMessage("Kein gültiges Trennzeichen gefunden (; oder TAB)\r\r1.Zeile:\r" + im.fehler);
      } else if (im.fehlerZeile > 0) {
        Application->MessageBox("Die Importdatei wird nicht übernommen: Zeile " + IntToStr(im.fehlerZeile) +
                                    " enthält ein nicht zulässiges Zeichen (, * | ° ~~~).\r\r" + im.fehler,
                                "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
        return;
      } else if (im.zeilen.empty()) {
        zuWenig(0);
      } else {
        // Both bounds are needed, as the file may hold more or fewer data lines than the panel has
        // ports. With 24 ports, a title and 30 data lines, rows 1 to 24 are filled and the last 6
        // lines are ignored.
        for (size_t k = 0; k < im.zeilen.size() && static_cast<int>(k) < n; ++k) {
          const int r = static_cast<int>(k) + 1;
          // The port keeps its own number and identifier (fields 1 and 2), whatever the file says
          // there; values are assigned by position and missing ones become empty.
          g->Cells[0][r] = leitung::ImportZeile(g->Cells[0][r], im.zeilen[k]);
          ++importiert;
        }
      }
    }
    g->Invalidate();
    // The grid already holds the imported lines at this point, so the user can look at them before
    // answering.
    if (!Frage("Sie haben die Leitungsdaten (" + IntToStr(importiert) +
                   ") importiert.\r\rBitte prüfen Sie diese "
                   "sehr sorgfältig auf korrekten Inhalt!\r\rWollen Sie diese Leitungsdaten nun endgültig übernehmen!?",
               "Sicherheitsabfrage", MB_ICONERROR)) {
      // "Nein" keeps the lines as they were before the import.
      for (int r = 1; r <= n; ++r) g->Cells[0][r] = vorher[static_cast<size_t>(r - 1)];
      g->Invalidate();
      return;
    }
    frm23_btnBeenden->Tag = 1;
    frm23_btnBeendenClick(frm23_btnBeenden);
  });
}

void TForm23::frm23_img1_LtgLoeschClick(TObject*) {
  const int tag = frm23_img1_LtgLoesch->Tag;
  // The Tag is a one-time order: it is cleared before the work starts, so the next click asks
  // again even if this one ends early.
  frm23_img1_LtgLoesch->Tag = 0;
  RunGuarded("TForm23::frm23_img1_LtgLoeschClick()", [&] {
    TStringGrid* g = frm23_grd1_Leitungen;
    const int oben = g->Selection.Top, unten = g->Selection.Bottom;
    if (oben < 0) {
      ShowMessage("Bitte markieren Sie in der Leitungsliste erst mind. einen Port.");
      return;
    }
    int von = oben, bis = unten;
    if (tag == 1) {
      von = 1;
      // With Tag 1 the range is counted from row 1 and no question is asked: a selection from row
      // 0 to row 24 gives rows 1 to 24.
      bis = unten - oben;
    } else if (!Frage("Wollen Sie die Leitungen der markierten Ports löschen!?\r\rPort Nr. von - bis: " +
                          IntToStr(oben) + " - " + IntToStr(unten),
                      "Sicherheitsabfrage", MB_ICONWARNING, false)) {
      return;
    }
    // Row 0 is kept out even when the selection includes it. Empty rows are skipped because
    // Geloescht would turn them into records with default values; for the others it keeps fields 1
    // to 3.
    for (int r = std::max(von, 1); r <= bis && r < g->RowCount; ++r)
      if (!Trim(String(g->Cells[0][r])).empty()) g->Cells[0][r] = leitung::Geloescht(g->Cells[0][r]);
    g->Invalidate();
  });
}

void TForm23::frm23_menuNetze_LtgInitClick(TObject*) {
  RunGuarded("TForm23::frm23_menuNetze_LtgInitClick()", [&] {
    if (!oKonfigModus) {
      Application->MessageBox("Diese Funktion ist nur beim Aufruf über den Schrankeditor möglich.",
                              "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
      return;
    }
    if (!Frage("Wollen Sie wirklich die Leitungsangaben komplett löschen!?\r\rPanel:   " +
                   String(frm23_lblInfo->Caption()) +
                   "\r\rBenutzen Sie anschließend den grünen Button 'Eintragen', um\rdie Leitungsangaben endgültig zu "
                   "löschen (initialisieren).",
               "Sicherheitshinweis", MB_ICONWARNING))
      return;
    // The Tag must be set before the direct call, so that the handler runs with this value.
    frm23_btnBeenden->Tag = 2;
    frm23_btnBeendenClick(frm23_btnBeenden);
  });
}
