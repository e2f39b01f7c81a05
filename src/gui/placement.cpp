#include "gui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace qov::gui {

QPoint on_screen(const QRect& available, QSize size, QPoint at) {
  const int right = available.left() + available.width() - kFrameRoomX - size.width();
  const int bottom = available.top() + available.height() - kFrameRoomY - size.height();
  return {std::max(available.left(), std::min(at.x(), right)), std::max(available.top(), std::min(at.y(), bottom))};
}

void fit_on_screen(QWidget* w, QPoint at) {
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect av = screen->availableGeometry();
  const int room_x = av.width() - kFrameRoomX, room_y = av.height() - kFrameRoomY;
  // Smaller rather than away from where it belongs, down to half the screen.
  const int beside = av.left() + room_x - std::max(at.x(), av.left());
  const int below = av.top() + room_y - std::max(at.y(), av.top());
  const QSize size(std::min(w->width(), std::max(room_x / 2, std::min(room_x, beside))),
                   std::min(w->height(), std::max(room_y / 2, std::min(room_y, below))));
  w->resize(size);
  w->move(on_screen(av, size, at));
}

}  // namespace qov::gui
