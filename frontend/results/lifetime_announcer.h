// A model's announcement of its end to the views that show it. The model owns one and calls
// AnnounceEnd (or simply ends: the destructor announces); each view keeps the subscription it
// was given and, told of the end, lets go of the model (a window closes itself). A view that
// ends first drops its subscription with it. Listeners may end other listeners, or themselves,
// while the end is announced.
#pragma once

#include <functional>
#include <map>
#include <memory>

namespace corvex {

class TLifetimeAnnouncer {
  using TListeners = std::map<int, std::function<void()>>;

 public:
  // Keeps a listener registered for as long as it lives; movable, not copyable.
  class TSubscription {
   public:
    TSubscription() = default;
    ~TSubscription() { Cancel(); }
    TSubscription(TSubscription&& other) noexcept
        : listeners_(std::move(other.listeners_)), id_(other.id_) {
      other.listeners_.reset();
    }
    TSubscription& operator=(TSubscription&& other) noexcept {
      if (this != &other) {
        Cancel();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.listeners_.reset();
      }
      return *this;
    }
    TSubscription(const TSubscription&) = delete;
    TSubscription& operator=(const TSubscription&) = delete;

    // The listener is not called any more.
    void Cancel() {
      if (auto listeners = listeners_.lock()) listeners->erase(id_);
      listeners_.reset();
    }

   private:
    friend class TLifetimeAnnouncer;
    TSubscription(const std::shared_ptr<TListeners>& listeners, int id)
        : listeners_(listeners), id_(id) {}
    std::weak_ptr<TListeners> listeners_;
    int id_ = 0;
  };

  TLifetimeAnnouncer() = default;
  ~TLifetimeAnnouncer() { AnnounceEnd(); }
  TLifetimeAnnouncer(const TLifetimeAnnouncer&) = delete;
  TLifetimeAnnouncer& operator=(const TLifetimeAnnouncer&) = delete;

  // `listener` is called once when the model ends, unless the subscription ended first.
  [[nodiscard]] TSubscription OnEnd(std::function<void()> listener) {
    const int id = nextId_++;
    listeners_->emplace(id, std::move(listener));
    return TSubscription(listeners_, id);
  }

  // Calls every listener once, oldest first, and forgets them. A listener removed by an
  // earlier one (its view ended meanwhile) is not called.
  void AnnounceEnd() {
    const std::shared_ptr<TListeners> keep = listeners_;  // alive while listeners run
    while (!keep->empty()) {
      auto first = keep->begin();
      std::function<void()> listener = std::move(first->second);
      keep->erase(first);
      if (listener) listener();
    }
  }

  std::size_t ListenerCount() const { return listeners_->size(); }

 private:
  std::shared_ptr<TListeners> listeners_ = std::make_shared<TListeners>();
  int nextId_ = 1;
};

}  // namespace corvex
