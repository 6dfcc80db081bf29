// A list window driven end to end without a display: an owner-drawn grid whose painter colours rows
// by a field, a filter combo, a check list of columns, a timer that settles the selection, a modal
// detail dialog and a delete question.
#include "headless_fixture.h"

#include "platform/vcl/forms/grids.h"
#include "platform/vcl/forms/lists.h"

namespace {

class TListForm : public TForm {
 public:
  explicit TListForm(TComponent* Owner) : TForm(Owner) {
    Name = "ListForm";
    SetBounds(0, 0, 500, 300);
    grd = new TStringGrid(this);
    grd->Parent = this;
    grd->SetBounds(0, 30, 400, 200);
    grd->ColCount = 3;
    grd->RowCount = 4;
    grd->FixedRows = 1;
    grd->FixedCols = 0;
    grd->DefaultRowHeight = 18;
    const char* rows[][3] = {
        {"Name", "Typ", "Status"}, {"pc-01", "PC", "aktiv"}, {"sw-01", "Switch", "defekt"}, {"pc-02", "PC", "aktiv"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) grd->Cells[c][r] = rows[r][c];
    grd->OnDrawCell = [this](TObject*, int c, int r, TRect& rect, TGridDrawState) {
      // Rows whose status is "defekt" are painted red; the painter notes what it drew.
      const bool bad = r > 0 && grd->Cells[2][r] == "defekt";
      grd->Canvas->Brush->Color = bad ? clRed : clWindow;
      grd->Canvas->FillRect(rect);
      if (c == 0) painted_rows.push_back(r);
    };
    grd->DefaultDrawing = false;

    cb = new TComboBox(this);
    cb->Parent = this;
    cb->Style = csDropDownList;
    cb->Items->Add("alle");
    cb->Items->Add("PC");
    cb->Items->Add("Switch");
    cb->OnChange = [this](TObject*) { ApplyFilter(); };

    clb = new TCheckListBox(this);
    clb->Parent = this;
    clb->SetBounds(410, 30, 90, 60);
    clb->Items->Add("Typ");
    clb->Items->Add("Status");
    clb->OnClickCheck = [this](TObject*) {
      ++user_checks;
      for (int i = 0; i < clb->Items->Count; ++i) grd->ColWidths[i + 1] = clb->Checked[i] ? 64 : 0;
    };

    tmr = new TTimer(this);
    tmr->Enabled = false;
    tmr->Interval = 200;
    tmr->OnTimer = [this](TObject*) {
      tmr->Enabled = false;  // one shot
      shown = grd->Cells[0][grd->Row];
    };
    grd->OnSelectCell = [this](TObject*, int, int r, bool& can) {
      can = grd->RowHeights[r] > 0;
      if (can) {
        tmr->Enabled = false;
        tmr->Enabled = true;
      }
    };

    btnDelete = new TButton(this);
    btnDelete->Parent = this;
    btnDelete->OnClick = [this](TObject*) {
      const String name = grd->Cells[0][grd->Row];
      if (Application->MessageBox(("Soll " + name + " gelöscht werden?").c_str(), "Löschen",
                                  MB_YESNO | MB_ICONQUESTION) == IDYES)
        deleted.push_back(name);
    };
  }

  void ApplyFilter() {
    const String f = cb->Text;
    for (int r = 1; r < grd->RowCount; ++r) grd->RowHeights[r] = (f == "alle" || grd->Cells[1][r] == f) ? 18 : 0;
  }

  TStringGrid* grd;
  TComboBox* cb;
  TCheckListBox* clb;
  TTimer* tmr;
  TButton* btnDelete;
  std::vector<int> painted_rows;
  std::vector<String> deleted;
  String shown;
  int user_checks = 0;
};

class SampleListFormTest : public HeadlessTest {};

TEST_F(SampleListFormTest, FilterPaintSelectAndDeleteAsAUserWould) {
  TListForm f(nullptr);
  f.Show();

  // Filter by the user's combo choice: Switch rows stay, PC rows get height 0.
  f.cb->ChooseItem(2);
  EXPECT_EQ(f.grd->RowHeights[1], 0);
  EXPECT_EQ(f.grd->RowHeights[2], 18);

  // The paint pass runs the owner-draw handler for visible rows only, and its pixels are there.
  TBitmap* img = H()->PaintControl(f.grd);
  EXPECT_EQ(f.painted_rows, (std::vector<int>{0, 2}));
  const TRect red = f.grd->CellRect(1, 2);
  EXPECT_EQ(ColorToRGB(img->Canvas->Pixels[red.Left + 2][red.Top + 2]), ColorToRGB(clRed));

  // Selecting a hidden row by code is refused; a visible one starts the settle timer.
  f.grd->Row = 2;
  f.grd->Row = 3;  // hidden (PC)
  EXPECT_EQ(f.grd->Row, 2);
  EXPECT_EQ(f.shown, "");
  H()->AdvanceClock(250);
  EXPECT_EQ(f.shown, "sw-01");

  // Code changes of the check list fire nothing; a user click on the check area does.
  f.clb->Checked[0] = true;
  EXPECT_EQ(f.user_checks, 0);
  const TRect item = f.clb->ItemRect(1);
  H()->Click(f.clb, item.Left + 3, item.Top + 3);
  EXPECT_EQ(f.user_checks, 1);
  EXPECT_EQ(f.grd->ColWidths[2], 64);
  EXPECT_EQ(f.grd->ColWidths[1], 64);

  // The delete question: No keeps, Yes deletes; both boxes are recorded with their flags.
  H()->Answer(IDNO, "Soll sw-01 gelöscht werden?");
  H()->Click(f.btnDelete);
  H()->Answer(IDYES, "Soll sw-01 gelöscht werden?");
  H()->Click(f.btnDelete);
  EXPECT_EQ(f.deleted, (std::vector<String>{"sw-01"}));
  EXPECT_EQ(H()->LastBox().Text, "Soll sw-01 gelöscht werden?");
  EXPECT_TRUE(H()->ScriptDone());
}

}  // namespace
