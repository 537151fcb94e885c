#pragma once

// The window toolkit as the game uses it: one window and its labels, images, panels, push
// buttons, text box and list box, placed in twips. Only this folder includes Qt's widget headers.

#include "ui/Button.h"
#include "ui/Cover.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/TextBox.h"
#include "ui/accessible.h"
#include "ui/end.h"
#include "ui/look.h"
#include "ui/msgbox.h"
#include "ui/reach.h"
#include "ui/units.h"
