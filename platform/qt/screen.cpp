// The backend interface on Qt: boxes, dialogs, popup menus, the clock, clipboard and screen facts.
// The mirror and the input routing live in mirror.cpp.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QFontDialog>
#include <QIcon>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <map>

#include "platform/qt/view.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/menus.h"

namespace vcl::qt {

namespace {

// Captions are set here in German instead of coming from Qt's standard buttons. Two results can
// share a caption (mrCancel and mrAbort both read "Abbrechen"), so ShowBox identifies the pressed
// button by its pointer and not by its text.
const char* ButtonText(int result) {
  switch (result) {
    case mrOk: return "OK";
    case mrCancel: return "Abbrechen";
    case mrAbort: return "Abbrechen";
    case mrRetry: return "Wiederholen";
    case mrIgnore: return "Ignorieren";
    case mrYes: return "Ja";
    case mrNo: return "Nein";
    case mrAll: return "Alle";
    case mrNoToAll: return "Nein für alle";
    case mrYesToAll: return "Ja für alle";
    case mrHelp: return "Hilfe";
    case mrClose: return "Schließen";
    default: return "OK";
  }
}

// The role tells Qt how to arrange the button in the platform's layout. The result handed back to
// the program comes from ShowBox's own map and not from the role. mrCancel, mrAbort and mrClose
// reach RejectRole through the default.
QMessageBox::ButtonRole ButtonRole(int result) {
  switch (result) {
    // clang-format off
    case mrOk: case mrRetry: case mrIgnore: case mrAll: return QMessageBox::AcceptRole;
    case mrYes: case mrYesToAll: return QMessageBox::YesRole;
    case mrNo: case mrNoToAll: return QMessageBox::NoRole;
    case mrHelp: return QMessageBox::HelpRole;
    default: return QMessageBox::RejectRole;
      // clang-format on
  }
}

QMessageBox::Icon BoxIconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

// A box or question of the program stands above every window of it that stays on top (the progress
// window among them): in the normal layer the window manager would keep it under such a window,
// where the mouse cannot reach its buttons. Within that layer the manager raises whichever window
// asks last, and the progress window's own activation reaches it only once the manager has mapped
// that window, which on a slow start is after the box has shown: as that window's transient the
// box stays above it whenever it is raised.
void AboveStayOnTopWindows(QWidget* dialog) {
  QWidget* onTop = nullptr;
  // Of several visible stay-on-top windows the last in Qt's list is taken. The dialog itself is
  // skipped, since a window cannot be its own transient parent.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != dialog && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) onTop = w;
  if (!onTop) return;
  // This has to happen before exec, because setWindowFlag hides a widget that is already shown.
  // The flag is set first so that the native window is created with it; winId then forces that
  // creation, as windowHandle is null until a native window exists.
  dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog->winId();
  if (dialog->windowHandle() && onTop->windowHandle())
    dialog->windowHandle()->setTransientParent(onTop->windowHandle());
}

// Fills the menu recursively and records in the map which item each selectable action stands for.
// Separators and entries that open a submenu are left out of the map, so TrackPopup can return
// leaf items only. An invisible item is skipped together with everything below it.
void AddMenuItems(QMenu* menu, TMenuItem* parent, std::map<QAction*, TMenuItem*>& actions) {
  for (int i = 0; i < parent->Count; ++i) {
    TMenuItem* item = parent->Items[i];
    if (!item->Visible) continue;
    TMenu* root = RootMenu(item);
    bool ownerDrawn = root && root->OwnerDraw;
    if (item->IsLine()) {
      if (ownerDrawn)
        AddOwnerDrawnItem(menu, item);
      else
        menu->addSeparator();
      continue;
    }
    QString text = ToQt(item->Caption);
    // Qt shows what follows a tab in the menu's shortcut column. It is display text only: no key
    // sequence is registered with the action.
    if (item->ShortCut) text += QLatin1Char('\t') + ToQt(ShortCutToText(item->ShortCut));
    // A submenu's entry of an owner-drawn menu is painted by its handler as the others are.
    if (item->Count > 0 && ownerDrawn) {
      // The parent menu owns the submenu and deletes it; QAction::setMenu does not take ownership.
      auto* sub = new QMenu(menu);
      AddOwnerDrawnItem(menu, item)->setMenu(sub);
      AddMenuItems(sub, item, actions);
      continue;
    }
    if (item->Count > 0) {
      QMenu* sub = menu->addMenu(text);
      sub->setEnabled(item->Enabled);
      sub->menuAction()->setIcon(MenuItemIcon(item));
      AddMenuItems(sub, item, actions);
      continue;
    }
    QAction* a = ownerDrawn ? AddOwnerDrawnItem(menu, item) : menu->addAction(text);
    a->setEnabled(item->Enabled);
    if (!ownerDrawn) a->setIcon(MenuItemIcon(item));
    // An item that can be checked is made checkable even while unchecked, so that Qt can show its
    // state. Only the action carries the mark here; the item's own Checked is read and not
    // written.
    if (item->Checked || item->AutoCheck || item->RadioItem) {
      a->setCheckable(true);
      a->setChecked(item->Checked);
    }
    actions[a] = item;
  }
}

}  // namespace

ScreenBackend::ScreenBackend(int& argc, char** argv) : impl_(std::make_unique<ScreenImpl>(this, argc, argv)) {}

// Defined here and not in the header, where ScreenImpl is only declared: unique_ptr needs the
// complete type to delete it.
ScreenBackend::~ScreenBackend() = default;

// Sync runs first so that the windows behind the box show the current state of the controls while
// exec blocks in its own event loop. Each button is remembered with its result code, and the
// clicked one is looked up after exec returns.
int ScreenBackend::ShowBox(const BoxRequest& box) {
  impl_->Sync();
  QMessageBox mb(BoxIconOf(box.Icon), ToQt(box.Caption), ToQt(box.Text), QMessageBox::NoButton, impl_->DialogParent());
  std::map<QAbstractButton*, int> results;
  QPushButton* cancel = nullptr;
  // With an empty button list Qt adds an OK button of its own. That button is not in the map, so
  // the result then comes from the fallback at the end.
  for (int r : box.Buttons) {
    QPushButton* b = mb.addButton(ToQt(ButtonText(r)), ButtonRole(r));
    results[b] = r;
    if (r == box.DefaultButton) mb.setDefaultButton(b);
    if (r == box.CancelButton) cancel = b;
  }
  // A box without a cancel result (Yes/No) cannot be closed by Escape.
  if (cancel) mb.setEscapeButton(cancel);
  AboveStayOnTopWindows(&mb);
  mb.exec();
  impl_->AfterEvent();
  auto it = results.find(mb.clickedButton());
  if (it != results.end()) return it->second;
  // Reached when the box closed without one of the mapped buttons. A CancelButton of 0 counts as
  // "none", and the default button's result is returned in its place.
  return box.CancelButton ? box.CancelButton : box.DefaultButton;
}

bool ScreenBackend::InputQuery(const String& caption, const String& prompt, String& value) {
  impl_->Sync();
  QInputDialog dlg(impl_->DialogParent());
  dlg.setInputMode(QInputDialog::TextInput);
  dlg.setWindowTitle(ToQt(caption));
  dlg.setLabelText(ToQt(prompt));
  dlg.setTextValue(ToQt(value));
  dlg.setOkButtonText(ToQt("OK"));
  dlg.setCancelButtonText(ToQt("Abbrechen"));
  AboveStayOnTopWindows(&dlg);
  bool ok = dlg.exec() == QDialog::Accepted;
  // The caller's value changes only on OK; after a cancel it still holds the suggested text. Typed
  // characters that CP1252 lacks arrive as '?'.
  if (ok) value = FromQt(dlg.textValue());
  impl_->AfterEvent();
  return ok;
}

// Picks the Qt dialog by the runtime type of the request and writes the choice back into it only
// after OK. A dialog of any other type shows nothing and yields false.
bool ScreenBackend::ExecuteDialog(TCommonDialog& dialog) {
  impl_->Sync();
  bool ok = false;
  // Open and save dialogs share this branch and are told apart by IsSaveDialog.
  if (auto* open = dynamic_cast<TOpenDialog*>(&dialog)) {
    bool save = open->IsSaveDialog();
    QString filters = ToQtFilter(open->Filter);
    QFileDialog dlg(impl_->DialogParent(), ToQt(open->Title), ToQt(open->InitialDir), filters);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
      dlg.setFileMode(QFileDialog::AnyFile);
    else if (open->Options.Contains(ofAllowMultiSelect))
      dlg.setFileMode(QFileDialog::ExistingFiles);
    else
      dlg.setFileMode(open->Options.Contains(ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (save && !open->Options.Contains(ofOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!open->DefaultExt.empty()) dlg.setDefaultSuffix(ToQt(open->DefaultExt));
    // Splitting at ";;" undoes the join in ToQtFilter, which gives the filters in the program's
    // order. FilterIndex counts from 1: for "Text|*.txt|Alle|*.*" an index of 2 selects names[1],
    // "Alle (*)". An index outside the list leaves Qt's own choice.
    QStringList names = filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (open->FilterIndex >= 1 && open->FilterIndex <= names.size()) dlg.selectNameFilter(names[open->FilterIndex - 1]);
    if (!open->FileName.empty()) dlg.selectFile(ToQt(open->FileName));
    AboveStayOnTopWindows(&dlg);
    ok = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty();
    if (ok) {
      QStringList files = dlg.selectedFiles();
      open->FileName = FromQt(files.front());
      open->Files->Clear();
      for (const QString& f : files) open->Files->Add(FromQt(f));
      // The filter is found again by its text, so of two identical entries the first one's index
      // is stored. If the text is not in the list, FilterIndex keeps its value.
      qsizetype index = names.indexOf(dlg.selectedNameFilter());
      if (index >= 0) open->FilterIndex = static_cast<int>(index) + 1;
    }
  } else if (auto* colour = dynamic_cast<TColorDialog*>(&dialog)) {
    QColorDialog dlg(ToQtColor(colour->Color), impl_->DialogParent());
    AboveStayOnTopWindows(&dlg);
    ok = dlg.exec() == QDialog::Accepted;
    // A system colour is resolved for the dialog, so after OK the property holds a plain RGB value
    // even if the user changed nothing.
    if (ok) colour->Color = FromQtColor(dlg.selectedColor());
  } else if (auto* fd = dynamic_cast<TFontDialog*>(&dialog)) {
    QFontDialog dlg(ToQtFont(*fd->Font), impl_->DialogParent());
    AboveStayOnTopWindows(&dlg);
    ok = dlg.exec() == QDialog::Accepted;
    if (ok) {
      QFont f = dlg.selectedFont();
      // The family as chosen (a Windows name stays a Windows name when it was substituted).
      if (f.family() != ToQt(SubstituteFontFamily(fd->Font->Name))) fd->Font->Name = FromQt(f.family());
      // A QFont carries either a pixel or a point size, and pixelSize is -1 when points were set.
      // 16 pixels become Height -16, which ToQtFont turns back into 16; 10.5 points are rounded to
      // Size 11.
      if (f.pixelSize() > 0)
        fd->Font->Height = -f.pixelSize();
      else
        fd->Font->Size = static_cast<int>(f.pointSizeF() + 0.5);
      // The set is built from empty, so styles the user switched off disappear from the font.
      TFontStyles style;
      if (f.bold()) style << fsBold;
      if (f.italic()) style << fsItalic;
      if (f.underline()) style << fsUnderline;
      if (f.strikeOut()) style << fsStrikeOut;
      fd->Font->Style = style;
    }
  }
  impl_->AfterEvent();
  return ok;
}

bool ScreenBackend::SelectDirectory(const String& caption, const String& root, String& directory) {
  impl_->Sync();
  // The given directory takes precedence as the starting point, and root serves only when it is
  // empty. If neither names a place, or it is just a backslash, the dialog starts in the home
  // directory.
  QString start = ToQt(directory.empty() ? root : directory);
  if (start.isEmpty() || start == QLatin1String("\\")) start = QDir::homePath();
  QString chosen = QFileDialog::getExistingDirectory(impl_->DialogParent(), ToQt(caption), start);
  impl_->AfterEvent();
  // Qt reports a cancel as an empty string; directory then stays as it was.
  if (chosen.isEmpty()) return false;
  directory = FromQt(chosen);
  return true;
}

void ScreenBackend::RunModal(TCustomForm* form) { impl_->RunModal(form); }

void ScreenBackend::RunMainLoop() { impl_->RunMainLoop(); }

// Shows the menu at global screen coordinates and blocks until it closes. The chosen item is
// returned, not clicked: acting on it is left to the caller. On dismissal exec returns null, which
// is not in the map, so the result is nullptr.
TMenuItem* ScreenBackend::TrackPopup(TPopupMenu* menu, int X, int Y) {
  impl_->Sync();
  QMenu popup(impl_->DialogParent());
  std::map<QAction*, TMenuItem*> actions;
  AddMenuItems(&popup, menu->Items, actions);
  QAction* chosen = popup.exec(QPoint(X, Y));
  auto it = actions.find(chosen);
  return it == actions.end() ? nullptr : it->second;
}

int64_t ScreenBackend::Clock() { return impl_->Clock(); }
void ScreenBackend::TimersChanged() { impl_->ArmTimers(); }
void ScreenBackend::Wake() { impl_->Wake(); }
void ScreenBackend::ProcessEvents() { impl_->ProcessEvents(); }

String ScreenBackend::GetClipboardText() { return FromQt(QGuiApplication::clipboard()->text()); }
void ScreenBackend::SetClipboardText(const String& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }
// Empty text counts as no text, and so does a clipboard holding only other data such as a picture.
bool ScreenBackend::HasClipboardText() { return !QGuiApplication::clipboard()->text().isEmpty(); }
void ScreenBackend::ClearClipboard() { QGuiApplication::clipboard()->clear(); }

// Width of the primary screen only, including areas taken by panels or a taskbar; 0 when Qt knows
// no screen.
int ScreenBackend::ScreenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().width() : 0;
}

int ScreenBackend::ScreenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->size().height() : 0;
}

void ScreenBackend::GetCursorPos(int& X, int& Y) {
  QPoint p = QCursor::pos();
  // Where the platform cannot move the pointer (Wayland, offscreen) the position the program
  // set is what it reads back.
  if (impl_->pointer_set && p == impl_->pointer_real) {
    X = impl_->pointer_x;
    Y = impl_->pointer_y;
    return;
  }
  // The real pointer has moved since SetCursorPos, so the remembered position is dropped for good.
  // Example: the program sets (100, 50) but the pointer stays at (0, 0), and reads give (100, 50).
  // Once the user moves to (3, 4) reads give that, and a later return to (0, 0) reads as (0, 0).
  impl_->pointer_set = false;
  X = p.x();
  Y = p.y();
}

void ScreenBackend::SetCursorPos(int X, int Y) {
  impl_->pointer_x = X;
  impl_->pointer_y = Y;
  impl_->pointer_set = true;
  if (QCursor::pos() != QPoint(X, Y)) QCursor::setPos(X, Y);
  // Must be read after the attempt to move: it records where the pointer really ended up, which
  // GetCursorPos compares with to notice a movement by the user.
  impl_->pointer_real = QCursor::pos();
}

// Qt keeps override cursors on a stack. Emptying it first means that one cursor at most is in
// force, however often the program switches; with crDefault none is, and the widgets show their
// own cursors again.
void ScreenBackend::ScreenCursorChanged(TCursor cursor) {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (cursor != crDefault) QGuiApplication::setOverrideCursor(QCursor(ToQtCursor(cursor)));
}

void ScreenBackend::ControlChanged(TControl*) { impl_->ScheduleSync(); }
void ScreenBackend::ControlInvalidated(TControl* control) { impl_->Invalidate(control); }
void ScreenBackend::ControlDestroyed(TControl* control) { impl_->Forget(control); }

void ScreenBackend::Sync() { impl_->Sync(); }

// Sync comes first so that pending control changes are in the picture. The format is PNG whatever
// extension the file name has.
bool ScreenBackend::SaveScreenshot(TCustomForm* form, const String& fileName) {
  impl_->Sync();
  QImage image = GrabForm(form);
  return !image.isNull() && image.save(ToQt(fileName), "PNG");
}

}  // namespace vcl::qt
