#include "platform/vcl/core/files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/vcl/core/paths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

class FileTree : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/velorin-files-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    fs::create_directories(root_ + "/kunde/berichte");
    Write("kunde/berichte/x.txt", "alt");
    root = FromSystemPath(root_) + "/";
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ + "/" + rel, std::ios::binary) << text; }
  std::set<std::string> Entries(const std::string& rel) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root_ + "/" + rel)) names.insert(e.path().filename().string());
    return names;
  }

  std::string root_;
  String root;
};

TEST_F(FileTree, ExistenceIgnoresCaseAndTellsFilesFromFolders) {
  EXPECT_TRUE(FileExists(root + "Kunde\\Berichte\\X.txt"));
  EXPECT_FALSE(FileExists(root + "Kunde\\Berichte"));
  EXPECT_TRUE(DirectoryExists(root + "KUNDE\\berichte\\"));
  EXPECT_FALSE(DirectoryExists(root + "Kunde\\Berichte\\X.txt"));
  EXPECT_FALSE(FileExists(root + "Kunde\\fehlt.txt"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("c:\\kunde\\x.txt"));
  EXPECT_EQ(FileSize(root + "kunde/BERICHTE/x.txt"), 3);
  EXPECT_EQ(FileSize(root + "kunde/fehlt"), -1);
}

TEST_F(FileTree, CreatesAndRemovesFoldersInsideTheExistingSpelling) {
  EXPECT_TRUE(ForceDirectories(root + "Kunde\\Neu\\Tief\\"));
  EXPECT_TRUE(fs::is_directory(root_ + "/kunde/Neu/Tief"));
  EXPECT_FALSE(fs::exists(root_ + "/Kunde"));
  EXPECT_TRUE(ForceDirectories(root + "kunde\\neu\\tief"));  // exists already
  EXPECT_FALSE(ForceDirectories("c:\\Kunde"));

  EXPECT_FALSE(CreateDir(root + "Kunde\\A\\B"));  // one level only
  EXPECT_TRUE(CreateDir(root + "Kunde\\A"));
  EXPECT_TRUE(fs::is_directory(root_ + "/kunde/A"));
  EXPECT_FALSE(CreateDir(root + "kunde\\a"));     // exists in another case

  EXPECT_FALSE(RemoveDir(root + "kunde\\neu"));   // not empty
  EXPECT_TRUE(RemoveDir(root + "KUNDE\\NEU\\TIEF"));
  EXPECT_FALSE(fs::exists(root_ + "/kunde/Neu/Tief"));

  EXPECT_FALSE(DeleteFile(root + "kunde\\berichte"));  // a folder is no file
  EXPECT_TRUE(DeleteFile(root + "Kunde\\Berichte\\X.TXT"));
  EXPECT_FALSE(fs::exists(root_ + "/kunde/berichte/x.txt"));
  EXPECT_FALSE(DeleteFile(root + "Kunde\\Berichte\\X.TXT"));
}

TEST_F(FileTree, RenameNeverReplacesAnExistingFile) {
  Write("kunde/b.txt", "b");
  EXPECT_FALSE(RenameFile(root + "Kunde\\Berichte\\X.txt", root + "KUNDE\\B.TXT"));
  EXPECT_EQ(ReadAll(root_ + "/kunde/b.txt"), "b");
  EXPECT_TRUE(RenameFile(root + "Kunde\\Berichte\\X.txt", root + "Kunde\\Neu.txt"));
  EXPECT_EQ(ReadAll(root_ + "/kunde/Neu.txt"), "alt");
  EXPECT_FALSE(RenameFile(root + "kunde\\fehlt", root + "kunde\\x"));
}

TEST_F(FileTree, CopyFileOverwritesOrRefusesAndKeepsModeAndTime) {
  Write("prog", std::string("\x7F" "ELF\0\xFF", 6));
  ::chmod((root_ + "/prog").c_str(), 0750);
  const timespec times[2] = {{1577934245, 0}, {1577934245, 0}};
  ::utimensat(AT_FDCWD, (root_ + "/prog").c_str(), times, 0);

  EXPECT_TRUE(CopyFile(root + "PROG", root + "Kunde\\Prog.neu", true));
  EXPECT_EQ(ReadAll(root_ + "/kunde/Prog.neu"), std::string("\x7F" "ELF\0\xFF", 6));
  EXPECT_EQ(ModeOf(root_ + "/kunde/Prog.neu"), 0750u);
  EXPECT_DOUBLE_EQ(FileLastWriteUtc(root + "kunde/prog.neu"), FileLastWriteUtc(root + "prog"));

  Write("neu.txt", "neu");
  EXPECT_FALSE(CopyFile(root + "neu.txt", root + "Kunde\\Berichte\\X.TXT", true));
  EXPECT_EQ(ReadAll(root_ + "/kunde/berichte/x.txt"), "alt");
  EXPECT_TRUE(CopyFile(root + "neu.txt", root + "Kunde\\Berichte\\X.TXT", false));
  EXPECT_EQ(ReadAll(root_ + "/kunde/berichte/x.txt"), "neu");
  EXPECT_EQ(Entries("kunde/berichte"), (std::set<std::string>{"x.txt"}));  // no temporary left behind

  EXPECT_FALSE(CopyFile(root + "fehlt.txt", root + "kunde/y.txt", false));
  EXPECT_FALSE(CopyFile(root + "kunde", root + "kunde2", false));          // folders are not copied
  EXPECT_FALSE(CopyFile(root + "neu.txt", root + "fehlt/y.txt", false));   // target folder missing
  EXPECT_FALSE(CopyFile(root + "neu.txt", root + "NEU.TXT", false));       // onto itself
  EXPECT_EQ(ReadAll(root_ + "/neu.txt"), "neu");
  EXPECT_EQ(Entries("kunde"), (std::set<std::string>{"berichte", "Prog.neu"}));
}

TEST_F(FileTree, AttributesAndWriteTime) {
  const std::string file = root_ + "/kunde/berichte/x.txt";
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(FileGetAttr(root + "Kunde\\Berichte\\X.txt"), faReadOnly);
  EXPECT_EQ(FileSetAttr(root + "Kunde\\Berichte\\X.txt", 0), 0);
  EXPECT_EQ(ModeOf(file), 0644u);
  EXPECT_EQ(FileGetAttr(root + "Kunde\\Berichte\\X.txt"), 0);
  EXPECT_EQ(FileSetAttr(root + "Kunde\\Berichte\\X.txt", faReadOnly), 0);
  EXPECT_EQ(ModeOf(file), 0444u);
  EXPECT_EQ(FileGetAttr(root + "kunde"), faDirectory);
  Write(".versteckt", "");
  EXPECT_EQ(FileGetAttr(root + ".versteckt") & faHidden, faHidden);
  EXPECT_EQ(FileGetAttr(root + "fehlt"), -1);
  EXPECT_NE(FileSetAttr(root + "fehlt", 0), 0);

  // 2020-01-02 03:04:05 UTC = day 43832 since 30.12.1899.
  const timespec times[2] = {{1577934245, 0}, {1577934245, 0}};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  EXPECT_NEAR(FileLastWriteUtc(root + "KUNDE/berichte/x.txt"), 43832 + (3 * 3600 + 4 * 60 + 5) / 86400.0, 1e-9);
  EXPECT_EQ(FileLastWriteUtc(root + "fehlt"), 0.0);
}

TEST(FileMask, MatchesLikeWindowsIgnoringCase) {
  struct Case { const char* name; const char* mask; bool match; };
  const Case cases[] = {
      {"Client_4711.dat", "Client_*.dat", true},
      {"client_4711.DAT", "Client_*.dat", true},
      {"Client_.dat", "Client_*.dat", true},
      {"Client_4711.dat.bak", "Client_*.dat", false},
      {"Vorlage_Übersicht.rtf", "vorlage_*.RTF", true},
      {"VORLAGE_ÜBERSICHT.RTF", "vorlage_ü*", true},
      {"PC 12 zu Server 3 240102 1200  Client_Message_Eingang.dat", "* zu server 3 *  Client_Message_Eingang.dat", true},
      {"PC 12 von Server 3 240102 1200  Client_Message_Eingang.dat", "* zu server 3 *  Client_Message_Eingang.dat", false},
      {"Makefile", "*.*", true},
      {"a.b", "*.*", true},
      {"liste", "liste.*", true},
      {"liste.txt", "liste.*", true},
      {"listen", "liste.*", false},
      {"ab", "a?", true},
      {"a", "a?", false},
      {"abc", "a?", false},
      {"x", "*", true},
      {"x", "", false},
      {"a*c", "a*c", true},
      {"abXbc", "a*bc", true},
      {"abXbd", "a*bc", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesFileMask(c.name, c.mask), c.match) << c.name << " / " << c.mask;
}

class SearchTree : public FileTree {
 protected:
  void SetUp() override {
    FileTree::SetUp();
    for (const char* n : {"Client_B.dat", "client_a.DAT", "Client_C.txt", "liste", ".versteckt"}) Write(std::string("kunde/") + n, "1234");
    fs::create_directories(root_ + "/kunde/Unterordner");
  }
  std::vector<String> Find(const String& mask, int attr) {
    std::vector<String> names;
    TSearchRec rec;
    for (int r = FindFirst(mask, attr, rec); r == 0; r = FindNext(rec)) names.push_back(rec.Name);
    FindClose(rec);
    return names;
  }
};

TEST_F(SearchTree, FindsByMaskAndAttributeInNameOrder) {
  using V = std::vector<String>;
  EXPECT_EQ(Find(root + "KUNDE\\Client_*.dat", 0), (V{"client_a.DAT", "Client_B.dat"}));
  EXPECT_EQ(Find(root + "Kunde\\*.*", 0), (V{"client_a.DAT", "Client_B.dat", "Client_C.txt", "liste"}));
  EXPECT_EQ(Find(root + "Kunde\\*", faDirectory),
            (V{"berichte", "client_a.DAT", "Client_B.dat", "Client_C.txt", "liste", "Unterordner"}));
  EXPECT_EQ(Find(root + "Kunde\\*", faAnyFile),
            (V{".versteckt", "berichte", "client_a.DAT", "Client_B.dat", "Client_C.txt", "liste", "Unterordner"}));
  EXPECT_EQ(Find(root + "Kunde\\*.pdf", faAnyFile), V{});
}

TEST_F(SearchTree, FillsTheRecordAndReportsTheEnd) {
  TSearchRec rec;
  ASSERT_EQ(FindFirst(root + "kunde\\CLIENT_C.TXT", faAnyFile, rec), 0);
  EXPECT_EQ(rec.Name, "Client_C.txt");
  EXPECT_EQ(rec.Size, 4);
  EXPECT_EQ(rec.Attr, 0);
  EXPECT_NEAR(rec.Time, FileLastWriteUtc(root + "kunde/Client_C.txt"), 1.0);  // local time, within a day
  EXPECT_NE(FindNext(rec), 0);
  EXPECT_NE(FindNext(rec), 0);
  FindClose(rec);
  EXPECT_NE(FindNext(rec), 0);

  ASSERT_EQ(FindFirst(root + "kunde\\unterORDNER", faDirectory, rec), 0);
  EXPECT_EQ(rec.Attr, faDirectory);
  FindClose(rec);
  EXPECT_NE(FindFirst(root + "kunde\\*.pdf", faAnyFile, rec), 0);
  EXPECT_NE(FindFirst(root + "fehlt\\*.*", faAnyFile, rec), 0);
}

TEST(SafeFileName, NamesFromDataStayInTheirFolder) {
  struct Case { const char* name; const char* file; };
  const Case cases[] = {
      {"Rack 1 - Keller", "Rack 1 - Keller"},
      {"Schrank Büro", "Schrank Büro"},
      {"../../etc/passwd", "_.._etc_passwd"},
      {"..\\..\\windows\\win.ini", "_.._windows_win.ini"},
      {"c:\\x", "c__x"},
      {"a/b", "a_b"},
      {"wer?*<>|\"", "wer______"},
      {"zeile\r\nneu\t\x7F", "zeile__neu__"},
      {"  .versteckt", "versteckt"},
      {"...", "_"},
      {".", "_"},
      {"..", "_"},
      {"", "_"},
      {" ", "_"},
  };
  for (const Case& c : cases) {
    const String path = SafeFileNameInFolder("/data/Racks/", c.name);
    EXPECT_EQ(path, String("/data/Racks/") + c.file) << c.name;
    EXPECT_EQ(ExtractFilePath(path), "/data/Racks/") << c.name;
  }
  EXPECT_EQ(SafeFileNameInFolder("Kunde\\Racks", "../x"), "Kunde\\Racks/_x");
}

}  // namespace
