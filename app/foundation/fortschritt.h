#pragma once
// The progress window (unit Balkenanzeige): one small window over the main window with an
// hourglass, a line of text and a progress bar, shared by every long loop of the program.
#include "platform/vcl/forms/vcl.h"

class TProgressBar;

class TForm99 : public TForm {
 public:
  explicit TForm99(TComponent* AOwner);
  ~TForm99() override;

  TImage* frm99_imgSanduhr;
  TLabel* frm99_lblInfo;
  TProgressBar* frm99_proBalken;

  // Maximum and step size of the last opening.
  int iMaximum = 0;
  int iSchritt = 1;
};

extern TForm99* Form99;

// Mode 0: open (or reset) the window for Wert items, a step of Prozent percent of them (0 = 5) and
// the activity Text (shown with "..."); mode 1: move the bar to Wert, with Text "!" pending
// messages run afterwards; mode 2: hide the window. Returns 1, 0 after a failure box.
int BalkenAnzeige(int Modus, int Wert, int Prozent, const String& Text);
