/*
 * Builds the template window in code and runs its frame and its first page, where device templates
 * are prepared. The constructor creates the pages and then connects the events. FormShow reads the
 * settings into z and starts a timer, whose single run fills the lists and resets the pages. The
 * first page sends its actions through the button frm5_btn1_Aktualisieren, whose Tag names the
 * job. The handlers share z, and FormClose writes it back to the settings file.
 */
#include "app/templates/vorlage.h"

#include <exception>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/farben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exportformate.h"
#include "app/reports/exporttext.h"
#include "app/reports/programmzugriff.h"
#include "app/search/bauteile.h"
#include "app/search/host.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// Null until the form has been created and assigned; VorlagenOeffnen does nothing in that state.
TForm5* velorin6::Form5 = nullptr;

namespace {

TLabel* Schrift(TForm5* f, TWinControl* p, const char* name, const char* text, int x, int y, int w = 300) {
  auto* l = bau::Neu<TLabel>(f, p, name, x, y, w, 14);
  l->Caption = text;
  return l;
}

using suchbau::Knopf;

// The options of the first page stand in a column right of the two lists, as wide as the page
// leaves them at the window's least width.
TCheckBox* Kasten(TForm5* f, TWinControl* p, const char* name, const char* text, int x, int y) {
  auto* c = bau::Neu<TCheckBox>(f, p, name, x, y, 224, 17);
  c->Caption = text;
  return c;
}

// Starts hidden, since it lies over other controls of its page. The header colours are meant for
// the title that the callers add as entry 0.
TCheckListBox* Optionsliste(TForm5* f, TWinControl* p, const char* name, int x, int y, int w, int h) {
  auto* c = bau::Neu<TCheckListBox>(f, p, name, x, y, w, h);
  c->Visible = false;
  c->HeaderBackgroundColor = farbe::kRauchweiss;
  c->HeaderColor = clNavy;
  return c;
}

// Without word wrap each message stays on one line, and long ones are reached with the horizontal
// scroll bar.
TRichEdit* Statusfeld(TForm5* f, TWinControl* p, const char* name) {
  auto* r = bau::Neu<TRichEdit>(f, p, name);
  r->Align = alClient;
  r->ReadOnly = true;
  r->WordWrap = false;
  r->ScrollBars = ssBoth;
  return r;
}

}  // namespace

TForm5::TForm5(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form5";
  Caption = "Templateverwaltung";
  BorderIcons = TBorderIcons() << biSystemMenu << biMaximize;
  KeyPreview = true;
  Font->Name = "Arial";
  Font->Size = 8;
  ClientWidth = 900;
  ClientHeight = 600;

  frm5_tabAuswahl = bau::Neu<TPageControl>(this, this, "frm5_tabAuswahl", 8, 8, 845, 515);
  // The tabs are painted by frm5_tabAuswahlDrawTab. The symbol list is optional, and without it
  // the tabs show their captions only.
  frm5_tabAuswahl->OwnerDraw = true;
  frm5_tabAuswahl->TabHeight = 24;
  frm5_tabAuswahl->TabWidth = 200;
  if (TImageList* symbole = Program() ? Program()->Symbols() : nullptr) frm5_tabAuswahl->Images = symbole;
  // Each entry holds the address of a member pointer, through which the loop stores the new sheet.
  // The order fixes the page numbers 0 to 2 that VorlagenOeffnen passes on.
  const struct {
    TTabSheet** seite;
    const char* name;
    const char* text;
    int bild;
  } seiten[] = {{&frm5_tabGeraetFile, "frm5_tabGeraetFile", "Gerätetemplate vorbereiten", 70},
                {&frm5_tabGeraetImport, "frm5_tabGeraetImport", "Gerätetemplate importieren", 23},
                {&frm5_tabImport, "frm5_tabImport", "Fremddaten importieren", 108}};
  for (const auto& s : seiten) {
    *s.seite = bau::Neu<TTabSheet>(this, nullptr, s.name);
    (*s.seite)->PageControl = frm5_tabAuswahl;
    (*s.seite)->Caption = s.text;
    (*s.seite)->ImageIndex = s.bild;
  }
  frm5_proBalken = bau::Neu<TProgressBar>(this, this, "frm5_proBalken", 858, 32, 16, 490);
  frm5_proBalken->Visible = false;
  frm5_btnOrdner = Knopf(this, this, "frm5_btnOrdner", "Templateordner...", 590, 530, 120);
  frm5_btnBeenden = Knopf(this, this, "frm5_btnBeenden", "Beenden", 720, 530, 120);
  // Cancel makes the Escape key press this button, so Escape also runs through
  // frm5_btnBeendenClick with its question.
  frm5_btnBeenden->Cancel = true;
  frm5_stbStatus = bau::Neu<TStatusBar>(this, this, "frm5_stbStatus");
  frm5_stbStatus->SimplePanel = true;
  frm5_stbStatus->Align = alBottom;
  frm5_tmrStart = bau::Neu<TTimer>(this, nullptr, "frm5_tmrStart");
  // Stays off until FormShow starts it. The delay of 250 milliseconds lets the window appear
  // before the lists are filled.
  frm5_tmrStart->Enabled = false;
  frm5_tmrStart->Interval = 250;

  // The page builders need the sheets created above, and EreignisseVerbinden needs the controls of
  // all three pages, as it assigns through their pointers. This order has to stay.
  SeiteNullBauen();
  SeiteEinsBauen();
  SeiteZweiBauen();
  EreignisseVerbinden();
}

void TForm5::SeiteNullBauen() {
  TTabSheet* p = frm5_tabGeraetFile;
  frm5_lbl1_Felder = Schrift(this, p, "frm5_lbl1_Felder", "Felder für die Templatevorlage:", 16, 12, 230);
  // The two titles keep their room: sized to their text they end a pixel short of it on screen.
  frm5_lbl1_Felder->AutoSize = false;
  frm5_lbl1_Felder->Width = 230;
  frm5_clb1_Felder = bau::Neu<TCheckListBox>(this, p, "frm5_clb1_Felder", 16, 30, 230, 290);
  frm5_clb1_Felder->HeaderBackgroundColor = farbe::kRauchweiss;
  frm5_clb1_Felder->HeaderColor = clNavy;
  frm5_img1_FelderAlle =
      kit::NeuesSymbol(this, p, "frm5_img1_FelderAlle", 250, 30, 63, "Alle Felder markieren", {}, {.Groesse = 18});
  frm5_img1_FelderAufheben = kit::NeuesSymbol(this, p, "frm5_img1_FelderAufheben", 250, 52, 64,
                                              "Alle Feldermarkierungen aufheben", {}, {.Groesse = 18});
  frm5_lbl1_5 = Schrift(this, p, "frm5_lbl1_5", "Listenauswahl (0):", 276, 12, 190);
  frm5_lb1_Auswahl = bau::Neu<TListBox>(this, p, "frm5_lb1_Auswahl", 276, 30, 190, 290);
  // The entries are whole lines of the form "|name|mask|"; the drawing handler shows only the
  // name.
  frm5_lb1_Auswahl->Style = lbOwnerDrawFixed;
  // As each line begins with "|" and the name, the list is ordered by name. A newly added set
  // lands at its sorted place, so its index cannot be assumed to be the last.
  frm5_lb1_Auswahl->Sorted = true;
  frm5_lb1_Auswahl->ItemHeight = 16;
  frm5_img1_Sichern =
      kit::NeuesSymbol(this, p, "frm5_img1_Sichern", 470, 30, 100, "Templatevorlage sichern", {}, {.Groesse = 18});
  frm5_img1_Loeschen =
      kit::NeuesSymbol(this, p, "frm5_img1_Loeschen", 470, 52, 61, "Templatevorlage löschen", {}, {.Groesse = 18});
  frm5_img1_Laden =
      kit::NeuesSymbol(this, p, "frm5_img1_Laden", 470, 74, 70, "Persönliches Menü laden", {}, {.Groesse = 18});
  frm5_chk1_Feldnamen = Kasten(this, p, "frm5_chk1_Feldnamen", "Feldnamen einsetzen (statt aktuelle Titel)", 500, 30);
  frm5_chk1_Tabulator = Kasten(this, p, "frm5_chk1_Tabulator", "Tabulator vor Eingabezeichen (=)  setzen", 500, 52);
  frm5_chk1_FileZeit = Kasten(this, p, "frm5_chk1_FileZeit", "Templatedateiname mit Zeitstempel", 500, 74);
  frm5_chk1_FileOpen = Kasten(this, p, "frm5_chk1_FileOpen", "Nach Erzeugen Templatedatei öffnen", 500, 96);
  frm5_chk1_FileExport = Kasten(this, p, "frm5_chk1_FileExport", "Öffnen mit Exportprogramm", 500, 118);
  frm5_btn1_ListeAkt = Knopf(this, p, "frm5_btn1_ListeAkt", "Templatevorlage erzeugen", 500, 150, 180);
  frm5_btn1_Aktualisieren = Knopf(this, p, "frm5_btn1_Aktualisieren", "Pseudo aktualisieren", 500, 180, 180);
  // The button works while hidden: other controls set its Tag and call its handler. FormShow makes
  // it visible in debug mode only.
  frm5_btn1_Aktualisieren->Visible = false;
  frm5_lbl1_Option1 = Schrift(this, p, "frm5_lbl1_Option1", "Ordner für Templatedateien:", 16, 336, 200);
  // The hand shows that the label can be clicked; it opens the folder.
  frm5_lbl1_Option1->Cursor = crHandPoint;
  frm5_lbl1_Option1->AutoSize = false;
  frm5_lbl1_Option1->Width = 200;
  frm5_ed1_OrdnerZ = bau::Neu<TEdit>(this, p, "frm5_ed1_OrdnerZ", 16, 354, 540, 21);
  // The path is changed through the folder icon, not by typing, so that z.TempPfad and the shown
  // text stay alike. The hint gives the full path when the field is too narrow.
  frm5_ed1_OrdnerZ->ReadOnly = true;
  frm5_ed1_OrdnerZ->ShowHint = true;
  frm5_img1_Ordner =
      kit::NeuesSymbol(this, p, "frm5_img1_Ordner", 560, 355, 30, "Ordner auswählen", {}, {.Groesse = 18});
  frm5_img1_Hilfe = kit::NeuesSymbol(this, p, "frm5_img1_Hilfe", 800, 4, 58, "Online Hilfe", {}, {.Groesse = 18});
}

// The positions of the controls here and on the other pages are start values. FormResize moves and
// stretches those that follow the window.
void TForm5::SeiteEinsBauen() {
  TTabSheet* p = frm5_tabGeraetImport;
  frm5_lbl2_Datei = Schrift(this, p, "frm5_lbl2_Datei", "Templatedatei(en):", 16, 12);
  frm5_ed2_Datei = bau::Neu<TEdit>(this, p, "frm5_ed2_Datei", 16, 30, 690, 21);
  frm5_ed2_Datei->ShowHint = true;
  frm5_img2_Auswahl =
      kit::NeuesSymbol(this, p, "frm5_img2_Auswahl", 710, 31, 30, "Templatevorlage auswählen", {}, {.Groesse = 18});
  frm5_lbl2_Anzahl = Schrift(this, p, "frm5_lbl2_Anzahl", "", 680, 12, 60);
  frm5_img2_OrdnerTemplate =
      kit::NeuesSymbol(this, p, "frm5_img2_OrdnerTemplate", 734, 31, 107, "Templateordner zeigen", {}, {.Groesse = 18});
  frm5_img2_Hilfe = kit::NeuesSymbol(this, p, "frm5_img2_Hilfe", 800, 4, 58, "Online Hilfe", {}, {.Groesse = 18});
  frm5_btn2_Einlesen = Knopf(this, p, "frm5_btn2_Einlesen", "Datei(en) einlesen", 16, 60);
  frm5_btn2_Import = Knopf(this, p, "frm5_btn2_Import", "Gerätedaten importieren", 176, 60);
  frm5_btn2_MultiDatei = Knopf(this, p, "frm5_btn2_MultiDatei", "Multidateien lesen", 336, 60, 120);
  frm5_btn2_MultiDatei->Visible = false;
  frm5_btn2_AdvancedIP = Knopf(this, p, "frm5_btn2_AdvancedIP", "Adv.IP Scanner lesen", 466, 60, 120);
  frm5_btn2_AdvancedIP->Visible = false;
  frm5_img2_OptionScanN = kit::NeuesSymbol(this, p, "frm5_img2_OptionScanN", 600, 63, 91,
                                           "Optionen einstellen für Ternwick Zarazuderud", {}, {.Groesse = 18});
  frm5_img2_OptionScanA = kit::NeuesSymbol(this, p, "frm5_img2_OptionScanA", 624, 63, 91,
                                           "Optionen einstellen für Advanced IP Scanner", {}, {.Groesse = 18});
  frm5_lbl2_Geraet = Schrift(this, p, "frm5_lbl2_Geraet", "", 16, 94, 400);
  frm5_lbl2_Geraet->Font->Style = TFontStyles() << fsBold;
  frm5_lbl2_MultiDatei = Schrift(this, p, "frm5_lbl2_MultiDatei", "", 420, 94, 400);
  frm5_lbl2_MultiDatei->Visible = false;
  frm5_clb2_Datei = bau::Neu<TCheckListBox>(this, p, "frm5_clb2_Datei", 16, 112, 760, 150);
  frm5_img2_FelderAlle =
      kit::NeuesSymbol(this, p, "frm5_img2_FelderAlle", 780, 112, 63, "Alle Felder markieren", {}, {.Groesse = 18});
  frm5_img2_FelderAufheben = kit::NeuesSymbol(this, p, "frm5_img2_FelderAufheben", 780, 134, 64,
                                              "Alle Feldermarkierungen aufheben", {}, {.Groesse = 18});
  frm5_img2_Editor = kit::NeuesSymbol(this, p, "frm5_img2_Editor", 780, 156, 15,
                                      "Templatedaten anzeigen und bearbeiten", {}, {.Groesse = 18});
  frm5_img2_ExportR = kit::NeuesSymbol(this, p, "frm5_img2_ExportR", 780, 270, 109, "Exportieren", {}, {.Groesse = 18});
  auto* panel = bau::Neu<TPanel>(this, p, "frm5_pan2_Status", 16, 270, 760, 200);
  frm5_rtf2_Status = Statusfeld(this, panel, "frm5_rtf2_Status");
  // Both option lists start at the same spot and stay hidden until one is wanted.
  frm5_chk2_OptsScanN = Optionsliste(this, p, "frm5_chk2_OptsScanN", 420, 90, 225, 330);
  frm5_chk2_OptsScanA = Optionsliste(this, p, "frm5_chk2_OptsScanA", 420, 90, 200, 330);
  // The title takes index 0, so the twenty lines after it have their field number as index. "10
  // MAC Adresse" is entry 10.
  for (TCheckListBox* c : {frm5_chk2_OptsScanN, frm5_chk2_OptsScanA}) {
    c->Items->Add(c == frm5_chk2_OptsScanN ? "     Optionen für TW-Zarazuderud:"
                                           : "     Optionen für Advanced IP Scanner:");
    for (int i = 1; i <= 20; ++i) {
      // The number always has two digits. A field without a name shows only a dash, such as "02
      // -".
      String t = Format("%2.2d", i) + (i == 1    ? " Gerätename"
                                       : i == 10 ? " MAC Adresse"
                                       : i == 12 ? " IP Adresse"
                                       : i == 20 ? " Bemerkung"
                                       : i == 14 ? " - "
                                                 : " -");
      c->Items->Add(t);
    }
  }
  frm5_dlgEinladen = bau::Neu<TOpenDialog>(this, nullptr, "frm5_dlgEinladen");
  frm5_dlgEinladen->Title = "Templatedateien laden";
  frm5_dlgEinladen->DefaultExt = "*.txt";
  frm5_dlgEinladen->Filter = "Templatedateien|*Template*.txt|Textdateien (TXT)|*.txt|Alle Dateien|*.*";
  // Several files may be chosen at once here, unlike in the dialog of the third page.
  frm5_dlgEinladen->Options = TOpenOptions() << ofAllowMultiSelect << ofPathMustExist << ofFileMustExist;
}

void TForm5::SeiteZweiBauen() {
  TTabSheet* p = frm5_tabImport;
  frm5_lbl3_Datei = Schrift(this, p, "frm5_lbl3_Datei", "Importdatei:", 16, 12);
  frm5_ed3_Datei = bau::Neu<TEdit>(this, p, "frm5_ed3_Datei", 16, 30, 690, 21);
  frm5_ed3_Datei->ShowHint = true;
  frm5_img3_Auswahl =
      kit::NeuesSymbol(this, p, "frm5_img3_Auswahl", 710, 31, 30, "Templatedatei auswählen", {}, {.Groesse = 18});
  frm5_lbl3_Anzahl = Schrift(this, p, "frm5_lbl3_Anzahl", "0", 680, 12, 60);
  frm5_img3_Hilfe = kit::NeuesSymbol(this, p, "frm5_img3_Hilfe", 800, 4, 58, "Online Hilfe", {}, {.Groesse = 18});
  frm5_btn3_Einlesen = Knopf(this, p, "frm5_btn3_Einlesen", "Datei einlesen", 16, 60);
  frm5_btn3_Import = Knopf(this, p, "frm5_btn3_Import", "Gerätedaten importieren", 176, 60);
  frm5_img3_Optionen = kit::NeuesSymbol(this, p, "frm5_img3_Optionen", 340, 63, 91, "Optionen", {}, {.Groesse = 18});
  frm5_img3_Sortieren = kit::NeuesSymbol(this, p, "frm5_img3_Sortieren", 364, 63, 32, "Spalten zuordnen (Reihenfolge)",
                                         {}, {.Groesse = 18});
  frm5_img3_ExportG = kit::NeuesSymbol(this, p, "frm5_img3_ExportG", 388, 63, 109, "Exportieren", {}, {.Groesse = 18});
  frm5_img3_HTML = kit::NeuesSymbol(this, p, "frm5_img3_HTML", 412, 63, 117, "HTML Dokument", {}, {.Groesse = 18});
  frm5_lbl3_AktEinlesen = Schrift(this, p, "frm5_lbl3_AktEinlesen", "", 440, 66, 360);
  frm5_grd3_GListe = bau::Neu<TStringGrid>(this, p, "frm5_grd3_GListe", 16, 94, 760, 220);
  // Matches the number of fields that Felderzahl assumes when there is no host.
  frm5_grd3_GListe->ColCount = 55;
  // One title row and one data row: a grid needs at least one row beyond its fixed ones, so an
  // empty list keeps a blank row.
  frm5_grd3_GListe->RowCount = 2;
  frm5_grd3_GListe->FixedCols = 0;
  frm5_grd3_GListe->FixedRows = 1;
  frm5_grd3_GListe->DefaultRowHeight = 16;
  // The grid paints nothing by itself; each cell depends on frm5_grd3_GListeDrawCell.
  frm5_grd3_GListe->DefaultDrawing = false;
  frm5_pan3_Status = bau::Neu<TPanel>(this, p, "frm5_pan3_Status", 16, 320, 760, 150);
  frm5_rtf3_Status = Statusfeld(this, frm5_pan3_Status, "frm5_rtf3_Status");
  frm5_img3_ExportR = kit::NeuesSymbol(this, p, "frm5_img3_ExportR", 780, 320, 109, "Exportieren", {}, {.Groesse = 18});
  // The title is entry 0, which gives the three options the indexes 1 to 3. Reordering the texts
  // would change which option an index means.
  frm5_chk3_Optionen = Optionsliste(this, p, "frm5_chk3_Optionen", 340, 84, 260, 80);
  for (const char* t : {"     Optionen:", "Importdatei enthält Titelzeile", "Vorhandene Geräte ignorieren",
                        "Sicherheitsabfrage beim Importieren"})
    frm5_chk3_Optionen->Items->Add(t);

  // The panel covers the grid and the buttons of the page while columns are being assigned, and
  // stays hidden otherwise.
  frm5_pan3_Sortierung = bau::Neu<TPanel>(this, p, "frm5_pan3_Sortierung", 15, 8, 620, 440);
  frm5_pan3_Sortierung->Visible = false;
  TPanel* s = frm5_pan3_Sortierung;
  frm5_lb3_Standard = bau::Neu<TListBox>(this, s, "frm5_lb3_Standard", 8, 36, 290, 395);
  frm5_lb3_Sortiert = bau::Neu<TListBox>(this, s, "frm5_lb3_Sortiert", 304, 36, 290, 395);
  for (TListBox* l : {frm5_lb3_Standard, frm5_lb3_Sortiert}) {
    l->Style = lbOwnerDrawFixed;
    l->ItemHeight = 16;
  }
  frm5_lb3_Standard->Color = farbe::kBlassgruen;
  // With dmAutomatic a press of the mouse starts the drag and fires OnStartDrag without further
  // code. Only the right list can be dragged; the left one keeps the standard order for
  // comparison.
  frm5_lb3_Sortiert->DragMode = dmAutomatic;
  frm5_img3_Standard = kit::NeuesSymbol(this, s, "frm5_img3_Standard", 8, 8, 89,
                                        "Standardsortierung 1,2,3... einstellen", {}, {.Groesse = 18});
  frm5_img3_OK = kit::NeuesSymbol(this, s, "frm5_img3_OK", 32, 8, 63, "Sortierung übernehmen", {}, {.Groesse = 18});
  frm5_img3_Cancel = kit::NeuesSymbol(this, s, "frm5_img3_Cancel", 56, 8, 64, "Beenden", {}, {.Groesse = 18});
  frm5_btn3_Aktuell = Knopf(this, s, "frm5_btn3_Aktuell", "Aktualisieren", 90, 6, 100);
  frm5_btn3_Aktuell->Visible = false;
  // The two labels belong to the debug display and are switched on in FormShow.
  frm5_lblK_iLast1 = Schrift(this, s, "frm5_lblK_iLast1", "iLast1: -1", 200, 12, 80);
  frm5_lblK_iLast2 = Schrift(this, s, "frm5_lblK_iLast2", "iLast2: -1", 290, 12, 80);
  frm5_lblK_iLast1->Visible = false;
  frm5_lblK_iLast2->Visible = false;

  frm5_dlgEinladen1 = bau::Neu<TOpenDialog>(this, nullptr, "frm5_dlgEinladen1");
  frm5_dlgEinladen1->Title = "Sonstige Daten importieren";
  frm5_dlgEinladen1->DefaultExt = "*.txt";
  // The filter's parts are joined by "|", so the separator "|" of the data files is named in words.
  frm5_dlgEinladen1->Filter =
      "Textdateien - Trenner = TAB|*.txt|CSV Dateien - Trenner = ;|*.csv|Datendateien - Trenner = senkrechter "
      "Strich|*.dat|"
      "Alle Dateien|*.*";
  // One file at a time, which must exist.
  frm5_dlgEinladen1->Options = TOpenOptions() << ofPathMustExist << ofFileMustExist;
}

// Runs once, at the end of the constructor. A control created later would have to be connected on
// its own.
void TForm5::EreignisseVerbinden() {
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm5_tmrStart->OnTimer = [this](TObject* s) { frm5_tmrStartTimer(s); };
  frm5_tabAuswahl->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm5_tabAuswahlDrawTab(c, i, r, a);
  };
  frm5_btnBeenden->OnClick = [this](TObject* s) { frm5_btnBeendenClick(s); };
  // Label, icon and button open the same folder, as does a double click on the path.
  for (TControl* c : std::initializer_list<TControl*>{frm5_lbl1_Option1, frm5_img2_OrdnerTemplate, frm5_btnOrdner})
    c->OnClick = [this](TObject* s) { frm5_OrdnerZeigen(s); };
  frm5_ed1_OrdnerZ->OnDblClick = [this](TObject* s) { frm5_OrdnerZeigen(s); };
  // Page 0.
  frm5_btn1_Aktualisieren->OnClick = [this](TObject* s) { frm5_btn1_AktualisierenClick(s); };
  // The icons have no handlers of their own: each puts its job into the Tag and calls the handler
  // of the hidden button. 1 marks all fields, 2 clears them, 11 saves a set and 12 deletes one.
  const struct {
    TImage* bild;
    int modus;
  } modi[] = {
      {frm5_img1_FelderAlle, 1}, {frm5_img1_FelderAufheben, 2}, {frm5_img1_Sichern, 11}, {frm5_img1_Loeschen, 12}};
  for (const auto& m : modi) {
    // The lambda needs its own copy, because the array is gone by the time somebody clicks.
    const int modus = m.modus;
    m.bild->OnClick = [this, modus](TObject*) {
      frm5_btn1_Aktualisieren->Tag = modus;
      frm5_btn1_AktualisierenClick(frm5_btn1_Aktualisieren);
    };
  }
  frm5_clb1_Felder->OnClickCheck = [this](TObject* s) { frm5_clb1_FelderClickCheck(s); };
  frm5_lb1_Auswahl->OnClick = [this](TObject* s) { frm5_lb1_AuswahlClick(s); };
  frm5_lb1_Auswahl->OnDblClick = [this](TObject*) {
    frm5_btn1_Aktualisieren->Tag = 0;
    frm5_btn1_AktualisierenClick(frm5_btn1_Aktualisieren);
  };
  frm5_lb1_Auswahl->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm5_lb1_AuswahlDrawItem(c, i, r, st);
  };
  frm5_img1_Laden->OnClick = [this](TObject* s) { frm5_img1_LadenClick(s); };
  frm5_btn1_ListeAkt->OnClick = [this](TObject* s) { frm5_btn1_ListeAktClick(s); };
  frm5_img1_Ordner->OnClick = [this](TObject* s) { frm5_img1_OrdnerClick(s); };
  // One handler serves all five boxes and tells them apart by Sender.
  for (TCheckBox* c :
       {frm5_chk1_Feldnamen, frm5_chk1_Tabulator, frm5_chk1_FileZeit, frm5_chk1_FileOpen, frm5_chk1_FileExport})
    c->OnClick = [this](TObject* s) { frm5_chk1_OptionClick(s); };
  const struct {
    TImage* bild;
    const char* thema;
  } hilfen[] = {{frm5_img1_Hilfe, "Dialog Templates - Gerätetemplate vorbereiten"},
                {frm5_img2_Hilfe, "Dialog Templates - Gerätetemplate importieren"},
                {frm5_img3_Hilfe, "Dialog Templates - Fremddaten importieren"}};
  for (const auto& h : hilfen) {
    // Copied into a String that the lambda owns, for the same reason as the mode above.
    const String thema = h.thema;
    h.bild->OnClick = [thema](TObject*) { HilfeFunktion(1, 0, thema, ""); };
  }
  // Page 1.
  frm5_img2_Auswahl->OnClick = [this](TObject* s) { frm5_img2_AuswahlClick(s); };
  frm5_ed2_Datei->OnChange = [this](TObject* s) { frm5_ed2_DateiChange(s); };
  frm5_btn2_Einlesen->OnClick = [this](TObject* s) { frm5_btn2_EinlesenClick(s); };
  frm5_btn2_MultiDatei->OnClick = [this](TObject* s) { frm5_btn2_MultiDateiClick(s); };
  frm5_btn2_AdvancedIP->OnClick = [this](TObject* s) { frm5_btn2_AdvancedIPClick(s); };
  // While a reader imports its rows the button reads "Abbrechen" and stops the run.
  frm5_btn2_Import->OnClick = [this](TObject* s) {
    if (zLaufGeprueft)
      zAbbruch = true;
    else
      frm5_btn2_ImportClick(s);
  };
  frm5_chk2_OptsScanN->OnClickCheck = [this](TObject* s) { frm5_chk2_OptsScanNClickCheck(s); };
  frm5_chk2_OptsScanA->OnClickCheck = [this](TObject* s) { frm5_chk2_OptsScanAClickCheck(s); };
  // Both option icons share one handler, which has to look at its sender to know the list.
  frm5_img2_OptionScanN->OnClick = [this](TObject* s) { frm5_img2_OptionScanClick(s); };
  frm5_img2_OptionScanA->OnClick = [this](TObject* s) { frm5_img2_OptionScanClick(s); };
  frm5_img2_FelderAlle->OnClick = [this](TObject* s) { frm5_img2_FelderAlleClick(s); };
  frm5_img2_FelderAufheben->OnClick = [this](TObject* s) { frm5_img2_FelderAufhebenClick(s); };
  frm5_clb2_Datei->OnClickCheck = [this](TObject* s) { frm5_clb2_DateiClickCheck(s); };
  frm5_img2_Editor->OnClick = [this](TObject* s) { frm5_img2_EditorClick(s); };
  frm5_img2_ExportR->OnClick = [this](TObject*) {
    RunGuarded("TForm5::frm5_img2_ExportRClick()",
               [&] { Exportieren(4, 40, 0, "Templatevorlage", "", frm5_rtf2_Status); });
  };
  // Page 2.
  frm5_img3_Auswahl->OnClick = [this](TObject* s) { frm5_img3_AuswahlClickClick(s); };
  frm5_ed3_Datei->OnChange = [this](TObject* s) { frm5_ed3_DateiChange(s); };
  frm5_btn3_Einlesen->OnClick = [this](TObject* s) { frm5_btn3_EinlesenClick(s); };
  frm5_img3_Optionen->OnClick = [this](TObject* s) { frm5_img3_OptionenClick(s); };
  frm5_chk3_Optionen->OnClickCheck = [this](TObject* s) { frm5_chk3_OptionenClickCheck(s); };
  frm5_img3_Sortieren->OnClick = [this](TObject* s) { frm5_img3_SortierenClick(s); };
  frm5_img3_Standard->OnClick = [this](TObject* s) { frm5_img3_StandardClick(s); };
  frm5_btn3_Aktuell->OnClick = [this](TObject* s) { frm5_btn3_AktuellClick(s); };
  frm5_img3_OK->OnClick = [this](TObject* s) { frm5_img3_OKClick(s); };
  frm5_img3_Cancel->OnClick = [this](TObject* s) { frm5_img3_CancelClick(s); };
  // The last argument is a reference: through it the handler tells whether the list accepts the
  // drop.
  frm5_lb3_Sortiert->OnDragOver = [this](TObject* s, TObject* q, int x, int y, TDragState st, bool& a) {
    frm5_lb3_SortiertDragOver(s, q, x, y, st, a);
  };
  frm5_lb3_Sortiert->OnStartDrag = [this](TObject* s) { frm5_lb3_SortiertStartDrag(s); };
  frm5_lb3_Sortiert->OnEndDrag = [this](TObject* s, TObject* t, int x, int y) { frm5_lb3_SortiertEndDrag(s, t, x, y); };
  for (TListBox* l : {frm5_lb3_Standard, frm5_lb3_Sortiert})
    l->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) { frm5_lb3_ListeDrawItem(c, i, r, st); };
  frm5_grd3_GListe->OnDrawCell = [this](TObject* s, int c, int r, TRect& rect, TGridDrawState st) {
    frm5_grd3_GListeDrawCell(s, c, r, rect, st);
  };
  frm5_btn3_Import->OnClick = [this](TObject* s) { frm5_btn3_ImportClick(s); };
  frm5_img3_ExportG->OnClick = [this](TObject*) {
    RunGuarded("TForm5::frm5_img3_ExportGClick()", [&] { Exportieren(1, 1, 0, "Geräteliste", "", frm5_grd3_GListe); });
  };
  frm5_img3_HTML->OnClick = [this](TObject*) {
    RunGuarded("TForm5::frm5_img3_HTMLClick()", [&] { Exportieren(1, 30, 0, "Geräteliste", "", frm5_grd3_GListe); });
  };
  frm5_img3_ExportR->OnClick = [this](TObject*) {
    RunGuarded("TForm5::frm5_img3_ExportRClick()",
               [&] { Exportieren(4, 40, 0, "Importdateivorlage", "", frm5_rtf3_Status); });
  };
}

// ---- The window ---------------------------------------------------------------------------------

int TForm5::Felderzahl() const {
  // The host knows the number of device fields; 55 stands in when there is none.
  SuchHost* h = Suchhost();
  return h ? h->Geraetefelder() : 55;
}

String TForm5::Titel() const { return ProgrammLesen().TGeraete; }

String TForm5::SetsDatei() const {
  // The saved sets live below the program folder. Without a main window the result is empty, and
  // callers find no file to load.
  ProgramWindow* f = Program();
  return f ? IncludeTrailingPathDelimiter(f->zProgPfad) + "Kunde/Konfiguration/Templatevorlagen.txt" : String();
}

void TForm5::FormShow(TObject*) {
  RunGuarded("TForm5::FormShow()", [&] {
    const ProgrammDaten p = ProgrammLesen();
    ProgramWindow* f = Program();
    TIniFile ini(p.KundeIni);
    const char* s = "Template";
    // The position has defaults of its own, so a first start without saved values still gets a
    // usable window.
    z.KoordX = ini.ReadInteger(s, "KoordX", 10);
    z.KoordY = ini.ReadInteger(s, "KoordY", 10);
    z.KoordB = ini.ReadInteger(s, "KoordB", 400);
    z.KoordH = ini.ReadInteger(s, "KoordH", 400);
    einstellung::Lesen(ini, z, vorlage::Einstellungen());
    // Read apart from the settings table, because its default depends on the program folder.
    z.TempPfad =
        ini.ReadString(s, "TempPfad", (f ? IncludeTrailingPathDelimiter(f->zProgPfad) : String()) + "Templates/");
    // FensterPlatzieren works on copies, so z keeps the values as read. The limits 800 and 500 are
    // the ones FormResize enforces too.
    int x = z.KoordX, y = z.KoordY, b = z.KoordB, h = z.KoordH;
    FensterPlatzieren(this, x, y, b, h, 800, 500);
    // With a Tag below 2 the main window is locked while the dialog is open. FormClose unlocks it
    // again whatever the Tag is.
    if (Tag < 2 && suchbau::Hauptform()) suchbau::Hauptform()->Enabled = false;
    frm5_chk2_OptsScanA->Visible = false;
    frm5_chk2_OptsScanN->Visible = false;
    // Setting a box can fire its click handler, which writes the same value back to z.
    frm5_chk1_Feldnamen->Checked = z.Feldnamen;
    frm5_chk1_Tabulator->Checked = z.Tabulator;
    frm5_chk1_FileZeit->Checked = z.DateiZeit;
    frm5_chk1_FileOpen->Checked = z.DateiOpen;
    frm5_chk1_FileExport->Checked = z.DateiExport;
    const bool debug = p.Debug;
    for (TControl* c :
         std::initializer_list<TControl*>{frm5_btn1_Aktualisieren, frm5_btn2_MultiDatei, frm5_lbl2_MultiDatei,
                                          frm5_btn3_Aktuell, frm5_lblK_iLast1, frm5_lblK_iLast2})
      c->Visible = debug;
    // The Tag of the page control carries the page wanted by VorlagenOeffnen. A value outside 0 to
    // 2 opens page 0.
    const int seite = frm5_tabAuswahl->Tag;
    frm5_tabAuswahl->ActivePageIndex = seite >= 0 && seite <= 2 ? seite : 0;
    // The lists and the check of the folder follow in frm5_tmrStartTimer, when the window is
    // already up.
    frm5_tmrStart->Enabled = true;
  });
}

void TForm5::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm5::FormClose()", [&] {
    Screen->Cursor = crHourGlass;
    const ProgrammDaten p = ProgrammLesen();
    try {
      // A read-only settings file gets its owner's write bit back.
      if (FileExists(p.KundeIni)) FileSetAttr(p.KundeIni, 0);
      TIniFile ini(p.KundeIni);
      const char* s = "Template";
      // Position and size are stored only if the program option asks for it; folder and options
      // are stored every time.
      if (p.Koordinaten) {
        ini.WriteInteger(s, "KoordX", Left);
        ini.WriteInteger(s, "KoordY", Top);
        ini.WriteInteger(s, "KoordB", Width);
        ini.WriteInteger(s, "KoordH", Height);
      }
      ini.WriteString(s, "TempPfad", z.TempPfad);
      einstellung::Schreiben(ini, z, vorlage::Einstellungen());
    } catch (...) {
      if (suchbau::Hauptform()) suchbau::Hauptform()->Enabled = true;
      Screen->Cursor = crDefault;
      throw;
    }
    if (suchbau::Hauptform()) suchbau::Hauptform()->Enabled = true;
    if (ProgramWindow* f = Program()) f->RepaintToolBar();
    Screen->Cursor = crDefault;
  });
}

void TForm5::FormResize(TObject*) {
  RunGuarded("TForm5::FormResize()", [&] {
    // w and h are the client size plus fixed allowances, and the distances below are counted from
    // them. A client width of 780 gives w 790, which is under the limit, so the client area is
    // widened to 800.
    int w = ClientWidth + 10, h = ClientHeight + 25;
    if (w < 800) ClientWidth = 800, w = 800;
    if (h < 500) ClientHeight = 500, h = 500;
    // Height − 85, but no lower than leaves room for the buttons above the status bar.
    frm5_tabAuswahl->Height = std::min(Height - 85, ClientHeight - frm5_stbStatus->Height - 8 - 33);
    frm5_tabAuswahl->Width = Width - 55;
    // The bar follows the page control, so the latter's size must be set first. The buttons and
    // status panes further down depend on it in the same way.
    frm5_proBalken->Height = frm5_tabAuswahl->Height;
    frm5_proBalken->Left = frm5_tabAuswahl->Left + frm5_tabAuswahl->Width + 4;
    // With ClientHeight 600, h is 625: the lists start at 30 and end at 443, the folder label
    // stands at 455 and its path at 473.
    frm5_clb1_Felder->Height = h - 212;
    frm5_lb1_Auswahl->Height = h - 212;
    frm5_lbl1_Option1->Top = h - 170;
    frm5_ed1_OrdnerZ->Top = h - 152;
    frm5_img1_Ordner->Top = h - 151;
    frm5_ed1_OrdnerZ->Width = w - 605;
    // Placed from the new width of the path field, so it has to come after that line.
    frm5_img1_Ordner->Left = frm5_ed1_OrdnerZ->Left + frm5_ed1_OrdnerZ->Width + 4;
    for (TEdit* e : {frm5_ed2_Datei, frm5_ed3_Datei}) e->Width = w - 158;
    for (TLabel* l : {frm5_lbl2_Anzahl, frm5_lbl3_Anzahl}) l->Left = w - 170;
    for (TImage* i : {frm5_img2_Auswahl, frm5_img3_Auswahl}) i->Left = w - 115;
    frm5_img2_OrdnerTemplate->Left = w - 91;
    for (TControl* c : std::initializer_list<TControl*>{frm5_clb2_Datei, frm5_rtf2_Status->Parent, frm5_grd3_GListe,
                                                        frm5_pan3_Status})
      c->Width = w - 140;
    // The status panes fill the page below the lists (the page's client area ends 34 pixels above
    // the page control's bottom: tabs and frame).
    const int seitenHoehe = frm5_tabAuswahl->Height - 34;
    // The lower limit of 60 keeps the pane readable, and its height positive, in a low window.
    frm5_rtf2_Status->Parent->Height = std::max(60, seitenHoehe - frm5_rtf2_Status->Parent->Top - 8);
    // The pane hangs 6 pixels below the grid: a grid at 94 with height 220 puts it at 320.
    frm5_pan3_Status->Top = frm5_grd3_GListe->Top + frm5_grd3_GListe->Height + 6;
    frm5_pan3_Status->Height = std::max(60, seitenHoehe - frm5_pan3_Status->Top - 8);
    // The buttons of the whole window below the page control, at its right edge.
    const int unten = frm5_tabAuswahl->Top + frm5_tabAuswahl->Height + 4;
    // The right button ends flush with the page control. The other starts 130 to its left, which
    // leaves a gap of 10 between them.
    frm5_btnBeenden->SetBounds(frm5_tabAuswahl->Left + frm5_tabAuswahl->Width - 120, unten, 120, 25);
    frm5_btnOrdner->SetBounds(frm5_btnBeenden->Left - 130, unten, 120, 25);
    for (TImage* i : {frm5_img2_FelderAlle, frm5_img2_FelderAufheben, frm5_img2_Editor, frm5_img2_ExportR})
      i->Left = frm5_clb2_Datei->Left + frm5_clb2_Datei->Width + 4;
    frm5_img3_ExportR->Left = frm5_pan3_Status->Left + frm5_pan3_Status->Width + 4;
    // Follows the status pane, whose Top was set above.
    frm5_img3_ExportR->Top = frm5_pan3_Status->Top;
    for (TImage* i : {frm5_img1_Hilfe, frm5_img2_Hilfe, frm5_img3_Hilfe}) i->Left = frm5_tabAuswahl->Width - 30;
    frm5_pan3_Sortierung->Height = frm5_tabAuswahl->Height - 70;
    for (TListBox* l : {frm5_lb3_Standard, frm5_lb3_Sortiert}) l->Height = frm5_pan3_Sortierung->Height - 45;
  });
}

void TForm5::frm5_tmrStartTimer(TObject*) {
  RunGuarded("TForm5::frm5_tmrStartTimer()", [&] {
    // Switched off before anything else: the message box below keeps handling messages, and a
    // running timer would start this code a second time.
    frm5_tmrStart->Enabled = false;
    if (!DirectoryExists(z.TempPfad)) {
      Application->MessageBox("Zielordner für Templatedateien (Geräte) existiert nicht!?\r\r=> " + z.TempPfad,
                              "Information", MB_OK | MB_ICONWARNING);
      ProgramWindow* f = Program();
      // The program folder replaces the missing one for this session, and FormClose saves it
      // unless another folder is chosen before.
      z.TempPfad = f ? IncludeTrailingPathDelimiter(f->zProgPfad) : String();
    }
    frm5_ed1_OrdnerZ->Text = z.TempPfad;
    frm5_ed1_OrdnerZ->Hint = z.TempPfad;
    // Page 1 empty.
    frm5_chk2_OptsScanA->Visible = false;
    frm5_chk2_OptsScanN->Visible = false;
    frm5_btn2_Einlesen->Enabled = false;
    frm5_btn2_Import->Enabled = false;
    // The file list is emptied before the edit, because a change of its text calls
    // frm5_ed2_DateiChange.
    zDateien.clear();
    frm5_ed2_Datei->Text = "";
    frm5_lbl2_Anzahl->Caption = "";
    frm5_lbl2_Anzahl->Tag = 0;
    frm5_lbl2_MultiDatei->Caption = "";
    frm5_rtf2_Status->Clear();
    frm5_clb2_Datei->Clear();
    // Page 2.
    frm5_pan3_Sortierung->Visible = false;
    frm5_chk3_Optionen->Visible = false;
    frm5_btn3_Einlesen->Enabled = !z.ExportFile.empty();
    frm5_btn3_Import->Enabled = false;
    frm5_lbl3_Anzahl->Caption = "0";
    frm5_lbl3_Anzahl->Tag = 0;
    frm5_ed3_Datei->Text = z.ExportFile;
    frm5_ed3_Datei->Hint = z.ExportFile;
    // Called directly as well, since assigning a text that is already there need not raise the
    // change event.
    frm5_ed3_DateiChange(nullptr);
    frm5_chk2_OptsScanA->Tag = 99;
    frm5_chk2_OptsScanAClickCheck(nullptr);
    frm5_chk2_OptsScanN->Tag = 99;
    frm5_chk2_OptsScanNClickCheck(nullptr);
    frm5_chk3_Optionen->Tag = 99;
    frm5_chk3_OptionenClickCheck(nullptr);
    const int n = Felderzahl();
    // One character per field, all switched on: three fields give "111". The lower limit keeps a
    // negative count from becoming a huge length in the cast.
    z.Maske = String(static_cast<size_t>(std::max(0, n)), '1');
    const String titel = Titel();
    frm5_clb1_Felder->Clear();
    frm5_lb3_Standard->Clear();
    frm5_clb1_Felder->Items->Add("     Felder:");
    // The title takes index 0, so that a field's number is its index in the check list. Loops over
    // the fields therefore start at 1.
    frm5_clb1_Felder->Header[0] = true;
    for (int i = 1; i <= n; ++i) {
      const String eintrag = Format("%2.2d", i) + "  " + DateiPipe(1, i, titel, "");
      frm5_clb1_Felder->Items->Add(eintrag);
      // This list has no title entry, so field 1 stands at index 0 here.
      frm5_lb3_Standard->Items->Add(eintrag);
    }
    // The fields must be in the list before job 0 can tick them. Each call clears the Tag, so it
    // is set anew before job 10 reads the saved sets.
    frm5_btn1_Aktualisieren->Tag = 0;
    frm5_btn1_AktualisierenClick(nullptr);
    frm5_btn1_Aktualisieren->Tag = 10;
    frm5_btn1_AktualisierenClick(nullptr);
  });
}

void TForm5::frm5_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm5::frm5_tabAuswahlDrawTab()", [&] {
    TTabSheet* seite = frm5_tabAuswahl->Pages[TabIndex];
    // The symbols come from the tab control's own list; without one the caption takes the whole tab.
    TImageList* bilder = frm5_tabAuswahl->Images;
    kit::Reiter(Control->Canvas, Rect, seite->Caption, bilder ? static_cast<int>(seite->ImageIndex) : -1,
                {.Grund = farbe::kBlassgruen, .Schrift = clGreen, .Symbole = bilder});
  });
}

void TForm5::frm5_btnBeendenClick(TObject*) {
  RunGuarded("TForm5::frm5_btnBeendenClick()", [&] {
    // Tag 1 brings up the question whether the device list should be rebuilt at once. It is
    // cleared first, so the question is not repeated the next time. Either answer closes the
    // dialog.
    const int tag = frm5_btnBeenden->Tag;
    frm5_btnBeenden->Tag = 0;
    if (tag == 1 && kit::Frage("Sie müssen nach Beenden dieses Dialoges noch im Reiter 'Geräte/Liste'\r"
                               "über den Button 'Gerätedaten aus DB aktualisieren' die Geräteliste neu\r"
                               " aufbauen!\r\rOder soll die Aktualisierung jetzt gleich ausgeführt werden?",
                               "Sicherheitsabfrage", MB_ICONWARNING, false))
      if (SuchHost* h = Suchhost()) h->GeraetelisteNachImport(true);
    Close();
  });
}

void TForm5::frm5_OrdnerZeigen(TObject*) {
  RunGuarded("TForm5::frm5_OrdnerZeigen()", [&] { DokumentOeffnen(z.TempPfad); });
}

// ---- Page 0 -------------------------------------------------------------------------------------

void TForm5::frm5_btn1_AktualisierenClick(TObject*) {
  RunGuarded("TForm5::frm5_btn1_AktualisierenClick()", [&] {
    // The Tag is the job: 0 applies the mask in z, 1 ticks all fields, 2 only the first, 10 loads
    // the saved sets, 11 saves one and 12 deletes one. It is reset before the work starts, so an
    // early return leaves no job behind.
    const int modus = frm5_btn1_Aktualisieren->Tag;
    frm5_btn1_Aktualisieren->Tag = 0;
    TCheckListBox* l = frm5_clb1_Felder;
    // Leaves out the title entry. An empty list gives -1, which is why the lengths below are
    // limited to 0.
    const int n = l->Items->Count - 1;
    if (modus == 0 || modus == 1 || modus == 2) {
      // Jobs 1 and 2 change only this copy, so job 0 can still go back to the mask kept in z.
      String maske = z.Maske;
      if (modus == 1) maske = String(static_cast<size_t>(std::max(0, n)), '1');
      // Five fields give "10000".
      if (modus == 2) maske = "1" + String(static_cast<size_t>(std::max(0, n - 1)), '0');
      // A field beyond the end of the mask stays unticked, whatever Markiert answers for it.
      for (int i = 1; i <= n; ++i)
        l->Checked[i] = vorlage::Markiert(maske, i) && static_cast<size_t>(i) <= maske.size();
      // The first field belongs to every template and cannot be left out by a mask.
      if (n >= 1) l->Checked[1] = true;
      // The ticks no longer come from a saved set, so none stays selected.
      frm5_lb1_Auswahl->ItemIndex = -1;
    } else if (modus == 10) {
      frm5_lb1_Auswahl->Clear();
      frm5_lbl1_5->Caption = "Listenauswahl (0):";
      const String datei = SetsDatei();
      if (FileExists(datei)) {
        // The lines go into the list whole, because the mask is read from them again on a click.
        for (const String& s : vorlage::SaetzeLesen(datei)) frm5_lb1_Auswahl->Items->Add(s);
        frm5_lbl1_5->Caption = "Templateauswahl (" + IntToStr(frm5_lb1_Auswahl->Items->Count) + "):";
      }
    } else if (modus == 11 || modus == 12) {
      TListBox* sets = frm5_lb1_Auswahl;
      const int gewaehlt = sets->ItemIndex;
      if (modus == 12) {
        // Deleting needs a selected set; saving does not, it only takes the selected name as a
        // proposal.
        if (gewaehlt < 0) {
          Application->MessageBox("Markieren Sie erst in der rechten Liste eine Templatevorlage.", "Information",
                                  MB_OK | MB_ICONINFORMATION);
          return;
        }
        const String zeile = sets->Items->Strings[gewaehlt];
        if (!kit::Frage("Wollen Sie das aktuelle Template löschen?\r\r=> " + vorlage::SatzName(zeile),
                        "Sicherheitsabfrage", MB_ICONQUESTION, false))
          return;
        sets->Items->Delete(gewaehlt);
      } else {
        String maske;
        // The state of the boxes becomes the mask: with fields 1 and 3 of three ticked it is
        // "101".
        for (int i = 1; i <= n; ++i) maske += l->Checked[i] ? "1" : "0";
        String name = "<neue Bezeichnung>";
        if (gewaehlt >= 0) {
          if (kit::Debug()) ShowMessage("Aktuell markiertes Template z1: " + sets->Items->Strings[gewaehlt]);
          name = vorlage::SatzName(sets->Items->Strings[gewaehlt]);
        }
        if (!InputQuery("Persönliche Menüs", "Bitte geben Sie eine Templatebezeichnung an:", name)) return;
        name = Trim(name);
        // An empty name or the untouched placeholder ends the job without a message and without
        // saving.
        if (name.empty() || name.find("<neue Bezeichnung>") != String::npos) return;
        // The "|" separates name and mask in the stored line, so a name containing it could not be
        // read back.
        if (!vorlage::NameErlaubt(name)) {
          Application->MessageBox(
              "Die Templatebezeichnung darf die Zeichen '|', '°' und '~' nicht enthalten.\r\r=> " + name, "Information",
              MB_OK | MB_ICONWARNING);
          return;
        }
        for (int i = 0; i < sets->Items->Count; ++i)
          if (String(sets->Items->Strings[i]).find("|" + name + "|") != String::npos) {
            if (!kit::Frage("Diese Templatebezeichnung ist bereits vorhanden.\r\r"
                            "Wollen Sie das vorhandene Template überschreiben?",
                            "Sicherheitsabfrage", MB_ICONQUESTION, false))
              return;
            // The old line is removed and the new one added below. The loop must end here, as the
            // deletion shifts the indexes behind it.
            sets->Items->Delete(i);
            break;
          }
        // The set "Router" with the mask 101 is stored as "|Router|101|".
        sets->Items->Add("|" + name + "|" + maske + "|");
      }
      // The file is written anew from the complete list after each saving or deletion, so the list
      // has to hold all sets. The folder is created first for the case that no set was ever saved.
      std::vector<String> zeilen;
      for (int i = 0; i < sets->Items->Count; ++i) zeilen.push_back(sets->Items->Strings[i]);
      ForceDirectories(ExtractFilePath(SetsDatei()));
      vorlage::SaetzeSchreiben(SetsDatei(), zeilen);
      frm5_lbl1_5->Caption = "Templateauswahl (" + IntToStr(sets->Items->Count) + "):";
    }
  });
}

// Index 1 is the first field, which the other ways of ticking also force on.
void TForm5::frm5_clb1_FelderClickCheck(TObject*) { NameImmerAn(frm5_clb1_Felder, 1); }

void TForm5::frm5_lb1_AuswahlClick(TObject*) {
  RunGuarded("TForm5::frm5_lb1_AuswahlClick()", [&] {
    const int i = frm5_lb1_Auswahl->ItemIndex;
    if (i < 0) return;
    const String zeile = frm5_lb1_Auswahl->Items->Strings[i];
    const String maske = vorlage::SatzMaske(zeile);
    // A line without a mask leaves the ticks as they are.
    if (maske.empty()) return;
    TCheckListBox* l = frm5_clb1_Felder;
    // The digits 1 to 9 count as ticked; 0, other characters and fields beyond the end do not.
    // With five fields the mask "1020" ticks 1 and 3.
    for (int k = 1; k < l->Items->Count; ++k)
      l->Checked[k] = static_cast<size_t>(k) <= maske.size() && maske[static_cast<size_t>(k - 1)] > '0' &&
                      maske[static_cast<size_t>(k - 1)] <= '9';
    if (l->Items->Count > 1) l->Checked[1] = true;
    // Name and mask of the chosen set are kept beside z.Maske, which stays unchanged.
    z.TemplTitel = vorlage::SatzName(zeile);
    z.TemplMaske = maske;
  });
}

void TForm5::frm5_lb1_AuswahlDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm5::frm5_lb1_AuswahlDrawItem()", [&] {
    auto* l = dynamic_cast<TListBox*>(Control);
    // A request for an entry that no longer exists is dropped before the list is read.
    if (!l || Index < 0 || Index >= l->Items->Count) return;
    const String zeile = l->Items->Strings[Index];
    const bool an = l->Enabled;
    // Rows alternate between grey and white; a disabled list is grey throughout.
    const TColor grund = !an || Index % 2 == 0 ? farbe::kSilbergrau : clWhite;
    kit::Zeile(l->Canvas, Rect, " " + (kit::Debug() ? zeile : vorlage::SatzName(zeile)), an ? clNavy : clGray, grund);
    // The selection is a frame rather than a different ground, so the striping stays visible.
    if (State.Contains(odSelected)) kit::Rahmen(l->Canvas, Rect, clRed);
  });
}

void TForm5::frm5_img1_LadenClick(TObject*) {
  // The selection is only a condition here. The template is made from the current ticks, which may
  // have been changed since the set was clicked.
  if (frm5_lb1_Auswahl->ItemIndex < 0) {
    Application->MessageBox(
        "Markieren Sie erst in der Auswahlliste ein Template.\r\rSie können eine Auswahl auch "
        "mit einem Doppelklick\rder linken Maustaste auslösen.",
        "Information", MB_OK | MB_ICONINFORMATION);
    return;
  }
  frm5_btn1_ListeAktClick(nullptr);
}

void TForm5::frm5_btn1_ListeAktClick(TObject*) {
  RunGuarded("TForm5::frm5_btn1_ListeAktClick()", [&] {
    const ProgrammDaten p = ProgrammLesen();
    String spalten;
    // Column names are fetched only if wanted and while connected. If the query reports an error
    // word, spalten stays empty and the template is made without them.
    if (p.Verbunden && z.Feldnamen) {
      const String r =
          DB_TabelleLesen(42, 0, "SELECT * FROM " + QuoteIdentifier(p.ObjektTabelle) + " LIMIT 0", "|", nullptr);
      if (r != "sql_error" && r != "db_fehler" && r != "sql_befehl?") spalten = r;
    }
    std::vector<int> felder;
    // The index in the list is the field number, as entry 0 is the title.
    for (int i = 1; i < frm5_clb1_Felder->Items->Count; ++i)
      if (frm5_clb1_Felder->Checked[i]) felder.push_back(i);
    Screen->Cursor = crHourGlass;
    const std::vector<String> zeilen = vorlage::VorlageZeilen(felder, Titel(), spalten, z.Tabulator);
    const String datei = vorlage::VorlageDatei(z.TempPfad, z.DateiZeit ? ZeitStempel(7, "!!") : String());
    frm5_stbStatus->SimpleText = " " + ZeitStempel(12, "") + " Templatedatei: " + datei;
    String text;
    // Each line, the last one included, ends with a carriage return and a line feed.
    for (const String& zz : zeilen) text += zz + "\r\n";
    ReplaceFileData(datei, text);
    Screen->Cursor = crDefault;
    // The folder is opened after every run, the file itself only with DateiOpen set. DateiExport
    // then selects the first argument of Exportieren.
    DokumentOeffnen(z.TempPfad);
    if (z.DateiOpen) Exportieren(z.DateiExport ? 1 : 2, 0, "Templatevorlage Geräte", datei);
  });
}

void TForm5::frm5_img1_OrdnerClick(TObject*) {
  RunGuarded("TForm5::frm5_img1_OrdnerClick()", [&] {
    const String ordner = AuswahlOrdnerFile(1, 0, Trim(frm5_ed1_OrdnerZ->Text()), "", "");
    // The chooser answers with a word instead of a path when it is cancelled or fails; the old
    // folder then stays.
    if (ordner == "ABBRUCH" || ordner == "ERROR" || ordner.empty()) return;
    // Takes effect at once for the next template and reaches the settings file in FormClose.
    z.TempPfad = ordner;
    frm5_ed1_OrdnerZ->Text = ordner;
    frm5_ed1_OrdnerZ->Hint = ordner;
  });
}

void TForm5::frm5_chk1_OptionClick(TObject* Sender) {
  // Each box stores only its own setting (setting the boxes on showing runs this too).
  const struct {
    TCheckBox* kasten;
    // A pointer to a member names the field without an object; z.*p.feld then reaches that field
    // in z.
    bool vorlage::Zustand::*feld;
  } paare[] = {{frm5_chk1_Feldnamen, &vorlage::Zustand::Feldnamen},
               {frm5_chk1_Tabulator, &vorlage::Zustand::Tabulator},
               {frm5_chk1_FileZeit, &vorlage::Zustand::DateiZeit},
               {frm5_chk1_FileOpen, &vorlage::Zustand::DateiOpen},
               {frm5_chk1_FileExport, &vorlage::Zustand::DateiExport}};
  // FormShow sets the boxes one after the other. If the first click stored all five, the boxes not
  // yet set would overwrite the values just read into z.
  for (const auto& p : paare)
    if (Sender == p.kasten) z.*p.feld = p.kasten->Checked;
}

void VorlagenOeffnen(int Seite) {
  // Without a form the call has no effect. Both Tags must be set before ShowModal, since FormShow
  // reads them: the first picks the page, the second locks the main window. The call returns when
  // the dialog has been closed.
  if (!Form5) return;
  Form5->frm5_tabAuswahl->Tag = Seite;
  Form5->Tag = 1;
  Form5->ShowModal();
}
