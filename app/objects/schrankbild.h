#pragma once
// The rack picture: a rack grid rendered cell by cell into a bitmap, stored as a BMP file and
// handed to the picture program or its folder; and the wait form that belongs to it.
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/vcl.h"

namespace velorin6 {

class TForm8 : public TForm {
 public:
  explicit TForm8(TComponent* AOwner);
  TPanel* frm8_panSchrZoom;
};

extern TForm8* Form8;
}  // namespace velorin6

// Mode 1: store under the rack's file name in the temporary folder and open it in the picture
// program; 2: ask for a name, store, open it in the picture program; 3: ask, store, open its folder.
// False when Grid is no string grid or an error occurred.
bool SchrankZoom(int Modus, const String& Schrank, TObject* Grid);

// The picture of the grid: columns 0 to 9, all rows, each cell painted by the rack cell painter.
// 8 bits per pixel when stored.
void SchrankBild(TStringGrid* Grid, TBitmap& Bild);
// The file name of a rack picture: "." become "_", "unbekannt" for none, cut before " (".
String SchrankDateiName(const String& Schrank);
