#include "app/scanner/journal.h"

#include <exception>

#include "app/foundation/byname.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/journal.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace scanner {

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("scanner/journal.cpp", {
    Named<TRichEdit>("Form1", "frm1_rtf5_Logbuch"),
});
// clang-format on

// The colour of a kind's lines in the journal pane: black, green, grey.
TColor BerichtFarbe(int Art) {
  switch (Art) {
    case 2: return clGreen;
    case 3: return clGray;
    default: return clBlack;
  }
}

}  // namespace

String BerichtDatei(int Art) {
  switch (Art) {
    case 1: return "Bericht_1_Allgemein.txt";
    case 2: return "Bericht_2_Eintragsdaten.txt";
    case 3: return "Bericht_3_Konfiguration.txt";
    default: return String();
  }
}

String BerichtMonatsdatei(int Art) {
  const ProgramWindow* f = Program();
  const String datei = BerichtDatei(Art);
  if (!f || datei.empty()) return String();
  return f->zBerichtePfad + ZeitStempel(8, "") + datei;
}

int BerichtFunktion(int Typ, int Art, const String& Text) {
  if (Typ < 1 || Typ > 3) return 1;
  try {
    ProgramWindow* f = Program();
    if (!f) throw Exception("Kein Hauptfenster");
    if (Typ == 1) {
      GetLauncher().OpenDocument(f->zBerichtePfad);
      return 1;
    }
    const String pfad = BerichtMonatsdatei(Art);
    if (pfad.empty()) throw EFCreateError("Keine Berichtsdatei für die Berichtsart " + IntToStr(Art));
    if (Typ == 2) {
      GetLauncher().OpenDocument(pfad);
      return 1;
    }
    const String zeile = BerichtZeile(ZeitStempel(1, ""), Text);
    BerichtAnhaengen(pfad, zeile);
    Application->ProcessMessages();
    if (auto* pane = Element<TRichEdit>(f->Window(), "frm1_rtf5_Logbuch"))
      TextRTF(0, BerichtFarbe(Art), 8, "Courier New", -1, pane, zeile);
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "FunktionenAllgemein::BerichtFunktion()", MB_OK);
    return 0;
  }
}

}  // namespace scanner
