#pragma once
// Helpers shared by the source files of the device tab's detail pages.
#include "app/mainwindow/devicetab/devicedata.h"
#include "app/mainwindow/devicetab/devicetab_intern.h"
#include "app/mainwindow/devicetab/details.h"

namespace geraetetab {

// Opens a text or RTF file that the program wrote in the desktop's viewer (through the launcher);
// a file that cannot be opened is reported in the status log.
void TextZeigen(const String& datei);

}  // namespace geraetetab
