#pragma once
// Program state: folders and program-wide options. Folder fields end with a separator.
#include <map>

#include "platform/vcl/core/types.h"

struct FolderState {
  bool oDebug = false;
  bool oEnde = false;
  String zProgPfad, zKonfigPfad, zUpdatePfad, zTempPfad, zGrafikPfad, zKundeIni;
  String zBackupPfad, zBerichtePfad, zHTMLPfad, zUserPfad, zVorlagenPfad;
  // A shared folder of [Netzwerk] that could not be reached at the start, by key, as kunde.ini
  // names it: this run works in the local folder, and the configured one is written back.
  std::map<String, String> zOrdnerUnerreichbar;
  String zKommandozeile, zExeName, zKundePfad, zGeraetePfad, zClientPfad, zSchrankPfad;
  String zProgTitel = "Velorin 6";
  String zVersionen;
  int iVersion = 0;
  String zHilfeThemen = "Hilfethemen_KX6.txt";
  // PDF viewer of the help: a command with the placeholders {file}, {page} and {dest};
  // empty = the desktop's program through xdg-open.
  String zPDFProgramm;
  String zExtGrafik, zExportVorl;
  bool oKoordinaten = false;
  bool oSAug = false;      // search hidden (filtered-out) rows too
  bool oSuchEbene = true;  // a tree node the search finds is expanded with all its children
};
