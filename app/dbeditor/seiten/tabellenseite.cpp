// The Tables page: databases and tables created, dropped, emptied, renamed and converted.
#include "app/dbeditor/seiten/tabellenseite.h"

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seitenbau.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/reports/exportformate.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

bool NameZulaessig(const String& Name) {
  return !Name.empty() && Name.size() <= 64 && Name.find('\0') == String::npos && Name.back() != ' ';
}

bool KollationZulaessig(const String& Kollation) {
  for (const char* k : kKollationen)
    if (Kollation == k) return true;
  return false;
}

String SqlDatenbankNeu(const String& Name) {
  return "CREATE DATABASE " + QuoteIdentifier(Name) + " DEFAULT CHARACTER SET latin1 COLLATE latin1_german1_ci";
}
String SqlDatenbankLoeschen(const String& Name) { return "DROP DATABASE " + QuoteIdentifier(Name); }
String SqlTabelleNeu(const String& Name, const String& Kollation) {
  return "CREATE TABLE " + QuoteIdentifier(Name) +
         " (`FELD_ID` INT NOT NULL AUTO_INCREMENT , PRIMARY KEY ( `FELD_ID` ) , UNIQUE (`FELD_ID`))"
         " ENGINE = InnoDB CHARACTER SET latin1 COLLATE " +
         Kollation;
}
String SqlTabelleLeeren(const String& Name) { return "TRUNCATE " + QuoteIdentifier(Name); }
String SqlTabelleLoeschen(const String& Name) { return "DROP TABLE " + QuoteIdentifier(Name); }
String SqlTabelleUmbenennen(const String& Datenbank, const String& Alt, const String& Neu) {
  return "RENAME TABLE " + QuoteIdentifier(Datenbank) + "." + QuoteIdentifier(Alt) + " TO " +
         QuoteIdentifier(Datenbank) + "." + QuoteIdentifier(Neu);
}
String SqlSpalteKonvertieren(const String& Tabelle, const String& Spalte, const String& Typ, bool Null,
                             const String& Default, const String& Kollation) {
  return "ALTER TABLE " + QuoteIdentifier(Tabelle) + " MODIFY " + QuoteIdentifier(Spalte) + " " + Typ +
         " CHARACTER SET latin1 COLLATE " + Kollation + (Null ? " NULL" : " NOT NULL") +
         (Default.empty() ? String() : " DEFAULT " + Default);
}

namespace {

// One line of the page's log (or the given one): stamped, with an empty line after it on request.
void Zeile3(TRichEdit* Log, TColor Farbe, const String& Text, bool Leerzeile = false) {
  TextRTF(Leerzeile ? 101 : 100, Farbe, 8, "Arial", 4, Log, Text);
}

bool InListe(TStrings* Liste, const String& Name) {
  for (int i = 0; i < Liste->Count; ++i)
    if (SameText(String(Liste->Strings[i]), Name)) return true;
  return false;
}

// The table as the list of the connected database spells it; "" when it is not listed.
String Gelistet(TStrings* Liste, const String& Name) {
  for (int i = 0; i < Liste->Count; ++i)
    if (SameText(String(Liste->Strings[i]), Name)) return Liste->Strings[i];
  return String();
}

// A name the page refuses: the message, and the edit focused with its text selected.
bool NameAbgelehnt(TCustomEdit* Feld, const String& Name) {
  if (NameZulaessig(Name)) return false;
  ShowMessage("Ungültiger Name (1 bis 64 Zeichen, ohne Leerzeichen am Ende).\r\r=> " + Name);
  if (Feld && Feld->CanFocus()) Feld->SetFocus();
  return true;
}

}  // namespace

TabellenSeite::TabellenSeite(TForm1& f) : f_(f) {
  using bau::Neu;
  TWinControl* s = f_.frm1_tabTabellen;
  Neu<TLabel>(&f_, s, "frm1_lbl3_Einrichtung", 8, 8, 250, 13)->Caption = "Funktionen für erste Einrichtung:";
  frm1_ed3_DBName = Neu<TEdit>(&f_, s, "frm1_ed3_DBName", 8, 26, 200, 21);
  frm1_ed3_DBName->Text = "Velorin_4";
  frm1_ed3_DBName->OnChange = [this](TObject* x) { frm1_ed3_DBNameChange(x); };
  frm1_ed3_DBName->OnKeyPress = [this](TObject*, char& k) { k = ASCII_Korrektur(0, k, ""); };
  frm1_btn3_DBAnlegen = Neu<TButton>(&f_, s, "frm1_btn3_DBAnlegen", 216, 24, 150, 25);
  frm1_btn3_DBAnlegen->Caption = "Datenbank neu anlegen";
  frm1_btn3_DBAnlegen->OnClick = [this](TObject* x) { frm1_btn3_DBAnlegenClick(x); };
  frm1_btn3_DBLoesch = Neu<TButton>(&f_, s, "frm1_btn3_DBLoesch", 372, 24, 120, 25);
  frm1_btn3_DBLoesch->Caption = "DBank lös&chen";
  frm1_btn3_DBLoesch->OnClick = [this](TObject* x) { frm1_btn3_DBLoeschClick(x); };
  frm1_cb3_TabelleName = Neu<TComboBox>(&f_, s, "frm1_cb3_TabelleName", 8, 60, 200, 21);
  frm1_cb3_TabelleName->Sorted = true;
  frm1_cb3_TabelleName->OnChange = [this](TObject* x) { frm1_cb3_TabelleNameChange(x); };
  frm1_btn3_TabelleNeu = Neu<TButton>(&f_, s, "frm1_btn3_TabelleNeu", 216, 58, 120, 25);
  frm1_btn3_TabelleNeu->Caption = "Tabelle anlegen";
  frm1_btn3_TabelleNeu->OnClick = [this](TObject* x) { frm1_img3_NeuTabelleClick(x); };
  frm1_btn3_TabelleLoe = Neu<TButton>(&f_, s, "frm1_btn3_TabelleLoe", 342, 58, 120, 25);
  frm1_btn3_TabelleLoe->Caption = "Tabelle löschen";
  frm1_btn3_TabelleLoe->OnClick = [this](TObject* x) { frm1_btn3_TabelleLoeClick(x); };
  frm1_btn3_TabelleLeer = Neu<TButton>(&f_, s, "frm1_btn3_TabelleLeer", 468, 58, 120, 25);
  frm1_btn3_TabelleLeer->Caption = "Tabelle l&eeren";
  frm1_btn3_TabelleLeer->OnClick = [this](TObject* x) { frm1_btn3_TabelleLeerClick(x); };
  Neu<TLabel>(&f_, s, "frm1_lbl3_Reorganisation", 8, 96, 250, 13)->Caption = "Funktionen für Reorganisation:";
  frm1_ed3_TabelleName = Neu<TEdit>(&f_, s, "frm1_ed3_TabelleName", 8, 114, 200, 21);
  frm1_ed3_TabelleName->Text = "<neuer Name>";
  frm1_ed3_TabelleName->OnChange = [this](TObject* x) { frm1_ed3_TabelleNameChange(x); };
  frm1_btn3_TabelleName = Neu<TButton>(&f_, s, "frm1_btn3_TabelleName", 216, 112, 140, 25);
  frm1_btn3_TabelleName->Caption = "Tabelle umbenennen";
  frm1_btn3_TabelleName->Enabled = false;
  frm1_btn3_TabelleName->OnClick = [this](TObject* x) { frm1_btn3_TabelleNameClick(x); };
  frm1_cb3_Kollation = Neu<TComboBox>(&f_, s, "frm1_cb3_Kollation", 8, 146, 200, 21);
  frm1_cb3_Kollation->Style = csDropDownList;
  for (const char* k : kKollationen) frm1_cb3_Kollation->Items->Add(k);
  frm1_cb3_Kollation->ItemIndex = 1;
  frm1_cb3_Kollation->OnChange = [this](TObject*) { frm1_btn3_Kollation->Enabled = true; };
  frm1_btn3_Kollation = Neu<TButton>(&f_, s, "frm1_btn3_Kollation", 216, 144, 140, 25);
  frm1_btn3_Kollation->Caption = "Kollation übernehmen";
  frm1_btn3_Kollation->Enabled = false;
  frm1_btn3_Kollation->OnClick = [this](TObject*) {
    if (KollationZulaessig(frm1_cb3_Kollation->Text)) f_.zKollation = frm1_cb3_Kollation->Text;
    frm1_btn3_Kollation->Enabled = false;
  };
  frm1_btnKonvert = Neu<TButton>(&f_, s, "frm1_btnKonvert", 362, 144, 120, 25);
  frm1_btnKonvert->Caption = "Kon&vertieren";
  frm1_btnKonvert->OnClick = [this](TObject* x) { frm1_btnKonvertClick(x); };
  Neu<TLabel>(&f_, s, "frm1_lbl3_Status", 8, 180, 250, 13)->Caption = "Fortschritt und Status:";
  frm1_rtf3_Status = Neu<TRichEdit>(&f_, s, "frm1_rtf3_Status", 8, 198, 780, 180);
  frm1_rtf3_Status->ReadOnly = true;
  frm1_rtf3_Status->WordWrap = false;
  frm1_rtf3_Status->OnDblClick = [this](TObject* x) { frm1_img3_ExportClick(x); };

  // The symbols beside the buttons they stand for, and the log's tools above it.
  frm1_img3_DBAnlegen = kit::NeuesSymbol(&f_, s, "frm1_img3_DBAnlegen", 498, 28, 60, "Datenbank neu anlegen",
                                         [this](TObject* x) { frm1_btn3_DBAnlegenClick(x); });
  frm1_img3_DBAnlegen->Enabled = false;  // the database is created by its button only
  frm1_img3_DBLoesch = kit::NeuesSymbol(&f_, s, "frm1_img3_DBLoesch", 520, 28, 61, "Vorhandene Datenbank löschen",
                                        [this](TObject* x) { frm1_btn3_DBLoeschClick(x); });
  frm1_img3_NeuTabelle = kit::NeuesSymbol(&f_, s, "frm1_img3_NeuTabelle", 594, 62, 60, "Tabelle neu anlegen",
                                          [this](TObject* x) { frm1_img3_NeuTabelleClick(x); });
  frm1_img3_SchereTabNeu = kit::NeuesSymbol(&f_, s, "frm1_img3_SchereTabNeu", 616, 62, 61, "Vorhandene Tabelle löschen",
                                            [this](TObject* x) { frm1_btn3_TabelleLoeClick(x); });
  frm1_img3_SchereTabAkt = kit::NeuesSymbol(&f_, s, "frm1_img3_SchereTabAkt", 362, 116, 62, "Textangabe löschen",
                                            [this](TObject* x) { frm1_img3_SchereTabAktClick(x); });
  frm1_img3_SchereTabAkt->Visible = false;
  frm1_img3_Export = kit::NeuesSymbol(&f_, s, "frm1_img3_Export", 720, 178, 109, "Exportieren",
                                      [this](TObject* x) { frm1_img3_ExportClick(x); });
  frm1_img3_Schere = kit::NeuesSymbol(&f_, s, "frm1_img3_Schere", 746, 178, 62, "Anzeige löschen",
                                      [this](TObject* x) { frm1_img3_SchereClick(x); });
  frm1_img3_Hilfe = kit::NeuesSymbol(&f_, s, "frm1_img3_Hilfe", 772, 178, 19, "Online Hilfe",
                                     [this](TObject* x) { frm1_img3_HilfeClick(x); });
  // Shown by the name edits' rules once a connect has filled them.
  for (TImage* b : {frm1_img3_DBAnlegen, frm1_img3_DBLoesch, frm1_img3_SchereTabNeu}) b->Visible = false;
  frm1_img3_NeuTabelle->Enabled = false;
}

void TabellenSeite::frm1_img3_ExportClick(TObject*) {
  RunGuarded("TForm1::frm1_img3_ExportClick()", [&] {
    const String datei = f_.zTempPfad + "Export_Funktion_Status.rtf";
    frm1_rtf3_Status->Lines->SaveToFile(datei);
    Exportieren(40, 2, "", datei);
  });
}

void TabellenSeite::frm1_img3_SchereClick(TObject*) {
  RunGuarded("TForm1::frm1_img3_SchereClick()", [&] { frm1_rtf3_Status->Clear(); });
}

void TabellenSeite::frm1_img3_HilfeClick(TObject*) {
  RunGuarded("TForm1::frm1_img3_HilfeClick()", [&] { HilfeFunktion(1, 0, "Reiter Tabellen", ""); });
}

void TabellenSeite::frm1_img3_SchereTabAktClick(TObject*) {
  RunGuarded("TForm1::frm1_img3_SchereTabAktClick()", [&] { frm1_ed3_TabelleName->Text = "<neuer Name>"; });
}

void TabellenSeite::TabellenAuffuellen() {
  frm1_cb3_TabelleName->Items->Assign(f_.frm1_lb2_Tabellen->Items);
  frm1_ed3_DBName->Text = f_.Connected() ? f_.zDBName : String();
  if (frm1_cb3_TabelleName->Items->Count > 0) {
    frm1_cb3_TabelleName->ItemIndex = 0;
    frm1_cb3_TabelleNameChange(nullptr);
  }
}

void TabellenSeite::frm1_ed3_DBNameChange(TObject*) {
  RunGuarded("TForm1::frm1_ed3_DBNameChange()", [&] {
    const String name = AnsiLowerCase(Trim(frm1_ed3_DBName->Text()));
    const bool gleich = name == AnsiLowerCase(f_.zDBName);
    frm1_btn3_DBAnlegen->Enabled = !name.empty() && !gleich;
    frm1_btn3_DBLoesch->Enabled = !name.empty();
    // The symbols stand for a database other than the connected one.
    if (frm1_img3_DBAnlegen) frm1_img3_DBAnlegen->Visible = !name.empty() && !gleich;
    if (frm1_img3_DBLoesch) frm1_img3_DBLoesch->Visible = !name.empty() && !gleich;
  });
}

void TabellenSeite::frm1_cb3_TabelleNameChange(TObject*) {
  RunGuarded("TForm1::frm1_cb3_TabelleNameChange()", [&] {
    const String name = Trim(frm1_cb3_TabelleName->Text());
    const bool da = InListe(frm1_cb3_TabelleName->Items, name);
    frm1_btn3_TabelleNeu->Enabled = !name.empty() && !da;
    frm1_btn3_TabelleLoe->Enabled = da;
    frm1_btn3_TabelleLeer->Enabled = da;
    if (frm1_img3_NeuTabelle) frm1_img3_NeuTabelle->Enabled = !name.empty();
    if (frm1_img3_SchereTabNeu) frm1_img3_SchereTabNeu->Visible = da;
    frm1_ed3_TabelleNameChange(nullptr);
  });
}

void TabellenSeite::frm1_ed3_TabelleNameChange(TObject*) {
  const String neu = Trim(frm1_ed3_TabelleName->Text());
  const String alt = frm1_cb3_TabelleName->Text;
  const bool neuerName = neu != "<neuer Name>" && !neu.empty() && neu != alt && !alt.empty();
  frm1_btn3_TabelleName->Enabled = neuerName;
  if (frm1_img3_SchereTabAkt) frm1_img3_SchereTabAkt->Enabled = neuerName;
}

void TabellenSeite::frm1_btn3_DBAnlegenClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_DBAnlegenClick()", [&] {
    if (!Sicherheit(1, 40, "")) return;
    const String name = Trim(frm1_ed3_DBName->Text());
    if (name.empty()) {
      ShowMessage("Bitte geben Sie erst eine neue Bezeichnung an.");
      return;
    }
    if (NameAbgelehnt(frm1_ed3_DBName, name)) return;
    if (!kit::Frage("Wollen Sie die Datenbank >" + name + " wirklich neu anlegen?<", "Sicherheitsabfrage",
                    MB_ICONQUESTION))
      return;
    Zeile3(frm1_rtf3_Status, clBlue, "\tDatenbank anlegen:\t" + name);
    const bool ok = DB_TabelleFunktionen(1, "<keine>", SqlDatenbankNeu(name), frm1_rtf3_Status) == 1;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (ok) {
      Zeile3(frm1_rtf3_Status, clGreen, "\tDatenbank angelegt:\tErfolgreich", true);
    } else {
      Zeile3(frm1_rtf3_Status, clRed, "\tDatenbank anlegen:\tNicht erfolgreich!?", true);
      ShowMessage("Neue Datenbank >" + name +
                  "< ist nicht angelegt worden.\r\rBenutzen Sie ein Tool wie "
                  "myPhpAdmin und prüfen Sie,\rob die Datenbank doch (schon) existiert.");
    }
  });
}

void TabellenSeite::frm1_btn3_DBLoeschClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_DBLoeschClick()", [&] {
    if (!Sicherheit(1, 40, "")) return;
    const String name = Trim(frm1_ed3_DBName->Text());
    if (name.empty()) {
      ShowMessage("Bitte geben Sie erst eine gütlige Bezeichnung an.");
      return;
    }
    if (NameAbgelehnt(frm1_ed3_DBName, name)) return;
    if (!kit::Frage("Wollen Sie die Datenbank >" + name + " wirklich KOMPLETT löschen!?<", "Sicherheitsabfrage",
                    MB_ICONERROR))
      return;
    Zeile3(frm1_rtf3_Status, clBlue, "\tDatenbank löschen:\t" + name);
    const bool ok = DB_TabelleFunktionen(1, "<keine>", SqlDatenbankLoeschen(name), frm1_rtf3_Status) == 1;
    DB_ConnectReset(1, f_.frm1_btn2_dbConnect);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (ok) {
      Zeile3(frm1_rtf3_Status, clGreen, "\tDatenbank löschen:\tErfolgreich", true);
      if (f_.Connected()) f_.frm1_btn2_dbConnectClick(nullptr);
    } else {
      Zeile3(frm1_rtf3_Status, clRed, "\tDatenbank löschen:\tNicht erfolgreich!?", true);
      ShowMessage("Vorhandene Datenbank >" + name +
                  "< ist nicht gelöscht worden.\r\rBenutzen Sie ein Tool wie "
                  "myPhpAdmin und prüfen Sie,\rob die Datenbank tatsächlich noch existiert.");
    }
  });
}

void TabellenSeite::frm1_img3_NeuTabelleClick(TObject*) {
  RunGuarded("TForm1::frm1_img3_NeuTabelleClick()", [&] {
    if (!Sicherheit(1, 10, "")) return;
    const String name = Trim(frm1_cb3_TabelleName->Text());
    if (name.empty() || InListe(frm1_cb3_TabelleName->Items, name)) {
      ShowMessage("Bitte geben Sie einen anderen/neuen Tabellennamen an.\r\r=> " + name);
      frm1_btn3_TabelleNeu->Enabled = false;
      if (frm1_cb3_TabelleName->CanFocus()) frm1_cb3_TabelleName->SetFocus();
      frm1_cb3_TabelleName->SelectAll();
      return;
    }
    if (!NameZulaessig(name)) {
      ShowMessage("Ungültiger Name (1 bis 64 Zeichen, ohne Leerzeichen am Ende).\r\r=> " + name);
      return;
    }
    if (!kit::Frage("Wollen Sie wirkich die Tabelle >" + name + "< neu anlegen?", "Tabelle neu anlegen", MB_ICONWARNING,
                    false))
      return;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    Zeile3(frm1_rtf3_Status, clBlue, "\tTabelle neu:\t" + name);
    const String kollation = KollationZulaessig(f_.zKollation) ? f_.zKollation : String("latin1_general_ci");
    DB_TabelleFunktionen(1, name, SqlTabelleNeu(name, kollation), frm1_rtf3_Status);
    DB_TabelleFunktionen(1, name, "ALTER TABLE " + QuoteIdentifier(name) + " DROP PRIMARY KEY", frm1_rtf3_Status);
    DB_TabelleFunktionen(1, name, "ALTER TABLE " + QuoteIdentifier(name) + " ADD INDEX ( `FELD_ID` )",
                         frm1_rtf3_Status);
    DB_ConnectReset(1, f_.frm1_btn2_dbConnect);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    const int i = frm1_cb3_TabelleName->Items->IndexOf(name);
    if (i >= 0) {
      Zeile3(frm1_rtf3_Status, clGreen, "\tTabelle neu anlegen:\tErfolgreich", true);
      frm1_cb3_TabelleName->ItemIndex = i;
    } else {
      Zeile3(frm1_rtf3_Status, clRed, "\tTabelle neu anlegen:\tNicht erfolgreich!?", true);
      ShowMessage("Neue Tabelle >" + name +
                  "< noch nicht\rin der Auswahl enthalten.\r\rBenutzen Sie ein Tool wie "
                  "myPhpAdmin und prüfen Sie,\rob die Tabelle bereits in der Datenbank existiert.");
    }
  });
}

void TabellenSeite::frm1_btn3_TabelleLeerClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_TabelleLeerClick()", [&] {
    if (!Sicherheit(1, 13, "")) return;
    const int anfrage = frm1_btn3_TabelleLeer->Tag;
    const String hinweis = frm1_btn3_TabelleLeer->Hint;
    frm1_btn3_TabelleLeer->Tag = 0;
    frm1_btn3_TabelleLeer->Hint = "";
    String tabelle;
    TRichEdit* log = frm1_rtf3_Status;
    if (anfrage == 0) tabelle = frm1_cb3_TabelleName->Text;
    if (anfrage == 1) {
      tabelle = hinweis;
      log = f_.frm1_rtf4_Status;
    }
    if (tabelle.empty()) {
      frm1_btn3_TabelleLoe->Enabled = false;
      frm1_btn3_TabelleLeer->Enabled = false;
      return;
    }
    // Only a table of the connected database's list, as it is spelt there.
    if (Gelistet(frm1_cb3_TabelleName->Items, tabelle).empty()) {
      ShowMessage("Es können nur Tabellen aus der Auswahlliste geleert werden.\r\r=> " + tabelle);
      return;
    }
    tabelle = Gelistet(frm1_cb3_TabelleName->Items, tabelle);
    if (!(anfrage == 1 && f_.oImAbfrageAuto) &&
        !kit::Frage("Wollen Sie wirklich den Inhalt der Tabelle >" + tabelle + "<\rleeren!?", "Tabelle leeren",
                    MB_ICONERROR, anfrage != 1))
      return;
    Zeile3(log, clBlue, "\tTabelle leeren:\t" + tabelle);
    const bool ok = DB_TabelleFunktionen(1, tabelle, SqlTabelleLeeren(tabelle), log) == 1;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (ok) {
      Zeile3(log, clGreen, "\tTabelle leeren:\tErfolgreich", true);
    } else {
      Zeile3(log, clRed, "\tTabelle leeren:\tNicht erfolgreich!?", true);
      ShowMessage("Vorhandene Tabelle >" + tabelle +
                  "< ist nicht geleert worden.\r\rBenutzen Sie ein Tool wie "
                  "myPhpAdmin und prüfen Sie,\rob die Daten in der Tabelle tatsächlich noch existieren.");
    }
  });
}

void TabellenSeite::frm1_btn3_TabelleLoeClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_TabelleLoeClick()", [&] {
    if (!Sicherheit(1, 12, "")) return;
    const String text = frm1_cb3_TabelleName->Text;
    if (text.empty()) {
      frm1_btn3_TabelleLoe->Enabled = false;
      frm1_btn3_TabelleLeer->Enabled = false;
      return;
    }
    const String tabelle = Gelistet(frm1_cb3_TabelleName->Items, text);
    if (tabelle.empty()) {
      ShowMessage("Es können nur Tabellen aus der Auswahlliste gelöscht werden.\r\r=> " + text);
      return;
    }
    if (!kit::Frage("Wollen Sie wirklich die Tabelle >" + tabelle + "<\rKOMPLETT mit Inhalt löschen!?",
                    "Tabelle löschen", MB_ICONERROR))
      return;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    Zeile3(frm1_rtf3_Status, clBlue, "\tTabelle löschen:\t" + tabelle);
    DB_TabelleFunktionen(1, tabelle, SqlTabelleLoeschen(tabelle), frm1_rtf3_Status);
    DB_ConnectReset(1, f_.frm1_btn2_dbConnect);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (frm1_cb3_TabelleName->Items->IndexOf(tabelle) < 0) {
      Zeile3(frm1_rtf3_Status, clGreen, "\tTabelle löschen:\tErfolgreich", true);
    } else {
      Zeile3(frm1_rtf3_Status, clRed, "\tTabelle löschen:\tNicht erfolgreich!?", true);
      ShowMessage("Vorhandene Tabelle >" + tabelle +
                  "< ist immer noch\rin der Auswahl enthalten.\r\rBenutzen Sie "
                  "ein Tool wie myPhpAdmin und prüfen Sie,\rob die Tabelle tatsächlich noch in der Datenbank "
                  "existiert.");
    }
  });
}

void TabellenSeite::frm1_btn3_TabelleNameClick(TObject*) {
  RunGuarded("TForm1::frm1_btn3_TabelleNameClick()", [&] {
    if (!Sicherheit(1, 11, "")) return;
    const String neu = Trim(frm1_ed3_TabelleName->Text());
    const String alt = Gelistet(frm1_cb3_TabelleName->Items, frm1_cb3_TabelleName->Text).empty()
                           ? String(frm1_cb3_TabelleName->Text)
                           : Gelistet(frm1_cb3_TabelleName->Items, frm1_cb3_TabelleName->Text);
    bool umbenannt = false;
    if (alt.empty()) {
    } else if (!InListe(frm1_cb3_TabelleName->Items, alt)) {
      ShowMessage("Es können nur Tabellen aus der Auswahlliste umbenannt werden.\r\r=> " + alt);
    } else if (neu == "<Neuer Name>" || neu == "<neuer Name>" || neu.empty() || neu == alt) {
      ShowMessage("Bitte geben Sie einen anderen Tabellennamen an.\r\r=> " + alt);
    } else if (!NameAbgelehnt(frm1_ed3_TabelleName, neu)) {
      if (!kit::Frage("Wollen Sie wirkich die Tabelle umbenennen!?\r\rAktueller Tabellenname\t: " + alt +
                          "\rNeuer Tabellenname    \t: " + neu + "\r",
                      "Tabelle neu anlegen", MB_ICONWARNING))
        return;
      Screen->Cursor = crHourGlass;
      Application->ProcessMessages();
      const String sql = SqlTabelleUmbenennen(f_.zDBName, alt, neu);
      Zeile3(frm1_rtf3_Status, clNavy, "\tTabelle umbenennen: " + alt + " => " + neu);
      TextRTF(1, clBlue, 8, "Arial", 4, frm1_rtf3_Status, "\tSQL-Befehl: " + sql);
      f_.frm1_sqlQuery1->SQLConnection = f_.frm1_sqlConnect1;
      f_.frm1_sqlQuery1->SQL->Text = sql;
      f_.frm1_sqlQuery1->ExecSQL();
      f_.oSpaltenCache = true;
      f_.frm1_btn2_dbConnectClick(nullptr);
      f_.frm1_btn2_dbConnectClick(nullptr);
      Screen->Cursor = crDefault;
      umbenannt = true;
    }
    if (umbenannt) return;
    frm1_btn3_TabelleName->Enabled = false;
    if (frm1_ed3_TabelleName->CanFocus()) frm1_ed3_TabelleName->SetFocus();
  });
}

void TabellenSeite::frm1_btnKonvertClick(TObject*) {
  RunGuarded("TForm1::frm1_btnKonvertClick()", [&] {
    const String tabelle = Gelistet(frm1_cb3_TabelleName->Items, frm1_cb3_TabelleName->Text);
    const String kollation = f_.zKollation;
    if (tabelle.empty() || !KollationZulaessig(kollation)) {
      ShowMessage("Es können nur Tabellen aus der Auswahlliste konvertiert werden.\r\r=> " + tabelle);
      return;
    }
    if (!kit::Frage("Wollen Sie wirklich alle Felder der Tabelle >" + tabelle + "<\rin die Kollation >" + kollation +
                        "< konvertieren (Convert)!?\r\rWir empfehlen, vorher die Tabelle komplett zu sichern.",
                    "Sicherheitsabfrage", MB_ICONERROR))
      return;
    // The columns with their type, NULL rule, default and collation; only character columns change.
    struct Spalte {
      String name, typ, standard;
      bool null, zeichen, hatStandard;
    };
    std::vector<Spalte> spalten;
    {
      TSQLQuery q;
      q.SQLConnection = f_.frm1_sqlConnect1;
      q.SQL->Text = "SHOW FULL COLUMNS FROM " + QuoteIdentifier(tabelle);
      q.Open();
      for (; !q.Eof; q.Next())
        spalten.push_back({q.FieldByName("Field")->AsString, q.FieldByName("Type")->AsString,
                           q.FieldByName("Default")->AsString, q.FieldByName("Null")->AsString == "YES",
                           !q.FieldByName("Collation")->IsNull, !q.FieldByName("Default")->IsNull});
    }
    for (size_t i = f_.oIndex1 ? 1 : 0; i < spalten.size() && i < 998; ++i) {
      Application->ProcessMessages();
      const Spalte& s = spalten[i];
      if (!s.zeichen) continue;
      const String standard = s.hatStandard ? EscapeLiteral(f_.frm1_sqlConnect1, s.standard) : String();
      const String sql = SqlSpalteKonvertieren(tabelle, s.name, s.typ, s.null, standard, kollation);
      if (f_.oDebug && i < 2) ShowMessage("zMaske Convert: \r\r=> " + sql);
      const bool ok = DB_TabelleFunktionen(1, "0", sql, frm1_rtf3_Status) == 1;
      Zeile3(frm1_rtf3_Status, ok ? clGray : clRed, String("\tConvert erfolgt: ") + (ok ? "OK" : "NOT "), true);
    }
  });
}

}  // namespace dbeditor
