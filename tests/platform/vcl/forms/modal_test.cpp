// Modal forms: disabled callers, nested dialogs, ModalResult, closing paths.
#include <memory>

#include "headless_fixture.h"

namespace {

// A dialog that disables its caller while it is shown, as most dialogs of the programs do.
class TDialog : public TForm {
 public:
  // The caller is only referenced, and both OnShow and OnClose write to it, so it must outlive
  // every showing of the dialog.
  TDialog(TComponent* owner, TForm* caller, const String& name) : TForm(owner), caller_(caller) {
    Name = name;
    btnOk = new TButton(this);
    btnOk->Parent = this;
    // A button with a ModalResult ends the dialog without any OnClick, so an OK click leaves no
    // entry of its own in the log.
    btnOk->ModalResult = mrOk;
    btnBeenden = new TButton(this);
    btnBeenden->Parent = this;
    btnBeenden->Caption = "&Beenden";
    btnBeenden->OnClick = [this](TObject*) {
      log.push_back(Name() + ".Beenden");
      Close();
    };
    OnShow = [this](TObject*) {
      log.push_back(Name() + ".Show");
      caller_->Enabled = false;
    };
    OnClose = [this](TObject*, TCloseAction&) {
      log.push_back(Name() + ".Close");
      caller_->Enabled = true;
    };
  }
  TButton* btnOk;
  TButton* btnBeenden;
  std::vector<String> log;

 private:
  TForm* caller_;
};

class ModalTest : public HeadlessTest {
 protected:
  // The main form is shown first, so it is the active form that a closing dialog gives the focus
  // back to.
  void SetUp() override {
    HeadlessTest::SetUp();
    main = std::make_unique<TForm>(nullptr);
    main->Name = "frmMain";
    btnMain = new TButton(main.get());
    btnMain->Parent = main.get();
    main->Show();
  }
  std::unique_ptr<TForm> main;
  TButton* btnMain = nullptr;
};

TEST_F(ModalTest, CallerIsDisabledDuringTheDialogAndEnabledAfterItsOnClose) {
  TDialog dlg(nullptr, main.get(), "dlgSuche");
  // Both flags start with the value the test rules out, so a driver that never ran would fail the
  // checks.
  bool main_took_input = true;
  bool main_enabled_inside = true;
  // The driver runs while ShowModal is still on the stack, so it must be set beforehand and has to
  // close the form itself.
  H()->SetModalDriver("dlgSuche", [&](TCustomForm* f) {
    EXPECT_EQ(Screen->ActiveForm(), f);
    main_enabled_inside = main->Enabled;
    main_took_input = H()->Click(btnMain);
    H()->Click(dlg.btnOk);
  });
  EXPECT_EQ(dlg.ShowModal(), mrOk);
  EXPECT_FALSE(main_enabled_inside);
  EXPECT_FALSE(main_took_input);
  EXPECT_TRUE(main->Enabled());
  EXPECT_FALSE(dlg.Visible());
  EXPECT_EQ(Screen->ActiveForm(), main.get());
  EXPECT_TRUE(H()->Click(btnMain));
  EXPECT_EQ(dlg.log, (std::vector<String>{"dlgSuche.Show", "dlgSuche.Close"}));
}

TEST_F(ModalTest, NestedDialogsKeepTheOuterCallerDisabledUntilTheOuterCloses) {
  TDialog outer(nullptr, main.get(), "dlgPatch");
  TDialog inner(nullptr, &outer, "dlgSuche");
  auto* btnSearch = new TButton(&outer);
  btnSearch->Parent = &outer;
  // The inner ShowModal runs inside this click, so the driver's Click(btnSearch) returns only
  // after the inner dialog has closed.
  btnSearch->OnClick = [&](TObject*) { inner.ShowModal(); };
  bool main_enabled_in_inner = true, outer_input_in_inner = true;
  H()->SetModalDriver("dlgPatch", [&](TCustomForm*) {
    H()->Click(btnSearch);
    // The inner dialog's caller is outer, so its OnClose has enabled outer only. The main form
    // waits for outer's own OnClose.
    EXPECT_TRUE(main->ModalBlocked());
    EXPECT_FALSE(main->Enabled());  // the inner dialog's OnClose must not re-enable the main form
    H()->Click(outer.btnBeenden);
  });
  // The outer form is a TDialog too, but the driver set for its name takes precedence. "dlgSuche"
  // has no driver by name and falls back to this one.
  H()->SetModalDriver("TDialog", [&](TCustomForm*) {  // by class: the inner one
    main_enabled_in_inner = main->Enabled;
    outer_input_in_inner = H()->Click(outer.btnOk);
    H()->Click(inner.btnOk);
  });
  EXPECT_EQ(outer.ShowModal(), mrCancel);  // "&Beenden" closes: Close() on a modal form = mrCancel
  EXPECT_FALSE(main_enabled_in_inner);
  EXPECT_FALSE(outer_input_in_inner);
  EXPECT_TRUE(main->Enabled());
  EXPECT_FALSE(main->ModalBlocked());
  EXPECT_EQ(H()->ModalForms, (std::vector<String>{"dlgPatch", "dlgSuche"}));
  EXPECT_EQ(outer.log, (std::vector<String>{"dlgPatch.Show", "dlgPatch.Beenden", "dlgPatch.Close"}));
}

TEST_F(ModalTest, TheCloseBoxRunsOnCloseQueryAndOnCloseButNotTheCancelButton) {
  TDialog dlg(nullptr, main.get(), "dlgRack");
  int queries = 0;
  dlg.OnCloseQuery = [&](TObject*, bool& CanClose) {
    ++queries;
    // The first query gives 1 > 1, false, and the form stays. The second gives 2 > 1, true, and it
    // closes.
    CanClose = queries > 1;  // refuses the first time
  };
  H()->SetModalDriver("dlgRack", [&](TCustomForm* f) {
    // True does not mean that the form closed: the refused attempt returns it as well.
    EXPECT_TRUE(H()->CloseBox(f));
    EXPECT_TRUE(f->Visible);  // refused
    EXPECT_TRUE(H()->CloseBox(f));
  });
  EXPECT_EQ(dlg.ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
  // One Close entry for two attempts: a refused query stops before OnClose. There is no Beenden
  // entry, since the close box does not click that button.
  EXPECT_EQ(dlg.log, (std::vector<String>{"dlgRack.Show", "dlgRack.Close"}));
  EXPECT_TRUE(main->Enabled());
}

TEST_F(ModalTest, CloseInsideOnCloseQueryOnlySetsTheCancelResult) {
  TDialog dlg(nullptr, main.get(), "dlgLogin");
  // The OK click begins closing with mrOk. Close() inside the query does not ask the query again,
  // but replaces the result with mrCancel.
  dlg.OnCloseQuery = [&](TObject*, bool& CanClose) {
    dlg.Close();
    CanClose = true;
  };
  H()->SetModalDriver("dlgLogin", [&](TCustomForm*) { H()->Click(dlg.btnOk); });
  EXPECT_EQ(dlg.ShowModal(), mrCancel);
}

TEST_F(ModalTest, WithoutADriverTheFormClosesAtOnceOrTheTestFails) {
  TDialog dlg(nullptr, main.get(), "dlgInfo");
  EXPECT_EQ(dlg.ShowModal(), mrCancel);
  EXPECT_EQ(dlg.log, (std::vector<String>{"dlgInfo.Show", "dlgInfo.Close"}));
  EXPECT_TRUE(main->Enabled());

  H()->FailOnUnscriptedModal = true;
  // The exception must leave the form hidden and the main form unblocked, otherwise the next
  // ShowModal would be refused because the form is visible.
  EXPECT_THROW(dlg.ShowModal(), vcl::EHeadlessScript);
  EXPECT_FALSE(dlg.Visible());
  EXPECT_FALSE(main->ModalBlocked());

  // FailOnUnscriptedModal is still set. This time a driver is found, but it returns with the form
  // open, which is a script failure too.
  H()->SetModalDriver("dlgInfo", [](TCustomForm*) {});  // a driver that forgets to close
  EXPECT_THROW(dlg.ShowModal(), vcl::EHeadlessScript);
}

TEST_F(ModalTest, AModalFormClosedWithCaFreeIsFreedAfterShowModalReturns) {
  int destroyed = 0;
  auto* dlg = new TDialog(nullptr, main.get(), "dlgTemp");
  // This replaces the handler set in the constructor, so this dialog neither logs its closing nor
  // enables the main form again.
  dlg->OnClose = [&](TObject*, TCloseAction& Action) { Action = caFree; };
  dlg->OnDestroy = [&](TObject*) { ++destroyed; };
  H()->SetModalDriver("dlgTemp", [&](TCustomForm*) {
    H()->Click(dlg->btnOk);
    Application->ProcessMessages();  // the driver goes on pumping: the form must still exist
    EXPECT_EQ(destroyed, 0);
  });
  // ShowModal is called from a click handler to show when the form is freed: it still exists right
  // after ShowModal returns and is gone once the click has been handled.
  btnMain->OnClick = [&](TObject*) {
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_EQ(destroyed, 0);
  };
  H()->Click(btnMain);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ModalTest, ShowModalOnAVisibleFormIsRefused) {
  TDialog dlg(nullptr, main.get(), "dlgX");
  dlg.Show();
  EXPECT_THROW(dlg.ShowModal(), EInvalidOperation);
}

TEST_F(ModalTest, ClosingTheMainFormEndsTheApplicationOtherFormsHide) {
  TForm other(nullptr);
  other.Show();
  // The inherited constructors let CreateForm build the form with an owner.
  struct TMain : TForm {
    using TForm::TForm;
  };
  TMain* MainForm = nullptr;
  Application->CreateForm(MainForm);
  MainForm->Show();
  other.Close();
  EXPECT_FALSE(other.Visible());
  EXPECT_FALSE(Application->Terminated());
  // If another form is already the application's main form, closing this one would not end the
  // application, so the check is skipped.
  if (Application->MainForm() == MainForm) {
    MainForm->Close();
    EXPECT_TRUE(Application->Terminated());
  }
  MainForm->Free();
}

}  // namespace
