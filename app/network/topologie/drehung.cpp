// The rotation of the topology circle (tab "Anzeige"): the track bar and the angle field, the timer
// that draws the new rotation, and "Markierten Schrank nach oben setzen".
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/network/topologie/lageplandaten.h"
#include "app/network/topologie/topologie.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

void TForm24::DrehungBauen() {
  auto klick = [this](void (TForm24::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm24_trb2_Drehen->Hint = "Kreisdrehung 0...360°";
  frm24_ed2_Grad->Hint = "Direkte Angabe einer Drehung in 0...360°";
  frm24_ed2_Grad->ShowHint = true;
  frm24_img2_Drehen->Hint = "Markierten Schrank nach oben setzen";
  // One second between ticks: dragging the track bar through many angles leads to a few drawings
  // and not to one for each angle.
  frm24_tmr2_Drehen->Interval = 1000;
  frm24_tmr2_Drehen->OnTimer = klick(&TForm24::frm24_tmr2_DrehenTimer);
  frm24_trb2_Drehen->OnChange = klick(&TForm24::frm24_trb2_DrehenChange);
  frm24_ed2_Grad->OnChange = klick(&TForm24::frm24_ed2_GradChange);
  frm24_ed2_Grad->OnEnter = klick(&TForm24::frm24_ed2_GradEnter);
  frm24_ed2_Grad->OnKeyPress = [this](TObject* s, char& k) { frm24_ed2_GradKeyPress(s, k); };
  frm24_img2_Drehen->OnClick = klick(&TForm24::frm24_img2_DrehenClick);
}

void TForm24::frm24_ed2_GradEnter(TObject*) { frm24_ed2_Grad->SelectAll(); }

void TForm24::frm24_ed2_GradKeyPress(TObject*, char& Key) {
  // A key of 0 is dropped by the edit field, so only characters accepted by Zifferntaste arrive in
  // it.
  if (!lageplan::Zifferntaste(Key)) Key = 0;
}

// Field and track bar update each other. Typing "45" moves the bar to 45; the bar's own change
// event then finds "45" already in the field and writes nothing, which ends the exchange.
void TForm24::frm24_ed2_GradChange(TObject*) {
  int wert = 0;
  const String text = frm24_ed2_Grad->Text();
  const String neu = lageplan::GradText(text, wert);
  // Written only if GradText corrected the input. Assigning the text raises this event again, and
  // the nested call must find nothing left to correct.
  if (neu != text) frm24_ed2_Grad->Text = neu;
  frm24_trb2_Drehen->Position = wert;
  frm24_tmr2_Drehen->Enabled = true;
}

void TForm24::frm24_trb2_DrehenChange(TObject*) {
  const String text = IntToStr(frm24_trb2_Drehen->Position);
  if (String(frm24_ed2_Grad->Text()) != text) frm24_ed2_Grad->Text = text;
  frm24_tmr2_Drehen->Enabled = true;
}

void TForm24::frm24_tmr2_DrehenTimer(TObject*) {
  // Changes between two ticks are drawn together; a tick that finds the rotation drawn does nothing.
  if (frm24_trb2_Drehen->Position == iDrehung) return;
  // Switched off before the drawing so that no further tick starts a second one meanwhile. The
  // next change of field or bar switches it on again.
  frm24_tmr2_Drehen->Enabled = false;
  // Stored before the refresh, so the comparison above finds this angle done from now on.
  iDrehung = frm24_trb2_Drehen->Position;
  frm24_btn2_AktuellClick(nullptr);
}

void TForm24::frm24_img2_DrehenClick(TObject*) {
  RunGuarded("TForm24::frm24_img2_DrehenClick()", [&] {
    const String name = Schrankname(frm24_ed1_Schrank->Text());
    if (name.empty()) {
      ShowMessage("Bitte markieren Sie erst im Reiter Vorgaben einen Schrank.");
      frm24_tabReiter->ActivePageIndex = 0;
      // In the VCL, setting the page index by code does not raise the change event, so the handler
      // is called by hand.
      frm24_tabReiterChange(nullptr);
      // SetFocus raises an exception on a control that cannot take the focus, for example a
      // disabled one.
      if (frm24_clb1_Schrank->CanFocus()) frm24_clb1_Schrank->SetFocus();
      return;
    }
    int k = -1;
    // The search stops at the first match because k is then no longer negative. A missing list
    // ends it at once, k stays -1 and nothing is changed.
    for (int i = 0; frm24_slTopologie && i < frm24_slTopologie->Count && k < 0; ++i)
      if (DateiPipe(1, 1, frm24_slTopologie->Strings[i], "") == name) k = i;
    if (k < 0) return;
    // Set before the bar and the field: their change events start the timer, and its tick then
    // finds bar and iDrehung equal at 90. The picture is drawn once, by the call at the end.
    iDrehung = 90;
    frm24_trb2_Drehen->Position = 90;
    frm24_ed2_Grad->Text = "90";
    if (k > 0) {
      // The marked rack changes places with the first one: with k = 3, entries 0 and 3 are swapped
      // and the others keep their order.
      frm24_slTopologie->Exchange(0, k);
      // The two lists belong together by index, so the same swap is made here, provided this list
      // reaches as far as k.
      if (k < frm24_slVerbindungen->Count) frm24_slVerbindungen->Exchange(0, k);
    }
    Application->ProcessMessages();
    frm24_btn2_AktuellClick(nullptr);
  });
}
