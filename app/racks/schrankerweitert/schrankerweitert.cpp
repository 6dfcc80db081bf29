// The extended panel data dialog: its controls, the opening with [Schrank] settings and the panel
// entry of the layout grid's row, the painting and choosing of the data grid's cells, the panel
// picture, the device assignment and record, the exports and the write-back through the panel
// apply.
#include "app/racks/schrankerweitert/schrankerweitert.h"

#include "app/foundation/byname.h"
#include "app/foundation/hilfe.h"
#include "app/foundation/kit/bauen.h"
#include "app/foundation/pipe.h"
#include "app/foundation/weitersuchen.h"
#include "app/foundation/zeitstempel.h"
#include "app/objects/bilder.h"
#include "app/objects/datensatzdialog.h"
#include "app/racks/schrankeditor/schrankeditor.h"
#include "app/racks/schrankeditor/schrankeditorintern.h"
#include "app/reports/exporttext.h"
#include "platform/vcl/core/files.h"
#include "platform/vcl/core/sysutils.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/stdctrls.h"

// The forms of Velorin_6 by their own names.
using namespace velorin6;

using namespace akbau;

// Not set by the constructor; while it is null, PaneldatenErweitertOeffnen does nothing.
TForm17* velorin6::Form17 = nullptr;

namespace {

// The names this file reaches by string, for the by-name check (docs/byname.md).
// clang-format off
const ByNameTable kByName("racks/schrankerweitert/schrankerweitert.cpp", {
    Named<TCustomForm>("Form6"),
    Named<TEdit>("Form6", "frm6_edSuchen"),
    Named<TComponent>("Form6", "frm6_chkModusL"),
});
// clang-format on

const char* const kHilfeThema = "Dialog Schrankeditor - Erweiterte Paneldaten";

}  // namespace

// The row index travels in the tag of the OK button, where FormShow reads the panel entry by it
// and OK writes back to the same row. Both tags must be set before ShowModal, which raises
// FormShow and returns after the dialog has closed.
void PaneldatenErweitertOeffnen(int Zeile, int Aufrufer) {
  if (!Form17) return;
  Form17->Tag = Aufrufer;
  Form17->frm17_btnOK->Tag = Zeile;
  Form17->ShowModal();
}

// Builds the controls and wires their handlers, but loads no panel: the object is reused, and
// FormShow fills it at each opening.
TForm17::TForm17(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form17";
  Caption = "Paneldaten - Erweitert";
  SetBounds(10, 10, 800, 600);
  Color = farbe::kHellgrau;
  KeyPreview = true;
  // Wraps a method pointer into a handler bound to this form. Events with more parameters than the
  // sender need their own lambdas below.
  auto klick = [this](void (TForm17::*h)(TObject*)) { return [this, h](TObject* s) { (this->*h)(s); }; };

  frm17_stbStatus = Neu<TStatusBar>(this, this, "frm17_stbStatus", 0, 0, 100, 19);
  frm17_stbStatus->Align = alBottom;
  // SimpleText, which FormShow sets, is displayed in this mode.
  frm17_stbStatus->SimplePanel = true;

  frm17_panKopf = Neu<TPanel>(this, this, "frm17_panKopf", 2, 2, 786, 46);
  frm17_panKopf->Caption = "";
  TPanel* k = frm17_panKopf;
  frm17_lblSchrank = Label(this, k, "frm17_lblSchrank", "Schrank: ", 8, 6, 630);
  frm17_lblSchrank->Font->Style = TFontStyles() << fsBold;
  frm17_lblPanelInfo = Label(this, k, "frm17_lblPanelInfo", "Panel: ", 8, 25, 630);
  frm17_lblPanelInfo->Font->Color = clNavy;
  frm17_btnOK = Knopf(this, k, "frm17_btnOK", "&OK", 680, 2, 100);
  frm17_btnOK->Height = 21;
  frm17_btnOK->Default = true;
  frm17_btnOK->OnClick = klick(&TForm17::frm17_btnOKClick);
  frm17_btnAbbrechen = Knopf(this, k, "frm17_btnAbbrechen", "&Abbrechen", 680, 23, 100);
  frm17_btnAbbrechen->Height = 21;
  frm17_btnAbbrechen->Cancel = true;
  frm17_btnAbbrechen->OnClick = klick(&TForm17::frm17_btnAbbrechenClick);

  frm17_grdAngaben = Gitter(this, this, "frm17_grdAngaben", 2, 15, 8, 52, 725, 372);
  TStringGrid* g = frm17_grdAngaben;
  // Without a fixed row, grid row r is also index r of erweitert::Werte; a header row would shift
  // each value by one.
  g->FixedRows = 0;
  g->FixedCols = 1;
  g->DefaultRowHeight = 18;
  g->ColWidths[0] = 155;
  g->ColWidths[1] = 600;
  // Must follow DefaultRowHeight, because assigning that resets the individual row heights.
  g->RowHeights[erweitert::kZeileAK] = 244;
  // goAlwaysShowEditor opens the cell editor as soon as a cell is selected. Rows that must not be
  // typed into are therefore refused in frm17_grdAngabenSelectCell.
  g->Options = g->Options << goEditing << goAlwaysShowEditor << goTabs;
  g->OnDrawCell = [this](TObject* s, int c, int r, TRect& rc, TGridDrawState st) {
    frm17_grdAngabenDrawCell(s, c, r, rc, st);
  };
  g->OnSelectCell = [this](TObject* s, int c, int r, bool& ok) { frm17_grdAngabenSelectCell(s, c, r, ok); };

  // Beside the data grid: device assignment, record, exports, help; the delete-assignment button
  // moves beside row 3 or 8 while one of them is chosen.
  frm17_imgGeraetZ = kit::NeuesSymbol(this, this, "frm17_imgGeraetZ", 742, 120, 81, "Gerät dem Panel zuordnen");
  frm17_imgGeraetZ->OnClick = klick(&TForm17::frm17_imgGeraetZClick);
  frm17_imgRecords = kit::NeuesSymbol(this, this, "frm17_imgRecords", 742, 140, 3, "Gerätedaten");
  frm17_imgRecords->OnClick = klick(&TForm17::frm17_imgRecordsClick);
  frm17_imgExport = kit::NeuesSymbol(this, this, "frm17_imgExport", 742, 170, 109, "Exportieren");
  frm17_imgExport->OnClick = klick(&TForm17::frm17_imgExportClick);
  frm17_imgHTML = kit::NeuesSymbol(this, this, "frm17_imgHTML", 742, 190, 117, "HTML Dokument mit Links erstellen");
  frm17_imgHTML->OnClick = klick(&TForm17::frm17_imgHTMLClick);
  frm17_imgHilfe = kit::NeuesSymbol(this, this, "frm17_imgHilfe", 742, 220, 58, "Aktuelle Hilfe");
  frm17_imgHilfe->OnClick = klick(&TForm17::frm17_imgHilfeClick);
  frm17_btnCBKreuz = Knopf(this, this, "frm17_btnCBKreuz", "X", 738, 52, 22);
  frm17_btnCBKreuz->Height = 18;
  frm17_btnCBKreuz->Hint = "Aktuelle Gerätezuordnung löschen";
  frm17_btnCBKreuz->ShowHint = true;
  frm17_btnCBKreuz->Visible = false;
  frm17_btnCBKreuz->OnClick = klick(&TForm17::frm17_btnCBKreuzClick);
  frm17_lblGeraetZ = Label(this, this, "frm17_lblGeraetZ", "", 742, 250, 20);
  frm17_lblGeraetZ->Visible = false;

  // The panel picture.
  frm17_edGrafik = Neu<TEdit>(this, this, "frm17_edGrafik", 8, 430, 490, 21);
  // The user cannot type here; the name comes from FormShow, the file dialog or the delete button.
  // Assignments from code still raise OnChange, and this keeps the preview in step.
  frm17_edGrafik->ReadOnly = true;
  frm17_edGrafik->ParentColor = false;
  // Set before OnChange is attached: the handler uses the picture and two buttons that are created
  // further down.
  frm17_edGrafik->Text = "";
  frm17_edGrafik->OnChange = klick(&TForm17::frm17_edGrafikChange);
  frm17_imgEinladen = kit::NeuesSymbol(this, this, "frm17_imgEinladen", 662, 432, 30, "Grafikdatei auswählen");
  frm17_imgEinladen->OnClick = klick(&TForm17::frm17_imgEinladenClick);
  frm17_imgExtPrg = kit::NeuesSymbol(this, this, "frm17_imgExtPrg", 680, 432, 42, "Externe Bildbetrachtung");
  frm17_imgExtPrg->OnClick = klick(&TForm17::frm17_imgExtPrgClick);
  frm17_btnAktuell = Knopf(this, this, "frm17_btnAktuell", "A&ktualisieren", 8, 455, 90);
  frm17_btnAktuell->Height = 23;
  // Refreshing reuses the change handler, which looks for the file again and reloads it.
  frm17_btnAktuell->OnClick = klick(&TForm17::frm17_edGrafikChange);
  frm17_btnLoeschen = Knopf(this, this, "frm17_btnLoeschen", "&Löschen", 102, 455, 80);
  frm17_btnLoeschen->Height = 23;
  frm17_btnLoeschen->OnClick = klick(&TForm17::frm17_btnLoeschenClick);
  frm17_chkStretch = Neu<TCheckBox>(this, this, "frm17_chkStretch", 582, 458, 160, 17);
  frm17_chkStretch->Caption = "Grösse autom. anpassen";
  frm17_chkStretch->OnClick = klick(&TForm17::frm17_chkStretchClick);
  frm17_imgGrafik = Neu<TImage>(this, this, "frm17_imgGrafik", 8, 482, 736, 100);

  OnShow = klick(&TForm17::FormShow);
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnResize = klick(&TForm17::FormResize);
}

// Collects the value column by row index, the reverse of the filling in FormShow. OK checks and
// writes this copy.
erweitert::Werte TForm17::Werte() const {
  erweitert::Werte w;
  for (int r = 0; r < erweitert::kZeilen; ++r) w[static_cast<size_t>(r)] = frm17_grdAngaben->Cells[1][r];
  return w;
}

// ---- Opening ----

void TForm17::FormShow(TObject*) {
  RunGuarded("TForm17::FormShow()", [&] {
    // Read at each opening and written back by FormClose. It has to come first, as the window's
    // place and the stretch option are taken from it.
    e_ = erweitert::EinstellungenLesen(Program()->zKundeIni);
    const TRect b = erweitert::Fenster(e_, Screen->Width, Screen->Height);
    SetBounds(b.Left, b.Top, b.Width(), b.Height());
    // The editor stays disabled while the dialog is open; FormClose enables it again.
    if (Form14) Form14->Enabled = false;
    frm17_chkStretch->Checked = e_.Stretch;
    frm17_btnCBKreuz->Visible = false;
    TForm14* editor = Form14;
    if (editor) {
      frm17_lblPanelInfo->Caption = "Panel: " + String(editor->frm14_cb6_PanelTyp->Text()) + "  (" +
                                    String(editor->frm14_ed6_Panelname->Text()) + ")  " +
                                    String(editor->frm14_ed6_Info->Text());
      frm17_lblSchrank->Caption = "Schrank: " + String(editor->frm14_cbSchrank->Text());
    }
    frm17_stbStatus->SimpleText = " Letzte Aktualisierung: " + ZeitStempel(12, "");
    const int zeile = frm17_btnOK->Tag;
    TStringGrid* layout = editor ? editor->frm14_grd6_Schrank : nullptr;
    // Column 11 of the layout grid holds the panel entry. Without an editor, or with a row outside
    // the grid, the entry is empty. zPanel keeps the text as read, so that OK can put it back when
    // the apply is refused.
    zPanel = layout && zeile >= 0 && zeile < layout->RowCount ? Trim(String(layout->Cells[11][zeile])) : String();
    if (kit::Debug())
      ShowMessage("Index iRow: " + IntToStr(zeile) + "\r\rPaneldaten aus Schrank Feld 11:\r\r" + zPanel);
    const erweitert::Werte w = erweitert::Lesen(zPanel);
    // Grid rows beyond kZeilen are emptied, so that nothing remains from an earlier opening.
    for (int r = 0; r < frm17_grdAngaben->RowCount; ++r)
      frm17_grdAngaben->Cells[1][r] = r < erweitert::kZeilen ? w[static_cast<size_t>(r)] : String();
    frm17_edGrafik->Text = w[erweitert::kZeileGrafik];
    // Assigning the same text again raises no OnChange, yet the file may have come or gone since
    // the last opening, so the preview is refreshed explicitly.
    frm17_edGrafikChange(frm17_edGrafik);
  });
}

// ---- Data grid ----

void TForm17::frm17_grdAngabenDrawCell(TObject*, int ACol, int ARow, TRect& Rect, TGridDrawState State) {
  RunGuarded("TForm17::frm17_grdAngabenDrawCell()", [&] {
    // A cell that is not visible can arrive with an empty rectangle; there is nothing to paint
    // then.
    if (Rect.Right <= Rect.Left || Rect.Bottom <= Rect.Top) return;
    TStringGrid* g = frm17_grdAngaben;
    TCanvas* c = g->Canvas;
    if (ACol == 0) {
      // Cell (0,0) carries the titles of the rows as one list, and each row cuts out its own: row
      // 3 takes entry 4. The other cells of column 0 are not consulted.
      String titel = DateiPipe(1, ARow + 1, g->Cells[0][0], "");
      if (kit::Debug()) titel = IntToStr(ARow) + " => " + titel;
      kit::Zeile(c, TRect(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom), " " + titel, clBlack, farbe::kHellblau);
      kit::Linien(c, Rect, clSkyBlue, true, true);
      return;
    }
    const String wert = g->Cells[ACol][ARow];
    TColor farbe = clBlack, hg = clWhite;
    switch (ARow) {
      // No break: rows 0 and 1 share the red text.
      case 0:
      // clang-format off
      case 1: farbe = clRed; break;
      case 2: farbe = clNavy; break;
      case 3: farbe = clPurple; hg = farbe::kHellgrau; break;
      case 4: farbe = clMaroon; break;
      case 8: farbe = clGreen; hg = farbe::kBlassgruen; break;
      // clang-format on
      case 9:
        // In row 9 a leading "!" turns the cell white on red. The empty test comes first because
        // an empty value has no character 0.
        if (!wert.empty() && wert[0] == '!') {
          farbe = clWhite;
          hg = clRed;
        }
        break;
      case 10:
        farbe = clGray;
        hg = farbe::kHellgrau;
        break;
      default: break;
    }
    kit::Zeile(c, Rect, " " + wert, farbe, hg);
    // The cell borders follow the rack editor's own options, so a change there shows here as well.
    kit::Linien(c, Rect, clSkyBlue, editor14::Schrankoptionen().oSStil.RahmenZ,
                editor14::Schrankoptionen().oSStil.RahmenS);
    if (State.Contains(gdSelected)) {
      // The clear brush limits the rectangle to its red frame; solid, it would paint over the text
      // just drawn.
      c->Brush->Style = bsClear;
      c->Pen->Color = clRed;
      c->Rectangle(Rect.Left, Rect.Top, Rect.Right - 1, Rect.Bottom - 1);
      c->Brush->Style = bsSolid;
    }
  });
}

// Decides by row what a click does. The picture and device rows open their choosers, the kZeileAK
// row explains where it is edited, and the others open for typing. Since the special rows are
// refused as a selection, clicking one again starts its action again.
void TForm17::frm17_grdAngabenSelectCell(TObject*, int, int ARow, bool& CanSelect) {
  RunGuarded("TForm17::frm17_grdAngabenSelectCell()", [&] {
    TStringGrid* g = frm17_grdAngaben;
    frm17_btnCBKreuz->Visible = ARow == erweitert::kZeileGrafik || ARow == erweitert::kZeileGeraet;
    if (kit::Debug()) Caption = "Zeile-ID= " + IntToStr(ARow);
    // Puts the X button to the right of the given row and records the row in its tag, from which
    // frm17_btnCBKreuzClick learns what to delete.
    auto nebenZeile = [&](int zeile) {
      const TRect r = g->CellRect(1, zeile);
      // With the grid at 52, a cell top of 57 puts the button at 109. A negative top counts as 0,
      // which keeps the button from rising above the grid.
      frm17_btnCBKreuz->Top = g->Top + std::max(0, static_cast<int>(r.Top));
      frm17_btnCBKreuz->Left = g->Left + g->Width + 4;
      frm17_btnCBKreuz->Tag = zeile;
      frm17_btnCBKreuz->BringToFront();
    };
    if (ARow == erweitert::kZeileGrafik) {
      CanSelect = false;
      // The button is placed first, because the chooser opened next is modal and holds up this
      // handler until it closes.
      nebenZeile(ARow);
      frm17_imgEinladenClick(frm17_imgEinladen);
    } else if (ARow == erweitert::kZeileGeraet) {
      CanSelect = false;
      nebenZeile(ARow);
      frm17_imgGeraetZClick(frm17_imgGeraetZ);
    } else if (ARow == erweitert::kZeileAK) {
      CanSelect = false;
      ShowMessage("Dieses Feld kann nicht direkt editiert werden.\r\rDie Zuordnung erfolgt im Schrankeditor direkt.");
    } else {
      CanSelect = true;
    }
    g->Invalidate();
  });
}

// ---- Panel picture ----

void TForm17::frm17_edGrafikChange(TObject*) {
  RunGuarded("TForm17::frm17_edGrafikChange()", [&] {
    TImage* bild = frm17_imgGrafik;
    // The old picture is dropped and the area painted white before the file is looked for, so a
    // missing file does not leave the previous panel's picture standing.
    bild->Picture->Assign(nullptr);
    TCanvas* c = bild->Canvas;
    c->Brush->Color = clWhite;
    c->FillRect(TRect(0, 0, bild->Width, bild->Height));
    const String name = frm17_edGrafik->Text();
    const String datei = erweitert::GrafikDatei(name, Program()->zGrafikPfad);
    // The name is tested as well as the file, so an empty field counts as no picture whatever path
    // GrafikDatei builds from it.
    const bool da = !name.empty() && FileExists(datei);
    frm17_btnAktuell->Enabled = da;
    frm17_btnLoeschen->Enabled = da;
    // The field's colour gives the result: lime for a file found, red for a name without a file,
    // silver for no name.
    if (da) {
      frm17_edGrafik->Color = clLime;
      frm17_edGrafik->Font->Color = clBlack;
    } else if (!name.empty()) {
      frm17_edGrafik->Color = clRed;
      frm17_edGrafik->Font->Color = clWhite;
    } else {
      frm17_edGrafik->Color = clSilver;
      frm17_edGrafik->Font->Color = clBlack;
    }
    if (da) {
      // Read by content: a JPEG named ".jpeg" or in capitals loads as well as a bitmap.
      bild->Stretch = e_.Stretch;
      bild->Picture->LoadFromFile(datei);
    } else if (!name.empty()) {
      ShowMessage("Panelgrafik kann nicht gefunden werden!?\r\r=> " + datei);
    }
  });
}

void TForm17::frm17_imgEinladenClick(TObject*) {
  RunGuarded("TForm17::frm17_imgEinladenClick()", [&] {
    // The dialog belongs to the host and not to this form, so its options, filter and folder are
    // set anew before each use.
    TOpenPictureDialog* d = Schrankhost() ? Schrankhost()->SchrankBilddialog() : nullptr;
    if (!d) return;
    d->Options = TOpenOptions() << ofFileMustExist;
    d->Filter = erweitert::kGrafikFilter;
    d->DefaultExt = "*.jpg";
    d->InitialDir = Program()->zGrafikPfad;
    d->FileName = erweitert::GrafikDatei(frm17_edGrafik->Text(), Program()->zGrafikPfad);
    if (!d->Execute()) return;
    const String name = PlanDateiname(d->FileName, Program()->zGrafikPfad);
    // The name goes to two places: the edit field drives the preview, and the grid cell is what
    // Werte() hands to OK. Setting one alone would show a picture other than the one stored.
    frm17_edGrafik->Text = name;
    frm17_grdAngaben->Cells[1][erweitert::kZeileGrafik] = name;
  });
}

void TForm17::frm17_btnLoeschenClick(TObject*) {
  const String name = frm17_edGrafik->Text();
  if (name.empty()) {
    frm17_btnLoeschen->Enabled = false;
    return;
  }
  if (Application->MessageBox("Wollen Sie die aktuelle Zuordnung wirklich löschen?\r\r=> " + name, "Sicherheitsabfrage",
                              MB_YESNO) != IDYES)
    return;
  frm17_btnLoeschen->Enabled = false;
  // Raises frm17_edGrafikChange, which clears the preview and disables the refresh button.
  frm17_edGrafik->Text = "";
  // What OK writes into the picture field goes with the name.
  frm17_grdAngaben->Cells[1][erweitert::kZeileGrafik] = "";
  frm17_grdAngaben->Invalidate();
}

void TForm17::frm17_chkStretchClick(TObject*) {
  // Must come before the redraw, which takes the option from e_ and not from the check box.
  e_.Stretch = frm17_chkStretch->Checked;
  frm17_edGrafikChange(frm17_edGrafik);
}

void TForm17::frm17_imgExtPrgClick(TObject*) {
  RunGuarded("TForm17::frm17_imgExtPrgClick()",
             [&] { Grafiken(2, 100, 0, 0, frm17_edGrafik->Text(), frm17_imgGrafik, 1); });
}

// ---- Device assignment ----

void TForm17::frm17_imgGeraetZClick(TObject*) {
  RunGuarded("TForm17::frm17_imgGeraetZClick()", [&] {
    // The hidden label is the return channel of the search dialog. It is emptied first, so that an
    // empty caption after ShowModal means nothing was chosen and the assignment stays as it was.
    frm17_lblGeraetZ->Caption = "";
    TCustomForm* suche = Formular("Form6");
    if (!suche) return;
    suche->Tag = 17;
    if (auto* e = Element<TEdit>(suche, "frm6_edSuchen")) e->Text = "";
    if (auto* m = Element<TComponent>(suche, "frm6_chkModusL")) m->Tag = 0;
    suche->ShowModal();
    const String satz = Trim(String(frm17_lblGeraetZ->Caption()));
    // The first field of the returned record is the device name; the panel stores that and not the
    // whole record.
    const String name = Trim(DateiPipe(1, 1, satz, ""));
    if (!satz.empty() && !name.empty()) frm17_grdAngaben->Cells[1][erweitert::kZeileGeraet] = name;
    frm17_grdAngaben->Invalidate();
  });
}

void TForm17::frm17_btnCBKreuzClick(TObject*) {
  RunGuarded("TForm17::frm17_btnCBKreuzClick()", [&] {
    const int zeile = frm17_btnCBKreuz->Tag;
    // The tag is the row set by frm17_grdAngabenSelectCell. Any other value returns before the
    // question, so no other cell can be emptied here.
    if (zeile != erweitert::kZeileGrafik && zeile != erweitert::kZeileGeraet) return;
    // Completes the word in the question: "Grafik" gives "Grafikzuordnung", "Geräte" gives
    // "Gerätezuordnung".
    const String art = zeile == erweitert::kZeileGrafik ? "Grafik" : "Geräte";
    if (Application->MessageBox(
            "Wollen Sie die aktuelle " + art + "zuordnung löschen!?\r\r=> " + frm17_grdAngaben->Cells[1][zeile],
            "Sicherheitsabfrage", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    frm17_grdAngaben->Cells[1][zeile] = "";
    frm17_grdAngaben->Invalidate();
  });
}

// Finds the assigned device by name in the editor's device list and opens Form2 on that row. The
// panel itself is not changed by this method.
void TForm17::frm17_imgRecordsClick(TObject*) {
  RunGuarded("TForm17::frm17_imgRecordsClick()", [&] {
    const String name = Trim(String(frm17_grdAngaben->Cells[1][erweitert::kZeileGeraet]));
    if (name.empty()) {
      Application->MessageBox(
          "Dem aktuellen Panel ist kein Gerät zugeordnet.\r\rKlicken Sie auf die Zeile "
          "Gerätezuordnung (hellgrün),\rum ein Geräte zuzuordnen.",
          "Gerätezuordnung", MB_OK | MB_ICONINFORMATION);
      return;
    }
    if (kit::Debug()) ShowMessage("Gerätename: " + name);
    // The row comes back as text. A negative number, or text that is no number, counts as not
    // found.
    const String zeile = SuchenControl(10, 1, name, "", editor14::Geraeteliste(), nullptr, false);
    if (StrToIntDef(zeile, -1) < 0) {
      // The record dialog cannot show a device that the list does not hold.
      ShowMessage("Gerät nicht gefunden!?\r\r=> " + name);
      return;
    }
    if (!Form2) return;
    frm17_grdAngaben->Enabled = false;
    // Form2 gets its row through this label and its caller through the tag, so both are set before
    // ShowModal.
    Form2->frm2_lblRow->Tag = 1;
    Form2->frm2_lblRow->Caption = zeile;
    Form2->Tag = 17;
    Form2->ShowModal();
    frm17_grdAngaben->Enabled = true;
    frm17_grdAngaben->Repaint();
  });
}

// ---- Exports and help ----

void TForm17::frm17_imgExportClick(TObject*) {
  Exportieren(8, 1, 0, frm17_lblPanelInfo->Caption(), "", frm17_grdAngaben);
}

// Same grid and title as the plain export; just the second argument differs, 30 here and 1 there.
void TForm17::frm17_imgHTMLClick(TObject*) {
  Exportieren(8, 30, 0, frm17_lblPanelInfo->Caption(), "", frm17_grdAngaben);
}

void TForm17::frm17_imgHilfeClick(TObject*) { HilfeFunktion(1, 0, kHilfeThema, ""); }

// ---- OK, cancel, closing ----

void TForm17::frm17_btnOKClick(TObject*) {
  RunGuarded("TForm17::frm17_btnOKClick()", [&] {
    const erweitert::Werte w = Werte();
    // Returns the first offending row, or a negative number when the values can be stored. The
    // check runs before the layout grid is touched, so a refused value changes nothing and the
    // dialog stays open on that row.
    const int falsch = erweitert::UnerlaubteZeile(w);
    if (falsch >= 0) {
      // The value would break the panel entry or the rack's layout string.
      ShowMessage("Die Zeichen '|', '°' und '~~~' sind in diesem Feld nicht erlaubt.\r\r=> " +
                  DateiPipe(1, falsch + 1, frm17_grdAngaben->Cells[0][0], ""));
      frm17_grdAngaben->Row = falsch;
      return;
    }
    TForm14* editor = Form14;
    const int zeile = frm17_btnOK->Tag;
    // The row is checked again, as it was only noted when the dialog was opened. If it no longer
    // fits, nothing is written and the dialog closes.
    if (editor && zeile >= 0 && zeile < editor->frm14_grd6_Schrank->RowCount) {
      TStringGrid* layout = editor->frm14_grd6_Schrank;
      // Combines the entry now in the layout cell with the edited values; the result goes into the
      // cell before PanelEintragen is called.
      const String neu = erweitert::Schreiben(Trim(String(layout->Cells[11][zeile])), w);
      if (kit::Debug()) ShowMessage("Paneldaten zPanel:\r\r" + neu + "\r\rZeilenindex iRow: " + IntToStr(zeile));
      layout->Cells[11][zeile] = neu;
      const bool abfrage = editor->oEditorAbfrage;
      // Pressing OK is the confirmation, so the editor's question is switched off for this one
      // call and the user's setting is put back right after. The same flag governs the question in
      // frm14_btn2_EintragenClick.
      editor->oEditorAbfrage = false;
      const bool angewandt = editor->PanelEintragen(false);
      editor->oEditorAbfrage = abfrage;
      // A refused apply leaves the layout grid as it was read.
      if (!angewandt && zeile < layout->RowCount) layout->Cells[11][zeile] = zPanel;
    }
    Close();
  });
}

// Nothing has to be undone: the edits live in this dialog's grid until OK, and the next FormShow
// overwrites them.
void TForm17::frm17_btnAbbrechenClick(TObject*) { Close(); }

// Runs for OK, cancel and the window's own close button, so position, size and the stretch option
// are saved even when the edits are dropped.
void TForm17::FormClose(TObject*, TCloseAction&) {
  RunGuarded("TForm17::FormClose()", [&] {
    e_.X = Left;
    e_.Y = Top;
    e_.B = Width;
    e_.H = Height;
    e_.Stretch = frm17_chkStretch->Checked;
    erweitert::EinstellungenSchreiben(Program()->zKundeIni, e_, Program()->oKoordinaten);
  });
  frm17_btnCBKreuz->Visible = false;
  // Stands after the guarded block, not inside it, because FormShow disabled the editor and
  // skipping this line would leave it locked.
  if (Form14) Form14->Enabled = true;
}

void TForm17::FormResize(TObject*) {
  // The new width lies above the limit, so the resize raised by this assignment does not set it
  // again; the height works the same way.
  if (ClientWidth < 640) ClientWidth = 650;
  if (ClientHeight < 475) ClientHeight = 500;
  // The offsets below count from these two values. With a client width of 784, w is 794: the grid
  // gets 719 and ends at 727, and the icons stand at 736. The X button is absent here because
  // selecting a row places it.
  const int w = ClientWidth + 10, h = ClientHeight + 25;
  frm17_panKopf->Width = w - 4;
  frm17_lblSchrank->Width = w - 160;
  frm17_lblPanelInfo->Width = w - 160;
  frm17_edGrafik->Width = w - 160;
  frm17_btnOK->Left = w - 110;
  frm17_btnAbbrechen->Left = w - 110;
  frm17_grdAngaben->Width = w - 75;
  for (TControl* c : std::initializer_list<TControl*>{frm17_imgGeraetZ, frm17_imgRecords, frm17_imgExport,
                                                      frm17_imgHTML, frm17_imgHilfe})
    c->Left = w - 58;
  frm17_imgEinladen->Left = w - 148;
  frm17_imgExtPrg->Left = w - 130;
  frm17_imgGrafik->Width = w - 74;
  // The picture takes the height left under the controls: a client height of 561 gives 586 - 500 =
  // 86. At the smallest height, 475, nothing would be left, so 10 is the floor.
  frm17_imgGrafik->Height = std::max(10, h - 500);
  frm17_chkStretch->Left = w - 228;
}
