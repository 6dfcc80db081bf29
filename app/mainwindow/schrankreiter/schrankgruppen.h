#pragma once
// The table schrankgruppen: one row per distinct rack group, rewritten after every rebuild of the
// rack selection list.
#include "platform/vcl/core/classes.h"

class TRichEdit;

// Replaces the rows of schrankgruppen by `gruppen` as one whole set in one transaction (its row
// locks, no named lock; a refill that loses a conflict runs once more), so that two workstations
// refilling at once leave one complete set behind. Failures go to the status log; false then.
bool SchrankgruppenSchreiben(const TStringList& gruppen, TRichEdit* log, bool debug);
