#include "results/lifetime_announcer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvex {
namespace {

TEST(LifetimeAnnouncer, EachListenerHearsTheEndOnceOldestFirst) {
  std::vector<std::string> heard;
  TLifetimeAnnouncer::TSubscription first, second;
  {
    TLifetimeAnnouncer model;
    first = model.OnEnd([&] { heard.push_back("first"); });
    second = model.OnEnd([&] { heard.push_back("second"); });
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  first.Cancel();  // the model is gone: nothing to cancel, nothing breaks
}

TEST(LifetimeAnnouncer, AViewThatEndsFirstIsNotCalled) {
  int calls = 0;
  TLifetimeAnnouncer model;
  {
    auto gone = model.OnEnd([&] { ++calls; });
  }
  EXPECT_EQ(model.ListenerCount(), 0u);
  model.AnnounceEnd();
  EXPECT_EQ(calls, 0);
}

// A view may free another view (a frame and the window in it) while the end is told.
TEST(LifetimeAnnouncer, ListenerMayEndAnotherListenerOrItself) {
  int calls = 0;
  auto model = std::make_unique<TLifetimeAnnouncer>();
  auto other = std::make_unique<TLifetimeAnnouncer::TSubscription>();
  auto self = std::make_unique<TLifetimeAnnouncer::TSubscription>();
  *self = model->OnEnd([&] {
    ++calls;
    other.reset();
    self.reset();
  });
  *other = model->OnEnd([&] { ++calls; });
  model.reset();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(self, nullptr);
}

}  // namespace
}  // namespace corvex
