#pragma once
// The program's entry steps before and around the message loop: one running copy per user, the
// hand-over to the updater when a new copy of the program waits in the update folder, the forms
// in their fixed order, and the message loop.
#include <functional>

#include "platform/vcl/core/types.h"

// The update folder of the settings file Kunde/Kunde.ini of the program folder ([Netzwerk]
// Update), or the program folder + "Update/" when the file, the key or the value is missing.
String UpdateOrdner(const String& programmOrdner);

// Creates the program's forms in their fixed order (the first is the main form).
void FormulareErzeugen();

// Runs the program with its title (lock, application title, caption): the single-copy check, the
// update offer, the forms, `nachFormularen` (what a program adds to them) and Application->Run.
// Returns 0 in every case (a refused second copy and the hand-over to the updater create no form).
int ProgrammStart(const String& titel = "Velorin 6", const std::function<void()>& nachFormularen = {});
