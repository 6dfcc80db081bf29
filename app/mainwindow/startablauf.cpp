// Main window: the start timer. Its first ticks do the real start-up while the window is already on
// the screen (tag 0, 100, then 1); afterwards it runs the action whose number a handler has put into
// its Tag.
#include "app/foundation/byname.h"
#include "app/foundation/clienten.h"
#include "app/foundation/datenbank/datenbank.h"
#include "app/foundation/farben.h"
#include "app/foundation/namensschluessel.h"
#include "app/foundation/oeffner.h"
#include "app/foundation/pipe.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/anmeldung.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/hilfeassistent.h"
#include "app/mainwindow/konfiguration.h"
#include "app/mainwindow/tags.h"
#include "app/objects/datensaetze.h"
#include "app/reports/dokumentvorlagen.h"
#include "app/reports/journal.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

const char* const kKeineDatenbank =
    "Es besteht keine aktive Datenbankverbindung (MySQL).\r\r"
    "Daher werden jetzt Beispieldaten geladen, so dass Sie\r"
    "sich die Software anschauen können.\r\r"
    "Bitte lesen Sie die Hinweise für MySQL Einrichtung im\r"
    "Handbuch (Menü Hilfe). Gerne stehen wir Ihnen bei der\r"
    "Ersteinrichtung einer MySQL Datenbank zur Verfügung.";

// The option lists whose check marks are set from the main window's flags at the start, in this
// order; each list's handler does that when it finds the Tag 99.
const char* const kOptionslisten[] = {
    "frm1_chkDB_Opts",       "frm1_chkM1_ListeOpts",   "frm1_chkM3_ListeOpts", "frm1_chkG_GeraetOpts",
    "frm1_chk1_ListeOpts",   "frm1_chk1_OptFilter",    "frm1_chk1_SucheOpts",  "frm1_chk3_GeraeteOpts",
    "frm1_chk3_SchrankOpts", "frm1_chkS1_SchrankOpts", "frm1_chkS1_ListeOpts", "frm1_chkS5_ListeOpts",
    "frm1_chk4_ListeOpts",   "frm1_chk7_ListeOpts",
};

// The start page tiles with their colour and font colour once the start is over.
struct Kachel {
  TPanel* TForm1::*Panel;
  TColor Farbe;
  TColor Schrift;
};
const Kachel kKacheln[] = {
    {&TForm1::frm1_panMandant, farbe::kBlassgelb, clOlive},
    {&TForm1::frm1_panGeraete, farbe::kBlassgruen, clGreen},
    {&TForm1::frm1_panSchraenke, farbe::kHellblau, clNavy},
    {&TForm1::frm1_panNetze, farbe::kRosa, clMaroon},
    {&TForm1::frm1_panKonfig, farbe::kBlassblau, farbe::kDunkelgrau},
    {&TForm1::frm1_panTools, farbe::kSandgrau, farbe::kDunkelgrau},
    {&TForm1::frm1_panHilfe, farbe::kVanille, farbe::kKupfer},
};

// Runs the click handler of a button, image or menu item of a form as the handler itself would be
// called (whether the control is enabled or not); false when the form or the control does not exist.
bool Klicken(TComponent* owner, const char* name) {
  TComponent* c = Element<TComponent>(owner, name);
  if (!c) return false;
  if (auto* item = dynamic_cast<TMenuItem*>(c)) {
    if (item->OnClick) item->OnClick(item);
  } else if (auto* ctl = dynamic_cast<TControl*>(c); ctl && ctl->OnClick) {
    ctl->OnClick(ctl);
  }
  return true;
}

// The same with the control's Tag set first: the handler reads its mode from it.
bool KlickenMitTag(TComponent* owner, const char* name, int tag) {
  if (TComponent* c = Element<TComponent>(owner, name)) c->Tag = tag;
  return Klicken(owner, name);
}

// Every name above and below, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName(
    "startablauf.cpp",
    {
        Named<TRichEdit>("Form1", "frm1_rtfN_Info"),
        Named<TControl>("Form1", "frm1_chk1_SucheOpts"),
        Named<TMenuItem>("Form1", "frm1_MenuZusatz_Clienten"),
        Named<TComponent>("Form1", "frm1_btnM3_Aktuell"),
        Named<TComponent>("Form1", "frm1_btnM1_AktuellInfo"),
        Named<TComponent>("Form3", "frm3_btnK_Optionen_Aktuell"),
        Named<TComponent>("Form3", "frm3_btnK_Benutzer_Aktuell"),
        Named<TComponent>("Form3", "frm3_btnK_Typen_Aktuell"),
        Named<TComponent>("Form3", "frm3_btnK_Status_Aktuell"),
        Named<TComponent>("Form3", "frm3_btnK_Adresse_GrdAkt"),
        Named<TComponent>("Form3", "frm3_btnK_Tabelle"),
        Named<TComponent>("Form1", "frm1_MenuHilfe_PDF_SQLAllg"),
        Named<TComponent>("Form1", "frm1_btnS5_Aktuell"),
        Named<TStringGrid>("Form1", "frm1_grdS_Auswahl"),
        Named<TStringGrid>("Form1", "frm1_grdS2_Schrank"),
        Named<TLabel>("Form1", "frm1_lblSchrank"),
        Named<TComponent>("Form1", "frm1_btnS_SchrDaten"),
        Named<TCheckBox>("Form1", "frm1_chkS1_Vorschau"),
        Named<TComponent>("Form1", "frm1_btnS1_SchrVorsch"),
        Named<TStringGrid>("Form1", "frm1_grd3_Schrank"),
        Named<TComponent>("Form1", "frm1_lbl3_8"),
        Named<TComponent>("Form1", "frm1_MenuSchrank_Editor"),
        Named<TComponent>("Form1", "frm1_btnM2_Aktuell"),
        Named<TComponent>("Form1", "frm1_MenuGeraet_Eintragen"),
    },
    [](ByNameTable& t) {
      for (const char* name : kOptionslisten) t.Add<TCheckListBox>("Form1", name);
    });
// clang-format on

// ---- Tag 0: start, part 1 --------------------------------------------------------------------------

// Returns false when the login at the start was not given: the main window is closing then and
// the sequence stops.
bool StartTeil1(TForm1& f) {
  // A window stored as maximised is maximised before anything of the start can show a box: the
  // login and the debug boxes find it whole on the screen, its status bar above the screen's edge.
  if (f.oMaximiert) f.WindowState = wsMaximized;
  f.frm1_panKonfig->Visible = false;
  f.frm1_panTools->Visible = false;
  f.frm1_panHilfe->Visible = false;
  // The tiles of the right are hidden until the start has ended: the help row beside the tool bar
  // keeps clear of its buttons meanwhile.
  f.HilfeKopfAnordnen();

  if (!f.oNoUpdate) {
    if (Oeffner().ProgrammUpdate) {
      Oeffner().ProgrammUpdate(1, true);
      Application->ProcessMessages();
      if (f.oUpdateWeb) {
        f.frm1_lblInfoText->Caption = "Prüfe Online auf Updates...";
        Oeffner().ProgrammUpdate(5, true);
      }
    }
    // With Tag 1 the update panel shows itself only when an online check left a list of updates.
    f.frm1_panUpdate->Tag = 1;
    f.frm1_panUpdateClick(f.frm1_panUpdate);
    f.frm1_lblInfoText->Caption = "Prüfe Updateordner...";
  }

  // The debug and observer state of FormShow applied to all their controls: the debug toggle
  // inverts the flag back and stays silent with Tag 1; the observer tag holds the inverse of the
  // stored state, so one toggle without rights check restores it.
  f.oDebug = !f.oDebug;
  f.frm1_MenuZusatz_Debug->Tag = 1;
  f.frm1_MenuZusatz_DebugClick(f.frm1_MenuZusatz_Debug);
  f.Cursor = crHourGlass;
  Screen->Cursor = crHourGlass;
  f.frm1_symBeobachterClick(nullptr);

  // The time since which this workstation is online; the client file carries it.
  f.frm1_rtfInfoKunde->Hint = ZeitStempel(12, "");

  // The three submenus of the document templates.
  f.StartInfo("Lade Vorlagen...");
  Vorlagen(1, 0, "", "", nullptr);
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();

  if (auto* info = Element<TRichEdit>(&f, "frm1_rtfN_Info")) {
    info->Clear();
    info->PlainText = false;
    const int stopps[] = {100, 150, 200, 250, 300};
    info->Paragraph->TabCount = 5;
    for (int i = 0; i < 5; ++i) info->Paragraph->Tab[i] = stopps[i];
  }
  if (auto* suche = Element<TControl>(&f, "frm1_chk1_SucheOpts")) suche->Height = 153;

  f.StartInfo("Stelle Optionslisten ein...");
  for (const char* name : kOptionslisten) {
    auto* liste = Element<TCheckListBox>(&f, name);
    if (!liste) continue;
    liste->Tag = kTagStart;
    if (liste->OnClickCheck) liste->OnClickCheck(liste);
  }

  if (f.iHGFarbe == 0 || f.iHGFarbe == clNone) f.iHGFarbe = clBtnFace;
  f.Color = static_cast<TColor>(f.iHGFarbe);
  f.frm1_stbStatus->Color = static_cast<TColor>(f.iHGFarbe);
  // The normal state, unless the window is stored as maximised: it stays so through the boxes and
  // the login that follow.
  f.WindowState = f.oMaximiert ? wsMaximized : wsNormal;

  f.StartInfo("Prüfe Clienten...");
  Clienten(1);
  int anzahl = 1;
  if (!TryStrToInt(Trim(Clienten(2)), anzahl)) anzahl = 1;
  if (auto* clienten = Element<TMenuItem>(&f, "frm1_MenuZusatz_Clienten")) clienten->Tag = anzahl;
  f.frm1_stbStatus->Panels->Items[4]->Text = "Clienten: " + IntToStr(anzahl);
  f.frm1_stbStatus->Repaint();

  f.frm1_lblInfoText->Caption = "Starte DB Connect...";
  f.frm1_btn2_dbConnectClick(f.frm1_btn2_dbConnect);
  Application->ProcessMessages();

  f.StartInfo("Erfasse Mandantendaten...");
  KlickenMitTag(&f, "frm1_btnM3_Aktuell", 2);
  Klicken(&f, "frm1_btnM1_AktuellInfo");
  f.frm1_panMandant->Visible = true;

  f.StartInfo("Aktualisiere Konfiguration...");
  TCustomForm* konfig = Form3;
  Klicken(konfig, "frm3_btnK_Optionen_Aktuell");
  // The user list, and the user remembered in kunde.ini looked up in it.
  KlickenMitTag(konfig, "frm3_btnK_Benutzer_Aktuell", kTagStart);
  if (f.LoginCancelled()) return false;
  Klicken(konfig, "frm3_btnK_Typen_Aktuell");
  Klicken(konfig, "frm3_btnK_Status_Aktuell");
  Klicken(konfig, "frm3_btnK_Adresse_GrdAkt");
  KlickenMitTag(konfig, "frm3_btnK_Tabelle", kTagTabellenStart);

  // The login runs whenever the installation asks for it; debug mode does not skip it.
  if (f.oPasswort) {
    Application->ProcessMessages();
    f.frm1_MenuZusatz_SchutzClick(f.frm1_MenuZusatz_Schutz);
    if (f.LoginCancelled()) return false;
  }

  f.StartInfo("Lade Felddaten aus INI (Titel/Breiten)...");
  f.LayoutsAusIni();
  return true;
}

// ---- Tag 100: column layouts from the database -----------------------------------------------------

void LayoutsDerDatenbank(TForm1& f) {
  f.StartInfo("Lade Felddaten aus DB (Titel/Breiten)...");
  if (f.Connected()) f.LayoutsAusDB();
  f.frm1_rtfInfoKunde->Hint = ZeitStempel(12, "");

  // The three submenus of the document templates.
  f.StartInfo("Lade Vorlagen...");
  Vorlagen(1, 0, "", "", nullptr);
  Screen->Cursor = crHourGlass;
  Application->ProcessMessages();
  f.frm1_rtfInfoPfadeMouseDown(f.frm1_rtfInfoPfade, mbMiddle, TShiftState(), 0, 0);
  if (f.oMaximiert) f.WindowState = wsMaximized;
  Application->ProcessMessages();
  f.frm1_tmrPrgStart->Tag = kStartListen;
  f.frm1_tmrPrgStart->Enabled = true;
}

// ---- Tag 1: lists and views ------------------------------------------------------------------------

void ListenUndAnsichten(TForm1& f) {
  f.StartInfo("Feld-/Tabellendaten einstellen...");
  f.LayoutsAnwenden();

  if (!f.oNoStart) {
    if (!f.Connected()) {
      Application->MessageBox(kKeineDatenbank, "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
      Application->ProcessMessages();
      Klicken(&f, "frm1_MenuHilfe_PDF_SQLAllg");
      f.BringToFront();
      Application->ProcessMessages();
    } else {
      // After the login (at the start and after a tenant switch): the name keys the tenant lacks.
      namensschluessel::Anbieten();
    }
    f.StartInfo("Lade " + f.zObjektMehrzahl + "daten...");
    // The list comes in name order (also after a tenant switch): the sort mark says so, as the
    // complete refresh sets it.
    f.oSortRichtungG = true;
    f.iSortSpalteG = 1;
    f.Geraete->ListeLaden(0, 1, 99, "01_Name");
    f.frm1_panGeraete->Visible = true;

    f.StartInfo("Lade Schrankdaten...");
    KlickenMitTag(&f, "frm1_btnS5_Aktuell", kTagStart);
    f.StartInfo("Lade Komponentendaten...");
    if (Oeffner().AKKatalogLaden) Oeffner().AKKatalogLaden(kTagStart);
    f.frm1_panSchraenke->Visible = true;
    f.frm1_panNetze->Visible = true;
  }

  BerichtFunktion(3, 1, "Programmstart abgeschlossen (Pfad: " + f.zProgPfad + ")");
  Application->ProcessMessages();
  f.frm1_tmrThreadC->Enabled = true;

  f.StartInfo("Aktualisiere Ansichten...");
  f.frm1_imgLogo->Tag = kTagStart;
  f.frm1_imgLogoClick(f.frm1_imgLogo);
  f.frm1_tabG_Geraete->ActivePageIndex = 0;
  f.frm1_tabS_Schrank->ActivePageIndex = 0;
  f.frm1_tabAuswahl->ActivePageIndex = 0;
  Application->ProcessMessages();

  f.frm1_panKonfig->Visible = true;
  KlickenMitTag(Form3, "frm3_btnK_Tabelle", kTagTabellenStartEnde);

  f.frm1_panInfoTafel->Visible = false;
  f.Caption = f.zProgTitel;
  f.Cursor = crDefault;
  f.Enabled = true;
  Application->ProcessMessages();
  f.frm1_ToolBar1->Repaint();
  f.frm1_tabAuswahl->Repaint();
  f.frm1_panTools->Visible = true;
  f.Cursor = crDefault;
  Screen->Cursor = crDefault;
  Application->ProcessMessages();
  Application->ProcessMessages();

  if (Form35 && !Form35->Visible && f.oAssistent) {
    f.frm1_tmrPrgStart->Tag = kStartAssistent;
    f.frm1_tmrPrgStart->Enabled = true;
  }

  if (f.iSplGG < 320) f.iSplGG = 320;
  f.frm1_panG_Left->Width = f.iSplGG;
  if (f.iSplGS < 180 || f.iSplGS > f.frm1_tabG_Geraete->Width - 20) f.iSplGS = 180;
  f.frm1_panG_Liste->Width = f.iSplGS;
  f.frm1_splG_Schrank->Left = f.iSplGS;
  if (f.iSplSc < 325) f.iSplSc = 325;
  f.frm1_panS_Left->Width = f.iSplSc;

  // The first device becomes the current one.
  Application->ProcessMessages();
  TStringGrid* liste = f.frm1_grd1_GListe;
  if (liste->RowCount > 1) {
    liste->TopRow = 1;
    liste->Row = 1;
    bool waehlen = true;
    if (liste->OnSelectCell) liste->OnSelectCell(liste, 0, 1, waehlen);
  }

  for (const Kachel& k : kKacheln) {
    (f.*k.Panel)->Color = k.Farbe;
    (f.*k.Panel)->Font->Color = k.Schrift;
  }
  f.frm1_panUpdate->Width = 267;
  f.frm1_panHilfe->Visible = true;
  f.FormResize(&f);
}

// ---- Tag 21: the rack selected in the rack selection list ------------------------------------------

void SchrankZeigen(TForm1& f) {
  auto* auswahl = Element<TStringGrid>(&f, "frm1_grdS_Auswahl");
  if (!auswahl || auswahl->Row < 1) return;
  const int zeile = auswahl->Row;
  String rec = auswahl->Cells[0][zeile];
  const String name = Trim(DateiPipe(1, 1, rec, ""));
  if (name.empty()) return;
  if (f.Connected() && f.oSAktAusDB) {
    const String sql = "SELECT * FROM " + f.zHochkomma + "schraenke" + f.zHochkomma + " WHERE " + f.zHochkomma +
                       "01_SCHRANKNAME" + f.zHochkomma + " = ? LIMIT 1";
    const String neu = StringReplace(DB_TabelleLesen(55, 0, sql, {name}, "|", f.frm1_rtf1_Status), "USV_Notstrom",
                                     "USV-Notstrom", rfReplaceAll);
    if (neu != "sql_error") {
      rec = neu;
      auswahl->Cells[0][zeile] = rec;
      auswahl->Repaint();
    }
  }
  if (auto* daten = Element<TStringGrid>(&f, "frm1_grdS2_Schrank")) {
    daten->Cells[1][0] = rec;
    daten->Repaint();
  }
  if (auto* l = Element<TLabel>(&f, "frm1_lblSchrank")) l->Caption = name;
  Klicken(&f, "frm1_btnS_SchrDaten");
  auto* vorschau = Element<TCheckBox>(&f, "frm1_chkS1_Vorschau");
  if (vorschau && vorschau->Checked) {
    Klicken(&f, "frm1_btnS1_SchrVorsch");
    if (auswahl->CanFocus() && f.Enabled) auswahl->SetFocus();
  }
}

// ---- Tag 30: the device tab's rack view scrolled to the marked port ----------------------------------

void SchrankansichtRollen(TForm1& f) {
  auto* ansicht = Element<TStringGrid>(&f, "frm1_grd3_Schrank");
  auto* zeile = Element<TComponent>(&f, "frm1_lbl3_8");
  if (!ansicht || !zeile) return;
  ansicht->Visible = false;
  ansicht->TopRow = zeile->Tag;
  Application->ProcessMessages();
  ansicht->Visible = true;
}

}  // namespace

void TForm1::StartInfo(const String& Text) {
  frm1_lblInfoText->Caption = Text;
  Application->ProcessMessages();
}

void TForm1::frm1_tmrPrgStartTimer(TObject*) {
  frm1_tmrPrgStart->Enabled = false;
  try {
    Cursor = crHourGlass;
    Screen->Cursor = crHourGlass;
    Application->ProcessMessages();
    int tag = frm1_tmrPrgStart->Tag;
    frm1_tmrPrgStart->Tag = 0;

    switch (tag) {
      case kStartTeil1:
        if (!StartTeil1(*this)) return;
        LayoutsDerDatenbank(*this);
        break;
      case kStartLayoutsDB: LayoutsDerDatenbank(*this); break;
      case kStartListen: ListenUndAnsichten(*this); break;
      case kStartAssistent: AssistentZeigen(); break;
      case kStartSchrankEditor: Klicken(this, "frm1_MenuSchrank_Editor"); break;
      case kStartSchrankZeigen: SchrankZeigen(*this); break;
      case kStartSchrankliste: Klicken(this, "frm1_btnS5_Aktuell"); break;
      case kStartMandanten: Klicken(this, "frm1_btnM2_Aktuell"); break;
      case kStartPortZeigen: SchrankansichtRollen(*this); break;
      case kStartGeraetEintragen:
        if (oAutoAendG) Klicken(this, "frm1_MenuGeraet_Eintragen");
        break;
      default: break;
    }

    Cursor = crDefault;
    Screen->Cursor = crDefault;
    Application->ProcessMessages();
  } catch (const vcl::EHeadlessScript&) {
    throw;
  } catch (const std::exception& e) {
    Cursor = crDefault;
    Screen->Cursor = crDefault;
    Application->MessageBox(e.what(), "TForm1::frm1_tmrPrgStart()", MB_OK | MB_ICONERROR);
  }
}
