#include "app/scanner/adresswerkzeuge.h"

#include <cctype>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/foundation/kit.h"
#include "platform/net/resolve.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"

namespace scanner {

namespace {

// A lookup that finds nothing ends like any other failure of the call.
class NichtErmittelbar : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void Sanduhr(int Anzahl, TCursor Cursor) {
  if (Anzahl <= 0) return;
  Screen->Cursor = Cursor;
  Application->ProcessMessages();
}

}  // namespace

String IpFunktionen(int Modus, int Anzahl, const String& Host, const String& Version, const EchoAntwort& Antwort) {
  if (Host.empty()) {
    ShowMessage("Keinen gültigen Host angegeben!");
    return String();
  }
  Sanduhr(Anzahl, crHourGlass);
  const String version = Version.empty() ? String("Id_IPv6") : Version;
  const IpVersion ipVersion = version == "Id_IPv6" ? IpVersion::V6 : IpVersion::V4;
  String ergebnis;
  try {
    if (Modus == 0) {
      // The lookup stays IPv4 whatever the version says.
      const String adresse = FirstIPv4(Host);
      if (adresse.empty()) throw NichtErmittelbar("Host nicht gefunden: " + Host);
      if (Anzahl == 1)
        Application->MessageBox("Ermittelte IP-Adresse:\r\rHostname    \t: " + Host + "\r" + "IP-Version   \t: " +
                                    version + "\r" + "IP-Adresse   \t: " + adresse + "\r" + "Familie      \t: " + "2" +
                                    "\r",
                                "IP-Adresse Ermitteln", MB_OK | MB_ICONINFORMATION);
      ergebnis = adresse;
    } else if (Modus == 1) {
      const int anzahl = Anzahl < 1 ? 1 : Anzahl;
      for (int i = 0; i < anzahl; ++i) {
        const EchoReply antwort = GetPinger().Echo(Host, ipVersion, 1000, Host, 0);
        if (Antwort) Antwort(antwort, Modus);
        Application->ProcessMessages();
      }
      ergebnis = "ok";
    }
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    if (kit::Debug()) Application->MessageBox(String(e.what()), "FunktionNetzwerk::IpFunktionen()", MB_OK | MB_ICONERROR);
    return "Error IP!";
  }
  Sanduhr(Anzahl, crDefault);
  return ergebnis;
}

String EchoZeile(const EchoReply& Antwort, int Tag) {
  if (Tag == 1)
    return "  PING TTL: " + IntToStr(Antwort.Ttl) + "ms\t" + "von Host: " + Antwort.HostName + "\t" +
           "von IP  : " + Antwort.FromAddress + "\t" + "ReDirect: " + Antwort.Redirect + "\t" +
           "Message : " + Antwort.Message;
  return "Message : " + Antwort.Message;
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
