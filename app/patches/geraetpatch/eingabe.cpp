// The patch dialog's input panel: the rack, panel and port pickers (or another device's entries in
// device mode), their drawing, the preselection of the row's entry, and the check whether another
// device holds the entry.
#include <algorithm>

#include "app/foundation/pipe.h"
#include "app/objects/akports.h"
#include "app/objects/schrankadresse.h"
#include "app/objects/state/racks.h"
#include "app/patches/patchintern.h"
#include "app/reports/dokumentvorlagen.h"
#include "platform/vcl/core/classes.h"
#include "platform/vcl/core/cp1252.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/forms/lists.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/graphics/imagelist.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace patchdialog;
using patches::kGeraeteport;

namespace {

// ItemIndex is -1 without a selection; callers take the empty string as "nothing chosen".
String Eintrag(const TListBox* lb) {
  const int i = lb->ItemIndex;
  return i >= 0 && i < lb->Items->Count ? String(lb->Items->Strings[i]) : String();
}

// Selects an item, scrolls it to the top and runs its click; false when the list lacks it.
bool Waehlen(TListBox* lb, int i) {
  // Callers pass IndexOf results straight in, so -1 means the entry is not in the list.
  if (i < 0) return false;
  lb->ItemIndex = i;
  lb->TopIndex = i;
  // Setting ItemIndex in code does not fire OnClick, so the handler is called by hand. It fills
  // the next list, which the following selection depends on.
  if (lb->OnClick) lb->OnClick(lb);
  Application->ProcessMessages();
  return true;
}

// The colours of an owner-drawn list item; the selected one gets a red frame.
void Listenzeile(TListBox* lb, TRect r, TOwnerDrawState s, const String& text, const String& grau, TColor schrift,
                 TColor hg) {
  // A disabled list ignores the caller's colours and shows grey on white.
  if (!lb->Enabled) {
    hg = clWhite;
    schrift = clGray;
  }
  kit::Zeile(lb->Canvas, r, text, schrift, hg, grau);
  // The frame comes after the row, which would otherwise paint over it.
  if (s.Contains(odSelected)) kit::Rahmen(lb->Canvas, r, clRed);
}

}  // namespace

// Loads a rack's record and shows its group. The record is kept in frm13_lblDaten's caption, from
// which the rack and panel clicks read the layout, so this must run before either of them parses
// field 40. The rack list is disabled and repainted meanwhile, so it appears grey until the data
// is there.
void TForm13::SchrankZeigen(const String& schrank) {
  // Drops the panel that frm13_lbPanel_2Click stored here for the previous rack.
  frm13_grdSchrank->Cells[8][1] = "";
  frm13_lblSchrank->Caption = schrank;
  frm13_lblSchrankGr->Caption = "";
  frm13_lbSchrank_2->Hint = schrank;
  frm13_lbSchrank_2->Enabled = false;
  frm13_lbSchrank_2->Repaint();
  const String satz = SchrankSatz(schrank);
  String gruppe = kit::FT(5, satz);
  const String text = gruppe.empty() ? String() : gruppe + "  (" + GruppenPosition(kit::FT(6, satz)) + ")";
  frm13_lblDaten->Caption = satz;
  // An empty record means there is no rack data, so the button stays disabled.
  frm13_btnSchrank->Enabled = !satz.empty();
  frm13_lblSchrankGr->Caption = text;
  frm13_lblSchrankGr->Hint = gruppe;
  if (frm13_chkVorschau->Checked) frm13_btnSchrVorschClick(nullptr);
  frm13_lbSchrank_2->Enabled = true;
  frm13_lbSchrank_2->Repaint();
}

void TForm13::frm13_lbSchrank_2Click(TObject*) {
  RunGuarded("TForm13::frm13_lbSchrank_2Click()", [&] {
    const String item = Eintrag(frm13_lbSchrank_2);
    if (item.empty()) return;
    // One special item in the rack list switches the panel to device mode: the panel and port
    // lists give way to the device list, and the edit fields turn green, with the panel edit
    // read-only.
    const bool geraet = item == kGeraeteport;
    const TColor hg = geraet ? farbe::kBlassgruen : clWhite, schrift = geraet ? clGreen : clNavy;
    for (TEdit* ed : {frm13_edPanel_2, frm13_edPorts_2}) {
      ed->Color = hg;
      ed->Font->Color = schrift;
      ed->Text = "";
    }
    frm13_edPanel_2->ReadOnly = geraet;
    frm13_lbPanel_2->Visible = !geraet;
    frm13_lbPorts_2->Visible = !geraet;
    frm13_lbGeraet_2->Visible = geraet;
    frm13_imgGeraZu_2->Visible = geraet;
    frm13_imgGeraInfo_2->Visible = geraet;
    frm13_lbl35_2->Caption = geraet ? "Gerät:" : "Panel:";
    EingabeLayout();
    if (geraet) {
      // The colons become field separators: "R1:P2:07" turns into "|R1|P2|07|", and fields 2 and 3
      // fill the two edits.
      const String t = "|" + StringReplace(frm13_lblAuswahl_2->Caption(), ":", "|", rfReplaceAll) + "|";
      frm13_edPanel_2->Text = kit::FT(2, t);
      frm13_edPorts_2->Text = kit::FT(3, t);
      frm13_btnGeraet_2Click(nullptr);
      return;
    }
    SchrankZeigen(item);
    // Field 40 nests the layout inside a record separated by "|": "~~~" parts the panels and "°"
    // the values of one panel. "a°b~~~c°d" becomes "a°b|c°d", so DateiPipe can step through the
    // panels.
    String layout = StringReplace(kit::FT(40, frm13_lblDaten->Caption()), "~~~", "|", rfReplaceAll);
    // Collects name and type pairs for frm13_lbPanel_2DrawItem, for example "|P1|T1|P2|T2|". The
    // leading bar lets the first name be found as "|P1|" too.
    zPanelInfo = "|";
    frm13_lbPanel_2->Items->Clear();
    frm13_lbPorts_2->Items->Clear();
    for (int i = 1; i <= 998; ++i) {
      const String feld = DateiPipe(1, i, layout, "");
      // The first empty entry ends the layout; 998 is only the upper bound.
      if (feld.empty()) break;
      const String e = StringReplace(feld, "°", "|", rfReplaceAll);
      const String typ = kit::FT(4, e), name = kit::FT(5, e);
      // Panels without a name are left out, and with oNurPorts also those whose type has no
      // underscore.
      if (name.empty() || (oNurPorts && typ.find('_') == String::npos)) continue;
      frm13_lbPanel_2->Items->Add(name);
      zPanelInfo += name + "|" + typ + "|";
    }
    frm13_lbSchrank_2->Enabled = true;
    frm13_lbSchrank_2->Repaint();
    // SetFocus raises an exception on a control that cannot take the focus, hence the check.
    if (frm13_lbSchrank_2->CanFocus()) frm13_lbSchrank_2->SetFocus();
  });
}

void TForm13::frm13_lbSchrank_2DblClick(TObject*) {
  // The picture is visible only in device mode, so a double-click does nothing in rack mode.
  if (frm13_imgGeraZu_2->Visible) frm13_imgGeraZu_2Click(nullptr);
}
void TForm13::frm13_edPanel_2DblClick(TObject*) { frm13_lbSchrank_2DblClick(nullptr); }

void TForm13::frm13_lbPanel_2Click(TObject*) {
  RunGuarded("TForm13::frm13_lbPanel_2Click()", [&] {
    // The old port belongs to the previously chosen panel, so it is cleared even if no panel is
    // selected now.
    frm13_edPorts_2->Text = "";
    frm13_lbPorts_2->Items->Clear();
    const String layout = StringReplace(Trim(kit::FT(40, frm13_lblDaten->Caption())), "~~~", "|", rfReplaceAll);
    const String panel = Eintrag(frm13_lbPanel_2);
    if (panel.empty()) return;
    frm13_edPanel_2->Text = panel;
    frm13_lbPanel_2->Hint = panel;
    frm13_grdSchrank->Cells[8][1] = panel;
    frm13_grdSchrank->Repaint();
    // The enclosing "°" signs make the whole name match, so "P1" does not hit "P10".
    const size_t pos = layout.find("°" + panel + "°");
    if (pos == String::npos) return;
    // Goes back from the name to the start of its entry. In "a°P1°b|c°P2°d" with panel "P2", the
    // bar before "c" is found and the entry becomes "c°P2°d". The first entry has no bar before it
    // and starts at 0.
    const size_t anfang = layout.rfind('|', pos);
    String eintrag = layout.substr(anfang == String::npos ? 0 : anfang + 1);
    eintrag = eintrag.substr(0, eintrag.find('|'));
    eintrag = StringReplace(eintrag, "°", "|", rfReplaceAll);
    if (kit::Debug())
      ShowMessage("Ausgewähltes Panel zNamPa: " + panel + "\riPos: " + IntToStr(static_cast<int>(pos) + 1) + "\r\r" +
                  layout.substr(anfang == String::npos ? 0 : anfang + 1, 100) + "...");
    frm13_lbPorts_2->Enabled = false;
    frm13_lbPorts_2->Repaint();
    const String typ = kit::FT(4, eintrag);
    std::vector<String> ports;
    // For this type the port names come from the component query; for others patches::Nummernports
    // derives them from the type.
    if (typ.find("Aktive_Komp") != String::npos) {
      const String bezug = kit::FT(8, eintrag);
      if (!bezug.empty()) {
        // The first four characters of the reference are cut off: "abcd12" asks for "12", and a
        // reference of four characters or fewer asks with an empty string.
        const String antwort = AK_Komponenten(2, 0, Trim(bezug.size() > 4 ? bezug.substr(4) : String()), "");
        for (int i = 1; i <= 998; ++i) {
          const String id = DateiPipe(1, i, antwort, "");
          if (id.empty()) break;
          ports.push_back(id);
        }
        // The order is textual and ignores case, so "10" comes before "2". Names differing only in
        // case keep the order of the answer.
        std::stable_sort(ports.begin(), ports.end(),
                         [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
      }
    } else {
      ports = patches::Nummernports(typ);
    }
    for (const String& p : ports) frm13_lbPorts_2->Items->Add(p);
    frm13_lbPorts_2->Enabled = true;
    frm13_lbPorts_2->Repaint();
  });
}

void TForm13::frm13_lbPorts_2Click(TObject*) {
  const String p = Eintrag(frm13_lbPorts_2);
  // Without a selection, a port already in the edit is kept.
  if (!p.empty()) frm13_edPorts_2->Text = p;
}

void TForm13::frm13_lbGeraet_2Click(TObject*) {
  RunGuarded("TForm13::frm13_lbGeraet_2Click()", [&] {
    const String e = Eintrag(frm13_lbGeraet_2);
    if (e.empty()) return;
    // The part before the first colon is the rack: "R1:P2:07" shows "R1". Without a colon the
    // whole entry is used.
    SchrankZeigen(Trim(e.substr(0, e.find(':'))));
    if (frm13_lbGeraet_2->CanFocus()) frm13_lbGeraet_2->SetFocus();
  });
}

void TForm13::frm13_panAktuell_2Click(TObject*) {
  RunGuarded("TForm13::frm13_panAktuell_2Click()", [&] {
    // The label goes before the colons are replaced, or "Aktuell" would become field 1 and shift
    // the others. "Aktuell:R1:P2:07" gives "|R1|P2|07|".
    String text = StringReplace(frm13_panAktuell_2->Caption(), "Aktuell:", "", rfReplaceAll);
    text = "|" + StringReplace(text, ":", "|", rfReplaceAll) + "|";
    const String schrank = kit::FT(1, text), panel = kit::FT(2, text), port = kit::FT(3, text);
    if (kit::Debug())
      ShowMessage("Vorgabe Schrank: " + schrank + "\r\rVorgabe Panel: " + panel + "\r\rVorgabe Port-ID: " + port +
                  "\r\rzData:\r" + text);
    // Rack, panel and port must be chosen in this order, because each click fills the list for the
    // next. A missing entry ends the preselection there.
    if (!Waehlen(frm13_lbSchrank_2, frm13_lbSchrank_2->Items->IndexOf(schrank))) return;
    // In device mode there are no panel and port lists to choose from; the rack click has already
    // filled the edits.
    if (Geraetemodus()) return;
    if (!Waehlen(frm13_lbPanel_2, frm13_lbPanel_2->Items->IndexOf(panel))) return;
    std::vector<String> ports;
    for (int i = 0; i < frm13_lbPorts_2->Items->Count; ++i) ports.push_back(frm13_lbPorts_2->Items->Strings[i]);
    Waehlen(frm13_lbPorts_2, patches::PortVorwahl(ports, port));
  });
}

// ---- Drawing ---------------------------------------------------------------------------------

void TForm13::frm13_lbSchrank_2DrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  TListBox* lb = frm13_lbSchrank_2;
  if (Index < 0 || Index >= lb->Items->Count) return;
  const String item = lb->Items->Strings[Index];
  // Without a patch host the options are null, and the rows are drawn without place or group.
  const RackOptions* optionen = Patchhost() ? &Patchhost()->PatchSchrankoptionen() : nullptr;
  int bild = 0;
  if (item == kGeraeteport) {
    Listenzeile(lb, Rect, State, "       [Geräteport zuweisen]", "", clGreen, farbe::kBlassgruen);
    bild = 17;
  } else {
    String name = item, info;
    // An item may carry its own addition: "R1 (Keller)" splits into "R1" and the grey "(Keller)".
    // Otherwise the place is looked up behind "|R1|" in zSchrankOrte.
    const size_t p = item.find(" (");
    if (p != String::npos) {
      name = item.substr(0, p) + "  ";
      info = item.substr(p + 1);
    } else {
      const String orte = optionen ? optionen->zSchrankOrte : String();
      const size_t o = orte.find("|" + item + "|");
      if (o != String::npos) info = DateiPipe(1, 2, orte.substr(o), "!!");
      if (!info.empty()) name += "  ";
    }
    Listenzeile(lb, Rect, State, "       " + name, info, lb->Font->Color, lb->Color);
    const String gruppen = optionen ? optionen->zSchrankGruppen : String();
    const size_t g = gruppen.find("|" + item + "|");
    const String gruppe = g == String::npos ? String() : DateiPipe(1, 2, gruppen.substr(g), "!!");
    int index = -1;
    if (!gruppe.empty() && optionen && optionen->frm1_slSchrankgruppen)
      index = optionen->frm1_slSchrankgruppen->IndexOf(gruppe);
    // Picture 0 stands for no or an unknown group, and group index 0 gets picture 1. Index 15 gets
    // 16; from index 16 on, picture 1 is used again, since 17 belongs to the device port item.
    bild = index + 1;
    if (bild > 16) bild = 1;
  }
  // Drawn after the row so that it is not covered; the leading blanks of the text leave room for
  // it.
  frm13_imgSymbole->Draw(lb->Canvas, Rect.Left + 3, Rect.Top + 1, bild, lb->Enabled);
}

void TForm13::frm13_lbPanel_2DrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
  TListBox* lb = frm13_lbPanel_2;
  if (Index < 0 || Index >= lb->Items->Count) return;
  const String item = lb->Items->Strings[Index];
  String name = item, info;
  // "P1 - Text" splits into "P1" and the grey "- Text"; a plain name gets its type from zPanelInfo
  // instead.
  const size_t p = item.find(" - ");
  if (p != String::npos) {
    name = item.substr(0, p) + "  ";
    info = item.substr(p + 1);
  } else {
    const size_t i = zPanelInfo.find("|" + item + "|");
    if (i != String::npos) info = DateiPipe(1, 2, zPanelInfo.substr(i), "!!");
    if (!info.empty()) name += "  ";
  }
  Listenzeile(lb, Rect, State, name, info, lb->Font->Color, lb->Color);
}

void TForm13::frm13_lbPorts_2DrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
  // Takes the list from the event, so Control must be a TListBox.
  auto* lb = static_cast<TListBox*>(Control);
  if (Index < 0 || Index >= lb->Items->Count) return;
  Listenzeile(lb, Rect, State, lb->Items->Strings[Index], "", lb->Font->Color, lb->Color);
}

// ---- Check against other devices ------------------------------------------------------------

void TForm13::frm13_btnPruefen_2Click(TObject*) {
  RunGuarded("TForm13::frm13_btnPruefen_2Click()", [&] {
    // A Tag of 1 asks for a quiet check and holds for one run only, as it is reset at once. Quiet
    // mode drops the messages about the result; those about a missing connection, rack or database
    // error still appear.
    const bool leise = frm13_btnPruefen_2->Tag == 1;
    frm13_btnPruefen_2->Tag = 0;
    // Reset first, so an aborted check does not leave an earlier hit standing.
    frm13_rtfPruefen_2->Tag = 0;
    if (!kit::Verbunden()) {
      ShowMessage("Prüfung nicht möglich, da kein DB Connect besteht!");
      return;
    }
    const String schrank = Eintrag(frm13_lbSchrank_2);
    if (schrank.empty()) {
      ShowMessage("Prüfung nicht möglich, da kein Schrank ausgewählt ist!");
      return;
    }
    const String geraet = frm13_lblInfo->Caption();
    const String panel = frm13_edPanel_2->Text(), port = frm13_edPorts_2->Text();
    Screen->Cursor = crHourGlass;
    // Disabled during the search so that the button cannot start a second one.
    frm13_btnPruefen_2->Enabled = false;
    const patches::Pruefergebnis p = patches::Pruefen(geraet, schrank, panel, port);
    Screen->Cursor = crDefault;
    frm13_btnPruefen_2->Enabled = true;
    if (!p.Fehler.empty()) {
      frm13_rtfPruefen_2->Text = "";
      if (p.Fehler == "db_fehler")
        ShowMessage("Prüfung nicht möglich, da kein DB Connect besteht!");
      else
        ShowMessage("Prüfung nicht möglich, da DB Error besteht!?\r\rIm DB Status können Sie genaueres nachlesen.");
      return;
    }
    frm13_rtfPruefen_2->Text = p.Datensatz;
    // A record with at least one "|" counts as a hit. The text and this Tag are the result a quiet
    // run leaves behind.
    frm13_rtfPruefen_2->Tag = p.Datensatz.find('|') != String::npos ? 1 : 0;
    if (leise) return;
    if (frm13_rtfPruefen_2->Tag == 0) {
      ShowMessage("Der Patch >" + p.Suchform + "< wurde bei einem anderen Gerät nicht gefunden.");
      return;
    }
    const String name = kit::FT(1, p.Datensatz);
    if (Application->MessageBox("Der Patch >" + p.Suchform + "<\rwurde im Gerät >" + name + "<\rim Feld '" + p.Feld +
                                    "' gefunden\rund ist damit bereits vorhanden.\r\rWollen Sie dessen Gerätedaten "
                                    "als Vorlage sehen?",
                                "Information", MB_YESNO | MB_ICONINFORMATION) != IDYES)
      return;
    String datei = Program()->zVorlagenPfad + "Vorlage_Gerätedaten_Lang.rtf";
    // Falls back to the shorter template when the long one does not exist.
    if (!FileExists(datei)) datei = Program()->zVorlagenPfad + "Vorlage_Gerätedaten.rtf";
    Vorlagen(3, 0, datei, p.Datensatz, nullptr);
  });
}
