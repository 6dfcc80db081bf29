#pragma once
// The setup wizard, the one window of Setup_KX6: presents the software its list file names, lets
// the user choose links and the installation folder, decides between installation and update,
// carries out the list file and shows the log of the run.
#include <memory>

#include "common/zielordner.h"
#include "platform/vcl/forms/vcl.h"

class TPageControl;
class TTabSheet;
class TRichEdit;
class TProgressBar;
class TComboBox;

namespace setupkx6 {

inline constexpr const char* kSetupCaption = "Setup KX6 - Ternwick";
inline constexpr const char* kSetupVersion = "1.12.3011";

// Colours of the target field and the legend.
inline constexpr TColor kHellgruen = 0x0055FF55;
inline constexpr TColor kHellrot = 0x005555FF;

// The list file: its lines and the header values read from them.
struct SetupListe {
  String suffix;  // "_kx6" or ""
  String datei;   // setup folder + "setup" + suffix + ".inf"
  std::unique_ptr<TStringList> zeilen;
  String software;             // line 1 field 2
  String beschreibung;         // line 1 field 3
  String datum;                // line 2 field 2
  String internet;             // line 3 field 2
  String email;                // line 3 field 3
  String hilfeDatei;           // line 4 field 2
  String themenDatei;          // line 4 field 3
  String hilfeThema;           // line 4 field 4
  bool ordnerOeffnen = false;  // line 5 field 3 = 1
};

// "_kx6" when the setup folder holds the main program's file (any letter case), else "".
String SetupSuffix(const String& setupOrdner);
// Reads the list file's header from its lines.
void KopfLesen(SetupListe& liste);
// The software name with blanks as "_": the default folder name and the program file's name.
String ProgrammName(const String& software);
// A relative path of the list file made a path below its folder: "\" becomes "/"; false for an
// absolute path, a drive letter or a ".." part.
bool RelativerPfad(const String& feld, String& pfad);

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);
  ~TForm1() override;

  TPageControl* frm1_tabReiter;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet3;
  TTabSheet* TabSheet4;
  TTabSheet* TabSheet5;
  TButton* frm1_btnInstall;
  TButton* frm1_btnHilfe;
  TButton* frm1_btnInfo;
  TButton* frm1_btnAbbrechen;
  TPopupMenu* frm1_popMenu1;
  TMenuItem* frm1_popInternet;
  TMenuItem* frm1_popEmail;
  TMenuItem* frm1_popInformation;
  // Information
  TLabel* frm1_1_lblSoftware;
  TLabel* frm1_1_lblSoftInfo;
  TLabel* frm1_1_lblInternet;
  TButton* frm1_1_btnWeiter;
  // Links
  TCheckBox* frm1_3_chkDesktop1;
  TCheckBox* frm1_3_chkDesktop2;
  TCheckBox* frm1_3_chkDesktop3;
  TComboBox* frm1_3_cbProgramme;
  TMemo* frm1_3_memHinweis;
  TButton* frm1_3_btnWeiter;
  // Installation
  TRadioButton* frm1_4_optInstall;
  TRadioButton* frm1_4_optUpdate;
  TLabel* frm1_4_lblStrich1;
  TLabel* frm1_4_lblStrich2;
  TEdit* frm1_4_edZielpfad;
  TImage* frm1_4_imgAuswahl;
  TButton* frm1_4_btnWeiter;
  // Übersicht
  TImage* frm1_5_imgEditor;
  TRichEdit* frm1_5_rtfInfo;
  TProgressBar* frm1_5_proBalken;
  TButton* frm1_5_btnZurueck;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void frm1_1_btnWeiterClick(TObject* Sender);
  void frm1_3_btnWeiterClick(TObject* Sender);
  void frm1_4_btnWeiterClick(TObject* Sender);
  void frm1_5_btnZurueckClick(TObject* Sender);
  void TabSheetShow(TObject* Sender);
  void frm1_3_chkDesktop2Click(TObject* Sender);
  void frm1_4_edZielpfadChange(TObject* Sender);
  void frm1_4_optInstallClick(TObject* Sender);
  void frm1_4_imgAuswahlClick(TObject* Sender);
  void frm1_btnInstallClick(TObject* Sender);
  void frm1_5_imgEditorClick(TObject* Sender);
  void frm1_1_lblInternetClick(TObject* Sender);
  void frm1_btnHilfeClick(TObject* Sender);
  void frm1_btnInfoClick(TObject* Sender);
  void frm1_btnAbbrechenClick(TObject* Sender);
  void frm1_popEmailClick(TObject* Sender);
  void frm1_popInformationClick(TObject* Sender);

  // Program state.
  SetupListe liste;
  String setupOrdner;
  bool oEntwickler = false;
  // "NOT OK" lines of the last run.
  int iFehler = 0;

  // One line in the log's colour (Arial 8).
  void Protokoll(TColor farbe, const String& text);

 private:
  bool gezeigt_ = false;
  // The target folder of the running install run: every path of the list file is reached from it
  // without following a link.
  std::unique_ptr<zielordner::Ziel> zielOrdner_;
  // The install run's parts (installation.cpp).
  const zielordner::Ziel& ZielOrdner();
  void ZeileAusfuehren(int nr, bool update, String& status);
  void Kopieren(const String& quelle, const String& relativ, String& status, bool einzeln);
  // Writes one key into the INI file `relativ` below the target; false with the reason in `grund`
  // when a link is in its way (any other failure raises, as the INI file itself would).
  bool IniSchreiben(const String& relativ, const String& sektion, const String& schluessel, const String& wert,
                    String& grund);
  void Link(int art, const String& feld2, const String& feld3, const String& feld4, String& status);
  void Starten(const String& feld2, String& status);
  void LaufBeenden();
};

extern TForm1* Form1;

// The setup's program start: title, the window, the loop.
int SetupStart();

}  // namespace setupkx6
