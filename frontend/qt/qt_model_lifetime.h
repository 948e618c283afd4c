// Ties a window to the lifetime of the model it shows: when the model announces its end the
// window goes at once (its frame with it when it sits in a frame of the main window), so it
// never draws or stores into a model that is gone. Tying the same window twice to one model
// adds nothing.
#pragma once

#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "results/lifetime_announcer.h"

namespace corvex {

namespace detail {

// Holds the subscription for as long as the window lives.
class TModelTie : public QObject {
 public:
  TModelTie(QWidget& window, const TLifetimeAnnouncer& model) : QObject(&window), model_(&model) {}
  const TLifetimeAnnouncer* Model() const { return model_; }
  TLifetimeAnnouncer::TSubscription Subscription;

 private:
  const TLifetimeAnnouncer* model_;
};

}  // namespace detail

inline void CloseWhenModelEnds(QWidget& window, TLifetimeAnnouncer& model) {
  for (QObject* child : window.children())
    if (auto* tie = dynamic_cast<detail::TModelTie*>(child);
        tie != nullptr && tie->Model() == &model)
      return;
  auto* tie = new detail::TModelTie(window, model);
  QPointer<QWidget> target(&window);
  tie->Subscription = model.OnEnd([target] {
    if (target.isNull()) return;
    auto* frame = qobject_cast<QMdiSubWindow*>(target->parentWidget());
    if (frame != nullptr && frame->widget() == target.data())
      delete frame;
    else
      delete target.data();
  });
}

}  // namespace corvex
