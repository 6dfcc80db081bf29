// Velorin_5: its start under its own title and lock, the symbol panels switched by panel code,
// mouse moves and page changes, option 28 and the setting in kunde.ini, and a picture's command.
#include "previous/symbolpanels.h"

#include <filesystem>
#include <set>

#include "app/config/konfig/optionen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/konfiguration.h"
#include "app/mainwindow/programmstart.h"
#include "app/mainwindow/start_fixture.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"
#include "support/platzhalter.h"

using namespace velorin6;
using namespace velorin5;

namespace {

class Velorin5 : public StartTest {
 protected:
  void Starten() {
    ASSERT_EQ(ProgrammStart(kTitel, SymbolpanelsAnlegen), 0);
    ASSERT_NE(Form1, nullptr);
    p = Symbolpanels();
    ASSERT_NE(p, nullptr);
  }
  TToolButton* Knopf(const char* name) { return dynamic_cast<TToolButton*>(Form1->FindComponent(name)); }
  int Oben() { return Form1->frm1_ToolBar1->Top + Form1->frm1_ToolBar1->Height + 3; }

  TSymbolpanels* p = nullptr;
};

TEST_F(Velorin5, StartsUnderItsOwnTitleWithThePanelsPlaced) {
  Starten();
  EXPECT_EQ(Application->Title, "Velorin 5");
  EXPECT_EQ(Form1->Caption(), "Velorin 5");
  EXPECT_EQ(Form1->zProgTitel, "Velorin 5");
  // The single copy was locked under the program's own title.
  EXPECT_TRUE(Da(root + "/run/velorin/Velorin 5.lock"));
  EXPECT_FALSE(Da(root + "/run/velorin/Velorin 6.lock"));
  EXPECT_EQ(p->Sichtbar(), nullptr);
  for (int code : {0, 1, 3, 4, 5, 6, 7}) {
    EXPECT_EQ(p->Panel(code)->Top, Oben()) << code;
    EXPECT_EQ(p->Panel(code)->Height, 23) << code;
  }
  // The areas below keep their distances under the strip; the database panel on the start page
  // stays where it is.
  EXPECT_EQ(Form1->frm1_panMdtInfo->Top, Oben() + 23 + 4);  // 4 below the strip as below the tool bar
  EXPECT_EQ(Form1->frm1_panDBank->Top, 4);
  // Left edges: 13 pixels right of the button, or ending with it (shifted by the same 13).
  TToolButton* mandant = Knopf("frm1_symMandant");
  ASSERT_NE(mandant, nullptr);
  EXPECT_EQ(p->frm1_panSymboleM->Left, mandant->Left + 13);
  TToolButton* hilfe = Knopf("frm1_symHilfe");
  ASSERT_NE(hilfe, nullptr);
  EXPECT_EQ(p->frm1_panSymboleH->Left + p->frm1_panSymboleH->Width, hilfe->Left + 13 + hilfe->Width);
  // The hint of the manual's picture as the previous release has it.
  EXPECT_EQ(p->Bild("frm1_imgH_Handbuch")->Hint(), "Gerätepatches");
}

TEST_F(Velorin5, PanelCodesShowOnePanelAtMost) {
  Starten();
  TToolButton* geraet = Knopf("frm1_symGeraet");
  ASSERT_NE(geraet, nullptr);
  // clang-format off
  struct Fall {
    int code;
    TPanel* sichtbar;
  } faelle[] = {
      {1, p->frm1_panSymboleM}, {0, p->frm1_panSymboleG}, {3, p->frm1_panSymboleS}, {2, p->frm1_panSymboleS},
      {4, p->frm1_panSymboleN}, {9, p->frm1_panSymboleN}, {5, p->frm1_panSymboleT}, {6, p->frm1_panSymboleH},
      {7, p->frm1_panSymboleK}, {-1, nullptr},          {2, nullptr},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    geraet->Tag = f.code;
    p->frm1_symGeraetMouseMove(geraet, TShiftState(), 0, 0);
    EXPECT_EQ(p->Sichtbar(), f.sichtbar) << f.code;
    EXPECT_EQ(geraet->Tag, 0);
  }
}

TEST_F(Velorin5, MouseMovesAndPageChangesChooseThePanel) {
  Starten();
  struct Fall {
    TControl* ueber;
    TPanel* sichtbar;
  } faelle[] = {
      {Knopf("frm1_symMandant"), p->frm1_panSymboleM}, {Knopf("frm1_symSuchen"), p->frm1_panSymboleG},
      {Knopf("frm1_symNetz"), p->frm1_panSymboleN},    {Knopf("frm1_symExport"), nullptr},
      {Knopf("frm1_symGeraet"), p->frm1_panSymboleG},  {Knopf("frm1_symSchrank"), p->frm1_panSymboleS},
      {Knopf("frm1_symKonfig"), p->frm1_panSymboleK},  {Knopf("frm1_symSchloss"), p->frm1_panSymboleT},
      {Knopf("frm1_symHilfe"), p->frm1_panSymboleH},   {Form1->frm1_panNetze, p->frm1_panSymboleN},
  };
  for (const Fall& f : faelle) {
    ASSERT_NE(f.ueber, nullptr);
    ASSERT_TRUE(f.ueber->OnMouseMove) << f.ueber->Name();
    f.ueber->OnMouseMove(f.ueber, TShiftState(), 3, 3);
    EXPECT_EQ(p->Sichtbar(), f.sichtbar) << f.ueber->Name();
  }
  // Pages: start = help, tenants, devices, racks; a later page keeps the panel.
  const std::pair<int, TPanel*> seiten[] = {
      {1, p->frm1_panSymboleM}, {0, p->frm1_panSymboleH}, {3, p->frm1_panSymboleS}, {2, p->frm1_panSymboleG}};
  for (const auto& [seite, panel] : seiten) {
    Form1->frm1_tabAuswahl->ActivePageIndex = seite;
    Form1->frm1_tabAuswahl->OnChange(Form1->frm1_tabAuswahl);
    EXPECT_EQ(p->Sichtbar(), panel) << seite;
    EXPECT_EQ(Knopf("frm1_symGeraet")->Tag, 0);
  }
  p->frm1_tabAuswahlChange(nullptr);  // page 2 again: devices
  EXPECT_EQ(p->Sichtbar(), p->frm1_panSymboleG);
}

TEST_F(Velorin5, Option28SwitchesThePanelsOffAndOn) {
  Starten();
  const int seiten = Form1->frm1_tabAuswahl->Top;
  const int mandant = Form1->frm1_panMdtInfo->Top;
  OptionSetzen(28, "0");
  EXPECT_EQ(OptionWert(28), "0");
  for (int code : {0, 1, 3, 4, 5, 6, 7}) EXPECT_EQ(p->Panel(code)->Height, 0);
  // Without the strip the areas move up by its height and gap.
  EXPECT_EQ(Form1->frm1_tabAuswahl->Top, seiten - 26);
  EXPECT_EQ(Form1->frm1_panMdtInfo->Top, mandant - 26);
  Knopf("frm1_symMandant")->OnMouseMove(nullptr, TShiftState(), 0, 0);
  EXPECT_EQ(p->Sichtbar(), nullptr);  // the handlers change nothing while off
  // Anything that does not read as no turns them on again; a panel shows with the next move.
  for (const char* wert : {"-1", "ja"}) {
    OptionSetzen(28, "0");
    OptionSetzen(28, wert);
    EXPECT_EQ(OptionWert(28), "-1");
    EXPECT_EQ(p->frm1_panSymboleG->Height, 23);
    EXPECT_EQ(Form1->frm1_tabAuswahl->Top, seiten);
  }
  Knopf("frm1_symMandant")->OnMouseMove(nullptr, TShiftState(), 0, 0);
  EXPECT_EQ(p->Sichtbar(), p->frm1_panSymboleM);
}

// The shipped options file: Velorin_6's list with option 28 the yes/no option "Symbolpanel".
TEST_F(Velorin5, TheShippedOptionsFileOffersTheSymbolPanelsAsOption28) {
  Starten();
  std::filesystem::create_directories(Form1->zKonfigPfad.c_str());
  std::filesystem::copy_file(VELORIN_FIXTURES "/../../data/Optionen_KX5.dat",
                             (Form1->zKonfigPfad + "Optionen_KX5.dat").c_str(),
                             std::filesystem::copy_options::overwrite_existing);
  Form3->frm3_btnK_Optionen_AktuellClick(nullptr);
  TTreeView* baum = Form3->frm3_trvK_Optionen;
  int gefunden = 0;
  for (int i = 0; i < baum->Items->Count; ++i) gefunden += baum->Items->Item[i]->Text() == "028  Symbolpanel";
  EXPECT_EQ(gefunden, 1);
  const TStrings* memo = Form3->frm3_memK_Optionen_Daten->Lines;
  String zeile;
  for (int i = 0; i < memo->Count; ++i)
    if (String(memo->Strings[i]).find("|028|") == 0) zeile = memo->Strings[i];
  EXPECT_EQ(DateiPipe(1, 3, zeile, ""), "2");   // a check box
  EXPECT_EQ(DateiPipe(1, 9, zeile, ""), "-1");  // the panels are on
}

// Every option's caption (number and text) of the shipped options files fits the option tree
// beside a vertical scroll bar, in the tree's font.
TEST_F(Velorin5, EveryOptionCaptionFitsTheOptionTree) {
  Starten();
  std::filesystem::create_directories(Form1->zKonfigPfad.c_str());
  for (const char* datei : {"Optionen_KX5.dat", "Optionen_kx6.dat"}) {
    std::filesystem::copy_file(VELORIN_FIXTURES "/../../data/" + std::string(datei),
                               (Form1->zKonfigPfad + "Optionen_KX5.dat").c_str(),
                               std::filesystem::copy_options::overwrite_existing);
    Form3->frm3_btnK_Optionen_AktuellClick(nullptr);
    TTreeView* baum = Form3->frm3_trvK_Optionen;
    baum->FullExpand();
    TBitmap bild;
    bild.SetSize(10, 10);
    bild.Canvas->Font->Assign(baum->Font);
    const int rand = baum->ClientWidth - 17;  // a vertical scroll bar when the tree is open
    int optionen = 0;
    for (int i = 0; i < baum->Items->Count; ++i) {
      TTreeNode* n = baum->Items->Item[i];
      if (n->Level == 0) continue;
      ++optionen;
      const int rechts = n->DisplayRect(true).Left + 2 + bild.Canvas->TextWidth(n->Text());
      EXPECT_LE(rechts, rand) << datei << ": " << n->Text();
    }
    EXPECT_GT(optionen, 40) << datei;
  }
}

TEST_F(Velorin5, TheSettingIsReadAtShowAndWrittenAtClose) {
  std::filesystem::create_directories(prog + "Kunde");
  TIniFile(String(prog + "Kunde/kunde.ini")).WriteBool("Anzeige", "Symbolpanel", false);
  Starten();
  EXPECT_FALSE(p->oSymbolpanel);
  EXPECT_EQ(p->frm1_panSymboleK->Height, 0);
  OptionSetzen(28, "-1");
  TCloseAction a = caFree;
  Form1->OnClose(Form1, a);
  EXPECT_EQ(TIniFile(String(prog + "Kunde/kunde.ini")).ReadString("Anzeige", "Symbolpanel", ""), "1");
}

TEST_F(Velorin5, APictureRunsItsCommandByName) {
  Starten();
  TControl* ordner = p->Bild("frm1_imgH_Ordner");
  ASSERT_NE(ordner, nullptr);
  ASSERT_TRUE(ordner->OnClick);
  launcher->Calls.clear();
  ordner->OnClick(ordner);
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv.back(), Form1->zProgPfad);
  // A command the main window does not have is passed over.
  for (const char* name : {"frm1_imgN_ScannerInt", "frm1_imgT_ZizoVezu"}) p->Bild(name)->OnClick(nullptr);
}

// Every picture of the panels shows the symbol of its command, drawn from the program's symbol list;
// the two buttons of the previous release stand in their groups and run their commands.
TEST_F(Velorin5, PicturesShowTheirCommandsSymbolsAndTheTwoButtonsStandInTheirGroups) {
  Starten();
  for (int code : {0, 1, 3, 4, 5, 6, 7}) {
    TPanel* panel = p->Panel(code);
    for (int i = 0; i < panel->ControlCount; ++i) {
      auto* bild = dynamic_cast<TImage*>(panel->Controls[i]);
      ASSERT_NE(bild, nullptr);
      TBitmap* b = bild->Picture->Bitmap();
      ASSERT_EQ(b->Width, 16) << bild->Name();
      EXPECT_EQ(bild->Cursor, crHandPoint) << bild->Name();
      // A drawn symbol: not empty, no placeholder.
      std::set<uint32_t> farben;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) farben.insert(b->ScanLine(y)[x]);
      EXPECT_GE(farben.size(), 2u) << bild->Name();
      EXPECT_EQ(platzhalter::Kacheln().count(platzhalter::Schluessel(b)), 0u) << bild->Name();
    }
  }
  TBitmap rechner;
  kit::SymbolBitmap(&rechner, 93);
  EXPECT_EQ(platzhalter::Schluessel(dynamic_cast<TImage*>(p->Bild("frm1_imgT_Taschenrechner"))->Picture->Bitmap()),
            platzhalter::Schluessel(&rechner));

  // "Templates" behind "Suchen", "AK Editor" behind "Gruppen"; each switches its group's panel.
  TToolBar* leiste = Form1->frm1_ToolBar1;
  auto platz = [&](const char* name) {
    for (int i = 0; i < leiste->ButtonCount; ++i)
      if (leiste->Buttons[i]->Name == name) return i;
    return -1;
  };
  EXPECT_EQ(platz("frm1_symTemplate"), platz("frm1_symSuchen") + 1);
  EXPECT_EQ(platz("frm1_symSchrankAK"), platz("frm1_symSchrankGrp") + 1);
  EXPECT_EQ(Knopf("frm1_symTemplate")->Caption(), "Templates");
  EXPECT_EQ(Knopf("frm1_symSchrankAK")->Caption(), "AK Editor");
  for (auto [name, panel] :
       {std::pair{"frm1_symTemplate", p->frm1_panSymboleG}, {"frm1_symSchrankAK", p->frm1_panSymboleS}}) {
    Knopf("frm1_symExport")->OnMouseMove(nullptr, TShiftState(), 0, 0);
    Knopf(name)->OnMouseMove(Knopf(name), TShiftState(), 3, 3);
    EXPECT_EQ(p->Sichtbar(), panel) << name;
  }
  // The buttons are placed on the bar one after the other, none over another.
  for (int i = 1; i < leiste->ButtonCount; ++i) {
    if (!leiste->Buttons[i]->Visible || !leiste->Buttons[i - 1]->Visible) continue;
    EXPECT_GE(leiste->Buttons[i]->Left, leiste->Buttons[i - 1]->Left + leiste->Buttons[i - 1]->Width)
        << leiste->Buttons[i]->Name();
  }
  // Their clicks open the template administration and the components editor.
  Headless()->SetModalDriver("Form5", [](TCustomForm* f) { f->ModalResult = mrCancel; });
  Knopf("frm1_symTemplate")->Click();
  Knopf("frm1_symSchrankAK")->Click();
}

// After the forms and the panels are created no picture, button or item shows a placeholder.
TEST(Velorin5Symbole, NoPlaceholderAfterTheFormsAndPanelsAreCreated) {
  Headless()->Reset();
  FormulareErzeugen();
  SymbolpanelsAnlegen();
  platzhalter::KeinePlatzhalter();
  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
}

}  // namespace
