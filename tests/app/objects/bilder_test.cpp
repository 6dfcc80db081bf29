// Picture pages: zoom, fit, scroll, the position mark, missing files and the hand-over to the
// picture program, on the device tab's "Plan" page (page code 1) with generated BMP, JPEG and
// GIF files.
#include "app/objects/bilder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/objects/planschraenke.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/graphics/jpeg.h"
#include "platform/win/process.h"
#include "rack_fixture.h"
#include "support/palettenfarbe.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

constexpr TColor kBild = RGB(10, 120, 200);
constexpr TColor kCreme = RGB(255, 251, 240);
constexpr TColor kMarke = RGB(255, 136, 136);

class PicturesTest : public RackTest {
 protected:
  void SetUp() override {
    RackTest::SetUp();
    TestordnerAnlegen("velorin_bilder", {"grafiken", "temp"});
    root = dir.string();
    Form1->zGrafikPfad = root + "/grafiken/";
    Form1->zTempPfad = root + "/temp/";
    // The main window's own view controls where it has them, else made here.
    auto neu = [](auto* typ, const char* name) {
      using T = std::remove_pointer_t<decltype(typ)>;
      T* c = dynamic_cast<T*>(Form1->FindComponent(name));
      if (!c) {
        c = new T(Form1);
        c->Name = name;
      }
      c->Parent = Form1;
      return c;
    };
    img = neu(static_cast<TImage*>(nullptr), "frm1_img2_Plan");
    img->SetBounds(0, 0, 600, 400);
    // A small screen: the page draws at most the larger of its image and the screen.
    Headless()->ScreenW = 800;
    Headless()->ScreenH = 600;
    label = neu(static_cast<TLabel*>(nullptr), "frm1_lblTab2_5");
    aktuell = neu(static_cast<TButton*>(nullptr), "frm1_btn2_Aktuell");
    koord = neu(static_cast<TButton*>(nullptr), "frm1_btn2_Koord");
    autoBox = neu(static_cast<TCheckBox*>(nullptr), "frm1_chk2_Plan");
    faktor = neu(static_cast<TComboBox*>(nullptr), "frm1_cb2_Faktor");
    horz = neu(static_cast<TScrollBar*>(nullptr), "frm1_scr2_Horz");
    vert = neu(static_cast<TScrollBar*>(nullptr), "frm1_scr2_Vert");
    marker = neu(static_cast<TLabel*>(nullptr), "frm1_lbl_Tab2");
    BildDatei("grafiken/plan.bmp", 400, 300);
  }
  // A picture of one colour with a white top-left quarter, written as BMP or JPEG.
  String BildDatei(const String& name, int w, int h, bool jpeg = false) {
    TBitmap b;
    b.SetSize(w, h);
    b.Canvas->Brush->Color = kBild;
    b.Canvas->FillRect(TRect(0, 0, w, h));
    b.Canvas->Brush->Color = clWhite;
    b.Canvas->FillRect(TRect(0, 0, w / 2, h / 2));
    const String pfad = root + "/" + name;
    if (jpeg) {
      TJPEGImage j;
      j.Assign(&b);
      j.SaveToFile(pfad);
    } else {
      b.SaveToFile(pfad);
    }
    return pfad;
  }
  TColor Px(int x, int y) { return img->Picture->Bitmap()->Canvas->Pixels[x][y]; }
  int Breite() { return img->Picture->Width; }

  std::string root;
  TImage* img;
  TLabel* label;
  TButton *aktuell, *koord;
  TCheckBox* autoBox;
  TComboBox* faktor;
  TScrollBar *horz, *vert;
  TLabel* marker;
};

TEST_F(PicturesTest, FileInThePictureFolderWithPositionMark) {
  EXPECT_EQ(Grafiken(0, 100, 0, 0, "Plan.BMP (120/80)", img, 1), 1);
  EXPECT_EQ(label->Caption(), Form1->zGrafikPfad + "plan.bmp  (120/80)");
  EXPECT_EQ(Breite(), 400);
  EXPECT_EQ(Px(300, 250), Palettenfarbe(kBild));
  EXPECT_EQ(Px(120, 80), Palettenfarbe(kMarke));
  EXPECT_EQ(Px(126, 80), Palettenfarbe(kMarke));  // radius 8 at 100 %: the outline at 127
  EXPECT_NE(Px(129, 80), Palettenfarbe(kMarke));
  EXPECT_TRUE(koord->Enabled);
  EXPECT_TRUE(marker->Visible);
  EXPECT_EQ(faktor->Text(), "100");
  EXPECT_TRUE(aktuell->Hint().starts_with("Letzte Aktualisierung = "));
  // (0/0): no coordinate text, no mark.
  EXPECT_EQ(Grafiken(0, 100, 0, 0, "plan.bmp (0/0)", img, 1), 1);
  EXPECT_EQ(label->Caption(), Form1->zGrafikPfad + "plan.bmp");
}

TEST_F(PicturesTest, ZoomIsClampedAndScrollShiftsThePicture) {
  label->Caption = Form1->zGrafikPfad + "plan.bmp";
  // 500 %: a surface of 2000 x 1500, of which the screen's 800 x 600 are drawn.
  EXPECT_EQ(Grafiken(0, 600, 0, 0, "", img, 1), 1);
  EXPECT_EQ(faktor->Text(), "500");
  EXPECT_EQ(Breite(), 800);
  EXPECT_EQ(img->Picture->Height, 600);
  EXPECT_EQ(Px(799, 599), clWhite);  // still the white quarter (1000 x 750 at 500 %)
  EXPECT_EQ(Grafiken(0, 5, 0, 0, "", img, 1), 1);
  EXPECT_EQ(faktor->Text(), "10");
  EXPECT_EQ(Breite(), 40);
  // 250 % with the horizontal bar at 40: surface 1000 wide, picture shifted left by 400.
  horz->Position = 40;
  EXPECT_EQ(Grafiken(0, 250, 0, 0, "", img, 1), 1);
  EXPECT_EQ(Breite(), 800);
  EXPECT_EQ(Px(150, 10), Palettenfarbe(kBild));  // x 550 of the zoomed picture: right of the white quarter
  EXPECT_EQ(Px(650, 10), kCreme);                // beyond the shifted picture
  EXPECT_TRUE(horz->Enabled);
}

TEST_F(PicturesTest, FitToTheWidthKeepsTheHeight) {
  EXPECT_EQ(Grafiken(0, 0, 600, 0, "plan.bmp (100/100)", img, 1), 1);
  EXPECT_EQ(faktor->Text(), "100");
  EXPECT_EQ(Breite(), 600);
  EXPECT_EQ(img->Picture->Height, 600);  // of a surface 1500 high: the screen's height
  EXPECT_EQ(Px(599, 200), Palettenfarbe(kBild));
  EXPECT_EQ(Px(300, 310), kCreme);
  // Fit mode: the mark at the scale drawn (150 % across, 100 % down), radius 5; a click on its
  // centre gives the position back.
  EXPECT_EQ(Px(150, 100), Palettenfarbe(kMarke));
  EXPECT_EQ(Px(150 + 3, 100), Palettenfarbe(kMarke));
  EXPECT_EQ(Px(150 - 3, 100), Palettenfarbe(kMarke));
  EXPECT_NE(Px(150 + 6, 100), Palettenfarbe(kMarke));
  int x = 0, y = 0;
  GrafikPunkt(img, 150, 100, x, y);
  EXPECT_EQ(TPoint(x, y), TPoint(100, 100));
}

TEST_F(PicturesTest, MissingFilesAndDeclinedRefresh) {
  horz->Position = 30;
  horz->Enabled = true;
  EXPECT_EQ(Grafiken(0, 200, 0, 0, "fehlt.bmp", img, 1), 0);
  EXPECT_EQ(horz->Position, 0);
  EXPECT_FALSE(horz->Enabled);
  EXPECT_FALSE(koord->Enabled);
  EXPECT_FALSE(marker->Visible);
  EXPECT_EQ(faktor->Text(), "100");
  EXPECT_TRUE(img->Picture->Graphic() == nullptr);
  // An empty label: the zoom handlers leave the page empty.
  label->Caption = "";
  EXPECT_EQ(Grafiken(0, 150, 0, 0, "", img, 1), 0);
  // A folder that is gone: the copy in the picture folder is shown.
  EXPECT_EQ(Grafiken(0, 100, 0, 0, "/nirgends/alt/PLAN.bmp", img, 1), 1);
  EXPECT_EQ(label->Caption(), Form1->zGrafikPfad + "plan.bmp");
  // Automatic refresh while the auto-refresh box is off: the picture stays, the Tag is reset.
  const TGraphic* vorher = img->Picture->Graphic();
  autoBox->Checked = false;
  aktuell->Tag = 1;
  EXPECT_EQ(Grafiken(0, 100, 0, 0, "plan.bmp", img, 1), 0);
  EXPECT_EQ(aktuell->Tag, 0);
  EXPECT_EQ(img->Picture->Graphic(), vorher);
}

TEST_F(PicturesTest, JpegGifAndOversizedZoom) {
  BildDatei("grafiken/Foto.JPG", 200, 100, true);
  EXPECT_EQ(Grafiken(0, 100, 0, 0, "Foto.JPG", img, 1), 1);
  EXPECT_EQ(Breite(), 200);
  const TColor p = Px(150, 80);
  EXPECT_NEAR(GetBValue(p), 200, 12);
  // The format comes from the content: a GIF is shown in mode 0 too.
  const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF, 0,   0,
                               0,    0x2C, 0,    0,    0,    0,    1, 0, 1, 0, 0,    2, 2, 0x44, 1,    0,    0x3B};
  std::ofstream(root + "/grafiken/bild.gif", std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
  EXPECT_EQ(Grafiken(0, 100, 0, 0, "bild.gif", img, 1), 1);
  EXPECT_TRUE(Headless()->Boxes.empty());
  // Mode 1 reads it with the picture's own reader.
  EXPECT_EQ(Grafiken(1, 100, 0, 0, "bild.gif", img, 1), 1);
  EXPECT_EQ(img->Picture->Width, 1);
  // A zoom whose surface would exceed the cap is refused with a message; the picture stays.
  BildDatei("grafiken/lang.bmp", 4000, 20);
  EXPECT_EQ(Grafiken(0, 500, 0, 0, "lang.bmp", img, 1), 1);
  ASSERT_EQ(Headless()->Boxes.size(), 1u);
  EXPECT_NE(Headless()->Boxes[0].Text.find("zu groß"), String::npos);
  EXPECT_EQ(img->Picture->Width, 1);
  Headless()->Boxes.clear();
}

// A picture written and kept for the page: the file is the one SaveToFile writes, and the page shows
// from memory exactly what it shows of the same file read from disk, in each colour depth.
TEST_F(PicturesTest, WrittenPictureIsShownAsItsFileHoldsIt) {
  const struct {
    TPixelFormat format;
    bool mono;
  } faelle[] = {{pf8bit, false},  {pf4bit, false},  {pf1bit, false},
                {pfDevice, true}, {pf24bit, false}, {pf32bit, false}};
  auto seite = [&](const String& datei) {
    EXPECT_EQ(Grafiken(0, 150, 0, 0, datei, img, 1), 1);
    std::vector<uint32_t> px;
    TBitmap* b = img->Picture->Bitmap();
    for (int y = 0; y < b->Height; ++y) px.insert(px.end(), b->ScanLine(y), b->ScanLine(y) + b->Width);
    return px;
  };
  for (const auto& f : faelle) {
    auto bild = std::make_unique<TBitmap>();
    bild->PixelFormat = f.format;
    bild->Monochrome = f.mono;
    bild->SetSize(300, 40);
    bild->Canvas->Brush->Color = kBild;
    bild->Canvas->FillRect(TRect(0, 0, 300, 40));
    // Colours off every palette.
    for (int x = 0; x < 256; ++x)
      for (int y = 0; y < 20; ++y) bild->Canvas->Pixels[x][y] = RGB(x, 255 - x, (x * 7 + y * 13) & 0xFF);
    TBitmap kopie;
    kopie.Assign(bild.get());
    kopie.SaveToFile(root + "/temp/vorher.bmp");
    GrafikSchreiben(std::move(bild), root + "/temp/Neu.bmp");
    auto bytes = [](const std::string& pfad) {
      std::ifstream in(pfad, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_EQ(bytes(root + "/temp/Neu.bmp"), bytes(root + "/temp/vorher.bmp")) << f.format;
    const std::vector<uint32_t> ausSpeicher = seite(root + "/temp/neu.bmp");
    std::filesystem::copy_file(root + "/temp/Neu.bmp", root + "/grafiken/kopie.bmp",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(ausSpeicher == seite("kopie.bmp")) << f.format << " " << f.mono;
  }
}

TEST_F(PicturesTest, ExternalViewSaveAndFolder) {
  Form1->zExtGrafik = "/gibt/es/nicht.exe";
  ASSERT_EQ(Grafiken(0, 300, 0, 0, "plan.bmp (50/50)", img, 1), 1);
  EXPECT_EQ(Breite(), 800);
  EXPECT_EQ(Grafiken(2, 200, 0, 0, "", img, 1), 1);
  ASSERT_EQ(launcher->Calls.size(), 1u);
  // A configured program that is not there: the desktop opens the file.
  EXPECT_EQ(launcher->Calls[0].Argv, (std::vector<String>{"xdg-open", Form1->zTempPfad + "Grafik_kx6.bmp"}));
  EXPECT_EQ(Form1->zExtGrafik, "");
  // The whole zoomed picture with its mark goes to the picture program, also the part beyond the
  // screen, and the part on the screen as the page shows it.
  TBitmap gesichert, seite;
  gesichert.LoadFromFile(Form1->zTempPfad + "Grafik_kx6.bmp");
  EXPECT_EQ(gesichert.Width, 1200);
  EXPECT_EQ(gesichert.Height, 900);
  {
    TBitmap kopie;  // the page's picture through the same 8-bit file
    kopie.Assign(img->Picture->Bitmap());
    kopie.SaveToFile(Form1->zTempPfad + "seite.bmp");
  }
  seite.LoadFromFile(Form1->zTempPfad + "seite.bmp");
  for (int y = 0; y < 600; y += 3)
    for (int x = 0; x < 800; x += 3)
      ASSERT_EQ(gesichert.Canvas->Pixels[x][y], seite.Canvas->Pixels[x][y]) << x << "," << y;
  // The page shows what the file holds: its own pixels, every one of them, not only after writing.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(gesichert.Canvas->Pixels[x][y], Px(x, y)) << x << "," << y;
  EXPECT_EQ(Px(150, 150), Palettenfarbe(kMarke));                                      // the mark at 300 %
  EXPECT_EQ(gesichert.Canvas->Pixels[1100][850], gesichert.Canvas->Pixels[700][500]);  // the picture's colour
  // Save and open the folder: the proposal, then a refused name, then a good one.
  Headless()->AnswerFile(root + "/grafiken/x.BMP");
  Headless()->Answer(IDOK, "nur xxx.bmp");
  EXPECT_EQ(Grafiken(4, 200, 0, 0, "", img, 1), 1);
  EXPECT_EQ(launcher->Calls.size(), 1u);
  Headless()->AnswerFile(root + "/grafiken/neu.bmp");
  EXPECT_EQ(Grafiken(4, 200, 0, 0, "", img, 1), 1);
  ASSERT_EQ(Headless()->Dialogs.size(), 2u);
  EXPECT_TRUE(Headless()->Dialogs[0].FileName.ends_with("plan.bmp"));
  EXPECT_TRUE(std::filesystem::exists(root + "/grafiken/neu.bmp"));
  ASSERT_EQ(launcher->Calls.size(), 2u);
  EXPECT_EQ(launcher->Calls[1].Argv.back(), Form1->zGrafikPfad);
  // A program that is there gets the file as its one argument, blanks and quotes untouched.
  const String programm = root + "/mal programm";
  std::ofstream(programm) << "#!/bin/sh\n";
  Form1->zExtGrafik = programm;
  EXPECT_EQ(Grafiken(2, 200, 0, 0, "", img, 1), 1);
  ASSERT_EQ(launcher->Calls.size(), 3u);
  EXPECT_EQ(launcher->Calls[2].Argv, (std::vector<String>{programm, Form1->zTempPfad + "Grafik_kx6.bmp"}));
  Headless()->Boxes.clear();
}

}  // namespace
