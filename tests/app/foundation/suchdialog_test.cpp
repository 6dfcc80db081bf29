// The part both programs' search and list dialogs share (app/foundation/suchdialog.h), over a small
// dialog that makes the shared controls and counts what it is asked to do in its own way.
#include "app/foundation/suchdialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/foundation/neu.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/kopflos_fixture.h"

namespace {

// Drives the shared base SuchDialog through a minimal subclass. The constructor fills the control
// pointers that the base works on, and the overridden hooks only count their calls, so a test can
// tell that the base asked for a step without running a real one. The tests set control states,
// call a handler or a base method directly and read the controls, the counters and the recorded
// message boxes. The menu call is posted, so it shows in its counter only after
// Application->RunPosted().
class Probedialog : public SuchDialog {
 public:
  explicit Probedialog(TComponent* o) : SuchDialog(o) {
    frm6_panSuchen = bau::Neu<TPanel>(this, this, "frm6_panSuchen", 8, 36, 845, 154);
    // The parent is the panel, not the dialog, so the search text and its buttons vanish with the
    // panel when Gesicht() hides it for the list mode.
    frm6_cbFilter = bau::Neu<TComboBox>(this, frm6_panSuchen, "frm6_cbFilter", 84, 16, 480, 21);
    frm6_btnFilterGo = bau::Neu<TButton>(this, frm6_panSuchen, "frm6_btnFilterGo", 576, 14, 110, 23);
    frm6_btnPopup = bau::Neu<TButton>(this, frm6_panSuchen, "frm6_btnPopup", 566, 16, 8, 23);
    frm6_lblTitel5 = bau::Neu<TLabel>(this, this, "frm6_lblTitel5", 200, 200, 160, 13);
    frm6_btnAnzeigen = bau::Neu<TButton>(this, this, "frm6_btnAnzeigen", 470, 194, 260, 23);
    frm6_btnBeenden = bau::Neu<TButton>(this, this, "frm6_btnBeenden", 740, 194, 100, 23);
    frm6_imgHilfe = bau::Neu<TImage>(this, this, "frm6_imgHilfe", 10, 198, 16, 16);
    frm6_imgSchere = bau::Neu<TImage>(this, this, "frm6_imgSchere", 32, 198, 16, 16);
    frm6_grdDaten = bau::Neu<TStringGrid>(this, this, "frm6_grdDaten", 8, 224, 845, 300);
    frm6_clbOptionen = bau::Neu<TCheckListBox>(this, this, "frm6_clbOptionen", 32, 220, 260, 96);
    // Row 0 is the heading, so the options sit at rows 1 to 5. The option tests address them by
    // these numbers, which makes the order of the texts part of the test.
    for (const char* t : {"     Optionen:", "Spalten", "Zeilen", "Einfärben", "Ausgeblendete", "Sichtbare"})
      frm6_clbOptionen->Items->Add(t);
    frm6_clb1_Felder = bau::Neu<TCheckListBox>(this, this, "frm6_clb1_Felder", 8, 40, 196, 370);
    // Row 1 is the field that ErstesFeldHalten() keeps checked; row 0 is again a heading.
    for (const char* t : {"     Felder:", "01  Name", "02  Typ"}) frm6_clb1_Felder->Items->Add(t);
    frm6_lb1_Auswahl = bau::Neu<TListBox>(this, this, "frm6_lb1_Auswahl", 216, 40, 196, 370);
  }
  void frm6_cbFilterChange(TObject*) override { ++Aenderungen; }
  void frm6_btn1_ListeAktClick(TObject*) override { ++Listen; }
  int Menues = 0, Aenderungen = 0, Listen = 0;

  using SuchDialog::AnzeigeLoeschen;
  using SuchDialog::EinstellungenLesen;
  using SuchDialog::EinstellungenSchreiben;
  using SuchDialog::ErstesFeldHalten;
  using SuchDialog::FeldEinsetzen;
  using SuchDialog::Gesicht;
  using SuchDialog::OptionenUebernehmen;
  using SuchDialog::OptionenZeigen;
  using SuchDialog::Wortoperatoren;

 private:
  // Reached through the base's virtual call although it is private here.
  void FeldmenueZeigen() override { ++Menues; }
};

class SuchDialogTest : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    // Made after the fixture's own set-up and without an owner, so nobody else frees it:
    // TearDown() must delete it, and does so before the fixture is taken down.
    d = new Probedialog(nullptr);
  }
  void TearDown() override {
    delete d;
    KopflosTest::TearDown();
  }
  Probedialog* d = nullptr;
};

TEST_F(SuchDialogTest, KeysOfTheSearchText) {
  const struct {
    char taste;
    char danach;
    int popupTag;  // -1: left as it was
    int menues;    // field menus shown once the posted calls ran
  } kFaelle[] = {
      {'"', '\'', -1, 0},
      {'*', '*', 4, 1},
      {'a', 'a', -1, 0},
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(f.taste);
    d->Menues = 0;
    // A value that no key sets, so an untouched Tag can be told from a written one.
    d->frm6_btnPopup->Tag = -1;
    d->frm6_cbFilter->Text = "abc";
    d->frm6_cbFilter->SelStart = 3;
    char k = f.taste;
    // The key goes in by reference and may be replaced: a double quote comes back as a single one.
    // For "*" the Tag takes the place the character is about to get, counted from 1: with the
    // caret behind "abc" that is 4.
    d->frm6_cbFilterKeyPress(d->frm6_cbFilter, k);
    EXPECT_EQ(k, f.danach);
    EXPECT_EQ(d->frm6_btnPopup->Tag, f.popupTag);
    // The menu waits until the key has put the "*" into the text.
    EXPECT_EQ(d->Menues, 0);
    Application->RunPosted();
    EXPECT_EQ(d->Menues, f.menues);
  }
}

TEST_F(SuchDialogTest, LeavingTheSearchTextTakesItAndDropsTheDefaultButton) {
  d->frm6_btnFilterGo->Default = true;
  d->frm6_cbFilterExit(d->frm6_cbFilter);
  // The base hands the text on by calling the change handler exactly once.
  EXPECT_EQ(d->Aenderungen, 1);
  EXPECT_FALSE(d->frm6_btnFilterGo->Default);
}

TEST_F(SuchDialogTest, WordOperatorsAndTheFieldFromTheMenu) {
  d->frm6_cbFilter->Text = "pc and drucker";
  EXPECT_EQ(d->Wortoperatoren(), "pc +drucker");
  EXPECT_EQ(d->frm6_cbFilter->Text(), "pc +drucker");
  // The caret goes behind the rewritten text, which is 11 characters long.
  EXPECT_EQ(d->frm6_cbFilter->SelStart, 11);
  // A text without the words stays as it is, the caret too.
  d->frm6_cbFilter->Text = "pc drucker";
  d->frm6_cbFilter->SelStart = 2;
  EXPECT_EQ(d->Wortoperatoren(), "pc drucker");
  EXPECT_EQ(d->frm6_cbFilter->SelStart, 2);

  // pos is the place of the "*" counted from 1. The field number goes in behind it with two digits
  // and "=>", four characters in all, so the caret lands at pos + 4: for "a *b" with pos 3 and
  // field 7 that is 7, just before the "b".
  const struct {
    const char* text;
    int pos, feld;
    const char* danach;
    int caret;
  } kFaelle[] = {
      {"*pc", 1, 3, "*03=>pc", 5},
      {"*pc", 0, 12, "*12=>pc", 5},  // 0 counts as 1
      {"a *b", 3, 7, "a *07=>b", 7},
      {"*", 1, 5, "*05=>", 5},  // the caret no further than the text
  };
  for (const auto& f : kFaelle) {
    SCOPED_TRACE(f.text);
    d->FeldEinsetzen(f.text, f.pos, f.feld);
    EXPECT_EQ(d->frm6_cbFilter->Text(), f.danach);
    EXPECT_EQ(d->frm6_cbFilter->SelStart, f.caret);
    EXPECT_EQ(d->frm6_cbFilter->SelLength, 0);
  }
}

TEST_F(SuchDialogTest, TheFaceOfTheSearchAndTheListMode) {
  // The list mode comes first, so the second round also proves that the controls move back down
  // and the panel shows again.
  for (const bool liste : {true, false}) {
    SCOPED_TRACE(liste);
    d->oListenmodus = liste;
    // Every other position follows from this one value. With 43 the title sits at 45, the buttons
    // at 39, the options at 65 and the grid at 69; with 198 all return to where the constructor
    // put them.
    const int oben = liste ? 43 : 198;
    d->Gesicht(oben, {d->frm6_imgHilfe, d->frm6_imgSchere});
    EXPECT_EQ(d->frm6_imgHilfe->Top, oben);
    EXPECT_EQ(d->frm6_imgSchere->Top, oben);
    EXPECT_EQ(d->frm6_lblTitel5->Top, oben + 2);
    EXPECT_EQ(d->frm6_btnAnzeigen->Top, oben - 4);
    EXPECT_EQ(d->frm6_btnBeenden->Top, oben - 4);
    EXPECT_EQ(d->frm6_clbOptionen->Top, oben + 22);
    EXPECT_EQ(d->frm6_grdDaten->Top, oben + 26);
    EXPECT_EQ(d->frm6_panSuchen->Visible(), !liste);
  }
}

TEST_F(SuchDialogTest, ClearingTheResultsForgetsRowsSortAndImages) {
  d->frm6_grdDaten->RowCount = 5;
  d->frm6_grdDaten->Cells[0][1] = "|pc1|";
  d->frm6_lblTitel5->Caption = "Daten (4):";
  d->iSortR6 = 3;
  bool absteigend = true;
  d->AnzeigeLoeschen(absteigend, {d->frm6_imgSchere});
  EXPECT_FALSE(absteigend);
  EXPECT_EQ(d->iSortR6, 1);
  // The heading row and one empty record "||" remain; the row count does not drop to the heading
  // alone.
  EXPECT_EQ(d->frm6_grdDaten->RowCount, 2);
  EXPECT_EQ(d->frm6_grdDaten->Cells[0][1], "||");
  EXPECT_EQ(d->frm6_lblTitel5->Caption(), "Daten (0):");
  // Only images named in the list are hidden; the help image was not passed and stays.
  EXPECT_FALSE(d->frm6_imgSchere->Visible());
  EXPECT_TRUE(d->frm6_imgHilfe->Visible());
}

TEST_F(SuchDialogTest, TableOptionsBothWaysTellWhetherHiddenRowsChanged) {
  d->e_.Stil.RahmenS = true;
  d->e_.Stil.RahmenZ = false;
  d->e_.Stil.ZeileOdd = true;
  d->e_.ListAusgeb = false;
  // The argument shows up as option 5; options 1 to 4 come from e_, in the order RahmenS, RahmenZ,
  // ZeileOdd, ListAusgeb.
  d->OptionenZeigen(true);
  TCheckListBox* l = d->frm6_clbOptionen;
  EXPECT_TRUE(l->Header[0]);
  EXPECT_TRUE(l->Checked[1]);
  EXPECT_FALSE(l->Checked[2]);
  EXPECT_TRUE(l->Checked[3]);
  EXPECT_FALSE(l->Checked[4]);
  EXPECT_TRUE(l->Checked[5]);

  bool alle = true;
  l->Checked[2] = true;
  l->Checked[5] = false;
  // Options 2 and 5 did change and are taken over, yet the result is false, because it reports
  // option 4 alone.
  EXPECT_FALSE(d->OptionenUebernehmen(alle));  // the hidden rows' option stayed
  EXPECT_TRUE(d->e_.Stil.RahmenZ);
  EXPECT_FALSE(alle);
  l->Checked[4] = true;
  EXPECT_TRUE(d->OptionenUebernehmen(alle));
  EXPECT_TRUE(d->e_.ListAusgeb);
  // The same state taken over again is no change: the comparison is with the value stored by the
  // call before.
  EXPECT_FALSE(d->OptionenUebernehmen(alle));
}

TEST_F(SuchDialogTest, TheFirstFieldStaysCheckedAndTheBoxNamesIt) {
  d->frm6_clb1_Felder->Checked[1] = true;
  d->ErstesFeldHalten("| Name |Typ|");
  EXPECT_TRUE(H()->Boxes.empty());
  d->frm6_clb1_Felder->Checked[1] = false;
  d->ErstesFeldHalten("| Name |Typ|");
  EXPECT_TRUE(d->frm6_clb1_Felder->Checked[1]);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  // The box quotes the name without the blanks that surround it in the record.
  EXPECT_EQ(H()->Boxes.back().Text, "Das Feld 'Name' muss immer aktiviert sein.");
}

TEST_F(SuchDialogTest, LoadingAPersonalListWantsAMarkedOne) {
  d->frm6_img1_LadenClick(d);
  EXPECT_EQ(d->Listen, 0);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  // Only the start of the text is compared, so more may follow this sentence.
  EXPECT_EQ(H()->Boxes.back().Text.find("Markieren Sie erst in der Liste einen Eintrag."), 0u);
  d->frm6_lb1_Auswahl->Items->Add("|Server|110|");
  d->frm6_lb1_Auswahl->ItemIndex = 0;
  d->frm6_img1_LadenClick(d);
  EXPECT_EQ(d->Listen, 1);
  EXPECT_EQ(H()->Boxes.size(), 1u);
}

TEST_F(SuchDialogTest, TheSettingsGoBackWithTheHistoryAndTheCurrentText) {
  TestordnerAnlegen("suchdialog", {});
  const String ini = (dir / "kunde.ini").string();
  {
    // Lives in its own block, so it is gone before the dialog opens the same file.
    TIniFile f(ini);
    f.WriteString("Suchen6", "Filter_1", "drucker");
    f.WriteString("Suchen6", "Filter_2", "server +win");
  }
  d->EinstellungenLesen(ini);
  ASSERT_EQ(d->frm6_cbFilter->Items->Count, 2);
  EXPECT_EQ(d->frm6_cbFilter->Items->Strings[1], "server +win");

  d->frm6_cbFilter->Items->Insert(0, "pc");
  // Written back without the outer blanks. As "pc" already heads the list, the history must hold
  // it once, not twice.
  d->frm6_cbFilter->Text = "  pc  ";
  d->SetBounds(40, 50, 700, 500);
  d->EinstellungenSchreiben(ini, true);
  const suche::Einstellungen e = suche::Lesen(ini);
  EXPECT_EQ(e.Verlauf, (std::vector<String>{"pc", "drucker", "server +win"}));
  EXPECT_EQ(e.Aktuell, "pc");
  EXPECT_EQ(e.StartX, 40);
  EXPECT_EQ(e.StartB, 700);
}

}  // namespace
