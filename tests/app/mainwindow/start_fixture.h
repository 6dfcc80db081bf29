#pragma once
// Tests of start and end run the program, on the ground of support/kopflos_fixture.h (fresh headless
// script, fixed clock, recording launcher; a clean script at the end), in a test folder of their
// own with the program folder prog/ and the runtime folder run/ for the single-copy lock.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "app/mainwindow/konfiguration.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/schrankbild.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"
#include "support/kopflos_fixture.h"
#include "support/velorin6_formulare.h"

// Frees the program's forms in the reverse order of their creation and clears their pointers.
inline void ProgrammFormenFreigeben() { velorin6test::FormulareFreigeben(); }

class StartTest : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    TestordnerAnlegen("velorin_start", {"prog", "run"});
    root = dir.string();
    prog = root + "/prog/";
    const char* alt = std::getenv("XDG_RUNTIME_DIR");
    if (alt) oldRuntime = alt;
    hadRuntime = alt != nullptr;
    setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    SetProgramFolderForTests(prog);
  }
  void TearDown() override {
    ProgrammFormenFreigeben();
    SetParamsForTests({});
    SetProgramFolderForTests("");
    if (hadRuntime)
      setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    KopflosTest::TearDown();
  }
  static void Schreiben(const std::string& path, const std::string& text = "x") {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Lesen(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool Da(const std::string& path) { return std::filesystem::exists(path); }

  std::string root, prog, oldRuntime;
  bool hadRuntime = false;
};
