#pragma once
// The check every shared test fixture makes when a test ends: the headless backend recorded no
// script failure (an unexpected box, dialog, popup or modal form under a Fail... setting, also one
// that a handler's guard might have swallowed), every scripted answer was used, and no by-name
// look-up used a name that no caller's table lists (app/foundation/byname.h). A box the test
// neither answered nor read fails the test in every test program (tests/support/boxenwache.cpp).
#include <gtest/gtest.h>

#include "app/foundation/byname.h"
#include "platform/vcl/forms/vcl.h"

inline void ExpectCleanScript() {
  for (const String& f : Headless()->Failures) ADD_FAILURE() << "script failure: " << f;
  EXPECT_TRUE(Headless()->ScriptDone()) << "a scripted answer was not used";
  for (const String& n : UnlistedByName()) ADD_FAILURE() << "by-name look-up of a name no table lists: " << n;
  UnlistedByName().clear();
}
