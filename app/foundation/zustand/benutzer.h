#pragma once
// Program state: the logged-in user, the user list and the workstations seen.
#include "platform/vcl/core/types.h"

class TStringList;

struct UserState {
  String zAktBenutzer;  // user record of the logged-in user, unscrambled
  int iAktBenutzer = -1;
  TStringList* frm1_slBenutzer = nullptr;
  bool oPasswort = false;
  String zClientNamen;
};
