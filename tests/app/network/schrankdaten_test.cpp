// The rack data and rack view of the topology dialog on the tenant: the rack chosen by combo, rack
// list and site plan list, from the database and (disconnected) from the main window's rack list,
// the field grid colours, the rack view with its panel height, the line editor for a marked panel
// and the port occupancy.
#include <gtest/gtest.h>

#include "app/foundation/pipe.h"
#include "app/lines/leitungseditor.h"
#include "app/network/schrankdaten.h"
#include "network_fixture.h"
#include "platform/vcl/forms/input.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace netztest;

namespace {

TEST(Schrankdaten, TitlesColoursAndPanelTexts) {
  EXPECT_EQ(schrankdaten::Titelname("R1  (Halle 3)"), "R1");
  EXPECT_EQ(schrankdaten::Titelname(" R1 (Keller)"), "R1");
  EXPECT_EQ(schrankdaten::Titelname("[kein Schrank]"), "");
  const struct {
    int feld;
    const char* wert;
    TColor farbe;
  } faelle[] = {{1, "R1", clRed},   {2, "12", clRed},      {3, "", clFuchsia},    {4, "x", clBlue},
                {6, "", clNavy},    {8, "", clGreen},      {10, "", clGray},      {11, "", clOlive},
                {12, "", clPurple}, {36, "", clPurple},    {19, "", clSilver},    {21, "", clBlack},
                {37, "", clBlack},  {1, "frei", clSilver}, {21, "frei", clSilver}};
  for (const auto& f : faelle) EXPECT_EQ(schrankdaten::Feldfarbe(f.feld, f.wert), f.farbe) << f.feld << " " << f.wert;
  EXPECT_EQ(schrankdaten::Panelinfo("3", "12", "Ports_24", "A"), "A - Ports_24  (HE: 12 - Nr: 3)");
  EXPECT_EQ(schrankdaten::Panelinfo("x", "", "LWL_SC", ""), "- LWL_SC  (HE: 0 - Nr: 0)");
}

class SchrankdatenTest : public NetzTest {
 protected:
  // The row of the rack view that shows the panel `name` (-1 when none).
  int Zeile(const String& name) {
    TStringGrid* g = D->frm24_grd5_Schrank;
    for (int r = 4; r < g->RowCount; ++r)
      if (Trim(String(g->Cells[5][r])) == name) return r;
    return -1;
  }
  Schrankdatenansicht& S() { return *D->Schrankteil; }
};

TEST_F(SchrankdatenTest, RackChosenFromComboListsAndWithoutDatabase) {
  Oeffnen();
  // The combo: the record of the database (without key) in the field grid, the rack drawn.
  TComboBox* cb = D->frm24_cb3_Schrank;
  cb->ItemIndex = cb->Items->IndexOf("R1");
  S().cb3_SchrankClick(nullptr);
  EXPECT_EQ(D->frm24_lbl3_Schrank->Caption(), "R1");  // another rack: named without location
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_grd3_Schrank->Cells[1][0], "!!"), "R1");
  EXPECT_EQ(DateiPipe(1, 3, D->frm24_grd3_Schrank->Cells[1][0], "!!"), "Keller");
  // The rack view holds the record with its key in field 0 and shows the panels from row 4.
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_grd5_Schrank->Cells[1][0], "!!"), "R1");
  EXPECT_GE(Zeile("A"), 4);
  EXPECT_GE(Zeile("L"), 4);

  // The rack list's marking shows the marked rack's data.
  Markieren("XR1");
  EXPECT_EQ(D->frm24_lbl3_Schrank->Caption(), "XR1 (Lager Ost)");
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_grd3_Schrank->Cells[1][0], "!!"), "XR1");
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_grd5_Schrank->Cells[1][0], "!!"), "XR1");

  // A title that begins with "[" draws nothing; a rack missing from the database gives the message.
  const int vorher = S().Zeichnungen;
  D->frm24_lbl3_Schrank->Caption = "[kein Schrank]";
  S().btn5_SchrVorschClick(nullptr);
  D->frm24_lbl3_Schrank->Caption = "Fehlt  (Nirgends)";
  H()->Answer(IDOK, "frm1_btnS1_SchrVorsch::Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>Fehlt");
  S().btn5_SchrVorschClick(nullptr);
  EXPECT_EQ(S().Zeichnungen, vorher);

  // Disconnected: the main window's rack list, the warning at each load of the rack data.
  Form1->frm1_stbStatus->Panels->Items[5]->Text = "1";
  const size_t boxen = H()->Boxes.size();
  cb->ItemIndex = cb->Items->IndexOf("R2");
  S().cb3_SchrankClick(nullptr);
  ASSERT_EQ(H()->Boxes.size(), boxen + 1);
  EXPECT_EQ(H()->Boxes.back().Text, schrankdaten::kOhneVerbindung);
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_grd3_Schrank->Cells[1][0], "!!"), "R2");
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_grd5_Schrank->Cells[1][0], "!!"), "R2");
  EXPECT_EQ(DateiPipe(1, 0, D->frm24_grd5_Schrank->Cells[1][0], "!!"), "ID");
  // The site plan's list on a rack the combo holds: two loads, two warnings; titles with location.
  TCheckListBox* l = D->frm24_clb4_Schrank;
  l->Items->Add("R3");
  l->ItemIndex = l->Items->Count - 1;
  D->E.StartAuto4 = false;
  S().clb4_SchrankClick(nullptr);
  EXPECT_EQ(H()->Boxes.size(), boxen + 3);
  EXPECT_EQ(H()->Boxes[boxen + 1].Text, schrankdaten::kOhneVerbindung);
  EXPECT_EQ(H()->Boxes[boxen + 2].Text, schrankdaten::kOhneVerbindung);
  EXPECT_EQ(D->frm24_lbl4_Schrank->Caption(), "R3  (Hof)");
  EXPECT_EQ(D->frm24_lbl3_Schrank->Caption(), "R3 (Hof)");
  EXPECT_EQ(DateiPipe(1, 1, D->frm24_lbl4_Daten->Caption(), "!!"), "R3");
  EXPECT_EQ(String(cb->Text()), "R3");
}

TEST_F(SchrankdatenTest, PanelHeightRedrawsOnceAfterTheLastMove) {
  Oeffnen();
  Markieren("R1");
  H()->AdvanceClock(300);
  const int vorher = S().Zeichnungen, eigen = Form1->iHEHoehe;
  for (int h : {25, 30, 35}) {
    D->frm24_trb5_SchrHoehe->Position = h;
    H()->AdvanceClock(100);
  }
  EXPECT_EQ(S().Zeichnungen, vorher);
  EXPECT_EQ(D->frm24_trb5_SchrHoehe->Hint(), "Aktuelle Panelhöhe: 35");
  H()->AdvanceClock(150);
  EXPECT_EQ(S().Zeichnungen, vorher + 1);
  H()->AdvanceClock(1000);
  EXPECT_EQ(S().Zeichnungen, vorher + 1);
  EXPECT_EQ(D->E.PanelHoehe, 35);
  // The drawing used the dialog's height; the main window's own is back.
  EXPECT_EQ(Form1->iHEHoehe, eigen);
}

TEST_F(SchrankdatenTest, LineEditorForTheMarkedPanel) {
  Oeffnen();
  Markieren("R1");
  TStringGrid* g = D->frm24_grd5_Schrank;
  const int a = Zeile("A");
  ASSERT_GE(a, 4);
  if (!Form23) Form23 = new TForm23(nullptr);
  String info, schrank;
  int zeile = -1, tag = -1;
  H()->SetModalDriver("Form23", [&](TCustomForm* f) {
    auto* e = static_cast<TForm23*>(f);
    info = e->frm23_lblInfo->Caption();
    schrank = e->frm23_lblSchrank->Caption();
    zeile = e->frm23_imgSchrInfo->Tag;
    tag = e->Tag;
    f->ModalResult = mrCancel;
  });
  g->Row = a;
  S().img5_LeitungenClick(nullptr);
  EXPECT_EQ(info, "A - Ports_24  (HE: 12 - Nr: 1)");
  EXPECT_EQ(schrank, "R1");
  EXPECT_EQ(zeile, a);
  EXPECT_EQ(tag, 24);
  H()->ClearModalDriver("Form23");

  // No panel marked; a panel of a type without "_" gives its data instead of the editor.
  g->Row = 2;
  H()->Answer(IDOK, "Markieren Sie erst in der Schrankansicht ein Panel.");
  S().img5_LeitungenClick(nullptr);
  g->Cells[4][a] = "[leer]";
  H()->Answer(IDOK, "Das markierte Panel hat bzw. kann keine Leitungsdaten enthalten.\r\rName\t: A\rTyp \t: [leer]");
  g->Row = a;
  S().img5_LeitungenClick(nullptr);
  EXPECT_EQ(H()->Boxes.back().Caption, "Sicherheitshinweis");
  // Nothing drawn yet: the rack is asked for.
  g->Cells[1][0] = "";
  H()->Answer(IDOK, "Markieren Sie erst im Reiter 'Vorgaben' oder im Reiter\r'Schrankdaten' einen Schrank.");
  S().img5_LeitungenClick(nullptr);
  delete Form23;
  Form23 = nullptr;
}

TEST_F(SchrankdatenTest, PortOccupancyOfTheShownRack) {
  TStringGrid* geraete = Form1->frm1_grd1_GListe;
  geraete->RowCount = 3;
  geraete->Cells[0][1] = "|PC-17|PC|3|4|5|6|7|R1:A:6,R2:B:1|R1:A:5|";
  geraete->Cells[0][2] = "|SRV-2|Server|3|4|5|6|7||R9:A:1|";
  Oeffnen();
  Markieren("R1");  // title "R1 (Keller)"
  S().btn5_PortDatenClick(nullptr);
  const String belegt = D->frm24_lbl5_PortDaten->Caption();
  EXPECT_EQ(belegt.substr(0, 8), "|R1:A:5,");
  EXPECT_NE(belegt.find(",PC-17|R1:A:6,"), String::npos) << belegt;
  EXPECT_EQ(belegt.find("R2:"), String::npos);
  EXPECT_FALSE(S().pro5_Balken->Visible);
  // Each refresh empties the list; with PortsBelegt it is determined again first.
  D->E.PortsBelegt = false;
  S().btn5_SchrVorschClick(nullptr);
  EXPECT_EQ(D->frm24_lbl5_PortDaten->Caption(), "");
  D->E.PortsBelegt = true;
  S().btn5_SchrVorschClick(nullptr);
  EXPECT_EQ(D->frm24_lbl5_PortDaten->Caption(), belegt);
}

}  // namespace
