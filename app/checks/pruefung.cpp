/*
 * Builds the window of the system check in code, lets the user pick a group and its check points,
 * runs the check and shows the findings as a tree. The group number, 1 to 4, travels in the Tag of
 * the start button and selects the list, the colours, the source grid and the pruefung function.
 * Check marks are mirrored into the flags of z, which are read from the settings file on show and
 * written back on close. A run collects its entries in a pruefung::Baum and copies them into the
 * tree at the end; reports are saved from and loaded into that same tree.
 */
#include "app/checks/pruefung.h"

#include <exception>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/objects/datensatzdialog.h"
#include "app/reports/exportformate.h"
#include "app/reports/exporttext.h"
#include "app/reports/programmzugriff.h"
#include "app/search/bauteile.h"
#include "app/search/host.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Starts as null, and the constructor below leaves it alone, so creating a TForm7 does not by
// itself make the window reachable through this pointer.
TForm7* velorin6::Form7 = nullptr;

namespace {

// The names the check reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("checks/pruefung.cpp", {
    Named<TCustomForm>("Form33"),
    Named<TStringGrid>("Form33", "frm33_grd1_Auswahl"),
});
// clang-format on

// The group colours: devices green, racks and components blue, lines pink; the run options sand.
TColor Gruppenfarbe(int g) { return g == 1 ? farbe::kBlassgruen : g == 4 ? farbe::kRosa : farbe::kHellblau; }
// The dark partner of Gruppenfarbe, used for text on that background. Groups 2 and 3 share navy
// just as they share light blue.
TColor Kopffarbe(int g) { return g == 1 ? clGreen : g == 4 ? clMaroon : clNavy; }

TLabel* Schrift(TForm7* f, TWinControl* p, const char* name, const char* text, int x, int y, int w = 300,
                bool fett = false) {
  auto* l = bau::Neu<TLabel>(f, p, name, x, y, w, 14);
  // Switched off before the caption is set, so the label keeps the width it was given; FormResize
  // and the wrapped notice rely on fixed sizes.
  l->AutoSize = false;
  if (fett) l->Font->Style = TFontStyles() << fsBold;
  l->Caption = text;
  return l;
}

using suchbau::Knopf;

// Created hidden. The start handler shows the panels of both pages while a run lasts and hides
// them again on either way out.
TPanel* Wartetafel(TForm7* f, TWinControl* p, const char* name) {
  auto* t = bau::Neu<TPanel>(f, p, name, 150, 120, 360, 40);
  t->Caption = "Bitte warten!  Systemprüfung läuft...";
  t->Color = clYellow;
  t->Visible = false;
  return t;
}

// The pictures of the result tree, chosen by number (0 to 26): a square for an entry, a disc for a
// finding, a small diamond for a reference, each in its tree colour; 22 and 23 plus and minus.
TImageList* Baumbilder() {
  // Made without an owner, so it has to be freed by hand; the destructor of TForm7 does that.
  auto* l = new TImageList(16, 16);
  // A picture's place in the list is the number the tree nodes and menu items use as ImageIndex.
  // Each pass must therefore add exactly one picture, in order, even for numbers that look alike.
  for (int i = 0; i <= 26; ++i) {
    TBitmap b;
    b.SetSize(16, 16);
    TCanvas* c = b.Canvas;
    // Fuchsia is the mask colour given to AddMasked below: whatever keeps it becomes transparent,
    // so a picture must not be painted in it.
    c->Brush->Color = clFuchsia;
    c->FillRect(TRect(0, 0, 16, 16));
    // 22 and 23 belong to the level menu and not to tree entries, so they take a fixed colour
    // instead of one from Baumfarbe.
    const TColor farbe = i == 22 || i == 23 ? clNavy : pruefung::Baumfarbe(i);
    c->Brush->Color = farbe;
    c->Pen->Color = clBlack;
    if (i == 0 || i == 24 || i == 26) {
      c->Rectangle(2, 2, 14, 14);
    } else if (i == 19) {
      const TPoint p[] = {{8, 3}, {13, 8}, {8, 13}, {3, 8}};
      // By the VCL convention the second argument is the highest index, so 3 stands for four
      // corners.
      c->Polygon(p, 3);
    } else if (i == 22 || i == 23) {
      // The horizontal bar, 10 by 2 pixels, is the whole minus sign; picture 22 gets a vertical
      // bar of 2 by 10 across it and becomes the plus.
      c->FillRect(TRect(3, 7, 13, 9));
      if (i == 22) c->FillRect(TRect(7, 3, 9, 13));
    } else {
      c->Ellipse(3, 3, 13, 13);
    }
    l->AddMasked(&b, clFuchsia);
  }
  return l;
}

// The caller's source list of a group (1 devices, 2 and 4 racks, 3 components).
TStringGrid* Quellliste(int g) {
  // Without a host the device and rack groups get null, which Listenzeilen turns into an empty
  // list instead of a failure.
  SuchHost* h = Suchhost();
  switch (g) {
    case 2:
    // Lines are checked rack by rack, so group 4 works on the rack list as well; the record lookup
    // further down also reads the rack table for it.
    case 4: return h ? h->SuchSchrankliste() : nullptr;
    case 3: return Element<TStringGrid>(Formular("Form33"), "frm33_grd1_Auswahl");
    default: return h ? h->Geraeteliste() : nullptr;
  }
}

// Restores a switched-off oKeineTexte whatever way the run ends.
class KeineTexteZurueck {
 public:
  // Acts only if the caller wants it and the flag is really on. In the other cases f_ stays null
  // and the destructor changes nothing, so a flag that was already off is not switched on by
  // mistake.
  explicit KeineTexteZurueck(bool aus) {
    ProgramWindow* f = Program();
    if (!aus || !f || !f->oKeineTexte) return;
    f_ = f;
    f->oKeineTexte = false;
  }
  ~KeineTexteZurueck() {
    if (f_) f_->oKeineTexte = true;
  }
  // Not copyable, because a copy would switch the flag back on at its own end, while the run of
  // the first object still goes on.
  KeineTexteZurueck(const KeineTexteZurueck&) = delete;
  KeineTexteZurueck& operator=(const KeineTexteZurueck&) = delete;

 private:
  ProgramWindow* f_ = nullptr;
};

}  // namespace

std::vector<pruefung::Quelle> pruefung::Listenzeilen(TStringGrid* Liste) {
  std::vector<Quelle> q;
  if (!Liste) return q;
  // Row 0 holds the column headings and is skipped: a RowCount of 4 gives the rows 1 to 3. A row
  // height of 0 marks a hidden row, and that mark is handed on with the text of the first column.
  // Cells takes the column first, then the row.
  for (int i = 1; i < Liste->RowCount; ++i) q.push_back({Liste->Cells[0][i], Liste->RowHeights[i] == 0});
  return q;
}

TForm7::TForm7(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form7";
  Caption = "Systemprüfung";
  BorderIcons = TBorderIcons() << biSystemMenu << biMaximize;
  // Lets the form see key strokes before the focused control does.
  KeyPreview = true;
  Font->Name = "Arial";
  Font->Size = 8;
  ClientWidth = 900;
  ClientHeight = 600;
  // Must come before EreignisseVerbinden, which dereferences the controls created here.
  Bauen();
  EreignisseVerbinden();
}

TForm7::~TForm7() { delete frm7_imgTreeIcon; }

// Creates the controls page by page. Sizes and places are start values that fit a client area of
// 900 by 600; FormResize moves most of them afterwards. Small tables of member addresses let one
// loop create a control and store it in its field.
void TForm7::Bauen() {
  frm7_panAuswahl = bau::Neu<TPanel>(this, this, "frm7_panAuswahl", 0, 0, 900, 36);
  frm7_panAuswahl->Align = alTop;
  frm7_lblAuswahl = Schrift(this, frm7_panAuswahl, "frm7_lblAuswahl", "Gruppenauswahl:", 40, 11, 100);
  frm7_cbAuswahl = bau::Neu<TComboBox>(this, frm7_panAuswahl, "frm7_cbAuswahl", 140, 7, 200, 21);
  frm7_cbAuswahl->Style = csDropDownList;
  // The order fixes the group numbers, since a group is the index of its entry plus one: "Geräte"
  // at index 0 is group 1, "Leitungen (Netze)" at index 3 is group 4.
  for (const char* t : {"Geräte", "Schränke", "Aktive Komponenten", "Leitungen (Netze)"}) frm7_cbAuswahl->Items->Add(t);
  frm7_btnBeenden = Knopf(this, frm7_panAuswahl, "frm7_btnBeenden", "Beenden", 740, 6, 120);
  // Makes Esc press this button.
  frm7_btnBeenden->Cancel = true;

  frm7_tabAuswahl = bau::Neu<TPageControl>(this, this, "frm7_tabAuswahl", 36, 44, 840, 518);
  // Needed for OnDrawTab to be called, where the tabs get their pictures.
  frm7_tabAuswahl->OwnerDraw = true;
  frm7_tabAuswahl->TabHeight = 24;
  frm7_tabAuswahl->TabWidth = 160;
  // The order gives the page indices 0, 1 and 2 that the handlers assign to ActivePageIndex and
  // that the tab painter uses for its picture table.
  const struct {
    TTabSheet** seite;
    const char* name;
    const char* text;
  } seiten[] = {{&frm7_tabPruefung, "frm7_tabPruefung", "Prüfung"},
                {&frm7_tabErgebnis, "frm7_tabErgebnis", "Ergebnis"},
                {&frm7_tabStatus, "frm7_tabStatus", "Status"}};
  for (const auto& s : seiten) {
    *s.seite = bau::Neu<TTabSheet>(this, nullptr, s.name);
    (*s.seite)->PageControl = frm7_tabAuswahl;
    (*s.seite)->Caption = s.text;
  }
  frm7_proBalken = bau::Neu<TProgressBar>(this, this, "frm7_proBalken", 12, 68, 16, 495);
  frm7_proBalken->Orientation = pbVertical;
  frm7_proBalken->Visible = false;
  frm7_stbStatus = bau::Neu<TStatusBar>(this, this, "frm7_stbStatus");
  frm7_stbStatus->SimplePanel = true;
  frm7_stbStatus->Align = alBottom;
  frm7_tmrStart = bau::Neu<TTimer>(this, nullptr, "frm7_tmrStart");
  // Stays off until FormShow has placed the window; the check marks are then loaded a quarter of a
  // second later.
  frm7_tmrStart->Enabled = false;
  frm7_tmrStart->Interval = 250;
  // Has to exist before the tree and the level menu, which are both given this pointer below.
  frm7_imgTreeIcon = Baumbilder();

  // Page "Prüfung": one box per group with its check list and its "all" and "none" pictures.
  TTabSheet* p = frm7_tabPruefung;
  // One row describes a whole group box. The first five members are addresses of window fields
  // that the loop fills in, the names and texts follow.
  const struct {
    TGroupBox** box;
    TCheckListBox** liste;
    TImage **alle, **loe;
    const char *boxName, *titel, *listName, *alleName, *loeName;
    // The order matters: ListeKlick pairs the first point with the first flag of
    // pruefung::Flaggen, the second with the second and so on. A point inserted here needs its
    // flag at the same place.
    std::vector<const char*> punkte;
    int x, y;
  } gruppen[] = {
      {&frm7_grp1_Geraet,
       &frm7_clb1_OptGeraete,
       &frm7_img1_FelderAlleG,
       &frm7_img1_FelderLoeG,
       "frm7_grp1_Geraet",
       "Geräte",
       "frm7_clb1_OptGeraete",
       "frm7_img1_FelderAlleG",
       "frm7_img1_FelderLoeG",
       {"doppelte Geräte", "doppelte Inventarnummern", "doppelte IP Adressen", "doppelte MAC Adressen",
        "doppelte Patches", "fehlende Dosenangaben", "fehlende Patches"},
       12,
       10},
      {&frm7_grp1_Schrank,
       &frm7_clb1_OptSchraenke,
       &frm7_img1_FelderAlleS,
       &frm7_img1_FelderLoeS,
       "frm7_grp1_Schrank",
       "Schränke",
       "frm7_clb1_OptSchraenke",
       "frm7_img1_FelderAlleS",
       "frm7_img1_FelderLoeS",
       {"doppelte Schränke", "doppelte Inventarnummern", "fehlende Standortpläne", "fehlende Etagenpläne",
        "fehlende Schrankfotos", "fehlende AK-Komponenten"},
       220,
       10},
      {&frm7_grp1_Kompos,
       &frm7_clb1_OptKompos,
       &frm7_img1_FelderAlleA,
       &frm7_img1_FelderLoeA,
       "frm7_grp1_Kompos",
       "Aktive Komponenten",
       "frm7_clb1_OptKompos",
       "frm7_img1_FelderAlleA",
       "frm7_img1_FelderLoeA",
       {"doppelte Komponenten", "doppelte Inventarnummern", "leere Komponenten"},
       428,
       10},
      {&frm7_grp1_Netz,
       &frm7_clb1_OptNetze,
       &frm7_img1_FelderAlleN,
       &frm7_img1_FelderLoeN,
       "frm7_grp1_Netz",
       "Netz / Leitungen",
       "frm7_clb1_OptNetze",
       "frm7_img1_FelderAlleN",
       "frm7_img1_FelderLoeN",
       {"fehlende Leitungsangaben", "fehlende Schrankangabe", "fehlende Panelangabe", "fehlende Portangabe",
        "fehlerhafte Schrankangabe", "fehlerhafte Panelangabe"},
       12,
       200},
  };
  // The three groups of the first row stay left of the help picture at the window's least width.
  for (const auto& g : gruppen) {
    *g.box = bau::Neu<TGroupBox>(this, p, g.boxName, g.x, g.y, 200, 180);
    (*g.box)->Caption = g.titel;
    *g.liste = bau::Neu<TCheckListBox>(this, *g.box, g.listName, 10, 20, 160, 150);
    (*g.liste)->Items->Add("     Prüfen auf...");
    // The heading was added just before as item 0, so the points start at index 1.
    for (const char* t : g.punkte) (*g.liste)->Items->Add(t);
    *g.alle = kit::NeuesSymbol(this, *g.box, g.alleName, 174, 20, 63, "Aktiviert alle Bereiche", {}, {.Groesse = 18});
    *g.loe = kit::NeuesSymbol(this, *g.box, g.loeName, 174, 44, 64, "Deaktiviert alle Bereiche (bis auf den 1.Bereich)",
                              {}, {.Groesse = 18});
  }
  // A click shows or hides the options list beside it, which starts hidden and is hidden again
  // when a run starts.
  frm7_img1_Optionen =
      kit::NeuesSymbol(this, p, "frm7_img1_Optionen", 272, 210, 91, "Optionen einstellen", {}, {.Groesse = 18});
  frm7_chk1_Optionen = bau::Neu<TCheckListBox>(this, p, "frm7_chk1_Optionen", 296, 210, 330, 80);
  frm7_chk1_Optionen->Color = farbe::kSandgrau;
  frm7_chk1_Optionen->Visible = false;
  // Built like the group lists, with the heading as item 0, so that ListeKlick can treat the
  // options as group 0. Their order must match pruefung::Flaggen(0).
  for (const char* t :
       {"     Optionen:", "Bei Prüfung auf Reiter 'Status' wechseln", "Keine ausgeblendeten Geräte/Artikel prüfen",
        "Nach Prüfung 1. Ebene aufklappen", "Statuszeile je Gerät/Artikel/Schrank aktualisieren"})
    frm7_chk1_Optionen->Items->Add(t);
  // The Tag of this button holds the chosen group. The value 0, before a choice was made, counts
  // as group 1 in Gruppe().
  frm7_btn1_Starten = Knopf(this, p, "frm7_btn1_Starten", "Prüfung starten...", 272, 350, 200);
  // Makes Enter start the run.
  frm7_btn1_Starten->Default = true;
  const struct {
    TButton** knopf;
    const char *name, *text;
  } direkt[] = {{&frm7_btn1_PruefenGeraet, "frm7_btn1_PruefenGeraet", "Geräte prüfen"},
                {&frm7_btn1_PruefenSchrank, "frm7_btn1_PruefenSchrank", "Schränke prüfen"},
                {&frm7_btn1_PruefenKompos, "frm7_btn1_PruefenKompos", "AK-Komponenten prüfen"},
                {&frm7_btn1_PruefenNetz, "frm7_btn1_PruefenNetz", "Netze prüfen"}};
  // The four direct buttons stand at 300, 328, 356 and 384. They are hidden here, and FormShow
  // brings them up in debug mode.
  int y = 300;
  for (const auto& d : direkt) {
    *d.knopf = Knopf(this, p, d.name, d.text, 640, y, 150);
    (*d.knopf)->Visible = false;
    y += 28;
  }
  frm7_pan1_Info = bau::Neu<TPanel>(this, p, "frm7_pan1_Info", 12, 395, 780, 76);
  // Emptied so that the panel shows no text of its own behind the labels.
  frm7_pan1_Info->Caption = "";
  // FormResize reaches these three labels through Controls by index, not by name. Adding, removing
  // or reordering them changes which one is given the height of the long notice.
  Schrift(this, frm7_pan1_Info, "frm7_lbl1_Info1", "Bitte beachten Sie:", 10, 6, 700, true);
  Schrift(this, frm7_pan1_Info, "frm7_lbl1_Info2", "Eine Prüfung kann ja nach vorgegebenen Optionen sehr lange dauern.",
          10, 24, 760);
  // The long notice wraps onto a second line where the window is narrower than its text.
  TLabel* hinweis = Schrift(this, frm7_pan1_Info, "frm7_lbl1_Info3",
                            "Die Anzeige von Feld-ID's aus der Datenbank kann sich ändern, wenn andere User während "
                            "dieser Prüfung Änderungen im Velorin bzw. direkt in der Datenbank vornehmen.",
                            10, 42, 760);
  hinweis->WordWrap = true;
  // Two lines of 14 pixels; FormResize raises it to three where the panel is narrow.
  hinweis->Height = 28;
  frm7_img1_Hilfe = kit::NeuesSymbol(this, p, "frm7_img1_Hilfe", 800, 4, 58, "Aktuelle Hilfe", {}, {.Groesse = 18});

  // Page "Ergebnis".
  TTabSheet* e = frm7_tabErgebnis;
  frm7_lbl1_Titel = Schrift(this, e, "frm7_lbl1_Titel", "Prüfungsergebnis (0):", 12, 8, 250, true);
  frm7_lbl2_Hinweis =
      Schrift(this, e, "frm7_lbl2_Hinweis", "In Klammern [] steht jeweils die Feld-ID aus der Datenbank.", 270, 8, 500);
  frm7_trv2_Ergebnis = bau::Neu<TTreeView>(this, e, "frm7_trv2_Ergebnis", 12, 28, 780, 420);
  frm7_trv2_Ergebnis->ReadOnly = true;
  frm7_trv2_Ergebnis->RowSelect = true;
  frm7_trv2_Ergebnis->Indent = 19;
  frm7_trv2_Ergebnis->Images = frm7_imgTreeIcon;
  frm7_pan2_Info = Wartetafel(this, e, "frm7_pan2_Info");
  const struct {
    TImage** bild;
    const char *name, *hint;
    int symbol;
  } bilder[] = {{&frm7_img2_Ebenen, "frm7_img2_Ebenen", "Ebene ein-/ausblenden", 32},
                {&frm7_img2_Uebersicht, "frm7_img2_Uebersicht", "Externes Dokument", 117},
                {&frm7_img2_BerichtSichern, "frm7_img2_BerichtSichern", "Aktuellen Prüfungsbericht sichern", 100},
                {&frm7_img2_BerichtLaden, "frm7_img2_BerichtLaden", "Prüfungsbericht laden", 70},
                {&frm7_img1_NodeInfo, "frm7_img1_NodeInfo", "Aktuelle Daten zum markierten Eintrag", 15},
                {&frm7_img2_SQLSuche, "frm7_img2_SQLSuche", "SQL Suche", 30},
                {&frm7_img2_Hilfe, "frm7_img2_Hilfe", "Aktuelle Hilfe", 58}};
  // The pictures form a column with steps of 24, from 28 for the first to 172 for the seventh.
  y = 28;
  for (const auto& b : bilder) {
    *b.bild = kit::NeuesSymbol(this, e, b.name, 800, y, b.symbol, b.hint, {}, {.Groesse = 18});
    y += 24;
  }
  // Hidden, but it keeps its place at 148 in the column, so the help picture below does not move
  // when it is shown.
  frm7_img2_SQLSuche->Visible = false;
  // Holds a single record for the detail view: row 0 the title, row 1 the record text. It is seen
  // only in debug mode.
  frm7_grd2_Pseudo = bau::Neu<TStringGrid>(this, e, "frm7_grd2_Pseudo", 12, 452, 780, 40);
  frm7_grd2_Pseudo->ColCount = 55;
  frm7_grd2_Pseudo->RowCount = 2;
  frm7_grd2_Pseudo->FixedCols = 0;
  frm7_grd2_Pseudo->Visible = false;

  // Page "Status".
  TTabSheet* s = frm7_tabStatus;
  frm7_lbl3_Titel = Schrift(this, s, "frm7_lbl3_Titel", "Datenbankmeldungen:", 12, 8, 250, true);
  frm7_pan3_Status = bau::Neu<TPanel>(this, s, "frm7_pan3_Status", 12, 28, 780, 420);
  frm7_rtf3_Status = bau::Neu<TRichEdit>(this, frm7_pan3_Status, "frm7_rtf3_Status");
  frm7_rtf3_Status->Align = alClient;
  frm7_rtf3_Status->ReadOnly = true;
  // Long statements stay on one line and are reached with the scroll bars.
  frm7_rtf3_Status->WordWrap = false;
  frm7_rtf3_Status->ScrollBars = ssBoth;
  // Tells the user why the status text stays empty; ListeKlick shows or hides it according to the
  // option oTabStatus.
  frm7_pan3_InfoOpt = bau::Neu<TPanel>(this, s, "frm7_pan3_InfoOpt", 150, 60, 420, 30);
  frm7_pan3_InfoOpt->Caption = "Option für Statusanzeige deaktiviert (Reiter 'Prüfung').";
  frm7_pan3_InfoOpt->Color = clWhite;
  frm7_pan3_Info = Wartetafel(this, s, "frm7_pan3_Info");
  frm7_img3_Export = kit::NeuesSymbol(this, s, "frm7_img3_Export", 800, 28, 109, "Exportieren", {}, {.Groesse = 18});
  frm7_img3_Hilfe = kit::NeuesSymbol(this, s, "frm7_img3_Hilfe", 800, 52, 58, "Aktuelle Hilfe", {}, {.Groesse = 18});

  // The level menu.
  frm7_popTreeEbene = bau::Neu<TPopupMenu>(this, nullptr, "frm7_popTreeEbene");
  // Without owner drawing the OnAdvancedDrawItem handlers of the items would not be called.
  frm7_popTreeEbene->OwnerDraw = true;
  frm7_popTreeEbene->Images = frm7_imgTreeIcon;
  // The numbers point into the list made by Baumbilder: plus and minus for all levels, then the
  // square, a disc and the diamond that stand for the three levels of the tree.
  const struct {
    TMenuItem** item;
    const char *name, *text;
    int bild;
  } ebenen[] = {{&frm7_menuPopTreeE_AlleAuf, "frm7_menuPopTreeE_AlleAuf", "Alle Ebenen &aufklappen", 22},
                {&frm7_menuPopTreeE_AlleZu, "frm7_menuPopTreeE_AlleZu", "Alle Ebenen &zuklappen", 23},
                {&frm7_menuPopTreeE_Ebene1Auf, "frm7_menuPopTreeE_Ebene1Auf", "&Haupteinträge aufklappen", 0},
                {&frm7_menuPopTreeE_Ebene2Auf, "frm7_menuPopTreeE_Ebene2Auf", "&Prüfthema aufklappen", 1},
                {&frm7_menuPopTreeE_Ebene3Auf, "frm7_menuPopTreeE_Ebene3Auf", "&Fehlerverweise aufklappen", 19}};
  for (const auto& m : ebenen) {
    *m.item = new TMenuItem(frm7_popTreeEbene);
    (*m.item)->Name = m.name;
    (*m.item)->Caption = m.text;
    (*m.item)->ImageIndex = m.bild;
    frm7_popTreeEbene->Items->Add(*m.item);
  }

  frm7_dlgSichern = bau::Neu<TSaveDialog>(this, nullptr, "frm7_dlgSichern");
  frm7_dlgSichern->Title = "Prüfungsbericht sichern";
  frm7_dlgEinladen = bau::Neu<TOpenDialog>(this, nullptr, "frm7_dlgEinladen");
  frm7_dlgEinladen->Title = "Prüfungsbericht laden";
  frm7_dlgEinladen->Options = TOpenOptions() << ofFileMustExist;
  // A save dialog is an open dialog by inheritance, so one loop can set the filter of both; the
  // cast gives the two list elements a common type.
  for (TOpenDialog* d : {static_cast<TOpenDialog*>(frm7_dlgSichern), frm7_dlgEinladen}) {
    d->Filter = "Prüfungsbericht|*.txt";
    d->DefaultExt = "*.txt";
  }
}

// Connects the events to the methods. The lambdas capture the bare window pointer, so they are
// valid as long as the window that owns the controls lives.
void TForm7::EreignisseVerbinden() {
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm7_tmrStart->OnTimer = [this](TObject* s) { frm7_tmrStartTimer(s); };
  frm7_cbAuswahl->OnChange = [this](TObject* s) { frm7_cbAuswahlChange(s); };
  frm7_clb1_OptGeraete->OnClickCheck = [this](TObject* s) { frm7_clb1_OptGeraeteClickCheck(s); };
  frm7_clb1_OptSchraenke->OnClickCheck = [this](TObject* s) { frm7_clb1_OptSchraenkeClickCheck(s); };
  frm7_clb1_OptKompos->OnClickCheck = [this](TObject* s) { frm7_clb1_OptKomposClickCheck(s); };
  frm7_clb1_OptNetze->OnClickCheck = [this](TObject* s) { frm7_clb1_OptNetzeClickCheck(s); };
  frm7_chk1_Optionen->OnClickCheck = [this](TObject* s) { frm7_chk1_OptionenClickCheck(s); };
  frm7_img1_FelderAlleG->OnClick = [this](TObject* s) { frm7_img1_FelderAlleGClick(s); };
  frm7_img1_FelderAlleS->OnClick = [this](TObject* s) { frm7_img1_FelderAlleSClick(s); };
  frm7_img1_FelderAlleA->OnClick = [this](TObject* s) { frm7_img1_FelderAlleAClick(s); };
  frm7_img1_FelderAlleN->OnClick = [this](TObject* s) { frm7_img1_FelderAlleNClick(s); };
  frm7_img1_FelderLoeG->OnClick = [this](TObject* s) { frm7_img1_FelderLoeGClick(s); };
  frm7_img1_FelderLoeS->OnClick = [this](TObject* s) { frm7_img1_FelderLoeSClick(s); };
  frm7_img1_FelderLoeA->OnClick = [this](TObject* s) { frm7_img1_FelderLoeAClick(s); };
  frm7_img1_FelderLoeN->OnClick = [this](TObject* s) { frm7_img1_FelderLoeNClick(s); };
  frm7_img1_Optionen->OnClick = [this](TObject* s) { frm7_img1_OptionenClick(s); };
  frm7_btn1_Starten->OnClick = [this](TObject* s) { frm7_btn1_StartenClick(s); };
  frm7_btn1_PruefenGeraet->OnClick = [this](TObject* s) { frm7_btn1_PruefenGeraetClick(s); };
  frm7_btn1_PruefenSchrank->OnClick = [this](TObject* s) { frm7_btn1_PruefenSchrankClick(s); };
  frm7_btn1_PruefenKompos->OnClick = [this](TObject* s) { frm7_btn1_PruefenKomposClick(s); };
  frm7_btn1_PruefenNetz->OnClick = [this](TObject* s) { frm7_btn1_PruefenNetzClick(s); };
  frm7_img1_NodeInfo->OnClick = [this](TObject* s) { frm7_img1_NodeInfoClick(s); };
  // A double click in the status text shows the record of the entry selected in the tree, not of
  // the text under the mouse.
  frm7_rtf3_Status->OnDblClick = [this](TObject* s) { frm7_img1_NodeInfoClick(s); };
  frm7_trv2_Ergebnis->OnDblClick = [this](TObject* s) { frm7_trv2_ErgebnisDblClick(s); };
  frm7_img2_BerichtSichern->OnClick = [this](TObject* s) { frm7_img2_BerichtSichernClick(s); };
  frm7_img2_BerichtLaden->OnClick = [this](TObject* s) { frm7_img2_BerichtLadenClick(s); };
  frm7_img2_Uebersicht->OnClick = [this](TObject* s) { frm7_img2_UebersichtClick(s); };
  frm7_img3_Export->OnClick = [this](TObject* s) { frm7_img3_ExportClick(s); };
  frm7_img2_SQLSuche->OnClick = [this](TObject* s) { frm7_img2_SQLSucheClick(s); };
  frm7_img2_Ebenen->OnClick = [this](TObject* s) { frm7_img2_EbenenClick(s); };
  frm7_menuPopTreeE_AlleAuf->OnClick = [this](TObject* s) { frm7_menuPopTreeE_AlleAufClick(s); };
  frm7_menuPopTreeE_AlleZu->OnClick = [this](TObject* s) { frm7_menuPopTreeE_AlleZuClick(s); };
  frm7_menuPopTreeE_Ebene1Auf->OnClick = [this](TObject* s) { frm7_menuPopTreeE_Ebene1AufClick(s); };
  frm7_menuPopTreeE_Ebene2Auf->OnClick = [this](TObject* s) { frm7_menuPopTreeE_Ebene2AufClick(s); };
  frm7_menuPopTreeE_Ebene3Auf->OnClick = [this](TObject* s) { frm7_menuPopTreeE_Ebene3AufClick(s); };
  // All five items share one paint handler, which can tell them apart by the sender.
  for (TMenuItem* m : {frm7_menuPopTreeE_AlleAuf, frm7_menuPopTreeE_AlleZu, frm7_menuPopTreeE_Ebene1Auf,
                       frm7_menuPopTreeE_Ebene2Auf, frm7_menuPopTreeE_Ebene3Auf})
    m->OnAdvancedDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, TOwnerDrawState st) {
      frm7_menuPopTreeE_AlleAufAdvancedDrawItem(s, c, r, st);
    };
  // The last parameter is passed on by reference, so that the handler can switch off the standard
  // drawing of the node.
  frm7_trv2_Ergebnis->OnCustomDrawItem = [this](TCustomTreeView* s, TTreeNode* n, TCustomDrawState st, bool& d) {
    frm7_trv2_ErgebnisCustomDrawItem(s, n, st, d);
  };
  frm7_tabAuswahl->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm7_tabAuswahlDrawTab(c, i, r, a);
  };
  const struct {
    TImage* bild;
    const char* thema;
  } hilfen[] = {{frm7_img1_Hilfe, "Dialog Systemprüfung - Prüfung"},
                {frm7_img2_Hilfe, "Dialog Systemprüfung - Ergebnis"},
                {frm7_img3_Hilfe, "Dialog Systemprüfung - Status"}};
  for (const auto& h : hilfen) {
    // Copied into a String that the lambda captures by value, since the table and its loop
    // variable are gone once this method returns.
    const String thema = h.thema;
    h.bild->OnClick = [thema](TObject*) { HilfeFunktion(1, 0, thema, ""); };
  }
  frm7_btnBeenden->OnClick = [this](TObject* s) { frm7_btnBeendenClick(s); };
}

// ---- Tree ---------------------------------------------------------------------------------------

std::vector<pruefung::Knoten> TForm7::Knoten() const {
  // Flattens the tree into a list in the order of Items, where a parent comes before its children.
  // Level, text and picture are enough for KnotenSetzen to rebuild the same tree.
  std::vector<pruefung::Knoten> k;
  TTreeNodes* n = frm7_trv2_Ergebnis->Items;
  for (int i = 0; i < n->Count; ++i) {
    TTreeNode* t = n->Item[i];
    k.push_back({t->Level, t->Text, t->ImageIndex});
  }
  return k;
}

// Turns a flat list with levels back into tree nodes. The vector letzte holds at index i the
// latest node of level i. For the levels 0, 1, 2, 1 with the nodes A, B, C, D it grows to A, B, C;
// then D finds its parent A at index 0, and the vector becomes A, D.
void TForm7::KnotenSetzen(const std::vector<pruefung::Knoten>& k) {
  TTreeNodes* n = frm7_trv2_Ergebnis->Items;
  n->BeginUpdate();
  std::vector<TTreeNode*> letzte;
  // Appends after what the tree holds: the last node of each level continues the chain.
  for (TTreeNode* t = n->Count ? n->Item[n->Count - 1] : nullptr; t; t = t->Parent) letzte.insert(letzte.begin(), t);
  for (const pruefung::Knoten& x : k) {
    // An entry more than one level below its predecessor has no parent here, and the rest of the
    // list is dropped with it. With an empty tree the first entry must have level 0.
    if (x.Ebene > static_cast<int>(letzte.size())) break;
    TTreeNode* eltern = x.Ebene == 0 ? nullptr : letzte[static_cast<size_t>(x.Ebene - 1)];
    TTreeNode* t = n->AddChild(eltern, x.Text);
    t->ImageIndex = x.Bild;
    // The same number as ImageIndex, or the picture would change when the node is selected.
    t->SelectedIndex = x.Bild;
    // Cuts off the node of this level and everything deeper, so that later entries cannot attach
    // to a finished branch.
    letzte.resize(static_cast<size_t>(x.Ebene));
    letzte.push_back(t);
  }
  n->EndUpdate();
}

// ---- The window ---------------------------------------------------------------------------------

int TForm7::Gruppe() const { return frm7_btn1_Starten->Tag == 0 ? 1 : frm7_btn1_Starten->Tag; }

TCheckListBox* TForm7::Liste(int g) const {
  switch (g) {
    case 1: return frm7_clb1_OptGeraete;
    case 2: return frm7_clb1_OptSchraenke;
    case 3: return frm7_clb1_OptKompos;
    case 4: return frm7_clb1_OptNetze;
    // Group 0 means the run options; this lets ListeKlick load and store them like the check
    // points.
    default: return frm7_chk1_Optionen;
  }
}

// Reads the saved state, places the window and locks the main form. The check marks are not set
// here but by the timer that is started at the end.
void TForm7::FormShow(TObject*) {
  RunGuarded("TForm7::FormShow()", [&] {
    const ProgrammDaten p = ProgrammLesen();
    {
      // The inner block closes the settings file before the window is placed and messages are
      // processed.
      TIniFile ini(p.KundeIni);
      pruefung::Lesen(ini, z);
    }
    FensterPlatzieren(this, z.StartX, z.StartY, z.StartB, z.StartH, 780, 500, 755);
    Application->ProcessMessages();
    // Makes this window behave like a modal one; FormClose has to enable the main form again.
    if (suchbau::Hauptform()) suchbau::Hauptform()->Enabled = false;
    if (ProgramWindow* f = Program()) f->RepaintToolBar();
    // Marks item 0 as a heading, which a check list box shows without a check box.
    for (int g = 1; g <= 4; ++g) Liste(g)->Header[0] = true;
    // A caller can preset the group through the Tag before showing the window: Tag 3 selects index
    // 2, "Aktive Komponenten". Setting the index in code raises no OnChange, so the timer calls
    // that handler itself.
    frm7_cbAuswahl->ItemIndex = frm7_btn1_Starten->Tag - 1;
    frm7_grd2_Pseudo->ColWidths[0] = 1000;
    for (TControl* c :
         std::initializer_list<TControl*>{frm7_btn1_PruefenGeraet, frm7_btn1_PruefenSchrank, frm7_btn1_PruefenKompos,
                                          frm7_btn1_PruefenNetz, frm7_grd2_Pseudo})
      c->Visible = p.Debug;
    frm7_tabAuswahl->ActivePageIndex = 0;
    // Started last, when z is filled and the window has its place, because the timer handler
    // copies z into the lists.
    frm7_tmrStart->Enabled = true;
  });
}

void TForm7::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm7::FormClose()", [&] {
    const ProgrammDaten p = ProgrammLesen();
    // A read-only settings file gets its owner's write bit back.
    if (FileExists(p.KundeIni)) FileSetAttr(p.KundeIni, 0);
    {
      TIniFile ini(p.KundeIni);
      // The position is stored only if the program is set to remember window coordinates; the
      // check flags are stored in either case.
      if (p.Koordinaten) {
        z.StartX = Left;
        z.StartY = Top;
        z.StartB = Width;
        z.StartH = Height;
        einstellung::Schreiben(ini, z, pruefung::Platz());
      }
      pruefung::FlaggenSchreiben(ini, z);
    }
    // Takes back the lock set in FormShow.
    if (suchbau::Hauptform()) suchbau::Hauptform()->Enabled = true;
    if (ProgramWindow* f = Program()) f->RepaintToolBar();
  });
}

void TForm7::FormResize(TObject*) {
  RunGuarded("TForm7::FormResize()", [&] {
    // The new size lies above the limit that was tested, 755 against 745, so a resize event raised
    // by this assignment does not set it again.
    if (ClientWidth < 745) ClientWidth = 755;
    if (ClientHeight < 475) ClientHeight = 500;
    frm7_tabAuswahl->Width = Width - 60;
    frm7_tabAuswahl->Height = Height - 82 - frm7_stbStatus->Height;
    frm7_proBalken->Height = Height - 105 - frm7_stbStatus->Height;
    for (TControl* c : std::initializer_list<TControl*>{frm7_trv2_Ergebnis, frm7_pan3_Status}) {
      // Gives the values used in Bauen: a page control 840 wide leaves 780 for the tree and the
      // status panel.
      c->Width = frm7_tabAuswahl->Width - 60;
      c->Height = frm7_tabAuswahl->Height - 95;
    }
    // The picture column stands 8 pixels right of the tree: 12 + 780 + 8 gives the 800 used in
    // Bauen.
    const int rechts = frm7_trv2_Ergebnis->Left + frm7_trv2_Ergebnis->Width + 8;
    for (TImage* i : {frm7_img2_Ebenen, frm7_img2_Uebersicht, frm7_img2_BerichtSichern, frm7_img2_BerichtLaden,
                      frm7_img1_NodeInfo, frm7_img2_SQLSuche, frm7_img2_Hilfe, frm7_img3_Export, frm7_img3_Hilfe})
      i->Left = rechts;
    frm7_img1_Hilfe->Left = rechts;
    frm7_grd2_Pseudo->Top = frm7_trv2_Ergebnis->Top + frm7_trv2_Ergebnis->Height + 2;
    frm7_grd2_Pseudo->Width = frm7_trv2_Ergebnis->Width;
    // The notice stands below the groups across the page; on a page too low for it, it stands beside
    // the lines group under the start button, which moves up below the options list.
    const int seiteHoehe =
        frm7_tabPruefung->ClientHeight > 0 ? frm7_tabPruefung->ClientHeight : frm7_tabAuswahl->Height - 34;
    // There the long notice takes three lines, its lines closer together.
    const bool daneben = seiteHoehe < 395 + 76 + 4;
    // The flag turns true below a page height of 475, which is the lower edge of the notice, 395 +
    // 76, plus 4 pixels. At 474 the button moves up to 294, just under the options list, which
    // ends at 290.
    frm7_btn1_Starten->Top = daneben ? 294 : 350;
    // Beside the lines group the notice starts at 12 + 200 + 8 = 220, otherwise at the left edge
    // of the page.
    const int infoLinks = daneben ? frm7_grp1_Netz->Left + frm7_grp1_Netz->Width + 8 : 12;
    frm7_pan1_Info->SetBounds(infoLinks, daneben ? 322 : 395, frm7_tabAuswahl->Width - 28 - infoLinks,
                              daneben ? 84 : 76);
    // The labels follow in the order they were created. Their tops are 6, 24 and 42 in the normal
    // layout and 6, 22 and 38 in the tight one.
    for (int i = 0; i < frm7_pan1_Info->ControlCount; ++i) {
      TControl* c = frm7_pan1_Info->Controls[i];
      c->Width = frm7_pan1_Info->Width - 20;
      c->Top = (daneben ? 6 + 16 * i : 6 + 18 * i);
    }
    // The third label is the long notice: three lines of 14 pixels in the tight layout, two in the
    // normal one.
    if (frm7_pan1_Info->ControlCount == 3) frm7_pan1_Info->Controls[2]->Height = daneben ? 42 : 28;
    // Lines up the right edge of the button with that of the page control.
    frm7_btnBeenden->Left = frm7_tabAuswahl->Left + frm7_tabAuswahl->Width - frm7_btnBeenden->Width;
  });
}

void TForm7::frm7_tmrStartTimer(TObject*) {
  RunGuarded("TForm7::frm7_tmrStartTimer()", [&] {
    // Switched off first, so that the timer fires once per showing of the window, even if a later
    // step processes messages.
    frm7_tmrStart->Enabled = false;
    for (int g : {1, 2, 3, 4, 0}) {
      // 99 tells ListeKlick to copy from z into the list. Without it the still empty check marks
      // would be stored over the settings just read.
      Liste(g)->Tag = 99;
      ListeKlick(g);
    }
    frm7_cbAuswahlChange(nullptr);
  });
}

void TForm7::frm7_cbAuswahlChange(TObject*) {
  RunGuarded("TForm7::frm7_cbAuswahlChange()", [&] {
    frm7_tabAuswahl->ActivePageIndex = 0;
    // With nothing selected the index is -1, which counts as group 1; otherwise the group is the
    // index plus one.
    const int g = frm7_cbAuswahl->ItemIndex < 0 ? 1 : frm7_cbAuswahl->ItemIndex + 1;
    frm7_btn1_Starten->Tag = g;
    const TGroupBox* boxen[] = {frm7_grp1_Geraet, frm7_grp1_Schrank, frm7_grp1_Kompos, frm7_grp1_Netz};
    // Exactly one group is enabled and coloured; the other three are disabled and greyed, so their
    // points cannot be changed by a click.
    for (int i = 1; i <= 4; ++i) {
      auto* box = const_cast<TGroupBox*>(boxen[i - 1]);
      TCheckListBox* l = Liste(i);
      const bool an = i == g;
      box->Enabled = an;
      l->Enabled = an;
      box->Color = an ? Gruppenfarbe(i) : clBtnFace;
      l->Color = an ? Gruppenfarbe(i) : clWindow;
      box->Font->Color = an ? clBlack : clSilver;
      l->Font->Color = an ? clBlack : clSilver;
      l->HeaderColor = an ? Kopffarbe(i) : clSilver;
      l->HeaderBackgroundColor = an ? Gruppenfarbe(i) : clWindow;
    }
    frm7_cbAuswahl->Color = Gruppenfarbe(g);
    frm7_cbAuswahl->Font->Color = Kopffarbe(g);
    // The VCL raises an exception when the focus is set to a control that cannot take it, for
    // example while the window is still hidden.
    if (Visible && Liste(g)->CanFocus()) Liste(g)->SetFocus();
  });
}

// Moves check marks between a list and z, in a direction chosen by the Tag of the list: 99 loads
// the list from z, any other value stores the list into z.
void TForm7::ListeKlick(int g) {
  TCheckListBox* l = Liste(g);
  const int tag = l->Tag;
  // Reset at once, so that the next click of the user stores again.
  l->Tag = 0;
  // Pointers to bool members of the state; the same loop can thus serve lists with different
  // flags.
  const std::vector<bool pruefung::Zustand::*> f = pruefung::Flaggen(g);
  if (tag == 99) {
    if (l->Items->Count > 0) l->Header[0] = true;
    // Item 0 is the heading, so flag i belongs to item i + 1. The loop stops at the shorter of the
    // two, which keeps both indices in range.
    for (size_t i = 0; i < f.size() && static_cast<int>(i) + 1 < l->Items->Count; ++i)
      l->Checked[static_cast<int>(i) + 1] = z.*f[i];
  } else {
    for (size_t i = 0; i < f.size() && static_cast<int>(i) + 1 < l->Items->Count; ++i)
      z.*f[i] = l->Checked[static_cast<int>(i) + 1];
    Application->ProcessMessages();
  }
  // Depends on the run options only, but is set again after each list so that it is right from the
  // first loading on.
  frm7_pan3_InfoOpt->Visible = !z.oTabStatus;
}

void TForm7::frm7_clb1_OptGeraeteClickCheck(TObject*) { ListeKlick(1); }
void TForm7::frm7_clb1_OptSchraenkeClickCheck(TObject*) { ListeKlick(2); }
void TForm7::frm7_clb1_OptKomposClickCheck(TObject*) { ListeKlick(3); }
void TForm7::frm7_clb1_OptNetzeClickCheck(TObject*) { ListeKlick(4); }
void TForm7::frm7_chk1_OptionenClickCheck(TObject*) { ListeKlick(0); }

// Sets or clears all points of a group. The direction comes from the Tag of the group's "all"
// picture: 0 sets them, anything else clears them.
void TForm7::Alle(int g, bool) {
  // The empty first place lets the group number be used as the index; g must be between 1 and 4,
  // since the entry is dereferenced without a test.
  TImage* alle[] = {nullptr, frm7_img1_FelderAlleG, frm7_img1_FelderAlleS, frm7_img1_FelderAlleA,
                    frm7_img1_FelderAlleN};
  const int tag = alle[g]->Tag;
  // The order to clear holds for one call; the next click on the picture sets all points again.
  alle[g]->Tag = 0;
  TCheckListBox* l = Liste(g);
  if (l->Items->Count == 0) return;
  for (int i = 0; i < l->Items->Count; ++i) l->Checked[i] = tag == 0;
  // The loop above also ran over the heading, so its mark is restored after clearing.
  l->Checked[0] = true;
  // Makes sure ListeKlick stores the new marks into z instead of loading the old ones over them.
  l->Tag = 0;
  ListeKlick(g);
}

void TForm7::frm7_img1_FelderAlleGClick(TObject*) { Alle(1, false); }
void TForm7::frm7_img1_FelderAlleSClick(TObject*) { Alle(2, false); }
void TForm7::frm7_img1_FelderAlleAClick(TObject*) { Alle(3, false); }
void TForm7::frm7_img1_FelderAlleNClick(TObject*) { Alle(4, false); }
void TForm7::frm7_img1_FelderLoeGClick(TObject*) {
  // Leaves the order to clear in the Tag and then goes the same way as "all"; the handlers for the
  // other three groups work alike.
  frm7_img1_FelderAlleG->Tag = 1;
  frm7_img1_FelderAlleGClick(nullptr);
}
void TForm7::frm7_img1_FelderLoeSClick(TObject*) {
  frm7_img1_FelderAlleS->Tag = 1;
  frm7_img1_FelderAlleSClick(nullptr);
}
void TForm7::frm7_img1_FelderLoeAClick(TObject*) {
  frm7_img1_FelderAlleA->Tag = 1;
  frm7_img1_FelderAlleAClick(nullptr);
}
void TForm7::frm7_img1_FelderLoeNClick(TObject*) {
  frm7_img1_FelderAlleN->Tag = 1;
  frm7_img1_FelderAlleNClick(nullptr);
}

void TForm7::frm7_img1_OptionenClick(TObject*) { frm7_chk1_Optionen->Visible = !frm7_chk1_Optionen->Visible; }

// Closing leads to FormClose, which saves the flags and frees the main form.
void TForm7::frm7_btnBeendenClick(TObject*) { Close(); }

// ---- A run --------------------------------------------------------------------------------------

void TForm7::frm7_btn1_StartenClick(TObject*) {
  RunGuarded("TForm7::frm7_btn1_StartenClick()", [&] {
    frm7_chk1_Optionen->Visible = false;
    if (!ProgrammLesen().Verbunden) {
      ShowMessage("Systemprüfung nicht möglich, da kein DB Connect besteht!");
      return;
    }
    frm7_rtf3_Status->Clear();
    // Keeps formatting in the status text, which the export later saves as an RTF file.
    frm7_rtf3_Status->PlainText = false;
    frm7_rtf3_Status->Paragraph->TabCount = 5;
    // Sets the five tab stops at 100, 150, 200, 250 and 300.
    for (int i = 0; i < 5; ++i) frm7_rtf3_Status->Paragraph->Tab[i] = 100 + 50 * i;
    // KnotenSetzen appends, so the findings of an earlier run must be removed first.
    frm7_trv2_Ergebnis->Items->Clear();
    frm7_tabAuswahl->ActivePageIndex = z.oTabStatus ? 2 : 1;
    // With the status page wanted, the database layer writes each statement of the run there.
    const KeineTexteZurueck texte(z.oTabStatus);
    // Pruefen processes messages while it works. Without this lock a click could start a second
    // run inside the first, or save or load a report while the tree is not yet filled.
    for (TControl* c : std::initializer_list<TControl*>{frm7_btn1_Starten, frm7_img2_Uebersicht,
                                                        frm7_img2_BerichtSichern, frm7_img2_BerichtLaden})
      c->Enabled = false;
    frm7_pan2_Info->Visible = true;
    frm7_pan3_Info->Visible = true;
    // Also blocks the double click on the tree, whose handler tests whether this picture is
    // visible.
    frm7_img1_NodeInfo->Visible = false;
    frm7_trv2_Ergebnis->Visible = false;
    // Pruefen stores the number of findings here once a check has run through; until then the
    // count is 0.
    frm7_lbl1_Titel->Tag = 0;
    frm7_stbStatus->Color = clYellow;
    frm7_stbStatus->Font->Color = clMaroon;
    frm7_stbStatus->SimpleText = " " + ZeitStempel(12, "") + "  Systemprüfung gestartet...";
    // Undoes the locks above. It is a lambda because both the normal end and the exception path
    // need it.
    auto ende = [&] {
      for (TControl* c : std::initializer_list<TControl*>{frm7_btn1_Starten, frm7_img2_Uebersicht,
                                                          frm7_img2_BerichtSichern, frm7_img2_BerichtLaden})
        c->Enabled = true;
      frm7_pan2_Info->Visible = false;
      frm7_pan3_Info->Visible = false;
      frm7_img1_NodeInfo->Visible = true;
      frm7_trv2_Ergebnis->Visible = true;
    };
    try {
      // Besides calling the check, each case sets the background of the tree, which the node
      // painter also uses to fill behind the text.
      switch (Gruppe()) {
        case 1:
          frm7_trv2_Ergebnis->Color = farbe::kBlassgruen;
          frm7_btn1_PruefenGeraetClick(nullptr);
          break;
        case 2:
          frm7_trv2_Ergebnis->Color = farbe::kHellblau;
          frm7_btn1_PruefenSchrankClick(nullptr);
          break;
        case 3:
          frm7_trv2_Ergebnis->Color = farbe::kHellblau;
          frm7_btn1_PruefenKomposClick(nullptr);
          break;
        case 4:
          frm7_trv2_Ergebnis->Color = farbe::kRosa;
          frm7_btn1_PruefenNetzClick(nullptr);
          break;
        default: break;
      }
    } catch (...) {
      ende();
      throw;
    }
    // Null when the check found nothing; the tree then stays without a selection.
    if (TTreeNode* erste = frm7_trv2_Ergebnis->Items->GetFirstNode()) {
      frm7_trv2_Ergebnis->Selected = erste;
      erste->MakeVisible();
    }
    ende();
    frm7_lbl1_Titel->Caption = "Prüfungsergebnis (" + IntToStr(frm7_lbl1_Titel->Tag) + "):";
    frm7_stbStatus->SimpleText = " " + ZeitStempel(12, "") + "  Systemprüfung beendet.";
    Application->ProcessMessages();
    // The same call that the menu item for the main entries ends in, so both open the same level.
    if (z.oEbeneAufkl) TreeView(2, 0, "", frm7_trv2_Ergebnis);
    Application->ProcessMessages();
    frm7_tabAuswahl->ActivePageIndex = 1;
    // The start button lies on the page now hidden: the tree takes the focus (keys reach the window).
    if (Visible && frm7_trv2_Ergebnis->CanFocus()) frm7_trv2_Ergebnis->SetFocus();
  });
}

// The common body of the four check buttons. Handler is the name of the calling method, so that
// RunGuarded gets the real event and not this helper.
void TForm7::Pruefen(int g, const char* Handler) {
  RunGuarded(Handler, [&] {
    const ProgrammDaten p = ProgrammLesen();
    pruefung::Lauf l;
    // A missing source grid gives an empty list here, and the check then runs over no rows.
    l.Zeilen = pruefung::Quellzeilen(pruefung::Listenzeilen(Quellliste(g)), p.Debug);
    l.Objekttabelle = p.ObjektTabelle;
    l.Objekteinzahl = p.ObjektEinzahl;
    l.Debug = p.Debug;
    l.Log = frm7_rtf3_Status;
    // Called by the check as it advances. Processing messages lets the bar and the window repaint
    // during a long run, but also lets other events in, which is why the start handler locks its
    // controls.
    l.Fortschritt = [this](int i) {
      frm7_proBalken->Position = i;
      Application->ProcessMessages();
    };
    // The line check reports to the status bar regardless of the option; for the other groups the
    // callback stays unset unless the option is on.
    if (z.oStatusAkt || g == 4) l.Status = [this](const String& t) { frm7_stbStatus->SimpleText = t; };
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // One step for each source row handed to the check.
    frm7_proBalken->Max = static_cast<int>(l.Zeilen.size());
    frm7_proBalken->Visible = true;
    // Collects the entries outside the tree, which is filled in one go afterwards. Declared before
    // the try block so that the exception path can still read it.
    pruefung::Baum b;
    try {
      switch (g) {
        case 1: pruefung::Geraete(l, z, b); break;
        case 2: pruefung::Schraenke(l, z, b); break;
        case 3: pruefung::Komponenten(l, z, b); break;
        default: pruefung::Netze(l, z, b); break;
      }
    } catch (...) {
      // The entries found so far stay; the count is not handed over.
      KnotenSetzen(b.Liste);
      frm7_proBalken->Visible = false;
      frm7_proBalken->Position = 0;
      Screen->Cursor = crDefault;
      throw;
    }
    KnotenSetzen(b.Liste);
    frm7_proBalken->Visible = false;
    frm7_proBalken->Position = 0;
    // Passed through the Tag to the start handler, which puts it into the title of the result
    // page.
    frm7_lbl1_Titel->Tag = b.Anzahl;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
}

// Called by the start handler and by the direct debug buttons. The direct way does not clear the
// tree, so the new findings are added below the old ones.
void TForm7::frm7_btn1_PruefenGeraetClick(TObject*) { Pruefen(1, "TForm7::frm7_btn1_PruefenGeraetClick()"); }
void TForm7::frm7_btn1_PruefenSchrankClick(TObject*) { Pruefen(2, "TForm7::frm7_btn1_PruefenSchrankClick()"); }
void TForm7::frm7_btn1_PruefenKomposClick(TObject*) { Pruefen(3, "TForm7::frm7_btn1_PruefenKomposClick()"); }
void TForm7::frm7_btn1_PruefenNetzClick(TObject*) { Pruefen(4, "TForm7::frm7_btn1_PruefenNetzClick()"); }

// ---- Result and status pages --------------------------------------------------------------------

void TForm7::frm7_img1_NodeInfoClick(TObject*) {
  RunGuarded("TForm7::frm7_img1_NodeInfoClick()", [&] {
    TTreeNode* n = frm7_trv2_Ergebnis->Selected;
    // Without a selection the level is -1, the text "?" and the key -1, which ends in the notice
    // about an invalid index below.
    const int ebene = n ? n->Level : -1;
    const String text = n ? String(n->Text) : String("?");
    const int id = n ? pruefung::Schluessel(text) : -1;
    const int g = Gruppe();
    const ProgrammDaten p = ProgrammLesen();
    if (p.Debug || !n) {
      // The position is shown counted from 1, with 0 for not found. In "Abc  [12]" the two blanks
      // start at offset 3, so 4 is shown.
      const size_t pos = text.find("  [");
      ShowMessage("Prüfgruppe iGrp: " + IntToStr(g) + "\rEbene iLevl:  " + IntToStr(ebene) + "\rEintrag Text: " + text +
                  "\riPos Feld-ID: " + IntToStr(pos == String::npos ? 0 : static_cast<int>(pos) + 1) +
                  "\rFeld-ID zID: " + (id < 0 ? String() : IntToStr(id)) + "\rFeld-ID iID: " + IntToStr(id));
    }
    if (id == -1) {
      Application->MessageBox("Ermittelter Feldindex ist nicht gültig!\r\rMarkierter Eintrag: " + text +
                                  "\r\rBitte markieren Sie erst einen Eintrag mit [Index]-Angabe.",
                              "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
      return;
    }
    // The key is looked up in the table of the group. Racks and lines share one, because the
    // entries of both refer to racks.
    const String tabelle = g == 2 || g == 4 ? String("schraenke") : g == 3 ? String("ak_komponenten") : p.ObjektTabelle;
    // A table name cannot be bound as a parameter, so it is quoted as an identifier; the key is
    // bound through the question mark.
    const String sql = "SELECT * FROM " + QuoteIdentifier(tabelle) + " WHERE `FELD_ID` = ? LIMIT 1";
    const String r = DB_TabelleLesen(56, 0, sql, TParamValues{IntToStr(id)}, "|", frm7_rtf3_Status);
    if (p.Debug) ShowMessage("Rückgabe für zMaske: " + sql + "\r\rzDB:\r" + r);
    SuchHost* h = Suchhost();
    TStringGrid* quelle = Quellliste(g);
    String titel = p.TGeraete;
    if (h && (g == 2 || g == 4)) titel = h->Allgemeinoptionen().zTSchraenke;
    if (h && g == 3) titel = h->Allgemeinoptionen().zTKomponenten;
    // Follows the column count of the source grid, with 55 when there is none, the same number
    // Bauen starts with.
    frm7_grd2_Pseudo->ColCount = quelle ? quelle->ColCount : 55;
    frm7_grd2_Pseudo->Cells[0][0] = titel;
    frm7_grd2_Pseudo->Cells[0][1] = r;
    // Without the record dialog the work ends here; the grid is filled by then and can be seen in
    // debug mode.
    if (!Form2) return;
    // The dialog takes its input from its own labels and Tag, so all of them must be set before
    // ShowModal, which returns when the dialog is closed.
    Form2->frm2_lblRow->Tag = 7;
    Form2->frm2_lblRow->Caption = "1";
    Form2->frm2_lblAdresse->Caption = r;
    Form2->Tag = 7;
    Form2->ShowModal();
  });
}

void TForm7::frm7_trv2_ErgebnisDblClick(TObject*) {
  // The picture is hidden while a check runs, so a double click during that time does nothing.
  if (frm7_img1_NodeInfo->Visible) frm7_img1_NodeInfoClick(nullptr);
}

void TForm7::frm7_img2_BerichtSichernClick(TObject*) {
  RunGuarded("TForm7::frm7_img2_BerichtSichernClick()", [&] {
    if (frm7_trv2_Ergebnis->Items->Count == 0) {
      ShowMessage("Keine Daten zum Sichern vorhanden.\r\rFühren Sie erst im Reiter 'Prüfung' eine Prüfung durch.");
      return;
    }
    ProgramWindow* f = Program();
    frm7_dlgSichern->InitialDir = f ? f->zBerichtePfad : String();
    frm7_dlgSichern->DefaultExt = "txt";
    // Suggests a name made of a time stamp and the group shown in the selection box, for example
    // ending in "Prüfungsbericht Geräte.txt".
    frm7_dlgSichern->FileName = ZeitStempel(7, "") + " Prüfungsbericht " + frm7_cbAuswahl->Text + ".txt";
    if (!frm7_dlgSichern->Execute()) return;
    const String datei = frm7_dlgSichern->FileName;
    if (kit::Debug()) ShowMessage("Dateiauswahl zFile:\r\r=> " + datei);
    // The tree itself is the source, so a report that was loaded before can be saved again in the
    // same way.
    DatenErsetzen(pruefung::BerichtText(Knoten()), datei);
  });
}

void TForm7::frm7_img2_BerichtLadenClick(TObject*) {
  RunGuarded("TForm7::frm7_img2_BerichtLadenClick()", [&] {
    ProgramWindow* f = Program();
    frm7_dlgEinladen->InitialDir = f ? f->zBerichtePfad : String();
    frm7_dlgEinladen->FileName = "*.txt";
    if (!frm7_dlgEinladen->Execute()) return;
    const String datei = frm7_dlgEinladen->FileName;
    if (kit::Debug()) ShowMessage("Dateiauswahl zFile:\r\r=> " + datei);
    // The path is tested again after the dialog, so that a missing file leads to a message and
    // leaves the present tree untouched.
    if (!FileExists(datei)) {
      ShowMessage("Ausgewählter Bericht existiert nicht!?\r\r=> " + datei);
      return;
    }
    // Stays 0 for a well formed report; otherwise it receives the number of the line whose level
    // does not fit the one before.
    int fehler = 0;
    std::string daten;
    ReadFileData(datei, daten);
    std::vector<pruefung::Knoten> k = pruefung::BerichtLesen(String(daten), fehler);
    // Entries of a loaded report carry no picture; with -1 the node painter leaves the picture
    // out.
    for (pruefung::Knoten& x : k) x.Bild = -1;
    frm7_trv2_Ergebnis->Color = clWhite;
    // Cleared only after the file was read, since KnotenSetzen would otherwise add the report to
    // the entries already there.
    frm7_trv2_Ergebnis->Items->Clear();
    KnotenSetzen(k);
    // Raised after the tree was filled, so the user sees the entries that could be read along with
    // the message.
    if (fehler)
      throw Exception("Zeile " + IntToStr(fehler) +
                      " des Berichts liegt mehr als eine Ebene tiefer als die Zeile davor.");
  });
}

// Writes the tree into a shared working rich edit, saves that as an RTF file and passes both to
// the export.
void TForm7::frm7_img2_UebersichtClick(TObject*) {
  RunGuarded("TForm7::frm7_img2_UebersichtClick()", [&] {
    Screen->Cursor = crHourGlass;
    const ProgrammDaten p = ProgrammLesen();
    TRichEdit* rtf = ArbeitsRichEdit("frm1_rtfPseudo");
    rtf->Clear();
    // The working field is shown in debug mode only, where its content can be looked at directly.
    rtf->Visible = p.Debug;
    rtf->PlainText = false;
    rtf->Paragraph->TabCount = 3;
    // These stops match the tabs in the prefixes below, which put entries of deeper levels further
    // to the right.
    rtf->Paragraph->Tab[0] = 25;
    rtf->Paragraph->Tab[1] = 50;
    rtf->Paragraph->Tab[2] = 200;
    rtf->Paragraph->Alignment = taLeftJustify;
    const String mandant = Suchhost() ? Suchhost()->SuchMandant() : String();
    TextRTF(0, clBlue, 10, "Arial", 0, rtf, "Aktuelle Konfigurationsdaten: " + p.ProgTitel);
    TextRTF(1, clBlue, 10, "Arial", -1, rtf, "Aktueller Mandant: " + mandant);
    TextRTF(1, clRed, 10, "Arial", 0, rtf, ZeitStempel(12, ""));
    static const char* const vorsatz[] = {"", "   ", "   \t", "   \t\t", "   \t\t     "};
    for (const pruefung::Knoten& k : Knoten()) {
      // A blank line sets each main entry apart from the block before it.
      if (k.Ebene == 0) TextRTF(0, clBlack, 10, "Arial", -1, rtf, " ");
      // The level is held between 0 and 4, so an entry on level 6 gets the deepest prefix instead
      // of reading past the table.
      const String vor = vorsatz[std::min(std::max(k.Ebene, 0), 4)];
      TextRTF(0, pruefung::Dokumentfarbe(k.Bild), 10, "Arial", k.Ebene == 0 ? 0 : -1, rtf, vor + k.Text);
    }
    const String datei = p.TempPfad + "Systemprüfung_Ergebnis_TreeView.rtf";
    // Must be written before the export, which is given the file name. The name is fixed, so each
    // export replaces the previous file.
    rtf->Lines->SaveToFile(datei);
    Screen->Cursor = crDefault;
    Exportieren(4, 40, 0, "", datei, rtf);
  });
  // Also resets the cursor when the guarded block ended before it reached its own reset.
  Screen->Cursor = crDefault;
}

void TForm7::frm7_img3_ExportClick(TObject*) {
  RunGuarded("TForm7::frm7_img3_ExportClick()", [&] {
    // Fixed name in the temporary folder, so a new export overwrites the last one before the
    // document is opened.
    const String datei = ProgrammLesen().TempPfad + "Systemprüfung_Status.rtf";
    frm7_rtf3_Status->Lines->SaveToFile(datei);
    DokumentOeffnen(datei);
  });
}

void TForm7::frm7_img2_SQLSucheClick(TObject*) {
  RunGuarded("TForm7::frm7_img2_SQLSucheClick()", [&] {
    // Goes on only when this check returns true.
    if (!Sicherheit(1, 52, "")) return;
    ProgramWindow* f = Program();
    if (!f) return;
    SpawnRequest req;
    // The editor runs as a process of its own; it gets the device table and the search mode as
    // arguments, and the debug switch only when it is on here.
    req.Argv = {f->zProgPfad + "Ternwick_DB_Editor", "-table=\"" + f->zObjektTabelle + "\"", "-sqlsuche"};
    if (f->oDebug) req.Argv.push_back("-debug");
    req.WorkDir = f->zProgPfad;
    // A failed start is reported as a red line in the status log of the main window and raises no
    // exception.
    if (!GetLauncher().Spawn(req).Started)
      TextRTF(100, clRed, 0, "", 9, f->StatusLog(), "Datenbankeditor konnte nicht gestartet werden: " + req.Argv[0]);
  });
}

void TForm7::frm7_img2_EbenenClick(TObject*) {
  // The cursor position is in screen coordinates, which Popup expects, so nothing has to be
  // converted.
  const TPoint m = Mouse->CursorPos;
  frm7_popTreeEbene->Popup(m.x, m.y);
}

// Serves all five menu items. The others leave a mode in the Tag of this item and then call this
// method.
void TForm7::frm7_menuPopTreeE_AlleAufClick(TObject*) {
  RunGuarded("TForm7::frm7_menuPop_AlleAufClick()", [&] {
    const int modus = frm7_menuPopTreeE_AlleAuf->Tag;
    // Reset before the work, so that a direct click on this item means "expand all" again.
    frm7_menuPopTreeE_AlleAuf->Tag = 0;
    switch (modus) {
      case 0: TreeView(0, 0, "", frm7_trv2_Ergebnis); break;
      case 1: TreeView(1, 0, "", frm7_trv2_Ergebnis); break;
      // From mode 2 on, the level is the mode minus two: the Tag 4 of the third level item gives
      // level 2.
      default: TreeView(2, modus - 2, "", frm7_trv2_Ergebnis); break;
    }
  });
}

void TForm7::frm7_menuPopTreeE_AlleZuClick(TObject*) {
  frm7_menuPopTreeE_AlleAuf->Tag = 1;
  frm7_menuPopTreeE_AlleAufClick(nullptr);
}
void TForm7::frm7_menuPopTreeE_Ebene1AufClick(TObject*) {
  frm7_menuPopTreeE_AlleAuf->Tag = 2;
  frm7_menuPopTreeE_AlleAufClick(nullptr);
}
void TForm7::frm7_menuPopTreeE_Ebene2AufClick(TObject*) {
  frm7_menuPopTreeE_AlleAuf->Tag = 3;
  frm7_menuPopTreeE_AlleAufClick(nullptr);
}
void TForm7::frm7_menuPopTreeE_Ebene3AufClick(TObject*) {
  frm7_menuPopTreeE_AlleAuf->Tag = 4;
  frm7_menuPopTreeE_AlleAufClick(nullptr);
}

void TForm7::frm7_menuPopTreeE_AlleAufAdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                                       TOwnerDrawState State) {
  // The painting is left to the host; without one the handler draws nothing.
  if (SuchHost* h = Suchhost()) h->PruefMenueMalen(Sender, ACanvas, ARect, State);
}

void TForm7::frm7_trv2_ErgebnisCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState State,
                                              bool& DefaultDraw) {
  RunGuarded("TForm7::frm7_trv2_ErgebnisCustomDrawItem()", [&] {
    // Selected nodes and those under the mouse keep the standard drawing, so that their highlight
    // stays visible.
    if (!Node || State.Contains(cdsSelected) || State.Contains(cdsHot)) return;
    DefaultDraw = false;
    TCanvas* c = Sender->Canvas;
    // With true the rectangle covers the text alone, not the whole row.
    TRect r = Node->DisplayRect(true);
    c->Brush->Style = bsSolid;
    c->Brush->Color = frm7_trv2_Ergebnis->Color;
    // Widened to the measured text plus 4 pixels where needed, so that the end of the text is not
    // cut off.
    r.Right = std::max(r.Right, static_cast<int>(r.Left + c->TextWidth(Node->Text) + 4));
    c->FillRect(r);
    c->Font->Assign(frm7_trv2_Ergebnis->Font);
    c->Font->Color = pruefung::Baumfarbe(Node->ImageIndex);
    // The background is already filled, so the text is drawn without one; the solid style is
    // restored right after for later fills.
    c->Brush->Style = bsClear;
    c->DrawTextRect(Node->Text, r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    c->Brush->Style = bsSolid;
    // The 16 pixel picture starts 18 to the left of the text, which leaves a gap of 2, and is
    // centred in height: a row 20 high puts it 2 pixels down. Entries with -1 have no picture.
    if (Node->ImageIndex >= 0) frm7_imgTreeIcon->Draw(c, r.Left - 18, r.Top + (r.Height() - 16) / 2, Node->ImageIndex);
  });
}

void TForm7::frm7_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded(
      "TForm7::frm7_tabAuswahlDrawTab()",
      [&] {
        // One picture number per page, in page order; a further page needs a further entry, since
        // TabIndex is used as the index directly.
        static const int bilder[] = {29, 1, 34};
        kit::Reiter(Control->Canvas, Rect, frm7_tabAuswahl->Pages[TabIndex]->Caption, bilder[TabIndex],
                    {.Grund = farbe::kSandgrau, .Schrift = clBlack});
      },
      MB_OK | MB_ICONERROR);
}
