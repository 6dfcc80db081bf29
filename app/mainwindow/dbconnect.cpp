// Main window: the connect command and the connection reset.
#include "app/foundation/database.h"
#include "app/foundation/pipe.h"
#include "app/foundation/progress.h"
#include "app/foundation/statuslog.h"
#include "app/foundation/timestamp.h"
#include "app/foundation/rights.h"
#include "app/mainwindow/mainform.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

namespace {

// The installation's default database password (empty unless the installation sets one).
String& StandardPasswort() {
  static String value;
  return value;
}

void Einstellung(TRichEdit* Log, const String& Text) { TextRTF(0, clBlue, 8, "Arial", -1, Log, Text); }

}  // namespace

String DBStandardPasswort() { return StandardPasswort(); }
void SetDBStandardPasswort(const String& Passwort) { StandardPasswort() = Passwort; }

void TForm1::frm1_btn1_dbConnectClick(TObject* Sender) {
  try {
    if (auto* c = dynamic_cast<TControl*>(Sender)) c->Tag = 0;
    frm1_rtf1_Status->Clear();
    iDBSymbol = 73;

    const String prog = IncludeTrailingPathDelimiter(zProgPfad.empty() ? ProgramFolder() : zProgPfad);
    TIniFile ini(prog + "Kunde\\kunde_db_editor.ini");
    zDBTreiber = ini.ReadString("Datenbank", "Datenbank", "MySQL");
    zDBHost = ini.ReadString("Datenbank", "Database", "localhost");
    zDBName = ini.ReadString("Datenbank", "Bankname", "velorin_6");
    oDBCompress = ini.ReadBool("Datenbank", "Compress", false);
    oDBLoginManu = ini.ReadBool("Datenbank", "LoginManu", false);
    oDBEncrypted = ini.ReadBool("Datenbank", "Encrypted", false);
    zDBBenutzer = ini.ReadString("Datenbank", "Benutzer", "Kunde");
    const String gespeichert = ini.ReadString("Datenbank", "Passwort", "");
    zDBPasswort = gespeichert.empty() ? DBStandardPasswort() : Codierer(1, kCodiererDBPasswort, gespeichert);
    zHochkomma = ini.ReadString("Datenbank", "Hochkomma", "");
    zImportTrenn = ini.ReadString("Datenbank", "ImportTrenn", "|");
    oCatchError = ini.ReadBool("Datenbank", "CatchError", true);
    zSonderAscii = ini.ReadString("SQL", "SonderAscii", "");
    zSQLBefehle = ini.ReadString("SQL", "SQLBefehle", "");

    // The settings in the status log; the password is never written.
    auto ja = [](bool b) { return String(b ? "ja" : "nein"); };
    Einstellung(frm1_rtf1_Status, "\tTreiber: " + zDBTreiber);
    Einstellung(frm1_rtf1_Status, "\tServer: " + zDBHost);
    Einstellung(frm1_rtf1_Status, "\tDatenbank: " + zDBName);
    Einstellung(frm1_rtf1_Status, "\tBenutzer: " + zDBBenutzer);
    Einstellung(frm1_rtf1_Status, "\tKomprimiert: " + ja(oDBCompress) + "   Anmeldung manuell: " +
                                      ja(oDBLoginManu) + "   Verschlüsselt: " + ja(oDBEncrypted));
    zMandant = zDBName;

    const bool verbunden = DB_Connect(1, 0, "");
    frm1_stbStatus->Panels->Items[5]->Text = verbunden ? "0" : "1";
    if (!verbunden) oCatchError = true;
  } catch (const Exception& e) {
    Application->MessageBox(e.Message, "TForm1::frm1_btn1_dbConnectClick()", MB_OK | MB_ICONERROR);
  } catch (...) {
    Application->MessageBox("Unbekannter Fehler", "TForm1::frm1_btn1_dbConnectClick()", MB_OK | MB_ICONERROR);
  }
}

void TForm1::frm1_MenuDB_DBResetClick(TObject*) { DB_ConnectReset(1, frm1_btn1_dbConnect); }
