#pragma once
// The primitive shapes of the rack drawing: 3-D boxes for panels and ports, plain fills and the
// symbols of the elements of active components. One shape per call, into a rectangle, in one
// colour. The grid variant draws one pixel inside the rectangle and takes the sharp corners off
// its boxes; the picture-box variant draws on the rectangle as given.
#include "platform/vcl/graphics/canvas.h"

namespace rackdraw {

enum class FormVariante { Gitter, Bild };

// Shape codes: 0 framed box, 100 framed box with a darker frame (grid only), 1 raised box,
// 2 sunken box, 5 plain fill, 14 LED glyph, 15 on/off switch, 16 LED block, 17 key lock,
// 18 230 V socket, 19 USB socket, 40 horizontal drive, 50 vertical drive; other codes draw nothing.
// Keeps no state and leaves pen and brush as the last step set them. Exceptions of the canvas pass.
void Form(TCanvas* c, int code, TColor farbe, int left, int top, int right, int bottom, FormVariante v);

}  // namespace rackdraw

class TObject;

// Draws on the canvas of a string grid; 1 after drawing (also for a code that draws nothing), 0
// when the target is no string grid or the canvas refused (after a message box).
int GrundFormen(int Form, TColor Farbe, int Left, int Top, int Right, int Bottom, TObject* Ziel);
// The same shapes on the picture of an image control (TImage).
int GrundFormenImage(int Form, TColor Farbe, int Left, int Top, int Right, int Bottom, TObject* Ziel);
