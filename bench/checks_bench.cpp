// The device check of the system check, all options, over `rows` devices (default 100,000): 1 % of
// the devices share a name, 1 % an inventory number, 1 % an IP address, 1 % a MAC address, 1 % a
// patch, 5 % have neither socket nor patches. The program's side is the device list read as the
// program reads it (every row of the table into the list) and the check over it (with its own read
// of the check columns); against the floor in the same run: the bare client reading every row of
// the table once and applying the check's rules in a plain loop (hash tables of the folded values,
// the same devices found; target <= 2). Also the line check over
// `rows / 200` racks of 42 height units (a panel per unit, 24 ports each, every port with a
// target), against the bare client reading those rows and splitting their layouts into ports.
//
//   tools/testdb start build/testdb
//   VELORIN_TESTDB_DIR=$PWD/build/testdb build/bench/bench_checks [rows] [repeats]
//   tools/testdb stop build/testdb
#include <mysql.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>

#include "app/checks/pruefung.h"
#include "app/checks/pruefungdaten.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "bench/benchdata.h"
#include "bench/faltsuche.h"
#include "bench/timing.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using Clock = std::chrono::steady_clock;

// Device n: (name, inventory number, patches, socket, MAC, IP).
std::vector<String> Geraet(int n) {
  const bool ohne = n % 20 == 7;
  return {n % 100 == 1 ? "PC-" + IntToStr(n - 1) : "PC-" + IntToStr(n),
          "INV-" + IntToStr(n % 100 == 2 ? n - 1 : n),
          ohne ? String()
               : "S" + IntToStr(n / 24) + ":P" + IntToStr(n % 24) + (n % 100 == 3 ? String() : ":x" + IntToStr(n)),
          ohne ? String() : "D-" + IntToStr(n),
          Format("%2.2X-%2.2X-%2.2X", (n % 100 == 4 ? n - 1 : n) & 255, ((n % 100 == 4 ? n - 1 : n) >> 8) & 255,
                 (n % 100 == 4 ? n - 1 : n) >> 16),
          "10." + IntToStr((n % 100 == 5 ? n - 1 : n) >> 16) + "." + IntToStr(((n % 100 == 5 ? n - 1 : n) >> 8) & 255) +
              "." + IntToStr((n % 100 == 5 ? n - 1 : n) & 255)};
}

void Einfuegen(TSQLConnection& c, const String& kopf, const std::vector<String>& zeilen) {
  for (size_t a = 0; a < zeilen.size(); a += 2000) {
    String sql = kopf;
    for (size_t i = a; i < std::min(zeilen.size(), a + 2000); ++i) sql += (i > a ? "," : "") + zeilen[i];
    bench::Exec(&c, sql);
  }
}

// How often each text occurs: an open-addressing table of views (no allocation per value).
class Haeufigkeit {
 public:
  explicit Haeufigkeit(size_t n) {
    size_t g = 16;
    while (g < 2 * n) g *= 2;
    platz_.resize(g);
  }
  void Zaehlen(std::string_view t) { ++Finden(t).n; }
  int Wie(std::string_view t) { return Finden(t).n; }

 private:
  struct Platz {
    std::string_view t;
    int n = 0;
  };
  Platz& Finden(std::string_view t) {
    const size_t maske = platz_.size() - 1;
    for (size_t i = std::hash<std::string_view>{}(t)&maske;; i = (i + 1) & maske) {
      Platz& p = platz_[i];
      if (p.n == 0) {
        p.t = t;
        return p;
      }
      if (p.t == t) return p;
    }
  }
  std::vector<Platz> platz_;
};

double BareLesen(MYSQL* m, const String& sql, const std::function<void(MYSQL_ROW, unsigned long*)>& zeile) {
  const auto t0 = Clock::now();
  if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(m));
  MYSQL_RES* r = mysql_store_result(m);
  while (MYSQL_ROW row = mysql_fetch_row(r)) zeile(row, mysql_fetch_lengths(r));
  mysql_free_result(r);
  return bench::Seconds(Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
  bench::Aufruf aufruf = bench::Lesen(argc, argv);
  if (!aufruf.Ok) return 2;
  const int zeilen = argc > 1 ? aufruf.Rows : 100000;
  const int repeats = argc > 2 ? aufruf.Repeats : 3;
  const int schraenke = std::max(1, zeilen / 200);
  try {
    bench::Mandant mandant(aufruf, "velorin_6_bench_pruefung");
    TSQLConnection& root = mandant.Root();
    String geraete = "CREATE TABLE geraete (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (const char* s : {"01_Name", "02_Typ", "03_InventarNr", "04_F", "05_F", "06_F", "07_F", "08_Patches", "09_Dose",
                          "10_MAC_Adresse", "11_F", "12_TCP_IP"})
      geraete += ", " + QuoteIdentifier(s) + " TEXT NOT NULL DEFAULT ''";
    bench::Exec(&root, geraete + ") ENGINE=MyISAM CHARACTER SET latin1 COLLATE latin1_general_ci");
    String racks = "CREATE TABLE schraenke (FELD_ID INT AUTO_INCREMENT PRIMARY KEY";
    for (int i = 1; i <= 41; ++i)
      racks += ", " +
               QuoteIdentifier(i == 1    ? String("01_Schrankname")
                               : i == 2  ? String("02_HE")
                               : i == 40 ? String("40_Panels")
                                         : Format("%2.2d_F", i)) +
               " TEXT NOT NULL DEFAULT ''";
    bench::Exec(&root, racks + ") ENGINE=MyISAM CHARACTER SET latin1 COLLATE latin1_general_ci");

    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = mandant.Programm();
    Form1->zKundeIni = mandant.Programm() + "Kunde/kunde.ini";
    Form1->oKeineTexte = true;
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
    MYSQL* bare = bench::BareClient(aufruf.Socket, mandant.Datenbank());

    // Devices: the table and the device list.
    std::vector<String> werte;
    for (int n = 1; n <= zeilen; ++n) {
      const std::vector<String> g = Geraet(n);
      werte.push_back("(" + bench::BareLiteral(bare, g[0]) + "," + bench::BareLiteral(bare, g[1]) + "," +
                      bench::BareLiteral(bare, g[2]) + "," + bench::BareLiteral(bare, g[3]) + "," +
                      bench::BareLiteral(bare, g[4]) + "," + bench::BareLiteral(bare, g[5]) + ")");
    }
    Einfuegen(root,
              "INSERT INTO geraete (`01_Name`, `03_InventarNr`, `08_Patches`, `09_Dose`, `10_MAC_Adresse`, "
              "`12_TCP_IP`) VALUES ",
              werte);

    // Racks of 42 panels of 24 ports, every port aimed at a panel of the next rack.
    werte.clear();
    pruefung::Lauf netzLauf;
    for (int r = 1; r <= schraenke; ++r) {
      String layout;
      for (int he = 1; he <= 42; ++he) {
        String ports;
        for (int p = 1; p <= 24; ++p)
          ports +=
              IntToStr(p) + ",a,b,c,R" + IntToStr(r % schraenke + 1) + ",P" + IntToStr(he) + "," + IntToStr(p) + "*";
        layout +=
            String(he > 1 ? "~~~" : "") + "°1°" + IntToStr(he) + "°x°Patch_24°P" + IntToStr(he) + "°y°" + ports + "°°";
      }
      werte.push_back("(" + bench::BareLiteral(bare, "R" + IntToStr(r)) + ",'42'," + bench::BareLiteral(bare, layout) +
                      ")");
      String satz = "|R" + IntToStr(r) + "|42|";
      for (int i = 3; i <= 39; ++i) satz += "|";
      netzLauf.Zeilen.push_back({satz + layout + "||", false});
    }
    Einfuegen(root, "INSERT INTO schraenke (`01_Schrankname`, `02_HE`, `40_Panels`) VALUES ", werte);

    std::vector<double> bg, pg, bn, pn;
    size_t bodenBefunde = 0;
    for (int i = 0; i < repeats; ++i) {
      size_t gelesen = 0, bodenZeilen = 0;
      // The floor: every row read once and the check's rules over the read columns in a plain
      // loop: each value of name, inventory number, IP and MAC address and each socket and patch
      // entry counted in a hash table under its text folded to lower case (the columns' collation
      // ignores case),
      // then each row's findings: a value or entry that occurs more than once, no socket, no
      // patches. Counted are the devices with a finding (the check's entries).
      bg.push_back(bench::Zeit([&] {
        const String sql = "SELECT * FROM geraete";
        if (mysql_real_query(bare, sql.data(), sql.size()) != 0) throw EDatabaseError(mysql_error(bare));
        MYSQL_RES* res = mysql_store_result(bare);
        const size_t n = mysql_num_rows(res);
        struct Zeile {
          std::array<std::string_view, 4> Wert;  // name, inventory number, IP, MAC
          std::string_view Dose, Patches;
        };
        std::vector<Zeile> z;
        z.reserve(n);
        std::array<Haeufigkeit, 4> zahl{Haeufigkeit(n), Haeufigkeit(n), Haeufigkeit(n), Haeufigkeit(n)};
        Haeufigkeit teilZahl(4 * n);
        // Each value folded to lower case in place, in the result's own buffers, trailing blanks off.
        const auto& klein = bench::Kleintabelle();
        auto trim = [&](char* d, unsigned long l) {
          if (!d) return std::string_view();
          for (unsigned long i = 0; i < l; ++i) d[i] = static_cast<char>(klein[static_cast<unsigned char>(d[i])]);
          std::string_view t(d, l);
          while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
          return t;
        };
        auto teile = [](std::string_view v, auto&& f) {
          for (size_t a = 0; a <= v.size();) {
            const size_t e = std::min(v.find_first_of(",|", a), v.size());
            if (e > a) f(v.substr(a, e - a));
            a = e + 1;
          }
        };
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
          const unsigned long* l = mysql_fetch_lengths(res);
          for (int k = 0; k < 13; ++k) gelesen += l[k];
          ++bodenZeilen;
          // Columns: 1 name, 3 inventory number, 8 patches, 9 socket, 10 MAC, 12 IP.
          Zeile r{{trim(row[1], l[1]), trim(row[3], l[3]), trim(row[12], l[12]), trim(row[10], l[10])},
                  trim(row[9], l[9]),
                  trim(row[8], l[8])};
          for (size_t k = 0; k < 4; ++k)
            if (!r.Wert[k].empty()) zahl[k].Zaehlen(r.Wert[k]);
          for (const std::string_view v : {r.Dose, r.Patches})
            teile(v, [&](std::string_view t) { teilZahl.Zaehlen(t); });
          z.push_back(r);
        }
        bodenBefunde = 0;
        for (const Zeile& r : z) {
          bool befund = r.Dose.empty() || r.Patches.empty();
          for (size_t k = 0; k < 4 && !befund; ++k) befund = !r.Wert[k].empty() && zahl[k].Wie(r.Wert[k]) > 1;
          for (const std::string_view v : {r.Dose, r.Patches})
            teile(v, [&](std::string_view t) { befund = befund || teilZahl.Wie(t) > 1; });
          bodenBefunde += befund;
        }
        mysql_free_result(res);
      }));
      pruefung::Baum b;
      TStringGrid* liste = Form1->frm1_grd1_GListe;
      pg.push_back(bench::Zeit([&] {
        DB_TabelleLesen(22, 1, "SELECT * FROM geraete", "", liste);
        pruefung::Lauf lauf;
        lauf.Zeilen = pruefung::Quellzeilen(pruefung::Listenzeilen(liste), false);
        pruefung::Geraete(lauf, pruefung::Zustand{}, b);
      }));
      if (i == 0)
        std::printf(
            "device floor: %zu rows, %zu bytes read once, the rules over them: %zu devices with a finding; "
            "the program: the list of %d rows, then the check (%d entries)\n",
            bodenZeilen, gelesen, bodenBefunde, liste->RowCount - 1, b.Anzahl);
      size_t teile = 0;
      bn.push_back(BareLesen(bare, "SELECT FELD_ID, `01_Schrankname`, `02_HE`, `40_Panels` FROM schraenke",
                             [&](MYSQL_ROW row, unsigned long* l) {
                               std::string_view s(row[3], l[3]);
                               for (size_t p = 0; (p = s.find_first_of("~*,", p)) != std::string_view::npos; ++p)
                                 ++teile;
                             }));
      pruefung::Baum n;
      pn.push_back(bench::Zeit([&] { pruefung::Netze(netzLauf, pruefung::Zustand{}, n); }));
      std::printf(
          "run %d: devices bare %.3f s, check %.3f s (%d entries); lines bare %.3f s, check %.3f s (%d findings)\n",
          i + 1, bg.back(), pg.back(), b.Anzahl, bn.back(), pn.back(), n.Anzahl);
      (void)teile;
    }
    mysql_close(bare);
    // The device check against a floor that applies its rules: the program also fills the list grid
    // it reads from and builds the findings tree with its texts and links (target 2). The line check's
    // floor reads and splits the layouts only (target 5).
    std::printf(
        "median of %d (%d devices, %d racks): device check ratio %.2f (target <= 2.00), line check ratio %.2f "
        "(target <= 5.00)\n",
        repeats, zeilen, schraenke, bench::Median(pg) / bench::Median(bg), bench::Median(pn) / bench::Median(bn));
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
  } catch (const Exception& e) {
    std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
