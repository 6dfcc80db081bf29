// The rack selection of the network views: building the rack list from the main window's rack list
// by filter and site plan, marking a rack, the filter options, the check-all images, drawing the
// rack items and the related racks of the marked rack.
#include "app/network/schrankauswahl.h"

#include <algorithm>

#include "app/foundation/farben.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/network/host.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/grids.h"

using akbau::Knopf;
using akbau::Label;
using akbau::Neu;

// Starts at 1 because item 0 is the header. With Hub and Switch checked and LWL not, the result is
// "|Hub|Switch|"; the bars on both sides let a search for "|Hub|" match whole items only.
String Auswahltext(const TCheckListBox* l) {
  String s = "|";
  for (int i = 1; i < l->Items->Count; ++i)
    if (l->Checked[i]) s += l->Items->Strings[i] + "|";
  return s;
}

// A list holding nothing but its header counts as fully checked and gets the `alle` colours. The
// colours are kept in the list's header properties, from which clb1_SchrankDrawItem takes them
// when painting.
void KopfFaerben(TCheckListBox* l, TColor alle, TColor alleText) {
  bool jedes = true;
  for (int i = 1; i < l->Items->Count; ++i) jedes = jedes && l->Checked[i];
  l->HeaderBackgroundColor = jedes ? alle : clRed;
  l->HeaderColor = jedes ? alleText : clWhite;
  l->Invalidate();
}

// Does not recolour the header, so a caller has to run KopfFaerben afterwards, as the two
// check-all images do through clb1_SchrankClickCheck.
void AlleSetzen(TCheckListBox* l, bool an) {
  for (int i = 1; i < l->Items->Count; ++i) l->Checked[i] = an;
}

TCheckListBox* Optionsliste(TForm* form, TWinControl* parent, const char* name,
                            std::initializer_list<const char*> items, int left, int top, int width) {
  // 18 pixels per row including the header, plus 4: four items give 18 * 5 + 4 = 94.
  auto* c = Neu<TCheckListBox>(form, parent, name, left, top, width, 18 * (static_cast<int>(items.size()) + 1) + 4);
  c->Items->Add("     Optionen:");
  for (const char* i : items) c->Items->Add(i);
  c->Header[0] = true;
  c->Visible = false;
  return c;
}

// With rand 5 and a minimum of 850, a client width of 800 gives 805, so the client area is set to
// 850 and 850 is returned without the margin; a client width of 846 gives 851 and passes.
// Enlarging can raise the form's resize event again, which ends there because the new size passes
// the test.
TPoint Mindestflaeche(TForm* f, int rand, int minBreite, int minHoehe) {
  int w = f->ClientWidth + rand, h = f->ClientHeight + 25;
  if (w < minBreite) {
    f->ClientWidth = minBreite;
    w = minBreite;
  }
  if (h < minHoehe) {
    f->ClientHeight = minHoehe;
    h = minHoehe;
  }
  return TPoint(w, h);
}

bool OptionenAbgleichen(TCheckListBox* l, const std::vector<bool*>& flags) {
  const int tag = l->Tag;
  // Reset before any return, so a Tag set by code counts for one call and the next click is a
  // user's click again.
  l->Tag = 0;
  // The header is not counted, and surplus flags or items are ignored, so neither side is indexed
  // past its end.
  const int n = std::min(static_cast<int>(flags.size()), l->Items->Count - 1);
  if (tag == 99) {
    l->Header[0] = true;
    for (int i = 0; i < n; ++i) l->Checked[i + 1] = *flags[static_cast<size_t>(i)];
    return false;
  }
  // Any other Tag changes neither the flags nor the check marks.
  if (tag != 0) return false;
  for (int i = 0; i < n; ++i) *flags[static_cast<size_t>(i)] = l->Checked[i + 1];
  return true;
}

String Schrankname(const String& text) {
  // In "Lager  (EG)" the match is the second blank; the part before it still ends in a blank,
  // which Trim removes. A text without " (" is returned whole, trimmed.
  const size_t p = text.find(" (");
  return Trim(p == String::npos ? text : text.substr(0, p));
}

void SchrankeintragZeichnen(TCustomListBox* l, int Index, const TRect& Rect, TOwnerDrawState State, TColor kopf,
                            TColor kopfText, bool kopfRahmen) {
  if (Index < 0 || Index >= l->Items->Count) return;
  const String text = l->Items->Strings[Index];
  String name = text, extra;
  const size_t p = text.find(" (");
  if (p != String::npos) {
    name = Trim(text.substr(0, p));
    // Skips the blank but keeps the bracket, so "Lager  (EG)" shows "(EG)" as its annotation.
    extra = Trim(text.substr(p + 1));
  } else if (Netzhost()) {
    // An entry without its own annotation shows the location looked up under its full text.
    extra = topologie::SchrankOrt(Netzhost()->NetzSchrankOrte(), text);
  }
  TColor hg = farbe::kHellblau, vg = clNavy;
  if (Index == 0) {
    hg = kopf;
    vg = kopfText;
  }
  // Tested after the header colours, so a disabled list shows its header in white and grey as
  // well.
  if (!l->Enabled) {
    hg = clWhite;
    vg = clGray;
  }
  kit::Zeile(l->Canvas, Rect, name + "  ", vg, hg, Index > 0 ? extra : String());
  if (State.Contains(odSelected) && (Index > 0 || kopfRahmen))
    kit::Rahmen(l->Canvas, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), clRed);
}

Schrankauswahl::Schrankauswahl(TForm* form, TWinControl* seite, const String& praefix, int left, int top)
    : form_(form), praefix_(praefix) {
  // Builds the control name, "frm30" and "ed1_Filter" giving "frm30_ed1_Filter". The String is a
  // temporary, so its c_str() is valid only until the end of the statement using it.
  auto n = [&](const char* s) { return praefix + "_" + s; };
  box1_Schrank = Neu<TGroupBox>(form, seite, n("box1_Schrank").c_str(), left, top, 250, 440);
  box1_Schrank->Caption = "1. Schrankvorgaben:";
  TWinControl* b = box1_Schrank;
  ed1_Filter = Neu<TEdit>(form, b, n("ed1_Filter").c_str(), 10, 20, 150, 21);
  ed1_Filter->Text = "";
  ed1_Filter->Hint = "Max. 10 Filter mit Semikolon ; trennen";
  ed1_Filter->ShowHint = true;
  img1_Info = kit::NeuesSymbol(form, b, n("img1_Info").c_str(), 166, 22, 81, "Informationen anzeigen");
  imgReset = kit::NeuesSymbol(form, b, n("imgReset").c_str(), 186, 22, 62, "Filter und Standortauswahl löschen");
  img1_Optionen = kit::NeuesSymbol(form, b, n("img1_Optionen").c_str(), 206, 22, 91, "Optionen einstellen");
  cb1_Standort = akbau::Auswahlliste(form, b, n("cb1_Standort").c_str(), 10, 46, 230, csDropDownList);
  btn1_Aktuell = Knopf(form, b, n("btn1_Aktuell").c_str(), "Schrankauswahl a&ktualisieren", 10, 72, 230);
  btn1_Aktuell->Hint = "Schrankliste neu aufbauen";
  btn1_Aktuell->ShowHint = true;
  clb1_Schrank = Neu<TCheckListBox>(form, b, n("clb1_Schrank").c_str(), 10, 102, 230, 220);
  clb1_Schrank->Style = lbOwnerDrawFixed;
  clb1_Schrank->ItemHeight = 16;
  clb1_Schrank->Items->Add("Schränke:");
  clb1_Schrank->Header[0] = true;
  lbl1_Anzahl = Label(form, b, n("lbl1_Anzahl").c_str(), "Schränke: 0", 10, 326, 120);
  img1_AlleSetzen1 = kit::NeuesSymbol(form, b, n("img1_AlleSetzen1").c_str(), 200, 326, 58, "Aktiviert alle Bereiche");
  img1_AlleLoeschen1 = kit::NeuesSymbol(form, b, n("img1_AlleLoeschen1").c_str(), 220, 326, 61,
                                        "Deaktiviert alle Bereiche (bis auf den 1.Bereich)");
  lbl1_Schrank = Label(form, b, n("lbl1_Schrank").c_str(), "Markierter Schrank:", 10, 346, 200);
  ed1_Schrank = Neu<TEdit>(form, b, n("ed1_Schrank").c_str(), 10, 362, 230, 21);
  ed1_Schrank->Text = "";
  ed1_Schrank->ReadOnly = true;
  btn1_Ermitteln = Knopf(form, b, n("btn1_Ermitteln").c_str(), "&Zugehörige Schränke ermitteln", 10, 388, 230);
  btn1_Ermitteln->Enabled = false;
  pro1_Balken = Neu<TProgressBar>(form, b, n("pro1_Balken").c_str(), 10, 418, 230, 12);
  pro1_Balken->Visible = false;
  // Placed at the same spot as the site-plan combo and 94 pixels high, so it covers the combo and
  // the button below while shown; that is why it starts hidden.
  chk1_SucheOpts = Neu<TCheckListBox>(form, b, n("chk1_SucheOpts").c_str(), 10, 46, 230, 18 * 5 + 4);
  // The order of these texts is fixed by the flags array in chk1_SucheOptsClickCheck: item 1 is
  // GrKlein, item 4 ListeSE.
  for (const char* i : {"     Optionen:", "Filter Gross-/Kleinschreibung beachten", "Filterangabe nur für Schrankname",
                        "Zugehörige Schränke immer eintragen", "Bei Start zugehörige Schränke ermitteln"})
    chk1_SucheOpts->Items->Add(i);
  chk1_SucheOpts->Header[0] = true;
  chk1_SucheOpts->Visible = false;

  // Turns a member function into an event handler. The handlers hold `this`, so the selection must
  // stay at its address for as long as its controls can raise events.
  auto klick = [this](void (Schrankauswahl::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  btn1_Aktuell->OnClick = klick(&Schrankauswahl::btn1_AktuellClick);
  ed1_Filter->OnKeyPress = [this](TObject* s, char& k) { ed1_FilterKeyPress(s, k); };
  cb1_Standort->OnChange = klick(&Schrankauswahl::cb1_StandortChange);
  imgReset->OnClick = klick(&Schrankauswahl::imgResetClick);
  img1_Info->OnClick = klick(&Schrankauswahl::img1_InfoClick);
  img1_Optionen->OnClick = klick(&Schrankauswahl::img1_OptionenClick);
  chk1_SucheOpts->OnClickCheck = klick(&Schrankauswahl::chk1_SucheOptsClickCheck);
  clb1_Schrank->OnClickCheck = klick(&Schrankauswahl::clb1_SchrankClickCheck);
  img1_AlleSetzen1->OnClick = klick(&Schrankauswahl::img1_AlleSetzen1Click);
  img1_AlleLoeschen1->OnClick = klick(&Schrankauswahl::img1_AlleLoeschen1Click);
  clb1_Schrank->OnClick = klick(&Schrankauswahl::clb1_SchrankClick);
  clb1_Schrank->OnDblClick = [this](TObject*) {
    // The hook is looked up at the moment of the double click, so the dialog may set it after
    // construction or leave it empty.
    if (Doppelklick) Doppelklick();
  };
  clb1_Schrank->OnDrawItem = [this](TWinControl* c, int i, TRect r, TOwnerDrawState s) {
    clb1_SchrankDrawItem(c, i, r, s);
  };
  btn1_Ermitteln->OnClick = klick(&Schrankauswahl::btn1_ErmittelnClick);
}

// Builds the name under which errors are reported, such as "TForm30::frm30_clb1_SchrankClick()"
// for a form of class TForm30.
String Schrankauswahl::Handler(const char* name) const {
  return String(form_->ClassName()) + "::" + praefix_ + "_" + name + "()";
}

// Rebuilds the rack list and the site-plan combo in one pass over the main window's list, then
// restores a marked rack. The hooks run in a fixed order: ListeGeleert, Eingetragen per rack,
// Aufgebaut, and finally those of the marking.
void Schrankauswahl::btn1_AktuellClick(TObject*) {
  RunGuarded(String(form_->ClassName()) + "::" + praefix_ + "_btnAktuellClick()", [&] {
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const String filter = Trim(ed1_Filter->Text());
    // Without case sensitivity the filter is lowered here; the options go along to SchrankPasst
    // with the terms.
    const String suche = Optionen.GrKlein ? filter : AnsiLowerCase(filter);
    // Read before the combo is cleared below, as the choice would be lost otherwise. An empty text
    // and the "[alle" entry both mean no restriction.
    String wahl = cb1_Standort->Text();
    const bool alle = wahl.empty() || wahl.find("[alle") != String::npos;
    if (alle) wahl.clear();
    cb1_Standort->Items->Clear();
    const std::vector<String> begriffe = topologie::FilterBegriffe(suche);
    if (kit::Debug())
      ShowMessage("Angabe Filter: " + filter + "\r\rAnzahl Filterangaben: " +
                  IntToStr(static_cast<int>(begriffe.size())) + "\r\rStandortangabe: " + wahl);
    // Called before the first rack is entered, so that a dialog's own list is empty when
    // Eingetragen starts filling it.
    if (ListeGeleert) ListeGeleert();
    TCheckListBox* l = clb1_Schrank;
    l->Visible = false;
    l->Items->BeginUpdate();
    l->Items->Clear();
    l->Items->Add("Schränke:");
    l->Header[0] = true;
    const TStringGrid* liste = Netzhost() ? Netzhost()->NetzSchrankliste() : nullptr;
    // Row 0 is skipped. Without a host or list the loop does not run and only the header remains.
    for (int r = 1; liste && r < liste->RowCount; ++r) {
      const String satz = liste->Cells[0][r];
      const String plan = topologie::Standortdatei(satz);
      // Collected before both filters, so the combo also offers plans whose racks are dropped
      // below; IndexOf keeps each plan to one entry.
      if (!plan.empty() && cb1_Standort->Items->IndexOf(plan) < 0) cb1_Standort->Items->Add(plan);
      // With a plan chosen, racks without a plan are left out too.
      if (!alle && (plan.empty() || plan != wahl)) continue;
      if (!topologie::SchrankPasst(satz, begriffe, Optionen)) continue;
      const String name = DateiPipe(1, 1, satz, "");
      // Add returns the new index, so the rack is ticked as it is entered; ticks from before the
      // rebuild are not kept.
      l->Checked[l->Items->Add(name)] = true;
      if (Eingetragen) Eingetragen(name);
    }
    l->Items->EndUpdate();
    cb1_Standort->Items->Insert(0, "[alle Standortpläne]");
    // A chosen plan that no rack names any more gives -1, which becomes 0, the entry for all
    // plans.
    const int i = alle ? 0 : cb1_Standort->Items->IndexOf(wahl);
    cb1_Standort->ItemIndex = std::max(i, 0);
    cb1_StandortChange(nullptr);
    l->Visible = true;
    // The header is not a rack, so a list of 8 items counts 7.
    const int n = l->Items->Count - 1;
    lbl1_Anzahl->Caption = "Schränke: " + IntToStr(n);
    KopfFaerben(l, farbe::kHellblau, clBlack);
    if (Aufgebaut) Aufgebaut(n);
    const int tag = form_->Tag;
    // The main window's rack is asked for only when the form's Tag is 0 or 1; otherwise the
    // marking below falls back to the first rack.
    const String markieren = (tag == 0 || tag == 1) && Netzhost() ? Netzhost()->NetzSchrankwahl() : String();
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    // With this hook set, only the rack it names is marked again, and none if it is gone; k > 0
    // rules out both a miss and the header. Without the hook, a list of at least two racks marks
    // the main window's rack or else item 1, while a single rack stays unmarked.
    if (Vormarkiert) {
      const String vorher = Vormarkiert();
      const int k = n >= 1 && !vorher.empty() ? l->Items->IndexOf(vorher) : -1;
      if (k > 0) {
        l->ItemIndex = k;
        clb1_SchrankClick(nullptr);
      }
    } else if (n >= 2) {
      const int k = markieren.empty() ? -1 : l->Items->IndexOf(markieren);
      l->ItemIndex = k > 0 ? k : 1;
      // Called directly because setting ItemIndex is not a click, and the edit, the button and the
      // hooks must follow the new mark.
      clb1_SchrankClick(nullptr);
    }
  });
}

void Schrankauswahl::ed1_FilterKeyPress(TObject*, char& Key) {
  // Acts on typed characters, so that a comma separates filter terms like the semicolon the hint
  // asks for.
  if (Key == ',') Key = ';';
}

// Lime stands for all plans, red for a restriction in force. Code that changes ItemIndex calls
// this itself to keep the colour in step.
void Schrankauswahl::cb1_StandortChange(TObject*) {
  String t = cb1_Standort->ItemIndex < 0 ? String("[alle Standortpläne]") : String(cb1_Standort->Text());
  if (cb1_Standort->ItemIndex < 0 && !String(cb1_Standort->Text()).empty()) t = cb1_Standort->Text();
  const bool alle = t.find("[alle Stand") != String::npos;
  cb1_Standort->Color = alle ? clLime : clRed;
  cb1_Standort->Font->Color = alle ? clBlack : clWhite;
}

void Schrankauswahl::imgResetClick(TObject*) {
  ed1_Filter->Text = "";
  // The combo is empty until the first build, and then there is no entry 0 to select.
  if (cb1_Standort->Items->Count > 0) cb1_Standort->ItemIndex = 0;
  cb1_StandortChange(nullptr);
  // The rack list itself is not rebuilt here, so the button must be available to apply the cleared
  // filter.
  btn1_Aktuell->Enabled = true;
}

void Schrankauswahl::img1_InfoClick(TObject*) {
  Application->MessageBox(
      "Mehrere Filter für die Schranksuche können Sie mit dem Semikolon\rtrennen, z.B. Lager oder "
      "Lager;Verwaltung\r\rEs sind max. 10 Filterangaben möglich.\r\rBeachten Sie auch die Filteroptionen (Symbol "
      "Optionen).",
      "Information", MB_OK | MB_ICONINFORMATION);
}

void Schrankauswahl::img1_OptionenClick(TObject*) {
  chk1_SucheOpts->Visible = !chk1_SucheOpts->Visible;
  // Needed because the option list shares its place with the site-plan combo.
  if (chk1_SucheOpts->Visible) chk1_SucheOpts->BringToFront();
}

// Follows the same Tag protocol as OptionenAbgleichen, on the selection's own flags. A click only
// stores the flags; the rack list follows them at the next build.
void Schrankauswahl::chk1_SucheOptsClickCheck(TObject*) {
  TCheckListBox* l = chk1_SucheOpts;
  const int tag = l->Tag;
  l->Tag = 0;
  bool* flags[] = {&Optionen.GrKlein, &Optionen.NurName, &Optionen.SchrAdd, &Optionen.ListeSE};
  if (tag == 0) {
    for (int i = 0; i < 4; ++i) *flags[i] = l->Checked[i + 1];
  } else if (tag == 99) {
    l->Header[0] = true;
    for (int i = 0; i < 4; ++i) l->Checked[i + 1] = *flags[i];
  }
}

// Also called by the check-all images, since ticks set from code need the header colour and the
// dialog's build button brought up to date as well.
void Schrankauswahl::clb1_SchrankClickCheck(TObject*) {
  KopfFaerben(clb1_Schrank, farbe::kHellblau, clBlack);
  if (AnzeigeFreigeben) AnzeigeFreigeben();
}

void Schrankauswahl::img1_AlleSetzen1Click(TObject*) {
  AlleSetzen(clb1_Schrank, true);
  clb1_SchrankClickCheck(nullptr);
}

void Schrankauswahl::img1_AlleLoeschen1Click(TObject*) {
  AlleSetzen(clb1_Schrank, false);
  clb1_SchrankClickCheck(nullptr);
}

void Schrankauswahl::clb1_SchrankClick(TObject*) {
  RunGuarded(Handler("clb1_SchrankClick"), [&] {
    const int i = clb1_Schrank->ItemIndex;
    // A click on the header or with nothing selected keeps the rack marked before.
    if (i < 1 || i >= clb1_Schrank->Items->Count) return;
    const String name = clb1_Schrank->Items->Strings[i];
    const String ort = Netzhost() ? topologie::SchrankOrt(Netzhost()->NetzSchrankOrte(), name) : String();
    ed1_Schrank->Text = name;
    const bool an = !name.empty();
    btn1_Ermitteln->Enabled = an;
    btn1_Ermitteln->Visible = an;
    if (MarkierungFreigeben) MarkierungFreigeben(an);
    // Comes last, so that the dialog's hook finds the edit and the button already set for the new
    // rack.
    if (Markiert) Markiert(name, ort);
  });
}

void Schrankauswahl::clb1_SchrankDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded(Handler("clb1_SchrankDrawItem"), [&] {
    // Takes the header colours from the list, so the red set by KopfFaerben appears when racks are
    // unticked.
    SchrankeintragZeichnen(clb1_Schrank, Index, Rect, State, clb1_Schrank->HeaderBackgroundColor,
                           clb1_Schrank->HeaderColor, true);
  });
}

// Ticks the marked rack and the racks its lines lead to, and unticks the rest. A Tag other than 0
// skips the question for one call, which lets code start the search without asking.
void Schrankauswahl::btn1_ErmittelnClick(TObject*) {
  RunGuarded(Handler("btn1_ErmittelnClick"), [&] {
    const int tag = btn1_Ermitteln->Tag;
    btn1_Ermitteln->Tag = 0;
    chk1_SucheOpts->Visible = false;
    const String name = Trim(ed1_Schrank->Text());
    // The lines followed are the marked rack's own (its record from the main window's rack list),
    // whatever rack the rack data tab shows.
    String satz;
    if (const TStringGrid* liste = Netzhost() ? Netzhost()->NetzSchrankliste() : nullptr)
      for (int r = 1; r < liste->RowCount && satz.empty(); ++r)
        if (DateiPipe(1, 1, liste->Cells[0][r], "!!") == name) satz = liste->Cells[0][r];
    if (tag == 0 &&
        !kit::Frage("Wollen Sie für den Schrank >" + name + "< alle zugehörigen Schränke\rermitteln und markieren?",
                    "Sicherheitsabfrage", MB_ICONQUESTION, false))
      return;
    TCheckListBox* l = clb1_Schrank;
    // Done only after the question, so that a "No" leaves the ticks as they were.
    img1_AlleLoeschen1Click(nullptr);
    const int eigen = l->Items->IndexOf(name);
    // A rack missing from the list gives -1 and is passed over; index 0 is the header.
    if (eigen > 0) l->Checked[eigen] = true;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const TStringGrid* liste = Netzhost() ? Netzhost()->NetzSchrankliste() : nullptr;
    // Row 0 is not counted, so 12 rows give 11; the lower bound of 1 covers a missing list or one
    // without racks.
    pro1_Balken->Max = std::max(1, liste ? liste->RowCount - 1 : 1);
    pro1_Balken->Position = 0;
    pro1_Balken->Visible = true;
    if (kit::Debug())
      ShowMessage("Markierter Schrank: " + name + "\r\rPaneldaten zPanel:\r" +
                  StringReplace(DateiPipe(1, 40, satz, ""), "~~~", "|", rfReplaceAll) + "\r\rzData:\r" +
                  Copy(satz, 1, 100) + "...");
    for (const String& ziel : topologie::Zielschraenke(satz)) {
      int i = l->Items->IndexOf(ziel);
      // With SchrAdd on, a rack the filter left out is appended and then ticked; with it off, i
      // stays -1 and the rack is passed over.
      if (i < 0 && Optionen.SchrAdd) i = l->Items->Add(ziel);
      if (i > 0) l->Checked[i] = true;
    }
    // The header still has the colour from the unticking above, and ticks set in the loop do not
    // recolour it.
    KopfFaerben(l, farbe::kHellblau, clBlack);
    pro1_Balken->Position = 0;
    pro1_Balken->Visible = false;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  });
}
