#pragma once
// The extended panel data's rules without a window: which panel entry field each row of the data
// grid shows, the older remark kept in field 8, writing the rows back, the picture name and the
// settings of kunde.ini [Schrank] (ErwStretch, KoordErwX/Y/B/H).
#include <array>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/types.h"

namespace erweitert {

constexpr int kZeilen = 11;  // rows 0 to 10 hold values; rows 11 to 14 stay blank
constexpr int kZeileGrafik = 3, kZeileGeraet = 8, kZeileBemerkung = 9, kZeileAK = 10;
// The panel entry field of each row: maker, supplier, delivery date, picture, model, connector
// type, installation date, power supply, assigned device, remark, active component.
constexpr std::array<int, kZeilen> kFelder = {16, 17, 18, 6, 19, 9, 20, 21, 23, 22, 8};
using Werte = std::array<String, kZeilen>;

// An active component assignment: a text that begins with "AK = " or contains ".dat".
bool IstAKZuordnung(const String& text);
// The rows of a panel entry. With an empty field 22 a field 8 that is no component assignment is
// an older remark: it shows as the remark (row 9) and row 10 stays empty.
Werte Lesen(const String& eintrag);
// The entry with every row written into its field, in the order of the rows.
String Schreiben(const String& eintrag, const Werte& werte);
// The first row whose value cannot stand in a panel entry ("|", "°", "~~~"), or -1.
int UnerlaubteZeile(const Werte& werte);

// The picture file a name stands for: a name without "\" or "/" lies in the pictures folder.
String GrafikDatei(const String& name, const String& grafikPfad);
// The picture types the platform reads, for the open dialog.
constexpr const char* kGrafikFilter =
    "Alle (*.jpg;*.jpeg;*.bmp;*.gif)|*.jpg;*.jpeg;*.bmp;*.gif|JPEG-Grafikdatei (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
    "Bitmaps (*.bmp)|*.bmp|GIF-Grafikdatei (*.gif)|*.gif";

// kunde.ini [Schrank]: the stretch flag and the window bounds.
struct Einstellungen {
  bool Stretch = true;
  int X = 10, Y = 10, B = 800, H = 600;
};
Einstellungen EinstellungenLesen(const String& iniDatei);
// The stretch flag always, the bounds only when `koordinaten` (the position option) is on.
void EinstellungenSchreiben(const String& iniDatei, const Einstellungen& e, bool koordinaten);
// Left and top at least 1 and 1 when beyond the screen; at least 650 wide and 500 high.
TRect Fenster(const Einstellungen& e, int bildschirmBreite, int bildschirmHoehe);

}  // namespace erweitert
