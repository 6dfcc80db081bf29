// The device tab: its controls created on the main window's pages, its menus, the handlers bound,
// and the helpers its source files share.
#include "app/mainwindow/geraetereiter/geraetereiter.h"

#include <type_traits>

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/geraetereiter/schrankseite.h"
#include "app/objects/datensaetze.h"
#include "app/objects/datensatzdialog.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace geraetetab {

void Info(const String& text) { Application->MessageBox(text, "Information", MB_OK | MB_ICONINFORMATION); }

bool Frage(const String& text, unsigned icon, bool neinVorgabe) {
  return kit::Frage(text, "Sicherheitsabfrage", icon, neinVorgabe);
}

// Looks the component up by name and runs its OnClick as if the user had clicked. The Tag is set
// first because handlers such as frm1_MenuGeraet_NeuClick are started with the action in their
// sender's Tag. With "frm1_MenuGeraet_Neu" and tag 5, for example, the call does what the menu
// entry "Gerät löschen" does.
bool Klicken(TComponent* owner, const char* name, int tag) {
  TComponent* c = Element<TComponent>(owner, name);
  if (!c) return false;
  // Zero is a valid Tag (the protection entries use it), so a negative number is the sign for
  // "leave the Tag as it is". A Tag set here stays set after the click.
  if (tag >= 0) c->Tag = tag;
  // A menu item is a TComponent but not a TControl, so its OnClick has to be reached through a
  // cast of its own.
  if (auto* m = dynamic_cast<TMenuItem*>(c)) {
    if (m->OnClick) m->OnClick(m);
  } else if (auto* k = dynamic_cast<TControl*>(c); k && k->OnClick) {
    k->OnClick(k);
  }
  // True means that the component was found, even when it has no OnClick and nothing ran.
  return true;
}

// Opens the device tab in the outer page control, then the wanted page within it. The menu entries
// below pass 1 for the location page and 2 for the office plan.
void ReiterZeigen(TForm1& f, int seite) {
  f.frm1_tabAuswahl->ActivePageIndex = 2;
  f.frm1_tabG_Geraete->ActivePageIndex = seite;
}

// The shown device is not kept in a variable of its own: it is read from the value column (column
// 1) of the field grid's first row. This goes through f.Geraete, so that pointer must already be
// set.
String Gezeigt(TForm1& f) { return f.Geraete->frm1_grdGeraet->Cells[1][0]; }
String GezeigtName(TForm1& f) { return DateiPipe(1, 1, Gezeigt(f), "!!"); }
String Benutzer(TForm1& f) { return DateiPipe(1, 1, f.zAktBenutzer, "!!"); }
String Computer(TForm1& f) { return Trim(f.frm1_lblPCName->Caption()); }
bool EigenerText(TForm1& f, const String& text) { return objekte::EigeneSperre(text, Benutzer(f), Computer(f)); }
// Tag 0 on the symbol means observer. Zero is also the Tag of a newly made component, so the
// answer is true until some code gives the symbol another Tag.
bool Beobachter(TForm1& f) { return f.frm1_symBeobachter->Tag == 0; }

// Shows the message and nothing more: the caller itself has to leave out the edit afterwards.
void GesperrtMelden(TForm1& f, const String& name) {
  Application->MessageBox("Das aktuelle " + f.zObjektEinzahl + " >" + name +
                              "< ist zur Zeit gesperrt.\r\r"
                              "Eine Bearbeitung ist daher im Moment nicht möglich.",
                          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
}

// Tells whether X lies within 4 pixels of the left or right edge of the column. X counts from the
// grid's visible left edge, so the sum starts at LeftCol and leaves out columns scrolled away.
// Fixed columns are not added, which suits a grid with FixedCols 0 such as the device list.
bool TitelRand(TStringGrid* g, int spalte, int X) {
  int links = 0;
  for (int c = g->LeftCol; c < spalte; ++c) links += g->ColWidths[c];
  const int rechts = links + g->ColWidths[spalte];
  // With LeftCol 2, spalte 3 and widths of 100, the column runs from 100 to 200: X = 103 and X =
  // 197 are on the edge, 104 and 196 are not.
  return X < links + 4 || X > rechts - 4;
}

// Opens the record dialog for one row and keeps the given controls disabled until the call
// returns. They are enabled afterwards whatever their state was before, so pass controls that are
// meant to be usable then. The pointers are used without a check and must not be null.
void Datensatzdialog(TForm1& f, int typ, int zeile, std::initializer_list<TControl*> gesperrt) {
  // Tested before the first control is touched; a return further down would leave the controls
  // disabled.
  if (!Form2) return;
  for (TControl* c : gesperrt) c->Enabled = false;
  DatensatzdialogZeigen(1, typ, IntToStr(zeile));
  for (TControl* c : gesperrt) {
    c->Enabled = true;
    // Repaint draws at once instead of waiting for the next paint message, so the controls don't
    // keep their disabled look while the caller goes on working.
    c->Repaint();
  }
  f.frm1_ToolBar1->Repaint();
}

}  // namespace geraetetab

using namespace geraetetab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md); the tab's own
// controls and menus it creates under their names (Neu, Menue) are no look-ups.
// clang-format off
const ByNameTable kByName("geraetereiter/geraetereiter.cpp", {
    Named<TWinControl>("Form1", "frm1_tabG_Liste"),
    Named<TWinControl>("Form1", "frm1_tabG_Historie"),
    Named<TMenuItem>("Form1", "frm1_MenuBearbeitenG_SucheIP"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_Eingabe"),
    Named<TMenuItem>("Form1", "frm1_MenuMandant_ReiterM"),
});
// clang-format on

// The tab's symbol pictures: drawn opaque, without the hand pointer, and taken over where another
// part of the window made them first.
const kit::Symbolart kTabbild{.Zeiger = false, .Vorhanden = kit::Vorhandenes::Bebildern};

TCheckListBox* Optionen(TForm1& f, TWinControl* parent, const char* name, int l, int t, int w,
                        std::initializer_list<const char*> texte) {
  TCheckListBox* c = Neu<TCheckListBox>(f, parent, name, l, t, w, 16 * static_cast<int>(texte.size()) + 6);
  // Emptied first so that the title surely gets index 0, the line marked as header below.
  c->Items->Clear();
  c->Items->Add("     Optionen:");
  for (const char* s : texte) c->Items->Add(s);
  // A header line has no check box, so the title can't be ticked like an option.
  c->Header[0] = true;
  c->Visible = false;
  return c;
}

// A menu item under its name: the existing one, else a new one under `parent` (a menu item found
// by name, else a top-level menu of that name and caption).
TMenuItem* Menue(TForm1& f, const char* parent, const char* parentCaption, const char* name, const String& caption) {
  // An existing item is returned before the parent is looked at: it keeps its place and its
  // caption, and the arguments for both go unused. A component of that name that is no menu item
  // counts as not found.
  if (auto* da = dynamic_cast<TMenuItem*>(f.FindComponent(name))) return da;
  TMenuItem* p = dynamic_cast<TMenuItem*>(f.FindComponent(parent));
  // The first entry asked for under a missing menu creates that menu; later calls find it by name.
  // A menu made this way is always top-level, so a submenu must be created before its entries.
  if (!p) p = kit::Menueeintrag(&f, f.frm1_Menu1->Items, parent, parentCaption);
  return kit::Menueeintrag(&f, p, name, caption);
}

}  // namespace

// GeraeteTabErzeugen sets properties on controls it doesn't create, such as frm1_grdGeraet and
// frm1_lblTab1_1, so they must exist when it starts. The handlers bound there keep `this` and
// partly the form by reference: both must live as long as the controls can raise events.
GeraeteReiter::GeraeteReiter(TForm1& Fenster) : f_(Fenster) {
  AnzeigeErzeugen();
  GeraeteTabErzeugen();
}

// Defined here rather than in the header because destroying the page objects through a unique_ptr
// needs their complete classes, which this file knows.
GeraeteReiter::~GeraeteReiter() = default;

// Not part of the constructor, so this has to be called separately before Schrankseite is used. A
// second call builds the new page object first and then destroys the old one; pointers to the old
// one are invalid after that.
void GeraeteReiter::SchrankseiteErzeugen() { Schrankseite = std::make_unique<GeraeteSchrank>(f_); }

void GeraeteReiter::DetailsErzeugen() { Details = std::make_unique<GeraeteDetails>(f_); }

// The edit mode has no flag of its own: the panel's visibility is the state. Showing or hiding
// frm1_panFelder for another reason would switch the mode for those who ask here.
bool GeraeteReiter::Bearbeitungsmodus() const { return f_.frm1_panFelder->Visible; }

// Creates and sets up the controls page by page, then the menus, and binds the handlers last. The
// binding goes through the member pointers, so a control must be created above before its handler
// is set. The handlers read the members when they run, not when they are bound.
void GeraeteReiter::GeraeteTabErzeugen() {
  TForm1& f = Self();
  // An undo list that the form already has is kept together with its contents.
  if (!f.frm1_slUndo) f.frm1_slUndo = new TStringList;
  TWinControl* liste = Element<TWinControl>(&f, "frm1_tabG_Liste");
  TWinControl* links = f.frm1_panG_Left;

  // ---- List page ----
  f.frm1_cb1_Filter->SetBounds(4, 4, 200, 21);
  f.frm1_cb1_Filter->MaxLength = 250;
  frm1_btn1_FilterGo = Neu<TButton>(f, liste, "frm1_btn1_FilterGo", 208, 3, 56, 23);
  frm1_btn1_FilterGo->Caption = "Filtern";
  frm1_img1_FilterK = kit::NeuesSymbol(&f, liste, "frm1_img1_FilterK", 268, 6, 64,
                                       "Filter löschen + komplette Aktualisierung", {}, kTabbild);
  frm1_img1_Filter = kit::NeuesSymbol(&f, liste, "frm1_img1_Filter", 288, 6, 19, "Filterinformationen", {}, kTabbild);
  frm1_cb1_FilterTyp = Neu<TComboBox>(f, liste, "frm1_cb1_FilterTyp", 310, 4, 140, 21);
  // With this style the combo box doesn't draw its entries itself; frm1_cb1_FilterTypDrawItem,
  // bound further down, has to paint them.
  frm1_cb1_FilterTyp->Style = csOwnerDrawFixed;
  // Sorting is switched on before the entries are filled in, so an entry's index follows the
  // alphabet and not the order of filling. Find a type by its text and not by a fixed index.
  frm1_cb1_FilterTyp->Sorted = true;
  frm1_cb1_FilterTyp->ItemHeight = 14;
  frm1_cb1_FilterTyp->DropDownCount = 30;
  FilterTypEintragen();
  frm1_lblTab1_1->SetBounds(476, 8, 86, 13);
  frm1_lblTab1_Hinweis->SetBounds(476, 20, 220, 13);
  // Never shown by this method, but its OnClick is bound below, so code can start the action by
  // way of the button, for instance through Klicken.
  frm1_btn1_Popup = Neu<TButton>(f, liste, "frm1_btn1_Popup", 0, 0, 10, 10);
  frm1_btn1_Popup->Visible = false;
  frm1_img1_GeraAkt =
      kit::NeuesSymbol(&f, liste, "frm1_img1_GeraAkt", 780, 6, 21, "Zuletzt bearbeitete Geräte/Artikel", {}, kTabbild);
  frm1_img1_GeraetInfo =
      kit::NeuesSymbol(&f, liste, "frm1_img1_GeraetInfo", 800, 6, 3, "Aktuelle Geräte-/Artikeldaten", {}, kTabbild);
  frm1_img1_GeraetPatch =
      kit::NeuesSymbol(&f, liste, "frm1_img1_GeraetPatch", 820, 6, 11, "Aktuelle Gerätepatches", {}, kTabbild);
  frm1_img1_QH =
      kit::NeuesSymbol(&f, liste, "frm1_img1_QH", 454, 6, 14, "Quarvo_ZizoVezu - Auftragsmanagement", {}, kTabbild);
  frm1_img1_AusListe->Hint = "Markiertes Gerät in der Liste ausblenden";
  frm1_lbl1_GridC = Neu<TLabel>(f, liste, "frm1_lbl1_GridC", 730, 20, 20, 10);
  frm1_lbl1_GridR = Neu<TLabel>(f, liste, "frm1_lbl1_GridR", 752, 20, 20, 10);
  frm1_lbl1_GridC->Visible = frm1_lbl1_GridR->Visible = false;
  frm1_chk1_ListeOpts =
      Optionen(f, liste, "frm1_chk1_ListeOpts", 500, 32, 300,
               {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen",
                "Aus Liste nur mit Abfrage entfernen", "Datentypen einfärben", "Datenstatus einfärben",
                "Zeilen unterschiedlich einfärben", "Nach Sortierung wieder Filter setzen",
                "Bei markieren Eintrag aus DB aktualisieren", "Letzten Datensatz immer merken"});
  // Items 1 to 6 stand in the same order as the fields of geraetefilter::Optionen: auftraege,
  // bemerkung, historie, zubehoer, zustaendig, grossKlein.
  frm1_chk1_OptFilter =
      Optionen(f, liste, "frm1_chk1_OptFilter", 4, 32, 280,
               {"Filter auch auf Feld 'Aufträge' anwenden", "Filter auch auf Feld 'Bemerkung' anwenden",
                "Filter auch auf Feld 'Historie' anwenden", "Filter auch auf Feld 'Zubehör' anwenden",
                "Filter auch auf Feld 'Zuständig' anwenden", "Groß-/Kleinschreibung beachten"});
  // Items 5 to 9 name the same five record fields as items 1 to 5 of the filter options, so the
  // same field has an index higher by four here.
  frm1_chk1_SucheOpts =
      Optionen(f, f.frm1_panG_Right, "frm1_chk1_SucheOpts", 160, 28, 255,
               {"Groß-/KLeinschreibung berücksichtigen", "Felder mit enthaltenem Suchbegriff einfärben",
                "Auch in ausgeblendeten Geräten/Artikeln suchen", "Info zu markierten Geräten/Artikeln sofort anzeigen",
                "Suche auch im Feld 'Aufträge' ausführen", "Suche auch im Feld 'Bemerkung' ausführen",
                "Suche auch im Feld 'Historie' ausführen", "Suche auch im Feld 'Zubehör' ausführen",
                "Suche auch im Feld 'Zuständig' ausführen"});
  f.frm1_edSuche->MaxLength = 50;
  // This is real content of the edit field and not a hint drawn over it: code that reads Text
  // before the user types gets "<Ihre Angabe>".
  f.frm1_edSuche->Text = "<Ihre Angabe>";
  frm1_imgSucheErw =
      kit::NeuesSymbol(&f, f.frm1_panG_Right, "frm1_imgSucheErw", 446, 6, 35, "Erweiterte Suche", {}, kTabbild);
  frm1_imgGeraLinks = kit::NeuesSymbol(&f, frm1_panGeraLinks, "frm1_imgGeraLinks", 4, 4, 36,
                                       "Gerät hat Verknüpfungen (Links) auf andere Geräte", {}, kTabbild);

  TStringGrid* g = f.frm1_grd1_GListe;
  // The same 55 as the row count of the field grid below; changing one of the two numbers calls
  // for a look at the other.
  g->ColCount = 55;
  g->FixedCols = 0;
  g->FixedRows = 1;
  g->DefaultRowHeight = 16;
  g->DefaultColWidth = 100;
  // The grid then paints neither background nor text nor selection in its cells. Whatever is to be
  // seen there must come from frm1_grd1_GListeDrawCell.
  g->DefaultDrawing = false;
  g->FixedColor = farbe::kBlassgruen;
  g->Options << goColSizing;
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grd1_GListeDrawCell(s, c, r, rc, st);
  };
  g->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_grd1_GListeMouseUp(s, b, sh, x, y);
  };
  g->OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { frm1_grd1_GListeKeyDown(s, k, sh); };
  // The wheel moves the selection as the keys Down and Up do.
  auto rad = [this](WORD taste) {
    // The returned handler keeps its own copy of `taste`, because rad's parameter is gone by the
    // time the wheel turns.
    return [this, taste](TObject* s, TShiftState sh, TPoint, bool& h) {
      // Marks the wheel step as handled, so the grid doesn't scroll by itself in addition to
      // moving the selection.
      h = true;
      // The key handler takes the key by reference and may change it. It gets a fresh variable at
      // each step, so the captured key stays the same for the next one.
      WORD k = taste;
      frm1_grd1_GListeKeyDown(s, k, sh);
    };
  };
  g->OnMouseWheelDown = rad(VK_DOWN);
  g->OnMouseWheelUp = rad(VK_UP);
  g->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { frm1_grd1_GListeMouseMove(s, sh, x, y); };
  g->OnDblClick = [this](TObject* s) { frm1_grd1_GListeDblClick(s); };

  // ---- Field grid, input panel, edit panel ----
  TStringGrid* fg = frm1_grdGeraet;
  fg->FixedCols = 0;
  // No title row here: row 0 is already data, and Gezeigt reads the device from it.
  fg->FixedRows = 0;
  fg->RowCount = 55;
  fg->DefaultRowHeight = 19;
  fg->GridLineWidth = 0;
  fg->DefaultDrawing = false;
  fg->Options << goColSizing << goRowSelect << goThumbTracking;
  // A disabled grid gets no mouse input, so the user can't click a field until other code enables
  // it. Direct calls of its handlers, as the entry "Officeplan eingeben" makes, still work.
  fg->Enabled = false;
  fg->ColWidths[0] = 200;
  fg->ColWidths[1] = 600;
  fg->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grdGeraetDrawCell(s, c, r, rc, st);
  };
  fg->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_grdGeraetMouseDown(s, b, sh, x, y);
  };
  fg->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { frm1_grdGeraetMouseMove(s, sh, x, y); };
  fg->ShowHint = true;
  // The value column is wider than the grid, so a click on a value would scroll the title column
  // out of view for good (and the value text starts at the title column's edge): the grid stays
  // at its first column.
  fg->OnTopLeftChanged = [fg](TObject*) {
    // Setting LeftCol raises this event again; the test ends that after one round, as LeftCol is 0
    // by then.
    if (fg->LeftCol != 0) fg->LeftCol = 0;
  };
  frm1_lblGeraet->Caption = "Aktuelles Gerät";
  frm1_lblGeraet->Font->Name = "Arial";
  frm1_lblGeraet->Font->Color = clGreen;
  frm1_lblGeraet->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_lblGeraetMouseDown(s, b, sh, x, y);
  };
  frm1_chkG_GeraetOpts =
      Optionen(f, links, "frm1_chkG_GeraetOpts", 100, 96, 205,
               {"Datentyp nur als Auswahltext", "Status nur als Auswahltext", "Funktionssymbole einblenden",
                "Automatischer Feldwechsel", "Autom. Eintragen von Änderungen"});
  frm1_imgG_GeraetOpts = kit::NeuesSymbol(&f, links, "frm1_imgG_GeraetOpts", 290, 76, 25, "Optionen", {}, kTabbild);
  // The structure overview above the options, right of the edit panel; it keeps its place at the
  // pane's right edge when the splitter moves. Its click is the help menu's command.
  TImage* struktur =
      kit::NeuesSymbol(&f, links, "frm1_imgG_Struktur", 290, 10, 11, "Strukturübersicht (PDF)", {}, kTabbild);
  struktur->Anchors = TAnchors{akTop, akRight};
  // The number of fields, shown in debug mode only; the window's resize handler sets its top.
  auto* feldAnz = Neu<TLabel>(f, links, "frm1_lblFeldAnz", 8, 654, 200, 13);
  feldAnz->Caption = "";
  feldAnz->Visible = false;
  // A one-pixel image that stays hidden here and serves as a carrier for its Tag: the menu entry
  // "Officeplan eingeben" sets it before calling the field grid's mouse handler.
  frm1_img2_PlanEdit = Neu<TImage>(f, links, "frm1_img2_PlanEdit", 0, 0, 1, 1);
  frm1_img2_PlanEdit->Visible = false;
  frm1_btn9_Eingabe = Neu<TButton>(f, links, "frm1_btn9_Eingabe", 0, 0, 1, 1);
  frm1_btn9_Eingabe->Visible = false;
  frm1_lblGeraetVorlage = Neu<TLabel>(f, links, "frm1_lblGeraetVorlage", 0, 0, 1, 1);
  frm1_lblGeraetVorlage->Visible = false;

  frm1_panEingabe = Neu<TPanel>(f, f.frm1_tabGeraete, "frm1_panEingabe", 10, 100, 617, 89);
  frm1_panEingabe->Color = farbe::kBlassgruen;
  frm1_panEingabe->Visible = false;
  // The first 31 pixels, all the panel shows outside debug mode, hold the input line: combo box,
  // choice text editor, OK and Cancel. Debug mode makes the panel 60 pixels higher for the field
  // number, the value at opening and the information field below it.
  frm1_cbBereiche = Neu<TComboBox>(f, frm1_panEingabe, "frm1_cbBereiche", 6, 5, 380, 21);
  frm1_cbBereiche->Sorted = true;
  frm1_cbBereiche->DropDownCount = 20;
  frm1_imgCBEdit =
      kit::NeuesSymbol(&f, frm1_panEingabe, "frm1_imgCBEdit", 392, 7, 9, "Auswahltext bearbeiten", {}, kTabbild);
  frm1_imgCBOK = kit::NeuesSymbol(&f, frm1_panEingabe, "frm1_imgCBOK", 414, 7, 52, "Auswahl übernehmen", {}, kTabbild);
  frm1_btnCBOK = Neu<TButton>(f, frm1_panEingabe, "frm1_btnCBOK", 432, 4, 60, 23);
  frm1_btnCBOK->Caption = "OK";
  frm1_imgCBKreuz =
      kit::NeuesSymbol(&f, frm1_panEingabe, "frm1_imgCBKreuz", 500, 7, 64, "Eingabe abbrechen/löschen", {}, kTabbild);
  frm1_btnCBKreuz = Neu<TButton>(f, frm1_panEingabe, "frm1_btnCBKreuz", 518, 4, 60, 23);
  frm1_btnCBKreuz->Caption = "Cancel";
  frm1_lblEingRow = Neu<TLabel>(f, frm1_panEingabe, "frm1_lblEingRow", 6, 36, 40, 13);
  frm1_lblFeldTxt = Neu<TLabel>(f, frm1_panEingabe, "frm1_lblFeldTxt", 50, 36, 470, 13);
  frm1_edBereInfo = Neu<TEdit>(f, frm1_panEingabe, "frm1_edBereInfo", 6, 54, 520, 21);
  frm1_edBereInfo->ReadOnly = true;
  frm1_lblEingabe = Neu<TLabel>(f, frm1_panEingabe, "frm1_lblEingabe", 6, 77, 520, 13);
  frm1_lblEingabe->Visible = false;
  frm1_tmrGeraet = Neu<TTimer>(f, nullptr, "frm1_tmrGeraet", 0, 0, 0, 0);
  // A new timer is enabled by default. It is stopped here, before its handler is bound, and runs
  // only after some code enables it; the first tick then comes about 250 ms later.
  frm1_tmrGeraet->Enabled = false;
  frm1_tmrGeraet->Interval = 250;
  frm1_btnMarkieren = Neu<TButton>(f, links, "frm1_btnMarkieren", 0, 0, 1, 1);
  frm1_btnMarkieren->Caption = "Markieren";
  frm1_btnMarkieren->Visible = false;

  TPanel* felder = f.frm1_panFelder;
  felder->Color = clLime;
  frm1_btnEintragen = Neu<TButton>(f, felder, "frm1_btnEintragen", 4, 3, 80, 24);
  frm1_btnEintragen->Caption = "Eintragen";
  frm1_btnEintragen->Font->Color = clGreen;
  frm1_btnLoeschen = Neu<TButton>(f, felder, "frm1_btnLoeschen", 88, 3, 70, 24);
  frm1_btnLoeschen->Caption = "Löschen";
  frm1_imgEingabeNo = kit::NeuesSymbol(&f, felder, "frm1_imgEingabeNo", 164, 7, 64, "Eingabe abbrechen", {}, kTabbild);
  frm1_pan1_Undo = Neu<TPanel>(f, felder, "frm1_pan1_Undo", 186, 3, 24, 24);
  // Starts hidden, just as the undo entry in the file menu starts disabled. The picture on this
  // panel and that entry run the same handler, so their states belong together.
  frm1_pan1_Undo->Visible = false;
  frm1_img1_Undo = kit::NeuesSymbol(&f, frm1_pan1_Undo, "frm1_img1_Undo", 4, 4, 63,
                                    "Letzte Änderung rückgängig machen (Strg+R)", {}, kTabbild);

  // ---- History page ----
  TWinControl* histo = Element<TWinControl>(&f, "frm1_tabG_Historie");
  frm1_chk8_Historie = Neu<TCheckBox>(f, histo, "frm1_chk8_Historie", 100, 6, 170, 17);
  frm1_chk8_Historie->Caption = "Änderungen protokollieren";
  // Taken over once. A later change of f.oHistorie doesn't reach the check box by itself, and the
  // same holds for iHistorieMax in the caption below.
  frm1_chk8_Historie->Checked = f.oHistorie;
  frm1_lbl8_HistoMax = Neu<TLabel>(f, histo, "frm1_lbl8_HistoMax", 276, 8, 250, 13);
  frm1_lbl8_HistoMax->Caption = "Maximale Anzahl Einträge für Historie: " + IntToStr(f.iHistorieMax);
  frm1_img8_Edit = kit::NeuesSymbol(&f, histo, "frm1_img8_Edit", 670, 6, 52, "Aktuelle Zeile an Gerätefelder übergeben",
                                    {}, kTabbild);
  // Its click is bound below but can't happen until the symbol is enabled.
  frm1_img8_Edit->Enabled = false;
  frm1_img8_KopierenZW = kit::NeuesSymbol(&f, histo, "frm1_img8_KopierenZW", 690, 6, 8,
                                          "Alle Daten in Zwischenablage kopieren", {}, kTabbild);
  frm1_img8_Anzeigen = kit::NeuesSymbol(&f, histo, "frm1_img8_Anzeigen", 710, 6, 3,
                                        "Alle Historieeinträge anzeigen und vergleichen", {}, kTabbild);
  frm1_img8_Loeschen = kit::NeuesSymbol(&f, histo, "frm1_img8_Loeschen", 730, 6, 64, "Historie löschen", {}, kTabbild);
  frm1_img8_OptSich = kit::NeuesSymbol(&f, histo, "frm1_img8_OptSich", 750, 6, 25,
                                       "Maximale Anzahl Einträge für Historie einstellen", {}, kTabbild);
  frm1_mem8_Historie->ReadOnly = true;
  frm1_mem8_Historie->ScrollBars = ssBoth;
  // Without wrapping, a long history line stays one line and is reached with the horizontal scroll
  // bar. The fixed-width font below keeps equal character positions underneath each other.
  frm1_mem8_Historie->WordWrap = false;
  frm1_mem8_Historie->Font->Name = "Courier New";

  // Also sets frm1_MenuGeraet_Neu, which the delete button bound below uses at its click.
  MenuesErzeugen();

  // ---- Handlers ----
  frm1_btn1_Aktuell->Caption = "Aktualisieren";
  frm1_btn1_Aktuell->Hint = "Gerätedaten aus DB aktualisieren";
  frm1_btn1_Aktuell->OnClick = [this](TObject* s) { frm1_btn1_AktuellClick(s); };
  // OnClickCheck comes when a check mark changes, while OnClick would also come when a line is
  // merely selected.
  frm1_chk1_ListeOpts->OnClickCheck = [this](TObject* s) { frm1_chk1_ListeOptsClickCheck(s); };
  frm1_chk1_OptFilter->OnClickCheck = [this](TObject* s) { frm1_chk1_OptFilterClickCheck(s); };
  frm1_chk1_SucheOpts->OnClickCheck = [this](TObject* s) { frm1_chk1_SucheOptsClickCheck(s); };
  frm1_chkG_GeraetOpts->OnClickCheck = [this](TObject* s) { frm1_chkG_GeraetOptsClickCheck(s); };
  frm1_btn1_FilterGo->OnClick = [this](TObject* s) { frm1_btn1_FilterGoClick(s); };
  frm1_img1_FilterK->OnClick = [this](TObject* s) { frm1_img1_FilterKClick(s); };
  frm1_img1_Filter->OnClick = [this](TObject* s) { frm1_img1_FilterClick(s); };
  f.frm1_cb1_Filter->OnChange = [this](TObject* s) { frm1_cb1_FilterChange(s); };
  // `f` is itself a reference, so capturing it by reference reaches the form and not a local
  // variable of this method. The handler remains valid after the method returns, as long as the
  // form exists.
  f.frm1_cb1_Filter->OnClick = [this, &f](TObject*) {
    // A click keeps "Filtern" as the button for the Enter key only when the filter holds more than
    // blanks.
    frm1_btn1_FilterGo->Default = !Trim(f.frm1_cb1_Filter->Text()).empty();
    f.frm1_cb1_Filter->SelectAll();
  };
  f.frm1_cb1_Filter->OnEnter = [this](TObject*) { frm1_btn1_FilterGo->Default = true; };
  f.frm1_cb1_Filter->OnExit = [this](TObject* s) {
    // Leaving the field runs the change handler once more with the final text. After that the
    // button stops being the default, so Enter elsewhere in the window doesn't start the filter.
    frm1_cb1_FilterChange(s);
    frm1_btn1_FilterGo->Default = false;
  };
  f.frm1_cb1_Filter->OnKeyPress = [this](TObject* s, char& k) { frm1_cb1_FilterKeyPress(s, k); };
  frm1_btn1_Popup->OnClick = [this](TObject* s) { frm1_btn1_PopupClick(s); };
  frm1_cb1_FilterTyp->OnChange = [this](TObject* s) { frm1_cb1_FilterTypChange(s); };
  frm1_cb1_FilterTyp->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm1_cb1_FilterTypDrawItem(c, i, r, st);
  };
  f.frm1_btnSuchen->OnClick = [this](TObject* s) { frm1_btnSuchenClick(s); };
  f.frm1_edSuche->OnClick = [this](TObject* s) { frm1_edSucheClick(s); };
  // Enter starts the search only while the search field has the focus; the exit handler gives the
  // key free again.
  f.frm1_edSuche->OnEnter = [&f](TObject*) { f.frm1_btnSuchen->Default = true; };
  f.frm1_edSuche->OnExit = [&f](TObject*) { f.frm1_btnSuchen->Default = false; };
  frm1_imgSucheErw->OnClick = [this](TObject* s) { frm1_imgSucheErwClick(s); };
  frm1_img1_AusListe->OnClick = [this](TObject* s) { frm1_img1_AusListeClick(s); };
  frm1_img1_GeraAkt->OnClick = [this](TObject* s) { frm1_img1_GeraAktClick(s); };
  f.frm1_lb1_GeraAkt->OnDblClick = [this](TObject* s) { frm1_lb1_GeraAktDblClick(s); };
  f.frm1_lb1_GeraAkt->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_lb1_GeraAktMouseDown(s, b, sh, x, y);
  };
  frm1_img1_GeraetInfo->OnClick = [this](TObject* s) { frm1_img1_GeraetInfoClick(s); };
  frm1_img1_GeraetPatch->OnClick = [this](TObject* s) { frm1_img1_GeraetPatchClick(s); };
  frm1_imgGeraLinks->OnClick = [this](TObject* s) { frm1_imgGeraLinksClick(s); };
  // The panel shares the picture's handler, so a click beside the small picture counts as well.
  frm1_panGeraLinks->OnClick = [this](TObject* s) { frm1_imgGeraLinksClick(s); };
  frm1_lblTab1_1->OnClick = [this](TObject* s) { frm1_lblTab1_1Click(s); };
  frm1_tmrGeraet->OnTimer = [this](TObject* s) { frm1_tmrGeraetTimer(s); };
  frm1_cbBereiche->OnChange = [this](TObject* s) { frm1_cbBereicheChange(s); };
  frm1_cbBereiche->OnKeyPress = [this](TObject* s, char& k) { frm1_cbBereicheKeyPress(s, k); };
  // The Cancel button takes the focus before its click: the commit of that focus change is left
  // out, so the click cancels the typed value as the cancel image (which takes no focus) does.
  frm1_cbBereiche->OnExit = [this, &f](TObject* s) {
    if (f.ActiveControl == frm1_btnCBKreuz) return;
    frm1_cbBereicheExit(s);
  };
  frm1_imgCBOK->OnClick = [this](TObject* s) { frm1_imgCBOKClick(s); };
  // Unlike the OK image, this button takes the focus. When the combo box had it,
  // frm1_cbBereicheExit runs before frm1_imgCBOKClick, so the two must get along in that order.
  frm1_btnCBOK->OnClick = [this](TObject* s) { frm1_imgCBOKClick(s); };
  frm1_imgCBKreuz->OnClick = [this](TObject* s) { frm1_imgCBKreuzClick(s); };
  frm1_btnCBKreuz->OnClick = [this](TObject* s) { frm1_imgCBKreuzClick(s); };
  frm1_imgCBEdit->OnClick = [this](TObject* s) { frm1_imgCBEditClick(s); };
  frm1_imgEingabeNo->OnClick = [this](TObject* s) { frm1_imgEingabeNoClick(s); };
  frm1_btnMarkieren->OnClick = [this](TObject* s) { frm1_btnMarkierenClick(s); };
  frm1_img1_Undo->OnClick = [this](TObject* s) { frm1_MenuDatei_GeraetUndoClick(s); };
  frm1_btnEintragen->OnClick = [this](TObject* s) { frm1_MenuGeraet_EintragenClick(s); };
  // Same action as the menu entry "Gerät löschen": Tag 5 on frm1_MenuGeraet_Neu selects it, and
  // the item is passed on as the sender.
  frm1_btnLoeschen->OnClick = [this](TObject*) {
    frm1_MenuGeraet_Neu->Tag = 5;
    frm1_MenuGeraet_NeuClick(frm1_MenuGeraet_Neu);
  };
  frm1_img8_Anzeigen->OnClick = [this](TObject* s) { frm1_img8_AnzeigenClick(s); };
  // A double-click raises OnClick for its first click too, so frm1_mem8_HistorieClick has already
  // run when this handler starts.
  frm1_mem8_Historie->OnDblClick = [this](TObject* s) { frm1_img8_AnzeigenClick(s); };
  frm1_mem8_Historie->OnClick = [this](TObject* s) { frm1_mem8_HistorieClick(s); };
  frm1_mem8_Historie->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_mem8_HistorieMouseUp(s, b, sh, x, y);
  };
  frm1_img8_Edit->OnClick = [this](TObject* s) { frm1_img8_EditClick(s); };
  frm1_img8_KopierenZW->OnClick = [this](TObject* s) { frm1_img8_KopierenZWClick(s); };
  frm1_img8_Loeschen->OnClick = [this](TObject* s) { frm1_img8_LoeschenClick(s); };
  frm1_pan1_Schloss->OnClick = [this](TObject* s) { frm1_img1_SchlossClick(s); };
  frm1_img1_Schloss->OnClick = [this](TObject* s) { frm1_img1_SchlossClick(s); };
}

// Fetches or creates the entries of the edit, device, file and input menus and binds their
// handlers. Three local helpers fix the parent menu, which comes into being with its first entry
// if it is missing. Several entries share one handler and differ by the Tag set just before the
// call.
void GeraeteReiter::MenuesErzeugen() {
  TForm1& f = Self();
  // Replaces a handler the item already had and returns the item, so a shortcut can be set in the
  // same statement.
  auto bind = [](TMenuItem* m, std::function<void(TObject*)> h) {
    m->OnClick = std::move(h);
    return m;
  };
  auto B = [&](const char* name, const String& caption, std::function<void(TObject*)> h) {
    return bind(Menue(f, "frm1_MenuBearbeiten", "&Bearbeiten", name, caption), std::move(h));
  };
  // clang-format off
  B("frm1_MenuBearbeitenG_KomplettAkt", "&Komplette Aktualisierung", [this](TObject* s) { frm1_MenuBearbeitenG_KomplettAktClick(s); });
  B("frm1_MenuBearbeitenG_GeraetAkt", "&Gerät einzeln aktualisieren", [this](TObject* s) { frm1_MenuBearbeitenG_GeraetAktClick(s); });
  B("frm1_MenuBearbeitenG_SucheDirekt", "&Direkte Suche", [this](TObject* s) { frm1_MenuBearbeitenG_SucheDirektClick(s); });
  B("frm1_MenuBearbeitenG_SucheErweitert", "&Erweiterte Suche...", [this](TObject* s) { frm1_imgSucheErwClick(s); });
  B("frm1_MenuBearbeitenG_FilterK", "F&ilter löschen + komplette Aktualisierung", [this](TObject* s) { frm1_img1_FilterKClick(s); });
  B("frm1_MenuBearbeitenG_ZWKopie", "&In ZW kopieren", [this](TObject* s) { frm1_MenuBearbeitenG_ZWKopieClick(s); });
  B("frm1_MenuBearbeitenG_ZWEinfuegen", "Aus ZW ein&fügen", [this](TObject* s) { frm1_MenuBearbeitenG_ZWEinfuegenClick(s); });
  B("frm1_MenuBearbeiten_ZW", "&Zwischenablage...", [this](TObject* s) { frm1_MenuBearbeiten_ZWClick(s); });
  // clang-format on
  frm1_MenuBearbeitenG_SucheIP = Element<TMenuItem>(&f, "frm1_MenuBearbeitenG_SucheIP");

  auto G = [&](const char* name, const String& caption, std::function<void(TObject*)> h) {
    return bind(Menue(f, "frm1_MenuGeraet", "&Geräte", name, caption), std::move(h));
  };
  frm1_MenuGeraet = Element<TMenuItem>(&f, "frm1_MenuGeraet");
  frm1_MenuGeraet_Neu = G("frm1_MenuGeraet_Neu", "Gerät &neu", [this](TObject* s) { frm1_MenuGeraet_NeuClick(s); });
  // Looked up a second time because the entry created just above also creates the menu when it was
  // missing; the first look-up may then have found nothing.
  frm1_MenuGeraet = Element<TMenuItem>(&f, "frm1_MenuGeraet");
  frm1_MenuGeraet_Neu->ShortCut = ShortCut('N', TShiftState{ssCtrl, ssAlt});
  // Makes a handler that stores the action in the Tag of "Gerät neu" and runs that entry's handler
  // with it as the sender. The captions below show the actions: 2 copies all data, 21 the master
  // fields, 1 renames and 5 deletes. A new action needs a number of its own.
  auto neuMit = [this](int tag) {
    return [this, tag](TObject*) {
      frm1_MenuGeraet_Neu->Tag = tag;
      frm1_MenuGeraet_NeuClick(frm1_MenuGeraet_Neu);
    };
  };
  // clang-format off
  G("frm1_MenuGeraet_Kopieren", "Gerät &kopieren (komplette Daten)", neuMit(2))->ShortCut = ShortCut('D', TShiftState{ssCtrl, ssAlt});
  G("frm1_MenuGeraet_KopierenStamm", "Gerät k&opieren (nur Stammfelder)", neuMit(21))->ShortCut = ShortCut('K', TShiftState{ssCtrl, ssAlt});
  G("frm1_MenuGeraet_Umbenennen", "Gerät &umbenennen", neuMit(1))->ShortCut = ShortCut('U', TShiftState{ssCtrl, ssAlt});
  G("frm1_MenuGeraet_Loeschen", "Gerät &löschen", neuMit(5))->ShortCut = ShortCut('L', TShiftState{ssCtrl, ssAlt});
  // clang-format on
  frm1_MenuGeraet_Eintragen =
      G("frm1_MenuGeraet_Eintragen", "Gerät &eintragen", [this](TObject* s) { frm1_MenuGeraet_EintragenClick(s); });
  frm1_MenuGeraet_Eintragen->Visible = false;
  G("frm1_MenuGeraet_Historie", "Geräte&historie...", [this](TObject* s) {
    frm1_MenuGeraet_HistorieClick(s);
  })->ShortCut = ShortCut('H', TShiftState{ssCtrl, ssAlt});
  G("frm1_MenuGeraet_Patches", "Geräte&patches...", [this](TObject* s) { frm1_MenuGeraet_PatchesClick(s); })->ShortCut =
      ShortCut('P', TShiftState{ssCtrl, ssAlt});
  G("frm1_MenuGeraet_Office", "&Officeplan anzeigen", [this, &f](TObject*) { ReiterZeigen(f, 2); });
  G("frm1_MenuGeraet_OfficeEdit", "Officeplan eingeb&en", [this, &f](TObject*) {
    ReiterZeigen(f, 2);
    // The Tag must be set before the next line, as the mouse handler is called directly and runs
    // at once. It gets a left click at 0, 0 without the user having clicked the grid.
    frm1_img2_PlanEdit->Tag = 7;
    frm1_grdGeraetMouseDown(frm1_grdGeraet, mbLeft, TShiftState(), 0, 0);
  });
  G("frm1_MenuGeraet_Standort", "Gerätesta&ndort anzeigen", [&f](TObject*) { ReiterZeigen(f, 1); });
  // Protection: six entries that set the Tag of the first one, and the rows by state.
  frm1_popSchutz = Neu<TPopupMenu>(f, nullptr, "frm1_popSchutz", 0, 0, 0, 0);
  // The result isn't needed, but the call is: it places the submenu below the device menu. Without
  // it the first entry in the loop would find no parent, and Menue would create "Geräteschutz" as
  // a top-level menu.
  Menue(f, "frm1_MenuGeraet", "&Geräte", "frm1_MenuGeraet_Schutz", "Geräteschutz");
  const struct {
    const char* name;
    const char* caption;
    int tag;
  } schutz[] = {{"frm1_MenuGeraet_SchutzSetAkt", "Aktuelles Gerät &schützen", 5},
                {"frm1_MenuGeraet_SchutzDelAkt", "Aktuelles Gerät &freigeben", 6},
                {"frm1_MenuGeraet_SchutzSetAlleShow", "Alle sichtbaren Geräte s&chützen", 0},
                {"frm1_MenuGeraet_SchutzDelAlleShow", "Alle sichtbaren Geräte f&reigeben", 1},
                {"frm1_MenuGeraet_SchutzSetAlle", "Alle Geräte s&chützen", 2},
                {"frm1_MenuGeraet_SchutzDelAlle", "Alle Geräte f&reigeben", 3}};
  for (const auto& s : schutz) {
    // Copied out of the table because the table is local, while the handler runs long after this
    // method has returned.
    const int tag = s.tag;
    // Captures `this` and not the item itself: the first two entries are bound before
    // frm1_MenuGeraet_SchutzSetAlleShow is set. By the time of a click the loop has finished and
    // the member is valid.
    auto h = [this, tag](TObject*) {
      frm1_MenuGeraet_SchutzSetAlleShow->Tag = tag;
      frm1_MenuGeraet_SchutzSetAlleShowClick(frm1_MenuGeraet_SchutzSetAlleShow);
    };
    TMenuItem* m = bind(Menue(f, "frm1_MenuGeraet_Schutz", "Geräteschutz", s.name, s.caption), h);
    // Tag 0 also marks the entry that the shared member points to, so the table needs exactly one
    // entry with 0.
    if (tag == 0) frm1_MenuGeraet_SchutzSetAlleShow = m;
    // A menu item can belong to one menu only, so the popup menu gets an item of its own with the
    // same caption and a copy of the handler. The form is its owner and frees it.
    auto* p = new TMenuItem(&f);
    p->Caption = s.caption;
    p->OnClick = h;
    frm1_popSchutz->Items->Add(p);
  }
  const struct {
    const char* name;
    const char* caption;
    int tag;
  } reiter[] = {{"frm1_MenuGeraet_SchutzReiterG", "Reiter Geräte: alle gesperrten Geräte", 0},
                {"frm1_MenuGeraet_SchutzReiterF", "Reiter Geräte: alle freien Geräte", 1},
                {"frm1_MenuGeraet_SchutzReiterB", "Reiter Geräte: alle Geräte bearbeitet", 2}};
  // Same pattern as above with a Tag carrier of its own, frm1_MenuGeraet_SchutzReiterG. These
  // three entries are added to the main menu but not to the popup menu.
  for (const auto& r : reiter) {
    const int tag = r.tag;
    TMenuItem* m = bind(Menue(f, "frm1_MenuGeraet_Schutz", "Geräteschutz", r.name, r.caption), [this, tag](TObject*) {
      frm1_MenuGeraet_SchutzReiterG->Tag = tag;
      frm1_MenuGeraet_SchutzReiterGClick(frm1_MenuGeraet_SchutzReiterG);
    });
    if (tag == 0) frm1_MenuGeraet_SchutzReiterG = m;
  }
  bind(Menue(f, "frm1_MenuGeraet_Schutz", "Geräteschutz", "frm1_MenuGeraet_SchutzListe",
             "&Liste aller Schutzustände..."),
       [this](TObject* s) { frm1_MenuGeraet_SchutzListeClick(s); });
  auto* liste = new TMenuItem(&f);
  liste->Caption = "&Liste aller Schutzzustände";
  liste->OnClick = [this](TObject* s) { frm1_MenuGeraet_SchutzListeClick(s); };
  frm1_popSchutz->Items->Add(liste);
  auto* trenner = new TMenuItem(&f);
  // A caption of a single hyphen makes the item a separator line.
  trenner->Caption = "-";
  frm1_popSchutz->Items->Add(trenner);
  // Its click is the help menu's "Der Geräteschutz" (bound by name with the window's commands).
  auto* hilfe = new TMenuItem(&f);
  // The popup entries added above carry no name, as their handlers are bound right here; this one
  // has to be found by its name.
  hilfe->Name = "frm1_MenuGeraet_SchutzHilfe";
  hilfe->Caption = "Hilfe...";
  frm1_popSchutz->Items->Add(hilfe);

  // File menu: undo, redo, save the input, save into a file.
  auto D = [&](const char* name, const String& caption, std::function<void(TObject*)> h) {
    return bind(Menue(f, "frm1_MenuDatei", "&Datei", name, caption), std::move(h));
  };
  frm1_MenuDatei_GeraetUndo =
      D("frm1_MenuDatei_GeraetUndo", "Eingabe &rückgängig", [this](TObject* s) { frm1_MenuDatei_GeraetUndoClick(s); });
  frm1_MenuDatei_GeraetUndo->ShortCut = ShortCut('R', TShiftState{ssCtrl});
  // Nothing has been entered yet, so there is nothing to undo at the start.
  frm1_MenuDatei_GeraetUndo->Enabled = false;
  frm1_MenuDatei_GeraetMake = D("frm1_MenuDatei_GeraetMake", "Eingabe &wiederholen", [](TObject*) {});
  frm1_MenuDatei_GeraetMake->ShortCut = ShortCut('W', TShiftState{ssCtrl});
  frm1_MenuDatei_GeraetMake->Enabled = false;
  frm1_MenuDatei_GeraetMake->Visible = false;
  D("frm1_MenuDatei_GeraetSichern", "Akt. Gerät &sichern",
    [this](TObject* s) { frm1_MenuDatei_GeraetSichernClick(s); });

  // The input menu, visible in the edit mode.
  frm1_MenuGeraet_Eingabe =
      Menue(f, "frm1_MenuGeraet_Eingabe", "&Eingabe", "frm1_MenuDatei_GeraetEintragen", "Aktuelle Eingabe eintragen");
  // Menue returns the entry and not the menu it lies in, so the member assigned above holds the
  // entry for a moment. It is moved to its proper member here, and the next look-up makes
  // frm1_MenuGeraet_Eingabe the menu itself.
  frm1_MenuDatei_GeraetEintragen = frm1_MenuGeraet_Eingabe;
  frm1_MenuDatei_GeraetEintragen->OnClick = [this](TObject* s) { frm1_MenuDatei_GeraetEintragenClick(s); };
  frm1_MenuGeraet_Eingabe = Element<TMenuItem>(&f, "frm1_MenuGeraet_Eingabe");
  // Escape and this entry do the same as the cancel symbol on the edit panel, since both run
  // frm1_imgEingabeNoClick.
  bind(Menue(f, "frm1_MenuGeraet_Eingabe", "&Eingabe", "frm1_MenuGeraet_EingabeNo", "Aktuelle Eingabe Abbrechen"),
       [this](TObject* s) { frm1_imgEingabeNoClick(s); })
      ->ShortCut = ShortCut(VK_ESCAPE, TShiftState());
  bind(Menue(f, "frm1_MenuGeraet_Eingabe", "&Eingabe", "frm1_MenuGeraet_EingabeZW", "Aktuelle Eingabe in ZW kopieren"),
       [this](TObject* s) { frm1_MenuBearbeitenG_ZWKopieClick(s); });
  // Must come after the look-up above: before it, the member points to the entry, and that entry
  // would be hidden instead of the whole menu.
  frm1_MenuGeraet_Eingabe->Visible = false;
  // Like frm1_MenuBearbeitenG_SucheIP, this item is only looked up here and neither created nor
  // bound.
  frm1_MenuMandant_ReiterM = Element<TMenuItem>(&f, "frm1_MenuMandant_ReiterM");
}
