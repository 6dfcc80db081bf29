#pragma once
// Common controls of this layer.
#include "platform/vcl/forms/controls.h"

enum TCommonAVI {
  aviNone, aviFindFolder, aviFindFile, aviFindComputer, aviCopyFiles, aviCopyFile, aviRecycleFile,
  aviEmptyRecycle, aviDeleteFile
};

// An animation; here a running/stopped state with a frame counter the screen backend turns into a
// spinner.
class TAnimate : public TWinControl {
 private:
  bool GetActive() const { return active_; }
  void SetActive(bool v);
 public:
  explicit TAnimate(TComponent* AOwner);
  VCL_PROPERTY(TAnimate, bool, Active, GetActive, SetActive);
  TCommonAVI CommonAVI = aviNone;
  String FileName;
  int Repetitions = 0;
  bool Center = true;
  bool Transparent = true;
  TNotifyEvent OnOpen;
  TNotifyEvent OnClose;
  TNotifyEvent OnStart;
  TNotifyEvent OnStop;
  void Play(int FromFrame, int ToFrame, int Count);
  void Stop() { Active = false; }
  void Reset() { frame_ = 0; Changed(); }
  // Advances the animation by one frame while it runs (the screen backend's spinner tick).
  void StepFrame();
  int Frame() const { return frame_; }

 private:
  bool active_ = false;
  int frame_ = 0;
};
