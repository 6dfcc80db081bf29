#pragma once
// Rack addresses of devices: "<rack>:<panel>:<port>", or the older form without separators after a
// dotted rack name ("S01.001AA12"). Split either form and add a rack to a rack choice list.
#include "platform/vcl/core/types.h"

class TObject;

// Mode 0 (and unknown modes) the rack, 1 the panel, 2 the port, 5 "|rack|panel|port|rest|",
// 6 the colon form, 7 "panel:port", 50 as 5 with the old form accepted without a dot.
// AddFlag 1 adds the rack, with its location from the rack selection list, to the items of
// Liste (a combo or list box) unless that item exists. Empty result for an empty address.
String frm1_cb3_Schrank(int Modus, int AddFlag, const String& Adresse, TObject* Liste);

// A rack's place in its group as the group band and the rack labels show it: field 6 of the rack
// record (trimmed) followed by ". Position", which the rack editor stores with the field already
// ("1. Position"); such a field is shown as it is, not as "1. Position. Position".
String GruppenPosition(const String& Feld6);
