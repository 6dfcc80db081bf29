// The database editor's configuration dialog: its option table, loading and entering an option,
// the show and close of its frame and the drawing of its tabs.
#include "app/dbeditor/konfiguration/konfiguration.h"

#include <algorithm>

#include "app/config/optionsdatei.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/timestamp.h"
#include "app/objects/state/general.h"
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

// How an option's value travels.
enum class EdArt { Ja, Zahl, Text, HTML, Druck };

struct EdOption {
  int nummer;
  EdArt art;
  bool TForm1::*ja = nullptr;
  int TForm1::*zahl = nullptr;
  String TForm1::*text = nullptr;
  int feld = 0;  // field of the record (HTML, print)
};

const std::vector<EdOption>& EdOptionen() {
  using F = TForm1;
  static const std::vector<EdOption> optionen = [] {
    std::vector<EdOption> o = {
        {1, EdArt::Ja, &F::oKoordinaten},
        {2, EdArt::Text, nullptr, nullptr, &F::zExportPrg},
        {3, EdArt::Zahl, nullptr, &F::iExportID},
        {60, EdArt::Text, nullptr, nullptr, &F::zBerichtePfad},
        {61, EdArt::Text, nullptr, nullptr, &F::zKonfigPfad},
        {70, EdArt::Ja, &F::oPasswort},
        {71, EdArt::Ja, &F::oStartMaxi},
        {72, EdArt::Ja, &F::oDBLaden},
        {80, EdArt::Text, nullptr, nullptr, &F::zSonderAscii},
        {81, EdArt::Text, nullptr, nullptr, &F::zFieldAscii},
        {82, EdArt::Ja, &F::oIndex1},
    };
    for (int n = 20; n <= 24; ++n) o.push_back({n, EdArt::HTML, nullptr, nullptr, &F::zHTML_Daten, n - 19});
    for (int n = 30; n <= 33; ++n) o.push_back({n, EdArt::Druck, nullptr, nullptr, &F::zAusdruck, n - 29});
    return o;
  }();
  return optionen;
}

const EdOption* EdSuchen(int nummer) {
  for (const EdOption& o : EdOptionen())
    if (o.nummer == nummer) return &o;
  return nullptr;
}

// Yes unless the value reads as no.
bool EdAlsJa(const String& wert) {
  const String w = Trim(wert);
  int n = 0;
  if (TryStrToInt(w, n)) return n != 0;
  return !SameText(w, "False");
}

String EdDrei(int n) { return Format("%3.3d", n); }

int EdZahl(const String& text, int standard) {
  int n = 0;
  return TryStrToInt(Trim(text), n) ? n : standard;
}

}  // namespace

String EditorOptionWert(int Nummer) {
  const EdOption* o = EdSuchen(Nummer);
  if (!o || !Hauptfenster()) return String();
  TForm1& f = *Hauptfenster();
  switch (o->art) {
    case EdArt::Ja: return f.*o->ja ? "-1" : "0";
    case EdArt::Zahl: return IntToStr(f.*o->zahl);
    case EdArt::HTML:
    case EdArt::Druck: return DateiPipe(1, o->feld, f.*o->text, "!!");
    case EdArt::Text: return f.*o->text;
  }
  return String();
}

void EditorOptionSetzen(int Nummer, const String& Wert) {
  const EdOption* o = EdSuchen(Nummer);
  if (!o || !Hauptfenster()) return;
  TForm1& f = *Hauptfenster();
  switch (o->art) {
    case EdArt::Ja: f.*o->ja = EdAlsJa(Wert); break;
    case EdArt::Zahl: f.*o->zahl = EdZahl(Wert, 9); break;
    case EdArt::HTML:
    case EdArt::Druck: f.*o->text = DateiPipe(2, o->feld, f.*o->text, Wert); break;
    case EdArt::Text: f.*o->text = Wert; break;
  }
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
    if (!FileExists(zOptionenDatei)) {
      ShowMessage("Kann Optionsdatei nicht laden!?\r\r=> " + zOptionenDatei);
      return;
    }
    TTreeView* baum = frm3_trvK_Optionen;
    baum->Items->BeginUpdate();
    baum->Items->Clear();
    TStringList zeilen;
    zeilen.LoadFromFile(zOptionenDatei);
    TTreeNode* gruppe = nullptr;
    for (int i = 0; i < zeilen.Count; ++i) {
      const String zeile = zeilen.Strings[i];
      const int nummer = EdZahl(DateiPipe(1, 1, zeile, ""), 998);
      if (nummer == 999) break;
      if (EdZahl(DateiPipe(1, 2, zeile, ""), 99) > 100) {
        gruppe = baum->Items->Add(nullptr, DateiPipe(1, 4, zeile, "!!"));
      } else if (nummer >= 1 && nummer <= 997 && gruppe) {
        baum->Items->AddChild(gruppe, EdDrei(nummer) + "  " + DateiPipe(1, 4, zeile, "!!"));
        zeilen.Strings[i] = OptionWertSchreiben(zeile, EditorOptionWert(nummer));
      }
    }
    baum->Items->EndUpdate();
    frm3_memK_Optionen_Daten->Lines->Assign(&zeilen);
  });
}

void TForm3::frm3_btnK_Optionen_OKClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Optionen_OKClick()", [&] {
    const String auswahl = frm3_trvK_Optionen->Hint;
    const int nummer = EdZahl(DateiPipe(1, 1, auswahl, ""), 0);
    if (nummer == 0) return;
    // Kind 3 (a colour) offers no input in the editor.
    const String wert = OptionEingabe(EdZahl(DateiPipe(1, 3, auswahl, ""), 0), false);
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
