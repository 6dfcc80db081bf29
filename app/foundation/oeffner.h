#pragma once
// The program's forms opened by type. A form's own header declares its typed opener (open the rack
// editor on a rack for a caller mode, ...); code in a library below the form, which cannot call into
// it, opens it through this table, which the program start fills when it creates the forms. An
// empty entry (a form this program does not have) is passed over by the caller.
#include <functional>

#include "platform/vcl/core/types.h"

struct Formularoeffner {
  // --- record dialog, rack picture (app/objects) ---

  // --- component editor (app/components) ---
  // Shows the component editor modally: caller tag, call mode (0 edit, 1 pick, 2 view), preset text.
  std::function<void(int Tag, int Modus, const String& Vorgabe)> AKEditor;
  // Loads the catalogue again; Tag 99 (the start sequence's) loads it without the message of a
  // missing connection.
  std::function<void(int Tag)> AKKatalogLaden;
  // The catalogue index: "~" + record + "°°°" per component.
  std::function<class TStrings*()> AKKatalog;
  // The working record of the tab "Komponentendaten" (the preview of the tab "Vorschau" draws it).
  std::function<String()> AKArbeitssatz;

  // --- configuration dialog (app/config) ---
  // The configuration dialog, modal, for caller `Aufrufer` (its Tag) on page `Seite` (1 to 6).
  std::function<void(int Aufrufer, int Seite)> Konfiguration;

  // --- rack editor, panel zoom, extended panel data (app/racks) ---
  // The rack editor, modal, for caller mode `Aufrufer`, on the rack the main window shows.
  std::function<void(int Aufrufer)> Schrankeditor;
  // The rack editor, modal, from a rack list: on `Schrank` when `Gewaehlt` (a row is chosen).
  std::function<void(const String& Schrank, bool Gewaehlt, int Aufrufer)> SchrankeditorAuf;
  // The tab the rack editor opens on next time (0 "Schrankdaten").
  std::function<void(int Seite)> SchrankeditorSeite;
  // The panel zoom, modal, on row `Zeile` of the rack grid of caller mode `Aufrufer`.
  std::function<void(int Zeile, int Aufrufer)> Panelzoom;
  // The windows of the rack editor, the panel zoom and the extended panel data (to disable one
  // while a dialog it opened is shown, or to take its size).
  std::function<class TCustomForm*()> SchrankeditorFenster;
  std::function<class TCustomForm*()> PanelzoomFenster;
  std::function<class TCustomForm*()> PaneldatenFenster;
  // The grids of the rack editor, the panel zoom and the extended panel data take the program's
  // column titles and widths: the rack views' (`SchrankTitel`, `SchrankBreiten`), the rack list's
  // titles (`SchraenkeTitel`) with the notes title `Hinweise`, and the device list's.
  std::function<void(const String& SchrankTitel, const String& SchrankBreiten, const String& SchraenkeTitel,
                     const String& Hinweise, const String& GeraeteTitel, const String& GeraeteBreiten)>
      SchrankgitterEinrichten;

  // --- line editor (app/lines) ---
  // The line editor, modal, for caller mode `Modus` on the panel `Panel` of rack `Schrank`; `Zeile`
  // is the panel's row in the caller's rack grid (-1: none), `Wahl` 0 lets the user choose rack and
  // panel, 1 loads the panel at once; `Daten` (nullptr: kept) is the caller's rack record.
  std::function<void(int Modus, const String& Schrank, const String& Panel, int Zeile, int Wahl, const String* Daten)>
      Leitungseditor;
  // The line editor's window (to disable it while a dialog it opened is shown, or to ask whether it
  // is the active one).
  std::function<class TCustomForm*()> LeitungseditorFenster;
  // The line editor's grids take the program's column titles and the rack views' widths.
  std::function<void(const String& LeitungTitel, const String& SchrankTitel, const String& SchrankBreiten)>
      LeitungsgitterEinrichten;
  // The line editor's target pane hidden while it is shown (true: it was shown and is hidden now),
  // and shown again.
  std::function<bool()> LeitungszielVerbergen;
  std::function<void()> LeitungszielZeigen;

  // --- patch dialog, range functions, device history (app/patches) ---
  // The patch dialog, modal, for caller `Aufrufer` (its Tag).
  std::function<void(int Aufrufer)> Patchdialog;
  // The row of the device field editor the patch dialog writes back to (0: display only).
  std::function<void(int Zeile)> PatchdialogZeile;
  // The patch dialog's window (to disable it while a dialog it opened is shown), its rack view, the
  // rack it shows and the port data line of its rack view.
  std::function<class TCustomForm*()> PatchdialogFenster;
  std::function<class TStringGrid*()> PatchSchrankgitter;
  std::function<String()> PatchSchrank;
  std::function<String()> PatchPortDaten;
  // The device history, modal, for caller `Aufrufer` (its Tag), and its window.
  std::function<void(int Aufrufer)> Historie;
  std::function<class TCustomForm*()> HistorieFenster;
  // The range functions, modal, on function `Funktion` for caller `Aufrufer` (its Tag); false when
  // the dialog does not exist.
  std::function<bool(int Funktion, int Aufrufer)> Bereiche;
  // The grids of the patch dialog, the device history and the range functions take the program's
  // column titles and widths: the rack views' and the device list's.
  std::function<void(const String& SchrankTitel, const String& SchrankBreiten, const String& GeraeteTitel,
                     const String& GeraeteBreiten)>
      PatchgitterEinrichten;

  // --- client thread, program update, help-desk link (app/network) ---
  // Starts one cycle of the client thread; ends a running cycle and waits for it (the window closes).
  std::function<void()> KlientenZyklus;
  std::function<void()> KlientenZyklusBeenden;
  // The program update of type 1 (install), 3 (download all), 4 (download announced), 5 (check);
  // `Start` for the program start's calls, which pass over a missing list or update server quietly.
  std::function<bool(int Typ, bool Start)> ProgrammUpdate;
  // The help-desk link: mode 1 starts the program, 2 and 3 load the orders for `Name`.
  std::function<String(int Modus, const String& Name)> QuarvoZizoVezu;
};

// The program's table; the program start fills it.
Formularoeffner& Oeffner();
