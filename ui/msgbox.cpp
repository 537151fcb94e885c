// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/msgbox.h"

#include "ui/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

namespace ui {
namespace {

MsgBoxHook& TheMsgBoxHook() {
  static MsgBoxHook hook;
  return hook;
}

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Stop:
      return QMessageBox::Critical;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Exclamation:
      return QMessageBox::Warning;
  }
  return QMessageBox::NoIcon;
}

// The font of the desktop's title bars, where the window system tells it to Qt; else the
// application's font in bold and a quarter larger, which is at least as wide as the title fonts
// of common desktops.
QFont TitleFont() {
  const QFont told = QApplication::font("QMdiSubWindowTitleBar");
  if (told != QApplication::font()) {
    return told;
  }
  QFont font = QApplication::font();
  font.setBold(true);
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * 1.25);
  } else {
    font.setPixelSize(font.pixelSize() * 5 / 4);
  }
  return font;
}

// A box's layout takes the title's width as its least width, so that the box grows to it.
void MakeRoomForTitle(QMessageBox& box, const QString& title) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid) {
    grid->addItem(new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Fixed), grid->rowCount(), 0,
                  1, grid->columnCount());
  }
}

}  // namespace

int TitleBarWidth(const QString& title) {
  const QFontMetrics metrics(TitleFont());
  // The title bar's buttons and icon are squares about one line of the title high with their
  // padding: the icon and three buttons, and a margin of two more.
  const int square = metrics.height() + 4;
  return metrics.horizontalAdvance(title) + 6 * square;
}

MsgBoxHook SetMsgBoxHook(MsgBoxHook hook) {
  return std::exchange(TheMsgBoxHook(), std::move(hook));
}

int MsgBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon, const QString& title,
           const Answers& answers) {
  return MsgBox(parent, {text, title, buttons, icon, {}}, answers);
}

int MsgBox(QWidget* parent, const MsgBoxRequest& request, const Answers& answers) {
  if (TheMsgBoxHook()) {
    return TheMsgBoxHook()(request);
  }
  const auto& [text, title, buttons, icon, spokenTitle] = request;
  QMessageBox box(parent);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setWindowTitle(title);
  box.setAccessibleName(spokenTitle);
  box.setIcon(BoxIcon(icon));
  if (buttons == Buttons::Ok) {
    QPushButton* ok = box.addButton(answers.ok, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    MakeRoomForTitle(box, title);
    box.exec();
    return kOk;
  }
  QPushButton* yes = box.addButton(answers.yes, QMessageBox::YesRole);
  QPushButton* no = box.addButton(answers.no, QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  MakeRoomForTitle(box, title);
  box.exec();
  return box.clickedButton() == yes ? kYes : kNo;
}

}  // namespace ui
