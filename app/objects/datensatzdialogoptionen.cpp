// The options list of the record dialogs.
#include "app/objects/datensatzdialogoptionen.h"

#include "platform/vcl/forms/lists.h"

void datenfeld::OptionenFuellen(TCheckListBox* Liste, std::initializer_list<const char*> Weitere) {
  Liste->Items->Add("     Optionen:");
  for (const char* text : {"Rahmen in Spalten anzeigen", "Rahmen in Zeilen anzeigen",
                           "Zeilen unterschiedlich einfärben", "Immer oberste Zeile zeigen"})
    Liste->Items->Add(text);
  for (const char* text : Weitere) Liste->Items->Add(text);
}
