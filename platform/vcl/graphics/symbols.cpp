// The symbol pictures: small pictograms drawn with the canvas on a white 16 x 16 bitmap, and the
// tables that say which picture each index of a list shows.
#include "platform/vcl/graphics/symbols.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics/bitmap.h"
#include "platform/vcl/graphics/canvas.h"

namespace {

// Colours of the pictograms (never pure white: white is the transparent background).
constexpr TColor kInk = RGB(40, 40, 48);
constexpr TColor kGrey = RGB(128, 128, 128);
constexpr TColor kLight = RGB(208, 208, 212);
constexpr TColor kDark = RGB(84, 84, 92);
// Slightly off-white, so sheets of paper differ from the white background and are not masked out
// with it when the picture joins its list.
constexpr TColor kPaper = RGB(250, 250, 236);
constexpr TColor kRed = RGB(208, 32, 32);
constexpr TColor kLightRed = RGB(248, 160, 160);
constexpr TColor kGreen = RGB(32, 152, 48);
constexpr TColor kLightGreen = RGB(168, 224, 168);
constexpr TColor kBlue = RGB(32, 88, 200);
constexpr TColor kLightBlue = RGB(168, 200, 248);
constexpr TColor kYellow = RGB(244, 204, 40);
constexpr TColor kOrange = RGB(240, 140, 24);
constexpr TColor kBrown = RGB(150, 100, 48);
constexpr TColor kCyan = RGB(40, 168, 200);
constexpr TColor kPurple = RGB(136, 56, 168);
constexpr TColor kGold = RGB(200, 160, 32);

// Drawing helpers with inclusive pixel coordinates.
struct Painter {
  // Borrowed, not owned. Build and RailSymbols set it from the canvas of a local bitmap declared
  // before the painter, so the bitmap outlives it.
  TCanvas* c;

  // Writes the pixel directly and leaves pen and brush as they are, so it can be mixed freely with
  // the other helpers.
  void Px(int x, int y, TColor col) { c->Pixels[x][y] = col; }
  // Sets all three pen properties on each call, as Disc and Poly do, so no helper depends on what
  // the previous one left in the canvas.
  void Line(int x1, int y1, int x2, int y2, TColor col) {
    c->Pen->Color = col;
    c->Pen->Width = 1;
    c->Pen->Style = psSolid;
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
    // LineTo stops one pixel short of its target, so the end point is set by hand. This also makes
    // a line with equal start and end show as a single pixel, which the neck in Monitor relies on.
    Px(x2, y2, col);
  }
  // FillRect leaves out the right and bottom edge of its rectangle, hence the + 1 on both. Fill(7,
  // 7, 8, 8) becomes TRect(7, 7, 9, 9) and paints 2 x 2 pixels; Fill(0, 0, 15, 15) covers a whole
  // 16 x 16 bitmap.
  void Fill(int l, int t, int r, int b, TColor col) {
    c->Brush->Color = col;
    c->Brush->Style = bsSolid;
    c->FillRect(TRect(l, t, r + 1, b + 1));
  }
  // A box: a one-pixel border and a filled inside.
  void Box(int l, int t, int r, int b, TColor border, TColor inside) {
    // The border is what remains of a full rectangle after the inside has been painted over it, so
    // the two fills must keep this order.
    Fill(l, t, r, b, border);
    // An inside exists only from three pixels upwards in both directions. Box(4, 3, 6, 5) has
    // exactly one inner pixel, (5, 4); anything narrower stays solid in the border colour.
    if (r - l >= 2 && b - t >= 2) Fill(l + 1, t + 1, r - 1, b - 1, inside);
  }
  // Ellipse takes an outer rectangle whose right and bottom edge are excluded, like FillRect, so r
  // and b get + 1 to belong to the disc. Passing the same colour twice gives a solid disc without
  // a visible rim.
  void Disc(int l, int t, int r, int b, TColor border, TColor inside) {
    c->Pen->Color = border;
    c->Pen->Width = 1;
    c->Pen->Style = psSolid;
    c->Brush->Color = inside;
    c->Brush->Style = bsSolid;
    c->Ellipse(l, t, r + 1, b + 1);
  }
  // The points are the pixels of the corners themselves, so nothing is added here as it is in Fill
  // and Disc. Polygon joins the last point to the first, so callers list each corner once.
  void Poly(std::vector<TPoint> pts, TColor border, TColor inside) {
    c->Pen->Color = border;
    c->Pen->Width = 1;
    c->Pen->Style = psSolid;
    c->Brush->Color = inside;
    c->Brush->Style = bsSolid;
    c->Polygon(pts);
  }
  // Doubles the line one column to the right, so the stroke reaches x2 + 1 and callers must leave
  // room for it. The gain is in width only: a horizontal stroke would get longer, not thicker.
  void Thick(int x1, int y1, int x2, int y2, TColor col) {
    Line(x1, y1, x2, y2, col);
    Line(x1 + 1, y1, x2 + 1, y2, col);
  }
};

// Digits of 3 x 5 pixels for the numbered placeholder tiles.
constexpr const char* kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                     "101101111001001", "111100111001111", "111100111101111", "111001010010010",
                                     "111101111101111", "111101111001111"};

// Digits are three pixels wide and the step is four, which leaves one empty column between them.
// The number must not be negative, because a minus sign would index outside the digit table; Build
// passes indexes from 0 upwards.
void Number(Painter& p, int n, int x, int y, TColor col) {
  std::string s = std::to_string(n);
  for (char ch : s) {
    const char* d = kDigits[ch - '0'];
    // The 15 characters of a digit are read row by row, three to a row: i = 7 lands in column 7 %
    // 3 = 1 and row 7 / 3 = 2.
    for (int i = 0; i < 15; ++i)
      if (d[i] == '1') p.Px(x + i % 3, y + i / 3, col);
    x += 4;
  }
}

// ---- Building blocks ----

void Document(Painter& p, int l = 3, int t = 1, int r = 12, int b = 14) {
  // With the default arguments the sheet covers columns 3 to 12 and rows 1 to 14. The corner
  // offsets below count from r and t, so the fold moves along with any other size.
  p.Box(l, t, r, b, kDark, kPaper);
  // For r = 12 and t = 1 this clears columns 10 to 12 and rows 1 to 3. It has to come after the
  // box and before the diagonal, which runs through the cleared square.
  p.Fill(r - 2, t, r, t + 2, RGB(255, 255, 255));  // folded corner cut away (background)
  // The three lines form the flap: an upright at r - 3, a level line at t + 3, and the diagonal
  // that becomes the new outer edge of the sheet.
  p.Line(r - 3, t, r - 3, t + 3, kDark);
  p.Line(r - 3, t + 3, r, t + 3, kDark);
  p.Line(r - 3, t, r, t + 3, kDark);
}
void TextLines(Painter& p, int l, int t, int r, int n, TColor col = kGrey) {
  // Lines stand on every second row, and each odd one ends two pixels earlier for a ragged right
  // margin. TextLines(p, 3, 5, 7, 4) draws rows 5, 7, 9 and 11, ending at columns 7, 5, 7 and 5.
  for (int i = 0; i < n; ++i) p.Line(l, t + 2 * i, r - (i % 2) * 2, t + 2 * i, col);
}
// The stand is drawn below the given box, so a monitor needs two more rows than its b says.
// Monitor(p, 1, 2, 14, 10, ...) has its neck at (7, 11) and its foot on row 12, columns 5 to 9.
void Monitor(Painter& p, int l, int t, int r, int b, TColor screen) {
  p.Box(l, t, r, b, kInk, screen);
  int mx = (l + r) / 2;
  p.Line(mx, b + 1, mx, b + 1, kDark);
  p.Line(mx - 2, b + 2, mx + 2, b + 2, kDark);
}
void Rack(Painter& p, int l, int t, int r, int b, TColor body = kDark) {
  p.Box(l, t, r, b, kInk, body);
  // Slots follow at every third row and stop before the row next to the bottom border. For t = 1
  // and b = 14 they fall on 3, 6, 9 and 12; the small rack in G::Program, t = 6 and b = 12, gets
  // just one, on row 8.
  for (int y = t + 2; y < b - 1; y += 3) {
    p.Line(l + 2, y, r - 2, y, kLight);
    // The lamp lies on the slot line and must be drawn after it: with l = 3 and r = 12 the line
    // covers columns 5 to 10 and the lamp sits at 9.
    p.Px(r - 3, y, kGreen);
  }
}
// d is the distance between the edges of the lens, so the lens is d + 1 pixels wide. Magnifier(p,
// 1, 1, 9, ...) fills 1 to 10, and its handle runs from (9, 9) to (13, 13), plus the extra column
// that Thick adds.
void Magnifier(Painter& p, int l, int t, int d, TColor glass) {
  p.Disc(l, t, l + d, t + d, kInk, glass);
  int e = l + d;
  // Starting one pixel inside the corner of the lens rectangle brings the handle up to the round
  // rim, which does not reach that corner.
  p.Thick(e - 1, t + d - 1, e + 3, t + d + 3, kBrown);
}
// The position is fixed, so a caller can only choose colour and state. An overlay such as the
// pencil in G::LockEdit has to be placed around these coordinates.
void Lock(Painter& p, TColor body, bool open) {
  // Shackle
  p.Line(5, 3, 5, 7, kDark);
  p.Line(6, 2, 9, 2, kDark);
  // The right leg alone shows the state. Closed it runs down to row 6 and meets the body at row 7;
  // open it ends at row 4, which leaves rows 5 and 6 empty.
  p.Line(10, 3, 10, open ? 4 : 6, kDark);
  p.Box(3, 7, 12, 14, kInk, body);
  p.Fill(7, 9, 8, 12, kInk);
}
void Pencil(Painter& p, int x, int y) {
  // A diagonal pencil from (x, y) down-left, 7 pixels long.
  for (int i = 0; i < 6; ++i) {
    // The steps overlap: the yellow pixel of step i + 1 falls on the brown one of step i. For x =
    // 13, y = 3, step 0 sets brown at (13, 4) and step 1 turns it yellow. Brown therefore stays
    // only after the last step, at (x - 5, y + 6), right beside the ink tip.
    p.Px(x - i, y + i, kOrange);
    p.Px(x - i + 1, y + i, kYellow);
    p.Px(x - i, y + i + 1, kBrown);
  }
  // The three red pixels are the blunt end. They lie above and to the right of (x, y), so the
  // whole pencil spans x - 6 to x + 2 and y - 2 to y + 6.
  p.Px(x + 1, y - 1, kRed);
  p.Px(x + 2, y - 1, kRed);
  p.Px(x + 1, y - 2, kRed);
  p.Px(x - 6, y + 6, kInk);
}
void CheckMark(Painter& p, int x, int y, TColor col) {
  // The corner of the tick at (x, y).
  p.Thick(x - 3, y - 3, x, y, col);
  p.Thick(x, y, x + 6, y - 6, col);
}
void Cross(Painter& p, int l, int t, int r, int b, TColor col) {
  // Both strokes aim at r - 1 because Thick adds a column. Cross(p, 3, 3, 13, 12, ...) draws to
  // column 12 and its doubled line ends exactly at 13.
  p.Thick(l, t, r - 1, b, col);
  p.Thick(l, b, r - 1, t, col);
}
void ArrowRight(Painter& p, int l, int t, int r, TColor col) {
  // Shaft from l to r - 4 two pixels high at t + 3, head pointing right.
  p.Fill(l, t + 3, r - 4, t + 4, col);
  p.Poly({TPoint(r - 4, t), TPoint(r, t + 3), TPoint(r, t + 4), TPoint(r - 4, t + 7)}, col, col);
}
// The mirror image of ArrowRight: here the shaft begins at l + 4 and the blunt, two pixel high tip
// lies at l.
void ArrowLeft(Painter& p, int l, int t, int r, TColor col) {
  p.Fill(l + 4, t + 3, r, t + 4, col);
  p.Poly({TPoint(l + 4, t), TPoint(l, t + 3), TPoint(l, t + 4), TPoint(l + 4, t + 7)}, col, col);
}
// Eight columns wide, from l to l + 7, which is why no right edge is passed. The height is free,
// but the last four rows above b belong to the head.
void ArrowDown(Painter& p, int l, int t, int b, TColor col) {
  p.Fill(l + 3, t, l + 4, b - 4, col);
  p.Poly({TPoint(l, b - 4), TPoint(l + 3, b), TPoint(l + 4, b), TPoint(l + 7, b - 4)}, col, col);
}
// As ArrowDown with the head at t; ArrowUp(p, 4, 2, 7, ...) has its head on rows 2 to 6 and leaves
// just rows 6 and 7 for the shaft.
void ArrowUp(Painter& p, int l, int t, int b, TColor col) {
  p.Fill(l + 3, t + 4, l + 4, b, col);
  p.Poly({TPoint(l, t + 4), TPoint(l + 3, t), TPoint(l + 4, t), TPoint(l + 7, t + 4)}, col, col);
}
// A figure takes 9 x 12 pixels from its corner (l, t). The shoulders begin at t + 6, one row clear
// of the head that ends at t + 4.
void Person(Painter& p, int l, int t, TColor shirt) {
  p.Disc(l + 2, t, l + 6, t + 4, kInk, RGB(240, 200, 160));
  p.Poly({TPoint(l, t + 11), TPoint(l, t + 8), TPoint(l + 2, t + 6), TPoint(l + 6, t + 6), TPoint(l + 8, t + 8),
          TPoint(l + 8, t + 11)},
         kInk, shirt);
}
void Folder(Painter& p, TColor col = kYellow) {
  // The tab must come first. The front covers everything from row 5 down, so of the tab only its
  // upper edge on row 4 stays visible.
  p.Box(1, 4, 7, 6, kBrown, col);
  p.Box(1, 5, 14, 13, kBrown, col);
  p.Line(2, 6, 13, 6, RGB(252, 236, 150));
}
// The square is always 12 x 12 pixels, and the shutter and label are placed relative to (l, t) so
// that they stay inside the border.
void Disk(Painter& p, int l, int t, TColor col) {
  p.Box(l, t, l + 11, t + 11, kInk, col);
  p.Fill(l + 3, t + 1, l + 8, t + 4, kLight);
  p.Fill(l + 6, t + 2, l + 7, t + 3, kDark);
  p.Fill(l + 2, t + 7, l + 9, t + 10, kPaper);
}
// Cable, body and prongs are the same in both states; the socket side tells them apart along with
// the body colour.
void Plug(Painter& p, bool connected) {
  TColor body = connected ? kGreen : kRed;
  // Cable from the left, plug body, prongs; a socket on the right when connected.
  p.Line(0, 9, 3, 9, kInk);
  p.Box(3, 6, 7, 12, kInk, body);
  p.Line(8, 7, 9, 7, kInk);
  p.Line(8, 11, 9, 11, kInk);
  if (connected) {
    // The socket starts at column 10, directly behind the prongs that end at 9, so the two touch
    // and a cable continues on the right.
    p.Box(10, 5, 13, 13, kInk, kLight);
    p.Line(14, 9, 15, 9, kInk);
  } else {
    // Moved two columns to the right, the socket leaves columns 10 and 11 free as a gap, marked by
    // two short red strokes above and below.
    p.Box(12, 5, 15, 13, kInk, kLight);
    p.Line(10, 2, 11, 4, kRed);
    p.Line(10, 14, 11, 12, kRed);
  }
}
void Gear(Painter& p, TColor col) {
  // The teeth are the ends of four bars drawn across the whole wheel. The disc then hides their
  // middle and the hole comes last, so changing this order would show the bars inside the gear.
  p.Fill(7, 1, 8, 14, col);
  p.Fill(1, 7, 14, 8, col);
  p.Thick(3, 3, 11, 11, col);
  p.Thick(3, 11, 11, 3, col);
  p.Disc(3, 3, 12, 12, kInk, col);
  // The hole has the white of the background, so it ends up transparent even where something was
  // drawn beneath, as with the database in G::DbConfig.
  p.Disc(6, 6, 9, 9, kInk, RGB(255, 255, 255));
}
// Leaves a margin of one pixel on all sides of the 16 x 16 picture.
void Tile(Painter& p, TColor border, TColor inside) { p.Box(1, 1, 14, 14, border, inside); }

// ---- The pictograms ----

enum class G {
  // The order of these names carries no meaning, since the tables and DrawGlyph refer to them by
  // name. A new name needs its own case in DrawGlyph, otherwise its picture stays blank.
  List,
  Export,
  User,
  Users,
  Record,
  Columns,
  HalfDone,
  Flag,
  Patch,
  Rack,
  RackView,
  RackGroups,
  RackGroup,
  Edit,
  Office,
  Hint,
  Building,
  DeviceData,
  Photo,
  DropArrow,
  Checklist,
  Plan,
  Types,
  Show,
  ArrowTop,
  Status,
  Network,
  Backbone,
  ZoomMinus,
  ZoomPlus,
  Picture,
  Address,
  Html,
  LockOpen,
  StatusField,
  Folder,
  DiskEdit,
  Clipboard,
  Check,
  New,
  Delete,
  Empty,
  Apply,
  Cancel,
  RackData,
  PanelZoom,
  TextDoc,
  DbOff,
  DbOn,
  LockClosed,
  LockEdit,
  SortUp,
  SortDown,
  Socket,
  ArrowEnd,
  ZoomFit,
  ZoomWidth,
  ZoomHeight,
  Hide,
  Rotate,
  Invert,
  Options,
  History,
  RackFunctions,
  Import,
  ExportBox,
  ApplyEmpty,
  Link,
  HtmlLink,
  Target,
  ArrowRight,
  OwnPc,
  PcError,
  Pc,
  Info,
  Debug,
  Help,
  Search,
  Scan,
  Book,
  Mail,
  Exit,
  Calculator,
  Disk,
  Terminal,
  Program,
  Query,
  Refresh,
  Database,
  Sql,
  Telnet,
  Printer,
  Domain,
  Servers,
  Prepare,
  PrepareAll,
  Computer,
  Entries,
  PanelState,
  Tables,
  Fields,
  Records,
  Protect,
  Print,
  DbConfig,
  Copy,
  ArrowLeft,
  DiskApply,
  LightOn,
  LightOff,
  Scissors,
  PanelBusy
};

// Expects a bitmap already filled with the background colour and paints just the pixels of the
// glyph. Within a case later calls cover earlier ones, so the order of the calls is the stacking
// order. The enumerators are scoped, which lets a case such as G::Rack call the function Rack
// without a clash. There is no default: a value without a case draws nothing.
void DrawGlyph(Painter& p, G g) {
  switch (g) {
    case G::List:
      p.Box(1, 2, 14, 13, kDark, kPaper);
      p.Fill(2, 3, 13, 4, kBlue);
      for (int y = 6; y <= 11; y += 2) p.Line(3, y, 12, y, kGrey);
      // Drawn after the text rows at 6, 8 and 10, so the divider cuts through them and splits the
      // list into two columns.
      p.Line(6, 5, 6, 12, kLight);
      break;
    case G::Export:
      Document(p, 1, 1, 10, 14);
      TextLines(p, 3, 5, 7, 4);
      // The shaft begins at column 7, inside the sheet that ends at 10, so the arrow seems to
      // leave the document. It must be drawn after the sheet and its text.
      ArrowRight(p, 7, 7, 15, kGreen);
      break;
    case G::User: Person(p, 4, 2, kBlue); break;
    case G::Users:
      // The figure at the back goes first; the blue one then overlaps it in columns 7 to 9.
      Person(p, 7, 1, kGreen);
      Person(p, 1, 4, kBlue);
      break;
    case G::Record:
      p.Box(1, 2, 14, 13, kDark, kPaper);
      p.Fill(2, 3, 13, 4, kGreen);
      for (int y = 6; y <= 11; y += 2) {
        p.Line(3, y, 6, y, kDark);
        p.Line(8, y, 12, y, kGrey);
      }
      break;
    case G::Columns:
      p.Box(1, 2, 14, 13, kDark, kPaper);
      p.Fill(2, 3, 13, 4, kBlue);
      p.Line(5, 5, 5, 12, kGrey);
      p.Line(10, 5, 10, 12, kGrey);
      // The dividers at 5 and 10 leave columns 6 to 9 in the middle, and the triangle stays within
      // 6 to 8 so that it does not touch them.
      p.Poly({TPoint(6, 8), TPoint(8, 6), TPoint(8, 10)}, kRed, kRed);
      break;
    case G::HalfDone:
      p.Disc(2, 2, 13, 13, kInk, kPaper);
      // The polygon begins at column 7 and covers the right side alone, leaving the left side of
      // the disc in the paper colour.
      p.Poly({TPoint(7, 3), TPoint(10, 4), TPoint(12, 7), TPoint(10, 11), TPoint(7, 12)}, kGreen, kGreen);
      break;
    case G::Flag:
      p.Line(3, 1, 3, 14, kInk);
      p.Poly({TPoint(4, 2), TPoint(13, 5), TPoint(4, 8)}, kRed, kRed);
      break;
    case G::Patch:
      p.Line(1, 13, 4, 10, kBlue);
      p.Line(2, 13, 5, 10, kBlue);
      p.Box(4, 6, 8, 10, kInk, kLightBlue);
      p.Line(9, 7, 10, 7, kInk);
      p.Line(9, 9, 10, 9, kInk);
      p.Box(10, 3, 14, 13, kInk, kLight);
      p.Fill(12, 5, 12, 11, kDark);
      break;
    case G::Rack: Rack(p, 3, 1, 12, 14); break;
    case G::RackView:
      // This rack is eight columns wide instead of ten, which leaves free space for the blue
      // guides at columns 1 and 14.
      Rack(p, 4, 1, 11, 14);
      p.Line(1, 1, 1, 14, kBlue);
      p.Line(14, 1, 14, 14, kBlue);
      break;
    case G::RackGroups:
      Rack(p, 1, 3, 5, 14);
      Rack(p, 6, 1, 10, 14);
      Rack(p, 11, 3, 14, 14);
      break;
    case G::RackGroup:
      Rack(p, 1, 4, 6, 13);
      Rack(p, 8, 4, 13, 13);
      p.Line(1, 1, 14, 1, kBlue);
      p.Line(1, 1, 1, 2, kBlue);
      p.Line(14, 1, 14, 2, kBlue);
      p.Line(1, 15, 14, 15, kBlue);
      break;
    case G::Edit:
      Document(p, 1, 1, 10, 14);
      TextLines(p, 3, 5, 7, 4);
      Pencil(p, 13, 3);
      break;
    case G::Office:
      p.Box(1, 8, 14, 14, kDark, kLight);
      p.Fill(3, 10, 12, 11, kBrown);  // desk
      // The stand takes the two rows below 6, so its foot lands on row 8, the upper edge of the
      // desk box. The box must therefore be drawn before the monitor.
      Monitor(p, 5, 2, 11, 6, kLightBlue);
      break;
    case G::Hint:
      p.Box(2, 1, 13, 12, kGold, RGB(252, 244, 170));
      // The tail starts on row 12, the lower border of the bubble, and uses the same two colours,
      // so it looks attached to it.
      p.Poly({TPoint(4, 12), TPoint(4, 15), TPoint(7, 12)}, kGold, RGB(252, 244, 170));
      TextLines(p, 4, 4, 11, 3, kDark);
      break;
    case G::Building:
      p.Box(2, 1, 13, 14, kInk, kLight);
      // Rows 3, 6 and 9 with columns 4, 7 and 10 give nine windows of 2 x 2 pixels. The last row
      // of windows ends at 10, clear of the door that starts at 12.
      for (int y = 3; y <= 9; y += 3)
        for (int x = 4; x <= 10; x += 3) p.Fill(x, y, x + 1, y + 1, kBlue);
      p.Fill(7, 12, 8, 14, kBrown);
      break;
    case G::DeviceData:
      Monitor(p, 1, 1, 10, 8, kLightBlue);
      ArrowRight(p, 7, 8, 15, kGreen);
      break;
    case G::Photo:
      p.Box(1, 4, 14, 13, kInk, kDark);
      p.Fill(4, 2, 7, 3, kInk);
      p.Disc(5, 6, 10, 11, kLight, kBlue);
      p.Px(12, 6, kYellow);
      break;
    // The tip is two pixels wide, at columns 7 and 8, because an even width of 16 has no single
    // middle column. Many of the other glyphs are centred on the same pair.
    case G::DropArrow: p.Poly({TPoint(4, 6), TPoint(11, 6), TPoint(8, 9), TPoint(7, 9)}, kInk, kInk); break;
    case G::Checklist:
      p.Box(2, 1, 13, 14, kDark, kPaper);
      // y takes 3, 7 and 11, and each 3 x 3 box keeps a single inner pixel. The marks below hit
      // exactly these: (5, 4), (5, 8) and (5, 12).
      for (int y = 3; y <= 11; y += 4) {
        p.Box(4, y, 6, y + 2, kDark, kPaper);
        p.Line(8, y + 1, 11, y + 1, kGrey);
      }
      p.Px(5, 4, kGreen);
      p.Px(5, 8, kGreen);
      p.Px(5, 12, kRed);
      break;
    case G::Plan:
      p.Box(1, 2, 14, 13, kDark, RGB(220, 236, 200));
      p.Line(1, 9, 14, 6, kLight);
      p.Line(6, 2, 8, 13, kLight);
      p.Poly({TPoint(10, 4), TPoint(12, 4), TPoint(12, 6), TPoint(11, 8), TPoint(10, 6)}, kRed, kRed);
      break;
    case G::Types:
      p.Poly({TPoint(1, 3), TPoint(8, 3), TPoint(11, 6), TPoint(8, 9), TPoint(1, 9)}, kInk, kOrange);
      p.Poly({TPoint(4, 7), TPoint(11, 7), TPoint(14, 10), TPoint(11, 13), TPoint(4, 13)}, kInk, kLightBlue);
      p.Px(3, 6, kInk);
      break;
    case G::Show:
      p.Disc(1, 4, 14, 11, kInk, kPaper);
      p.Disc(5, 5, 10, 10, kBlue, kBlue);
      p.Fill(7, 7, 8, 8, kInk);
      break;
    case G::ArrowTop:
      p.Line(2, 2, 13, 2, kInk);
      ArrowUp(p, 4, 4, 14, kBlue);
      break;
    case G::Status:
      p.Box(5, 1, 10, 14, kInk, kDark);
      // Three lights of 4 x 4 pixels fill columns 6 to 9 and rows 2 to 13, which is the whole
      // inside of the housing.
      p.Disc(6, 2, 9, 5, kRed, kRed);
      p.Disc(6, 6, 9, 9, kYellow, kYellow);
      p.Disc(6, 10, 9, 13, kGreen, kGreen);
      break;
    case G::Network:
      // The connections go first, so the boxes drawn afterwards hide the line ends.
      p.Line(7, 4, 3, 11, kDark);
      p.Line(8, 4, 12, 11, kDark);
      p.Line(3, 11, 12, 11, kDark);
      p.Box(5, 1, 10, 5, kInk, kLightBlue);
      p.Box(1, 9, 6, 13, kInk, kLightGreen);
      p.Box(9, 9, 14, 13, kInk, kLightGreen);
      break;
    case G::Backbone:
      p.Fill(1, 6, 14, 9, kBlue);
      p.Line(1, 7, 14, 7, kLightBlue);
      // x takes 3, 7 and 11. The stubs end on row 5 and start again on row 10, right at the edges
      // of the bar on rows 6 to 9.
      for (int x = 3; x <= 12; x += 4) {
        p.Line(x, 2, x, 5, kDark);
        p.Line(x, 10, x, 13, kDark);
      }
      break;
    case G::ZoomMinus:
      Magnifier(p, 1, 1, 9, kLightBlue);
      // The lens spans 1 to 10, so a bar on columns 3 to 8 and rows 5 and 6 sits in its middle.
      // G::ZoomPlus uses the same bar and adds the upright one.
      p.Fill(3, 5, 8, 6, kInk);
      break;
    case G::ZoomPlus:
      Magnifier(p, 1, 1, 9, kLightBlue);
      p.Fill(3, 5, 8, 6, kInk);
      p.Fill(5, 3, 6, 8, kInk);
      break;
    case G::Picture:
      p.Box(1, 2, 14, 13, kBrown, RGB(200, 224, 248));
      p.Poly({TPoint(2, 12), TPoint(6, 6), TPoint(9, 10), TPoint(11, 8), TPoint(13, 12)}, kGreen, kGreen);
      p.Disc(9, 3, 11, 5, kYellow, kYellow);
      break;
    case G::Address:
      p.Box(2, 1, 13, 14, kInk, kLightBlue);
      p.Fill(1, 3, 2, 4, kInk);
      p.Fill(1, 7, 2, 8, kInk);
      p.Fill(1, 11, 2, 12, kInk);
      p.Disc(6, 3, 9, 6, kInk, kPaper);
      p.Line(5, 10, 10, 10, kInk);
      p.Line(5, 8, 10, 8, kInk);
      break;
    case G::Html:
      p.Disc(1, 1, 14, 14, kBlue, kLightBlue);
      p.Line(1, 7, 14, 7, kBlue);
      p.Line(7, 1, 7, 14, kBlue);
      p.Disc(4, 1, 11, 14, kBlue, kLightBlue);
      // The narrower ellipse is filled and has just covered the middle of both axes, so they are
      // drawn a second time on top of it.
      p.Line(1, 7, 14, 7, kBlue);
      p.Line(7, 1, 7, 14, kBlue);
      break;
    case G::LockOpen: Lock(p, kGreen, true); break;
    case G::StatusField:
      p.Box(1, 2, 14, 13, kDark, kPaper);
      p.Fill(3, 4, 12, 5, kRed);
      p.Fill(3, 7, 9, 8, kYellow);
      p.Fill(3, 10, 11, 11, kGreen);
      break;
    case G::Folder: Folder(p); break;
    case G::DiskEdit:
      Disk(p, 1, 3, kBlue);
      Pencil(p, 13, 2);
      break;
    case G::Clipboard:
      p.Box(2, 2, 13, 14, kBrown, RGB(210, 170, 110));
      p.Box(4, 4, 11, 13, kDark, kPaper);
      // The clip comes last of the three boxes and covers the upper edge of the board; it ends on
      // row 3, just above the sheet.
      p.Box(5, 1, 10, 3, kInk, kLight);
      TextLines(p, 5, 6, 10, 3);
      break;
    case G::Check: CheckMark(p, 5, 11, kGreen); break;
    case G::New:
      Document(p, 2, 2, 11, 14);
      // Ten corners, alternating between the five tips and the notches between them. The star lies
      // over the folded corner of the sheet, so the document has to be drawn first.
      p.Poly({TPoint(12, 0), TPoint(13, 3), TPoint(15, 3), TPoint(13, 5), TPoint(14, 7), TPoint(12, 6), TPoint(10, 7),
              TPoint(11, 5), TPoint(9, 3), TPoint(11, 3)},
             kGold, kYellow);
      break;
    case G::Delete: Cross(p, 3, 3, 13, 12, kRed); break;
    case G::Empty:
      p.Poly({TPoint(3, 4), TPoint(12, 4), TPoint(11, 14), TPoint(4, 14)}, kInk, kLight);
      p.Fill(2, 2, 13, 3, kDark);
      p.Fill(6, 1, 9, 1, kDark);
      p.Line(6, 6, 6, 12, kGrey);
      p.Line(9, 6, 9, 12, kGrey);
      break;
    case G::Apply:
      // The mark at (6, 10) covers columns 3 to 13 and rows 4 to 10 and so stays inside the
      // border. G::ApplyEmpty repeats this layout in grey; a change to one should be made to the
      // other so that they remain a pair.
      p.Box(1, 1, 14, 14, kGreen, kLightGreen);
      CheckMark(p, 6, 10, kGreen);
      break;
    case G::Cancel:
      p.Disc(1, 1, 14, 14, kRed, kRed);
      // 252 instead of 255 keeps the strokes apart from the background white; with pure white the
      // cross would become a transparent hole in the red disc.
      p.Thick(4, 4, 10, 10, RGB(252, 252, 252));
      p.Thick(4, 10, 10, 4, RGB(252, 252, 252));
      break;
    case G::RackData:
      Rack(p, 1, 1, 7, 14);
      p.Box(8, 3, 14, 13, kDark, kPaper);
      TextLines(p, 9, 5, 13, 4);
      break;
    case G::PanelZoom:
      p.Box(1, 9, 14, 14, kInk, kDark);
      for (int x = 3; x <= 12; x += 3) p.Fill(x, 11, x + 1, 12, kLight);
      // The magnifier is last because its handle runs down to row 10 and overlaps the panel, which
      // begins on row 9.
      Magnifier(p, 3, 0, 7, kLightBlue);
      break;
    case G::TextDoc:
      Document(p);
      TextLines(p, 5, 5, 10, 4, kDark);
      break;
    case G::DbOff: Plug(p, false); break;
    case G::DbOn: Plug(p, true); break;
    case G::LockClosed: Lock(p, kRed, false); break;
    case G::LockEdit:
      Lock(p, kOrange, false);
      Pencil(p, 14, 1);
      break;
    case G::SortUp: p.Poly({TPoint(3, 11), TPoint(7, 4), TPoint(8, 4), TPoint(12, 11)}, kInk, kBlue); break;
    case G::SortDown: p.Poly({TPoint(3, 4), TPoint(12, 4), TPoint(8, 11), TPoint(7, 11)}, kInk, kRed); break;
    case G::Socket:
      p.Box(1, 1, 14, 14, kDark, kLight);
      p.Box(4, 5, 11, 11, kInk, kDark);
      p.Fill(6, 4, 9, 4, kInk);
      for (int x = 5; x <= 10; ++x) p.Px(x, 6, kGold);
      break;
    case G::ArrowEnd:
      ArrowDown(p, 4, 1, 11, kBlue);
      p.Line(2, 13, 13, 13, kInk);
      break;
    case G::ZoomFit:
      // The comma joins two lines into one statement, so each of these rows draws one corner
      // bracket. The magnifier ends at column 13 and row 12 and stays clear of them.
      p.Line(1, 1, 4, 1, kInk), p.Line(1, 1, 1, 4, kInk);
      p.Line(11, 14, 14, 14, kInk), p.Line(14, 11, 14, 14, kInk);
      p.Line(11, 1, 14, 1, kInk), p.Line(14, 1, 14, 4, kInk);
      p.Line(1, 14, 4, 14, kInk), p.Line(1, 11, 1, 14, kInk);
      Magnifier(p, 3, 3, 6, kLightBlue);
      break;
    case G::ZoomWidth:
      p.Line(1, 2, 1, 13, kInk);
      p.Line(14, 2, 14, 13, kInk);
      // The two arrows share the space between the bars at 1 and 14: columns 2 to 7 for the left
      // one, 8 to 13 for the right one. G::ZoomHeight does the same with rows.
      ArrowLeft(p, 2, 4, 7, kBlue);
      ArrowRight(p, 8, 4, 13, kBlue);
      break;
    case G::ZoomHeight:
      p.Line(2, 1, 13, 1, kInk);
      p.Line(2, 14, 13, 14, kInk);
      ArrowUp(p, 4, 2, 7, kBlue);
      ArrowDown(p, 4, 8, 13, kBlue);
      break;
    case G::Hide:
      p.Disc(1, 4, 14, 11, kInk, kPaper);
      p.Disc(5, 5, 10, 10, kGrey, kGrey);
      // The eye is that of G::Show with a grey iris and no pupil; the red stroke must be drawn
      // last to cross all of it.
      p.Thick(2, 13, 12, 2, kRed);
      break;
    case G::Rotate:
      p.Disc(2, 2, 13, 13, kBlue, RGB(255, 255, 255));
      // A second circle one pixel further in doubles the thickness of the ring, since Disc has a
      // pen of width 1.
      p.Disc(3, 3, 12, 12, kBlue, RGB(255, 255, 255));
      // Clears the lower left quarter of the ring to make the gap for the arrowhead, which
      // therefore has to follow. G::Refresh works the same way with the upper right quarter.
      p.Fill(1, 8, 7, 14, RGB(255, 255, 255));
      p.Poly({TPoint(1, 8), TPoint(6, 8), TPoint(3, 12)}, kBlue, kBlue);
      break;
    case G::Invert:
      p.Disc(2, 2, 13, 13, kInk, kInk);
      p.Poly({TPoint(8, 3), TPoint(11, 4), TPoint(12, 7), TPoint(11, 10), TPoint(8, 12)}, kPaper, kPaper);
      break;
    case G::Options: Gear(p, kGrey); break;
    case G::History:
      p.Disc(1, 1, 14, 14, kInk, kPaper);
      p.Line(7, 3, 7, 7, kInk);
      p.Line(7, 7, 10, 10, kInk);
      p.Px(7, 2, kRed);
      break;
    case G::RackFunctions:
      Rack(p, 1, 1, 8, 14);
      p.Fill(10, 4, 14, 5, kInk);
      p.Fill(10, 7, 14, 8, kInk);
      p.Fill(10, 10, 14, 11, kInk);
      break;
    case G::Import:
      p.Box(1, 8, 14, 14, kDark, kLight);
      // Drawn after the tray, whose upper edge is on row 8, so the arrow visibly ends inside it on
      // row 11.
      ArrowDown(p, 4, 0, 11, kGreen);
      break;
    case G::ExportBox:
      p.Box(1, 8, 14, 14, kDark, kLight);
      ArrowUp(p, 4, 0, 10, kBlue);
      break;
    case G::ApplyEmpty:
      p.Box(1, 1, 14, 14, kGrey, kLight);
      CheckMark(p, 6, 10, kGrey);
      break;
    case G::Link:
      // Two interlocked chain links.
      p.Disc(0, 4, 9, 11, kBlue, kBlue);
      p.Disc(2, 6, 7, 9, kBlue, RGB(255, 255, 255));
      p.Disc(6, 4, 15, 11, kCyan, kCyan);
      p.Disc(8, 6, 13, 9, kCyan, RGB(255, 255, 255));
      // The cyan ring was drawn second and lies over the blue one. This small patch puts a piece
      // of blue back on top, so that the rings seem to pass through each other.
      p.Fill(7, 9, 8, 10, kBlue);
      break;
    case G::HtmlLink:
      Document(p, 1, 1, 10, 14);
      p.Disc(3, 4, 8, 9, kBlue, kLightBlue);
      p.Box(8, 9, 12, 12, kBlue, kPaper);
      p.Box(11, 11, 15, 14, kBlue, kPaper);
      break;
    case G::Target:
      p.Disc(1, 1, 14, 14, kRed, kPaper);
      p.Disc(4, 4, 11, 11, kRed, kPaper);
      p.Fill(7, 7, 8, 8, kRed);
      break;
    case G::ArrowRight: ArrowRight(p, 2, 4, 13, kBlue); break;
    case G::ArrowLeft: ArrowLeft(p, 2, 4, 13, kBlue); break;
    case G::DiskApply:
      Disk(p, 1, 1, kBlue);
      CheckMark(p, 9, 13, kGreen);
      break;
    case G::OwnPc:
      // G::OwnPc, G::PcError and G::Pc use the same monitor at the same place; screen colour and
      // the mark on it make the difference.
      Monitor(p, 1, 2, 14, 10, kLightGreen);
      p.Fill(5, 5, 10, 6, kGreen);
      break;
    case G::PcError:
      Monitor(p, 1, 2, 14, 10, kLightRed);
      p.Fill(7, 3, 8, 6, kRed);
      p.Fill(7, 8, 8, 8, kRed);
      break;
    case G::Pc: Monitor(p, 1, 2, 14, 10, kLightBlue); break;
    case G::Info:
      p.Disc(1, 1, 14, 14, kBlue, kBlue);
      p.Fill(7, 3, 8, 4, kPaper);
      p.Fill(7, 6, 8, 11, kPaper);
      p.Fill(6, 11, 9, 11, kPaper);
      break;
    case G::Debug:
      p.Disc(4, 3, 11, 13, kInk, kRed);
      p.Line(7, 4, 7, 12, kInk);
      // y takes 5, 8 and 11. The legs slope away from the body by one row, mirrored left and
      // right.
      for (int y = 5; y <= 11; y += 3) {
        p.Line(1, y, 4, y + 1, kInk);
        p.Line(11, y + 1, 14, y, kInk);
      }
      p.Disc(6, 1, 9, 4, kInk, kInk);
      break;
    case G::Help:
      p.Disc(1, 1, 14, 14, kBlue, kLightBlue);
      p.Fill(5, 3, 9, 3, kInk);
      // The curve of the question mark is set pixel by pixel, with commas grouping the points of
      // one bend per line.
      p.Px(4, 4, kInk), p.Px(10, 4, kInk), p.Px(10, 5, kInk);
      p.Px(9, 6, kInk), p.Px(8, 7, kInk), p.Px(7, 8, kInk), p.Px(7, 9, kInk);
      p.Fill(7, 11, 7, 12, kInk);
      break;
    case G::Search: Magnifier(p, 2, 2, 8, kLightBlue); break;
    case G::Scan:
      p.Disc(1, 1, 14, 14, kGreen, RGB(24, 64, 32));
      p.Disc(4, 4, 11, 11, kGreen, RGB(24, 64, 32));
      p.Line(7, 7, 13, 3, kLightGreen);
      p.Px(10, 10, kYellow);
      break;
    case G::Book:
      p.Box(2, 1, 13, 14, kInk, kRed);
      p.Fill(4, 1, 4, 14, RGB(120, 16, 16));
      p.Box(6, 3, 11, 6, kDark, kPaper);
      break;
    case G::Mail:
      p.Box(1, 3, 14, 12, kInk, kPaper);
      p.Line(1, 3, 7, 8, kInk);
      p.Line(8, 8, 14, 3, kInk);
      break;
    case G::Exit:
      p.Box(2, 1, 10, 14, kInk, kBrown);
      p.Px(8, 8, kGold);
      ArrowRight(p, 8, 4, 15, kRed);
      break;
    case G::Calculator:
      p.Box(3, 1, 12, 14, kInk, kLight);
      p.Box(4, 2, 11, 4, kDark, kLightGreen);
      // Rows 6, 8, 10 and 12 with columns 5, 7 and 9 give twelve keys of one pixel each.
      for (int y = 6; y <= 12; y += 2)
        for (int x = 5; x <= 10; x += 2) p.Px(x, y, kInk);
      break;
    case G::Disk: Disk(p, 2, 2, kBlue); break;
    case G::Terminal:
      p.Box(1, 2, 14, 13, kGrey, kInk);
      p.Line(3, 5, 5, 7, kLightGreen);
      p.Line(5, 7, 3, 9, kLightGreen);
      p.Line(7, 10, 11, 10, kLightGreen);
      break;
    case G::Program:
      p.Box(1, 2, 14, 13, kInk, kPaper);
      p.Fill(2, 3, 13, 4, kBlue);
      Rack(p, 5, 6, 10, 12);
      break;
    case G::Query:
      p.Box(1, 2, 10, 13, kDark, kPaper);
      TextLines(p, 3, 5, 8, 4);
      p.Fill(12, 3, 13, 9, kBlue);
      p.Fill(12, 11, 13, 12, kBlue);
      break;
    case G::Refresh:
      p.Disc(2, 2, 13, 13, kGreen, RGB(255, 255, 255));
      p.Disc(3, 3, 12, 12, kGreen, RGB(255, 255, 255));
      p.Fill(8, 1, 14, 7, RGB(255, 255, 255));
      p.Poly({TPoint(8, 2), TPoint(13, 5), TPoint(8, 8)}, kGreen, kGreen);
      break;
    case G::Database:
      p.Box(2, 3, 13, 13, kInk, kLightBlue);
      // The disc covers the upper edge of the box on row 3 and turns it into the lid of a drum, so
      // it must follow the box. G::Sql and G::DbConfig build their smaller drums in the same
      // order.
      p.Disc(2, 1, 13, 5, kInk, kBlue);
      p.Line(3, 8, 12, 8, kBlue);
      break;
    case G::Sql:
      p.Box(1, 3, 9, 13, kInk, kLightBlue);
      p.Disc(1, 1, 9, 5, kInk, kBlue);
      Magnifier(p, 7, 5, 5, kPaper);
      break;
    case G::Telnet:
      p.Box(1, 2, 14, 13, kGrey, kInk);
      p.Fill(3, 5, 5, 5, kYellow);
      p.Fill(4, 6, 4, 9, kYellow);
      p.Line(7, 10, 11, 10, kYellow);
      break;
    case G::Printer:
      p.Box(4, 1, 11, 6, kDark, kPaper);
      // The body is drawn between the two sheets: it hides the lower end of the one going in, and
      // the one coming out lies over it.
      p.Box(1, 5, 14, 11, kInk, kLight);
      p.Box(4, 9, 11, 14, kDark, kPaper);
      p.Px(12, 7, kGreen);
      break;
    case G::Domain:
      p.Disc(1, 1, 14, 14, kGreen, kLightGreen);
      p.Box(5, 5, 10, 10, kInk, kGreen);
      p.Line(7, 1, 7, 4, kGreen), p.Line(7, 11, 7, 14, kGreen);
      break;
    case G::Servers:
      p.Box(2, 1, 8, 14, kInk, kDark);
      for (int y = 3; y <= 11; y += 4) p.Line(3, y, 7, y, kLightGreen);
      Monitor(p, 9, 6, 14, 10, kLightBlue);
      break;
    case G::Prepare:
      Monitor(p, 1, 2, 11, 9, kLightBlue);
      CheckMark(p, 10, 13, kGreen);
      break;
    case G::PrepareAll:
      Monitor(p, 4, 1, 13, 7, kLightBlue);
      // The front monitor covers the stand of the rear one, whose neck and foot fall on rows 8 and
      // 9, so only the upper right part of the rear screen remains visible.
      Monitor(p, 1, 4, 10, 10, kLightBlue);
      CheckMark(p, 10, 14, kGreen);
      break;
    case G::Computer:
      p.Box(10, 1, 14, 14, kInk, kLight);
      p.Px(12, 3, kGreen);
      Monitor(p, 1, 2, 9, 9, kLightBlue);
      break;
    case G::Entries:
      p.Box(1, 1, 14, 14, kDark, kPaper);
      for (int y = 3; y <= 12; y += 3) {
        p.Fill(3, y, 4, y + 1, kBlue);
        p.Line(6, y, 12, y, kGrey);
      }
      break;
    case G::PanelState: p.Disc(3, 3, 12, 12, kInk, kYellow); break;
    case G::PanelBusy:
      // The state while a scan runs: a green light with a white run mark.
      p.Disc(3, 3, 12, 12, kInk, kGreen);
      // The four strokes shrink from rows 5 to 10 down to rows 7 and 8, which makes a triangle
      // pointing right. The paper colour keeps it visible, where the background white would be
      // masked out.
      p.Line(6, 5, 6, 10, kPaper), p.Line(7, 5, 7, 10, kPaper), p.Line(8, 6, 8, 9, kPaper);
      p.Line(9, 7, 9, 8, kPaper);
      break;
    case G::Tables:
      p.Box(1, 2, 14, 13, kInk, kPaper);
      p.Fill(2, 3, 13, 5, kBlue);
      for (int y = 8; y <= 11; y += 3) p.Line(2, y, 13, y, kGrey);
      p.Line(6, 6, 6, 12, kGrey), p.Line(10, 6, 10, 12, kGrey);
      break;
    case G::Fields:
      p.Box(1, 2, 14, 13, kInk, kPaper);
      p.Fill(6, 3, 9, 12, kLightBlue);
      p.Line(5, 3, 5, 12, kBlue), p.Line(10, 3, 10, 12, kBlue);
      break;
    case G::Records:
      p.Box(1, 2, 14, 13, kInk, kPaper);
      p.Fill(2, 7, 13, 8, kLightGreen);
      p.Line(2, 6, 13, 6, kGreen), p.Line(2, 9, 13, 9, kGreen);
      break;
    case G::Protect:
      p.Poly({TPoint(2, 2), TPoint(13, 2), TPoint(13, 8), TPoint(8, 14), TPoint(7, 14), TPoint(2, 8)}, kInk, kBlue);
      CheckMark(p, 6, 9, kPaper);
      break;
    case G::Print:
      p.Box(4, 1, 11, 6, kDark, kPaper);
      p.Box(1, 5, 14, 11, kInk, kLight);
      p.Box(4, 9, 11, 14, kDark, kPaper);
      TextLines(p, 5, 11, 10, 2, kDark);
      break;
    case G::DbConfig:
      p.Box(1, 4, 10, 14, kInk, kLightBlue);
      p.Disc(1, 2, 10, 6, kInk, kBlue);
      Gear(p, kGrey);
      break;
    case G::Copy:
      // The rear sheet comes first, and the front one covers its lower right part. The cleared
      // corner of the front sheet is the upper right one, away from the overlap.
      Document(p, 1, 1, 9, 11);
      Document(p, 6, 4, 14, 14);
      break;
    case G::LightOn:
    case G::LightOff: {
      // A signal light with its shine: green while connected, red while not.
      const bool an = g == G::LightOn;
      p.Disc(2, 2, 13, 13, kInk, an ? kGreen : kRed);
      p.Disc(4, 4, 7, 7, an ? kLightGreen : kLightRed, an ? kLightGreen : kLightRed);
      break;
    }
    case G::Scissors:
      // Two crossed blades on their pivot, the red finger rings below.
      p.Thick(4, 0, 9, 9, kDark);
      // The second blade crosses over the first, and the ink pixel at (7, 5) then marks the
      // crossing.
      p.Thick(10, 0, 5, 9, kGrey);
      p.Px(7, 5, kInk);
      p.Disc(1, 9, 6, 14, kRed, RGB(255, 255, 255));
      p.Disc(9, 9, 14, 14, kRed, RGB(255, 255, 255));
      break;
  }
}

void Placeholder(Painter& p, int index) {
  Tile(p, kLight, RGB(240, 240, 240));
  // Three digits are the most that fit on the tile, which is enough for the largest list here with
  // its highest index of 135.
  int digits = index >= 100 ? 3 : index >= 10 ? 2 : 1;
  // The width of the number is digits * 4 - 1, as no gap follows the last digit, and half of it is
  // taken off the middle column 8. One digit starts at 8 - 3 / 2 = 7, two at 8 - 7 / 2 = 5, and
  // three at 8 - 11 / 2 = 3, which covers columns 3 to 13.
  Number(p, index, 8 - (digits * 4 - 1) / 2, 5, kGrey);
}

struct Entry {
  // Not owned. The tables fill it with string literals, which last as long as the program; a
  // pointer to a temporary text would dangle.
  const char* meaning;
  G glyph;
};
using Table = std::map<int, Entry>;

// Builds a list of `count` pictures from `table`; the other indexes get numbered placeholders.
std::unique_ptr<TImageList> Build(const Table& table, int count) {
  // The caller becomes the owner of the list. Table entries at or above count are never looked up,
  // so a table that grows past its last index needs its count raised as well, to the highest index
  // plus one.
  auto list = std::make_unique<TImageList>(16, 16);
  TBitmap bmp;
  bmp.SetSize(16, 16);
  Painter p{bmp.Canvas};
  for (int i = 0; i < count; ++i) {
    // One bitmap serves all pictures, so it is cleared completely before each of them. Otherwise
    // the previous glyph would shine through wherever the new one leaves pixels untouched.
    p.Fill(0, 0, 15, 15, SymbolKeyColor);
    auto it = table.find(i);
    if (it != table.end())
      DrawGlyph(p, it->second.glyph);
    else
      Placeholder(p, i);
    // Pixels in the key colour become transparent. Exactly one picture is added per pass,
    // placeholder or not, because the position in the list is the index that callers use; leaving
    // one out would shift all that follow.
    list->AddMasked(&bmp, SymbolKeyColor);
  }
  return list;
}

String MeaningIn(const Table& table, int count, int index) {
  // Must be given the same table and count as Build, so that text and picture of an index agree.
  // Outside the range the text is empty, while a gap inside it is named after its index: in the
  // main list 126 gives an empty text and 16 gives "Platzhalter 16".
  if (index < 0 || index >= count) return "";
  auto it = table.find(index);
  return it != table.end() ? String(it->second.meaning) : "Platzhalter " + std::to_string(index);
}

// ---- The main program ----

// The main list covers the highest index the programs use (125); the lists of the forms
// hold 121 pictures and more.
constexpr int kMainCount = 126;

// The map is created on the first call and kept until the program ends, so the returned reference
// stays valid. The key is the picture index, and several indexes may share one glyph, as 8, 32 and
// 68 do with G::Show. If an index is entered twice, the map silently keeps one of the two.
const Table& MainTable() {
  static const Table t = {
      {0, {"Übersicht / Liste", G::List}},
      {1, {"Exportieren / Berichte", G::Export}},
      {2, {"Benutzer / Mandant wechseln", G::User}},
      {3, {"Gerätedaten (Datensatz)", G::Record}},
      {4, {"Suchen", G::Search}},
      {5, {"Mandant", G::Domain}},
      {6, {"Zugriff / Benutzerwechsel", G::LockClosed}},
      {7, {"Tabellenspalten / Einstellungen", G::Columns}},
      {8, {"Beobachtermodus", G::Show}},
      {9, {"Auftrag teilerledigt", G::HalfDone}},
      {10, {"Markierung: Prüfhinweis / Auftrag erledigt", G::Flag}},
      {11, {"Dose/Patches, Leitungen / Auftrag weitergeleitet", G::Patch}},
      {12, {"Schrankeditor / Auftrag offen", G::Rack}},
      {13, {"Schrankansicht", G::RackView}},
      {14, {"Schrankgruppen", G::RackGroups}},
      {15, {"Bearbeiten / einfügen", G::Edit}},
      {17, {"Officeplan / Geräteport", G::Office}},
      {19, {"Hinweis / Bemerkung", G::Hint}},
      {21, {"Schrankgruppen (Reiter)", G::RackGroup}},
      {22, {"Gebäude / Etagenplan", G::Building}},
      {23, {"Geräte-/Artikeldaten, Zuordnung", G::DeviceData}},
      {24, {"Schrankfoto", G::Photo}},
      {25, {"Einstellungen / Gerätepatches", G::Options}},
      {26, {"Startfenster", G::Program}},
      {28, {"Aufklappen (Pfeil)", G::DropArrow}},
      {29, {"Prüfung", G::Checklist}},
      {30, {"Standortplan / Grafik", G::Plan}},
      {31, {"Gerätetypen konfigurieren", G::Types}},
      {32, {"Markierten Datensatz anzeigen", G::Show}},
      {33, {"Nach oben / einklappen", G::ArrowTop}},
      {34, {"Status", G::Status}},
      {35, {"Netzwerkfunktionen", G::Network}},
      {36, {"Verknüpfungen (Links) / Farbe auswählen", G::Link}},
      {37, {"Ordner auswählen", G::Folder}},
      {38, {"Backbone", G::Backbone}},
      {39, {"Angabe löschen (Schere) / Exportieren", G::Scissors}},
      {40, {"Zoom Minus", G::ZoomMinus}},
      {41, {"Zoom Plus", G::ZoomPlus}},
      {42, {"Externe Bildbetrachtung", G::Picture}},
      {43, {"HTML-Dokument mit Links erstellen", G::HtmlLink}},
      {44, {"Benutzerverwaltung", G::Users}},
      {45, {"Adressen", G::Address}},
      {46, {"Datenbank verbunden (Signal grün)", G::LightOn}},
      {47, {"HTML-Dokument / Update", G::Html}},
      {48, {"Kein Schutz (frei)", G::LockOpen}},
      {50, {"Feld Status", G::StatusField}},
      {51, {"Einen Datensatz / ein Feld zurück", G::ArrowLeft}},
      {52, {"Sichern und Ordner öffnen", G::Folder}},
      {53, {"Sichern und extern bearbeiten", G::DiskEdit}},
      {54, {"Datensatz / Feld eintragen", G::DiskApply}},
      {55, {"Einen Datensatz / ein Feld vor", G::ArrowRight}},
      {56, {"In die Zwischenablage kopieren", G::Clipboard}},
      {57, {"Funktionen", G::RackFunctions}},
      {58, {"Häkchen (gewählter Menüpunkt)", G::Check}},
      {60, {"Neu anlegen", G::New}},
      {61, {"Löschen / entfernen", G::Delete}},
      {62, {"Liste leeren", G::Empty}},
      {63, {"Übernehmen", G::Apply}},
      {64, {"Abbruch", G::Cancel}},
      {65, {"Schrankdaten", G::RackData}},
      {66, {"Panelzoom", G::PanelZoom}},
      {67, {"Zwischenablage: kopieren / einfügen, Geräteliste", G::Clipboard}},
      {68, {"Geräteinfo / Zwischenablage aufrufen", G::Show}},
      {70, {"Textdokument / Textprogramm", G::TextDoc}},
      {71, {"Zoom auf optimale Breite", G::ZoomWidth}},
      {72, {"Zoom auf optimale Höhe", G::ZoomHeight}},
      {73, {"Datenbank nicht verbunden", G::DbOff}},
      {74, {"Datenbank verbunden", G::DbOn}},
      {75, {"Geschützt (gesperrt)", G::LockClosed}},
      {76, {"Wird zur Zeit bearbeitet", G::LockEdit}},
      {77, {"Sortierung aufsteigend", G::SortUp}},
      {78, {"Sortierung absteigend", G::SortDown}},
      {79, {"Dose / Gerätepatches", G::Socket}},
      {80, {"Ansicht drehen", G::Rotate}},
      {81, {"Information für Gruppenposition", G::Info}},
      {82, {"Schrankdaten (Reiter)", G::RackData}},
      {83, {"An das Ende der Liste / ausklappen", G::ArrowEnd}},
      {84, {"Zoom komplett / Auftrag wartet", G::ZoomFit}},
      {85, {"Zoom auf optimale Breite / Auftrag storniert", G::ZoomWidth}},
      {86, {"Zoom auf optimale Höhe / Auftrag in Arbeit", G::ZoomHeight}},
      {87, {"In der Liste ausblenden", G::Hide}},
      {88, {"Ansicht um 90° drehen", G::Rotate}},
      {89, {"Anzeige invertieren / neu aufbauen", G::Invert}},
      {91, {"Optionen", G::Options}},
      {92, {"Historie", G::History}},
      {93, {"Taschenrechner", G::Calculator}},
      {94, {"Telnet", G::Telnet}},
      {95, {"CMD Shell", G::Terminal}},
      {97, {"E-Mail", G::Mail}},
      {98, {"Handbuch", G::Book}},
      {99, {"In die Zwischenablage kopieren (Panel)", G::Copy}},
      {100, {"Sichern / einfügen", G::Disk}},
      {101, {"Kopieren", G::Copy}},
      {107, {"Schrankfunktionen", G::RackFunctions}},
      {108, {"Import / Auftrag geparkt", G::Import}},
      {109, {"Export", G::ExportBox}},
      {110, {"Übernehmen (Typ)", G::Apply}},
      {111, {"Übernehmen (leer)", G::ApplyEmpty}},
      {112, {"Bearbeiten / Ziel zuweisen", G::Edit}},
      {113, {"XML Export/Import", G::TextDoc}},
      {115, {"Verknüpfung (Link)", G::Link}},
      {117, {"HTML-Dokument mit Links", G::HtmlLink}},
      {119, {"Ziel", G::Target}},
      {120, {"Pfeil", G::ArrowRight}},
      {123, {"Eigener PC", G::OwnPc}},
      {124, {"IP-Fehler", G::PcError}},
      {125, {"Computer", G::Pc}},
  };
  return t;
}

// ---- The scanner ----

constexpr int kScannerCount = 136;

// The numbering is independent of the main table: index 5 is "Scannen" here and "Mandant" there.
// The jump from 48 to 109 is filled with placeholders, which keeps the high indexes in their
// places.
const Table& ScannerTable() {
  static const Table t = {
      {0, {"Optionen", G::Options}},
      {1, {"Debug", G::Debug}},
      {2, {"Hilfe", G::Help}},
      {3, {"Suchen", G::Search}},
      {4, {"Listen", G::List}},
      {5, {"Scannen", G::Scan}},
      {7, {"Zugriffsschutz", G::LockClosed}},
      {10, {"Clienten", G::PrepareAll}},
      {11, {"Handbuch", G::Book}},
      {12, {"Information", G::Info}},
      {13, {"Netzwerk", G::Network}},
      {14, {"E-Mail", G::Mail}},
      {16, {"Ordner", G::Folder}},
      {17, {"Beenden", G::Exit}},
      {18, {"Aufklappen (Pfeil)", G::DropArrow}},
      {19, {"Rechner", G::Calculator}},
      {20, {"Scanliste sichern", G::Disk}},
      {21, {"Einträge", G::Entries}},
      {22, {"CMD Shell", G::Terminal}},
      {23, {"Statusfeld: Zustand 0", G::PanelState}},
      {24, {"Statusfeld: Scan läuft", G::PanelBusy}},
      {25, {"Hauptprogramm aufrufen", G::Program}},
      {26, {"Eintrag abfragen", G::Query}},
      {27, {"Informationen zum Hauptprogramm", G::Info}},
      {28, {"Datenbank nicht verbunden", G::DbOff}},
      {29, {"Datenbank verbunden", G::DbOn}},
      {30, {"Verbindung neu aufbauen", G::Refresh}},
      {31, {"Datenbankkonfiguration", G::Database}},
      {32, {"SQL-Suche", G::Sql}},
      {37, {"Computer", G::Computer}},
      {38, {"Computer (Eigenschaften)", G::Computer}},
      {39, {"Server/PC vorbereiten", G::Prepare}},
      {40, {"Alle Server/PC vorbereiten", G::PrepareAll}},
      {41, {"Telnet", G::Telnet}},
      {42, {"Domänen / geschütztes Indexfeld", G::Domain}},
      {43, {"Server-/PC-Liste", G::Servers}},
      {44, {"Drucker", G::Printer}},
      {45, {"Sortierung aufsteigend", G::SortUp}},
      {46, {"Sortierung absteigend", G::SortDown}},
      {48, {"Adressen", G::Address}},
      {109, {"Benutzer", G::Users}},
      {110, {"Gerätetypen", G::Types}},
      {112, {"Feld Status", G::StatusField}},
      {135, {"Verknüpfung (Link)", G::Link}},
  };
  return t;
}

// ---- The database editor ----

// The main list as the editor holds it: its connection lights are 46 (green) and 47 (red).
const Table& EditorMainTable() {
  static const Table t = [] {
    // A copy, so the change below does not reach the shared main table. Later additions to
    // MainTable turn up in the editor without further work, except at index 47.
    Table m = MainTable();
    // Replaces the whole entry, text and glyph, so the HTML picture that the main list shows at 47
    // is not available in the editor's copy.
    m[47] = {"Datenbank nicht verbunden (Signal rot)", G::LightOff};
    return m;
  }();
  return t;
}

// One more than the highest index in the table below, 44.
constexpr int kEditorCount = 45;

const Table& EditorTable() {
  static const Table t = {
      {0, {"Datenbank verbinden", G::DbOn}},
      {2, {"Datenbankstatus", G::Database}},
      {3, {"Information", G::Info}},
      {5, {"Profil laden / Ordner", G::Folder}},
      {10, {"E-Mail", G::Mail}},
      {11, {"Netzwerk", G::Network}},
      {14, {"Profil sichern", G::Disk}},
      {15, {"Anzeige kopieren", G::Copy}},
      {16, {"Zwischenablage", G::Clipboard}},
      {17, {"Benutzerverwaltung", G::Users}},
      {19, {"Zugriffsschutz", G::LockClosed}},
      {20, {"Rechner", G::Calculator}},
      {23, {"Sortierung aufsteigend", G::SortUp}},
      {24, {"Sortierung absteigend", G::SortDown}},
      {25, {"Optionen Drucken", G::Print}},
      {27, {"Zugangsdaten", G::DbConfig}},
      {28, {"Tabellenfunktionen", G::Tables}},
      {29, {"Feldfunktionen", G::Fields}},
      {30, {"Datenfunktionen", G::Records}},
      {40, {"Handbuch", G::Book}},
      {41, {"Verbindung neu aufbauen", G::Refresh}},
      {44, {"SQL-Suche", G::Sql}},
  };
  return t;
}

// Index 11 is the last entry; 10 is not assigned and shows a placeholder in the toolbar list.
constexpr int kEditorToolbarCount = 12;

const Table& EditorToolbarTable() {
  static const Table t = {
      {0, {"Datenbankkonfiguration", G::DbConfig}},
      {1, {"Datenbank getrennt", G::DbOff}},
      {2, {"Datenbank verbinden/trennen", G::DbOn}},
      {3, {"Tabellen", G::Tables}},
      {4, {"Felder", G::Fields}},
      {5, {"Datensätze", G::Records}},
      {6, {"Schutz", G::Protect}},
      {7, {"Optionen", G::Options}},
      {8, {"Hilfe", G::Help}},
      {9, {"SQL-Suche", G::Sql}},
      {11, {"Debug", G::Debug}},
  };
  return t;
}

}  // namespace

// The pictures are drawn on the first call, and later calls return the same pointer. The static
// unique_ptr owns the list, so callers must not delete it. The other list functions below work in
// the same way.
TImageList* MainSymbols() {
  static std::unique_ptr<TImageList> list = Build(MainTable(), kMainCount);
  return list.get();
}
// Reads the table alone and does not cause the pictures to be drawn, so it can be called before
// MainSymbols.
String SymbolMeaning(int index) { return MeaningIn(MainTable(), kMainCount, index); }

TImageList* ScannerSymbols() {
  static std::unique_ptr<TImageList> list = Build(ScannerTable(), kScannerCount);
  return list.get();
}
String ScannerSymbolMeaning(int index) { return MeaningIn(ScannerTable(), kScannerCount, index); }

// A separate list of the same length as the main one, so indexes can be used with either; the
// pictures differ at 47.
TImageList* EditorMainSymbols() {
  static std::unique_ptr<TImageList> list = Build(EditorMainTable(), kMainCount);
  return list.get();
}
String EditorMainSymbolMeaning(int index) { return MeaningIn(EditorMainTable(), kMainCount, index); }

TImageList* EditorSymbols() {
  static std::unique_ptr<TImageList> list = Build(EditorTable(), kEditorCount);
  return list.get();
}
String EditorSymbolMeaning(int index) { return MeaningIn(EditorTable(), kEditorCount, index); }

TImageList* EditorToolbarSymbols() {
  static std::unique_ptr<TImageList> list = Build(EditorToolbarTable(), kEditorToolbarCount);
  return list.get();
}
String EditorToolbarSymbolMeaning(int index) { return MeaningIn(EditorToolbarTable(), kEditorToolbarCount, index); }

TImageList* RailSymbols() {
  // The lambda lets several statements initialise the static, so they run once, on the first call.
  // The list holds a single picture, at index 0, of 5 x 5 pixels, so Build with its fixed 16 x 16
  // size cannot be used.
  static std::unique_ptr<TImageList> list = [] {
    auto l = std::make_unique<TImageList>(5, 5);
    TBitmap bmp;
    bmp.SetSize(5, 5);
    Painter p{bmp.Canvas};
    p.Fill(0, 0, 4, 4, SymbolKeyColor);
    // A square mounting hole of the rack rail.
    p.Box(0, 0, 4, 4, kGrey, kDark);
    p.Px(2, 2, kInk);
    // Resets the four corner pixels to the key colour, so the hole gets rounded corners. This has
    // to come after the box, which paints all 25 pixels, and before AddMasked.
    for (int c : {0, 4})
      for (int r : {0, 4}) p.Px(c, r, SymbolKeyColor);
    l->AddMasked(&bmp, SymbolKeyColor);
    return l;
  }();
  return list.get();
}
