#pragma once
// What the start of every program does alike around its own forms: the guard that shows an
// exception ending the start, the message loop under the end signals, and a second copy's request
// to bring the running one to the front.
#include <functional>
#include <memory>

#include "platform/vcl/core/types.h"

class SingleInstance;
class TTimer;

// Runs Lauf and gives its result. An exception that ends it is shown in the application's error
// box and gives Fehler; the end of a headless script passes through to its caller.
int StartGeschuetzt(const std::function<int()>& Lauf, int Fehler);

// When another copy of the program runs: that copy is asked to come to the front and Meldung is
// shown under Titel; the result is then true and this start ends.
bool SchonGestartet(SingleInstance& Instanz, const String& Meldung, const String& Titel);

// Vorbereiten (the program's forms and what follows them), then the message loop until the
// program ends. Logout and shutdown (SIGTERM) and Ctrl+C (SIGINT) end it through its normal end.
void MeldungsschleifeLaufen(const std::function<void()>& Vorbereiten);

// While the result lives, a second copy's request brings the application to the front; the
// requests are taken up by a timer every 250 ms.
std::unique_ptr<TTimer> AktivierungAnnehmen(SingleInstance& Instanz);
