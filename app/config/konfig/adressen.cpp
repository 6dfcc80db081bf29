// The address page of the configuration dialog: the table adressen in a string grid, searched,
// opened in an input panel to change or delete, new addresses, the clipboard and the pick of an
// address for the record dialog.
#include "app/config/konfig/adressen.h"

#include <tuple>

#include "app/config/konfig/erzeugen.h"
#include "app/config/konfig/konfig.h"
#include "app/config/konfig/programmfenster.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/objects/datensatzdialog.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Keeps each address as one "|" record in column 0 of its grid row and cuts it into columns only
// while painting. Row 0 holds the field titles, the last row the template for a new address. The
// double click is the hub: it hands the record to the record dialog or opens the input panel,
// whose OK button stores it and reloads the list. Deleting takes the same route, announced by the
// value 99 in a control's Tag, which the receiver reads once and clears.
const char* const kNeueAdresse = "|<neue Adresse>||||||||||||||||||||";

namespace {

// AdresseFunktion picks its action by the position in this list, and the separators count too:
// "Exportieren..." is 9 because two "-" stand before it. A new entry in the middle shifts the
// later ones. The three digits match the symbol numbers of the page's own buttons.
const char* const kFunktionen =
    "|089Adressenliste neu aufbauen|060Eine Adresse neu anlegen|061Aktuelle Adresse löschen|"
    "063Adresse übernehmen...|-|032Markierten Datensatz anzeigen|083An das Ende der Liste scrollen|-|"
    "001Exportieren...|047HTML Dokument mit Links erstellen...|-|007Tabellenspalten sortieren...|";

// Paints one cell of the address list or the input grid: background, the sky-blue lines (every row
// or column as the options say, always on fixed cells), the text and the red frame of a selected
// data cell.
void AdressZelle(TCanvas* c, const TRect& Rect, bool fest, bool zeilen, bool spalten, TColor hinten, TColor vorne,
                 const String& wert, bool markiert) {
  TRect r = Rect;
  // A fixed cell keeps its last pixel column unpainted. The red frame further down still uses the
  // full Rect.
  if (fest) r.Right -= 1;
  c->Brush->Style = bsSolid;
  c->Brush->Color = hinten;
  c->FillRect(r);
  kit::Linien(c, r, clSkyBlue, zeilen || fest, spalten || fest);
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  c->Font->Color = vorne;
  // A clear brush lets the text stand on the fill without painting its own background.
  c->Brush->Style = bsClear;
  TRect t(r.Left + 1, r.Top - 1, r.Right - 2, r.Bottom);
  // Addresses hold "&" as a plain character ("Schmidt & Söhne"), never as an accelerator.
  c->DrawTextRect(" " + wert, t, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // Solid again for the frame and for whatever is painted next on this canvas.
  c->Brush->Style = bsSolid;
  if (markiert) {
    c->Brush->Color = clRed;
    c->FrameRect(TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom));
  }
}

}  // namespace

// ---- Data work -------------------------------------------------------------------------------

String BeispielAdresse() {
  // Shown in the list when the database gives no address. The empty strings hold the places of
  // unused fields, so that the telephone stays field 12, the mail address 13 and the web address
  // 14.
  const char* felder[20] = {"Muster Netzwerktechnik GmbH",
                            "Mustermann, Max",
                            "Herr",
                            "Hauptstraße 12",
                            "",
                            "",
                            "12345",
                            "Musterstadt",
                            "",
                            "",
                            "",
                            "0123 456789-0",
                            "info@muster-netz.de",
                            "www.muster-netz.de",
                            "",
                            "",
                            "",
                            "",
                            "",
                            ""};
  // The record starts with "|" and each field ends with one, so empty fields keep their position.
  String rec = "|";
  for (const char* f : felder) rec += String(f) + "|";
  return rec;
}

// The colours mark groups of neighbouring fields; any number outside 1 to 14 gives black.
TColor AdressFarbe(int Feldnummer) {
  if (Feldnummer == 1 || Feldnummer == 2) return clRed;
  if (Feldnummer == 3) return clMaroon;
  if (Feldnummer >= 4 && Feldnummer <= 9) return clGreen;
  if (Feldnummer >= 10 && Feldnummer <= 12) return clBlue;
  if (Feldnummer == 13 || Feldnummer == 14) return clNavy;
  return clBlack;
}

int SpalteFeld(const String& Folge, int Spalte) {
  int f = 0;
  // Folge holds a field number for each column. With "|3|1|" column 0 gives field 3 and column 1
  // gives field 1; column 2 has no entry and falls back to its own place, 3. An entry that is not
  // a number falls back the same way.
  return TryStrToInt(Trim(DateiPipe(1, Spalte + 1, Folge, "")), f) ? f : Spalte + 1;
}

// Pos gives 0 when the text is not found. A name with "<neu" anywhere in it is refused, so the
// template row cannot be saved under its placeholder name.
bool AdressNameGueltig(const String& Name) { return !Name.empty() && Pos("<neu", Name) == 0; }

// ---- Page ------------------------------------------------------------------------------------

void KonfigDialog::AdressenErzeugen() {
  // Creates and wires the controls only; no address is read here. The list is filled by
  // frm3_btnK_Adresse_GrdAktClick.
  TTabSheet* p = frm3_tabK_Adressen;
  frm3_img4_Funktionen = kit::NeuesSymbol(this, p, "frm3_img4_Funktionen", 30, 4, 88, "Funktionen");
  frm3_imgK_Adresse_Opt1 = kit::NeuesSymbol(this, p, "frm3_imgK_Adresse_Opt1", 50, 4, 7, "Listenoptionen");
  frm3_imgK_Adresse_OptS = kit::NeuesSymbol(this, p, "frm3_imgK_Adresse_OptS", 70, 4, 8, "Optionen einstellen");
  frm3_imgK_Adresse_OK = kit::NeuesSymbol(this, p, "frm3_imgK_Adresse_OK", 90, 4, 63, "Adresse übernehmen");
  frm3_imgK_Adresse_Loesch =
      kit::NeuesSymbol(this, p, "frm3_imgK_Adresse_Loesch", 110, 4, 61, "Aktuelle Adresse löschen");
  frm3_imgK_Adresse_Neu = kit::NeuesSymbol(this, p, "frm3_imgK_Adresse_Neu", 130, 4, 60, "Eine Adresse neu anlegen");
  // Buttons that are created but stay hidden. The member pointer lets one loop create each of them
  // and store it in its own field of the dialog.
  struct Versteckt {
    TImage* KonfigDialog::*bild;
    const char* name;
    int symbol;
    const char* hint;
  };
  // clang-format off
  const Versteckt versteckt[] = {
      {&KonfigDialog::frm3_imgK_Adresse_Aktuell, "frm3_imgK_Adresse_Aktuell", 89, "Adressenliste neu aufbauen"},
      {&KonfigDialog::frm3_imgK_Adresse_Markierten, "frm3_imgK_Adresse_Markierten", 32, "Markierten Datensatz anzeigen"},
      {&KonfigDialog::frm3_imgK_Adresse_ListeEnde, "frm3_imgK_Adresse_ListeEnde", 83, "An das Ende der Liste scrollen"},
      {&KonfigDialog::frm3_imgK_Adresse_Export, "frm3_imgK_Adresse_Export", 1, "Exportieren"},
      {&KonfigDialog::frm3_imgK_Adresse_HMTL, "frm3_imgK_Adresse_HMTL", 47, "HTML Dokument mit Links erstellen"},
      {&KonfigDialog::frm1_imgK_AdrTSort, "frm1_imgK_AdrTSort", 7, "Tabellenspalten sortieren"},
  };
  // clang-format on
  for (const Versteckt& v : versteckt) {
    // They share one place, as they are not shown; the function menu calls their handlers
    // directly.
    this->*v.bild = kit::NeuesSymbol(this, p, v.name, 150, 4, v.symbol, v.hint);
    (this->*v.bild)->Visible = false;
  }
  frm3_lblK_Adresse1 = NeuLabel(this, p, "frm3_lblK_Adresse1", "Adressen (0):", 160, 8, 150);
  frm3_edK_Adresse_Suche = Neu<TEdit>(this, p, "frm3_edK_Adresse_Suche", 320, 4, 200, 21);
  frm3_edK_Adresse_Suche->MaxLength = 50;
  frm3_edK_Adresse_Suche->Text = "<Ihre Angabe>";
  frm3_btnK_Adresse_Suchen = NeuKnopf(this, p, "frm3_btnK_Adresse_Suchen", "Suchen", 525, 3, 80);
  frm3_btnK_Adresse_GrdAkt = NeuKnopf(this, p, "frm3_btnK_Adresse_GrdAkt", "Adressen aus DB auslesen", 610, 3, 180);

  frm3_grdK_AdrListe = Neu<TStringGrid>(this, p, "frm3_grdK_AdrListe", 8, 30, 800, 420);
  // One column for the row number and 20 for the fields of an address.
  frm3_grdK_AdrListe->ColCount = 21;
  // Row 0 is the fixed title row, and a grid needs at least one row beside it.
  frm3_grdK_AdrListe->RowCount = 2;
  frm3_grdK_AdrListe->DefaultRowHeight = 18;
  frm3_grdK_AdrListe->DefaultColWidth = 100;
  frm3_grdK_AdrListe->Options = TGridOptions{goColSizing, goRowSelect};
  frm3_grdK_AdrListe->FixedColor = farbe::kBlassblau;
  // The cells are drawn by OnDrawCell alone: the grid's own text (the row record) would show
  // through the edge the drawing leaves out.
  frm3_grdK_AdrListe->DefaultDrawing = false;

  // Both lists start with a heading at index 0, so the options begin at index 1. Their order must
  // match the order of the pointers that the click handlers pass to OptionsHaken.
  for (auto [liste, name, y] : {std::tuple{&frm3_chkK_Adresse_Opt1, "frm3_chkK_Adresse_Opt1", 30},
                                std::tuple{&frm3_chkK_Adresse_OptS, "frm3_chkK_Adresse_OptS", 30}}) {
    *liste = Neu<TCheckListBox>(this, p, name, 50, y, 280, 70);
    (*liste)->Visible = false;
    (*liste)->Items->Add("     Optionen:");
  }
  for (const char* t : {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede 2. Zeile hellgrau"})
    frm3_chkK_Adresse_Opt1->Items->Add(t);
  for (const char* t : {"Groß-/KLeinschreibung berücksichtigen", "Felder mit enthaltenem Suchbegriff einfärben"})
    frm3_chkK_Adresse_OptS->Items->Add(t);

  // The panel lies over the list on the same page and is shown only while an address is open.
  frm3_panK_Adresse_Eingabe = Neu<TPanel>(this, p, "frm3_panK_Adresse_Eingabe", 60, 40, 700, 400);
  frm3_panK_Adresse_Eingabe->Caption = "";
  frm3_panK_Adresse_Eingabe->Color = farbe::kBlassblau;
  frm3_panK_Adresse_Eingabe->Visible = false;
  TPanel* e = frm3_panK_Adresse_Eingabe;
  NeuLabel(this, e, "frm3_lblK_Adresse_2", "Angaben für aktuelle Adresse:", 8, 6, 250);
  frm3_imgK_Adresse_EingabeNo =
      kit::NeuesSymbol(this, e, "frm3_imgK_Adresse_EingabeNo", 676, 6, 62, "Schliesst diese Anzeige");
  frm3_imgK_Adresse_ZWKopieren =
      kit::NeuesSymbol(this, e, "frm3_imgK_Adresse_ZWKopieren", 630, 6, 67, "In Zwischenablage kopieren");
  frm3_imgK_Adresse_ZWAufrufen =
      kit::NeuesSymbol(this, e, "frm3_imgK_Adresse_ZWAufrufen", 650, 6, 68, "Zwischenablage aufrufen");
  NeuLabel(this, e, "frm3_lblK_Adresse_3", "Bezeichnung:", 8, 30, 100);
  frm3_edK_Adresse_Name = Neu<TEdit>(this, e, "frm3_edK_Adresse_Name", 110, 26, 540, 21);
  frm3_edK_Adresse_Name->Text = "";
  frm3_grdK_AdrDaten = Neu<TStringGrid>(this, e, "frm3_grdK_AdrDaten", 8, 54, 684, 300);
  frm3_grdK_AdrDaten->ColCount = 2;
  // One row for each field: row r holds field r + 1, the title in column 0 and the value in column
  // 1.
  frm3_grdK_AdrDaten->RowCount = 20;
  frm3_grdK_AdrDaten->DefaultRowHeight = 20;
  frm3_grdK_AdrDaten->ColWidths[0] = 150;
  frm3_grdK_AdrDaten->ColWidths[1] = 500;
  frm3_grdK_AdrDaten->Font->Name = "Arial";
  // The cells can be typed into at once, without a key or click to start editing.
  frm3_grdK_AdrDaten->Options = frm3_grdK_AdrDaten->Options << goEditing << goAlwaysShowEditor;
  frm3_btnK_Adresse_EingabeOk =
      NeuKnopf(this, e, "frm3_btnK_Adresse_EingabeOk", "Aktuelle Adresse übern&ehmen", 8, 364, 200);
  frm3_btnK_Adresse_EingabeCancel = NeuKnopf(this, e, "frm3_btnK_Adresse_EingabeCancel", "&Abbrechen", 216, 364, 100);
  frm3_btnK_Adresse_EingabeLoe = NeuKnopf(this, e, "frm3_btnK_Adresse_EingabeLoe", "&Löschen", 324, 364, 100);

  frm3_btnK_Adresse_GrdAkt->OnClick = [this](TObject* s) { frm3_btnK_Adresse_GrdAktClick(s); };
  // The hidden image shares the handler of the visible button.
  frm3_imgK_Adresse_Aktuell->OnClick = [this](TObject* s) { frm3_btnK_Adresse_GrdAktClick(s); };
  frm3_grdK_AdrListe->OnDblClick = [this](TObject* s) { frm3_grdK_AdrListeDblClick(s); };
  frm3_btnK_Adresse_EingabeOk->OnClick = [this](TObject* s) { frm3_btnK_Adresse_EingabeOkClick(s); };
  frm3_btnK_Adresse_EingabeLoe->OnClick = [this](TObject* s) { frm3_btnK_Adresse_EingabeLoeClick(s); };
  frm3_btnK_Adresse_EingabeCancel->OnClick = [this](TObject* s) { frm3_btnK_Adresse_EingabeCancelClick(s); };
  frm3_imgK_Adresse_EingabeNo->OnClick = [this](TObject* s) { frm3_imgK_Adresse_EingabeNoClick(s); };
  frm3_imgK_Adresse_OK->OnClick = [this](TObject* s) { frm3_imgK_Adresse_OKClick(s); };
  frm3_imgK_Adresse_Neu->OnClick = [this](TObject* s) { frm3_imgK_Adresse_NeuClick(s); };
  frm3_imgK_Adresse_Loesch->OnClick = [this](TObject* s) { frm3_imgK_Adresse_LoeschClick(s); };
  frm3_imgK_Adresse_Markierten->OnClick = [this](TObject* s) { frm3_imgK_Adresse_MarkiertenClick(s); };
  frm3_imgK_Adresse_ListeEnde->OnClick = [this](TObject* s) { frm3_imgK_Adresse_ListeEndeClick(s); };
  frm3_btnK_Adresse_Suchen->OnClick = [this](TObject* s) { frm3_btnK_Adresse_SuchenClick(s); };
  frm3_edK_Adresse_Suche->OnClick = [this](TObject* s) { frm3_edK_Adresse_SucheClick(s); };
  frm3_edK_Adresse_Suche->OnEnter = [this](TObject* s) { frm3_edK_Adresse_SucheEnter(s); };
  frm3_edK_Adresse_Suche->OnExit = [this](TObject* s) { frm3_edK_Adresse_SucheExit(s); };
  frm3_chkK_Adresse_Opt1->OnClickCheck = [this](TObject* s) { frm3_chkK_Adresse_Opt1ClickCheck(s); };
  frm3_chkK_Adresse_OptS->OnClickCheck = [this](TObject* s) { frm3_chkK_Adresse_OptSClickCheck(s); };
  frm3_imgK_Adresse_Opt1->OnClick = [this](TObject* s) { frm3_imgK_Adresse_Opt1Click(s); };
  frm3_imgK_Adresse_OptS->OnClick = [this](TObject* s) { frm3_imgK_Adresse_OptSClick(s); };
  frm3_imgK_Adresse_Export->OnClick = [this](TObject* s) { frm3_imgK_Adresse_ExportClick(s); };
  frm3_imgK_Adresse_HMTL->OnClick = [this](TObject* s) { frm3_imgK_Adresse_HMTLClick(s); };
  frm1_imgK_AdrTSort->OnClick = [this](TObject* s) { frm1_imgK_AdrTSortClick(s); };
  frm3_img4_Funktionen->OnClick = [this](TObject* s) { frm3_img4_FunktionenClick(s); };
  frm3_imgK_Adresse_ZWKopieren->OnClick = [this](TObject* s) { frm3_imgK_Adresse_ZWKopierenClick(s); };
  frm3_imgK_Adresse_ZWAufrufen->OnClick = [this](TObject* s) { frm3_imgK_Adresse_ZWAufrufenClick(s); };
  frm3_grdK_AdrListe->OnDrawCell = [this](TObject* s, int c, int r, TRect& rect, TGridDrawState st) {
    frm3_grdK_AdrListeDrawCell(s, c, r, rect, st);
  };
  frm3_grdK_AdrDaten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rect, TGridDrawState st) {
    frm3_grdK_AdrDatenDrawCell(s, c, r, rect, st);
  };
}

void KonfigDialog::frm3_btnK_Adresse_GrdAktClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Adresse_GrdAktClick()", [&] {
    ProgramWindow& f = HF();
    TStringGrid* g = frm3_grdK_AdrListe;
    int anzahl = 0;
    if (kit::Verbunden()) {
      // The quote mark around the column name comes from the program window and is not fixed in
      // the statement.
      const String q = f.zHochkomma;
      // Fills the grid and returns a record whose field 1 is read as the number of addresses; a
      // text that is no number counts as 0.
      const String r = DB_TabelleLesen(22, 0, "SELECT * FROM adressen ORDER BY " + q + "01_Name" + q + " ASC", "", g);
      if (!TryStrToInt(DateiPipe(1, 1, r, "!!"), anzahl)) anzahl = 0;
    }
    // No connection, a failed read and an empty table end here alike: the sample address is shown
    // and counted as one.
    if (anzahl <= 0) {
      // Row 1 must exist before the sample is written into it.
      if (g->RowCount < 2) g->RowCount = 2;
      g->Cells[0][1] = BeispielAdresse();
      anzahl = 1;
    }
    frm3_lblK_Adresse1->Caption = "Adressen (" + IntToStr(anzahl) + "):";
    // Titles, addresses and the template: 3 addresses need 5 rows, and the template stands in row
    // 4. The count must be set first, because that row may not exist yet.
    g->RowCount = anzahl + 2;
    g->Cells[0][anzahl + 1] = kNeueAdresse;
    f.StatusBar()->Panels->Items[6]->Text = " Aktualisierung = " + ZeitStempel(12, "");
    f.StatusBar()->Repaint();
    // The time is handed to the page's own status as well as to the status bar above.
    SeitenStatus(frm3_tabK_Adressen, "Adressen: " + String(" Aktualisierung = ") + ZeitStempel(12, ""));
  });
}

void KonfigDialog::frm3_grdK_AdrListeDblClick(TObject*) {
  RunGuarded("TForm3::frm3_grdK_Adresse_ListeDblClick()", [&] {
    TStringGrid* g = frm3_grdK_AdrListe;
    // The row stays the reference for the whole edit: it goes into the Tag of the name field
    // below, where the OK button finds it again.
    const int zeile = g->Row;
    if (zeile <= 0) return;
    // Read and cleared at once, so that the delete request holds for this one opening and not for
    // the next double click.
    const int tag = g->Tag;
    g->Tag = 0;
    const String rec = g->Cells[0][zeile];
    // With Tag 2 the dialog serves as a picker: the record goes into the address label of the
    // record dialog, if that exists, and nothing is opened for editing.
    if (Tag == 2) {
      if (Form2) Form2->frm2_lblAdresse->Caption = rec;
      Close();
      return;
    }
    TStringGrid* d = frm3_grdK_AdrDaten;
    for (int r = 0; r < d->RowCount; ++r) d->Cells[1][r] = Feld(rec, r + 1);
    // Disabled while the panel is open, so the selected row cannot change under it; the repaint
    // shows the text in grey.
    g->Enabled = false;
    g->Repaint();
    // Scrolls past row 0, since the name is edited in the field above the grid.
    if (d->RowCount > 1) d->TopRow = 1;
    frm3_panK_Adresse_Eingabe->Visible = true;
    frm3_edK_Adresse_Name->Text = Feld(rec, 1);
    frm3_edK_Adresse_Name->Tag = zeile;
    frm3_edK_Adresse_Name->SelectAll();
    if (frm3_edK_Adresse_Name->CanFocus()) frm3_edK_Adresse_Name->SetFocus();
    // Runs last, when the panel is filled, because the question and the deletion both use the
    // values in it.
    if (tag == 99) frm3_btnK_Adresse_EingabeLoeClick(frm3_btnK_Adresse_EingabeLoe);
  });
}

void KonfigDialog::AdressPanelSchliessen() {
  // Enabled before the focus is set, since a disabled control cannot take it. Nothing typed is
  // stored here, and the next opening overwrites it.
  frm3_grdK_AdrListe->Enabled = true;
  frm3_grdK_AdrListe->Repaint();
  frm3_panK_Adresse_Eingabe->Visible = false;
  if (frm3_grdK_AdrListe->CanFocus()) frm3_grdK_AdrListe->SetFocus();
}

void KonfigDialog::frm3_btnK_Adresse_EingabeOkClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Adresse_EingabeOkClick()", [&] {
    if (!Sicherheit(1, 7, "")) return;
    // 99 means that the deletion called this handler. Cleared at once, so that a name refused
    // below does not turn the next OK into a deletion.
    const int tag = frm3_btnK_Adresse_EingabeOk->Tag;
    frm3_btnK_Adresse_EingabeOk->Tag = 0;
    const String name = Trim(frm3_edK_Adresse_Name->Text());
    // A deletion passes this check too, because it also works with the name in the field.
    if (!AdressNameGueltig(name)) {
      ShowMessage("Die Adressbezeichnung ist nicht gültig. Bitte korrigieren Sie die Angabe.\r\r=> " + name);
      frm3_edK_Adresse_Name->SelectAll();
      if (frm3_edK_Adresse_Name->CanFocus()) frm3_edK_Adresse_Name->SetFocus();
      return;
    }
    TStringGrid* d = frm3_grdK_AdrDaten;
    String rec = "|";
    for (int r = 0; r < d->RowCount; ++r) rec += String(d->Cells[1][r]) + "|";
    // The inner call puts the name from the edit field over the value of grid row 0, the outer one
    // writes "0" as field 21, one more than the grid has rows.
    rec = DateiPipe(2, 21, DateiPipe(2, 1, rec, name), "0");
    const int zeile = frm3_edK_Adresse_Name->Tag;
    // The row was noted when the panel opened, so it is checked against the present count before
    // the list is written.
    if (zeile > 0 && zeile < frm3_grdK_AdrListe->RowCount) frm3_grdK_AdrListe->Cells[0][zeile] = rec;
    // The values have been collected above, so the panel can close before the database work
    // starts.
    AdressPanelSchliessen();
    Screen->Cursor = crHourGlass;
    // Function 5 is used for a deletion and 1 for storing. DatensatzFuerTabelle first brings the
    // record into the form for the table.
    DB_RecordFunktion(tag == 99 ? 5 : 1, 0, "adressen", "|01_Name|02_Zusatz|", DatensatzFuerTabelle("adressen", rec),
                      HF().StatusLog());
    // Reads the list again, so that it shows what the database now holds, sorted by name.
    frm3_btnK_Adresse_GrdAktClick(frm3_btnK_Adresse_GrdAkt);
    Screen->Cursor = crDefault;
    KonfigAenderung("Änderung in der Adressenverwaltung.");
  });
}

void KonfigDialog::frm3_btnK_Adresse_EingabeLoeClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Adresse_EingabeLoeClick()", [&] {
    if (!Sicherheit(1, 7, "")) return;
    // Answering no leaves the panel open and the address unchanged.
    if (!kit::Frage("Wollen Sie wiklich die aktuelle Adresse löschen!?\r\r=> " + frm3_edK_Adresse_Name->Text(),
                    "Adresse löschen", MB_ICONERROR))
      return;
    // Deleting reuses the OK handler: the Tag must be set before the call, and the handler clears
    // it.
    frm3_btnK_Adresse_EingabeOk->Tag = 99;
    frm3_btnK_Adresse_EingabeOkClick(frm3_btnK_Adresse_EingabeOk);
  });
}

void KonfigDialog::frm3_btnK_Adresse_EingabeCancelClick(TObject*) { AdressPanelSchliessen(); }
void KonfigDialog::frm3_imgK_Adresse_EingabeNoClick(TObject*) { AdressPanelSchliessen(); }

void KonfigDialog::frm3_imgK_Adresse_OKClick(TObject*) {
  // The double click handler ignores row 0 silently; here the user gets a message instead.
  if (frm3_grdK_AdrListe->Row > 0)
    frm3_grdK_AdrListeDblClick(frm3_grdK_AdrListe);
  else
    ShowMessage("Bitte markieren Sie erst eine gültige Adresse.");
}

void KonfigDialog::frm3_imgK_Adresse_NeuClick(TObject*) {
  TStringGrid* g = frm3_grdK_AdrListe;
  // The last row is the template that each reload appends, so opening it starts an address with
  // empty fields.
  g->Row = g->RowCount - 1;
  frm3_grdK_AdrListeDblClick(g);
}

void KonfigDialog::frm3_imgK_Adresse_LoeschClick(TObject*) {
  TStringGrid* g = frm3_grdK_AdrListe;
  const int zeile = g->Row;
  // The row is checked before the cell is read, because the debug message needs the text even when
  // no valid row is selected.
  const String rec = zeile >= 0 && zeile < g->RowCount ? String(g->Cells[0][zeile]) : String();
  if (kit::Debug()) ShowMessage("Zeilenindex iRow: " + IntToStr(zeile) + "\r\rInhalt zData:\r" + rec);
  if (zeile <= 0 || Trim(rec).empty()) {
    ShowMessage("Bitte markieren Sie erst einen gültigen Adresseneintrag.");
    return;
  }
  // The template is no stored address and cannot be deleted.
  if (Feld(rec, 1) == "<neue Adresse>") {
    ShowMessage(
        "Dieser Eintrag kann nur für neue Adressen verwendet werden.\r\rBitte markieren Sie erst einen "
        "gültigen Adresseneintrag.");
    return;
  }
  // Tells the double click handler to go straight on to the deletion once the panel is open. The
  // user then sees the address behind the question.
  g->Tag = 99;
  frm3_grdK_AdrListeDblClick(g);
}

void KonfigDialog::frm3_imgK_Adresse_MarkiertenClick(TObject*) {
  RunGuarded("TForm3::frm3_imgK_AdrMarkiertenClick()", [&] {
    TStringGrid* g = frm3_grdK_AdrListe;
    if (g->RowCount <= 1 || g->Row <= 0) return;
    // Scrolls only when the selected row lies outside the visible part; otherwise a message says
    // why nothing moves.
    if (g->Row < g->TopRow || g->Row > g->TopRow + g->VisibleRowCount)
      g->TopRow = g->Row;
    else
      ShowMessage(MarkiertSichtbarText());
  });
}

String KonfigDialog::MarkiertSichtbarText() {
  return HF().zObjektEinzahl + " (markiert) ist bereits sichtbar.\rFunktion daher nicht notwendig.";
}

void KonfigDialog::frm3_imgK_Adresse_ListeEndeClick(TObject*) {
  RunGuarded("TForm3::frm3_imgK_AdrListeEndeClick()", [&] {
    TStringGrid* g = frm3_grdK_AdrListe;
    if (g->RowCount <= 1) return;
    const int letzte = g->RowCount - 1;
    // A height of 0 would divide by zero in the next line, so 1 is used instead.
    const int hoehe = g->DefaultRowHeight > 0 ? g->DefaultRowHeight() : 1;
    // Two row heights are taken off before dividing: a grid 420 high with rows of 18 gives 384 /
    // 18, that is 21 rows.
    const int passen = std::max(0, (g->Height - 2 * hoehe) / hoehe);
    const int sichtbar = g->VisibleRowCount;
    if (letzte < g->TopRow || letzte > g->TopRow + sichtbar) {
      int oben = letzte;
      // The top row is set so that the last one still fits: with last row 99 and 21 fitting rows
      // it is 79, and rows 79 to 99 are shown.
      if (sichtbar < letzte) oben -= passen - 1;
      // A short list could give a negative row, which is no valid top row.
      oben = std::max(oben, 0);
      if (kit::Debug())
        ShowMessage("Anzahl Zeilen sichtbar: " + IntToStr(passen) + "\r\rVisibleRow: " + IntToStr(sichtbar) +
                    "\r\rIndex letzte Zeile iAnz: " + IntToStr(oben));
      g->TopRow = oben;
    } else {
      ShowMessage("Der letzte Eintrag ist bereits sichtbar.\rFunktion daher nicht notwendig.");
    }
  });
}

void KonfigDialog::frm3_btnK_Adresse_SuchenClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Adresse_SuchenClick()", [&] {
    // The option list lies over the address list and would cover the hits.
    frm3_chkK_Adresse_OptS->Visible = false;
    const String begriff = frm3_edK_Adresse_Suche->Text;
    // The placeholder text counts as no input.
    if (begriff.empty() || begriff == "<Ihre Angabe>") {
      ShowMessage("Bitte geben Sie erst einen Suchbegriff an!");
      frm3_btnK_Adresse_Suchen->Caption = "Suchen";
      if (frm3_edK_Adresse_Suche->CanFocus()) frm3_edK_Adresse_Suche->SetFocus();
      return;
    }
    SuchenControl(1, 0, begriff, "", frm3_grdK_AdrListe, frm3_btnK_Adresse_Suchen, oAGrossKlein);
    Application->ProcessMessages();
    // Cells that contain the term can be coloured while painting, so a new term needs a full
    // repaint.
    frm3_grdK_AdrListe->Repaint();
  });
}

void KonfigDialog::frm3_edK_Adresse_SucheClick(TObject*) {
  frm3_btnK_Adresse_Suchen->Caption = "Suchen";
  // From now on Enter starts the search. The placeholder is selected as a whole, so that typing
  // replaces it.
  frm3_btnK_Adresse_Suchen->Default = true;
  if (Pos("<Ihre Angabe>", frm3_edK_Adresse_Suche->Text()) > 0) frm3_edK_Adresse_Suche->SelectAll();
}

// Enter belongs to the search button only while the cursor is in this field; leaving it takes that
// back.
void KonfigDialog::frm3_edK_Adresse_SucheEnter(TObject*) { frm3_btnK_Adresse_Suchen->Default = true; }
void KonfigDialog::frm3_edK_Adresse_SucheExit(TObject*) { frm3_btnK_Adresse_Suchen->Default = false; }

void KonfigDialog::frm3_chkK_Adresse_Opt1ClickCheck(TObject*) {
  // The pointers follow the lines of the list: row lines, column lines, grey rows. When
  // OptionsHaken returns true the repaint is left out.
  if (OptionsHaken(frm3_chkK_Adresse_Opt1, {&oAStil.RahmenZ, &oAStil.RahmenS, &oAStil.ZeileOdd})) return;
  frm3_grdK_AdrListe->Repaint();
}

void KonfigDialog::frm3_chkK_Adresse_OptSClickCheck(TObject*) {
  Application->ProcessMessages();
  // The order follows the list again: case first, then the colouring of hits. Both change what the
  // painting marks as a hit.
  if (OptionsHaken(frm3_chkK_Adresse_OptS, {&oAGrossKlein, &oAZelleFarbe})) return;
  frm3_grdK_AdrListe->Repaint();
}

// The same symbol opens and closes the list.
void KonfigDialog::frm3_imgK_Adresse_Opt1Click(TObject*) {
  frm3_chkK_Adresse_Opt1->Visible = !frm3_chkK_Adresse_Opt1->Visible;
}
void KonfigDialog::frm3_imgK_Adresse_OptSClick(TObject*) {
  frm3_chkK_Adresse_OptS->Visible = !frm3_chkK_Adresse_OptS->Visible;
}

// The address list (row records in column 0) as a text export and as an HTML page with links.
void KonfigDialog::frm3_imgK_Adresse_ExportClick(TObject*) { Exportieren(1, 1, 0, "Adressen", "", frm3_grdK_AdrListe); }
// The second argument is the only difference between the two exports: 1 for the text, 30 for the
// HTML page.
void KonfigDialog::frm3_imgK_Adresse_HMTLClick(TObject*) { Exportieren(1, 30, 0, "Adressen", "", frm3_grdK_AdrListe); }

void KonfigDialog::frm1_imgK_AdrTSortClick(TObject*) {
  // Goes through the tables page as if the user had chosen entry 5 there, counted from 0. The page
  // is brought to the front only after its content has been loaded.
  frm3_lbK_Tabelle_Liste->ItemIndex = 5;
  frm3_btnK_Tabelle->Tag = 0;
  frm3_btnK_TabelleClick(frm3_btnK_Tabelle);
  Application->ProcessMessages();
  frm3_tabK_Konfig->ActivePage = frm3_tabK_Tabellen;
}

// Positions 5, 8 and 11 are the separators of kFunktionen and fall to the default, as does any
// unknown number. Each case calls the handler of the matching button, so menu and button behave
// alike.
void KonfigDialog::AdresseFunktion(int Position) {
  switch (Position) {
    case 1: frm3_btnK_Adresse_GrdAktClick(frm3_btnK_Adresse_GrdAkt); break;
    case 2: frm3_imgK_Adresse_NeuClick(frm3_imgK_Adresse_Neu); break;
    case 3: frm3_imgK_Adresse_LoeschClick(frm3_imgK_Adresse_Loesch); break;
    case 4: frm3_imgK_Adresse_OKClick(frm3_imgK_Adresse_OK); break;
    case 6: frm3_imgK_Adresse_MarkiertenClick(frm3_imgK_Adresse_Markierten); break;
    case 7: frm3_imgK_Adresse_ListeEndeClick(frm3_imgK_Adresse_ListeEnde); break;
    case 9: frm3_imgK_Adresse_ExportClick(frm3_imgK_Adresse_Export); break;
    case 10: frm3_imgK_Adresse_HMTLClick(frm3_imgK_Adresse_HMTL); break;
    case 12: frm1_imgK_AdrTSortClick(frm1_imgK_AdrTSort); break;
    default: break;
  }
}

void KonfigDialog::frm3_img4_FunktionenClick(TObject* Sender) {
  try {
    // The handler serves two senders: a menu item carries its position in Tag and runs that
    // function, while a click on the symbol opens the menu.
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) {
      AdresseFunktion(item->Tag);
      return;
    }
    PMenuFunktionen(0, 0, kFunktionen, frm3_img4_Funktionen);
  } catch (vcl::EHeadlessScript&) {
    throw;
  } catch (std::exception& e) {
    Application->MessageBox(e.what(), "TForm3::frm3_img4_FunktionenClick()", MB_OK | MB_ICONERROR);
  }
}

void KonfigDialog::frm3_imgK_Adresse_ZWKopierenClick(TObject*) {
  TStringGrid* d = frm3_grdK_AdrDaten;
  String text;
  // The values are joined with ";" between them and none in front: "Muster;Max;Herr". Empty fields
  // leave two in a row, so the positions stay countable.
  for (int r = 0; r < d->RowCount; ++r) text += (r ? ";" : "") + String(d->Cells[1][r]);
  Clipboard()->AsText = text;
  ShowMessage("Aktuelle Adresse in Zwischenablage kopiert.");
}

void KonfigDialog::frm3_imgK_Adresse_ZWAufrufenClick(TObject*) { ShowClipboardViewer(); }

void KonfigDialog::frm3_grdK_AdrListeDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState State) {
  RunGuarded("TForm3::frm3_grdK_AdrListeDrawCell()", [&] {
    TStringGrid* g = frm3_grdK_AdrListe;
    // The extra "|" moves each field up by one, to match the column numbers: "|Muster|Max|"
    // becomes "||Muster|Max|" with Muster as field 2, and column 1 without an entry in the order
    // asks for field 2.
    const String zeile = "|" + String(g->Cells[0][ARow]);
    const int feld = ACol == 0 ? 1 : SpalteFeld(Konfigoptionen().zTabIndAdre, ACol);
    // Column 0 shows the row number instead of a field, and its title cell stays empty.
    String wert = ACol == 0 ? (ARow == 0 ? String() : IntToStr(ARow)) : DateiPipe(1, feld, zeile, "!!");
    const bool fest = ARow == 0 || ACol == 0;
    TColor hinten = farbe::kBlassblau, vorne = clNavy;
    if (!fest) {
      // With the option on, rows 1, 3, 5 and so on are grey, the others white.
      hinten = oAStil.ZeileOdd && ARow % 2 == 1 ? farbe::kHellgrau : clWhite;
      vorne = AdressFarbe(feld);
    }
    const String begriff = frm3_edK_Adresse_Suche->Text;
    if (oAZelleFarbe && !begriff.empty()) {
      // Without regard to case both sides are put into lower case. A hit overrides the background
      // chosen above, also in the fixed cells.
      const bool treffer = oAGrossKlein ? Pos(begriff, wert) > 0 : Pos(AnsiLowerCase(begriff), AnsiLowerCase(wert)) > 0;
      if (treffer) hinten = clYellow;
    }
    // Added only after the search for hits, or the whole record in column 0 would count as a hit
    // in debug mode.
    if (kit::Debug() && ACol == 0) wert += "  => " + zeile;
    // Matches the disabling in the double click handler: the list looks inactive while the panel
    // is open.
    if (!g->Enabled) vorne = clGray;
    // The title row never gets the red frame, even if the grid reports it as selected.
    AdressZelle(g->Canvas, Rect, fest, oAStil.RahmenZ, oAStil.RahmenS, hinten, vorne, wert,
                State.Contains(gdSelected) && ARow > 0);
  });
}

void KonfigDialog::frm3_grdK_AdrDatenDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState State) {
  RunGuarded(" KonfigDialog::frm3_grdK_AdrDatenDrawCell(()", [&] {
    TStringGrid* d = frm3_grdK_AdrDaten;
    String wert;
    TColor hinten = clWhite, vorne = clBlack;
    if (ACol == 0) {
      // The titles come from row 0 of the address list, so they follow the fields the database
      // returned. No "|" is put in front here: grid row 0 takes field 1.
      wert = DateiPipe(1, ARow + 1, frm3_grdK_AdrListe->Cells[0][0], "!!");
      if (kit::Debug() && ARow == 0) wert += "  => " + String(frm3_grdK_AdrListe->Cells[0][0]);
      hinten = farbe::kBlassblau;
      vorne = clNavy;
    } else {
      wert = Trim(String(d->Cells[1][ARow]));
      vorne = AdressFarbe(ARow + 1);
      // Row 0 is the name; the grey shows that it is edited in the field above, whose text
      // replaces this cell when saving.
      if (ARow == 0) hinten = farbe::kHellgrau;
    }
    // Comes last, so that a disabled grid is grey in both columns, whatever was chosen before.
    if (!d->Enabled) {
      hinten = farbe::kHellgrau;
      vorne = clGray;
    }
    AdressZelle(d->Canvas, Rect, ACol == 0, oAStil.RahmenZ, oAStil.RahmenS, hinten, vorne, wert,
                State.Contains(gdSelected) && ARow > 0);
  });
}
