#pragma once
// How a grid cell shows that its entry was refused: a red background, and the reason as the
// cell's tip (an entry that is fine clears both). Windows that check their cells as they are
// typed mark them this way, and read the tip back to keep a refused entry from being used.
#include <QBrush>
#include <QColor>
#include <QString>
#include <QTableWidgetItem>

namespace corvex {

inline void ShowCellRefusal(QTableWidgetItem& item, const QString& problem) {
  item.setBackground(problem.isEmpty() ? QBrush() : QBrush(QColor(255, 205, 205)));
  item.setToolTip(problem);
}

}  // namespace corvex
