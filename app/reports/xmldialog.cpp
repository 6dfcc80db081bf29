/*
 * Builds and runs the XML export and import window entirely in code. Opening sets the start page
 * in a Tag and shows the form; FormShow then loads the settings, disables the main window and
 * starts a one-shot timer that preselects the export matching the main window's current page. An
 * export switches the main window to the page of the chosen data, exports its grid into the temp
 * folder and copies the result to the target folder. FormClose saves the settings and enables the
 * main window again. Several handlers call each other directly and pass their mode in a control's
 * Tag.
 */
#include "app/reports/xmldialog.h"

#include <exception>
#include <fstream>

#include "app/foundation/dialoghilfen.h"
#include "app/foundation/einstellungstabelle.h"
#include "app/foundation/farben.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/reports/exportformate.h"
#include "app/reports/exporttext.h"
#include "app/reports/programmzugriff.h"
#include "app/reports/xmlimport.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/datetime.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

// The constructor does not set this pointer. While it is nullptr, XMLDialogOeffnen does nothing.
TForm10* velorin6::Form10 = nullptr;

namespace {

// The first two characters are the code that links an entry to its row in kZiele and to its colour
// group. The texts are repeated in frm10_btn1_AktuellClick and looked up there with IndexOf, so a
// changed text must be changed in both places, blanks included.
constexpr const char* kAuswahl[] = {"01  Aktueller Mandant",     "02  Mandantenliste",       "10  Aktuelles Gerät",
                                    "11  Dose und Patchesliste", "12  Aktuelle Geräteliste", "13  Alle Geräte ",
                                    "20  Aktueller Schrank",     "21  Aktuelle Schrankliste"};

// The dialog's options in kunde.ini [XMLExImp], held as 1 or 0 (after the window's place, the
// target folder and the import file, which have rules of their own).
einstellung::Zeile<XMLDialogZustand> XmlOption(const char* schluessel, bool XMLDialogZustand::*feld, bool standard) {
  // Binds an ini key to a member of z through a member pointer, so that reading and writing share
  // one row and cannot drift apart in key or default.
  return einstellung::B<XMLDialogZustand>("XMLExImp", schluessel, feld, standard);
}
// FormShow reads this table and FormClose writes it. A new option needs a row here and also a line
// in FormShow that puts the loaded value into its check box.
const std::vector<einstellung::Zeile<XMLDialogZustand>> kXmlOptionen = {
    XmlOption("Explorer", &XMLDialogZustand::oExplorer, true),
    XmlOption("ShowFile", &XMLDialogZustand::oShowFile, true),
    XmlOption("Vorhanden", &XMLDialogZustand::oVorhanden, false),
    XmlOption("AbfrageE", &XMLDialogZustand::oAbfrageE, false),
    XmlOption("Meldungen", &XMLDialogZustand::oMeldungen, true),
};

// What a choice exports: the main window's tab and page to show first, the grid and its kind.
struct Ziel {
  // The leading digits of the kAuswahl entry as a number: "02  Mandantenliste" has code 2.
  int Code;
  int Reiter;          // index of frm1_tabAuswahl
  const char* Seiten;  // page control of that tab
  // Page index within Seiten, not within frm1_tabAuswahl.
  int Seite;
  const char* Grid;
  // First argument of Exportieren: 2 for the single records (codes 1, 10 and 20), 1 for the lists
  // (2, 11, 12, 13 and 21). Codes 12 and 13 share grid and kind; they differ only in the filter
  // reset done before the export.
  int Art;
};
// clang-format off
constexpr Ziel kZiele[] = {
    {1, 1, "frm1_tabM_Mandant", 1, "frm1_grdM2_Eingabe", 2},   {2, 1, "frm1_tabM_Mandant", 0, "frm1_grdM1_MListe", 1},
    {10, 2, "frm1_tabG_Geraete", 0, "frm1_grdGeraet", 2},      {11, 2, "frm1_tabG_Geraete", 3, "frm1_grd3_Geraet", 1},
    {12, 2, "frm1_tabG_Geraete", 0, "frm1_grd1_GListe", 1},    {13, 2, "frm1_tabG_Geraete", 0, "frm1_grd1_GListe", 1},
    {20, 3, "frm1_tabS_Schrank", 0, "frm1_grdS2_Schrank", 2},  {21, 3, "frm1_tabS_Schrank", 5, "frm1_grdS5_SchrankListe", 1}};
// clang-format on

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName(
    "xmldialog.cpp",
    {Named<TPageControl>("Form1", "frm1_tabAuswahl"), Named<TPageControl>("Form1", "frm1_tabM_Mandant"),
     Named<TPageControl>("Form1", "frm1_tabG_Geraete"), Named<TPageControl>("Form1", "frm1_tabS_Schrank"),
     Named<TControl>("Form1", "frm1_ToolBar1"),
     Named<TComboBox>("Form1", "frm1_cb1_FilterTyp"), Named<TComboBox>("Form1", "frm1_cb1_Filter"),
     Named<TControl>("Form1", "frm1_cb3_Schrank"), Named<TControl>("Form1", "frm1_img1_FilterK")},
    [](ByNameTable& t) {
      // Page controls and grids are registered from kZiele itself, so a new row there enters the
      // check without a second list to maintain.
      for (const Ziel& z : kZiele) t.Add<TPageControl>("Form1", z.Seiten), t.Add<TComponent>("Form1", z.Grid);
    });
// clang-format on

// Colours of a choice's group: text and background by its code.
void Gruppenfarben(const String& item, TColor& text, TColor& grund) {
  // "12  Aktuelle Geräteliste" gives "12", hence 12 and the green group; "01" gives 1 and the
  // olive one. Text without a leading number is set back to -1 and ends up black on white, as do
  // codes from 30 upwards.
  int code = -1;
  if (!TryStrToInt(Copy(item, 1, 2), code)) code = -1;
  if (code >= 0 && code <= 9)
    text = clOlive, grund = farbe::kBlassgelb;
  else if (code >= 10 && code <= 19)
    text = clGreen, grund = farbe::kBlassgruen;
  else if (code >= 20 && code <= 29)
    text = clNavy, grund = farbe::kHellblau;
  else
    text = clBlack, grund = clWhite;
}

// Yields nullptr when there is no main window or it is not a TForm, so callers test the result
// before using it.
TForm* MainForm() { return dynamic_cast<TForm*>(Hauptfenster()); }

// Runs the OnClick of a main-window control reached by name, with its Tag set first.
void HauptKlick(const char* name, int tag = -1) {
  if (auto* c = HauptElementAls<TControl>(name)) {
    // The Tag is set before the call because a handler may read it as its mode. The default -1
    // leaves the control's own Tag untouched.
    if (tag >= 0) c->Tag = tag;
    if (c->OnClick) c->OnClick(c);
  }
}

// Folder and lower-cased file name of the import file; false when it is no valid XML file name.
bool ImportDatei(const String& text, String& pfad, String& name) {
  // Splits "C:\Tmp\Daten.XML" into "C:\Tmp\" and "daten.xml". The name is lower-cased before the
  // test, so upper-case extensions are accepted too. A name without a folder is refused. Both
  // output strings are written even when the result is false.
  const String datei = Trim(text);
  pfad = ExtractFilePath(datei);
  name = LowerCase(ExtractFileName(datei));
  return !pfad.empty() && Pos(".xml", name) > 0;
}

}  // namespace

// Creates all controls first and connects the events last. Each control is owned by the form,
// which frees it, while Parent decides where it appears.
TForm10::TForm10(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form10";
  Caption = "XML - Export / Import";
  BorderIcons = TBorderIcons() << biSystemMenu << biMaximize;
  Font->Name = "Arial";
  Font->Size = 8;
  ClientWidth = 857;
  ClientHeight = 547;

  auto label = [this](TWinControl* parent, const char* name, const char* text, int x, int y) {
    auto* l = new TLabel(this);
    l->Name = name;
    l->Parent = parent;
    l->Caption = text;
    l->SetBounds(x, y, 300, 14);
    return l;
  };
  auto check = [this](TWinControl* parent, const char* name, const char* text, int x, int y) {
    auto* c = new TCheckBox(this);
    c->Name = name;
    c->Parent = parent;
    c->Caption = text;
    c->SetBounds(x, y, 360, 17);
    return c;
  };
  auto button = [this](TWinControl* parent, const char* name, const char* text, int x, int y, int w) {
    auto* b = new TButton(this);
    b->Name = name;
    b->Parent = parent;
    b->Caption = text;
    b->SetBounds(x, y, w, 25);
    return b;
  };
  // A picture button: a framed field with a folder or a letter on it.
  auto image = [this](TWinControl* parent, const char* name, const char* hint, int x, int y, char zeichen) {
    // The picture is painted once onto the image's own canvas, so no paint handler is needed. 'O'
    // draws the folder; another character is drawn as a letter, blue for '?' and navy otherwise.
    auto* i = new TImage(this);
    i->Name = name;
    i->Parent = parent;
    i->Hint = hint;
    i->ShowHint = true;
    i->SetBounds(x, y, 22, 22);
    i->Cursor = crHandPoint;
    TCanvas* c = i->Canvas;
    c->Brush->Color = farbe::kHellgrau;
    c->Pen->Color = clGray;
    c->Rectangle(0, 0, 22, 22);
    if (zeichen == 'O') {
      c->Brush->Color = farbe::kGoldgelb;
      c->Pen->Color = farbe::kOcker;
      c->Polygon({TPoint(4, 7), TPoint(9, 7), TPoint(10, 9), TPoint(17, 9), TPoint(17, 16), TPoint(4, 16)});
    } else {
      c->Brush->Style = bsClear;
      c->Font->Name = "Arial";
      c->Font->Size = 10;
      c->Font->Style = TFontStyles() << fsBold;
      c->Font->Color = zeichen == '?' ? clBlue : clNavy;
      const String t(1, zeichen);
      // Half of the space left over goes before the letter: one 8 pixels wide starts at (22 - 8) /
      // 2 = 7.
      c->TextOut((22 - c->TextWidth(t)) / 2, (22 - c->TextHeight(t)) / 2, t);
    }
    return i;
  };
  auto edit = [this](TWinControl* parent, const char* name, int x, int y) {
    auto* e = new TEdit(this);
    e->Name = name;
    e->Parent = parent;
    // The user cannot type here; the text changes only when code assigns it, as the folder and
    // file pickers do.
    e->ReadOnly = true;
    e->Color = farbe::kHellgrau;
    e->ShowHint = true;
    e->SetBounds(x, y, 440, 21);
    return e;
  };

  frm10_tabAuswahl = new TPageControl(this);
  frm10_tabAuswahl->Name = "frm10_tabAuswahl";
  frm10_tabAuswahl->Parent = this;
  frm10_tabAuswahl->SetBounds(8, 8, 841, 480);
  frm10_tabAuswahl->Style = tsButtons;
  // Each tab is painted by frm10_tabAuswahlDrawTab, which gives the Export tab the colours of the
  // chosen data group.
  frm10_tabAuswahl->OwnerDraw = true;
  frm10_tabAuswahl->TabHeight = 24;
  frm10_tabAuswahl->TabWidth = 100;
  // The main window's symbol list is no component of it: it comes through the program window.
  if (TImageList* symbole = Program() ? Program()->Symbols() : nullptr) frm10_tabAuswahl->Images = symbole;
  frm10_tabExport = new TTabSheet(this);
  frm10_tabExport->Name = "frm10_tabExport";
  // The order in which the sheets are attached fixes their index: Export becomes page 0 and Import
  // page 1. FormShow and the tab painting depend on these numbers.
  frm10_tabExport->PageControl = frm10_tabAuswahl;
  frm10_tabExport->Caption = "Export";
  frm10_tabExport->ImageIndex = 109;
  frm10_tabImport = new TTabSheet(this);
  frm10_tabImport->Name = "frm10_tabImport";
  frm10_tabImport->PageControl = frm10_tabAuswahl;
  frm10_tabImport->Caption = "Import";
  frm10_tabImport->ImageIndex = 108;

  TTabSheet* ex = frm10_tabExport;
  frm10_lbl1_Auswahl = label(ex, "frm10_lbl1_Auswahl", "Exportdaten Auswahl:", 16, 16);
  frm10_lbl1_Auswahl->Font->Color = clGreen;
  frm10_cb1_Auswahl = new TComboBox(this);
  frm10_cb1_Auswahl->Name = "frm10_cb1_Auswahl";
  frm10_cb1_Auswahl->Parent = ex;
  frm10_cb1_Auswahl->Style = csOwnerDrawFixed;
  frm10_cb1_Auswahl->DropDownCount = 25;
  frm10_cb1_Auswahl->SetBounds(16, 34, 360, 22);
  // List positions follow kAuswahl, so index 2 selected below is "10  Aktuelles Gerät".
  // frm10_btn1_AktuellClick falls back to the same index.
  for (const char* a : kAuswahl) frm10_cb1_Auswahl->Items->Add(a);
  frm10_cb1_Auswahl->ItemIndex = 2;
  frm10_lbl1_Ziel = label(ex, "frm10_lbl1_Ziel", "Zielordner:", 16, 72);
  frm10_ed1_Zielordner = edit(ex, "frm10_ed1_Zielordner", 16, 90);
  frm10_img1_Ordner = image(ex, "frm10_img1_Ordner", "Zielordner auswählen", 462, 89, 'O');
  frm10_btn1_Ordner = button(ex, "frm10_btn1_Ordner", "Zielordner anzeigen", 490, 88, 120);
  frm10_btn1_Standard = button(ex, "frm10_btn1_Standard", "Standardordner", 616, 88, 100);
  frm10_lbl1_Optionen = label(ex, "frm10_lbl1_Optionen", "Optionen Export:", 16, 130);
  frm10_lbl1_Optionen->Font->Color = clGreen;
  frm10_lbl1_Encoding = label(ex, "frm10_lbl1_Encoding", "Encoding:", 16, 152);
  frm10_cb1_Encoding = new TComboBox(this);
  frm10_cb1_Encoding->Name = "frm10_cb1_Encoding";
  frm10_cb1_Encoding->Parent = ex;
  frm10_cb1_Encoding->SetBounds(90, 148, 150, 22);
  for (const char* e : {"EUC-JP", "ISO-8859-1", "UTF-8", "UTF-16"}) frm10_cb1_Encoding->Items->Add(e);
  frm10_cb1_Encoding->Text = "ISO-8859-1";
  frm10_chk1_CData = check(ex, "frm10_chk1_CData", "Für Inhalte ![CDATA ... ]] verwenden  (empfohlen)", 16, 180);
  frm10_chk1_Sonderzeichen = check(ex, "frm10_chk1_Sonderzeichen", "Sonderzeichen tauschen (XML konform)", 16, 202);
  frm10_chk1_Explorer = check(ex, "frm10_chk1_Explorer", "Nach Export Zielordner anzeigen", 16, 224);
  frm10_chk1_ShowFile = check(ex, "frm10_chk1_ShowFile", "Nach Export Zieldatei öffnen", 16, 246);
  frm10_btn1_Export = button(ex, "frm10_btn1_Export", "XML Export starten", 16, 284, 160);
  frm10_btn1_Aktuell = button(ex, "frm10_btn1_Aktuell", "Aktualisieren", 184, 284, 100);
  // The button stays hidden and disabled. Its click handler still does work, because the start
  // timer calls it directly.
  frm10_btn1_Aktuell->Visible = false;
  frm10_btn1_Aktuell->Enabled = false;
  frm10_lbl1_Info = label(ex, "frm10_lbl1_Info",
                          "Direkte XML Exportfunktionen finden Sie auf dem Hauptbildschirm im Auswahlmenü vom Symbol "
                          "Export.",
                          16, 330);
  frm10_lbl1_Info->Width = 800;
  frm10_lbl1_Microsoft = label(ex, "frm10_lbl1_Microsoft",
                               "Wir empfehlen den Microsoft XML Notepad Editor (Freeware) oder im kostenpflichtigen "
                               "Bereich den XML Editor von altova.",
                               16, 350);
  frm10_lbl1_Microsoft->Width = 800;
  frm10_img1_Hilfe = image(ex, "frm10_img1_Hilfe", "Online Hilfe", 694, 12, '?');

  TTabSheet* im = frm10_tabImport;
  frm10_lbl2_Datei = label(im, "frm10_lbl2_Datei", "Importdatei XML:", 16, 16);
  frm10_ed2_Datei = edit(im, "frm10_ed2_Datei", 16, 34);
  frm10_img2_Datei = image(im, "frm10_img2_Datei", "Zielordner auswählen", 462, 33, 'D');
  frm10_img2_Ordner = image(im, "frm10_img2_Ordner", "Zielordner anzeigen", 488, 33, 'O');
  frm10_img2_EditTXT = image(im, "frm10_img2_EditTXT", "Importdatei Inhalt im Texteditor anzeigen", 514, 33, 'T');
  frm10_img2_EditXML = image(im, "frm10_img2_EditXML", "Importdatei mit Standard XML-Software öffnen", 540, 33, 'X');
  frm10_lbl2_Optionen = label(im, "frm10_lbl2_Optionen", "Optionen Import:", 16, 70);
  frm10_chk2_Vorhanden = check(im, "frm10_chk2_Vorhanden", "Vorhandene Datensätze überschreiben", 16, 90);
  frm10_chk2_Abfrage = check(im, "frm10_chk2_Abfrage", "Jeden Datensatz beim Import einzeln bestätigen", 16, 112);
  frm10_chk2_Meldungen = check(im, "frm10_chk2_Meldungen", "Fehlermeldungen beim Import anzeigen (empfohlen)", 16, 134);
  frm10_btn2_Import = button(im, "frm10_btn2_Import", "XML Import starten", 400, 90, 160);
  frm10_btn2_ImportG = button(im, "frm10_btn2_ImportG", "Import Gerät einzeln", 570, 90, 130);
  frm10_btn2_ImportS = button(im, "frm10_btn2_ImportS", "Import Schrank einzeln", 570, 120, 130);
  // FormShow decides on each opening whether the two single imports are visible; they appear only
  // in debug mode.
  frm10_btn2_ImportG->Visible = false;
  frm10_btn2_ImportS->Visible = false;
  frm10_lbl2_Info1 = label(im, "frm10_lbl2_Info1", "Information:", 16, 166);
  frm10_pan2_Info = new TPanel(this);
  frm10_pan2_Info->Name = "frm10_pan2_Info";
  frm10_pan2_Info->Parent = im;
  frm10_pan2_Info->Caption = "";
  frm10_pan2_Info->SetBounds(16, 184, 690, 240);
  frm10_rtf2_Info = new TRichEdit(this);
  frm10_rtf2_Info->Name = "frm10_rtf2_Info";
  frm10_rtf2_Info->Parent = frm10_pan2_Info;
  frm10_rtf2_Info->Align = alClient;
  frm10_rtf2_Info->ReadOnly = true;
  frm10_rtf2_Info->WordWrap = false;
  frm10_rtf2_Info->ScrollBars = ssVertical;
  frm10_img2_Hilfe = image(im, "frm10_img2_Hilfe", "Online Hilfe", 694, 12, '?');

  frm10_btnBeenden = button(this, "frm10_btnBeenden", "Beenden", 749, 494, 100);
  frm10_btnBeenden->Anchors = TAnchors() << akRight << akBottom;
  frm10_stbStatus = new TStatusBar(this);
  frm10_stbStatus->Name = "frm10_stbStatus";
  frm10_stbStatus->Parent = this;
  frm10_stbStatus->SimplePanel = true;
  frm10_stbStatus->Align = alBottom;
  frm10_tmrStart = new TTimer(this);
  frm10_tmrStart->Name = "frm10_tmrStart";
  // Stays off until FormShow starts it, so nothing is preselected while the form is still being
  // built.
  frm10_tmrStart->Enabled = false;
  frm10_tmrStart->Interval = 250;
  frm10_dlgEinladen = new TOpenDialog(this);
  frm10_dlgEinladen->Name = "frm10_dlgEinladen";
  frm10_dlgEinladen->Title = "XML-Importdatei einladen";
  frm10_dlgEinladen->Filter = "XML-Dateien|*.xml";
  frm10_dlgEinladen->DefaultExt = "*.xml";
  frm10_dlgEinladen->Options = TOpenOptions() << ofHideReadOnly << ofEnableSizing << ofPathMustExist << ofFileMustExist;

  // Connected only now, after the list, the encoding and the other start values are assigned, so
  // that those assignments cannot run a handler that touches controls not yet created.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = [this](TObject* s) { FormResize(s); };
  frm10_tmrStart->OnTimer = [this](TObject* s) { frm10_tmrStartTimer(s); };
  frm10_btn1_Aktuell->OnClick = [this](TObject* s) { frm10_btn1_AktuellClick(s); };
  frm10_btn1_Export->OnClick = [this](TObject* s) { frm10_btn1_ExportClick(s); };
  frm10_img1_Ordner->OnClick = [this](TObject* s) { frm10_img1_OrdnerClick(s); };
  frm10_btn1_Ordner->OnClick = [this](TObject* s) { frm10_btn1_OrdnerClick(s); };
  frm10_btn1_Standard->OnClick = [this](TObject* s) { frm10_btn1_StandardClick(s); };
  frm10_ed1_Zielordner->OnChange = [this](TObject* s) { frm10_ed1_ZielordnerChange(s); };
  // Shares the handler of the folder field. That handler reads only the target folder, so a new
  // import file merely repeats the same check.
  frm10_ed2_Datei->OnChange = [this](TObject* s) { frm10_ed1_ZielordnerChange(s); };
  frm10_chk1_Explorer->OnClick = [this](TObject* s) { frm10_chk1_ExplorerClick(s); };
  frm10_chk1_ShowFile->OnClick = [this](TObject* s) { frm10_chk1_ShowFileClick(s); };
  frm10_cb1_Auswahl->OnChange = [this](TObject* s) { frm10_cb1_AuswahlChange(s); };
  frm10_cb1_Auswahl->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm10_cb1_AuswahlDrawItem(c, i, r, st);
  };
  frm10_tabAuswahl->OnDrawTab = [this](TCustomTabControl* c, int i, const TRect& r, bool a) {
    frm10_tabAuswahlDrawTab(c, i, r, a);
  };
  frm10_img2_Datei->OnClick = [this](TObject* s) { frm10_img2_DateiClick(s); };
  frm10_img2_EditTXT->OnClick = [this](TObject* s) { frm10_img2_EditTXTClick(s); };
  frm10_img2_EditXML->OnClick = [this](TObject* s) { frm10_img2_EditXMLClick(s); };
  frm10_img2_Ordner->OnClick = [this](TObject* s) { frm10_img2_OrdnerClick(s); };
  frm10_img1_Hilfe->OnClick = [this](TObject* s) { frm10_img1_HilfeClick(s); };
  frm10_img2_Hilfe->OnClick = [this](TObject* s) { frm10_img2_HilfeClick(s); };
  frm10_btn2_Import->OnClick = [this](TObject* s) { frm10_btn2_ImportClick(s); };
  frm10_btn2_ImportG->OnClick = [this](TObject* s) { frm10_btn2_ImportGClick(s); };
  frm10_btn2_ImportS->OnClick = [this](TObject* s) { frm10_btn2_ImportSClick(s); };
  frm10_btnBeenden->OnClick = [this](TObject* s) { frm10_btnBeendenClick(s); };
}

// Runs on each showing, so the fields are loaded afresh from the ini file, and changes another
// part of the program made there are picked up.
void TForm10::FormShow(TObject*) {
  RunGuarded("TForm10::FormShow()", [&] {
    const ProgrammDaten p = ProgrammLesen();
    TIniFile ini(p.KundeIni);
    const char* s = "XMLExImp";
    int x = ini.ReadInteger(s, "KoordX", 10), y = ini.ReadInteger(s, "KoordY", 10);
    int b = ini.ReadInteger(s, "KoordB", 400), h = ini.ReadInteger(s, "KoordH", 400);
    FensterPlatzieren(this, x, y, b, h, 800, 500);
    String ordner = Trim(ini.ReadString(s, "ZOrdner", p.TempPfad));
    // The default given to ReadString applies only when the key is missing. A key that exists but
    // holds blanks gives an empty folder, which is replaced here.
    if (ordner.empty()) ordner = p.TempPfad;
    const String datei = Trim(ini.ReadString(s, "FileImp", p.TempPfad + "export.xml"));
    frm10_ed1_Zielordner->Text = ordner;
    frm10_ed1_Zielordner->Hint = ordner;
    frm10_ed2_Datei->Text = datei;
    frm10_ed2_Datei->Hint = datei;
    // The options go into z before the check boxes are set. Setting Checked can run the click
    // handlers, which then only write the value just loaded back into z.
    einstellung::Lesen(ini, z, kXmlOptionen);
    frm10_chk1_Explorer->Checked = z.oExplorer;
    frm10_chk1_ShowFile->Checked = z.oShowFile;
    frm10_chk2_Vorhanden->Checked = z.oVorhanden;
    frm10_chk2_Abfrage->Checked = z.oAbfrageE;
    frm10_chk2_Meldungen->Checked = z.oMeldungen;
    // Called directly so that the state of the standard folder button is right even if the
    // assignments above raised no change event.
    frm10_ed1_ZielordnerChange(nullptr);
    frm10_btn2_ImportG->Visible = p.Debug;
    frm10_btn2_ImportS->Visible = p.Debug;
    // Makes the dialog behave like a modal one although it is opened with Show. FormClose must
    // undo this on every path, or the program stays locked.
    if ((Tag == 0 || Tag == 1) && MainForm()) MainForm()->Enabled = false;
    const int seite = frm10_tabAuswahl->Tag;
    // The page control's Tag carries the wanted page from XMLDialogOeffnen: 1 shows Import, any
    // other value Export.
    frm10_tabAuswahl->ActivePageIndex = seite == 1 ? 1 : 0;
    // Choosing the export entry is left to the timer, so the window is shown before the main
    // window's pages are queried.
    frm10_tmrStart->Enabled = true;
  });
}

// Saves the settings and releases the main window. The inner try exists because RunGuarded
// surrounds the whole body: an error in the ini file would otherwise skip the lines that enable
// the main window and reset the cursor.
void TForm10::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm10::FormClose()", [&] {
    Screen->Cursor = crHourGlass;
    const ProgrammDaten p = ProgrammLesen();
    try {
      // Clears the file's attributes first, since a read-only ini file could not be written.
      FileSetAttr(p.KundeIni, 0);
      TIniFile ini(p.KundeIni);
      const char* s = "XMLExImp";
      // Place and size are stored only when the program is set to keep window places; folder,
      // import file and options are stored regardless.
      if (p.Koordinaten) {
        ini.WriteInteger(s, "KoordX", Left);
        ini.WriteInteger(s, "KoordY", Top);
        ini.WriteInteger(s, "KoordB", Width);
        ini.WriteInteger(s, "KoordH", Height);
      }
      ini.WriteString(s, "ZOrdner", Trim(frm10_ed1_Zielordner->Text()));
      ini.WriteString(s, "FileImp", Trim(frm10_ed2_Datei->Text()));
      // z is written, not the check boxes, so an option reaches the file only if its value was put
      // into z before closing.
      einstellung::Schreiben(ini, z, kXmlOptionen);
    } catch (...) {
      // The main window is enabled again whatever happened to the settings file.
      if (MainForm()) MainForm()->Enabled = true;
      Screen->Cursor = crDefault;
      throw;
    }
    if (MainForm()) MainForm()->Enabled = true;
    if (auto* leiste = HauptElementAls<TControl>("frm1_ToolBar1")) leiste->Invalidate();
    Screen->Cursor = crDefault;
  });
}

void TForm10::FormResize(TObject*) {
  RunGuarded("TForm10::FormResize()", [&] {
    // The limits are tested against the client size plus a margin: a client width of 780 gives 790
    // and is raised to 800, while 795 gives 805 and stays. After raising, a repeated resize
    // computes 810 and changes nothing more, so it cannot loop.
    int w = ClientWidth + 10, h = ClientHeight + 25;
    if (w < 800) {
      ClientWidth = 800;
      w = 800;
    }
    if (h < 500) {
      ClientHeight = 500;
      h = 500;
    }
    // The page control follows the outer window size, whereas the information panel below follows
    // w and h. At a client size of 857 by 547 these are 867 and 572, which makes the panel 747 by
    // 172.
    frm10_tabAuswahl->Height = Height - 85;
    frm10_tabAuswahl->Width = Width - 55;
    frm10_pan2_Info->Width = w - 120;
    frm10_pan2_Info->Height = h - 400;
  });
}

void TForm10::frm10_tmrStartTimer(TObject*) {
  RunGuarded("TForm10::frm10_tmrStartTimer()", [&] {
    // Switched off first, so the timer fires once per showing even if the work below takes longer
    // than its interval.
    frm10_tmrStart->Enabled = false;
    Screen->Cursor = crHourGlass;
    // 99 asks the handler to load the XML settings as well as to choose the entry.
    frm10_btn1_Aktuell->Tag = 99;
    frm10_btn1_AktuellClick(nullptr);
    Screen->Cursor = crDefault;
  });
}

void TForm10::frm10_btn1_AktuellClick(TObject*) {
  RunGuarded("TForm10::frm10_btn1_AktuellClick()", [&] {
    const int tag = frm10_btn1_Aktuell->Tag;
    // Cleared at once so the mode holds for one call only. A later call without 99 leaves encoding
    // and check boxes as the user set them.
    frm10_btn1_Aktuell->Tag = 0;
    if (tag == 99) {
      const ProgrammDaten p = ProgrammLesen();
      frm10_cb1_Encoding->Text = p.XMLCoding;
      frm10_chk1_Sonderzeichen->Checked = p.XMLSonder;
      // Any value other than 0 counts as on; an export writes it back as 1 or 0.
      frm10_chk1_CData->Checked = p.XMLCData != 0;
    }
    // Applies when another tab is shown, or when the page control is missing and the index is -1.
    String wahl = "10  Aktuelles Gerät";
    const int reiter = HauptSeiteIndex("frm1_tabAuswahl");
    if (reiter == 1) {
      wahl = HauptSeiteIndex("frm1_tabM_Mandant") == 1 ? "01  Aktueller Mandant" : "02  Mandantenliste";
    } else if (reiter == 2) {
      const int seite = HauptSeiteIndex("frm1_tabG_Geraete");
      // With tab 2 and page 3 shown, for example, the result is entry "11"; pages other than 0 and
      // 3 mean the current device. Entry "13" is never preselected and has to be chosen by the
      // user.
      wahl = seite == 0 ? "12  Aktuelle Geräteliste" : seite == 3 ? "11  Dose und Patchesliste" : "10  Aktuelles Gerät";
    } else if (reiter == 3) {
      wahl = HauptSeiteIndex("frm1_tabS_Schrank") == 5 ? "21  Aktuelle Schrankliste" : "20  Aktueller Schrank";
    }
    const int i = frm10_cb1_Auswahl->Items->IndexOf(wahl);
    frm10_cb1_Auswahl->ItemIndex = i >= 0 ? i : 2;
    // Setting ItemIndex in code raises no change event, so the Export tab is repainted here to
    // take the colour of the new choice.
    frm10_tabAuswahl->Invalidate();
  });
}

// Has its own try instead of RunGuarded because the export button must be enabled again after an
// error. Each way out of the handler past the point of disabling has to do the same.
void TForm10::frm10_btn1_ExportClick(TObject*) {
  try {
    ProgrammDaten p = ProgrammLesen();
    String ordner = Trim(frm10_ed1_Zielordner->Text());
    if (ordner.empty()) ordner = p.TempPfad;
    String name = "Export.xml";
    const String auswahl = frm10_cb1_Auswahl->Text;
    const String titel = "XML Export - " + auswahl;
    String coding = Trim(frm10_cb1_Encoding->Text());
    if (coding.empty()) coding = p.XMLCoding;
    // Stored in the program's settings before Exportieren runs, since the coding and the two
    // switches are not passed to it as arguments. The snapshot p was taken earlier and still holds
    // the former values.
    XMLEinstellungenSetzen(coding, frm10_chk1_Sonderzeichen->Checked, frm10_chk1_CData->Checked ? 1 : 0);
    // Messages are processed further down, and a second click arriving there would start another
    // export inside this one.
    frm10_btn1_Export->Enabled = false;
    // "21  Aktuelle Schrankliste" gives 21. Text without a number gives 0, which no row of kZiele
    // has, so the search leaves ziel at nullptr and the user is asked to choose.
    const int code = StrToIntDef(Copy(auswahl, 1, 2), 0);
    const Ziel* ziel = nullptr;
    for (const Ziel& e : kZiele)
      if (e.Code == code) ziel = &e;
    if (!ziel) {
      Application->MessageBox("Bitte erst eine Auswahl für den Export vornehmen.", "Sicherheitswarnung",
                              MB_OK | MB_ICONWARNING);
      frm10_btn1_Export->Enabled = true;
      return;
    }
    // The outer tab comes first, then the page within it, so the grid to export is the one on
    // view.
    HauptSeiteZeigen("frm1_tabAuswahl", ziel->Reiter);
    HauptSeiteZeigen(ziel->Seiten, ziel->Seite);
    if (code == 11) {
      // Runs the cabinet box's own click handler, and the pending messages after it, before the
      // grid is read.
      HauptKlick("frm1_cb3_Schrank");
      Application->ProcessMessages();
    } else if (code == 13) {
      auto* typ = HauptElementAls<TComboBox>("frm1_cb1_FilterTyp");
      auto* filter = HauptElementAls<TComboBox>("frm1_cb1_Filter");
      // Asking for all devices clears the filter only if one is set: the type text lacks "[Alle",
      // or the filter box is not empty. With "[Alle" in the type and an empty box, the list is
      // exported as it stands. A missing box does not count as a filter.
      if ((typ && Pos("[Alle", typ->Text()) == 0) || (filter && !filter->Text().empty())) {
        HauptKlick("frm1_img1_FilterK");
        Application->ProcessMessages();
      }
    }
    Exportieren(ziel->Art, 51, 0, titel, "", HauptElement(ziel->Grid));
    const String quelle = p.TempPfad + "export.xml";
    // The file name is appended directly, so the folder must end with its separator: "D:\Daten\"
    // gives "D:\Daten\export.xml".
    const String kopie = ordner + "export.xml";
    // Paths are compared in system form and without regard to case, so a target equal to the temp
    // folder is recognised and the file is not copied onto itself.
    if (LowerCase(ToSystemPath(quelle)) != LowerCase(ToSystemPath(kopie))) {
      // The false lets the copy replace an export.xml already in the target folder.
      if (!CopyFile(quelle, kopie, false)) {
        Application->MessageBox("Die Exportdatei konnte nicht in den Zielordner kopiert werden.\r\r=> " + kopie +
                                    "\r\rSie finden die Datei unter:\r=> " + quelle,
                                "Information", MB_OK | MB_ICONWARNING);
        // After a failed copy the file exists only in the temp folder, so the two steps at the end
        // open that folder and the file in it.
        ordner = p.TempPfad;
      } else {
        name = "export.xml";
      }
    }
    frm10_btn1_Export->Enabled = true;
    // Taken from z, which the click handlers of the two check boxes keep current.
    if (z.oExplorer) DokumentOeffnen(ordner);
    if (z.oShowFile) DokumentOeffnen(ordner + name);
  } catch (const std::exception& e) {
    frm10_btn1_Export->Enabled = true;
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "TForm10::frm10_btn1_ExportClick()", MB_OK);
  }
}

void TForm10::frm10_img1_OrdnerClick(TObject*) {
  RunGuarded("TForm10::frm10_img1_OrdnerClick()", [&] {
    const String ordner = AuswahlOrdnerFile(1, 0, Trim(frm10_ed1_Zielordner->Text()), "", "");
    // The folder dialog reports cancelling and errors as words in place of a path; in these cases,
    // and for an empty result, the previous folder stays.
    if (ordner == "ABBRUCH" || ordner == "ERROR" || ordner.empty()) return;
    frm10_ed1_Zielordner->Text = ordner;
    frm10_ed1_Zielordner->Hint = ordner;
  });
}

void TForm10::frm10_btn1_OrdnerClick(TObject*) {
  RunGuarded("TForm10::frm10_btn1_OrdnerClick()", [&] {
    // An empty field is first filled with the temp folder, so there is a folder to open and the
    // field shows which one.
    if (Trim(frm10_ed1_Zielordner->Text()).empty()) frm10_btn1_StandardClick(nullptr);
    DokumentOeffnen(Trim(frm10_ed1_Zielordner->Text()));
  });
}

void TForm10::frm10_btn1_StandardClick(TObject*) {
  const String temp = ProgrammLesen().TempPfad;
  frm10_ed1_Zielordner->Text = temp;
  frm10_ed1_Zielordner->Hint = temp;
  // The field now equals the standard folder, so there is nothing left to reset. A different
  // folder enables the button again through the change handler.
  frm10_btn1_Standard->Enabled = false;
}

void TForm10::frm10_ed1_ZielordnerChange(TObject*) {
  const String ordner = Trim(frm10_ed1_Zielordner->Text());
  // Case is ignored, so "c:\temp\" and "C:\Temp\" count as the same folder. An empty field keeps
  // the button enabled.
  frm10_btn1_Standard->Enabled = ordner.empty() || AnsiLowerCase(ordner) != AnsiLowerCase(ProgrammLesen().TempPfad);
}

// Kept in z straight away, so an export started next and the saving in FormClose use the new
// value.
void TForm10::frm10_chk1_ExplorerClick(TObject*) { z.oExplorer = frm10_chk1_Explorer->Checked; }

void TForm10::frm10_chk1_ShowFileClick(TObject*) { z.oShowFile = frm10_chk1_ShowFile->Checked; }

// The Export tab wears the colours of the chosen group and must be redrawn when the choice
// changes.
void TForm10::frm10_cb1_AuswahlChange(TObject*) { frm10_tabAuswahl->Invalidate(); }

void TForm10::frm10_cb1_AuswahlDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("TForm10::frm10_cb1_AuswahlDrawItem()", [&] {
    auto* cb = dynamic_cast<TComboBox*>(Control);
    // An owner-drawn box can ask for index -1 when nothing is selected; reading Strings with it
    // would fail.
    if (!cb || Index < 0 || Index >= cb->Items->Count) return;
    const String item = cb->Items->Strings[Index];
    TColor text, grund;
    Gruppenfarben(item, text, grund);
    // Overrides the group colours, so a disabled box looks uniformly grey on white.
    if (!cb->Enabled) text = clGray, grund = clWhite;
    TCanvas* c = cb->Canvas;
    c->Brush->Color = grund;
    c->FillRect(Rect);
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    const int y = Rect.Top + (Rect.Height() - c->TextHeight("Xg")) / 2;
    c->Font->Color = clGray;
    c->TextOut(Rect.Left + 1, y, Copy(item, 1, 2));
    c->Font->Color = text;
    // The code and the text are drawn separately at fixed offsets, so the texts line up: "12" in
    // grey at 1, "Aktuelle Geräteliste" from 21. Copy takes the rest from the third character and
    // Trim removes the two separating blanks.
    c->TextOut(Rect.Left + 21, y, Trim(Copy(item, 3, 1000)));
    if (State.Contains(odSelected)) {
      // Without a clear brush the red frame would be filled and cover the text just drawn. The
      // solid style is restored afterwards because the canvas is used again for the next entry.
      c->Brush->Style = bsClear;
      c->Pen->Color = clRed;
      c->Rectangle(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom);
      c->Brush->Style = bsSolid;
    }
  });
}

void TForm10::frm10_tabAuswahlDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool) {
  RunGuarded("TForm10::frm10_tabAuswahlDrawTab()", [&] {
    TColor text = clBlack, grund = clWhite;
    // Only the Export tab follows the chosen entry; the Import tab keeps its fixed grey tones.
    if (TabIndex == 0)
      Gruppenfarben(frm10_cb1_Auswahl->Text, text, grund);
    else
      text = farbe::kDunkelgrau, grund = farbe::kSandgrau;
    TTabSheet* seite = TabIndex == 0 ? frm10_tabExport : frm10_tabImport;
    kit::Reiter(Control->Canvas, Rect, seite->Caption, seite->ImageIndex,
                {.Grund = grund, .Schrift = text, .Kopf = false, .Symbole = frm10_tabAuswahl->Images});
  });
}

void TForm10::frm10_img2_DateiClick(TObject*) {
  RunGuarded("TForm10::frm10_img2_DateiClick()", [&] {
    const String datei = Trim(frm10_ed2_Datei->Text());
    String ordner = ExtractFilePath(datei);
    // With no folder in the field the dialog starts in the temp folder.
    if (ordner.empty()) ordner = ProgrammLesen().TempPfad;
    frm10_dlgEinladen->InitialDir = ordner;
    frm10_dlgEinladen->FileName = ExtractFileName(datei);
    // On cancel the file field and the import button stay as they were.
    if (!frm10_dlgEinladen->Execute()) return;
    frm10_ed2_Datei->Text = frm10_dlgEinladen->FileName;
    frm10_ed2_Datei->Hint = frm10_dlgEinladen->FileName;
    // A newly picked file makes the import available, whatever state the button was in.
    frm10_btn2_Import->Enabled = true;
  });
}

void TForm10::frm10_img2_EditTXTClick(TObject*) {
  RunGuarded("TForm10::frm10_img2_EditTXTClick()", [&] {
    const int tag = frm10_img2_EditTXT->Tag;
    // The mode is read and cleared before anything can return, so an invalid file name does not
    // leave mode 5 behind for the next direct click.
    frm10_img2_EditTXT->Tag = 0;
    String pfad, name;
    // The check applies to the folder mode as well: without a valid XML file name the folder is
    // not opened either.
    if (!ImportDatei(frm10_ed2_Datei->Text(), pfad, name)) {
      Application->MessageBox(
          "Es ist keine gültige Importdatei (XML) angegeben.\r\rBitte wählen Sie erst eine XML-Datei aus.",
          "Information", MB_OK | MB_ICONINFORMATION);
      return;
    }
    // 0 is a direct click and 1 comes from frm10_img2_EditXMLClick; either opens the file. 5 comes
    // from frm10_img2_OrdnerClick and opens its folder. Other values do nothing.
    if (tag == 0 || tag == 1)
      DokumentOeffnen(pfad + name);
    else if (tag == 5)
      DokumentOeffnen(pfad);
  });
}

void TForm10::frm10_img2_EditXMLClick(TObject*) {
  frm10_img2_EditTXT->Tag = 1;
  frm10_img2_EditTXTClick(nullptr);
}

void TForm10::frm10_img2_OrdnerClick(TObject*) {
  // Must be set immediately before the call, which consumes it.
  frm10_img2_EditTXT->Tag = 5;
  frm10_img2_EditTXTClick(nullptr);
}

void TForm10::frm10_img1_HilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog XML - Export", ""); }

void TForm10::frm10_img2_HilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog XML - Import", ""); }

// Close leads to FormClose, where the settings are saved and the main window is enabled again.
void TForm10::frm10_btnBeendenClick(TObject*) { Close(); }

void XMLDialogOeffnen(int Seite) {
  if (!Form10) return;
  // Both Tags have to be set before Show, because FormShow reads them: this one selects the page,
  // and the form's Tag 1 makes it disable the main window.
  Form10->frm10_tabAuswahl->Tag = Seite;
  Form10->Tag = 1;
  Form10->Show();
}
