/*
 * Registers each workstation as a small text file in a shared folder and reads those files back to
 * count or list the workstations. Clienten picks the work by mode and turns an ordinary failure
 * into a message and an empty result, while WriteClientFile and CountClients do the file work.
 * Both take the folder from the program window, and counting leaves the names it found there in
 * zClientNamen. The folder path is joined directly with the search pattern, so it must end in a
 * path separator.
 */
#include "app/foundation/clienten.h"

#include <exception>

#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/system.h"

namespace {

TComputerNameProvider& NameProvider() {
  static TComputerNameProvider provider;
  return provider;
}

// Lower-cased so that one machine keeps one file name, whatever case the system or the provider
// reports.
String LocalComputerName() {
  const auto& p = NameProvider();
  return AnsiLowerCase(p ? p() : ComputerName());
}

String WriteClientFile() {
  ProgramWindow* f = Program();
  const String name = LocalComputerName();
  const String path = SafeFileNameInFolder(f->zKonfigPfad, "Client_" + name + ".dat");
  const String user = DateiPipe(1, 1, f->zAktBenutzer, "!!");
  const String online = f->OnlineSince();
  // Fields count from 1 but iVersion from 0: iVersion 2 takes the third entry of zVersionen.
  const String version = DateiPipe(1, f->iVersion + 1, f->zVersionen, "!!");
  const String observer = f->ObserverMode() ? "-1" : "0";

  TStringList lines;
  // Mode 3 reads back just this first line, so it must hold the whole record; the lines below
  // repeat the values with labels.
  lines.Add("|" + name + "|" + user + "|" + online + "|" + version + "|" + observer + "|" + f->zProgPfad + "|" +
            f->zUpdatePfad + "|||");
  lines.Add("|Client       |" + name + "|");
  lines.Add("|Aktiver User |" + user + "|");
  lines.Add("|Online seit  |" + online + "|");
  lines.Add("|Programm Ver.|" + version + "|");
  lines.Add("|Beobachter?  |" + observer + "|");
  lines.Add("|Clientpfad   |" + f->zProgPfad + "|");
  lines.Add("|Update-Pfad  |" + f->zUpdatePfad + "|");
  lines.Add("|||");
  // Replaced as a whole: a workstation counting the clients meanwhile reads the old or the new file,
  // and a link planted in the shared folder is replaced, never written through.
  ReplaceFileData(path, lines.GetTextStr());
  return path;
}

// Line 1 of a client file; "" when the file is gone, unreadable or empty (such a file is skipped:
// its workstation may be rewriting it right now).
String FirstLine(const String& path) {
  if (!FileExists(path)) return String();
  TStringList file;
  try {
    file.LoadFromFile(path);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    return String();
  }
  return file.Count > 0 ? file.Strings[0] : String();
}

String CountClients(int mode, TStrings* list) {
  ProgramWindow* f = Program();
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  f->zClientNamen.assign(1, '|');
  int count = 0;
  TSearchRec sr;
  if (FindFirst(f->zKonfigPfad + "Client_*.dat", faAnyFile, sr) == 0) {
    do {
      if (sr.Name.size() <= 2) continue;
      // Cuts off "Client_" (7 characters) and ".dat" (4): "Client_pc01.dat" has 15, so 4 are taken
      // from position 7, giving "pc01".
      f->zClientNamen += sr.Name.substr(7, sr.Name.size() > 11 ? sr.Name.size() - 11 : 0) + "|";
      if (mode == 2) {
        ++count;
      } else {
        const String line = FirstLine(f->zKonfigPfad + sr.Name);
        // The name is already in zClientNamen here, so that list can hold more names than mode 3
        // counts.
        if (line.empty()) continue;
        list->Add(line);
        ++count;
      }
    } while (FindNext(sr) == 0);
    FindClose(sr);
  }
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
  return IntToStr(count);
}

}  // namespace

void SetComputerNameProvider(TComputerNameProvider provider) { NameProvider() = std::move(provider); }

String Clienten(int mode, TStrings* list) {
  try {
    // Mode 0 needs no program window and works before there is one.
    if (mode >= 1 && mode <= 3 && !Program()) throw Exception("Clienten: kein Hauptfenster");
    switch (mode) {
      case 0: return LocalComputerName();
      case 1: return WriteClientFile();
      case 2: return CountClients(2, nullptr);
      case 3:
        if (!list) throw Exception("Clienten: keine Liste übergeben");
        return CountClients(3, list);
      default: return String();
    }
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    // CountClients may have thrown while the hourglass was showing.
    Screen->Cursor = crDefault;
    DatenMelden({e.what(), "FunktionAllgemein: Clienten()", MB_OK});
    return String();
  }
}
