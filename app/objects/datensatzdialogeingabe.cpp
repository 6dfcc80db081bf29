// The record dialog's input panel: opened over a value cell, filled with choice texts from the
// choice files and (accessories) the database, and taken over into the shown record.
#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/objects/datensatzdialog.h"
#include "app/objects/programmzustand.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

void Hinweis(const String& text) { Application->MessageBox(text, "Information", MB_OK); }

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("datensatzdialogeingabe.cpp", {
});
// clang-format on

}  // namespace

String datenfeld::Bereinigt(const String& wert) {
  String s;
  for (char c : wert)
    if (c != '%' && c != '*' && c != '|' && c != '"' && c != '°') s += c;
  for (size_t p = s.find("~~~"); p != String::npos; p = s.find("~~~")) s.erase(p, 1);
  return s;
}

String datenfeld::FeldErsetzen(const String& rec, int nr, const String& wert) { return DateiPipe(2, nr, rec, wert); }

String TForm2::Auswahldatei(int iInd) const {
  const String nr = IntToStr(iInd);
  const String& ordner = objekte::Programm().zKonfigPfad;
  if (iTyp() == 10) return ordner + "Auswahltext_Auftrag_" + nr + ".txt";
  if (iTyp() == 11) return ordner + "Auswahltext_Zubehoer_" + nr + ".txt";
  return ordner + "Auswahltext_" + nr + ".txt";
}

void TForm2::Eingabe(bool offen) {
  for (TMenuItem* m : {frm2_MenuDatei, frm2_MenuBearbeiten, frm2_MenuNavigation}) m->Enabled = !offen;
  frm2_panNavi->Visible = !offen && iTyp() != 7;
}

void TForm2::frm2_grdDatenSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  Geschuetzt("frm2_grdDatenSelectCell", [&] {
    if (ACol == 0) {
      CanSelect = false;
      return;
    }
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    String wert;
    frm2_grdDatenGetEditText(frm2_grdDaten, ACol, ARow, wert);
  });
}

void TForm2::frm2_grdDatenGetEditText(TObject*, int ACol, int ARow, String& Value) {
  Geschuetzt("frm2_grdDatenGetEditText", [&] {
    if (ACol != 1) return;
    Value = "";
    const String wert = DateiPipe(1, ARow + 1, zData(), "!!");
    frm2_lblP_Col->Caption = IntToStr(ACol);
    frm2_lblP_Row->Caption = IntToStr(ARow);
    frm2_cbP_Eingabe->Hint = wert;
    const TRect zelle = frm2_grdDaten->CellRect(ACol, ARow);
    const bool debug = objekte::Programm().oDebug;
    frm2_panEingabe->SetBounds(frm2_grdDaten->Left() + zelle.Left, frm2_grdDaten->Top() + zelle.Top - 3,
                               debug ? 495 : 345, debug ? 67 : 27);
    frm2_btnP_OK->Default = true;
    frm2_btnP_Cancel->Cancel = true;
    frm2_btnBeenden->Cancel = false;
    frm2_grdDaten->Enabled = false;
    frm2_grdDaten->Repaint();
    frm2_tmrEingabe->Enabled = true;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
}

void TForm2::frm2_tmrEingabeTimer(TObject*) {
  Geschuetzt("frm2_tmrEingabeTimer", [&] {
    frm2_tmrEingabe->Enabled = false;
    frm2_clbOptionen->Visible = false;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    TStrings* items = frm2_cbP_Eingabe->Items;
    items->Clear();
    ProgramWindow& f = objekte::Programm();
    const int zeile = StrToIntDef(frm2_lblP_Row->Caption(), 0);
    const int iInd = zeile + 1;
    const String zFile = Auswahldatei(iInd);
    if (f.oDebug) Hinweis("Auswahl iTyp: " + IntToStr(iTyp()) + "\r\rZeile iInd: " + IntToStr(iInd));
    if ((iTyp() == 10 || iTyp() == 11) && FileExists(zFile)) items->LoadFromFile(zFile);
    if (iTyp() == 11 && oAuswahlNoDB && objekte::DatenbankVerbunden()) {
      const String q = f.zHochkomma;
      if (iInd == 1 || iInd == 2 || iInd == 4 || iInd == 13) {
        String sql;
        if (iInd == 1) sql = "SELECT * FROM " + QuoteIdentifier(f.zObjektTabelle);
        if (iInd == 2) sql = "SELECT * FROM " + QuoteIdentifier(f.zObjektTabelle + "typen");
        if (iInd == 4) sql = "SELECT * FROM `standorte`";
        if (iInd == 13) sql = "SELECT * FROM `anschlusstypen`";
        TStringList zeilen;
        DB_TabelleLesen(67, 0, sql, "|", &zeilen);
        for (int i = 0; i < zeilen.Count; ++i)
          if (!Trim(String(zeilen.Strings[i])).empty()) items->Add(zeilen.Strings[i]);
        if (f.oDebug)
          Hinweis("zMaske: " + sql + "\r\rErgebnis Anzahl in NeuData: " + IntToStr(zeilen.Count) + "\r\rzFile:\r=> " +
                  zFile);
      } else {
        items->Clear();
        if (FileExists(zFile))
          items->LoadFromFile(zFile);
        else
          items->Add("[keine Auswahl]");
        frm2_imgP_Editor->Hint = "Auswahldatei: " + zFile;
        const String sql = "SELECT * FROM auswahltexte WHERE " + q + "01_Auswahltext" + q + "=" +
                           EscapeLiteral(f.frm1_sqlConnect1, "Auswahltext_" + IntToStr(iInd)) + " LIMIT 1";
        const String ergebnis = DB_TabelleLesen(5, 0, sql, "|", f.StatusLog());
        const String text = DateiPipe(1, 3, ergebnis, "!!");
        if (f.oDebug) Hinweis("Dateiname KonfigOrdner zFile:\r=>" + zFile + "\r\rAuswahl aus DB zInh:\r" + text);
        String zInh = "|" + StringReplace(text, "\r", "|", rfReplaceAll) + "|";
        if (ergebnis == "sql_error") zInh = "|<SQL-Error?>|";
        if (zInh == "||") zInh = "|<keine Auswahl>|";
        for (int i = 0; i < 500; ++i) {
          const String e = DateiPipe(1, i, zInh, "!!");
          if (e.empty() && i > 1) break;
          if (!e.empty()) items->Add(e);
        }
      }
    }
    const String wert = DateiPipe(1, iInd, zData(), "!!");
    frm2_lblP_Text->Caption = wert;
    frm2_cbP_Eingabe->Text = wert;
    frm2_panEingabe->Visible = true;
    frm2_panEingabe->BringToFront();
    frm2_grdDaten->Enabled = false;
    frm2_grdDaten->Repaint();
    Eingabe(true);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    if (frm2_cbP_Eingabe->CanFocus()) frm2_cbP_Eingabe->SetFocus();
    frm2_cbP_Eingabe->SelectAll();
  });
}

void TForm2::frm2_cbP_EingabeChange(TObject*) {
  Geschuetzt("frm2_cbP_EingabeChange", [&] { frm2_cbP_Eingabe->Hint = frm2_cbP_Eingabe->Text; });
}

void TForm2::frm2_cbP_EingabeKeyPress(TObject*, char& Key) {
  if (Key == '%' || Key == '*' || Key == '|' || Key == '"' || Key == '°') Key = 0;
}

void TForm2::frm2_imgP_OKClick(TObject*) {
  Geschuetzt("frm2_imgP_OKClick", [&] {
    int r = 0;
    if (!TryStrToInt(Trim(frm2_lblP_Row->Caption()), r)) return;
    frm2_grdDaten->Cells[1][0] = datenfeld::FeldErsetzen(zData(), r + 1, datenfeld::Bereinigt(frm2_cbP_Eingabe->Text));
    frm2_grdDaten->Enabled = true;
    frm2_btnAuftragZubehoer->Enabled = true;
    oUebernommen = true;
    frm2_imgP_CancelClick(this);
  });
}

void TForm2::frm2_imgP_CancelClick(TObject*) {
  Geschuetzt("frm2_imgP_CancelClick", [&] {
    frm2_tmrEingabe->Enabled = false;
    frm2_btnP_OK->Default = false;
    frm2_btnP_Cancel->Cancel = false;
    frm2_btnBeenden->Cancel = true;
    frm2_panEingabe->Visible = false;
    frm2_grdDaten->EditorMode = false;  // the grid's own cell editor closes with the panel
    Eingabe(false);
    frm2_grdDaten->Enabled = true;
    frm2_grdDaten->Repaint();
    if (Visible && frm2_grdDaten->CanFocus()) frm2_grdDaten->SetFocus();
  });
}

void TForm2::frm2_imgP_EditorClick(TObject*) {
  Geschuetzt("frm2_imgP_EditorClick", [&] {
    const int iInd = StrToIntDef(Trim(frm2_lblP_Row->Caption()), 0) + 1;
    if (objekte::Programm().oDebug) Hinweis("Auswahl iTyp: " + IntToStr(iTyp()) + "\r\rZeile iInd: " + IntToStr(iInd));
    // The system's text editor on the choice file; a missing file is created empty to be filled.
    const String datei = Auswahldatei(iInd);
    if (!FileExists(datei)) {
      TStringList leer;
      leer.SaveToFile(datei);
    }
    GetLauncher().OpenDocument(datei);
  });
}

void TForm2::frm2_imgAdressenClick(TObject*) {
  Geschuetzt("frm2_imgAdressenClick", [&] {
    frm2_lblAdresse->Caption = "";
    if (Oeffner().Konfiguration) Oeffner().Konfiguration(2, 5);
    const String adresse = Trim(frm2_lblAdresse->Caption());
    if (adresse.empty()) return;
    auto feld = [&](int n) { return DateiPipe(1, n, adresse, "!!"); };
    String strasse = feld(4) + ", " + feld(7) + " " + feld(8);
    if (!feld(9).empty()) strasse += " / " + feld(9);
    String kontakt = feld(13);
    if (!feld(13).empty() && !feld(14).empty()) kontakt += " / ";
    kontakt += feld(14);
    String rec = zData();
    rec = DateiPipe(2, 1, rec, datenfeld::Bereinigt(feld(1)));
    rec = DateiPipe(2, 2, rec, datenfeld::Bereinigt(feld(2)));
    rec = DateiPipe(2, 4, rec, datenfeld::Bereinigt(strasse));
    rec = DateiPipe(2, 5, rec, datenfeld::Bereinigt(feld(10)));
    rec = DateiPipe(2, 6, rec, datenfeld::Bereinigt(kontakt));
    frm2_btnAuftragZubehoer->Enabled = true;
    oUebernommen = true;
    frm2_grdDaten->Cells[1][0] = rec;
    frm2_grdDaten->Repaint();
  });
}
