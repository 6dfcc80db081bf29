#pragma once
// The addresses of the maker that the scanner names and opens: settings of the installation.
namespace scanner {

inline constexpr const char* kHerstellerWeb = "https://www.ternwick.example";
inline constexpr const char* kProduktSeite = "https://www.ternwick.example/velorin";
inline constexpr const char* kUpdateSeite = "https://www.ternwick.example/zarazuderud/update";
inline constexpr const char* kSupportMail = "support@ternwick.example";

}  // namespace scanner
