#pragma once
// Answers the patch dialog like a user: waits for its start, opens a row, picks rack, panel and
// port in the input panel, presses its buttons. Every step goes through the headless backend's
// simulated input.
#include <gtest/gtest.h>

#include "app/patches/geraetpatch/geraetpatch.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

namespace patchdriver {

// The start timer has run: the grid holds the device's rows.
inline void Starten() { Headless()->AdvanceClock(250); }

// Clicks the item of a list box as a user does (scrolled to the top first); false when missing.
inline bool Waehle(TListBox* lb, const String& text) {
  const int i = lb->Items->IndexOf(text);
  if (i < 0) return false;
  lb->TopIndex = i;
  return Headless()->Click(lb, 10, (i - lb->TopIndex) * lb->ItemHeight + lb->ItemHeight / 2);
}

// A double click on the rack cell of grid row r opens the input panel.
inline bool ZeileOeffnen(int r) {
  TStringGrid* g = velorin6::Form13->frm13_grdPatch;
  g->TopRow = std::max(1, std::min(r, g->RowCount - 1));
  const TRect c = g->CellRect(1, r);
  return Headless()->DblClick(g, c.Left + 5, c.Top + 5);
}

// The texts of the row records of rows 1 to n.
inline std::vector<String> Zeilen(int n = 25) {
  std::vector<String> z;
  for (int r = 1; r <= n; ++r) z.push_back(velorin6::Form13->frm13_grdPatch->Cells[0][r]);
  return z;
}

}  // namespace patchdriver
