// Paths below a target folder: links at every place of a path (pointing inside the target or out
// of it) are refused by every operation, both with openat2 and with the component walk, and
// nothing outside the target changes; plain paths work, letter case included.
#include "common/zielordner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/vcl/core/inifiles.h"

namespace zielordner_test {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void Schreiben(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}
// Every entry below the folder with its contents (files) or "/" (folders), links not followed.
std::set<std::string> Bestand(const fs::path& p) {
  std::set<std::string> s;
  for (auto it = fs::recursive_directory_iterator(p); it != fs::recursive_directory_iterator(); ++it) {
    const std::string rel = fs::relative(it->path(), p).string();
    if (it->is_symlink())
      s.insert(rel + " -> " + fs::read_symlink(it->path()).string());
    else if (it->is_directory())
      s.insert(rel + "/");
    else
      s.insert(rel + "=" + Lesen(it->path()));
  }
  return s;
}

// Both ways of resolving: openat2, and the walk of a kernel that refuses it.
class Zielordner : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    zielordner::SetOpenat2ForTests(GetParam());
    dir_ = fs::temp_directory_path() / ("zielordner_" + std::to_string(::getpid()) + (GetParam() ? "_o2" : "_walk"));
    fs::remove_all(dir_);
    ziel_ = dir_ / "ziel";
    aussen_ = dir_ / "aussen";
    Schreiben(aussen_ / "x.txt", "aussen");
    Schreiben(aussen_ / "Kunde.ini", "[A]\r\nB=geheim\r\n");
    Schreiben(ziel_ / "a" / "b" / "c.txt", "c");
    fs::create_directories(ziel_ / "a" / "leer");
    Schreiben(dir_ / "quelle.txt", "neu");
  }
  void TearDown() override {
    zielordner::SetOpenat2ForTests(true);
    fs::remove_all(dir_);
  }
  std::string Z() const { return ziel_.string() + "/"; }

  fs::path dir_, ziel_, aussen_;
};

TEST_P(Zielordner, PlainPathsWorkInAnyLetterCase) {
  const zielordner::Ziel z(ziel_.string());
  ASSERT_TRUE(z.Offen());
  zielordner::Fehler f;
  EXPECT_TRUE(z.Ordner("A\\B", false, f)) << f.Text();
  if (GetParam() && !zielordner::Openat2Aktiv()) GTEST_SKIP() << "the kernel refuses openat2 here";
  EXPECT_EQ(zielordner::Openat2Aktiv(), GetParam());
  EXPECT_FALSE(z.Ordner("a/fehlt", false, f));
  EXPECT_EQ(f.art, zielordner::Fehler::Art::Fehlt);
  EXPECT_FALSE(z.Ordner("a/../..", false, f));
  EXPECT_EQ(f.art, zielordner::Fehler::Art::Unzulaessig);
  EXPECT_FALSE(z.Ordner("/etc", false, f));

  // Folders made with their parents; a file written with its mode and time; a copy.
  EXPECT_TRUE(z.Ordner("A/neu/tief/", true, f)) << f.Text();
  EXPECT_TRUE(fs::is_directory(ziel_ / "a" / "neu" / "tief"));
  const timespec zeit{1362441600, 0};  // 5 March 2013
  ASSERT_TRUE(z.Schreiben("a/B/C.TXT", "geändert", 0640, &zeit, false, f)) << f.Text();
  EXPECT_EQ(Lesen(ziel_ / "a" / "b" / "c.txt"), "geändert");  // the existing name kept
  EXPECT_EQ(fs::status(ziel_ / "a" / "b" / "c.txt").permissions() & fs::perms::all, fs::perms(0640));
  struct stat st;
  ASSERT_EQ(::stat((ziel_ / "a" / "b" / "c.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, zeit.tv_sec);
  EXPECT_TRUE(z.Schreiben("x/y/z.txt", "z", 0644, nullptr, true, f));
  EXPECT_EQ(Lesen(ziel_ / "x" / "y" / "z.txt"), "z");
  fs::permissions(dir_ / "quelle.txt", fs::perms::owner_read);
  ASSERT_TRUE(z.Kopieren((dir_ / "quelle.txt").string(), "a/kopie.txt", f)) << f.Text();
  EXPECT_EQ(Lesen(ziel_ / "a" / "kopie.txt"), "neu");
  EXPECT_EQ(::access((ziel_ / "a" / "kopie.txt").c_str(), W_OK), 0);  // a read-only source, a writable copy
  EXPECT_FALSE(z.Kopieren((dir_ / "fehlt.txt").string(), "a/fehlt.txt", f));
  EXPECT_FALSE(z.Kopieren((dir_ / "quelle.txt").string(), "a/leer", f));  // a folder in the file's place
  // A copy is masked as the program update installs: no set-id bit, nobody else writes it.
  const struct {
    mode_t quelle, kopie;
  } modi[] = {{0666, 0644}, {0777, 0755}, {04755, 0755}, {02775, 0755}, {02777, 0755}, {0400, 0600}};
  for (const auto& m : modi) {
    SCOPED_TRACE(m.quelle);
    ASSERT_EQ(::chmod((dir_ / "quelle.txt").c_str(), m.quelle), 0);
    ASSERT_TRUE(z.Kopieren((dir_ / "quelle.txt").string(), "a/modus.txt", f)) << f.Text();
    ASSERT_EQ(::stat((ziel_ / "a" / "modus.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, m.kopie);
  }
  fs::permissions(dir_ / "quelle.txt", fs::perms::owner_read);

  // Deleting by mask: files (and a link as itself) go, folders and what a link points to stay.
  Schreiben(ziel_ / "a" / "x.bak", "1");
  Schreiben(ziel_ / "a" / "Y.BAK", "2");
  fs::create_directories(ziel_ / "a" / "w.bak");
  fs::create_symlink(aussen_ / "x.txt", ziel_ / "a" / "l.bak");
  std::vector<std::string> weg;
  ASSERT_TRUE(z.Loeschen(
      "A", "*.bak", [&](const String& n) { weg.push_back(n); }, f))
      << f.Text();
  EXPECT_EQ(weg, (std::vector<std::string>{"l.bak", "x.bak", "Y.BAK"}));
  EXPECT_TRUE(fs::is_directory(ziel_ / "a" / "w.bak"));
  EXPECT_EQ(Lesen(aussen_ / "x.txt"), "aussen");

  // A library that opens by name reaches the held folder.
  zielordner::Gehalten ordner;
  String name;
  ASSERT_TRUE(z.DateiHalten("A/b/neu.ini", ordner, name, f)) << f.Text();
  TIniFile(ordner.Pfad(name)).WriteString("S", "K", "1");
  EXPECT_EQ(Lesen(ziel_ / "a" / "b" / "neu.ini"), "[S]\r\nK=1\r\n");
}

// A link at each place of a path, pointing inside the target or out of it.
TEST_P(Zielordner, EveryLinkOnTheWayIsRefused) {
  fs::create_symlink(aussen_, ziel_ / "raus");                                 // first component, outside
  fs::create_symlink(ziel_ / "a", ziel_ / "rein");                             // first component, inside
  fs::create_symlink(aussen_, ziel_ / "a" / "Raus2");                          // middle component, outside
  fs::create_symlink("b", ziel_ / "a" / "rein2");                              // middle component, inside (relative)
  fs::create_symlink(aussen_ / "x.txt", ziel_ / "a" / "b" / "datei.txt");      // the file, outside
  fs::create_symlink(aussen_ / "Kunde.ini", ziel_ / "a" / "b" / "kunde.ini");  // the file, outside
  fs::create_symlink("c.txt", ziel_ / "a" / "b" / "innen.txt");                // the file, inside
  const auto aussenVorher = Bestand(aussen_);
  const auto zielVorher = Bestand(ziel_);
  const zielordner::Ziel z(ziel_.string());
  ASSERT_TRUE(z.Offen());

  struct Fall {
    std::string ordner;  // a folder path below the target
    std::string link;    // the link that must be named
  } ordner[] = {
      {"raus", "raus"},           {"raus/tief", "raus"},     {"rein/b", "rein"},
      {"a/raus2/neu", "a/Raus2"}, {"A\\Rein2\\", "a/rein2"}, {"a/rein2/x/y", "a/rein2"},
  };
  for (const Fall& c : ordner) {
    SCOPED_TRACE(c.ordner);
    for (bool anlegen : {false, true}) {
      zielordner::Fehler f;
      EXPECT_FALSE(z.Ordner(c.ordner, anlegen, f));
      EXPECT_EQ(f.art, zielordner::Fehler::Art::Link);
      EXPECT_EQ(f.link, Z() + c.link);
    }
    zielordner::Fehler f;
    EXPECT_FALSE(z.Schreiben(c.ordner + "/neu.txt", "x", 0644, nullptr, true, f));
    EXPECT_EQ(f.link, Z() + c.link);
    EXPECT_FALSE(z.Kopieren((dir_ / "quelle.txt").string(), c.ordner + "/x.txt", f));
    EXPECT_EQ(f.art, zielordner::Fehler::Art::Link);
    int geloescht = 0;
    EXPECT_FALSE(z.Loeschen(
        c.ordner, "*", [&](const String&) { ++geloescht; }, f));
    EXPECT_EQ(geloescht, 0);
    EXPECT_EQ(f.link, Z() + c.link);
    zielordner::Gehalten g;
    String name;
    EXPECT_FALSE(z.DateiHalten(c.ordner + "/kunde.ini", g, name, f));
    EXPECT_EQ(f.art, zielordner::Fehler::Art::Link);
  }
  // A link in the file's own place is refused, not replaced or written through.
  for (const char* datei : {"a/b/datei.txt", "a/B/Kunde.INI", "a/b/innen.txt"}) {
    SCOPED_TRACE(datei);
    zielordner::Fehler f;
    EXPECT_FALSE(z.Schreiben(datei, "x", 0644, nullptr, false, f));
    EXPECT_EQ(f.art, zielordner::Fehler::Art::Link);
    EXPECT_FALSE(z.Kopieren((dir_ / "quelle.txt").string(), datei, f));
    EXPECT_EQ(f.art, zielordner::Fehler::Art::Link);
    zielordner::Gehalten g;
    String name;
    EXPECT_FALSE(z.DateiHalten(datei, g, name, f));
    EXPECT_EQ(f.art, zielordner::Fehler::Art::Link);
    EXPECT_FALSE(g);
  }
  EXPECT_EQ(Bestand(aussen_), aussenVorher);
  EXPECT_EQ(Bestand(ziel_), zielVorher);
}

// A folder swapped for a link after it was opened: the held descriptor still names the folder
// that was checked, so a write through Gehalten::Pfad stays inside.
TEST_P(Zielordner, AHeldFolderStaysTheCheckedOne) {
  const zielordner::Ziel z(ziel_.string());
  zielordner::Gehalten g;
  String name;
  zielordner::Fehler f;
  ASSERT_TRUE(z.DateiHalten("a/b/k.ini", g, name, f)) << f.Text();
  fs::rename(ziel_ / "a" / "b", ziel_ / "a" / "b_alt");
  fs::create_symlink(aussen_, ziel_ / "a" / "b");
  TIniFile(g.Pfad(name)).WriteString("S", "K", "1");
  EXPECT_TRUE(fs::exists(ziel_ / "a" / "b_alt" / "k.ini"));
  EXPECT_FALSE(fs::exists(aussen_ / "k.ini"));
}

INSTANTIATE_TEST_SUITE_P(Aufloesung, Zielordner, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Openat2" : "Komponenten"; });

}  // namespace zielordner_test
