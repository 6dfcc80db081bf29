#pragma once
// The import page's sources: the single file and the maker's older products, each with its rows
// of the import mapping list (display name, file pattern, target table, column count, mode,
// folder below the source's program folder), and the finding of a source's program folder.
#include <functional>
#include <vector>

#include "platform/vcl/core/types.h"

class TCustomListBox;
class TRichEdit;

namespace dbeditor {

// The entries of the source list in their order; entry 0 is the single file.
inline constexpr const char* kImportQuellen[] = {"[einzelne Datei]",  "TW-Pellmoor",       "Velorin 1",
                                                 "Velorin 2",         "Velorin 3",         "Quarvo_ZizoVezu 1",
                                                 "Quarvo_ZizoVezu 2", "Quarvo_ZizoVezu 3", "Dravel_Infocenter"};
inline constexpr const char* kEinzelneDatei = "[einzelne Datei]";
inline constexpr const char* kAlleDaten = "[alle Daten]";

// The mapping rows of the source at Index as pipe records of ten fields; Tabelle is the single
// file's table name ("Einzelne_Datei_" + time stamp).
std::vector<String> ImportZeilen(int Index, const String& EinzelTabelle);

// The source key of an entry: blanks as "_", trimmed (case kept).
String QuellSchluessel(const String& Eintrag);

// The folders that stand for the drive letters of the source folder's candidates: the configured
// list (a pipe record; "$HOME" is the home folder), by default the home folder and "/opt".
std::vector<String> QuellWurzeln(const String& Konfiguriert);
// The program folder of a product (its source key) when no source folder is set: the first of
// root 1 + product, root 1 + "programme/" + product, root 2 + product that holds the program file
// product + ".exe"; root 1 + product when none does. Each ends with a separator.
String QuellOrdnerFinden(const String& Produkt, const std::vector<String>& Wurzeln,
                         const std::function<bool(const String& Datei)>& Vorhanden);

// The importer of a source key ("pellmoor", "velorin", "quarvo_zizovezu", "dravel_infocenter" in
// the lower-cased key); empty for none.
using Importer = bool (*)(int Modus, int Index, const String& Ordner, const String& Text, TCustomListBox* Dateien,
                          TRichEdit* Log);
std::vector<Importer> ImporterFuer(const String& SchluesselKlein);

}  // namespace dbeditor
