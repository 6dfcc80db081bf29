#pragma once
// The scanner's windows as the program creates them, for the tests of its own functions: the main
// window (journal pane, computer labels, status bar, scan list, HTML memo, and the general options
// the exports read as its reports host), its dialogs and the progress window. A fixed clock
// (Wednesday 16.12.2026, 09:05:07), a recording launcher, the computer "pc-scan" at 192.168.10.7,
// and a program folder of its own in the temporary folder with the scanner's folders below it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/foundation/clients.h"
#include "app/scanner/clientdatei.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"
#include "support/headless_checks.h"
#include "support/scanner_formulare.h"

namespace scannertest {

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
    scanner::FormulareErzeugen();
    f = scanner::Form1;
    const String wurzel = dir.string() + "/";
    f->zProgPfad = wurzel;
    f->zKundePfad = wurzel + "Kunde/";
    f->zKonfigPfad = wurzel + "Kunde/Konfiguration/";
    f->zBerichtePfad = wurzel + "Kunde/Berichte/";
    f->zTempPfad = wurzel + "Temp/";
    f->zProgTitel = "Zarazuderud";
    f->zVersionen = "|2.0.14|";
    f->zAktBenutzer = "|Kunde||" + Rechte(true) + "||16.12.2026, 08:00:00|";
    f->zHTML_Daten = "|Arial|2|Arial;Times New Roman|11|1|";
    f->frm1_rtfInfoKunde->Hint = "16.12.2026, 08:00:00";
  }
  void TearDown() override {
    ExpectCleanScript();
    scannertest::FormulareFreigeben();
    f = nullptr;
    scanner::SetIPAdresseProvider(nullptr);
    SetComputerNameProvider(nullptr);
    SetLauncher(nullptr);
    ResetNowProvider();
    std::filesystem::remove_all(dir);
    Headless()->Reset();
  }
  vcl::HeadlessBackend* H() { return Headless(); }
  String Pfad(const std::filesystem::path& p) const { return (dir / p).string(); }

  scanner::TForm1* f = nullptr;
  TDateTime now;
  String rechner = "pc-scan";
  RecordingLauncher* launcher = nullptr;
  std::filesystem::path dir;
};

}  // namespace scannertest
