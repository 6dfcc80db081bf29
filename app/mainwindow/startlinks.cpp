// The start page's link labels in the seven area tiles, the folder commands of the menu "&Datei",
// the tab commands, and the controls elsewhere in the window that run a menu command.
#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// A label of a tile: the tile, its name, its caption, its line (0 the title; 90 and 91 the two
// lines at the tile's foot) and the control or menu item whose command it runs (nullptr: its own).
struct Link {
  const char* Kachel;
  const char* Name;
  const char* Caption;
  int Zeile;
  const char* Befehl;
};

const Link kLinks[] = {
    {"frm1_panMandant", "frm1_lbl_M0", "Mandanten", 0, "frm1_lbl_M2"},
    {"frm1_panMandant", "frm1_lbl_M2", "Mandantenliste (Auswahl)", 2, nullptr},
    {"frm1_panMandant", "frm1_lbl_M5", "Mandantenverwaltung", 5, nullptr},
    {"frm1_panMandant", "frm1_lbl_M6", "Mandanten wechseln", 6, nullptr},
    {"frm1_panMandant", "frm1_lbl_M7", "Mandanten aufheben", 7, "frm1_MenuMandantAufheben"},
    {"frm1_panMandant", "frm1_lbl_M15", "Mandantendaten aktualisieren", 15, nullptr},
    {"frm1_panMandant", "frm1_lbl_M16", "Mandantendaten exportieren", 16, nullptr},
    {"frm1_panMandant", "frm1_lbl_M20", "Onlinehilfe (PDF)", 20, nullptr},
    {"frm1_panMandant", "frm1_lbl_M90", "Aktueller Mandant:", 90, "frm1_lbl_M2"},
    {"frm1_panMandant", "frm1_txt_Mandant", "", 91, "frm1_lbl_M2"},

    {"frm1_panGeraete", "frm1_lbl_G0", "Geräte", 0, "frm1_lbl_G2"},
    {"frm1_panGeraete", "frm1_lbl_G2", "Geräteliste (Auswahl)", 2, nullptr},
    {"frm1_panGeraete", "frm1_lbl_G5", "Gerät neu erzeugen", 5, "frm1_MenuGeraet_Neu"},
    {"frm1_panGeraete", "frm1_lbl_G6", "Gerät kopieren (komplette Daten)", 6, "frm1_MenuGeraet_Kopieren"},
    {"frm1_panGeraete", "frm1_lbl_G7", "Gerät löschen", 7, "frm1_MenuGeraet_Loeschen"},
    {"frm1_panGeraete", "frm1_lbl_G15", "Gerätedaten neu laden", 15, nullptr},
    {"frm1_panGeraete", "frm1_lbl_G16", "Gerätedaten exportieren", 16, nullptr},
    {"frm1_panGeraete", "frm1_lbl_G17", "Akt. Gerät sichern", 17, "frm1_MenuDatei_GeraetSichern"},
    {"frm1_panGeraete", "frm1_lbl_G20", "Onlinehilfe (PDF)", 20, nullptr},
    {"frm1_panGeraete", "frm1_lbl_G90", "Aktuelles Gerät:", 90, "frm1_lbl_G2"},

    {"frm1_panSchraenke", "frm1_lbl_S0", "Schränke", 0, "frm1_lbl_S2"},
    {"frm1_panSchraenke", "frm1_lbl_S2", "Schränkeliste (Auswahl)", 2, nullptr},
    {"frm1_panSchraenke", "frm1_lbl_S5", "Schrank editieren", 5, "frm1_MenuSchrank_Editor"},
    {"frm1_panSchraenke", "frm1_lbl_S6", "Schränkedaten neu laden", 6, "frm1_MenuSchrank_NeuLaden"},
    {"frm1_panSchraenke", "frm1_lbl_S7", "Schrankansicht (akt. Gerät)", 7, nullptr},
    {"frm1_panSchraenke", "frm1_lbl_S15", "Aktive Komponenten editieren", 15, "frm1_MenuSchrank_AKEditor"},
    {"frm1_panSchraenke", "frm1_lbl_S16", "Aktive Komponenten anzeigen", 16, "frm1_MenuSchrank_AKAnsicht"},
    {"frm1_panSchraenke", "frm1_lbl_S17", "Aktive Komponenten neu laden", 17, nullptr},
    {"frm1_panSchraenke", "frm1_lbl_S20", "Onlinehilfe (PDF)", 20, nullptr},
    {"frm1_panSchraenke", "frm1_lbl_S90", "Aktueller Schrank:", 90, "frm1_lbl_S2"},
    {"frm1_panSchraenke", "frm1_txt_Schrank", "", 91, "frm1_lbl_S2"},

    {"frm1_panNetze", "frm1_lbl_N0", "Netze", 0, "frm1_MenuNetze_NetzscanDB"},
    {"frm1_panNetze", "frm1_lbl_N5", "Netztopologien", 5, "frm1_MenuNetze_Topologie"},
    {"frm1_panNetze", "frm1_lbl_N6", "Netzkomponenten", 6, "frm1_MenuNetze_Netzschema"},
    {"frm1_panNetze", "frm1_lbl_N7", "Zarazuderud (extern)", 7, "frm1_MenuNetze_NetzscanDB"},
    {"frm1_panNetze", "frm1_lbl_N15", "Geräteverfolgung", 15, "frm1_MenuNetze_Geraeteverfolgung"},
    {"frm1_panNetze", "frm1_lbl_N16", "Geräteskyline", 16, "frm1_MenuNetze_Geraeteskyline"},
    {"frm1_panNetze", "frm1_lbl_N17", "Gebäudestrukturen", 17, "frm1_MenuNetze_VerbindungenGebaeude"},
    {"frm1_panNetze", "frm1_lbl_N20", "Onlinehilfe (PDF)", 20, nullptr},
    {"frm1_panNetze", "frm1_lbl_N90", "Aktuelle Verbindungen:", 90, "frm1_MenuNetze_Topologie"},
    {"frm1_panNetze", "frm1_txt_Netz", "", 91, "frm1_MenuNetze_Topologie"},

    {"frm1_panKonfig", "frm1_lbl_K0", "Konfiguration", 0, "frm1_MenuKonfig_OptAllgemein"},
    {"frm1_panKonfig", "frm1_lbl_K2", "Allgemeine Optionen", 2, "frm1_MenuKonfig_OptAllgemein"},
    {"frm1_panKonfig", "frm1_lbl_K5", "Felder einstellen", 5, "frm1_MenuKonfig_Felder"},
    {"frm1_panKonfig", "frm1_lbl_K6", "Gerätetypen (Farben)", 6, "frm1_MenuKonfig_GeraeteFarbe"},
    {"frm1_panKonfig", "frm1_lbl_K7", "Statustexte (Farben)", 7, "frm1_MenuKonfig_StatusFarbe"},
    {"frm1_panKonfig", "frm1_lbl_K14", "Datenbank SQL", 14, "frm1_MenuDB_Konfig"},
    {"frm1_panKonfig", "frm1_lbl_K15", "Adressenverwaltung", 15, "frm1_MenuKonfig_Adressen"},
    {"frm1_panKonfig", "frm1_lbl_K16", "Benutzerverwaltung", 16, "frm1_MenuKonfig_Benutzer"},
    {"frm1_panKonfig", "frm1_lbl_K17", "Sicherheitseinstellungen", 17, "frm1_MenuKonfig_OptSicherheit"},
    {"frm1_panKonfig", "frm1_lbl_K20", "Onlinehilfe (PDF)", 20, nullptr},
    {"frm1_panKonfig", "frm1_lbl_K30", "Konfigurationsordner", 30, "frm1_Menu_OrdnerKonfig"},
    {"frm1_panKonfig", "frm1_lbl_K90", "Letzte Änderung:", 90, "frm1_MenuBerichtK_Konfig"},
    {"frm1_panKonfig", "frm1_txt_Konfig", "", 91, "frm1_MenuBerichtK_Konfig"},

    {"frm1_panTools", "frm1_lbl_T0", "Tools", 0, "frm1_menuZusatz_Computer"},
    {"frm1_panTools", "frm1_lbl_T2", "CMD (Shell)", 2, "frm1_MenuZusatz_CMDShell"},
    {"frm1_panTools", "frm1_lbl_T6", "Telnet (Windows)", 6, "frm1_MenuZusatz_Telnet"},
    {"frm1_panTools", "frm1_lbl_T7", "Systemprüfung", 7, "frm1_MenuSystem_GeraetPruef"},
    {"frm1_panTools", "frm1_lbl_T14", "Quarvo_ZizoVezu", 14, "frm1_MenuZusatz_QHAufrufen"},
    {"frm1_panTools", "frm1_lbl_T15", "TW - Datenbank Editor", 15, nullptr},
    {"frm1_panTools", "frm1_lbl_T16", "TW - Zarazuderud", 16, nullptr},
    {"frm1_panTools", "frm1_lbl_T17", "Systemsteuerung", 17, "frm1_MenuZusatz_Allgemein"},
    {"frm1_panTools", "frm1_lbl_T20", "Onlinehilfe (PDF)", 20, nullptr},
    {"frm1_panTools", "frm1_lbl_T30", "Computer", 30, "frm1_menuZusatz_Computer"},
    {"frm1_panTools", "frm1_txt_Tools", "", 91, "frm1_MenuBerichtK_Konfig"},

    {"frm1_panHilfe", "frm1_lbl_H0", "Hilfe", 0, "frm1_MenuHilfe_Assistent"},
    {"frm1_panHilfe", "frm1_lbl_H2", "Assistent", 2, "frm1_MenuHilfe_Assistent"},
    {"frm1_panHilfe", "frm1_lbl_H5", "Einleitung", 5, "frm1_MenuHilfe_Einleitung"},
    {"frm1_panHilfe", "frm1_lbl_H6", "Grundschema", 6, "frm1_MenuHilfe_GPrinzip"},
    {"frm1_panHilfe", "frm1_lbl_H7", "Strukturübersicht", 7, "frm1_MenuHilfe_Struktur"},
    {"frm1_panHilfe", "frm1_lbl_H14", "Die Oberfläche", 14, "frm1_MenuHilfe_Oberflaeche"},
    {"frm1_panHilfe", "frm1_lbl_H15", "Netzwerkeinrichtung", 15, "frm1_MenuHilfe_PDF_Netzwerk"},
    {"frm1_panHilfe", "frm1_lbl_H16", "MySQL Einrichtung", 16, "frm1_MenuHilfe_PDF_SQLAllg"},
    {"frm1_panHilfe", "frm1_lbl_H17", "TW-Datenbankeditor", 17, "frm1_MenuHilfe_PDF_DBEditor"},
    {"frm1_panHilfe", "frm1_lbl_H20", "Onlinehilfe (PDF)", 20, "frm1_MenuHilfe_PDF_Handbuch"},
    {"frm1_panHilfe", "frm1_lbl_H30", "Information", 30, "frm1_MenuHilfe_Information"},
    {"frm1_panHilfe", "frm1_lbl_H90", "Letztes Update:", 90, "frm1_MenuHilfe_ManuUpdate"},
    {"frm1_panHilfe", "frm1_txt_Hilfe", "", 91, "frm1_MenuHilfe_ManuUpdate"},
};

// The tiles' pictures (title line, right of the caption) and the command they run.
struct Bild {
  const char* Kachel;
  const char* Name;
  int Symbol;
  const char* Befehl;
};
const Bild kBilder[] = {
    {"frm1_panMandant", "frm1_imgMandant", 5, "frm1_lbl_M2"},
    {"frm1_panGeraete", "frm1_imgGeraete", 3, "frm1_lbl_G2"},
    {"frm1_panSchraenke", "frm1_imgSchrank", 13, "frm1_lbl_S2"},
    {"frm1_panKonfig", "frm1_imgKonfig", 7, "frm1_MenuKonfig_OptAllgemein"},
    {"frm1_panTools", "frm1_imgTools", 10, "frm1_menuZusatz_Computer"},
    {"frm1_panTools", "frm1_imgHilfe_Tools", 81, "frm1_lbl_T20"},
    {"frm1_panHilfe", "frm1_imgHilfe", 9, "frm1_MenuHilfe_Assistent"},
    {"frm1_panHilfe", "frm1_imgHilfe_Hilfe", 81, "frm1_MenuHilfe_PDF_Handbuch"},
};

// Where the pictures of a tile's title line begin: the tile's own, then its help picture 21 pixels
// right of it.
constexpr int kBildLinks = 122;

// Further controls of the window that run a command: control, command, and whether a double
// click (rather than a click) runs it.
struct Auch {
  const char* Control;
  const char* Befehl;
  bool Doppel = false;
};
const Auch kAuch[] = {
    {"frm1_panMdtInfo", "frm1_lbl_M2"},
    {"frm1_lblMdtInfo", "frm1_lbl_M2"},
    {"frm1_MenuSchrank_Auswahl", "frm1_lbl_S2"},
    {"frm1_lblPCName1", "frm1_MenuZusatz_Clienten"},
    {"frm1_lblPCName", "frm1_MenuZusatz_Clienten"},
    {"frm1_lblOnline", "frm1_MenuZusatz_Passwort"},
    {"frm1_lbl1_Info", "frm1_MenuDB_Status"},
    {"frm1_img2_DBStatus", "frm1_MenuDB_Status"},
    {"frm1_imgDB_Status", "frm1_MenuDB_Status"},
    {"frm1_rtf1_Status", "frm1_MenuDB_Status", true},
    {"frm1_imgDBEditor", "frm1_MenuDB_Konfig"},
    {"frm1_lblHilfeStruktur", "frm1_MenuHilfe_Struktur"},
    {"frm1_imgG_Struktur", "frm1_MenuHilfe_Struktur"},
    {"frm1_imgS_Struktur", "frm1_MenuHilfe_Struktur"},
    {"frm1_lblHilfeAssistent", "frm1_MenuHilfe_Assistent"},
    {"frm1_imgHilfeAssistent", "frm1_MenuHilfe_Assistent"},
    {"frm1_img1_QH", "frm1_MenuZusatz_QHGezielt"},
    {"frm1_imgN_CMD", "frm1_MenuZusatz_CMDShell"},
    {"frm1_lbl1_SchutzInfo", "frm1_MenuListeG_GeraetStatus"},
    {"frm1_img4_OptSich", "frm1_MenuKonfig_OptSicherheit"},
    {"frm1_img7_OptSich", "frm1_MenuKonfig_OptSicherheit"},
    {"frm1_img8_OptSich", "frm1_MenuKonfig_OptSicherheit"},
    {"frm1_MenuGeraet_SchutzHilfe", "frm1_MenuHilfe_Schutz"},
};

// Folder commands: the menu item and the folder field it opens.
struct LinkOrdner {
  const char* Item;
  String FolderState::*Pfad;
};
const LinkOrdner kLinkOrdner[] = {
    {"frm1_Menu_Ordner_Prog", &FolderState::zProgPfad},
    {"frm1_Menu_Ordner_Kunde", &FolderState::zKundePfad},
    {"frm1_Menu_OrdnerBackup", &FolderState::zBackupPfad},
    {"frm1_Menu_OrdnerBerichte", &FolderState::zBerichtePfad},
    {"frm1_Menu_OrdnerGrafik", &FolderState::zGrafikPfad},
    {"frm1_Menu_OrdnerHTML", &FolderState::zHTMLPfad},
    {"frm1_Menu_OrdnerKonfig", &FolderState::zKonfigPfad},
    {"frm1_Menu_OrdnerClient", &FolderState::zClientPfad},
    {"frm1_Menu_OrdnerTemp", &FolderState::zTempPfad},
    {"frm1_Menu_OrdnerUser", &FolderState::zUserPfad},
    {"frm1_Menu_OrdnerUpdate", &FolderState::zUpdatePfad},
    {"frm1_Menu_OrdnerVorlage_Geraete", &FolderState::zVorlagenPfad},
    {"frm1_MenuVorlagen_Ordner", &FolderState::zVorlagenPfad},
};

const std::pair<const char*, int> kReiter[] = {{"frm1_MenuBearbeiten_ReiterN", 0},
                                               {"frm1_MenuMandant_ReiterM", 1},
                                               {"frm1_MenuBearbeitenG_ReiterG", 2},
                                               {"frm1_MenuSchrank_ReiterS", 3}};

void Zeigen(TForm1& f, int tab, int seite) {
  f.frm1_tabAuswahl->ActivePageIndex = tab;
  TPageControl* innen = tab == 1 ? f.frm1_tabM_Mandant : tab == 2 ? f.frm1_tabG_Geraete : f.frm1_tabS_Schrank;
  if (tab > 0) innen->ActivePageIndex = seite;
}

// The title stands at the top, the links one below the other in the table's order, the two foot
// lines at the bottom.
int ZeileTop(int zeile, int& links) {
  if (zeile == 0) return 8;
  if (zeile == 90) return 430;
  if (zeile == 91) return 446;
  return 36 + 17 * links++;
}

void Setzen(TForm1& f, const char* name, TNotifyEvent handler) { BefehlBinden(f, name, std::move(handler)); }

// The names this file reaches by string, for the by-name check (docs/byname.md): the tiles, the
// commands the links, pictures and further controls run, and the controls with commands of their
// own. The link labels and pictures are its own (made here unless the start page made them).
// clang-format off
const ByNameTable kByName(
    "startlinks.cpp",
    {
        Named<TComponent>("Form1", "frm1_lbl_G2"),
        Named<TComponent>("Form1", "frm1_lbl_G15"),
        Named<TComponent>("Form1", "frm1_lbl_G16"),
        Named<TComponent>("Form1", "frm1_lbl_M2"),
        Named<TComponent>("Form1", "frm1_lbl_M5"),
        Named<TComponent>("Form1", "frm1_lbl_M6"),
        Named<TComponent>("Form1", "frm1_lbl_M15"),
        Named<TComponent>("Form1", "frm1_lbl_M16"),
        Named<TComponent>("Form1", "frm1_lbl_S2"),
        Named<TComponent>("Form1", "frm1_lbl_S7"),
        Named<TComponent>("Form1", "frm1_lbl_S17"),
        Named<TComponent>("Form1", "frm1_lbl3_PortDaten"),
        Named<TLabel>("Form1", "frm1_lbl3_PortDaten"),
        Named<TComponent>("Form1", "frm1_btn1_Aktuell"),
        Named<TComponent>("Form1", "frm1_btnM1_Aktuell"),
        Named<TComponent>("Form1", "frm1_MenuDatei_Export"),
        Named<TMenuItem>("Form1", "frm1_MenuDatei_Export"),
    },
    [](ByNameTable& t) {
      for (const Link& l : kLinks) {
        t.Add<TWinControl>("Form1", l.Kachel);
        if (l.Befehl) t.Add<TComponent>("Form1", l.Befehl);
      }
      for (const Bild& b : kBilder) {
        t.Add<TWinControl>("Form1", b.Kachel);
        t.Add<TComponent>("Form1", b.Befehl);
      }
      for (const Auch& a : kAuch) {
        if (a.Doppel)
          t.Add<TControl>("Form1", a.Control);
        else
          t.Add<TComponent>("Form1", a.Control);
        t.Add<TComponent>("Form1", a.Befehl);
      }
      for (const LinkOrdner& o : kLinkOrdner) t.Add<TComponent>("Form1", o.Item);
      for (auto [name, tab] : kReiter) t.Add<TComponent>("Form1", name);
    });
// clang-format on

}  // namespace

void StartseiteErzeugen(TForm1& f) {
  String letzteKachel;
  int links = 0;
  for (const Link& l : kLinks) {
    auto* kachel = Element<TWinControl>(&f, l.Kachel);
    if (!kachel) continue;
    if (letzteKachel != l.Kachel) letzteKachel = l.Kachel, links = 0;
    auto* label = dynamic_cast<TLabel*>(f.FindComponent(l.Name));
    if (!label) {
      label = new TLabel(&f);
      label->Name = l.Name;
      label->Parent = kachel;
      label->AutoSize = false;
      label->SetBounds(10, ZeileTop(l.Zeile, links), 152, 14);
      label->Caption = l.Caption;
      // A link wider than its tile's column breaks into two lines; the links below it move down
      // by one line.
      if (l.Zeile > 0 && l.Zeile < 90) {
        label->Canvas->Font->Assign(label->Font);
        if (label->Canvas->TextWidth(label->Caption) > label->Width) {
          label->WordWrap = true;
          label->Height = 14 + 17;
          ++links;
        }
      }
    }
    label->Cursor = crHandPoint;
    if (l.Zeile == 0) {
      label->Font->Style = TFontStyles() << fsBold;
      // The title ends before the pictures of the title line.
      label->Width = std::min(static_cast<int>(label->Width), kBildLinks - 2 - static_cast<int>(label->Left));
    }
    if (l.Befehl) {
      const char* ziel = l.Befehl;
      label->OnClick = [&f, ziel](TObject*) { BefehlAusfuehren(f, ziel); };
    }
  }
  for (const Bild& b : kBilder) {
    auto* kachel = Element<TWinControl>(&f, b.Kachel);
    if (!kachel) continue;
    const bool hilfe = b.Symbol == 81;
    const bool neu = !f.FindComponent(b.Name);
    TImage* bild = kit::NeuesSymbol(&f, kachel, b.Name, hilfe ? kBildLinks + 21 : kBildLinks, 6, b.Symbol,
                                    hilfe ? "Aktuelle Hilfe" : "", {}, {.Vorhanden = kit::Vorhandenes::Lassen});
    // A new picture shows its hint as its tile does.
    if (neu) bild->ParentShowHint = true;
    bild->Cursor = crHandPoint;
    const char* ziel = b.Befehl;
    bild->OnClick = [&f, ziel](TObject*) { BefehlAusfuehren(f, ziel); };
  }
  // The user panel: "Computer:" before the computer's name.
  if (!f.FindComponent("frm1_lblPCName1")) {
    auto* l = new TLabel(&f);
    l->Name = "frm1_lblPCName1";
    l->Parent = f.frm1_panBenutzer;
    l->SetBounds(290, 3, 52, 13);
    l->Caption = "Computer:";
  }

  // The links with commands of their own.
  Setzen(f, "frm1_lbl_G2", [&f](TObject*) { Zeigen(f, 2, 0); });
  Setzen(f, "frm1_lbl_G15", [&f](TObject*) {
    // The page control's position inside its parent, taken as screen coordinates as it is.
    Mouse->CursorPos = TPoint(f.frm1_tabG_Geraete->Left + 175, f.frm1_tabG_Geraete->Top + 120);
    Zeigen(f, 2, 0);
    BefehlAusfuehren(f, "frm1_btn1_Aktuell");
  });
  Setzen(f, "frm1_lbl_G16", [&f](TObject*) {
    Zeigen(f, 2, 0);
    BefehlAusfuehren(f, "frm1_MenuDatei_Export");
  });
  // "E&xportieren" exports the active page until the device tab gives it its own handler.
  if (auto* exportieren = Element<TMenuItem>(&f, "frm1_MenuDatei_Export"); exportieren && !exportieren->OnClick)
    exportieren->OnClick = [&f](TObject*) { f.frm1_symExportClick(nullptr); };
  Setzen(f, "frm1_lbl_M2", [&f](TObject*) { Zeigen(f, 1, 0); });
  Setzen(f, "frm1_lbl_M5", [&f](TObject*) { Zeigen(f, 1, 1); });
  Setzen(f, "frm1_lbl_M6", [&f](TObject*) {
    Zeigen(f, 1, 0);
    ShowMessage(
        "Zum wechseln markieren Sie einfach den gewünschten Mandanten\rmit einem Doppelklick der linken Maustaste.");
  });
  Setzen(f, "frm1_lbl_M15", [&f](TObject*) {
    Zeigen(f, 1, 0);
    BefehlAusfuehren(f, "frm1_btnM1_Aktuell");
  });
  Setzen(f, "frm1_lbl_M16", [&f](TObject*) {
    Zeigen(f, 1, 0);
    Application->ProcessMessages();
    f.frm1_symExportClick(nullptr);
  });
  Setzen(f, "frm1_lbl_S2", [&f](TObject*) {
    if (f.frm1_tabAuswahl->ActivePageIndex == 3 && f.frm1_tabS_Schrank->ActivePageIndex == 0)
      Application->MessageBox("Sie sind bereits auf dem Reiter 'Schränke'.", "Sicherheitshinweis",
                              MB_OK | MB_ICONINFORMATION);
    else
      Zeigen(f, 3, 0);
  });
  Setzen(f, "frm1_lbl_S7", [&f](TObject*) {
    Zeigen(f, 2, 3);
    ShowMessage(
        "Wählen Sie aus der Auswahlliste Schränke einen Schrank aus.\r\rDie Zuordnung zu einem Schrank "
        "nehmen Sie in den Gerätetdaten\rim Feld 'Dose' und im Feld 'Patches' vor.");
  });
  Setzen(f, "frm1_lbl_S17", [](TObject*) {
    if (Oeffner().AKKatalogLaden) Oeffner().AKKatalogLaden(0);
    ShowMessage("AK-Komponenten aus Datenbank neu geladen.");
  });
  Setzen(f, "frm1_lbl3_PortDaten", [&f](TObject*) {
    if (auto* l = Element<TLabel>(&f, "frm1_lbl3_PortDaten")) ShowMessage("Daten zPort: \r\r" + l->Caption);
  });
  // The buffer memo and the table list export their text into Notepad.
  f.frm1_memHTML->OnClick = [&f](TObject*) { Exportieren(3, 20, 0, "Memo HTML", "", f.frm1_memHTML); };
  f.frm1_lb2_Tabellen->OnDblClick = [&f](TObject*) { Exportieren(6, 20, 0, "DB Tabellen", "", f.frm1_lb2_Tabellen); };
  // Folders and tabs.
  for (const LinkOrdner& o : kLinkOrdner) {
    auto pfad = o.Pfad;
    Setzen(f, o.Item, [&f, pfad](TObject*) { ShellExecute("explore", f.*pfad); });
  }
  for (auto [name, tab] : kReiter) {
    const int t = tab;
    Setzen(f, name, [&f, t](TObject*) { f.frm1_tabAuswahl->ActivePageIndex = t; });
  }
}

void WeitereBefehleBinden(TForm1& f) {
  for (const Auch& a : kAuch) {
    const char* ziel = a.Befehl;
    TNotifyEvent h = [&f, ziel](TObject*) { BefehlAusfuehren(f, ziel); };
    if (a.Doppel) {
      if (auto* c = Element<TControl>(&f, a.Control)) c->OnDblClick = h;
    } else {
      Setzen(f, a.Control, h);
    }
  }
}
