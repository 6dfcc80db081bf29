#pragma once
// Everything of the forms layer in one include.
#include "platform/vcl/forms/buttons.h"
#include "platform/vcl/forms/clipbrd.h"
#include "platform/vcl/forms/comctrls.h"
#include "platform/vcl/forms/controls.h"
#include "platform/vcl/forms/dialogs.h"
#include "platform/vcl/forms/extctrls.h"
#include "platform/vcl/forms/forms.h"
#include "platform/vcl/forms/headless.h"
#include "platform/vcl/forms/input.h"
#include "platform/vcl/forms/menus.h"
#include "platform/vcl/forms/stdctrls.h"
#include "platform/vcl/forms/thread.h"
