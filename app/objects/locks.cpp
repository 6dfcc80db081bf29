// Record locks and protection: the state of a record's protection column, shown next to the
// device tab's field grid.
#include "app/foundation/pipe.h"
#include "app/objects/devicetab.h"
#include "app/objects/programstate.h"
#include "app/objects/records.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

// SperrtextLesen wants this text at the very end, SchlossFunktionen accepts it anywhere in the
// column. If it changes, locks stored with the old wording count as plain protection (state 1).
const char* const kMarker = " - wird zur Zeit bearbeitet";
const char* const kSystemeintrag = "__Systemeintrag__";

// An empty part counts as not contained, although find would report it at position 0; otherwise a
// missing user or computer name would match every lock text.
bool Enthaelt(const String& text, const String& teil) { return !teil.empty() && text.find(teil) != String::npos; }

}  // namespace

// Splits "A > 1  (PC: P) - wird zur Zeit bearbeitet" into "A" and "P": the arrow is at 1, the
// computer label at 5, so the name starts at 12 and ends before the bracket at 13. The outputs are
// written only on success.
bool objekte::SperrtextLesen(const String& text, String& benutzer, String& computer) {
  const String t = Trim(text);
  const String ende = String(")") + kMarker;
  if (t.size() < ende.size() || t.compare(t.size() - ende.size(), ende.size(), ende) != 0) return false;
  const size_t pfeil = t.find(" > ");
  const size_t pc = t.rfind("  (PC: ");
  if (pfeil == String::npos || pc == String::npos || pc < pfeil + 3) return false;
  benutzer = t.substr(0, pfeil);
  computer = t.substr(pc + 7, t.size() - ende.size() - (pc + 7));
  return true;
}

// Returns 0 for unprotected, 1 for protected, 2 for being edited, and -1 for another mode or after
// an exception. Mode 1 derives the protection from the record; mode 0 takes Geschuetzt, so false
// gives state 0 even when the column holds a text.
int SchlossFunktionen(int Modus, bool Geschuetzt, const String& Datensatz) {
  TForm1& f = objekte::Programm();
  try {
    const String rec = Datensatz.empty() ? String(f.frm1_grdGeraet->Cells[1][0]) : Datensatz;
    const String name = DateiPipe(1, 1, rec, "!!");
    const String schutz = DateiPipe(1, 61, rec, "!!");
    const String computer = Trim(f.frm1_lblPCName->Caption());
    const String benutzer = DateiPipe(1, 1, f.zAktBenutzer, "!!");

    int ergebnis = -1;
    int zustand = 0;
    bool geschuetzt = false;
    if (Modus == 0 || Modus == 1) {
      geschuetzt = Modus == 1 ? (name == kSystemeintrag || !schutz.empty()) : Geschuetzt;
      zustand = !geschuetzt ? 0 : (schutz.find(kMarker) != String::npos ? 2 : 1);

      TColor panel = RGB(238, 255, 238), schrift = TColor(8421504);
      int symbol = 48;
      String text = "Kein " + f.zObjektMehrzahl + "schutz vorhanden.";
      if (zustand == 1) {
        panel = clRed;
        schrift = clRed;
        symbol = 75;
        text = f.zObjektMehrzahl + " gesperrt: " + schutz;
      } else if (zustand == 2) {
        // Own lock: the text names this user on this computer. A text of the usual form is read
        // field by field; only a text of another form is searched for both names.
        String sb, sc;
        // The exact comparison keeps "Anna" on "PC1" from taking a lock of "Annabel" on "PC12" for
        // her own. Only the colours depend on the result; the state stays 2.
        const bool eigen = objekte::SperrtextLesen(schutz, sb, sc)
                               ? (!benutzer.empty() && sb == benutzer && !computer.empty() && sc == computer)
                               : (Enthaelt(schutz, computer) && Enthaelt(schutz, benutzer));
        symbol = 76;
        text = schutz;
        panel = eigen ? RGB(238, 255, 238) : clRed;
        schrift = eigen ? (f.oDebug ? TColor(16711680) : TColor(8421504)) : clRed;
      }
      f.frm1_lbl1_SchutzInfo->Font->Color = schrift;
      f.frm1_lbl1_SchutzInfo->Caption = text;
      f.frm1_imgSymbole->GetBitmap(symbol, f.frm1_img1_Schloss->Picture->Bitmap());
      f.frm1_img1_Schloss->Picture->Bitmap()->Transparent = true;
      f.frm1_img1_Schloss->Repaint();
      f.frm1_pan1_Schloss->Color = panel;
      ergebnis = zustand;
    }
    // Other modes arrive here with state 0: tags and hints are renewed, while caption, colours and
    // picture stay as they were.
    f.frm1_pan1_Schloss->Tag = zustand;
    f.frm1_img1_Schloss->Tag = zustand;
    f.frm1_pan1_Schloss->Hint = schutz;
    f.frm1_img1_Schloss->Hint = schutz;
    if (f.oDebug && ergebnis >= 0)
      Application->MessageBox("Funktionen::SchlossFunktionen\r\rBool Schutz o1: " + String(geschuetzt ? "-1" : "0") +
                                  "\r\rHint Symbol: " + schutz,
                              "Information", MB_OK);
    return ergebnis;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Funktionen::SchlossFunktionen()", MB_OK | MB_ICONERROR);
    return -1;
  }
}
