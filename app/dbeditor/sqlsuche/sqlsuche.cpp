// The SQL search TForm7: its frame (show, start, close, sizing, settings) and page "Vorgaben" (the
// criteria, the statement built from them, operators and presets files, date and time aids,
// statement files).
#include "app/dbeditor/sqlsuche/sqlsuche.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

TForm7* Form7 = nullptr;

using bau::Neu;

namespace {

constexpr const char* kVorgabeDatei = "DB_Editor_SQL_Suchvorgaben.txt";
constexpr const char* kOperatorDatei = "Operatoren_DB.txt";
constexpr const char* kOperatoren[] = {
    "LIKE", "LIKE %...%", "NOT LIKE", "=", "!=", "REGEXP", "NOT REGEXP", "IS NULL", "IS NOT NULL"};
constexpr const char* kVergleiche[] = {"<", "<=", ">", ">=", "<>"};
constexpr const char* kLimits[] = {"[ohne]", "1",  "2",   "3",   "4",   "5",    "6",    "7",     "8",     "9",     "10",
                                   "25",     "50", "100", "250", "500", "1000", "5000", "10000", "50000", "100000"};

String Q(const String& Quote, const String& Name) {
  if (Quote.empty()) return Name;
  String n;
  for (char c : Name) {
    n += c;
    if (String(1, c) == Quote) n += c;  // a quote inside the name stands doubled
  }
  return Quote + n + Quote;
}

String Backtick(const String& Name) { return Q("`", Name); }

bool OhneWert(const String& Operator) { return Operator == "IS NULL" || Operator == "IS NOT NULL"; }

TDateTime DatumOderHeute(const String& Text) {
  TDateTime d;
  if (Text.size() == 10 && TryEncodeDate(StrToIntDef(Text.substr(0, 4), 0), StrToIntDef(Text.substr(5, 2), 0),
                                         StrToIntDef(Text.substr(8, 2), 0), d))
    return d;
  return Date();
}

void Waehlen(TComboBox* c, const String& Text) {
  const int i = c->Items->IndexOf(Text);
  if (i >= 0) c->ItemIndex = i;
}

}  // namespace

// ---- Data work ----------------------------------------------------------------------------------------

bool OperatorErlaubt(const String& Operator) {
  if (Operator.empty()) return true;
  for (const char* o : kOperatoren)
    if (Operator == o) return true;
  for (const char* o : kVergleiche)
    if (Operator == o) return true;
  return false;
}

String SQLText(const String& Wert) {
  String s = "'";
  for (char c : Wert) {
    switch (c) {
      case '\'': s += "''"; break;  // doubled: the literal ends at the same byte with or without backslash escapes
      case '\\': s += "\\\\"; break;
      case '\0': s += "\\0"; break;
      case '\n': s += "\\n"; break;
      case '\r': s += "\\r"; break;
      case '\x1a': s += "\\Z"; break;
      default: s += c;
    }
  }
  return s + "'";
}

String SQLBauen(const Vorgaben& V) {
  size_t haken = 0;
  for (bool b : V.Angehakt) haken += b ? 1 : 0;
  String felder;
  if (haken == V.Felder.size()) {
    felder = "*";
  } else {
    for (size_t i = 0; i < V.Felder.size(); ++i)
      if (i < V.Angehakt.size() && V.Angehakt[i]) felder += (felder.empty() ? "" : ",") + Q(V.Quote, V.Felder[i]);
    if (felder.empty()) felder = "*";  // nothing ticked by hand: every field
  }
  String s = "SELECT " + felder + " FROM " + Q(V.Quote, V.Tabelle);
  bool bedingung = false;
  for (int z = 0; z < 3; ++z) {
    const Bedingung& b = V.Zeilen[z];
    if (b.Feld.empty()) break;
    const String op = b.Operator.empty() ? String("LIKE") : b.Operator;
    if (!OperatorErlaubt(op)) continue;
    if (b.Text.empty() && !OhneWert(op)) continue;
    s += bedingung ? " " + b.Verbindung : String(" WHERE");
    bedingung = true;
    if (op == "LIKE %...%")
      s += " " + Q(V.Quote, b.Feld) + " LIKE " + SQLText("%" + b.Text + "%");
    else if (OhneWert(op))
      s += " " + Q(V.Quote, b.Feld) + " " + op;
    else
      s += " " + Q(V.Quote, b.Feld) + " " + op + " " + SQLText(b.Text);
  }
  auto bereich = [&](const String& feld, const String& von, const String& bis) {
    if (feld.empty() || von.empty()) return;
    if (bedingung) {
      s = TrimRight(s) + " AND ";
    } else {
      s += " WHERE ";
    }
    bedingung = true;
    if (bis.empty())
      s += Q(V.Quote, feld) + " >= " + SQLText(von);
    else
      s += Q(V.Quote, feld) + " BETWEEN " + SQLText(von) + " AND " + SQLText(bis);
  };
  bereich(V.DatumFeld, V.Datum1, V.Datum2);
  bereich(V.ZeitFeld, V.Zeit1, V.Zeit2);
  if (!V.SortFeld.empty())
    s += " ORDER BY " + Backtick(V.SortFeld) + " " + (V.Richtung == "Absteigend" ? "DESC" : "ASC");
  const int limit = StrToIntDef(V.Limit, 0);
  if (limit != 0) s += "  LIMIT " + IntToStr(limit);
  return s;
}

std::vector<String> Uhrzeiten() {
  std::vector<String> z;
  for (int h = 0; h < 24; ++h)
    for (int m = 0; m < 60; m += 15) z.push_back(Format("%2.2d:%2.2d:00", h, m));
  z.push_back("23:59:59");
  return z;
}

std::vector<Vorgabe> VorgabenLesen(const std::vector<String>& Zeilen) {
  std::vector<Vorgabe> v;
  for (size_t i = 2; i < Zeilen.size(); ++i) {
    const String z = "|" + Zeilen[i];
    for (const char* k : {"Feld1", "Feld2", "Feld3", "Datum von", "Datum bis", "Uhr von", "Uhr bis"}) {
      if (z.compare(0, std::strlen(k) + 1, "|" + String(k)) != 0) continue;
      v.push_back(
          {k, DateiPipe(1, 2, z, "!!"), DateiPipe(1, 3, z, "!!"), DateiPipe(1, 4, z, "!!"), DateiPipe(1, 5, z, "!!")});
    }
  }
  return v;
}

String DatumISO(const String& Datum) {
  if (Datum.size() < 10) return String();
  return Datum.substr(6, 4) + "-" + Datum.substr(3, 2) + "-" + Datum.substr(0, 2);
}

String UhrzeitText(const String& Zeit) {
  if (Zeit.size() < 8) return String();
  return Zeit.substr(0, 2) + ":" + Zeit.substr(3, 2) + ":" + Zeit.substr(6, 2);
}

std::vector<einstellung::Zeile<TForm7>> SQLSucheFenster() {
  using namespace einstellung;
  using S = TForm7;
  return {I<S>("SQL_Suche", "StartX", &S::iStartX, 5), I<S>("SQL_Suche", "StartY", &S::iStartY, 5),
          I<S>("SQL_Suche", "StartB", &S::iStartB, 700), I<S>("SQL_Suche", "StartH", &S::iStartH, 500)};
}

std::vector<einstellung::Zeile<TForm7>> SQLSucheEinstellungen() {
  using namespace einstellung;
  using S = TForm7;
  return {einstellung::BT<S, &S::Stil, &kit::Gitterstil::RahmenS>("SQL_Suche", "RahmenS", true),
          einstellung::BT<S, &S::Stil, &kit::Gitterstil::RahmenZ>("SQL_Suche", "RahmenZ", false),
          einstellung::BT<S, &S::Stil, &kit::Gitterstil::ZeileOdd>("SQL_Suche", "ZeileOdd", true),
          B<S>("SQL_Suche", "WordWrap", &S::WordWrap, false)};
}

// ---- The form ------------------------------------------------------------------------------------------

TForm7::TForm7(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form7";
  Caption = "SQL Suche / Edit";
  Color = farbe::kHellgrau;
  KeyPreview = true;
  SetBounds(5, 5, 815, 580);
  Pause = [](int ms) { Sleep(static_cast<unsigned>(ms)); };
  Bauen();
  BauenErgebnis();
  // Every entry of the functions menu is drawn by the main window's menu painter.
  kit::MenuesMalen(this);
}

void TForm7::Bauen() {
  frm7_tabReiter = Neu<TPageControl>(this, this, "frm7_tabReiter", 5, 5, 775, 480);
  frm7_tabReiter->OwnerDraw = true;
  frm7_tabReiter->TabWidth = 160;  // the caption behind the page's symbol
  TTabSheet** seiten[] = {&frm7_tab1_Vorgaben, &frm7_tab2_Ergebnis, &frm7_tab3_Status};
  const char* titel[] = {"Vorgaben", "Ergebnis / Funktionen", "SQL Statusmeldungen"};
  const char* namen[] = {"frm7_tab1_Vorgaben", "frm7_tab2_Ergebnis", "frm7_tab3_Status"};
  for (int i = 0; i < 3; ++i) {
    TTabSheet* s = new TTabSheet(this);
    s->Name = namen[i];
    s->PageControl = frm7_tabReiter;
    s->Caption = titel[i];
    *seiten[i] = s;
  }
  frm7_tabReiter->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm7_tabReiterDrawTab(c, i, r, a);
  };
  frm7_btnBeenden = Neu<TButton>(this, this, "frm7_btnBeenden", 680, 490, 100, 25);
  frm7_btnBeenden->Caption = "Beenden";
  frm7_btnBeenden->Cancel = true;
  frm7_stbStatus = Neu<TStatusBar>(this, this, "frm7_stbStatus");
  frm7_stbStatus->SimplePanel = true;
  frm7_tmrStart = Neu<TTimer>(this, nullptr, "frm7_tmrStart");
  frm7_tmrStart->Enabled = false;
  frm7_tmrStart->Interval = 250;

  TTabSheet* p = frm7_tab1_Vorgaben;
  auto label = [&](TWinControl* parent, const char* name, int l, int t, const String& text) {
    TLabel* b = Neu<TLabel>(this, parent, name, l, t, 0, 13);
    b->AutoSize = true;
    b->Caption = text;
    return b;
  };
  auto liste = [&](TWinControl* parent, const char* name, int l, int t, int w) {
    TComboBox* c = Neu<TComboBox>(this, parent, name, l, t, w, 21);
    c->Style = csDropDownList;
    return c;
  };
  label(p, "frm7_lbl1_DBName", 8, 10, "Datenbank:");
  frm7_ed1_DBName = Neu<TEdit>(this, p, "frm7_ed1_DBName", 78, 6, 150, 21);
  frm7_ed1_DBName->ReadOnly = true;
  frm7_ed1_DBName->Color = farbe::kHellgrau;
  label(p, "frm7_lbl1_Tabelle", 235, 10, "Tabelle:");
  frm7_cb1_Tabelle = liste(p, "frm7_cb1_Tabelle", 280, 6, 200);
  frm7_cb1_Tabelle->Sorted = true;
  frm7_btn1_Felder = Neu<TButton>(this, p, "frm7_btn1_Felder", 490, 5, 200, 23);
  frm7_btn1_Felder->Caption = "Felderauswahl aktualisieren";

  frm7_grp1_Angaben = Neu<TGroupBox>(this, p, "frm7_grp1_Angaben", 8, 32, 750, 292);
  frm7_grp1_Angaben->Caption = "Such-/Befehlsangaben:";
  TGroupBox* g = frm7_grp1_Angaben;
  label(g, "frm7_lbl1_Feld", 10, 18, "Suche im Feld:");
  label(g, "frm7_lbl1_Operator", 172, 18, "Operator:");
  label(g, "frm7_lbl1_Suche", 290, 18, "Suchbegriff:");
  label(g, "frm7_lbl1_Bedingung", 470, 18, "Bedingung:");
  TComboBox** felder[] = {&frm7_cb1_Feld1, &frm7_cb1_Feld2, &frm7_cb1_Feld3};
  TComboBox** operatoren[] = {&frm7_cb1_Operator1, &frm7_cb1_Operator2, &frm7_cb1_Operator3};
  TEdit** suchen[] = {&frm7_ed1_Suche1, &frm7_ed1_Suche2, &frm7_ed1_Suche3};
  TComboBox** bedingungen[] = {&frm7_cb1_Bedingung3, &frm7_cb1_Bedingung1, &frm7_cb1_Bedingung2};
  const char* feldNamen[] = {"frm7_cb1_Feld1", "frm7_cb1_Feld2", "frm7_cb1_Feld3"};
  const char* opNamen[] = {"frm7_cb1_Operator1", "frm7_cb1_Operator2", "frm7_cb1_Operator3"};
  const char* suchNamen[] = {"frm7_ed1_Suche1", "frm7_ed1_Suche2", "frm7_ed1_Suche3"};
  const char* bedNamen[] = {"frm7_cb1_Bedingung3", "frm7_cb1_Bedingung1", "frm7_cb1_Bedingung2"};
  for (int z = 0; z < 3; ++z) {
    const int y = 34 + z * 26;
    *felder[z] = liste(g, feldNamen[z], 10, y, 155);
    (*felder[z])->Sorted = true;
    *operatoren[z] = liste(g, opNamen[z], 172, y, 110);
    for (const char* o : kOperatoren) (*operatoren[z])->Items->Add(o);
    *suchen[z] = Neu<TEdit>(this, g, suchNamen[z], 290, y, 170, 21);
    *bedingungen[z] = liste(g, bedNamen[z], 470, y, 60);
    (*bedingungen[z])->Items->Add("OR");
    (*bedingungen[z])->Items->Add("AND");
    (*bedingungen[z])->ItemIndex = 0;
  }
  frm7_cb1_Bedingung3->Visible = false;
  label(g, "frm7_lbl1_Platzhalter", 290, 114, "%  kann als Platzhalter verwendet werden.");

  // Date and time rows: field, from, to, the aids; the format note below the row.
  label(g, "frm7_lbl1_FeldDate", 10, 130, "Zeitvergleich Datum nach Feld x:");
  frm7_cb1_FeldDate = liste(g, "frm7_cb1_FeldDate", 10, 146, 155);
  label(g, "frm7_lbl1_Date1", 212, 130, "Date von:");
  frm7_ed1_Date1 = Neu<TEdit>(this, g, "frm7_ed1_Date1", 212, 146, 80, 21);
  frm7_img1_Datum1 = kit::NeuesSymbol(this, g, "frm7_img1_Datum1", 294, 148, 92, "Datum von");
  label(g, "frm7_lbl1_Date2", 318, 130, "Date bis:");
  frm7_ed1_Date2 = Neu<TEdit>(this, g, "frm7_ed1_Date2", 318, 146, 80, 21);
  frm7_img1_Datum2 = kit::NeuesSymbol(this, g, "frm7_img1_Datum2", 400, 148, 92, "Datum bis");
  frm7_img1_AuswahlD =
      kit::NeuesSymbol(this, g, "frm7_img1_AuswahlD", 422, 148, 28, "Voredefinierten Zeitbereich auswählen");
  frm7_img1_SchereD = kit::NeuesSymbol(this, g, "frm7_img1_SchereD", 444, 148, 62,
                                       "Datumsangabe löschen (Abfrage ist dann nur 'Date von')");
  label(g, "frm7_lbl1_InfoDate", 212, 170, "Info: MySQL Date-Format =  yyyy-mm-dd");
  frm7_img1_DateInhalt = kit::NeuesSymbol(this, g, "frm7_img1_DateInhalt", 466, 148, 81, "Inhalt?");
  frm7_img1_DateInhalt->Visible = false;

  label(g, "frm7_lbl1_FeldTime", 10, 188, "Zeitvergleich Uhrzeit nach Feld x:");
  frm7_cb1_FeldTime = liste(g, "frm7_cb1_FeldTime", 10, 204, 155);
  label(g, "frm7_lbl1_Time1", 212, 188, "Time von:");
  frm7_cb1_Time1 = liste(g, "frm7_cb1_Time1", 212, 204, 80);
  label(g, "frm7_lbl1_Time2", 318, 188, "Time bis:");
  frm7_cb1_Time2 = liste(g, "frm7_cb1_Time2", 318, 204, 80);
  frm7_img1_AuswahlT =
      kit::NeuesSymbol(this, g, "frm7_img1_AuswahlT", 422, 206, 28, "Voredefinierten Zeitbereich auswählen");
  frm7_img1_SchereT =
      kit::NeuesSymbol(this, g, "frm7_img1_SchereT", 444, 206, 62, "Uhrzeitangabe auf Ende des Tages setzen");
  label(g, "frm7_lbl1_InfoTime", 212, 228, "Info: MySQL Time-Format =  hh:mm:ss");
  frm7_img1_TimeInhalt = kit::NeuesSymbol(this, g, "frm7_img1_TimeInhalt", 466, 206, 81, "Inhalt?");
  frm7_img1_TimeInhalt->Visible = false;

  label(g, "frm7_lbl1_FeldSort", 10, 246, "Sortieren nach:");
  frm7_cb1_FeldSort = liste(g, "frm7_cb1_FeldSort", 10, 262, 155);
  frm7_cb1_Sortierung = liste(g, "frm7_cb1_Sortierung", 212, 262, 110);
  frm7_cb1_Sortierung->Items->Add("Aufsteigend");
  frm7_cb1_Sortierung->Items->Add("Absteigend");
  frm7_cb1_Sortierung->ItemIndex = 0;
  label(g, "frm7_lbl1_Limit", 340, 246, "Limit Ergebniss:");
  frm7_cb1_Limit = liste(g, "frm7_cb1_Limit", 340, 262, 90);
  for (const char* l : kLimits) frm7_cb1_Limit->Items->Add(l);
  frm7_cb1_Limit->ItemIndex = 0;

  label(g, "frm7_lbl1_Felder", 560, 18, "Ausgabe der Felder im Ergebnis:");
  frm7_clb1_Felder = Neu<TCheckListBox>(this, g, "frm7_clb1_Felder", 560, 34, 180, 226);
  frm7_img1_AlleSetzen = kit::NeuesSymbol(this, g, "frm7_img1_AlleSetzen", 560, 264, 58, "Alle markieren");
  frm7_img1_AlleLoeschen = kit::NeuesSymbol(this, g, "frm7_img1_AlleLoeschen", 582, 264, 61, "Markierung aufheben");

  frm7_btn1_Aktuell = Neu<TButton>(this, p, "frm7_btn1_Aktuell", 8, 330, 260, 25);
  frm7_btn1_Aktuell->Caption = "SQL-Befehl nach den Vorgaben aktualisieren";
  frm7_btn1_Senden = Neu<TButton>(this, p, "frm7_btn1_Senden", 276, 330, 200, 25);
  frm7_btn1_Senden->Caption = "SQL Abfrage an DB senden";
  frm7_btn1_Senden->Default = true;
  const Bildzeile<TForm7> bilder[] = {
      {&TForm7::frm7_img1_SQL_Sichern, "frm7_img1_SQL_Sichern", 52, "SQL Befehl sichern"},
      {&TForm7::frm7_img1_SQL_Laden, "frm7_img1_SQL_Laden", -kSymbolLaden, "SQL Befehl laden"},
      {&TForm7::frm7_img1_ZW_Kopieren, "frm7_img1_ZW_Kopieren", 56, "In Zwischenablage kopieren"},
      {&TForm7::frm7_img1_ZW_Anzeigen, "frm7_img1_ZW_Anzeigen", -kSymbolZwischenablage, "Zwischenablage anzeigen"},
      {&TForm7::frm7_img1_Export, "frm7_img1_Export", 1, "Exportieren"},
      {&TForm7::frm7_img1_Schere, "frm7_img1_Schere", 62, "SQL Befehle und Anzeige löschen"},
      {&TForm7::frm7_img1_Hilfe, "frm7_img1_Hilfe", -kSymbolHilfe, "Online Hilfe"},
  };
  Bildreihe(this, p, bilder, 570, 334);
  frm7_mem1_SQL = Neu<TMemo>(this, p, "frm7_mem1_SQL", 8, 360, 750, 66);
  frm7_mem1_SQL->Text = "SELECT * FROM ";
  frm7_mem1_SQL->ScrollBars = ssVertical;
  frm7_btn1_SuchFile = Neu<TButton>(this, p, "frm7_btn1_SuchFile", 8, 426, 200, 23);
  frm7_btn1_SuchFile->Caption = "Suchvorgaben aus File einsetzen";
  frm7_lbl1_SuchProg = label(p, "frm7_lbl1_SuchProg", 216, 430, "Programm:");
  frm7_lbl1_SuchFile = label(p, "frm7_lbl1_SuchFile", 400, 430, "File");
  frm7_img1_SuchEdit = kit::NeuesSymbol(this, p, "frm7_img1_SuchEdit", 740, 428, 15, "Vorgabedatei existieren");
  for (TControl* c : {static_cast<TControl*>(frm7_btn1_SuchFile), static_cast<TControl*>(frm7_lbl1_SuchProg),
                      static_cast<TControl*>(frm7_lbl1_SuchFile), static_cast<TControl*>(frm7_img1_SuchEdit)})
    c->Visible = false;
  frm7_pan1_Kalender = Neu<TPanel>(this, p, "frm7_pan1_Kalender", 212, 255, 230, 180);
  frm7_kalKalender = Neu<TMonthCalendar>(this, frm7_pan1_Kalender, "frm7_kalKalender", 4, 4, 222, 172);
  frm7_pan1_Kalender->Visible = false;
  frm7_lb1_Daten = Neu<TListBox>(this, p, "frm7_lb1_Daten", 500, 426, 230, 24);
  frm7_lb1_Daten->Visible = false;

  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm7_tmrStart->OnTimer = [this](TObject* s) { frm7_tmrStartTimer(s); };
  frm7_btnBeenden->OnClick = [this](TObject* s) { frm7_btnBeendenClick(s); };
  auto bauen = [this](TObject* s) { frm7_btn1_AktuellClick(s); };
  frm7_btn1_Aktuell->OnClick = bauen;
  for (TComboBox* c : {frm7_cb1_Feld1, frm7_cb1_Operator1, frm7_cb1_Operator2, frm7_cb1_Operator3, frm7_cb1_Bedingung1,
                       frm7_cb1_Bedingung2, frm7_cb1_Limit, frm7_cb1_Time1, frm7_cb1_Time2, frm7_cb1_Sortierung})
    c->OnChange = bauen;
  for (TEdit* e : {frm7_ed1_Suche1, frm7_ed1_Suche2, frm7_ed1_Suche3, frm7_ed1_Date1, frm7_ed1_Date2})
    e->OnChange = bauen;
  frm7_clb1_Felder->OnClickCheck = [this](TObject* s) { frm7_clb1_FelderClickCheck(s); };
  frm7_btn1_Felder->OnClick = [this](TObject* s) { frm7_btn1_FelderClick(s); };
  frm7_cb1_Tabelle->OnChange = [this](TObject* s) { frm7_cb1_TabelleChange(s); };
  frm7_cb1_Feld2->OnChange = [this](TObject* s) { frm7_cb1_Feld2Change(s); };
  frm7_cb1_Feld3->OnChange = [this](TObject* s) { frm7_cb1_Feld2Change(s); };
  frm7_cb1_FeldDate->OnChange = [this](TObject* s) { frm7_cb1_FeldDateChange(s); };
  frm7_cb1_FeldTime->OnChange = [this](TObject* s) { frm7_cb1_FeldTimeChange(s); };
  frm7_cb1_FeldSort->OnChange = [this](TObject* s) { frm7_cb1_FeldSortChange(s); };
  frm7_img1_AlleSetzen->OnClick = [this](TObject* s) { frm7_img1_AlleSetzenClick(s); };
  frm7_img1_AlleLoeschen->OnClick = [this](TObject* s) { frm7_img1_AlleLoeschenClick(s); };
  frm7_img1_Schere->OnClick = [this](TObject* s) { frm7_img1_SchereClick(s); };
  frm7_img1_Datum1->OnClick = [this](TObject* s) { frm7_img1_Datum1Click(s); };
  frm7_img1_Datum2->OnClick = [this](TObject* s) { frm7_img1_Datum2Click(s); };
  frm7_kalKalender->OnClick = [this](TObject* s) { frm7_kalKalenderClick(s); };
  frm7_img1_AuswahlD->OnClick = [this](TObject* s) { frm7_img1_AuswahlDClick(s); };
  frm7_img1_AuswahlT->OnClick = [this](TObject* s) { frm7_img1_AuswahlTClick(s); };
  frm7_img1_SchereD->OnClick = [this](TObject* s) { frm7_img1_SchereDClick(s); };
  frm7_img1_SchereT->OnClick = [this](TObject* s) { frm7_img1_SchereTClick(s); };
  frm7_img1_DateInhalt->OnClick = [this](TObject* s) { frm7_img1_DateInhaltClick(s); };
  frm7_btn1_SuchFile->OnClick = [this](TObject* s) { frm7_btn1_SuchFileClick(s); };
  frm7_img1_SuchEdit->OnClick = [this](TObject* s) { frm7_img1_SuchEditClick(s); };
  frm7_img1_SQL_Sichern->OnClick = [this](TObject* s) { frm7_img1_SQL_SichernClick(s); };
  frm7_img1_SQL_Laden->OnClick = [this](TObject* s) { frm7_img1_SQL_LadenClick(s); };
  frm7_img1_ZW_Kopieren->OnClick = [this](TObject* s) { frm7_img1_ZW_KopierenClick(s); };
  frm7_img1_ZW_Anzeigen->OnClick = [this](TObject* s) { frm7_img1_ZW_AnzeigenClick(s); };
  frm7_img1_Export->OnClick = [this](TObject* s) { frm7_img1_ExportClick(s); };
  frm7_img1_Hilfe->OnClick = [this](TObject* s) { frm7_img1_HilfeClick(s); };
  frm7_btn1_Senden->OnClick = [this](TObject* s) { frm7_btn1_SendenClick(s); };
}

Vorgaben TForm7::Kriterien() const {
  Vorgaben v;
  v.Tabelle = frm7_cb1_Tabelle->Text;
  v.Quote = Hauptfenster()->zHochkomma;
  for (int i = 0; i < frm7_clb1_Felder->Items->Count; ++i) {
    v.Felder.push_back(frm7_clb1_Felder->Items->Strings[i]);
    v.Angehakt.push_back(frm7_clb1_Felder->Checked[i]);
  }
  const TComboBox* felder[] = {frm7_cb1_Feld1, frm7_cb1_Feld2, frm7_cb1_Feld3};
  const TComboBox* ops[] = {frm7_cb1_Operator1, frm7_cb1_Operator2, frm7_cb1_Operator3};
  const TEdit* texte[] = {frm7_ed1_Suche1, frm7_ed1_Suche2, frm7_ed1_Suche3};
  const TComboBox* verb[] = {frm7_cb1_Bedingung3, frm7_cb1_Bedingung1, frm7_cb1_Bedingung2};
  for (int z = 0; z < 3; ++z)
    v.Zeilen[z] = {Trim(felder[z]->Text()), Trim(ops[z]->Text()), texte[z]->Text(), Trim(verb[z]->Text())};
  v.DatumFeld = Trim(frm7_cb1_FeldDate->Text());
  v.Datum1 = Trim(frm7_ed1_Date1->Text());
  v.Datum2 = Trim(frm7_ed1_Date2->Text());
  v.ZeitFeld = Trim(frm7_cb1_FeldTime->Text());
  v.Zeit1 = Trim(frm7_cb1_Time1->Text());
  v.Zeit2 = Trim(frm7_cb1_Time2->Text());
  v.SortFeld = Trim(frm7_cb1_FeldSort->Text());
  v.Richtung = frm7_cb1_Sortierung->Text;
  v.Limit = frm7_cb1_Limit->Text;
  return v;
}

void TForm7::FormShow(TObject*) {
  RunGuarded("TForm7::FormShow()", [&] {
    TIniFile ini(Hauptfenster()->zDBEditorIni);
    einstellung::Lesen(ini, *this, SQLSucheFenster());
    einstellung::Lesen(ini, *this, SQLSucheEinstellungen());
    FensterPlatzieren(this, iStartX, iStartY, iStartB, iStartH, 815, 580);
    Hauptfenster()->Enabled = false;
    const std::vector<String> zeiten = Uhrzeiten();
    for (TComboBox* c : {frm7_cb1_Time1, frm7_cb1_Time2}) {
      c->Items->Clear();
      for (const String& z : zeiten) c->Items->Add(z);
    }
    frm7_cb1_Time1->ItemIndex = 0;
    frm7_cb1_Time2->ItemIndex = static_cast<int>(zeiten.size()) - 1;
    frm7_pan1_Kalender->Visible = false;
    frm7_lb1_Daten->Visible = Hauptfenster()->oDebug;
    frm7_tabReiter->ActivePage = frm7_tab1_Vorgaben;
    frm7_tmrStart->Enabled = true;
  });
}

void TForm7::frm7_tmrStartTimer(TObject*) {
  frm7_tmrStart->Enabled = false;
  RunGuarded("TForm7::frm7_tmrStartTimer()", [&] {
    frm7_clb2_Optionen->Tag = 99;
    frm7_clb2_OptionenClickCheck(nullptr);
    frm7_clb3_Optionen->Tag = 99;
    frm7_clb3_OptionenClickCheck(nullptr);
    frm7_rtf3_Status->Clear();
    frm7_rtf3_Status->Paragraph->TabCount = 2;
    frm7_rtf3_Status->Paragraph->Tab[0] = 120;
    frm7_rtf3_Status->Paragraph->Tab[1] = 180;
    frm7_rtf3_Status->Paragraph->FirstIndent = 10;
    frm7_rtf3_Status->Paragraph->LeftIndent = 0;
    // The operators file replaces the lists.
    const String opDatei = Hauptfenster()->zKonfigPfad + kOperatorDatei;
    if (FileExists(opDatei)) {
      TStringList zeilen;
      zeilen.LoadFromFile(opDatei);
      for (TComboBox* c : {frm7_cb1_Operator1, frm7_cb1_Operator2, frm7_cb1_Operator3}) {
        c->Items->Clear();
        for (int i = 0; i < zeilen.Count; ++i) c->Items->Add(Trim(String(zeilen.Strings[i])));
        c->ItemIndex = 0;
      }
    }
    // The table of the page the main window shows.
    String tabelle;
    auto text = [&](const char* name) {
      if (auto* c = dynamic_cast<TComboBox*>(Hauptfenster()->FindComponent(name))) return String(c->Text());
      if (auto* e = dynamic_cast<TEdit*>(Hauptfenster()->FindComponent(name))) return String(e->Text());
      return String();
    };
    const int seite = Hauptfenster()->frm1_tabReiter->ActivePageIndex;
    if (seite == 2)
      tabelle = text("frm1_cb3_TabelleName");
    else if (seite == 3)
      tabelle = text("frm1_cb7_Tabelle");
    else if (seite == 5)
      tabelle = text("frm1_cb5_Tabelle");
    else
      tabelle = Hauptfenster()->Datensaetzeseite->frm1_cb6_Tabelle->Text;
    Waehlen(frm7_cb1_Tabelle, tabelle);
    frm7_btn1_FelderClick(nullptr);
    frm7_img1_Schere->Tag = 1;
    frm7_img1_SchereClick(nullptr);
    if (frm7_btn1_SuchFile->Tag == 1) {
      frm7_btn1_SuchFile->Visible = true;
      frm7_lbl1_SuchProg->Visible = true;
      frm7_img1_SuchEdit->Visible = true;
      frm7_btn1_SuchFileClick(nullptr);
    }
    if (Hauptfenster()->oDebug) {
      frm7_btn1_SuchFile->Visible = true;
      frm7_lbl1_SuchProg->Visible = true;
      frm7_lbl1_SuchFile->Visible = true;
      frm7_img1_SuchEdit->Visible = true;
    }
  });
}

void TForm7::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm7::FormClose()", [&] {
    frm7_img2_CancelClick(nullptr);
    DialogSchreiben(*this, Hauptfenster()->zDBEditorIni, Hauptfenster()->oKoordinaten, SQLSucheFenster(),
                    SQLSucheEinstellungen());
  });
  Hauptfenster()->Enabled = true;
}

void TForm7::FormResize(TObject*) {
  RunGuarded("TForm7::FormResize()", [&] {
    int w = ClientWidth + 10, h = ClientHeight + 50;
    Mindestgroesse(this, w, h, 815, 815, 580, 580);
    frm7_tabReiter->SetBounds(frm7_tabReiter->Left, frm7_tabReiter->Top, w - 40, h - 100);
    frm7_grp1_Angaben->Width = w - 80;
    frm7_mem1_SQL->SetBounds(frm7_mem1_SQL->Left, frm7_mem1_SQL->Top, w - 110, std::max(40, h - 577 + 66));
    frm7_lbl1_SuchFile->Width = w - 633;
    frm7_grd2_Daten->SetBounds(frm7_grd2_Daten->Left, frm7_grd2_Daten->Top, w - 100, h - 190);
    frm7_pan3_Status->SetBounds(frm7_pan3_Status->Left, frm7_pan3_Status->Top, w - 100, h - 190);
    frm7_btnBeenden->SetBounds(w - 150, h - 90, 100, 25);
  });
}

void TForm7::frm7_btnBeendenClick(TObject*) { Close(); }

void TForm7::frm7_btn1_AktuellClick(TObject*) {
  RunGuarded("TForm7::frm7_btn1_AktuellClick()", [&] {
    TWinControl* fokus = ActiveControl;
    frm7_grp1_Angaben->Enabled = false;
    Screen->Cursor = crHourGlass;
    const String sql = SQL_Korrektur(1, 0, SQLBauen(Kriterien()), nullptr);
    frm7_mem1_SQL->Text = sql;
    frm7_grp1_Angaben->Enabled = true;
    Screen->Cursor = crDefault;
    if (fokus && fokus->CanFocus()) {
      fokus->SetFocus();
      if (auto* e = dynamic_cast<TEdit*>(fokus); e && String(e->Name).find("_ed") != String::npos)
        e->SelStart = static_cast<int>(String(e->Text()).size());
    }
  });
  frm7_grp1_Angaben->Enabled = true;
  Screen->Cursor = crDefault;
}

void TForm7::frm7_btn1_FelderClick(TObject*) {
  RunGuarded("TForm7::frm7_btn1_FelderClick()", [&] {
    const String tabelle = frm7_cb1_Tabelle->Text;
    frm7_stbStatus->SimpleText =
        "Datenbank: " + Hauptfenster()->zDBName + "     Tabelle: " + tabelle + "     " + ZeitStempel(12, "");
    TComboBox* listen[] = {frm7_cb1_Feld1,    frm7_cb1_Feld2,    frm7_cb1_Feld3,
                           frm7_cb1_FeldDate, frm7_cb1_FeldTime, frm7_cb1_FeldSort};
    auto leeren = [&] {
      for (TComboBox* c : listen) c->Items->Clear();
      frm7_clb1_Felder->Items->Clear();
    };
    leeren();
    for (int i = 1; i < 6; ++i) listen[i]->Items->Add("");
    String namen;
    if (DB_ConnectPruefen(5) && !tabelle.empty()) {
      const String maske = "SELECT * FROM " + Q(Hauptfenster()->zHochkomma, tabelle) + " LIMIT 0";
      namen = DB_TabelleLesen(40, 0, maske, "|", Hauptfenster()->frm1_rtf1_Status);
      if (Hauptfenster()->oDebug)
        ShowMessage("Form7::frm7_btn1_FelderClick()\r\rzMaske: " + maske + "\r\rzData:\r" + namen);
      if (namen == "db_fehler" || namen == "sql_error" || namen == "sql_befehl?") namen.clear();
    }
    if (!namen.empty()) {
      leeren();
      for (int i = 1; i <= 998; ++i) {
        const String n = DateiPipe(1, i, namen, "!!");
        if (n.empty()) break;
        for (TComboBox* c : listen) c->Items->Add(n);
        frm7_clb1_Felder->Items->Add(n);
        frm7_clb1_Felder->Checked[frm7_clb1_Felder->Items->Count - 1] = true;
      }
      for (int i = 1; i < 6; ++i) listen[i]->Items->Insert(0, "");
    }
    frm7_cb1_Feld1->ItemIndex = frm7_cb1_Feld1->Items->Count > 0 ? 0 : -1;
    for (int i = 1; i < 6; ++i) listen[i]->ItemIndex = -1;
  });
}

void TForm7::frm7_cb1_TabelleChange(TObject*) {
  frm7_btn1_FelderClick(nullptr);
  frm7_btn1_AktuellClick(nullptr);
}

void TForm7::Freigaben(bool Zeilen, bool Datum, bool Zeit, bool Sort) {
  auto an = [](TWinControl* c, bool ein) {
    c->Enabled = ein;
    c->Color = ein ? clWhite : farbe::kHellgrau;
  };
  if (Zeilen) {
    const bool zwei = !Trim(frm7_cb1_Feld2->Text()).empty();
    if (!zwei) frm7_cb1_Feld3->ItemIndex = -1;
    an(frm7_cb1_Feld3, zwei);
    an(frm7_cb1_Operator2, zwei);
    an(frm7_ed1_Suche2, zwei);
    an(frm7_cb1_Bedingung2, zwei);
    const bool drei = zwei && !Trim(frm7_cb1_Feld3->Text()).empty();
    an(frm7_cb1_Operator3, drei);
    an(frm7_ed1_Suche3, drei);
  }
  if (Datum) {
    const bool ein = !Trim(frm7_cb1_FeldDate->Text()).empty();
    an(frm7_ed1_Date1, ein);
    an(frm7_ed1_Date2, ein);
    for (TControl* c : {static_cast<TControl*>(frm7_img1_Datum1), static_cast<TControl*>(frm7_img1_Datum2),
                        static_cast<TControl*>(frm7_img1_AuswahlD), static_cast<TControl*>(frm7_img1_SchereD)})
      c->Visible = ein;
  }
  if (Zeit) {
    const bool ein = !Trim(frm7_cb1_FeldTime->Text()).empty();
    an(frm7_cb1_Time1, ein);
    an(frm7_cb1_Time2, ein);
    frm7_img1_AuswahlT->Visible = ein;
    frm7_img1_SchereT->Visible = ein;
  }
  if (Sort) an(frm7_cb1_Sortierung, !Trim(frm7_cb1_FeldSort->Text()).empty());
  frm7_btn1_AktuellClick(nullptr);
}

void TForm7::frm7_cb1_Feld2Change(TObject*) {
  TWinControl* fokus = ActiveControl;
  Freigaben(true, false, false, false);
  if (fokus && fokus->CanFocus()) fokus->SetFocus();
}
void TForm7::frm7_cb1_FeldDateChange(TObject*) { Freigaben(false, true, false, false); }
void TForm7::frm7_cb1_FeldTimeChange(TObject*) { Freigaben(false, false, true, false); }
void TForm7::frm7_cb1_FeldSortChange(TObject*) { Freigaben(false, false, false, true); }
void TForm7::frm7_clb1_FelderClickCheck(TObject* s) { frm7_btn1_AktuellClick(s); }

void TForm7::frm7_img1_AlleSetzenClick(TObject*) {
  for (int i = 0; i < frm7_clb1_Felder->Items->Count; ++i) frm7_clb1_Felder->Checked[i] = true;
  if (frm7_clb1_Felder->Items->Count > 0) frm7_btn1_AktuellClick(nullptr);
}

void TForm7::frm7_img1_AlleLoeschenClick(TObject*) {
  for (int i = 0; i < frm7_clb1_Felder->Items->Count; ++i) frm7_clb1_Felder->Checked[i] = i == 0;
  if (frm7_clb1_Felder->Items->Count > 0) frm7_btn1_AktuellClick(nullptr);
}

void TForm7::frm7_img1_SchereClick(TObject*) {
  RunGuarded("TForm7::frm7_imgSchereClick()", [&] {
    const int tag = frm7_img1_Schere->Tag;
    frm7_img1_Schere->Tag = 0;
    if (tag != 1 && !kit::Frage("Wollen Sie alle Suchangaben und die SQL-Anzeige löschen?", "Sicherheitsabfrage",
                                MB_ICONQUESTION, false))
      return;
    for (int i = 0; i < frm7_clb1_Felder->Items->Count; ++i) frm7_clb1_Felder->Checked[i] = true;
    frm7_cb1_Feld1->ItemIndex = frm7_cb1_Feld1->Items->Count > 0 ? 0 : -1;
    frm7_cb1_Feld2->ItemIndex = -1;
    frm7_cb1_Feld3->ItemIndex = -1;
    for (TComboBox* c : {frm7_cb1_Operator1, frm7_cb1_Operator2, frm7_cb1_Operator3}) {
      const int i = c->Items->IndexOf("LIKE %...%");
      c->ItemIndex = i >= 0 ? i : 0;
    }
    for (TEdit* e : {frm7_ed1_Suche1, frm7_ed1_Suche2, frm7_ed1_Suche3}) e->Text = "";
    frm7_cb1_Bedingung1->ItemIndex = 0;
    frm7_cb1_Bedingung2->ItemIndex = 0;
    frm7_cb1_FeldDate->ItemIndex = -1;
    frm7_ed1_Date1->Text = "2010-01-01";
    frm7_ed1_Date2->Text = "2099-12-31";
    frm7_cb1_FeldTime->ItemIndex = -1;
    frm7_cb1_Time1->ItemIndex = 0;
    frm7_cb1_Time2->ItemIndex = frm7_cb1_Time2->Items->Count - 1;
    frm7_cb1_FeldSort->ItemIndex = -1;
    frm7_cb1_Sortierung->ItemIndex = 0;
    Freigaben(true, true, true, true);
    if (frm7_cb1_Feld1->CanFocus()) frm7_cb1_Feld1->SetFocus();
  });
}

void TForm7::frm7_img1_Datum1Click(TObject*) {
  zKalenderZiel = frm7_ed1_Date1;
  frm7_grp1_Angaben->Enabled = false;
  frm7_pan1_Kalender->Top = 255;
  frm7_kalKalender->MinDate = EncodeDate(2010, 1, 1);
  frm7_kalKalender->Date = std::max(DatumOderHeute(zKalenderZiel->Text()), TDateTime(EncodeDate(2010, 1, 1)));
  frm7_pan1_Kalender->Visible = true;
}

void TForm7::frm7_img1_Datum2Click(TObject*) {
  frm7_img1_Datum1Click(nullptr);
  zKalenderZiel = frm7_ed1_Date2;
  frm7_kalKalender->Date = std::max(DatumOderHeute(frm7_ed1_Date2->Text()), TDateTime(EncodeDate(2010, 1, 1)));
}

void TForm7::frm7_kalKalenderClick(TObject*) {
  RunGuarded("TForm7::frm7_kalKalenderClick()", [&] {
    if (!zKalenderZiel) return;
    zKalenderZiel->Text = FormatDateTime("yyyy-mm-dd", frm7_kalKalender->Date);
    if (DatumOderHeute(frm7_ed1_Date2->Text()) < DatumOderHeute(frm7_ed1_Date1->Text())) frm7_ed1_Date2->Text = "";
    frm7_pan1_Kalender->Visible = false;
    frm7_grp1_Angaben->Enabled = true;
    zKalenderZiel = nullptr;
  });
}

void TForm7::frm7_img1_AuswahlDClick(TObject*) {
  frm7_img1_AuswahlD->Tag = 7;
  if (auto* m = dynamic_cast<TPopupMenu*>(Hauptfenster()->FindComponent("frm1_popAuswahlDate"))) PopupBeiMaus(m);
}

void TForm7::frm7_img1_AuswahlTClick(TObject*) {
  if (auto* m = dynamic_cast<TPopupMenu*>(Hauptfenster()->FindComponent("frm1_popAuswahlTime"))) PopupBeiMaus(m);
}

void TForm7::frm7_img1_SchereDClick(TObject*) { frm7_ed1_Date2->Text = ""; }

void TForm7::frm7_img1_SchereTClick(TObject*) {
  frm7_cb1_Time2->ItemIndex = frm7_cb1_Time2->Items->Count - 1;
  frm7_btn1_AktuellClick(nullptr);
}

void TForm7::frm7_img1_DateInhaltClick(TObject*) {
  RunGuarded("TForm7::frm7_img1_DateInhaltClick()", [&] {
    if (!DB_ConnectPruefen(0)) {
      ShowMessage("Kein Connect zur Datenbank. Funktion nicht möglich.");
      return;
    }
    const String feld = Trim(frm7_cb1_FeldDate->Text());
    if (feld.empty()) {
      ShowMessage("Bitte wählen Sie erst das Feld aus, dessen Inhalt für einen Datumsvergleich genutzt werden soll.");
      return;
    }
    const String tabelle = frm7_cb1_Tabelle->Text;
    const String maske = "SELECT " + Backtick(feld) + " FROM " + Q(Hauptfenster()->zHochkomma, tabelle) + " LIMIT 1";
    const String rueck = DB_TabelleLesen(4, 0, maske, "|", Hauptfenster()->frm1_rtf1_Status);
    const String wert = DateiPipe(1, 1, rueck, "!!");
    if (Hauptfenster()->oDebug)
      ShowMessage("Anfrage Zeit-Feld: " + feld + "\r\rzMaske:\r" + maske + "\r\rRückgabe:\r=> " + wert);
    if (wert.empty()) {
      ShowMessage("Der erste Record in der Tabelle '" + tabelle + "' hat im\rFeld '" + feld + "' keinen Angabe.");
      return;
    }
    frm7_ed1_Date1->Text = wert;
    frm7_ed1_Date2->Text = wert;
  });
}

void TForm7::frm7_btn1_SuchFileClick(TObject*) {
  RunGuarded("TForm7::frm7_btn1_SuchFileClick()", [&] {
    const String datei = Hauptfenster()->zKonfigPfad + kVorgabeDatei;
    if (!FileExists(datei)) {
      ShowMessage("Datei mit Vorgabe der Suchwerte nicht gefunden!?\r\r=> " + datei);
      frm7_lbl1_SuchProg->Caption = "Programm: ?";
      frm7_lbl1_SuchFile->Caption = "File: ?";
      return;
    }
    TStringList liste;
    liste.LoadFromFile(datei);
    std::vector<String> zeilen;
    for (int i = 0; i < liste.Count; ++i) zeilen.push_back(liste.Strings[i]);
    if (zeilen.size() < 2) throw Exception("Die Vorgabedatei hat weniger als zwei Zeilen: " + datei);
    const String tabelle = DateiPipe(1, 1, zeilen[1], "!!");
    if (frm7_cb1_Tabelle->Items->IndexOf(tabelle) >= 0) {
      Waehlen(frm7_cb1_Tabelle, tabelle);
      frm7_btn1_FelderClick(nullptr);
    }
    frm7_lbl1_SuchProg->Caption = "Programm: " + zeilen[0];
    frm7_lbl1_SuchFile->Caption = "File: " + datei;
    TComboBox* felder[] = {frm7_cb1_Feld1, frm7_cb1_Feld2, frm7_cb1_Feld3};
    TComboBox* ops[] = {frm7_cb1_Operator1, frm7_cb1_Operator2, frm7_cb1_Operator3};
    TEdit* texte[] = {frm7_ed1_Suche1, frm7_ed1_Suche2, frm7_ed1_Suche3};
    TComboBox* verb[] = {nullptr, frm7_cb1_Bedingung1, frm7_cb1_Bedingung2};
    for (const Vorgabe& v : VorgabenLesen(zeilen)) {
      if (v.Schluessel.compare(0, 4, "Feld") == 0) {
        const int z = v.Schluessel[4] - '1';
        Waehlen(felder[z], v.Feld);
        Waehlen(ops[z], v.Operator);
        if (verb[z]) Waehlen(verb[z], v.Verbindung);
        texte[z]->Text = v.Wert;
      } else if (v.Schluessel == "Datum von") {
        Waehlen(frm7_cb1_FeldDate, v.Feld);
        Freigaben(false, true, false, false);
        frm7_ed1_Date1->Text = DatumISO(v.Wert);
      } else if (v.Schluessel == "Datum bis") {
        frm7_ed1_Date2->Text = DatumISO(v.Wert);
      } else {
        TComboBox* ziel = v.Schluessel == "Uhr von" ? frm7_cb1_Time1 : frm7_cb1_Time2;
        if (v.Schluessel == "Uhr von") {
          Waehlen(frm7_cb1_FeldTime, v.Feld);
          Freigaben(false, false, true, false);
        }
        const int i = ziel->Items->IndexOf(UhrzeitText(v.Wert));
        ziel->ItemIndex = i >= 0 ? i : 0;
      }
    }
    Freigaben(true, false, false, false);
  });
}

void TForm7::frm7_img1_SuchEditClick(TObject*) { DesktopTextZeigen(Hauptfenster()->zKonfigPfad + kVorgabeDatei); }

void TForm7::frm7_img1_SQL_SichernClick(TObject*) {
  RunGuarded("TForm7::frm7_img1_SQL_SichernClick()", [&] {
    TSaveDialog d(this);
    d.Title = "SQL-Befehl sichern";
    d.InitialDir = Hauptfenster()->zProfilPfad;
    d.Filter = "SQL-Befehlsdateien (dat)|dat";
    d.FileName = ZeitStempel(7, "") + " SQL-Befehl " + frm7_cb1_Tabelle->Text() + ".dat";
    if (!d.Execute() || d.FileName.size() <= 4) return;
    frm7_mem1_SQL->Lines->SaveToFile(d.FileName);
  });
}

void TForm7::frm7_img1_SQL_LadenClick(TObject*) {
  RunGuarded("TForm7::frm7_img1_SQL_LadenClick()", [&] {
    TOpenDialog d(this);
    d.Title = "SQL-Befehl einladen";
    d.InitialDir = Hauptfenster()->zProfilPfad;
    d.Filter = "SQL-Befehlsdateien (dat)|dat";
    d.FileName = "*" + frm7_cb1_Tabelle->Text() + "*.dat";
    if (!d.Execute() || d.FileName.size() <= 4) return;
    if (Hauptfenster()->oDebug) ShowMessage("SQL-Befehl laden:\r\r=> " + d.FileName);
    if (!FileExists(d.FileName)) {
      ShowMessage("Kann ausgewählte Datei nicht laden!?\r\r=> " + d.FileName);
      return;
    }
    frm7_mem1_SQL->Lines->LoadFromFile(d.FileName);
  });
}

void TForm7::frm7_img1_ZW_KopierenClick(TObject*) { Clipboard()->AsText = frm7_mem1_SQL->Text; }

void TForm7::frm7_img1_ZW_AnzeigenClick(TObject*) { ShowClipboardViewer(); }

void TForm7::frm7_img1_ExportClick(TObject*) {
  RunGuarded("TForm7::frm7_img1_ExportClick()", [&] { Exportieren(3, 20, 0, "", "", frm7_mem1_SQL); });
}

void TForm7::frm7_img1_HilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog SQL Suche", ""); }

}  // namespace dbeditor
