// The rack editor's pictures on the headless backend against the private test server: the zoom of
// the layout grid and its picture handed to the picture program; the site plan, floor plan and
// photo tabs with generated BMP and JPEG files (".jpeg", upper case, outside the graphics folder),
// the picture choice, positions placed by a click, the photo turned and inverted.
#include "app/objects/bilder.h"
#include "app/racks/racks_fixture.h"
#include "app/racks/schrankeditor/bildseiten.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schranklager.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"
#include "support/palettenfarbe.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using namespace racktest;

class RackPictures : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    auto rec = std::make_unique<RecordingLauncher>();
    launcher = rec.get();
    SetLauncher(std::move(rec));
    Form1->zExtGrafik = "";
    grafik_ = dir / "Grafik";
    BilderAnlegen(anderer_.get(), dir, grafik_);
  }
  void TearDown() override {
    SetLauncher(nullptr);
    EditorTest::TearDown();
  }

  String Satz() { return E->frm14_grd2_Schrank->Cells[1][0]; }
  // Loads another rack through the rack combo.
  void Laden(const String& name) {
    TComboBox* c = E->frm14_cbSchrank;
    for (int i = 0; i < c->Items->Count; ++i)
      if (schrank::ComboName(c->Items->Strings[i]) == name) {
        c->ChooseItem(i);
        return;
      }
    ADD_FAILURE() << name;
  }
  static String FT(int n, const String& satz) { return DateiPipe(1, n, satz, "!!"); }
  template <class T>
  T* K(const String& name) {
    auto* t = dynamic_cast<T*>(E->FindComponent(name));
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  void Klick(const String& name) {
    auto* c = K<TControl>(name);
    ASSERT_TRUE(c && c->OnClick) << name;
    c->OnClick(c);
  }
  TImage* Bild(int nr) { return K<TImage>("frm14_img" + IntToStr(nr) + "_Plan"); }
  std::vector<uint32_t> Pixel(TImage* i) {
    TBitmap* b = i->Picture->Bitmap();
    std::vector<uint32_t> p;
    for (int y = 0; y < b->Height; ++y) p.insert(p.end(), b->ScanLine(y), b->ScanLine(y) + b->Width);
    return p;
  }
  // The centre of the position mark drawn on a tab's picture; (-1, -1) without one.
  TPoint Marke(int nr) {
    TBitmap* b = Bild(nr)->Picture->Bitmap();
    int l = 1 << 30, r = -1, o = 1 << 30, u = -1;
    for (int y = 0; y < b->Height; ++y)
      for (int x = 0; x < b->Width; ++x)
        if (b->Canvas->Pixels[x][y] == Palettenfarbe(RGB(255, 136, 136))) {
          l = std::min(l, x), r = std::max(r, x), o = std::min(o, y), u = std::max(u, y);
        }
    return r < 0 ? TPoint(-1, -1) : TPoint((l + r) / 2, (o + u) / 2);
  }
  // Coordinate mode on, then a click at (x, y) on the plan.
  void PlanKlick(int nr, int x, int y) {
    E->frm14_tabReiter->ActivePageIndex = nr == 3 ? 2 : 3;
    H()->Answer(IDOK, "Bitte klicken Sie im Plan");
    Klick("frm14_btn" + IntToStr(nr) + "_Koord");
    ASSERT_EQ(K<TButton>("frm14_btn" + IntToStr(nr) + "_Koord")->Caption(), "Abbruch");
    ASSERT_TRUE(H()->MouseDown(Bild(nr), mbLeft, {}, x, y));
  }

  std::filesystem::path grafik_;
  RecordingLauncher* launcher = nullptr;
};

// ---- Layout grid: zoom and picture -----------------------------------------------------------------

TEST_F(RackPictures, LayoutGridZoomFitsStepsAndPicture) {
  Oeffnen();
  TStringGrid* g = E->frm14_grd6_Schrank;
  g->SetBounds(g->Left(), g->Top(), 600, 700);
  ASSERT_EQ(g->Tag, 42);
  // Optimal width: the fixed widths, the drawn rack fills the rest (grid width - 250).
  E->frm14_img6_ZoomB->OnClick(E->frm14_img6_ZoomB);
  const int breiten[] = {20, 10, 20, 20, 130, 40, 40, 600 - 250, 10, 100, 300, 0};
  for (int c = 0; c < 12; ++c) EXPECT_EQ(g->ColWidths[c], breiten[c]) << c;
  EXPECT_EQ(g->LeftCol, 4);
  // Optimal height with the editor's panel row height 11: unit (700 - 11 - 20) / 88.
  E->frm14_img6_ZoomH->OnClick(E->frm14_img6_ZoomH);
  EXPECT_EQ(g->RowHeights[0], 11);
  EXPECT_EQ(g->RowHeights[3], 11);
  for (int r = 4; r < g->RowCount; ++r) {
    const int n = StrToIntDef(Trim(String(g->Cells[1][r])), 1);
    EXPECT_EQ(g->RowHeights[r], static_cast<int>(n * (669.0 / 88))) << r;
  }

  // Zoom Minus: 12 gives 9; below 10 it becomes 10 - 2 = 8 and ends the column loop; columns 6
  // and 8 keep their width; the direction tag is reset.
  for (int c = 3; c < g->ColCount; ++c) g->ColWidths[c] = 100;
  g->ColWidths[4] = 12;
  g->ColWidths[6] = 5;
  for (int r = 4; r < g->RowCount; ++r) g->RowHeights[r] = 20;
  E->frm14_img6_ZoomM->OnClick(E->frm14_img6_ZoomM);
  EXPECT_EQ(E->frm14_img6_ZoomP->Tag, 0);
  EXPECT_EQ(g->ColWidths[3], 80);
  EXPECT_EQ(g->ColWidths[4], 9);
  EXPECT_EQ(g->ColWidths[5], 80);
  EXPECT_EQ(g->ColWidths[6], 5);  // kept, but below 10: the loop ends here
  EXPECT_EQ(g->ColWidths[7], 100);
  EXPECT_EQ(g->RowHeights[4], 16);
  E->frm14_img6_ZoomM->OnClick(E->frm14_img6_ZoomM);
  EXPECT_EQ(g->ColWidths[3], 64);
  EXPECT_EQ(g->ColWidths[4], 8);
  EXPECT_EQ(g->ColWidths[5], 80);  // not reached
  // Zoom Plus: a row of 11 becomes 14 and no later row changes; hidden column 11 stays 0.
  g->ColWidths[4] = 50;
  g->ColWidths[6] = 40;
  g->ColWidths[11] = 0;
  g->RowHeights[4] = 20;
  g->RowHeights[5] = 11;
  g->RowHeights[6] = 20;
  E->frm14_img6_ZoomP->OnClick(E->frm14_img6_ZoomP);
  EXPECT_EQ(g->ColWidths[4], 60);
  EXPECT_EQ(g->ColWidths[6], 40);
  EXPECT_EQ(g->ColWidths[8], 100);
  EXPECT_EQ(g->ColWidths[11], 0);
  EXPECT_EQ(g->RowHeights[4], 24);
  EXPECT_EQ(g->RowHeights[5], 14);
  EXPECT_EQ(g->RowHeights[6], 20);

  // The popup runs the command of the item's position: 5 "Zoom Minus".
  H()->ChoosePopup("Zoom Minus");
  E->frm14_img6_Funktionen->OnClick(E->frm14_img6_Funktionen);
  EXPECT_EQ(g->ColWidths[4], 48);
  ASSERT_EQ(H()->Popups.size(), 1u);

  // "Externe Bildbetrachtung": the grid as "<rack>.bmp" in the temporary folder, opened in the
  // picture program without a wait message.
  H()->Answer(IDOK, "Starte externes Grafikprogramm:");
  E->frm14_img6_ExtPrg->OnClick(E->frm14_img6_ExtPrg);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  EXPECT_EQ(launcher->Calls[0].Argv.back(), Form1->zTempPfad + "R42.bmp");
  EXPECT_TRUE(std::filesystem::exists(dir / "Temp" / "R42.bmp"));
  // "Sichern und Ordner öffnen" with a name without ".bmp" saves nothing.
  H()->AnswerFile(Form1->zTempPfad + "bild.png");
  H()->Answer(IDOK, "nur xxx.bmp zulässig");
  E->frm14_img6_ExtOpen->OnClick(E->frm14_img6_ExtOpen);
  EXPECT_EQ(launcher->Calls.size(), 1u);
  EXPECT_TRUE(H()->ScriptDone());
}

// ---- Plans and photo ---------------------------------------------------------------------------------

TEST(SchrankBild, FileFormAndPositionSuffix) {
  // The chosen file in lower case; by its bare name only directly in the graphics folder.
  EXPECT_EQ(PlanDateiname("/k/Grafik/Lage.BMP", "/k/Grafik/"), "lage.bmp");
  EXPECT_EQ(PlanDateiname("/k/Grafik/sub/Keller.bmp", "/k/Grafik/"), "/k/grafik/sub/keller.bmp");
  EXPECT_EQ(PlanDateiname("D:\\Plaene\\Halle.JPG", "/k/Grafik/"), "d:\\plaene\\halle.jpg");
  // A name without "\" or "/" lies in the graphics folder; a path stays as it is.
  EXPECT_EQ(schrankbild::Aufgeloest("lage.bmp", "/k/Grafik/"), "/k/Grafik/lage.bmp");
  EXPECT_EQ(schrankbild::Aufgeloest("c:\\plaene\\lage.bmp", "/k/Grafik/"), "c:\\plaene\\lage.bmp");
  EXPECT_EQ(schrankbild::Aufgeloest("", "/k/Grafik/"), "");
  String datei, zusatz;
  schrankbild::ZusatzTrennen("etage2.jpeg  (412/138)", datei, zusatz);
  EXPECT_EQ(datei + "|" + zusatz, "etage2.jpeg|(412/138)");
  schrankbild::ZusatzTrennen("etage2.jpeg", datei, zusatz);
  EXPECT_EQ(datei + "|" + zusatz, "etage2.jpeg|");
  EXPECT_EQ(schrankbild::EtagenplanMitZusatz("neu.bmp", "(412/138)"), "neu.bmp  (412/138)");
  EXPECT_EQ(schrankbild::EtagenplanMitZusatz("neu.bmp", ""), "neu.bmp");
  EXPECT_EQ(schrankbild::EtagenplanPosition("e.bmp", 0, 5), "e.bmp  (0/5)");
  EXPECT_EQ(schrankbild::EtagenplanPosition("e.bmp", 0, 0), "e.bmp");
}

TEST_F(RackPictures, LoadingShowsTheThreePicturesWithTheSitePlanMark) {
  Oeffnen("P1");
  // The labels name the files as they are written on the disk.
  const String g = Form1->zGrafikPfad;
  EXPECT_EQ(E->frm14_lblTab3_5->Caption(), g + "lage.bmp  (123/77)");
  EXPECT_EQ(E->frm14_lblTab4_5->Caption(), g + "Etage2.JPEG  (41/13)");
  EXPECT_EQ(E->frm14_lblTab7_5->Caption(), g + "foto.jpg");
  for (TLabel* m : {E->frm14_lbl_Tab3, E->frm14_lbl_Tab4, E->frm14_lbl_Tab7}) EXPECT_TRUE(m->Visible());
  EXPECT_TRUE(E->frm14_MenuSchrank_LoeschE->Enabled);
  EXPECT_TRUE(K<TButton>("frm14_btn3_Koord")->Enabled());
  EXPECT_EQ(Marke(3), TPoint(123, 77));
  EXPECT_NEAR(GetBValue(Bild(7)->Picture->Bitmap()->Canvas->Pixels[59][39]), 200, 8);  // the ".jpg" photo
  // A rack without a floor plan: its marker hidden, its commands disabled.
  Laden("R42");
  EXPECT_FALSE(E->frm14_lbl_Tab4->Visible());
  EXPECT_FALSE(K<TButton>("frm14_btn4_Koord")->Enabled());
  EXPECT_FALSE(K<TComboBox>("frm14_cb4_Faktor")->Enabled());
  EXPECT_FALSE(E->frm14_MenuSchrank_LoeschE->Enabled);
}

TEST_F(RackPictures, ClicksStoreTheMarksPositionAtEveryScale) {
  Oeffnen("P1");
  // A position clicked at 50 %: below 100 % a screen pixel covers several picture pixels, so the
  // positions a click there gives are the ones its mark gives back.
  K<TComboBox>("frm14_cb3_Faktor")->Text = "50";
  Klick("frm14_btn3_Faktor");
  PlanKlick(3, 101, 47);
  ASSERT_EQ(FT(9, Satz()) + "/" + FT(10, Satz()), "202/94");
  struct Fall {
    const char* wie;  // a factor, or a fit image
    int h, v;         // scroll positions
  };
  const Fall faelle[] = {{"50", 0, 0},    {"100", 0, 0},   {"150", 0, 0},   {"200", 0, 0},   {"110", 0, 0},
                         {"200", 25, 20}, {"ZoomK", 0, 0}, {"ZoomB", 0, 0}, {"ZoomH", 0, 0}, {"500", 14, 22}};
  for (const Fall& f : faelle) {
    const String wie = f.wie;
    if (wie.starts_with("Zoom")) {
      Klick("frm14_imgS3_" + wie);
    } else {
      K<TComboBox>("frm14_cb3_Faktor")->Text = wie;
      K<TScrollBar>("frm14_scr3_Horz")->Position = f.h;
      K<TScrollBar>("frm14_scr3_Vert")->Position = f.v;
      Klick("frm14_btn3_Faktor");
    }
    const TPoint m = Marke(3);
    ASSERT_GE(m.x, 0) << f.wie;
    PlanKlick(3, m.x, m.y);
    EXPECT_EQ(FT(9, Satz()) + "/" + FT(10, Satz()), "202/94") << f.wie << " at " << m.x << "," << m.y;
    EXPECT_EQ(K<TButton>("frm14_btn3_Koord")->Caption(), "Koordinaten bearbeiten");
  }
  // Stored in the record cell and both copies, the rack changed and locked, nothing in the database.
  EXPECT_EQ(E->frm14_lbl2_Daten->Caption(), Satz());
  EXPECT_EQ(E->frm14_lbl6_Daten->Caption(), Satz());
  EXPECT_TRUE(E->frm14_btn2_Eintragen->Visible());
  EXPECT_NE(Spalte("P1", "SCHUTZ").find("PC1"), String::npos);

  // At factor 200 a click at x = 7 is pixel 3; the label takes the new position.
  K<TComboBox>("frm14_cb3_Faktor")->Text = "200";
  K<TScrollBar>("frm14_scr3_Horz")->Position = 0;
  K<TScrollBar>("frm14_scr3_Vert")->Position = 0;
  Klick("frm14_btn3_Faktor");
  PlanKlick(3, 7, 9);
  EXPECT_EQ(FT(9, Satz()) + "/" + FT(10, Satz()), "3/4");
  EXPECT_EQ(E->frm14_lblTab3_5->Caption(), Form1->zGrafikPfad + "lage.bmp  (3/4)");
}

TEST_F(RackPictures, FloorPlanClickKeepsOrRemovesTheSuffixAndRefusalsStoreNothing) {
  Oeffnen("P1");
  K<TComboBox>("frm14_cb4_Faktor")->Text = "150";
  Klick("frm14_btn4_Faktor");
  ASSERT_EQ(Marke(4), TPoint(62, 20));  // 41 x 1.5 rounded up, 13 x 1.5 rounded up
  PlanKlick(4, 62, 20);
  EXPECT_EQ(FT(8, Satz()), "etage2.jpeg  (41/13)");
  PlanKlick(4, 0, 0);
  EXPECT_EQ(FT(8, Satz()), "etage2.jpeg");
  EXPECT_EQ(Marke(4), TPoint(-1, -1));
  // The right button opens the popup and stores nothing, also in coordinate mode.
  H()->Answer(IDOK, "Bitte klicken Sie im Plan");
  Klick("frm14_btn4_Koord");
  H()->ChoosePopup("Zoom Plus");
  ASSERT_TRUE(H()->MouseDown(Bild(4), mbRight, {}, 30, 30));
  EXPECT_EQ(K<TComboBox>("frm14_cb4_Faktor")->Text(), "160");
  EXPECT_EQ(FT(8, Satz()), "etage2.jpeg");
  // Loading another rack ends coordinate mode.
  E->frm14_btn2_Abbruch->Click();
  Laden("R42");
  EXPECT_EQ(K<TButton>("frm14_btn4_Koord")->Tag, 0);
  EXPECT_EQ(K<TButton>("frm14_btn4_Koord")->Caption(), "Koordinaten bearbeiten");
  // Without a plan the coordinate button only informs.
  H()->Answer(IDOK, "Es ist kein Etagenplan angegeben.");
  Klick("frm14_btn4_Koord");
  EXPECT_EQ(K<TButton>("frm14_btn4_Koord")->Tag, 0);

  // Another workstation's lock refuses the click before anything is written.
  Laden("P1");
  ASSERT_EQ(FT(1, Satz()), "P1");
  const String vorher = Satz();
  FremdSperren("P1");
  E->frm14_tabReiter->ActivePageIndex = 2;
  H()->Answer(IDOK, "Bitte klicken Sie im Plan");
  Klick("frm14_btn3_Koord");
  H()->Answer(IDOK, "kann zur Zeit nicht");
  ASSERT_TRUE(H()->MouseDown(Bild(3), mbLeft, {}, 10, 10));
  EXPECT_EQ(Satz(), vorher);
  EXPECT_EQ(E->frm14_lbl2_Daten->Caption(), vorher);
  EXPECT_FALSE(E->frm14_btn2_Eintragen->Visible());
}

TEST_F(RackPictures, PictureChoiceStoresTheFileFormAndKeepsThePosition) {
  Oeffnen("P1");
  struct Fall {
    int feld;
    String datei;  // the dialog's answer ("" = cancelled)
    String wert;   // field value afterwards
    int seite;     // page in front
  };
  const String g = Form1->zGrafikPfad;
  const Fall faelle[] = {
      {8, g + "Lage.BMP", "lage.bmp  (41/13)", 3},
      {7, g + "sub/keller.bmp", AnsiLowerCase(g) + "sub/keller.bmp", 2},
      {12, (dir / "Plaene" / "Halle.JPG").string(), AnsiLowerCase((dir / "Plaene" / "halle.jpg").string()), 4},
      {12, "", AnsiLowerCase((dir / "Plaene" / "halle.jpg").string()), 4},
  };
  for (const Fall& f : faelle) {
    if (f.datei.empty())
      H()->CancelDialog();
    else
      H()->AnswerFile(f.datei);
    E->frm14_btn2_Grafik->Tag = f.feld;
    E->frm14_tmrStart->Tag = 99;
    E->frm14_tmrStart->Enabled = true;
    H()->AdvanceClock(250);
    H()->AdvanceClock(250);
    EXPECT_EQ(FT(f.feld, Satz()), f.wert) << f.feld;
    EXPECT_EQ(E->frm14_tabReiter->ActivePageIndex, f.seite) << f.feld;
  }
  // The floor and site plans tell where their coordinates are given.
  std::vector<String> hinweise;
  for (const vcl::RecordedBox& b : H()->Boxes)
    if (b.Text.rfind("Die Koordinaten", 0) == 0) hinweise.push_back(b.Text);
  H()->Boxes.Read("Die Koordinaten");
  EXPECT_EQ(hinweise,
            (std::vector<String>{"Die Koordinaten für die Position des Schrankes im Plan geben Sie in diesem Reiter "
                                 "'Etagenplan' über den Button 'Koordinaten' an.",
                                 "Die Koordinaten für die Position des Schrankes im Plan geben Sie in diesem Reiter "
                                 "'Standortplan' über den Button 'Koordinaten' an."}));
  // The site plan keeps its position fields; the dialog offered only what is read, with the old
  // file preset; the rack is changed and every picture found.
  EXPECT_EQ(FT(9, Satz()) + "/" + FT(10, Satz()), "123/77");
  const auto& d = H()->Dialogs.front();
  EXPECT_EQ(d.InitialDir, g);
  EXPECT_EQ(d.DefaultExt, "*.jpg");
  EXPECT_EQ(d.FileName, g + "etage2.jpeg");
  for (const char* ende : {"emf", "wmf", "ico"}) EXPECT_EQ(Form1->frm1_dlgBildLaden->Filter.find(ende), String::npos);
  EXPECT_TRUE(E->frm14_btn2_Eintragen->Visible());
  EXPECT_EQ(E->frm14_lbl2_Daten->Caption(), Satz());
  for (TLabel* m : {E->frm14_lbl_Tab3, E->frm14_lbl_Tab4, E->frm14_lbl_Tab7}) EXPECT_TRUE(m->Visible());
  EXPECT_EQ(Bild(7)->Picture->Width, 120);

  // Refused by another workstation's lock: the old value stays everywhere.
  E->frm14_btn2_Abbruch->Click();
  const String vorher = Satz();
  FremdSperren("P1");
  H()->AnswerFile(g + "lage.bmp");
  H()->Answer(IDOK, "kann zur Zeit nicht");
  E->frm14_btn2_Grafik->Tag = 12;
  E->frm14_btn2_GrafikClick(nullptr);
  EXPECT_EQ(Satz(), vorher);
  EXPECT_EQ(E->frm14_lbl2_Daten->Caption(), vorher);
  EXPECT_EQ(E->frm14_lblTab7_5->Caption(), g + "foto.jpg");
  EXPECT_TRUE(H()->ScriptDone());
}

TEST_F(RackPictures, FourTurnsAndTwoInversionsGiveTheShownPhotoBack) {
  Oeffnen("P1");
  E->frm14_tabReiter->ActivePageIndex = 4;
  K<TComboBox>("frm14_cb7_Faktor")->Text = "200";
  Klick("frm14_btn7_Faktor");
  const auto original = Pixel(Bild(7));
  const int w = Bild(7)->Picture->Width, h = Bild(7)->Picture->Height;
  TImage* drehen = K<TImage>("frm14_imgS7_Drehen");
  Klick("frm14_imgS7_Drehen");
  // A quarter against the clock: (x, y) goes to (y, w - 1 - x).
  ASSERT_EQ(Bild(7)->Picture->Width, h);
  EXPECT_EQ(Bild(7)->Picture->Bitmap()->ScanLine(w - 1 - 7)[3], original[3 * w + 7]);
  EXPECT_EQ(drehen->Hint, "Ansicht um 90° drehen (Aktuell: 90°)");
  // The popup's item 11 turns as well.
  H()->ChoosePopup("Ansicht um 90° drehen");
  ASSERT_TRUE(H()->MouseUp(Bild(7), mbRight, {}, 5, 5));
  Klick("frm14_imgS7_Drehen");
  Klick("frm14_imgS7_Drehen");
  EXPECT_EQ(drehen->Tag, 0);
  EXPECT_EQ(drehen->Hint, "Ansicht um 90° drehen (Aktuell: 0°)");
  EXPECT_EQ(Pixel(Bild(7)), original);
  Klick("frm14_imgS7_Invers");
  EXPECT_EQ(Bild(7)->Picture->Bitmap()->ScanLine(3)[7], original[3 * w + 7] ^ 0x00FFFFFFu);
  Klick("frm14_imgS7_Invers");
  EXPECT_EQ(Pixel(Bild(7)), original);
  // Without the file: the message, and the turn goes back to 0.
  Klick("frm14_imgS7_Drehen");
  std::filesystem::remove(grafik_ / "foto.jpg");
  H()->Answer(IDOK, "Fotodatei fehlt?!");
  Klick("frm14_imgS7_Drehen");
  EXPECT_EQ(drehen->Tag, 0);
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace
