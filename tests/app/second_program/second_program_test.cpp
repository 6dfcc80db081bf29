// The least program beside Velorin_6: its own main window TForm1 (in a namespace of its own) over
// the program window, its own TForm3 and TForm4 over the shared configuration and login dialogs. It
// opens the configuration dialog, logs in, writes a journal line and exports a grid to CSV, the
// way the scanner and the database editor start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/config/anmeldung/anmeldung.h"
#include "app/config/konfig/konfig.h"
#include "app/foundation/clienten.h"
#include "app/foundation/pipe.h"
#include "app/foundation/programwindow.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zustand/allgemeineoptionen.h"
#include "app/reports/exporttext.h"
#include "app/reports/journal.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/vcl.h"
#include "platform/vcl/graphics/symbols.h"
#include "platform/win/process.h"
#include "platform/win/system.h"
#include "support/kopflos_fixture.h"

namespace zweitprogramm {

// The program's main window: a status log, a journal pane, a status bar and a grid to export.
class TForm1 : public TForm, public ProgramWindow {
 public:
  explicit TForm1(TComponent* owner) : TForm(owner) {
    Name = "Form1";
    SetBounds(0, 0, 640, 480);
    frm1_rtf1_Status = Neu<TRichEdit>("frm1_rtf1_Status");
    frm1_rtfInfoLog = Neu<TRichEdit>("frm1_rtfInfoLog");
    frm1_stbStatus = Neu<TStatusBar>("frm1_stbStatus");
    for (int i = 0; i < 6; ++i) frm1_stbStatus->Panels->Add();
    frm1_grdListe = Neu<TStringGrid>("frm1_grdListe");
    frm1_lblBenutzer = Neu<TLabel>("frm1_lblBenutzer");
    frm1_dlgEinladen = new TOpenDialog(this);
    RegisterProgramWindow(this);
  }
  ~TForm1() override { UnregisterProgramWindow(this); }

  TForm* Window() override { return this; }
  String RechtName(int) override { return String(); }
  TRichEdit* StatusLog() override { return frm1_rtf1_Status; }
  TStatusBar* StatusBar() override { return frm1_stbStatus; }
  ConnectControls Connect() override { return {}; }
  TImageList* Symbols() override { return MainSymbols(); }
  TOpenDialog* FileDialog() override { return frm1_dlgEinladen; }
  void ConnectCommand() override {}
  bool AskLogin(String&, String&) override { return false; }
  String OnlineSince() override { return "seit 08:00"; }
  bool ObserverMode() override { return false; }
  String ComputerCaption() override { return "pc-zweit"; }
  bool Connected() override { return false; }

  TRichEdit* frm1_rtf1_Status;
  TRichEdit* frm1_rtfInfoLog;
  TStatusBar* frm1_stbStatus;
  TStringGrid* frm1_grdListe;
  TLabel* frm1_lblBenutzer;
  TOpenDialog* frm1_dlgEinladen;
  GeneralOptions optionen;  // what this program keeps of the options the configuration pages show
  String typen, status;

 private:
  template <class T>
  T* Neu(const char* name) {
    T* c = new T(this);
    c->Name = name;
    c->Parent = this;
    return c;
  }
};
TForm1* Form1 = nullptr;

// The program's configuration dialog: the shared pages over this program's window.
class TForm3 : public KonfigDialog {
 public:
  explicit TForm3(TComponent* owner) : KonfigDialog(owner) {}
  GeneralOptions& Konfigoptionen() override { return Form1->optionen; }
  bool EinstellungsFeldSuchen(const String&, const String&, EinstellungsFeld&) override { return false; }
  int HistorieMax() override { return 0; }
  String& Typliste() override { return Form1->typen; }
  String& Statusliste() override { return Form1->status; }
  void KopfbereichAnordnen() override {}
  void PfadInfoNeu() override {}
  void KundenInfoNeu() override {}
  void BenutzerBeschriften(const String& Text) override { Form1->frm1_lblBenutzer->Caption = Text; }
  bool NeuAnmelden() override { return false; }
  void ListeZeigen(int) override {}
};
TForm3* Form3 = nullptr;

// The program's login: the shared dialog; a cancelled login would end this program.
class TForm4 : public AnmeldeDialog {
 public:
  explicit TForm4(TComponent* owner) : AnmeldeDialog(owner) {}
  bool abgebrochen = false;

 protected:
  void AngemeldetZeigen(const String& Beschriftung) override { Form1->frm1_lblBenutzer->Caption = Beschriftung; }
  void AnmeldungAbgebrochen() override { abgebrochen = true; }
  void DebugUmschalten() override { Form1->oDebug = !Form1->oDebug; }
};
TForm4* Form4 = nullptr;

}  // namespace zweitprogramm

namespace {

using zweitprogramm::Form1;
using zweitprogramm::Form3;
using zweitprogramm::Form4;

class SecondProgram : public KopflosTest<> {
 protected:
  void SetUp() override {
    KopflosTest::SetUp();
    SetComputerNameProvider([] { return String("pc-zweit"); });
    TestordnerAnlegen("second_program", {"Konfig", "Temp", "Berichte"});
    Application->CreateForm(Form1);
    const String wurzel = dir.string() + "/";
    Form1->zKonfigPfad = wurzel + "Konfig/";
    Form1->zTempPfad = wurzel + "Temp/";
    Form1->zBerichtePfad = wurzel + "Berichte/";
    Form1->zKundeIni = wurzel + "Konfig/kunde.ini";
    Form1->zProgTitel = "Zweitprogramm";
    Form1->zVersionen = "|0.1|";
    // Every right; the user list holds the one user who logs in.
    Form1->zAktBenutzer = "|Zweit||" + String(100, '1') + "|||";
    Form1->frm1_slBenutzer = new TStringList;
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
  }
  void TearDown() override {
    delete Form4;
    delete Form3;
    delete Form1->frm1_slBenutzer;
    delete Form1;
    Form4 = nullptr, Form3 = nullptr, Form1 = nullptr;
    SetComputerNameProvider(nullptr);
    KopflosTest::TearDown();
  }
};

TEST_F(SecondProgram, RunsTheSharedDialogsJournalAndExportOverItsOwnWindow) {
  ASSERT_EQ(Program(), Form1);

  // The configuration dialog opens on the users page over this program's window and closes.
  Form3->Tag = 1;
  Form3->frm3_tabK_Konfig->Tag = 2;
  bool gezeigt = false;
  Headless()->SetModalDriver("Form3", [&](TCustomForm* f) {
    gezeigt = f == Form3 && Form3->frm3_tabK_Konfig->ActivePageIndex == 1;
    Headless()->Click(Form3->frm3_btnBeenden);
  });
  Form3->ShowModal();
  EXPECT_TRUE(gezeigt);
  EXPECT_EQ(Konfighost(), static_cast<KonfigHost*>(Form3));

  // The login finds the user in the program's user file and shows the user on its window.
  TStringList datei;
  datei.Add(Codierer(2, kCodiererBenutzer, "|Zweit|passwort1|" + String(100, '1') + "|||"));
  datei.SaveToFile(Form1->zKonfigPfad + "benutzer.ini");
  Form1->frm1_slBenutzer->LoadFromFile(Form1->zKonfigPfad + "benutzer.ini");
  Headless()->SetModalDriver("Form4", [](TCustomForm*) {
    Headless()->Type(Form4->frm4_edName, "Zweit");
    Headless()->Type(Form4->frm4_edPasswort1, "passwort1");
    Headless()->Click(Form4->frm4_btnOK);
  });
  Form4->frm4_btnOK->Tag = 0;
  Form4->ShowModal();
  EXPECT_FALSE(Form4->abgebrochen);
  EXPECT_EQ(Form1->frm1_lblBenutzer->Caption(), "Benutzer: Zweit (ID: 1)");
  EXPECT_EQ(DateiPipe(1, 1, Form1->zAktBenutzer, "!!"), "Zweit");

  // A journal line goes into the topic file and the program's journal pane.
  EXPECT_FALSE(BerichtFunktion(3, 1, "Zweitprogramm gestartet"));  // no database: not stored there
  const String bericht = LoadFileData(Form1->zBerichtePfad + BerichtDatei(1));
  EXPECT_NE(bericht.find("User: Zweit   Zweitprogramm gestartet"), String::npos);
  EXPECT_NE(Form1->frm1_rtfInfoLog->Lines->Text().find("Zweitprogramm gestartet"), String::npos);

  // The grid goes to a ";"-separated file through the shared export.
  TStringGrid* g = Form1->frm1_grdListe;
  g->ColCount = 2;
  g->RowCount = 3;
  g->Rows[0]->CommaText = "Name,Adresse";
  g->Rows[1]->CommaText = "Drucker,10.0.0.7";
  g->Rows[2]->CommaText = "\"PC; 2\",10.0.0.8";
  const String text = Exportieren(8, 11, 0, "Geräte", "", g);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(LoadFileData(text), "Name;Adresse\r\nDrucker;10.0.0.7\r\n\"PC; 2\";10.0.0.8\r\n");
  EXPECT_TRUE(Headless()->Failures.empty());
}

}  // namespace
