// The foundation library linked on its own, against a small program window that is no TForm1: every
// object of the library is linked in (whole archive), so a foundation file that reaches into the
// main program fails to link here. The window answers what the client registry records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/foundation/clienten.h"
#include "app/foundation/programwindow.h"
#include "support/fremdes_fenster.h"
#include "app/foundation/fortschritt.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/vcl.h"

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

}  // namespace
