// The tables page of the configuration dialog: the column orders of the device list, orders,
// accessories, rack list, tenant list and address list, reordered by drag and drop, stored into
// the main window's order texts, reset to the standard order, and the column widths taken from
// the table felder.
#include "app/config/konfig/tabellen.h"

#include <iterator>
#include <tuple>

#include "app/config/konfig/erzeugen.h"
#include "app/config/konfig/konfig.h"
#include "app/config/konfig/programmfenster.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

namespace {

// The six lists in the order of the page's list box.
struct Liste {
  const char* caption;            // "%s" = the plural of the object type
  String GeneralOptions::*folge;  // the order text of the program's general options
  // Name for the lookup in the main window. ListenGrid does not use it for the last list, whose
  // grid is a member of the dialog.
  const char* grid;
  // Tail of the list box entry. Its leading pipe also closes the order field in front of it, so it
  // must stay.
  const char* reserve;
  const char* breiten;  // row of felder
};
// The position in this table is the list's index everywhere: in the list box, in the Tag of the
// menu item and in the fixed 5 of ListenGrid. A new or moved row has to keep all of these in step.
const Liste kListen[] = {
    {"%s Liste    '%s/Liste'", &GeneralOptions::zTabIndGera, "frm1_grd1_GListe",
     "|Reserve|Form1->frm1_grd1_GListe       ||", "Geraete_Breite"},
    {"%s Aufträge '%s/Aufträge'", &GeneralOptions::zTabIndGAuf, "frm1_grd4_Auftrag",
     "|Reserve|Form1->frm1_grd4_Auftrag      ||", "Auftraege_Breite"},
    {"%s Zubehör  '%s/Zubehör'", &GeneralOptions::zTabIndGZub, "frm1_grd7_Zubehoer",
     "|Reserve|Form1->frm1_grd7_Zubehoer     ||", "Zubehoer_Breite"},
    {"Schränkeliste   'Schränke/Liste'", &GeneralOptions::zTabIndSchr, "frm1_grdS5_SchrankListe",
     "|Reserve|Form1->frm1_grdS5_SchrankListe||", "Schraenke_Breite"},
    {"Mandantenliste  'Mandanten/Liste'", &GeneralOptions::zTabIndMand, "frm1_grdM1_MListe",
     "|Reserve|Form1->frm1_grdM1_MListe      ||", "Mandanten_Breite"},
    {"Adressenliste   'Dialog Konfiguration'", &GeneralOptions::zTabIndAdre, "frm3_grdK_AdrListe",
     "|Reserve|Form1->frm1_grdK_AdrListe     ||", "Adressen_Breite"},
};

String Ersetzt(const String& text, const char* von, const char* nach) {
  return StringReplace(text, von, nach, TReplaceFlags() << rfReplaceAll);
}

// The names this file reaches by string, for the by-name check (docs/byname.md). The address
// list is the dialog's own member.
// clang-format off
const ByNameTable kByName("tabellen.cpp", {
    Named<TMenuItem>("Form1", "frm1_MenuKonfig_Tabelle"),
    Named<TComponent>("Form1", "frm1_MenuKonfig_Felder"),
}, [](ByNameTable& t) {
  // Only names that begin with "frm1_" are looked up in the main window, so only these grids are
  // registered for the check.
  for (const Liste& l : kListen)
    if (String(l.grid).rfind("frm1_", 0) == 0) t.Add<TStringGrid>("Form1", l.grid);
});
// clang-format on

}  // namespace

// ---- Data work -------------------------------------------------------------------------------

String ListenEintrag(int Index, const String& Mehrzahl, const String& Folge) {
  // Index must lie within kListen; it is not checked here. The order's pipes become commas because
  // the pipe separates the fields of the entry: "|2|1|3|" is stored as ",2,1,3," in field 2,
  // behind the caption in field 1. Callers turn the commas back before they read single numbers.
  const Liste& l = kListen[Index];
  const String caption = Ersetzt(l.caption, "%s", Mehrzahl.c_str());
  return "|" + caption + "|" + Ersetzt(Folge, "|", ",") + l.reserve;
}

int ListenAnzahl() { return static_cast<int>(std::size(kListen)); }

// Builds one line per grid column: the number of the field shown there and its title. The order
// "|2|1|3|" with the titles "|A|B|C|" gives "002  B", "001  A", "003  C". The number must fill
// exactly the first three characters, because FolgeAusEintraegen and the drawing of the order box
// cut it out there.
std::vector<String> SpaltenEintraege(const String& Folge, const String& Titel, int Spalten) {
  std::vector<String> v;
  for (int g = 1; g <= Spalten; ++g) {
    int k = 0;
    // A position without a readable number shows the field of the same number, so an order text
    // shorter than the grid still gives a line for each column.
    if (!TryStrToInt(Trim(DateiPipe(1, g, Folge, "")), k)) k = g;
    String titel = DateiPipe(1, k, Titel, "!!");
    if (titel.empty()) titel = "?";
    v.push_back(Format("%3.3d", k) + "  " + titel);
  }
  return v;
}

// Reverse of SpaltenEintraege: the sequence of the lines is the new order, so "002  B", "001  A"
// gives ",2,1,". A line without a number takes its own position, counted from 1. No lines give a
// single ",".
String FolgeAusEintraegen(const std::vector<String>& Eintraege) {
  String folge = ",";
  for (size_t i = 0; i < Eintraege.size(); ++i) {
    int k = 0;
    if (!TryStrToInt(Trim(Copy(Eintraege[i], 1, 3)), k)) k = static_cast<int>(i) + 1;
    folge += IntToStr(k) + ",";
  }
  return folge;
}

// Gives ",1,2,3," for 3, the same comma form as FolgeAusEintraegen, so that the caller can use
// either result.
String StandardFolge(int Anzahl) {
  String folge = ",";
  for (int i = 1; i <= Anzahl; ++i) folge += IntToStr(i) + ",";
  return folge;
}

// Widths belong to fields, not to grid positions, so each column takes the width of the field the
// order puts there. With the order "|2|1|" and the row "|X|50|80|", column 0 shows field 2 and
// gets 80, column 1 shows field 1 and gets 50. The result has as many widths as Jetzt.
std::vector<int> BreitenNachFolge(const String& BreitenZeile, const String& Folge, const std::vector<int>& Jetzt) {
  std::vector<int> b = Jetzt;
  for (size_t c = 0; c < b.size(); ++c) {
    int k = 0, w = 0;
    if (!TryStrToInt(Trim(DateiPipe(1, static_cast<int>(c) + 1, Folge, "")), k)) continue;
    // The row has one field in front of the widths, hence k + 1. A width that is no number leaves
    // the column as it is now.
    if (TryStrToInt(Trim(DateiPipe(1, k + 1, BreitenZeile, "")), w)) b[c] = w;
  }
  return b;
}

// ---- Page ------------------------------------------------------------------------------------

namespace {

// The grid of list Index: the main window's by name, the address list of this dialog.
TStringGrid* ListenGrid(KonfigDialog& f, int Index) {
  // Also covers -1, the index of a list box without selection. The result can be nullptr for a
  // valid index too, while the main window lacks the grid, so callers test it.
  if (Index < 0 || Index >= ListenAnzahl()) return nullptr;
  if (Index == 5) return f.frm3_grdK_AdrListe;
  return HFElement<TStringGrid>(kListen[Index].grid);
}

}  // namespace

// Creates the controls first and connects the events last. The handlers read each other's
// controls, so a new control has to exist before an event that uses it can fire.
void KonfigDialog::TabellenErzeugen() {
  TTabSheet* p = frm3_tabK_Tabellen;
  NeuLabel(this, p, "frm3_lblK_Tabelle_0", "Tabellen:", 30, 8, 100);
  frm3_imgK_Tabelle_Opt1 = kit::NeuesSymbol(this, p, "frm3_imgK_Tabelle_Opt1", 100, 4, 7, "Listenoptionen");
  frm3_imgK_Tabelle_DB = kit::NeuesSymbol(this, p, "frm3_imgK_Tabelle_DB", 120, 4, 5, "Felderverwaltung in Datenbank");
  frm3_lbK_Tabelle_Liste = Neu<TListBox>(this, p, "frm3_lbK_Tabelle_Liste", 8, 28, 312, 420);
  // OnDrawItem is called only in an owner-drawn style; the fixed one takes the row height from
  // ItemHeight.
  frm3_lbK_Tabelle_Liste->Style = lbOwnerDrawFixed;
  frm3_lbK_Tabelle_Liste->ItemHeight = 16;
  frm3_lbK_Tabelle_Liste->Font->Name = "Courier New";
  frm3_lbK_Tabelle_Liste->Font->Size = 8;
  NeuLabel(this, p, "frm3_lblK_Tabelle_1", "Spaltenreihenfolge:", 330, 8, 200);
  frm3_lbK_Tabelle_Sort = Neu<TListBox>(this, p, "frm3_lbK_Tabelle_Sort", 330, 28, 300, 380);
  frm3_lbK_Tabelle_Sort->Style = lbOwnerDrawFixed;
  frm3_lbK_Tabelle_Sort->ItemHeight = 14;
  frm3_lbK_Tabelle_Sort->Font->Name = "Courier New";
  frm3_lbK_Tabelle_Sort->Font->Size = 8;
  frm3_lbK_Tabelle_Sort->Columns = 2;
  // Automatic mode starts the drag with the mouse press itself, without a call of BeginDrag; the
  // right is therefore checked in OnStartDrag.
  frm3_lbK_Tabelle_Sort->DragMode = dmAutomatic;
  frm3_btnK_Tabelle = NeuKnopf(this, p, "frm3_btnK_Tabelle", "Aktualisieren/Undo", 330, 420, 140);
  frm3_btnK_Tabelle_OK = NeuKnopf(this, p, "frm3_btnK_Tabelle_OK", "S&ortierung übernehmen", 480, 420, 160);
  frm3_btnK_Tabelle_Standard = NeuKnopf(this, p, "frm3_btnK_Tabelle_Standard", "&Standard", 650, 420, 80);
  // Each row names the member that receives the label, so labels that are changed later stay
  // reachable.
  for (auto [ziel, name, text, y] :
       {std::tuple{&frm3_lblK_Tabelle_10, "frm3_lblK_Tabelle_10", "Spalten ziehen und ablegen", 30},
        std::tuple{&frm3_lblK_Tabelle_15, "frm3_lblK_Tabelle_15", "", 46},
        std::tuple{&frm3_lblK_Tabelle_20, "frm3_lblK_Tabelle_20", "", 62},
        std::tuple{&frm3_lblK_iLast1, "frm3_lblK_iLast1", "iLast1: -1", 78},
        std::tuple{&frm3_lblK_iLast2, "frm3_lblK_iLast2", "iLast2: -1", 94}})
    *ziel = NeuLabel(this, p, name, text, 680, y, 160);
  frm3_lblK_iLast1->Visible = false;
  frm3_lblK_iLast2->Visible = false;

  // The options panel lies over the lists and stays hidden until its icon is clicked. Refreshing
  // and applying hide it again.
  frm3_panK_Optionen = Neu<TPanel>(this, p, "frm3_panK_Optionen", 100, 24, 330, 110);
  frm3_panK_Optionen->Caption = "";
  frm3_panK_Optionen->Visible = false;
  NeuLabel(this, frm3_panK_Optionen, "frm3_lblK_Tabelle_2", "Anzahl sichtbare Spalten:", 8, 8, 150);
  frm3_cbK_Tabelle_Spalten = Neu<TComboBox>(this, frm3_panK_Optionen, "frm3_cbK_Tabelle_Spalten", 170, 4, 60, 21);
  frm3_cbK_Tabelle_Spalten->Style = csDropDownList;
  for (const char* n : {"3", "4", "5", "6", "7", "8", "9", "10", "15"}) frm3_cbK_Tabelle_Spalten->Items->Add(n);
  frm3_chkK_Tabelle_Opt1 = Neu<TCheckListBox>(this, frm3_panK_Optionen, "frm3_chkK_Tabelle_Opt1", 8, 30, 314, 72);
  // The first item is a heading. The other three stand in the order of the flags given to
  // OptionsHaken in frm3_chkK_Tabelle_Opt1ClickCheck; both places must change together.
  for (const char* t :
       {"     Optionen:", "Einträge tauschen (sonst verschieben)", "Nur zuletzt verschobene  Einträge einfärben",
        "Originalspaltenbreiten nach Tauschen einsetzen"})
    frm3_chkK_Tabelle_Opt1->Items->Add(t);

  frm3_btnK_Tabelle->OnClick = [this](TObject* s) { frm3_btnK_TabelleClick(s); };
  frm3_btnK_Tabelle_OK->OnClick = [this](TObject* s) { frm3_btnK_Tabelle_OKClick(s); };
  frm3_btnK_Tabelle_Standard->OnClick = [this](TObject* s) { frm3_btnK_Tabelle_StandardClick(s); };
  frm3_lbK_Tabelle_Liste->OnClick = [this](TObject* s) { frm3_lbK_Tabelle_ListeClick(s); };
  frm3_lbK_Tabelle_Liste->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm3_lbK_Tabelle_ListeDrawItem(c, i, r, st);
  };
  frm3_lbK_Tabelle_Sort->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm3_lbK_Tabelle_SortDrawItem(c, i, r, st);
  };
  frm3_lbK_Tabelle_Sort->OnStartDrag = [this](TObject* s) { frm3_lbK_Tabelle_SortStartDrag(s); };
  frm3_lbK_Tabelle_Sort->OnDragOver = [this](TObject* s, TObject* q, int x, int y, TDragState st, bool& a) {
    frm3_lbK_Tabelle_SortDragOver(s, q, x, y, st, a);
  };
  frm3_lbK_Tabelle_Sort->OnEndDrag = [this](TObject* s, TObject* t, int x, int y) {
    frm3_lbK_Tabelle_SortEndDrag(s, t, x, y);
  };
  frm3_cbK_Tabelle_Spalten->OnChange = [this](TObject* s) { frm3_cbK_Tabelle_SpaltenChange(s); };
  frm3_chkK_Tabelle_Opt1->OnClickCheck = [this](TObject* s) { frm3_chkK_Tabelle_Opt1ClickCheck(s); };
  frm3_imgK_Tabelle_Opt1->OnClick = [this](TObject* s) { frm3_imgK_Tabelle_Opt1Click(s); };
  frm3_imgK_Tabelle_DB->OnClick = [this](TObject* s) { frm3_imgK_Tabelle_DBClick(s); };
}

namespace {

// iLast1 and iLast2 are positions in the order box counted from 1, with -1 for none. Call this
// after each change, as the labels do not follow by themselves.
void LetzteZeigen(KonfigDialog& f) {
  f.frm3_lblK_iLast1->Caption = "iLast1: " + IntToStr(f.iLast1);
  f.frm3_lblK_iLast2->Caption = "iLast2: " + IntToStr(f.iLast2);
}

}  // namespace

// Fills the order box for the selected list. The button's Tag tells how it was called: 998
// rebuilds the list box and selects the handed-over index, 999 only selects it, any other value
// keeps the present selection.
void KonfigDialog::frm3_btnK_TabelleClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_TabelleClick()", [&] {
    ProgramWindow& f = HF();
    frm3_panK_Optionen->Visible = false;
    const int tag = frm3_btnK_Tabelle->Tag;
    // The Tag counts for one call only. Without the reset, the next ordinary click would rebuild
    // or reselect again.
    frm3_btnK_Tabelle->Tag = 0;
    int index = 0;
    if (auto* m = HFElement<TMenuItem>("frm1_MenuKonfig_Tabelle")) {
      // The menu item's Tag carries the index of the list to select; it is used up here as well.
      // Without the menu item, index 0 applies.
      index = m->Tag;
      m->Tag = 0;
    }
    TListBox* liste = frm3_lbK_Tabelle_Liste;
    if (tag == 998) {
      liste->Items->Clear();
      for (int i = 0; i < ListenAnzahl(); ++i)
        liste->Items->Add(ListenEintrag(i, f.zObjektMehrzahl, Konfigoptionen().*kListen[i].folge));
    }
    if (tag == 998 || tag == 999) {
      // An index outside the list box removes the selection, and the handler then ends below
      // without touching the order box.
      liste->ItemIndex = index >= 0 && index < liste->Items->Count ? index : -1;
      if (kit::Debug()) ShowMessage("Index übergeben: " + IntToStr(index));
    }
    iLast1 = -1;
    iLast2 = -1;
    LetzteZeigen(*this);
    const int i = liste->ItemIndex;
    if (i < 0) return;
    if (frm3_tabK_Konfig->ActivePage == frm3_tabK_Tabellen && tag != 998) ListeZeigen(i);
    TStringGrid* g = ListenGrid(*this, i);
    // Without a grid there are no columns, and the order box ends up empty.
    const int spalten = g ? static_cast<int>(g->ColCount) : 0;
    // The top left cell holds the titles of all fields as one pipe record, in field order and not
    // in display order.
    const String titel = g ? String(g->Cells[0][0]) : String();
    // The order comes from the list box entry, which dragging does not change. That is why a
    // refresh discards moves that were not applied.
    const String folge = Ersetzt(Feld(liste->Items->Strings[i], 2), ",", "|");
    if (kit::Debug())
      ShowMessage("Index iInd: " + IntToStr(i) + "\rAnzahl Spalten iAnz: " + IntToStr(spalten) +
                  "\r\rFelddaten IDs zFeld:\r" + folge + "\r\rzData:\r" + titel);
    frm3_lbK_Tabelle_Sort->Items->Clear();
    for (const String& e : SpaltenEintraege(folge, titel, spalten)) frm3_lbK_Tabelle_Sort->Items->Add(e);
  });
}

// Takes the order from the order box and writes it to the list box entry and to the general
// options, then repaints the grid. Field widths follow only if that option is set.
void KonfigDialog::frm3_btnK_Tabelle_OKClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Tabelle_OKClick()", [&] {
    ProgramWindow& f = HF();
    frm3_panK_Optionen->Visible = false;
    if (!Sicherheit(1, 75, "")) return;
    const int tag = frm3_btnK_Tabelle_OK->Tag;
    frm3_btnK_Tabelle_OK->Tag = 0;
    TListBox* sort = frm3_lbK_Tabelle_Sort;
    std::vector<String> eintraege;
    for (int k = 0; k < sort->Items->Count; ++k) eintraege.push_back(sort->Items->Strings[k]);
    // Tag 1 comes from the standard button: only the number of lines counts then, not their
    // sequence.
    const String komma = tag == 1 ? StandardFolge(sort->Items->Count) : FolgeAusEintraegen(eintraege);
    TListBox* liste = frm3_lbK_Tabelle_Liste;
    const int i = liste->ItemIndex;
    // Mode 2 replaces field 2 of the entry and leaves the caption and the tail as they are. The
    // entry keeps commas, while the option below gets pipes: ",2,1,3," becomes "|2|1|3|".
    const String eintrag = DateiPipe(2, 2, liste->Items->Strings[i], komma);
    liste->Items->Strings[i] = eintrag;
    liste->ItemIndex = i;
    const String folge = Ersetzt(komma, ",", "|");
    if (kit::Debug())
      ShowMessage("Tabelle Index iInd: " + IntToStr(i) + "\r\rTabellen zSort neu:\r" + folge + "\r\rzData:\r" +
                  eintrag);
    Konfigoptionen().*kListen[i].folge = folge;
    TStringGrid* g = ListenGrid(*this, i);
    if (g) g->Repaint();
    KonfigAenderung("Änderung in den Optionen.");
    // The new order is already stored at this point; leaving here only skips the widths, which
    // need the option, a database connection and an existing grid.
    if (!oSortBreite || !kit::Verbunden() || !g) return;
    const String q = f.zHochkomma;
    const String zeile = DB_TabelleLesen(55, 0,
                                         "SELECT * FROM " + q + "felder" + q + " WHERE " + q + "Bezeichnung" + q + "=" +
                                             EscapeLiteral(f.frm1_sqlConnect1, kListen[i].breiten) + " LIMIT 1",
                                         "|", f.StatusLog());
    if (kit::Debug())
      ShowMessage("zTable: felder\rzFeld: " + String(kListen[i].breiten) + "\r\rBreiten aus DB zData:\r" + zeile);
    // The present widths are the starting values, so columns without a stored width keep theirs.
    std::vector<int> jetzt;
    for (int c = 0; c < g->ColCount; ++c) jetzt.push_back(g->ColWidths[c]);
    const std::vector<int> neu = BreitenNachFolge(zeile, folge, jetzt);
    for (int c = 0; c < g->ColCount; ++c) g->ColWidths[c] = neu[c];
    g->Repaint();
  });
}

void KonfigDialog::frm3_btnK_Tabelle_StandardClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Tabelle_StandardClick()", [&] {
    const int i = frm3_lbK_Tabelle_Liste->ItemIndex;
    if (i < 0) {
      ShowMessage("Markieren Sie bitte erst links einen gültigen Eintrag.");
      return;
    }
    const String caption = Feld(frm3_lbK_Tabelle_Liste->Items->Strings[i], 1);
    if (!kit::Frage("Wollen Sie wirklich die Tabelle >" + caption +
                        "< auf Standardformatierung (Spalten 1,2,3,4...) zurücksetzen?",
                    "Sicherheitsabfrage", MB_ICONQUESTION))
      return;
    // The Tag makes the apply handler use the standard order; that handler sets it back to 0 once
    // the rights check has passed.
    frm3_btnK_Tabelle_OK->Tag = 1;
    frm3_btnK_Tabelle_OKClick(frm3_btnK_Tabelle_OK);
    Application->ProcessMessages();
    // Applying does not change the lines of the order box, so they are rebuilt from the entry. Tag
    // 0 keeps the selected list.
    frm3_btnK_Tabelle->Tag = 0;
    frm3_btnK_TabelleClick(frm3_btnK_Tabelle);
  });
}

// The hint shows the whole entry, order included, while the line itself shows only the caption.
// Choosing a list refreshes the order box, so moves not yet applied are lost.
void KonfigDialog::frm3_lbK_Tabelle_ListeClick(TObject*) {
  const int i = frm3_lbK_Tabelle_Liste->ItemIndex;
  if (i >= 0) frm3_lbK_Tabelle_Liste->Hint = frm3_lbK_Tabelle_Liste->Items->Strings[i];
  frm3_btnK_Tabelle->Tag = 0;
  frm3_btnK_TabelleClick(frm3_btnK_Tabelle);
}

void KonfigDialog::frm3_lbK_Tabelle_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm3::frm3_lbK_Tabelle_ListeDrawItem()", [&] {
    auto* liste = static_cast<TListBox*>(Control);
    TCanvas* c = liste->Canvas;
    const String eintrag = liste->Items->Strings[Index];
    const String caption = Feld(eintrag, 1);
    String text = Format("%3.3d", Index) + "  " + (kit::Debug() ? eintrag + " >>> " + caption : caption);
    // The colours mark the group of the list. The tests run one after another, and if a caption
    // fits several, the last match wins.
    TColor hinten = clWhite, vorne = clBlack;
    if (Pos(HF().zObjektMehrzahl, caption) > 0) {
      hinten = farbe::kBlassgruen;
      vorne = clGreen;
    }
    if (Pos("Schran", caption) > 0 || Pos("Schrän", caption) > 0) {
      hinten = farbe::kHellblau;
      vorne = clBlue;
    }
    if (Pos("Mandan", caption) > 0) {
      hinten = farbe::kBlassgelb;
      vorne = clOlive;
    }
    c->Brush->Style = bsSolid;
    c->Brush->Color = hinten;
    c->FillRect(Rect);
    // The inner area leaves a narrow edge. For a disabled list only this area turns grey, and the
    // edge keeps the group colour.
    TRect r(Rect.Left + 3, Rect.Top + 1, Rect.Right - 1, Rect.Bottom);
    if (!liste->Enabled) {
      vorne = clGray;
      hinten = farbe::kHellgrau;
    }
    c->Brush->Color = hinten;
    c->FillRect(r);
    c->Font->Color = vorne;
    // A clear brush lets the text be written without a filled box behind it. It must be solid
    // again before FrameRect, which draws with the brush.
    c->Brush->Style = bsClear;
    c->TextOut(r.Left + 4, (r.Top + r.Bottom - c->TextHeight("Ag")) / 2, text);
    c->Brush->Style = bsSolid;
    if (State.Contains(odSelected)) {
      c->Brush->Color = clRed;
      c->FrameRect(TRect(r.Left, r.Top, r.Right - 1, r.Bottom));
    }
  });
}

// Draws the column number in grey and the title in a colour that shows its state: black for a line
// without a number, otherwise green or red.
void KonfigDialog::frm3_lbK_Tabelle_SortDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState) {
  RunGuarded("TForm3::frm3_lbK_Tabelle_SortDrawItem()", [&] {
    auto* liste = static_cast<TListBox*>(Control);
    TCanvas* c = liste->Canvas;
    const String eintrag = liste->Items->Strings[Index];
    int nummer = -1;
    if (!TryStrToInt(Trim(Copy(eintrag, 1, 3)), nummer)) nummer = -1;
    const String titel = Trim(Copy(eintrag, 4, eintrag.size()));
    TColor farbe = clBlack;
    if (nummer != -1) {
      // With oSortFarbe only the lines moved last are red. Otherwise each line whose number
      // differs from its position is red: in the order 2, 1, 3 the first two are red and the third
      // is green. Index counts from 0, the positions from 1.
      if (oSortFarbe)
        farbe = Index + 1 == iLast1 || Index + 1 == iLast2 ? clRed : clGreen;
      else
        farbe = nummer == Index + 1 ? clGreen : clRed;
    }
    TColor hinten = clWhite;
    if (!liste->Enabled) {
      hinten = farbe::kHellgrau;
      farbe = clGray;
    }
    c->Brush->Style = bsSolid;
    c->Brush->Color = hinten;
    c->FillRect(Rect);
    c->Brush->Style = bsClear;
    const int y = (Rect.Top + Rect.Bottom - c->TextHeight("Ag")) / 2;
    c->Font->Color = clGray;
    c->TextOut(Rect.Left + 2, y, Copy(eintrag, 1, 3));
    c->Font->Color = farbe;
    c->TextOut(Rect.Left + 31, y, titel);
    c->Brush->Style = bsSolid;
    c->Pen->Color = clMaroon;
    // The line at the right edge separates the columns of the order box.
    c->MoveTo(Rect.Right - 1, Rect.Top);
    c->LineTo(Rect.Right - 1, Rect.Bottom);
  });
}

void KonfigDialog::frm3_lbK_Tabelle_SortStartDrag(TObject*) {
  if (Sicherheit(0, 75, "")) {
    if (kit::Debug()) Caption = "Starte Drag von Position iPos: " + IntToStr(frm3_lbK_Tabelle_Sort->ItemIndex);
    return;
  }
  // Without the right the timer is started with Tag 1, so its handler runs later from the message
  // loop and not inside the start of the drag.
  frm3_tmrStart->Tag = 1;
  frm3_tmrStart->Enabled = true;
}

void KonfigDialog::frm3_lbK_Tabelle_SortDragOver(TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
  Accept = Source == frm3_lbK_Tabelle_Sort;
}

// Changes only the order box; the new order takes effect with frm3_btnK_Tabelle_OKClick.
void KonfigDialog::frm3_lbK_Tabelle_SortEndDrag(TObject*, TObject* Target, int X, int Y) {
  RunGuarded("TForm3::frm3_lbK_Tabelle_SortEndDrag()", [&] {
    TListBox* l = frm3_lbK_Tabelle_Sort;
    // This event also comes when the drag is cancelled or ends elsewhere. X and Y refer to the
    // target, so they fit ItemAtPos only if that is the order box.
    if (Target != l) return;
    const int von = l->ItemIndex;
    // With true, a point below the last line gives -1 and the drop changes nothing.
    const int nach = l->ItemAtPos(TPoint(X, Y), true);
    if (von < 0 || nach < 0 || von == nach) return;
    // Dragging the first of A, B, C onto the third gives C, B, A when swapping, with 1 and 3 as
    // last positions. Moving gives B, C, A, with only position 3 marked.
    if (oSortSwap) {
      l->Items->Exchange(von, nach);
      iLast1 = von + 1;
      iLast2 = nach + 1;
    } else {
      l->Items->Move(von, nach);
      iLast1 = nach + 1;
      iLast2 = -1;
    }
    // The selection goes along with the dragged line to its new place.
    l->ItemIndex = nach;
    LetzteZeigen(*this);
    if (kit::Debug())
      Caption = "Beende Drag auf X/Y: " + IntToStr(X) + "/" + IntToStr(Y) + " von Index iInd: " + IntToStr(von) +
                " auf Index iNeu: " + IntToStr(nach);
  });
}

void KonfigDialog::frm3_cbK_Tabelle_SpaltenChange(TObject*) {
  int n = 0;
  // Without a chosen number the text is no integer, and the column count stays.
  if (!TryStrToInt(frm3_cbK_Tabelle_Spalten->Text(), n)) return;
  iSortSpalten = n;
  frm3_lbK_Tabelle_Sort->Columns = n;
}

void KonfigDialog::frm3_chkK_Tabelle_Opt1ClickCheck(TObject*) {
  // The repaint is needed because oSortFarbe changes the colours of lines already drawn; it is
  // left out when OptionsHaken returns true.
  if (OptionsHaken(frm3_chkK_Tabelle_Opt1, {&oSortSwap, &oSortFarbe, &oSortBreite})) return;
  Application->ProcessMessages();
  frm3_lbK_Tabelle_Sort->Repaint();
}

void KonfigDialog::frm3_imgK_Tabelle_Opt1Click(TObject*) { frm3_panK_Optionen->Visible = !frm3_panK_Optionen->Visible; }

void KonfigDialog::frm3_imgK_Tabelle_DBClick(TObject*) { HFKlicken("frm1_MenuKonfig_Felder"); }
