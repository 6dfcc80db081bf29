// The patch dialog on screen (Qt backend, no database): the patch grid of a device with a known
// and an unknown rack, the rack view of the selected row with the ports that devices occupy, the
// input panel with its pickers, the option list, Escape and the close box. Screenshots go to
// <build>/screens/ for a person to look at.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/patches/bereiche/bereiche.h"
#include "app/patches/geraetpatch/geraetpatch.h"
#include "app/patches/historie/historie.h"
#include "app/racks/schrankdaten.h"
#include "platform/qt/text.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String Satz(int n, std::initializer_list<std::pair<int, String>> felder) {
  String rec = "|" + String(n, '|');
  for (const auto& [k, v] : felder) rec = DateiPipe(2, k, rec, v);
  return rec;
}

// A rack of 12 height units: 24 ports "A", a patch panel "B" and an empty panel "L".
String Schrank(const String& name, const String& gruppe) {
  String s = schrank::NeuerSchrank(name, 12);
  s = DateiPipe(2, 5, s, gruppe);
  s = DateiPipe(2, 6, s, gruppe.empty() ? "" : "1");
  s = schrank::EintragSetzen(s, 1, "|001|12|0|Ports_24|A|||||16777215|");
  s = schrank::EintragSetzen(s, 3, "|003|11|0|Patchpanel_24|B|||||16777215|");
  s = schrank::EintragSetzen(s, 5, "|005|10|0|[leer]|L|||||14737632|");
  return s;
}

class PatchesOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("patches_screen");
    std::filesystem::create_directories(dir_ / "Temp");
    std::ofstream(dir_ / "kunde.ini", std::ios::binary)
        << "[Patches]\r\nVorschau=1\r\nKoordB=1100\r\nKoordH=640\r\nSplitter=520\r\n";
    Form1->zKundeIni = dir_.string() + "/kunde.ini";
    Form1->zTempPfad = dir_.string() + "/Temp/";
    Form1->Geraete->zTypListe = "|PC (PC)|0x00FF9900|1||,|Drucker (PR)|0x000000FF|2||,";
    Form1->zSchrankOrte = "|R1|Keller|R10|Dach|";
    TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
    s->RowCount = 3;
    s->Cells[0][1] = Schrank("R1", "Gruppe A");
    s->Cells[0][2] = Schrank("R10", "");
    TStringGrid* g = Form1->frm1_grd1_GListe;
    g->RowCount = 4;
    g->Cells[0][1] = Satz(61, {{1, "PC-1"}, {2, "PC (PC)"}, {8, "R1:A:5,RX:Z:1"}, {9, "R1:B:3"}});
    g->Cells[0][2] = Satz(61, {{1, "Drucker-2"}, {2, "Drucker (PR)"}, {9, "R1:A:7"}});
    g->Cells[0][3] = Satz(61, {{1, "PC-3"}, {2, "PC (PC)"}, {8, "R10:A:1"}});
    Form1->Geraete->frm1_grdGeraet->Cells[1][0] = g->Cells[0][1];
    Form1->Geraete->frm1_lblGeraet->Caption = "PC-1";
    FormAnlegen(Form13);
    PatchOeffnerEintragen();   // the main window lays out the dialogs' grids through the opener table
    Form1->LayoutsAnwenden();  // titles and widths of the dialog's grids, as at program start
    BoxenSchliessen();         // every message box is closed as a user would close it; its text is kept
  }
  // The range functions' preparation is confirmed (the test expects that question), every other box
  // closed.
  bool Antworten(QWidget* modal) override {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && texte.Lesen("vorbereiten"))
      for (QAbstractButton* k : box->buttons())
        if (k->text() == "Ja") {
          k->click();
          return true;
        }
    return false;
  }
  void Oeffnen(int marke) {
    Form1->Geraete->frm1_cbBereiche->Text = "|R1:B:3|R1:A:5,RX:Z:1|";
    Form13->frm13_lbl_iRow->Tag = marke;
    Form13->Tag = 1;
    Form13->Show();
    Form13->frm13_lbSchrank_2->Items->Clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form13->frm13_lbSchrank_2->Items->Count != 0; }, 10000));
    Elapse(100);
  }
  QRgb Pixel(const QImage& bild, TControl* c, int x, int y) {
    const QPoint p = W(c)->mapTo(W(Form13)->window(), QPoint(x, y));
    return bild.pixel(p);
  }
};

TEST_F(PatchesOnScreen, GridRackViewInputPanelAndClosing) {
  Oeffnen(8);
  TForm13* d = Form13;
  ASSERT_EQ(d->frm13_grdPatch->Cells[0][2], "|1. Patch|R1|A  (Ports_24)|5|||");
  // The rack view followed row 1 (R1) and marks the ports that devices occupy.
  EXPECT_TRUE(QTest::qWaitFor([&] { return String(d->frm13_lblSchrank->Caption()) == "R1"; }, 10000));
  Settle();
  EXPECT_EQ(d->frm13_lblSchrank->Caption(), "R1");
  EXPECT_EQ(d->frm13_lblPortDaten->Caption(), "|R1:B:3,16750848,PC-1|R1:A:5,16750848,PC-1|R1:A:7,255,Drucker-2|");
  const QImage bild = Shot(d, "patches_dialog");
  ASSERT_FALSE(bild.isNull());
  TStringGrid* g = d->frm13_grdPatch;
  const TRect r1 = g->CellRect(1, 1), r3 = g->CellRect(1, 3);
  EXPECT_EQ(QColor(Pixel(bild, g, r1.Right - 4, r1.Top + 4)), QColor(0, 255, 0));  // R1 is known: lime
  EXPECT_EQ(QColor(Pixel(bild, g, r3.Right - 4, r3.Top + 4)), QColor(255, 0, 0));  // RX is not: red

  // The input panel over the patch half for the 1st patch, preselected R1 / A / 5.
  ASSERT_TRUE(vcl::input::DblClick(g, r1.Left + 5, g->CellRect(1, 2).Top + 5));
  Settle();
  ASSERT_TRUE(d->frm13_panEingabe_2->Visible());
  EXPECT_EQ(d->frm13_lbPanel_2->Items->Strings[d->frm13_lbPanel_2->ItemIndex], "A");
  EXPECT_EQ(d->frm13_edPorts_2->Text(), "5");
  Shot(d, "patches_input");
  EXPECT_TRUE(vcl::input::PressKey(d->frm13_lbPorts_2, VK_ESCAPE));  // leaves the panel only
  Settle();
  EXPECT_FALSE(d->frm13_panEingabe_2->Visible());
  EXPECT_TRUE(d->Visible());

  vcl::input::Click(d->frm13_imgOptionen);
  Settle();
  EXPECT_TRUE(d->frm13_chkOpts->Visible());
  Shot(d, "patches_options");
  vcl::input::Click(d->frm13_imgOptionenS);
  vcl::input::Click(d->frm13_imgZoomB);
  vcl::input::Click(d->frm13_btnSchrVorsch);
  Settle();
  vcl::input::Click(d->frm13_imgOptionenS);
  Settle();

  // Escape is the close button: with nothing changed nothing goes back.
  EXPECT_TRUE(vcl::input::PressKey(g, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(Form1->Enabled);

  // Display mode, closed with the close box.
  Oeffnen(0);
  EXPECT_EQ(d->frm13_panInfo->Caption(), "Nur Anzeigemodus");
  Shot(d, "patches_display");
  vcl::input::CloseBox(d);
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_NE(texte.find("keine aktive Datenbankverbindung"), std::string::npos);
}

}  // namespace

namespace {

// The range functions with a prepared result list, and the history with two versions.
TEST_F(PatchesOnScreen, RangeFunctionsAndHistory) {
  Form1->zTGeraete = Satz(61, {{1, "Name"}, {2, "Typ"}, {3, "Inventar"}, {4, "Standort"}, {8, "Patches"}, {9, "Dose"}});
  Form1->zBGeraete = "|120|110|80|90|60|60|60|150|100|";
  Form1->frm1_grd1_GListe->Cells[0][0] = Form1->zTGeraete;
  Form1->oGTypFarbe = true;
  Form1->frm1_symBeobachter->Tag = 1;  // observer mode off
  Form19 = new TForm19(nullptr);
  Form9 = new TForm9(nullptr);
  Form1->LayoutsAnwenden();
  Form19->frm19_grpFunktion->Tag = 2;
  Form19->Tag = 1;
  Form19->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form19->frm19_cbBereich->Items->Count != 0; }, 10000));
  Settle();
  TForm19* b = Form19;
  EXPECT_EQ(b->Caption(), "Bereichsfunktion Teilweise ersetzen");
  b->frm19_cbBereich->ChooseItem(0);  // field 2, the type
  b->frm19_edBegriff->Text = "PC";
  b->frm19_edNeuBegr->Text = "Rechner";
  vcl::input::Click(b->frm19_btnOK);  // the question is confirmed by the helper
  Settle();
  EXPECT_EQ(b->frm19_grdListe->RowCount, 3) << texte;  // PC-1 and PC-3
  EXPECT_TRUE(b->frm19_btnInListe->Visible());
  b->frm19_grdListe->Row = 1;
  b->frm19_chkAusgeb->Checked = true;
  Shot(b, "bereiche_dialog");
  EXPECT_TRUE(vcl::input::PressKey(b->frm19_edBegriff, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(b->Visible());
  EXPECT_TRUE(Form1->Enabled);

  Form1->Geraete->frm1_mem8_Historie->Lines->Add(
      "01.12.2026, 10:00:00  (Di) > Kunde => °PC-1°Drucker (PR)°INV-0°Büro 1°R1:A:4°R1:B:2°");
  Form1->Geraete->frm1_mem8_Historie->Lines->Add(
      "02.12.2026, 11:00:00  (Mi) > Kunde => °PC-1°PC (PC)°INV-1°Büro 1°°R1:B:3°");
  Form9->Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Form9->frm9_grdGeraet->ColCount >= 4; }, 10000));
  Settle();
  EXPECT_EQ(Form9->frm9_grdGeraet->ColCount, 4);
  const QImage bild = Shot(Form9, "historie_dialog");
  ASSERT_FALSE(bild.isNull());
  vcl::input::Click(Form9->frm13_btnOK);  // column 0 is marked: the hint only
  Settle();
  EXPECT_NE(texte.find("ab der 2. Spalte"), std::string::npos);
  vcl::input::CloseBox(Form9);
  Settle();
  EXPECT_FALSE(Form9->Visible());
  delete Form9;
  Form9 = nullptr;
  delete Form19;
  Form19 = nullptr;
}

}  // namespace

namespace {

// At the window's least size (a fresh kunde.ini: client width 700, patch half 460) the rack half is
// 236 pixels wide: "Vorschau aktiv" still shows its whole caption inside it, clear of the buttons
// and the height track bar.
TEST_F(PatchesOnScreen, PreviewSwitchWholeAtLeastWidth) {
  std::ofstream(dir_ / "kunde.ini", std::ios::binary) << "[Patches]\r\nVorschau=1\r\n";
  Oeffnen(8);
  TForm13* d = Form13;
  Settle();
  ASSERT_EQ(d->ClientWidth, 700);
  TCheckBox* c = d->frm13_chkVorschau;
  TPanel* r = d->frm13_panRight;
  const QImage bild = Shot(d, "patches_least_width");
  ASSERT_FALSE(bild.isNull());
  EXPECT_TRUE(c->Visible());
  EXPECT_GE(c->Left, 0);
  EXPECT_LE(c->Left + c->Width, r->ClientWidth) << c->Left << "+" << c->Width << " in " << r->ClientWidth;
  EXPECT_LE(c->Top + c->Height, r->ClientHeight);
  const QFontMetrics fm(vcl::qt::ToQtFont(*c->Font));
  EXPECT_LE(fm.horizontalAdvance(vcl::qt::ToQt(c->Caption())), c->Width - 18);
  // No other visible control of the rack half lies over it.
  const TRect box(c->Left, c->Top, c->Left + c->Width, c->Top + c->Height);
  for (int i = 0; i < r->ControlCount; ++i) {
    const TControl* o = r->Controls[i];
    if (o == c || !o->Visible || o->Width <= 0 || o->Height <= 0) continue;
    const bool ueber =
        o->Left < box.Right && box.Left < o->Left + o->Width && o->Top < box.Bottom && box.Top < o->Top + o->Height;
    EXPECT_FALSE(ueber) << o->Name();
  }
  // At a wide window it stands in the button row again.
  d->ClientWidth = 1000;
  Settle();
  EXPECT_EQ(c->Top, 52);
  EXPECT_EQ(c->Left, 228);
  EXPECT_EQ(d->frm13_imgZoomK->Left, 340);
  vcl::input::CloseBox(d);
  Settle();
  texte.Lesen("keine aktive Datenbankverbindung");
}

}  // namespace
