// A small program driven end to end without a display: two forms declared as the programs declare
// them, created by Application, with a label, an edit, a check box, a timer, a modal dialog and a
// message box.
#include "headless_fixture.h"

namespace {

// Drives two small forms through a scripted session and then checks painting on real canvases. The
// forms work together through the globals Form1 and Form2: the main form's button shows the
// dialog, and the dialog reads and disables the main form while it is open. The result travels
// back in the caption of a hidden label. The session test registers its drivers before
// Application->Run(), because its steps and most of its checks run inside that call. The paint
// tests need no message loop: they render one control and compare pixels or sizes.
class TForm1;
class TForm2;
TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

// The dialog: returns its result through a hidden label, as the programs' dialogs do.
class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* Owner) : TForm(Owner) {
    Name = "Form2";
    Caption = "Name wählen";
    Position = poMainFormCenter;
    SetBounds(0, 0, 300, 120);
    frm2_edt1_Name = new TEdit(this);
    frm2_edt1_Name->Parent = this;
    frm2_lblRueckwert = new TLabel(this);
    frm2_lblRueckwert->Parent = this;
    frm2_lblRueckwert->Visible = false;
    frm2_btn1_Ok = new TButton(this);
    frm2_btn1_Ok->Parent = this;
    frm2_btn1_Ok->Caption = "&OK";
    frm2_btn1_Ok->Default = true;
    frm2_btn1_Ok->OnClick = [this](TObject* Sender) { frm2_btn1_OkClick(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  }

  TEdit* frm2_edt1_Name;
  TLabel* frm2_lblRueckwert;
  TButton* frm2_btn1_Ok;

  // Only declared here, because the bodies use members of TForm1, which is still an incomplete
  // type at this point.
  void FormShow(TObject*);
  void FormClose(TObject*, TCloseAction&);
  void frm2_btn1_OkClick(TObject*) {
    // Must be written before the dialog closes, since the caller reads this label once ShowModal
    // returns. Closing the dialog another way leaves the caller's marker in place.
    frm2_lblRueckwert->Caption = frm2_edt1_Name->Text;
    Close();
  }
};

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner) : TForm(Owner) {
    Name = "Form1";
    SetBounds(100, 100, 640, 480);
    frm1_lbl1_Info = new TLabel(this);
    frm1_lbl1_Info->Parent = this;
    frm1_lbl1_Info->Caption = "Bitte warten...";
    frm1_edt1_Suche = new TEdit(this);
    frm1_edt1_Suche->Parent = this;
    frm1_edt1_Suche->Text = "";
    frm1_edt1_Suche->OnChange = [this](TObject* Sender) { frm1_edt1_SucheChange(Sender); };
    frm1_chk1_Alle = new TCheckBox(this);
    frm1_chk1_Alle->Parent = this;
    frm1_chk1_Alle->OnClick = [this](TObject* Sender) { frm1_chk1_AlleClick(Sender); };
    frm1_tmrStart = new TTimer(this);
    frm1_tmrStart->Interval = 500;
    frm1_tmrStart->OnTimer = [this](TObject* Sender) { frm1_tmrStartTimer(Sender); };
    frm1_btn1_Name = new TButton(this);
    frm1_btn1_Name->Parent = this;
    frm1_btn1_Name->OnClick = [this](TObject* Sender) { frm1_btn1_NameClick(Sender); };
    frm1_btn2_Loeschen = new TButton(this);
    frm1_btn2_Loeschen->Parent = this;
    frm1_btn2_Loeschen->OnClick = [this](TObject* Sender) { frm1_btn2_LoeschenClick(Sender); };
  }

  TLabel* frm1_lbl1_Info;
  TEdit* frm1_edt1_Suche;
  TCheckBox* frm1_chk1_Alle;
  TTimer* frm1_tmrStart;
  TButton* frm1_btn1_Name;
  TButton* frm1_btn2_Loeschen;
  std::vector<String> filter_log;

  // With an Interval of 500 the first tick shows "Datenbank verbunden", sets Tag to 1 and rearms
  // the timer. The second tick, at 1000 ms, shows "Bereit" and resets Tag to 0, but leaves the
  // timer off.
  void frm1_tmrStartTimer(TObject*) {
    frm1_tmrStart->Enabled = false;  // one shot, step by Tag
    if (frm1_tmrStart->Tag == 0) {
      frm1_lbl1_Info->Caption = "Datenbank verbunden";
      frm1_tmrStart->Tag = 1;
      frm1_tmrStart->Enabled = true;
    } else {
      frm1_lbl1_Info->Caption = "Bereit";
      frm1_tmrStart->Tag = 0;
    }
  }
  void frm1_edt1_SucheChange(TObject*) {
    // Only what the user types filters; code changes are ignored.
    if (frm1_edt1_Suche->Focused()) filter_log.push_back(frm1_edt1_Suche->Text);
  }
  void frm1_chk1_AlleClick(TObject*) { frm1_lbl1_Info->Caption = frm1_chk1_Alle->Checked ? "alle" : "aktive"; }
  void frm1_btn1_NameClick(TObject*) {
    RunGuarded("TForm1::frm1_btn1_NameClick()", [this] {
      // Marks the dialog as cancelled before it opens. The label survives between calls because
      // Form2 is reused, so without this a cancelled dialog would hand back the previous result.
      Form2->frm2_lblRueckwert->Caption = "ABBRUCH";
      Form2->ShowModal();
      if (Form2->frm2_lblRueckwert->Caption != "ABBRUCH") frm1_lbl1_Info->Caption = Form2->frm2_lblRueckwert->Caption;
    });
  }
  void frm1_btn2_LoeschenClick(TObject*) {
    // MB_DEFBUTTON2 makes No the preselected button, and every answer other than IDYES leaves the
    // entry unchanged.
    if (Application->MessageBox(("Eintrag \"" + frm1_lbl1_Info->Caption + "\" löschen?").c_str(), "Sicherheitsabfrage",
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
      return;
    frm1_lbl1_Info->Caption = "";
  }
};

void TForm2::FormShow(TObject*) {
  // Stays in force until FormClose, which is why the modal driver expects its click on Form1's
  // button to be rejected.
  Form1->Enabled = false;
  frm2_edt1_Name->Text = Form1->frm1_edt1_Suche->Text;
}

// Undoes FormShow on every close, with or without OK; otherwise the main form would stay disabled
// after the dialog.
void TForm2::FormClose(TObject*, TCloseAction&) { Form1->Enabled = true; }

class SampleFormTest : public HeadlessTest {
 protected:
  // The null checks cover a test that stopped before both forms were created. Resetting the
  // globals keeps the next test from seeing freed forms.
  void TearDown() override {
    if (Form2) Form2->Free();
    if (Form1) Form1->Free();
    Form1 = nullptr;
    Form2 = nullptr;
    HeadlessTest::TearDown();
  }
};

TEST_F(SampleFormTest, StartTimerDialogAndQuestionDrivenHeadless) {
  Application->Title = "Velorin 6";
  // The first form created becomes the main form, so this order matters: closing Form1 is what
  // ends Run().
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  ASSERT_EQ(Application->MainForm(), Form1);

  H()->FailOnUnexpectedBox = true;
  H()->FailOnUnscriptedModal = true;
  // Runs while ShowModal is active. The edit starts with "Rack" copied from Form1; End and " 12"
  // make it "Rack 12", and Return triggers frm2_btn1_OkClick, which stores the text and closes the
  // dialog.
  H()->SetModalDriver("TForm2", [this](TCustomForm* f) {
    auto* dlg = static_cast<TForm2*>(f);
    EXPECT_EQ(dlg->frm2_edt1_Name->Text(), "Rack");
    EXPECT_FALSE(H()->Click(Form1->frm1_btn1_Name));  // the caller is disabled
    // The first edit has the focus with its text selected: move to its end, then type.
    H()->PressKey(dlg->frm2_edt1_Name, VK_END);
    H()->Type(dlg->frm2_edt1_Name, " 12");
    H()->PressKey(dlg->frm2_edt1_Name, VK_RETURN);  // the default button
  });
  H()->SetMainLoopDriver([this] {
    // Start steps on the clock.
    EXPECT_EQ(Form1->frm1_lbl1_Info->Caption(), "Bitte warten...");
    H()->AdvanceClock(500);
    EXPECT_EQ(Form1->frm1_lbl1_Info->Caption(), "Datenbank verbunden");
    H()->AdvanceClock(500);
    EXPECT_EQ(Form1->frm1_lbl1_Info->Caption(), "Bereit");
    // The timer was not rearmed after its second step, so even ten more intervals change nothing.
    H()->AdvanceClock(5000);
    EXPECT_EQ(Form1->frm1_lbl1_Info->Caption(), "Bereit");

    // Typing filters, code changes do not.
    H()->Type(Form1->frm1_edt1_Suche, "Rack");
    // Setting Checked from code also runs OnClick here, so the label changes without a user click.
    Form1->frm1_chk1_Alle->Checked = true;
    EXPECT_EQ(Form1->filter_log, (std::vector<String>{"R", "Ra", "Rac", "Rack"}));
    EXPECT_EQ(Form1->frm1_lbl1_Info->Caption(), "alle");

    // The dialog's result comes back through its hidden label.
    H()->Click(Form1->frm1_btn1_Name);
    EXPECT_EQ(Form1->frm1_lbl1_Info->Caption(), "Rack 12");
    EXPECT_TRUE(Form1->Enabled());
    EXPECT_EQ(Screen->ActiveForm(), Form1);

    // The question: No keeps the entry, Yes deletes it.
    H()->Answer(IDNO, "Rack 12");
    H()->Click(Form1->frm1_btn2_Loeschen);
    EXPECT_EQ(Form1->frm1_lbl1_Info->Caption(), "Rack 12");
    H()->Answer(IDYES, "Eintrag \"Rack 12\" löschen?");
    H()->Click(Form1->frm1_btn2_Loeschen);
    EXPECT_EQ(Form1->frm1_lbl1_Info->Caption(), "");

    // Closes the main form, which lets Run() return.
    H()->CloseBox(Form1);
  });
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(H()->ScriptDone());
  // Records the form's Name, while the modal driver above is registered under the class name
  // "TForm2".
  EXPECT_EQ(H()->ModalForms, (std::vector<String>{"Form2"}));
  // poMainFormCenter: centred on Form1.
  EXPECT_EQ(Form2->Left + Form2->Width / 2, Form1->Left + Form1->Width / 2);
}

// ---- painting -----------------------------------------------------------------------------------

class PaintTest : public HeadlessTest {};

TEST_F(PaintTest, PaintingRunsOnARealCanvasAndStateWrittenWhilePaintingRemains) {
  TForm form(nullptr);
  auto* box = new TPanel(&form);
  box->Parent = &form;
  box->SetBounds(0, 0, 40, 30);
  box->Color = clWhite;
  TRect hit;
  // Captures locals by reference, which works because PaintControl calls the handler before it
  // returns.
  box->OnPaint = [&](TObject*) {
    box->Canvas->Brush->Color = clRed;
    hit = TRect(5, 5, 15, 15);
    box->Canvas->FillRect(hit);
  };
  TBitmap* img = H()->PaintControl(box);
  EXPECT_EQ(hit, TRect(5, 5, 15, 15));
  EXPECT_EQ(img->Canvas->Pixels[5][5], clRed);
  EXPECT_EQ(img->Canvas->Pixels[15][15], clWhite);  // right and bottom edge stay out
  EXPECT_EQ(img->Width, 40);
  EXPECT_EQ(H()->PaintedImage(box), img);
}

TEST_F(PaintTest, ImageCanvasDrawsOnThePictureAndThePaintShowsItStretched) {
  TForm form(nullptr);
  auto* image = new TImage(&form);
  image->Parent = &form;
  image->SetBounds(0, 0, 20, 10);
  // No picture was loaded: drawing on the canvas creates one in the control's current size, hence
  // the width of 20 below.
  image->Canvas->Brush->Color = clBlue;
  image->Canvas->FillRect(TRect(0, 0, 20, 10));
  EXPECT_EQ(image->Picture->Width, 20);
  image->SetBounds(0, 0, 40, 20);
  image->Stretch = true;
  TBitmap* shown = H()->PaintControl(image);
  // This pixel lies outside the 20 x 10 picture, so it is blue only if the picture was stretched
  // to 40 x 20.
  EXPECT_EQ(shown->Canvas->Pixels[39][19], clBlue);
  image->Picture->Assign(nullptr);
  EXPECT_EQ(image->Picture->Graphic(), nullptr);
}

TEST_F(PaintTest, AutoSizedLabelFollowsItsCaption) {
  TForm form(nullptr);
  auto* lbl = new TLabel(&form);
  lbl->Parent = &form;
  lbl->Caption = "Kurz";
  int short_width = lbl->Width;
  lbl->Caption = "Ein deutlich längerer Text";
  EXPECT_GT(lbl->Width(), short_width);
  EXPECT_GT(lbl->Height(), 0);
  // From here the width set by hand must survive a longer caption.
  lbl->AutoSize = false;
  lbl->Width = 10;
  lbl->Caption = "noch länger als vorher";
  EXPECT_EQ(lbl->Width(), 10);
  auto* st = new TStaticText(&form);
  st->Parent = &form;
  st->Caption = "Kurz";
  int plain_width = st->Width;
  st->BorderStyle = sbsSunken;
  // Changing the caption away and back makes the control measure the same text again, now with the
  // sunken border, which adds 4 pixels.
  st->Caption = "";
  st->Caption = "Kurz";
  EXPECT_EQ(st->Width(), plain_width + 4);
}

}  // namespace
