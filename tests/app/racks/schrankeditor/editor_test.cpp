// The rack editor TForm14 on the headless backend against the private test server: opening and its
// settings, new and copy with their refusals, the panel applies on the 42 HE fixture rack, the
// rack data grid, and the rack lock against a second connection playing another workstation.
#include <signal.h>

#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/racks/racks_fixture.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schranklager.h"
#include "app/racks/schranksperre.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/lists.h"
#include "support/arbeitsplatz.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace racktest;

class RackEditor : public EditorTest {
 protected:
  String Satz() { return E->frm14_grd2_Schrank->Cells[1][0]; }
  // The layout grid's row of a slot; -1 when it is not drawn.
  int Reihe(int slot) {
    TStringGrid* g = E->frm14_grd6_Schrank;
    for (int r = 4; r < g->RowCount; ++r)
      if (StrToIntDef(Trim(String(g->Cells[0][r])), 0) == slot) return r;
    return -1;
  }
  void Markieren(int slot) {
    const int r = Reihe(slot);
    ASSERT_GE(r, 4) << "slot " << slot;
    E->frm14_grd6_Schrank->Row = r;
    H()->AdvanceClock(100);
  }
  void Typ(const String& typ) {
    TComboBox* c = E->frm14_cb6_PanelTyp;
    const int i = c->Items->IndexOf(typ);
    ASSERT_GE(i, 0) << typ;
    c->ChooseItem(i);
  }
  void Ports(const String& n) { E->frm14_cb6_AnzPort->ChooseItem(E->frm14_cb6_AnzPort->Items->IndexOf(n)); }
  String Eintrag(int slot) { return schrank::LayoutListe(Satz())[static_cast<size_t>(slot)]; }
};

TEST_F(RackEditor, OpensWithDefaultsListsAndThePreselectedRack) {
  Oeffnen();
  EXPECT_EQ(E->Left(), 10);
  EXPECT_EQ(E->Top(), 10);
  EXPECT_EQ(E->ClientWidth(), 850);
  EXPECT_EQ(E->frm14_tabReiter->ActivePage(), E->frm14_tab6_Aufbau);
  EXPECT_EQ(E->frm14_grd6_Schrank->ColWidths[7], 380);
  EXPECT_EQ(E->iEditorPanelHoehe, 11);
  ASSERT_EQ(E->frm14_cbSchrank->Items->Count, 2);
  EXPECT_EQ(E->frm14_cbSchrank->Items->Strings[0], "A-R1  (Dach)");
  EXPECT_EQ(E->frm14_cbSchrank->Text(), "R42  (Keller)");
  EXPECT_EQ(E->frm14_lbl1->Caption(), " Schränke (2):");
  EXPECT_EQ(DateiPipe(1, 7, Satz(), ""), "c:\\plaene\\lage.bmp");
  EXPECT_EQ(E->frm14_lbl2_Daten->Caption(), Satz());
  EXPECT_EQ(E->frm14_lbl6_Daten->Caption(), Satz());
  EXPECT_EQ(E->frm14_lblTab3_5->Caption(), "c:\\plaene\\lage.bmp");
  EXPECT_EQ(E->frm13_lblSchutzInfo->Caption(), "<kein Schutz vorhanden>");
  // Types from paneltypen, sorted, without the "Unten" component; counts as delivered.
  TStrings* typen = E->frm14_cb6_PanelTyp->Items;
  EXPECT_EQ(typen->Count, 9);
  EXPECT_EQ(typen->IndexOf("Aktive_Komponenten_Unten"), -1);
  EXPECT_GE(typen->IndexOf("USV-Notstrom"), 0);
  EXPECT_EQ(E->frm14_cb6_AnzPort->Items->Strings[0], "24");
  EXPECT_EQ(E->frm14_cbN_HE->Items->Count, 101);
  EXPECT_EQ(E->frm14_cbN_HE->Items->Strings[100], "50,5");
  // Row heights: a 24-port panel 2 x, the half Blindpanel 1 x, the 2 HE component 4 x, "[leer]" 1 x.
  TStringGrid* g = E->frm14_grd6_Schrank;
  EXPECT_EQ(g->RowHeights[Reihe(1)], 22);
  EXPECT_EQ(g->RowHeights[Reihe(3)], 11);
  EXPECT_EQ(g->RowHeights[Reihe(4)], 11);
  EXPECT_EQ(g->RowHeights[Reihe(5)], 44);
  EXPECT_EQ(Reihe(6), -1);
  E->frm14_trb6_SchrHoehe->Position = 20;
  EXPECT_EQ(g->RowHeights[Reihe(5)], 80);
  E->frm14_btnBeenden->Click();
  EXPECT_FALSE(E->Visible());
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadInteger("SchrEdit", "PanelHöhe", 0), 20);
  EXPECT_EQ(ini.ReadInteger("SchrEdit", "SchrBreite6", 0), 380);
  EXPECT_TRUE(Form1->Enabled());
}

TEST_F(RackEditor, MainWindowOpensItOnTheDataPageFromTheRackDataAndOnTheLayoutOtherwise) {
  Form1->Schrankreiter->frm1_lblSchrank->Caption = "R42";
  std::vector<String> seiten;
  H()->SetModalDriver("Form14", [&](TCustomForm*) {
    seiten.push_back(E->frm14_tabReiter->ActivePage()->Caption());
    H()->AdvanceClock(250);
    H()->AdvanceClock(100);
    E->frm14_btnBeenden->Click();
  });
  Form1->Schrankreiter->frm1_grdS2_Schrank->OnDblClick(Form1->Schrankreiter->frm1_grdS2_Schrank);
  Form1->Schrankreiter->frm1_grdS1_Schrank->OnDblClick(Form1->Schrankreiter->frm1_grdS1_Schrank);
  Form1->Schrankreiter->frm1_imgS1_Editor->OnClick(Form1->Schrankreiter->frm1_imgS1_Editor);
  H()->ClearModalDriver("Form14");
  EXPECT_EQ(seiten, (std::vector<String>{"Schrankdaten", "Schrankaufbau", "Schrankaufbau"}));
}

// Every key of [SchrEdit] reaches its option when the editor opens and is written back under the same
// name when it closes: each value off its default.
TEST_F(RackEditor, SettingsAreReadAndWrittenUnderTheSameKeys) {
  // clang-format off
  const struct {
    const char* key;
    const char* wert;
  } werte[] = {{"FilePruefen", "0"},     {"14_PlanAuto", "0"},    {"14_PlanStandort", "0"},  {"14_PlanScroll", "1"},
               {"141_PlanAuto", "0"},    {"141_PlanStandort", "0"}, {"141_PlanScroll", "1"}, {"147_PlanAuto", "0"},
               {"147_PlanScroll", "1"},  {"EditorAbfrage", "1"},  {"AutoEintragen", "0"},    {"PanelName", "0"},
               {"PanelVorschau", "0"},   {"PanelInfo", "1"},      {"Quickinfo", "0"},        {"QuickinfoLtg", "0"},
               {"PanelHöhe", "17"},      {"SchrBreite6", "250"},  {"QuickInfoSek", "7"}};
  // clang-format on
  {
    std::ofstream ini(dir / "Kunde" / "kunde.ini", std::ios::binary);
    ini << "[SchrEdit]\r\n";
    for (const auto& w : werte) ini << w.key << "=" << w.wert << "\r\n";
  }
  Oeffnen();
  EXPECT_FALSE(E->oFilePruefen);
  EXPECT_FALSE(E->frm14_chk2_Pruefen->Checked());
  EXPECT_TRUE(E->o141_PlanScroll);
  EXPECT_FALSE(E->o147_PlanAuto);
  EXPECT_TRUE(E->oEditorAbfrage);
  EXPECT_FALSE(E->oQuickinfoLtg);
  EXPECT_EQ(E->frm14_trb6_SchrHoehe->Position(), 17);
  EXPECT_EQ(E->frm14_grd6_Schrank->ColWidths[7], 250);
  EXPECT_EQ(E->iQuickInfoSek, 7);
  // The file is emptied, so that closing must write every key again.
  std::ofstream(dir / "Kunde" / "kunde.ini", std::ios::binary) << "[SchrEdit]\r\n";
  E->frm14_btnBeenden->Click();
  TIniFile ini(Form1->zKundeIni);
  for (const auto& w : werte) EXPECT_EQ(ini.ReadString("SchrEdit", w.key, "<fehlt>"), w.wert) << w.key;
}

// The editor shows the rack of the device tab while that tab shows its rack page, else the main
// window's rack.
TEST_F(RackEditor, OpensOnTheDeviceTabsRackWhileItsRackPageIsShown) {
  Form1->Schrankreiter->frm1_lblSchrank->Caption = "R42";
  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  Form1->frm1_tabG_Geraete->ActivePageIndex = 2;
  Form1->Geraete->frm1_cb3_Schrank->Items->Add("A-R1");
  Form1->Geraete->frm1_cb3_Schrank->ItemIndex = 0;
  auto zeigen = [&] {  // opened without a rack named by the opener
    E->Show();
    H()->AdvanceClock(250);
    H()->AdvanceClock(100);
  };
  zeigen();
  EXPECT_EQ(E->SchrankName(), "A-R1");
  E->frm14_btnBeenden->Click();
  Form1->frm1_tabG_Geraete->ActivePageIndex = 0;
  zeigen();
  EXPECT_EQ(E->SchrankName(), "R42");
  E->frm14_btnBeenden->Click();
}

TEST_F(RackEditor, WithoutDatabaseTheBuiltInListsAndNoStoring) {
  std::ofstream(dir / "Kunde" / "kunde.ini", std::ios::binary) << "[SchrEdit]\r\nPanelHöhe=3\r\nSchrBreite6=40\r\n";
  Form1->frm1_btn1_dbConnect->Click();  // disconnects
  ASSERT_FALSE(Form1->Connected());
  H()->Answer(IDOK, "gültigen Schrank");  // the empty rack list
  Oeffnen();
  TStrings* typen = E->frm14_cb6_PanelTyp->Items;
  ASSERT_EQ(typen->Count, 38);
  EXPECT_EQ(typen->Strings[35], "Switch");
  EXPECT_EQ(typen->Strings[37], "[leer]");
  EXPECT_EQ(E->frm14_cb6_AnzPort->Items->Count, 21);
  EXPECT_EQ(E->frm14_trb6_SchrHoehe->Position(), 5);
  EXPECT_EQ(E->frm14_grd6_Schrank->ColWidths[7], 100);
  H()->Answer(IDOK, "keine aktive Datenbankverbindung");
  E->frm14_btn2_Neu->Click();
  EXPECT_FALSE(E->frm14_panN_Daten->Visible());
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(RackEditor, NewRackAndCopyWithTheirRefusals) {
  Oeffnen();
  H()->FailOnUnexpectedBox = true;
  E->frm14_btn2_Neu->Click();
  ASSERT_TRUE(E->frm14_panN_Daten->Visible());
  EXPECT_EQ(E->frm14_edN_Name->Text(), "<neue Schrankbezeichnung>");
  EXPECT_EQ(E->frm14_cbN_HE->Text(), "42");
  EXPECT_EQ(E->frm14_grpN_Daten->Caption(), "Schrank neu anlegen");
  H()->Answer(IDOK, "Bitte korrigieren Sie die Bezeichnung");
  E->frm14_btnN_OK->Click();
  // Typed "(" and "|" are swallowed; pasted separators are removed.
  E->frm14_edN_Name->Text = "";
  H()->Type(E->frm14_edN_Name, "N(4|2");
  EXPECT_EQ(E->frm14_edN_Name->Text(), "N42");
  E->frm14_edN_Name->Text = "N,4*2°";
  EXPECT_EQ(E->frm14_edN_Name->Text(), "N42");
  // An existing name in another case would replace that rack.
  E->frm14_edN_Name->Text = "r42";
  H()->Answer(IDOK, "Bitte geben Sie eine andere Bezeichnung");
  E->frm14_btnN_OK->Click();
  E->frm14_edN_Name->Text = "N42";
  E->frm14_cbN_HE->ItemIndex = E->frm14_cbN_HE->Items->IndexOf("42,5");
  E->frm14_btnN_OK->Click();  // a half height does nothing
  EXPECT_TRUE(E->frm14_panN_Daten->Visible());
  E->frm14_cbN_HE->ItemIndex = E->frm14_cbN_HE->Items->IndexOf("42");
  E->frm14_btnN_OK->Click();
  EXPECT_FALSE(E->frm14_panN_Daten->Visible());
  EXPECT_EQ(E->frm14_cbSchrank->Text(), "N42");
  EXPECT_EQ(Spalte("N42", "40_Panels"), DateiPipe(1, 40, schrank::NeuerSchrank("N42", 42), ""));
  EXPECT_EQ(schrank::LayoutListe(Satz()).size(), 85u);
  EXPECT_FALSE(E->frm14_btn2_Eintragen->Visible());
  EXPECT_TRUE(E->frm14_btn2_Neu->Visible());

  // Copy of R42.
  E->frm14_cbSchrank->ItemIndex = E->frm14_cbSchrank->Items->IndexOf("R42  (Keller)");
  E->frm14_cbSchrankChange(nullptr);
  E->frm14_btn2_Kopieren->Click();
  EXPECT_EQ(E->frm14_edN_Name->Text(), "<Kopie_R42>");
  EXPECT_FALSE(E->frm14_cbN_HE->Enabled());
  E->frm14_edN_Name->Text = "R42";
  H()->Answer(IDOK, "Bitte geben Sie eine andere Bezeichnung");
  E->frm14_btnN_OK->Click();
  E->frm14_edN_Name->Text = "R42b";
  E->frm14_btnN_OK->Click();
  EXPECT_EQ(Spalte("R42b", "40_Panels"), Spalte("R42", "40_Panels"));
  EXPECT_EQ(Spalte("R42b", "07_Lageplan"), "c:\xA6plaene\xA6lage.bmp");
  const String j = Journal();
  EXPECT_NE(j.find("Schrank neu anlegen   Schrank: N42   DB: -1"), String::npos);
  EXPECT_NE(j.find("Schrank kopieren   Schrank: R42b   DB: -1"), String::npos);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(RackEditor, PanelAppliesOnTheFortyTwoUnitRack) {
  std::ofstream(dir / "Kunde" / "kunde.ini", std::ios::binary) << "[SchrEdit]\r\nAutoEintragen=0\r\n";
  Oeffnen();
  H()->FailOnUnexpectedBox = true;
  const String geladen = Satz();
  // A Switch with 48 ports named SW2 at slot 9.
  Markieren(9);
  Typ("Switch");
  EXPECT_EQ(E->frm14_cb6_AnzPort->Text(), "24");  // the first count when none was chosen
  Ports("48");
  E->frm14_ed6_Panelname->Text = "SW2";
  E->frm14_btn6_Ok2->Click();
  EXPECT_EQ(Eintrag(9),
            "|009|38|0|Switch_48|SW2|||||" + IntToStr(static_cast<int>(E->frm14_cl6_Farben->Selected())) + "|");
  EXPECT_EQ(Reihe(10), -1);  // the lower half belongs to the panel
  EXPECT_TRUE(E->frm14_btn2_Eintragen->Visible());
  EXPECT_FALSE(E->frm14_cbSchrank->Enabled());
  EXPECT_EQ(E->frm14_lbl6_Daten->Caption(), Satz());
  EXPECT_NE(Spalte("R42", "SCHUTZ").find("> Kunde  (PC: PC1) - wird zur Zeit bearbeitet"), String::npos);
  // The name of another panel is refused with its slot; the own name on the own row is accepted.
  Markieren(11);
  Typ("Ports");
  E->frm14_ed6_Panelname->Text = "P1";
  H()->Answer(IDOK, "(Nr: 001)");
  E->frm14_btn6_Ok2->Click();
  EXPECT_EQ(DateiPipe(1, 4, Eintrag(11), ""), "[leer]");
  E->frm14_ed6_Panelname->Text = "P,1";
  H()->Answer(IDOK, "nicht erlaubt");
  E->frm14_btn6_Ok2->Click();
  // Default names of passive types.
  Markieren(12);
  Typ("Fachboden");
  EXPECT_EQ(E->frm14_ed6_Panelname->Text(), "Fa012");
  E->frm14_ed6_Panelname->Text = "";
  Typ("Ports");
  EXPECT_EQ(E->frm14_ed6_Panelname->Text(), "");
  // Fit check: slots 13 and 14 free, slot 15 occupied.
  Markieren(15);
  Typ("Blindpanel");
  E->frm14_btn6_Ok2->Click();
  Markieren(13);
  H()->Answer(IDOK, "Maximale mögliche Komponente: Aktive_Komponenten_1HE");
  Typ("Aktive_Komponenten_2HE");
  EXPECT_EQ(E->frm14_cb6_PanelTyp->Text(), "Aktive_Komponenten_1HE");
  Typ("Aktive_Komponenten_0.5HE");
  EXPECT_EQ(E->frm14_cb6_PanelTyp->Text(), "Aktive_Komponenten_0.5HE");
  // At the bottom the last slot counts as free: a 1 HE component fits into slots 83 and 84.
  Markieren(83);
  Typ("Aktive_Komponenten_1HE");
  EXPECT_EQ(E->frm14_cb6_PanelTyp->Text(), "Aktive_Komponenten_1HE");
  // Clearing slot 9 writes "[leer]" without count and name, keeping the other fields.
  Markieren(9);
  E->frm14_btn6_PanLeer->Click();
  EXPECT_EQ(DateiPipe(1, 4, Eintrag(9), "") + "/" + DateiPipe(1, 5, Eintrag(9), ""), "[leer]/");
  EXPECT_NE(Journal().find("Schrank  Panel geändert (Panel:    Schrank: R42   Löschen? -1)"), String::npos);
  EXPECT_NE(Journal().find("Schrank  Panel geändert (Panel: SW2   Schrank: R42   Löschen? 0)"), String::npos);
  // Three applies (SW2, Bl015, the clear) and three undos give the loaded rack back.
  for (int i = 0; i < 3; ++i) E->frm14_btn6_Reset->Click();
  EXPECT_EQ(Satz(), geladen);
  EXPECT_FALSE(E->frm14_btn6_Reset->Enabled());
  EXPECT_EQ(E->frm14_lbl6_Daten->Caption(), geladen);
  // Nothing reached the database before the store.
  EXPECT_EQ(Spalte("R42", "40_Panels"), DateiPipe(1, 40, FixtureRack(), ""));
  // "Schrankänderungen verwerfen" reloads and releases the own lock.
  E->frm14_btn2_Abbruch->Click();
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_TRUE(E->frm14_cbSchrank->Enabled());
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(RackEditor, StoreAfterApplyReleasesTheLockAndRefreshesTheMainList) {
  Oeffnen();
  H()->FailOnUnexpectedBox = true;
  Markieren(9);
  Typ("Ports");
  Ports("24");
  E->frm14_ed6_Panelname->Text = "P9";
  E->frm14_btn6_Ok2->Click();  // with "Autom. Eintragen" the rack is stored at once
  EXPECT_NE(Spalte("R42", "40_Panels").find("°009°38°0°Ports_24°P9°"), String::npos);
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_FALSE(E->frm14_btn2_Eintragen->Visible());
  EXPECT_NE(Journal().find("Schrank eintragen   Schrank: R42   DB: -1"), String::npos);
  EXPECT_EQ(E->frm14_btnBeenden->Tag, 1);
  E->frm14_btnBeenden->Click();
  EXPECT_FALSE(E->Visible());
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(RackEditor, AnotherWorkstationsLockRefusesEveryChange) {
  std::ofstream(dir / "Kunde" / "kunde.ini", std::ios::binary) << "[SchrEdit]\r\nAutoEintragen=0\r\n";
  Oeffnen();
  H()->FailOnUnexpectedBox = true;
  FremdSperren("R42");
  const String sperre = Spalte("R42", "SCHUTZ");
  Markieren(9);
  Typ("Blindpanel");
  H()->Answer(IDOK, "Aktueller Schutzstatus:\r\r" + sperre);
  E->frm14_btn6_Ok2->Click();
  EXPECT_EQ(H()->Boxes.back().Caption, "Sicherheitshinweis");
  EXPECT_EQ(DateiPipe(1, 4, Eintrag(9), ""), "[leer]");
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), sperre);
  EXPECT_EQ(E->frm13_lblSchutzInfo->Font->Color, TColor(6974207));
  // The rack data grid's input refuses too.
  bool ok = true;
  E->frm14_grd2_Schrank->OnSelectCell(E->frm14_grd2_Schrank, 1, 3, ok);
  ASSERT_TRUE(E->frm14_pan2_Eingabe->Visible());
  E->frm14_cb2_Bereiche->Text = "Dach";
  H()->Answer(IDOK, "kann zur Zeit nicht");
  E->frm14_img2_EingabeOKClick(nullptr);
  EXPECT_EQ(DateiPipe(1, 4, Satz(), ""), "");
  EXPECT_FALSE(E->frm14_pan2_Eingabe->Visible());
  // Deleting is refused as well.
  H()->Answer(IDYES, "komplett löschen");
  H()->Answer(IDOK, "kann zur Zeit nicht");
  E->frm14_btn2_Loeschen->Click();
  EXPECT_EQ(Spalte("R42", "01_Schrankname"), "R42");
  EXPECT_NE(Journal().find("Schrank gelöscht  Schrank: R42   DB: 0"), String::npos);
  // A clear by hand needs right 50.
  Rechte(String(49, '0') + "1" + String(25, '0'));
  H()->Answer(IDOK, "gelöscht.");
  E->frm14_MenuSchrank_SchutzAus->Click();
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_TRUE(H()->ScriptDone());
}

// A rack editor killed after its first change leaves the rack lock: another workstation cannot
// store the rack; the lock goes when its owner stores the rack, or when somebody with right 50
// clears it by hand.
TEST_F(RackEditor, ALockLeftByAKilledEditorGoesWithTheOwnersStoreOrByHand) {
  std::ofstream(dir / "Kunde" / "kunde.ini", std::ios::binary) << "[SchrEdit]\r\nAutoEintragen=0\r\n";
  auto getoetet = [&] {
    const int status = arbeitsplatz::Lauf(Form1, DbName(), [&] {
      Oeffnen();
      Markieren(9);
      Typ("Blindpanel");
      E->frm14_btn6_Ok2->Click();
      raise(SIGKILL);
      return false;
    });
    ASSERT_TRUE(arbeitsplatz::Getoetet(status)) << status;
    ASSERT_NE(Spalte("R42", "SCHUTZ").find("> Kunde  (PC: PC1) - wird zur Zeit bearbeitet"), String::npos);
  };
  auto rechte50 = String(49, '1') + "1" + String(49, '1');

  getoetet();
  const String sperre = Spalte("R42", "SCHUTZ");
  String satz, gefunden;
  ASSERT_EQ(schrank::SchrankLesen("R42", satz), schrank::Gelesen::Da);
  EXPECT_EQ(schrank::SchrankSchreiben(DateiPipe(2, 29, satz, "PC2"), "Meier", "PC2", gefunden),
            schrank::Ablage::Gesperrt);
  EXPECT_EQ(gefunden, sperre);
  // The owner opens the rack, changes it and stores it: the lock is cleared quietly.
  Oeffnen();
  Markieren(9);
  Typ("Blindpanel");
  E->frm14_btn6_Ok2->Click();
  E->frm14_btn2_Eintragen->Click();
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_NE(Spalte("R42", "40_Panels").find("°009°"), String::npos);
  E->frm14_btnBeenden->Click();

  // Another user with right 50 on another computer clears it by hand.
  getoetet();
  Form1->frm1_lblPCName->Caption = "PC2";
  Rechte(rechte50);
  Oeffnen();
  H()->Answer(IDOK, "gelöscht.");
  E->frm14_MenuSchrank_SchutzAus->Click();
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  Form1->frm1_lblPCName->Caption = "PC1";
}

TEST_F(RackEditor, ObserverModeWritesNothingNotEvenTheLock) {
  Oeffnen();
  Form1->frm1_symBeobachter->Tag = 0;
  ASSERT_TRUE(Form1->ObserverMode());
  Markieren(9);
  Typ("Blindpanel");
  H()->Answer(IDOK, "Beobachtermodus");
  E->frm14_btn6_Ok2->Click();
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_FALSE(E->frm14_btn2_Eintragen->Visible());
  H()->Answer(IDOK, "Beobachtermodus");
  E->frm14_MenuSchrank_LoeschSClick(nullptr);
  EXPECT_EQ(DateiPipe(1, 7, Satz(), ""), "c:\\plaene\\lage.bmp");
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(RackEditor, DataGridTakesChoicesAndLeavingWithoutStoringReleasesTheLock) {
  Oeffnen();
  H()->FailOnUnexpectedBox = true;
  TStringGrid* g = E->frm14_grd2_Schrank;
  bool ok = true;
  g->OnSelectCell(g, 1, 2, ok);  // field 3: locations from the table, sorted
  EXPECT_FALSE(ok);
  ASSERT_TRUE(E->frm14_pan2_Eingabe->Visible());
  EXPECT_EQ(E->frm14_cb2_Bereiche->Items->Strings[0], "Dach");
  EXPECT_EQ(E->frm14_cb2_Bereiche->Text(), "Keller");
  EXPECT_TRUE(E->frm14_img2_EingabeEdit->Visible());
  E->frm14_cb2_Bereiche->Text = "Dach|x";
  H()->Answer(IDOK, "nicht erlaubt");
  E->frm14_img2_EingabeOKClick(nullptr);
  E->frm14_cb2_Bereiche->Text = "Dach";
  E->frm14_img2_EingabeOKClick(nullptr);
  EXPECT_EQ(DateiPipe(1, 3, Satz(), ""), "Dach");
  EXPECT_TRUE(E->frm14_btn2_Eintragen->Visible());
  EXPECT_NE(Spalte("R42", "SCHUTZ").find("(PC: PC1)"), String::npos);
  // Field 6: the positions 1 to 50 in order; a bare number is refused.
  g->OnSelectCell(g, 1, 5, ok);
  EXPECT_EQ(E->frm14_cb2_Bereiche->Items->Count, 50);
  EXPECT_EQ(E->frm14_cb2_Bereiche->Items->Strings[1], "2. Position");
  E->frm14_cb2_Bereiche->Text = "7";
  H()->Answer(IDOK, "Gruppenposition");
  E->frm14_img2_EingabeOKClick(nullptr);
  EXPECT_EQ(DateiPipe(1, 6, Satz(), ""), "0");
  E->frm14_img2_EingabeNoClick(nullptr);
  // Field 2 only informs.
  H()->Answer(IDOK, "HE-Anzahl");
  g->OnSelectCell(g, 1, 1, ok);
  // The editor for the choice texts starts through the launcher.
  g->OnSelectCell(g, 1, 20, ok);
  H()->Answer(IDOK, "DB_Editor");
  E->frm14_img2_EingabeEditClick(nullptr);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv[1], "-table=hersteller");
  E->frm14_MenuSchrank_SQL->Click();
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[1].Argv,
            (std::vector<String>{Form1->zProgPfad + "Ternwick_DB_Editor", "-table=schraenke", "-sqlsuche"}));
  // The close box asks; No keeps the window, Yes leaves without storing and releases the lock.
  H()->Answer(IDNO, "Wollen Sie jetzt wirklich den Schrankeditor verlassen");
  H()->CloseBox(E);
  EXPECT_TRUE(E->Visible());
  H()->Answer(IDYES, "Wollen Sie jetzt wirklich den Schrankeditor verlassen");
  H()->CloseBox(E);
  EXPECT_FALSE(E->Visible());
  EXPECT_EQ(Spalte("R42", "SCHUTZ"), "<kein Schutz vorhanden>");
  EXPECT_EQ(Spalte("R42", "03_Standort"), "Keller");
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(RackEditor, ClipboardIsEmptiedOnlyWhenItHoldsAPanelEntry) {
  Clipboard()->AsText = "Notiz des Benutzers";
  Oeffnen();
  EXPECT_EQ(Clipboard()->AsText(), "Notiz des Benutzers");
  Clipboard()->AsText = "|001|42|0|Ports_24|P1||||||||||";
  E->frm14_cbSchrankChange(nullptr);
  EXPECT_EQ(Clipboard()->AsText(), "");
}

}  // namespace
