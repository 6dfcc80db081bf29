#pragma once
// The tenant the object list and device tab benchmarks share: a database with the table "wide" of
// `rows` devices, a program folder whose "kunde_db_editor.ini" names it, and the main window
// (with the progress window) connected to it. Everything goes again when the fixture ends.
#include <malloc.h>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "bench/benchdata.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/stdctrls.h"

namespace bench {

class BreiterMandant {
 public:
  BreiterMandant(const Aufruf& aufruf, const String& name, int rows) : mandant_(aufruf, name) {
    BreiteTabelleFuellen(mandant_.Root(), rows);
    velorin6::Form1 = new velorin6::TForm1(nullptr);
    Form99 = new TForm99(nullptr);
    velorin6::Form1->zProgPfad = mandant_.Programm();
    velorin6::Form1->oKeineTexte = true;
    velorin6::Form1->zObjektTabelle = "wide";
  }
  BreiterMandant(const BreiterMandant&) = delete;
  BreiterMandant& operator=(const BreiterMandant&) = delete;
  ~BreiterMandant() {
    delete Form99;
    Form99 = nullptr;
    delete velorin6::Form1;
    velorin6::Form1 = nullptr;
  }

  // Connects the main window through its connect button; raises when that fails.
  void Verbinden() {
    velorin6::Form1->frm1_btn1_dbConnect->Click();
    if (!velorin6::Form1->Connected()) throw EDatabaseError("no connection");
  }
  const String& Datenbank() const { return mandant_.Datenbank(); }

 private:
  Mandant mandant_;
};

// Bytes the heap holds in use (small blocks and mapped ones).
inline size_t HeapBytes() {
  struct mallinfo2 mi = mallinfo2();
  return mi.uordblks + mi.hblkhd;
}

}  // namespace bench
