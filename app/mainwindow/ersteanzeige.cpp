// First show of the main window: command-line switches, the program's folders, the empty database
// objects and lists, the colour name lists, the settings of kunde.ini, the object-type descriptor,
// and the start timer whose ticks run the start sequence. Nothing here opens a window or reaches the database.
#include <algorithm>

#include "app/foundation/byname.h"
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/pipe.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/reports/journal.h"
#include "platform/dbx/sqlexpr.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/symbols.h"
#include "platform/win/system.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The sixteen background colours of rack groups and the text colour that goes with each; the
// lists repeat them 24 times (field n of one matches field n of the other).
constexpr const char* kFarben =
    "clRed  |clBlue |clLime |clAqua |clYellow|clFuchsia|clSilver|clTeal |clPurple|clMoneyGreen|"
    "clSkyBlue|clCream|clGray |clOlive|clMaroon|clNavy |";
constexpr const char* kTextFarben =
    "clWhite|clWhite|clBlack|clBlack|clBlack |clBlack  |clBlack |clWhite|clWhite |clBlack     |"
    "clBlack  |clRed  |clWhite|clBlack|clWhite |clWhite|";

String Wiederholt(const char* teil, int anzahl) {
  String s = "|";
  for (int i = 0; i < anzahl; ++i) s += teil;
  return s;
}

void OrdnerAnlegen(const String& ordner) {
  if (!DirectoryExists(ordner)) ForceDirectories(ordner);
}

void Hinweis(TComponent* owner, const char* name, const String& hint) {
  TComponent* c = Element<TComponent>(owner, name);
  if (auto* item = dynamic_cast<TMenuItem*>(c))
    item->Hint = hint;
  else if (auto* ctl = dynamic_cast<TControl*>(c))
    ctl->Hint = hint;
}

// Every name below, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("ersteanzeige.cpp", {
    Named<TStringGrid>("Form1", "frm1_grdGeraet"),
    Named<TTrackBar>("Form1", "frm1_trbS1_SchrHoehe"),
    Named<TTrackBar>("Form1", "frm1_trb3_SchrHoehe"),
    Named<TMemo>("Form1", "frm1_mem5_Bemerkung"),
    Named<TControl>("Form1", "frm1_chk1_SucheOpts"),
    Named<TStaticText>("Form1", "frm1_st3_GeraInfo"),
    Named<TComponent>("Form1", "frm1_Menu_Ordner_Prog"),
    Named<TComponent>("Form1", "frm1_Menu_Ordner_Kunde"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerBackup"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerBerichte"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerGrafik"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerHTML"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerKonfig"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerTemp"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerUpdate"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerUser"),
    Named<TComponent>("Form1", "frm1_Menu_OrdnerVorlage_Geraete"),
    Named<TComponent>("Form1", "frm1_MenuGeraet_SubWahlOrdner"),
    Named<TComponent>("Form1", "frm1_MenuVorlagen_Ordner"),
    Named<TComponent>("Form1", "frm1_MenuListe_Berichte"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_SubLastN"),
    Named<TMenuItem>("Form1", "frm1_MenuGeraet_SubLastK"),
    Named<TPanel>("Form1", "frm1_panInfoProg"),
});
// clang-format on

}  // namespace

void TForm1::FormShow(TObject*) {
  try {
    // Switches: case-sensitive and only with the blank in front.
    zVersionen = "|1.01.1703|1.00.0610|1.00.0610 BETA|";
    zProgTitel = ProgrammTitel();
    zHilfeThemen = "Hilfethemen_KX6.txt";
    zKommandozeile = CmdLine();
    oDebug = IsDebuggerPresent() || Pos(" -debug", zKommandozeile) > 0;
    oNoStart = Pos(" -nostart", zKommandozeile) > 0;

    // Folders of the program; each ends with the separator. Those that a settings value may
    // replace later still start as the local folders.
    zProgPfad = IncludeTrailingPathDelimiter(ProgramFolder());
    zExeName = ExtractFileName(ParamStr(0));
    zKundePfad = zProgPfad + "Kunde/";
    zBackupPfad = zKundePfad + "Backup/";
    zBerichtePfad = zKundePfad + "Berichte/";
    zGeraetePfad = zKundePfad + "Geraete/";
    zGrafikPfad = zKundePfad + "Grafiken/";
    zKonfigPfad = zKundePfad + "Konfiguration/";
    zClientPfad = zKundePfad + "PC-Clienten/";
    zSchrankPfad = zKundePfad + "Schraenke/";
    zVorlagenPfad = zKundePfad + "Vorlagen/";
    zTempPfad = zProgPfad + "Temp/";
    zUpdatePfad = zProgPfad + "Update/";
    zUserPfad = zProgPfad + "User/";
    zKundeIni = zKundePfad + "kunde.ini";
    // A fresh installation has none of them yet; the program writes its files into them.
    for (const String* ordner : {&zKundePfad, &zBackupPfad, &zBerichtePfad, &zGeraetePfad, &zGrafikPfad, &zKonfigPfad,
                                 &zClientPfad, &zSchrankPfad, &zVorlagenPfad, &zTempPfad, &zUpdatePfad, &zUserPfad})
      OrdnerAnlegen(*ordner);
    // The settings' local HTML folder, so that reading them finds it.
    OrdnerAnlegen(zKundePfad + "HTML/");
    // Written into the local reports folder: the settings are not read yet.
    BerichtFunktion(3, 1, "Programmstart (Versionen: " + zVersionen + ")");

    Cursor = crHourGlass;
    Screen->Cursor = crHourGlass;
    oGestartet = true;

    // Empty database objects (set up and opened by the connect handler) and lists.
    delete frm1_bmpSchiene;
    frm1_bmpSchiene = new TBitmap;
    RailSymbols()->GetBitmap(0, frm1_bmpSchiene);
    frm1_bmpSchiene->Transparent = true;
    frm1_bmpSchiene->TransparentMode = tmAuto;
    if (!frm1_sqlConnect1) frm1_sqlConnect1 = new TSQLConnection;
    if (!frm1_sqlConnect2) frm1_sqlConnect2 = new TSQLConnection;
    if (!frm1_sqlQuery1) frm1_sqlQuery1 = new TSQLQuery;
    if (!frm1_sqlQuery2) frm1_sqlQuery2 = new TSQLQuery;
    for (TStringList** liste : {&frm1_slBenutzer, &frm1_slSchrankgruppen, &frm1_slUndo}) {
      if (*liste)
        (*liste)->Clear();
      else
        *liste = new TStringList;
    }
    zFarbListe = Wiederholt(kFarben, 24);
    zTextFarbListe = Wiederholt(kTextFarben, 24);
    iSortSpalteG = iSortSpalteA = iSortSpalteZ = iSortSpalteS5 = 1;
    oSortRichtungG = oSortRichtungA = oSortRichtungZ = oSortRichtungS5 = true;
    zSchrankOrte = "|";
    zSchrankGruppen = "|";

    // The start page tiles stay grey until the start sequence gives them their colours.
    for (TPanel* p : {frm1_panMandant, frm1_panGeraete, frm1_panSchraenke, frm1_panNetze, frm1_panKonfig, frm1_panTools,
                      frm1_panHilfe}) {
      p->Color = farbe::kHellgrau;
      p->Font->Color = clSilver;
    }
    frm1_panUpdate->Width = 0;
    frm1_panUpdate->Top = frm1_panMdtInfo->Top + frm1_ToolBar1->Height + 2;

    // The settings replace the shared folders; the local ones exist by now, so a missing key
    // gives the local folder without a message.
    EinstellungenLesen();

    // The values read, applied to the controls (the settings fill those that hold a key's value).
    if (auto* g = Element<TStringGrid>(this, "frm1_grdGeraet"); g && g->ColCount >= 2) g->ColWidths[1] = 600;
    if (auto* t = Element<TTrackBar>(this, "frm1_trbS1_SchrHoehe"))
      t->Hint = "Aktuelle Panelhöhe: " + IntToStr(std::max(iPanelHoehe, 5));
    if (auto* t = Element<TTrackBar>(this, "frm1_trb3_SchrHoehe"))
      t->Hint = "Aktuelle Panelhöhe: " + IntToStr(iHEHoehe);
    if (auto* m = Element<TMemo>(this, "frm1_mem5_Bemerkung")) {
      m->Font->Name = zBemerkFont;
      m->Font->Size = iBemerkSize;
    }
    frm1_tabG_Geraete->ActivePageIndex = 0;
    frm1_tabS_Schrank->ActivePageIndex = 0;
    frm1_tabAuswahl->ActivePageIndex = 0;
    if (auto* c = Element<TControl>(this, "frm1_chk1_SucheOpts")) {
      c->Width = 255;
      c->Height = 150;
    }
    if (auto* st = Element<TStaticText>(this, "frm1_st3_GeraInfo")) st->Transparent = false;

    // Each folder command shows its folder as hint.
    // clang-format off
    const struct {
      const char* Name;
      String Ordner;
    } ordnerHinweise[] = {
        {"frm1_Menu_Ordner_Prog", zProgPfad},        {"frm1_Menu_Ordner_Kunde", zKundePfad},
        {"frm1_Menu_OrdnerBackup", zBackupPfad},     {"frm1_Menu_OrdnerBerichte", zBerichtePfad},
        {"frm1_Menu_OrdnerGrafik", zGrafikPfad},     {"frm1_Menu_OrdnerHTML", zHTMLPfad},
        {"frm1_Menu_OrdnerKonfig", zKonfigPfad},     {"frm1_Menu_OrdnerTemp", zProgPfad + "Temp/"},
        {"frm1_Menu_OrdnerUpdate", zUpdatePfad},     {"frm1_Menu_OrdnerUser", zUserPfad},
        {"frm1_Menu_OrdnerVorlage_Geraete", zVorlagenPfad}, {"frm1_MenuGeraet_SubWahlOrdner", zVorlagenPfad},
        {"frm1_MenuVorlagen_Ordner", zVorlagenPfad}, {"frm1_MenuListe_Berichte", zBerichtePfad},
    };
    // clang-format on
    for (const auto& h : ordnerHinweise) Hinweis(this, h.Name, h.Ordner);

    // The commands that repeat the last template.
    if (auto* m = Element<TMenuItem>(this, "frm1_MenuGeraet_SubLastN")) {
      m->Enabled = !zVorlageN.empty();
      m->Hint = "Letzte Vorlage: " + zVorlageN;
    }
    if (auto* m = Element<TMenuItem>(this, "frm1_MenuGeraet_SubLastK")) {
      m->Enabled = !zVorlageK.empty();
      m->Hint = "Letzte Vorlage: " + zVorlageK;
    }

    frm1_panKonfig->Visible = false;
    frm1_panTools->Visible = false;
    frm1_panHilfe->Visible = false;
    Application->ProcessMessages();

    // The start panel in the middle of the window.
    frm1_panInfoTafel->Top = Height / 2 - frm1_panInfoTafel->Height / 2;
    frm1_panInfoTafel->Left = Width / 2 - frm1_panInfoTafel->Width / 2;
    if (auto* p = Element<TPanel>(this, "frm1_panInfoProg")) p->Caption = zProgTitel;
    frm1_lblInfoText->Caption = "Lade INI Werte...";

    BerichtFunktion(3, 1, "Programmstart (Konfiguration: " + zKonfigPfad + ")");

    // Object-type descriptor: singular, plural, adjective, key word, table.
    zObjektTyp = "|Gerät  |Geräte |Aktuelles|Geraete|geraete|||||||||";
    zObjektEinzahl = DateiPipe(1, 1, zObjektTyp, "!!");
    zObjektMehrzahl = DateiPipe(1, 2, zObjektTyp, "!!");
    zObjektTabelle = DateiPipe(1, 5, zObjektTyp, "!!");

    // The window, tool bar and status bar are white while the program starts (the settings have
    // corrected the rack colour already).
    Color = static_cast<TColor>(iHGFarbe);
    frm1_ToolBar1->Color = static_cast<TColor>(iHGFarbe);
    frm1_stbStatus->Color = static_cast<TColor>(iHGFarbe);
    frm1_ToolBar1->Left = 0;
    frm1_tabM_Mandant->ActivePageIndex = 0;
    frm1_tabG_Geraete->ActivePageIndex = 0;
    frm1_tabS_Schrank->ActivePageIndex = 0;
    frm1_tabAuswahl->ActivePageIndex = 0;

    // The window stays disabled with the hourglass until the start sequence has run.
    // (A refused rights check of the journal resets the screen cursor.)
    Enabled = false;
    Screen->Cursor = crHourGlass;
    frm1_tmrPrgStart->Tag = 0;
    frm1_tmrPrgStart->Interval = 500;
    frm1_tmrPrgStart->Enabled = true;
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    // A window that stays disabled with the hourglass would leave the user nothing to do: it
    // takes input again and the user may end the program right away.
    Enabled = true;
    Cursor = crDefault;
    Screen->Cursor = crDefault;
    const String text = String(e.what()) +
                        "\r\rDas Programm konnte nicht vollständig gestartet werden."
                        "\rWollen Sie das Programm beenden?";
    if (kit::Frage(text, "Form1::FormShow()", MB_ICONERROR, false)) Close();
  }
}
