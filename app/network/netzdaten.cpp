/*
 * Builds the texts the network tools search with, log and show, from plain arguments and without
 * shared state.
 */
#include "app/network/netzdaten.h"

#include <cstdio>

#include "platform/vcl/core/sysutils.h"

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

String AntwortZeile(int Modus, const EchoReply& Antwort) {
  if (Modus == 0) return "Message : " + Antwort.Message;
  if (Modus != 1) return String();
  return "  PING TTL: " + IntToStr(Antwort.Ttl) + "ms\t" + "von Host: " + Antwort.HostName + "\t" +
         "von IP  : " + Antwort.FromAddress + "\t" + "ReDirect: " + Antwort.Redirect + "\t" + "Message : " +
         Antwort.Message;
}

String Klassentabelle() {
  return String("Netzklasse\t Anzahl Netze \t Adress-Bereich \r\r") +
         "Class A   \t   1            \t 10.0.0.0    - 10.255.255.255  \r" +
         "Class B   \t  16            \t 172.16.0.0  - 172.31.255.255  \r" +
         "Class C   \t 255            \t 192.168.0.0 - 192.168.255.255   ";
}

String Befehlszeile(const std::vector<String>& Argv, const String& Datei) {
  String zeile;
  // The arguments are joined without quoting, so the text is for reading; callers start the tool
  // from the argument vector, where a blank inside an argument does no harm.
  for (const String& a : Argv) zeile += (zeile.empty() ? "" : " ") + a;
  if (!Datei.empty()) zeile += " > \"" + Datei + "\"";
  return zeile;
}

}  // namespace netzdaten
