// The template window's import pages: reading template files, scanner hand-over files and
// Advanced IP Scanner exports into the check list and importing them (page 1), and reading foreign
// data files into the import grid, the column order and the import of every row (page 2). A file is
// checked whole before its first device is written; each device is written by one statement (page
// 2 commits them in batches, each journalled once it is committed).
#include <algorithm>
#include <exception>
#include <memory>
#include <set>

#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/stapel.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/objects/typfarben.h"
#include "app/reports/exportformate.h"
#include "app/reports/exporttext.h"
#include "app/reports/journal.h"
#include "app/reports/pipefelder.h"
#include "app/reports/programmzugriff.h"
#include "app/search/host.h"
#include "app/templates/vorlage.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Lines of the status window held back while new devices wait for their batch's INSERT, so that
// the window shows every row's lines in file order, each device's outcome in its place.
struct Zeilenpuffer {
  TRichEdit* ziel = nullptr;
  bool direkt = false;  // a waiting device written alone writes its lines itself
  struct Eintrag {
    int leer;
    TColor farbe;
    String text;
    bool gesetzt;
  };
  std::vector<Eintrag> z;
  size_t aus = 0;
};
Zeilenpuffer* gPuffer = nullptr;  // while a reader's run has devices waiting

void Schreiben(TRichEdit* e, TColor farbe, const String& text, int leer) {
  TextRTF(leer, farbe, 8, "Arial", -1, e, text);
}

void Info(TRichEdit* e, TColor farbe, const String& text, int leer = 0) {
  if (gPuffer && e == gPuffer->ziel && !gPuffer->direkt)
    gPuffer->z.push_back({leer, farbe, text, true});
  else
    Schreiben(e, farbe, text, leer);
}

// "'a','b'" as the file edit shows a list of files.
String Liste(const std::vector<String>& dateien) {
  String s;
  for (const String& d : dateien) s += (s.empty() ? "'" : ",'") + d + "'";
  return s;
}

// A typed list: "','" and the remaining "'" separate the paths.
std::vector<String> ListeLesen(const String& text) {
  String t = StringReplace(Trim(text), "','", "|", TReplaceFlags() << rfReplaceAll);
  t = StringReplace(t, "'", "|", TReplaceFlags() << rfReplaceAll);
  std::vector<String> v;
  if (t.find('|') == String::npos) {
    if (!t.empty()) v.push_back(t);
    return v;
  }
  for (int k = 1;; ++k) {
    const String f = DateiPipe(1, k, "|" + t + "|", "!!");
    if (f.empty() && k > 1 && DateiPipe(1, k + 1, "|" + t + "|", "!!").empty()) break;
    if (!f.empty()) v.push_back(f);
    if (k > 1000) break;
  }
  return v;
}

// One box for every bad row of a file, after a red line for each.
void Abweisen(TRichEdit* e, const String& datei, const std::vector<std::pair<int, String>>& fehler) {
  String zeilen;
  for (const auto& [zeile, grund] : fehler) {
    Info(e, clRed, "Zeile " + IntToStr(zeile) + "\t: " + grund);
    zeilen += (zeilen.empty() ? "" : ", ") + IntToStr(zeile);
  }
  Application->MessageBox(
      "Die Datei wird nicht importiert, nichts wurde eingetragen.\r\r=> " + datei + "\r\rFehlerhafte Zeilen: " + zeilen,
      "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
}

void KeineVerbindung() {
  Application->MessageBox("Keine Verbindung zur Datenbank aktiv.\r\rFunktion im Moment nicht möglich!", "Information",
                          MB_OK | MB_ICONINFORMATION);
}

// The two lines of a device whose lock text is set.
void Geschuetzt(TRichEdit* e, const String& schutz) {
  Info(e, clRed, "Status Gerät \t: Geräteschutz ist aktiviert! Funktion zur Zeit nicht möglich.");
  Info(e, clMaroon, "Status Text  \t: " + schutz);
}

// A failed write: a red line, then whether the next devices are to be written.
bool Fortsetzen(TRichEdit* e, const String& name, const String& fehler, bool debug) {
  Info(e, clRed, "Gerät nicht eingetragen\t: " + fehler);
  String frage = "Ändern des Datensatzes (" + name + ") NICHT erfolgreich.\r\r" +
                 "Sie finden weitere Informationen in der Statusanzeige.\r\r";
  if (debug) frage += "\r\rzMaske:\r" + fehler;
  frage += "Wollen Sie den Vorgang fortsetzen?";
  return kit::Frage(frage, "Sicherheitsabfrage", MB_ICONWARNING, false);
}

// Whether the program's connection is inside a transaction (false also when it cannot be asked).
bool ImTransaktion() {
  ProgramWindow* f = Program();
  if (!f || !f->frm1_sqlConnect1 || !f->frm1_sqlConnect1->Connected) return false;
  try {
    TSQLQuery q;
    q.SQLConnection = f->frm1_sqlConnect1;
    q.Open("SELECT @@in_transaction", {});
    return !q.Eof && q.Fields[0]->AsInteger != 0;
  } catch (const std::exception&) {
    return false;
  }
}

String Journalzeile(const ProgrammDaten& p, const String& name) {
  return p.ObjektEinzahl + "-Importfunktion Fremddaten (" + p.ObjektEinzahl + " eingetragen: " + name +
         ")    PC: " + kit::Computer();
}

}  // namespace

// A reader's run writing its new devices together. A new device waits (its outcome line keeps its
// place) until the batch's INSERT; a row that is no new device writes what waits first.
struct TForm5::Lauf {
  explicit Lauf(TRichEdit* ziel) : stapel(Program()->frm1_sqlConnect1), programm(ProgrammLesen()) {
    zeilen.ziel = ziel;
  }
  ~Lauf() {
    if (gPuffer == &zeilen) gPuffer = nullptr;
  }
  stapel::Transaktion stapel;
  const ProgrammDaten programm;
  Zeilenpuffer zeilen;
  struct Neu {
    String name;
    std::vector<std::pair<int, String>> werte;
    size_t platz;
  };
  std::vector<Neu> neu;
  std::set<String> wartend;      // the waiting names, as given and in their stored form
  std::vector<String> berichte;  // journal lines of the devices written, after their commit
  size_t gesperrtBis = 0;        // rows before it are in the open batch's locking read
  bool letzteErfolg = false;     // the last row's device was written
  // The devices written in the open batch, each with its look-up entry from before its write.
  std::vector<std::pair<String, vorlage::Bestand>> imStapel;
  // The open batch lost with the link: the server rolled it back. Its devices are named as not
  // written, leave the journal and are looked up as before their write.
  void Verloren(std::map<String, vorlage::Bestand>* funde, bool link = true) {
    stapel.Verwerfen();
    const String grund = link ? "Verbindung zur Datenbank verloren, Importstapel zurückgesetzt"
                              : "Importstapel vom Server zurückgesetzt";
    for (const auto& [name, vorher] : imStapel)
      Info(zeilen.ziel, clRed, "Gerät nicht eingetragen\t: " + name + " (" + grund + ")");
    // Backwards, so that a name written twice gets the entry from before its first write.
    if (funde)
      for (auto e = imStapel.rbegin(); e != imStapel.rend(); ++e) (*funde)[e->first] = e->second;
    if (!imStapel.empty()) letzteErfolg = false;
    imStapel.clear();
    berichte.clear();
    gesperrtBis = 0;  // the batch's locking read went with it
  }
  // Before a device's statements: the batch they go into (a new one after a lost link).
  void Oeffnen(std::map<String, vorlage::Bestand>* funde) {
    if (!stapel.Oeffnen()) Verloren(funde);
  }
  // A device written: counted in its batch, the batch committed and journalled when full.
  void Gezaehlt(const String& name, const vorlage::Bestand& vorher, std::map<String, vorlage::Bestand>* funde) {
    if (stapel.Offen()) imStapel.emplace_back(name, vorher);
    if (stapel.Verloren()) return Verloren(funde);
    bool fest = false;
    try {
      fest = stapel.Geschrieben();
    } catch (const std::exception&) {
      return Verloren(funde, LinkWeg());  // the COMMIT failed: the server rolled the batch back
    }
    if (fest) Berichten();
  }
  // Commits what is open and journals it.
  void Abschliessen(std::map<String, vorlage::Bestand>* funde) {
    if (stapel.Verloren()) Verloren(funde);
    try {
      stapel.Abschliessen();
    } catch (const std::exception&) {
      Verloren(funde, LinkWeg());  // the COMMIT failed: the server rolled the batch back
    }
    Berichten();
  }
  // After a failed COMMIT: the link gone with it, or the server refusing it (on a cluster, a lost
  // certification).
  static bool LinkWeg() {
    const TSQLConnection* c = Program() ? Program()->frm1_sqlConnect1 : nullptr;
    return !c || c->LinkLost() || !c->Connected;
  }
  void Berichten() {
    BerichteAnhaengen(2, berichte);
    berichte.clear();
    imStapel.clear();
  }
  size_t Platz() {
    zeilen.z.push_back({0, clBlack, String(), false});
    gPuffer = &zeilen;
    return zeilen.z.size() - 1;
  }
  // Lines of one colour that follow each other go to the window as one text (each line's blank and
  // breaks as its own line gives them): the same lines in fewer changes of the window's text.
  void AusgebenBis(size_t platz) {
    String block;
    bool offen = false;
    TColor farbe = clBlack;
    int leer = 0;
    for (; zeilen.aus < platz && zeilen.aus < zeilen.z.size(); ++zeilen.aus) {
      const auto& e = zeilen.z[zeilen.aus];
      if (!e.gesetzt) continue;
      if (offen && farbe != e.farbe) {
        Schreiben(zeilen.ziel, farbe, block, leer);
        offen = false;
      }
      if (offen) {
        for (int i = 0; i <= leer; ++i) block += "\r\n";
        block += " ";
        block += e.text;
      } else {
        block = e.text;
      }
      offen = true;
      farbe = e.farbe;
      leer = e.leer;
    }
    if (offen) Schreiben(zeilen.ziel, farbe, block, leer);
  }
  void Ausgeben() {
    AusgebenBis(zeilen.z.size());
    zeilen.z.clear();
    zeilen.aus = 0;
    gPuffer = nullptr;
  }
};

void TForm5::LaufAbschliessen() {
  if (zLauf) zLauf->Abschliessen(zLaufFunde);
}

bool TForm5::LaufSchreiben() {
  Lauf& l = *zLauf;
  if (l.neu.empty()) return true;
  const ProgrammDaten& p = l.programm;
  const std::vector<String>& spalten = *zLaufSpalten;
  // A device written: its outcome as the single row's, counted in the batch.
  auto geschrieben = [&](const Lauf::Neu& w) {
    l.berichte.push_back("Gerät durch Template neu erzeugt. Aktuell: " + w.name);
    l.berichte.push_back(Journalzeile(p, w.name));
    const auto vorher = zLaufFunde->find(w.name);
    const vorlage::Bestand b = vorher != zLaufFunde->end() ? vorher->second : vorlage::Bestand();
    (*zLaufFunde)[w.name] = vorlage::Bestand{true, 0, String()};
    frm5_btnBeenden->Tag = 1;
    l.Gezaehlt(w.name, b, zLaufFunde);
  };
  l.Oeffnen(zLaufFunde);
  std::vector<const std::vector<std::pair<int, String>>*> werte;
  for (const Lauf::Neu& w : l.neu) werte.push_back(&w.werte);
  String fehler;
  bool weiter = true;
  if (vorlage::GeraeteEinfuegen(p.ObjektTabelle, spalten, werte, fehler)) {
    for (const Lauf::Neu& w : l.neu) {
      l.zeilen.z[w.platz] = {1, clGreen, "Templatedaten >" + w.name + "< importiert.", true};
      geschrieben(w);
      l.letzteErfolg = true;
    }
  } else {
    // Each device alone, in file order, as a single row writes it: a failure asks whether to go on.
    l.zeilen.direkt = true;
    for (const Lauf::Neu& w : l.neu) {
      l.AusgebenBis(w.platz);
      String schutz;
      l.Oeffnen(zLaufFunde);
      const vorlage::Schreiben r =
          vorlage::GeraetSchreiben(p.ObjektTabelle, spalten, vorlage::Bestand(), w.name, w.werte, schutz, fehler);
      l.letzteErfolg = r == vorlage::Schreiben::Neu;
      if (l.letzteErfolg) {
        Info(frm5_rtf2_Status, clGreen, "Templatedaten >" + w.name + "< importiert.", 1);
        geschrieben(w);
        continue;
      }
      LaufAbschliessen();
      if (!Fortsetzen(frm5_rtf2_Status, w.name, fehler, p.Debug)) {
        // The rows after it are left as a stop after this row leaves them.
        l.zeilen.z.resize(w.platz + 1);
        weiter = false;
        break;
      }
    }
    l.zeilen.direkt = false;
  }
  l.neu.clear();
  l.wartend.clear();
  l.Ausgeben();
  return weiter;
}

bool TForm5::DarfImportieren() {
  const ProgrammDaten p = ProgrammLesen();
  if (!p.Verbunden) {
    KeineVerbindung();
    return false;
  }
  if (p.Beobachter) {
    Application->MessageBox(kBeobachterText, "Information", MB_OK | MB_ICONINFORMATION);
    return false;
  }
  return Sicherheit(1, 16, "") && Sicherheit(1, 20, "");
}

void TForm5::Abschlussfrage(const String& Anzahl) {
  GeraetelisteZeigen();
  if (kit::Frage("Daten aus " + Anzahl + " Templatevorlage(n) importiert.\r\r" +
                     "Wollen Sie diesen Dialog nun beenden und im Reiter\r" +
                     "Geräte/Liste die Geräteliste neu aktualisieren?",
                 "Sicherheitsabfrage", MB_ICONQUESTION, false)) {
    frm5_btnBeenden->Tag = 0;
    if (SuchHost* h = Suchhost()) h->GeraetelisteNachImport(false);
    Close();
  } else {
    Application->MessageBox(
        "Sie müssen nach Beenden dieses Dialoges noch im Reiter 'Geräte/Liste'\r"
        "über den Button 'Gerätedaten aus DB aktualisieren' die Liste neu aufbauen!",
        "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
  }
}

void TForm5::KeinImport(const std::vector<String>& Zeilen) {
  // The rows, each with its reason, up to a screenful; the status list holds them all.
  constexpr size_t kGezeigt = 20;
  String liste;
  for (size_t i = 0; i < Zeilen.size() && i < kGezeigt; ++i) liste += "\r" + Zeilen[i];
  if (Zeilen.size() > kGezeigt) liste += "\r... (" + IntToStr(static_cast<int>(Zeilen.size() - kGezeigt)) + " weitere)";
  Application->MessageBox("Es wurden keine Gerätedaten importiert.\r" +
                              (liste.empty() ? String() : "\rNicht importiert:" + liste + "\r") +
                              "\rSie finden weitere Informationen in der Statusanzeige.",
                          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
}

void TForm5::NameImmerAn(TCheckListBox* Liste, int Index) {
  if (Liste->Items->Count > Index && !Liste->Checked[Index]) {
    Liste->Checked[Index] = true;
    Application->MessageBox("Das Feld '" + DateiPipe(1, 1, Titel(), "") + "' muss immer aktiviert sein.", "Information",
                            MB_OK | MB_ICONINFORMATION);
  }
}

// ---- Page 1 -------------------------------------------------------------------------------------

void TForm5::frm5_img2_AuswahlClick(TObject*) {
  RunGuarded("TForm5::frm5_img2_AuswahlClick()", [&] {
    frm5_chk2_OptsScanA->Visible = false;
    frm5_chk2_OptsScanN->Visible = false;
    frm5_dlgEinladen->InitialDir = z.TempPfad;
    frm5_dlgEinladen->FileName = "";
    if (!frm5_dlgEinladen->Execute() || frm5_dlgEinladen->Files->Count == 0) return;
    zDateien.clear();
    for (int i = 0; i < frm5_dlgEinladen->Files->Count; ++i) zDateien.push_back(frm5_dlgEinladen->Files->Strings[i]);
    const String liste = Liste(zDateien);
    frm5_ed2_Datei->Text = liste;
    frm5_ed2_Datei->Hint = liste;
    frm5_lbl2_Anzahl->Caption = IntToStr(static_cast<int>(zDateien.size()));
    frm5_lbl2_Anzahl->Tag = static_cast<int>(zDateien.size());
    if (kit::Debug()) ShowMessage("Rückgabe Datei(en):\r" + liste);
    frm5_ed2_DateiChange(nullptr);
    if (frm5_btn2_Einlesen->Enabled) frm5_btn2_EinlesenClick(nullptr);
  });
}

void TForm5::frm5_ed2_DateiChange(TObject*) {
  RunGuarded("TForm5::frm5_ed2_DateiChange()", [&] {
    // A text typed into the edit replaces the chosen list; the list the chooser gave stays whole.
    if (Trim(frm5_ed2_Datei->Text()) != Liste(zDateien)) {
      zDateien = ListeLesen(frm5_ed2_Datei->Text());
      frm5_lbl2_Anzahl->Tag = static_cast<int>(zDateien.size());
      frm5_lbl2_Anzahl->Caption = zDateien.empty() ? String() : IntToStr(static_cast<int>(zDateien.size()));
    }
    bool alle = !zDateien.empty();
    for (const String& d : zDateien) alle = alle && FileExists(d);
    frm5_btn2_Einlesen->Enabled = alle;
  });
}

void TForm5::GeraetAnzeigen(const String& Name) {
  const bool gut = !Name.empty() && Name != vorlage::kSystemeintrag;
  frm5_lbl2_Geraet->Caption = gut ? Name : String("unbekannt");
  frm5_lbl2_Geraet->Font->Color = gut ? clGreen : clRed;
}

void TForm5::Pruefliste(const vorlage::Geraet& g) {
  frm5_clb2_Datei->Clear();
  for (size_t j = 0; j < g.Zeilen.size(); ++j) {
    frm5_clb2_Datei->Items->Add(g.Zeilen[j]);
    frm5_clb2_Datei->Checked[static_cast<int>(j)] = j == 0 || (j < g.Marken.size() && g.Marken[j]);
  }
  GeraetAnzeigen(g.Name);
}

void TForm5::frm5_btn2_EinlesenClick(TObject*) {
  frm5_chk2_OptsScanA->Visible = false;
  frm5_chk2_OptsScanN->Visible = false;
  try {
    frm5_rtf2_Status->Clear();
    frm5_rtf2_Status->Paragraph->FirstIndent = 10;
    Info(frm5_rtf2_Status, clBlack, "");
    frm5_clb2_Datei->Clear();
    if (kit::Debug()) ShowMessage("Datei(en) zFiles:\r" + Liste(zDateien));
    Screen->Cursor = crHourGlass;
    frm5_img2_Auswahl->Enabled = false;
    frm5_btn2_Einlesen->Enabled = false;
    frm5_btn2_Import->Enabled = false;
    frm5_proBalken->Max = std::max<int>(1, static_cast<int>(zDateien.size()));
    frm5_proBalken->Visible = true;
    bool gueltig = false;
    const std::vector<String> dateien = zDateien;
    for (size_t k = 0; k < dateien.size(); ++k) {
      frm5_proBalken->Position = static_cast<int>(k) + 1;
      Application->ProcessMessages();
      const String pfad = Trim(dateien[k]);
      if (pfad.empty()) continue;
      frm5_lbl2_MultiDatei->Caption = pfad;
      DateiLesen(pfad, gueltig);
    }
    Screen->Cursor = crDefault;
    frm5_proBalken->Visible = false;
    frm5_proBalken->Position = 0;
    frm5_img2_Auswahl->Enabled = true;
    frm5_btn2_Einlesen->Enabled = !zDateien.empty();
    frm5_btn2_Import->Enabled = !zDateien.empty() && gueltig;
    GeraetelisteZeigen();
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    frm5_proBalken->Visible = false;
    frm5_img2_Auswahl->Enabled = true;
    Application->MessageBox(e.what(), "TForm5::frm5_btn2_EinlesenClick()", MB_OK);
  }
}

void TForm5::DateiLesen(const String& pfad, bool& gueltig) {
  if (!FileExists(pfad)) {
    Application->MessageBox("Templatevorlage kann nicht geöffnet werden!?\r\r=> " + pfad, "Information",
                            MB_OK | MB_ICONWARNING);
    return;
  }
  const vorlage::Textdatei t = vorlage::TextLesen(pfad);
  gueltig = false;
  if (t.Zeilen.empty()) {
    GeraetAnzeigen("");
    Application->MessageBox("Templatevorlage hat keinen Inhalt.\rFunktion daher nicht möglich.!?\r\r=> " + pfad,
                            "Information", MB_OK | MB_ICONWARNING);
    return;
  }
  const vorlage::Art art = vorlage::ArtErkennen(pfad, t.Zeilen);
  if (art == vorlage::Art::Scanner) {
    frm5_btn2_MultiDateiClick(nullptr);
    gueltig = frm5_lbl2_Geraet->Font->Color == clGreen;
    return;
  }
  if (art == vorlage::Art::AdvancedIP) {
    frm5_btn2_AdvancedIPClick(nullptr);
    gueltig = frm5_lbl2_Geraet->Font->Color == clGreen;
    return;
  }
  zLetzteDatei = pfad;
  const vorlage::Geraet g = vorlage::VorlageLesen(t.Zeilen);
  if (!t.Fremdzeilen.empty()) {
    std::vector<std::pair<int, String>> f;
    for (int z1 : t.Fremdzeilen) f.emplace_back(z1, "kein Text");
    GeraetAnzeigen("");
    frm5_clb2_Datei->Clear();
    Abweisen(frm5_rtf2_Status, pfad, f);
    return;
  }
  if (g.Name.empty() || g.Name == vorlage::kSystemeintrag) {
    GeraetAnzeigen("");
    Application->MessageBox(
        "Der Gerätename aus der Templatevorlage ist ungültig.\rFunktion daher nicht möglich.\r\r"
        "Zeile 1:\r" +
            t.Zeilen[0],
        "Information", MB_OK | MB_ICONWARNING);
    return;
  }
  Pruefliste(g);
  gueltig = true;
}

void TForm5::ZeilenImportieren(const String& pfad, const std::vector<vorlage::Geraet>& geraete, bool advancedIP) {
  // The whole file first: not text, an invalid name, a checked field without a column.
  const vorlage::Textdatei t = vorlage::TextLesen(pfad);
  std::vector<std::pair<int, String>> fehler;
  for (int z1 : t.Fremdzeilen) fehler.emplace_back(z1, "kein Text");
  std::vector<String> spalten;
  String grund;
  const ProgrammDaten p = ProgrammLesen();
  if (p.Verbunden) vorlage::Spaltennamen(p.ObjektTabelle, spalten, grund);
  for (const vorlage::Geraet& g : geraete) {
    const String f = vorlage::Pruefen(g, static_cast<int>(spalten.size()));
    if (!f.empty()) fehler.emplace_back(g.Zeile, f);
  }
  if (!fehler.empty()) {
    GeraetAnzeigen("");
    if (!geraete.empty() && (geraete.front().Name.empty() || geraete.front().Name == vorlage::kSystemeintrag))
      Application->MessageBox(String(advancedIP ? "Der Gerätename aus der Exportvorlage von\rAdvanced-IP Scanner ist "
                                                  "ungültig.\rFunktion daher nicht möglich.\r\rZeile 1:\r"
                                                : "Der Gerätename aus der Templatevorlage ist ungültig.\rFunktion "
                                                  "daher nicht möglich.\r\rZeile 1:\r") +
                                  geraete.front().Zeilen.front(),
                              "Information", MB_OK | MB_ICONWARNING);
    Abweisen(frm5_rtf2_Status, pfad, fehler);
    return;
  }
  if (geraete.empty() || !DarfImportieren()) return;
  // Every name of the file looked up in one pass and the columns read once, so that a row costs the
  // same at the end of a long file as at its start (a look-up per row reads the whole table once
  // the name has no index).
  std::map<String, vorlage::Bestand> funde;
  // The names stay on the server for the run: each batch's locking read then reads rows by key
  // instead of the whole table, so that a row costs the same in a table of many devices.
  vorlage::Suchlauf suche;
  if (!spalten.empty()) {
    std::vector<String> namen;
    namen.reserve(geraete.size());
    for (const vorlage::Geraet& g : geraete) namen.push_back(g.Name);
    if (vorlage::NamenSuchen(p.ObjektTabelle, namen, funde, grund, false, &suche)) {
      zLaufFunde = &funde;
      zLaufSpalten = &spalten;
    }
  }
  // The run shows its progress in the bar and the status line; the import button cancels it.
  const int anzahl = static_cast<int>(geraete.size());
  const String knopf = frm5_btn2_Import->Caption;
  const bool knopfAn = frm5_btn2_Import->Enabled;
  frm5_btn2_Import->Caption = "Abbrechen";
  frm5_btn2_Import->Enabled = true;
  frm5_btn2_Einlesen->Enabled = false;
  frm5_proBalken->Max = anzahl;
  frm5_proBalken->Position = 0;
  frm5_proBalken->Visible = true;
  zAbbruch = false;
  zLaufGeprueft = true;
  int fertig = 0;
  // The device label is measured for the run's last row only (a text layout per row costs more than
  // the row's own work): the rows before show their names in the width up to the file label beside
  // it, and the label ends as the last name sizes it.
  TLabel* etikett = frm5_lbl2_Geraet;
  const bool etikettPasst = etikett->AutoSize && geraete.size() > 1;
  auto etikettMessen = [&] {
    if (!etikettPasst || etikett->AutoSize) return;
    etikett->AutoSize = true;
    etikett->AdjustBounds();
  };
  if (etikettPasst) {
    etikett->AutoSize = false;
    etikett->Width = std::max(etikett->Width(), frm5_lbl2_MultiDatei->Left() - etikett->Left() - 4);
  }
  // With every name looked up, the new devices are written by batches (traced runs row by row).
  std::unique_ptr<Lauf> lauf;
  if (zLaufFunde && !p.Debug) lauf = std::make_unique<Lauf>(frm5_rtf2_Status);
  zLauf = lauf.get();
  auto aufraeumen = [&] {
    zLauf = nullptr;
    lauf.reset();
    vorlage::SuchlaufBeenden(suche);
    frm5_btn2_Import->Tag = 0;
    frm5_btn2_Import->Caption = knopf;
    frm5_btn2_Import->Enabled = knopfAn;
    frm5_btn2_Einlesen->Enabled = true;
    frm5_proBalken->Visible = false;
    frm5_proBalken->Position = 0;
    zLaufGeprueft = false;
    zLaufFunde = nullptr;
    zLaufSpalten = nullptr;
    etikettMessen();
  };
  try {
    for (size_t i = 0; i < geraete.size(); ++i) {
      if (i + 1 == geraete.size()) etikettMessen();
      Pruefliste(geraete[i]);
      Application->ProcessMessages();
      if (zAbbruch) break;
      // The batch's rows: their names read FOR UPDATE once the batch's transaction is open, so that
      // no other session writes them before the batch commits.
      if (lauf && (!lauf->stapel.Offen() || i >= lauf->gesperrtBis)) {
        lauf->Oeffnen(zLaufFunde);
        std::vector<String> namen;
        const size_t bis = std::min(geraete.size(), i + static_cast<size_t>(stapel::kGroesse));
        for (size_t k = i; k < bis; ++k) namen.push_back(geraete[k].Name);
        if (!vorlage::NamenSuchen(p.ObjektTabelle, namen, funde, grund, true, &suche)) {
          // Without the locking read the rows write themselves, each as its own statement.
          LaufSchreiben();
          LaufAbschliessen();
          zLauf = nullptr;
          lauf.reset();
        } else {
          lauf->gesperrtBis = bis;
        }
      }
      const int weiter = i + 1 < geraete.size() ? 1 : 0;
      if (kit::Debug())
        ShowMessage("i1: " + IntToStr(geraete[i].Zeile) + "\riAnz: " + IntToStr(static_cast<int>(t.Zeilen.size())) +
                    "\rTAG-Merker: " + IntToStr(weiter));
      frm5_btn2_Import->Tag = weiter;
      frm5_btn2_ImportClick(nullptr);
      ++fertig;
      // The row's own status text (its statement) after the count of the rows done.
      const String zeile = frm5_stbStatus->SimpleText;
      frm5_proBalken->Position = fertig;
      frm5_stbStatus->SimpleText = " Zeile " + IntToStr(fertig) + " von " + IntToStr(anzahl) +
                                   (zeile.starts_with(" Zeile ") ? String() : " -" + zeile);
      if (frm5_btn2_Import->Tag == -99) break;  // the user stopped after a failed write
    }
    // What waits is written before the run ends (a cancel keeps every row done).
    if (lauf && frm5_btn2_Import->Tag != -99 && LaufSchreiben()) LaufAbschliessen();
  } catch (...) {
    aufraeumen();
    throw;
  }
  aufraeumen();
  if (zAbbruch) {
    zAbbruch = false;
    Info(frm5_rtf2_Status, clMaroon,
         "Import abgebrochen\t: " + IntToStr(fertig) + " von " + IntToStr(anzahl) + " Zeilen", 1);
    frm5_stbStatus->SimpleText =
        " Import abgebrochen nach " + IntToStr(fertig) + " von " + IntToStr(anzahl) + " Zeilen";
    Application->MessageBox("Der Import wurde abgebrochen.\r\r" + IntToStr(fertig) + " von " + IntToStr(anzahl) +
                                " Zeilen der Datei sind verarbeitet.\r\r=> " + pfad,
                            "Information", MB_OK | MB_ICONINFORMATION);
  }
}

void TForm5::frm5_btn2_MultiDateiClick(TObject*) {
  RunGuarded("TForm5::frm5_btn2_MultiDateiClick()", [&] {
    const String pfad = frm5_lbl2_MultiDatei->Caption;
    if (!FileExists(pfad)) {
      Application->MessageBox("Templatevorlage kann nicht geöffnet werden!?\r\r=> " + pfad, "Information",
                              MB_OK | MB_ICONWARNING);
      return;
    }
    zLetzteDatei = pfad;
    ZeilenImportieren(pfad, vorlage::ScannerLesen(vorlage::TextLesen(pfad).Zeilen, z.OptScanner), false);
  });
}

void TForm5::frm5_btn2_AdvancedIPClick(TObject*) {
  RunGuarded("TForm5::frm5_btn2_AdvancedIPClick()", [&] {
    const String pfad = frm5_lbl2_MultiDatei->Caption;
    if (!FileExists(pfad)) {
      Application->MessageBox("Exportvorlage von Advanced-IP Scanner kann nicht geöffnet werden!?\r\r=> " + pfad,
                              "Information", MB_OK | MB_ICONWARNING);
      return;
    }
    zLetzteDatei = pfad;
    ZeilenImportieren(pfad, vorlage::AdvancedIPLesen(vorlage::TextLesen(pfad).Zeilen, z.OptAdvanIP), true);
  });
}

void TForm5::frm5_btn2_ImportClick(TObject*) {
  try {
    // A reader's run reads the program's settings once; the connection is looked at for every row.
    ProgrammDaten eigene;
    if (!zLauf) eigene = ProgrammLesen();
    const ProgrammDaten& p = zLauf ? zLauf->programm : eigene;
    if (zLauf ? !Program()->Connected() : !p.Verbunden) {
      KeineVerbindung();
      return;
    }
    const int weiter = frm5_btn2_Import->Tag;
    frm5_btn2_Import->Tag = 0;
    if (!zLaufGeprueft && !DarfImportieren()) return;
    const String name = frm5_lbl2_Geraet->Caption;
    TCheckListBox* l = frm5_clb2_Datei;
    TRichEdit* log = frm5_rtf2_Status;
    // The device from the check list, checked before anything is written.
    vorlage::Geraet g;
    g.Name = l->Items->Count > 0 ? vorlage::Wert(l->Items->Strings[0]) : String();
    for (int j = 0; j < l->Items->Count; ++j) {
      g.Zeilen.push_back(l->Items->Strings[j]);
      g.Marken.push_back(l->Checked[j]);
    }
    std::vector<String> gelesen;
    String fehler;
    if (!zLaufSpalten && !vorlage::Spaltennamen(p.ObjektTabelle, gelesen, fehler)) {
      Info(log, clRed, "Spalten der Tabelle nicht lesbar\t: " + fehler);
      return;
    }
    const std::vector<String>& spalten = zLaufSpalten ? *zLaufSpalten : gelesen;
    // The device label names the device; red it names none ("unbekannt").
    g.Name = frm5_lbl2_Geraet->Font->Color == clRed ? String() : name;
    const String grund = vorlage::Pruefen(g, static_cast<int>(spalten.size()));
    if (!grund.empty()) {
      Abweisen(log, frm5_lbl2_MultiDatei->Caption, {{g.Zeile, grund}});
      return;
    }
    // A row of a name that waits for its batch's INSERT finds it written.
    if (zLauf && (zLauf->wartend.count(name) || zLauf->wartend.count(vorlage::Speicherform(name))) &&
        !LaufSchreiben()) {
      frm5_btn2_Import->Tag = -99;
      return;
    }
    Info(log, clNavy, "Templatedatei  \t: " + frm5_lbl2_MultiDatei->Caption);
    Info(log, clNavy, "Zeilen Template\t: " + IntToStr(l->Items->Count));
    Info(log, clRed, "Gerätename     \t: " + name);
    std::map<String, vorlage::Bestand> gefunden;
    if (!zLaufFunde && !vorlage::NamenSuchen(p.ObjektTabelle, {name}, gefunden, fehler)) {
      Info(log, clRed, "Status Gerät \t: Gerät kann nicht gelesen werden.");
      return;
    }
    const vorlage::Bestand b = vorlage::Finden(zLaufFunde ? *zLaufFunde : gefunden, name);
    if (p.Debug) ShowMessage("Daten zurück zDB:\r\r" + String(b.Da ? "vorhanden" : ""));
    if (b.Da && !b.Schutz.empty()) {
      Geschuetzt(log, b.Schutz);
      return;
    }
    // The record in memory: the default record of a new device, then the checked lines.
    std::vector<std::pair<int, String>> werte;
    if (!b.Da) {
      if (p.Debug) ShowMessage("Geräte erst neu anlegen: " + name);
      const std::vector<String> f =
          PipeFelder(vorlage::Standardsatz(vorlage::Speicherform(name), ZeitStempel(1, "!!"), 55));
      for (size_t i = 1; i < f.size() && i <= spalten.size(); ++i) werte.emplace_back(static_cast<int>(i), f[i]);
    }
    for (int j = 1; j < l->Items->Count; ++j) {
      const String zeile = l->Items->Strings[j];
      if (zeile.find(" =") == String::npos) continue;
      const int nr = vorlage::FeldNummer(zeile);
      if (!l->Checked[j]) {
        Info(log, clRed, "Status Checked (" + IntToStr(j) + ")\t: Feld nicht importieren  ==>  " + zeile);
        continue;
      }
      if (nr < 2) {
        Info(log, clRed, "Feld Index (" + IntToStr(nr) + ")\t: Nicht korrekt  ==>  " + zeile);
        continue;
      }
      const String wert = vorlage::Wert(zeile);
      Info(log, clBlack,
           "Aktuelle Zeile (" + IntToStr(j) + ")\t: 'Feld=Inhalt'  ==>  " + spalten[static_cast<size_t>(nr - 1)] + "=" +
               wert);
      bool ersetzt = false;
      for (auto& w : werte)
        if (w.first == nr) w.second = wert, ersetzt = true;
      if (!ersetzt) werte.emplace_back(nr, wert);
    }
    String schutz;
    if (zLauf && !b.Da) {
      // The new device waits for its batch's INSERT; its outcome line keeps its place.
      zLauf->neu.push_back({name, std::move(werte), zLauf->Platz()});
      zLauf->wartend.insert(name);
      zLauf->wartend.insert(vorlage::Speicherform(name));
      frm5_stbStatus->SimpleText = " INSERT " + p.ObjektTabelle + ": " + name;
      bool weiterLaufen = static_cast<int>(zLauf->neu.size()) < zLauf->stapel.Frei() || LaufSchreiben();
      if (weiterLaufen && weiter != 1) {
        // The last row: everything written and committed before the closing question.
        weiterLaufen = LaufSchreiben();
        LaufAbschliessen();
        if (weiterLaufen && zLauf->letzteErfolg) Abschlussfrage(frm5_lbl2_Anzahl->Caption);
        return;
      }
      if (!weiterLaufen) frm5_btn2_Import->Tag = -99;
      return;
    }
    // Any other write follows what waits, in the batch's transaction.
    if (zLauf && !LaufSchreiben()) {
      frm5_btn2_Import->Tag = -99;
      return;
    }
    if (zLauf) zLauf->Oeffnen(zLaufFunde);
    long long id = 0;
    const vorlage::Schreiben r = vorlage::GeraetSchreiben(p.ObjektTabelle, spalten, b, name, werte, schutz, fehler,
                                                          nullptr, zLaufFunde && !zLauf ? &id : nullptr);
    // A later row of the run with this name finds the device this row created.
    if (r == vorlage::Schreiben::Neu && zLaufFunde) (*zLaufFunde)[name] = vorlage::Bestand{true, id, String()};
    frm5_stbStatus->SimpleText = " " + String(b.Da ? "UPDATE " : "INSERT ") + p.ObjektTabelle + ": " + name;
    if (r == vorlage::Schreiben::Geschuetzt) {
      Geschuetzt(log, schutz);
      return;
    }
    if (r == vorlage::Schreiben::Fehler) {
      LaufAbschliessen();  // no row stays locked while the question waits
      if (!Fortsetzen(log, name, fehler, p.Debug)) frm5_btn2_Import->Tag = -99;
      return;
    }
    if (r == vorlage::Schreiben::Neu) {
      BerichtFunktion(3, 2, "Gerät durch Template neu erzeugt. Aktuell: " + name);
      BerichtFunktion(3, 2, Journalzeile(p, name));
    }
    Info(log, clGreen, "Templatedaten >" + name + "< importiert.", 1);
    frm5_btnBeenden->Tag = 1;
    if (zLauf) {
      zLauf->letzteErfolg = true;
      zLauf->Gezaehlt(name, b, zLaufFunde);
    }
    if (weiter == 1) return;
    LaufAbschliessen();
    // A last batch lost with the link leaves nothing to reload.
    if (!zLauf || zLauf->letzteErfolg) Abschlussfrage(frm5_lbl2_Anzahl->Caption);
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "TForm5::frm5_btn2_ImportClick()", MB_OK);
  }
}

void TForm5::MarkenListe(TCheckListBox* Liste, String& Maske) {
  const int tag = Liste->Tag;
  Liste->Tag = 0;
  if (tag == 99) {
    Liste->Header[0] = true;
    for (int i = 1; i < Liste->Items->Count; ++i) Liste->Checked[i] = vorlage::Markiert(Maske, i);
    return;
  }
  Maske.clear();
  for (int i = 1; i < Liste->Items->Count; ++i) Maske += Liste->Checked[i] ? "1" : "0";
}

void TForm5::frm5_chk2_OptsScanNClickCheck(TObject*) {
  RunGuarded("TForm5::frm5_chk2_OptsScanNClickCheck()", [&] { MarkenListe(frm5_chk2_OptsScanN, z.OptScanner); });
}

void TForm5::frm5_chk2_OptsScanAClickCheck(TObject*) {
  RunGuarded("TForm5::frm5_chk2_OptsScanAClickCheck()", [&] { MarkenListe(frm5_chk2_OptsScanA, z.OptAdvanIP); });
}

void TForm5::frm5_img2_OptionScanClick(TObject* Sender) {
  TCheckListBox* eigen = Sender == frm5_img2_OptionScanA ? frm5_chk2_OptsScanA : frm5_chk2_OptsScanN;
  TCheckListBox* andere = eigen == frm5_chk2_OptsScanA ? frm5_chk2_OptsScanN : frm5_chk2_OptsScanA;
  eigen->Visible = !eigen->Visible;
  andere->Visible = false;
}

void TForm5::frm5_img2_FelderAlleClick(TObject*) {
  const int tag = frm5_img2_FelderAlle->Tag;
  frm5_img2_FelderAlle->Tag = 0;
  TCheckListBox* l = frm5_clb2_Datei;
  for (int i = 0; i < l->Items->Count; ++i) l->Checked[i] = tag == 0 || i == 0;
}

void TForm5::frm5_img2_FelderAufhebenClick(TObject*) {
  frm5_img2_FelderAlle->Tag = 1;
  frm5_img2_FelderAlleClick(nullptr);
}

void TForm5::frm5_clb2_DateiClickCheck(TObject*) { NameImmerAn(frm5_clb2_Datei, 0); }

void TForm5::frm5_img2_EditorClick(TObject*) {
  RunGuarded("TForm5::frm5_img2_EditorClick()", [&] {
    if (zLetzteDatei.empty()) return;
    Exportieren(9, 20, 0, "Templatevorlage", zLetzteDatei, frm5_clb2_Datei);
  });
}

// ---- Page 2 -------------------------------------------------------------------------------------

void TForm5::frm5_img3_AuswahlClickClick(TObject*) {
  RunGuarded("TForm5::frm5_img3_AuswahlClick()", [&] {
    frm5_chk3_Optionen->Visible = false;
    const String datei = Trim(frm5_ed3_Datei->Text());
    String ordner = ExtractFilePath(datei);
    if (ordner.empty() && Program()) ordner = Program()->zProgPfad;
    frm5_dlgEinladen1->InitialDir = ordner;
    frm5_dlgEinladen1->FileName = ExtractFileName(datei);
    z.Trenner = '\t';
    if (!frm5_dlgEinladen1->Execute()) return;
    const String pfad = frm5_dlgEinladen1->FileName;
    if (kit::Debug()) ShowMessage("Rückgabe Datei:\r" + pfad);
    frm5_lbl3_Anzahl->Caption = "1";
    frm5_lbl3_Anzahl->Tag = 1;
    frm5_ed3_Datei->Text = pfad;
    frm5_ed3_Datei->Hint = pfad;
    frm5_ed3_DateiChange(nullptr);
    if (frm5_btn3_Einlesen->Enabled) frm5_btn3_EinlesenClick(nullptr);
  });
}

void TForm5::frm5_ed3_DateiChange(TObject*) {
  RunGuarded("TForm5::frm5_ed3_DateiChange()", [&] {
    const String d = Trim(frm5_ed3_Datei->Text());
    frm5_btn3_Einlesen->Enabled = !d.empty() && FileExists(d);
  });
}

void TForm5::frm5_btn3_EinlesenClick(TObject*) {
  TStringGrid* g = frm5_grd3_GListe;
  try {
    const String pfad = Trim(frm5_ed3_Datei->Text());
    if (!FileExists(pfad)) {
      Screen->Cursor = crDefault;
      Application->MessageBox("Import nicht möglich, da Datei nicht vorhanden!?\r\r=> " + pfad, "Sicherheitshinweis",
                              MB_OK | MB_ICONWARNING);
      return;
    }
    z.ExportFile = LowerCase(pfad);
    // One file is read, whether it was chosen in the dialog or typed.
    frm5_lbl3_Anzahl->Caption = "1";
    frm5_lbl3_Anzahl->Tag = 1;
    z.Trenner = vorlage::TrennerAusPfad(pfad);
    Screen->Cursor = crHourGlass;
    g->Visible = false;
    frm5_img3_Auswahl->Enabled = false;
    frm5_btn3_Einlesen->Enabled = false;
    frm5_btn3_Import->Enabled = false;
    vorlage::Textdatei t = vorlage::TextLesen(pfad);
    frm5_proBalken->Max = std::max<int>(1, static_cast<int>(t.Zeilen.size()));
    frm5_proBalken->Visible = true;
    const size_t erste = z.Kopfzeile ? 1 : 0;
    if (erste < t.Zeilen.size()) z.Trenner = vorlage::TrennerAusZeile(t.Zeilen[erste], z.Trenner);
    if (kit::Debug())
      ShowMessage("Geladene Daten iAnz: " + IntToStr(static_cast<int>(t.Zeilen.size())) +
                  "\r\rTrenner iTrenn: " + IntToStr(static_cast<unsigned char>(z.Trenner)) + "\r\rzFile: " + pfad);
    zZeilennummern.clear();
    zFremdzeilen = t.Fremdzeilen;
    std::vector<String> saetze = vorlage::Fremdsaetze(t.Zeilen, z.Kopfzeile, z.Trenner, &zZeilennummern);
    // The file's lines are freed before the cells are filled: their memory takes the cells' texts.
    std::vector<String>().swap(t.Zeilen);
    g->RowCount = std::max<int>(2, static_cast<int>(saetze.size()) + 1);
    {
      // The cells are written in one update (the grid redraws once); each record moves into its
      // cell, and only a row no record fills is emptied.
      TStrings* spalte = g->Cols[0];
      spalte->BeginUpdate();
      const std::unique_ptr<TStrings, void (*)(TStrings*)> ende(spalte, [](TStrings* s) { s->EndUpdate(); });
      for (int r = static_cast<int>(saetze.size()) + 1; r < g->RowCount; ++r) g->Cells[0][r] = "";
      for (size_t i = 0; i < saetze.size(); ++i) {
        if (i % 1000 == 0) {
          frm5_proBalken->Position = static_cast<int>(i);
          Application->ProcessMessages();
        }
        g->Cells[0][static_cast<int>(i) + 1] = std::move(saetze[i]);
      }
    }
    frm5_lbl3_AktEinlesen->Caption = "Letzte Aktualisierung: " + ZeitStempel(12, "");
    g->Visible = true;
    frm5_img3_Auswahl->Enabled = true;
    frm5_btn3_Einlesen->Enabled = true;
    frm5_btn3_Import->Enabled = true;
    frm5_proBalken->Visible = false;
    frm5_proBalken->Position = 0;
    Screen->Cursor = crDefault;
  } catch (const std::exception& e) {
    g->Visible = true;
    frm5_img3_Auswahl->Enabled = true;
    frm5_btn3_Einlesen->Enabled = true;
    frm5_btn3_Import->Enabled = true;
    frm5_proBalken->Visible = false;
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "TForm5::frm5_btn3_EinlesenClick()", MB_OK);
  }
}

void TForm5::frm5_img3_OptionenClick(TObject*) { frm5_chk3_Optionen->Visible = !frm5_chk3_Optionen->Visible; }

void TForm5::frm5_chk3_OptionenClickCheck(TObject*) {
  RunGuarded("TForm5::frm5_chk3_OptionenClickCheck()", [&] {
    TCheckListBox* l = frm5_chk3_Optionen;
    const int tag = l->Tag;
    l->Tag = 0;
    const bool kopf = z.Kopfzeile;
    if (tag == 99) {
      l->Header[0] = true;
      l->Checked[1] = z.Kopfzeile;
      l->Checked[2] = z.Vorhanden;
      l->Checked[3] = z.Abfrage;
      return;
    }
    z.Kopfzeile = l->Checked[1];
    z.Vorhanden = l->Checked[2];
    z.Abfrage = l->Checked[3];
    if (kopf != z.Kopfzeile && frm5_btn3_Einlesen->Enabled) frm5_btn3_EinlesenClick(nullptr);
  });
}

void TForm5::frm5_img3_SortierenClick(TObject*) {
  if (Trim(z.SortIDs).empty()) z.SortIDs = vorlage::Standardordnung(frm5_lb3_Standard->Items->Count);
  frm5_pan3_Sortierung->Left = 15;
  frm5_pan3_Sortierung->Visible = true;
  frm5_chk3_Optionen->Visible = false;
  frm5_btn3_AktuellClick(nullptr);
}

void TForm5::frm5_img3_StandardClick(TObject*) {
  RunGuarded("TForm5::frm5_img3_StandardClick()", [&] {
    z.SortIDs = vorlage::Standardordnung(frm5_lb3_Standard->Items->Count);
    frm5_btn3_AktuellClick(nullptr);
  });
}

void TForm5::frm5_btn3_AktuellClick(TObject*) {
  RunGuarded("TForm5::frm5_btn3_AktuellClick()", [&] {
    const String erster = frm5_grd3_GListe->RowCount > 1 ? frm5_grd3_GListe->Cells[0][1] : String();
    if (erster.empty()) {
      Application->MessageBox(
          "Geben Sie erst die gewünschte Importdatei an und sortieren Sie dann die Reihenfolge "
          "der Importfelder.",
          "Information", MB_OK | MB_ICONINFORMATION);
      frm5_pan3_Sortierung->Visible = false;
      return;
    }
    frm5_lb3_Sortiert->Clear();
    for (const String& e : vorlage::Sortiereintraege(z.SortIDs, erster, Titel(), frm5_lb3_Standard->Items->Count))
      frm5_lb3_Sortiert->Items->Add(e);
    frm5_lb3_Sortiert->TopIndex = 0;
    frm5_lb3_Standard->TopIndex = 0;
  });
}

void TForm5::frm5_img3_OKClick(TObject*) {
  if (!kit::Frage("Sind Sie wirklich sicher, daß die Reihenfolge der Daten\rder Vorgabe von " +
                      ProgrammLesen().ProgTitel +
                      " entspricht?\r\rDer Importvorgang führt sonst zu falschen "
                      "Eintragungen!",
                  "Sicherheitsabfrage", MB_ICONQUESTION, false))
    return;
  std::vector<String> eintraege;
  for (int i = 0; i < frm5_lb3_Sortiert->Items->Count; ++i) eintraege.push_back(frm5_lb3_Sortiert->Items->Strings[i]);
  z.SortIDs = vorlage::OrdnungAus(eintraege);
  frm5_pan3_Sortierung->Visible = false;
  frm5_grd3_GListe->Invalidate();
}

void TForm5::frm5_img3_CancelClick(TObject*) { frm5_pan3_Sortierung->Visible = false; }

void TForm5::frm5_lb3_SortiertDragOver(TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
  Accept = Source == frm5_lb3_Sortiert;
}

void TForm5::frm5_lb3_SortiertStartDrag(TObject*) {
  iDrag = frm5_lb3_Sortiert->ItemIndex;
  if (kit::Debug()) Caption = "Starte Drag von Position iPos: " + IntToStr(iDrag);
}

void TForm5::frm5_lb3_SortiertEndDrag(TObject*, TObject* Target, int X, int Y) {
  RunGuarded("TForm5::frm5_lb3_SortiertEndDrag()", [&] {
    TListBox* l = frm5_lb3_Sortiert;
    const int quelle = iDrag;
    iDrag = -1;
    if (Target != l) return;
    const int ziel = l->ItemAtPos(TPoint(X, Y), true);
    if (kit::Debug())
      Caption = "Beende Drag auf X/Y: " + IntToStr(X) + "/" + IntToStr(Y) + " von Index iInd: " + IntToStr(quelle) +
                " auf Index iNeu: " + IntToStr(ziel);
    if (quelle < 0 || ziel < 0 || quelle == ziel || quelle >= l->Items->Count) return;
    const String a = l->Items->Strings[quelle];
    l->Items->Strings[quelle] = l->Items->Strings[ziel];
    l->Items->Strings[ziel] = a;
    z.iLast1 = quelle + 1;
    z.iLast2 = ziel + 1;
    frm5_lblK_iLast1->Caption = "iLast1: " + IntToStr(z.iLast1);
    frm5_lblK_iLast2->Caption = "iLast2: " + IntToStr(z.iLast2);
  });
}

void TForm5::frm5_lb3_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  RunGuarded(Control == frm5_lb3_Sortiert ? "TForm5::frm3_lb3_Sortiert_ListeDrawItem()"
                                          : "TForm5::frm3_lb3_Standard_ListeDrawItem()",
             [&] {
               auto* l = dynamic_cast<TListBox*>(Control);
               if (!l || Index < 0 || Index >= l->Items->Count) return;
               TListBox* andere = l == frm5_lb3_Sortiert ? frm5_lb3_Standard : frm5_lb3_Sortiert;
               if (andere->TopIndex != l->TopIndex) andere->TopIndex = l->TopIndex;
               const String e = l->Items->Strings[Index];
               const int nr = vorlage::FeldNummer(e);
               const String text = Trim(Copy(e, 4, 10000));
               TColor farbe = nr == 0 ? clBlack : nr == Index + 1 ? clGreen : clRed;
               if (text.rfind("(Feld", 0) == 0 && (l == frm5_lb3_Standard || nr == Index + 1)) farbe = clGray;
               TColor grund = l == frm5_lb3_Sortiert ? clWhite : farbe::kBlassgruen;
               if (!l->Enabled) grund = farbe::kHellgrau, farbe = clGray;
               TCanvas* c = l->Canvas;
               TRect nummer = Rect;
               nummer.Right = Rect.Left + 30;
               kit::Zeile(c, nummer, " " + Copy(e, 1, 2), clGray, grund);
               TRect rest = Rect;
               rest.Left = Rect.Left + 31;
               kit::Zeile(c, rest, text, farbe, grund);
               c->Pen->Color = clRed;
               c->MoveTo(Rect.Right - 1, Rect.Top);
               c->LineTo(Rect.Right - 1, Rect.Bottom);
               if (State.Contains(odSelected)) kit::Rahmen(c, Rect, clRed);
             });
}

void TForm5::frm5_grd3_GListeDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState State) {
  RunGuarded("TForm5::frm5_grd3_GListeDrawCell()", [&] {
    TStringGrid* g = frm5_grd3_GListe;
    TCanvas* c = g->Canvas;
    const int d = vorlage::Spalte(z.SortIDs, ACol + 1);
    const String satz = ARow == 0 ? g->Cells[0][0] : g->Cells[0][ARow];
    String text = d > 0 ? DateiPipe(1, d, satz, "") : String();
    TColor farbe = clBlack, grund = clWhite;
    if (ARow == 0) {
      grund = farbe::kBlassgruen;
      if (kit::Debug()) text = IntToStr(d) + ": " + text;
    } else {
      switch (d) {
        case 1:
          farbe = clGreen;
          if (Trim(text) == vorlage::kSystemeintrag) farbe = clRed, grund = farbe::kHellgrau;
          break;
        // clang-format off
        case 4: case 5: case 6: farbe = clMaroon; break;
        case 7: case 21: farbe = clGray; break;
        case 8: farbe = clNavy; break;
        case 9: farbe = clBlue; break;
        case 14: {
          // clang-format on
          const String f = FarbeErmitteln(11, 0, Trim(text));
          grund = static_cast<TColor>(StrToIntDef(DateiPipe(1, 1, f, ""), clWhite));
          farbe = static_cast<TColor>(StrToIntDef(DateiPipe(1, 2, f, ""), clBlack));
          break;
        }
        // clang-format off
        case 19: if (!text.empty() && text[0] == '!') farbe = clWhite, grund = clRed; break;
        case 20: farbe = clPurple; break;
        default: break;
          // clang-format on
      }
      if (d == 2) text = "      " + text;
    }
    if (!g->Enabled) farbe = clGray, grund = clWhite;
    kit::Zeile(c, Rect, " " + text, farbe, grund);
    if (ARow > 0 && d == 2) {
      const String f = FarbeErmitteln(1, 0, Trim(text));
      const TColor typ = static_cast<TColor>(StrToIntDef(DateiPipe(1, 1, f, ""), clWhite));
      c->Brush->Color = typ;
      const TRect q(Rect.Left + 3, Rect.Top + 3, Rect.Left + 15, Rect.Bottom - 2);
      c->FillRect(q);
      if (typ == clWhite || typ == grund) kit::Rahmen(c, q, clGray);
    }
    kit::Linien(c, Rect, clSkyBlue, true, ARow == 0);
    if (State.Contains(gdSelected) && ARow > 0) kit::Rahmen(c, Rect, clRed);
  });
}

void TForm5::frm5_btn3_ImportClick(TObject*) {
  TStringGrid* g = frm5_grd3_GListe;
  TRichEdit* log = frm5_rtf3_Status;
  auto ende = [&] {
    frm5_img3_Auswahl->Enabled = true;
    frm5_btn3_Einlesen->Enabled = true;
    frm5_btn3_Import->Enabled = true;
    frm5_proBalken->Visible = false;
    frm5_proBalken->Position = 0;
    Screen->Cursor = crDefault;
  };
  try {
    const ProgrammDaten p = ProgrammLesen();
    if (!p.Verbunden) {
      KeineVerbindung();
      return;
    }
    if (!kit::Frage(
            "Sind Sie wirklich sicher, daß die Reihenfolge der zu\rimportierenden Daten der Feldervorgabe von " +
                p.ProgTitel +
                "\rentspricht?\r\rEs wird dringend empfohlen, aus der Datenbank 'velorin_6'\r"
                "die Tabelle '" +
                p.ObjektTabelle +
                "' vorab komplett zu sichern (exportieren),\rz.B. mit dem kostenlosen Tool XAMPP.\r\r"
                "Der Importvorgang führt sonst zu falschen Felderzuordnungen!\r\r"
                "Wollen Sie den Import jetzt wirklich durchführen?",
            "Sicherheitsabfrage", MB_ICONWARNING, true))
      return;
    if (!DarfImportieren()) return;
    const int n = frm5_lb3_Standard->Items->Count > 0 ? frm5_lb3_Standard->Items->Count : Felderzahl();
    if (Trim(z.SortIDs).empty()) z.SortIDs = vorlage::Standardordnung(n);
    std::vector<String> spalten;
    String fehler;
    if (!vorlage::Spaltennamen(p.ObjektTabelle, spalten, fehler)) {
      Info(log, clRed, "Spalten der Tabelle nicht lesbar\t: " + fehler);
      return;
    }
    const int felder = std::min<int>(n, static_cast<int>(spalten.size()));
    // The whole grid first: records, names and the text of the file.
    const String datei = z.ExportFile;
    std::vector<String> saetze;
    std::vector<std::pair<int, String>> schlecht;
    for (int z1 : zFremdzeilen) schlecht.emplace_back(z1, "kein Text");
    for (int r = 1; r < g->RowCount; ++r) {
      const String satz = g->Cells[0][r];
      const String neu = vorlage::NeuerSatz(satz, z.SortIDs, felder);
      const String grund = vorlage::ZeilePruefen(satz, neu);
      const int zeile =
          static_cast<size_t>(r - 1) < zZeilennummern.size() ? zZeilennummern[static_cast<size_t>(r - 1)] : r;
      if (!grund.empty()) {
        Info(log, clRed,
             String(grund == "Gerätendaten Fehler" ? "Gerätendaten Fehler!? \t: " : "Gerätename leer!? \t: ") + neu);
        schlecht.emplace_back(zeile, grund);
      }
      saetze.push_back(neu);
    }
    if (!schlecht.empty()) {
      Abweisen(log, datei, schlecht);
      return;
    }
    Screen->Cursor = crHourGlass;
    frm5_img3_Auswahl->Enabled = false;
    frm5_btn3_Einlesen->Enabled = false;
    frm5_btn3_Import->Enabled = false;
    Info(log, clNavy, "Importdatei    \t: " + datei);
    Info(log, clNavy, "Anzahl Daten   \t: " + IntToStr(g->RowCount));
    frm5_proBalken->Max = std::max<int>(1, static_cast<int>(saetze.size()));
    frm5_proBalken->Visible = true;
    std::vector<String> namen;
    for (const String& s : saetze) namen.push_back(DateiPipe(1, 1, s, "!!"));
    std::map<String, vorlage::Bestand> funde;
    if (!vorlage::NamenSuchen(p.ObjektTabelle, namen, funde, fehler)) {
      Info(log, clRed, "Status Gerät \t: Geräte können nicht gelesen werden.");
      ende();
      return;
    }
    const int schritt = std::max(1, p.BalkenSchritt);
    vorlage::Anweisungen anweisungen;
    // The rows written, and those left out with their reason: a run that writes nothing says so.
    int geschrieben = 0;
    std::vector<String> nicht;
    // The devices are committed in batches: a killed run leaves whole batches, each journalled once
    // it is committed. Before every question the open batch is committed, so that no row stays
    // locked while a box waits.
    stapel::Transaktion stapel(Program()->frm1_sqlConnect1);
    struct ImStapel {
      String name;
      vorlage::Bestand vorher;  // the look-up's entry before the write
    };
    std::vector<ImStapel> imStapel;
    std::vector<String> berichte;  // the journal lines of the open batch
    auto berichten = [&] {
      if (!berichte.empty()) BerichteAnhaengen(2, berichte);
      berichte.clear();
      imStapel.clear();
    };
    auto abschliessen = [&] {
      stapel.Abschliessen();
      berichten();
    };
    // A failed statement that made the server roll the whole transaction back (a deadlock): the
    // batch's earlier rows are gone, are named as not written and may be looked up as before.
    auto stapelVerloren = [&] {
      if (!stapel.Offen() || ImTransaktion()) return;
      stapel.Verwerfen();
      for (const ImStapel& e : imStapel) {
        Info(log, clRed, "Gerät nicht eingetragen\t: " + e.name + " (Importstapel vom Server zurückgesetzt)");
        nicht.push_back(e.name + "\t: Fehler beim Schreiben");
      }
      // Backwards, so that a name written twice gets the entry from before its first write.
      for (auto e = imStapel.rbegin(); e != imStapel.rend(); ++e) funde[e->name] = e->vorher;
      geschrieben -= static_cast<int>(imStapel.size());
      berichte.clear();
      imStapel.clear();
    };
    for (size_t i = 0; i < saetze.size(); ++i) {
      if (i % static_cast<size_t>(schritt) == 0) {
        frm5_proBalken->Position = static_cast<int>(i) + 1;
        Application->ProcessMessages();
      }
      const String& name = namen[i];
      frm5_stbStatus->SimpleText = " Importiere Gerät: " + name;
      Info(log, clGreen, "Importvorgang\t: " + name);
      vorlage::Bestand b = vorlage::Finden(funde, name);
      if (b.Da && z.Vorhanden) {
        Info(log, clMaroon, "Import ignoriert  \t: " + name);
        nicht.push_back(name + "\t: vorhanden");
        continue;
      }
      if (b.Da && !b.Schutz.empty()) {
        Geschuetzt(log, b.Schutz);
        nicht.push_back(name + "\t: Geräteschutz");
        continue;
      }
      if (z.Abfrage) abschliessen();
      if (z.Abfrage && !kit::Frage("Wollen Sie das Gerät >" + name + "< importieren?", "Sicherheitsabfrage",
                                   MB_ICONQUESTION, false)) {
        Info(log, clMaroon, "Import manuell abgelehnt  \t: " + name);
        nicht.push_back(name + "\t: abgelehnt");
        continue;
      }
      // The stored form of the program's record write ("\" as 166), every field of the record.
      const std::vector<String> f = PipeFelder(saetze[i]);
      std::vector<std::pair<int, String>> werte;
      for (int e = 1; e <= felder; ++e)
        werte.emplace_back(e, vorlage::Speicherform(PipeFeld(f, static_cast<size_t>(e))));
      String schutz;
      stapel.Oeffnen();
      const vorlage::Bestand vorher = b;
      const vorlage::Schreiben r =
          vorlage::GeraetSchreiben(p.ObjektTabelle, spalten, b, name, werte, schutz, fehler, &anweisungen);
      if (r == vorlage::Schreiben::Geschuetzt) {
        Geschuetzt(log, schutz);
        nicht.push_back(name + "\t: Geräteschutz");
        continue;
      }
      if (r == vorlage::Schreiben::Fehler) {
        nicht.push_back(name + "\t: Fehler beim Schreiben");
        stapelVerloren();
        abschliessen();
        if (!Fortsetzen(log, name, fehler, p.Debug)) break;
        continue;
      }
      if (r == vorlage::Schreiben::Neu) {
        berichte.push_back("Gerät durch Import (Fremddaten) neu erzeugt. Aktuell: " + name);
        b.Da = true;
        funde[name] = b;
      }
      ++geschrieben;
      berichte.push_back(Journalzeile(p, name));
      imStapel.push_back({name, vorher});
      if (stapel.Geschrieben()) berichten();
    }
    abschliessen();
    Info(log, clBlack, " ");
    Info(log, clGreen, "Importdaten verarbeitet (" + datei + ").", 1);
    ende();
    frm5_btnBeenden->Tag = 1;
    if (geschrieben == 0) {
      KeinImport(nicht);
      return;
    }
    Abschlussfrage(frm5_lbl3_Anzahl->Caption);
  } catch (const std::exception& e) {
    ende();
    Application->MessageBox(e.what(), "TForm5::frm5_btn3_ImportClick()", MB_OK);
  }
}
