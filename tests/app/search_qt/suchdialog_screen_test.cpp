// The search and list dialog on screen (Qt backend, no database): the search face with found terms
// marked, its options, the field menu of the "*" key and the information box; the list face with
// the personal-list panel; the buttons, Escape and the close box. Screenshots go to
// <build>/screens/.
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/schrankreiter/schrankreiter.h"
#include "app/search/suchdialog.h"
#include "app/search/suche_satz.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "support/app_screen_fixture.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using suchtest::Satz;

class SucheOnScreen : public screentest::AppScreenTest {
 protected:
  void SetUp() override {
    HauptfensterAnlegen("suche_screen");
    std::filesystem::create_directories(dir_ / "Kunde" / "Konfiguration");
    std::ofstream(dir_ / "Kunde" / "Konfiguration" / "Pers\xC3\xB6nliche_Listen.txt", std::ios::binary)
        << "|Standorte kurz|11010000000001|\r\n|Typen|11|\r\n";
    const String prog = dir_.string() + "/";
    Form1->zKundePfad = prog + "Kunde/";
    Form1->zKundeIni = prog + "Kunde/kunde.ini";
    Form1->zTempPfad = prog;
    Form1->zAktBenutzer = "|Kunde||" + String(99, '1') + "||";
    Form1->zObjektEinzahl = "Gerät";
    Form1->Geraete->zTypListe = "|PC (PC)|0x00FF9900|1||,|Drucker (PR)|0x000000FF|2||,|Switch (SW)|0x0000CC00|1||,";
    Form1->Geraete->zStatusListe = "|Defekt (DEF)|0x000000FF|2||,|Aktiv (AKT)|0x0099FF99|1||,";
    String titel = "|Name|Gerätetyp|Inventar|Standort|Bereich|";
    for (int i = 6; i <= 20; ++i) titel += "Feld " + IntToStr(i) + "|";
    titel = DateiPipe(2, 14, titel, "Status");
    Form1->zTGeraete = titel;
    Form1->zBGeraete = "|140|130|80|140|100|";
    Form1->LayoutsAnwenden();
    Form1->Geraete->frm1_grdGeraet->RowCount = 65;
    Form1->Geraete->frm1_grdGeraet->Cells[0][0] = titel;
    TStringGrid* g = Form1->frm1_grd1_GListe;
    const String geraete[] = {
        Satz(20, {{1, "PC-Empfang"}, {2, "PC (PC)"}, {3, "4711"}, {4, "Büro EDV"}, {14, "Aktiv (AKT)"}}),
        Satz(20, {{1, "Drucker-Flur"}, {2, "Drucker (PR)"}, {3, "0815"}, {4, "Flur"}, {14, "Defekt (DEF)"}}),
        Satz(20, {{1, "Drucker-EDV"}, {2, "Drucker (PR)"}, {3, "0816"}, {4, "EDV Raum"}}),
        Satz(20, {{1, "Switch-Keller"}, {2, "Switch (SW)"}, {3, "S-1"}, {4, "Keller"}}),
        Satz(20, {{1, "PC-Labor"}, {2, "PC (PC)"}, {3, "4712"}, {4, "Labor"}, {14, "Aktiv (AKT)"}}),
    };
    g->RowCount = 6;
    for (int i = 0; i < 5; ++i) g->Cells[0][i + 1] = geraete[i];
    FormAnlegen(Form6);
    BoxenSchliessen();
  }
  // The field menu of the "*" key is closed as the user closes it with Escape.
  bool Popup(QWidget* p) override {
    popups_++;
    p->close();
    return true;
  }
  void Oeffnen(int aufrufer, int modus) {
    Form6->Tag = aufrufer;
    Form6->frm6_chkModusL->Tag = modus;
    Form6->Show();
    Elapse(400);
  }

  int popups_ = 0;
};

TEST_F(SucheOnScreen, SearchFaceButtonsEscapeAndCloseBox) {
  Oeffnen(1, 0);
  TForm6* d = Form6;
  EXPECT_EQ(d->Caption(), "Dialog Suchen");
  EXPECT_TRUE(vcl::input::Type(d->frm6_cbFilter, "drucker or edv"));
  EXPECT_EQ(d->frm6_cbFilter->Text(), "drucker edv");
  EXPECT_TRUE(vcl::input::Click(d->frm6_btnFilterGo));
  Settle();
  EXPECT_EQ(d->frm6_lblTitel5->Caption(), "Daten (3):");
  d->frm6_grdDaten->Row = 2;
  Settle();
  Shot(d, "suche");

  EXPECT_TRUE(vcl::input::Click(d->frm6_imgOptionen));
  Settle();
  EXPECT_TRUE(d->frm6_clbOptionen->Visible());
  Shot(d, "suche_optionen");
  EXPECT_TRUE(vcl::input::Click(d->frm6_imgOptionen));
  EXPECT_TRUE(vcl::input::Type(d->frm6_cbFilter, "*"));
  Elapse(100);
  EXPECT_EQ(popups_, 1);
  // Each image answers with its box: the filter help, the marked and the last row already in view,
  // the help's missing topics file.
  const std::pair<TImage*, const char*> bilder[] = {
      {d->frm6_imgInformation, "bis zu 10 Filter"},
      {d->frm6_imgMarkierten, "Der markierte Datensatz ist bereits sichtbar."},
      {d->frm6_imgListeEnde, "Der letzte Datensatz ist bereits sichtbar."},
      {d->frm6_imgHilfe, "Diese Themendatei kann nicht gefunden werden!?"}};
  for (const auto& [bild, text] : bilder) {
    EXPECT_TRUE(vcl::input::Click(bild));
    Settle();
    EXPECT_TRUE(texte.Lesen(text)) << bild->Name() << ": " << texte;
  }
  EXPECT_TRUE(vcl::input::Click(d->frm6_imgSchere));
  Settle();
  EXPECT_EQ(d->frm6_lblTitel5->Caption(), "Daten (0):");

  // Escape is "Beenden"; the close box closes as well.
  EXPECT_TRUE(vcl::input::PressKey(d->frm6_cbFilter, VK_ESCAPE));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(Form1->Enabled());
  Oeffnen(1, 0);
  EXPECT_TRUE(vcl::input::CloseBox(d));
  Settle();
  EXPECT_FALSE(d->Visible());
  EXPECT_TRUE(Form1->Enabled());
}

TEST_F(SucheOnScreen, ListFaceWithPersonalLists) {
  Oeffnen(1, 99);
  TForm6* d = Form6;
  EXPECT_EQ(d->Caption(), "Dialog Listen");
  EXPECT_TRUE(d->frm6_panPersoenlich->Visible());
  EXPECT_EQ(d->frm6_lbl1_5->Caption(), "Listenauswahl (2):");
  d->frm6_lb1_Auswahl->ItemIndex = 0;
  d->frm6_lb1_Auswahl->OnClick(d->frm6_lb1_Auswahl);
  Settle();
  Shot(d, "listen_persoenlich");
  // The panel leaves "Beenden" and the show button of the list face free.
  for (TControl* b : std::initializer_list<TControl*>{d->frm6_btnBeenden, d->frm6_btnAnzeigen}) {
    const TControl* p = d->frm6_panPersoenlich;
    EXPECT_TRUE(b->Top + b->Height <= p->Top || p->Top + p->Height <= b->Top || b->Left + b->Width <= p->Left ||
                p->Left + p->Width <= b->Left)
        << b->Name();
  }
  EXPECT_TRUE(vcl::input::Click(d->frm6_btn1_ListeAkt));
  Settle();
  EXPECT_FALSE(d->frm6_panPersoenlich->Visible());
  EXPECT_EQ(d->frm6_lblTitel1->Caption(), "Persönliche Liste - Standorte kurz");
  Shot(d, "listen");
  EXPECT_TRUE(vcl::input::Click(d->frm6_btnBeenden));
  Settle();
  EXPECT_FALSE(d->Visible());
  // The rack protection list with its own colours.
  TStringGrid* s = Form1->Schrankreiter->frm1_grdS5_SchrankListe;
  s->ColCount = 42;
  s->RowCount = 3;
  s->Cells[0][0] = "|Schrankname|HE|Standort|Schranktyp|" + String(36, '|') + "Schutz|";
  s->Cells[0][1] = Satz(41, {{1, "R1"}, {2, "42"}, {3, "Keller"}, {4, "Standard"}});
  s->Cells[0][2] = Satz(41, {{1, "R2"}, {2, "12"}, {3, "Dach"}, {4, "Wand"}, {41, "16.12.2026 > Meier"}});
  for (int c = 0; c < 42; ++c) s->ColWidths[c] = 90;
  Oeffnen(23, 11);
  EXPECT_FALSE(d->frm6_btnAnzeigen->Visible());
  EXPECT_EQ(d->frm6_grdDaten->ColWidths[40], 350);
  Shot(d, "listen_schutz");
  EXPECT_TRUE(vcl::input::CloseBox(d));
  Settle();
}

}  // namespace
