#pragma once
// Program state: folders and program-wide options. Folder fields end with a separator.
#include "platform/vcl/core/types.h"

struct FolderState {
  bool oDebug = false;
  bool oEnde = false;
  String zProgPfad, zKonfigPfad, zUpdatePfad, zTempPfad, zGrafikPfad, zKundeIni;
  String zBackupPfad, zBerichtePfad, zHTMLPfad, zUserPfad, zVorlagenPfad;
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
  bool oSAug = false;  // search hidden (filtered-out) rows too
};
