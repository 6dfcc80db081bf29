/*
 * Gives bitmap buttons and speed buttons their click behaviour. A TBitBtn's kind is turned once,
 * in SetKind, into a caption, a modal result and a default or cancel role. Speed buttons of one
 * GroupIndex find each other through their common Parent, so a group cannot span two parents.
 */
#include "platform/vcl/forms/buttons.h"

#include "platform/vcl/forms/forms.h"

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {}

void TBitBtn::SetKind(TBitBtnKind k) {
  if (k == kind_) return;
  kind_ = k;
  struct KindInfo {
    const char* caption;
    int result;
  };
  // Indexed by the kind, so the rows must keep the order of TBitBtnKind: bkCancel is 2, and row 2
  // is "Abbrechen" with mrCancel.
  static const KindInfo info[] = {{"", mrNone},
                                  {"OK", mrOk},
                                  {"Abbrechen", mrCancel},
                                  {"&Hilfe", mrNone},
                                  {"&Ja", mrYes},
                                  {"&Nein", mrNo},
                                  {"&Schließen", mrNone},
                                  {"Abbrechen", mrAbort},
                                  {"&Wiederholen", mrRetry},
                                  {"&Ignorieren", mrIgnore},
                                  {"&Alle", mrAll}};
  if (k == bkCustom) return;
  Caption = info[k].caption;
  ModalResult = info[k].result;
  if (k == bkOK || k == bkYes) Default = true;
  if (k == bkCancel || k == bkNo) Cancel = true;
}

void TBitBtn::Click() {
  if (kind_ == bkClose) {
    if (TCustomForm* f = GetParentForm(this)) {
      // The click handlers run first, while the form is still open.
      TButton::Click();
      f->Close();
      return;
    }
  }
  TButton::Click();
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  set_caption_from_name_ = false;
  Color = clBtnFace;
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetDown(bool v) {
  if (GroupIndex == 0) v = false;
  if (v == down_) return;
  if (!v && !AllowAllUp) {
    // The last button of a group cannot be released unless AllowAllUp.
    bool other_down = false;
    if (TWinControl* p = Parent)
      for (int i = 0; i < p->ControlCount; ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(p->Controls[i]);
            b && b != this && b->GroupIndex == GroupIndex && b->down_)
          other_down = true;
    if (!other_down) return;
  }
  down_ = v;
  Changed();
  if (v)
    if (TWinControl* p = Parent)
      for (int i = 0; i < p->ControlCount; ++i)
        if (auto* b = dynamic_cast<TSpeedButton*>(p->Controls[i]);
            b && b != this && b->GroupIndex == GroupIndex && b->down_) {
          // Written directly: SetDown would also test AllowAllUp on the other button.
          b->down_ = false;
          b->Changed();
        }
}

void TSpeedButton::UserClick() {
  // Down is settled before Click(), so an OnClick handler reads the new state.
  if (GroupIndex != 0) {
    if (!down_)
      Down = true;
    else if (AllowAllUp)
      Down = false;
  }
  Click();
}
