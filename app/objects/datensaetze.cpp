// Record operations on the current object type: show the current list row on the device tab,
// return the shown record, confirm a change, find a record by name, clean a new name, and write or
// delete a record with its journal line.
#include "app/objects/datensaetze.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/literale.h"
#include "app/foundation/pipe.h"
#include "app/objects/geraeteanzeige.h"
#include "app/objects/programmzustand.h"
#include "app/objects/schrankadresse.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace {

const char* const kSystemeintrag = "__Systemeintrag__";
const char* const kGeraeteport = "[Geräteport]";
const String kFehler[] = {"sql_error", "db_fehler", "sql_befehl?"};

ProgramWindow& F() { return objekte::Programm(); }

void Meldung(const String& text) { Application->MessageBox(text, "Information", MB_OK | MB_ICONINFORMATION); }

// Runs a control's click handler as a click would; a control that does not exist is passed over.
void Klicken(const char* name, int tag = -1) {
  auto* c = Element<TControl>(F().Window(), name);
  if (!c) return;
  if (tag >= 0) c->Tag = tag;
  if (c->OnClick) c->OnClick(c);
}

TStringGrid* Liste() { return objekte::Host().Geraeteliste(); }

// The stored form of a record: "\" becomes character 166, then trimmed.
String Speicherform(const String& rec) {
  String s = rec;
  std::replace(s.begin(), s.end(), '\\', static_cast<char>(166));
  return Trim(s);
}

// Reads one object record by name ("" when none; "sql_error" etc. passed through).
String DatensatzLesen(const String& name) {
  ProgramWindow& f = F();
  const String sql = "SELECT * FROM " + QuoteIdentifier(f.zObjektTabelle) +
                     " WHERE `01_Name` = " + EscapeLiteral(f.frm1_sqlConnect1, name) + " LIMIT 1";
  return DB_TabelleLesen(55, 0, sql, "|", f.StatusLog());
}

// The linked device's record for a LINK entry: read by name, with CR and LF as 143 and 144.
String VerknuepfterDatensatz(const String& name) {
  if (!objekte::DatenbankVerbunden()) {
    String s = "||";
    for (int i = 0; i < 15; ++i) s += "<kein DB Connect>|";
    return s;
  }
  String rec = DatensatzLesen(name);
  if (rec.find("sql_error") != String::npos) {
    String s = "||";
    for (int i = 0; i < 15; ++i) s += "<SQL_Error>|";
    return s;
  }
  rec = Trim(StringReplace(rec, "\r", String(1, char(143)), rfReplaceAll));
  rec = Trim(StringReplace(rec, "\n", String(1, char(144)), rfReplaceAll));
  if (F().oDebug) F().Window()->Caption = "Funktionen::DatenAktuell\r\rzDataS aus DB: " + rec;
  return rec;
}

// Fills an orders or accessories grid from a sub-record list field; returns the entries placed.
// Every stored entry gets a row: the grid grows beyond its limit rather than drop entries, which
// the next save would lose.
int Unterliste(TStringGrid* grid, const String& feld, bool links) {
  const String liste = StringReplace(Trim(feld) + "|", "~~~", "|", rfReplaceAll);
  const int felder = static_cast<int>(std::count(liste.begin(), liste.end(), '|'));
  int zeile = 0;
  for (int i = 1; i <= felder; ++i) {
    String eintrag = Trim(DateiPipe(1, i, liste, ""));
    if (eintrag.empty()) continue;
    eintrag = StringReplace(eintrag, "°", "|", rfReplaceAll);
    if (links && DateiPipe(1, 20, eintrag, "!!") == "LINK") {
      const String ziel = VerknuepfterDatensatz(DateiPipe(1, 1, eintrag, "!!"));
      const int quelle[] = {2, 3, 4, 15, 12};
      for (int k = 0; k < 5; ++k) eintrag = DateiPipe(2, k + 2, eintrag, DateiPipe(1, quelle[k], ziel, "!!"));
    }
    if (++zeile >= grid->RowCount) grid->RowCount = zeile + 1;
    grid->Cells[0][zeile] = eintrag;
  }
  return zeile;
}

void GridLeeren(TStringGrid* grid, int anzahl) {
  grid->Visible = false;
  grid->RowCount = anzahl + 1;
  grid->Row = 1;
  grid->TopRow = 1;
  for (int r = 1; r < grid->RowCount; ++r) grid->Cells[0][r] = "";
}

String Anzeigen(const String& nameAllgemein) {
  ProgramWindow& f = F();
  GeraeteAnzeige& reiter = objekte::Anzeige();
  DeviceListOptions& o = objekte::Host().Geraetelistenoptionen();
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  if (o.iAuftragAnz < 10) o.iAuftragAnz = 10;
  if (o.iZubehoerAnz < 10) o.iZubehoerAnz = 10;

  reiter.frm1_lblGeraet->Caption = "";
  f.StatusBar()->Panels->Items[0]->Text = " Aktuelle " + f.zObjektMehrzahl + "daten: " + nameAllgemein;
  GridLeeren(reiter.frm1_grd4_Auftrag, o.iAuftragAnz);
  reiter.frm1_mem5_Bemerkung->Clear();
  if (reiter.frm1_mem5_Bemerkung->OnChange) reiter.frm1_mem5_Bemerkung->OnChange(reiter.frm1_mem5_Bemerkung);
  reiter.frm1_rtf6_Zustaendig->Clear();
  reiter.frm1_rtf6_Zustaendig->PlainText = false;
  GridLeeren(reiter.frm1_grd7_Zubehoer, o.iZubehoerAnz);
  reiter.frm1_mem8_Historie->Clear();

  TStringGrid* liste = Liste();
  const int r = liste->Row;
  if (r < 1) {
    Screen->Cursor = crDefault;
    Meldung("Index falsch iRow: " + IntToStr(r));
    return "error";
  }
  String rec = liste->Cells[0][r];
  const String name = DateiPipe(1, 1, rec, "!!");

  if (objekte::DatenbankVerbunden() && o.oAktAusDB) {
    const String neu = DatensatzLesen(name);
    if (!neu.empty() && neu != kFehler[0] && neu != kFehler[1] && neu != kFehler[2]) {
      rec = neu;
      liste->Cells[0][r] = rec;
      liste->Repaint();
    }
    if (f.oDebug) Meldung("Rückgabe in zDB: \r=> " + neu + "\r\rzMaske: SELECT * FROM " + f.zObjektTabelle);
  }
  if (name == kSystemeintrag) rec = DateiPipe(2, 61, rec, "Systemschutz");

  reiter.frm1_grdGeraet->Cells[1][0] = rec;
  reiter.frm1_grdGeraet->Repaint();
  o.zLastGeraet = name;
  reiter.frm1_txt_Geraet->Caption = name;
  reiter.frm1_lblGeraet->Caption = name;
  reiter.frm1_edUndo->Text = rec;
  reiter.frm1_edUndo->Hint = rec;

  const int auftraege = Unterliste(reiter.frm1_grd4_Auftrag, DateiPipe(1, 56, rec, ""), false);
  reiter.iSortAuftrag = 1;
  reiter.oSortAuftrag = true;
  reiter.frm1_grd4_Auftrag->Visible = true;

  const String zubehoer = DateiPipe(1, 57, rec, "");
  reiter.frm1_panGeraLinks->Visible = zubehoer.find("°LINK°") != String::npos;
  if (f.oDebug) Meldung("Gerät: " + name + "\r\rZubehör:\r\r" + zubehoer);
  const int teile = Unterliste(reiter.frm1_grd7_Zubehoer, zubehoer, true);
  reiter.iSortZubehoer = 1;
  reiter.oSortZubehoer = true;
  reiter.frm1_grd7_Zubehoer->Visible = true;

  reiter.frm1_mem5_Bemerkung->Text = DateiPipe(1, 58, rec, "");
  String zust = DateiPipe(1, 59, rec, "");
  if (zust == "\r" || zust == "\n" || zust == " ") zust = "";
  if (!zust.empty()) {
    if (auto* s = dynamic_cast<TRichEditStrings*>(reiter.frm1_rtf6_Zustaendig->Lines)) s->LoadFromString(zust);
    reiter.frm1_rtf6_Zustaendig->Lines->Add("");
  }
  if (f.oDebug) {
    reiter.frm1_lbl6_Inhalt->Caption = "Inhalt: >" + zust + "<";
    reiter.frm1_lbl6_Inhalt->Hint = ">" + zust + "<";
  }
  reiter.frm1_mem8_Historie->Text = DateiPipe(1, 60, rec, "");
  Application->ProcessMessages();
  Klicken("frm1_btn2_Aktuell");
  Klicken("frm1_btn9_Aktuell");

  // Racks of the socket and the patches; a socket on another device's port takes that device's.
  reiter.frm1_cb3_Schrank->Items->Clear();
  const String gezeigt = reiter.frm1_grdGeraet->Cells[1][0];
  auto patches = [](const String& r) { return "|" + DateiPipe(1, 9, r, "!!") + "|" + DateiPipe(1, 8, r, "!!") + "|"; };
  String text = patches(gezeigt);
  String anderes;
  const size_t mark = text.find(kGeraeteport);
  if (mark != String::npos) {
    const String teil = "|" + StringReplace(Trim(text.substr(mark)), ":", "|", rfReplaceAll);
    anderes = DateiPipe(1, 2, teil, "");
    if (!anderes.empty()) {
      String fremd;
      if (objekte::DatenbankVerbunden()) fremd = DatensatzLesen(Trim(anderes));
      text = (!fremd.empty() && fremd.find("sql_error") == String::npos) ? patches(fremd) : patches(gezeigt);
    } else {
      text = teil;
    }
  }
  reiter.frm1_img3_Geraet->Visible = mark != String::npos;
  reiter.frm1_lblTab3_1->Hint = mark != String::npos ? anderes : String();
  text = StringReplace(text, ",", "|", rfReplaceAll);
  for (int i = 1; i <= 25; ++i) {
    const String e = DateiPipe(1, i, text, "");
    if (!e.empty() && e.find(kGeraeteport) == String::npos) frm1_cb3_Schrank(0, 1, e, reiter.frm1_cb3_Schrank);
  }
  const bool racks = reiter.frm1_cb3_Schrank->Items->Count > 0;
  if (!racks)
    reiter.frm1_cb3_Schrank->Items->Add("[keine Angabe im Feld Dose/Patches]");
  else
    reiter.frm1_cb3_Schrank->Items->Insert(0, "[Bitte Schrank wählen]");
  reiter.frm1_cb3_Schrank->ItemIndex = 0;
  reiter.frm1_lbl_Tab3->Visible = racks;

  reiter.frm1_lbl_Tab4->Visible = auftraege > 0;
  reiter.frm1_lblTab4_1->Caption =
      "Aufträge (" + IntToStr(auftraege) + " von " + IntToStr(reiter.frm1_grd4_Auftrag->RowCount - 1) + "):";
  reiter.frm1_lbl_Tab7->Visible = teile > 0;
  reiter.frm1_lblTab7_1->Caption =
      "Zubehör (" + IntToStr(teile) + " von " + IntToStr(reiter.frm1_grd7_Zubehoer->RowCount - 1) + "):";
  int zeilen = 0;
  for (int i = 0; i < reiter.frm1_mem8_Historie->Lines->Count; ++i) zeilen += 1;
  reiter.frm1_lbl_Tab8->Visible = zeilen > 0;
  reiter.frm1_lblTab8_1->Caption = "Einträge (" + IntToStr(zeilen) + "):";
  for (TStringGrid* g : {reiter.frm1_grd4_Auftrag, reiter.frm1_grd7_Zubehoer}) {
    g->LeftCol = 0;
    g->TopRow = 1;
  }
  reiter.frm1_mem8_Historie->SelStart = 0;

  Screen->Cursor = crDefault;
  Application->ProcessMessages();
  const int zustand = SchlossFunktionen(1, false, gezeigt);
  return String("|-1|") + (zustand > 0 ? "-1" : "0") + "|";
}

// Whether field 1 of the row record `z`, trimmed, is `name`. A bulk write looks up every record it
// writes in a list of thousands of rows: a name right after the leading "|" is decided by its bytes
// in place, any other form the way DateiPipe reads it.
bool NameIst(std::string_view z, const String& name) {
  if (z.size() < 2 || z[0] != '|' || static_cast<unsigned char>(z[1]) <= ' ') return PipeFieldView(z, 1, true) == name;
  if (z.compare(1, name.size(), name) != 0) return false;
  for (size_t i = 1 + name.size(); i < z.size(); ++i) {
    if (z[i] == '|') return true;
    if (static_cast<unsigned char>(z[i]) > ' ') return false;
  }
  return PipeFieldView(z, 1, true) == name;
}

// The running objekte::Schreiblauf: the index of the device list's names (first row of each name),
// built at the first look-up for this list of this length, the record that the name label and
// the field grid take when the run ends, and the data columns the batch inserts write (read at
// the first, for the database and table `spaltenVon`).
struct Lauf {
  TStringGrid* liste = nullptr;
  int zeilen = -1;
  std::unordered_map<String, int> index;
  bool anzeigen = false;
  String name;
  String satz;
  String spaltenVon;
  std::vector<String> spalten;
};

std::unique_ptr<Lauf>& LaufJetzt() {
  static std::unique_ptr<Lauf> l;
  return l;
}

void IndexBauen(Lauf& l, TStringGrid* liste) {
  l.liste = liste;
  l.zeilen = liste->RowCount;
  l.index.clear();
  l.index.reserve(static_cast<size_t>(std::max(0, l.zeilen)));
  for (int r = 1; r < l.zeilen; ++r) l.index.emplace(String(PipeFieldView(liste->CellView(0, r), 1, true)), r);
}

// The first row of the device list whose name (field 1, trimmed) is exactly `name`; -1 when none.
int Finden(const String& name) {
  TStringGrid* liste = Liste();
  if (Lauf* l = LaufJetzt().get()) {
    if (l->liste != liste || l->zeilen != liste->RowCount) IndexBauen(*l, liste);
    for (int versuch = 0; versuch < 2; ++versuch) {
      const auto it = l->index.find(name);
      if (it == l->index.end()) return -1;
      if (it->second < liste->RowCount && NameIst(liste->CellView(0, it->second), name)) return it->second;
      // The row holds another name now: the list was filled anew meanwhile.
      IndexBauen(*l, liste);
    }
    return -1;
  }
  for (int r = 1; r < liste->RowCount; ++r)
    if (NameIst(liste->CellView(0, r), name)) return r;
  return -1;
}

void Auswaehlen(int zeile, const String& name) {
  TStringGrid* liste = Liste();
  if (F().oDebug) Meldung("Index ermittelt p2: " + IntToStr(zeile) + "\r\rzName: " + name);
  liste->Row = zeile;
  Klicken("frm1_img1_Markierten", 1);
  liste->LeftCol = 0;
  liste->Selection = TGridRect(0, zeile, liste->ColCount - 1, zeile);
}

String Namenspruefung(int nummer, const String& eingabe) {
  static const String verboten = "|*|:|/|\\|?|,|;|~|&|!|`|'|´|%|$|§|(|)|[|]|{|}|<|>|";
  String name = eingabe;
  for (int i = 1; i <= 49; ++i) {
    const String z = DateiPipe(1, i, verboten, "");
    if (z.empty()) break;
    if (name.find(z) == String::npos) continue;
    if (nummer == 1)
      Meldung("Ungültiges Zeichen im Gerätenamen gefunden!\r\rGerätename\t: " + name + "\rZeichen   \t: " + z);
    name = Trim(StringReplace(name, z, "_", rfReplaceAll));
  }
  return name;
}

// The journal text of a record of mode 150 or 151 written or deleted: the text before the name and
// the text after it.
String Berichtsanfang(int modus) {
  return String("Gerät ") + (modus == 150 ? "geändert" : "gelöscht") + " (" + F().zObjektEinzahl + ": ";
}
String Berichtsende() { return ")    PC: " + F().ComputerCaption(); }
String Berichtstext(int modus, const String& name) { return Berichtsanfang(modus) + name + Berichtsende(); }

// What a write of mode 150 or 151 shows once it went through: the pending events handled, the
// status log's line, the field grid in its written colour.
void Geschrieben() {
  GeraeteAnzeige& reiter = objekte::Anzeige();
  Application->ProcessMessages();
  DB_TabelleFunktionen(0, "", "", F().StatusLog());
  if (reiter.frm1_grdGeraet->FixedColor() != farbe::kBlassgruen) {
    reiter.frm1_grdGeraet->FixedColor = farbe::kBlassgruen;
    objekte::Host().FeldeingabeVerbergen();
  }
}

// What follows a record of mode 150 or 151 written or deleted: the field grid's colour, the
// journal line (into `berichte` when given; only its file and pane lines when the write's
// transaction took its row, `zeileDrin`), the record in the list row of its name.
void Nachher(int modus, const String& rec, const String& name, std::vector<String>* berichte, bool zeileDrin = false) {
  Geschrieben();
  const String bericht = Berichtstext(modus, name);
  if (berichte)
    berichte->push_back(bericht);
  else if (zeileDrin)
    BerichteVermerken(2, {bericht});
  else
    BerichtFunktion(3, 2, bericht);
  // The written record goes into the list row of that name; without such a row the list stays.
  const int zeile = Finden(name);
  if (zeile > 0) {
    Liste()->Cells[0][zeile] = rec;
    Liste()->Repaint();
  }
}

String Schreiben(int modus, const String& rec, const String& name, bool neu, const objekte::Sperrstand* gelesen,
                 std::vector<String>* berichte) {
  ProgramWindow& f = F();
  const String gespeichert = Speicherform(rec);
  const String pc = f.ComputerCaption();
  if (modus == 150 || modus == 151) {
    if (!objekte::DatenbankVerbunden()) {
      Meldung(
          "Gerätedaten bearbeiten - keine aktive Datenbankverbindung!?\r\r"
          "Eine Bearbeitung der Gerätedaten ist ohne DB Anbindung nicht möglich!");
      return "db error";
    }
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // Written or deleted only while SCHUTZ is empty or holds this workstation's own text.
    const String benutzer = kit::Benutzer(), computer = kit::Computer();
    DB_Sperre sperre{"SCHUTZ", [&](const String& text) {
                       return Trim(text).empty() || objekte::EigeneSperre(text, benutzer, computer);
                     }};
    if (gelesen) {
      sperre.Gelesen = true;
      sperre.Da = gelesen->Da;
      sperre.Text = gelesen->Text;
    }
    // A single write takes its journal row into its transaction (one write set on a cluster); a
    // bulk write journals its batch itself.
    const String zeile = berichte ? String() : BerichtEintrag(Berichtstext(modus, name));
    const std::vector<String> dazu = zeile.empty() ? std::vector<String>() : std::vector<String>{zeile};
    std::vector<char> dazuOk;
    const int ok = DB_RecordFunktion(modus == 150 && neu ? 101
                                     : modus == 150      ? 1
                                                         : 5,
                                     0, f.zObjektTabelle, "01_Name", gespeichert, f.StatusLog(),
                                     modus == 150 && neu ? nullptr : &sperre, dazu, &dazuOk);
    Screen->Cursor = crDefault;
    if (ok == kDB_Gesperrt) return "gesperrt";
    if (ok == kDB_Vorhanden) return "vorhanden";
    if (ok != 1) {
      Meldung(
          "Eintragen des Datensatzes (Record) NICHT erfolgreich.\r\r"
          "Sie finden weitere Informationen im Datenbank Logbuch.");
      return "not ok";
    }
    Nachher(modus, rec, name, berichte, !dazuOk.empty() && dazuOk[0]);
    return "ok";
  }
  if (!objekte::DatenbankVerbunden()) {
    Meldung(f.zObjektMehrzahl + "daten bearbeiten - keine aktive Datenbankverbindung!?\r\rEine Bearbeitung der " +
            f.zObjektMehrzahl + "daten ist ohne DB Anbindung nicht möglich!");
    return "db error";
  }
  if (DB_RecordFunktion(1, 0, f.zObjektTabelle, "01_Name", gespeichert, f.StatusLog()) != 1) {
    Meldung(gespeichert);
    return "not ok";
  }
  if (modus == 160)
    BerichtFunktion(3, 2, f.zObjektEinzahl + "-Bereichfsunktion (Bezeichnung: " + name + ")    PC: " + pc);
  else
    BerichtFunktion(3, 2,
                    f.zObjektEinzahl + "-Importfunktion Fremddaten (" + f.zObjektEinzahl + " eingetragen: " + name +
                        ")    PC: " + pc);
  return "ok";
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("datensaetze.cpp", {
    Named<TControl>("Form1", "frm1_btn2_Aktuell"),
    Named<TControl>("Form1", "frm1_btn9_Aktuell"),
    Named<TControl>("Form1", "frm1_img1_Markierten"),
});
// clang-format on

}  // namespace

bool objekte::DatenbankVerbunden() { return F().Connected(); }

namespace {

// The record a write of mode 150 or 151 takes shows on the device tab (once, at the end of a run).
void Zeigen(const String& name, const String& rec) {
  if (Lauf* l = LaufJetzt().get()) {
    l->anzeigen = true;
    l->name = name;
    l->satz = rec;
    return;
  }
  GeraeteAnzeige& reiter = objekte::Anzeige();
  reiter.frm1_lblGeraet->Caption = name;
  reiter.frm1_grdGeraet->Cells[1][0] = rec;
}

String Aktuell(int Modus, int Nummer, const String& Name, const String& Text, const objekte::Sperrstand* Gelesen,
               std::vector<String>* Berichte) {
  ProgramWindow& f = F();
  GeraeteAnzeige& reiter = objekte::Anzeige();
  try {
    const bool schreiben = Modus == 150 || Modus == 151 || Modus == 160 || Modus == 161;
    String name;
    if (schreiben) {
      name = DateiPipe(1, 1, Name, "!!");
      if (Modus == 150 || Modus == 151) Zeigen(name, Name);
    } else {
      name = Name.empty() ? String(reiter.frm1_lblGeraet->Caption()) : Name;
    }
    if (f.oDebug) Meldung("Funktionen::DatenAktuell (" + IntToStr(Modus) + ")\r\rzName: " + name);

    if (schreiben) return Schreiben(Modus, Name, name, Nummer == 1, Gelesen, Berichte);
    if (Modus == 1) return Anzeigen(name);
    if (Modus == 2) return reiter.frm1_grdGeraet->Cells[1][0];
    if (Modus >= 20 && Modus <= 89) {
      if (name.empty()) {
        Meldung("Ungültiger Name.\r\rAktualisierung nicht möglich.");
        return "";
      }
      if (Trim(name) == kSystemeintrag) {
        Meldung(
            "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.\r\r"
            "Markieren Sie erst im Reiter 'Liste' einen anderen Eintrag.");
        objekte::Host().GeraetelisteAufschlagen();
        return "";
      }
      const String frage = "Wollen Sie das Gerät >" + name + "< " + Text + "?";
      if (!kit::Frage(frage, f.zObjektMehrzahl + "änderung", MB_ICONQUESTION, false)) return "";
      return frage;
    }
    if (Modus >= 90 && Modus <= 93) {
      if (f.oDebug) Meldung("Funktionen: Suche nach " + Name + ": " + Name);
      const int zeile = Finden(Name);
      if (zeile < 0) {
        if (Modus == 90)
          Meldung("Kann Gerät >" + Name + "< in der Liste nicht finden?\r\rFunktion daher nicht möglich.");
        return "-1";
      }
      if (Modus == 92) return IntToStr(zeile);
      if (Modus == 93) return Liste()->Cells[0][zeile];
      Auswaehlen(zeile, Name);
      return IntToStr(zeile);
    }
    if (Modus == 98) {
      if (Nummer >= 0 && Nummer < Liste()->RowCount) Auswaehlen(Nummer, name);
      return "";
    }
    if (Modus == 100) return Namenspruefung(Nummer, Name);
    return "";
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "Funktionen::DatenAktuell()", MB_OK | MB_ICONERROR);
    return "";
  }
}

}  // namespace

objekte::Schreiblauf::Schreiblauf() {
  if (LaufJetzt()) return;
  LaufJetzt() = std::make_unique<Lauf>();
  aktiv_ = true;
}

objekte::Schreiblauf::~Schreiblauf() {
  if (!aktiv_) return;
  const std::unique_ptr<Lauf> l = std::move(LaufJetzt());
  if (!l->anzeigen) return;
  try {
    GeraeteAnzeige& reiter = objekte::Anzeige();
    reiter.frm1_lblGeraet->Caption = l->name;
    reiter.frm1_grdGeraet->Cells[1][0] = l->satz;
  } catch (const std::exception&) {
    // A form torn down meanwhile: nothing left to show the record on.
  }
}

String DatenAktuell(int Modus, int Nummer, const String& Name, const String& Text) {
  return Aktuell(Modus, Nummer, Name, Text, nullptr, nullptr);
}

String DatenAktuell(int Modus, int Nummer, const String& Name, const String& Text, const objekte::Sperrstand& Gelesen,
                    std::vector<String>& Berichte) {
  return Aktuell(Modus, Nummer, Name, Text, &Gelesen, &Berichte);
}

namespace {

// The data columns of the object table in table order (as the single write reads them), without
// the key FELD_ID, each bare when plain, else quoted. A bulk write's run reads them once for its
// batches; each run reads them anew, so that a column changed between runs is written as it is now.
std::vector<String> Datenspalten(ProgramWindow& f) {
  Lauf* l = LaufJetzt().get();
  const String von = f.zDBName + "." + f.zObjektTabelle;
  if (l && l->spaltenVon == von) return l->spalten;
  std::vector<String> spalten;
  TSQLQuery q;
  q.SQLConnection = f.frm1_sqlConnect1;
  q.SQL->Text = "SELECT * FROM " + QuoteIdentifier(f.zObjektTabelle) + " LIMIT 0";
  q.Open();
  for (int i = 0; i < q.FieldCount; ++i) {
    String n = q.Fields[i]->FieldName;
    std::replace(n.begin(), n.end(), '\xA6', '\\');
    n = Trim(n);
    if (i == 0 && SameText(n, "FELD_ID")) continue;
    spalten.push_back(IsPlainIdentifier(n) ? n : QuoteIdentifier(n));
  }
  if (l) {
    l->spaltenVon = von;
    l->spalten = spalten;
  }
  return spalten;
}

// The kept columns are read again by the next batch (a failed INSERT may have met a changed table).
void DatenspaltenVergessen() {
  if (Lauf* l = LaufJetzt().get()) l->spaltenVon.clear();
}

}  // namespace

std::vector<char> objekte::NeueEintragen(const std::vector<String>& Saetze, std::vector<String>& Berichte) {
  std::vector<char> ok(Saetze.size(), 0);
  ProgramWindow& f = F();
  if (Saetze.empty() || !DatenbankVerbunden() || !IsPlainIdentifier(f.zObjektTabelle)) return ok;
  try {
    const std::vector<String> spalten = Datenspalten(f);
    if (spalten.empty() || spalten.size() > 98) return ok;
    String sql = "INSERT INTO " + QuoteIdentifier(f.zObjektTabelle) + " (";
    for (size_t k = 0; k < spalten.size(); ++k) sql.append(k ? ", " : "").append(spalten[k]);
    sql += ") VALUES ";
    sql.reserve(sql.size() + Saetze.size() * (Saetze[0].size() + 4 * spalten.size()));
    const Literale literale(f.frm1_sqlConnect1);
    String kopie;
    // A value as the single write stores it: trimmed, "\" as character 166.
    auto wert = [&](std::string_view v) {
      v = TrimView(v);
      if (v.find('\\') == std::string_view::npos) {
        literale.Anhaengen(sql, v);
        return;
      }
      kopie.assign(v);
      std::replace(kopie.begin(), kopie.end(), '\\', static_cast<char>(166));
      literale.Anhaengen(sql, kopie);
    };
    for (size_t r = 0; r < Saetze.size(); ++r) {
      // The fields of "|v1|...|vn|" (a text after the last "|" is one more), as the single write takes them.
      const std::string_view satz = TrimView(Saetze[r]);
      if (satz.empty() || satz[0] != '|') return ok;
      size_t p = 0, felder = 0;
      sql += r ? ", (" : "(";
      while (true) {
        const size_t q = satz.find('|', p + 1);
        if (q == std::string_view::npos) break;
        if (felder++) sql += ", ";
        wert(satz.substr(p + 1, q - p - 1));
        p = q;
      }
      if (!TrimView(satz.substr(p + 1)).empty()) {
        if (felder++) sql += ", ";
        wert(satz.substr(p + 1));
      }
      if (felder != spalten.size()) return ok;
      sql += ")";
    }
    TSQLQuery q;
    q.SQLConnection = f.frm1_sqlConnect1;
    q.SQL->Text = sql;
    if (q.ExecSQL(true) != static_cast<int>(Saetze.size())) {
      DatenspaltenVergessen();
      return ok;
    }
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    DatenspaltenVergessen();
    return ok;
  }
  // The inserted devices end as a single write ends them (the journal line, the record in the list
  // row of its name); what a write shows once it went through is shown once for the batch, the
  // device tab takes the last record.
  Geschrieben();
  const String anfang = Berichtsanfang(150), schluss = Berichtsende();
  TStringGrid* liste = Liste();
  bool geaendert = false;
  for (size_t r = 0; r < Saetze.size(); ++r) {
    const std::string_view name = PipeFieldView(Saetze[r], 1, true);
    String& bericht = Berichte.emplace_back();
    bericht.reserve(anfang.size() + name.size() + schluss.size());
    bericht.append(anfang).append(name).append(schluss);
    if (const int zeile = Finden(String(name)); zeile > 0) {
      liste->Cells[0][zeile] = Saetze[r];
      geaendert = true;
    }
    ok[r] = 1;
  }
  if (geaendert) liste->Repaint();
  Zeigen(String(PipeFieldView(Saetze.back(), 1, true)), Saetze.back());
  return ok;
}

std::vector<String> objekte::StapelLoeschen(std::span<const String> Saetze, std::vector<String>& Berichte) {
  ProgramWindow& f = F();
  const size_t anzahl = Saetze.size();
  std::vector<String> ergebnis(anzahl);
  Berichte.assign(anzahl, String());
  // A record written alone, as a single delete of the move does it: guarded by the lock the list showed.
  auto einzeln = [&](size_t r) {
    std::vector<String> zeilen;
    const objekte::Sperrstand sperre{true, DateiPipe(1, 61, Saetze[r], "")};
    ergebnis[r] = DatenAktuell(151, 0, Saetze[r], "", sperre, zeilen);
    if (!zeilen.empty()) Berichte[r] = zeilen.back();
  };
  // The names as views into the records; the records of one name chained in their order.
  constexpr size_t kKeiner = static_cast<size_t>(-1);
  std::vector<std::string_view> namen(anzahl);
  for (size_t r = 0; r < anzahl; ++r) namen[r] = PipeFieldView(Saetze[r], 1, true);
  std::vector<long long> ids(anzahl, -1);
  bool gelesen = false;
  if (anzahl > 0 && DatenbankVerbunden() && IsPlainIdentifier(f.zObjektTabelle)) {
    try {
      TSQLConnection* c = f.frm1_sqlConnect1;
      const String tabelle = QuoteIdentifier(f.zObjektTabelle);
      String sql = "SELECT FELD_ID, `01_Name`, COALESCE(`SCHUTZ`, '') FROM " + tabelle + " WHERE `01_Name` IN (";
      std::unordered_map<std::string_view, size_t> erster;
      erster.reserve(anzahl);
      std::vector<size_t> naechster(anzahl, kKeiner);
      for (size_t r = anzahl; r-- > 0;) {
        // Walked from the back: each name's first record ends up in front of its chain.
        const auto [it, neu] = erster.try_emplace(namen[r], r);
        if (!neu) {
          naechster[r] = it->second;
          it->second = r;
        }
      }
      for (size_t r = 0; r < anzahl; ++r) sql.append(r ? ", " : "").append(EscapeLiteral(c, String(namen[r])));
      sql += ") ORDER BY FELD_ID FOR UPDATE";
      // The rows found by their stored names in key order: a row goes to the first record of its
      // name that has none yet.
      const String benutzer = kit::Benutzer(), computer = kit::Computer();
      String liste;
      size_t geloescht = 0;
      {
        TSQLQuery q;
        q.SQLConnection = c;
        q.SQL->Text = sql;
        q.Open();
        for (; !q.Eof; q.Next()) {
          const String name = q.Fields[1]->AsString;
          const auto it = erster.find(name);
          if (it == erster.end() || it->second == kKeiner) continue;
          const long long id = StrToInt64Def(String(q.Fields[0]->AsString), -1);
          if (id < 0) continue;
          const size_t r = it->second;
          it->second = naechster[r];
          const String schutz = q.Fields[2]->AsString;
          if (!(Trim(schutz).empty() || objekte::EigeneSperre(schutz, benutzer, computer))) {
            ergebnis[r] = "gesperrt";
            continue;
          }
          ids[r] = id;
          liste.append(geloescht++ ? ", " : "").append(std::to_string(id));
        }
      }
      if (geloescht > 0) {
        TSQLQuery q;
        q.SQLConnection = c;
        q.SQL->Text = "DELETE FROM " + tabelle + " WHERE FELD_ID IN (" + liste + ")";
        q.ExecSQL(true);
      }
      gelesen = true;
    } catch (const vcl::EHeadlessScript&) {
      throw;
    } catch (const std::exception&) {
      gelesen = false;
    }
  }
  // The deleted devices end as a single delete ends them, except that the list rows stay: each
  // record is its list row as it stands, and the move fills the list anew when it is done. What a
  // write shows once it went through is shown once for the batch, the device tab takes the last
  // deleted record.
  size_t letzter = kKeiner;
  if (gelesen)
    for (size_t r = 0; r < anzahl; ++r)
      if (ids[r] >= 0) letzter = r;
  if (letzter != kKeiner) Geschrieben();
  const String anfang = Berichtsanfang(151), schluss = Berichtsende();
  for (size_t r = 0; r < anzahl; ++r) {
    if (!gelesen || (ids[r] < 0 && ergebnis[r].empty())) {
      // Not found by its stored name (or the batch's read failed): the single delete decides.
      ergebnis[r].clear();
      einzeln(r);
      continue;
    }
    if (ids[r] < 0) continue;
    if (r == letzter) Zeigen(String(namen[r]), Saetze[r]);
    String& bericht = Berichte[r];
    bericht.reserve(anfang.size() + namen[r].size() + schluss.size());
    bericht.append(anfang).append(namen[r]).append(schluss);
    ergebnis[r] = "ok";
  }
  return ergebnis;
}
