#pragma once
// The program window: what the foundation needs of a program's main window. The shared state
// (connection, folders and options, users, object type) is inherited as plain fields; controls and
// commands come through the functions below. Each program's main window implements it and
// registers itself for its lifetime; the foundation reaches it through Program() and never names a
// window class, so every program of the system links the same foundation.
#include "app/foundation/zustand/benutzer.h"
#include "app/foundation/zustand/objekttyp.h"
#include "app/foundation/zustand/ordner.h"
#include "app/foundation/zustand/verbindung.h"
#include "platform/vcl/core/types.h"

class TButton;
class TEdit;
class TForm;
class TImage;
class TImageList;
class TLabel;
class TListBox;
class TMenuItem;
class TOpenDialog;
class TPanel;
class TRichEdit;
class TStatusBar;

// The controls that show the state of the main connection; a program without one of them leaves it
// nullptr.
struct ConnectControls {
  TLabel* Info = nullptr;            // "DB Verbindung aktiv - ..." in green, red otherwise
  TButton* Buttons[2] = {};          // the connect buttons: caption and Enabled follow the state
  TImage* Symbol = nullptr;          // the connection symbol of the symbol list
  TMenuItem* MenuConnect = nullptr;  // its ImageIndex is the connection symbol
  TMenuItem* MenuReset = nullptr;    // enabled while connected
  TImage* Reset = nullptr;           // visible while connected
  TListBox* Tables = nullptr;        // the tables of the tenant database
  TLabel* TablesTitle = nullptr;     // "Tabellen (n):"
  TEdit* DatabaseName = nullptr;     // the database name after a connect
  TPanel* ServerInfo = nullptr;      // state of the second connection (server users)
};

// A box the data code reports (a failure, a debug line): its text and either a message box's
// caption and flags or, as `Nachricht`, ShowMessage's box under the program's title. The data code
// decides what is shown and when; the program window shows it.
struct Datenmeldung {
  String Text;
  String Titel;
  int Flags = 0;
  bool Nachricht = false;
  // The warning box of a failure: OK and the warning symbol.
  static Datenmeldung Warnung(const String& Text, const String& Titel);
  // ShowMessage's box.
  static Datenmeldung Hinweis(const String& Text);
};

class ProgramWindow : public ConnectionState, public FolderState, public UserState, public ObjectTypeState {
 public:
  // The window itself: its position, the owner of popup menus, controls looked up by name.
  virtual TForm* Window() = 0;
  // The status log every function writes its lines into.
  virtual TRichEdit* StatusLog() = 0;
  // The status bar; panel 0 takes short status texts.
  virtual TStatusBar* StatusBar() = 0;
  virtual ConnectControls Connect() = 0;
  // The program's symbol list (menus, connection symbol).
  virtual TImageList* Symbols() = 0;
  // The file dialog of the file choice (AuswahlOrdnerFile, dialoghilfen.h).
  virtual TOpenDialog* FileDialog() = 0;
  // Runs the program's connect command (a reconnect when the connection was lost).
  virtual void ConnectCommand() = 0;
  // The login prompt of the main connection: asks for user and password; true with the entries on OK.
  virtual bool AskLogin(String& User, String& Password) = 0;
  // What the client file records of this workstation: the time the program went online, whether
  // observer mode is on, and the computer name the window shows.
  virtual String OnlineSince() = 0;
  virtual bool ObserverMode() = 0;
  virtual String ComputerCaption() = 0;
  // The main connection is up as far as the program has shown it (the journal writes to the
  // database only then).
  virtual bool Connected() = 0;
  // Gives a menu item built at run time the program's menu painter (a window without one leaves the
  // item to draw itself).
  virtual void MenuPainter(TMenuItem* Item) { (void)Item; }
  // Paints the program's tool bar again (its buttons follow options, modes and open dialogs); a
  // window without one does nothing.
  virtual void RepaintToolBar() {}
  // Whether the row sort (GridFunktionen mode 20) orders date and percentage keys by their value;
  // a program that compares every key as text says no.
  virtual bool SortiertDatumUndProzent() { return true; }
  // The name of a user file of this program's own in the configuration folder, taken instead of the
  // shared "benutzer.ini" while it exists; "" for a program that has none.
  virtual String EigeneBenutzerdatei() { return ""; }
  // The name of right n as the program's rights list shows it, for the refusal of a right check;
  // empty when the program names none (the check then says "<" + n + " unbekannt?>").
  virtual String RechtName(int n) = 0;
  // The place (from 0) in a rights text that holds right n: the program's configuration dialog
  // writes its rights list there.
  virtual int RechtStelle(int n) { return n - 1; }
  // Shows a box the data code reports and gives its answer (IDOK for ShowMessage's box). Every
  // program shows it as the platform's box, at the moment the data code reports it.
  virtual int MeldungZeigen(const Datenmeldung& m);

 protected:
  ProgramWindow() = default;
  ~ProgramWindow() = default;
};

// The answer to a change asked for while observer mode is on: the full text with the way out of
// it, and the short text the patch ranges and the target panel show.
inline constexpr const char* kBeobachterText =
    "Sie befinden sich im Beobachtermodus. Es können keine Daten geändert werden.\r\r"
    "Zum deaktivieren benutzen Sie in der Symbolleiste das Symbol 'Beobachter'.";
inline constexpr const char* kBeobachterKurz =
    "Sie befinden sich im Beobachtermodus. Es können keine Daten geändert werden.";

// The registered program window, nullptr when none exists.
ProgramWindow* Program();
// Reports a box of the data code through the registered program window (without one, the box is
// shown as the program window shows it).
int DatenMelden(const Datenmeldung& m);
// A program window registers itself when it is created; Unregister forgets it only when it is the
// registered one.
void RegisterProgramWindow(ProgramWindow* Window);
void UnregisterProgramWindow(ProgramWindow* Window);
// Counts every change of the registered window (from 1), so that a cast of it can be kept.
unsigned ProgramWindowGeneration();

// The registered program window as a subsystem's host interface H: what a subsystem needs of one
// program's main window beyond the program window (the window implements it). nullptr when no
// window is registered or the program's window does not implement H. The cast is made once per
// registered window.
template <class H>
H* ProgramAls() {
  static thread_local unsigned generation = 0;
  static thread_local H* host = nullptr;
  if (const unsigned g = ProgramWindowGeneration(); g != generation) {
    generation = g;
    host = dynamic_cast<H*>(Program());
  }
  return host;
}
