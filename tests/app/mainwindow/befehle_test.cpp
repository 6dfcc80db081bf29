// The main window's menu commands and tool bar: every guarded command's right, the dialog modes,
// observer mode, the line-type and tracing commands, the export button and the button painter.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/foundation/foundation_fixture.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/befehle.h"
#include "app/reports/xmldialog.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

class CommandsTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("commands_test");
    Form1->zKundePfad = dir.string() + "/";
    Form1->zKonfigPfad = dir.string() + "/";
    Alle();
  }
  void TearDown() override {
    dialoge_.clear();
    FoundationTest::TearDown();
  }
  // Every right but the administrator's, or every right but `ohne`.
  void Alle(int ohne = 0) {
    String rechte = "0" + String(99, '1');
    if (ohne) rechte[ohne - 1] = '0';
    Form1->zAktBenutzer = "|Anna||" + rechte + "|||";
  }
  // A dialog of a later part: a form under its name, with a control that takes its mode. Its modal
  // show records the form's Tag and the mode control's Tag at that moment.
  TForm* Dialog(const char* name, const char* modusFeld = nullptr) {
    auto form = std::make_unique<TForm>(nullptr);
    form->Name = name;
    if (modusFeld) {
      auto* c = new TCheckBox(form.get());
      c->Name = modusFeld;
      c->Parent = form.get();
    }
    TForm* f = form.get();
    H()->SetModalDriver(name, [this, f, modusFeld](TCustomForm*) {
      gezeigt_.push_back(
          {f->Name(), static_cast<int>(f->Tag), modusFeld ? static_cast<int>(f->FindComponent(modusFeld)->Tag) : -1});
      f->ModalResult = mrCancel;
    });
    dialoge_.push_back(std::move(form));
    return f;
  }
  TMenuItem* Item(const char* name) {
    auto* item = dynamic_cast<TMenuItem*>(Form1->FindComponent(name));
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  struct Gezeigt {
    String Form;
    int Tag, Modus;
  };
  std::vector<Gezeigt> gezeigt_;
  std::vector<std::unique_ptr<TForm>> dialoge_;
};

// Command -> right as the rights table of the menu commands names it.
struct Recht {
  const char* Item;
  int Recht;
  const char* Form;
  const char* ModusFeld;
  int FormTag, Modus;
};
const Recht kRechte[] = {
    {"frm1_MenuListeG_Komplett", 11, "Form6", "frm6_chkModusL", 1, 1},
    {"frm1_MenuListeG_Persoenlich", 11, "Form6", "frm6_chkModusL", 1, 99},
    {"frm1_MenuListeG_Aenderung", 11, "Form6", "frm6_chkModusL", 1, 7},
    {"frm1_MenuListeG_DosePat", 11, "Form6", "frm6_chkModusL", 1, 5},
    {"frm1_MenuListeG_Inventar", 11, "Form6", "frm6_chkModusL", 1, 3},
    {"frm1_MenuListeG_GeraetTyp", 11, "Form6", "frm6_chkModusL", 1, 2},
    {"frm1_MenuListeG_GeraetStatus", 11, "Form6", "frm6_chkModusL", 1, 6},
    {"frm1_MenuListeG_Standorte", 11, "Form6", "frm6_chkModusL", 1, 4},
    {"frm1_MenuListeSSch_Liste", 11, "Form6", "frm6_chkModusL", 1, 11},
    {"frm1_MenuStatistik_Typen", 13, "Form21", nullptr, 1, -1},
    {"frm1_MenuStatistik_StatusPort", 13, "Form21", nullptr, 5, -1},
    {"frm1_MenuNetze_Netzschema", 64, "Form30", nullptr, 1, -1},
    {"frm1_MenuNetze_Topologie", 61, "Form24", nullptr, 1, -1},
    {"frm1_MenuNetze_Geraeteverfolgung", 62, "Form25", nullptr, 1, -1},
    {"frm1_MenuNetze_Geraeteskyline", 63, "Form22", nullptr, 0, -1},
    {"frm1_MenuNetze_VerbindungenGebaeude", 65, "Form28", nullptr, 1, -1},
    {"frm1_MenuNetze_Zarazuderud", 66, "Form29", nullptr, 1, -1},
    {"frm1_MenuNetze_LokaleRechner", 67, "Form18", nullptr, 1, -1},
    {"frm1_MenuZusatz_Clienten", 58, "Form16", "frm16_tabReiter", 1, 0},
    {"frm1_MenuZusatz_QHAnfordern", 71, "Form31", nullptr, 1, -1},
    {"frm1_MenuZusatz_QHGezielt", 71, "Form31", nullptr, 2, -1},
    {"frm1_MenuKonfig_OptAllgemein", 4, "Form3", "frm3_tabK_Konfig", 1, 1},
    {"frm1_MenuKonfig_Benutzer", 3, "Form3", "frm3_tabK_Konfig", 1, 2},
    {"frm1_MenuKonfig_GeraeteFarbe", 6, "Form3", "frm3_tabK_Konfig", 1, 3},
    {"frm1_MenuKonfig_StatusFarbe", 8, "Form3", "frm3_tabK_Konfig", 1, 4},
    {"frm1_MenuKonfig_Adressen", 7, "Form3", "frm3_tabK_Konfig", 1, 5},
    {"frm1_MenuKonfig_Tabelle", 8, "Form3", "frm3_tabK_Konfig", 1, 6},
};

TEST_F(CommandsTest, EveryGuardedCommandChecksItsRightBeforeItsDialogOpens) {
  for (const Recht& r : kRechte) {
    SCOPED_TRACE(r.Item);
    Dialog(r.Form, r.ModusFeld);
    // Without the right: the refusal names the right, no dialog opens.
    Alle(r.Recht);
    H()->Answer(IDOK, "Geprüftes Benutzerrecht: " + BenutzerRecht(r.Recht));
    gezeigt_.clear();
    Item(r.Item)->Click();
    EXPECT_TRUE(gezeigt_.empty());
    EXPECT_TRUE(H()->ScriptDone());
    // With it: the dialog opens modally with its tag and mode.
    Alle();
    Item(r.Item)->Click();
    ASSERT_EQ(gezeigt_.size(), 1u);
    EXPECT_EQ(gezeigt_[0].Form, r.Form);
    EXPECT_EQ(gezeigt_[0].Tag, r.FormTag);
    EXPECT_EQ(gezeigt_[0].Modus, r.Modus);
    dialoge_.clear();
  }
  EXPECT_TRUE(H()->Failures.empty());
}

TEST_F(CommandsTest, UnguardedDialogCommandsAndMissingDialogs) {
  // A dialog that does not exist yet is passed over without a message.
  H()->FailOnUnexpectedBox = true;
  Item("frm1_MenuSystem_NetzePruef")->Click();
  Item("frm1_MenuListeG_Komplett")->Click();
  Dialog("Form7", "frm7_btn1_Starten");
  Dialog("Form16", "frm16_tabReiter");
  Item("frm1_MenuSystem_SchraenkeAKPruef")->Click();
  Item("frm1_MenuZusatz_Mitarbeiter")->Click();
  ASSERT_EQ(gezeigt_.size(), 2u);
  EXPECT_EQ(gezeigt_[0].Modus, 3);
  EXPECT_EQ(gezeigt_[1].Modus, 1);
  // Every popup item of the list popup runs its menu item's command.
  Dialog("Form6", "frm6_chkModusL");
  gezeigt_.clear();
  for (const char* name : {"frm1_MenuListeG_Komplett1", "frm1_MenuListeG_Persoenlich1", "frm1_MenuListeG_Aenderung1",
                           "frm1_MenuListeG_DosePatches1", "frm1_MenuListeG_Inventar1", "frm1_MenuListeG_GeraeteTypen1",
                           "frm1_MenuListeG_GeraeteStatus1", "frm1_MenuListeG_Standorte1"})
    Item(name)->Click();
  std::vector<int> modi;
  for (const Gezeigt& g : gezeigt_) modi.push_back(g.Modus);
  EXPECT_EQ(modi, (std::vector<int>{1, 99, 7, 5, 3, 2, 6, 4}));
}

TEST_F(CommandsTest, RackProtectionListShowsTheRackListEvenWithoutTheRight) {
  Alle(11);
  H()->Answer(IDOK, "Geprüftes Benutzerrecht");
  Item("frm1_MenuListeSSch_Liste")->Click();
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 3);
  EXPECT_EQ(Form1->frm1_tabS_Schrank->ActivePageIndex, 5);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(CommandsTest, ObserverModeRefusesTheImports) {
  Dialog("Form5", "frm5_tabAuswahl");
  Form1->frm1_symBeobachter->Tag = 0;
  for (const char* name : {"frm1_MenuDatei_ImportGeraet", "frm1_MenuDatei_ImportGeraetEx", "frm1_MenuXML_ExImport"}) {
    H()->Answer(IDOK, "Sie befinden sich im Beobachtermodus.");
    Item(name)->Click();
  }
  EXPECT_TRUE(gezeigt_.empty());
  EXPECT_TRUE(H()->ScriptDone());
  Form1->frm1_symBeobachter->Tag = 1;
  Item("frm1_MenuDatei_ImportGeraetEx")->Click();
  ASSERT_EQ(gezeigt_.size(), 1u);
  EXPECT_EQ(gezeigt_[0].Modus, 2);
}

TEST_F(CommandsTest, TheXmlCommandOpensTheXmlDialogOnItsExportPage) {
  Item("frm1_MenuDatei_ExImXML")->Click();  // a program without the dialog passes over
  Form1->zKundeIni = dir.string() + "/kunde.ini";
  Form10 = new TForm10(nullptr);
  Form10->frm10_tabAuswahl->Tag = 1;
  Item("frm1_MenuDatei_ExImXML")->Click();
  EXPECT_TRUE(Form10->Visible);
  EXPECT_EQ(Form10->Tag, 1);
  EXPECT_EQ(Form10->frm10_tabAuswahl->ActivePageIndex, 0);
  Form10->Close();
  EXPECT_TRUE(Form1->Enabled);
  delete Form10;
  Form10 = nullptr;
}

TEST_F(CommandsTest, OptionSectionsAndTablesPage) {
  TForm* konfig = Dialog("Form3", "frm3_tabK_Konfig");
  auto* tabelle = new TButton(konfig);
  tabelle->Name = "frm3_btnK_Tabelle";
  Item("frm1_MenuKonfig_OptNetzwerk")->Click();
  EXPECT_EQ(Item("frm1_MenuKonfig_OptAllgemein")->Tag, 2);  // the dialog reads and resets it
  ASSERT_EQ(gezeigt_.size(), 1u);
  EXPECT_EQ(gezeigt_[0].Modus, 1);
  Item("frm1_MenuKonfig_Tabelle")->Click();
  EXPECT_EQ(tabelle->Tag, 999);
  EXPECT_EQ(gezeigt_.back().Modus, 6);
}

TEST_F(CommandsTest, LineTypeCommandsWriteTheirListAndResetTheTag) {
  Dialog("Form24");
  auto leitung = [this] { return TIniFile(Form1->zKundePfad + "kunde.ini").ReadString("Topologie", "Leitung", ""); };
  Item("frm1_MenuNetze_LWL")->Click();
  EXPECT_EQ(leitung(), "|LWL|");
  Item("frm1_MenuNetze_AlleLeitungstypen")->Click();
  EXPECT_EQ(leitung(), "|Port|LWL|Sonstige|");
  Item("frm1_MenuNetze_Kupfer")->Click();
  EXPECT_EQ(leitung(), "|Port|");
  EXPECT_EQ(gezeigt_.size(), 3u);
  // Refused: nothing written, the tag not left behind.
  Alle(61);
  H()->Answer(IDOK, "Geprüftes Benutzerrecht");
  Item("frm1_MenuNetze_Sonstige")->Click();
  EXPECT_EQ(leitung(), "|Port|");
  EXPECT_EQ(Item("frm1_MenuNetze_AlleLeitungstypen")->Tag, 0);
}

TEST_F(CommandsTest, TracingHandsTheRackEditorToTheStartTimer) {
  TForm* verfolgung = Dialog("Form25");
  Item("frm1_MenuNetze_Geraeteverfolgung")->Click();
  EXPECT_FALSE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 2);
  H()->SetModalDriver("Form25", [](TCustomForm* d) {
    Form1->FindComponent("frm1_MenuNetze_Geraeteverfolgung")->Tag = 1;
    d->ModalResult = mrCancel;
  });
  Item("frm1_MenuNetze_Geraeteverfolgung")->Click();
  EXPECT_TRUE(Form1->frm1_tmrPrgStart->Enabled);
  EXPECT_EQ(Form1->frm1_tmrPrgStart->Tag, 3);
  EXPECT_EQ(Item("frm1_MenuNetze_Geraeteverfolgung")->Tag, 0);
  (void)verfolgung;
}

TEST_F(CommandsTest, RecentDevicesAreClearedOnlyAfterYes) {
  Form1->frm1_lb1_GeraAkt->Items->Add("PC-01");
  H()->Answer(IDNO, "Wollen Sie die Liste der zuletzt benutzten Geräte löschen?");
  Item("frm1_MenuListeG_AktGeraetLoe")->Click();
  EXPECT_EQ(Form1->frm1_lb1_GeraAkt->Items->Count, 1);
  H()->Answer(IDYES, "zuletzt benutzten");
  Item("frm1_MenuListeG_AktGeraetLoe")->Click();
  EXPECT_EQ(Form1->frm1_lb1_GeraAkt->Items->Count, 0);
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitsabfrage");
}

TEST_F(CommandsTest, NetworkTextFileToggle) {
  Item("frm1_MenuNetze_Textdatei1")->Click();
  EXPECT_TRUE(Form1->oInTextfile);
  EXPECT_TRUE(Item("frm1_MenuNetze_Textdatei1")->Checked);
  Item("frm1_MenuNetze_Textdatei1")->Click();
  EXPECT_FALSE(Form1->oInTextfile);
}

// Items without a name of their own run the command they share: the rack editor from the settings
// menu, the marked device's record from the devices menu, the clipboard viewer from the input menu.
TEST_F(CommandsTest, UnnamedItemsRunTheCommandTheyShare) {
  int editor = 0;
  Oeffner().Schrankeditor = [&editor](int aufrufer) { editor = aufrufer; };
  auto zwischenablage = [] { return dynamic_cast<TForm*>(Application->FindComponent("frmZwischenablage")); };
  if (TForm* z = zwischenablage()) z->Hide();
  // No device row marked: the record command answers with its hint.
  Form1->frm1_grd1_GListe->Row = 0;
  struct Fall {
    const char* Menue;
    const char* Caption;
    std::function<void()> Erwarten;
    std::function<bool()> Lief;
  } faelle[] = {
      {"frm1_MenuKonfig", "Schran&kverwaltung...", [] {}, [&editor] { return editor == 1; }},
      {"frm1_MenuGeraet", "Akt&uelle Geräteinfo", [this] { H()->Answer(IDOK, "Bitte markieren Sie erst im Reiter"); },
       [this] { return H()->ScriptDone(); }},
      {"frm1_MenuGeraet_Eingabe", "&Zwischenablage (Clipboard)...", [] {},
       [&zwischenablage] { return zwischenablage() && zwischenablage()->Visible; }},
      // The plan field's input opens on the site plan choice at once, without asking which plan;
      // the site tab it shows names the missing row.
      {"frm1_MenuGeraet", "Gerätestandort einge&ben",
       [this] {
         H()->CancelDialog();
         H()->Answer(IDOK, "Index falsch iRow: 0");
       },
       [this] {
         H()->AdvanceClock(300);
         return !H()->Dialogs.empty() && H()->Dialogs.back().Title == "Standortplan auswählen" && H()->Popups.empty() &&
                Form1->frm1_tabG_Geraete->ActivePageIndex == 1;
       }},
  };
  for (const Fall& f : faelle) {
    TMenuItem* menue = Item(f.Menue);
    TMenuItem* item = nullptr;
    for (int i = 0; menue && i < menue->Count; ++i)
      if (menue->Items[i]->Caption == f.Caption) item = menue->Items[i];
    ASSERT_NE(item, nullptr) << f.Caption;
    f.Erwarten();
    EXPECT_FALSE(f.Lief()) << f.Caption;
    item->Click();
    EXPECT_TRUE(f.Lief()) << f.Caption;
  }
  Oeffner().Schrankeditor = nullptr;
}

// "&Mandantenliste..." shows the tenant tab's list: from the lists menu as "Mandanten&verwaltung..."
// does, from the list popup with the hint of "Mandant &wechseln".
TEST_F(CommandsTest, TenantListItemsShowTheTenantList) {
  for (const char* name : {"frm1_MenuListe_Mandanten", "frm1_MenuListe_Mandanten1"}) {
    SCOPED_TRACE(name);
    TMenuItem* item = Item(name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, "&Mandantenliste...");
    Form1->frm1_tabAuswahl->ActivePageIndex = 0;
    Form1->frm1_tabM_Mandant->ActivePageIndex = 1;
    const bool popup = String(name).back() == '1';
    if (popup) H()->Answer(IDOK, "Wählen Sie den gewünschten Mandanten aus");
    item->Click();
    EXPECT_TRUE(H()->ScriptDone());
    EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 1);
    EXPECT_EQ(Form1->frm1_tabM_Mandant->ActivePageIndex, 0);
  }
  EXPECT_EQ(Item("frm1_MenuListe_Mandanten")->Parent, Item("frm1_MenuListen"));
}

// The full component editor: from the rack menu and from the settings menu, behind right 34,
// caller tag 1, call mode 0 (edit) and no preset.
TEST_F(CommandsTest, ComponentEditorEntriesCheckTheirRightAndOpenTheFullEditor) {
  struct Aufruf {
    int Tag, Modus;
    String Vorgabe;
  };
  std::vector<Aufruf> aufrufe;
  const auto alt = Oeffner().AKEditor;
  Oeffner().AKEditor = [&aufrufe](int tag, int modus, const String& vorgabe) {
    aufrufe.push_back({tag, modus, vorgabe});
  };
  TMenuItem* einstellungen = nullptr;
  for (int i = 0; i < Item("frm1_MenuKonfig")->Count; ++i)
    if (Item("frm1_MenuKonfig")->Items[i]->Caption == "&Komponentenverwaltung...")
      einstellungen = Item("frm1_MenuKonfig")->Items[i];
  ASSERT_NE(einstellungen, nullptr);
  for (TMenuItem* item : {Item("frm1_MenuSchrank_AKEditor"), einstellungen}) {
    SCOPED_TRACE(item->Caption());
    aufrufe.clear();
    Alle(34);
    H()->Answer(IDOK, "Geprüftes Benutzerrecht: S 34  AK-Komponenten editieren");
    item->Click();
    EXPECT_TRUE(H()->ScriptDone());
    EXPECT_TRUE(aufrufe.empty());
    Alle();
    item->Click();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].Tag, 1);
    EXPECT_EQ(aufrufe[0].Modus, 0);
    EXPECT_EQ(aufrufe[0].Vorgabe, "");
  }
  // A program without the editor passes the entry over.
  Oeffner().AKEditor = nullptr;
  Item("frm1_MenuSchrank_AKEditor")->Click();
  Oeffner().AKEditor = alt;
}

// Each command stands once in the menu bar, at its place: no submenu holds two items of one
// caption, and the items the tabs created under their names are the ones the bar shows.
TEST_F(CommandsTest, EveryMenuItemStandsOnceAtItsPlace) {
  std::function<void(TMenuItem*)> pruefen = [&](TMenuItem* menue) {
    std::map<String, int> captions;
    for (int i = 0; i < menue->Count; ++i) {
      TMenuItem* item = menue->Items[i];
      if (item->Caption != "-") {
        EXPECT_EQ(++captions[item->Caption], 1) << menue->Caption() << " > " << item->Caption();
      }
      pruefen(item);
    }
  };
  pruefen(Form1->frm1_Menu1->Items);
  struct Platz {
    const char* Name;
    const char* Menue;
    int Index;
  } plaetze[] = {
      {"frm1_MenuBearbeitenG_SucheDirekt", "frm1_MenuBearbeiten", 0},
      {"frm1_MenuBearbeitenG_SucheErweitert", "frm1_MenuBearbeiten", 1},
      {"frm1_MenuBearbeitenG_ZWKopie", "frm1_MenuBearbeiten", 12},
      {"frm1_MenuBearbeiten_ZW", "frm1_MenuBearbeiten", 14},
      {"frm1_MenuBearbeitenG_FilterK", "frm1_MenuBearbeitenG_KomplettAkt", -1},
      {"frm1_MenuBearbeitenG_Aktualisieren", "frm1_MenuBearbeiten", 5},
      {"frm1_MenuBearbeitenG_KomplettAkt", "frm1_MenuBearbeitenG_Aktualisieren", 0},
      {"frm1_MenuBearbeitenG_GeraetAkt", "frm1_MenuBearbeitenG_Aktualisieren", 3},
      {"frm1_MenuGeraet_Schutz", "frm1_MenuGeraet", 9},
      {"frm1_MenuGeraet_SchutzSetAkt", "frm1_MenuGeraet_Schutz", 0},
      {"frm1_MenuGeraet_SchutzDelAlle", "frm1_MenuGeraet_Schutz", 7},
      {"frm1_MenuGeraet_SchutzReiterF", "frm1_MenuGeraet_Schutz", 9},
      {"frm1_MenuGeraet_SchutzReiterG", "frm1_MenuGeraet_Schutz", 10},
      {"frm1_MenuGeraet_SchutzListe", "frm1_MenuGeraet_Schutz", 13},
      {"frm1_MenuGeraet_EingabeNo", "frm1_MenuGeraet_Eingabe", 1},
      {"frm1_MenuGeraet_EingabeZW", "frm1_MenuGeraet_Eingabe", 6},
  };
  for (const Platz& p : plaetze) {
    SCOPED_TRACE(p.Name);
    TMenuItem* item = Item(p.Name);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->OnClick || item->Count > 0);
    if (p.Index < 0) {
      // Beside its sibling, in the same submenu.
      EXPECT_EQ(item->Parent, Item(p.Menue)->Parent);
    } else {
      ASSERT_EQ(item->Parent, Item(p.Menue));
      EXPECT_EQ(item->Parent->Items[p.Index], item);
    }
  }
  EXPECT_EQ(Form1->FindComponent("frm1_MenuBearbeitenG_SucheErw"), nullptr);
  // The submenu "A&ktualisieren" carries the name the list load disables; no item of its own
  // "Liste &aktualisieren" stands beside it.
  EXPECT_EQ(Item("frm1_MenuBearbeitenG_Aktualisieren")->Caption(), "A&ktualisieren");
  for (int i = 0; i < Item("frm1_MenuBearbeiten")->Count; ++i)
    EXPECT_NE(Item("frm1_MenuBearbeiten")->Items[i]->Caption(), "Liste &aktualisieren");
}

TEST_F(CommandsTest, MenuBarHasItsMenusInOrderWithTitleAndFillerTags) {
  std::vector<String> titel;
  for (int i = 0; i < Form1->frm1_Menu1->Items->Count; ++i)
    titel.push_back(Form1->frm1_Menu1->Items->Items[i]->Caption);
  EXPECT_EQ(titel, (std::vector<String>{"&Datei", "&Bearbeiten", "&Listen", "&Mandanten", "&Geräte", "&Eingabe",
                                        "&Schränke", "&Netze", "&Tools", "&Eigenschaften", "&Hilfe", "Pseudomenu"}));
  EXPECT_EQ(Item("frm1_MenuDatei")->Tag, 9999);
  EXPECT_EQ(Item("frm1_MenuPseudo")->Tag, 9998);
  EXPECT_FALSE(Item("frm1_MenuPseudo")->Enabled);
  // Items the window created before keep their objects and move to their places.
  EXPECT_EQ(Form1->frm1_MenuDatei_Beenden->Parent, Form1->frm1_MenuDatei);
  EXPECT_EQ(Form1->frm1_MenuDatei->Items[Form1->frm1_MenuDatei->Count - 1], Form1->frm1_MenuDatei_Beenden);
  EXPECT_EQ(Form1->frm1_MenuDB->Parent, Form1->frm1_MenuKonfig);
  EXPECT_EQ(Form1->frm1_MenuZusatz_Debug->Parent, Form1->frm1_MenuZusatz_Admin);
  EXPECT_EQ(Form1->frm1_MenuDB_DBReset->Parent->Items[1], Form1->frm1_MenuDB_DBReset);
}

class ToolBarTest : public CommandsTest {
 protected:
  TToolButton* Knopf(const char* name) { return dynamic_cast<TToolButton*>(Form1->FindComponent(name)); }
  // The colour inside a button, away from its frame, caption and symbol.
  TColor Innen(const char* name) {
    TBitmap* img = H()->PaintControl(Form1->frm1_ToolBar1);
    const TRect r = Knopf(name)->BoundsRect;
    return img->Canvas->Pixels[r.Left + 3][r.Top + 3];
  }
  TColor Rand(const char* name) {
    TBitmap* img = H()->PaintControl(Form1->frm1_ToolBar1);
    const TRect r = Knopf(name)->BoundsRect;
    return img->Canvas->Pixels[r.Left][r.Top + 10];
  }
};

TEST_F(ToolBarTest, SixteenButtonsInTheirOrder) {
  const char* namen[] = {"frm1_symStart",   "frm1_symBeobachter", "frm1_symExport",      "frm1_symListe",
                         "frm1_symMandant", "frm1_symGeraet",     "frm1_symSuchen",      "frm1_symXML",
                         "frm1_symSchrank", "frm1_symSchrankGrp", "frm1_symSchrankEdit", "frm1_symNetz",
                         "frm1_symKonfig",  "frm1_symSchloss",    "frm1_symHilfe",       "frm1_symDebug"};
  ASSERT_EQ(Form1->frm1_ToolBar1->ButtonCount, 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Form1->frm1_ToolBar1->Buttons[i]->Name(), namen[i]);
  EXPECT_EQ(Knopf("frm1_symExport")->Style, tbsDropDown);
  EXPECT_EQ(Knopf("frm1_symExport")->Tag, 1);
  EXPECT_FALSE(Knopf("frm1_symDebug")->Visible);
  EXPECT_EQ(Form1->frm1_symBeobachter, Knopf("frm1_symBeobachter"));
  // 60 pixels a button, a drop-down button its arrow more, one after the other: the fifteen visible
  // buttons end left of the help links at the top edge (970 at the default size).
  int x = 0;
  for (int i = 0; i < 15; ++i) {
    TToolButton* b = Form1->frm1_ToolBar1->Buttons[i];
    EXPECT_EQ(b->Left, x) << b->Name();
    EXPECT_EQ(b->Width, b->Style == tbsDropDown ? 60 + TToolButton::DropDownArrowWidth : 60) << b->Name();
    x += b->Width;
  }
  EXPECT_LE(x, 960);
}

// The user bar: user, observer marker, "Computer:" and the computer's name side by side.
TEST_F(ToolBarTest, UserBarLabelsStandSideBySide) {
  Form1->frm1_lblBeModus->Visible = true;
  const char* namen[] = {"frm1_lblBenutzer", "frm1_lblBeModus", "frm1_lblPCName1", "frm1_lblPCName"};
  int rechts = 0;
  for (const char* name : namen) {
    auto* l = dynamic_cast<TLabel*>(Form1->FindComponent(name));
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->Parent, Form1->frm1_panBenutzer) << name;
    EXPECT_GE(l->Left, rechts) << name;
    rechts = l->Left + l->Width;
  }
}

TEST_F(ToolBarTest, ButtonsArePaintedInTheirAreaAndStateColours) {
  Form1->oMenueFormCol = true;
  Form1->iHGFarbe = clWhite;
  EXPECT_EQ(Innen("frm1_symMandant"), RGB(255, 255, 238));
  EXPECT_EQ(Innen("frm1_symGeraet"), RGB(238, 255, 238));
  EXPECT_EQ(Innen("frm1_symSchrankEdit"), RGB(221, 238, 255));
  EXPECT_EQ(Innen("frm1_symNetz"), RGB(255, 221, 255));
  EXPECT_EQ(Innen("frm1_symSchloss"), RGB(239, 239, 222));
  EXPECT_EQ(Innen("frm1_symHilfe"), RGB(255, 244, 208));
  EXPECT_EQ(Innen("frm1_symExport"), clWhite);
  // Observer mode on: the button is pressed down, with its red frame.
  Form1->frm1_symBeobachterClick(nullptr);
  EXPECT_TRUE(Knopf("frm1_symBeobachter")->Down);
  EXPECT_EQ(Innen("frm1_symBeobachter"), RGB(255, 251, 240));
  EXPECT_EQ(Rand("frm1_symBeobachter"), clRed);
  // A disabled button, and every button while the window is disabled.
  Knopf("frm1_symHilfe")->Enabled = false;
  EXPECT_EQ(Innen("frm1_symHilfe"), RGB(238, 238, 238));
  Form1->Enabled = false;
  EXPECT_EQ(Innen("frm1_symMandant"), RGB(238, 238, 238));
  Form1->Enabled = true;
  // Without the family colours every button takes the window background.
  Form1->oMenueFormCol = false;
  Form1->iHGFarbe = RGB(250, 250, 250);
  EXPECT_EQ(Innen("frm1_symMandant"), RGB(250, 250, 250));
}

// While a modal dialog disables the window, every symbol is the image list's grey disabled look on
// the light grey button, pixel for pixel, with no black left in it.
TEST_F(ToolBarTest, SymbolsOfTheDisabledWindowAreGreyedNotBlack) {
  Form1->Enabled = false;
  TBitmap* img = H()->PaintControl(Form1->frm1_ToolBar1);
  Form1->Enabled = true;
  TImageList* liste = Form1->frm1_imgSymbole;
  ASSERT_NE(liste, nullptr);
  for (int i = 0; i < 15; ++i) {
    TToolButton* b = Form1->frm1_ToolBar1->Buttons[i];
    TBitmap soll;
    soll.SetSize(16, 16);
    soll.Canvas->Brush->Color = RGB(238, 238, 238);
    soll.Canvas->FillRect(TRect(0, 0, 16, 16));
    liste->Draw(soll.Canvas, 0, 0, b->ImageIndex, false);
    const TRect r = b->BoundsRect;
    const int breite = r.Width() - (b->Style == tbsDropDown ? 15 : 0);
    const int x0 = r.Left + breite / 2 - 8, y0 = r.Top + 5;
    int grau = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const TColor p = img->Canvas->Pixels[x0 + x][y0 + y];
        ASSERT_EQ(p, soll.Canvas->Pixels[x][y]) << b->Name() << " at " << x << "," << y;
        ASSERT_NE(p, clBlack) << b->Name();
        grau += p == RGB(128, 128, 128);
      }
    EXPECT_GT(grau, 0) << b->Name();
  }
}

TEST_F(ToolBarTest, ExportOnTheStartPageAndTheTabButtons) {
  H()->Answer(IDOK, "Im aktuellen Reiter ist ein Export nicht möglich.");
  dynamic_cast<TMenuItem*>(Form1->FindComponent("Export_TXT"))->Click();
  EXPECT_EQ(Knopf("frm1_symExport")->Tag, 1);  // the chosen format is used once
  EXPECT_TRUE(H()->ScriptDone());

  Knopf("frm1_symGeraet")->Click();
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 2);
  H()->Answer(IDOK, "Sie sind bereits auf dem Reiter 'Geräte'.");
  Knopf("frm1_symGeraet")->Click();
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitshinweis");
  Form1->frm1_tabG_Geraete->ActivePageIndex = 8;
  Knopf("frm1_symGeraet")->Click();
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 0);
  Knopf("frm1_symMandant")->Click();
  EXPECT_EQ(Form1->frm1_tabAuswahl->ActivePageIndex, 1);
  H()->Answer(IDOK, "Sie sind bereits auf dem Reiter 'Mandanten'.");
  Knopf("frm1_symMandant")->Click();
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace
