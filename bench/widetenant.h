#pragma once
// The tenant the object list and device tab benchmarks share: a database with the table "wide" of
// `rows` devices, a program folder whose "kunde_db_editor.ini" names it, and the main window
// (with the progress window) connected to it. Everything goes again when the fixture ends.
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/foundation/progress.h"
#include "app/mainwindow/mainform.h"
#include "bench/benchdata.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/stdctrls.h"

namespace bench {

class BreiterMandant {
 public:
  BreiterMandant(const Aufruf& aufruf, const String& name, int rows)
      : db_(name + "_" + std::to_string(getpid())), prog_(std::filesystem::temp_directory_path() / db_) {
    BreiteTabelleAnlegen(root_, aufruf.Socket, db_, rows);
    std::filesystem::create_directories(prog_ / "Kunde");
    std::ofstream(prog_ / "Kunde" / "kunde_db_editor.ini", std::ios::binary)
        << "[Datenbank]\r\nDatabase=" << aufruf.Socket << "\r\nBankname=" << db_ << "\r\nBenutzer=root\r\n";
    Form1 = new TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    Form1->zProgPfad = prog_.string() + "/";
    Form1->oKeineTexte = true;
    Form1->zObjektTabelle = "wide";
  }
  BreiterMandant(const BreiterMandant&) = delete;
  BreiterMandant& operator=(const BreiterMandant&) = delete;
  ~BreiterMandant() {
    delete Form99;
    Form99 = nullptr;
    delete Form1;
    Form1 = nullptr;
    try {
      Exec(&root_, "DROP DATABASE " + QuoteIdentifier(db_));
    } catch (const Exception& e) {
      std::fprintf(stderr, "error: %s\n", e.Message.c_str());
    }
    std::error_code ignoriert;
    std::filesystem::remove_all(prog_, ignoriert);
  }

  // Connects the main window through its connect button; raises when that fails.
  void Verbinden() {
    Form1->frm1_btn1_dbConnect->Click();
    if (!Form1->Connected()) throw EDatabaseError("no connection");
  }
  const String& Datenbank() const { return db_; }

 private:
  String db_;
  std::filesystem::path prog_;
  TSQLConnection root_;
};

// Bytes the heap holds in use (small blocks and mapped ones).
inline size_t HeapBytes() {
  struct mallinfo2 mi = mallinfo2();
  return mi.uordblks + mi.hblkhd;
}

}  // namespace bench
