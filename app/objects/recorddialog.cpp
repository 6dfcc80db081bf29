// The record dialog: creation, opening, record load, layout, options, cell drawing and closing.
#include "app/objects/recorddialog.h"
#include "app/objects/recorddialog_intern.h"


#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/help.h"
#include "app/foundation/kit.h"
#include "app/foundation/pipe.h"
#include "app/objects/recorddialog_kopf.h"
#include "app/foundation/byname.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/neu.h"
#include "app/objects/programstate.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Shows one pipe-separated record of a source grid as a two-column table, titles left and values
// right, and lets most record types be edited. DatensatzdialogZeigen leaves type, row and caller
// in the form before the modal call. FormShow reads the settings and picks the source grid, and a
// one-shot timer then sizes the table and loads the record. Both records sit whole in row 0 of the
// table, and the cell drawing cuts each row's field out of them. FormClose writes the settings
// back and enables the caller again. This pointer stays null until the form is created, and
// DatensatzdialogZeigen tests it for that.
TForm2* velorin6::Form2 = nullptr;

namespace {

// The dialog's settings in kunde.ini [Datensatz]: the six options (in the order of their items in
// the options list, after its title), then the window's place, written only while places are kept.
einstellung::Zeile<TForm2> Option(const char* schluessel, bool TForm2::*feld, bool standard) {
  // The row holds a pointer to the member, not a value, so one table serves reading, writing and
  // the check list.
  return einstellung::B<TForm2>("Datensatz", schluessel, feld, standard);
}
// Position is meaning here: entry i belongs to text i of kOptionTexte and to item i + 1 of the
// check list. The loops in frm2_clbOptionenClickCheck run over a fixed 6 entries, so a new option
// needs its text and a new loop bound as well.
const std::vector<einstellung::Zeile<TForm2>> kOptionen = {
    Option("RahmenS", &TForm2::oRahmenS, true),   Option("RahmenZ", &TForm2::oRahmenZ, false),
    Option("ZeileOdd", &TForm2::oZeileOdd, true), Option("ZeileTop", &TForm2::oZeileTop, true),
    Option("AutoEnde", &TForm2::oAutoEnde, false), Option("AuswahlNoDB", &TForm2::oAuswahlNoDB, true),
};
// Same order as kOptionen. The first text, the one for oRahmenS, becomes item 1, since item 0 is
// the title.
const char* const kOptionTexte[] = {"Rahmen in Spalten anzeigen",       "Rahmen in Zeilen anzeigen",
                                    "Zeilen unterschiedlich einfärben", "Immer oberste Zeile zeigen",
                                    "Nach Ändern/Neu autom. beenden",   "Auswahltexte aus DB anbieten (Gerätezubehör)"};
// The integer counterpart of Option, for the window's place.
einstellung::Zeile<TForm2> Grenze(const char* schluessel, int TForm2::*feld, int standard) {
  return einstellung::I<TForm2>("Datensatz", schluessel, feld, standard);
}
// The defaults count only where the ini has no value; FormShow then limits whatever was read, so
// these fields may briefly hold values that are out of range.
const std::vector<einstellung::Zeile<TForm2>> kGrenzen = {
    Grenze("StartX", &TForm2::iStartX, 5), Grenze("StartY", &TForm2::iStartY, 5),
    Grenze("StartB", &TForm2::iStartB, 700), Grenze("StartH", &TForm2::iStartH, 500)};

// The window that the dialog disables while it is open, by the dialog's Tag.
TCustomForm* Aufrufer(int tag) {
  // The lookup runs once on opening and again on closing, so the dialog's Tag must not change in
  // between, or a different window would be enabled than was disabled. The Oeffner entries are
  // tested before the call because they may be unset; the result is then null, which
  // AufruferFreigeben skips. Any other tag means the main window.
  switch (tag) {
    case 7: return Formular("Form7");
    case 9: return Oeffner().HistorieFenster ? Oeffner().HistorieFenster() : nullptr;
    case 13: return Oeffner().PatchdialogFenster ? Oeffner().PatchdialogFenster() : nullptr;
    case 15: return Oeffner().PanelzoomFenster ? Oeffner().PanelzoomFenster() : nullptr;
    case 17: return Oeffner().PaneldatenFenster ? Oeffner().PaneldatenFenster() : nullptr;
    case 22: return Formular("Form22");
    case 25: return Formular("Form25");
    case 27: return Formular("Form27");
    default: return objekte::Programm().Window();
  }
}

using bau::Neu;

// The form owns the item and frees it. The parent lists its items in the order of these calls, so
// moving a call in the constructor moves the menu entry.
TMenuItem* Eintrag(TForm2* f, TMenuItem* parent, const char* name, const String& caption, int tag = 0) {
  auto* m = new TMenuItem(f);
  m->Name = name;
  m->Caption = caption;
  m->Tag = tag;
  parent->Add(m);
  return m;
}

// Puts a 16 x 16 picture from the shared symbol set on the given parent. The hint is the picture's
// only label, so it is switched on here for each one.
TImage* Bild(TForm2* f, TWinControl* parent, const char* name, int l, int t, int symbol, const String& hint) {
  TImage* b = Neu<TImage>(f, parent, name, l, t, 16, 16);
  kit::SymbolBild(b, symbol);
  b->Hint = hint;
  b->ShowHint = true;
  return b;
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("recorddialog.cpp", {
    Named<TCustomForm>("Form7"),
    Named<TCustomForm>("Form22"),
    Named<TCustomForm>("Form25"),
    Named<TCustomForm>("Form27"),
    Named<TStringGrid>("Form7", "frm7_grd2_Pseudo"),
});

}  // namespace

// Builds the controls in code and wires them at the end, when the pointers the wiring uses have to
// be set. The size given here is provisional: FormShow replaces it with the stored one.
TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form2";
  Caption = "Dialog Datensatzverwaltung";
  Color = RGB(238, 238, 238);
  KeyPreview = true;
  SetBounds(5, 5, 604, 650);
  ClientWidth = 588;
  ClientHeight = 590;

  frm2_MainMenu = new TMainMenu(this);
  frm2_MainMenu->Name = "frm2_MainMenu";
  Menu = frm2_MainMenu;
  TMenuItem* top = frm2_MainMenu->Items;
  frm2_MenuDatei = Eintrag(this, top, "frm2_MenuDatei", "&Datei", 9999);
  frm2_MenuDatei_Beenden = Eintrag(this, frm2_MenuDatei, "frm2_MenuDatei_Beenden", "&Beenden");
  frm2_MenuDatei_Beenden->ShortCut = ShortCut(VK_F4, TShiftState{ssAlt});
  frm2_MenuBearbeiten = Eintrag(this, top, "frm2_MenuBearbeiten", "&Bearbeiten", 9999);
  frm2_MenuBearbeiten_Neu = Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Neu", "Datensatz &neu");
  frm2_MenuBearbeiten_Neu->ShortCut = ShortCut(VK_F2, TShiftState());
  frm2_MenuBearbeiten_N1 = Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_N1", "-");
  frm2_MenuBearbeiten_Eintragen =
      Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Eintragen", "Datensatz &eintragen");
  frm2_MenuBearbeiten_Eintragen->ShortCut = ShortCut(VK_F3, TShiftState());
  frm2_MenuBearbeiten_Loeschen = Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Loeschen", "Datensatz &löschen");
  // Plain F4 deletes the record while Alt+F4 closes the dialog; the two differ only in the shift
  // state.
  frm2_MenuBearbeiten_Loeschen->ShortCut = ShortCut(VK_F4, TShiftState());
  frm2_MenuBearbeiten_Refresh = Eintrag(this, frm2_MenuBearbeiten, "frm2_MenuBearbeiten_Refresh", "Datensatz &Refresh");
  frm2_MenuBearbeiten_Refresh->ShortCut = ShortCut(VK_F9, TShiftState());
  frm2_MenuNavigation = Eintrag(this, top, "frm2_MenuNavigation", "&Navigation", 9999);
  frm2_MenuNavigation_Erster = Eintrag(this, frm2_MenuNavigation, "frm2_MenuNavigation_Erster", "&Erster Datensatz");
  frm2_MenuNavigation_Erster->ShortCut = ShortCut(VK_F5, TShiftState());
  frm2_MenuNavigation_Zurueck =
      Eintrag(this, frm2_MenuNavigation, "frm2_MenuNavigation_Zurueck", "Einen Datensatz &zurück");
  frm2_MenuNavigation_Zurueck->ShortCut = ShortCut(VK_F6, TShiftState());
  frm2_MenuNavigation_Vor = Eintrag(this, frm2_MenuNavigation, "frm2_MenuNavigation_Vor", "Einen Datensatz &vor");
  frm2_MenuNavigation_Vor->ShortCut = ShortCut(VK_F7, TShiftState());
  frm2_MenuNavigation_Letzter = Eintrag(this, frm2_MenuNavigation, "frm2_MenuNavigation_Letzter", "&Letzer Datensatz");
  frm2_MenuNavigation_Letzter->ShortCut = ShortCut(VK_F8, TShiftState());
  frm2_MenuHilfe = Eintrag(this, top, "frm2_MenuHilfe", "&Hilfe", 9999);
  frm2_MenuHilfe_Online = Eintrag(this, frm2_MenuHilfe, "frm2_MenuHilfe_Online", "&Online Hilfe...");
  frm2_MenuGeraet_Pseudo = Eintrag(this, top, "frm2_MenuGeraet_Pseudo", "Pseudomenue", 9998);
  frm2_MenuGeraet_Pseudo->Enabled = false;

  // The column of function images on the left.
  const struct {
    // A member pointer lets the loop below store each new image in its own field of the form, so a
    // further function image needs only a row here, a field and a handler.
    TImage* TForm2::*feld;
    const char* name;
    int symbol;
    const char* hint;
  } bilder[] = {
      {&TForm2::frm2_imgSQL, "frm2_imgSQL", 15, "SQL Suche in DB"},
      {&TForm2::frm2_imgHilfe, "frm2_imgHilfe", 9, "Online Hilfe"},
      {&TForm2::frm2_imgOptionen, "frm2_imgOptionen", 24, "Optionen für die Tabelle"},
      {&TForm2::frm2_imgExport, "frm2_imgExport", 30, "Exportieren"},
      {&TForm2::frm2_imgZWKopieren, "frm2_imgZWKopieren", 31, "In ZW kopieren"},
      {&TForm2::frm2_imgZWEinfuegen, "frm2_imgZWEinfuegen", 32, "Aus ZW einfügen"},
      {&TForm2::frm2_imgZWClipboard, "frm2_imgZWClipboard", 33, "Zwischenablage"},
      {&TForm2::frm2_imgSchere, "frm2_imgSchere", 34, "Anzeige löschen"},
      {&TForm2::frm2_imgAdressen, "frm2_imgAdressen", 40, "Adressenverwaltung"},
      {&TForm2::frm2_imgZubehoer, "frm2_imgZubehoer", 115, "Gerät dem Zubehör zuordnen"},
  };
  int y = 40;
  // The images stand 26 pixels apart from y = 40, so the tenth and last one is at 40 + 9 * 26 =
  // 274.
  for (const auto& b : bilder) {
    this->*b.feld = Bild(this, this, b.name, 10, y, b.symbol, b.hint);
    y += 26;
  }

  // Has to come before the wiring below, which dereferences frm2_imgDBAendern, frm2_imgDBVor and
  // the other frm2_imgDB images; none of them is created in this constructor's own lines.
  datenfeld::KopfBauen(this, 418);

  frm2_grdDaten = Neu<TStringGrid>(this, this, "frm2_grdDaten", 40, 56, 428, 415);
  frm2_grdDaten->ColCount = 2;
  frm2_grdDaten->RowCount = 2;
  frm2_grdDaten->FixedCols = 0;
  frm2_grdDaten->FixedRows = 0;
  frm2_grdDaten->DefaultRowHeight = 18;
  // The grid paints nothing in its cells by itself; frm2_grdDatenDrawCell does background, text,
  // lines and selection mark. It has to, since only row 0 holds any text.
  frm2_grdDaten->DefaultDrawing = false;
  frm2_grdDaten->Options = frm2_grdDaten->Options << goColSizing;
  frm2_grdDaten->ColWidths[0] = 125;
  frm2_grdDaten->ColWidths[1] = 500;

  frm2_btnBeenden = Neu<TButton>(this, this, "frm2_btnBeenden", 493, 40, 90, 25);
  frm2_btnBeenden->Caption = "&Beenden";
  // Esc presses this button.
  frm2_btnBeenden->Cancel = true;
  frm2_btnAuftragZubehoer = Neu<TButton>(this, this, "frm2_btnAuftragZubehoer", 493, 72, 90, 38);
  frm2_btnAuftragZubehoer->Caption = "Auftrag/ Zubehör eintragen";
  frm2_btnAuftragZubehoer->Enabled = false;
  frm2_btnAktuell = Neu<TButton>(this, this, "frm2_btnAktuell", 493, 118, 90, 25);
  frm2_btnAktuell->Caption = "A&ktuell";
  frm2_btnAktuell->Visible = false;
  // More than a debug display: its Tag carries the record type and its Caption the row in the
  // source grid, which iTyp() and iRow() read back. It is needed even while invisible.
  frm2_lblRow = Neu<TLabel>(this, this, "frm2_lblRow", 493, 148, 90, 13);
  frm2_lblRow->Font->Color = clRed;
  frm2_lblRow->Visible = false;
  frm2_lblAdresse = Neu<TLabel>(this, this, "frm2_lblAdresse", 40, 546, 420, 13);
  frm2_lblAdresse->Caption = "Adresse aus Adressverwaltung oder Gerät aus Suchen";
  frm2_lblAdresse->Visible = false;

  frm2_clbOptionen = Neu<TCheckListBox>(this, this, "frm2_clbOptionen", 40, 56, 300, 120);
  // The title takes item 0 and so shifts each option by one.
  frm2_clbOptionen->Items->Add("     Optionen:");
  for (const char* text : kOptionTexte) frm2_clbOptionen->Items->Add(text);
  frm2_clbOptionen->Visible = false;

  frm2_panEingabe = Neu<TPanel>(this, this, "frm2_panEingabe", 40, 56, 345, 27);
  frm2_panEingabe->Color = RGB(238, 255, 238);
  frm2_panEingabe->Visible = false;
  frm2_cbP_Eingabe = Neu<TComboBox>(this, frm2_panEingabe, "frm2_cbP_Eingabe", 2, 3, 270, 21);
  frm2_cbP_Eingabe->Sorted = true;
  frm2_cbP_Eingabe->DropDownCount = 10;
  frm2_cbP_Eingabe->ShowHint = true;
  frm2_imgP_OK = Bild(this, frm2_panEingabe, "frm2_imgP_OK", 276, 5, 60, "Änderungen/Auswahl übernehmen");
  frm2_imgP_Cancel = Bild(this, frm2_panEingabe, "frm2_imgP_Cancel", 298, 5, 61, "Eingabe abbrechen");
  frm2_imgP_Editor = Bild(this, frm2_panEingabe, "frm2_imgP_Editor", 320, 5, 62, "Individuelle Auswahltexte bearbeiten");
  // At the panel's size of 345 x 27 this button, the Cancel button and the three labels below lie
  // past its right or lower edge and are clipped; they show only if the panel is enlarged.
  frm2_btnP_OK = Neu<TButton>(this, frm2_panEingabe, "frm2_btnP_OK", 345, 2, 70, 23);
  frm2_btnP_OK->Caption = "OK";
  frm2_btnP_Cancel = Neu<TButton>(this, frm2_panEingabe, "frm2_btnP_Cancel", 420, 2, 70, 23);
  frm2_btnP_Cancel->Caption = "Cancel";
  frm2_lblP_Col = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Col", 4, 30, 60, 13);
  frm2_lblP_Row = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Row", 70, 30, 60, 13);
  frm2_lblP_Text = Neu<TLabel>(this, frm2_panEingabe, "frm2_lblP_Text", 4, 48, 480, 13);

  // Enabled by FormShow as its last step, so the record is loaded from a timer message about 250
  // ms later and not inside the show event.
  frm2_tmrStart = new TTimer(this);
  frm2_tmrStart->Name = "frm2_tmrStart";
  frm2_tmrStart->Enabled = false;
  frm2_tmrStart->Interval = 250;
  frm2_tmrEingabe = new TTimer(this);
  frm2_tmrEingabe->Name = "frm2_tmrEingabe";
  frm2_tmrEingabe->Enabled = false;
  frm2_tmrEingabe->Interval = 250;

  // Handlers.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm2_tmrStart->OnTimer = [this](TObject* s) { frm2_tmrStartTimer(s); };
  frm2_tmrEingabe->OnTimer = [this](TObject* s) { frm2_tmrEingabeTimer(s); };
  frm2_btnAktuell->OnClick = [this](TObject* s) { frm2_btnAktuellClick(s); };
  frm2_btnBeenden->OnClick = [this](TObject* s) { frm2_btnBeendenClick(s); };
  frm2_MenuDatei_Beenden->OnClick = [this](TObject* s) { frm2_MenuDatei_BeendenClick(s); };
  frm2_clbOptionen->OnClickCheck = [this](TObject* s) { frm2_clbOptionenClickCheck(s); };
  frm2_imgOptionen->OnClick = [this](TObject* s) { frm2_imgOptionenClick(s); };
  frm2_grdDaten->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm2_grdDatenDrawCell(s, c, r, rc, st);
  };
  frm2_grdDaten->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm2_grdDatenSelectCell(s, c, r, ok); };
  frm2_grdDaten->OnGetEditText = [this](TObject* s, int c, int r, String& v) { frm2_grdDatenGetEditText(s, c, r, v); };
  frm2_imgHilfe->OnClick = [this](TObject* s) { frm2_imgHilfeClick(s); };
  frm2_MenuHilfe_Online->OnClick = [this](TObject* s) { frm2_imgHilfeClick(s); };
  frm2_cbP_Eingabe->OnChange = [this](TObject* s) { frm2_cbP_EingabeChange(s); };
  frm2_cbP_Eingabe->OnKeyPress = [this](TObject* s, char& k) { frm2_cbP_EingabeKeyPress(s, k); };
  // The casts give the list one element type, so that picture and button can share a handler.
  for (TControl* c : {static_cast<TControl*>(frm2_imgP_OK), static_cast<TControl*>(frm2_btnP_OK)})
    c->OnClick = [this](TObject* s) { frm2_imgP_OKClick(s); };
  for (TControl* c : {static_cast<TControl*>(frm2_imgP_Cancel), static_cast<TControl*>(frm2_btnP_Cancel)})
    c->OnClick = [this](TObject* s) { frm2_imgP_CancelClick(s); };
  frm2_imgP_Editor->OnClick = [this](TObject* s) { frm2_imgP_EditorClick(s); };
  frm2_imgAdressen->OnClick = [this](TObject* s) { frm2_imgAdressenClick(s); };
  // Menu entry and header image call the same handler here and in the pairs below, so a change of
  // behaviour belongs in the handler and not in one of the two lambdas.
  frm2_MenuBearbeiten_Eintragen->OnClick = [this](TObject* s) { frm2_btnAendernClick(s); };
  frm2_imgDBAendern->OnClick = [this](TObject* s) { frm2_btnAendernClick(s); };
  frm2_MenuBearbeiten_Neu->OnClick = [this](TObject* s) { frm2_btnNeuClick(s); };
  frm2_btnAuftragZubehoer->OnClick = [this](TObject* s) { frm2_btnAuftragZubehoerClick(s); };
  frm2_MenuBearbeiten_Loeschen->OnClick = [this](TObject* s) { frm2_imgDBLoeschenClick(s); };
  frm2_imgDBLoeschen->OnClick = [this](TObject* s) { frm2_imgDBLoeschenClick(s); };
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
  frm2_imgZWKopieren->OnClick = [this](TObject* s) { frm2_imgZWKopierenClick(s); };
  frm2_imgZWEinfuegen->OnClick = [this](TObject* s) { frm2_imgZWEinfuegenClick(s); };
  frm2_imgZWClipboard->OnClick = [this](TObject* s) { frm2_imgZWClipboardClick(s); };
  frm2_imgSchere->OnClick = [this](TObject* s) { frm2_imgSchereClick(s); };
  frm2_imgZubehoer->OnClick = [this](TObject* s) { frm2_imgZubehoerClick(s); };
  frm2_imgExport->OnClick = [this](TObject* s) { frm2_imgExportClick(s); };
  frm2_imgSQL->OnClick = [this](TObject* s) { frm2_imgSQLClick(s); };
}

// Type, row and caller must be set before ShowModal, because FormShow already reads type and
// caller from the form. With (22, 10, "3") the dialog disables Form22 and shows row 3 of the order
// grid. The call returns after the dialog is closed; true means that it was shown, not that
// anything was saved.
bool DatensatzdialogZeigen(int Aufrufer, int Typ, const String& Zeile) {
  if (!Form2) return false;
  Form2->frm2_lblRow->Tag = Typ;
  Form2->frm2_lblRow->Caption = Zeile;
  Form2->Tag = Aufrufer;
  Form2->ShowModal();
  return true;
}

int TForm2::iTyp() const { return frm2_lblRow->Tag; }
// Text that is no number gives -1, which frm2_btnAktuellClick turns down like any row below 1.
int TForm2::iRow() const { return StrToIntDef(Trim(frm2_lblRow->Caption()), -1); }
// The whole record, not its first field: row 0 of the value column stores all fields in one
// string.
String TForm2::zData() const { return frm2_grdDaten->Cells[1][0]; }

// Called with false on opening and with true on closing. The two calls must stay paired, since
// nothing else here sets the caller's Enabled back.
void TForm2::AufruferFreigeben(bool an) {
  if (TCustomForm* f = Aufrufer(Tag)) f->Enabled = an;
}

// Settings come first, as the window's place depends on them. A stored position below 1 or beyond
// the screen becomes 1, and the size is raised to at least 600 x 400, so a stored width of 300
// opens at 600. The type then decides the source grid, the caption and which controls are visible.
// The check list is not filled here but by the start timer.
void TForm2::FormShow(TObject*) {
  GESCHUETZT("FormShow", {
    TIniFile ini(objekte::Programm().zKundeIni);
    einstellung::Lesen(ini, *this, kOptionen);
    einstellung::Lesen(ini, *this, kGrenzen);
    if (iStartX < 1 || iStartX > Screen->Width) iStartX = 1;
    if (iStartY < 1 || iStartY > Screen->Height) iStartY = 1;
    if (iStartB < 600) iStartB = 600;
    if (iStartH < 400) iStartH = 400;
    SetBounds(iStartX, iStartY, iStartB, iStartH);

    const int typ = iTyp();
    ProgramWindow& f = objekte::Programm();
    GeraeteReiter& reiter = objekte::Reiter();
    switch (typ) {
      // The device list's records can only be looked at: goEditing is taken off again below, and
      // the images and menu entries for new, change and delete are hidden.
      case 1:
        frm2_grdQuelle = objekte::Host().Geraeteliste();
        Caption = "Datensatz (Gerät)";
        break;
      // The source is a grid of another form, found by its name, so the name must match there and
      // in kByName. Navigation is hidden for this type.
      case 7:
        frm2_grdQuelle = Element<TStringGrid>(Formular("Form7"), "frm7_grd2_Pseudo");
        Caption = "Datensatz (Gerät/Schrank)";
        break;
      // Types 10 and 11 both show the button frm2_btnAuftragZubehoer; the address image belongs to
      // 10 alone and the accessory image to 11 alone.
      case 10:
        frm2_grdQuelle = reiter.frm1_grd4_Auftrag;
        Caption = "Datensatz (Geräteauftrag)";
        break;
      case 11:
        frm2_grdQuelle = reiter.frm1_grd7_Zubehoer;
        Caption = "Datensatz (Gerätezubehör)";
        break;
      default:
        break;
    }
    AufruferFreigeben(false);
    frm2_grdDaten->Options = frm2_grdDaten->Options << goEditing;
    if (typ == 1) frm2_grdDaten->Options = frm2_grdDaten->Options >> goEditing;

    const bool unterliste = typ == 10 || typ == 11;
    frm2_btnAuftragZubehoer->Visible = unterliste;
    frm2_imgAdressen->Visible = typ == 10;
    frm2_imgZubehoer->Visible = typ == 11;
    for (TImage* b : {frm2_imgDBAendern, frm2_imgDBLoeschen}) b->Visible = typ != 1;
    for (TMenuItem* m : {frm2_MenuBearbeiten_Neu, frm2_MenuBearbeiten_N1, frm2_MenuBearbeiten_Eintragen,
                         frm2_MenuBearbeiten_Loeschen})
      m->Visible = typ != 1;
    frm2_panNavi->Visible = typ != 7;
    frm2_MenuNavigation->Visible = typ != 7;
    frm2_btnAktuell->Visible = f.oDebug;
    frm2_lblRow->Visible = f.oDebug;
    frm2_lblRow->Hint = "Row aus Form1";
    frm2_tmrStart->Enabled = true;
  })
}

// Switches itself off first, because the message box and ProcessMessages below handle messages and
// the timer could otherwise fire again in the middle. Tag 1 makes the option handler copy the
// fields into the check boxes. The table gets one row per field: 55 for the device list, otherwise
// as many as the source has columns. The title record must be in place before the load, which
// repaints the table.
void TForm2::frm2_tmrStartTimer(TObject*) {
  GESCHUETZT("frm2_tmrStartTimer", {
    frm2_tmrStart->Enabled = false;
    frm2_clbOptionen->Tag = 1;
    frm2_clbOptionenClickCheck(frm2_clbOptionen);
    ProgramWindow& f = objekte::Programm();
    const int zeilen = frm2_grdQuelle == objekte::Host().Geraeteliste() ? 55 : frm2_grdQuelle->ColCount();
    frm2_grdDaten->ColCount = 2;
    frm2_grdDaten->RowCount = zeilen;
    if (iTyp() == 10) frm2_btnAuftragZubehoer->Caption = "Auftrag eintragen";
    if (iTyp() == 11) frm2_btnAuftragZubehoer->Caption = "Zubehör eintragen";
    frm2_grdDaten->Cells[0][0] = frm2_grdQuelle->Cells[0][0];
    frm2_grdDaten->ColWidths[0] = 125;
    frm2_grdDaten->ColWidths[1] = 500;
    if (f.oDebug)
      Application->MessageBox("Aufruf iTyp: " + IntToStr(iTyp()) + "\r\rAnzahl Zeilen: " + IntToStr(zeilen),
                              "Information", MB_OK);
    Application->ProcessMessages();
    frm2_btnAktuellClick(frm2_btnAktuell);
  })
}

// Loads the row named by iRow(). Row 0 of the source holds the titles, so with a RowCount of 6 the
// rows 1 to 5 are accepted. Column 0 of the source row carries the complete record, and storing
// that one string changes all rows of the table at the next paint. Afterwards oUebernommen is
// false, as the values shown are those of the source again.
void TForm2::frm2_btnAktuellClick(TObject*) {
  GESCHUETZT("frm2_btnAktuellClick", {
    const int zeile = iRow();
    const int letzte = frm2_grdQuelle->RowCount - 1;
    if (zeile <= 0 || zeile > letzte) {
      Application->MessageBox("Indexfehler!?\r\rAktueller Index\t: " + IntToStr(zeile) +
                                  "\rBereich von-bis\t: 0 bis " + IntToStr(letzte),
                              "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      // Leaves before anything is touched: the record shown last stays in the table with its title
      // and index.
      return;
    }
    const String daten = frm2_grdQuelle->Cells[0][zeile];
    frm2_lblIndex->Caption = "Index: " + IntToStr(zeile) + " von " + IntToStr(letzte);
    frm2_lblTitel->Caption = "Datensatz: " + DateiPipe(1, 1, daten, "!!");
    frm2_clbOptionen->Visible = false;
    if (objekte::Programm().oDebug)
      Caption = "iTag: 0   iRow: " + IntToStr(zeile) + "  Inhalt zData: " + daten;
    Screen->Cursor = crHourGlass;
    frm2_grdDaten->Cells[1][0] = daten;
    if (oZeileTop) frm2_grdDaten->TopRow = 0;
    frm2_grdDaten->Repaint();
    Screen->Cursor = crDefault;
    oUebernommen = false;
    // Selecting the name's value cell opens no input panel.
    auto waehlen = frm2_grdDaten->OnSelectCell;
    frm2_grdDaten->OnSelectCell = nullptr;
    frm2_grdDaten->EditorMode = false;
    frm2_grdDaten->Col = 1;
    frm2_grdDaten->Row = 0;
    frm2_grdDaten->OnSelectCell = waehlen;
    frm2_grdDaten->LeftCol = 0;  // the value column is wider than the grid: keep the titles in view
    if (frm2_grdDaten->CanFocus()) frm2_grdDaten->SetFocus();
  })
}

// The label is written first because the load takes its row from there. Callers pass a row from 1
// to the last one of the source grid.
void TForm2::Laden(int zeile) {
  frm2_lblRow->Caption = IntToStr(zeile);
  frm2_btnAktuellClick(frm2_btnAktuell);
}

// Keeps the controls at fixed distances from the right and lower edges. A client area of 690 x 450
// gives w = 700 and h = 500: the table becomes 530 wide and 325 high, the buttons move to x = 595
// and the address line to y = 406.
void TForm2::FormResize(TObject*) {
  GESCHUETZT("FormResize", {
    int w = ClientWidth() + 10;
    if (w < 600) {
      // Setting the size does not update w, so the minimum is assigned to it too; the layout below
      // then works with the enlarged window.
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
    frm2_grdDaten->Height = h - 175;
    for (TButton* b : {frm2_btnAktuell, frm2_btnBeenden, frm2_btnAuftragZubehoer}) b->Left = w - 105;
    frm2_lblRow->Left = w - 105;
    frm2_lblAdresse->Top = h - 94;
  })
}

// Works in two directions, chosen by the list's Tag: 1, set by the start timer, copies the fields
// into the boxes; 0, the state at a user's click, copies the boxes into the fields. The Tag is
// cleared at once so that the next click counts as the user's.
void TForm2::frm2_clbOptionenClickCheck(TObject*) {
  GESCHUETZT("frm2_clbOptionenClickCheck", {
    const int richtung = frm2_clbOptionen->Tag;
    frm2_clbOptionen->Tag = 0;
    if (richtung == 1) {
      // The title line cannot be ticked, so it never passes for an option.
      frm2_clbOptionen->ItemEnabled[0] = false;
      for (int i = 0; i < 6; ++i) frm2_clbOptionen->Checked[i + 1] = this->*kOptionen[i].b;
    } else {
      for (int i = 0; i < 6; ++i) this->*kOptionen[i].b = frm2_clbOptionen->Checked[i + 1];
      // Frames and row shading depend on the options and must be redrawn at once. The ini file
      // gets the new values only in FormClose.
      frm2_grdDaten->Repaint();
    }
    FormResize(this);
  })
}

// The list covers the same corner as the table, so it has to be brought to the front to be seen.
void TForm2::frm2_imgOptionenClick(TObject*) {
  GESCHUETZT("frm2_imgOptionenClick", {
    frm2_clbOptionen->Visible = !frm2_clbOptionen->Visible;
    if (frm2_clbOptionen->Visible) frm2_clbOptionen->BringToFront();
  })
}

// Row n shows field n + 1 of the record in row 0 of its column: for "|A|B|C|" row 0 shows A and
// row 2 shows C. Text put into any other cell would not appear. The colours are chosen first, then
// background, text, symbol, lines and selection mark are painted in that order, each over the one
// before. DT_NOPREFIX keeps an "&" in the data visible.
void TForm2::frm2_grdDatenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  GESCHUETZT("frm2_grdDatenDrawCell", {
    if (Rect.Right - Rect.Left <= 0 || Rect.Bottom - Rect.Top <= 0) return;
    TCanvas* c = frm2_grdDaten->Canvas;
    const String kopf = frm2_grdDaten->Cells[0][0];
    const String daten = frm2_grdDaten->Cells[1][0];
    String text = DateiPipe(1, ARow + 1, ACol == 0 ? kopf : daten, "!!");
    const bool link = ACol == 1 && daten.find("|LINK|") != String::npos;
    TColor grund = clWhite, schrift = clBlack, linie = RGB(166, 202, 240);
    TFontStyles stil;
    TRect r = Rect;
    if (!frm2_grdDaten->Enabled) {
      // A disabled table is grey on white in both columns; title colour, shading and link colours
      // are all skipped.
      schrift = RGB(128, 128, 128);
    } else if (ACol == 1) {
      if (ARow == 0) {
        schrift = clRed;
        if (link) stil = TFontStyles() << fsUnderline;
      }
      // Rows count from 0, so the second, fourth and sixth row are shaded.
      if (oZeileOdd && ARow % 2 == 1) grund = RGB(238, 238, 238);
      // Comes after the name's colour and the shading and overrides both: in a linked record even
      // the name is grey, and only its underline remains from the branch above.
      if (link) {
        grund = RGB(238, 238, 238);
        schrift = RGB(128, 128, 128);
      }
    } else {
      grund = RGB(238, 255, 238);
      schrift = clBlack;
      linie = RGB(0, 128, 0);
      // Draws the title column one pixel narrower. If the cell ends at 125, the fill ends at 124
      // and the right line stands at x = 123.
      r.Right -= 1;
      if (ARow == 0 && objekte::Programm().oDebug) text += "  => " + kopf;
    }
    c->Brush->Color = grund;
    c->Brush->Style = bsSolid;
    c->FillRect(r);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Color = schrift;
    c->Font->Style = stil;
    TRect t(r.Left + 1, r.Top - 1, r.Right - 2, r.Bottom - 1);
    c->DrawTextRect(" " + text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    if (link && ARow == 0) {
      // The symbol follows the row height: at the default 18 it is 15 high and starts 15 pixels
      // left of the text area's end.
      const int hoehe = frm2_grdDaten->RowHeights[0] - 3;
      kit::Symbole()->DrawHeight(c, t.Right - 15, Rect.Top + 1, 115, hoehe);
    }
    c->Pen->Color = linie;
    c->Pen->Style = psSolid;
    c->Pen->Width = 1;
    const bool unten = ACol == 0 || oRahmenZ, rechts = ACol == 0 || oRahmenS;
    if (unten) {
      // LineTo leaves out its end point, so the line ends at r.Right - 1. The title column has
      // both lines regardless of the options, which apply to the values alone.
      c->MoveTo(r.Left, Rect.Bottom - 1);
      c->LineTo(r.Right, Rect.Bottom - 1);
    }
    if (rechts) {
      c->MoveTo(r.Right - 1, Rect.Top);
      c->LineTo(r.Right - 1, Rect.Bottom);
    }
    if (State.Contains(gdSelected) || (ACol == frm2_grdDaten->Col() && ARow == frm2_grdDaten->Row())) {
      // With a clear brush Rectangle draws just the outline; a solid one would fill the cell and
      // hide the text. The comparison with Col and Row marks the current cell even when the state
      // lacks gdSelected.
      c->Brush->Style = bsClear;
      c->Pen->Color = clRed;
      c->Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
    }
  })
}

void TForm2::frm2_imgHilfeClick(TObject*) {
  GESCHUETZT("frm2_imgHilfeClick", { HilfeFunktion(1, 0, "Dialog Datenverwaltung (Records)", ""); })
}

// Close leads to FormClose, so every way of closing through it saves the settings and frees the
// caller.
void TForm2::frm2_btnBeendenClick(TObject*) {
  GESCHUETZT("frm2_btnBeendenClick", { Close(); })
}

void TForm2::frm2_MenuDatei_BeendenClick(TObject*) {
  GESCHUETZT("frm2_MenuDatei_BeendenClick", { Close(); })
}

// An open input is cancelled first, so closing does not take it over. The ini's attributes are
// cleared before writing, since a read-only file would refuse the values. The options are written
// each time, the place only while places are kept. At the end the caller is enabled, and the
// source grid is repainted to show its current contents.
void TForm2::FormClose(TObject*, TCloseAction&) {
  GESCHUETZT("FormClose", {
    frm2_imgP_CancelClick(this);
    frm2_clbOptionen->Visible = false;
    ProgramWindow& f = objekte::Programm();
    FileSetAttr(f.zKundeIni, 0);
    TIniFile ini(f.zKundeIni);
    if (f.oKoordinaten) {
      // The fields must take the window's present bounds before Schreiben, which works from the
      // members listed in kGrenzen.
      iStartX = Left;
      iStartY = Top;
      iStartB = Width;
      iStartH = Height;
      einstellung::Schreiben(ini, *this, kGrenzen);
    }
    einstellung::Schreiben(ini, *this, kOptionen);
    AufruferFreigeben(true);
    Application->ProcessMessages();
    objekte::Programm().RepaintToolBar();
    if (frm2_grdQuelle) frm2_grdQuelle->Repaint();
  })
}
