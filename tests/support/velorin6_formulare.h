#pragma once
// The end of Velorin_6's forms: every form that FormulareErzeugen (app/mainwindow/programmstart.cpp)
// creates, freed in the reverse order of their creation, with every global pointer cleared, so that
// the next test of the same program starts afresh (a form left behind, or a pointer to a freed one,
// is met by the next test's layouts, timers and menu commands); the opener table the creation
// filled is emptied as well. A test that made only some of them
// frees those: a null pointer is passed over.
#include "app/checks/pruefung.h"
#include "app/components/akeditor.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/oeffner.h"
#include "app/lines/leitungseditor.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "app/mainwindow/konfiguration.h"
#include "app/network/clients/cliententool.h"
#include "app/network/clients/quarvo.h"
#include "app/network/lokalepc/lokalepc.h"
#include "app/network/netzressourcen/netzressourcen.h"
#include "app/network/schema/schema.h"
#include "app/network/topologie/topologie.h"
#include "app/network/verfolgung/verfolgung.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/schrankbild.h"
#include "app/patches/bereiche/bereiche.h"
#include "app/patches/geraetpatch/geraetpatch.h"
#include "app/patches/historie/historie.h"
#include "app/racks/gebaeude/gebaeude.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "app/racks/schrankgruppe/schrankgruppe.h"
#include "app/racks/skyline/skyline.h"
#include "app/racks/statistik/statistik.h"
#include "app/reports/xmldialog.h"
#include "app/search/suchdialog.h"
#include "app/templates/vorlage.h"

namespace velorin6test {

// Whether f is one of the forms FormulareErzeugen creates (a form a command made on its own is not).
inline bool IstProgrammform(const TCustomForm* f) {
  using namespace velorin6;
  return f == Form1 || f == Form3 || f == Form4 || f == Form6 || f == Form13 || f == Form15 || f == Form16 ||
         f == Form17 || f == Form18 || f == Form19 || f == Form21 || f == Form22 || f == Form2 || f == Form14 ||
         f == Form7 || f == Form8 || f == Form9 || f == Form5 || f == Form10 || f == Form23 || f == Form24 ||
         f == Form25 || f == Form27 || f == Form28 || f == Form29 || f == Form30 || f == Form31 || f == Form33 ||
         f == Form35 || f == Form99;
}

inline void FormulareFreigeben() {
  using namespace velorin6;
  delete Form99;
  Form99 = nullptr;
  delete Form35;
  Form35 = nullptr;
  delete Form33;
  Form33 = nullptr;
  delete Form31;
  Form31 = nullptr;
  delete Form30;
  Form30 = nullptr;
  delete Form29;
  Form29 = nullptr;
  delete Form28;
  Form28 = nullptr;
  delete Form27;
  Form27 = nullptr;
  delete Form25;
  Form25 = nullptr;
  delete Form24;
  Form24 = nullptr;
  delete Form23;
  Form23 = nullptr;
  delete Form10;
  Form10 = nullptr;
  delete Form5;
  Form5 = nullptr;
  delete Form9;
  Form9 = nullptr;
  delete Form8;
  Form8 = nullptr;
  delete Form7;
  Form7 = nullptr;
  delete Form14;
  Form14 = nullptr;
  delete Form2;
  Form2 = nullptr;
  delete Form22;
  Form22 = nullptr;
  delete Form21;
  Form21 = nullptr;
  delete Form19;
  Form19 = nullptr;
  delete Form18;
  Form18 = nullptr;
  delete Form17;
  Form17 = nullptr;
  delete Form16;
  Form16 = nullptr;
  delete Form15;
  Form15 = nullptr;
  delete Form13;
  Form13 = nullptr;
  delete Form6;
  Form6 = nullptr;
  delete Form4;
  Form4 = nullptr;
  delete Form3;
  Form3 = nullptr;
  delete Form1;
  Form1 = nullptr;
  Oeffner() = Formularoeffner{};
}

}  // namespace velorin6test
