// The scanner's client file: its eight lines with the nine-field record, the count and list of
// every workstation's files (the main program's among them), the computer labels, and the end of
// the program deleting only a file that holds this scanner's record.
#include "app/scanner/clientdatei.h"

#include <cstdio>

#include "app/foundation/clienten.h"
#include "platform/vcl/core/files.h"
#include "scanner_window.h"

namespace {

using scannertest::ScannerFensterTest;

class ClientTest : public ScannerFensterTest {
 protected:
  String Datei(const char* name) const { return f->zKonfigPfad + name; }
};

TEST_F(ClientTest, RegisteringWritesTheEightLinesAndShowsTheComputer) {
  EXPECT_EQ(scanner::Clienten(1), Datei("Client_pc-scan.dat"));
  const String ordner = f->zProgPfad;
  EXPECT_EQ(LoadFileData(Datei("Client_pc-scan.dat")), "|pc-scan|Kunde|16.12.2026, 08:00:00|2.0.14|0|" + ordner +
                                                           "||192.168.10.7||\r\n"
                                                           "|Client       |pc-scan|\r\n"
                                                           "|Aktiver User |Kunde|\r\n"
                                                           "|Online seit  |16.12.2026, 08:00:00|\r\n"
                                                           "|Programm Ver.|2.0.14|\r\n"
                                                           "|Beobachter?  |0|\r\n"
                                                           "|Clientpfad   |" +
                                                           ordner +
                                                           "|\r\n"
                                                           "|Client IpAdr.|192.168.10.7|\r\n");
  EXPECT_EQ(f->frm1_lblComputer->Caption(), "Computer: pc-scan  (192.168.10.7)");
  EXPECT_EQ(f->frm1_lblPCName->Caption(), "pc-scan");
  EXPECT_EQ(f->frm1_lblIP->Caption(), "192.168.10.7");

  // Once more after a login: one file, the newer user and start time. The name is lower case.
  rechner = "PC-Scan";
  f->zAktBenutzer = "|Technik||1|||";
  f->zInformationen->frm1_rtfInfoKunde->Hint = "16.12.2026, 09:00:00";
  EXPECT_EQ(scanner::Clienten(1), Datei("Client_pc-scan.dat"));
  TStringList zeilen;
  zeilen.LoadFromFile(Datei("Client_pc-scan.dat"));
  EXPECT_EQ(zeilen.Get(0), "|pc-scan|Technik|16.12.2026, 09:00:00|2.0.14|0|" + ordner + "||192.168.10.7||");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Kunde/Konfiguration"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(ClientTest, CountAndListTakeEveryWorkstationsFile) {
  EXPECT_EQ(scanner::Clienten(2), "0");
  EXPECT_EQ(f->zClientNamen, "|");

  scanner::Clienten(1);
  rechner = "pc-haupt";
  ASSERT_FALSE(::Clienten(1).empty());  // the main program on another computer
  ReplaceFileData(Datei("Client_PC-Hand.dat"), "|PC-Hand|Gast|||0||||||\r\n");
  EXPECT_EQ(scanner::Clienten(2), "3");
  for (const char* name : {"|pc-scan|", "|pc-haupt|", "|PC-Hand|"})
    EXPECT_NE(f->zClientNamen.find(name), String::npos) << name << " in " << f->zClientNamen;

  TStringList liste;
  liste.Add("schon da");
  EXPECT_EQ(scanner::Clienten(3, 0, "", &liste), "3");
  ASSERT_EQ(liste.Count, 4);
  EXPECT_EQ(liste.Get(0), "schon da");
  liste.Sort();
  EXPECT_EQ(liste.Get(0), "|PC-Hand|Gast|||0||||||");

  // Mode 7 gives nothing, but the labels show the computer again.
  f->frm1_lblPCName->Caption = "";
  EXPECT_EQ(scanner::Clienten(7), "");
  EXPECT_EQ(f->frm1_lblPCName->Caption(), "pc-haupt");
  EXPECT_EQ(scanner::Clienten(0), "pc-haupt");
}

TEST_F(ClientTest, TheComputersOwnAddressIsAnIPv4Address) {
  scanner::SetIPAdresseProvider(nullptr);
  const String adresse = scanner::IPAdresse();
  int teile[4];
  char rest = 0;
  EXPECT_EQ(std::sscanf(adresse.c_str(), "%d.%d.%d.%d%c", &teile[0], &teile[1], &teile[2], &teile[3], &rest), 4)
      << adresse;
  for (int t : teile) EXPECT_TRUE(t >= 0 && t <= 255) << adresse;
}

TEST_F(ClientTest, AMissingConfigurationFolderFailsRegisteringOnly) {
  f->zKonfigPfad = Pfad("fehlt/");
  H()->Answer(IDOK, "FunktionAllgemein: Clienten()");
  EXPECT_EQ(scanner::Clienten(1), "");
  EXPECT_EQ(scanner::Clienten(2), "0");
  EXPECT_EQ(f->zClientNamen, "|");
}

TEST_F(ClientTest, TheEndDeletesOnlyThisScannersOwnFile) {
  // This scanner's own file goes.
  scanner::Clienten(1);
  EXPECT_TRUE(scanner::ClientdateiEntfernen());
  EXPECT_FALSE(FileExists(Datei("Client_pc-scan.dat")));
  EXPECT_FALSE(scanner::ClientdateiEntfernen());

  // The main program on the same computer wrote its file after the scanner's: it stays.
  scanner::Clienten(1);
  f->zInformationen->frm1_rtfInfoKunde->Hint = "16.12.2026, 08:30:00";  // the main program's own start
  f->zUpdatePfad = "/srv/update/";
  ASSERT_EQ(::Clienten(1), Datei("Client_pc-scan.dat"));
  f->zInformationen->frm1_rtfInfoKunde->Hint = "16.12.2026, 08:00:00";
  EXPECT_FALSE(scanner::ClientdateiEntfernen());
  EXPECT_TRUE(FileExists(Datei("Client_pc-scan.dat")));

  // A scanner of another program folder or version on this computer: its file stays too.
  struct Fremd {
    const char* was;
    String version, ordner;
  };
  const Fremd fremde[] = {{"version", "|2.0.13|", f->zProgPfad}, {"ordner", f->zVersionen, "/opt/scanner/"}};
  for (const Fremd& x : fremde) {
    SCOPED_TRACE(x.was);
    const String version = f->zVersionen, ordner = f->zProgPfad;
    f->zVersionen = x.version;
    f->zProgPfad = x.ordner;
    scanner::Clienten(1);
    f->zVersionen = version;
    f->zProgPfad = ordner;
    EXPECT_FALSE(scanner::ClientdateiEntfernen());
    EXPECT_TRUE(FileExists(Datei("Client_pc-scan.dat")));
  }
}

}  // namespace
