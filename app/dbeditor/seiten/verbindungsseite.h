#pragma once
// The connection page "Konfiguration" of the database editor: the connection settings, their
// take-over into the settings file, the connect command, the server's database list, the connected
// database's table list and connection profiles (text files of ten lines in the profile folder).
#include "platform/vcl/core/types.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TObject;

namespace dbeditor {

// The scrambler key of the password line of a profile (another key than the settings file's; its
// shifts keep a scrambled password free of NUL, CR and LF).
inline constexpr int kCodiererProfil = 0xF4;

// The lines of a profile file.
inline constexpr int kProfilZeilen = 10;

// One connection profile as its ten lines hold it.
struct Verbindungsprofil {
  String Art = "MySQL";
  String Host, Datenbank;
  bool LoginManu = false, Compress = false, StartProg = true, Encrypted = false;
  String Benutzer, Passwort, Hochkomma;
  bool operator==(const Verbindungsprofil&) const = default;
};

// The file text of a profile: ten lines ended by CR LF, flags "-1" / "0", user, password and quote
// trimmed, the password scrambled under the profile key.
String ProfilText(const Verbindungsprofil& Profil);
// A profile read back from its file text (missing lines are empty; a yes/no line that reads as
// neither gives its default: yes for line 5, no for lines 3, 4 and 6).
Verbindungsprofil ProfilLesen(const String& Text);
// A yes/no line: any number but 0 and "true" are yes, "0" and "false" no (any case); other texts
// give Standard.
bool ProfilJaNein(const String& Zeile, bool Standard);

// The password check of the take-over: both entries trimmed, at least 4 characters and equal.
bool PasswortGueltig(const String& Passwort1, const String& Passwort2);

// The example under the quote chooser.
String HochkommaBeispiel(const String& Hochkomma);

class TForm1;

class VerbindungsSeite {
 public:
  // Builds the page's controls on the main window's tab (owned by the window, found by name).
  explicit VerbindungsSeite(TForm1& Fenster);

  TComboBox *frm1_cb2_Datenbank{}, *frm1_cb2_Hochkomma{};
  TEdit *frm1_ed2_Hostname{}, *frm1_ed2_Benutzer{}, *frm1_ed2_Passwort1{}, *frm1_ed2_Passwort2{};
  TCheckBox *frm1_chk2_Start{}, *frm1_chk2_Compress{}, *frm1_chk2_Login{}, *frm1_chk2_Encrypted{},
      *frm1_chk2_Passwort{};
  TLabel *frm1_lbl2_Hochkomma{}, *frm1_lbl2_Hinweis{}, *frm1_lbl2_DBanken{}, *frm1_lbl2_Tabellen{};
  TButton *frm1_btn2_OK{}, *frm1_btn2_DBank{};
  TImage *frm1_img2_Connect{}, *frm1_img2_DBReset{}, *frm1_img2_ProfilSichern{}, *frm1_img2_ProfilLaden{},
      *frm1_img2_Hilfe{}, *frm1_img1_InstallMySQL{}, *frm1_img2_DBsLesen{}, *frm1_img2_ExportDB{}, *frm1_img2_ExportT{};
  TListBox* frm1_lb2_DBanken{};
  // The settings in force shown in the page's controls ("Angaben übernehmen" disabled).
  void VerbindungZeigen();
  void frm1_cb2_DatenbankChange(TObject* Sender);
  void frm1_cb2_HochkommaChange(TObject* Sender);
  void frm1_chk2_PasswortClick(TObject* Sender);
  void frm1_btn2_OKClick(TObject* Sender);
  void frm1_btn2_DBankClick(TObject* Sender);
  void frm1_img2_DBsLesenClick(TObject* Sender);
  void frm1_lb2_DBankenDblClick(TObject* Sender);
  void frm1_img2_ExportDBClick(TObject* Sender);
  void frm1_img2_ExportTClick(TObject* Sender);
  void frm1_img2_HilfeClick(TObject* Sender);
  void frm1_img2_ProfilSichernClick(TObject* Sender);
  // Tag of frm1_img2_ProfilLaden: 0 asks for the file, 1 takes it from the command line.
  void frm1_img2_ProfilLadenClick(TObject* Sender);

 private:
  TForm1& f_;
};

}  // namespace dbeditor
