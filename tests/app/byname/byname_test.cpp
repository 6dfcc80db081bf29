// Creates the program's forms as the program does and resolves every name of every caller's
// by-name table with its type. A name that does not resolve must stand in not_built.txt (forms and
// controls that later work builds); a misspelt name, a wrong type, and a listed name that now
// resolves or that no table uses any more fail.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/foundation/byname.h"
#include "app/mainwindow/programmstart.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/vcl.h"

namespace {

// "Form33" for a form, "Form1.frm1_lblGeraet" for a control.
std::string Key(const ByNameEntry& e) { return *e.Name ? std::string(e.Form) + "." + e.Name : std::string(e.Form); }

std::set<std::string> NotBuilt() {
  std::set<std::string> names;
  std::ifstream in(VELORIN_NOT_BUILT);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') names.insert(line);
  }
  return names;
}

TCustomForm* FormNamed(const char* name) {
  for (int i = 0; i < Screen->FormCount; ++i)
    if (SameText(Screen->Forms[i]->Name(), name)) return Screen->Forms[i];
  return nullptr;
}

}  // namespace

TEST(ByName, EveryNameResolvesWithItsTypeOrIsListedAsNotBuilt) {
  Headless()->Reset();
  FormulareErzeugen();
  ASSERT_GT(ByNameTable::All().size(), 0u);

  std::map<std::string, std::string> misses;  // key -> caller
  for (const ByNameTable* t : ByNameTable::All()) {
    for (const ByNameEntry& e : t->Entries) {
      TComponent* c = FormNamed(e.Form);
      if (c && *e.Name) c = c->FindComponent(e.Name);
      if (!c) {
        misses.emplace(Key(e), t->Caller);
        continue;
      }
      EXPECT_TRUE(e.IsA(c)) << t->Caller << ": " << Key(e) << " is a " << c->ClassName() << ", not a "
                            << e.Type->name();
    }
  }
  const std::set<std::string> notBuilt = NotBuilt();
  for (const auto& [key, caller] : misses)
    EXPECT_TRUE(notBuilt.count(key)) << caller << ": " << key
                                     << " is not built (misspelt? else add it to tests/app/byname/not_built.txt)";
  std::set<std::string> used;
  for (const ByNameTable* t : ByNameTable::All())
    for (const ByNameEntry& e : t->Entries) used.insert(Key(e));
  for (const std::string& key : notBuilt) {
    EXPECT_FALSE(used.count(key) && !misses.count(key))
        << key << " is built now: remove it from tests/app/byname/not_built.txt";
    EXPECT_TRUE(used.count(key)) << key << " is used by no table: remove it from tests/app/byname/not_built.txt";
  }

  for (int i = Screen->FormCount - 1; i >= 0; --i) delete Screen->Forms[i];
  Headless()->Reset();
}

// The areas below the main window: their tables name their callers by the file's path below app/.
// The template window reaches nothing by name (it has no table); its prefix is listed so that a
// table it gains is checked like the others.
const char* const kBereiche[] = {"racks/", "lines/", "patches/", "network/", "search/", "templates/", "checks/"};
const char* const kOhneTabelle[] = {"templates/"};

// The areas below the main window reach its controls, menu items and popups through their hosts
// only, and the controls they build on it themselves (the network output panel) through their own
// pointers: their tables name no part of Form1.
TEST(ByName, TheAreasNameNoControlOfTheMainWindow) {
  for (const ByNameTable* t : ByNameTable::All()) {
    const std::string caller = t->Caller;
    bool bereich = false;
    for (const char* ordner : kBereiche) bereich = bereich || caller.rfind(ordner, 0) == 0;
    if (!bereich) continue;
    for (const ByNameEntry& e : t->Entries)
      EXPECT_FALSE(SameText(e.Form, "Form1") && *e.Name)
          << caller << ": " << Key(e) << " names a part of the main window";
  }
}

// A renamed or moved area leaves no prefix behind that the check above would pass over: every area
// prefix matches a table whose caller names a file of the tree, unless the area has no table.
TEST(ByName, EveryAreaPrefixMatchesATableOfAFileThatExists) {
  for (const char* ordner : kBereiche) {
    bool ohne = false;
    for (const char* o : kOhneTabelle) ohne = ohne || std::string(o) == ordner;
    int tabellen = 0;
    for (const ByNameTable* t : ByNameTable::All()) {
      const std::string caller = t->Caller;
      if (caller.rfind(ordner, 0) != 0) continue;
      ++tabellen;
      EXPECT_TRUE(std::ifstream(std::string(VELORIN_SOURCE_ROOT "/app/") + caller).good())
          << caller << " names no file below app/";
    }
    if (ohne)
      EXPECT_EQ(tabellen, 0) << ordner << " has tables now: take it off the list of areas without one";
    else
      EXPECT_GT(tabellen, 0) << ordner << " matches no by-name table: is the area renamed?";
  }
}

TEST(ByName, ALookUpOfANameNoTableListsIsRecorded) {
  UnlistedByName().clear();
  EXPECT_EQ(Element<TLabel>(nullptr, "frm1_keinEintrag"), nullptr);
  EXPECT_EQ(Formular("FormKeinEintrag"), nullptr);
  ASSERT_EQ(UnlistedByName().size(), 2u);
  EXPECT_NE(UnlistedByName()[0].find("frm1_keinEintrag"), String::npos);
  UnlistedByName().clear();
}
