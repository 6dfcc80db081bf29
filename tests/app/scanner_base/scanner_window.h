#pragma once
// The scanner's windows as the program creates them, for the tests of its own functions: the main
// window (journal pane, computer labels, status bar, scan list, HTML memo, and the general options
// the exports read as its reports host), its dialogs and the progress window, on the ground of
// support/kopflos_fixture.h (fresh headless script, fixed clock, recording launcher; a clean script
// at the end): the computer "pc-scan" at 192.168.10.7 and a program folder of its own in the
// temporary folder with the scanner's folders below it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/foundation/clienten.h"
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
#include "support/kopflos_fixture.h"
#include "support/scanner_formulare.h"

namespace scannertest {

// A rights string without the administrator flag: every right (with 55) or every right but 55.
inline String Rechte(bool mit55) {
  String r(75, '1');
  r[0] = '0';
  if (!mit55) r[54] = '0';
  return r;
}

class ScannerFensterTest : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    SetComputerNameProvider([this] { return rechner; });
    scanner::SetIPAdresseProvider([] { return String("192.168.10.7"); });
    TestordnerAnlegen("scanner_base", {"Kunde/Konfiguration", "Kunde/Berichte", "Temp"});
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
    f->zInformationen->frm1_rtfInfoKunde->Hint = "16.12.2026, 08:00:00";
  }
  void TearDown() override {
    scannertest::FormulareFreigeben();
    f = nullptr;
    scanner::SetIPAdresseProvider(nullptr);
    SetComputerNameProvider(nullptr);
    KopflosTest::TearDown();
  }

  String Pfad(const std::filesystem::path& p) const { return (dir / p).string(); }

  scanner::TForm1* f = nullptr;
  String rechner = "pc-scan";
};

}  // namespace scannertest
