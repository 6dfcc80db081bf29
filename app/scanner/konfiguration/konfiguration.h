#pragma once
// The scanner's configuration dialog "Konfiguration" (TForm3): the shared dialog's pages reduced to
// what the scanner shows - its numbered options and its users and rights as tabs, the address page
// without a tab for the record dialog's address pick (a sample address, nothing stored). The
// scanner's options stand for its main window's settings (table in konfiguration.cpp).
#include "app/config/konfig/konfig.h"

namespace scanner {

// The option file of the scanner in its configuration folder.
inline constexpr const char* kOptionenDatei = "Optionen_Zarazuderud.dat";

// The current value text of a scanner option: yes/no "-1"/"0", numbers in decimal, texts as they
// are, the department and HTML records field by field (trimmed); "" for a number without a setting
// and for the network password, which is shown nowhere.
String ScannerOptionWert(int Nummer);
// Applies an entered value to the setting of a scanner option: yes/no from a number (yes unless 0)
// or True/False in any case, integers from a number, each with the option's default for any other
// text; the records field by field; texts as they are. Numbers without a setting change nothing.
void ScannerOptionSetzen(int Nummer, const String& Wert);
// Whether storing option Nummer asks for a restart (20 and 60 to 69).
bool ScannerOptionNeustart(int Nummer);

class TForm3 : public KonfigDialog {
 public:
  explicit TForm3(TComponent* AOwner);

  // Set when the users loader had to ask for the login (the remembered user is not in the file).
  bool AnmeldungGelaufen = false;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormResize(TObject* Sender);
  void frm3_btnK_Optionen_OKClick(TObject* Sender);
  void frm3_lbK_Benutzer_ListeDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  void frm3_tabK_KonfigDrawTab(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active);
  void frm3_btnK_Adresse_GrdAktClick(TObject* Sender);
  void frm3_btnK_Adresse_EingabeOkClick(TObject* Sender);
  void frm3_btnK_Adresse_EingabeLoeClick(TObject* Sender);

  // --- Host ---
  GeneralOptions& Konfigoptionen() override;
  bool EinstellungsFeldSuchen(const String&, const String&, EinstellungsFeld&) override { return false; }
  int HistorieMax() override { return 0; }
  String& Typliste() override { return typen_; }
  String& Statusliste() override { return status_; }
  void KopfbereichAnordnen() override {}
  void PfadInfoNeu() override;
  void KundenInfoNeu() override;
  void BenutzerBeschriften(const String& Text) override;
  bool NeuAnmelden() override;
  void ListeZeigen(int) override {}

 protected:
  String OptionenDatei() override;
  String OptionAktuell(int Nummer) override;
  String MarkiertSichtbarText() override {
    return "Das markierte Gerät ist bereits sichtbar.\rFunktion daher nicht notwendig.";
  }

 private:
  String typen_, status_;
};

extern TForm3* Form3;

}  // namespace scanner
