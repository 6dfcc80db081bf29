// The administrator's maintenance commands: the default column widths of each list (from the table
// felder, else built in) and the reloads of tenants, devices, racks and components.
#include "app/foundation/byname.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/spaltenlayout.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The address list and the tenant list share these widths, and EingebauteMandantenbreiten compares
// against them, so a change here affects all three.
const char* const kAdressen =
    "|45|150|75|50|100|100|75|50|100|50|50|50|50|50|50|50|75|75|75|75|75|||||||||||||||||||||||||||||||||||||||";

// One row describes one menu command. Feld is a pointer to the option member that receives the
// widths, so a single handler can serve every list. Tab and Seite name the main tab and the inner
// page to show first; -1 stands for a grid on a form of its own, where no tab is switched.
struct Breiten {
  const char* Item;
  const char* Zeile;  // row of felder; nullptr: the object table + "_Breite"
  String GeneralOptions::*Feld;
  const char* Formular;  // the grid's form (nullptr: the main window)
  const char* Grid;
  int Tab, Seite;
  const char* Standard;
  const char* Meldung;
};

// The click handlers keep pointers into this table, which works because it lives as long as the
// program. A new row needs no further code unless its grid wants extra work after the widths are
// set.
const Breiten kBreiten[] = {
    {"frm1_MenuZusatzA_BreiteAdr", "Adressen_Breite", &GeneralOptions::zBAdressen, "Form3", "frm3_grdK_AdrListe", -1,
     -1, kAdressen, "Standardbreite für Adressenliste wurde eingestellt."},
    {"frm1_MenuZusatzA_BreiteAkK", "Komponenten_Breite", &GeneralOptions::zBKomponenten, "Form33", "frm33_grd1_Auswahl",
     -1, -1,
     "|150|35|35|100|75|75|100|75|100|100|100|200|150|50|50|50|50|50|||||||||||||||||||||||||||||||||||||||||||",
     "Standardbreite für AK_Komponentenliste wurde eingestellt."},
    {"frm1_MenuZusatzA_BreiteAuf", "Auftraege_Breite", &GeneralOptions::zBAuftraege, nullptr, "frm1_grd4_Auftrag", 2, 4,
     "150|150|100|100|100|100|100|100|100|100|250|30|30|30|30|30|30|30|30|30|||||||||||||||||||||||||||||||||||||||||",
     "Standardbreiten für Auftragsliste wurde eingestellt."},
    {"frm1_MenuZusatzA_BreiteGLi", nullptr, &GeneralOptions::zBGeraete, nullptr, "frm1_grd1_GListe", 2, 0,
     "|100|150|70|100|100|100|100|100|100|100|100|100|100|100|50|50|50|50|100|100|100|100|100|100|100|100|100|100|"
     "100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|100|"
     "100|100|100|100|100|",
     "Standardbreiten für Geräteliste wurde eingestellt."},
    {"frm1_MenuZusatzA_BreiteMdt", "Mandanten_Breite", &GeneralOptions::zBMandant, nullptr, "frm1_grdM1_MListe", 1, 0,
     kAdressen, "Standardbreiten für Mandantenliste wurde eingestellt."},
    {"frm1_MenuZusatzA_BreiteSch", "Schraenke_Breite", &GeneralOptions::zBSchraenke, nullptr, "frm1_grdS5_SchrankListe",
     3, 5,
     "|100|50|150|100|100|50|100|100|100|30|30|75|5|5|5|5|5|5|5|1|100|75|75|75|75|75|75|75|75|75|5|5|5|75|50|50||||"
     "|||||||||||||||||||||",
     "Standardbreiten für Schrankliste wurde eingestellt."},
    {"frm1_MenuZusatzA_BreiteZub", "Zubehoer_Breite", &GeneralOptions::zBZubehoer, nullptr, "frm1_grd7_Zubehoer", 2, 7,
     "100|150|100|100|100|100|100|100|30|250|30|30|30|30|30|30|30|30|30|30|||||||||||||||||||||||||||||||||||||||||",
     "Standardbreiten für Zubehörliste wurde eingestellt."},
};

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("spaltenbreiten.cpp",
                          {
                              Named<TMenuItem>("Form1", "frm1_MenuZusatzA_DBMandant"),
                              Named<TMenuItem>("Form1", "frm1_MenuZusatzA_DBGeraet"),
                              Named<TMenuItem>("Form1", "frm1_MenuZusatzA_DBKomp"),
                              Named<TMenuItem>("Form1", "frm1_MenuZusatzA_DBSchrank"),
                              Named<TMenuItem>("Form1", "frm1_MenuZusatzA_DBAlle"),
                              Named<TControl>("Form1", "frm1_btnM1_AktuellInfo"),
                              Named<TControl>("Form1", "frm1_btn1_Aktuell"),
                              Named<TComponent>("Form1", "frm1_btn1_Aktuell"),
                              Named<TControl>("Form1", "frm1_btnS5_Aktuell"),
                          },
                          [](ByNameTable& t) {
                            // The names from the table are registered from the table itself, so
                            // new rows join the by-name check without a second list to maintain.
                            for (const Breiten& b : kBreiten) {
                              t.Add<TMenuItem>("Form1", b.Item);
                              if (b.Formular) t.Add<TCustomForm>(b.Formular);
                              t.Add<TStringGrid>(b.Formular ? b.Formular : "Form1", b.Grid);
                            }
                          });

// Shows main tab `tab` and page `seite` inside it; a negative tab leaves the display alone. For
// (3, 5) the main tab becomes 3 and frm1_tabS_Schrank goes to page 5. Every tab other than 1 and 2
// ends at the rack pages, so another tab number needs its own branch.
void ReiterZeigen(TForm1& f, int tab, int seite) {
  if (tab < 0) return;
  f.frm1_tabAuswahl->ActivePageIndex = tab;
  TPageControl* innen = tab == 1 ? f.frm1_tabM_Mandant : tab == 2 ? f.frm1_tabG_Geraete : f.frm1_tabS_Schrank;
  innen->ActivePageIndex = seite;
}

// Runs the click handler of the update button `name` of `owner`, as a click on it would.
void KnopfDruecken(TComponent* owner, const char* name) {
  // The handler is called directly with the control as Sender, and runs to its end before this
  // returns. Whether the button is visible or enabled plays no part, and a missing button or
  // handler is passed over silently.
  if (auto* c = Element<TControl>(owner, name); c && c->OnClick) c->OnClick(c);
}

}  // namespace

// Tells whether a tenant layout still equals the built-in one. Empty fields count as equal, and
// the others are compared as text, not as numbers. Field 16 may also be "250"; with "260" there
// the result is false.
bool EingebauteMandantenbreiten(const String& Breiten) {
  for (int i = 1; i <= 64; ++i) {
    const String v = Trim(DateiPipe(1, i, Breiten, "")), standard = DateiPipe(1, i, kAdressen, "");
    // The layouts give the last field its own width.
    if (!v.empty() && v != standard && !(i == 16 && v == "250")) return false;
  }
  return true;
}

// Connects the menu commands to the main window. An entry whose menu item does not exist is
// skipped, so the others still get their handlers. The handlers refer to the window and look up
// grid and form only at the click.
void StandardbreitenBinden(TForm1& f) {
  for (const Breiten& b : kBreiten) {
    const Breiten* p = &b;
    auto* item = Element<TMenuItem>(&f, b.Item);
    if (!item) continue;
    item->OnClick = [&f, p](TObject*) {
      ReiterZeigen(f, p->Tab, p->Seite);
      TComponent* owner = p->Formular ? static_cast<TComponent*>(Formular(p->Formular)) : &f;
      TStringGrid* grid = Element<TStringGrid>(owner, p->Grid);
      // The row name for the device list is built at the click, because it follows the object
      // table in use at that moment.
      const String zeile = p->Zeile ? String(p->Zeile) : f.zObjektTabelle + "_Breite";
      String breiten = grid ? FeldDaten(0, 100, "", zeile, "", grid) : String();
      // A usable layout contains at least one separator. An empty result, a text without "|" or a
      // missing grid therefore all lead to the built-in widths.
      if (breiten.find('|') == String::npos) breiten = p->Standard;
      f.*(p->Feld) = breiten;
      if (grid) {
        // The grid gets the widths first; the device and tenant lists then run their own
        // follow-up, so what those methods set stands last.
        FeldDaten(11, 0, "", breiten, "", grid);
        if (grid == f.frm1_grd1_GListe) f.Geraete->GListeTitelBreiten();
        if (grid == f.Mandantenreiter->frm1_grdM1_MListe) f.Mandantenreiter->MListeBreiten();
        if (p->Formular == nullptr) grid->Invalidate();
      }
      ShowMessage(p->Meldung);
    };
  }
  // The handler is moved into the item; when the item is missing it is simply dropped.
  auto bind = [&f](const char* item, TNotifyEvent h) {
    if (auto* m = Element<TMenuItem>(&f, item)) m->OnClick = std::move(h);
  };
  bind("frm1_MenuZusatzA_DBMandant", [&f](TObject*) { KnopfDruecken(&f, "frm1_btnM1_AktuellInfo"); });
  bind("frm1_MenuZusatzA_DBGeraet", [&f](TObject*) { KnopfDruecken(&f, "frm1_btn1_Aktuell"); });
  bind("frm1_MenuZusatzA_DBKomp", [](TObject*) {
    // The catalogue load is reached through a callback that may be unset, and calling an empty one
    // would throw.
    if (Oeffner().AKKatalogLaden) Oeffner().AKKatalogLaden(0);
  });
  bind("frm1_MenuZusatzA_DBSchrank", [&f](TObject*) { KnopfDruecken(&f, "frm1_btnS5_Aktuell"); });
  // Reloads tenants, devices, racks and components in this order. Messages are processed after
  // each tab change so that the new page can be painted before the load occupies the program.
  bind("frm1_MenuZusatzA_DBAlle", [&f](TObject*) {
    try {
      ReiterZeigen(f, 1, 0);
      Application->ProcessMessages();
      KnopfDruecken(&f, "frm1_btnM1_AktuellInfo");
      ReiterZeigen(f, 2, 0);
      Application->ProcessMessages();
      // The Tag must be set before the press, since the handler runs inside that call. The single
      // device command does not set it.
      if (auto* knopf = Element<TComponent>(&f, "frm1_btn1_Aktuell")) knopf->Tag = 1;
      KnopfDruecken(&f, "frm1_btn1_Aktuell");
      ReiterZeigen(f, 3, 0);
      Application->ProcessMessages();
      // Page 0 is in front here, while the rack list is page 5; the press still works because it
      // calls the handler directly.
      KnopfDruecken(&f, "frm1_btnS5_Aktuell");
      if (Oeffner().AKKatalogLaden) Oeffner().AKKatalogLaden(0);
    } catch (const std::exception& e) {
      // An exception ends the whole sequence: if the device load throws, racks and components are
      // not reloaded.
      Application->MessageBox(e.what(), "TForm1::frm1_MenuZusatzA_DBAlleClick()", MB_OK | MB_ICONERROR);
    }
  });
}
