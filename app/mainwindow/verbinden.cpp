// Main window: the connect command and the connection reset.
#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/datenbank/dbeinstellungen.h"
#include "app/foundation/farben.h"
#include "app/foundation/fortschritt.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/tags.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/win/process.h"

#include <iterator>

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// The database editor is started by a failed connect in debug mode only once per program run.
bool dbEditorGestartet = false;

// Caption of a control that a later part of the window may carry (the tenant labels).
void Beschriften(TForm1* f, const char* name, const String& text) {
  if (auto* c = Element<TControl>(f, name)) c->Caption = text;
}

// The names above, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("verbinden.cpp", {
    Named<TControl>("Form1", "frm1_txt_Mandant"),
    Named<TControl>("Form1", "frm1_lblMandant"),
});
// clang-format on

}  // namespace

void TForm1::frm1_btn1_dbConnectClick(TObject* Sender) {
  try {
    if (auto* c = dynamic_cast<TControl*>(Sender)) c->Tag = 0;
    frm1_rtf1_Status->Clear();
    iDBSymbol = 73;

    const String prog = IncludeTrailingPathDelimiter(zProgPfad.empty() ? ProgramFolder() : zProgPfad);
    const String kunde = zKundePfad.empty() ? prog + "Kunde/" : zKundePfad;
    DBEinstellungenLesen(kunde + "kunde_db_editor.ini", "velorin_6", CatchErrorZeile());

    frm1_panDBank->Color = farbe::kKornblau;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();

    // The settings in the status log; the password is never written.
    DBEinstellungenZeigen(frm1_rtf1_Status);

    // The database is the current tenant.
    zMandant = zDBName;
    Beschriften(this, "frm1_txt_Mandant", zMandant);
    Beschriften(this, "frm1_lblMandant", "Mandant: " + zMandant);
    frm1_lblMdtInfo->Caption = "Mandant: " + zMandant;
    frm1_lblMdtInfo->Hint = "Aktuelle Datenbank: " + zMandant;
    frm1_lblMdtInfo->ShowHint = true;

    String zustand;
    if (DB_Connect(1, 0, "")) {
      zustand = kVerbunden;
      frm1_panDBank->Color = farbe::kBlassblau;
      frm1_lbl1_Info->Font->Color = clGreen;
    } else {
      if (oDebug && !dbEditorGestartet) {
        dbEditorGestartet = true;
        SpawnRequest editor;
        editor.Argv = {prog + "Ternwick_DB_Editor"};
        GetLauncher().Spawn(editor);
      }
      oCatchError = true;
      zustand = kNichtVerbunden;
      frm1_panDBank->Color = farbe::kKornblau;
      frm1_lbl1_Info->Font->Color = clWhite;
    }

    Screen->Cursor = crDefault;
    Application->ProcessMessages();
    frm1_stbStatus->Panels->Items[kPanelVerbindung]->Text = zustand;
    frm1_stbStatus->Repaint();
    frm1_rtfInfoPfadeMouseDown(frm1_rtfInfoPfade, mbMiddle, TShiftState(), 0, 0);
  } catch (vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "TForm1::frm1_btn1_dbConnectClick()", MB_OK | MB_ICONERROR);
  } catch (...) {
    Screen->Cursor = crDefault;
    Application->MessageBox("", "TForm1::frm1_btn1_dbConnectClick()", MB_OK | MB_ICONERROR);
  }
}

void TForm1::frm1_MenuDB_DBResetClick(TObject*) { DB_ConnectReset(1, frm1_btn1_dbConnect); }
