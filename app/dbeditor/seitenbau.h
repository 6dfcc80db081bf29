#pragma once
// Pieces the pages of the database editor's main window share: the clickable symbols, the option
// lists shown and hidden by their symbol, and the main window's save dialog asked for a file.
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/controls.h"

class TCheckListBox;
class TImage;
class TSaveDialog;

namespace dbeditor {

// Shows the option list when hidden (over the page's other controls), hides it when shown.
void OptionenUmschalten(TCheckListBox* Liste);

// The save dialog with title, first folder, filter and proposed name; the chosen file, or "" when
// cancelled or for a name of 4 characters or fewer.
String DateiZumSichern(TSaveDialog* Dialog, const String& Titel, const String& Ordner, const String& Filter,
                       const String& Vorschlag);

}  // namespace dbeditor
