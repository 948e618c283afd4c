#include "qt/close_button.h"

#include <QMdiSubWindow>
#include <QPushButton>

namespace corvex {

void CloseChildWindow(QWidget& content) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(content.parentWidget()))
    frame->close();
  else
    content.close();
}

QPushButton* CloseButton(QWidget* owner) {
  auto* close = new QPushButton("Close", owner);
  close->setObjectName("BtnClose");
  QObject::connect(close, &QPushButton::clicked, owner, [owner] { CloseChildWindow(*owner); });
  return close;
}

}  // namespace corvex
