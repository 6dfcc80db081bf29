// The local computer list: settings [LokalePC], showing and closing, the saved list, the refresh
// over the workgroup's server list with address, adapter address and device matching, the grid's
// drawing, ping, network functions, search, export and the layout.
#include "app/network/lokalepc/lokalepc.h"

#include "app/foundation/clienten.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/spaltenlayout.h"
#include "app/foundation/zeitstempel.h"
#include "app/network/host.h"
#include "app/network/netzfunktionen.h"
#include "app/network/netzliste.h"
#include "app/network/netzpanel.h"
#include "app/reports/exportformate.h"
#include "app/reports/exporttext.h"
#include "platform/net/netcommands.h"
#include "platform/net/smb.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/canvas.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

// The constructor does not set this pointer; whoever creates the form has to assign it.
TForm18* velorin6::Form18 = nullptr;

namespace {

using E18 = LokalePcEinstellungen;
using einstellung::B;
using einstellung::I;
constexpr const char* kSek18 = "LokalePC";

// Each row ties an ini key to a member and its default. FormShow reads through these tables and
// FormClose hands the same ones to netzliste::Schreiben, so a setting added to one of them is
// covered in both directions.
const std::vector<einstellung::Zeile<E18>> kLage18 = {
    I<E18>(kSek18, "KoordX", &E18::KoordX, 10), I<E18>(kSek18, "KoordY", &E18::KoordY, 10),
    I<E18>(kSek18, "KoordB", &E18::KoordB, 640), I<E18>(kSek18, "KoordH", &E18::KoordH, 480)};

// The options in the order of their list items 1 to 7, then the filter and the search's case.
// clang-format off
const std::vector<einstellung::Zeile<E18>> kOptionen18 = {
    B<E18>(kSek18, "AutoAkt", &E18::oAutoAkt, true),       B<E18>(kSek18, "TCP_IP", &E18::oTCP_IP, true),
    B<E18>(kSek18, "MAC", &E18::oMAC, true),               B<E18>(kSek18, "IPError", &E18::oIPError, false),
    B<E18>(kSek18, "IPGerät", &E18::oIPGeraet, true),      B<E18>(kSek18, "NameGerät", &E18::oNameGeraet, true),
    B<E18>(kSek18, "AutoSicher", &E18::oAutoSicher, true),
};
// clang-format on
const std::vector<einstellung::Zeile<E18>> kSonst18 = {
    einstellung::Z<E18>(kSek18, "FilterTxt", &E18::zFilterTxt, ""),
    B<E18>(kSek18, "GrossKlein", &E18::oGrossKlein, false),
};

// Null when there is no program, so both users test the result before touching Enabled.
TForm* Haupt() { return Program() ? Program()->Window() : nullptr; }

// Folder and file name are joined without a separator, so zTempPfad has to end with one. Without a
// program the bare file name remains, relative to the working directory.
String Datei18() { return (Program() ? Program()->zTempPfad : String()) + lokalepc::kDatei; }

}  // namespace

// Only builds the controls and wires the events; no setting is read here, that happens in FormShow
// on every showing. The coordinates given to the controls match a client area of 700 by 555, the
// size at which the formulas in FormResize give the same numbers.
TForm18::TForm18(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form18";
  Caption = "Lokale Rechner im Netz";
  SetBounds(10, 10, 640, 480);
  // Turns a member function into an event handler bound to this form. OnClose and OnDrawCell have
  // other parameter lists and therefore get lambdas of their own.
  auto klick = [this](void (TForm18::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  frm18_lblFilterTitel = Label(this, this, "frm18_lblFilterTitel", "Computerfilter:", 10, 12, 80);
  frm18_edFilter = Neu<TEdit>(this, this, "frm18_edFilter", 95, 8, 150, 21);
  frm18_edFilter->Text = "";
  frm18_edFilter->Hint = "Nur Computer, deren Name diesen Text enthält";
  frm18_edFilter->ShowHint = true;
  frm18_lbl1 = Label(this, this, "frm18_lbl1", "Einträge (0)", 255, 12, 100);
  frm18_lblInfo = Label(this, this, "frm18_lblInfo", "", 255, 26, 190);
  frm18_lblInfo->Visible = false;
  frm18_lblInfo->Font->Color = clNavy;
  frm18_lblTCP = Label(this, this, "frm18_lblTCP", "", 0, 0, 10);
  frm18_lblTCP->Visible = false;
  netzliste::Werkzeuge(this, "frm18_", 460, 10, frm18_imgOptionen, frm18_imgExport, frm18_imgHTML, frm18_imgHilfe);

  frm18_grdTabelle =
      netzliste::Gitter(this, "frm18_grdTabelle", 13, 10, 45, 543, 385, lokalepc::kTitel, lokalepc::kBreiten);
  TStringGrid* g = frm18_grdTabelle;

  frm18_chkOpts = Neu<TCheckListBox>(this, this, "frm18_chkOpts", 10, 45, 280, 110);
  // The order is binding: item 0 is the header, and items 1 to 7 are matched by position with the
  // member array in frm18_chkOptsClickCheck. A new option has to be inserted at the same place in
  // both.
  for (const char* t : {"     Optionen:", "Bei Start sofort aktualisieren", "IP Adresse auflösen",
                        "MAC Adresse ermitteln", "IP Auflösefehler melden", "Zugehöriges Gerät nach IP ermitteln",
                        "Zugehöriges Gerät nach Name ermitteln", "Autom. Sichern bis nächstem Aufruf"})
    frm18_chkOpts->Items->Add(t);
  frm18_chkOpts->Header[0] = true;
  frm18_chkOpts->Visible = false;

  frm18_proBalken = Neu<TProgressBar>(this, this, "frm18_proBalken", 10, 435, 439, 14);
  frm18_lblFilter = Label(this, this, "frm18_lblFilter", "Filter: ", 10, 465, 543);

  frm18_btnAktuell = Knopf(this, this, "frm18_btnAktuell", "A&ktualisieren", 595, 45, 95);
  frm18_btnPing = Knopf(this, this, "frm18_btnPing", "&Ping", 595, 75, 95);
  frm18_btnNetzMenue = Knopf(this, this, "frm18_btnNetzMenue", "&Weitere...", 595, 105, 95);
  frm18_btnInfo = Knopf(this, this, "frm18_btnInfo", "&Gerätinfo...", 595, 135, 95);
  frm18_lblSuche = Label(this, this, "frm18_lblSuche", "Suchangaben:", 595, 175, 95);
  frm18_edSuche = Neu<TEdit>(this, this, "frm18_edSuche", 595, 191, 95, 21);
  frm18_edSuche->Text = "<Ihre Angabe>";
  frm18_chkGrKlein = Neu<TCheckBox>(this, this, "frm18_chkGrKlein", 595, 216, 95, 17);
  frm18_chkGrKlein->Caption = "Gross-/&Klein";
  frm18_btnSuchen = Knopf(this, this, "frm18_btnSuchen", "&Suchen", 595, 237, 95);
  LegendeBauen();
  frm18_btnBeenden = Knopf(this, this, "frm18_btnBeenden", "&Beenden", 595, 405, 95);
  frm18_btnBeenden->Cancel = true;
  // These need at least one listed computer, so they stay disabled until a saved list or a refresh
  // has filled the grid.
  for (TControl* c : std::initializer_list<TControl*>{frm18_btnPing, frm18_btnNetzMenue, frm18_btnInfo, frm18_edSuche,
                                                      frm18_chkGrKlein, frm18_btnSuchen})
    c->Enabled = false;

  frm18_stbStatus = Neu<TStatusBar>(this, this, "frm18_stbStatus", 0, 0, 100, 19);
  frm18_stbStatus->Align = alBottom;
  frm18_stbStatus->SimplePanel = true;
  // Serves as a one-shot: FormShow switches it on and its handler switches it off at once.
  frm18_tmrAktuell = Zeitgeber(this, "frm18_tmrAktuell", 500, klick(&TForm18::frm18_tmrAktuellTimer));

  OnShow = klick(&TForm18::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm18::FormResize);
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm18_grdTabelleDrawCell(s, c, r, rc, st);
  };
  frm18_btnAktuell->OnClick = klick(&TForm18::frm18_btnAktuellClick);
  frm18_btnPing->OnClick = klick(&TForm18::frm18_btnPingClick);
  frm18_btnNetzMenue->OnClick = klick(&TForm18::frm18_btnNetzMenueClick);
  frm18_btnSuchen->OnClick = klick(&TForm18::frm18_btnSuchenClick);
  frm18_edSuche->OnClick = klick(&TForm18::frm18_edSucheClick);
  frm18_chkGrKlein->OnClick = klick(&TForm18::frm18_chkGrKleinClick);
  frm18_chkOpts->OnClickCheck = klick(&TForm18::frm18_chkOptsClickCheck);
  frm18_edFilter->OnChange = klick(&TForm18::frm18_edFilterChange);
  frm18_edFilter->OnEnter = klick(&TForm18::frm18_edFilterEnter);
  frm18_imgOptionen->OnClick = klick(&TForm18::frm18_imgOptionenClick);
  frm18_imgExport->OnClick = klick(&TForm18::frm18_imgExportClick);
  frm18_imgHTML->OnClick = klick(&TForm18::frm18_imgHTMLClick);
  frm18_imgHilfe->OnClick = klick(&TForm18::frm18_imgHilfeClick);
  frm18_btnBeenden->OnClick = klick(&TForm18::frm18_btnBeendenClick);
}

// The legend repeats the symbols and background colours that the grid's drawing uses, through the
// same constants, so a change of a constant reaches both. A new symbol or colour in
// frm18_grdTabelleDrawCell needs its own entry here.
void TForm18::LegendeBauen() {
  frm18_panLegende = Neu<TPanel>(this, this, "frm18_panLegende", 595, 275, 95, 100);
  frm18_panLegende->Caption = "";
  frm18_panLegende->Color = clWhite;
  Label(this, frm18_panLegende, "frm18_lblLegende", "Legende:", 5, 4, 80)->Font->Style = TFontStyles() << fsBold;
  for (auto [nr, text, y] :
       {std::tuple{lokalepc::kEigenerPc, "Eigener PC", 22}, std::tuple{lokalepc::kIpFehler, "IP-Fehler", 40}}) {
    TImage* b = Neu<TImage>(this, frm18_panLegende,
                            nr == lokalepc::kEigenerPc ? "frm18_imgLegende1" : "frm18_imgLegende2", 5, y, 16, 16);
    kit::SymbolBild(b, nr);
    Label(this, frm18_panLegende, nr == lokalepc::kEigenerPc ? "frm18_lblLegende1" : "frm18_lblLegende2", text, 25,
          y + 1, 65);
  }
  for (auto [name, text, farbe, y] : {std::tuple{"frm18_lblGeraetedaten", "Gerätedaten", farbe::kBlassgruen, 60},
                                      std::tuple{"frm18_lblScandaten", "Scandaten", farbe::kBlassrosa, 78}}) {
    TLabel* l = Label(this, frm18_panLegende, name, text, 5, y, 85);
    // A transparent label would not paint its background, and the colour sample would be
    // invisible.
    l->Transparent = false;
    l->Color = farbe;
  }
}

// Settings come first because the window's place, the filter text and the check box are all taken
// from E afterwards. Loading and scanning are left to the timer, so the window can appear before
// the slow work begins.
void TForm18::FormShow(TObject*) {
  RunGuarded("TForm18::FormShow()", [&] {
    if (Program()) {
      const TIniFile ini(Program()->zKundeIni);
      einstellung::Lesen(ini, E, kLage18);
      einstellung::Lesen(ini, E, kOptionen18);
      einstellung::Lesen(ini, E, kSonst18);
    }
    TForm* h = Haupt();
    frm18_lblFilter->Caption = "Filter: " + (Netzhost() ? Netzhost()->NetzGeraetefilter() : String());
    TColor farbe = clNone, schrift = clNone;
    // Without such colours from the main window the label keeps its own look.
    if (Netzhost() && Netzhost()->NetzFilterfarben(farbe, schrift)) {
      frm18_lblFilter->Transparent = false;
      frm18_lblFilter->Color = farbe;
      frm18_lblFilter->Font->Color = schrift;
    }
    SetBounds(E.KoordX, E.KoordY, E.KoordB, E.KoordH);
    // Called directly so the controls are arranged even if SetBounds did not change the size and
    // raised no resize event.
    FormResize(nullptr);
    frm18_chkGrKlein->Checked = E.oGrossKlein;
    frm18_edSuche->Text = "<Ihre Angabe>";
    frm18_btnSuchen->Caption = "&Suchen";
    frm18_edFilter->Text = E.zFilterTxt;
    frm18_lblFilter->Enabled = E.oIPGeraet;
    netzliste::Leeren(frm18_grdTabelle);
    frm18_lbl1->Caption = "Einträge (0)";
    // The main window is locked while this form is open; FormClose must unlock it again, or the
    // program could no longer be operated.
    if (h) h->Enabled = false;
    frm18_tmrAktuell->Enabled = true;
  });
}

// Runs once per showing: brings the check list in line with the settings, shows the list saved
// last time and then, if wanted, replaces it with a fresh scan.
void TForm18::frm18_tmrAktuellTimer(TObject*) {
  frm18_tmrAktuell->Enabled = false;
  RunGuarded("TForm18::frm18_tmrAktuellTimer()", [&] {
    // Tag 99 reverses the direction of the click handler: it then copies the settings into the
    // check list. Without it the handler would overwrite the settings just read with the state of
    // the boxes.
    frm18_chkOpts->Tag = 99;
    frm18_chkOptsClickCheck(nullptr);
    const String datei = Datei18();
    if (E.oAutoSicher && FileExists(datei)) {
      Screen->Cursor = crHourGlass;
      const int n = netzliste::Laden(datei, frm18_grdTabelle, frm18_stbStatus, 12);
      frm18_lbl1->Caption = "Einträge (" + IntToStr(n) + ")";
      // Ping and network functions need an address, so a filled list alone is not enough when
      // address resolution is off.
      frm18_btnPing->Enabled = E.oTCP_IP && n > 0;
      frm18_btnNetzMenue->Enabled = E.oTCP_IP && n > 0;
      frm18_btnInfo->Enabled = E.oTCP_IP && E.oIPGeraet && n > 0;
      frm18_edSuche->Enabled = n > 0;
      frm18_chkGrKlein->Enabled = n > 0;
      frm18_btnSuchen->Enabled = n > 0;
      Screen->Cursor = crDefault;
    }
    if (E.oAutoAkt) {
      // Lets the saved list be painted, so that the user has something to look at before the scan
      // starts.
      Application->ProcessMessages();
      frm18_btnAktuellClick(nullptr);
    }
  });
  // Repeated outside the guarded block, so an error during loading does not leave the hourglass
  // showing.
  Screen->Cursor = crDefault;
}

// Gets the adapter address by running network command 8 against the computer, storing its output
// in a text file, and reading that file back as one lower-case, comma-joined text for MacAusText.
// It runs once per listed computer and waits for the command, so it can dominate the duration of a
// refresh.
String TForm18::MacErmitteln(const String& Name) {
  const String datei = (Program() ? Program()->zTempPfad : String()) + "Netzdaten_Mac.txt";
  // The file name is the same for every computer. If the old file stayed and the next command did
  // not start, the previous computer's adapter address would be assigned to this one.
  if (FileExists(datei)) DeleteFile(datei);
  Screen->Cursor = crHourGlass;
  // A name that IsNetTarget turns down never reaches the command; a default result takes the place
  // of a run.
  const NetCommandRun lauf = IsNetTarget(Name) ? RunNetCommand(8, Name, kNetzbefehlZeitMs) : NetCommandRun{};
  if (!lauf.Started) {
    String zeile;
    // Rebuilds the command line for the message only, with single spaces between the arguments.
    for (const String& a : NetCommandArgv(8, Name)) zeile += (zeile.empty() ? "" : " ") + a;
    ShowMessage("Fehler beim Starten vom Programm!?\r\r=>" + zeile);
  } else {
    DatenErsetzen(lauf.Output, datei);
  }
  std::vector<String> zeilen;
  // After a failed start there is no file, so the parser is handed the text of an empty list.
  if (FileExists(datei)) {
    TStringList l;
    l.LoadFromFile(datei);
    for (int i = 0; i < l.Count; ++i) zeilen.push_back(l.Get(i));
  }
  const String text = AnsiLowerCase(lokalepc::KommaText(zeilen));
  if (kit::Debug()) ShowMessage("Ermittelte Daten z1:\r\r" + text + "\r\rzFile:\r" + datei);
  return lokalepc::MacAusText(text);
}

// Rebuilds the list in three stages: copy the device records if matching is wanted, fetch the
// server list, then resolve, match and write one grid row per computer that passes the filter.
// Messages are processed along the way, so the window stays responsive and events can arrive in
// the middle of the work.
void TForm18::frm18_btnAktuellClick(TObject*) {
  RunGuarded("TForm18::frm18_btnAktuellClick()", [&] {
    const String eigener = LowerCase(Clienten(0));
    Screen->Cursor = crHourGlass;
    frm18_chkOpts->Visible = false;
    // Since messages are processed during the scan, a click on one of these could otherwise start
    // a second refresh or work on a half-filled grid.
    for (TControl* c : std::initializer_list<TControl*>{frm18_btnAktuell, frm18_btnPing, frm18_btnNetzMenue,
                                                        frm18_edSuche, frm18_chkGrKlein, frm18_btnSuchen})
      c->Enabled = false;
    frm18_lblInfo->Visible = true;
    TStringGrid* g = frm18_grdTabelle;
    // Matching by address makes sense only when addresses are resolved, while matching by name
    // works without them. With oIPGeraet on, but oTCP_IP and oNameGeraet off, no device records
    // are loaded at all.
    const bool abgleich = (E.oIPGeraet && E.oTCP_IP) || E.oNameGeraet;
    // Title row plus one empty row is the smallest state of the grid; the old records are dropped
    // here.
    g->RowCount = 2;
    g->Cells[0][1] = "";
    int zeilen = 0;
    std::vector<String> geraete;
    if (abgleich) {
      g->Cells[0][1] = lokalepc::Platzhalter();
      g->Enabled = false;
      g->Visible = false;
      frm18_lblInfo->Caption = " Lade komplette Gerätedaten im Reiter 'Liste'...";
      TStringGrid* liste = Netzhost() ? Netzhost()->NetzGeraeteliste() : nullptr;
      const int n = liste ? liste->RowCount - 1 : 0;
      // The maximum is kept at 1 or more, so the bar has a valid range even with an empty device
      // list.
      frm18_proBalken->Max = n > 0 ? n : 1;
      geraete.reserve(n > 0 ? n : 0);
      for (int r = 1; r <= n; ++r) {
        // Row 0 holds the titles, so the copy starts at 1. The matching works on this copy and
        // does not depend on the main window's grid during the scan.
        geraete.push_back(liste->Cells[0][r]);
        frm18_proBalken->Position = r;
        Application->ProcessMessages();
      }
      frm18_proBalken->Position = 0;
    }
    const lokalepc::Geraeteabgleich geraeteliste(geraete);
    // Kept in the settings as well, so the filter used last is written on closing and offered at
    // the next showing.
    E.zFilterTxt = Trim(frm18_edFilter->Text());
    const String filter = AnsiLowerCase(E.zFilterTxt);
    const net::ServerList server = net::GetBrowser().Servers();
    // 234 reports that more entries exist than were delivered. The delivered ones are still
    // listed, and the message after the loop gives the total.
    const bool geliefert = server.Result == 0 || server.Result == 234;
    frm18_lblInfo->Caption = " Starte Scanvorgang im Netzwerk...";
    if (geliefert) {
      frm18_proBalken->Max = server.Entries.empty() ? 1 : static_cast<int>(server.Entries.size());
      for (size_t i = 0; i < server.Entries.size(); ++i) {
        const net::ServerEntry& s = server.Entries[i];
        frm18_proBalken->Position = static_cast<int>(i + 1);
        Application->ProcessMessages();
        // The filter matches any part of the name regardless of case. It comes before address and
        // adapter lookup, so computers that are filtered out cost no network time.
        if (!filter.empty() && AnsiLowerCase(s.Name).find(filter) == String::npos) continue;
        lokalepc::Rechner r;
        // Position counts in the unfiltered server list, the row number only what is listed. If
        // the second and fifth entries pass the filter, they stand in rows 1 and 2 with positions
        // 2 and 5.
        r.Position = static_cast<int>(i + 1);
        r.Name = s.Name;
        r.Art = lokalepc::Art(s.Type);
        r.Plattform = s.PlatformId;
        r.Major = s.VersionMajor;
        r.Minor = s.VersionMinor;
        r.Typbits = s.Type;
        r.Kommentar = s.Comment;
        if (E.oTCP_IP) r.Adresse = IpAdresse(s.Name, E.oIPError);
        if (E.oMAC && !s.Name.empty()) r.Mac = MacErmitteln(s.Name);
        r.Symbol = AnsiLowerCase(s.Name) == eigener ? lokalepc::kEigenerPc : lokalepc::kComputer;
        // Must follow the choice between own and ordinary computer, because a missing address
        // overrides either symbol, even for the own computer.
        if (r.Adresse.empty()) {
          r.Geraet = "<Unbekannt>";
          r.Symbol = lokalepc::kIpFehler;
        }
        // A computer without an address can still be matched by name. With an address but both
        // matching options off, abgleich is false and "<Option deaktiviert>" stays; with matching
        // on, "<Unbekannt>" is the starting value handed to the search.
        if (!r.Adresse.empty() || E.oNameGeraet) {
          r.Geraet = "<Option deaktiviert>";
          if (abgleich) {
            r.Geraet = "<Unbekannt>";
            geraeteliste.Suchen(s.Name, r.Adresse, E.oNameGeraet, E.oIPGeraet, r.Geraet, r.Typ);
          }
        }
        frm18_lblInfo->Caption = " Scanvorgang: " + s.Name + " (" + r.Art + ")";
        ++zeilen;
        // The row has to exist before its record is written. The first computer gives a RowCount
        // of 2, the title row plus row 1.
        g->RowCount = zeilen + 1 < 2 ? 2 : zeilen + 1;
        g->Cells[0][zeilen] = lokalepc::Zeile(r);
      }
    }
    if (server.Result == 234)
      Application->MessageBox("Alle Einträge: " + IntToStr(server.Total), "Mehr Einträge verfügbar!",
                              MB_OK | MB_ICONERROR);
    frm18_stbStatus->SimpleText = " Letzte Aktualisierung = " + ZeitStempel(12, "") + "    Filter: " + E.zFilterTxt;
    frm18_lbl1->Caption = "Einträge (" + IntToStr(zeilen) + ")";
    frm18_btnPing->Enabled = E.oTCP_IP && zeilen > 0;
    frm18_btnNetzMenue->Enabled = E.oTCP_IP && zeilen > 0;
    frm18_edSuche->Enabled = zeilen > 0;
    frm18_chkGrKlein->Enabled = zeilen > 0;
    frm18_btnSuchen->Enabled = zeilen > 0;
    frm18_btnAktuell->Enabled = true;
    frm18_proBalken->Position = 0;
    frm18_lblInfo->Visible = false;
    g->Visible = true;
    g->Enabled = true;
    g->Repaint();
  });
  // Done again outside the guarded block: after an error the refresh button and the cursor would
  // otherwise stay blocked, and no new attempt could be started.
  frm18_btnAktuell->Enabled = true;
  Screen->Cursor = crDefault;
}

// Column 0 of each row holds the whole record, and every drawn column picks its own field from it:
// ACol 4, for example, shows field 5. Cells of the other columns are never read, so changes to a
// row must go into the record in column 0.
void TForm18::frm18_grdTabelleDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm18::frm18_grdTabelleDrawCell()", [&] {
    TStringGrid* g = frm18_grdTabelle;
    TCanvas* c = g->Canvas;
    const String satz = g->Cells[0][ARow];
    String text = " " + kit::F(ACol + 1, satz);
    TColor hg = clWhite, schrift = clBlack;
    if (ARow > 0) {
      // Column 3 is only a divider between the device data on the left and the scan data on the
      // right; its field is replaced by an arrow.
      if (ACol == 3) text = " =>";
      if (ACol <= 2) {
        hg = farbe::kBlassgruen;
        schrift = clGreen;
        // Searching without the first letter finds the word with either a capital or a small U, so
        // unmatched computers stand out in red.
        if (ACol == 1 && text.find("nbekannt") != String::npos) {
          hg = clRed;
          schrift = clWhite;
        }
      } else if (ACol == 3) {
        schrift = clGray;
      } else {
        // Columns 4 to 11 get the scan colour and later ones grey; the font changes earlier, so
        // columns 4 to 7 are blue and those from 8 on navy.
        hg = ACol <= 11 ? farbe::kBlassrosa : clGray;
        schrift = ACol <= 7 ? clBlue : clNavy;
      }
    }
    netzliste::Zeichnen(g, ACol, ARow, Rect, text, schrift, hg, ACol == 3);
    if (ACol == 0 && ARow > 0) {
      // Field 13 carries the symbol number, for saved rows as well as fresh ones. If it is not a
      // number, the ordinary computer symbol is drawn.
      const int nr = StrToIntDef(kit::FT(13, satz), lokalepc::kComputer);
      kit::Symbol(c, nr, Rect.Left + 1, Rect.Top + 1);
    }
    // Drawn last, so that the cell's background does not cover it. Only the device name cell and
    // the first scan cell of the selection are framed.
    if (ARow > 0 && State.Contains(gdSelected) && (ACol == 1 || ACol == 4)) {
      kit::Rahmen(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1), clRed);
    }
  });
}

// Ping and the further functions pass the same grid, field number, label and caller number to the
// shared list code; a change of the record layout has to be followed in both calls.
void TForm18::frm18_btnPingClick(TObject*) { netzliste::Ping(frm18_grdTabelle, 6, frm18_lblTCP, 18); }

void TForm18::frm18_btnNetzMenueClick(TObject*) { netzliste::Weitere(frm18_grdTabelle, 6, frm18_lblTCP, 18); }

void TForm18::frm18_edSucheClick(TObject*) { netzliste::SucheKlick(frm18_edSuche, frm18_btnSuchen); }

void TForm18::frm18_btnSuchenClick(TObject*) {
  // The setting is read at each search, so toggling the check box takes effect with the next
  // click.
  netzliste::Suchen(frm18_edSuche, frm18_btnSuchen, frm18_grdTabelle, E.oGrossKlein);
}

void TForm18::frm18_chkGrKleinClick(TObject*) { E.oGrossKlein = frm18_chkGrKlein->Checked; }

// Works in two directions: with Tag 99 it copies the settings to the boxes, otherwise the boxes to
// the settings. A real click also adjusts the dependent controls, while the settings themselves
// reach the ini file only on closing.
void TForm18::frm18_chkOptsClickCheck(TObject*) {
  TCheckListBox* l = frm18_chkOpts;
  const int tag = l->Tag;
  // Cleared before either branch, so the special mode holds for one call and the next click by the
  // user is stored normally.
  l->Tag = 0;
  // The index is the list item minus 1: felder[1], oTCP_IP, belongs to item 2, "IP Adresse
  // auflösen".
  bool E18::*felder[] = {&E18::oAutoAkt,  &E18::oTCP_IP,     &E18::oMAC,       &E18::oIPError,
                         &E18::oIPGeraet, &E18::oNameGeraet, &E18::oAutoSicher};
  if (tag == 99) {
    l->Header[0] = true;
    for (int i = 0; i < 7; ++i) l->Checked[i + 1] = E.*felder[i];
    return;
  }
  for (int i = 0; i < 7; ++i) E.*felder[i] = l->Checked[i + 1];
  frm18_btnPing->Enabled = E.oTCP_IP;
  frm18_btnNetzMenue->Enabled = E.oTCP_IP;
  frm18_lblFilter->Enabled = E.oIPGeraet;
  frm18_grdTabelle->Repaint();
}

// Only colours the box to show that a filter is set; blanks alone do not count, as the refresh
// trims them too. The rows shown do not change until the next refresh reads the text.
void TForm18::frm18_edFilterChange(TObject*) {
  const bool gesetzt = !Trim(frm18_edFilter->Text()).empty();
  frm18_edFilter->Color = gesetzt ? clLime : clWhite;
  frm18_edFilter->Font->Color = gesetzt ? clGreen : clBlack;
}

void TForm18::frm18_edFilterEnter(TObject*) { frm18_edFilter->SelectAll(); }

void TForm18::frm18_imgOptionenClick(TObject*) { frm18_chkOpts->Visible = !frm18_chkOpts->Visible; }

// Both exports hand over the same title and grid and differ only in the second argument, 1 here
// and 30 for the HTML button.
void TForm18::frm18_imgExportClick(TObject*) { Exportieren(1, 1, 0, "Lokale PCs", "", frm18_grdTabelle); }

void TForm18::frm18_imgHTMLClick(TObject*) { Exportieren(1, 30, 0, "Lokale PCs", "", frm18_grdTabelle); }

void TForm18::frm18_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Lokale PCs", ""); }

void TForm18::frm18_btnBeendenClick(TObject*) {
  // Passes the same file that the timer handler loads at the next showing, under the same option
  // oAutoSicher.
  RunGuarded("TForm18::frm18_btnBeendenClick()",
             [&] { netzliste::Beenden(this, E.oAutoSicher, Datei18(), frm18_grdTabelle, frm18_stbStatus); });
}

// Stops the timer first, so that closing within its half second does not start a load or scan on a
// closed form. Place, options, filter and search case are then written with the tables used for
// reading.
void TForm18::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm18::FormClose()", [&] {
    frm18_tmrAktuell->Enabled = false;
    netzliste::Schreiben<E18>(this, E, &E18::KoordX, &E18::KoordY, &E18::KoordB, &E18::KoordH, kLage18,
                              {&kOptionen18, &kSonst18});
  });
  // Stands outside the guarded block, so the main window is released even if writing the settings
  // fails.
  if (TForm* h = Haupt()) h->Enabled = true;
}

// Keeps the right-hand column at a fixed width and gives the remaining space to the grid. With W =
// 700 and H = 555 the buttons stand at 595 and the grid measures 543 by 385, the values set in the
// constructor; changes to that layout need matching offsets here.
void TForm18::FormResize(TObject*) {
  int W = 0, H = 0;
  // A false result means nothing is to be arranged in this call. inResize_ is handed over as the
  // state kept between calls, and W and H are filled in for the offsets below.
  if (!netzliste::Mindestgroesse(this, 690, 700, 530, 555, inResize_, W, H)) return;
  for (TControl* c : std::initializer_list<TControl*>{frm18_btnAktuell, frm18_btnPing, frm18_btnNetzMenue,
                                                      frm18_btnInfo, frm18_btnBeenden, frm18_lblSuche, frm18_edSuche,
                                                      frm18_chkGrKlein, frm18_btnSuchen, frm18_panLegende})
    c->Left = W - 105;
  frm18_lblInfo->Width = W - 510;
  frm18_proBalken->Width = W - 261;
  frm18_grdTabelle->Width = W - 157;
  frm18_grdTabelle->Height = H - 170;
  // Depends on the grid's new height, so it must come after it: 45 + 385 + 5 gives 435 at the
  // basic size.
  frm18_proBalken->Top = frm18_grdTabelle->Top + frm18_grdTabelle->Height + 5;
  frm18_lblFilter->Top = H - 90;
  frm18_lblFilter->Width = W - 157;
  frm18_btnBeenden->Top = H - 150;
}
