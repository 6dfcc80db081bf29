// The pages "Gerätetypen" and "Feld Status" of the configuration dialog: the two coloured
// vocabularies of device fields 2 and 14, loaded from the tables (or the built-in defaults),
// published as the main window's colour lists, its type filter and the choice-text rows, edited
// with a live preview, and picked for a device in the assign mode of the device field editor.
#include "app/config/konfig/typen.h"

#include "app/config/konfig/erzeugen.h"
#include "app/config/konfig/konfig.h"
#include "app/config/konfig/programmfenster.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"

namespace {

const char* const kStandardTypen[] = {
    "|Applikationsserver (AS)|16711680|2|||,",
    "|Arbeitsplatz (PC)|8388608|2||,",
    "|Drucker (PR)|16776960|1||,",
    "|Kommunikationsanschluss (KS)|16744448|2|||,",
    "|Monitor (MO)|255|2|||,",
    "|Router (RT)|160|2||,",
    "|Software (SO)|32896|1|||,",
    "|Switch (SW)|32896|2||,",
    "|Unbekannt (?\?)|16777215|1||,",
};
// The one built-in status text. Its text mode 2 matters: with mode 0 the black background 0 would
// meet FarbenLaden's test for an entry without colours and be turned white.
const char* const kStandardStatus = "|Unbekannt (UNB)|0|2|||,";

// Blanks around the number are cut first. Empty or non-numeric text gives ersatz, so a missing
// field in an entry never raises an error here.
int Zahl(const String& text, int ersatz) {
  int n = 0;
  return TryStrToInt(Trim(text), n) ? n : ersatz;
}

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("typen.cpp", {
    Named<TComboBox>("Form1", "frm1_cb1_FilterTyp"),
    Named<TComboBox>("Form1", "frm1_cbBereiche"),
    Named<TComponent>("Form1", "frm1_imgCBOK"),
});
// clang-format on

}  // namespace

// ---- Data work -------------------------------------------------------------------------------

String TypenSpalte(const String& FeldEinstellung, const String& Spalten) {
  // The appended "|" lets the last column match too: "c" is found as "|c|" in "|a|b|c" + "|". The
  // bars on both sides also rule out partial names, so "01" does not pass for "01_Bezeichnung".
  // The result goes into an ORDER BY, which would fail on a column the table lacks.
  const String spalte = Trim(DateiPipe(1, 1, FeldEinstellung, ""));
  if (!spalte.empty() && Pos("|" + spalte + "|", Spalten + "|") > 0) return spalte;
  return "01_Bezeichnung";
}

// The colour is returned as text because FarbenVon builds it into a "|" record; callers that paint
// turn it back with Zahl. Modes outside 1 and 2 take the automatic path.
String TextFarbe(int Modus, TColor Hintergrund) {
  switch (Modus) {
    case 1: return "0";
    case 2: return "16777215";
    default: return IntToStr(static_cast<int>(FarbeFunktionen(0, 127, Hintergrund)));
  }
}

// Example: "Router (RT)" is found at the leading "|" of "|Router (RT)|160|2||", giving background
// 160 and mode 2, hence "|160|16777215|". A name that is not listed gives white with black text,
// "|16777215|0|".
String FarbenVon(const String& Liste, bool Status, const String& Name) {
  String eintrag;
  const int p = Pos("|" + Name + "|", Liste);
  // The copy starts at the entry's own leading "|", so name, background and mode are fields 1 to
  // 3. The 150 characters may run into following entries, which does no harm because the fields
  // are counted from the front.
  if (p > 0)
    eintrag = Copy(Liste, p, 150);
  else
    eintrag = Status ? "|Unbekannt (UNB)|0x00FFFFFF|1||" : "|Unbekannt (?\?)|0x00FFFFFF|1||";
  // The fallback entries write their colour as hex, so this relies on TryStrToInt accepting the 0x
  // prefix, as the VCL's does. Otherwise the background would drop to 0, black.
  const int hinten = Zahl(Feld(eintrag, 2), 0);
  return "|" + IntToStr(hinten) + "|" + TextFarbe(Zahl(Feld(eintrag, 3), 0), static_cast<TColor>(hinten)) + "|";
}

// Splits at the first " (", so the name itself must not contain one. Example: in "Router (RT)" it
// is at position 7, the five characters " (RT)" lose blank and brackets to give "RT", and the name
// is "Router".
void EintragZerlegen(const String& Eintrag, String& Name, String& Kuerzel) {
  const String f1 = Feld(Eintrag, 1);
  // Five characters are enough for both pages: a three-letter code gives " (UNB", where the
  // closing bracket is already cut off, and a two-letter code gives " (RT)". The replacements
  // below cope with either.
  const int p = Pos(" (", f1);
  Kuerzel = StringReplace(StringReplace(Trim(Copy(f1, p, 5)), "(", "", TReplaceFlags() << rfReplaceAll), ")", "",
                          TReplaceFlags() << rfReplaceAll);
  Name = Trim(Copy(f1, 1, p));
}

// Kuerzel comes with its brackets, "(RT)", so the search text is " (RT)|", which ties it to the
// end of the name field. Entries holding Schluessel are skipped, so storing new colours for
// "|Router (RT)|" is no conflict. Storing "|Rooter (RT)|" beside it is one, so a name cannot be
// changed under the same code while the old entry exists.
String KuerzelVergeben(const TStrings& Liste, const String& Schluessel, const String& Kuerzel) {
  for (int i = 0; i < Liste.Count; ++i) {
    const String e = Liste.Strings[i];
    if (Pos(" " + Kuerzel + "|", e) > 0 && Pos(Schluessel, e) == 0) return e;
  }
  return "";
}

// ---- Page ------------------------------------------------------------------------------------

namespace {

// The controls of one page under common names, so that the methods below serve both pages with a
// single status switch. It holds plain pointers and a copy of the assign mode as it was when Von
// was called.
struct TypSeite {
  TListBox* liste;
  TStringGrid* daten;
  TEdit *name, *kuerzel;
  TColorBox* farben;
  TComboBox* modus;
  TPanel* test;
  TButton *ok, *aktuell;
  TImage* schere;
  int zuordnen;
};

// The braces fill TypSeite by position, so both lists must follow its member order. Swapping
// neighbours of the same type, such as name and kuerzel or ok and aktuell, would still compile.
// The result is usable once TypenErzeugen has set the control fields.
TypSeite Von(KonfigDialog& f, bool status) {
  if (status)
    return {f.frm3_lbK_Status_Liste,    f.frm3_grdK_Status_Daten,  f.frm3_edK_Status_Name,  f.frm3_edK_Status_Kuerzel,
            f.frm3_clbK_Status_Farben,  f.frm3_cbK_Status_VFarbe,  f.frm3_panK_Status_Test, f.frm3_btnK_Status_OK,
            f.frm3_btnK_Status_Aktuell, f.frm3_imgK_Status_Schere, f.iStatusZuordnen};
  return {f.frm3_lbK_Typen_Liste,    f.frm3_grdK_Typen_Daten,  f.frm3_edK_Typen_Name,  f.frm3_edK_Typen_Kuerzel,
          f.frm3_clbK_Typen_Farben,  f.frm3_cbK_Typen_VFarbe,  f.frm3_panK_Typen_Test, f.frm3_btnK_Typen_OK,
          f.frm3_btnK_Typen_Aktuell, f.frm3_imgK_Typen_Schere, f.iTypZuordnen};
}

}  // namespace

// Builds both pages in one loop and then stores the controls in the fields Von reads. Both tab
// sheets must exist already, since they are the parents of everything created here.
void KonfigDialog::TypenErzeugen() {
  for (bool status : {false, true}) {
    TTabSheet* p = status ? frm3_tabK_Status : frm3_tabK_Typen;
    const String s = status ? "Status" : "Typen";
    // Builds the regular part of a control name: "lb" on the types page gives "frm3_lbK_Typen", to
    // which the call adds "_Liste". Names that don't follow this pattern are written out.
    auto name = [&](const char* art) { return String("frm3_") + art + "K_" + s; };
    TPanel* info = Neu<TPanel>(this, p, (status ? "frm3_panK_InfoS" : "frm3_panK_InfoZ"), 30, 4, 500, 20);
    info->Caption = "Konfigurationsmodus";
    TLabel* ueber = NeuLabel(this, p, (status ? "frm3_lblK_Status_0" : "frm3_lblK_Typen_0"),
                             status ? "Aktuelle Statustexte:" : "Aktuelle Gerätetypen:", 8, 30, 200);
    TListBox* liste = Neu<TListBox>(this, p, (name("lb") + "_Liste").c_str(), 8, 46, 300, 400);
    // OnDrawItem is called for owner-drawn styles only; without this line FarbeZeichnen would not
    // run and the raw entries with their bars would show.
    liste->Style = lbOwnerDrawFixed;
    liste->ItemHeight = 14;
    // Sorting means an item's index need not match its row in the data grid, so code that needs an
    // entry again searches for its text.
    liste->Sorted = true;
    liste->Font->Name = "Courier New";
    liste->Font->Size = 8;
    // A hidden buffer, not a display: the table read fills it with one whole "|" record per row in
    // its single column, and FarbenLaden takes the entries from there.
    TStringGrid* daten = Neu<TStringGrid>(this, p, (name("grd") + "_Daten").c_str(), 560, 260, 250, 180);
    daten->ColCount = 1;
    daten->FixedCols = 0;
    daten->Visible = false;
    NeuLabel(this, p, (name("lbl") + "_1").c_str(), status ? "Statustext:" : "Typenbezeichnung:", 330, 46);
    TEdit* ed = Neu<TEdit>(this, p, (name("ed") + "_Name").c_str(), 330, 62, 220, 21);
    ed->MaxLength = 50;
    ed->Text = "";
    NeuLabel(this, p, (name("lbl") + "_2").c_str(), "Kürzel:", 330, 90);
    TEdit* kz = Neu<TEdit>(this, p, (name("ed") + "_Kuerzel").c_str(), 330, 106, 60, 21);
    // Must agree with the length test in FarbeEintragen, which expects exactly this many
    // characters plus two brackets.
    kz->MaxLength = status ? 3 : 2;
    kz->CharCase = ecUpperCase;
    kz->Text = "";
    NeuLabel(this, p, (name("lbl") + "_3").c_str(), "Hintergrundfarbe:", 330, 134);
    TColorBox* farben = Neu<TColorBox>(this, p, (name("clb") + "_Farben").c_str(), 330, 150, 220, 22);
    // cbCustomColor lets the box hold colours outside the named ones, which entries such as
    // background 160 need.
    farben->Style = TColorBoxStyle{cbStandardColors, cbExtendedColors, cbSystemColors, cbCustomColor};
    NeuLabel(this, p, (name("lbl") + "_4").c_str(), "Textfarbe:", 330, 178);
    TComboBox* modus = Neu<TComboBox>(this, p, (name("cb") + "_VFarbe").c_str(), 330, 194, 220, 21);
    modus->Style = csDropDownList;
    // The item's position is the stored mode number: FarbeZeigen sets ItemIndex from field 3 and
    // FarbeEintragen writes ItemIndex back. Reordering the items would change the meaning of
    // stored entries.
    for (const char* m : {"0  Automatisch", "1  Schwarz", "2  Weiss"}) modus->Items->Add(m);
    modus->ItemIndex = 0;
    TPanel* test = Neu<TPanel>(this, p, (name("pan") + "_Test").c_str(), 330, 222, 220, 24);
    test->Caption = "Vorschau Testprobe";
    TButton* ok = NeuKnopf(this, p, (name("btn") + "_OK").c_str(),
                           status ? "Statustext &eintragen" : "Gerätetyp &eintragen", 330, 256, 220);
    TPanel* trenn = Neu<TPanel>(this, p, (status ? "frm3_panK_Trenn2" : "frm3_panK_Trenn1"), 330, 290, 220, 2);
    trenn->Caption = "";
    TButton* aktuell = NeuKnopf(this, p, (name("btn") + "_Aktuell").c_str(),
                                status ? "Statustexte aus DB lesen" : "Datentypen aus DB auslesen", 330, 300, 220);
    TImage* schere = kit::NeuesSymbol(this, p, (name("img") + "_Schere").c_str(), 560, 62, 39,
                                      status ? "Aktuellen Statustext löschen" : "Aktuellen Typ löschen");
    // Stays hidden until FarbeZeigen has shown an entry, as there is nothing to delete before
    // that.
    schere->Visible = false;
    if (status) {
      frm3_panK_InfoS = info;
      frm3_lbK_Status_Liste = liste;
      frm3_grdK_Status_Daten = daten;
      frm3_edK_Status_Name = ed;
      frm3_edK_Status_Kuerzel = kz;
      frm3_clbK_Status_Farben = farben;
      frm3_cbK_Status_VFarbe = modus;
      frm3_panK_Status_Test = test;
      frm3_btnK_Status_OK = ok;
      frm3_panK_Trenn2 = trenn;
      frm3_btnK_Status_Aktuell = aktuell;
      frm3_imgK_Status_Schere = schere;
    } else {
      frm3_panK_InfoZ = info;
      frm3_lblK_Typen_0 = ueber;
      frm3_lbK_Typen_Liste = liste;
      frm3_grdK_Typen_Daten = daten;
      frm3_edK_Typen_Name = ed;
      frm3_edK_Typen_Kuerzel = kz;
      frm3_clbK_Typen_Farben = farben;
      frm3_cbK_Typen_VFarbe = modus;
      frm3_panK_Typen_Test = test;
      frm3_btnK_Typen_OK = ok;
      frm3_panK_Trenn1 = trenn;
      frm3_btnK_Typen_Aktuell = aktuell;
      frm3_imgK_Typen_Schere = schere;
    }
  }
  frm3_lblK_DBase5 = NeuLabel(this, frm3_tabK_Typen, "frm3_lblK_DBase5", "", 560, 200, 200);
  frm3_lblK_DBase6 = NeuLabel(this, frm3_tabK_Typen, "frm3_lblK_DBase6", "", 560, 216, 200);

  // The handlers are also fired from code: FarbenLaden calls the list's OnClick after a load and
  // FarbeLoeschen calls the OK button's. Both depend on the assignments made here.
  frm3_btnK_Typen_Aktuell->OnClick = [this](TObject* s) { frm3_btnK_Typen_AktuellClick(s); };
  frm3_btnK_Status_Aktuell->OnClick = [this](TObject* s) { frm3_btnK_Status_AktuellClick(s); };
  frm3_btnK_Typen_OK->OnClick = [this](TObject* s) { frm3_btnK_Typen_OKClick(s); };
  frm3_btnK_Status_OK->OnClick = [this](TObject* s) { frm3_btnK_Status_OKClick(s); };
  frm3_lbK_Typen_Liste->OnClick = [this](TObject* s) { frm3_lbK_Typen_ListeClick(s); };
  frm3_lbK_Status_Liste->OnClick = [this](TObject* s) { frm3_lbK_Status_ListeClick(s); };
  frm3_lbK_Typen_Liste->OnDblClick = [this](TObject* s) { frm3_lbK_Typen_ListeDblClick(s); };
  frm3_lbK_Status_Liste->OnDblClick = [this](TObject* s) { frm3_lbK_Status_ListeDblClick(s); };
  frm3_lbK_Typen_Liste->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm3_lbK_Typen_ListeDrawItem(c, i, r, st);
  };
  frm3_lbK_Status_Liste->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState st) {
    frm3_lbK_Status_ListeDrawItem(c, i, r, st);
  };
  frm3_clbK_Typen_Farben->OnChange = [this](TObject* s) { frm3_clbK_Typen_FarbenChange(s); };
  frm3_clbK_Status_Farben->OnChange = [this](TObject* s) { frm3_clbK_Status_FarbenChange(s); };
  frm3_cbK_Typen_VFarbe->OnChange = [this](TObject* s) { frm3_cbK_Typen_VFarbeChange(s); };
  frm3_cbK_Status_VFarbe->OnChange = [this](TObject* s) { frm3_cbK_Status_VFarbeChange(s); };
  frm3_imgK_Typen_Schere->OnClick = [this](TObject* s) { frm3_imgK_Typen_SchereClick(s); };
  frm3_imgK_Status_Schere->OnClick = [this](TObject* s) { frm3_imgK_Status_SchereClick(s); };
}

// Reads the page's table into the grid, falls back to the built-in entries, then rebuilds
// everything that depends on them: list box, shared colour list, type filter and choice-text row.
// It ends by selecting the first entry, so callers that want another selection must set it
// afterwards.
void KonfigDialog::FarbenLaden(bool status) {
  ProgramWindow& f = HF();
  TypSeite s = Von(*this, status);
  s.liste->Items->Clear();
  const String tabelle = f.zObjektTabelle + (status ? "status" : "typen");
  const String q = f.zHochkomma;
  int anzahl = 0;
  if (kit::Verbunden()) {
    // LIMIT 0 returns no rows, just the column names, against which TypenSpalte checks the
    // configured order column before it goes into the real query.
    const String spalten = DB_TabelleLesen(42, 1, "SELECT * FROM " + q + tabelle + q + " LIMIT 0", "|", nullptr);
    const String spalte = TypenSpalte(status ? Konfigoptionen().zFeldGerStat : Konfigoptionen().zFeldGerTyp, spalten);
    const String r = DB_TabelleLesen(22, 1, "SELECT * FROM " + q + tabelle + q + " ORDER BY " + q + spalte + q + " ASC",
                                     "", s.daten);
    // Field 1 of the answer is the row count. Anything that is not a number counts as 0 and leads
    // to the defaults below, just like a missing connection or an empty table.
    anzahl = Zahl(DateiPipe(1, 1, r, ""), 0);
  }
  if (anzahl <= 0) {
    if (status) {
      // Row 0 is not used for data, since the loop below starts at 1; one entry therefore needs
      // two rows.
      s.daten->RowCount = 2;
      s.daten->Cells[0][1] = kStandardStatus;
      anzahl = 1;
    } else {
      s.daten->RowCount = 10;
      for (int i = 0; i < 9; ++i) s.daten->Cells[0][i + 1] = kStandardTypen[i];
      anzahl = 9;
    }
  }
  // The filter exists for types alone, and the null checks below cover a main window without that
  // control.
  auto* filter = status ? nullptr : HFElement<TComboBox>("frm1_cb1_FilterTyp");
  if (filter) filter->Items->Clear();
  String auswahl, farben;
  // Bounded by the grid as well as by the reported count, so a count larger than the rows really
  // delivered does not read past the grid.
  for (int r = 1; r <= anzahl && r < s.daten->RowCount; ++r) {
    String eintrag = s.daten->Cells[0][r];
    // Missing colour fields read as 0 too, so a status without colours would appear black. It gets
    // a white background with automatic text instead: "|Neu (NEU)||||" becomes "|Neu
    // (NEU)|0x00FFFFFF|0||". A status meant to be black therefore needs text mode 1 or 2. The grid
    // cell is changed, the table is not.
    if (status && Zahl(Feld(eintrag, 2), 0) == 0 && Zahl(Feld(eintrag, 3), 0) == 0) {
      eintrag = DateiPipe(2, 3, DateiPipe(2, 2, eintrag, "0x00FFFFFF"), "0");
      s.daten->Cells[0][r] = eintrag;
    }
    const String name = Feld(eintrag, 1);
    // Two formats are collected side by side: bare names, each closed by a carriage return, for
    // the choice-text row, and whole entries, each closed by a comma, for the colour list that
    // FarbenVon searches.
    auswahl += name + "\r";
    farben += eintrag + ",";
    s.liste->Items->Add(eintrag);
    if (filter) filter->Items->Add(name);
  }
  if (status) {
    // FarbeZeichnen takes its colours from this shared list and not from the item being drawn, so
    // it has to be replaced on every load or the rows would keep old colours.
    Statusliste() = farben;
    s.liste->Enabled = anzahl > 0;
    SeitenStatus(frm3_tabK_Status, "Statustexte: " + String(" Aktualisierung = ") + ZeitStempel(12, ""));
  } else {
    if (filter) {
      // Inserted after the types so that it stands at index 0, which the next line selects; a
      // reload thus sets the filter back to all types.
      filter->Items->Insert(0, "[Alle " + f.zObjektMehrzahl + "typen]");
      filter->ItemIndex = 0;
    }
    Typliste() = farben;
    SeitenStatus(frm3_tabK_Typen, f.zObjektMehrzahl + "typen: " + " Aktualisierung = " + ZeitStempel(12, ""));
  }
  // Done on every load while connected, so the choice texts of device field 2 or 14 follow the
  // table. If the table is empty, the built-in names are written here although they are not stored
  // in the types or status table.
  if (kit::Verbunden()) {
    if (auswahl.empty()) auswahl = "<Ihre Auswahl>";
    const TCursor vorher = Screen->Cursor;
    Screen->Cursor = crHourGlass;
    const String rec = "|Auswahltext_" + String(status ? "14" : "2") + "|" + auswahl + "||";
    DB_RecordFunktion(1, 0, "auswahltexte", "01_Auswahltext", DatensatzFuerTabelle("auswahltexte", rec), f.StatusLog());
    Screen->Cursor = vorher;
  }
  if (anzahl > 0 && s.liste->Items->Count > 0) {
    // Setting ItemIndex from code does not raise OnClick, so the handler is called by hand to fill
    // the edit controls and the preview.
    s.liste->ItemIndex = 0;
    if (s.liste->OnClick) s.liste->OnClick(s.liste);
  }
}

void KonfigDialog::frm3_btnK_Typen_AktuellClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Typen_AktuellClick()", [&] { FarbenLaden(false); });
}

void KonfigDialog::frm3_btnK_Status_AktuellClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Status_AktuellClick()", [&] { FarbenLaden(true); });
}

// Copies the selected entry into the edit controls, which are what FarbeEintragen later reads.
// With no selection, index -1, the controls keep their contents.
void KonfigDialog::FarbeZeigen(bool status) {
  TypSeite s = Von(*this, status);
  const int i = s.liste->ItemIndex;
  if (i < 0) return;
  const String eintrag = s.liste->Items->Strings[i];
  s.liste->Hint = eintrag;
  String name, kuerzel;
  EintragZerlegen(eintrag, name, kuerzel);
  s.name->Text = name;
  s.kuerzel->Text = kuerzel;
  s.farben->Selected = static_cast<TColor>(Zahl(Feld(eintrag, 2), 0));
  // A missing or unreadable mode becomes 0, automatic.
  s.modus->ItemIndex = Zahl(Feld(eintrag, 3), 0);
  s.schere->Visible = true;
  // Other handlers can run at this point, so the preview afterwards reads the controls afresh
  // instead of being given values from here.
  Application->ProcessMessages();
  FarbeVorschau(status, false);
}

void KonfigDialog::frm3_lbK_Typen_ListeClick(TObject*) {
  RunGuarded("TForm3::frm3_lbK_Typen_ListeClick()", [&] { FarbeZeigen(false); });
}

void KonfigDialog::frm3_lbK_Status_ListeClick(TObject*) {
  RunGuarded("TForm3::frm3_lbK_Status_ListeClick()", [&] { FarbeZeigen(true); });
}

// Two ways in: a changed text mode recolours just the text against the panel's present background,
// while a changed background or a new selection sets both. In the second case the background comes
// first, because the automatic text colour is derived from it.
void KonfigDialog::FarbeVorschau(bool status, bool ausModus) {
  TypSeite s = Von(*this, status);
  if (ausModus) {
    if (s.modus->ItemIndex < 0) return;
    s.test->Font->Color = static_cast<TColor>(Zahl(TextFarbe(s.modus->ItemIndex, s.test->Color), 255));
    return;
  }
  const TColor farbe = s.farben->Selected;
  s.test->Color = farbe;
  // Without a selected mode ItemIndex is -1; it is raised to 0 so that the text colour is worked
  // out automatically.
  s.test->Font->Color =
      static_cast<TColor>(Zahl(TextFarbe(std::max(0, static_cast<int>(s.modus->ItemIndex)), farbe), 0));
}

void KonfigDialog::frm3_clbK_Typen_FarbenChange(TObject*) { FarbeVorschau(false, false); }
void KonfigDialog::frm3_clbK_Status_FarbenChange(TObject*) { FarbeVorschau(true, false); }
void KonfigDialog::frm3_cbK_Typen_VFarbeChange(TObject*) { FarbeVorschau(false, true); }
void KonfigDialog::frm3_cbK_Status_VFarbeChange(TObject*) { FarbeVorschau(true, true); }

// Handles three jobs behind one button: handing a pick to the device field editor, storing an
// entry, and deleting one when FarbeLoeschen has set the button's Tag to 99. The input checks come
// first for all three, then the assign mode leaves before the rights check, since it writes
// nothing here.
void KonfigDialog::FarbeEintragen(bool status) {
  ProgramWindow& f = HF();
  TypSeite s = Von(*this, status);
  const int tag = s.ok->Tag;
  // Cleared at once, before the early returns: a deletion stopped by a check must not leave 99
  // behind and turn the next ordinary click into a deletion.
  s.ok->Tag = 0;
  const String name = Trim(s.name->Text());
  const String kuerzel = "(" + Trim(s.kuerzel->Text()) + ")";
  // The exact form of a stored entry's start, such as "|Router (RT)|". It serves as the beginning
  // of the record and as the key by which KuerzelVergeben recognises the entry itself.
  const String schluessel = "|" + name + " " + kuerzel + "|";
  const String farbe = IntToStr(static_cast<int>(s.farben->Selected));
  const String modus = IntToStr(s.modus->ItemIndex);
  if (name.empty()) {
    ShowMessage(status ? "Bitte geben Sie erst eine Statustextbezeichnung an."
                       : "Bitte geben Sie erst eine Typenbezeichnung an.");
    return;
  }
  // The brackets are counted: "(UNB)" has 5 characters, "(RT)" has 4. The edit's MaxLength stops
  // longer codes, so this mainly catches short or empty ones.
  if (static_cast<int>(kuerzel.size()) != (status ? 5 : 4)) {
    ShowMessage(status ? "Bitte geben Sie erst ein 3-stelliges Kürzel an."
                       : "Bitte geben Sie erst ein 2-stelligen Typenkürzel an.");
    return;
  }
  if (s.zuordnen > 0) {
    // The pick goes back to the device field editor; nothing is written here.
    if (TForm* hauptfenster = f.Window()) hauptfenster->Enabled = true;
    // The text must be in place before the click on frm1_imgCBOK that follows. Field 1 of the key
    // is the name with its code but without bars, "Router (RT)".
    if (auto* cb = HFElement<TComboBox>("frm1_cbBereiche")) cb->Text = Feld(schluessel, 1);
    HFKlicken("frm1_imgCBOK");
    Close();
    return;
  }
  if (!Sicherheit(1, status ? 8 : 6, "")) return;
  if (kit::Debug())
    ShowMessage(String(tag == 99 ? "Lösche Record:" : "Aktualisiere Record:") + "\r\r" + schluessel + farbe + "|" +
                modus + "|||");
  // Checked against the list box, that is, the state of the last load. FarbenVon finds colours by
  // the full name, so the duplicate test is there to keep the short codes distinct.
  const String belegt = KuerzelVergeben(*s.liste->Items, schluessel, kuerzel);
  if (!belegt.empty()) {
    ShowMessage("Das Kürzel " + kuerzel + " ist bereits einem anderen " + (status ? "Statustext" : "Typen") +
                " zugeordnet.\rVergeben Sie erst eine andere Kürzelkombination.\r\r=> " + belegt);
    return;
  }
  const String tabelle = f.zObjektTabelle + (status ? "status" : "typen");
  const String rec = DatensatzFuerTabelle(tabelle, schluessel + farbe + "|" + modus + "||");
  // Function 5 deletes and 1 stores, with "01_Bezeichnung" as the key column. That column holds
  // name and code together, for example "Router (RT)".
  DB_RecordFunktion(tag == 99 ? 5 : 1, 0, tabelle, "01_Bezeichnung", rec, f.StatusLog());
  // The reload rebuilds the list and moves the selection to the first entry, so the stored one has
  // to be looked up again by its whole text. After a deletion, or if the text reads back
  // differently, IndexOf gives -1 and the first entry stays selected.
  FarbenLaden(status);
  Application->ProcessMessages();
  const int i = s.liste->Items->IndexOf(rec);
  if (i >= 0) {
    s.liste->ItemIndex = i;
    s.liste->TopIndex = i;
  }
  KonfigAenderung(status ? String("Änderung in der Statustextverwaltung.")
                         : "Änderung in der " + f.zObjektMehrzahl + "typenverwaltung.");
  s.liste->Repaint();
}

void KonfigDialog::frm3_btnK_Typen_OKClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Typen_OKClick()", [&] { FarbeEintragen(false); });
}

void KonfigDialog::frm3_btnK_Status_OKClick(TObject*) {
  RunGuarded("TForm3::frm3_btnK_Status_OKClick()", [&] { FarbeEintragen(true); });
}

// A double click counts as confirming the pick in assign mode and does nothing otherwise. Its
// first click has already filled the edit controls through FarbeZeigen, and FarbeEintragen reads
// the pick from there.
void KonfigDialog::frm3_lbK_Typen_ListeDblClick(TObject*) {
  if (iTypZuordnen > 0) frm3_btnK_Typen_OKClick(frm3_btnK_Typen_OK);
}

void KonfigDialog::frm3_lbK_Status_ListeDblClick(TObject*) {
  if (iStatusZuordnen > 0) frm3_btnK_Status_OKClick(frm3_btnK_Status_OK);
}

// Asks for confirmation and then leaves the work to FarbeEintragen by way of the OK button, so
// deletion passes the same rights check, reload and change note as storing.
void KonfigDialog::FarbeLoeschen(bool status) {
  TypSeite s = Von(*this, status);
  const int i = s.liste->ItemIndex;
  if (i < 0) {
    ShowMessage("Markieren Sie bitte erst einen gültigen Eintrag.");
    if (!status) s.schere->Visible = false;
    return;
  }
  const String eintrag = Feld(s.liste->Items->Strings[i], 1);
  const String mehrzahl = HF().zObjektMehrzahl;
  const String text = status ? "Wollen Sie wiklich den aktuellen Statustext löschen!?\r\r=> " + eintrag
                             : "Wollen Sie wiklich den aktuellen " + mehrzahl + "typ löschen!?\r\r=> " + eintrag;
  const String caption = status ? String("Statustext löschen") : mehrzahl + "typ löschen";
  if (!kit::Frage(text, caption, MB_ICONERROR)) return;
  // Set after the question has been answered with yes and directly before the click that reads and
  // clears it, so a cancelled deletion leaves no mark.
  s.ok->Tag = 99;
  if (s.ok->OnClick) s.ok->OnClick(s.ok);
}

void KonfigDialog::frm3_imgK_Typen_SchereClick(TObject*) { FarbeLoeschen(false); }
void KonfigDialog::frm3_imgK_Status_SchereClick(TObject*) { FarbeLoeschen(true); }

// Paints one row in two parts: a box in the entry's own colours with the short code, and beside it
// the full name in black on white.
void KonfigDialog::FarbeZeichnen(bool status, int Index, const TRect& Rect, TOwnerDrawState State) {
  TypSeite s = Von(*this, status);
  TCanvas* c = s.liste->Canvas;
  const String eintrag = s.liste->Items->Strings[Index];
  String name = Feld(eintrag, 1);
  const int breite = status ? 5 : 4;
  String kuerzel;
  if (const int p = Pos(" (", name); p > 0) {
    // Takes the code together with its closing bracket and then drops the last character: in
    // "Router (RT)" the " (" is at 7, so four characters from 9 give "RT)" and finally "RT". A
    // name without " (" leaves the code empty.
    kuerzel = Trim(Copy(name, p + 2, breite));
    kuerzel = Copy(kuerzel, 1, static_cast<int>(kuerzel.size()) - 1);
  }
  const String werte = FarbenVon(status ? Statusliste() : Typliste(), status, name);
  const TColor hinten = static_cast<TColor>(Zahl(Feld(werte, 1), 0));
  const TColor vorne = static_cast<TColor>(Zahl(Feld(werte, 2), 0));
  c->Brush->Style = bsSolid;
  // The whole row is wiped first, because the two parts drawn later leave narrow strips at the
  // edges where an old selection frame or text could remain.
  c->Brush->Color = clWhite;
  c->FillRect(Rect);
  c->Font->Name = "Courier New";
  c->Font->Size = 8;
  TRect box(1, Rect.Top + 1, status ? 34 : 29, Rect.Bottom);
  c->Brush->Color = hinten;
  c->FillRect(box);
  c->Font->Color = vorne;
  // A clear brush keeps TextOut from painting its own background over the box just filled.
  c->Brush->Style = bsClear;
  // The height of "Ag", a capital and a letter with a descender, is used instead of that of the
  // text itself, so the vertical position does not depend on the letters in a row.
  c->TextOut(1, (box.Top + box.Bottom - c->TextHeight("Ag")) / 2, " " + kuerzel);
  // Replaces the shown text with the raw values in debug mode. It has to come after the colour
  // lookup and the extraction of the code, which both need the real name.
  if (kit::Debug()) name = werte + " >>> " + eintrag;
  TRect bereich(status ? 35 : 30, Rect.Top + 1, Rect.Right - 1, Rect.Bottom);
  c->Brush->Style = bsSolid;
  c->Brush->Color = clWhite;
  c->FillRect(bereich);
  c->Font->Color = clBlack;
  c->Brush->Style = bsClear;
  c->TextOut(bereich.Left + 4, (bereich.Top + bereich.Bottom - c->TextHeight("Ag")) / 2, name);
  // FrameRect draws with the brush, so it must be solid again after the text. The red frame
  // surrounds the name part alone and leaves the colour box as it is, even for the selected row.
  c->Brush->Style = bsSolid;
  if (State.Contains(odSelected)) {
    c->Brush->Color = clRed;
    c->FrameRect(TRect(bereich.Left, bereich.Top, bereich.Right - 1, bereich.Bottom));
  }
}

void KonfigDialog::frm3_lbK_Typen_ListeDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("frm3_lbK_Typen_ListeDrawItem()", [&] { FarbeZeichnen(false, Index, Rect, State); });
}

void KonfigDialog::frm3_lbK_Status_ListeDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded("frm3_lbK_Status_ListeDrawItem()", [&] { FarbeZeichnen(true, Index, Rect, State); });
}
