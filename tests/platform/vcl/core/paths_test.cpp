/*
 * Checks how path texts as programs store them, with either separator, any case and CP1252
 * umlauts, are turned into UTF-8 paths that exist on disk, and how paths are split and joined.
 * Further tests cover the program's folder and arguments and the temporary folder. The fixture
 * builds a small real tree, because case can only be resolved against actual folder entries.
 * Current folder, program folder, arguments and TMPDIR belong to the whole process, so tests that
 * change them put them back at the end.
 */
#include "platform/vcl/core/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"

namespace {

namespace fs = std::filesystem;

// A temporary tree whose folder names on disk are lower case, as a Linux installation may have them.
class PathTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/velorin-paths-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    fs::create_directories(root_ + "/kunde/berichte");
    std::ofstream(root_ + "/kunde/berichte/x.txt") << "x";
    // The u8 prefix fixes the name on disk as UTF-8 regardless of the encoding used for ordinary
    // literals. The cast is needed where u8 literals have type char8_t, as in C++20.
    std::ofstream(root_ + reinterpret_cast<const char*>(u8"/kunde/Persönliche_Listen.txt")) << "p";
    root = FromSystemPath(root_) + "/";
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string root_;  // UTF-8, as the system sees it
  String root;        // CP1252 with a trailing "/", as the programs compose it
};

TEST_F(PathTree, ResolvesStoredPathsWhateverTheirCaseAndSeparators) {
  EXPECT_EQ(ToSystemPath(root + "Kunde\\Berichte\\X.txt"), root_ + "/kunde/berichte/x.txt");
  EXPECT_EQ(ToSystemPath(root + "KUNDE/berichte\\x.TXT"), root_ + "/kunde/berichte/x.txt");
  EXPECT_EQ(ToSystemPath(root + "kunde\\PERSÖNLICHE_LISTEN.TXT"),
            root_ + reinterpret_cast<const char*>(u8"/kunde/Persönliche_Listen.txt"));
  // Folder fields keep their trailing separator.
  EXPECT_EQ(ToSystemPath(root + "Kunde\\Berichte\\"), root_ + "/kunde/berichte/");
  // What does not exist yet keeps its spelling, after the part that does exist.
  EXPECT_EQ(ToSystemPath(root + "Kunde\\Neu\\Datei.txt"), root_ + "/kunde/Neu/Datei.txt");
  // x.txt is a file, not a folder, yet the rest is simply appended after the resolved part.
  EXPECT_EQ(ToSystemPath(root + "Kunde\\Berichte\\X.txt\\mehr"), root_ + "/kunde/berichte/x.txt/mehr");
  // Relative paths resolve against the current folder.
  const String before = GetCurrentDir();
  ASSERT_TRUE(SetCurrentDir(root + "KUNDE"));
  // A relative path stays relative; only its case and separators change.
  EXPECT_EQ(ToSystemPath("Berichte\\X.TXT"), "berichte/x.txt");
  // Changing to "KUNDE" ends up in the folder as spelled on disk, so GetCurrentDir reports
  // "kunde".
  EXPECT_EQ(GetCurrentDir() + "/", root + "kunde/");
  ASSERT_TRUE(SetCurrentDir(before));
}

TEST_F(PathTree, PrefersTheExactSpellingWhenSeveralNamesDifferOnlyInCase) {
  fs::create_directories(root_ + "/Kunde");
  EXPECT_EQ(ToSystemPath(root + "Kunde"), root_ + "/Kunde");
  // Both spellings exist now, but only the lower case folder contains berichte, and the exact
  // match leads there.
  EXPECT_EQ(ToSystemPath(root + "kunde/berichte"), root_ + "/kunde/berichte");
  // Without an exact match, byte order decides: "K" (0x4B) sorts before "k" (0x6B).
  EXPECT_EQ(ToSystemPath(root + "KUNDE"), root_ + "/Kunde");  // first in byte order
}

TEST(Paths, ForeignPathsAreRecognisedAndKept) {
  struct Case {
    const char* path;
    bool foreign;
  };
  // A single letter with a colon or two leading separators of either kind make a path foreign. One
  // leading slash is an ordinary local path, and a digit before the colon is no drive.
  const Case cases[] = {{"c:\\Programme\\x.bmp", true},
                        {"D:/daten", true},
                        {"c:x", true},
                        {"\\\\server\\share\\x.bmp", true},
                        {"//server/share", true},
                        {"/home/x", false},
                        {"Kunde\\x", false},
                        {"x", false},
                        {"", false},
                        {"1:\\x", false}};
  for (const Case& c : cases) EXPECT_EQ(IsForeignPath(c.path), c.foreign) << c.path;
  EXPECT_EQ(ToSystemPath("c:\\Programme\\Grafik.bmp"), "c:\\Programme\\Grafik.bmp");
  // Foreign paths keep their backslashes and case, but the encoding is still converted: the CP1252
  // "ä" comes out as UTF-8.
  EXPECT_EQ(ToSystemPath("\\\\server\\share\\ä"), reinterpret_cast<const char*>(u8"\\\\server\\share\\ä"));
}

TEST(Paths, SplitsPathsAtEitherSeparator) {
  struct Case {
    const char* in;
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
  };
  // The folder drops its trailing separator except at a root, so "/datei" gives "/" and
  // "c:\\datei.ini" gives "c:\\". An extension starts at the last dot of the file name alone; the
  // dot in "ordner.neu/datei" belongs to the folder and yields none.
  const Case cases[] = {
      {"/a/b/c.txt", "/a/b/", "/a/b", "c.txt", ".txt"},
      {"Kunde\\Berichte\\Bericht.rtf", "Kunde\\Berichte\\", "Kunde\\Berichte", "Bericht.rtf", ".rtf"},
      {"Kunde\\b/x.tar.gz", "Kunde\\b/", "Kunde\\b", "x.tar.gz", ".gz"},
      {"name", "", "", "name", ""},
      {"ordner.neu/datei", "ordner.neu/", "ordner.neu", "datei", ""},
      {"/datei", "/", "/", "datei", ""},
      {"c:\\datei.ini", "c:\\", "c:\\", "datei.ini", ".ini"},
      {"c:datei.ini", "c:", "c:", "datei.ini", ".ini"},
      {"folder/", "folder/", "folder", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.in), c.path) << c.in;
    EXPECT_EQ(ExtractFileDir(c.in), c.dir) << c.in;
    EXPECT_EQ(ExtractFileName(c.in), c.name) << c.in;
    EXPECT_EQ(ExtractFileExt(c.in), c.ext) << c.in;
  }
  EXPECT_EQ(ChangeFileExt("Kunde\\liste.txt", ".bak"), "Kunde\\liste.bak");
  EXPECT_EQ(ChangeFileExt("ordner.neu/liste", ".bak"), "ordner.neu/liste.bak");
  // Only the last extension is exchanged, and an empty new one removes it together with its dot.
  EXPECT_EQ(ChangeFileExt("a.b.c", ""), "a.b");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("Kunde\\"), "Kunde\\");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("Kunde\\"), "Kunde");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/"), "/a");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/a"), "/a");
  EXPECT_EQ(String("x") + PathDelim + "y", "x/y");
}

TEST(Paths, ProgramFactsComeFromTheRunningExecutable) {
  const String folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // Ties the test to the executable's name; renaming the test binary means changing it here and in
  // the next test.
  EXPECT_EQ(ParamStr(0), folder + "test_vcl_core");
  EXPECT_TRUE(FileExists(ParamStr(0)));
}

TEST(Paths, TestsCanMoveTheProgramAndSetItsArguments) {
  // Passed without a trailing slash, which ProgramFolder adds. Only the folder is replaced; the
  // executable keeps its name.
  SetProgramFolderForTests("/opt/velorin");
  SetParamsForTests({"-debug", "-table=geräte"});
  EXPECT_EQ(ProgramFolder(), "/opt/velorin/");
  EXPECT_EQ(ParamStr(0), "/opt/velorin/test_vcl_core");
  EXPECT_EQ(ParamCount(), 2);
  EXPECT_EQ(ParamStr(2), "-table=geräte");
  // An index beyond ParamCount gives an empty string instead of failing.
  EXPECT_EQ(ParamStr(3), "");
  EXPECT_EQ(CmdLine(), "/opt/velorin/test_vcl_core -debug -table=geräte");
  EXPECT_NE(CmdLine().find(" -debug"), String::npos);
  // Empty values lift both overrides, so later tests in the same process see the real folder and
  // arguments again.
  SetProgramFolderForTests("");
  SetParamsForTests({});
  EXPECT_NE(ProgramFolder(), "/opt/velorin/");
  EXPECT_EQ(CmdLine().substr(0, ParamStr(0).size()), ParamStr(0));
}

TEST(Paths, TempFolderFollowsTmpdir) {
  const char* saved = std::getenv("TMPDIR");
  // The text is copied before setenv runs, because the pointer from getenv may no longer be valid
  // afterwards. From then on saved only tells whether the variable was set, so an unset TMPDIR
  // stays unset.
  const std::string keep = saved ? saved : "";
  ::setenv("TMPDIR", "/var/tmp", 1);
  EXPECT_EQ(GetTempFolder(), "/var/tmp/");
  ::unsetenv("TMPDIR");
  EXPECT_EQ(GetTempFolder(), "/tmp/");
  if (saved) ::setenv("TMPDIR", keep.c_str(), 1);
}

}  // namespace
