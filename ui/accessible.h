// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace ui {

// Makes the labels and images known to screen readers: named by their accessible name or else by
// their caption, described by their tooltip, and, where they take clicks, as buttons that can be
// pressed. Safe to call more than once.
void InstallAccessibility();

}  // namespace ui
