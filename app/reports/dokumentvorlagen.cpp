/*
 * Fills RTF templates with the data of a device record, shows them, and builds the menus they are
 * chosen from. MenueAufbauen stores the action and the number of a template in the item's Tag and
 * its file name in the caption; VorlagenMenueKlick reads both back, so the two have to change
 * together. From there the way leads through Vorlagen or VorlageAlleGeraete to Fuellen, which
 * loads the template, and VorlageFuellen, which replaces the marks. Filling uses one shared rich
 * edit, so each template loaded there takes the place of the last result.
 */
#include "app/reports/dokumentvorlagen.h"

#include <exception>

#include "app/foundation/fortschritt.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "app/reports/pipefelder.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/vcl.h"

namespace {

// The order fixes what a click does: the submenu's index goes into the Tag of its items, and
// VorlagenMenueKlick takes 0 as the current device, 1 as all devices and 2 as the unfilled
// template.
constexpr const char* kUntermenues[] = {"frm1_MenuVorlagen_SubAktGeraet", "frm1_MenuVorlagen_SubAlleGeraete",
                                        "frm1_MenuVorlagen_SubDirekt"};

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("dokumentvorlagen.cpp",
                          {Named<TRichEdit>("Form1", "frm1_rtf3_Anzeige"), Named<TMenuItem>("Form1", "frm1_MenuBearbeiten")}, [](ByNameTable& t) {
  for (const char* name : kUntermenues) t.Add<TMenuItem>("Form1", name);
});
// clang-format on

// The codes in the order in which they are filled, each with the field it takes: n > 0 field n of
// the record, -n field n of the column titles, 0 a special value.
struct Code {
  String Marke;
  int Feld;
};

// The 25 named codes take fields 1 to 25, and the numbered ones follow on: "G_F03" is field 28 of
// the record and "G_N03" is -28, the title of that same column. A new name in the list shifts the
// later fields and needs the loop bound and both offsets of 25 changed with it.
std::vector<Code> Codes() {
  std::vector<Code> c;
  const char* geraet[] = {"G_NAM", "G_TYP", "G_INV", "G_ORT", "G_BER", "G_ZIM", "G_JPG", "G_PAT", "G_DOS",
                          "G_MAC", "G_SUB", "G_TCP", "G_ANS", "G_SPO", "G_SNR", "G_FR1", "G_FR2", "G_FR3",
                          "G_FR4", "G_BEM", "G_BEN", "G_DAT", "G_FR5", "G_FR6", "G_FR7"};
  for (int i = 0; i < 25; ++i) c.push_back({geraet[i], i + 1});
  for (int n = 1; n <= 30; ++n) c.push_back({Format("G_F%2.2d", n), 25 + n});
  c.push_back({"DATE_", 0});
  c.push_back({"TIME_", 0});
  c.push_back({"ABT_1", 0});
  c.push_back({"ABT_2", 0});
  c.push_back({"ABT_3", 0});
  for (int n = 1; n <= 30; ++n) c.push_back({Format("G_N%2.2d", n), -(25 + n)});
  return c;
}

void MenueAufbauen(const ProgrammDaten& p) {
  TMenuItem* menues[3];
  for (int i = 0; i < 3; ++i) {
    menues[i] = HauptElementAls<TMenuItem>(kUntermenues[i]);
    // Emptied first, so that building the menus again does not list the templates twice.
    if (menues[i]) menues[i]->Clear();
  }
  auto* zeichner = HauptElementAls<TMenuItem>("frm1_MenuBearbeiten");
  TSearchRec sr;
  int n = 0;
  if (FindFirst(p.VorlagenPfad + "Vorlage_*.rtf", faAnyFile, sr) == 0) {
    do {
      if (sr.Name.size() <= 2) continue;
      ++n;
      // The third file "Vorlage_A.rtf" becomes "03  Vorlage_A". The click handler rebuilds the
      // file name from this text, so the two-digit number and the cut of the four characters
      // ".rtf" are part of the format.
      const String caption = Format("%2.2d", n) + "  " + Trim(sr.Name.substr(0, sr.Name.size() - 4));
      for (int i = 0; i < 3; ++i) {
        if (!menues[i]) continue;
        auto* item = new TMenuItem(menues[i]);
        // The same name occurs once in each submenu; that is allowed because each item is owned by
        // its own submenu and names need to be unique only within one owner.
        item->Name = "frm1_MenuVorlagen_Sub" + IntToStr(n);
        item->Caption = caption;
        // Template 3 gets Tag 3, 53 or 103, depending on the submenu.
        item->Tag = n + 50 * i;
        if (zeichner) item->OnAdvancedDrawItem = zeichner->OnAdvancedDrawItem;
        item->OnClick = [](TObject* s) { VorlagenMenueKlick(s); };
        menues[i]->Add(item);
      }
      // The Tag ranges are 50 wide: a 51st template in the first submenu would get Tag 51 and be
      // taken for the first one of the second submenu.
      if (n >= 50) {
        DatenMelden(Datenmeldung::Hinweis("Die maximale Anzahl von 50 Vorlagen ist erreicht."));
        break;
      }
    } while (FindNext(sr) == 0);
    FindClose(sr);
  }
}

// The device record to fill, or "" after telling the user that no device is current.
String Datensatz(const String& satz, const ProgrammDaten& p) {
  if (!satz.empty()) return satz;
  const String aktuell = AktuellerGeraeteDatensatz();
  // VorlageAlleGeraete applies the same test to choose its rows, so both agree on what counts as a
  // device record.
  if (DateiPipe(1, 1, aktuell, "!!").empty()) {
    GeraetelisteZeigen();
    DatenMelden(Datenmeldung::Hinweis("Markieren Sie bitte erst im Reiter '" + p.ObjektEinzahl + "' und 'Liste' ein " +
                                      p.ObjektEinzahl + "."));
    return String();
  }
  return aktuell;
}

// Modes 3 and 30 after the right check.
void Fuellen(int nichtZeigen, const String& datei, const String& satz, const ProgrammDaten& p, TRichEdit* ziel,
             bool dateiPruefen = true) {
  // VorlageAlleGeraete checks the file once before its loop and passes false, so this message does
  // not come up again for each device.
  if (dateiPruefen && !FileExists(datei)) {
    DatenMelden(Datenmeldung::Hinweis("Funktionen.h::Vorlagen\r\rVorlagendatei nicht gefunden!?\r\r" + datei));
    return;
  }
  const String daten = Datensatz(satz, p);
  if (daten.empty()) return;
  if (p.Debug)
    DatenMelden(Datenmeldung::Hinweis("Funktionen.h::Vorlagen\r\rVorlagendatei zFile:\r=> " + datei +
                                      "\r\rGeräte-/Artikeldaten zData:\r" + daten));
  // Taken once before the filling, so that every date and time mark of a document shows the same
  // moment.
  const String datum = ZeitStempel(2, "!!"), zeit = ZeitStempel(3, "!!");
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  // Loaded anew for each record, because the previous filling has replaced the marks in the text.
  ziel->Lines->LoadFromFile(datei);
  VorlageFuellen(ziel, daten, p.TGeraete, p.Abteilung, datum, zeit);
  if (p.Debug) ziel->Lines->SaveToFile(p.TempPfad + "Vorlage_Test.rtf");
  // With NichtZeigen 1 the filled text just stays in the rich edit.
  if (nichtZeigen != 1) Exportieren(4, 40, 0, "Vorlage Übersicht", "", ziel);
}

}  // namespace

void VorlageFuellen(TRichEdit* Ziel, const String& Datensatz, const String& Titel, const String& Abteilung,
                    const String& Datum, const String& Zeit) {
  const std::vector<String> felder = PipeFelder(Datensatz);
  const std::vector<String> titel = PipeFelder(Titel);
  const std::vector<String> abteilung = PipeFelder(Abteilung);
  // Marks are matched with their case: "<G_NAM>" is filled, "<g_nam>" stays as text.
  const TSearchTypes art = TSearchTypes() << stMatchCase;
  for (const Code& c : Codes()) {
    // The value is found once per code and used for all its marks. For the ABT_ codes the fifth
    // character is the field number: "ABT_2" takes field 2 of the department record.
    String wert;
    if (c.Feld > 0)
      wert = Trim(PipeFeld(felder, static_cast<size_t>(c.Feld)));
    else if (c.Feld < 0)
      wert = Trim(PipeFeld(titel, static_cast<size_t>(-c.Feld)));
    else if (c.Marke == "DATE_")
      wert = Datum;
    else if (c.Marke == "TIME_")
      wert = Zeit;
    else
      wert = Trim(PipeFeld(abteilung, static_cast<size_t>(c.Marke[4] - '0')));
    const String marke = "<" + c.Marke + ">";
    // Each search starts behind the text the previous replacement inserted, so a value that holds
    // its own mark is not replaced again.
    for (int start = 0;;) {
      const int pos = Ziel->FindText(marke, start, -1, art);
      if (pos < 0) break;
      Ziel->SelStart = pos;
      Ziel->SelLength = static_cast<int>(marke.size());
      Ziel->SelText = wert;
      start = Ziel->SelStart;
    }
  }
  // Takes the selection back to the start, so the last replaced place does not stay selected.
  Ziel->SelStart = 0;
  Ziel->SelLength = 0;
}

String Vorlagen(int Modus, int NichtZeigen, const String& Datei, const String& Datensatz, TRichEdit* Ziel) {
  try {
    const ProgrammDaten p = ProgrammLesen();
    if (Modus == 1) {
      // Comes before the right check, so the menus are built for users without right 55 as well.
      MenueAufbauen(p);
      return String();
    }
    if (Modus != 2 && Modus != 3 && Modus != 30) return String();
    GeraetelisteZeigen();
    if (!Sicherheit(1, 55, "")) return String();
    // Only mode 2 works in a rich edit given by the caller; modes 3 and 30 use the main window's
    // one even when Ziel is set.
    TRichEdit* ziel = Modus == 2 && Ziel ? Ziel : ArbeitsRichEdit("frm1_rtf3_Anzeige");
    if (Modus == 2) {
      const String datei = Datei.empty() ? p.VorlagenPfad + "Vorlage_Übersicht-KX_5.rtf" : Datei;
      if (p.Debug) DatenMelden(Datenmeldung::Hinweis("Vorlagen Dateiname: " + datei));
      ziel->Paragraph->Alignment = taLeftJustify;
      ziel->Paragraph->FirstIndent = 10;
      ziel->Paragraph->TabCount = 1;
      ziel->Paragraph->Tab[0] = 150;
      // Mode 2 shows the template as it is, with its marks unfilled, and needs no device record.
      ziel->Lines->LoadFromFile(datei);
      Exportieren(99, 40, 0, "Vorlage Übersicht", datei, ziel);
      return String();
    }
    Fuellen(NichtZeigen, Datei, Datensatz, p, ziel);
    return String();
  } catch (const std::exception& e) {
    // Fuellen sets the hourglass and leaves it to this handler when loading or filling throws.
    Screen->Cursor = crDefault;
    DatenMelden({e.what(), "Funktionen::Vorlagen()", MB_OK});
    return String();
  }
}

void VorlageAlleGeraete(const String& Datei) {
  TStringGrid* g = Geraeteliste();
  const ProgrammDaten p = ProgrammLesen();
  GeraetelisteZeigen();
  // Only the rows the filter shows are filled, as the warning's advice to filter promises.
  std::vector<int> zeilen;
  if (g)
    for (int r = 1; r < g->RowCount; ++r)
      if (g->RowHeights[r] != 0 && !DateiPipe(1, 1, g->Cells[0][r], "!!").empty()) zeilen.push_back(r);
  const int anzahl = static_cast<int>(zeilen.size());
  if (anzahl == 0) {
    DatenMelden(Datenmeldung::Hinweis("Keine Gerätedaten in der Tabelle vorhanden."));
    return;
  }
  if (!Sicherheit(1, 55, "")) return;
  if (!FileExists(Datei)) {
    DatenMelden(Datenmeldung::Hinweis("Funktionen.h::Vorlagen\r\rVorlagendatei nicht gefunden!?\r\r" + Datei));
    return;
  }
  // Ten devices run without a question, eleven bring up the warning.
  if (anzahl > 10 &&
      !kit::Frage("Sie haben mehr als 10 " + p.ObjektMehrzahl + " (Aktuell: " + IntToStr(anzahl) + ").\r\r" +
                      "Der Vorgang kann sehr lange dauern und zu Fehlern führen, z.B. Speicher voll.\r" +
                      "Reudzieren Sie die Anzahl durch Angabe von Filtern im Reiter 'Liste'.\r\r" +
                      "Wollen Sie den Vorgang trotzdem ausführen?",
                  "Vorlage alle " + p.ObjektMehrzahl, MB_ICONWARNING))
    return;
  TRichEdit* ziel = ArbeitsRichEdit("frm1_rtf3_Anzeige");
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  BalkenAnzeige(0, anzahl, 5, "Vorlage wird vorbereitet");
  for (int i = 0; i < anzahl; ++i) {
    BalkenAnzeige(1, i + 1, 0, "!");
    // Each device has its own handler: a failure is reported, and the user can still go on with
    // the next one.
    try {
      Fuellen(0, Datei, g->Cells[0][zeilen[i]], p, ziel, false);
    } catch (const std::exception& e) {
      DatenMelden({e.what(), "Funktionen::Vorlagen()", MB_OK});
    }
    // The next pass overwrites the shared rich edit, so the run waits here after each device.
    // Cancel leaves only the loop; the progress bar and the cursor are still reset below.
    if (DatenMelden({"Drücken Sie OK für den nächsten Export oder Abbruch zum vorzeitigen Beenden.",
                     "Vorlage alle " + p.ObjektMehrzahl, MB_OKCANCEL}) != IDOK)
      break;
  }
  BalkenAnzeige(2, 0, 0, "");
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
}

void VorlagenMenueKlick(TObject* Sender) {
  RunGuarded("TForm1::frm1_btnVorlageClick()", [&] {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    GeraetelisteZeigen();
    const ProgrammDaten p = ProgrammLesen();
    // Copying from the fourth character drops the number and one space, and Trim takes the other:
    // "03  Vorlage_A" gives "Vorlage_A.rtf" in the template folder.
    const String datei = p.VorlagenPfad + Trim(Copy(item->Caption(), 4, 10000)) + ".rtf";
    const int tag = item->Tag;
    if (p.Debug) DatenMelden(Datenmeldung::Hinweis("Menü-ID: " + IntToStr(tag) + " = " + datei));
    // The ranges mirror n + 50 * i from MenueAufbauen: Tag 3 fills the template for the current
    // device, 53 for all listed devices, and 103 opens it unfilled.
    if (tag <= 50)
      Vorlagen(3, 0, datei, "", nullptr);
    else if (tag <= 100)
      VorlageAlleGeraete(datei);
    else if (tag <= 150)
      Vorlagen(2, 0, datei, "", nullptr);
  });
}
