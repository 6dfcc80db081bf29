// The remark and responsibility pages: counts and markers, the edit mode started by typing,
// following a link of the remark, inserting links, the remark's font, its HTML link page, the
// formatting of the responsibility text, the damage warning, copying and the external viewers.
#include <sys/stat.h>
#include <unistd.h>

#include "app/foundation/pipe.h"
#include "app/foundation/rechte.h"
#include "app/foundation/zeitstempel.h"
#include "app/mainwindow/geraetereiter/detailsdaten.h"
#include "app/mainwindow/geraetereiter/detailsintern.h"
#include "app/mainwindow/konfiguration.h"
#include "app/objects/datensaetze.h"
#include "app/reports/htmlfunktionen.h"
#include "app/reports/programmzugriff.h"
#include "common/maillink.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/paths.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/richedit.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/win/process.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace geraetetab;

namespace geraetetab {

// A failure only appears in the status display; the caller gets no result and carries on.
void TextZeigen(const String& datei) {
  if (!GetLauncher().OpenDocument(datei)) StatusFehler("Dokument kann nicht geöffnet werden => " + datei);
}

}  // namespace geraetetab

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("geraetereiter/bemerkung.cpp", {
    Named<TComponent>("Form1", "frm1_img5_Funktionen"),
    Named<TComponent>("Form1", "frm1_img6_Funktionen"),
    Named<TCustomForm>("Form6"),
    Named<TEdit>("Form6", "frm6_edSuchen"),
    Named<TControl>("Form6", "frm6_chkModusL"),
});
// clang-format on

// A regular file that may be run: it is not opened but its folder is shown.
bool Ausfuehrbar(const String& pfad) {
  // A path that does not exist gives false. Folders usually carry the execute permission too, so
  // S_ISREG is needed to keep them from counting as programs. stat follows symbolic links, so a
  // link to a program counts as one.
  struct stat st {};
  const std::string p = ToSystemPath(pfad);
  return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(p.c_str(), X_OK) == 0;
}

// Takes file paths, folders, mail links and web addresses alike; the launcher picks the program.
// Callers must sort out runnable files and unwanted schemes beforehand.
void Oeffnen(const String& was) {
  if (!GetLauncher().OpenDocument(was)) StatusFehler("Kann nicht geöffnet werden => " + was);
}

const char* const kSystemeintragText =
    "Der Systemeintrag (Grundeintrag) kann nicht bearbeitet werden.\r\r"
    "Markieren Sie erst im Reiter 'Liste' ein anderes Gerät/Artikel.";

}  // namespace

// Runs whenever the text changes, whether a record is loaded or the user types. Marker and count
// are updated in both cases, the edit mode starts only in the second.
void GeraeteDetails::frm1_mem5_BemerkungChange(TObject*) {
  TForm1& f = Ich();
  TMemo* m = f.Geraete->frm1_mem5_Bemerkung;
  // This is the length of the whole text, so line breaks count as well.
  const int n = static_cast<int>(m->Text().size());
  if (f.oDebug) f.Caption = "Bemerkung Zeichen >" + IntToStr(n) + "<";
  frm1_lbl_Tab5->Visible = n > 0;
  frm1_lblTab5_1->Caption = "Bemerkungen (" + IntToStr(n) + " Zeichen):";
  // Focus is the sign that the user is typing. Without this test, merely showing a device with a
  // remark would take a lock on it.
  if (m->Focused()) {
    // Only the first change really starts the edit; later ones return early because the mode is
    // already on. If the lock is refused, the device is shown again from its row and the typed
    // text is lost.
    f.Geraete->frm1_btnMarkieren->Tag = 1;
    f.Geraete->frm1_btnMarkierenClick(f.Geraete->frm1_btnMarkieren);
  }
}

void GeraeteDetails::frm1_rtf6_ZustaendigChange(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_rtf6_ZustaendigChange()", [&] {
    TRichEdit* r = f.Geraete->frm1_rtf6_Zustaendig;
    // As with the remark, only a change made with the focus in the field asks for the lock.
    if (r->Focused()) {
      f.Geraete->frm1_btnMarkieren->Tag = 1;
      f.Geraete->frm1_btnMarkierenClick(f.Geraete->frm1_btnMarkieren);
    }
    // A stored empty text still loads as the rich text's one empty paragraph: that is no line.
    const int n = Trim(String(r->Text())).empty() ? 0 : static_cast<int>(r->Lines->Count);
    frm1_lbl_Tab6->Visible = n > 0;
    frm1_lblTab6_1->Caption = "Zuständigkeiten (" + IntToStr(n) + "):";
    // The warning is switched on by a suspicious text and switched off here only once the text is
    // empty, so further typing does not make it flicker.
    if (n > 0 && details::RtfDefekt(r->Text())) frm1_img1_ZustaendigErr->Visible = true;
    if (n == 0) frm1_img1_ZustaendigErr->Visible = false;
  });
}

// Typing in the remark or the responsibility text leaves the edit panel to the change handler,
// which starts the edit mode with its lock.
void GeraeteDetails::frm1_mem5_BemerkungKeyPress(TObject*, char&) {}
void GeraeteDetails::frm1_rtf6_ZustaendigKeyPress(TObject*, char&) {}

void GeraeteDetails::frm1_mem5_BemerkungMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
  // A right click does the same as a click on the page's function symbol, which is found by name.
  if (Button == mbRight) Klicken(&Ich(), "frm1_img5_Funktionen");
}

void GeraeteDetails::frm1_rtf6_ZustaendigMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
  if (Button == mbRight) Klicken(&Ich(), "frm1_img6_Funktionen");
}

void GeraeteDetails::frm1_mem5_BemerkungDblClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_mem5_BemerkungDblClick()", [&] {
    TMemo* m = f.Geraete->frm1_mem5_Bemerkung;
    // The double click has already placed the caret, so its line is the one that was clicked.
    const int zeile = m->CaretPos().y;
    const String text = m->Lines->Strings[zeile];
    String link;
    if (!details::LinkDerZeile(text, link)) return;
    m->Hint = link;
    String wert;
    // LinkArt returns the kind of link and puts the bare value into wert: 0 is a user, 1 a file, 2
    // a picture, 3 a mail address, 4 a web page and 5 a device.
    const int art = details::LinkArt(link, wert);
    if (f.oDebug) {
      // Positions are shown counted from 1. For "a <b>" the box says 3/5; a bracket that is not
      // found shows as 0.
      ShowMessage("Gefunden iPos1/iPos2: " + IntToStr(static_cast<int>(text.rfind('<')) + 1) + "/" +
                  IntToStr(static_cast<int>(text.find('>')) + 1) + "\r\rZeile zTxt:\r" + text);
      ShowMessage("Link zLnk: " + link);
      ShowMessage("Memo Bemerkung gefunden: " + link + "\r\rLinktyp iTyp: " + IntToStr(art));
      ShowMessage("TForm1::frm1_mem5_BemerkungDblClick\r\rLinkparameter z1: " + wert);
    }
    switch (art) {
      case 0:
        if (f.oDebug) ShowMessage("Benutzername z1: " + wert);
        // Without the right the handler leaves at once, before the configuration is opened.
        if (!Sicherheit(1, 3, "")) return;
        KonfigurationZeigen(1, 2);
        f.frm1_ToolBar1->Repaint();
        break;
      case 1:
        // A file opens in the desktop's program; a program file is not run, its folder is shown.
        if (f.oDebug) ShowMessage("Filelink z2: " + wert);
        // A file that does not exist is not runnable, so it reaches Oeffnen unchanged, which
        // reports the failure.
        Oeffnen(Ausfuehrbar(wert) ? ExtractFilePath(wert) : wert);
        break;
      case 2:
        // The configured picture program is used only if it exists and can be run. In all other
        // cases the user is told so and the picture opens in the desktop's program.
        if (Ausfuehrbar(f.zExtGrafik)) {
          SpawnRequest r;
          // Program and picture are separate arguments, so a path with blanks needs no quoting.
          r.Argv = {f.zExtGrafik, wert};
          if (!GetLauncher().Spawn(r).Started) StatusFehler("Programm kann nicht gestartet werden => " + f.zExtGrafik);
        } else {
          ShowMessage(
              "Es wurde kein externes Grafikprogramm angegeben.\r\r"
              "Dies kann in den allgemeinen Optionen eingestellt werden.");
          Oeffnen(wert);
        }
        break;
      case 3: {
        // iVersion counts from 0 but the fields of the list count from 1: iVersion 0 reads field
        // 1.
        const String version = DateiPipe(1, f.iVersion + 1, f.zVersionen, "!!");
        Oeffnen(maillink::Anfrage(wert, f.zProgTitel + " (" + version + ")", {}, maillink::kLF));
        break;
      }
      case 4:
        // Only web pages: any other scheme ("javascript:", "file:") opens nothing.
        if (details::WebAdresse(wert))
          Oeffnen(wert);
        else
          StatusFehler("Keine Internetadresse (http/https) => " + wert);
        break;
      case 5: {
        // The row comes back as text, and a text that is no number becomes -1. Row 0 is the
        // heading, so only 1 and above is a device found in the list.
        const int r = StrToIntDef(Trim(DatenAktuell(92, 0, wert, "")), -1);
        if (r < 1) {
          ShowMessage(f.zObjektEinzahl + " >" + wert + "< konnte in der Liste im Reiter '" + f.zObjektMehrzahl +
                      "' nicht ermittelt werden!?\r\rFunktion daher nicht möglich.");
          return;
        }
        // The accessory grid is handed over along with the list, unlike the info button of the
        // list, which passes the list alone.
        Datensatzdialog(f, 1, r, {f.frm1_grd1_GListe, f.Geraete->frm1_grd7_Zubehoer});
        break;
      }
      default: break;
    }
    // Pending messages are handled first, so that the focus returns to the remark after the
    // windows opened above have settled.
    Application->ProcessMessages();
    if (m->CanFocus()) m->SetFocus();
  });
}

void GeraeteDetails::frm1_img5_LinksClick(TObject*) {
  if (frm1_popLinks) frm1_popLinks->Popup(Mouse->CursorPos().x, Mouse->CursorPos().y);
}

void GeraeteDetails::frm1_img5_SchriftClick(TObject*) {
  TForm1& f = Ich();
  // With no font stored yet, the dialog starts with Arial 8. These defaults stay in the form's
  // fields even if the dialog is cancelled; the memo's font is then left as it was.
  if (f.zBemerkFont.empty()) f.zBemerkFont = "Arial";
  if (f.iBemerkSize == 0) f.iBemerkSize = 8;
  frm1_dlgFont->Font->Name = f.zBemerkFont;
  frm1_dlgFont->Font->Size = f.iBemerkSize;
  if (!frm1_dlgFont->Execute()) return;
  f.zBemerkFont = frm1_dlgFont->Font->Name;
  f.iBemerkSize = frm1_dlgFont->Font->Size;
  // The choice goes both into the form's fields, where the next call finds it, and into the memo,
  // where it shows at once.
  f.Geraete->frm1_mem5_Bemerkung->Font->Name = f.zBemerkFont;
  f.Geraete->frm1_mem5_Bemerkung->Font->Size = f.iBemerkSize;
}

// Copies the selection, or the whole text when nothing is selected.
void GeraeteDetails::TextKopieren(TWinControl* c) {
  // Memo and rich edit are handled in separate branches because neither class is the other; a
  // control of another type copies nothing.
  if (auto* m = dynamic_cast<TMemo*>(c)) {
    if (m->SelLength() == 0) {
      m->SelectAll();
      m->CopyToClipboard();
      // Takes back the selection made only for copying, so that the next key typed does not
      // replace the whole text.
      m->SelLength = 0;
    } else {
      m->CopyToClipboard();
    }
  } else if (auto* r = dynamic_cast<TRichEdit*>(c)) {
    if (r->SelLength() == 0) {
      r->SelectAll();
      r->CopyToClipboard();
      r->SelLength = 0;
    } else {
      r->CopyToClipboard();
    }
  }
  ShowMessage("Aktueller Inhalt in Clipboard (ZW) kopiert.");
}

void GeraeteDetails::frm1_img5_KopierenZWClick(TObject*) { TextKopieren(Ich().Geraete->frm1_mem5_Bemerkung); }
void GeraeteDetails::frm1_img6_KopierenClick(TObject*) { TextKopieren(Ich().Geraete->frm1_rtf6_Zustaendig); }

void GeraeteDetails::frm1_img5_AnzeigenClick(TObject*) {
  TForm1& f = Ich();
  // The name is fixed, so each call overwrites the previous copy. The viewer works on this copy,
  // and changes made there do not come back into the record.
  const String datei = f.zTempPfad + "Bemerkung.txt";
  f.Geraete->frm1_mem5_Bemerkung->Lines->SaveToFile(datei);
  TextZeigen(datei);
}

void GeraeteDetails::frm1_img6_AnzeigenClick(TObject*) {
  TForm1& f = Ich();
  // Saved as .rtf because the rich edit writes its lines with their formatting.
  const String datei = f.zTempPfad + "Zuständig.rtf";
  f.Geraete->frm1_rtf6_Zustaendig->Lines->SaveToFile(datei);
  TextZeigen(datei);
}

void GeraeteDetails::frm1_img5_HTMLClick(TObject*) {
  HTML_Funktionen(3, 0, Ich().Geraete->frm1_mem5_Bemerkung->Text, "", "");
}

// Toggles a style of the selection (or of the whole text, which stays selected); -1 removes all.
void GeraeteDetails::Zustaendigkeitsstil(int stil) {
  TRichEdit* r = Ich().Geraete->frm1_rtf6_Zustaendig;
  if (r->SelLength() == 0) r->SelectAll();
  // A negative value is no TFontStyle, so it has to be dealt with before the cast below.
  if (stil < 0) {
    r->SelAttributes->Style = TFontStyles();
    return;
  }
  const auto s = static_cast<TFontStyle>(stil);
  // The set is read, changed and written back as a whole, so the other styles survive. Bold and
  // italic with stil = fsItalic leaves bold; a second call brings italic back.
  TFontStyles st = r->SelAttributes->Style;
  if (st.Contains(s))
    st >> s;
  else
    st << s;
  r->SelAttributes->Style = st;
}

void GeraeteDetails::frm1_img6_FormatFClick(TObject*) { Zustaendigkeitsstil(fsBold); }
void GeraeteDetails::frm1_img6_FormatKClick(TObject*) { Zustaendigkeitsstil(fsItalic); }
void GeraeteDetails::frm1_img6_FormatUClick(TObject*) { Zustaendigkeitsstil(fsUnderline); }
void GeraeteDetails::frm1_img6_FormatNoClick(TObject*) { Zustaendigkeitsstil(-1); }

void GeraeteDetails::frm1_img6_FormatCClick(TObject*) {
  TRichEdit* r = Ich().Geraete->frm1_rtf6_Zustaendig;
  // The selection is kept before the dialog opens and set again afterwards, so the colour lands on
  // the text that was marked at the click. Nothing marked means the whole text is coloured.
  const int start = r->SelStart, laenge = r->SelLength;
  frm1_dlgColor->Color = r->SelAttributes->Color;
  if (!frm1_dlgColor->Execute()) return;
  if (laenge == 0)
    r->SelectAll();
  else {
    r->SelStart = start;
    r->SelLength = laenge;
  }
  r->SelAttributes->Color = frm1_dlgColor->Color;
}

// This is the scissors symbol that the warning about a defective text refers to.
void GeraeteDetails::frm1_img6_SchereClick(TObject*) { Ich().Geraete->frm1_rtf6_Zustaendig->Clear(); }

void GeraeteDetails::frm1_img1_ZustaendigErrClick(TObject*) {
  // The page comes to the front first, so that the user can see the text in question behind the
  // message.
  ReiterZeigen(Ich(), 6);
  Application->MessageBox(
      "Der Text im Reiter 'Zuständig' scheint defekt zu sein.\r\r"
      "Dies kann zu Problemen beim Eintragen in die Datenbank\r"
      "führen (DB_Record Error).\r\r"
      "Falls der angezeigte Text nicht korrekt dargestellt wird,\r"
      "so können Sie diesen mit dem Symbol 'Schere' löschen\r"
      "oder eventuelle Steuerzeichen wie z.B. {\\rtf1\\ansi\\...{\\r"
      "löschen.",
      "Sicherheitshinweis", MB_OK | MB_ICONWARNING);
}

// ---- Links in the remark ------------------------------------------------------------------------

void GeraeteDetails::frm1_MenuLinkBenutzer1Click(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_MenuLinkBenutzer1Click()", [&] {
    // The system entry cannot be edited, so no link is inserted; the list page is opened for
    // choosing another device.
    if (f.Geraete->frm1_lblGeraet->Caption() == geraete::kSystemeintrag) {
      ShowMessage(kSystemeintragText);
      ReiterZeigen(f, 0);
      return;
    }
    ReiterZeigen(f, 5);
    // The menu item's Tag picks the kind of link, and one handler serves them all. It is reset
    // before any of the early returns, so a cancelled dialog cannot affect the next click, which
    // again inserts user and time (0).
    const int tag = frm1_MenuLinkBenutzer1->Tag;
    frm1_MenuLinkBenutzer1->Tag = 0;
    String wert;
    switch (tag) {
      case 0: wert = Benutzer(f) + " - " + Trim(ZeitStempel(12, "")); break;
      // The name was left in this label by the device search, which frm1_MenuLinkGeraetClick runs
      // before it comes here with Tag 2.
      case 2: wert = Trim(frm1_lbl5_GeraetZ->Caption()); break;
      case 5:
      case 10: {
        // Both dialogs are used through TOpenDialog; the cast gives the two branches of the
        // conditional one common type.
        TOpenDialog* dlg = tag == 5 ? f.frm1_dlgEinladen : static_cast<TOpenDialog*>(f.frm1_dlgBildLaden);
        if (tag == 5) {
          dlg->Title = "Gerätedatei laden";
          dlg->Filter = "Gerätedatei|*.dat|Textdatei|*.txt|Alle Dateien|*.*";
        } else {
          dlg->Filter =
              "Alle (*.jpg;*.jpeg;*.bmp;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|JPEG-Grafikdatei "
              "(*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Erweiterte Metadateien "
              "(*.emf)|*.emf|Metadateien (*.wmf)|*.wmf";
        }
        dlg->FileName = "*.*";
        dlg->InitialDir = f.zKundePfad;
        if (!dlg->Execute()) return;
        wert = Trim(dlg->FileName);
        break;
      }
      case 20:
      case 21:
      case 22: {
        const String vorgabe = tag == 20 ? "info@beispiel.de" : tag == 21 ? "https://www.beispiel.de" : "<Hostname>";
        const String titel = tag == 20   ? "Einfügen einer Emailadresse"
                             : tag == 21 ? "Einfügen einer Internetadresse"
                                         : "Einfügen eines Hostnamens";
        // InputBox returns the default text on Cancel, so a cancelled entry also passes through
        // the check below, which is given the default for comparison.
        const String eingabe = LowerCase(InputBox(titel, "Bemerkung bearbeiten", vorgabe));
        if (tag == 20 && f.oDebug) ShowMessage("Ihre Angabe:\r=> " + eingabe + "\r\rVorgabe z2: " + vorgabe);
        if (!details::EingabeGueltig(tag, eingabe, vorgabe)) {
          const String was = tag == 20 ? "Die Mailadresse" : tag == 21 ? "Die Internetadresse" : "Die Hostbezeichnung";
          ShowMessage(was + " ist nicht korrekt:\r=> " + eingabe + "\r\rVorgabe war: " + vorgabe);
          return;
        }
        wert = Trim(eingabe);
        break;
      }
      // An unknown Tag inserts nothing.
      default: return;
    }
    TMemo* m = f.Geraete->frm1_mem5_Bemerkung;
    int zeile = m->SelStart() < 0 ? 0 : m->CaretPos().y;
    // A line outside the text means appending: with three lines and a caret line of 5, the link is
    // inserted at index 3, after the last one.
    if (zeile < 0 || zeile > m->Lines->Count) zeile = m->Lines->Count;
    m->Lines->Insert(zeile, details::LinkText(tag, wert));
    // LineIndex turns the line number into a character position, which puts the caret at the start
    // of the new link before scrolling to it.
    m->SelStart = m->LineIndex(zeile);
    m->ScrollCaret();
    if (m->CanFocus()) m->SetFocus();
    // Called by hand after SetFocus, and the order matters: the handler starts the edit mode only
    // if the memo has the focus. If the lock is refused, the inserted link is dropped again.
    frm1_mem5_BemerkungChange(m);
    if (f.oDebug) f.Caption = "Caret: " + IntToStr(m->SelStart()) + " Zeile: " + IntToStr(zeile);
  });
}

void GeraeteDetails::frm1_MenuLinkGeraetClick(TObject*) {
  TForm1& f = Ich();
  RunGuarded("TForm1::frm1_MenuLink_GeraetClick", [&] {
    ReiterZeigen(f, 5);
    // Emptied first, so that a name from an earlier search cannot be taken for a new choice when
    // the dialog is cancelled.
    frm1_lbl5_GeraetZ->Caption = "";
    if (TCustomForm* dlg = Formular("Form6")) {
      if (auto* e = Element<TEdit>(dlg, "frm6_edSuchen")) e->Text = "";
      if (auto* c = Element<TControl>(dlg, "frm6_chkModusL")) c->Tag = 0;
      // Set before ShowModal, which returns only when the dialog is closed; the Tag must already
      // be in place while it runs.
      dlg->Tag = 102;
      dlg->ShowModal();
    }
    // The label is the only way the choice comes back. If it is still empty, nothing was chosen or
    // there was no dialog, and no link is inserted.
    if (Trim(frm1_lbl5_GeraetZ->Caption()).empty()) return;
    frm1_MenuLinkBenutzer1->Tag = 2;
    frm1_MenuLinkBenutzer1Click(frm1_MenuLinkBenutzer1);
  });
}
