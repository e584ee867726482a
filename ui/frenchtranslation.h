// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace ui {

// Loads Qt's own French strings, through which the menus show their shortcuts
// as "Suppr", "Maj+F1" and the like. Returns false when they are not installed.
bool installFrenchTranslation(QCoreApplication &app);

} // namespace ui
