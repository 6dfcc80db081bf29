#pragma once
// What the configuration dialog reaches of the program's main window, in one place: its state
// through the program window, and the controls that other parts of the program create by their
// names (passed over while they do not exist).
#include "app/config/host.h"
#include "app/foundation/byname.h"

// The program window; the dialog exists only beside it.
inline ProgramWindow& HF() { return *Program(); }

// A control of the main window by its name; nullptr while the main window has none.
template <class T>
T* HFElement(const char* name) {
  return Element<T>(Program() ? Program()->Window() : nullptr, name);
}

// The configuration-change marker frm1_txt_Konfig: the time stamp of format 12 and the hint naming
// the change.
void KonfigAenderung(const String& Hinweis);

// Runs the OnClick of a main-window control or menu item found by name (nothing when missing).
void HFKlicken(const char* name);

// The record fitted to the data columns of the table (FELD_ID left out): missing fields added empty,
// fields beyond the last column left out, as the table can hold them. The record unchanged when the
// columns cannot be read.
String DatensatzFuerTabelle(const String& Tabelle, const String& Datensatz);
