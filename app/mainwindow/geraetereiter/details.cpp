// The detail pages' controls created on the device tab, their handlers bound, and the menu
// commands of the device menu and the links popup bound once the menu bar exists.
#include "app/mainwindow/geraetereiter/details.h"

#include <algorithm>
#include <type_traits>

#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/geraetereiter/detailsintern.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/details.cpp", {
    Named<TWinControl>("Form1", "frm1_tabG_Auftraege"),
    Named<TWinControl>("Form1", "frm1_tabG_Zubehoer"),
    Named<TWinControl>("Form1", "frm1_tabG_Bemerkung"),
    Named<TWinControl>("Form1", "frm1_tabG_Zustaendig"),
    Named<TMenuItem>("Form1", "frm1_MenuLinkGeraet"),
    Named<TMenuItem>("Form1", "frm1_MenuLinkDatei"),
    Named<TMenuItem>("Form1", "frm1_MenuLinkGrafik"),
    Named<TMenuItem>("Form1", "frm1_MenuLinkEmail"),
    Named<TMenuItem>("Form1", "frm1_MenuLinkWWW"),
    Named<TMenuItem>("Form1", "frm1_MenuLinkHost"),
    Named<TMenuItem>("Form1", "frm1_MenuLinkGeraet2"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraetLink_Liste"),
});
// clang-format on

// A menu item of the main menu by its caption (searched through every submenu), or nullptr.
TMenuItem* NachText(TMenuItem* m, const String& caption) {
  // Depth-first search: an item is compared before its own submenu, and that submenu is searched
  // before the next sibling. If a caption occurs twice, the first one in menu order wins. The
  // comparison is exact, so ampersands, dots and trailing blanks in the caption all count.
  for (int i = 0; i < m->Count; ++i) {
    TMenuItem* k = m->Items[i];
    if (k->Caption() == caption) return k;
    if (TMenuItem* t = NachText(k, caption)) return t;
  }
  return nullptr;
}

}  // namespace

namespace geraetetab {

// Creates a hidden check list with a heading and one line per text. The height grows with the
// number of texts: three options give 16 * 3 + 22 = 70 pixels, four give 86.
TCheckListBox* Optionsliste(TForm1& f, TWinControl* parent, const char* name,
                            std::initializer_list<const char*> texte) {
  auto* c = Neu<TCheckListBox>(f, parent, name, 500, 28, 300, 16 * static_cast<int>(texte.size()) + 22);
  c->Items->Clear();
  c->Items->Add("     Optionen:");
  for (const char* s : texte) c->Items->Add(s);
  // The heading takes index 0, so the options count from 1: the first text passed in is Items[1].
  // Code that reads or sets the check marks has to allow for this shift.
  c->Header[0] = true;
  c->Visible = false;
  return c;
}

// Draws one cell's text in a single line, clipped to a rectangle slightly smaller than the cell.
// It sets every font property it depends on, so nothing left over from the previously drawn cell
// shows through. The cell's background must already be painted, because the text is drawn over it.
void ZellenText(TCanvas* cv, const TRect& R, const String& text, TColor schrift, TFontStyles stil) {
  cv->Font->Name = "Arial";
  cv->Font->Size = 8;
  cv->Font->Style = stil;
  cv->Font->Color = schrift;
  // With a clear brush the text leaves the background colour of the cell as it is; the solid style
  // is put back at the end for later fills.
  cv->Brush->Style = bsClear;
  const TRect tr(R.Left + 1, R.Top - 1, R.Right - 2, R.Bottom);
  // The height is measured on a fixed sample with an umlaut and a descender, not on the text
  // itself, so all cells of a row share one text position. Example: a cell from 16 to 32 gives tr
  // from 15 to 32; with a text height of 14 the text starts at (47 - 14) / 2 = 16.
  cv->TextRect(tr, tr.Left, (tr.Top + tr.Bottom - cv->TextHeight("Äg")) / 2, " " + text);
  cv->Brush->Style = bsSolid;
}

// Widens columns until their longest text fits. Texts come from the callback, not from the grid's
// cells, so the measurement can use what the drawing code shows. Row bisZeile is included, and the
// row count of the grid limits it. The optional second callback gives the width to keep free on
// the right of a cell.
void SpaltenAufText(TStringGrid* g, int bisZeile, const std::function<String(int, int)>& text,
                    const std::function<int(int, int)>& symbol) {
  // The font must be the same as in ZellenText, otherwise the measured widths do not fit the drawn
  // text.
  TCanvas* cv = g->Canvas;
  cv->Font->Name = "Arial";
  cv->Font->Size = 8;
  cv->Font->Style = TFontStyles();
  // The text rectangle of ZellenText leaves one pixel on the left and two on the right, and the
  // text starts with one blank.
  for (int c = 0; c < g->ColCount; ++c) {
    // A column of width 0 or less counts as hidden and stays so; measuring it would make it
    // visible again.
    if (g->ColWidths[c] <= 0) continue;
    int breite = g->ColWidths[c];
    for (int r = 0; r <= bisZeile && r < g->RowCount; ++r) {
      const String t = text(c, r);
      if (t.empty()) continue;
      // The right margin is the larger of the two pixels and the symbol width. For a text 90
      // pixels wide including its blank, the column needs 90 + 1 + 2 = 93 without a symbol and 90
      // + 1 + 16 = 107 with one of 16. An empty callback counts as no symbol.
      const int rechts = std::max(2, symbol ? symbol(c, r) : 0);
      breite = std::max(breite, cv->TextWidth(" " + t) + 1 + rechts);
    }
    // Columns grow but never shrink here, so a width the user has dragged wider is kept. The width
    // is assigned once per column, after all rows are measured.
    if (breite > g->ColWidths[c]) g->ColWidths[c] = breite;
  }
}

// Draws a red frame around the cell, ending one pixel before its right edge. FrameRect paints with
// the brush, not the pen, which is why the brush colour is set; it is still red on return.
void ZellenRahmen(TCanvas* cv, const TRect& R) {
  cv->Brush->Color = clRed;
  cv->FrameRect(TRect(R.Left, R.Top, R.Right - 1, R.Bottom));
}

}  // namespace geraetetab

// The controls are created in the body, after the reference and the null defaults of all fields
// are set. The window must already have its Geraete object with the grids, memo and rich text,
// because they are configured here.
GeraeteDetails::GeraeteDetails(TForm1& Fenster) : f_(Fenster) { GeraeteDetailsErzeugen(); }

// Builds the pages one after the other, then the dialogs, the links popup and the templates. The
// handlers capture this object, so it has to live as long as the controls can raise events.
void GeraeteDetails::GeraeteDetailsErzeugen() {
  TForm1& f = Ich();
  // The pages themselves are not created here but looked up by name on the window, so they must
  // exist before this runs.
  auto seite = [&f](const char* name) { return Element<TWinControl>(&f, name); };

  // ---- Orders ----
  TWinControl* auf = seite("frm1_tabG_Auftraege");
  frm1_img4_Edit = kit::NeuesSymbol(
      &f, auf, "frm1_img4_Edit", 520, 6, 15, "Aktuellen Auftrag bearbeiten",
      [this](TObject* s) { frm1_img4_EditClick(s); }, kKnopfbild);
  frm1_img4_Anzeigen = kit::NeuesSymbol(
      &f, auf, "frm1_img4_Anzeigen", 540, 6, 70, "In Textprogramm öffnen",
      [this](TObject* s) { frm1_img4_AnzeigenClick(s); }, kKnopfbild);
  frm1_img4_Kopieren = kit::NeuesSymbol(
      &f, auf, "frm1_img4_Kopieren", 560, 6, 56, "Alle Aufträge in Zwischenablage kopieren",
      [this](TObject* s) { frm1_img4_KopierenClick(s); }, kKnopfbild);
  // The security options, where the largest number of orders is set; its click is the
  // configuration menu's command, bound by name with the window's commands.
  kit::NeuesSymbol(&f, auf, "frm1_img4_OptSich", 580, 6, 25, "Maximale Anzahl Einträge für Aufträge einstellen",
                   nullptr, kKnopfbild);
  // The texts' order fixes the option numbers: 1 row frames, 2 column frames, 3 grey for every
  // second row.
  frm1_chk4_ListeOpts =
      Optionsliste(f, auf, "frm1_chk4_ListeOpts",
                   {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen", "Jede 2. Zeile hellgrau"});
  frm1_chk4_ListeOpts->OnClickCheck = [this](TObject* s) { frm1_chk4_ListeOptsClickCheck(s); };

  // ---- Accessories ----
  TWinControl* zub = seite("frm1_tabG_Zubehoer");
  frm1_img7_Edit = kit::NeuesSymbol(
      &f, zub, "frm1_img7_Edit", 520, 6, 15, "Aktuelles Zubehör bearbeiten",
      [this](TObject* s) { frm1_img7_EditClick(s); }, kKnopfbild);
  frm1_img7_Anzeigen = kit::NeuesSymbol(
      &f, zub, "frm1_img7_Anzeigen", 540, 6, 70, "In Textprogramm öffnen",
      [this](TObject* s) { frm1_img7_AnzeigenClick(s); }, kKnopfbild);
  frm1_img7_Kopieren = kit::NeuesSymbol(
      &f, zub, "frm1_img7_Kopieren", 560, 6, 56, "Jedes Zubehör in Zwischenablage kopieren",
      [this](TObject* s) { frm1_img7_KopierenClick(s); }, kKnopfbild);
  frm1_img7_GeraetLink = kit::NeuesSymbol(
      &f, zub, "frm1_img7_GeraetLink", 580, 6, 115, "Gerät/Artikel als Zubehör eintragen (verknüpfen)",
      [this](TObject* s) { frm1_img7_GeraetLinkClick(s); }, kKnopfbild);
  frm1_img7_GeraetListe = kit::NeuesSymbol(
      &f, zub, "frm1_img7_GeraetListe", 600, 6, 0, "Liste aller verknüpften Geräte-/Artikeldaten",
      [this](TObject* s) { frm1_img7_GeraetListeClick(s); }, kKnopfbild);
  frm1_img7_GeraetInfo = kit::NeuesSymbol(
      &f, zub, "frm1_img7_GeraetInfo", 620, 6, 23, "Aktuelle Geräte-/Artikeldaten einer Verknüpfung",
      [this](TObject* s) { frm1_img7_GeraetInfoClick(s); }, kKnopfbild);
  frm1_img7_GeraetShow = kit::NeuesSymbol(
      &f, zub, "frm1_img7_GeraetShow", 640, 6, 32, "Aktuell markierten Link im Reiter 'Geräte' anzeigen",
      [this](TObject* s) { frm1_img7_GeraetShowClick(s); }, kKnopfbild);
  // Like its counterpart on the orders page, this symbol gets no handler here and is not kept in a
  // field.
  kit::NeuesSymbol(&f, zub, "frm1_img7_OptSich", 660, 6, 25, "Maximale Anzahl Einträge für Zubehör einstellen", nullptr,
                   kKnopfbild);
  // The numbering differs from the orders page from the third option on: 3 is the colouring of
  // data types here, and the grey rows move to 4.
  frm1_chk7_ListeOpts = Optionsliste(f, zub, "frm1_chk7_ListeOpts",
                                     {"Rahmen für jede Zeile zeichnen", "Rahmen für jede Spalte zeichnen",
                                      "Datentypen einfärben", "Jede 2. Zeile hellgrau"});
  frm1_chk7_ListeOpts->OnClickCheck = [this](TObject* s) { frm1_chk7_ListeOptsClickCheck(s); };
  frm1_lbl7_GeraetZ = Neu<TLabel>(f, zub, "frm1_lbl7_GeraetZ", 0, 0, 1, 1);
  frm1_lbl7_GeraetZ->Visible = false;
  frm1_grd7_ZuLinks = Neu<TStringGrid>(f, zub, "frm1_grd7_ZuLinks", 0, 0, 10, 10);
  frm1_grd7_ZuLinks->Visible = false;
  frm1_grd7_ZuLinks->ColCount = 55;
  frm1_grd7_ZuLinks->FixedCols = 0;
  frm1_grd7_ZuLinks->RowCount = 2;
  // The hidden grid borrows the draw handler of the main device list. Geraete is read from the
  // window at each call, not stored in the closure.
  frm1_grd7_ZuLinks->OnDrawCell = [&f](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    f.Geraete->frm1_grd1_GListeDrawCell(s, c, r, rc, st);
  };

  // Both lists get the same setup and differ just in the default column width: 100 for
  // accessories, 120 for orders.
  for (TStringGrid* g : {f.Geraete->frm1_grd4_Auftrag, f.Geraete->frm1_grd7_Zubehoer}) {
    const bool z = g == f.Geraete->frm1_grd7_Zubehoer;
    g->ColCount = 20;
    g->FixedCols = 0;
    g->FixedRows = 1;
    g->DefaultColWidth = z ? 100 : 120;
    g->DefaultRowHeight = 16;
    g->GridLineWidth = 0;
    // The grid paints no cell content by itself; the draw handlers bound below have to paint
    // background, text and any lines completely.
    g->DefaultDrawing = false;
    g->FixedColor = farbe::kBlassgruen;
    g->Options << goRowSelect << goColSizing;
  }
  f.Geraete->frm1_grd4_Auftrag->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grd4_AuftragDrawCell(s, c, r, rc, st);
  };
  f.Geraete->frm1_grd7_Zubehoer->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm1_grd7_ZubehoerDrawCell(s, c, r, rc, st);
  };
  f.Geraete->frm1_grd4_Auftrag->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_grd4_AuftragMouseUp(s, b, sh, x, y);
  };
  f.Geraete->frm1_grd7_Zubehoer->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_grd7_ZubehoerMouseUp(s, b, sh, x, y);
  };
  // A double click on a row does the same as the edit symbol. The Sender is then the grid and not
  // the image.
  f.Geraete->frm1_grd4_Auftrag->OnDblClick = [this](TObject* s) { frm1_img4_EditClick(s); };
  f.Geraete->frm1_grd7_Zubehoer->OnDblClick = [this](TObject* s) { frm1_img7_EditClick(s); };
  f.Geraete->frm1_panGeraLinks->Hint = "Gerät hat Verknüpfungen (Links) auf andere Geräte";
  f.Geraete->frm1_panGeraLinks->ShowHint = true;

  // ---- Remark ----
  TWinControl* bem = seite("frm1_tabG_Bemerkung");
  frm1_lblTab5_1 = Neu<TLabel>(f, bem, "frm1_lblTab5_1", 8, 8, 200, 13);
  frm1_lblTab5_1->Caption = "Bemerkungen (0 Zeichen):";
  frm1_img5_Links = kit::NeuesSymbol(
      &f, bem, "frm1_img5_Links", 520, 6, 15, "Links/Files usw. einfügen",
      [this](TObject* s) { frm1_img5_LinksClick(s); }, kKnopfbild);
  frm1_img5_HTML = kit::NeuesSymbol(
      &f, bem, "frm1_img5_HTML", 540, 6, 117, "HTML Dokument mit Links erstellen",
      [this](TObject* s) { frm1_img5_HTMLClick(s); }, kKnopfbild);
  frm1_img5_Schrift = kit::NeuesSymbol(
      &f, bem, "frm1_img5_Schrift", 560, 6, 7, "Schriftart auswählen",
      [this](TObject* s) { frm1_img5_SchriftClick(s); }, kKnopfbild);
  frm1_img5_KopierenZW = kit::NeuesSymbol(
      &f, bem, "frm1_img5_KopierenZW", 580, 6, 56, "Markierten Text in Zwischenablage kopieren",
      [this](TObject* s) { frm1_img5_KopierenZWClick(s); }, kKnopfbild);
  frm1_img5_Anzeigen = kit::NeuesSymbol(
      &f, bem, "frm1_img5_Anzeigen", 600, 6, 70, "In Textprogramm öffnen",
      [this](TObject* s) { frm1_img5_AnzeigenClick(s); }, kKnopfbild);
  frm1_lbl5_GeraetZ = Neu<TLabel>(f, bem, "frm1_lbl5_GeraetZ", 220, 8, 200, 13);
  frm1_lbl5_GeraetZ->Caption = "Gerätezuordnung";
  frm1_lbl5_GeraetZ->Visible = false;
  TMemo* m = f.Geraete->frm1_mem5_Bemerkung;
  m->MaxLength = 5000;
  m->ScrollBars = ssBoth;
  // Long lines stay on one line and are reached with the horizontal scroll bar, which has no use
  // while lines wrap.
  m->WordWrap = false;
  m->ShowHint = true;
  // An empty font name or a size of 0 means no setting, and the memo keeps its own value. The two
  // are tested separately, so a size alone also takes effect.
  if (!f.zBemerkFont.empty()) m->Font->Name = f.zBemerkFont;
  if (f.iBemerkSize > 0) m->Font->Size = f.iBemerkSize;
  m->OnChange = [this](TObject* s) { frm1_mem5_BemerkungChange(s); };
  m->OnDblClick = [this](TObject* s) { frm1_mem5_BemerkungDblClick(s); };
  m->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    frm1_mem5_BemerkungMouseUp(s, b, sh, x, y);
  };
  m->OnKeyPress = [this](TObject* s, char& k) { frm1_mem5_BemerkungKeyPress(s, k); };

  // ---- Responsibility ----
  TWinControl* zus = seite("frm1_tabG_Zustaendig");
  frm1_lblTab6_1 = Neu<TLabel>(f, zus, "frm1_lblTab6_1", 8, 8, 200, 13);
  frm1_lblTab6_1->Caption = "Zuständigkeiten (0):";
  f.Geraete->frm1_lbl6_Inhalt->Left = 420;
  // One row per button of the responsibility page. The member pointers name the field that
  // receives the control and the method its click calls, so a new button needs a row here plus its
  // field and method in the class. The row order is the order on screen.
  const struct {
    TImage* GeraeteDetails::*feld;
    const char* name;
    int symbol;
    const char* hint;
    void (GeraeteDetails::*klick)(TObject*);
  } knoepfe[] = {
      {&GeraeteDetails::frm1_img6_FormatF, "frm1_img6_FormatF", -1, "Fett (Bold)",
       &GeraeteDetails::frm1_img6_FormatFClick},
      {&GeraeteDetails::frm1_img6_FormatK, "frm1_img6_FormatK", -1, "Kursiv (Italic)",
       &GeraeteDetails::frm1_img6_FormatKClick},
      {&GeraeteDetails::frm1_img6_FormatU, "frm1_img6_FormatU", -1, "Unterstrichen (Underline)",
       &GeraeteDetails::frm1_img6_FormatUClick},
      {&GeraeteDetails::frm1_img6_FormatNo, "frm1_img6_FormatNo", -1, "Keine Formatierung",
       &GeraeteDetails::frm1_img6_FormatNoClick},
      {&GeraeteDetails::frm1_img6_FormatC, "frm1_img6_FormatC", -1, "Textfarbe",
       &GeraeteDetails::frm1_img6_FormatCClick},
      {&GeraeteDetails::frm1_img6_Kopieren, "frm1_img6_Kopieren", 56, "Markierten Text in Zwischenablage kopieren",
       &GeraeteDetails::frm1_img6_KopierenClick},
      {&GeraeteDetails::frm1_img6_Schere, "frm1_img6_Schere", 61, "Anzeige löschen",
       &GeraeteDetails::frm1_img6_SchereClick},
      {&GeraeteDetails::frm1_img6_Anzeigen, "frm1_img6_Anzeigen", 70, "In Textprogramm öffnen",
       &GeraeteDetails::frm1_img6_AnzeigenClick},
  };
  // The buttons stand 20 pixels apart: the first at 520, the eighth at 520 + 7 * 20 = 660.
  int x = 520;
  for (const auto& k : knoepfe) {
    // The method pointer is copied into the closure, because the table is local and gone by the
    // time a click arrives.
    auto h = k.klick;
    this->*k.feld = kit::NeuesSymbol(
        &f, zus, k.name, x, 6, k.symbol, k.hint, [this, h](TObject* s) { (this->*h)(s); }, kKnopfbild);
    x += 20;
  }
  // The panel takes over the rich text's position and size, so it must be created before the text
  // is moved into it. From then on the text fills the panel, and resizing the panel is enough.
  TRichEdit* r = f.Geraete->frm1_rtf6_Zustaendig;
  // The text lies on a panel of the page, which the window's resize handler sizes.
  auto* rahmen = Neu<TPanel>(f, zus, "frm1_pan6_Zustaendig", r->Left, r->Top, r->Width, r->Height);
  rahmen->Caption = "";
  rahmen->BevelOuter = bvNone;
  r->Parent = rahmen;
  r->Align = alClient;
  r->ScrollBars = ssBoth;
  r->WordWrap = false;
  r->OnChange = [this](TObject* s) { frm1_rtf6_ZustaendigChange(s); };
  r->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x2, int y) {
    frm1_rtf6_ZustaendigMouseUp(s, b, sh, x2, y);
  };
  r->OnKeyPress = [this](TObject* s, char& k) { frm1_rtf6_ZustaendigKeyPress(s, k); };
  // This symbol lies on the right-hand panel, not on the responsibility page, so it does not
  // depend on which page is in front. It stays hidden until other code shows it.
  frm1_img1_ZustaendigErr = kit::NeuesSymbol(
      &f, f.frm1_panG_Right, "frm1_img1_ZustaendigErr", 700, 6, 64,
      "Textfehler im RichText-Format! Bitte hier klicken...", [this](TObject* s) { frm1_img1_ZustaendigErrClick(s); },
      kKnopfbild);
  frm1_img1_ZustaendigErr->Top = 40;
  frm1_img1_ZustaendigErr->Visible = false;
  const char* marker[] = {"frm1_lbl_Tab5", "frm1_lbl_Tab6"};
  // Addresses of the fields, so that the loop can store each new label in its field.
  TLabel** ziel[] = {&frm1_lbl_Tab5, &frm1_lbl_Tab6};
  // Two hidden red stripes, 80 wide and 3 high, on a grid of 85 pixels: i = 0 gives 8 + 85 * 5 =
  // 433 and i = 1 gives 8 + 85 * 6 = 518.
  for (int i = 0; i < 2; ++i) {
    *ziel[i] = Neu<TLabel>(f, f.frm1_panG_Right, marker[i], 8 + 85 * (i + 5), 56, 80, 3);
    (*ziel[i])->Color = clRed;
    (*ziel[i])->Visible = false;
  }
  frm1_dlgFont = Neu<TFontDialog>(f, nullptr, "frm1_dlgFont", 0, 0, 0, 0);
  frm1_dlgColor = Neu<TColorDialog>(f, nullptr, "frm1_dlgColor", 0, 0, 0, 0);

  // ---- Links popup ----
  frm1_popLinks = Neu<TPopupMenu>(f, nullptr, "frm1_popLinks", 0, 0, 0, 0);
  // Appends one entry to the popup, so the order of the calls below is the order of the menu. The
  // window owns the item. Without a name the entry cannot be found by name; a caption of "-" makes
  // a separator, which needs no handler.
  auto eintrag = [&](const char* name, const String& caption, TNotifyEvent h) {
    auto* i = new TMenuItem(&f);
    if (name) i->Name = name;
    i->Caption = caption;
    i->OnClick = std::move(h);
    frm1_popLinks->Items->Add(i);
    return i;
  };
  // Makes a click handler for one kind of link. The kind travels in the Tag of the user stamp
  // item, so the Tag must be set before the shared handler is called: the email entry sets 20,
  // then calls it. The item is read at click time, so this may be defined before the item exists.
  auto linkArt = [this](int tag) {
    return [this, tag](TObject*) {
      frm1_MenuLinkBenutzer1->Tag = tag;
      frm1_MenuLinkBenutzer1Click(frm1_MenuLinkBenutzer1);
    };
  };
  frm1_MenuLinkBenutzer1 =
      eintrag("frm1_MenuLinkBenutzer1", "&Benutzerstempel", [this](TObject* s) { frm1_MenuLinkBenutzer1Click(s); });
  eintrag(nullptr, "-", nullptr);
  eintrag(nullptr, "Gerätelink...", [this](TObject* s) { frm1_MenuLinkGeraetClick(s); });
  eintrag(nullptr, "-", nullptr);
  eintrag(nullptr, "&Dateilink (File)", linkArt(5));
  eintrag(nullptr, "&Grafiklink (Bild)", linkArt(10));
  eintrag(nullptr, "-", nullptr);
  eintrag(nullptr, "&Emailadresse", linkArt(20));
  eintrag(nullptr, "&Internetadresse", linkArt(21));
  eintrag(nullptr, "&Hostnamen", linkArt(22));
  eintrag(nullptr, "-", nullptr);
  eintrag(nullptr, "&Linkübersicht (HTML)...", [this](TObject* s) { frm1_img5_HTMLClick(s); });

  GeraeteVorlagenErzeugen();
}

// Binds the menu bar to the same handlers as the symbols and the popup, so a command behaves alike
// from each place. It must run after the constructor, since the link commands use the popup's user
// stamp item.
void GeraeteDetails::GeraeteDetailsMenues() {
  TForm1& f = Ich();
  auto binden = [&f](TMenuItem* m, TNotifyEvent h) {
    // An item that was not found is skipped without a message, so its command simply stays
    // unbound.
    if (m) m->OnClick = std::move(h);
  };
  auto name = [&f](const char* n) { return Element<TMenuItem>(&f, n); };
  // Items looked up this way depend on their exact caption. The trailing blanks in some of the
  // texts below are part of it, and changing a caption in the menu means changing it here too.
  auto text = [&f](const String& c) { return NachText(f.frm1_Menu1->Items, c); };
  auto linkArt = [this](int tag) {
    return [this, tag](TObject*) {
      frm1_MenuLinkBenutzer1->Tag = tag;
      frm1_MenuLinkBenutzer1Click(frm1_MenuLinkBenutzer1);
    };
  };
  binden(text("&Benutzerstempel "), linkArt(0));
  // This command puts a device link into the remark; frm1_MenuLinkGeraet2 further down enters a
  // device as an accessory instead.
  binden(name("frm1_MenuLinkGeraet"), [this](TObject* s) { frm1_MenuLinkGeraetClick(s); });
  binden(name("frm1_MenuLinkDatei"), linkArt(5));
  binden(name("frm1_MenuLinkGrafik"), linkArt(10));
  binden(name("frm1_MenuLinkEmail"), linkArt(20));
  binden(name("frm1_MenuLinkWWW"), linkArt(21));
  binden(name("frm1_MenuLinkHost"), linkArt(22));
  binden(text("&Linkübersicht (HTML)...        "), [this](TObject* s) { frm1_img5_HTMLClick(s); });
  binden(name("frm1_MenuLinkGeraet2"), [this](TObject* s) { frm1_img7_GeraetLinkClick(s); });
  binden(name("frm1_MenuGeraetLink_Liste"), [this](TObject* s) { frm1_img7_GeraetListeClick(s); });
  binden(text("A&ktuelle Linkgerätedaten..."), [this](TObject* s) { frm1_img7_GeraetInfoClick(s); });
  binden(text("Aktuellen Link in &Reiter Liste zeigen"), [this](TObject* s) { frm1_img7_GeraetShowClick(s); });

  // The template and information commands are bound by their own methods, as part of the same
  // single call.
  GeraeteVorlagenMenues();
  GeraeteInfoMenues();
}
