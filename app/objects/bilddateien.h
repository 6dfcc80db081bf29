#pragma once
// What the rack picture and the picture pages share: the picture save dialog of the main window,
// the external picture program and the proposal of a file name in the picture folder.
#include "platform/vcl/forms/vcl.h"

// The main window's save dialog for pictures (frm1_dlgSaveBmp: "Grafik sichern (Bitmap)",
// "Bitmaps (*.bmp)|*.bmp", "*.bmp"); created on first use.
TSaveDialog* GrafikSpeichernDialog();
// The external picture program (zExtGrafik); emptied when no file of that name exists. Empty: the
// desktop's program for the file (OpenDocument).
String ExternesGrafikProgramm();
// Asks for the file name with the save dialog, proposing `vorschlag`. "" when cancelled or empty;
// a name without ".bmp" (as typed) is refused with the message and gives "".
String BmpNameErfragen(const String& vorschlag);
// Starts the picture program on the file (the file as one argument; without a program the file opens
// with the desktop's program) or, with `ordner`, opens the file's folder. The command text (for
// messages): program ("xdg-open" without one), a blank, the file in double quotes.
String GrafikBefehl(bool ordner, const String& datei);
void GrafikOeffnen(bool ordner, const String& datei);
