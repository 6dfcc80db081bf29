// The tenant tab on screen: the tenant list with the current tenant marked green and its option
// list, the input page, and the provided devices from a hand-over file with type colours; the
// pages are grabbed into <build>/screens/tenanttab_*.png for a person to look at.
#include <QTest>
#include <filesystem>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/bitmap.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Satz(int n, std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|" + String(static_cast<size_t>(n), '|');
  for (const auto& [k, v] : felder) rec = DateiPipe(2, k, rec, v);
  return rec;
}

class TenantTabOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("tenanttab_screen", true);
    const String d = dir_.string() + "/";
    Form1->zKundeIni = d + "kunde.ini";
    Form1->zKonfigPfad = d;
    Form1->zTempPfad = d;
    Form1->zObjektMehrzahl = "Geräte";
    Form1->zObjektEinzahl = "Gerät";
    Form1->Geraete->zTypListe = "|Drucker (PR)|0x000000FF|2||,|PC (PC)|0x00FFCC99|1||,";
    Form1->Geraete->zStatusListe = "|Defekt (DEF)|0x000000FF|2||,";
    Form1->oMStil.ZeileOdd = Form1->oM3Stil.ZeileOdd = Form1->oMTypFarbe3 = Form1->oMStatusFarb3 = true;
    Form1->SetBounds(0, 0, 1280, 800);
  }
  // The window as the user finds it once the start is over.
  void Zeigen(int seite) {
    StartBeendet();
    Form1->frm1_tabAuswahl->ActivePageIndex = 1;
    Form1->frm1_tabM_Mandant->ActivePageIndex = seite;
    Settle();
  }
};

TColor Farbe(const QImage& bild, QWidget* w, QWidget* fenster, int x, int y) {
  const QPoint p = w->mapTo(fenster, QPoint(x, y));
  const QRgb c = bild.pixel(p);
  return RGB(qRed(c), qGreen(c), qBlue(c));
}

TEST_F(TenantTabOnScreen, TenantListWithTheCurrentTenantAndTheInputPage) {
  Zeigen(0);
  TStringGrid* g = Form1->Mandantenreiter->frm1_grdM1_MListe;
  g->Cells[0][0] = "|Datenbank|Mandant|Ort|||||||||||||Plan|";
  // "Mandantendaten aktualisieren" without a connection: the default tenant, no information file.
  QTest::mouseClick(W(Form1->Mandantenreiter->frm1_btnM1_AktuellInfo), Qt::LeftButton);
  Settle();
  EXPECT_EQ(DateiPipe(1, 2, g->Cells[0][1], ""), "<keine Informationen vorhanden>");
  g->RowCount = 4;
  g->Cells[0][2] = "|velorin_6_nord|Nord GmbH|Kiel|||||||||||||nord.bmp|";
  g->Cells[0][3] = "|velorin_6_sued|Süd AG|München|||||||||||||";
  Form1->zDBName = "velorin_6_nord";
  g->Row = 3;
  Settle();
  const QImage bild = Shot(Form1, "tenanttab_liste");
  QWidget* w = W(g);
  ASSERT_NE(w, nullptr);
  const TRect z = g->CellRect(0, 2);
  EXPECT_EQ(Farbe(bild, w, W(Form1)->window(), z.Right - 6, z.Top + 4), TColor(11206570));
  EXPECT_EQ(Form1->Mandantenreiter->frm1_lblM1_Info->Caption(), "Mandanten (1):");

  // The option list: its checks follow the flags and a change repaints the list.
  Form1->Mandantenreiter->frm1_chkM1_ListeOpts->Tag = 99;
  Form1->Mandantenreiter->frm1_chkM1_ListeOptsClickCheck(nullptr);
  Form1->Mandantenreiter->frm1_chkM1_ListeOpts->Visible = true;
  Settle();
  Shot(Form1, "tenanttab_optionen");
  EXPECT_TRUE(Form1->Mandantenreiter->frm1_chkM1_ListeOpts->Checked[3]);
  Form1->Mandantenreiter->frm1_chkM1_ListeOpts->Visible = false;

  Form1->frm1_tabM_Mandant->ActivePageIndex = 1;
  Form1->Mandantenreiter->frm1_grdM2_Eingabe->Cells[0][0] = g->Cells[0][0];
  Form1->Mandantenreiter->frm1_btnM2_AktuellClick(nullptr);
  Settle();
  Shot(Form1, "tenanttab_eingabe");
  vcl::input::CloseBox(Form1);
  Settle();
}

TEST_F(TenantTabOnScreen, ProvidedDevicesFromTheHandOverFile) {
  Zeigen(2);
  Form1->zTempPfad = dir_.string() + "/";  // the start sets the program's own folder
  mandanten::UebergabeSchreiben(
      mandanten::UebergabeDatei(Form1->zTempPfad, "Geräte"),
      {Satz(61, {{1, "Drucker-EG"}, {2, "Drucker (PR)"}, {4, "Büro 1"}, {14, "Defekt (DEF)"}}),
       Satz(61, {{1, "PC-Empfang"}, {2, "PC (PC)"}, {4, "Empfang"}, {19, "!prüfen"}}),
       Satz(61, {{1, "__Systemeintrag__"}})});
  TStringGrid* g = Form1->Mandantenreiter->frm1_grdM3_GListe;
  g->Cells[0][0] = Satz(61, {{1, "Name"}, {2, "Typ"}, {4, "Standort"}, {14, "Status"}, {19, "Merker"}});
  QTest::mouseClick(W(Form1->Mandantenreiter->frm1_btnM3_Aktuell), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Form1->Mandantenreiter->frm1_lblM3_Info->Caption(), "Bereitgestellte Gerätedaten (3):");
  const QImage bild = Shot(Form1, "tenanttab_bereitgestellt");
  const TRect typ = g->CellRect(1, 1);
  EXPECT_EQ(Farbe(bild, W(g), W(Form1)->window(), typ.Left + 8, typ.Top + 8), RGB(255, 0, 0));  // type swatch
  vcl::input::CloseBox(Form1);
  Settle();
}

// The texts of a list as its drawing shows them ("Arial" 8, one blank in front, the text rectangle
// one pixel in on the left and two on the right) against the widths of its shown columns; one line
// per cut text. `felder[c]` is the record field column c shows; the title of column `sortiert`
// ends before the sort mark, 14 pixels from the right edge. The width is measured by a canvas, the
// text engine the grid draws its cells with.
std::string Abgeschnitten(const TStringGrid* g, int bisZeile, const std::vector<int>& felder, int sortiert = -1) {
  TBitmap bild;
  bild.Width = 8;
  bild.Height = 8;
  TCanvas* cv = bild.Canvas;
  cv->Font->Name = "Arial";
  cv->Font->Size = 8;
  std::string fehler;
  for (int c = 0; c < g->ColCount; ++c) {
    if (g->ColWidths[c] <= 0) continue;
    for (int r = 0; r <= bisZeile; ++r) {
      const String text = Trim(DateiPipe(1, felder[static_cast<size_t>(c)], g->Cells[0][r], ""));
      if (text.empty()) continue;
      const int breite = cv->TextWidth(" " + text);
      const int raum = g->ColWidths[c] - 1 - (c == sortiert && r == 0 ? 14 : 2);
      if (breite > raum)
        fehler += g->Name() + " [" + std::to_string(c) + "," + std::to_string(r) + "] \"" + text + "\" needs " +
                  std::to_string(breite) + " of " + std::to_string(raum) + "\n";
    }
  }
  return fehler;
}

// The tenant list's built-in standard widths are widened where they cut a title; a width the user
// set (stored in the layout) stands at every load, even where a long name is cut. The device list's
// stored titles too narrow for their columns are widened, hidden columns stay hidden, wider columns
// keep their width.
TEST_F(TenantTabOnScreen, LongTitlesAndTenantNamesFitTheirColumns) {
  Zeigen(0);
  Form1->zTMandant =
      "|Datenbank|Mandant|Firma|Straße|PLZ|Ort|Telefon|E-Mail|Ansprechpartner|Abteilung|Kostenstelle|"
      "Vertrag|Bemerkung|frei|frei|Standort|";
  Form1->zBMandant = "|45|150|75|50|100|100|75|50|100|50|50|50|50|50|50|50|75|75|75|75|75|";
  Form1->zTabIndMand = "|2|1|";  // the tenant's name first, then the database
  Form1->zTGeraete = "|Gerätename|Typ|Inventar-Nr.|Standort|Seriennummer|Zuständigkeitsbereich|Bemerkungstext|";
  Form1->zBGeraete = "|60|150|40|0|50|60|300|";
  Form1->zTabIndGera = "";
  Form1->LayoutsAnwenden();
  mandanten::InfoSpeichern(Form1->zKonfigPfad + "Mandantendaten.dat",
                           "|velorin_6|Stadtwerke Nordhafen Versorgungsgesellschaft|Nordhafener Netzbetrieb und "
                           "Telekommunikation GmbH|Am Großen Hafenbecken 117|||||||||||Werksgelände Nordhafen|");
  QTest::mouseClick(W(Form1->Mandantenreiter->frm1_btnM1_AktuellInfo), Qt::LeftButton);
  Settle();
  TStringGrid* m = Form1->Mandantenreiter->frm1_grdM1_MListe;
  ASSERT_EQ(m->RowCount, 2);
  std::vector<int> felder(static_cast<size_t>(m->ColCount));
  for (int c = 0; c < m->ColCount; ++c) felder[static_cast<size_t>(c)] = c + 1;
  std::swap(felder[0], felder[1]);
  EXPECT_EQ(Abgeschnitten(m, 0, felder), "");
  EXPECT_EQ(Trim(DateiPipe(1, 2, m->Cells[0][1], "")), "Stadtwerke Nordhafen Versorgungsgesellschaft");
  EXPECT_EQ(m->ColWidths[15], 250);  // "Standort" is wide enough already

  // Stored widths: as the user left them, after the layouts and after each load.
  Form1->zBMandant = "|45|150|75|50|100|100|75|50|100|50|0|50|50|50|50|250|";
  Form1->LayoutsAnwenden();
  std::vector<int> gespeichert;
  for (int c = 0; c < m->ColCount; ++c) gespeichert.push_back(m->ColWidths[c]);
  for (int laden = 0; laden < 2; ++laden) {
    QTest::mouseClick(W(Form1->Mandantenreiter->frm1_btnM1_AktuellInfo), Qt::LeftButton);
    Settle();
    std::vector<int> jetzt;
    for (int c = 0; c < m->ColCount; ++c) jetzt.push_back(m->ColWidths[c]);
    EXPECT_EQ(jetzt, gespeichert);
  }
  EXPECT_EQ(m->ColWidths[10], 0);  // "Kostenstelle" stays hidden
  Shot(Form1, "tenanttab_lange_namen");

  Form1->frm1_tabAuswahl->ActivePageIndex = 2;
  Form1->frm1_tabG_Geraete->ActivePageIndex = 0;
  Settle();
  TStringGrid* g = Form1->frm1_grd1_GListe;
  std::vector<int> spalten(static_cast<size_t>(g->ColCount));
  for (int c = 0; c < g->ColCount; ++c) spalten[static_cast<size_t>(c)] = c + 1;
  ASSERT_EQ(Form1->iSortSpalteG, 1);
  EXPECT_EQ(Abgeschnitten(g, 0, spalten, 0), "");
  EXPECT_EQ(g->ColWidths[1], 150);
  EXPECT_EQ(g->ColWidths[3], 0);  // "Standort" stays hidden
  EXPECT_EQ(g->ColWidths[6], 300);
  // A click on a title sorts by that column (the notice of the missing database is closed): its
  // title keeps room for the sort mark.
  BoxenSchliessen();
  const TRect titel = g->CellRect(4, 0);
  QTest::mouseClick(W(g), Qt::LeftButton, {}, QPoint((titel.Left + titel.Right) / 2, (titel.Top + titel.Bottom) / 2));
  Settle();
  EXPECT_TRUE(texte.Lesen("Geräte laden - keine Datenbankverbindung!?")) << texte;
  ASSERT_EQ(Form1->iSortSpalteG, 5);
  EXPECT_EQ(Abgeschnitten(g, 0, spalten, 4), "");
  Shot(Form1, "geraeteliste_lange_titel");
  vcl::input::CloseBox(Form1);
  Settle();
}

}  // namespace
