// The database editor's configuration dialog: its option table, loading and entering an option,
// the show and close of its frame and the drawing of its tabs.
#include "app/dbeditor/konfiguration/konfiguration.h"

#include <algorithm>

#include "app/config/optionsdatei.h"
#include "app/config/optionstabelle.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/menus.h"

namespace dbeditor {

TForm3* Form3 = nullptr;

namespace {

// The editor's option table over its main window's state. Every yes/no option takes yes for an
// entered text that reads as neither yes nor no.
const std::vector<optionen::Zeile<TForm1>>& EdOptionen() {
  using F = TForm1;
  using O = optionen::Zeile<F>;
  static const std::vector<O> tabelle = {
      O::Ja(1, &F::oKoordinaten, true), O::Text(2, &F::zExportPrg),      O::Zahl(3, &F::iExportID, 9),
      O::Teil(20, &F::zHTML_Daten, 1),  O::Teil(21, &F::zHTML_Daten, 2), O::Teil(22, &F::zHTML_Daten, 3),
      O::Teil(23, &F::zHTML_Daten, 4),  O::Teil(24, &F::zHTML_Daten, 5), O::Teil(30, &F::zAusdruck, 1),
      O::Teil(31, &F::zAusdruck, 2),    O::Teil(32, &F::zAusdruck, 3),   O::Teil(33, &F::zAusdruck, 4),
      O::Text(60, &F::zBerichtePfad),   O::Text(61, &F::zKonfigPfad),    O::Ja(70, &F::oPasswort, true),
      O::Ja(71, &F::oStartMaxi, true),  O::Ja(72, &F::oDBLaden, true),   O::Text(80, &F::zSonderAscii),
      O::Text(81, &F::zFieldAscii),     O::Ja(82, &F::oIndex1, true),
  };
  return tabelle;
}

}  // namespace

String EditorOptionWert(int Nummer) {
  return Hauptfenster() ? optionen::Wert(EdOptionen(), *Hauptfenster(), Nummer) : String();
}

void EditorOptionSetzen(int Nummer, const String& Wert) {
  if (Hauptfenster()) optionen::Setzen(EdOptionen(), *Hauptfenster(), Nummer, Wert);
}

TForm3::TForm3(TComponent* AOwner) : KonfigDialog(AOwner) {
  BorderIcons = TBorderIcons{biSystemMenu};
  frm3_tabK_Konfig->TabHeight = 22;
  frm3_tabK_Konfig->TabWidth = 95;
  // The editor's two pages; the page "Benutzer" shows picture 43.
  for (int i = 2; i < frm3_tabK_Konfig->PageCount; ++i) frm3_tabK_Konfig->Pages[i]->TabVisible = false;
  frm3_tabK_Benutzer->ImageIndex = 43;
  frm3_tabK_Optionen->ImageIndex = -1;
  frm3_tabK_Konfig->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm3_tabK_KonfigDrawTab(c, i, r, a);
  };
  frm3_trvK_Optionen->OnCustomDrawItem = nullptr;
  frm3_imgK_Optionen_Farbe->Visible = false;
  frm3_imgK_Uebersicht->Visible = false;
  frm3_btnK_Benutzer_AktAlle->Visible = false;
  // Rights 00 to 60 with the editor's texts.
  const struct {
    int nr;
    const char* text;
  } rechte[] = {{0, "Administrator (ersetzt alle Rechte)"},
                {2, "Benutzerverwaltung"},
                {3, "Optionen"},
                {4, "Felderverwaltung"},
                {5, "Datensatzverwaltung"},
                {10, "Tabelle neu"},
                {11, "Tabelle ändern"},
                {12, "Tabelle löschen"},
                {13, "Tabelle leeren"},
                {20, "Feld neu"},
                {21, "Feld ändern"},
                {22, "Feld löschen"},
                {23, "Feld Primary"},
                {24, "Feld Unique"},
                {25, "Feld Index"},
                {30, "Datensatz neu"},
                {31, "Datensatz ändern"},
                {32, "Datensatz löschen"},
                {35, "SQL-Suche in Records"},
                {40, "Datenbank neu"},
                {41, "Datenbank löschen"},
                {42, "Datenbank Status"},
                {50, "MySQL Benutzer auslesen"},
                {51, "MySQL Benutzer neu"},
                {52, "MySQL Benutzer ändern"},
                {53, "MySQL Benutzer löschen"},
                {55, "Drucken"},
                {56, "Exportieren"},
                {57, "Importieren"}};
  TCheckListBox* liste = frm3_chkK_Benutzer_Rechte;
  liste->OnDrawItem = nullptr;
  liste->Style = lbStandard;
  liste->Items->Clear();
  for (int n = 0; n <= 60; ++n) {
    String zeile = Format("%2.2d", n);
    for (const auto& r : rechte)
      if (r.nr == n) zeile += String("  ") + r.text;
    liste->Items->Add(zeile);
  }

  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  frm3_btnK_Optionen_Aktuell->OnClick = [this](TObject* s) { frm3_btnK_Optionen_AktuellClick(s); };
  frm3_btnK_Optionen_OK->OnClick = [this](TObject* s) { frm3_btnK_Optionen_OKClick(s); };
  frm3_btnK_Benutzer_Aktuell->OnClick = [this](TObject* s) { frm3_btnK_Benutzer_AktuellClick(s); };
}

void TForm3::frm3_btnK_Benutzer_AktuellClick(TObject* Sender) {
  const String vorher = Hauptfenster()->frm1_lblOnline->Caption;
  KonfigDialog::frm3_btnK_Benutzer_AktuellClick(Sender);
  // The editor's label names what the time stands for.
  const String jetzt = Hauptfenster()->frm1_lblOnline->Caption;
  if (jetzt != vorher && jetzt.rfind("Online seit: ", 0) != 0)
    Hauptfenster()->frm1_lblOnline->Caption = "Online seit: " + jetzt;
}

GeneralOptions& TForm3::Konfigoptionen() { return *Hauptfenster(); }

String TForm3::OptionAktuell(int Nummer) { return EditorOptionWert(Nummer); }

void TForm3::BenutzerBeschriften(const String& Text) { Hauptfenster()->frm1_lblBenutzer->Caption = Text; }

bool TForm3::NeuAnmelden() {
  // The current user is not in the user file: the start goes on without a user; a login that the
  // start asks for decides.
  return true;
}

void TForm3::frm3_btnK_Optionen_AktuellClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Optionen_AktuellClick()", [&] {
    // The editor's values straight from its table; an option before the first heading is left out.
    OptionenLaden(zOptionenDatei, *frm3_trvK_Optionen, *frm3_memK_Optionen_Daten->Lines, EditorOptionWert, nullptr);
  });
}

void TForm3::frm3_btnK_Optionen_OKClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Optionen_OKClick()", [&] {
    // Kind 3 (a colour) offers no input in the editor.
    String wert;
    const int nummer = GewaehlteOption(false, wert);
    if (nummer == 0) return;
    OptionEintragen(nummer, wert, zOptionenDatei);
    EditorOptionSetzen(nummer, wert);
    frm3_btnK_Optionen_OK->Enabled = false;
    if (nummer >= 60 && nummer <= 69)
      ShowMessage("Bitte starten Sie das Programm neu,damit die Änderung wirksam wird.");
  });
}

void TForm3::FormShow(TObject*) {
  RunGuarded("TForm3::FormShow()", [&] {
    TForm1& f = *Hauptfenster();
    TIniFile ini(f.zDBEditorIni);
    FensterLesen(ini, 500, 400);
    frm3_btnK_Optionen_AktuellClick(nullptr);
    if (frm3_lbK_Benutzer_Liste->Items->Count > 0) frm3_lbK_Benutzer_ListeClick(frm3_lbK_Benutzer_Liste);
    const int seite = std::clamp(static_cast<int>(frm3_tabK_Konfig->Tag) - 1, 0, 1);
    frm3_tabK_Konfig->ActivePageIndex = seite;
    if (seite == 0) {
      OptionsgruppeOeffnen(f.frm1_MenuKonfig_OptAllgemein->Tag);
      f.frm1_MenuKonfig_OptAllgemein->Tag = 0;
    }
    frm3_btnK_Optionen_OK->Enabled = false;
    f.Enabled = false;
  });
}

void TForm3::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm3::FormClose()", [&] {
    TForm1& f = *Hauptfenster();
    if (FileExists(f.zDBEditorIni)) FileSetAttr(f.zDBEditorIni, 0);
    if (f.oKoordinaten) {
      TIniFile ini(f.zDBEditorIni);
      FensterSchreiben(ini);
      ini.UpdateFile();
    }
  });
  Hauptfenster()->Enabled = true;
}

void TForm3::frm3_tabK_KonfigDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm3::frm3_tabK_KonfigDrawTab()", [&] {
    // The main window's tab look, in the window colour with navy text.
    kit::Reiter(
        Control->Canvas, Rect, TabIndex == 0 ? "Optionen" : "Benutzer", -1,
        {.Grund = farbe::kHellgrau, .Schrift = clNavy, .Schriftart = "MS Sans Serif", .TextOben = 7, .Mitte = false});
  });
}

}  // namespace dbeditor
