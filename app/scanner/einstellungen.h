#pragma once
// The scanner's settings file kunde_Zarazuderud.ini (Kunde folder): the main window's state that it
// loads when first shown and writes back when it closes, as one table of rows, and the keys with
// rules of their own (window bounds, colour, folders, the current user, the network password).
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

class TIniFile;

namespace scanner {

// The scanner's own options and settings beside the shared program state (folders, user,
// connection) of the program window. The settings the shared exports read (HTML settings
// zHTML_Daten, export program zExportPrg and separator iExportID, department zAbteilung, device
// titles zTGeraete) are the general options' fields, which the main window hands the exports as
// its reports host; the scanner's other options are its own fields below.
struct ScannerZustand : GeneralOptions {
  ScannerZustand() {
    iExportID = 9;
    oExHTML_Alle = true;
  }
  // [Anzeige]
  int iStartX = 5, iStartY = 5, iStartB = 850, iStartH = 570;
  bool oMaximiert = true, oMenueWindows = false, oMenueFormCol = true;
  int iHGFarbe = static_cast<int>(clBtnFace);
  String zTabIndGera;
  int iSplitterSc = 250;
  // [Allgemein]
  String zHauptprogramm;
  bool oNoUpdate = false, oAutoGeraete = false;
  // [Datenbank]
  bool oIndex1 = true, oDBAutoStart = false;
  String zBGeraete, zFeldGe;
  // [Drucken]
  String zAusdruck;
  // [Einträge], [GListe]
  kit::Gitterstil oLStil{.RahmenS = false, .RahmenZ = true, .ZeileOdd = true};
  bool oERahmenZ = true, oERahmenS = false;
  kit::Gitterstil oGStil{.RahmenS = false, .RahmenZ = false, .ZeileOdd = true};
  // [Scannen]
  bool oScanFiles = false, oScanZeit = false, oScanMelde = true, oScanCombo = false, oScanIpAdr = true,
       oScanMacAdr = true, oUserEingab = true;
  int iGetMacAnz = 4;
  String zScanBenutzer, zScanPasswort;  // the password in clear while the program runs
  // [Suchen]: SuchAusgeb is read into both flags; the device tab's flag is written back.
  bool oSuchAusgeb = false, oEintragGrKl = false, oGeraeteGrKl = false, oZelleFarbe = true, oSuchAusgebG = false;
  // [Thread]
  int iPrioritaet = 2;
  // [TreeView]
  bool oAutoScan = true, oAufklappen = false, oServerInfo = true, oHotTrack = true, oAutoExpand = true;
};

// Defaults of the texts above.
inline constexpr const char* kHTMLDatenStandard = "|Arial|2|Arial;Times New Roman|11|1|";
inline constexpr const char* kAusdruckStandard = "|Small Fonts|7|0|-1|||||";

// The rows every load reads and every close writes, on the main window's state (S is the main
// window, which holds the scanner's state and the program window's).
template <class S>
std::vector<einstellung::Zeile<S>> ScannerEinstellungen() {
  using namespace einstellung;
  return {
      B<S>("Anzeige", "Koordinaten", &S::oKoordinaten, true),
      I<S>("Anzeige", "HGFarbe", &S::iHGFarbe, static_cast<int>(clBtnFace)),
      Z<S>("Anzeige", "HTML_Daten", &S::zHTML_Daten, kHTMLDatenStandard),
      B<S>("Anzeige", "Maximiert", &S::oMaximiert, true),
      B<S>("Anzeige", "MenüFormCol", &S::oMenueFormCol, true),
      B<S>("Anzeige", "MenüWindows", &S::oMenueWindows, false),
      I<S>("Anzeige", "SplitterSc", &S::iSplitterSc, 250),
      Z<S>("Anzeige", "TabIndGera", &S::zTabIndGera, ""),
      Z<S>("Allgemein", "Abteilung", &S::zAbteilung, ""),
      Z<S>("Allgemein", "ExportPrg", &S::zExportPrg, ""),
      I<S>("Allgemein", "ExportID", &S::iExportID, 9),
      B<S>("Allgemein", "ExHTML_Alle", &S::oExHTML_Alle, true),
      I<S>("Allgemein", "Benutzer", &S::iAktBenutzer, 0),
      B<S>("Allgemein", "Passwort", &S::oPasswort, true),
      B<S>("Allgemein", "NoUpdate", &S::oNoUpdate, false),
      Z<S>("Allgemein", "ExportVorl", &S::zExportVorl, ""),
      Z<S>("Allgemein", "Velorin", &S::zHauptprogramm, ""),
      B<S>("Allgemein", "AutoStart", &S::oAutoGeraete, false),
      B<S>("Datenbank", "KeineTexte", &S::oKeineTexte, true),
      B<S>("Datenbank", "Index1", &S::oIndex1, true),
      Z<S>("Datenbank", "TGeraete", &S::zTGeraete, ""),
      Z<S>("Datenbank", "BGeraete", &S::zBGeraete, ""),
      B<S>("Datenbank", "AutoStart", &S::oDBAutoStart, false),
      Z<S>("Drucken", "Ausdruck", &S::zAusdruck, kAusdruckStandard),
      einstellung::BT<S, &S::oLStil, &kit::Gitterstil::RahmenZ>("Einträge", "RahmenZ", true),
      einstellung::BT<S, &S::oLStil, &kit::Gitterstil::RahmenS>("Einträge", "RahmenS", false),
      einstellung::BT<S, &S::oLStil, &kit::Gitterstil::ZeileOdd>("Einträge", "ZeileGrau", true),
      B<S>("Einträge", "ERahmenZ", &S::oERahmenZ, true),
      B<S>("Einträge", "ERahmenS", &S::oERahmenS, false),
      einstellung::BT<S, &S::oGStil, &kit::Gitterstil::RahmenZ>("GListe", "RahmenZ", false),
      einstellung::BT<S, &S::oGStil, &kit::Gitterstil::RahmenS>("GListe", "RahmenS", false),
      einstellung::BT<S, &S::oGStil, &kit::Gitterstil::ZeileOdd>("GListe", "ZeileGrau", true),
      B<S>("Scannen", "ScanFiles", &S::oScanFiles, false),
      B<S>("Scannen", "ScanZeit", &S::oScanZeit, false),
      B<S>("Scannen", "ScanMelde", &S::oScanMelde, true),
      B<S>("Scannen", "ScanCombo", &S::oScanCombo, false),
      B<S>("Scannen", "ScanIpAdr", &S::oScanIpAdr, true),
      B<S>("Scannen", "ScanMacAdr", &S::oScanMacAdr, true),
      I<S>("Scannen", "GetMacAnz", &S::iGetMacAnz, 4),
      Z<S>("Scannen", "UserName", &S::zScanBenutzer, ""),
      B<S>("Scannen", "UserEingab", &S::oUserEingab, true),
      // Read into the entries' flag here and into the device tab's below; that one is written.
      B<S>("Suchen", "SuchAusgeb", &S::oSuchAusgeb, false, false),
      B<S>("Suchen", "EintragGrKl", &S::oEintragGrKl, false),
      B<S>("Suchen", "GeraeteGrKl", &S::oGeraeteGrKl, false),
      B<S>("Suchen", "ZelleFarbe", &S::oZelleFarbe, true),
      B<S>("Suchen", "SuchAusgeb", &S::oSuchAusgebG, false),
      I<S>("Thread", "Priorität", &S::iPrioritaet, 2),
      B<S>("TreeView", "AutoScan", &S::oAutoScan, true),
      B<S>("TreeView", "Aufklappen", &S::oAufklappen, false),
      B<S>("TreeView", "ServerInfo", &S::oServerInfo, true),
      B<S>("TreeView", "SuchEbene", &S::oSuchEbene, true),
      B<S>("TreeView", "HotTrack", &S::oHotTrack, true),
      B<S>("TreeView", "AutoExpand", &S::oAutoExpand, true),
  };
}

// The four folders that may lie on a network share: the key of [Netzwerk], the local folder below
// the program folder and the kind word of the folder check's message.
struct NetzOrdner {
  const char* schluessel;
  const char* lokal;
  const char* wort;
};
inline constexpr NetzOrdner kNetzOrdner[] = {
    {"Berichte", "Kunde/Berichte/", "Berichte"},
    {"HTML", "Kunde/HTML/", "HTML"},
    {"Konfig", "Kunde/Konfiguration/", "Konfigurations"},
    {"Update", "Update/", "Update"},
};

// The default current user: "Kunde" with every right but the administrator's, the installation's
// customer password, the login time Zeit.
String StandardAktBenutzer(const String& Zeit);

// The network password as the settings file holds it: protected for this user of the computer
// (geheimnis.h); a stored value that cannot be unprotected is taken as plain text.
String ScanPasswortLesen(const TIniFile& Ini);

}  // namespace scanner
