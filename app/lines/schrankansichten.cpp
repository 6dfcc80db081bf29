// The line editor's views of the current rack: the rack view of the tab "Schrank" with its report
// combo, the rack preview on the tab "Verbindungen", the site plan of the tab "Standort", the panel
// alone on the tab "Panel", the rack information menu and the menu commands that open the views.
// The grids are drawn by the rack drawing engine and the plan by the picture pages.
#include "app/lines/schrankansichten.h"

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/lines/kopfauswahl.h"
#include "app/lines/leitungseditorintern.h"
#include "app/objects/bilder.h"
#include "app/objects/quickinfo.h"
#include "app/objects/schrankbild.h"
#include "app/objects/schrankinhalt.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/forms/listview.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace editor23;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("lines/schrankansichten.cpp", {
});
// clang-format on

const char* const kFunktionen =
    "|084Zoom komplett|085Zoom auf optimale Breite|086Zoom auf optimale Höhe|041Zoom Plus|040Zoom Minus|---|"
    "042Externe Bildbetrachtung|";

// The texts by which a database call reports failure in place of data. SchrankSatz turns them into
// an empty record, so that they are not drawn as a rack.
bool Fehlertext(const String& s) { return s == "sql_error" || s == "db_fehler" || s == "sql_befehl?"; }

// The main window's slot height holds a line editor value only for the span of one drawing.
class SlotHoehe {
 public:
  // The initialiser saves the old height before the body overwrites it. With a main window height
  // of 15 and a slider at 22 the option goes 15, 22 and back to 15 at the end of the block.
  explicit SlotHoehe(int wert) : alt_(Schrankoptionen().iHEHoehe) { Schrankoptionen().iHEHoehe = wert; }
  // Runs on each way out of the block, also when the drawing throws, so the main window does not
  // keep the editor's height.
  ~SlotHoehe() { Schrankoptionen().iHEHoehe = alt_; }
  // A copy would restore the height a second time, at the end of its own life, and could overwrite
  // a newer value.
  SlotHoehe(const SlotHoehe&) = delete;
  SlotHoehe& operator=(const SlotHoehe&) = delete;

 private:
  int alt_;
};

void NichtGefunden(const String& schrank) {
  ShowMessage("Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>" + schrank);
}

// A popup item runs the command of its position; a click on the image opens the popup.
int PopupPosition(TObject* sender) {
  // A null sender or one that is no menu item gives 0, which the callers turn away with their test
  // i >= 1.
  auto* item = dynamic_cast<TMenuItem*>(sender);
  return item ? item->Tag : 0;
}

// A rack grid of the views: Small Fonts in navy, no grid lines, painted by the program.
void Schrankgitter(TStringGrid* g, int zeilen, int hoehe) {
  g->RowCount = zeilen;
  // Applies to the whole grid, so heights of single rows have to be set after this call, as
  // AnsichtenBauen does for the panel grid.
  g->DefaultRowHeight = hoehe;
  g->FixedCols = 0;
  g->FixedRows = 0;
  g->GridLineWidth = 0;
  g->Font->Name = "Small Fonts";
  g->Font->Size = 7;
  g->Font->Color = clNavy;
}

}  // namespace

namespace schrankansicht {

// Fetches a rack's record by name, from the database when connected, otherwise from the rack list
// after a message. A database failure gives an empty text. The modus decides the form of the
// result: 5 comes back without its first character, while 55, used by the rack view, is returned
// as it was read.
String SchrankSatz(const String& name, int modus, TObject* log) {
  if (Verbunden()) {
    const String q = Program()->zHochkomma;
    // q quotes the table and column names; a column name that starts with a digit needs that in
    // standard SQL. The rack name travels as a parameter and not inside the text. With duplicate
    // names LIMIT 1 takes one of them, and without an ORDER BY it is open which.
    const String sql = "SELECT * FROM " + q + "schraenke" + q + " WHERE " + q + "01_Schrankname" + q + " = ? LIMIT 1";
    String satz = DB_TabelleLesen(modus, 0, sql, {name}, "|", log);
    if (Fehlertext(satz)) return "";
    // The test for empty comes first, since there would be no character to erase.
    if (modus == 5 && !satz.empty()) satz.erase(0, 1);
    return satz;
  }
  const String satz = ListenSatz(name);
  ShowMessage(
      "Schrank anzeigen - keine aktive Datenbankverbindung!?\r\rEs wird auf den aktuellen Bestand der "
      "Schrankliste im Reiter 'Schränke' / 'Schrankliste' zugegriffen!");
  return satz;
}

// The report number is the first two characters of the entry: "05  Schrankleitungen" gives 5. The
// blank separator entries give 0, which the caller takes as no report.
int BerichtModus(const String& item) { return StrToIntDef(Trim(Copy(item, 1, 2)), 0); }

}  // namespace schrankansicht

// Creates the controls of the views and connects them and the existing ones to their handlers. It
// has to run before the handlers do, since these use the pointers set here without a test. Within
// the method a symbol must exist before it is passed on, as with the zoom symbols given to
// RackZoomBilderBinden.
void TForm23::AnsichtenBauen() {
  // Makes a grid event out of a drawing method. The inner function holds its own copies of the
  // form pointer and the method pointer, so it stays valid after this method has ended.
  auto zeichnen = [this](void (TForm23::*h)(TObject*, int, int, TRect&, TGridDrawState)) {
    return [this, h](TObject* s, int c, int r, TRect& rc, TGridDrawState st) { (this->*h)(s, c, r, rc, st); };
  };

  // ---- Head, input, target pane: rack information ----
  frm23_imgSchrInfo->OnClick = Klick(&TForm23::frm23_imgSchrInfoClick);
  frm23_lblSchrank->Cursor = crHandPoint;
  frm23_lblSchrank->OnClick = Klick(&TForm23::frm23_imgSchrInfoClick);
  frm23_imgStruktur = kit::NeuesSymbol(this, frm23_panKopf, "frm23_imgStruktur", 530, 24, 19, "Grundstruktur");
  frm23_imgStruktur->OnClick = Klick(&TForm23::frm23_menuHilfe_StrukturClick);
  frm23_img1_SchrankMenu =
      kit::NeuesSymbol(this, frm23_tab1_Uebersicht, "frm23_img1_SchrankMenu", 670, 2, 81, "Schrankinformationen");
  frm23_img1_SchrankMenu->OnClick = Klick(&TForm23::frm23_img1_SchrankMenuClick);
  frm23_img1_SchrInfo =
      kit::NeuesSymbol(this, frm23_pan1_EingabeS, "frm23_img1_SchrInfo", 150, 220, 81, "Schrankinformationen");
  frm23_img1_SchrInfo->OnClick = Klick(&TForm23::frm23_img1_SchrInfoClick);
  frm23_imgZ_SchrInfo =
      kit::NeuesSymbol(this, frm23_panZiel, "frm23_imgZ_SchrInfo", 453, 4, 81, "Schrankinformationen");
  frm23_imgZ_SchrInfo->OnClick = Klick(&TForm23::frm23_imgZ_SchrInfoClick);

  // ---- Rack information menu ----
  frm23_popSchrFunk = new TPopupMenu(this);
  // The form is the menu's owner and frees it; nothing here deletes it.
  frm23_popSchrFunk->Name = "frm23_popSchrFunk";
  frm23_popSchrFunk->Images = kit::Symbole();
  frm23_popSchrFunk->OwnerDraw = true;
  const struct {
    const char* name;
    const char* caption;
    // Address of the form's member that receives the created item, so the loop below can fill a
    // different member for each row of the table.
    TMenuItem** item;
    void (TForm23::*h)(TObject*);
  } berichte[] = {
      {"frm23_MenuSchrank_popKurzform", "01  Schrankdaten Kurzform", &frm23_MenuSchrank_popKurzform,
       &TForm23::frm23_MenuSchrank_popKurzformClick},
      {"frm23_MenuSchrank_popLangform", "02  Schrankdaten Langform                             ",
       &frm23_MenuSchrank_popLangform, &TForm23::frm23_MenuSchrank_popLangformClick},
      {"frm23_MenuSchrank_popSchrankleitungen", "05  Schrankleitungen", &frm23_MenuSchrank_popSchrankleitungen,
       &TForm23::frm23_MenuSchrank_popSchrankleitungenClick},
      {"frm23_MenuSchrank_popLeitungenjePort", "06  Leitungen je Port", &frm23_MenuSchrank_popLeitungenjePort,
       &TForm23::frm23_MenuSchrank_popLeitungenjePortClick},
      {"frm23_MenuSchrank_popGeraetejePort", "07  Geräte je Port", &frm23_MenuSchrank_popGeraetejePort,
       &TForm23::frm23_MenuSchrank_popGeraetejePortClick},
      {"frm23_MenuSchrank_popGrunddaten", "10  Schrankgrunddaten", &frm23_MenuSchrank_popGrunddaten,
       &TForm23::frm23_MenuSchrank_popGrunddatenClick},
  };
  int n = 0;
  for (const auto& b : berichte) {
    *b.item = kit::Menueeintrag(this, frm23_popSchrFunk->Items, b.name, b.caption, Klick(b.h));
    (*b.item)->ImageIndex = 81;
    // Separators follow the second and the fifth entry, which leaves the basic data on their own
    // at the end. The || evaluates its left side first, so n is already counted up when it is
    // compared with 5.
    if (++n == 2 || n == 5)
      kit::Menueeintrag(this, frm23_popSchrFunk->Items, n == 2 ? "frm23_MenuSchrank_N1" : "frm23_MenuSchrank_N2", "-");
  }

  // ---- Menus "&Schränke" and "&Hilfe" ----
  frm23_menuNetze_Ansicht->OnClick = Klick(&TForm23::frm23_menuSchrank_AnsichtClick);
  frm23_menuNetze_Standort->OnClick = Klick(&TForm23::frm23_menuSchrank_StandortClick);
  frm23_menuHilfe_Struktur->OnClick = Klick(&TForm23::frm23_menuHilfe_StrukturClick);

  // ---- Tab "Schrank" ----
  TTabSheet* s = frm23_tab6_Schrank;
  frm23_btn6_Schrank = Knopf(this, s, "frm23_btn6_Schrank", "A&ktualisieren", 230, 1, 90);
  frm23_btn6_Schrank->OnClick = Klick(&TForm23::frm23_btn6_SchrankClick);
  frm23_img6_Optionen = kit::NeuesSymbol(this, s, "frm23_img6_Optionen", 326, 5, 91, "Optionen einstellen");
  frm23_img6_Optionen->OnClick = [this](TObject*) {
    // The same symbol opens and closes the option box; it is brought to the front because it lies
    // over the other controls of the tab.
    frm23_chk6_SchrankOpts->Visible = !frm23_chk6_SchrankOpts->Visible();
    frm23_chk6_SchrankOpts->BringToFront();
  };
  frm23_cb6_Funktion = Auswahlliste(this, s, "frm23_cb6_Funktion", 350, 3, 210, csOwnerDrawFixed);
  // The leading number is the report's modus, read by BerichtModus, and must agree with the
  // numbers of the popup menu's handlers. The empty entries are separators.
  for (const char* i : {"01  Schrankinhalt Kurzform", "02  Schrankinhalt Langform", "", "05  Schrankleitungen",
                        "06  Leitungen je Port", "07  Geräte je Port", "", "10 Schrankgrunddaten"})
    frm23_cb6_Funktion->Items->Add(i);
  frm23_cb6_Funktion->ItemIndex = 0;
  // Combo and OK button stay locked until frm23_btn6_SchrankClick has loaded and drawn a rack.
  frm23_cb6_Funktion->Enabled = false;
  frm23_cb6_Funktion->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm23_cb6_FunktionDrawItem(c, i, r, st);
  };
  frm23_btn6_Funktion = Knopf(this, s, "frm23_btn6_Funktion", "&OK", 564, 1, 40);
  frm23_btn6_Funktion->Enabled = false;
  frm23_btn6_Funktion->OnClick = Klick(&TForm23::frm23_btn6_FunktionClick);
  frm23_rtf6_Anzeige = Neu<TRichEdit>(this, s, "frm23_rtf6_Anzeige", 610, 2, 10, 10);
  // Never shown at this point: the field serves as log for reading the record and as the document
  // that the reports of this tab are written to.
  frm23_rtf6_Anzeige->Visible = false;
  Schrankgitter(frm23_grd6_Schrank, 99, 15);
  frm23_grd6_Schrank->Options = TGridOptions{goRowSelect, goColSizing, goThumbTracking};
  frm23_grd6_Schrank->OnDrawCell = zeichnen(&TForm23::frm23_grd6_SchrankDrawCell);
  frm23_grd6_Schrank->OnMouseDown = [this](TObject* x, TMouseButton b, TShiftState sh, int X, int Y) {
    frm23_grd6_SchrankMouseDown(x, b, sh, X, Y);
  };
  frm23_grd6_Schrank->OnMouseMove = [this](TObject* x, TShiftState sh, int X, int Y) {
    frm23_grd6_SchrankMouseMove(x, sh, X, Y);
  };
  frm23_grd6_Schrank->OnDblClick = Klick(&TForm23::frm23_grd6_SchrankDblClick);
  frm23_trb6_SchrHoehe->OnChange = Klick(&TForm23::frm23_trb6_SchrHoeheChange);
  frm23_rtfS6_SchrInfo->OnDblClick = Klick(&TForm23::frm23_rtfS6_SchrInfoDblClick);
  // Fires once per start, as it switches itself off first. The height slider restarts it with each
  // movement, so the rack is read and drawn again when the slider rests and not at each step.
  frm23_tmrHoehe->OnTimer = [this](TObject*) {
    frm23_tmrHoehe->Enabled = false;
    frm23_btn6_SchrankClick(frm23_btn6_Schrank);
  };

  // ---- Tab "Verbindungen", right half: the rack preview ----
  TTabSheet* v = frm23_tab3_Verbindungen;
  frm23_btn3_SchrVorsch = Knopf(this, v, "frm23_btn3_SchrVorsch", "A&ktualisieren", 430, 33, 90);
  frm23_btn3_SchrVorsch->OnClick = Klick(&TForm23::frm23_btn3_SchrVorschClick);
  frm23_img3_ExtPrg = kit::NeuesSymbol(this, v, "frm23_img3_ExtPrg", 616, 38, 42, "Externe Bildbetrachtung");
  frm23_img3_ExtPrg->OnClick = Klick(&TForm23::frm23_img3_ExtPrgClick);
  frm23_img3_Funktionen = kit::NeuesSymbol(this, v, "frm23_img3_Funktionen", 634, 38, 74, "Funktionen");
  frm23_img3_Funktionen->OnClick = Klick(&TForm23::frm23_img3_FunktionenClick);
  frm23_img3_Schrank = kit::NeuesSymbol(this, v, "frm23_img3_Schrank", 652, 38, 81, "Schrankinformationen");
  frm23_img3_Schrank->OnClick = Klick(&TForm23::frm23_img3_SchrankClick);
  const struct {
    TImage** bild;
    const char* name;
    int symbol;
    const char* hint;
  } zoom3[] = {{&frm23_img3_ZoomK, "frm23_img3_ZoomK", 84, "Zoom Komplett"},
               {&frm23_img3_ZoomB, "frm23_img3_ZoomB", 85, "Zoom auf optimale Breite"},
               {&frm23_img3_ZoomH, "frm23_img3_ZoomH", 86, "Zoom auf optimale Höhe"},
               {&frm23_img3_ZoomP, "frm23_img3_ZoomP", 41, "Zoom Plus"},
               {&frm23_img3_ZoomM, "frm23_img3_ZoomM", 40, "Zoom Minus"}};
  // Five symbols at a distance of 18 stand at 526, 544, 562, 580 and 598; the next place, 616, is
  // already taken by the symbol for the external viewer above. A sixth one would cover it.
  int x = 526;
  for (const auto& z : zoom3) {
    *z.bild = kit::NeuesSymbol(this, v, z.name, x, 38, z.symbol, z.hint);
    x += 18;
  }
  // The zoom of every rack grid; the fit to width takes the preview's own column widths, the fit to
  // height gives the header rows the main window's slot height.
  TImage* const zoom[5] = {frm23_img3_ZoomK, frm23_img3_ZoomB, frm23_img3_ZoomH, frm23_img3_ZoomP, frm23_img3_ZoomM};
  // The order of the five images is fixed by the array: complete, width, height, plus, minus. The
  // slot height is passed as a function, so it is read at the time of the zoom and follows later
  // changes of the option.
  RackZoomBilderBinden(zoom, frm23_grd3_Schrank, {20, 0, 20, 0, 0, 40, 40, 335, 5, 100, 300, 0},
                       [] { return Schrankoptionen().iHEHoehe; });
  frm23_grd3_Schrank->SetBounds(430, 60, 350, 300);
  Schrankgitter(frm23_grd3_Schrank, 99, 15);
  frm23_grd3_Schrank->Options = TGridOptions{goColSizing, goThumbTracking};
  frm23_grd3_Schrank->OnDrawCell = zeichnen(&TForm23::frm23_grd3_SchrankDrawCell);
  frm23_trb3_Hoehe->OnChange = Klick(&TForm23::frm23_trb3_HoeheChange);

  // ---- Tab "Standort": the site plan ----
  TTabSheet* o = frm23_tab4_Standort;
  frm23_btn4_Aktuell->Caption = "A&ktualisieren";
  frm23_btn4_Aktuell->OnClick = Klick(&TForm23::frm23_btn4_AktuellClick);
  frm23_btn4_Koord->Visible = false;
  frm23_btn4_Faktor = Knopf(this, o, "frm23_btn4_Faktor", "Faktor:", 100, 2, 50);
  frm23_btn4_Faktor->OnClick = Klick(&TForm23::frm23_btn4_FaktorClick);
  frm23_cb4_Faktor->SetBounds(154, 3, 55, 21);
  for (const char* z : {"10", "25", "50", "75", "100", "150", "200", "500"}) frm23_cb4_Faktor->Items->Add(z);
  frm23_cb4_Faktor->Text = "100";
  // While the box has the focus, the Enter key presses the factor button; OnExit takes this back
  // so that Enter does not redraw the plan from elsewhere. The selected text is replaced by the
  // first key typed.
  frm23_cb4_Faktor->OnEnter = [this](TObject*) {
    frm23_btn4_Faktor->Default = true;
    frm23_cb4_Faktor->SelectAll();
  };
  frm23_cb4_Faktor->OnExit = [this](TObject*) { frm23_btn4_Faktor->Default = false; };
  frm23_cb4_Faktor->OnKeyPress = [](TObject*, char& key) {
    // Setting the key to 0 swallows it. The filter looks at single characters and not at the
    // whole: "5-" can still be typed, and Faktor then falls back to 100.
    if (!(key >= '0' && key <= '9') && key != '-' && key != '\b') key = 0;
  };
  frm23_chk4_Plan->Left = 215;
  frm23_chk4_Standort->Left = 340;
  frm23_chk4_Standort->OnClick = Klick(&TForm23::frm23_btn4_FaktorClick);
  // clang-format off
  const struct {
    TImage** bild;
    const char* name;
    int symbol;
    const char* hint;
    void (TForm23::*h)(TObject*);
  } zoom4[] = {{&frm23_img4_ZoomK, "frm23_img4_ZoomK", 84, "Zoom Komplett", &TForm23::frm23_img4_ZoomKClick},
               {&frm23_img4_ZoomB, "frm23_img4_ZoomB", 85, "Zoom auf optimale Breite", &TForm23::frm23_img4_ZoomBClick},
               {&frm23_img4_ZoomH, "frm23_img4_ZoomH", 86, "Zoom auf optimale Höhe", &TForm23::frm23_img4_ZoomHClick},
               {&frm23_img4_ZoomP, "frm23_img4_ZoomP", 41, "Zoom Plus", &TForm23::frm23_img4_ZoomPClick},
               {&frm23_img4_ZoomM, "frm23_img4_ZoomM", 40, "Zoom Minus", &TForm23::frm23_img4_ZoomMClick},
               {&frm23_img4_ExtPrg, "frm23_img4_ExtPrg", 42, "Externe Bildbetrachtung", &TForm23::frm23_img4_ExtPrgClick},
               {&frm23_img4_Funktionen, "frm23_img4_Funktionen", 74, "Funktionen", &TForm23::frm23_img4_FunktionenClick}};
  // clang-format on
  x = 460;
  // Seven symbols from 460 to 568. Unlike the preview's zoom symbols, these get their handlers
  // from the table, because the plan is a picture and not a rack grid.
  for (const auto& z : zoom4) {
    *z.bild = kit::NeuesSymbol(this, o, z.name, x, 5, z.symbol, z.hint);
    (*z.bild)->OnClick = Klick(z.h);
    x += 18;
  }
  frm23_chk4_Scroll->Caption = "";
  frm23_chk4_Scroll->Hint = "Grafik mit Regler verschieben";
  frm23_chk4_Scroll->ShowHint = true;
  frm23_chk4_Scroll->Width = 16;
  frm23_img4_Plan = Neu<TImage>(this, o, "frm23_img4_Plan", 6, 30, 600, 300);
  frm23_img4_Plan->Picture->Assign(nullptr);
  for (TScrollBar* b : {frm23_scr4_Horz, frm23_scr4_Vert}) {
    b->Min = 0;
    b->Max = 100;
    b->SmallChange = 1;
    b->LargeChange = 25;
    b->Enabled = false;
    b->OnScroll = [this](TObject*, TScrollCode code, int&) {
      // The plan is redrawn when the slider is let go, or during the movement too if the box is
      // ticked. Both bars may pass the horizontal one as sender, because the handler ignores it.
      if (code == scEndScroll || frm23_chk4_Scroll->Checked) frm23_btn4_FaktorClick(frm23_scr4_Horz);
    };
  }
  frm23_lbl_Tab4 = Reitermarke(this, "frm23_lbl_Tab4", 3);

  // ---- Tab "Panel" ----
  TTabSheet* p = frm23_tab5_Panel;
  frm23_btn5_Aktuell = Knopf(this, p, "frm23_btn5_Aktuell", "A&ktualisieren", 240, 1, 90);
  frm23_btn5_Aktuell->OnClick = Klick(&TForm23::frm23_btn5_AktuellClick);
  frm23_lbl5_InfoS = Label(this, p, "frm23_lbl5_InfoS", "", 440, 6, 150);
  frm23_lbl5_InfoS->Font->Style = TFontStyles() << fsBold;
  frm23_lbl5_InfoP = Label(this, p, "frm23_lbl5_InfoP", "", 595, 6, 200);
  frm23_grd5_Panel = Gitter(this, p, "frm23_grd5_Panel", 15, 5, 6, 30, 740, 110);
  // Four header rows and the panel in row 4. The call has to come before the row heights below,
  // since it sets a height for the whole grid.
  Schrankgitter(frm23_grd5_Panel, 5, 18);
  // Of the header only row 2 (rack and location) shows above the panel.
  for (int r : {0, 1, 3}) frm23_grd5_Panel->RowHeights[r] = 2;
  frm23_grd5_Panel->OnDrawCell = zeichnen(&TForm23::frm23_grd5_PanelDrawCell);
  frm23_lv5_Tabelle = Neu<TListView>(this, p, "frm23_lv5_Tabelle", 6, 145, 740, 180);
  frm23_lv5_Tabelle->ViewStyle = vsReport;
  frm23_lv5_Tabelle->HotTrack = true;
  for (const auto& [titel, breite] : std::initializer_list<std::pair<const char*, int>>{{"Nr.", 40},
                                                                                        {"Panel:Port", 110},
                                                                                        {"Gerätename", 150},
                                                                                        {"Gerätetyp", 120},
                                                                                        {"Standort", 150},
                                                                                        {"Leitung", 150}}) {
    TListColumn* c = frm23_lv5_Tabelle->Columns->Add();
    c->Caption = titel;
    c->Width = breite;
  }
  frm23_trb5_Hover->Max = 2000;
  frm23_trb5_Hover->Frequency = 25;
  frm23_trb5_Hover->OnChange = Klick(&TForm23::frm23_trb5_HoverChange);
  frm23_trb5_Hover->Hint = "Autom. Markierungszeit in Tabelle in ms";

  frm23_lbl_Tab6 = Reitermarke(this, "frm23_lbl_Tab6", 2);
  frm23_lbl_Tab5 = Reitermarke(this, "frm23_lbl_Tab5", 4);
}

// ---- Rack view (tab "Schrank") ----------------------------------------------------------------

void TForm23::frm23_btn6_SchrankClick(TObject*) {
  // The rack is loaded only while this form is the active one. The height timer and the panel
  // start call this method too, and under another active window their call ends here.
  if (Screen->ActiveForm != this) return;
  RunGuarded("TForm1::frm23_btn6_SchrankClick()", [&] {
    // What belongs to the previous rack is taken back before the new one is read. If the load then
    // fails, the reports stay locked and the site plan finds no record of the old rack.
    frm23_cb6_Funktion->Enabled = false;
    frm23_btn6_Funktion->Enabled = false;
    frm23_lbl_Tab6->Visible = false;
    frm23_lbl6_SchrData->Caption = "";
    // The label may carry an addition after the name: "R12 (Keller)" is looked up as "R12". An
    // empty name or one that begins with "[" ends the method before the button is locked, so it
    // stays usable.
    const String schrank = Vor(frm23_lblSchrank->Caption(), " (");
    if (schrank.empty() || schrank[0] == '[') return;
    frm23_btn6_Schrank->Enabled = false;
    frm23_chk6_SchrankOpts->Visible = false;
    const String satz = schrankansicht::SchrankSatz(schrank, 55, frm23_rtf6_Anzeige);
    // Up to four characters count as no record, which covers the empty text after a failed query.
    // The button has to be released here, as the normal end is not reached.
    if (satz.size() <= 4) {
      frm23_btn6_Schrank->Enabled = true;
      NichtGefunden(schrank);
      return;
    }
    if (Debug()) ShowMessage("frm23_btn6_Schrank::Schrankdaten geladen:\r\r=> " + satz);
    Application->ProcessMessages();
    {
      // The block ends the loan of the slot height right after the drawing, so the message
      // handling and the calls that follow see the main window's own value again.
      SlotHoehe h(iSchrankHoehe);
      SchrankZeichnen(1, satz, frm23_grd6_Schrank);
    }
    // Must be set before the site plan is refreshed below, because frm23_btn4_AktuellClick takes
    // the file and the coordinates from this caption.
    frm23_lbl6_SchrData->Caption = satz;
    frm23_cb6_Funktion->Enabled = true;
    frm23_btn6_Funktion->Enabled = true;
    frm23_btn6_Schrank->Enabled = true;
    frm23_lbl_Tab6->Visible = true;
    Application->ProcessMessages();
    if (oPlanAuto) frm23_btn4_AktuellClick(frm23_btn4_Aktuell);
    if (frm23_cbPanels->Visible) frm23_btnAuswahlPClick(frm23_btnAuswahlP);
  });
}

void TForm23::frm23_trb6_SchrHoeheChange(TObject*) {
  // Off and on again starts the waiting time anew. The height is stored at once, but the grid
  // changes only when the timer calls the rack view.
  frm23_tmrHoehe->Enabled = false;
  iSchrankHoehe = frm23_trb6_SchrHoehe->Position;
  frm23_trb6_SchrHoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iSchrankHoehe);
  frm23_tmrHoehe->Enabled = true;
}

void TForm23::frm23_grd6_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  TStringGrid* g = frm23_grd6_Schrank;
  // The user can drag the columns, so the width of the drawing column is noted at each painting; a
  // grid with fewer than eight columns leaves the old value.
  if (g->ColCount > 7) iSchrankBreite = g->ColWidths[7];
  // Passes the current panel to the drawing engine, where the preview and the panel view pass an
  // empty name.
  GridZeichnen(AktPanel(), ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected), g);
}

// Selects the clicked panel in the panel box. The panel is found by its name in column 5; a click
// on a row without a name changes nothing.
void TForm23::frm23_grd6_SchrankMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  TStringGrid* g = frm23_grd6_Schrank;
  int c = -1, r = -1;
  g->MouseToCell(X, Y, c, r);
  // Outside the cells MouseToCell gives -1, which c <= 3 rejects along with the first four
  // columns.
  if (c <= 3 || r < 0 || r >= g->RowCount) return;
  const String name = Trim(String(g->Cells[5][r]));
  if (name.empty()) return;
  TStrings* items = frm23_cbPanels->Items;
  // The " - " behind the name keeps "P1" from hitting an entry "P10 - ...". The first hit ends the
  // search.
  for (int i = 0; i < items->Count; ++i)
    if (Pos(name + " - ", String(items->Strings[i])) > 0) {
      // Setting ItemIndex from code does not raise the selection event, so the handler is called
      // by hand to load the panel.
      frm23_cbPanels->ItemIndex = i;
      frm23_cbPanelsSelect(frm23_cbPanels);
      return;
    }
}

void TForm23::frm23_grd6_SchrankMouseMove(TObject* Sender, TShiftState, int X, int Y) {
  // The quick info is shared with other windows, so the editor's own switch is handed over anew
  // before each call.
  Quickinfo.Leitungseditor = oQuickinfo;
  QuickinfoMausBewegung(Sender, X, Y);
}

void TForm23::frm23_grd6_SchrankDblClick(TObject*) { frm23_tabReiter->ActivePageIndex = 0; }

void TForm23::frm23_rtfS6_SchrInfoDblClick(TObject*) {
  Exportieren(4, 40, 0, "Schrankinformation", "", frm23_rtfS6_SchrInfo);
}

// ---- Rack preview (tab "Verbindungen") ----------------------------------------------------------

void TForm23::frm23_btn3_SchrVorschClick(TObject*) {
  // As in the rack view, nothing is loaded while another window is active.
  if (Screen->ActiveForm != this) return;
  RunGuarded("TForm23::frm23_btn3_SchrVorschClick()", [&] {
    // Taken from the slider directly, because its change event has not run if nobody has moved it
    // yet.
    iPanelHoehe = frm23_trb3_Hoehe->Position;
    const String schrank = Vor(frm23_lbl3_Schrank->Caption(), " (");
    if (schrank.empty()) {
      ShowMessage("Bitte markieren Sie erst auf der linken Seite\reinen gültigen Schrankeintrag.");
      return;
    }
    // Modus 5 gives the record without its first character and an empty text when nothing was
    // found, hence the plain test for empty below. Messages of the query go to the program's
    // status log.
    const String satz = schrankansicht::SchrankSatz(schrank, 5, Program()->StatusLog());
    if (satz.empty()) {
      NichtGefunden(schrank);
      return;
    }
    if (Debug()) ShowMessage("frm23_btn3_SchrVorsch::Schrankdaten geladen:\r\r=> " + satz);
    {
      SlotHoehe h(iPanelHoehe);
      SchrankZeichnen(1, satz, frm23_grd3_Schrank);
    }
    // The preview is narrow beside the connection tree: when the drawing column does not fit in
    // it after the data columns, the fit to width lays it out as its symbol does (the drawing would
    // otherwise be a sliver at the grid's right edge).
    TStringGrid* v = frm23_grd3_Schrank;
    // Adds up columns 0 to 7, the drawing column included. If 0 to 6 take 200 and the drawing 300,
    // the sum of 500 does not fit in a client width of 340 and the fit to width runs. The slot
    // height is already restored at that point.
    int bis = 0;
    for (int c = 0; c <= 7 && c < v->ColCount; ++c) bis += v->ColWidths[c];
    // The handler is tested first, since calling an empty one would fail.
    if (bis > v->ClientWidth && frm23_img3_ZoomB->OnClick) frm23_img3_ZoomB->OnClick(frm23_img3_ZoomB);
    frm23_grd3_Schrank->Repaint();
    // The same caption that the rack view fills: the site plan then belongs to the rack of the
    // preview, until one of the two views loads another.
    frm23_lbl6_SchrData->Caption = satz;
    if (oPlanAuto) frm23_btn4_AktuellClick(frm23_btn4_Aktuell);
  });
}

// Unlike the slider of the rack view, this one reads no record and needs no timer: it only gives
// the rows of the drawn rack a new height.
void TForm23::frm23_trb3_HoeheChange(TObject*) {
  iPanelHoehe = frm23_trb3_Hoehe->Position;
  frm23_trb3_Hoehe->Hint = "Aktuelle Panelhöhe: " + IntToStr(iPanelHoehe);
  TStringGrid* g = frm23_grd3_Schrank;
  // The head rows 0 to 3 keep their height. A row's height is its number of units times the slider
  // value, so 2 units at 15 give 30 pixels.
  for (int r = 4; r < g->RowCount; ++r)
    g->RowHeights[r] = ZeilenEinheiten(g->Cells[4][r], g->Cells[3][r]) * iPanelHoehe;
}

void TForm23::frm23_grd3_SchrankDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected),
               frm23_grd3_Schrank);
}

void TForm23::frm23_img3_ExtPrgClick(TObject*) { SchrankZoom(1, frm23_lbl3_Schrank->Caption(), frm23_grd3_Schrank); }

// Serves two callers: the symbol opens the menu, and a chosen menu item then runs a zoom or the
// external viewer by way of its symbol's own OnClick.
void TForm23::frm23_img3_FunktionenClick(TObject* Sender) {
  RunGuarded(
      "TForm23::frm23_img3_FunktionenClick()",
      [&] {
        if (dynamic_cast<TImage*>(Sender)) {
          PMenuFunktionen(1, 0, kFunktionen, Sender);
          return;
        }
        // The index is the position in kFunktionen, so both must be changed together. Position 6
        // is the separator and has no target, and 0 stands for a sender without a position.
        TImage* const ziele[] = {nullptr,          frm23_img3_ZoomK, frm23_img3_ZoomB, frm23_img3_ZoomH,
                                 frm23_img3_ZoomP, frm23_img3_ZoomM, nullptr,          frm23_img3_ExtPrg};
        const int i = PopupPosition(Sender);
        // The range is tested before the array is read; 7 is its last index. A missing symbol or
        // handler ends the click without effect.
        if (i >= 1 && i <= 7 && ziele[i] && ziele[i]->OnClick) ziele[i]->OnClick(ziele[i]);
      },
      MB_OK | MB_ICONERROR);
}

// ---- Site plan (tab "Standort") ------------------------------------------------------------------

namespace {
// Text that is no whole number, an empty box included, counts as 100. Negative numbers pass
// through unchanged.
int Faktor(const TComboBox* cb) { return StrToIntDef(Trim(String(cb->Text())), 100); }
}  // namespace

// Shows the plan of the rack that was loaded last. It reads no rack itself but takes fields 7, 9
// and 10 of the record in frm23_lbl6_SchrData, which the rack view or the preview must have filled
// before.
void TForm23::frm23_btn4_AktuellClick(TObject*) {
  RunGuarded("TForm23::frm23_btn4_AktuellClick()", [&] {
    const String satz = frm23_lbl6_SchrData->Caption();
    const String datei = FT(7, satz);
    const int x = StrToIntDef(FT(9, satz), 0), y = StrToIntDef(FT(10, satz), 0);
    // The mark on the tab shows whether the record names a plan file at all.
    frm23_lbl_Tab4->Visible = !datei.empty();
    // For a file "eg.bmp" at 120 and 80 the caption reads "eg.bmp  (120/80)". The external viewer
    // later gets this caption as it stands.
    frm23_lblTab4_5->Caption = datei.empty() ? String() : datei + "  (" + IntToStr(x) + "/" + IntToStr(y) + ")";
    Grafiken(0, Faktor(frm23_cb4_Faktor), 0, 0, "", frm23_img4_Plan, 23);
  });
}

// The common redraw of the plan at the current factor: the factor button, the location box and
// both scroll bars end up here.
void TForm23::frm23_btn4_FaktorClick(TObject*) {
  RunGuarded("TForm23::frm23_btn4_FaktorClick()", [&] {
    Grafiken(0, Faktor(frm23_cb4_Faktor), 0, 0, "", frm23_img4_Plan, 23);
    frm23_cb4_Faktor->SelectAll();
  });
}

// The three fits pass factor 0 and the size to be filled instead: here width and height, in the
// other two just one of them with 0 for the free side.
void TForm23::frm23_img4_ZoomKClick(TObject*) {
  // The bars go back to the start so that the fitted plan is not shown shifted. Setting Position
  // does not raise OnScroll, so no redraw happens in between.
  frm23_scr4_Horz->Position = 0;
  frm23_scr4_Vert->Position = 0;
  Grafiken(0, 0, frm23_img4_Plan->Width, frm23_img4_Plan->Height, "", frm23_img4_Plan, 23);
}

void TForm23::frm23_img4_ZoomBClick(TObject*) {
  frm23_scr4_Horz->Position = 0;
  frm23_scr4_Vert->Position = 0;
  Grafiken(0, 0, frm23_img4_Plan->Width, 0, "", frm23_img4_Plan, 23);
}

void TForm23::frm23_img4_ZoomHClick(TObject*) {
  frm23_scr4_Horz->Position = 0;
  frm23_scr4_Vert->Position = 0;
  Grafiken(0, 0, 0, frm23_img4_Plan->Height, "", frm23_img4_Plan, 23);
}

// Plus and minus shift the factor in the box by 10: 100 becomes 110 or 90. Unreadable text counts
// as 100 here too.
void TForm23::frm23_img4_ZoomPClick(TObject*) {
  Grafiken(0, Faktor(frm23_cb4_Faktor) + 10, 0, 0, "", frm23_img4_Plan, 23);
}

void TForm23::frm23_img4_ZoomMClick(TObject*) {
  Grafiken(0, Faktor(frm23_cb4_Faktor) - 10, 0, 0, "", frm23_img4_Plan, 23);
}

void TForm23::frm23_img4_ExtPrgClick(TObject*) {
  Grafiken(2, Faktor(frm23_cb4_Faktor), 0, 0, frm23_lblTab4_5->Caption(), frm23_img4_Plan, 23);
}

void TForm23::frm23_img4_FunktionenClick(TObject* Sender) {
  RunGuarded(
      "TForm23::frm23_img4_FunktionenClick()",
      [&] {
        if (dynamic_cast<TImage*>(Sender)) {
          PMenuFunktionen(1, 0, kFunktionen, Sender);
          return;
        }
        // The same positions as in the preview's menu, since both use kFunktionen, but with the
        // symbols of the site plan as targets.
        TImage* const ziele[] = {nullptr,          frm23_img4_ZoomK, frm23_img4_ZoomB, frm23_img4_ZoomH,
                                 frm23_img4_ZoomP, frm23_img4_ZoomM, nullptr,          frm23_img4_ExtPrg};
        const int i = PopupPosition(Sender);
        if (i >= 1 && i <= 7 && ziele[i] && ziele[i]->OnClick) ziele[i]->OnClick(ziele[i]);
      },
      MB_OK | MB_ICONERROR);
}

// ---- Panel view (tab "Panel") ------------------------------------------------------------------

void TForm23::frm23_btn5_AktuellClick(TObject*) {
  RunGuarded("TForm23::frm23_btn5_AktuellClick()", [&] {
    frm23_lbl_Tab5->Visible = false;
    // The Tag holds the row of the current panel in the caller's grid; -1 means none.
    const int r = frm23_imgSchrInfo->Tag;
    TStringGrid* quelle = frm23_grdAufrufer;
    // A row the caller's grid does not hold is no panel either.
    if (r == -1 || !quelle || r < 0 || r >= quelle->RowCount) {
      ShowMessage("Paneldaten sind nicht verfügbar!?");
      return;
    }
    TStringGrid* p = frm23_grd5_Panel;
    // The panel is drawn in the columns of the grid it comes from.
    for (int c = 0; c < quelle->ColCount && c < p->ColCount; ++c) p->ColWidths[c] = quelle->ColWidths[c];
    p->Cells[7][2] = quelle->Cells[7][2];
    // The panel is shown at twice its height in the rack: a row of 30 pixels becomes 60.
    p->RowHeights[4] = 2 * quelle->RowHeights[r];
    Screen->Cursor = crHourGlass;
    // The source row is copied to row 4, below the head, where the drawing takes its data from.
    // The caption with the panel name reads it from there, so the copy has to come first.
    for (int c = 0; c < quelle->ColCount && c < p->ColCount; ++c) p->Cells[c][4] = quelle->Cells[c][r];
    frm23_lbl5_InfoS->Caption = quelle->Cells[7][3];
    frm23_lbl5_InfoP->Caption = p->Cells[5][4];
    frm23_lbl_Tab5->Visible = true;
    Screen->Cursor = crDefault;
  });
}

void TForm23::frm23_trb5_HoverChange(TObject*) {
  // Kept in the variable besides the table's own property; the value is in milliseconds, from 0 up
  // to the 2000 set as the slider's maximum.
  iHoverTime = frm23_trb5_Hover->Position;
  frm23_trb5_Hover->Hint = "Autom. Markierungszeit in der Tabelle: " + IntToStr(iHoverTime) + " ms";
  frm23_lv5_Tabelle->HoverTime = iHoverTime;
}

// Draws the panel without the draft option. That option is shared with the main window, so it is
// switched off for the one cell and then put back to the value it had.
void TForm23::frm23_grd5_PanelDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RackOptions& o = Schrankoptionen();
  const bool entwurf = o.oEntwurf;
  o.oEntwurf = false;
  GridZeichnen("", ACol, ARow, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, State.Contains(gdSelected),
               frm23_grd5_Panel);
  o.oEntwurf = entwurf;
}

// ---- Reports ------------------------------------------------------------------------------------

void TForm23::frm23_btn6_FunktionClick(TObject*) {
  RunGuarded("TForm23::frm23_btn6_FunktionClick()", [&] {
    const int modus = schrankansicht::BerichtModus(frm23_cb6_Funktion->Text());
    // A separator entry has modus 0 and starts nothing.
    if (modus != 0) Schrankinhalt(modus, 0, frm23_lblSchrank->Caption(), "", frm23_rtf6_Anzeige);
  });
}

// Draws an entry in two columns: "05  Schrankleitungen" shows "05" in gray at the left and
// "Schrankleitungen" from pixel 21 on. As the title is trimmed, the number of blanks after the
// digits does not matter.
void TForm23::frm23_cb6_FunktionDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm23::frm23_cb6_FunktionDrawItem()", [&] {
    auto* cb = static_cast<TComboBox*>(Control);
    TCanvas* c = cb->Canvas;
    const bool an = cb->Enabled;
    // The system can ask for index -1 when nothing is selected; the entry is then drawn as an
    // empty text.
    const String item = Index >= 0 && Index < cb->Items->Count ? String(cb->Items->Strings[Index]) : String();
    c->Brush->Color = an ? TColor(16772829) : clWhite;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    // The clear brush lets the text stand on the background just filled. It must be solid again
    // before FrameRect, which draws the frame with the brush.
    c->Brush->Style = bsClear;
    c->Font->Color = clGray;
    c->TextOut(Rect.Left + 1, Rect.Top + 1, Copy(item, 1, 2));
    c->Font->Color = an ? clNavy : clGray;
    c->TextOut(Rect.Left + 21, Rect.Top + 1, Trim(Copy(item, 3, 200)));
    c->Brush->Style = bsSolid;
    if (State.Contains(odSelected)) {
      c->Brush->Color = clRed;
      c->FrameRect(Rect);
    }
  });
}

namespace {

// The rack information menu opens at the mouse, 150 pixels left and 5 up, for the rack of a source.
void SchrankMenueOeffnen(TForm23& f, int quelle) {
  // The source is kept in the symbol's Tag, because the click on a menu item comes later and does
  // not know where the menu was opened. A menu closed without a choice leaves it there until the
  // next opening overwrites it.
  f.frm23_img1_SchrankMenu->Tag = quelle;
  String meldung;
  // Sources 1, 2 and 4 are checked before the menu opens. For 0 and 3 an empty rack name is
  // noticed only when a report is chosen.
  switch (quelle) {
    case 1:
      if (FT(5, f.Eingabe()).empty())
        meldung =
            "Bitte geben Sie erst unten eine Schrankbezeichnung im Feld 'Schrank' an\roder markieren Sie "
            "einen Port mit Schrankangabe.";
      break;
    case 2:
      if (Vor(f.frm23_lblZ_Schrank->Caption(), " (").empty())
        meldung = "Bitte markieren Sie erst einen Schrank in der Portauflistung oder in der Auswahlbox (Eingabe).";
      break;
    case 4:
      if (Vor(f.frm23_cb1_Schrank->Text(), " (").empty()) meldung = "Bitte wählen Sie erst einen Schrank aus.";
      break;
    default: break;
  }
  if (!meldung.empty()) {
    // The menu does not open, so the source noted above is taken back.
    f.frm23_img1_SchrankMenu->Tag = 0;
    ShowMessage(meldung);
    return;
  }
  const TPoint p = Mouse->CursorPos;
  f.frm23_popSchrFunk->Popup(p.x - 150, p.y - 5);
}

}  // namespace

// The number passed by these five handlers must match the cases in
// frm23_MenuSchrank_popKurzformClick, which fetches the rack name for it; 0 falls into the default
// there and means the rack of the head.
void TForm23::frm23_imgSchrInfoClick(TObject*) { SchrankMenueOeffnen(*this, 0); }
void TForm23::frm23_img1_SchrankMenuClick(TObject*) { SchrankMenueOeffnen(*this, 1); }
void TForm23::frm23_imgZ_SchrInfoClick(TObject*) { SchrankMenueOeffnen(*this, 2); }
void TForm23::frm23_img3_SchrankClick(TObject*) { SchrankMenueOeffnen(*this, 3); }
void TForm23::frm23_img1_SchrInfoClick(TObject*) { SchrankMenueOeffnen(*this, 4); }

// Runs the reports of the menu, not just the short form: the other handlers put their modus into
// the popup's Tag and then call this one.
void TForm23::frm23_MenuSchrank_popKurzformClick(TObject*) {
  const int quelle = frm23_img1_SchrankMenu->Tag;
  // Read and cleared before the work, so that a later call without an opened menu uses the rack of
  // the head.
  frm23_img1_SchrankMenu->Tag = 0;
  RunGuarded(
      "TForm23::frm23_MenuSchrank_popKurzformClick()",
      [&] {
        String schrank;
        switch (quelle) {
          case 1: schrank = FT(5, Eingabe()); break;
          case 2: schrank = frm23_lblZ_Schrank->Caption(); break;
          case 3: schrank = frm23_lbl3_Schrank->Caption(); break;
          case 4: schrank = frm23_cb1_Schrank->Text(); break;
          default: schrank = frm23_lblSchrank->Caption(); break;
        }
        schrank = Vor(schrank, " (");
        if (schrank.empty() || schrank[0] == '[') {
          // The modus is dropped on this way out as well; otherwise the next click on the short
          // form would run the report that was given up here.
          frm23_popSchrFunk->Tag = 0;
          ShowMessage("Bitte markieren Sie erst einen Schrank.");
          return;
        }
        // The short form sets no Tag itself, so 0 becomes modus 1, while a 5 set by the rack lines
        // stays 5.
        const int modus = frm23_popSchrFunk->Tag > 1 ? frm23_popSchrFunk->Tag : 1;
        frm23_popSchrFunk->Tag = 0;
        // The report goes into the host's rack document; without a host a null pointer is passed
        // instead.
        Schrankinhalt(modus, 0, schrank, "", Leitungshost() ? Leitungshost()->LeitungSchrankdokument() : nullptr);
      },
      MB_OK | MB_ICONERROR);
}

// The Tag has to be set before the call, as the called handler reads and clears it. The number is
// the report's modus, the same one that leads the entries of the combo on the tab "Schrank".
#define BERICHT(Handler, Modus)                 \
  void TForm23::Handler(TObject* Sender) {      \
    frm23_popSchrFunk->Tag = Modus;             \
    frm23_MenuSchrank_popKurzformClick(Sender); \
  }
BERICHT(frm23_MenuSchrank_popLangformClick, 2)
BERICHT(frm23_MenuSchrank_popSchrankleitungenClick, 5)
BERICHT(frm23_MenuSchrank_popLeitungenjePortClick, 6)
BERICHT(frm23_MenuSchrank_popGeraetejePortClick, 7)
BERICHT(frm23_MenuSchrank_popGrunddatenClick, 10)
#undef BERICHT

// ---- Menus ----------------------------------------------------------------------------------------

void TForm23::frm23_menuSchrank_AnsichtClick(TObject*) {
  // The tab is switched first, then the rack is loaded again, so the view shows the rack now named
  // in the head.
  frm23_tabReiter->ActivePage = frm23_tab6_Schrank;
  frm23_btn6_SchrankClick(frm23_btn6_Schrank);
}

// Switches to the plan without loading a rack: what appears is the plan of the record last read by
// the rack view or the preview.
void TForm23::frm23_menuSchrank_StandortClick(TObject*) {
  frm23_tabReiter->ActivePage = frm23_tab4_Standort;
  frm23_btn4_AktuellClick(frm23_btn4_Aktuell);
}

void TForm23::frm23_menuHilfe_StrukturClick(TObject*) {
  // Without a host the menu command does nothing.
  if (LeitungHost* h = Leitungshost()) h->StrukturhilfeZeigen();
}
