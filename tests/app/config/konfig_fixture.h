#pragma once
// Every test of the configuration dialog starts with the main window, the progress window and the
// dialog Form3 on a fresh headless script, a fixed clock, a recording launcher and an own folder
// for kunde.ini and the configuration files; a test ends with a clean script. The logged-in user is an administrator unless a test
// says otherwise. DB tests connect the main window to a database of their own on the test server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/mainwindow/konfiguration.h"
#include "app/foundation/foundation_fixture.h"
#include "platform/vcl/core/sysutils.h"

class KonfigTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("konfig_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Kunde" / "Konfiguration");
    std::filesystem::create_directories(dir / "Temp");
    velorin6::Form3 = new velorin6::TForm3(nullptr);
    velorin6::Form1->zProgPfad = Pfad("");
    velorin6::Form1->zKundePfad = Pfad("Kunde/");
    velorin6::Form1->zKonfigPfad = Pfad("Kunde/Konfiguration/");
    velorin6::Form1->zTempPfad = Pfad("Temp/");
    velorin6::Form1->zKundeIni = Pfad("Kunde/kunde.ini");
    velorin6::Form1->zAktBenutzer = "|Admin||" + String(100, '1') + "|||";
    velorin6::Form1->frm1_slBenutzer = new TStringList;
  }
  void TearDown() override {
    delete velorin6::Form3;
    velorin6::Form3 = nullptr;
    std::filesystem::remove_all(dir);
    FoundationTest::TearDown();
  }
  String Pfad(const std::string& rel) const { return (dir / rel).string(); }
  static void Schreiben(const String& pfad, const std::string& text) {
    std::ofstream(pfad, std::ios::binary) << text;
  }
  static std::string Lesen(const String& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Shows the dialog modally; the driver acts while it is up, then it is closed with "Beenden".
  void Zeigen(int formTag, int seite, std::function<void(velorin6::TForm3*)> treiber = {}) {
    velorin6::Form3->Tag = formTag;
    velorin6::Form3->frm3_tabK_Konfig->Tag = seite;
    H()->SetModalDriver("Form3", [treiber](TCustomForm* f) {
      auto* d = static_cast<velorin6::TForm3*>(f);
      if (treiber) treiber(d);
      if (d->Visible) Headless()->Click(d->frm3_btnBeenden);
    });
    velorin6::Form3->ShowModal();
  }

  std::filesystem::path dir;
};
