// Tools for the marked panel of the tab "Schrankaufbau": the panel clipboard (copy, paste into an
// empty slot's panel input, the clipboard viewer), the choice of an active component in the
// component editor, and the dialogs opened for the marked panel (line editor, extended panel data,
// panel zoom), which write back through the panel apply. The dialogs of other subsystems are
// reached by name; one not built yet is passed over.
#include "app/components/akeditor.h"
#include "app/foundation/byname.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/rechte.h"
#include "app/racks/panelzoom/panelzoom.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/racks/schrankerweitert/schrankerweitert.h"
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;
using namespace editor14;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("racks/schrankeditor/paneldialoge.cpp", {
});
// clang-format on

// The marked slot row of the layout grid, or -1 when a head row is marked.
int SlotZeile(TForm14& f) {
  // Rows 0 to 3 of the grid are head rows, so a slot row starts at 4. Row 2, which the refresh
  // command marks, gives -1, while row 4 comes back as 4. Callers must test for a negative result
  // before they read cells.
  const int r = f.frm14_grd6_Schrank->Row;
  return r >= 4 && r < f.frm14_grd6_Schrank->RowCount ? r : -1;
}

}  // namespace

// Runs late in the constructor because it reaches into what the other builders made: the layout
// tab, the input box, the "Bearbeiten" and AK menus and the report choice. Called earlier, it
// would use controls that do not exist yet.
void TForm14::PanelDialogeBauen() {
  // Binds a member function to this form, so that one handler can serve an icon, a button and a
  // menu entry alike.
  auto klick = [this](void (TForm14::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };
  TTabSheet* a = frm14_tab6_Aufbau;
  frm14_img6_ZWKopieren =
      kit::NeuesSymbol(this, a, "frm14_img6_ZWKopieren", 439, 6, 99, "Aktuelles Panel in ZW kopieren");
  frm14_img6_ZWKopieren->OnClick = klick(&TForm14::frm14_img6_ZWKopierenClick);
  frm14_img6_ZWEinfuegen =
      kit::NeuesSymbol(this, a, "frm14_img6_ZWEinfuegen", 457, 6, 100, "An aktuelle Position  Panel einfügen");
  frm14_img6_ZWEinfuegen->OnClick = klick(&TForm14::frm14_img6_ZWEinfuegenClick);
  // The icon stays hidden until a copy has succeeded. The menu entry for pasting is not tied to
  // that, so the paste handler checks the clipboard itself.
  frm14_img6_ZWEinfuegen->Visible = false;
  frm14_img6_ZW = kit::NeuesSymbol(this, a, "frm14_img6_ZW", 475, 6, 98, "Zwischenablage");
  frm14_img6_ZW->Visible = false;
  frm14_img6_ZW->OnClick = klick(&TForm14::frm14_img6_ZWClick);
  frm14_img6_PanelZoom = kit::NeuesSymbol(this, a, "frm14_img6_PanelZoom", 493, 6, 66, "Aktuelles Panel zoomen");
  frm14_img6_PanelZoom->OnClick = klick(&TForm14::frm14_img6_PanelZoomClick);
  frm14_btn6_AKEditor = Knopf(this, frm14_pan6_Box1, "frm14_btn6_AKEditor", "A&K Editor", 116, 211, 58);
  frm14_btn6_AKEditor->Height = 21;
  frm14_btn6_AKEditor->OnClick = klick(&TForm14::frm14_btn6_AKEditorClick);
  // These buttons come from PaneleingabeBauen without a handler and are connected here. The
  // component label shares the handler of the choice button.
  frm14_btn6_AKAuswahl->OnClick = klick(&TForm14::frm14_btn6_AKAuswahlClick);
  frm14_lbl6_AKDatei->OnClick = klick(&TForm14::frm14_btn6_AKAuswahlClick);
  frm14_btn6_Leitung->OnClick = klick(&TForm14::frm14_btn6_LeitungClick);
  frm14_btn6_Weitere->OnClick = klick(&TForm14::frm14_btn6_WeitereClick);
  frm14_cb5_Funktion->OnChange = klick(&TForm14::frm14_cb5_FunktionChange);

  TMenuItem* b = frm14_MenuSchrank_Bearbeiten;
  kit::Menueeintrag(this, b, "frm14_MenuSchrank_N4", "-", nullptr);
  frm14_MenuSchrank_ZWKopieren = kit::Menueeintrag(this, b, "frm14_MenuSchrank_ZWKopieren", "Panel in ZW k&opieren",
                                                   klick(&TForm14::frm14_img6_ZWKopierenClick));
  frm14_MenuSchrank_ZWEinfuegen = kit::Menueeintrag(this, b, "frm14_MenuSchrank_ZWEinfuegen", "Panel aus ZW einfü&gen",
                                                    klick(&TForm14::frm14_img6_ZWEinfuegenClick));
  frm14_MenuSchrank_ZW =
      kit::Menueeintrag(this, b, "frm14_MenuSchrank_ZW", "&Zwischenablage...", klick(&TForm14::frm14_img6_ZWClick));
  frm14_MenuSchrank_PanelZoom = kit::Menueeintrag(this, b, "frm14_MenuSchrank_PanelZoom", "Akt. Panel &zoomen...",
                                                  klick(&TForm14::frm14_img6_PanelZoomClick));
  frm14_MenuSchrank_AKEditor = kit::Menueeintrag(this, frm14_MenuSchrank_AK, "frm14_MenuSchrank_AKEditor",
                                                 "&AK Editor...", klick(&TForm14::frm14_btn6_AKEditorClick));
}

// Copies the stored entry of the marked row from grid column 11, not the input fields. Edits that
// have not been applied with OK are therefore not part of the copy.
void TForm14::frm14_img6_ZWKopierenClick(TObject*) {
  RunGuarded("TForm14::frm14_img6_ZWKopierenClick()", [&] {
    frm14_tabReiter->ActivePage = frm14_tab6_Aufbau;
    const int r = SlotZeile(*this);
    const String eintrag = r < 0 ? String() : Trim(Z(frm14_grd6_Schrank, 11, r));
    const String name = FT(5, eintrag);
    // An emptied slot has no name in field 5, and a text without a pipe is no record. Both are
    // refused, as is a head row, for which the entry was set to an empty text.
    if (name.empty() || Pos("|", eintrag) == 0) {
      ShowMessage("Markieren Sie bitte erst ein vorhandenes Panel.");
      return;
    }
    Clipboard()->AsText = eintrag;
    ShowMessage("Aktuelle Paneldaten >" + name + "< in Zwischenablage kopiert.");
    frm14_img6_ZWEinfuegen->Visible = true;
  });
}

// Fills the input fields from the clipboard and leaves the rack alone. The panel enters the
// working copy when the user presses OK and PanelEintragen runs its checks.
void TForm14::frm14_img6_ZWEinfuegenClick(TObject*) {
  RunGuarded("TForm14::frm14_img6_ZWEinfuegenClick()", [&] {
    frm14_tabReiter->ActivePage = frm14_tab6_Aufbau;
    if (!Clipboard()->HasFormat(CF_TEXT) || String(Clipboard()->AsText()).empty()) {
      ShowMessage("Keine Paneldaten in der Zwischenablage verfügbar.\r\rEinfügen daher nicht möglich.");
      return;
    }
    const String text = Trim(String(Clipboard()->AsText()));
    if (!schrank::IstPanelEintrag(text)) {
      ShowMessage("Der Inhalt kann nicht zum Einfügen verwendet werden:\r\r" + text);
      return;
    }
    // The label holds the slot number of the marked row. Zero, an empty caption or a text that is
    // no number all count as no slot.
    if (StrToIntDef(Trim(String(frm14_lbl6_Panel->Caption())), 0) < 1) {
      ShowMessage("Markieren Sie erst einen gültigen Panelplatz im Schrank.");
      return;
    }
    if (!Trim(String(frm14_ed6_Panelname->Text())).empty()) {
      ShowMessage("Markieren Sie erst einen leeren gültigen Panelplatz im Schrank.");
      return;
    }
    String typ;
    int ports = 0;
    // Field 4 joins type and port count with an underscore: "Ports-Cat5_24" splits at position 11
    // into "Ports-Cat5" and 24. Active types have underscores of their own, such as
    // "Aktive_Komponenten_2HE", so they are taken whole and keep 0 ports.
    const String feld4 = F(4, text);
    if (schrank::IstAktiv(feld4)) {
      typ = Trim(feld4);
    } else {
      const int strich = Pos("_", feld4);
      typ = Trim(strich > 0 ? Copy(feld4, 1, strich - 1) : feld4);
      if (strich > 0) ports = StrToIntDef(Trim(Copy(feld4, strich + 1, 10)), 0);
    }
    // A type or count that is not in its list gives index -1, which leaves that box without a
    // choice.
    frm14_cb6_PanelTyp->ItemIndex = frm14_cb6_PanelTyp->Items->IndexOf(typ);
    frm14_cb6_AnzPort->ItemIndex = frm14_cb6_AnzPort->Items->IndexOf(IntToStr(ports));
    const TColor farbe = schrank::PanelFarbe(F(10, text));
    frm14_grd6_Schrank->Cells[8][1] = "";
    // Assigning Text fires the change handler. The mark "!!!" tells it that the program set the
    // name, so the name is not mirrored into the grid's head cell, and the handler clears the mark
    // again. It has to be set before Text.
    frm14_ed6_Panelname->Hint = "!!!";
    frm14_ed6_Panelname->Text = F(5, text);
    frm14_lbl6_Leitung->Caption = F(7, text);
    frm14_ed6_Kommentar->Text = F(8, text);
    frm14_lbl6_AKDatei->Caption = FT(13, text);
    // Tag 1 makes the type change called next treat the panel as loaded: it skips the fit check
    // and takes back the change mark unless it had to supply a default name.
    frm14_pan6_Box1->Tag = 1;
    frm14_cb6_PanelTypChange(frm14_cb6_PanelTyp);
    frm14_cl6_Farben->Selected = farbe;
    frm14_ed6_Panelname->SelectAll();
    // SetFocus raises an exception on a control that cannot take the focus, hence both tests.
    if (frm14_ed6_Panelname->CanFocus() && Screen->ActiveForm == this) frm14_ed6_Panelname->SetFocus();
  });
}

void TForm14::frm14_img6_ZWClick(TObject*) { ShowClipboardViewer(); }

// Derives the size class from the type name and has the component editor offer matching
// components. "Aktive_Komponenten_2HE" gives the tail "2HE", the class "Komp_2HE", the number "2"
// and the list text "2   HE"; "0.5HE" gives "0.5 HE" with a single blank.
void TForm14::frm14_btn6_AKAuswahlClick(TObject*) {
  RunGuarded("TForm14::frm14_btn6_AKAuswahlClick()", [&] {
    if (!Form33) return;
    const String typ = frm14_cb6_PanelTyp->Text();
    const String hinten = Copy(typ, LastDelimiter("_", typ) + 1, 100);
    const String klasse = "Komp_" + hinten;
    // Pos returns 0 when "HE" is missing, and std::max keeps the length from becoming -1. The
    // number is then empty.
    const String zahl = Copy(hinten, 1, std::max(Pos("HE", hinten) - 1, 0));
    const String eintrag = zahl + (Pos(".", zahl) > 0 ? " HE" : "   HE");
    const int index = Form33->frm33_cb1_HE->Items->IndexOf(eintrag);
    if (index < 0) {
      ShowMessage("Funktion nicht möglich!?\r\rErmittelte Höheneinheit HE falsch: " + eintrag);
      return;
    }
    // The comment has the form "AK = key". Copying from character 5 drops "AK =", and Trim removes
    // the blank left before the key.
    const String aktuell = Trim(Copy(frm14_ed6_Kommentar->Text(), 5, 1000));
    Form33->frm33_lblVorgabe->Hint = aktuell;
    Form33->frm33_lbl1_VorgabeTxt->Caption =
        " Aktuelle Komponente im Schrankeditor: " + aktuell + "  (" + String(frm14_ed6_Info->Text()) + ")";
    Form33->frm33_lbl1_VorgabeTxt->Hint = Form33->frm33_lbl1_VorgabeTxt->Caption;
    Form33->frm33_cb1_HE->ItemIndex = index;
    // Cleared before the dialog opens, so that an empty value afterwards means nothing was chosen.
    // A value left from an earlier call would otherwise be taken as the new choice.
    Form33->frm33_lblRueckwert->Caption = "";
    Form33->Tag = 14;
    Form33->frm33_btnAuswahl->Tag = 1;
    Form33->frm33_lblVorgabe->Caption = klasse;
    Form33->ShowModal();
    const String schluessel = Trim(String(Form33->frm33_lblRueckwert->Caption()));
    if (schluessel.empty()) return;
    frm14_lblGeaendert->Visible = true;
    frm14_lbl6_AKDatei->Caption = schluessel;
    // The choice reaches the input only. PanelEintragen later writes this text into field 8 of the
    // entry.
    frm14_ed6_Kommentar->Text = "AK = " + schluessel;
    // Tag 99 makes the options handler load its check boxes from the flags instead of storing the
    // boxes into the flags.
    frm14_chk6_SchrankOpts->Tag = 99;
    frm14_chk6_SchrankOptsClickCheck(frm14_chk6_SchrankOpts);
    ShowMessage("Mit dem Button 'OK' wird die AK-Komponente für das Panel übernommen bzw. aufgehoben.");
  });
}

void TForm14::frm14_btn6_AKEditorClick(TObject*) {
  RunGuarded("TForm14::frm14_btn6_AKEditorClick()", [&] {
    if (!Sicherheit(1, 34, "") || !Form33) return;
    Form33->frm33_lblVorgabe->Caption = Trim(Copy(frm14_ed6_Kommentar->Text(), 5, 1000));
    Form33->Tag = 14;
    // Tag 0 here and 1 in the component choice set the two openings of the same form apart. This
    // one reads no return value.
    Form33->frm33_btnAuswahl->Tag = 0;
    Form33->ShowModal();
    frm14_grd6_Schrank->Invalidate();
  });
}

void TForm14::frm14_btn6_LeitungClick(TObject*) {
  RunGuarded("TForm14::frm14_btn6_LeitungClick()", [&] {
    if (!Sicherheit(1, 35, "")) return;
    const int r = SlotZeile(*this);
    // The line editor is reached through a registered function that may be unset. Nothing happens
    // then, nor when a head row is marked.
    if (r < 0 || !Oeffner().Leitungseditor) return;
    String typ;
    int anzahl = 0;
    schrank::TypTeilen(Z(frm14_grd6_Schrank, 4, r), typ, anzahl);
    // The editor receives the address of this local copy. It is valid until the call returns, so
    // the pointer must not be kept beyond that.
    const String daten = Datensatz();
    Oeffner().Leitungseditor(
        14, frm14_cbSchrank->Text(),
        Trim(String(frm14_ed6_Panelname->Text()) + " - " + typ + "  (" + String(frm14_ed6_Info->Text()) + ")"), r, 1,
        &daten);
  });
}

void TForm14::frm14_btn6_WeitereClick(TObject*) {
  RunGuarded("TForm14::frm14_btn6_WeitereClick()", [&] {
    const int r = SlotZeile(*this);
    if (r >= 0) PaneldatenErweitertOeffnen(r, 14);
  });
}

void TForm14::frm14_img6_PanelZoomClick(TObject*) {
  RunGuarded("TForm14::frm14_img6_PanelZoomClick()", [&] {
    frm14_tabReiter->ActivePage = frm14_tab6_Aufbau;
    const int r = SlotZeile(*this);
    if (r < 0) {
      ShowMessage("Markieren Sie erst ein Panel im Schrank.");
      return;
    }
    PanelzoomOeffnen(r, 14);
  });
}

void TForm14::frm14_cb5_FunktionChange(TObject*) {
  // The report list contains blank separator entries. Choosing one disables OK, because no report
  // number can be read from it.
  frm14_btn5_OK->Enabled = !Trim(String(frm14_cb5_Funktion->Text())).empty();
}
