// The connection page "Konfiguration": settings, take-over, connect command, database and table
// lists, profiles.
#include "app/dbeditor/seiten/verbindungsseite.h"

#include "app/dbeditor/felder/felderseite.h"
#include "app/dbeditor/hauptfenster.h"
#include "app/dbeditor/nurlesen/nurlesen.h"
#include "app/dbeditor/seiten/datensaetzeseite.h"
#include "app/dbeditor/seiten/tabellenseite.h"
#include "app/dbeditor/seitenbau.h"
#include "app/dbeditor/start/startparameter.h"
#include "app/foundation/byname.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/neu.h"
#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/statusprotokoll.h"
#include "app/foundation/zeitstempel.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

namespace dbeditor {

namespace {

String VJaNein(bool Wert) { return Wert ? "-1" : "0"; }

// The choosers of the other pages and of the SQL search dialog that take the table list.
constexpr const char* kVSeitenWaehler[] = {"frm1_cb5_Tabelle", "frm1_cb6_Tabelle", "frm1_cb7_Tabelle"};
constexpr const char* kVSuchWaehler[] = {"frm7_cb1_Tabelle", "frm7_cb2_Tabelle"};
// Choosers whose change handler runs after a connect (the Tables page's runs directly).
constexpr const char* kVWaehlerMitAenderung[] = {"frm1_cb5_Tabelle", "frm1_cb6_Tabelle"};
// The fields page's sort commands, disabled by every connect.
constexpr const char* kVSortierKnoepfe[] = {"frm1_btn7_SortierenAZ", "frm1_btn7_SortierenZA"};
constexpr const char* kVStandardKnoepfe[] = {"frm1_btn5_Standard", "frm1_btn6_Standard"};

const ByNameTable kByName("verbindungsseite.cpp",
                          {
                              Named<TCustomForm>("Form7"),
                              Named<TEdit>("Form7", "frm7_ed1_DBName"),
                          },
                          [](ByNameTable& t) {
                            for (const char* n : kVSeitenWaehler) t.Add<TComboBox>("Form1", n);
                            for (const char* n : kVSuchWaehler) t.Add<TComboBox>("Form7", n);
                            for (const char* n : kVSortierKnoepfe) t.Add<TButton>("Form1", n);
                            for (const char* n : kVStandardKnoepfe) t.Add<TButton>("Form1", n);
                          });

// Every table chooser of the other pages and of the SQL search dialog that exists.
std::vector<TComboBox*> VFremdeWaehler(TForm1* f) {
  std::vector<TComboBox*> w;
  for (const char* n : kVSeitenWaehler)
    if (auto* c = Element<TComboBox>(f, n)) w.push_back(c);
  TCustomForm* suche = Formular("Form7");
  for (const char* n : kVSuchWaehler)
    if (auto* c = Element<TComboBox>(suche, n)) w.push_back(c);
  return w;
}

void VGrau(TForm1* f, const String& Text) {
  TextRTF(0, clGray, 8, "Arial", 4, f->frm1_rtf1_Status, " ");
  TextRTF(100, clGray, 8, "Arial", 4, f->frm1_rtf1_Status, Text);
}

}  // namespace

// ---- Profiles and checks -------------------------------------------------------------------------

bool ProfilJaNein(const String& Zeile, bool Standard) {
  const String z = Trim(Zeile);
  if (SameText(z, "true")) return true;
  if (SameText(z, "false")) return false;
  if (z.empty()) return Standard;
  size_t i = z[0] == '-' || z[0] == '+' ? 1 : 0;
  if (i == z.size()) return Standard;
  bool null = true;
  for (; i < z.size(); ++i) {
    if (z[i] < '0' || z[i] > '9') return Standard;
    if (z[i] != '0') null = false;
  }
  return !null;
}

String ProfilText(const Verbindungsprofil& p) {
  const String zeilen[kProfilZeilen] = {p.Art,
                                        p.Host,
                                        p.Datenbank,
                                        VJaNein(p.LoginManu),
                                        VJaNein(p.Compress),
                                        VJaNein(p.StartProg),
                                        VJaNein(p.Encrypted),
                                        Trim(p.Benutzer),
                                        Codierer(2, kCodiererProfil, Trim(p.Passwort)),
                                        Trim(p.Hochkomma)};
  String text;
  for (const String& z : zeilen) text += z + "\r\n";
  return text;
}

Verbindungsprofil ProfilLesen(const String& Text) {
  TStringList zeilen;
  zeilen.Text = Text;  // lines ended by CR LF, LF or CR
  std::vector<String> z;
  for (int i = 0; i < zeilen.Count; ++i) z.push_back(zeilen.Strings[i]);
  z.resize(kProfilZeilen);
  Verbindungsprofil p;
  p.Art = z[0];
  p.Host = z[1];
  p.Datenbank = z[2];
  p.LoginManu = ProfilJaNein(z[3], false);
  p.Compress = ProfilJaNein(z[4], false);
  p.StartProg = ProfilJaNein(z[5], true);
  p.Encrypted = ProfilJaNein(z[6], false);
  p.Benutzer = z[7];
  // The scrambled password as it stands: a blank in it is a scrambled character.
  p.Passwort = Codierer(1, kCodiererProfil, z[8]);
  p.Hochkomma = Trim(z[9]);
  return p;
}

bool PasswortGueltig(const String& Passwort1, const String& Passwort2) {
  const String a = Trim(Passwort1), b = Trim(Passwort2);
  return a.size() >= 4 && a == b;
}

String HochkommaBeispiel(const String& Hochkomma) {
  return "z.Bsp.:  SELECT * FROM " + Hochkomma + "tabelle" + Hochkomma;
}

// ---- The page --------------------------------------------------------------------------------------

VerbindungsSeite::VerbindungsSeite(TForm1& f) : f_(f) {
  using bau::Neu;
  TWinControl* s = f_.frm1_tabKonfig;
  auto label = [&](const char* name, const char* text, int y) {
    Neu<TLabel>(&f_, s, name, 16, y + 3, 90, 13)->Caption = text;
  };
  auto bild = [&](TImage*& ziel, const char* name, int symbol, const char* hint, int x, int y, TNotifyEvent klick) {
    ziel = kit::NeuesSymbol(&f_, s, name, x, y, symbol, hint, std::move(klick));
  };
  auto aenderung = [this](TObject* x) { frm1_cb2_DatenbankChange(x); };
  auto box = [&](TCheckBox*& ziel, const char* name, const char* label, const char* text, int y) {
    Neu<TLabel>(&f_, s, String(name) + "_Label", 16, y + 1, 90, 13)->Caption = label;
    ziel = Neu<TCheckBox>(&f_, s, name, 110, y, 250, 17);
    ziel->Caption = text;
    ziel->OnClick = aenderung;
  };

  f_.frm1_btn2_dbConnect->Parent = s;
  f_.frm1_btn2_dbConnect->SetBounds(16, 12, 150, 25);
  bild(frm1_img2_Connect, "frm1_img2_Connect", f_.iDBSymbol, "Aktueller Status der DB Verbindung", 176, 16,
       [this](TObject* x) { f_.frm1_btn2_dbConnectClick(x); });
  bild(frm1_img2_DBReset, "frm1_img2_DBReset", 89, "Aktuelle DB Verbindung reseten", 198, 16,
       [this](TObject* x) { f_.frm1_MenuDB_DBResetClick(x); });
  frm1_img2_DBReset->Visible = false;
  bild(frm1_img2_ProfilSichern, "frm1_img2_ProfilSichern", 52, "Profil sichern", 230, 16,
       [this](TObject* x) { frm1_img2_ProfilSichernClick(x); });
  bild(frm1_img2_ProfilLaden, "frm1_img2_ProfilLaden", 108, "Profil einladen", 252, 16,
       [this](TObject* x) { frm1_img2_ProfilLadenClick(x); });
  bild(frm1_img1_InstallMySQL, "frm1_img1_InstallMySQL", 81, "Informationen für die Einrichtung von MySQL", 274, 16,
       [this](TObject* x) { f_.frm1_MenuHilfe_InstallMySQLClick(x); });
  bild(frm1_img2_Hilfe, "frm1_img2_Hilfe", 19, "Online Hilfe", 296, 16,
       [this](TObject* x) { frm1_img2_HilfeClick(x); });

  label("frm1_lbl2_Datenbank", "Datenbank:", 50);
  frm1_cb2_Datenbank = Neu<TComboBox>(&f_, s, "frm1_cb2_Datenbank", 110, 50, 250, 21);
  frm1_cb2_Datenbank->Style = csDropDownList;
  frm1_cb2_Datenbank->Items->Add("MySQL");
  frm1_cb2_Datenbank->ItemIndex = 0;
  frm1_cb2_Datenbank->OnChange = aenderung;
  label("frm1_lbl2_Hostname", "Hostname:", 76);
  frm1_ed2_Hostname = Neu<TEdit>(&f_, s, "frm1_ed2_Hostname", 110, 76, 250, 21);
  frm1_ed2_Hostname->OnChange = aenderung;
  label("frm1_lbl2_Database", "Database:", 102);
  f_.frm1_cb2_Database->Parent = s;
  f_.frm1_cb2_Database->SetBounds(110, 102, 250, 21);
  f_.frm1_cb2_Database->DropDownCount = 25;
  f_.frm1_cb2_Database->OnChange = aenderung;
  box(frm1_chk2_Start, "frm1_chk2_Start", "Verbindung:", "Mit Programm starten (sonst manuell)", 130);
  box(frm1_chk2_Compress, "frm1_chk2_Compress", "Kompression:", "Aktiv", 150);
  box(frm1_chk2_Login, "frm1_chk2_Login", "Login:", "Manuell", 170);
  box(frm1_chk2_Encrypted, "frm1_chk2_Encrypted", "Encrypted:", "Aktiv", 190);
  label("frm1_lbl2_Benutzer", "Benutzer:", 214);
  frm1_ed2_Benutzer = Neu<TEdit>(&f_, s, "frm1_ed2_Benutzer", 110, 214, 250, 21);
  frm1_ed2_Benutzer->MaxLength = 100;
  frm1_ed2_Benutzer->OnChange = aenderung;
  label("frm1_lbl2_Passwort1", "Passwort:", 240);
  frm1_ed2_Passwort1 = Neu<TEdit>(&f_, s, "frm1_ed2_Passwort1", 110, 240, 250, 21);
  label("frm1_lbl2_Passwort2", "Wiederholung:", 266);
  frm1_ed2_Passwort2 = Neu<TEdit>(&f_, s, "frm1_ed2_Passwort2", 110, 266, 250, 21);
  for (TEdit* e : {frm1_ed2_Passwort1, frm1_ed2_Passwort2}) {
    e->MaxLength = 50;
    e->PasswordChar = '*';
    e->OnChange = aenderung;
  }
  frm1_chk2_Passwort = Neu<TCheckBox>(&f_, s, "frm1_chk2_Passwort", 110, 292, 250, 17);
  frm1_chk2_Passwort->Caption = "Passwörter anzeigen";
  frm1_chk2_Passwort->OnClick = [this](TObject* x) { frm1_chk2_PasswortClick(x); };
  label("frm1_lbl2_HochkommaTitel", "Hochkomma:", 316);
  frm1_cb2_Hochkomma = Neu<TComboBox>(&f_, s, "frm1_cb2_Hochkomma", 110, 316, 60, 21);
  frm1_cb2_Hochkomma->Style = csDropDownList;
  for (const char* q : {" ", "'", "`", "´"}) frm1_cb2_Hochkomma->Items->Add(q);
  frm1_cb2_Hochkomma->ItemIndex = 0;
  frm1_cb2_Hochkomma->OnChange = [this](TObject* x) { frm1_cb2_HochkommaChange(x); };
  frm1_lbl2_Hochkomma = Neu<TLabel>(&f_, s, "frm1_lbl2_Hochkomma", 180, 319, 200, 13);
  frm1_lbl2_Hochkomma->Caption = HochkommaBeispiel("");
  frm1_btn2_OK = Neu<TButton>(&f_, s, "frm1_btn2_OK", 110, 346, 250, 25);
  frm1_btn2_OK->Caption = "Angaben über&nehmen";
  frm1_btn2_OK->Enabled = false;
  frm1_btn2_OK->OnClick = [this](TObject* x) { frm1_btn2_OKClick(x); };
  frm1_lbl2_Hinweis = Neu<TLabel>(&f_, s, "frm1_lbl2_Hinweis", 16, 378, 352, 44);
  frm1_lbl2_Hinweis->AutoSize = false;
  frm1_lbl2_Hinweis->WordWrap = true;
  frm1_lbl2_Hinweis->SetBounds(16, 378, 352, 44);
  frm1_lbl2_Hinweis->Caption =
      "Ihre Änderungen werden erst nach Trennen und erneutem Verbinden der Datenbank wirksam (Button 'Datenbank "
      "verbinden').";
  frm1_lbl2_Hinweis->Transparent = false;
  frm1_lbl2_Hinweis->Color = clYellow;
  frm1_lbl2_Hinweis->Font->Color = clRed;
  frm1_lbl2_Hinweis->Visible = false;
  frm1_lbl2_Hinweis->Tag = 1;  // until the start has connected
  frm1_lbl2_Hinweis->OnClick = [this](TObject* x) { f_.frm1_MenuDB_DBResetClick(x); };

  frm1_lbl2_DBanken = Neu<TLabel>(&f_, s, "frm1_lbl2_DBanken", 390, 18, 150, 13);
  frm1_lbl2_DBanken->Caption = "DBanken (0):";
  bild(frm1_img2_DBsLesen, "frm1_img2_DBsLesen", 89, "Datenbankenauswahl aktualisieren", 540, 16,
       [this](TObject* x) { frm1_img2_DBsLesenClick(x); });
  bild(frm1_img2_ExportDB, "frm1_img2_ExportDB", 109, "Exportieren", 562, 16,
       [this](TObject* x) { frm1_img2_ExportDBClick(x); });
  frm1_lb2_DBanken = Neu<TListBox>(&f_, s, "frm1_lb2_DBanken", 390, 36, 190, 380);
  frm1_lb2_DBanken->Sorted = true;
  frm1_lb2_DBanken->OnDblClick = [this](TObject* x) { frm1_lb2_DBankenDblClick(x); };
  frm1_btn2_DBank = Neu<TButton>(&f_, s, "frm1_btn2_DBank", 390, 420, 90, 22);
  frm1_btn2_DBank->Caption = "DB auslesen";
  frm1_btn2_DBank->Visible = false;
  frm1_btn2_DBank->OnClick = [this](TObject* x) { frm1_btn2_DBankClick(x); };

  frm1_lbl2_Tabellen = Neu<TLabel>(&f_, s, "frm1_lbl2_Tabellen", 596, 18, 150, 13);
  frm1_lbl2_Tabellen->Caption = "Tabellen (0):";
  bild(frm1_img2_ExportT, "frm1_img2_ExportT", 109, "Exportieren", 768, 16,
       [this](TObject* x) { frm1_img2_ExportTClick(x); });
  f_.frm1_lb2_Tabellen->Parent = s;
  f_.frm1_lb2_Tabellen->SetBounds(596, 36, 190, 380);
  f_.frm1_lb2_Tabellen->Sorted = true;

  f_.frm1_dlgSichern = Neu<TSaveDialog>(&f_, nullptr, "frm1_dlgSichern");
  f_.frm1_dlgOeffnen = Neu<TOpenDialog>(&f_, nullptr, "frm1_dlgOeffnen");
}

void VerbindungsSeite::VerbindungZeigen() {
  // Filling the controls is no change of the user's: no hint, the button disabled at the end.
  const int hinweis = frm1_lbl2_Hinweis->Tag;
  frm1_lbl2_Hinweis->Tag = 1;
  const int art = frm1_cb2_Datenbank->Items->IndexOf(f_.zDBTreiber);
  frm1_cb2_Datenbank->ItemIndex = art >= 0 ? art : 0;
  frm1_ed2_Hostname->Text = f_.zDBHost;
  f_.frm1_cb2_Database->Text = f_.zDBName;
  frm1_chk2_Start->Checked = f_.oDBStartProg;
  frm1_chk2_Compress->Checked = f_.oDBCompress;
  frm1_chk2_Login->Checked = f_.oDBLoginManu;
  frm1_chk2_Encrypted->Checked = f_.oDBEncrypted;
  frm1_ed2_Benutzer->Text = f_.zDBBenutzer;
  frm1_ed2_Passwort1->Text = f_.zDBPasswort;
  frm1_ed2_Passwort2->Text = f_.zDBPasswort;
  const int quote = frm1_cb2_Hochkomma->Items->IndexOf(f_.zHochkomma.empty() ? String(" ") : f_.zHochkomma);
  frm1_cb2_Hochkomma->ItemIndex = quote >= 0 ? quote : 0;
  frm1_lbl2_Hochkomma->Caption = HochkommaBeispiel(f_.zHochkomma);
  frm1_lbl2_Hinweis->Tag = hinweis;
  frm1_btn2_OK->Enabled = false;
}

void VerbindungsSeite::frm1_cb2_DatenbankChange(TObject*) {
  RunGuarded("TForm1::frm1_cb2_DatenbankChange()", [&] {
    if (!frm1_lbl2_Hinweis || !frm1_btn2_OK) return;  // while the page is built
    const bool zeigen = frm1_ed2_Passwort1->Tag == 1 || frm1_ed2_Passwort2->Tag == 1;
    if (zeigen) return;
    if (frm1_lbl2_Hinweis->Tag != 1) frm1_lbl2_Hinweis->Visible = true;
    frm1_btn2_OK->Enabled = true;
  });
}

void VerbindungsSeite::frm1_cb2_HochkommaChange(TObject* Sender) {
  RunGuarded("TForm1::frm1_cb2_HochkommaChange()", [&] {
    frm1_lbl2_Hochkomma->Caption = HochkommaBeispiel(Trim(frm1_cb2_Hochkomma->Text()));
    frm1_cb2_DatenbankChange(Sender);
  });
}

void VerbindungsSeite::frm1_chk2_PasswortClick(TObject*) {
  RunGuarded("TForm1::frm1_chk2_PasswortClick()", [&] {
    frm1_ed2_Passwort1->Tag = 1;
    frm1_ed2_Passwort2->Tag = 1;
    const char maske = frm1_chk2_Passwort->Checked ? '\0' : '*';
    frm1_ed2_Passwort1->PasswordChar = maske;
    frm1_ed2_Passwort2->PasswordChar = maske;
    frm1_ed2_Passwort1->Invalidate();
    frm1_ed2_Passwort2->Invalidate();
    Application->ProcessMessages();
    frm1_ed2_Passwort1->Tag = 0;
    frm1_ed2_Passwort2->Tag = 0;
  });
}

void VerbindungsSeite::frm1_btn2_OKClick(TObject*) {
  RunGuarded("TForm1::frm1_btn2_OKClick()", [&] {
    const String p1 = Trim(frm1_ed2_Passwort1->Text()), p2 = Trim(frm1_ed2_Passwort2->Text());
    frm1_ed2_Passwort1->Text = p1;
    frm1_ed2_Passwort2->Text = p2;
    if (!PasswortGueltig(p1, p2)) {
      ShowMessage("Ihre Angaben für das Passwort sind nicht korrekt.\r\rEs müssen mind.4 Zeichen sein.");
      return;
    }
    f_.zDBTreiber = frm1_cb2_Datenbank->Text;
    f_.zDBHost = Trim(frm1_ed2_Hostname->Text());
    f_.zDBName = Trim(f_.frm1_cb2_Database->Text());
    f_.oDBStartProg = frm1_chk2_Start->Checked;
    f_.oDBCompress = frm1_chk2_Compress->Checked;
    f_.oDBLoginManu = frm1_chk2_Login->Checked;
    f_.oDBEncrypted = frm1_chk2_Encrypted->Checked;
    f_.zDBBenutzer = Trim(frm1_ed2_Benutzer->Text());
    f_.zDBPasswort = p1;
    f_.zHochkomma = Trim(frm1_cb2_Hochkomma->Text());
    frm1_btn2_OK->Enabled = false;
    f_.VerbindungSchreiben();
  });
}

void TForm1::frm1_btn2_dbConnectClick(TObject*) {
  RunGuarded("TForm1::frm1_btn2_dbConnectClick()", [&] {
    if (Verbindungsseite->frm1_btn2_OK->Enabled &&
        Application->MessageBox("Sie haben Änderungen vorgenommen.\r\rWollen Sie diese erst übernehmen?",
                                "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) == IDYES)
      Verbindungsseite->frm1_btn2_OKClick(nullptr);
    iSymbolBasis = 46;
    frm1_btn2_dbConnect->Tag = 0;
    const std::vector<TComboBox*> waehler = VFremdeWaehler(this);
    Tabellenseite->frm1_cb3_TabelleName->Items->Clear();
    Tabellenseite->frm1_cb3_TabelleName->Text = "";
    for (TComboBox* c : waehler) {
      c->Items->Clear();
      c->Text = "";
    }
    // The settings in force: those of the settings file, which every take-over writes.
    if (!Connected()) DatenbankEinstellungenLesen();
    Verbindungsseite->VerbindungZeigen();
    if (auto* db = Element<TEdit>(Formular("Form7"), "frm7_ed1_DBName")) db->Text = zDBName;

    if (frm1_symDBConnect) frm1_symDBConnect->Down = true;
    frm1_tabReiter->Enabled = false;
    const bool verbunden = DB_Connect(1, 0, "");
    frm1_tabReiter->Enabled = true;
    if (frm1_symDBConnect) frm1_symDBConnect->Down = false;
    frm1_MenuDB_DBConnect->Checked = verbunden;
    Verbindungsseite->frm1_lbl2_Tabellen->Caption = "Tabellen (" + IntToStr(frm1_lb2_Tabellen->Items->Count) + "):";

    if (verbunden) {
      Verbindungsseite->frm1_lbl2_Hinweis->Visible = false;
      DateiRechtMelden();
      TStrings* historie = frm1_cb2_Database->Items;
      if (historie->IndexOf(zDBName) < 0) {
        historie->Insert(0, zDBName);
        if (historie->Count > kDatenbankHistorie) historie->Delete(kDatenbankHistorie - 1);
        frm1_cb2_Database->Text = zDBName;
      }
    }
    for (const char* n : kVSortierKnoepfe)
      if (auto* b = Element<TButton>(this, n)) b->Enabled = false;
    if (Felderseite->frm1_chk7_Sortiert) Felderseite->frm1_chk7_Sortiert->Enabled = false;
    DatenbankSeitenFreigeben(verbunden);
    // The editor's panels: the database and the connection light.
    frm1_stbStatus->Panels->Items[1]->Text = " Datenbank: " + zDBName;
    frm1_stbStatus->Panels->Items[2]->Text = verbunden ? "1" : "0";

    Application->ProcessMessages();
    TStrings* tabellen = frm1_lb2_Tabellen->Items;
    for (TComboBox* c : waehler) c->Items->Assign(tabellen);
    for (const char* n : kVStandardKnoepfe)
      if (auto* b = Element<TButton>(this, n)) b->Enabled = tabellen->Count > 0;
    Tabellenseite->TabellenAuffuellen();
    Datensaetzeseite->DatensaetzeTabellen();
    if (tabellen->Count == 0) return;
    for (TComboBox* c : waehler) c->ItemIndex = 0;
    for (const char* n : kVWaehlerMitAenderung)
      if (auto* c = Element<TComboBox>(this, n); c && c->OnChange) c->OnChange(c);
    frm1_stbStatus->Repaint();
    if (oDBLaden) {
      Application->ProcessMessages();
      Verbindungsseite->frm1_btn2_DBankClick(nullptr);
    }
  });
}

void VerbindungsSeite::frm1_btn2_DBankClick(TObject*) {
  RunGuarded("TForm1::frm1_btn2_DatenbankenClick()", [&] {
    frm1_lbl2_DBanken->Caption = "DBanken (0):";
    frm1_lb2_DBanken->Items->Clear();
    // The list needs no default database: an account without rights on "mysql" lists its own.
    const String parameter = "|" + f_.zDBTreiber + "|" + f_.zDBHost + "||" + (f_.oDBCompress ? "-1" : "0") + "|" +
                             (f_.oDBLoginManu ? "-1" : "0") + "|" + (f_.oDBEncrypted ? "-1" : "0") + "|" +
                             f_.zDBBenutzer + "|" + f_.zDBPasswort + "|";
    DB_BenutzerFunktionen(3, parameter, "SHOW DATABASES", frm1_lb2_DBanken, f_.frm1_rtf1_Status);
    frm1_lbl2_DBanken->Caption = "DBanken (" + IntToStr(frm1_lb2_DBanken->Items->Count) + "):";
  });
}

void VerbindungsSeite::frm1_img2_DBsLesenClick(TObject*) {
  RunGuarded("TForm1::frm1_img2_DBsLesenClick()", [&] {
    ShowMessage(
        "Zur Information:\r\rFür die notwendige Angabe Database wird das Feld 'Database' im Reiter 'Benutzer' "
        "genommen.");
    frm1_btn2_DBankClick(nullptr);
  });
}

void VerbindungsSeite::frm1_lb2_DBankenDblClick(TObject*) {
  RunGuarded("TForm1::frm1_lb2_DBankenDblClick()", [&] {
    const int i = frm1_lb2_DBanken->ItemIndex;
    if (i < 0) {
      ShowMessage("Markieren Sie erst einen gültigen Eintrag.");
      return;
    }
    const String vorher = f_.frm1_cb2_Database->Text;
    const String neu = frm1_lb2_DBanken->Items->Strings[i];
    f_.frm1_cb2_Database->Text = neu;
    const String frage = vorher == neu ? "Wollen Sie die aktuelle Verbindung reseten?\r\rAktuelle DB: " + vorher
                                       : "Wollen Sie die Datenbankanbindung wechseln?\r\rAktuelle DB\t: " + vorher +
                                             "\rNeue DB\t\t: " + neu;
    if (Application->MessageBox(frage, "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES) {
      f_.frm1_cb2_Database->Text = vorher;
      return;
    }
    if (vorher != neu) {
      frm1_btn2_OKClick(nullptr);
      Application->ProcessMessages();
    }
    f_.frm1_MenuDB_DBResetClick(nullptr);
  });
}

void VerbindungsSeite::frm1_img2_ExportDBClick(TObject*) {
  RunGuarded("TForm1::frm1_img2_ExportDBClick()", [&] { Exportieren(6, 2, 0, "", "", frm1_lb2_DBanken); });
}

void VerbindungsSeite::frm1_img2_ExportTClick(TObject*) {
  RunGuarded("TForm1::frm1_img2_ExportTClick()", [&] { Exportieren(6, 2, 0, "", "", f_.frm1_lb2_Tabellen); });
}

void VerbindungsSeite::frm1_img2_HilfeClick(TObject*) {
  RunGuarded("TForm1::frm1_img2_HilfeClick()", [&] { HilfeFunktion(1, 0, "Reiter Konfiguration", ""); });
}

void VerbindungsSeite::frm1_img2_ProfilSichernClick(TObject*) {
  RunGuarded("TForm1::frm1_img2_ProfilSichernClick()", [&] {
    const String datei =
        DateiZumSichern(f_.frm1_dlgSichern, "Profildaten sichern", f_.zProfilPfad, "Profildateien (txt)|txt",
                        ZeitStempel(7, "") + " Profil  " + f_.frm1_cb2_Database->Text() + ".txt");
    if (datei.empty()) return;
    Screen->Cursor = crHourGlass;
    Verbindungsprofil p;
    p.Art = frm1_cb2_Datenbank->Text;
    p.Host = frm1_ed2_Hostname->Text;
    p.Datenbank = f_.frm1_cb2_Database->Text;
    p.LoginManu = frm1_chk2_Login->Checked;
    p.Compress = frm1_chk2_Compress->Checked;
    p.StartProg = frm1_chk2_Start->Checked;
    p.Encrypted = frm1_chk2_Encrypted->Checked;
    p.Benutzer = frm1_ed2_Benutzer->Text;
    p.Passwort = frm1_ed2_Passwort1->Text;
    p.Hochkomma = frm1_cb2_Hochkomma->Text;
    // The file holds the (scrambled) password: readable by its owner only.
    ReplaceFileData(datei, ProfilText(p), 0600);
    ShowMessage("Aktuelle Konfiguration in Profil gesichert.\r\r=> " + datei);
    VGrau(&f_, "\tProfil gesichert => " + datei);
    Screen->Cursor = crDefault;
  });
}

void VerbindungsSeite::frm1_img2_ProfilLadenClick(TObject*) {
  RunGuarded("TForm1::frm1_img2_ProfilLadenClick()", [&] {
    const int tag = frm1_img2_ProfilLaden->Tag;
    frm1_img2_ProfilLaden->Tag = 0;
    String datei;
    if (tag == 1) {
      datei = StartProfil(f_.zKommandozeile, f_.zProfilPfad);
      VGrau(&f_, "\tStartprofil laden => " + datei);
      // A name that leaves the profile folder is refused like a missing file.
      if (datei.empty()) {
        ShowMessage("Profildatei nicht gefunden/nicht zulässig (Typ .txt)!?\r\r=> " + datei);
        return;
      }
    } else {
      f_.frm1_dlgOeffnen->Title = "Profildaten einladen";
      f_.frm1_dlgOeffnen->InitialDir = f_.zProfilPfad;
      f_.frm1_dlgOeffnen->Filter = "Profildateien (txt)|txt";
      f_.frm1_dlgOeffnen->FileName = "*.txt";
      if (!f_.frm1_dlgOeffnen->Execute()) return;
      datei = f_.frm1_dlgOeffnen->FileName;
      if (datei.size() < 5) return;
      if (f_.oDebug) ShowMessage("Profil laden:\r\r=> " + datei);
    }
    if (!FileExists(datei) || AnsiLowerCase(datei).find(".txt") == String::npos) {
      ShowMessage("Profildatei nicht gefunden/nicht zulässig (Typ .txt)!?\r\r=> " + datei);
      return;
    }
    Screen->Cursor = crHourGlass;
    const Verbindungsprofil p = ProfilLesen(LoadFileData(datei));
    const int art = frm1_cb2_Datenbank->Items->IndexOf(p.Art);
    frm1_cb2_Datenbank->ItemIndex = art >= 0 ? art : 0;
    frm1_ed2_Hostname->Text = p.Host;
    f_.frm1_cb2_Database->Text = p.Datenbank;
    frm1_chk2_Login->Checked = p.LoginManu;
    frm1_chk2_Compress->Checked = p.Compress;
    frm1_chk2_Start->Checked = p.StartProg;
    frm1_chk2_Encrypted->Checked = p.Encrypted;
    frm1_ed2_Benutzer->Text = p.Benutzer;
    frm1_ed2_Passwort1->Text = p.Passwort;
    frm1_ed2_Passwort2->Text = p.Passwort;
    int quote = p.Hochkomma.empty() ? 0 : frm1_cb2_Hochkomma->Items->IndexOf(p.Hochkomma);
    if (quote < 0) quote = 1;
    frm1_cb2_Hochkomma->ItemIndex = quote;
    frm1_lbl2_Hochkomma->Caption = HochkommaBeispiel(Trim(frm1_cb2_Hochkomma->Text()));
    frm1_btn2_OKClick(nullptr);
    VGrau(&f_, "\tProfil geladen => " + datei);
    Screen->Cursor = crDefault;
  });
}

}  // namespace dbeditor
