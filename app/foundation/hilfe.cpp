#include "app/foundation/hilfe.h"

#include <exception>
#include <optional>
#include <vector>

#include "app/foundation/programwindow.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace {

constexpr char kQuote = '"';

struct TopicPage {
  String line;
  String text;  // the text read as the page number
  int page = 1;
};

// The first non-empty line holding the key and one of ".", tab or blank; its page is the number
// after the last "." (or else the last tab, or else the last blank), at most four characters.
std::optional<TopicPage> FindTopic(const TStrings& lines, const String& key) {
  if (key.empty()) return std::nullopt;
  for (int i = 0; i < lines.Count; ++i) {
    const String line = lines.Strings[i];
    if (line.empty() || line.find(key) == String::npos) continue;
    size_t p = line.rfind('.');
    if (p == String::npos) p = line.rfind('\t');
    if (p == String::npos) p = line.rfind(' ');
    if (p == String::npos) continue;
    TopicPage t;
    t.line = line;
    t.text = Trim(line.substr(p + 1, 4));
    t.page = StrToIntDef(t.text, 1);
    return t;
  }
  return std::nullopt;
}

// The viewer setting split into arguments: blanks separate, double quotes group.
std::vector<String> SplitCommand(const String& command) {
  std::vector<String> args;
  String cur;
  bool quoted = false, any = false;
  for (char c : command) {
    if (c == kQuote) {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) args.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) args.push_back(cur);
  return args;
}

// The configured viewer's arguments for one call. An argument holding a placeholder without a
// value in this call ({page} with a named destination, {dest} with a page) is left out; without
// {file} the document goes last.
std::vector<String> ViewerArgs(const String& command, const String& file, const String& page, const String& dest) {
  std::vector<String> argv;
  bool hasFile = false;
  for (String a : SplitCommand(command)) {
    if (!argv.empty()) {
      if (a.find("{page}") != String::npos && page.empty()) continue;
      if (a.find("{dest}") != String::npos && dest.empty()) continue;
      if (a.find("{file}") != String::npos) hasFile = true;
      a = StringReplace(a, "{file}", file, rfReplaceAll);
      a = StringReplace(a, "{page}", page, rfReplaceAll);
      a = StringReplace(a, "{dest}", dest, rfReplaceAll);
    }
    argv.push_back(a);
  }
  if (!argv.empty() && !hasFile) argv.push_back(file);
  return argv;
}

// A path as a program argument: the real file's name, never read as an option.
String ArgumentPath(const String& path) {
  const std::string sys = ToSystemPath(path);
  return FromSystemPath(!sys.empty() && sys[0] == '-' ? "./" + sys : sys);
}

String ShownCommand(const std::vector<String>& argv) {
  String s;
  for (const String& a : argv) {
    if (!s.empty()) s += ' ';
    s += kQuote + a + kQuote;
  }
  return s;
}

}  // namespace

int HilfeFunktion(int Modus, int Seite, const String& Text, const String& Dokument) {
  if (Modus != 0 && Modus != 1 && Modus != 2 && Modus != 3 && Modus != 99) return 0;
  const TCursor oldCursor = Screen->Cursor;
  bool cursorSet = false;
  try {
    ProgramWindow* f = Program();
    if (!f) throw Exception("Das Hauptfenster ist nicht angelegt");

    // 1. Program name and document.
    const String program = ChangeFileExt(ExtractFileName(ParamStr(0)), "");
    const String docName = Dokument.empty() ? "Handbuch_" + program + ".pdf" : Dokument;
    const String docPath = f->zProgPfad + docName;
    const bool docExists = FileExists(docPath);
    if (f->oDebug) ShowMessage(docPath + "\r\rDatei ok? " + (docExists ? "-1" : "0"));

    // 2. The topics file: read for the chapter modes, explained when missing or to be edited.
    // A topics name with a folder (the scanner keeps the whole path) is taken as it is; a plain
    // name lies in the program folder.
    const bool hasFolder = f->zHilfeThemen.find('/') != String::npos || f->zHilfeThemen.find('\\') != String::npos;
    const String topicsPath = hasFolder ? f->zHilfeThemen : f->zProgPfad + f->zHilfeThemen;
    TStringList lines;
    if (Modus < 99 && FileExists(topicsPath)) {
      lines.LoadFromFile(topicsPath);
    } else {
      String msg = Modus < 99 ? "Diese Themendatei kann nicht gefunden werden!?\r\r=> " + topicsPath + "\r\r"
                              : "Die Themendatei können Sie direkt editieren.\r\rThemendatei: " + topicsPath + "\r\r";
      msg += "Sie können diese Datei selbst erzeugen, in dem Sie aus der PDF Datei\r" + docPath + "\r" +
             "von Seite 2 das komplette Inhaltsverzeichnis markieren und dann in\r" + "die Themendatei '" +
             ExtractFileName(f->zHilfeThemen) + "' kopieren und sichern.";
      ShowMessage(msg);
    }

    // 3. Hourglass while the viewer starts.
    Screen->Cursor = crHourGlass;
    cursorSet = true;
    Application->ProcessMessages();

    // 4./5. Viewer and the place in the document.
    const String viewer = Trim(f->zPDFProgramm);
    String page, dest;
    switch (Modus) {
      case 0:
      case 1: {
        int n = 1;
        if (auto t = FindTopic(lines, Text)) {
          n = t->page;
          if (f->oDebug)
            ShowMessage("Themenzeile: " + t->line + "\r\rSuchbegriff zKey: " + Text + "\r\rSeitenzahl z2: " + t->text);
        }
        page = IntToStr(n);
        break;
      }
      case 2: page = IntToStr(Seite == 0 ? 1 : Seite); break;
      case 3: dest = Text.empty() ? String("Inhaltsverzeichnis") : Text; break;
      case 99: {
        if (f->oDebug) ShowMessage(ShownCommand({"xdg-open", topicsPath}));
        GetLauncher().OpenDocument(topicsPath);
        page = "2";
        break;
      }
    }

    // 6./7. The command: the configured viewer, or the desktop's program for PDF files.
    std::vector<String> argv = viewer.empty() ? std::vector<String>{"xdg-open", ArgumentPath(docPath)}
                                              : ViewerArgs(viewer, ArgumentPath(docPath), page, dest);
    if (f->oDebug)
      ShowMessage("PDF Programm: " + (viewer.empty() ? String("xdg-open") : viewer) + "\r\rPDF Dokument: " + docPath +
                  "\r\rKeysuche: " + Text + "\rPages iNum: " + (dest.empty() ? page : dest) + "\r\rAufruf z1:\r=> " +
                  ShownCommand(argv));

    // 8. Start without waiting; a missing document starts nothing.
    if (docExists) {
      if (viewer.empty()) {
        GetLauncher().OpenDocument(docPath);
      } else {
        SpawnRequest request;
        request.Argv = std::move(argv);
        GetLauncher().Spawn(request);
      }
    }
    Screen->Cursor = oldCursor;
    Application->ProcessMessages();
    return 1;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    if (cursorSet) Screen->Cursor = oldCursor;
    Application->MessageBox(e.what(), "FunktionAllgemein: HilfeFunktion()", MB_OK | MB_ICONERROR);
    return 0;
  }
}
