// The rack tab's controls: created on the main window's rack tab pages under the program's names,
// with their design captions, sizes and handlers.
#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/neu.h"
#include "app/mainwindow/bilder/bilderintern.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using bau::Neu;

// The rack tab's pages, made by the window's layout, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("schrankreiter/schrankreiterbau.cpp", {
    Named<TWinControl>("Form1", "frm1_tabS_Ansicht"),
    Named<TWinControl>("Form1", "frm1_tabS_Daten"),
    Named<TWinControl>("Form1", "frm1_tabS_Liste"),
    Named<TWinControl>("Form1", "frm1_tabS_Standortplan"),
    Named<TWinControl>("Form1", "frm1_tabS_Etagenplan"),
    Named<TWinControl>("Form1", "frm1_tabS_Foto"),
});
// clang-format on

TWinControl* Seite(TForm1* f, const char* name) { return Element<TWinControl>(f, name); }

// Every option list built here gets the heading as item 0, so the options themselves count from 1,
// and inserting or reordering entries moves the index of each one after it. The height allows 18
// pixels per row with the heading included: six options give 18 * 7 = 126, five give 108. The list
// starts hidden.
TCheckListBox* Optionen(TForm1* f, TWinControl* p, const char* name, int l, int t,
                        std::initializer_list<const char*> items) {
  auto* c = Neu<TCheckListBox>(f, p, name, l, t, 300, 18 * int(items.size() + 1));
  c->Items->Add("     Optionen:");
  for (const char* i : items) c->Items->Add(i);
  c->Visible = false;
  return c;
}

// With DefaultDrawing off the grid paints no cell content of its own, so text, background and
// selection come from its draw handler. A grid made through this helper without such a handler
// shows empty cells; the class declares one for each of the four grids created below.
TStringGrid* Raster(TForm1* f, TWinControl* p, const char* name, int l, int t, int w, int h) {
  auto* g = Neu<TStringGrid>(f, p, name, l, t, w, h);
  g->DefaultDrawing = false;
  return g;
}

}  // namespace

// The pages are looked up by name and serve as parents, so the window's layout must exist before
// this runs. Each control is created with the window as owner and a page or pane as parent, and
// its pointer is kept in the member of the same name. No handler is assigned directly in this
// body, so the start values are set before Binden runs.
SchrankReiter::SchrankReiter(TForm1& Fenster) {
  TForm1* f = &Fenster;
  TWinControl* links = f->frm1_panS_Left;
  TWinControl* ansicht = Seite(f, "frm1_tabS_Ansicht");
  TWinControl* daten = Seite(f, "frm1_tabS_Daten");
  TWinControl* liste = Seite(f, "frm1_tabS_Liste");

  // Selection list.
  frm1_lblSchrank = Neu<TLabel>(f, links, "frm1_lblSchrank", 8, 8, 305, 24);
  frm1_lblSchrank->Color = farbe::kHellblau;
  frm1_lblSchrank->Font->Color = clNavy;
  // Starting from an empty style set makes the label bold and nothing else, whatever style the
  // font had before.
  frm1_lblSchrank->Font->Style = TFontStyles() << fsBold;
  // A transparent label does not fill its background, so the colour set above would not show
  // without this.
  frm1_lblSchrank->Transparent = false;
  frm1_lblSchrank->Layout = tlCenter;
  frm1_edS1_Filter = Neu<TEdit>(f, links, "frm1_edS1_Filter", 8, 40, 200, 21);
  frm1_edS1_Filter->Text = "";
  // The window's resize handler keeps the button's left at the pane's width less 80: 78 wide, it
  // ends inside the pane.
  frm1_btnS1_Aktuell = Neu<TButton>(f, links, "frm1_btnS1_Aktuell", 245, 39, 78, 23);
  frm1_btnS1_Aktuell->Caption = "A&ktualisieren";
  frm1_lblS1_1 = Neu<TLabel>(f, links, "frm1_lblS1_1", 8, 68, 200, 16);
  frm1_lblS1_1->Caption = "Schrankauswahl (0):";
  frm1_imgS_Gruppen =
      kit::NeuesSymbol(f, links, "frm1_imgS_Gruppen", 297, 68, 65, "Schrankgruppen", {}, bildansicht::kKnopf);
  // The icon row at the right end of the current rack's strip (the window's resize handler keeps
  // their offsets from the pane's right edge, beside the options image).
  frm1_imgS1_Gruppe =
      kit::NeuesSymbol(f, links, "frm1_imgS1_Gruppe", 196, 7, 65, "Schrankgruppen", {}, bildansicht::kKnopf);
  frm1_imgS1_Export =
      kit::NeuesSymbol(f, links, "frm1_imgS1_Export", 219, 7, 1, "Exportieren...", {}, bildansicht::kKnopf);
  frm1_imgS1_HTML =
      kit::NeuesSymbol(f, links, "frm1_imgS1_HTML", 244, 7, 47, "HTML Dokument erstellen...", {}, bildansicht::kKnopf);
  frm1_imgS_Struktur =
      kit::NeuesSymbol(f, links, "frm1_imgS_Struktur", 267, 7, 11, "Strukturübersicht (PDF)", {}, bildansicht::kKnopf);
  frm1_imgS1_Editor =
      kit::NeuesSymbol(f, links, "frm1_imgS1_Editor", 173, 7, 66, "Schrankeditor", {}, bildansicht::kKnopf);
  frm1_grdS_Auswahl = Raster(f, links, "frm1_grdS_Auswahl", 8, 88, 305, 560);
  // The column count goes down to three before the fixed columns are removed; with FixedCols at 0
  // the first column is an ordinary one that scrolls and can be selected like the others.
  frm1_grdS_Auswahl->ColCount = 3;
  frm1_grdS_Auswahl->FixedCols = 0;
  frm1_grdS_Auswahl->DefaultRowHeight = 18;
  frm1_grdS_Auswahl->FixedColor = TColor(16772829);
  // The present options are read, extended and assigned back, so the grid keeps its defaults and
  // gains whole-row selection and column dragging.
  frm1_grdS_Auswahl->Options = frm1_grdS_Auswahl->Options << goRowSelect << goColSizing;
  // The list has the same left and top as the grid, so once shown it lies over the grid's upper
  // left part: 126 pixels high for six options and the heading.
  frm1_chkS1_ListeOpts = Optionen(
      f, links, "frm1_chkS1_ListeOpts", 8, 88,
      {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede 2. Zeile hellgrau",
       "Schrankgruppen einfärben", "Filter nur auf Standorte anwenden", "Bei markieren Eintrag aus DB aktualisieren"});
  // The start page's rack tile shows the current rack on its last line, as the tenant tile does.
  frm1_txt_Schrank = Neu<TLabel>(f, f->frm1_panSchraenke ? static_cast<TWinControl*>(f->frm1_panSchraenke) : links,
                                 "frm1_txt_Schrank", 10, 446, 152, 14);

  // Page "Ansicht".
  frm1_cbS1_Funktion = Neu<TComboBox>(f, ansicht, "frm1_cbS1_Funktion", 4, 4, 220, 21);
  // The number in the text is not the item index, because two empty entries separate the groups:
  // index 0 is "01", index 3 is "05", index 7 is "10". Code that picks a report by ItemIndex has
  // to count the empty entries at 2 and 6 as well.
  for (const char* s : {"01  Schrankinhalt Kurzform", "02  Schrankinhalt Langform", "", "05  Schrankleitungen",
                        "06  Leitungen je Port", "07  Geräte je Port", "", "10 Schrankgrunddaten"})
    frm1_cbS1_Funktion->Items->Add(s);
  // Owner drawing leaves the painting of the entries to frm1_cbS1_FunktionDrawItem, and the style
  // allows choosing from the list only, without typing.
  frm1_cbS1_Funktion->Style = csOwnerDrawFixed;
  // This has to follow the filling of the list, since index 0 does not exist while the list is
  // empty.
  frm1_cbS1_Funktion->ItemIndex = 0;
  frm1_btnS1_Funktion = Neu<TButton>(f, ansicht, "frm1_btnS1_Funktion", 228, 3, 40, 23);
  frm1_btnS1_Funktion->Caption = "&OK";
  frm1_chkS1_Vorschau = Neu<TCheckBox>(f, ansicht, "frm1_chkS1_Vorschau", 276, 6, 80, 17);
  frm1_chkS1_Vorschau->Caption = "&Vorschau";
  frm1_btnS1_SchrVorsch = Neu<TButton>(f, ansicht, "frm1_btnS1_SchrVorsch", 358, 3, 90, 23);
  frm1_btnS1_SchrVorsch->Caption = "A&ktualisieren";
  frm1_btnS1_PortDaten = Neu<TButton>(f, ansicht, "frm1_btnS1_PortDaten", 452, 3, 70, 23);
  frm1_btnS1_PortDaten->Caption = "Portdaten";
  auto* hoehe = Neu<TLabel>(f, ansicht, "frm1_lblS1_Hoehe", 526, 7, 86, 16);
  hoehe->Caption = "Höhe je Panel:";
  frm1_trbS1_SchrHoehe = Neu<TTrackBar>(f, ansicht, "frm1_trbS1_SchrHoehe", 614, 2, 100, 26);
  // The range is set before the position because a track bar clamps Position to its current
  // limits: with the usual maximum of 10 a position of 20 would be cut to 10. Steps of 5 from 5 to
  // 50 give ten stops for the keyboard.
  frm1_trbS1_SchrHoehe->Min = 5;
  frm1_trbS1_SchrHoehe->Max = 50;
  frm1_trbS1_SchrHoehe->Frequency = 5;
  frm1_trbS1_SchrHoehe->LineSize = 5;
  frm1_trbS1_SchrHoehe->PageSize = 5;
  frm1_trbS1_SchrHoehe->Position = 20;
  frm1_trbS1_SchrHoehe->ShowHint = true;
  // The four arrays run in parallel and belong together by index, so a new icon needs an entry at
  // the same place in each, and the loop bounds below must follow.
  const char* zoomHints[] = {
      "Zoom Komplett", "Zoom auf optimale Breite", "Zoom auf optimale Höhe",        "Zoom Plus",
      "Zoom Minus",    "Externe Bildbetrachtung",  "Sichern und extern bearbeiten", "Sichern und Ordner öffnen"};
  // The addresses of the members are stored, not their values, so that the loop can write the
  // created images into the members.
  TImage** zoomBilder[] = {&frm1_imgS1_ZoomK, &frm1_imgS1_ZoomB,  &frm1_imgS1_ZoomH,   &frm1_imgS1_ZoomP,
                           &frm1_imgS1_ZoomM, &frm1_imgS1_ExtPrg, &frm1_imgS1_ExtSave, &frm1_imgS1_ExtOpen};
  const char* zoomNamen[] = {"frm1_imgS1_ZoomK", "frm1_imgS1_ZoomB",  "frm1_imgS1_ZoomH",   "frm1_imgS1_ZoomP",
                             "frm1_imgS1_ZoomM", "frm1_imgS1_ExtPrg", "frm1_imgS1_ExtSave", "frm1_imgS1_ExtOpen"};
  const int zoomSymbole[] = {70, 71, 72, 73, 74, 75, 76, 77};
  // The icons form two rows of four to the right of the track bar, which ends at 714. Index 0
  // lands at left 716, top 0; index 5 at 716 + 18 * 1 = 734, top 16 * 1 = 16.
  for (int i = 0; i < 8; ++i)
    *zoomBilder[i] = kit::NeuesSymbol(f, ansicht, zoomNamen[i], 716 + 18 * (i % 4), 16 * (i / 4), zoomSymbole[i],
                                      zoomHints[i], {}, bildansicht::kKnopf);
  // Indexes 5 to 7 are the three external image commands, which start hidden; the five zoom icons
  // stay visible. The loop dereferences the members and so has to come after their creation.
  for (int i = 5; i < 8; ++i) (*zoomBilder[i])->Visible = false;
  frm1_imgS1_Leitungen =
      kit::NeuesSymbol(f, ansicht, "frm1_imgS1_Leitungen", 844, 2, 11, "Leitungsanzeige", {}, bildansicht::kKnopf);
  frm1_imgS1_Leitungen->Visible = false;
  frm1_grdS1_Schrank = Raster(f, ansicht, "frm1_grdS1_Schrank", 4, 32, 880, 680);
  // Fifteen columns of 60 pixels need 900, more than the grid's 880, so at these start widths it
  // scrolls sideways.
  frm1_grdS1_Schrank->ColCount = 15;
  frm1_grdS1_Schrank->DefaultColWidth = 60;
  frm1_grdS1_Schrank->DefaultRowHeight = 15;
  // Without grid lines the 15-pixel rows touch each other, and any line between panels has to be
  // drawn by the cell handler.
  frm1_grdS1_Schrank->GridLineWidth = 0;
  frm1_grdS1_Schrank->Options = frm1_grdS1_Schrank->Options << goRowSelect << goColSizing;
  frm1_grdS1_Schrank->ShowHint = true;
  frm1_grdS1_Schrank->Font->Name = "Small Fonts";
  frm1_grdS1_Schrank->Font->Color = clNavy;
  frm1_grdS1_Schrank->FixedColor = farbe::kHellblau;
  // This label and the list below it sit under the grid, which ends at 32 + 680 = 712, and both
  // start hidden.
  frm1_lblS1_PortDaten = Neu<TLabel>(f, ansicht, "frm1_lblS1_PortDaten", 4, 716, 600, 16);
  frm1_lblS1_PortDaten->Visible = false;
  frm1_lblS_AKs = Neu<TListBox>(f, ansicht, "frm1_lblS_AKs", 4, 736, 600, 60);
  frm1_lblS_AKs->Visible = false;
  // The rich edit is a child of this panel, so moving, showing or hiding the panel takes the text
  // with it.
  frm1_panS1_SchrInfo = Neu<TPanel>(f, ansicht, "frm1_panS1_SchrInfo", 100, 100, 300, 100);
  frm1_panS1_SchrInfo->Color = farbe::kHellblau;
  frm1_panS1_SchrInfo->BevelInner = bvRaised;
  frm1_panS1_SchrInfo->BevelOuter = bvLowered;
  frm1_panS1_SchrInfo->Visible = false;
  frm1_rtfS1_SchrInfo = Neu<TRichEdit>(f, frm1_panS1_SchrInfo, "frm1_rtfS1_SchrInfo", 2, 2, 296, 96);
  // Filling the client area replaces the bounds given at creation. Two bevels of one pixel on each
  // side leave 300 - 4 = 296 by 100 - 4 = 96, the same size.
  frm1_rtfS1_SchrInfo->Align = alClient;
  // Lines are not wrapped and there is only a vertical scroll bar, so text wider than the panel is
  // cut off at the right.
  frm1_rtfS1_SchrInfo->WordWrap = false;
  frm1_rtfS1_SchrInfo->ScrollBars = ssVertical;
  frm1_rtfS1_SchrInfo->ReadOnly = true;
  // This box and the rich edit after it are hidden in the page's corner; they exist as objects for
  // code and are not part of the visible layout.
  frm1_cbS1_SchrCanvas = Neu<TComboBox>(f, ansicht, "frm1_cbS1_SchrCanvas", 0, 0, 10, 21);
  frm1_cbS1_SchrCanvas->Visible = false;
  frm1_cbS1_SchrCanvas->Enabled = false;
  frm1_rtfS1_Anzeige = Neu<TRichEdit>(f, ansicht, "frm1_rtfS1_Anzeige", 0, 0, 10, 10);
  frm1_rtfS1_Anzeige->Visible = false;
  frm1_chkS1_SchrankOpts = Optionen(
      f, ansicht, "frm1_chkS1_SchrankOpts", 500, 32,
      {"Ports nummerieren", "Schrankhintergund einfärben", "AK-Komponenten zeichnen", "Quickinfo für Panels zeigen",
       "Schrankansicht mit belegten Ports", "Panelinfospalten (1..3) ausblenden"});

  // Page "Schrankdaten".
  frm1_btnS_SchrDaten = Neu<TButton>(f, daten, "frm1_btnS_SchrDaten", 4, 3, 90, 23);
  frm1_btnS_SchrDaten->Caption = "A&ktualisieren";
  frm1_grdS2_Schrank = Raster(f, daten, "frm1_grdS2_Schrank", 4, 32, 880, 680);
  frm1_grdS2_Schrank->ColCount = 3;
  frm1_grdS2_Schrank->RowCount = 36;
  frm1_grdS2_Schrank->FixedCols = 0;
  frm1_grdS2_Schrank->FixedRows = 0;
  frm1_grdS2_Schrank->DefaultRowHeight = 18;
  frm1_grdS2_Schrank->Options = frm1_grdS2_Schrank->Options << goRowSelect << goColSizing;
  // The third column has width 0: its cells can hold text but show nothing. Setting
  // DefaultColWidth after this loop would reset all three widths.
  const int breiten[] = {125, 500, 0};
  for (int c = 0; c < 3; ++c) frm1_grdS2_Schrank->ColWidths[c] = breiten[c];
  // Reached through the page's function popup only.
  frm1_imgS2_Export =
      kit::NeuesSymbol(f, daten, "frm1_imgS2_Export", 100, 5, 1, "Exportieren...", {}, bildansicht::kKnopf);
  frm1_imgS2_Export->Visible = false;
  frm1_imgS2_HTML =
      kit::NeuesSymbol(f, daten, "frm1_imgS2_HTML", 120, 5, 47, "HTML Dokument erstellen...", {}, bildansicht::kKnopf);
  frm1_imgS2_HTML->Visible = false;
  frm1_lblS2_Daten = Neu<TLabel>(f, daten, "frm1_lblS2_Daten", 140, 7, 700, 16);
  frm1_lblS2_Daten->Visible = false;
  // The strip's parent is the page control and not one of its pages, so changing the active page
  // does not hide it; only its own Visible does.
  frm1_lbl_TabS2 = Neu<TLabel>(f, f->frm1_tabS_Schrank, "frm1_lbl_TabS2", 104, 22, 98, 3);
  frm1_lbl_TabS2->Color = clLime;
  frm1_lbl_TabS2->Visible = false;
  // These three labels are created here although they lie on the site plan, floor plan and photo
  // pages, which is why those pages must exist by name too.
  frm1_lblTabS3_5 = Neu<TLabel>(f, Seite(f, "frm1_tabS_Standortplan"), "frm1_lblTabS3_5", 90, 8, 500, 16);
  frm1_lblTabS4_5 = Neu<TLabel>(f, Seite(f, "frm1_tabS_Etagenplan"), "frm1_lblTabS4_5", 90, 8, 500, 16);
  frm1_lblTabS6_5 = Neu<TLabel>(f, Seite(f, "frm1_tabS_Foto"), "frm1_lblTabS6_5", 90, 8, 500, 16);

  // Page "Schrankliste".
  frm1_lblS5_Titel = Neu<TLabel>(f, liste, "frm1_lblS5_Titel", 4, 7, 150, 16);
  frm1_lblS5_Titel->Caption = "Schränke (0):";
  frm1_btnS5_Aktuell = Neu<TButton>(f, liste, "frm1_btnS5_Aktuell", 160, 3, 220, 23);
  frm1_btnS5_Aktuell->Caption = "Schrankdaten aus DB aktualisieren";
  // Its Tag starts at 0, which by the rule for this label means an ascending first sort.
  frm1_lblS5_Sort = Neu<TLabel>(f, liste, "frm1_lblS5_Sort", 390, 7, 10, 16);
  frm1_imgS5_Hilfe = kit::NeuesSymbol(f, liste, "frm1_imgS5_Hilfe", 410, 5, 1, "Hilfe", {}, bildansicht::kKnopf);
  // Same marker as the one for the data page, 400 pixels further right.
  frm1_lbl_TabS5 = Neu<TLabel>(f, f->frm1_tabS_Schrank, "frm1_lbl_TabS5", 504, 22, 98, 3);
  frm1_lbl_TabS5->Color = clLime;
  frm1_lbl_TabS5->Visible = false;
  frm1_grdS5_SchrankListe = Raster(f, liste, "frm1_grdS5_SchrankListe", 4, 32, 880, 680);
  frm1_grdS5_SchrankListe->FixedCols = 0;
  frm1_grdS5_SchrankListe->DefaultColWidth = 120;
  frm1_grdS5_SchrankListe->DefaultRowHeight = 18;
  frm1_grdS5_SchrankListe->FixedColor = TColor(16772829);
  // Unlike the other grids, this one also scrolls its content while the scroll bar thumb is being
  // dragged.
  frm1_grdS5_SchrankListe->Options = frm1_grdS5_SchrankListe->Options << goRowSelect << goColSizing << goThumbTracking;
  // This list lacks the filter option of the selection list, so the indexes differ after the
  // fourth entry: refreshing a selected entry from the database is item 5 here and item 6 in
  // frm1_chkS1_ListeOpts.
  frm1_chkS5_ListeOpts =
      Optionen(f, liste, "frm1_chkS5_ListeOpts", 500, 32,
               {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede 2. Zeile hellgrau",
                "Schrankgruppen einfärben", "Bei markieren Eintrag aus DB aktualisieren"});

  // The pseudo report pane and the rack menu.
  frm1_rtfPseudo = Neu<TRichEdit>(f, f, "frm1_rtfPseudo", 0, 0, 10, 10);
  frm1_rtfPseudo->Visible = false;

  // The menu members are still nullptr up to this point, so the menu is built before Binden
  // connects the handlers.
  ErzeugenMenue(f);
  Binden(f);
}
