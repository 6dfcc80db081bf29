// Main window: its settings in kunde.ini, read when the window is first shown and written back when
// the program ends. Every key that is read and written back unchanged stands in one table, so that
// reading and writing cannot drift apart; the keys with rules of their own follow it in code.
#include "app/mainwindow/einstellungen.h"

#include <algorithm>
#include <vector>

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/graphics/colors.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// ---- The installation's default user -------------------------------------------------------------

struct Standard {
  String name = "Kunde";
  String rechte = "0" + String(98, '1');
};

Standard& StandardWerte() {
  static Standard s;
  return s;
}

// ---- Keys read at start and written back unchanged -------------------------------------------------

// The rows name TForm1's fields; the row makers fix the struct, since a field's pointer names the
// option group that declares it.
using Schluesselzeile = einstellung::Zeile<TForm1>;
using einstellung::Art;

Schluesselzeile B(const char* s, const char* k, bool TForm1::*f, bool d, bool w = true) {
  return einstellung::B<TForm1>(s, k, f, d, w);
}
Schluesselzeile I(const char* s, const char* k, int TForm1::*f, int d, bool w = true) {
  return einstellung::I<TForm1>(s, k, f, d, w);
}
Schluesselzeile BI(const char* s, const char* k, int TForm1::*f, bool d) { return einstellung::BI<TForm1>(s, k, f, d); }
Schluesselzeile Z(const char* s, const char* k, String TForm1::*f, const char* d) {
  return einstellung::Z<TForm1>(s, k, f, d);
}

const std::vector<Schluesselzeile>& Eintraege() {
  using F = TForm1;
  static const std::vector<Schluesselzeile> t = {
      einstellung::BT<F, &F::oAStil, &kit::Gitterstil::RahmenZ>("AListe", "RahmenZ", false),
      einstellung::BT<F, &F::oAStil, &kit::Gitterstil::RahmenS>("AListe", "RahmenS", false),
      einstellung::BT<F, &F::oAStil, &kit::Gitterstil::ZeileOdd>("AListe", "ZeileGrau", true),
      I("AListe", "Anzahl", &F::iAListeAnzahl, 100, false),

      B("Anzeige", "Koordinaten", &F::oKoordinaten, true),
      I("Anzeige", "HGFarbe", &F::iHGFarbe, clBtnFace),
      B("Anzeige", "Feldwechsel", &F::oFeldwechsel, true),
      Z("Anzeige", "BemerkFont", &F::zBemerkFont, "Arial"),
      I("Anzeige", "BemerkSize", &F::iBemerkSize, 8),
      B("Anzeige", "MenüFormCol", &F::oMenueFormCol, true),
      B("Anzeige", "MenüWindows", &F::oMenueWindows, false),
      Z("Anzeige", "HTML_Daten", &F::zHTML_Daten, "|Arial|2|Arial;Times New Roman|11|1|"),
      B("Anzeige", "Maximiert", &F::oMaximiert, true),
      Z("Anzeige", "TabIndGera", &F::zTabIndGera, ""),
      Z("Anzeige", "TabIndGAuf", &F::zTabIndGAuf, ""),
      Z("Anzeige", "TabIndGZub", &F::zTabIndGZub, ""),
      Z("Anzeige", "TabIndSchr", &F::zTabIndSchr, ""),
      Z("Anzeige", "TabIndMand", &F::zTabIndMand, ""),
      Z("Anzeige", "TabIndAdre", &F::zTabIndAdre, ""),
      I("Anzeige", "GeraetColB", &F::iGeraetColB, 200),
      Z("Anzeige", "Kundenlogo", &F::zKundenlogo, "Kundenlogo.bmp"),
      Z("Anzeige", "XML_Coding", &F::zXML_Coding, "ISO-8859-1"),
      B("Anzeige", "XML_Sonder", &F::oXML_Sonder, false),
      BI("Anzeige", "XML_CData", &F::iXML_CData, true),
      I("Anzeige", "SchrankFarb", &F::iSchrankFarb, 16707810),
      B("Anzeige", "PlanAuto", &F::oPlanAuto, true),
      B("Anzeige", "PlanScroll", &F::oPlanScroll, false),

      Z("Allgemein", "ExportPrg", &F::zExportPrg, ""),
      I("Allgemein", "ExportID", &F::iExportID, 9),
      B("Allgemein", "ExHTML_Alle", &F::oExHTML_Alle, true),
      I("Allgemein", "Benutzer", &F::iAktBenutzer, 0),
      B("Allgemein", "Passwort", &F::oPasswort, true),
      Z("Allgemein", "ExtGrafik", &F::zExtGrafik, ""),
      Z("Allgemein", "Abteilung", &F::zAbteilung, ""),
      Z("Allgemein", "QZizoVezu", &F::zQZizoVezu, ""),
      B("Allgemein", "NoUpdate", &F::oNoUpdate, false),
      B("Allgemein", "UpdateWeb", &F::oUpdateWeb, true),
      Z("Allgemein", "UpdatePanel", &F::zUpdatePanel, ""),
      Z("Allgemein", "ExportVorl", &F::zExportVorl, ""),
      Z("Allgemein", "PDFProgramm", &F::zPDFProgramm, ""),

      B("Assistent", "Aktiv", &F::oAssistent, true),

      Z("Clienten", "zBClienten", &F::zBClienten, "|20|120|130|155|100|0|150|350|"),

      B("Datenbank", "KeineTexte", &F::oKeineTexte, true),
      Z("Datenbank", "FeldGeraet", &F::zFeldGeraet, ""),
      Z("Datenbank", "FeldSchrank", &F::zFeldSchrank, ""),
      Z("Datenbank", "FeldAdresse", &F::zFeldAdresse, ""),
      Z("Datenbank", "FeldKompos", &F::zFeldKompos, ""),
      Z("Datenbank", "FeldGerStat", &F::zFeldGerStat, ""),
      Z("Datenbank", "FeldGerTyp", &F::zFeldGerTyp, ""),
      // The list layouts: the start sequence reads them again; reading them here too keeps them when
      // the program ends before the start sequence got that far (a cancelled login).
      Z("Datenbank", "TAdressen", &F::zTAdressen, ""),
      Z("Datenbank", "BAdressen", &F::zBAdressen, ""),
      Z("Datenbank", "TKomponenten", &F::zTKomponenten, ""),
      Z("Datenbank", "BKomponenten", &F::zBKomponenten, ""),
      Z("Datenbank", "TAuftraege", &F::zTAuftraege, ""),
      Z("Datenbank", "BAuftraege", &F::zBAuftraege, ""),
      Z("Datenbank", "TGeraete", &F::zTGeraete, ""),
      Z("Datenbank", "BGeraete", &F::zBGeraete, ""),
      Z("Datenbank", "FGeraete", &F::zFGeraete, ""),
      Z("Datenbank", "LGeraete", &F::zLGeraete, ""),
      Z("Datenbank", "TMandant", &F::zTMandant, ""),
      Z("Datenbank", "BMandant", &F::zBMandant, ""),
      Z("Datenbank", "TSchraenke", &F::zTSchraenke, ""),
      Z("Datenbank", "BSchraenke", &F::zBSchraenke, ""),
      Z("Datenbank", "TZubehoer", &F::zTZubehoer, ""),
      Z("Datenbank", "BZubehoer", &F::zBZubehoer, ""),
      Z("Datenbank", "TLeitung", &F::zTLeitung, ""),

      // Written by the record dialog when it closes.
      B("Datensatz", "Index1", &F::oIndex1, true, false),

      B("Email", "TabsTausch", &F::oTabsTausch, false),
      B("Email", "ReturnLF", &F::oReturnLF, false),
      B("Email", "Signatur", &F::oSignatur, true),

      B("Filter", "Aufträge", &F::oFilterAuftraege, false),
      B("Filter", "Bemerkung", &F::oFilterBemerkung, false),
      B("Filter", "Historie", &F::oFilterHistorie, false),
      B("Filter", "Zubehör", &F::oFilterZubehoer, false),
      B("Filter", "Zuständig", &F::oFilterZustaendig, false),
      B("Filter", "GrossKlein", &F::oFilterGrossKlein, false),
      I("Filter", "MAC_Aufbau", &F::iMACAufbau, 1),
      B("Filter", "IP Aufbau", &F::oIPAufbau, true),

      einstellung::BT<F, &F::oGStil, &kit::Gitterstil::RahmenZ>("GListe", "RahmenZ", false),
      einstellung::BT<F, &F::oGStil, &kit::Gitterstil::RahmenS>("GListe", "RahmenS", false),
      B("GListe", "MitAbfrage", &F::oGMitAbfrage, false),
      B("GListe", "TypFarbe", &F::oGTypFarbe, true),
      B("GListe", "StatusFarbe", &F::oGStatusFarbe, true),
      einstellung::BT<F, &F::oGStil, &kit::Gitterstil::ZeileOdd>("GListe", "ZeileGrau", true),
      B("GListe", "SortFilter", &F::oSortFilter, true),
      B("GListe", "AktAusDB", &F::oAktAusDB, true),
      B("GListe", "MerkeGera", &F::oMerkeGera, false),
      Z("GListe", "LastGeraet", &F::zLastGeraet, ""),

      I("Geräte", "HistorieMax", &F::iHistorieMax, 3),
      I("Geräte", "AuftragAnz", &F::iAuftragAnz, 25),
      I("Geräte", "ZubehoerAnz", &F::iZubehoerAnz, 50),
      B("Geräte", "Historie", &F::oHistorie, true),
      B("Geräte", "AktLiLoe", &F::oAktLiLoe, false),
      B("Geräte", "FixedCol", &F::oFixedCol, false),
      B("Geräte", "NoSelTyp", &F::oNoSelTyp, false),
      B("Geräte", "NoSelStat", &F::oNoSelStat, false),
      B("Geräte", "NoSelSymb", &F::oNoSelSymb, true),
      B("Geräte", "AutoAendG", &F::oAutoAendG, true),
      I("Geräte", "SplitterGS", &F::iSplGS, 180),
      I("Geräte", "SplitterGG", &F::iSplGG, 320),
      Z("Geräte", "zBGerSchr", &F::zBGerSchr, "|100|100|250|350|"),
      Z("Geräte", "VorlageN", &F::zVorlageN, ""),
      Z("Geräte", "VorlageK", &F::zVorlageK, ""),
      B("Geräte", "PanelInfoG", &F::oPanelInfoG, true),

      Z("Mandant", "Aktuell", &F::zMandant, "Standard"),
      einstellung::BT<F, &F::oMStil, &kit::Gitterstil::RahmenZ>("Mandant", "RahmenZ", false),
      einstellung::BT<F, &F::oMStil, &kit::Gitterstil::RahmenS>("Mandant", "RahmenS", false),
      einstellung::BT<F, &F::oMStil, &kit::Gitterstil::ZeileOdd>("Mandant", "ZeileGrau", true),
      einstellung::BT<F, &F::oM3Stil, &kit::Gitterstil::RahmenZ>("Mandant", "RahmenZ3", false),
      einstellung::BT<F, &F::oM3Stil, &kit::Gitterstil::RahmenS>("Mandant", "RahmenS3", false),
      B("Mandant", "TypFarbe3", &F::oMTypFarbe3, true),
      B("Mandant", "StatusFarb3", &F::oMStatusFarb3, true),
      einstellung::BT<F, &F::oM3Stil, &kit::Gitterstil::ZeileOdd>("Mandant", "ZeileGrau3", true),
      B("Mandant", "AutoLoech", &F::oAutoLoech, false),
      B("Mandant", "LoeschHist", &F::oLoeschHist, false),
      B("Mandant", "LoeschAuft", &F::oLoeschAuft, false),
      B("Mandant", "LoeschZube", &F::oLoeschZube, false),
      B("Mandant", "LoeschBeme", &F::oLoeschBeme, false),
      B("Mandant", "LoeschZust", &F::oLoeschZust, false),

      B("Netzwerk", "InTextfile", &F::oInTextfile, false),

      B("ProgEnde", "TempLoesch", &F::oTempLoesch, true),

      I("Schrank", "HE_Hoehe", &F::iHEHoehe, 13),
      I("Schrank", "SchrBreite", &F::iSchrBreite, 350),
      B("Schrank", "PortsBelegt1", &F::oPortsBelegt1, false),
      B("Schrank", "PatchKabel", &F::oPatchKabel, false),
      B("Schrank", "Nummern", &F::oNummern, false),
      B("Schrank", "Entwurf", &F::oEntwurf, false),
      B("Schrank", "PortAktiv", &F::oPortAktiv, false),
      B("Schrank", "InListeTyp", &F::oInListeTyp, false),
      B("Schrank", "GeraFehler", &F::oGeraFehler, false),
      B("Schrank", "Quickinfo", &F::oQuickinfo, true),
      B("Schrank", "AK_Komp", &F::oSAKomp, true),
      B("Schrank", "PortName", &F::oPortName, true),
      B("Schrank", "MausInfo", &F::oMausInfo, true),
      einstellung::BT<F, &F::oSStil, &kit::Gitterstil::RahmenZ>("Schrank", "RahmenZ", false),
      einstellung::BT<F, &F::oSStil, &kit::Gitterstil::RahmenS>("Schrank", "RahmenS", false),
      einstellung::BT<F, &F::oSStil, &kit::Gitterstil::ZeileOdd>("Schrank", "ZeileGrau", true),
      B("Schrank", "GrFarben", &F::oGrFarben, true),
      B("Schrank", "GrFarben5", &F::oGrFarben5, true),
      einstellung::BT<F, &F::oS5Stil, &kit::Gitterstil::RahmenZ>("Schrank", "RahmenZ5", false),
      einstellung::BT<F, &F::oS5Stil, &kit::Gitterstil::RahmenS>("Schrank", "RahmenS5", false),
      einstellung::BT<F, &F::oS5Stil, &kit::Gitterstil::ZeileOdd>("Schrank", "ZeileGrau5", true),
      BI("Schrank", "PanelInfo1", &F::oPanelInfo1, true),
      B("Schrank", "WahlName", &F::oWahlName, false),
      I("Schrank", "PanelHöhe", &F::iPanelHoehe, 20),
      B("Schrank", "Vorschau", &F::oVorschau, true),
      B("Schrank", "101_PlanAuto", &F::o101_PlanAuto, true, false),
      B("Schrank", "101_PlanScroll", &F::o101_PlanScroll, false, false),
      B("Schrank", "102_PlanAuto", &F::o102_PlanAuto, true, false),
      B("Schrank", "102_PlanScroll", &F::o102_PlanScroll, false, false),
      B("Schrank", "106_PlanAuto", &F::o106_PlanAuto, true, false),
      B("Schrank", "106_PlanScroll", &F::o106_PlanScroll, false, false),
      B("Schrank", "OhneOrte", &F::oOhneOrte, false),
      B("Schrank", "AktAusDB", &F::oSAktAusDB, true),
      B("Schrank", "AktAusDBL", &F::oSAktAusDBL, true),
      I("Schrank", "SplitterSc", &F::iSplSc, 325),

      B("Sicherheit", "AbfrageGe", &F::oAbfrageGe, false),
      B("Sicherheit", "AbfrageSc", &F::oAbfrageSc, false),
      B("Sicherheit", "AbfrageAk", &F::oAbfrageAk, false),
      B("Sicherheit", "PrüfenIP", &F::oPruefenIP, true),
      B("Sicherheit", "PrüfenMAC", &F::oPruefenMAC, true),

      B("Suchen", "GrossKlein", &F::oSuchGrossKlein, false),
      B("Suchen", "ZelleFarbe", &F::oZelleFarbe, true),
      B("Suchen", "SuchAusgeb", &F::oSAug, false),
      B("Suchen", "SofortInfo", &F::oSofortInfo, true),
      B("Suchen", "FeldAuftrag", &F::oFeldAuftrag, false),
      B("Suchen", "FeldBemerk", &F::oFeldBemerk, false),
      B("Suchen", "FeldHisto", &F::oFeldHisto, false),
      B("Suchen", "FeldZubeh", &F::oFeldZubeh, false),
      B("Suchen", "FeldZustae", &F::oFeldZustae, false),

      I("Thread", "Priorität", &F::iPrioritaet, 2),

      B("Zubehör", "FarbeTypen", &F::oZFarbeTypen, true),
      einstellung::BT<F, &F::oZStil, &kit::Gitterstil::RahmenZ>("Zubehör", "RahmenZ", false),
      einstellung::BT<F, &F::oZStil, &kit::Gitterstil::RahmenS>("Zubehör", "RahmenS", false),
      einstellung::BT<F, &F::oZStil, &kit::Gitterstil::ZeileOdd>("Zubehör", "ZeileGrau", true),
      I("Zubehör", "Anzahl", &F::iZListeAnzahl, 250, false),
  };
  return t;
}

// ---- Shared folders of [Netzwerk] ----------------------------------------------------------------

struct Ordner {
  const char* schluessel;
  String TForm1::*feld;
  const char* lokal;  // under the program folder, as the first show sets and creates it
  const char* wort;   // names the folder in the message of an unreachable folder
};

// In the order in which they are checked; "Update" between "Konfig" and "User" follows other rules.
const Ordner kOrdner[] = {
    {"Backup", &TForm1::zBackupPfad, "Kunde/Backup/", "Backup"},
    {"Berichte", &TForm1::zBerichtePfad, "Kunde/Berichte/", "Berichte"},
    {"Grafik", &TForm1::zGrafikPfad, "Kunde/Grafiken/", "Grafiken"},
    {"HTML", &TForm1::zHTMLPfad, "Kunde/HTML/", "HTML"},
    {"Konfig", &TForm1::zKonfigPfad, "Kunde/Konfiguration/", "Konfigurations"},
    {"User", &TForm1::zUserPfad, "User/", "User"},
    {"Vorlagen", &TForm1::zVorlagenPfad, "Kunde/Vorlagen/", "Vorlagen"},
};

// ---- Keys held in controls ------------------------------------------------------------------------
// The controls of the device, rack and network pages take part by their names as soon as the window
// creates them; until then the value stays in its field, which is written back.

struct Kaestchen {
  const char* name;
  bool TForm1::*feld;
  bool zurueck;  // written back from the check box; false: only read
};

const Kaestchen kKaestchen[] = {
    {"frm1_chk2_Plan", &TForm1::oPlanAuto, true},       {"frm1_chk2_Scroll", &TForm1::oPlanScroll, true},
    {"frm1_chk8_Historie", &TForm1::oHistorie, true},   {"frm1_chkS1_Vorschau", &TForm1::oVorschau, true},
    {"frm1_chkS3_Plan", &TForm1::o101_PlanAuto, false}, {"frm1_chkS3_Scroll", &TForm1::o101_PlanScroll, false},
    {"frm1_chkS4_Plan", &TForm1::o102_PlanAuto, false}, {"frm1_chkS4_Scroll", &TForm1::o102_PlanScroll, false},
    {"frm1_chkS6_Plan", &TForm1::o106_PlanAuto, false}, {"frm1_chkS6_Scroll", &TForm1::o106_PlanScroll, false},
};

// Puts the values read into the controls that hold them while the program runs.
void InSteuerelemente(TForm1& f) {
  f.frm1_panUpdate->Hint = f.zUpdatePanel;
  for (const Kaestchen& k : kKaestchen)
    if (auto* c = Element<TCheckBox>(&f, k.name)) c->Checked = f.*k.feld;
  if (auto* g = Element<TStringGrid>(&f, "frm1_grd4_Auftrag")) g->RowCount = f.iAListeAnzahl + 1;
  if (auto* g = Element<TStringGrid>(&f, "frm1_grd7_Zubehoer")) g->RowCount = f.iZListeAnzahl + 1;
  if (auto* g = Element<TStringGrid>(&f, "frm1_grdGeraet")) g->ColWidths[0] = f.iGeraetColB;
  if (auto* t = Element<TTrackBar>(&f, "frm1_trb3_SchrHoehe")) t->Position = f.iHEHoehe;
  if (auto* t = Element<TTrackBar>(&f, "frm1_trbS1_SchrHoehe")) t->Position = std::max(f.iPanelHoehe, 5);
  if (auto* m = Element<TMenuItem>(&f, "frm1_MenuNetze_Textdatei1")) m->Checked = f.oInTextfile;
}

// Column orders of the lists: a stored order shorter than two characters per column of its list
// gives way to the default order "|1|2|...|n-1|". The address list has no default.
struct Spaltenfolge {
  String TForm1::*feld;
  const char* grid;
};
// clang-format off
const Spaltenfolge kSpaltenfolgen[] = {
    {&TForm1::zTabIndGera, "frm1_grd1_GListe"},        {&TForm1::zTabIndGAuf, "frm1_grd4_Auftrag"},
    {&TForm1::zTabIndGZub, "frm1_grd7_Zubehoer"},      {&TForm1::zTabIndSchr, "frm1_grdS5_SchrankListe"},
    {&TForm1::zTabIndMand, "frm1_grdM1_MListe"},
};
// clang-format on

void Spaltenfolgen(TForm1& f) {
  for (const Spaltenfolge& s : kSpaltenfolgen) {
    auto* g = Element<TStringGrid>(&f, s.grid);
    if (!g) continue;
    const int n = g->ColCount;
    if (static_cast<int>((f.*s.feld).size()) >= 2 * n) continue;
    String folge = "|";
    for (int i = 1; i < n; ++i) folge += IntToStr(i) + "|";
    f.*s.feld = folge;
  }
}

// Takes back the values whose keys are written from their check boxes.
void AusSteuerelementen(TForm1& f) {
  for (const Kaestchen& k : kKaestchen)
    if (auto* c = Element<TCheckBox>(&f, k.name); c && k.zurueck) f.*k.feld = c->Checked;
}

constexpr int kFensterBreiteMin = 990;
constexpr int kDateiLimitMBStandard = 64;
constexpr int kFensterHoeheMin = 700;
constexpr int kSchrankFarbe = 0xFEF0E2;

// Every name above and below, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName(
    "einstellungen.cpp",
    {
        Named<TStringGrid>("Form1", "frm1_grd4_Auftrag"),
        Named<TStringGrid>("Form1", "frm1_grd7_Zubehoer"),
        Named<TStringGrid>("Form1", "frm1_grdGeraet"),
        Named<TTrackBar>("Form1", "frm1_trb3_SchrHoehe"),
        Named<TTrackBar>("Form1", "frm1_trbS1_SchrHoehe"),
        Named<TMenuItem>("Form1", "frm1_MenuNetze_Textdatei1"),
    },
    [](ByNameTable& t) {
      for (const Kaestchen& k : kKaestchen) t.Add<TCheckBox>("Form1", k.name);
      for (const Spaltenfolge& s : kSpaltenfolgen) t.Add<TStringGrid>("Form1", s.grid);
    });
// clang-format on

}  // namespace

String StandardBenutzer() {
  const Standard& s = StandardWerte();
  return "|" + s.name + "||" + s.rechte + "||" + ZeitStempel(12, "") + "|";
}

void SetStandardBenutzer(const String& Name, const String& Rechte) {
  StandardWerte().name = Name;
  StandardWerte().rechte = Rechte;
}

bool EinstellungsFeldSuchen(TForm1& Form, const String& Sektion, const String& Schluessel, EinstellungsFeld& Feld) {
  Feld = EinstellungsFeld();
  for (const Schluesselzeile& e : Eintraege()) {
    if (!SameText(e.sektion, Sektion) || !SameText(e.schluessel, Schluessel)) continue;
    if (e.art == Art::Bool)
      Feld.ja = &e.Ja(Form);
    else if (e.art == Art::Text)
      Feld.text = &(Form.*e.z);
    else
      Feld.zahl = &(Form.*e.i);
    return true;
  }
  if (!SameText(Sektion, "Netzwerk")) return false;
  if (SameText(Schluessel, "Update")) Feld.text = &Form.zUpdatePfad;
  for (const Ordner& o : kOrdner)
    if (SameText(o.schluessel, Schluessel)) Feld.text = &(Form.*o.feld);
  return Feld.text != nullptr;
}

void TForm1::EinstellungenLesen() {
  TIniFile ini(zKundeIni);
  // A file that is not read (no regular file, too large) gives the defaults, and the user is told.
  if (const String fehler = ini.ReadError(); !fehler.empty())
    Application->MessageBox(fehler, "Form1::FormShow()", MB_OK | MB_ICONWARNING);

  einstellung::Lesen(ini, *this, Eintraege());

  // The largest text file the program reads (sample data, journals, client files), in MB; a value of
  // 0 or less gives the default. Only read: the key is written by an administrator, not the program.
  const int limitMB = ini.ReadInteger("Allgemein", "DateiLimitMB", kDateiLimitMBStandard);
  SetFileReadLimit(static_cast<int64_t>(limitMB > 0 ? limitMB : kDateiLimitMBStandard) << 20);

  // Window bounds: a left or top edge off the desktop becomes 1; the size is at least 990 x 700 and
  // at most the desktop's (a larger window could not be painted).
  int x = ini.ReadInteger("Anzeige", "StartX", 5);
  int y = ini.ReadInteger("Anzeige", "StartY", 5);
  int b = std::min(ini.ReadInteger("Anzeige", "StartB", 850), static_cast<int>(Screen->Width));
  int h = std::min(ini.ReadInteger("Anzeige", "StartH", 570), static_cast<int>(Screen->Height));
  FensterPlatzieren(this, x, y, b, h, kFensterBreiteMin, kFensterHoeheMin);

  // The observer tag is the inverse of the stored value; the start sequence toggles it back once.
  frm1_symBeobachter->Tag = ini.ReadInteger("Anzeige", "Beobachter", 0) == 0 ? 1 : 0;

  // The user logged in last; a value that does not start with "|" is stored scrambled.
  String benutzer = ini.ReadString("Benutzer", "Aktuell", StandardBenutzer());
  if (benutzer.empty() || benutzer[0] != '|') benutzer = Codierer(1, kCodiererBenutzer, benutzer);
  zAktBenutzer = DateiPipe(2, 5, benutzer, ZeitStempel(12, ""));

  // Filter history and recently edited devices: empty keys leave no gap.
  frm1_cb1_Filter->Items->Clear();
  for (int i = 0; i < kFilterAnzahl; ++i) {
    const String v = ini.ReadString("Filter", IntToStr(i), "");
    if (!v.empty()) frm1_cb1_Filter->Items->Add(v);
  }
  frm1_lb1_GeraAkt->Items->Clear();
  for (int i = 0; i < kZuletztAnzahl; ++i) {
    const String v = ini.ReadString("Geräte", "Zuletzt" + IntToStr(i), "");
    if (!v.empty()) frm1_lb1_GeraAkt->Items->Add(v);
  }

  // Shared folders: a folder that cannot be reached gives the local one for this run (after a
  // message) and is remembered, so that the end writes it back as configured; the update folder is
  // taken as it stands.
  zOrdnerUnerreichbar.clear();
  for (const Ordner& o : kOrdner) {
    if (String("User") == o.schluessel) {
      zUpdatePfad = ini.ReadString("Netzwerk", "Update", "");
      if (zUpdatePfad.empty()) zUpdatePfad = zProgPfad + "Update/";
    }
    const String konfiguriert = ini.ReadString("Netzwerk", o.schluessel, "");
    this->*o.feld = PfadPruefen(1, 1, konfiguriert, zProgPfad + o.lokal, o.wort);
    if (!konfiguriert.empty() && this->*o.feld != IncludeTrailingPathDelimiter(konfiguriert))
      zOrdnerUnerreichbar[o.schluessel] = konfiguriert;
  }

  // Corrections after reading.
  iHEHoehe = std::max(iHEHoehe, 5);
  iGeraetColB = std::max(iGeraetColB, 100);
  if (iSchrankFarb == 0 || iSchrankFarb == clNone) iSchrankFarb = kSchrankFarbe;
  iHGFarbe = clWhite;
  InSteuerelemente(*this);
  Spaltenfolgen(*this);
}

bool TForm1::EinstellungenSchreiben() {
  try {
    AusSteuerelementen(*this);
    // All keys go to disk in one replacement at the end, under the file's lock.
    TIniFile ini(zKundeIni);
    ini.BeginUpdate();

    einstellung::Schreiben(ini, *this, Eintraege());

    if (oKoordinaten) {
      ini.WriteInteger("Anzeige", "StartX", Left);
      ini.WriteInteger("Anzeige", "StartY", Top);
      ini.WriteInteger("Anzeige", "StartB", Width);
      ini.WriteInteger("Anzeige", "StartH", Height);
    }
    ini.WriteInteger("Anzeige", "Beobachter", static_cast<int>(frm1_symBeobachter->Tag));
    // The help assistant's position, only while its window is shown.
    if (TForm35* assistent = Form35; assistent && assistent->Visible) {
      ini.WriteInteger("Assistent", "KoordX", assistent->Left);
      ini.WriteInteger("Assistent", "KoordY", assistent->Top);
    }

    // Never the password: field 2 is emptied, and a plain record is stored scrambled.
    String benutzer = DateiPipe(2, 2, zAktBenutzer, "");
    if (!benutzer.empty() && benutzer[0] == '|') benutzer = Codierer(2, kCodiererBenutzer, benutzer);
    ini.WriteString("Benutzer", "Aktuell", benutzer);

    TStrings* filter = frm1_cb1_Filter->Items;
    for (int i = 0; i < kFilterAnzahl; ++i)
      ini.WriteString("Filter", IntToStr(i), i < filter->Count ? filter->Strings[i] : String());
    TStrings* zuletzt = frm1_lb1_GeraAkt->Items;
    const int anzahl = oAktLiLoe ? 0 : std::min(static_cast<int>(zuletzt->Count), kZuletztAnzahl);
    for (int i = 0; i < kZuletztAnzahl; ++i)
      ini.WriteString("Geräte", "Zuletzt" + IntToStr(i), i < anzahl ? zuletzt->Strings[i] : String());

    // A folder not reached at the start keeps its configured value unless this run chose another.
    for (const Ordner& o : kOrdner) {
      const auto u = zOrdnerUnerreichbar.find(o.schluessel);
      const bool lokal = this->*o.feld == IncludeTrailingPathDelimiter(zProgPfad + o.lokal);
      ini.WriteString("Netzwerk", o.schluessel, u != zOrdnerUnerreichbar.end() && lokal ? u->second : this->*o.feld);
    }
    ini.WriteString("Netzwerk", "Update", zUpdatePfad);
    ini.UpdateFile();
    return true;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Form1::FormClose()", MB_OK | MB_ICONERROR);
  }
  return false;
}
