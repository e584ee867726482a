// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While the application object is made, Qt reports a display it cannot open
// with warnings and then a fatal error, and aborts. Its messages of that time
// are held back: a fatal one becomes one sentence and a plain failure (status
// 1, no core dump), the given one on X11, else one that names the window
// system QT_QPA_PLATFORM asked for and what it lacks; otherwise they all go on
// to the usual handler, in their order, as soon as the application is up.
void holdStartupMessages(const char *fatalSentence);
void releaseStartupMessages();
