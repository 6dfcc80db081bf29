#include "app/objects/bilddateien.h"

#include "app/foundation/byname.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"
#include "platform/win/process.h"

TSaveDialog* GrafikSpeichernDialog() {
  TForm* fenster = Program()->Window();
  auto* d = Element<TSaveDialog>(fenster, "frm1_dlgSaveBmp");
  if (!d) {
    d = new TSaveDialog(fenster);
    d->Name = "frm1_dlgSaveBmp";
    d->Title = "Grafik sichern (Bitmap)";
    d->Filter = "Bitmaps (*.bmp)|*.bmp";
    d->DefaultExt = "*.bmp";
  }
  return d;
}

String ExternesGrafikProgramm() {
  ProgramWindow& f = *Program();
  // A configured program that is not there leaves the choice to the desktop (OpenDocument).
  if (!f.zExtGrafik.empty() && !FileExists(f.zExtGrafik)) f.zExtGrafik.clear();
  return f.zExtGrafik;
}

String BmpNameErfragen(const String& vorschlag) {
  TSaveDialog* d = GrafikSpeichernDialog();
  d->FileName = vorschlag;
  if (!d->Execute() || d->FileName.empty()) return String();
  if (Pos(".bmp", d->FileName) == 0) {
    ShowMessage("Der Dateiname ist nicht gültig (nur xxx.bmp zulässig).\r\r=>" + d->FileName);
    return String();
  }
  return d->FileName;
}

namespace {
String Ordner(const String& datei) { return Copy(datei, 1, LastDelimiter("\\/", datei)); }
// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("bilddateien.cpp", {Named<TSaveDialog>("Form1", "frm1_dlgSaveBmp")});

}  // namespace

String GrafikBefehl(bool ordner, const String& datei) {
  if (ordner) return "explorer \"" + Ordner(datei) + "\"";
  const String programm = ExternesGrafikProgramm();
  return (programm.empty() ? String("xdg-open") : programm) + " \"" + datei + "\"";
}

void GrafikOeffnen(bool ordner, const String& datei) {
  // Started without a shell; a program that cannot be started goes unnoticed.
  if (ordner)
    ShellExecute("explore", Ordner(datei));
  else if (const String programm = ExternesGrafikProgramm(); !programm.empty())
    WinExec({programm, datei});
  else
    GetLauncher().OpenDocument(datei);
}
