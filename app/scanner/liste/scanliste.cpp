// The scanner's list tab, its data side: the scan list file's text both ways, the look of a list
// cell, the search marks, the kind pictures, the scroll images and the option lists (the tab
// itself: listenreiter.cpp).
#include "app/scanner/liste/scanliste.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/foundation/farben.h"
#include "app/foundation/gitterfunktionen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner/export.h"
#include "app/scanner/hauptfenster.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/vcl/graphics/symbols.h"

namespace scanner {

namespace {

constexpr const char* kLeererKopf = "|*|<keine Zeitangabe vorhanden>|<Keine Daten vorhanden>||";
constexpr const char* kLeereZeile = "||";

bool Enthaelt(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

}  // namespace

void RollBilderBinden(TImage* Start, TImage* Marke, TImage* Ende, TStringGrid* Grid) {
  const struct {
    TImage* bild;
    int modus;
  } kRollen[] = {{Start, 32}, {Marke, 30}, {Ende, 31}};
  for (const auto& r : kRollen) {
    const int modus = r.modus;
    r.bild->OnClick = [Grid, modus](TObject*) { GridFunktionen(modus, 0, "", Grid); };
  }
}

int OptionenAbgleichen(TCheckListBox* Liste, std::initializer_list<bool*> Flags) {
  const int tag = Liste->Tag;
  Liste->Tag = 0;
  int i = 1;
  for (bool* f : Flags) {
    if (tag == 0) *f = Liste->Checked[i];
    if (tag == 99) Liste->Checked[i] = *f;
    ++i;
  }
  if (tag == 99) Liste->Header[0] = true;
  return tag;
}

String ScanlisteKopf(const String& Zeit, const String& Beschreibung) {
  return "|*|" + Zeit + "|" + Beschreibung + "||";
}

std::string ScanlisteText(const String& Kopf, const std::vector<std::string_view>& Zeilen) {
  size_t laenge = Kopf.size() + 2;
  for (std::string_view z : Zeilen) laenge += z.size() + 2;
  std::string text;
  text.reserve(laenge);
  text += Kopf;
  text += "\r\n";
  for (std::string_view z : Zeilen) {
    text += z;
    text += "\r\n";
  }
  return text;
}

std::vector<std::string_view> ScanlisteZeilen(std::string_view Daten) {
  if (Daten.empty()) return {kLeererKopf, kLeereZeile};
  std::vector<std::string_view> zeilen;
  // Room for every line: the LFs counted by a byte search from one to the next (a line is long,
  // the search far quicker than a test of each byte).
  size_t lfs = 0;
  for (const char *p = Daten.data(), *ende = p + Daten.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(ende - p)))) != nullptr; ++p)
    ++lfs;
  zeilen.reserve(lfs + 1);
  // The next CR and the next LF are each found by a byte search and kept until passed (one
  // search per line end instead of a test of every byte against both).
  auto naechstes = [&](char c, size_t ab) {
    const void* p = ab < Daten.size() ? std::memchr(Daten.data() + ab, c, Daten.size() - ab) : nullptr;
    return p ? static_cast<size_t>(static_cast<const char*>(p) - Daten.data()) : std::string_view::npos;
  };
  size_t cr = naechstes('\r', 0), lf = naechstes('\n', 0);
  size_t anfang = 0;
  while (anfang < Daten.size()) {
    if (cr < anfang) cr = naechstes('\r', anfang);
    if (lf < anfang) lf = naechstes('\n', anfang);
    const size_t ende = std::min(cr, lf);
    if (ende == std::string_view::npos) {
      zeilen.push_back(Daten.substr(anfang));
      break;
    }
    zeilen.push_back(Daten.substr(anfang, ende - anfang));
    anfang = ende + 1;
    if (Daten[ende] == '\r' && anfang < Daten.size() && Daten[anfang] == '\n') ++anfang;
  }
  return zeilen;
}

bool IstScanliste(std::string_view ErsteZeile) { return ErsteZeile.substr(0, 3) == "|*|"; }

int ScanArt(std::string_view Satz) {
  const std::string_view feld = PipeFieldView(Satz, 16, true);
  int art = 0;
  if (feld.empty() || !TryStrToInt(String(feld), art)) return -1;
  return art;
}

ListenZelle ListenZelleBestimmen(int Spalte, int Zeile, std::string_view Satz, std::string_view Titel, bool Debug,
                                 bool ZeileGrau, TColor Fest) {
  const int feld = Spalte + 1;
  if (Zeile == 0) return {String(PipeFieldView(Titel, feld, true)), clBlack, Fest};
  ListenZelle z{String(PipeFieldView(Satz, feld, true)), clBlack, clWhite};
  if (ZeileGrau && Zeile % 2 == 0) z.Hintergrund = farbe::kHellgrau;
  const bool option = Enthaelt(z.Text, "<Option");
  switch (feld) {
    case 1:
      z.Schrift = clNavy;
      if (Debug) z.Text += " => " + String(Satz);
      break;
    case 2:
      z.Schrift = clGreen;
      z.Text = "       " + z.Text;
      break;
    case 4: z.Schrift = PipeFieldView(Satz, 16, true) == "7" ? clMaroon : clGray; break;
    case 5: z.Schrift = option ? clSilver : clTeal; break;
    case 6: z.Schrift = option ? clSilver : clOlive; break;
    case 7: z.Schrift = farbe::kViolettblau; break;
    case 8: z.Schrift = farbe::kPflaume; break;
    case 9: z.Schrift = clGreen; break;
    case 10:
    case 11: z.Schrift = clGray; break;
    default: break;
  }
  return z;
}

String Suchsatz(bool GrossKlein, const String& Text) { return String(GrossKlein ? "-1" : "0") + "|" + Text + "|"; }

bool SuchTreffer(const String& Zelltext, const String& Satz) {
  if (Satz.empty()) return false;
  const bool klein = PipeFieldView(Satz, 0, false).substr(0, 1) == "0";
  const String text = klein ? AnsiLowerCase(Zelltext) : Zelltext;
  for (int i = 1; i <= 49; ++i) {
    String begriff(PipeFieldView(Satz, i, true));
    if (begriff.empty()) break;
    if (klein) begriff = AnsiLowerCase(begriff);
    if (Enthaelt(text, begriff)) return true;
  }
  return false;
}

TColor ArtFarbe(int Art) {
  switch (Art) {
    case 1: return clNavy;
    case 7: return clMaroon;
    case 11: return farbe::kViolettblau;
    case 12: return farbe::kPflaume;
    default: return clGray;
  }
}

void ArtSymbolZeichnen(TCanvas* c, const TRect& Zelle, TImageList* Symbole, int Art, int Hoehe) {
  if (!Symbole || Art < 0 || Art >= Symbole->Count) return;
  TBitmap bmp;
  Symbole->GetBitmap(Art, &bmp);
  bmp.Transparent = true;
  bmp.TransparentColor = bmp.Canvas->Pixels[0][0];
  const int h = std::max(1, Hoehe);
  c->StretchDraw(TRect(Zelle.Left + 3, Zelle.Top + 1, Zelle.Left + 3 + h, Zelle.Top + 1 + h), &bmp);
}

TImageList* ArtSymbole() {
  static std::unique_ptr<TImageList> liste = [] {
    auto l = std::make_unique<TImageList>(16, 16);
    for (int art = 0; art <= 12; ++art) {
      TBitmap bmp;
      bmp.SetSize(16, 16);
      TCanvas* c = bmp.Canvas;
      c->Brush->Style = bsSolid;
      c->Brush->Color = clWhite;
      c->FillRect(TRect(0, 0, 16, 16));
      const TColor f = ArtFarbe(art);
      c->Pen->Color = f;
      c->Brush->Color = f;
      switch (art) {
        case 1:  // a globe: the domain or workgroup
          c->Ellipse(2, 2, 14, 14);
          c->Pen->Color = clSkyBlue;
          c->MoveTo(2, 8), c->LineTo(14, 8);
          c->MoveTo(8, 2), c->LineTo(8, 14);
          break;
        case 7:  // a screen on its stand: the server or PC
          c->Rectangle(1, 2, 15, 11);
          c->Brush->Color = clCream;
          c->Rectangle(3, 4, 13, 9);
          c->Brush->Color = f;
          c->Rectangle(6, 11, 10, 13);
          c->Rectangle(3, 13, 13, 15);
          break;
        case 11:  // a folder: the drive or share
          c->Polygon({TPoint(1, 4), TPoint(6, 4), TPoint(7, 6), TPoint(14, 6), TPoint(14, 13), TPoint(1, 13)});
          break;
        case 12:  // a printer with its sheet
          c->Rectangle(1, 6, 15, 12);
          c->Brush->Color = clCream;
          c->Rectangle(4, 2, 12, 7);
          c->Rectangle(4, 11, 12, 15);
          break;
        default:  // any other kind: a grey tile
          c->Rectangle(3, 3, 13, 13);
          break;
      }
      l->AddMasked(&bmp, clWhite);
    }
    return l;
  }();
  return liste.get();
}

}  // namespace scanner
