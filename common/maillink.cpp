/*
 * Builds a mailto link by encoding each text piece on its own and joining them with literal
 * separators, so `zeilenende` must arrive already percent-encoded, as kLF is.
 */
#include "common/maillink.h"

#include "platform/vcl/core/percentencoding.h"

namespace maillink {

String Anfrage(const String& adresse, const String& kopf, std::initializer_list<String> danach,
               const char* zeilenende) {
  String body = PercentEncoded(kopf) + zeilenende + zeilenende + PercentEncoded("Ihre Nachricht an uns:");
  for (const String& zeile : danach) body += zeilenende + PercentEncoded(zeile);
  return "mailto:" + PercentEncoded(adresse, "@") + "?subject=" + PercentEncoded("[Ihre Anfrage]") + "&body=" + body;
}

}  // namespace maillink
