// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window toolkit as the game uses it: one window and its labels, images, panels, push
// buttons, text box and list box, placed in twips. Only this folder includes Qt's widget headers.

#include "ui/accessible.h"
#include "ui/button.h"
#include "ui/cover.h"
#include "ui/end.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/listbox.h"
#include "ui/look.h"
#include "ui/msgbox.h"
#include "ui/reach.h"
#include "ui/speech.h"
#include "ui/textbox.h"
#include "ui/tile.h"
#include "ui/units.h"
