#pragma once
// The IP address search of the main window: finds the device that holds an IPv4 address, written
// with three-digit parts or plainly. Mode (the Tag of frm1_MenuBearbeitenG_SucheIP, read and reset):
// 0 the user's search, 1 the input panel's duplicate check, which finds Tag 2 left on the item when
// the address is refused.

namespace ipsuche {
void SucheIPClick();
}
