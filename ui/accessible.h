// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace ui {

// Makes the labels and images known to screen readers: named by their accessible name or else by
// their caption, described by their tooltip, and, where they take clicks, as buttons that can be
// pressed. Safe to call more than once.
void InstallAccessibility();

// A panel about to show comes before a screen reader as a new dialog, and each of its controls
// as a new control: a screen reader keeps what it learnt of a control, and of one it met hidden
// it would keep that it is not visible, as the toolkit tells it only that the control shows.
void OfferAnew(QWidget* panel);

}  // namespace ui
