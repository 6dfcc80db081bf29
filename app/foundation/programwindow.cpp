/*
 * Keeps the one registered program window and routes messages through it. Program returns null
 * while none is registered, and DatenMelden then falls back to the standard boxes, so code below
 * the window can report at any time.
 */
#include "app/foundation/programwindow.h"

#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"

namespace {
ProgramWindow* registered = nullptr;
unsigned generation = 1;
}  // namespace

ProgramWindow* Program() { return registered; }

Datenmeldung Datenmeldung::Warnung(const String& Text, const String& Titel) {
  return {Text, Titel, MB_OK | MB_ICONWARNING, false};
}

Datenmeldung Datenmeldung::Hinweis(const String& Text) { return {Text, "", 0, true}; }

namespace {
int StandardZeigen(const Datenmeldung& m) {
  if (m.Nachricht) {
    ShowMessage(m.Text);
    return IDOK;
  }
  return Application->MessageBox(m.Text, m.Titel, m.Flags);
}
}  // namespace

int ProgramWindow::MeldungZeigen(const Datenmeldung& m) { return StandardZeigen(m); }

int DatenMelden(const Datenmeldung& m) { return registered ? registered->MeldungZeigen(m) : StandardZeigen(m); }

void RegisterProgramWindow(ProgramWindow* Window) {
  registered = Window;
  // Counts each change of the window, so a caller holding an older number can tell that its window
  // may be gone.
  ++generation;
}

void UnregisterProgramWindow(ProgramWindow* Window) {
  // A window that a later one has replaced must not clear its successor's registration.
  if (registered != Window) return;
  registered = nullptr;
  ++generation;
}

unsigned ProgramWindowGeneration() { return generation; }
