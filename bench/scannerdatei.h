// The program side both scanner-file benchmarks stand on: the tenant's program folder with the
// template window's folders, Velorin_6's main window connected to the tenant, a user with the rights
// to create and edit devices (without right 73 the journal goes to its file only) and the scanner
// options of the template window.
#pragma once

#include <filesystem>

#include "app/foundation/fortschritt.h"
#include "app/mainwindow/hauptfenster.h"
#include "bench/benchdata.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/inifiles.h"

namespace bench {

inline void ScannerdateiProgramm(Mandant& mandant) {
  using velorin6::Form1;
  for (const char* d : {"Temp", "Templates", "Kunde/Konfiguration"})
    std::filesystem::create_directories(mandant.Programm() + d);
  Form1 = new velorin6::TForm1(nullptr);
  Form99 = new TForm99(nullptr);
  Form1->zProgPfad = mandant.Programm();
  Form1->zKundeIni = mandant.Programm() + "Kunde/kunde.ini";
  Form1->zBerichtePfad = mandant.Programm();
  Form1->zTempPfad = mandant.Programm() + "Temp/";
  Form1->oKeineTexte = true;
  Form1->zAktBenutzer = "|Kunde||0" + String(71, '1') + "0" + String(26, '1') + "||";
  TIniFile(Form1->zKundeIni).WriteString("Template", "OptScanner", "11111111111111111110");
  TIniFile(Form1->zKundeIni).WriteString("Template", "TempPfad", mandant.Programm() + "Templates/");
  Form1->frm1_btn1_dbConnect->Click();
  if (!Form1->Connected()) throw EDatabaseError("no connection");
}

}  // namespace bench
