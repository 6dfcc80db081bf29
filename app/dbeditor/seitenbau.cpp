// Pieces the pages of the editor's main window share.
#include "app/dbeditor/seitenbau.h"

#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"

namespace dbeditor {

void OptionenUmschalten(TCheckListBox* Liste) {
  Liste->Visible = !Liste->Visible;
  if (Liste->Visible) Liste->BringToFront();
}

String DateiZumSichern(TSaveDialog* Dialog, const String& Titel, const String& Ordner, const String& Filter,
                       const String& Vorschlag) {
  Dialog->Title = Titel;
  Dialog->InitialDir = Ordner;
  Dialog->Filter = Filter;
  Dialog->FileName = Vorschlag;
  if (!Dialog->Execute()) return String();
  const String datei = Dialog->FileName;
  return datei.size() <= 4 ? String() : datei;
}

}  // namespace dbeditor
