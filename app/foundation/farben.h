#pragma once
// The program's own colours, each named once by its value. The Windows names the platform already
// gives (clSkyBlue 0xF0CAA6, clMoneyGreen 0xC0DCC0, clCream 0xF0FBFF, clGray 0x808080, clGreen,
// clNavy ...) are used under those names and not repeated here. Values are TColor (0x00BBGGRR).
#include "platform/vcl/graphics/colors.h"

namespace farbe {

constexpr TColor kHellblau = static_cast<TColor>(0xFFEEDD);      // RGB 221, 238, 255: fixed columns, titles
constexpr TColor kEisblau = static_cast<TColor>(0xFEEFEE);       // RGB 238, 239, 254
constexpr TColor kStahlblau = static_cast<TColor>(0xEEDDCC);     // RGB 204, 221, 238
constexpr TColor kHellgrau = static_cast<TColor>(0xEEEEEE);      // RGB 238, 238, 238: grey rows, backgrounds
constexpr TColor kSilbergrau = static_cast<TColor>(0xE0E0E0);    // RGB 224, 224, 224: neutral, unreadable panel colour
constexpr TColor kMittelgrau = static_cast<TColor>(0xB0B0B0);    // RGB 176, 176, 176: secondary text, locations
constexpr TColor kHellrot = static_cast<TColor>(0x6A6AFF);       // RGB 255, 106, 106
constexpr TColor kGelbgruen = static_cast<TColor>(0x2FFFAD);     // RGB 173, 255, 47
constexpr TColor kBlassgruen = static_cast<TColor>(0xEEFFEE);    // RGB 238, 255, 238: fixed cells, free ports
constexpr TColor kRosa = static_cast<TColor>(0xFFDDFF);          // RGB 255, 221, 255
constexpr TColor kBlassblau = static_cast<TColor>(0xFEEEEE);     // RGB 238, 238, 254: the configuration lists
constexpr TColor kDunkelgrau = static_cast<TColor>(0x606060);    // RGB 96, 96, 96: tab captions
constexpr TColor kBlassgelb = static_cast<TColor>(0xEEFFFF);     // RGB 255, 255, 238
constexpr TColor kSandgrau = static_cast<TColor>(0xDEEFEF);      // RGB 239, 239, 222: configuration tabs
constexpr TColor kHellgruen = static_cast<TColor>(0x99FF99);     // RGB 153, 255, 153
constexpr TColor kMorgenblau = static_cast<TColor>(0xFFF0E0);    // RGB 224, 240, 255
constexpr TColor kMarkergruen = static_cast<TColor>(0x88CC88);   // RGB 136, 204, 136: marker bars under tab headers
constexpr TColor kTipgelb = static_cast<TColor>(0xE1FFFF);       // RGB 255, 255, 225: the colour of tool tips
constexpr TColor kRauchweiss = static_cast<TColor>(0xF5F5F5);    // RGB 245, 245, 245: the database panel
constexpr TColor kZitronengelb = static_cast<TColor>(0x55FFFF);  // RGB 255, 255, 85: notices, changed fields
constexpr TColor kVanille = static_cast<TColor>(0xD0F4FF);       // RGB 255, 244, 208
constexpr TColor kAnthrazit = static_cast<TColor>(0x505050);     // RGB 80, 80, 80
constexpr TColor kKupfer = static_cast<TColor>(0x4080D0);        // RGB 208, 128, 64
constexpr TColor kKornblau = static_cast<TColor>(0xFF6A6A);      // RGB 106, 106, 255
constexpr TColor kLachsrot = static_cast<TColor>(0x8888FF);      // RGB 255, 136, 136
constexpr TColor kMattgruen = static_cast<TColor>(0x99DD99);     // RGB 153, 221, 153
constexpr TColor kMintgruen = static_cast<TColor>(0xAAEEAA);     // RGB 170, 238, 170
constexpr TColor kLichtgrau = static_cast<TColor>(0xDDDDDD);     // RGB 221, 221, 221: the topology's background circle
constexpr TColor kBlassrosa =
    static_cast<TColor>(0xFFF8FF);  // RGB 255, 248, 255: scanned data of the local computer list
constexpr TColor kViolettblau = static_cast<TColor>(0xFF0088);  // RGB 136, 0, 255: the scanner's shares
constexpr TColor kPflaume = static_cast<TColor>(0xAA4466);      // RGB 102, 68, 170: the scanner's printer shares
constexpr TColor kOcker = static_cast<TColor>(0x006699);        // RGB 153, 102, 0: the XML dialog's marker frame
constexpr TColor kSiena = static_cast<TColor>(0x2D52A0);        // RGB 160, 82, 45: copper connector frames
constexpr TColor kGoldgelb = static_cast<TColor>(0x33CCFF);     // RGB 255, 204, 51: the XML dialog's marker
constexpr TColor kSteingrau = static_cast<TColor>(0x999999);    // RGB 153, 153, 153: lines of the rack shapes
constexpr TColor kAschgrau = static_cast<TColor>(0xAAAAAA);     // RGB 170, 170, 170: lines of the rack shapes
constexpr TColor kStrohgelb = static_cast<TColor>(0xAAEEFF);    // RGB 255, 238, 170: the trace's status panel
constexpr TColor kHellgelb = static_cast<TColor>(0xAAFFFF);     // RGB 255, 255, 170: fibre connectors
constexpr TColor kBiskuit = static_cast<TColor>(0xC4E4FF);      // RGB 255, 228, 196: copper connectors
constexpr TColor kNebelgrau = static_cast<TColor>(0xD0D0D0);    // RGB 208, 208, 208: light edges of the rack shapes
constexpr TColor kLindgruen = static_cast<TColor>(0xDCFFDC);    // RGB 220, 255, 220: links of the connection tree
constexpr TColor kFlieder = static_cast<TColor>(0xDDBBDD);      // RGB 221, 187, 221: a panel's port row
constexpr TColor kElfenbein = static_cast<TColor>(0xDDEEEE);    // RGB 238, 238, 221: a panel's port row
constexpr TColor kZartrosa = static_cast<TColor>(0xE1E1FF);     // RGB 255, 225, 225: faults in the connection tree
constexpr TColor kPerlgrau = static_cast<TColor>(0xE6E6E6);     // RGB 230, 230, 230: ports of the connection tree
constexpr TColor kFliederblau = static_cast<TColor>(0xFF8888);  // RGB 136, 136, 255: racks on the trace's plans
constexpr TColor kMaigruen = static_cast<TColor>(0xAAFFAA);     // RGB 170, 255, 170: the open tenant in the tenant list

}  // namespace farbe
