// The tenant tab's controls created on its four pages, their handlers bound, and the menu commands
// of the tenant menu bound once the menu bar exists.
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"

#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/tags.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {
// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("mandantenreiter/mandantenreiter.cpp", {
    Named<TMenuItem>("Form1", "frm1_MenuMandantWechseln"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantAufheben"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantInfo"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantVerwaltung"),
    Named<TMenuItem>("Form1", "frm1_MenuListe_Mandanten"),
    Named<TMenuItem>("Form1", "frm1_MenuListe_Mandanten1"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantPlan"),
    Named<TMenuItem>("Form1", "frm1_MenuZusatzA_DBMandant"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantGBereit_ListeKopieAlle"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantGBereit_ListeKopieAkt"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantGBereit_ListeLoeschAkt"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantGBereit_ListeLoeschAlle"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantGBereit_Insert"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantGBereit_Show"),
    Named<TMenuItem>("Form1", "frm1_MenuMandantGBereit_Kill"),
});
// clang-format on
}  // namespace

using geraetetab::kKnopfbild;
using geraetetab::Neu;
using geraetetab::Optionsliste;

namespace {

// Gives the buttons of the pages a common top, height and width, so a caller passes only the left
// edge and changes Width afterwards where the caption needs it.
TButton* Knopf(TForm1& f, TWinControl* parent, const char* name, int l, const String& caption, TNotifyEvent h) {
  TButton* b = Neu<TButton>(f, parent, name, l, 3, 150, 23);
  b->Caption = caption;
  b->OnClick = std::move(h);
  return b;
}

// Sets up a list that is drawn by its owner. With DefaultDrawing off the cells stay empty until
// the caller binds OnDrawCell, which both callers do right after this.
TStringGrid* Liste(TForm1& f, TWinControl* parent, const char* name, int spalten, int breite, int hoehe) {
  auto* g = Neu<TStringGrid>(f, parent, name, 4, 32, 1200, 560);
  g->ColCount = spalten;
  g->FixedCols = 0;
  g->FixedRows = 1;
  // One title row and one data row, the smallest grid that has something below its fixed row.
  g->RowCount = 2;
  g->DefaultColWidth = breite;
  g->DefaultRowHeight = hoehe;
  g->DefaultDrawing = false;
  g->GridLineWidth = 0;
  g->FixedColor = TColor(15663103);
  g->Options << goColSizing;
  return g;
}

}  // namespace

// Two page controls have to be set: the outer one to the tenant tab, the inner one to the wanted
// page. Page 0 is the list, 1 the input and 3 the site plan.
void MandantenReiter::ReiterM(int seite) {
  TForm1& f = Mf();
  f.frm1_tabAuswahl->ActivePageIndex = 1;
  f.frm1_tabM_Mandant->ActivePageIndex = seite;
}

// Creates the controls page by page and binds their handlers. The handlers capture this object, so
// it has to live as long as the controls can raise events. The menu entries are bound later in
// MandantenMenues; the few whose Tags or handlers are needed here are created in advance.
MandantenReiter::MandantenReiter(TForm1& Fenster) : f_(Fenster) {
  TForm1& f = Mf();
  // Finds a page by its name. The result is used as a parent without a test, so the pages have to
  // exist before this object is made.
  auto seite = [&f](const char* n) { return Element<TWinControl>(&f, n); };

  // The current tenant above the inner pages; the connect handler writes its caption, a click
  // opens the help of the tenant list.
  auto* aktuell = Neu<TLabel>(f, f.frm1_tabMandanten, "frm1_lblMandant", 8, 6, 400, 18);
  aktuell->Caption = "Mandant: " + f.zMandant;
  aktuell->Hint = "Aktueller Mandant";
  aktuell->ShowHint = true;
  // With AutoSize on, the label would shrink to its caption; the bounds are therefore set once
  // more after it is switched off, and the coloured bar keeps its width of 400.
  aktuell->AutoSize = false;
  aktuell->SetBounds(8, 6, 400, 18);
  // A transparent label would not show its Color.
  aktuell->Transparent = false;
  aktuell->Color = farbe::kBlassgelb;
  aktuell->Font->Color = clNavy;
  aktuell->Font->Style = TFontStyles() << fsBold;
  aktuell->Layout = tlCenter;
  aktuell->Cursor = crHandPoint;

  // ---- List ----
  TWinControl* liste = seite("frm1_tabM_Liste");
  // The 16 columns match the 16 fields of a record, which the input grid shows as its 16 rows.
  frm1_grdM1_MListe = Liste(f, liste, "frm1_grdM1_MListe", 16, 150, 18);
  // A click marks the whole row, as the handlers work with Row and not with the column.
  frm1_grdM1_MListe->Options << goRowSelect;
  frm1_grdM1_MListe->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grdM1_MListeDrawCell(s, c, r, rc, st);
  };
  frm1_grdM1_MListe->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm1_grdM1_MListeSelectCell(s, c, r, ok);
  };
  // A double click takes the same way as the symbol, with all its checks and the question before
  // the switch.
  frm1_grdM1_MListe->OnDblClick = [this](TObject* s) { frm1_imgM1_WechselnClick(s); };
  frm1_lblM1_Info = Neu<TLabel>(f, liste, "frm1_lblM1_Info", 8, 8, 150, 13);
  frm1_lblM1_Info->Caption = "Mandanten (0):";
  frm1_btnM1_Aktuell = Knopf(f, liste, "frm1_btnM1_Aktuell", 0, " DB-Mandanten erfassen",
                             [this](TObject* s) { frm1_btnM1_AktuellClick(s); });
  // Not offered to the user, but still needed: frm1_btnM1_AktuellInfoClick passes this button when
  // it calls the handler directly.
  frm1_btnM1_Aktuell->Visible = false;
  frm1_btnM1_AktuellInfo = Knopf(f, liste, "frm1_btnM1_AktuellInfo", 170, "Mandantendaten aktualisieren",
                                 [this](TObject* s) { frm1_btnM1_AktuellInfoClick(s); });
  // Wider than Knopf makes it, for the longer caption. It now reaches from 170 to 360 and ends
  // before the symbol at 370.
  frm1_btnM1_AktuellInfo->Width = 190;
  frm1_imgM1_Wechseln = kit::NeuesSymbol(
      &f, liste, "frm1_imgM1_Wechseln", 370, 6, 2, "Zum Mandanten wechseln",
      [this](TObject* s) { frm1_imgM1_WechselnClick(s); }, kKnopfbild);
  // The order of the three texts is fixed: frm1_chkM1_ListeOptsClickCheck assigns them to its
  // settings by position.
  frm1_chkM1_ListeOpts =
      Optionsliste(f, liste, "frm1_chkM1_ListeOpts",
                   {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede 2. Zeile hellgrau"});
  frm1_chkM1_ListeOpts->OnClickCheck = [this](TObject* s) { frm1_chkM1_ListeOptsClickCheck(s); };

  // ---- Input ----
  TWinControl* eingabe = seite("frm1_tabM_Eingabe");
  frm1_grdM2_Eingabe = Neu<TStringGrid>(f, eingabe, "frm1_grdM2_Eingabe", 4, 32, 904, 360);
  TStringGrid* e = frm1_grdM2_Eingabe;
  e->ColCount = 2;
  // Column 0 holds the titles and cannot be edited. There is no title row, so row 0 is already
  // field 1.
  e->FixedCols = 1;
  e->FixedRows = 0;
  // Rows 0 to 15 for fields 1 to 16. The draw and selection handlers test for row 15, the site
  // plan, so a change of this number concerns them too.
  e->RowCount = 16;
  e->DefaultRowHeight = 21;
  // The values of all rows are kept in one record in Cells[1][0]; default drawing would show that
  // record in row 0 and nothing of the single fields.
  e->DefaultDrawing = false;
  e->FixedColor = TColor(15663103);
  e->ColWidths[0] = 150;
  // Together with the titles this makes 900 pixels, which fits into the grid's width of 904.
  e->ColWidths[1] = 750;
  e->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grdM2_EingabeDrawCell(s, c, r, rc, st);
  };
  e->OnGetEditText = [this](TObject* s, int c, int r, String& v) { frm1_grdM2_EingabeGetEditText(s, c, r, v); };
  e->OnSetEditText = [this](TObject* s, int c, int r, const String& v) { frm1_grdM2_EingabeSetEditText(s, c, r, v); };
  e->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm1_grdM2_EingabeSelectCell(s, c, r, ok); };
  // "|" separates the fields of the stored record: it cannot be typed into a value.
  e->OnKeyPress = [](TObject*, char& k) {
    // A key of 0 is dropped by the control. Pasted text does not come through here, which is why
    // frm1_grdM2_EingabeSetEditText removes the bar as well.
    if (k == '|') k = 0;
  };
  frm1_btnM2_Aktuell =
      Knopf(f, eingabe, "frm1_btnM2_Aktuell", 0, "Aktualisieren", [this](TObject* s) { frm1_btnM2_AktuellClick(s); });
  frm1_btnM2_Aktuell->Visible = false;
  frm1_btnM2_Eintragen =
      Knopf(f, eingabe, "frm1_btnM2_Eintragen", 170, "Eintragen", [this](TObject* s) { frm1_btnM2_EintragenClick(s); });
  frm1_btnM2_Eintragen->Font->Color = clGreen;
  frm1_btnM2_Neu =
      Knopf(f, eingabe, "frm1_btnM2_Neu", 330, "Mandant neu", [this](TObject* s) { frm1_btnM2_NeuClick(s); });
  frm1_btnM2_Loeschen = Knopf(f, eingabe, "frm1_btnM2_Loeschen", 490, "Mandant löschen",
                              [this](TObject* s) { frm1_btnM2_LoeschenClick(s); });

  // ---- Provided devices ----
  TWinControl* geraete = seite("frm1_tabM_Geraete");
  // Uses the same set-up as the tenant list, with 55 narrower columns and lower rows.
  frm1_grdM3_GListe = Liste(f, geraete, "frm1_grdM3_GListe", 55, 100, 16);
  frm1_grdM3_GListe->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grdM3_GListeDrawCell(s, c, r, rc, st);
  };
  frm1_lblM3_Info = Neu<TLabel>(f, geraete, "frm1_lblM3_Info", 8, 8, 250, 13);
  // The word for the devices comes from zObjektMehrzahl, so the caption follows the term set in
  // the program.
  frm1_lblM3_Info->Caption = "Bereitgestellte " + f.zObjektMehrzahl + "daten (0):";
  frm1_btnM3_Aktuell =
      Knopf(f, geraete, "frm1_btnM3_Aktuell", 270, "Aktualisieren", [this](TObject* s) { frm1_btnM3_AktuellClick(s); });
  frm1_btnM3_Aktuell->Width = 90;
  frm1_imgM3_ListeMove = kit::NeuesSymbol(
      &f, geraete, "frm1_imgM3_ListeMove", 370, 6, 23, "Bereitgestellte Daten in Geräteliste übertragen",
      [this](TObject*) {
        // The Tag tells the handler which kind of transfer is meant, so it has to be set before
        // the call. The menu entry frm1_MenuMandantGBereit_Insert uses the same 5.
        frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
        frm1_MenuMandantGBereit_ListeKopieAlleClick(frm1_MenuMandantGBereit_ListeKopieAlle);
      },
      kKnopfbild);
  frm1_imgM3_ListeLeeren = kit::NeuesSymbol(
      &f, geraete, "frm1_imgM3_ListeLeeren", 390, 6, 62, "Liste komplett leeren",
      [this](TObject*) {
        // Set to 1 for the call from this symbol. The menu entry runs the same handler without
        // setting the Tag.
        frm1_MenuMandantGBereit_Kill->Tag = 1;
        frm1_MenuMandantGBereit_KillClick(frm1_MenuMandantGBereit_Kill);
      },
      kKnopfbild);
  frm1_chkM3_ListeOpts =
      Optionsliste(f, geraete, "frm1_chkM3_ListeOpts",
                   {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede 2. Zeile hellgrau",
                    "Datentypen einfärben", "Datenstatus einfärben", "Löschen der Liste bei jedem Bereitstellen",
                    "Löschen beim Einsetzen der Historie", "Löschen beim Einsetzen von Aufträgen",
                    "Löschen beim Einsetzen von Zubehör", "Löschen beim Einsetzen von Bemerkungen",
                    "Löschen beim Einsetzen von Zuständigkeiten"});
  frm1_chkM3_ListeOpts->OnClickCheck = [this](TObject* s) { frm1_chkM3_ListeOptsClickCheck(s); };
  // The provision and the move from the device list page.
  TWinControl* gListe = seite("frm1_tabG_Liste");
  frm1_img1_Mandanten = kit::NeuesSymbol(
      &f, gListe, "frm1_img1_Mandanten", 840, 6, 4, "Aktuellen Datensatz anderen Mandanten bereitstellen",
      [this](TObject*) {
        // Both Tags together describe the task: 0 on the one item and 1 on the other stand for
        // providing the current record. The menu entry frm1_MenuMandantGBereit_ListeKopieAkt sets
        // the same pair, so a change has to be made in both places.
        frm1_MenuMandantGBereit_ListeKopieAkt->Tag = 0;
        frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 1;
        frm1_MenuMandantGBereit_ListeKopieAlleClick(frm1_MenuMandantGBereit_ListeKopieAlle);
      },
      kKnopfbild);
  // The handler is also reached from two menu entries, which set this symbol's Tag to 0 or 1
  // first. A click on the symbol itself runs with the Tag as it stands.
  frm1_img1_MandantenLoe = kit::NeuesSymbol(
      &f, gListe, "frm1_img1_MandantenLoe", 860, 6, 64,
      "Aktuellen Datensatz anderen Mandanten bereitstellen und in diesem Mandaten löschen!",
      [this](TObject* s) { frm1_img1_MandantenLoeClick(s); }, kKnopfbild);
  // The mode Tags of the provision live on these two items (found by name when the menu bar has
  // created them, which keeps the objects and moves them into place).
  auto item = [&f](const char* name) {
    // An item that already exists is returned as it is, so no second one with the same name is
    // made.
    if (auto* m = Element<TMenuItem>(&f, name)) return m;
    auto* m = new TMenuItem(&f);
    // The name is what a later search finds the item by; without it the menu bar could not take
    // over this object.
    m->Name = name;
    return m;
  };
  frm1_MenuMandantGBereit_ListeKopieAlle = item("frm1_MenuMandantGBereit_ListeKopieAlle");
  frm1_MenuMandantGBereit_ListeKopieAkt = item("frm1_MenuMandantGBereit_ListeKopieAkt");
  // Starts at 1. The symbol and the menu entry for the current record set it to 0 just before they
  // call the handler.
  frm1_MenuMandantGBereit_ListeKopieAkt->Tag = 1;
  // Needed before the menu bar exists, because the symbol for emptying the list sets its Tag and
  // passes it as the sender.
  frm1_MenuMandantGBereit_Kill = item("frm1_MenuMandantGBereit_Kill");

  // ---- Site plan ----
  // The picture view of the page (zoom, scrolling, turning) makes these controls; the refresh,
  // the marker coordinates and the automatic refresh are the tenant tab's.
  TWinControl* standort = seite("frm1_tabM_Standort");
  frm1_btnM4_Aktuell = Neu<TButton>(f, standort, "frm1_btnM4_Aktuell", 118, 2, 90, 22);
  // Besides the button, frm1_btnM2_AktuellClick calls this handler when a tenant is shown and the
  // box for the automatic refresh is ticked.
  frm1_btnM4_Aktuell->OnClick = [this](TObject* s) { frm1_btnM4_AktuellClick(s); };
  frm1_cbM4_Faktor = Neu<TComboBox>(f, standort, "frm1_cbM4_Faktor", 58, 2, 55, 21);
  frm1_btnM4_Faktor = Neu<TButton>(f, standort, "frm1_btnM4_Faktor", 4, 2, 50, 22);
  frm1_btnM4_Koord = Neu<TButton>(f, standort, "frm1_btnM4_Koord", 360, 2, 140, 22);
  frm1_chkM4_Plan = Neu<TCheckBox>(f, standort, "frm1_chkM4_Plan", 214, 4, 120, 17);
  frm1_imgM4_Drehen = Neu<TImage>(f, standort, "frm1_imgM4_Drehen", 700, 4, 16, 16);
  // Its parent is the page control and not the plan page, so it does not disappear with that page.
  // Only 3 pixels high, it is a mark that the tenant has a plan. Its visibility is also used as a
  // value: frm1_btnM2_AktuellClick sets it and frm1_btnM4_AktuellClick reads it.
  frm1_lbl_TabM4 = Neu<TLabel>(f, f.frm1_tabM_Mandant, "frm1_lbl_TabM4", 304, 22, 98, 3);
  frm1_lblTabM4_5 = Neu<TLabel>(f, standort, "frm1_lblTabM4_5", 84, 28, 600, 16);
  frm1_imgM4_Plan = Neu<TImage>(f, standort, "frm1_imgM4_Plan", 4, 48, 820, 600);
  frm1_btnM4_Koord->OnClick = [this](TObject* s) { frm1_btnM4_KoordClick(s); };
  frm1_imgM4_Plan->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_imgM4_PlanMouseDown(s, b, sh, x, y);
  };
}

// Leads the menu entries to the handlers of the buttons and symbols, so both ways share the same
// checks. It has to run after the menu bar is created: entries that do not exist yet are passed
// over without a message and would stay without a function.
void MandantenReiter::MandantenMenues() {
  TForm1& f = Mf();
  auto binden = [&f](const char* name, TNotifyEvent h) {
    // The handler is moved into the item; if the name is not found it is simply discarded.
    if (auto* m = Element<TMenuItem>(&f, name)) m->OnClick = std::move(h);
  };
  // "&Mandantenliste..." of the list popup asks for the change as "Mandant &wechseln" does; the one of
  // the lists menu shows the list as "Mandanten&verwaltung..." does.
  for (const char* name : {"frm1_MenuMandantWechseln", "frm1_MenuListe_Mandanten1"})
    binden(name, [this](TObject*) {
      // Only opens the list and explains the next step. The switch itself needs a marked row and
      // is left to the symbol.
      ReiterM(0);
      ShowMessage("Wählen Sie den gewünschten Mandanten aus und benutzen Sie dann das Symbol für Mandanten wechseln.");
    });
  binden("frm1_MenuMandantAufheben", [this](TObject*) {
    // Opens the list and then starts the switch to the row marked there. Without a valid row the
    // handler ends with its own notice.
    ReiterM(0);
    frm1_imgM1_WechselnClick(frm1_imgM1_Wechseln);
  });
  binden("frm1_MenuMandantInfo", [this](TObject*) { ReiterM(1); });
  for (const char* name : {"frm1_MenuMandantVerwaltung", "frm1_MenuListe_Mandanten"})
    binden(name, [this](TObject*) { ReiterM(0); });
  binden("frm1_MenuMandantPlan", [this](TObject*) { ReiterM(3); });
  // Reloads the list with the stored information but does not bring the tenant tab to the front.
  binden("frm1_MenuZusatzA_DBMandant", [this](TObject* s) { frm1_btnM1_AktuellInfoClick(s); });
  // Sets no Tag, unlike the entries below, so the handler runs with the value the item has at that
  // moment.
  binden("frm1_MenuMandantGBereit_ListeKopieAlle",
         [this](TObject*) { frm1_MenuMandantGBereit_ListeKopieAlleClick(frm1_MenuMandantGBereit_ListeKopieAlle); });
  binden("frm1_MenuMandantGBereit_ListeKopieAkt", [this](TObject*) {
    // Same pair of Tags as the symbol on the device list page, set before the handler reads them.
    frm1_MenuMandantGBereit_ListeKopieAkt->Tag = 0;
    frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 1;
    frm1_MenuMandantGBereit_ListeKopieAlleClick(frm1_MenuMandantGBereit_ListeKopieAlle);
  });
  binden("frm1_MenuMandantGBereit_ListeLoeschAkt", [this](TObject*) {
    // The Tag is kept on the symbol and not on the menu item, because the symbol is what the
    // handler gets as its sender. This entry uses 0, the next one 1.
    frm1_img1_MandantenLoe->Tag = 0;
    frm1_img1_MandantenLoeClick(frm1_img1_MandantenLoe);
  });
  binden("frm1_MenuMandantGBereit_ListeLoeschAlle", [this](TObject*) {
    frm1_img1_MandantenLoe->Tag = 1;
    frm1_img1_MandantenLoeClick(frm1_img1_MandantenLoe);
  });
  binden("frm1_MenuMandantGBereit_Insert", [this](TObject*) {
    // Same mode as the transfer symbol on the page of the provided devices.
    frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 5;
    frm1_MenuMandantGBereit_ListeKopieAlleClick(frm1_MenuMandantGBereit_ListeKopieAlle);
  });
  binden("frm1_MenuMandantGBereit_Show", [this](TObject*) {
    // Resets the button's Tag first, so a value left from another call has no effect on this one.
    frm1_btnM3_Aktuell->Tag = 0;
    frm1_btnM3_AktuellClick(frm1_btnM3_Aktuell);
  });
  // Passes on the clicked menu item as the sender and leaves its Tag alone, whereas the symbol
  // sets the Tag to 1 first.
  binden("frm1_MenuMandantGBereit_Kill", [this](TObject* s) { frm1_MenuMandantGBereit_KillClick(s); });
}
