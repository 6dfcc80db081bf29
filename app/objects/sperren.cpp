// Record locks and protection: the state of a record's protection column, shown next to the
// device tab's field grid.
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/objects/datensaetze.h"
#include "app/objects/geraeteanzeige.h"
#include "app/objects/programmzustand.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

namespace {

// Distinguishes a record being edited from one that is protected for good.
const char* const kMarker = " - wird zur Zeit bearbeitet";
const char* const kSystemeintrag = "__Systemeintrag__";

bool Enthaelt(const String& text, const String& teil) { return !teil.empty() && text.find(teil) != String::npos; }

}  // namespace

// Tells whether a lock text names both this user and this computer. For "u1 > u2  (PC: PC7)" the
// computer must be exactly "PC7" and the user either "u1" or "u2".
bool objekte::EigeneSperre(const String& text, const String& benutzer, const String& computer) {
  // An unknown user or computer can own no lock.
  if (benutzer.empty() || computer.empty()) return false;
  // "<stamp or user> > <user or name>  (PC: <computer>)...": read field by field, so that a name
  // that merely contains this user's or computer's name is no own lock.
  const String t = Trim(text);
  const size_t pfeil = t.find(" > ");
  const size_t pc = t.find("  (PC: ", pfeil == String::npos ? 0 : pfeil);
  // 7 is the length of "  (PC: ", so the computer name starts there and runs to the next closing
  // bracket.
  const size_t zu = pc == String::npos ? String::npos : t.find(')', pc + 7);
  if (pfeil != String::npos && zu != String::npos) {
    const String vorn = Trim(t.substr(0, pfeil));
    const String hinten = Trim(t.substr(pfeil + 3, pc - pfeil - 3));
    return t.substr(pc + 7, zu - pc - 7) == computer && (vorn == benutzer || hinten == benutzer);
  }
  // Texts without the arrow or the PC part have no fields to compare; here it is enough that both
  // names occur somewhere.
  return Enthaelt(t, computer) && Enthaelt(t, benutzer);
}

// Works out the lock state of a record and shows it. Mode 0 takes the protection from Geschuetzt,
// mode 1 derives it from the record. Both return 0 for free, 1 for protected or 2 for being
// edited. Other modes leave label, symbol and colour alone and return -1, as does an exception.
int SchlossFunktionen(int Modus, bool Geschuetzt, const String& Datensatz) {
  ProgramWindow& f = objekte::Programm();
  GeraeteAnzeige& r = objekte::Anzeige();
  try {
    // Without a record from the caller, the one in the field grid's cell 1,0 counts.
    const String rec = Datensatz.empty() ? String(r.frm1_grdGeraet->Cells[1][0]) : Datensatz;
    const String name = DateiPipe(1, 1, rec, "!!");
    const String schutz = DateiPipe(1, 61, rec, "!!");
    const String computer = kit::Computer();
    const String benutzer = kit::Benutzer();

    int ergebnis = -1;
    int zustand = 0;
    bool geschuetzt = false;
    if (Modus == 0 || Modus == 1) {
      // The system entry is protected even when its protection column is empty.
      geschuetzt = Modus == 1 ? (name == kSystemeintrag || !schutz.empty()) : Geschuetzt;
      // The marker is looked for only when the record counts as protected; in mode 0 with
      // Geschuetzt false the state is 0 whatever the column says.
      zustand = !geschuetzt ? 0 : (schutz.find(kMarker) != String::npos ? 2 : 1);

      TColor panel = farbe::kBlassgruen, schrift = clGray;
      int symbol = 48;
      String text = "Kein " + f.zObjektMehrzahl + "schutz vorhanden.";
      if (zustand == 1) {
        panel = clRed;
        schrift = clRed;
        symbol = 75;
        text = f.zObjektMehrzahl + " gesperrt: " + schutz;
      } else if (zustand == 2) {
        // Own lock: the text names this user on this computer.
        const bool eigen = objekte::EigeneSperre(schutz, benutzer, computer);
        symbol = 76;
        text = schutz;
        panel = eigen ? farbe::kBlassgruen : clRed;
        schrift = eigen ? (f.oDebug ? clBlue : clGray) : clRed;
      }
      r.frm1_lbl1_SchutzInfo->Font->Color = schrift;
      r.frm1_lbl1_SchutzInfo->Caption = text;
      kit::SymbolBitmap(r.frm1_img1_Schloss->Picture->Bitmap(), symbol);
      r.frm1_img1_Schloss->Picture->Bitmap()->Transparent = true;
      r.frm1_img1_Schloss->Repaint();
      r.frm1_pan1_Schloss->Color = panel;
      ergebnis = zustand;
    }
    // The state and the raw protection text are also left in Tag and Hint, in every mode; modes
    // other than 0 and 1 store state 0.
    r.frm1_pan1_Schloss->Tag = zustand;
    r.frm1_img1_Schloss->Tag = zustand;
    r.frm1_pan1_Schloss->Hint = schutz;
    r.frm1_img1_Schloss->Hint = schutz;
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
