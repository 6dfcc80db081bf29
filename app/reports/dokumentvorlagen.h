#pragma once
// Document templates: RTF files "Vorlage_*.rtf" in the templates folder with placeholders such as
// "<G_NAM>" that are filled with a device's fields, listed in three submenus of the main window.
#include "platform/vcl/core/types.h"

class TObject;
class TRichEdit;

// Modus 1 rebuilds the three template submenus; 2 opens a template unfilled (Datei, or the overview
// template when Datei is empty); 3 and 30 fill the template Datei with Datensatz (empty: the current
// device) in the working rich edit and, unless NichtZeigen is 1, hand it to the export front end
// (RTF viewer). Modes 2, 3 and 30 need right 55. Always returns "".
String Vorlagen(int Modus, int NichtZeigen, const String& Datei, const String& Datensatz, TRichEdit* Ziel);

// Fills the template that Ziel holds with the device record Datensatz: every mark of the codes in
// their order, case-sensitive, over the visible text whatever its formatting. Datum and Zeit are
// the moment of the call.
void VorlageFuellen(TRichEdit* Ziel, const String& Datensatz, const String& Titel, const String& Abteilung,
                    const String& Datum, const String& Zeit);

// The click on a generated template item (Tag 1-50 the current device, 51-100 every row of the
// device list, 101-150 the template unfilled); the item's caption names the file.
void VorlagenMenueKlick(TObject* Sender);
// Fills the template for every visible row of the device list, one document after the other; the
// right and the template file are checked once before the run.
void VorlageAlleGeraete(const String& Datei);
