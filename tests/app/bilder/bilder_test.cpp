// The picture views of the main window against generated BMP and JPEG plans: refresh from the plan
// field, zoom steps and fits, scroll bars, quarter turns and inversions, marker positions stored
// into the device record, and the plan file choice through the input panel.
#include <filesystem>

#include "app/foundation/byname.h"
#include "app/geraetereiter/geraetereiter_fixture.h"
#include "app/mainwindow/bilder/bildansichten.h"
#include "app/objects/bilder.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/graphics/jpeg.h"
#include "platform/win/process.h"
#include "support/palettenfarbe.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// A plan whose every pixel differs from its neighbours: red = x, green = y, blue = x ^ y.
void PlanSchreiben(const std::filesystem::path& datei, int w, int h) {
  TBitmap b;
  b.SetSize(w, h);
  for (int y = 0; y < h; ++y) {
    uint32_t* z = b.ScanLine(y);
    for (int x = 0; x < w; ++x)
      z[x] = 0xFF000000u | uint32_t(x & 255) << 16 | uint32_t(y & 255) << 8 | uint32_t((x ^ y) & 255);
  }
  const String name = datei.string();
  if (datei.extension() == ".jpg") {
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(name);
  } else {
    b.SaveToFile(name);
  }
}

std::vector<uint32_t> Pixel(TImage* i) {
  TBitmap* b = i->Picture->Bitmap();
  std::vector<uint32_t> p;
  for (int y = 0; y < b->Height; ++y) p.insert(p.end(), b->ScanLine(y), b->ScanLine(y) + b->Width);
  return p;
}

class PictureTest : public devtest::DeviceTabTest {
 protected:
  void SetUp() override {
    DeviceTabTest::SetUp();
    grafik_ = dir / "Grafik";
    std::filesystem::create_directories(grafik_ / "sub");
    Form1->zGrafikPfad = grafik_.string() + "/";
    PlanSchreiben(grafik_ / "plan.bmp", 200, 100);
    PlanSchreiben(grafik_ / "buero.jpg", 160, 120);
    PlanSchreiben(grafik_ / "sub" / "keller.bmp", 40, 30);
    // The main window active, without its start sequence.
    Form1->OnShow = nullptr;
    Form1->Show();
    H()->ActivateForm(Form1);
    Waehlen("PC-A");
  }

  template <class T>
  T* E(const String& name) {
    auto* t = dynamic_cast<T*>(Form1->FindComponent(name));  // the test's own look-up, no program one
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  void Klick(const String& name) {
    auto* c = E<TControl>(name);
    ASSERT_TRUE(c && c->OnClick) << name;
    c->OnClick(c);
  }
  // The path a label shows: the folder and the name as they are written (the folder "Grafik").
  String Pfad(const String& name) { return Form1->zGrafikPfad + name; }
  // Puts a plan field into the current record and redraws both device views.
  void Planfeld(const String& feld) {
    auto c = testdb::RootConnection(objtest::DbName());
    TSQLQuery q;
    q.SQLConnection = c.get();
    q.ExecSQL("UPDATE geraete SET `07_Grafik` = ? WHERE `01_Name` = 'PC-A'", {feld});
    Form1->Geraete->frm1_grdGeraet->Cells[1][0] = DateiPipe(2, 7, Form1->Geraete->frm1_grdGeraet->Cells[1][0], feld);
    Klick("frm1_btn2_Aktuell");
    Klick("frm1_btn9_Aktuell");
  }
  TImage* Bild(const String& k) { return E<TImage>("frm1_img" + k + "_Plan"); }
  TSize Groesse(const String& k) {
    TBitmap* b = Bild(k)->Picture->Bitmap();
    return TSize(b->Width, b->Height);
  }
  void Zoom(const String& k, const String& text) { E<TComboBox>("frm1_cb" + k + "_Faktor")->Text = text; }
  String ZoomText(const String& k) { return E<TComboBox>("frm1_cb" + k + "_Faktor")->Text(); }
  // Arms the coordinate mode of a device view (its message answered).
  void Scharf(const String& k) {
    H()->Answer(IDOK, "Bitte klicken Sie im Plan die gewünschte Position an.");
    Klick("frm1_btn" + k + "_Koord");
    ASSERT_EQ(E<TButton>("frm1_btn" + k + "_Koord")->Tag, 1);
  }
  void Druecken(const String& k, int x, int y, TMouseButton b = mbLeft) {
    TImage* i = Bild(k);
    i->OnMouseDown(i, b, TShiftState(), x, y);
  }

  std::filesystem::path grafik_;
};

// ---- Refresh -------------------------------------------------------------------------------------

TEST_F(PictureTest, DeviceViewsShowTheirPartOfThePlanField) {
  Planfeld("plan.bmp    Office: buero.jpg  (30/60)");
  EXPECT_EQ(E<TLabel>("frm1_lblTab2_5")->Caption(), Pfad("plan.bmp"));
  EXPECT_EQ(E<TLabel>("frm1_lblTab9_5")->Caption(), Pfad("buero.jpg") + "  (30/60)");
  EXPECT_EQ(Groesse("2"), TSize(200, 100));
  // A name in mixed case is shown and loaded as it is written.
  PlanSchreiben(grafik_ / "Lageplan_Nord.bmp", 80, 60);
  Planfeld("Lageplan_Nord.bmp");
  EXPECT_EQ(E<TLabel>("frm1_lblTab2_5")->Caption(), Pfad("Lageplan_Nord.bmp"));
  EXPECT_EQ(Groesse("2"), TSize(80, 60));
  Planfeld("plan.bmp    Office: buero.jpg  (30/60)");
  EXPECT_EQ(Groesse("9"), TSize(160, 120));
  EXPECT_TRUE(E<TLabel>("frm1_lbl_Tab2")->Visible());
  EXPECT_TRUE(E<TButton>("frm1_btn9_Koord")->Enabled());
  EXPECT_EQ(E<TImage>("frm1_img2_Drehen")->Hint, "Ansicht um 90° drehen (Aktuell: 0°)");

  // A field that starts with "Office:" clears the device view; one without it the office view. The
  // device view still lets the zoom and the coordinate button be used.
  Planfeld("Office: buero.jpg");
  EXPECT_EQ(E<TLabel>("frm1_lblTab2_5")->Caption(), "");
  EXPECT_FALSE(E<TLabel>("frm1_lbl_Tab2")->Visible());
  EXPECT_TRUE(E<TButton>("frm1_btn2_Koord")->Enabled());
  EXPECT_EQ(Groesse("2"), TSize(0, 0));
  Planfeld(Form1->zGrafikPfad + "PLAN.bmp");
  EXPECT_EQ(E<TLabel>("frm1_lblTab2_5")->Caption(), Pfad("plan.bmp"));
  EXPECT_EQ(E<TLabel>("frm1_lblTab9_5")->Caption(), "");

  // While another window is active the device views keep what they show.
  TForm anderes(nullptr);
  anderes.Show();
  H()->ActivateForm(&anderes);
  Planfeld("sub/keller.bmp");
  EXPECT_EQ(E<TLabel>("frm1_lblTab2_5")->Caption(), Pfad("plan.bmp"));
}

TEST_F(PictureTest, RackViewsTakeTheirFileLabelAndEnableZoomOnlyWithAPicture) {
  E<TLabel>("frm1_lblTabS3_5")->Caption = "plan.bmp  (50/20)";
  Klick("frm1_btnS3_Aktuell");
  EXPECT_EQ(E<TLabel>("frm1_lblTabS3_5")->Caption(), Pfad("plan.bmp") + "  (50/20)");
  EXPECT_TRUE(E<TLabel>("frm1_lbl_TabS3")->Visible());
  EXPECT_TRUE(E<TButton>("frm1_btnS3_Faktor")->Enabled());
  EXPECT_FALSE(E<TButton>("frm1_btnS3_Koord")->Visible());
  // The marker of the coordinate suffix is drawn (a red circle around 50/20).
  EXPECT_EQ(Bild("S3")->Picture->Bitmap()->Canvas->Pixels[50][20], Palettenfarbe(RGB(255, 136, 136)));

  E<TLabel>("frm1_lblTabS4_5")->Caption = "fehlt.bmp";
  Klick("frm1_btnS4_Aktuell");
  EXPECT_FALSE(E<TLabel>("frm1_lbl_TabS4")->Visible());
  EXPECT_FALSE(E<TButton>("frm1_btnS4_Faktor")->Enabled());
  EXPECT_FALSE(E<TComboBox>("frm1_cbS4_Faktor")->Enabled());

  // The external actions: an empty label gives the view's message and starts nothing.
  E<TLabel>("frm1_lblTabS6_5")->Caption = "";
  H()->Answer(IDOK, "im Feld 'Foto' erst eine Grafik zu.");
  Klick("frm1_imgS6_ExtPrg");
  EXPECT_TRUE(launcher->Calls.empty());
}

// ---- Zoom, fits and scroll bars -------------------------------------------------------------------

TEST_F(PictureTest, ZoomStepsClampAndFitsDrawAtTheImageSize) {
  E<TLabel>("frm1_lblTabS3_5")->Caption = "plan.bmp";
  Bild("S3")->SetBounds(4, 48, 820, 600);
  struct Fall {
    const char* text;
    const char* knopf;
    const char* danach;
  };
  const Fall faelle[] = {{"10", "ZoomM", "10"},   {"500", "ZoomP", "500"}, {"abc", "ZoomP", "110"},
                         {"-20", "Faktor", "10"}, {"200", "ZoomM", "190"}, {"150", "Faktor", "150"}};
  for (const Fall& f : faelle) {
    Zoom("S3", f.text);
    if (String(f.knopf) == "Faktor")
      Klick("frm1_btnS3_Faktor");
    else
      Klick(String("frm1_imgS3_") + f.knopf);
    const int z = StrToInt(f.danach);
    EXPECT_EQ(ZoomText("S3"), f.danach) << f.text << " " << f.knopf;
    EXPECT_EQ(Groesse("S3"), TSize(200 * z / 100, 100 * z / 100)) << f.text << " " << f.knopf;
  }
  // At 500 % the drawn plan (1000 x 500) is wider than the image but not higher.
  Zoom("S3", "500");
  Klick("frm1_btnS3_Faktor");
  EXPECT_TRUE(E<TScrollBar>("frm1_scrS3_Horz")->Enabled());
  EXPECT_FALSE(E<TScrollBar>("frm1_scrS3_Vert")->Enabled());

  // A fit resets both bars and draws at the image's size; the box reads 100 afterwards.
  E<TScrollBar>("frm1_scrS3_Horz")->Position = 40;
  Klick("frm1_imgS3_ZoomK");
  EXPECT_EQ(E<TScrollBar>("frm1_scrS3_Horz")->Position, 0);
  EXPECT_EQ(Groesse("S3"), TSize(820, 600));
  EXPECT_EQ(ZoomText("S3"), "100");
  int x = 0, y = 0;
  GrafikPunkt(Bild("S3"), 410, 300, x, y);
  EXPECT_EQ(TPoint(x, y), TPoint(100, 50));
  Klick("frm1_imgS3_ZoomB");
  EXPECT_EQ(Groesse("S3").cx, 820);
  GrafikPunkt(Bild("S3"), 410, 77, x, y);
  EXPECT_EQ(TPoint(x, y), TPoint(100, 77));
  // After the fit a scroll end redraws at 100 %.
  TScrollBar* h = E<TScrollBar>("frm1_scrS3_Horz");
  int pos = 0;
  h->OnScroll(h, scEndScroll, pos);
  EXPECT_EQ(Groesse("S3"), TSize(200, 100));
}

TEST_F(PictureTest, ScrollingRedrawsAtTheEndOrAlongWithTheParallelBox) {
  E<TLabel>("frm1_lblTabS6_5")->Caption = "plan.bmp";
  Zoom("S6", "500");
  Klick("frm1_btnS6_Faktor");
  TScrollBar* h = E<TScrollBar>("frm1_scrS6_Horz");
  const auto vorher = Pixel(Bild("S6"));
  h->Position = 20;
  int pos = 20;
  h->OnScroll(h, scTrack, pos);
  EXPECT_EQ(Pixel(Bild("S6")), vorher);
  E<TCheckBox>("frm1_chkS6_Scroll")->Checked = true;
  h->OnScroll(h, scTrack, pos);
  // Shifted by 20 % of the drawn width: the first column shows the plan's column 40, and each
  // following plan column five screen columns wide (in the palette's colours).
  const uint32_t* zeile = Bild("S6")->Picture->Bitmap()->ScanLine(0);
  for (int x = 0; x < 400; ++x) {
    const uint32_t plan = uint32_t(40 + x / 5) << 16 | uint32_t((40 + x / 5) & 255);
    ASSERT_EQ(zeile[x] & 0xFFFFFFu, Palettenpixel(plan)) << x;
  }
}

// ---- Quarter turn and inversion -------------------------------------------------------------------

TEST_F(PictureTest, FourTurnsAndTwoInversionsGiveTheOriginal) {
  E<TLabel>("frm1_lblTabS6_5")->Caption = "plan.bmp";
  Klick("frm1_btnS6_Aktuell");
  const auto original = Pixel(Bild("S6"));
  TImage* drehen = E<TImage>("frm1_imgS6_Drehen");
  Klick("frm1_imgS6_Drehen");
  // A quarter against the clock: (x, y) goes to (y, W - 1 - x).
  TBitmap* b = Bild("S6")->Picture->Bitmap();
  ASSERT_EQ(Groesse("S6"), TSize(100, 200));
  EXPECT_EQ(b->ScanLine(199 - 7)[3], original[3 * 200 + 7]);
  EXPECT_EQ(drehen->Tag, 90);
  EXPECT_EQ(drehen->Hint, "Ansicht um 90° drehen (Aktuell: 90°)");
  for (int i = 0; i < 3; ++i) Klick("frm1_imgS6_Drehen");
  EXPECT_EQ(drehen->Tag, 0);
  EXPECT_EQ(Pixel(Bild("S6")), original);

  Klick("frm1_imgS6_Invers");
  EXPECT_EQ(Bild("S6")->Picture->Bitmap()->ScanLine(3)[7], original[3 * 200 + 7] ^ 0x00FFFFFFu);
  Klick("frm1_imgS6_Invers");
  EXPECT_EQ(Pixel(Bild("S6")), original);

  // Without the file: the turn resets the rotation, the photo's inversion names the photo.
  Klick("frm1_imgS6_Drehen");
  std::filesystem::remove(grafik_ / "plan.bmp");
  H()->Answer(IDOK, "Grafikdatei fehlt?!\r\r=> " + Pfad("plan.bmp"));
  Klick("frm1_imgS6_Drehen");
  EXPECT_EQ(drehen->Tag, 0);
  H()->Answer(IDOK, "Fotodatei fehlt?!");
  Klick("frm1_imgS6_Invers");
  EXPECT_TRUE(H()->ScriptDone());
}

// A picture the user turned or inverted goes to the picture program pixel for pixel as shown; one
// drawn by the page is the shown surface in the palette's colours.
TEST_F(PictureTest, ThePictureProgramGetsThePixelsShown) {
  SetLauncher(std::make_unique<RecordingLauncher>());
  Form1->zTempPfad = dir.string() + "/";
  Form1->zExtGrafik = "/gibt/es/nicht.exe";
  E<TLabel>("frm1_lblTabS6_5")->Caption = "plan.bmp";
  Klick("frm1_btnS6_Aktuell");
  auto gleich = [&](const char* wie) {
    SCOPED_TRACE(wie);
    Klick("frm1_imgS6_ExtPrg");
    TBitmap datei;
    datei.LoadFromFile(Form1->zTempPfad + "Grafik_kx6.bmp");
    TBitmap* b = Bild("S6")->Picture->Bitmap();
    ASSERT_GE(datei.Width, b->Width);
    ASSERT_GE(datei.Height, b->Height);
    for (int y = 0; y < b->Height; ++y)
      for (int x = 0; x < b->Width; ++x)
        ASSERT_EQ(datei.ScanLine(y)[x] & 0xFFFFFFu, b->ScanLine(y)[x] & 0xFFFFFFu) << x << "," << y;
  };
  gleich("gezeichnet");
  Klick("frm1_imgS6_Drehen");
  gleich("gedreht");
  Klick("frm1_imgS6_Invers");
  gleich("invertiert");
  SetLauncher(nullptr);
}

// ---- Marker coordinates ---------------------------------------------------------------------------

TEST_F(PictureTest, MarkerIsStoredInUnzoomedPixelsAtEveryScale) {
  Planfeld("plan.bmp    Office: buero.jpg  (30/60)");
  Bild("2")->SetBounds(4, 48, 820, 600);
  struct Fall {
    const char* wie;
    int x, y;
    const char* erwartet;
  };
  // Zoom 50: (100, 40) is 200/80. Zoom 100 scrolled 25 % across a 200 px plan: 10 + 50 = 60.
  // Fitted to 820 x 600: x / 4.1 and y / 6. Fitted only across: y is unscaled.
  const Fall faelle[] = {{"50", 100, 40, "200/80"},
                         {"scroll", 10, 10, "60/10"},
                         {"ZoomK", 410, 300, "100/50"},
                         {"ZoomB", 82, 30, "20/30"}};
  for (const Fall& f : faelle) {
    const String wie = f.wie;
    E<TScrollBar>("frm1_scr2_Horz")->Position = 0;
    if (wie == "ZoomK" || wie == "ZoomB") {
      Klick("frm1_img2_" + wie);
    } else {
      Zoom("2", wie == "scroll" ? "100" : wie);
      if (wie == "scroll") E<TScrollBar>("frm1_scr2_Horz")->Position = 25;
      Klick("frm1_btn2_Faktor");
    }
    Scharf("2");
    EXPECT_EQ(E<TButton>("frm1_btn2_Koord")->Caption(), "Abbruch");
    EXPECT_FALSE(E<TImage>("frm1_img2_Drehen")->Visible());
    Druecken("2", f.x, f.y);
    EXPECT_EQ(Feld(7), "plan.bmp  (" + String(f.erwartet) + ")    Office: buero.jpg  (30/60)") << f.wie;
    // Stored, disarmed, redrawn with the marker, and the device is in edit mode.
    EXPECT_EQ(E<TButton>("frm1_btn2_Koord")->Tag, 0);
    EXPECT_EQ(E<TButton>("frm1_btn2_Koord")->Caption(), "Koordinaten bearbeiten");
    EXPECT_EQ(E<TLabel>("frm1_lblTab2_5")->Caption(), Pfad("plan.bmp") + "  (" + f.erwartet + ")");
    EXPECT_EQ(Form1->Geraete->frm1_grdGeraet->FixedColor, clLime);
  }
  // A second click does nothing: the mode is off again.
  Druecken("2", 1, 1);
  EXPECT_EQ(Feld(7), "plan.bmp  (20/30)    Office: buero.jpg  (30/60)");
}

TEST_F(PictureTest, OfficeMarkerKeepsTheSitePlanAndAutomaticSaveWritesIt) {
  Planfeld("Office: buero.jpg");
  Zoom("9", "100");
  Klick("frm1_btn9_Faktor");
  Scharf("9");
  Druecken("9", 30, 40);
  EXPECT_EQ(Feld(7), "Office: buero.jpg  (30/40)");

  Form1->oAutoAendG = true;
  Planfeld("plan.bmp  (5/6)    Office: buero.jpg");
  Scharf("9");
  Druecken("9", 12, 13);
  EXPECT_EQ(Feld(7), "plan.bmp  (5/6)    Office: buero.jpg  (12/13)");
  EXPECT_EQ(Form1->frm1_tmrPrgStart->Tag, 50);
  Form1->frm1_tmrPrgStartTimer(nullptr);
  EXPECT_EQ(Gespeichert("PC-A", "07_Grafik"), "plan.bmp  (5/6)    Office: buero.jpg  (12/13)");
}

TEST_F(PictureTest, ArmingNeedsAPlanAndAnUprightPictureAndTheRightButtonOpensThePopup) {
  Planfeld("");
  H()->Answer(IDOK, "Es ist kein Standortplan angegeben.");
  Klick("frm1_btn2_Koord");
  EXPECT_EQ(E<TButton>("frm1_btn2_Koord")->Tag, 0);

  Planfeld("plan.bmp");
  Klick("frm1_img2_Drehen");
  H()->Answer(IDOK, "Die Grafik ist gedreht (90°)");
  Klick("frm1_btn2_Koord");
  EXPECT_EQ(E<TButton>("frm1_btn2_Koord")->Tag, 0);

  // Refreshing turns the plan upright again; the button then toggles the mode off and on.
  Klick("frm1_btn2_Aktuell");
  Scharf("2");
  Klick("frm1_btn2_Koord");
  EXPECT_EQ(E<TButton>("frm1_btn2_Koord")->Tag, 0);
  EXPECT_TRUE(E<TImage>("frm1_img2_Drehen")->Visible());

  Scharf("2");
  H()->ClosePopup();
  Druecken("2", 5, 5, mbRight);
  EXPECT_EQ(H()->Popups.size(), 1u);
  EXPECT_EQ(Feld(7), "plan.bmp");
  EXPECT_TRUE(H()->ScriptDone());
}

// ---- Plan file choice ----------------------------------------------------------------------------

TEST_F(PictureTest, PlanChoiceKeepsTheOtherPlansPart) {
  struct Fall {
    const char* knopf;  // the image on the plan page that opens the choice
    const char* vorher;
    String datei;  // the dialog's answer ("" = cancelled)
    String nachher;
  };
  const String g = Form1->zGrafikPfad;
  const Fall faelle[] = {
      {"frm1_img2_PlanEdit", "alt.bmp  (1/2)    Office: buero.jpg  (3/4)", g + "PLAN.bmp",
       "plan.bmp    Office: buero.jpg  (3/4)"},
      {"frm1_img2_PlanEdit", "Office: buero.jpg", g + "sub/Keller.bmp",
       AnsiLowerCase(g) + "sub/keller.bmp    Office: buero.jpg"},
      {"frm1_img9_OfficeEdit", "plan.bmp  (1/2)    Office: alt.jpg  (3/4)", g + "buero.jpg",
       "plan.bmp  (1/2)    Office: buero.jpg"},
      {"frm1_img9_OfficeEdit", "", g + "buero.jpg", "Office: buero.jpg"},
      {"frm1_img9_OfficeEdit", "plan.bmp", "", "plan.bmp"},
  };
  for (const Fall& f : faelle) {
    Planfeld(f.vorher);
    if (f.datei.empty())
      H()->CancelDialog();
    else
      H()->AnswerFile(f.datei);
    Klick(f.knopf);
    H()->AdvanceClock(300);  // the input panel opens
    EXPECT_EQ(Feld(7), f.nachher) << f.knopf << " " << f.vorher;
    EXPECT_FALSE(Form1->Geraete->frm1_panEingabe->Visible());
    EXPECT_EQ(Form1->frm1_dlgBildLaden->Title, "Grafikdatei auswählen");
    EXPECT_TRUE(Form1->Geraete->frm1_grdGeraet->Enabled());
  }
  // The dialog opened in the graphics folder with the current file preselected, office plan last.
  ASSERT_EQ(H()->Dialogs.size(), 5u);
  const auto& d = H()->Dialogs.back();
  EXPECT_EQ(d.Title, "Officeplan auswählen");
  EXPECT_EQ(d.InitialDir, g);
  EXPECT_EQ(d.DefaultExt, "*.jpg");
  // Only what the viewer reads is offered.
  for (const char* ende : {"emf", "wmf", "ico"}) EXPECT_EQ(d.Filter.find(ende), String::npos) << ende;
  EXPECT_EQ(AnsiLowerCase(H()->Dialogs[0].FileName), AnsiLowerCase(Pfad("alt.bmp")));
  EXPECT_EQ(AnsiLowerCase(H()->Dialogs[2].FileName), AnsiLowerCase(Pfad("alt.jpg")));
  EXPECT_EQ(H()->Dialogs[0].Title, "Standortplan auswählen");
  // The page of the chosen plan is shown.
  EXPECT_EQ(Form1->frm1_tabG_Geraete->ActivePageIndex, 2);
}

TEST(PlanDatei, StoredByBareNameOnlyDirectlyInTheGraphicsFolder) {
  EXPECT_EQ(PlanDateiname("/k/Grafik/Halle.BMP", "/k/grafik/"), "halle.bmp");
  EXPECT_EQ(PlanDateiname("/k/Grafik/sub/Halle.bmp", "/k/Grafik/"), "/k/grafik/sub/halle.bmp");
  EXPECT_EQ(PlanDateiname("/x/Grafik/halle.bmp", "/k/Grafik/"), "/x/grafik/halle.bmp");
  EXPECT_EQ(PlanfeldMitPlan("a.bmp  (1/2)", "b.bmp"), "b.bmp");
  EXPECT_EQ(PlanfeldMitOffice("a.bmp  (1/2)", "b.jpg"), "a.bmp  (1/2)    Office: b.jpg");
  EXPECT_EQ(PlanTeil("a.bmp  (1/2)    Office: b.jpg  (3/4)"), "a.bmp");
  EXPECT_EQ(OfficeTeil("a.bmp  (1/2)    Office: b.jpg  (3/4)"), "b.jpg");
}

}  // namespace
