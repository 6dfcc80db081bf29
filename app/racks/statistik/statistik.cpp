// The statistics window: its controls, the settings of [Statistik], showing and closing, the
// layout, the choice of the statistic, the chart type and the spreadsheet program, the chart
// options and the list's exports and help.
#include "app/racks/statistik/statistik.h"

#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/racks/host.h"
#include "app/reports/exporttext.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

// Null at program start; the constructor below does not set it.
TForm21* velorin6::Form21 = nullptr;

namespace {

// The statistic choices: item text and label text, numbered by their place + 1 (the window's Tag).
const struct {
  // `eintrag` fills the selection list, `text` goes into the heading. FormShow tests the Tag
  // against a fixed 1 to 5, so a further entry needs that range widened too.
  const char* eintrag;
  const char* text;
} kStatistiken[] = {{"01  Gerätetypen", "Gerätetypen"},
                    {"02  Standorte", "Standorte"},
                    {"03  Bereiche", "Bereiche"},
                    {"04  Anschlusstypen", "Anschlusstypen"},
                    {"05  Status Port", "Status Port"}};

// The chart type comes from the item's text through statistik::Diagrammtyp, not from its position,
// so the numbers may have gaps. The "00" item has to stay first, because FormShow falls back to
// index 0.
const char* const kCharts[] = {"00 Kein Diagramm erstellen", "02 Balken vertikal (2D)",
                               "03 Balken horizontal (2D)",  "05 Torte (2D)",
                               "11 Balken horizontal (3D)",  "13 Torte (3D)"};

}  // namespace

TForm21::TForm21(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form21";
  Caption = "Statistiken";
  SetBounds(10, 10, 800, 600);
  Color = farbe::kHellgrau;
  KeyPreview = true;
  // Both build steps come before OnResize is set: FormResize moves controls from each of them and
  // would otherwise work on pointers not yet assigned.
  FensterBauen();
  AuswahlBauen();
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

void TForm21::FensterBauen() {
  // Turns a handler method into an event function. The inner lambda holds its own copies of `this`
  // and the method pointer, so it stays valid after `klick` goes out of scope.
  auto klick = [this](void (TForm21::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm21_StatusBar1 = Neu<TStatusBar>(this, this, "frm21_StatusBar1", 0, 0, 100, 19);
  frm21_StatusBar1->Align = alBottom;
  frm21_StatusBar1->SimplePanel = true;

  frm21_lblStatistik = Label(this, this, "frm21_lblStatistik", "Statistikwerte für:", 10, 8, 230);
  frm21_lblStatistik->Font->Style = TFontStyles() << fsBold;
  frm21_lblStatistik->Font->Color = clNavy;
  frm21_lblAnzahl = Label(this, this, "frm21_lblAnzahl", "Anzahl: 0", 250, 8, 80);
  frm21_imgExport = kit::NeuesSymbol(this, this, "frm21_imgExport", 320, 6, 33, "Exportieren");
  frm21_imgExport->OnClick = klick(&TForm21::frm21_imgExportClick);
  frm21_imgHTML = kit::NeuesSymbol(this, this, "frm21_imgHTML", 338, 6, 60, "HTML Dokument mit Links erstellen");
  frm21_imgHTML->OnClick = klick(&TForm21::frm21_imgHTMLClick);

  frm21_grdStatistik = Gitter(this, this, "frm21_grdStatistik", 3, 2, 10, 28, 352, 218);
  frm21_grdStatistik->FixedCols = 0;
  frm21_grdStatistik->FixedRows = 1;
  frm21_grdStatistik->DefaultRowHeight = 18;
  frm21_grdStatistik->FixedColor = farbe::kBlassgruen;
  frm21_grdStatistik->Options = TGridOptions() << goFixedVertLine << goFixedHorzLine << goColSizing << goRowSelect;
  // The titles stand as one record with bars in a single cell, not one title per column.
  frm21_grdStatistik->Cells[0][0] = "|Bezeichnung|Anzahl|Prozent %|";
  for (int c = 0; c < 3; ++c) frm21_grdStatistik->ColWidths[c] = c == 0 ? 200 : 65;
  frm21_grdStatistik->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm21_grdStatistikDrawCell(s, c, r, rc, st);
  };

  frm21_lblFilter = Label(this, this, "frm21_lblFilter", "", 10, 281, 625);
  frm21_lblFilter->Font->Color = clMaroon;
  frm21_lblFilter->Visible = false;
  frm21_imgOptionen = kit::NeuesSymbol(this, this, "frm21_imgOptionen", 680, 281, 91, "Optionen einstellen");
  frm21_imgOptionen->OnClick = klick(&TForm21::frm21_imgOptionenClick);
  frm21_imgHilfe = kit::NeuesSymbol(this, this, "frm21_imgHilfe", 700, 281, 58, "Aktuelle Hilfe");
  frm21_imgHilfe->OnClick = klick(&TForm21::frm21_imgHilfeClick);

  frm21_grdChart = Gitter(this, this, "frm21_grdChart", 1, 3, 8, 305, 708, 300);
  frm21_grdChart->FixedCols = 0;
  frm21_grdChart->FixedRows = 0;
  frm21_grdChart->DefaultColWidth = 20;
  // This height remains for the first row only: FormShow sets the second to 140 and the third to
  // 0, which hides it.
  frm21_grdChart->DefaultRowHeight = 120;
  frm21_grdChart->Options = TGridOptions();
  frm21_grdChart->ScrollBars = ssHorizontal;
  frm21_grdChart->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm21_grdChartDrawCell(s, c, r, rc, st);
  };

  // Item 0 is a heading, items 1 and 2 are the options behind oLegende and oAnzahl.
  // frm21_chkOptsClickCheck uses these fixed indexes, so the order of the texts matters.
  frm21_chkOpts = Neu<TCheckListBox>(this, this, "frm21_chkOpts", 530, 304, 180, 52);
  for (const char* t : {"     Optionen:", "Beschriftung ein", "Anzahl schreiben"}) frm21_chkOpts->Items->Add(t);
  frm21_chkOpts->Visible = false;
  frm21_chkOpts->OnClickCheck = klick(&TForm21::frm21_chkOptsClickCheck);
  // The right anchor moves these three sideways with the window; FormResize therefore sets only
  // their Top.
  for (TControl* c : std::initializer_list<TControl*>{frm21_imgOptionen, frm21_imgHilfe, frm21_chkOpts})
    c->Anchors = TAnchors{akTop, akRight};
}

void TForm21::AuswahlBauen() {
  auto klick = [this](void (TForm21::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm21_lbl2 = Label(this, this, "frm21_lbl2", "Statistikauswahl:", 372, 30, 200);
  frm21_cbStatistik = Auswahlliste(this, this, "frm21_cbStatistik", 372, 46, 256, csOwnerDrawFixed);
  for (const auto& s : kStatistiken) frm21_cbStatistik->Items->Add(s.eintrag);
  frm21_cbStatistik->OnChange = klick(&TForm21::frm21_cbStatistikChange);
  frm21_cbStatistik->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm21_cbStatistikDrawItem(c, i, r, st);
  };
  frm21_lbl10 = Label(this, this, "frm21_lbl10", "Diagrammtyp:", 372, 80, 200);
  frm21_cbChart = Auswahlliste(this, this, "frm21_cbChart", 372, 96, 256, csDropDownList);
  for (const char* t : kCharts) frm21_cbChart->Items->Add(t);
  frm21_cbChart->OnChange = klick(&TForm21::frm21_cbChartChange);
  frm21_lbl5 = Label(this, this, "frm21_lbl5", "Programmpfad für MS Excel:", 372, 130, 200);
  frm21_edExcel = Neu<TEdit>(this, this, "frm21_edExcel", 372, 146, 230, 21);
  frm21_edExcel->ReadOnly = true;
  frm21_edExcel->Text = "";
  // Hooked up after the text is set, since the handler switches frm21_btnExcel, which is created
  // further down.
  frm21_edExcel->OnChange = klick(&TForm21::frm21_edExcelChange);
  frm21_imgAuswahl =
      kit::NeuesSymbol(this, this, "frm21_imgAuswahl", 602, 148, 24, "Pfad für Excelprogramm einstellen");
  frm21_imgAuswahl->OnClick = klick(&TForm21::frm21_imgAuswahlClick);

  frm21_btnErstellen = Knopf(this, this, "frm21_btnErstellen", "Statisk &erstellen", 630, 28, 95);
  // Enter presses this button and Esc the one below, whichever field has the focus, unless that
  // control uses the key itself.
  frm21_btnErstellen->Default = true;
  frm21_btnErstellen->OnClick = klick(&TForm21::frm21_btnErstellenClick);
  frm21_btnBeenden = Knopf(this, this, "frm21_btnBeenden", "&Beenden", 630, 58, 95);
  frm21_btnBeenden->Cancel = true;
  frm21_btnBeenden->OnClick = klick(&TForm21::frm21_btnBeendenClick);
  frm21_btnExcel = Knopf(this, this, "frm21_btnExcel", "MS &Excel...", 630, 144, 95);
  frm21_btnExcel->OnClick = klick(&TForm21::frm21_btnExcelClick);

  // The form is the owner and frees the dialog with itself.
  frm21_dlgOpen = new TOpenDialog(this);
  frm21_dlgOpen->Name = "frm21_dlgOpen";
}

// ---- Settings, showing and closing ----

void TForm21::EinstellungenLesen() {
  const TIniFile ini(Program()->zKundeIni);
  einstellung::Lesen(ini, E, statistik::Lage());
  einstellung::Lesen(ini, E, statistik::Schluessel());
  // Read apart from the tables because its default, the ExportPrg of the program settings, is
  // known only at run time.
  E.Programm = ini.ReadString("Statistik", "Programm", ProgrammLesen().ExportPrg);
}

void TForm21::EinstellungenSchreiben() {
  TIniFile ini(Program()->zKundeIni);
  ini.BeginUpdate();
  // With the position option off, the bounds are not written and E keeps those it read.
  if (ProgrammLesen().Koordinaten) {
    E.KoordX = Left;
    E.KoordY = Top;
    E.KoordB = Width;
    E.KoordH = Height;
    einstellung::Schreiben(ini, E, statistik::Lage());
  }
  // The handlers change only the working fields, so these are copied back into E before the table
  // is written. FormShow does the reverse when the window opens.
  E.Programm = zProgramm;
  E.Chart = iChart;
  E.Legende = oLegende;
  E.Anzahl = oAnzahl;
  ini.WriteString("Statistik", "Programm", E.Programm);
  einstellung::Schreiben(ini, E, statistik::Schluessel());
  ini.UpdateFile();
}

void TForm21::FormShow(TObject*) {
  RunGuarded("TForm21::FormShow()", [&] {
    EinstellungenLesen();
    iChart = E.Chart;
    // The chart options are on at every opening, whatever the file holds.
    oLegende = true;
    oAnzahl = true;
    // Tag 99 makes the click handler fill the check list from the two flags instead of reading the
    // flags from the list.
    frm21_chkOpts->Tag = 99;
    frm21_chkOptsClickCheck(nullptr);
    // Placement gets copies, so E still holds the bounds as read.
    int x = E.KoordX, y = E.KoordY, breite = E.KoordB, hoehe = E.KoordH;
    FensterPlatzieren(this, x, y, breite, hoehe, 800, 600);
    // The same bounds as the last opening resize nothing: the layout and its minimum apply anyway.
    FormResize(this);
    if (iChart == -1) iChart = 0;
    // A stored number that is none of the items selects "00 Kein Diagramm erstellen".
    frm21_cbChart->ItemIndex = 0;
    // Compares chart numbers, not positions. Without a match, index 0 from the line above stays
    // selected.
    for (int i = 0; i < frm21_cbChart->Items->Count; ++i)
      if (statistik::Diagrammtyp(frm21_cbChart->Items->Strings[i]) == iChart) frm21_cbChart->ItemIndex = i;
    // Read back from the selected item so that iChart and the list agree: a stored 7 matches none
    // of the items and is replaced here by the number of the first.
    iChart = statistik::Diagrammtyp(frm21_cbChart->Items->Strings[frm21_cbChart->ItemIndex]);

    SchrankHost* h = Schrankhost();
    // Without a rack host the filter is empty, and the label is hidden just as it is when no
    // filter is set.
    const String filter = h ? statistik::Filter(h->GeraetefilterTyp(), h->GeraetefilterText()) : String();
    frm21_lblFilter->Visible = !filter.empty();
    frm21_lblFilter->Caption = "Filter: " + filter;

    // The program path is kept as stored: any program, "" for the desktop's program.
    zProgramm = E.Programm;
    frm21_edExcel->Text = zProgramm;
    // Called directly as well, because setting a text equal to the one already shown need not
    // raise a change event, and the Excel button would keep its old state.
    frm21_edExcelChange(nullptr);
    // Locks the main window while the statistics are open, as a modal dialog would. FormClose has
    // to enable it again.
    if (Program()) Program()->Window()->Enabled = false;
    frm21_grdChart->RowHeights[1] = 140;
    frm21_grdChart->RowHeights[2] = 0;

    // The caller chooses the statistic through Tag before showing the window: 2 gives "Standorte"
    // and list index 1. Outside 1 to 5 the name is empty and nothing is selected.
    const int nr = Tag;
    const String text = nr >= 1 && nr <= 5 ? String(kStatistiken[nr - 1].text) : String();
    frm21_lblStatistik->Caption = "Statistikwerte für " + text + ":";
    frm21_cbStatistik->ItemIndex = nr >= 1 && nr <= 5 ? nr - 1 : -1;
    // Runs the button's handler so that the chosen statistic is built at opening without a click.
    // It comes last because the chart type, program path and selection must be set by then.
    frm21_btnErstellenClick(nullptr);
  });
}

void TForm21::FormClose(TObject*, TCloseAction&) {
  // Only the saving is guarded. Enabling the main window stands outside, so that leaving the
  // guarded part early does not skip it and keep the program locked.
  RunGuarded("TForm21::FormClose()", [&] { EinstellungenSchreiben(); });
  if (Program()) {
    Program()->Window()->Enabled = true;
    Program()->RepaintToolBar();
  }
}

void TForm21::FormResize(TObject*) {
  // All positions below count from the client size plus 5 and 25. A client width of 800 gives w =
  // 805, so the buttons start at 705 and, being 95 wide, end at 800.
  int w = ClientWidth + 5, h = ClientHeight + 25;
  // Raising the client size can call this method again. That ends by itself, since a client width
  // of 730 gives w = 735 and a height of 660 gives h = 685, both above the minimum.
  if (w < 730) {
    ClientWidth = 730;
    w = 730;
  }
  if (h < 660) {
    ClientHeight = 660;
    h = 660;
  }
  // At w = 730 and h = 660 the formulas return the places set in FensterBauen and AuswahlBauen,
  // for example 730 - 100 = 630 for the buttons and 660 - 442 = 218 for the list's height. A
  // control moved there has to be changed here as well.
  frm21_lblFilter->Width = w - 105;
  frm21_lblFilter->Top = h - 379;
  // The buttons are 95 wide so that "Statisk erstellen" fits; they end at the right edge, and the
  // choices, the program path and its picture beside them stand 10 pixels further left (the path
  // one more, so that it ends where its picture begins).
  for (TControl* b : std::initializer_list<TControl*>{frm21_btnErstellen, frm21_btnBeenden, frm21_btnExcel})
    b->Left = w - 100;
  frm21_imgAuswahl->Left = w - 128;
  frm21_cbStatistik->Width = w - 474;
  frm21_cbChart->Width = w - 474;
  // The list takes up the extra height; the chart grid only moves down and grows in width.
  frm21_grdStatistik->Height = h - 442;
  frm21_edExcel->Width = w - 500;
  frm21_grdChart->Top = h - 355;
  frm21_grdChart->Width = w - 22;
  frm21_imgHilfe->Top = h - 379;
  frm21_imgOptionen->Top = h - 379;
  frm21_chkOpts->Top = h - 356;
}

void TForm21::frm21_btnBeendenClick(TObject*) { Close(); }

// ---- Choices ----

void TForm21::frm21_cbStatistikChange(TObject*) { frm21_btnErstellen->Enabled = true; }

void TForm21::frm21_cbChartChange(TObject*) {
  const int i = frm21_cbChart->ItemIndex;
  // No selection counts as type 0. The handler just stores the number and redraws nothing itself.
  iChart = i < 0 ? 0 : statistik::Diagrammtyp(frm21_cbChart->Items->Strings[i]);
  if (kit::Debug()) Application->MessageBox("iChart= " + IntToStr(iChart), "Debug", MB_OK);
}

void TForm21::frm21_edExcelChange(TObject*) {
  zProgramm = Trim(frm21_edExcel->Text());
  // An empty path leaves the button usable, as it stands for the desktop's program; any other must
  // name an existing executable.
  frm21_btnExcel->Enabled = zProgramm.empty() || ExecutableFileExists(zProgramm);
}

void TForm21::frm21_imgAuswahlClick(TObject*) {
  TOpenDialog* d = frm21_dlgOpen;
  d->FileName = frm21_edExcel->Text();
  d->InitialDir = ExtractFilePath(frm21_edExcel->Text());
  d->Filter = "Programme|*";
  d->Title = "Pfad für MS Execl angeben";
  d->Options = TOpenOptions{ofHideReadOnly, ofEnableSizing, ofPathMustExist, ofFileMustExist};
  if (!d->Execute()) return;
  // The dialog's options only ask for an existing file, so whether it can be run is tested here.
  // Setting the text passes the path on to zProgramm through frm21_edExcelChange; after a cancel
  // or a refused file the old path stays.
  if (ExecutableFileExists(d->FileName))
    frm21_edExcel->Text = d->FileName;
  else
    Application->MessageBox("Ihre Auswahl kann nicht verwendet werden bzw. ist nicht gültig.", "Information",
                            MB_OK | MB_ICONINFORMATION);
}

// ---- Chart options, exports, help ----

void TForm21::frm21_chkOptsClickCheck(TObject*) {
  TCheckListBox* l = frm21_chkOpts;
  // Tag tells the two uses apart: 99 means fill the list from the flags, 0 a click by the user. It
  // is reset at once so that the next click is taken as the user's.
  const int tag = l->Tag;
  l->Tag = 0;
  if (tag == 99) {
    l->Header[0] = true;
    l->Checked[1] = oLegende;
    l->Checked[2] = oAnzahl;
    return;
  }
  if (tag != 0) return;
  oLegende = l->Checked[1];
  oAnzahl = l->Checked[2];
  // Handles waiting messages before the chart is redrawn, so other handlers of the window can run
  // at this point. The flags are already set by then.
  Application->ProcessMessages();
  frm21_grdChart->Repaint();
}

void TForm21::frm21_imgOptionenClick(TObject*) { frm21_chkOpts->Visible = !frm21_chkOpts->Visible(); }

void TForm21::frm21_imgExportClick(TObject*) { Exportieren(1, 1, 0, "", "", frm21_grdStatistik); }

void TForm21::frm21_imgHTMLClick(TObject*) {
  // Hands over the heading as it is shown, including the statistic's name that FormShow put into
  // it.
  Exportieren(1, 30, 0, frm21_lblStatistik->Caption(), "", frm21_grdStatistik);
}

void TForm21::frm21_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Statistiken", ""); }
