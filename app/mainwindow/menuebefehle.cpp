// The commands of the main menu bar: the dialog commands (page switch, right, mode fields, dialog
// tag, modal show, tool bar repaint), the list, journal, analysis and statistics commands, the
// network and configuration commands, the logo commands and the export popup.
#include "app/foundation/byname.h"
#include "app/foundation/kit/kit.h"
#include "app/foundation/rechte.h"
#include "app/mainwindow/befehle.h"
#include "app/mainwindow/hauptfenster.h"
#include "app/mainwindow/tags.h"
#include "app/reports/analyse.h"
#include "app/reports/journal.h"
#include "app/reports/xmldialog.h"
#include "platform/vcl/core/inifiles.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

namespace {

// Item, tab, page, right, form, mode field, mode, form tag, modal, repaint.
const std::vector<DialogBefehl> kDialogBefehle = {
    // "&Datei": import dialog (the XML dialog is opened by its own command below).
    {"frm1_MenuDatei_ImportGeraet", -1, -1, 0, "Form5", "frm5_tabAuswahl", 1, 1, true, false},
    {"frm1_MenuDatei_ImportGeraetEx", -1, -1, 0, "Form5", "frm5_tabAuswahl", 2, 1, true, false},
    // "&Listen": the list dialog in its list modes.
    {"frm1_MenuListeG_Komplett", -1, -1, 11, "Form6", "frm6_chkModusL", 1},
    {"frm1_MenuListeG_Persoenlich", -1, -1, 11, "Form6", "frm6_chkModusL", 99},
    {"frm1_MenuListeG_Aenderung", -1, -1, 11, "Form6", "frm6_chkModusL", 7},
    {"frm1_MenuListeG_DosePat", -1, -1, 11, "Form6", "frm6_chkModusL", 5},
    {"frm1_MenuListeG_Inventar", -1, -1, 11, "Form6", "frm6_chkModusL", 3},
    {"frm1_MenuListeG_GeraetTyp", -1, -1, 11, "Form6", "frm6_chkModusL", 2},
    {"frm1_MenuListeG_GeraetStatus", -1, -1, 11, "Form6", "frm6_chkModusL", 6},
    {"frm1_MenuListeG_Standorte", -1, -1, 11, "Form6", "frm6_chkModusL", 4},
    {"frm1_MenuListeSSch_Liste", 3, 5, 11, "Form6", "frm6_chkModusL", 11},
    // "&Geräte", "Statistiken": the statistics dialog with its choice as the form's tag.
    {"frm1_MenuStatistik_Typen", -1, -1, 13, "Form21", nullptr, 0, 1},
    {"frm1_MenuStatistik_Standorte", -1, -1, 13, "Form21", nullptr, 0, 2},
    {"frm1_MenuStatistik_Bereich", -1, -1, 13, "Form21", nullptr, 0, 3},
    {"frm1_MenuStatistik_Anschluss", -1, -1, 13, "Form21", nullptr, 0, 4},
    {"frm1_MenuStatistik_StatusPort", -1, -1, 13, "Form21", nullptr, 0, 5},
    // "&Netze".
    {"frm1_MenuNetze_Netzschema", -1, -1, 64, "Form30", nullptr, 0},
    {"frm1_MenuNetze_Topologie", -1, -1, 61, "Form24", nullptr, 0},
    {"frm1_MenuNetze_Geraeteverfolgung", 2, 0, 62, "Form25", nullptr, 0},
    {"frm1_MenuNetze_Geraeteskyline", 2, 0, 63, "Form22", nullptr, 0, 0},
    {"frm1_MenuNetze_VerbindungenGebaeude", -1, -1, 65, "Form28", nullptr, 0},
    {"frm1_MenuNetze_Zarazuderud", -1, -1, 66, "Form29", nullptr, 0},
    {"frm1_MenuNetze_LokaleRechner", -1, -1, 67, "Form18", nullptr, 0},
    // "&Tools": the consistency checks and the client tool.
    {"frm1_MenuSystem_GeraetPruef", -1, -1, 0, "Form7", "frm7_btn1_Starten", 1, 1, true, false},
    {"frm1_MenuSystem_SchraenkePruef", -1, -1, 0, "Form7", "frm7_btn1_Starten", 2, 1, true, false},
    {"frm1_MenuSystem_SchraenkeAKPruef", -1, -1, 0, "Form7", "frm7_btn1_Starten", 3, 1, true, false},
    {"frm1_MenuSystem_NetzePruef", -1, -1, 0, "Form7", "frm7_btn1_Starten", 4, 1, true, false},
    {"frm1_MenuZusatz_Clienten", -1, -1, 58, "Form16", "frm16_tabReiter", 0},
    {"frm1_MenuZusatz_Mitarbeiter", -1, -1, 0, "Form16", "frm16_tabReiter", 1},
    // The help-desk order list: 1 the orders of the current device, 2 a search.
    {"frm1_MenuZusatz_QHAnfordern", -1, -1, 71, "Form31", nullptr, 0, 1},
    {"frm1_MenuZusatz_QHGezielt", -1, -1, 71, "Form31", nullptr, 0, 2},
    // "&Eigenschaften": the configuration dialog on its pages.
    {"frm1_MenuKonfig_OptAllgemein", -1, -1, 4, "Form3", "frm3_tabK_Konfig", 1},
    {"frm1_MenuKonfig_Benutzer", -1, -1, 3, "Form3", "frm3_tabK_Konfig", 2},
    {"frm1_MenuKonfig_GeraeteFarbe", -1, -1, 6, "Form3", "frm3_tabK_Konfig", 3},
    {"frm1_MenuKonfig_StatusFarbe", -1, -1, 8, "Form3", "frm3_tabK_Konfig", 4},
    {"frm1_MenuKonfig_Adressen", -1, -1, 7, "Form3", "frm3_tabK_Konfig", 5},
    {"frm1_MenuKonfig_Tabelle", -1, -1, 8, "Form3", "frm3_tabK_Konfig", 6},
};

TPageControl* InnereSeiten(TForm1& f, int tab) {
  switch (tab) {
    case 1: return f.frm1_tabM_Mandant;
    case 2: return f.frm1_tabG_Geraete;
    case 3: return f.frm1_tabS_Schrank;
    default: return nullptr;
  }
}

void SeiteZeigen(TForm1& f, int tab, int seite) {
  if (tab < 0) return;
  f.frm1_tabAuswahl->ActivePageIndex = tab;
  if (TPageControl* innen = InnereSeiten(f, tab); innen && seite >= 0) innen->ActivePageIndex = seite;
}

// Writes `wert` into the Tag of the control `name`: a control of the dialog, or of the main window
// when the name starts with "frm1_".
void ModusSetzen(TForm1& f, TComponent* dialog, const char* name, int wert) {
  if (!name) return;
  TComponent* owner = SameText(Copy(name, 1, 5), "frm1_") ? static_cast<TComponent*>(&f) : dialog;
  if (TComponent* c = Element<TComponent>(owner, name)) c->Tag = wert;
}

// Runs a dialog command; false when the right was refused or the dialog does not exist yet.
bool Ausfuehren(TForm1& f, const DialogBefehl& b, const std::function<void(TCustomForm*)>& extra = {}) {
  SeiteZeigen(f, b.Tab, b.Seite);
  if (b.Recht && !Sicherheit(1, b.Recht, "")) return false;
  TCustomForm* dialog = Formular(b.Formular);
  if (!dialog) return false;
  ModusSetzen(f, dialog, b.ModusFeld, b.Modus);
  if (extra) extra(dialog);
  dialog->Tag = b.FormTag;
  if (!b.Modal) {
    dialog->Show();
    return true;
  }
  dialog->ShowModal();
  if (b.Neuzeichnen) f.frm1_ToolBar1->Repaint();
  return true;
}

const DialogBefehl& Befehl(const char* item) {
  for (const DialogBefehl& b : kDialogBefehle)
    if (SameText(b.Item, item)) return b;
  throw Exception(String("Unbekannter Befehl: ") + item);
}

void Binden(TForm1& f, const char* name, TNotifyEvent handler) {
  if (auto* item = Element<TMenuItem>(&f, name)) item->OnClick = std::move(handler);
}

// The topology by line type: the chosen line types go to kunde.ini [Topologie] Leitung.
void Leitungstypen(TForm1& f) {
  if (!Sicherheit(1, 61, "")) return;
  auto* item = Element<TMenuItem>(&f, "frm1_MenuNetze_AlleLeitungstypen");
  const int typ = item ? item->Tag : 0;
  if (item) item->Tag = 0;
  const char* liste = typ == 1 ? "|Port|" : typ == 2 ? "|LWL|" : typ == 3 ? "|Sonstige|" : "|Port|LWL|Sonstige|";
  {
    TIniFile ini(f.zKundePfad + "kunde.ini");
    ini.WriteString("Topologie", "Leitung", liste);
  }
  if (TCustomForm* dialog = Formular("Form24")) {
    dialog->Tag = 1;
    dialog->ShowModal();
    f.frm1_ToolBar1->Repaint();
  }
}

// The tracing dialog; it asks for the rack editor by setting the item's Tag to 1 before it closes,
// which the start timer's next tick then opens.
void Verfolgung(TForm1& f) {
  RunGuarded("TForm1::frm1_MenuNetze_GeraeteverfolgungClick()", [&] {
    if (!Ausfuehren(f, Befehl("frm1_MenuNetze_Geraeteverfolgung"))) return;
    auto* item = Element<TMenuItem>(&f, "frm1_MenuNetze_Geraeteverfolgung");
    const int tag = item ? item->Tag : 0;
    if (item) item->Tag = 0;
    if (tag == 1) {
      f.frm1_tmrPrgStart->Tag = kStartSchrankEditor;
      f.frm1_tmrPrgStart->Enabled = true;
    }
  });
}

struct Analysebefehl {
  const char* Item;
  int Modus;
  const char* Titel;
};
const Analysebefehl kAnalysen[] = {
    {"frm1_MenuAnalysen_GeraeteTypen", 1, "typanalyse"},  // after the object type's plural
    {"frm1_MenuAnalysen_Standorte", 2, "Standortanalyse"},
    {"frm1_MenuAnalysen_Bereiche", 3, "Bereichsanalyse"},
    {"frm1_MenuAnalysen_AnschlussTypen", 4, "Anschlussanalyse"},
    {"frm1_MenuAnalysen_StatusPort", 5, "Statusportanalyse"},
    {"frm1_MenuAnalysen_Komplett", 0, "Komplette Analyse"},
};

struct Berichtbefehl {
  const char* Item;
  int Art;
};
const Berichtbefehl kBerichte[] = {
    {"frm1_MenuBericht_Allgemein", 1}, {"frm1_MenuBerichtG_Geraete", 2}, {"frm1_MenuBerichtK_Konfig", 3},
    {"frm1_MenuBerichtS_Schrank", 4},  {"frm1_MenuBerichtM_Mandant", 5}, {"frm1_MenuBerichtL_Leitung", 6},
};

struct Exportformat {
  const char* Item;
  int Modus;
};
const Exportformat kExportformate[] = {{"Export_Prg", 1},  {"Export_HTML", 30}, {"Export_RTF", 40},
                                       {"Export_TXT", 20}, {"Export_CSV", 11},  {"Export_XML", 50}};

// The popup items of the list popup and the menu item whose command they repeat.
const std::pair<const char*, const char*> kListenPopup[] = {
    {"frm1_MenuListeG_Komplett1", "frm1_MenuListeG_Komplett"},
    {"frm1_MenuListeG_Persoenlich1", "frm1_MenuListeG_Persoenlich"},
    {"frm1_MenuListeG_Aenderung1", "frm1_MenuListeG_Aenderung"},
    {"frm1_MenuListeG_DosePatches1", "frm1_MenuListeG_DosePat"},
    {"frm1_MenuListeG_Inventar1", "frm1_MenuListeG_Inventar"},
    {"frm1_MenuListeG_GeraeteTypen1", "frm1_MenuListeG_GeraetTyp"},
    {"frm1_MenuListeG_GeraeteStatus1", "frm1_MenuListeG_GeraetStatus"},
    {"frm1_MenuListeG_Standorte1", "frm1_MenuListeG_Standorte"},
    {"frm1_MenuListeS_Liste1", "frm1_MenuListeS_Liste"},
};

// The option sections: the options page reads the section from the first item's Tag.
const std::pair<const char*, int> kAbschnitte[] = {{"frm1_MenuKonfig_OptAnzeige", 1},
                                                   {"frm1_MenuKonfig_OptNetzwerk", 2},
                                                   {"frm1_MenuKonfig_OptProgStart", 3},
                                                   {"frm1_MenuKonfig_OptSicherheit", 4}};
// The line types of the topology.
const std::pair<const char*, int> kTypen[] = {
    {"frm1_MenuNetze_Kupfer", 1}, {"frm1_MenuNetze_LWL", 2}, {"frm1_MenuNetze_Sonstige", 3}};
// Logo: 1 choose a file, 2 the default file, 3 hide (right 70).
const std::tuple<const char*, int, int> kLogo[] = {
    {"frm1_MenuKonfig_LogoSel", 1, 0}, {"frm1_MenuKonfig_LogoDel", 2, 0}, {"frm1_MenuKonfig_LogoHide", 3, 70}};

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName(
    "menuebefehle.cpp",
    {
        Named<TMenuItem>("Form1", "frm1_MenuXML_ExImport"),
        Named<TMenuItem>("Form1", "frm1_MenuDatei_ExImXML"),
        Named<TMenuItem>("Form1", "frm1_MenuKonfig_OptAllgemein"),
        Named<TComponent>("Form1", "frm1_MenuKonfig_OptAllgemein"),
        Named<TComponent>("Form3", "frm3_btnK_Tabelle"),
        Named<TMenuItem>("Form1", "frm1_MenuNetze_AlleLeitungstypen"),
        Named<TCustomForm>("Form24"),
        Named<TRichEdit>("Form1", "frm1_rtfPseudo"),
        Named<TMenuItem>("Form1", "frm1_MenuListe_Berichte"),
        Named<TMenuItem>("Form1", "frm1_MenuMandantBericht"),
        Named<TMenuItem>("Form1", "frm1_MenuListeG_AktuelleGeraete"),
        Named<TMenuItem>("Form1", "frm1_MenuListeG_AktGeraetLoe"),
        Named<TMenuItem>("Form1", "frm1_MenuListeS_Liste"),
        Named<TMenuItem>("Form1", "frm1_MenuNetze_Textdatei1"),
        Named<TComponent>("Form1", "frm1_MenuDatei_ImportGeraet"),
        Named<TComponent>("Form1", "frm1_img1_GeraAkt"),
        Named<TComponent>("Form1", "frm1_symExport"),
    },
    [](ByNameTable& t) {
      for (const DialogBefehl& b : kDialogBefehle) {
        t.Add<TMenuItem>("Form1", b.Item);
        t.Add<TCustomForm>(b.Formular);
        if (b.ModusFeld)
          t.Add<TComponent>(SameText(Copy(b.ModusFeld, 1, 5), "frm1_") ? "Form1" : b.Formular, b.ModusFeld);
      }
      for (const Analysebefehl& a : kAnalysen) t.Add<TMenuItem>("Form1", a.Item);
      for (const Berichtbefehl& b : kBerichte) t.Add<TMenuItem>("Form1", b.Item);
      for (const Exportformat& e : kExportformate) t.Add<TMenuItem>("Form1", e.Item);
      for (auto [popup, menue] : kListenPopup) {
        t.Add<TMenuItem>("Form1", popup);
        t.Add<TComponent>("Form1", menue);
      }
      for (auto [name, abschnitt] : kAbschnitte) t.Add<TMenuItem>("Form1", name);
      for (auto [name, typ] : kTypen) t.Add<TMenuItem>("Form1", name);
      for (auto [name, tag, recht] : kLogo) t.Add<TMenuItem>("Form1", name);
    });
// clang-format on

}  // namespace

const std::vector<DialogBefehl>& DialogBefehle() { return kDialogBefehle; }

bool Beobachtet(TForm1& f) {
  if (!f.ObserverMode()) return false;
  Application->MessageBox(kBeobachterText, "Beobachtermodus", MB_OK | MB_ICONINFORMATION);
  return true;
}

void MenueBefehleBinden(TForm1& f) {
  for (const DialogBefehl& b : kDialogBefehle) {
    const DialogBefehl* p = &b;
    Binden(f, b.Item, [&f, p](TObject*) { Ausfuehren(f, *p); });
  }
  // The imports write devices: refused in observer mode.
  for (const char* name : {"frm1_MenuDatei_ImportGeraet", "frm1_MenuDatei_ImportGeraetEx"}) {
    const DialogBefehl* p = &Befehl(name);
    Binden(f, name, [&f, p](TObject*) {
      if (!Beobachtet(f)) Ausfuehren(f, *p);
    });
  }
  Binden(f, "frm1_MenuXML_ExImport", [&f](TObject*) { BefehlAusfuehren(f, "frm1_MenuDatei_ImportGeraet"); });
  Binden(f, "frm1_MenuDatei_ExImXML", [](TObject*) { XMLDialogOeffnen(0); });
  // The tables page selects the list named by frm1_MenuKonfig_Tabelle's Tag.
  Binden(f, "frm1_MenuKonfig_Tabelle", [&f](TObject*) {
    Ausfuehren(f, Befehl("frm1_MenuKonfig_Tabelle"),
               [&f](TCustomForm* d) { ModusSetzen(f, d, "frm3_btnK_Tabelle", kTagTabellenStart); });
  });
  // The option sections: the options page reads the section from the first item's Tag.
  for (auto [name, abschnitt] : kAbschnitte) {
    const int a = abschnitt;
    Binden(f, name, [&f, a](TObject*) {
      if (auto* allg = Element<TMenuItem>(&f, "frm1_MenuKonfig_OptAllgemein")) allg->Tag = a;
      BefehlAusfuehren(f, "frm1_MenuKonfig_OptAllgemein");
    });
  }
  // Line types.
  Binden(f, "frm1_MenuNetze_AlleLeitungstypen", [&f](TObject*) { Leitungstypen(f); });
  for (auto [name, typ] : kTypen) {
    const int t = typ;
    Binden(f, name, [&f, t](TObject*) {
      if (!Sicherheit(1, 61, "")) return;
      if (auto* alle = Element<TMenuItem>(&f, "frm1_MenuNetze_AlleLeitungstypen")) alle->Tag = t;
      Leitungstypen(f);
    });
  }
  Binden(f, "frm1_MenuNetze_Geraeteverfolgung", [&f](TObject*) { Verfolgung(f); });
  // Analyses and journal files.
  for (const Analysebefehl& a : kAnalysen) {
    const Analysebefehl* p = &a;
    Binden(f, a.Item, [&f, p](TObject*) {
      String titel = p->Titel;
      if (p->Modus == 1) titel = f.zObjektMehrzahl + titel;
      if (p->Modus == 0) SeiteZeigen(f, 2, 0);
      TRichEdit* ziel = Element<TRichEdit>(&f, "frm1_rtfPseudo");
      Analyse(p->Modus, 0, "", titel, ziel);
    });
  }
  Binden(f, "frm1_MenuListe_Berichte", [](TObject*) { BerichtFunktion(1, 0, ""); });
  for (const Berichtbefehl& b : kBerichte) {
    const int art = b.Art;
    Binden(f, b.Item, [art](TObject*) { BerichtFunktion(2, art, ""); });
  }
  Binden(f, "frm1_MenuMandantBericht", [](TObject*) { BerichtFunktion(2, 5, ""); });
  // Recently used devices.
  Binden(f, "frm1_MenuListeG_AktuelleGeraete", [&f](TObject*) { BefehlAusfuehren(f, "frm1_img1_GeraAkt"); });
  Binden(f, "frm1_MenuListeG_AktGeraetLoe", [&f](TObject*) {
    if (kit::Frage("Wollen Sie die Liste der zuletzt benutzten Geräte löschen?", "Sicherheitsabfrage", MB_ICONQUESTION,
                   false))
      f.frm1_lb1_GeraAkt->Items->Clear();
  });
  Binden(f, "frm1_MenuListeS_Liste", [&f](TObject*) { SeiteZeigen(f, 3, 5); });
  for (auto [popup, menue] : kListenPopup) {
    const char* ziel = menue;
    Binden(f, popup, [&f, ziel](TObject*) { BefehlAusfuehren(f, ziel); });
  }
  // Network output to a text file.
  Binden(f, "frm1_MenuNetze_Textdatei1", [&f](TObject*) {
    if (auto* item = Element<TMenuItem>(&f, "frm1_MenuNetze_Textdatei1")) {
      item->Checked = !item->Checked;
      f.oInTextfile = item->Checked;
    }
  });
  for (auto [name, tag, recht] : kLogo) {
    const int t = tag, r = recht;
    Binden(f, name, [&f, t, r](TObject*) {
      if (r && !Sicherheit(1, r, "")) return;
      f.frm1_imgLogo->Tag = t;
      f.frm1_imgLogoClick(f.frm1_imgLogo);
    });
  }
  // The export popup: the format for exactly one export.
  for (const Exportformat& e : kExportformate) {
    const int modus = e.Modus;
    Binden(f, e.Item, [&f, modus](TObject*) {
      if (auto* exp = Element<TComponent>(&f, "frm1_symExport")) exp->Tag = modus;
      f.frm1_symExportClick(nullptr);
    });
  }
}
