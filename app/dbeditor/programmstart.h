#pragma once
// The database editor's entry: one running copy, the hand-over to its updater, its forms in their
// order and the message loop.
#include "platform/vcl/core/types.h"

namespace dbeditor {

// Caption, application title and name of the single running copy.
inline constexpr const char* kProgTitel = "Ternwick DB_Editor";

// Creates the editor's forms in their order (the main window first).
void FormulareErzeugen();
// True when Update/ below the program folder holds a copy of the program (its own file name) and
// "Update_Ternwick DB_Editor" lies beside it: the user is asked; Yes starts the updater.
bool UpdateAngeboten(const String& ProgPfad, const String& ExeName);
// Runs the editor; the result is the process's exit code.
int ProgrammStart();

}  // namespace dbeditor
