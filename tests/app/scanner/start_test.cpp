// The scanner's start and end: a first start in an empty folder (folders, defaults, the settings
// file written back key by key as the golden file says), the login every start asks for, the
// shared folders, the protected network password and the workstation's client file.
#include <filesystem>

#include "app/config/benutzerdatei.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/scanner/geheimnis.h"
#include "app/scanner/journal.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "scanner_fixture.h"

using namespace scanner;

namespace {

// Every section and key of the golden file ("<PROG>" stands for the program folder) has its value
// in the written file, and the written file has no section or key the golden file lacks.
void WieGolden(const String& datei, const String& golden, const String& prog) {
  TIniFile ist(datei), soll(golden);
  TStringList sektionen, sollSektionen;
  ist.ReadSections(&sektionen);
  soll.ReadSections(&sollSektionen);
  sektionen.Sort();
  sollSektionen.Sort();
  EXPECT_EQ(sektionen.CommaText(), sollSektionen.CommaText());
  for (int s = 0; s < sollSektionen.Count; ++s) {
    const String sektion = sollSektionen.Strings[s];
    TStringList schluessel, sollSchluessel;
    ist.ReadSection(sektion, &schluessel);
    soll.ReadSection(sektion, &sollSchluessel);
    schluessel.Sort();
    sollSchluessel.Sort();
    EXPECT_EQ(schluessel.CommaText(), sollSchluessel.CommaText()) << sektion;
    for (int k = 0; k < sollSchluessel.Count; ++k) {
      const String key = sollSchluessel.Strings[k];
      const String wert =
          StringReplace(soll.ReadString(sektion, key, ""), "<PROG>", prog, TReplaceFlags() << rfReplaceAll);
      EXPECT_EQ(ist.ReadString(sektion, key, "?"), wert) << "[" << sektion << "] " << key;
    }
  }
}

TEST_F(ScannerTest, FirstStartInAnEmptyFolderMakesTheFoldersAndWritesTheDefaultsBack) {
  // No user file: the two default users; the remembered default user "Kunde" logs in with the
  // installation's customer password, as every start asks for it.
  std::filesystem::remove_all(dir / "Kunde");
  AnmeldungBeantworten("Kunde", "5183");
  Starten();
  for (const char* o : {"Kunde/Berichte", "Kunde/HTML", "Kunde/Konfiguration", "Update", "Temp"})
    EXPECT_TRUE(std::filesystem::is_directory(dir / o)) << o;
  EXPECT_EQ(Form1->Caption(), "Ternwick Zarazuderud");
  EXPECT_EQ(Form1->zKundeIni, Pfad("Kunde/kunde_Zarazuderud.ini"));
  EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, "!!"), "Kunde");
  EXPECT_EQ(Form1->iAktBenutzer, 1);
  EXPECT_FALSE(Form1->frm1_panInfoTafel->Visible);
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[6]->Text(), "Version 1.00.0503 BETA");
  EXPECT_EQ(Form1->frm1_stbStatus->Panels->Items[4]->Text(), "Clienten: 1");
  EXPECT_TRUE(FileExists(Pfad("Kunde/Konfiguration/Client_pc-scan.dat")));
  // The missing options file and user file are reported.
  EXPECT_TRUE(Headless()->Boxes.Read("Kann Optionsdatei nicht laden!?"));
  EXPECT_TRUE(Headless()->Boxes.Read("Benutzerdaten können nicht geladen werden!?"));

  Form1->Close();
  WieGolden(Pfad("Kunde/kunde_Zarazuderud.ini"), VELORIN_FIXTURES "/scanner/kunde_Zarazuderud_erststart.ini", Pfad(""));
  // The scanner's journal is monthly: "yyyy-mm" and two blanks before the kind's file name.
  const std::string bericht = Lesen(Pfad("Kunde/Berichte/") + ZeitStempel(8, "") + scanner::BerichtDatei(1));
  std::string berichte;
  for (const auto& e : std::filesystem::directory_iterator(Pfad("Kunde/Berichte/")))
    berichte += e.path().filename().string() + "; ";
  EXPECT_NE(bericht.find("Programmstart (Version: 1.00.0503 BETA / CMD: "), std::string::npos) << berichte;
  EXPECT_NE(bericht.find("Programm beendet (PC: pc-scan)"), std::string::npos);
  // The scanner's own client file goes with it.
  EXPECT_FALSE(FileExists(Pfad("Kunde/Konfiguration/Client_pc-scan.dat")));
}

TEST_F(ScannerTest, LeavingTheLoginAtTheStartEndsTheProgram) {
  Headless()->SetModalDriver("Form4", [](TCustomForm*) { Headless()->Click(Form4->frm4_btnBeenden); });
  OhneBenutzerdatei();
  Starten();
  EXPECT_TRUE(Form4->ProgrammEndet);
  // The main window's close ends the program.
  EXPECT_TRUE(Application->Terminated);
  // The start stopped: no client file of this scanner stays behind.
  EXPECT_FALSE(FileExists(Pfad("Kunde/Konfiguration/Client_pc-scan.dat")));
}

TEST_F(ScannerTest, ARememberedUserTakesItsRightsFromTheUserFile) {
  // The settings file remembers "Bernd" with every right; the user file gives him right 3 only.
  // With [Allgemein] Passwort off no login is asked for.
  Schreiben(Pfad("Kunde/kunde_Zarazuderud.ini"),
            "[Allgemein]\r\nPasswort=0\r\n[Benutzer]\r\nAktuell=|Bernd||" + String(100, '1') + "|||\r\n");
  TStringList datei;
  datei.Add(Codierer(2, kCodiererBenutzer, "|Admin|geheim1|" + String(100, '1') + "|||"));
  datei.Add(Codierer(2, kCodiererBenutzer, "|Bernd|geheim2|001" + String(97, '0') + "|||"));
  Schreiben(Pfad("Kunde/Konfiguration/benutzer.ini"), datei.Text());
  Headless()->FailOnUnscriptedModal = true;
  Starten();
  EXPECT_EQ(Form1->iAktBenutzer, 1);
  EXPECT_EQ(DateiPipe(1, 3, Form1->zAktBenutzer, ""), "001" + String(97, '0'));
  EXPECT_FALSE(Sicherheit(0, 4, ""));
  EXPECT_TRUE(Sicherheit(0, 3, ""));
  Form1->Close();
}

// The login at the start offers the remembered user's name (stored scrambled, as the programs write
// it); only the password is typed.
TEST_F(ScannerTest, TheLoginAtTheStartOffersTheRememberedUsersName) {
  Schreiben(Pfad("Kunde/kunde_Zarazuderud.ini"),
            "[Allgemein]\r\nPasswort=1\r\n[Benutzer]\r\nAktuell=" +
                Codierer(2, kCodiererBenutzer, "|Admin||" + String(100, '1') + "|||") + "\r\n");
  TStringList datei;
  datei.Add(Codierer(2, kCodiererBenutzer, "|Admin|geheim1|" + String(100, '1') + "|||"));
  Schreiben(Pfad("Kunde/Konfiguration/benutzer.ini"), datei.Text());
  OptionsdateiAnlegen();
  String name = "?";
  Headless()->SetModalDriver("Form4", [&](TCustomForm*) {
    name = Form4->frm4_edName->Text();
    Headless()->Type(Form4->frm4_edPasswort1, "geheim1");
    Headless()->Click(Form4->frm4_btnOK);
  });
  Headless()->FailOnUnexpectedBox = true;
  Starten();
  EXPECT_EQ(name, "Admin");
  EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, ""), "Admin");
  EXPECT_EQ(Headless()->ModalForms, std::vector<String>{"Form4"});
  Form1->Close();
}

TEST_F(ScannerTest, ARememberedUserMissingFromTheFileHasNoRightsUntilTheLogin) {
  Schreiben(Pfad("Kunde/kunde_Zarazuderud.ini"),
            "[Allgemein]\r\nPasswort=0\r\n[Benutzer]\r\nAktuell=|Zora||" + String(100, '1') + "|||\r\n");
  TStringList datei;
  datei.Add(Codierer(2, kCodiererBenutzer, "|Admin|geheim1|" + String(100, '1') + "|||"));
  Schreiben(Pfad("Kunde/Konfiguration/benutzer.ini"), datei.Text());
  bool rechteWaehrendAnmeldung = true;
  Headless()->SetModalDriver("Form4", [&](TCustomForm*) {
    rechteWaehrendAnmeldung = Sicherheit(0, 4, "");
    Headless()->Type(Form4->frm4_edName, "Admin");
    Headless()->Type(Form4->frm4_edPasswort1, "geheim1");
    Headless()->Click(Form4->frm4_btnOK);
  });
  Starten();
  EXPECT_TRUE(Headless()->Boxes.Read("Benutzer >Zora< nicht gefunden."));
  EXPECT_FALSE(rechteWaehrendAnmeldung);
  EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, ""), "Admin");
  EXPECT_EQ(Headless()->ModalForms, std::vector<String>{"Form4"});  // asked once, not again for Passwort
  Form1->Close();
}

TEST_F(ScannerTest, AnUnreachableSharedFolderIsKeptInTheSettingsFile) {
  Schreiben(Pfad("Kunde/kunde_Zarazuderud.ini"),
            "[Allgemein]\r\nPasswort=0\r\n[Netzwerk]\r\nBerichte=/nirgendwo/berichte/\r\nHTML=" +
                Pfad("geteilt/html/") + "\r\n");
  std::filesystem::create_directories(dir / "geteilt" / "html");
  Headless()->Answer(IDOK, "Der Berichteordner kann nicht erreicht werden");
  OhneBenutzerdatei();
  Starten();
  // This run works in the local reports folder and in the reachable shared HTML folder.
  EXPECT_EQ(Form1->zBerichtePfad, Pfad("Kunde/Berichte/"));
  EXPECT_EQ(Form1->zHTMLPfad, Pfad("geteilt/html/"));
  Form1->Close();
  TIniFile ini(Pfad("Kunde/kunde_Zarazuderud.ini"));
  EXPECT_EQ(ini.ReadString("Netzwerk", "Berichte", ""), "/nirgendwo/berichte/");
  EXPECT_EQ(ini.ReadString("Netzwerk", "HTML", ""), Pfad("geteilt/html/"));
}

TEST_F(ScannerTest, TheNetworkPasswordIsStoredProtectedAndReadBack) {
  Schreiben(Pfad("Kunde/kunde_Zarazuderud.ini"),
            "[Allgemein]\r\nPasswort=0\r\n[Scannen]\r\nUserName=dom\\scan\r\nUserPassw=alt-klar\r\n");
  OhneBenutzerdatei();
  Starten();
  // An earlier file holds it in clear: taken as it is.
  EXPECT_EQ(Form1->zScanPasswort, "alt-klar");
  EXPECT_EQ(Form1->zNetzBefehle->frm1_ed4_Password->Text(), "alt-klar");
  Form1->zScanPasswort = "Geheim!42";
  Form1->Close();
  const std::string text = Lesen(Pfad("Kunde/kunde_Zarazuderud.ini"));
  EXPECT_EQ(text.find("Geheim!42"), std::string::npos);
  TIniFile ini(Pfad("Kunde/kunde_Zarazuderud.ini"));
  EXPECT_EQ(ScanPasswortLesen(ini), "Geheim!42");
  // Without the user's key the stored text opens to nothing but itself.
  std::filesystem::remove(GeheimnisSchluesselDatei());
  EXPECT_NE(ScanPasswortLesen(ini), "Geheim!42");
}

TEST_F(ScannerTest, APasswordThatCannotBeProtectedLeavesItsStoredValueAndTheOtherSettingsAreWritten) {
  Schreiben(Pfad("Kunde/kunde_Zarazuderud.ini"), "[Allgemein]\r\nPasswort=0\r\n[Scannen]\r\nUserPassw=alt\r\n");
  OhneBenutzerdatei();
  Starten();
  // No place for the user's key: its folder is a file.
  Schreiben(Pfad("xdg/velorin"), "kein Ordner");
  Form1->zScanPasswort = "Geheim!42";
  Form1->iGetMacAnz = 7;
  Headless()->Answer(IDOK, "Das Netzwerkpasswort kann nicht geschützt gespeichert werden.");
  Form1->Close();
  TIniFile ini(Pfad("Kunde/kunde_Zarazuderud.ini"));
  EXPECT_EQ(ini.ReadString("Scannen", "UserPassw", ""), "alt");
  EXPECT_EQ(ini.ReadInteger("Scannen", "GetMacAnz", 0), 7);
}

TEST_F(ScannerTest, ClosingRemovesOnlyTheScannersOwnClientFile) {
  Schreiben(Pfad("Kunde/kunde_Zarazuderud.ini"), "[Allgemein]\r\nPasswort=0\r\n");
  OhneBenutzerdatei();
  Starten();
  const String datei = Pfad("Kunde/Konfiguration/Client_pc-scan.dat");
  ASSERT_TRUE(FileExists(datei));
  // The main program on the same workstation has written its own record meanwhile.
  Schreiben(datei, "|pc-scan|Admin|09:00|6.0.1|0|" + Pfad("") + "|" + Pfad("Update/") + "|||\r\n");
  Form1->Close();
  EXPECT_TRUE(FileExists(datei));
}

}  // namespace
