#pragma once
// The general options of kunde.ini ([Anzeige], [Allgemein], [Assistent], [ProgEnde], [Thread],
// [Clienten], [Datenbank], [Datensatz], [Email], [Filter], [Sicherheit], [Suchen]) and what the start
// and the program end keep between them: Velorin_6's main window inherits them, the scanner and the
// editor hold them too, and the reports, exports and the configuration dialog read them, so they
// live below every program.
#include "platform/vcl/core/types.h"
#include "platform/vcl/graphics/colors.h"

struct GeneralOptions {
  bool oInTextfile = false;
  String zUpdatePanel;  // hint of frm1_panUpdate
  // [Anzeige]
  int iHGFarbe = clBtnFace, iBemerkSize = 0, iXML_CData = 0, iSchrankFarb = 0;
  bool oFeldwechsel = false, oMenueFormCol = false, oMenueWindows = false, oMaximiert = false, oXML_Sonder = false;
  String zBemerkFont, zHTML_Daten, zKundenlogo = "Kundenlogo.bmp", zXML_Coding;
  String zTabIndGera, zTabIndGAuf, zTabIndGZub, zTabIndSchr, zTabIndMand, zTabIndAdre;
  // [Allgemein], [Assistent], [ProgEnde], [Thread]
  String zExportPrg, zAbteilung, zQZizoVezu;
  int iExportID = 0, iPrioritaet = 0;
  bool oExHTML_Alle = false, oNoUpdate = false, oUpdateWeb = false, oAssistent = false, oTempLoesch = false;
  // [Clienten], [Datenbank]: column widths of the client list, column lists and list layouts.
  String zBClienten;
  String zFeldGeraet, zFeldSchrank, zFeldAdresse, zFeldKompos, zFeldGerStat, zFeldGerTyp;
  String zTAdressen, zBAdressen, zTKomponenten, zBKomponenten, zTAuftraege, zBAuftraege, zTGeraete, zBGeraete,
      zFGeraete, zLGeraete, zTMandant, zBMandant, zTSchraenke, zBSchraenke, zTZubehoer, zBZubehoer, zTLeitung;
  // [Datensatz], [Email]
  bool oIndex1 = false, oTabsTausch = false, oReturnLF = false, oSignatur = false;
  // [Filter]: the five field flags stay together in this order.
  bool oFilterAuftraege = false, oFilterBemerkung = false, oFilterHistorie = false, oFilterZubehoer = false,
       oFilterZustaendig = false;
  bool oFilterGrossKlein = false, oIPAufbau = false;
  int iMACAufbau = 0;
  // [Sicherheit], [Suchen]: the five search field flags stay together in this order.
  bool oAbfrageGe = false, oAbfrageSc = false, oAbfrageAk = false, oPruefenIP = false, oPruefenMAC = false;
  bool oSuchGrossKlein = false, oZelleFarbe = false, oSofortInfo = false;
  bool oFeldAuftrag = false, oFeldBemerk = false, oFeldHisto = false, oFeldZubeh = false, oFeldZustae = false;
  // Start-up: the window has been shown (the resize no longer shows or hides tiles); oNoStart
  // skips the deferred start actions.
  bool oGestartet = false;
  bool oNoStart = false;
};
