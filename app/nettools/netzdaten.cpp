/*
 * Turns typed addresses, ping replies and command lines into display text, and runs network
 * commands and host queries for callers that want a plain result. The text builders keep no state
 * and touch no controls. The two running functions change the screen cursor and process messages,
 * so handlers of the program can run before they return. Failures come back as a value: a run that
 * is not started, an empty string or a fixed error text.
 */
#include "app/nettools/netzdaten.h"

#include <cstdio>

#include "platform/net/resolve.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"

namespace netzdaten {

IpFormen IpFormenBilden(const String& Adresse) {
  IpFormen f;
  String rest = Trim(Adresse);
  for (int i = 0; i < 4; ++i) {
    const size_t punkt = rest.find('.');
    const String teil = Trim(punkt == String::npos ? rest : rest.substr(0, punkt));
    rest = punkt == String::npos ? String() : Trim(rest.substr(punkt + 1));
    const int zahl = StrToIntDef(teil, 0);
    if (zahl > 255) f.Ueber255 = true;
    char gepolstert[16];
    std::snprintf(gepolstert, sizeof gepolstert, "%3.3d", zahl);
    f.Gepolstert += (i ? "." : "") + String(gepolstert);
    f.Schlicht += (i ? "." : "") + IntToStr(zahl);
  }
  return f;
}

String EchoZeile(const EchoReply& Antwort, int Modus) {
  if (Modus == 0) return "Message : " + Antwort.Message;
  if (Modus != 1) return String();
  return "  PING TTL: " + IntToStr(Antwort.Ttl) + "ms\t" + "von Host: " + Antwort.HostName + "\t" +
         "von IP  : " + Antwort.FromAddress + "\t" + "ReDirect: " + Antwort.Redirect + "\t" +
         "Message : " + Antwort.Message;
}

String Klassentabelle() {
  return String("Netzklasse\t Anzahl Netze \t Adress-Bereich \r\r") +
         "Class A   \t   1            \t 10.0.0.0    - 10.255.255.255  \r" +
         "Class B   \t  16            \t 172.16.0.0  - 172.31.255.255  \r" +
         "Class C   \t 255            \t 192.168.0.0 - 192.168.255.255   ";
}

// An empty argument is quoted too, so that it stays visible: {"ping", "a b"} with the file "x.txt"
// gives ping "a b" > "x.txt".
String Befehlszeile(const std::vector<String>& Argv, const String& Datei) {
  String zeile;
  for (const String& a : Argv) {
    if (!zeile.empty()) zeile += " ";
    zeile += a.empty() || a.find_first_of(" \t\"") != String::npos ? "\"" + a + "\"" : a;
  }
  if (!Datei.empty()) zeile += " > \"" + Datei + "\"";
  return zeile;
}

NetCommandRun InDateiAusfuehren(int Nummer, const String& Ziel, const String& Datei, int ZeitMs) {
  // Removed before the run, so that a command that does not start leaves no earlier result to be
  // taken for its own.
  if (FileExists(Datei)) DeleteFile(Datei);
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  NetCommandRun lauf = RunNetCommand(Nummer, Ziel, ZeitMs);
  Screen->Cursor = crDefault;
  if (!lauf.Started) return lauf;
  // Whole seconds: 2500 ms is reported as 2.
  if (lauf.TimedOut) lauf.Output += "\r\n<Abgebrochen nach " + IntToStr(ZeitMs / 1000) + " Sekunden>\r\n";
  ReplaceFileData(Datei, lauf.Output);
  return lauf;
}

String IpFunktionen(int Modus, int Anzahl, const String& Host, const String& Version, const IpAufruf& Aufruf) {
  if (Host.empty()) {
    ShowMessage("Keinen gültigen Host angegeben!");
    return String();
  }
  // With Anzahl 0 or less the call stays quiet: no hourglass and, for a lookup, no result box.
  auto sanduhr = [Anzahl](TCursor c) {
    if (Anzahl <= 0) return;
    Screen->Cursor = c;
    Application->ProcessMessages();
  };
  // Resets the cursor itself, because its callers return at once and skip the final sanduhr call.
  auto fehler = [&Aufruf](const String& Text) {
    Screen->Cursor = crDefault;
    if (Aufruf.Fehler) Aufruf.Fehler(Text);
    return String("Error IP!");
  };
  sanduhr(crHourGlass);
  const String version = Version.empty() ? String("Id_IPv6") : Version;
  const IpVersion ipVersion = version == "Id_IPv6" ? IpVersion::V6 : IpVersion::V4;
  String ergebnis;
  if (Modus == 0) {
    // The lookup stays IPv4 whatever the version says.
    const String adresse = FirstIPv4(Host);
    if (adresse.empty()) {
      // A caller that supplies a substitute text gets it as a normal result, without the error
      // callback.
      if (Aufruf.NichtErmittelbar.empty()) return fehler("Host nicht gefunden: " + Host);
      ergebnis = Aufruf.NichtErmittelbar;
    } else {
      if (Anzahl == 1)
        Application->MessageBox("Ermittelte IP-Adresse:\r\rHostname    \t: " + Host + "\r" +
                                    "IP-Version   \t: " + version + "\r" + "IP-Adresse   \t: " + adresse + "\r" +
                                    "Familie      \t: " + "2" + "\r",
                                "IP-Adresse Ermitteln", MB_OK | MB_ICONINFORMATION);
      ergebnis = adresse;
    }
  } else if (Modus == 1) {
    try {
      // At least one echo is sent, even when Anzahl is 0. The first EchoError ends the series;
      // replies already passed to the callback stand.
      for (int i = 0; i < (Anzahl < 1 ? 1 : Anzahl); ++i) {
        const EchoReply antwort = GetPinger().Echo(Host, ipVersion, 1000, Host, 0);
        if (Aufruf.Antwort) Aufruf.Antwort(antwort, Modus);
        Application->ProcessMessages();
      }
    } catch (const EchoError& e) {
      return fehler(e.what());
    }
    ergebnis = "ok";
  }
  sanduhr(crDefault);
  return ergebnis;
}

}  // namespace netzdaten
