// Files of the update folder checked before they are installed: without a key links, other
// kinds of file and files that group or others may write are refused; with a key only a file
// whose signature beside it verifies passes.
#include "common/updatedatei.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace updatedatei_test {

namespace fs = std::filesystem;

void Schreiben(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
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

  // A file of the update folder with mode 0644 and, with `sk`, its signature.
  void Ablegen(const std::string& name, const std::string& text, const unsigned char* sk) {
    Schreiben(upd_ / name, text);
    fs::permissions(upd_ / name, fs::perms(0644));
    if (!sk) return;
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size(), sk);
    Schreiben(upd_ / (name + ".sig"), std::string(reinterpret_cast<char*>(sig), sizeof sig));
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
  const updatedatei::Schluessel keiner;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.anlegen(upd_ / f.name);
    updatedatei::Datei d;
    String grund;
    EXPECT_EQ(updatedatei::Lesen(Ordner(), f.name, keiner, d, grund), f.grund == nullptr);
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
  EXPECT_TRUE(updatedatei::Lesen(Ordner(), "GUT.TXT", keiner, d, grund));
}

TEST_F(UpdateDatei, WithAKeyOnlyAVerifyingSignaturePasses) {
  Ablegen("signiert.txt", "echt", sk_);
  Ablegen("veraendert.txt", "echt", sk_);
  Schreiben(upd_ / "veraendert.txt", "falsch");
  Ablegen("ohne.txt", "ohne", nullptr);
  Ablegen("fremd.txt", "fremd", fremdSk_);
  Ablegen("kurz.txt", "kurz", sk_);
  Schreiben(upd_ / "kurz.txt.sig", "zu kurz");
  // Others may write it, but the signature holds: what was checked is what is installed.
  Ablegen("offen.txt", "offen", sk_);
  fs::permissions(upd_ / "offen.txt", fs::perms(0666));
  struct Fall {
    const char* name;
    const char* grund;  // nullptr: installed
  } faelle[] = {{"signiert.txt", nullptr},          {"offen.txt", nullptr},
                {"veraendert.txt", "Signatur ungültig"}, {"ohne.txt", "Signatur fehlt"},
                {"fremd.txt", "Signatur ungültig"}, {"kurz.txt", "Signatur ungültig"}};
  const updatedatei::Schluessel s = Mit(pk_);
  ASSERT_EQ(s.stand, updatedatei::Schluessel::Stand::Gueltig);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    updatedatei::Datei d;
    String grund;
    EXPECT_EQ(updatedatei::Lesen(Ordner(), f.name, s, d, grund), f.grund == nullptr);
    if (f.grund) EXPECT_EQ(grund, f.grund);
    else EXPECT_FALSE(d.daten.empty());
  }
  // A key that is set but no key lets nothing in.
  for (const char* text : {"abc", "zz00000000000000000000000000000000000000000000000000000000000000"}) {
    const updatedatei::Schluessel kaputt = updatedatei::SchluesselAusText(text);
    EXPECT_EQ(kaputt.stand, updatedatei::Schluessel::Stand::Ungueltig) << text;
    updatedatei::Datei d;
    String grund;
    EXPECT_FALSE(updatedatei::Lesen(Ordner(), "signiert.txt", kaputt, d, grund));
    EXPECT_EQ(grund, "Schlüssel in Updateserver.ini ungültig");
  }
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
