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
#include "app/mainwindow/programstart.h"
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

// The areas below the main window (racks, lines, patches, network, search) reach its controls,
// menu items and popups through their hosts only, and the controls they build on it themselves
// (the network output panel) through their own pointers: their tables name no part of Form1.
TEST(ByName, TheAreasNameNoControlOfTheMainWindow) {
  for (const ByNameTable* t : ByNameTable::All()) {
    const std::string caller = t->Caller;
    bool bereich = false;
    for (const char* ordner : {"racks/", "lines/", "patches/", "network/", "search/"})
      bereich = bereich || caller.rfind(ordner, 0) == 0;
    if (!bereich) continue;
    for (const ByNameEntry& e : t->Entries)
      EXPECT_FALSE(SameText(e.Form, "Form1") && *e.Name)
          << caller << ": " << Key(e) << " names a part of the main window";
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
