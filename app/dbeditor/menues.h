#pragma once
// The database editor's main menu, tool bar and date and time pop-ups: their items, the drawing of
// items and buttons, the date ranges, the copy of the shown display and the outside programs (through
// the launcher: folders, documents and addresses open with the desktop's programs).
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

namespace dbeditor {

// The dates ("yyyy-mm-dd") of range number Bereich seen from Heute: 0 yesterday, 1 today, 5 the ISO
// week (Monday to Sunday), 6 the month, 7 the year, 10 the ISO week before, 11 the month before,
// 12 the year before; any other number today and today.
void DatumsBereich(int Bereich, TDateTime Heute, String& Von, String& Bis);

// Text and background of a menu item by its name (the first matching family).
struct MenueFarbe {
  TColor Schrift, Grund;
};
MenueFarbe MenuePunktFarbe(const String& Name);
// Background of a tool-bar button by its name.
TColor SymbolleistenGrund(const String& Name);

// The mail link to the maker's support (`maillink::Anfrage`): its body's lines end in CR LF, the last
// is "?".
String SupportMailLink(const String& Adresse, const String& Programm, const String& Version);

}  // namespace dbeditor
