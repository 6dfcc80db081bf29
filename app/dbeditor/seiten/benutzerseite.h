#pragma once
// The "DB Benutzer" page of the database editor: the server's accounts (user name and host) read
// from its user table over the second connection. The page only reads; the stored password hash is
// never selected.
#include "platform/vcl/core/types.h"
#include "platform/vcl/forms/grids.h"

class TButton;
class TCheckListBox;
class TEdit;
class TImage;
class TLabel;
class TObject;
class TPanel;
class TStringGrid;

namespace dbeditor {

// The title record of the account grid.
inline constexpr const char* kBenutzerTitel = "|Nr.|Benutzername|Host|Password|?|?|";

// The statement that reads the accounts of Tabelle in Datenbank: user name and host only, both names
// in backticks. "" when a name is no valid name (1 to 64 characters, no NUL, no blank at the end).
String SqlBenutzerLesen(const String& Datenbank, const String& Tabelle);

class TForm1;

class BenutzerSeite {
 public:
  // Builds the page's controls on the main window's tab (owned by the window, found by name).
  explicit BenutzerSeite(TForm1& Fenster);

  TEdit *frm1_ed8_Datenbank{}, *frm1_ed8_Tabelle{};
  TButton *frm1_btn8_Standard{}, *frm1_btn8_Auslesen{};
  TLabel* frm1_lbl8_Titel{};
  TStringGrid* frm1_grd8_Benutzer{};
  TImage *frm1_img8_Optionen{}, *frm1_img8_Export{}, *frm1_img8_Schere{}, *frm1_img8_Hilfe{};
  TCheckListBox* frm1_clb8_Optionen{};
  TPanel* frm1_pan8_Info{};
  void frm1_btn8_AuslesenClick(TObject* Sender);
  void frm1_btn8_StandardClick(TObject* Sender);
  void frm1_img8_OptionenClick(TObject* Sender);
  void frm1_clb8_OptionenClickCheck(TObject* Sender);
  void frm1_grd8_BenutzerDrawCell(TObject* Sender, int ACol, int ARow, TRect& Rect, TGridDrawState State);
  void frm1_img8_ExportClick(TObject* Sender);
  void frm1_img8_SchereClick(TObject* Sender);
  void frm1_img8_HilfeClick(TObject* Sender);

 private:
  TForm1& f_;
};

}  // namespace dbeditor
