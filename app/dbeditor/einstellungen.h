#pragma once
// The database editor's settings file kunde_db_editor.ini (Kunde folder): the main window's options
// that it reads when shown and writes back when it closes, as one table of rows in the order they
// are written, and the keys with rules of their own (password, current user, database history,
// window place, network folders) handled beside the table.
#include <vector>

#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/zustand/verbindung.h"
#include "platform/vcl/core/types.h"

namespace dbeditor {

inline constexpr int kZeilenGrenzeStandard = 100000;
inline constexpr int kByteGrenzeStandard = 268435456;  // 256 MiB

// The editor's own options beside the shared program state (folders, connection, user) of the
// program window.
struct EditorZustand {
  // [Datenbank]
  bool oDBStartProg = true;
  String zKollation = "latin1_general_ci";
  int iStartX = 5, iStartY = 5, iStartB = 900, iStartH = 600;
  // [Anzeige]
  bool oStartMaxi = true, oWordWrap = true;
  // [Allgemein]
  bool oDBLaden = true;
  // [Benutzer]: the DB Benutzer grid
  kit::Gitterstil oBStil;
  // [Drucken]
  String zAusdruck;
  // [DB_Export]
  bool oExAnzgLoesch = true, oExNurDaten = false, oExImmerTab = true, oExWordWrap = true;
  // [DB_Import]
  bool oImTabLoeschen = true, oImTabLeeren = false, oImKeinDoppelt = true, oImErrorIgnore = true, oImWordWrap = true,
       oImAbfrageAuto = false, oImNoTexte = true;
  String zQuellOrdner;
  // [DB_Import] QuellWurzeln, read only: the folders that stand for the drive letters of a source's
  // program folder candidates (a pipe record, "$HOME" the home folder; empty: the home folder and /opt).
  String zQuellWurzeln;
  int iImportPause = 100;
  // [Fields]
  kit::Gitterstil oFStil;
  bool oFSortieren = false;
  // [Inhalt]
  kit::Gitterstil oIStil;
  bool oIGrossKlein = false;
  // [Netzwerk]: the folders as stored (empty: the local ones)
  String zNetzBericht, zNetzKonfig;
  // [SQL]
  String zFieldAscii;
  // [SQL] ZeilenGrenze: the most rows a read of the records page, the export page or the SQL search
  // keeps (the server's sending is ended after that many; 0 or less: no limit).
  int iZeilenGrenze = kZeilenGrenzeStandard;
  // [SQL] ByteGrenze: the most bytes of field data such a read keeps (whole rows only; the
  // server's sending is ended there too; 0 or less: no limit).
  int iByteGrenze = kByteGrenzeStandard;
  // [Kunde] (read for the information box)
  String zUpdateDatum = "unbekannt";
  bool oUpdateKunde = false;
};

inline constexpr const char* kEditorIni = "kunde_db_editor.ini";
inline constexpr const char* kHTMLDatenStandard = "|Arial|2|Small Fonts|1|1|";
inline constexpr const char* kAusdruckStandard = "|Small Fonts|7|0|-1|||||";
inline constexpr const char* kSonderAsciiStandard = " äöüÜÖÄ*~+#;.:?ß!§$%&/´°^<>|";
inline constexpr int kDatenbankHistorie = 25;

// The rows of the main window's own keys in the order they are written at close (S is the main
// window, which holds the editor's state and the program window's). The keys with rules of their own
// come from EinstellungenLesen/EinstellungenSchreiben of the main window.
template <class S>
std::vector<einstellung::Zeile<S>> AnzeigeEinstellungen() {
  using namespace einstellung;
  return {
      Z<S>("Anzeige", "HTML_Daten", &S::zHTML_Daten, kHTMLDatenStandard),
      B<S>("Anzeige", "Koordinaten", &S::oKoordinaten, true),
      B<S>("Anzeige", "StartMaxi", &S::oStartMaxi, true),
      B<S>("Anzeige", "WordWrap", &S::oWordWrap, true),
      Z<S>("Allgemein", "ExportPrg", &S::zExportPrg, ""),
      I<S>("Allgemein", "ExportID", &S::iExportID, 9),
      B<S>("Allgemein", "DB_Laden", &S::oDBLaden, true),
  };
}

template <class S>
std::vector<einstellung::Zeile<S>> BenutzerRasterEinstellungen() {
  using namespace einstellung;
  return {
      einstellung::BT<S, &S::oBStil, &kit::Gitterstil::RahmenS>("Benutzer", "RahmenS", true),
      einstellung::BT<S, &S::oBStil, &kit::Gitterstil::RahmenZ>("Benutzer", "RahmenZ", false),
      einstellung::BT<S, &S::oBStil, &kit::Gitterstil::ZeileOdd>("Benutzer", "ZeileOdd", true),
  };
}

// The editor's switch of the database error boxes: [Datenbank] ErrorCatch, default off, only read
// (the other programs of the system read CatchError).
inline einstellung::Zeile<ConnectionState> ErrorCatchZeile() {
  return einstellung::B<ConnectionState>("Datenbank", "ErrorCatch", &ConnectionState::oCatchError, false, false);
}

// The connection keys, also written when the connection settings are taken over (the password
// has a rule of its own and is written after Benutzer).
template <class S>
std::vector<einstellung::Zeile<S>> VerbindungEinstellungen() {
  using namespace einstellung;
  // clang-format off
  return {
      Z<S>("Datenbank", "Datenbank", &S::zDBTreiber, "MySQL"),
      Z<S>("Datenbank", "Database", &S::zDBHost, "localhost"),
      Z<S>("Datenbank", "Bankname", &S::zDBName, "Velorin_4"),
      B<S>("Datenbank", "StartProg", &S::oDBStartProg, true),
      B<S>("Datenbank", "Compress", &S::oDBCompress, false),
      B<S>("Datenbank", "LoginManu", &S::oDBLoginManu, false),
      B<S>("Datenbank", "Encrypted", &S::oDBEncrypted, false),
      Z<S>("Datenbank", "Benutzer", &S::zDBBenutzer, "Kunde"),
  };
  // clang-format on
}

template <class S>
std::vector<einstellung::Zeile<S>> VerbindungEinstellungenNachPasswort() {
  using namespace einstellung;
  return {
      Z<S>("Datenbank", "Hochkomma", &S::zHochkomma, ""),
      Z<S>("Datenbank", "ImportTrenn", &S::zImportTrenn, "|"),
      Z<S>("Datenbank", "Kollation", &S::zKollation, "latin1_general_ci"),
      B<S>("Datenbank", "KeineTexte", &S::oEinstellungKeineTexte, false),
  };
}

template <class S>
std::vector<einstellung::Zeile<S>> SeitenEinstellungen() {
  using namespace einstellung;
  return {
      B<S>("Datensatz", "Index1", &S::oIndex1, true),
      Z<S>("Drucken", "Ausdruck", &S::zAusdruck, kAusdruckStandard),
      B<S>("DB_Export", "AnzgLoesch", &S::oExAnzgLoesch, true),
      B<S>("DB_Export", "NurDaten", &S::oExNurDaten, false),
      B<S>("DB_Export", "ImmerTab", &S::oExImmerTab, true),
      B<S>("DB_Export", "WordWrap", &S::oExWordWrap, true),
      B<S>("DB_Import", "TabLoeschen", &S::oImTabLoeschen, true),
      B<S>("DB_Import", "TabLeeren", &S::oImTabLeeren, false),
      B<S>("DB_Import", "KeinDoppelt", &S::oImKeinDoppelt, true),
      B<S>("DB_Import", "ErrorIgnore", &S::oImErrorIgnore, true),
      B<S>("DB_Import", "WordWrap", &S::oImWordWrap, true),
      B<S>("DB_Import", "AbfrageAuto", &S::oImAbfrageAuto, false),
      Z<S>("DB_Import", "QuellOrdner", &S::zQuellOrdner, ""),
      B<S>("DB_Import", "Notexte", &S::oImNoTexte, true),
      I<S>("DB_Import", "ImportPause", &S::iImportPause, 100),
      einstellung::BT<S, &S::oFStil, &kit::Gitterstil::RahmenS>("Fields", "RahmenS", true),
      einstellung::BT<S, &S::oFStil, &kit::Gitterstil::RahmenZ>("Fields", "RahmenZ", false),
      einstellung::BT<S, &S::oFStil, &kit::Gitterstil::ZeileOdd>("Fields", "ZeileOdd", true),
      B<S>("Fields", "Sortieren", &S::oFSortieren, false),
      einstellung::BT<S, &S::oIStil, &kit::Gitterstil::RahmenS>("Inhalt", "RahmenS", true),
      einstellung::BT<S, &S::oIStil, &kit::Gitterstil::RahmenZ>("Inhalt", "RahmenZ", false),
      einstellung::BT<S, &S::oIStil, &kit::Gitterstil::ZeileOdd>("Inhalt", "ZeileOdd", true),
      B<S>("Inhalt", "GrossKlein", &S::oIGrossKlein, false),
  };
}

template <class S>
std::vector<einstellung::Zeile<S>> SchlussEinstellungen() {
  using namespace einstellung;
  return {
      B<S>("Sicherheit", "Passwort", &S::oPasswort, true),
      Z<S>("SQL", "SonderAscii", &S::zSonderAscii, kSonderAsciiStandard),
      Z<S>("SQL", "FieldAscii", &S::zFieldAscii, kSonderAsciiStandard),
      Z<S>("SQL", "SQLBefehle", &S::zSQLBefehle, ""),
      I<S>("SQL", "ZeilenGrenze", &S::iZeilenGrenze, kZeilenGrenzeStandard),
      I<S>("SQL", "ByteGrenze", &S::iByteGrenze, kByteGrenzeStandard),
  };
}

}  // namespace dbeditor
