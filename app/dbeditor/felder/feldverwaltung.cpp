// The field administration dialog: creation, showing, the property grid, the field load,
// navigation, options, drawing, layout and closing.
#include "app/dbeditor/felder/feldverwaltung.h"

#include "app/dbeditor/datensatzdialog/datensatzdialog.h"
#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/programwindow.h"
#include "app/objects/datensatzdialogbasis.h"
#include "app/objects/datensatzdialogkopf.h"
#include "app/objects/datensatzdialogoptionen.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

// Shows one row of the main window's field grid as a two-column list of titles and values and
// steps through the rows of that grid. FormShow reads the settings, borrows the grid, disables the
// main window and starts a one-shot timer; the timer writes the titles and runs the first load.
// The number of the shown field lives as text in frm5_lblRow: Laden writes it, and
// frm5_btnAktuellClick reads it back, fetches the record and sets up protection, buttons and
// layout. FormClose stores the settings and enables the main window again.
TForm5* Form5 = nullptr;

namespace {

using bau::Neu;

// [FieldVerw] of kunde_db_editor.ini: the options in the order of their items (Index1, item 5, is
// the main window's and kept in [Datensatz]) and the window's place.
const std::vector<einstellung::Zeile<TForm5>> kOptionen5 = datenfeld::Anzeigeoptionen<TForm5>("FieldVerw");
// FormShow reads and FormClose writes through this same table, so the window's place goes back to
// the entries it came from.
const std::vector<einstellung::Zeile<TForm5>> kGrenzen5 = datenfeld::Fensterplatz<TForm5>("FieldVerw");

// The options as items 1 to 6 of the options list.
std::vector<bool*> Optionen5(TForm5* f) {
  // The order must match the captions in frm5_clbOptionen, where the constructor supplies the last
  // two: protection as item 5, auto end as item 6. The pointers lead into live objects, and the
  // fifth belongs to the main window, so a tick there changes its setting too.
  return {&f->oStil.RahmenS, &f->oStil.RahmenZ,        &f->oStil.ZeileOdd,
          &f->oZeileTop,     &Hauptfenster()->oIndex1, &f->oAutoEnde};
}

// The delimiter is added only where it is missing, so a program path with or without one at its
// end leads to the same file.
String Einstellungsdatei5() { return IncludeTrailingPathDelimiter(Program()->zProgPfad) + "Kunde/kunde_db_editor.ini"; }

// The left edge of 595 is only a starting value; FormResize moves these buttons to the right edge
// of the window.
TButton* Knopf5(TForm5* f, const char* name, int t, const String& caption) {
  TButton* b = Neu<TButton>(f, f, name, 595, t, 160, 25);
  b->Caption = caption;
  return b;
}

}  // namespace

// The control pointers have no initial value in the class, so all controls are made first and the
// events are connected after them. FormResize, for one, touches the grid, the labels and nine
// buttons; connected before they exist, it would run on unset pointers.
TForm5::TForm5(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form5";
  Caption = "Dialog Felderverwaltung (Fields)";
  Color = farbe::kHellgrau;
  KeyPreview = true;
  SetBounds(5, 5, 700, 500);

  frm5_MainMenu = new TMainMenu(this);
  frm5_MainMenu->Name = "frm5_MainMenu";
  Menu = frm5_MainMenu;
  // The hidden filler carries Tag 9998, which the menu painter draws as the rest of the bar.
  datenfeld::MenueBauen(
      this, frm5_MainMenu->Items,
      {
          {&frm5_MenuDatei, {0, "frm5_MenuDatei", "&Datei"}},
          {&frm5_MenuDatei_Beenden, {1, "frm5_MenuDatei_Beenden", "&Beenden", "Alt+F4"}},
          {&frm5_MenuBearbeiten, {0, "frm5_MenuBearbeiten", "&Bearbeiten"}},
          {&frm5_MenuBearbeiten_NeuHinten, {1, "frm5_MenuBearbeiten_NeuHinten", "Feld neu &hinten", "F1"}},
          {&frm5_MenuBearbeiten_NeuVorne, {1, "frm5_MenuBearbeiten_NeuVorne", "Feld neu &vorne", "F2"}},
          {nullptr, {1, nullptr, "-"}},
          {&frm5_MenuBearbeiten_Eintragen, {1, "frm5_MenuBearbeiten_Eintragen", "Feld &eintragen", "F3", 31}},
          {&frm5_MenuBearbeiten_Loeschen, {1, "frm5_MenuBearbeiten_Loeschen", "Feld &löschen", "F4", 32}},
          {nullptr, {1, nullptr, "-"}},
          {&frm5_MenuBearbeiten_Refresh, {1, "frm5_MenuBearbeiten_Refresh", "Feld &Refresh", "F9", 39}},
          {&frm5_MenuNavigation, {0, "frm5_MenuNavigation", "&Navigation"}},
          {&frm5_MenuNavigation_Erstes, {1, "frm5_MenuNavigation_Erstes", "&Erstes Feld", "F5", 35}},
          {nullptr, {1, nullptr, "-"}},
          {&frm5_MenuNavigation_Zurueck, {1, "frm5_MenuNavigation_Zurueck", "Ein Feld &zurück", "F6", 38}},
          {&frm5_MenuNavigation_Vor, {1, "frm5_MenuNavigation_Vor", "Ein Feld &vor", "F7", 37}},
          {nullptr, {1, nullptr, "-"}},
          {&frm5_MenuNavigation_Letztes, {1, "frm5_MenuNavigation_Letztes", "&Letzes Feld", "F8", 36}},
          {&frm5_MenuHilfe, {0, "frm5_MenuHilfe", "&Hilfe"}},
          {&frm5_MenuHilfe_Online, {1, "frm5_MenuHilfe_Online", "&Online Hilfe...", "", 4}},
          {&frm5_MenuPseudo, {0, "frm5_MenuPseudo", "Pseudo"}},
      });
  frm5_MenuPseudo->Visible = false;
  frm5_MenuPseudo->Tag = 9998;
  frm5_popFields = new TPopupMenu(this);
  frm5_popFields->Name = "frm5_popFields";
  // Automatic hotkeys put an ampersand into the captions. The entries of this menu are field
  // names, which must keep their exact text.
  frm5_popFields->AutoHotkeys = false;

  // Yellow strip above the title for the unsplit record of the shown field; FormShow makes it
  // visible in debug mode only.
  frm5_lblOriginal = Neu<TLabel>(this, this, "frm5_lblOriginal", 5, 0, 660, 13);
  frm5_lblOriginal->Transparent = false;
  frm5_lblOriginal->Color = clYellow;
  frm5_lblOriginal->Visible = false;
  // The builder fills the picture members through the addresses passed here and hands title,
  // navigation panel and index label back in kopf, from where they are taken over below.
  const datenfeld::Kopf kopf = datenfeld::KopfBauen(
      this, "frm5_",
      {.Oben = 16, .TitelBreite = 530, .TitelFarbe = clSkyBlue, .IndexOben = 44, .IndexBreite = 150, .Zeiger = true},
      {
          {&frm5_imgFeldStart, "frm5_imgFeldStart", 50, "Erstes Feld/Field   (F5)"},
          {&frm5_imgFeldZurueck, "frm5_imgFeldZurueck", 51, "Ein Feld zurück   (F6)"},
          {&frm5_imgFeldLoeschen, "frm5_imgFeldLoeschen", 52, "Field/Feld löschen   (F4)"},
          {&frm5_imgFeldRefresh, "frm5_imgFeldRefresh", 53, "Feld/Field aktualisieren  (F9)"},
          {&frm5_imgFeldOk, "frm5_imgFeldOk", 54, "Feld/Field eintragen   (F3)"},
          {&frm5_imgFeldVor, "frm5_imgFeldVor", 55, "Ein Feld vor   (F7)"},
          {&frm5_imgFeldEnde, "frm5_imgFeldEnde", 56, "Letzes Feld/Field   (F8)"},
      });
  frm5_lblTitel = kopf.Titel;
  frm5_panNavi = kopf.Navi;
  frm5_lblIndex = kopf.Index;
  frm5_lblIndex->Caption = "Feld: 0 von 0";
  // Hidden until a load finds the field protected. FormResize also reads its visibility to decide
  // the height of the grid.
  frm5_imgSchloss = kit::NeuesSymbol(this, this, "frm5_imgSchloss", 395, 42, 6,
                                     "Erstes Feld/Field ist Indexfeld und daher geschützt.");
  frm5_imgSchloss->Visible = false;
  // Working state, not just display: the load, the navigation and the protection check all read
  // the field number from this caption. It must therefore hold a plain number, even though it is
  // visible in debug mode only.
  frm5_lblRow = Neu<TLabel>(this, this, "frm5_lblRow", 420, 44, 60, 13);
  frm5_lblRow->Hint = "Row aus Form1";
  frm5_lblRow->Font->Color = clRed;
  frm5_lblRow->Visible = false;
  frm5_lblPopField = Neu<TLabel>(this, this, "frm5_lblPopField", 480, 44, 90, 13);
  frm5_lblPopField->Transparent = false;
  frm5_lblPopField->Color = clYellow;
  frm5_lblPopField->Visible = false;

  datenfeld::Symbolreihe(this, this, 12, 66, 0, 26,
                         {
                             {&frm5_imgOptionen, "frm5_imgOptionen", 7, "Optionen für die Tabelle"},
                             {&frm5_imgExport, "frm5_imgExport", 1, "Exportieren"},
                             {&frm5_imgZWKopieren, "frm5_imgZWKopieren", 31, "In ZW kopieren"},
                             {&frm5_imgZWEinfuegen, "frm5_imgZWEinfuegen", 15, "Aus ZW einfügen"},
                             {&frm5_imgZWClipboard, "frm5_imgZWClipboard", 33, "Zwischenablage"},
                             {&frm5_imgSchere, "frm5_imgSchere", 34, "Anzeige löschen"},
                             {&frm5_imgHilfe, "frm5_imgHilfe", 9, "Online Hilfe"},
                         },
                         true);

  frm5_grdDaten = Neu<TStringGrid>(this, this, "frm5_grdDaten", 40, 66, 530, 325);
  frm5_grdDaten->ColCount = 2;
  // One row more than the fixed one, the least a grid with a fixed header row can have; the timer
  // sets the real number.
  frm5_grdDaten->RowCount = 2;
  frm5_grdDaten->FixedCols = 1;
  frm5_grdDaten->FixedRows = 1;
  frm5_grdDaten->DefaultRowHeight = 18;
  // With default drawing off and no grid lines, whatever appears in a cell, its lines included,
  // comes from frm5_grdDatenDrawCell.
  frm5_grdDaten->DefaultDrawing = false;
  frm5_grdDaten->GridLineWidth = 0;
  frm5_grdDaten->Options = frm5_grdDaten->Options << goColSizing << goEditing;
  frm5_imgWarnung = Neu<TImage>(this, this, "frm5_imgWarnung", 40, 395, 16, 16);
  kit::SymbolBild(frm5_imgWarnung, 19);
  frm5_imgWarnung->Visible = false;
  frm5_lblWarnung = Neu<TLabel>(this, this, "frm5_lblWarnung", 60, 397, 440, 13);
  frm5_lblWarnung->Caption = "Erstes Feld ist INDEX und daher geschützt (siehe Optionen links oben)";
  frm5_lblWarnung->Font->Color = clRed;
  frm5_lblWarnung->Visible = false;

  frm5_btnAktuell = Knopf5(this, "frm5_btnAktuell", 16, "A&ktuell");
  frm5_btnAktuell->Visible = false;
  frm5_btnAendern = Knopf5(this, "frm5_btnAendern", 66, "&Feld (Field)  ändern");
  frm5_btnNeuVorne = Knopf5(this, "frm5_btnNeuVorne", 96, "Feld (Field) vorne &neu");
  frm5_btnNeuMitte = Knopf5(this, "frm5_btnNeuMitte", 126, "Feld (Field) nach Feld &x");
  frm5_btnNeuHinten = Knopf5(this, "frm5_btnNeuHinten", 156, "Feld (Field) hinten &neu");
  frm5_btnPrimary = Knopf5(this, "frm5_btnPrimary", 196, "Feld als &Primary Key");
  frm5_btnUnique = Knopf5(this, "frm5_btnUnique", 226, "Feld als &Unique");
  frm5_btnIndex = Knopf5(this, "frm5_btnIndex", 256, "Auf Feld &Index legen");
  frm5_btnBeenden = Knopf5(this, "frm5_btnBeenden", 296, "&Beenden");
  // Esc clicks this button, so it takes the same way out as the mouse and the menu item.
  frm5_btnBeenden->Cancel = true;
  for (TButton* b : {frm5_btnAendern, frm5_btnNeuVorne, frm5_btnNeuMitte, frm5_btnNeuHinten}) b->Enabled = false;

  // Lies at the same corner as the grid and covers part of it while open, which is why
  // frm5_imgOptionenClick brings it to the front.
  frm5_clbOptionen = Neu<TCheckListBox>(this, this, "frm5_clbOptionen", 40, 66, 300, 125);
  datenfeld::OptionenFuellen(frm5_clbOptionen,
                             {"Erstes Feld ist Indexfeld (Schutz)", "Nach Ändern/Neu autom. beenden"});
  frm5_clbOptionen->Visible = false;

  // Only 27 pixels high: the combo box ends at 24 and fits, while the two buttons at 32 and the
  // three labels at 36 lie below the edge and are cut off as long as the panel keeps this height.
  frm5_panEingabe = Neu<TPanel>(this, this, "frm5_panEingabe", 40, 66, 330, 27);
  frm5_panEingabe->Color = clSkyBlue;
  frm5_panEingabe->BevelInner = bvLowered;
  frm5_panEingabe->Visible = false;
  frm5_cbP_Eingabe = Neu<TComboBox>(this, frm5_panEingabe, "frm5_cbP_Eingabe", 3, 3, 280, 21);
  frm5_cbP_Eingabe->DropDownCount = 15;
  frm5_imgP_OK = kit::NeuesSymbol(this, frm5_panEingabe, "frm5_imgP_OK", 288, 5, 60, "Änderungen/Auswahl übernehmen");
  frm5_imgP_Cancel = kit::NeuesSymbol(this, frm5_panEingabe, "frm5_imgP_Cancel", 308, 5, 61, "Eingabe abbrechen");
  frm5_btnP_OK = Neu<TButton>(this, frm5_panEingabe, "frm5_btnP_OK", 3, 32, 60, 23);
  frm5_btnP_OK->Caption = "OK";
  frm5_btnP_Cancel = Neu<TButton>(this, frm5_panEingabe, "frm5_btnP_Cancel", 68, 32, 60, 23);
  frm5_btnP_Cancel->Caption = "Cancel";
  frm5_lblP_Col = Neu<TLabel>(this, frm5_panEingabe, "frm5_lblP_Col", 140, 36, 40, 13);
  frm5_lblP_Col->Caption = "-1";
  frm5_lblP_Row = Neu<TLabel>(this, frm5_panEingabe, "frm5_lblP_Row", 190, 36, 40, 13);
  frm5_lblP_Row->Caption = "-1";
  frm5_lblP_Text = Neu<TLabel>(this, frm5_panEingabe, "frm5_lblP_Text", 240, 36, 200, 13);
  frm5_lblP_Text->Caption = "?";

  frm5_tmrStart = new TTimer(this);
  frm5_tmrStart->Name = "frm5_tmrStart";
  // A new timer is enabled by default. Left on, it could fire before FormShow has set grdQuelle.
  frm5_tmrStart->Enabled = false;
  frm5_tmrStart->Interval = 250;
  frm5_stbStatus = Neu<TStatusBar>(this, this, "frm5_stbStatus");
  frm5_stbStatus->SimplePanel = true;

  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm5_tmrStart->OnTimer = [this](TObject* s) { frm5_tmrStartTimer(s); };
  frm5_btnAktuell->OnClick = [this](TObject* s) { frm5_btnAktuellClick(s); };
  frm5_btnBeenden->OnClick = [this](TObject* s) { frm5_btnBeendenClick(s); };
  frm5_MenuDatei_Beenden->OnClick = [this](TObject* s) { frm5_btnBeendenClick(s); };
  frm5_clbOptionen->OnClickCheck = [this](TObject* s) { frm5_clbOptionenClickCheck(s); };
  frm5_imgOptionen->OnClick = [this](TObject* s) { frm5_imgOptionenClick(s); };
  frm5_grdDaten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm5_grdDatenDrawCell(s, c, r, rc, st);
  };
  frm5_grdDaten->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm5_grdDatenSelectCell(s, c, r, ok); };
  frm5_grdDaten->OnGetEditText = [this](TObject* s, int c, int r, String& v) { frm5_grdDatenGetEditText(s, c, r, v); };
  frm5_cbP_Eingabe->OnKeyPress = [this](TObject* s, char& k) { frm5_cbP_EingabeKeyPress(s, k); };
  // The casts give the braced list one element type; a picture and a button share only a base
  // class, and the loop could not deduce a type from the two.
  for (TControl* c : {static_cast<TControl*>(frm5_imgP_OK), static_cast<TControl*>(frm5_btnP_OK)})
    c->OnClick = [this](TObject* s) { frm5_imgP_OKClick(s); };
  for (TControl* c : {static_cast<TControl*>(frm5_imgP_Cancel), static_cast<TControl*>(frm5_btnP_Cancel)})
    c->OnClick = [this](TObject* s) { frm5_imgP_CancelClick(s); };
  // The sources below mix controls and menu items, whose OnClick members are unrelated, so both
  // casts are tried. An object that is neither, or a null pointer, is passed over without a
  // message.
  auto klick = [](TObject* o, TNotifyEvent e) {
    if (auto* c = dynamic_cast<TControl*>(o)) c->OnClick = e;
    if (auto* m = dynamic_cast<TMenuItem*>(o)) m->OnClick = e;
  };
  // One line per action with everything that triggers it, so button, picture and menu item cannot
  // drift apart. The member pointers are read at this point, hence the table has to follow the
  // creation of the controls and the menu.
  const struct {
    std::initializer_list<TObject*> quellen;
    void (TForm5::*handler)(TObject*);
  } verbindungen[] = {
      {{frm5_btnAendern, frm5_MenuBearbeiten_Eintragen}, &TForm5::frm5_btnAendernClick},
      {{frm5_imgFeldOk}, &TForm5::frm5_imgFeldOkClick},
      {{frm5_btnNeuHinten, frm5_MenuBearbeiten_NeuHinten}, &TForm5::frm5_btnNeuHintenClick},
      {{frm5_btnNeuVorne, frm5_MenuBearbeiten_NeuVorne}, &TForm5::frm5_btnNeuVorneClick},
      {{frm5_btnNeuMitte}, &TForm5::frm5_btnNeuMitteClick},
      {{frm5_imgFeldLoeschen, frm5_MenuBearbeiten_Loeschen}, &TForm5::frm5_imgFeldLoeschenClick},
      {{frm5_btnPrimary}, &TForm5::frm5_btnPrimaryClick},
      {{frm5_btnUnique}, &TForm5::frm5_btnUniqueClick},
      {{frm5_btnIndex}, &TForm5::frm5_btnIndexClick},
      {{frm5_imgFeldRefresh, frm5_MenuBearbeiten_Refresh}, &TForm5::frm5_imgFeldRefreshClick},
      {{frm5_imgFeldStart, frm5_MenuNavigation_Erstes}, &TForm5::frm5_imgFeldStartClick},
      {{frm5_imgFeldZurueck, frm5_MenuNavigation_Zurueck}, &TForm5::frm5_imgFeldZurueckClick},
      {{frm5_imgFeldVor, frm5_MenuNavigation_Vor}, &TForm5::frm5_imgFeldVorClick},
      {{frm5_imgFeldEnde, frm5_MenuNavigation_Letztes}, &TForm5::frm5_imgFeldEndeClick},
      {{frm5_imgHilfe, frm5_MenuHilfe_Online}, &TForm5::frm5_imgHilfeClick},
      {{frm5_imgExport}, &TForm5::frm5_imgExportClick},
      {{frm5_imgSchere}, &TForm5::frm5_imgSchereClick},
      {{frm5_imgZWKopieren}, &TForm5::frm5_imgZWKopierenClick},
      {{frm5_imgZWEinfuegen}, &TForm5::frm5_imgZWEinfuegenClick},
      {{frm5_imgZWClipboard}, &TForm5::frm5_imgZWClipboardClick},
  };
  // The handler is copied into the closure as h. The table ends with the constructor, so a closure
  // holding a reference to v would dangle at the first click.
  for (const auto& v : verbindungen)
    for (TObject* o : v.quellen) klick(o, [this, h = v.handler](TObject* s) { (this->*h)(s); });
  // Every item of the menu bar and of the field-name menu is drawn by the main window's menu
  // painter (the field names, made at each call, get it where they are made).
  kit::MenuesMalen(this);
}

// The hint of the title label doubles as storage: its second part is the table name. Whoever
// changes the form of that hint changes the result here.
String TForm5::Tabelle() const { return kit::FT(2, frm5_lblTitel->Hint); }

// Needs both the main window's option and field number 1. With the option on, the caption "1"
// gives true and "2" gives false; an empty or unreadable caption counts as -1 and is not
// protected.
bool TForm5::Geschuetzt() const {
  return Hauptfenster()->oIndex1 && StrToIntDef(Trim(frm5_lblRow->Caption()), -1) == 1;
}

void TForm5::FormShow(TObject*) {
  RunGuarded("TForm5::FormShow()", [&] {
    // The settings come before the timer is started, because the first load already uses oZeileTop
    // and the protection option.
    TIniFile ini(Einstellungsdatei5());
    Index1Lesen(ini);
    datenfeld::PlatzLesen(ini, *this, kGrenzen5);
    einstellung::Lesen(ini, *this, kOptionen5);
    Caption = "Felder (Fields)";
    // Borrowed, not owned: the records are read from this grid at each load, so it has to outlive
    // the dialog's use of it.
    grdQuelle = Hauptfenster()->Felderseite->frm1_grd7_Fields;
    // Makes the dialog behave like a modal one. FormClose must undo it, or the main window stays
    // dead to input.
    Hauptfenster()->Enabled = false;
    frm5_grdDaten->Options = frm5_grdDaten->Options << goEditing;
    const bool debug = Program()->oDebug;
    frm5_lblOriginal->Visible = debug;
    frm5_btnAktuell->Visible = debug;
    frm5_lblRow->Visible = debug;
    frm5_lblPopField->Visible = debug;
    // The load runs from the message loop about 250 ms later, when FormShow has already returned.
    frm5_tmrStart->Enabled = true;
  });
}

void TForm5::frm5_tmrStartTimer(TObject*) {
  // Switched off before anything else, as a timer keeps firing: the ProcessMessages calls below
  // could otherwise deliver another tick and enter this handler again.
  frm5_tmrStart->Enabled = false;
  RunGuarded("TForm5::frm5_tmrStartTimer()", [&] {
    // The list is the source grid turned on its side: each source column becomes a row here. A
    // source with 10 columns gives 10 rows, the header and rows 1 to 9. With fewer than 2 columns,
    // or no source, 2 rows remain so that one data row follows the fixed one.
    const int spalten = grdQuelle ? grdQuelle->ColCount : 2;
    const String titel = grdQuelle ? String(grdQuelle->Cells[0][0]) : String();
    frm5_grdDaten->RowCount = spalten < 2 ? 2 : spalten;
    frm5_grdDaten->ColWidths[0] = 200;
    frm5_grdDaten->ColWidths[1] = 500;
    frm5_grdDaten->Cells[0][0] = "";
    frm5_grdDaten->Cells[1][0] = "Feldinhalt/Feldwert";
    // Titles are shifted by one part against the values: row 1 takes part 2 of the header record
    // here, but part 1 of the field record in frm5_btnAktuellClick. Changing one side alone would
    // put values beside the wrong titles.
    for (int r = 1; r < frm5_grdDaten->RowCount; ++r) frm5_grdDaten->Cells[0][r] = kit::FT(r + 1, titel);
    Application->ProcessMessages();
    frm5_btnAktuellClick(frm5_btnAktuell);
    Application->ProcessMessages();
    // Tag 1 asks the handler to carry the flags into the list. With 0 it would take the still
    // unset ticks as the user's choice and overwrite the options just read from the file.
    frm5_clbOptionen->Tag = 1;
    frm5_clbOptionenClickCheck(frm5_clbOptionen);
  });
}

// The one place where a field is brought into the grid; start, navigation, refresh and option
// changes all end here. The field number comes from frm5_lblRow, so that label has to be set
// beforehand.
void TForm5::frm5_btnAktuellClick(TObject*) {
  RunGuarded("TForm5::frm5_btnAktuellClick()", [&] {
    const int n = StrToIntDef(Trim(frm5_lblRow->Caption()), -1);
    // Row 0 of the source is its header, so the last row index is also the number of fields: 6
    // rows mean fields 1 to 5, and the label then reads "Feld: 2 von 5" for the second.
    const int letzte = grdQuelle ? grdQuelle->RowCount - 1 : 0;
    // A refused number leaves the display as it was. Without a source grid letzte is 0, and as the
    // next line uses grdQuelle without a null test, the check must turn down every number in that
    // case.
    if (!datenfeld::IndexPruefen(n, letzte)) return;
    // Column 0 of the source holds the whole record of a row; it is split into the single values
    // further down.
    const String satz = grdQuelle->Cells[0][n];
    frm5_lblIndex->Caption = "Feld: " + IntToStr(n) + " von " + IntToStr(letzte);
    // Also closes the list after a tick in it, since frm5_clbOptionenClickCheck ends with this
    // load.
    frm5_clbOptionen->Visible = false;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    frm5_lblOriginal->Caption = satz;
    frm5_grdDaten->EditorMode = false;  // the loaded values are drawn, not covered by a cell editor
    for (int r = 1; r < frm5_grdDaten->RowCount; ++r) frm5_grdDaten->Cells[1][r] = kit::FT(r, satz);
    // With the option off, the grid keeps its scroll position, so the same property stays in view
    // while stepping from field to field.
    if (oZeileTop) frm5_grdDaten->TopRow = 1;
    const bool schutz = Geschuetzt();
    for (TControl* c : {static_cast<TControl*>(frm5_imgSchloss), static_cast<TControl*>(frm5_imgWarnung),
                        static_cast<TControl*>(frm5_lblWarnung)})
      c->Visible = schutz;
    // Everything that could alter the protected field goes off together, the grid included. The
    // disabled grid is drawn in grey and is left out of the focus step at the end.
    for (TControl* c : {static_cast<TControl*>(frm5_imgSchere), static_cast<TControl*>(frm5_imgZWEinfuegen),
                        static_cast<TControl*>(frm5_btnPrimary), static_cast<TControl*>(frm5_btnUnique),
                        static_cast<TControl*>(frm5_btnIndex), static_cast<TControl*>(frm5_grdDaten)})
      c->Enabled = !schutz;
    // Changing and inserting start switched off for each loaded field, so a state left from the
    // previous field does not carry over.
    for (TButton* b : {frm5_btnAendern, frm5_btnNeuVorne, frm5_btnNeuMitte, frm5_btnNeuHinten}) b->Enabled = false;
    frm5_grdDaten->Invalidate();
    // Has to follow the visibility of the lock picture, because the layout takes 25 pixels from
    // the grid when it shows.
    FormResize(this);
    if (Program()->oDebug)
      Caption = "iTag: 0   iRow: " + IntToStr(n) + "   iInd: " + IntToStr(n) + "  Inhalt zData: " + satz;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    // Focusing a disabled or hidden control raises an exception in the VCL, so a protected field
    // or a window that cannot take the focus skips this.
    if (frm5_grdDaten->Enabled) {
      if (frm5_grdDaten->CanFocus()) frm5_grdDaten->SetFocus();
      frm5_grdDaten->Selection = TGridRect(1, 1, 1, 1);
    }
  });
}

// The label must be written before the load, which takes the number from there and not from a
// parameter. No range is checked here; IndexPruefen does that within the load.
void TForm5::Laden(int Feld) {
  frm5_lblRow->Caption = IntToStr(Feld);
  frm5_btnAktuellClick(frm5_btnAktuell);
}

void TForm5::frm5_imgFeldStartClick(TObject*) { Laden(1); }

// Without a source grid 0 is passed on, which is no field number, as fields start at 1.
void TForm5::frm5_imgFeldEndeClick(TObject*) { Laden(grdQuelle ? grdQuelle->RowCount - 1 : 0); }

void TForm5::frm5_imgFeldVorClick(TObject*) {
  // An unreadable label counts as 0 here and as 1 in frm5_imgFeldZurueckClick; without a source
  // grid the steps then lead to 1 and 0.
  const int n = StrToIntDef(Trim(frm5_lblRow->Caption()), 0);
  // The last row goes along as the upper limit, so the behaviour at the end of the list is decided
  // in Vor, and in Zurueck for the other direction.
  Laden(grdQuelle ? datenfeld::Vor(n, grdQuelle->RowCount - 1) : n + 1);
}

void TForm5::frm5_imgFeldZurueckClick(TObject*) {
  const int n = StrToIntDef(Trim(frm5_lblRow->Caption()), 1);
  Laden(grdQuelle ? datenfeld::Zurueck(n, grdQuelle->RowCount - 1) : n - 1);
}

void TForm5::frm5_imgFeldRefreshClick(TObject*) {
  // Takes the record from the main window's grid again and sends nothing to the server, so changes
  // not yet in that grid do not appear.
  Laden(StrToIntDef(Trim(frm5_lblRow->Caption()), -1));
  ShowMessage("Datensatz aktualisiert (refresht).");
}

void TForm5::frm5_imgOptionenClick(TObject*) {
  frm5_clbOptionen->Visible = !frm5_clbOptionen->Visible;
  if (frm5_clbOptionen->Visible) frm5_clbOptionen->BringToFront();
}

void TForm5::frm5_clbOptionenClickCheck(TObject*) {
  RunGuarded("TForm5::frm5_clbOptionenClickCheck()", [&] {
    // The list's tag sets the direction. Only ticks or flags that were matched call for a repaint
    // here; otherwise just item 0 is marked as the heading again.
    if (datenfeld::OptionenAbgleichen(frm5_clbOptionen, Optionen5(this)))
      frm5_grdDaten->Invalidate();
    else
      frm5_clbOptionen->Header[0] = true;
  });
  // Ticking item 5 can protect or release the shown field, and the load is what works that out
  // anew. It also hides the options list.
  frm5_btnAktuellClick(frm5_btnAktuell);
}

void TForm5::frm5_imgExportClick(TObject*) { Exportieren(8, 1, 0, "", "", frm5_grdDaten); }

void TForm5::frm5_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Felderverwaltung (Fields)", ""); }

void TForm5::frm5_grdDatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm5::frm5_grdDatenDrawCell()", [&] {
    // Row 1 is red, rows 2 and 3 maroon, 4 to 7 grey, 8 and up black. Row 0 would come out maroon
    // as well, but FeldzelleZeichnen uses this colour for data cells only.
    const TColor schrift = ARow == 1 ? clRed : ARow <= 3 ? clMaroon : ARow <= 7 ? clGray : clBlack;
    FeldzelleZeichnen(frm5_grdDaten, ACol, ARow, Rect, State, oStil, schrift);
  });
}

void TForm5::FormResize(TObject*) {
  RunGuarded("TForm5::FormResize()", [&] {
    // Client size plus a fixed allowance, standing in for the outer size: a client width of 560
    // gives 570, falls below 600 and sets the window to its minimum. The local values are raised
    // too, so the rest of this run calculates with the new size.
    int w = ClientWidth + 10, h = ClientHeight + 50;
    if (w < 600) {
      Width = 600;
      w = 600;
    }
    if (h < 480) {
      Height = 480;
      h = 480;
    }
    frm5_lblOriginal->Width = w - 40;
    // The command buttons are wider than the layout rule's column (their captions need 160 pixels):
    // they stand 8 pixels inside the right edge, title and grid end 10 pixels before them.
    const int knopf = ClientWidth - 160 - 8, breite = knopf - 10 - frm5_grdDaten->Left;
    // With a client width of 700 and the grid at 40, the buttons stand at 700 - 160 - 8 = 532 and
    // the title is 532 - 10 - 40 = 482 wide.
    frm5_lblTitel->Width = breite;
    // The lock picture stands for the protected state, in which 25 pixels are given up for the
    // warning line: with h at 550 the grid is 375 high, or 350 with the warning.
    frm5_grdDaten->SetBounds(frm5_grdDaten->Left, frm5_grdDaten->Top, breite,
                             h - 175 - (frm5_imgSchloss->Visible ? 25 : 0));
    for (TButton* b : {frm5_btnAktuell, frm5_btnAendern, frm5_btnNeuVorne, frm5_btnNeuMitte, frm5_btnNeuHinten,
                       frm5_btnPrimary, frm5_btnUnique, frm5_btnIndex, frm5_btnBeenden})
      b->Left = knopf;
    // Follows the right end of the grid: 40 + 482 - 25 = 497 in the example above.
    frm5_imgSchloss->Left = frm5_grdDaten->Left + breite - 25;
    frm5_imgWarnung->Top = h - 110 - 25;
    frm5_lblWarnung->Top = h - 110 - 23;
  });
}

void TForm5::frm5_btnBeendenClick(TObject*) {
  RunGuarded("TForm5::frm5_btnBeendenClick()", [&] {
    // The lambda presses the refresh button of the Fields page. It is handed over rather than
    // called, because the tag of frm5_btnBeenden decides whether the list has to be read again.
    Verlassen(this, frm5_btnBeenden, [] {
      Hauptfenster()->Felderseite->frm1_btn7_AktuellClick(Hauptfenster()->Felderseite->frm1_btn7_Aktuell);
    });
  });
}

void TForm5::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm5::FormClose()", [&] {
    // An input still open is dropped, not taken over, before the window goes.
    frm5_imgP_CancelClick(this);
    frm5_clbOptionen->Visible = false;
    const String datei = Einstellungsdatei5();
    // Attribute 0 clears a read-only mark, which would make the writing below fail. A file that
    // does not exist yet is left to the ini object.
    if (FileExists(datei)) FileSetAttr(datei, 0);
    TIniFile ini(datei);
    Index1Schreiben(ini);
    datenfeld::PlatzSchreiben(ini, *this, kGrenzen5, Hauptfenster()->oKoordinaten);
    einstellung::Schreiben(ini, *this, kOptionen5);
    // The ini object may hold its entries in memory; this puts them into the file before it goes
    // out of scope.
    ini.UpdateFile();
  });
  // Counterpart to the disabling in FormShow. It stands outside the guarded block, apart from the
  // file steps that can fail.
  Hauptfenster()->Enabled = true;
}

}  // namespace dbeditor
