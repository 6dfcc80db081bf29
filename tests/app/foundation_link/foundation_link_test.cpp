// The foundation library linked on its own, against a small program window that is no TForm1: every
// object of the library is linked in (whole archive), so a foundation file that reaches into the
// main program fails to link here. The window answers what the client registry records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/foundation/clienten.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/programwindow.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/vcl.h"
#include "support/fremdes_fenster.h"

namespace {

// The window answers what the client registry records.
class FakeWindow : public testprogramm::FremdesFenster {
 public:
  FakeWindow() {
    online = "seit heute";
    beobachter = true;
    computer = "pc-fake";
  }
};

TEST(FoundationLink, RunsAgainstAnotherProgramWindow) {
  Headless()->Reset();
  char tmpl[] = "/tmp/foundation_link_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  {
    FakeWindow w;
    ASSERT_EQ(Program(), &w);
    w.zKonfigPfad = String(tmpl) + "/";
    w.zAktBenutzer = "|Scanner|x|0||";
    w.zProgTitel = "Anderes Programm";
    SetComputerNameProvider([] { return String("pc-fake"); });
    TStringList file;
    file.LoadFromFile(Clienten(1));
    EXPECT_EQ(file.Strings[0], "|pc-fake|Scanner|seit heute||-1|||||");

    TForm99 progress(nullptr);
    Form99 = &progress;
    BalkenAnzeige(0, 10, 0, "Test");
    EXPECT_EQ(progress.Caption(), "Anderes Programm");
    Form99 = nullptr;
    SetComputerNameProvider(nullptr);
  }
  EXPECT_EQ(Program(), nullptr);
  std::filesystem::remove_all(tmpl);
  Headless()->Reset();
}

// The database layer's boxes go through the program window's hook: a window that takes them over
// gets each with its text, caption and flags at the moment it is reported and nothing reaches the
// screen; a window that keeps the hook shows them as the platform's boxes, each of its kind.
TEST(FoundationLink, TheDatabaseLayersBoxesGoThroughTheProgramWindow) {
  Headless()->Reset();
  {
    struct Nehmer : FakeWindow {
      std::vector<Datenmeldung> gesehen;
      int MeldungZeigen(const Datenmeldung& m) override {
        gesehen.push_back(m);
        return IDOK;
      }
    } w;
    EXPECT_FALSE(DB_ConnectPruefen(1));
    ASSERT_EQ(w.gesehen.size(), 1u);
    EXPECT_EQ(w.gesehen[0].Text, "Datenbankanbindung nicht erfolgreich!?\r\r=> ");
    EXPECT_TRUE(w.gesehen[0].Nachricht);
    EXPECT_TRUE(Headless()->Boxes.empty());
  }
  {
    FakeWindow w;
    EXPECT_FALSE(DB_ConnectPruefen(1));
    EXPECT_EQ(DatenMelden(Datenmeldung::Warnung("Form1 -> SQL Fehler!", "FunktionDatenbank::DB_TabelleLesen")), IDOK);
    ASSERT_EQ(Headless()->Boxes.size(), 2u);
    EXPECT_EQ(Headless()->Boxes[0].Kind, vcl::BoxKind::ShowMessage);
    EXPECT_EQ(Headless()->Boxes[0].Text, "Datenbankanbindung nicht erfolgreich!?\r\r=> ");
    EXPECT_EQ(Headless()->Boxes[1].Kind, vcl::BoxKind::MessageBox);
    EXPECT_EQ(Headless()->Boxes[1].Text, "Form1 -> SQL Fehler!");
    EXPECT_EQ(Headless()->Boxes[1].Caption, "FunktionDatenbank::DB_TabelleLesen");
    EXPECT_EQ(Headless()->Boxes[1].Flags, MB_OK | MB_ICONWARNING);
  }
  Headless()->Reset();
}

}  // namespace
