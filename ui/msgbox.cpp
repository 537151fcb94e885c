#include "ui/msgbox.h"

#include "ui/look.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace ui {
namespace {

MsgBoxHook& Hook() {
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

}  // namespace

MsgBoxHook SetMsgBoxHook(MsgBoxHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

int MsgBox(QWidget* parent, const QString& text, Buttons buttons, Icon icon, const QString& title) {
  if (Hook()) {
    return Hook()({text, title, buttons, icon});
  }
  QMessageBox box(parent);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setWindowTitle(title);
  box.setIcon(BoxIcon(icon));
  if (buttons == Buttons::Ok) {
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return kOk;
  }
  QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes ? kYes : kNo;
}

}  // namespace ui
