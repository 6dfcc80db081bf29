// A settings table whose yes/no keys live in a list's look (a member struct of a base of the form):
// reading fills the right field of the right look, writing puts each back under its own key.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/kit/kit.h"

namespace {

struct Zustand {
  kit::Gitterstil oAStil, oBStil;
  bool oAnders = false;
  int iZahl = 0;
  String zName;
};
struct Form : Zustand {};

std::vector<einstellung::Zeile<Form>> Tabelle() {
  using einstellung::BT;
  using G = kit::Gitterstil;
  return {BT<Form, &Form::oAStil, &G::RahmenS>("A", "RahmenS", true),
          BT<Form, &Form::oAStil, &G::RahmenZ>("A", "RahmenZ", false),
          BT<Form, &Form::oAStil, &G::ZeileOdd>("A", "ZeileOdd", true),
          BT<Form, &Form::oBStil, &G::RahmenZ>("B", "RahmenZ", false),
          einstellung::B<Form>("B", "Anders", &Form::oAnders, false),
          einstellung::I<Form>("B", "Zahl", &Form::iZahl, 3),
          einstellung::Z<Form>("B", "Name", &Form::zName, "x")};
}

TEST(EinstellungTeilfeld, ReadsEachKeyIntoItsLookAndWritesItBack) {
  const std::filesystem::path datei =
      std::filesystem::temp_directory_path() / ("einstellung_teilfeld_" + std::to_string(getpid()) + ".ini");
  std::filesystem::remove(datei);
  {
    TIniFile ini(datei.string());
    ini.WriteBool("A", "RahmenS", false);  // the others keep their defaults
    ini.WriteBool("B", "RahmenZ", true);
  }
  Form f;
  f.oAStil.RahmenZ = true;  // a missing key gives the row's default, not the value before
  {
    const TIniFile ini(datei.string());
    einstellung::Lesen(ini, f, Tabelle());
  }
  EXPECT_FALSE(f.oAStil.RahmenS);
  EXPECT_FALSE(f.oAStil.RahmenZ);
  EXPECT_TRUE(f.oAStil.ZeileOdd);
  EXPECT_TRUE(f.oBStil.RahmenZ);
  EXPECT_TRUE(f.oBStil.RahmenS) << "a key of look A must not reach look B";

  f.oAStil.ZeileOdd = false;
  f.oBStil.RahmenZ = false;
  {
    TIniFile ini(datei.string());
    einstellung::Schreiben(ini, f, Tabelle());
  }
  const TIniFile ini(datei.string());
  EXPECT_EQ(ini.ReadString("A", "RahmenS", "?"), "0");
  EXPECT_EQ(ini.ReadString("A", "RahmenZ", "?"), "0");
  EXPECT_EQ(ini.ReadString("A", "ZeileOdd", "?"), "0");
  EXPECT_EQ(ini.ReadString("B", "RahmenZ", "?"), "0");
  const std::vector<einstellung::Zeile<Form>> tabelle = Tabelle();
  const einstellung::Zeile<Form>* z = einstellung::Suchen(tabelle, "b", "rahmenz");
  ASSERT_NE(z, nullptr);
  f.oBStil.RahmenZ = true;
  EXPECT_TRUE(z->Ja(f));
  std::filesystem::remove(datei);
}

}  // namespace
