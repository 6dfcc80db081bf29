// The options page of the configuration dialog: the options file in the option tree, the input
// control of the selected option's kind, the pickers, the entry of a value and the overview.
#include "app/config/konfig/optionen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/config/konfig/erzeugen.h"
#include "app/config/konfig/konfig.h"
#include "app/config/konfig/programmfenster.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

namespace {

// How an option's value travels.
enum class Art { Ja, Zahl, Farbe, Text, Abteilung, HTML };

// One row of the table that links an option number to a settings key. The art decides which
// pointer of the looked-up field is used: ja for Ja, zahl for Zahl and Farbe, text for the rest.
// The ersatz counts only when OptionSetzen gets text it can't read for Ja or Zahl; the other kinds
// ignore it.
struct Option {
  int nummer;
  const char* sektion;
  const char* schluessel;
  Art art;
  int ersatz;  // fallback of an entry that cannot be read as the type (yes/no: 1 = yes)
};

// The option table: number -> the main window's kunde.ini key (its settings table owns the field,
// the key and the default).
// clang-format off
const Option kOptionen[] = {
    {1, "Anzeige", "Koordinaten", Art::Ja, 1},     {2, "Allgemein", "ExportPrg", Art::Text, 0},
    {3, "Allgemein", "ExportID", Art::Zahl, 9},    {4, "Allgemein", "ExtGrafik", Art::Text, 0},
    {5, "Allgemein", "QZizoVezu", Art::Text, 0},   {6, "Allgemein", "Abteilung", Art::Abteilung, 0},
    {7, "Allgemein", "Abteilung", Art::Abteilung, 0}, {8, "Allgemein", "Abteilung", Art::Abteilung, 0},
    {9, "Allgemein", "Abteilung", Art::Abteilung, 0}, {10, "Allgemein", "Abteilung", Art::Abteilung, 0},
    {11, "Allgemein", "Abteilung", Art::Abteilung, 0}, {12, "Allgemein", "ExportVorl", Art::Text, 0},
    {13, "Filter", "MAC_Aufbau", Art::Zahl, 1},    {14, "Filter", "IP Aufbau", Art::Ja, 1},
    {15, "Email", "TabsTausch", Art::Ja, 0},       {16, "Email", "ReturnLF", Art::Ja, 0},
    {17, "Email", "Signatur", Art::Ja, 1},         {20, "Anzeige", "MenüWindows", Art::Ja, 0},
    {21, "Anzeige", "MenüFormCol", Art::Ja, 1},    {22, "Anzeige", "HTML_Daten", Art::HTML, 0},
    {23, "Anzeige", "HTML_Daten", Art::HTML, 0},   {24, "Anzeige", "HTML_Daten", Art::HTML, 0},
    {25, "Anzeige", "HTML_Daten", Art::HTML, 0},   {26, "Anzeige", "HTML_Daten", Art::HTML, 0},
    {27, "Schrank", "OhneOrte", Art::Ja, 0},       {28, "Anzeige", "SchrankFarb", Art::Farbe, 0},
    {29, "Anzeige", "XML_Coding", Art::Text, 0},   {30, "Anzeige", "XML_Sonder", Art::Ja, 0},
    {60, "Netzwerk", "Backup", Art::Text, 0},      {61, "Netzwerk", "Berichte", Art::Text, 0},
    {62, "Netzwerk", "Grafik", Art::Text, 0},      {63, "Netzwerk", "HTML", Art::Text, 0},
    {64, "Netzwerk", "Konfig", Art::Text, 0},      {65, "Netzwerk", "Update", Art::Text, 0},
    {66, "Netzwerk", "User", Art::Text, 0},        {67, "Netzwerk", "Vorlagen", Art::Text, 0},
    {80, "Allgemein", "Passwort", Art::Ja, 1},     {81, "Anzeige", "Maximiert", Art::Ja, 1},
    {82, "Allgemein", "NoUpdate", Art::Ja, 1},     {83, "Allgemein", "UpdateWeb", Art::Ja, 1},
    {90, "Geräte", "HistorieMax", Art::Zahl, 1},   {91, "Sicherheit", "AbfrageGe", Art::Ja, 0},
    {92, "Sicherheit", "AbfrageSc", Art::Ja, 0},   {93, "Sicherheit", "AbfrageAk", Art::Ja, 0},
    {94, "Geräte", "AuftragAnz", Art::Zahl, 1},    {95, "Geräte", "ZubehoerAnz", Art::Zahl, 1},
    {96, "Sicherheit", "PrüfenIP", Art::Ja, 0},    {97, "Sicherheit", "PrüfenMAC", Art::Ja, 0},
};
// clang-format on

const Option* Suchen(int nummer) {
  // The numbers are unique but have gaps (18 and 19, for example, have no row), so callers must be
  // ready for nullptr.
  for (const Option& o : kOptionen)
    if (o.nummer == nummer) return &o;
  return nullptr;
}

// The field of the department record (options 6 to 11) or of the HTML record (22 to 26).
int TeilFeld(const Option& o) { return o.art == Art::Abteilung ? o.nummer - 5 : o.nummer - 21; }

// Replaces the file with the lines in one step (old or new file, never half of one).
void Ersetzen(const String& datei, TStrings& zeilen) { ReplaceFileData(datei, zeilen.GetTextStr()); }

// What one program sets differently: the name of its options file and options it handles itself.
// Without a call of OptionenDesProgramms the defaults here apply and the list of own options is
// empty.
struct ProgrammOptionen {
  String datei = "Optionen_kx6.dat";
  std::vector<EigeneOption> eigene;
};
ProgrammOptionen& Programmoptionen() {
  // A static inside the function is built on first use, so a call from another source file's
  // start-up code finds it ready.
  static ProgrammOptionen p;
  return p;
}
const EigeneOption* Eigene(int nummer) {
  // The result points into the list itself and is valid only until OptionenDesProgramms replaces
  // that list.
  for (const EigeneOption& e : Programmoptionen().eigene)
    if (e.nummer == nummer) return &e;
  return nullptr;
}

// Put together anew on each call, so a changed zKonfigPfad takes effect at once. No separator is
// added, so the path has to end with its own.
String OptionsDatei() { return HF().zKonfigPfad + Programmoptionen().datei; }

// The value of the option kind's input control.
enum Kind { kEdit = 1, kCheck = 2, kFarbe = 3, kProgramm = 4, kOrdner = 5, kListe = 6, kFrei = 7 };

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("optionen.cpp", {
    Named<TRichEdit>("Form1", "frm1_rtfPseudo"),
    Named<TMenuItem>("Form1", "frm1_MenuMandanten"),
    Named<TMenuItem>("Form1", "frm1_Menu_Ordner_Prog"),
    Named<TMenuItem>("Form1", "frm1_Menu_Ordner_Kunde"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerBackup"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerBerichte"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerGrafik"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerHTML"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerKonfig"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerTemp"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerUpdate"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerUser"),
    Named<TMenuItem>("Form1", "frm1_Menu_OrdnerVorlage_Geraete"),
    Named<TLabel>("Form1", "frm1_lbl8_HistoMax"),
});
// clang-format on

}  // namespace

// ---- Data work -------------------------------------------------------------------------------

const std::vector<int>& OptionNummern() {
  // Built once, in table order, from the table alone; numbers a program adds through
  // OptionenDesProgramms are not in it.
  static const std::vector<int> v = [] {
    std::vector<int> n;
    for (const Option& o : kOptionen) n.push_back(o.nummer);
    return n;
  }();
  return v;
}

// Sets the bare file name (OptionsDatei puts the path before it) and the program's own options.
// Both are replaced as a whole: a second call drops the options of the first.
void OptionenDesProgramms(const String& datei, std::vector<EigeneOption> eigene) {
  Programmoptionen().datei = datei;
  Programmoptionen().eigene = std::move(eigene);
}

// The text form of an option's current value. A program's own option comes first and hides a table
// row of the same number. An unknown number, a missing host or a key the host doesn't find all
// give "", so a caller can't tell these from an empty value.
String OptionWert(int Nummer) {
  if (const EigeneOption* e = Eigene(Nummer)) return e->wert();
  const Option* o = Suchen(Nummer);
  EinstellungsFeld f;
  KonfigHost* h = Konfighost();
  if (!o || !h || !h->EinstellungsFeldSuchen(o->sektion, o->schluessel, f)) return "";
  switch (o->art) {
    // Yes is "-1", the same text OptionEingabe gives for a ticked check box, so values read here
    // and values entered compare alike.
    case Art::Ja: return *f.ja ? "-1" : "0";
    case Art::Zahl: return IntToStr(*f.zahl);
    // A colour lives in an integer field like a number; only its text form differs, and
    // OptionSetzen turns it back with StringToColor.
    case Art::Farbe: return ColorToString(static_cast<TColor>(*f.zahl));
    case Art::Text: return *f.text;
    case Art::Abteilung:
    // Several options share one settings text and each stands for one part of it: option 8 reads
    // part 8 - 5 = 3 of "Abteilung", option 24 reads part 24 - 21 = 3 of "HTML_Daten".
    case Art::HTML: return DateiPipe(1, TeilFeld(*o), *f.text, "!!");
  }
  return "";
}

// The counterpart of OptionWert, with the same order of lookup. It changes only the setting in the
// running program; the options file is written separately by OptionEintragen. An unknown number or
// a missing host is passed over silently.
void OptionSetzen(int Nummer, const String& Wert) {
  if (const EigeneOption* e = Eigene(Nummer)) {
    e->setzen(Wert);
    return;
  }
  const Option* o = Suchen(Nummer);
  EinstellungsFeld f;
  KonfigHost* h = Konfighost();
  if (!o || !h || !h->EinstellungsFeldSuchen(o->sektion, o->schluessel, f)) return;
  int zahl = 0;
  // Blanks around the number are accepted. Text that is no number falls back to the row's ersatz:
  // for option 3, " 12 " gives 12 and "abc" gives 9.
  const bool istZahl = TryStrToInt(Trim(Wert), zahl);
  switch (o->art) {
    // Every number except 0 means yes, so "-1" and "1" both work. Unreadable text takes the row's
    // own default: an empty value turns option 14 on but option 15 off.
    case Art::Ja: *f.ja = istZahl ? zahl != 0 : o->ersatz != 0; break;
    case Art::Zahl: *f.zahl = istZahl ? zahl : o->ersatz; break;
    case Art::Farbe: *f.zahl = StringToColor(Trim(Wert)); break;
    case Art::Text: *f.text = Wert; break;
    case Art::Abteilung:
    // The present text goes in along with the new value, because the other options of the same
    // record keep their parts in it; assigning Wert directly would wipe them out.
    case Art::HTML: *f.text = DateiPipe(2, TeilFeld(*o), *f.text, Wert); break;
  }
}

// ---- Page ------------------------------------------------------------------------------------

void KonfigDialog::OptionenErzeugen() {
  // The dialog owns the controls and the page is their parent. Edit, combo box and check box lie
  // on the same spot (340, 44) and start hidden; frm3_trvK_OptionenChange shows at most one of
  // them, depending on the option's kind.
  TTabSheet* p = frm3_tabK_Optionen;
  const TColor blau = farbe::kEisblau;
  frm3_imgK_Aufklappen =
      kit::NeuesSymbol(this, p, "frm3_imgK_Aufklappen", 30, 4, 30, "Alle Themen werden aufgeklappt (angezeigt)");
  frm3_imgK_Zuklappen =
      kit::NeuesSymbol(this, p, "frm3_imgK_Zuklappen", 50, 4, 31, "Alle Themen werden zugeklappt (verborgen)");
  frm3_imgK_Uebersicht = kit::NeuesSymbol(this, p, "frm3_imgK_Uebersicht", 70, 4, 40, "Optionsübersicht");
  frm3_trvK_Optionen = Neu<TTreeView>(this, p, "frm3_trvK_Optionen", 8, 23, 320, 420);
  frm3_trvK_Optionen->ReadOnly = true;
  frm3_trvK_Optionen->RowSelect = true;
  frm3_trvK_Optionen->Color = blau;
  frm3_memK_Optionen_Daten = Neu<TMemo>(this, p, "frm3_memK_Optionen_Daten", 620, 26, 200, 420);
  // The memo is a hidden line store. With wrapping on, a long option line could come back as
  // several lines, and the search by option number relies on one line per option.
  frm3_memK_Optionen_Daten->WordWrap = false;
  frm3_memK_Optionen_Daten->Visible = false;
  frm3_lblK_Optionen_Oben = NeuLabel(this, p, "frm3_lblK_Optionen_Oben", "<keine Option ausgewählt>", 340, 26, 400);
  frm3_edK_Optionen_Eingabe = Neu<TEdit>(this, p, "frm3_edK_Optionen_Eingabe", 340, 44, 450, 21);
  frm3_edK_Optionen_Eingabe->Visible = false;
  frm3_cbK_Optionen_Eingabe = Neu<TComboBox>(this, p, "frm3_cbK_Optionen_Eingabe", 340, 44, 450, 21);
  frm3_cbK_Optionen_Eingabe->Visible = false;
  frm3_chkK_Optionen_Eingabe = Neu<TCheckBox>(this, p, "frm3_chkK_Optionen_Eingabe", 340, 44, 450, 21);
  frm3_chkK_Optionen_Eingabe->Caption = "";
  frm3_chkK_Optionen_Eingabe->Visible = false;
  frm3_imgK_Optionen_Farbe = kit::NeuesSymbol(this, p, "frm3_imgK_Optionen_Farbe", 609, 70, 36, "Farbe auswählen");
  frm3_imgK_Optionen_Ordner = kit::NeuesSymbol(this, p, "frm3_imgK_Optionen_Ordner", 340, 70, 37, "Ordner auswählen");
  frm3_imgK_Optionen_Program =
      kit::NeuesSymbol(this, p, "frm3_imgK_Optionen_Program", 360, 70, 38, "Programm auswählen");
  frm3_imgK_Optionen_Schere =
      kit::NeuesSymbol(this, p, "frm3_imgK_Optionen_Schere", 380, 70, 39, "Aktuelle Angabe löschen");
  // The pickers belong to particular kinds of option, so they stay hidden until an option of a
  // fitting kind is chosen.
  for (TImage* i :
       {frm3_imgK_Optionen_Farbe, frm3_imgK_Optionen_Ordner, frm3_imgK_Optionen_Program, frm3_imgK_Optionen_Schere})
    i->Visible = false;
  frm3_btnK_Optionen_OK = NeuKnopf(this, p, "frm3_btnK_Optionen_OK", "Option &eintragen", 640, 70, 150);
  frm3_btnK_Optionen_OK->Enabled = false;
  frm3_panK_Optionen_Info = Neu<TPanel>(this, p, "frm3_panK_Optionen_Info", 340, 104, 450, 200);
  frm3_panK_Optionen_Info->Caption = "";
  frm3_panK_Optionen_Info->Color = blau;
  frm3_lblK_Optionen_Info =
      NeuLabel(this, frm3_panK_Optionen_Info, "frm3_lblK_Optionen_Info",
               "Bitte wählen Sie in der Optionenliste einen gültigen Optionseintrag aus.", 10, 10, 430);
  frm3_lblK_Optionen_Info->WordWrap = true;
  frm3_lblK_Optionen_Info->AutoSize = false;
  frm3_btnK_Optionen_Aktuell = NeuKnopf(this, p, "frm3_btnK_Optionen_Aktuell", "Aktualisieren", 340, 320, 120);
  frm3_btnK_Optionen_Aktuell->Visible = false;
  frm3_lblK_Ermitteln = NeuLabel(this, p, "frm3_lblK_Ermitteln", "", 470, 326, 200);
  frm3_lblK_Ermitteln->Visible = false;
  frm3_dlgColor = new TColorDialog(this);
  frm3_dlgColor->Name = "frm3_dlgColor";
  frm3_dlgColor->Options = TColorDialogOptions{cdFullOpen, cdAnyColor};

  frm3_btnK_Optionen_Aktuell->OnClick = [this](TObject* s) { frm3_btnK_Optionen_AktuellClick(s); };
  frm3_trvK_Optionen->OnChange = [this](TObject* s, TTreeNode* n) { frm3_trvK_OptionenChange(s, n); };
  frm3_trvK_Optionen->OnCustomDrawItem = [this](TCustomTreeView* s, TTreeNode* n, TCustomDrawState st, bool& d) {
    frm3_trvK_OptionenCustomDrawItem(s, n, st, d);
  };
  frm3_imgK_Aufklappen->OnClick = [this](TObject* s) { frm3_imgK_AufklappenClick(s); };
  frm3_imgK_Zuklappen->OnClick = [this](TObject* s) { frm3_imgK_ZuklappenClick(s); };
  // Both events lead to the same handler, so picking an entry and typing free text each enable the
  // button.
  frm3_cbK_Optionen_Eingabe->OnClick = [this](TObject* s) { frm3_cbK_Optionen_EingabeClick(s); };
  frm3_cbK_Optionen_Eingabe->OnChange = [this](TObject* s) { frm3_cbK_Optionen_EingabeClick(s); };
  frm3_chkK_Optionen_Eingabe->OnClick = [this](TObject* s) { frm3_chkK_Optionen_EingabeClick(s); };
  frm3_edK_Optionen_Eingabe->OnChange = [this](TObject* s) { frm3_edK_Optionen_EingabeChange(s); };
  frm3_cbK_Optionen_Eingabe->OnKeyPress = [this](TObject* s, char& k) { frm3_cbK_Optionen_EingabeKeyPress(s, k); };
  frm3_imgK_Optionen_Farbe->OnClick = [this](TObject* s) { frm3_imgK_Optionen_FarbeClick(s); };
  frm3_imgK_Optionen_Ordner->OnClick = [this](TObject* s) { frm3_imgK_Optionen_OrdnerClick(s); };
  frm3_imgK_Optionen_Program->OnClick = [this](TObject* s) { frm3_imgK_Optionen_ProgramClick(s); };
  frm3_imgK_Optionen_Schere->OnClick = [this](TObject* s) { frm3_imgK_Optionen_SchereClick(s); };
  frm3_imgK_Uebersicht->OnClick = [this](TObject* s) { frm3_imgK_UebersichtClick(s); };
  frm3_btnK_Optionen_OK->OnClick = [this](TObject* s) { frm3_btnK_Optionen_OKClick(s); };
  frm3_lblK_Ermitteln->OnClick = [this](TObject* s) { frm3_lblK_ErmittelnClick(s); };
}

// Reloads the page from the options file: OptionenLaden fills the tree and the hidden line store
// and asks the wert function for the current values.
void KonfigDialog::frm3_btnK_Optionen_AktuellClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Optionen_AktuellClick()", [&] {
    frm3_btnK_Optionen_Aktuell->Tag = 0;
    // Each value through the value label, as the overview asks it.
    const auto wert = [this](int nummer) {
      // The label works like a function call: number into Tag, click, result out of Caption. The
      // result is copied into a String because the next call overwrites the caption.
      frm3_lblK_Ermitteln->Tag = nummer;
      frm3_lblK_ErmittelnClick(frm3_lblK_Ermitteln);
      return String(frm3_lblK_Ermitteln->Caption());
    };
    // An option before the first group has no place in the tree.
    const auto ohneGruppe = [](const String& zeile) {
      TextRTF(100, clRed, 0, "", -1, HF().StatusLog(), "Optionsdatei: Option ohne Gruppe übergangen => " + zeile);
    };
    // When loading fails the status text stays as it was, so it doesn't report an update that
    // didn't take place.
    if (!OptionenLaden(OptionenDatei(), *frm3_trvK_Optionen, *frm3_memK_Optionen_Daten->Lines, wert, ohneGruppe))
      return;
    SeitenStatus(frm3_tabK_Optionen, "Optionen: " + String(" Aktualisierung = ") + ZeitStempel(12, ""));
  });
}

// Turns the selected node into an input control: the number from the node's text finds the
// option's line in the memo, and that line gives kind, heading, help text and value. Everything
// starts from the "nothing selected" state, so a group heading or an empty selection resets the
// whole page.
void KonfigDialog::frm3_trvK_OptionenChange(TObject*, TTreeNode* Node) {
  RunGuarded("TForm3::frm3_trvK_OptionenChange()", [&] {
    String info = "Bitte wählen Sie in der Optionenliste einen gültigen Optionseintrag aus.";
    String oben = "<keine Option ausgewählt>";
    String auswahl;
    frm3_chkK_Optionen_Eingabe->Caption = "";
    frm3_cbK_Optionen_Eingabe->Items->Clear();
    int kind = 0;
    String wert;
    int nummer = 0;
    // Only the first three characters count: a text beginning with "021" gives 21, while a heading
    // whose start is no number gives 0 and counts as no option.
    if (Node && !TryStrToInt(Copy(Node->Text(), 1, 3), nummer)) nummer = 0;
    if (nummer != 0) {
      TStrings* daten = frm3_memK_Optionen_Daten->Lines;
      for (int i = 0; i < daten->Count; ++i) {
        const String zeile = daten->Strings[i];
        if (OptionNummer(zeile) != nummer) continue;
        // The copy without quotes serves for the fields and is handed on in the tree's hint. The
        // value must come from the untouched line, or quotes inside it would be lost.
        auswahl = StringReplace(zeile, "\"", "", TReplaceFlags() << rfReplaceAll);
        // The value as it stands: quotes, blanks and "|" are part of it.
        wert = OptionWertLesen(zeile);
        break;
      }
      if (!TryStrToInt(Feld(auswahl, 3), kind)) kind = 0;
      oben = Feld(auswahl, 4);
      info = Feld(auswahl, 8);
      int ja = 0;
      switch (kind) {
        case kEdit:
        case kFarbe:
        case kProgramm:
        case kOrdner: frm3_edK_Optionen_Eingabe->Text = wert; break;
        case kCheck:
          // Ticked only for a readable number other than 0: "-1" and "1" tick the box, while "0",
          // an empty value or other text leave it clear.
          frm3_chkK_Optionen_Eingabe->Checked = TryStrToInt(Trim(wert), ja) && ja != 0;
          // For a yes/no option the heading moves to the box itself, and the label above only says
          // "Option:".
          frm3_chkK_Optionen_Eingabe->Caption = oben;
          oben = "Option:";
          break;
        case kListe: {
          // This style allows nothing but the listed entries, so the value is selected by its
          // index instead of being set as text.
          frm3_cbK_Optionen_Eingabe->Style = csDropDownList;
          frm3_cbK_Optionen_Eingabe->Items->BeginUpdate();
          for (const String& n : OptionListe(auswahl)) frm3_cbK_Optionen_Eingabe->Items->Add(n);
          frm3_cbK_Optionen_Eingabe->Items->EndUpdate();
          wert = Trim(wert);
          // An empty value takes the preset in field 5. A value that is not among the entries
          // gives index -1, which leaves nothing selected.
          if (wert.empty()) wert = Feld(auswahl, 5);
          frm3_cbK_Optionen_Eingabe->ItemIndex = frm3_cbK_Optionen_Eingabe->Items->IndexOf(wert);
          break;
        }
        case kFrei:
          // The style must be set before the text: after a list option the box is still a pure
          // selection list, which doesn't take free text.
          frm3_cbK_Optionen_Eingabe->Style = csDropDown;
          frm3_cbK_Optionen_Eingabe->Text = wert;
          break;
        default: break;
      }
    }
    frm3_edK_Optionen_Eingabe->Hint = wert;
    frm3_cbK_Optionen_Eingabe->Hint = wert;
    const bool edit = kind == kEdit || kind == kFarbe || kind == kProgramm || kind == kOrdner;
    frm3_edK_Optionen_Eingabe->Visible = edit;
    // Colours, programs and folders can't be typed in; their text changes only through the pickers
    // and, for programs and folders, the scissors. The blue background marks such a field.
    frm3_edK_Optionen_Eingabe->ReadOnly = kind != kEdit;
    frm3_edK_Optionen_Eingabe->Color = kind == kEdit ? clWhite : farbe::kEisblau;
    frm3_cbK_Optionen_Eingabe->Visible = kind == kListe || kind == kFrei;
    frm3_chkK_Optionen_Eingabe->Visible = kind == kCheck;
    frm3_imgK_Optionen_Farbe->Left = 609;
    frm3_imgK_Optionen_Farbe->Visible = kind == kFarbe;
    frm3_imgK_Optionen_Schere->Visible = kind == kEdit || kind == kProgramm || kind == kOrdner || kind == kFrei;
    frm3_imgK_Optionen_Program->Visible = kind == kProgramm;
    frm3_imgK_Optionen_Ordner->Visible = kind == kOrdner;
    // Has to come after the controls are filled, since setting their contents can fire the change
    // handlers, which enable the button for any change. Here the option number alone decides.
    frm3_btnK_Optionen_OK->Enabled = nummer > 0;
    frm3_lblK_Optionen_Oben->Caption = oben;
    frm3_lblK_Optionen_Info->Caption = info;
    // The hint hands the selection on: GewaehlteOption reads number and kind from it when the
    // value is entered. With no option line found it is empty, and the entry then ends without
    // storing anything.
    frm3_trvK_Optionen->Hint = auswahl;
  });
}

void KonfigDialog::frm3_trvK_OptionenCustomDrawItem(TCustomTreeView* Sender, TTreeNode* Node, TCustomDrawState,
                                                    bool& DefaultDraw) {
  RunGuarded("TForm3::frm3_trvK_OptionenCustomDrawItem()", [&] {
    // Only group headings are painted here; options at deeper levels keep the tree's standard
    // drawing.
    if (!Node || Node->Level != 0) return;
    DefaultDraw = false;
    TCanvas* c = Sender->Canvas;
    TRect r = Node->DisplayRect(true);
    c->Brush->Style = bsSolid;
    c->Brush->Color = farbe::kEisblau;
    c->FillRect(r);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    c->Font->Color = clBlue;
    c->Brush->Style = bsClear;
    // The text is measured in the font set just above, so this must follow the font lines. With
    // the left edge at 20 and a text 90 wide, the right edge is at least 114, which keeps the
    // heading from being cut off.
    r.Right = std::max(r.Right, static_cast<int>(r.Left + c->TextWidth(Node->Text) + 4));
    c->DrawTextRect(Node->Text, r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    // The canvas is shared with the items drawn next, so the clear brush used for the text must
    // not stay set.
    c->Brush->Style = bsSolid;
  });
}

void KonfigDialog::frm3_imgK_AufklappenClick(TObject*) { frm3_trvK_Optionen->FullExpand(); }
void KonfigDialog::frm3_imgK_ZuklappenClick(TObject*) { frm3_trvK_Optionen->FullCollapse(); }
// This and the next two handlers bring the button back after an entry has been stored, which
// switches it off. They don't compare with the old value: changing something and changing it back
// still enables it.
void KonfigDialog::frm3_cbK_Optionen_EingabeClick(TObject*) { frm3_btnK_Optionen_OK->Enabled = true; }
void KonfigDialog::frm3_chkK_Optionen_EingabeClick(TObject*) { frm3_btnK_Optionen_OK->Enabled = true; }
void KonfigDialog::frm3_edK_Optionen_EingabeChange(TObject*) { frm3_btnK_Optionen_OK->Enabled = true; }
void KonfigDialog::frm3_cbK_Optionen_EingabeKeyPress(TObject*, char&) {}

void KonfigDialog::frm3_imgK_Optionen_FarbeClick(TObject*) {
  RunGuarded("TForm3::frm3_imgK_Optionen_FarbeClick()", [&] {
    TColor farbe = StringToColor(Trim(frm3_edK_Optionen_Eingabe->Text()));
    // A reference, so the replacement value goes into the program's shared options and not into a
    // local copy. It happens before the colour dialog opens and therefore stays even when that is
    // cancelled.
    int& schrank = Konfigoptionen().iSchrankFarb;
    if (schrank == 0 || schrank == clNone) schrank = 16707810;
    frm3_dlgColor->Color = farbe;
    if (frm3_dlgColor->Execute()) farbe = frm3_dlgColor->Color;
    // 0 and clNone both count as "no colour" and become kMorgenblau. This also applies after a
    // cancel, when farbe is still the field's old colour, and it means that pure black can't be
    // chosen.
    if (farbe == 0 || farbe == clNone) farbe = farbe::kMorgenblau;
    // The choice only lands in the input field; it is stored when the user presses the enter
    // button.
    frm3_edK_Optionen_Eingabe->Text = ColorToString(farbe);
  });
}

void KonfigDialog::frm3_imgK_Optionen_OrdnerClick(TObject*) {
  RunGuarded("TForm3::frm3_imgK_Optionen_OrdnerClick()", [&] {
    const String ordner = AuswahlOrdnerFile(1, 0, frm3_edK_Optionen_Eingabe->Text, "", OrdnerPrompt());
    // The chooser reports a cancel through the text "ABBRUCH". Without this test that word would
    // end up as the folder.
    if (ordner != "ABBRUCH") frm3_edK_Optionen_Eingabe->Text = ordner;
  });
}

void KonfigDialog::frm3_imgK_Optionen_ProgramClick(TObject*) {
  RunGuarded("TForm3::frm3_imgK_Optionen_ProgramClick()", [&] {
    const String datei =
        AuswahlOrdnerFile(2, 0, frm3_edK_Optionen_Eingabe->Text, "exe  Programme|*.exe|Alle Dateien|*.*", "");
    if (datei != "ABBRUCH") frm3_edK_Optionen_Eingabe->Text = datei;
  });
}

void KonfigDialog::frm3_imgK_Optionen_SchereClick(TObject*) {
  // Both fields are emptied without asking for the kind: OptionEingabe reads only the one that
  // belongs to the selected option. The stored value stays until the change is entered.
  frm3_edK_Optionen_Eingabe->Text = "";
  frm3_cbK_Optionen_Eingabe->Text = "";
}

// Writes all groups and options of the tree, with their current values, into a rich text document
// and exports it. It covers what the tree holds, so options missing from the loaded file don't
// appear.
void KonfigDialog::frm3_imgK_UebersichtClick(TObject*) {
  RunGuarded("TForm3::frm3_imgK_UebersichtClick()", [&] {
    ProgramWindow& f = HF();
    // The main window's scratch document; a document of its own while the main window has none.
    std::unique_ptr<TRichEdit> eigenes;
    TRichEdit* rtf = HFElement<TRichEdit>("frm1_rtfPseudo");
    if (!rtf) {
      // Created without an owner, so only the unique_ptr frees it, and it does so at the end of
      // this handler, after the export has used the document.
      eigenes.reset(new TRichEdit(nullptr));
      rtf = eigenes.get();
    }
    rtf->Clear();
    // The main window's document shows itself only in debug mode; the substitute has no window to
    // show it in and stays hidden.
    rtf->Visible = kit::Debug() && rtf != eigenes.get();
    rtf->PlainText = false;
    rtf->Paragraph->TabCount = 3;
    rtf->Paragraph->Tab[0] = 25;
    rtf->Paragraph->Tab[1] = 50;
    rtf->Paragraph->Tab[2] = 200;
    rtf->Paragraph->Alignment = taLeftJustify;
    TextRTF(1, clBlue, 10, "Arial", 0, rtf, "Aktuelle Konfigurationsdaten: " + f.zProgTitel);
    TextRTF(1, clRed, 10, "Arial", 0, rtf, ZeitStempel(12, ""));
    for (int i = 0; i < frm3_trvK_Optionen->Items->Count; ++i) {
      TTreeNode* n = frm3_trvK_Optionen->Items->Item[i];
      if (n->Level == 0) {
        TextRTF(0, clBlack, 0, "", -1, rtf, " ");
        TextRTF(0, clMaroon, 0, "", 0, rtf, n->Text);
        continue;
      }
      int nummer = 0;
      TryStrToInt(Copy(n->Text(), 1, 3), nummer);
      // The same Tag and Caption exchange as when the page loads. Number 0 gives an empty caption,
      // so such a node is listed without a value.
      frm3_lblK_Ermitteln->Tag = nummer;
      frm3_lblK_ErmittelnClick(frm3_lblK_Ermitteln);
      TextRTF(0, clBlack, 0, "", -1, rtf, "   " + n->Text + "\t" + frm3_lblK_Ermitteln->Caption());
    }
    const String datei = f.zTempPfad + "Aktuelle_Konfigurationsdaten.rtf";
    rtf->Lines->SaveToFile(datei);
    // The export saves it again with a plain-text copy beside it and opens it.
    Exportieren(4, 40, 0, "", datei, rtf);
  });
}

void KonfigDialog::frm3_btnK_Optionen_OKClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Optionen_OKClick()", [&] {
    // Stands before everything else, so a refusal leaves line store, file and setting untouched.
    if (!Sicherheit(1, 4, "")) return;
    String wert;
    const int nummer = GewaehlteOption(true, wert);
    if (nummer == 0) return;
    // Line store and file come first, then the running setting. Both must be done before the steps
    // below, which bring menus, header area and labels in line with the new value.
    OptionEintragen(nummer, wert, OptionenDatei());
    OptionSetzen(nummer, wert);

    ProgramWindow& f = HF();
    if (nummer == 21) {
      // HFElement gives nullptr when the main window has no such item, so these follow-ups apply
      // only where the control exists.
      if (auto* m = HFElement<TMenuItem>("frm1_MenuMandanten")) {
        m->Enabled = false;
        m->Enabled = true;
      }
      if (Program()) Program()->RepaintToolBar();
    } else if (nummer == 28 && !Eigene(28)) {
      // Skipped when the program defines option 28 itself, because the number then no longer has
      // to mean the table's "SchrankFarb".
      KopfbereichAnordnen();
      Application->ProcessMessages();
    } else if (nummer >= 60 && nummer <= 79) {
      // clang-format off
      const struct {
        // Pairs a menu item with the address of the main window's path field, so the loop reads
        // the path as it is now. All hints are renewed whichever of the path options was changed.
        const char* name;
        String* pfad;
      } ordner[] = {
          {"frm1_Menu_Ordner_Prog", &f.zProgPfad},       {"frm1_Menu_Ordner_Kunde", &f.zKundePfad},
          {"frm1_Menu_OrdnerBackup", &f.zBackupPfad},    {"frm1_Menu_OrdnerBerichte", &f.zBerichtePfad},
          {"frm1_Menu_OrdnerGrafik", &f.zGrafikPfad},    {"frm1_Menu_OrdnerHTML", &f.zHTMLPfad},
          {"frm1_Menu_OrdnerKonfig", &f.zKonfigPfad},    {"frm1_Menu_OrdnerTemp", &f.zTempPfad},
          {"frm1_Menu_OrdnerUpdate", &f.zUpdatePfad},    {"frm1_Menu_OrdnerUser", &f.zUserPfad},
          {"frm1_Menu_OrdnerVorlage_Geraete", &f.zVorlagenPfad},
      };
      // clang-format on
      for (const auto& o : ordner)
        if (auto* m = HFElement<TMenuItem>(o.name)) m->Hint = *o.pfad;
    }
    // Runs after every option, not just after the one for the history limit; setting the same text
    // again does no harm.
    if (auto* l = HFElement<TLabel>("frm1_lbl8_HistoMax"))
      l->Caption = "Maximale Anzahl Einträge für Historie: " + IntToStr(HistorieMax());
    KonfigAenderung("Änderung in den Optionen.");
    // Option 20 and the range 60 to 79 need a restart. The inner test leaves out option 20, so
    // PfadInfoNeu runs for a changed path such as 63 but not for the menu option.
    if (nummer == 20 || (nummer >= 60 && nummer <= 79)) {
      ShowMessage("Bitte starten Sie " + f.zProgTitel + " neu,\rdamit die Änderung wirksam wird.");
      if (nummer >= 60) PfadInfoNeu();
    }
    frm3_btnK_Optionen_OK->Enabled = false;
  });
}

void KonfigDialog::frm3_lblK_ErmittelnClick(TObject*) {
  RunGuarded("TForm3::frm3_lblK_ErmittelnClick()", [&] {
    // Emptied before the lookup so that a number without a value can't show the result of the
    // option asked before. The Tag is used up as well: a second click without a new number gives
    // an empty caption.
    frm3_lblK_Ermitteln->Caption = "";
    const int nummer = frm3_lblK_Ermitteln->Tag;
    frm3_lblK_Ermitteln->Tag = 0;
    if (nummer == 0) return;
    frm3_lblK_Ermitteln->Caption = OptionAktuell(nummer);
  });
}

String KonfigDialog::OptionenDatei() { return OptionsDatei(); }
// The label asks through this method, so a program that overrides it changes the values in both
// the tree and the overview. Entering a value still goes through OptionSetzen.
String KonfigDialog::OptionAktuell(int Nummer) { return OptionWert(Nummer); }

// Reads back what frm3_trvK_OptionenChange put on show, with the same assignment of kinds to
// controls. An unknown kind such as 0 gives "".
String KonfigDialog::OptionEingabe(int Art, bool MitFarbe) {
  switch (Art) {
    case kFarbe:
      // Without MitFarbe a colour option yields "" even though the edit holds a text, so the
      // caller must deal with colours itself.
      if (!MitFarbe) return String();
      [[fallthrough]];
    case kEdit:
    case kProgramm:
    case kOrdner: return frm3_edK_Optionen_Eingabe->Text;
    case kCheck: return frm3_chkK_Optionen_Eingabe->Checked ? "-1" : "0";
    case kListe:
    case kFrei: return frm3_cbK_Optionen_Eingabe->Text;
    default: return String();
  }
}

int KonfigDialog::GewaehlteOption(bool MitFarbe, String& Wert) {
  const String auswahl = frm3_trvK_Optionen->Hint;
  int nummer = 0, kind = 0;
  // On this way out Wert is left as the caller passed it, so callers have to test the result for 0
  // before using it.
  if (!TryStrToInt(Feld(auswahl, 1), nummer) || nummer == 0) return 0;
  if (!TryStrToInt(Feld(auswahl, 3), kind)) kind = 0;
  Wert = OptionEingabe(kind, MitFarbe);
  return nummer;
}

void KonfigDialog::OptionEintragen(int Nummer, const String& Wert, const String& Datei) {
  TStrings* zeilen = frm3_memK_Optionen_Daten->Lines;
  // The change is made on a copy. If the number has no line, neither the memo nor the file is
  // touched; otherwise both receive the same lines.
  TStringList kopie;
  kopie.Assign(zeilen);
  if (!OptionInZeilen(kopie, Nummer, Wert)) return;
  zeilen->Assign(&kopie);
  Ersetzen(Datei, kopie);
}

void KonfigDialog::OptionsgruppeOeffnen(int Gruppe) {
  TTreeView* baum = frm3_trvK_Optionen;
  baum->FullCollapse();
  int zaehler = 0;
  for (int i = 0; i < baum->Items->Count; ++i) {
    TTreeNode* n = baum->Items->Item[i];
    // The counter goes up only for group headings, because the level is tested first. With Gruppe
    // = 1 the first heading makes it 1 and is passed over, the second makes it 2 and matches. If
    // there is no such group, the tree just stays collapsed.
    if (n->Level != 0 || ++zaehler != Gruppe + 1) continue;
    baum->Selected = n;
    n->Expanded = true;
    // Items run in the order of the fully opened tree, so the entry after a heading is its first
    // option. For a heading at the very end the heading itself stays selected. The selection also
    // fills the input area through the tree's change event.
    if (i + 1 < baum->Items->Count) baum->Selected = baum->Items->Item[i + 1];
    break;
  }
}
