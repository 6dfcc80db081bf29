#pragma once
// The database editor's main window TForm1: the state and controls its database layer, record
// dialog, exports, pages and client registry work on. It is the editor's program window and offers
// the exports their host (export, HTML and record-dialog settings). The tabs, menus and the start
// sequence around these controls are built on it by the editor's program start.
#include "app/foundation/programwindow.h"
#include "app/objects/state/general.h"
#include "app/reports/host.h"
#include "platform/vcl/forms/vcl.h"

class TImageList;
class TListBox;
class TMainMenu;
class TMemo;
class TMenuItem;
class TPanel;
class TProgressBar;
class TRichEdit;
class TStatusBar;
class TStringGrid;

namespace dbeditor {

class TForm1 : public TForm, public ProgramWindow, public BerichtHost, public GeneralOptions {
 public:
  explicit TForm1(TComponent* Owner);
  ~TForm1() override;

  // --- Program window and the exports' host ---------------------------------------------------
  TForm* Window() override { return this; }
  TRichEdit* StatusLog() override { return frm1_rtf1_Status; }
  TStatusBar* StatusBar() override { return frm1_stbStatus; }
  ConnectControls Connect() override;
  TImageList* Symbols() override { return frm1_imgSymbole; }
  TOpenDialog* FileDialog() override { return nullptr; }
  void ConnectCommand() override { frm1_btn2_dbConnectClick(nullptr); }
  bool AskLogin(String&, String&) override { return false; }
  String OnlineSince() override { return String(); }  // the editor keeps no online time
  bool ObserverMode() override { return false; }      // nor an observer mode
  String ComputerCaption() override;
  bool Connected() override;
  GeneralOptions& Allgemeinoptionen() override { return *this; }
  int ExportRecht() override { return 55; }
  bool NullFelderExport(TStringGrid* Grid) override;
  bool SortiertDatumUndProzent() override { return false; }  // every sort key is text

  // --- Program facts and settings ---------------------------------------------------------------
  String zVersion = "1.29.2106";
  // The client names of the client registry (the program window's zClientNamen).
  String& zClientListe = zClientNamen;
  bool oEinstellungKeineTexte = false;  // [Datenbank] KeineTexte as read, written back on closing

  // Reads the database settings of kunde_db_editor.ini in the Kunde folder of zProgPfad into the
  // connection state ([Datenbank], [SQL]).
  void DatenbankEinstellungenLesen();

  // --- Controls -----------------------------------------------------------------------------------
  TRichEdit* frm1_rtf1_Status;
  TRichEdit* frm1_rtf4_Status;
  TStatusBar* frm1_stbStatus;
  TProgressBar* frm1_proBalken;
  TMainMenu* frm1_MainMenu;
  TMenuItem* frm1_MenuDB;
  TMenuItem* frm1_MenuDB_DBConnect;
  TButton* frm1_btn2_dbConnect;
  TButton* frm1_btn6_Aktuell;
  TPanel* frm1_pan6_Info;
  TStringGrid* frm1_grd6_Inhalt;
  TListBox* frm1_lb6_Felder;
  TListBox* frm1_lb7_Felder;
  TMemo* frm1_memHTML;
  TRichEdit* frm1_rtfPseudo;
  TImageList* frm1_imgSymbole;

  // --- Handlers -------------------------------------------------------------------------------------
  // Toggles the main connection with the stored settings (opens it when closed, closes it when open).
  void frm1_btn2_dbConnectClick(TObject* Sender);
  // Reads the records tab's table (the hint of frm1_pan6_Info) again: the field list and the grid.
  void frm1_btn6_AktuellClick(TObject* Sender);
  // Opens the record dialog on the marked row of the records grid.
  void frm1_img6_BearbeitenClick(TObject* Sender);
};

extern TForm1* Form1;

}  // namespace dbeditor
