// The database editor's client registry over the shared one.
#include "app/dbeditor/clienten.h"

#include "app/foundation/clienten.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"

namespace dbeditor {

String Clienten(int Modus, int, const String&, TStrings* Liste) {
  if (Modus == 1) {
    ProgramWindow* f = Program();
    const String datei = f->zKonfigPfad + "Client_" + ::Clienten(0) + ".dat";
    if (FileExists(datei)) {
      TStringList inhalt;
      inhalt.Text = LoadFileData(datei);
      const String version = inhalt.Count > 0 ? DateiPipe(1, 4, inhalt.Strings[0], "!!") : String();
      // iVersion counts from 0 and the fields from 1, so iVersion 0 is compared with field 1. An
      // empty list, an empty version field or an equal version goes on to the shared function, as
      // do all other modes.
      if (!version.empty() && version != DateiPipe(1, f->iVersion + 1, f->zVersionen, "!!")) return datei;
    }
  }
  return ::Clienten(Modus, Liste);
}

}  // namespace dbeditor
