#pragma once

class QWidget;

namespace ui {

// Moves a top-level window to the middle of its screen.
void centreOnScreen(QWidget &window);

} // namespace ui
