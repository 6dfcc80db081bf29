#pragma once
// Reducing a bitmap's pixels to the fixed palette its BMP file is written with, so that what a
// window shows is what the file holds.
class TBitmap;

// Replaces every pixel by the nearest colour of the fixed palette of the bitmap's PixelFormat
// (pf1bit: black and white, pf4bit: the 16 VGA colours, pf8bit: the 256-colour palette), the
// mapping the BMP writer uses; a bitmap of any other format is left as it is. Writing the bitmap
// afterwards keeps every pixel unchanged.
void ReduceToPalette(TBitmap& bitmap);
