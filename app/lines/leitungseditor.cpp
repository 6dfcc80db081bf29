// The line editor's window: its controls, the opening with the settings of [SchrankLtg] and the
// caller modes, the start timer, the option lists, the layout on resizing, the tab drawing and the
// closing.
#include "app/lines/leitungseditor.h"

#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/spaltenlayout.h"
#include "app/lines/leitungseditorintern.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/listview.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace editor23;

// Builds and runs the modal window that shows, and in mode 14 edits, a panel's lines.
// LeitungseditorOeffnen puts rack, panel, choice and mode into captions and Tags of the single
// Form23 and shows it. FormShow reads the settings, disables the caller's form and sets up the
// mode, then frm23_tmrStart loads the data a moment later. FormClose hands changed lines back,
// stores the settings, empties the grids for the next opening and enables the caller again.
// LeitungOeffnerEintragen registers the entry points through which other modules reach the window.
TForm23* velorin6::Form23 = nullptr;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("lines/leitungseditor.cpp", {
    Named<TCustomForm>("Form24"),
    Named<TCustomForm>("Form27"),
    Named<TStringGrid>("Form24", "frm24_grd5_Schrank"),
    Named<TStringGrid>("Form27", "frm27_grd2_Schrank"),
});
// clang-format on

TCheckListBox* Optionsliste(TForm23* f, TWinControl* p, const char* name, std::initializer_list<const char*> items,
                            int l, int t, int w) {
  // The height allows 18 pixels per row, heading included, plus 4: three options give 18 * 4 + 4 =
  // 76.
  auto* c = Neu<TCheckListBox>(f, p, name, l, t, w, 18 * (static_cast<int>(items.size()) + 1) + 4);
  // The heading takes index 0, so the options count from 1. Abgleichen relies on that, and the
  // order of the texts must match the order of the pointers in the list's OnClickCheck handler.
  c->Items->Add("     Optionen:");
  for (const char* i : items) c->Items->Add(i);
  c->Header[0] = true;
  // The list starts hidden. A symbol or handler shows it on demand, as frm23_img1_Optionen does
  // for frm23_chk1_Opts.
  c->Visible = false;
  return c;
}

// Reads the list's Tag and clears it; Tag 99 shows the values, a click stores the checks into them.
// Returns true for a user's click.
bool Abgleichen(TCheckListBox* l, std::initializer_list<bool*> werte) {
  // The same handler serves two directions: Optionen sets Tag 99 to push the variables into the
  // check marks, while a user's click arrives with Tag 0 and pulls the marks into the variables.
  const bool zeigen = l->Tag == 99;
  // Cleared before the copying, so the next click counts as a user's click again. Left at 99, that
  // click would be overwritten with the old values.
  l->Tag = 0;
  int i = 1;
  for (bool* w : werte) {
    // Stops at the end of the list when there are more variables than options; the surplus
    // variables keep their values.
    if (i >= l->Items->Count) break;
    if (zeigen)
      l->Checked[i] = *w;
    else
      *w = l->Checked[i];
    ++i;
  }
  l->Header[0] = true;
  return !zeigen;
}

// The editor's keys of [SchrankLtg], read when it opens and written when it closes, in the order
// they are written. The window's position (only written when the program keeps coordinates) and the
// bounds of the column widths are handled in code.
const std::vector<einstellung::Zeile<LeitungsEditorZustand>>& Einstellungen() {
  using Z = LeitungsEditorZustand;
  // The two short forms bind a key to a member of the state with its default, so FormShow and
  // FormClose work from one table. A new setting needs one row here and no further code for
  // reading or writing.
  auto b = [](const char* k, bool Z::*f, bool d) { return einstellung::B<Z>(kSektion, k, f, d); };
  auto i = [](const char* k, int Z::*f, int d) { return einstellung::I<Z>(kSektion, k, f, d); };
  // clang-format off
  static const std::vector<einstellung::Zeile<Z>> zeilen = {
      b("RahmenZ", &Z::oRahmenZ, true),         b("RahmenS", &Z::oRahmenS, false),
      b("TabPorts", &Z::oTPort, false),         b("NurPorts", &Z::oNurPorts, true),
      b("PlanAuto", &Z::oPlanAuto, true),       b("PlanStandort", &Z::oPlanStandort, true),
      b("PlanScroll", &Z::oPlanScroll, false),  b("TViewAuto", &Z::oTViewAuto, true),
      b("TViewAuf", &Z::oTViewAuf, false),      i("TKnoten", &Z::iTKnoten, 1),
      b("TVorschau", &Z::oTVorschau, true),     i("PanelHöhe", &Z::iPanelHoehe, 20),
      i("Breite", &Z::iBreite, 100),            b("ErwInfos", &Z::oErwInfos, true),
      b("AllePorts", &Z::oAllePorts, true),     i("HoverTime", &Z::iHoverTime, 500),
      i("Splitter", &Z::iSplitter, 200),        i("SplitterV", &Z::iSplitterV, 420),
      i("SchrBreite", &Z::iSchrankBreite, 350), i("HE_Hoehe", &Z::iSchrankHoehe, 13),
      b("Vorschau", &Z::oVorschau, true),       b("Quickinfo", &Z::oQuickinfo, true),
  };
  // clang-format on
  return zeilen;
}

// The caller's form of a caller mode, nullptr for modes without one.
TCustomForm* AufruferForm(int modus) {
  // FormShow disables the form found here and FormClose enables it again, both from the same mode.
  // A mode added to the switch in FormShow needs its case here too, if its caller is to be locked
  // while the editor is open.
  switch (modus) {
    case 0:
    case 1:
    case 101: return Program() ? Program()->Window() : nullptr;
    case 13: return Oeffner().PatchdialogFenster ? Oeffner().PatchdialogFenster() : nullptr;
    case 14: return Form14;
    // Form24 and Form27 are looked up by name, so this file needs no header of theirs; the names
    // must also stand in kByName above.
    case 24: return Formular("Form24");
    case 27: return Formular("Form27");
    default: return nullptr;
  }
}

}  // namespace

namespace editor23 {

// Returns a reference, so the option handlers change the host's rack options directly. Without a
// host a static set stands in, which keeps its values from call to call and lets the callers do
// without a null check.
RackOptions& Schrankoptionen() {
  static RackOptions ohneHost;
  LeitungHost* h = Leitungshost();
  return h ? h->Schrankansichtsoptionen() : ohneHost;
}

}  // namespace editor23

// Builds the window once; later openings reuse it. The order matters: ReiterBauen creates the tab
// sheets that the page builders after it take as parents, and the events of the head's choosers
// are attached when their controls exist.
TForm23::TForm23(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form23";
  Caption = "Leitungen";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(10, 10, 850, 600);
  // Width and height of the client area replace the outer size set just before. They equal the
  // least size that FormResize enforces, 850 by 550.
  ClientWidth = 850;
  ClientHeight = 550;

  MenueBauen();
  KopfBauen();
  ReiterBauen();
  UebersichtBauen();
  WertwahlBauen();
  ZielwahlBauen();
  ZielbereichBauen();
  VerbindungsseiteBauen();
  SchrankseiteBauen();
  StandortseiteBauen();
  PanelseitenBauen();
  ZeitgeberBauen();

  VerbindungenAnlegen();
  PanelinfoAnlegen();
  AnsichtenBauen();
  frm23_cbSchrank->OnSelect = Klick(&TForm23::frm23_cbSchrankSelect);
  frm23_cbPanels->OnSelect = Klick(&TForm23::frm23_cbPanelsSelect);
  frm23_btnAuswahlS->OnClick = Klick(&TForm23::frm23_btnAuswahlSClick);
  frm23_btnAuswahlP->OnClick = Klick(&TForm23::frm23_btnAuswahlPClick);
  // Every item of the menu bar and the rack information menu is drawn by the main window's menu
  // painter.
  kit::MenuesMalen(this);

  // The form's own events come last. The size changes above therefore don't reach FormResize,
  // which touches controls of nearly every page and would meet pointers not yet set.
  OnShow = Klick(&TForm23::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = Klick(&TForm23::FormResize);
}

// Turns a member function into an event by capturing the form and the member pointer. The event
// must not outlive the form, because it calls through the captured pointer.
TNotifyEvent TForm23::Klick(void (TForm23::*Handler)(TObject*)) {
  return [this, Handler](TObject* s) { (this->*Handler)(s); };
}

// A line grid: 17 columns, a title row, rows selected whole, drawn by the line grid's painter.
TStringGrid* TForm23::Leitungsgitter(TWinControl* p, const char* name, int l, int t, int w, int h) {
  // Serves both the panel's own lines and those of the target panel, so the two grids share
  // columns, options and painter. The painter gets the grid as sender and can tell them apart by
  // it.
  TStringGrid* g = Gitter(this, p, name, 17, 2, l, t, w, h);
  g->FixedRows = 1;
  g->FixedCols = 0;
  g->DefaultRowHeight = 20;
  g->FixedColor = farbe::kRosa;
  // The range selection lets the user mark a block of ports; frm23_chk3_OptsClickCheck counts it
  // from Selection.Top to Selection.Bottom. goEditing is left out, so values can't be typed into
  // the cells.
  g->Options = TGridOptions{goRowSelect, goRangeSelect, goColSizing, goThumbTracking};
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm23_grd1_LeitungenDrawCell(s, c, r, rc, st);
  };
  return g;
}

// The menu bar.
void TForm23::MenueBauen() {
  // Entries that have a symbol on the tab "Übersicht" are given the same handler as that symbol,
  // for example import, marking and deleting. A change in such a handler therefore acts on both
  // ways in.
  frm23_MainMenu = new TMainMenu(this);
  frm23_MainMenu->Name = "frm23_MainMenu";
  Menu = frm23_MainMenu;
  TMenuItem* top = frm23_MainMenu->Items;
  frm23_menuDatei = kit::Menueeintrag(this, top, "frm23_menuDatei", "&Datei");
  frm23_menuNetze_Export = kit::Menueeintrag(this, frm23_menuDatei, "frm23_menuNetze_Export", "&Exportieren...");
  frm23_menuNetze_ExportXML = kit::Menueeintrag(this, frm23_menuDatei, "frm23_menuNetze_ExportXML", "Export &XML...");
  frm23_menuNetze_Import = kit::Menueeintrag(this, frm23_menuDatei, "frm23_menuNetze_Import", "&Importieren...",
                                             Klick(&TForm23::frm23_img1_ImportClick));
  // A caption of "-" makes the entry a separator line.
  kit::Menueeintrag(this, frm23_menuDatei, "frm23_menuNetze_N1", "-");
  frm23_menuNetze_Beenden = kit::Menueeintrag(this, frm23_menuDatei, "frm23_menuNetze_Beenden", "&Beenden",
                                              Klick(&TForm23::frm23_btnBeendenClick));
  frm23_menuBearbeiten = kit::Menueeintrag(this, top, "frm23_menuBearbeiten", "&Bearbeiten");
  frm23_menuNetze_AllePorts = kit::Menueeintrag(this, frm23_menuBearbeiten, "frm23_menuNetze_AllePorts",
                                                "Alle Ports &markieren", Klick(&TForm23::frm23_img1_MarkierenClick));
  frm23_menuNetze_Aufheben =
      kit::Menueeintrag(this, frm23_menuBearbeiten, "frm23_menuNetze_Aufheben", "Alle Markierungen &aufheben",
                        Klick(&TForm23::frm23_img1_AufhebenClick));
  kit::Menueeintrag(this, frm23_menuBearbeiten, "frm23_menuNetze_N2", "-");
  // This entry and the next are enabled in FormShow for mode 14 only, as they change line data.
  frm23_menuNetze_LtgLoesch =
      kit::Menueeintrag(this, frm23_menuBearbeiten, "frm23_menuNetze_LtgLoesch", "Markierte &Leitungen löschen",
                        Klick(&TForm23::frm23_img1_LtgLoeschClick));
  frm23_menuNetze_LtgInit =
      kit::Menueeintrag(this, frm23_menuBearbeiten, "frm23_menuNetze_LtgInit", "Leitungsdaten komplett löschen",
                        Klick(&TForm23::frm23_menuNetze_LtgInitClick));
  frm23_menuSchraenke = kit::Menueeintrag(this, top, "frm23_menuSchraenke", "&Schränke");
  frm23_menuNetze_Ansicht = kit::Menueeintrag(this, frm23_menuSchraenke, "frm23_menuNetze_Ansicht", "&Ansicht");
  frm23_menuNetze_Standort = kit::Menueeintrag(this, frm23_menuSchraenke, "frm23_menuNetze_Standort", "Stand&ort");
  frm23_menuNetze_Zielpanel = kit::Menueeintrag(this, frm23_menuSchraenke, "frm23_menuNetze_Zielpanel",
                                                "&Zielpaneldaten anzeigen", Klick(&TForm23::frm23_img1_ZielpanelClick));
  frm23_menuNetze_Editor = kit::Menueeintrag(this, frm23_menuSchraenke, "frm23_menuNetze_Editor", "Schrank&editor...",
                                             Klick(&TForm23::frm23_menuNetze_EditorClick));
  frm23_menuHilfe = kit::Menueeintrag(this, top, "frm23_menuHilfe", "&Hilfe");
  frm23_menuHilfe_Hilfe = kit::Menueeintrag(this, frm23_menuHilfe, "frm23_menuHilfe_Hilfe", "&Hilfe...");
  frm23_menuHilfe_Struktur = kit::Menueeintrag(this, frm23_menuHilfe, "frm23_menuHilfe_Struktur", "&Grundstruktur...");
  // The filler (tag 9998 for the menu painter) stays hidden: this bar has none.
  frm23_menuPseudo = kit::Menueeintrag(this, top, "frm23_menuPseudo", "Pseudomenue");
  frm23_menuPseudo->Tag = 9998;
  frm23_menuPseudo->Enabled = false;
  frm23_menuPseudo->Visible = false;
}

// The head: rack and panel, their choosers, the mode panels and the hidden carriers.
void TForm23::KopfBauen() {
  frm23_panKopf = Neu<TPanel>(this, this, "frm23_panKopf", 0, 0, 850, 44);
  frm23_panKopf->Caption = "";
  frm23_panKopf->BevelOuter = bvNone;
  TPanel* k = frm23_panKopf;
  frm23_lblKopf = Label(this, k, "frm23_lblKopf", "Leitungs-/Portdaten (Anzeige):", 6, 4, 190);
  frm23_lblKopf->Font->Style = TFontStyles() << fsBold;
  // More than a caption: LeitungseditorOeffnen stores the rack in it and AktSchrank reads the name
  // back from it. Changing the text changes the rack the editor works on.
  frm23_lblSchrank = Label(this, k, "frm23_lblSchrank", "", 200, 4, 200);
  frm23_lblSchrank->Font->Style = TFontStyles() << fsBold;
  frm23_lblPanel = Label(this, k, "frm23_lblPanel", "  Panel:", 6, 24, 50);
  frm23_lblInfo = Label(this, k, "frm23_lblInfo", "", 60, 24, 340);
  frm23_lblPort = Label(this, k, "frm23_lblPort", "0 Port(s)", 405, 24, 80);
  frm23_lblPort->Cursor = crHandPoint;
  // Pages count from 0 in the order ReiterBauen creates them, so 1 is "Verbindungen" and the 4
  // used below is "Panel". Reordering the tabs means adjusting both numbers.
  frm23_lblPort->OnClick = [this](TObject*) { frm23_tabReiter->ActivePageIndex = 1; };
  for (TLabel* l : {frm23_lblPanel, frm23_lblInfo}) {
    l->Cursor = crHandPoint;
    l->OnClick = [this](TObject*) { frm23_tabReiter->ActivePageIndex = 4; };
  }
  frm23_imgSchrInfo = kit::NeuesSymbol(this, k, "frm23_imgSchrInfo", 490, 24, 81, "Schrankinformationen");
  // Holds -1 until LeitungseditorOeffnen stores the row given by the caller.
  frm23_imgSchrInfo->Tag = -1;
  // Lies over frm23_lblSchrank, as frm23_cbPanels lies over frm23_lblInfo. FormShow shows the
  // choosers only for free browsing; otherwise they are hidden and the labels beneath show the
  // fixed rack and panel.
  frm23_cbSchrank = Auswahlliste(this, k, "frm23_cbSchrank", 200, 1, 250, csOwnerDrawFixed);
  frm23_cbSchrank->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm23_cbSchrankDrawItem(c, i, r, s);
  };
  frm23_cbPanels = Auswahlliste(this, k, "frm23_cbPanels", 60, 22, 340, csOwnerDrawFixed);
  frm23_cbPanels->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm23_cbPanelsDrawItem(c, i, r, s);
  };
  frm23_panInfo = Neu<TPanel>(this, k, "frm23_panInfo", 615, 2, 130, 20);
  frm23_panInfo->OnClick = Klick(&TForm23::frm23_panInfoClick);
  frm23_btnBeenden = Knopf(this, k, "frm23_btnBeenden", "&Beenden", 755, 2, 85);
  // Default and Cancel on one button let both Enter and Esc run the closing handler.
  frm23_btnBeenden->Default = true;
  frm23_btnBeenden->Cancel = true;
  frm23_btnBeenden->OnClick = Klick(&TForm23::frm23_btnBeendenClick);
  frm23_pan1_BeModus = Neu<TPanel>(this, k, "frm23_pan1_BeModus", 615, 24, 138, 18);
  frm23_pan1_BeModus->Caption = "Beobachtermodus aktiv";
  frm23_pan1_BeModus->Color = clYellow;
  frm23_pan1_BeModus->Visible = false;
  // Developer buttons and carriers, shown in debug mode only.
  frm23_btnAktuell = Knopf(this, k, "frm23_btnAktuell", "A&ktualisieren", 520, 22, 90);
  frm23_btnAktuell->OnClick = Klick(&TForm23::frm23_btnAktuellClick);
  frm23_btnAuswahlS = Knopf(this, k, "frm23_btnAuswahlS", "Schränke", 520, 0, 45);
  frm23_btnAuswahlP = Knopf(this, k, "frm23_btnAuswahlP", "Panels", 565, 0, 45);
  frm23_lblDaten = Label(this, k, "frm23_lblDaten", "", 0, 0, 10);
  frm23_lblPanelInfo = Label(this, this, "frm23_lblPanelInfo", "", 0, 535, 800);
  frm23_lblZ_PanelInfo = Label(this, this, "frm23_lblZ_PanelInfo", "", 0, 520, 800);
  frm23_lblZ_Port = Label(this, this, "frm23_lblZ_Port", "", 0, 505, 80);
  // The list type is spelled out because buttons and labels are different pointer types, from
  // which the compiler can't deduce a common element type.
  for (TControl* c :
       std::initializer_list<TControl*>{frm23_btnAktuell, frm23_btnAuswahlS, frm23_btnAuswahlP, frm23_lblDaten,
                                        frm23_lblPanelInfo, frm23_lblZ_PanelInfo, frm23_lblZ_Port})
    c->Visible = false;
  // The carrier labels hold a rack record or a port line list (a 999-port list is about 100 KB), not
  // a caption: they keep the width the form gives them instead of measuring their text.
  for (TLabel* c : {frm23_lblDaten, frm23_lblPanelInfo, frm23_lblZ_PanelInfo}) c->AutoSize = false;
}

// The tabs.
void TForm23::ReiterBauen() {
  // The order of the sheets sets their page index: 0 "Übersicht", 1 "Verbindungen", 2 "Schrank", 3
  // "Standort", 4 "Panel", 5 "Panelinfo". KopfBauen and FormShow address pages by these numbers.
  frm23_tabReiter = Reiter(this, this, "frm23_tabReiter", 4, 46, 800, 395);
  frm23_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm23_tabReiterDrawTab(c, i, r, a);
  };
  frm23_tab1_Uebersicht = Blatt(this, frm23_tabReiter, "frm23_tab1_Uebersicht", "Übersicht", 21);
  frm23_tab3_Verbindungen = Blatt(this, frm23_tabReiter, "frm23_tab3_Verbindungen", "Verbindungen", 73);
  frm23_tab6_Schrank = Blatt(this, frm23_tabReiter, "frm23_tab6_Schrank", "Schrank", 13);
  frm23_tab4_Standort = Blatt(this, frm23_tabReiter, "frm23_tab4_Standort", "Standort", 30);
  frm23_tab5_Panel = Blatt(this, frm23_tabReiter, "frm23_tab5_Panel", "Panel", 66);
  frm23_tab2_Panelinfo = Blatt(this, frm23_tabReiter, "frm23_tab2_Panelinfo", "Panelinfo", 65);
}

// Tab "Übersicht": the input grid, the title grid, the line grid, the buttons and the info panel.
void TForm23::UebersichtBauen() {
  TTabSheet* u = frm23_tab1_Uebersicht;
  // The count line is "Übersicht Ports/Leitungen: n        Selektiert: m": the symbols stand
  // after its longest form, not over it.
  frm23_lbl1_2 = Label(this, u, "frm23_lbl1_2", "Übersicht Ports/Leitungen (0):", 6, 4, 302);
  frm23_img1_Optionen = kit::NeuesSymbol(this, u, "frm23_img1_Optionen", 312, 2, 91, "Optionen einstellen");
  // The option list is created further down in this method. That is fine, as the lambda reads the
  // member at the click and not now.
  frm23_img1_Optionen->OnClick = [this](TObject*) { frm23_chk1_Opts->Visible = !frm23_chk1_Opts->Visible(); };
  frm23_img1_Markieren = kit::NeuesSymbol(this, u, "frm23_img1_Markieren", 332, 2, 40, "Alle Einträge markieren");
  frm23_img1_Markieren->OnClick = Klick(&TForm23::frm23_img1_MarkierenClick);
  frm23_img1_Aufheben = kit::NeuesSymbol(this, u, "frm23_img1_Aufheben", 352, 2, 41, "Markierungen aufheben");
  frm23_img1_Aufheben->OnClick = Klick(&TForm23::frm23_img1_AufhebenClick);
  frm23_img1_Import = kit::NeuesSymbol(this, u, "frm23_img1_Import", 372, 2, 26, "Importieren (CSV)");
  frm23_img1_Import->OnClick = Klick(&TForm23::frm23_img1_ImportClick);
  frm23_img1_LtgLoesch =
      kit::NeuesSymbol(this, u, "frm23_img1_LtgLoesch", 392, 2, 64, "Alle markierten Leitungen löschen");
  frm23_img1_LtgLoesch->OnClick = Klick(&TForm23::frm23_img1_LtgLoeschClick);
  frm23_img1_Zielpanel = kit::NeuesSymbol(this, u, "frm23_img1_Zielpanel", 412, 2, 61, "Zielschrankdaten einblenden");
  frm23_img1_Zielpanel->OnClick = Klick(&TForm23::frm23_img1_ZielpanelClick);
  frm23_pan1_Anzahl = Neu<TPanel>(this, u, "frm23_pan1_Anzahl", 436, 0, 250, 20);
  frm23_pan1_Anzahl->Caption = "";
  frm23_pan1_Anzahl->BevelOuter = bvNone;
  frm23_lbl1_Panel1 = Label(this, frm23_pan1_Anzahl, "frm23_lbl1_Panel1", "Sie bearbeiten jetzt", 2, 3, 105);
  frm23_lbl1_Panel2 = Label(this, frm23_pan1_Anzahl, "frm23_lbl1_Panel2", "Port 1", 110, 3, 60);
  frm23_lbl1_Panel3 = Label(this, frm23_pan1_Anzahl, "frm23_lbl1_Panel3", "bis", 172, 3, 20);
  frm23_lbl1_Panel4 = Label(this, frm23_pan1_Anzahl, "frm23_lbl1_Panel4", "Port 1", 195, 3, 60);

  // The 17 rows stand for the first 17 fields of a working form. The record itself is kept whole
  // in the cell of column 1, row 0, from where Eingabe reads it and where EingabeSetzen writes it.
  frm23_grd1_Eingabe = Gitter(this, u, "frm23_grd1_Eingabe", 2, 17, 4, 24, 250, 338);
  TStringGrid* e = frm23_grd1_Eingabe;
  e->FixedCols = 1;
  e->FixedRows = 0;
  e->DefaultRowHeight = 20;
  e->GridLineWidth = 0;
  e->ColWidths[0] = 100;
  e->ColWidths[1] = 145;
  e->Options = TGridOptions{goRowSelect, goThumbTracking};
  e->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm23_grd1_EingabeDrawCell(s, c, r, rc, st);
  };
  e->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm23_grd1_EingabeSelectCell(s, c, r, ok); };

  // Groups the columns of the line grid under five headings. It ends at 24 + 42 = 66, where the
  // line grid begins, and has no scroll bar of its own.
  frm23_grd1_Titel = Gitter(this, u, "frm23_grd1_Titel", 5, 1, 260, 24, 500, 42);
  frm23_grd1_Titel->FixedRows = 0;
  frm23_grd1_Titel->FixedCols = 0;
  frm23_grd1_Titel->DefaultRowHeight = 40;
  frm23_grd1_Titel->ScrollBars = ssNone;
  frm23_grd1_Titel->Options = TGridOptions{};
  frm23_grd1_Titel->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm23_grd1_TitelDrawCell(s, c, r, rc, st);
  };
  frm23_grd1_Titel->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm23_grd1_TitelSelectCell(s, c, r, ok);
  };
  frm23_grd1_Titel->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm23_grd1_TitelMouseUp(s, b, sh, x, y);
  };

  frm23_grd1_Leitungen = Leitungsgitter(u, "frm23_grd1_Leitungen", 260, 66, 500, 265);
  frm23_grd1_Leitungen->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) {
    frm23_grd1_LeitungenSelectCell(s, c, r, ok);
  };
  frm23_grd1_Leitungen->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm23_grd1_LeitungenMouseUp(s, b, sh, x, y);
  };
  frm23_grd1_Leitungen->OnDblClick = Klick(&TForm23::frm23_grd1_LeitungenDblClick);

  // Starts hidden and is hidden again at each FormShow, so an opening never begins with the button
  // left over from the one before.
  frm23_btn1_Eintragen = Knopf(this, u, "frm23_btn1_Eintragen", "Eintragen", 6, 372, 120);
  frm23_btn1_Eintragen->Font->Color = clGreen;
  frm23_btn1_Eintragen->ShowHint = true;
  frm23_btn1_Eintragen->Visible = false;
  frm23_btn1_Eintragen->OnClick = Klick(&TForm23::frm23_btn1_EintragenClick);
  frm23_btn1_Aktuell = Knopf(this, u, "frm23_btn1_Aktuell", "Leitungsliste aktualisieren", 130, 372, 150);
  frm23_btn1_Aktuell->OnClick = Klick(&TForm23::frm23_btn1_AktuellClick);
  frm23_btn1_Reorg = Knopf(this, u, "frm23_btn1_Reorg", "Leitungsliste reorganisieren", 285, 372, 150);
  frm23_btn1_Reorg->OnClick = Klick(&TForm23::frm23_btn1_ReorgClick);
  frm23_btn1_Porttyp = Knopf(this, u, "frm23_btn1_Porttyp", "Typ?", 440, 372, 40);
  frm23_btn1_Porttyp->OnClick = Klick(&TForm23::frm23_btn1_PorttypClick);
  // Hidden buttons still serve as entry points for code: frm23_chk1_OptsClickCheck calls the
  // handler of frm23_btn1_Aktuell when the port filter changes.
  for (TControl* c : std::initializer_list<TControl*>{frm23_btn1_Aktuell, frm23_btn1_Reorg, frm23_btn1_Porttyp})
    c->Visible = false;
  frm23_pro1_Balken = Neu<TProgressBar>(this, u, "frm23_pro1_Balken", 260, 334, 300, 14);
  frm23_pro1_Balken->Visible = false;
  // Position and height here are only starting values. FormShow chooses the height by mode, and
  // InfoPlatzieren moves the panel up when the page is too low for it.
  frm23_pan1_Info = Neu<TPanel>(this, u, "frm23_pan1_Info", 4, 372, 250, 103);
  frm23_pan1_Info->Caption = "";
  frm23_mem1_Info = Neu<TMemo>(this, frm23_pan1_Info, "frm23_mem1_Info", 2, 2, 246, 99);
  frm23_mem1_Info->ReadOnly = true;
  frm23_mem1_Info->Text =
      "Die Leitungsdaten werden nur angezeigt.\r\n\r\nLeitungen bearbeiten Sie im Schrankeditor mit dem Button "
      "'Leitungen je Port...' des markierten Panels.";
  frm23_mem1_Info->Color = clWhite;
  frm23_mem1_Info->Font->Color = clRed;
  // The first option filters the ports and makes the handler read the list again; the two border
  // options only need a repaint.
  frm23_chk1_Opts = Optionsliste(
      this, u, "frm23_chk1_Opts",
      {"Nur Panels mit Ports", "Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen"}, 250, 20, 230);
  frm23_chk1_Opts->OnClickCheck = Klick(&TForm23::frm23_chk1_OptsClickCheck);
}

// The value chooser of the tab "Übersicht".
void TForm23::WertwahlBauen() {
  TTabSheet* u = frm23_tab1_Uebersicht;
  // The value chooser.
  frm23_pan1_Eingabe = Neu<TPanel>(this, u, "frm23_pan1_Eingabe", 4, 24, 232, 34);
  frm23_pan1_Eingabe->Caption = "";
  frm23_pan1_Eingabe->Visible = false;
  TPanel* w = frm23_pan1_Eingabe;
  frm23_cb1_Bereiche = Auswahlliste(this, w, "frm23_cb1_Bereiche", 2, 6, 150, csDropDown);
  frm23_cb1_Bereiche->ItemHeight = 16;
  frm23_cb1_Bereiche->OnExit = Klick(&TForm23::frm23_cb1_BereicheExit);
  frm23_cb1_Bereiche->OnKeyPress = [](TObject*, char&) {};
  frm23_cb1_Bereiche->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm23_cb1_BereicheDrawItem(c, i, r, s);
  };
  // The symbol and the OK button created below run the same handler, as do the cancel symbol and
  // the Cancel button. The buttons are the debug view's copies of the symbols.
  frm23_img1_CBOK = kit::NeuesSymbol(this, w, "frm23_img1_CBOK", 156, 8, 110, "Auswahl übernehmen");
  frm23_img1_CBOK->OnClick = Klick(&TForm23::frm23_btn1_CBOKClick);
  frm23_img1_CBKreuz = kit::NeuesSymbol(this, w, "frm23_img1_CBKreuz", 176, 8, 111, "Eingabe abbrechen/löschen");
  frm23_img1_CBKreuz->OnClick = Klick(&TForm23::frm23_btn1_CBKreuzClick);
  frm23_img1_CBEdit = kit::NeuesSymbol(this, w, "frm23_img1_CBEdit", 196, 8, 14, "<keine Auswahl>");
  frm23_img1_CBEdit->OnClick = Klick(&TForm23::frm23_img1_CBEditClick);
  frm23_btn1_CBOK = Knopf(this, w, "frm23_btn1_CBOK", "OK", 2, 40, 50);
  frm23_btn1_CBOK->OnClick = Klick(&TForm23::frm23_btn1_CBOKClick);
  frm23_btn1_CBKreuz = Knopf(this, w, "frm23_btn1_CBKreuz", "Cancel", 56, 40, 50);
  frm23_btn1_CBKreuz->OnClick = Klick(&TForm23::frm23_btn1_CBKreuzClick);
  frm23_lbl1_EingRow = Label(this, w, "frm23_lbl1_EingRow", "", 110, 40, 30);
  frm23_lbl1_FeldTxt = Label(this, w, "frm23_lbl1_FeldTxt", "", 140, 40, 100);
  frm23_lbl1_Eingabe = Label(this, w, "frm23_lbl1_Eingabe", "", 2, 70, 340);
}

// The target chooser of the tab "Übersicht".
void TForm23::ZielwahlBauen() {
  TTabSheet* u = frm23_tab1_Uebersicht;
  // The target chooser.
  frm23_pan1_EingabeS = Neu<TPanel>(this, u, "frm23_pan1_EingabeS", 4, 24, 255, 250);
  frm23_pan1_EingabeS->Caption = "";
  frm23_pan1_EingabeS->Color = farbe::kStahlblau;
  frm23_pan1_EingabeS->Visible = false;
  TPanel* s = frm23_pan1_EingabeS;
  frm23_lbl1_Titel = Label(this, s, "frm23_lbl1_Titel", "Geben Sie die Zieldaten der Leitung(en) an:", 6, 4, 240);
  frm23_lbl1_Titel->Font->Style = TFontStyles() << fsBold;
  Label(this, s, "frm23_lbl1_AktS", " Akt. Schrank:", 6, 22, 75);
  frm13_lbl1_AktuellS = Label(this, s, "frm13_lbl1_AktuellS", "", 82, 22, 165);
  Label(this, s, "frm23_lbl1_AktP", " Akt. Panel:", 6, 38, 75);
  frm13_lbl1_AktuellP = Label(this, s, "frm13_lbl1_AktuellP", "", 82, 38, 165);
  Label(this, s, "frm23_lbl1_ZS", "Ziel: Schrank:", 6, 58, 100);
  frm23_cb1_Schrank = Auswahlliste(this, s, "frm23_cb1_Schrank", 6, 72, 240, csOwnerDrawFixed);
  // Sorted puts the names in alphabetical order, so an item's index is not the rack's row in the
  // host's list. Racks have to be found by name, and the same holds for the panels below.
  frm23_cb1_Schrank->Sorted = true;
  frm23_cb1_Schrank->OnSelect = Klick(&TForm23::frm23_cb1_SchrankSelect);
  // Uses the painter of the head's rack chooser, and the panel and port lists use that of the
  // panel chooser. These painters must therefore work with the control they are passed, not with a
  // fixed one.
  frm23_cb1_Schrank->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm23_cbSchrankDrawItem(c, i, r, st);
  };
  Label(this, s, "frm23_lbl1_ZP", "Ziel: Panel", 6, 96, 100);
  frm23_cb1_Panel = Auswahlliste(this, s, "frm23_cb1_Panel", 6, 110, 240, csOwnerDrawFixed);
  frm23_cb1_Panel->Sorted = true;
  frm23_cb1_Panel->OnSelect = Klick(&TForm23::frm23_cb1_PanelSelect);
  frm23_cb1_Panel->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm23_cbPanelsDrawItem(c, i, r, st);
  };
  Label(this, s, "frm23_lbl1_ZPo", "Ziel: Port (ID):", 6, 134, 100);
  frm23_cb1_Ports = Auswahlliste(this, s, "frm23_cb1_Ports", 6, 148, 150, csOwnerDrawFixed);
  frm23_cb1_Ports->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm23_cbPanelsDrawItem(c, i, r, st);
  };
  Label(this, s, "frm23_lbl1_ZT", "Ziel: Porttyp", 6, 172, 100);
  frm23_cb1_Typ = Auswahlliste(this, s, "frm23_cb1_Typ", 6, 186, 150, csOwnerDrawFixed);
  // These are the four values leitung::PortTyp can answer. A type added there has to be added here
  // to be selectable.
  for (const char* t : {"Port", "LWL", "Sonstige", "Unbekannt"}) frm23_cb1_Typ->Items->Add(t);
  frm23_cb1_Typ->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm23_cb1_TypDrawItem(c, i, r, st);
  };
  frm23_btn1_OK = Knopf(this, s, "frm23_btn1_OK", "&Ok", 6, 216, 70);
  frm23_btn1_OK->OnClick = Klick(&TForm23::frm23_btn1_OKClick);
  frm23_btn1_Abbruch = Knopf(this, s, "frm23_btn1_Abbruch", "&Abbruch", 80, 216, 70);
  frm23_btn1_Abbruch->Visible = false;
  frm23_btn1_Abbruch->OnClick = Klick(&TForm23::frm23_btn1_CBKreuzClick);
  frm23_btn1_Fuellen = Knopf(this, s, "frm23_btn1_Fuellen", "Combos füllen", 80, 216, 70);
  frm23_btn1_Fuellen->Visible = false;
  frm23_btn1_Fuellen->OnClick = Klick(&TForm23::frm23_btn1_FuellenClick);
  frm23_img1_Abbruch = kit::NeuesSymbol(this, s, "frm23_img1_Abbruch", 230, 4, 111, "Beenden");
  frm23_img1_Abbruch->OnClick = Klick(&TForm23::frm23_btn1_CBKreuzClick);
  frm23_imgLoeschen = kit::NeuesSymbol(this, s, "frm23_imgLoeschen", 170, 220, 64, "Patch/Dose löschen");
  frm23_imgLoeschen->OnClick = Klick(&TForm23::frm23_imgLoeschenClick);
  frm23_imgZielpanel = kit::NeuesSymbol(this, s, "frm23_imgZielpanel", 190, 220, 61, "Zielschrankdaten einblenden");
  frm23_imgZielpanel->OnClick = Klick(&TForm23::frm23_imgZielpanelClick);
}

// The target pane of the tab "Übersicht".
void TForm23::ZielbereichBauen() {
  TTabSheet* u = frm23_tab1_Uebersicht;
  // The target pane.
  frm23_panZiel = Neu<TPanel>(this, u, "frm23_panZiel", 20, 20, 600, 330);
  frm23_panZiel->Caption = "";
  frm23_panZiel->Color = farbe::kStahlblau;
  frm23_panZiel->Visible = false;
  frm23_panZiel->OnResize = Klick(&TForm23::frm23_panZielResize);
  TPanel* z = frm23_panZiel;
  Label(this, z, "frm23_lblZ_10", "Zielschrank:", 6, 6, 70);
  frm23_lblZ_Schrank = Label(this, z, "frm23_lblZ_Schrank", "", 80, 6, 480);
  frm23_lblZ_Schrank->Font->Style = TFontStyles() << fsBold;
  frm23_lblZ_11 = Label(this, z, "frm23_lblZ_11", "Zielpanel:", 6, 22, 70);
  frm23_lblZ_Panel = Label(this, z, "frm23_lblZ_Panel", "", 80, 22, 480);
  frm23_lblZ_15 = Label(this, z, "frm23_lblZ_15", "Schutz:", 6, 38, 70);
  frm23_lblZ_Schutz = Label(this, z, "frm23_lblZ_Schutz", "<kein Schutz vorhanden>", 80, 38, 480);
  frm23_lblZ_zData = Label(this, z, "frm23_lblZ_zData", "", 0, 0, 10);
  frm23_lblZ_zData->Visible = false;
  frm23_lblZ_2 = Label(this, z, "frm23_lblZ_2", "Übersicht Ports/Leitungen (0):", 6, 56, 250);
  frm23_imgZ_Beenden = kit::NeuesSymbol(this, z, "frm23_imgZ_Beenden", 573, 4, 111, "Beenden");
  frm23_imgZ_Beenden->OnClick = Klick(&TForm23::frm23_imgZ_BeendenClick);
  frm23_grdZ_Titel = Gitter(this, z, "frm23_grdZ_Titel", 5, 1, 6, 74, 550, 42);
  frm23_grdZ_Titel->FixedRows = 0;
  frm23_grdZ_Titel->FixedCols = 0;
  frm23_grdZ_Titel->DefaultRowHeight = 40;
  frm23_grdZ_Titel->ScrollBars = ssNone;
  frm23_grdZ_Titel->Options = TGridOptions{};
  // The painter is shared with the title grid of the page, while selecting a cell has its own
  // handler, so that a click here doesn't act on the panel's own lines.
  frm23_grdZ_Titel->OnDrawCell = [this](TObject* sd, int c, int r, TRect& rc, TGridDrawState st) {
    frm23_grd1_TitelDrawCell(sd, c, r, rc, st);
  };
  frm23_grdZ_Titel->OnSelectCell = [this](TObject* sd, int c, int r, bool& ok) {
    frm23_grdZ_TitelSelectCell(sd, c, r, ok);
  };
  // Follows the title grid directly: 74 + 42 = 116.
  frm23_grdZ_Leitungen = Leitungsgitter(z, "frm23_grdZ_Leitungen", 6, 116, 550, 145);
  frm23_btnZ_Aktuell = Knopf(this, z, "frm23_btnZ_Aktuell", "Leitungsdaten vorbereiten", 6, 296, 160);
  frm23_btnZ_Aktuell->Visible = false;
  frm23_btnZ_Aktuell->OnClick = Klick(&TForm23::frm23_btnZ_AktuellClick);
  frm23_btnZ_AutoZiel =
      Knopf(this, z, "frm23_btnZ_AutoZiel", "Leitungsdaten im Zielschrank autom. eintragen", 170, 296, 260);
  frm23_btnZ_AutoZiel->OnClick = Klick(&TForm23::frm23_btnZ_AutoZielClick);
  frm23_btnZ_Eintragen = Knopf(this, z, "frm23_btnZ_Eintragen", "Eintragen", 435, 296, 90);
  frm23_btnZ_Eintragen->Font->Color = clGreen;
  frm23_btnZ_Eintragen->Visible = false;
  frm23_btnZ_Eintragen->OnClick = Klick(&TForm23::frm23_btnZ_EintragenClick);
}

// Tab "Verbindungen": option lists and rack preview.
void TForm23::VerbindungsseiteBauen() {
  TTabSheet* v = frm23_tab3_Verbindungen;
  frm23_lbl3_1 = Label(this, v, "frm23_lbl3_1", "", 6, 4, 350);
  // Left empty here; FormShow fills it with the numbers 0 to 50.
  frm23_cb3_Knoten = Auswahlliste(this, v, "frm23_cb3_Knoten", 360, 2, 50, csDropDownList);
  frm23_chk3_Vorschau = Neu<TCheckBox>(this, v, "frm23_chk3_Vorschau", 420, 4, 110, 17);
  frm23_chk3_Vorschau->Caption = "Vorschau aktiv";
  // The check box writes straight into the state, which FormClose stores, so no separate step is
  // needed on closing.
  frm23_chk3_Vorschau->OnClick = [this](TObject*) { oTVorschau = frm23_chk3_Vorschau->Checked(); };
  frm23_trb3_Hoehe = Neu<TTrackBar>(this, v, "frm23_trb3_Hoehe", 540, 2, 120, 24);
  // FormShow puts the stored panel height on this bar; the default of 20 lies within 5 to 50.
  frm23_trb3_Hoehe->Min = 5;
  frm23_trb3_Hoehe->Max = 50;
  // Column 7 has an adjustable width: FormShow sets it from iBreite and FormClose reads it back.
  // The other widths come from GitterEinrichten.
  frm23_grd3_Schrank = Gitter(this, v, "frm23_grd3_Schrank", 15, 5, 430, 30, 350, 300);
  frm23_chk3_Opts = Optionsliste(this, v, "frm23_chk3_Opts",
                                 {"Themen autom. ein-/ausklappen", "Nach Aktualisierung alle aufklappen",
                                  "Erweiterte Informationen einblenden", "Immer alle Ports aus Reiter 'Übersicht'"},
                                 6, 24, 260);
  frm23_chk3_Opts->OnClickCheck = Klick(&TForm23::frm23_chk3_OptsClickCheck);
  // The first four options are fields of the shared rack options and partly appear in the lists of
  // the tabs "Schrank" and "Panel" too. The handler therefore refreshes those lists after a click.
  frm23_chk3_SchrankOpts =
      Optionsliste(this, v, "frm23_chk3_SchrankOpts",
                   {"Ports nummerieren", "Patchkabel einzeichnen", "Entwurfsmodus", "AK-Komponenten zeichnen",
                    "Ports mit Gerätenamen", "Mit Maus Portinfo anzeigen"},
                   270, 24, 200);
  frm23_chk3_SchrankOpts->OnClickCheck = Klick(&TForm23::frm23_chk3_SchrankOptsClickCheck);
}

// Tab "Schrank": rack view with its quick info.
void TForm23::SchrankseiteBauen() {
  TTabSheet* r = frm23_tab6_Schrank;
  frm23_chk6_Vorschau = Neu<TCheckBox>(this, r, "frm23_chk6_Vorschau", 6, 4, 90, 17);
  frm23_chk6_Vorschau->Caption = "&Vorschau";
  frm23_chk6_Vorschau->OnClick = [this](TObject*) { oVorschau = frm23_chk6_Vorschau->Checked(); };
  frm23_trb6_SchrHoehe = Neu<TTrackBar>(this, r, "frm23_trb6_SchrHoehe", 100, 2, 120, 24);
  frm23_trb6_SchrHoehe->Min = 5;
  frm23_trb6_SchrHoehe->Max = 50;
  frm23_lbl6_SchrData = Label(this, r, "frm23_lbl6_SchrData", "", 230, 4, 10);
  frm23_lbl6_SchrData->Visible = false;
  // Like the preview on "Verbindungen", this grid keeps the user's width of column 7, here in
  // iSchrankBreite.
  frm23_grd6_Schrank = Gitter(this, r, "frm23_grd6_Schrank", 15, 5, 6, 30, 700, 300);
  // Option 2 is bound to oEntwurf, the field that the preview on "Verbindungen" lists as
  // "Entwurfsmodus". Switching one therefore switches the other.
  frm23_chk6_SchrankOpts =
      Optionsliste(this, r, "frm23_chk6_SchrankOpts",
                   {"Ports nummerieren", "3D Modus (Panels)", "AK-Komponenten zeichnen", "Quickinfo für Panels zeigen"},
                   250, 24, 200);
  frm23_chk6_SchrankOpts->OnClickCheck = Klick(&TForm23::frm23_chk6_SchrankOptsClickCheck);
  frm23_panS6_SchrInfo = Neu<TPanel>(this, r, "frm23_panS6_SchrInfo", 100, 50, 300, 150);
  frm23_panS6_SchrInfo->Visible = false;
  frm23_rtfS6_SchrInfo = Neu<TRichEdit>(this, frm23_panS6_SchrInfo, "frm23_rtfS6_SchrInfo", 2, 2, 296, 146);
  frm23_cbS6_SchrCanvas = Auswahlliste(this, r, "frm23_cbS6_SchrCanvas", 0, 0, 10, csDropDown);
  frm23_cbS6_SchrCanvas->Visible = false;
}

// Tab "Standort": site plan controls.
void TForm23::StandortseiteBauen() {
  TTabSheet* o = frm23_tab4_Standort;
  frm23_btn4_Aktuell = Knopf(this, o, "frm23_btn4_Aktuell", "Aktualisieren", 6, 2, 90);
  frm23_btn4_Koord = Knopf(this, o, "frm23_btn4_Koord", "Koordinaten", 100, 2, 90);
  frm23_cb4_Faktor = Auswahlliste(this, o, "frm23_cb4_Faktor", 195, 2, 60, csDropDown);
  frm23_cb4_Faktor->Text = "100";
  frm23_chk4_Plan = Neu<TCheckBox>(this, o, "frm23_chk4_Plan", 260, 4, 120, 17);
  frm23_chk4_Plan->Caption = "Auto Aktualisieren";
  // Kept up to date at each click, unlike the next two boxes, whose state FormClose collects.
  frm23_chk4_Plan->OnClick = [this](TObject*) { oPlanAuto = frm23_chk4_Plan->Checked(); };
  frm23_chk4_Standort = Neu<TCheckBox>(this, o, "frm23_chk4_Standort", 385, 4, 110, 17);
  frm23_chk4_Standort->Caption = "Standort zeigen";
  frm23_chk4_Scroll = Neu<TCheckBox>(this, o, "frm23_chk4_Scroll", 500, 4, 190, 17);
  frm23_chk4_Scroll->Caption = "Grafik mit Regler verschieben";
  frm23_scr4_Horz = Neu<TScrollBar>(this, o, "frm23_scr4_Horz", 6, 330, 600, 16);
  frm23_scr4_Vert = Neu<TScrollBar>(this, o, "frm23_scr4_Vert", 610, 30, 16, 300);
  // A new kind turns the bar's width and height: the bounds come after it.
  frm23_scr4_Vert->Kind = sbVertical;
  frm23_scr4_Vert->SetBounds(610, 30, 16, 300);
  frm23_lblTab4_5 = Label(this, o, "frm23_lblTab4_5", "", 6, 350, 500);
  frm23_lbl4_SchrData = Label(this, o, "frm23_lbl4_SchrData", "", 0, 0, 10);
  frm23_lbl4_SchrData->Visible = false;
}

// Tabs "Panel" and "Panelinfo".
void TForm23::PanelseitenBauen() {
  TTabSheet* pn = frm23_tab5_Panel;
  frm23_trb5_Hover = Neu<TTrackBar>(this, pn, "frm23_trb5_Hover", 6, 2, 120, 24);
  frm23_trb5_Hover->Min = 0;
  // The bar counts milliseconds, so it reaches from 0 to 5 seconds; the default setting is 500.
  frm23_trb5_Hover->Max = 5000;
  // Port numbering is a shared rack option, while the second option belongs to the editor alone
  // and is not among the stored settings of the table above.
  frm23_chk5_Opts =
      Optionsliste(this, pn, "frm23_chk5_Opts", {"Ports nummerieren", "Leitungsdaten mit ermitteln"}, 140, 24, 200);
  frm23_chk5_Opts->OnClickCheck = Klick(&TForm23::frm23_chk5_OptsClickCheck);
  frm23_lb2_Ports = Neu<TListBox>(this, frm23_tab2_Panelinfo, "frm23_lb2_Ports", 6, 30, 300, 250);
  frm23_lb2_Ports->Visible = false;
  frm23_chk2_TabOpts =
      Optionsliste(this, frm23_tab2_Panelinfo, "frm23_chk2_TabOpts", {"Ports mit Schrankdaten auflisten"}, 6, 24, 230);
  frm23_chk2_TabOpts->OnClickCheck = Klick(&TForm23::frm23_chk2_TabOptsClickCheck);
}

// The timers and the import dialog.
void TForm23::ZeitgeberBauen() {
  frm23_tmrStart = Zeitgeber(this, "frm23_tmrStart", 250, Klick(&TForm23::frm23_tmrStartTimer));
  frm23_tmrSelect = Zeitgeber(this, "frm23_tmrSelect", 150, Klick(&TForm23::frm23_tmrSelectTimer));
  // Switches itself off first and so fires once per start. Starting it anew while the height is
  // being moved lets the rack be drawn after the movement instead of at each step.
  frm23_tmrHoehe = Zeitgeber(this, "frm23_tmrHoehe", 250, [this](TObject*) {
    frm23_tmrHoehe->Enabled = false;
    frm23_btn6_SchrankClick(frm23_btn6_Schrank);
  });
  frm23_dlgEinladen = new TOpenDialog(this);
  frm23_dlgEinladen->Name = "frm23_dlgEinladen";
  frm23_dlgEinladen->Title = "Importdatei CSV einladen";
  frm23_dlgEinladen->Filter = "CSV Dateien (*.csv)|*.csv|Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*";
}

String TForm23::Eingabe() const { return frm23_grd1_Eingabe->Cells[1][0]; }
// Replaces the whole input record. Only one cell is written, so the grid is invalidated as a whole
// to repaint the rows of the other fields as well.
void TForm23::EingabeSetzen(const String& satz) {
  frm23_grd1_Eingabe->Cells[1][0] = satz;
  frm23_grd1_Eingabe->Invalidate();
}
// Takes the name from the caption, where further text may follow in brackets: "S1 (Keller)" gives
// "S1". The captions must keep this form, and for the panel the " - " after its name.
String TForm23::AktSchrank() const { return Vor(frm23_lblSchrank->Caption(), " ("); }
String TForm23::AktPanel() const { return Vor(frm23_lblInfo->Caption(), " - "); }

// Collects the records kept in column 0, without the title row. Empty rows are left out, so an
// index in the result is not a grid row: with "a" in row 1, nothing in row 2 and "b" in row 3, "b"
// has index 1.
std::vector<String> TForm23::Zeilen(const TStringGrid* g) const {
  std::vector<String> out;
  for (int r = 1; r < g->RowCount; ++r) {
    const String s = Trim(String(g->Cells[0][r]));
    if (!s.empty()) out.push_back(s);
  }
  return out;
}

void TForm23::Optionen(TCheckListBox* liste) {
  // Marks the coming call as a display, not a click, and runs the list's own handler. Abgleichen
  // then sets the check marks and clears the Tag, so this is the way to refresh a list after its
  // variables changed elsewhere.
  liste->Tag = 99;
  if (liste->OnClickCheck) liste->OnClickCheck(liste);
}

// Runs at each opening of the one window, so everything that depends on the mode is set in both
// directions and not just switched on.
void TForm23::FormShow(TObject*) {
  RunGuarded(" TForm23::FormShow()", [&] {
    TIniFile ini(Program()->zKundeIni);
    const char* s = kSektion;
    // The form itself is the state: the cast passes the base part whose members the table names.
    // Controls don't follow by themselves, hence the assignments below.
    einstellung::Lesen(ini, static_cast<LeitungsEditorZustand&>(*this), Einstellungen());
    frm23_chk4_Standort->Checked = oPlanStandort;
    frm23_chk4_Scroll->Checked = oPlanScroll;
    frm23_chk6_Vorschau->Checked = oVorschau;
    int x = ini.ReadInteger(s, "KoordX", 10), y = ini.ReadInteger(s, "KoordY", 10);
    int b = ini.ReadInteger(s, "KoordB", 500), h = ini.ReadInteger(s, "KoordH", 400);

    // A width outside 100 to 1500 is replaced by 350, not by the nearest limit: 80 becomes 350,
    // while 100, the default of iBreite, stays.
    if (iSchrankBreite < 100 || iSchrankBreite > 1500) iSchrankBreite = 350;
    if (iBreite < 100 || iBreite > 1500) iBreite = 350;
    // Rows count from 0, so 3 and 8 are fields 4 and 9, the reserved "-" and the marker "<===>".
    // They hold no input; a height of 0 hides them without shifting the row numbers of the others.
    frm23_grd1_Eingabe->RowHeights[3] = 0;
    frm23_grd1_Eingabe->RowHeights[8] = 0;
    TStrings* knoten = frm23_cb3_Knoten->Items;
    knoten->Clear();
    for (int i = 0; i <= 50; ++i) knoten->Add(IntToStr(i));
    // The list has 51 entries, and the number is also the index. A stored value outside is brought
    // to the nearest end, so 70 selects 50.
    frm23_cb3_Knoten->ItemIndex = std::clamp(iTKnoten, 0, 50);
    frm23_chk3_Vorschau->Checked = oTVorschau;
    frm23_trb3_Hoehe->Position = iPanelHoehe;
    frm23_trb3_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iPanelHoehe);
    if (frm23_grd3_Schrank->ColCount > 7) frm23_grd3_Schrank->ColWidths[7] = iBreite;
    frm23_chk4_Plan->Checked = oPlanAuto;
    frm23_trb5_Hover->Position = iHoverTime;
    frm23_trb5_Hover->Hint = "Autom. Markierungszeit in der Tabelle: " + IntToStr(iHoverTime) + " ms";
    frm23_trb6_SchrHoehe->Position = iSchrankHoehe;
    frm23_trb6_SchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iSchrankHoehe);
    if (frm23_grd6_Schrank->ColCount > 7) frm23_grd6_Schrank->ColWidths[7] = iSchrankBreite;

    FensterPlatzieren(this, x, y, b, h, 600, 450, 640);

    // LeitungseditorOeffnen stored the mode in the form's Tag. It must stay unchanged until
    // FormClose, which uses it to find the caller to enable.
    const int modus = Tag;
    // Mode 14 is the one that edits; in the other modes the editor only displays.
    oKonfigModus = modus == 14;
    TStringGrid* grid = nullptr;
    switch (modus) {
      case 0:
      case 1: grid = Leitungshost() ? Leitungshost()->GeraeteSchrankgitter() : nullptr; break;
      case 101: grid = Leitungshost() ? Leitungshost()->LeitungSchrankansicht() : nullptr; break;
      case 13: grid = Oeffner().PatchSchrankgitter ? Oeffner().PatchSchrankgitter() : nullptr; break;
      case 14: grid = Form14 ? Form14->frm14_grd6_Schrank : nullptr; break;
      case 24: grid = Element<TStringGrid>(Formular("Form24"), "frm24_grd5_Schrank"); break;
      case 27: grid = Element<TStringGrid>(Formular("Form27"), "frm27_grd2_Schrank"); break;
      default: break;
    }
    // A mode without a grid keeps the grid of the opening before.
    if (grid) frm23_grdAufrufer = grid;
    // Keeps the user out of the caller while the editor is open. FormClose undoes it; without that
    // the caller would stay locked.
    if (TCustomForm* aufrufer = AufruferForm(modus)) aufrufer->Enabled = false;

    frm23_tabReiter->ActivePageIndex = 0;
    // Shows the stored settings in the lists. Called this way, the handlers with an early return
    // stop after setting the marks, so no list is read again here.
    for (TCheckListBox* l : {frm23_chk1_Opts, frm23_chk2_TabOpts, frm23_chk3_Opts, frm23_chk3_SchrankOpts}) Optionen(l);
    zPanelTypen = "|";

    frm23_btn1_Eintragen->Visible = false;
    const int wahl = frm23_btnAktuell->Tag;
    // The choosers appear only for browsing, that is in display mode with choice 0. The start
    // timer tests the same condition the other way round, and the two must stay in step.
    const bool listen = !oKonfigModus && wahl == 0;
    frm23_cbSchrank->Visible = listen;
    frm23_cbPanels->Visible = listen;
    frm23_panKopf->Font->Color = oKonfigModus || wahl == 2 ? clNavy : farbe::kHellblau;
    frm23_lblKopf->Font->Color = oKonfigModus || wahl == 2 ? clNavy : clMaroon;
    frm23_pan1_Info->Height = modus == 1 || modus == 101 ? 150 : 103;
    frm23_btnBeenden->Caption = oKonfigModus ? "&Zurück" : "&Beenden";
    frm23_lblKopf->Caption = String("Leitungs-/Portdaten") + (oKonfigModus ? " (Eingabe)" : " (Anzeige)") + ":";
    frm23_img1_LtgLoesch->Visible = oKonfigModus;
    frm23_btnZ_AutoZiel->Visible = oKonfigModus;
    frm23_btnZ_AutoZiel->Enabled = oKonfigModus;
    frm23_pan1_Anzahl->Visible = oKonfigModus;
    frm23_menuNetze_LtgLoesch->Enabled = oKonfigModus;
    frm23_menuNetze_LtgInit->Enabled = oKonfigModus;
    frm23_menuNetze_Editor->Enabled = !oKonfigModus;
    frm23_imgSchrEditor->Visible = !oKonfigModus;
    frm23_lbl_Tab2->Visible = false;
    frm23_lbl_Tab3->Visible = false;
    frm23_pan1_BeModus->Visible = Beobachter();
    // Visibility and height of the panel must be settled before InfoPlatzieren, which works out
    // the layout from both.
    frm23_pan1_Info->Visible = !oKonfigModus && !Beobachter();
    InfoPlatzieren();

    Screen->Cursor = crHourGlass;
    frm23_panInfo->Caption = oKonfigModus ? "Konfigurationsmodus" : "Nur Anzeigemodus";
    frm23_panInfo->Color = oKonfigModus ? farbe::kHellgruen : farbe::kHellrot;
    frm23_panInfo->Font->Color = oKonfigModus ? clGreen : clWhite;

    // Closes the value input and the target pane through their own handlers, since either may
    // still be open from the last use of the window.
    frm23_btn1_CBKreuzClick(frm23_btn1_CBKreuz);
    frm23_imgZ_BeendenClick(frm23_imgZ_Beenden);
    Screen->Cursor = crDefault;
    frm23_tmrStart->Interval = 250;
    // The loading is left to the timer, so that FormShow can end and the window can appear before
    // the lists are read.
    frm23_tmrStart->Enabled = true;
  });
}

// Serves two purposes, told apart by the Tag: 90 ends the highlight of the explanation, any other
// value performs the loading that follows FormShow.
void TForm23::frm23_tmrStartTimer(TObject*) {
  // Switched off at once, so it doesn't fire again while the loading takes longer than the
  // interval. The Tag is cleared before the work too, so the mark counts for this one run.
  frm23_tmrStart->Enabled = false;
  const int tag = frm23_tmrStart->Tag;
  frm23_tmrStart->Tag = 0;
  RunGuarded("TForm23::frm23_tmrStartTimer()", [&] {
    if (tag == 90) {
      frm23_mem1_Info->Color = clWhite;
      frm23_mem1_Info->Font->Color = clRed;
      return;
    }
    frm23_tmrStart->Interval = 1500;
    TStrings* schraenke = frm23_cb1_Schrank->Items;
    schraenke->Clear();
    // Row 0 holds the titles. Field 1 of each record is the rack's name, and records without a
    // name are left out. With no host the list stays empty.
    if (TStringGrid* l = Leitungshost() ? Leitungshost()->LeitungSchrankliste() : nullptr)
      for (int r = 1; r < l->RowCount; ++r) {
        const String name = FT(1, l->Cells[0][r]);
        if (!name.empty()) schraenke->Add(name);
      }
    frm23_pan1_Eingabe->SetBounds(frm23_pan1_Eingabe->Left, frm23_pan1_Eingabe->Top, Debug() ? 352 : 232,
                                  Debug() ? 94 : 34);
    // Also fills the lists of the tabs "Panel" and "Schrank", which FormShow leaves out.
    for (TCheckListBox* l : {frm23_chk1_Opts, frm23_chk2_TabOpts, frm23_chk3_Opts, frm23_chk3_SchrankOpts,
                             frm23_chk5_Opts, frm23_chk6_SchrankOpts})
      Optionen(l);
    frm23_lblTab4_5->Caption = "";
    frm23_img4_Plan->Picture->Assign(nullptr);
    // In edit mode or with a choice given, the panel is fixed and loaded directly; otherwise the
    // handler behind the rack chooser comes first.
    if (oKonfigModus || frm23_btnAktuell->Tag != 0)
      frm23_btnAktuellClick(frm23_btnAktuell);
    else
      frm23_btnAuswahlSClick(frm23_btnAuswahlS);
  });
}

void TForm23::frm23_chk1_OptsClickCheck(TObject*) {
  // Kept to tell a changed port filter from a changed border, as the click itself doesn't say
  // which option it was.
  const bool vorher = oNurPorts;
  if (!Abgleichen(frm23_chk1_Opts, {&oNurPorts, &oRahmenZ, &oRahmenS})) return;
  frm23_grd1_Eingabe->Invalidate();
  frm23_grd1_Leitungen->Invalidate();
  // The filter decides which ports are listed, so the repaint above isn't enough and the list is
  // read again.
  if (vorher != oNurPorts) {
    frm23_btn1_Aktuell->Tag = 0;
    frm23_btn1_AktuellClick(frm23_btn1_Aktuell);
  }
}

void TForm23::frm23_chk2_TabOptsClickCheck(TObject*) {
  const bool vorher = oTPort;
  if (!Abgleichen(frm23_chk2_TabOpts, {&oTPort})) return;
  // The single option is settled with one click, so the list closes itself.
  frm23_chk2_TabOpts->Visible = false;
  if (vorher != oTPort) frm23_btn2_AktuellClick(frm23_btn2_Aktuell);
}

void TForm23::frm23_chk3_OptsClickCheck(TObject*) {
  // The result is ignored on purpose: the tree setting and the caption below must follow both a
  // click and a mere display of the values.
  Abgleichen(frm23_chk3_Opts, {&oTViewAuto, &oTViewAuf, &oErwInfos, &oAllePorts});
  frm23_tv3_Verbindung->AutoExpand = oTViewAuto;
  TStringGrid* g = frm23_grd1_Leitungen;
  const String text = " Ports im Reiter 'Übersicht': ";
  if (oAllePorts)
    frm23_lbl3_1->Caption = text + IntToStr(g->RowCount - 1);
  else
    frm23_lbl3_1->Caption = "Selektierte " + text + IntToStr(g->Selection.Bottom - g->Selection.Top + 1);
}

void TForm23::frm23_chk3_SchrankOptsClickCheck(TObject*) {
  RackOptions& f = Schrankoptionen();
  if (!Abgleichen(frm23_chk3_SchrankOpts,
                  {&f.oNummern, &f.oPatchKabel, &f.oEntwurf, &f.oSAKomp, &f.oPortName, &f.oMausInfo}))
    return;
  // The lists on the other tabs show some of the same options and are refreshed here. This doesn't
  // go round in circles: through Optionen their handlers only set the marks and don't refresh
  // others in turn.
  Optionen(frm23_chk5_Opts);
  Optionen(frm23_chk6_SchrankOpts);
  frm23_grd3_Schrank->Invalidate();
}

void TForm23::frm23_chk5_OptsClickCheck(TObject*) {
  // Both lists refreshed below are needed for the port numbering alone; the second option appears
  // in no other list.
  const bool klick = Abgleichen(frm23_chk5_Opts, {&Schrankoptionen().oNummern, &oLtgErmitteln});
  if (klick) {
    Optionen(frm23_chk3_SchrankOpts);
    Optionen(frm23_chk6_SchrankOpts);
  }
}

void TForm23::frm23_chk6_SchrankOptsClickCheck(TObject*) {
  RackOptions& f = Schrankoptionen();
  if (!Abgleichen(frm23_chk6_SchrankOpts, {&f.oNummern, &f.oEntwurf, &f.oSAKomp, &oQuickinfo})) return;
  Optionen(frm23_chk3_SchrankOpts);
  Optionen(frm23_chk5_Opts);
  frm23_grd6_Schrank->Invalidate();
}

void TForm23::frm23_panInfoClick(TObject*) {
  // In edit mode the explanation is hidden, so there is nothing to highlight.
  if (oKonfigModus) return;
  frm23_mem1_Info->Color = clRed;
  frm23_mem1_Info->Font->Color = clWhite;
  // Off and on again restarts the count, so a second click within the 1500 ms prolongs the
  // highlight. With Tag 90 the timer then only restores the white ground and red text.
  frm23_tmrStart->Enabled = false;
  frm23_tmrStart->Tag = 90;
  frm23_tmrStart->Interval = 1500;
  frm23_tmrStart->Enabled = true;
}

void TForm23::frm23_menuNetze_EditorClick(TObject*) {
  // Mode 1 is the one opened straight from the main dialog. The request is left with the host
  // before this window closes, as the main window stays disabled until FormClose has run.
  if (Tag == 1) {
    if (LeitungHost* h = Leitungshost()) h->SchrankeditorAnfordern();
    frm23_btnBeendenClick(frm23_btnBeenden);
    return;
  }
  ShowMessage("Diese Funktion ist nur bei direktem Aufruf vom Hauptdialog möglich.");
}

void TForm23::frm23_btn1_PorttypClick(TObject*) { ShowMessage("Implementierung noch offen"); }

void TForm23::FormResize(TObject*) {
  RunGuarded("TForm23::FormResize()", [&] {
    // Enlarging the client area resizes the window again; the outer call lays out with the sizes
    // it decided.
    static bool laeuft = false;
    // The nested call returns at once. Otherwise it would lay out with an intermediate size while
    // the outer call still holds its own values.
    if (laeuft) return;
    laeuft = true;
    const int cw = ClientWidth, ch = ClientHeight;
    // w and h are base sizes from which the offsets below are subtracted. A client area of 1000 by
    // 700 gives 1010 and 725, hence a line grid of 660 by 440; one 839 wide is enlarged to 850 and
    // laid out with w = 850.
    const int w = cw < 840 ? 850 : cw + 10, h = ch < 525 ? 550 : ch + 25;
    if (cw < 840) ClientWidth = 850;
    if (ch < 525) ClientHeight = 550;
    laeuft = false;
    // First the tab control, since InfoPlatzieren at the end measures the height of a page inside
    // it.
    frm23_tabReiter->SetBounds(frm23_tabReiter->Left, frm23_tabReiter->Top, w - 50, h - 155);
    frm23_lblPanelInfo->Width = w - 50;
    frm23_panKopf->Width = w - 2;
    frm23_grd1_Titel->Width = w - 350;
    frm23_grd1_Leitungen->SetBounds(frm23_grd1_Leitungen->Left, frm23_grd1_Leitungen->Top, w - 350, h - 285);
    frm23_grd3_Schrank->Height = h - 250;
    frm23_grd6_Schrank->SetBounds(frm23_grd6_Schrank->Left, frm23_grd6_Schrank->Top, w - 90, h - 245);
    frm23_scr4_Vert->SetBounds(w - 90, frm23_scr4_Vert->Top, 16, h - 285);
    frm23_scr4_Horz->SetBounds(frm23_scr4_Horz->Left, h - 235, w - 140, 16);
    frm23_chk4_Scroll->Top = h - 235;
    frm23_chk4_Scroll->Left = w - 90;
    frm23_lblTab4_5->Top = h - 215;
    frm23_img4_Plan->SetBounds(frm23_img4_Plan->Left, frm23_img4_Plan->Top, w - 140, h - 285);
    frm23_grd5_Panel->Width = w - 110;
    frm23_lv5_Tabelle->SetBounds(frm23_lv5_Tabelle->Left, frm23_lv5_Tabelle->Top, w - 110, h - 370);
    InfoPlatzieren();
  });
}

// Below the input grid (its 338 pixels from 24) the page of the window's least height has no room
// for the explanation: in display mode it stands at the page's foot and the input grid, which then
// scrolls, ends above it. Without it the input grid keeps its height.
void TForm23::InfoPlatzieren() {
  TTabSheet* u = frm23_tab1_Uebersicht;
  TStringGrid* e = frm23_grd1_Eingabe;
  // In edit mode and in observer mode the explanation is hidden and the input grid gets its full
  // height back.
  if (!frm23_pan1_Info->Visible) {
    e->Height = 338;
    return;
  }
  // Starts from the page's foot, but at least 100 below the grid's top and at most at 372. With a
  // page height of 390 and a panel of 103 this gives 390 - 103 - 4 = 283; a page of 600 stops at
  // 372.
  const int oben = std::min(372, std::max(e->Top + 100, u->ClientHeight - frm23_pan1_Info->Height - 4));
  frm23_pan1_Info->Top = oben;
  // Leaves a gap of 6 above the panel. In the example with 283 the grid is 283 - 6 - 24 = 253
  // high, and at the lower limit 94 remain.
  e->Height = oben - 6 - e->Top;
}

void TForm23::frm23_tabReiterDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm23::frm23_tabReiterDrawTab()", [&] {
    // The cast holds because the event is attached to a page control. The tab's index is used as
    // the page's index, which requires that no page is hidden.
    TTabSheet* s = static_cast<TPageControl*>(Control)->Pages[TabIndex];
    kit::Reiter(Control->Canvas, Rect, s->Caption(), s->ImageIndex, {.Grund = farbe::kRosa, .Schrift = clMaroon});
  });
}

void TForm23::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm23::FormClose()", [&] {
    // The close box hands the lines back like "&Zurück" once they were changed.
    const int marke = frm23_btnBeenden->Tag;
    // A Tag other than 0 means lines are still to be handed back. It is cleared first, so the same
    // changes aren't returned again at the next closing.
    frm23_btnBeenden->Tag = 0;
    // Has to come before the grids are emptied below, as they hold the lines.
    if (marke != 0) Zurueckgeben(marke);
    frm23_btnZ_Eintragen->Visible = false;
    // Takes over the width the user dragged, so it must precede the writing of the settings.
    // Without a column 7 the value read at opening stays.
    iBreite = frm23_grd3_Schrank->ColCount > 7 ? static_cast<int>(frm23_grd3_Schrank->ColWidths[7]) : iBreite;
    iSchrankBreite =
        frm23_grd6_Schrank->ColCount > 7 ? static_cast<int>(frm23_grd6_Schrank->ColWidths[7]) : iSchrankBreite;
    TIniFile ini(Program()->zKundeIni);
    // Collects the single writes; UpdateFile below puts them into the file in one go.
    ini.BeginUpdate();
    const char* s = kSektion;
    if (Program()->oKoordinaten) {
      ini.WriteInteger(s, "KoordX", Left);
      ini.WriteInteger(s, "KoordY", Top);
      ini.WriteInteger(s, "KoordB", Width);
      ini.WriteInteger(s, "KoordH", Height);
    }
    // The site plan's and the rack view's check boxes hold these while the editor is open.
    oPlanStandort = frm23_chk4_Standort->Checked();
    oPlanScroll = frm23_chk4_Scroll->Checked();
    oVorschau = frm23_chk6_Vorschau->Checked();
    einstellung::Schreiben(ini, static_cast<const LeitungsEditorZustand&>(*this), Einstellungen());
    ini.UpdateFile();

    frm23_lblPanelInfo->Caption = "";
    frm23_img1_LtgLoesch->Tag = 1;
    frm23_img1_LtgLoeschClick(frm23_img1_LtgLoesch);
    // A grid with one fixed row needs at least one more, so an empty list is a title row and a
    // cleared row 1. Zeilen skips that row and returns nothing.
    frm23_grd1_Leitungen->RowCount = 2;
    frm23_grd1_Leitungen->Rows[1]->Clear();
    EingabeSetzen("");

    if (LeitungHost* h = Leitungshost()) h->LeitungSchrankoptionenZeigen();
    const int modus = Tag;
    // The rack view of Form14 has its own option list, which is brought in line with what was
    // changed here. The count is checked because index 3 is written.
    if (modus == 14 && Form14 && Form14->frm14_chk6_SchrankOpts->Items->Count > 3) {
      const RackOptions& o = Schrankoptionen();
      Form14->frm14_chk6_SchrankOpts->Checked[1] = o.oNummern;
      Form14->frm14_chk6_SchrankOpts->Checked[2] = o.oEntwurf;
      Form14->frm14_chk6_SchrankOpts->Checked[3] = o.oSAKomp;
    }
    // Looked up again by the mode instead of being remembered from FormShow, which works as long
    // as the form's Tag hasn't changed.
    if (TCustomForm* aufrufer = AufruferForm(modus)) aufrufer->Enabled = true;
    if (modus == 0 || modus == 1 || modus == 101)
      if (Program()) Program()->RepaintToolBar();
  });
}

// Hands its arguments over in captions and Tags, from which FormShow and the start timer read
// them, so they must be in place before ShowModal. Does nothing before the form exists.
void LeitungseditorOeffnen(int Modus, const String& Schrank, const String& Panel, int Zeile, int Wahl,
                           const String* Daten) {
  TForm23* f = Form23;
  if (!f) return;
  f->frm23_lblSchrank->Caption = Schrank;
  // Without data the label keeps its former content, just as a negative Wahl below keeps the
  // former choice.
  if (Daten) f->frm23_lblDaten->Caption = *Daten;
  f->frm23_lblInfo->Caption = Panel;
  if (Wahl >= 0) f->frm23_btnAktuell->Tag = Wahl;
  f->frm23_imgSchrInfo->Tag = Zeile;
  f->Tag = Modus;
  // Returns when the window is closed, so changed lines have been handed back by the time the
  // caller goes on.
  f->ShowModal();
}

namespace {

// The line editor's grids with the program's column titles and the rack views' widths.
void GitterEinrichten(const String& leitungTitel, const String& schrankTitel, const String& schrankBreiten) {
  // Needs the form, so it does nothing when called before Form23 is created.
  TForm23* f = Form23;
  if (!f) return;
  // One width for each of the 17 columns. Columns 3 and 8, counted from 0, are the narrow
  // separators of 20 for the reserved field and the marker.
  const String leitungsBreiten = "|45|65|100|20|120|85|70|100|20|100|80|100|100|200|150|150|50||";
  for (TStringGrid* g : {f->frm23_grd1_Leitungen, f->frm23_grdZ_Leitungen})
    FeldDaten(12, 0, leitungTitel, leitungsBreiten, "", g);
  FeldDaten(12, 0, leitungTitel, "|100|300||", "", f->frm23_grd1_Eingabe);
  // The headings' widths are sums of the columns beneath: 45 + 65 + 100 = 210, 120 + 85 + 70 + 100
  // = 375, and the last eight make 930. Changing a width above means changing the sum here.
  for (TStringGrid* g : {f->frm23_grd1_Titel, f->frm23_grdZ_Titel})
    FeldDaten(12, 0, "|Aktueller Schrank| |Zielschrank| |Portdaten akt. Schrank|", "|210|20|375|20|930|", "", g);
  for (TStringGrid* g : {f->frm23_grd3_Schrank, f->frm23_grd6_Schrank})
    FeldDaten(12, 0, schrankTitel, schrankBreiten, "", g);
}

}  // namespace

// Called once at start-up is enough: the hooks read Form23 at each call, so they may be registered
// before the form is created.
void LeitungOeffnerEintragen() {
  Formularoeffner& o = Oeffner();
  o.Leitungseditor = LeitungseditorOeffnen;
  o.LeitungseditorFenster = []() -> TCustomForm* { return Form23; };
  o.LeitungsgitterEinrichten = GitterEinrichten;
  // Answers true only if the pane was visible and has now been hidden. The caller can thus tell
  // whether to bring it back with LeitungszielZeigen or leave it closed.
  o.LeitungszielVerbergen = [] {
    if (!Form23 || !Form23->frm23_panZiel->Visible()) return false;
    Form23->frm23_panZiel->Visible = false;
    return true;
  };
  o.LeitungszielZeigen = [] {
    if (Form23) Form23->frm23_panZiel->Visible = true;
  };
}
