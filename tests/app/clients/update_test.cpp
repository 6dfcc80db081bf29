// The program update against an HTTPS server on 127.0.0.1 whose certificate a test CA (made by
// openssl at test time) signed; the files carry Ed25519 signatures of a test key.
#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/foundation/byname.h"
#include "app/foundation/foundation_fixture.h"
#include "app/network/clients/programmupdate.h"
#include "app/network/netzoeffner.h"
#include "common/updatedatei.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"

using namespace velorin6;
namespace fs = std::filesystem;

namespace {

void Schreiben(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}
std::string Lesen(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
std::set<std::string> Inhalt(const fs::path& p) {
  std::set<std::string> s;
  if (fs::exists(p))
    for (const auto& e : fs::directory_iterator(p)) s.insert(e.path().filename().string());
  return s;
}

// The server and the keys, once for every test of this file.
struct Updateserver {
  fs::path dir, web;
  int port = 0;
  pid_t pid = 0;
  int eingabe = -1;
  unsigned char pk[32], sk[64], fremd_pk[32], fremd_sk[64];

  Updateserver() {
    dir = fs::temp_directory_path() / ("update_server_" + std::to_string(getpid()));
    fs::remove_all(dir);
    web = dir / "web";
    fs::create_directories(web);
    Schreiben(dir / "san.ext", "subjectAltName=IP:127.0.0.1\n");
    const std::string d = dir.string();
    const std::string cmd =
        "cd '" + d +
        "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key "
        "-out ca.pem -days 2 -subj /CN=Test-CA && openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 "
        "-nodes -keyout srv.key -out srv.csr -subj /CN=127.0.0.1 && openssl x509 -req -in srv.csr -CA ca.pem "
        "-CAkey ca.key -CAcreateserial -out srv.pem -days 2 -extfile san.ext";
    if (std::system((cmd + " >/dev/null 2>&1").c_str()) != 0) return;
    if (sodium_init() < 0) return;
    crypto_sign_keypair(pk, sk);
    crypto_sign_keypair(fremd_pk, fremd_sk);
    int ein[2], aus[2];
    if (pipe(ein) != 0 || pipe(aus) != 0) return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, ein[0], 0);
    posix_spawn_file_actions_adddup2(&fa, aus[1], 1);
    posix_spawn_file_actions_addclose(&fa, ein[1]);
    posix_spawn_file_actions_addclose(&fa, aus[0]);
    std::string py = "python3", script = std::string(VELORIN_FIXTURES) + "/../app/clients/updateserver.py";
    std::string w = web.string(), c = d + "/srv.pem", k = d + "/srv.key";
    char* argv[] = {py.data(), script.data(), w.data(), c.data(), k.data(), nullptr};
    const int rc = posix_spawnp(&pid, "python3", &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    close(ein[0]);
    close(aus[1]);
    eingabe = ein[1];
    if (rc != 0) return;
    // The first line tells the port once the server listens.
    std::string zeile;
    char ch;
    while (read(aus[0], &ch, 1) == 1 && ch != '\n') zeile += ch;
    close(aus[0]);
    port = std::atoi(zeile.c_str());
  }
  ~Updateserver() {
    if (eingabe >= 0) close(eingabe);  // the server ends when its input closes
    if (pid > 0) waitpid(pid, nullptr, 0);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string Adresse() const { return "https://127.0.0.1:" + std::to_string(port) + "/"; }
  // A file on the server with its signature by `schl` (nullptr: unsigned) for the place `ort` (the
  // name in lower case when empty) and the version or release date `version`.
  void Ablegen(const std::string& name, const std::string& text, const unsigned char* schl, const std::string& ort = "",
               const std::string& version = "06.03.2013") {
    Schreiben(web / name, text);
    if (!schl) return;
    Schreiben(web / (name + ".sig"), Signatur(text, schl, ort.empty() ? updatedatei::Ort("", name) : ort, version));
  }
  static std::string Signatur(const std::string& text, const unsigned char* schl, const std::string& ort,
                              const std::string& version) {
    const std::string n = updatedatei::Nachricht(ort, version, text);
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(n.data()), n.size(), schl);
    return updatedatei::SignaturText(version, std::string_view(reinterpret_cast<char*>(sig), sizeof sig));
  }
};

Updateserver& Server() {
  static Updateserver s;
  return s;
}

class UpdateTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    ASSERT_GT(Server().port, 0) << "the test server did not start";
    TestordnerAnlegen("update_test");
    prog = dir / "prog";
    upd = dir / "upd";
    konf = dir / "konf";
    for (const fs::path& p : {prog, upd, konf}) fs::create_directories(p);
    Form1->zProgPfad = prog.string() + "/";
    Form1->zUpdatePfad = upd.string() + "/";
    Form1->zKonfigPfad = konf.string() + "/";
    Form1->zKundeIni = konf.string() + "/kunde.ini";
    Form1->zExeName = "Velorin_6";
    Form1->zVersionen = "|1.01.1703|";
    Form1->iVersion = 0;
    update::SetTransport(std::make_unique<update::CurlUebertragung>((Server().dir / "ca.pem").string()));
    NetzOeffnerEintragen();
  }
  void TearDown() override {
    update::SetTransport(nullptr);
    FoundationTest::TearDown();
  }
  void Einrichten(const unsigned char* pk) {
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, pk, 32);
    Schreiben(prog / "Updateserver.ini",
              "[Updateserver]\nAdresse=" + Server().Adresse() + "\nSchluessel=" + std::string(hex) + "\n");
  }
  void Liste(const std::string& text) { Schreiben(prog / "update_kx6.txt", text); }

  fs::path prog, upd, konf;
};

TEST(UpdateVersion, VersionTextsBecomeTheirIntegers) {
  struct Fall {
    const char* text;
    long long zahl;
  } faelle[] = {{"1.01.1703", 1010317},
                {"1.01.1803", 1010318},
                {"1.01.0404", 1010404},
                {"1.01.1603", 1010316},
                {"2.00.0101", 2000101},
                {"x.01.1703", 0},
                {"", 0},
                {"1.01", 101}};
  for (const Fall& f : faelle) EXPECT_EQ(update::VersionZahl(f.text), f.zahl) << f.text;
}

TEST(UpdateNamen, OnlyPlainNamesInsideTheProgramFolderPass) {
  struct Fall {
    const char *name, *unter;
    bool gut;
  } faelle[] = {{"a.txt", "", true},       {"a.txt", "Daten\\", true},        {"a.txt", "Daten/Bilder/", true},
                {"../a.txt", "", false},   {"a.txt", "..\\", false},          {"a.txt", "Daten\\..\\..\\", false},
                {"a.txt", "/etc/", false}, {"a.txt", "C:\\Windows\\", false}, {"", "", false},
                {"a\\b.txt", "", false}};
  for (const Fall& f : faelle) EXPECT_EQ(update::NameZulaessig(f.name, f.unter), f.gut) << f.name << " " << f.unter;
}

TEST_F(UpdateTest, InstallListedFilesButNotTheProgramAndWritesKunde) {
  Liste("|a.txt|x||\r\n|b.dat|x|Daten\\|\r\n|Velorin_6|x||\r\n|fehlt.txt|x||\r\n|boese.txt|x|..\\|\r\n");
  for (const char* n : {"a.txt", "b.dat", "Velorin_6", "boese.txt"}) Schreiben(upd / n, n);
  H()->Answer(IDOK, "Anzahl Files: 2");
  EXPECT_TRUE(update::ProgrammUpdate(1));
  EXPECT_EQ(Lesen(prog / "a.txt"), "a.txt");
  EXPECT_EQ(Lesen(prog / "Daten" / "b.dat"), "b.dat");
  EXPECT_EQ(Inhalt(upd), (std::set<std::string>{"Velorin_6", "boese.txt"}));
  EXPECT_FALSE(fs::exists(dir / "boese.txt"));
  EXPECT_EQ(H()->LastBox().Caption, "Automatisches Update - Subfiles");
  TIniFile ini(Form1->zKundeIni);
  EXPECT_EQ(ini.ReadString("Kunde", "UpdatePfad", ""), Form1->zUpdatePfad);
  EXPECT_TRUE(ini.ReadBool("Kunde", "Update", false));

  // Nothing waiting: nothing written, nothing shown.
  fs::remove(Form1->zKundeIni.c_str());
  const size_t boxen = H()->Boxes.size();
  Liste("|fehlt.txt|x||\r\n");
  EXPECT_TRUE(update::ProgrammUpdate(1));
  EXPECT_EQ(H()->Boxes.size(), boxen);
  EXPECT_FALSE(fs::exists(Form1->zKundeIni.c_str()));
}

// Without the installation's key: a link, a file that others may write and a subfolder of the
// program folder that is a link (outside or inside) are passed over with their reason in the
// status log; nothing outside the program folder changes.
TEST_F(UpdateTest, StartUpInstallRefusesLinksAndFilesOthersMayWrite) {
  Liste("|gut.txt|x||\r\n|link.txt|x||\r\n|offen.txt|x||\r\n|raus.txt|x|Daten\\|\r\n|innen.txt|x|Innen\\|\r\n");
  Schreiben(dir / "woanders.txt", "fremd");
  fs::create_directories(dir / "aussen");
  fs::create_directories(prog / "sub");
  fs::create_symlink(dir / "aussen", prog / "Daten");
  fs::create_symlink("sub", prog / "Innen");
  for (const char* n : {"gut.txt", "offen.txt", "raus.txt", "innen.txt"}) {
    Schreiben(upd / n, n);
    fs::permissions(upd / n, fs::perms(0644));
  }
  fs::permissions(upd / "offen.txt", fs::perms(0666));
  fs::create_symlink(dir / "woanders.txt", upd / "link.txt");
  Form1->StatusLog()->Clear();
  H()->Answer(IDOK, "Anzahl Files: 1");
  EXPECT_TRUE(update::ProgrammUpdate(1));
  EXPECT_EQ(Lesen(prog / "gut.txt"), "gut.txt");
  EXPECT_EQ(Inhalt(upd), (std::set<std::string>{"link.txt", "offen.txt", "raus.txt", "innen.txt"}));
  EXPECT_EQ(Inhalt(prog), (std::set<std::string>{"update_kx6.txt", "gut.txt", "Daten", "Innen", "sub"}));
  EXPECT_TRUE(Inhalt(dir / "aussen").empty());
  EXPECT_TRUE(Inhalt(prog / "sub").empty());
  const std::string log = String(Form1->StatusLog()->Lines->Text);
  const std::string u = upd.string() + "/", p = prog.string() + "/";
  for (const std::string& zeile : {"Updatedatei übergangen (Link): " + u + "link.txt",
                                   "Updatedatei übergangen (für Gruppe oder andere beschreibbar): " + u + "offen.txt",
                                   "Updatedatei übergangen (Link im Pfad: " + p + "Daten): " + u + "raus.txt",
                                   "Updatedatei übergangen (Link im Pfad: " + p + "Innen): " + u + "innen.txt"})
    EXPECT_NE(log.find(zeile), std::string::npos) << zeile << "\n" << log;
}

// With the installation's key only files whose signature beside them verifies are installed: the
// download keeps the signature, the installation checks it again and removes both.
TEST_F(UpdateTest, WithAKeyTheStartUpInstallNeedsAVerifyingSignature) {
  Einrichten(Server().pk);
  Server().Ablegen("geladen.txt", "geladen", Server().sk);
  Liste("|geladen.txt|x||\r\n");
  H()->Answer(IDYES, "automatische Update (Internet)");
  H()->Answer(IDOK, "Nach einem Programmneustart");
  EXPECT_FALSE(update::ProgrammUpdate(3));
  ASSERT_EQ(Inhalt(upd), (std::set<std::string>{"geladen.txt", "geladen.txt.sig"}));
  fs::permissions(upd / "geladen.txt", fs::perms(0666));
  // Placed by hand: without a signature, with a signature of other bytes, of another key.
  Schreiben(upd / "ohne.txt", "ohne");
  fs::permissions(upd / "ohne.txt", fs::perms(0644));
  fs::copy_file(upd / "geladen.txt.sig", upd / "falsch.txt.sig");
  Schreiben(upd / "falsch.txt", "falsch");
  Server().Ablegen("fremd.txt", "fremd", Server().fremd_sk);
  fs::copy_file(Server().web / "fremd.txt", upd / "fremd.txt");
  fs::copy_file(Server().web / "fremd.txt.sig", upd / "fremd.txt.sig");
  Liste("|geladen.txt|x||\r\n|ohne.txt|x||\r\n|falsch.txt|x||\r\n|fremd.txt|x||\r\n");
  Form1->StatusLog()->Clear();
  H()->Answer(IDOK, "Anzahl Files: 1");
  EXPECT_TRUE(update::ProgrammUpdate(1));
  EXPECT_EQ(Lesen(prog / "geladen.txt"), "geladen");
  EXPECT_EQ(fs::status(prog / "geladen.txt").permissions() & fs::perms::all, fs::perms(0644));
  EXPECT_EQ(Inhalt(upd),
            (std::set<std::string>{"ohne.txt", "falsch.txt", "falsch.txt.sig", "fremd.txt", "fremd.txt.sig"}));
  for (const char* n : {"ohne.txt", "falsch.txt", "fremd.txt"}) EXPECT_FALSE(fs::exists(prog / n)) << n;
  const std::string log = String(Form1->StatusLog()->Lines->Text);
  const std::string u = upd.string() + "/";
  for (const std::string& zeile : {"Updatedatei übergangen (Signatur fehlt): " + u + "ohne.txt",
                                   "Updatedatei übergangen (Signatur ungültig): " + u + "falsch.txt",
                                   "Updatedatei übergangen (Signatur ungültig): " + u + "fremd.txt"})
    EXPECT_NE(log.find(zeile), std::string::npos) << zeile << "\n" << log;
}

// A signature binds the bytes to their place and release date: another file's signed bytes placed
// under a listed name, a signature of the bytes alone (the earlier form) and a file signed with a
// date older than the installed file's are passed over with their reasons; a newer one is
// installed with its signed date.
TEST_F(UpdateTest, WithAKeyTheSignatureBindsPlaceAndDate) {
  Einrichten(Server().pk);
  using namespace std::chrono;
  auto datum = [](int tag) {
    return file_clock::from_sys(sys_seconds(sys_days(year{2013} / March / tag) + hours{10}));
  };
  // a.txt signed for its own place, then placed as Daten\b.dat.
  Schreiben(upd / "b.dat", "a");
  Schreiben(upd / "b.dat.sig", Updateserver::Signatur("a", Server().sk, "a.txt", "06.03.2013"));
  // The same bytes signed for Daten\ go in there.
  Schreiben(upd / "c.dat", "c");
  Schreiben(upd / "c.dat.sig", Updateserver::Signatur("c", Server().sk, "daten/c.dat", "06.03.2013"));
  {
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>("alt"), 3, Server().sk);
    Schreiben(upd / "altform.txt", "alt");
    Schreiben(upd / "altform.txt.sig", std::string(reinterpret_cast<char*>(sig), sizeof sig));
  }
  // Installed files dated 10 March 2013: one signed update is older, one newer.
  for (const char* n : {"aelter.txt", "neuer.txt"}) {
    Schreiben(prog / n, "installiert");
    fs::last_write_time(prog / n, datum(10));
  }
  Schreiben(upd / "aelter.txt", "aelter");
  Schreiben(upd / "aelter.txt.sig", Updateserver::Signatur("aelter", Server().sk, "aelter.txt", "06.03.2013"));
  Schreiben(upd / "neuer.txt", "neuer");
  Schreiben(upd / "neuer.txt.sig", Updateserver::Signatur("neuer", Server().sk, "neuer.txt", "12.03.2013"));
  Liste("|b.dat|x|Daten\\|\r\n|c.dat|x|Daten\\|\r\n|altform.txt|x||\r\n|aelter.txt|x||\r\n|neuer.txt|x||\r\n");
  Form1->StatusLog()->Clear();
  H()->Answer(IDOK, "Anzahl Files: 2");
  EXPECT_TRUE(update::ProgrammUpdate(1));
  EXPECT_EQ(Lesen(prog / "Daten" / "c.dat"), "c");
  EXPECT_FALSE(fs::exists(prog / "Daten" / "b.dat"));
  EXPECT_FALSE(fs::exists(prog / "altform.txt"));
  EXPECT_EQ(Lesen(prog / "aelter.txt"), "installiert");
  EXPECT_EQ(Lesen(prog / "neuer.txt"), "neuer");
  // The installed file carries its release date, which the check compares with the server's.
  EXPECT_EQ(floor<days>(file_clock::to_sys(fs::last_write_time(prog / "neuer.txt"))),
            sys_days(year{2013} / March / 12));
  const std::string log = String(Form1->StatusLog()->Lines->Text);
  const std::string u = upd.string() + "/";
  for (const std::string& zeile : {"Updatedatei übergangen (Signatur ungültig): " + u + "b.dat",
                                   "Updatedatei übergangen (Signatur in alter Form): " + u + "altform.txt",
                                   "Updatedatei übergangen (ältere Version): " + u + "aelter.txt"})
    EXPECT_NE(log.find(zeile), std::string::npos) << zeile << "\n" << log;

  // The download checks the same message: a file signed for another place or in the earlier form
  // is not kept.
  update::Server s = update::ServerLesen(Form1->zProgPfad);
  String fehler;
  Server().Ablegen("d.dat", "d", Server().sk, "d.dat");
  EXPECT_FALSE(update::LadenGeprueft(s, "d.dat", Form1->zUpdatePfad + "d.dat", fehler, true, "Daten\\"));
  EXPECT_EQ(fehler, "Signatur ungültig, Datei verworfen: " + Server().Adresse() + "d.dat");
  EXPECT_TRUE(update::LadenGeprueft(s, "d.dat", Form1->zUpdatePfad + "d.dat", fehler, true, "")) << fehler;
  Schreiben(Server().web / "d.dat.sig", Lesen(upd / "altform.txt.sig"));
  fs::remove(upd / "d.dat");
  fs::remove(upd / "d.dat.sig");
  EXPECT_FALSE(update::LadenGeprueft(s, "d.dat", Form1->zUpdatePfad + "d.dat", fehler));
  EXPECT_EQ(fehler, "Signatur in alter Form, Datei verworfen: " + Server().Adresse() + "d.dat");
  EXPECT_FALSE(fs::exists(upd / "d.dat"));
}

TEST_F(UpdateTest, CheckAnnouncesNewerProgramAndOlderLocalFiles) {
  Einrichten(Server().pk);
  Liste("|a.txt|x||\r\n");
  Server().Ablegen("Velorin_6_Versionsinfo.txt",
                   "Kopf\r\n|Velorin_6|1.01.1803|\r\n|alt.txt||06.03.2013|\r\n|gleich.txt||05.03.2013|\r\n"
                   "|Optionen_kx6.dat||06.03.2013|\r\n|fehlt.txt||06.03.2013|\r\n\r\n|spaeter.txt||06.03.2013|\r\n",
                   Server().sk);
  // Local files dated 5 March 2013 (UTC); the options file lies in the configuration folder.
  for (const fs::path& p : {prog / "alt.txt", prog / "gleich.txt", konf / "optionen_kx6.dat", prog / "spaeter.txt"}) {
    Schreiben(p, "x");
    using namespace std::chrono;
    fs::last_write_time(p, file_clock::from_sys(sys_seconds(sys_days(year{2013} / March / 5) + hours{23})));
  }

  EXPECT_TRUE(update::ProgrammUpdate(5));
  EXPECT_EQ(Form1->frm1_panUpdate->Hint,
            "|velorin_6\t 1.01.1703 -> V1.01.1803|alt.txt\t 05.03.2013 -> 06.03.2013|optionen_kx6.dat\t 05.03.2013 -> "
            "06.03.2013|");
  EXPECT_TRUE(Form1->frm1_panUpdate->Visible);
  EXPECT_TRUE(fs::exists(prog / "Velorin_6_Versionsinfo_Web.txt"));
}

TEST_F(UpdateTest, DownloadsKeepOnlyVerifiedFiles) {
  Einrichten(Server().pk);
  Server().Ablegen("gut.txt", "gut", Server().sk);
  Server().Ablegen("veraendert.txt", "echt", Server().sk);
  Schreiben(Server().web / "veraendert.txt", "falsch");
  Server().Ablegen("ohne.txt", "ohne", nullptr);
  Server().Ablegen("fremd.txt", "fremd", Server().fremd_sk);
  Liste("|gut.txt|||\r\n|veraendert.txt|||\r\n|ohne.txt|||\r\n|fremd.txt|||\r\n|fehlt.txt|||\r\n|../gut.txt|||\r\n");

  H()->Answer(IDYES, "automatische Update (Internet)");
  H()->Answer(IDOK, "Nach einem Programmneustart");
  EXPECT_FALSE(update::ProgrammUpdate(3));
  // The signature stays beside the file: the installation checks it again.
  EXPECT_EQ(Inhalt(upd), (std::set<std::string>{"gut.txt", "gut.txt.sig"}));
  EXPECT_EQ(Lesen(upd / "gut.txt"), "gut");
  EXPECT_FALSE(fs::exists(dir / "gut.txt"));
  EXPECT_TRUE(Form1->Enabled);
  ASSERT_FALSE(launcher->Calls.empty());
  EXPECT_EQ(launcher->Calls.back().Argv.back(), Form1->zUpdatePfad);
}

TEST_F(UpdateTest, AnnouncedDownloadTakesOnlyAnnouncedFilesAndNoRedirect) {
  Einrichten(Server().pk);
  Server().Ablegen("a.txt", "a", Server().sk);
  Server().Ablegen("b.txt", "b", Server().sk);
  Liste("|a.txt|||\r\n|b.txt|||\r\n");
  Form1->frm1_panUpdate->Hint = "|a.txt\t 05.03.2013 -> 06.03.2013|c.txt\t 05.03.2013 -> 06.03.2013|";
  Form1->frm1_panUpdate->Visible = true;
  H()->Answer(IDOK, "Nach einem Programmneustart");
  EXPECT_FALSE(update::ProgrammUpdate(4));
  EXPECT_EQ(Inhalt(upd), (std::set<std::string>{"a.txt", "a.txt.sig"}));
  EXPECT_EQ(Form1->frm1_panUpdate->Hint, "");
  EXPECT_FALSE(Form1->frm1_panUpdate->Visible);

  // An address that only redirects to a signed file is not followed; a wrong key keeps nothing.
  update::Server s = update::ServerLesen(Form1->zProgPfad);
  String fehler;
  s.Adresse = Server().Adresse() + "umleitung/";
  EXPECT_FALSE(update::LadenGeprueft(s, "b.txt", Form1->zUpdatePfad + "b.txt", fehler));
  s = update::ServerLesen(Form1->zProgPfad);
  std::copy(Server().fremd_pk, Server().fremd_pk + 32, s.Schluessel);
  EXPECT_FALSE(update::LadenGeprueft(s, "b.txt", Form1->zUpdatePfad + "b.txt", fehler));
  EXPECT_EQ(Inhalt(upd), (std::set<std::string>{"a.txt", "a.txt.sig"}));
}

TEST_F(UpdateTest, AnsweringNoOrMissingSetupChangesNothing) {
  Liste("|a.txt|||\r\n");
  Server().Ablegen("a.txt", "a", Server().sk);
  // Without an update server the start's check is skipped without a word; the menu's check says
  // it could not load the version file, then that nothing newer is known.
  EXPECT_FALSE(update::ProgrammUpdate(5, true));
  EXPECT_TRUE(H()->Boxes.empty());
  TMenuItem* pruefen = static_cast<TMenuItem*>(Form1->FindComponent("frm1_MenuHilfe_UpdtPruefen"));
  H()->Answer(IDOK, "Die Prüfung auf Updates im Web konnte nicht durchgeführt werden!?");
  H()->Answer(IDOK, "Es sind keine neueren Versionen verfügbar.");
  pruefen->Click();
  ASSERT_EQ(H()->Boxes.size(), 2u);
  EXPECT_EQ(H()->Boxes[0].Caption, "Sicherheitsabfrage");
  EXPECT_NE(H()->Boxes[0].Text.find("\r\rUpdate Ordner:     \r" + Form1->zUpdatePfad), String::npos);
  EXPECT_EQ(H()->Boxes[1].Caption, "Information");

  Einrichten(Server().pk);
  H()->Answer(IDNO, "automatische Update (Internet)");
  EXPECT_FALSE(update::ProgrammUpdate(3));
  EXPECT_TRUE(Inhalt(upd).empty());

  // Without the list the start's installation and check pass quietly; the menu's check and a
  // download name the missing list.
  fs::remove(prog / "update_kx6.txt");
  H()->Boxes.clear();
  EXPECT_FALSE(update::ProgrammUpdate(1, true));
  EXPECT_FALSE(update::ProgrammUpdate(5, true));
  EXPECT_TRUE(H()->Boxes.empty());
  H()->Answer(IDOK, "Automatisches Update nicht möglich, da Inhaltsdatei fehlt!?");
  H()->Answer(IDOK, "Es sind keine neueren Versionen verfügbar.");
  pruefen->Click();
  H()->Answer(IDOK, "Inhaltsdatei fehlt");
  EXPECT_FALSE(update::ProgrammUpdate(4));
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace
