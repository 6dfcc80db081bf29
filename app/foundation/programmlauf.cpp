// The start steps every program shares.
#include "app/foundation/programmlauf.h"

#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/signals.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/instance.h"

int StartGeschuetzt(const std::function<int()>& Lauf, int Fehler) {
  try {
    return Lauf();
  } catch (const vcl::EHeadlessScript&) {
    // Rethrown ahead of the general handlers, which would otherwise show it as an error and return
    // Fehler.
    throw;
  } catch (Exception& e) {
    Application->ShowException(&e);
  } catch (...) {
    // An exception of a foreign type carries no message of ours.
    Exception fremd("");
    Application->ShowException(&fremd);
  }
  return Fehler;
}

bool SchonGestartet(SingleInstance& Instanz, const String& Meldung, const String& Titel) {
  if (Instanz.IsFirst()) return false;
  Instanz.ActivateFirst();
  Application->MessageBox(Meldung, Titel, MB_OK);
  return true;
}

void MeldungsschleifeLaufen(const std::function<void()>& Vorbereiten) {
  // Tied to the scope, so the end signals are removed again even when Vorbereiten or Run throws.
  // They are installed first and so already act while the forms are created.
  struct Signale {
    Signale() { vcl::InstallEndSignals(); }
    ~Signale() { vcl::RemoveEndSignals(); }
  } signale;
  Vorbereiten();
  Application->Run();
}

std::unique_ptr<TTimer> AktivierungAnnehmen(SingleInstance& Instanz) {
  Instanz.OnActivate = [] { Application->BringToFront(); };
  std::unique_ptr<TTimer> anfragen(new TTimer(nullptr));
  anfragen->Interval = 250;
  // The timer holds Instanz by reference, so Instanz must outlive the returned timer. Destroying
  // the timer ends the polling.
  anfragen->OnTimer = [&Instanz](TObject*) { Instanz.PollActivation(0); };
  return anfragen;
}
