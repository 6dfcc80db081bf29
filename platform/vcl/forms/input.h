#pragma once
// User input as events: what a click, a key stroke or the close box does to forms and controls.
// Backends call these (the headless backend for simulated input, the screen backend for real
// input), so both run the same event sequence. Every function returns false when the target
// refused the input (hidden, disabled, on a disabled form or on a form blocked by a modal one).
// Exceptions of handlers go to Application->HandleException, as in the message loop.
// The pointer is where the backend says (the headless backend moves it to the event's position).
#include "platform/vcl/forms/controls.h"

class TCustomForm;
class TMenuItem;

namespace vcl::input {

// Showing, enabled up to the form, and the form takes input.
bool AcceptsInput(const TControl* c);
// True while a focus change caused by the mouse runs (edits do not select all then).
bool FocusByMouse();

// A left click at X, Y (default: the control's centre): the form becomes active, a focusable
// control takes the focus, then OnMouseDown, the click (OnClick, check box toggle, ...), OnMouseUp.
bool Click(TControl* c, int X = -1, int Y = -1);
// A double click: a click, then OnMouseDown with ssDouble, OnDblClick, OnMouseUp.
bool DblClick(TControl* c, int X = -1, int Y = -1);
// A right click: OnMouseDown/OnMouseUp with mbRight, then OnContextPopup and (unless handled)
// the automatic popup menu of the control (or of the nearest parent that has one) at the pointer.
bool RightClick(TControl* c, int X = -1, int Y = -1, TShiftState Shift = {});
bool MouseDown(TControl* c, TMouseButton Button, TShiftState Shift, int X, int Y);
bool MouseUp(TControl* c, TMouseButton Button, TShiftState Shift, int X, int Y);
bool MouseMove(TControl* c, TShiftState Shift, int X, int Y);
// The pointer leaves c: OnMouseLeave (the headless backend's tests fire it; the screen backend
// when the window system reports the pointer gone from the control's widget).
bool MouseLeave(TControl* c);
// The wheel over c (WheelDelta 120 per notch, negative = towards the user) at client X, Y.
bool MouseWheel(TControl* c, int WheelDelta, TShiftState Shift = {}, int X = -1, int Y = -1);

// The key-down phase on c (c takes the focus first): menu shortcuts, then Tab/Enter/Escape for
// the form (focus move, default and cancel buttons), then OnKeyDown (the form's first with
// KeyPreview), Alt + an accelerator letter of a caption ("&Beenden"), and the control's own key
// handling.
bool KeyDown(TWinControl* c, WORD Key, TShiftState Shift = {});
bool KeyUp(TWinControl* c, WORD Key, TShiftState Shift = {});
// The character phase: OnKeyPress (the form's first with KeyPreview) may replace the key or drop
// it (Key = 0); what is left is typed into an edit.
bool KeyPress(TWinControl* c, char Key);
// A whole key stroke: key down, the character it produces (unless the form consumed the key),
// key up.
bool PressKey(TWinControl* c, WORD Key, TShiftState Shift = {});
// Types text into c: one key stroke per character (caret at the end of the text first when c
// takes the focus now).
bool Type(TWinControl* c, const String& Text);
// The title-bar close box: Close() (a modal form gets ModalResult = mrCancel).
bool CloseBox(TCustomForm* f);
// Chooses a menu item (of a main menu) as the user would.
bool ClickMenu(TMenuItem* item);

}  // namespace vcl::input
