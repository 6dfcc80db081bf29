#pragma once
// The network area's entries of the opener table (the client thread's cycle, the program update,
// the help-desk link) and the main window's online check; the program start calls it once.
void NetzOeffnerEintragen();
