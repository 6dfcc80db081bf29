/*
 * Builds the setup window in code and leads the user over four pages to the installation run. When
 * first shown, the form finds and loads the list file beside the program, takes the head data from
 * it and proposes a target path. Each change of that path decides between installation and update,
 * and the radio buttons in turn set the markers and the button caption. The loaded lines live from
 * the first show until the form closes, so handlers that may run outside that span have to check
 * for them. Log output goes through one method, which the form also lends to the helper functions
 * for as long as it exists.
 */
#include "setup/setup/setupform.h"

#include <cstdlib>
#include <exception>

#include "app/foundation/pipe.h"
#include "common/maillink.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/singleform.h"
#include "platform/win/process.h"
#include "platform/win/system.h"
#include "setup/setup/funktionensetup.h"

namespace setupkx6 {

// Null at first; SetupStart passes it to RunSingleFormProgram.
TForm1* Form1 = nullptr;

namespace {

// Creates a control, names it and places it in its parent. The owner deletes it, so the form's
// pointers are never deleted by hand; x and y count from the parent's corner.
template <class T>
T* Neu(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w, int h) {
  auto* c = new T(owner);
  c->Name = name;
  c->Parent = parent;
  c->SetBounds(x, y, w, h);
  return c;
}

// A label of fixed size. AutoSize goes off before the caption is set, so width and height stay as
// given even for an empty text. Text that needs more than one line needs WordWrap and a larger
// Height from the caller.
TLabel* Beschrift(TComponent* o, TWinControl* p, const char* name, int x, int y, int w, const String& text,
                  TColor farbe = clWindowText, bool fett = false) {
  auto* l = Neu<TLabel>(o, p, name, x, y, w, 16);
  l->AutoSize = false;
  l->Caption = text;
  l->Font->Color = farbe;
  if (fett) l->Font->Style = TFontStyles() << fsBold;
  return l;
}

// Setting PageControl adds the sheet to pc, so the order of the calls is the order of the tabs.
TTabSheet* Seite(TComponent* o, TPageControl* pc, const char* name, const String& caption) {
  auto* t = new TTabSheet(o);
  t->Name = name;
  t->PageControl = pc;
  t->Caption = caption;
  return t;
}

// The folder icon of the target field and the log icon: small drawn pictures.
void Ordnerbild(TImage* img) {
  TCanvas* c = img->Canvas;
  // Fills the whole 24 x 24 image with the form's button colour first, so that only the drawn
  // shape stands out.
  c->Brush->Color = clBtnFace;
  c->FillRect(TRect(0, 0, 24, 24));
  // TColor holds blue, green, red from high to low: 0x00006699 is red 99, green 66, blue 00, a
  // brown outline, and 0x0033CCFF is a golden yellow filling.
  c->Pen->Color = TColor(0x00006699);
  c->Brush->Color = TColor(0x0033CCFF);
  c->Rectangle(2, 7, 22, 20);
  // The tab of the folder is drawn last and overlaps the upper edge of the body, rows 7 to 8.
  c->Rectangle(2, 4, 10, 8);
}

void Protokollbild(TImage* img) {
  TCanvas* c = img->Canvas;
  c->Brush->Color = clBtnFace;
  c->FillRect(TRect(0, 0, 24, 24));
  c->Pen->Color = clNavy;
  c->Brush->Color = clWhite;
  c->Rectangle(5, 2, 19, 22);
  // Five strokes as lines of text, at y = 6, 9, 12, 15 and 18.
  for (int y = 6; y < 20; y += 3) {
    c->MoveTo(8, y);
    c->LineTo(16, y);
  }
}

}  // namespace

// Chooses the list file: an entry velorin_6 in the setup folder gives "_kx6" and so setup_kx6.inf,
// otherwise it is setup.inf. The suffix also picks the kind of help and the name of the saved log.
String SetupSuffix(const String& setupOrdner) {
  TSearchRec rec;
  bool da = false;
  if (FindFirst(IncludeTrailingPathDelimiter(setupOrdner) + "*", faAnyFile, rec) == 0) {
    do {
      // Compared in lower case, so "Velorin_6" counts too. The search mask takes in files and
      // folders alike.
      if (AnsiLowerCase(rec.Name) == "velorin_6") da = true;
    } while (!da && FindNext(rec) == 0);
  }
  FindClose(rec);
  return da ? "_kx6" : "";
}

// Turns "My Tool" into "My_Tool". The result names both the target folder and the program file
// that marks an existing installation, so both uses must stay in step.
String ProgrammName(const String& software) {
  String s = software;
  for (char& c : s)
    if (c == ' ') c = '_';
  return s;
}

// Checks that a path from the list file stays below its base folder and turns backslashes into
// slashes. "bin\a.dll" becomes "bin/a.dll"; "/etc/x", "c:\x" and "a/../b" are refused. An empty
// field is accepted and gives an empty path. pfad is written on success only, which callers rely
// on for their log lines.
bool RelativerPfad(const String& feld, String& pfad) {
  String p = feld;
  for (char& c : p)
    if (c == '\\') c = '/';
  if (!p.empty() && p[0] == '/') return false;
  if (p.size() >= 2 && p[1] == ':') return false;
  size_t start = 0;
  // After a trailing slash start equals p.size(); one empty segment is then compared and the loop
  // ends. For "a/" start takes the values 0, 2 and 3.
  while (start <= p.size()) {
    size_t ende = p.find('/', start);
    if (ende == String::npos) ende = p.size();
    // Compares the whole segment, so a name such as "a..b" is allowed.
    if (p.compare(start, ende - start, "..") == 0) return false;
    start = ende + 1;
  }
  pfad = p;
  return true;
}

// Fills the head data from the first five lines. l.zeilen must exist and be loaded already.
void KopfLesen(SetupListe& l) {
  auto feld = [&](int zeile, int nr) {
    // Line numbers count from 1. A file with fewer lines yields empty fields instead of an access
    // past the end of the list.
    return zeile <= l.zeilen->Count ? DateiPipe(1, nr, l.zeilen->Get(zeile - 1), "!!") : String();
  };
  l.software = feld(1, 2);
  l.beschreibung = feld(1, 3);
  l.datum = feld(2, 2);
  l.internet = feld(3, 2);
  l.email = feld(3, 3);
  l.hilfeDatei = feld(4, 2);
  l.themenDatei = feld(4, 3);
  l.hilfeThema = feld(4, 4);
  // Only the number 1 opens the target folder after the run; an empty or unreadable field counts
  // as 0.
  l.ordnerOeffnen = StrToIntDef(feld(5, 3), 0) == 1;
}

// Creates the controls page by page, then the button bar and the menu, and connects the events
// last. Texts that depend on the list file stay empty or at a default until FormShow fills them.
TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form1";
  Caption = kSetupCaption;
  BorderStyle = bsSingle;
  BorderIcons = TBorderIcons() << biSystemMenu << biMinimize;
  Position = poScreenCenter;
  Font->Name = "Tahoma";
  Font->Size = 8;
  ClientWidth = 560;
  ClientHeight = 420;

  frm1_tabReiter = Neu<TPageControl>(this, this, "frm1_tabReiter", 8, 8, 544, 364);
  frm1_tabReiter->Style = tsFlatButtons;
  frm1_tabReiter->TabHeight = 22;
  frm1_tabReiter->HotTrack = true;
  TabSheet1 = Seite(this, frm1_tabReiter, "TabSheet1", "Information");
  TabSheet3 = Seite(this, frm1_tabReiter, "TabSheet3", "Links");
  TabSheet4 = Seite(this, frm1_tabReiter, "TabSheet4", "Installation");
  TabSheet5 = Seite(this, frm1_tabReiter, "TabSheet5", "Übersicht");

  // Information
  Beschrift(this, TabSheet1, "frm1_1_lblTitel", 12, 12, 500, "Herzlich Willkommen zur Installation der Software",
            clBlue, true);
  Beschrift(this, TabSheet1, "frm1_1_lblText1", 12, 40, 500,
            "Mit diesem Setup installlieren Sie folgende Software auf Ihrem Computer:");
  frm1_1_lblSoftware = Beschrift(this, TabSheet1, "frm1_1_lblSoftware", 24, 62, 490, "", clNavy, true);
  frm1_1_lblSoftInfo = Beschrift(this, TabSheet1, "frm1_1_lblSoftInfo", 24, 80, 490, "", clNavy);
  Beschrift(this, TabSheet1, "frm1_1_lblText2", 12, 112, 500, "Eine wichtige Information für Sie:", clRed);
  auto* hinweis = Beschrift(this, TabSheet1, "frm1_1_lblText3", 12, 130, 520,
                            "Unsere Software verändert keine INI-Dateien, keine Registry oder sonstige Dateien "
                            "ausserhalb des Programmordners.",
                            clMaroon);
  // The text is too long for one row, so this label wraps and gets more height than the 16 pixels
  // of Beschrift.
  hinweis->WordWrap = true;
  hinweis->Height = 30;
  Beschrift(this, TabSheet1, "frm1_1_lblText4", 12, 168, 500, "Und das bedeutet für Sie:", clGreen);
  Beschrift(this, TabSheet1, "frm1_1_lblText5", 24, 186, 500,
            "- einfache Backups, Zukunftssicher und einfache Installation, da Windows-Unabhängig");
  Beschrift(this, TabSheet1, "frm1_1_lblText6", 24, 204, 500, "- kein Windows-Neustart nach dem Setup erforderlich");
  Beschrift(this, TabSheet1, "frm1_1_lblText7", 24, 222, 500,
            "- keine Deinstallation notwendig (Ordner löschen ist völlig ausreichend)");
  // A default caption, which FormShow replaces when the list file brings a web address. The click
  // uses the address of the list file, not this caption.
  frm1_1_lblInternet = Beschrift(this, TabSheet1, "frm1_1_lblInternet", 12, 260, 400, "http://www.ternwick.de", clBlue);
  frm1_1_lblInternet->Font->Style = TFontStyles() << fsUnderline;
  frm1_1_lblInternet->Cursor = crHandPoint;
  frm1_1_btnWeiter = Neu<TButton>(this, TabSheet1, "frm1_1_btnWeiter", 440, 296, 90, 25);
  frm1_1_btnWeiter->Caption = "&Weiter";

  // Links
  Beschrift(this, TabSheet3, "frm1_3_lblTitel", 12, 12, 500, "Verküpfungen (Links) und Symbole anlegen:", clBlue, true);
  frm1_3_chkDesktop1 = Neu<TCheckBox>(this, TabSheet3, "frm1_3_chkDesktop1", 24, 44, 480, 18);
  frm1_3_chkDesktop1->Caption = "Verküpfungen (Links) auf dem &Desktop anlegen";
  frm1_3_chkDesktop1->Checked = true;
  frm1_3_chkDesktop2 = Neu<TCheckBox>(this, TabSheet3, "frm1_3_chkDesktop2", 24, 68, 480, 18);
  frm1_3_chkDesktop2->Caption = "Verküpfung (Link) im Startmenü &Programme anlegen:";
  frm1_3_chkDesktop2->Checked = true;
  // Starts unticked, unlike the two boxes above, so list lines of kind 12 create nothing unless
  // the user asks for it.
  frm1_3_chkDesktop3 = Neu<TCheckBox>(this, TabSheet3, "frm1_3_chkDesktop3", 24, 92, 480, 18);
  frm1_3_chkDesktop3->Caption = "Verküpfung (Link) im Startmenü &Autostart anlegen";
  frm1_3_cbProgramme = Neu<TComboBox>(this, TabSheet3, "frm1_3_cbProgramme", 44, 116, 300, 21);
  frm1_3_cbProgramme->Style = csDropDownList;
  frm1_3_cbProgramme->Sorted = true;
  frm1_3_cbProgramme->Visible = false;
  frm1_3_cbProgramme->Enabled = false;
  frm1_3_memHinweis = Neu<TMemo>(this, TabSheet3, "frm1_3_memHinweis", 12, 150, 520, 74);
  frm1_3_memHinweis->ReadOnly = true;
  frm1_3_memHinweis->Color = clBtnFace;
  frm1_3_memHinweis->Font->Color = clGray;
  frm1_3_memHinweis->Lines->Add(" Verknüpfungen (Links) führen zu Einträgen in der Registry. ");
  frm1_3_memHinweis->Lines->Add(" Diese werden bei Löschen der Links automatisch von Windows entfernt.");
  frm1_3_memHinweis->Lines->Add("");
  frm1_3_memHinweis->Lines->Add(" Die Einträge in der Registry werden nicht direkt durch unsere Software vorgenommen.");
  frm1_3_btnWeiter = Neu<TButton>(this, TabSheet3, "frm1_3_btnWeiter", 440, 296, 90, 25);
  frm1_3_btnWeiter->Caption = "&Weiter";

  // Installation
  Beschrift(this, TabSheet4, "frm1_4_lblTitel", 12, 12, 500, "Installation oder Update:", clBlue, true);
  frm1_4_lblStrich1 = Neu<TLabel>(this, TabSheet4, "frm1_4_lblStrich1", 12, 46, 6, 14);
  frm1_4_lblStrich2 = Neu<TLabel>(this, TabSheet4, "frm1_4_lblStrich2", 12, 70, 6, 14);
  // Narrow bars beside the two radio buttons; frm1_4_optInstallClick shows the one for the chosen
  // mode. They have no text, so they are visible only because Transparent is off and the
  // background gets painted.
  for (TLabel* s : {frm1_4_lblStrich1, frm1_4_lblStrich2}) {
    s->AutoSize = false;
    s->Caption = "";
    s->Transparent = false;
    s->Color = clLime;
  }
  frm1_4_optInstall = Neu<TRadioButton>(this, TabSheet4, "frm1_4_optInstall", 24, 44, 480, 18);
  frm1_4_optInstall->Caption = "Die Software wird komplett &NEU installiert (Installation)";
  frm1_4_optUpdate = Neu<TRadioButton>(this, TabSheet4, "frm1_4_optUpdate", 24, 68, 480, 18);
  frm1_4_optUpdate->Caption = "Die Software wird teilweise als &UPDATE installiert (Teilinstallation)";
  Beschrift(this, TabSheet4, "frm1_4_lblPfad", 12, 110, 200, "Installationspfad:");
  frm1_4_edZielpfad = Neu<TEdit>(this, TabSheet4, "frm1_4_edZielpfad", 12, 128, 470, 21);
  // Not open to typing: the path changes only through FormShow and the folder selection, and both
  // write it with a slash at the end.
  frm1_4_edZielpfad->ReadOnly = true;
  frm1_4_imgAuswahl = Neu<TImage>(this, TabSheet4, "frm1_4_imgAuswahl", 490, 126, 24, 24);
  frm1_4_imgAuswahl->Hint = "Zielpfad Auswahl";
  frm1_4_imgAuswahl->ShowHint = true;
  frm1_4_imgAuswahl->Cursor = crHandPoint;
  Ordnerbild(frm1_4_imgAuswahl);
  Beschrift(this, TabSheet4, "frm1_4_lblLegende", 12, 170, 200, "Legende:");
  auto* neuOrdner = Beschrift(this, TabSheet4, "frm1_4_lblNeu", 24, 190, 220, "Zielordner wird neu angelegt");
  neuOrdner->Transparent = false;
  // The legend uses the colours that frm1_4_edZielpfadChange gives the path field, so change them
  // together.
  neuOrdner->Color = kHellgruen;
  auto* daOrdner =
      Beschrift(this, TabSheet4, "frm1_4_lblVorhanden", 24, 210, 220, "Zielordner bereits vorhanden", clWhite);
  daOrdner->Transparent = false;
  daOrdner->Color = kHellrot;
  frm1_4_btnWeiter = Neu<TButton>(this, TabSheet4, "frm1_4_btnWeiter", 440, 296, 90, 25);
  frm1_4_btnWeiter->Caption = "&Weiter";

  // Übersicht
  Beschrift(this, TabSheet5, "frm1_5_lblTitel", 12, 12, 400, "Installationsübersicht:", clBlue, true);
  frm1_5_imgEditor = Neu<TImage>(this, TabSheet5, "frm1_5_imgEditor", 506, 6, 24, 24);
  frm1_5_imgEditor->Hint = "Anzeige der Installationsübersicht";
  frm1_5_imgEditor->ShowHint = true;
  frm1_5_imgEditor->Cursor = crHandPoint;
  Protokollbild(frm1_5_imgEditor);
  frm1_5_rtfInfo = Neu<TRichEdit>(this, TabSheet5, "frm1_5_rtfInfo", 12, 36, 518, 228);
  frm1_5_rtfInfo->Font->Name = "Arial";
  // Blocks typing only; Protokoll still inserts its lines through SelText.
  frm1_5_rtfInfo->ReadOnly = true;
  frm1_5_rtfInfo->ScrollBars = ssBoth;
  frm1_5_rtfInfo->WordWrap = false;
  frm1_5_rtfInfo->Lines->Add("Installationsverlauf");
  frm1_5_proBalken = Neu<TProgressBar>(this, TabSheet5, "frm1_5_proBalken", 12, 270, 518, 16);
  frm1_5_proBalken->Visible = false;
  frm1_5_btnZurueck = Neu<TButton>(this, TabSheet5, "frm1_5_btnZurueck", 440, 296, 90, 25);
  frm1_5_btnZurueck->Caption = "&Zurück";

  // The button bar
  frm1_btnInstall = Neu<TButton>(this, this, "frm1_btnInstall", 8, 384, 110, 27);
  frm1_btnInstall->Caption = "&Installieren";
  frm1_btnInstall->Font->Style = TFontStyles() << fsBold;
  // Enabled by the Weiter button of the first page and disabled again by the run itself.
  frm1_btnInstall->Enabled = false;
  frm1_btnHilfe = Neu<TButton>(this, this, "frm1_btnHilfe", 250, 384, 90, 27);
  frm1_btnHilfe->Caption = "&Hilfe";
  // FormShow enables it if the manual is found.
  frm1_btnHilfe->Enabled = false;
  frm1_btnInfo = Neu<TButton>(this, this, "frm1_btnInfo", 356, 384, 90, 27);
  frm1_btnInfo->Caption = "In&fo";
  frm1_btnAbbrechen = Neu<TButton>(this, this, "frm1_btnAbbrechen", 462, 384, 90, 27);
  frm1_btnAbbrechen->Caption = "&Beenden";
  // Esc acts like a click on this button and closes the window.
  frm1_btnAbbrechen->Cancel = true;

  frm1_popMenu1 = new TPopupMenu(this);
  frm1_popMenu1->Name = "frm1_popMenu1";
  frm1_btnInfo->PopupMenu = frm1_popMenu1;
  auto eintrag = [this](const char* name, const String& caption) {
    auto* m = new TMenuItem(this);
    m->Name = name;
    m->Caption = caption;
    frm1_popMenu1->Items->Add(m);
    return m;
  };
  frm1_popInternet = eintrag("frm1_popInternet", "&Internet");
  frm1_popEmail = eintrag("frm1_popEmail", "&Email");
  // A caption of "-" makes the entry a separator line.
  eintrag("frm1_popTrenner", "-");
  frm1_popInformation = eintrag("frm1_popInformation", "Inf&ormation");

  // Connected only now, when all controls exist. Setting Checked further up would otherwise
  // already call handlers that reach for controls not yet created.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  frm1_1_btnWeiter->OnClick = [this](TObject* s) { frm1_1_btnWeiterClick(s); };
  frm1_3_btnWeiter->OnClick = [this](TObject* s) { frm1_3_btnWeiterClick(s); };
  frm1_4_btnWeiter->OnClick = [this](TObject* s) { frm1_4_btnWeiterClick(s); };
  frm1_5_btnZurueck->OnClick = [this](TObject* s) { frm1_5_btnZurueckClick(s); };
  // The four pages share one handler, which tells them apart by Sender.
  for (TTabSheet* t : {TabSheet1, TabSheet3, TabSheet4, TabSheet5}) t->OnShow = [this](TObject* s) { TabSheetShow(s); };
  frm1_3_chkDesktop2->OnClick = [this](TObject* s) { frm1_3_chkDesktop2Click(s); };
  frm1_4_edZielpfad->OnChange = [this](TObject* s) { frm1_4_edZielpfadChange(s); };
  frm1_4_optInstall->OnClick = [this](TObject* s) { frm1_4_optInstallClick(s); };
  // Both radio buttons share one handler, because it reads the state and not the sender.
  frm1_4_optUpdate->OnClick = [this](TObject* s) { frm1_4_optInstallClick(s); };
  frm1_4_imgAuswahl->OnClick = [this](TObject* s) { frm1_4_imgAuswahlClick(s); };
  frm1_btnInstall->OnClick = [this](TObject* s) { frm1_btnInstallClick(s); };
  frm1_5_imgEditor->OnClick = [this](TObject* s) { frm1_5_imgEditorClick(s); };
  frm1_1_lblInternet->OnClick = [this](TObject* s) { frm1_1_lblInternetClick(s); };
  frm1_btnHilfe->OnClick = [this](TObject* s) { frm1_btnHilfeClick(s); };
  frm1_btnInfo->OnClick = [this](TObject* s) { frm1_btnInfoClick(s); };
  frm1_btnAbbrechen->OnClick = [this](TObject* s) { frm1_btnAbbrechenClick(s); };
  frm1_popInternet->OnClick = [this](TObject* s) { frm1_1_lblInternetClick(s); };
  frm1_popEmail->OnClick = [this](TObject* s) { frm1_popEmailClick(s); };
  frm1_popInformation->OnClick = [this](TObject* s) { frm1_popInformationClick(s); };

  // Lets the helper functions write into this form's log. The function captures this, so the
  // destructor has to remove it; a later call would otherwise reach a destroyed form.
  Umgebung().protokoll = [this](TColor f, const String& t) { Protokoll(f, t); };
}

TForm1::~TForm1() { Umgebung().protokoll = nullptr; }

// Appends one coloured line to the log. The order matters: the caret goes to the end first, then
// the attributes are set for that position, then the text is inserted. Without the first step a
// line would land wherever the user last clicked.
void TForm1::Protokoll(TColor farbe, const String& text) {
  frm1_5_rtfInfo->SelStart = frm1_5_rtfInfo->GetTextLen();
  frm1_5_rtfInfo->SelAttributes->Name = "Arial";
  frm1_5_rtfInfo->SelAttributes->Size = 8;
  frm1_5_rtfInfo->SelAttributes->Color = farbe;
  frm1_5_rtfInfo->SelText = text + "\r\n";
}

void TForm1::FormShow(TObject*) {
  // OnShow can fire again when the window is shown again; loading twice would throw away the
  // user's path and choices.
  if (gezeigt_) return;
  gezeigt_ = true;
  try {
    liste.zeilen = std::make_unique<TStringList>();
    oEntwickler = IsDebuggerPresent();
    // Ends with a separator, because other methods append relative paths to it directly.
    setupOrdner = IncludeTrailingPathDelimiter(ProgramFolder());
    liste.suffix = SetupSuffix(setupOrdner);
    liste.datei = setupOrdner + "setup" + liste.suffix + ".inf";
    // Without the list file there is nothing to install: the form reports it and closes, with
    // liste.zeilen present but empty.
    if (!FileExists(liste.datei)) {
      Application->MessageBox("Setup-Datei kann nicht geladen werden. Setup nicht möglich!\r\r=>" + liste.datei,
                              kSetupCaption, MB_OK | MB_ICONERROR);
      Close();
      return;
    }
    liste.zeilen->LoadFromFile(liste.datei);
    KopfLesen(liste);
    if (liste.internet.find("http") != String::npos) frm1_1_lblInternet->Caption = liste.internet;
    frm1_1_lblSoftware->Caption = liste.software;
    frm1_1_lblSoftInfo->Caption = liste.beschreibung;
    // Hands the data to the helper functions, which have no access to the form. This must follow
    // KopfLesen, since themenDatei comes from the list file.
    SetupUmgebung& u = Umgebung();
    u.setupOrdner = setupOrdner;
    u.themenDatei = liste.themenDatei;
    // The program's own file name, or a fixed name if the command line gives none. The name of the
    // manual is built from it.
    u.programmName = ExtractFileName(ParamStr(0)).empty() ? String("Setup_KX6") : ExtractFileName(ParamStr(0));
    u.entwickler = oEntwickler;
    // The help opens the manual: there is help when the manual lies in the setup folder.
    frm1_btnHilfe->Enabled = FileExists(setupOrdner + "Handbuch_" + u.programmName + ".pdf");
    // Programs of the user go into the home folder (no drive root on this system).
    const char* home = std::getenv("HOME");
    // Setting the text fires frm1_4_edZielpfadChange, which needs liste.software and oEntwickler,
    // so both must be set before. For "My Tool" and a home folder "/home/x" the result is
    // "/home/x/My_Tool/".
    frm1_4_edZielpfad->Text =
        IncludeTrailingPathDelimiter(Utf8ToCp1252(home ? home : "")) + ProgrammName(liste.software) + "/";
    // Under a debugger the desktop and start menu links are off by default, so a trial run leaves
    // none behind.
    if (oEntwickler) {
      frm1_3_chkDesktop1->Checked = false;
      frm1_3_chkDesktop2->Checked = false;
    }
    // The other pages stay hidden until the user leaves the first one through its Weiter button.
    TabSheet3->TabVisible = false;
    TabSheet4->TabVisible = false;
    TabSheet5->TabVisible = false;
    frm1_tabReiter->ActivePage = TabSheet1;
    if (frm1_1_btnWeiter->CanFocus()) frm1_1_btnWeiter->SetFocus();
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "TForm1::FormShow()", MB_OK | MB_ICONERROR);
  }
}

// From here on liste.zeilen is null; frm1_btnInstallClick and frm1_1_lblInternetClick test for
// that.
void TForm1::FormClose(TObject*, TCloseAction&) { liste.zeilen.reset(); }

// Releases the remaining pages and the install button together, so no run can be started by button
// before this step.
void TForm1::frm1_1_btnWeiterClick(TObject*) {
  TabSheet3->TabVisible = true;
  TabSheet4->TabVisible = true;
  TabSheet5->TabVisible = true;
  frm1_btnInstall->Enabled = true;
  frm1_tabReiter->ActivePage = TabSheet3;
}

void TForm1::frm1_3_btnWeiterClick(TObject*) { frm1_tabReiter->ActivePage = TabSheet4; }
void TForm1::frm1_4_btnWeiterClick(TObject*) { frm1_tabReiter->ActivePage = TabSheet5; }
void TForm1::frm1_5_btnZurueckClick(TObject*) { frm1_tabReiter->ActivePage = TabSheet4; }

// Gives the Enter key to the button that leads on from the shown page; on the last page that is
// the install button.
void TForm1::TabSheetShow(TObject* Sender) {
  frm1_1_btnWeiter->Default = Sender == TabSheet1;
  frm1_3_btnWeiter->Default = Sender == TabSheet3;
  frm1_4_btnWeiter->Default = Sender == TabSheet4;
  frm1_btnInstall->Default = Sender == TabSheet5;
  // SetFocus raises an exception on a control that cannot take the focus, hence the test before
  // it.
  if (Sender == TabSheet1 && frm1_tabReiter->ActivePage == TabSheet1 && frm1_1_btnWeiter->CanFocus())
    frm1_1_btnWeiter->SetFocus();
}

void TForm1::frm1_3_chkDesktop2Click(TObject*) { frm1_3_cbProgramme->Enabled = frm1_3_chkDesktop2->Checked; }

// Runs on each change of the path and derives the mode from it. The colour tells only whether the
// folder exists; an update also needs the program file in it. An existing folder without that file
// is therefore shown in red but still set to installation.
void TForm1::frm1_4_edZielpfadChange(TObject*) {
  RunGuarded("TForm1::frm1_4_edZielpfadChange()", [&] {
    const String programm = ProgrammName(liste.software);
    const String ordner = IncludeTrailingPathDelimiter(frm1_4_edZielpfad->Text);
    if (DirectoryExists(ordner)) {
      frm1_4_edZielpfad->Color = kHellrot;
      frm1_4_edZielpfad->Font->Color = clWhite;
    } else {
      frm1_4_edZielpfad->Color = kHellgruen;
      frm1_4_edZielpfad->Font->Color = clBlack;
    }
    // The program file is found in any letter case.
    const bool update = !programm.empty() && FileExists(ordner + programm);
    if (oEntwickler)
      Application->MessageBox("Datei: " + programm + "\r\rZiel: " + ordner + "\r\rOK? " + (update ? "-1" : "0"),
                              kSetupCaption, MB_OK);
    frm1_4_optUpdate->Enabled = update;
    // Choosing one radio button clears the other and fires frm1_4_optInstallClick, which brings
    // the markers and the button caption in line.
    if (update)
      frm1_4_optUpdate->Checked = true;
    else
      frm1_4_optInstall->Checked = true;
  });
}

// Serves both radio buttons and adjusts the display only; the run reads frm1_4_optUpdate itself.
void TForm1::frm1_4_optInstallClick(TObject*) {
  const bool update = frm1_4_optUpdate->Checked;
  frm1_4_lblStrich1->Visible = !update;
  frm1_4_lblStrich2->Visible = update;
  frm1_btnInstall->Caption = update ? "&Updaten" : "&Installieren";
}

void TForm1::frm1_4_imgAuswahlClick(TObject*) {
  RunGuarded("TForm1::frm1_4_imgAuswahlClick()", [&] {
    String ordner = ExcludeTrailingPathDelimiter(frm1_4_edZielpfad->Text);
    // ordner is both the starting folder of the dialog and its result, so a folder that does not
    // exist yet is not offered as a start.
    if (!DirectoryExists(ordner)) ordner.clear();
    if (!SelectDirectory("Installationspfad:", "", ordner)) return;
    ordner = IncludeTrailingPathDelimiter(ordner);
    const String name = ProgrammName(liste.software) + "/";
    // "/opt" becomes "/opt/My_Tool/", while "/opt/My_Tool" is not extended again. The slash in
    // name keeps "/opt/My_Tool_old/" from counting as a match.
    if (ordner.find(name) == String::npos) ordner += name;
    // Fires frm1_4_edZielpfadChange, which chooses the mode for the new folder.
    frm1_4_edZielpfad->Text = ordner;
  });
}

void TForm1::frm1_5_imgEditorClick(TObject*) {
  RunGuarded("TForm1::frm1_5_imgEditorClick()", [&] {
    const String datei = IncludeTrailingPathDelimiter(GetTempFolder()) + "Setup" + liste.suffix + ".rtf";
    // The rich edit saves its lines with their formatting, hence the ending .rtf. The name is
    // fixed for each suffix, so a later click replaces the earlier copy.
    frm1_5_rtfInfo->Lines->SaveToFile(datei);
    GetLauncher().OpenDocument(datei);
  });
}

void TForm1::frm1_1_lblInternetClick(TObject*) {
  // Also serves the menu entry. Without a web address in the list file the click does nothing.
  if (liste.zeilen && liste.internet.find("http") != String::npos) GetLauncher().OpenDocument(liste.internet);
}

void TForm1::frm1_popEmailClick(TObject*) {
  // Names the software and the setup version, so the receiver can tell what the message is about.
  const String kopf = String(kSetupCaption) + ", " + liste.software + ", Setup V" + kSetupVersion;
  GetLauncher().OpenDocument(maillink::Anfrage(liste.email, kopf, {""}, maillink::kLF));
}

void TForm1::frm1_popInformationClick(TObject*) {
  Application->MessageBox(String(kSetupCaption) + "   V" + kSetupVersion + "\r\rSetup Exe\t: " + liste.software +
                              "\rInf-Datei\t: " + liste.datum,
                          "Information Setup", MB_OK | MB_ICONINFORMATION);
}

void TForm1::frm1_btnHilfeClick(TObject*) {
  if (liste.suffix == "_kx6") {
    HilfeFunktion(2, 1, "", "");
    return;
  }
  // The list file's own help file opens with the desktop's program for it.
  String pfad;
  // An empty field passes RelativerPfad, so it is tested separately; otherwise the setup folder
  // itself would be opened.
  if (RelativerPfad(liste.hilfeDatei, pfad) && !pfad.empty()) GetLauncher().OpenDocument(setupOrdner + pfad);
}

// Popup expects screen coordinates, so the position of the form is added to that of the button.
void TForm1::frm1_btnInfoClick(TObject*) { frm1_popMenu1->Popup(Left + frm1_btnInfo->Left, Top + frm1_btnInfo->Top); }

void TForm1::frm1_btnAbbrechenClick(TObject*) { Close(); }

// Runs the form as the whole program; main returns the result as its exit code.
int SetupStart() { return RunSingleFormProgram(kSetupCaption, Form1); }

}  // namespace setupkx6
