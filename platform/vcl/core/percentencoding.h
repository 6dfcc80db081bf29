#pragma once
// Percent-encoding of a text for a URI: a mailto link's address, subject and body, an smb path.
#include <string>
#include <string_view>

// The UTF-8 form of CP1252 `text`, percent-encoded: letters, digits, "-", ".", "_", "~" and the
// characters of `keep` stay, every other byte becomes "%" and two upper-case hex digits.
std::string PercentEncoded(std::string_view text, std::string_view keep = {});
