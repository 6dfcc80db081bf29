// The export page: the statement read read-only into the display, the display's data lines
// written into the export file and opened, the display saved or handed to a document program.
#include "app/dbeditor/seiten/exportseite.h"

#include <algorithm>

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/gitter.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/nurlesen/nurlesen.h"
#include "app/dbeditor/seitenbau.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exportformate.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/symbols.h"
#include "platform/win/process.h"

namespace dbeditor {

using bau::Neu;

namespace {

// Exports in two stages with the status display as the store between them. Reading writes a names
// line and numbered record lines into the display, mixed with log lines unless only data is
// wanted. Exporting later picks the data lines out of the display again, adjusts the separators,
// writes them to a text file and starts the export program. Both stages use the separator held in
// the main window, so the line format written by Auslesen and the filter in ExportZeilen must stay
// in step.
constexpr const char* kTrenner[] = {",", ";", "/", ":", "*", "|", "TAB"};
// Record lines are appended to the display in blocks of this many lines.
constexpr int kZeilenBlock = 2000;

// Fixes font and size for every line of this page; only mode, colour and text vary.
void Log5(TRichEdit* Log, int Modus, TColor Farbe, const String& Text) {
  TextRTF(Modus, Farbe, 8, "Arial", 4, Log, Text);
}

// The list shows the word TAB because a tab character would be invisible there. Each other entry
// is used as it stands.
String TrennZeichen(const String& Trenner) { return Trenner == "TAB" ? String("\t") : Trenner; }

void ErsetzeZeichen(String& s, const String& Alt, const String& Neu) { s = StringReplace(s, Alt, Neu, rfReplaceAll); }

// The reader of the export page: the statement's names line and record lines (always), and its
// statement and count lines unless quiet; values joined by the separator, CR and LF inside a value
// as 143 and 144.
String Auslesen(const String& SQL, const String& Trenner, bool NurDaten, bool Leise, TRichEdit* Ziel) {
  // The separator in the lines is the real character, so the comparisons with a pipe below work on
  // it and not on the list text.
  const String trenn = TrennZeichen(Trenner);
  // The leading tab indents data lines beneath the log lines; without log lines it is not needed.
  const String prefix = NurDaten ? "" : "\t";
  // Separates the line number from the first value. With a pipe, verbinden writes that separator
  // itself. Values 7 and Ulm give "Index 0,7,Ulm" with a comma and "Index 0|7|Ulm|" with a pipe.
  const String gezeigt = trenn == "|" ? "" : trenn;
  // Appends n values to a line. A pipe encloses the values on both sides, while every other
  // separator stands only between them.
  const auto verbinden = [&](String& zeile, int n, const auto& wert) {
    for (int i = 0; i < n; ++i) {
      if (trenn == "|" || i > 0) zeile += trenn;
      // The start of the new value is remembered as an offset, because appending may move the
      // string's buffer and make an iterator invalid.
      const size_t a = zeile.size();
      zeile += wert(i);
      std::replace(zeile.begin() + static_cast<std::ptrdiff_t>(a), zeile.end(), '\r', '\x8F');
      std::replace(zeile.begin() + static_cast<std::ptrdiff_t>(a), zeile.end(), '\n', '\x90');
    }
    if (trenn == "|") zeile += "|";
  };
  // The callback runs on the opened query; the string returned by NurLesendLesen goes back to the
  // caller, who takes the note about a limit from it.
  return NurLesendLesen(SQL, [&](TSQLQuery* q) {
    const int n = q->FieldCount;
    if (!Leise) {
      Log5(Ziel, 101, clGreen, "\tSQL-Befehl:");
      Log5(Ziel, 1, clGreen, "\t \t \t" + SQL);
      Log5(Ziel, 0, clRed, "\tRecord Anzahl: " + IntToStr(q->RecordCount));
      Log5(Ziel, 0, clRed, "\tField Anzahl: " + IntToStr(n));
    }
    // The word "Fields " and, further down, "Index " are what ExportZeilen recognises data lines
    // by; a change here must be made there too.
    String namen = prefix + "Fields " + gezeigt;
    verbinden(namen, n, [&](int i) { return String(q->Fields[i]->FieldName); });
    Log5(Ziel, 0, clRed, namen);
    // Lines are collected first, so that a large result needs one call of the display per block
    // and not one per record.
    String block;
    // zeilen counts within the current block, nr across the whole result, so the numbering runs on
    // when a new block begins.
    int zeilen = 0, nr = 0;
    for (q->First(); !q->Eof; q->Next(), ++nr) {
      // Each line as TextRTF writes it: a blank in front.
      if (zeilen++ > 0) block += "\r\n ";
      block += prefix + "Index " + IntToStr(nr) + gezeigt;
      verbinden(block, n, [&](int i) { return q->Fields[i]->AsView(); });
      // With 4500 records two blocks of 2000 are written here and the remaining 500 after the
      // loop.
      if (zeilen == kZeilenBlock) {
        Log5(Ziel, 0, clMaroon, block);
        block.clear();
        zeilen = 0;
      }
    }
    // Skipped when the last block was exactly full or there was no record, which avoids an empty
    // line.
    if (zeilen > 0) Log5(Ziel, 0, clMaroon, block);
  });
}

}  // namespace

// Turns display text back into export lines and appends them to Zeilen without clearing it first.
// Blank lines and log lines are left out. The words Fields and Index with the number stay part of
// the exported line.
void ExportZeilen(const TStrings& Anzeige, const String& Trenner, bool ImmerTab, TStrings& Zeilen) {
  const String trenn = TrennZeichen(Trenner);
  const int n = Anzeige.Count;
  for (int i = 0; i < n; ++i) {
    const String& roh = Anzeige.Get(i);
    // Skips the blank and the tab that were put in front for display; a line of nothing else is
    // ignored.
    const size_t a = roh.find_first_not_of(" \t");
    if (a == String::npos) continue;
    String z = roh.substr(a);
    // A data line must also contain the current separator. "Index 0|7|Ulm|" is left out when the
    // separator has since been changed to a comma.
    if (!(z.starts_with("Fields ") || z.starts_with("Index ")) || z.find(trenn) == String::npos) continue;
    if (trenn != "\t") {
      // Tabs must go before the separator becomes a tab, or a tab inside a value would look like a
      // column boundary. With TAB as separator they are the boundaries and stay.
      z.erase(std::remove(z.begin(), z.end(), '\t'), z.end());
      // With a comma as separator, "Index 0,7,Ulm" becomes three columns: Index 0, 7 and Ulm.
      if (ImmerTab) ErsetzeZeichen(z, trenn, "\t");
    }
    // Comes last, after the line has been recognised as one piece. From here on a single entry of
    // Zeilen may contain line breaks.
    std::replace(z.begin(), z.end(), '\x8F', '\r');
    std::replace(z.begin(), z.end(), '\x90', '\n');
    Zeilen.Add(z);
  }
}

// Fills the tab and then attaches the handlers, so that the start text of the mask raises no
// change event. The lambdas hold this page or the main window by address; both have to outlive the
// controls' events.
ExportSeite::ExportSeite(TForm1& f) : f_(f) {
  TTabSheet* s = f.frm1_tabExport;
  const auto label = [&](const char* name, int l, int t, const String& text) {
    TLabel* b = Neu<TLabel>(&f, s, name, l, t, 0, 13);
    b->AutoSize = true;
    b->Caption = text;
    return b;
  };
  label("frm1_lbl5_Tabelle", 8, 12, "Tabelle:");
  frm1_cb5_Tabelle = Neu<TComboBox>(&f, s, "frm1_cb5_Tabelle", 100, 8, 220, 21);
  frm1_cb5_Tabelle->Style = csDropDownList;
  frm1_cb5_Tabelle->Sorted = true;
  frm1_cb5_Tabelle->DropDownCount = 25;
  frm1_btn5_Standard = Neu<TButton>(&f, s, "frm1_btn5_Standard", 330, 7, 90, 23);
  frm1_btn5_Standard->Caption = "Stan&dard";
  frm1_btn5_Standard->Enabled = false;
  label("frm1_lbl5_Trenner", 440, 12, "Trennzeichen:");
  frm1_cb5_Trenner = Neu<TComboBox>(&f, s, "frm1_cb5_Trenner", 520, 8, 60, 21);
  frm1_cb5_Trenner->Style = csDropDownList;
  for (const char* t : kTrenner) frm1_cb5_Trenner->Items->Add(t);
  // The comma is only a start value; the first run of the options handler selects the stored
  // separator.
  frm1_cb5_Trenner->ItemIndex = 0;
  frm1_img5_Information =
      kit::NeuesSymbol(&f, s, "frm1_img5_Information", 586, 8, 81, "Informationen für Trennzeichen");
  label("frm1_lbl5_Maske", 8, 40, "Maske (SELECT):");
  frm1_ed5_Maske = Neu<TEdit>(&f, s, "frm1_ed5_Maske", 100, 36, 520, 21);
  frm1_ed5_Maske->Text = "SELECT * FROM adressen";
  frm1_img5_Sonderzeichen =
      kit::NeuesSymbol(&f, s, "frm1_img5_Sonderzeichen", 628, 38, 91, "Ungültige Sonderzeichen festlegen");
  frm1_lbl5_Sonderzeichen = label("frm1_lbl5_Sonderzeichen", 648, 40, "mind. 1 Filter aktiv");
  frm1_lbl5_Sonderzeichen->Font->Color = clRed;
  frm1_lbl5_Warnung = label("frm1_lbl5_Warnung", 100, 60, "Die Maske darf nur eine SELECT Anweisung enthalten.");
  frm1_lbl5_Warnung->Font->Color = clMaroon;
  frm1_btn5_Export = Neu<TButton>(&f, s, "frm1_btn5_Export", 8, 80, 200, 25);
  frm1_btn5_Export->Caption = "Aus&lesen und exportieren";
  frm1_pan5_Info = Neu<TPanel>(&f, s, "frm1_pan5_Info", 216, 80, 562, 25);
  frm1_pan5_Info->Caption = "Informationen";
  frm1_pan5_Info->Font->Color = clNavy;
  frm1_img5_Warnung =
      kit::NeuesSymbol(&f, s, "frm1_img5_Warnung", 16, 112, 81, "Info: Statusanzeige zeigt nur reine Datensätze an!");
  frm1_img5_Warnung->Visible = false;
  // The title begins where the hidden warning symbol sits. The options handler moves it to the
  // right when the symbol is shown.
  frm1_lbl5_Titel5 = label("frm1_lbl5_Titel5", 16, 114, "Fortschritt und Status:");
  const Bildzeile<ExportSeite> bilder[] = {
      {&ExportSeite::frm1_img5_Optionen, "frm1_img5_Optionen", 91, "Optionen für das Exportieren"},
      {&ExportSeite::frm1_img5_Sichern, "frm1_img5_Sichern", 52, "Loganzeige sichern"},
      {&ExportSeite::frm1_img5_Editor, "frm1_img5_Editor", 70, "An Texteditor übergeben"},
      {&ExportSeite::frm1_img5_Export, "frm1_img5_Export", 1, "Exportieren"},
      {&ExportSeite::frm1_img5_Schere, "frm1_img5_Schere", 62, "Anzeige löschen"},
      {&ExportSeite::frm1_img5_Hilfe, "frm1_img5_Hilfe", -kSymbolHilfe, "Online Hilfe"},
  };
  // Sets the symbol members through the table above and must run before their handlers are
  // attached. The positions are only initial, since Groesse lays the row out again.
  Bildreihe(this, &f, s, bilder, 630, 110);
  frm1_rtf5_Status = Neu<TRichEdit>(&f, s, "frm1_rtf5_Status", 8, 134, 780, 290);
  frm1_rtf5_Status->ReadOnly = true;
  frm1_rtf5_Status->ScrollBars = ssBoth;
  frm1_clb5_Optionen = Neu<TCheckListBox>(&f, s, "frm1_clb5_Optionen", 520, 134, 260, 90);
  // The order of these entries is tied to the flags array in the options handler: entry 1 belongs
  // to the first flag. Entry 0 is the heading.
  for (const char* o : {"     Optionen:", "Vor auslesen Statusanzeige leeren", "Nur reine Datensätze anzeigen",
                        "Mit Symbol Export immr TAB als Trenner", "In Statusanzeige Wortumbruch aktivieren"})
    frm1_clb5_Optionen->Items->Add(o);
  frm1_clb5_Optionen->Header[0] = true;
  frm1_clb5_Optionen->Visible = false;
  // 99 means not yet loaded; see the options handler.
  frm1_clb5_Optionen->Tag = 99;

  frm1_cb5_Tabelle->OnChange = [this](TObject* o) { frm1_cb5_TabelleChange(o); };
  frm1_btn5_Standard->OnClick = [this](TObject* o) { frm1_btn5_StandardClick(o); };
  frm1_ed5_Maske->OnKeyPress = [&f](TObject* o, char& k) { f.frm1_ed5_MaskeKeyPress(o, k); };
  frm1_ed5_Maske->OnChange = [&f](TObject* o) { f.frm1_ed5_MaskeChange(o); };
  frm1_img5_Sonderzeichen->OnClick = [&f](TObject* o) { f.frm1_MenuKonfig_OptSQLClick(o); };
  frm1_lbl5_Sonderzeichen->OnClick = [&f](TObject* o) { f.frm1_MenuKonfig_OptSQLClick(o); };
  frm1_cb5_Trenner->OnChange = [this](TObject* o) { frm1_cb5_TrennerChange(o); };
  frm1_img5_Information->OnClick = [this](TObject* o) { frm1_img5_InformationClick(o); };
  frm1_btn5_Export->OnClick = [this](TObject* o) { frm1_btn5_ExportClick(o); };
  frm1_img5_Optionen->OnClick = [this](TObject* o) { frm1_img5_OptionenClick(o); };
  frm1_clb5_Optionen->OnClickCheck = [this](TObject* o) { frm1_clb5_OptionenClickCheck(o); };
  frm1_img5_Warnung->OnClick = [this](TObject* o) { frm1_img5_WarnungClick(o); };
  frm1_img5_Export->OnClick = [this](TObject* o) { frm1_img5_ExportClick(o); };
  frm1_img5_Editor->OnClick = [this](TObject* o) { frm1_img5_EditorClick(o); };
  frm1_rtf5_Status->OnDblClick = [this](TObject* o) { frm1_img5_EditorClick(o); };
  frm1_img5_Sichern->OnClick = [this](TObject* o) { frm1_img5_SichernClick(o); };
  frm1_img5_Schere->OnClick = [this](TObject* o) { frm1_img5_SchereClick(o); };
  frm1_img5_Hilfe->OnClick = [this](TObject* o) { frm1_img5_HilfeClick(o); };
}

// Fits the page to the new size. With W 800 and H 600 the display is 760 by 428, the info panel
// 552 wide, the first symbol at 612 and the option list at 508. Display and panel then both end at
// 768.
void ExportSeite::Groesse(int W, int H) {
  // The height never falls below 100: at H 250 the difference would be 78, so 100 is used.
  frm1_rtf5_Status->SetBounds(8, 134, W - 40, H - 172 > 100 ? H - 172 : 100);
  frm1_pan5_Info->Width = W - 40 - 208;
  // Room for six symbols, 26 apart; the factor has to follow the number of symbols in the loop.
  int x = W - 32 - 6 * 26;
  for (TImage* i :
       {frm1_img5_Optionen, frm1_img5_Sichern, frm1_img5_Editor, frm1_img5_Export, frm1_img5_Schere, frm1_img5_Hilfe}) {
    i->Left = x;
    x += 26;
  }
  frm1_clb5_Optionen->Left = W - 32 - 260;
}

// Replaces the table name inside the mask and leaves the rest alone. A mask that cannot be split
// stays as it is, and the remaining steps are skipped as well.
void ExportSeite::frm1_cb5_TabelleChange(TObject*) {
  RunGuarded("TForm1::frm1_cb5_TabelleChange()", [&] {
    const String tabelle = frm1_cb5_Tabelle->Text;
    const String maske = Trim(frm1_ed5_Maske->Text());
    String vorne, hinten;
    if (!MaskeTeilen(maske, vorne, hinten)) return;
    frm1_ed5_Maske->Text = Trim(vorne + f_.zHochkomma + tabelle + f_.zHochkomma + hinten);
    frm1_btn5_Export->Enabled = true;
    frm1_lbl5_Sonderzeichen->Visible = !f_.zSonderAscii.empty();
  });
}

// Starts afresh with the first table and a plain statement, dropping any condition in the mask.
// Without tables nothing happens.
void ExportSeite::frm1_btn5_StandardClick(TObject*) {
  RunGuarded("TForm1::frm1_btn5_StandardClick()", [&] {
    if (frm1_cb5_Tabelle->Items->Count == 0) return;
    frm1_cb5_Tabelle->ItemIndex = 0;
    frm1_ed5_Maske->Text = "SELECT * FROM " + f_.zHochkomma + frm1_cb5_Tabelle->Text() + f_.zHochkomma;
    frm1_btn5_Export->Enabled = true;
  });
}

void ExportSeite::frm1_cb5_TrennerChange(TObject*) {
  // An index of -1 means no selection and must not overwrite the stored separator. The new value
  // applies to the next read and also to an export of lines already in the display.
  if (frm1_cb5_Trenner->ItemIndex >= 0) f_.zImportTrenn = frm1_cb5_Trenner->Text;
}

// Reads the statement into the display; the file itself is written by the export symbol. The order
// is clear, check, log the connection, connect, read.
void ExportSeite::frm1_btn5_ExportClick(TObject*) {
  RunGuarded("TForm1::frm1_btn5_ExportClick()", [&] {
    frm1_clb5_Optionen->Visible = false;
    TRichEdit* a = frm1_rtf5_Status;
    // Happens before the statement is checked, so a refused statement also leaves the display
    // empty. Without this option new lines are added below the old ones.
    if (f_.oExAnzgLoesch) a->Clear();
    const String tabelle = frm1_cb5_Tabelle->Text;
    String maske = Trim(frm1_ed5_Maske->Text());
    // The fallback is written into the field as well, so the user sees which statement was read.
    if (maske.empty()) {
      maske = "SELECT * FROM " + f_.zHochkomma + "adressen" + f_.zHochkomma;
      frm1_ed5_Maske->Text = maske;
    }
    maske = SQL_Korrektur(1, 0, maske, frm1_ed5_Maske);
    // One SELECT only, sent inside a read-only transaction (nurlesen.h).
    if (const String grund = NurLesenGrund(maske); !grund.empty()) {
      ShowMessage(NurLesenMeldung(grund, tabelle, f_.zHochkomma, f_.MaskeGefiltert(frm1_ed5_Maske, false)));
      return;
    }
    f_.MaskeGefiltert(frm1_ed5_Maske, true);
    // One value governs the opening lines, the read and the closing lines.
    const bool nurDaten = f_.oExNurDaten;
    if (!nurDaten) {
      Log5(a, 0, clBlue, " ");
      Log5(a, 100, clBlue, "\tLese Datenbankinformationen aus für Export...");
      Log5(a, 100, clNavy, "\tDB Bank\t" + f_.zDBTreiber);
      Log5(a, 100, clNavy, "\tDB Host\t" + f_.zDBHost);
      Log5(a, 100, clNavy, "\tDB Name\t" + f_.zDBName);
      Log5(a, 101, clNavy, "\tBenutzer\t" + f_.zDBBenutzer);
    }
    // The connection data is logged before this point, so the display shows which database was
    // meant even when connecting fails.
    if (!DB_ConnectPruefen(0)) return;
    frm1_btn5_Export->Enabled = false;
    Screen->Cursor = crHourGlass;
    frm1_pan5_Info->Hint = tabelle;
    frm1_pan5_Info->Caption = "Datenbank: " + f_.zDBName + "     Tabelle: " + tabelle + "     " + ZeitStempel(12, "");
    // The data lines are written even while detailed texts are suppressed; the statement and
    // count lines then are not.
    const String ergebnis = Auslesen(maske, f_.zImportTrenn, nurDaten, nurDaten || (f_.oKeineTexte && !f_.oDebug), a);
    // Added after the read because the note depends on the result; the caption set before stays in
    // front of it.
    frm1_pan5_Info->Caption = frm1_pan5_Info->Caption() + NurLesenGrenzeText(ergebnis);
    frm1_btn5_Export->Enabled = true;
    Screen->Cursor = crDefault;
    if (!nurDaten) {
      Log5(a, 0, clBlue, " ");
      Log5(a, 100, clBlue, "\tAuslesen der Datenbankinformationen für Export beendet.");
    }
  });
  // Runs after the early returns too, as they leave only the lambda.
  Screen->Cursor = crDefault;
  frm1_btn5_Export->Enabled = true;
}

void ExportSeite::frm1_img5_OptionenClick(TObject*) { OptionenUmschalten(frm1_clb5_Optionen); }

// Loads the list on the first run and stores it on every later one. Both ways end by applying the
// options to the display, the warning symbol and the title.
void ExportSeite::frm1_clb5_OptionenClickCheck(TObject*) {
  RunGuarded("TForm1::frm1_clb5_OptionenClickCheck()", [&] {
    TCheckListBox* l = frm1_clb5_Optionen;
    // Entry i of the list belongs to flags[i - 1], because the heading takes place 0. A new option
    // needs an entry, a flag and a higher loop limit.
    bool* flags[] = {&f_.oExAnzgLoesch, &f_.oExNurDaten, &f_.oExImmerTab, &f_.oExWordWrap};
    const int tag = l->Tag;
    l->Tag = 0;
    if (tag == 99) {
      // At start the separator list shows the stored separator, else its first item.
      l->Header[0] = true;
      // IndexOf gives -1 for a stored separator that is not in the list. The list then shows the
      // comma, while the stored value itself is not changed here.
      const int t = frm1_cb5_Trenner->Items->IndexOf(f_.zImportTrenn);
      frm1_cb5_Trenner->ItemIndex = t >= 0 ? t : 0;
    }
    for (int i = 1; i <= 4; ++i) {
      if (tag == 99)
        l->Checked[i] = *flags[i - 1];
      else
        *flags[i - 1] = l->Checked[i];
    }
    // Applied on loading as well, so the stored options take effect without a click.
    frm1_rtf5_Status->WordWrap = f_.oExWordWrap;
    frm1_img5_Warnung->Visible = f_.oExNurDaten;
    // Makes room for the warning symbol at 16: the title moves from 16 to 42 while it is visible.
    frm1_lbl5_Titel5->Left = f_.oExNurDaten ? 42 : 16;
  });
}

// Leads from the warning to its cause: entry 2 is the option that limits the display to data
// lines.
void ExportSeite::frm1_img5_WarnungClick(TObject*) {
  frm1_clb5_Optionen->ItemIndex = 2;
  frm1_clb5_Optionen->Visible = true;
  frm1_clb5_Optionen->BringToFront();
}

void ExportSeite::frm1_img5_InformationClick(TObject*) {
  Application->MessageBox("Besondere Trennzeichen:\r\rTAB\tTabulator", "Information", MB_OK | MB_ICONINFORMATION);
}

// Works on the display and does not read the database again, so it exports every matching data
// line there, including those of earlier reads that were not cleared.
void ExportSeite::frm1_img5_ExportClick(TObject*) {
  RunGuarded("TForm1::frm1_img5_ExportClick()", [&] {
    Screen->Cursor = crHourGlass;
    TStringList zeilen;
    ExportZeilen(*frm1_rtf5_Status->Lines, f_.zImportTrenn, f_.oExImmerTab, zeilen);
    if (f_.oDebug)
      for (int i = 0; i < std::min(3, static_cast<int>(zeilen.Count)); ++i)
        ShowMessage("Line " + IntToStr(i) + ":\r\r" + zeilen.Strings[i]);
    // The pipes of a "|"-separated line become the general export character (ExportID; 0 and 124
    // keep them), as the format writer's text mode turns them; nothing is quoted.
    const int id = f_.iExportID;
    // With the tab option on, ExportZeilen has already replaced the pipes, so there is nothing
    // left to turn.
    if (TrennZeichen(f_.zImportTrenn) == "|" && !f_.oExImmerTab && id != 0 && id != 124) {
      for (int i = 0; i < zeilen.Count; ++i) {
        String z = zeilen.Strings[i];
        // The closing pipe is dropped first, or the line would end in an extra empty column. With
        // character 59, "Index 0|7|Ulm|" becomes "Index 0;7;Ulm".
        if (z.ends_with("|")) z.pop_back();
        ErsetzeZeichen(z, "|", String(1, static_cast<char>(id)));
        zeilen.Strings[i] = z;
      }
    }
    // The name is fixed, so each export goes to the same file in the temp folder.
    const String datei = f_.zTempPfad + "Export.txt";
    ZeilenErsetzen(zeilen, datei);
    Screen->Cursor = crDefault;
    // The file is written in either case. If no program is set or it does not exist, both paths go
    // to ExportprogrammFehlt instead.
    if (!f_.zExportPrg.empty() && FileExists(f_.zExportPrg)) {
      SpawnRequest r;
      r.Argv = {f_.zExportPrg, datei};
      GetLauncher().Spawn(r);
    } else {
      ExportprogrammFehlt(f_.zExportPrg, datei);
    }
  });
  // Restores the cursor once more outside the lambda, in case the block ended before its own
  // reset.
  Screen->Cursor = crDefault;
}

// Hands over the display as it stands, log lines included, and not the extracted data lines. The
// file has to be saved before Exportieren receives its path.
void ExportSeite::frm1_img5_EditorClick(TObject*) {
  RunGuarded("TForm1::frm1_img5_EditorClick()", [&] {
    const String datei = f_.zTempPfad + "Export_Funktion_StatusExport.rtf";
    frm1_rtf5_Status->Lines->SaveToFile(datei);
    Exportieren(40, 0, "", datei);
  });
}

// Saves the display under a name chosen in the dialog; the suggestion is built from a time stamp
// and the chosen table.
void ExportSeite::frm1_img5_SichernClick(TObject*) {
  RunGuarded("TForm1::frm1_img5_SichernClick()", [&] {
    const String datei =
        DateiZumSichern(f_.frm1_dlgSichern, "DB Export sichern", f_.zTempPfad, "Exportdateien (rtf)|rtf",
                        ZeitStempel(10, "") + " Anzeige DB Export " + frm1_cb5_Tabelle->Text() + ".rtf");
    // An empty name means there is no target, so nothing is written or logged.
    if (datei.empty()) return;
    Screen->Cursor = crHourGlass;
    f_.frm1_tabReiter->ActivePage = f_.frm1_tabExport;
    frm1_rtf5_Status->Lines->SaveToFile(datei);
    Screen->Cursor = crDefault;
    ShowMessage("Aktuelle Anzeige DB Export in Datei gesichert.\r\r=> " + datei);
    // Logged only after saving, so the note appears in the display but not in the saved file.
    Log5(frm1_rtf5_Status, 0, clGray, " ");
    Log5(frm1_rtf5_Status, 100, clGray, "\tDB Export gesichert => " + datei);
  });
  Screen->Cursor = crDefault;
}

// Empties the display and with it the source of the export; the next export finds no data lines
// until something is read again.
void ExportSeite::frm1_img5_SchereClick(TObject*) { frm1_rtf5_Status->Clear(); }

void ExportSeite::frm1_img5_HilfeClick(TObject*) { HilfeFunktion(1, 0, "Reiter Aus DB exportieren", ""); }

}  // namespace dbeditor
