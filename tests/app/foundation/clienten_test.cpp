#include "app/foundation/clienten.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation_fixture.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

String ReadBytes(const String& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two workstations share one configuration folder; each writes its client file under its own
// computer name.
class ClientenTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    char tmpl[] = "/tmp/clienten_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    folder = tmpl;
    konfig = folder + "/Konfiguration/";
    ASSERT_TRUE(ForceDirectories(konfig));
    Form1->zKonfigPfad = konfig;
    Form1->zProgPfad = "/opt/velorin/";
    Form1->zUpdatePfad = "/opt/velorin/Update/";
    Form1->zVersionen = "|6.0.1|6.1.0 |";
    Form1->iVersion = 1;
    Form1->frm1_rtfInfoKunde->Hint = "16.12.2026, 09:05:07  (Mi)  ";
  }
  void TearDown() override {
    SetComputerNameProvider(nullptr);
    std::filesystem::remove_all(folder);
    FoundationTest::TearDown();
  }
  // Runs mode 1 as the workstation `computer` with `user` logged in.
  String Announce(const String& computer, const String& user, bool observer) {
    SetComputerNameProvider([computer] { return computer; });
    Form1->zAktBenutzer = user;
    Form1->frm1_symBeobachter->Tag = observer ? 0 : 1;
    return Clienten(1);
  }
  String folder, konfig;
};

TEST_F(ClientenTest, TwoWorkstationsWriteCountAndList) {
  const String p1 = Announce("PC-Lager1", "|Kunde |x|0110||", false);
  EXPECT_EQ(p1, konfig + "Client_pc-lager1.dat");
  EXPECT_EQ(ReadBytes(p1),
            "|pc-lager1|Kunde|16.12.2026, 09:05:07  (Mi)  |6.1.0|0|/opt/velorin/|/opt/velorin/Update/|||\r\n"
            "|Client       |pc-lager1|\r\n"
            "|Aktiver User |Kunde|\r\n"
            "|Online seit  |16.12.2026, 09:05:07  (Mi)  |\r\n"
            "|Programm Ver.|6.1.0|\r\n"
            "|Beobachter?  |0|\r\n"
            "|Clientpfad   |/opt/velorin/|\r\n"
            "|Update-Pfad  |/opt/velorin/Update/|\r\n"
            "|||\r\n");

  // The second workstation, in observer mode and with a user record without a name.
  const String p2 = Announce("BUERO2", "||x|0110||", true);
  EXPECT_EQ(p2, konfig + "Client_buero2.dat");
  const String second = ReadBytes(p2);
  EXPECT_EQ(second.substr(0, second.find("\r\n")),
            "|buero2||16.12.2026, 09:05:07  (Mi)  |6.1.0|-1|/opt/velorin/|/opt/velorin/Update/|||");
  EXPECT_NE(second.find("\r\n|Beobachter?  |-1|\r\n"), String::npos);
  EXPECT_EQ(Clienten(0), "buero2");

  // Writing again replaces the file (here after the user changed).
  Announce("PC-Lager1", "|Meier|x|1||", false);
  EXPECT_EQ(ReadBytes(p1).substr(0, 17), "|pc-lager1|Meier|");

  EXPECT_EQ(Clienten(2), "2");
  EXPECT_EQ(Form1->zClientNamen, "|buero2|pc-lager1|");

  TStringList list;
  EXPECT_EQ(Clienten(3, &list), "2");
  ASSERT_EQ(list.Count, 2);
  EXPECT_EQ(list.Strings[0], second.substr(0, second.find("\r\n")));
  EXPECT_EQ(String(list.Strings[1]).substr(0, 17), "|pc-lager1|Meier|");
  EXPECT_EQ(Form1->zClientNamen, "|buero2|pc-lager1|");
  EXPECT_TRUE(H()->Boxes.empty());
  EXPECT_EQ(Screen->Cursor, crDefault);
}

TEST_F(ClientenTest, EmptyAndVanishedFilesAreSkippedWhenListing) {
  Announce("a", "|Kunde|x|0||", false);
  Announce("bb", "|Admin|x|1||", false);
  // A workstation that is rewriting its file right now, and one whose file vanished after the
  // folder was read (a dangling link stands for it).
  { std::ofstream(konfig + "Client_leer.dat"); }
  ASSERT_EQ(symlink((konfig + "weg.dat").c_str(), (konfig + "Client_weg.dat").c_str()), 0);

  EXPECT_EQ(Clienten(2), "4");
  EXPECT_EQ(Form1->zClientNamen, "|a|bb|leer|weg|");
  TStringList list;
  list.Add("schon da");
  EXPECT_EQ(Clienten(3, &list), "2");
  ASSERT_EQ(list.Count, 3);
  EXPECT_EQ(String(list.Strings[1]).substr(0, 9), "|a|Kunde|");
  EXPECT_EQ(String(list.Strings[2]).substr(0, 10), "|bb|Admin|");
  EXPECT_EQ(Form1->zClientNamen, "|a|bb|leer|weg|");
  EXPECT_TRUE(H()->Boxes.empty());
}

// A client file planted as a link in the shared folder: the announcement replaces the link by its
// own file and leaves the link's target alone.
TEST_F(ClientenTest, APlantedLinkIsReplacedNotWrittenThrough) {
  const std::string ziel = folder + "/fremd.txt";
  std::ofstream(ziel, std::ios::binary) << "fremd";
  std::filesystem::create_symlink(ziel, konfig + "Client_pc1.dat");
  const String datei = Announce("pc1", "|Kunde|x|0||", false);
  EXPECT_EQ(datei, konfig + "Client_pc1.dat");
  EXPECT_FALSE(std::filesystem::is_symlink(datei));
  std::ifstream in(ziel, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fremd");
  EXPECT_EQ(Clienten(2), "1");
}

TEST_F(ClientenTest, NoFilesUnknownModesAndFailures) {
  EXPECT_EQ(Clienten(2), "0");
  EXPECT_EQ(Form1->zClientNamen, "|");
  TStringList list;
  EXPECT_EQ(Clienten(3, &list), "0");
  EXPECT_EQ(list.Count, 0);
  EXPECT_EQ(Clienten(4), "");
  EXPECT_EQ(Clienten(-1), "");

  // A configuration folder that does not exist: the file cannot be written.
  Form1->zKonfigPfad = konfig + "fehlt/";
  EXPECT_EQ(Announce("pc1", "|Kunde|x|0||", false), "");
  ASSERT_EQ(H()->Boxes.size(), 1u);
  EXPECT_EQ(H()->LastBox().Caption, "FunktionAllgemein: Clienten()");
  EXPECT_EQ(Clienten(2), "0");
}

}  // namespace
