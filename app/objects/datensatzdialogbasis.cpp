// The record dialog's shared part: creation, opening, record load, layout, options, cell drawing,
// navigation, clearing, the clipboard viewer, help and closing.
#include "app/objects/datensatzdialogbasis.h"

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/objects/datensatzdialogkopf.h"
#include "app/objects/datensatzdialogoptionen.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

using D = DatensatzDialog;

// The dialog's settings in [Datensatz]: the six options (in the order of their items in the options
// list, after its title), then the window's place, written only while places are kept.
std::vector<einstellung::Zeile<D>> Optionszeilen() {
  // The order is a contract with the constructor: Optionen() and OptionenAbgleichen pair entry i
  // with list item i + 1, since item 0 is the title. An option added here needs its text at the
  // same place in the list that OptionenFuellen fills.
  std::vector<einstellung::Zeile<D>> zeilen = datenfeld::Anzeigeoptionen<D>("Datensatz");
  zeilen.push_back(einstellung::B<D>("Datensatz", "AuswahlNoDB", &D::oAuswahlNoDB, true));
  return zeilen;
}
const std::vector<einstellung::Zeile<D>> kOptionen = Optionszeilen();
// Kept apart from kOptionen because FormClose passes oKoordinaten along when it writes the place,
// while the options are written at each close.
const std::vector<einstellung::Zeile<D>> kGrenzen = datenfeld::Fensterplatz<D>("Datensatz");

ProgramWindow& Fenster() { return *Program(); }

}  // namespace

// Counts separators, not contents: "|a|b|c|" has four bars and so three fields, and empty fields
// count too. The guard keeps a text without a bar at 0 instead of -1.
int datenfeld::Felderzahl(const String& rec) {
  int n = 0;
  for (char c : rec) n += c == '|';
  return n > 0 ? n - 1 : 0;
}

// Row 0 of the list holds the field titles, so a record row starts at 1. A list with nothing but
// its title row has Letzte 0 and lets no row through; the -1 that iRow() gives for an unreadable
// caption fails as well. The box is shown here, so the caller just returns on false.
bool datenfeld::IndexPruefen(int Zeile, int Letzte) {
  if (Zeile >= 1 && Zeile <= Letzte) return true;
  Application->MessageBox(
      "Indexfehler!?\r\rAktueller Index\t: " + IntToStr(Zeile) + "\rBereich von-bis\t: 0 bis " + IntToStr(Letzte),
      "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
  return false;
}

// Wraps at the end: with Letzte 5, row 3 gives 4 and row 5 gives 1. An empty list (Letzte 0) gives
// 1, which IndexPruefen then rejects.
int datenfeld::Vor(int Zeile, int Letzte) { return Zeile + 1 > Letzte ? 1 : Zeile + 1; }

// The mirror of Vor: with Letzte 5, row 4 gives 3 and row 1 gives 5. It skips row 0, the titles.
int datenfeld::Zurueck(int Zeile, int Letzte) { return Zeile - 1 < 1 ? Letzte : Zeile - 1; }

// Works in two directions, chosen by the list's Tag. Tag 1 is a one-time request to show the
// options as ticks and gives false; any other Tag means the user clicked, so the ticks are copied
// into the options and the result is true. Item 0 is the list's title, hence the + 1.
bool datenfeld::OptionenAbgleichen(TCheckListBox* Liste, const std::vector<bool*>& Optionen) {
  const bool uebernehmen = Liste->Tag != 1;
  // Reset at once, so that the next call, coming from a click, reads the ticks instead of
  // overwriting them.
  Liste->Tag = 0;
  for (size_t i = 0; i < Optionen.size(); ++i) {
    if (uebernehmen)
      *Optionen[i] = Liste->Checked[int(i) + 1];
    else
      Liste->Checked[int(i) + 1] = *Optionen[i];
  }
  return uebernehmen;
}

// Common wrapper of the event handlers: RunGuarded gets the handler's name for its report and the
// body to run. The bodies capture the locals of their handler by reference, so they must run
// before this call returns.
void DatensatzDialog::Geschuetzt(const char* Handler, const std::function<void()>& Body) {
  RunGuarded(
      String("TForm2::") + Handler + "()",
      [&] {
        try {
          Body();
        } catch (const vcl::EHeadlessScript&) {
          // Caught ahead of the general clause so that it passes through without the cursor being
          // touched.
          throw;
        } catch (const std::exception&) {
          Screen->Cursor = crDefault;  // a handler that failed under the hourglass leaves it
          throw;
        }
      },
      MB_OK | MB_ICONERROR);
}

// Builds the controls and wires the handlers of the shared part. The derived constructor runs
// afterwards and adds its own, so nothing here may depend on its members. bilderOben is where the
// image column starts, which leaves a derived dialog room for images of its own above it.
DatensatzDialog::DatensatzDialog(TComponent* AOwner, int bilderOben) : TForm(AOwner) {
  using bau::Neu;
  Name = "Form2";
  Caption = "Dialog Datensatzverwaltung";
  Color = farbe::kHellgrau;
  KeyPreview = true;
  SetBounds(5, 5, 604, 650);
  ClientWidth = 588;
  ClientHeight = 590;

  frm2_MainMenu = new TMainMenu(this);
  frm2_MainMenu->Name = "frm2_MainMenu";
  Menu = frm2_MainMenu;
  // The filler carries Tag 9998, which the menu painter draws as the rest of the bar.
  datenfeld::MenueBauen(
      this, frm2_MainMenu->Items,
      {
          {&frm2_MenuDatei, {0, "frm2_MenuDatei", "&Datei"}},
          {&frm2_MenuDatei_Beenden, {1, "frm2_MenuDatei_Beenden", "&Beenden", "Alt+F4"}},
          {&frm2_MenuBearbeiten, {0, "frm2_MenuBearbeiten", "&Bearbeiten"}},
          {&frm2_MenuBearbeiten_Neu, {1, "frm2_MenuBearbeiten_Neu", "Datensatz &neu", "F2"}},
          {&frm2_MenuBearbeiten_N1, {1, "frm2_MenuBearbeiten_N1", "-"}},
          {&frm2_MenuBearbeiten_Eintragen, {1, "frm2_MenuBearbeiten_Eintragen", "Datensatz &eintragen", "F3"}},
          {&frm2_MenuBearbeiten_Loeschen, {1, "frm2_MenuBearbeiten_Loeschen", "Datensatz &löschen", "F4"}},
          {&frm2_MenuBearbeiten_Refresh, {1, "frm2_MenuBearbeiten_Refresh", "Datensatz &Refresh", "F9"}},
          {&frm2_MenuNavigation, {0, "frm2_MenuNavigation", "&Navigation"}},
          {&frm2_MenuNavigation_Erster, {1, "frm2_MenuNavigation_Erster", "&Erster Datensatz", "F5"}},
          {&frm2_MenuNavigation_Zurueck, {1, "frm2_MenuNavigation_Zurueck", "Einen Datensatz &zurück", "F6"}},
          {&frm2_MenuNavigation_Vor, {1, "frm2_MenuNavigation_Vor", "Einen Datensatz &vor", "F7"}},
          {&frm2_MenuNavigation_Letzter, {1, "frm2_MenuNavigation_Letzter", "&Letzer Datensatz", "F8"}},
          {&frm2_MenuHilfe, {0, "frm2_MenuHilfe", "&Hilfe"}},
          {&frm2_MenuHilfe_Online, {1, "frm2_MenuHilfe_Online", "&Online Hilfe..."}},
          {&frm2_MenuGeraet_Pseudo, {0, "frm2_MenuGeraet_Pseudo", "Pseudomenue"}},
      });
  frm2_MenuGeraet_Pseudo->Tag = 9998;
  frm2_MenuGeraet_Pseudo->Enabled = false;

  // The column of function images on the left.
  datenfeld::Symbolreihe(this, this, 10, bilderOben, 0, 26,
                         {
                             {&frm2_imgHilfe, "frm2_imgHilfe", 9, "Online Hilfe"},
                             {&frm2_imgOptionen, "frm2_imgOptionen", 24, "Optionen für die Tabelle"},
                             {&frm2_imgExport, "frm2_imgExport", 30, "Exportieren"},
                             {&frm2_imgZWKopieren, "frm2_imgZWKopieren", 31, "In ZW kopieren"},
                             {&frm2_imgZWEinfuegen, "frm2_imgZWEinfuegen", 32, "Aus ZW einfügen"},
                             {&frm2_imgZWClipboard, "frm2_imgZWClipboard", 33, "Zwischenablage"},
                             {&frm2_imgSchere, "frm2_imgSchere", 34, "Anzeige löschen"},
                             {&frm2_imgAdressen, "frm2_imgAdressen", 40, "Adressenverwaltung"},
                             {&frm2_imgZubehoer, "frm2_imgZubehoer", 115, "Gerät dem Zubehör zuordnen"},
                         },
                         false);

  // KopfBauen stores the navigation images through the addresses in the list and hands back the
  // title, the panel and the index label, which are taken over into the members below.
  const datenfeld::Kopf kopf =
      datenfeld::KopfBauen(this, "frm2_",
                           {.Oben = 6,
                            .TitelBreite = 418,
                            .TitelFarbe = farbe::kBlassgruen,
                            .IndexOben = 32,
                            .IndexBreite = 200,
                            .Zeiger = false},
                           {
                               {&frm2_imgDBStart, "frm2_imgDBStart", 50, "Erster Datensatz/Record   (F5)"},
                               {&frm2_imgDBZurueck, "frm2_imgDBZurueck", 51, "Einen Datensatz zurück   (F6)"},
                               {&frm2_imgDBLoeschen, "frm2_imgDBLoeschen", 52, "Datensatz/Record löschen   (F4)"},
                               {&frm2_imgDBRefresh, "frm2_imgDBRefresh", 53, "Datensatz/Record aktualisieren  (F9)"},
                               {&frm2_imgDBAendern, "frm2_imgDBAendern", 54, "Datensatz/Record eintragen   (F3)"},
                               {&frm2_imgDBVor, "frm2_imgDBVor", 55, "Einen Datensatz vor   (F7)"},
                               {&frm2_imgDBEnde, "frm2_imgDBEnde", 56, "Letzter Datensatz/Record   F8"},
                           });
  frm2_lblTitel = kopf.Titel;
  frm2_panNavi = kopf.Navi;
  frm2_lblIndex = kopf.Index;

  frm2_grdDaten = Neu<TStringGrid>(this, this, "frm2_grdDaten", 40, 56, 428, 415);
  frm2_grdDaten->ColCount = 2;
  frm2_grdDaten->RowCount = 2;
  frm2_grdDaten->FixedCols = 0;
  frm2_grdDaten->FixedRows = 0;
  frm2_grdDaten->DefaultRowHeight = 18;
  // The grid must be drawn by frm2_grdDatenDrawCell alone: just the cells of row 0 hold text, the
  // whole title record in column 0 and the whole data record in column 1, and each row's field is
  // cut out while drawing.
  frm2_grdDaten->DefaultDrawing = false;
  frm2_grdDaten->Options = frm2_grdDaten->Options << goColSizing;
  frm2_grdDaten->ColWidths[0] = 125;
  frm2_grdDaten->ColWidths[1] = 500;

  frm2_btnBeenden = Neu<TButton>(this, this, "frm2_btnBeenden", 493, 40, 90, 25);
  frm2_btnBeenden->Caption = "&Beenden";
  frm2_btnBeenden->Cancel = true;
  frm2_btnAuftragZubehoer = Neu<TButton>(this, this, "frm2_btnAuftragZubehoer", 493, 72, 90, 38);
  frm2_btnAuftragZubehoer->Caption = "Auftrag/ Zubehör eintragen";
  frm2_btnAuftragZubehoer->Enabled = false;
  frm2_btnAktuell = Neu<TButton>(this, this, "frm2_btnAktuell", 493, 118, 90, 25);
  frm2_btnAktuell->Caption = "A&ktuell";
  frm2_btnAktuell->Visible = false;
  // Carries state although it is hidden: its Tag is the record kind (iTyp) and its Caption the row
  // in the source list (iRow). It becomes visible in debug mode only.
  frm2_lblRow = Neu<TLabel>(this, this, "frm2_lblRow", 493, 148, 90, 13);
  frm2_lblRow->Font->Color = clRed;
  frm2_lblRow->Visible = false;
  frm2_lblAdresse = Neu<TLabel>(this, this, "frm2_lblAdresse", 40, 546, 420, 13);
  frm2_lblAdresse->Caption = "Adresse aus Adressverwaltung oder Gerät aus Suchen";
  frm2_lblAdresse->Visible = false;

  // Placed over the top left corner of frm2_grdDaten, so it has to be brought to the front when it
  // is shown.
  frm2_clbOptionen = Neu<TCheckListBox>(this, this, "frm2_clbOptionen", 40, 56, 300, 120);
  datenfeld::OptionenFuellen(frm2_clbOptionen,
                             {"Nach Ändern/Neu autom. beenden", "Auswahltexte aus DB anbieten (Gerätezubehör)"});
  frm2_clbOptionen->Visible = false;

  // Stopped until FormShow starts it; it fires once per opening and then loads the record.
  frm2_tmrStart = new TTimer(this);
  frm2_tmrStart->Name = "frm2_tmrStart";
  frm2_tmrStart->Enabled = false;
  frm2_tmrStart->Interval = 250;

  // Attached after the controls exist: FormResize and the others use them without a null test, and
  // the size changes at the top of this constructor must not reach them yet.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm2_tmrStart->OnTimer = [this](TObject* s) { frm2_tmrStartTimer(s); };
  frm2_btnAktuell->OnClick = [this](TObject* s) { frm2_btnAktuellClick(s); };
  frm2_btnBeenden->OnClick = [this](TObject* s) { frm2_btnBeendenClick(s); };
  frm2_MenuDatei_Beenden->OnClick = [this](TObject* s) { frm2_MenuDatei_BeendenClick(s); };
  frm2_clbOptionen->OnClickCheck = [this](TObject* s) { frm2_clbOptionenClickCheck(s); };
  frm2_imgOptionen->OnClick = [this](TObject* s) { frm2_imgOptionenClick(s); };
  frm2_grdDaten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm2_grdDatenDrawCell(s, c, r, rc, st);
  };
  frm2_imgHilfe->OnClick = [this](TObject* s) { frm2_imgHilfeClick(s); };
  frm2_MenuHilfe_Online->OnClick = [this](TObject* s) { frm2_imgHilfeClick(s); };
  frm2_MenuBearbeiten_Refresh->OnClick = [this](TObject* s) { frm2_imgDBRefreshClick(s); };
  frm2_imgDBRefresh->OnClick = [this](TObject* s) { frm2_imgDBRefreshClick(s); };
  frm2_MenuNavigation_Erster->OnClick = [this](TObject* s) { frm2_imgDBStartClick(s); };
  frm2_imgDBStart->OnClick = [this](TObject* s) { frm2_imgDBStartClick(s); };
  frm2_MenuNavigation_Zurueck->OnClick = [this](TObject* s) { frm2_imgDBZurueckClick(s); };
  frm2_imgDBZurueck->OnClick = [this](TObject* s) { frm2_imgDBZurueckClick(s); };
  frm2_MenuNavigation_Vor->OnClick = [this](TObject* s) { frm2_imgDBVorClick(s); };
  frm2_imgDBVor->OnClick = [this](TObject* s) { frm2_imgDBVorClick(s); };
  frm2_MenuNavigation_Letzter->OnClick = [this](TObject* s) { frm2_imgDBEndeClick(s); };
  frm2_imgDBEnde->OnClick = [this](TObject* s) { frm2_imgDBEndeClick(s); };
  frm2_imgZWClipboard->OnClick = [this](TObject* s) { frm2_imgZWClipboardClick(s); };
  frm2_imgSchere->OnClick = [this](TObject* s) { frm2_imgSchereClick(s); };
  // Every item of the menu is drawn by the program's menu painter.
  kit::MenuesMalen(this);
}

int DatensatzDialog::iTyp() const { return frm2_lblRow->Tag; }
// The caption is text set by the caller, so it is trimmed, and anything that is no number becomes
// -1, which IndexPruefen rejects.
int DatensatzDialog::iRow() const { return StrToIntDef(Trim(frm2_lblRow->Caption()), -1); }
// The record being shown, undivided with its bars. Changes made in the dialog live in this cell
// and not in the source list until a command writes them back.
String DatensatzDialog::zData() const { return frm2_grdDaten->Cells[1][0]; }

// In the source list too, column 0 of a row holds the full record. The caller has to make sure
// that frm2_grdQuelle is set and the row is in range, as frm2_btnAktuellClick does.
String DatensatzDialog::Datensatz(int zeile) { return frm2_grdQuelle->Cells[0][zeile]; }

void DatensatzDialog::Einsetzen(const String& daten) {
  frm2_lblTitel->Caption = "Datensatz: " + DateiPipe(1, 1, daten, "!!");
  frm2_grdDaten->Cells[1][0] = daten;
}

// Selecting the name's value cell opens no input panel.
void DatensatzDialog::ErsteZelleWaehlen() {
  WertZelleWaehlen(0);
  frm2_grdDaten->LeftCol = 0;  // the value column is wider than the grid: keep the titles in view
}

String DatensatzDialog::Einstellungsdatei() const { return Fenster().zKundeIni; }

// Pointers into this object in the order of kOptionen, valid as long as the dialog lives;
// OptionenAbgleichen reads or writes the members through them.
std::vector<bool*> DatensatzDialog::Optionen() {
  std::vector<bool*> felder;
  for (const auto& z : kOptionen) felder.push_back(&z.Ja(*this));
  return felder;
}

void DatensatzDialog::OptionenLesen(TIniFile& ini) { einstellung::Lesen(ini, *this, kOptionen); }

void DatensatzDialog::OptionenSchreiben(TIniFile& ini) { einstellung::Schreiben(ini, *this, kOptionen); }

// Called with false in FormShow and with true in FormClose. Aufrufer() is evaluated each time, so
// the dialog's Tag must not change in between, or another window than the disabled one would be
// enabled. Null means there is nothing to switch.
void DatensatzDialog::AufruferFreigeben(bool an) {
  if (TCustomForm* f = Aufrufer()) f->Enabled = an;
}

// Moves the selection to the value column without running OnSelectCell, which is taken off and put
// back around the change. A row beyond the grid is ignored and leaves the current row selected.
void DatensatzDialog::WertZelleWaehlen(int r) {
  auto waehlen = frm2_grdDaten->OnSelectCell;
  frm2_grdDaten->OnSelectCell = nullptr;
  frm2_grdDaten->EditorMode = false;
  frm2_grdDaten->Col = 1;
  if (r < frm2_grdDaten->RowCount) frm2_grdDaten->Row = r;
  frm2_grdDaten->OnSelectCell = waehlen;
}

// Prepares the dialog but loads no record yet. The settings come first, then Vorbereiten chooses
// the source list and the caller is disabled; the timer started last does the load from the
// message loop of the opened dialog.
void DatensatzDialog::FormShow(TObject*) {
  Geschuetzt("FormShow", [&] {
    TIniFile ini(Einstellungsdatei());
    OptionenLesen(ini);
    datenfeld::PlatzLesen(ini, *this, kGrenzen);
    Vorbereiten();
    AufruferFreigeben(false);
    const bool debug = Fenster().oDebug;
    frm2_btnAktuell->Visible = debug;
    frm2_lblRow->Visible = debug;
    frm2_lblRow->Hint = "Row aus Form1";
    frm2_tmrStart->Enabled = true;
  });
}

void DatensatzDialog::frm2_tmrStartTimer(TObject*) {
  Geschuetzt("frm2_tmrStartTimer", [&] {
    // Stopped before anything else, because ProcessMessages below could otherwise deliver a second
    // tick during the load.
    frm2_tmrStart->Enabled = false;
    // Tag 1 makes the handler show the options read from the settings file. Without it the ticks
    // still in the list would overwrite them.
    frm2_clbOptionen->Tag = 1;
    frm2_clbOptionenClickCheck(frm2_clbOptionen);
    // Must stand before Zeilen(), which may read the source list's column count. The options are
    // already in the list at this point.
    if (!frm2_grdQuelle) return;
    const int zeilen = Zeilen();
    frm2_grdDaten->ColCount = 2;
    // One row per field, not per record: row r shows field r + 1.
    frm2_grdDaten->RowCount = zeilen;
    if (iTyp() == 10) frm2_btnAuftragZubehoer->Caption = "Auftrag eintragen";
    if (iTyp() == 11) frm2_btnAuftragZubehoer->Caption = "Zubehör eintragen";
    // Row 0 of the source list is its title record; the draw handler takes the field titles in
    // column 0 from this cell.
    frm2_grdDaten->Cells[0][0] = frm2_grdQuelle->Cells[0][0];
    frm2_grdDaten->ColWidths[0] = 125;
    frm2_grdDaten->ColWidths[1] = 500;
    if (Fenster().oDebug)
      Application->MessageBox("Aufruf iTyp: " + IntToStr(iTyp()) + "\r\rAnzahl Zeilen: " + IntToStr(zeilen),
                              "Information", MB_OK);
    Application->ProcessMessages();
    frm2_btnAktuellClick(frm2_btnAktuell);
    Application->ProcessMessages();
  });
}

// The one way a record gets into the dialog: opening, refresh and navigation all end here. The row
// comes from iRow(), the record from the source list, and changes not written back are replaced.
// If the list is missing or the row out of range, it returns early and the record shown so far
// stays.
void DatensatzDialog::frm2_btnAktuellClick(TObject*) {
  Geschuetzt("frm2_btnAktuellClick", [&] {
    if (!frm2_grdQuelle) return;
    const int zeile = iRow();
    // With 41 rows in the list this is 40, and the records are rows 1 to 40.
    const int letzte = frm2_grdQuelle->RowCount - 1;
    if (!datenfeld::IndexPruefen(zeile, letzte)) return;
    const int tag = frm2_btnAktuell->Tag;
    const String daten = Datensatz(zeile);
    frm2_lblIndex->Caption = "Index: " + IntToStr(zeile) + " von " + IntToStr(letzte);
    frm2_clbOptionen->Visible = false;
    if (Fenster().oDebug)
      Caption = "iTag: " + IntToStr(tag) + "   iRow: " + IntToStr(zeile) + "  Inhalt zData: " + daten;
    // Set back at the end of the load; if a step in between throws, Geschuetzt restores the
    // cursor.
    Screen->Cursor = crHourGlass;
    Einsetzen(daten);
    // Called after the new record is in the grid, so that a derived dialog can reset what it keeps
    // per record; TForm2 clears oUebernommen here.
    Geladen();
    if (oZeileTop) frm2_grdDaten->TopRow = 0;  // the first row under the fixed ones
    frm2_grdDaten->Repaint();
    Screen->Cursor = crDefault;
    ErsteZelleWaehlen();
    // A window that is hidden or disabled can't take the focus, and SetFocus would raise an
    // exception.
    if (frm2_grdDaten->CanFocus()) frm2_grdDaten->SetFocus();
  });
}

// The caption is the dialog's only memory of the current row, so it is set first; the load then
// reads it back through iRow().
void DatensatzDialog::Laden(int zeile) {
  frm2_lblRow->Caption = IntToStr(zeile);
  frm2_btnAktuellClick(frm2_btnAktuell);
}

// Lays the controls out from two measures a little above the client size, with lower limits of 600
// and 400. A client area of 588 x 590 gives w = 598, raised to 600, and h = 640: title and grid
// become 430 wide, the buttons move to 495, the grid is 465 high and the address label stands at
// 546.
void DatensatzDialog::FormResize(TObject*) {
  Geschuetzt("FormResize", [&] {
    int w = ClientWidth() + 10;
    if (w < 600) {
      // The form is widened and w raised with it, so that the positions below fit the new width
      // already in this pass.
      Width = 600;
      w = 600;
    }
    int h = ClientHeight() + 50;
    if (h < 400) {
      Height = 400;
      h = 400;
    }
    frm2_lblTitel->Width = w - 170;
    frm2_grdDaten->Width = w - 170;
    // A protected index costs the grid another 25 pixels of height: 440 instead of 465 in the case
    // above.
    frm2_grdDaten->Height = h - 175 - (IndexGeschuetzt() ? 25 : 0);
    for (TButton* b : {frm2_btnAktuell, frm2_btnBeenden, frm2_btnAuftragZubehoer}) b->Left = w - 105;
    frm2_lblRow->Left = w - 105;
    frm2_lblAdresse->Top = h - 94;
    // Comes last and gets the sizes after the limits were applied, so additional controls are
    // placed on the same basis.
    Anordnen(w, h);
  });
}

void DatensatzDialog::frm2_clbOptionenClickCheck(TObject*) {
  Geschuetzt("frm2_clbOptionenClickCheck", [&] {
    // True after a user's click: the options have changed and the grid is drawn anew with them.
    // False after the filling from the start timer; then item 0, the title, is disabled so that it
    // can't be ticked.
    if (datenfeld::OptionenAbgleichen(frm2_clbOptionen, Optionen()))
      frm2_grdDaten->Repaint();
    else
      frm2_clbOptionen->ItemEnabled[0] = false;
    FormResize(this);
  });
}

void DatensatzDialog::frm2_imgOptionenClick(TObject*) {
  Geschuetzt("frm2_imgOptionenClick", [&] {
    frm2_clbOptionen->Visible = !frm2_clbOptionen->Visible;
    if (frm2_clbOptionen->Visible) frm2_clbOptionen->BringToFront();
  });
}

// Draws one cell from the two records in row 0 of the grid. The colours are chosen first, with
// later choices overriding earlier ones, then ground, text, link image, lines and selection frame
// are painted over each other in that order.
void DatensatzDialog::frm2_grdDatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  Geschuetzt("frm2_grdDatenDrawCell", [&] {
    if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
    TCanvas* c = frm2_grdDaten->Canvas;
    const String kopf = frm2_grdDaten->Cells[0][0];
    const String daten = frm2_grdDaten->Cells[1][0];
    // Fields count from 1 and rows from 0: row 0 is field 1, the name, and row 4 is field 5, from
    // the title record in column 0 and from the data record in column 1.
    String text = DateiPipe(1, ARow + 1, ACol == 0 ? kopf : daten, "!!");
    // One field with the text LINK anywhere in the record marks it as a link, which greys its
    // whole value column and not just that field.
    const bool link = ACol == 1 && daten.find("|LINK|") != String::npos;
    TColor grund = clWhite, schrift = clBlack, linie = RGB(166, 202, 240);
    TFontStyles stil;
    TRect r = Rect;
    // A disabled grid skips the other colour rules: both columns become grey text on white.
    if (!frm2_grdDaten->Enabled) {
      schrift = RGB(128, 128, 128);
    } else if (ACol == 1) {
      if (ARow == 0) {
        schrift = clRed;
        if (link) stil = TFontStyles() << fsUnderline;
      }
      if (oStil.ZeileOdd && ARow % 2 == 1) grund = RGB(238, 238, 238);
      // Stands after the name and the odd-row rules and overrides both, so the name of a linked
      // record is grey and keeps only its underline.
      if (link) {
        grund = RGB(238, 238, 238);
        schrift = RGB(128, 128, 128);
      }
    } else {
      grund = RGB(238, 255, 238);
      schrift = clBlack;
      linie = RGB(0, 128, 0);
      // Leaves the last pixel column of a title cell out of the fill and the lines; the selection
      // frame below still uses the full Rect.
      r.Right -= 1;
      if (ARow == 0 && Fenster().oDebug) text += "  => " + kopf;
    }
    // Brush and font are set completely for each cell, because the canvas keeps them from the cell
    // before; an underline would otherwise carry on into the next one.
    c->Brush->Color = grund;
    c->Brush->Style = bsSolid;
    c->FillRect(r);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Color = schrift;
    c->Font->Style = stil;
    TRect t(r.Left + 1, r.Top - 1, r.Right - 2, r.Bottom - 1);
    // DT_NOPREFIX draws an "&" in a value as it stands instead of underlining the character after
    // it.
    c->DrawTextRect(" " + text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (link && ARow == 0) {
      // The image follows the height of the name row: 15 pixels at the default 18. It is drawn
      // near the right edge after the text and so covers a long name there.
      const int hoehe = frm2_grdDaten->RowHeights[0] - 3;
      TImageList* bilder = zLinkBilder ? zLinkBilder : kit::Symbole();
      bilder->DrawHeight(c, t.Right - 15, Rect.Top + 1, iLinkBild, hoehe);
    }
    // Title cells always get their lines; for value cells the two frame options decide.
    kit::Linien(c, r, linie, ACol == 0 || oStil.RahmenZ, ACol == 0 || oStil.RahmenS);
    // Painted last to lie over the lines. The clear brush keeps Rectangle from filling the cell
    // and wiping out the text.
    if (State.Contains(gdSelected) || (ACol == frm2_grdDaten->Col() && ARow == frm2_grdDaten->Row())) {
      c->Brush->Style = bsClear;
      c->Pen->Color = clRed;
      c->Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
    }
  });
}

void DatensatzDialog::frm2_imgHilfeClick(TObject*) {
  Geschuetzt("frm2_imgHilfeClick", [&] { HilfeFunktion(1, 0, "Dialog Datenverwaltung (Records)", ""); });
}

void DatensatzDialog::frm2_btnBeendenClick(TObject*) {
  Geschuetzt("frm2_btnBeendenClick", [&] {
    frm2_btnBeenden->Tag = 0;
    Close();
  });
}

void DatensatzDialog::frm2_MenuDatei_BeendenClick(TObject*) {
  Geschuetzt("frm2_MenuDatei_BeendenClick", [&] { Close(); });
}

// Undoes what FormShow set up and stores the settings. The close action is left as it came in, and
// the dialog object is kept for the next opening.
void DatensatzDialog::FormClose(TObject*, TCloseAction&) {
  Geschuetzt("FormClose", [&] {
    // First, so that an open input panel is closed before the caller gets its window back and
    // can't still be open at the next opening.
    EingabeAbbrechen();
    frm2_clbOptionen->Visible = false;
    ProgramWindow& f = Fenster();
    const String datei = Einstellungsdatei();
    // Clears the file attributes, since a settings file marked read-only could not be written
    // below.
    FileSetAttr(datei, 0);
    TIniFile ini(datei);
    datenfeld::PlatzSchreiben(ini, *this, kGrenzen, f.oKoordinaten);
    OptionenSchreiben(ini);
    // The counterpart of the call in FormShow; without it the caller's window would stay disabled
    // after the dialog is gone.
    AufruferFreigeben(true);
    Application->ProcessMessages();
    f.RepaintToolBar();
    // The list may show a record that was changed from the dialog.
    if (frm2_grdQuelle) frm2_grdQuelle->Repaint();
  });
}

void DatensatzDialog::frm2_imgDBRefreshClick(TObject*) {
  Geschuetzt("frm2_imgDBRefreshClick", [&] {
    // Needed although the navigation is hidden for kinds that can't be browsed: this handler also
    // hangs on a menu item with the key F9.
    if (!Navigierbar() || !frm2_grdQuelle) return;
    // Reads the same row again from the source list, which drops changes that were not written
    // back. The database is not asked here.
    Laden(iRow());
    Application->MessageBox("Datensatz aktualisiert (refresht).", "Information", MB_OK | MB_ICONINFORMATION);
  });
}

void DatensatzDialog::frm2_imgDBStartClick(TObject*) {
  Geschuetzt("frm2_imgDBStartClick", [&] {
    if (Navigierbar() && frm2_grdQuelle) Laden(1);
  });
}

void DatensatzDialog::frm2_imgDBZurueckClick(TObject*) {
  Geschuetzt("frm2_imgDBZurueckClick", [&] {
    if (!Navigierbar() || !frm2_grdQuelle) return;
    // RowCount - 1 is the last record row, as row 0 holds the titles; going back from row 1
    // therefore lands on the last record.
    Laden(datenfeld::Zurueck(iRow(), frm2_grdQuelle->RowCount - 1));
  });
}

void DatensatzDialog::frm2_imgDBVorClick(TObject*) {
  Geschuetzt("frm2_imgDBVorClick", [&] {
    if (!Navigierbar() || !frm2_grdQuelle) return;
    Laden(datenfeld::Vor(iRow(), frm2_grdQuelle->RowCount - 1));
  });
}

void DatensatzDialog::frm2_imgDBEndeClick(TObject*) {
  Geschuetzt("frm2_imgDBEndeClick", [&] {
    // A list without records gives row 0 here, which IndexPruefen turns down with its box.
    if (Navigierbar() && frm2_grdQuelle) Laden(frm2_grdQuelle->RowCount - 1);
  });
}

// Builds the text form that ZwischenablageLesen takes apart again: each row starts with a bar,
// each cell ends with one and each row ends with "\r". Two rows of two cells give
// "|a|b|\r|c|d|\r"; no rows give an empty text.
String DatensatzDialog::ZwischenablageText(int Zeilen, int Spalten,
                                           const std::function<String(int zeile, int spalte)>& Zelle) {
  String text;
  for (int r = 0; r < Zeilen; ++r) {
    text += "|";
    for (int c = 0; c < Spalten; ++c) text += Zelle(r, c) + "|";
    text += "\r";
  }
  return text;
}

// Hands the rows over one by one, bars included and without the "\r". False means the text does
// not start with a bar, and then Zeile was not called. True does not promise Zeilen rows: a
// shorter text ends the loop early, and further rows in a longer one are ignored.
bool DatensatzDialog::ZwischenablageLesen(const String& Text, int Zeilen,
                                          const std::function<void(int zeile, const String& satz)>& Zeile) {
  if (Text.empty() || Text[0] != '|') return false;
  size_t von = 0;
  for (int r = 0; r < Zeilen; ++r) {
    const size_t ende = Text.find('\r', von);
    // Only a row closed by "\r" counts, so a remainder without it is not passed on. After the
    // final "\r" the search finds nothing and the loop ends here too.
    if (ende == String::npos) break;
    Zeile(r, Text.substr(von, ende - von));
    von = ende + 1;
  }
  return true;
}

void DatensatzDialog::frm2_imgZWClipboardClick(TObject*) {
  Geschuetzt("frm2_imgZWClipboardClick", [&] { ShowClipboardViewer(); });
}

// Empties the values from row 1 on (the name in row 0 stays) and selects the first emptied value,
// the second one while the first field is a protected index.
void DatensatzDialog::frm2_imgSchereClick(TObject*) {
  Geschuetzt("frm2_imgSchereClick", [&] {
    String rec = zData();
    const int felder = datenfeld::Felderzahl(rec);
    // Starts at field 2 to keep the name and stops at the smaller of grid rows and fields, so no
    // field is added to a short record: with 55 rows and "|A|b|c|", fields 2 and 3 are emptied.
    // Only the dialog's copy changes; a refresh brings the values back.
    for (int i = 2; i <= frm2_grdDaten->RowCount && i <= felder; ++i) rec = DateiPipe(2, i, rec, "");
    frm2_grdDaten->Cells[1][0] = rec;
    WertZelleWaehlen(IndexGeschuetzt() ? 2 : 1);
    frm2_grdDaten->Repaint();
    if (frm2_grdDaten->CanFocus()) frm2_grdDaten->SetFocus();
  });
}
