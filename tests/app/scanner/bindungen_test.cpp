// Every control of the scanner's windows that answers the user's click, double click, mouse or
// check has its handler bound once the program has created its forms; a control that is meant to
// stay without one names the reason in its row.
#include <functional>

#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"
#include "scanner_fixture.h"

namespace {

// One value per event slot that a row can ask about. Gebunden needs a case for each value: one
// added here without a case falls through to its final false and counts as not bound.
enum class Ereignis { Klick, Doppelklick, MausRunter, MausHoch, Haken, Aenderung, Verlassen, Kontext, Groesse };

// Tells whether a handler is assigned to the slot, without calling it. A control of the wrong
// class gives false just like an empty slot, so a Haken row naming something other than a
// TCheckListBox fails as if its handler were missing.
bool Gebunden(TComponent* c, Ereignis e) {
  // The five events read from TControl share this cast; the remaining cases cast to the class
  // through which they read their event. The result is null when c is not a TControl, hence the
  // check of k before each access.
  auto* k = dynamic_cast<TControl*>(c);
  switch (e) {
    case Ereignis::Klick: return k && k->OnClick;
    case Ereignis::Doppelklick: return k && k->OnDblClick;
    case Ereignis::MausRunter: return k && k->OnMouseDown;
    case Ereignis::MausHoch: return k && k->OnMouseUp;
    case Ereignis::Kontext: return k && k->OnContextPopup;
    // The braces are required: l is initialised inside the case, and a jump to a later label past
    // that initialisation would not compile.
    case Ereignis::Haken: {
      auto* l = dynamic_cast<TCheckListBox*>(c);
      return l && l->OnClickCheck;
    }
    // Read through the common base TCustomEdit, so the row does not depend on which edit class
    // derived from it the form uses.
    case Ereignis::Aenderung: {
      auto* ed = dynamic_cast<TCustomEdit*>(c);
      return ed && ed->OnChange;
    }
    case Ereignis::Verlassen: {
      auto* w = dynamic_cast<TWinControl*>(c);
      return w && w->OnExit;
    }
    // Only OnCanResize counts here; a splitter with a handler on some other event is still
    // reported as unbound.
    case Ereignis::Groesse: {
      auto* s = dynamic_cast<TSplitter*>(c);
      return s && s->OnCanResize;
    }
  }
  // Reached only by a value without a case, since every case above returns.
  return false;
}

// One expectation: the control called name on form has, or with a reason in ohne must not have, a
// handler for ereignis.
struct Zeile {
  const char* form;
  const char* name;
  // A single event per row, so a control that answers two needs two rows, as frm6_grdDaten has for
  // MausHoch and Doppelklick.
  Ereignis ereignis;
  // The null default lets ordinary rows stop after three values. The pointer is tested, not the
  // text, so even an empty string would mean that no handler is expected.
  const char* ohne = nullptr;  // the reason the control stays without a handler
};

// The names are plain strings, so a renamed control still compiles and shows up only when the test
// runs. A control without a row here is not checked at all. The form column alone decides where a
// name is looked up, not its prefix: frm3_img2_Uebersicht is sought on Form1.
const Zeile kZeilen[] = {
    // Frame, status bar and information tab.
    {"Form1", "frm1_stbStatus", Ereignis::MausRunter},
    {"Form1", "frm1_rtfInfoKunde", Ereignis::MausRunter},
    {"Form1", "frm1_img5_Hilfe", Ereignis::Klick},
    {"Form1", "frm1_img5_Export", Ereignis::Klick},
    {"Form1", "frm1_img5_ExportL", Ereignis::Klick},
    {"Form1", "frm1_rtf5_Logbuch", Ereignis::Doppelklick},
    {"Form1", "frm1_img5_Schere", Ereignis::Klick},
    {"Form1", "frm1_img5_ZWKopieren", Ereignis::Klick},
    {"Form1", "frm1_img5_ZW", Ereignis::Klick},
    // Scanner tab.
    {"Form1", "frm1_btn1_ScanDomain", Ereignis::Klick},
    {"Form1", "frm1_btn1_ScanServer", Ereignis::Klick},
    {"Form1", "frm1_btn1_ScanFreigabe", Ereignis::Klick},
    {"Form1", "frm1_btn1_ScanDrucker", Ereignis::Klick},
    {"Form1", "frm1_btn1_ScanBoth", Ereignis::Klick},
    {"Form1", "frm1_btn1_Combos", Ereignis::Klick},
    {"Form1", "frm1_clb1_Optionen", Ereignis::Haken},
    {"Form1", "frm1_img1_Optionen", Ereignis::Klick},
    {"Form1", "frm1_img1_Export", Ereignis::Klick},
    {"Form1", "frm1_img1_Schere", Ereignis::Klick},
    {"Form1", "frm1_img1_ZWkopieren", Ereignis::Klick},
    {"Form1", "frm1_img1_ZW", Ereignis::Klick},
    {"Form1", "frm1_img1_Hilfe", Ereignis::Klick},
    // Entries tab.
    {"Form1", "frm1_pan2_Info", Ereignis::Klick},
    {"Form1", "frm1_spl2_Splitter", Ereignis::Groesse},
    {"Form1", "frm1_btn2_Aktuell", Ereignis::Klick},
    {"Form1", "frm1_trv2_Scans", Ereignis::Kontext},
    {"Form1", "frm1_btn2_SuchenT", Ereignis::Klick},
    {"Form1", "frm1_ed2_SuchenT", Ereignis::Klick},
    {"Form1", "frm1_clb2_OptionenT", Ereignis::Haken},
    {"Form1", "frm1_clb2_OptionenE", Ereignis::Haken},
    {"Form1", "frm1_img2_OptionenT", Ereignis::Klick},
    {"Form1", "frm1_img2_OptionenE", Ereignis::Klick},
    {"Form1", "frm1_img2_Ebenen", Ereignis::Klick},
    {"Form1", "frm1_img2_ExportE", Ereignis::Klick},
    {"Form1", "frm1_img2_HTMLEClick", Ereignis::Klick},
    {"Form1", "frm1_img2_Hilfe", Ereignis::Klick},
    {"Form1", "frm1_img2_Mapping", Ereignis::Klick},
    {"Form1", "frm1_img2_KX4", Ereignis::Klick},
    {"Form1", "frm3_img2_Uebersicht", Ereignis::Klick},
    // List tab.
    {"Form1", "frm1_img3_SaveLoad", Ereignis::Klick},
    {"Form1", "frm1_grd3_Liste", Ereignis::Doppelklick},
    {"Form1", "frm1_btn3_Suchen", Ereignis::Klick},
    {"Form1", "frm1_ed3_Suchen", Ereignis::Klick},
    {"Form1", "frm1_img3_OptionenL", Ereignis::Klick},
    {"Form1", "frm1_clb3_OptionenL", Ereignis::Haken},
    {"Form1", "frm1_img3_OptionenS", Ereignis::Klick},
    {"Form1", "frm1_clb3_OptionenS", Ereignis::Haken},
    {"Form1", "frm1_img3_ListeStart", Ereignis::Klick},
    {"Form1", "frm1_img3_ListeMarke", Ereignis::Klick},
    {"Form1", "frm1_img3_ListeEnde", Ereignis::Klick},
    {"Form1", "frm1_img3_ExportG", Ereignis::Klick},
    {"Form1", "frm1_img3_HTMLG", Ereignis::Klick},
    {"Form1", "frm1_img3_Datenfeld", Ereignis::Klick},
    {"Form1", "frm1_img3_Hilfe", Ereignis::Klick},
    {"Form1", "frm1_btn3_Aktuell", Ereignis::Klick},
    {"Form1", "frm1_btn3_Info", Ereignis::Klick, "no handler: the button stays disabled"},
    {"Form1", "frm1_img3_KX4UebergabeAlle", Ereignis::Klick},
    {"Form1", "frm1_img3_KX4UebergabeAkt", Ereignis::Klick},
    // Network tab.
    {"Form1", "frm1_btn4_IpErmitteln", Ereignis::Klick},
    {"Form1", "frm1_btn4_Ping", Ereignis::Klick},
    {"Form1", "frm1_btn4_IpWatch", Ereignis::Klick},
    {"Form1", "frm1_cb4_HostAdr", Ereignis::Verlassen},
    {"Form1", "frm1_img4_AuswahlLo1", Ereignis::Klick},
    {"Form1", "frm1_btn4_Telnet", Ereignis::Klick},
    {"Form1", "frm1_cmd4_TelnetAdr", Ereignis::Klick},
    {"Form1", "frm1_img4_InfoTelnet", Ereignis::Klick},
    {"Form1", "frm1_img4_Computer", Ereignis::Klick},
    {"Form1", "frm1_btn4_Test", Ereignis::Klick},
    {"Form1", "frm1_img4_Netzfunktionen", Ereignis::Klick},
    {"Form1", "frm1_btn4_Adapter", Ereignis::Klick},
    {"Form1", "frm1_btn4_CMD", Ereignis::Klick},
    {"Form1", "frm1_chk4_Password", Ereignis::Klick},
    {"Form1", "frm1_ed4_Benutzer", Ereignis::Aenderung},
    {"Form1", "frm1_ed4_Password", Ereignis::Aenderung},
    {"Form1", "frm1_img4_Export", Ereignis::Klick},
    {"Form1", "frm1_img4_Schere", Ereignis::Klick},
    {"Form1", "frm1_img4_ZWkopieren", Ereignis::Klick},
    {"Form1", "frm1_img4_ZW", Ereignis::Klick},
    {"Form1", "frm1_img4_HIlfe", Ereignis::Klick},
    // Devices tab and database panel.
    {"Form1", "frm1_btn6_Aktuell", Ereignis::Klick},
    {"Form1", "frm1_btn6_Suchen", Ereignis::Klick},
    {"Form1", "frm1_ed6_Suchen", Ereignis::Klick},
    {"Form1", "frm1_img6_Suchen", Ereignis::Klick},
    {"Form1", "frm1_img6_Datenfeld", Ereignis::Klick},
    {"Form1", "frm1_grd6_Geraete", Ereignis::Doppelklick},
    {"Form1", "frm1_img6_OptionenL", Ereignis::Klick},
    {"Form1", "frm1_img6_OptionenS", Ereignis::Klick},
    {"Form1", "frm1_clb6_OptionenL", Ereignis::Haken},
    {"Form1", "frm1_clb6_OptionenS", Ereignis::Haken},
    {"Form1", "frm1_img6_ListeStart", Ereignis::Klick},
    {"Form1", "frm1_img6_ListeMarke", Ereignis::Klick},
    {"Form1", "frm1_img6_ListeEnde", Ereignis::Klick},
    {"Form1", "frm1_img6_Export", Ereignis::Klick},
    {"Form1", "frm1_img6_HTML", Ereignis::Klick},
    {"Form1", "frm1_img6_Hilfe", Ereignis::Klick},
    {"Form1", "frm1_im6_KXAufrufen", Ereignis::Klick},
    {"Form1", "frm1_img2_Connect", Ereignis::Klick},
    {"Form1", "frm1_img2_DBReset", Ereignis::Klick},
    {"Form1", "frm1_img2_DBStatus", Ereignis::Klick},
    {"Form1", "frm1_imgDBEditor", Ereignis::Klick},
    {"Form1", "frm1_imgDB_Optionen", Ereignis::Klick},
    {"Form1", "frm1_imgDBEinblenden", Ereignis::Klick},
    {"Form1", "frm1_imgDBLoesch", Ereignis::Klick},
    {"Form1", "frm1_imgDBSichern", Ereignis::Klick},
    {"Form1", "frm1_imgDB_Status", Ereignis::Klick},
    {"Form1", "frm1_rtf1_Status", Ereignis::Doppelklick},
    {"Form1", "frm1_lb2_Tabellen", Ereignis::Doppelklick},
    {"Form1", "frm1_chkDB_Opts", Ereignis::Haken},
    // Search dialog.
    {"Form6", "frm6_grdDaten", Ereignis::MausHoch},
    {"Form6", "frm6_grdDaten", Ereignis::Doppelklick},
};

// Looks up each row's control by name and compares its slot with the expectation. Apart from the
// check of the form, a failing row does not stop the loop, so one run reports all mismatches.
TEST_F(ScannerTest, EveryControlWithAHandlerHasItBoundAfterTheFormsAreCreated) {
  for (const Zeile& z : kZeilen) {
    // All rows pass through the same assertions, so without this trace a failure would not tell
    // which control it concerns.
    SCOPED_TRACE(std::string(z.form) + " | " + z.name);
    // The std::string makes this a comparison of text rather than of addresses. The cast gives
    // both branches the common type TComponent*. Any form name other than "Form6" selects Form1.
    TComponent* form = z.form == std::string("Form6") ? static_cast<TComponent*>(scanner::Form6) : scanner::Form1;
    // Ends the test instead of going on, because the next step calls through this pointer.
    ASSERT_NE(form, nullptr);
    TComponent* c = form->FindComponent(z.name);
    EXPECT_NE(c, nullptr) << "not built";
    // Gebunden would answer false for a null control, which a row with a reason would accept;
    // skipping leaves "not built" as the one message for it.
    if (!c) continue;
    // Both sides must agree. For frm1_btn3_Info the reason is set, so the right side is false and
    // an empty OnClick passes; once a handler is bound there, true meets false and the reason is
    // printed. For a row without a reason the right side is true, and an empty slot fails.
    EXPECT_EQ(Gebunden(c, z.ereignis), z.ohne == nullptr) << (z.ohne ? z.ohne : "no handler bound");
  }
}

}  // namespace
