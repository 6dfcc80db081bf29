// The edit mode: its start with the lock written into SCHUTZ, its end with the own lock released,
// the edit look of the tab, and the undo list.
#include "app/foundation/farben.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/geraetereiter/geraetesperre.h"
#include "app/objects/datensaetze.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// UndoAnzeige appends the number of steps to this text; the end of an edit puts the bare text
// back.
const char* const kUndoHinweis = "Letzte Änderung rückgängig machen (Strg+R)";
// Menu items and tool buttons switched off during an edit, so that no other function can change
// the selection or the record meanwhile. They are looked up by name when needed.
const char* const kGesperrt[] = {"frm1_MenuBearbeiten",
                                 "frm1_MenuGeraet",
                                 "frm1_MenuListen",
                                 "frm1_MenuSchrank",
                                 "frm1_MenuNetze",
                                 "frm1_MenuAnalysen",
                                 "frm1_MenuVorlagen",
                                 "frm1_MenuMandanten",
                                 "frm1_MenuDatei_GeraetSichern",
                                 "frm1_MenuVorlagen_AktGeraet",
                                 "frm1_MenuVorlagen_SubAktGeraet",
                                 "frm1_symMandant",
                                 "frm1_symGeraet",
                                 "frm1_symSuchen",
                                 "frm1_symListe",
                                 "frm1_symSchrank",
                                 "frm1_symKonfig"};

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("geraetereiter/bearbeitungsmodus.cpp", {}, [](ByNameTable& t) {
  // Registers the names straight from the array, so a name added there is both locked and checked.
  // The array has to stay above this table.
  for (const char* name : kGesperrt) t.Add<TComponent>("Form1", name);
});

// A menu item is no TControl in the VCL, so Enabled has to be reached through two separate casts.
// Any other component, or null, is left alone.
void Freigeben(TComponent* c, bool an) {
  if (auto* m = dynamic_cast<TMenuItem*>(c))
    m->Enabled = an;
  else if (auto* k = dynamic_cast<TControl*>(c))
    k->Enabled = an;
}

}  // namespace

void GeraeteReiter::EditAnsicht(bool an) {
  TForm1& f = Self();
  frm1_grdGeraet->FixedColor = an ? clLime : farbe::kBlassgruen;
  f.frm1_panFelder->Visible = an;
  frm1_MenuGeraet_Eingabe->Visible = an;
  // The list is inverted: an = true passes false to Freigeben. A name not found on the form is
  // skipped.
  for (const char* name : kGesperrt)
    if (TComponent* c = Element<TComponent>(&f, name)) Freigeben(c, !an);
  f.frm1_grd1_GListe->Enabled = !an;
  const TShortCut f6 = ShortCut(VK_F6, TShiftState());
  // F6 moves between two menu items: during an edit it belongs to this one, otherwise to
  // frm1_MenuMandant_ReiterM. The other gets shortcut 0, which means none, so the key is not
  // assigned twice.
  frm1_MenuDatei_GeraetEintragen->ShortCut = an ? f6 : TShortCut(0);
  if (frm1_MenuMandant_ReiterM) frm1_MenuMandant_ReiterM->ShortCut = an ? TShortCut(0) : f6;
  frm1_panEingabe->Visible = false;
  frm1_grdGeraet->Repaint();
  f.frm1_grd1_GListe->Repaint();
}

// Has to run after each change of frm1_slUndo, since menu item, panel and hint take their state
// from its count. With three steps the hint ends in ": 3"; with none the menu item is disabled and
// the panel hidden.
void GeraeteReiter::UndoAnzeige() {
  TForm1& f = Self();
  const int n = f.frm1_slUndo->Count;
  frm1_MenuDatei_GeraetUndo->Enabled = n > 0;
  frm1_pan1_Undo->Visible = n > 0;
  frm1_img1_Undo->Hint = String(kUndoHinweis) + ": " + IntToStr(n);
}

void GeraeteReiter::frm1_btnMarkierenClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_btnMarkierenClick()", [&] {
    // The Tag is the caller's request: 1 starts the edit mode, any other value ends it. It is
    // reset at once, so a start request counts for one call only.
    const int tag = static_cast<int>(frm1_btnMarkieren->Tag);
    frm1_btnMarkieren->Tag = 0;
    const String name = GezeigtName(f);
    if (tag == 1 && !Beobachter(f)) {
      // The change handlers request a start with each typed character. Without this return every
      // key would clear the undo list and take the lock again.
      if (Bearbeitungsmodus()) return;
      // The list is blocked before the lock is taken, so the marked device cannot change in
      // between; a refusal opens it again.
      f.frm1_grd1_GListe->Enabled = false;
      f.frm1_grd1_GListe->Repaint();
      const String sperre = geraete::Sperrtext(ZeitStempel(12, ""), Benutzer(f), Computer(f));
      f.frm1_slUndo->Clear();
      UndoAnzeige();
      frm1_MenuDatei_GeraetMake->Enabled = false;
      if (f.oDebug) Info("TForm1::frm1_btnMarkierenClick()\r\rSetze/Lösche Schreibschutz für Gerät:\r\r" + name);
      // The lock is taken only while SCHUTZ is empty or still holds this workstation's own text.
      const String bisher = DateiPipe(1, 61, Gezeigt(f), "");
      // The last argument is the lock text expected in the database. An empty or own text is
      // passed as it is; a foreign one is replaced by an empty text, so the lock is refused while
      // the foreign text stands there.
      if (!geraetesperre::Setzen(f, name, sperre, EigenerText(f, bisher) ? bisher : String())) {
        // The record is read again because the shown copy may be older than the lock that caused
        // the refusal.
        const String rec = geraetesperre::Lesen(f, name);
        const String schutz = DateiPipe(1, 61, rec, "");
        f.frm1_grd1_GListe->Enabled = true;
        f.frm1_grd1_GListe->Repaint();
        if (!schutz.empty() && rec != "sql_error") {
          // The marker kBearbeitet tells a lock set by an edit from a lasting write protection.
          if (schutz.find(geraete::kBearbeitet) != String::npos)
            Info(f.zObjektEinzahl +
                 " wird zur Zeit durch einen anderen\rUser bearbeitet und kann daher im Moment nicht\r"
                 "von Ihnen bearbeitet werden.\r\r " +
                 schutz);
          else
            Info(f.zObjektEinzahl +
                 " hat Schreibschutz und kann daher im\rMoment nicht von Ihnen bearbeitet werden.\r\r " + schutz);
        }
        // The refused change is dropped: the device is shown as its row holds it.
        frm1_lblGeraetMouseDown(frm1_lblGeraet, mbRight, TShiftState(), 0, 0);
        // The call above has re-entered this handler with Tag 0 and run the end branch, so the
        // start must not go on to EditAnsicht(true).
        return;
      }
      // Field 61 is replaced in the shown record first, because SchlossFunktionen is handed that
      // record in the next step.
      frm1_grdGeraet->Cells[1][0] = DateiPipe(2, 61, Gezeigt(f), sperre);
      SchlossFunktionen(1, true, Gezeigt(f));
      EditAnsicht(true);
      return;
    }
    // End (also a start request in observer mode).
    f.frm1_slUndo->Clear();
    UndoAnzeige();
    // Must follow UndoAnzeige, which has just written the hint with ": 0".
    frm1_img1_Undo->Hint = kUndoHinweis;
    frm1_MenuDatei_GeraetMake->Enabled = false;
    f.frm1_stbStatus->Panels->Items[0]->Text = " Änderungen beendet.";
    const String schutz = frm1_img1_Schloss->Hint;
    // Only the workstation's own lock is released; a foreign lock or a write protection stays. The
    // old text is passed to Setzen as the expected value.
    if (frm1_img1_Schloss->Tag == 2 && EigenerText(f, schutz) && !name.empty()) {
      if (f.Connected()) geraetesperre::Setzen(f, name, "", schutz);
      frm1_grdGeraet->Cells[1][0] = DateiPipe(2, 61, Gezeigt(f), "");
      SchlossFunktionen(1, false, Gezeigt(f));
    }
    // Runs even if there was no lock to release, so that a plain right click on the label also
    // restores the normal look.
    EditAnsicht(false);
  });
}

void GeraeteReiter::frm1_MenuDatei_GeraetUndoClick(TObject*) {
  TForm1& f = Self();
  RunGuarded("TForm1::frm1_MenuDatei_GeraetUndoClick()", [&] {
    // An open input panel is closed first and its pending messages are handled, and only then is
    // the count taken.
    if (frm1_panEingabe->Visible) {
      frm1_imgCBKreuzClick(nullptr);
      Application->ProcessMessages();
    }
    TStringList* u = f.frm1_slUndo;
    const int n = u->Count;
    if (n == 0) {
      Info("Keine Änderungen mehr rückgängig zu machen.");
      frm1_img1_Undo->Hint = String(kUndoHinweis) + ": 0";
      frm1_pan1_Undo->Visible = false;
      frm1_MenuDatei_GeraetUndo->Enabled = false;
      return;
    }
    // Each entry is a whole record, the newest at the end. With three entries, entry 2 is restored
    // and two remain.
    const String rec = u->Strings[n - 1];
    u->Delete(n - 1);
    UndoAnzeige();
    frm1_grdGeraet->Cells[1][0] = rec;
    frm1_grdGeraet->Repaint();
    // With the last step undone nothing is left changed, so the edit ends, the lock is released
    // and the device is shown again.
    if (n - 1 == 0) frm1_lblGeraetMouseDown(frm1_lblGeraet, mbRight, TShiftState(), 0, 0);
  });
}
