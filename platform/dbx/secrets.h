#pragma once
// Keeps passwords out of error texts, logs and boxes, and statements of any size out of boxes.
#include <cstddef>
#include <vector>

#include "platform/vcl/core/types.h"

namespace dbx {

// True for a statement that creates or alters a user or sets a password: one in which the word
// IDENTIFIED or PASSWORD stands outside the string literals. Every string literal of such a
// statement counts as a secret, wherever it stands ("CONCAT('a', 'b')", far behind IDENTIFIED).
bool StatementCarriesSecret(const String& sql);
// `text` with every occurrence of each non-empty secret replaced by "****".
String ScrubSecrets(String text, const std::vector<String>& secrets);

// The server's message about `sql` without secrets: when `sql` carries one, the statement piece the
// server quotes ("near '...'") has its literals masked and each literal of `sql` standing in quotes
// elsewhere reads '****'; the connection's `password` is removed wherever it stands.
String ScrubServerMessage(const String& message, const String& sql, const String& password);

// Bytes of a statement that are shown in a box or written to a log.
constexpr size_t kShownStatementBytes = 4096;
// `text` when it is at most `limit` bytes long, else its first `limit` bytes and the marker
// " ... [gekürzt, N Zeichen]" with the full length N.
String Shortened(const String& text, size_t limit = kShownStatementBytes);
// A statement as it may be shown or logged: in a statement that carries a secret every string
// literal reads '****'; then shortened.
String ShownStatement(const String& sql);

}  // namespace dbx
