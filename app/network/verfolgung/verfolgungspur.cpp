// The trace itself: the start step (device, device-port hop, slot rows, plan captions), the rack
// list step (check list and the two per-rack lists) and the marking and drawing of the plan.
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/network/host.h"
#include "app/network/verfolgung/verfolgung.h"
#include "app/network/verfolgung/verfolgungdaten.h"
#include "app/objects/bilder.h"
#include "app/objects/schrankinhalt.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

using kit::F;

// The database layer's failure texts.
bool Fehlertext(const String& r) {
  // Failures come back as ordinary text in place of a record. Results must be tested here before
  // their fields are read, or an error message would be taken for data.
  return r == "db_fehler" || r == "sql_befehl?" || r.find("sql_error") != String::npos;
}

// One row of a table by one column's value, the value bound; "" when there is none.
String Zeile(const String& tabelle, const String& spalte, const String& wert) {
  // Only the value is bound as a parameter. Table and column become part of the statement, so they
  // have to be names the program itself supplies.
  const String q = Program()->zHochkomma;
  return DB_TabelleLesen(55, 1, "SELECT * FROM " + q + tabelle + q + " WHERE " + q + spalte + q + " = ? LIMIT 1",
                         TParamValues{wert}, "|", Program()->StatusLog());
}

// The rack record of a slot's rack: the table row while connected, else (and for a failure text)
// the main window's rack list; "" when the rack is in neither.
String Schrankzeile(const String& schrank) {
  if (kit::Verbunden()) {
    const String r = Zeile("schraenke", "01_Schrankname", schrank);
    // An empty result is no failure: a query that finds no row returns "" and does not go on to
    // the rack list.
    if (!Fehlertext(r)) {
      if (kit::Debug() && !r.empty()) {
        ShowMessage("frm25_tmrStart::Schrankdaten geladen:\r\r=> " + r);
        ShowMessage("Standort zOrt: " + F(3, r) + "\r\rSchrankdaten: \r" + r);
      }
      return r;
    }
  }
  return Schrankinhalt(98, 1, schrank, "!!", nullptr);
}

String Zeilenumbrueche(String s) {
  // Replaces each CR by character 143 and each LF by character 144, so that the record stays on a
  // single line.
  s = Trim(StringReplace(s, "\r", String(1, char(143)), {rfReplaceAll}));
  return Trim(StringReplace(s, "\n", String(1, char(144)), {rfReplaceAll}));
}

}  // namespace

void TForm25::frm25_tmrStartTimer(TObject*) {
  // Switched off before anything else, because the message boxes and ProcessMessages below let
  // timer events through and the trace would start a second time.
  frm25_tmrStart->Enabled = false;
  RunGuarded("TForm25::frm25_tmrStartTimer()", [&] {
    frm25_tabReiter->ActivePageIndex = 0;
    // Setting the page index in code does not raise the change event, so the status text is set by
    // a direct call.
    frm25_tabReiterChange(nullptr);
    // 99 asks the handler to load the list from the flags; without it the call would overwrite the
    // flags with the state of the list.
    frm25_chk1_GrafikOpts->Tag = 99;
    frm25_chk1_GrafikOptsClickCheck(nullptr);

    NetzHost* host = Netzhost();
    zGeraetesatz = host ? host->NetzGeraetesatz() : String();
    // Name and plan field are read before the hop below exchanges the record. Captions and plan
    // therefore stay with the device the dialog was opened for, while socket and patches may come
    // from the other one.
    const String name = F(1, zGeraetesatz);
    const String feld7 = F(7, zGeraetesatz);
    String liste = verfolgung::Eintragsliste(F(9, zGeraetesatz), F(8, zGeraetesatz));
    String hop;
    // A device port entry means that the wiring is recorded at another device. That device's
    // record takes the place of this one and the entry list is built again from it.
    if (liste.find("[Geräteport]") != String::npos) {
      hop = verfolgung::Hopgeraet(liste);
      if (!hop.empty()) {
        if (kit::Verbunden()) {
          const String r = Zeile(Program()->zObjektTabelle, "01_Name", hop);
          // Without a connection, a row or a usable answer, the first record stays in use and the
          // trace goes on with its entries.
          if (!r.empty() && !Fehlertext(r)) zGeraetesatz = r;
        }
        zGeraetesatz = Zeilenumbrueche(zGeraetesatz);
        liste = verfolgung::Eintragsliste(F(9, zGeraetesatz), F(8, zGeraetesatz));
      }
    }
    const String patches = F(8, zGeraetesatz), dose = F(9, zGeraetesatz);
    // The Hint carries the entry list to the rack step, which reads it from there. It is working
    // data and has to be set before frm25_btn1_AktSchrankClick is called.
    frm25_lbl3_Geraet->Hint = liste;
    for (TControl* c : std::initializer_list<TControl*>{frm25_lblG1, frm25_lblGeraetG, frm25_img2_RecordsG})
      c->Visible = !hop.empty();
    frm25_lblGeraetG->Caption = hop;
    frm25_lbl3_Geraet->Caption = "           Dose/Patches sind eingetragen im Gerät: " + hop;
    if (kit::Debug())
      ShowMessage("Name zName: " + name + "\rDose zDose: " + dose + "\rPatches zPatc: " + patches + "\r\rzData:\r" +
                  zGeraetesatz.substr(0, 100));

    const verfolgung::Planangabe plan = verfolgung::PlanLesen(feld7, Program()->zGrafikPfad);
    if (kit::Debug())
      ShowMessage("Standortplan Gerät zPlan:\r" + plan.Text + "\r\rzFile: " + plan.Datei +
                  "\r\rAktuelle Gerätedaten zData:\r" + zGeraetesatz);
    frm25_lbl1_GKoord->Caption = plan.Koord;
    frm25_lblGeraet->Caption = name;

    int zeilen = 0;
    if (!dose.empty() || !patches.empty()) {
      // Schrankzeile is handed over as the lookup, so the rack records come from the table or from
      // the main window's list without Slotzeilen knowing which.
      const std::vector<String> slots = verfolgung::Slotzeilen(liste, Schrankzeile);
      zeilen = static_cast<int>(slots.size());
      // Rows of an earlier trace below the new ones are emptied.
      for (int r = 1; r < frm25_grd3_Patch->RowCount; ++r)
        frm25_grd3_Patch->Cells[0][r] = r <= zeilen ? slots[static_cast<size_t>(r - 1)] : String();
    } else {
      Application->MessageBox(
          "Das aktuelle Gerät hat weder Patches- noch Dosenangaben.\r\r"
          "Funktion 'Geräteverfolgung' daher nicht möglich.\r\rGerät: " +
              name,
          "Information", MB_OK | MB_ICONINFORMATION);
    }
    // With neither socket nor patches the count stays 0, and the caption says so.
    frm25_lbl3_Info->Caption = "Patchangaben (" + IntToStr(zeilen) + "):";
    if (plan.Datei.empty())
      Application->MessageBox(
          "Das aktuelle Gerät hat keine Grafikzuordnung (Standortplan)\r"
          "und wird daher in den Plananzeigen nicht als roter Kreis\rdargestellt\r\rGerät: " +
              name,
          "Information", MB_OK | MB_ICONINFORMATION);
    frm25_lbl1_GPlan->Caption = plan.Text;
    frm25_lbl1_GKoord->Caption = plan.Koord;
    // Without a plan there is no file and no position to show (not an empty "()").
    frm25_lbl1_GrafikG->Caption = plan.Datei.empty() ? String() : plan.Datei + "   (" + plan.Koord + ")";
    frm25_chk1_Standort->Enabled = plan.Datei.size() > 2;
    frm25_grd3_Patch->Invalidate();
    // Lets the window paint the new captions and rows before the rack step goes on.
    Application->ProcessMessages();
    frm25_btn1_AktSchrankClick(nullptr);
  });
}

void TForm25::frm25_btn1_AktSchrankClick(TObject*) {
  RunGuarded("TForm25::frm25_btn1_AktSchrankClick()", [&] {
    // FormClose deletes both lists and sets them to null, and it can run while the start step is
    // handling messages.
    if (!frm25_slSchrDaten || !frm25_slSchrKoord) return;
    frm25_chk1_GrafikOpts->Visible = false;
    frm25_slSchrDaten->Clear();
    frm25_slSchrKoord->Clear();
    const String liste = StringReplace(frm25_lbl3_Geraet->Hint(), ",", "|", {rfReplaceAll});
    if (kit::Debug()) ShowMessage("Patches+Dose: " + liste);
    TCheckListBox* l = frm25_clb1_Schrank;
    l->Items->Clear();
    l->Items->Add("Schrank:");
    l->Header[0] = true;
    String satz;
    // Item, record and mark are added in the same pass, which keeps the index shift of one between
    // the check list and the two lists. Each rack starts out checked.
    for (const String& name : verfolgung::Schraenke(liste)) {
      const int i = l->Items->Add(name);
      l->Checked[i] = true;
      satz = Schrankinhalt(99, 1, name, "", frm25_lbl2_Schrank);
      frm25_slSchrDaten->Add(satz);
      frm25_slSchrKoord->Add(verfolgung::kUnmarkiert);
    }
    // The heading is not counted, so n is the number of racks.
    const int n = l->Items->Count - 1;
    for (TControl* c :
         std::initializer_list<TControl*>{frm25_btn1_Aktuell, frm25_btn1_Faktor, frm25_cb1_Faktor, frm25_chk1_Standort})
      c->Enabled = n > 0;
    frm25_lbl1_0->Caption = "Schrankauswahl (" + IntToStr(n) + "):";
    l->HeaderColor = clBlack;
    l->HeaderBackgroundColor = clSkyBlue;
    if (n > 0) {
      // The device's entries: a copy of the last rack record (read by nothing) and its mark.
      frm25_slSchrDaten->Add(satz);
      frm25_slSchrKoord->Add(verfolgung::kMarkiert);
      // The first rack is chosen and its click handler called directly. With the automatic start
      // this leads straight on to the first drawing.
      l->ItemIndex = 1;
      frm25_clb1_SchrankClick(l);
    } else {
      Application->MessageBox(
          "Bitte tragen Sie für das aktuelle Gerät im Feld\r'Dose' und/oder 'Patches' erst mind. "
          "eine Angaben ein.\r\rGerät: " +
              String(frm25_lblGeraet->Caption()),
          "Information", MB_OK | MB_ICONINFORMATION);
    }
  });
}

void TForm25::frm25_btn1_AktuellClick(TObject*) {
  RunGuarded("TForm25::frm25_btn1_AktuellClick()", [&] {
    if (!frm25_slSchrKoord) return;
    frm25_img1_Grafik->Picture->Assign(nullptr);
    const int zoom = Zoom();
    String gezeigt = frm25_lbl1_Grafik->Caption();
    // Undoes the composed label: in "plan.bmp  (120/80)" the separator is found at 9, so the first
    // 8 characters remain as the file name.
    if (const int k = Pos("  (", gezeigt); k > 0) gezeigt = Copy(gezeigt, 1, k - 1);
    gezeigt = AnsiLowerCase(Trim(gezeigt));
    const bool gibt = !gezeigt.empty() && FileExists(gezeigt);
    Screen->Cursor = crHourGlass;
    if (kit::Debug()) ShowMessage("Anzahl SchrKoord: " + IntToStr(frm25_slSchrKoord->Count));
    // The marks start from nothing, and only racks found on the current plan get theirs back
    // below.
    for (int i = 0; i < frm25_slSchrKoord->Count; ++i) frm25_slSchrKoord->Strings[i] = verfolgung::kUnmarkiert;

    std::vector<String> schrankliste;
    if (NetzHost* host = Netzhost(); host && host->NetzSchrankliste()) {
      TStringGrid* g = host->NetzSchrankliste();
      BalkenAnzeige(0, g->RowCount, 5, "Port-/Leitungsdaten werden ermittelt");
      // Row 0 of the rack list is its heading.
      for (int r = 1; r < g->RowCount; ++r) {
        schrankliste.push_back(g->Cells[0][r]);
        BalkenAnzeige(1, r, 0, "");
      }
      BalkenAnzeige(2, 0, 0, "");
    }
    for (const String& name : verfolgung::SchraenkeAufPlan(schrankliste, gezeigt, Program()->zGrafikPfad)) {
      const int i = frm25_clb1_Schrank->Items->IndexOf(name);
      // Racks that are on the same plan but not part of this trace are not in the check list and
      // are passed over.
      if (i <= 0) continue;
      if (kit::Debug()) ShowMessage("Schrank gefunden mit gleichem Plan\r\r=>" + name);
      // A rack is marked only while its box is checked. The index test keeps the write inside the
      // list.
      if (frm25_clb1_Schrank->Checked[i] && i - 1 < frm25_slSchrKoord->Count)
        frm25_slSchrKoord->Strings[i - 1] = verfolgung::kMarkiert;
    }
    for (TControl* c : std::initializer_list<TControl*>{frm25_btn1_Faktor, frm25_cb1_Faktor, frm25_chk1_Standort})
      c->Enabled = gibt;
    if (!gibt) {
      // Emptying the labels and the remembered name records that no picture is shown; the external
      // functions then ask for a refresh first.
      frm25_lbl1_Grafik->Caption = "";
      frm25_lbl3_Grafik->Caption = "";
      zLetzteGrafik.clear();
      Screen->Cursor = crDefault;
      return;
    }
    // The device is drawn only on its own plan, and only with coordinates.
    const String koord = frm25_lbl1_GKoord->Caption();
    String geraetPlan = frm25_lbl1_GPlan->Caption();
    if (const int k = Pos("  (", geraetPlan); k > 0) geraetPlan = Copy(geraetPlan, 1, k - 1);
    geraetPlan = verfolgung::PlanDatei(Trim(geraetPlan), Program()->zGrafikPfad);
    // The comparison is exact, so PlanDatei has to yield the same lower-case path form as the
    // shown name. If plan or coordinates do not fit, the addition stays empty.
    const String geraetTeil = geraetPlan == gezeigt && !koord.empty() ? "  (" + koord + ")" : String();
    if (kit::Debug()) {
      ShowMessage("Koordinaten Gerät zKoord: " + geraetTeil + "\r\rGrafikdatei Gerät z1:\r=> " + geraetPlan +
                  "\r\rGrafikdatei Schrank zFile:\r=> " + gezeigt);
      try {
        frm25_slSchrKoord->SaveToFile(Program()->zTempPfad + "Verfolgung1.txt");
      } catch (const std::exception&) {
        // The trace file is a debug aid; a temporary folder that cannot be written is ignored.
      }
    }
    // The options reach the drawing through Spur and are copied only here. Later redraws by zoom
    // or scrolling use the values of this moment.
    Spur.oLinien = E.Linien;
    Spur.oDuenn = E.LineDuenn;
    Spur.oVermeiden = E.Vermeiden;
    Spur.Markiert = frm25_lbl2_Schrank->Caption();
    // Kept with the device's coordinates so that Neuzeichnen can draw the same plan again without
    // going through the racks.
    zLetzteGrafik = gezeigt + geraetTeil;
    Screen->Cursor = crDefault;
    Grafiken(0, zoom, 0, 0, zLetzteGrafik, frm25_img1_Grafik, 25);
  });
}
