/*
 * Paints a rack grid into a bitmap in memory, saves it as a BMP file and passes that file on to be
 * opened. SchrankZoom controls the run: SchrankBild paints, SchrankDateiName supplies the file
 * name, and the mode decides between the temporary folder and a name asked from the user. The
 * picture must be saved before it is opened. Painting also empties the component list of the
 * shared RackAnsicht, so a run changes state outside the bitmap. The wait form is created
 * elsewhere and is touched here only to close it after an error.
 */
#include "app/objects/schrankbild.h"

#include "app/foundation/farben.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/zeitstempel.h"
#include "app/objects/bilddateien.h"
#include "app/objects/schrankprogramm.h"
#include "app/objects/schrankzustand.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

TForm8* velorin6::Form8 = nullptr;

// A borderless, disabled form that takes no input; the panel fills it and carries the wait text.
// The form owns the panel and frees it.
TForm8::TForm8(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form8";
  BorderStyle = bsNone;
  BorderIcons = TBorderIcons();
  Enabled = false;
  ClientWidth = 604;
  ClientHeight = 503;
  frm8_panSchrZoom = new TPanel(this);
  frm8_panSchrZoom->Name = "frm8_panSchrZoom";
  frm8_panSchrZoom->Parent = this;
  frm8_panSchrZoom->Align = alClient;
  frm8_panSchrZoom->Color = farbe::kHellblau;
  frm8_panSchrZoom->Caption = "Bitte warten. Grafik wird vorbereitet...";
  frm8_panSchrZoom->Font->Name = "Tahoma";
  frm8_panSchrZoom->Font->Style = TFontStyles() << fsBold;
  frm8_panSchrZoom->Font->Color = clNavy;
}

void SchrankBild(TStringGrid* g, TBitmap& bild) {
  const int spalten = std::min(10, static_cast<int>(g->ColCount));
  int breite = 0, hoehe = 0;
  for (int c = 0; c < spalten; ++c) breite += std::max(0, static_cast<int>(g->ColWidths[c]));
  for (int r = 0; r < g->RowCount; ++r) hoehe += std::max(0, static_cast<int>(g->RowHeights[r]));
  bild.PixelFormat = pf8bit;
  // The sums count hidden rows and columns as 0, just as the paint loops skip them, so the cells
  // fill the bitmap exactly. The minimum of 1 keeps a valid bitmap when everything is hidden.
  bild.SetSize(std::max(1, breite), std::max(1, hoehe));
  RackAnsicht.Komponenten.clear();
  const rackdraw::Umgebung& u = rackprogram::UmgebungFuer(g);
  int y = 0;
  for (int r = 0; r < g->RowCount; ++r) {
    const int h = g->RowHeights[r];
    if (h <= 0) continue;
    int x = 0;
    for (int c = 0; c < spalten; ++c) {
      const int w = g->ColWidths[c];
      if (w <= 0) continue;
      const rackdraw::Ziel z{bild.Canvas, g, c, r, TPoint(x, y)};
      rackdraw::ZelleMalen(u, z, "", TRect(x, y, x + w, y + h), false);
      x += w;
    }
    y += h;
  }
}

String SchrankDateiName(const String& Schrank) {
  // The dots are replaced before the location is cut off: "S01.001  (Keller)" becomes "S01_001
  // (Keller)", then "S01_001" and finally "S01_001.bmp".
  String name = StringReplace(Schrank, ".", "_", {rfReplaceAll});
  const int klammer = Pos(" (", name);
  if (klammer > 0) name = Trim(Copy(name, 1, klammer - 1));
  if (name.empty()) name = "unbekannt";
  return name + ".bmp";
}

bool SchrankZoom(int Modus, const String& Schrank, TObject* Grid) {
  auto* g = dynamic_cast<TStringGrid*>(Grid);
  if (!g) return false;
  try {
    const String n = g->Name();
    if (Modus > 0 && n != "frm1_grd3_Schrank" && n != "frm14_grd6_Schrank" && n != "frm27_grd2_Schrank")
      ShowMessage(
          "Bitte warten Sie, bis die Grafik extern aufgerufen wird.\r\rEventuelles Flackern ist normal und "
          "keine Störung.");
    TBitmap bild;
    Screen->Cursor = crHourGlass;
    SchrankBild(g, bild);
    const String datei = SchrankDateiName(Schrank);
    Screen->Cursor = crDefault;
    ExternesGrafikProgramm();
    String ziel;
    if (Modus == 1) {
      // Into the temporary folder under a name that stays inside it.
      ziel = SafeFileNameInFolder(Program()->zTempPfad, datei);
    } else if (Modus == 2 || Modus == 3) {
      ziel = BmpNameErfragen(Program()->zGrafikPfad + ZeitStempel(7, "!!") + "Schrank_" + datei);
      // An empty name ends the call without a file and counts as success, since false is kept for
      // a wrong grid or an error.
      if (ziel.empty()) return true;
    } else {
      // In other modes the picture is painted but neither stored nor opened.
      return true;
    }
    const bool ordner = Modus == 3;
    if (Program()->oDebug)
      ShowMessage("Modus: " + IntToStr(Modus) + "\r\rDatei: " + ziel + "\r\rBefehl: " + GrafikBefehl(ordner, ziel));
    Screen->Cursor = crHourGlass;
    bild.SaveToFile(ziel);
    Screen->Cursor = crDefault;
    if (Modus == 1) ShowMessage("Starte externes Grafikprogramm:\r\r" + GrafikBefehl(false, ziel));
    GrafikOeffnen(ordner, ziel);
    return true;
  } catch (const vcl::EHeadlessScript&) {
    // This handler must stand before the one for std::exception, so that this exception reaches
    // the caller and is not shown in a message box.
    throw;
  } catch (const std::exception& e) {
    // The error may come while the hourglass is set, so the cursor is restored before the message
    // box. Form8 can still be null here.
    Screen->Cursor = crDefault;
    if (Form8 && Form8->Visible) Form8->Close();
    Application->MessageBox(e.what(), "Schrankgrafik::SchrankZoom()", MB_OK | MB_ICONSTOP);
    return false;
  }
}
