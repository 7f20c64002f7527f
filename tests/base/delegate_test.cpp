/*
 * Checks how delegates are told apart, compared and called, with handlers that change an Animal or
 * note their calls in a string.
 */
#include "base/delegate.h"

#include <gtest/gtest.h>

#include "animals.h"

namespace kr {
namespace {

using Fed = NamedDelegate<"Zoo.Fed", Module::Game, void(int)>;

TEST(Delegate, EqualSignaturesStayDifferentTypes) {
  const Ref<Object> fed = Fed([](int) {});
  EXPECT_TRUE(Cast<Fed>(fed));
  EXPECT_FALSE(Cast<Action<int>>(fed));
}

TEST(Delegate, ABoundMethodCanBeRemovedByAnEqualDelegate) {
  const Ref<Animal> animal = New<Animal>();
  const auto grow = [&] { return Action<>::Bind<&Animal::Grow>(animal.get()); };
  Action<> event;
  event += grow();
  event += grow();
  event -= grow();
  // One of two equal handlers is left, so the legs go from 4 to 5.
  event();
  EXPECT_EQ(animal->legs, 5);
  EXPECT_EQ(event.target(), animal.get());
  event -= grow();
  EXPECT_FALSE(event);
}

TEST(Delegate, ACallRunsOverTheListItStartedWith) {
  std::string calls;
  Func<int> event;
  event += [&] {
    // Empties the event during its own call; the second handler still runs, and its 2 is the
    // result.
    event = nullptr;
    calls += "a";
    return 1;
  };
  event += [&] {
    calls += "b";
    return 2;
  };
  EXPECT_EQ(event(), 2);
  EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace kr
