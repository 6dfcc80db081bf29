// The component editor without a database: the catalogue from the sample file, the cell grid editor
// and its element dialog driven by clicks, the drawing of the cells and the window's settings.
#include "ak_fixture.h"
#include "app/foundation/oeffner.h"
#include "app/objects/akports.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace aktest;

class Katalog : public AKTest {};

TEST_F(Katalog, SampleFileWithoutDatabaseAndTheIndexList) {
  H()->FailOnUnexpectedBox = true;
  Form33->frm33_btn1_AktuellDB->Tag = 99;  // the start's silent load
  Form33->frm33_btn1_AktuellDBClick(nullptr);
  TStringGrid* g = Form33->frm33_grd1_Auswahl;
  ASSERT_EQ(g->RowCount, 5);
  EXPECT_EQ(DateiPipe(1, 2, g->Cells[0][2], ""), "1.5");  // "1,5" is written with a point
  ASSERT_EQ(Form33->frm33_lbAkKompo->Items->Count, 4);
  EXPECT_EQ(Form33->frm33_lbAkKompo->Items->Strings[0], "~" + g->Cells[0][1] + "°°°");
  EXPECT_EQ(Form33->frm33_lbl1_Anzahl->Caption(), "Komponenten (4 von 4):");
  EXPECT_TRUE(Form33->ImKatalog("Router"));
  EXPECT_FALSE(Form33->ImKatalog("router"));
  // The port lists read the catalogue without the editor being shown.
  EXPECT_EQ(AK_Komponenten(2, 1, "SW-24", ""), "1|1|");
  // A second load gives the same index list; a load that is not silent tells why it shows samples.
  H()->Answer(IDOK, "keine Datenbankverbindung");
  Form33->frm33_btn1_AktuellDBClick(nullptr);
  EXPECT_EQ(Form33->frm33_lbAkKompo->Items->Count, 4);
}

TEST_F(Katalog, SampleFileLinesAreCutAtTenAndRowsAtLeastTwo) {
  std::vector<String> zwoelf;
  for (int i = 0; i < 12; ++i) zwoelf.push_back(i == 3 ? "  " : Komponente("K" + IntToStr(i), "1", "10", {}));
  Beispieldatei(zwoelf);
  Form33->frm33_btn1_AktuellDB->Tag = 99;
  Form33->frm33_btn1_AktuellDBClick(nullptr);
  EXPECT_EQ(Form33->frm33_grd1_Auswahl->RowCount, 10);  // ten lines read, one of them empty
  Beispieldatei({Komponente("Einzeln", "1", "10", {})});
  Form33->frm33_btn1_AktuellDB->Tag = 99;
  Form33->frm33_btn1_AktuellDBClick(nullptr);
  EXPECT_EQ(Form33->frm33_grd1_Auswahl->RowCount, 3);
}

TEST_F(Katalog, HeightFilterKeysAndSearch) {
  Oeffnen();
  TStringGrid* g = Form33->frm33_grd1_Auswahl;
  Form33->frm33_cb1_HE->ItemIndex = Form33->frm33_cb1_HE->Items->IndexOf("1.5 HE");
  Form33->frm33_cb1_HEChange(nullptr);
  EXPECT_EQ(Form33->frm33_lbl1_Anzahl->Caption(), "Komponenten (1 von 4):");
  EXPECT_EQ(g->RowHeights[1], 0);
  EXPECT_EQ(g->RowHeights[2], 18);
  Form33->frm33_cb1_HE->ItemIndex = Form33->frm33_cb1_HE->Items->IndexOf("1   HE");
  Form33->frm33_cb1_HEChange(nullptr);
  g->Row = 1;
  // Down and Up wrap around over the hidden rows; End and Home land on shown rows.
  H()->KeyDown(g, VK_DOWN);
  EXPECT_EQ(g->Row, 1);
  H()->KeyDown(g, VK_END);
  EXPECT_EQ(g->Row, 1);
  Form33->frm33_cb1_HE->ItemIndex = 0;
  Form33->frm33_cb1_HEChange(nullptr);
  EXPECT_EQ(Form33->frm33_lbl1_Anzahl->Caption(), "Komponenten (4 von 4):");
  H()->KeyDown(g, VK_UP);
  EXPECT_EQ(g->Row, 4);
  H()->KeyDown(g, VK_HOME);
  EXPECT_EQ(g->Row, 1);
  // No filter match: nothing shown, the keys change nothing.
  Form33->frm33_cb1_HE->ItemIndex = Form33->frm33_cb1_HE->Items->IndexOf("30.5 HE");
  Form33->frm33_cb1_HEChange(nullptr);
  EXPECT_EQ(Form33->frm33_lbl1_Anzahl->Caption(), "Komponenten (0 von 4):");
  H()->KeyDown(g, VK_DOWN);
  EXPECT_EQ(g->Row, 1);
  // The search text "<Ihre Angabe>" starts nothing; a hit in a hidden row shows it (search hidden on).
  H()->Answer(IDOK, "Bitte geben Sie erst einen Suchbegriff an!");
  Form33->frm33_btn1_SuchenClick(nullptr);
  Form33->oSuchAusgeb = true;
  Form33->frm33_ed1_Suche->Text = "Gross";
  Form33->frm33_btn1_SuchenClick(nullptr);
  EXPECT_EQ(g->Row, 4);
  EXPECT_EQ(g->RowHeights[4], 18);
  Form33->Close();
}

class Editor : public AKTest {
 protected:
  void SetUp() override {
    AKTest::SetUp();
    Oeffnen();
    Waehlen("SW-24");
    Form33->frm33_tabReiter->ActivePage = Form33->frm33_tab3_Editor;
  }
  void TearDown() override {
    if (Form33->Visible()) Form33->Close();
    AKTest::TearDown();
  }
};

TEST_F(Editor, NewEditAndRemoveByClicks) {
  ASSERT_EQ(Form33->Zellen.size(), 40u);
  EXPECT_EQ(Form33->frm33_lbl3_HE->Caption(), "1");
  // A left click on an empty cell opens a new copper port there; OK appends it.
  ASSERT_TRUE(H()->Click(Zelle(1, 2)));
  EXPECT_TRUE(Form33->frm33_pan3_Element->Visible());
  EXPECT_EQ(Form33->frm33_lbl31_Status->Caption(), "Status: NEU");
  EXPECT_EQ(Wert(0), "1-2");
  EXPECT_EQ(Wert(2), "0 Komplett");
  EXPECT_EQ(Wert(6), "1-2");
  Form33->frm33_grd31_Element->Cells[1][5] = "";  // an empty name becomes word + "_" + position
  ASSERT_TRUE(H()->Click(Form33->frm33_btn31_OK));
  EXPECT_FALSE(Form33->frm33_pan3_Element->Visible());
  EXPECT_EQ(Elemente().back(), "|1-2|11|0|RJ45|1|RJ45_1-2|1-2|clSilver|||||");
  EXPECT_TRUE(Form33->Geaendert());
  EXPECT_EQ(akomp::ElementeLesen(DateiPipe(1, 20, Form33->Arbeitssatz(), "")), Elemente());
  // The new port covers both rows (assignment 0).
  EXPECT_FALSE(Form33->Raster.At(2, 2)->Text2.empty());

  // Editing the blind plate's neighbour port moves it to the end of the list.
  ASSERT_TRUE(H()->Click(Zelle(1, 3)));
  EXPECT_EQ(Form33->frm33_lbl31_Status->Caption(), "Status: Vorhanden");
  Form33->frm33_grd31_Element->Cells[1][6] = "P1";
  H()->Click(Form33->frm33_btn31_OK);
  EXPECT_EQ(DateiPipe(1, 7, Elemente().back(), ""), "P1");
  EXPECT_EQ(Elemente().size(), 3u);

  // A right click asks; No keeps everything.
  const auto vorher = Elemente();
  H()->Answer(IDNO, "Wollen Sie wirklich das aktuelle Element löschen!?");
  ASSERT_TRUE(H()->RightClick(Zelle(1, 2)));
  EXPECT_EQ(Elemente(), vorher);
  EXPECT_FALSE(Form33->frm33_pan3_Element->Visible());
  H()->Answer(IDYES, "RJ45_1-2");
  H()->RightClick(Zelle(1, 2));
  EXPECT_EQ(Elemente().size(), 2u);
  EXPECT_TRUE(Form33->Raster.At(1, 2)->Text2.empty());
  // A right click on an empty cell does nothing.
  H()->FailOnUnexpectedBox = true;
  H()->RightClick(Zelle(2, 10));
  EXPECT_EQ(Elemente().size(), 2u);
}

TEST_F(Editor, LayerFiltersChooseTheLayerOfAClick) {
  // Filter 2 ("Nur Blenden"): a click on a cell holding only a port creates a blind plate.
  Form33->frm33_cb3_Ebene->ItemIndex = 2;
  Form33->frm33_cb3_EbeneChange(nullptr);
  EXPECT_EQ(Form33->frm33_grd3_Symbole->Row, 0);
  EXPECT_EQ(Form33->frm33_grd3_Symbole->RowHeights[3], 0);
  H()->Click(Zelle(1, 3));
  EXPECT_EQ(Form33->frm33_lbl31_Status->Caption(), "Status: NEU");
  EXPECT_EQ(Wert(1), "3");
  H()->Click(Form33->frm33_btn31_Abbrechen);
  // Filter 1: a click on the blind plate creates a port there; the blind plate stays.
  Form33->frm33_cb3_Ebene->ItemIndex = 1;
  Form33->frm33_cb3_EbeneChange(nullptr);
  EXPECT_EQ(Form33->frm33_grd3_Symbole->Row, 3);
  H()->Click(Zelle(1, 1));
  EXPECT_EQ(Wert(1), "11");
  H()->Click(Form33->frm33_btn31_OK);
  EXPECT_FALSE(Form33->Raster.At(1, 1)->Text1.empty());
  EXPECT_FALSE(Form33->Raster.At(1, 1)->Text2.empty());
}

TEST_F(Editor, MultiportPlacementCountsUpByScheme) {
  // The first port sets the start ID.
  H()->Click(Zelle(1, 5));
  Form33->frm33_grd31_Element->Cells[1][6] = "7";
  Form33->frm33_grd31_Element->Cells[1][7] = "clRed";
  H()->Click(Form33->frm33_btn31_OK);
  Form33->frm33_grd3_Symbole->Row = 4;  // "Port CU Multi"
  ASSERT_EQ(Form33->frm33_grd3_Symbole->Row, 4);
  H()->Click(Zelle(1, 6));
  EXPECT_FALSE(Form33->frm33_pan3_Element->Visible());  // placed without the dialog
  EXPECT_EQ(DateiPipe(1, 7, Elemente().back(), ""), "8");
  EXPECT_EQ(DateiPipe(1, 8, Elemente().back(), ""), "clRed");  // colour of the last port
  // Scheme 1 goes on after the last non-digit.
  Form33->frm33_cb31_MultiID->ItemIndex = 1;
  H()->Click(Zelle(1, 7));
  EXPECT_EQ(DateiPipe(1, 7, Elemente().back(), ""), "81");  // "8" has no non-digit: the digits + 1 are appended
  // Scheme 0 refuses what is no whole number, forgets the last element and places nothing.
  Form33->zLetztesElement = DateiPipe(2, 7, Elemente().back(), "Gi0/1");
  Form33->frm33_cb31_MultiID->ItemIndex = 0;
  const size_t n = Elemente().size();
  H()->Answer(IDOK, "Die vorgegebene Port-ID kann so nicht hochgezählt werden.");
  H()->Click(Zelle(1, 8));
  EXPECT_EQ(Elemente().size(), n);
  EXPECT_TRUE(Form33->zLetztesElement.empty());
  // The next click opens the dialog normally.
  H()->Click(Zelle(1, 8));
  EXPECT_TRUE(Form33->frm33_pan3_Element->Visible());
  H()->Click(Form33->frm33_btn31_Abbrechen);
}

TEST_F(Editor, MultiRowNeedsAConfirmedPortFirst) {
  H()->Answer(IDOK, "'Port LWL einzeln'");
  Form33->frm33_grd3_Symbole->Row = 6;
  EXPECT_EQ(Form33->frm33_grd3_Symbole->Row, 5);
  EXPECT_NE(H()->LastBox().Text.find("über das Element 'Port LWL Multi'"), String::npos);
}

TEST_F(Editor, ChoiceListsOfTheElementDialog) {
  // A horizontal blind plate at 1-3 of the 20-slot component, with another plate at 1-6.
  Form33->frm33_lb1_Komponenten->Items->Add(E("1-6", 3, "1", 1));
  Form33->frm33_btn3_AktuellClick(nullptr);
  Form33->frm33_grd3_Symbole->Row = 1;
  H()->Click(Zelle(1, 4));
  bool ok = true;
  Form33->frm33_grd31_ElementSelectCell(nullptr, 1, 4, ok);
  ASSERT_TRUE(Form33->frm33_cb31_Bereiche->Visible());
  std::vector<String> spannen;
  for (int i = 0; i < Form33->frm33_cb31_Bereiche->Items->Count; ++i)
    spannen.push_back(Form33->frm33_cb31_Bereiche->Items->Strings[i]);
  EXPECT_EQ(spannen, (std::vector<String>{"1", "2", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                          "16", "17"}));
  Form33->frm33_cb31_Bereiche->ItemIndex = 1;
  H()->Click(Form33->frm33_btn31_CBOK);
  EXPECT_EQ(Wert(4), "2");
  // The assignment on the last row offers "1 Oben" only.
  Form33->frm33_lbl31_Info->Caption = "Slot: 4     HE: 1     Reihe: 2";
  Form33->frm33_grd31_ElementSelectCell(nullptr, 1, 2, ok);
  EXPECT_EQ(Form33->frm33_cb31_Bereiche->Items->Count, 1);
  EXPECT_EQ(Form33->frm33_cb31_Bereiche->Items->Strings[0], "1 Oben");
  H()->Click(Form33->frm33_btn31_CBKreuz);
  // Typing into the port ID: "," becomes ".", blanks and "|" are dropped. A plate has no port ID of
  // its own: the row says so and takes one all the same.
  H()->Answer(IDOK, "keine direkt Port-ID");
  Form33->frm33_grd31_Element->Row = 6;
  for (char k : String("1, 2|")) {
    char key = k;
    Form33->frm33_grd31_ElementKeyPress(nullptr, key);
    if (key) Form33->frm33_grd31_Element->Cells[1][6] = Form33->frm33_grd31_Element->Cells[1][6] + String(1, key);
  }
  EXPECT_EQ(Wert(6), "1.2");
  // A value holding "°" is refused on OK and the list stays.
  const auto vorher = Elemente();
  Form33->frm33_grd31_Element->Cells[1][10] = "a°b";
  H()->Answer(IDOK, "nicht zulässig");
  H()->Click(Form33->frm33_btn31_OK);
  EXPECT_EQ(Elemente(), vorher);
  H()->Click(Form33->frm33_btn31_Abbrechen);
}

TEST_F(Editor, TooManyCellsAreRefused) {
  Form33->ArbeitssatzSetzen(Komponente("Riesig", "30.5", "90", {}));
  H()->Answer(IDOK, "61 Reihen x 90 Slots");
  Form33->frm33_btn3_AktuellClick(nullptr);
  EXPECT_TRUE(Form33->Zellen.empty());
  H()->Answer(IDOK, "Keine Höhenangabe");
  Form33->ArbeitssatzSetzen(Komponente("Ohne", "", "10", {}));
  Form33->frm33_btn3_AktuellClick(nullptr);
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(Editor, ZoomMovesTheCellsAndTheNextBuildDrawsAtTheNewSize) {
  Form33->ArbeitssatzSetzen(Komponente("Z", "2.5", "6", {}));
  Form33->frm33_btn3_AktuellClick(nullptr);
  ASSERT_EQ(Form33->Zellen.size(), 30u);
  Form33->frm33_trb3_ZoomH->Position = 20;
  H()->AdvanceClock(250);
  EXPECT_EQ(Form33->frm33_grd3_Links->Height, 4 + 20 * 5 + 2);  // five rows
  EXPECT_EQ(Zelle(2, 1)->Top - Zelle(1, 1)->Top, 20);
  EXPECT_EQ(Zelle(1, 1)->Height, 19);
  Form33->frm33_btn3_AktuellClick(nullptr);  // same size: the cells are kept and drawn anew
  TImage* z = Zelle(5, 6);
  EXPECT_EQ(z->Picture->Bitmap()->Height, z->Height);
  EXPECT_EQ(z->Picture->Bitmap()->Width, z->Width);
}

// The colour of the pixel at the centre of a cell picture.
TColor Mitte(TImage* i) { return i->Picture->Bitmap()->Canvas->Pixels[i->Width / 2][i->Height / 2]; }
TColor Ecke(TImage* i) { return i->Picture->Bitmap()->Canvas->Pixels[0][0]; }

TEST_F(Editor, CellsArePaintedByKindAndLayer) {
  Form33->oEditKoord = false;
  Form33->frm33_lb1_Komponenten->Items->Clear();
  for (const String& e : {E("1-1", 11, "1", 1, "", "clRed"), E("1-2", 11, "1", 1, "", ""),
                          E("1-3", 3, "1", 1, "", "16777215"), E("1-4", 14, "1", 1, "", "clLime"),
                          E("1-5", 20, "1", 1, "", "clWhite", "T"), E("1-6", 2, "1", 2, "", "clBlue")})
    Form33->frm33_lb1_Komponenten->Items->Add(e);
  Form33->frm33_btn3_AktuellClick(nullptr);
  EXPECT_EQ(Mitte(Zelle(1, 1)), clRed);
  EXPECT_EQ(Ecke(Zelle(1, 1)), clSilver);
  EXPECT_EQ(Mitte(Zelle(1, 2)), clWhite);
  EXPECT_EQ(Mitte(Zelle(1, 3)), TColor(0xE0E0E0));
  EXPECT_EQ(Mitte(Zelle(1, 6)), clBlue);
  EXPECT_EQ(Mitte(Zelle(2, 6)), clBlue);
  // Height units alternate their background: rows 1 and 2 share one colour.
  EXPECT_EQ(Mitte(Zelle(2, 10)), TColor(0xDEEFEF));
  // Filter 1 hides the blind plates; the background stays.
  Form33->frm33_cb3_Ebene->ItemIndex = 1;
  Form33->frm33_cb3_EbeneChange(nullptr);
  EXPECT_EQ(Mitte(Zelle(1, 6)), TColor(0xDEEFEF));
  EXPECT_EQ(Mitte(Zelle(1, 1)), clRed);
  // Filter 2 hides every layer-2 element.
  Form33->frm33_cb3_Ebene->ItemIndex = 2;
  Form33->frm33_cb3_EbeneChange(nullptr);
  EXPECT_EQ(Mitte(Zelle(1, 1)), TColor(0xDEEFEF));
  EXPECT_EQ(Mitte(Zelle(1, 6)), clBlue);
}

// Pixels of a cell picture other than the background of its height unit.
int Gezeichnet(TImage* i, TColor hg) {
  int n = 0;
  for (int x = 0; x < i->Width; ++x)
    for (int y = 0; y < i->Height; ++y)
      if (i->Picture->Bitmap()->Canvas->Pixels[x][y] != hg) ++n;
  return n;
}

TEST_F(Editor, EveryKindDrawsInItsCellAndUnknownKindsDrawBackgroundOnly) {
  Form33->oEditKoord = false;
  Form33->frm33_lb1_Komponenten->Items->Clear();
  const int arten[] = {4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 7};
  int spalte = 1;
  for (int art : arten)
    Form33->frm33_lb1_Komponenten->Items->Add(E("1-" + IntToStr(spalte++), art, "1", 1, "", "clNavy", "X"));
  Form33->frm33_btn3_AktuellClick(nullptr);
  const TColor hg = TColor(0xDEEFEF);
  spalte = 1;
  for (int art : arten) {
    const int n = Gezeichnet(Zelle(1, spalte++), hg);
    if (art == 7)
      EXPECT_EQ(n, 0);
    else
      EXPECT_GT(n, 20) << "kind " << art;
  }
}

class Fenster : public AKTest {};

TEST_F(Fenster, SettingsLimitsAndFlagsRestored) {
  AKIni(
      "[AKEditor]\r\nStartX=5000\r\nStartY=0\r\nStartB=700\r\nStartH=500\r\n[Schrank]\r\nNummern=1\r\nEditEbene=2\r\n");
  Form1->oNummern = false;
  Form1->oSAKomp = false;
  Oeffnen();
  EXPECT_EQ(Form33->Left, 1);
  EXPECT_EQ(Form33->Top, 1);
  EXPECT_GE(Form33->Width, 850);
  EXPECT_GE(Form33->Height, 705);
  EXPECT_GE(Form33->ClientWidth, 840);
  EXPECT_GE(Form33->ClientHeight, 680);
  EXPECT_TRUE(Form1->oNummern);
  EXPECT_TRUE(Form1->oSAKomp);
  EXPECT_FALSE(Form1->Enabled);
  EXPECT_EQ(Form33->frm33_cb3_Ebene->ItemIndex, 0);
  EXPECT_EQ(Form33->frm33_cb21_Slot->Items->Count, 46);
  EXPECT_EQ(Form33->frm33_cb21_HE->Items->Count, 61);
  Form33->Close();
  EXPECT_FALSE(Form1->oNummern);
  EXPECT_FALSE(Form1->oSAKomp);
  EXPECT_TRUE(Form1->Enabled);
  TIniFile ini(Form1->zKundePfad + "kunde_ak.ini");
  EXPECT_EQ(ini.ReadInteger("Schrank", "EditEbene", -1), 0);
  EXPECT_TRUE(ini.ReadBool("Schrank", "Nummern", false));
  // Opening again does not double the lists.
  Oeffnen();
  EXPECT_EQ(Form33->frm33_cb21_Slot->Items->Count, 46);
  EXPECT_EQ(Form33->frm33_cb21_HE->Items->Count, 61);
  EXPECT_EQ(Form33->frm33_cb1_HE->Items->Count, 62);
  Form33->Close();
}

TEST_F(Fenster, PickCallHandsBackWholeHeightUnits) {
  Form33->frm33_lbl1_VorgabeTxt->Hint = "Komp_1HE_Router";
  Oeffnen(14, 1);
  EXPECT_TRUE(Form33->frm33_btnAuswahl->Visible());
  EXPECT_FALSE(Form33->frm33_tab3_Editor->TabVisible());
  EXPECT_EQ(Form33->frm33_lblKomponente->Caption(), "Router");
  ASSERT_TRUE(H()->Click(Form33->frm33_btnAuswahl));
  EXPECT_EQ(Form33->frm33_lblRueckwert->Caption(), "Komp_1HE_Router");
  EXPECT_FALSE(Form33->Visible());
  // Closing a pick call without choosing leaves the hand-back empty.
  Oeffnen(14, 1);
  H()->CloseBox(Form33);
  EXPECT_EQ(Form33->frm33_lblRueckwert->Caption(), "");
}

TEST_F(Fenster, CalledFromTheRackEditorDisablesThatWindowInsteadOfTheMainWindow) {
  TForm editor(nullptr);
  Oeffner().SchrankeditorFenster = [&editor]() -> TCustomForm* { return &editor; };
  Oeffnen(14, 1);
  EXPECT_FALSE(editor.Enabled);
  EXPECT_TRUE(Form1->Enabled);
  Form33->Close();
  EXPECT_TRUE(editor.Enabled);
  // Without a rack editor in the program nothing is disabled.
  Oeffner().SchrankeditorFenster = nullptr;
  Oeffnen(14, 1);
  EXPECT_TRUE(Form1->Enabled);
  Form33->Close();
}

TEST_F(Fenster, MainWindowCommandsAreBoundByName) {
  // The main window's menu holds both items; the editor binds its commands to them.
  auto* ansicht = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuSchrank_AKAnsicht"));
  auto* neuLaden = dynamic_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuSchrank_AKNeuLaden"));
  ASSERT_TRUE(ansicht && neuLaden);
  delete Form33;
  Form33 = new TForm33(nullptr);
  bool gezeigt = false;
  H()->SetModalDriver("TForm33", [&](TCustomForm*) {
    gezeigt = true;
    H()->AdvanceClock(350);
    EXPECT_EQ(Form33->frm33_btnAuswahl->Tag, 2);
    EXPECT_FALSE(Form33->frm33_tab3_Editor->TabVisible());
    EXPECT_FALSE(Form33->frm33_btn2_Neu->Visible());
    H()->CloseBox(Form33);
  });
  H()->Answer(IDOK, "keine Datenbankverbindung");
  ansicht->Click();
  EXPECT_TRUE(gezeigt);
  H()->Answer(IDOK, "keine Datenbankverbindung");
  H()->Answer(IDOK, "Komponenten wurden neu geladen.");
  neuLaden->Click();
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(Fenster, PreviewRowHeightFollowsTheHeight) {
  Oeffnen();
  Waehlen("Router");
  EXPECT_EQ(Form33->frm33_grd1_Panel->Cells[8][4], "AK = Komp_1.5HE_Router");
  EXPECT_EQ(Form33->frm33_grd1_Panel->RowHeights[4], 3 * 20);
  Waehlen("Halb");
  EXPECT_EQ(Form33->frm33_grd1_Panel->RowHeights[4], 20);
  Waehlen("Gross");
  Form33->frm33_trb1_Hoehe->Position = 10;
  EXPECT_EQ(Form33->frm33_grd1_Panel->RowHeights[4], 80);
  // The preview tab shows the working record with its unsaved change.
  Form33->ArbeitssatzSetzen(DateiPipe(2, 1, Form33->Arbeitssatz(), "Geaendert"));
  Form33->frm33_btn5_AktuellClick(nullptr);
  EXPECT_EQ(Form33->frm33_grd5_Vorschau->Cells[10][4], "Geaendert");
  EXPECT_EQ(Form33->frm33_grd1_Panel->Cells[10][4], "Gross");
  Form33->Close();
}

}  // namespace

TEST_F(Fenster, SettingsAreReadClampedAndWrittenBackFromOneTable) {
  AKIni(
      "[AKEditor]\r\nSplitter=150\r\n[Auswahl]\r\nZeileGrau=0\r\nRahmenA=1\r\n[Element]\r\nMultiID=0\r\n"
      "MultiIDArt=7\r\n[Schrank]\r\nBreite=321\r\nPanelHöhe=99\r\nEditZoomB=3\r\nEditZoomV=4\r\n"
      "EditKoord=0\r\nEditTrennV=0\r\n[Suchen]\r\nGrossKlein=1\r\n");
  Oeffnen();
  EXPECT_EQ(Form33->iSplitter, 200);
  EXPECT_FALSE(Form33->oStil.ZeileOdd);
  EXPECT_TRUE(Form33->oStil.RahmenZ && Form33->oStil.RahmenS);
  EXPECT_FALSE(Form33->oMultiID);
  EXPECT_EQ(Form33->iMultiIDArt, 0);
  EXPECT_EQ(Form33->iPanelHoehe, 50);
  EXPECT_EQ(Form33->iZoomB, 10);
  EXPECT_EQ(Form33->iZoomV, 5);
  EXPECT_FALSE(Form33->oEditKoord);
  EXPECT_FALSE(Form33->oEditTrennV);
  EXPECT_TRUE(Form33->oGrossKlein);
  Form33->Close();
  TIniFile ini(Form1->zKundePfad + "kunde_ak.ini");
  struct Wert {
    const char *sektion, *schluessel, *wert;
  };
  // Each key as it was read (after its bounds); the read-only keys of [Auswahl] keep the file's text.
  for (const Wert& w :
       {Wert{"AKEditor", "Splitter", "200"}, Wert{"Auswahl", "ZeileGrau", "0"}, Wert{"Auswahl", "RahmenA", "1"},
        Wert{"Element", "MultiID", "0"}, Wert{"Element", "MultiIDArt", "0"}, Wert{"Schrank", "Breite", "321"},
        Wert{"Schrank", "PanelHöhe", "50"}, Wert{"Schrank", "EditZoomB", "10"}, Wert{"Schrank", "EditZoomV", "5"},
        Wert{"Schrank", "EditKoord", "0"}, Wert{"Schrank", "EditTrennV", "0"}, Wert{"Schrank", "EditTrennH", "1"},
        Wert{"Suchen", "GrossKlein", "1"}, Wert{"Suchen", "SuchAusgeb", "0"}})
    EXPECT_EQ(ini.ReadString(w.sektion, w.schluessel, "-"), w.wert) << w.sektion << "." << w.schluessel;
}

TEST_F(Fenster, OpenerTableReachesTheEditorWhileItExists) {
  Oeffnen();
  Formularoeffner& o = Oeffner();
  ASSERT_TRUE(o.AKKatalog && o.AKArbeitssatz && o.AKKatalogLaden && o.AKEditor);
  ASSERT_NE(o.AKKatalog(), nullptr);
  EXPECT_EQ(o.AKKatalog(), Form33->frm33_lbAkKompo->Items);
  EXPECT_EQ(o.AKKatalog()->Count, 4);
  EXPECT_EQ(o.AKArbeitssatz(), Form33->Arbeitssatz());
  Form33->frm33_lbAkKompo->Items->Clear();
  o.AKKatalogLaden(99);  // quietly: no message about the missing connection
  EXPECT_EQ(o.AKKatalog()->Count, 4);
  Form33->Close();
  delete Form33;
  Form33 = nullptr;
  EXPECT_EQ(o.AKKatalog(), nullptr);
  EXPECT_EQ(o.AKArbeitssatz(), "");
  o.AKKatalogLaden(0);
  o.AKEditor(1, 0, "");
}
