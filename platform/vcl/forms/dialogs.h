#pragma once
// Message dialogs, input boxes and the common dialogs (file, picture, colour, folder).
// All of them are shown by the backend; the headless backend answers them from the test script.
#include "platform/vcl/core/classes.h"
#include "platform/vcl/forms/forms.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};
using TMsgDlgButtons = vcl::EnumSet<TMsgDlgBtn>;
inline const TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline const TMsgDlgButtons mbAbortIgnore{mbAbort, mbIgnore};

// Returns mrYes, mrNo, mrOk, ... The default button is OK, else Yes, else Retry (else the first);
// closing the box gives mrCancel.
int MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
int MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx, TMsgDlgBtn DefaultButton);
// A plain box with OK, no icon, captioned with Application->Title.
void ShowMessage(const String& Msg);
// OK returns the entry, Cancel returns Default.
String InputBox(const String& ACaption, const String& APrompt, const String& Default);
// OK: true and Value = the entry; Cancel: false and Value unchanged.
bool InputQuery(const String& ACaption, const String& APrompt, String& Value);
// Folder chooser; true with Directory = the chosen folder.
bool SelectDirectory(const String& Caption, const String& Root, String& Directory);

// ---------------------------------------------------------------------------------------------
class TCommonDialog : public TComponent {
 public:
  explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
  int HelpContext = 0;
  TNotifyEvent OnShow;
  TNotifyEvent OnClose;
  // Shows the dialog; true when the user confirmed (the result fields are then set).
  virtual bool Execute();
};

enum TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofOldStyleDialog,
  ofNoDereferenceLinks,
  ofEnableIncludeNotify,
  ofEnableSizing,
  ofDontAddToRecent,
  ofForceShowHidden
};
using TOpenOptions = vcl::EnumSet<TOpenOption>;

class TOpenDialog : public TCommonDialog {
 public:
  explicit TOpenDialog(TComponent* AOwner);
  ~TOpenDialog() override;
  String FileName;
  // "Text|*.txt|Alle Dateien|*.*"
  String Filter;
  int FilterIndex = 1;
  String InitialDir;
  String DefaultExt;
  String Title;
  TOpenOptions Options{ofHideReadOnly, ofEnableSizing};
  // The chosen files (one unless ofAllowMultiSelect).
  TStrings* const Files;
  // A save dialog (TSaveDialog and its kin).
  virtual bool IsSaveDialog() const { return false; }
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;
  bool IsSaveDialog() const override { return true; }
};

class TOpenPictureDialog : public TOpenDialog {
 public:
  explicit TOpenPictureDialog(TComponent* AOwner);
};

class TSavePictureDialog : public TSaveDialog {
 public:
  explicit TSavePictureDialog(TComponent* AOwner);
};

enum TColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using TColorDialogOptions = vcl::EnumSet<TColorDialogOption>;

class TColorDialog : public TCommonDialog {
 public:
  explicit TColorDialog(TComponent* AOwner);
  ~TColorDialog() override;
  TColor Color = clBlack;
  TColorDialogOptions Options;
  // "ColorA=808022" ... as the Windows dialog keeps them.
  TStrings* const CustomColors;
};

enum TFontDialogOption {
  fdAnsiOnly,
  fdTrueTypeOnly,
  fdEffects,
  fdFixedPitchOnly,
  fdForceFontExist,
  fdNoFaceSel,
  fdNoOEMFonts,
  fdNoSimulations,
  fdNoSizeSel,
  fdNoStyleSel,
  fdNoVectorFonts,
  fdShowHelp,
  fdWysiwyg,
  fdLimitSize,
  fdScalableOnly,
  fdApplyButton
};
using TFontDialogOptions = vcl::EnumSet<TFontDialogOption>;

class TFontDialog : public TCommonDialog {
 public:
  explicit TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
  // Assigning copies; the chosen font is written here.
  OwnedObject<TFont> Font;
  TFontDialogOptions Options{fdEffects};
  int MinFontSize = 0;
  int MaxFontSize = 0;
};
