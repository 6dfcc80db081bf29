/*
 * Adds seven strips of small command pictures to the main window and shows at most one of them,
 * the one for the tool button or start-page area under the mouse. The constructor adds missing
 * tool buttons, builds the strips from the tables and hangs itself behind the window's existing
 * handlers. Each choice goes through one number kept in the Tag of the devices button, which
 * frm1_symGeraetMouseMove reads, resets and turns into visibility. The switch oSymbolpanel is read
 * when the window shows, written when it closes and changed through the registered option;
 * Platzieren then moves the areas below.
 */
#include "previous/symbolpanels.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "app/config/konfig/optionen.h"
#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"

namespace velorin5 {

namespace {

// The current instance: set at the end of the constructor, cleared by the destructor. The option's
// functions reach the panels through it and must expect null.
TSymbolpanels* gPanels = nullptr;

// One row per picture, from left to right: component name, hint, command and symbol number.
// PanelBauen takes the strip's width from the row count, so a new row needs no other change; the
// name must be unique among the pictures.
const Symbol kSymboleG[] = {
    {"frm1_imgG_Neu", "Datensatz neu", "frm1_MenuGeraet_Neu", 60},
    {"frm1_imgG_Standort", "Datensatz Standort anzeigen", "frm1_MenuGeraet_Standort", 30},
    {"frm1_imgG_NeuVorlage", "Datensatz neu nach Vorlage", "frm1_MenuGeraet_SubWahlNeu", 111},
    {"frm1_symG_Patches", "Gerätepatches", "frm1_MenuGeraet_Patches", 79},
    {"frm1_imgG_IP", "Datensatz IP ermitteln", "frm1_MenuGeraet_IpErmitteln", 35},
    {"frm1_imgG_Kopieren", "Datensatz kopieren", "frm1_MenuGeraet_KopierenStamm", 101},
    {"frm1_imgG_Loeschen", "Datensatz löschen", "frm1_MenuGeraet_Loeschen", 61},
    {"frm1_symG_Schutz", "Datensatz Schutz", "frm1_img1_Schloss", 75},
    {"frm1_imgG_PlanEdit", "Datensatz Standort bearbeiten", "frm1_img2_PlanEdit", 22},
    {"frm1_symG_Statistik", "Datensatz Statistiken", "frm1_MenuStatistik_Typen", 34},
    {"frm1_symG_Analyse", "Datensatz Analysen", "frm1_MenuAnalysen_GeraeteTypen", 29},
    {"frm1_imgG_Vorlage", "Datensatzvorlage (RTF)", "frm1_MenuVorlagen_AktGeraet", 70},
    {"frm1_imgG_GInfoK", "Datensatzinfo (Komplett)", "frm1_MenuGeraet_InfoK", 23},
    {"frm1_imgG_GInfo", "Datensatz anzeigen", "frm1_img1_GeraetInfo", 3},
    {"frm1_symG_Umbenennen", "Datensatz umbenennen", "frm1_MenuGeraet_Umbenennen", 15},
};
// clang-format off
const Symbol kSymboleM[] = {
    {"frm1_imgM_GVerschieben", "Nur aktuelles Gerät bereitstellen (Verschieben)", "frm1_Menu_Ordner_Prog", 120},
    {"frm1_imgM_GKopieren", "Nur aktuelles Gerät bereitstellen (Kopieren)", "frm1_MenuMandantGBereit_ListeKopieAkt", 109},
    {"frm1_imgM_Info", "Mandanteninformation", "frm1_MenuMandantInfo", 81},
    {"frm1_imgM_Aufheben", "Mandantenzuordnung aufheben", "frm1_MenuMandantGBereit_ListeLoeschAkt", 64},
    {"frm1_imgM_Wechseln", "Mandant wechseln", "frm1_MenuMandantWechseln", 2},
    {"frm1_imgM_GLeeren", "Bereitgestellte Geräte leeren", "frm1_MenuMandantGBereit_Kill", 61},
    {"frm1_imgM_GUebertragen", "Bereitgestellte Geräte übertragen", "frm1_MenuMandantGBereit_Insert", 108},
    {"frm1_imgM_GAnzeigen", "Bereitgestellte Geräte anzeigen", "frm1_MenuMandantGBereit_Show", 0},
};
// The names say which command a picture runs, not which symbol it has: both checks share symbol
// 29.
const Symbol kSymboleS[] = {
    {"frm1_symS_Funktionen", "Daten des aktuellen Schrankes anzeigen", "frm1_MenuSchrank_PanSchrank", 65},
    {"frm1_symS_AKAnsicht", "Komponenten anzeigen", "frm1_MenuSchrank_AKAnsicht", 38},
    {"frm1_symS_AKEditor", "Komponenteneditor ", "frm1_MenuSchrank_AKEditor", 107},
    {"frm1_symS_Gruppe", "Schrankgruppen anzeigen", "frm1_MenuSchrank_Gruppe", 14},
    {"frm1_symS_Editor", "Schränke verwalten (editieren)", "frm1_MenuSchrank_Editor", 12},
    {"frm1_symS_Panelfunktion", "Daten des aktuellen Panels anzeigen (Reiter Geräte / Schrank)", "frm1_img3_PanFunkt", 66},
    {"frm1_symS_Auswahl", "Schrankauswahl anzeigen (Übersicht)", "frm1_lbl_S2", 13},
    {"frm1_symS_PanelZoom", "Panel aus aktuellem Schrank zoomen (Reiter Geräte / Schrank)", "frm1_MenuSchrank_PanZoom", 41},
    {"frm1_symS_Leitungen", "Leitungen des aktuellen Panels anzeigen (Reiter Geräte / Schrank)",
     "frm1_MenuSchrank_PanLtg", 11},
    {"frm1_symS_PruefungS", "Systemprüfung Schränke", "frm1_MenuSystem_SchraenkePruef", 29},
    {"frm1_symS_PruefungAK", "Systemprüfung Komponenten", "frm1_MenuSystem_SchraenkeAKPruef", 29},
    {"frm1_symS_Statusliste", "Schrankstatusliste", "frm1_MenuListeSSch_Liste", 75},
};
// clang-format on
const Symbol kSymboleN[] = {
    {"frm1_imgN_ScannerInt", "Interner Zarazuderud", "frm1_MenuNetze_Zarazuderud", 35},
    {"frm1_imgN_ScannerExt", "Externer Zarazuderud Ternwick", "frm1_MenuNetze_NetzscanDB", 115},
    {"frm1_imgN_Leitungen", "Lokale Rechner", "frm1_MenuNetze_LokaleRechner", 123},
    {"frm1_imgN_Schema", "Netzwerkkomponeten (Schema)", "frm1_MenuNetze_Netzschema", 38},
    {"frm1_imgN_Topologien", "Netztopologien", "frm1_MenuNetze_Topologie", 11},
    {"frm1_imgN_Strukturen", "Gebäudestrukturen", "frm1_MenuNetze_VerbindungenGebaeude", 22},
    {"frm1_imgN_Skyline", "Geräteskyline", "frm1_MenuNetze_Geraeteskyline", 21},
    {"frm1_imgN_Geraeteverfolgung", "Geräteverfolgung", "frm1_MenuNetze_Geraeteverfolgung", 119},
};
// The commands are held as pointers into this table by the click handlers, so the tables must last
// as long as the program.
const Symbol kSymboleT[] = {
    {"frm1_imgT_Taschenrechner", "Taschenrechner", "frm1_MenuZusatz_Rechner", 93},
    {"frm1_imgT_Computer", "Computer (Systeminformationen)", "frm1_menuDatei_Computer", 125},
    {"frm1_imgT_Telnet", "Telnet", "frm1_MenuZusatz_Telnet", 94},
    {"frm1_imgT_CMD", "CMD Shell", "frm1_MenuZusatz_CMDShell", 95},
    {"frm1_imgT_ClientUpdate", "Clienten Updateverwaltung", "frm1_MenuZusatz_Mitarbeiter", 47},
    {"frm1_imgT_Clienten", "Clienten (Übersicht)", "frm1_MenuZusatz_Clienten", 123},
    {"frm1_imgT_ZizoVezu", "Quarvo_ZizoVezu - Auftragsdaten anfordern", "frm1_MenuZusatz_QHAnfordern", 12},
    {"frm1_imgT_DBEditor", "Datenbankeditor (Ternwick)", "frm1_MenuDB_Konfig", 0},
};
const Symbol kSymboleH[] = {
    {"frm1_imgH_Internet", "Internet", "frm1_MenuHilfe_Internet", 117},
    {"frm1_imgH_Email", "Email an Ternwick", "frm1_MenuHilfe_Email", 97},
    {"frm1_imgH_Struktur", "Grundstruktur", "frm1_MenuHilfe_Struktur", 30},
    {"frm1_imgH_Edit", "Hilfethemen bearbeiten", "frm1_MenuHilfe_Themen", 15},
    {"frm1_imgH_Assistent", "Hilfeassistent", "frm1_MenuHilfe_Assistent", 9},
    // The hint and the command as the previous release has them (the manual, hinted as patches).
    {"frm1_imgH_Handbuch", "Gerätepatches", "frm1_MenuHilfe_Direkt", 98},
    {"frm1_imgH_Info", "Information / Version", "frm1_MenuHilfe_Information", 81},
    {"frm1_imgH_UpdateM", "Manuelles Update", "frm1_MenuHilfe_ManuUpdate", 47},
    {"frm1_imgH_UpdateA", "Automatisches Update", "frm1_MenuHilfe_AutoUpdate", 89},
    {"frm1_imgH_Ordner", "Programmordner (alle PDF Dateien)", "frm1_Menu_Ordner_Prog", 52},
};
// Two commands of the racks strip appear here again. Commands may repeat, while the pictures need
// names of their own because Bild finds them by name.
const Symbol kSymboleK[] = {
    {"frm1_imgK_Benutzer", "Benutzerverwaltung", "frm1_MenuKonfig_Benutzer", 44},
    {"frm1_imgK_Netzwerk", "Optionen Netzwerk", "frm1_MenuKonfig_OptNetzwerk", 35},
    {"frm1_imgK_Felder", "Felderverwaltung", "frm1_MenuKonfig_Felder", 7},
    {"frm1_imgK_Adressen", "Adressenverwaltung", "frm1_MenuKonfig_Adressen", 45},
    {"frm1_imgK_Status", "Statustexte (Farben)", "frm1_MenuKonfig_StatusFarbe", 34},
    {"frm1_imgK_Schrankeditor", "Schränke verwalten (editieren)", "frm1_MenuSchrank_Editor", 12},
    {"frm1_imgK_AKEditor", "Komponenteneditor ", "frm1_MenuSchrank_AKEditor", 107},
    {"frm1_imgK_Geraete", "Geräte-/Artikeltypen (Farben)", "frm1_MenuKonfig_GeraeteFarbe", 31},
    {"frm1_imgK_Tabellen", "Tabellenverwaltung", "frm1_MenuKonfig_Tabelle", 0},
    {"frm1_imgK_Emailsignatur", "Email Signatur bearbeiten", "frm1_MenuKonfig_Email", 97},
};

// The tool buttons the previous release has beyond the main window's: "Templates" with the devices
// group and "AK Editor" with the racks group, each behind the button it follows. They run the
// template administration and the components editor, as the main menu's items of those names do,
// and show the symbols of those commands.
struct Zusatzknopf {
  // Name of the new button and also the test whether it is there already: KnoepfeErgaenzen skips a
  // row whose name the window knows.
  const char* name;
  const char* caption;
  const char* hint;
  // Goes to the button's ImageIndex.
  int symbol;
  const char* hinter;  // the button it stands behind
  // Name of the command that a click hands to BefehlAusfuehren.
  const char* befehl;
};
// Worked through in order, each button being placed before the next is looked at, so a row may
// name an earlier row's button as its neighbour.
const Zusatzknopf kZusatzknoepfe[] = {
    {"frm1_symTemplate", "Templates", "Templateverwaltung", 113, "frm1_symSuchen", "frm1_MenuDatei_ImportGeraet"},
    {"frm1_symSchrankAK", "AK Editor", "Komponentenverwaltung", 107, "frm1_symSchrankGrp", "frm1_MenuSchrank_AKEditor"},
};

// The names this file reaches by string, for the by-name check (docs/byname.md): the tool
// buttons and start-page areas it watches and the commands its pictures run.
// clang-format off
const ByNameTable kByName("symbolpanels.cpp", {}, [](ByNameTable& t) {
  // Includes the two buttons that KnoepfeErgaenzen adds. A button watched in the constructor's
  // groups belongs in this list too.
  for (const char* k : {"frm1_symGeraet", "frm1_symSuchen", "frm1_symTemplate", "frm1_symMandant", "frm1_symSchrank",
                        "frm1_symSchrankGrp", "frm1_symSchrankAK", "frm1_symNetz", "frm1_symSchloss", "frm1_symHilfe",
                        "frm1_symKonfig", "frm1_symExport"})
    t.Add<TToolButton>("Form1", k);
  // The tables differ in length and so in type; as pairs of pointer and count they fit into one
  // list.
  for (const auto& liste : {std::make_pair(kSymboleG, std::size(kSymboleG)), std::make_pair(kSymboleM, std::size(kSymboleM)),
                            std::make_pair(kSymboleS, std::size(kSymboleS)), std::make_pair(kSymboleN, std::size(kSymboleN)),
                            std::make_pair(kSymboleT, std::size(kSymboleT)), std::make_pair(kSymboleH, std::size(kSymboleH)),
                            std::make_pair(kSymboleK, std::size(kSymboleK))})
    for (size_t i = 0; i < liste.second; ++i) t.Add<TComponent>("Form1", liste.first[i].befehl);
  for (const Zusatzknopf& k : kZusatzknoepfe) t.Add<TComponent>("Form1", k.befehl);
});
// clang-format on

}  // namespace

// Null before SymbolpanelsAnlegen has run and after the object is gone.
TSymbolpanels* Symbolpanels() { return gPanels; }

// The form is passed on as the owner, and f_ refers to it for the object's whole life. The order
// matters: first the missing buttons, then the strips, then the handlers that need both.
TSymbolpanels::TSymbolpanels(velorin6::TForm1* form) : TComponent(form), f_(*form) {
  Name = "Symbolpanels";
  // Must come before the groups below: they look the buttons up by name, and one not found would
  // get no mouse handler.
  KnoepfeErgaenzen();
  // Each call stores the new panel in the member it is given. All seven must be built before a
  // handler runs, as the loops over the codes use Panel(c) without a null test.
  PanelBauen(frm1_panSymboleG, "frm1_panSymboleG", farbe::kBlassgruen, kSymboleG, std::size(kSymboleG));
  PanelBauen(frm1_panSymboleM, "frm1_panSymboleM", farbe::kBlassgelb, kSymboleM, std::size(kSymboleM));
  PanelBauen(frm1_panSymboleS, "frm1_panSymboleS", farbe::kHellblau, kSymboleS, std::size(kSymboleS));
  PanelBauen(frm1_panSymboleN, "frm1_panSymboleN", farbe::kRosa, kSymboleN, std::size(kSymboleN));
  PanelBauen(frm1_panSymboleT, "frm1_panSymboleT", farbe::kSandgrau, kSymboleT, std::size(kSymboleT));
  PanelBauen(frm1_panSymboleH, "frm1_panSymboleH", farbe::kVanille, kSymboleH, std::size(kSymboleH));
  PanelBauen(frm1_panSymboleK, "frm1_panSymboleK", farbe::kBlassblau, kSymboleK, std::size(kSymboleK));

  // The groups: tool buttons and start-page areas.
  using Handler = void (TSymbolpanels::*)(TObject*, TShiftState, int, int);
  // clang-format off
  const struct {
    // Runs for the buttons and for the area of its group alike.
    Handler handler;
    std::initializer_list<const char*> knoepfe;
    // May be null, as for the export button, which has no area on the start page.
    TControl* bereich;
  } gruppen[] = {
      {&TSymbolpanels::frm1_symGeraetMouseMove, {"frm1_symGeraet", "frm1_symSuchen", "frm1_symTemplate"}, f_.frm1_panGeraete},
      {&TSymbolpanels::frm1_symMandantMouseMove, {"frm1_symMandant"}, f_.frm1_panMandant},
      {&TSymbolpanels::frm1_symSchrankMouseMove, {"frm1_symSchrank", "frm1_symSchrankGrp", "frm1_symSchrankAK"},
       f_.frm1_panSchraenke},
      {&TSymbolpanels::frm1_symNetzMouseMove, {"frm1_symNetz"}, f_.frm1_panNetze},
      {&TSymbolpanels::frm1_symSchlossMouseMove, {"frm1_symSchloss"}, f_.frm1_panTools},
      {&TSymbolpanels::frm1_symHilfeMouseMove, {"frm1_symHilfe"}, f_.frm1_panHilfe},
      {&TSymbolpanels::frm1_symKonfigMouseMove, {"frm1_symKonfig"}, f_.frm1_panKonfig},
      {&TSymbolpanels::frm1_symExportMouseMove, {"frm1_symExport"}, nullptr},
  };
  // clang-format on
  for (const auto& g : gruppen) {
    // Copied, because `gruppen` ends with the constructor while the handlers stay on the controls.
    const Handler h = g.handler;
    auto binden = [this, h](TControl* c) {
      if (!c) return;  // a button the tool bar does not have is passed over
      // The handler found here is kept and called first, so the window's own reaction to the mouse
      // is not lost.
      TMouseMoveEvent alt = c->OnMouseMove;
      c->OnMouseMove = [this, h, alt](TObject* s, TShiftState sh, int x, int y) {
        if (alt) alt(s, sh, x, y);
        (this->*h)(s, sh, x, y);
      };
    };
    for (const char* k : g.knoepfe) binden(Knopf(k));
    binden(g.bereich);
  }
  // Chained like the mouse handlers: the window's own page change runs first, then the strip
  // follows the page.
  TNotifyEvent seiteAlt = f_.frm1_tabAuswahl->OnChange;
  f_.frm1_tabAuswahl->OnChange = [this, seiteAlt](TObject* s) {
    if (seiteAlt) seiteAlt(s);
    frm1_tabAuswahlChange(s);
  };
  // The main window's show reads the setting and places the panels; its close writes the setting.
  TNotifyEvent zeigenAlt = f_.OnShow;
  // The window's own handler runs first, so Platzieren measures the tool bar and the areas as that
  // handler leaves them.
  f_.OnShow = [this, zeigenAlt](TObject* s) {
    if (zeigenAlt) zeigenAlt(s);
    TIniFile ini(f_.zKundeIni);
    // Without an entry the strips are on.
    oSymbolpanel = ini.ReadBool("Anzeige", "Symbolpanel", true);
    Platzieren(true);
  };
  TCloseEvent schliessenAlt = f_.OnClose;
  // The earlier handler runs first because it may set `a`.
  f_.OnClose = [this, schliessenAlt](TObject* s, TCloseAction& a) {
    if (schliessenAlt) schliessenAlt(s, a);
    // With caNone the window stays open, so nothing is saved yet; without an ini file name there
    // is nowhere to write.
    if (a == caNone || f_.zKundeIni.empty()) return;
    TIniFile ini(f_.zKundeIni);
    ini.WriteBool("Anzeige", "Symbolpanel", oSymbolpanel);
  };
  // Set last, so that nobody reaches a half-built object through Symbolpanels().
  gPanels = this;
}

void TSymbolpanels::KnoepfeErgaenzen() {
  TToolBar* leiste = f_.frm1_ToolBar1;
  for (const Zusatzknopf& k : kZusatzknoepfe) {
    // A button the window already has is left as it is, with its own place and click handler.
    if (Knopf(k.name)) continue;
    // The button is the main window's, as the others of the bar are.
    auto* b = new TToolButton(&f_);
    b->Name = k.name;
    b->Caption = k.caption;
    b->Hint = k.hint;
    b->ImageIndex = k.symbol;
    b->Style = tbsButton;
    // A copy of the pointer for the click handler, which outlives the loop; the text itself is a
    // literal in the table.
    const char* befehl = k.befehl;
    b->OnClick = [this, befehl](TObject*) { BefehlAusfuehren(f_, befehl); };
    // The bar keeps its buttons in the order they were given their parent: the button goes behind
    // its neighbour, the ones after that are given the bar again in their order.
    std::vector<TToolButton*> folge;
    // A copy of the order, as the bar's own list changes once buttons lose their parent.
    for (int i = 0; i < leiste->ButtonCount; ++i) folge.push_back(leiste->Buttons[i]);
    auto hinter = std::find_if(folge.begin(), folge.end(), [&](TToolButton* x) { return x->Name == k.hinter; });
    // With buttons A, frm1_symSuchen, C the new frm1_symTemplate gives A, frm1_symSuchen,
    // frm1_symTemplate, C. If the neighbour is missing, the button goes to the end.
    folge.insert(hinter == folge.end() ? folge.end() : hinter + 1, b);
    // All buttons leave the bar before the first returns; detaching and attaching one at a time
    // would mix the old order with the new.
    for (TToolButton* x : folge) x->Parent = nullptr;
    for (TToolButton* x : folge) x->Parent = leiste;
  }
  // Once after both buttons, when the final order stands.
  leiste->ArrangeButtons();
}

// Builds one hidden strip with `anzahl` pictures and stores it in the caller's member through the
// reference. `symbole` must outlive the strip, since the click handlers keep pointers into it.
void TSymbolpanels::PanelBauen(TPanel*& panel, const char* name, TColor farbe, const Symbol* symbole, int anzahl) {
  panel = new TPanel(this);
  panel->Name = name;
  panel->Parent = &f_;
  panel->Caption = "";
  panel->BevelOuter = bvNone;
  panel->Color = farbe;
  // Each picture takes 24 pixels. The 15 device pictures give 4 + 24 * 15 = 364; the last starts
  // at 2 + 24 * 14 = 338 and ends at 360. The height of 23 is the one Platzieren sets while the
  // strips are on.
  panel->SetBounds(0, 0, 4 + 24 * anzahl, 23);
  // Stays hidden until a mouse move or a page change picks it.
  panel->Visible = false;
  for (int i = 0; i < anzahl; ++i) {
    // Owned by this object, not by the form, which is where Bild searches.
    auto* bild = new TImage(this);
    bild->Name = symbole[i].name;
    bild->Parent = panel;
    bild->SetBounds(2 + 24 * i, 0, 22, 22);
    bild->Hint = symbole[i].hint;
    bild->ShowHint = true;
    // The symbol the command has in the main window, centred on the picture.
    bild->Center = true;
    kit::SymbolBild(bild, symbole[i].symbol, true);
    const char* befehl = symbole[i].befehl;
    // A command the main window does not have yet is passed over.
    bild->OnClick = [this, befehl](TObject*) { BefehlAusfuehren(f_, befehl); };
  }
}

// Searches the form, so it finds the window's own buttons and the added ones; callers must expect
// null.
TToolButton* TSymbolpanels::Knopf(const char* name) const { return Element<TToolButton>(&f_, name); }

// The choice lives in the Tag of the devices button. 0 is its resting value, on which a plain move
// over that button shows the devices strip; a missing button reads the same.
int TSymbolpanels::Code() const {
  TToolButton* k = Knopf("frm1_symGeraet");
  return k ? k->Tag : 0;
}

// Without the devices button the code is dropped, and the next read gives 0.
void TSymbolpanels::CodeSetzen(int code) {
  if (TToolButton* k = Knopf("frm1_symGeraet")) k->Tag = code;
}

// Null for a code without a strip, such as 2. A new code must be added here and to the lists of
// codes in Sichtbar, frm1_symGeraetMouseMove and Platzieren.
TPanel* TSymbolpanels::Panel(int code) const {
  switch (code) {
    case kGeraete: return frm1_panSymboleG;
    case kMandanten: return frm1_panSymboleM;
    case kSchraenke: return frm1_panSymboleS;
    case kNetze: return frm1_panSymboleN;
    case kTools: return frm1_panSymboleT;
    case kHilfe: return frm1_panSymboleH;
    case kKonfig: return frm1_panSymboleK;
    default: return nullptr;
  }
}

// The first hit is enough, since the mouse handler leaves no more than one strip visible. Null
// when all are hidden.
TPanel* TSymbolpanels::Sichtbar() const {
  for (int code : {0, 1, 3, 4, 5, 6, 7})
    if (Panel(code)->Visible) return Panel(code);
  return nullptr;
}

// Null when no picture has this name or the component found is no control.
TControl* TSymbolpanels::Bild(const char* name) const { return dynamic_cast<TControl*>(FindComponent(name)); }

// The one place that switches strips. A move over the devices button arrives here directly with
// code 0; the other groups set their code first and call it through Waehlen.
void TSymbolpanels::frm1_symGeraetMouseMove(TObject*, TShiftState, int, int) {
  RunGuarded(
      "TForm1::frm1_symGeraetMouseMove()",
      [&] {
        if (!oSymbolpanel) return;
        const int code = Code();
        // Reset before anything is shown, so a choice counts once. After the networks strip was
        // picked, the next move over the devices button reads 0 and brings the devices strip back.
        CodeSetzen(0);
        if (code != kKeins && !Panel(code)) return;  // 2 and every other value change nothing
        // kKeins passes the test above without having a strip, so no panel matches and all are
        // hidden.
        for (int c : {0, 1, 3, 4, 5, 6, 7}) {
          TPanel* p = Panel(c);
          const bool soll = c == code;
          // Mouse moves come in quick succession; Visible is written only where it changes.
          if (p->Visible != soll) p->Visible = soll;
        }
      },
      MB_OK | MB_ICONERROR);
}

// Stores the code and runs the devices handler with the devices button as sender, whichever
// control was really touched. The position and shift state are passed on unchanged.
void TSymbolpanels::Waehlen(int code, TObject*, TShiftState Shift, int X, int Y) {
  CodeSetzen(code);
  frm1_symGeraetMouseMove(Knopf("frm1_symGeraet"), Shift, X, Y);
}

// This and the handlers after it differ only in the code they pass to Waehlen.
void TSymbolpanels::frm1_symMandantMouseMove(TObject* s, TShiftState sh, int x, int y) {
  Waehlen(kMandanten, s, sh, x, y);
}
void TSymbolpanels::frm1_symSchrankMouseMove(TObject* s, TShiftState sh, int x, int y) {
  Waehlen(kSchraenke, s, sh, x, y);
}
void TSymbolpanels::frm1_symNetzMouseMove(TObject* s, TShiftState sh, int x, int y) { Waehlen(kNetze, s, sh, x, y); }
// The lock button stands for the tools strip.
void TSymbolpanels::frm1_symSchlossMouseMove(TObject* s, TShiftState sh, int x, int y) { Waehlen(kTools, s, sh, x, y); }
void TSymbolpanels::frm1_symHilfeMouseMove(TObject* s, TShiftState sh, int x, int y) { Waehlen(kHilfe, s, sh, x, y); }
void TSymbolpanels::frm1_symKonfigMouseMove(TObject* s, TShiftState sh, int x, int y) { Waehlen(kKonfig, s, sh, x, y); }
// Has no strip of its own: moving over the export button hides the one that is showing.
void TSymbolpanels::frm1_symExportMouseMove(TObject* s, TShiftState sh, int x, int y) { Waehlen(kKeins, s, sh, x, y); }

// Shows the strip that belongs to the page just opened, in the same way as a mouse move: set the
// code, then run the devices handler.
void TSymbolpanels::frm1_tabAuswahlChange(TObject*) {
  RunGuarded(
      "TForm1::frm1_tabAuswahlChange()",
      [&] {
        // Indexed by page: 0 help, 1 tenants, 2 devices, 3 racks. The order must follow the page
        // control's.
        static const int kSeiten[] = {kHilfe, kMandanten, kGeraete, kSchraenke};
        const int seite = f_.frm1_tabAuswahl->ActivePageIndex;
        // Keeps the index inside the table; with no page (-1) or a later page the strip stays as
        // it is.
        if (seite < 0 || seite > 3) return;
        CodeSetzen(kSeiten[seite]);
        frm1_symGeraetMouseMove(Knopf("frm1_symGeraet"), TShiftState(), 0, 0);
      },
      MB_OK | MB_ICONERROR);
}

// Sets the strips' height and position and moves the areas below them. `links` also aligns them
// with their buttons; only the window's show asks for that, while switching the option keeps the
// horizontal places.
void TSymbolpanels::Platzieren(bool links) {
  TToolBar* leiste = f_.frm1_ToolBar1;
  // With a bar at 0 of height 40 the strips start at 43.
  const int oben = leiste->Top + leiste->Height + 3;
  // Switched off, the strips shrink to height 0; their Visible stays untouched, so the chosen one
  // is back when the option is switched on again.
  const int hoehe = oSymbolpanel ? 23 : 0;
  for (int c : {0, 1, 3, 4, 5, 6, 7}) {
    TPanel* p = Panel(c);
    p->Top = oben;
    p->Height = hoehe;
  }
  if (links) {
    // The left ones start 13 pixels right of their button, the right ones end where theirs ends
    // (shifted by the same 13 pixels).
    const std::pair<TPanel*, const char*> linksbuendig[] = {{frm1_panSymboleM, "frm1_symMandant"},
                                                            {frm1_panSymboleG, "frm1_symGeraet"},
                                                            {frm1_panSymboleS, "frm1_symSchrank"},
                                                            {frm1_panSymboleN, "frm1_symNetz"}};
    for (const auto& [p, k] : linksbuendig)
      if (TToolButton* b = Knopf(k)) p->Left = b->Left + 13;
    // A button at 500 with width 40 and the configuration strip of 244 pixels give Left = 500 + 13
    // + 40 - 244 = 309, so the strip ends at 553, 13 pixels past the button.
    const std::pair<TPanel*, const char*> rechtsbuendig[] = {{frm1_panSymboleK, "frm1_symKonfig"},
                                                             {frm1_panSymboleT, "frm1_symSchloss"},
                                                             {frm1_panSymboleH, "frm1_symHilfe"}};
    for (const auto& [p, k] : rechtsbuendig)
      if (TToolButton* b = Knopf(k)) p->Left = b->Left + 13 + b->Width - p->Width;
  }
  // The areas below: the tenant and user bars and the main page control (and the database panel
  // where it lies on the window itself) keep their distances below the strip. The strip and its gap
  // take the room of the panel's height + 3 pixels, nothing when it is off.
  if (bereiche_.empty()) {
    // Taken once, on the first call, while the areas still stand where the window put them. Those
    // lying on another control are left out, as they move with their parent.
    for (TControl* c : std::initializer_list<TControl*>{f_.frm1_panDBank, f_.frm1_panMdtInfo, f_.frm1_panBenutzer,
                                                        f_.frm1_tabAuswahl, f_.frm1_panUpdate})
      if (c->Parent() == &f_) bereiche_.push_back({c, c->Top});
  }
  // 26 pixels when on, 0 when off. Added to the recorded place and not to the current one, so
  // repeated calls do not push the areas further down.
  const int versatz = oSymbolpanel ? hoehe + 3 : 0;
  for (const Bereich& b : bereiche_) b.control->Top = b.oben + versatz;
  // The strips lie directly on the form beside other controls and must not be covered by them.
  for (int c : {0, 1, 3, 4, 5, 6, 7}) Panel(c)->BringToFront();
}

// Takes the option's text and applies it at once; the ini file gets the value when the window
// closes. " 0 " and "00" switch the strips off, while "-1", "1", an empty text or a word switch
// them on.
void TSymbolpanels::SymbolpanelSetzen(const String& wert) {
  int zahl = 0;
  // Anything that does not read as no counts as yes.
  oSymbolpanel = !(TryStrToInt(Trim(wert), zahl) && zahl == 0);
  Platzieren(false);
  // The areas have moved, so the window has to work out its layout again.
  f_.FormResize(&f_);
  f_.Repaint();
}

TSymbolpanels::~TSymbolpanels() {
  // The test keeps a newer instance reachable if this one is not the current one.
  if (gPanels == this) gPanels = nullptr;
}

// Handed to ProgrammStart by main. Needs the main form to exist: it creates the panels on it and
// then registers the option that reads and sets the switch.
void SymbolpanelsAnlegen() {
  // The main window is the program's main form (created first).
  auto* hauptfenster = dynamic_cast<velorin6::TForm1*>(Application->MainForm());
  // With another or no main form there are neither panels nor the option.
  if (!hauptfenster) return;
  // The pointer is not kept here: the form is the owner, and the constructor sets gPanels.
  new TSymbolpanels(hauptfenster);
  // The functions look at gPanels on each call instead of keeping the object, so they stay usable
  // after it is gone: reading then gives "-1" (on) and setting does nothing.
  OptionenDesProgramms(kOptionenDatei,
                       {{kSymbolpanelOption, [] { return String(!gPanels || gPanels->oSymbolpanel ? "-1" : "0"); },
                         [](const String& w) {
                           if (gPanels) gPanels->SymbolpanelSetzen(w);
                         }}});
}

}  // namespace velorin5
