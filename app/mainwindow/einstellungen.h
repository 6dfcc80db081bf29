#pragma once
// The main window's settings file kunde.ini: TForm1::EinstellungenLesen reads its keys when the
// window is first shown, TForm1::EinstellungenSchreiben writes them back when the program ends.
#include "app/config/einstellungsfeld.h"
#include "platform/vcl/core/types.h"

// The default user of the installation: the user record that stands in kunde.ini's place until the
// start sequence has looked the user up in the user list. Field 1 the name, field 2 (password)
// empty, field 3 the rights string, field 4 empty, field 5 a fresh time stamp (format 12).
// Name and rights are settings of the installation: "Kunde" and "0" followed by 98 times "1"
// (every numbered right, no administrator) unless the installation sets others.
String StandardBenutzer();
void SetStandardBenutzer(const String& Name, const String& Rechte);

// At most this many recently edited devices are kept in kunde.ini ([Geräte] Zuletzt0 ...).
constexpr int kZuletztAnzahl = 50;
// Number of filter history keys ([Filter] "0" to "24").
constexpr int kFilterAnzahl = 25;

// The main window's field behind a kunde.ini key of its settings table or of its shared folders
// (the configuration dialog's host gives it); false when the tables hold no such key.
namespace velorin6 {
class TForm1;
}
bool EinstellungsFeldSuchen(velorin6::TForm1& Form, const String& Sektion, const String& Schluessel,
                            EinstellungsFeld& Feld);
