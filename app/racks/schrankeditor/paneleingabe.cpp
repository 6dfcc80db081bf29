// The panel input of the tab "Schrankaufbau": the panel apply into the working copy with undo and
// journal, clearing a slot, the type change with its component fit check and default names, the
// preview, the input colours and the quick type box.
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/racks/schranklager.h"
#include "app/reports/journal.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace editor14;

namespace {

void Farben(TWinControl* c, TColor hg, TColor schrift) {
  c->Color = hg;
  c->Font->Color = schrift;
  c->Invalidate();
}

// Input checks call this after a message box. Focusing a hidden or disabled control raises an
// exception, and taking the focus while another form is active would pull the user away from it.
void Fokus(TForm14& f, TWinControl* c) {
  if (Screen->ActiveForm == &f && c->Visible() && c->CanFocus()) c->SetFocus();
}

// The two-letter prefix of a default panel name; the last matching text wins.
String Vorsilbe(const String& typ) {
  // The texts are searched inside the type name with regard to case. "Klimaleiste" contains
  // "Klima" and gives "Kl"; "USV-Notstrom" matches "USV" but not "Strom", because its "strom" is
  // in lower case, and gives "Us".
  static const struct {
    const char* text;
    const char* vorsilbe;
  } kVorsilben[] = {{"Blindpanel", "Bl"},   {"Fachboden", "Fa"}, {"Klima", "Kl"}, {"Leuchte", "Fa"},
                    {"Rangierhaken", "Ra"}, {"Strom", "St"},     {"USV", "Us"}};
  String v;
  for (const auto& k : kVorsilben)
    if (Pos(k.text, typ) > 0) v = k.vorsilbe;
  return v;
}

}  // namespace

// Runs in a fixed order: lock and input checks, building the entry, the question, setting the
// lock, journal, undo, and only then the change of the working copy. A refusal at one of the
// earlier steps leaves the record untouched. The result is true once the entry has been drawn and
// marked as changed.
bool TForm14::PanelEintragen(bool Abfrage) {
  // A return inside the guarded lambda leaves the lambda alone, so this flag carries the result
  // out. It stays false on each early return.
  bool angewandt = false;
  frm14_pan6_Panel->Visible = false;
  frm14_btn6_Ok2->Tag = 0;
  RunGuarded("TForm14::frm14_btn6_OK2Click()", [&] {
    TStringGrid* g = frm14_grd6_Schrank;
    // Without a database connection the user is warned, but the edit goes on.
    if (!Verbunden())
      Application->MessageBox(
          "Schränke neu anlegen - keine aktive Datenbankverbindung!?\r\rEine Bearbeitung der "
          "Schränke ist ohne Datenbank nicht möglich.\r\rWenn Sie Ihre Änderungen nachher OHNE "
          "aktiven Connect eintragen,\rdann werden diese verloren gehen.",
          "Sicherheitswarnung", MB_OK | MB_ICONWARNING);
    const String schrankName = SchrankName();
    if (Beobachter()) {
      ShowMessage(kBeobachterText);
      return;
    }
    // Has to run before the caption is read, because the check below works on the lock text shown
    // in that label.
    SchutzAnzeigen(21);
    const String sperre = frm13_lblSchutzInfo->Caption();
    // Work continues when the rack is free or locked by this user on this computer. With another
    // lock the pending changes are discarded through the cancel handler, since they can no longer
    // be stored by this workstation.
    if (!schrank::SperreFrei(sperre) && !schrank::SperreEigen(sperre, Benutzer(), Computer())) {
      FremdeSperre(schrankName, sperre);
      frm14_btn2_AbbruchClick(frm14_btn2_Abbruch);
      return;
    }

    const int slot = StrToIntDef(Trim(frm14_lbl6_Panel->Caption()), 0);
    const int he = StrToIntDef(Trim(frm14_lbl6_HE->Caption()), 0);
    const String halb = Copy(frm14_cb6_ObenUnten->Text(), 1, 1);
    const String typ = Trim(frm14_cb6_PanelTyp->Text());
    // The type "[leer]" stands for deleting the panel. Its name is forced to empty, so that the
    // checks for a missing, forbidden or duplicate name do not stop the deletion.
    const bool leer = schrank::IstLeer(typ);
    const String name = leer ? String() : Trim(frm14_ed6_Panelname->Text());
    // The type change disables the port box for types without ports and for active components.
    // Reading the box only while it is enabled keeps such a type from being stored with a count.
    const int ports = frm14_cb6_AnzPort->Enabled() ? StrToIntDef(Trim(frm14_cb6_AnzPort->Text()), 0) : 0;
    const String komponente = Trim(frm14_ed6_Kommentar->Text());
    const TColor farbe = frm14_cl6_Farben->Selected;
    const String leitung = frm14_lbl6_Leitung->Caption();

    if (name.empty() && !leer) {
      Farben(frm14_ed6_Panelname, farbe::kHellrot, clWhite);
      Farben(frm14_cb6_AnzPort, farbe::kHellrot, clWhite);
      ShowMessage("Bitte Panelbezeichnung angeben, z.B. AA oder TA usw.");
      Fokus(*this, frm14_ed6_Panelname);
      return;
    }
    // The name travels in port line entries of other racks: no separators of records or entries.
    if (!schrank::NameErlaubt(name)) {
      Farben(frm14_ed6_Panelname, farbe::kHellrot, clWhite);
      ShowMessage("Die Zeichen '|', '°', '~~~', ',' und '*' sind in der Panelbezeichnung nicht erlaubt.");
      Fokus(*this, frm14_ed6_Panelname);
      return;
    }
    // Panel names must be unique within the rack. The marked row is left out of the comparison, so
    // that a panel can be applied again under its own name.
    if (!leer)
      for (int r = 4; r < g->RowCount; ++r)
        if (r != g->Row && Trim(Z(g, 5, r)) == name) {
          Farben(frm14_ed6_Panelname, farbe::kHellrot, clWhite);
          ShowMessage("Bitte eine einmalige Panelbezeichnung angeben!\r\rDie Bezeichnung >" + name +
                      "< ist bereits einem anderen Panel (Nr: " + g->Cells[0][r] + ") zugeordnet.");
          Fokus(*this, frm14_ed6_Panelname);
          return;
        }
    if (frm14_cb6_PanelTyp->Tag == 1 && ports == 0 && !leer) {
      Farben(frm14_cb6_AnzPort, farbe::kHellrot, clWhite);
      ShowMessage("Bitte Anzahl Ports erst angeben (1...999).");
      Fokus(*this, frm14_cb6_AnzPort);
      return;
    }

    // Starts from the entry already stored in the slot. Only the fields set below are replaced, so
    // others such as 6, 9 and 13 keep their contents.
    String eintrag = g->Row >= 0 ? Trim(Z(g, 11, g->Row)) : String();
    // The slot number is padded to three digits: slot 7 becomes "007".
    eintrag = DateiPipe(2, 1, eintrag, Format("%3.3d", slot));
    eintrag = DateiPipe(2, 2, eintrag, IntToStr(he));
    eintrag = DateiPipe(2, 3, eintrag, halb);
    eintrag = DateiPipe(2, 4, eintrag, schrank::TypMitPorts(typ, ports));
    eintrag = DateiPipe(2, 5, eintrag, name);
    eintrag = DateiPipe(2, 7, eintrag, leitung);
    eintrag = DateiPipe(2, 8, eintrag, komponente);
    // The colour is stored as a decimal number, and the paste turns field 10 back into a colour.
    eintrag = DateiPipe(2, 10, eintrag, IntToStr(static_cast<int>(farbe)));

    // The question needs both the caller's request and the user's option. Answering no leaves
    // before the lock, the journal and the undo list are touched.
    if (Abfrage && oEditorAbfrage &&
        Application->MessageBox("Wollen Sie das Panel mit der Bezeichnung " + name + " (Typ: " + typ + ")" +
                                    (leer ? " wirklich löschen!?" : " eintragen?"),
                                "Schrankeditor", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    // The first change of the rack sets the lock; a workstation that came first refuses it.
    if (!Ungespeichert()) {
      SchutzAnzeigen(10);
      // The label's font colour is how a refused lock is recognised here. Whoever changes the
      // colours of the lock display must change this test as well.
      if (frm13_lblSchutzInfo->Font->Color == farbe::kHellrot) {
        FremdeSperre(schrankName, frm13_lblSchutzInfo->Caption());
        return;
      }
    }
    // The journal entry is written after the last point at which the user or a foreign lock can
    // stop the change.
    BerichtFunktion(3, 4, schrank::JournalPanel(name, schrankName, leer));
    // The previous record goes onto the undo list before it is replaced. The undo button takes it
    // back from the end of that list.
    const String vorher = frm14_lbl6_Daten->Caption();
    frm14_lb6_Reset->Items->Add(vorher);
    frm14_btn6_Reset->Enabled = true;
    std::vector<String> liste;
    // Returns the whole rack record with the new entry in place and fills the list that the
    // drawing below takes over.
    const String neu = schrank::EintragSetzen(vorher, slot, eintrag, &liste);
    DatensatzSetzen(neu);
    frm14_lblGeaendert->Visible = false;
    Zeichnen(neu, &liste);
    // Shows the store button, which is also what Ungespeichert reads. Called before the lock step
    // above, it would make the first change look like a later one and skip the lock.
    Geaendert();
    angewandt = true;
    if (oAutoEintragen) {
      // Tag 0 asks the store handler for a normal store; the cancel handler calls it with 99.
      // Resetting the Tag keeps an earlier value from deciding here.
      frm14_btn2_Eintragen->Tag = 0;
      frm14_btn2_EintragenClick(frm14_btn2_Eintragen);
    }
  });
  return angewandt;
}

void TForm14::frm14_btn6_Ok2Click(TObject*) { PanelEintragen(true); }

// Deletes by applying the type "[leer]" through the normal panel apply, so question, lock, journal
// and undo work as for other changes.
void TForm14::frm14_btn6_PanLeerClick(TObject*) {
  RunGuarded("TForm14::frm14_btn6_PanLeerClick(()", [&] {
    frm14_tabReiter->ActivePage = frm14_tab6_Aufbau;
    frm14_pan6_Panel->Visible = false;
    frm14_cb6_PanelTyp->ItemIndex = frm14_cb6_PanelTyp->Items->IndexOf("[leer]");
    // The apply writes this label into field 7 of the entry. Without clearing it the deleted
    // panel's line data would stay in the slot.
    frm14_lbl6_Leitung->Caption = "";
    PanelEintragen(true);
  });
}

void TForm14::frm14_btn6_ResetClick(TObject*) {
  frm14_pan6_Panel->Visible = false;
  TStrings* liste = frm14_lb6_Reset->Items;
  const int n = liste->Count;
  // The count is taken before the removal. With two records one is left and the button stays
  // enabled; with one it is switched off.
  frm14_btn6_Reset->Enabled = n > 1;
  if (n == 0) return;
  const String satz = liste->Strings[n - 1];
  liste->Delete(n - 1);
  // The restored record goes into the working copy and the drawing. Nothing is stored at this
  // point.
  DatensatzSetzen(satz);
  Zeichnen(satz, nullptr);
}

void TForm14::frm14_btn6_AktuellClick(TObject*) {
  RunGuarded("TForm14::frm14_btn6_AktuellClick()", [&] {
    frm14_btn6_Aktuell->Enabled = true;
    frm14_pan6_SchrankOpts->Visible = false;
    const String text = frm14_cbSchrank->Text();
    // A text that starts with "[" is a placeholder in the rack list and counts as no rack, which
    // ends the method below without a message.
    const String name = Copy(text, 1, 1) == "[" ? String() : SchrankName();
    const String satz = frm14_lbl6_Daten->Caption();
    if (name.empty()) return;
    if (satz.empty()) {
      ShowMessage("Schrankansicht nicht möglich.\rSchrankdaten nicht gefunden!?\r\r=>" + name);
      return;
    }
    Zeichnen(satz, nullptr);
    // Marks a head row, so that no slot is selected after the refresh and the commands for the
    // marked panel find none.
    frm14_grd6_Schrank->Row = 2;
    frm14_grd6_Schrank->Repaint();
    frm14_cb6_PanelTyp->ItemIndex = -1;
  });
}

// Brings the whole input box in line with the chosen type: colours, port list, component controls,
// default name and enabled buttons. Changing ItemIndex in code does not fire OnChange in the VCL,
// so the paste, the quick type box and the timer call this handler themselves.
void TForm14::frm14_cb6_PanelTypChange(TObject*) {
  RunGuarded("TForm14::frm14_cb6_PanelTypChange()", [&] {
    TStringGrid* g = frm14_grd6_Schrank;
    TComboBox* typen = frm14_cb6_PanelTyp;
    if (g->Row < 4) {
      Farben(typen, farbe::kHellgrau, clGray);
      return;
    }
    // An open preview is redrawn for the new type before the input changes.
    if (frm14_pan6_Vorschau->Visible()) frm14_cb6_PanelTypEnter(typen);
    const int rackHE = StrToIntDef(Trim(Z(g, 7, 1)), 1);
    const int slot = StrToIntDef(Trim(frm14_lbl6_Panel->Caption()), 1);
    String typ = typen->Text();
    typen->Hint = typ;
    bool aktiv = schrank::IstAktiv(typ);
    frm14_cb6_ObenUnten->Enabled = !aktiv;
    frm14_btn6_AKAuswahl->Enabled = aktiv;
    const bool leer = schrank::IstLeer(typ);
    if (slot == 0 || typ.empty())
      Farben(typen, farbe::kHellgrau, clGray);
    else
      Farben(typen, leer ? farbe::kHellrot : farbe::kGelbgruen, leer ? clWhite : clBlack);
    frm14_btn6_PanLeer->Enabled = !leer;
    const bool mitPorts = schrank::HatPorts(typ);
    int anzahl = StrToIntDef(Trim(frm14_cb6_AnzPort->Text()), 0);
    // The first type change after a selection only shows the loaded panel; the user's next choice
    // of a component is checked.
    const bool geladen = frm14_pan6_Box1->Tag == 1;
    // The mark of a loaded panel counts for one run. The next choice, made by the user, goes
    // through the fit check.
    frm14_pan6_Box1->Tag = 0;
    if (aktiv) {
      anzahl = 0;
      if (!geladen) {
        // The component must fit into the free slots below the marked one; the rack's last slot
        // counts as free.
        const int noetig = std::max(schrank::Spanne(typ, 0), 1);
        // Without an occupied slot further down, the limit lies one past the last slot. A rack of
        // 42 HE has 84 half units, so the limit is 85, and from slot 83 two are free.
        int belegt = 2 * rackHE + 1;
        for (int r = g->Row + 1; r < g->RowCount && r <= 998; ++r)
          if (Pos("[leer]", Z(g, 4, r)) == 0) {
            belegt = StrToIntDef(Trim(Z(g, 0, r)), 2 * rackHE + 1);
            break;
          }
        // Example: slot 10 is marked and the next occupied slot is 13, so three half units are
        // free. A component that needs four is refused, and 3 / 2 in whole numbers proposes
        // "Aktive_Komponenten_1HE".
        if (belegt - slot < noetig) {
          const String passend = "Aktive_Komponenten_" + IntToStr((belegt - slot) / 2) + "HE";
          ShowMessage(
              "Warnung: Ihre ausgewählte Komponente passt nicht in den freien Platz!\rBitte wählen Sie eine "
              "kleinere Komponente.\r\rMaximale mögliche Komponente: " +
              passend);
          const int i = typen->Items->IndexOf(passend);
          if (i < 0) {
            ShowMessage("In der Paneltypliste wurde der Eintrag >" + passend + "< nicht gefunden - Abbruch!");
            return;
          }
          // The smaller component replaces the choice, and the rest of the method continues with
          // it. The local type and the hint are updated by hand because the assignment fires no
          // event.
          typen->ItemIndex = i;
          typ = passend;
          typen->Hint = typ;
        }
      }
    }
    typen->Tag = mitPorts && anzahl > 0 ? 1 : 0;
    TComboBox* ports = frm14_cb6_AnzPort;
    const bool portListe = mitPorts && !aktiv;
    // A type without a port list loses its port choice, so that no count from the previous type is
    // left behind. A type with ports but no choice yet gets the first entry of the list.
    if (!portListe)
      ports->ItemIndex = -1;
    else if (ports->ItemIndex < 0 && ports->Items->Count > 0)
      ports->ItemIndex = 0;
    ports->Visible = portListe;
    ports->Enabled = portListe;
    frm14_lbl6_AnzPort->Visible = portListe;
    frm14_lbl6_AnzPort->Enabled = portListe;
    bool vorgabeName = false;
    // Only a nameless panel without ports that is no active component gets a default name. A
    // "Fachboden" in slot 7 becomes "Fa007". A type without a known prefix, such as "[leer]",
    // stays nameless.
    if (!mitPorts && !aktiv && Trim(frm14_ed6_Panelname->Text()).empty()) {
      const String v = Vorsilbe(typ);
      if (!v.empty()) {
        frm14_ed6_Panelname->Hint = "!!!";
        frm14_ed6_Panelname->Text = v + Format("%3.3d", slot);
        vorgabeName = true;
      }
    }
    for (TControl* c : std::initializer_list<TControl*>{frm14_lbl6_Komponente, frm14_ed6_Kommentar,
                                                        frm14_btn6_AKAuswahl, frm14_img6_AKHinweis})
      c->Visible = aktiv;
    frm14_lbl6_AKDatei->Visible = Debug() && aktiv;
    for (TControl* c : std::initializer_list<TControl*>{frm14_lbl6_Name, frm14_ed6_Panelname, frm14_lbl6_Farbe,
                                                        frm14_cl6_Farben, frm14_btn6_Weitere, frm14_grp6_Netz})
      c->Visible = !leer;
    frm14_cl6_Farben->Enabled = slot >= 1 && !leer;
    frm14_btn6_Leitung->Enabled = slot >= 1 && ((mitPorts && anzahl > 0) || aktiv);
    frm14_btn6_Weitere->Enabled = slot >= 1 && (!leer || aktiv);
    // Both handlers are called for their colours, but they also show the change mark. That is why
    // the mark is hidden after them and not before.
    frm14_ed6_PanelnameChange(frm14_ed6_Panelname);
    frm14_cb6_AnzPortChange(frm14_cb6_AnzPort);
    // The run after a slot's selection only shows the panel as it is stored: nothing changed
    // unless a default name was given to a panel without one.
    if (geladen && !vorgabeName) frm14_lblGeaendert->Visible = false;
  });
}

// Shows a one-row preview left of the input box, level with the control in use. The Tag of the
// type box picks that control: 1 the port count, 2 the comment, otherwise the type box itself.
void TForm14::frm14_cb6_PanelTypEnter(TObject*) {
  if (!oPanelVorschau) return;
  RunGuarded("TForm14::frm14_cb6_PanelTypEnter()", [&] {
    TComboBox* typen = frm14_cb6_PanelTyp;
    const int tag = typen->Tag;
    // The Tag is used up here, so the next plain entry into the type box places the preview beside
    // that box again.
    typen->Tag = 0;
    TWinControl* bezug = tag == 1   ? static_cast<TWinControl*>(frm14_cb6_AnzPort)
                         : tag == 2 ? static_cast<TWinControl*>(frm14_ed6_Kommentar)
                                    : static_cast<TWinControl*>(typen);
    // Without the focus on the reference control no preview appears, which keeps calls made by the
    // program from opening it. For the comment field this is not tested.
    if ((tag == 1 && !frm14_cb6_AnzPort->Focused()) || (tag != 1 && tag != 2 && !typen->Focused())) return;
    TPanel* p = frm14_pan6_Vorschau;
    p->SetBounds(frm14_pan6_Box1->Left() - 405, frm14_pan6_Box1->Top() + bezug->Top(), 400, 25);
    TStringGrid* v = frm14_grd6_Vorschau;
    v->RowHeights[4] = 19;
    v->ColWidths[7] = p->Width() - 5;
    v->TopRow = 4;
    String typ = typen->ItemIndex >= 0 ? typen->Items->Strings[typen->ItemIndex] : String(typen->Text());
    const int anzahl = StrToIntDef(Trim(frm14_cb6_AnzPort->Text()), 24);
    // Types with ports get the count appended, as in a stored entry: "Ports-Cat5" with 24 becomes
    // "Ports-Cat5_24". Leaving the loop at the first match keeps the count from being added twice.
    for (const char* t : {"Port", "LWL", "Hub", "Router", "Switch"})
      if (Pos(t, typ) > 0) {
        typ += "_" + IntToStr(anzahl);
        break;
      }
    v->Cells[7][2] = frm14_grd6_Schrank->Cells[7][2];
    v->Cells[1][4] = "1";
    v->Cells[2][4] = "1";
    v->Cells[4][4] = typ;
    v->Cells[5][4] = frm14_ed6_Panelname->Text();
    for (int c : {6, 12, 13}) v->Cells[c][4] = "";
    p->Visible = true;
    p->BringToFront();
    v->Invalidate();
  });
}

void TForm14::frm14_cb6_PanelTypExit(TObject*) { frm14_pan6_Vorschau->Visible = false; }

void TForm14::frm14_cb6_AnzPortChange(TObject*) {
  RunGuarded("TForm14::frm14_cb6_AnzPortChange()", [&] {
    TComboBox* p = frm14_cb6_AnzPort;
    // With the preview open, Tag 1 keeps it beside the port box while it is redrawn with the new
    // count.
    if (frm14_pan6_Vorschau->Visible()) {
      frm14_cb6_PanelTyp->Tag = 1;
      frm14_cb6_PanelTypEnter(frm14_cb6_PanelTyp);
    }
    const int n = StrToIntDef(Trim(p->Text()), 0);
    // A disabled box is grey whatever it contains. Counts from 2 on are shown as valid, while 0, 1
    // and an unreadable text turn it red.
    if (!p->Enabled())
      Farben(p, farbe::kSilbergrau, clBlack);
    else if (n >= 2)
      Farben(p, farbe::kGelbgruen, clBlack);
    else
      Farben(p, farbe::kHellrot, clWhite);
    frm14_lblGeaendert->Visible = true;
  });
}

void TForm14::frm14_cb6_AnzPortEnter(TObject*) {
  frm14_cb6_PanelTyp->Tag = 1;
  frm14_cb6_PanelTypEnter(frm14_cb6_PanelTyp);
}

void TForm14::frm14_ed6_PanelnameChange(TObject*) {
  RunGuarded("TForm14::frm14_ed6_PanelnameChange()", [&] {
    TEdit* e = frm14_ed6_Panelname;
    // The hint is read and cleared first, so the mark "!!!" covers exactly one change. The next
    // key typed by the user is treated as a user's change again.
    const String hinweis = e->Hint();
    e->Hint = "";
    const String typ = frm14_cb6_PanelTyp->Text();
    const String name = Trim(e->Text());
    // An empty slot needs no name and stays white. Red means a type is chosen but the name is
    // still missing, the state PanelEintragen refuses.
    if (schrank::IstLeer(typ))
      Farben(e, clWhite, clBlack);
    else if (typ.empty() || !name.empty())
      Farben(e, farbe::kGelbgruen, clBlack);
    else
      Farben(e, farbe::kHellrot, clWhite);
    frm14_lblGeaendert->Visible = true;
    // A name typed by the user is mirrored into head cell [8][1] of the layout grid while the
    // field has the focus; leaving the field clears that cell again.
    if (hinweis != "!!!" && e->Focused()) {
      frm14_grd6_Schrank->Cells[8][1] = name;
      frm14_grd6_Schrank->Invalidate();
    }
  });
}

void TForm14::frm14_ed6_PanelnameExit(TObject*) {
  frm14_grd6_Schrank->Cells[8][1] = "";
  frm14_grd6_Schrank->Invalidate();
}

// Filters single keys as they are typed. Text pasted into the field does not pass through here as
// characters, so PanelEintragen checks the finished name again, including "~~~", which no single
// key can reveal.
void TForm14::frm14_ed6_PanelnameKeyPress(TObject*, char& Key) {
  if (oPanelName && Key == ' ') Key = '_';
  // Separators of records, layout strings and port line entries are not typed into a name.
  if (Key == '|' || Key == '\xB0' || Key == ',' || Key == '*') Key = 0;
}

// Also serves the height-unit list, since both do no more than raise the change mark.
void TForm14::frm14_cl6_FarbenChange(TObject*) { frm14_lblGeaendert->Visible = true; }

// The input controls are enabled when the position text contains a number above 0. From "Nr: 12 -
// 13" the part before the dash is "Nr: 12 ", and five characters from the fourth on give 12. A
// text without a number disables them.
void TForm14::frm14_ed6_InfoChange(TObject*) {
  const String t = frm14_ed6_Info->Text();
  const int strich = Pos("-", t);
  const String vorn = strich > 0 ? Copy(t, 1, strich - 1) : t;
  const bool an = StrToIntDef(Trim(Copy(vorn, 4, 5)), 0) > 0;
  for (TControl* c : std::initializer_list<TControl*>{frm14_cb6_ObenUnten, frm14_btn6_AKAuswahl, frm14_cb6_PanelTyp,
                                                      frm14_cb6_AnzPort, frm14_ed6_Kommentar, frm14_cl6_Farben})
    c->Enabled = an;
}

// ---- Quick type box ----

void TForm14::frm14_pan6_PanelOKClick(TObject*) {
  RunGuarded("TForm14::frm14_pan6_PanelOKClick()", [&] {
    if (frm14_cb6_PanelTyp1->ItemIndex >= 0) {
      // The index can be taken over directly because the change timer fills the quick list from
      // the type list in the same order just before the box opens.
      frm14_cb6_PanelTyp->ItemIndex = frm14_cb6_PanelTyp1->ItemIndex;
      frm14_cb6_PanelTypChange(frm14_cb6_PanelTyp);
      // Moves the mouse pointer into the input box, to a spot on the component row, after the type
      // has been taken over.
      const TPoint ziel = ClientToScreen(TPoint(
          frm14_tabReiter->Left() + frm14_pan6_Box1->Left() + frm14_lbl6_Komponente->Left() + frm14_lbl6_Name->Width(),
          frm14_tabReiter->Top() + frm14_pan6_Box1->Top() + frm14_lbl6_Komponente->Top()));
      SetCursorPos(ziel.x, ziel.y);
    }
    frm14_pan6_PanelCancelClick(frm14_btn6_PanelCancel);
  });
}

// Takes back what the change timer switched off when it opened the box. Both places must stay in
// step: a control disabled there and forgotten here would remain locked.
void TForm14::frm14_pan6_PanelCancelClick(TObject*) {
  frm14_btnBeenden->Cancel = true;
  frm14_btn6_Ok2->Default = true;
  frm14_pan6_Box1->Enabled = true;
  frm14_grd6_Schrank->Enabled = true;
  frm14_pan6_Panel->Visible = false;
  frm14_grd6_Schrank->Invalidate();
  // Comes after the grid is enabled again, because a disabled control cannot take the focus.
  if (frm14_grd6_Schrank->CanFocus()) frm14_grd6_Schrank->SetFocus();
}

void TForm14::frm14_img6_PanelLoe1Click(TObject*) {
  // Closing the box first enables the grid and the input again, so the deletion runs in the
  // editor's normal state.
  frm14_pan6_PanelCancelClick(frm14_btn6_PanelCancel);
  frm14_btn6_PanLeerClick(frm14_btn6_PanLeer);
}
