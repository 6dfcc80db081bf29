// Closing the main window ends the program: the timers stop, the settings are saved, this
// workstation's client file goes, the temporary folder is emptied of its files and the database objects are closed and freed.
// Each step runs on its own: a failing step shows its error and the next steps still run, so that
// one failure does not leave the client file, an open connection or the temporary files behind.
#include <functional>

#include "app/foundation/clients.h"
#include "app/mainwindow/mainform.h"
#include "app/reports/journal.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"

namespace {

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
// deleted (in use) stays while the others go. Names of one or two characters stay as well.
void DateienLoeschen(const String& ordner) {
  TSearchRec sr;
  if (FindFirst(ordner + "*", faAnyFile, sr) != 0) return;
  do {
    if (sr.Name.size() > 2 && FileExists(ordner + sr.Name)) DeleteFile(ordner + sr.Name);
  } while (FindNext(sr) == 0);
  FindClose(sr);
}

}  // namespace

void TForm1::FormClose(TObject*, TCloseAction&) {
  // From here on the window takes no input, so no command can start while the steps run.
  Schritt([this] {
    frm1_panInfoTafel->Caption = "Programmende - Bitte warten...";
    frm1_panInfoTafel->Visible = true;
    frm1_panInfoTafel->BringToFront();
    StartInfo("Starte Sicherungen.");
  });
  Schritt([this] {
    Enabled = false;
    Cursor = crHourGlass;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
  });

  Schritt([this] {
    StartInfo("Stoppe Timer und Threads...");
    frm1_tmrPrgStart->Enabled = false;
    frm1_tmrThreadC->Enabled = false;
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
    if (oTempLoesch && !zTempPfad.empty()) DateienLoeschen(zTempPfad);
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
