// Pieces the pages of the editor's main window share, and the key filter of the statement masks of
// the records and export pages.
#include "app/dbeditor/seitenbau.h"

#include <algorithm>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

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

void TForm1::frm1_ed5_MaskeKeyPress(TObject* Sender, char& Key) {
  // Only typing is filtered: text set by the program or pasted keeps its characters.
  if (Key >= 32 || Key < 0) {
    Key = ASCII_Korrektur(0, Key, "");
    if (Key == 0 && !MaskeGefiltert(Sender, false)) gefilterteMasken.push_back(Sender);
  }
}

bool TForm1::MaskeGefiltert(const TObject* Maske, bool Vergessen) {
  const auto it = std::find(gefilterteMasken.begin(), gefilterteMasken.end(), Maske);
  if (it == gefilterteMasken.end()) return false;
  if (Vergessen) gefilterteMasken.erase(it);
  return true;
}

void TForm1::frm1_ed5_MaskeChange(TObject*) {
  if (auto* b = dynamic_cast<TButton*>(FindComponent("frm1_btn5_Export"))) b->Enabled = true;
}

}  // namespace dbeditor
