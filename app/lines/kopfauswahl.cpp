// The rack and panel choice of the top bar: outside the edit mode the user switches the current
// rack and panel through the combos frm23_cbSchrank and frm23_cbPanels. Filling the rack combo
// chooses the caller's rack; choosing a rack draws it into the rack view and fills the panel combo
// from that view's rows; choosing a panel makes it current and reloads its lines.
#include "app/lines/kopfauswahl.h"

#include <memory>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/oeffner.h"
#include "app/lines/leitungseditorintern.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor23;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("lines/kopfauswahl.cpp", {
    Named<TCustomForm>("Form27"),
    Named<TControl>("Form27", "frm27_tabRaum"),
});
// clang-format on

// The rack of the window that opened the line editor, by its caller mode, cut at " (".
String AufruferSchrank(int modus) {
  // The name stays empty when the host, form or callback that would supply it is not there.
  // frm23_btnAuswahlSClick then finds no matching rack and preselects the first one.
  String name;
  switch (modus) {
    case 0:
    case 1:
      if (LeitungHost* h = Leitungshost()) name = h->GeraeteSchrankwahl();
      break;
    case 13:
      if (Oeffner().PatchSchrank) name = Oeffner().PatchSchrank();
      break;
    case 14:
      if (Form14) name = Form14->SchrankName();
      break;
    case 27:
      // Both names are strings the compiler cannot check; a rename has to change them here and in
      // kByName.
      if (auto* t = Element<TControl>(Formular("Form27"), "frm27_tabRaum")) name = t->Caption();
      break;
    default:
      if (LeitungHost* h = Leitungshost()) name = h->LeitungAktuellerSchrank();
      break;
  }
  return Vor(name, " (");
}

// Empty or non-numeric cells count as 0, which PanelEintraege takes as a reason to skip the row.
int Zahl(const String& zelle) { return StrToIntDef(Trim(zelle), 0); }

}  // namespace

namespace kopfauswahl {

String SchrankEintrag(const String& satz) {
  const String name = FT(1, satz);
  if (name.empty()) return "";
  const String ort = FT(3, satz);
  return ort.empty() ? name : name + "  (" + ort + ")";
}

PanelAuswahl PanelEintraege(const TStringGrid* g, const String& aktuell) {
  PanelAuswahl a;
  for (int r = 4; r < g->RowCount; ++r) {
    const int nr = Zahl(g->Cells[0][r]), he = Zahl(g->Cells[2][r]);
    if (nr == 0 || he == 0) continue;
    const String typ = Trim(String(g->Cells[4][r]));
    // Pos answers 0 when the text is not found. "USV_Notstrom" needs its own test because its "_"
    // would let it pass as a panel type.
    if (typ == "[leer]" || Pos("_", typ) == 0 || Pos("USV_Notstrom", typ) > 0) continue;
    const String name = Trim(String(g->Cells[5][r]));
    if (name.empty()) continue;
    // The size before push_back is the position this row's item is about to get.
    if (name == aktuell) a.gewaehlt = static_cast<int>(a.eintraege.size());
    // Number 3, 2 height units, type "Port_24" and name "P1" give "P1 - Port_24 (HE: 2  -  Nr:
    // 3)". frm23_cbPanelsSelect gets the name back by cutting at " - ", so the two places must
    // agree on that separator.
    a.eintraege.push_back(name + " - " + typ + " (HE: " + IntToStr(he) + "  -  Nr: " + IntToStr(nr) + ")");
  }
  return a;
}

int PanelZeile(const TStringGrid* g, const String& panel) {
  for (int r = 4; r < g->RowCount; ++r)
    if (Trim(String(g->Cells[5][r])) == panel) return r;
  // Row 4 may lie beyond the end of a short grid, so a caller has to compare the result with
  // RowCount before reading the row.
  return 4;
}

String SortSpalte(const String& felder, int t) {
  const String spalte = FT(t > 0 ? t : 1, felder);
  return spalte.empty() ? String("01_Schrankname") : spalte;
}

}  // namespace kopfauswahl

void TForm23::frm23_btnAuswahlSClick(TObject*) {
  RunGuarded("TForm23::frm23_btnAuswahlSClick()", [&] {
    // Both combos are locked while the list is rebuilt, since ProcessMessages below lets user
    // input through. They are released together once there is at least one rack, and stay locked
    // otherwise.
    for (TComboBox* cb : {frm23_cbSchrank, frm23_cbPanels}) {
      cb->Enabled = false;
      cb->Repaint();
    }
    TStringList saetze;
    if (Verbunden()) {
      const int t = Leitungshost() ? Leitungshost()->LeitungSchranklisteSortfeld() : 1;
      // The column name comes from the settings: it enters the statement only as a quoted identifier.
      const String spalte = QuoteIdentifier(
          kopfauswahl::SortSpalte(Leitungshost() ? Leitungshost()->SchrankSpaltenliste() : String(), t));
      const String q = Program()->zHochkomma;
      DB_TabelleLesen(66, 0, "SELECT * FROM " + q + "schraenke" + q + " ORDER BY " + spalte + " ASC", "|", &saetze);
    } else if (TStringGrid* l = Leitungshost() ? Leitungshost()->LeitungSchrankliste() : nullptr) {
      for (int r = 1; r < l->RowCount; ++r)
        if (!String(l->Cells[0][r]).empty()) saetze.Add(l->Cells[0][r]);
    }
    Application->ProcessMessages();
    const String aufrufer = AufruferSchrank(Tag);
    frm23_grdAufrufer = frm23_grd6_Schrank;
    TStrings* items = frm23_cbSchrank->Items;
    items->Clear();
    int gefunden = 0;
    for (int i = 0; i < saetze.Count; ++i) {
      const String eintrag = kopfauswahl::SchrankEintrag(saetze.Strings[i]);
      if (eintrag.empty()) continue;
      // The index is taken from items and not from i, because records without a name add no item.
      // For a nameless record followed by A and B, caller rack B gets index 1 although i is 2.
      if (FT(1, saetze.Strings[i]) == aufrufer) gefunden = items->Count;
      items->Add(eintrag);
    }
    const bool gefuellt = items->Count > 0;
    for (TComboBox* cb : {frm23_cbSchrank, frm23_cbPanels}) {
      cb->Enabled = gefuellt;
      cb->Repaint();
    }
    if (!gefuellt) return;
    frm23_cbSchrank->ItemIndex = gefunden;
    Application->ProcessMessages();
    // Setting ItemIndex in code raises no select event in the VCL, so the handler is called
    // directly.
    frm23_cbSchrankSelect(frm23_cbSchrank);
  });
}

void TForm23::frm23_cbSchrankSelect(TObject*) {
  if (oKonfigModus) return;
  RunGuarded("TForm23::frm23_cbSchrankSelect()", [&] {
    const String schrank = Vor(frm23_cbSchrank->Text(), " (");
    // frm23_cbPanelsSelect keeps the chosen grid row in this Tag; a new rack starts again at 4,
    // the first panel row.
    frm23_imgSchrInfo->Tag = 4;
    frm23_lblSchrank->Caption = schrank;
    Application->ProcessMessages();
    // The drawing has to come before the panel list: frm23_btnAuswahlPClick reads the rows of the
    // rack view and would otherwise list those from before the drawing.
    if (frm23_chk6_Vorschau->Checked) frm23_btn6_SchrankClick(frm23_btn6_Schrank);
    Application->ProcessMessages();
    frm23_btnAuswahlPClick(frm23_btnAuswahlP);
    if (frm23_cbPanels->Items->Count > 0) {
      // Switching the timer off and on restarts its interval, so several quick rack choices lead
      // to one tick after the last of them.
      frm23_tmrSelect->Enabled = false;
      frm23_tmrSelect->Tag = 1;
      frm23_tmrSelect->Enabled = true;
    }
  });
}

void TForm23::frm23_btnAuswahlPClick(TObject*) {
  RunGuarded("TForm23::frm23_btnAuswahlPClick()", [&] {
    // Tag 1 makes frm23_cbPanelsSelect return at once while the items are being replaced.
    frm23_cbPanels->Tag = 1;
    frm23_grdAufrufer = frm23_grd6_Schrank;
    const kopfauswahl::PanelAuswahl a = kopfauswahl::PanelEintraege(frm23_grd6_Schrank, AktPanel());
    TStrings* items = frm23_cbPanels->Items;
    items->Clear();
    for (const String& e : a.eintraege) items->Add(e);
    frm23_cbPanels->Tag = 0;
    if (items->Count == 0) return;
    // When the current panel is not among the items (gewaehlt is -1), the first one is chosen.
    frm23_cbPanels->ItemIndex = a.gewaehlt >= 0 ? a.gewaehlt : 0;
    Application->ProcessMessages();
  });
  // Repeated outside the guarded block: if that ended early with the Tag still at 1,
  // frm23_cbPanelsSelect would ignore the user's choices.
  frm23_cbPanels->Tag = 0;
}

void TForm23::frm23_cbPanelsSelect(TObject*) {
  if (oKonfigModus || frm23_cbPanels->Tag == 1) return;
  RunGuarded("TForm23::frm23_cbPanelSelect()", [&] {
    TStringGrid* g = frm23_grd6_Schrank;
    frm23_grdAufrufer = g;
    const String text = frm23_cbPanels->Text();
    const String panel = Pos(" - ", text) > 0 ? Vor(text, " - ") : String();
    const int r = kopfauswahl::PanelZeile(g, panel);
    frm23_imgSchrInfo->Tag = r;
    // PanelZeile falls back to row 4 even if the grid has fewer rows, hence the test before the
    // row is read.
    if (r < g->RowCount) frm23_lblPanelInfo->Caption = PanelKopf(g, r);
    frm23_lblInfo->Caption = text;
    Application->ProcessMessages();
    frm23_btn1_Reorg->Tag = 0;
    frm23_btn1_ReorgClick(frm23_btn1_Reorg);
    frm23_btn5_AktuellClick(frm23_btn5_Aktuell);
    Application->ProcessMessages();
    g->Repaint();
  });
}
