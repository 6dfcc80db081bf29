// The start page's information panels (customer information, paths, log book), the update notice
// and the customer logo.
#include <memory>

#include "app/foundation/clienten.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/reports/exportformate.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Empties a rich edit and sets Arial 8, left-aligned, first indent 10 and the given tab stops.
void InfoBoxBeginnen(TRichEdit* edit, std::initializer_list<int> tabs) {
  edit->Clear();
  edit->SelAttributes->Name = "Arial";
  edit->SelAttributes->Size = 8;
  edit->Paragraph->Alignment = taLeftJustify;
  edit->Paragraph->FirstIndent = 10;
  edit->Paragraph->TabCount = static_cast<int>(tabs.size());
  int i = 0;
  for (int t : tabs) edit->Paragraph->Tab[i++] = t;
}

void EndInfo(TRichEdit* edit) {
  edit->Paragraph->Numbering = nsNone;
  edit->SelStart = 0;
  edit->SelLength = 0;
}

}  // namespace

void TForm1::frm1_rtfInfoKundeMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm1::frm1_rtfInfoKundeMouseDown()", [&] {
    if (Button == mbMiddle) {
      String update = "unbekannt";
      if (!zKundeIni.empty()) update = TIniFile(zKundeIni).ReadString("Kunde", "UpdateDate", "unbekannt");
      const String pc = Clienten(0);
      frm1_lblPCName->Caption = pc;
      TRichEdit* e = frm1_rtfInfoKunde;
      InfoBoxBeginnen(e, {100});
      e->Lines->Add("");
      e->Paragraph->Numbering = nsBullet;
      e->Lines->Add("Aktueller Benutzer\t: " + DateiPipe(1, 1, zAktBenutzer, "!!"));
      e->Lines->Add("Letzter Login\t: " + DateiPipe(1, 5, zAktBenutzer, "!!"));
      e->Lines->Add("Online seit\t: " + e->Hint());
      e->Lines->Add("Aktueller PC\t: " + pc);
      e->Lines->Add("Aktuelle Version\t: " + DateiPipe(1, 1, zVersionen, "!!"));
      e->Lines->Add("Letztes Update\t: " + update);
      EndInfo(e);
      frm1_txt_Hilfe->Caption = update;
    } else if (Button == mbLeft) {
      frm1_rtfInfoKunde->Lines->SaveToFile(zTempPfad + "Aktuelle_Kundeninformationen.rtf");
      Exportieren(40, 0, "Aktuelle Kundeninformation", zTempPfad + "Aktuelle_Kundeninformationen.rtf");
    }
  });
}

void TForm1::frm1_rtfInfoPfadeMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm1::frm1_rtfInfoPfadeMouseDown()", [&] {
    if (Button == mbMiddle) {
      TRichEdit* e = frm1_rtfInfoPfade;
      InfoBoxBeginnen(e, {85});
      e->Lines->Add("");
      e->Paragraph->Numbering = nsBullet;
      e->Lines->Add("Programm\t: " + zProgPfad);
      e->Lines->Add("Kunde\t: " + zKundePfad);
      e->Lines->Add("Update\t: " + zUpdatePfad);
      e->Lines->Add("User\t: " + zUserPfad);
      e->Lines->Add("Backup\t: " + zBackupPfad);
      e->Lines->Add("Berichte\t: " + zBerichtePfad);
      e->Lines->Add("Grafiken\t: " + zGrafikPfad);
      e->Lines->Add("Konfiguration\t: " + zKonfigPfad);
      e->Lines->Add("Vorlagen\t: " + zVorlagenPfad);
      e->Lines->Add("");
      e->Paragraph->Numbering = nsBullet;
      e->Lines->Add("Datenbank \t: " + zDBTreiber);
      e->Lines->Add("Database\t: " + zDBName);
      e->Lines->Add("Host Adresse\t: " + zDBHost);
      EndInfo(e);
      frm1_lblMdtInfo->Caption = "Mandant: " + zMandant;
    } else if (Button == mbLeft) {
      frm1_rtfInfoPfade->Lines->SaveToFile(zTempPfad + "Aktuelle_Pfadinformationen.rtf");
      Exportieren(40, 0, "Aktuelle Pfadinformationen", zTempPfad + "Aktuelle_Pfadinformationen.rtf");
    }
  });
}

void TForm1::frm1_rtfInfoLogMouseDown(TObject*, TMouseButton Button, TShiftState, int, int) {
  RunGuarded("TForm1::frm1_rtfInfoLogMouseDown()", [&] {
    if (Button != mbMiddle) return;
    TRichEdit* e = frm1_rtfInfoLog;
    InfoBoxBeginnen(e, {40, 100});
    e->Paragraph->Numbering = nsNone;
    e->Lines->Add("");
    EndInfo(e);
  });
}

void TForm1::frm1_panUpdateClick(TObject*) {
  RunGuarded("TForm1::frm1_panUpdateClick()", [&] {
    const int tag = frm1_panUpdate->Tag;
    frm1_panUpdate->Tag = 0;
    const String liste = frm1_panUpdate->Hint;
    frm1_panUpdate->Visible = liste.size() > 1;
    if (tag == 1) return;
    String frage = "Es sind Updates verfügbar:\r\r";
    for (int i = 1; i <= 24; ++i) {
      const String eintrag = DateiPipe(1, i, liste, "!!");
      if (eintrag.empty()) break;
      frage += eintrag + "\r";
    }
    frage += "\rWollen Sie diese Updates jetzt downloaden?";
    if (!kit::Frage(frage, "Sicherheitsabfrage", MB_ICONQUESTION, false)) {
      frm1_panUpdate->Hint = "";
      frm1_panUpdate->Visible = false;
    } else if (Oeffner().ProgrammUpdate) {
      // The download empties the hint and hides the panel itself.
      Oeffner().ProgrammUpdate(4, false);
    }
  });
}

void TForm1::frm1_imgLogoClick(TObject*) {
  RunGuarded("TForm1::frm1_imgLogoClick()", [&] {
    Screen->Cursor = crHourGlass;
    const int tag = frm1_imgLogo->Tag;
    frm1_imgLogo->Tag = 0;
    const bool waehlen = tag == 0 || tag == 1;
    const bool vorhanden = zKundenlogo != "ausgeblendet" && FileExists(zKundenlogo);
    auto ausblenden = [&] {
      zKundenlogo = "ausgeblendet";
      frm1_imgLogo->Visible = false;
      frm1_panLogo->Visible = false;
      Screen->Cursor = crDefault;
    };
    // A missing logo file hides the logo, except that a new one may still be chosen; when none is
    // chosen, the missing one is hidden all the same.
    if (tag == 3 || (!vorhanden && !waehlen)) {
      ausblenden();
      return;
    }
    if (vorhanden) {
      frm1_imgLogo->Visible = true;
      frm1_panLogo->Visible = true;
    }
    Screen->Cursor = crDefault;
    if (waehlen) {
      if (!Sicherheit(1, 68, "")) {
        if (!vorhanden) ausblenden();
        return;
      }
      String ordner = zKundenlogo == "ausgeblendet" ? String() : ExtractFilePath(zKundenlogo);
      String datei = zKundenlogo == "ausgeblendet" ? String() : ExtractFileName(zKundenlogo);
      if (ordner.empty()) ordner = zProgPfad;
      if (datei.empty()) datei = "Kundenlogo.bmp";
      frm1_dlgBildLaden->Title = "Kundenlogo auswählen (114x38 Pixel)";
      frm1_dlgBildLaden->Filter = "Bitmap (BMP)|*.bmp|Gif (GIF)|*.gif";
      frm1_dlgBildLaden->InitialDir = ordner;
      frm1_dlgBildLaden->FileName = datei;
      if (!frm1_dlgBildLaden->Execute()) {
        if (!vorhanden) ausblenden();
        return;
      }
      zKundenlogo = frm1_dlgBildLaden->FileName;
    } else if (tag == 2) {
      if (!Sicherheit(1, 69, "")) return;
      zKundenlogo = zProgPfad + "Kundenlogo.bmp";
    }
    frm1_imgLogo->Visible = true;
    frm1_panLogo->Visible = true;
    Screen->Cursor = crHourGlass;
    try {
      frm1_imgLogo->Picture->LoadFromFile(zKundenlogo);
    } catch (...) {
      Screen->Cursor = crDefault;
      throw;
    }
    Screen->Cursor = crDefault;
  });
}
