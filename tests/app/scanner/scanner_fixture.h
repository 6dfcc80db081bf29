#pragma once
// Every scanner test starts on the ground of support/kopflos_fixture.h (fresh headless script,
// fixed clock, recording launcher; a clean script at the end) in an empty program folder of its
// own with the scanner's forms as the program creates them, a fixed computer name and a key folder
// of its own for the protected network password.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "app/foundation/clienten.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/scanner/anmeldung/anmeldung.h"
#include "app/scanner/datensatzdialog/datensatzdialog.h"
#include "app/scanner/hauptfenster.h"
#include "app/scanner/konfiguration/konfiguration.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/treeview.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"
#include "support/kopflos_fixture.h"
#include "support/scanner_formulare.h"

// A scan row of 20 fields with the given fields set ({{1, "WG"}, {16, "7"}}).
inline String ScanZeile(std::initializer_list<std::pair<int, const char*>> felder) {
  String f[21];
  for (const auto& [nr, text] : felder) f[nr] = text;
  String z = "|";
  for (int i = 1; i <= 20; ++i) z += f[i] + "|";
  return z;
}

// A device row record of 61 fields (the data columns of `geraete`) with the given ones set.
inline String Geraet(std::initializer_list<std::pair<int, String>> felder) {
  String r = "|" + String(61, '|');
  for (const auto& [n, v] : felder) r = DateiPipe(2, n, r, v);
  return r;
}

class ScannerTest : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    SetComputerNameProvider([] { return String("pc-scan"); });
    TestordnerAnlegen("scanner_test");
    setenv("XDG_CONFIG_HOME", (dir / "xdg").c_str(), 1);
    SetProgramFolderForTests(Pfad(""));
    SetParamsForTests({Pfad("Ternwick_Zarazuderud")});
    OptionsdateiAnlegen();  // as installed: a start without it tells the user
    scanner::FormulareErzeugen();
  }
  void TearDown() override {
    scannertest::FormulareFreigeben();
    SetProgramFolderForTests("");
    SetParamsForTests({});
    SetComputerNameProvider(nullptr);
    unsetenv("XDG_CONFIG_HOME");
    KopflosTest::TearDown();
  }

  String Pfad(const std::string& rel) const { return (dir / rel).string(); }
  static std::string Lesen(const String& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Schreiben(const String& pfad, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    std::ofstream(pfad, std::ios::binary) << text;
  }
  // The shipped options file in the configuration folder.
  void OptionsdateiAnlegen() {
    std::filesystem::create_directories(dir / "Kunde" / "Konfiguration");
    std::filesystem::copy_file(
        std::filesystem::path(VELORIN_FIXTURES) / ".." / ".." / "data" / "Optionen_Zarazuderud.dat",
        dir / "Kunde" / "Konfiguration" / "Optionen_Zarazuderud.dat",
        std::filesystem::copy_options::overwrite_existing);
  }
  // The login the start asks for: user and password typed, OK clicked.
  void AnmeldungBeantworten(const String& name, const String& passwort) {
    Headless()->SetModalDriver("Form4", [name, passwort](TCustomForm*) {
      Headless()->Type(scanner::Form4->frm4_edName, name);
      Headless()->Type(scanner::Form4->frm4_edPasswort1, passwort);
      Headless()->Click(scanner::Form4->frm4_btnOK);
      if (scanner::Form4->Visible) Headless()->CloseBox(scanner::Form4);
    });
  }
  // A start without a user file says that it makes the default users (Admin/Kunde).
  static void OhneBenutzerdatei() { Headless()->Answer(IDOK, "Benutzerdaten können nicht geladen werden"); }
  // The first show and the start timer's one tick.
  void Starten() {
    scanner::Form1->Show();
    Headless()->AdvanceClock(300);
  }
};
