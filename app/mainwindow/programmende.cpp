// Closing the main window ends the program: the timers stop, the column widths of the lists go
// into their layout strings, the settings are saved, this workstation's client file goes, the
// temporary folder is emptied of its files and the database objects are closed and freed.
// Each step runs on its own: a failing step shows its error and the next steps still run, so that
// one failure does not leave the client file, an open connection or the temporary files behind.
#include <algorithm>
#include <functional>
#include <vector>

#include "app/foundation/byname.h"
#include "app/foundation/clienten.h"
#include "app/foundation/farben.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/spaltenlayout.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The width layout strings and the grids whose current column widths they take at the end.
struct Breiten {
  String TForm1::*feld;
  const char* formular;  // nullptr: the main window
  const char* grid;
};
// clang-format off
const Breiten kBreiten[] = {
    {&TForm1::zBAdressen, "Form3", "frm3_grdK_AdrListe"},
    {&TForm1::zBKomponenten, "Form33", "frm33_grd1_Auswahl"},
    {&TForm1::zBAuftraege, nullptr, "frm1_grd4_Auftrag"},
    {&TForm1::zBGeraete, nullptr, "frm1_grd1_GListe"},
    {&TForm1::zBMandant, nullptr, "frm1_grdM1_MListe"},
    {&TForm1::zBSchraenke, nullptr, "frm1_grdS5_SchrankListe"},
    {&TForm1::zBZubehoer, nullptr, "frm1_grd7_Zubehoer"},
    {&TForm1::zBGerSchr, nullptr, "frm1_grd3_Geraet"},
    {&TForm1::zBClienten, "Form16", "frm16_grd1_Client"},
};
// clang-format on

const char* const kTimer[] = {"frm1_tmr1_GeraWechsel", "frm1_tmrHoehe"};

// Every name above and below, for the by-name check (docs/byname.md).
const ByNameTable kByName("programmende.cpp", {Named<TStringGrid>("Form1", "frm1_grdGeraet")}, [](ByNameTable& t) {
  for (const Breiten& b : kBreiten) {
    if (b.formular) t.Add<TCustomForm>(b.formular);
    t.Add<TStringGrid>(b.formular ? b.formular : "Form1", b.grid);
  }
  for (const char* name : kTimer) t.Add<TTimer>("Form1", name);
});

void Schritt(const std::function<void()>& schritt) {
  try {
    schritt();
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Form1::FormClose()", MB_OK | MB_ICONERROR);
  } catch (...) {
    Application->MessageBox("", "Form1::FormClose()", MB_OK | MB_ICONERROR);
  }
}

// Deletes the files of the folder; subfolders and their contents stay, and a file that cannot be
// deleted (in use) stays while the others go. Names of one or two characters stay as well, and so
// do the files `behalten` (the hand-over file while it holds devices not yet inserted, and the side
// file of a move not yet settled).
void DateienLoeschen(const String& ordner, const std::vector<String>& behalten) {
  TSearchRec sr;
  if (FindFirst(ordner + "*.*", faAnyFile, sr) != 0) return;
  do {
    if (std::any_of(behalten.begin(), behalten.end(), [&](const String& b) { return SameText(sr.Name, b); })) continue;
    if (sr.Name.size() > 2 && FileExists(ordner + sr.Name)) DeleteFile(ordner + sr.Name);
  } while (FindNext(sr) == 0);
  FindClose(sr);
}

}  // namespace

void TForm1::FormClose(TObject*, TCloseAction&) {
  // The start panel is gone once the start sequence has applied the stored layouts to the lists;
  // before that (a cancelled login) the grids still have their design widths, and the stored
  // widths are kept instead of being overwritten with them.
  const bool layoutsAngewendet = !frm1_panInfoTafel->Visible;

  Schritt([this] {
    zUpdatePanel = frm1_panUpdate->Hint;
    frm1_panInfoTafel->Caption = "Programmende - Bitte warten...";
    frm1_panInfoTafel->Visible = true;
    frm1_panInfoTafel->BringToFront();
    StartInfo("Starte Sicherungen.");
  });
  // From here on the window takes no input, so no command can start while the steps run.
  Schritt([this] {
    Enabled = false;
    Cursor = crHourGlass;
    for (TPanel* p : {frm1_panMandant, frm1_panGeraete, frm1_panSchraenke, frm1_panNetze, frm1_panKonfig, frm1_panTools,
                      frm1_panHilfe}) {
      p->Color = farbe::kHellgrau;
      p->Font->Color = clSilver;
    }
    frm1_tabAuswahl->ActivePageIndex = 0;
    frm1_tabAuswahl->Repaint();
    frm1_ToolBar1->Repaint();
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
  });

  Schritt([this] {
    StartInfo("Stoppe Timer und Threads...");
    for (const char* name : kTimer)
      if (auto* t = Element<TTimer>(this, name)) t->Enabled = false;
    frm1_tmrPrgStart->Enabled = false;
    frm1_tmrThreadC->Enabled = false;
    if (Oeffner().KlientenZyklusBeenden) Oeffner().KlientenZyklusBeenden();
  });

  Schritt([this, layoutsAngewendet] {
    StartInfo("Sichere Feld-/Tabellendaten...");
    if (layoutsAngewendet) {
      for (const Breiten& b : kBreiten) {
        TComponent* owner = b.formular ? Formular(b.formular) : this;
        auto* g = Element<TStringGrid>(owner, b.grid);
        if (!g) continue;
        // A failed read (shown by FeldDaten) keeps the layout string as it was.
        const String breiten = FeldDaten(21, 0, "", "", "", g);
        if (!breiten.empty() && breiten[0] == '|') this->*b.feld = breiten;
      }
    }
    if (auto* g = Element<TStringGrid>(this, "frm1_grdGeraet")) iGeraetColB = g->ColWidths[0];
  });

  // The settings go back into kunde.ini; a read-only file is made writable first. A failure is
  // reported by the writer itself.
  Schritt([this] {
    StartInfo("Sichere INI Werte...");
    FileSetAttr(zKundeIni, 0);
    EinstellungenSchreiben();
  });

  // This workstation no longer counts as running.
  const String pc = Clienten(0);
  Schritt([this, &pc] {
    const String datei = zKonfigPfad + "Client_" + pc + ".dat";
    if (FileExists(datei)) DeleteFile(datei);
  });
  Schritt([&pc] { BerichtFunktion(3, 1, "Programm beendet (PC: " + pc + ")"); });

  Schritt([this] {
    StartInfo("TEMP Ordner löschen...");
    const String uebergabe = mandanten::UebergabeDatei(zTempPfad, zObjektMehrzahl);
    const bool bereit = FileExists(uebergabe) && !mandanten::UebergabeLesen(uebergabe).empty();
    const String name = zObjektMehrzahl + "_Bereitstellung.txt";
    std::vector<String> behalten;
    if (bereit) behalten.push_back(name);
    if (FileExists(mandanten::OffenDatei(uebergabe))) behalten.push_back(name + ".offen");
    if (oTempLoesch && !zTempPfad.empty()) DateienLoeschen(zTempPfad, behalten);
  });

  Schritt([this] {
    delete frm1_slBenutzer;
    frm1_slBenutzer = nullptr;
    delete frm1_slSchrankgruppen;
    frm1_slSchrankgruppen = nullptr;
    delete frm1_slUndo;
    frm1_slUndo = nullptr;
  });

  Schritt([this] {
    StartInfo("Beende DB Connect...");
    if (frm1_sqlConnect1 && frm1_sqlConnect1->Connected) frm1_sqlConnect1->Close();
    Screen->Cursor = crHourGlass;
  });
  Schritt([this] {
    if (frm1_sqlConnect2 && frm1_sqlConnect2->Connected) frm1_sqlConnect2->Close();
    Screen->Cursor = crHourGlass;
  });
  Schritt([this] {
    delete frm1_sqlQuery1;
    frm1_sqlQuery1 = nullptr;
    delete frm1_sqlQuery2;
    frm1_sqlQuery2 = nullptr;
    delete frm1_sqlConnect1;
    frm1_sqlConnect1 = nullptr;
    delete frm1_sqlConnect2;
    frm1_sqlConnect2 = nullptr;
    delete frm1_bmpSchiene;
    frm1_bmpSchiene = nullptr;
  });
}
