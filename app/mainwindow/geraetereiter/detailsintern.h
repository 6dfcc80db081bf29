#pragma once
// Helpers shared by the source files of the device tab's detail pages.
#include "app/mainwindow/geraetereiter/details.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"

namespace geraetetab {

// Opens a text or RTF file that the program wrote in the desktop's viewer (through the launcher);
// a file that cannot be opened is reported in the status log.
void TextZeigen(const String& datei);

}  // namespace geraetetab
