// The import page: its controls, the file list of the chosen folder, the single file or program
// folder chosen, the single-file panel, the options, the status log's tools, the source and row
// changes and the import run.
#include "app/dbeditor/import/importseite.h"

#include <exception>

#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/import/einzelimport.h"
#include "app/dbeditor/import/importquellen.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/seitenbau.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/symbols.h"

namespace dbeditor {

using bau::Neu;

namespace {

// Background of the folder field while its path is in order, so that it blends into the form.
constexpr TColor kFormfarbe = clBtnFace;

// Fixes font and target arguments for this page's log lines, leaving mode, colour and text to the
// caller.
void Log4(TRichEdit* Log, int Modus, TColor Farbe, const String& Text) {
  TextRTF(Modus, Farbe, 8, "Arial", 4, Log, Text);
}

void Notepad(const String& Datei) { DesktopTextZeigen(Datei); }

// The folder edit's colours: the form's colour with green text, or red with white text.
void OrdnerFarbe(TEdit* e, bool Fehler) {
  e->Color = Fehler ? clRed : kFormfarbe;
  e->Font->Color = Fehler ? clWhite : clGreen;
}

}  // namespace

// Builds the page at run time on a tab sheet and a log control that the form must already have.
// Apart from the log's double click, the handlers are attached at the end, so filling the controls
// here does not start them. They capture this, so the page object must live as long as its
// controls can raise events.
ImportSeite::ImportSeite(TForm1& f) : f_(f) {
  TTabSheet* s = f.frm1_tabImport;
  // AutoSize is switched on before the caption is set, so the width of 0 grows to fit the text.
  const auto label = [&](TWinControl* p, const char* name, int l, int t, const String& text) {
    TLabel* b = Neu<TLabel>(&f, p, name, l, t, 0, 13);
    b->AutoSize = true;
    b->Caption = text;
    return b;
  };
  frm1_lbl4_Titel1 = label(s, "frm1_lbl4_Titel1", 8, 6, "");
  frm1_lbl4_Titel1->Font->Style = TFontStyles() << fsBold;
  frm1_lbl4_Titel1->Caption = "Importieren von Daten aus:";  // measured in the bold font
  label(s, "frm1_lbl4_Software", 8, 28, "Software:");
  frm1_cb4_Software = Neu<TComboBox>(&f, s, "frm1_cb4_Software", 70, 24, 200, 21);
  frm1_cb4_Software->Style = csDropDownList;
  // Added in the order of kImportQuellen, because the combo's ItemIndex is later passed to
  // ImportZeilen as the source index.
  for (const char* q : kImportQuellen) frm1_cb4_Software->Items->Add(q);
  label(s, "frm1_lbl4_Daten", 284, 28, "Daten:");
  frm1_cb4_Daten = Neu<TComboBox>(&f, s, "frm1_cb4_Daten", 330, 24, 220, 21);
  frm1_cb4_Daten->Style = csDropDownList;
  frm1_cb4_Daten->DropDownCount = 25;
  // Start entries without mapping rows behind them; frm1_cb4_SoftwareChange replaces them with the
  // rows of the chosen source.
  for (const char* d : {"Adressen", "Geräte", "Komponenten", "Schränke"}) frm1_cb4_Daten->Items->Add(d);
  frm1_ed4_DateiOrdner = Neu<TEdit>(&f, s, "frm1_ed4_DateiOrdner", 70, 52, 480, 21);
  frm1_ed4_DateiOrdner->ReadOnly = true;
  label(s, "frm1_lbl4_Pfadangabe", 8, 56, "Ordner:");
  // A negative number picks the picture from EditorSymbols instead of the default list; its
  // absolute value is the picture's index there.
  const auto symbol = [&](TWinControl* p, const char* name, int x, int y, int nr, const String& hint) {
    return kit::NeuesSymbol(&f, p, name, x, y, nr < 0 ? -nr : nr, hint, {},
                            {.Liste = nr < 0 ? EditorSymbols() : nullptr});
  };
  frm1_img4_Ordner = symbol(s, "frm1_img4_Ordner", 556, 52, kSymbolLaden, "Importordner auswählen");
  frm1_img4_Warnung = symbol(s, "frm1_img4_Warnung", 582, 52, 81, "Wichtige Information");
  frm1_img4_Warnung->Visible = false;
  frm1_btn4_Importieren = Neu<TButton>(&f, s, "frm1_btn4_Importieren", 8, 82, 220, 25);
  frm1_btn4_Importieren->Caption = "Daten in Datenbank importieren";
  // Stays off until a file list has at least one entry or the row "[alle Daten]" is chosen.
  frm1_btn4_Importieren->Enabled = false;
  frm1_btn4_Dateien = Neu<TButton>(&f, s, "frm1_btn4_Dateien", 236, 82, 90, 25);
  frm1_btn4_Dateien->Caption = "Datei&liste";
  frm1_btn4_Dateien->Visible = false;
  frm1_btn4_EineDatei = Neu<TButton>(&f, s, "frm1_btn4_EineDatei", 332, 82, 100, 25);
  frm1_btn4_EineDatei->Caption = "...vorbereiten";
  frm1_btn4_EineDatei->Visible = false;
  frm1_lbl4_Alle = label(s, "frm1_lbl4_Alle", 440, 88, "Auswahl: 0 von 0");
  frm1_lbl4_Alle->Visible = false;
  frm1_pro4_Balken = Neu<TProgressBar>(&f, s, "frm1_pro4_Balken", 560, 86, 220, 16);
  frm1_pro4_Balken->Visible = false;
  // The choice carried between the handlers (shown in debug mode).
  frm1_lbl4_Pfad = label(s, "frm1_lbl4_Pfad", 620, 6, "");
  frm1_lbl4_Ordner = label(s, "frm1_lbl4_Ordner", 620, 20, "");
  frm1_lbl4_Datei = label(s, "frm1_lbl4_Datei", 620, 34, "");
  frm1_lbl4_Tabelle = label(s, "frm1_lbl4_Tabelle", 620, 48, "");
  // These hidden labels are working state that the handlers read back. Pfad, Ordner and Datei are
  // joined without adding separators, for example "/opt/Velorin_1/" + "kunde\geraete\" + "*.dat",
  // so Pfad has to end with one.
  for (TLabel* l : {frm1_lbl4_Pfad, frm1_lbl4_Ordner, frm1_lbl4_Datei, frm1_lbl4_Tabelle}) {
    l->Visible = false;
    l->Font->Color = clGray;
  }
  frm1_pan4_Info = Neu<TPanel>(&f, s, "frm1_pan4_Info", 8, 114, 780, 22);
  frm1_pan4_Info->Caption = "Informationen";
  frm1_pan4_Info->Font->Color = clNavy;

  frm1_lbl4_Titel2 = label(s, "frm1_lbl4_Titel2", 8, 146, "Dateien (0):");
  frm1_img1_FilesAkt = symbol(s, "frm1_img1_FilesAkt", 180, 142, 4, "Dateiliste aktualisieren");
  frm1_img4_EditorD = symbol(s, "frm1_img4_EditorD", 206, 142, 70, "Vorschau mit Editor öffnen");
  frm1_img4_ExportD = symbol(s, "frm1_img4_ExportD", 232, 142, 1, "Exportieren");
  frm1_flb4_Dateien = Neu<TFileListBox>(&f, s, "frm1_flb4_Dateien", 8, 166, 250, 260);
  frm1_flb4_Dateien->Mask = "*.dat";
  // The box reads the working folder when it is made; the list stays empty under its count of 0
  // until a source's file list is read.
  frm1_flb4_Dateien->Items->Clear();

  label(s, "frm1_lbl4_Titel3", 268, 146, "Status:");
  frm1_img4_Optionen = symbol(s, "frm1_img4_Optionen", 658, 142, 91, "Optionen für den Import");
  frm1_img4_Editor = symbol(s, "frm1_img4_Editor", 684, 142, 70, "An Texteditor übergeben");
  frm1_img4_Export = symbol(s, "frm1_img4_Export", 710, 142, 1, "Exportieren");
  frm1_img4_Schere = symbol(s, "frm1_img4_Schere", 736, 142, 62, "Anzeige löschen");
  frm1_img4_Hilfe = symbol(s, "frm1_img4_Hilfe", 762, 142, -kSymbolHilfe, "Online Hilfe");
  frm1_pan4_Status = Neu<TPanel>(&f, s, "frm1_pan4_Status", 268, 166, 520, 260);
  frm1_pan4_Status->Caption = "";
  // The log belongs to the form and is only moved into this panel. Since it fills the panel,
  // Groesse needs to size the panel alone.
  TRichEdit* log = f.frm1_rtf4_Status;
  log->Parent = frm1_pan4_Status;
  log->Align = alClient;
  log->WordWrap = false;
  log->ScrollBars = ssBoth;
  log->OnDblClick = [this](TObject* o) { frm1_img4_ExportClick(o); };

  // Lies over the status log at the same position. Entry 0 is a heading; entries 1 to 5 correspond
  // by position to the flags in frm1_clb4_OptionenClickCheck.
  frm1_clb4_Optionen = Neu<TCheckListBox>(&f, s, "frm1_clb4_Optionen", 268, 166, 330, 90);
  for (const char* o : {"     Optionen:", "Vor importieren Tabelleninhalt leeren (EMPFOHLEN)",
                        "Eventuelle Fehlermeldungen ignorieren", "In Statusanzeige Wortumbruch aktivieren",
                        "Ausführliche Meldungstexte unterdrücken", "Keine Abfragen (alles automatisch ausführen)"})
    frm1_clb4_Optionen->Items->Add(o);
  frm1_clb4_Optionen->Header[0] = true;
  // 99 marks the boxes as not yet loaded: the next frm1_clb4_OptionenClickCheck copies the flags
  // into the boxes instead of reading the boxes.
  frm1_clb4_Optionen->Tag = 99;

  // The single-file panel, over the status log while it is shown.
  TPanel* p = frm1_pan4_DateiImport = Neu<TPanel>(&f, s, "frm1_pan4_DateiImport", 268, 166, 520, 260);
  p->Visible = false;
  p->Caption = "";
  TLabel* t = label(p, "frm1_lbl4_1_Titel", 10, 8, "Angaben für Import einer Datei:");
  t->Font->Style = TFontStyles() << fsBold;
  // The width was measured before the font became bold, so a fixed size replaces it.
  t->AutoSize = false;
  t->SetBounds(10, 8, 400, 16);
  label(p, "frm1_lbl4_1_Datei", 10, 36, "Datei:");
  frm1_ed4_1_Datei = Neu<TEdit>(&f, p, "frm1_ed4_1_Datei", 120, 32, 360, 21);
  frm1_ed4_1_Datei->ReadOnly = true;
  frm1_img4_1_Vorschau = symbol(p, "frm1_img4_1_Vorschau", 486, 32, 70, "Dateivorschau mit Editor öffnen");
  label(p, "frm1_lbl4_1_Trennzeichen", 10, 64, "Trennzeichen:");
  frm1_cb4_1_Trennzeichen = Neu<TComboBox>(&f, p, "frm1_cb4_1_Trennzeichen", 120, 60, 160, 21);
  frm1_cb4_1_Trennzeichen->Style = csDropDownList;
  // The first three characters hold the separator's character code, which frm1_btn4_EineDateiClick
  // cuts out and converts. A new entry must keep its code within these three places; 0 stands for
  // automatic detection.
  for (const char* z : {"  0   Automatisch", "  9   Tabulator", " 44   Komma", " 59   Semikolon", "124  Pipe"})
    frm1_cb4_1_Trennzeichen->Items->Add(z);
  frm1_cb4_1_Trennzeichen->ItemIndex = 0;
  label(p, "frm1_lbl4_1_Spalten", 10, 92, "Anzahl Spalten:");
  frm1_cb4_1_Spalten = Neu<TComboBox>(&f, p, "frm1_cb4_1_Spalten", 120, 88, 60, 21);
  // The list only offers suggestions. The field also accepts typed numbers, which
  // frm1_cb4_1_SpaltenKeyPress filters.
  for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 30, 25, 40, 50, 75, 99})
    frm1_cb4_1_Spalten->Items->Add(IntToStr(n));
  frm1_cb4_1_Spalten->Text = "1";
  frm1_chk4_1_Titel = Neu<TCheckBox>(&f, p, "frm1_chk4_1_Titel", 120, 116, 320, 17);
  frm1_chk4_1_Titel->Caption = "Erste Zeile enthält Titel (Überschrift)";
  frm1_chk4_1_Error = Neu<TCheckBox>(&f, p, "frm1_chk4_1_Error", 120, 138, 320, 17);
  frm1_chk4_1_Error->Caption = "Fehlermeldungen ignorieren";
  frm1_chk4_1_Error->Checked = true;
  label(p, "frm1_lbl4_1_Tabelle", 10, 168, "Tabellenname:");
  frm1_ed4_1_Tabelle = Neu<TEdit>(&f, p, "frm1_ed4_1_Tabelle", 120, 164, 250, 21);
  TLabel* hinweis =
      label(p, "frm1_lbl4_1_Hinweis", 120, 190,
            "Die Tabelle wird neu angelegt. Eine bereits vorhandene Tabelle wird vorher komplett gelöscht.");
  // The label sized itself to one long line; a fixed box with word wrap keeps the warning inside
  // the panel.
  hinweis->AutoSize = false;
  hinweis->WordWrap = true;
  hinweis->SetBounds(120, 190, 380, 30);
  hinweis->Font->Color = clMaroon;
  frm1_btn4_1_OK = Neu<TButton>(&f, p, "frm1_btn4_1_OK", 120, 228, 110, 25);
  frm1_btn4_1_OK->Caption = "Übernehmen";
  // Switched on by frm1_ed4_1_TabelleChange as soon as the table name is not blank.
  frm1_btn4_1_OK->Enabled = false;
  frm1_btn4_1_Cancel = Neu<TButton>(&f, p, "frm1_btn4_1_Cancel", 240, 228, 110, 25);
  frm1_btn4_1_Cancel->Caption = "Abbrechen";
  frm1_dlgImport = Neu<TOpenDialog>(&f, nullptr, "frm1_dlgImport");

  // Both events lead to the same handler and one choice can raise both, so the handler has to
  // rebuild its state from scratch and bear being run twice.
  frm1_cb4_Software->OnChange = [this](TObject* o) { frm1_cb4_SoftwareChange(o); };
  frm1_cb4_Software->OnClick = [this](TObject* o) { frm1_cb4_SoftwareChange(o); };
  frm1_cb4_Daten->OnChange = [this](TObject* o) { frm1_cb4_DatenChange(o); };
  frm1_btn4_Importieren->OnClick = [this](TObject* o) { frm1_btn4_ImportierenClick(o); };
  frm1_btn4_Dateien->OnClick = [this](TObject* o) { frm1_btn4_DateienClick(o); };
  // The refresh icon and the list button share one handler, which rereads the folder from the
  // labels.
  frm1_img1_FilesAkt->OnClick = [this](TObject* o) { frm1_btn4_DateienClick(o); };
  frm1_btn4_EineDatei->OnClick = [this](TObject* o) { frm1_btn4_EineDateiClick(o); };
  frm1_img4_Ordner->OnClick = [this](TObject* o) { frm1_img4_OrdnerClick(o); };
  frm1_img4_Warnung->OnClick = [this](TObject* o) { frm1_img4_WarnungClick(o); };
  frm1_ed4_DateiOrdner->OnChange = [this](TObject* o) { frm1_ed4_DateiOrdnerChange(o); };
  frm1_ed4_DateiOrdner->OnClick = [this](TObject* o) { frm1_ed4_DateiOrdnerClick(o); };
  frm1_img4_EditorD->OnClick = [this](TObject* o) { frm1_img4_EditorDClick(o); };
  frm1_flb4_Dateien->OnDblClick = [this](TObject* o) { frm1_img4_EditorDClick(o); };
  frm1_img4_ExportD->OnClick = [this](TObject* o) { frm1_img4_ExportDClick(o); };
  frm1_img4_Export->OnClick = [this](TObject* o) { frm1_img4_ExportClick(o); };
  frm1_img4_Editor->OnClick = [this](TObject* o) { frm1_img4_EditorClick(o); };
  frm1_img4_Schere->OnClick = [this](TObject* o) { frm1_img4_SchereClick(o); };
  frm1_img4_Hilfe->OnClick = [this](TObject* o) { frm1_img4_HilfeClick(o); };
  frm1_img4_Optionen->OnClick = [this](TObject* o) { frm1_img4_OptionenClick(o); };
  frm1_clb4_Optionen->OnClickCheck = [this](TObject* o) { frm1_clb4_OptionenClickCheck(o); };
  frm1_btn4_1_OK->OnClick = [this](TObject* o) { frm1_btn4_1_OKClick(o); };
  frm1_btn4_1_Cancel->OnClick = [this](TObject* o) { frm1_btn4_1_CancelClick(o); };
  frm1_ed4_1_Tabelle->OnChange = [this](TObject* o) { frm1_ed4_1_TabelleChange(o); };
  frm1_cb4_1_Spalten->OnKeyPress = [this](TObject* o, char& k) { frm1_cb4_1_SpaltenKeyPress(o, k); };
  frm1_img4_1_Vorschau->OnClick = [this](TObject* o) { frm1_img4_1_VorschauClick(o); };
}

// Fits the page to the form's client size with lower limits: H = 600 gives a height of 390, while
// H = 300 would give 90 and is raised to 100. The options list and the single-file panel keep the
// size they were built with.
void ImportSeite::Groesse(int W, int H) {
  const int hoehe = H - 210 > 100 ? H - 210 : 100;
  frm1_pan4_Info->Width = W - 40;
  frm1_flb4_Dateien->Height = hoehe;
  frm1_pan4_Status->SetBounds(268, 166, W - 300 > 200 ? W - 300 : 200, hoehe);
  // Five icons at steps of 26 take 130 pixels, so the row ends at the panel's right edge. With W =
  // 820 the panel is 520 wide and x is 658, the position used at construction.
  const int x = frm1_pan4_Status->Left + frm1_pan4_Status->Width - 130;
  TImage* symbole[] = {frm1_img4_Optionen, frm1_img4_Editor, frm1_img4_Export, frm1_img4_Schere, frm1_img4_Hilfe};
  for (int i = 0; i < 5; ++i) symbole[i]->Left = x + 26 * i;
}

// Holds the controls that could change the choice while the single-file panel is open.
// frm1_img4_OrdnerClick locks them and frm1_btn4_1_CancelClick releases them, also on the way
// through OK.
void ImportSeite::DateiWahlSperren(bool Gesperrt) {
  // The casts give the list one common element type, without which the loop over a braced list
  // would not compile.
  for (TControl* c : {static_cast<TControl*>(frm1_img4_Ordner), static_cast<TControl*>(frm1_cb4_Software),
                      static_cast<TControl*>(frm1_cb4_Daten), static_cast<TControl*>(frm1_flb4_Dateien)})
    c->Enabled = !Gesperrt;
}

// Rereads the file list for the folder and pattern held in the labels and decides whether an
// import may start. Buttons call it, and so do frm1_img4_OrdnerClick and frm1_cb4_DatenChange,
// which must set the labels first.
void ImportSeite::frm1_btn4_DateienClick(TObject*) {
  RunGuarded("TForm1::frm1_btn4_DateienClick()", [&] {
    const String ordner = frm1_lbl4_Pfad->Caption() + frm1_lbl4_Ordner->Caption();
    const String muster = frm1_lbl4_Datei->Caption;
    const auto ende = [&](bool Fehler) {
      // Nothing to import: the list shows no files of an earlier folder under its count of 0.
      frm1_flb4_Dateien->Items->Clear();
      frm1_lbl4_Titel2->Caption = "Dateien (0):";
      frm1_btn4_Importieren->Enabled = false;
      OrdnerFarbe(frm1_ed4_DateiOrdner, Fehler);
    };
    try {
      // Both buttons go off before the checks, so each early exit leaves them off.
      frm1_btn4_Dateien->Enabled = false;
      frm1_btn4_Importieren->Enabled = false;
      frm1_pan4_Info->Caption = "Datei(en): " + muster + "     Pfad: " + ordner + "     " + ZeitStempel(12, "");
      frm1_clb4_Optionen->Visible = false;
      if (ordner.empty() || muster.empty()) {
        ShowMessage("Wählen Sie erst die zu importierende(n) Datei(en) aus.");
        // A missing choice is not marked as an error, so the folder field keeps its normal
        // colours; the failed checks below pass true and turn it red.
        return ende(false);
      }
      if (!DirectoryExists(ordner)) {
        // The handler can also run while another tab is shown. The message is then held back, but
        // the field still turns red and the list is emptied.
        if (f_.frm1_tabReiter->ActivePage == f_.frm1_tabImport)
          ShowMessage(String("Das Arbeitsverzeichnis für Importvorgänge ist ungültig.\r\r") +
                      "Benutzen Sie im Reiter 'In DB importieren' das gelbe\r" + "Ordnersymbol zur Korrektur.\r\r" +
                      (AnsiLowerCase(frm1_cb4_Software->Text()).find("einzelne") == String::npos
                           ? "Geben Sie als Quellordner nur den Programmordner ohne\rUnterordner an!"
                           : ""));
        return ende(true);
      }
      // Only a pattern without "*" names one definite file that can be checked: "etage.dat" must
      // exist, whereas "*.dat" may simply match nothing and give an empty list.
      if (muster.find('*') == String::npos && !FileExists(ordner + muster)) {
        ShowMessage(
            "Die Dateiangabe ist ungültig.\r\rÜberprüfen Sie alle Angaben und benutzen Sie ggfs. das gelbe "
            "Ordnersymbol zur Korrektur.\r\r=> " +
            ordner + muster);
        return ende(true);
      }
      Screen->Cursor = crHourGlass;
      frm1_btn4_Dateien->Enabled = true;
      frm1_btn4_Importieren->Enabled = true;
      if (f_.oDebug)
        ShowMessage("Starte Dateiaktualisierung für Importvorgang:\r\rzFile = " + muster + "\rzPfad = " + ordner +
                    "\r");
      frm1_flb4_Dateien->Directory = ordner;
      frm1_flb4_Dateien->Mask = muster;
      // Forces a new read even if folder and mask are the same as before, which is what the
      // refresh icon relies on.
      frm1_flb4_Dateien->Update();
      const int n = frm1_flb4_Dateien->Items->Count;
      // An empty folder is no error: the field stays green, but there is nothing to import.
      frm1_btn4_Importieren->Enabled = n > 0;
      frm1_lbl4_Titel2->Caption = "Dateien (" + IntToStr(n) + "):";
      OrdnerFarbe(frm1_ed4_DateiOrdner, false);
      Screen->Cursor = crDefault;
    } catch (...) {
      // After a failed read the count and the import button follow whatever the list still holds,
      // so that caption and list agree.
      OrdnerFarbe(frm1_ed4_DateiOrdner, true);
      frm1_img4_Warnung->Visible = true;
      const int n = frm1_flb4_Dateien->Items->Count;
      frm1_btn4_Importieren->Enabled = n > 0;
      frm1_lbl4_Titel2->Caption = "Dateien (" + IntToStr(n) + "):";
      Screen->Cursor = crDefault;
      // Passed on after the clean-up so that RunGuarded still sees the failure.
      throw;
    }
  });
}

// Lets the user pick a single file or a program folder. The labels are written only after a valid
// choice, so cancelling a dialog leaves the earlier choice intact.
void ImportSeite::frm1_img4_OrdnerClick(TObject*) {
  RunGuarded("TForm1::frm1_img4_OrdnerClick()", [&] {
    // Subfolder and pattern start from the current row. A new program folder replaces only the
    // path in front of them; a single file replaces all three.
    String pfad, ordner = frm1_lbl4_Ordner->Caption, datei = frm1_lbl4_Datei->Caption;
    if (frm1_cb4_Software->Text() == kEinzelneDatei) {
      TOpenDialog* d = frm1_dlgImport;
      d->Title = "Einzelne Datei importieren";
      d->Filter = "Textdateien (txt)|*.txt|Alle Dateien (*)|*.*";
      d->InitialDir = frm1_lbl4_Pfad->Caption;
      d->FileName = "";
      d->Options = TOpenOptions{ofHideReadOnly, ofEnableSizing, ofPathMustExist, ofFileMustExist};
      if (!d->Execute() || d->FileName.empty()) return;
      const String gewaehlt = d->FileName;
      frm1_ed4_1_Datei->Text = gewaehlt;
      frm1_ed4_1_Datei->Hint = "Einzelne Datei: " + gewaehlt;
      pfad = ExtractFilePath(gewaehlt);
      // The path already contains the file's whole folder. With the exact name as pattern, the
      // file list ends up with one entry, which the import run requires for a single file.
      ordner = "";
      datei = ExtractFileName(gewaehlt);
      // Locked until the panel is closed, so that source and row cannot change under the file just
      // chosen.
      DateiWahlSperren(true);
      frm1_pan4_DateiImport->Visible = true;
      frm1_pan4_DateiImport->BringToFront();
    } else {
      // Only the main folder is wanted because the row's own subfolder, such as "kunde\geraete\",
      // is appended to it.
      Application->MessageBox(
          "Wählen Sie den jeweiligen Programmordner aus.\r\rGeben Sie nur den Hauptprogrammordner an z.B. "
          "c:\\quarvo_zizovezu_x\\",
          "Sicherheitshinweis", MB_OK | MB_ICONINFORMATION);
      const String gewaehlt =
          AuswahlOrdnerFile(1, 0, frm1_lbl4_Pfad->Caption, "*.*", "Bitte geben Sie den Programmordner an:");
      // The folder dialog reports cancelling and failure as words in its result, so these must be
      // caught before the result is used as a path.
      if (gewaehlt == "ABBRUCH" || gewaehlt == "ERROR" || gewaehlt.empty()) return;
      pfad = IncludeTrailingPathDelimiter(gewaehlt);
    }
    // All three labels must be set before frm1_btn4_DateienClick, which takes folder and pattern
    // from them.
    frm1_lbl4_Pfad->Caption = pfad;
    frm1_lbl4_Ordner->Caption = ordner;
    frm1_lbl4_Datei->Caption = datei;
    // Lower case is for display; the labels keep the spelling used for file access.
    frm1_ed4_DateiOrdner->Text = AnsiLowerCase(pfad + ordner + datei);
    // From here on, frm1_cb4_SoftwareChange uses this folder for the product sources instead of
    // searching for one.
    f_.zQuellOrdner = pfad;
    frm1_btn4_DateienClick(nullptr);
  });
}

// Collects the panel's entries, the form's options and the target controls into one order for
// EinzelImport. It is also called by frm1_btn4_ImportierenClick, which has asked for confirmation
// by then.
void ImportSeite::frm1_btn4_EineDateiClick(TObject*) {
  RunGuarded("TForm1::frm1_btn4_EineDateiClick()", [&] {
    EinzelAuftrag a;
    a.Tabelle = frm1_ed4_1_Tabelle->Text;
    // " 44   Komma" gives " 44", trimmed "44", and so 44. Text that is no number falls back to 0,
    // the automatic choice.
    a.Trenner = StrToIntDef(Trim(String(frm1_cb4_1_Trennzeichen->Text()).substr(0, 3)), 0);
    a.Spalten = StrToIntDef(Trim(frm1_cb4_1_Spalten->Text()), 1);
    a.Titel = frm1_chk4_1_Titel->Checked;
    // Taken from the panel's own box, not from the general option oImErrorIgnore; the two lines
    // for Detail and OhneAbfrage do follow the general options.
    a.Ignorieren = frm1_chk4_1_Error->Checked;
    a.Datei = Trim(frm1_ed4_1_Datei->Text());
    // The option suppresses detailed texts, hence the negation.
    a.Detail = !f_.oImNoTexte;
    a.OhneAbfrage = f_.oImAbfrageAuto;
    a.Kollation = f_.zKollation;
    a.Log = f_.frm1_rtf4_Status;
    // The table page must exist by the time an import starts; the constructor does not need it.
    a.Tabellen = f_.Tabellenseite->frm1_cb3_TabelleName;
    a.Verbinden = f_.frm1_btn2_dbConnect;
    // The form's own bar, not frm1_pro4_Balken, which counts the rows of a run.
    a.Balken = f_.frm1_proBalken;
    EinzelImport(a);
  });
  // Outside the guarded block, so the cursor is also reset when the import fails.
  Screen->Cursor = crDefault;
}

// Accepts the table name and closes the panel through the cancel handler, which also unlocks the
// controls. It starts no import.
void ImportSeite::frm1_btn4_1_OKClick(TObject* Sender) {
  RunGuarded("TForm1::frm1_btn4_1_OKClick()", [&] {
    const String name = Trim(frm1_ed4_1_Tabelle->Text());
    if (name.empty()) {
      ShowMessage("Bitte geben Sie einen gültigen Tabellennamen an.");
      // SetFocus raises an exception on a control that is hidden or disabled, hence the question
      // first.
      if (frm1_ed4_1_Tabelle->CanFocus()) frm1_ed4_1_Tabelle->SetFocus();
      return;
    }
    frm1_lbl4_Tabelle->Caption = name;
    frm1_btn4_1_CancelClick(Sender);
  });
}

// Closes the panel and nothing more: the chosen file stays in the labels and in the file list.
void ImportSeite::frm1_btn4_1_CancelClick(TObject*) {
  DateiWahlSperren(false);
  frm1_pan4_DateiImport->Visible = false;
}

// Uses the same trimming as the check in frm1_btn4_1_OKClick, so a name of blanks does not enable
// the button.
void ImportSeite::frm1_ed4_1_TabelleChange(TObject*) {
  frm1_btn4_1_OK->Enabled = !Trim(frm1_ed4_1_Tabelle->Text()).empty();
}

void ImportSeite::frm1_cb4_1_SpaltenKeyPress(TObject*, char& Key) {
  // Digits (at most two), backspace and Enter only.
  if (Key == 8 || Key == 13) return;
  // A key of 0 discards the keystroke: with "12" in the field a further digit is dropped, which
  // limits the count to 99.
  if (Key < '0' || Key > '9' || String(frm1_cb4_1_Spalten->Text()).size() >= 2) Key = 0;
}

void ImportSeite::frm1_img4_1_VorschauClick(TObject*) {
  RunGuarded("TForm1::frm1_img4_1_VorschauClick()", [&] { Notepad(Trim(frm1_ed4_1_Datei->Text())); });
}

// Works in two directions. With Tag 99 the form's flags are loaded into the boxes; otherwise the
// boxes are written back to the flags.
void ImportSeite::frm1_clb4_OptionenClickCheck(TObject*) {
  RunGuarded("TForm1::frm1_clb4_OptionenClickCheck()", [&] {
    TCheckListBox* l = frm1_clb4_Optionen;
    // The order must match the entries added in the constructor, as box i belongs to flags[i - 1].
    bool* flags[] = {&f_.oImTabLeeren, &f_.oImErrorIgnore, &f_.oImWordWrap, &f_.oImNoTexte, &f_.oImAbfrageAuto};
    const int tag = l->Tag;
    // Cleared before the copying, so the load happens once and later clicks write to the flags.
    l->Tag = 0;
    if (tag == 99) l->Header[0] = true;
    for (int i = 1; i <= 5; ++i) {
      if (tag == 99)
        l->Checked[i] = *flags[i - 1];
      else
        *flags[i - 1] = l->Checked[i];
    }
    // Takes effect on the log at once, whichever way the values were copied.
    f_.frm1_rtf4_Status->WordWrap = f_.oImWordWrap;
  });
}

void ImportSeite::frm1_img4_OptionenClick(TObject*) { OptionenUmschalten(frm1_clb4_Optionen); }

void ImportSeite::frm1_ed4_DateiOrdnerChange(TObject*) {
  // A network path: two separators in a row (UNC notation or an smb address).
  const String t = Trim(frm1_ed4_DateiOrdner->Text());
  frm1_img4_Warnung->Visible = t.find("\\\\") != String::npos || t.find("//") != String::npos;
}

// Makes the whole path readable as a hint when it is longer than the field.
void ImportSeite::frm1_ed4_DateiOrdnerClick(TObject*) { frm1_ed4_DateiOrdner->Hint = frm1_ed4_DateiOrdner->Text; }

void ImportSeite::frm1_img4_WarnungClick(TObject*) {
  Application->MessageBox(String("Bei Problemen mit Dateizugriffen (Dateifehlermeldungen) sollten Sie\r") +
                              "einen Netzwerkpfad durch ein gemapptes Laufwerk ersetzen, also z.B. statt\r\r" +
                              "\\\\server\\freigabe\\velorin_3\\...\r\r" +
                              "das Netzlaufwerk inkl. Freigabeordner mappen z.B. als Laufwerk 'Z':\r\r" +
                              "z:\\velorin_3\\...\r\r" +
                              "Diese Probleme können z.B. mit UNC-Notationen zusammenhängen.",
                          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
}

// Opens the marked file in the desktop's text viewer; a double click in the list leads here too.
void ImportSeite::frm1_img4_EditorDClick(TObject*) {
  RunGuarded("TForm1::frm1_img4_EditorDClick()", [&] {
    const int i = frm1_flb4_Dateien->ItemIndex;
    if (i < 0) {
      ShowMessage("Es ist in der Dateiliste kein Eintrag markiert.\r\rBenutzen Sie erst den Button '1. Dateiliste'.");
      return;
    }
    // Built from the same labels as the list's folder, since the list holds bare file names.
    const String pfad = frm1_lbl4_Pfad->Caption() + frm1_lbl4_Ordner->Caption() + frm1_flb4_Dateien->Items->Strings[i];
    // The file may have been removed or renamed since the list was read.
    if (FileExists(pfad))
      Notepad(pfad);
    else
      ShowMessage("Datei kann nicht gefunden werden!?\r\r=> " + pfad);
  });
}

void ImportSeite::frm1_img4_ExportDClick(TObject*) {
  RunGuarded("TForm1::frm1_img4_ExportDClick()", [&] { Exportieren(5, 1, 0, "", "", frm1_flb4_Dateien); });
}

// Writes the log to the temp folder and hands that file to Exportieren. The name is appended
// directly, so zTempPfad must end with a separator, and a file saved earlier under the same name
// is overwritten.
void ImportSeite::StatusLogSichern(const String& Datei) {
  const String datei = f_.zTempPfad + Datei;
  f_.frm1_rtf4_Status->Lines->SaveToFile(datei);
  Exportieren(40, 0, "", datei);
}

void ImportSeite::frm1_img4_ExportClick(TObject*) {
  RunGuarded("TForm1::frm1_img4_ExportClick()", [&] { StatusLogSichern("Export.txt"); });
}

void ImportSeite::frm1_img4_EditorClick(TObject*) {
  RunGuarded("TForm1::frm1_img4_EditorClick()", [&] { StatusLogSichern("Export_Funktion_StatusImport.rtf"); });
}

void ImportSeite::frm1_img4_SchereClick(TObject*) { f_.frm1_rtf4_Status->Clear(); }

void ImportSeite::frm1_img4_HilfeClick(TObject*) { HilfeFunktion(1, 0, "Reiter In DB importieren", ""); }

// ---- Import sources and the import run --------------------------------------------------------------

void ImportSeite::frm1_cb4_SoftwareChange(TObject*) {
  // Starts a chain: the source determines the program folder, then the mapping rows, then the row
  // combo, and frm1_cb4_DatenChange finally loads the first row.
  RunGuarded("TForm1::frm1_cb4_SoftwareChange()", [&] {
    const int quelle = frm1_cb4_Software->ItemIndex;
    if (quelle < 0) return;
    const String eintrag = frm1_cb4_Software->Text;
    frm1_lbl4_Titel1->Caption = "Importieren von Daten aus " + eintrag + ":";
    String ordner;
    // The time stamp gives each choice a fresh table name; it is used for the single file only,
    // while product rows carry fixed names.
    String tabelle = "Einzelne_Datei_" + ZeitStempel(10, "");
    if (eintrag == kEinzelneDatei) {
      // The single file has no program folder of its own, so its file dialog starts in this
      // program's folder.
      ordner = f_.zProgPfad;
      frm1_ed4_1_Tabelle->Text = tabelle;
    } else if (!f_.zQuellOrdner.empty()) {
      // A folder already chosen takes precedence over the search for an installed product.
      ordner = f_.zQuellOrdner;
    } else {
      const String produkt = QuellSchluessel(eintrag);
      const std::vector<String> wurzeln = QuellWurzeln(f_.zQuellWurzeln);
      if (f_.oDebug) ShowMessage("Prüfe Pfad:\r\r=> " + wurzeln.front() + produkt + "/" + produkt + ".exe");
      // If the program file is found nowhere, this still yields the first candidate;
      // frm1_btn4_DateienClick reports it later if it does not exist.
      ordner = QuellOrdnerFinden(produkt, wurzeln, [](const String& d) { return FileExists(d); });
    }
    // The row's subfolder is appended without a separator later, so one is ensured here whatever
    // the folder came from.
    frm1_lbl4_Pfad->Caption = IncludeTrailingPathDelimiter(ordner);
    TStrings* l = f_.frm1_slImport;
    l->Clear();
    for (const String& z : ImportZeilen(quelle, Trim(tabelle))) l->Add(z);
    frm1_cb4_Daten->Items->Clear();
    for (int i = 0; i < l->Count; ++i) {
      const String name = Trim(kit::FT(1, l->Strings[i]));
      // Ends rather than skips: the combo's index is used directly as index into frm1_slImport,
      // and leaving out a row in the middle would shift all later ones.
      if (name.empty()) break;
      frm1_cb4_Daten->Items->Add(name);
    }
    frm1_cb4_Daten->ItemIndex = 0;
    // Setting ItemIndex in code does not raise OnChange, so the handler is called by hand.
    frm1_cb4_DatenChange(nullptr);
  });
}

void ImportSeite::frm1_cb4_DatenChange(TObject*) {
  RunGuarded("TForm1::frm1_cb4_DatenChange()", [&] {
    const int i = frm1_cb4_Daten->ItemIndex;
    // Also catches the start entries of the combo, which have no mapping rows until a source is
    // chosen.
    if (i < 0 || i >= f_.frm1_slImport->Count) return;
    Screen->Cursor = crHourGlass;
    const String zeile = f_.frm1_slImport->Strings[i];
    const String name = Trim(kit::FT(1, zeile)), muster = Trim(kit::FT(2, zeile));
    const String ordner = name == kEinzelneDatei ? String() : Trim(kit::FT(6, zeile));
    frm1_lbl4_Ordner->Caption = ordner;
    frm1_lbl4_Datei->Caption = muster;
    frm1_ed4_DateiOrdner->Text = frm1_lbl4_Pfad->Caption() + ordner + muster;
    // Position and name must both fit, the same test as in frm1_btn4_ImportierenClick. For a
    // source without this row, such as "TW-Pellmoor", the first entry is handled like any other.
    if (i == 0 && name == kAlleDaten) {
      // The row of all rows imports no file of its own: no list, and the run needs none.
      frm1_flb4_Dateien->Items->Clear();
      frm1_lbl4_Titel2->Caption = "Dateien (0):";
      frm1_btn4_Importieren->Enabled = true;
      OrdnerFarbe(frm1_ed4_DateiOrdner, false);
    } else {
      frm1_btn4_DateienClick(nullptr);
    }
    Screen->Cursor = crDefault;
  });
  // Repeated outside the guard for the case that an exception skipped the reset above.
  Screen->Cursor = crDefault;
}

// Runs the chosen row, or all rows one after another when "[alle Daten]" is selected. Permission
// and confirmation come first, then the single file takes its own route, and the rest goes through
// the importers found for the source key.
void ImportSeite::frm1_btn4_ImportierenClick(TObject*) {
  // The run borrows the detailed-texts flag; it is given back however the run ends.
  const bool keineTexte = f_.oKeineTexte;
  // Can be called twice without harm, which the normal end of a run does: once inside the guard
  // and once after it.
  const auto ende = [&] {
    frm1_pro4_Balken->Position = 0;
    frm1_lbl4_Alle->Visible = false;
    frm1_pro4_Balken->Visible = false;
    f_.oKeineTexte = keineTexte;
  };
  RunGuarded("TForm1::frm1_btn4_ImportierenClick()", [&] {
    frm1_clb4_Optionen->Visible = false;
    if (!Sicherheit(1, 57, "")) return;
    // No is the default button, so pressing Enter by reflex does not start the import.
    if (Application->MessageBox("Es wird dringend empfohlen, die Datenbank >" + f_.zDBName +
                                    "< vorher zu sichern!\r\r" +
                                    "Benutzen Sie dazu z.B. das kostenlose phpMyAdmin (Funktion Exportieren).\r\r\r" +
                                    "Wollen Sie jetzt sofort den Importvorgang starten?",
                                "Sicherheitshinweis", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
      return;
    const int anzahl = frm1_cb4_Daten->Items->Count;
    int index = frm1_cb4_Daten->ItemIndex;
    // Every row is imported only from the first row "[alle Daten]".
    const bool alle =
        index == 0 && f_.frm1_slImport->Count > 0 && Trim(kit::FT(1, f_.frm1_slImport->Strings[0])) == kAlleDaten;
    frm1_lbl4_Alle->Visible = alle;
    frm1_pro4_Balken->Visible = alle;
    // The row "[alle Daten]" is in the list but imports nothing itself: "Quarvo_ZizoVezu 1" has 3
    // entries and thus 2 steps.
    frm1_pro4_Balken->Max = anzahl - 1;
    if (frm1_cb4_Software->Text() == kEinzelneDatei) {
      // Exactly one entry means a definite file was chosen. Otherwise the file dialog opens, and
      // the import has to be started again afterwards.
      if (frm1_flb4_Dateien->Items->Count == 1) {
        frm1_btn4_EineDateiClick(nullptr);
      } else {
        ShowMessage("Wählen Sie erst eine einzelne Datei zum Importieren aus.");
        frm1_img4_OrdnerClick(nullptr);
      }
      return;
    }
    // Set only for the importers; the single file gets the option through its order instead.
    f_.oKeineTexte = f_.oImNoTexte;
    TRichEdit* log = f_.frm1_rtf4_Status;
    // Locked while an importer runs, so that neither the choice can change nor a second run start
    // from the button.
    TControl* sperren[] = {frm1_cb4_Software, frm1_cb4_Daten, frm1_flb4_Dateien, frm1_btn4_Dateien,
                           frm1_btn4_Importieren};
    // A single row leaves at the bottom after one pass. A full run moves on first: with 3 entries
    // index goes from 0 to 1, then 2, and stops since 2 is not below anzahl - 1.
    for (;;) {
      if (alle) {
        if (index >= anzahl - 1) break;
        frm1_cb4_Daten->ItemIndex = ++index;
        // Loads folder, pattern and file list of the new row; everything read further down depends
        // on it.
        frm1_cb4_DatenChange(nullptr);
        Application->ProcessMessages();
      }
      frm1_lbl4_Alle->Caption = "Auswahl: " + IntToStr(index) + " von " + IntToStr(anzahl - 1);
      frm1_pro4_Balken->Position = index;
      // Lets the caption and the bar repaint before the importer occupies the thread.
      Application->ProcessMessages();
      String ordner = frm1_lbl4_Pfad->Caption() + frm1_lbl4_Ordner->Caption();
      String muster = frm1_lbl4_Datei->Caption;
      String schluessel = QuellSchluessel(frm1_cb4_Software->Text());
      // Only logged here. A row with 0 files is still handed to its importer.
      const int dateien = frm1_flb4_Dateien->Items->Count;
      Log4(log, 0, clBlue, " ");
      Log4(log, 100, clBlue,
           "\tImport Start:\t" + schluessel + "  Anzahl Files: " + IntToStr(dateien) + "  Pfad: " + ordner);
      log->ReadOnly = true;
      for (TControl* c : sperren) c->Enabled = false;
      frm1_pan4_Info->Color = clLime;
      frm1_pan4_Info->Font->Color = clGreen;
      frm1_pan4_Info->Hint = schluessel;
      frm1_pan4_Info->Caption = "Software: " + schluessel + "     Datei(en): " + muster + "     Pfad: " + ordner +
                                "     " + ZeitStempel(12, "");
      ordner = AnsiLowerCase(ordner);
      muster = AnsiLowerCase(muster);
      // ImporterFuer compares with lower-case words; the log and the info line above show the
      // original spelling.
      schluessel = AnsiLowerCase(schluessel);
      if (f_.oDebug)
        ShowMessage("Import jetzt starten:\r\riInd: " + IntToStr(index) + "\r\rzPfad: " + ordner +
                    "\rzFile: " + muster + "\r\rzSoft: " + schluessel + "\r\rzImpo:\r" +
                    (index < f_.frm1_slImport->Count ? String(f_.frm1_slImport->Strings[index]) : String()));
      // Kept apart because an importer that ran may itself return false; only a run without any
      // importer counts as unknown software.
      bool gelaufen = false, ergebnis = false;
      if (f_.frm1_slImport->Count == 0) {
        ShowMessage("Keine Importeinträge für >" + schluessel + "< in StringListe() vorhanden!?");
      } else {
        for (Importer imp : ImporterFuer(schluessel)) {
          // With several importers, the result of the last one is logged. index is the row's
          // position in frm1_slImport.
          ergebnis = imp(1, index, ordner, "", frm1_flb4_Dateien, log);
          gelaufen = true;
        }
      }
      log->ReadOnly = false;
      // Released after each row, before the next round selects its row and refreshes the list.
      for (TControl* c : sperren) c->Enabled = true;
      frm1_pan4_Info->Color = f_.Color;
      frm1_pan4_Info->Font->Color = clNavy;
      if (!gelaufen) {
        ShowMessage("Importfunktion für Software >" + schluessel +
                    "< nicht gefunden!?\r\rSetzen Sie sich bitte mit uns in Verbindung.");
        // Leaves the whole run, not just this row, as the importer depends on the source alone.
        // The call of ende after the guard does the clean-up.
        return;
      }
      Log4(log, 100, clBlue, "\tImportieren beendet => " + String(ergebnis ? "-1" : "0"));
      if (!alle) break;
    }
    // Called before the message, so bar and counter are gone while it is open.
    ende();
    ShowMessage("Importvorgang beendet.");
  });
  // Covers early returns and exceptions. The single file needs no clean-up: it returns before the
  // flag is borrowed, and its first row is not "[alle Daten]", so the bar was not shown.
  if (frm1_cb4_Software->Text() != kEinzelneDatei) ende();
  Screen->Cursor = crDefault;
}

}  // namespace dbeditor
