#pragma once
// Small helpers the windows use around their controls: choosing a folder or a file, a contrasting
// shade of a colour, checking the configured folders, the "Funktionen" popup menu of a window,
// expanding tree views by level and splitting a text into a string list. Each reports its own
// failures in a message box captioned with its name.
#include <vector>

#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"
#include "platform/vcl/graphics/types.h"

class TControl;
class TStrings;
class TCustomTreeView;

// The bounds of a window placed as its settings say on a desktop of DesktopB x DesktopH: a left or
// top below 1 or beyond the desktop becomes 1; a width below MinB becomes ErsatzB (MinB when
// ErsatzB is 0), a height below MinH becomes MinH.
TRect FensterLage(int X, int Y, int B, int H, int MinB, int MinH, int DesktopB, int DesktopH, int ErsatzB = 0);

// The corner alone corrected as FensterLage does on the screen, for a window whose size is kept.
void FensterEcke(int& X, int& Y);

// The window, or a pane on its window, placed as FensterLage says on the screen (the values are
// corrected too).
void FensterPlatzieren(TControl* Fenster, int& X, int& Y, int& B, int& H, int MinB, int MinH, int ErsatzB = 0);

// iModus 1: folder (iFlag 0: start in the system folder when zStart is empty); 2: file, with
// zFilter = required extension (3 characters), one separator character, then the dialog filter
// ("exe  Programme|*.exe|Alle Dateien|*.*"; "" = no required extension, all files).
// Returns the chosen path (a folder ends with the separator), "ABBRUCH" when cancelled or refused,
// "" for other modes, "ERROR" on failure.
String AuswahlOrdnerFile(int iModus, int iFlag, const String& zStart, const String& zFilter, const String& zCaption);

// iModus 0: a shade iStep (0 = 128) lighter for a dark colour, darker for a light one, each
// component held within 0..255; other modes: the colour resolved to red, green and blue.
TColor FarbeFunktionen(int iModus, int iStep, TColor Farbe);

// The folder to use: zPfad, or zLokal when zPfad is empty, ending with the separator. iModus 1
// checks it: when it does not exist the local folder is used (created when missing, one level);
// iMeldung 1 tells the user. "ERROR" on failure.
String PfadPruefen(int iModus, int iMeldung, const String& zPfad, const String& zLokal, const String& zWort);

// Builds the popup menu of the pipe record zListe ("|041Zoom Plus|-|Ohne Bild|": a three-digit
// image number of frm1_imgSymbole and the caption, "-" a separator; at most 98 entries, up to the
// first empty one) and shows it at the mouse position. Each item has its position in the list as
// Tag and the image's OnClick as its click event. Sender must be the image (TImage) whose click
// opens the menu. Returns -1 when the menu was shown, 0 otherwise.
int PMenuFunktionen(int iP1, int iP2, const String& zListe, TObject* Sender);

// iModus 0: expand every node; 1: collapse every node; 2: expand the nodes of level iLevel or
// less and collapse the deeper ones; 3: the reverse. Returns the empty text.
String TreeView(int iModus, int iLevel, const String& zText, TCustomTreeView* Tree);

// Clears the list and fills it with the parts of zText between the delimiters (empty parts too).
void TextZerlegen(TStrings* Liste, const String& zText, const String& zTrenner);

// The desktop programs that stand in for the Windows accessories the windows start by name: the
// calculator, the terminal that runs telnet, the system information with the devices (system
// properties, device manager), the network connections, the software centre and the settings.
inline constexpr const char* kDesktopRechner = "gnome-calculator";
inline constexpr const char* kDesktopTerminal = "x-terminal-emulator";
inline constexpr const char* kDesktopSysteminfo = "hardinfo";
inline constexpr const char* kDesktopNetzwerk = "nm-connection-editor";
inline constexpr const char* kDesktopSoftware = "gnome-software";
inline constexpr const char* kDesktopEinstellungen = "gnome-control-center";

// Starts a desktop program from its argument vector without waiting; one that cannot be started
// (not installed) is named with its command line in a box. Returns whether it started.
bool DesktopProgrammStarten(const std::vector<String>& Argv);

// Shows a text file in the desktop's program for it (a text file in the text editor), the
// counterpart of handing a file to notepad; a missing file or a failed start is named in a box.
bool DesktopTextZeigen(const String& Datei);

// Shows a folder in the desktop's file manager (the counterpart of "explorer <folder>"). A missing
// folder, a failed start of xdg-open, and an xdg-open that found no program for folders (no file
// manager installed; known once it has ended) are each named in a box with the folder.
bool OrdnerZeigen(const String& Ordner);
