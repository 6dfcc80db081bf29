/*
 * Builds the small waiting window once and drives it through BalkenAnzeige, which reaches it by
 * the global Form99. A caller opens it with mode 0, moves the bar with mode 1 and closes it with
 * mode 2; the window object survives closing and is set up afresh by the next opening. Because
 * there is one window, a second opening before the first is closed replaces its text, range and
 * position.
 */
#include "app/foundation/fortschritt.h"

#include <exception>

#include "app/foundation/programwindow.h"
#include "platform/vcl/forms/comctrls.h"

// The constructor does not set this pointer, so whoever creates the window must assign it before
// BalkenAnzeige is used with a valid mode.
TForm99* Form99 = nullptr;

namespace {

// A 16 x 16 hourglass: two glass triangles between a top and a bottom bar, sand in the lower half.
void DrawHourglass(TCanvas* c) {
  c->Brush->Color = clWhite;
  c->FillRect(TRect(0, 0, 16, 16));
  c->Pen->Color = clBlack;
  c->Brush->Color = clWhite;
  c->Polygon({TPoint(3, 2), TPoint(12, 2), TPoint(8, 8), TPoint(12, 13), TPoint(3, 13), TPoint(7, 8)});
  c->Brush->Color = TColor(0x0080C0E0);
  c->Polygon({TPoint(5, 12), TPoint(10, 12), TPoint(8, 10), TPoint(7, 10)});
  c->Brush->Color = clBlack;
  // The bars are drawn last so that they cover the ends of the glass outline.
  c->FillRect(TRect(2, 1, 14, 3));
  c->FillRect(TRect(2, 13, 14, 15));
}

}  // namespace

TForm99::TForm99(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form99";
  Caption = "Velorin 6";
  BorderStyle = bsSingle;
  // Without border icons there is no close button, so closing is left to mode 2.
  BorderIcons = TBorderIcons();
  FormStyle = fsStayOnTop;
  Position = poDefault;
  Color = clWhite;
  Font->Name = "Tahoma";
  Font->Size = 8;
  ClientWidth = 384;
  ClientHeight = 73;

  frm99_imgSanduhr = new TImage(this);
  frm99_imgSanduhr->Name = "frm99_imgSanduhr";
  frm99_imgSanduhr->Parent = this;
  frm99_imgSanduhr->SetBounds(8, 12, 16, 16);
  frm99_imgSanduhr->Cursor = crHourGlass;
  DrawHourglass(frm99_imgSanduhr->Canvas);

  frm99_lblInfo = new TLabel(this);
  frm99_lblInfo->Name = "frm99_lblInfo";
  frm99_lblInfo->Parent = this;
  frm99_lblInfo->AutoSize = false;
  frm99_lblInfo->SetBounds(30, 8, 345, 26);
  frm99_lblInfo->Layout = tlCenter;
  frm99_lblInfo->Font->Name = "Tahoma";
  frm99_lblInfo->Font->Size = 8;
  frm99_lblInfo->Font->Color = TColor(0x000000D0);  // red 208
  frm99_lblInfo->Caption = "Bitte warten...";

  frm99_proBalken = new TProgressBar(this);
  frm99_proBalken->Name = "frm99_proBalken";
  frm99_proBalken->Parent = this;
  frm99_proBalken->SetBounds(8, 40, 365, 17);
  frm99_proBalken->Smooth = true;
  frm99_proBalken->Min = 0;
}

TForm99::~TForm99() {
  // Cleared only when it points to this window, so destroying another instance leaves the shared
  // one reachable.
  if (Form99 == this) Form99 = nullptr;
}

int BalkenAnzeige(int Modus, int Wert, int Prozent, const String& Text) {
  try {
    // An unknown mode counts as success and does not need the window.
    if (Modus < 0 || Modus > 2) return 1;
    if (!Form99) throw Exception("Das Fortschrittsfenster ist nicht angelegt");
    TForm99* f = Form99;
    switch (Modus) {
      case 0: {
        f->iMaximum = Wert;
        int step = 1;
        // The integer division comes first: 250 items at the default 5 percent give 2 * 5 = 10.
        // Below 100 items it gives 0, which the next line raises to 1.
        if (Wert > 0) step = (Wert / 100) * (Prozent == 0 ? 5 : Prozent);
        if (step < 1) step = 1;
        f->iSchritt = step;
        ProgramWindow* w = Program();
        f->Caption = w ? w->zProgTitel : String("Velorin 6");
        f->frm99_lblInfo->Caption = Text + "...";
        f->frm99_proBalken->Step = step;
        f->frm99_proBalken->Max = Wert;  // a maximum below 0 is refused here
        f->frm99_proBalken->Position = 0;
        if (w) {
          f->Left = w->Window()->Left + 100;
          f->Top = w->Window()->Top + 100;
        }
        f->Show();
        // Lets the window paint before the caller's loop keeps the program busy.
        Application->ProcessMessages();
        break;
      }
      case 1:
        f->frm99_proBalken->Position = Wert;
        if (Text == "!") Application->ProcessMessages();
        break;
      case 2: f->Close(); break;
    }
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    // Passed on to the caller instead of ending in a message box and the result 0.
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "FunktionAllgemein: BalkenAnzeige()", MB_OK | MB_ICONERROR);
    return 0;
  }
}
