// SPDX-FileCopyrightText: 2026 ZELVO developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window icon as plain pixels (ARGB32, premultiplied), made from icon/zelvo-32.png at build
// time, so that the window can show its icon before any picture has been decoded.
extern const int kIcon32Width;
extern const int kIcon32Height;
extern const unsigned char kIcon32[];
