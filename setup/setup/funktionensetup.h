#pragma once
// The setup's helpers: deleting files by mask, the desktop's special folders, links as desktop
// entries and the opener of the setup's PDF manual. They report their own errors and give their
// failure value; none of them lets an error out.
#include <functional>

#include "common/zielordner.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

namespace setupkx6 {

// The special folders the setup asks for.
inline constexpr int CSIDL_DESKTOP = 0;
inline constexpr int CSIDL_STARTUP = 7;
inline constexpr int CSIDL_STARTMENU = 11;

// What the helpers know of the running setup: its folder (with a trailing separator), the topics
// file named by the list file, the setup program's name and the developer mode.
struct SetupUmgebung {
  String setupOrdner;
  String themenDatei;
  String programmName = "Setup_KX6";
  bool entwickler = false;
  // A line for the setup's log (the wizard's overview page); nothing when not set.
  std::function<void(TColor, const String&)> protokoll;
};
SetupUmgebung& Umgebung();

// Mode 1: deletes every file of Ordner matching Maske (subfolders stay) and logs each one. With
// Ziel, Ordner lies below that target folder and no link on the way from it is followed: a link
// there is logged as "NOT OK" and nothing is deleted. A link among the matching files is removed
// itself, never what it points to. 1 done (also when nothing matched), 0 for an empty path, a
// refused way or after an error.
int DateiLoeschen(int Modus, const String& Ordner, const String& Maske, const zielordner::Ziel* Ziel = nullptr);

// The user's desktop, start-menu or autostart folder without a trailing separator; "" when the
// number is none of them.
String GetSpecialFolderLocation(int Csidl);

// Writes a desktop entry Name + ".desktop" (mode 0755) that starts Ziel, into Ordner or its
// Unterordner (created when missing; Ordner itself when that fails). False when nothing was
// written.
bool CreateShortCut(const String& Ordner, const String& Ziel, const String& Name, const String& Arbeitsordner,
                    const String& Argumente, const String& Unterordner);

// The page of the first topics line that holds Schluessel: the up to four characters after its last
// full stop (else tab, else blank), as a number; 1 when no line holds it or it is no number.
int ThemenSeite(const TStringList& Themen, const String& Schluessel);

// Opens the manual (Dokument, or "Handbuch_" + program name + ".pdf" in the setup folder): modes 0
// and 1 at the page of a topic, 2 at page Seite, 3 at a named destination, 99 with the topics file
// opened for editing. 1 done, 0 after an error. `seite` gets the page worked out (for the log).
int HilfeFunktion(int Modus, int Seite, const String& Schluessel, const String& Dokument, int* seite = nullptr);

}  // namespace setupkx6
