// Opening, checking and resetting the main database connection; the login prompt dialog.
#include "app/foundation/datenbank/datenbank.h"

#include "app/foundation/datenbank/datenbankintern.h"
#include "app/foundation/farben.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/namensschluessel.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "platform/dbx/secrets.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/exceptions.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

namespace {

// Delphi's StrToBoolDef: numbers (non-zero = true) and "True"/"False"; anything else gives Default.
bool TextAlsBool(const String& s, bool Default) {
  const String t = Trim(s);
  if (SameText(t, "True")) return true;
  if (SameText(t, "False")) return false;
  if (t.empty()) return Default;
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (i == t.size()) return Default;
  bool nonzero = false;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return Default;
    if (t[i] != '0') nonzero = true;
  }
  return nonzero;
}

void ZeigeSymbol(int Index) {
  ProgramWindow* f = Program();
  const ConnectControls k = f->Connect();
  if (k.MenuConnect) k.MenuConnect->ImageIndex = Index;
  if (f->Symbols() && k.Symbol) f->Symbols()->GetBitmap(Index, k.Symbol->Picture->Bitmap);
}

void ConnectButtons(const String& Caption, bool Enabled) {
  for (TButton* b : Program()->Connect().Buttons) {
    if (!b) continue;
    b->Caption = Caption;
    b->Enabled = Enabled;
  }
}

}  // namespace

namespace dbintern {

bool Tracing() { return !Program()->oKeineTexte || Program()->oDebug; }

void Log(int Modus, TColor Farbe, TRichEdit* Ziel, const String& Text) {
  if (Ziel) TextRTF(Modus, Farbe, 8, "Arial", -1, Ziel, Text);
}

void SorgeFuerVerbindung1() {
  ProgramWindow* f = Program();
  if (!f->frm1_sqlConnect1) {
    f->frm1_sqlConnect1 = new TSQLConnection;
    f->frm1_sqlConnect1->Name = "frm1_sqlConnect1";
  }
  if (!f->frm1_sqlQuery1) f->frm1_sqlQuery1 = new TSQLQuery;
}

void SorgeFuerVerbindung2() {
  ProgramWindow* f = Program();
  if (!f->frm1_sqlConnect2) {
    f->frm1_sqlConnect2 = new TSQLConnection;
    f->frm1_sqlConnect2->Name = "frm1_sqlConnect2";
  }
  if (!f->frm1_sqlQuery2) f->frm1_sqlQuery2 = new TSQLQuery;
}

String Flag(bool b) { return b ? "-1" : "0"; }

String StandardParameter(const String& Datenbank) {
  ProgramWindow* f = Program();
  String p;
  p.reserve(128);
  p += "|" + f->zDBTreiber + "|" + f->zDBHost + "|" + Datenbank + "|" + Flag(f->oDBCompress) + "|" +
       Flag(f->oDBLoginManu) + "|" + Flag(f->oDBEncrypted) + "|" + f->zDBBenutzer + "|" + f->zDBPasswort + "|";
  return p;
}

String Zeigbar(const String& SQL) { return dbx::ShownStatement(SQL); }

String OhnePasswort(const String& Parameter) { return DateiPipe(2, 8, Parameter, "****"); }

void Konfiguriere(TSQLConnection* c, const String& Parameter, const String& Name) {
  auto feld = [&](int n) { return DateiPipe(1, n, Parameter, "!!"); };
  // Also after a lost link: a connect through here is a new login with these parameters.
  if (c->Connected || c->LinkLost()) c->Close();
  c->DriverName = feld(1);
  c->ConnectionName = "MySQLConnection";
  c->GetDriverFunc = "getSQLDriverMYSQL";
  c->LibraryName = Program()->zProgPfad + "dbxmys30.dll";
  c->VendorLib = Program()->zProgPfad + "LIBMYSQL.dll";
  c->Name = Name;
  c->Params->Values["HostName"] = feld(2);
  c->Params->Values["Database"] = feld(3);
  c->Params->Values["Encrypted"] = TextAlsBool(feld(6), false) ? "True" : "False";
  c->Params->Values["User_Name"] = feld(7);
  c->Params->Values["Password"] = feld(8);
  c->ConnectTimeout = Program()->iDBZeitVerbinden;
  c->ReadTimeout = Program()->iDBZeitLesen;
  c->WriteTimeout = Program()->iDBZeitSchreiben;
}

String Ursache() {
  try {
    throw;
  } catch (const EDatabaseError& e) {
    const String u = dbx::FailureCause(e);
    return u.empty() ? String() : " (" + u + ")";
  } catch (...) {
    return String();
  }
}

void FehlerMerken() {
  try {
    throw;
  } catch (const std::exception& e) {
    DB_FehlerMerken(e.what());
  } catch (...) {
    DB_FehlerMerken("unbekannter Fehler");
  }
}

}  // namespace dbintern

namespace {
String& LetzterFehler() {
  static String text;
  return text;
}
}  // namespace

String DB_LetzterFehler() { return LetzterFehler(); }
void DB_FehlerMerken(const String& Text) { LetzterFehler() = Text; }

namespace {

// The main connection lost its link (server restarted, session ended, time-out): the connect panel,
// the symbols and the status show it; the next statement connects again through the connect handler.
void VerbindungVerloren(const String& Grund) {
  ProgramWindow* f = Program();
  const ConnectControls k = f->Connect();
  if (k.Info) k.Info->Caption = "DB Verbindung unterbrochen - " + ZeitStempel(12, "");
  if (k.Info) k.Info->Font->Color = clRed;
  ConnectButtons("Datenbank  &verbinden", true);
  if (k.MenuReset) k.MenuReset->Enabled = false;
  if (k.Reset) k.Reset->Visible = false;
  ZeigeSymbol(f->iDBSymbol);
  f->StatusBar()->Panels->Items[0]->Text = " Status: DB Disconnect   Zeit: " + ZeitStempel(12, "");
  dbintern::Log(100, clRed, f->StatusLog(), "\tDatenbankverbindung verloren => " + f->zDBName + ": " + Grund);
}

}  // namespace

using namespace dbintern;

// ---- DB_Connect --------------------------------------------------------------------------------

bool DB_Connect(int, int, const String& Parameter) {
  ProgramWindow* f = Program();
  const ConnectControls k = f->Connect();
  bool ergebnis = false;
  try {
    SorgeFuerVerbindung1();
    TSQLConnection* c = f->frm1_sqlConnect1;
    const String p = Parameter.empty() ? StandardParameter(f->zDBName) : Parameter;
    const String datenbank = DateiPipe(1, 3, p, "!!");
    String status = "DB Disconnect";
    f->zLetzteTabelle.clear();
    f->zLetzteFelder.clear();
    f->zOhneNamensschluessel.clear();

    if (c->Connected) {
      c->Close();
      if (k.Info) k.Info->Caption = "DB Verbindung nicht aktiv - " + ZeitStempel(12, "");
      if (k.Info) k.Info->Font->Color = clRed;
      ConnectButtons("Datenbank  &verbinden", true);
      Log(100, clMaroon, f->StatusLog(), "\tDatenbank getrennt => " + datenbank);
      ergebnis = false;
    } else {
      ConnectButtons("Bitte warten...", false);
      Screen->Cursor = crHourGlass;
      Application->ProcessMessages();

      Konfiguriere(c, p, "frm1_sqlConnect1");
      c->LoginPrompt = TextAlsBool(DateiPipe(1, 5, p, "!!"), true);
      c->OnLinkLost = [](TSQLConnection*, const String& Grund) { VerbindungVerloren(Grund); };
      c->OnLogin = [](TSQLConnection*, TStrings* LoginParams) {
        String user = LoginParams->Values["User_Name"];
        String pw = LoginParams->Values["Password"];
        if (!Program()->AskLogin(user, pw)) throw EDatabaseError("Anmeldung abgebrochen");
        LoginParams->Values["User_Name"] = user;
        LoginParams->Values["Password"] = pw;
      };
      c->Open();

      status = "DB Connect";
      if (k.Info) k.Info->Caption = "DB Verbindung aktiv - " + ZeitStempel(12, "");
      if (k.Info) k.Info->Font->Color = farbe::kDunkelgrau;
      ConnectButtons("Datenbank  &trennen", true);
      Log(0, clGreen, f->StatusLog(), " ");
      Log(100, clGreen, f->StatusLog(),
          "\tDatenbank verbunden => " + datenbank + "  (" + DateiPipe(1, 2, p, "!!") + ")");
      // A frozen server costs at most these times per statement.
      Log(0, clGray, f->StatusLog(),
          "\tZeitlimits: Verbinden " + IntToStr(c->ConnectTimeout) + " s, Lesen " + IntToStr(c->ReadTimeout) +
              " s, Schreiben " + IntToStr(c->WriteTimeout) + " s");
      f->frm1_sqlQuery1->SQLConnection = c;
      f->frm1_sqlQuery1->ParamCheck = false;
      // Which name keys the tenant lacks; a failed read is only logged (the writes then rely on
      // the keys as before).
      try {
        f->zOhneNamensschluessel = namensschluessel::Fehlende(c, datenbank);
        for (const String& t : f->zOhneNamensschluessel)
          Log(100, clMaroon, f->StatusLog(), "\tEindeutiger Schlüssel auf den Namen fehlt => " + t);
      } catch (const vcl::EHeadlessScript&) {
        throw;
      } catch (const std::exception& e) {
        Log(100, clRed, f->StatusLog(), String("\tNamensschlüssel nicht geprüft: ") + e.what());
      }
      if (k.Tables) c->GetTableNames(k.Tables->Items, false);
      if (k.Tables && k.TablesTitle) k.TablesTitle->Caption = "Tabellen (" + IntToStr(k.Tables->Items->Count) + "):";
      if (k.DatabaseName) k.DatabaseName->Text = f->zDBName;
      Screen->Cursor = crDefault;
      Application->ProcessMessages();
      ergebnis = true;
    }

    f->StatusBar()->Panels->Items[0]->Text = " Status: " + status + "   Zeit: " + ZeitStempel(12, "");
    if (k.MenuReset) k.MenuReset->Enabled = ergebnis;
    if (k.Reset) k.Reset->Visible = ergebnis;
    ZeigeSymbol(ergebnis ? f->iDBSymbol + 1 : f->iDBSymbol);
    Screen->Cursor = crDefault;
    return ergebnis;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (...) {
    const String ursache = Ursache();
    if (k.MenuReset) k.MenuReset->Enabled = false;
    if (k.Reset) k.Reset->Visible = false;
    ConnectButtons("Datenbank  &verbinden", true);
    if (k.Info) k.Info->Caption = "DB Verbindungsfehler!? - " + ZeitStempel(12, "");
    if (k.Info) k.Info->Font->Color = clRed;
    if (k.MenuConnect) k.MenuConnect->ImageIndex = f->iDBSymbol;
    Log(100, clRed, f->StatusLog(), "\tDatenbank >" + f->zDBName + "< Fehler!?" + ursache);
    Screen->Cursor = crDefault;
    if (!f->oCatchError)
      DatenMelden(Datenmeldung::Warnung("Form1 -> Datenbank Connect Fehler!", "FunktionDatenbank::DB_Connect"));
    return false;
  }
}

// ---- Settings ----------------------------------------------------------------------------------

namespace {

// The installation's default database password, used when kunde_db_editor.ini holds none; the
// shipped value unless the installation sets another one.
String& StandardPasswort() {
  static String value = "5183";
  return value;
}

}  // namespace

String DBStandardPasswort() { return StandardPasswort(); }
void SetDBStandardPasswort(const String& Passwort) { StandardPasswort() = Passwort; }

void DBEinstellungenLesen(const String& Datei, const String& Bankname,
                          const einstellung::Zeile<ConnectionState>& Fehlerschalter) {
  ProgramWindow* f = Program();
  TIniFile ini(Datei);
  f->zDBTreiber = ini.ReadString("Datenbank", "Datenbank", "MySQL");
  f->zDBHost = ini.ReadString("Datenbank", "Database", "localhost");
  f->zDBName = ini.ReadString("Datenbank", "Bankname", Bankname);
  f->oDBCompress = ini.ReadBool("Datenbank", "Compress", false);
  f->oDBLoginManu = ini.ReadBool("Datenbank", "LoginManu", false);
  f->oDBEncrypted = ini.ReadBool("Datenbank", "Encrypted", false);
  // A time-out of 0 or less would wait without limit: such a value gives the default.
  auto zeit = [&ini](const char* schluessel, int standard) {
    const int s = ini.ReadInteger("Datenbank", schluessel, standard);
    return s > 0 ? s : standard;
  };
  f->iDBZeitVerbinden = zeit("ZeitVerbinden", 10);
  f->iDBZeitLesen = zeit("ZeitLesen", 30);
  f->iDBZeitSchreiben = zeit("ZeitSchreiben", 30);
  f->zDBBenutzer = ini.ReadString("Datenbank", "Benutzer", "Kunde");
  const String gespeichert = ini.ReadString("Datenbank", "Passwort", "");
  f->zDBPasswort = gespeichert.empty() ? String() : Codierer(1, kCodiererDBPasswort, gespeichert);
  if (f->zDBPasswort.empty()) f->zDBPasswort = DBStandardPasswort();
  f->zHochkomma = ini.ReadString("Datenbank", "Hochkomma", "");
  f->zImportTrenn = ini.ReadString("Datenbank", "ImportTrenn", "|");
  einstellung::Lesen<ConnectionState>(ini, *f, {Fehlerschalter});
  f->zSonderAscii = ini.ReadString("SQL", "SonderAscii", "");
  f->zSQLBefehle = ini.ReadString("SQL", "SQLBefehle", "");
}

// ---- DB_ConnectPruefen -------------------------------------------------------------------------

bool DB_ConnectPruefen(int Modus) {
  ProgramWindow* f = Program();
  try {
    if (Modus == 5) return f->frm1_sqlConnect1 && f->frm1_sqlConnect1->Connected;
    if (Modus == 0) {
      if (!f->frm1_sqlConnect1 || !f->frm1_sqlConnect1->Connected) {
        f->ConnectCommand();
        Application->ProcessMessages();
        if (!f->frm1_sqlConnect1 || !f->frm1_sqlConnect1->Connected) {
          DatenMelden(Datenmeldung::Hinweis("Datenbankanbindung nicht erfolgreich!?\r\r=> " + f->zDBTreiber));
          return false;
        }
      }
    } else if (Modus == 1) {
      if (!f->frm1_sqlConnect2 || !f->frm1_sqlConnect2->Connected) {
        Screen->Cursor = crDefault;
        Application->ProcessMessages();
        const String db = f->frm1_sqlConnect2 ? String(f->frm1_sqlConnect2->Params->Values["Database"]) : String();
        DatenMelden(Datenmeldung::Hinweis("Datenbankanbindung nicht erfolgreich!?\r\r=> " + db));
        return false;
      }
    }
    return true;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (...) {
    if (TMenuItem* m = f->Connect().MenuConnect) m->Checked = false;
    Screen->Cursor = crDefault;
    Log(100, clRed, f->StatusLog(), "\tDatenbank -> " + f->zDBName + "< Fehler!?");
    if (!f->oCatchError)
      DatenMelden(Datenmeldung::Warnung("Form1 -> Datenbank Connect Fehler!", "FunktionDatenbank::DB_ConnectPruefen"));
    return false;
  }
}

// ---- DB_ConnectReset ---------------------------------------------------------------------------

bool DB_ConnectReset(int Tag, TButton* Button) {
  ProgramWindow* f = Program();
  try {
    Button->Tag = Tag;
    Button->Click();
    Application->ProcessMessages();
    Button->Tag = Tag;
    Button->Click();
    return true;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (...) {
    Log(100, clRed, f->StatusLog(), "\tDatenbank >" + f->zDBName + "< Fehler!?");
    if (!f->oCatchError)
      DatenMelden(
          Datenmeldung::Warnung("Form1 -> Datenbank Connect Reset Fehler?!", "FunktionDatenbank::DB_ConnectReset"));
    return false;
  }
}
