// Ownership, names, FindComponent, run-time type checks, parents.
#include <memory>

#include "headless_fixture.h"

namespace {

// Gives these tests a suite name of their own; the set-up comes whole from HeadlessTest.
class ComponentTest : public HeadlessTest {};

// Counts its destructions so the tests see who frees whom.
class CountedLabel : public TLabel {
 public:
  // The counter is borrowed and written in the destructor, so it must outlive the label.
  CountedLabel(TComponent* owner, int* counter) : TLabel(owner), counter_(counter) {}
  ~CountedLabel() override { ++*counter_; }

 private:
  int* counter_;
};

TEST_F(ComponentTest, OwnerFreesWhatItOwnsAndAFreedComponentLeavesItsOwner) {
  int freed = 0;
  auto* form = new TForm(nullptr);
  auto* a = new CountedLabel(form, &freed);
  new CountedLabel(form, &freed);
  EXPECT_EQ(form->ComponentCount(), 2);
  // Deleting a also takes it off the form's list, so deleting the form later frees just the second
  // label: freed goes to 1, then 2.
  delete a;
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(form->ComponentCount(), 1);
  delete form;
  EXPECT_EQ(freed, 2);
}

TEST_F(ComponentTest, ParentFreesItsChildrenWhoeverOwnsThem) {
  int freed = 0;
  auto owner = std::make_unique<TForm>(nullptr);
  auto* scroll = new TScrollBox(owner.get());
  scroll->Parent = owner.get();
  // Run-time cells owned by the form but placed in the scroll box, freed on rebuild.
  for (int i = 0; i < 3; ++i) {
    // Owner and parent differ here. The form counts the labels among its components, but the
    // scroll box frees them as their parent, so 4 components (the box and three labels) drop to 0
    // with one delete.
    auto* l = new CountedLabel(owner.get(), &freed);
    l->Parent = scroll;
  }
  EXPECT_EQ(owner->ComponentCount(), 4);
  delete scroll;
  EXPECT_EQ(freed, 3);
  EXPECT_EQ(owner->ComponentCount(), 0);
}

TEST_F(ComponentTest, NamesAreUniquePerOwnerValidAndFoundCaseInsensitively) {
  TForm form(nullptr);
  auto* grid_label = new TLabel(&form);
  grid_label->Name = "frm12_lblRack07";
  EXPECT_EQ(form.FindComponent("FRM12_LBLRACK07"), grid_label);
  EXPECT_EQ(form.FindComponent("frm12_lblRack08"), nullptr);
  auto* other = new TLabel(&form);
  // The clash is found without regard to case, as in FindComponent. The next two names fail for a
  // leading digit and for a space.
  EXPECT_THROW(other->Name = "frm12_lblrack07", EComponentError);
  EXPECT_THROW(other->Name = "7abc", EComponentError);
  EXPECT_THROW(other->Name = "a b", EComponentError);
  other->Name = "frm12_lblRack08";
  EXPECT_EQ(form.FindComponent("frm12_lblRack08"), other);
}

TEST_F(ComponentTest, ASecondFormOfTheSameNameIsRenamed) {
  TComponent owner(nullptr);
  auto* a = new TForm(&owner);
  auto* b = new TForm(&owner);
  a->Name = "frmZoom";
  // Unlike a second label with a taken name, a second form does not throw: it gets the name with
  // _1 added.
  b->Name = "frmZoom";
  EXPECT_EQ(b->Name(), "frmZoom_1");
}

TEST_F(ComponentTest, RunTimeControlsTakeTheirNameAsCaptionUntilGivenOne) {
  TForm form(nullptr);
  auto* l = new TLabel(&form);
  l->Name = "lblInfo";
  EXPECT_EQ(l->Caption(), "lblInfo");
  // A caption set by hand breaks the tie: the later rename to lblInfo2 leaves it alone.
  l->Caption = "Text";
  l->Name = "lblInfo2";
  EXPECT_EQ(l->Caption(), "Text");
  auto* m = new TMemo(&form);
  m->Name = "memLog";
  EXPECT_EQ(m->Text(), "");
}

TEST_F(ComponentTest, RunTimeTypeChecksThroughTheComponentBase) {
  TForm form(nullptr);
  std::vector<TComponent*> items = {new TLabel(&form), new TEdit(&form), new TButton(&form), new TTimer(&form),
                                    new TBitBtn(&form)};
  auto kind = [](TComponent* c) -> String {
    // TBitBtn derives from TButton, so it must be tested first; the other way round the last item
    // would come out as "button".
    if (dynamic_cast<TBitBtn*>(c)) return "bitbtn";
    if (dynamic_cast<TButton*>(c)) return "button";
    if (dynamic_cast<TCustomEdit*>(c)) return "edit";
    if (dynamic_cast<TGraphicControl*>(c)) return "graphic";
    // A timer is a component but no control, which this negative test catches.
    if (!dynamic_cast<TControl*>(c)) return "component";
    return "?";
  };
  std::vector<String> kinds;
  for (TComponent* c : items) kinds.push_back(kind(c));
  EXPECT_EQ(kinds, (std::vector<String>{"graphic", "edit", "button", "component", "bitbtn"}));
  EXPECT_EQ(items[4]->ClassName(), "TBitBtn");
}

TEST_F(ComponentTest, ReferencesToAFreedComponentAreCleared) {
  TForm form(nullptr);
  auto* popup = new TPopupMenu(&form);
  auto* img = new TImage(&form);
  img->Parent = &form;
  img->PopupMenu = popup;
  auto* ed = new TEdit(&form);
  ed->Parent = &form;
  auto* lbl = new TLabel(&form);
  // Both the label and the form will refer to ed, and its one delete must clear both references.
  lbl->FocusControl = ed;
  form.ActiveControl = ed;
  delete popup;
  delete ed;
  EXPECT_EQ(img->PopupMenu, nullptr);
  EXPECT_EQ(lbl->FocusControl, nullptr);
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST_F(ComponentTest, ReleaseFreesTheFormAfterTheCurrentEvent) {
  int destroyed = 0;
  auto* f = new TForm(nullptr);
  f->OnDestroy = [&](TObject*) { ++destroyed; };
  auto* b = new TButton(f);
  b->Parent = f;
  b->OnClick = [&](TObject*) {
    // The button's handler is still running when Release returns, so destruction has to wait. Once
    // Click is back, f and b are gone and must not be touched.
    f->Release();
    EXPECT_EQ(destroyed, 0);  // still alive inside its own handler
  };
  f->Show();
  H()->Click(b);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Screen->ActiveForm(), nullptr);
}

struct TFormA;
TFormA* FormA = nullptr;
TForm* FormB = nullptr;
struct TFormA : TForm {
  // Keeps what the global held while the constructor ran; had CreateForm assigned FormA only
  // afterwards, this would not equal the new form.
  explicit TFormA(TComponent* o) : TForm(o), seen_self(FormA) {
    // The handler is attached in the constructor and still counts one call, so OnCreate fires
    // after this body has run.
    OnCreate = [this](TObject*) { ++created; };
  }
  TFormA* seen_self;
  int created = 0;
};

TEST_F(ComponentTest, CreateFormSetsTheGlobalPointerBeforeTheConstructorAndMakesTheFirstTheMainForm) {
  // FormA can become the main form as the first one only if no earlier test left one behind.
  ASSERT_EQ(Application->MainForm(), nullptr);
  Application->CreateForm(FormA);
  Application->CreateForm(FormB);
  EXPECT_EQ(FormA->seen_self, FormA);
  EXPECT_EQ(FormA->created, 1);
  EXPECT_EQ(Application->MainForm(), FormA);
  FormA->Free();
  FormB->Free();
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
