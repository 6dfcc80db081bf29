// The network area's entries of the opener table.
#include "app/network/netzoeffner.h"

#include <memory>

#include "app/foundation/oeffner.h"
#include "app/foundation/programwindow.h"
#include "app/network/clients/klienten.h"
#include "app/network/clients/programmupdate.h"
#include "app/network/clients/quarvo.h"
#include "app/network/host.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"

namespace {

// The one cycle of the client thread: kept until the next tick or the window's close frees it.
std::unique_ptr<ThreadClients>& Zyklus() {
  static std::unique_ptr<ThreadClients> z;
  return z;
}

void ZyklusBeenden() {
  if (!Zyklus()) return;
  Zyklus()->Terminate();
  Zyklus()->WaitFor();
  Zyklus().reset();
}

void ZyklusStarten() {
  ProgramWindow* p = Program();
  NetzHost* h = Netzhost();
  if (!p || !h) return;
  // A finished cycle is freed here; a running one (the timer is off meanwhile) keeps running.
  if (Zyklus() && !Zyklus()->Finished) return;
  if (Zyklus()) Zyklus()->WaitFor();
  Zyklus().reset();
  klienten::Vorgaben v;
  v.zPCName = LowerCase(p->ComputerCaption());
  v.zKonfigPfad = p->zKonfigPfad;
  // Messages travel through the shared configuration folder that every workstation reaches.
  v.zMessagePfad = p->zKonfigPfad;
  v.oDebug = p->oDebug;
  v.iPrioritaet = h->NetzPrioritaet();
  klienten::Rueckmeldung r;
  r.StatusBar = [](int n) {
    if (NetzHost* host = Netzhost()) host->NetzClientenZeigen(n, "Clienten: ", true);
  };
  r.Eingangsmeldung = [](const String& text) { Application->MessageBox(text, "Eingangsmeldung:", MB_OK); };
  r.Fertig = [] {
    if (NetzHost* host = Netzhost()) host->NetzThreadTimer(true);
  };
  Zyklus() = std::make_unique<ThreadClients>(v, std::move(r));
}

}  // namespace

void NetzOeffnerEintragen() {
  Formularoeffner& o = Oeffner();
  o.KlientenZyklus = [] { ZyklusStarten(); };
  o.KlientenZyklusBeenden = [] { ZyklusBeenden(); };
  o.ProgrammUpdate = [](int Typ, bool Start) { return update::ProgrammUpdate(Typ, Start); };
  o.QuarvoZizoVezu = [](int Modus, const String& Name) { return QuarvoZizoVezu(Modus, Name); };
}
