/*
 * Drives the update from a small window: paths are read when the window shows, a one-second timer
 * counts down, and its end or the manual button runs the replacement. The new program is then
 * started and a second timer polls until that very process holds its instance lock. That result
 * decides whether the replacement is confirmed or taken back. The handlers share the paths, the
 * replacement record, its start time and the process id, so showing the window has to come first.
 * Every failure to replace or start ends in one routine that reports it and launches whatever
 * program lies in place.
 */
#include "setup/update/updateform.h"

#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/singleform.h"
#include "platform/win/instance.h"
#include "platform/win/process.h"
#include "platform/win/system.h"

namespace updatekx6 {

TForm1* Form1 = nullptr;

namespace {

// The form is passed as owner and frees the control, so the raw pointers kept in the class are not
// deleted by hand. AutoSize is off, so a long path keeps the given width.
TLabel* Beschriftung(TForm* f, const char* name, int x, int y, int w, const String& text, TColor farbe) {
  auto* l = new TLabel(f);
  l->Name = name;
  l->Parent = f;
  l->AutoSize = false;
  l->SetBounds(x, y, w, 16);
  l->Caption = text;
  l->Font->Color = farbe;
  return l;
}

TButton* Knopf(TForm* f, const char* name, int x, const String& text) {
  auto* b = new TButton(f);
  b->Name = name;
  b->Parent = f;
  b->SetBounds(x, 116, 90, 25);
  b->Caption = text;
  return b;
}

// Starts the main program; true when it could be run, with its process id in `pid` when given.
bool ProgrammStarten(const Pfade& p, int* pid = nullptr) {
  // A failed start leaves 0 in `pid`, which the start timer never takes for a running program.
  SpawnRequest req;
  req.Argv = {p.ziel};
  req.WorkDir = p.programmOrdner;
  const SpawnResult r = GetLauncher().Spawn(req);
  if (pid) *pid = r.Started ? r.Pid : 0;
  return r.Started;
}

}  // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form1";
  Caption = "Update";
  BorderStyle = bsSingle;
  BorderIcons = TBorderIcons() << biSystemMenu << biMinimize;
  Position = poScreenCenter;
  Font->Name = "Tahoma";
  Font->Size = 8;
  ClientWidth = 420;
  ClientHeight = 152;

  frm1_lbl1 = Beschriftung(this, "frm1_lbl1", 12, 12, 50, "Quelle:", clBlue);
  frm1_lblQuelle = Beschriftung(this, "frm1_lblQuelle", 62, 12, 350, "?", clBlue);
  frm1_lbl2 = Beschriftung(this, "frm1_lbl2", 12, 34, 50, "Ziel:", clRed);
  frm1_lblZiel = Beschriftung(this, "frm1_lblZiel", 62, 34, 350, "?", clRed);
  frm1_lblBalken = Beschriftung(this, "frm1_lblBalken", 12, 64, 400, "Abfrage in x Sekunden:", clWindowText);

  frm1_proBalken = new TProgressBar(this);
  frm1_proBalken->Name = "frm1_proBalken";
  frm1_proBalken->Parent = this;
  frm1_proBalken->SetBounds(12, 84, 396, 16);
  // The maximum of 5 is also the length of the countdown: frm1_tmrTimer1Timer compares its ticks
  // with Max.
  frm1_proBalken->SetParams(0, 0, 5);
  frm1_proBalken->Smooth = true;

  frm1_btnManuell = Knopf(this, "frm1_btnManuell", 12, "&Manuell");
  frm1_btnOK = Knopf(this, "frm1_btnOK", 222, "&Beenden");
  frm1_btnOK->Default = true;
  frm1_btnOK->Enabled = false;
  frm1_btnAbbrechen = Knopf(this, "frm1_btnAbbrechen", 318, "&Abbrechen");
  frm1_btnAbbrechen->Cancel = true;

  frm1_tmrTimer1 = new TTimer(this);
  frm1_tmrTimer1->Name = "frm1_tmrTimer1";
  frm1_tmrTimer1->Enabled = false;
  frm1_tmrTimer1->Interval = 1000;
  frm1_tmrStart = new TTimer(this);
  frm1_tmrStart->Name = "frm1_tmrStart";
  frm1_tmrStart->Enabled = false;
  frm1_tmrStart->Interval = kStartPruefungMs;

  OnShow = [this](TObject* s) { FormShow(s); };
  // While the new program is awaited the window stays: it has to confirm or take back the update.
  OnCloseQuery = [this](TObject*, bool& CanClose) { CanClose = !frm1_tmrStart->Enabled; };
  // A closed window replaces nothing any more.
  OnClose = [this](TObject*, TCloseAction&) { frm1_tmrTimer1->Enabled = false; };
  frm1_tmrTimer1->OnTimer = [this](TObject* s) { frm1_tmrTimer1Timer(s); };
  frm1_tmrStart->OnTimer = [this](TObject* s) { frm1_tmrStartTimer(s); };
  frm1_btnManuell->OnClick = [this](TObject* s) { frm1_btnManuellClick(s); };
  frm1_btnOK->OnClick = [this](TObject* s) { frm1_btnOKClick(s); };
  frm1_btnAbbrechen->OnClick = [this](TObject* s) { frm1_btnAbbrechenClick(s); };
}

void TForm1::FormShow(TObject*) {
  try {
    oEntwickler = IsDebuggerPresent();
    pfade = PfadeErmitteln(ProgramFolder());
    frm1_btnManuell->Visible = oEntwickler;
    Caption = zCaption;
    frm1_lblQuelle->Caption = pfade.quelle;
    frm1_lblZiel->Caption = pfade.ziel;
    // Tested before the file: with a link in the way the configured update folder was not read,
    // and the source is merely the default folder's path.
    if (!pfade.fehler.empty()) {
      // The settings lie behind a link: nothing is installed, and the user learns why.
      frm1_lblBalken->Caption = "Update abgelehnt: " + pfade.fehler;
      Fehlschlag(pfade.quelle, pfade.fehler);
    } else if (FileExists(pfade.quelle)) {
      frm1_tmrTimer1->Enabled = true;
    } else if (!oEntwickler) {
      // Nothing to do: the updater ends without a word and starts nothing.
      Close();
    }
  } catch (const vcl::EHeadlessScript&) {
    // Passed on first, because the std::exception handler below could otherwise turn it into a
    // message box.
    throw;
  } catch (const std::exception&) {
    Application->MessageBox("Startfehler!? " + zCaption, zCaption, MB_OK | MB_ICONERROR);
  }
}

void TForm1::frm1_tmrTimer1Timer(TObject*) {
  // Tag counts the ticks. The first sets it to 1 and announces 4 seconds, the fifth sets it to 5
  // and announces 0, and the sixth finds 5 < 5 false and starts the replacement.
  if (frm1_tmrTimer1->Tag < frm1_proBalken->Max) {
    frm1_tmrTimer1->Tag = frm1_tmrTimer1->Tag + 1;
    frm1_lblBalken->Caption =
        "Einspielen des Updates in " + IntToStr(frm1_proBalken->Max - frm1_tmrTimer1->Tag) + " Sekunde(n):";
    frm1_proBalken->Position = frm1_tmrTimer1->Tag;
    return;
  }
  frm1_tmrTimer1->Enabled = false;
  frm1_tmrTimer1->Tag = 0;
  frm1_btnManuellClick(frm1_tmrTimer1);
}

// Reports the failure and then goes the way of the OK button, which starts the program at the
// target and closes the window. Callers that have already replaced the program must therefore call
// Zuruecknehmen first, or the new program would be started again.
void TForm1::Fehlschlag(const String& quelle, const String& grund) {
  Application->MessageBox("Update (EXE) konnte NICHT eingespielt werden?!\r\rDatei >" + quelle +
                              "<\r\rSollte der nächste Versuch ebenfalls nicht gehen,\r"
                              "benutzen Sie den Button Abbrechen und löschen Sie den\r"
                              "Inhalt des Ordners ..\\Update\\" +
                              (grund.empty() ? String() : "\r\r=> " + grund),
                          zCaption, MB_OK | MB_ICONWARNING);
  frm1_btnOK->Enabled = true;
  Application->ProcessMessages();
  frm1_btnOKClick(nullptr);
}

void TForm1::frm1_btnManuellClick(TObject*) {
  // Taken before any work, since Bestaetigen records the moment the replacement began, not the one
  // it was confirmed.
  beginn = Now();
  frm1_tmrTimer1->Enabled = false;
  const String quelle = frm1_lblQuelle->Caption;
  if (!FileExists(quelle)) {
    Application->MessageBox("Quelldatei (Update) nicht gefunden!?\r\r=>" + quelle, zCaption, MB_OK | MB_ICONWARNING);
    return;
  }
  Screen->Cursor = crHourGlass;
  frm1_btnOK->Enabled = false;
  try {
    String grund;
    // `grund` is filled only for a refused update; a failed disk step returns false with it empty,
    // and the message then gives no reason.
    if (!Einspielen(pfade, einspielung, &grund)) {
      Screen->Cursor = crDefault;
      // A refused update names its reason in the window's status line too.
      if (!grund.empty()) frm1_lblBalken->Caption = "Update abgelehnt: " + grund;
      Fehlschlag(quelle, grund);
      return;
    }
    if (oEntwickler) {
      // Under a debugger no program is started: the replacement counts as done.
      Bestaetigen(pfade, einspielung, beginn);
      frm1_btnOK->Enabled = true;
      Screen->Cursor = crDefault;
      return;
    }
    // The new program has to show that it runs (it holds its lock) before anything is recorded.
    if (!ProgrammStarten(pfade, &gestartet)) {
      Zuruecknehmen(einspielung);
      Screen->Cursor = crDefault;
      Fehlschlag(quelle);
      return;
    }
    // Enabling this timer also makes OnCloseQuery refuse to close. The hourglass stays until the
    // timer reaches its decision.
    frm1_tmrStart->Tag = 0;
    frm1_tmrStart->Enabled = true;
    frm1_btnAbbrechen->Enabled = false;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    Screen->Cursor = crDefault;
    frm1_btnOK->Enabled = true;
    Application->MessageBox("Datei kann nicht kopiert werden!?\r\r=>" + quelle, zCaption, MB_OK | MB_ICONERROR);
  }
}

void TForm1::frm1_tmrStartTimer(TObject*) {
  frm1_tmrStart->Tag = frm1_tmrStart->Tag + 1;
  // Only the program started here counts: another copy of Velorin 6 holding the lock says nothing
  // about whether the new program comes up.
  const bool laeuft = gestartet > 0 && InstanceLockHolder(kProgrammTitel) == gestartet;
  // With 250 ms a tick and a limit of 20000 ms, tick 79 (19750) still waits and tick 80 (20000)
  // gives up.
  if (!laeuft && frm1_tmrStart->Tag * kStartPruefungMs < kStartFristMs) return;
  // Must be off before Close below, which OnCloseQuery refuses while it is enabled, and before a
  // message box, during which it could tick again.
  frm1_tmrStart->Enabled = false;
  frm1_btnAbbrechen->Enabled = true;
  Screen->Cursor = crDefault;
  try {
    if (laeuft) {
      Bestaetigen(pfade, einspielung, beginn);
      Close();
      return;
    }
    Zuruecknehmen(einspielung);
    Fehlschlag(einspielung.quelle);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    frm1_btnOK->Enabled = true;
    Application->MessageBox("Datei kann nicht kopiert werden!?\r\r=>" + einspielung.quelle, zCaption,
                            MB_OK | MB_ICONERROR);
  }
}

void TForm1::frm1_btnOKClick(TObject*) {
  RunGuarded("TForm1::frm1_btnOKClick()", [&] {
    // Under a debugger the first operand is false, so nothing is started. A failed start is
    // reported, and the window closes all the same.
    if (!oEntwickler && !ProgrammStarten(pfade))
      Application->MessageBox("Startfehler!? " + zCaption, zCaption, MB_OK | MB_ICONERROR);
    Close();
  });
}

// Closing during the countdown stops it through OnClose, so nothing is replaced.
void TForm1::frm1_btnAbbrechenClick(TObject*) { Close(); }

int UpdaterStart() { return RunSingleFormProgram(kUpdaterTitel, Form1); }

}  // namespace updatekx6
