// Picture files: BMP (own code), JPEG (libjpeg), GIF (giflib), and TPicture on top of them.
//
// The fixtures in tests/fixtures/pictures were made by other programs, not by this code:
// rgb24.bmp, rgb32.bmp, pal8.bmp, mono1.bmp, photo.jpg, grey.jpg, cmyk.jpg (Adobe CMYK) and logo.gif
// by Python Pillow 9.4;
// pal4.bmp (4-bit palette), rle8.bmp (RLE8) and rgb565.bmp (16-bit bit fields, V5 header) by
// ImageMagick 6.9; topdown24.bmp is rgb24.bmp with its rows reversed and a negative height (Python).
// All show the same 9 x 7 picture (see Expected below); mono1.bmp is black where (x + y) % 3 == 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/vcl/core/files.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/bmpcodec.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/gif.h"
#include "platform/vcl/graphics/jpeg.h"
#include "platform/vcl/graphics/palette.h"
#include "platform/vcl/graphics/picture.h"

using namespace vcl_image;

namespace {

std::string Fixture(const std::string& name) { return std::string(VELORIN_FIXTURES) + "/pictures/" + name; }

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  EXPECT_TRUE(f.good()) << path;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x008000, kWhite = 0xFFFFFF, kBlack = 0x000000,
                   kYellow = 0xFFFF00;

// The picture every colour fixture shows.
uint32_t Expected(int x, int y) {
  if (x < 3 && y < 3) return kRed;
  if (x >= 6 && y < 3) return kBlue;
  if (x < 3 && y >= 4) return kGreen;
  if (x == 8 && y == 6) return kBlack;
  if (x == 4 && y == 6) return kYellow;
  return kWhite;
}

int Distance(uint32_t a, uint32_t b) {
  int d = 0;
  for (int s = 0; s <= 16; s += 8) d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
  return d;
}

// 0x00RRGGBB of a canvas pixel.
uint32_t Rgb(TColor c) {
  return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | uint32_t(GetBValue(c));
}

// A scratch folder in the build tree, emptied for each test.
class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::string(VELORIN_BUILD_DIR) + "/pictures_test/" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  String Path(const std::string& name) const { return dir_ + "/" + name; }
  void Copy(const std::string& fixture, const std::string& name) const {
    std::filesystem::copy_file(Fixture(fixture), dir_ + "/" + name);
  }
  std::string dir_;
};

}  // namespace

TEST(BmpRead, FixturesOfEveryDepthShowThePicture) {
  struct Case {
    const char* file;
    int bits;
    int tolerance;
  };
  for (const Case& c :
       {Case{"rgb24.bmp", 24, 0}, Case{"topdown24.bmp", 24, 0}, Case{"rgb32.bmp", 32, 0}, Case{"pal8.bmp", 8, 0},
        Case{"rle8.bmp", 8, 0}, Case{"pal4.bmp", 4, 0}, Case{"rgb565.bmp", 16, 4}}) {
    SCOPED_TRACE(c.file);
    std::vector<uint8_t> bytes = ReadBytes(Fixture(c.file));
    RasterImage img = ReadBmp(bytes.data(), bytes.size());
    ASSERT_EQ(img.Width, 9);
    ASSERT_EQ(img.Height, 7);
    EXPECT_EQ(img.SourceBits, c.bits);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 9; ++x) EXPECT_LE(Distance(img.At(x, y), Expected(x, y)), c.tolerance) << x << "," << y;
  }
}

TEST(BmpRead, OneBitPicture) {
  std::vector<uint8_t> bytes = ReadBytes(Fixture("mono1.bmp"));
  RasterImage img = ReadBmp(bytes.data(), bytes.size());
  ASSERT_EQ(img.Width, 9);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(img.At(x, y), (x + y) % 3 == 0 ? kBlack : kWhite) << x << "," << y;
}

// A 4 x 2 RLE4 picture written out by hand: delta, encoded and absolute runs, end of line and bitmap.
TEST(BmpRead, Rle4) {
  std::vector<uint8_t> f(14 + 40 + 16 * 4, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
  };
  f[0] = 'B', f[1] = 'M';
  put32(10, uint32_t(f.size()));
  put32(14, 40), put32(18, 4), put32(22, 2);
  f[26] = 1, f[28] = 4, f[30] = 2;  // planes, bits, BI_RLE4
  put32(54 + 4 * 1, 0xFF0000);      // palette 1: red (bytes B, G, R, 0)
  put32(54 + 4 * 2, 0x00FF00);      // 2: green
  put32(54 + 4 * 3, 0x0000FF);      // 3: blue
  // Bottom row: 1,2,1,2 encoded; top row: absolute run 3,3,3 then end of bitmap.
  for (uint8_t b : {4, 0x12, 0, 0, 0, 3, 0x33, 0x30, 0, 1}) f.push_back(b);
  RasterImage img = ReadBmp(f.data(), f.size());
  EXPECT_EQ(img.At(0, 1), 0xFF0000u);
  EXPECT_EQ(img.At(1, 1), 0x00FF00u);
  EXPECT_EQ(img.At(3, 1), 0x00FF00u);
  EXPECT_EQ(img.At(2, 0), 0x0000FFu);
  EXPECT_EQ(img.At(3, 0), 0x000000u);  // not written: palette entry 0
}

TEST(BmpWrite, EachDepthReadsBack) {
  // Colours of both palettes, and colours between them that must go to the nearest entry.
  RasterImage src(5, 3);
  const uint32_t colours[15] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0,
                                0xA0A0A4, 0x336699, 0xFE0101, 0x010101, 0x7F0000, 0xFFFFFF, 0x123456};
  for (int i = 0; i < 15; ++i) src.Pixels[size_t(i)] = colours[i];
  for (int bits : {1, 4, 8, 24}) {
    SCOPED_TRACE(bits);
    std::vector<uint8_t> file = WriteBmp(src, bits);
    RasterImage back = ReadBmp(file.data(), file.size());
    ASSERT_EQ(back.Width, 5);
    ASSERT_EQ(back.Height, 3);
    EXPECT_EQ(back.SourceBits, bits);
    const std::vector<uint32_t>* pal = bits == 1   ? &Palette1()
                                       : bits == 4 ? &Palette16()
                                       : bits == 8 ? &Palette256()
                                                   : nullptr;
    for (int i = 0; i < 15; ++i) {
      uint32_t want = pal ? (*pal)[size_t(NearestColorIndex(*pal, colours[i]))] : colours[i];
      EXPECT_EQ(back.Pixels[size_t(i)], want) << i;
    }
  }
  // The 16 VGA and the 4 extra Windows colours are kept exactly at 8 bits, VGA ones at 4 bits.
  std::vector<uint8_t> f8 = WriteBmp(src, 8), f4 = WriteBmp(src, 4), f1 = WriteBmp(src, 1);
  RasterImage b8 = ReadBmp(f8.data(), f8.size()), b4 = ReadBmp(f4.data(), f4.size()),
              b1 = ReadBmp(f1.data(), f1.size());
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13}) EXPECT_EQ(b8.Pixels[size_t(i)], colours[i]) << i;
  for (int i : {0, 1, 2, 3, 4, 13}) EXPECT_EQ(b4.Pixels[size_t(i)], colours[i]) << i;
  EXPECT_EQ(b4.Pixels[10], 0xFF0000u);  // almost red
  EXPECT_EQ(b4.Pixels[12], 0x800000u);  // almost maroon
  EXPECT_EQ(b1.Pixels[11], 0x000000u);
  EXPECT_EQ(b1.Pixels[7], 0xFFFFFFu);
  // Rows are padded to four bytes: 5 pixels at 4 bits take 4 bytes, at 24 bits 16.
  EXPECT_EQ(f4.size(), 14u + 40 + 16 * 4 + 3 * 4);
  EXPECT_EQ(WriteBmp(src, 24).size(), 14u + 40 + 3 * 16);
}

// Our BMP files read by another program: Pillow (python3-pil, installed by tools/install-deps).
TEST_F(PictureFiles, WrittenFilesReadByPillow) {
  RasterImage src(5, 3);
  const uint32_t colours[15] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0,
                                0xA0A0A4, 0x336699, 0x000000, 0xFFFFFF, 0x800000, 0x008080, 0x123456};
  for (int i = 0; i < 15; ++i) src.Pixels[size_t(i)] = colours[i];
  for (int bits : {1, 4, 8, 24}) {
    std::vector<uint8_t> f = WriteBmp(src, bits);
    std::ofstream(dir_ + "/w" + std::to_string(bits) + ".bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(f.data()), std::streamsize(f.size()));
  }
  const std::string script =
      "import sys\n"
      "from PIL import Image\n"
      "d = sys.argv[1]\n"
      "with open(d + '/pillow.txt', 'w') as out:\n"
      "    for b in (1, 4, 8, 24):\n"
      "        im = Image.open('%s/w%d.bmp' % (d, b)).convert('RGB')\n"
      "        out.write(' '.join('%02X%02X%02X' % im.getpixel((x, y)) for y in range(3) for x in range(5)) + '\\n')\n";
  std::string python = "/usr/bin/python3";
  char* argv[] = {python.data(), const_cast<char*>("-c"), const_cast<char*>(script.c_str()), dir_.data(), nullptr};
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, python.c_str(), nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    FAIL() << "Python with Pillow is missing (tools/install-deps installs python3-pil)";
  std::ifstream in(dir_ + "/pillow.txt");
  for (int bits : {1, 4, 8, 24}) {
    SCOPED_TRACE(bits);
    const std::vector<uint32_t>* pal = bits == 1   ? &Palette1()
                                       : bits == 4 ? &Palette16()
                                       : bits == 8 ? &Palette256()
                                                   : nullptr;
    for (int i = 0; i < 15; ++i) {
      std::string hex;
      in >> hex;
      uint32_t want = pal ? (*pal)[size_t(NearestColorIndex(*pal, colours[i]))] : colours[i];
      EXPECT_EQ(std::stoul(hex, nullptr, 16), want) << i;
    }
  }
}

TEST(BmpWrite, Palette256HoldsTheWindowsColoursOnce) {
  const std::vector<uint32_t>& p = Palette256();
  ASSERT_EQ(p.size(), 256u);
  for (uint32_t c : {0xC0DCC0u, 0xA6CAF0u, 0xFFFBF0u, 0xA0A0A4u, 0x808080u, 0xC0C0C0u, 0x800000u})
    EXPECT_EQ(std::count(p.begin(), p.end(), c), 1) << std::hex << c;
}

TEST(BmpRead, MalformedFilesRaise) {
  std::vector<uint8_t> good = ReadBytes(Fixture("pal8.bmp"));
  // Every truncation of a valid file.
  for (const char* name : {"pal8.bmp", "rgb24.bmp", "rle8.bmp", "rgb565.bmp", "mono1.bmp"}) {
    std::vector<uint8_t> f = ReadBytes(Fixture(name));
    for (size_t n = 0; n < f.size() - 4; ++n)
      EXPECT_THROW(ReadBmp(f.data(), n), EInvalidGraphic) << name << " cut at " << n;
  }
  auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> f = good;
    for (size_t i = 0; i < bytes.size(); ++i) f[at + i] = bytes[i];
    return f;
  };
  const std::vector<std::vector<uint8_t>> bad = {
      patched(0, {'X'}),                      // no "BM"
      patched(18, {0xFF, 0xFF, 0xFF, 0x7F}),  // width 2^31 - 1
      patched(22, {0x00, 0x00, 0x00, 0x80}),  // height -2^31
      patched(18, {0x00, 0x80, 0x00, 0x00}),  // 32768 wide: beyond the cap, checked before allocating
      patched(18, {0x00, 0x00, 0x00, 0x00}),  // width 0
      patched(28, {7, 0}),                    // 7 bits per pixel
      patched(30, {9}),                       // unknown compression
      patched(30, {4}),                       // JPEG inside a BMP
      patched(46, {0x01, 0x01, 0, 0}),        // 257 palette colours
      patched(10, {0xFF, 0xFF, 0, 0}),        // pixel data beyond the end
      patched(14, {0xFF, 0xFF, 0, 0}),        // header larger than the file
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    try {
      ReadBmp(bad[i].data(), bad[i].size());
      ADD_FAILURE() << "case " << i << " was read";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message, "Bitmap ist ungültig") << i;
    }
  }
}

TEST(BmpRead, DamagedRleDataNeverWritesOutside) {
  std::vector<uint8_t> f = ReadBytes(Fixture("rle8.bmp"));
  uint32_t off = uint32_t(f[10]) | (uint32_t(f[11]) << 8);
  // Deltas and runs that point far outside the picture, and an absolute run past the data's end.
  for (std::vector<uint8_t> tail : std::vector<std::vector<uint8_t>>{
           {0, 2, 255, 255, 200, 1, 0, 0, 200, 1}, {0, 255, 1}, {255, 7, 0, 0, 255, 7, 0, 0, 255, 7}}) {
    std::vector<uint8_t> g(f.begin(), f.begin() + off);
    g.insert(g.end(), tail.begin(), tail.end());
    try {
      RasterImage img = ReadBmp(g.data(), g.size());  // may show garbage, must not crash
      EXPECT_EQ(img.Width, 9);
    } catch (const EInvalidGraphic&) {
    }
  }
}

TEST(Jpeg, DecodesFixturesInColourGreyAndEightBit) {
  std::vector<uint8_t> photo = ReadBytes(Fixture("photo.jpg"));
  RasterImage img = DecodeJpeg(photo.data(), photo.size(), false, false);
  ASSERT_EQ(img.Width, 9);
  ASSERT_EQ(img.Height, 7);
  for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {7, 1}, {1, 5}, {5, 3}})
    EXPECT_LE(Distance(img.At(x, y), Expected(x, y)), 40) << x << "," << y;
  RasterImage grey = DecodeJpeg(photo.data(), photo.size(), true, false);
  uint32_t g = grey.At(1, 1);
  EXPECT_EQ((g >> 16) & 0xFF, g & 0xFF);
  EXPECT_EQ((g >> 8) & 0xFF, g & 0xFF);
  EXPECT_NEAR(int(g & 0xFF), 76, 30);  // luminance of red
  RasterImage eight = DecodeJpeg(photo.data(), photo.size(), false, true);
  EXPECT_EQ(eight.SourceBits, 8);
  EXPECT_LE(Distance(eight.At(7, 1), kBlue), 60);
  std::vector<uint8_t> greyFile = ReadBytes(Fixture("grey.jpg"));
  RasterImage gf = DecodeJpeg(greyFile.data(), greyFile.size(), false, false);
  EXPECT_LE(Distance(gf.At(5, 3), kWhite), 20);
  EXPECT_LE(Distance(gf.At(8, 6), kBlack), 40);
  std::vector<uint8_t> cmyk = ReadBytes(Fixture("cmyk.jpg"));
  RasterImage c = DecodeJpeg(cmyk.data(), cmyk.size(), false, false);
  for (auto [x, y] : {std::pair{1, 1}, {7, 1}, {1, 5}, {5, 3}})
    EXPECT_LE(Distance(c.At(x, y), Expected(x, y)), 40) << x << "," << y;
  RasterImage cg = DecodeJpeg(cmyk.data(), cmyk.size(), true, true);
  EXPECT_EQ((cg.At(7, 1) >> 16) & 0xFF, cg.At(7, 1) & 0xFF);
  EXPECT_LT(int(cg.At(7, 1) & 0xFF), 60);  // blue is dark in grey
}

TEST(Jpeg, EncodeRoundTripAndQuality) {
  RasterImage src(32, 16, kWhite);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) src.At(x, y) = kRed;
  std::vector<uint8_t> hi = EncodeJpeg(src, 95, false), lo = EncodeJpeg(src, 5, false);
  EXPECT_LT(lo.size(), hi.size());
  RasterImage back = DecodeJpeg(hi.data(), hi.size(), false, false);
  EXPECT_LE(Distance(back.At(4, 4), kRed), 16);
  EXPECT_LE(Distance(back.At(28, 4), kWhite), 16);
  std::vector<uint8_t> grey = EncodeJpeg(src, 90, true);
  RasterImage g = DecodeJpeg(grey.data(), grey.size(), false, false);
  EXPECT_EQ((g.At(4, 4) >> 16) & 0xFF, g.At(4, 4) & 0xFF);
}

TEST(Jpeg, MalformedFilesRaise) {
  std::vector<uint8_t> photo = ReadBytes(Fixture("photo.jpg"));
  std::vector<uint8_t> garbage = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0x12, 0x34, 0x56};
  EXPECT_THROW(DecodeJpeg(garbage.data(), garbage.size(), false, false), EInvalidGraphic);
  EXPECT_THROW(DecodeJpeg(photo.data(), 3, false, false), EInvalidGraphic);
  std::vector<uint8_t> bmp = ReadBytes(Fixture("rgb24.bmp"));
  EXPECT_THROW(DecodeJpeg(bmp.data(), bmp.size(), false, false), EInvalidGraphic);
  // Cut inside the headers: an error; cut inside the scan data: libjpeg fills the rest.
  for (size_t n = 4; n < photo.size(); n += 7) {
    try {
      RasterImage img = DecodeJpeg(photo.data(), n, false, false);
      EXPECT_EQ(img.Width, 9);
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message.rfind("JPEG-Bild ist ungültig", 0), 0u);
    }
  }
}

TEST(Gif, FirstFrameWithTransparency) {
  std::vector<uint8_t> bytes = ReadBytes(Fixture("logo.gif"));
  GifPicture pic = DecodeGif(bytes.data(), bytes.size());
  ASSERT_EQ(pic.Image.Width, 9);
  ASSERT_EQ(pic.Image.Height, 7);
  ASSERT_TRUE(pic.HasTransparency);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) {
      bool opaque = pic.Opaque[size_t(y) * 9 + size_t(x)];
      EXPECT_EQ(opaque, Expected(x, y) != kWhite) << x << "," << y;
      if (opaque)
        EXPECT_EQ(pic.Image.At(x, y), Expected(x, y));
      else
        EXPECT_EQ(pic.Image.At(x, y), pic.TransparentColor);
    }
  EXPECT_NE(pic.TransparentColor, kRed);
}

TEST(Gif, MalformedFilesRaise) {
  std::vector<uint8_t> bytes = ReadBytes(Fixture("logo.gif"));
  for (size_t n = 0; n + 1 < bytes.size(); ++n) {
    try {
      GifPicture p = DecodeGif(bytes.data(), n);
      EXPECT_EQ(p.Image.Width, 9);  // a cut after the picture data still reads
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message, "GIF-Bild ist ungültig");
    }
  }
  std::vector<uint8_t> huge = bytes;
  huge[6] = 0xFF, huge[7] = 0xFF, huge[8] = 0xFF, huge[9] = 0xFF;  // 65535 x 65535
  EXPECT_THROW(DecodeGif(huge.data(), huge.size()), EInvalidGraphic);
}

TEST_F(PictureFiles, BitmapLoadsFixturesAndSavesTheDepthItsPixelFormatNames) {
  TBitmap bmp;
  bmp.LoadFromFile(Fixture("pal8.bmp"));
  EXPECT_EQ(bmp.PixelFormat, pf8bit);
  ASSERT_EQ(bmp.Width, 9);
  EXPECT_EQ(Rgb(bmp.Canvas->Pixels[7][1]), kBlue);
  EXPECT_EQ(Rgb(bmp.Canvas->Pixels[4][6]), kYellow);
  bmp.LoadFromFile(Fixture("mono1.bmp"));
  EXPECT_EQ(bmp.PixelFormat, pf1bit);
  bmp.LoadFromFile(Fixture("pal4.bmp"));
  EXPECT_EQ(bmp.PixelFormat, pf4bit);

  // Draw, then save in each depth and read back through our reader.
  TBitmap pic;
  pic.SetSize(20, 10);
  pic.Canvas->Brush->Color = clMoneyGreen;
  pic.Canvas->FillRect(TRect(0, 0, 10, 10));
  pic.Canvas->Brush->Color = RGB(250, 10, 10);
  pic.Canvas->FillRect(TRect(10, 0, 20, 10));
  struct Case {
    TPixelFormat pf;
    int bits;
    uint32_t left, right;
  };
  for (const Case& c :
       {Case{pf8bit, 8, 0xC0DCC0, 0xFF0000}, Case{pf4bit, 4, 0xC0C0C0, 0xFF0000}, Case{pf1bit, 1, 0xFFFFFF, 0x000000},
        Case{pf24bit, 24, 0xC0DCC0, 0xFA0A0A}, Case{pfDevice, 24, 0xC0DCC0, 0xFA0A0A}}) {
    SCOPED_TRACE(c.bits);
    pic.PixelFormat = c.pf;
    pic.SaveToFile(Path("out.bmp"));
    std::vector<uint8_t> file = ReadBytes(dir_ + "/out.bmp");
    ASSERT_GT(file.size(), 30u);
    EXPECT_EQ(file[28], c.bits);
    TBitmap back;
    back.LoadFromFile(Path("out.bmp"));
    EXPECT_EQ(Rgb(back.Canvas->Pixels[2][5]), c.left);
    EXPECT_EQ(Rgb(back.Canvas->Pixels[15][9]), c.right);
  }
}

// A file read into a bitmap that held another picture (larger, smaller, the same size) replaces
// every pixel: nothing of the old picture or of an unpainted surface shows through.
TEST_F(PictureFiles, LoadingReplacesEveryPixelOfTheOldPicture) {
  for (const char* file : {"rgb24.bmp", "rle8.bmp", "pal4.bmp"}) {
    for (const TPoint alt : {TPoint(30, 20), TPoint(4, 3), TPoint(9, 7)}) {
      SCOPED_TRACE(std::string(file) + " over " + std::to_string(alt.x) + "x" + std::to_string(alt.y));
      TBitmap bmp;
      bmp.SetSize(alt.x, alt.y);
      bmp.Canvas->Brush->Color = clFuchsia;
      bmp.Canvas->FillRect(TRect(0, 0, alt.x, alt.y));
      bmp.LoadFromFile(Fixture(file));
      ASSERT_EQ(bmp.Width, 9);
      ASSERT_EQ(bmp.Height, 7);
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(Rgb(bmp.Canvas->Pixels[x][y]), Expected(x, y)) << x << "," << y;
    }
  }
}

// A picture reduced to its depth's palette is written pixel for pixel: the file read back equals
// the reduced picture, and the reduction maps each colour as the writer does (nearest entry).
TEST_F(PictureFiles, ReducedBitmapIsWrittenAsItIs) {
  TBitmap quelle;
  quelle.SetSize(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      quelle.ScanLine(y)[x] = 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | uint32_t((x + y) * 2);
  struct Case {
    TPixelFormat pf;
    const std::vector<uint32_t>* pal;
  };
  for (const Case& c : {Case{pf8bit, &Palette256()}, Case{pf4bit, &Palette16()}, Case{pf1bit, &Palette1()}}) {
    SCOPED_TRACE(int(c.pf));
    TBitmap pic;
    pic.Assign(&quelle);
    pic.PixelFormat = c.pf;
    ReduceToPalette(pic);
    for (int y = 0; y < 48; y += 7)
      for (int x = 0; x < 64; x += 5)
        ASSERT_EQ(pic.ScanLine(y)[x] & 0xFFFFFFu,
                  (*c.pal)[size_t(NearestColorIndex(*c.pal, quelle.ScanLine(y)[x] & 0xFFFFFFu))])
            << x << "," << y;
    pic.SaveToFile(Path("reduziert.bmp"));
    TBitmap back;
    back.LoadFromFile(Path("reduziert.bmp"));
    ASSERT_EQ(back.Width, 64);
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(back.ScanLine(y)[x] & 0xFFFFFFu, pic.ScanLine(y)[x] & 0xFFFFFFu) << x << "," << y;
  }
  // A 24-bit picture keeps its colours.
  TBitmap voll;
  voll.Assign(&quelle);
  voll.PixelFormat = pf24bit;
  ReduceToPalette(voll);
  EXPECT_EQ(voll.ScanLine(10)[13], quelle.ScanLine(10)[13]);
}

TEST_F(PictureFiles, BitmapFileErrors) {
  TBitmap bmp;
  bmp.SetSize(3, 3);
  EXPECT_THROW(bmp.LoadFromFile(Path("missing.bmp")), EFOpenError);
  Copy("photo.jpg", "photo.bmp");
  try {
    bmp.LoadFromFile(Path("photo.bmp"));
    ADD_FAILURE();
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message, "Bitmap ist ungültig");
  }
  EXPECT_EQ(bmp.Width, 3);  // unchanged after the failed load
  EXPECT_THROW(bmp.SaveToFile(Path("no/such/folder/x.bmp")), EFCreateError);
}

// Plans are far larger than the text files the programs read: the text-file limit does not apply
// to them, but a picture is still read only from a regular file.
TEST_F(PictureFiles, PicturesAreNotBoundByTheTextFileLimit) {
  TBitmap bild;
  bild.SetSize(200, 100);
  bild.SaveToFile(Path("plan.bmp"));
  SetFileReadLimit(1000);
  std::string text;
  EXPECT_EQ(ReadFileData(Path("plan.bmp"), text), TFileReadResult::TooLarge);
  TBitmap gelesen;
  gelesen.LoadFromFile(Path("plan.bmp"));
  EXPECT_EQ(gelesen.Width, 200);
  TPicture plan;
  plan.LoadFromFile(Path("plan.bmp"));
  EXPECT_EQ(plan.Width, 200);
  std::filesystem::create_symlink("/dev/zero", dir_ + "/zero.bmp");
  EXPECT_THROW(gelesen.LoadFromFile(Path("zero.bmp")), EFOpenError);
  SetFileReadLimit(64ll << 20);
}

TEST_F(PictureFiles, JpegImage) {
  TJPEGImage jpg;
  jpg.LoadFromFile(Fixture("photo.jpg"));
  EXPECT_EQ(jpg.Width, 9);
  EXPECT_EQ(jpg.Height, 7);
  EXPECT_FALSE(jpg.Empty);

  // StretchDraw through the canvas doubles the picture.
  TBitmap target;
  target.SetSize(18, 14);
  target.Canvas->StretchDraw(TRect(0, 0, 18, 14), &jpg);
  EXPECT_LE(Distance(Rgb(target.Canvas->Pixels[2][2]), kRed), 40);
  EXPECT_LE(Distance(Rgb(target.Canvas->Pixels[15][3]), kBlue), 40);

  jpg.PixelFormat = jf8Bit;
  jpg.Grayscale = true;
  TBitmap grey;
  jpg.AssignTo(&grey);
  EXPECT_EQ(grey.PixelFormat, pf8bit);
  uint32_t g = Rgb(grey.Canvas->Pixels[1][1]);
  EXPECT_EQ(g >> 16, g & 0xFF);

  // From a bitmap: saved with the quality asked for, read back as JPEG.
  TBitmap src;
  src.SetSize(40, 20);
  src.Canvas->Brush->Color = clBlue;
  src.Canvas->FillRect(TRect(0, 0, 20, 20));
  TJPEGImage fromBmp;
  fromBmp.Assign(&src);
  fromBmp.CompressionQuality = 95;
  fromBmp.SaveToFile(Path("hi.jpg"));
  fromBmp.CompressionQuality = 10;
  fromBmp.Compress();
  fromBmp.SaveToFile(Path("lo.jpg"));
  EXPECT_LT(std::filesystem::file_size(dir_ + "/lo.jpg"), std::filesystem::file_size(dir_ + "/hi.jpg"));
  TJPEGImage back;
  back.LoadFromFile(Path("hi.jpg"));
  EXPECT_EQ(back.Width, 40);
  TBitmap viaAssign;
  viaAssign.Assign(&back);
  EXPECT_LE(Distance(Rgb(viaAssign.Canvas->Pixels[5][5]), 0x0000FF), 16);
  EXPECT_LE(Distance(Rgb(viaAssign.Canvas->Pixels[35][5]), kWhite), 16);

  Copy("logo.gif", "wrong.jpg");
  EXPECT_THROW(back.LoadFromFile(Path("wrong.jpg")), EInvalidGraphic);
  EXPECT_EQ(back.Width, 40);  // unchanged
  back.Assign(nullptr);
  EXPECT_TRUE(back.Empty);
}

TEST_F(PictureFiles, GifImageDrawsTransparently) {
  TGIFImage gif;
  gif.LoadFromFile(Fixture("logo.gif"));
  EXPECT_EQ(gif.Width, 9);
  EXPECT_EQ(gif.Height, 7);
  EXPECT_TRUE(gif.Transparent);
  TBitmap target;
  target.SetSize(9, 7);
  target.Canvas->Brush->Color = clFuchsia;
  target.Canvas->FillRect(TRect(0, 0, 9, 7));
  target.Canvas->Draw(0, 0, &gif);
  EXPECT_EQ(Rgb(target.Canvas->Pixels[1][1]), kRed);
  EXPECT_EQ(Rgb(target.Canvas->Pixels[1][5]), kGreen);
  EXPECT_EQ(target.Canvas->Pixels[5][3], clFuchsia);  // white area of the GIF: transparent
  gif.SaveToFile(Path("copy.gif"));
  EXPECT_EQ(ReadBytes(dir_ + "/copy.gif"), ReadBytes(Fixture("logo.gif")));
}

TEST_F(PictureFiles, PictureChoosesTheFormatByContent) {
  struct Case {
    const char* fixture;
    const char* name;
    bool bitmap, jpeg, gif;
  };
  for (const Case& c : {Case{"rgb24.bmp", "a.jpg", true, false, false}, Case{"photo.jpg", "b.bmp", false, true, false},
                        Case{"logo.gif", "c.JPG", false, false, true}, Case{"photo.jpg", "d", false, true, false}}) {
    SCOPED_TRACE(c.name);
    Copy(c.fixture, c.name);
    TPicture pic;
    int changes = 0;
    pic.OnChange = [&](TObject* sender) {
      EXPECT_EQ(sender, &pic);
      ++changes;
    };
    pic.LoadFromFile(Path(c.name));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dynamic_cast<TBitmap*>(pic.Graphic()) != nullptr, c.bitmap);
    EXPECT_EQ(dynamic_cast<TJPEGImage*>(pic.Graphic()) != nullptr, c.jpeg);
    EXPECT_EQ(dynamic_cast<TGIFImage*>(pic.Graphic()) != nullptr, c.gif);
    EXPECT_EQ(pic.Width, 9);
    EXPECT_EQ(pic.Height, 7);
    // Bitmap converts the picture and keeps its pixels.
    EXPECT_LE(Distance(Rgb(pic.Bitmap->Canvas->Pixels[1][1]), kRed), 40);
    EXPECT_NE(dynamic_cast<TBitmap*>(pic.Graphic()), nullptr);
    EXPECT_EQ(pic.Width, 9);
  }
  Copy("rgb24.bmp", "cut.bmp");
  std::filesystem::resize_file(dir_ + "/cut.bmp", 40);
  std::ofstream(dir_ + "/text.bmp") << "Kein Bild";
  TPicture pic;
  pic.LoadFromFile(Fixture("logo.gif"));
  EXPECT_THROW(pic.LoadFromFile(Path("cut.bmp")), EInvalidGraphic);
  EXPECT_THROW(pic.LoadFromFile(Path("text.bmp")), EInvalidGraphic);
  EXPECT_THROW(pic.LoadFromFile(Path("missing.gif")), EFOpenError);
  EXPECT_NE(dynamic_cast<TGIFImage*>(pic.Graphic()), nullptr);  // still the old picture
}

TEST_F(PictureFiles, PictureBitmapAssignClearAndSave) {
  TPicture pic;
  EXPECT_EQ(pic.Graphic(), nullptr);
  EXPECT_EQ(pic.Width, 0);
  // Reading Bitmap of an empty picture gives an empty bitmap to draw on, as painters do.
  pic.Bitmap->SetSize(6, 4);
  pic.Bitmap->Canvas->Brush->Color = clRed;
  pic.Bitmap->Canvas->FillRect(TRect(0, 0, 6, 4));
  pic.Bitmap->PixelFormat = pf8bit;
  EXPECT_EQ(pic.Width, 6);
  pic.SaveToFile(Path("pic.bmp"));
  EXPECT_EQ(ReadBytes(dir_ + "/pic.bmp")[28], 8);

  TPicture other;
  other.Assign(&pic);
  EXPECT_NE(other.Graphic(), pic.Graphic());  // a copy
  EXPECT_EQ(other.Bitmap->Canvas->Pixels[3][2], clRed);
  pic.Bitmap->Canvas->Pixels[3][2] = clBlue;
  EXPECT_EQ(other.Bitmap->Canvas->Pixels[3][2], clRed);

  TJPEGImage jpg;
  jpg.LoadFromFile(Fixture("photo.jpg"));
  other.Graphic = &jpg;
  EXPECT_NE(dynamic_cast<TJPEGImage*>(other.Graphic()), nullptr);
  other.SaveToFile(Path("again.jpg"));
  EXPECT_EQ(ReadBytes(dir_ + "/again.jpg"), ReadBytes(Fixture("photo.jpg")));

  other.Assign(NULL);  // as the programs clear a picture
  EXPECT_EQ(other.Graphic(), nullptr);
  EXPECT_EQ(other.Width, 0);
  other.SaveToFile(Path("nothing.bmp"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/nothing.bmp"));
}
