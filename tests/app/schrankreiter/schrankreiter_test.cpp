// The rack tab against a private server: rack list, selection list and groups, port data, rack
// view, quick info, rack menu and the zoom of rack grids.
#include "app/mainwindow/schrankreiter/schrankreiterintern.h"
#include "app/mainwindow/tags.h"
#include "app/objects/portdaten.h"
#include "app/objects/quickinfo.h"
#include "app/objects/schrankzeichnung/schrankzoom.h"
#include "app/objects/typfarben.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/richedit.h"
#include "schrankreiter_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace racktest {
namespace {

using RackList = RackTabTest;

// ---- Port data ---------------------------------------------------------------------------------

TEST_F(RackList, PortDataCollectsEntriesOfTheRackOnly) {
  Form1->Geraete->zTypListe = "|PC (PC),255,0,|";
  TStringGrid* g = Form1->frm1_grd1_GListe;
  String viele;
  for (int i = 1; i <= 30; ++i) viele += (i > 1 ? "," : "") + String("R2:P9:") + IntToStr(i);
  g->RowCount = 6;
  g->Cells[0][1] = Geraet("PC-A", "PC (PC)", "R2:P2:5,XR2:P1:1,R2:P2:6", "R2:P1:3");
  g->Cells[0][2] = Geraet("PC-B", "PC (PC)", "XR2:P1:2", "[Geräteport]:R2:3");
  g->Cells[0][3] = Geraet("PC-C", "PC (PC)", viele, "");
  g->Cells[0][4] = Geraet("PC-D", "PC (PC)", "", "R2:P4:1");
  g->RowHeights[4] = 0;  // hidden by the device filter: still counted
  g->Cells[0][5] = Geraet("PC-E", "PC (PC)", "r2:P1:1", "");
  const String farbe = DateiPipe(1, 1, FarbeErmitteln(1, 0, "PC (PC)"), "!!");
  String erwartet = "|R2:P1:3," + farbe + ",PC-A|R2:P2:5," + farbe + ",PC-A|R2:P2:6," + farbe + ",PC-A|";
  // The socket field is empty for PC-C, so fields 2..25 hold its first 24 patch entries.
  for (int i = 1; i <= 24; ++i) erwartet += "R2:P9:" + IntToStr(i) + "," + farbe + ",PC-C|";
  erwartet += "R2:P4:1," + farbe + ",PC-D|";
  EXPECT_EQ(PortDatenSammeln("R2", g), erwartet);
  EXPECT_EQ(PortDatenSammeln("R7", g), "|");

  Form1->Schrankreiter->frm1_lblSchrank->Caption = "XR2";
  Form1->Schrankreiter->frm1_btnS1_PortDatenClick(nullptr);
  EXPECT_EQ(Form1->Schrankreiter->frm1_lblS1_PortDaten->Caption(),
            "|XR2:P1:1," + farbe + ",PC-A|XR2:P1:2," + farbe + ",PC-B|");
  EXPECT_TRUE(Form1->Schrankreiter->frm1_btnS1_PortDaten->Enabled());
}

// ---- Rack list -----------------------------------------------------------------------------------

TEST_F(RackList, LoadsSortsAndRereads) {
  Verbinden();
  Laden();
  TStringGrid* g = S().frm1_grdS5_SchrankListe;
  ASSERT_EQ(g->RowCount, 5);
  EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][1], ""), "O'Brien");
  EXPECT_EQ(DateiPipe(1, 3, g->Cells[0][1], ""), "Büro USV-Notstrom");
  EXPECT_EQ(S().frm1_lblS5_Titel->Caption(), "Schränke (4):");
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[3]->Text, "Schränke: 4");
  EXPECT_TRUE(S().frm1_lbl_TabS5->Visible());

  // Header clicks: the sort column comes from zFeldSchrank only when schraenke has it.
  Form1->zFeldSchrank = "|01_Schrankname|02_F02|03_F03|";
  for (int c = 0; c < g->ColCount; ++c) g->ColWidths[c] = 100;
  auto klick = [&](int x) { S().frm1_grdS5_SchrankListeMouseUp(g, mbLeft, TShiftState(), x, 5); };
  klick(250);  // column 2 = field 3, ascending
  EXPECT_EQ(Form1->iSortSpalteS5, 3);
  EXPECT_FALSE(Form1->oSortRichtungS5);
  EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][1], ""), "O'Brien");  // "Büro ..." first
  klick(250);                                                 // the same column again: descending
  EXPECT_TRUE(Form1->oSortRichtungS5);
  EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][1], ""), "XR2");  // "Lager" first
  klick(202);                                             // within 4 px of a border: no sort
  EXPECT_TRUE(Form1->oSortRichtungS5);
  Form1->zFeldSchrank = "|x` DESC, (SELECT 1)|";  // not a column: sorted by the name
  klick(50);
  EXPECT_EQ(Form1->iSortSpalteS5, 1);
  EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][4], ""), "XR2");
  Laden(0);  // a plain load resets the sort
  EXPECT_EQ(Form1->iSortSpalteS5, 1);
  EXPECT_EQ(S().frm1_lblS5_Sort->Tag, 1);

  // A pick re-reads the rack with "'" from the table.
  auto c = testdb::RootConnection(DbName());
  testdb::Exec(c.get(), "UPDATE schraenke SET `03_F03` = 'neu' WHERE `01_Schrankname` = 'O''Brien'");
  Form1->oSAktAusDBL = true;
  bool ok = true;
  S().frm1_grdS5_SchrankListeSelectCell(g, 0, 1, ok);
  EXPECT_EQ(DateiPipe(1, 3, g->Cells[0][1], ""), "neu");
}

TEST_F(RackList, EmptyTableAndSampleData) {
  Verbinden();
  auto c = testdb::RootConnection(DbName());
  testdb::Exec(c.get(), "DELETE FROM schraenke");
  Laden(0);
  EXPECT_EQ(S().frm1_lblS5_Titel->Caption(), "Schränke (0):");
  EXPECT_TRUE(H()->Boxes.empty());  // no sample data message for an empty table
  EXPECT_FALSE(S().frm1_lbl_TabS5->Visible());

  Form1->frm1_btn1_dbConnect->Click();  // disconnect
  ASSERT_EQ(Form1->frm1_stbStatus->Panels->Items[5]->Text, "1");
  TStringGrid* g = S().frm1_grdS5_SchrankListe;
  Laden();  // neither server nor sample file: the list is emptied, quietly
  EXPECT_EQ(g->RowCount, 2);
  EXPECT_EQ(g->Cells[0][1], "");
  EXPECT_TRUE(H()->Boxes.empty());
  std::ofstream(dir / "Beispieldaten_Schränke.txt", std::ios::binary) << "\r\n"
                                                                      << "|S1|42|Keller|||"
                                                                      << "\r\n\r\n"
                                                                      << "|S2|USV_Notstrom|\r\n";
  Laden(0);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_NE(H()->Boxes[0].Text.find("keine Datenbankverbindung"), String::npos);
  H()->Boxes.clear();
  EXPECT_EQ(g->RowCount, 3);  // lines 2 and 4: two racks, rows 2 and 4 of at most 10
  EXPECT_EQ(DateiPipe(1, 1, g->Cells[0][2], ""), "S1");
  EXPECT_EQ(S().frm1_lblS5_Titel->Caption(), "Schränke (2):");
}

// ---- Selection list and groups --------------------------------------------------------------------

TEST_F(RackList, SelectionListFiltersAndFillsTheGroups) {
  Verbinden();
  Laden();
  EXPECT_EQ(Auswahl(), (std::vector<String>{"O'Brien", "R1", "R2", "XR2"}));
  EXPECT_EQ(S().frm1_lblS1_1->Caption(), "Schrankauswahl (4):");
  EXPECT_EQ(S().frm1_lblSchrank->Caption(), "O'Brien");
  // Groups in two letter cases count once, the first spelling wins; the table holds one whole set.
  EXPECT_EQ(Form1->frm1_slSchrankgruppen->Text(), "Netz\r\nServer\r\n");
  EXPECT_EQ(Gruppentabelle(), (std::vector<String>{"Netz", "Server"}));
  EXPECT_EQ(Form1->zSchrankOrte, "|O'Brien|Büro USV-Notstrom|R1|Keller|R2|Erdgeschoss|XR2|Lager|");

  // The filter respects case and limits only the display; the table still has every group.
  S().frm1_edS1_Filter->Text = "R2";
  S().frm1_btnS1_AktuellClick(nullptr);
  EXPECT_EQ(Auswahl(), (std::vector<String>{"R1", "R2", "XR2"}));  // R1's lines lead to R2
  S().frm1_edS1_Filter->Text = "lager";
  S().frm1_btnS1_AktuellClick(nullptr);
  EXPECT_EQ(Auswahl(), (std::vector<String>{""}));
  EXPECT_EQ(S().frm1_lblS1_1->Caption(), "Schrankauswahl (0):");
  EXPECT_EQ(Gruppentabelle(), (std::vector<String>{"Netz", "Server"}));
  Form1->oWahlName = true;            // location only
  S().frm1_edS1_Filter->Text = "er";  // "Keller" and "Lager", not "Erdgeschoss"
  S().frm1_btnS1_AktuellClick(nullptr);
  EXPECT_EQ(Auswahl(), (std::vector<String>{"R1", "XR2"}));
  EXPECT_EQ(Form1->zSchrankGruppen, "|R1|Netz|XR2|Server|");

  // Group colours: position in the group list, repeating past the colour list's end.
  TColor farbe;
  ASSERT_TRUE(racktab::GruppenFarbe("NETZ", farbe));
  EXPECT_EQ(farbe, clRed);
  ASSERT_TRUE(racktab::GruppenFarbe("Server", farbe));
  EXPECT_EQ(farbe, clBlue);
  for (int i = 0; i < 3; ++i) Form1->frm1_slSchrankgruppen->Add("G" + IntToStr(i));
  ASSERT_TRUE(racktab::GruppenFarbe("G1", farbe));
  EXPECT_EQ(farbe, clRed);  // fourth group with three colours

  // Observer mode leaves the table alone.
  auto c = testdb::RootConnection(DbName());
  testdb::Exec(c.get(), "DELETE FROM schrankgruppen");
  Form1->frm1_symBeobachter->Tag = 0;
  S().frm1_btnS1_AktuellClick(nullptr);
  EXPECT_TRUE(Gruppentabelle().empty());
}

// A rack list whose read failed holds sample data or nothing: it never refills the group table,
// neither at the load nor at a later "Aktualisieren" of the selection; the status log names the
// server's reason for the failure.
TEST_F(RackList, AFailedReadOfTheRackListKeepsTheGroups) {
  Verbinden();
  Laden();
  ASSERT_EQ(Gruppentabelle(), (std::vector<String>{"Netz", "Server"}));
  auto c = testdb::RootConnection(DbName());
  testdb::Exec(c.get(), "RENAME TABLE schraenke TO schraenke_weg");
  Form1->frm1_rtf1_Status->Clear();
  Laden(0);
  testdb::Exec(c.get(), "RENAME TABLE schraenke_weg TO schraenke");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_TRUE(H()->Boxes.Read("Schränke laden - keine Datenbankverbindung!?"));
  EXPECT_EQ(S().frm1_lblS5_Titel->Caption(), "Schränke (0):");
  EXPECT_NE(String(Form1->frm1_rtf1_Status->Lines->Text()).find("schraenke' doesn't exist"), String::npos)
      << Form1->frm1_rtf1_Status->Lines->Text();
  EXPECT_EQ(Gruppentabelle(), (std::vector<String>{"Netz", "Server"}));
  S().frm1_btnS1_AktuellClick(nullptr);
  EXPECT_EQ(Gruppentabelle(), (std::vector<String>{"Netz", "Server"}));
  // The next load that reads the table refills it again.
  testdb::Exec(c.get(), "DELETE FROM schrankgruppen");
  Laden();
  EXPECT_EQ(Gruppentabelle(), (std::vector<String>{"Netz", "Server"}));
}

TEST_F(RackList, PickShowsTheRackReadAgain) {
  Verbinden();
  Laden();
  Form1->oSAktAusDB = true;
  auto c = testdb::RootConnection(DbName());
  testdb::Exec(c.get(), "UPDATE schraenke SET `05_F05` = 'Neu' WHERE `01_Schrankname` = 'O''Brien'");
  TStringGrid* a = S().frm1_grdS_Auswahl;
  bool ok = true;
  S().frm1_grdS_AuswahlSelectCell(a, 0, 1, ok);
  EXPECT_EQ(Form1->frm1_tmrPrgStart->Tag, kStartSchrankZeigen);
  Form1->frm1_tmrPrgStartTimer(nullptr);
  EXPECT_EQ(DateiPipe(1, 5, a->Cells[0][1], ""), "Neu");
  EXPECT_EQ(DateiPipe(1, 3, a->Cells[0][1], ""), "Büro USV-Notstrom");
  EXPECT_EQ(S().frm1_lblSchrank->Caption(), "O'Brien");
  EXPECT_EQ(S().frm1_grdS2_Schrank->Cells[1][0], a->Cells[0][1]);
  EXPECT_TRUE(S().frm1_lbl_TabS2->Visible());
}

// ---- Rack view -------------------------------------------------------------------------------------

TEST_F(RackList, PreviewDrawsWithPanelHeightsAndClicksAct) {
  Verbinden();
  Laden();
  S().frm1_lblSchrank->Caption = "R1";
  S().frm1_trbS1_SchrHoehe->Position = 20;
  S().frm1_btnS1_SchrVorschClick(nullptr);
  S().frm1_btnS_SchrDatenClick(nullptr);
  TStringGrid* g = S().frm1_grdS1_Schrank;
  EXPECT_EQ(g->Cells[7][2], "Schrank: R1  (Keller)    HE: 6");
  EXPECT_EQ(DateiPipe(1, 1, S().frm1_grdS2_Schrank->Cells[1][0], ""), "R1");
  // The plan views show the files from the graphics folder (the "/" of the position is no folder).
  const String grafik = Form1->zGrafikPfad;
  EXPECT_EQ(S().frm1_lblTabS3_5->Caption(), grafik + "halle.bmp  (120/45)");
  EXPECT_EQ(S().frm1_lblTabS6_5->Caption(), grafik + "foto.jpg");
  // Full panel 40, half unit 20, empty 20, a 2HE component 80.
  EXPECT_EQ(g->RowHeights[4], 40);
  EXPECT_EQ(g->RowHeights[5], 20);
  EXPECT_EQ(g->RowHeights[6], 20);
  EXPECT_EQ(g->RowHeights[7], 80);

  auto klick = [&](int c, int r) {
    const TRect z = g->CellRect(c, r);
    S().frm1_grdS1_SchrankMouseDown(g, mbLeft, TShiftState(), z.Left + 1, z.Top + 1);
  };
  for (int c = 0; c < 15; ++c) g->ColWidths[c] = 30;
  g->TopRow = 1;
  klick(7, 2);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Text, "Schrankinformation:\r\rSchrank: R1  (Keller)    HE: 6");
  klick(9, 8);  // "Blende" has no "_": no lines
  ASSERT_EQ(H()->Boxes.size(), 2u);
  EXPECT_EQ(H()->Boxes[1].Caption, "Sicherheitshinweis");
  EXPECT_NE(H()->Boxes[1].Text.find("Typ \t: Blende\r"), String::npos);
  klick(6, 4);  // no device assigned
  ASSERT_EQ(H()->Boxes.size(), 3u);
  EXPECT_EQ(H()->Boxes[2].Caption, "Gerätezuordnung");
  klick(6, 7);  // a device: nothing outside debug mode
  klick(4, 4);
  EXPECT_EQ(Schrankinhalt, (std::vector<String>{"1:R1"}));
  EXPECT_EQ(H()->Boxes.size(), 3u);
  H()->Boxes.clear();
  g->Row = 2;
  S().frm1_imgS1_LeitungenClick(nullptr);  // a header row
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_NE(H()->Boxes[0].Text.find("Markieren Sie erst"), String::npos);
  H()->Boxes.clear();

  S().frm1_lblSchrank->Caption = "[keine Angabe]";
  g->Cells[7][2] = "alt";
  S().frm1_btnS1_SchrVorschClick(nullptr);
  EXPECT_EQ(g->Cells[7][2], "alt");
  S().frm1_lblSchrank->Caption = "R9";
  S().frm1_btnS1_SchrVorschClick(nullptr);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_NE(H()->Boxes[0].Text.find("Schrankdaten nicht gefunden!?\r\r=>R9"), String::npos);
  H()->Boxes.clear();
}

// ---- Quick info ----------------------------------------------------------------------------------------

TEST_F(RackList, QuickInfoLinesWidthAndPlace) {
  Verbinden();
  Laden();
  S().frm1_lblSchrank->Caption = "R1";
  S().frm1_btnS1_SchrVorschClick(nullptr);
  TStringGrid* g = S().frm1_grdS1_Schrank;
  const QuickinfoText kopf = QuickinfoBilden(g, 7, 2, false, true);
  EXPECT_EQ(kopf.Hinten, clYellow);
  EXPECT_EQ(kopf.Text.rfind("|3 Schrank    \t: R1|7 Standort   \t: Keller|6 Gruppe     \t: Netz|", 0), 0u);
  EXPECT_NE(kopf.Text.find("|2 Hersteller \t: Rittal|"), String::npos);
  EXPECT_EQ(QuickinfoBilden(g, 6, 4, false, true).Text, "|2 Gerätezuordnung: <keine>|");
  const QuickinfoText ak = QuickinfoBilden(g, 7, 7, false, true);
  EXPECT_NE(ak.Text.find("|1 -> AK  \t: Switch24|"), String::npos);
  const QuickinfoText ohne = QuickinfoBilden(g, 6, 7, false, false);
  EXPECT_NE(ohne.Text.find("Gerät    \t: PC-A|3 Typ      \t: <kein DB Connect>|"), String::npos);
  const QuickinfoText ltg = QuickinfoBilden(g, 9, 4, false, true);
  EXPECT_EQ(
      ltg.Text,
      "|1 Leitungen von R1 - P1:|4 Nr\tID\tTyp\t-\tSchrank\tPanel\tPort-ID\tTyp\t \tBackbone\tStatus\tRedund."
      "\tRed.Ltg\tBemerkung|5 1\tL1\tCat6\t:\tR2\tP1\t1|5 2\tL2\tCat6\t:\tR2\tP1\t2|5 3\tL3\tCat6\t:\tR9\tP9\t3|");
  EXPECT_TRUE(QuickinfoBilden(g, 9, 4, true, true).Leer());

  // Through the handler: five lines of the line column give width 315, the panel stays inside.
  Form1->oQuickinfo = true;
  for (int c = 0; c < 15; ++c) g->ColWidths[c] = 60;
  const TRect z = g->CellRect(9, 4);
  S().frm1_grdS1_SchrankMouseMove(g, TShiftState(), z.Left + 2, z.Top + 2);
  TPanel* p = S().frm1_panS1_SchrInfo;
  EXPECT_TRUE(p->Visible());
  EXPECT_EQ(p->Width(), 315);
  EXPECT_LE(p->Left() + p->Width(), g->Width());
  EXPECT_EQ(p->Tag, 4);
  // The pointer leaves the grid: onto the quick info the info stays, anywhere else it goes.
  Mouse->CursorPos = p->ClientToScreen(TPoint(5, 5));
  g->MouseLeave();
  EXPECT_TRUE(p->Visible());
  Mouse->CursorPos = g->ClientToScreen(TPoint(-20, -20));
  S().frm1_rtfS1_SchrInfo->MouseLeave();
  EXPECT_FALSE(p->Visible());
  p->Visible = true;
  g->MouseLeave();
  EXPECT_FALSE(p->Visible());
  const TRect leer = g->CellRect(7, 6);  // the empty slot has no panel name: hidden
  S().frm1_grdS1_SchrankMouseMove(g, TShiftState(), leer.Left + 2, leer.Top + 2);
  EXPECT_FALSE(p->Visible());
  S().frm1_grdS1_SchrankMouseMove(g, TShiftState(), z.Left + 3, z.Top + 3);  // remembered cell
  EXPECT_FALSE(p->Visible());
  Form1->oQuickinfo = false;
  const TRect kz = g->CellRect(7, 2);
  S().frm1_grdS1_SchrankMouseMove(g, TShiftState(), kz.Left + 2, kz.Top + 2);
  EXPECT_FALSE(p->Visible());
}

// ---- Rack menu ---------------------------------------------------------------------------------------

TEST_F(RackList, RackReportsTakeTheRackOfTheActiveWindow) {
  Form1->Geraete->frm1_cb3_Schrank->Items->Add("[Bitte Schrank wählen]");
  Form1->Geraete->frm1_cb3_Schrank->Items->Add("R1  (Keller)");
  Form1->Geraete->frm1_cb3_Schrank->ItemIndex = 1;
  Form1->Show();
  S().frm1_MenuSchrank_FktGeraeteClick(nullptr);
  S().frm1_MenuSchrank_FktKurzFormClick(nullptr);
  EXPECT_EQ(Schrankinhalt, (std::vector<String>{"7:R1", "1:R1"}));
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 3);
  Form1->Geraete->frm1_cb3_Schrank->ItemIndex = 0;
  S().frm1_MenuSchrank_FktLangformClick(nullptr);
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->Boxes[0].Text, "Wählen Sie bitte erst einen Schrank in der Auswahl 'Schränke (Dose/Patches):' aus.");
  EXPECT_EQ(S().frm1_MenuSchrank_Funktionen->Tag, 0);
  H()->Boxes.clear();

  auto* gruppen = new TForm(Form1);
  gruppen->Name = "Form27";
  auto* l = new TLabel(gruppen);
  l->Name = "frm27_lblSchrank";
  l->Parent = gruppen;
  l->Caption = "XR2 (Lager)";
  gruppen->Show();
  S().frm1_MenuSchrank_FktGrunddatenClick(nullptr);
  EXPECT_EQ(Schrankinhalt.back(), "10:XR2");
}

// ---- Zoom -----------------------------------------------------------------------------------------------

TEST_F(RackList, ZoomFitsAndSteps) {
  TStringGrid* g = S().frm1_grdS1_Schrank;
  g->SetBounds(0, 0, 900, 544);
  g->RowCount = 10;
  g->Tag = 42;
  for (int r = 4; r < 10; ++r) g->Cells[1][r] = r == 5 ? " 2" : " x";
  g->RowHeights[0] = 13;
  RackBreiteEinpassen(g, 130, 335);
  EXPECT_EQ(g->ColWidths[4], 130);
  EXPECT_EQ(g->ColWidths[7], 900 - 20 - 130 - 40 - 40 - 20);
  EXPECT_EQ(g->ColWidths[11], 0);
  RackHoeheEinpassen(g, 13);
  const double einheit = (544.0 - 13 - 20) / 88;
  EXPECT_EQ(g->RowHeights[5], int(2 * einheit));  // 11
  EXPECT_EQ(g->RowHeights[5], 11);
  EXPECT_EQ(g->RowHeights[4], int(einheit));

  for (int c = 0; c < 15; ++c) g->ColWidths[c] = 100;
  g->ColWidths[5] = 9;
  g->ColWidths[11] = 0;
  for (int r = 4; r < 10; ++r) g->RowHeights[r] = 15;
  RackZoomSchritt(g, false);
  EXPECT_EQ(g->ColWidths[3], 120);
  EXPECT_EQ(g->ColWidths[4], 120);
  EXPECT_EQ(g->ColWidths[5], 12);  // raised to 10, then grown; the loop ends here
  EXPECT_EQ(g->ColWidths[6], 100);
  EXPECT_EQ(g->ColWidths[11], 0);
  EXPECT_EQ(g->RowHeights[4], 18);
  g->ColWidths[5] = 9;
  S().frm1_imgS1_ZoomM->OnClick(nullptr);
  EXPECT_EQ(g->ColWidths[3], 96);
  EXPECT_EQ(g->ColWidths[5], 8);
  EXPECT_EQ(g->ColWidths[7], 100);  // after the stop: unchanged
  EXPECT_EQ(S().frm1_imgS1_ZoomP->Tag, 0);
}

}  // namespace
}  // namespace racktest
