// The range functions' window: settings [Bereiche], the field chooser, the preparation of the result
// list from the main window's device list, the test on one row, the write pass and the small
// symbols (template, export, HTML, help, marked row).
#include "app/patches/bereiche/bereiche.h"

#include <algorithm>
#include <vector>

#include "app/foundation/fortschritt.h"
#include "app/foundation/geraetefarben.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/stapel.h"
#include "app/objects/state/devicelist.h"
#include "app/objects/typfarben.h"
#include "app/patches/bereiche/bereichsdaten.h"
#include "app/patches/patchintern.h"
#include "app/reports/dokumentvorlagen.h"
#include "app/reports/exporttext.h"
#include "app/reports/journal.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

TForm19* velorin6::Form19 = nullptr;

// Hands the operation and the caller's number over in Tags, since the window reads them only once
// it is shown. The call returns after the window has closed; false means that there is no window
// object.
bool BereicheOeffnen(int Funktion, int Aufrufer) {
  if (!Form19) return false;
  Form19->frm19_grpFunktion->Tag = Funktion;
  Form19->Tag = Aufrufer;
  Form19->ShowModal();
  return true;
}

namespace {

const char* const kBereichSektion = "Bereiche";

// The window's corner; the options of the search.
const std::vector<einstellung::Zeile<patchdialog::Fensterlage>> kBereichLage = {
    einstellung::I<patchdialog::Fensterlage>(kBereichSektion, "KoordX", &patchdialog::Fensterlage::x, 10),
    einstellung::I<patchdialog::Fensterlage>(kBereichSektion, "KoordY", &patchdialog::Fensterlage::y, 10),
};
// Each row ties a key to a member of the form with its default. The check boxes' click handlers
// keep these members current, so closing can write them without asking the controls.
const std::vector<einstellung::Zeile<TForm19>> kBereichEinstellungen = {
    einstellung::B<TForm19>(kBereichSektion, "GrossKlein", &TForm19::oGrossKlein, false),
    einstellung::B<TForm19>(kBereichSektion, "Begriff", &TForm19::oBegriff, false),
    einstellung::B<TForm19>(kBereichSektion, "AusGeraet", &TForm19::oAusGeraet, false),
};

const char* const kMarkieren = "Markieren Sie bitte erst in der Tabelle einen Eintrag.";

TStringGrid* GListe() { return patchdialog::Geraeteliste(); }

// The main window's options of its device list, which the result list is drawn by.
const DeviceListOptions& Listenoptionen() {
  // Static, because the function returns a reference that must stay valid after the call when
  // there is no host.
  static const DeviceListOptions kOhne;
  return Patchhost() ? Patchhost()->PatchListenoptionen() : kOhne;
}

}  // namespace

// Builds the controls first and connects their events afterwards, so that no handler runs while
// controls it uses are still missing. Values that depend on the program's state are filled in when
// the window is shown.
TForm19::TForm19(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form19";
  Caption = "Bereichsfunktionen";
  BorderIcons = TBorderIcons{biSystemMenu, biMaximize};
  SetBounds(10, 10, 900, 600);
  ClientWidth = 890;
  ClientHeight = 560;
  // Turns a member function into an event handler bound to this form.
  auto klick = [this](void (TForm19::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };

  frm19_grpFunktion = Neu<TRadioGroup>(this, this, "frm19_grpFunktion", 8, 8, 200, 200);
  frm19_grpFunktion->Caption = " Funktion: ";
  for (const char* op : bereiche::kOperation) frm19_grpFunktion->Items->Add(op);
  frm19_lblBereich = Label(this, this, "frm19_lblBereich", "Bereichsauswahl:", 220, 10, 200);
  frm19_cbBereich = Neu<TComboBox>(this, this, "frm19_cbBereich", 220, 26, 300, 21);
  // The entries are drawn by frm19_cbBereichDrawItem, which sets number and title apart.
  frm19_cbBereich->Style = csOwnerDrawFixed;
  frm19_cbBereich->DropDownCount = 20;
  frm19_lbl1 = Label(this, this, "frm19_lbl1", "Zu enthaltender Begriff:", 220, 56, 200);
  frm19_edBegriff = Neu<TEdit>(this, this, "frm19_edBegriff", 220, 72, 300, 21);
  frm19_lbl2 = Label(this, this, "frm19_lbl2", "Anzuhängender Begriff:", 220, 102, 200);
  frm19_edNeuBegr = Neu<TEdit>(this, this, "frm19_edNeuBegr", 220, 118, 300, 21);
  frm19_chkGrKl = Neu<TCheckBox>(this, this, "frm19_chkGrKl", 220, 150, 310, 17);
  frm19_chkGrKl->Caption = "&Gross-/Kleinschreibung beachten";
  frm19_chkBegriff = Neu<TCheckBox>(this, this, "frm19_chkBegriff", 220, 170, 330, 17);
  frm19_chkBegriff->Caption = "Begri&ff muss ganz enthalten sein (sonst teilweise)";
  frm19_chkAusgeb = Neu<TCheckBox>(this, this, "frm19_chkAusgeb", 220, 190, 330, 17);
  frm19_chkAusgeb->Caption = "Auch ausgeblendete Geräte einbeziehen";
  frm19_btnOK = Knopf(this, this, "frm19_btnOK", "&Vorbereiten", 540, 24, 150);
  frm19_btnInListe =
      Knopf(this, this, "frm19_btnInListe", "In Datenbank jetzt 0 Änderung(en) &übernehmen", 540, 70, 300);
  frm19_btnBeenden = Knopf(this, this, "frm19_btnBeenden", "&Beenden", 540, 116, 150);
  frm19_btnBeenden->Cancel = true;
  frm19_lbl0 = Label(this, this, "frm19_lbl0", "Geräteliste im Reiter 'Liste':", 540, 152, 200);
  frm19_lblInfo = Label(this, this, "frm19_lblInfo", "0", 745, 152, 80);
  frm19_lblErgebnis = Label(this, this, "frm19_lblErgebnis", "Ergebnisliste (0):", 8, 218, 200);
  frm19_imgTest = kit::NeuesSymbol(this, this, "frm19_imgTest", 700, 214, 29, "Testaufruf (Simulation)");
  frm19_imgMarkierten =
      kit::NeuesSymbol(this, this, "frm19_imgMarkierten", 720, 214, 32, "Markierten Datensatz sichtbar machen");
  frm19_imgVorlage = kit::NeuesSymbol(this, this, "frm19_imgVorlage", 740, 214, 70, "Vorlage erzeugen");
  frm19_imgExport = kit::NeuesSymbol(this, this, "frm19_imgExport", 760, 214, 109, "Exportieren");
  frm19_imgHTML = kit::NeuesSymbol(this, this, "frm19_imgHTML", 780, 214, 117, "HTML Dokument mit Links erstellen");
  frm19_imgHilfe = kit::NeuesSymbol(this, this, "frm19_imgHilfe", 800, 214, 58, "Aktuelle Hilfe");
  frm19_grdListe = Neu<TStringGrid>(this, this, "frm19_grdListe", 8, 236, 874, 290);
  frm19_grdListe->FixedCols = 0;
  frm19_grdListe->FixedRows = 1;
  frm19_grdListe->DefaultRowHeight = 18;
  // Column 0 of each row holds the whole device record, so default drawing would print raw
  // records; the draw handler picks the field for each column instead.
  frm19_grdListe->DefaultDrawing = false;
  frm19_grdListe->Options = TGridOptions() << goFixedVertLine << goFixedHorzLine << goRowSelect << goColSizing;
  frm19_grdListe->Anchors = TAnchors() << akLeft << akTop << akRight << akBottom;
  frm19_stbStatus = Neu<TStatusBar>(this, this, "frm19_stbStatus", 0, 540, 890, 20);
  frm19_stbStatus->Align = alBottom;
  frm19_stbStatus->Panels->Add();
  frm19_stbStatus->SimplePanel = false;
  // Fills the window shortly after it has appeared; FormShow starts it.
  frm19_tmrStart = Zeitgeber(this, "frm19_tmrStart", 250, klick(&TForm19::frm19_tmrStartTimer));

  OnShow = klick(&TForm19::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  frm19_cbBereich->OnChange = klick(&TForm19::frm19_cbBereichChange);
  frm19_cbBereich->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    frm19_cbBereichDrawItem(c, i, r, s);
  };
  frm19_grpFunktion->OnClick = klick(&TForm19::frm19_grpFunktionClick);
  frm19_edBegriff->OnChange = klick(&TForm19::frm19_edBegriffChange);
  // Both text fields share one handler, as a change to either calls for a new preparation.
  frm19_edNeuBegr->OnChange = klick(&TForm19::frm19_edBegriffChange);
  frm19_chkGrKl->OnClick = klick(&TForm19::frm19_chkGrKlClick);
  frm19_chkBegriff->OnClick = klick(&TForm19::frm19_chkBegriffClick);
  frm19_chkAusgeb->OnClick = klick(&TForm19::frm19_chkAusgebClick);
  frm19_btnOK->OnClick = klick(&TForm19::frm19_btnOKClick);
  frm19_imgTest->OnClick = klick(&TForm19::frm19_imgTestClick);
  frm19_btnInListe->OnClick = klick(&TForm19::frm19_btnInListeClick);
  frm19_imgMarkierten->OnClick = klick(&TForm19::frm19_imgMarkiertenClick);
  frm19_imgVorlage->OnClick = klick(&TForm19::frm19_imgVorlageClick);
  // A double click on a row does the same as the template symbol.
  frm19_grdListe->OnDblClick = klick(&TForm19::frm19_imgVorlageClick);
  frm19_imgExport->OnClick = klick(&TForm19::frm19_imgExportClick);
  frm19_imgHTML->OnClick = klick(&TForm19::frm19_imgHTMLClick);
  frm19_imgHilfe->OnClick = klick(&TForm19::frm19_imgHilfeClick);
  frm19_grdListe->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm19_grdListeDrawCell(s, c, r, rc, st);
  };
  frm19_btnBeenden->OnClick = klick(&TForm19::frm19_btnBeendenClick);
}

// Entries look like "07 Titel", so the first two characters are the field number, here 7. Without
// a selection the result is 0.
int TForm19::Feldnummer() const {
  const String t = frm19_cbBereich->Text();
  return StrToIntDef(t.substr(0, 2), 0);
}
String TForm19::Feldtitel() const {
  const String t = frm19_cbBereich->Text();
  // The size check keeps substr from throwing on an empty or very short entry.
  return t.size() > 3 ? Trim(t.substr(3)) : String();
}

// Locks or releases the inputs during a pass. Releasing also resets the default button and enables
// "&Vorbereiten" through the chain of click handlers, so callers set their own button states
// afterwards.
void TForm19::Eingaben(bool an) {
  for (TControl* c : std::initializer_list<TControl*>{frm19_grpFunktion, frm19_cbBereich, frm19_edBegriff,
                                                      frm19_edNeuBegr, frm19_chkGrKl, frm19_chkBegriff})
    c->Enabled = an;
  // The loop has just enabled the field for the new term regardless of the operation; this call
  // disables it again where the operation takes none.
  if (an) frm19_grpFunktionClick(nullptr);
}

// Restores settings and position and puts the write button back to its initial state, because the
// same form object is shown again and may still carry the last result. Loading the lists is left
// to the timer.
void TForm19::FormShow(TObject*) {
  RunGuarded("TForm19::FormShow()", [&] {
    TIniFile ini(Program()->zKundeIni);
    const patchdialog::Fensterlage lage = patchdialog::LageLesen(ini, kBereichLage);
    einstellung::Lesen(ini, *this, kBereichEinstellungen);
    frm19_chkGrKl->Checked = oGrossKlein;
    frm19_chkBegriff->Checked = oBegriff;
    frm19_chkAusgeb->Checked = oAusGeraet;
    Left = lage.x;
    Top = lage.y;
    const String mehrzahl = Program()->zObjektMehrzahl;
    frm19_lbl0->Caption = mehrzahl + "liste im Reiter 'Liste':";
    frm19_chkAusgeb->Caption = "Auch ausgeblendete " + mehrzahl + " einbeziehen";
    if (Patchhost()) Patchhost()->PatchListeZeigen();
    // Callers numbered 2 and above keep the main window as it is.
    if (Tag < 2) patchdialog::Hauptfenster(false);
    frm19_btnInListe->Visible = false;
    frm19_btnInListe->Enabled = false;
    frm19_btnInListe->Default = false;
    frm19_btnInListe->Caption = "In Datenbank jetzt 0 Änderung(en) &übernehmen";
    // Started last, when the options and captions are already in place.
    frm19_tmrStart->Enabled = true;
  });
}

void TForm19::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm19::FormClose()", [&] {
    // A timer still waiting must not fill the window after it has closed.
    frm19_tmrStart->Enabled = false;
    TIniFile ini(Program()->zKundeIni);
    // The writes are collected and go to the file together with UpdateFile.
    ini.BeginUpdate();
    patchdialog::LageSchreiben(ini, *this, kBereichLage);
    einstellung::Schreiben(ini, *this, kBereichEinstellungen);
    ini.UpdateFile();
  });
  // Undoes the call in FormShow; it runs for every caller, including those for which FormShow left
  // the main window alone.
  patchdialog::Hauptfenster(true);
  patchdialog::WerkzeugleisteZeichnen();
}

void TForm19::frm19_tmrStartTimer(TObject*) {
  // Switched off first, so the filling runs once per showing.
  frm19_tmrStart->Enabled = false;
  RunGuarded("TForm19::frm19_tmrStartTimer()", [&] {
    Screen->Cursor = crHourGlass;
    // The requested operation is taken from the Tag and cleared. A number outside the list of
    // operations selects the first one.
    const int op = frm19_grpFunktion->Tag;
    frm19_grpFunktion->Tag = 0;
    frm19_grpFunktion->ItemIndex = op >= 0 && op < bereiche::kOperationen ? op : 0;
    TStringGrid* g = frm19_grdListe;
    g->ColCount = std::max(1, GListe()->ColCount());
    // One row more than the device list, title row included; the preparation sets the final
    // number.
    g->RowCount = GListe()->RowCount + 1;
    // Emptying column 0 is enough, since every displayed field comes from the record kept there.
    for (int r = 1; r < g->RowCount; ++r) g->Cells[0][r] = "";
    // The title record is copied only while it is missing, so it survives later showings.
    if (String(g->Cells[0][0]).empty()) g->Cells[0][0] = GListe()->Cells[0][0];
    frm19_lblErgebnis->Caption = "Ergebnisliste (0):";
    frm19_lblErgebnis->Tag = 0;
    frm19_edNeuBegr->Text = "";
    frm19_lblInfo->Caption = IntToStr(GListe()->RowCount - 1);
    frm19_cbBereich->Items->Clear();
    const String feldtitel = Patchhost() ? Patchhost()->PatchFeldtitel() : String();
    // Field 1, the device's name, is not offered: the write pass uses it to identify the record.
    for (int n = 2; n <= 55; ++n) {
      char nr[4];
      // Always two digits, as Feldnummer and Feldtitel cut the entry at fixed positions; field 7
      // becomes "07 " and its title.
      std::snprintf(nr, sizeof nr, "%02d", n);
      frm19_cbBereich->Items->Add(String(nr) + " " + DateiPipe(1, n, feldtitel, "!!"));
    }
    frm19_cbBereich->ItemIndex = 0;
    // Called directly, because setting ItemIndex in code does not raise OnChange.
    frm19_cbBereichChange(nullptr);
    frm19_grpFunktionClick(nullptr);
    Eingaben(true);
    frm19_chkAusgeb->Enabled = true;
    frm19_btnBeenden->Enabled = true;
    Screen->Cursor = crDefault;
  });
}

// Proposes the marked device's value in the chosen field as the search term. A term typed before
// is replaced whenever another field is chosen.
void TForm19::frm19_cbBereichChange(TObject*) {
  const String rec = patchdialog::Geraetesatz();
  frm19_edBegriff->Text = kit::FT(Feldnummer(), rec);
  frm19_stbStatus->Panels->Items[0]->Text = " Markiertes Gerät im Reiter Liste: " + kit::FT(1, rec);
}

void TForm19::frm19_cbBereichDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  TComboBox* cb = frm19_cbBereich;
  // An owner-drawn box may ask for an item that does not exist, for instance index -1 when nothing
  // is selected.
  if (Index < 0 || Index >= cb->Items->Count) return;
  const String t = cb->Items->Strings[Index];
  TCanvas* c = cb->Canvas;
  const TColor hg = cb->Enabled ? farbe::kBlassgruen : clWhite;
  kit::Zeile(c, Rect, t.substr(0, 2), clGray, hg);
  // Transparent text keeps the background that the number's call has just painted; the solid style
  // is restored below for later drawing.
  c->Brush->Style = bsClear;
  c->Font->Color = cb->Enabled ? clGreen : clGray;
  TRect r(Rect.Left + 21, Rect.Top, Rect.Right - 2, Rect.Bottom);
  DrawText(c, t.size() > 3 ? Trim(t.substr(3)) : String(), r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  c->Brush->Style = bsSolid;
  if (State.Contains(odSelected)) kit::Rahmen(c, Rect, clRed);
}

void TForm19::frm19_grpFunktionClick(TObject*) {
  // ItemIndex is -1 when nothing is selected; the first operation is then assumed so that the
  // arrays are not read at -1.
  const int op = std::max(0, static_cast<int>(frm19_grpFunktion->ItemIndex));
  Caption = String("Bereichsfunktion ") + bereiche::kOperation[op];
  frm19_lbl2->Caption = bereiche::kNeuLabel[op];
  const bool neu = bereiche::NeuBegriff(op);
  // The group's own state counts too, so this field stays locked while Eingaben has locked the
  // inputs.
  frm19_edNeuBegr->Enabled = neu && frm19_grpFunktion->Enabled;
  frm19_edNeuBegr->Color = neu ? clWhite : clSilver;
  frm19_edBegriffChange(nullptr);
}

// After a change the Enter key prepares again instead of writing.
void TForm19::frm19_edBegriffChange(TObject*) {
  frm19_btnOK->Enabled = true;
  frm19_btnOK->Default = true;
  frm19_btnInListe->Default = false;
}

void TForm19::frm19_chkGrKlClick(TObject*) {
  oGrossKlein = frm19_chkGrKl->Checked;
  // Case sensitivity alters which rows match, so preparing becomes the default action again.
  frm19_edBegriffChange(nullptr);
}
void TForm19::frm19_chkBegriffClick(TObject*) {
  oBegriff = frm19_chkBegriff->Checked;
  frm19_edBegriffChange(nullptr);
}
void TForm19::frm19_chkAusgebClick(TObject*) { oAusGeraet = frm19_chkAusgeb->Checked; }

// Collects the matching devices in the result list without touching the database. It walks the
// main window's list, skips hidden and protected rows, and copies the records that pass the test.
// The write pass later works on exactly this list.
void TForm19::frm19_btnOKClick(TObject*) {
  RunGuarded("TForm19::frm19_btnOKClick()", [&] {
    if (kit::Beobachter()) {
      Application->MessageBox(kBeobachterKurz, "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      return;
    }
    TStringGrid* liste = GListe();
    const int N = liste->RowCount - 1;
    const int n = Feldnummer();
    const int op = std::max(0, static_cast<int>(frm19_grpFunktion->ItemIndex));
    const String begriff = frm19_edBegriff->Text();
    // Only for the question below; the search itself still uses the empty term.
    const String gezeigt = begriff.empty() ? String("[keine Angabe]") : begriff;
    if (Application->MessageBox("Wollen Sie jetzt die " + Program()->zObjektMehrzahl + "einträge vorbereiten (max. " +
                                    IntToStr(N) + ")?\r\rFunktion\t: " + bereiche::kOperation[op] + "\rBereich \t: " +
                                    Feldtitel() + " (" + IntToStr(n) + ")\rBegriff \t: " + gezeigt + "\r",
                                "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    frm19_btnOK->Enabled = false;
    Screen->Cursor = crHourGlass;
    Eingaben(false);
    // The write button goes away for the duration, as its count and the list no longer belong
    // together.
    frm19_btnInListe->Visible = false;
    frm19_btnInListe->Enabled = false;
    frm19_btnInListe->Default = false;
    TStringGrid* g = frm19_grdListe;
    // Room for the case that every row matches; the surplus is cut off after the loop.
    g->RowCount = N + 1;
    BalkenAnzeige(0, N, 5, "Funktion wird vorbereitet");
    int gefunden = 0, zaehler = 0, gezeigtDebug = 0;
    for (int i = 1; i <= N; ++i) {
      // The progress bar moves only every iBalkenSchritt rows; a setting of 0 or less counts as 1
      // and moves it for each row.
      if (++zaehler >= std::max(1, Program()->iBalkenSchritt)) {
        zaehler = 0;
        BalkenAnzeige(1, i, 0, "");
      }
      // Height 0 marks a row hidden in the device list.
      if (liste->RowHeights[i] == 0 && !oAusGeraet) continue;
      const String& rec = liste->Cells[0][i];
      // Field 61 is the protection column; a filled one keeps the device out of the result.
      if (!kit::FT(61, rec).empty()) continue;
      const String wert = kit::FT(n, rec);
      const bool passt = bereiche::Passt(wert, begriff, oGrossKlein, oBegriff);
      // In debug mode only the first three comparisons are shown, or every row would open a
      // message.
      if (kit::Debug() && gezeigtDebug++ < 3)
        ShowMessage("Suchbegriff zBegriff: " + begriff + "\rSuche in z1: " + wert +
                    "\rErgebniss iPos: " + (passt ? "1" : "0") + "\r\rzData:\r" + rec);
      // Incremented before use, so the first match lands in row 1 below the titles.
      if (passt) g->Cells[0][++gefunden] = rec;
    }
    // Drops the unused rows together with records left from an earlier preparation.
    g->RowCount = gefunden + 1;
    g->Repaint();
    frm19_btnInListe->Caption = "In Datenbank jetzt " + IntToStr(gefunden) + " Änderung(en) &übernehmen";
    frm19_lblErgebnis->Tag = gefunden;
    BalkenAnzeige(2, 0, 0, "");
    // Must come before the button states below: it makes "&Vorbereiten" the default, which would
    // otherwise undo the choice made for a non-empty result.
    Eingaben(true);
    frm19_btnOK->Enabled = true;
    frm19_btnOK->Default = gefunden == 0;
    frm19_btnInListe->Visible = gefunden > 0;
    frm19_btnInListe->Enabled = gefunden > 0;
    frm19_btnInListe->Default = gefunden > 0;
    // These symbols work on the result list and are of no use while it is empty.
    for (TImage* b : {frm19_imgVorlage, frm19_imgTest, frm19_imgExport, frm19_imgHTML}) b->Visible = gefunden > 0;
    frm19_lblErgebnis->Caption = "Ergebnisliste (" + IntToStr(gefunden) + "):";
    Screen->Cursor = crDefault;
  });
}

// Applies the operation to the selected row in one of two ways. A user's click finds Tag 0 and
// only shows the old and the new value. The write pass sets Tag 1 first, and the new value then
// goes silently into the row's record.
void TForm19::frm19_imgTestClick(TObject*) {
  RunGuarded(" TForm19::frm19_imgTestClick()", [&] {
    const int modus = frm19_imgTest->Tag;
    // Cleared at once, so that the next click by the user is a simulation again, even after an
    // early return.
    frm19_imgTest->Tag = 0;
    TStringGrid* g = frm19_grdListe;
    const int r = g->Row;
    // Only a click needs this check, as the write pass has just selected a valid row itself.
    if (modus == 0 && (r < 1 || r >= g->RowCount || String(g->Cells[0][r]).empty())) {
      ShowMessage(kMarkieren);
      return;
    }
    const int n = Feldnummer();
    const int op = std::max(0, static_cast<int>(frm19_grpFunktion->ItemIndex));
    const String begriff = frm19_edBegriff->Text(), neu = frm19_edNeuBegr->Text();
    const String rec = g->Cells[0][r];
    const String wert = kit::FT(n, rec);
    const String ergebnis = bereiche::Anwenden(op, wert, begriff, neu);
    if (modus == 1) {
      // Puts the new value into field n of the record in the list; the database is written
      // separately.
      g->Cells[0][r] = DateiPipe(2, n, rec, ergebnis);
      return;
    }
    ShowMessage(String("Funktion   \t: ") + bereiche::kOperation[op] + "\r\rBereich    \t: " + Feldtitel() +
                "\rSuchbegriff\t: " + begriff + "\rNeu Begriff\t: " + neu + "\r\rAktuell    \t: >" + wert +
                "<\rErgebniss  \t: >" + ergebnis + "<\r\r");
  });
}

// Writes the operation to the database for each row of the result list, with one transaction
// around all of it. Rows that are protected or no longer found are counted and passed over, while
// a failed write discards everything and ends the pass. Journal, messages and the reload of the
// main list follow only after the transaction has been closed.
void TForm19::frm19_btnInListeClick(TObject*) {
  RunGuarded("TForm19::frm19_btnInListeClick()", [&] {
    if (kit::Beobachter()) {
      Application->MessageBox(kBeobachterKurz, "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      return;
    }
    TStringGrid* g = frm19_grdListe;
    const int R = g->RowCount;
    const String mehrzahl = Program()->zObjektMehrzahl;
    // "No" is the default button, so pressing Enter by habit changes nothing.
    if (Application->MessageBox("Wollen Sie nun wirklich alle Einträge (" + IntToStr(R - 1) +
                                    ") entsprechend Ihrer Auswahl bearbeiten!?\r\rDiese Änderungen an den " + mehrzahl +
                                    "daten können nicht rückgängig gemacht werden!\r\rWir empfehlen Ihnen, zuerst die "
                                    "Tabelle '" +
                                    Program()->zObjektTabelle + "' in der Datenbank zu sichern (exportieren).",
                                "Sicherheitsabfrage", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
      return;
    if (R > 10) ShowMessage("Information: Der Vorgang kann einige Zeit dauern...");
    Screen->Cursor = crHourGlass;
    Eingaben(false);
    frm19_chkAusgeb->Enabled = false;
    frm19_btnOK->Enabled = false;
    // Not enabled again at the end of the pass: the list then already holds changed values, and
    // another run needs a new preparation.
    frm19_btnInListe->Enabled = false;
    frm19_btnBeenden->Enabled = false;
    // Silences the message that a row is already visible, which would otherwise appear while
    // scrolling along.
    frm19_imgMarkierten->Tag = 1;
    BalkenAnzeige(0, R, 5, "Einträge werden bearbeitet");
    const int n = Feldnummer();
    const int op = std::max(0, static_cast<int>(frm19_grpFunktion->ItemIndex));
    const String begriff = frm19_edBegriff->Text(), neu = frm19_edNeuBegr->Text();
    const String spalte = bereiche::Spaltenname(n);
    const String pc = kit::Computer();
    int geschuetzt = 0, erledigt = 0;
    bool abbruch = false;
    // All changes in one transaction: a crash or a failed write leaves every device as it was, so
    // that a rerun never applies a change twice ("Anhängen"). The journal lines follow the commit.
    stapel::Transaktion transaktion(Program()->frm1_sqlConnect1, R);
    std::vector<String> geschrieben;
    for (int r = 1; r < R && !abbruch; ++r) {
      BalkenAnzeige(1, r, 0, "");
      // A copy, since the simulated step below overwrites this cell; the name must come from the
      // record as it was prepared.
      const String rec = g->Cells[0][r];
      const String name = kit::FT(1, rec);
      // The list's own copy of the protection column is checked first, which spares these rows the
      // access to the database.
      if (!kit::FT(61, rec).empty()) {
        ++geschuetzt;
        continue;
      }
      // Selecting the row comes first: both handlers called below work on the grid's current row.
      g->Row = r;
      frm19_imgMarkiertenClick(nullptr);
      // Makes the next call store the result in the list instead of showing it.
      frm19_imgTest->Tag = 1;
      frm19_imgTestClick(nullptr);
      // Reached only for rows without protection, so a list of protected rows opens no
      // transaction.
      transaktion.Oeffnen();
      switch (bereiche::Schreiben(spalte, name, op, begriff, neu)) {
        case bereiche::Schreibart::Geschrieben:
          ++erledigt;
          geschrieben.push_back(name);
          transaktion.Geschrieben();
          break;
        case bereiche::Schreibart::Geschuetzt:
        // A record may have been locked or deleted since the preparation; both count as not
        // processed and the pass goes on.
        case bereiche::Schreibart::Fehlt: ++geschuetzt; break;
        case bereiche::Schreibart::Fehler:
          transaktion.Verwerfen();
          // Nothing of this pass remains, so the counter and the names are cleared as well. That
          // leaves out the journal lines and the reload and keeps the window open.
          erledigt = 0;
          geschrieben.clear();
          if (!kit::Verbunden())
            ShowMessage(mehrzahl + "daten bearbeiten - keine aktive Datenbankverbindung!?\r\rEine Bearbeitung der " +
                        mehrzahl + "daten ist ohne DB Anbindung nicht möglich!");
          else
            ShowMessage(g->Cells[0][r]);
          // The break below leaves only the switch; this flag ends the loop.
          abbruch = true;
          break;
      }
    }
    transaktion.Abschliessen();
    // One journal line for each device actually written.
    for (const String& name : geschrieben)
      BerichtFunktion(3, 2, Program()->zObjektEinzahl + "-Bereichfsunktion (Bezeichnung: " + name + ")    PC: " + pc);
    if (geschuetzt > 0)
      ShowMessage(
          "Mind.1 Eintrag konnte wegen Schutz nicht\rbearbeitet werden.Wiederholen Sie zu einem späteren "
          "Zeitpunkt diese Funktion.\r\rAnzahl nicht bearbeiteter Einträge: " +
          IntToStr(geschuetzt));
    // A click by the user may report an already visible row again.
    frm19_imgMarkierten->Tag = 0;
    BalkenAnzeige(2, 0, 0, "");
    Screen->Cursor = crDefault;
    // The inputs and "&Beenden" are usable again, also when nothing was written.
    Eingaben(true);
    frm19_chkAusgeb->Enabled = true;
    frm19_btnOK->Enabled = true;
    frm19_btnBeenden->Enabled = true;
    // Only a pass that wrote something needs the main list reloaded. The window then closes,
    // except in debug mode, where the result stays open for inspection.
    if (erledigt > 0) {
      ShowMessage("Die " + mehrzahl +
                  "liste auf dem Hauptbildschirm wird noch neu aus der DB geladen. Bitte auf OK "
                  "klicken und warten...");
      if (Patchhost()) Patchhost()->PatchListeNeuLaden();
      if (!kit::Debug()) Close();
    }
  });
}

// Scrolls the result list to the selected row if it lies outside the visible part. The write pass
// uses it too, to keep the current row in view.
void TForm19::frm19_imgMarkiertenClick(TObject*) {
  TStringGrid* g = frm19_grdListe;
  const int r = g->Row;
  // With only the title row there is nothing to show.
  if (g->RowCount <= 1 || r < 1) return;
  if (r < g->TopRow || r > g->TopRow + g->VisibleRowCount) {
    g->TopRow = r;
  } else if (frm19_imgMarkierten->Tag == 0) {
    ShowMessage("Das markierte Gerät ist bereits sichtbar.\rFunktion daher nicht notwendig.");
  }
}

void TForm19::frm19_imgVorlageClick(TObject*) {
  RunGuarded("TForm19::frm19_imgVorlageClick()", [&] {
    TStringGrid* g = frm19_grdListe;
    const int r = g->Row;
    if (r < 1 || String(g->Cells[0][r]).empty()) {
      ShowMessage(kMarkieren);
      return;
    }
    // The template's name follows the configured plural: "Geräte" gives "Vorlage_Gerätedaten.rtf".
    Vorlagen(3, 0, Program()->zVorlagenPfad + "Vorlage_" + Program()->zObjektMehrzahl + "daten.rtf", g->Cells[0][r],
             nullptr);
  });
}

void TForm19::frm19_imgExportClick(TObject*) {
  RunGuarded("TForm19::frm19_imgExportClick()",
             [&] { Exportieren(1, 1, 0, frm19_lbl1->Caption(), "", frm19_grdListe); });
}

void TForm19::frm19_imgHTMLClick(TObject*) {
  RunGuarded("TForm19::frm19_imgHTMLClick()", [&] { Exportieren(1, 30, 0, Caption(), "", frm19_grdListe); });
}

void TForm19::frm19_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, "Dialog Bereichsfunktionen", ""); }

// Draws one cell from the record in column 0 of its row: column ACol shows field ACol + 1.
// Background, type swatch, text, lines and selection frame follow in this order, each painting
// over what came before.
void TForm19::frm19_grdListeDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm19::frm19_grdListeDrawCell()", [&] {
    // Columns or rows without any size have nothing to draw.
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    TStringGrid* g = frm19_grdListe;
    TCanvas* c = g->Canvas;
    const int f = ACol + 1;
    String text;
    TColor hg = clWhite, schrift = clBlack;
    if (ARow == 0) {
      text = kit::FT(f, g->Cells[0][0]);
      if (kit::Debug()) text = IntToStr(f) + ": " + text;
      hg = farbe::kBlassgruen;
    } else {
      const String rec = g->Cells[0][ARow];
      text = kit::FT(f, rec);
      if (Listenoptionen().oGStil.ZeileOdd && ARow % 2 == 1) hg = farbe::kHellgrau;
      farbe::GeraeteFeld(f, text, hg, schrift);
      // In debug mode the system entry shows its complete record in place of the name.
      if (f == 1 && text == "__Systemeintrag__" && kit::Debug()) text = "  ===> " + rec;
    }
    // Comes after the field colours, so that a disabled grid looks uniformly gray on white.
    if (!g->Enabled) {
      schrift = clGray;
      hg = clWhite;
    }
    c->Brush->Color = hg;
    c->FillRect(Rect);
    TRect t(Rect.Left + 1, Rect.Top, Rect.Right - 2, Rect.Bottom);
    if (f == 2 && ARow > 0 && Listenoptionen().oGTypFarbe && !text.empty()) {
      // The lookup returns "|background|text colour|", and field 1 is the background; an
      // unreadable number gives white.
      const TColor farbe = static_cast<TColor>(StrToIntDef(kit::FT(1, FarbeErmitteln(1, 0, text)), clWhite));
      c->Brush->Color = farbe;
      c->FillRect(TRect(Rect.Left + 3, Rect.Top + 3, Rect.Left + 15, Rect.Bottom - 3));
      // A swatch that is white or has the cell's own colour would be invisible without a frame.
      if (farbe == clWhite || farbe == hg)
        kit::Rahmen(c, TRect(Rect.Left + 3, Rect.Top + 3, Rect.Left + 15, Rect.Bottom - 3), clGray);
      // The spaces move the text to the right of the swatch, which covers pixels 3 to 15 of the
      // cell.
      text = "      " + text;
    }
    // Without a background of its own the text does not paint over the swatch.
    c->Brush->Style = bsClear;
    c->Font->Name = "Arial";
    c->Font->Size = 8;
    c->Font->Style = TFontStyles();
    c->Font->Color = schrift;
    DrawText(c, " " + text, t, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    c->Brush->Style = bsSolid;
    // The title row has both lines whatever the options say.
    kit::Linien(c, Rect, clSkyBlue, Listenoptionen().oGStil.RahmenZ || ARow == 0,
                Listenoptionen().oGStil.RahmenS || ARow == 0);
    // Drawn last, so that the grid lines do not cut through the red frame.
    if (ARow > 0 && State.Contains(gdSelected)) kit::Rahmen(c, Rect, clRed);
  });
}

void TForm19::frm19_btnBeendenClick(TObject*) { Close(); }
