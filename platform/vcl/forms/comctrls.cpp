#include "platform/vcl/forms/comctrls.h"

TAnimate::TAnimate(TComponent* AOwner) : TWinControl(AOwner) {
  ParentColor = true;
  SetBounds(0, 0, 100, 80);
}

void TAnimate::SetActive(bool v) {
  if (v == active_) return;
  active_ = v;
  Changed();
  if (v && OnStart) OnStart(this);
  if (!v && OnStop) OnStop(this);
}

void TAnimate::Play(int FromFrame, int /*ToFrame*/, int Count) {
  frame_ = FromFrame > 0 ? FromFrame - 1 : 0;
  Repetitions = Count;
  Active = true;
}

void TAnimate::StepFrame() {
  if (!active_) return;
  ++frame_;
  Changed();
}
