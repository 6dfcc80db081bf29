#include "app/objects/bilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/zeitstempel.h"
#include "app/objects/bilddateien.h"
#include "app/objects/planschraenke.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/graphics/jpeg.h"
#include "platform/vcl/graphics/palette.h"

namespace {

// The companions of one picture page, found by name on the page's window; a companion that does
// not exist (yet) is left out.
struct Seite {
  TCustomForm* Form = nullptr;
  TLabel* Datei = nullptr;
  TControl* Aktuell = nullptr;
  TControl* Koord = nullptr;
  TCheckBox* Auto = nullptr;
  TComboBox* Faktor = nullptr;
  TScrollBar* Horz = nullptr;
  TScrollBar* Vert = nullptr;
  TControl* Marker = nullptr;
};

struct SeitenEintrag {
  int code;
  const char* form;
  const char* praefix;  // "frm14"
  const char* infix;    // "3" of frm14_lblTab3_5
  bool grafikLabel;     // label "<praefix>_lbl<infix>_Grafik", no marker
  const char* koord;    // infix of the coordinates button when it differs; "" = the page has none
};

// clang-format off
constexpr SeitenEintrag kSeiten[] = {
    {1, "Form1", "frm1", "2", false, nullptr},      {0, "Form1", "frm1", "2", false, nullptr},
    {109, "Form1", "frm1", "9", false, nullptr},    {110, "Form1", "frm1", "M4", false, nullptr},
    {101, "Form1", "frm1", "S3", false, nullptr},   {102, "Form1", "frm1", "S4", false, nullptr},
    {106, "Form1", "frm1", "S6", false, nullptr},   {14, "Form14", "frm14", "3", false, nullptr},
    {141, "Form14", "frm14", "4", false, nullptr},  {147, "Form14", "frm14", "7", false, ""},
    {23, "Form23", "frm23", "4", false, nullptr},   {24, "Form24", "frm24", "2", true, nullptr},
    {244, "Form24", "frm24", "4", true, nullptr},   {25, "Form25", "frm25", "1", true, nullptr},
    {27, "Form27", "frm27", "3", false, nullptr},   {271, "Form27", "frm27", "4", false, nullptr},
    {30, "Form30", "frm30", "3", true, nullptr},
};
// clang-format on

// Every name SeiteFuer looks up, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("bilder.cpp", {}, [](ByNameTable& t) {
  static std::vector<std::pair<const char*, String>> namen;  // the table's entries point into it
  for (const auto& e : kSeiten) {
    const String p = String(e.praefix) + "_", i = e.infix;
    for (const String& n : {e.grafikLabel ? p + "lbl" + i + "_Grafik" : p + "lblTab" + i + "_5", p + "btn" + i + "_Aktuell",
                            p + "chk" + i + "_Plan", p + "cb" + i + "_Faktor", p + "scr" + i + "_Horz", p + "scr" + i + "_Vert"})
      namen.emplace_back(e.form, n);
    if (!e.koord || *e.koord) namen.emplace_back(e.form, p + "btn" + String(e.koord ? e.koord : e.infix) + "_Koord");
    if (!e.grafikLabel) namen.emplace_back(e.form, p + "lbl_Tab" + i);
  }
  for (const auto& e : kSeiten) t.Add<TCustomForm>(e.form);
  for (const auto& [form, name] : namen) t.Add<TComponent>(form, name.c_str());
});
// clang-format on

Seite SeiteFuer(int code) {
  Seite s;
  for (const auto& e : kSeiten) {
    if (e.code != code) continue;
    s.Form = Formular(e.form);
    if (!s.Form) return s;
    const String p = String(e.praefix) + "_", i = e.infix;
    auto el = [&](const String& n) { return Element<TComponent>(s.Form, n.c_str()); };
    s.Datei = dynamic_cast<TLabel*>(el(e.grafikLabel ? p + "lbl" + i + "_Grafik" : p + "lblTab" + i + "_5"));
    s.Aktuell = dynamic_cast<TControl*>(el(p + "btn" + i + "_Aktuell"));
    if (!e.koord || *e.koord)
      s.Koord = dynamic_cast<TControl*>(el(p + "btn" + String(e.koord ? e.koord : e.infix) + "_Koord"));
    s.Auto = dynamic_cast<TCheckBox*>(el(p + "chk" + i + "_Plan"));
    s.Faktor = dynamic_cast<TComboBox*>(el(p + "cb" + i + "_Faktor"));
    s.Horz = dynamic_cast<TScrollBar*>(el(p + "scr" + i + "_Horz"));
    s.Vert = dynamic_cast<TScrollBar*>(el(p + "scr" + i + "_Vert"));
    if (!e.grafikLabel) s.Marker = dynamic_cast<TControl*>(el(p + "lbl_Tab" + i));
    break;
  }
  return s;
}

bool IstOrdnerPfad(const String& t) { return t.find('\\') != String::npos || t.find('/') != String::npos; }

String NurName(const String& pfad) { return Copy(pfad, LastDelimiter("\\/", pfad) + 1, pfad.size()); }

class FensterPuffer {
 public:
  explicit FensterPuffer(TCustomForm* f) : f_(f) {
    if (f_) f_->DoubleBuffered = true;
  }
  void Ende() {
    if (f_) f_->DoubleBuffered = false;
  }

 private:
  TCustomForm* f_;
};

// The picture read (or written) last, kept while its file stays the same (the file itself, its size
// and time of change): zoom and scroll steps redraw it without decoding a large plan again.
struct GelesenesBild {
  std::filesystem::path Datei;
  std::uintmax_t Groesse = 0;
  std::filesystem::file_time_type Zeit;
  std::unique_ptr<TPicture> Bild;
};
GelesenesBild& Gelesen() {
  static GelesenesBild letztes;
  return letztes;
}

// The format comes from the file's content, so ".jpeg" or a picture under another ending is read.
TGraphic* BildLesen(const String& pfad) {
  GelesenesBild& letztes = Gelesen();
  std::error_code fehler;
  const std::filesystem::path datei(ToSystemPath(pfad));
  const auto groesse = std::filesystem::file_size(datei, fehler);
  const auto zeit = std::filesystem::last_write_time(datei, fehler);
  if (letztes.Bild && !fehler && letztes.Datei == datei && letztes.Groesse == groesse && letztes.Zeit == zeit)
    return letztes.Bild->Graphic();
  letztes.Bild.reset();
  auto bild = std::make_unique<TPicture>();
  bild->LoadFromFile(pfad);
  letztes = GelesenesBild{datei, groesse, zeit, std::move(bild)};
  return letztes.Bild->Graphic();
}

// Where the zoomed picture lies on a page's surface: the picture's size, the zoomed size, the whole
// surface (the picture and its empty room) and the scroll offsets.
struct Lage {
  int W = 0, H = 0;
  int zielB = 0, zielH = 0;
  int flaecheB = 0, flaecheH = 0;
  int offH = 0, offV = 0;
  bool fit = false;
  int iFaktor = 0;
};

// The scale a page's picture is drawn at on each axis (drawn size / own size: the zoom over 100,
// or the fitted size over the picture's size) and the scroll offsets, in screen pixels.
struct Massstab {
  long long ZaehlerX = 1, NennerX = 1, ZaehlerY = 1, NennerY = 1;
  int OffsetX = 0, OffsetY = 0;
  // The screen pixel of a picture pixel: the scaled position rounded up, less the offset.
  int Bildschirm(long long v, bool x) const {
    const long long z = x ? ZaehlerX : ZaehlerY, n = x ? NennerX : NennerY;
    return static_cast<int>((v * z + n - 1) / n) - (x ? OffsetX : OffsetY);
  }
  // The picture pixel under a screen pixel: offset added, scale divided out, rounded down.
  int Bild(long long v, bool x) const {
    const long long z = x ? ZaehlerX : ZaehlerY, n = x ? NennerX : NennerY;
    const long long p = (v + (x ? OffsetX : OffsetY)) * n;
    return static_cast<int>(p >= 0 ? p / z : -((-p + z - 1) / z));
  }
};

Massstab MassstabVon(const Lage& l) {
  Massstab m;
  if (l.fit) {
    m.ZaehlerX = l.zielB, m.NennerX = std::max(l.W, 1);
    m.ZaehlerY = l.zielH, m.NennerY = std::max(l.H, 1);
  } else {
    m.ZaehlerX = m.ZaehlerY = l.iFaktor;
    m.NennerX = m.NennerY = 100;
  }
  if (m.ZaehlerX <= 0) m.ZaehlerX = m.NennerX;
  if (m.ZaehlerY <= 0) m.ZaehlerY = m.NennerY;
  m.OffsetX = l.offH;
  m.OffsetY = l.offV;
  return m;
}

// The scale of every image's last drawing, for clicks on it; an image that showed no file has none.
std::map<const TImage*, Massstab>& Massstaebe() {
  static std::map<const TImage*, Massstab> m;
  return m;
}

// The racks of a plan page as the window handed them over; a copy keeps its own lists.
struct Overlays {
  SpurPlanDaten* Spur = nullptr;
  GelaendePlanDaten* Gelaende = nullptr;
};

// Draws the top-left `breite` x `hoehe` pixels of the page's surface into `ziel`: the cream room,
// the zoomed picture shifted by the scroll offsets, the position mark and the overlays, reduced to
// the 256-colour palette the surface is saved with, so the page shows what a saved file holds.
// Every drawing is in surface coordinates, so a part of the surface shows exactly what the whole
// has there.
void FlaecheMalen(TBitmap& ziel, int breite, int hoehe, TGraphic* bild, const Lage& l, double X, double Y,
                  const Overlays& o, const String& klein, bool debug) {
  ziel.PixelFormat = pf8bit;
  // Every pixel is filled below.
  ziel.SetSizeUndefined(breite, hoehe);
  TCanvas* c = ziel.Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = clCream;
  c->FillRect(TRect(0, 0, breite, hoehe));
  c->StretchDraw(TRect(-l.offH, -l.offV, l.zielB - l.offH, l.zielH - l.offV), bild);

  PlanAbbildung a;
  a.Fit = l.fit;
  a.Zoom = l.iFaktor;
  a.OffsetX = l.offH;
  a.OffsetY = l.offV;
  a.BildBreite = l.W;
  const Massstab m = MassstabVon(l);
  a.FaktorX = 100.0 * m.ZaehlerX / m.NennerX;
  a.FaktorY = 100.0 * m.ZaehlerY / m.NennerY;
  if (X > 0 && Y > 0) {
    // The mark stands on the screen pixel whose inverse (GrafikPunkt) is the position again.
    const int x = m.Bildschirm(static_cast<long long>(X), true), y = m.Bildschirm(static_cast<long long>(Y), false);
    const int s = l.fit ? 5 : l.iFaktor * 5 / 100 + 3;
    if (o.Spur) GeraetePunkt(o.Spur->Punkte, o.Spur->Koord, x, y, s);
    if (o.Gelaende) GeraetePunkt(o.Gelaende->Punkte, o.Gelaende->Koord, x, y, s);
    c->Brush->Color = farbe::kLachsrot;
    c->Pen->Style = psSolid;
    c->Pen->Width = 1;
    c->Pen->Color = clBlack;
    c->Ellipse(x - s, y - s, x + s + 1, y + s + 1);
  }
  if (o.Spur) SpurPlanZeichnen(c, a, *o.Spur, debug, Program()->zTempPfad);
  if (o.Gelaende) GelaendePlanZeichnen(c, a, *o.Gelaende, klein, Program()->zGrafikPfad, debug);
  ReduceToPalette(ziel);
}

// What a page showed last: enough to draw its whole surface again for the picture program or a
// save. The overlay lists are copied as they were before the drawing changed them.
struct Ansicht {
  const TImage* Bild = nullptr;
  const TGraphic* Gezeigt = nullptr;  // the image's picture after the drawing
  String Pfad;
  Lage L;
  double X = 0, Y = 0;
  std::optional<SpurPlanDaten> Spur;
  std::optional<GelaendePlanDaten> Gelaende;
  std::vector<std::unique_ptr<TStringList>> Listen;  // the copied lists the overlays point to
};
Ansicht& LetzteAnsicht() {
  static Ansicht a;
  return a;
}

TStringList* Kopie(Ansicht& a, TStrings* quelle) {
  if (!quelle) return nullptr;
  a.Listen.push_back(std::make_unique<TStringList>());
  a.Listen.back()->Assign(quelle);
  return a.Listen.back().get();
}

// Mode 0: the picture zoomed onto a cream surface with the position mark and the overlays. Only
// the part of the surface a page can show is drawn: at most the larger of the image and the screen.
void Zeigen(TImage* img, const Seite& seite, const String& pfad, int iFaktor, int iBreite, int iHoehe, double X,
            double Y, int iSeite) {
  TGraphic* bild = BildLesen(pfad);
  const String klein = AnsiLowerCase(pfad);
  Lage l;
  l.W = bild->Width;
  l.H = bild->Height;
  const int W = l.W, H = l.H;
  int zielB = iBreite, zielH = iHoehe;
  if (iFaktor > 0) {
    zielB = static_cast<int>(std::floor(W * 0.01 * iFaktor));
    zielH = static_cast<int>(std::floor(H * 0.01 * iFaktor));
  }
  if (static_cast<int64_t>(zielB) > kGrafikMaxSeite || static_cast<int64_t>(zielH) > kGrafikMaxSeite) {
    ShowMessage("Die Grafik ist für diese Vergrößerung zu groß (höchstens " + IntToStr(kGrafikMaxSeite) +
                " Bildpunkte je Seite).\r\rBitte wählen Sie einen kleineren Faktor.");
    return;
  }
  l.fit = iFaktor == 0 && (zielB > 0 || zielH > 0);
  l.iFaktor = iFaktor;
  // A direction without a target keeps five times the picture's size as empty room (capped).
  l.flaecheB = zielB > 0 ? zielB : std::min(W * 5, std::max(W, kGrafikMaxSeite));
  l.flaecheH = zielH > 0 ? zielH : std::min(H * 5, std::max(H, kGrafikMaxSeite));
  l.zielB = zielB > 0 ? zielB : W;
  l.zielH = zielH > 0 ? zielH : H;
  if (seite.Horz) seite.Horz->Enabled = l.zielB > img->Width;
  if (seite.Vert) seite.Vert->Enabled = l.zielH > img->Height;
  const int posH = seite.Horz ? static_cast<int>(seite.Horz->Position) : 0;
  const int posV = seite.Vert ? static_cast<int>(seite.Vert->Position) : 0;
  l.offH = posH > 0 ? static_cast<int>(l.flaecheB * 0.01 * posH) : 0;
  l.offV = posV > 0 ? static_cast<int>(l.flaecheH * 0.01 * posV) : 0;
  if (Program()->oDebug)
    Program()->Window()->Caption =
        "sH: " + IntToStr(l.offH) + "   sV: " + IntToStr(l.offV) + " => Org-sH: " + IntToStr(posH);

  Overlays o;
  o.Spur = iSeite == 25 ? PlanOverlays.Spur : nullptr;
  o.Gelaende = iSeite == 244 ? PlanOverlays.Gelaende : nullptr;
  Ansicht& v = LetzteAnsicht();
  v = Ansicht{};
  v.Bild = img;
  v.Pfad = pfad;
  v.L = l;
  v.X = X;
  v.Y = Y;
  if (o.Spur) {
    v.Spur = *o.Spur;
    v.Spur->Schraenke = Kopie(v, o.Spur->Schraenke);
    v.Spur->Koord = Kopie(v, o.Spur->Koord);
  }
  if (o.Gelaende) {
    v.Gelaende = *o.Gelaende;
    v.Gelaende->Knoten = Kopie(v, o.Gelaende->Knoten);
    v.Gelaende->Koord = Kopie(v, o.Gelaende->Koord);
  }
  // The page shows the surface from its top-left corner; a window that grows shows at most the
  // screen, so no more is drawn (a zoomed plan's whole surface would take seconds and gigabytes).
  const int sichtB = std::min(l.flaecheB, std::max({static_cast<int>(img->Width), static_cast<int>(Screen->Width), 1}));
  const int sichtH =
      std::min(l.flaecheH, std::max({static_cast<int>(img->Height), static_cast<int>(Screen->Height), 1}));
  // Drawn straight into the image's picture (no copy of the surface).
  img->Picture->Assign(nullptr);
  FlaecheMalen(*img->Picture->Bitmap(), sichtB, sichtH, bild, l, X, Y, o, klein, Program()->oDebug);
  Massstaebe()[img] = MassstabVon(l);
  v.Gezeigt = img->Picture->Graphic();
  img->Invalidate();
}

// The whole surface of what `img` shows, drawn again for the picture program or a save; nullptr
// when the image shows something else (then its picture is handed on as it is).
std::unique_ptr<TBitmap> GanzeFlaeche(const TImage* img) {
  const Ansicht& v = LetzteAnsicht();
  if (v.Bild != img || !v.Gezeigt || v.Gezeigt != img->Picture->Graphic()) return nullptr;
  // Fresh copies again: the drawing fills the click areas of the copied lists.
  Ansicht kopie;
  Overlays o;
  if (v.Spur) {
    kopie.Spur = *v.Spur;
    kopie.Spur->Schraenke = Kopie(kopie, v.Spur->Schraenke);
    kopie.Spur->Koord = Kopie(kopie, v.Spur->Koord);
    o.Spur = &*kopie.Spur;
  }
  if (v.Gelaende) {
    kopie.Gelaende = *v.Gelaende;
    kopie.Gelaende->Knoten = Kopie(kopie, v.Gelaende->Knoten);
    kopie.Gelaende->Koord = Kopie(kopie, v.Gelaende->Koord);
    o.Gelaende = &*kopie.Gelaende;
  }
  auto ganz = std::make_unique<TBitmap>();
  FlaecheMalen(*ganz, v.L.flaecheB, v.L.flaecheH, BildLesen(v.Pfad), v.L, v.X, v.Y, o, AnsiLowerCase(v.Pfad), false);
  return ganz;
}

// Modes 2 to 4: the image's current picture saved as a bitmap and handed on.
void Weitergeben(TImage* img, int p1, const String& pfad) {
  String ziel;
  if (p1 == 2) {
    ziel = Program()->zTempPfad + "Grafik_kx6.bmp";
  } else {
    String name = StringReplace(AnsiLowerCase(pfad), ".jpg", ".bmp", {rfReplaceAll});
    name = NurName(StringReplace(name, ".jpeg", ".bmp", {rfReplaceAll}));
    const String vorschlag = Program()->zGrafikPfad + ZeitStempel(7, "!!") + name;
    if (Program()->oDebug) ShowMessage("p1: " + IntToStr(p1) + "\r\rzFile:\r" + vorschlag);
    ziel = BmpNameErfragen(vorschlag);
    if (ziel.empty()) return;
  }
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  if (const std::unique_ptr<TBitmap> ganz = GanzeFlaeche(img)) {
    ganz->SaveToFile(ziel);
  } else {
    // A turned or inverted picture, or one the page did not draw: saved pixel for pixel (an
    // inversion gives colours the palette lacks).
    TBitmap kopie;
    kopie.Assign(img->Picture->Bitmap());
    kopie.PixelFormat = pf24bit;
    kopie.SaveToFile(ziel);
  }
  const String befehl = GrafikBefehl(p1 == 4, ziel);
  if (Program()->oDebug) ShowMessage("p1: " + IntToStr(p1) + "\r\rStarte z1:\r" + befehl);
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
  GrafikOeffnen(p1 == 4, ziel);
}

}  // namespace

void GrafikSchreiben(std::unique_ptr<TBitmap> bild, const String& datei) {
  bild->SaveToFile(datei);
  // What the file holds and the reader would give: the pixels in the palette of the file's colour
  // depth, the depth as the pixel format, every other setting fresh.
  ReduceToPalette(*bild);
  const bool palette =
      bild->Monochrome || bild->PixelFormat == pf1bit || bild->PixelFormat == pf4bit || bild->PixelFormat == pf8bit;
  auto gelesen = std::make_unique<TBitmap>();
  gelesen->SwapPixels(*bild);
  gelesen->PixelFormat = !palette ? pf24bit : bild->Monochrome ? pf1bit : bild->PixelFormat;
  bild.reset();
  std::error_code fehler;
  const std::filesystem::path pfad(ToSystemPath(datei));
  const auto groesse = std::filesystem::file_size(pfad, fehler);
  const auto zeit = std::filesystem::last_write_time(pfad, fehler);
  GelesenesBild& letztes = Gelesen();
  letztes.Bild.reset();
  if (fehler) return;  // read back when shown
  auto p = std::make_unique<TPicture>();
  p->Take(std::move(gelesen));
  letztes = GelesenesBild{pfad, groesse, zeit, std::move(p)};
}

void GrafikGanz(TImage* img) {
  if (!img) return;
  if (std::unique_ptr<TBitmap> ganz = GanzeFlaeche(img)) {
    if (ganz->Width != img->Picture->Width || ganz->Height != img->Picture->Height) {
      img->Picture->Take(std::move(ganz));
      img->Invalidate();
    }
  }
  // From here on the picture itself is what the page holds (a turn or an inversion changes it).
  if (LetzteAnsicht().Bild == img) LetzteAnsicht() = Ansicht{};
}

int Grafiken(int p1, int iFaktor, int iBreite, int iHoehe, const String& zFile, TObject* imgGrafik, int iSeite) {
  try {
    auto* img = dynamic_cast<TImage*>(imgGrafik);
    if (!img) throw Exception("Das Steuerelement ist keine Grafik (TImage).");
    const Seite seite = SeiteFuer(iSeite);
    img->Stretch = false;
    int tag = 0;
    if (seite.Aktuell) {
      tag = seite.Aktuell->Tag;
      seite.Aktuell->Tag = 0;
      seite.Aktuell->Hint = "Letzte Aktualisierung = " + ZeitStempel(12, "");
    }
    if (iBreite != 0 || iHoehe != 0) {
      if (seite.Faktor) seite.Faktor->Text = "100";
    } else {
      iFaktor = std::clamp(iFaktor, 10, 500);
      if (seite.Faktor) seite.Faktor->Text = IntToStr(iFaktor);
    }
    if (iBreite != 0 || iHoehe != 0) iFaktor = 0;
    String datei = zFile.empty() && seite.Datei ? String(seite.Datei->Caption()) : zFile;
    // The "/" of a coordinate suffix " (x/y)" makes no folder path.
    if (!datei.empty() && !IstOrdnerPfad(datei.substr(0, datei.find(" (")))) datei = Program()->zGrafikPfad + datei;
    // The path keeps its case: file names on this system are case-sensitive, and the label shows
    // the file as it is written (its folder compared below in either case).
    double X = 0, Y = 0;
    String pfad = datei;
    const int klammer = Pos(" (", datei);
    if (klammer > 0) {
      pfad = Trim(Copy(datei, 1, klammer - 1));
      const String xy = Copy(datei, klammer + 2, 10);
      const int strich = Pos("/", xy), zu = Pos(")", xy);
      X = StrToIntDef(Trim(Copy(xy, 1, strich - 1)), 0);
      Y = StrToIntDef(Trim(Copy(xy, strich + 1, zu - strich - 1)), 0);
    }
    if (Program()->oDebug)
      ShowMessage("Funktionen::Grafiken:\r\rDatei vorgeprüft zFile: " + pfad + "\r\rAkt. Grafikordner: " +
                  Program()->zGrafikPfad + "\r\rX/Y: " + IntToStr(int(X)) + "/" + IntToStr(int(Y)));
    bool gibt = !pfad.empty() && FileExists(pfad);
    const String ordner = Program()->zGrafikPfad;
    const String ordnerKlein = AnsiLowerCase(ordner);
    if (!gibt && !pfad.empty() && AnsiLowerCase(pfad).compare(0, ordnerKlein.size(), ordnerKlein) != 0 &&
        FileExists(ordner + NurName(pfad))) {
      pfad = ordner + NurName(pfad);
      gibt = true;
    }
    // A file found in another case is named as it is written on the disk.
    if (gibt) pfad = FromSystemPath(ToSystemPath(pfad));
    if (seite.Koord) seite.Koord->Enabled = gibt;
    String koordText = "  (" + IntToStr(int(X)) + "/" + IntToStr(int(Y)) + ")";
    if (koordText.find("(0/0)") != String::npos || iSeite == 24 || iSeite == 244) koordText.clear();
    if (seite.Marker) seite.Marker->Visible = gibt;
    if (p1 < 2 || p1 > 4)
      if (seite.Datei) seite.Datei->Caption = pfad + koordText;
    if (!gibt) {
      for (TScrollBar* s : {seite.Horz, seite.Vert})
        if (s) {
          s->Position = 0;
          s->Enabled = false;
        }
      if (seite.Faktor) seite.Faktor->Text = "100";
      img->Stretch = false;
      img->Picture->Assign(nullptr);
      Massstaebe().erase(img);
      img->Repaint();
      return 0;
    }
    if (p1 == 0 && tag == 1 && seite.Auto && !seite.Auto->Checked) {
      Screen->Cursor = crDefault;
      Application->ProcessMessages();
      return 0;
    }
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    FensterPuffer puffer(seite.Form);
    if (iSeite == 25 && PlanOverlays.Spur) PlanOverlays.Spur->Punkte = "|";
    if (iSeite == 244 && PlanOverlays.Gelaende) PlanOverlays.Gelaende->Punkte = "|";
    switch (p1) {
      case 0: Zeigen(img, seite, pfad, iFaktor, iBreite, iHoehe, X, Y, iSeite); break;
      case 1: img->Picture->LoadFromFile(pfad); break;
      case 2:
      case 3:
      case 4: Weitergeben(img, p1, pfad); break;
      default: break;
    }
    puffer.Ende();
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Funktionen::Grafiken()", MB_OK);
    return 0;
  }
}

bool GrafikPunkt(const TImage* img, int x, int y, int& X, int& Y) {
  const auto it = Massstaebe().find(img);
  if (it == Massstaebe().end()) return false;
  X = it->second.Bild(x, true);
  Y = it->second.Bild(y, false);
  return true;
}
