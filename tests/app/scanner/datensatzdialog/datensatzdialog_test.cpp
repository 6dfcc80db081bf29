// The scanner's record dialog on both of its grids, driven like a user: opened by the grids' images
// and the device grid's double click, the index text, one data row per field, the wrap-around of
// the navigation, "Indexfehler!?", the hand-over record of the debug button, a LINK record in
// pixels, the export, copy and paste as "|title|value|" lines, and the options and bounds in
// kunde_Zarazuderud.ini.
#include "app/scanner/datensatzdialog/datensatzdialog.h"

#include <functional>

#include "app/foundation/pipe.h"
#include "app/scanner/geraete/geraetereiter.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/konfiguration/konfiguration.h"
#include "app/scanner/liste/listenreiter.h"
#include "app/scanner/scanner_fixture.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/bitmap.h"

using namespace scanner;

namespace {

class DatensatzDialogTest : public ScannerTest {
 protected:
  void SetUp() override {
    ScannerTest::SetUp();
    // Shown, as the user sees it; the start sequence (login) is not run: the dialog's clock steps
    // must not reach it.
    Form1->Show();
    Form1->frm1_tmrPrgStart->Enabled = false;
    EXPECT_TRUE(Headless()->Boxes.empty());  // the folder checks of the first show find their folders
    std::filesystem::create_directories(dir / "Kunde");
    std::filesystem::create_directories(dir / "Temp");
    Form1->zKundeIni = Pfad("Kunde/kunde_Zarazuderud.ini");
    Form1->zTempPfad = Pfad("Temp/");
    Form1->zAktBenutzer = "|Admin||1" + String(98, '1') + "||";
    TStringGrid* g = Geraete();
    g->RowCount = 4;
    g->Cells[0][0] = "|Gerätename|Typ|Inventar|";
    g->Cells[0][1] = Geraet({{1, "Alpha-Drucker"}, {2, "Drucker (PR)"}, {12, "10.0.0.9"}});
    g->Cells[0][2] = "|Kurz|nur zwei|";
    g->Cells[0][3] = Geraet({{1, "Zeta-Switch"}, {2, "Switch (SW)"}, {20, "LINK"}});
    TStringGrid* l = Liste();
    l->RowCount = 4;
    l->Cells[0][1] = ScanZeile({{1, "WG-Nord"}, {4, "SRV1"}, {16, "7"}});
    l->Cells[0][2] = ScanZeile({{1, "WG-Mitte"}, {4, "PC2"}, {16, "7"}});
    l->Cells[0][3] = ScanZeile({{1, "WG-Sued"}, {4, "PC3"}, {16, "7"}});
  }
  static TStringGrid* Geraete() { return Form1->zGeraete->frm1_grd6_Geraete; }
  static TStringGrid* Liste() { return Form1->zListe->frm1_grd3_Liste; }

  // Runs the steps in the dialog once the start timer has loaded the record, then closes it with
  // "Beenden" when the steps left it open.
  static void ImDialog(std::function<void()> oeffnen, std::function<void(TForm2&)> schritte) {
    Headless()->SetModalDriver("Form2", [schritte](TCustomForm*) {
      Headless()->AdvanceClock(250);
      schritte(*Form2);
      if (Form2->Visible) Headless()->Click(Form2->frm2_btnBeenden);
    });
    oeffnen();
    Headless()->ClearModalDriver("Form2");
  }
  // Opens the dialog the way its callers do, on any row text and for any opener.
  static void Zeigen(int typ, const String& zeile, int opener, std::function<void(TForm2&)> schritte) {
    ImDialog(
        [&] {
          Form2->frm2_lblRow->Caption = zeile;
          Form2->frm2_lblRow->Tag = typ;
          Form2->Tag = opener;
          Form2->ShowModal();
        },
        schritte);
  }
  // The image of a tab clicked on that tab.
  static void Klick(int reiter, TControl* bild) {
    Form1->Reiter(reiter);
    Headless()->Click(bild);
  }
  static String Name(const TForm2& d) { return DateiPipe(1, 1, d.zData(), ""); }
};

TEST_F(DatensatzDialogTest, BothGridsShowTheMarkedRowFieldByFieldAndWrapAround) {
  const struct {
    const char* name;
    TStringGrid* grid;
    std::function<void()> oeffnen;  // the caller: image or double click
    const char* caption;
    std::vector<String> namen;  // field 1 of rows 1 to 3
    std::vector<int> felder;    // data rows per shown row
  } faelle[] = {
      {"scan list image",
       Liste(),
       [] { Klick(2, Form1->zListe->frm1_img3_Datenfeld); },
       "Datensatz (Eintrag)",
       {"WG-Nord", "WG-Mitte", "WG-Sued"},
       {20, 20, 20}},
      {"device image",
       Geraete(),
       [] { Klick(5, Form1->zGeraete->frm1_img6_Datenfeld); },
       "Datensatz (Gerät)",
       {"Alpha-Drucker", "Kurz", "Zeta-Switch"},
       {61, 2, 61}},
      {"device double click",
       Geraete(),
       [] {
         Form1->Reiter(5);
         Headless()->DblClick(Geraete());
       },
       "Datensatz (Gerät)",
       {"Alpha-Drucker", "Kurz", "Zeta-Switch"},
       {61, 2, 61}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    f.grid->Row = 3;
    Form1->oIndex1 = true;
    bool gezeigt = false;
    ImDialog(f.oeffnen, [&](TForm2& d) {
      gezeigt = true;
      EXPECT_EQ(d.Caption(), f.caption);
      EXPECT_FALSE(Form1->Enabled);
      EXPECT_FALSE(Form1->oIndex1);
      EXPECT_EQ(d.frm2_lblIndex->Caption(), "Index: 3 von 3");
      EXPECT_EQ(d.frm2_lblTitel->Caption(), "Datensatz: " + f.namen[2]);
      EXPECT_EQ(d.frm2_grdDaten->RowCount, f.felder[2]);
      EXPECT_EQ(d.frm2_grdDaten->Cells[0][0], f.grid->Cells[0][0]);
      // A viewer: navigation shown, writing and deleting hidden, the write buttons disabled.
      EXPECT_TRUE(d.frm2_panNavi->Visible);
      EXPECT_FALSE(d.frm2_imgDBAendern->Visible);
      EXPECT_FALSE(d.frm2_imgDBLoeschen->Visible);
      EXPECT_FALSE(d.frm2_MenuBearbeiten->Visible);
      EXPECT_FALSE(d.frm2_btnAuftragZubehoer->Visible);
      EXPECT_FALSE(d.frm2_btnAendern->Enabled);
      EXPECT_FALSE(d.frm2_btnNeu->Enabled);
      EXPECT_FALSE(d.frm2_grdDaten->Options.Contains(goEditing));
      EXPECT_FALSE(d.frm2_btnAktuell->Visible);

      Headless()->PressKey(d.frm2_grdDaten, VK_F7);  // forward from the last row: row 1
      EXPECT_EQ(d.iRow(), 1);
      EXPECT_EQ(d.frm2_lblIndex->Caption(), "Index: 1 von 3");
      EXPECT_EQ(Name(d), f.namen[0]);
      EXPECT_EQ(d.frm2_grdDaten->RowCount, f.felder[0]);
      Headless()->PressKey(d.frm2_grdDaten, VK_F6);  // back from row 1: the last row
      EXPECT_EQ(d.iRow(), 3);
      Headless()->Click(d.frm2_imgDBZurueck);
      EXPECT_EQ(d.iRow(), 2);
      EXPECT_EQ(Name(d), f.namen[1]);
      EXPECT_EQ(d.frm2_grdDaten->RowCount, f.felder[1]);
      Headless()->ClickMenu(d.frm2_MenuNavigation_Erster);
      EXPECT_EQ(d.iRow(), 1);
      Headless()->Click(d.frm2_imgDBEnde);
      EXPECT_EQ(d.iRow(), 3);
      Headless()->Click(d.frm2_imgDBVor);
      EXPECT_EQ(d.iRow(), 1);
      Headless()->Answer(IDOK, "Datensatz aktualisiert (refresht).");
      Headless()->Click(d.frm2_imgDBRefresh);
      EXPECT_EQ(d.iRow(), 1);
    });
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(Form1->Enabled);
    EXPECT_FALSE(Form2->Visible);
  }
}

TEST_F(DatensatzDialogTest, ARowOutsideTheGridGivesTheIndexWarningAndKeepsTheShownRecord) {
  for (const String& zeile : {String("0"), String("-3"), String("4"), String("keine")}) {
    Headless()->Boxes.clear();
    Zeigen(2, zeile, 1, [](TForm2&) {});
    ASSERT_EQ(Headless()->Boxes.size(), 1u) << zeile;
    const int nr = zeile == "keine" ? -1 : StrToInt(zeile);
    EXPECT_EQ(Headless()->Boxes[0].Text,
              "Indexfehler!?\r\rAktueller Index\t: " + IntToStr(nr) + "\rBereich von-bis\t: 0 bis 3");
    EXPECT_EQ(Headless()->Boxes[0].Caption, "Sicherheitshinweis");
  }
  Headless()->Boxes.clear();
  // Opened by the configuration dialog, that one is disabled while the dialog is open.
  Zeigen(2, "1", 3, [](TForm2& d) {
    EXPECT_FALSE(Form3->Enabled);
    EXPECT_TRUE(Form1->Enabled);
    const String alpha = d.zData();
    d.frm2_lblRow->Caption = "9";
    Headless()->Answer(IDOK, "Aktueller Index\t: 9");
    d.frm2_btnAktuellClick(d.frm2_btnAktuell);
    EXPECT_EQ(d.zData(), alpha);
    EXPECT_EQ(d.frm2_lblIndex->Caption(), "Index: 1 von 3");
    // A caller hands a record over in the hint of "A&ktuell" with its Tag at 1, once.
    d.frm2_lblRow->Caption = "2";
    d.frm2_btnAktuell->Tag = 1;
    d.frm2_btnAktuell->Hint = "|Übergeben|a|b|c|";
    d.frm2_btnAktuellClick(d.frm2_btnAktuell);
    EXPECT_EQ(d.zData(), "|Übergeben|a|b|c|");
    EXPECT_EQ(d.frm2_grdDaten->RowCount, 4);
    EXPECT_EQ(d.frm2_btnAktuell->Tag, 0);
    d.frm2_btnAktuellClick(d.frm2_btnAktuell);
    EXPECT_EQ(d.zData(), "|Kurz|nur zwei|");
  });
  EXPECT_TRUE(Form3->Enabled);
}

TEST_F(DatensatzDialogTest, ALinkedRecordIsDrawnGreyWithTheLinkMarkAndExportsFieldByField) {
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteInteger("Datensatz", "StartB", 900);
  }
  struct Bild {
    TColor wert2;  // background of the value in row 2
    TColor wert1;  // background of the value in row 1
    int marke;     // pixels of the link mark's place that are not the background
  };
  auto malen = [](TForm2& d) {
    TBitmap* b = Headless()->PaintControl(d.frm2_grdDaten);
    const TRect r1 = d.frm2_grdDaten->CellRect(1, 1), r2 = d.frm2_grdDaten->CellRect(1, 2),
                r0 = d.frm2_grdDaten->CellRect(1, 0);
    Bild bild{b->Canvas->Pixels[r2.Right - 30][r2.Top + 3], b->Canvas->Pixels[r1.Right - 30][r1.Top + 3], 0};
    const TColor grund = b->Canvas->Pixels[r0.Right - 40][r0.Top + 3];
    for (int x = r0.Right - 17; x < r0.Right - 2; ++x)
      for (int y = r0.Top + 1; y < r0.Bottom - 2; ++y) bild.marke += b->Canvas->Pixels[x][y] != grund;
    return bild;
  };
  Geraete()->Row = 1;
  ImDialog([] { Klick(5, Form1->zGeraete->frm1_img6_Datenfeld); },
           [&](TForm2& d) {
             ASSERT_GT(d.frm2_grdDaten->Width, 125 + 500);
             const Bild normal = malen(d);
             EXPECT_EQ(normal.wert2, clWhite);
             EXPECT_EQ(normal.wert1, RGB(238, 238, 238));  // odd rows light grey
             EXPECT_EQ(normal.marke, 0);
             Headless()->Click(d.frm2_imgDBEnde);
             ASSERT_EQ(Name(d), "Zeta-Switch");
             const Bild link = malen(d);
             EXPECT_EQ(link.wert2, RGB(238, 238, 238));
             EXPECT_EQ(link.wert1, RGB(238, 238, 238));
             EXPECT_GT(link.marke, 20);

             // The export: one line per field, title and value, handed to the export program.
             Headless()->Answer(IDOK, "Das angegebene Exportprogramm kann nicht gefunden werden!?");
             Headless()->Click(d.frm2_imgExport);
           });
  TStringList zeilen;
  zeilen.LoadFromFile(Pfad("Temp/Export.txt"));
  ASSERT_EQ(zeilen.Count, 61);
  // The export program's form: the separator of iExportID (9, a tab) between title and value.
  EXPECT_EQ(String(zeilen.Strings[0]), "Gerätename\tZeta-Switch");
  EXPECT_EQ(String(zeilen.Strings[1]), "Typ\tSwitch (SW)");
  EXPECT_EQ(String(zeilen.Strings[19]), "\tLINK");
}

TEST_F(DatensatzDialogTest, CopyGivesOneLinePerFieldAndPasteFillsFieldRPlusOne) {
  Geraete()->Row = 1;
  ImDialog([] { Klick(5, Form1->zGeraete->frm1_img6_Datenfeld); },
           [&](TForm2& d) {
             const String alpha = d.zData();
             Headless()->Answer(IDOK, "Aktuelle Daten (Record) in Zwischenablage kopiert.");
             Headless()->Click(d.frm2_imgZWKopieren);
             const String kopie = Clipboard()->AsText;
             EXPECT_EQ(kopie.substr(0, 58), "|Gerätename|Alpha-Drucker|\r|Typ|Drucker (PR)|\r|Inventar||\r");
             EXPECT_EQ(std::count(kopie.begin(), kopie.end(), '\r'), 61);
             EXPECT_NE(kopie.find("\r||10.0.0.9|\r"), String::npos);

             // Texts that are no such lines change nothing and are quoted.
             Headless()->Click(d.frm2_imgDBEnde);
             const String zeta = d.zData();
             for (const String& text : {String("Kein Datensatz"), String("")}) {
               Clipboard()->AsText = text;
               Headless()->Answer(
                   IDOK, "Keine passenden Daten in Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.\r\r=>\r" +
                             text);
               Headless()->Click(d.frm2_imgZWEinfuegen);
               EXPECT_EQ(d.zData(), zeta);
             }
             // The copied lines over another record give back the copied one, field by field.
             Clipboard()->AsText = kopie;
             Headless()->Click(d.frm2_imgZWEinfuegen);
             EXPECT_EQ(d.zData(), alpha);
             EXPECT_EQ(DateiPipe(1, 3, d.frm2_grdDaten->Cells[0][0], ""), "Inventar");
             // Values trimmed; a last line without its carriage return is not taken.
             Clipboard()->AsText = "|  Name  |  Neu  |\r|Art|offen";
             Headless()->Click(d.frm2_imgZWEinfuegen);
             EXPECT_EQ(Name(d), "Neu");
             EXPECT_EQ(DateiPipe(1, 1, d.frm2_grdDaten->Cells[0][0], ""), "Name");
             EXPECT_EQ(DateiPipe(1, 2, d.zData(), ""), "Drucker (PR)");
           });
  // Paste changes the dialog only, never the grid.
  EXPECT_EQ(DateiPipe(1, 1, Geraete()->Cells[0][1], ""), "Alpha-Drucker");
  EXPECT_TRUE(Headless()->ScriptDone());
}

TEST_F(DatensatzDialogTest, OptionsAreReadAndSavedTheBoundsOnlyWithCoordinates) {
  {
    TIniFile ini(Form1->zKundeIni);
    ini.WriteInteger("Datensatz", "StartX", 5000);
    ini.WriteInteger("Datensatz", "StartB", 300);
    ini.WriteBool("Datensatz", "ZeileOdd", false);
  }
  Form1->oIndex1 = true;
  Form1->oKoordinaten = false;
  Zeigen(1, "2", 1, [](TForm2& d) {
    EXPECT_EQ(d.Left, 1);
    EXPECT_EQ(d.Width, 600);
    EXPECT_FALSE(d.oStil.ZeileOdd);
    EXPECT_FALSE(d.frm2_clbOptionen->Checked[3]);
    EXPECT_TRUE(d.frm2_clbOptionen->Checked[1]);
    // The index protection is off while the dialog is shown: no warning, every value selectable.
    EXPECT_FALSE(d.frm2_imgWarnung->Visible);
    EXPECT_FALSE(d.frm2_lblWarnung->Visible);
    Headless()->Click(d.frm2_imgOptionen);
    EXPECT_TRUE(d.frm2_clbOptionen->Visible);
    d.frm2_clbOptionen->ToggleClickCheck(2);  // "Rahmen in Zeilen anzeigen"
    EXPECT_TRUE(d.oStil.RahmenZ);
  });
  TIniFile ini(Form1->zKundeIni);
  EXPECT_TRUE(ini.ReadBool("Datensatz", "RahmenZ", false));
  EXPECT_FALSE(ini.ReadBool("Datensatz", "ZeileOdd", true));
  EXPECT_EQ(ini.ReadString("Datensatz", "Index1", "?"), "0");
  EXPECT_EQ(ini.ReadInteger("Datensatz", "StartB", 0), 300);
  EXPECT_EQ(ini.ReadInteger("Datensatz", "StartX", 0), 5000);
  Form1->oKoordinaten = true;
  Zeigen(1, "1", 1, [](TForm2& d) { EXPECT_TRUE(d.oStil.RahmenZ); });
  EXPECT_EQ(ini.ReadInteger("Datensatz", "StartB", 0), 600);
  EXPECT_EQ(ini.ReadInteger("Datensatz", "StartX", 0), 1);
}

}  // namespace
