#pragma once
// The scanner's entry: the application, its forms in their order and the message loop.

namespace scanner {

// Creates the scanner's forms in their order (the main window first, the progress window last).
void FormulareErzeugen();
// Runs the scanner; the result is the process's exit code. Several scanners may run side by side.
int ProgrammStart();

}  // namespace scanner
