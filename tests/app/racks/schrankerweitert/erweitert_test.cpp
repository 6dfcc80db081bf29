// The extended panel data TForm17: the rows of a panel entry with the older remark, the write-back
// through the rack editor's panel apply on the 42 HE fixture rack against the private server (also
// refused by another workstation's lock), values with separators, the picture read by its content,
// the device choice through the search dialog and the device record.
#include <filesystem>

#include "app/objects/datensatzdialog.h"
#include "app/racks/racks_fixture.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "app/racks/schrankerweitert/schrankerweitertdaten.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/jpeg.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace racktest;
using erweitert::Werte;

// ---- Rules ------------------------------------------------------------------------------------

TEST(ErweitertDaten, RowsFieldsAndTheOlderRemark) {
  // Every row from its own field, in the order of the grid.
  String e = "|001|42|0|Ports_24|P1|";
  for (int f : erweitert::kFelder) e = DateiPipe(2, f, e, "F" + IntToStr(f));
  const Werte w = erweitert::Lesen(e);
  const Werte erwartet = {"F16", "F17", "F18", "F6", "F19", "F9", "F20", "F21", "F23", "F22", "F8"};
  EXPECT_EQ(w, erwartet);
  EXPECT_EQ(erweitert::Schreiben(e, w), e);

  // clang-format off
  const struct {
    String feld8, feld22;
    String bemerkung, ak;          // rows 9 and 10
    String feld8Neu, feld22Neu;    // after writing the rows back
  } faelle[] = {
      {"alte Notiz", "", "alte Notiz", "", "", "alte Notiz"},                    // an older remark moves
      {"AK = Komp_2HE_SW-48", "", "", "AK = Komp_2HE_SW-48", "AK = Komp_2HE_SW-48", ""},
      {"switch.dat", "", "", "switch.dat", "switch.dat", ""},
      {"alte Notiz", "neu", "neu", "alte Notiz", "alte Notiz", "neu"},           // a remark keeps field 8
      {"", "", "", "", "", ""},
  };
  // clang-format on
  for (const auto& f : faelle) {
    String eintrag = DateiPipe(2, 8, "|001|42|0|Ports_24|P1|", f.feld8);
    eintrag = DateiPipe(2, 22, eintrag, f.feld22);
    const Werte r = erweitert::Lesen(eintrag);
    EXPECT_EQ(r[9], f.bemerkung) << f.feld8;
    EXPECT_EQ(r[10], f.ak) << f.feld8;
    const String neu = erweitert::Schreiben(eintrag, r);
    EXPECT_EQ(DateiPipe(1, 8, neu, ""), f.feld8Neu) << f.feld8;
    EXPECT_EQ(DateiPipe(1, 22, neu, ""), f.feld22Neu) << f.feld8;
  }

  Werte v{};
  EXPECT_EQ(erweitert::UnerlaubteZeile(v), -1);
  v[4] = "a°b";
  EXPECT_EQ(erweitert::UnerlaubteZeile(v), 4);
  v[1] = "x~~~y";
  EXPECT_EQ(erweitert::UnerlaubteZeile(v), 1);
  v = Werte{};
  v[9] = "a|b";
  EXPECT_EQ(erweitert::UnerlaubteZeile(v), 9);

  EXPECT_EQ(erweitert::GrafikDatei("p.jpg", "/g/"), "/g/p.jpg");
  EXPECT_EQ(erweitert::GrafikDatei("c:\\bilder\\p.jpg", "/g/"), "c:\\bilder\\p.jpg");
  EXPECT_EQ(erweitert::GrafikDatei("/tmp/p.jpg", "/g/"), "/tmp/p.jpg");
  EXPECT_EQ(erweitert::GrafikDatei("", "/g/"), "");
  EXPECT_EQ(String(erweitert::kGrafikFilter).find("emf"), String::npos);
  EXPECT_EQ(String(erweitert::kGrafikFilter).find("ico"), String::npos);

  erweitert::Einstellungen s;
  s.X = 5000;
  s.B = 300;
  s.H = 200;
  EXPECT_EQ(erweitert::Fenster(s, 1920, 1080), TRect(1, 10, 651, 510));
}

// ---- The dialog on the rack editor ---------------------------------------------------------------

class Erweitert : public RackDbTest {
 protected:
  void SetUp() override {
    RackDbTest::SetUp();
    Form1->zGrafikPfad = dir.string() + "/Grafiken/";
    std::filesystem::create_directories(dir / "Grafiken");
    Form1->LayoutsAnwenden();
    Form2 = new TForm2(nullptr);
    Form14 = new TForm14(nullptr);
    Form17 = new TForm17(nullptr);
    SchrankOeffnerEintragen();  // the main window lays out the rack area's grids through the opener table
    Form1->LayoutsAnwenden();   // the data grid's titles
    E = Form14;
    E->frm14_lblSchrankTag->Caption = "R42";
    E->frm14_tmrStart->Tag = 1;
    E->Show();
    H()->AdvanceClock(250);
    H()->AdvanceClock(100);
    TStringGrid* g = E->frm14_grd6_Schrank;
    for (int r = 4; r < g->RowCount; ++r)
      if (Trim(String(g->Cells[0][r])) == "001") zeile_ = r;
    ASSERT_GE(zeile_, 4);
    g->Row = zeile_;
    H()->AdvanceClock(100);
  }
  void TearDown() override {
    H()->ClearModalDriver("TForm17");
    H()->ClearModalDriver("Form6");
    H()->ClearModalDriver("TForm2");
    delete Form17;
    Form17 = nullptr;
    delete Form14;
    Form14 = nullptr;
    delete Form2;
    Form2 = nullptr;
    RackDbTest::TearDown();
  }

  // "Weitere Paneldaten..." on the marked panel; `innen` runs while the dialog shows.
  void Oeffnen(const std::function<void(TForm17*)>& innen) {
    // The user marks the panel again (an apply draws the layout grid anew).
    E->frm14_grd6_Schrank->Row = zeile_;
    H()->AdvanceClock(100);
    bool lief = false;
    H()->SetModalDriver("TForm17", [&](TCustomForm* f) {
      innen(static_cast<TForm17*>(f));
      lief = true;
    });
    E->frm14_btn6_WeitereClick(E->frm14_btn6_Weitere);
    H()->ClearModalDriver("TForm17");
    EXPECT_TRUE(lief);
    EXPECT_FALSE(Form17->Visible());
    EXPECT_TRUE(E->Enabled());
  }
  String Eintrag() { return schrank::LayoutListe(E->frm14_grd2_Schrank->Cells[1][0])[1]; }
  String Gespeichert() { return schrank::LayoutListe(DateiPipe(2, 40, "|R42|", Spalte("R42", "40_Panels")))[1]; }
  void Wert(TForm17* d, int zeile, const String& wert) { d->frm17_grdAngaben->Cells[1][zeile] = wert; }

  TForm14* E = nullptr;
  int zeile_ = -1;
};

TEST_F(Erweitert, OkWritesTheRowsThroughThePanelApplyAndTheRackIsStored) {
  Oeffnen([&](TForm17* d) {
    EXPECT_FALSE(E->Enabled());
    EXPECT_EQ(d->frm17_lblSchrank->Caption(), "Schrank: R42  (Keller)");
    EXPECT_EQ(d->frm17_lblPanelInfo->Caption(), "Panel: Ports  (P1)  " + String(E->frm14_ed6_Info->Text()));
    EXPECT_EQ(DateiPipe(1, 5, d->frm17_grdAngaben->Cells[0][0], ""), "Modell");
    EXPECT_EQ(d->EintragBeimOeffnen(), Trim(String(E->frm14_grd6_Schrank->Cells[11][zeile_])));
    Wert(d, 0, "Hersteller A");
    Wert(d, 2, "01.02.2026");
    Wert(d, 5, "RJ45");
    Wert(d, 9, "!Achtung");
    // A value with a separator is refused, the dialog stays open.
    Wert(d, 4, "Modell|X");
    H()->Answer(IDOK, "nicht erlaubt");
    H()->Click(d->frm17_btnOK);
    EXPECT_TRUE(d->Visible());
    EXPECT_EQ(d->frm17_grdAngaben->Row, 4);
    Wert(d, 4, "Modell X");
    H()->Click(d->frm17_btnOK);
  });
  const String e = Eintrag();
  EXPECT_EQ(DateiPipe(1, 16, e, ""), "Hersteller A");
  EXPECT_EQ(DateiPipe(1, 18, e, ""), "01.02.2026");
  EXPECT_EQ(DateiPipe(1, 19, e, ""), "Modell X");
  EXPECT_EQ(DateiPipe(1, 9, e, ""), "RJ45");
  EXPECT_EQ(DateiPipe(1, 22, e, ""), "!Achtung");
  EXPECT_EQ(DateiPipe(1, 5, e, ""), "P1");
  EXPECT_EQ(DateiPipe(1, 7, e, ""), "1,1,RJ45,-,R9,X1,1,RJ45,<===>,,,,,,,,*");
  // "Autom. Eintragen von Änderungen" stored the rack at once.
  EXPECT_EQ(Gespeichert(), e);
  EXPECT_NE(Journal().find("P1"), String::npos);
}

TEST_F(Erweitert, ARefusedApplyPutsTheEntryReadAtOpeningBack) {
  FremdSperren("R42");
  String vorher;
  Oeffnen([&](TForm17* d) {
    vorher = d->EintragBeimOeffnen();
    Wert(d, 1, "Lieferant B");
    H()->Answer(IDOK, "bearbeit werden");
    H()->Click(d->frm17_btnOK);
  });
  EXPECT_EQ(H()->LastBox().Caption, "Sicherheitshinweis");
  EXPECT_EQ(Trim(String(E->frm14_grd6_Schrank->Cells[11][zeile_])), vorher);
  EXPECT_EQ(DateiPipe(1, 17, Gespeichert(), ""), "");
}

TEST_F(Erweitert, CancelAndTheCloseBoxDiscardWhileTheAssignmentRowsChooseOnly) {
  const String vorher = E->frm14_grd2_Schrank->Cells[1][0];
  Oeffnen([&](TForm17* d) {
    Wert(d, 0, "weg");
    H()->Click(d->frm17_btnAbbrechen);
  });
  Oeffnen([&](TForm17* d) {
    Wert(d, 0, "weg");
    H()->CloseBox(d);
  });
  EXPECT_EQ(E->frm14_grd2_Schrank->Cells[1][0], vorher);
  // The component row is not edited in place.
  Oeffnen([&](TForm17* d) {
    H()->Answer(IDOK, "nicht direkt editiert");
    d->frm17_grdAngaben->Row = 10;
    EXPECT_NE(d->frm17_grdAngaben->Row, 10);
    d->frm17_grdAngaben->Row = 1;
    EXPECT_EQ(d->frm17_grdAngaben->Row, 1);
    EXPECT_FALSE(d->frm17_btnCBKreuz->Visible());
    H()->Click(d->frm17_btnAbbrechen);
  });
}

TEST_F(Erweitert, DeviceChoiceThroughTheSearchDialogAndTheDeviceRecord) {
  // The search dialog stands in under its name: it writes the chosen row record into the label.
  TForm suche(nullptr);
  suche.Name = "Form6";
  auto* text = new TEdit(&suche);
  text->Name = "frm6_edSuchen";
  text->Text = "alt";
  auto* modus = new TComponent(&suche);
  modus->Name = "frm6_chkModusL";
  modus->Tag = 5;
  String gewaehlt = "|PC-9|PC (PC)|4711|Büro|";
  H()->SetModalDriver("Form6", [&](TCustomForm* f) {
    EXPECT_EQ(f->Tag, 17);
    EXPECT_EQ(text->Text(), "");
    EXPECT_EQ(modus->Tag, 0);
    Form17->frm17_lblGeraetZ->Caption = gewaehlt;
    f->Close();
  });
  TStringGrid* liste = Form1->frm1_grd1_GListe;
  liste->RowCount = 3;
  liste->Cells[0][1] = "|PC-1|PC (PC)|||";
  liste->Cells[0][2] = "|PC-9|PC (PC)|||";
  Oeffnen([&](TForm17* d) {
    // Without an assigned device the record is refused with the hint.
    H()->Answer(IDOK, "kein Gerät zugeordnet");
    H()->Click(d->frm17_imgRecords);
    EXPECT_EQ(H()->LastBox().Caption, "Gerätezuordnung");
    // Choosing row 8 opens the search dialog; its choice goes into the row.
    d->frm17_grdAngaben->Row = 8;
    EXPECT_EQ(d->frm17_grdAngaben->Cells[1][8], "PC-9");
    EXPECT_TRUE(d->frm17_btnCBKreuz->Visible());
    EXPECT_EQ(d->frm17_btnCBKreuz->Tag, 8);
    // Nothing chosen: the row keeps its device.
    gewaehlt = "";
    H()->Click(d->frm17_imgGeraetZ);
    EXPECT_EQ(d->frm17_grdAngaben->Cells[1][8], "PC-9");
    // The record of the device, at its row of the device list.
    String zeile;
    H()->SetModalDriver("TForm2", [&](TCustomForm* f) {
      zeile = Form2->frm2_lblRow->Caption();
      EXPECT_EQ(f->Tag, 17);
      EXPECT_FALSE(d->frm17_grdAngaben->Enabled());
      f->Close();
    });
    H()->Click(d->frm17_imgRecords);
    EXPECT_EQ(zeile, "2");
    // A device no longer in the list: a message instead of the record dialog with row -1.
    zeile.clear();
    d->frm17_grdAngaben->Cells[1][8] = "Weg";
    H()->Answer(IDOK, "Gerät nicht gefunden!?");
    H()->Click(d->frm17_imgRecords);
    EXPECT_EQ(zeile, "");
    // The delete-assignment button clears the row after its question.
    d->frm17_grdAngaben->Cells[1][8] = "PC-9";
    H()->Answer(IDYES, "Gerätezuordnung löschen!?");
    H()->Click(d->frm17_btnCBKreuz);
    EXPECT_EQ(d->frm17_grdAngaben->Cells[1][8], "");
    d->frm17_grdAngaben->Cells[1][8] = "PC-1";
    H()->Click(d->frm17_btnOK);
  });
  EXPECT_EQ(DateiPipe(1, 23, Eintrag(), ""), "PC-1");
}

TEST_F(Erweitert, PictureReadByItsContentChosenInTheFolderAndDeleted) {
  // A JPEG with a ".JPEG" name in the pictures folder.
  TBitmap bmp;
  bmp.SetSize(40, 20);
  bmp.Canvas->Brush->Color = clRed;
  bmp.Canvas->FillRect(TRect(0, 0, 40, 20));
  TJPEGImage jpeg;
  jpeg.Assign(&bmp);
  const String datei = Form1->zGrafikPfad + "Panel.JPEG";
  jpeg.SaveToFile(datei);
  Form1->oKoordinaten = true;
  TIniFile(Form1->zKundeIni).WriteInteger("Schrank", "KoordErwX", 5000);
  TIniFile(Form1->zKundeIni).WriteInteger("Schrank", "KoordErwB", 300);
  Oeffnen([&](TForm17* d) {
    EXPECT_EQ(d->Left(), 1);
    EXPECT_GE(d->ClientWidth(), 640);
    EXPECT_EQ(d->frm17_edGrafik->Text(), "");
    EXPECT_EQ(d->frm17_edGrafik->Color, clSilver);
    // Choosing row 3 opens the file dialog; cancelled, the row stays.
    H()->CancelDialog();
    d->frm17_grdAngaben->Row = 3;
    EXPECT_EQ(d->frm17_grdAngaben->Cells[1][3], "");
    EXPECT_EQ(H()->Dialogs.back().InitialDir, Form1->zGrafikPfad);
    EXPECT_EQ(H()->Dialogs.back().Filter.find(".emf"), String::npos);
    // A file in the pictures folder is kept by its name, in lower case.
    H()->AnswerFile(datei);
    H()->Click(d->frm17_imgEinladen);
    EXPECT_EQ(d->frm17_edGrafik->Text(), "panel.jpeg");
    EXPECT_EQ(d->frm17_grdAngaben->Cells[1][3], "panel.jpeg");
    EXPECT_EQ(d->frm17_edGrafik->Color, static_cast<TColor>(0x00FF00));
    EXPECT_EQ(d->frm17_imgGrafik->Picture->Width(), 40);
    EXPECT_TRUE(d->frm17_btnLoeschen->Enabled());
    // Without stretching, and again with it.
    H()->Click(d->frm17_chkStretch);
    EXPECT_FALSE(d->frm17_imgGrafik->Stretch);
    H()->Click(d->frm17_chkStretch);
    EXPECT_TRUE(d->frm17_imgGrafik->Stretch);
    H()->Click(d->frm17_btnOK);
  });
  EXPECT_EQ(DateiPipe(1, 6, Eintrag(), ""), "panel.jpeg");
  EXPECT_EQ(TIniFile(Form1->zKundeIni).ReadInteger("Schrank", "KoordErwX", 0), 1);

  Oeffnen([&](TForm17* d) {
    EXPECT_EQ(d->frm17_edGrafik->Text(), "panel.jpeg");
    EXPECT_EQ(d->frm17_imgGrafik->Picture->Width(), 40);
    // "Löschen" asks, then empties the name and the picture row.
    H()->Answer(IDYES, "wirklich löschen");
    H()->Click(d->frm17_btnLoeschen);
    EXPECT_EQ(d->frm17_edGrafik->Text(), "");
    EXPECT_EQ(d->frm17_grdAngaben->Cells[1][3], "");
    // A name that names no file: the message, a white picture area, a red name field.
    H()->Answer(IDOK, "Panelgrafik kann nicht gefunden werden!?");
    d->frm17_edGrafik->Text = "fehlt.bmp";
    EXPECT_EQ(d->frm17_edGrafik->Color, clRed);
    EXPECT_FALSE(d->frm17_btnAktuell->Enabled());
    H()->Click(d->frm17_btnOK);
  });
  EXPECT_EQ(DateiPipe(1, 6, Eintrag(), ""), "");
}

}  // namespace
