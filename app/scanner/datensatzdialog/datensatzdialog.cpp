// The scanner's record dialog: its own controls, the two caller types, the index protection, the
// clipboard lines and the export.
#include "app/scanner/datensatzdialog/datensatzdialog.h"

#include <algorithm>

#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/scanner/export.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/konfiguration/konfiguration.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/liste/scanliste.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/symbols.h"

namespace scanner {

TForm2* Form2 = nullptr;

namespace {

// The picture of the scanner's symbol list that marks a linked record, and the index warning's.
constexpr int kLinkBild = 135;
constexpr int kWarnBild = 42;

void DatensatzMeldung(const String& text) { Application->MessageBox(text, "Information", MB_OK | MB_ICONINFORMATION); }

}  // namespace

TForm2::TForm2(TComponent* AOwner) : DatensatzDialog(AOwner, 40) {
  using bau::Neu;
  zLinkBilder = ScannerSymbols();
  iLinkBild = kLinkBild;
  // The menu "&Bearbeiten" is not offered by the scanner's dialog.
  frm2_MenuBearbeiten->Visible = false;
  // The screen's menu bar fills its width itself and shows its titles as text: the filler would
  // show as a grey "Pseudomenue" there.
  frm2_MenuGeraet_Pseudo->Visible = false;

  // The write buttons below the grid (their captions are wider than the button column).
  frm2_btnAendern = Neu<TButton>(this, this, "frm2_btnAendern", 40, 510, 140, 25);
  frm2_btnAendern->Caption = "Datensatz in &DB ändern";
  frm2_btnAendern->Enabled = false;
  frm2_btnNeu = Neu<TButton>(this, this, "frm2_btnNeu", 186, 510, 140, 25);
  frm2_btnNeu->Caption = "Datensatz in DB &neu";
  frm2_btnNeu->Enabled = false;
  frm2_imgWarnung =
      kit::NeuesSymbol(this, this, "frm2_imgWarnung", 40, 490, kWarnBild, "", {}, {.Liste = ScannerSymbols()});
  frm2_imgWarnung->Visible = false;
  frm2_lblWarnung = Neu<TLabel>(this, this, "frm2_lblWarnung", 62, 492, 400, 13);
  frm2_lblWarnung->Caption = "Erstes Feld ist INDEX und daher geschützt (siehe Optionen links oben)";
  frm2_lblWarnung->Font->Color = clRed;
  frm2_lblWarnung->Visible = false;

  frm2_grdDaten->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm2_grdDatenSelectCell(s, c, r, ok); };
  frm2_imgZWKopieren->OnClick = [this](TObject* s) { frm2_imgZWKopierenClick(s); };
  frm2_imgZWEinfuegen->OnClick = [this](TObject* s) { frm2_imgZWEinfuegenClick(s); };
  frm2_imgExport->OnClick = [this](TObject* s) { frm2_imgExportClick(s); };
}

void DatensatzZeigen(int Typ, TStringGrid* Gitter) {
  const int zeile = Gitter->Row;
  if (zeile < 0 || !Form2) return;
  Form2->frm2_lblRow->Caption = IntToStr(zeile);
  Form2->frm2_lblRow->Tag = Typ;
  Form2->Tag = 1;
  Form2->ShowModal();
}

TCustomForm* TForm2::Aufrufer() {
  if (Tag == 3) return Form3;
  return Hauptfenster();
}

void TForm2::Vorbereiten() {
  Hauptfenster()->oIndex1 = false;
  const int typ = iTyp();
  if (typ == 1) {
    frm2_grdQuelle = Hauptfenster()->zListe->frm1_grd3_Liste;
    Caption = "Datensatz (Eintrag)";
  } else if (typ == 2) {
    frm2_grdQuelle = Hauptfenster()->zGeraete->frm1_grd6_Geraete;
    Caption = "Datensatz (Gerät)";
  } else {
    Caption = "";
  }
  frm2_btnAendern->Caption = "Datensatz in &DB ändern";
  frm2_btnNeu->Caption = "Datensatz in DB &neu";
  const bool betrachter = Betrachter();
  frm2_grdDaten->Options = frm2_grdDaten->Options << goEditing;
  if (betrachter) frm2_grdDaten->Options = frm2_grdDaten->Options >> goEditing;
  frm2_btnAuftragZubehoer->Visible = typ > 9;
  frm2_imgAdressen->Visible = typ == 10;
  frm2_imgZubehoer->Visible = typ == 11;
  for (TImage* b : {frm2_imgDBAendern, frm2_imgDBLoeschen}) b->Visible = !betrachter;
  frm2_panNavi->Visible = betrachter;
  for (TMenuItem* m : {frm2_MenuBearbeiten_Eintragen, frm2_MenuBearbeiten_Loeschen}) {
    m->Enabled = !betrachter;
    m->Visible = !betrachter;
  }
}

String TForm2::Satz(int zeile) const {
  if (frm2_btnAktuell->Tag == 1) return frm2_btnAktuell->Hint;
  if (Betrachter()) return frm2_grdQuelle->Cells[0][zeile];
  return "|?|";
}

String TForm2::Datensatz(int zeile) {
  const String satz = Satz(zeile);
  frm2_btnAktuell->Tag = 0;
  return satz;
}

// One data row per field of the record the start will show (the shown one while the row is no
// row of the grid).
int TForm2::Zeilen() {
  const int z = iRow();
  const bool gueltig = z > 0 && z < frm2_grdQuelle->RowCount;
  return std::max(1, datenfeld::Felderzahl(gueltig ? Satz(z) : zData()));
}

// A loaded record counts as unchanged: nothing to write.
void TForm2::Geladen() {
  frm2_grdDaten->RowCount = std::max(1, datenfeld::Felderzahl(zData()));
  frm2_btnAendern->Enabled = false;
  frm2_btnNeu->Enabled = false;
}

bool TForm2::IndexGeschuetzt() const { return Hauptfenster() && Hauptfenster()->oIndex1; }

void TForm2::Anordnen(int, int h) {
  for (TButton* b : {frm2_btnAendern, frm2_btnNeu}) b->Top = h - 80;
  frm2_imgWarnung->Top = h - 110;
  frm2_lblWarnung->Top = h - 108;
  frm2_imgWarnung->Visible = IndexGeschuetzt();
  frm2_lblWarnung->Visible = IndexGeschuetzt();
}

// The shared options, then the main window's index protection.
void TForm2::OptionenSchreiben(TIniFile& ini) {
  DatensatzDialog::OptionenSchreiben(ini);
  ini.WriteBool("Datensatz", "Index1", Hauptfenster()->oIndex1);
}

// Only values can be selected; while the first field is protected, not the one of row 1 either.
void TForm2::frm2_grdDatenSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  if (ACol != 1 || (IndexGeschuetzt() && ARow == 1)) CanSelect = false;
}

void TForm2::frm2_imgZWKopierenClick(TObject*) {
  Geschuetzt("frm2_imgZWKopierenClick", [&] {
    Screen->Cursor = crHourGlass;
    // One line per field: its title and its value.
    const String titel = frm2_grdDaten->Cells[0][0], werte = zData();
    Clipboard()->AsText = ZwischenablageText(
        frm2_grdDaten->RowCount, 2, [&](int r, int c) { return DateiPipe(1, r + 1, c == 0 ? titel : werte, "!!"); });
    Screen->Cursor = crDefault;
    DatensatzMeldung("Aktuelle Daten (Record) in Zwischenablage kopiert.");
  });
}

void TForm2::frm2_imgZWEinfuegenClick(TObject*) {
  Geschuetzt("frm2_imgZWEinfuegenClick", [&] {
    const String text = Clipboard()->AsText;
    String titel = frm2_grdDaten->Cells[0][0], werte = zData();
    // Line r sets field r + 1 of the titles and of the values.
    const bool passt = ZwischenablageLesen(text, frm2_grdDaten->RowCount, [&](int r, const String& zeile) {
      titel = DateiPipe(2, r + 1, titel, DateiPipe(1, 1, zeile, "!!"));
      werte = DateiPipe(2, r + 1, werte, DateiPipe(1, 2, zeile, "!!"));
    });
    if (!passt) {
      DatensatzMeldung("Keine passenden Daten in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.\r\r=>\r" +
                       text);
      return;
    }
    Screen->Cursor = crHourGlass;
    frm2_grdDaten->Cells[0][0] = titel;
    frm2_grdDaten->Cells[1][0] = werte;
    frm2_grdDaten->Repaint();
    Screen->Cursor = crDefault;
  });
}

// The shown titles and values, one line per field, to the export program.
void TForm2::frm2_imgExportClick(TObject*) {
  Geschuetzt("frm2_imgExportClick", [&] { Exportieren(2, 1, 0, "", "", frm2_grdDaten); });
}

}  // namespace scanner
