#pragma once
// A small window of the scanner's kind for the tests of its own functions: the program window
// with the scanner's journal pane, computer labels, status bar, scan list and HTML memo, and the
// general options the exports read (the reports' host). A fixed clock (Wednesday 16.12.2026,
// 09:05:07), a recording launcher, the computer "pc-scan" at 192.168.10.7, and a program folder of
// its own in the temporary folder with the scanner's folders below it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/foundation/clients.h"
#include "app/foundation/neu.h"
#include "app/foundation/progress.h"
#include "app/foundation/programwindow.h"
#include "app/objects/state/general.h"
#include "app/reports/host.h"
#include "app/scanner/clientdatei.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/vcl/graphics/symbols.h"
#include "platform/win/process.h"
#include "support/headless_checks.h"

namespace scannertest {

class TForm1 : public TForm, public ProgramWindow, public BerichtHost {
 public:
  explicit TForm1(TComponent* owner) : TForm(owner) {
    Name = "Form1";
    SetBounds(0, 0, 800, 600);
    using bau::Neu;
    frm1_rtf1_Status = Neu<TRichEdit>(this, this, "frm1_rtf1_Status");
    frm1_rtf5_Logbuch = Neu<TRichEdit>(this, this, "frm1_rtf5_Logbuch");
    frm1_lblComputer = Neu<TLabel>(this, this, "frm1_lblComputer");
    frm1_lblPCName = Neu<TLabel>(this, this, "frm1_lblPCName");
    frm1_lblIP = Neu<TLabel>(this, this, "frm1_lblIP");
    frm1_stbStatus = Neu<TStatusBar>(this, this, "frm1_stbStatus");
    for (int i = 0; i < 7; ++i) frm1_stbStatus->Panels->Add();
    frm1_grd3_Liste = Neu<TStringGrid>(this, this, "frm1_grd3_Liste");
    frm1_memHTML = Neu<TMemo>(this, this, "frm1_memHTML");
    frm1_memHTML->Visible = false;
    RegisterProgramWindow(this);
  }
  ~TForm1() override { UnregisterProgramWindow(this); }

  TForm* Window() override { return this; }
  TRichEdit* StatusLog() override { return frm1_rtf1_Status; }
  TStatusBar* StatusBar() override { return frm1_stbStatus; }
  ConnectControls Connect() override { return {}; }
  TImageList* Symbols() override { return MainSymbols(); }
  TOpenDialog* FileDialog() override { return nullptr; }
  void ConnectCommand() override {}
  bool AskLogin(String&, String&) override { return false; }
  // The start time the main window keeps in the hint of its information pane.
  String OnlineSince() override { return online; }
  bool ObserverMode() override { return false; }
  String ComputerCaption() override { return frm1_lblPCName->Caption; }
  bool Connected() override { return false; }
  GeneralOptions& Allgemeinoptionen() override { return optionen; }

  TRichEdit* frm1_rtf1_Status;
  TRichEdit* frm1_rtf5_Logbuch;
  TLabel *frm1_lblComputer, *frm1_lblPCName, *frm1_lblIP;
  TStatusBar* frm1_stbStatus;
  TStringGrid* frm1_grd3_Liste;
  TMemo* frm1_memHTML;
  GeneralOptions optionen;
  String online = "16.12.2026, 08:00:00";
};

// A rights string without the administrator flag: every right (with 55) or every right but 55.
inline String Rechte(bool mit55) {
  String r(75, '1');
  r[0] = '0';
  if (!mit55) r[54] = '0';
  return r;
}

class ScannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Headless()->Reset();
    now = EncodeDate(2026, 12, 16) + EncodeTime(9, 5, 7, 0);
    SetNowProvider([this] { return now; });
    auto rec = std::make_unique<RecordingLauncher>();
    launcher = rec.get();
    SetLauncher(std::move(rec));
    SetComputerNameProvider([this] { return rechner; });
    scanner::SetIPAdresseProvider([] { return String("192.168.10.7"); });
    dir = std::filesystem::temp_directory_path() /
          ("scanner_base_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    for (const char* d : {"Kunde/Konfiguration", "Kunde/Berichte", "Temp"}) std::filesystem::create_directories(dir / d);
    f = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    const String wurzel = dir.string() + "/";
    f->zProgPfad = wurzel;
    f->zKundePfad = wurzel + "Kunde/";
    f->zKonfigPfad = wurzel + "Kunde/Konfiguration/";
    f->zBerichtePfad = wurzel + "Kunde/Berichte/";
    f->zTempPfad = wurzel + "Temp/";
    f->zProgTitel = "Zarazuderud";
    f->zVersionen = "|2.0.14|";
    f->zAktBenutzer = "|Kunde||" + Rechte(true) + "||16.12.2026, 08:00:00|";
    f->optionen.zHTML_Daten = "|Arial|2|Arial;Times New Roman|11|1|";
  }
  void TearDown() override {
    ExpectCleanScript();
    delete Form99;
    Form99 = nullptr;
    delete f;
    scanner::SetIPAdresseProvider(nullptr);
    SetComputerNameProvider(nullptr);
    SetLauncher(nullptr);
    ResetNowProvider();
    std::filesystem::remove_all(dir);
    Headless()->Reset();
  }
  vcl::HeadlessBackend* H() { return Headless(); }
  String Pfad(const std::filesystem::path& p) const { return (dir / p).string(); }

  TForm1* f = nullptr;
  TDateTime now;
  String rechner = "pc-scan";
  RecordingLauncher* launcher = nullptr;
  std::filesystem::path dir;
};

}  // namespace scannertest
