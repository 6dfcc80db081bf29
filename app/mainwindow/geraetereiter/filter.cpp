// Filter and search of the device list: the filter field with its word rewriting, history and field
// menu, the type choice, filtering by row heights, clearing, the option lists, and the search of
// the device tab's pages.
#include <algorithm>
#include <memory>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/filterbegriffe.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/objects/typfarben.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

constexpr int kFilterHistorie = 25;

// The order is that of items 1 to 6 in frm1_chk1_OptFilter, and the count passed to Optionsliste
// must match the length of this array.
bool TForm1::*const kFilterOptionen[] = {&TForm1::oFilterAuftraege,  &TForm1::oFilterBemerkung,
                                         &TForm1::oFilterHistorie,   &TForm1::oFilterZubehoer,
                                         &TForm1::oFilterZustaendig, &TForm1::oFilterGrossKlein};
// Items 1 to 9 of frm1_chk1_SucheOpts, in this order.
bool TForm1::*const kSuchOptionen[] = {&TForm1::oSuchGrossKlein, &TForm1::oZelleFarbe,  &TForm1::oSAug,
                                       &TForm1::oSofortInfo,     &TForm1::oFeldAuftrag, &TForm1::oFeldBemerk,
                                       &TForm1::oFeldHisto,      &TForm1::oFeldZubeh,   &TForm1::oFeldZustae};

// The text describes what geraetefilter::Zerlegen and WorteErsetzen do: ten terms, "%" for a
// blank, the signs and the replaced words. A change to those rules has to be repeated here.
const char* const kFilterHilfe =
    "Sie können Sie bis zu 10 Filter (Begriffe) angeben.\r\r"
    "Folgende Regeln gelten standardmässig:\r"
    "- Mit Leerzeichen wird getrennt z.B. Drucker EDV\r"
    "- Leerzeichen im Suchbegriff werden so angegeben: Drucker%EDV\r"
    "- Gross-/Kleinschreibung wird nicht berücksichtigt\r"
    "- Die Begriffe sind automatisch ODER - Verknüpft\r\r"
    "Folgende Regeln können zusätzlich angegeben werden:\r"
    "- Ein - vor dem Begriff bedeutet NOT (nicht) z.B. -EDV\r"
    "- Ein + vor dem Begriff bedeutet UND - Verknüpft z.B. EDV +Drucker\r"
    "- Ein ' vor dem Begriff ignoriert Befehlszeichen z.B. '+PC'\r"
    "- Ein * vor dem Begriff sucht im Bereich x z.B. *3=123456  (3 = Bereich Inventarnummer)\r\r"
    "Alternativ kann auch z.B. 'PC or Drucker' bzw. 'PC and Drucker'\r"
    "bzw. 'PC not Drucker' angegeben werden (wird dann automatisch ersetzt).";

// Works in both directions: with Tag 99 the options go into the check marks, otherwise the check
// marks go into the options. Item 0 is the header, so option i sits at item i + 1. The Tag is
// reset at the end, so loading needs a new 99 each time.
void Optionsliste(TCheckListBox* c, TForm1& f, bool TForm1::*const* felder, int anzahl) {
  if (c->Tag == 99) {
    c->Header[0] = true;
    for (int i = 0; i < anzahl; ++i) c->Checked[i + 1] = f.*felder[i];
  } else {
    for (int i = 0; i < anzahl; ++i) f.*felder[i] = c->Checked[i + 1];
  }
  c->Tag = 0;
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/filter.cpp", {
    Named<TStringGrid>("Form1", "frm1_grd3_Geraet"),
    Named<TCustomForm>("Form6"),
    Named<TEdit>("Form6", "frm6_edSuchen"),
    Named<TComponent>("Form6", "frm6_chkModusL"),
});
// clang-format on

}  // namespace

// May be called repeatedly, since it adds the entry only to an empty list and selects it only if
// nothing is selected. The "[Alle" at its start is what frm1_btn1_FilterGoClick recognises as "no
// type", so that part must stay.
void GeraeteReiter::FilterTypEintragen() {
  TForm1& f = Self();
  const String alle = "[Alle " + (f.zObjektMehrzahl.empty() ? String("Geräte") : f.zObjektMehrzahl) + "typen]";
  if (frm1_cb1_FilterTyp->Items->Count == 0) frm1_cb1_FilterTyp->Items->Add(alle);
  if (frm1_cb1_FilterTyp->ItemIndex < 0) frm1_cb1_FilterTyp->ItemIndex = 0;
}

void GeraeteReiter::frm1_cb1_FilterChange(TObject*) {
  TForm1& f = Self();
  bool geaendert = false;
  // "PC and Drucker" comes back as "PC +Drucker" and "PC or Drucker" as "PC Drucker".
  const String neu = geraetefilter::WorteErsetzen(f.frm1_cb1_Filter->Text(), geaendert);
  // The result is trimmed even when no word was replaced. Writing it back every time would swallow
  // a blank just typed, so the field is touched only after a real replacement, with the cursor
  // then put at the end.
  if (geaendert) {
    f.frm1_cb1_Filter->Text = neu;
    f.frm1_cb1_Filter->SelStart = static_cast<int>(neu.size());
    f.frm1_cb1_Filter->SelLength = 0;
  }
  // Enter starts the filter only while the field holds more than blanks.
  frm1_btn1_FilterGo->Default = !Trim(f.frm1_cb1_Filter->Text()).empty();
}

// Filters without removing anything: rows that fail the test get height 0 and stay in the grid
// with their data. Column 0 holds the whole record of a row, and that text is what the test sees.
void GeraeteReiter::frm1_btn1_FilterGoClick(TObject*) {
  TForm1& f = Self();
  TStringGrid* g = f.frm1_grd1_GListe;
  RunGuarded("TForm1::frm1_btn1_FilterGoClick()", [&] {
    frm1_chk1_OptFilter->Visible = false;
    String typ = frm1_cb1_FilterTyp->Text;
    // An empty type makes Pruefer skip its type test.
    if (typ.find("[Alle") != String::npos) typ.clear();
    const String text = f.frm1_cb1_Filter->Text;
    Screen->Cursor = crHourGlass;
    frm1_lbl_Tab1->Visible = false;
    frm1_btn1_FilterGo->Enabled = false;
    g->Visible = false;

    // History: newest first, at most 25 texts; a text already there (in any case) stays where it is.
    if (!Trim(text).empty()) {
      TStrings* h = f.frm1_cb1_Filter->Items;
      bool da = false;
      for (int i = 0; i < h->Count && !da; ++i) da = AnsiLowerCase(String(h->Strings[i])) == AnsiLowerCase(text);
      if (!da) {
        // At 25 entries the last one, index 24, goes before the new text is inserted, so the list
        // does not grow beyond 25.
        if (h->Count >= kFilterHistorie) h->Delete(kFilterHistorie - 1);
        h->Insert(0, text);
      }
      // The text read at the start is written back after the change to the item list, so the field
      // shows what is being filtered.
      f.frm1_cb1_Filter->Text = text;
    }

    // The case option goes to the term parser here and to the row test through o.grossKlein, and
    // both must agree. With it off, "EDV" becomes "edv" and the record is lowered too; if just one
    // side were lowered, the term would not be found.
    const geraetefilter::Begriffe begriffe = geraetefilter::Zerlegen(text, f.oFilterGrossKlein);
    if (f.oDebug) {
      auto liste = [](const std::vector<geraetefilter::Begriff>& l) {
        String s;
        for (const auto& b : l) s += "|" + b.text;
        return s + "|";
      };
      Info("ODER: " + liste(begriffe.oder) + "\rUND: " + liste(begriffe.und) + "\rNICHT: " + liste(begriffe.nicht) +
           "\r\rTyp: " + typ + "\rFilter: " + text);
    }
    geraetefilter::Optionen o;
    o.auftraege = f.oFilterAuftraege;
    o.bemerkung = f.oFilterBemerkung;
    o.historie = f.oFilterHistorie;
    o.zubehoer = f.oFilterZubehoer;
    o.zustaendig = f.oFilterZustaendig;
    o.grossKlein = f.oFilterGrossKlein;
    // One Pruefer serves all rows, so the terms are prepared once and its text buffer is reused
    // from row to row.
    geraetefilter::Pruefer pruefer(begriffe, o, typ);

    const int zeilen = g->RowCount;
    // At least 1, because the step is the divisor of the modulo in the loop.
    const int schritt = std::max(1, f.iBalkenSchritt);
    BalkenAnzeige(0, zeilen, 5, "Filter wird gesetzt");
    int gezeigt = 0, erste = -1;
    const int hoehe = g->DefaultRowHeight;
    // Row r is kept at index r - 1, as row 0 is the title row and stays visible. The max keeps the
    // size at 0 for a grid without rows.
    std::vector<int> hoehen(static_cast<size_t>(std::max(zeilen - 1, 0)));  // rows 1 on, set in one step
    for (int r = 1; r < zeilen; ++r) {
      if (r % schritt == 0) BalkenAnzeige(1, r, 0, "");
      const bool zeigen = pruefer.Zeigen(g->CellView(0, r));
      hoehen[r - 1] = zeigen ? hoehe : 0;
      if (zeigen) {
        ++gezeigt;
        if (erste < 0) erste = r;
      }
    }
    g->SetRowHeights(1, hoehen);
    // With no match erste is still -1, and the selection stays where it was. Otherwise the first
    // visible row is selected and the select handler is called for it; the value it leaves in ok
    // is not used.
    if (erste > 0) {
      g->TopRow = erste;
      g->Row = erste;
      bool ok = true;
      if (g->OnSelectCell) g->OnSelectCell(g, 0, erste, ok);
    }
    g->LeftCol = 0;
    g->Visible = true;
    g->Repaint();
    f.frm1_stbStatus->Panels->Items[6]->Text = " Aktualisierung = " + ZeitStempel(12, "");
    frm1_lblTab1_1->Caption = f.zObjektMehrzahl + " (" + IntToStr(gezeigt) + "):";
    // The Tag keeps the number of visible rows as a plain number beside the caption text.
    frm1_lblTab1_1->Tag = gezeigt;
    frm1_lbl_Tab1->Visible = gezeigt > 0;
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;
    frm1_btn1_FilterGo->Enabled = true;
    if (f.frm1_cb1_Filter->CanFocus()) f.frm1_cb1_Filter->SetFocus();
    f.frm1_cb1_Filter->SelectAll();
  });
  // Repeated outside the guarded block: if an error ends that block early, the grid would
  // otherwise stay hidden, the button disabled and the hourglass on.
  g->Visible = true;
  frm1_btn1_FilterGo->Enabled = true;
  Screen->Cursor = crDefault;
}

// Undoes the filter by giving every hidden row its default height again, then empties the filter
// text and sets the type choice back to its first entry.
void GeraeteReiter::frm1_img1_FilterKClick(TObject*) {
  TForm1& f = Self();
  TStringGrid* g = f.frm1_grd1_GListe;
  RunGuarded("TForm1::frm1_img1_FilterKClick()", [&] {
    ReiterZeigen(f);
    f.frm1_cb1_Filter->Text = "";
    frm1_img1_Filter->Enabled = false;
    g->Visible = false;
    const int hoehe = g->DefaultRowHeight;
    // Heights that are already right are not written again.
    for (int r = 1; r < g->RowCount; ++r)
      if (g->RowHeights[r] != hoehe) g->RowHeights[r] = hoehe;
    g->Col = 0;
    g->LeftCol = 0;
    g->Visible = true;
    g->Repaint();
    frm1_lblTab1_1->Caption = f.zObjektMehrzahl + " (" + IntToStr(g->RowCount - 1) + "):";
    // The title row is not counted.
    frm1_lblTab1_1->Tag = g->RowCount - 1;
    frm1_img1_Filter->Enabled = true;
    Application->ProcessMessages();
    frm1_cb1_FilterTyp->Hint = "";
    frm1_cb1_FilterTyp->Tag = 0;
    frm1_cb1_FilterTyp->ItemIndex = 0;
  });
  g->Visible = true;
}

void GeraeteReiter::frm1_cb1_FilterKeyPress(TObject*, char& Key) {
  TForm1& f = Self();
  // The single quote is the mark that Zerlegen knows for a literal term, so a double quote is
  // turned into it while typing.
  if (Key == '"') Key = '\'';
  if (Key != '*') return;
  // The field menu: one item per titled field of the field grid, 28 to a column, then "Abbruch".
  frm1_btn1_Popup->Tag = f.frm1_cb1_Filter->SelStart + 1;
  // The items belong to the menu, so the unique_ptr frees them with it when the handler ends.
  auto menue = std::make_unique<TPopupMenu>(&f);
  menue->Alignment = paRight;
  const String titel = frm1_grdGeraet->Cells[0][0];
  int n = 0;
  auto eintrag = [&](const String& caption, int tag) {
    auto* m = new TMenuItem(menue.get());
    m->Caption = caption;
    m->Tag = tag;
    // Items 28, 56 and so on start a new column; the test for n > 0 keeps the first item from
    // doing so.
    if (n > 0 && n % 28 == 0) m->Break = TMenuItem::mbBarBreak;
    m->OnClick = [this](TObject* s) { frm1_btn1_PopupClick(s); };
    menue->Items->Add(m);
    ++n;
  };
  for (int i = 0; i < frm1_grdGeraet->RowCount; ++i) {
    const String t = DateiPipe(1, i + 1, titel, "");
    if (t.empty()) continue;
    // The caption counts from 1 and the Tag from 0: row 2 shows "03" and carries Tag 2.
    eintrag(Format("%2.2d", i + 1) + "   " + t, i);
  }
  // Tag 999 is the value that frm1_btn1_PopupClick takes as a cancel.
  eintrag("Abbruch", 999);
  const TPoint p = Mouse->CursorPos;
  menue->Popup(p.x, p.y);
}

void GeraeteReiter::frm1_btn1_PopupClick(TObject* Sender) {
  TForm1& f = Self();
  auto* m = dynamic_cast<TMenuItem*>(Sender);
  if (!m || m->Tag + 1 == 1000) return;
  int p = static_cast<int>(frm1_btn1_Popup->Tag);
  if (p == 0) p = 1;
  frm1_btn1_Popup->Tag = 0;
  String text = Trim(f.frm1_cb1_Filter->Text());
  // Tag 2 gives "03=>". Zerlegen reads at most two digits behind the star, so "*03=>text" searches
  // for the text in field 3.
  const String einschub = Format("%2.2d", static_cast<int>(m->Tag) + 1) + "=>";
  // The limit keeps the position inside the trimmed text, since an insert beyond its end would
  // throw.
  text.insert(std::min<size_t>(static_cast<size_t>(p), text.size()), einschub);
  f.frm1_cb1_Filter->Text = text;
  f.frm1_cb1_Filter->SelStart = p + 4;
  if (f.oDebug) Info("Position: " + IntToStr(p) + "\r\rText: " + text);
}

void GeraeteReiter::frm1_cb1_FilterTypChange(TObject*) {
  RunGuarded("TForm1::frm1_cb1_FilterTypChange()", [&] {
    frm1_cb1_FilterTyp->Hint = frm1_cb1_FilterTyp->Text;
    frm1_cb1_FilterTyp->ShowHint = true;
    // A Tag other than 0 suppresses the filter for one change and is used up by it.
    const int tag = static_cast<int>(frm1_cb1_FilterTyp->Tag);
    frm1_cb1_FilterTyp->Tag = 0;
    if (tag == 0) frm1_btn1_FilterGoClick(nullptr);
  });
}

void GeraeteReiter::frm1_cb1_FilterTypDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_cb1_FilterTypDrawItem()", [&] {
    auto* cb = static_cast<TComboBox*>(Control);
    TCanvas* cv = cb->Canvas;
    String text = Index >= 0 && Index < cb->Items->Count ? String(cb->Items->Strings[Index]) : String();
    String code;
    if (const size_t p = text.find(" ("); p != String::npos) {
      // "Drucker (DRU)" gives "DRU)" and, without its last character, "DRU". The four characters
      // taken limit the code to three.
      code = Trim(text.substr(p + 2, 4));
      if (!code.empty()) code.pop_back();
    }
    // The colours must be looked up before the debug line below puts the colour text in front of
    // the name.
    const String farben = FarbeErmitteln(1, 0, text);
    const TColor hinter = static_cast<TColor>(StrToIntDef(DateiPipe(1, 1, farben, "!!"), 0));
    const TColor schrift = static_cast<TColor>(StrToIntDef(DateiPipe(1, 2, farben, "!!"), 0));
    if (f.oDebug) text = farben + " >>> " + text;
    cv->Brush->Color = clWhite;
    cv->FillRect(Rect);
    const TRect box(Rect.Left + 1, Rect.Top + 1, Rect.Left + 29, Rect.Bottom);
    cv->Font->Name = "Courier New";
    cv->Font->Size = 8;
    cv->Font->Color = schrift;
    cv->Brush->Color = hinter;
    cv->FillRect(box);
    const int hy = (box.Top + box.Bottom - cv->TextHeight("W")) / 2;
    if (!code.empty()) cv->TextRect(box, box.Left, hy, " " + code);
    const TRect rest(Rect.Left + 30, Rect.Top + 1, Rect.Right - 1, Rect.Bottom);
    cv->Font->Name = "Arial";
    cv->Font->Color = clBlack;
    cv->Brush->Color = clWhite;
    cv->FillRect(rest);
    cv->TextRect(rest, rest.Left + 4, (rest.Top + rest.Bottom - cv->TextHeight("W")) / 2, text);
    if (State.Contains(odSelected)) {
      // The selected entry gets a red frame instead of a selection background, so its type colours
      // stay visible.
      cv->Brush->Color = clRed;
      cv->FrameRect(Rect);
    }
  });
}

void GeraeteReiter::frm1_chk1_OptFilterClickCheck(TObject*) {
  Optionsliste(frm1_chk1_OptFilter, Self(), kFilterOptionen, 6);
}

void GeraeteReiter::frm1_chk1_SucheOptsClickCheck(TObject*) {
  // Read before Optionsliste, which resets the Tag. While loading, no repaint of the list is
  // needed, as no option has changed.
  const bool laden = frm1_chk1_SucheOpts->Tag == 99;
  Optionsliste(frm1_chk1_SucheOpts, Self(), kSuchOptionen, 9);
  if (!laden) {
    Application->ProcessMessages();
    Self().frm1_grd1_GListe->Repaint();
  }
}

void GeraeteReiter::frm1_img1_FilterClick(TObject*) { Info(kFilterHilfe); }

void GeraeteReiter::frm1_btnSuchenClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_btnSuchenClick()", [&] {
    frm1_chk1_SucheOpts->Visible = false;
    // An open input panel is closed before the search starts.
    if (frm1_panEingabe->Visible) frm1_imgCBKreuzClick(nullptr);
    const String text = f.frm1_edSuche->Text;
    if (text.empty() || text.find("<Ihre Angabe>") != String::npos) {
      Info("Bitte geben Sie erst einen Suchbegriff an!");
      f.frm1_btnSuchen->Caption = "Suchen";
      if (f.frm1_edSuche->CanFocus()) f.frm1_edSuche->SetFocus();
      return;
    }
    // The first argument of SuchenControl below follows the kind of control: 1 for grids, 2 for
    // memos, 3 for the rich text. Pages without a case are not searched.
    TControl* knopf = f.frm1_btnSuchen;
    const bool gross = f.oSuchGrossKlein;
    switch (f.frm1_tabG_Geraete->ActivePageIndex) {
      case 0: {
        String aus;
        // Collects the numbers of the long fields the search has to skip, the same fields 56 to 60
        // that Pruefer::Vorbereiten can leave out. With orders and history off the result is
        // "|56|60|"; with all options on it stays empty.
        if (!f.oFeldAuftrag) aus += "56|";
        if (!f.oFeldBemerk) aus += "58|";
        if (!f.oFeldHisto) aus += "60|";
        if (!f.oFeldZubeh) aus += "57|";
        if (!f.oFeldZustae) aus += "59|";
        if (!aus.empty()) aus = "|" + aus;
        TStringGrid* g = f.frm1_grd1_GListe;
        SuchenControl(1, f.oSAug ? 0 : 1, text, aus, g, knopf, gross);
        if (g->Row > 0) {
          // The row found may be hidden by the filter with height 0, so it gets its normal height
          // back and the hit can be seen.
          g->RowHeights[g->Row] = g->DefaultRowHeight;
          if (f.oSofortInfo) frm1_tmr1_GeraWechsel->Enabled = true;
        }
        Application->ProcessMessages();
        g->Repaint();
        break;
      }
      case 3:
        if (auto* g = Element<TStringGrid>(&f, "frm1_grd3_Geraet")) SuchenControl(1, 1, text, "", g, knopf, gross);
        break;
      case 4: SuchenControl(1, 1, text, "", frm1_grd4_Auftrag, knopf, gross); break;
      case 5: SuchenControl(2, 1, text, "", frm1_mem5_Bemerkung, knopf, gross); break;
      case 6: SuchenControl(3, 1, text, "", frm1_rtf6_Zustaendig, knopf, gross); break;
      case 7: SuchenControl(1, 1, text, "", frm1_grd7_Zubehoer, knopf, gross); break;
      case 8: SuchenControl(2, 1, text, "", frm1_mem8_Historie, knopf, gross); break;
      default: break;
    }
  });
}

void GeraeteReiter::frm1_edSucheClick(TObject*) {
  TForm1& f = Self();
  f.frm1_btnSuchen->Caption = "Suchen";
  f.frm1_btnSuchen->Default = true;
  // The placeholder is selected as a whole, so typing replaces it.
  if (String(f.frm1_edSuche->Text()).find("<Ihre Angabe>") != String::npos) f.frm1_edSuche->SelectAll();
  // Page 1 has no case in frm1_btnSuchenClick, so the view changes to the device list on page 0.
  if (f.frm1_tabG_Geraete->ActivePageIndex == 1) f.frm1_tabG_Geraete->ActivePageIndex = 0;
}

void GeraeteReiter::frm1_MenuBearbeitenG_SucheDirektClick(TObject*) {
  TForm1& f = Self();
  ReiterZeigen(f);
  // The placeholder counts as no input: frm1_btnSuchenClick asks for a term as long as it is still
  // there.
  f.frm1_edSuche->Text = "<Ihre Angabe>";
  f.frm1_btnSuchen->Caption = "Suchen";
  if (f.frm1_edSuche->CanFocus()) f.frm1_edSuche->SetFocus();
}

void GeraeteReiter::frm1_imgSucheErwClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_imgSucheErwClick()", [&] {
    if (!Sicherheit(1, 51, "")) return;
    ReiterZeigen(f);
    String text = Trim(f.frm1_edSuche->Text());
    // The placeholder must not reach the dialog as a search term.
    if (text == "<Ihre Angabe>") text.clear();
    TCustomForm* dlg = Formular("Form6");
    if (!dlg) return;
    dlg->Tag = 1;
    if (auto* e = Element<TEdit>(dlg, "frm6_edSuchen")) e->Text = text;
    if (auto* m = Element<TComponent>(dlg, "frm6_chkModusL")) m->Tag = 0;
    // The term and the mode are set before this call, because it returns only after the dialog is
    // closed.
    dlg->ShowModal();
    f.frm1_ToolBar1->Repaint();
  });
}
