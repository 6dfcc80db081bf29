// The "Funktionen" buttons of the tab pages: a click builds the page's popup from its entry list;
// a chosen item calls the button's handler again, which runs the command of the item's position.
#include <map>

#include "app/foundation/byname.h"
#include "app/foundation/dialoghilfen.h"
#include "app/foundation/kit/kit.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

struct Eintrag {
  const char* Text;    // symbol number and caption ("" + caption: no symbol), or "---"
  const char* Befehl;  // control or menu item whose command runs; nullptr: none
};

using Liste = std::vector<Eintrag>;

// The picture pages' popup; each command is the page's own handler "frm1_<prefix>_<name>".
const Eintrag kPlan[] = {
    {"084Zoom komplett", "ZoomK"},
    {"085Zoom auf optimale Breite", "ZoomB"},
    {"086Zoom auf optimale Höhe", "ZoomH"},
    {"041Zoom Plus", "ZoomP"},
    {"040Zoom Minus", "ZoomM"},
    {"---", nullptr},
    {"042Externe Bildbetrachtung", "ExtPrg"},
    {"053Sichern und extern bearbeiten", "ExtSave"},
    {"052Sichern und Ordner öffnen", "ExtOpen"},
    {"---", nullptr},
    {"088Ansicht um 90° drehen", "Drehen"},
    {"089Anzeige invertieren", "Invers"},
};

const Liste kGeraeteliste = {
    {"023Aktuelle Geräte-/Artikeldaten", "frm1_img1_GeraetInfo"},
    {"079Aktuelle Gerätepatches", "frm1_img1_GeraetPatch"},
    {"---", nullptr},
    {"032Markierten Datensatz anzeigen", "frm1_img1_Markierten"},
    {"083An das Ende der Liste scrollen", "frm1_img1_ListeEnde"},
    {"087Markiertes Gerät in der Liste ausblenden", "frm1_img1_AusListe"},
    {"Zuletzt bearbeitete Geräte/Artikel", "frm1_img1_GeraAkt"},
    {"---", nullptr},
    {"Aktuellen Datensatz anderen Mandanten bereitstellen", "frm1_MenuMandantGBereit_ListeKopieAkt"},
    {"Aktuellen Datensatz anderen Mandanten bereitstellen und in diesem Mandaten löschen!", "frm1_img1_MandantenLoe"},
    {"---", nullptr},
    {"007Tabellenspalten sortieren...", "frm1_img1_TabSort"},
    {"---", nullptr},
    {"Quarvo_ZizoVezu - Auftragsmanagement", "frm1_MenuZusatz_QHGezielt"},
};

const Liste kAuftraege = {
    {"015Aktuellen Auftrag bearbeiten", "frm1_img4_Edit"},
    {"070In Textprogramm öffnen", "frm1_img4_Anzeigen"},
    {"056Alle Aufträge in Zwischenablage kopieren", "frm1_img4_Kopieren"},
    {"---", nullptr},
    {"032Markierten Datensatz anzeigen", "frm1_img4_Markierten"},
    {"083An das Ende der Liste scrollen", "frm1_img4_ListeEnde"},
    {"---", nullptr},
    {"007Tabellenspalten sortieren...", "frm1_img4_TabSort"},
};

const Liste kBemerkung = {
    {"070In Textprogramm öffnen", "frm1_img5_Anzeigen"},
    {"056Markierten Text in Zwischenablage kopieren", "frm1_img5_KopierenZW"},
    {"---", nullptr},
    {"007Schriftart auswählen", "frm1_img5_Schrift"},
    {"---", nullptr},
    {"015Links/Files usw. einfügen", "frm1_img5_Links"},
    {"117HTML Dokument mit Links erstellen", "frm1_img5_HTML"},
};

const Liste kZustaendig = {
    {"070In Textprogramm öffnen", "frm1_img6_Anzeigen"},
    {"056Markierten Text in Zwischenablage kopieren", "frm1_img6_Kopieren"},
    {"---", nullptr},
    {"Fett (Bold)", "frm1_img6_FormatF"},
    {"Kursiv (Italic)", "frm1_img6_FormatK"},
    {"Unterstrichen (Underline)", "frm1_img6_FormatU"},
    {"Keine Formatierung", "frm1_img6_FormatNo"},
    {"Textfarbe...", "frm1_img6_FormatC"},
    {"---", nullptr},
    {"061Anzeige löschen", "frm1_img6_Schere"},
};

const Liste kZubehoer = {
    {"015Aktuelles Zubehör bearbeiten...", "frm1_img7_Edit"},
    {"070In Textprogramm öffnen", "frm1_img7_Anzeigen"},
    {"056Jedes Zubehör in Zwischenablage kopieren", "frm1_img7_Kopieren"},
    {"---", nullptr},
    {"032Markierten Datensatz anzeigen", "frm1_img7_Markierten"},
    {"083An das Ende der Liste scrollen", "frm1_img7_ListeEnde"},
    {"---", nullptr},
    {"115Gerät/Artikel als Zubehör eintragen (verknüpfen)", "frm1_img7_GeraetLink"},
    {"000Liste aller verknüpften Geräte-/Artikeldaten", "frm1_img7_GeraetListe"},
    {"023Aktuelle Geräte-/Artikeldaten einer Verknüpfung", "frm1_img7_GeraetInfo"},
    {"000Aktuell markierten Link im Reiter 'Geräte' anzeigen", "frm1_img7_GeraetShow"},
    {"---", nullptr},
    {"007Tabellenspalten sortieren", "frm1_img7_TabSort"},
};

const Liste kHistorie = {
    {"092Alle Historieeinträge anzeigen und vergleichen", "frm1_img8_Anzeigen"},
    {"---", nullptr},
    {"061Historie löschen", "frm1_img8_Loeschen"},
    {"---", nullptr},
    {"Aktuelle Zeile an Gerätefelder übergeben", "frm1_img8_Edit"},
    {"056Alle Daten in die Zwischenablage kopieren", "frm1_img8_KopierenZW"},
};

const Liste kMandantenliste = {
    {"002Auf markierten Mandanten wechseln", "frm1_imgM1_Wechseln"},
    {"001Berichte Mandantenereignisse...", "frm1_MenuBerichtM_Mandant"},
    {"000Übersicht Datenbanken (Mandanten)...", "frm1_MenuDB_Konfig"},
    {"007Tabellenspalten sortieren...", "frm1_imgM1_TabSort"},
};

const Liste kMandantEingabe = {{"000Übersicht Datenbanken (Mandanten)...", "frm1_MenuDB_Konfig"}};

const Liste kBereitgestellt = {
    {"032Markierten Datensatz anzeigen", "frm1_imgM3_Markierten"},
    {"083An das Ende der Liste scrollen", "frm1_imgM3_ListeEnde"},
    {"---", nullptr},
    {"061Markiertes Gerät in der Liste entfernen", "frm1_MenuMandantGBereit_Kill"},
    {"062Mandantenliste komplett leeren", "frm1_imgM3_ListeLeeren"},
    {"023Bereitgestellte Daten in Geräteliste übertragen", "frm1_imgM3_ListeMove"},
};

const Liste kSchrankdaten = {
    {"001Exportieren...", "frm1_imgS2_Export"},
    {"047HTML Dokument erstellen...", "frm1_imgS2_HTML"},
    {"---", nullptr},
    {"012Schrankeditor...", "frm1_MenuSchrank_Editor"},
};

const Liste kSchrankliste = {
    {"007Tabellenspalten sortieren...", "frm1_imgS5_TabSort"},
    {"---", nullptr},
    {"012Schrankeditor...", "frm1_MenuSchrank_Editor"},
};

// The plan popup of the page with the prefix: its first `anzahl` entries, after a lead entry and a
// separator when one is given.
Liste Plan(const char* prefix, int anzahl, const char* fuehrung = nullptr, const char* fuehrungBefehl = nullptr) {
  static std::map<String, std::vector<String>> namen;  // keeps the command names alive
  std::vector<String>& n = namen[prefix];
  n.clear();
  for (int i = 0; i < anzahl; ++i) n.push_back(kPlan[i].Befehl ? String("frm1_") + prefix + "_" + kPlan[i].Befehl : "");
  Liste l;
  if (fuehrung) {
    l.push_back({fuehrung, fuehrungBefehl});
    l.push_back({"---", nullptr});
  }
  for (int i = 0; i < anzahl; ++i) l.push_back({kPlan[i].Text, kPlan[i].Befehl ? n[i].c_str() : nullptr});
  return l;
}

struct Seite {
  const char* Knopf;  // the button picture
  const char* Blatt;  // the tab page it sits on
  Liste Eintraege;
};

const std::vector<Seite>& Seiten() {
  static const std::vector<Seite> seiten = {
      {"frm1_img1_Funktionen", "frm1_tabG_Liste", kGeraeteliste},
      {"frm1_img2_Funktionen", "frm1_tabG_Plan", Plan("img2", 12)},
      {"frm1_img9_Funktionen", "frm1_tabG_Office", Plan("img9", 12)},
      {"frm1_img3_Funktionen", "frm1_tabG_Schrank",
       Plan("img3", 9, "066Panelfunktionen (Panel über Spalte 2 'Anz' markieren)", "frm1_img3_PanFunkt")},
      {"frm1_img4_Funktionen", "frm1_tabG_Auftraege", kAuftraege},
      {"frm1_img5_Funktionen", "frm1_tabG_Bemerkung", kBemerkung},
      {"frm1_img6_Funktionen", "frm1_tabG_Zustaendig", kZustaendig},
      {"frm1_img7_Funktionen", "frm1_tabG_Zubehoer", kZubehoer},
      {"frm1_img8_Funktionen", "frm1_tabG_Historie", kHistorie},
      {"frm1_imgM1_Funktionen", "frm1_tabM_Liste", kMandantenliste},
      {"frm1_imgM2_Funktionen", "frm1_tabM_Eingabe", kMandantEingabe},
      {"frm1_imgM3_Funktionen", "frm1_tabM_Geraete", kBereitgestellt},
      {"frm1_imgM4_Funktionen", "frm1_tabM_Standort", Plan("imgM4", 12)},
      {"frm1_imgS1_Funktionen", "frm1_tabS_Ansicht", Plan("imgS1", 9, "011Leitungsanzeige", "frm1_imgS1_Leitungen")},
      {"frm1_imgS2_Funktionen", "frm1_tabS_Daten", kSchrankdaten},
      {"frm1_imgS3_Funktionen", "frm1_tabS_Standortplan", Plan("imgS3", 9)},
      {"frm1_imgS4_Funktionen", "frm1_tabS_Etagenplan", Plan("imgS4", 9)},
      {"frm1_imgS5_Funktionen", "frm1_tabS_Liste", kSchrankliste},
      {"frm1_imgS6_Funktionen", "frm1_tabS_Foto", Plan("imgS6", 12)},
  };
  return seiten;
}

// The names this file reaches by string, for the by-name check (docs/byname.md): the pages the
// buttons sit on and the commands of the popups' entries (the buttons are its own).
const ByNameTable kByName("funktionsmenues.cpp", {}, [](ByNameTable& t) {
  for (const Seite& s : Seiten()) {
    t.Add<TWinControl>("Form1", s.Blatt);
    for (const Eintrag& e : s.Eintraege)
      if (e.Befehl) t.Add<TComponent>("Form1", e.Befehl);
  }
});

const Seite* SeiteZu(const String& knopf) {
  for (const Seite& s : Seiten())
    if (SameText(s.Knopf, knopf)) return &s;
  return nullptr;
}

}  // namespace

String FunktionenListe(const String& Button) {
  const Seite* s = SeiteZu(Button);
  if (!s) return "";
  String liste = "|";
  for (const Eintrag& e : s->Eintraege) liste += String(e.Text) + "|";
  return liste;
}

void FunktionenErzeugen(TForm1& f) {
  for (const Seite& s : Seiten()) {
    TImage* bild = kit::NeuesSymbol(&f, Element<TWinControl>(&f, s.Blatt), s.Knopf, 600, 6, 88, "Funktionen", {},
                                    {.Vorhanden = kit::Vorhandenes::Lassen});
    if (!bild) continue;
    bild->Hint = "Funktionen";
    bild->ShowHint = true;
    bild->Cursor = crHandPoint;
    const Seite* seite = &s;
    const String caption = String("TForm1::") + s.Knopf + "Click()";
    bild->OnClick = [&f, seite, bild, caption](TObject* Sender) {
      RunGuarded(caption, [&] {
        if (auto* item = dynamic_cast<TMenuItem*>(Sender)) {
          const int pos = item->Tag;
          if (pos < 1 || pos > static_cast<int>(seite->Eintraege.size())) return;
          if (const char* befehl = seite->Eintraege[pos - 1].Befehl) BefehlAusfuehren(f, befehl);
          return;
        }
        PMenuFunktionen(1, 0, FunktionenListe(seite->Knopf), bild);
      });
    };
  }
}
