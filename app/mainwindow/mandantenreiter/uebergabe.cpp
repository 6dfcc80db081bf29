// The hand-over of devices between tenants: providing the current or the visible devices into the
// hand-over file, moving them (provide, then delete here), the list of provided devices with its
// options, removing entries, and inserting the file into the connected tenant.
#include <algorithm>
#include <future>
#include <span>
#include <string_view>

#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/literale.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/stapel.h"
#include "app/mainwindow/geraetereiter/geraetereiterdaten.h"
#include "app/mainwindow/geraetereiter/geraetereiterintern.h"
#include "app/mainwindow/mandantenreiter/mandantenreiter.h"
#include "app/mainwindow/mandantenreiter/mandantenreiterdaten.h"
#include "app/objects/datensaetze.h"
#include "app/objects/typfarben.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using geraetetab::Beobachter;
using geraetetab::EigenerText;
using geraetetab::GesperrtMelden;
using geraetetab::ReiterZeigen;

namespace {

String KeinEintrag(TForm1& f, const String& schluss) {
  return "Die " + f.zObjektMehrzahl + "liste hat zur Zeit keinen sichtbaren Eintrag.\r\r" +
         "Benutzen Sie die Filterfunktion, um nur ein " + f.zObjektEinzahl + " oder\r" + "nur bestimmte " +
         f.zObjektMehrzahl + " bereitzustellen. Wechseln Sie dann\r" +
         "in den gewünschten Mandanten und benutzen Sie dann im Menü\r" + "Mandanten die Funktion 'Aktuelle " +
         f.zObjektMehrzahl + schluss;
}

String Datei(TForm1& f) { return mandanten::UebergabeDatei(f.zTempPfad, f.zObjektMehrzahl); }

void Panel0(TForm1& f, const String& text) {
  f.frm1_stbStatus->Panels->Items[0]->Text = text;
  f.frm1_stbStatus->Repaint();
}

// A device record that a move may take: not the system entry, and not locked or protected by
// another workstation.
bool Verschiebbar(TForm1& f, const String& satz) {
  if (PipeFieldView(satz, 1, true) == geraete::kSystemeintrag) return false;
  const std::string_view schutz = PipeFieldView(satz, geraete::kFelder, true);
  return schutz.empty() || EigenerText(f, String(schutz));
}

// The SCHUTZ of the device `name` in the connected tenant, read once per inserted device: it decides
// whether another workstation edits the device, and the write tests the same text.
objekte::Sperrstand SperreLesen(TForm1& f, const String& name) {
  TSQLQuery q;
  q.SQLConnection = f.frm1_sqlConnect1;
  q.SQL->Text = "SELECT COALESCE(`SCHUTZ`, '') FROM " + QuoteIdentifier(f.zObjektTabelle) +
                " WHERE `01_Name` = " + EscapeLiteral(f.frm1_sqlConnect1, name) + " LIMIT 1";
  q.Open();
  objekte::Sperrstand s;
  s.Da = !q.Eof;
  if (s.Da) s.Text = q.Fields[0]->AsString;
  return s;
}

// The edit lock text another workstation holds on the device ("" when none, or when the device does
// not exist).
String FremdeSperre(TForm1& f, const objekte::Sperrstand& s) {
  if (!s.Da) return String();
  const String schutz = Trim(s.Text);
  if (schutz.find(geraete::kBearbeitet) == String::npos || EigenerText(f, schutz)) return String();
  return schutz;
}

// The character set and collation of the object table's name column ("" when unknown): a batch's
// names are compared as that column compares them.
std::pair<String, String> Namensspalte(TForm1& f) {
  try {
    TSQLQuery q;
    q.SQLConnection = f.frm1_sqlConnect1;
    q.Open(
        "SELECT CHARACTER_SET_NAME, COLLATION_NAME FROM information_schema.COLUMNS "
        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = '01_Name'",
        {TParamValue(f.zObjektTabelle)});
    if (q.Eof) return {};
    const String zeichensatz = q.Fields[0]->AsString, sortierung = q.Fields[1]->AsString;
    if (!IsPlainIdentifier(zeichensatz) || !IsPlainIdentifier(sortierung)) return {};
    return {zeichensatz, sortierung};
  } catch (const std::exception&) {
    return {};
  }
}

// What one read of a batch's names found for each name: the row of that name (the first, as a
// single look-up finds it) with its lock text, and whether an earlier name of the batch is the same.
struct Vorgefunden {
  objekte::Sperrstand sperre;
  bool doppelt = false;
};

// Reads the batch's names at once in the open batch transaction, the rows found (and the gaps of
// the names missing) held FOR UPDATE until the commit, so that no other workstation takes or adds
// one of them before the batch is written. Names compare as the name column compares. False when
// the read fails.
bool StapelLesen(TForm1& f, const std::pair<String, String>& spalte, const std::vector<String>& namen,
                 std::vector<Vorgefunden>& gefunden) {
  gefunden.assign(namen.size(), Vorgefunden());
  if (namen.empty()) return true;
  try {
    // The names as one table of values, turned into the name column's character set and collation
    // once; the first position of each name among the batch's equal names by a window over the
    // names alone, before the join (the server sorts 500 names instead of the joined rows).
    const Literale literale(f.frm1_sqlConnect1);
    String sql = "WITH v (i, name) AS (VALUES ";
    for (size_t i = 0; i < namen.size(); ++i) {
      sql.append(i ? ", (" : "(").append(std::to_string(i)).append(", ");
      literale.Anhaengen(sql, namen[i]);
      sql += ")";
    }
    sql += "), n AS (SELECT i, CONVERT(name USING " + spalte.first + ") COLLATE " + spalte.second +
           " AS name FROM v), e AS (SELECT i, name, MIN(i) OVER (PARTITION BY name) AS erste FROM n)"
           " SELECT e.i, e.erste, g.FELD_ID, COALESCE(g.`SCHUTZ`, '') FROM e LEFT JOIN " +
           QuoteIdentifier(f.zObjektTabelle) + " g ON g.`01_Name` = e.name ORDER BY e.i, g.FELD_ID FOR UPDATE";
    TSQLQuery q;
    q.SQLConnection = f.frm1_sqlConnect1;
    q.SQL->Text = sql;
    q.Open();
    std::vector<char> gesehen(namen.size(), 0);
    for (; !q.Eof; q.Next()) {
      const int i = q.Fields[0]->AsInteger;
      if (i < 0 || static_cast<size_t>(i) >= namen.size() || gesehen[i]) continue;
      gesehen[i] = 1;
      Vorgefunden& g = gefunden[i];
      g.doppelt = q.Fields[1]->AsInteger != i;
      g.sperre.Da = !q.Fields[2]->IsNull;
      if (g.sperre.Da) g.sperre.Text = q.Fields[3]->AsString;
    }
    return std::all_of(gesehen.begin(), gesehen.end(), [](char c) { return c != 0; });
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
}

// Settles a side file of a move left behind in this tenant (see mandanten::OffenKlaeren). Returns the
// database of a side file that stays unsettled ("" when there is none): one of another tenant, or of
// this one while it is not connected.
String OffenKlaeren(TForm1& f) {
  const String datei = Datei(f);
  String datenbank;
  std::vector<String> zeilen;
  if (!mandanten::OffenLesen(datei, datenbank, zeilen)) return String();
  if (datenbank != f.zDBName || !f.Connected()) return datenbank;
  mandanten::OffenKlaeren(datei, [&](const String& name) {
    TSQLQuery q;
    q.SQLConnection = f.frm1_sqlConnect1;
    q.SQL->Text = "SELECT 1 FROM " + QuoteIdentifier(f.zObjektTabelle) +
                  " WHERE `01_Name` = " + EscapeLiteral(f.frm1_sqlConnect1, name) + " LIMIT 1";
    q.Open();
    return !q.Eof;
  });
  return String();
}

// The refusal of a move or an insertion while the side file of a move in `datenbank` is unsettled.
void OffenMelden(TForm1& f, const String& datenbank) {
  ShowMessage("Das Verschieben von " + f.zObjektMehrzahl + "n im Mandanten >" + datenbank +
              "< ist nicht abgeschlossen.\r\r" + "Welche " + f.zObjektMehrzahl +
              " dort schon gelöscht sind, wird geklärt, sobald Sie wieder\r" +
              "mit diesem Mandanten verbunden sind und die bereitgestellten " + f.zObjektMehrzahl + "\r" +
              "anzeigen. Bis dahin ist diese Funktion gesperrt.");
}

// While devices are moved or inserted the three lists are hidden and their reload buttons off.
void ListenFrei(TForm1& f, bool an) {
  f.Geraete->frm1_grdGeraet->Visible = an;
  f.frm1_grd1_GListe->Visible = an;
  f.Mandantenreiter->frm1_grdM3_GListe->Visible = an;
  f.Geraete->frm1_btn1_Aktuell->Enabled = an;
  f.Mandantenreiter->frm1_btnM3_Aktuell->Enabled = an;
}

}  // namespace

// The records of the device list to hand over: the marked row, or every visible row; a move
// (`verschieben`) takes only the rows it may delete.
static std::vector<String> Auswahl(TForm1& f, bool nurAktuell, bool verschieben) {
  std::vector<String> s;
  TStringGrid* g = f.frm1_grd1_GListe;
  auto nimm = [&](int r) {
    String satz = g->Cells[0][r];
    if (TrimView(satz).empty() || (verschieben && !Verschiebbar(f, satz))) return;
    s.push_back(std::move(satz));
  };
  if (nurAktuell) {
    if (g->Row >= 1 && g->Row < g->RowCount) nimm(g->Row);
  } else {
    for (int r = 1; r < g->RowCount; ++r)
      if (g->RowHeights[r] != 0) nimm(r);
  }
  return s;
}

bool MandantenReiter::Bereitstellen(bool frage, bool nurAktuell, const std::vector<String>* verschoben) {
  TForm1& f = Mf();
  if (!Sicherheit(1, 42, "")) return false;
  ReiterZeigen(f, 0);
  const int sichtbar = f.Geraete->frm1_lblTab1_1->Tag;
  if (sichtbar < 1) {
    ShowMessage(KeinEintrag(f, " bereitstellen (...)'."));
    return false;
  }
  if (frage && !kit::Frage("Wollen Sie jetzt die aktuellen Geräte (" + IntToStr(sichtbar) +
                               ") aus dem Reiter 'Liste'\r" + "für einen anderen Mandanten bereitstellen?\r\r" +
                               "Benutzen Sie die Filterfunktion, um nur bestimmte " + f.zObjektMehrzahl + "\r" +
                               "bereitzustellen. Wechseln Sie dann in den gewünschten Mandanten\r" +
                               "und benutzen Sie dort die Funktion 'Bereitgestellte Geräte einfügen'.\r",
                           "Sicherheitsabfrage", MB_ICONQUESTION, false))
    return false;
  const String datei = Datei(f);
  OffenKlaeren(f);
  std::vector<String> zeilen;
  if (!f.oAutoLoech) zeilen = mandanten::UebergabeLesen(datei);
  Screen->Cursor = crHourGlass;
  if (verschoben) {
    // A move writes the file with what it held before; its own lines follow batch by batch, once
    // the batch's deletes are committed (see frm1_img1_MandantenLoeClick).
    if (f.oAutoLoech) mandanten::UebergabeSchreiben(datei, {});
    if (!zeilen.empty()) zeilen.insert(zeilen.end(), verschoben->begin(), verschoben->end());
  } else {
    const std::vector<String> auswahl = Auswahl(f, nurAktuell, false);
    zeilen.reserve(zeilen.size() + auswahl.size());
    for (const String& satz : auswahl) zeilen.push_back(mandanten::UebergabeZeile(satz));
    mandanten::UebergabeSchreiben(datei, zeilen);
  }
  // The lines the file holds once a move is through; a move into an empty file shows its own.
  const std::vector<String>& liste = verschoben && zeilen.empty() ? *verschoben : zeilen;
  Screen->Cursor = crDefault;
  ShowMessage(f.zObjektMehrzahl + "daten bereitgestellt: " + IntToStr(static_cast<int>(liste.size())));
  // The list shows the lines just written: the file is not read back.
  frm1_btnM3_Aktuell->Tag = 0;
  RunGuarded("TForm1::frm1_btnM3_AktuellClick()", [&] { BereitListe(0, liste); });
  return true;
}

void MandantenReiter::frm1_MenuMandantGBereit_ListeKopieAlleClick(TObject*) {
  RunGuarded("TForm1::frm1_btnM1_AktuellInfoClick()", [&] {
    const int tag = frm1_MenuMandantGBereit_ListeKopieAlle->Tag;
    const bool nurAktuell = frm1_MenuMandantGBereit_ListeKopieAkt->Tag == 0;
    frm1_MenuMandantGBereit_ListeKopieAlle->Tag = 0;
    frm1_MenuMandantGBereit_ListeKopieAkt->Tag = 1;
    if (tag == 5)
      Einfuegen();
    else if (tag == 0 || tag == 1)
      Bereitstellen(tag == 0, nurAktuell);
  });
}

void MandantenReiter::frm1_img1_MandantenLoeClick(TObject*) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_img1_MandantenLoeClick()", [&] {
    if (!Sicherheit(1, 43, "")) return;
    ReiterZeigen(f, 0);
    if (Beobachter(f)) {
      ShowMessage(kBeobachterText);
      return;
    }
    const int sichtbar = f.Geraete->frm1_lblTab1_1->Tag;
    if (sichtbar < 1) {
      ShowMessage(KeinEintrag(f, " bereitstellen (...)'."));
      return;
    }
    const bool alle = frm1_img1_MandantenLoe->Tag == 1;
    frm1_img1_MandantenLoe->Tag = 0;
    String frage =
        alle ? "Wollen Sie wirklich alle angezeigten " + f.zObjektMehrzahl + "daten (" + IntToStr(sichtbar) + ")\r"
             : "Wollen Sie wirklich das aktuelle Gerät >" + f.Geraete->frm1_lblGeraet->Caption() + "<\r";
    frage += "jetzt den anderen Mandanten bereitstellen und dadurch in diesem\rMandanten endgültig löschen!?\r\r";
    if (alle && sichtbar > 9) frage += "Dieser Vorgang kann je nach Anzahl etliche Zeit dauern!";
    if (!kit::Frage(frage, "Sicherheitsabfrage", MB_ICONWARNING)) return;

    auto zeigen = [&](bool an) { ListenFrei(f, an); };
    // A side file of an earlier move is settled first; one that stays unsettled would be overwritten.
    if (const String offen = OffenKlaeren(f); !offen.empty()) {
      OffenMelden(f, offen);
      return;
    }
    zeigen(false);
    // The records are taken before anything is written or deleted; their lines of the hand-over
    // file are made once, for the list of provided devices, the side file and the hand-over file.
    const std::vector<String> saetze = Auswahl(f, !alle, true);
    std::vector<String> linien;
    linien.reserve(saetze.size());
    for (const String& satz : saetze) linien.push_back(mandanten::UebergabeZeile(satz));
    bool bereit = false;
    try {
      bereit = Bereitstellen(false, !alle, &linien);
    } catch (...) {
      zeigen(true);
      throw;
    }
    if (!bereit) {
      zeigen(true);
      return;
    }
    ShowMessage(f.zObjektMehrzahl + "daten sind bereitgestellt.\r\rLösche nun noch die " + f.zObjektMehrzahl +
                " in der aktuellen Datenbank...");
    Panel0(f, " !  Lösche " + f.zObjektMehrzahl + "daten im aktuellen Mandanten. Bitte warten...");
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    // The deletes in batches, each device in one place at every moment: before a batch commits its
    // deletes its lines stand in the side file; once the batch is committed the lines of the devices
    // it deleted join the hand-over file. The next batch's side file replaces that one (its removal
    // would cost each batch a wait for the disk), the last one goes at the end. After a crash the
    // next reader of the file settles a side file left behind by asking the tenant which devices are
    // gone; the lines the hand-over file holds already are passed over. The
    // journal's rows of a batch are written in its transaction, its file lines once it is committed.
    // A device that another workstation locked since the list was loaded stays here and never
    // reaches the hand-over file.
    const String datei = Datei(f);
    stapel::Transaktion stapel(f.frm1_sqlConnect1);
    std::vector<String> gesperrt, berichte;
    const String verschiebung = "Mandantenverwaltung - " + f.zObjektEinzahl + " gelöscht. Aktuell: ";
    // A helper thread appends the lines of the batch just committed to the hand-over file and then
    // writes (and flushes to the disk) the next batch's side file, while this thread writes the
    // journal lines of the committed batch and reads and deletes the rows of the next one. In this
    // order the committed batch's side file stands until its lines are in the hand-over file, and
    // the next side file stands before the first device of its batch counts as deleted, and so
    // before the commit. The thread reads the batch's lines in `linien`, which outlive it.
    std::vector<String> zeilen;  // the lines of the batch committed last, for the hand-over file
    bool angehaengt = true;      // whether they are in it
    auto anhaengen = [&datei](const std::vector<String>& z) {
      mandanten::UebergabeAnhaengen(datei, z);
      mandanten::Verschiebeschritt(mandanten::Verschiebepunkt::kAngehaengt);
    };
    // Declared after what the thread uses: leaving early, its end is awaited before those go.
    std::future<void> seitendatei;
    // The helper thread's work before the batch from `anfang` on.
    auto vorbereiten = [&](size_t anfang) {
      const std::span<const String> offen(linien.data() + anfang,
                                          std::min(saetze.size(), anfang + stapel::kGroesse) - anfang);
      seitendatei = std::async(std::launch::async,
                               [&datei, &anhaengen, offen, db = f.zDBName,
                                vorige = angehaengt ? std::vector<String>() : std::move(zeilen), dazu = !angehaengt] {
                                 if (dazu) anhaengen(vorige);
                                 mandanten::OffenSchreiben(datei, db, offen);
                               });
      angehaengt = true;
      zeilen.clear();
    };
    stapel.BeimAbschluss([&] { BerichteEintragen(berichte); }, nullptr);
    {
      const objekte::Schreiblauf lauf;
      // The journal's column names are read once for the move, not once per batch.
      const DB_SpaltenMerken spalten;
      if (!saetze.empty()) vorbereiten(0);
      for (size_t anfang = 0; anfang < saetze.size(); anfang += stapel::kGroesse) {
        const size_t ende = std::min(saetze.size(), anfang + stapel::kGroesse);
        berichte.clear();
        try {
          // The batch's rows read at once FOR UPDATE and those free for this workstation deleted by
          // key; a device another workstation locked since the list was loaded stays.
          stapel.Oeffnen();
          std::vector<String> geloescht;
          const std::vector<String> ergebnisse =
              objekte::StapelLoeschen(std::span<const String>(saetze).subspan(anfang, ende - anfang), geloescht);
          seitendatei.get();
          mandanten::Verschiebeschritt(mandanten::Verschiebepunkt::kOffenGeschrieben);
          for (size_t i = anfang; i < ende; ++i) {
            const String& satz = saetze[i];
            const String& ergebnis = ergebnisse[i - anfang];
            if (ergebnis == "gesperrt") gesperrt.push_back(satz);
            if (ergebnis != "ok") continue;
            // The side file is written: the line is not read again.
            zeilen.push_back(std::move(linien[i]));
            if (!geloescht[i - anfang].empty()) berichte.push_back(std::move(geloescht[i - anfang]));
            String& bericht = berichte.emplace_back();
            const std::string_view name = PipeFieldView(satz, 1, true);
            bericht.reserve(verschiebung.size() + name.size());
            bericht.append(verschiebung).append(name);
            stapel.Geschrieben();
          }
          stapel.Abschliessen();
        } catch (...) {
          // The thread's files are written to the end before the exception leaves: the committed
          // batch's lines stand in the hand-over file, the side file holds this batch.
          if (seitendatei.valid()) seitendatei.wait();
          throw;
        }
        angehaengt = false;
        mandanten::Verschiebeschritt(mandanten::Verschiebepunkt::kStapelFest);
        if (ende < saetze.size()) vorbereiten(ende);
        BerichteVermerken(2, berichte);
      }
      if (!angehaengt) anhaengen(zeilen);
      DeleteFile(mandanten::OffenDatei(datei));
    }
    frm1_btnM3_Aktuell->Tag = 2;
    frm1_btnM3_AktuellClick(frm1_btnM3_Aktuell);
    for (const String& satz : gesperrt) GesperrtMelden(f, DateiPipe(1, 1, satz, "!!"));
    zeigen(true);
    Application->ProcessMessages();
    f.frm1_cb1_Filter->Text = "";
    f.Geraete->frm1_MenuBearbeitenG_KomplettAktClick(nullptr);
    Screen->Cursor = crDefault;
    Panel0(f, " Verschieben der " + f.zObjektMehrzahl + " für Mandanten erledigt.");
  });
}

void MandantenReiter::frm1_btnM3_AktuellClick(TObject*) {
  RunGuarded("TForm1::frm1_btnM3_AktuellClick()", [&] {
    const int tag = frm1_btnM3_Aktuell->Tag;
    frm1_btnM3_Aktuell->Tag = 0;
    if (tag < 0 || tag > 2) {
      BereitListe(tag, {});
      return;
    }
    OffenKlaeren(Mf());
    BereitListe(tag, mandanten::UebergabeLesen(Datei(Mf())));
  });
}

void MandantenReiter::BereitListe(int tag, const std::vector<String>& zeilen) {
  TForm1& f = Mf();
  frm1_chkM3_ListeOpts->Visible = false;
  if (tag == 0) ReiterM(2);
  if (tag < 0 || tag > 2) return;
  TStringGrid* g = frm1_grdM3_GListe;
  auto info = [&](int n) {
    frm1_lblM3_Info->Caption = "Bereitgestellte " + f.zObjektMehrzahl + "daten (" + IntToStr(n) + "):";
  };
  info(0);
  g->RowCount = 2;
  g->Cells[0][1] = "|<keine " + f.zObjektMehrzahl + "daten>|";
  g->Repaint();
  if (!zeilen.empty()) {
    g->Visible = false;
    g->RowCount = static_cast<int>(zeilen.size()) + 1;
    // Each line copied once, into the grid's own store.
    for (size_t i = 0; i < zeilen.size(); ++i)
      g->SetCellView(0, static_cast<int>(i) + 1,
                     !zeilen[i].empty() && zeilen[i][0] == '|' ? std::string_view(zeilen[i]) : std::string_view());
    info(static_cast<int>(zeilen.size()));
    g->Visible = true;
    g->Repaint();
  } else if (tag != 2) {
    ShowMessage("Es sind noch keine " + f.zObjektMehrzahl + " bereitgestellt.\r\rBenutzen Sie erst die Funktion '" +
                f.zObjektMehrzahl + " bereitstellen'.");
  }
}

void MandantenReiter::frm1_MenuMandantGBereit_KillClick(TObject*) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_MenuMandantGBereit_KillClick()", [&] {
    const int tag = frm1_MenuMandantGBereit_Kill->Tag;
    frm1_MenuMandantGBereit_Kill->Tag = 0;
    TStringGrid* g = frm1_grdM3_GListe;
    if (g->Row < 1 || g->Row >= g->RowCount) {
      ShowMessage("Markieren Sie bitte erst ein " + f.zObjektEinzahl + " in der Tabelle.");
      return;
    }
    if (String(g->Cells[0][1]).find("<keine " + f.zObjektMehrzahl + "daten") != String::npos) {
      ShowMessage("Stellen Sie im Reiter " + f.zObjektMehrzahl + "/Liste erst gültige " + f.zObjektMehrzahl +
                  "einträge bereit.");
      return;
    }
    if (tag < 10) {
      const String frage = tag == 0 ? "Wollen Sie das aktuell markierte " + f.zObjektEinzahl +
                                          " aus der\rListe der bereitgestellten " + f.zObjektMehrzahl + " entfernen?"
                                    : String("Wollen Sie die komplette Liste leeren?");
      if (!kit::Frage(frage, "Sicherheitsabfrage", MB_ICONQUESTION, false)) return;
    }
    std::vector<String> zeilen;
    if (tag == 0)
      for (int r = 1; r < g->RowCount; ++r)
        if (r != g->Row && !Trim(String(g->Cells[0][r])).empty())
          zeilen.push_back(mandanten::UebergabeZeile(g->Cells[0][r]));
    mandanten::UebergabeSchreiben(Datei(f), zeilen);
    frm1_btnM3_Aktuell->Tag = 0;
    frm1_btnM3_AktuellClick(frm1_btnM3_Aktuell);
  });
}

void MandantenReiter::Einfuegen() {
  TForm1& f = Mf();
  if (!Sicherheit(1, 44, "")) return;
  if (Beobachter(f)) {
    ShowMessage(kBeobachterText);
    return;
  }
  ReiterM(2);
  const String datei = Datei(f);
  // Devices a move elsewhere may not have deleted yet are not written here.
  if (const String offen = OffenKlaeren(f); !offen.empty() && offen != f.zDBName) {
    OffenMelden(f, offen);
    return;
  }
  if (!FileExists(datei)) {
    ShowMessage("Es sind noch keine " + f.zObjektMehrzahl + " bereitgestellt.\r\rBenutzen Sie erst die Funktion '" +
                f.zObjektMehrzahl + " bereitstellen'.");
    return;
  }
  const std::vector<String> zeilen = mandanten::UebergabeLesen(datei);
  if (zeilen.empty()) {
    ShowMessage(KeinEintrag(f, "liste bereitstellen'."));
    return;
  }
  if (!kit::Frage("Wollen Sie wirklich die bereitgestellten " + f.zObjektMehrzahl + "daten\r" +
                      "(Anzahl: " + IntToStr(static_cast<int>(zeilen.size())) + ") nun in die aktuelle Datenbank\r" +
                      ">" + f.zDBName + "< eintragen!?\r\r" + "Vorhandene gleichnamige " + f.zObjektMehrzahl +
                      " werden dabei überschrieben!",
                  "Sicherheitsabfrage", MB_ICONQUESTION))
    return;
  Screen->Cursor = crHourGlass;
  auto zeigen = [&](bool an) { ListenFrei(f, an); };
  zeigen(false);
  Panel0(f, " !  Füge " + f.zObjektMehrzahl + "daten in " + f.zObjektMehrzahl + "liste ein. Bitte warten...");
  int eingefuegt = 0, fehler = 0;
  // The devices in batches: a crash leaves whole batches; the file stays until all arrived, and a
  // rerun overwrites what the committed batches hold.
  stapel::Transaktion stapel(f.frm1_sqlConnect1);
  const DB_SpaltenMerken spalten;
  // The journal's rows of a batch go in with its transaction, its file lines once it is committed.
  std::vector<String> berichte;
  stapel.BeimAbschluss([&] { BerichteEintragen(berichte); },
                       [&] {
                         BerichteVermerken(2, berichte);
                         berichte.clear();
                       });
  // Lines of writes made without a transaction (no connection to open one) are written as they are.
  auto berichten = [&] {
    BerichteAnhaengen(2, berichte);
    berichte.clear();
  };
  // The devices counted in the open batch. A lost link takes the batch with them (the server rolls
  // it back): they count as not written, so that the file stays for a rerun, and their journal
  // lines (the first `bis` of the batch's) go.
  int imStapel = 0;
  auto verloren = [&](size_t bis) {
    stapel.Verwerfen();
    eingefuegt -= imStapel;
    fehler += imStapel;
    imStapel = 0;
    berichte.erase(berichte.begin(), berichte.begin() + static_cast<std::ptrdiff_t>(std::min(bis, berichte.size())));
  };
  auto oeffnen = [&] {
    if (!stapel.Oeffnen()) verloren(berichte.size());
  };
  // A device written, its journal lines from `vorher` on: counted in its batch. Lost since the
  // batch began, the device went in on its own after the loss and the batch's earlier ones are gone.
  auto gezaehlt = [&](size_t vorher) {
    if (stapel.Verloren()) verloren(vorher);
    ++eingefuegt;
    if (stapel.Offen()) ++imStapel;
    if (stapel.Geschrieben()) imStapel = 0;
  };
  // One device written alone: its lock read (unless the batch's read gave it), a device another
  // workstation edits here left out and counted as failed.
  auto einzeln = [&](const String& name, const String& satz, const objekte::Sperrstand* gelesen) {
    oeffnen();
    const size_t vorher = berichte.size();
    String ergebnis;
    if (f.Connected()) {
      const objekte::Sperrstand sperre = gelesen ? *gelesen : SperreLesen(f, name);
      if (!FremdeSperre(f, sperre).empty()) {
        ++fehler;
        return;
      }
      ergebnis = DatenAktuell(150, 0, satz, "eintragen", sperre, berichte);
    } else {
      ergebnis = DatenAktuell(150, 0, satz, "eintragen");
    }
    if (ergebnis != "ok") {
      ++fehler;
      return;
    }
    gezaehlt(vorher);
  };
  // The batch's names are read at once (FOR UPDATE): a device missing here waits and the missing
  // ones are inserted by one statement; a present one is written alone with the lock the read
  // gave, one another workstation edits is left out; a name the batch holds twice is written alone
  // after what waits, as a second write of that device.
  const std::pair<String, String> namensspalte = f.Connected() ? Namensspalte(f) : std::pair<String, String>();
  const bool zusammen = !namensspalte.first.empty() && IsPlainIdentifier(f.zObjektTabelle);
  {
    const objekte::Schreiblauf lauf;
    struct Eintrag {
      String name, satz;
    };
    std::vector<Eintrag> stapelweise;
    auto abarbeiten = [&] {
      // Nothing waits (the last batch filled up and committed): no transaction is begun for it.
      if (stapelweise.empty()) return;
      std::vector<String> namen;
      namen.reserve(stapelweise.size());
      for (const Eintrag& e : stapelweise) namen.push_back(e.name);
      std::vector<Vorgefunden> gefunden;
      oeffnen();
      const bool gelesen = zusammen && stapel.Offen() && StapelLesen(f, namensspalte, namen, gefunden);
      std::vector<size_t> neu, danach;
      for (size_t k = 0; k < stapelweise.size(); ++k) {
        if (!gelesen) {
          einzeln(stapelweise[k].name, stapelweise[k].satz, nullptr);
        } else if (gefunden[k].doppelt) {
          danach.push_back(k);
        } else if (!gefunden[k].sperre.Da) {
          neu.push_back(k);
        } else {
          einzeln(stapelweise[k].name, stapelweise[k].satz, &gefunden[k].sperre);
        }
      }
      if (!neu.empty()) {
        std::vector<String> saetze;
        saetze.reserve(neu.size());
        for (size_t k : neu) saetze.push_back(stapelweise[k].satz);
        oeffnen();
        const size_t vorher = berichte.size();
        const std::vector<char> ok = objekte::NeueEintragen(saetze, berichte);
        for (size_t j = 0; j < neu.size(); ++j) {
          if (!ok[j]) {
            einzeln(stapelweise[neu[j]].name, stapelweise[neu[j]].satz, &gefunden[neu[j]].sperre);
            continue;
          }
          gezaehlt(vorher);
        }
      }
      for (size_t k : danach) einzeln(stapelweise[k].name, stapelweise[k].satz, nullptr);
      stapelweise.clear();
    };
    for (const String& zeile : zeilen) {
      Application->ProcessMessages();
      if (zeile.empty() || zeile[0] != '|') continue;
      const String name = DateiPipe(1, 1, zeile, "!!");
      if (name == geraete::kSystemeintrag) continue;
      if (f.oDebug) ShowMessage("Trage Daten ein = zData:\r\r" + zeile);
      Panel0(f, " *  Trage " + f.zObjektEinzahl + " ein: " + name + "...");
      String satz =
          mandanten::UebergabeSatz(zeile, f.oLoeschAuft, f.oLoeschZube, f.oLoeschBeme, f.oLoeschZust, f.oLoeschHist);
      // An edit lock of the source tenant means nothing here; a device that another workstation
      // edits in this tenant is not overwritten.
      if (PipeFieldView(satz, geraete::kFelder, false).find(geraete::kBearbeitet) != std::string_view::npos)
        satz = DateiPipe(2, geraete::kFelder, satz, "");
      stapelweise.push_back({name, std::move(satz)});
      // A batch holds what the open transaction still takes, so that its commit ends the batch.
      if (static_cast<int>(stapelweise.size()) >= (zusammen ? stapel.Frei() : 1)) abarbeiten();
    }
    abarbeiten();
  }
  if (stapel.Verloren()) verloren(berichte.size());
  stapel.Abschliessen();
  berichten();
  Panel0(f, " " + f.zObjektMehrzahl + "daten (" + IntToStr(eingefuegt) + ") sind eingetragen.");
  zeigen(true);
  Panel0(f, " Einfügen der " + f.zObjektMehrzahl + " in " + f.zObjektMehrzahl + "liste erledigt.");
  Screen->Cursor = crDefault;
  if (eingefuegt == 0) return;
  if (fehler == 0) {
    frm1_lblM3_Info->Caption = "Bereitgestellte " + f.zObjektMehrzahl + "daten (0):";
    frm1_grdM3_GListe->RowCount = 2;
    frm1_grdM3_GListe->Cells[0][1] = "|<keine " + f.zObjektMehrzahl + "daten>|";
    DeleteFile(datei);
  }
  Application->ProcessMessages();
  ReiterZeigen(f, 0);
  f.frm1_cb1_Filter->Text = "";
  f.Geraete->frm1_MenuBearbeitenG_KomplettAktClick(nullptr);
}

void MandantenReiter::frm1_chkM3_ListeOptsClickCheck(TObject*) {
  TForm1& f = Mf();
  TCheckListBox* c = frm1_chkM3_ListeOpts;
  const int tag = c->Tag;
  c->Tag = 0;
  bool* flags[] = {&f.oM3Stil.RahmenZ, &f.oM3Stil.RahmenS, &f.oM3Stil.ZeileOdd, &f.oMTypFarbe3,
                   &f.oMStatusFarb3,   &f.oAutoLoech,      &f.oLoeschHist,      &f.oLoeschAuft,
                   &f.oLoeschZube,     &f.oLoeschBeme,     &f.oLoeschZust};
  if (tag == 0) {
    for (int i = 0; i < 11; ++i) *flags[i] = c->Checked[i + 1];
    frm1_grdM3_GListe->Repaint();
  } else if (tag == 99) {
    c->Header[0] = true;
    for (int i = 0; i < 11; ++i) c->Checked[i + 1] = *flags[i];
  }
}

void MandantenReiter::frm1_grdM3_GListeDrawCell(TObject* Sender, int ACol, int ARow, TRect& R, TGridDrawState) {
  TForm1& f = Mf();
  RunGuarded("TForm1::frm1_grdM3_GListeDrawCell()", [&] {
    auto* g = static_cast<TStringGrid*>(Sender);
    if (R.Right <= R.Left || R.Bottom <= R.Top || ACol < 0 || ARow < 0) return;
    TCanvas* cv = g->Canvas;
    const int k = ACol + 1;
    TColor pinsel = clWhite, schrift = clBlack;
    TRect zelle = R;
    String text;
    bool farbfeld = false;
    const String satz = g->Cells[0][ARow];
    if (ARow == 0) {
      text = DateiPipe(1, k, satz, "");
      if (f.oDebug) text = IntToStr(k) + ": " + text;
      pinsel = TColor(15663086);
      zelle.Right -= 1;
    } else {
      if (f.oM3Stil.ZeileOdd && ARow % 2 == 0) pinsel = TColor(15658734);
      text = DateiPipe(1, k, satz, "!!");
      switch (k) {
        case 1:
          schrift = TColor(32768);
          if (text == geraete::kSystemeintrag) {
            schrift = clRed;
            pinsel = TColor(15658734);
          }
          if (f.oDebug) text = "  ===> " + satz;
          break;
        case 2:
          if (f.oMTypFarbe3) {
            farbfeld = !text.empty();
            text = "      " + text;
          }
          break;
        // clang-format off
        case 4: case 5: case 6: schrift = TColor(128); break;
        case 7: schrift = TColor(8421504); break;
        case 8: schrift = TColor(8388608); break;
        case 9: schrift = TColor(16711680); break;
        // clang-format on
        case 14:
          if (f.oMStatusFarb3 && !text.empty()) {
            const String farben = FarbeErmitteln(11, 0, text);
            pinsel = static_cast<TColor>(StrToIntDef(DateiPipe(1, 1, farben, "!!"), 0));
            schrift = static_cast<TColor>(StrToIntDef(DateiPipe(1, 2, farben, "!!"), 0));
          }
          break;
        case 19:
          if (!text.empty() && text[0] == '!') {
            schrift = clWhite;
            pinsel = clRed;
          }
          break;
        case 20: schrift = TColor(8388736); break;
        case 21: schrift = TColor(8421504); break;
        default: break;
      }
    }
    if (!g->Enabled) {
      schrift = TColor(8421504);
      pinsel = clWhite;
    }
    cv->Brush->Color = pinsel;
    cv->FillRect(zelle);
    kit::Linien(cv, R, TColor(15780518), f.oM3Stil.RahmenZ || ARow == 0, f.oM3Stil.RahmenS || ARow == 0);
    geraetetab::ZellenText(cv, R, text, schrift);
    if (farbfeld) {
      const TColor typ =
          static_cast<TColor>(StrToIntDef(DateiPipe(1, 1, FarbeErmitteln(1, 0, DateiPipe(1, 2, satz, "!!")), "!!"), 0));
      const TRect sw(R.Left + 4, R.Top + 2, R.Left + 16, R.Bottom - 2);
      cv->Brush->Color = typ;
      cv->FillRect(sw);
      if (typ == clWhite || typ == pinsel) {
        cv->Brush->Color = clGray;
        cv->FrameRect(sw);
      }
    }
    if (ARow > 0 && ACol == g->Col && ARow == g->Row) {
      geraetetab::ZellenRahmen(cv, R);
    }
  });
}
