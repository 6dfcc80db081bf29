// The symbol lists: size, meanings, pictures. Also writes symbols.png (every list in a grid with
// the index numbers) into the build folder for a look by eye.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/symbols.h"

namespace {

struct ListInfo {
  const char* title;
  TImageList* (*list)();
  String (*meaning)(int);
};

const ListInfo kLists[] = {
    {"Hauptprogramm", MainSymbols, SymbolMeaning},
    {"Scanner", ScannerSymbols, ScannerSymbolMeaning},
    {"DB Editor Hauptliste", EditorMainSymbols, EditorMainSymbolMeaning},
    {"DB Editor", EditorSymbols, EditorSymbolMeaning},
    {"DB Editor Werkzeugleiste", EditorToolbarSymbols, EditorToolbarSymbolMeaning},
};

// Number of pixels of picture `index` that differ from the white background.
int InkPixels(TImageList* list, int index) {
  TBitmap b;
  list->GetBitmap(index, &b);
  int n = 0;
  for (int y = 0; y < b.Height; ++y)
    for (int x = 0; x < b.Width; ++x) n += b.Canvas->Pixels[x][y] != clWhite;
  return n;
}

}  // namespace

TEST(Symbols, MainListIndexesAndMeanings) {
  TImageList* list = MainSymbols();
  EXPECT_EQ(list, MainSymbols());  // built once, shared
  EXPECT_GE(list->Count, 121);
  EXPECT_GE(list->Count, 126);  // the local computer list uses 123 to 125
  EXPECT_EQ(list->Width, 16);
  EXPECT_EQ(list->Height, 16);
  const std::pair<int, const char*> known[] = {
      {48, "frei"},      {75, "Geschützt"},  {76, "bearbeitet"}, {73, "nicht verbunden"}, {74, "Datenbank verbunden"},
      {115, "Link"},     {77, "Sortierung"}, {78, "Sortierung"}, {58, "Häkchen"},         {28, "Pfeil"},
      {41, "Zoom Plus"}, {124, "IP-Fehler"}};
  for (auto [index, word] : known) {
    String m = SymbolMeaning(index);
    EXPECT_NE(m.find(word), String::npos) << index << ": " << m;
  }
  EXPECT_EQ(SymbolMeaning(-1), "");
  EXPECT_EQ(SymbolMeaning(list->Count), "");
  EXPECT_EQ(SymbolMeaning(16), "Platzhalter 16");
  // The lock pictures differ from each other.
  TBitmap a, b;
  for (auto [i, j] : {std::pair{48, 75}, {75, 76}, {73, 74}, {77, 78}}) {
    list->GetBitmap(i, &a);
    list->GetBitmap(j, &b);
    bool same = true;
    for (int y = 0; y < 16 && same; ++y)
      for (int x = 0; x < 16 && same; ++x) same = a.Canvas->Pixels[x][y] == b.Canvas->Pixels[x][y];
    EXPECT_FALSE(same) << i << " and " << j;
  }
}

// The editor's connection lights (its status bar) and its tool bar's disconnected symbol are
// pictures of their own; the rest of the editor's main list is the main program's.
TEST(Symbols, EditorConnectionLightsAndDisconnectedSymbol) {
  EXPECT_NE(EditorMainSymbolMeaning(46).find("verbunden"), String::npos);
  EXPECT_NE(EditorMainSymbolMeaning(47).find("nicht verbunden"), String::npos);
  EXPECT_NE(EditorToolbarSymbolMeaning(1).find("getrennt"), String::npos);
  EXPECT_EQ(SymbolMeaning(47), "HTML-Dokument / Update");  // the main program keeps its picture
  for (int i : {42, 62, 109, 117}) EXPECT_EQ(EditorMainSymbolMeaning(i), SymbolMeaning(i)) << i;
  TBitmap gruen, rot;
  EditorMainSymbols()->GetBitmap(46, &gruen);
  EditorMainSymbols()->GetBitmap(47, &rot);
  EXPECT_GT(GetGValue(gruen.Canvas->Pixels[8][10]), GetRValue(gruen.Canvas->Pixels[8][10]));
  EXPECT_GT(GetRValue(rot.Canvas->Pixels[8][10]), GetGValue(rot.Canvas->Pixels[8][10]));
}

TEST(Symbols, EveryPictureHasInkAndABackgroundCorner) {
  for (const ListInfo& info : kLists) {
    SCOPED_TRACE(info.title);
    TImageList* list = info.list();
    ASSERT_GT(list->Count, 0);
    for (int i = 0; i < list->Count; ++i) {
      EXPECT_FALSE(info.meaning(i).empty()) << i;
      EXPECT_GT(InkPixels(list, i), 12) << i << " " << info.meaning(i);
      TBitmap b;
      list->GetBitmap(i, &b);
      EXPECT_EQ(b.Canvas->Pixels[0][0], SymbolKeyColor) << i;  // painters take this pixel as key
    }
  }
  TImageList* rail = RailSymbols();
  ASSERT_EQ(rail->Count, 1);
  EXPECT_EQ(rail->Width, 5);
  EXPECT_GT(InkPixels(rail, 0), 8);
}

TEST(Symbols, DrawnTransparently) {
  TBitmap dst;
  dst.SetSize(16, 16);
  dst.Canvas->Brush->Color = clFuchsia;
  dst.Canvas->FillRect(TRect(0, 0, 16, 16));
  MainSymbols()->Draw(dst.Canvas, 0, 0, 75);
  int kept = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      EXPECT_NE(dst.Canvas->Pixels[x][y], clWhite);
      kept += dst.Canvas->Pixels[x][y] == clFuchsia;
    }
  EXPECT_GT(kept, 60);
  EXPECT_LT(kept, 240);
}

// Every list as a grid, each picture twice as large with its index below, into the build folder.
TEST(Symbols, WritesOverviewPicture) {
  constexpr int kCols = 16, kCellW = 44, kCellH = 50;
  int rows = 0;
  for (const ListInfo& info : kLists) rows += (info.list()->Count + kCols - 1) / kCols + 1;
  TBitmap sheet;
  sheet.SetSize(kCols * kCellW, rows * kCellH);
  TCanvas* c = sheet.Canvas;
  c->Brush->Color = RGB(236, 240, 244);
  c->FillRect(TRect(0, 0, sheet.Width, sheet.Height));
  c->Font->Name = "Arial";
  c->Font->Size = 8;
  const TColor grund = c->Brush->Color;
  int top = 0;
  for (const ListInfo& info : kLists) {
    c->Brush->Style = bsClear;
    c->Font->Color = clNavy;
    c->TextOut(4, top + 18, info.title);
    top += kCellH;
    TImageList* list = info.list();
    for (int i = 0; i < list->Count; ++i) {
      int x = (i % kCols) * kCellW, y = top + (i / kCols) * kCellH;
      list->StretchDraw(c, TRect(x + 6, y + 2, x + 38, y + 34), i);
      // Each picture lands in its own cell, drawn (not only the background there).
      int tinte = 0;
      for (int py = y + 2; py < y + 34; ++py)
        for (int px = x + 6; px < x + 38; ++px) tinte += c->Pixels[px][py] != grund;
      EXPECT_GT(tinte, 12) << info.title << " " << i;
      c->Font->Color = info.meaning(i).rfind("Platzhalter", 0) == 0 ? clGray : clBlack;
      String n = std::to_string(i);
      c->TextOut(x + 22 - c->TextWidth(n) / 2, y + 35, n);
    }
    top += (list->Count + kCols - 1) / kCols * kCellH;
  }
  const std::string pfad = std::string(VELORIN_BUILD_DIR) + "/symbols.png";
  std::remove(pfad.c_str());
  sheet.SaveToPng(pfad);
  // A PNG of the sheet's size: the signature, then the header chunk with width and height.
  std::ifstream in(pfad, std::ios::binary);
  std::string kopf(24, '\0');
  ASSERT_TRUE(in.read(kopf.data(), 24)) << pfad;
  EXPECT_EQ(kopf.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(kopf.substr(12, 4), "IHDR");
  auto zahl = [&kopf](int at) {
    return (static_cast<unsigned char>(kopf[at]) << 24) | (static_cast<unsigned char>(kopf[at + 1]) << 16) |
           (static_cast<unsigned char>(kopf[at + 2]) << 8) | static_cast<unsigned char>(kopf[at + 3]);
  };
  EXPECT_EQ(zahl(16), kCols * kCellW);
  EXPECT_EQ(zahl(20), rows * kCellH);
}
