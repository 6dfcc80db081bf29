/*
 * Runs the file functions against real temporary folders and checks the outcome through the
 * standard library and system calls instead of the functions under test. The first half covers
 * paths in Windows spelling on a file system that tells upper from lower case: lookup, copying,
 * attributes, masks, searching and file names made from data. The second half covers whole files
 * that several programs share: refused file types, links, file modes, appends, and settings files
 * written as one replacement. Its last tests fork writers that compete or are killed, then check
 * that the file is complete and that no helper files stay behind. Each fixture makes a new folder
 * for every test and deletes it afterwards.
 */
#include "platform/vcl/core/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as "", just like an empty one, so an expected text also
// proves that the file exists.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Follows links and gives 0 for a missing path, because the structure is zeroed first. The mask
// keeps the permission bits together with setuid, setgid and sticky.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Holds the same folder in two forms: root_ without a closing slash for direct checks, root with
// one as the prefix for the calls under test.
class FileTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/velorin-files-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    // Must come before Write, since opening a stream does not create folders.
    fs::create_directories(root_ + "/kunde/berichte");
    Write("kunde/berichte/x.txt", "alt");
    root = FromSystemPath(root_) + "/";
  }
  void TearDown() override { fs::remove_all(root_); }

  // The stream is a temporary that is closed at the end of the statement, so the text is in the
  // file when Write returns. An existing file is emptied first.
  void Write(const std::string& rel, const std::string& text) {
    std::ofstream(root_ + "/" + rel, std::ios::binary) << text;
  }
  // A set, because a folder is listed in no fixed order. Names that begin with a dot are included,
  // which is how leftover temporary files are noticed.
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
  // -1 tells a missing file from an empty one, whose size is 0.
  EXPECT_EQ(FileSize(root + "kunde/fehlt"), -1);
}

// Path parts that exist are found in any case and keep their spelling; only new parts take the
// spelling of the call. Otherwise "Kunde" would appear as a second folder beside "kunde".
TEST_F(FileTree, CreatesAndRemovesFoldersInsideTheExistingSpelling) {
  EXPECT_TRUE(ForceDirectories(root + "Kunde\\Neu\\Tief\\"));
  EXPECT_TRUE(fs::is_directory(root_ + "/kunde/Neu/Tief"));
  EXPECT_FALSE(fs::exists(root_ + "/Kunde"));
  EXPECT_TRUE(ForceDirectories(root + "kunde\\neu\\tief"));  // exists already
  EXPECT_FALSE(ForceDirectories("c:\\Kunde"));

  EXPECT_FALSE(CreateDir(root + "Kunde\\A\\B"));  // one level only
  EXPECT_TRUE(CreateDir(root + "Kunde\\A"));
  EXPECT_TRUE(fs::is_directory(root_ + "/kunde/A"));
  EXPECT_FALSE(CreateDir(root + "kunde\\a"));  // exists in another case

  // Refused because "Tief" is still inside; the next line removes that one.
  EXPECT_FALSE(RemoveDir(root + "kunde\\neu"));  // not empty
  EXPECT_TRUE(RemoveDir(root + "KUNDE\\NEU\\TIEF"));
  EXPECT_FALSE(fs::exists(root_ + "/kunde/Neu/Tief"));

  EXPECT_FALSE(DeleteFile(root + "kunde\\berichte"));  // a folder is no file
  EXPECT_TRUE(DeleteFile(root + "Kunde\\Berichte\\X.TXT"));
  EXPECT_FALSE(fs::exists(root_ + "/kunde/berichte/x.txt"));
  EXPECT_FALSE(DeleteFile(root + "Kunde\\Berichte\\X.TXT"));
}

// The POSIX rename replaces an existing target without asking, so the refusal has to come from
// RenameFile, and it has to find "b.txt" under the spelling "B.TXT".
TEST_F(FileTree, RenameNeverReplacesAnExistingFile) {
  Write("kunde/b.txt", "b");
  EXPECT_FALSE(RenameFile(root + "Kunde\\Berichte\\X.txt", root + "KUNDE\\B.TXT"));
  EXPECT_EQ(ReadAll(root_ + "/kunde/b.txt"), "b");
  EXPECT_TRUE(RenameFile(root + "Kunde\\Berichte\\X.txt", root + "Kunde\\Neu.txt"));
  EXPECT_EQ(ReadAll(root_ + "/kunde/Neu.txt"), "alt");
  EXPECT_FALSE(RenameFile(root + "kunde\\fehlt", root + "kunde\\x"));
}

TEST_F(FileTree, CopyFileOverwritesOrRefusesAndKeepsModeAndTime) {
  // The literal is split because the E would otherwise be read as a further hex digit of \x7F. The
  // explicit length 6 keeps the bytes after the zero byte, which a copy working on C strings would
  // lose.
  Write("prog", std::string("\x7F"
                            "ELF\0\xFF",
                            6));
  ::chmod((root_ + "/prog").c_str(), 0750);
  // A time far in the past: a copy that did not take over the time would carry the current one.
  const timespec times[2] = {{1577934245, 0}, {1577934245, 0}};
  ::utimensat(AT_FDCWD, (root_ + "/prog").c_str(), times, 0);

  EXPECT_TRUE(CopyFile(root + "PROG", root + "Kunde\\Prog.neu", true));
  EXPECT_EQ(ReadAll(root_ + "/kunde/Prog.neu"), std::string("\x7F"
                                                            "ELF\0\xFF",
                                                            6));
  EXPECT_EQ(ModeOf(root_ + "/kunde/Prog.neu"), 0750u);
  EXPECT_DOUBLE_EQ(FileLastWriteUtc(root + "kunde/prog.neu"), FileLastWriteUtc(root + "prog"));

  Write("neu.txt", "neu");
  // The third argument forbids overwriting, and the existing file must be recognised although it
  // is named in another case.
  EXPECT_FALSE(CopyFile(root + "neu.txt", root + "Kunde\\Berichte\\X.TXT", true));
  EXPECT_EQ(ReadAll(root_ + "/kunde/berichte/x.txt"), "alt");
  EXPECT_TRUE(CopyFile(root + "neu.txt", root + "Kunde\\Berichte\\X.TXT", false));
  EXPECT_EQ(ReadAll(root_ + "/kunde/berichte/x.txt"), "neu");
  EXPECT_EQ(Entries("kunde/berichte"), (std::set<std::string>{"x.txt"}));  // no temporary left behind

  EXPECT_FALSE(CopyFile(root + "fehlt.txt", root + "kunde/y.txt", false));
  EXPECT_FALSE(CopyFile(root + "kunde", root + "kunde2", false));         // folders are not copied
  EXPECT_FALSE(CopyFile(root + "neu.txt", root + "fehlt/y.txt", false));  // target folder missing
  // Source and target are one file in two spellings. Opening the target for writing first would
  // empty the source, hence the check of its contents below.
  EXPECT_FALSE(CopyFile(root + "neu.txt", root + "NEU.TXT", false));      // onto itself
  EXPECT_EQ(ReadAll(root_ + "/neu.txt"), "neu");
  // The failed copies above must have left neither a target nor a temporary file here.
  EXPECT_EQ(Entries("kunde"), (std::set<std::string>{"berichte", "Prog.neu"}));
}

// Read-only is derived from the write permission. Clearing it on a file with mode 0444 gives write
// access back to the owner alone, hence 0644, and setting it leads to 0444 again. A leading dot
// makes a file hidden.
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
  // 03:04:05 is 11045 seconds, about 0.1278 of a day. The tolerance of 1e-9 days is roughly 0.09
  // ms.
  EXPECT_NEAR(FileLastWriteUtc(root + "KUNDE/berichte/x.txt"), 43832 + (3 * 3600 + 4 * 60 + 5) / 86400.0, 1e-9);
  EXPECT_EQ(FileLastWriteUtc(root + "fehlt"), 0.0);
}

// The mask must cover the whole name. "*" may stand for nothing, "?" needs exactly one character,
// and a closing ".*" also accepts a name without an extension, though "listen" does not match
// "liste.*". For "abXbc" and "a*bc" the matcher must go back after the first "b" fails to continue
// and let the star take "bX".
TEST(FileMask, MatchesLikeWindowsIgnoringCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  // clang-format off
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
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(MatchesFileMask(c.name, c.mask), c.match) << c.name << " / " << c.mask;
}

class SearchTree : public FileTree {
 protected:
  // The base part has to run first, because it creates the folder that Write puts the files into.
  void SetUp() override {
    FileTree::SetUp();
    for (const char* n : {"Client_B.dat", "client_a.DAT", "Client_C.txt", "liste", ".versteckt"})
      Write(std::string("kunde/") + n, "1234");
    fs::create_directories(root_ + "/kunde/Unterordner");
  }
  // Shows the calling order of a search: 0 means that rec holds a hit, any other value ends the
  // loop, and FindClose follows even when nothing was found.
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
  // The attributes add to the result and do not narrow it: 0 gives plain visible files,
  // faDirectory adds folders, and faAnyFile adds hidden entries too. The order ignores case; by
  // byte value "Client_B.dat" would come before "client_a.DAT".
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
  // The record carries the spelling on disk, not that of the mask.
  EXPECT_EQ(rec.Name, "Client_C.txt");
  EXPECT_EQ(rec.Size, 4);
  EXPECT_EQ(rec.Attr, 0);
  EXPECT_NEAR(rec.Time, FileLastWriteUtc(root + "kunde/Client_C.txt"), 1.0);  // local time, within a day
  // The end is lasting: further calls keep reporting it, even after FindClose.
  EXPECT_NE(FindNext(rec), 0);
  EXPECT_NE(FindNext(rec), 0);
  FindClose(rec);
  EXPECT_NE(FindNext(rec), 0);

  ASSERT_EQ(FindFirst(root + "kunde\\unterORDNER", faDirectory, rec), 0);
  EXPECT_EQ(rec.Attr, faDirectory);
  FindClose(rec);
  EXPECT_NE(FindFirst(root + "kunde\\*.pdf", faAnyFile, rec), 0);
  // A missing folder is reported like a search without hits, not by an exception.
  EXPECT_NE(FindFirst(root + "fehlt\\*.*", faAnyFile, rec), 0);
}

// Separators, colons, wildcards, quotes and control characters each become "_", leading dots and
// blanks are dropped, and an empty rest becomes "_". For "../../etc/passwd" the slashes first give
// ".._.._etc_passwd", and dropping the leading dots leaves "_.._etc_passwd". The inner dots may
// stay, since without a separator they are no path step.
TEST(SafeFileName, NamesFromDataStayInTheirFolder) {
  struct Case {
    const char* name;
    const char* file;
  };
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
    // Splitting the result must give back the given folder, which proves that no separator came in
    // through the name.
    EXPECT_EQ(ExtractFilePath(path), "/data/Racks/") << c.name;
  }
  EXPECT_EQ(SafeFileNameInFolder("Kunde\\Racks", "../x"), "Kunde\\Racks/_x");
}

// ---- Whole files in folders that other programs and workstations share -----------------------
// Hostile files in the place of a text file, links, modes, killed writers and two writers at once.

void WriteRaw(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

// The mode of the path itself (a link is not followed), file type included.
mode_t LinkMode(const std::string& path) {
  // Zeroed, so a path that does not exist gives mode 0 and thus matches no file type.
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode;
}

// Like FileTree, but with an empty folder and plain system paths, for tests that place their own
// files.
class SharedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/velorin-fileio-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    // The read limit and the observer belong to the whole process, so they must be reset here: 64
    // MiB for the limit, and no observer, since the lambdas of the tests refer to local variables
    // that are gone by now.
    SetFileReadLimit(64ll << 20);
    SetReplaceObserverForTests(nullptr);
    fs::remove_all(dir);
  }
  std::string P(const std::string& name) const { return dir + "/" + name; }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
  std::string dir;
};

// A FIFO, a device, a folder or an oversized file in the place of a text file: every reader
// refuses it at once with a message naming the file, and a settings write never replaces it.
TEST_F(SharedFolder, HostileFilesInPlaceOfATextFileAreRefusedWithoutBlocking) {
  // Low enough that the file with 2000 characters in the table counts as too large.
  SetFileReadLimit(1000);
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    TFileReadResult result;
    const char* message;
  };
  // Each row would harm a simple reader in its own way: opening a FIFO waits until a writer
  // appears, and /dev/zero never ends. The link row also shows that the type is judged by what the
  // link leads to.
  const Case cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, TFileReadResult::NotRegular,
       "ist keine reguläre Datei"},
      {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       TFileReadResult::NotRegular, "ist keine reguläre Datei"},
      {"folder", [](const std::string& p) { fs::create_directory(p); }, TFileReadResult::NotRegular,
       "ist keine reguläre Datei"},
      {"too large", [](const std::string& p) { WriteRaw(p, "[A]\r\nk=" + std::string(2000, 'x') + "\r\n"); },
       TFileReadResult::TooLarge, "ist größer als 1000 Bytes"},
      {"missing", [](const std::string&) {}, TFileReadResult::Missing, "kann nicht geöffnet werden"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new name for each row, so nothing remains from the row before.
    const std::string path = P("kunde" + std::to_string(n++) + ".ini");
    c.make(path);
    // Taken before any access, to be compared at the end; it is 0 for the missing file.
    const auto kind = LinkMode(path) & S_IFMT;

    // Filled beforehand, so that the check below proves a failed read clears the buffer and does
    // not hand out old text.
    std::string data = "alt";
    String message;
    EXPECT_EQ(ReadFileData(path, data, &message), c.result);
    EXPECT_EQ(data, "");
    EXPECT_NE(message.find(path), String::npos) << message;
    EXPECT_NE(message.find(c.message), String::npos) << message;

    TStringList list;
    try {
      list.LoadFromFile(path);
      ADD_FAILURE() << "LoadFromFile read it";
    } catch (const EFOpenError& e) {
      EXPECT_EQ(e.Message, message);
    }

    // An ini file does not throw when it cannot be read: reads return their default and ReadError
    // keeps the reason. Writing has to throw, because a replacement built without the old contents
    // would lose them.
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", "standard"), "standard");
    // A missing settings file is an ordinary start and may be created by the first write, so the
    // refusals below do not apply to it.
    if (c.result == TFileReadResult::Missing) continue;
    EXPECT_EQ(ini.ReadError(), message);
    EXPECT_THROW(ini.WriteString("A", "k", "neu"), EIniFileException);
    EXPECT_EQ(LinkMode(path) & S_IFMT, kind);  // left in place, not replaced
  }
}

// A link planted in a shared folder in place of a file the program writes: no writer writes
// through it. Replacements put a new file in the link's place; in-place writes and appends refuse.
TEST_F(SharedFolder, NoWriterWritesThroughALink) {
  // The file the links point to; its text must be unchanged after every writer.
  const std::string target = P("fremd.txt");
  WriteRaw(target, "fremde Daten\r\n");
  struct Case {
    const char* name;
    std::function<void(const std::string&)> write;
    bool replacesLink;
  };
  const Case cases[] = {
      {"ini write", [](const std::string& p) { TIniFile(p).WriteString("A", "k", "v"); }, true},
      {"replace", [](const std::string& p) { ReplaceFileData(p, "neu\r\n"); }, true},
      {"string list",
       [](const std::string& p) {
         TStringList l;
         l.Add("neu");
         l.SaveToFile(p);
       },
       false},
      {"append", [](const std::string& p) { AppendFileData(p, "neu\r\n"); }, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string link = P("Client_" + std::to_string(n++) + ".dat");
    fs::create_symlink(target, link);
    // A rename puts the new file in the place of the link itself and does not follow it, so the
    // path is a regular file afterwards. A writer that works on the existing file has to refuse,
    // and the link stays.
    if (c.replacesLink) {
      c.write(link);
      EXPECT_TRUE(S_ISREG(LinkMode(link)));
    } else {
      EXPECT_THROW(c.write(link), EFCreateError);
      EXPECT_TRUE(S_ISLNK(LinkMode(link)));
    }
    EXPECT_EQ(ReadAll(target), "fremde Daten\r\n");
  }
}

// The temporary file of a replacement has the final mode before any data is in it.
TEST_F(SharedFolder, TheTemporaryFileHasTheFinalModeFromTheStart) {
  // The umask is fixed because it decides the mode of a new file: 0666 without 022 is 0644. It
  // holds for the whole process and is put back at the end.
  const mode_t old = ::umask(022);
  struct Case {
    mode_t existing;  // 0: no file yet
    int requested;
    mode_t expected;
  };
  // -1 asks for the mode of the existing file, with write access for the owner added, so 0444
  // becomes 0644. A requested mode wins over the existing one: 0644 with 0600 requested gives
  // 0600.
  for (const Case& c :
       {Case{0600, -1, 0600}, Case{0640, -1, 0640}, Case{0444, -1, 0644}, Case{0644, 0600, 0600}, Case{0, -1, 0644}}) {
    SCOPED_TRACE(c.existing);
    const std::string path = P("geheim.ini");
    // Without this the mode of the previous row would count as the existing one, and the row
    // without a file could not be tested.
    fs::remove(path);
    if (c.existing) {
      WriteRaw(path, "alt");
      ::chmod(path.c_str(), c.existing);
    }
    // Starts at 0, which no row expects, so an observer that is never called fails the test.
    mode_t seen = 0;
    // The mode has to be read inside the observer, while the file still has its temporary name;
    // after the replacement that path is gone.
    SetReplaceObserverForTests([&](const std::string& tmp) { seen = LinkMode(tmp) & 07777; });
    ReplaceFileData(path, "neu", c.requested);
    EXPECT_EQ(seen, c.expected);
    EXPECT_EQ(LinkMode(path) & 07777, c.expected);
    EXPECT_EQ(ReadAll(path), "neu");
  }
  ::umask(old);
}

// Temporary files that a killed writer left go with the next replacement of the same file.
TEST_F(SharedFolder, TheNextWriterRemovesTemporaryFilesOfAKilledOne) {
  WriteRaw(P("kunde.ini"), "[A]\r\nk=1\r\n");
  for (const char* stray : {".kunde.ini.~4711_0", ".kunde.ini.~4711_1", ".kunde.ini.~99_7"}) WriteRaw(P(stray), "halb");
  // The temporary file of another target must stay, since its writer may still be at work. The
  // name of the target inside the temporary name tells them apart.
  WriteRaw(P(".andere.ini.~4711_0"), "fremd");
  TIniFile(P("kunde.ini")).WriteString("A", "k", "2");
  EXPECT_EQ(Entries(), (std::set<std::string>{"kunde.ini", ".andere.ini.~4711_0"}));
  EXPECT_EQ(ReadAll(P("kunde.ini")), "[A]\r\nk=2\r\n");
}

// If the three marker bytes counted as text, the first line would not begin with "[" and the
// section "Erste" would be lost. The new key goes after the last key of its section, before the
// blank line, and the marker stays at the start.
TEST_F(SharedFolder, AUtf8ByteOrderMarkIsSkippedWhenReadingAndKept) {
  WriteRaw(P("kunde.ini"), "\xEF\xBB\xBF[Erste]\r\nk=v\r\n\r\n[Zweite]\r\nj=w\r\n");
  TIniFile ini(P("kunde.ini"));
  EXPECT_EQ(ini.ReadString("Erste", "k", ""), "v");
  TStringList sections;
  ini.ReadSections(&sections);
  EXPECT_EQ(sections.Text(), "Erste\r\nZweite\r\n");
  ini.WriteString("Erste", "n", "1");
  EXPECT_EQ(ReadAll(P("kunde.ini")), "\xEF\xBB\xBF[Erste]\r\nk=v\r\nn=1\r\n\r\n[Zweite]\r\nj=w\r\n");
}

// A journal whose last line a killed writer left without its line end: the reader leaves that
// line out, and the next entry starts on a line of its own.
TEST_F(SharedFolder, AnUnfinishedLastLineOfAJournal) {
  const std::string path = P("Bericht_1_Allgemein.txt");
  struct Case {
    const char* before;
    const char* complete;
    const char* after;
  };
  // AppendFileData completes a broken line end before it writes. After "hal" both characters are
  // added, after "halb\r" just the missing "\n", and an empty file or a finished line gets nothing
  // extra.
  for (const Case& c :
       {Case{"", "", "neu\r\n"}, Case{"a\r\n", "a\r\n", "a\r\nneu\r\n"},
        Case{"a\r\nhal", "a\r\n", "a\r\nhal\r\nneu\r\n"}, Case{"a\r\nhalb\r", "a\r\n", "a\r\nhalb\r\nneu\r\n"}}) {
    SCOPED_TRACE(c.before);
    WriteRaw(path, c.before);
    EXPECT_EQ(LoadCompleteLines(path), c.complete);
    AppendFileData(path, "neu\r\n");
    EXPECT_EQ(ReadAll(path), c.after);
  }
  // Appending to a file that does not exist creates it, without an empty line at the start.
  fs::remove(path);
  AppendFileData(path, "erste\r\n");
  EXPECT_EQ(ReadAll(path), "erste\r\n");
}

// Many keys written between BeginUpdate and UpdateFile are one replacement; an ini file destroyed
// inside the batch leaves the file as it was.
TEST_F(SharedFolder, ABatchOfSettingsIsOneReplacement) {
  const std::string path = P("kunde.ini");
  WriteRaw(path, "; Kommentar\r\n[A]\r\nalt=1\r\n");
  int replacements = 0;
  // The observer is called once per replacement, so the count shows how often the file was really
  // rewritten.
  SetReplaceObserverForTests([&](const std::string&) { ++replacements; });
  {
    TIniFile ini(path);
    ini.BeginUpdate();
    // Spreads 250 keys over the sections S0 to S6; key k3 lands in S3, which the next line reads.
    for (int i = 0; i < 250; ++i) ini.WriteInteger("S" + std::to_string(i % 7), "k" + std::to_string(i), i);
    EXPECT_EQ(ini.ReadInteger("S3", "k3", -1), 3);  // the batch reads its own writes
    EXPECT_EQ(replacements, 0);
    ini.UpdateFile();
  }
  EXPECT_EQ(replacements, 1);
  TIniFile check(path);
  EXPECT_EQ(check.ReadInteger("A", "alt", 0), 1);
  for (int i = 0; i < 250; ++i)
    EXPECT_EQ(check.ReadInteger("S" + std::to_string(i % 7), "k" + std::to_string(i), -1), i);

  const std::string before = ReadAll(path);
  {
    // No UpdateFile follows here, so the destructor must drop the change and not save it.
    TIniFile ini(path);
    ini.BeginUpdate();
    ini.WriteString("A", "alt", "2");
  }
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(replacements, 1);
  EXPECT_EQ(Entries(), std::set<std::string>{"kunde.ini"});  // no lock or temporary file left
}

// Runs body in a forked copy of this test program, which ends with _exit (never back into the test).
pid_t Child(const std::function<void()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 0;
    // An exception must not leave the child, or the copied test program would carry on with the
    // test. It becomes exit code 1, which EndedCleanly sees in the parent.
    try {
      body();
    } catch (...) {
      code = 1;
    }
    ::_exit(code);
  }
  return pid;
}

// Waits for the child and collects it. An exit code other than 0 and a death by signal both count
// as failure.
bool EndedCleanly(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Two processes writing distinct keys into one ini file at the same time: every key stays.
TEST_F(SharedFolder, TwoProcessesWritingOneIniFileKeepEveryKey) {
  const std::string path = P("kunde.ini");
  constexpr int kKeys = 60;
  auto writer = [&](const char* prefix) {
    return Child([&, prefix] {
      TIniFile ini(path);
      // Outside a batch each write is a replacement of its own that has to take in what the other
      // process has just saved. Without a lock around reading and replacing, one process would
      // overwrite the other's keys.
      for (int i = 0; i < kKeys; ++i) ini.WriteInteger("Gemeinsam", prefix + std::to_string(i), i);
    });
  };
  // Both children are started before either is waited for, so that their writes overlap.
  const pid_t a = writer("a"), b = writer("b");
  EXPECT_TRUE(EndedCleanly(a));
  EXPECT_TRUE(EndedCleanly(b));
  TIniFile ini(path);
  TStringList keys;
  ini.ReadSection("Gemeinsam", &keys);
  // The prefixes keep the names apart, a0 to a59 and b0 to b59, so 120 keys must remain.
  EXPECT_EQ(keys.Count, 2 * kKeys);
  EXPECT_EQ(Entries(), std::set<std::string>{"kunde.ini"});
}

// kill -9 at random moments of a settings save: the file holds the old or the new keys, never a
// mix, and at most the killed writer's temporary file is left until the next writer removes it.
TEST_F(SharedFolder, SettingsSavesKilledAtRandomLeaveOldOrNew) {
  const std::string path = P("kunde.ini");
  constexpr int kKeys = 200;
  // A fixed seed repeats the sequence of delays, though the moment each kill hits still depends on
  // the machine.
  std::mt19937 random(12345);
  int kills = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  // Stops after 60 kills or three seconds, whichever comes first, to bound the running time.
  for (int generation = 1; kills < 60 && std::chrono::steady_clock::now() < end; ++generation) {
    // The child reports through this pipe that it has begun a save, so the delay is not used up by
    // the start of the process.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t pid = Child([&] {
      ::close(started[0]);
      // Every save writes one number to all 200 keys, and the next save uses another. Starting at
      // generation * 1000 keeps the numbers of successive children apart, so a mixture of two
      // saves shows as two values.
      for (int g = generation * 1000;; ++g) {
        TIniFile ini(path);
        ini.BeginUpdate();
        (void)!::write(started[1], "s", 1);
        for (int i = 0; i < kKeys; ++i) ini.WriteInteger("S" + std::to_string(i % 9), "k" + std::to_string(i), g);
        ini.UpdateFile();
      }
    });
    ::close(started[1]);
    char c;
    ASSERT_EQ(::read(started[0], &c, 1), 1);
    // A random moment within the save that has just begun.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 3000);
    // Waits by spinning, because a sleep may last much longer than the few microseconds asked for.
    while (std::chrono::steady_clock::now() < until) {
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(started[0]);
    ++kills;

    // Read only after waitpid has returned, when the killed writer can no longer change the file.
    TIniFile ini(path);
    std::set<int> values;
    for (int i = 0; i < kKeys; ++i)
      values.insert(ini.ReadInteger("S" + std::to_string(i % 9), "k" + std::to_string(i), -1));
    // A child killed before the very first save was finished leaves no keys, so every read gives
    // -1, which is a single value too.
    ASSERT_EQ(values.size(), 1u) << "mixed after kill " << kills;
    EXPECT_LE(Entries().size(), 3u);  // the file, the killed writer's temporary and lock files
  }
  // One undisturbed write must be enough to clear what all the killed writers left.
  TIniFile(path).WriteString("Ende", "k", "1");
  EXPECT_EQ(Entries(), std::set<std::string>{"kunde.ini"});
  // With very few kills the test would prove little, so a run that is too slow fails.
  EXPECT_GE(kills, 10);
  RecordProperty("kills", kills);
}

}  // namespace
