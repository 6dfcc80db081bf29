#pragma once
// Ports of an active component, read from the component editor's loaded component list.
#include "platform/vcl/core/types.h"

// Mode 1: the number of ports; 2: the count, "|" and each port ID followed by "|"; 3: the same
// with "Port/" (copper) or "LWL/" (fibre) before each ID. Name: the component's name, optionally
// with a "Komp_<h>HE_" prefix. Other modes, an empty name or an unknown component: "".
String AK_Komponenten(int Modus, int Nummer, const String& Name, const String& Text);
