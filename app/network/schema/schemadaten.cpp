// The network component schema's data: kinds, collected entries, symbols, picture and hit test.
#include "app/network/schema/schemadaten.h"

#include <algorithm>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"

namespace schema {

// Unpacks a rack's record into component entries, maps each kind to a symbol number, draws the
// entries as one column per rack and computes the column under a click. Komponenten writes the
// kind in lower case, which Symbolindex depends on, and BildZeichnen reads the entries by field
// number. BildZeichnen and Spalte share kRand as the left edge, so a change to the layout concerns
// both.
const char* const kArten = "|Aktive_Komponenten|Hub|Leer|LWL|Ports|Router|Switch|Unbekannt||";

// Stops at the first empty field, here the double pipe after the eighth kind; names beyond the
// nineteenth would not be read.
std::vector<String> Arten() {
  std::vector<String> out;
  for (int i = 1; i <= 19; ++i) {
    const String a = DateiPipe(1, i, kArten, "!!");
    if (a.empty()) break;
    out.push_back(a);
  }
  return out;
}

String Symboldatei(const String& art) { return "Schemasymbol_" + art + "_30x30.bmp"; }

// Cuts the type at its last underscore: "Switch_24" gives "Switch", "Port_24" gives "Ports".
// Active components are tested first because their name contains an underscore itself. A type
// without one yields "", which Komponenten skips.
String PanelArt(const String& typ) {
  if (typ.find("Aktive_K") != String::npos) return "Aktive Komponente";
  const size_t p = typ.rfind('_');
  if (p == String::npos) return "";
  String art = typ.substr(0, p);
  if (art.compare(0, 4, "Port") == 0) art = "Ports";
  return art;
}

// Field 40 packs the panels with "~~~" between them and "°" between a panel's fields. Kind and
// rack are put in front, so panel field n becomes entry field n + 2: the type in field 4 is later
// read as field 6.
std::vector<String> Komponenten(const String& schrank, const String& satz, const String& arten, bool ohneLeitungen) {
  std::vector<String> out;
  const String aufbau = StringReplace(DateiPipe(1, 40, satz, "!!"), "~~~", "|", rfReplaceAll);
  for (int p = 1; p <= 199; ++p) {
    String eintrag = DateiPipe(1, p, aufbau, "!!");
    if (eintrag.empty()) break;
    eintrag = StringReplace(eintrag, "°", "|", rfReplaceAll);
    // Without the leading pipe the rack name would run into the panel's first field.
    if (eintrag.empty() || eintrag[0] != '|') eintrag = "|" + eintrag;
    const String art = PanelArt(DateiPipe(1, 4, eintrag, "!!"));
    if (art.empty()) continue;
    const String gesucht = art == "Aktive Komponente" ? String("Aktive_Komponenten") : art;
    // The pipes around the name make it match whole names only, so `arten` must begin and end with
    // a pipe.
    if (arten.find("|" + gesucht + "|") == String::npos) continue;
    if (ohneLeitungen && Trim(DateiPipe(1, 7, eintrag, "!!")).empty()) continue;
    out.push_back("|" + AnsiLowerCase(art) + "|" + schrank + eintrag);
  }
  return out;
}

// Expects lower case; "Hub" would give 7, the number for unmatched kinds. If several words match,
// the last test wins.
int Symbolindex(const String& art) {
  int i = 7;
  if (art.find("aktive") != String::npos) i = 0;
  if (art.find("hub") != String::npos) i = 1;
  if (art.empty()) i = kLeer;
  if (art.find("lwl") != String::npos) i = 3;
  if (art.find("port") != String::npos) i = 4;
  if (art.find("router") != String::npos) i = 5;
  if (art.find("switch") != String::npos) i = 6;
  return i;
}

// A new column starts whenever the rack name changes, so a rack's entries must be adjacent or it
// gets several columns. Returns the rack names in column order.
std::vector<String> BildZeichnen(TBitmap* bild, const std::vector<String>& eintraege,
                                 const std::vector<TBitmap*>& symbole, int hoehe) {
  // The picture grows below the screen's height when a column holds more rows than fit.
  int zeilen = 0, lauf = 0;
  String vorher;
  for (const String& e : eintraege) {
    const String s = DateiPipe(1, 2, e, "!!");
    lauf = s == vorher ? lauf + 1 : 1;
    vorher = s;
    zeilen = std::max(zeilen, lauf);
  }
  hoehe = std::max(hoehe, kKopf + kZeile * zeilen + kRand);
  bild->PixelFormat = pf4bit;
  bild->SetSize(2 * kRand, hoehe);
  TCanvas* c = bild->Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = clWhite;
  c->FillRect(TRect(0, 0, bild->Width, hoehe));
  std::vector<String> spalten;
  // Starts one column left of the margin, because the first rack already adds kSpalte and so lands
  // on kRand.
  int x = kRand - kSpalte, y = kRand;
  vorher.clear();
  bool erste = true;
  for (const String& e : eintraege) {
    const String art = DateiPipe(1, 1, e, "!!"), schrank = DateiPipe(1, 2, e, "!!");
    if (erste || schrank != vorher) {
      erste = false;
      x += kSpalte;
      y = kRand;
      const int breit = bild->Width;
      bild->SetSize(x + kSpalte + kRand, hoehe);
      c->Brush->Color = clWhite;
      // Only the newly added strip is whitened; the columns already drawn must stay.
      c->FillRect(TRect(breit, 0, bild->Width, hoehe));
      c->Font->Name = "Arial";
      c->Font->Size = 8;
      c->Font->Color = clBlue;
      c->Brush->Style = bsClear;
      TRect r(x, 10, x + kSpalte, 25);
      c->DrawTextRect(schrank, r, DT_LEFT | DT_TOP | DT_SINGLELINE);
      c->Brush->Style = bsSolid;
      spalten.push_back(schrank);
      vorher = schrank;
    }
    y += kZeile;
    const int i = Symbolindex(art);
    if (i >= 0 && i < static_cast<int>(symbole.size()) && symbole[static_cast<size_t>(i)]) {
      c->Brush->Color = clWhite;
      c->Draw(x, y, symbole[static_cast<size_t>(i)]);
    }
    c->Font->Name = "SmallFonts";
    c->Font->Size = 7;
    c->Font->Color = clGray;
    c->Brush->Style = bsClear;
    TRect t1(x + 32, y, x + kSpalte, y + 15), t2(x + 32, y + 15, x + kSpalte, y + 30);
    c->DrawTextRect(DateiPipe(1, 6, e, "!!"), t1, DT_LEFT | DT_TOP | DT_SINGLELINE);
    c->DrawTextRect(DateiPipe(1, 7, e, "!!"), t2, DT_LEFT | DT_TOP | DT_SINGLELINE);
    c->Brush->Style = bsSolid;
  }
  return spalten;
}

// Scales the click back to 100 percent, so X = 300 at zoom 200 becomes 150, then adds `h`
// unscaled. `breite` must not be 0, and the caller checks the result against the number of
// columns.
int Spalte(int X, int zoom, int h, int breite) {
  if (zoom <= 0) zoom = 100;
  const int x = static_cast<int>(X * (100.0 / zoom));
  return (x + h - kRand) / breite;
}

}  // namespace schema
