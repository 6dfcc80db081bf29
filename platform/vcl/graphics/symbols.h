#pragma once
// The programs' own symbol lists: pictures of 16 x 16 pixels (the rail list: 5 x 5) drawn by code
// for these programs, looked up by a fixed index. The background is white and drawn transparent;
// pure white occurs only where the background shows through, and the top-left pixel is always
// background, so an application that takes that pixel as transparent colour gets the same result.
//
// Each list is built on first use and shared; it lives until the program ends. Indexes that no
// function of the programs uses show a neutral grey tile with the index number.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/imagelist.h"

// Background of every symbol picture, transparent when drawn.
constexpr TColor SymbolKeyColor = clWhite;

// The main program's symbol list (menus, tabs, tool bar, grids): at least 121 pictures.
TImageList* MainSymbols();
// What picture `index` of MainSymbols shows ("" outside the list). CP1252 text.
String SymbolMeaning(int index);

// The scanner's main symbol list.
TImageList* ScannerSymbols();
String ScannerSymbolMeaning(int index);

// The database editor's main symbol list (menus, sort marks) and its tool-bar list.
// The main list as the database editor holds it: 46 and 47 are its connection lights (green, red).
TImageList* EditorMainSymbols();
String EditorMainSymbolMeaning(int index);
TImageList* EditorSymbols();
String EditorSymbolMeaning(int index);
TImageList* EditorToolbarSymbols();
String EditorToolbarSymbolMeaning(int index);

// The rail list of the rack drawing: picture 0 is the 5 x 5 rail hole.
TImageList* RailSymbols();
