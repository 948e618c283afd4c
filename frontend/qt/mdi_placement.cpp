#include "qt/mdi_placement.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>

#include <algorithm>

namespace corvex {

void PlaceInside(QMdiArea& area, QMdiSubWindow& window) {
  if (window.isMaximized() || window.isMinimized()) return;
  const QSize room = area.viewport()->size();
  if (room.isEmpty()) return;
  QSize size = window.size();
  const QSize smallest = window.minimumSize();
  size = size.boundedTo(room).expandedTo(smallest);
  if (size != window.size()) window.resize(size);
  QPoint at = window.pos();
  at.setX(std::max(0, std::min(at.x(), room.width() - window.width())));
  at.setY(std::max(0, std::min(at.y(), room.height() - window.height())));
  if (at != window.pos()) window.move(at);
}

void LeaveKeyToTheMainWindow(QMdiSubWindow& window, const QKeySequence& key) {
  QMenu* menu = window.systemMenu();
  if (menu == nullptr) return;
  for (QAction* action : menu->actions()) {
    QList<QKeySequence> keys = action->shortcuts();
    if (keys.removeAll(key) > 0) action->setShortcuts(keys);
  }
}

void CascadeWithActiveInFront(QMdiArea& area) {
  QMdiSubWindow* active = area.activeSubWindow();
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* w : area.subWindowList(QMdiArea::StackingOrder))
    if (w->isVisible() && !w->isMinimized()) windows << w;
  if (windows.isEmpty()) return;
  if (active != nullptr && windows.removeOne(active)) windows.append(active);

  const QSize room = area.viewport()->size();
  const int step =
      area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) + 4;
  const int count = static_cast<int>(windows.size());
  // The offsets start over when the windows would reach past the workspace.
  const int fits = std::max(1, std::min(room.width(), room.height()) / (2 * step));
  const int used = std::min(count, fits);
  const QSize size(std::max(room.width() - (used - 1) * step, room.width() / 2),
                   std::max(room.height() - (used - 1) * step, room.height() / 2));
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* w = windows[i];
    if (w->isMaximized()) w->showNormal();
    const int offset = (i % fits) * step;
    w->resize(size.boundedTo(w->maximumSize()).expandedTo(w->minimumSize()));
    w->move(offset, offset);
    PlaceInside(area, *w);
    w->raise();
  }
  if (active != nullptr) area.setActiveSubWindow(active);
}

}  // namespace corvex
