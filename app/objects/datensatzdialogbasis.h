#pragma once
// The record dialog of the programs (unit Datenfeld): one row record of another window's grid shown
// as a table of field titles and values. This base holds what every program's dialog does alike:
// its controls and menu, the options of [Datensatz] in the program's settings file, opening with
// the window's bounds, the record load with its index check, the layout, the option list, the cell
// drawing, the navigation that wraps around, clearing the values, the clipboard viewer, help and
// closing.
//
// Each program derives its own TForm2 and tells through the functions under "Program" which grid
// and caption a caller type has, which window is disabled while the dialog is open and what its own
// commands add (velorin6::TForm2 in datensatzdialog.h, scanner::TForm2 in app/scanner, the database
// editor's dbeditor::TForm2). A program whose start, layout, drawing, clearing or leaving by
// "&Beenden" differs as a whole overrides that handler.
#include <functional>
#include <vector>

#include "app/foundation/kit/kit.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/vcl.h"

class TCheckListBox;
class TIniFile;
class TImageList;

namespace datenfeld {
// Number of fields of a pipe record ("|a|b|" has 2, "" none).
int Felderzahl(const String& rec);
// Whether record number Zeile lies in 1 to Letzte; otherwise the warning "Indexfehler!?" names the
// number and the range.
bool IndexPruefen(int Zeile, int Letzte);
// Stepping through the records 1 to Letzte: the one after Zeile (1 after the last) and the one
// before it (the last before 1).
int Vor(int Zeile, int Letzte);
int Zurueck(int Zeile, int Letzte);
// The options list and the options it shows as items 1 to n: with the list's Tag 1 the options
// become the ticks, otherwise the ticks become the options (true). The Tag is 0 afterwards.
bool OptionenAbgleichen(TCheckListBox* Liste, const std::vector<bool*>& Optionen);
}  // namespace datenfeld

class DatensatzDialog : public TForm {
 public:
  // --- Options of [Datensatz] in the program's settings file ---------------------------------
  kit::Gitterstil oStil;  // RahmenS, RahmenZ, ZeileOdd
  bool oZeileTop = true, oAutoEnde = false, oAuswahlNoDB = true;
  int iStartX = 5, iStartY = 5, iStartB = 700, iStartH = 500;

  // --- Record and source ---------------------------------------------------------------------
  TStringGrid* frm2_grdQuelle = nullptr;  // the caller's grid (not owned)
  int iTyp() const;                       // caller type, the Tag of frm2_lblRow
  int iRow() const;                       // the row label as a number, -1 when none
  String zData() const;                   // the shown record (cell (1,0) of the field grid)

  // --- Controls --------------------------------------------------------------------------------
  TStringGrid* frm2_grdDaten;
  TLabel* frm2_lblTitel;
  TLabel* frm2_lblIndex;
  TLabel* frm2_lblRow;
  TLabel* frm2_lblAdresse;
  TPanel* frm2_panNavi;
  TImage *frm2_imgDBStart, *frm2_imgDBZurueck, *frm2_imgDBLoeschen, *frm2_imgDBRefresh, *frm2_imgDBAendern,
      *frm2_imgDBVor, *frm2_imgDBEnde;
  TImage *frm2_imgHilfe, *frm2_imgOptionen, *frm2_imgExport, *frm2_imgZWKopieren, *frm2_imgZWEinfuegen,
      *frm2_imgZWClipboard, *frm2_imgSchere, *frm2_imgAdressen, *frm2_imgZubehoer;
  TButton* frm2_btnBeenden;
  TButton* frm2_btnAuftragZubehoer;
  TButton* frm2_btnAktuell;
  TCheckListBox* frm2_clbOptionen;
  TTimer* frm2_tmrStart;
  TMainMenu* frm2_MainMenu;
  TMenuItem *frm2_MenuDatei, *frm2_MenuDatei_Beenden;
  TMenuItem *frm2_MenuBearbeiten, *frm2_MenuBearbeiten_Neu, *frm2_MenuBearbeiten_N1, *frm2_MenuBearbeiten_Eintragen,
      *frm2_MenuBearbeiten_Loeschen, *frm2_MenuBearbeiten_Refresh;
  TMenuItem *frm2_MenuNavigation, *frm2_MenuNavigation_Erster, *frm2_MenuNavigation_Zurueck, *frm2_MenuNavigation_Vor,
      *frm2_MenuNavigation_Letzter;
  TMenuItem *frm2_MenuHilfe, *frm2_MenuHilfe_Online, *frm2_MenuGeraet_Pseudo;

  // --- Opening, record load, layout, drawing, closing ---------------------------------------------
  void FormShow(TObject* Sender);
  virtual void frm2_tmrStartTimer(TObject* Sender);
  void frm2_btnAktuellClick(TObject* Sender);
  virtual void FormResize(TObject* Sender);
  void frm2_clbOptionenClickCheck(TObject* Sender);
  void frm2_imgOptionenClick(TObject* Sender);
  virtual void frm2_grdDatenDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm2_imgHilfeClick(TObject* Sender);
  virtual void frm2_btnBeendenClick(TObject* Sender);
  void frm2_MenuDatei_BeendenClick(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // --- Navigation and the commands on the shown values -------------------------------------------
  void frm2_imgDBRefreshClick(TObject* Sender);
  void frm2_imgDBStartClick(TObject* Sender);
  void frm2_imgDBZurueckClick(TObject* Sender);
  void frm2_imgDBVorClick(TObject* Sender);
  void frm2_imgDBEndeClick(TObject* Sender);
  void frm2_imgZWClipboardClick(TObject* Sender);
  virtual void frm2_imgSchereClick(TObject* Sender);

  // --- Clipboard lines of "In ZW kopieren" and "Aus ZW einfügen" ----------------------------
  // The record as clipboard text: per row (0 to Zeilen - 1) "|" + each of its Spalten cells + "|",
  // each line ended by a carriage return.
  static String ZwischenablageText(int Zeilen, int Spalten, const std::function<String(int zeile, int spalte)>& Zelle);
  // The lines of such a text that end with a carriage return, at most Zeilen of them, each handed
  // to Zeile with its number (from 0) as a pipe record. False, and nothing handed, unless the text
  // starts with "|".
  static bool ZwischenablageLesen(const String& Text, int Zeilen,
                                  const std::function<void(int zeile, const String& satz)>& Zeile);

 protected:
  // Builds the dialog's controls; the column of function images starts at `bilderOben` (a program
  // puts images of its own above it).
  DatensatzDialog(TComponent* AOwner, int bilderOben);
  // A handler's body under the program's guard: an exception puts the pointer back and is shown in
  // a box captioned "TForm2::<handler>()"; the dialog stays open.
  static void Geschuetzt(const char* Handler, const std::function<void()>& Body);

  // --- Program: what a program's dialog adds ---
  // FormShow: the source grid and caption of the caller type, the editing switch and the controls
  // the type shows.
  virtual void Vorbereiten() = 0;
  // The window disabled while the dialog is open (by the dialog's Tag); nullptr for none.
  virtual TCustomForm* Aufrufer() = 0;
  // Rows of the field grid when the start timer sizes it.
  virtual int Zeilen() = 0;
  // The record shown for a row of the source grid: its row record.
  virtual String Datensatz(int zeile);
  // Puts a loaded record into the field grid: the record into cell (1,0), its name into the title.
  virtual void Einsetzen(const String& daten);
  // After a record has been put into the field grid.
  virtual void Geladen() {}
  // After a load: the cell selected (without the grid's cell-selection handler), the value of row 0,
  // with the titles scrolled into view.
  virtual void ErsteZelleWaehlen();
  // Whether the navigation (and refresh) work for the caller type.
  virtual bool Navigierbar() const { return true; }
  // Whether the first field is protected as an index (the program's index protection).
  virtual bool IndexGeschuetzt() const { return false; }
  // The program's own controls laid out after the shared ones (w, h as FormResize computes them).
  virtual void Anordnen(int w, int h) {
    (void)w;
    (void)h;
  }
  // FormClose: an open input is cancelled first.
  virtual void EingabeAbbrechen() {}
  // The settings file that holds [Datensatz]: the program's zKundeIni.
  virtual String Einstellungsdatei() const;
  // The options as the items 1 to n of the options list show them, in their order.
  virtual std::vector<bool*> Optionen();
  // FormShow and FormClose: the options' keys in [Datensatz] (the six of the options list).
  virtual void OptionenLesen(TIniFile& ini);
  virtual void OptionenSchreiben(TIniFile& ini);

  // The symbol list and picture of the link mark in row 0 of a LINK record.
  TImageList* zLinkBilder = nullptr;
  int iLinkBild = 115;

  // Row label = zeile, then the record load.
  void Laden(int zeile);
  void AufruferFreigeben(bool an);
  // Selects cell (1, r) without running the grid's cell-selection handler.
  void WertZelleWaehlen(int r);
};
