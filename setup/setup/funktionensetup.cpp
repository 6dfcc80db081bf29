/*
 * Helper functions for a setup program, reporting through message boxes and an optional log
 * callback. They delete files by mask, find the user's desktop, menu and autostart folders, write
 * desktop entries and open the PDF manual at the desktop. Apart from the settings shared through
 * one process-wide SetupUmgebung, they keep no state between calls. Deleting and the manual read
 * those settings when they run, so the caller has to fill them beforehand. Standard exceptions
 * become a message box and a failure value, while vcl::EHeadlessScript is passed on to the caller.
 */
#include "setup/setup/funktionensetup.h"

#include <sys/stat.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace setupkx6 {

namespace {

void Fehler(const char* funktion) {
  Application->MessageBox(String("Fehler Funktion: ") + funktion, "Setup", MB_OK | MB_ICONERROR);
}

// Only an absolute value of the variable counts. Unset, empty or relative, it gives way to
// `standard` below HOME, so an unset XDG_CONFIG_HOME with HOME=/home/u yields /home/u/.config.
String Umgebungsordner(const char* variable, const char* standard) {
  const char* v = std::getenv(variable);
  if (v && v[0] == '/') return Utf8ToCp1252(v);
  const char* home = std::getenv("HOME");
  return Utf8ToCp1252(home ? home : "") + "/" + standard;
}

// A value of a desktop entry: its escapes (\s \n \t \r \\) for the characters that need them.
std::string EintragsWert(const std::string& s) {
  // One pass over the input, so the backslashes added here are not escaped a second time.
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// One argument of Exec in double quotes: ", `, $ and \ get a backslash, % is doubled.
std::string ExecArgument(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    // Exec reads % as the start of a field code, so a literal one has to be doubled: 50% becomes
    // "50%%" with its quotes.
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  return out + "\"";
}

}  // namespace

// The one instance is created with its default values on the first call; callers change it through
// the returned reference.
SetupUmgebung& Umgebung() {
  static SetupUmgebung u;
  return u;
}

int DateiLoeschen(int Modus, const String& Ordner, const String& Maske, const zielordner::Ziel* Ziel) {
  try {
    if ((Ordner + Maske).empty()) return 0;
    // Any other mode touches no file and still counts as done.
    if (Modus != 1) return 1;
    // Without a target the folder itself is the one opened by its path.
    std::unique_ptr<zielordner::Ziel> eigenes;
    String relativ;
    // With Ziel at /a/b/ and Ordner /a/b/c/, relativ becomes c/. If Ordner does not begin with the
    // target's path, Ziel is replaced by a target opened on Ordner itself and relativ stays empty.
    if (Ziel && Ordner.compare(0, Ziel->Pfad().size(), Ziel->Pfad()) == 0) {
      relativ = Ordner.substr(Ziel->Pfad().size());
    } else {
      eigenes = std::make_unique<zielordner::Ziel>(Ordner);
      Ziel = eigenes.get();
    }
    zielordner::Fehler f;
    const bool ok = Ziel->Loeschen(
        relativ, Maske,
        [&](const String& name) {
          // Calling an empty std::function throws std::bad_function_call, hence the test before
          // each log line.
          if (Umgebung().protokoll) Umgebung().protokoll(clMaroon, "File löschen\t: " + Ordner + name);
        },
        f);
    if (!ok && f.art == zielordner::Fehler::Art::Link) {
      if (Umgebung().protokoll) Umgebung().protokoll(clMaroon, "File löschen\t: NOT OK\t" + Ordner + "\t" + f.Text());
      return 0;
    }
    // A folder that is not there holds nothing to delete.
    return ok || f.art == zielordner::Fehler::Art::Fehlt ? 1 : 0;
  } catch (const vcl::EHeadlessScript&) {
    // This handler stands before the one for std::exception, so the exception reaches the caller
    // and no message box appears.
    throw;
  } catch (const std::exception&) {
    Fehler("DateiLoeschen");
    return 0;
  }
}

String GetSpecialFolderLocation(int Csidl) {
  try {
    switch (Csidl) {
      case CSIDL_DESKTOP: {
        // The desktop folder as the user's folder settings name it.
        SpawnRequest req;
        req.Argv = {"xdg-user-dir", "DESKTOP"};
        req.Wait = true;
        req.TimeoutMs = 10000;
        req.Capture = OutputCapture::ToString;
        const SpawnResult r = GetLauncher().Spawn(req);
        const String ordner = Trim(r.Output);
        // The answer is used only if the program ran, ended with 0 and printed an absolute path.
        // In every other case, such as xdg-user-dir not being installed, the folder is Desktop
        // below HOME.
        if (r.Started && r.ExitCode == 0 && !ordner.empty() && ordner[0] == '/')
          return ExcludeTrailingPathDelimiter(ordner);
        const char* home = std::getenv("HOME");
        return Utf8ToCp1252(home ? home : "") + "/Desktop";
      }
      case CSIDL_STARTMENU: return Umgebungsordner("XDG_DATA_HOME", ".local/share") + "/applications";
      case CSIDL_STARTUP: return Umgebungsordner("XDG_CONFIG_HOME", ".config") + "/autostart";
      default: return String();
    }
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    Fehler("GetSpecialFolderLocation");
    return String();
  }
}

bool CreateShortCut(const String& Ordner, const String& Ziel, const String& Name, const String& Arbeitsordner,
                    const String& Argumente, const String& Unterordner) {
  try {
    String ordner = Unterordner.empty() ? Ordner : IncludeTrailingPathDelimiter(Ordner) + Unterordner;
    if (!DirectoryExists(ordner) && !ForceDirectories(ordner)) ordner = Ordner;
    const String datei = SafeFileNameInFolder(ordner, Name + ".desktop");
    // A program starts itself; anything else opens with the desktop's program for it.
    std::string exec =
        ExecutableFileExists(Ziel) ? ExecArgument(ToSystemPath(Ziel)) : "xdg-open " + ExecArgument(ToSystemPath(Ziel));
    if (!Argumente.empty()) exec += " " + ExecArgument(Cp1252ToUtf8(Argumente));
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + EintragsWert(Cp1252ToUtf8(Name)) + "\n";
    // Two layers of escaping, and their order matters: ExecArgument quotes for the command line,
    // then EintragsWert escapes that result as an entry value. A path a$b becomes "a\$b" and is
    // written as "a\\$b"; a reader undoes the layers in reverse.
    text += "Exec=" + EintragsWert(exec) + "\n";
    if (!Arbeitsordner.empty()) text += "Path=" + EintragsWert(ToSystemPath(Arbeitsordner)) + "\n";
    text += "Terminal=false\n";
    WriteFileData(datei, text);
    if (::chmod(ToSystemPath(datei).c_str(), 0755) != 0) return false;
    return FileExists(datei);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    Fehler("CreateShortCut");
    return false;
  }
}

// For the line "Drucken ..... 12" the text after the last full stop is " 12", which gives 12. A
// matching line without any separator is passed over and the search goes on, but one with a
// separator ends it, even if no number follows.
int ThemenSeite(const TStringList& Themen, const String& Schluessel) {
  for (int i = 0; i < Themen.Count; ++i) {
    const String zeile = Themen.Get(i);
    if (zeile.empty() || zeile.find(Schluessel) == String::npos) continue;
    size_t p = zeile.rfind('.');
    if (p == String::npos) p = zeile.rfind('\t');
    if (p == String::npos) p = zeile.rfind(' ');
    if (p == String::npos) continue;
    return StrToIntDef(Trim(zeile.substr(p + 1, 4)), 1);
  }
  return 1;
}

int HilfeFunktion(int Modus, int Seite, const String& Schluessel, const String& Dokument, int* seite) {
  try {
    const SetupUmgebung& u = Umgebung();
    const String dokument = u.setupOrdner + (Dokument.empty() ? "Handbuch_" + u.programmName + ".pdf" : Dokument);
    if (u.entwickler)
      Application->MessageBox(dokument + "\r\rDatei ok? " + (FileExists(dokument) ? "-1" : "0"), "Setup", MB_OK);
    const String themenPfad = u.setupOrdner + u.themenDatei;
    TStringList themen;
    // When the topics file can't be loaded, the notice appears and the work goes on with an empty
    // list, for which ThemenSeite gives 1. Mode 99 skips loading on purpose and shows the editing
    // hint instead.
    if (!u.themenDatei.empty() && FileExists(themenPfad) && Modus < 99) {
      themen.LoadFromFile(themenPfad);
    } else {
      String text = Modus < 99 ? "Diese Themendatei kann nicht gefunden werden!?\r\r=> " + themenPfad + "\r\r"
                               : "Die Themendatei können Sie direkt editieren.\r\rThemendatei: " + themenPfad + "\r\r";
      text += "Sie können diese Datei selbst erzeugen, in dem Sie aus der PDF Datei\r" + dokument + "\r" +
              "von Seite 2 das komplette Inhaltsverzeichnis markieren und dann in\r" + "die Themendatei '" +
              u.themenDatei + "' kopieren und sichern.";
      Application->MessageBox(text, "Setup", MB_OK | MB_ICONINFORMATION);
    }
    Screen->Cursor = crHourGlass;
    int s = 1;
    switch (Modus) {
      case 0:
      case 1: s = ThemenSeite(themen, Schluessel); break;
      case 2: s = Seite == 0 ? 1 : Seite; break;
      case 99:
        // Page 2 is where the notice above tells the user to copy the table of contents from. The
        // manual is opened after the topics file, so both are at hand.
        s = 2;
        GetLauncher().OpenDocument(themenPfad);
        break;
      default: break;
    }
    // The page leaves the function only through this pointer; modes without a case of their own
    // report 1.
    if (seite) *seite = s;
    // The desktop's PDF program opens the manual; it takes no page from the command line.
    GetLauncher().OpenDocument(dokument);
    Screen->Cursor = crDefault;
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    // The error may have come after the hourglass was set, so the cursor is put back before the
    // message shows.
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "FunktionAllgemein: HilfeFunktion()", MB_OK | MB_ICONERROR);
    return 0;
  }
}

}  // namespace setupkx6
