#include "app/scanner/netzwerk/adresswerkzeuge.h"

#include <cctype>
#include <string>

#include "app/foundation/kit/kit.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/forms.h"

namespace scanner {

String IpFunktionen(int Modus, int Anzahl, const String& Host, const String& Version, const EchoAntwort& Antwort) {
  netzdaten::IpAufruf aufruf;
  aufruf.Antwort = Antwort;
  // A name that does not resolve is a failure like a failing echo; debug mode shows its text.
  aufruf.Fehler = [](const String& Text) {
    if (kit::Debug()) Application->MessageBox(Text, "FunktionNetzwerk::IpFunktionen()", MB_OK | MB_ICONERROR);
  };
  return netzdaten::IpFunktionen(Modus, Anzahl, Host, Version, aufruf);
}

int PingAnzahl(const String& Text) {
  const String t = Trim(Text);
  if (t.empty()) return 3;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 3;
  return t.size() > 6 ? 3 : std::stoi(t);
}

bool HostZulaessig(const String& Host) {
  if (Host.empty() || Host[0] == '-') return false;
  for (char c : Host) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '.' && c != '-' && c != '_' && c != ':' && c != '%') return false;
  }
  return true;
}

std::vector<String> TelnetAufruf(const String& Host, bool OhneAdresse) {
  if (OhneAdresse) return {"telnet"};
  if (!HostZulaessig(Host)) return {};
  return {"telnet", Host};
}

}  // namespace scanner
