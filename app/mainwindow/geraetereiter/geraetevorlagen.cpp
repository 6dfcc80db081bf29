// Device templates (a device record saved into a text file of the templates folder and used for a
// new device or a copy) and the document templates of the current device: data sheet, overview,
// e-mail with the filled document attached, and the device a rack position holds.
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/detailsdaten.h"
#include "app/mainwindow/geraetereiter/detailsintern.h"
#include "app/objects/datensaetze.h"
#include "app/reports/dokumentvorlagen.h"
#include "app/reports/programmzugriff.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/geraetevorlagen.cpp", {
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_SubWahlNeu"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_SubWahlKopieren"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_SubLastN"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_SubLastK"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_SubWahlSichern"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_SubWahlOrdner"),
    Named<TMenuItem>("Form1", "frm1_MenuVorlagen_AktGeraet"),
    Named<TMenuItem>("Form1", "frm1_MenuVorlagen_AktGEmail"),
    Named<TMenuItem>("Form1", "frm1_MenuVorlagen_Uebersicht"),
});
// clang-format on

String Ordner(TForm1& f) { return f.zKundePfad + "Vorlagen"; }
String Kennung(TForm1& f) { return f.zObjektMehrzahl + "vorlage_Neu_"; }

// The first of two files of the templates folder that exists, else the second.
String ErsteVorhandene(const String& a, const String& b) { return FileExists(a) ? a : b; }

}  // namespace

void GeraeteDetails::GeraeteVorlagenErzeugen() {
  TForm1& f = Ich();
  frm1_dlgSaveG = Neu<TSaveDialog>(f, nullptr, "frm1_dlgSaveG", 0, 0, 0, 0);
  frm1_dlgLadenG = Neu<TOpenDialog>(f, nullptr, "frm1_dlgLadenG", 0, 0, 0, 0);
  frm1_btn3_GeraZuord = Neu<TButton>(f, f.frm1_panG_Right, "frm1_btn3_GeraZuord", 0, 0, 1, 1);
  frm1_btn3_GeraZuord->Caption = "Gerätzuordnung";
  frm1_btn3_GeraZuord->Visible = false;
  frm1_btn3_GeraZuord->OnClick = [this](TObject* s) { frm1_btn3_GeraZuordClick(s); };
  // The document template items run the click this button carries; from the button itself (no
  // item as sender) it does nothing.
  frm1_btnVorlage = Neu<TButton>(f, f.frm1_panG_Right, "frm1_btnVorlage", 0, 0, 1, 1);
  frm1_btnVorlage->Visible = false;
  frm1_btnVorlage->OnClick = [](TObject* s) { VorlagenMenueKlick(s); };
  frm1_popGeraZuord = Neu<TPopupMenu>(f, nullptr, "frm1_popGeraZuord", 0, 0, 0, 0);
  for (int tag : {1, 0, 2}) {
    auto* i = new TMenuItem(frm1_popGeraZuord);
    i->Caption = tag == 0 ? "-" : tag == 2 ? "&Stammdaten..." : "";
    i->Tag = tag;
    if (tag) i->OnClick = [this](TObject* s) { frm1_btn3_GeraZuordClick(s); };
    frm1_popGeraZuord->Items->Add(i);
  }
}

void GeraeteDetails::GeraeteVorlagenMenues() {
  TForm1& f = Ich();
  auto item = [&f](const char* name) { return Element<TMenuItem>(&f, name); };
  auto binden = [&](const char* name, TShortCut kurz, TNotifyEvent h) {
    TMenuItem* m = item(name);
    if (!m) return m;
    m->OnClick = std::move(h);
    if (kurz) m->ShortCut = kurz;
    return m;
  };
  const TShiftState cs{ssCtrl, ssShift}, ca{ssCtrl, ssAlt};
  auto wahl = [this](int tag) {
    return [this, tag](TObject*) {
      frm1_MenuGeraet_SubWahlNeu->Tag = tag;
      frm1_MenuGeraet_SubWahlNeuClick(frm1_MenuGeraet_SubWahlNeu);
    };
  };
  frm1_MenuGeraet_SubWahlNeu = binden("frm1_MenuGeraet_SubWahlNeu", ShortCut(VK_F5, cs),
                                      [this](TObject* s) { frm1_MenuGeraet_SubWahlNeuClick(s); });
  if (!frm1_MenuGeraet_SubWahlNeu) return;
  binden("frm1_MenuGeraet_SubWahlKopieren", ShortCut(VK_F7, cs), wahl(1));
  frm1_MenuGeraet_SubLastN = binden("frm1_MenuGeraet_SubLastN", ShortCut(VK_F6, cs), wahl(10));
  frm1_MenuGeraet_SubLastK = binden("frm1_MenuGeraet_SubLastK", ShortCut(VK_F8, cs), wahl(11));
  binden("frm1_MenuGeraet_SubWahlSichern", ShortCut(VK_F9, cs),
         [this](TObject* s) { frm1_MenuGeraet_SubWahlSichernClick(s); });
  binden("frm1_MenuGeraet_SubWahlOrdner", 0, [this](TObject* s) { frm1_MenuGeraet_SubWahlOrdnerClick(s); });
  binden("frm1_MenuVorlagen_AktGeraet", ShortCut('V', ca), [this](TObject* s) { frm1_MenuVorlagen_AktGeraetClick(s); });
  binden("frm1_MenuVorlagen_AktGEmail", ShortCut('E', ca), [this](TObject* s) { frm1_MenuVorlagen_AktGEmailClick(s); });
  binden("frm1_MenuVorlagen_Uebersicht", 0, [this](TObject* s) { frm1_MenuVorlagen_UebersichtClick(s); });
}

void GeraeteDetails::frm1_MenuGeraet_SubWahlSichernClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_MenuGeraet_SubWahlOrdnerClick()", [&] {
    ReiterZeigen(f);
    String satz = Gezeigt(f);
    if (Trim(satz).empty() || DateiPipe(1, 1, satz, "!!").empty()) {
      ShowMessage("Markieren Sie erst einen gültigen " + f.zObjektMehrzahl + "eintrag.");
      return;
    }
    if (!kit::Frage("Wollen Sie die aktuellen " + f.zObjektMehrzahl + "daten als Vorlage für neue " +
                        f.zObjektMehrzahl + " sichern?" + "\r\rName\t: " + DateiPipe(1, 1, satz, "!!") +
                        "\rTyp \t: " + DateiPipe(1, 2, satz, "!!"),
                    "Sicherheitsabfrage", MB_ICONQUESTION, false))
      return;
    String pfad;
    for (;;) {
      ReiterZeigen(f);
      satz = Gezeigt(f);
      TSaveDialog* d = frm1_dlgSaveG;
      d->Title = "Gerätevorlage sichern";
      d->Filter = "Gerätevorlage|*.txt";
      d->DefaultExt = "*.txt";
      d->InitialDir = Ordner(f);
      d->FileName = details::VorlagenName(f.zObjektMehrzahl, DateiPipe(1, 2, satz, "!!"));
      if (!d->Execute()) return;
      pfad = d->FileName;
      if (pfad.find(Kennung(f)) != String::npos) break;
      Application->MessageBox(
          "Der Dateiname muss mit " + f.zObjektMehrzahl + "'vorlage_Neu_' beginnen.\r\rIhre Angabe:\r=> " + pfad,
          "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
    }
    ReplaceFileData(pfad, details::Vorlagensatz(satz) + "\r\n");
    Application->MessageBox(f.zObjektMehrzahl + "vorlage gesichert.\r\r=> " + pfad, "Information",
                            MB_OK | MB_ICONINFORMATION);
  });
}

void GeraeteDetails::frm1_MenuGeraet_SubWahlNeuClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_MenuGeraet_SubWahlNeuClick()", [&] {
    const int tag = static_cast<int>(frm1_MenuGeraet_SubWahlNeu->Tag);
    frm1_MenuGeraet_SubWahlNeu->Tag = 0;
    const bool kopieren = tag == 1 || tag == 11;
    String pfad;
    if (tag == 0 || tag == 1) {
      for (;;) {
        TOpenDialog* d = frm1_dlgLadenG;
        d->Filter = "Gerätevorlage|*.txt";
        d->Title = f.zObjektMehrzahl + "vorlage laden (" + (kopieren ? "Kopieren" : "Neu") + ")";
        d->InitialDir = Ordner(f);
        if (!d->Execute()) return;
        pfad = d->FileName;
        if (pfad.find(Kennung(f)) != String::npos) break;
        Application->MessageBox("Der Dateiname muss mit '" + Kennung(f) + "' beginnen.\r\rIhre Auswahl:\r=> " + pfad,
                                "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      }
    } else if (tag == 10 || tag == 11) {
      pfad = tag == 10 ? f.zVorlageN : f.zVorlageK;
    } else {
      return;
    }
    if (!FileExists(pfad)) {
      Application->MessageBox(f.zObjektMehrzahl + "vorlage nicht gefunden!?\r\r=> " + pfad, "Sicherheitshinweis",
                              MB_OK | MB_ICONWARNING);
      return;
    }
    String satz;
    if (!details::ErsteZeile(LoadFileData(pfad), satz))
      throw Exception("Die " + f.zObjektMehrzahl + "vorlage enthält keine Zeile.\r\r=> " + pfad);
    f.Geraete->frm1_lblGeraetVorlage->Caption = satz;
    TMenuItem* letzte = kopieren ? frm1_MenuGeraet_SubLastK : frm1_MenuGeraet_SubLastN;
    (kopieren ? f.zVorlageK : f.zVorlageN) = pfad;
    if (letzte) {
      letzte->Enabled = true;
      letzte->Hint = "Letzte Vorlage: " + pfad;
    }
    f.Geraete->frm1_MenuGeraet_Neu->Tag = kopieren ? 20 : 10;
    f.Geraete->frm1_MenuGeraet_NeuClick(f.Geraete->frm1_MenuGeraet_Neu);
  });
}

void GeraeteDetails::frm1_MenuGeraet_SubWahlOrdnerClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_MenuGeraet_SubWahlOrdnerClick()", [&] {
    if (!GetLauncher().OpenDocument(Ordner(f))) StatusFehler("Ordner kann nicht geöffnet werden => " + Ordner(f));
  });
}

void GeraeteDetails::frm1_MenuVorlagen_AktGeraetClick(TObject*) {
  TForm1& f = Ich();
  Vorlagen(
      3, 0,
      ErsteVorhandene(f.zVorlagenPfad + "Vorlage_Gerätedaten_Lang.rtf", f.zVorlagenPfad + "Vorlage_Gerätedaten.rtf"),
      "", nullptr);
}

void GeraeteDetails::frm1_MenuVorlagen_UebersichtClick(TObject*) { Vorlagen(2, 0, "", "", nullptr); }

void GeraeteDetails::frm1_MenuVorlagen_AktGEmailClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_MenuVorlagen_AktGEmailClick()", [&] {
    ReiterZeigen(f);
    const String satz = Gezeigt(f);
    const String name = DateiPipe(1, 1, satz, "");
    if (Trim(name).empty()) {
      ShowMessage("Bitte markieren Sie erst einen gültigen Eintrag in der " + f.zObjektMehrzahl + "liste.");
      return;
    }
    std::vector<String> signatur;
    const String sigDatei = f.zKundePfad + "Signatur_Emailversand.txt";
    if (FileExists(sigDatei)) {
      TStringList l;
      l.LoadFromFile(sigDatei);
      for (int i = 0; i < l.Count; ++i) signatur.push_back(l.Strings[i]);
    }
    const String vorlage = ErsteVorhandene(f.zVorlagenPfad + "Vorlage_" + f.zObjektMehrzahl + "daten_per_Email.rtf",
                                           f.zVorlagenPfad + "Vorlage_" + f.zObjektMehrzahl + "daten.rtf");
    // A missing template or right is reported by the fill; no mail then goes out with the document
    // of an earlier fill.
    const bool bereit = FileExists(vorlage) && Sicherheit(0, 55, "");
    Vorlagen(3, 1, vorlage, satz, nullptr);
    if (!bereit) return;
    const String ordner = f.zKundePfad + "Dokumente/";
    if (!DirectoryExists(ordner)) ForceDirectories(ordner);
    const String anhang = SafeFileNameInFolder(ordner, ZeitStempel(9, "") + " " + name + " Emailattachement_KX6.rtf");
    ArbeitsRichEdit("frm1_rtf3_Anzeige")->Lines->SaveToFile(anhang);
    SpawnRequest r;
    r.Argv = details::MailArgumente(
        f.zObjektMehrzahl + "name >" + name + "<",
        details::MailText(f.zObjektMehrzahl, f.zProgTitel, satz, signatur, f.oSignatur, f.oReturnLF), anhang);
    if (!GetLauncher().Spawn(r).Started) StatusFehler("Mailprogramm kann nicht gestartet werden => " + r.Argv[0]);
  });
}

void GeraeteDetails::frm1_btn3_GeraZuordClick(TObject* Sender) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_btn3_GeraZuordClick()", [&] {
    TButton* b = frm1_btn3_GeraZuord;
    const String name = b->Hint;
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (Trim(name).empty()) {
      ShowMessage("Kein " + f.zObjektMehrzahl + "name ermittelt!? Funktion nicht möglich.");
      return;
    }
    if (f.oDebug)
      ShowMessage("Tag: " + IntToStr(static_cast<int>(b->Tag)) +
                  "\rMenü-ID: " + IntToStr(item ? static_cast<int>(item->Tag) : 0) + "\rName: " + name);
    if (b->Tag == 0) {
      TPopupMenu* p = frm1_popGeraZuord;
      p->Items->Items[0]->Caption = f.zObjektEinzahl + "& anzeigen...";
      b->Tag = 1;
      const TPoint pos = Mouse->CursorPos;
      p->Popup(pos.x, pos.y);
      return;
    }
    if (!item) return;
    if (item->Tag == 1) {
      ReiterZeigen(f);
      DatenAktuell(91, 0, name, "");
    } else if (item->Tag == 2) {
      const String satz = DatenAktuell(93, 0, name, "");
      Vorlagen(3, 0,
               ErsteVorhandene(f.zVorlagenPfad + "Vorlage_" + f.zObjektMehrzahl + "daten_Lang.rtf",
                               f.zVorlagenPfad + "Vorlage_" + f.zObjektMehrzahl + "daten.rtf"),
               satz, nullptr);
    }
    b->Tag = 0;
  });
}
