/*
 * Checks the ground rules of the object model: references, casts, weak references, boxes, strings
 * and arithmetic. Much of it concerns inputs that plain C++ leaves undefined, such as a null
 * dereference or a division by zero, and which here must end in an exception or a fixed result.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "animals.h"
#include "base/arithmetic.h"

namespace kr {
namespace {

TEST(Ref, DereferencingNullThrows) {
  EXPECT_THROW(Ref<Animal>()->Grow(), NullReferenceException);
  EXPECT_THROW(Array<int>().length(), NullReferenceException);
  EXPECT_THROW(Action<>()(), NullReferenceException);
  EXPECT_THROW(String().value(), NullReferenceException);
}

TEST(Ref, CastsFollowClassesAndInterfaces) {
  const Ref<Animal> dog = New<Dog>();
  EXPECT_TRUE(Cast<Dog>(dog) == dog);
  EXPECT_EQ(Cast<IPet>(dog)->tricks(), 3);
  EXPECT_FALSE(Cast<Dog>(New<Animal>()));
  EXPECT_FALSE(Cast<IPet>(New<Animal>()));
  EXPECT_FALSE(Cast<Animal>(BoxValue(1)));
}

TEST(Ref, WeakReferenceEmptiesWithItsObject) {
  Ref<Animal> animal = New<Animal>();
  const WeakRef<Animal> weak = animal;
  EXPECT_TRUE(weak.Lock() == animal);
  animal = nullptr;
  EXPECT_FALSE(weak.Lock());
}

// Another thread drops the last owner meanwhile: a lock gets the whole object or nothing.
TEST(Ref, AWeakReferenceCanBeLockedWhileAnotherThreadLetsGo) {
  for (int round = 0; round < 3000; ++round) {
    Ref<Animal> animal = New<Animal>();
    const WeakRef<Animal> weak = animal;
    std::atomic<bool> started = false;
    std::thread dropper([&] {
      // Set before the owner is dropped, so that the locking loop starts close to the moment when
      // the animal goes.
      started = true;
      animal = nullptr;
    });
    while (!started) std::this_thread::yield();
    while (const Ref<Animal> locked = weak.Lock()) locked->Grow();
    // After the join neither thread holds an owner, so the last lock has to come back empty.
    dropper.join();
    EXPECT_FALSE(WeakRef<Animal>(weak).Lock());
  }
}

TEST(Ref, ALongChainIsDeletedWithoutOverflowingTheStack) {
  Ref<Animal> head = New<Animal>();
  const WeakRef<Animal> tail = head;
  // Each link owns the one made before it, so nested destructor calls would go half a million
  // deep. The first animal ends up last in the chain, and its weak reference shows that the
  // deletion got that far.
  for (int i = 0; i < 500'000; ++i) {
    Ref<Animal> link = New<Animal>();
    link->next = head;
    head = link;
  }
  head = nullptr;
  EXPECT_FALSE(tail.Lock());
}

TEST(Box, OnlyTheBoxedTypeOrItsIntegerComesOut) {
  EXPECT_EQ(Unbox<int>(BoxValue(Diet::Meat)), 1);
  EXPECT_EQ(Unbox<String>(BoxValue("text")), "text");
  EXPECT_TRUE(BoxValue(2.5f)->Equals(BoxValue(2.5f).get()));
  EXPECT_THROW(Unbox<float>(BoxValue(1)), InvalidCastException);
  EXPECT_THROW(Unbox<int>(Handle()), NullReferenceException);
  EXPECT_THROW(Unbox<Ref<Dog>>(New<Animal>()), InvalidCastException);
}

TEST(String, NullDiffersFromEmptyAndSurrogatesSurvive) {
  EXPECT_NE(String(), String(""));
  // The units include a surrogate pair and then 0xD800 without a partner, which must come back
  // unchanged.
  const std::u16string units = {u'a', 0xE9, 0x20AC, 0xD83D, 0xDE00, 0xD800, u'z'};
  EXPECT_EQ(String::FromUtf16(units).ToUtf16(), units);
  // These are the first two bytes of a three-byte sequence; together they become one replacement
  // character.
  EXPECT_EQ(String("\xE2\x82").ToUtf16(), u"\uFFFD");
}

TEST(Arithmetic, EveryInputHasAResultOrAnException) {
  EXPECT_THROW(Divide(1, 0), DivideByZeroException);
  // The true quotient, 2147483648, is one more than an int can hold, so it wraps round.
  EXPECT_EQ(Divide(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(Remainder(INT32_MIN, -1), 0);
  // A shift by 33 acts as one by 33 - 32 = 1.
  EXPECT_EQ(ShiftLeft(1, 33), 2);
  EXPECT_EQ(ToInt(INFINITY), INT32_MAX);
  EXPECT_EQ(ToInt<uint8_t>(NAN), 0);
}

}  // namespace
}  // namespace kr
