#pragma once
// SIGTERM and SIGINT (desktop logout, shutdown, Ctrl+C) end the program through its normal end:
// the main form closes as if the user closed it (OnCloseQuery, OnClose: settings saved, files
// removed, journal written). The signal handler itself only notes the signal and writes one byte
// into a pipe; the message loop of either backend picks it up (HandleEndSignal).
namespace vcl {

// Installs the handlers (once; later calls do nothing until RemoveEndSignals).
void InstallEndSignals();
// Back to the default handlers; a signal noted but not yet handled is dropped.
void RemoveEndSignals();
// The pipe's read end while the handlers are installed, else -1 (a screen backend watches it).
int EndSignalFd();
// Called by the message loops: when a signal came, cancels running modal forms first (each loop
// then ends) and, once none is left, closes the main form (or terminates without one). True when
// it closed the main form.
bool HandleEndSignal();

}  // namespace vcl
