// The search face of the search and list dialog: the term search over the source grid's row
// records, the change handling of the search text (word operators, default button), the field
// menu of the "*" key and the information box.
#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/search/host.h"
#include "app/search/suchdialog.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

void TForm6::frm6_btnFilterGoClick(TObject*) {
  RunGuarded("TForm6::frm6_btnFilterGoClick()", [&] {
    const String text = frm6_cbFilter->Text();
    if (text.empty()) {
      ShowMessage("Bitte geben Sie erst Filterbegriffe an.");
      return;
    }
    frm6_clbOptionen->Visible = false;
    Screen->Cursor = crHourGlass;
    frm6_btnFilterGo->Enabled = false;
    TStringGrid* g = frm6_grdDaten;
    g->Visible = false;
    TStringGrid* q = grdQuelle;
    const int n = q ? q->RowCount - 1 : 0;

    // The history keeps a text once, whatever its letter case, and keeps its place.
    std::vector<String> verlauf;
    for (int i = 0; i < frm6_cbFilter->Items->Count; ++i) verlauf.push_back(frm6_cbFilter->Items->Strings[i]);
    if (suche::InVerlauf(verlauf, text)) {
      frm6_cbFilter->Items->Clear();
      for (const String& v : verlauf) frm6_cbFilter->Items->Add(v);
    }
    Application->ProcessMessages();
    frm6_cbFilter->Text = text;

    const bool gross = e_.GrossKlein;
    const suche::Begriffe b = suche::Zerlegen(text, gross);
    if (kit::Debug()) ShowMessage(suche::Uebersicht(b, text));

    BalkenAnzeige(0, n, 5, "Daten werden aufbereitet");
    // The bar moves by its step: positions in between would not change what it shows.
    const int schritt = Form99 ? std::max(1, Form99->iSchritt) : 1;
    // Each term is looked for first by its byte that is rarest in a sample of the list.
    const suche::Haeufigkeit zaehler = suche::Stichprobe(n, [q](int i) { return q->CellView(0, i + 1); });
    const suche::Filter filter(b, !gross, &zaehler);
    std::vector<int> treffer;
    for (int r = 1; r <= n; ++r) {
      if (r % schritt == 0) BalkenAnzeige(1, r, 0, "");
      if (!e_.SuchAusgeb && q->RowHeights[r] == 0) continue;
      if (filter.Passt(q->CellView(0, r))) treffer.push_back(r);
    }
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;

    g->Hint = suche::Hervorhebung(b, gross);
    const int i = static_cast<int>(treffer.size());
    g->RowCount = i + 1 < 2 ? 2 : i + 1;
    if (i == 0) g->Cells[0][1] = "";
    // Each hit's record goes straight from the list's cell into the hit grid's (no copy between).
    for (int k = 0; k < i; ++k) g->SetCellView(0, k + 1, q->CellView(0, treffer[static_cast<size_t>(k)]));
    g->ScrollBars = ssBoth;
    g->Visible = true;
    g->Repaint();
    Application->ProcessMessages();
    Ergebnis(i);
    frm6_btnBeenden->Enabled = true;
    frm6_btnFilterGo->Enabled = true;
    if (frm6_cbFilter->CanFocus()) frm6_cbFilter->SetFocus();
    frm6_cbFilter->SelectAll();
  });
  frm6_btnFilterGo->Enabled = true;
  Screen->Cursor = crDefault;
}

void TForm6::Ergebnis(int Treffer) {
  frm6_lblTitel5->Caption = "Daten (" + IntToStr(Treffer) + "):";
  frm6_imgSchere->Visible = Treffer >= 1 && !oListenmodus;
  // Icons that "Anzeige löschen" hid come back with the next rows.
  if (Treffer >= 1) {
    for (TControl* c :
         std::initializer_list<TControl*>{frm6_imgMarkierten, frm6_imgListeEnde, frm6_imgEditor, frm6_imgExport})
      c->Visible = true;
    frm6_imgPersoenlich->Visible = oListenmodus && iListenmodus != 11;
  }
  frm6_btnAnzeigen->Visible = Treffer >= 1 && String(frm6_btnAnzeigen->Caption()).find('<') == String::npos;
}

void TForm6::frm6_cbFilterChange(TObject*) { frm6_btnFilterGo->Default = !Wortoperatoren().empty(); }

void TForm6::frm6_cbFilterEnter(TObject*) { frm6_btnFilterGo->Default = true; }

void TForm6::frm6_cbFilterClick(TObject*) { frm6_cbFilter->SelectAll(); }

void TForm6::Feldmenue() {
  SuchHost* h = Suchhost();
  TStringGrid* felder = h ? h->SuchGeraetefelder() : nullptr;
  if (!felder) return;
  TComponent* besitzer = Program() ? static_cast<TComponent*>(Program()->Window()) : static_cast<TComponent*>(this);
  if (!feldmenue_) feldmenue_ = new TPopupMenu(besitzer);
  feldmenue_->Items->Clear();
  feldmenue_->Alignment = paRight;
  const String titel = felder->Cells[0][0];
  int n = 0;
  auto punkt = [&](const String& caption, int tag) {
    auto* m = new TMenuItem(feldmenue_);
    m->Caption = caption;
    m->Tag = tag;
    m->OnClick = [this](TObject* s) { frm6_btnPopupClick(s); };
    feldmenue_->Items->Add(m);
    return m;
  };
  for (int i = 1; i <= felder->RowCount; ++i) {
    const String t = DateiPipe(1, i, titel, "!!");
    if (t.empty()) continue;
    TMenuItem* m = punkt(Format("%2.2d", i) + "   " + t, i - 1);
    if (++n % 29 == 0) m->Break = TMenuItem::mbBarBreak;
  }
  punkt("-", 998);
  punkt("Abbruch", 999);
  feldmenue_->Popup(Left + frm6_cbFilter->Left + 10, Top + 50);
}

void TForm6::frm6_btnPopupClick(TObject* Sender) {
  int p = frm6_btnPopup->Tag;
  frm6_btnPopup->Tag = 0;
  if (p == 0) p = 1;
  auto* m = dynamic_cast<TMenuItem*>(Sender);
  if (!m) return;
  const int feld = m->Tag + 1;
  if (feld >= 999) return;
  const String text = Trim(frm6_cbFilter->Text());
  if (kit::Debug()) ShowMessage("Filter Bereich Cursor Pos: " + IntToStr(p) + "\r\rAktueller Text: " + text);
  FeldEinsetzen(text, p, feld);
}

void TForm6::frm6_chkGrossKleinClick(TObject* Sender) {
  e_.GrossKlein = frm6_chkGrossKlein->Checked;
  frm6_cbFilterChange(Sender);
}

void TForm6::frm6_chkAusgeblendetClick(TObject* Sender) {
  e_.SuchAusgeb = frm6_chkAusgeblendet->Checked;
  frm6_cbFilterChange(Sender);
}

void TForm6::frm6_imgInformationClick(TObject*) { ShowMessage(suche::Information()); }
