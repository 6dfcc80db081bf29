#pragma once
// Helpers shared by the device tab's source files.
#include "app/mainwindow/byname.h"
#include "app/mainwindow/devicetab/devicetab.h"
#include "app/mainwindow/mainform.h"

namespace geraetetab {

// A message box with the caption "Information".
void Info(const String& text);
// "Sicherheitsabfrage" with Yes/No and the given icon (and default button flags); true on Yes.
bool Frage(const String& text, int flags = MB_ICONQUESTION);
// Runs a control's or menu item's click handler as a click would; false when it does not exist.
bool Klicken(TComponent* owner, const char* name, int tag = -1);
// Shows the device tab and its page `seite` (0 "Liste").
void ReiterZeigen(TForm1& f, int seite = 0);
// The record shown in the field grid and its name.
String Gezeigt(TForm1& f);
String GezeigtName(TForm1& f);
// This user's name (field 1 of zAktBenutzer, trimmed) and this computer's name.
String Benutzer(TForm1& f);
String Computer(TForm1& f);
// A lock or protection text that holds both this computer's and this user's name.
bool EigenerText(TForm1& f, const String& text);
// Observer mode is on (frm1_symBeobachter's Tag 0).
bool Beobachter(TForm1& f);

}  // namespace geraetetab
