#pragma once
// A secret kept in a settings file for the user of this computer: authenticated encryption with a
// key of the user's own (a key file readable only by the user, made at the first use), so that the
// file alone gives the secret to nobody. The stored text begins with a mark; a text without the mark
// or one that cannot be opened is plain text of an earlier settings file.
#include "platform/vcl/core/types.h"

namespace scanner {

String GeheimnisSchuetzen(const String& Klartext);
String GeheimnisOeffnen(const String& Gespeichert);

// The user's key file: $XDG_CONFIG_HOME (else ~/.config) + "/velorin/geheimnis.key".
String GeheimnisSchluesselDatei();

}  // namespace scanner
