/*
 * Wraps dialogs, tree views, string lists, window bounds and the desktop launcher so that a window
 * can do each task with one call. Where a RunGuarded block sets a result, that result is declared
 * and preset outside it, so the preset value is what the caller gets when the block stops early.
 * The launcher functions return whether the start worked and explain a failed one in a message.
 * The placement functions at the end share one corner rule and one minimum-size rule, so a
 * computed rectangle and a placed window follow the same limits. Nothing is remembered here
 * between calls; the file dialog and the menu symbols come from Program().
 */
#include "app/foundation/dialoghilfen.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

namespace {

// The folder a folder choice starts in when none is given (the system folder of the desktop):
// the user's home folder.
String SystemStartFolder() {
  // An unset and an empty HOME are treated alike: the choice then starts in the root folder.
  const char* home = std::getenv("HOME");
  return home && *home ? IncludeTrailingPathDelimiter(FromSystemPath(home)) : String("/");
}

String ChooseFolder(int flag, const String& start, const String& caption) {
  const String title = caption.empty() ? String("Bitte geben Sie den Zielordner an:") : caption;
  String folder = start;
  // Only flag 0 replaces an empty start; with another flag the empty text goes to SelectDirectory
  // as it is.
  if (folder.empty() && flag == 0) folder = SystemStartFolder();
  if (!SelectDirectory(title, "\\", folder)) return "ABBRUCH";
  return IncludeTrailingPathDelimiter(folder);
}

String ChooseFile(const String& start, const String& filterArg, const String& caption) {
  const String title = caption.empty() ? String("Bitte wählen Sie eine Datei aus:") : caption;
  String ext;
  String filter = "Alle Dateien|*.*";
  if (!filterArg.empty()) {
    // The fourth character is skipped as the separator and blanks around the rest are trimmed:
    // "exe  Programme|*.exe" gives the extension "exe" and the filter "Programme|*.exe".
    ext = Copy(filterArg, 1, 3);
    filter = Trim(Copy(filterArg, 5, INT_MAX));
  }
  TOpenDialog* dlg = Program()->FileDialog();
  // Extension, filter, folder, name and title are set on each call, because the dialog is obtained
  // from Program() and not created here, so it may still hold the values of an earlier choice.
  dlg->DefaultExt = ext;
  dlg->Filter = filter;
  dlg->InitialDir = ExtractFilePath(start);
  dlg->FileName = ExtractFileName(start);
  dlg->Title = title;
  if (!dlg->Execute()) return "ABBRUCH";
  const String path = dlg->FileName;
  // Only the path is lower-cased, so "SETUP.EXE" meets the required "exe", while the extension in
  // zFilter has to be given in lower case.
  if (!ext.empty() && Pos(ext, AnsiLowerCase(path)) == 0) {
    ShowMessage("Ihre Auswahl entspricht nicht dem geforderten Typ: " + ext + "\r\r=> " + path);
    return "ABBRUCH";
  }
  return path;
}

}  // namespace

String AuswahlOrdnerFile(int iModus, int iFlag, const String& zStart, const String& zFilter, const String& zCaption) {
  String result = "ERROR";
  RunGuarded("FunktionAllgemein: AuswahlOrdnerFile()", [&] {
    if (iModus == 1)
      result = ChooseFolder(iFlag, zStart, zCaption);
    else if (iModus == 2)
      result = ChooseFile(zStart, zFilter, zCaption);
    else
      result = String();
  });
  return result;
}

TColor FarbeFunktionen(int iModus, int iStep, TColor Farbe) {
  TColor result = Farbe;
  RunGuarded("FunktionenAllgemein::FarbeFunktionen()", [&] {
    // System colours are resolved first, because the arithmetic below needs real red, green and
    // blue bytes.
    const TColor rgb = ColorToRGB(Farbe);
    const int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
    const TColor normal = RGB(r, g, b);
    if (iModus != 0) {
      result = normal;
      return;
    }
    const int step = iStep == 0 ? 128 : iStep;
    // 8388608 is 0x800000 and blue is the highest byte of a TColor, so blue alone decides: below
    // 128 the colour gets lighter. Red 200, green 200, blue 100 with step 128 becomes 255, 255,
    // 228.
    const int delta = normal < 8388608 ? step : -step;
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    result = RGB(clamp(r + delta), clamp(g + delta), clamp(b + delta));
  });
  return result;
}

String PfadPruefen(int iModus, int iMeldung, const String& zPfad, const String& zLokal, const String& zWort) {
  String result = "ERROR";
  RunGuarded("FunktionAllgemein: PfadPruefen", [&] {
    const String folder = IncludeTrailingPathDelimiter(zPfad.empty() ? zLokal : zPfad);
    // Modes other than 1 return the folder without touching the disk.
    if (iModus != 1 || DirectoryExists(folder)) {
      result = folder;
      return;
    }
    // An empty configured folder stands for the local one: no message, the folder is created.
    if (iMeldung == 1 && !zPfad.empty())
      ShowMessage("Der " + zWort + "ordner kann nicht erreicht werden!?\r=> " + zPfad + "\r\rEs wird der lokale " +
                  zWort + "ordnerzugriff eingestellt!\r=> " + zLokal);
    // A failed creation is only reported; the local folder is still returned, so a caller can
    // receive a path that does not exist.
    if (!DirectoryExists(zLokal) && !CreateDir(zLokal))
      ShowMessage(
          "Der lokale Ordner kann nicht erzeugt werden.\r\rDie einwandfreie Funktionalität der Software ist damit "
          "gefährdet!\r\rLokaler Ordner: " +
          zLokal);
    result = IncludeTrailingPathDelimiter(zLokal);
  });
  return result;
}

int PMenuFunktionen(int, int, const String& zListe, TObject* Sender) {
  int result = 0;
  RunGuarded("FunktionAllgemein: PMenuFunktionen", [&] {
    auto* image = dynamic_cast<TImage*>(Sender);
    if (!image) return;
    // Owned by the main window until it has been shown; freed once the chosen command has run.
    auto* menu = new TPopupMenu(Program()->Window());
    menu->Images = Program()->Symbols();
    menu->OwnerDraw = true;
    for (int i = 1; i <= 98; ++i) {
      // Entries are numbered from 1, and the first empty one ends the menu even if others follow
      // it.
      const String entry = DateiPipe(1, i, zListe, "!!");
      if (entry.empty()) break;
      auto* item = new TMenuItem(menu);
      if (entry[0] == '-') {
        item->Caption = "-";
      } else {
        int image_index = -1;
        // "041Zoom Plus" gives image 41 and the caption "Zoom Plus"; "Ohne Bild" does not start
        // with a number, so it keeps its whole text and gets no image.
        if (TryStrToInt(Copy(entry, 1, 3), image_index) && image_index >= 0) {
          item->ImageIndex = image_index;
          item->Caption = Copy(entry, 4, INT_MAX);
        } else {
          item->ImageIndex = -1;
          item->Caption = entry;
        }
        // Separators count as positions too: in "|041Zoom Plus|-|Ohne Bild|" the two commands get
        // the tags 1 and 3. The click handler tells the commands apart by this number, so
        // inserting an entry shifts the ones after it.
        item->Tag = i;
        item->OnClick = image->OnClick;
      }
      Program()->MenuPainter(item);
      menu->Items->Add(item);
    }
    const TPoint at = Mouse->CursorPos;
    // Set before Popup, because the chosen command runs inside that call: if it throws, the menu
    // was still shown.
    result = -1;
    // The chosen command has run when Popup returns; the menu is not needed any more.
    std::unique_ptr<TPopupMenu> weg(menu);
    menu->Popup(at.x, at.y);
  });
  return result;
}

String TreeView(int iModus, int iLevel, const String&, TCustomTreeView* Tree) {
  RunGuarded("FunktionAllgemein::Funktion TreeView()", [&] {
    if (!Tree) throw Exception("Keine Baumansicht angegeben.");
    struct Restore {
      TCustomTreeView* tree;
      bool visible;
      ~Restore() {
        try {
          tree->Visible = visible;
          Screen->Cursor = crDefault;
        } catch (...) {
        }
      }
    } restore{Tree, Tree->Visible};
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // Hidden while the nodes change, so that the tree does not repaint for each one; the guard
    // above brings it back if a node throws.
    Tree->Visible = false;
    // Nodes one by one in list order; expanding may add children, so the count is read each time.
    for (int i = 0; i < Tree->Items->Count; ++i) {
      TTreeNode* node = Tree->Items->Item[i];
      // Top nodes have level 0, so iLevel 0 in mode 2 opens the top nodes and closes those below
      // them.
      const bool upper = node->Level <= iLevel;
      switch (iModus) {
        case 0: node->Expanded = true; break;
        case 1: node->Expanded = false; break;
        case 2: node->Expanded = upper; break;
        case 3: node->Expanded = !upper; break;
        default: break;
      }
    }
    // Done here and not left to the guard, so that the tree is visible again when the pending
    // messages run; the guard then sets the same values once more.
    Tree->Visible = restore.visible;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
  return String();
}

void TextZerlegen(TStrings* Liste, const String& zText, const String& zTrenner) {
  RunGuarded("FunktionAllgemein: TextZerlegen", [&] {
    Liste->Clear();
    // A sorted TStringList could otherwise drop or refuse a part that occurs twice.
    if (auto* list = dynamic_cast<TStringList*>(Liste)) list->Duplicates = dupAccept;
    String rest = zText;
    if (!zTrenner.empty()) {
      // "a;;b" cut at ";" adds "a", then an empty part because the next delimiter stands at
      // position 1, and leaves "b" for the line after the loop.
      for (int p = Pos(zTrenner, rest); p > 0; p = Pos(zTrenner, rest)) {
        Liste->Add(Copy(rest, 1, p - 1));
        rest = Copy(rest, p + static_cast<int>(zTrenner.size()), INT_MAX);
      }
    }
    // The remainder is added even when empty, so an empty text gives one empty entry, and an empty
    // delimiter gives the whole text as one entry.
    Liste->Add(rest);
  });
}

bool DesktopProgrammStarten(const std::vector<String>& Argv) {
  if (Argv.empty()) return false;
  SpawnRequest req;
  req.Argv = Argv;
  if (GetLauncher().Spawn(req).Started) return true;
  String zeile;
  // Joined with blanks for the message only; the launcher gets the separate arguments, so blanks
  // inside an argument do no harm there.
  for (const String& a : Argv) zeile += (zeile.empty() ? "" : " ") + a;
  ShowMessage("Fehler beim Starten vom Programm!\r\r=>" + zeile);
  return false;
}

bool DesktopTextZeigen(const String& Datei) {
  if (!FileExists(Datei)) {
    ShowMessage("Datei kann nicht gefunden werden!?\r\r=> " + Datei);
    return false;
  }
  if (GetLauncher().OpenDocument(Datei)) return true;
  ShowMessage("Fehler beim Starten vom Programm!\r\r=>xdg-open " + Datei);
  return false;
}

namespace {
void OrdnerNichtGezeigt(const String& Ordner) {
  ShowMessage(
      "Der Ordner kann nicht angezeigt werden: kein Dateimanager gefunden.\r\r"
      "Installieren Sie einen Dateimanager (z.B. pcmanfm) oder öffnen Sie den Ordner selbst.\r\r=> " +
      Ordner);
}
}  // namespace

bool OrdnerZeigen(const String& Ordner) {
  if (!DirectoryExists(Ordner)) {
    ShowMessage("Ordner kann nicht gefunden werden!?\r\r=> " + Ordner);
    return false;
  }
  // A true result means only that the opener was started. Whether the folder was shown arrives
  // later in the callback, possibly after this function has returned, so the folder name is
  // captured by value and the message is posted to the application.
  const bool gestartet = GetLauncher().OpenDocument(Ordner, [Ordner](bool gezeigt) {
    if (!gezeigt) Application->Post([Ordner] { OrdnerNichtGezeigt(Ordner); });
  });
  if (!gestartet) OrdnerNichtGezeigt(Ordner);
  return gestartet;
}

namespace {

// A size below Min becomes Ersatz, or Min when no other value is given.
int Mindestmass(int Wert, int Min, int Ersatz) { return Wert < Min ? (Ersatz != 0 ? Ersatz : Min) : Wert; }

// Both edges count as inside: on a width of 1920, X 1 and 1920 stay while 0 and 1921 become 1. X
// and Y are corrected independently.
void EckeAufDesktop(int& X, int& Y, int DesktopB, int DesktopH) {
  if (X < 1 || X > DesktopB) X = 1;
  if (Y < 1 || Y > DesktopH) Y = 1;
}

}  // namespace

// The corner is corrected first, since right and bottom are counted from it: X 0 and B 50 with
// MinB 200 and no ErsatzB give left 1 and right 201.
TRect FensterLage(int X, int Y, int B, int H, int MinB, int MinH, int DesktopB, int DesktopH, int ErsatzB) {
  EckeAufDesktop(X, Y, DesktopB, DesktopH);
  return TRect(X, Y, X + Mindestmass(B, MinB, ErsatzB), Y + Mindestmass(H, MinH, 0));
}

void FensterEcke(int& X, int& Y) { EckeAufDesktop(X, Y, Screen->Width, Screen->Height); }

void FensterPlatzieren(TControl* Fenster, int& X, int& Y, int& B, int& H, int MinB, int MinH, int ErsatzB) {
  // The size is not taken from a rectangle: a huge stored size is kept as it is, not added to the corner.
  FensterEcke(X, Y);
  B = Mindestmass(B, MinB, ErsatzB);
  H = Mindestmass(H, MinH, 0);
  Fenster->SetBounds(X, Y, B, H);
}
