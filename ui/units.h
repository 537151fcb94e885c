// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

namespace ui {

// The game lays its window out in twips, 15 to a logical pixel. Qt scales logical pixels for
// screens of higher density, so the window keeps its proportions there.
inline constexpr int kTwipsPerPixel = 15;

inline int Px(int twips) {
  // Round half away from zero, so that odd design values such as 1000 land on the nearer pixel.
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline int Twips(int pixels) {
  return pixels * kTwipsPerPixel;
}

inline QRect PxRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace ui
