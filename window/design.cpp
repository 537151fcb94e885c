// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/design.h"

#include "content/fixedtext.h"
#include "window/windowtexts.h"

#include <utility>

namespace design {

// Builds the window's controls from the values in the design tables, so the Build methods need
// only state name, place, caption and look. Each factory creates its control under the given
// parent, which owns it from then on, and hands back a plain pointer for the form to keep. Indexed
// supplies the object names of array elements: "L_Ray" and 3 give "L_Ray(3)".
QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

ui::Label* MakeLabel(QWidget* parent, const QString& name, Place place, const QString& caption,
                     const LabelLook& look) {
  auto* label = new ui::Label(parent);
  label->setObjectName(name);
  label->place(place.left, place.top, place.width, place.height);
  // Most labels differ from the font they inherit; setting it only then spares the others.
  if (label->font() != look.font) {
    label->setFont(look.font);
  }
  if (look.fore) {
    label->setForeColor(*look.fore);
  }
  if (look.back) {
    label->setBackColor(*look.back);
  } else {
    label->setTransparent(true);
  }
  // Border and appearance are set separately: Flat gives a border with kFlat, Sunken a border with
  // k3D. Label_Comm and Command_MouseMove later switch only the appearance, so a command label
  // must start with a border.
  label->setBorder(look.border != Border::None);
  label->setAppearance(look.border == Border::Sunken ? ui::k3D : ui::kFlat);
  label->setLeftAligned(look.left);
  label->setCaption(caption);
  // The tooltip keeps the design's outer blanks, while the spoken description goes through
  // TrimBlanks.
  if (!look.tip.isEmpty()) {
    label->setToolTipText(look.tip);
    label->setAccessibleDescription(TrimBlanks(look.tip));
  }
  return label;
}

// The image starts without a picture; for a board cell, GiveRedTile or GiveBlueTile sets it later.
ui::Image* MakeImage(QWidget* parent, const QString& name, Place place, Border border) {
  auto* image = new ui::Image(parent);
  image->setObjectName(name);
  image->place(place.left, place.top, place.width, place.height);
  image->setBorder(border != Border::None);
  image->setAppearance(border == Border::Sunken ? ui::k3D : ui::kFlat);
  return image;
}

ui::Frame* MakePanel(QWidget* parent, const QString& name, Place place, const QString& caption,
                     const QFont& controls) {
  auto* frame = new ui::Frame(parent);
  // Set before any child exists, so a label asking for the same font, such as Lab8zn in FrPlayer
  // with bold 12-point Arial, skips its own setFont.
  if (frame->font() != controls) {
    frame->setFont(controls);
  }
  frame->setObjectName(name);
  frame->place(place.left, place.top, place.width, place.height);
  frame->setBackColor(TitleBar());
  frame->setForeColor(TitleText());
  frame->setCaption(caption);
  return frame;
}

ui::Frame* MakeRoomPanel(QWidget* parent, const QString& name, Place place,
                         std::function<void()> build) {
  ui::Frame* panel = MakePanel(parent, name, place, {}, Arial(12, kBold));
  if (build) {
    panel->setBuilder(std::move(build));
  }
  return panel;
}

ui::Button* MakeButton(QWidget* parent, const QString& name, Place place, const QString& caption) {
  auto* button = new ui::Button(parent);
  button->setObjectName(name);
  // In a panel with bold Arial the inherited font differs, so the button sets the dialog font
  // itself.
  if (button->font() != ui::DialogFont()) {
    button->setFont(ui::DialogFont());
  }
  button->place(place.left, place.top, place.width, place.height);
  button->setCaption(caption);
  return button;
}

int Ask(QWidget* parent, const QString& text, ui::Buttons buttons, ui::Icon icon,
        const QString& title, const QString& spokenTitle) {
  return ui::MsgBox(parent, {text, title, buttons, icon, spokenTitle},
                    {windowtexts::kOkButton, windowtexts::kYesButton, windowtexts::kNoButton});
}

}  // namespace design
