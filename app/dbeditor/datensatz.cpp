// The database editor's record dialog: creation, showing, the field grid, the row load,
// navigation, options, drawing and closing.
#include "app/foundation/programwindow.h"
#include "app/dbeditor/datensatz.h"

#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/rasterzelle.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/help.h"
#include "app/foundation/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/objects/recorddialog_kopf.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

namespace dbeditor {

TForm2* Form2 = nullptr;

namespace {

using bau::Neu;

// [Datensatz] of kunde_db_editor.ini: the dialog's options in the order of their items (Index1,
// item 5, is the main window's and handled apart), and the window's place.
einstellung::Zeile<TForm2> Option(const char* schluessel, bool TForm2::*feld, bool standard) {
  return einstellung::B<TForm2>("Datensatz", schluessel, feld, standard);
}
// The rows hold member pointers, not addresses, so the table exists before any dialog does.
// Loading and saving go through the same rows, which keeps key, field and default in one place.
const std::vector<einstellung::Zeile<TForm2>> kOptionen = {
    Option("RahmenS", &TForm2::oRahmenS, true),       Option("RahmenZ", &TForm2::oRahmenZ, false),
    Option("ZeileOdd", &TForm2::oZeileOdd, true),     Option("ZeileTop", &TForm2::oZeileTop, true),
    Option("AutoEnde", &TForm2::oAutoEnde, false),    Option("AutoSicher", &TForm2::oAutoSicher, true),
    Option("MitAbfrage", &TForm2::oMitAbfrage, false), Option("InfoZeigen", &TForm2::oInfoZeigen, false),
};
einstellung::Zeile<TForm2> Grenze(const char* schluessel, int TForm2::*feld, int standard) {
  return einstellung::I<TForm2>("Datensatz", schluessel, feld, standard);
}
const std::vector<einstellung::Zeile<TForm2>> kGrenzen = {
    Grenze("StartX", &TForm2::iStartX, 5), Grenze("StartY", &TForm2::iStartY, 5),
    Grenze("StartB", &TForm2::iStartB, 700), Grenze("StartH", &TForm2::iStartH, 500)};

// Text i becomes item i + 1, because item 0 of the check list is its heading. The order must match
// the array in OptionFeld, or a tick would switch another option.
const char* const kOptionTexte[] = {"Rahmen in Spalten anzeigen",
                                    "Rahmen in Zeilen anzeigen",
                                    "Zeilen unterschiedlich einfärben",
                                    "Immer oberste Zeile zeigen",
                                    "Erstes Feld ist Indexfeld (Schutz)",
                                    "Nach Ändern/Neu autom. beenden",
                                    "Jede Änderung sofort in DB eintragen",
                                    "Sicherheitsabfragen bei Änderungen",
                                    "Informationsmeldungen anzeigen"};

// The options as check-list items 1 to 9 (item 5 is Index1).
bool* OptionFeld(TForm2* f, int item) {
  // item must be 1 to 9, it is not checked; item 5 gives felder[4], the flag in the main window.
  // Form1 must therefore exist even when another item is asked for.
  bool* felder[] = {&f->oRahmenS,  &f->oRahmenZ,    &f->oZeileOdd,   &f->oZeileTop,  &Form1->oIndex1,
                    &f->oAutoEnde, &f->oAutoSicher, &f->oMitAbfrage, &f->oInfoZeigen};
  return felder[item - 1];
}

String Einstellungsdatei() { return IncludeTrailingPathDelimiter(Program()->zProgPfad) + "Kunde/kunde_db_editor.ini"; }

TMenuItem* Eintrag(TForm2* f, TMenuItem* parent, const char* name, const String& caption, WORD taste = 0,
                   TShiftState shift = TShiftState()) {
  // The form is the owner of the item and parent only its place in the menu, so the form frees it.
  auto* m = new TMenuItem(f);
  m->Name = name;
  m->Caption = caption;
  // With taste 0 the item gets no shortcut.
  if (taste) m->ShortCut = ShortCut(taste, shift);
  parent->Add(m);
  return m;
}

TImage* Bild(TForm2* f, TWinControl* parent, const char* name, int l, int t, int symbol, const String& hint) {
  TImage* b = Neu<TImage>(f, parent, name, l, t, 16, 16);
  kit::SymbolBild(b, symbol, true);
  b->Hint = hint;
  b->ShowHint = true;
  return b;
}

}  // namespace

// Builds the controls first and connects the events last, since the connections go through the
// control pointers. No data is read here; that starts with FormShow.
TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form2";
  Caption = "Datensatz (Record)";
  Color = RGB(238, 238, 238);
  KeyPreview = true;
  SetBounds(5, 5, 700, 500);

  frm2_MainMenu = new TMainMenu(this);
  frm2_MainMenu->Name = "frm2_MainMenu";
  Menu = frm2_MainMenu;
  TMenuItem* top = frm2_MainMenu->Items;
  frm2_MenuDatei = Eintrag(this, top, "frm2_MenuDatei", "&Datei");
  frm2_MenuDatei_Beenden = Eintrag(this, frm2_MenuDatei, "frm2_MenuDatei_Beenden", "&Beenden", VK_F4, {ssAlt});
  frm2_MenuBearbeiten = Eintrag(this, top, "frm2_MenuBearbeiten", "&Bearbeiten");
  frm2_MenuBearbeiten_Neu = Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Neu", "Datensatz in DB &neu", VK_F2);
  frm2_MenuBearbeiten_Eintragen =
      Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Eintragen", "Datensatz &eintragen", VK_F3);
  frm2_MenuBearbeiten_Loeschen =
      Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Loeschen", "Datensatz &löschen", VK_F4);
  frm2_MenuBearbeiten_Refresh =
      Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Refresh", "Datensatz &Refresh", VK_F9);
  frm2_MenuBearbeiten_Leeren = Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Leeren", "Anzeige löschen");
  frm2_MenuBearbeiten_Optionen =
      Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Optionen", "Optionen für die Tabelle");
  frm2_MenuNavigation = Eintrag(this, top, "frm2_MenuNavigation", "&Navigation");
  frm2_MenuNavigation_Erster =
      Eintrag(this, frm2_MenuNavigation, "frm2_MenuNavigation_Erster", "&Erster Datensatz", VK_F5);
  frm2_MenuNavigation_Zurueck =
      Eintrag(this, frm2_MenuNavigation, "frm2_MenuNavigation_Zurueck", "Einen Datensatz &zurück", VK_F6);
  frm2_MenuNavigation_Vor = Eintrag(this, frm2_MenuNavigation, "frm2_MenuNavigation_Vor", "Einen Datensatz &vor", VK_F7);
  frm2_MenuNavigation_Letzter =
      Eintrag(this, frm2_MenuNavigation, "frm2_MenuNavigation_Letzter", "&Letzer Datensatz", VK_F8);
  frm2_MenuHilfe = Eintrag(this, top, "frm2_MenuHilfe", "&Hilfe");
  frm2_MenuHilfe_Online = Eintrag(this, frm2_MenuHilfe, "frm2_MenuHilfe_Online", "Online Hilfe");
  frm2_MenuHilfe_Zwischenablage = Eintrag(this, frm2_MenuHilfe, "frm2_MenuHilfe_Zwischenablage", "Zwischenablage");

  // The column of function images on the left.
  const struct {
    // A member pointer lets the loop store each image in its own field of the form.
    TImage* TForm2::*feld;
    const char* name;
    int symbol;
    const char* hint;
  } bilder[] = {
      {&TForm2::frm2_imgHilfe, "frm2_imgHilfe", 9, "Online Hilfe"},
      {&TForm2::frm2_imgOptionen, "frm2_imgOptionen", 24, "Optionen für die Tabelle"},
      {&TForm2::frm2_imgExport, "frm2_imgExport", 30, "Exportieren"},
      {&TForm2::frm2_imgZWKopieren, "frm2_imgZWKopieren", 31, "In ZW kopieren"},
      {&TForm2::frm2_imgZWEinfuegen, "frm2_imgZWEinfuegen", 32, "Aus ZW einfügen"},
      {&TForm2::frm2_imgZWClipboard, "frm2_imgZWClipboard", 33, "Zwischenablage"},
      {&TForm2::frm2_imgSchere, "frm2_imgSchere", 34, "Anzeige löschen"},
  };
  // The images stand 26 apart: the first at 40, the second at 66, the seventh at 196.
  int y = 40;
  for (const auto& b : bilder) {
    this->*b.feld = Bild(this, this, b.name, 10, y, b.symbol, b.hint);
    y += 26;
  }

  // Must run before the events are connected: the frm2_imgDB images used there are not created by
  // any other line of this constructor.
  datenfeld::KopfBauen(this, 440);
  frm2_imgWarnung = Neu<TImage>(this, this, "frm2_imgWarnung", 40, 430, 16, 16);
  kit::SymbolBild(frm2_imgWarnung, 42);
  frm2_lblWarnung = Neu<TLabel>(this, this, "frm2_lblWarnung", 60, 432, 440, 13);
  frm2_lblWarnung->Caption = "Erstes Feld ist INDEX und daher geschützt (siehe Optionen links oben)";
  frm2_lblWarnung->Font->Color = clRed;

  frm2_grdDaten = Neu<TStringGrid>(this, this, "frm2_grdDaten", 40, 56, 540, 370);
  frm2_grdDaten->ColCount = 6;
  // Set before FixedRows, because a grid needs more rows than fixed ones; one heading and one data
  // row is the smallest form.
  frm2_grdDaten->RowCount = 2;
  frm2_grdDaten->FixedCols = 0;
  frm2_grdDaten->FixedRows = 1;
  frm2_grdDaten->DefaultRowHeight = 18;
  // The grid paints nothing of its own in the cells: frm2_grdDatenDrawCell does background, lines
  // and text, which is also why the grid line width is 0.
  frm2_grdDaten->DefaultDrawing = false;
  frm2_grdDaten->GridLineWidth = 0;
  frm2_grdDaten->Options = frm2_grdDaten->Options << goColSizing << goEditing;

  frm2_btnAendern = Neu<TButton>(this, this, "frm2_btnAendern", 530, 40, 160, 25);
  frm2_btnAendern->Caption = "Datensatz in &DB ändern";
  frm2_btnAendern->Enabled = false;
  frm2_btnNeu = Neu<TButton>(this, this, "frm2_btnNeu", 530, 70, 160, 25);
  frm2_btnNeu->Caption = "Datensatz in DB &neu";
  frm2_btnNeu->Enabled = false;
  frm2_btnBeenden = Neu<TButton>(this, this, "frm2_btnBeenden", 530, 110, 160, 25);
  frm2_btnBeenden->Caption = "&Beenden";
  // Makes Esc act like a click on this button, so it takes the same way out, including the Tag
  // check in its handler.
  frm2_btnBeenden->Cancel = true;
  frm2_btnAktuell = Neu<TButton>(this, this, "frm2_btnAktuell", 530, 140, 160, 25);
  frm2_btnAktuell->Caption = "A&ktuell";
  frm2_btnAktuell->Visible = false;
  frm2_lblRow = Neu<TLabel>(this, this, "frm2_lblRow", 530, 170, 160, 13);
  frm2_lblRow->Hint = "Row aus Form1";
  frm2_lblRow->Font->Color = clRed;
  frm2_lblRow->Visible = false;

  frm2_clbOptionen = Neu<TCheckListBox>(this, this, "frm2_clbOptionen", 40, 56, 300, 160);
  // The heading takes index 0, which is why the options run from 1 to 9 wherever the list is read
  // or filled.
  frm2_clbOptionen->Items->Add("     Optionen:");
  for (const char* text : kOptionTexte) frm2_clbOptionen->Items->Add(text);
  frm2_clbOptionen->Visible = false;

  // Lies at the grid's upper left corner, hidden at first. At a height of 27 only the top row of
  // controls fits; those placed at 28 and below appear only when the panel is made taller.
  frm2_panEingabe = Neu<TPanel>(this, this, "frm2_panEingabe", 40, 56, 345, 27);
  frm2_panEingabe->Color = RGB(238, 255, 238);
  frm2_panEingabe->Visible = false;
  frm2_cbP_Eingabe = Neu<TComboBox>(this, frm2_panEingabe, "frm2_cbP_Eingabe", 2, 3, 230, 21);
  frm2_rtfP_Edit = Neu<TRichEdit>(this, frm2_panEingabe, "frm2_rtfP_Edit", 2, 28, 300, 136);
  frm2_rtfP_Edit->Visible = false;
  frm2_imgP_OK = Bild(this, frm2_panEingabe, "frm2_imgP_OK", 236, 5, 60, "Änderungen/Auswahl übernehmen");
  frm2_imgP_Cancel = Bild(this, frm2_panEingabe, "frm2_imgP_Cancel", 256, 5, 61, "Eingabe abbrechen");
  frm2_imgP_Edit = Bild(this, frm2_panEingabe, "frm2_imgP_Edit", 276, 5, 62, "Zwischen Edit-/Auswahlfeld umschalten");
  frm2_imgP_ZWKopieren = Bild(this, frm2_panEingabe, "frm2_imgP_ZWKopieren", 296, 5, 31, "In ZW kopieren");
  frm2_imgP_ZWAnzeigen = Bild(this, frm2_panEingabe, "frm2_imgP_ZWAnzeigen", 316, 5, 33, "Clipboard (ZW) anzeigen");
  frm2_btnP_OK = Neu<TButton>(this, frm2_panEingabe, "frm2_btnP_OK", 306, 30, 40, 23);
  frm2_btnP_OK->Caption = "OK";
  frm2_btnP_Cancel = Neu<TButton>(this, frm2_panEingabe, "frm2_btnP_Cancel", 350, 30, 54, 23);
  frm2_btnP_Cancel->Caption = "Cancel";
  frm2_lblP_Col = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Col", 310, 60, 40, 13);
  frm2_lblP_Col->Caption = "-1";
  frm2_lblP_Row = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Row", 310, 78, 40, 13);
  frm2_lblP_Row->Caption = "-1";
  frm2_lblP_Text = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Text", 310, 96, 90, 13);
  for (TLabel* l : {frm2_lblP_Col, frm2_lblP_Row, frm2_lblP_Text}) l->Visible = false;

  frm2_tmrStart = new TTimer(this);
  frm2_tmrStart->Name = "frm2_tmrStart";
  // Stays off until FormShow starts it; the handler switches it off again, so it fires once per
  // showing.
  frm2_tmrStart->Enabled = false;
  frm2_tmrStart->Interval = 250;

  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm2_tmrStart->OnTimer = [this](TObject* s) { frm2_tmrStartTimer(s); };
  frm2_btnAktuell->OnClick = [this](TObject* s) { frm2_btnAktuellClick(s); };
  frm2_btnBeenden->OnClick = [this](TObject* s) { frm2_btnBeendenClick(s); };
  frm2_MenuDatei_Beenden->OnClick = [this](TObject* s) { frm2_btnBeendenClick(s); };
  frm2_clbOptionen->OnClickCheck = [this](TObject* s) { frm2_clbOptionenClickCheck(s); };
  frm2_grdDaten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm2_grdDatenDrawCell(s, c, r, rc, st);
  };
  frm2_grdDaten->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm2_grdDatenSelectCell(s, c, r, ok); };
  frm2_grdDaten->OnGetEditText = [this](TObject* s, int c, int r, String& v) { frm2_grdDatenGetEditText(s, c, r, v); };
  frm2_cbP_Eingabe->OnKeyPress = [this](TObject* s, char& k) { frm2_cbP_EingabeKeyPress(s, k); };
  for (TControl* c : {static_cast<TControl*>(frm2_imgP_OK), static_cast<TControl*>(frm2_btnP_OK)})
    c->OnClick = [this](TObject* s) { frm2_imgP_OKClick(s); };
  for (TControl* c : {static_cast<TControl*>(frm2_imgP_Cancel), static_cast<TControl*>(frm2_btnP_Cancel)})
    c->OnClick = [this](TObject* s) { frm2_imgP_CancelClick(s); };
  frm2_imgP_Edit->OnClick = [this](TObject* s) { frm2_imgP_EditClick(s); };
  frm2_imgP_ZWKopieren->OnClick = [this](TObject* s) { frm2_imgP_ZWKopierenClick(s); };
  frm2_imgP_ZWAnzeigen->OnClick = [this](TObject* s) { frm2_imgP_ZWAnzeigenClick(s); };
  // The list mixes controls and a menu item, which share only TObject as a base here. For each
  // entry one of the two casts succeeds and connects the matching OnClick.
  for (TObject* o : {static_cast<TObject*>(frm2_btnAendern), static_cast<TObject*>(frm2_imgDBAendern),
                     static_cast<TObject*>(frm2_MenuBearbeiten_Eintragen)}) {
    if (auto* c = dynamic_cast<TControl*>(o)) c->OnClick = [this](TObject* s) { frm2_btnAendernClick(s); };
    if (auto* m = dynamic_cast<TMenuItem*>(o)) m->OnClick = [this](TObject* s) { frm2_btnAendernClick(s); };
  }
  frm2_btnNeu->OnClick = [this](TObject* s) { frm2_btnNeuClick(s); };
  frm2_MenuBearbeiten_Neu->OnClick = [this](TObject* s) { frm2_btnNeuClick(s); };
  frm2_imgDBLoeschen->OnClick = [this](TObject* s) { frm2_imgDBLoeschenClick(s); };
  frm2_MenuBearbeiten_Loeschen->OnClick = [this](TObject* s) { frm2_imgDBLoeschenClick(s); };
  frm2_imgDBRefresh->OnClick = [this](TObject* s) { frm2_imgDBRefreshClick(s); };
  frm2_MenuBearbeiten_Refresh->OnClick = [this](TObject* s) { frm2_imgDBRefreshClick(s); };
  frm2_imgSchere->OnClick = [this](TObject* s) { frm2_imgSchereClick(s); };
  frm2_MenuBearbeiten_Leeren->OnClick = [this](TObject* s) { frm2_imgSchereClick(s); };
  frm2_imgOptionen->OnClick = [this](TObject* s) { frm2_imgOptionenClick(s); };
  frm2_MenuBearbeiten_Optionen->OnClick = [this](TObject* s) { frm2_imgOptionenClick(s); };
  frm2_imgDBStart->OnClick = [this](TObject* s) { frm2_imgDBStartClick(s); };
  frm2_MenuNavigation_Erster->OnClick = [this](TObject* s) { frm2_imgDBStartClick(s); };
  frm2_imgDBZurueck->OnClick = [this](TObject* s) { frm2_imgDBZurueckClick(s); };
  frm2_MenuNavigation_Zurueck->OnClick = [this](TObject* s) { frm2_imgDBZurueckClick(s); };
  frm2_imgDBVor->OnClick = [this](TObject* s) { frm2_imgDBVorClick(s); };
  frm2_MenuNavigation_Vor->OnClick = [this](TObject* s) { frm2_imgDBVorClick(s); };
  frm2_imgDBEnde->OnClick = [this](TObject* s) { frm2_imgDBEndeClick(s); };
  frm2_MenuNavigation_Letzter->OnClick = [this](TObject* s) { frm2_imgDBEndeClick(s); };
  frm2_imgHilfe->OnClick = [this](TObject* s) { frm2_imgHilfeClick(s); };
  frm2_MenuHilfe_Online->OnClick = [this](TObject* s) { frm2_imgHilfeClick(s); };
  frm2_imgZWClipboard->OnClick = [this](TObject* s) { frm2_imgZWClipboardClick(s); };
  frm2_MenuHilfe_Zwischenablage->OnClick = [this](TObject* s) { frm2_imgZWClipboardClick(s); };
  frm2_imgZWKopieren->OnClick = [this](TObject* s) { frm2_imgZWKopierenClick(s); };
  frm2_imgZWEinfuegen->OnClick = [this](TObject* s) { frm2_imgZWEinfuegenClick(s); };
  frm2_imgExport->OnClick = [this](TObject* s) { frm2_imgExportClick(s); };
}

// The flag belongs to the main window, so the dialog and Form1 see the same setting.
bool TForm2::Index1() const { return Form1->oIndex1; }

// The name is taken from the title label's Hint, not from its visible caption, so that hint must
// be set before the name is asked for.
String TForm2::Tabelle() const { return kit::FT(2, frm2_lblTitel->Hint); }

// Restores settings and window place, picks the source grid and locks the main window. The grid is
// not filled here but by the timer started at the end.
void TForm2::FormShow(TObject*) {
  RunGuarded("TForm2::FormShow()", [&] {
    TIniFile ini(Einstellungsdatei());
    einstellung::Lesen(ini, *this, kGrenzen);
    einstellung::Lesen(ini, *this, kOptionen);
    Form1->oIndex1 = ini.ReadBool("Datensatz", "Index1", true);
    // Corrects stored values that would put the window off the screen or make it too small. On a
    // screen 1920 wide a stored X of 2500 becomes 1, and a stored width of 500 becomes 600.
    if (iStartX < 1 || iStartX > Screen->Width) iStartX = 1;
    if (iStartY < 1 || iStartY > Screen->Height) iStartY = 1;
    if (iStartB < 600) iStartB = 600;
    if (iStartH < 400) iStartH = 400;
    SetBounds(iStartX, iStartY, iStartB, iStartH);
    Caption = "Datensatz (Record)";
    // With a Tag of 2 or more grdQuelle is left alone, so the caller must have set it before the
    // dialog is shown.
    if (Tag < 2) grdQuelle = Form1->frm1_grd6_Inhalt;
    // Keeps the user out of the main window while the dialog is open; FormClose, or the close
    // button with Tag 99, enables it again.
    Form1->Enabled = false;
    frm2_grdDaten->Options = frm2_grdDaten->Options << goEditing;
    frm2_btnAktuell->Visible = Program()->oDebug;
    frm2_lblRow->Visible = Program()->oDebug;
    frm2_tmrStart->Enabled = true;
  });
}

// Second half of the showing: takes the field descriptions from the main window, sizes and labels
// the grid, then loads the current row and brings the option list up to date.
void TForm2::frm2_tmrStartTimer(TObject*) {
  // Switched off first, because the ProcessMessages calls below would otherwise let the timer fire
  // again in the middle of the filling.
  frm2_tmrStart->Enabled = false;
  RunGuarded("TForm2::frm2_tmrStartTimer()", [&] {
    TStrings* info = Form1->frm1_lb6_Felder->Items;
    // All five lines are needed, as they are read by position. With fewer, placeholders stand in,
    // so the dialog still opens, but without descriptions.
    if (info->Count < 5) {
      zFeldNamen = "|?|";
      zFeldTypen = zFeldLaengen = zFeldNummern = zFeldIndex = "||";
    } else {
      zFeldNamen = info->Strings[0];
      zFeldTypen = info->Strings[1];
      zFeldLaengen = info->Strings[2];
      zFeldNummern = info->Strings[3];
      zFeldIndex = info->Strings[4];
    }
    const struct {
      const char* titel;
      int breite;
    } spalten[] = {{"Bezeichnung", 125}, {"Feldinhalt", 250}, {"Feld Typ", 100},
                   {"Feld Len.", 70},    {"Feld Index", 70},  {"Feld No.", 70}};
    frm2_grdDaten->ColCount = 6;
    for (int c = 0; c < 6; ++c) {
      frm2_grdDaten->ColWidths[c] = spalten[c].breite;
      frm2_grdDaten->Cells[c][0] = spalten[c].titel;
    }
    // The source grid is turned on its side: each of its columns becomes a row here. Column 0 of
    // the source holds the whole record and matches the heading row, so 8 source columns give 8
    // rows, 7 of them for fields.
    const int zeilen = grdQuelle ? grdQuelle->ColCount : 2;
    frm2_grdDaten->RowCount = zeilen < 2 ? 2 : zeilen;
    // Row k takes entry k from each description line. The columns do not follow the order of the
    // lines: the index goes into column 4 and the field number into column 5.
    for (int k = 1; k < frm2_grdDaten->RowCount; ++k) {
      frm2_grdDaten->Cells[0][k] = kit::FT(k, zFeldNamen);
      frm2_grdDaten->Cells[2][k] = kit::FT(k, zFeldTypen);
      frm2_grdDaten->Cells[3][k] = kit::FT(k, zFeldLaengen);
      frm2_grdDaten->Cells[4][k] = kit::FT(k, zFeldIndex);
      frm2_grdDaten->Cells[5][k] = kit::FT(k, zFeldNummern);
    }
    // Lets the window paint its headings and field names before the row is loaded.
    Application->ProcessMessages();
    frm2_btnAktuell->Tag = 0;
    frm2_btnAktuellClick(frm2_btnAktuell);
    Application->ProcessMessages();
    // Tag 1 makes the handler copy the options into the check list instead of the other way round;
    // the call also sets the warning line and the layout.
    frm2_clbOptionen->Tag = 1;
    frm2_clbOptionenClickCheck(frm2_clbOptionen);
  });
}

// The one place where a row is loaded. It takes the row number from the caption of frm2_lblRow, so
// that label must be set first, as Laden does.
void TForm2::frm2_btnAktuellClick(TObject*) {
  RunGuarded("TForm2::frm2_btnAktuellClick()", [&] {
    const int r = StrToIntDef(Trim(frm2_lblRow->Caption()), -1);
    const int letzte = grdQuelle ? grdQuelle->RowCount - 1 : 0;
    // Row 0 of the source is its heading, so 1 to letzte are loadable. Without a source grid
    // letzte is 0 and each number is refused, which is what allows grdQuelle to be used unchecked
    // further down.
    if (r < 1 || r > letzte) {
      Application->MessageBox("Indexfehler!?\r\rAktueller Index\t: " + IntToStr(r) + "\rBereich von-bis\t: 0 bis " +
                                  IntToStr(letzte),
                              "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      return;
    }
    // The Tag is taken and cleared at once; its value serves only the debug caption.
    const int tag = frm2_btnAktuell->Tag;
    frm2_btnAktuell->Tag = 0;
    const String satz = grdQuelle->Cells[0][r];
    frm2_lblIndex->Caption = "Index: " + IntToStr(r) + " von " + IntToStr(letzte);
    frm2_clbOptionen->Visible = false;
    if (Program()->oDebug) Caption = "iTag: " + IntToStr(tag) + "   iRow: " + IntToStr(r) + "  Inhalt zData: " + satz;
    Screen->Cursor = crHourGlass;
    for (int k = 1; k < frm2_grdDaten->RowCount; ++k) frm2_grdDaten->Cells[1][k] = kit::FT(k, satz);
    // Keeps the first field as it was loaded, so the key remains known when the cell is edited or
    // cleared afterwards.
    zSchluessel = frm2_grdDaten->Cells[1][1];
    if (oZeileTop) frm2_grdDaten->TopRow = 1;
    // A freshly loaded row has no changes yet, so both writing buttons go back to disabled.
    frm2_btnAendern->Enabled = false;
    frm2_btnNeu->Enabled = false;
    Screen->Cursor = crDefault;
    // SetFocus raises an exception on a control that is hidden or disabled, hence the question
    // first.
    if (frm2_grdDaten->CanFocus()) frm2_grdDaten->SetFocus();
    // With the index option on, row 1 is the protected field, so the selection starts on row 2. If
    // the table has only one field there is no row 2 and row 1 is selected after all.
    const int zeile = Index1() && frm2_grdDaten->RowCount > 2 ? 2 : 1;
    frm2_grdDaten->Selection = TGridRect(1, zeile, 1, zeile);
  });
}

// All navigation ends here: the label is the dialog's memory of the current row, and the load
// reads it back from there. With an empty source the numbers passed in fail the range check, and
// its message appears.
void TForm2::Laden(int Zeile) {
  frm2_lblRow->Caption = IntToStr(Zeile);
  frm2_btnAktuell->Tag = 0;
  frm2_btnAktuellClick(frm2_btnAktuell);
}

void TForm2::frm2_imgDBStartClick(TObject*) { Laden(1); }

void TForm2::frm2_imgDBZurueckClick(TObject*) {
  const int r = StrToIntDef(Trim(frm2_lblRow->Caption()), 1) - 1;
  // Wraps to the end: with 10 records (RowCount 11), going back from row 1 gives 0 and so loads
  // row 10. An unreadable label counts as row 1.
  Laden(r < 1 && grdQuelle ? grdQuelle->RowCount - 1 : r);
}

void TForm2::frm2_imgDBVorClick(TObject*) {
  const int r = StrToIntDef(Trim(frm2_lblRow->Caption()), 0) + 1;
  // Wraps to the start: with 10 records, row 10 gives 11, which is above RowCount - 1, and row 1
  // is loaded. An unreadable label counts as 0 and leads to row 1 as well.
  Laden(grdQuelle && r > grdQuelle->RowCount - 1 ? 1 : r);
}

void TForm2::frm2_imgDBEndeClick(TObject*) { Laden(grdQuelle ? grdQuelle->RowCount - 1 : 0); }

// Reads the row again from the source grid, not from the database, and so discards what was typed
// into the cells. An unreadable label gives -1 and the load's message.
void TForm2::frm2_imgDBRefreshClick(TObject*) { Laden(StrToIntDef(Trim(frm2_lblRow->Caption()), -1)); }

// Empties only the content column. The source grid, zSchluessel and the row label stay, so a
// refresh brings the values back.
void TForm2::frm2_imgSchereClick(TObject*) {
  for (int k = 1; k < frm2_grdDaten->RowCount; ++k) frm2_grdDaten->Cells[1][k] = "";
  frm2_grdDaten->Invalidate();
}

void TForm2::frm2_imgOptionenClick(TObject*) {
  // The list is filled from the options before it is shown, so its ticks match the current state.
  // This runs on hiding too, where it changes nothing.
  frm2_clbOptionen->Tag = 1;
  frm2_clbOptionenClickCheck(frm2_clbOptionen);
  frm2_clbOptionen->Visible = !frm2_clbOptionen->Visible;
  if (frm2_clbOptionen->Visible) frm2_clbOptionen->BringToFront();
}

void TForm2::frm2_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Datenverwaltung (Records)", ""); }

// Works in two directions, chosen by the list's Tag: 0, as after a click by the user, stores the
// ticks in the options; anything else fills the ticks from the options.
void TForm2::frm2_clbOptionenClickCheck(TObject*) {
  RunGuarded("TForm2::frm2_clbOptionenClickCheck()", [&] {
    if (frm2_clbOptionen->Tag == 0) {
      for (int i = 1; i <= 9; ++i) *OptionFeld(this, i) = frm2_clbOptionen->Checked[i];
      // The frame and stripe options take effect only in the drawing handler, so the grid has to
      // be repainted.
      frm2_grdDaten->Invalidate();
    } else {
      // Reset before the ticks are set, so the next click by the user is stored again and not
      // overwritten.
      frm2_clbOptionen->Tag = 0;
      frm2_clbOptionen->Header[0] = true;
      for (int i = 1; i <= 9; ++i) frm2_clbOptionen->Checked[i] = *OptionFeld(this, i);
    }
    frm2_imgWarnung->Visible = Index1();
    frm2_lblWarnung->Visible = Index1();
    // The warning line may just have appeared or gone, and the grid height depends on it.
    FormResize(this);
  });
}

// Called for a change of size and also after each change of the options.
void TForm2::FormResize(TObject*) {
  const int b = ClientWidth, h = ClientHeight;
  // Room below the grid: 26 with the warning line, 6 without it.
  const int unten = Index1() ? 26 : 6;
  // A client area of 700 by 500 with the warning line gives a grid 480 wide and 418 high, ending
  // at 520, with the buttons starting at 530. Below 200 by 100 the grid does not shrink further.
  frm2_grdDaten->SetBounds(40, 56, b - 220 > 200 ? b - 220 : 200, h - 56 - unten > 100 ? h - 56 - unten : 100);
  frm2_imgWarnung->SetBounds(40, h - 22, 16, 16);
  frm2_lblWarnung->SetBounds(60, h - 20, 440, 13);
  for (TControl* c : {static_cast<TControl*>(frm2_btnAendern), static_cast<TControl*>(frm2_btnNeu),
                      static_cast<TControl*>(frm2_btnBeenden), static_cast<TControl*>(frm2_btnAktuell),
                      static_cast<TControl*>(frm2_lblRow)})
    c->Left = b - 170;
}

// Paints one cell completely: colours by position, background, lock symbol, lines and text, and
// last the frame of the selected cell.
void TForm2::frm2_grdDatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm2::frm2_grdDatenDrawCell()", [&] {
    if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
    TCanvas* c = frm2_grdDaten->Canvas;
    TColor grund = clWhite, schrift = clBlack, linie = RGB(166, 202, 240);
    TRect r = Rect;
    // Even data rows are striped, that is 2, 4 and so on; the heading, row 0, is even too and has
    // to be left out.
    const bool grau = oZeileOdd && ARow > 0 && ARow % 2 == 0;
    // Asked first, so a disabled grid loses the heading and column colours and shows grey text on
    // white throughout.
    if (!frm2_grdDaten->Enabled) {
      schrift = RGB(128, 128, 128);
    } else if (ARow == 0) {
      grund = RGB(166, 202, 240);
      linie = RGB(0, 0, 255);
      r.Right -= 1;
    } else if (ACol == 0) {
      grund = RGB(238, 255, 238);
      linie = RGB(0, 128, 0);
      r.Right -= 1;
    } else {
      if (grau) grund = RGB(238, 238, 238);
      // Colour by column: the content in red, type and length in dark red, index and field number
      // in grey.
      schrift = ACol == 1 ? clRed : ACol <= 3 ? RGB(128, 0, 0) : RGB(128, 128, 128);
    }
    c->Brush->Color = grund;
    c->Brush->Style = bsSolid;
    c->FillRect(r);
    // Marks the protected index field with the same symbol 42 as the warning line. It must come
    // after FillRect, which would paint over it.
    if (Index1() && ACol == 0 && ARow == 1) {
      if (TImageList* s = Form1->frm1_imgSymbole) s->Draw(c, r.Right - 20, r.Top + 1, 42);
      schrift = RGB(128, 128, 128);
    }
    // The heading row and the name column have their lines in any case; for the other cells the
    // two frame options decide.
    ZelleLinienUndText(c, r, linie, oRahmenZ || ARow == 0 || ACol == 0, oRahmenS || ARow == 0 || ACol == 0, schrift,
                       frm2_grdDaten->Cells[ACol][ARow]);
    if (State.Contains(gdSelected)) {
      c->Pen->Color = clRed;
      c->Rectangle(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom);
    }
  });
}

void TForm2::frm2_btnBeendenClick(TObject*) {
  RunGuarded("TForm2::frm2_btnBeendenClick()", [&] {
    const int tag = frm2_btnBeenden->Tag;
    frm2_btnBeenden->Tag = 0;
    // Tag 99 asks for the main window's view to be brought up to date on leaving. Form1 is enabled
    // before its handler is called, because it is still locked from FormShow. The Tag was cleared
    // above, so the request holds for one closing only.
    if (tag == 99) {
      Form1->Enabled = true;
      Form1->frm1_btn6_AktuellClick(Form1->frm1_btn6_Aktuell);
    }
    Close();
  });
}

// Counterpart of FormShow: ends an open input, saves the settings and unlocks the main window.
void TForm2::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm2::FormClose()", [&] {
    frm2_imgP_CancelClick(this);
    frm2_clbOptionen->Visible = false;
    TIniFile ini(Einstellungsdatei());
    // The window's place is saved only when the main window's option asks for it; the dialog's own
    // options are saved in any case.
    if (Form1->oKoordinaten) {
      iStartX = Left;
      iStartY = Top;
      iStartB = Width;
      iStartH = Height;
      einstellung::Schreiben(ini, *this, kGrenzen);
    }
    einstellung::Schreiben(ini, *this, kOptionen);
    // Written separately because the flag is a member of Form1 and the rows of kOptionen can only
    // address members of TForm2.
    ini.WriteBool("Datensatz", "Index1", Form1->oIndex1);
    Form1->Enabled = true;
  });
}

}  // namespace dbeditor
