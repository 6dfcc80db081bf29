// Main window: the column layouts of the lists at start - read from kunde.ini, then from the
// table felder of the tenant database, then applied to the grids.
#include "app/components/akeditor.h"
#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/spaltenlayout.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/konfiguration.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

const char* const kLeitungTitel =
    "|Nr.|Port_ID|Typ| |Ziel: Schrank|Ziel: Panel|Ziel: Port-ID|Ziel: Porttyp| |Backbone|Status|Redundanz|"
    "Red. Ltg.|Bemerkung|Steckertyp|Leitungsart|USV||";

const char* const kSchrankTitel =
    "|Nr.|Anz|HE|xy|Bezeich.|Panel|Gerät|Schrankansicht| |Leitung|Bemerkung|Alle Daten|Merkfeld Patchkabel|"
    "Farbe Panel|Mauskoordinaten";

// Help texts of the rack record's fields, field n for field n of the record.
String SchrankHinweise() {
  String h = "|Der Schrankname wird beim Neuanlegen oder Kopieren vorgegeben.|";
  h += "Die Anzahl der HE können nur beim Neuanlagen angegeben werden.|||";
  h += "Nebeneinanderstehende Schränke können zu einer Gruppe zusammengefasst werden.|";
  h += "Jede Gruppenposition darf in einer Gruppe nur einmal vorkommen.|";
  h += "Klicken Sie links auf die Spalte, um einen Standortplan anzugeben|";
  h += "Klicken Sie links auf die Spalte, um einen Etagenplan anzugeben|";
  for (int i = 0; i < 2; ++i) h += "Die Koordinate geben Sie im Reiter 'Standortplan' mit dem Button 'Koordinaten' an|";
  h += "|";
  h += "Klicken Sie links auf die Spalte, um ein Schrankfoto auszuwählen|";
  h += "|||||Wird automatisch eingetragen für die grafische Ansicht|";
  h += "Wird automatisch eingetragen für die grafische Ansicht|Reserviertes und gesperrtes Feld|||";
  h += "|||||||||||";
  for (int i = 0; i < 3; ++i) h += "Wird benötigt für die Funktion Menü Netze => Gebäudestrukturen|";
  return h;
}

// A grid of the main window by name; nullptr while the main window has no such grid.
TStringGrid* Grid(TForm1* f, const char* name) { return Element<TStringGrid>(f, name); }

void Anwenden(TForm1* f, const char* name, const String& titel, const String& breiten) {
  if (TStringGrid* g = Grid(f, name)) FeldDaten(12, 0, titel, breiten, "", g);
}

// Columns 1 to 3 (Anz, HE, xy) of a rack view: hidden when the option is set.
void PanelInfo(TStringGrid* g, bool aus) {
  if (!g || g->ColCount <= 3) return;
  for (int c = 1; c <= 3; ++c) g->ColWidths[c] = aus ? 0 : 20;
}

// Every grid this file lays out by name, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("startlayouts.cpp", {
    Named<TStringGrid>("Form1", "frm1_grd4_Auftrag"),
    Named<TStringGrid>("Form1", "frm1_grdGeraet"),
    Named<TStringGrid>("Form1", "frm1_grd1_GListe"),
    Named<TStringGrid>("Form1", "frm1_grdM3_GListe"),
    Named<TStringGrid>("Form1", "frm1_grd7_ZuLinks"),
    Named<TStringGrid>("Form1", "frm1_grdM1_MListe"),
    Named<TStringGrid>("Form1", "frm1_grdM2_Eingabe"),
    Named<TStringGrid>("Form1", "frm1_grd7_Zubehoer"),
    Named<TStringGrid>("Form1", "frm1_grd3_Geraet"),
    Named<TStringGrid>("Form1", "frm1_grdS_Auswahl"),
    Named<TStringGrid>("Form1", "frm1_grdS2_Schrank"),
    Named<TStringGrid>("Form1", "frm1_grdS5_SchrankListe"),
    Named<TStringGrid>("Form1", "frm1_grd3_Schrank"),
    Named<TStringGrid>("Form1", "frm1_grdS1_Schrank"),
    Named<TStringGrid>("Form24", "frm24_grd3_Schrank"),
    Named<TStringGrid>("Form24", "frm24_grd5_Schrank"),
    Named<TStringGrid>("Form25", "frm25_grd2_Schrank"),
    Named<TStringGrid>("Form25", "frm25_grd3_Patch"),
    Named<TStringGrid>("Form30", "frm30_grd4_Schrank"),
    Named<TStringGrid>("Form30", "frm30_grd5_Tabelle"),
    Named<TCustomForm>("Form5"),
    Named<TStringGrid>("Form21", "frm21_grdStatistik"),
    Named<TStringGrid>("Form22", "frm22_grd3_Patch"),
    Named<TStringGrid>("Form16", "frm16_grd1_Client"),
    Named<TStringGrid>("Form31", "frm31_grdListe"),
    Named<TStringGrid>("Form18", "frm18_grdTabelle"),
    Named<TStringGrid>("Form29", "frm29_grdTabelle"),
    Named<TStringGrid>("Form5", "frm5_grd3_GListe"),
});
// clang-format on

}  // namespace

void TForm1::LayoutsAusIni() {
  TIniFile ini(zKundeIni);
  struct Eintrag {
    const char* key;
    String* feld;
  };
  // clang-format off
  const Eintrag eintraege[] = {
      {"TAdressen", &zTAdressen},       {"BAdressen", &zBAdressen},     {"TKomponenten", &zTKomponenten},
      {"BKomponenten", &zBKomponenten}, {"TAuftraege", &zTAuftraege},   {"BAuftraege", &zBAuftraege},
      {"TGeraete", &zTGeraete},         {"BGeraete", &zBGeraete},       {"FGeraete", &zFGeraete},
      {"LGeraete", &zLGeraete},         {"TMandant", &zTMandant},       {"BMandant", &zBMandant},
      {"TSchraenke", &zTSchraenke},     {"BSchraenke", &zBSchraenke},   {"TZubehoer", &zTZubehoer},
      {"BZubehoer", &zBZubehoer},
  };
  // clang-format on
  for (const Eintrag& e : eintraege) *e.feld = ini.ReadString("Datenbank", e.key, "");
  zTLeitung = ini.ReadString("Datenbank", "TLeitung", kLeitungTitel);
  if (zTLeitung.empty()) zTLeitung = kLeitungTitel;
}

void TForm1::LayoutsAusDB() {
  // Column lists of six tables: the names after FELD_ID; a failed or empty read keeps the list.
  const std::pair<String, String*> listen[] = {
      {zObjektTabelle, &zFeldGeraet},   {"schraenke", &zFeldSchrank},     {"adressen", &zFeldAdresse},
      {"ak_komponenten", &zFeldKompos}, {"geraetestatus", &zFeldGerStat}, {"geraetetypen", &zFeldGerTyp},
  };
  for (const auto& [tabelle, feld] : listen) {
    const String r = DB_TabelleLesen(42, 0, "SELECT * FROM " + QuoteIdentifier(tabelle), "|", frm1_rtf1_Status);
    // Only a pipe record is a column list; "sql_error", "db_fehler" and the empty text are not.
    if (!r.empty() && r[0] == '|') *feld = r;
  }

  const String wort = DateiPipe(1, 4, zObjektTyp, "!!");
  struct Eintrag {
    String key;
    String* feld;
    bool iniVorrang;  // a width from kunde.ini wins over felder
  };
  // clang-format off
  const Eintrag eintraege[] = {
      {"Adressen_Titel", &zTAdressen, false},     {"Adressen_Breite", &zBAdressen, true},
      {"Komponenten_Titel", &zTKomponenten, false}, {"Komponenten_Breite", &zBKomponenten, true},
      {"Auftraege_Titel", &zTAuftraege, false},   {"Auftraege_Breite", &zBAuftraege, true},
      {wort + "_Titel", &zTGeraete, false},        {wort + "_Breite", &zBGeraete, true},
      {wort + "_Filter", &zFGeraete, false},       {wort + "_MaxLen", &zLGeraete, false},
      {"Mandanten_Titel", &zTMandant, false},     {"Mandanten_Breite", &zBMandant, false},
      {"Schraenke_Titel", &zTSchraenke, false},   {"Schraenke_Breite", &zBSchraenke, false},
      {"Zubehoer_Titel", &zTZubehoer, false},     {"Zubehoer_Breite", &zBZubehoer, true},
  };
  // clang-format on
  // Without a readable table felder each of the reads below would fail with its own box: one read
  // tells first (and shows the one box).
  const String felder = DB_TabelleLesen(0, 0, "SELECT * FROM felder LIMIT 0", "|", frm1_rtf1_Status);
  if (felder.empty() || felder[0] != '|') return;
  // FeldDaten needs a grid to work with; the device list serves, it is not changed by mode 0.
  for (const Eintrag& e : eintraege) {
    const String r = FeldDaten(0, 0, "", e.key, e.iniVorrang ? *e.feld : String(), frm1_grd1_GListe);
    // A missing row or a failed read gives a text without "|": the layout read so far stays.
    if (r.find('|') != String::npos) *e.feld = r;
  }
}

void TForm1::LayoutsAnwenden() {
  zTZubehoer = DateiPipe(2, 20, zTZubehoer, "LINK");
  zTMandant = DateiPipe(2, 16, zTMandant, "Standort");
  zBMandant = DateiPipe(2, 16, zBMandant, "250");
  if (DateiPipe(1, 12, zTSchraenke, "!!") == "frei") zTSchraenke = DateiPipe(2, 12, zTSchraenke, "Foto");

  // The rack picture width is corrected before any grid uses it.
  if (iSchrBreite < 100 || iSchrBreite > 1500) iSchrBreite = 350;

  const String tGerSchr = "|Bezeichnung|Dose|Patches|Fehler?|";
  const String tAuswahl = "|Bezeichnung|Standort|Gruppe|";
  // clang-format off
  const struct {
    const char* grid;
    String titel, breiten;
  } listen[] = {
      {"frm1_grd4_Auftrag", zTAuftraege, zBAuftraege},
      {"frm1_grdGeraet", zTGeraete, "|100|300|"},
      {"frm1_grd1_GListe", zTGeraete, zBGeraete},
      {"frm1_grdM3_GListe", zTGeraete, zBGeraete},
      {"frm1_grd7_ZuLinks", zTGeraete, zBGeraete},
      {"frm1_grdM1_MListe", zTMandant, zBMandant},
      {"frm1_grdM2_Eingabe", zTMandant, "|150|750|"},
      {"frm1_grd7_Zubehoer", zTZubehoer, zBZubehoer},
      {"frm1_grd3_Geraet", tGerSchr, zBGerSchr},
      {"frm1_grdS_Auswahl", tAuswahl, "|90|120|200|"},
      {"frm1_grdS2_Schrank", zTSchraenke, "|125|500|0|"},
      {"frm1_grdS5_SchrankListe", zTSchraenke, zBSchraenke},
  };
  // clang-format on
  for (const auto& l : listen) Anwenden(this, l.grid, l.titel, l.breiten);
  // A stored width narrower than its title (or, in the tenant list, an entry) as drawn would cut
  // the text: those columns get the width the text needs.
  Geraete->GListeTitelBreiten();
  Mandantenreiter->MListeBreiten();
  // The template window's import grid.
  if (TStringGrid* g = Element<TStringGrid>(Formular("Form5"), "frm5_grd3_GListe"))
    FeldDaten(12, 0, zTGeraete, zBGeraete, "", g);
  // The address list and the address input grid of the configuration dialog.
  if (Form3) {
    FeldDaten(12, 0, zTAdressen, zBAdressen, "", Form3->frm3_grdK_AdrListe);
    FeldDaten(12, 0, zTAdressen, "|150|500|", "", Form3->frm3_grdK_AdrDaten);
  }

  // The component editor's catalogue, data grid and previews.
  if (Form33) {
    if (!zTKomponenten.empty()) FeldDaten(12, 100, zTKomponenten, zBKomponenten, "", Form33->frm33_grd1_Auswahl);
    FeldDaten(12, 0, kAKTitel, "|150|600|", "", Form33->frm33_grd2_Daten);
  }

  const String d = oDebug ? "125" : "0";
  const String schrankBreiten =
      "|20|20|20|20|125|40|40|" + IntToStr(iSchrBreite) + "|10|100|300|" + d + "|" + d + "|" + d + "|" + d + "|0||";
  for (const char* name : {"frm1_grd3_Schrank", "frm1_grdS1_Schrank"})
    Anwenden(this, name, kSchrankTitel, schrankBreiten);
  if (Form33)
    for (TStringGrid* g : {Form33->frm33_grd1_Panel, Form33->frm33_grd5_Vorschau})
      FeldDaten(12, 0, kSchrankTitel, schrankBreiten, "", g);

  if (TStringGrid* g = Grid(this, "frm1_grdS2_Schrank")) g->Cells[2][0] = SchrankHinweise();
  // The topology dialog's rack data grid and rack view.
  if (TCustomForm* f24 = Formular("Form24")) {
    if (auto* g = Element<TStringGrid>(f24, "frm24_grd3_Schrank")) FeldDaten(12, 0, zTSchraenke, "|125|500|0|", "", g);
    if (auto* g = Element<TStringGrid>(f24, "frm24_grd5_Schrank"))
      FeldDaten(12, 0, kSchrankTitel, schrankBreiten, "", g);
  }
  // The trace dialog's rack data grid and slot grid.
  if (TCustomForm* f25 = Formular("Form25")) {
    if (auto* g = Element<TStringGrid>(f25, "frm25_grd2_Schrank")) FeldDaten(12, 0, zTSchraenke, "|125|500|0|", "", g);
    if (auto* g = Element<TStringGrid>(f25, "frm25_grd3_Patch"))
      FeldDaten(12, 0, "|Nr|Schrank|Panel|Port|Standort|Standortplan|", "|60|150|80|50|250|500|", "", g);
  }
  // The network schema's rack data grid and component table.
  if (TCustomForm* f30 = Formular("Form30")) {
    if (auto* g = Element<TStringGrid>(f30, "frm30_grd4_Schrank")) FeldDaten(12, 0, zTSchraenke, "|125|500|0|", "", g);
    if (auto* g = Element<TStringGrid>(f30, "frm30_grd5_Tabelle"))
      FeldDaten(12, 0, "|Nr.|Schrank|ID|HE|Art|Paneltyp|Panelname|Gerät|Verbindungen nach...||",
                "|50|85|45|45|45|100|100|100|500||", "", g);
  }
  // The skyline's patch list.
  if (auto* g = Element<TStringGrid>(Formular("Form22"), "frm22_grd3_Patch"))
    FeldDaten(12, 0, "|Nr|Schrank|Panel|Port|", "|60|200|100|50|", "", g);
  // The client tool's client list and the help-desk order list.
  if (auto* g = Element<TStringGrid>(Formular("Form16"), "frm16_grd1_Client"))
    FeldDaten(12, 0, "|Nr.|Client-PC|Aktiver Benutzer|Online seit|Version|Reserve|Programmpfad|Updatepfad||",
              zBClienten, "", g);
  if (auto* g = Element<TStringGrid>(Formular("Form31"), "frm31_grdListe"))
    FeldDaten(12, 0,
              "|AuftragsNr.|Auftrag|Datum/Zeit|Status|Prio|Zugeordnet|Annahme|Standort|Betrifft|Erledigt am|Gemeldet "
              "durch|Meldungsart|Zeitaufwand|Absender|Kategorie|Termin|Barcode||||||",
              "|105|150|145|100|45|100|100|100|125|100|100|100|85|100|100|100|75|||||", "", g);
  // The statistics dialog's list.
  if (auto* g = Element<TStringGrid>(Formular("Form21"), "frm21_grdStatistik"))
    FeldDaten(12, 0, "|Bezeichnung|Anzahl|Prozent %|", "|200|65|65|", "", g);
  // The local computer list and the network resource list.
  if (auto* g = Element<TStringGrid>(Formular("Form18"), "frm18_grdTabelle"))
    FeldDaten(12, 0, "|Nr.|Gerätename|Gerätetyp|=>|Computername|IP Adresse|MAC Adresse|Gerät|ID|Version|Typ|Kommentar|",
              "|75|150|200|25|150|110|110|50|50|50|50|200||", "", g);
  if (auto* g = Element<TStringGrid>(Formular("Form29"), "frm29_grdTabelle"))
    FeldDaten(12, 0, "|Nr.|Host|IP-Adresse|Laufwerk|Provider|Netztyp||", "|60|200|110|65|200|250||", "", g);
  // The patch dialog's, the device history's and the range functions' grids.
  if (Oeffner().PatchgitterEinrichten)
    Oeffner().PatchgitterEinrichten(kSchrankTitel, schrankBreiten, zTGeraete, zBGeraete);
  // The rack editor's, the panel zoom's and the extended panel data's grids.
  if (Oeffner().SchrankgitterEinrichten)
    Oeffner().SchrankgitterEinrichten(kSchrankTitel, schrankBreiten, zTSchraenke, SchrankHinweise(), zTGeraete,
                                      zBGeraete);
  // The line editor's line grids, input grid, title grids and rack views.
  if (Oeffner().LeitungsgitterEinrichten)
    Oeffner().LeitungsgitterEinrichten(zTLeitung.empty() ? String(kLeitungTitel) : zTLeitung, kSchrankTitel,
                                       schrankBreiten);
  Application->ProcessMessages();

  PanelInfo(Grid(this, "frm1_grd3_Schrank"), oPanelInfoG);
  PanelInfo(Grid(this, "frm1_grdS1_Schrank"), oPanelInfo1);
}
