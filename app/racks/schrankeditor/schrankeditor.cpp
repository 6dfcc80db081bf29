// The rack editor's window: its controls, the opening with the settings of [SchrEdit], the start
// timer with the choice lists and the rack choice, the change and quick-info timers, the track
// bars, the options list, the layout on resizing, the tab drawing, the contents report and the
// closing.
#include "app/racks/schrankeditor/schrankeditor.h"

#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/spaltenlayout.h"
#include "app/objects/schrankinhalt.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "app/racks/schrankgruppe/schrankgruppe.h"
#include "app/racks/schranklager.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace editor14;

// Starts as null; the openers below do nothing as long as no form is set.
TForm14* velorin6::Form14 = nullptr;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("racks/schrankeditor/schrankeditor.cpp", {
                                                                       Named<TCustomForm>("Form28"),
                                                                   });

// The panel types and port counts offered without a database.
const char* const kTypenOhneDB =
    "|Aktive_Komponenten_0.5HE|Aktive_Komponenten_1HE|Aktive_Komponenten_2HE|Aktive_Komponenten_3HE|"
    "Aktive_Komponenten_4HE|Aktive_Komponenten_5HE|Aktive_Komponenten_6HE|Aktive_Komponenten_7HE|"
    "Aktive_Komponenten_8HE|Aktive_Komponenten_9HE|Aktive_Komponenten_10HE|Aktive_Komponenten_11HE|"
    "Aktive_Komponenten_12HE|Aktive_Komponenten_13HE|Aktive_Komponenten_14HE|Aktive_Komponenten_15HE|"
    "Aktive_Komponenten_19HE|Aktive_Komponenten_Unten|Blindpanel|Fachboden|Hub|Klimaleiste|Leuchte|LWL|LWL-E2000|"
    "LWL-SC-1|LWL-ST-1|LWL-ST-2|Ports|Ports-Cat3|Ports-Cat5|Ports-Cat6|Ports-Cat7|Rangierhaken|Router|Strom|Switch|"
    "USV-Notstrom|[leer]||";
// The double pipe at the end gives AusSatz the empty field at which it stops. The list has 21
// counts, well below the bound of 29 passed by the start timer.
const char* const kPortsOhneDB = "|1|2|4|8|10|12|15|16|19|20|22|24|25|30|32|35|40|42|48|50|52||";

// The editor's keys of [SchrEdit], read when it opens and written when it closes, in the order they
// are written. The window bounds (clamped to the screen, written only with the position option) and
// the least rack column width stay in code.
std::vector<einstellung::Zeile<SchrankEditorZustand>> Editorschluessel() {
  using O = SchrankEditorZustand;
  const char* s = "SchrEdit";
  // A row joins the ini key, the member it belongs to and the default for a missing key. One table
  // serves reading and writing, so a setting added here takes part in both without further code.
  auto b = [s](const char* k, bool O::*f, bool d) { return einstellung::B<O>(s, k, f, d); };
  auto i = [s](const char* k, int O::*f, int d) { return einstellung::I<O>(s, k, f, d); };
  // clang-format off
  return {b("FilePruefen", &O::oFilePruefen, true),       b("14_PlanAuto", &O::o14_PlanAuto, true),
          b("14_PlanStandort", &O::o14_PlanStandort, true), b("14_PlanScroll", &O::o14_PlanScroll, false),
          b("141_PlanAuto", &O::o141_PlanAuto, true),     b("141_PlanStandort", &O::o141_PlanStandort, true),
          b("141_PlanScroll", &O::o141_PlanScroll, false), b("147_PlanAuto", &O::o147_PlanAuto, true),
          b("147_PlanScroll", &O::o147_PlanScroll, false), b("EditorAbfrage", &O::oEditorAbfrage, false),
          b("AutoEintragen", &O::oAutoEintragen, true),   b("PanelName", &O::oPanelName, true),
          b("PanelVorschau", &O::oPanelVorschau, true),   b("PanelInfo", &O::oPanelInfo, false),
          b("Quickinfo", &O::oQuickinfo, true),           b("QuickinfoLtg", &O::oQuickinfoLtg, true),
          i("PanelHöhe", &O::iEditorPanelHoehe, 11),       i("SchrBreite6", &O::iSchrBreite6, 380),
          i("QuickInfoSek", &O::iQuickInfoSek, 2)};
  // clang-format on
}

// The item list of a combo from the fields of a pipe record up to the first empty one.
void AusSatz(TStrings* items, const String& satz, int bis) {
  // Fields are counted from 1. An empty field ends the list, so a gap in the record would cut off
  // everything behind it.
  for (int i = 1; i <= bis; ++i) {
    const String t = DateiPipe(1, i, satz, "!!");
    if (t.empty()) break;
    items->Add(t);
  }
}

}  // namespace

namespace editor14 {

void PanelAblageLeeren() {
  // Empties the system clipboard only when it holds a panel entry. Text that the user copied for
  // other purposes stays.
  if (schrank::IstPanelEintrag(Clipboard()->AsText())) Clipboard()->AsText = "";
}

}  // namespace editor14

// Returns after the editor has been closed, because the form is shown modally. The caller's number
// is left in the form's Tag.
void SchrankeditorOeffnen(int Aufrufer) {
  if (!Form14) return;
  Form14->Tag = Aufrufer;
  Form14->ShowModal();
}

void SchrankeditorOeffnenAuf(const String& Schrank, bool Gewaehlt, int Aufrufer) {
  if (!Form14) return;
  // Name and choice flag must be set before the form opens. The start timer reads them after the
  // window is shown; Tag 1 makes it take this name instead of the main window's rack.
  Form14->frm14_lblSchrankTag->Caption = Schrank;
  Form14->frm14_tmrStart->Tag = Gewaehlt ? 1 : 0;
  SchrankeditorOeffnen(Aufrufer);
}

void SchrankeditorSeiteWaehlen(int Seite) {
  // The page number waits in the Tag until FormShow reads it, so this has to be called before the
  // editor is opened. FormShow then sets the Tag back to 1 for the next opening.
  if (Form14) Form14->frm14_tabReiter->Tag = Seite;
}

// Registers the rack windows with the shared opener table, through which other subsystems reach
// them without including their headers.
void SchrankOeffnerEintragen() {
  Formularoeffner& o = Oeffner();
  o.Schrankeditor = SchrankeditorOeffnen;
  o.SchrankeditorAuf = SchrankeditorOeffnenAuf;
  o.SchrankeditorSeite = SchrankeditorSeiteWaehlen;
  o.Panelzoom = PanelzoomOeffnen;
  // The form pointer is read when the function is called, not when it is registered. A form
  // created or replaced later is therefore found.
  o.SchrankeditorFenster = []() -> TCustomForm* { return Form14; };
  o.PanelzoomFenster = []() -> TCustomForm* { return Form15; };
  o.PaneldatenFenster = []() -> TCustomForm* { return Form17; };
  o.SchrankgitterEinrichten = SchrankgitterEinrichten;
}

// Sets titles and widths for the grids of several forms at once. Each form is tested on its own,
// so one that does not exist is passed over and the others are still set up.
void SchrankgitterEinrichten(const String& SchrankTitel, const String& SchrankBreiten, const String& SchraenkeTitel,
                             const String& Hinweise, const String& GeraeteTitel, const String& GeraeteBreiten) {
  // The rack editor's layout grid and preview, and its rack data grid with the notes.
  if (Form14) {
    // Layout grid and preview get the same titles and widths, because the preview fills its cells
    // by the same column numbers.
    for (TStringGrid* g : {Form14->frm14_grd6_Schrank, Form14->frm14_grd6_Vorschau})
      FeldDaten(12, 0, SchrankTitel, SchrankBreiten, "", g);
    FeldDaten(12, 0, SchraenkeTitel, "|125|250|500|", "", Form14->frm14_grd2_Schrank);
    Form14->frm14_grd2_Schrank->Cells[2][0] = Hinweise;
  }
  // The rack group window's rack list, rack data grid and single rack view.
  if (Form27) {
    // clang-format off
    FeldDaten(12, 0, "|Bezeichnung|Standort|Gruppe|Schranktyp|HE|", "|100|200|250|200|50|", "", Form27->frm27_grd1_Liste);
    FeldDaten(12, 0, SchraenkeTitel, "|125|500|0|", "", Form27->frm27_grd1_Schrank);
    FeldDaten(12, 0, SchrankTitel, SchrankBreiten, "", Form27->frm27_grd2_Schrank);
    // clang-format on
  }
  // The panel zoom's grid and its hidden look-up grid.
  if (Form15) {
    FeldDaten(12, 0, GeraeteTitel, GeraeteBreiten, "", Form15->frm15_grdGeraete);
    FeldDaten(12, 0, SchrankTitel, SchrankBreiten, "", Form15->frm15_grdPanel);
  }
  // The extended panel data's titles and widths.
  if (Form17)
    FeldDaten(12, 0,
              "|Hersteller|Lieferant|Lieferdatum:|Panelgrafik|Modell|Steckertyp|Installiert am|Stromversorgung|"
              "Gerätezuordnung|Bemerkung|AK-Komponente||",
              "|155|600|", "", Form17->frm17_grdAngaben);
}

// The order of the builders matters. Menu, head panel and tabs come first, since later builders
// use them as parents, and PanelDialogeBauen connects controls made by those before it. FormResize
// runs last because it moves controls from nearly all of them.
TForm14::TForm14(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form14";
  Caption = "Schrankeditor";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(10, 10, 850, 600);
  ClientWidth = 845;
  ClientHeight = 525;

  MenueBauen();
  KopfBauen();
  DatenseiteBauen();
  AufbauseiteBauen();
  PaneleingabeBauen();
  AufbauFensterBauen();
  PlanseitenBauen();
  InhaltseiteBauen();
  NeuerSchrankBauen();
  PanelDialogeBauen();
  AufbauZoomBauen();
  BildseitenBauen();
  // Comes after the builders, so that the help icons and help menu entries already exist.
  schrankhilfe::Binden(*this);
  // Every item of the menu bar is drawn by the main window's menu painter.
  kit::MenuesMalen(this);
  OnShow = Klick(&TForm14::FormShow);
  OnClose = [this](TObject* s, TCloseAction& act) { FormClose(s, act); };
  OnResize = Klick(&TForm14::FormResize);
  FormResize(this);
}

// The returned handler holds a plain pointer to this form. It is meant for the form's own controls
// and must not be called once the form is gone.
TNotifyEvent TForm14::Klick(void (TForm14::*Handler)(TObject*)) {
  return [this, Handler](TObject* s) { (this->*Handler)(s); };
}

// The main menu.
void TForm14::MenueBauen() {
  frm14_MainMenu = new TMainMenu(this);
  frm14_MainMenu->Name = "frm14_MainMenu";
  Menu = frm14_MainMenu;
  TMenuItem* top = frm14_MainMenu->Items;
  frm14_MenuSchrank_Datei = kit::Menueeintrag(this, top, "frm14_MenuSchrank_Datei", "&Datei");
  frm14_MenuSchrank_DateiBeenden = kit::Menueeintrag(this, frm14_MenuSchrank_Datei, "frm14_MenuSchrank_DateiBeenden",
                                                     "&Beeenden", Klick(&TForm14::frm14_btnBeendenClick));
  frm14_MenuSchrank_Bearbeiten = kit::Menueeintrag(this, top, "frm14_MenuSchrank_Bearbeiten", "&Bearbeiten");
  TMenuItem* b = frm14_MenuSchrank_Bearbeiten;
  frm14_MenuSchrank_Neu =
      kit::Menueeintrag(this, b, "frm14_MenuSchrank_Neu", "Schrank &neu", Klick(&TForm14::frm14_btn2_NeuClick));
  frm14_MenuSchrank_Kopieren = kit::Menueeintrag(this, b, "frm14_MenuSchrank_Kopieren", "Schrank &kopieren",
                                                 Klick(&TForm14::frm14_btn2_KopierenClick));
  frm14_MenuSchrank_Loeschen = kit::Menueeintrag(this, b, "frm14_MenuSchrank_Loeschen", "Schrank &löschen",
                                                 Klick(&TForm14::frm14_btn2_LoeschenClick));
  kit::Menueeintrag(this, b, "frm14_MenuSchrank_N1", "-");
  // Shares its handler with the delete button and the delete icon of the input box, so a change to
  // deleting is made in one place.
  frm14_MenuSchrank_PanelLoe = kit::Menueeintrag(this, b, "frm14_MenuSchrank_PanelLoe", "Pa&nel löschen",
                                                 Klick(&TForm14::frm14_btn6_PanLeerClick));
  kit::Menueeintrag(this, b, "frm14_MenuSchrank_N2", "-");
  frm14_MenuSchrank_LoeschS = kit::Menueeintrag(this, b, "frm14_MenuSchrank_LoeschS", "&Standortplan löschen",
                                                Klick(&TForm14::frm14_MenuSchrank_LoeschSClick));
  frm14_MenuSchrank_LoeschE = kit::Menueeintrag(this, b, "frm14_MenuSchrank_LoeschE", "&Etagenplan löschen",
                                                Klick(&TForm14::frm14_MenuSchrank_LoeschEClick));
  frm14_MenuSchrank_LoeschF = kit::Menueeintrag(this, b, "frm14_MenuSchrank_LoeschF", "Schrank&foto löschen",
                                                Klick(&TForm14::frm14_MenuSchrank_LoeschFClick));
  kit::Menueeintrag(this, b, "frm14_MenuSchrank_N3", "-");
  frm14_MenuSchrank_SchutzEin =
      kit::Menueeintrag(this, b, "frm14_MenuSchrank_SchutzEin", "Schrankschutz &manuell setzen",
                        Klick(&TForm14::frm14_MenuSchrank_SchutzEinClick));
  frm14_MenuSchrank_SchutzAus =
      kit::Menueeintrag(this, b, "frm14_MenuSchrank_SchutzAus", "Schrankschutz manuell &löschen",
                        Klick(&TForm14::frm14_MenuSchrank_SchutzAusClick));
  frm14_MenuSchrank_SchutzInfo = kit::Menueeintrag(this, b, "frm14_MenuSchrank_SchutzInfo", "Schrankschutz a&uslesen",
                                                   Klick(&TForm14::frm14_MenuSchrank_SchutzInfoClick));
  frm14_MenuSchrank_Suchen = kit::Menueeintrag(this, top, "frm14_MenuSchrank_Suchen", "&Suchen");
  frm14_MenuSchrank_SQL = kit::Menueeintrag(this, frm14_MenuSchrank_Suchen, "frm14_MenuSchrank_SQL", "S&QL Suche...",
                                            Klick(&TForm14::frm14_MenuSchrank_SQLClick));
  frm14_MenuSchrank_Zusaetze = kit::Menueeintrag(this, top, "frm14_MenuSchrank_Zusaetze", "Zusätze");
  frm14_MenuSchrank_GebStrukt =
      kit::Menueeintrag(this, frm14_MenuSchrank_Zusaetze, "frm14_MenuSchrank_GebStrukt", "&Gebäudestrukturen...",
                        Klick(&TForm14::frm14_MenuSchrank_GebStruktClick));
  frm14_MenuSchrank_Gruppen = kit::Menueeintrag(this, frm14_MenuSchrank_Zusaetze, "frm14_MenuSchrank_Gruppen",
                                                "Schrank&gruppen...", Klick(&TForm14::frm14_MenuSchrank_GruppenClick));
  // Created without entries; PanelDialogeBauen adds the AK editor below it.
  frm14_MenuSchrank_AK = kit::Menueeintrag(this, top, "frm14_MenuSchrank_AK", "AK-Komponenten");
  frm14_MenuHilfe = kit::Menueeintrag(this, top, "frm14_MenuHilfe", "&Hilfe");
  // The help entries for the tabs get no handler here, unlike the structure overview further down.
  // The constructor calls schrankhilfe::Binden once the builders are done.
  frm14_MenuHilfe_Hilfe = kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_Hilfe", "&Schrankaufbau...");
  kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_N1", "-");
  frm14_MenuHilfe_Daten = kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_Daten", "Reiter Schrank&daten...");
  frm14_MenuHilfe_Aufbau =
      kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_Aufbau", "Reiter Schrank&aufbau...");
  frm14_MenuHilfe_Standort =
      kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_Standort", "Reiter &Standortplan...");
  frm14_MenuHilfe_Etage = kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_Etage", "Reiter &Etagenplan...");
  frm14_MenuHilfe_Inhalt = kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_Inhalt", "Reiter &Inhalt...");
  kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_N2", "-");
  frm14_MenuHilfe_Struktur = kit::Menueeintrag(this, frm14_MenuHilfe, "frm14_MenuHilfe_Struktur",
                                               "Strukturübersicht...", Klick(&TForm14::frm14_imgStrukturClick));
  // The disabled filler at the end of the bar (tag 9998 for the menu painter). The screen's menu
  // bar fills its width itself and would show it as a grey title, as on the main window.
  frm14_MenuSchrank_Pseudo = kit::Menueeintrag(this, top, "frm14_MenuSchrank_Pseudo", "Pseudomenue");
  frm14_MenuSchrank_Pseudo->Tag = 9998;
  frm14_MenuSchrank_Pseudo->Enabled = false;
  frm14_MenuSchrank_Pseudo->Visible = false;
}

// The top panel with the rack choice and the store buttons, the tabs, the closing button and the
// timers.
void TForm14::KopfBauen() {
  frm14_panInfo = Neu<TPanel>(this, this, "frm14_panInfo", 0, 0, 850, 42);
  frm14_panInfo->Caption = "";
  frm14_panInfo->BevelOuter = bvNone;
  TPanel* p = frm14_panInfo;
  frm14_lbl1 = Label(this, p, "frm14_lbl1", " Schränke (0):", 8, 2, 200);
  frm14_cbSchrank = Auswahlliste(this, p, "frm14_cbSchrank", 8, 17, 260, csOwnerDrawFixed);
  frm14_cbSchrank->ShowHint = true;
  frm14_cbSchrank->OnChange = Klick(&TForm14::frm14_cbSchrankChange);
  frm14_cbSchrank->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm14_cbSchrankDrawItem(c, i, r, s);
  };
  frm14_lblSchutz = Label(this, p, "frm14_lblSchutz", " Schrankschutz:", 278, 2, 100);
  // More than a display: PanelEintragen reads the lock owner from the caption and a refused lock
  // from the font colour.
  frm13_lblSchutzInfo = Label(this, p, "frm13_lblSchutzInfo", schrank::kKeinSchutz, 278, 20, 300);
  frm13_lblSchutzInfo->Transparent = false;
  frm13_lblSchutzInfo->Color = farbe::kHellblau;
  frm13_lblSchutzInfo->Font->Color = clGray;
  for (TLabel* l : {frm14_lblSchutz, frm13_lblSchutzInfo})
    l->OnClick = Klick(&TForm14::frm14_MenuSchrank_SchutzInfoClick);
  auto speed = [&](const char* name, const String& caption, const String& hint, int left, int breite) {
    auto* s = Neu<TSpeedButton>(this, p, name, left, 9, breite, 25);
    s->Caption = caption;
    s->Hint = hint;
    s->ShowHint = true;
    return s;
  };
  // "Eintragen" and "Löschen" start at the same left edge, and the cancel button lies over "Neu"
  // and "Kopieren". That works because Browsen and Geaendert show one group and hide the other.
  frm14_btn2_Eintragen = speed("frm14_btn2_Eintragen", "Eintragen", "Schrankdaten eintragen", 590, 70);
  frm14_btn2_Eintragen->Font->Color = clGreen;
  frm14_btn2_Eintragen->OnClick = Klick(&TForm14::frm14_btn2_EintragenClick);
  frm14_btn2_Loeschen = speed("frm14_btn2_Loeschen", "Löschen", "Schrank löschen", 590, 60);
  frm14_btn2_Loeschen->OnClick = Klick(&TForm14::frm14_btn2_LoeschenClick);
  frm14_btn2_Neu = speed("frm14_btn2_Neu", "Neu", "Schrank neu anlegen", 655, 50);
  frm14_btn2_Neu->OnClick = Klick(&TForm14::frm14_btn2_NeuClick);
  frm14_btn2_Kopieren = speed("frm14_btn2_Kopieren", "Kopieren", "Schrank kopieren", 710, 65);
  frm14_btn2_Kopieren->OnClick = Klick(&TForm14::frm14_btn2_KopierenClick);
  frm14_btn2_Abbruch = Knopf(this, p, "frm14_btn2_Abbruch", "Schrankänderungen verwerfen", 665, 9, 176);
  frm14_btn2_Abbruch->OnClick = Klick(&TForm14::frm14_btn2_AbbruchClick);
  frm14_btnListeAkt = Knopf(this, p, "frm14_btnListeAkt", "Liste akt.", 780, 9, 60);
  // The button is not offered to the user, but the start timer calls its handler to bring the rack
  // list up to date.
  frm14_btnListeAkt->Visible = false;
  frm14_btnListeAkt->OnClick = Klick(&TForm14::frm14_btnListeAktClick);
  // The observer marker stands in the panel's free room left of the store buttons, above the lock
  // text's line, so the tabs below never cover it.
  frm14_lblBeModus = Label(this, p, "frm14_lblBeModus", "Beobachtermodus aktiv", 435, 2, 150);
  frm14_lblBeModus->Transparent = false;
  frm14_lblBeModus->Color = clSkyBlue;
  frm14_lblBeModus->Font->Color = clBlue;
  frm14_lblBeModus->Visible = false;
  // These hidden labels hold data, not text for the user: the rack name passed by an opener and
  // the rack records the editor works on.
  frm14_lblSchrankTag = Label(this, this, "frm14_lblSchrankTag", "", 8, 0, 10);
  frm14_lbl2_Daten = Label(this, this, "frm14_lbl2_Daten", "", 8, 0, 10);
  frm14_lbl6_Daten = Label(this, this, "frm14_lbl6_Daten", "", 8, 0, 10);
  for (TLabel* l : {frm14_lblSchrankTag, frm14_lbl2_Daten, frm14_lbl6_Daten}) l->Visible = false;

  // ---- Tabs ----
  frm14_tabReiter = Reiter(this, this, "frm14_tabReiter", 8, 46, 800, 425);
  // The Tag is the index of the page to open; 1 is "Schrankaufbau".
  frm14_tabReiter->Tag = 1;
  frm14_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm14_tabReiterDrawTab(c, i, r, a);
  };
  auto blatt = [this](const char* name, const char* caption, int bild) {
    return Blatt(this, frm14_tabReiter, name, caption, bild);
  };
  // The order of creation gives the page indexes, from 0 for "Schrankdaten" to 5 for "Inhalt".
  // Callers of SchrankeditorSeiteWaehlen depend on them, so a new tab in between would shift the
  // later pages.
  frm14_tab2_Daten = blatt("frm14_tab2_Daten", "Schrankdaten", 3);
  frm14_tab6_Aufbau = blatt("frm14_tab6_Aufbau", "Schrankaufbau", 14);
  frm14_tab3_Standort = blatt("frm14_tab3_Standort", "Standortplan", 30);
  frm14_tab4_Etage = blatt("frm14_tab4_Etage", "Etagenplan", 30);
  frm14_tab7_Foto = blatt("frm14_tab7_Foto", "Foto", 24);
  frm14_tab5_Inhalt = blatt("frm14_tab5_Inhalt", "Inhalt", 13);
  auto marke = [this](const char* name, int left) {
    TLabel* l = Label(this, this, name, "", left, 70, 90);
    l->Height = 2;
    l->Transparent = false;
    l->Color = clRed;
    l->Visible = false;
    return l;
  };
  frm14_lbl_Tab2 = marke("frm14_lbl_Tab2", 12);
  frm14_lbl_Tab3 = marke("frm14_lbl_Tab3", 230);
  frm14_lbl_Tab4 = marke("frm14_lbl_Tab4", 330);
  frm14_btnBeenden = Knopf(this, this, "frm14_btnBeenden", "Beenden", 700, 480, 120);
  // Esc closes the editor through this button. The quick type box switches the property off while
  // it is open, so that Esc does not end the whole editor.
  frm14_btnBeenden->Cancel = true;
  frm14_btnBeenden->OnClick = Klick(&TForm14::frm14_btnBeendenClick);

  auto timer = [this](const char* name, int ms, TNotifyEvent h) { return Zeitgeber(this, name, ms, std::move(h)); };
  // The intervals are in milliseconds. The 2000 of the quick-info timer is a starting value; the
  // track bar of the options replaces it with the chosen seconds times 1000.
  frm14_tmrStart = timer("frm14_tmrStart", 250, Klick(&TForm14::frm14_tmrStartTimer));
  frm14_tmrWechsel = timer("frm14_tmrWechsel", 100, Klick(&TForm14::frm14_tmrWechselTimer));
  frm14_tmrQuick = timer("frm14_tmrQuick", 2000, Klick(&TForm14::frm14_tmrQuickTimer));
}

// Tab "Schrankdaten": the data grid and its input box.
void TForm14::DatenseiteBauen() {
  TTabSheet* d = frm14_tab2_Daten;
  frm14_btn2_Grafik = Knopf(this, d, "frm14_btn2_Grafik", "&Grafikauswahl...", 8, 2, 110);
  frm14_btn2_SchrDaten = Knopf(this, d, "frm14_btn2_SchrDaten", "A&ktualisieren", 123, 2, 100);
  frm14_btn2_SchrDaten->OnClick = Klick(&TForm14::frm14_btn2_SchrDatenClick);
  frm14_chk2_Pruefen = Neu<TCheckBox>(this, d, "frm14_chk2_Pruefen", 235, 6, 150, 17);
  frm14_chk2_Pruefen->Caption = "Grafikdateien &prüfen";
  frm14_chk2_Pruefen->OnClick = Klick(&TForm14::frm14_chk2_PruefenClick);
  frm14_img2_Export = kit::NeuesSymbol(this, d, "frm14_img2_Export", 700, 6, 109, "Exportieren");
  frm14_img2_Export->OnClick = Klick(&TForm14::frm14_img2_ExportClick);
  frm14_img2_HTML = kit::NeuesSymbol(this, d, "frm14_img2_HTML", 718, 6, 117, "HTML Dokument mit Links erstellen");
  frm14_img2_HTML->OnClick = Klick(&TForm14::frm14_img2_HTMLClick);
  frm14_img2_Hilfe = kit::NeuesSymbol(this, d, "frm14_img2_Hilfe", 736, 6, 58, "Aktuelle Hilfe");
  frm14_grd2_Schrank = Gitter(this, d, "frm14_grd2_Schrank", 3, 36, 8, 30, 740, 310);
  TStringGrid* g2 = frm14_grd2_Schrank;
  // Row 0 is no title row here. Its cell [1][0] holds the complete rack record, which Datensatz
  // reads and DatensatzSetzen writes.
  g2->FixedRows = 0;
  g2->FixedCols = 1;
  g2->FixedColor = farbe::kHellblau;
  g2->DefaultRowHeight = 18;
  g2->ColWidths[0] = 125;
  g2->ColWidths[1] = 250;
  g2->ColWidths[2] = 500;
  g2->ShowHint = true;
  g2->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm14_grd2_SchrankDrawCell(s, c, r, rc, st);
  };
  g2->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm14_grd2_SchrankMouseDown(s, b, sh, x, y);
  };
  g2->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { frm14_grd2_SchrankMouseMove(s, sh, x, y); };
  g2->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm14_grd2_SchrankSelectCell(s, c, r, ok); };
  // The input box lies hidden above the grid and is a child of the tab, not of the grid.
  frm14_pan2_Eingabe = Neu<TPanel>(this, d, "frm14_pan2_Eingabe", 134, 60, 420, 26);
  frm14_pan2_Eingabe->Caption = "";
  frm14_pan2_Eingabe->Color = farbe::kHellblau;
  frm14_pan2_Eingabe->Visible = false;
  TPanel* e = frm14_pan2_Eingabe;
  frm14_cb2_Bereiche = Auswahlliste(this, e, "frm14_cb2_Bereiche", 2, 2, 248, csDropDown);
  frm14_cb2_Bereiche->AutoDropDown = true;
  frm14_cb2_Bereiche->OnExit = Klick(&TForm14::frm14_cb2_BereicheExit);
  frm14_img2_EingabeOK = kit::NeuesSymbol(this, e, "frm14_img2_EingabeOK", 255, 5, 63, "Auswahl übernehmen");
  frm14_img2_EingabeOK->OnClick = Klick(&TForm14::frm14_img2_EingabeOKClick);
  frm14_img2_EingabeNo = kit::NeuesSymbol(this, e, "frm14_img2_EingabeNo", 273, 5, 64, "Eingabe abbrechen/löschen");
  frm14_img2_EingabeNo->OnClick = Klick(&TForm14::frm14_img2_EingabeNoClick);
  frm14_img2_EingabeEdit = kit::NeuesSymbol(this, e, "frm14_img2_EingabeEdit", 291, 5, 15, "Auswahltexte bearbeiten");
  frm14_img2_EingabeEdit->OnClick = Klick(&TForm14::frm14_img2_EingabeEditClick);
  // The two text buttons repeat the icons beside them and use the same handlers.
  frm14_btn2_EingabeOK = Knopf(this, e, "frm14_btn2_EingabeOK", "OK", 312, 1, 50);
  frm14_btn2_EingabeOK->OnClick = Klick(&TForm14::frm14_img2_EingabeOKClick);
  frm14_btn2_EingabeNo = Knopf(this, e, "frm14_btn2_EingabeNo", "Cancel", 365, 1, 50);
  frm14_btn2_EingabeNo->OnClick = Klick(&TForm14::frm14_img2_EingabeNoClick);
}

// Tab "Schrankaufbau": its commands and the layout grid.
void TForm14::AufbauseiteBauen() {
  TTabSheet* a = frm14_tab6_Aufbau;
  frm14_btn6_Aktuell = Knopf(this, a, "frm14_btn6_Aktuell", "A&ktualisieren", 8, 2, 95);
  frm14_btn6_Aktuell->OnClick = Klick(&TForm14::frm14_btn6_AktuellClick);
  frm14_lbl6_Hoehe = Label(this, a, "frm14_lbl6_Hoehe", "Höhe je Panel:", 112, 8, 75);
  frm14_trb6_SchrHoehe = Neu<TTrackBar>(this, a, "frm14_trb6_SchrHoehe", 192, 2, 118, 24);
  // The lower bound of 5 matches FormShow, which raises a smaller stored height to 5 before it
  // sets the position.
  frm14_trb6_SchrHoehe->Min = 5;
  frm14_trb6_SchrHoehe->Max = 50;
  frm14_trb6_SchrHoehe->Frequency = 5;
  frm14_trb6_SchrHoehe->LineSize = 5;
  frm14_trb6_SchrHoehe->ShowHint = true;
  frm14_trb6_SchrHoehe->OnChange = Klick(&TForm14::frm14_trb6_SchrHoeheChange);
  frm14_btn6_Reset = Knopf(this, a, "frm14_btn6_Reset", "Undo", 315, 2, 60);
  frm14_btn6_Reset->Hint = "Letzte Änderung(en) rückgängig";
  frm14_btn6_Reset->ShowHint = true;
  frm14_btn6_Reset->Enabled = false;
  frm14_btn6_Reset->OnClick = Klick(&TForm14::frm14_btn6_ResetClick);
  frm14_img6_Optionen = kit::NeuesSymbol(this, a, "frm14_img6_Optionen", 385, 6, 91, "Optionen einstellen");
  frm14_img6_Optionen->OnClick = Klick(&TForm14::frm14_img6_OptionenClick);
  frm14_imgStruktur = kit::NeuesSymbol(this, a, "frm14_imgStruktur", 403, 6, 119, "Strukturübersicht (PDF)");
  frm14_imgStruktur->OnClick = Klick(&TForm14::frm14_imgStrukturClick);
  frm14_img6_Hilfe = kit::NeuesSymbol(this, a, "frm14_img6_Hilfe", 421, 6, 58, "Aktuelle Hilfe");
  // A hidden list box serves as the undo stack. PanelEintragen appends the record as it was before
  // a change, and the undo button takes the last one off.
  frm14_lb6_Reset = Neu<TListBox>(this, a, "frm14_lb6_Reset", 530, 2, 200, 40);
  frm14_lb6_Reset->Visible = false;

  // The grid is created with five rows, four head rows and one slot row; code that walks the slots
  // starts at row 4.
  frm14_grd6_Schrank = Gitter(this, a, "frm14_grd6_Schrank", 15, 5, 8, 30, 560, 310);
  TStringGrid* g6 = frm14_grd6_Schrank;
  g6->FixedRows = 1;
  g6->FixedCols = 1;
  g6->DefaultColWidth = 60;
  g6->DefaultRowHeight = 15;
  g6->FixedColor = farbe::kHellblau;
  g6->GridLineWidth = 0;
  // Row selection marks a slot as a whole, and cells cannot be edited in place. Columns can be
  // dragged to a new width, and FormClose stores the width of column 7.
  g6->Options = TGridOptions{goFixedVertLine, goFixedHorzLine, goRowSelect, goColSizing};
  g6->Font->Name = "Small Fonts";
  g6->Font->Height = -8;
  g6->Font->Color = clNavy;
  g6->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm14_grd6_SchrankDrawCell(s, c, r, rc, st);
  };
  g6->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm14_grd6_SchrankMouseDown(s, b, sh, x, y);
  };
  g6->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { frm14_grd6_SchrankMouseMove(s, sh, x, y); };
  g6->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm14_grd6_SchrankSelectCell(s, c, r, ok); };
}

// The panel input right of the layout grid.
void TForm14::PaneleingabeBauen() {
  TTabSheet* a = frm14_tab6_Aufbau;
  // The box, the "Weitere Paneldaten" button and the line group below it fit into the tab at the
  // window's least size (a tab 393 pixels high): the position and the port count share a row.
  frm14_pan6_Box1 = Neu<TPanel>(this, a, "frm14_pan6_Box1", 575, 30, 200, 290);
  frm14_pan6_Box1->Caption = "";
  TPanel* x = frm14_pan6_Box1;
  TLabel* titel = Label(this, x, "frm14_lbl6_Titel", "Aktuelle Paneldaten:", 6, 2, 186);
  titel->AutoSize = false;
  titel->Width = 186;
  titel->Font->Style = TFontStyles() << fsBold;
  Label(this, x, "frm14_lbl6_Position", "Aktuelle Position:", 6, 17, 100);
  frm14_ed6_Info = Neu<TEdit>(this, x, "frm14_ed6_Info", 6, 31, 100, 21);
  // The user cannot type here, but each text set by the program fires the handler below, which
  // enables or disables the input controls by the slot number in it.
  frm14_ed6_Info->ReadOnly = true;
  frm14_ed6_Info->OnChange = Klick(&TForm14::frm14_ed6_InfoChange);
  Label(this, x, "frm14_lbl6_ObenUnten", "Anzahl Höheneinheiten:", 6, 53, 150);
  frm14_cb6_ObenUnten = Auswahlliste(this, x, "frm14_cb6_ObenUnten", 6, 67, 186, csOwnerDrawFixed);
  frm14_cb6_ObenUnten->Color = farbe::kGelbgruen;
  frm14_cb6_ObenUnten->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm14_cb6_ObenUntenDrawItem(c, i, r, s);
  };
  // The colour handler is enough here, since it does no more than show the change mark.
  frm14_cb6_ObenUnten->OnChange = Klick(&TForm14::frm14_cl6_FarbenChange);
  Label(this, x, "frm14_lbl6_Typ", "Panel / Typ:", 6, 89, 150);
  frm14_cb6_PanelTyp = Auswahlliste(this, x, "frm14_cb6_PanelTyp", 6, 103, 186, csOwnerDrawFixed);
  frm14_cb6_PanelTyp->OnChange = Klick(&TForm14::frm14_cb6_PanelTypChange);
  frm14_cb6_PanelTyp->OnEnter = Klick(&TForm14::frm14_cb6_PanelTypEnter);
  frm14_cb6_PanelTyp->OnExit = Klick(&TForm14::frm14_cb6_PanelTypExit);
  frm14_cb6_PanelTyp->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm14_cb6_PanelTypDrawItem(c, i, r, s);
  };
  frm14_lbl6_AnzPort = Label(this, x, "frm14_lbl6_AnzPort", "Portanzahl:", 112, 17, 80);
  frm14_cb6_AnzPort = Auswahlliste(this, x, "frm14_cb6_AnzPort", 112, 31, 80, csOwnerDrawFixed);
  frm14_cb6_AnzPort->OnChange = Klick(&TForm14::frm14_cb6_AnzPortChange);
  frm14_cb6_AnzPort->OnEnter = Klick(&TForm14::frm14_cb6_AnzPortEnter);
  // Leaving the port box hides the preview in the same way as leaving the type box.
  frm14_cb6_AnzPort->OnExit = Klick(&TForm14::frm14_cb6_PanelTypExit);
  frm14_cb6_AnzPort->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm14_cb6_AnzPortDrawItem(c, i, r, s);
  };
  frm14_lbl6_Name = Label(this, x, "frm14_lbl6_Name", "Panelbezeichnung:", 6, 125, 150);
  frm14_ed6_Panelname = Neu<TEdit>(this, x, "frm14_ed6_Panelname", 6, 139, 186, 21);
  frm14_ed6_Panelname->OnChange = Klick(&TForm14::frm14_ed6_PanelnameChange);
  frm14_ed6_Panelname->OnExit = Klick(&TForm14::frm14_ed6_PanelnameExit);
  frm14_ed6_Panelname->OnKeyPress = [this](TObject* s, char& k) { frm14_ed6_PanelnameKeyPress(s, k); };
  frm14_lbl6_Farbe = Label(this, x, "frm14_lbl6_Farbe", "Panel Hintergrundfarbe:", 6, 161, 150);
  frm14_cl6_Farben = Neu<TColorBox>(this, x, "frm14_cl6_Farben", 6, 175, 186, 21);
  frm14_cl6_Farben->OnChange = Klick(&TForm14::frm14_cl6_FarbenChange);
  frm14_lbl6_Komponente = Label(this, x, "frm14_lbl6_Komponente", "Sonder-/Aktive Komponente:", 6, 197, 186);
  frm14_ed6_Kommentar = Neu<TEdit>(this, x, "frm14_ed6_Kommentar", 6, 211, 106, 21);
  // The text is set by the component choice, by a paste or by the program, so its form "AK = key"
  // can be relied on when the key is cut out again.
  frm14_ed6_Kommentar->ReadOnly = true;
  frm14_btn6_AKAuswahl = Knopf(this, x, "frm14_btn6_AKAuswahl", "Komponentenaus&wahl...", 6, 234, 186);
  frm14_img6_AKHinweis =
      kit::NeuesSymbol(this, x, "frm14_img6_AKHinweis", 178, 213, 81, "Aktive Komponente aus der Liste auswählen");
  frm14_lbl6_AKDatei = Label(this, x, "frm14_lbl6_AKDatei", "AK: Keine Zuordnung", 6, 262, 186);
  frm14_lbl6_AKDatei->Visible = false;
  // Holds the line data of the panel in the input, without being shown. The paste fills it from
  // field 7 and the apply writes it back there.
  frm14_lbl6_Leitung = Label(this, x, "frm14_lbl6_Leitung", "", 6, 0, 10);
  frm14_lbl6_Leitung->Visible = false;
  // The two labels carry the slot number and the height unit that PanelEintragen stores in fields
  // 1 and 2. FormShow shows them in debug mode only, but they must be kept correct at all times.
  frm14_lbl6_Panel = Label(this, x, "frm14_lbl6_Panel", "0", 160, 4, 20);
  frm14_lbl6_HE = Label(this, x, "frm14_lbl6_HE", "0", 185, 4, 20);
  frm14_btn6_Ok2 = Knopf(this, x, "frm14_btn6_Ok2", "  OK", 6, 261, 52);
  frm14_btn6_Ok2->OnClick = Klick(&TForm14::frm14_btn6_Ok2Click);
  frm14_btn6_PanLeer = Knopf(this, x, "frm14_btn6_PanLeer", "Löschen", 62, 261, 58);
  frm14_btn6_PanLeer->Hint = "Aktuelles Panel löschen";
  frm14_btn6_PanLeer->OnClick = Klick(&TForm14::frm14_btn6_PanLeerClick);
  frm14_img6_PanLeer = kit::NeuesSymbol(this, x, "frm14_img6_PanLeer", 124, 265, 64, "Aktuelles Panel löschen");
  frm14_img6_PanLeer->OnClick = Klick(&TForm14::frm14_btn6_PanLeerClick);
  frm14_lblGeaendert = Label(this, x, "frm14_lblGeaendert", "geändert", 144, 266, 52);
  frm14_lblGeaendert->AutoSize = false;
  frm14_lblGeaendert->Width = 52;
  frm14_lblGeaendert->Transparent = false;
  frm14_lblGeaendert->Color = clLime;
  frm14_lblGeaendert->Visible = false;
  // This button and the line group below are children of the tab, not of the input box. They are
  // therefore moved separately on resizing and are not covered when the box is disabled.
  frm14_btn6_Weitere = Knopf(this, a, "frm14_btn6_Weitere", "&Weitere Paneldaten...", 575, 322, 200);
  frm14_grp6_Netz = Neu<TGroupBox>(this, a, "frm14_grp6_Netz", 575, 350, 200, 42);
  frm14_grp6_Netz->Caption = "Netz-/Leitungsdaten je Port:";
  frm14_btn6_Leitung = Knopf(this, frm14_grp6_Netz, "frm14_btn6_Leitung", "Lei&tungen je Port...", 8, 14, 184);
}

// Above the layout grid: the preview of the chosen type, the options, the quick type box, the quick
// info and the observer panel.
void TForm14::AufbauFensterBauen() {
  TTabSheet* a = frm14_tab6_Aufbau;
  frm14_pan6_Vorschau = Neu<TPanel>(this, a, "frm14_pan6_Vorschau", 170, 100, 400, 25);
  frm14_pan6_Vorschau->Caption = "";
  frm14_pan6_Vorschau->Visible = false;
  // Created with the same 15 columns and 5 rows as the layout grid, so the preview can put its
  // values into row 4 under the usual column numbers.
  frm14_grd6_Vorschau = Gitter(this, frm14_pan6_Vorschau, "frm14_grd6_Vorschau", 15, 5, 0, 0, 400, 25);
  frm14_grd6_Vorschau->FixedRows = 0;
  frm14_grd6_Vorschau->FixedCols = 0;
  frm14_grd6_Vorschau->ScrollBars = ssNone;
  frm14_grd6_Vorschau->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm14_grd6_VorschauDrawCell(s, c, r, rc, st);
  };
  frm14_pan6_SchrankOpts = Neu<TPanel>(this, a, "frm14_pan6_SchrankOpts", 300, 28, 260, 250);
  frm14_pan6_SchrankOpts->Caption = "";
  frm14_pan6_SchrankOpts->Visible = false;
  frm14_chk6_SchrankOpts = Neu<TCheckListBox>(this, frm14_pan6_SchrankOpts, "frm14_chk6_SchrankOpts", 2, 2, 255, 190);
  // The first text is a heading, so the ten options have the indexes 1 to 10. The flag table in
  // frm14_chk6_SchrankOptsClickCheck lists its members in this same order; an option added or
  // moved here must be added or moved there.
  for (const char* t :
       {"     Optionen:", "Ports nummerieren", "Schrankhintergrund einfärben", "Sicherheitsabfrage bei Änderungen",
        "Autom. Eintragen von Änderungen", "AK-Komponenten zeichnen", "Keine Leerstellen im Panelnamen",
        "Paneltyp mit Vorschaufenster", "Panelinfospalten (1..3) ausblenden", "Quickinfo für Panels zeigen",
        "Quickinfo nicht für Leitungen"})
    frm14_chk6_SchrankOpts->Items->Add(t);
  frm14_chk6_SchrankOpts->Header[0] = true;
  frm14_chk6_SchrankOpts->OnClickCheck = Klick(&TForm14::frm14_chk6_SchrankOptsClickCheck);
  frm14_lbl6_QuickInfo = Label(this, frm14_pan6_SchrankOpts, "frm14_lbl6_QuickInfo", "Verzögerung Sek.:", 6, 200, 95);
  frm14_trb6_QuickInfo = Neu<TTrackBar>(this, frm14_pan6_SchrankOpts, "frm14_trb6_QuickInfo", 100, 196, 150, 24);
  // The bar counts in whole seconds, from 1 to 10.
  frm14_trb6_QuickInfo->Min = 1;
  frm14_trb6_QuickInfo->Max = 10;
  frm14_trb6_QuickInfo->ShowHint = true;
  frm14_trb6_QuickInfo->OnChange = Klick(&TForm14::frm14_trb6_QuickInfoChange);

  frm14_pan6_Panel = Neu<TPanel>(this, a, "frm14_pan6_Panel", 200, 120, 230, 60);
  frm14_pan6_Panel->Caption = "";
  frm14_pan6_Panel->Visible = false;
  // Has no change handler of its own. The choice counts once OK copies its index into the type
  // list of the input box.
  frm14_cb6_PanelTyp1 = Auswahlliste(this, frm14_pan6_Panel, "frm14_cb6_PanelTyp1", 4, 4, 200, csOwnerDrawFixed);
  frm14_cb6_PanelTyp1->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm14_cb6_PanelTypDrawItem(c, i, r, s);
  };
  frm14_img6_PanelLoe1 =
      kit::NeuesSymbol(this, frm14_pan6_Panel, "frm14_img6_PanelLoe1", 208, 7, 64, "Aktuelles Panel löschen");
  frm14_img6_PanelLoe1->OnClick = Klick(&TForm14::frm14_img6_PanelLoe1Click);
  frm14_btn6_PanelOK = Knopf(this, frm14_pan6_Panel, "frm14_btn6_PanelOK", "&OK", 4, 30, 70);
  frm14_btn6_PanelOK->OnClick = Klick(&TForm14::frm14_pan6_PanelOKClick);
  frm14_btn6_PanelCancel = Knopf(this, frm14_pan6_Panel, "frm14_btn6_PanelCancel", "&Abbrechen", 80, 30, 80);
  frm14_btn6_PanelCancel->OnClick = Klick(&TForm14::frm14_pan6_PanelCancelClick);

  frm14_panS6_SchrInfo = Neu<TPanel>(this, a, "frm14_panS6_SchrInfo", 100, 100, 300, 150);
  frm14_panS6_SchrInfo->Caption = "";
  frm14_panS6_SchrInfo->Visible = false;
  frm14_rtfS6_SchrInfo = Neu<TRichEdit>(this, frm14_panS6_SchrInfo, "frm14_rtfS6_SchrInfo", 2, 2, 296, 146);
  frm14_cbS6_SchrCanvas = Auswahlliste(this, frm14_panS6_SchrInfo, "frm14_cbS6_SchrCanvas", 0, 0, 10, csDropDown);
  frm14_cbS6_SchrCanvas->Visible = false;
  frm14_rtfS6_SchrInfo->OnDblClick = Klick(&TForm14::frm14_rtfS6_SchrInfoDblClick);
  frm14_rtfS6_SchrInfo->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm14_rtfS6_SchrInfoMouseDown(s, b, sh, x, y);
  };
  frm14_panBeModus = Neu<TPanel>(this, a, "frm14_panBeModus", 575, 0, 200, 41);
  frm14_panBeModus->Caption = "Beobachtermodus aktiv";
  frm14_panBeModus->Color = clSkyBlue;
  frm14_panBeModus->Font->Color = clBlue;
  frm14_panBeModus->Visible = false;
}

// Tabs "Standortplan", "Etagenplan", "Foto": the file line and the help image (the plan pages show
// the pictures).
void TForm14::PlanseitenBauen() {
  // A row names one page and holds the addresses of the form's fields for its label and help icon.
  // The loop below writes the new controls through these addresses, so a further picture page
  // needs one more row.
  struct Bildseite {
    TTabSheet* seite;
    const char* datei;
    const char* hilfe;
    TLabel** label;
    TImage** bild;
  } seiten[] = {{frm14_tab3_Standort, "frm14_lblTab3_5", "frm14_imgS3_Hilfe", &frm14_lblTab3_5, &frm14_imgS3_Hilfe},
                {frm14_tab4_Etage, "frm14_lblTab4_5", "frm14_imgS4_Hilfe", &frm14_lblTab4_5, &frm14_imgS4_Hilfe},
                {frm14_tab7_Foto, "frm14_lblTab7_5", "frm14_imgS7_Hilfe", &frm14_lblTab7_5, &frm14_imgS7_Hilfe}};
  for (const Bildseite& s : seiten) {
    Label(this, s.seite, (String(s.datei) + "L").c_str(), "Grafikdatei: ", 8, 350, 70);
    *s.label = Label(this, s.seite, s.datei, "", 80, 350, 600);
    *s.bild = kit::NeuesSymbol(this, s.seite, s.hilfe, 736, 6, 58, "Aktuelle Hilfe");
  }
}

// Tab "Inhalt": the report choice and the report.
void TForm14::InhaltseiteBauen() {
  TTabSheet* in = frm14_tab5_Inhalt;
  frm14_cb5_Funktion = Auswahlliste(this, in, "frm14_cb5_Funktion", 8, 4, 250, csOwnerDrawFixed);
  // The report number stands in the first two characters and is read from there; the text behind
  // it is free. The empty entries are separators and start no report.
  for (const char* t : {"01  Schrankinhalt Kurzform", "02  Schrankinhalt Langform", "", "05  Schrankleitungen",
                        "06  Leitungen je Port", "07  Geräte je Port", "", "10 Schrankgrunddaten"})
    frm14_cb5_Funktion->Items->Add(t);
  // Set before PanelDialogeBauen connects the change handler. OK needs no extra step, as the first
  // entry is a valid report.
  frm14_cb5_Funktion->ItemIndex = 0;
  frm14_cb5_Funktion->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm14_cb5_FunktionDrawItem(c, i, r, s);
  };
  frm14_btn5_OK = Knopf(this, in, "frm14_btn5_OK", "&OK", 265, 2, 60);
  frm14_btn5_OK->OnClick = Klick(&TForm14::frm14_btn5_OKClick);
  frm14_img5_Export = kit::NeuesSymbol(this, in, "frm14_img5_Export", 718, 6, 109, "Exportieren");
  frm14_img5_Export->OnClick = Klick(&TForm14::frm14_img5_ExportClick);
  frm14_img5_Hilfe = kit::NeuesSymbol(this, in, "frm14_img5_Hilfe", 736, 6, 58, "Aktuelle Hilfe");
  frm14_rtf5_Anzeige = Neu<TRichEdit>(this, in, "frm14_rtf5_Anzeige", 8, 30, 740, 310);
  frm14_rtf5_Anzeige->ReadOnly = true;
}

// The box of a new rack: name and height units.
void TForm14::NeuerSchrankBauen() {
  frm14_panN_Daten = Neu<TPanel>(this, this, "frm14_panN_Daten", 10, 6, 520, 230);
  frm14_panN_Daten->Caption = "";
  frm14_panN_Daten->Visible = false;
  frm14_grpN_Daten = Neu<TGroupBox>(this, frm14_panN_Daten, "frm14_grpN_Daten", 4, 4, 512, 222);
  TGroupBox* n = frm14_grpN_Daten;
  Label(this, n, "frm14_lblN_Name", "Bezeichung:", 10, 24, 80);
  frm14_edN_Name = Neu<TEdit>(this, n, "frm14_edN_Name", 95, 20, 250, 21);
  frm14_edN_Name->OnKeyPress = [this](TObject* s, char& k) { frm14_edN_NameKeyPress(s, k); };
  frm14_edN_Name->OnChange = Klick(&TForm14::frm14_edN_NameChange);
  Label(this, n, "frm14_lblN_HE", "Anzahl HE:", 10, 52, 80);
  // Stays empty here; the start timer fills it with the heights in steps of a half unit.
  frm14_cbN_HE = Auswahlliste(this, n, "frm14_cbN_HE", 95, 48, 80, csDropDownList);
  Label(this, n, "frm14_lblN_1", "Vertikale Ausrichtung (1 HE = 2 Panelhöhen)", 185, 52, 300);
  Label(this, n, "frm14_lblN_2", "Ein Standard 19'' Schrank hat in der Regel 42 HE (Höheneinheiten).", 10, 80, 490);
  TLabel* grenzen =
      Label(this, n, "frm14_lblN_3",
            "Ein neuer Schrank kann max. 50 HE und max. 100 Panels á 0.5 HE mit max. 999 Ports je Panel haben (Stand "
            "01/2013).",
            10, 100, 490);
  grenzen->WordWrap = true;
  grenzen->Height = 30;
  Label(this, n, "frm14_lblN_4", "Diese Zeichen sind nicht erlaubt:  ( ) [ ] | ' ` ´", 10, 136, 490);
  frm14_btnN_OK = Knopf(this, n, "frm14_btnN_OK", "&OK", 290, 185, 100);
  frm14_btnN_OK->OnClick = Klick(&TForm14::frm14_btnN_OKClick);
  frm14_btnN_Abbrechen = Knopf(this, n, "frm14_btnN_Abbrechen", "&Abbrechen", 400, 185, 100);
  frm14_btnN_Abbrechen->OnClick = Klick(&TForm14::frm14_btnN_AbbrechenClick);
  frm14_imgN_Hilfe = kit::NeuesSymbol(this, n, "frm14_imgN_Hilfe", 470, 16, 58, "Hilfe Schrankaufbau");
  frm14_imgN_Struktur = kit::NeuesSymbol(this, n, "frm14_imgN_Struktur", 450, 16, 119, "Strukturübersicht (PDF)");
  frm14_imgN_Struktur->OnClick = Klick(&TForm14::frm14_imgStrukturClick);
}

// ---- Shared state ----

String TForm14::Datensatz() const { return frm14_grd2_Schrank->Cells[1][0]; }

// The record is kept twice: in the grid cell read by Datensatz and in the label read by the panel
// apply and the refresh. Changing the record through this method keeps the two equal.
void TForm14::DatensatzSetzen(const String& satz) {
  frm14_grd2_Schrank->Cells[1][0] = satz;
  frm14_lbl6_Daten->Caption = satz;
  frm14_grd2_Schrank->Invalidate();
}

// The list shows the name followed by a bracketed part, and the cut is made at the first " (".
// "R12 (42 HE)" gives "R12"; a text without a bracket comes back whole, apart from outer blanks.
String TForm14::SchrankName() const {
  const String t = frm14_cbSchrank->Text();
  const int p = Pos(" (", t);
  return Trim(p > 0 ? Copy(t, 1, p - 1) : t);
}

// The visible store button is itself the record of unsaved changes; there is no separate flag.
// Code that shows or hides this button changes the answer, and with it the locking, the question
// on leaving and the rack choice.
bool TForm14::Ungespeichert() const { return frm14_btn2_Eintragen->Visible(); }

// The state without open changes. With an empty rack list only creating a new rack remains
// possible, and the choice is disabled.
void TForm14::Browsen() {
  const bool eintraege = frm14_cbSchrank->Items->Count > 0;
  frm14_btn2_Abbruch->Visible = false;
  frm14_btn2_Eintragen->Visible = false;
  frm14_btn2_Loeschen->Visible = eintraege;
  frm14_btn2_Kopieren->Visible = eintraege;
  frm14_btn2_Neu->Visible = true;
  frm14_cbSchrank->Enabled = eintraege;
}

// The state with open changes. The rack choice is locked and deleting, copying and creating are
// hidden, so the user must store or discard before turning to another rack.
void TForm14::Geaendert() {
  frm14_cbSchrank->Enabled = false;
  frm14_btn2_Eintragen->Visible = true;
  frm14_btn2_Abbruch->Visible = true;
  for (TControl* c : std::initializer_list<TControl*>{frm14_btn2_Loeschen, frm14_btn2_Kopieren, frm14_btn2_Neu})
    c->Visible = false;
}

// ---- Showing ----

void TForm14::FormShow(TObject*) {
  RunGuarded("TForm14::FormShow()", [&] {
    // The settings come from the customer's ini file, the same one FormClose writes. The numbers
    // in the calls are the values for a first opening.
    TIniFile ini(Program()->zKundeIni);
    const char* s = "SchrEdit";
    int x = ini.ReadInteger(s, "KoordX", 10), y = ini.ReadInteger(s, "KoordY", 10);
    int w = ini.ReadInteger(s, "KoordB", 800), h = ini.ReadInteger(s, "KoordH", 600);
    einstellung::Lesen<SchrankEditorZustand>(ini, *this, Editorschluessel());
    // A stored width below 100 would leave the rack column too narrow to use, so it is raised
    // before it is applied to column 7.
    iSchrBreite6 = std::max(iSchrBreite6, 100);
    frm14_chk2_Pruefen->Checked = oFilePruefen;
    BildseitenEinstellungen(false);
    if (frm14_grd6_Schrank->ColCount > 7) frm14_grd6_Schrank->ColWidths[7] = iSchrBreite6;

    FensterPlatzieren(this, x, y, w, h, 850, 550);

    // The editor can be opened from Form28 or from the main window. Whichever it is gets disabled
    // while the editor is open, and iAufrufer remembers it, so that FormClose enables the same one
    // again.
    TCustomForm* gebaeude = Formular("Form28");
    if (gebaeude && Screen->ActiveForm == gebaeude) {
      gebaeude->Enabled = false;
      iAufrufer = 28;
    } else {
      if (TForm* haupt = Hauptfenster()) haupt->Enabled = false;
      iAufrufer = 1;
    }
    frm14_panBeModus->Height = 41;
    frm14_trb6_SchrHoehe->Position = std::max(iEditorPanelHoehe, 5);
    // Called by hand because setting the bar to the position it already has fires no change, and
    // the hint and the row heights must be set on each opening.
    frm14_trb6_SchrHoeheChange(frm14_trb6_SchrHoehe);
    frm14_lbl6_HE->Visible = Debug();
    frm14_lbl6_Panel->Visible = Debug();
    // The requested page is used only when such an index exists; otherwise the current page stays.
    // The Tag then returns to 1, so a request holds for one opening.
    const int seite = frm14_tabReiter->Tag;
    if (seite >= 0 && seite < frm14_tabReiter->PageCount) frm14_tabReiter->ActivePageIndex = seite;
    frm14_tabReiter->Tag = 1;
    Application->ProcessMessages();
    // The lists and the rack are loaded by the timer, after the window has been shown and painted.
    frm14_tmrStart->Enabled = true;
  });
}

void TForm14::frm14_tmrStartTimer(TObject*) {
  frm14_tmrStart->Enabled = false;
  // The Tag says what to do and is cleared before the work starts, so a later plain start is not
  // taken for a special one. 0 and 1 lead to the full loading below.
  const int tag = frm14_tmrStart->Tag;
  frm14_tmrStart->Tag = 0;
  // Tag 99: the picture choice of the field in frm14_btn2_Grafik's Tag; 7, 8, 12: that field's picture.
  if (tag == 99) {
    frm14_btn2_GrafikClick(frm14_btn2_Grafik);
    return;
  }
  if (tag == 7 || tag == 8 || tag == 12) {
    BildseitenAktualisieren(tag);
    return;
  }
  RunGuarded("TForm14::frm14_tmrStartTimer()", [&] {
    // In debug mode the cells of the preview grid get a visible size. Otherwise they collapse to
    // nothing, and the preview sets the one row and column it needs itself.
    frm14_grd6_Vorschau->DefaultRowHeight = Debug() ? 15 : 0;
    frm14_grd6_Vorschau->DefaultColWidth = Debug() ? 10 : 0;
    // The rack commands stay hidden and the choice disabled until the lists are loaded, so no
    // command can run on a half-filled editor.
    for (TControl* c : std::initializer_list<TControl*>{frm14_btn2_Abbruch, frm14_btn2_Eintragen, frm14_btn2_Loeschen,
                                                        frm14_btn2_Kopieren, frm14_btn2_Neu})
      c->Visible = false;
    frm14_cbSchrank->Enabled = false;
    // Tag 99 loads the check boxes from the settings read by FormShow. Without it the handler
    // would do the reverse and overwrite the settings with the boxes.
    frm14_chk6_SchrankOpts->Tag = 99;
    frm14_chk6_SchrankOptsClickCheck(frm14_chk6_SchrankOpts);

    TStrings* he = frm14_cbN_HE->Items;
    he->Clear();
    he->Add("0,5");
    // Adds n and n plus a half on each pass, written with a decimal comma: "1", "1,5", "2", "2,5"
    // and so on after the leading "0,5".
    for (int n = 1; n <= 50; ++n) {
      he->Add(IntToStr(n));
      he->Add(IntToStr(n) + ",5");
    }

    TStrings* typen = frm14_cb6_PanelTyp->Items;
    TStrings* ports = frm14_cb6_AnzPort->Items;
    typen->Clear();
    ports->Clear();
    // With a connection the choices come from the database tables; without one the built-in lists
    // are used, so the editor still opens with usable boxes.
    if (Verbunden()) {
      TStringList liste;
      DB_TabelleLesen(67, 0, "SELECT * FROM `paneltypen` ORDER BY `01_Bezeichnung` ASC", "|", &liste);
      for (int i = 0; i < liste.Count; ++i) typen->Add(liste.Strings[i]);
      TStringList anzahl;
      DB_TabelleLesen(67, 0, "SELECT * FROM `panelanzahl`", "|", &anzahl);
      for (int i = 0; i < anzahl.Count; ++i) ports->Add(anzahl.Strings[i]);
    } else {
      AusSatz(typen, kTypenOhneDB, 98);
      AusSatz(ports, kPortsOhneDB, 29);
    }
    // Searches again after each removal until the name is gone, so repeated entries are removed
    // too. This also takes "Aktive_Komponenten_Unten" out of the built-in list.
    for (const char* weg : {"Aktive_Komponenten_Mitte", "Aktive_Komponenten_Oben", "Aktive_Komponenten_Unten"})
      for (int i = typen->IndexOf(weg); i >= 0; i = typen->IndexOf(weg)) typen->Delete(i);

    // The rack list has to be up to date before the search below, which yields an index into it.
    frm14_btnListeAktClick(frm14_btnListeAkt);
    Application->ProcessMessages();

    // The rack to show: the main window's rack, the device tab's rack, or the one an opener named.
    String name;
    if (Schrankhost()) name = Schrankhost()->AktuellerSchrank();
    if (SchrankHost* h = Schrankhost()) h->GeraeteSchrankGezeigt(name);
    // A name passed by an opener takes precedence over the main window's current rack.
    if (tag == 1) name = frm14_lblSchrankTag->Caption();
    int index = -1;
    // A placeholder in brackets is not searched for. The blank added to both texts keeps a short
    // name from matching a longer one: "R1 " is found in "R1 (42 HE) " but not in "R10 (42 HE) ".
    // The loop ends at the first hit.
    if (Pos("[", name) == 0)
      for (int i = 0; i < frm14_cbSchrank->Items->Count && index < 0; ++i)
        if (Pos(name + " ", frm14_cbSchrank->Items->Strings[i] + " ") > 0) index = i;
    // A rack that is not found falls back to the first entry.
    if (index < 0) index = 0;
    if (Debug())
      ShowMessage("Schrankeditor::tmrStart\r\rMarkierter Schrank zName: >" + name +
                  "<\r\rIndex iInd: " + IntToStr(index));
    // With an empty list even index 0 is out of range, and -1 leaves the box without a choice. The
    // change handler is then called directly, since the assignment does not fire it.
    frm14_cbSchrank->ItemIndex = index < frm14_cbSchrank->Items->Count ? index : -1;
    frm14_cbSchrankChange(frm14_cbSchrank);
  });
}

void TForm14::frm14_tmrWechselTimer(TObject*) {
  // The timer carries out one order, given by its Tag, and then stops. Tag and timer are reset
  // before the work, so that an order given while it runs is not wiped out at the end.
  const int tag = frm14_tmrWechsel->Tag;
  frm14_tmrWechsel->Tag = 0;
  frm14_tmrWechsel->Enabled = false;
  RunGuarded("TForm14::frm14_tmrWechselTimer()", [&] {
    switch (tag) {
      case 0:
        frm14_panS6_SchrInfo->Visible = false;
        // Brings the input box in line with the slot just selected.
        frm14_cb6_PanelTypChange(frm14_cb6_PanelTyp);
        break;
      case 1: {
        frm14_panS6_SchrInfo->Visible = false;
        // While the quick type box is open, Esc must not close the editor and Enter must not apply
        // the panel. The input box and the grid are disabled as well; frm14_pan6_PanelCancelClick
        // restores these four settings.
        frm14_btnBeenden->Cancel = false;
        frm14_btn6_Ok2->Default = false;
        frm14_pan6_Box1->Enabled = false;
        frm14_grd6_Schrank->Enabled = false;
        TStrings* quick = frm14_cb6_PanelTyp1->Items;
        quick->Clear();
        // The list is rebuilt entry by entry in the order of the type list, so that an index means
        // the same type in both. Only the spelling of the "USV" entry is changed.
        for (int i = 0; i < frm14_cb6_PanelTyp->Items->Count; ++i)
          quick->Add(StringReplace(String(frm14_cb6_PanelTyp->Items->Strings[i]), "USV_Notstrom", "USV-Notstrom", {}));
        frm14_cb6_PanelTyp1->ItemIndex = frm14_cb6_PanelTyp->ItemIndex;
        // The delete icon follows the delete button: an already empty slot offers nothing to
        // delete.
        frm14_img6_PanelLoe1->Visible = frm14_btn6_PanLeer->Enabled();
        // Removes a name still mirrored in the head cell, so that it does not stay on screen
        // behind the box.
        frm14_grd6_Schrank->Cells[8][1] = "";
        frm14_pan6_Panel->Visible = true;
        if (frm14_cb6_PanelTyp1->CanFocus()) frm14_cb6_PanelTyp1->SetFocus();
        break;
      }
      case 5:
        // The grid is enabled again before the dialog for the marked row opens; the same holds for
        // the line editor in the next case.
        frm14_grd6_Schrank->Enabled = true;
        frm14_btn6_WeitereClick(frm14_btn6_Weitere);
        break;
      case 6:
        frm14_grd6_Schrank->Enabled = true;
        frm14_btn6_LeitungClick(frm14_btn6_Leitung);
        break;
      default: break;
    }
  });
}

void TForm14::frm14_tmrQuickTimer(TObject*) {
  // Switched off first, so the quick info is hidden once and the timer does not go on firing. The
  // handler is also called directly when the delay is changed.
  frm14_tmrQuick->Enabled = false;
  if (frm14_panS6_SchrInfo->Visible()) frm14_panS6_SchrInfo->Visible = false;
}

void TForm14::frm14_trb6_SchrHoeheChange(TObject*) {
  // The setting is updated outside the guarded part, so it keeps the chosen height even if a row
  // below cannot be calculated.
  iEditorPanelHoehe = frm14_trb6_SchrHoehe->Position;
  frm14_trb6_SchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iEditorPanelHoehe);
  RunGuarded("TForm14::frm14_trb6_SchrHoeheChange()", [&] {
    TStringGrid* g = frm14_grd6_Schrank;
    for (int r = 4; r < g->RowCount; ++r) {
      // A panel's row is as high as the number of half units it spans. With a height of 11 and a
      // span of 4, the row becomes 44 pixels high.
      const int n = schrank::Spanne(Trim(Z(g, 4, r)), StrToIntDef(Trim(Z(g, 3, r)), 0));
      // A negative span marks a type text whose size cannot be read. The exception ends the loop,
      // and the rows below keep the heights they had.
      if (n < 0) throw EConvertError("'" + Trim(Z(g, 4, r)) + "' ist kein gültiger Gleitkommawert");
      g->RowHeights[r] = n * iEditorPanelHoehe;
    }
  });
}

void TForm14::frm14_trb6_QuickInfoChange(TObject*) {
  iQuickInfoSek = frm14_trb6_QuickInfo->Position;
  frm14_trb6_QuickInfo->Hint = "Verzögerung in Sekunden: " + IntToStr(iQuickInfoSek);
  // Hides an open quick info and stops the timer before the new interval is set; 2 seconds become
  // 2000 milliseconds.
  frm14_tmrQuickTimer(frm14_tmrQuick);
  frm14_tmrQuick->Interval = iQuickInfoSek * 1000;
}

// Works in both directions, chosen by the Tag of the list. A click by the user arrives with Tag 0
// and stores the boxes into the flags; 99 loads the boxes from the flags. The Tag is cleared on
// each run, so the next click counts as a user's click.
void TForm14::frm14_chk6_SchrankOptsClickCheck(TObject*) {
  TCheckListBox* l = frm14_chk6_SchrankOpts;
  const int tag = l->Tag;
  l->Tag = 0;
  // Three of the ten flags belong to the shared rack options, not to this form. Changing them here
  // also affects other rack views, which FormClose asks to redraw.
  RackOptions& o = Schrankoptionen();
  // The position in this array is the index in the list box minus 1, because entry 0 there is the
  // heading.
  bool* flags[] = {&o.oNummern, &o.oEntwurf,     &oEditorAbfrage, &oAutoEintragen, &o.oSAKomp,
                   &oPanelName, &oPanelVorschau, &oPanelInfo,     &oQuickinfo,     &oQuickinfoLtg};
  if (tag == 0) {
    for (int i = 0; i < 10; ++i) *flags[i] = l->Checked[i + 1];
    Application->ProcessMessages();
    frm14_grd6_Schrank->Invalidate();
  } else if (tag == 99) {
    l->Header[0] = true;
    for (int i = 0; i < 10; ++i) l->Checked[i + 1] = *flags[i];
    frm14_trb6_QuickInfo->Position = iQuickInfoSek;
  }
  frm14_trb6_QuickInfo->Enabled = oQuickinfo;
  frm14_lbl6_QuickInfo->Enabled = oQuickinfo;
  // Columns 1 to 3 are hidden by giving them width 0. They stay in the grid, so the column numbers
  // used elsewhere remain valid.
  if (frm14_grd6_Schrank->ColCount >= 4)
    for (int c = 1; c <= 3; ++c) frm14_grd6_Schrank->ColWidths[c] = oPanelInfo ? 0 : 20;
}

void TForm14::frm14_chk2_PruefenClick(TObject*) {
  oFilePruefen = frm14_chk2_Pruefen->Checked;
  // The redraw lets the cells of the data grid follow the new setting at once.
  frm14_grd2_Schrank->Invalidate();
}

void TForm14::frm14_btn2_AbbruchClick(TObject*) {
  // Discarding runs through the store handler. Tag 99 sets it apart from a real store, for which
  // PanelEintragen sets the Tag to 0.
  frm14_btn2_Eintragen->Tag = 99;
  frm14_btn2_EintragenClick(frm14_btn2_Eintragen);
}

// ---- Layout ----

void TForm14::FormResize(TObject*) {
  // All measures below are taken from these two enlarged values, not from the client area itself.
  // The smallest values are 850 and 550, which a client area of 845 by 525 just reaches.
  int w = ClientWidth + 5, h = ClientHeight + 25;
  if (w < 850) {
    // The form is widened and the local value is set by hand, because w was calculated before the
    // correction and the layout below needs the new one.
    ClientWidth = 850;
    w = 850;
  }
  if (h < 550) {
    ClientHeight = 550;
    h = 550;
  }
  frm14_panInfo->Width = w;
  // At the least size this gives 800 by 425, the size the tabs were built with.
  frm14_tabReiter->SetBounds(frm14_tabReiter->Left, frm14_tabReiter->Top, w - 50, h - 125);
  frm14_grd2_Schrank->SetBounds(frm14_grd2_Schrank->Left, frm14_grd2_Schrank->Top, w - 110, h - 215);
  frm14_lb6_Reset->Left = w - 320;
  frm14_rtf5_Anzeige->SetBounds(frm14_rtf5_Anzeige->Left, frm14_rtf5_Anzeige->Top, w - 110, h - 215);
  frm14_grd6_Schrank->SetBounds(frm14_grd6_Schrank->Left, frm14_grd6_Schrank->Top, w - 285, h - 215);
  // The panel input stands right of the layout grid.
  const int rechts = frm14_grd6_Schrank->Left() + frm14_grd6_Schrank->Width() + 6;
  // At the least width the grid is 565 wide and starts at 8, so these controls begin at 579. With
  // a width of 200 they end at 779, inside the tab control of 800.
  for (TControl* c :
       std::initializer_list<TControl*>{frm14_pan6_Box1, frm14_btn6_Weitere, frm14_grp6_Netz, frm14_panBeModus})
    c->Left = rechts;
  for (TLabel* l : {frm14_lblTab3_5, frm14_lblTab4_5, frm14_lblTab7_5}) l->Top = h - 180;
  BildseitenAnordnen(w, h);
  frm14_btnBeenden->SetBounds(w - 145, h - 72, 120, 25);
  // The three icons stand 18 pixels apart in the order export, HTML, help. At the least width they
  // are at 690, 708 and 726.
  for (TImage* i : {frm14_img2_Export, frm14_img2_HTML, frm14_img2_Hilfe})
    i->Left = w - 160 + 18 * (i == frm14_img2_HTML ? 1 : i == frm14_img2_Hilfe ? 2 : 0);
}

void TForm14::frm14_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm14::frm14_tabReiterDrawTab()", [&] {
    // The tab number is used as the page number. The two agree as long as no page has its tab
    // hidden; a hidden one would shift the captions behind it.
    TTabSheet* s = frm14_tabReiter->Pages[TabIndex];
    kit::Reiter(Control->Canvas, Rect, s->Caption, s->ImageIndex, {.Grund = farbe::kHellblau});
  });
}

// ---- Tab "Inhalt" ----

void TForm14::frm14_btn5_OKClick(TObject*) {
  RunGuarded("TForm14::frm14_btn5_OKClick()", [&] {
    // The first two characters give the report: "05  Schrankleitungen" becomes 5. A blank
    // separator becomes 0 and starts nothing.
    const int bericht = StrToIntDef(Trim(Copy(frm14_cb5_Funktion->Text(), 1, 2)), 0);
    if (bericht > 0) Schrankinhalt(bericht, 1, frm14_lbl2_Daten->Caption(), "!!", frm14_rtf5_Anzeige);
  });
}

// ---- Closing ----

namespace {

// The question before leaving with unsaved changes; true when the editor may close. Leaving
// without storing drops the changes and releases this workstation's own lock.
bool Verlassen(TForm14& f) {
  // Without open changes the editor may close at once and nothing here is touched.
  if (f.Ungespeichert()) {
    if (!Frage("Sie haben Änderungen am aktuellen Schrank vorgenommen und\rnoch nicht eingetragen (grüner Button "
               "'Eintragen').\r\rWollen Sie jetzt wirklich den Schrankeditor verlassen!?",
               "Sicherheitsabfrage", MB_ICONWARNING))
      return false;
    // Makes ListeErneuern reload the main window's rack list after the changes were dropped.
    f.frm14_btnBeenden->Tag = 1;
    // Hiding the store button also ends the unsaved state. FormClose calls this function again
    // after "Beenden", and without this step the user would be asked twice.
    f.frm14_btn2_Eintragen->Visible = false;
    f.frm14_btn2_Abbruch->Visible = false;
    // The name comes from field 1 of the record, not from the choice box. Without a name or a
    // connection there is no lock that could be released here.
    const String name = FT(1, f.frm14_lbl2_Daten->Caption());
    String gefunden;
    if (!name.empty() && Verbunden()) schrank::SperreLoeschen(name, Benutzer(), Computer(), false, gefunden);
  }
  return true;
}

// The main window reloads its rack list when a rack was stored or deleted.
void ListeErneuern(TForm14& f) {
  const int tag = f.frm14_btnBeenden->Tag;
  // Cleared before the reload. "Beenden" and FormClose both call this function in one closing, and
  // only the first call finds the 1.
  f.frm14_btnBeenden->Tag = 0;
  if (tag != 1) return;
  if (SchrankHost* h = Schrankhost()) h->SchranklisteNeuLaden();
}

}  // namespace

void TForm14::frm14_btnBeendenClick(TObject*) {
  // Asks before Close, so that a refusal leaves the window untouched. Close then leads into
  // FormClose, where the same two steps run again without effect, because the state was already
  // cleared here.
  if (!Verlassen(*this)) return;
  ListeErneuern(*this);
  Close();
}

void TForm14::FormClose(TObject*, TCloseAction& Action) {
  // The close box asks about unsaved changes as "Beenden" does.
  if (!Verlassen(*this)) {
    // caNone refuses the closing, and resetting ModalResult keeps the modal loop running.
    // Otherwise ShowModal could return to the caller although the user chose to stay.
    Action = caNone;
    ModalResult = mrNone;
    return;
  }
  ListeErneuern(*this);
  RunGuarded("TForm14::FormClose()", [&] {
    // The user can drag the rack column, so its width is taken from the grid just before the
    // settings are written.
    if (frm14_grd6_Schrank->ColCount > 7) iSchrBreite6 = frm14_grd6_Schrank->ColWidths[7];
    // Runs before the settings table is written, as the call with false runs in FormShow after the
    // table has been read.
    BildseitenEinstellungen(true);
    TIniFile ini(Program()->zKundeIni);
    ini.BeginUpdate();
    const char* s = "SchrEdit";
    // Without the position option the bounds are not written, and the file keeps the values it
    // had.
    if (Program()->oKoordinaten) {
      ini.WriteInteger(s, "KoordX", Left);
      ini.WriteInteger(s, "KoordY", Top);
      ini.WriteInteger(s, "KoordB", Width);
      ini.WriteInteger(s, "KoordH", Height);
    }
    einstellung::Schreiben<SchrankEditorZustand>(ini, *this, Editorschluessel());
    // Writes the changes collected since BeginUpdate to the file in one go.
    ini.UpdateFile();

    // The main window's rack views show the drawing options changed here.
    if (SchrankHost* h = Schrankhost()) h->SchrankoptionenZeigen();
    // Enables the window that FormShow disabled. This step must not be left out on a successful
    // closing, or that window would stay locked.
    if (iAufrufer == 28) {
      // Looked up by name again instead of keeping a pointer, so a Form28 that no longer exists is
      // simply passed over.
      if (TCustomForm* gebaeude = Formular("Form28")) gebaeude->Enabled = true;
    } else {
      if (Program()) Program()->RepaintToolBar();
      if (TForm* haupt = Hauptfenster()) haupt->Enabled = true;
    }
    // The panel clipboard lives in the system clipboard.
    PanelAblageLeeren();
  });
}
