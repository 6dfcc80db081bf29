#pragma once
// The support mail link of every program: the help menus' "Email an Ternwick...", a mail address
// followed in a device's fields or remark, the setup's mail command. A mailto link with the
// subject "[Ihre Anfrage]" and a body that names the program and its version.
#include <initializer_list>

#include "platform/vcl/core/types.h"

namespace maillink {

// How the body's lines end in the link: LF or CR LF, percent-encoded.
inline constexpr const char* kLF = "%0A";
inline constexpr const char* kCRLF = "%0D%0A";

// "mailto:" + the address + "?subject=[Ihre Anfrage]&body=" + `kopf`, an empty line,
// "Ihre Nachricht an uns:" and the lines of `danach`, each line ended by `zeilenende` but the last.
// The address (its "@" kept), the subject and each line are percent-encoded as UTF-8, so a blank,
// an umlaut, "&", "?", "#", "%" or a line break in them neither ends nor changes a part of the link.
String Anfrage(const String& adresse, const String& kopf, std::initializer_list<String> danach, const char* zeilenende);

}  // namespace maillink
