// The handlers and steps both programs' search and list dialogs share (suchdialog.h).
#include "app/foundation/suchdialog.h"

#include <algorithm>

#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// Handlers and helpers of the search and list dialogs, all working on the dialog's own controls
// and on the settings copy `e_`. EinstellungenLesen fills `e_` and the history of the search box;
// the option methods pass single settings between `e_` and the check list, and
// EinstellungenSchreiben collects the bounds, history and text before it saves. Text rules such as
// word operators and field insertion are left to the `suche` functions, whose result is put back
// into the box with the caret. `oListenmodus` must be set before Gesicht runs, because it decides
// whether the search panel shows.
void SuchDialog::frm6_cbFilterKeyPress(TObject*, char& Key) {
  if (Key == '"') {
    Key = '\'';
    return;
  }
  if (Key != '*') return;
  // The "*" is typed all the same; the field menu, shown once it stands in the text, offers the
  // number to put behind it.
  frm6_btnPopup->Tag = frm6_cbFilter->SelStart + 1;
  // The posted call keeps the plain `this` pointer, so the dialog has to exist until the call has
  // run.
  Application->Post([this] { FeldmenueZeigen(); });
}

void SuchDialog::frm6_cbFilterExit(TObject* Sender) {
  frm6_cbFilterChange(Sender);
  frm6_btnFilterGo->Default = false;
}

void SuchDialog::frm6_imgHilfeClick(TObject*) {
  HilfeFunktion(1, 0, oListenmodus ? "Dialog Listen" : "Dialog Suchen", "");
}

void SuchDialog::frm6_img1_LadenClick(TObject* Sender) {
  RunGuarded("TForm6::frm6_img1_LadenClick()", [&] {
    if (frm6_lb1_Auswahl->ItemIndex < 0) {
      ShowMessage(
          "Markieren Sie erst in der Liste einen Eintrag.\r\rSie können eine Auswahl auch mit einem Doppelklick\r"
          "der linken Maustaste auslösen.");
      return;
    }
    frm6_btn1_ListeAktClick(Sender);
  });
}

void SuchDialog::frm6_lb1_AuswahlDrawItem(TWinControl*, int Index, const TRect& Rect, TOwnerDrawState) {
  RunGuarded("TForm6::frm6_lb1_AuswahlDrawItem()", [&] {
    TListBox* lb = frm6_lb1_Auswahl;
    if (Index < 0 || Index >= lb->Items->Count) return;
    const String z = lb->Items->Strings[Index];
    const String text = kit::Debug() ? z : DateiPipe(1, 1, z, "!!");
    kit::Listeneintrag(lb->Canvas, Rect, Index, lb->Enabled(), text);
  });
}

String SuchDialog::Wortoperatoren() {
  bool ersetzt = false;
  const String neu = suche::Wortoperatoren(frm6_cbFilter->Text(), ersetzt);
  // Without a replacement the box and its caret stay untouched; the returned text is then still
  // trimmed, while the box keeps its outer blanks.
  if (ersetzt) {
    frm6_cbFilter->Text = neu;
    frm6_cbFilter->SelStart = static_cast<int>(neu.size());
    frm6_cbFilter->SelLength = 0;
  }
  return neu;
}

void SuchDialog::FeldEinsetzen(const String& Text, int Pos, int Feld) {
  const String neu = suche::FeldEinfuegen(Text, Pos, Feld);
  frm6_cbFilter->Text = neu;
  // The two digits and "=>" take four characters: "*" with Pos 1 and field 3 becomes "*03=>" and
  // the caret goes to 5, right where the term's text is typed.
  frm6_cbFilter->SelStart = std::min(static_cast<int>(neu.size()), std::max(Pos, 1) + 4);
  frm6_cbFilter->SelLength = 0;
}

void SuchDialog::Gesicht(int Oben, std::initializer_list<TControl*> Bilder) {
  // The other controls hang on `Oben` by fixed offsets: at 43 the title lies at 45, the buttons at
  // 39, the options at 65 and the grid at 69.
  for (TControl* c : Bilder) c->Top = Oben;
  frm6_lblTitel5->Top = Oben + 2;
  frm6_btnAnzeigen->Top = Oben - 4;
  frm6_btnBeenden->Top = Oben - 4;
  frm6_clbOptionen->Top = Oben + 22;
  frm6_grdDaten->Top = Oben + 26;
  frm6_panSuchen->Visible = !oListenmodus;
}

void SuchDialog::AnzeigeLoeschen(bool& Absteigend, std::initializer_list<TControl*> Bilder) {
  Absteigend = false;
  iSortR6 = 1;
  // Row 0 and one row below it remain; "||" in column 0 overwrites the record that stood there.
  frm6_grdDaten->RowCount = 2;
  frm6_grdDaten->Cells[0][1] = "||";
  frm6_lblTitel5->Caption = "Daten (0):";
  for (TControl* c : Bilder) c->Visible = false;
}

void SuchDialog::OptionenZeigen(bool ExportAlle) {
  TCheckListBox* l = frm6_clbOptionen;
  // Item 0 is a heading, so the options begin at index 1; OptionenUebernehmen reads them back by
  // the same numbers.
  l->Header[0] = true;
  l->Checked[1] = e_.Stil.RahmenS;
  l->Checked[2] = e_.Stil.RahmenZ;
  l->Checked[3] = e_.Stil.ZeileOdd;
  l->Checked[4] = e_.ListAusgeb;
  l->Checked[5] = ExportAlle;
}

bool SuchDialog::OptionenUebernehmen(bool& ExportAlle) {
  TCheckListBox* l = frm6_clbOptionen;
  // Taken before `e_` is overwritten, otherwise the comparison at the end could never show a
  // change.
  const bool vorher = e_.ListAusgeb;
  e_.Stil.RahmenS = l->Checked[1];
  e_.Stil.RahmenZ = l->Checked[2];
  e_.Stil.ZeileOdd = l->Checked[3];
  e_.ListAusgeb = l->Checked[4];
  ExportAlle = l->Checked[5];
  return vorher != e_.ListAusgeb;
}

void SuchDialog::ErstesFeldHalten(const String& Titel) {
  if (frm6_clb1_Felder->Items->Count < 2 || frm6_clb1_Felder->Checked[1]) return;
  frm6_clb1_Felder->Checked[1] = true;
  ShowMessage("Das Feld '" + DateiPipe(1, 1, Titel, "!!") + "' muss immer aktiviert sein.");
}

void SuchDialog::EinstellungenLesen(const String& Ini) {
  e_ = suche::Lesen(Ini);
  frm6_cbFilter->Items->Clear();
  for (const String& f : e_.Verlauf) frm6_cbFilter->Items->Add(f);
}

void SuchDialog::EinstellungenSchreiben(const String& Ini, bool Koordinaten) {
  // Attributes such as read-only would block the writing, so they are cleared first.
  if (FileExists(Ini)) FileSetAttr(Ini, 0);
  e_.StartX = Left;
  e_.StartY = Top;
  e_.StartB = Width;
  e_.StartH = Height;
  e_.Verlauf.clear();
  for (int i = 0; i < frm6_cbFilter->Items->Count; ++i) e_.Verlauf.push_back(frm6_cbFilter->Items->Strings[i]);
  e_.Aktuell = Trim(frm6_cbFilter->Text());
  suche::Schreiben(Ini, e_, Koordinaten);
}
