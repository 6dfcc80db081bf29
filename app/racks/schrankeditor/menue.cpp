// The rack editor's menu commands: the rack lock (set, clear, read), deleting a plan or the photo
// from the record, the building structures and rack groups, the SQL search in the database editor,
// the exports and help of the tabs and the structure overview.
#include "app/foundation/byname.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor14;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("racks/schrankeditor/menue.cpp", {
                                                               Named<TCustomForm>("Form27"),
                                                               Named<TCustomForm>("Form28"),
                                                           });

// Opens a dialog of another part modally with the caller mode 14 (passed over while it is missing).
void Dialog(const char* name) {
  if (TCustomForm* f = Formular(name)) {
    // The Tag has to be set before ShowModal, which returns only after the dialog is closed.
    f->Tag = 14;
    f->ShowModal();
  }
}

}  // namespace

// Hands the mode over in the menu item's Tag and calls the handler directly. The result is
// therefore already in the text and font colour of frm13_lblSchutzInfo when this returns, and
// AenderungErlaubt relies on that.
void TForm14::SchutzAnzeigen(int Modus) {
  frm14_MenuSchrank_SchutzEin->Tag = Modus;
  frm14_MenuSchrank_SchutzEinClick(frm14_MenuSchrank_SchutzEin);
}

// One handler for all lock commands, chosen by mode: 0 and 10 set, 1 and 11 clear, 2 and 21 read
// the lock. The one-digit modes report to the user in a message, the two-digit ones only update
// the label. A plain menu click finds Tag 0 and sets the lock.
void TForm14::frm14_MenuSchrank_SchutzEinClick(TObject*) {
  const int modus = frm14_MenuSchrank_SchutzEin->Tag;
  // Reset before the work starts, so no early return can leave an old mode behind for the next
  // plain click.
  frm14_MenuSchrank_SchutzEin->Tag = 0;
  RunGuarded("TForm14::frm14_MenuSchrank_SchutzEinClick()", [&] {
    const String name = SchrankName();
    TColor farbe = clGray;
    String status = schrank::kKeinSchutz;
    String gefunden;
    if (modus == 0 || modus == 10) {
      status = schrank::Sperrtext(ZeitStempel(12, "!!"), Benutzer(), Computer());
      if (Debug())
        ShowMessage("UPDATE `schraenke` SET `SCHUTZ` = '" + status + "' WHERE `01_Schrankname` = '" + name +
                    "' LIMIT 1");
      const schrank::Sperre s = schrank::SperreSetzen(name, status, Benutzer(), Computer(), gefunden);
      if (s == schrank::Sperre::Gesetzt) farbe = clGreen;
      if (s == schrank::Sperre::Fremd) {
        // Another workstation holds the lock: it stays, and the label shows it.
        status = gefunden;
        farbe = farbe::kHellrot;
      }
      if (modus == 0)
        ShowMessage("Schutz für Schrank >" + name + "< " + (s == schrank::Sperre::Gesetzt ? "" : "NICHT ") +
                    "gesetzt.");
    } else if (modus == 1 || modus == 11) {
      // Clearing by hand needs right 50; releasing one's own lock needs none.
      if (modus == 1 && !Sicherheit(1, 50, "")) return;
      // Setting and clearing share one result type: here Gesetzt means that the clearing worked,
      // as the message below shows. With Fremd the other lock stays and its text goes to the
      // label.
      const schrank::Sperre s = schrank::SperreLoeschen(name, Benutzer(), Computer(), modus == 1, gefunden);
      if (s == schrank::Sperre::Fremd) {
        status = gefunden;
        farbe = farbe::kHellrot;
      }
      if (modus == 1)
        ShowMessage("Schutz für Schrank >" + name + "< " + (s == schrank::Sperre::Gesetzt ? "" : "NICHT ") +
                    "gelöscht.");
    } else if (modus == 2 || modus == 21) {
      String text;
      if (Verbunden() && schrank::SperreLesen(name, text)) {
        status = text;
        if (Debug()) ShowMessage(text);
      }
      // The message shows the text as it was read; only afterwards is a free status replaced by
      // the standard text for the label.
      if (modus == 2) ShowMessage("Aktueller Schutzstatus:\r\r" + status);
      if (schrank::SperreFrei(status)) {
        status = schrank::kKeinSchutz;
      } else {
        // Navy marks one's own lock, light red that of someone else.
        farbe = schrank::SperreEigen(status, Benutzer(), Computer()) ? clNavy : farbe::kHellrot;
      }
    } else {
      // An unknown mode takes over the label's present text and colour, so the assignments below
      // change neither.
      status = frm13_lblSchutzInfo->Caption();
      farbe = frm13_lblSchutzInfo->Font->Color;
    }
    frm13_lblSchutzInfo->Color = farbe::kHellblau;
    // The colour is more than display: AenderungErlaubt recognises a foreign lock by kHellrot
    // after setting, so a different colour here would change its decision.
    frm13_lblSchutzInfo->Font->Color = farbe;
    frm13_lblSchutzInfo->Caption = status;
  });
}

void TForm14::frm14_MenuSchrank_SchutzAusClick(TObject*) { SchutzAnzeigen(1); }
void TForm14::frm14_MenuSchrank_SchutzInfoClick(TObject*) { SchutzAnzeigen(2); }

// Gate before each change to the record, used by the input box and the delete commands. Observers
// are turned away first, then the lock is read anew, and only then is it taken if needed. Callers
// must stop on false; the user has already been told why.
bool TForm14::AenderungErlaubt() {
  if (Beobachter()) {
    ShowMessage(kBeobachterText);
    return false;
  }
  SchutzAnzeigen(21);
  const String sperre = frm13_lblSchutzInfo->Caption();
  if (!schrank::SperreFrei(sperre) && !schrank::SperreEigen(sperre, Benutzer(), Computer())) {
    FremdeSperre(FT(1, Datensatz()), sperre);
    return false;
  }
  // The lock is taken only while nothing is unsaved, which is why callers run this check before
  // Geaendert(). With changes pending, the reading above is enough.
  if (!Ungespeichert()) {
    SchutzAnzeigen(10);
    // Another workstation came first between reading and setting.
    if (frm13_lblSchutzInfo->Font->Color == farbe::kHellrot) {
      FremdeSperre(FT(1, Datensatz()), frm13_lblSchutzInfo->Caption());
      return false;
    }
  }
  return true;
}

// Empties one picture field, chosen by the Tag: 0 stands for the site plan in field 7, while the
// two handlers below set 8 or 12 first.
void TForm14::frm14_MenuSchrank_LoeschSClick(TObject*) {
  const int tag = frm14_MenuSchrank_LoeschS->Tag;
  // Cleared at once, so a refused deletion cannot make the next plain click delete the floor plan
  // or photo instead of the site plan.
  frm14_MenuSchrank_LoeschS->Tag = 0;
  const int feld = tag == 0 ? 7 : tag;
  RunGuarded("TForm14::frm14_MenuSchrank_LoeschSClick()", [&] {
    frm14_tabReiter->ActivePage = frm14_tab2_Daten;
    if (!AenderungErlaubt()) return;
    // Works on a copy and returns it. Without the site plan the coordinates in fields 9 and 10
    // have no meaning, so they go with field 7. Field 8 needs no such step, as its position is a
    // suffix in the same field.
    auto leeren = [&](String satz) {
      satz = DateiPipe(2, feld, satz, "");
      if (feld == 7) satz = DateiPipe(2, 10, DateiPipe(2, 9, satz, ""), "");
      return satz;
    };
    // The record is held in three places: two labels and row 0 of the grid's value column. Each is
    // emptied from its own text, so other differences between them survive; leaving one out would
    // keep the deleted picture there.
    frm14_lbl2_Daten->Caption = leeren(frm14_lbl2_Daten->Caption());
    frm14_grd2_Schrank->Cells[1][0] = leeren(Datensatz());
    frm14_lbl6_Daten->Caption = leeren(frm14_lbl6_Daten->Caption());
    // Assigning row 0 does not redraw the other rows, although they all take their text from it.
    frm14_grd2_Schrank->Repaint();
    Geaendert();
  });
}

void TForm14::frm14_MenuSchrank_LoeschEClick(TObject*) {
  frm14_MenuSchrank_LoeschS->Tag = 8;
  frm14_MenuSchrank_LoeschSClick(frm14_MenuSchrank_LoeschS);
}

void TForm14::frm14_MenuSchrank_LoeschFClick(TObject*) {
  frm14_MenuSchrank_LoeschS->Tag = 12;
  frm14_MenuSchrank_LoeschSClick(frm14_MenuSchrank_LoeschS);
}

// Also reached by a click on the titles of fields 34 to 36 in the data grid; without right 65
// nothing opens.
void TForm14::frm14_MenuSchrank_GebStruktClick(TObject*) {
  if (Sicherheit(1, 65, "")) Dialog("Form28");
}

void TForm14::frm14_MenuSchrank_GruppenClick(TObject*) { Dialog("Form27"); }

void TForm14::frm14_MenuSchrank_SQLClick(TObject*) {
  RunGuarded("TForm14::frm14_MenuSchrank_SQLClick()", [&] {
    if (!Sicherheit(1, 52, "")) return;
    SpawnRequest req;
    req.Argv = {Program()->zProgPfad + "Ternwick_DB_Editor", "-table=schraenke", "-sqlsuche"};
    // Passes the debug mode on to the started program, which knows nothing of this one's setting.
    if (Debug()) req.Argv.push_back("-debug");
    req.WorkDir = Program()->zProgPfad;
    GetLauncher().Spawn(req);
  });
}

// ---- Exports and help ----

void TForm14::frm14_img2_ExportClick(TObject*) {
  Exportieren(2, 1, 0, "Schrank: " + F(1, Datensatz()), "", frm14_grd2_Schrank);
}

// Differs from the export above only in the second argument, 30 instead of 1; title and grid are
// the same.
void TForm14::frm14_img2_HTMLClick(TObject*) {
  Exportieren(2, 30, 0, "Schrank: " + F(1, Datensatz()), "", frm14_grd2_Schrank);
}

void TForm14::frm14_img5_ExportClick(TObject*) {
  Exportieren(0, 40, 0, "Schrankinhalt", Program()->zTempPfad + "Schrankdaten.rtf", frm14_rtf5_Anzeige);
}

void TForm14::frm14_imgStrukturClick(TObject*) {
  if (Schrankhost()) Schrankhost()->SchrankStrukturZeigen();
}

namespace schrankhilfe {

// The help topic of each help image and menu item.
void Binden(TForm14& f) {
  // Images and menu items are listed through their common base class so that one table serves
  // both; several entries may share a topic.
  const struct {
    TComponent* quelle;
    const char* thema;
  } hilfen[] = {
      {f.frm14_img2_Hilfe, "Dialog Schrankeditor - Schrankdaten"},
      {f.frm14_MenuHilfe_Daten, "Dialog Schrankeditor - Schrankdaten"},
      {f.frm14_img6_Hilfe, "Dialog Schrankeditor - Schrankaufbau"},
      {f.frm14_imgN_Hilfe, "Dialog Schrankeditor - Schrankaufbau"},
      {f.frm14_MenuHilfe_Aufbau, "Dialog Schrankeditor - Schrankaufbau"},
      {f.frm14_MenuHilfe_Hilfe, "Dialog Schrankeditor - Schrankaufbau"},
      {f.frm14_imgS3_Hilfe, "Dialog Schrankeditor - Standortplan"},
      {f.frm14_MenuHilfe_Standort, "Dialog Schrankeditor - Standortplan"},
      {f.frm14_imgS4_Hilfe, "Dialog Schrankeditor - Etagenplan"},
      {f.frm14_MenuHilfe_Etage, "Dialog Schrankeditor - Etagenplan"},
      {f.frm14_img5_Hilfe, "Dialog Schrankeditor - Inhalt"},
      {f.frm14_MenuHilfe_Inhalt, "Dialog Schrankeditor - Inhalt"},
      {f.frm14_imgS7_Hilfe, "Dialog Schrankeditor - Foto"},
  };
  for (const auto& h : hilfen) {
    // A copy of its own for the handler, which runs long after this loop and its table are gone.
    const String thema = h.thema;
    TNotifyEvent klick = [thema](TObject*) { HilfeFunktion(1, 0, thema, ""); };
    // OnClick is not part of TComponent, so the real type is looked up. An entry matches one of
    // the two casts, and the assignment replaces any handler set before.
    if (auto* m = dynamic_cast<TMenuItem*>(h.quelle)) m->OnClick = klick;
    if (auto* i = dynamic_cast<TImage*>(h.quelle)) i->OnClick = klick;
  }
}

}  // namespace schrankhilfe
