// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Sets the scene up as a row of the run tables gives it, through press(name),
// however a test presses: the presses on each neuron as five digits, then the
// electrode moved to the axon if asked.
template <typename Press> void setUpScene(const QString &presses, bool onAxon, Press press)
{
    const char *names[] = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"};
    for (int n = 0; n < 5; ++n)
        for (int i = 0; i < presses[n].digitValue(); ++i)
            press(names[n]);
    if (onAxon)
        press("Elect");
}
