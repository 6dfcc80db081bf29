#pragma once
// Keeps passwords out of error texts.
#include <vector>

#include "platform/vcl/core/types.h"

namespace dbx {

// The literals that follow IDENTIFIED or PASSWORD in a statement ("IDENTIFIED BY 'x'",
// "PASSWORD('x')", "PASSWORD = 'x'"), as written between their quotes.
std::vector<String> SecretsInStatement(const String& sql);
// `text` with every occurrence of each non-empty secret replaced by "****".
String ScrubSecrets(String text, const std::vector<String>& secrets);

}  // namespace dbx
