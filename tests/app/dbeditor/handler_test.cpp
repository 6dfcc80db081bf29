// Every control of the editor's windows that a user clicks, double-clicks or presses a mouse button
// on has its handler bound once the program has created its forms; a row with a reason names a
// control that has none and says why. Menu items are walked on screen (dbeditor_qt's menu walk).
#include <vector>

#include "editor_fixture.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/forms.h"

namespace {

using editortest::EditorTest;

enum Ereignis { kClick, kDblClick, kMouseUp, kMouseDown, kMouseMove };

struct Zeile {
  const char* form;
  const char* control;
  Ereignis ereignis;
  const char* grund;  // why the control has no such handler; "" when it has one
};

const Zeile kZeilen[] = {
    {"Form1", "frm1_btn2_DBank", kClick, ""},
    {"Form1", "frm1_btn2_Datenbanken", kClick,
     "only the caption of an error box has this name; the database list is read by frm1_img2_DBsLesen"},
    {"Form1", "frm1_btn2_OK", kClick, ""},
    {"Form1", "frm1_btn2_dbConnect", kClick, ""},
    {"Form1", "frm1_btn3_DBAnlegen", kClick, ""},
    {"Form1", "frm1_btn3_DBLoesch", kClick, ""},
    {"Form1", "frm1_btn3_Kollation", kClick, ""},
    {"Form1", "frm1_btn3_TabelleLeer", kClick, ""},
    {"Form1", "frm1_btn3_TabelleLoe", kClick, ""},
    {"Form1", "frm1_btn3_TabelleName", kClick, ""},
    {"Form1", "frm1_btn3_TabelleNeu", kClick, ""},
    {"Form1", "frm1_btn4_1_Cancel", kClick, ""},
    {"Form1", "frm1_btn4_1_OK", kClick, ""},
    {"Form1", "frm1_btn4_Dateien", kClick, ""},
    {"Form1", "frm1_btn4_EineDatei", kClick, ""},
    {"Form1", "frm1_btn4_Importieren", kClick, ""},
    {"Form1", "frm1_btn5_Export", kClick, ""},
    {"Form1", "frm1_btn5_Standard", kClick, ""},
    {"Form1", "frm1_btn6_Aktuell", kClick, ""},
    {"Form1", "frm1_btn6_Standard", kClick, ""},
    {"Form1", "frm1_btn6_Suchen", kClick, ""},
    {"Form1", "frm1_btn7_Aktuell", kClick, ""},
    {"Form1", "frm1_btn7_SortierenAZ", kClick, ""},
    {"Form1", "frm1_btn7_SortierenZA", kClick, ""},
    {"Form1", "frm1_btn8_Auslesen", kClick, ""},
    {"Form1", "frm1_btn8_Standard", kClick, ""},
    {"Form1", "frm1_btnKonvert", kClick, ""},
    {"Form1", "frm1_chk2_Passwort", kClick, ""},
    {"Form1", "frm1_chk7_Sortiert", kClick, ""},
    {"Form1", "frm1_ed4_DateiOrdner", kClick, ""},
    {"Form1", "frm1_grd6_Inhalt", kDblClick, ""},
    {"Form1", "frm1_grd6_Inhalt", kMouseUp, ""},
    {"Form1", "frm1_grd7_Fields", kDblClick, ""},
    {"Form1", "frm1_img1_Export", kClick, ""},
    {"Form1", "frm1_img1_Hilfe", kClick, ""},
    {"Form1", "frm1_img1_Infos", kClick, ""},
    {"Form1", "frm1_img1_LogSichern", kClick, ""},
    {"Form1", "frm1_img1_Optionen", kClick, ""},
    {"Form1", "frm1_img1_Schere", kClick, ""},
    {"Form1", "frm1_img2_DBsLesen", kClick, ""},
    {"Form1", "frm1_img2_ExportDB", kClick, ""},
    {"Form1", "frm1_img2_ExportT", kClick, ""},
    {"Form1", "frm1_img2_Hilfe", kClick, ""},
    {"Form1", "frm1_img2_ProfilLaden", kClick, ""},
    {"Form1", "frm1_img2_ProfilSichern", kClick, ""},
    {"Form1", "frm1_img3_DBAnlegen", kClick, ""},
    {"Form1", "frm1_img3_DBLoesch", kClick, ""},
    {"Form1", "frm1_img3_Export", kClick, ""},
    {"Form1", "frm1_img3_Hilfe", kClick, ""},
    {"Form1", "frm1_img3_NeuTabelle", kClick, ""},
    {"Form1", "frm1_img3_Schere", kClick, ""},
    {"Form1", "frm1_img3_SchereTabAkt", kClick, ""},
    {"Form1", "frm1_img3_SchereTabNeu", kClick, ""},
    {"Form1", "frm1_img4_1_Vorschau", kClick, ""},
    {"Form1", "frm1_img4_Editor", kClick, ""},
    {"Form1", "frm1_img4_EditorD", kClick, ""},
    {"Form1", "frm1_img4_Export", kClick, ""},
    {"Form1", "frm1_img4_ExportD", kClick, ""},
    {"Form1", "frm1_img4_Hilfe", kClick, ""},
    {"Form1", "frm1_img4_Optionen", kClick, ""},
    {"Form1", "frm1_img4_Ordner", kClick, ""},
    {"Form1", "frm1_img4_Schere", kClick, ""},
    {"Form1", "frm1_img4_Warnung", kClick, ""},
    {"Form1", "frm1_img5_Editor", kClick, ""},
    {"Form1", "frm1_img5_Export", kClick, ""},
    {"Form1", "frm1_img5_Hilfe", kClick, ""},
    {"Form1", "frm1_img5_Information", kClick, ""},
    {"Form1", "frm1_img5_Optionen", kClick, ""},
    {"Form1", "frm1_img5_Sichern", kClick, ""},
    {"Form1", "frm1_img5_Sonderzeichen", kClick, ""},
    {"Form1", "frm1_img5_Warnung", kClick, ""},
    {"Form1", "frm1_img6_Bearbeiten", kClick, ""},
    {"Form1", "frm1_img6_Editor", kClick, ""},
    {"Form1", "frm1_img6_Export", kClick, ""},
    {"Form1", "frm1_img6_Hilfe", kClick, ""},
    {"Form1", "frm1_img6_ListeEnde", kClick, ""},
    {"Form1", "frm1_img6_Markierten", kClick, ""},
    {"Form1", "frm1_img6_OptSuchen", kClick, ""},
    {"Form1", "frm1_img6_Optionen", kClick, ""},
    {"Form1", "frm1_img6_SQLSuche", kClick, ""},
    {"Form1", "frm1_img6_Schere", kClick, ""},
    {"Form1", "frm1_img6_Sonderzeichen", kClick, ""},
    {"Form1", "frm1_img6_Suchen", kClick, ""},
    {"Form1", "frm1_img7_Bearbeiten", kClick, ""},
    {"Form1", "frm1_img7_Editor", kClick, ""},
    {"Form1", "frm1_img7_Export", kClick, ""},
    {"Form1", "frm1_img7_Hilfe", kClick, ""},
    {"Form1", "frm1_img7_ListeEnde", kClick, ""},
    {"Form1", "frm1_img7_Markierten", kClick, ""},
    {"Form1", "frm1_img7_Optionen", kClick, ""},
    {"Form1", "frm1_img7_Schere", kClick, ""},
    {"Form1", "frm1_img8_Export", kClick, ""},
    {"Form1", "frm1_img8_Hilfe", kClick, ""},
    {"Form1", "frm1_img8_Optionen", kClick, ""},
    {"Form1", "frm1_img8_Schere", kClick, ""},
    {"Form1", "frm1_lb2_DBanken", kDblClick, ""},
    {"Form1", "frm1_lb2_Tabellen", kDblClick, ""},
    {"Form1", "frm1_lbl5_Sonderzeichen", kClick, ""},
    {"Form1", "frm1_lbl6_Sonderzeichen", kClick, ""},
    {"Form1", "frm1_lblBenutzer", kClick, ""},
    {"Form1", "frm1_lblOnline", kClick, ""},
    {"Form1", "frm1_rtf1_Status", kDblClick, ""},
    {"Form1", "frm1_rtf3_Status", kDblClick, ""},
    {"Form2", "frm2_btnAendern", kClick, ""},
    {"Form2", "frm2_btnAktuell", kClick, ""},
    {"Form2", "frm2_btnBeenden", kClick, ""},
    {"Form2", "frm2_btnOK", kClick,
     "the error box of the change carries this name; the change button is frm2_btnAendern"},
    {"Form2", "frm2_imgDBLoeschen", kClick, ""},
    {"Form2", "frm2_imgExport", kClick, ""},
    {"Form2", "frm2_imgP_Cancel", kClick, ""},
    {"Form2", "frm2_imgP_Edit", kClick, ""},
    {"Form2", "frm2_imgP_OK", kClick, ""},
    {"Form2", "frm2_imgP_ZWAnzeigen", kClick, ""},
    {"Form2", "frm2_imgP_ZWKopieren", kClick, ""},
    {"Form2", "frm2_imgZWEinfuegen", kClick, ""},
    {"Form2", "frm2_imgZWKopieren", kClick, ""},
    {"Form3", "frm3_btnBeenden", kClick, ""},
    {"Form3", "frm3_btnK_Benutzer_Aktuell", kClick, ""},
    {"Form3", "frm3_btnK_Benutzer_OK", kClick, ""},
    {"Form3", "frm3_btnK_Optionen_Aktuell", kClick, ""},
    {"Form3", "frm3_btnK_Optionen_OK", kClick, ""},
    {"Form3", "frm3_chkK_Optionen_Eingabe", kClick, ""},
    {"Form3", "frm3_img1_Hilfe", kClick, ""},
    {"Form3", "frm3_img2_Hilfe", kClick, ""},
    {"Form3", "frm3_imgK_Aufklappen", kClick, ""},
    {"Form3", "frm3_imgK_Benutzer_Alle", kClick, ""},
    {"Form3", "frm3_imgK_Benutzer_Einfuegen", kClick, ""},
    {"Form3", "frm3_imgK_Benutzer_Keine", kClick, ""},
    {"Form3", "frm3_imgK_Benutzer_Kopieren", kClick, ""},
    {"Form3", "frm3_imgK_Benutzer_Loeschen", kClick, ""},
    {"Form3", "frm3_imgK_Benutzer_Neu", kClick, ""},
    {"Form3", "frm3_imgK_Optionen_Ordner", kClick, ""},
    {"Form3", "frm3_imgK_Optionen_Program", kClick, ""},
    {"Form3", "frm3_imgK_Optionen_Schere", kClick, ""},
    {"Form3", "frm3_imgK_Zuklappen", kClick, ""},
    {"Form3", "frm3_lbK_Benutzer_Liste", kClick, ""},
    {"Form4", "frm4_cmdBeenden", kClick, ""},
    {"Form4", "frm4_cmdOK", kClick, ""},
    {"Form5", "frm5_btnAendern", kClick, ""},
    {"Form5", "frm5_btnAktuell", kClick, ""},
    {"Form5", "frm5_btnBeenden", kClick, ""},
    {"Form5", "frm5_btnIndex", kClick, ""},
    {"Form5", "frm5_btnNeuHinten", kClick, ""},
    {"Form5", "frm5_btnNeuMitte", kClick, ""},
    {"Form5", "frm5_btnNeuVorne", kClick, ""},
    {"Form5", "frm5_btnPopField", kClick,
     "the handler of the field pop-up's entries, bound to each entry as the pop-up is built; no control has this name"},
    {"Form5", "frm5_btnPrimary", kClick, ""},
    {"Form5", "frm5_btnUnique", kClick, ""},
    {"Form5", "frm5_imgExport", kClick, ""},
    {"Form5", "frm5_imgFeldEnde", kClick, ""},
    {"Form5", "frm5_imgFeldLoeschen", kClick, ""},
    {"Form5", "frm5_imgFeldOk", kClick, ""},
    {"Form5", "frm5_imgFeldRefresh", kClick, ""},
    {"Form5", "frm5_imgFeldStart", kClick, ""},
    {"Form5", "frm5_imgFeldVor", kClick, ""},
    {"Form5", "frm5_imgFeldZurueck", kClick, ""},
    {"Form5", "frm5_imgHilfe", kClick, ""},
    {"Form5", "frm5_imgOptionen", kClick, ""},
    {"Form5", "frm5_imgP_Cancel", kClick, ""},
    {"Form5", "frm5_imgP_OK", kClick, ""},
    {"Form5", "frm5_imgSchere", kClick, ""},
    {"Form5", "frm5_imgZWClipboard", kClick, ""},
    {"Form5", "frm5_imgZWEinfuegen", kClick, ""},
    {"Form5", "frm5_imgZWKopieren", kClick, ""},
    {"Form6", "frm6_btnAnzeigen", kClick, ""},
    {"Form6", "frm6_btnBeenden", kClick, ""},
    {"Form6", "frm6_btnSuchen", kClick, ""},
    {"Form6", "frm6_cbSuchen", kClick, ""},
    {"Form6", "frm6_chkGrossKlein", kClick, ""},
    {"Form6", "frm6_grdDaten", kMouseUp, ""},
    {"Form6", "frm6_imgEditor", kClick, ""},
    {"Form6", "frm6_imgExport", kClick, ""},
    {"Form6", "frm6_imgHilfe", kClick, ""},
    {"Form6", "frm6_imgInformation", kClick, ""},
    {"Form6", "frm6_imgListeEnde", kClick, ""},
    {"Form6", "frm6_imgMarkierten", kClick, ""},
    {"Form6", "frm6_imgOptionen", kClick, ""},
    {"Form6", "frm6_imgSchere", kClick, ""},
    {"Form7", "frm7_btn1_Aktuell", kClick, ""},
    {"Form7", "frm7_btn1_Felder", kClick, ""},
    {"Form7", "frm7_btn1_Senden", kClick, ""},
    {"Form7", "frm7_btn1_SuchFile", kClick, ""},
    {"Form7", "frm7_btn2_Funktionen", kClick, ""},
    {"Form7", "frm7_btn2_OK", kClick, ""},
    {"Form7", "frm7_btnBeenden", kClick, ""},
    {"Form7", "frm7_grd2_Daten", kMouseUp, ""},
    {"Form7", "frm7_img1_AlleLoeschen", kClick, ""},
    {"Form7", "frm7_img1_AlleSetzen", kClick, ""},
    {"Form7", "frm7_img1_AuswahlD", kClick, ""},
    {"Form7", "frm7_img1_AuswahlT", kClick, ""},
    {"Form7", "frm7_img1_DateInhalt", kClick, ""},
    {"Form7", "frm7_img1_Datum1", kClick, ""},
    {"Form7", "frm7_img1_Datum2", kClick, ""},
    {"Form7", "frm7_img1_Export", kClick, ""},
    {"Form7", "frm7_img1_Hilfe", kClick, ""},
    {"Form7", "frm7_img1_SQL_Laden", kClick, ""},
    {"Form7", "frm7_img1_SQL_Sichern", kClick, ""},
    {"Form7", "frm7_img1_Schere", kClick, ""},
    {"Form7", "frm7_img1_SchereD", kClick, ""},
    {"Form7", "frm7_img1_SchereT", kClick, ""},
    {"Form7", "frm7_img1_SuchEdit", kClick, ""},
    {"Form7", "frm7_img1_ZW_Anzeigen", kClick, ""},
    {"Form7", "frm7_img1_ZW_Kopieren", kClick, ""},
    {"Form7", "frm7_img2_Cancel", kClick, ""},
    {"Form7", "frm7_img2_Export", kClick, ""},
    {"Form7", "frm7_img2_HTML", kClick, ""},
    {"Form7", "frm7_img2_Hilfe", kClick, ""},
    {"Form7", "frm7_img2_ListeEnde", kClick, ""},
    {"Form7", "frm7_img2_Markierten", kClick, ""},
    {"Form7", "frm7_img2_Optionen", kClick, ""},
    {"Form7", "frm7_img3_Export", kClick, ""},
    {"Form7", "frm7_img3_Hilfe", kClick, ""},
    {"Form7", "frm7_img3_LogSichern", kClick, ""},
    {"Form7", "frm7_img3_Optionen", kClick, ""},
    {"Form7", "frm7_imgSchere", kClick, "the error box of the reset carries this name; the reset is frm7_img1_Schere"},
    {"Form7", "frm7_kalKalender", kClick, ""},
};

bool Gebunden(TControl* c, Ereignis e) {
  switch (e) {
    case kClick: return bool(c->OnClick);
    case kDblClick: return bool(c->OnDblClick);
    case kMouseUp: return bool(c->OnMouseUp);
    case kMouseDown: return bool(c->OnMouseDown);
    case kMouseMove: return bool(c->OnMouseMove);
  }
  return false;
}

TCustomForm* Formular(const char* name) {
  for (int i = 0; i < Screen->FormCount; ++i)
    if (Screen->Forms[i]->Name() == name) return Screen->Forms[i];
  return nullptr;
}

using DbEditorHandler = EditorTest;

TEST_F(DbEditorHandler, EveryClickedControlHasItsHandlerOrItsRowSaysWhyNot) {
  for (const Zeile& z : kZeilen) {
    SCOPED_TRACE(std::string(z.form) + " " + z.control);
    TCustomForm* f = Formular(z.form);
    ASSERT_NE(f, nullptr);
    auto* c = dynamic_cast<TControl*>(f->FindComponent(z.control));
    if (*z.grund) {
      // A control without the handler: if it exists, it really has none (else the row is stale).
      EXPECT_TRUE(!c || !Gebunden(c, z.ereignis)) << "bound now: drop the reason \"" << z.grund << "\"";
      continue;
    }
    EXPECT_NE(c, nullptr) << "no such control";
    EXPECT_TRUE(!c || Gebunden(c, z.ereignis)) << "not bound";
  }
}

}  // namespace
