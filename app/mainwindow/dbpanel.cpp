// Main window: the database panel of the start page - collapsing and expanding it, its option
// list, clearing and saving the status log.
#include "app/foundation/timestamp.h"
#include "app/mainwindow/mainform.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"

namespace {

TImage* PanelSymbol(TForm1* f, const char* name, const char* hint, int left) {
  TImage* img = new TImage(f);
  img->Name = name;
  img->Parent = f->frm1_panDBank;
  img->Hint = hint;
  img->ShowHint = true;
  img->SetBounds(left, 3, 20, 20);
  return img;
}

void Symbol(TForm1* f, TImage* img, int index) {
  img->Transparent = true;
  f->frm1_imgSymbole->GetBitmap(index, img->Picture->Bitmap());
}

}  // namespace

void TForm1::DBPanelErzeugen() {
  frm1_panDBank = new TPanel(this);
  frm1_panDBank->Name = "frm1_panDBank";
  frm1_panDBank->Parent = this;
  frm1_panDBank->SetBounds(8, 8, 402, 27);
  frm1_panDBank->Color = RGB(245, 245, 245);
  frm1_panDBank->Caption = "";

  frm1_imgDBEinblenden = PanelSymbol(this, "frm1_imgDBEinblenden", "Erweitertes Panel ein-/ausblenden", 4);
  frm1_imgDBLoesch = PanelSymbol(this, "frm1_imgDBLoesch", "Anzeige löschen", 230);
  frm1_imgDBSichern = PanelSymbol(this, "frm1_imgDBSichern", "Statusanzeige sichern", 254);
  frm1_imgDB_Optionen = PanelSymbol(this, "frm1_imgDB_Optionen", "Optionen einstellen", 278);
  Symbol(this, frm1_imgDBEinblenden, 83);

  frm1_chkDB_Opts = new TCheckListBox(this);
  frm1_chkDB_Opts->Name = "frm1_chkDB_Opts";
  frm1_chkDB_Opts->Parent = frm1_panDBank;
  frm1_chkDB_Opts->SetBounds(4, 30, 260, 40);
  frm1_chkDB_Opts->Items->Add("     Optionen:");
  frm1_chkDB_Opts->Items->Add("Ausführliche Infomeldungen unterdrücken");
  frm1_chkDB_Opts->Visible = false;

  frm1_pan1_Status = new TPanel(this);
  frm1_pan1_Status->Name = "frm1_pan1_Status";
  frm1_pan1_Status->Parent = frm1_panDBank;
  frm1_pan1_Status->SetBounds(4, 75, 82, 10);
  frm1_pan1_Status->Caption = "";
  frm1_rtf1_Status->Parent = frm1_pan1_Status;
  frm1_rtf1_Status->Align = alClient;
  frm1_rtf1_Status->ReadOnly = true;
  frm1_rtf1_Status->ScrollBars = ssBoth;
  frm1_rtf1_Status->WordWrap = false;
  frm1_rtf1_Status->Visible = false;
  frm1_lb2_Tabellen->Parent = frm1_panDBank;
  frm1_lb2_Tabellen->Visible = false;
  frm1_lbl2_Tabellen->Parent = frm1_panDBank;
  frm1_lbl2_Tabellen->Caption = "Tabellen (0):";
  frm1_lbl2_Tabellen->Visible = false;
  frm1_lbl1_Info->Parent = frm1_panDBank;
  frm1_lbl1_Info->Caption = "Keine Verbindung aktiv";
  frm1_lbl1_Info->Font->Color = clRed;
  frm1_pan8_Info->Parent = frm1_panDBank;
  frm1_pan8_Info->Caption = "Mit Doppelklick linke Maustaste jeweils exportieren:";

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
  } else if (tag == 99) {
    frm1_chkDB_Opts->ItemEnabled[0] = false;  // the header item cannot be checked
    frm1_chkDB_Opts->Checked[1] = oKeineTexte;
  }
}

void TForm1::frm1_imgDBEinblendenClick(TObject*) {
  try {
    if (frm1_panDBank->Height == 27) {
      frm1_panDBank->Height = ClientHeight - 50;
      frm1_panDBank->Width = ClientWidth - 30;
      Symbol(this, frm1_imgDBEinblenden, 33);
    } else {
      frm1_panDBank->Height = 27;
      frm1_panDBank->Width = 400;
      Symbol(this, frm1_imgDBEinblenden, 83);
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
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "TForm1::frm1_imgDBEinblendenClick()", MB_OK | MB_ICONERROR);
  }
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
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "TForm1::frm1_imgDBSichernClick()", MB_OK | MB_ICONERROR);
  }
}
