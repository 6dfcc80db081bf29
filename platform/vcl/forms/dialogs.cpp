/*
 * Builds box requests and hands them, like the common dialogs, to the current backend, which does
 * the showing. Both MessageDlg overloads choose a preferred button and go through RunDlg, while
 * ShowMessage fills in its own request. The backend calls run inside Application->Synchronize in
 * lambdas that capture locals by reference, so the results can be returned only because the lambda
 * has finished by then. The dialog classes keep settings and results in their own fields, and
 * Execute passes the object itself to the backend.
 */
#include "platform/vcl/forms/dialogs.h"

#include <algorithm>

#include "platform/vcl/forms/backend.h"

namespace {

const char* DlgCaption(TMsgDlgType t) {
  switch (t) {
    case mtWarning: return "Warnung";
    case mtError: return "Fehler";
    case mtInformation: return "Information";
    case mtConfirmation: return "Bestätigen";
    // mtCustom ends up here; RunDlg turns the null into Application->Title.
    default: return nullptr;
  }
}

vcl::BoxIcon DlgIcon(TMsgDlgType t) {
  switch (t) {
    case mtWarning: return vcl::BoxIcon::Warning;
    case mtError: return vcl::BoxIcon::Error;
    case mtInformation: return vcl::BoxIcon::Information;
    case mtConfirmation: return vcl::BoxIcon::Question;
    default: return vcl::BoxIcon::None;
  }
}

// Indexed by TMsgDlgBtn, so the order must follow that enum: mbCancel is 3 and entry 3 is
// mrCancel. A button added to the enum needs its entry at the same place.
const int kBtnResult[] = {mrYes,    mrNo,  mrOk,      mrCancel,   mrAbort, mrRetry,
                          mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrHelp,  mrClose};

int RunDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int DefaultResult) {
  vcl::BoxRequest b;
  b.Kind = vcl::BoxKind::MessageDlg;
  b.Text = Msg;
  const char* cap = DlgCaption(DlgType);
  b.Caption = cap ? String(cap) : Application->Title;
  b.Icon = DlgIcon(DlgType);
  // Buttons are listed in enum order, however the set was written: mbYesAllNoAllCancel gives
  // mrYes, mrNo, mrCancel, mrNoToAll, mrYesToAll.
  for (int i = mbYes; i <= mbClose; ++i)
    if (Buttons.Contains(static_cast<TMsgDlgBtn>(i))) b.Buttons.push_back(kBtnResult[i]);
  // An empty set still gets one button, which also keeps the front() call below valid.
  if (b.Buttons.empty()) b.Buttons.push_back(mrOk);
  b.DefaultButton = DefaultResult;
  // The preferred button need not be in the box. For mbAbortIgnore the first MessageDlg asks for
  // mrRetry, which isn't listed, so mrAbort becomes the default.
  if (std::find(b.Buttons.begin(), b.Buttons.end(), DefaultResult) == b.Buttons.end())
    b.DefaultButton = b.Buttons.front();
  // Closing the dialog (title-bar box) gives mrCancel whatever its buttons are.
  b.CancelButton = mrCancel;
  int result = 0;
  Application->Synchronize([&] { result = vcl::CurrentBackend().ShowBox(b); });
  return result;
}

}  // namespace

int MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int) {
  int def = Buttons.Contains(mbOK) ? mrOk : Buttons.Contains(mbYes) ? mrYes : mrRetry;
  return RunDlg(Msg, DlgType, Buttons, def);
}

int MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int, TMsgDlgBtn DefaultButton) {
  return RunDlg(Msg, DlgType, Buttons, kBtnResult[DefaultButton]);
}

void ShowMessage(const String& Msg) {
  vcl::BoxRequest b;
  b.Kind = vcl::BoxKind::ShowMessage;
  b.Text = Msg;
  b.Caption = Application->Title;
  b.Buttons = {mrOk};
  b.DefaultButton = mrOk;
  b.CancelButton = mrOk;
  Application->Synchronize([&] { vcl::CurrentBackend().ShowBox(b); });
}

bool InputQuery(const String& ACaption, const String& APrompt, String& Value) {
  bool ok = false;
  Application->Synchronize([&] { ok = vcl::CurrentBackend().InputQuery(ACaption, APrompt, Value); });
  return ok;
}

String InputBox(const String& ACaption, const String& APrompt, const String& Default) {
  // InputQuery writes through its reference, so it gets a copy and Default stays intact for the
  // Cancel case.
  String value = Default;
  return InputQuery(ACaption, APrompt, value) ? value : Default;
}

bool SelectDirectory(const String& Caption, const String& Root, String& Directory) {
  bool ok = false;
  Application->Synchronize([&] { ok = vcl::CurrentBackend().SelectDirectory(Caption, Root, Directory); });
  return ok;
}

// ---------------------------------------------------------------------------------------------

bool TCommonDialog::Execute() {
  // OnShow and OnClose run in the caller's context, outside Synchronize, and OnClose runs whether
  // or not the user confirmed.
  if (OnShow) OnShow(this);
  bool ok = false;
  Application->Synchronize([&] { ok = vcl::CurrentBackend().ExecuteDialog(*this); });
  if (OnClose) OnClose(this);
  return ok;
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner), Files(new TStringList) {}

TOpenDialog::~TOpenDialog() { delete Files; }

TOpenPictureDialog::TOpenPictureDialog(TComponent* AOwner) : TOpenDialog(AOwner) {
  // Entries are pairs of description and mask split by "|", with ";" between the masks of one
  // entry. FilterIndex starts at 1, so the combined entry is preselected.
  Filter =
      "Alle (*.jpg;*.jpeg;*.bmp;*.gif)|*.jpg;*.jpeg;*.bmp;*.gif|JPEG-Grafikdatei (*.jpg)|*.jpg|"
      "JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|GIF-Grafik (*.gif)|*.gif";
}

TSavePictureDialog::TSavePictureDialog(TComponent* AOwner) : TSaveDialog(AOwner) {
  Filter = "Bitmaps (*.bmp)|*.bmp|JPEG-Grafikdatei (*.jpg)|*.jpg";
}

TColorDialog::TColorDialog(TComponent* AOwner) : TCommonDialog(AOwner), CustomColors(new TStringList) {}

TColorDialog::~TColorDialog() { delete CustomColors; }
