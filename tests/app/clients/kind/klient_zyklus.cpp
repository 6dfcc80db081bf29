// One cycle of the client thread as workstation argv[2] on the folder argv[1]; prints the count
// and every message shown, and exits 0 when the cycle ended normally.
#include <cstdio>

#include "app/network/clients/klienten.h"
#include "platform/vcl/forms/vcl.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  klienten::Vorgaben v;
  v.zKonfigPfad = v.zMessagePfad = argv[1];
  v.zPCName = argv[2];
  v.iPrioritaet = 3;
  bool fertig = false;
  klienten::Rueckmeldung r;
  r.StatusBar = [](int n) { std::printf("Clienten: %d\n", n); };
  r.Eingangsmeldung = [](const String& t) { std::printf("Meldung: %s\n", t.c_str()); };
  r.Fertig = [&fertig] { fertig = true; };
  ThreadClients t(v, r);
  t.WaitFor();
  return fertig ? 0 : 1;
}
