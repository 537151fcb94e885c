// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible.h"

#include "ui/image.h"
#include "ui/label.h"
#include "ui/reach.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {
namespace {

// Whether a label or image takes clicks is known only once the game wires its events, and the
// toolkit may ask for the interface before that; so the role and the action are decided afresh.
class SurfaceAccessible : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(Surface* surface)
      : QAccessibleWidget(surface, QAccessible::StaticText), surface_(surface) {}

  QAccessible::Role role() const override {
    if (surface_->onClick) {
      return QAccessible::Button;
    }
    return dynamic_cast<const Image*>(surface_) ? QAccessible::Graphic : QAccessible::StaticText;
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        if (!surface_->accessibleName().isEmpty()) {
          return surface_->accessibleName();
        }
        const auto* label = dynamic_cast<const Label*>(surface_);
        return label ? label->caption().trimmed() : QString();
      }
      case QAccessible::Description:
        if (!surface_->accessibleDescription().isEmpty()) {
          return surface_->accessibleDescription();
        }
        return surface_->toolTipText().trimmed();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QStringList actionNames() const override {
    return surface_->onClick ? QStringList{pressAction()} : QStringList{};
  }

  // A press acts as a click at the control's centre would: not at all where a panel or another
  // control lies over it.
  void doAction(const QString& action) override {
    if (action == pressAction() && surface_->onClick && ReachedAtCentre(surface_)) {
      surface_->act();
    }
  }

 private:
  Surface* surface_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* surface = dynamic_cast<Surface*>(object);
  return surface ? new SurfaceAccessible(surface) : nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
