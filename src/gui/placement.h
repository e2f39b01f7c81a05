// Where the program's windows go on the screen: whole on its available area,
// the window manager's frame included.
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace qov::gui {

// What a window manager's frame (title bar and borders) takes around a
// window's contents, at most, in pixels.
constexpr int kFrameRoomX = 16, kFrameRoomY = 48;

// The top-left corner nearest `at` at which a window of `size` lies, frame
// and all, on `available`.
QPoint on_screen(const QRect& available, QSize size, QPoint at);

// Shrinks the window `w` to what fits right of and below `at` on its screen
// (or, where that would leave less than half the screen, to the screen) and
// moves it to `at`, or as near as keeps it whole on the screen.
void fit_on_screen(QWidget* w, QPoint at);

}  // namespace qov::gui
