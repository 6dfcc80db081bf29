// The install run: carries out the list file's lines in order, in installation or update mode,
// logs each step and writes the first update keys of the installed program's kunde.ini.
#include <exception>
#include <memory>
#include <vector>

#include "app/foundation/pipe.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"
#include "setup/setup/funktionensetup.h"
#include "setup/setup/setupform.h"

namespace setupkx6 {

namespace {

// Result words for status and the log. The closing message of the run counts failures under the
// same words, "Zeilen mit NOT OK".
constexpr const char* kOk = "OK";
constexpr const char* kNichtOk = "NOT OK";

// A file mask of the list file stays inside its folder.
bool MaskeOk(const String& maske) {
  return maske.find('/') == String::npos && maske.find('\\') == String::npos && maske.find("..") == String::npos;
}

// The link that refused a path, as the tail of its log line; nothing for other failures.
String LinkZusatz(const zielordner::Fehler& f) {
  // The leading tab lets callers append the result without testing it. They also do so after a
  // success, so an untouched Fehler must not read as Art::Link.
  return f.art == zielordner::Fehler::Art::Link ? "\t" + f.Text() : String();
}

}  // namespace

// Keeps one Ziel for the whole run and builds it anew only when the path field no longer matches.
// The returned reference ends with the next rebuild or with the reset in LaufBeenden, so don't
// store it.
const zielordner::Ziel& TForm1::ZielOrdner() {
  const String ziel = IncludeTrailingPathDelimiter(frm1_4_edZielpfad->Text);
  if (!zielOrdner_ || zielOrdner_->Pfad() != ziel) zielOrdner_ = std::make_unique<zielordner::Ziel>(ziel);
  return *zielOrdner_;
}

// Writes one key below the target folder. False means that a link refused the path, with the
// reason in grund, and the caller counts the error. Any other failure to hold the folder throws,
// which ends the whole run in the handler of frm1_btnInstallClick.
bool TForm1::IniSchreiben(const String& relativ, const String& sektion, const String& schluessel, const String& wert,
                          String& grund) {
  // Declared before ini and so destroyed after it: the folder stays held for as long as the INI
  // object exists.
  zielordner::Gehalten ordner;
  String name;
  zielordner::Fehler f;
  if (!ZielOrdner().DateiHalten(relativ, ordner, name, f)) {
    if (f.art == zielordner::Fehler::Art::Link) {
      grund = f.Text();
      return false;
    }
    // As the INI file itself would: a file whose folder is missing cannot be written.
    throw EIniFileException("Ini-Datei kann nicht aktualisiert werden: " + ZielOrdner().Pfad() + relativ + " (" +
                            f.Text() + ")");
  }
  // Opened through the held folder, not through the text of the path field.
  TIniFile ini(ordner.Pfad(name));
  ini.WriteString(sektion, schluessel, wert);
  return true;
}

// Takes back what frm1_btnInstallClick set for the run, after a normal end as well as after an
// exception. frm1_btnInstall stays disabled on purpose, and the held target folder is let go.
void TForm1::LaufBeenden() {
  zielOrdner_.reset();
  frm1_btnAbbrechen->Enabled = true;
  frm1_5_btnZurueck->Enabled = true;
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
  frm1_5_proBalken->Visible = false;
  frm1_5_proBalken->Position = 0;
}

// Copies one file to the same relative path below the target and adds a failure to iFehler. With
// einzeln the step gets a line before and a line after the copy; the files of a folder line get
// one line each. status holds only the latest file: if the first of two fails and the second
// succeeds, it reads "OK" while iFehler is 1.
void TForm1::Kopieren(const String& quelle, const String& relativ, String& status, bool einzeln) {
  const String ziel = ZielOrdner().Pfad() + relativ;
  if (einzeln) Protokoll(clRed, "Kopiere...\t:\t" + ziel);
  zielordner::Fehler f;
  const bool ok = ZielOrdner().Kopieren(quelle, relativ, f);  // a read-only copy becomes writable
  status = ok ? kOk : kNichtOk;
  if (!ok) ++iFehler;
  const String link = LinkZusatz(f);
  if (einzeln)
    Protokoll(clRed, "Datei Kopie\t: " + status + "\t" + ziel + link);
  else
    Protokoll(clNavy, " - Kopiert\t: " + ziel + "\t" + status + link);
}

// Creates one shortcut to a file below the target folder. art must be 10, 11 or 12, because art -
// 10 indexes kText: 11 gives kText[1], "Link Startm.". feld4 names a subfolder and counts for 11
// only.
void TForm1::Link(int art, const String& feld2, const String& feld3, const String& feld4, String& status) {
  static const char* const kText[] = {"Link Desktop\t: ", "Link Startm.\t: ", "Link Autost.\t: "};
  const TColor farbe = art == 10 ? clTeal : clGray;
  const String ziel = IncludeTrailingPathDelimiter(frm1_4_edZielpfad->Text);
  String pfad, unter;
  // For 10 and 12 feld4 is not even checked and unter stays empty. If feld2 is refused, pfad stays
  // empty too, and the log line below falls back to the raw field.
  bool ok = RelativerPfad(feld2, pfad) && (art != 11 || RelativerPfad(feld4, unter));
  if (ok) {
    const int csidl = art == 10 ? CSIDL_DESKTOP : art == 11 ? CSIDL_STARTMENU : CSIDL_STARTUP;
    const String ordner = GetSpecialFolderLocation(csidl);
    // Without a known system folder no shortcut is tried and the line counts as NOT OK.
    ok = !ordner.empty() && CreateShortCut(ordner, ziel + pfad, feld3, "", "", unter);
  }
  status = ok ? kOk : kNichtOk;
  if (!ok) ++iFehler;
  Protokoll(farbe, kText[art - 10] + status + "\t" + ziel + (pfad.empty() ? feld2 : pfad));
}

// Launches a program or opens a document from the setup folder, not from the target. Only a
// refused path is counted as an error here; otherwise status becomes the full path.
void TForm1::Starten(const String& feld2, String& status) {
  String pfad;
  if (!RelativerPfad(feld2, pfad)) {
    ++iFehler;
    status = kNichtOk;
    Protokoll(clRed, "Start\t: " + status + "\t" + feld2);
    return;
  }
  const String befehl = setupOrdner + pfad;
  status = befehl;
  if (befehl.find("pdf") != String::npos && oEntwickler)
    Application->MessageBox("PDF Programm: xdg-open\r\rPDF Dokument: " + befehl, kSetupCaption, MB_OK);
  // Programs start from an argument vector; documents open with the desktop's program for them.
  if (ExecutableFileExists(befehl)) {
    // The whole path is one argument, so spaces in it need no quoting.
    SpawnRequest req;
    req.Argv = {befehl};
    req.WorkDir = setupOrdner;
    GetLauncher().Spawn(req);
  } else {
    GetLauncher().OpenDocument(befehl);
  }
}

// Carries out one line; nr counts from 1, the string list from 0. Field 1 selects the kind of
// step, and the caller passes the lines read by KopfLesen as well. status is carried from line to
// line: a step that returns early leaves the previous result standing.
void TForm1::ZeileAusfuehren(int nr, bool update, String& status) {
  const String zeile = liste.zeilen->Get(nr - 1);
  auto feld = [&](int n) { return DateiPipe(1, n, zeile, "!!"); };
  // A field that is not a number becomes 0 and ends in the default branch, which logs an empty
  // line.
  const int art = StrToIntDef(feld(1), 0);
  const String ziel = IncludeTrailingPathDelimiter(frm1_4_edZielpfad->Text);
  String pfad;
  // A path of the list file that would leave its folder is refused with a line of its own.
  auto abgelehnt = [&](TColor farbe, const String& text) {
    ++iFehler;
    status = kNichtOk;
    // Logs the raw field, because RelativerPfad leaves pfad untouched when it refuses.
    Protokoll(farbe, text + kNichtOk + "\t" + feld(2));
  };
  switch (art) {
    case -1:
    case 98:
    case 99: return;
    case 2: {
      // Folders are created in a new installation only.
      if (update) return;
      if (!RelativerPfad(feld(2), pfad)) return abgelehnt(clPurple, "Unterordner\t: ");
      zielordner::Fehler f;
      const bool ok = static_cast<bool>(ZielOrdner().Ordner(pfad, true, f));
      status = ok ? kOk : kNichtOk;
      if (!ok) ++iFehler;
      Protokoll(clPurple, "Unterordner\t: " + status + "\t" + ziel + pfad + LinkZusatz(f));
      return;
    }
    case 5:
    case 6:
      // Kind 5 copies in a new installation only, kind 6 in both modes.
      if (art == 5 && update) return;
      if (!RelativerPfad(feld(2), pfad)) return abgelehnt(clRed, "Datei Kopie\t: ");
      // One relative path serves both sides: "bin/a.dll" is read below the setup folder and
      // written below the target.
      Kopieren(setupOrdner + pfad, pfad, status, true);
      return;
    case 10:
    case 11:
    case 12: {
      const TCheckBox* box = art == 10 ? frm1_3_chkDesktop1 : art == 11 ? frm1_3_chkDesktop2 : frm1_3_chkDesktop3;
      // An unticked box skips the line without a log entry and without an error.
      if (box->Checked) Link(art, feld(2), feld(3), feld(4), status);
      return;
    }
    case 20:
    case 21: {
      // Kind 20 belongs to the installation, 21 to the update. In an update, 20 gives true == true
      // and returns, while 21 gives false == true and goes on.
      if ((art == 20) == update) return;
      if (!RelativerPfad(feld(2), pfad)) return abgelehnt(clFuchsia, "INI Eintrag\t: ");
      String grund;
      if (!IniSchreiben(pfad, feld(3), feld(4), feld(5), grund)) {
        ++iFehler;
        status = kNichtOk;
        Protokoll(clFuchsia, "INI Eintrag\t: " + status + "\t" + feld(2) + "\t" + grund);
        return;
      }
      status = feld(2);
      Protokoll(clFuchsia, "INI Eintrag\t: " + feld(2) + " -> [" + feld(3) + "]  " + feld(4) + "=" + feld(5));
      return;
    }
    case 25: {
      // Field 4 set to 1, missing or unreadable limits the line to new installations; another
      // number, such as 0, lets it run in an update too.
      if (update && StrToIntDef(feld(4), 1) == 1) return;
      if (!RelativerPfad(feld(2), pfad) || !MaskeOk(feld(3))) return abgelehnt(clBlue, "Ordnerinhalt\t: ");
      status = setupOrdner + pfad + feld(3);
      std::vector<String> namen;
      TSearchRec rec;
      // Files only: subfolders are not descended into.
      if (FindFirst(status, faAnyFile & ~faDirectory, rec) == 0) {
        // Names are collected first, so the count can be logged ahead of the copies. It also frees
        // status, which holds the search pattern until Kopieren overwrites it.
        do namen.push_back(rec.Name);
        while (FindNext(rec) == 0);
      }
      FindClose(rec);
      Protokoll(clBlue, "Ordnerinhalt\t: " + IntToStr(static_cast<int>(namen.size())) + "\t" + feld(2) + feld(3));
      for (const String& n : namen) Kopieren(setupOrdner + pfad + n, pfad + n, status, false);
      return;
    }
    case 30: {
      if (!RelativerPfad(feld(2), pfad) || !MaskeOk(feld(3))) return abgelehnt(clMaroon, "File löschen\t: ");
      status = feld(2);
      // Only a "1" in field 4 deletes without asking. Answering No leaves the files alone and
      // counts no error.
      if (feld(4) != "1" &&
          Application->MessageBox("Wollen Sie die die Datei(en) wirklich löschen!?\r\r=> " + ziel + pfad + feld(3),
                                  "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
      if (DateiLoeschen(1, ziel + pfad, feld(3), &ZielOrdner()) == 0) {
        ++iFehler;
        status = kNichtOk;
      }
      return;
    }
    case 35:
      status = feld(2);
      Application->MessageBox(feld(2), feld(3), MB_OK | MB_ICONINFORMATION);
      return;
    case 40: Starten(feld(2), status); return;
    default: Protokoll(clBlack, ""); return;
  }
}

// Runs the whole installation: confirm, lock the buttons, log the head data, carry out the lines
// in order, stamp kunde.ini, unlock and report. The mode is read once at the start and holds for
// every line.
void TForm1::frm1_btnInstallClick(TObject*) {
  const bool update = frm1_4_optUpdate->Checked;
  const String modus = update ? "nur updaten" : "neu installieren";
  const String ziel = IncludeTrailingPathDelimiter(frm1_4_edZielpfad->Text);
  frm1_tabReiter->ActivePage = TabSheet5;
  if (Application->MessageBox("Wollen Sie " + liste.software + " jetzt " + modus + "?\r\rZielordner: " + ziel,
                              "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  Screen->Cursor = crHourGlass;
  // The loop calls ProcessMessages, so clicks are handled during the run. Beenden would lead to
  // FormClose, which frees the liste.zeilen that the loop still reads.
  frm1_btnAbbrechen->Enabled = false;
  frm1_5_btnZurueck->Enabled = false;
  frm1_btnInstall->Enabled = false;  // one run per start of the setup
  const int anzahl = liste.zeilen ? liste.zeilen->Count : 0;
  // An empty list still gives the bar a range of 1.
  frm1_5_proBalken->Max = anzahl > 0 ? anzahl : 1;
  iFehler = 0;
  zielOrdner_.reset();
  String status = modus;
  try {
    if (frm1_5_rtfInfo->CanFocus()) frm1_5_rtfInfo->SetFocus();
    frm1_5_rtfInfo->Clear();
    frm1_5_rtfInfo->Paragraph->TabCount = 2;
    frm1_5_rtfInfo->Paragraph->Tab[0] = 50;
    frm1_5_rtfInfo->Paragraph->Tab[1] = 70;
    Protokoll(clBlue, "Setup" + liste.suffix + ".inf\t: " + IntToStr(anzahl) + " File(s)");
    Protokoll(clBlue, "Datum Inf.  \t: " + liste.datum);
    Protokoll(clBlue, "");
    Protokoll(clBlue, "PrgName     \t: " + liste.software);
    Protokoll(clBlue, "Installart  \t: " + modus);
    Protokoll(clBlue, "");
    Protokoll(clBlue, "Quelle      \t: " + setupOrdner);
    Protokoll(clBlue, "Ziel        \t: " + ziel);
    // A failure here is counted, but the lines are still carried out.
    if (!update) {
      const bool ok = ForceDirectories(ziel) && ZielOrdner().Offen();
      status = ok ? kOk : kNichtOk;
      if (!ok) ++iFehler;
      Protokoll(clBlack, "");
      Protokoll(clPurple, "Zielordner\t: " + status + "\t" + ziel);
    }
    frm1_5_proBalken->Visible = true;
    for (int nr = 1; nr <= anzahl; ++nr) {
      frm1_5_proBalken->Position = nr;
      Application->ProcessMessages();
      ZeileAusfuehren(nr, update, status);
      Application->ProcessMessages();
    }
    // Comes after the lines, since they may create the folder first; IniSchreiben throws when it
    // is missing.
    if (!update) {
      // The file as it is found on disk (the folder is "Kunde", matched ignoring letter case).
      const String kundeIni = FromSystemPath(ToSystemPath(ziel + "kunde/kunde.ini"));
      Protokoll(clTeal, "Info Kunde.ini\t: " + kundeIni);
      Protokoll(clBlack, "");
      const String zeit = FormatDateTime("dd.mm.yyyy, hh:nn:ss", Now());
      String grund;
      // The second key is written only if the first succeeded, so a refusal counts as one error.
      if (IniSchreiben("kunde/kunde.ini", "Kunde", "Datum", zeit, grund) &&
          IniSchreiben("kunde/kunde.ini", "Kunde", "Update", "0", grund)) {
        status = zeit;
      } else {
        ++iFehler;
        status = kNichtOk;
        Protokoll(clTeal, "Info Kunde.ini\t: " + status + "\t" + kundeIni + "\t" + grund);
      }
    }
  } catch (const vcl::EHeadlessScript&) {
    // Passed on as it is, without a message box and without LaufBeenden.
    throw;
  } catch (const std::exception& e) {
    // An exception drops the remaining lines, the closing message and the opening of the target
    // folder.
    Application->MessageBox(e.what(), "TForm1::frm1_btnInstallClick()", MB_OK | MB_ICONERROR);
    LaufBeenden();
    return;
  }
  LaufBeenden();
  // status shows the last result only; iFehler gives the total over all lines.
  if (!status.empty())
    Application->MessageBox("Installation/Update beendet.\r\r" + status + "\r\rZeilen mit NOT OK: " + IntToStr(iFehler),
                            kSetupCaption, MB_OK | MB_ICONINFORMATION);
  if (liste.ordnerOeffnen) GetLauncher().OpenDocument(ziel);
  Protokoll(clGreen, "Installation/Update beendet.");
  if (frm1_btnAbbrechen->CanFocus()) frm1_btnAbbrechen->SetFocus();
}

}  // namespace setupkx6
