#pragma once
// The database editor's configuration dialog "Konfiguration" (TForm3): the shared dialog's pages
// reduced to the editor's two - its numbered options ("Optionen_DB_Editor.dat") and its users and
// rights. The options stand for the main window's settings (table in konfiguration.cpp).
#include "app/config/konfig/konfig.h"

namespace dbeditor {

inline constexpr const char* kOptionenDatei = "Optionen_DB_Editor.dat";

// The current value text of an editor option: yes/no "-1"/"0", numbers in decimal, texts as they
// are, the HTML and print records field by field (trimmed); "" for a number without a setting.
String EditorOptionWert(int Nummer);
// Applies an entered value: yes/no is yes unless the value reads as no ("0", "False"); option 3
// from a number, 9 for any other text; the records field by field; texts as they are. Numbers
// without a setting change nothing.
void EditorOptionSetzen(int Nummer, const String& Wert);

class TForm3 : public KonfigDialog {
 public:
  explicit TForm3(TComponent* AOwner);

  // The options file, fixed at the start in the local configuration folder.
  String zOptionenDatei;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void frm3_btnK_Optionen_AktuellClick(TObject* Sender);
  void frm3_btnK_Optionen_OKClick(TObject* Sender);
  // The shared users routine (Tag of the button: 99 load, 0 save), the online label prefixed.
  void frm3_btnK_Benutzer_AktuellClick(TObject* Sender);
  void frm3_tabK_KonfigDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);

  // --- Host ---
  GeneralOptions& Konfigoptionen() override;
  // The shared page's current value (its overview and value label): the editor's own options.
  String OptionAktuell(int Nummer) override;
  String OrdnerPrompt() override { return "Bitte Ordner auswählen:"; }
  bool EinstellungsFeldSuchen(const String&, const String&, EinstellungsFeld&) override { return false; }
  int HistorieMax() override { return 0; }
  String& Typliste() override { return typen_; }
  String& Statusliste() override { return status_; }
  void KopfbereichAnordnen() override {}
  void PfadInfoNeu() override {}
  void KundenInfoNeu() override {}
  void BenutzerBeschriften(const String& Text) override;
  bool NeuAnmelden() override;
  void ListeZeigen(int) override {}

 private:
  String typen_, status_;
};

extern TForm3* Form3;

}  // namespace dbeditor
