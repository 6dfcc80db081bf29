// The rack editor's top panel: the rack list, loading a rack, storing, discarding, deleting, and
// the new-rack box for a new rack or a copy.
#include "app/foundation/rechte.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/racks/schranklager.h"
#include "app/reports/journal.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor14;

namespace {

// Null without a host, so callers test the pointer. Column 0 of the grid holds whole rack records
// from row 1 on; it serves as the source while no database connection exists and as the fallback
// when a read fails.
TStringGrid* RackListenGrid() { return Schrankhost() ? Schrankhost()->Schrankliste() : nullptr; }

// The first combo entry whose text followed by a blank begins with the name followed by a blank.
int EintragVon(TComboBox* c, const String& name) {
  // The blank on both sides ends the name: "R1 " is found at the start of "R1 (Keller) " but not
  // of "R10 (Keller) ". The one added to the entry lets an entry without a bracket match too.
  for (int i = 0; i < c->Items->Count; ++i)
    if (Pos(name + " ", c->Items->Strings[i] + " ") == 1) return i;
  // As ItemIndex, -1 means no selection; frm14_cbSchrankChange then reports it and empties the
  // editor.
  return -1;
}

// Takes the mode from the tag of frm14_btn2_Eintragen; 0 and 99 both give "eintragen". The word
// goes into the confirmation question and the journal entry.
void Verb(int modus, String& verb) { verb = modus == 1 ? "kopieren" : modus == 2 ? "neu anlegen" : "eintragen"; }

}  // namespace

// Rebuilds the combo from the database or, without a connection, from the host's grid. The
// selection is lost with the old entries, so storing and deleting set ItemIndex afterwards and
// call frm14_cbSchrankChange themselves.
void TForm14::frm14_btnListeAktClick(TObject*) {
  RunGuarded("TForm14::frm14_btnListeAktClick()", [&] {
    std::vector<String> zeilen;
    if (Verbunden()) {
      SchrankHost* h = Schrankhost();
      const int sortfeld = h ? h->SchranklisteSortfeld() : 1;
      // A missing host or a sort field of 0 or less falls back to field 1, and an empty column
      // name below to the rack name, so the query gets a column to sort by.
      const int nr = sortfeld > 0 ? sortfeld : 1;
      const String felder = h ? h->SchranklisteFelder() : String();
      String spalte = DateiPipe(1, nr, felder, "!!");
      if (spalte.empty()) spalte = "01_Schrankname";
      schrank::SchrankListe(spalte, h && h->SchranklisteAbsteigend(), zeilen);
    } else if (TStringGrid* g = RackListenGrid()) {
      for (int r = 1; r < g->RowCount; ++r)
        if (!Trim(Z(g, 0, r)).empty()) zeilen.push_back(g->Cells[0][r]);
    }
    // The records are already collected here, so whatever pending messages do to the host's grid
    // no longer affects this list.
    Application->ProcessMessages();
    TStrings* items = frm14_cbSchrank->Items;
    items->BeginUpdate();
    frm14_cbSchrank->Clear();
    for (const String& z : zeilen)
      if (!FT(1, z).empty()) items->Add(schrank::ComboText(z, Schrankoptionen().oOhneOrte));
    items->EndUpdate();
    Browsen();
    frm14_lbl1->Caption = " Schränke (" + IntToStr(items->Count) + "):";
  });
}

// Draws an entry in two parts, split at the first " (". For "R1 (Keller)" p is 3, so the first two
// characters "R1" are drawn in the main colour and "(Keller)" in grey behind them. An entry
// without a bracket is drawn whole.
void TForm14::frm14_cbSchrankDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  // A call without an item comes with a negative index, which must not reach Strings[Index].
  if (Index < 0) return;
  auto* c = static_cast<TComboBox*>(Control);
  TCanvas* cv = c->Canvas;
  const bool an = c->Enabled();
  const String text = c->Items->Strings[Index];
  const int p = Pos(" (", text);
  Zeile(cv, Rect, p > 0 ? Trim(Copy(text, 1, p - 1)) + "  " : text, an ? clNavy : clGray,
        an ? farbe::kHellblau : clWhite);
  if (p > 0) {
    // Measures the same string, two blanks included, that Zeile has just drawn. Change one and the
    // other must follow, or the bracket overlaps the name or drifts away from it.
    const int breite = cv->TextWidth(Trim(Copy(text, 1, p - 1)) + "  ");
    // The clear brush keeps the background painted by Zeile; it goes back to solid because the
    // following items use the same canvas.
    cv->Brush->Style = bsClear;
    cv->Font->Color = farbe::kMittelgrau;
    TRect r(Rect.Left + 1 + breite, Rect.Top, Rect.Right - 2, Rect.Bottom);
    // DT_NOPREFIX shows an "&" in the text as it is instead of underlining the next character.
    DrawText(cv, Trim(Copy(text, p, text.size())), r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    cv->Brush->Style = bsSolid;
  }
  // With a solid brush Rectangle would fill the item and cover the text; the clear brush leaves
  // just the frame.
  if (State.Contains(odSelected)) {
    cv->Brush->Style = bsClear;
    cv->Pen->Color = farbe::kHellrot;
    cv->Rectangle(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom);
    cv->Brush->Style = bsSolid;
  }
}

// Loads the chosen rack and drops the state of the one before, unsaved edits included. Storing,
// discarding and deleting call it directly, since setting ItemIndex in code raises no change
// event.
void TForm14::frm14_cbSchrankChange(TObject*) {
  RunGuarded("TForm14::frm14_cbSchankChange()", [&] {
    for (TControl* c :
         std::initializer_list<TControl*>{frm14_lbl_Tab2, frm14_lbl_Tab3, frm14_lbl_Tab4, frm14_pan6_SchrankOpts})
      c->Visible = false;
    for (TMenuItem* m : {frm14_MenuSchrank_LoeschS, frm14_MenuSchrank_LoeschE, frm14_MenuSchrank_LoeschF})
      m->Enabled = false;
    PanelAblageLeeren();
    KoordinatenBeenden();
    const String text = frm14_cbSchrank->Text();
    frm14_cbSchrank->Hint = text;
    const String name = schrank::ComboName(text);
    String satz;
    const int index = frm14_cbSchrank->ItemIndex;
    // There is no return here: satz stays empty and replaces the old record below. The three
    // labels are cleared by hand because frm14_btn2_SchrDatenClick leaves them alone when the
    // record is empty.
    if (index < 0) {
      ShowMessage("Bitte wählen Sie einen gültigen Schrank aus der Auswahlliste.");
      for (TLabel* l : {frm14_lblTab3_5, frm14_lblTab4_5, frm14_lblTab7_5}) l->Caption = "";
    } else {
      // Entry 0 belongs to grid row 1, as row 0 is no rack. With a connection, the database's
      // answer replaces this copy unless the read ends in Fehler.
      if (TStringGrid* g = RackListenGrid(); g && index + 1 < g->RowCount) satz = g->Cells[0][index + 1];
      String gelesen;
      if (Verbunden() && schrank::SchrankLesen(name, gelesen) != schrank::Gelesen::Fehler) satz = gelesen;
    }
    const TCursor vorher = Screen->Cursor;
    Screen->Cursor = crHourGlass;
    // The reset entries stem from the previous record and must not be applied to the new one;
    // frm14_btnN_OKClick clears them for the same reason.
    frm14_lb6_Reset->Items->Clear();
    frm14_btn6_Reset->Enabled = false;
    // The caption keeps the record as loaded, while Datensatz() is the working copy.
    // frm14_btn2_SchrDatenClick reads the caption, so it must be set before that call, and a
    // declined store restores the record from it.
    frm14_lbl2_Daten->Caption = satz;
    DatensatzSetzen(satz);
    frm14_grd2_Schrank->Repaint();
    SchutzAnzeigen(21);
    frm14_btn2_SchrDatenClick(frm14_btn2_SchrDaten);
    frm14_btn6_AktuellClick(frm14_btn6_Aktuell);
    frm14_lblGeaendert->Visible = false;
    Screen->Cursor = vorher;
  });
}

void TForm14::frm14_btn2_SchrDatenClick(TObject*) {
  RunGuarded("TForm14::frm14_btn2_SchrDatenClick()", [&] {
    const String satz = frm14_lbl2_Daten->Caption();
    if (satz.empty()) return;
    if (Debug()) ShowMessage("Schrankdaten Editor Auswahl:\r" + satz);
    // The size is shown when both numbers are positive: fields "60" and "80" give "  (60/80)". An
    // empty or non-numeric field counts as 0 and drops the suffix.
    const int x = StrToIntDef(FT(9, satz), 0), y = StrToIntDef(FT(10, satz), 0);
    const String zusatz = x > 0 && y > 0 ? "  (" + IntToStr(x) + "/" + IntToStr(y) + ")" : String();
    frm14_lblTab3_5->Caption = F(7, satz) + zusatz;
    frm14_lblTab4_5->Caption = F(8, satz);
    frm14_lblTab7_5->Caption = F(12, satz);
    BildseitenAktualisieren(0);
  });
}

// The button's tag selects the action: 0 stores the edited rack, 1 a copy, 2 a new rack, and 99
// discards the edits. Discarding skips the checks and the write and goes straight to the reload at
// the end.
void TForm14::frm14_btn2_EintragenClick(TObject*) {
  const int modus = frm14_btn2_Eintragen->Tag;
  // Reset before anything can return, so that the next plain click is an ordinary store again.
  frm14_btn2_Eintragen->Tag = 0;
  RunGuarded("Form14::frm14_btn2_EintragenClick()", [&] {
    String verb, name;
    Verb(modus, verb);
    if (modus == 99) {
      SchutzAnzeigen(11);
      name = FT(1, Datensatz());
    } else {
      if (!Sicherheit(1, modus == 1 ? 27 : modus == 2 ? 26 : 29, "")) return;
      // Observer mode writes nothing, not even the release of a lock.
      if (Beobachter()) {
        ShowMessage(kBeobachterText);
        return;
      }
      if (modus == 0) SchutzAnzeigen(11);
      if (!Verbunden()) {
        ShowMessage(kOhneDB);
        return;
      }
      name = FT(1, Datensatz());
      if (name.empty()) {
        ShowMessage(kSchrankWaehlen);
        return;
      }
      // Declining brings back the record last loaded. For a copy or a new rack this also drops the
      // record that frm14_btnN_OKClick had just built.
      if (oEditorAbfrage &&
          !Frage("Wollen Sie den Schrank >" + name + "< " + verb + "?", "Sicherheitsabfrage", MB_ICONQUESTION)) {
        DatensatzSetzen(frm14_lbl2_Daten->Caption());
        frm14_grd2_Schrank->Repaint();
        return;
      }
      const TCursor vorher = Screen->Cursor;
      Screen->Cursor = crHourGlass;
      Application->ProcessMessages();
      String sperre;
      // The last argument is true for a copy or a new rack, whose name must not exist yet; an
      // ordinary store is expected to meet its own name.
      const schrank::Ablage ergebnis =
          schrank::SchrankSchreiben(Datensatz(), Benutzer(), Computer(), sperre, modus == 1 || modus == 2);
      Screen->Cursor = vorher;
      const bool ok = ergebnis == schrank::Ablage::Erledigt;
      // Written before the results are told apart, so refused and failed attempts reach the
      // journal as well, with ok false.
      BerichtFunktion(3, 4, schrank::JournalSpeichern(verb, name, ok));
      // Gesperrt and Vorhanden also make ok false. They must be tested before the general failure,
      // or the user would be sent to check the table because of a mere lock.
      if (ergebnis == schrank::Ablage::Gesperrt) {
        FremdeSperre(name, sperre);
        return;
      }
      // Another workstation stored a rack of the new name since the name was checked.
      if (ergebnis == schrank::Ablage::Vorhanden) {
        ShowMessage("Bitte geben Sie eine andere Bezeichnung für den Schrank an.");
        return;
      }
      if (!ok) {
        ShowMessage("Schrank >" + name +
                    "< konnte nicht in der DB eingetragen werden!?\r\rBenutzen Sie das "
                    "Datenbanktool und prüfen Sie die Tabelle 'schraenke'.");
        return;
      }
      Screen->Cursor = crHourGlass;
      // The list must be rebuilt before EintragVon searches it, since a copy or a new rack is not
      // in the old one.
      frm14_btnListeAktClick(frm14_btnListeAkt);
      Screen->Cursor = vorher;
      frm14_btnBeenden->Tag = 1;
    }
    Browsen();
    // Storing and discarding meet here: the rack is selected by name and loaded again, so the
    // editor shows the stored state.
    frm14_cbSchrank->ItemIndex = EintragVon(frm14_cbSchrank, name);
    frm14_cbSchrankChange(frm14_cbSchrank);
  });
}

void TForm14::frm14_btn2_LoeschenClick(TObject*) {
  RunGuarded("TForm14::TForm14::frm14_btn2_LoeschenClick()", [&] {
    frm14_tabReiter->ActivePage = frm14_tab2_Daten;
    if (!Sicherheit(1, 28, "")) return;
    if (Beobachter()) {
      ShowMessage(kBeobachterText);
      return;
    }
    if (!Verbunden()) {
      ShowMessage(
          "Schränke löschen - keine aktive Datenbankverbindung!?\r\rEine Bearbeitung der Schränke ist ohne DB "
          "Anbindung nicht möglich!");
      return;
    }
    const String name = FT(1, Datensatz());
    if (name.empty()) {
      ShowMessage("Bitte markieren Sie erst einen gültigen Schrank in der Liste.");
      return;
    }
    // Asked regardless of oEditorAbfrage, which switches off the question for storing but not this
    // one.
    if (!Frage("Wollen Sie wirklich den Schrank >" + name + "< komplett löschen!?", "Sicherheitsabfrage", MB_ICONSTOP))
      return;
    const TCursor vorher = Screen->Cursor;
    Screen->Cursor = crHourGlass;
    String sperre;
    const schrank::Ablage ergebnis = schrank::SchrankLoeschen(name, Benutzer(), Computer(), sperre);
    Screen->Cursor = vorher;
    const bool ok = ergebnis == schrank::Ablage::Erledigt;
    BerichtFunktion(3, 4, schrank::JournalLoeschen(name, ok));
    if (ergebnis == schrank::Ablage::Gesperrt) {
      FremdeSperre(name, sperre);
    } else if (!ok) {
      ShowMessage("Schrank >" + name +
                  "< konnte nicht in der DB gelöscht werden!?\r\rBenutzen Sie das Datenbanktool "
                  "und prüfen Sie die Tabelle 'schraenke'.");
    } else {
      Application->ProcessMessages();
      frm14_btnListeAktClick(frm14_btnListeAkt);
      frm14_btnBeenden->Tag = 1;
      if (frm14_cbSchrank->Items->Count > 0) {
        frm14_cbSchrank->ItemIndex = 0;
        frm14_cbSchrankChange(frm14_cbSchrank);
      }
    }
  });
}

void TForm14::frm14_btn2_KopierenClick(TObject*) {
  // Tag 1 sends the shared handler down its copy path; that handler sets the tag back to 0 itself.
  frm14_btn2_Neu->Tag = 1;
  frm14_btn2_NeuClick(frm14_btn2_Neu);
}

// Opens the name box and writes nothing. The mode then travels through tags: frm14_btn2_Neu to
// frm14_btnN_OK, from there to frm14_btnN_Abbrechen and last to frm14_btn2_Eintragen, which stores
// the rack.
void TForm14::frm14_btn2_NeuClick(TObject*) {
  const int modus = frm14_btn2_Neu->Tag;
  frm14_btn2_Neu->Tag = 0;
  RunGuarded("TForm14::frm14_btn2_NeuClick()", [&] {
    frm14_tabReiter->ActivePage = frm14_tab6_Aufbau;
    if (Beobachter()) {
      ShowMessage(kBeobachterText);
      return;
    }
    const String satz = Datensatz();
    const String name = FT(1, satz);
    String verb, vorschlag, hoehe;
    if (modus == 1) {
      if (!Sicherheit(1, 27, "")) return;
      if (name.empty()) {
        ShowMessage(kSchrankWaehlen);
        return;
      }
      verb = "kopieren";
      // The angle brackets make the suggestion invalid on purpose: frm14_btnN_OKClick refuses a
      // name with "<", so the text must be changed before it can be stored.
      vorschlag = "<Kopie_" + name + ">";
      hoehe = FT(2, satz);
    } else {
      if (!Sicherheit(1, 26, "")) return;
      verb = "neu anlegen";
      vorschlag = "<neue Schrankbezeichnung>";
      hoehe = "42";
    }
    if (!Verbunden()) {
      ShowMessage(kOhneDB);
      return;
    }
    // While the box is open the record must not change, because OK reads Datensatz() again.
    // frm14_btnN_AbbrechenClick undoes exactly these two lists, so a control added here belongs
    // there too.
    for (TControl* c : std::initializer_list<TControl*>{frm14_btn2_Abbruch, frm14_btn2_Eintragen, frm14_btn2_Loeschen,
                                                        frm14_btn2_Kopieren, frm14_btn2_Neu})
      c->Visible = false;
    for (TWinControl* c :
         std::initializer_list<TWinControl*>{frm14_pan6_Box1, frm14_grd2_Schrank, frm14_grd6_Schrank}) {
      c->Enabled = false;
      c->Invalidate();
    }
    frm14_cbN_HE->Enabled = modus == 0;
    frm14_grpN_Daten->Caption = "Schrank " + verb;
    frm14_edN_Name->Text = vorschlag;
    frm14_btnN_OK->Tag = modus;
    frm14_panN_Daten->SetBounds(10, 6, frm14_panN_Daten->Width, frm14_panN_Daten->Height);
    frm14_panN_Daten->Visible = true;
    frm14_panN_Daten->BringToFront();
    if (Debug()) ShowMessage("zHE: " + hoehe + "\r\rzData:\r" + satz);
    // A height missing from the list selects the first entry. For a copy this is display only, as
    // the box is disabled and OK takes the height from the record.
    const int i = frm14_cbN_HE->Items->IndexOf(hoehe);
    frm14_cbN_HE->ItemIndex = i >= 0 ? i : 0;
    if (frm14_edN_Name->CanFocus()) frm14_edN_Name->SetFocus();
    frm14_edN_Name->SelectAll();
  });
}

void TForm14::frm14_edN_NameKeyPress(TObject*, char& Key) {
  if (schrank::NamenZeichenGesperrt(Key)) Key = 0;
}

void TForm14::frm14_edN_NameChange(TObject*) {
  // Pasted text loses the characters that typing swallows.
  const String t = frm14_edN_Name->Text();
  const String sauber = schrank::NameBereinigt(t);
  // Assigning Text raises this event again; the comparison ends the recursion once the text is
  // clean.
  if (sauber != t) frm14_edN_Name->Text = sauber;
}

void TForm14::frm14_btnN_OKClick(TObject*) {
  RunGuarded("TForm14::frm14_btnN_OKClick(()", [&] {
    // Clears the mode first, so that cancelling after a refused name closes the box without
    // storing.
    frm14_btnN_Abbrechen->Tag = 0;
    const int modus = frm14_btnN_OK->Tag;
    const String alt = FT(1, Datensatz());
    const String neu = Trim(frm14_edN_Name->Text());
    auto abweisen = [&](const char* text) {
      ShowMessage(text);
      if (frm14_edN_Name->CanFocus()) frm14_edN_Name->SetFocus();
      frm14_edN_Name->SelectAll();
    };
    if (neu.empty() || Pos("<", neu) > 0 || !schrank::NameErlaubt(neu))
      return abweisen("Bitte korrigieren Sie die Bezeichnung für den Schrank.");
    // The name is the table's key: a name that a rack already carries would replace that rack.
    bool fehler = false;
    if ((modus == 1 && neu == alt) || schrank::NameVorhanden(neu, fehler))
      return abweisen("Bitte geben Sie eine andere Bezeichnung für den Schrank an.");
    // The lookup itself failed, so it is unknown whether the name is free. The box stays open and
    // the record is untouched.
    if (fehler) return;
    String satz;
    if (modus == 1) {
      satz = schrank::SchrankKopie(Datensatz(), neu);
    } else {
      // Text that is no number becomes 0 and is refused like a height above kMaxHE.
      const int he = StrToIntDef(Trim(frm14_cbN_HE->Text()), 0);
      if (he <= 0 || he > schrank::kMaxHE) return;
      satz = schrank::NeuerSchrank(neu, he);
    }
    DatensatzSetzen(satz);
    frm14_grd2_Schrank->Repaint();
    frm14_lb6_Reset->Items->Clear();
    frm14_btn6_Reset->Enabled = false;
    // A new rack is mode 0 in this box but 2 for storing, where 0 means the ordinary store; a copy
    // is 1 in both.
    frm14_btnN_Abbrechen->Tag = modus == 0 ? 2 : 1;
    frm14_btnN_AbbrechenClick(frm14_btnN_Abbrechen);
  });
}

// Serves the cancel button and the last step of OK alike. The tag tells them apart: 0 just closes
// the box, 1 or 2 goes on to store the record.
void TForm14::frm14_btnN_AbbrechenClick(TObject*) {
  frm14_panN_Daten->Visible = false;
  for (TControl* c : std::initializer_list<TControl*>{frm14_btn2_Abbruch, frm14_btn2_Eintragen, frm14_btn2_Loeschen,
                                                      frm14_btn2_Kopieren, frm14_btn2_Neu})
    c->Visible = true;
  for (TWinControl* c : std::initializer_list<TWinControl*>{frm14_pan6_Box1, frm14_grd2_Schrank, frm14_grd6_Schrank}) {
    c->Enabled = true;
    c->Invalidate();
  }
  const int tag = frm14_btnN_Abbrechen->Tag;
  frm14_btnN_Abbrechen->Tag = 0;
  if (tag > 0) {
    frm14_btn2_Eintragen->Tag = tag;
    frm14_btn2_EintragenClick(frm14_btn2_Eintragen);
  }
}
