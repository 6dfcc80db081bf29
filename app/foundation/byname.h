#pragma once
// Forms and controls reached by their names. The main window's start, settings and modes call into
// pages and dialogs that are created under fixed names; a control takes part as soon as its form
// creates it, and one that does not exist is passed over.
//
// Every name a file reaches this way stands in that file's one table (ByNameTable, see
// docs/byname.md): tests/app/byname creates all forms and resolves every entry with its type, and
// a name that is not built yet must stand in tests/app/byname/not_built.txt. A look-up of a name
// that no table lists is recorded (UnlistedByName) and fails the test that ran it.
#include <algorithm>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/forms/forms.h"

// Each file's table is called kByName; the table is never named again after its definition, so
// the name becomes unique per definition and files of one target can be compiled together (unity
// builds) without their tables clashing.
#define VELORIN_BYNAME_CAT2(a, b) a##b
#define VELORIN_BYNAME_CAT(a, b) VELORIN_BYNAME_CAT2(a, b)
#define kByName VELORIN_BYNAME_CAT(kByName_, __COUNTER__)

// One name reached by string: a control `Name` of the form `Form` (Name empty: the form itself)
// with the class the caller expects.
struct ByNameEntry {
  const char* Form;
  const char* Name;
  const std::type_info* Type;
  bool (*IsA)(TComponent*);
};

template <class T>
ByNameEntry Named(const char* form, const char* name = "") {
  return {form, name, &typeid(T), [](TComponent* c) { return dynamic_cast<T*>(c) != nullptr; }};
}

// The by-name look-ups of one caller (a file); registers itself for the test.
class ByNameTable {
 public:
  ByNameTable(const char* caller, std::initializer_list<ByNameEntry> entries) : Caller(caller), Entries(entries) {
    All().push_back(this);
  }
  // For names that come from a data table of the caller: `fill` adds them (Add).
  template <class Fill>
  ByNameTable(const char* caller, std::initializer_list<ByNameEntry> entries, Fill fill)
      : ByNameTable(caller, entries) {
    fill(*this);
  }
  template <class T>
  void Add(const char* form, const char* name = "") {
    Entries.push_back(Named<T>(form, name));
  }
  // A name put together from parts ("frm1_img" + key + "_Plan"); the table keeps the text.
  template <class T>
  void Add(const char* form, const String& name) {
    Add<T>(form, Texte.emplace_back(name).c_str());
  }
  // True when some table lists the name with this type.
  static bool Lists(const char* name, const std::type_info& type) {
    for (const ByNameTable* t : All())
      for (const ByNameEntry& e : t->Entries)
        if (*e.Type == type && SameText(*e.Name ? e.Name : e.Form, name)) return true;
    return false;
  }
  static std::vector<ByNameTable*>& All() {
    static std::vector<ByNameTable*> tables;
    return tables;
  }

  const char* Caller;
  std::vector<ByNameEntry> Entries;
  std::deque<String> Texte;
};

// Look-ups of names no table lists ("frm1_xyz (TLabel)"), for the tests' checks.
inline std::vector<String>& UnlistedByName() {
  static std::vector<String> names;
  return names;
}

inline void CheckListed(const char* name, const std::type_info& type) {
  static std::mutex m;
  // Tables are only ever added, so a name found listed stays listed: remembered, as pages that
  // reach their companions by name on every refresh would otherwise search every table each time.
  static std::unordered_set<std::string> listed;
  std::string key = std::string(type.name()) + '|' + name;
  {
    std::lock_guard<std::mutex> lock(m);
    if (listed.count(key)) return;
  }
  if (ByNameTable::Lists(name, type)) {
    std::lock_guard<std::mutex> lock(m);
    listed.insert(std::move(key));
    return;
  }
  std::lock_guard<std::mutex> lock(m);
  const String entry = String(name) + " (" + type.name() + ")";
  auto& u = UnlistedByName();
  if (std::find(u.begin(), u.end(), entry) == u.end()) u.push_back(entry);
}

// The component `name` owned by `owner` as a T; nullptr when there is none (or no owner).
template <class T>
T* Element(TComponent* owner, const char* name) {
  CheckListed(name, typeid(T));
  return owner ? dynamic_cast<T*>(owner->FindComponent(name)) : nullptr;
}

// The form named `name` (case-insensitive) among the program's forms; nullptr when there is none.
inline TCustomForm* Formular(const char* name) {
  CheckListed(name, typeid(TCustomForm));
  for (int i = 0; i < Screen->FormCount; ++i)
    if (SameText(Screen->Forms[i]->Name(), name)) return Screen->Forms[i];
  return nullptr;
}
