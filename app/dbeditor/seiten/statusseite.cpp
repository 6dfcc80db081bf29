// The Status page: the status log with its database information, saving, export, clearing and the
// word-wrap option; the page's second connect button and the connection label.
#include "app/dbeditor/seiten/statusseite.h"

#include "app/dbeditor/datenbank.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/seitenbau.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exportformate.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

namespace {

// A line of the status log: stamped (time stamp and two blanks) or not, an empty line after it on
// request.
void Zeile1(TRichEdit* Log, TColor Farbe, const String& Text, bool Stempel, bool Leerzeile = false) {
  TextRTF(Stempel ? (Leerzeile ? 101 : 100) : 0, Farbe, 8, "Arial", 4, Log, Text);
}

}  // namespace

StatusSeite::StatusSeite(TForm1& f) : f_(f) {
  using bau::Neu;
  TWinControl* s = f_.frm1_tabStatus;
  // The log first on the page, so that the option list lies over it.
  f_.frm1_rtf1_Status->Parent = s;
  f_.frm1_rtf1_Status->SetBounds(8, 8, 780, 380);
  f_.frm1_rtf1_Status->ScrollBars = ssBoth;
  f_.frm1_rtf1_Status->ReadOnly = true;
  f_.frm1_rtf1_Status->OnDblClick = [this](TObject* x) { frm1_img1_ExportClick(x); };
  auto bild = [&](TImage*& ziel, const char* name, int symbol, const char* hint, TNotifyEvent klick) {
    ziel = kit::NeuesSymbol(&f_, s, name, 0, 0, symbol, hint, std::move(klick));
  };
  bild(frm1_img1_Optionen, "frm1_img1_Optionen", 91, "Optionen für die Anzeige",
       [this](TObject* x) { frm1_img1_OptionenClick(x); });
  bild(frm1_img1_Infos, "frm1_img1_Infos", 34, "Datenbank Informationen auslesen",
       [this](TObject* x) { frm1_img1_InfosClick(x); });
  bild(frm1_img1_Export, "frm1_img1_Export", 109, "Exportieren", [this](TObject* x) { frm1_img1_ExportClick(x); });
  bild(frm1_img1_Schere, "frm1_img1_Schere", 62, "Anzeige löschen", [this](TObject* x) { frm1_img1_SchereClick(x); });
  bild(frm1_img1_LogSichern, "frm1_img1_LogSichern", 52, "Loganzeige sichern",
       [this](TObject* x) { frm1_img1_LogSichernClick(x); });
  bild(frm1_img1_Hilfe, "frm1_img1_Hilfe", 19, "Online Hilfe", [this](TObject* x) { frm1_img1_HilfeClick(x); });
  frm1_clb1_Optionen = Neu<TCheckListBox>(&f_, s, "frm1_clb1_Optionen", 0, 0, 260, 40);
  frm1_clb1_Optionen->Items->Add("     Optionen:");
  frm1_clb1_Optionen->Items->Add("In Statusanzeige Wortumbruch aktivieren");
  frm1_clb1_Optionen->Header[0] = true;
  frm1_clb1_Optionen->Visible = false;
  frm1_clb1_Optionen->OnClickCheck = [this](TObject* x) { frm1_clb1_OptionenClickCheck(x); };

  frm1_btn1_dbConnect = Neu<TButton>(&f_, s, "frm1_btn1_dbConnect", 8, 0, 150, 25);
  frm1_btn1_dbConnect->Caption = "Datenbank  &verbinden";
  frm1_btn1_dbConnect->OnClick = [this](TObject* x) { f_.frm1_btn2_dbConnectClick(x); };
  frm1_lbl1_Info = Neu<TLabel>(&f_, s, "frm1_lbl1_Info", 170, 0, 400, 13);
  frm1_lbl1_Info->Caption = "Keine Verbindung";
  frm1_lbl1_Info->Font->Color = clRed;
  StatusSymboleSetzen(800);
}

void StatusSeite::StatusSymboleSetzen(int x) {
  TImage* bilder[] = {frm1_img1_Optionen, frm1_img1_Infos,      frm1_img1_Export,
                      frm1_img1_Schere,   frm1_img1_LogSichern, frm1_img1_Hilfe};
  int y = 8;
  for (TImage* b : bilder) {
    b->SetBounds(x, y, 16, 16);
    y += 24;
  }
  frm1_clb1_Optionen->SetBounds(x - 266, 8, 260, 40);
  const int unten = f_.frm1_rtf1_Status->Top + f_.frm1_rtf1_Status->Height + 6;
  frm1_btn1_dbConnect->SetBounds(8, unten, 150, 25);
  frm1_lbl1_Info->SetBounds(170, unten + 6, 400, 13);
}

void StatusSeite::frm1_img1_InfosClick(TObject*) {
  if (!Sicherheit(1, 42, "")) return;
  frm1_clb1_Optionen->Visible = false;
  if (!DB_ConnectPruefen(0)) return;
  TRichEdit* log = f_.frm1_rtf1_Status;
  try {
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    const String benutzer = f_.frm1_sqlConnect1->GetLoginUserName();
    Zeile1(log, clBlue, " ", false);
    Zeile1(log, clBlue, "\tLese Datenbankinformationen aus...", true);
    Zeile1(log, clNavy, "\tDB Bank\t" + f_.zDBTreiber, true);
    Zeile1(log, clNavy, "\tDB Host\t" + f_.zDBHost, true);
    Zeile1(log, clNavy, "\tDB Name\t" + f_.zDBName, true);
    Zeile1(log, clNavy, "\tBenutzer\t" + benutzer, true);
    DB_DBank_Lesen(1, 1, "", log, nullptr);
    Zeile1(log, clBlue, " ", false);
    Zeile1(log, clBlue, "\tDatenbankinformationen Ende.", true, true);
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    Application->MessageBox(String(e.what()) + "\r\r" + "Benutzen Sie den Reiter 'Verwaltung', um die Datenbank \r" +
                                "neu aufzubauen bzw. zu reorganisieren.",
                            "TForm1::frm1_img1_InfosClick()", MB_OK | MB_ICONWARNING);
  }
}

void StatusSeite::frm1_img1_LogSichernClick(TObject*) {
  RunGuarded("TForm1::frm1_img1_LogSichernClick()", [&] {
    const String datei =
        DateiZumSichern(f_.frm1_dlgSichern, "Loganzeige sichern", f_.zBerichtePfad, "Logbuchdateien (rtf)|rtf",
                        ZeitStempel(10, "") + " Loganzeige " + f_.frm1_cb2_Database->Text() + ".rtf");
    if (datei.empty()) return;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    f_.frm1_tabReiter->ActivePage = f_.frm1_tabStatus;
    f_.frm1_rtf1_Status->Lines->SaveToFile(datei);
    Screen->Cursor = crDefault;
    ShowMessage("Aktuelle Logbuchanzeige in Datei gesichert.\r\r=> " + datei);
    Zeile1(f_.frm1_rtf1_Status, clGray, " ", false);
    Zeile1(f_.frm1_rtf1_Status, clGray, "\tSttausmeldungen gesichert => " + datei, true);
    Application->ProcessMessages();
  });
}

void StatusSeite::frm1_img1_ExportClick(TObject*) {
  RunGuarded("TForm1::frm1_img1_ExportClick()", [&] {
    if (!Sicherheit(1, 56, "")) return;
    const String datei = f_.zTempPfad + "Export_Datenbank_Status.rtf";
    f_.frm1_rtf1_Status->Lines->SaveToFile(datei);
    Exportieren(40, 2, "", datei);
  });
}

void StatusSeite::frm1_img1_SchereClick(TObject*) {
  RunGuarded("TForm1::frm1_img1_SchereClick()", [&] { f_.frm1_rtf1_Status->Clear(); });
}

void StatusSeite::frm1_img1_OptionenClick(TObject*) {
  RunGuarded("TForm1::frm1_img1_OptionenClick()", [&] { OptionenUmschalten(frm1_clb1_Optionen); });
}

void StatusSeite::frm1_clb1_OptionenClickCheck(TObject*) {
  RunGuarded("TForm1::frm1_clb1_OptionenClickCheck()", [&] {
    const int tag = frm1_clb1_Optionen->Tag;
    frm1_clb1_Optionen->Tag = 0;
    if (tag == 99) {
      frm1_clb1_Optionen->Header[0] = true;
      frm1_clb1_Optionen->Checked[1] = f_.oWordWrap;
    } else {
      f_.oWordWrap = frm1_clb1_Optionen->Checked[1];
    }
    f_.frm1_rtf1_Status->WordWrap = f_.oWordWrap;
  });
}

void StatusSeite::frm1_img1_HilfeClick(TObject*) {
  RunGuarded("TForm1::frm1_img1_HilfeClick()", [&] { HilfeFunktion(1, 0, "Reiter Status", ""); });
}

}  // namespace dbeditor
