// Files of the update folder checked before they are installed: without a key links, hard links,
// other kinds of file, files of foreign users and files that group or others may write (or that lie
// in a folder others may write) are refused; with a key only a file whose signature beside it
// verifies for its place passes.
#include "common/updatedatei.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace updatedatei_test {

namespace fs = std::filesystem;

void Schreiben(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}
std::string Lesen(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class UpdateDatei : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_GE(sodium_init(), 0);
    crypto_sign_keypair(pk_, sk_);
    crypto_sign_keypair(fremdPk_, fremdSk_);
  }
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("updatedatei_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    upd_ = dir_ / "upd";
    fs::create_directories(upd_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file of the update folder with mode 0644 and, with `sk`, its signature for the place `ort`
  // (its own name when empty) and `version`.
  void Ablegen(const std::string& name, const std::string& text, const unsigned char* sk, const std::string& ort = "",
               const std::string& version = "06.03.2013") {
    Schreiben(upd_ / name, text);
    fs::permissions(upd_ / name, fs::perms(0644));
    if (!sk) return;
    Schreiben(upd_ / (name + ".sig"), Signatur(text, sk, ort.empty() ? name : ort, version));
  }
  static std::string Signatur(const std::string& text, const unsigned char* sk, const std::string& ort,
                              const std::string& version) {
    const std::string n = updatedatei::Nachricht(ort, version, text);
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(n.data()), n.size(), sk);
    return updatedatei::SignaturText(version, std::string_view(reinterpret_cast<char*>(sig), sizeof sig));
  }
  updatedatei::Schluessel Mit(const unsigned char* pk) const {
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, pk, 32);
    return updatedatei::SchluesselAusText(hex);
  }
  String Ordner() const { return upd_.string() + "/"; }

  fs::path dir_, upd_;
  static unsigned char pk_[32], sk_[64], fremdPk_[32], fremdSk_[64];
};
unsigned char UpdateDatei::pk_[32], UpdateDatei::sk_[64], UpdateDatei::fremdPk_[32], UpdateDatei::fremdSk_[64];

TEST_F(UpdateDatei, WithoutAKeyOnlyFilesOfTheirOwnThatNobodyElseWrites) {
  Schreiben(dir_ / "woanders.txt", "fremd");
  // clang-format off
  struct Fall {
    const char* name;
    std::function<void(const fs::path&)> anlegen;
    const char* grund;  // nullptr: installed
  } faelle[] = {
      {"gut.txt", [](const fs::path& p) { Schreiben(p, "gut"); fs::permissions(p, fs::perms(0644)); }, nullptr},
      {"link.txt", [&](const fs::path& p) { fs::create_symlink(dir_ / "woanders.txt", p); }, "Link"},
      {"alle.txt", [](const fs::path& p) { Schreiben(p, "x"); fs::permissions(p, fs::perms(0646)); },
       "für Gruppe oder andere beschreibbar"},
      {"gruppe.txt", [](const fs::path& p) { Schreiben(p, "x"); fs::permissions(p, fs::perms(0664)); },
       "für Gruppe oder andere beschreibbar"},
      {"fifo.txt", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "keine reguläre Datei"},
      {"ordner.txt", [](const fs::path& p) { fs::create_directories(p); }, "keine reguläre Datei"},
      {"fehlt.txt", [](const fs::path&) {}, "nicht lesbar"},
  };
  // clang-format on
  const updatedatei::Schluessel keiner;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.anlegen(upd_ / f.name);
    updatedatei::Datei d;
    String grund;
    EXPECT_EQ(updatedatei::Lesen(Ordner(), f.name, f.name, keiner, d, grund), f.grund == nullptr);
    if (f.grund) {
      EXPECT_EQ(grund, f.grund);
      EXPECT_TRUE(d.daten.empty());
    } else {
      EXPECT_EQ(d.daten, "gut");
      EXPECT_EQ(d.modus, 0644u);
    }
  }
  // The name is matched ignoring letter case.
  updatedatei::Datei d;
  String grund;
  EXPECT_TRUE(updatedatei::Lesen(Ordner(), "GUT.TXT", "gut.txt", keiner, d, grund));
}

// Without a key the owner and the links of a file count, and the folder it lies in: a hard link to
// a file of another place, a file of a foreign user, a folder that others may write. Owners are
// set with chown, so these cases run as root.
TEST_F(UpdateDatei, WithoutAKeyOwnersLinksAndTheFolderCount) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to other users";
  const uid_t fremd = 4711, ordnerBesitzer = 4712;
  Schreiben(dir_ / "geheim.txt", "geheim");
  fs::permissions(dir_ / "geheim.txt", fs::perms(0600));
  struct Fall {
    const char* name;
    mode_t ordnerModus;
    uid_t ordnerUid;
    std::function<void(const fs::path&)> anlegen;
    const char* grund;  // nullptr: installed
  } faelle[] = {
      {"hart.txt", 0755, 0,
       [&](const fs::path& p) {
         fs::remove(p);
         fs::create_hard_link(dir_ / "geheim.txt", p);
       },
       "Datei mit mehreren Namen (harter Link)"},
      {"fremd.txt", 0755, 0, [&](const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), fremd, fremd), 0); },
       "Datei eines fremden Benutzers"},
      // The update folder's owner may bring files in (the client tool copies as the administrator).
      {"besitzer.txt", 0755, ordnerBesitzer,
       [&](const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), ordnerBesitzer, ordnerBesitzer), 0); }, nullptr},
      {"root.txt", 0755, ordnerBesitzer, [](const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), 0, 0), 0); }, nullptr},
      {"offen.txt", 0777, 0, [](const fs::path&) {}, "Updateordner für Gruppe oder andere beschreibbar"},
      {"gruppe.txt", 0775, 0, [](const fs::path&) {}, "Updateordner für Gruppe oder andere beschreibbar"},
      // In a sticky folder that everybody writes only the program's user and the folder's owner count.
      {"sticky.txt", 01777, ordnerBesitzer, [](const fs::path&) {}, nullptr},
      {"sticky-besitzer.txt", 01777, ordnerBesitzer,
       [&](const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), ordnerBesitzer, 0), 0); }, nullptr},
      {"sticky-fremd.txt", 01777, ordnerBesitzer,
       [&](const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), fremd, fremd), 0); }, "Datei eines fremden Benutzers"},
      {"sticky-root.txt", 01777, ordnerBesitzer, [](const fs::path& p) { ASSERT_EQ(::chown(p.c_str(), 0, 0), 0); },
       nullptr},
  };
  const updatedatei::Schluessel keiner;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::remove_all(upd_);
    fs::create_directories(upd_);
    const fs::path p = upd_ / f.name;
    Schreiben(p, "gut");
    fs::permissions(p, fs::perms(0644));
    f.anlegen(p);
    ASSERT_EQ(::chown(upd_.c_str(), f.ordnerUid, 0), 0);
    ASSERT_EQ(::chmod(upd_.c_str(), f.ordnerModus), 0);
    updatedatei::Datei d;
    String grund;
    EXPECT_EQ(updatedatei::Lesen(Ordner(), f.name, f.name, keiner, d, grund), f.grund == nullptr);
    EXPECT_EQ(grund, f.grund ? f.grund : "");
    EXPECT_EQ(d.daten, f.grund ? "" : "gut");
  }
  EXPECT_EQ(Lesen(dir_ / "geheim.txt"), "geheim");
}

TEST_F(UpdateDatei, WithAKeyOnlyAVerifyingSignaturePasses) {
  Ablegen("signiert.txt", "echt", sk_);
  Ablegen("veraendert.txt", "echt", sk_);
  Schreiben(upd_ / "veraendert.txt", "falsch");
  Ablegen("ohne.txt", "ohne", nullptr);
  Ablegen("fremd.txt", "fremd", fremdSk_);
  Ablegen("kurz.txt", "kurz", sk_);
  Schreiben(upd_ / "kurz.txt.sig", "zu kurz");
  // The signature of other bytes and places: another file's bytes and signature placed here, a
  // signature made for another folder, one of the bytes alone (the earlier form).
  Ablegen("woanders.txt", "a", sk_, "a.txt");
  Ablegen("ordner.txt", "o", sk_, "daten/ordner.txt");
  Ablegen("alt.txt", "alt", nullptr);
  {
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>("alt"), 3, sk_);
    Schreiben(upd_ / "alt.txt.sig", std::string(reinterpret_cast<char*>(sig), sizeof sig));
  }
  // The version line is signed too.
  Ablegen("version.txt", "v", sk_);
  {
    std::string sig = Lesen(upd_ / "version.txt.sig");
    sig.replace(sig.find("06.03.2013"), 10, "06.03.2099");
    Schreiben(upd_ / "version.txt.sig", sig);
  }
  // Others may write it, but the signature holds: what was checked is what is installed.
  Ablegen("offen.txt", "offen", sk_);
  fs::permissions(upd_ / "offen.txt", fs::perms(0666));
  struct Fall {
    const char* name;
    const char* grund;  // nullptr: installed
  } faelle[] = {{"signiert.txt", nullptr},
                {"offen.txt", nullptr},
                {"veraendert.txt", "Signatur ungültig"},
                {"ohne.txt", "Signatur fehlt"},
                {"fremd.txt", "Signatur ungültig"},
                {"kurz.txt", "Signatur ungültig"},
                {"woanders.txt", "Signatur ungültig"},
                {"ordner.txt", "Signatur ungültig"},
                {"alt.txt", "Signatur in alter Form"},
                {"version.txt", "Signatur ungültig"}};
  const updatedatei::Schluessel s = Mit(pk_);
  ASSERT_EQ(s.stand, updatedatei::Schluessel::Stand::Gueltig);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    updatedatei::Datei d;
    String grund;
    EXPECT_EQ(updatedatei::Lesen(Ordner(), f.name, f.name, s, d, grund), f.grund == nullptr);
    if (f.grund) {
      EXPECT_EQ(grund, f.grund);
    } else {
      EXPECT_FALSE(d.daten.empty());
      EXPECT_EQ(d.version, "06.03.2013");
    }
  }
  // A file signed for a subfolder passes there, with the subfolder as the update list gives it.
  updatedatei::Datei d;
  String grund;
  EXPECT_EQ(updatedatei::Ort("Daten\\", "Ordner.TXT"), "daten/ordner.txt");
  EXPECT_TRUE(updatedatei::Lesen(Ordner(), "ordner.txt", updatedatei::Ort("Daten\\", "ordner.txt"), s, d, grund))
      << grund;
  // A key that is set but no key lets nothing in.
  for (const char* text : {"abc", "zz00000000000000000000000000000000000000000000000000000000000000"}) {
    const updatedatei::Schluessel kaputt = updatedatei::SchluesselAusText(text);
    EXPECT_EQ(kaputt.stand, updatedatei::Schluessel::Stand::Ungueltig) << text;
    updatedatei::Datei d;
    String grund;
    EXPECT_FALSE(updatedatei::Lesen(Ordner(), "signiert.txt", "signiert.txt", kaputt, d, grund));
    EXPECT_EQ(grund, "Schlüssel in Updateserver.ini ungültig");
  }
}

// The maker's tool (tools/sign-update, openssl) makes the signature the installation checks.
TEST_F(UpdateDatei, TheSigningToolsSignaturePasses) {
  const std::string tool = std::string(VELORIN_FIXTURES) + "/../../tools/sign-update";
  const std::string key = (dir_ / "k.pem").string();
  ASSERT_EQ(std::system((tool + " key " + key + " 2>/dev/null").c_str()), 0);
  ASSERT_EQ(std::system((tool + " public " + key + " > " + (dir_ / "pk.txt").string()).c_str()), 0);
  const updatedatei::Schluessel s = updatedatei::SchluesselAusText(Lesen(dir_ / "pk.txt"));
  ASSERT_EQ(s.stand, updatedatei::Schluessel::Stand::Gueltig);
  Ablegen("b.dat", "Bytes\r\n\0 und mehr", nullptr);
  ASSERT_EQ(
      std::system((tool + " sign " + key + " " + (upd_ / "b.dat").string() + " 'Daten\\B.dat' 06.03.2013").c_str()), 0);
  updatedatei::Datei d;
  String grund;
  EXPECT_TRUE(updatedatei::Lesen(Ordner(), "b.dat", updatedatei::Ort("Daten\\", "B.dat"), s, d, grund)) << grund;
  EXPECT_EQ(d.version, "06.03.2013");
  EXPECT_FALSE(updatedatei::Lesen(Ordner(), "b.dat", "b.dat", s, d, grund));
}

TEST_F(UpdateDatei, TheKeyComesFromTheInstallationsServerFile) {
  const String prog = dir_.string() + "/";
  EXPECT_EQ(updatedatei::SchluesselLesen(prog).stand, updatedatei::Schluessel::Stand::Keiner);
  Schreiben(dir_ / "Updateserver.ini", "[Updateserver]\r\nAdresse=https://x/\r\n");
  EXPECT_EQ(updatedatei::SchluesselLesen(prog).stand, updatedatei::Schluessel::Stand::Keiner);
  char hex[65];
  sodium_bin2hex(hex, sizeof hex, pk_, 32);
  Schreiben(dir_ / "Updateserver.ini", std::string("[Updateserver]\r\nSchluessel= ") + hex + " \r\n");
  const updatedatei::Schluessel s = updatedatei::SchluesselLesen(prog);
  EXPECT_EQ(s.stand, updatedatei::Schluessel::Stand::Gueltig);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.bytes), 32), std::string(reinterpret_cast<char*>(pk_), 32));
}

}  // namespace updatedatei_test
