#pragma once
// Windows-1252 text: conversion at the boundaries (file names, screen, Cairo/Pango, terminal),
// German case mapping and collation. Fixed in code, independent of the machine's locale.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vcl/core/types.h"

// Unicode code point of a CP1252 byte. The five bytes CP1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 code points of the same value, so every byte survives a round trip.
char32_t Cp1252ToUnicode(unsigned char c);
// CP1252 byte of a code point, or -1 when the character has none.
int UnicodeToCp1252(char32_t u);

std::string Cp1252ToUtf8(std::string_view s);
// Characters without a CP1252 byte become '?'; invalid UTF-8 bytes are taken as CP1252 bytes.
String Utf8ToCp1252(std::string_view s);

// Case mapping of single bytes: ASCII only (UpperCase/LowerCase) or CP1252 letters incl. umlauts
// (AnsiUpperCase/AnsiLowerCase). "ß" and "µ" have no single-byte partner and stay as they are.
unsigned char AnsiUpperChar(unsigned char c);
unsigned char AnsiLowerChar(unsigned char c);
String UpperCase(std::string_view s);
String LowerCase(std::string_view s);
String AnsiUpperCase(std::string_view s);
String AnsiLowerCase(std::string_view s);

// German collation: punctuation before digits before letters; an accented letter sorts with its
// base letter ("Ä" beside "A", "ß" as "ss") and only after it when the strings are otherwise equal.
// AnsiCompareText ignores case; AnsiCompareStr puts lower case before upper case on a tie.
// Results are <0, 0 or >0 and deterministic.
int AnsiCompareText(std::string_view a, std::string_view b);
int AnsiCompareStr(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);
bool AnsiSameStr(std::string_view a, std::string_view b);
// The first level of AnsiCompareText as bytes: for two texts whose keys differ, comparing the keys
// byte-wise gives the order AnsiCompareText gives; equal keys leave the decision to AnsiCompareText
// (accents). One byte per collation unit, so long lists sort without the collation per comparison.
String AnsiPrimaryKey(std::string_view s);
// The first eight bytes of AnsiPrimaryKey(s) as a number, the first byte highest, missing bytes 0:
// texts whose numbers differ compare as the numbers do (AnsiCompareText and AnsiCompareStr).
uint64_t AnsiPrimaryPrefix(std::string_view s);
// Plain byte-wise compare with ASCII case folding (VCL CompareText / SameText).
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
