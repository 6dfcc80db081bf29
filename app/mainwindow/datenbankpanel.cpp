// Main window: the database panel of the start page - collapsing and expanding it, its option
// list, clearing and saving the status log.
#include "app/foundation/farben.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/tags.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/backend.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/graphics/imagelist.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The panel's symbols are transparent and keep the arrow pointer.
constexpr kit::Symbolart kPanelsymbol{.Pfeil = true};
constexpr kit::Symbolart kUmgesetzt{.Vorhanden = kit::Vorhandenes::Umsetzen, .Pfeil = true};

// The expand symbol shows symbol `symbol`, transparent as it was made.
void EinblendSymbol(TImage* bild, int symbol) {
  kit::SymbolBild(bild, symbol);
  bild->Picture->Bitmap()->Transparent = true;
}

}  // namespace

void TForm1::DBPanelErzeugen() {
  // The panel sits at the top of the start page. Collapsed (27 pixels high) it shows one row: the
  // expand symbol, the status, connect and reset symbols and the connection text. Below that row, seen
  // only when expanded, lie the connect button, the database name, the log tools with the option
  // list, the status log and the table list.
  frm1_panDBank = new TPanel(this);
  frm1_panDBank->Name = "frm1_panDBank";
  frm1_panDBank->Caption = "";
  frm1_panDBank->Parent = frm1_tabStart;
  frm1_panDBank->SetBounds(8, 4, 402, 27);
  frm1_panDBank->Color = farbe::kRauchweiss;

  frm1_imgDBEinblenden = kit::NeuesSymbol(this, frm1_panDBank, "frm1_imgDBEinblenden", 4, 5, 83,
                                          "Erweitertes Panel ein-/ausblenden", {}, kPanelsymbol);
  frm1_img2_DBStatus =
      kit::NeuesSymbol(this, frm1_panDBank, "frm1_img2_DBStatus", 24, 5, 34, "Status Datenbank", {}, kPanelsymbol);
  // The connect and reset symbols were made with the window; they move onto the panel.
  frm1_img2_Connect = kit::NeuesSymbol(this, frm1_panDBank, "frm1_img2_Connect", 44, 5, iDBSymbol,
                                       "Datenbankverbindung aufbauen/trennen", {}, kUmgesetzt);
  frm1_img2_DBReset =
      kit::NeuesSymbol(this, frm1_panDBank, "frm1_img2_DBReset", 64, 5, 89, "DB Connect reseten", {}, kUmgesetzt);
  frm1_img2_DBReset->Visible = false;
  frm1_lbl1_Info->Parent = frm1_panDBank;
  frm1_lbl1_Info->AutoSize = false;
  frm1_lbl1_Info->SetBounds(84, 7, 314, 13);
  frm1_lbl1_Info->Caption = "Keine Verbindung aktiv";
  frm1_lbl1_Info->Font->Color = clRed;
  frm1_ed3_DBName->Parent = frm1_panDBank;
  frm1_ed3_DBName->SetBounds(160, 35, 100, 21);
  frm1_ed3_DBName->ReadOnly = true;
  frm1_ed3_DBName->Hint = "Aktuelle Datenbank";
  frm1_ed3_DBName->ShowHint = true;

  frm1_imgDBLoesch =
      kit::NeuesSymbol(this, frm1_panDBank, "frm1_imgDBLoesch", 270, 37, 62, "Anzeige löschen", {}, kPanelsymbol);
  frm1_imgDBSichern = kit::NeuesSymbol(this, frm1_panDBank, "frm1_imgDBSichern", 290, 37, 52, "Statusanzeige sichern",
                                       {}, kPanelsymbol);
  frm1_imgDB_Optionen = kit::NeuesSymbol(this, frm1_panDBank, "frm1_imgDB_Optionen", 310, 37, 91, "Optionen einstellen",
                                         {}, kPanelsymbol);
  frm1_imgDB_Status =
      kit::NeuesSymbol(this, frm1_panDBank, "frm1_imgDB_Status", 330, 37, 1, "Anzeige exportieren", {}, kPanelsymbol);
  frm1_imgDBEditor =
      kit::NeuesSymbol(this, frm1_panDBank, "frm1_imgDBEditor", 350, 37, 15, "DB Editor", {}, kPanelsymbol);
  frm1_btn2_dbConnect->Parent = frm1_panDBank;
  frm1_btn2_dbConnect->SetBounds(4, 34, 150, 23);
  frm1_btn1_dbConnect->Parent = frm1_panDBank;
  frm1_btn1_dbConnect->SetBounds(160, 34, 150, 23);
  frm1_btn1_dbConnect->Visible = false;
  frm1_lbDBDaten->Parent = frm1_panDBank;
  frm1_lbDBDaten->SetBounds(310, 64, 300, 13);
  frm1_lbDBDaten->Visible = false;
  frm1_pan8_Info->Parent = frm1_panDBank;
  frm1_pan8_Info->SetBounds(4, 62, 300, 18);
  frm1_pan8_Info->Alignment = taLeftJustify;
  frm1_pan8_Info->BevelOuter = bvNone;
  frm1_pan8_Info->Caption = "Mit Doppelklick linke Maustaste jeweils exportieren:";

  frm1_pan1_Status = new TPanel(this);
  frm1_pan1_Status->Name = "frm1_pan1_Status";
  frm1_pan1_Status->Caption = "";
  frm1_pan1_Status->Parent = frm1_panDBank;
  frm1_pan1_Status->SetBounds(4, 82, 82, 10);
  frm1_rtf1_Status->Parent = frm1_pan1_Status;
  frm1_rtf1_Status->Align = alClient;
  frm1_rtf1_Status->ReadOnly = true;
  frm1_rtf1_Status->ScrollBars = ssBoth;
  frm1_rtf1_Status->WordWrap = false;
  frm1_rtf1_Status->Visible = false;
  frm1_lbl2_Tabellen->Parent = frm1_panDBank;
  frm1_lbl2_Tabellen->SetBounds(4, 0, 200, 13);
  frm1_lbl2_Tabellen->Caption = "Tabellen (0):";
  frm1_lbl2_Tabellen->Visible = false;
  frm1_lb2_Tabellen->Parent = frm1_panDBank;
  frm1_lb2_Tabellen->SetBounds(4, 0, 82, 100);
  frm1_lb2_Tabellen->Visible = false;

  frm1_chkDB_Opts = new TCheckListBox(this);
  frm1_chkDB_Opts->Name = "frm1_chkDB_Opts";
  frm1_chkDB_Opts->Parent = frm1_panDBank;
  frm1_chkDB_Opts->SetBounds(374, 34, 262, 40);
  frm1_chkDB_Opts->Items->Add("     Optionen:");
  frm1_chkDB_Opts->Items->Add("Ausführliche Infomeldungen unterdrücken");
  frm1_chkDB_Opts->Visible = false;

  frm1_imgDBEinblenden->OnClick = [this](TObject* s) { frm1_imgDBEinblendenClick(s); };
  frm1_imgDBLoesch->OnClick = [this](TObject* s) { frm1_imgDBLoeschClick(s); };
  frm1_imgDBSichern->OnClick = [this](TObject* s) { frm1_imgDBSichernClick(s); };
  frm1_imgDB_Optionen->OnClick = [this](TObject* s) { frm1_imgDB_OptionenClick(s); };
  frm1_chkDB_Opts->OnClickCheck = [this](TObject* s) { frm1_chkDB_OptsClickCheck(s); };
}

void TForm1::frm1_chkDB_OptsClickCheck(TObject*) {
  const int tag = frm1_chkDB_Opts->Tag;
  frm1_chkDB_Opts->Tag = 0;
  if (frm1_chkDB_Opts->Items->Count < 2) return;
  if (tag == 0) {
    oKeineTexte = frm1_chkDB_Opts->Checked[1];
  } else if (tag == kTagStart) {
    frm1_chkDB_Opts->ItemEnabled[0] = false;  // the header item cannot be checked
    frm1_chkDB_Opts->Checked[1] = oKeineTexte;
  }
}

void TForm1::frm1_imgDBEinblendenClick(TObject*) {
  RunGuarded("TForm1::frm1_imgDBEinblendenClick()", [&] {
    if (frm1_panDBank->Height == 27) {
      frm1_panDBank->Height = ClientHeight - 50;
      frm1_panDBank->Width = ClientWidth - 30;
      EinblendSymbol(frm1_imgDBEinblenden, 33);
    } else {
      frm1_panDBank->Height = 27;
      frm1_panDBank->Width = 400;
      EinblendSymbol(frm1_imgDBEinblenden, 83);
    }
    const int w = frm1_panDBank->Width;
    const int h = frm1_panDBank->Height;
    const bool offen = h > 30;
    frm1_rtf1_Status->Visible = offen;
    frm1_lb2_Tabellen->Visible = offen;
    frm1_lbl2_Tabellen->Visible = offen;
    frm1_pan1_Status->Width = w - 320;
    frm1_pan1_Status->Height = h - 230;
    frm1_lb2_Tabellen->Width = w - 320;
    frm1_lb2_Tabellen->Top = h - 115;
    frm1_lbl2_Tabellen->Top = h - 138;
  });
}

void TForm1::frm1_imgDBLoeschClick(TObject*) { frm1_rtf1_Status->Clear(); }

void TForm1::frm1_imgDB_OptionenClick(TObject*) { frm1_chkDB_Opts->Visible = !frm1_chkDB_Opts->Visible; }

void TForm1::frm1_imgDBSichernClick(TObject*) {
  try {
    Screen->Cursor = crHourGlass;
    const String datei = zTempPfad + Trim(ZeitStempel(9, "")) + " Datenbank Statusmeldungen.rtf";
    frm1_rtf1_Status->Lines->SaveToFile(datei);
    Screen->Cursor = crDefault;
    ShellExecute("open", zTempPfad);
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "TForm1::frm1_imgDBSichernClick()", MB_OK | MB_ICONERROR);
  }
}
