#pragma once
// The hand-over file: the servers and PCs of the scan list grid written for the main program's
// template import into its "Templates" folder, one scan row per line exactly as the grid holds it
// (CR LF, no header), under the name "<yyyy-mm-dd hh-nn-ss>  Templatevorlage aus
// TW-Zarazuderud.txt". The file is written under a temporary name beside it and renamed.
#include <vector>

#include "platform/vcl/core/types.h"

class TImage;
class TStringGrid;

namespace scanner {

class TForm1;

// The folder and the name of the main program as the hand-over names them: the folder part of the
// main program's path + "Templates/", and its file name without the extension (the whole name when
// it has none).
struct UebergabeZiel {
  String Ordner, Name;
};
UebergabeZiel UebergabeZielVon(const String& Hauptprogramm);

// The file name of a hand-over now.
String UebergabeDateiname();

// A server or PC row: field 16, trimmed, read as a whole number (0 when it is none), is 7.
bool IstServerZeile(const String& Satz);

// The rows to hand over: Tag 0 every server or PC row below the title row in grid order, Tag 1 the
// marked row Markiert alone (nothing when it is the title row, beyond the grid or no server or PC).
std::vector<String> UebergabeZeilen(const TStringGrid& Liste, int Tag, int Markiert);

// Writes the rows byte for byte, each followed by CR LF, replacing a file of the same name; the
// folder must exist. Raises EFCreateError when the file cannot be written.
void UebergabeSchreiben(const String& Datei, const std::vector<String>& Zeilen);

// The hand-over's images and handlers on the main window: "Alle Daten als Template an Velorin
// übergeben" and "Aktuellen Datensatz als Template an Velorin übergeben" on the list tab,
// "Datenübergabe an Velorin" on the entries tab.
class Uebergabe {
 public:
  explicit Uebergabe(TForm1& Fenster);

  // Reads and resets the Tag of frm1_img3_KX4UebergabeAlle: 0 all server/PC rows, 1 the marked row.
  void frm1_img3_KX4UebergabeAlleClick();
  void frm1_img3_KX4UebergabeAktClick();
  void frm1_img2_KX4Click();

  TImage *frm1_img3_KX4UebergabeAlle, *frm1_img3_KX4UebergabeAkt, *frm1_img2_KX4;

 private:
  TForm1& f_;
};

}  // namespace scanner
