#pragma once
// Every test of the configuration dialog starts on the ground of support/kopflos_fixture.h (fresh
// headless script, fixed clock, recording launcher; a clean script at the end) with the main window,
// the progress window, the dialog Form3 and a test folder of its own for kunde.ini and the
// configuration files. The logged-in user is an administrator unless a test says otherwise. DB tests connect the main
// window to a database of their own on the test server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/foundation/foundation_fixture.h"
#include "app/mainwindow/konfiguration.h"
#include "platform/vcl/core/sysutils.h"

class KonfigTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    TestordnerAnlegen("konfig_test", {"Kunde/Konfiguration", "Temp"});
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
    FoundationTest::TearDown();
  }
  String Pfad(const std::string& rel) const { return (dir / rel).string(); }
  static void Schreiben(const String& pfad, const std::string& text) { std::ofstream(pfad, std::ios::binary) << text; }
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
};
