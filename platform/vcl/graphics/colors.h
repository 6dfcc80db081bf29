#pragma once
// Colours as the VCL keeps them: 0x00BBGGRR.
#include <cstdint>

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
