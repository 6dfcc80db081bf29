#pragma once
// The previous release's symbol panels: below the main tool bar, one strip of picture buttons for
// the group of commands the mouse is over (devices, tenants, racks, networks, tools, help,
// configuration); each picture runs one of the main window's commands by its name. [Anzeige]
// Symbolpanel of kunde.ini (option 28) switches the strips off.
#include <vector>

#include "platform/vcl/forms/vcl.h"

class TPanel;
class TToolButton;

namespace velorin6 {
class TForm1;
}

namespace velorin5 {

inline constexpr const char* kTitel = "Velorin 5";
inline constexpr const char* kOptionenDatei = "Optionen_KX5.dat";
inline constexpr int kSymbolpanelOption = 28;

// Panel codes (the Tag of the tool button frm1_symGeraet): -1 hides every panel.
enum Panelcode {
  kKeins = -1,
  kGeraete = 0,
  kMandanten = 1,
  kSchraenke = 3,
  kNetze = 4,
  kTools = 5,
  kHilfe = 6,
  kKonfig = 7
};

// One picture of a panel: its name, hint, the main window command its click runs and the number of
// the symbol it shows (the program's symbol list): the symbol the main window shows for that
// command (its tool bar, function menus and pictures), else the list's symbol of that meaning.
struct Symbol {
  const char* name;
  const char* hint;
  const char* befehl;
  int symbol;
};

// The seven panels on the main window and their handlers. Owned by the main window.
class TSymbolpanels : public TComponent {
 public:
  explicit TSymbolpanels(velorin6::TForm1* form);
  ~TSymbolpanels() override;

  TPanel* frm1_panSymboleG;
  TPanel* frm1_panSymboleM;
  TPanel* frm1_panSymboleS;
  TPanel* frm1_panSymboleN;
  TPanel* frm1_panSymboleT;
  TPanel* frm1_panSymboleH;
  TPanel* frm1_panSymboleK;
  // The main window's copy of [Anzeige] Symbolpanel.
  bool oSymbolpanel = true;

  // The switcher: shows the panel of the code in the Tag of frm1_symGeraet and sets it back to 0.
  void frm1_symGeraetMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_symMandantMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_symSchrankMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_symNetzMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_symSchlossMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_symHilfeMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_symKonfigMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void frm1_symExportMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  // The main page changed: start page help, tenants, devices, racks.
  void frm1_tabAuswahlChange(TObject* Sender);

  // Top and height of every panel and the areas below them; with `links` also the left edges.
  void Platzieren(bool links);
  // Option 28 entered: the setting, the places again, the window's resize and repaint.
  void SymbolpanelSetzen(const String& wert);

  TPanel* Panel(int code) const;
  // The panel that is shown, nullptr for none.
  TPanel* Sichtbar() const;
  // The picture `name` of a panel (for tests and the screen).
  TControl* Bild(const char* name) const;

 private:
  velorin6::TForm1& f_;
  // The places of the areas below the strip as the main window lays them out (taken at the first
  // placing); the strip moves them down by its height and gap.
  struct Bereich {
    TControl* control;
    int oben;
  };
  std::vector<Bereich> bereiche_;
  TToolButton* Knopf(const char* name) const;
  // The tool buttons "Templates" and "AK Editor" in their places on the main tool bar.
  void KnoepfeErgaenzen();
  int Code() const;
  void CodeSetzen(int code);
  // Sets the code and runs the switcher, as each group's handler does.
  void Waehlen(int code, TObject* Sender, TShiftState Shift, int X, int Y);
  void PanelBauen(TPanel*& panel, const char* name, TColor farbe, const Symbol* symbole, int anzahl);
};

// The panels of the main window once they exist, else nullptr.
TSymbolpanels* Symbolpanels();

// The previous release's additions to the created forms: the panels, the options file and option 28.
void SymbolpanelsAnlegen();

}  // namespace velorin5
