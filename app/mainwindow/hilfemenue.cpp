// The menu "&Hilfe": the PDF documents and the manual's topics, the help assistant, the maker's web
// page and support address, the online version check and the program information.
#include "app/foundation/byname.h"
#include "app/foundation/clienten.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "app/reports/berichtzustand.h"
#include "common/maillink.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

struct Hilfe {
  const char* Item;
  int Modus, Seite;
  const char* Thema;
  const char* Dokument;
};

const Hilfe kHilfe[] = {
    {"frm1_MenuHilfe_PDF_DBEditor", 2, 1, "", "Handbuch_Ternwick_DB_Editor.pdf"},
    {"frm1_MenuHilfe_PDF_Handbuch", 2, 2, "", ""},
    {"frm1_MenuHilfe_PDF_Netzwerk", 2, 1, "", "Anleitung_Netzwerk_KX6.pdf"},
    {"frm1_MenuHilfe_PDF_Update", 2, 1, "", "Anleitung_Update_auf_KX6.pdf"},
    {"frm1_MenuHilfe_PDF_SQLAllg", 1, 0, "Einrichtung von MySQL - Allgemein", ""},
    {"frm1_MenuHilfe_PDF_SQLInstall", 1, 0, "Einrichtung von MySQL - KX6 Datenbank einrichten", ""},
    {"frm1_MenuHilfe_PDF_SQLImport", 1, 0, "Einrichtung von MySQL - KX6 Daten importieren", ""},
    {"frm1_lbl_T20", 2, 2, "", ""},
    {"frm1_MenuHilfe_Direkt", 1, 0, "", ""},
    {"frm1_MenuHilfe_Themen", 99, 0, "", ""},
    {"frm1_MenuHilfe_Struktur", 2, 1, "", "Grafische_Strukturuebersicht_KX6.pdf"},
    {"frm1_MenuHilfe_Einleitung", 1, 0, "Allgemeine Einführung", ""},
    {"frm1_MenuHilfe_GPrinzip", 1, 0, "Erste Schritte für die Einrichtung", ""},
    {"frm1_MenuHilfe_Oberflaeche", 1, 0, "Reiter Übersicht - Startbildschirm", ""},
    {"frm1_MenuHilfe_Beobachter", 1, 0, "Der Beobachtermodus", ""},
    {"frm1_MenuHilfe_Felder", 1, 0, "Die Felderverwaltung", ""},
    {"frm1_MenuHilfe_Schutz", 1, 0, "Der Geräteschutz", ""},
};

// The names this file reaches by string, for the by-name check (docs/byname.md).
const ByNameTable kByName("hilfemenue.cpp",
                          {
                              Named<TComponent>("Form1", "frm1_MenuHilfe_Assistent"),
                              Named<TComponent>("Form1", "frm1_MenuHilfe_Internet"),
                              Named<TComponent>("Form1", "frm1_MenuHilfe_ManuUpdate"),
                              Named<TComponent>("Form1", "frm1_MenuHilfe_Email"),
                              Named<TComponent>("Form1", "frm1_MenuHilfe_UpdtPruefen"),
                              Named<TComponent>("Form1", "frm1_MenuHilfe_AutoUpdate"),
                              Named<TComponent>("Form1", "frm1_MenuHilfe_Information"),
                          },
                          [](ByNameTable& t) {
                            for (const Hilfe& h : kHilfe) t.Add<TComponent>("Form1", h.Item);
                          });

void Binden(TForm1& f, const char* name, TNotifyEvent handler) { BefehlBinden(f, name, std::move(handler)); }

String Version(TForm1& f) { return Trim(DateiPipe(1, 1, f.zVersionen, "")); }

}  // namespace

String ProgrammInformation(TForm1& f) {
  String datum = "unbekannt";
  bool update = false;
  if (!f.zKundeIni.empty()) {
    TIniFile ini(f.zKundeIni);
    datum = ini.ReadString("Kunde", "Datum", "unbekannt");
    update = ini.ReadBool("Kunde", "Update", false);
  }
  return f.zProgTitel + "   V" + Version(f) + "\r\r" + "Datum    \t: " + datum + "\r" +
         "Update?  \t: " + (update ? "-1" : "0") + "\r\r" + "PC       \t: " + LowerCase(Clienten(0));
}

void HilfeBefehleBinden(TForm1& f) {
  for (const Hilfe& h : kHilfe) {
    const Hilfe* p = &h;
    Binden(f, h.Item, [p](TObject*) { HilfeFunktion(p->Modus, p->Seite, p->Thema, p->Dokument); });
  }
  // The assistant alternates between shown and closed, by whether it is shown now: a flag that
  // says otherwise (a window closed by the window system without its close handler) never makes
  // the command close a window the user does not see. Showing and closing keep oAssistent equal
  // to its visibility.
  Binden(f, "frm1_MenuHilfe_Assistent", [&f](TObject*) {
    if (!Form35) return;
    if (Form35->Visible) {
      Form35->Close();
    } else {
      f.oAssistent = false;
      AssistentZeigen();
    }
  });
  Binden(f, "frm1_MenuHilfe_Internet",
         [](TObject*) { GetLauncher().OpenDocument(Exporteinstellungen().HerstellerWeb); });
  Binden(f, "frm1_MenuHilfe_ManuUpdate",
         [](TObject*) { GetLauncher().OpenDocument(Exporteinstellungen().HerstellerWeb + "html/update_it.html"); });
  Binden(f, "frm1_MenuHilfe_Email", [&f](TObject*) {
    const String adresse = maillink::Anfrage(Exporteinstellungen().HerstellerMail,
                                             f.zProgTitel + " (" + Version(f) + ")", {"?"}, maillink::kLF);
    GetLauncher().OpenDocument(adresse);
  });
  // The online check of the update list (program update type 5): newer files go to the update
  // notice and its question; the update reports a missing list or a failed download itself.
  Binden(f, "frm1_MenuHilfe_UpdtPruefen", [&f](TObject*) {
    RunGuarded("TForm1::frm1_MenuHilfe_UpdtPruefenClick()", [&] {
      f.frm1_tabAuswahl->ActivePageIndex = 0;
      f.frm1_lblInfoText->Caption = "Prüfe Online auf Updates...";
      Application->ProcessMessages();
      if (Oeffner().ProgrammUpdate && Oeffner().ProgrammUpdate(5, false)) {
        f.frm1_panUpdate->Tag = 0;
        f.frm1_panUpdateClick(f.frm1_panUpdate);
      } else {
        Application->MessageBox("Es sind keine neueren Versionen verfügbar.", "Information",
                                MB_OK | MB_ICONINFORMATION);
      }
    });
  });
  // Downloads every file of the update list after a question (the program update, type 3).
  Binden(f, "frm1_MenuHilfe_AutoUpdate", [](TObject*) {
    RunGuarded("TForm1::frm1_MenuHilfe_AutoUpdateClick()", [&] {
      if (Oeffner().ProgrammUpdate) Oeffner().ProgrammUpdate(3, false);
    });
  });
  Binden(f, "frm1_MenuHilfe_Information", [&f](TObject*) {
    Application->MessageBox(ProgrammInformation(f), "Information", MB_OK | MB_ICONINFORMATION);
  });
}
