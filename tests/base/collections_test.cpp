/*
 * Checks the containers at their edges: indexes and sizes out of range, callbacks that change the
 * list they are run over, and keys that are null, repeated or missing. Each test builds its own
 * containers, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "animals.h"
#include "base/dictionary.h"
#include "base/hash_set.h"

namespace kr {

// Lists must compile whole for elements without an order, and for bool.
template class List<Ref<Animal>>;
template class List<bool>;
template class HashSet<String>;

namespace {

TEST(Array, ChecksIndexesSizesAndCovariantStores) {
  const Array<Ref<Animal>> animals = Array<Ref<Dog>>::OfLength(1);
  animals.Set(0, New<Dog>());
  // The array was made for dogs and is only viewed as one of animals, so a store is checked
  // against Dog.
  EXPECT_THROW(animals.Set(0, New<Animal>()), ArrayTypeMismatchException);
  EXPECT_THROW(animals[1], IndexOutOfRangeException);
  EXPECT_THROW(animals[-1], IndexOutOfRangeException);
  EXPECT_THROW(Array<int>::OfLength(-1), ArgumentOutOfRangeException);
  // The length itself is a valid int, but at eight bytes an element it comes to about 17 GB.
  EXPECT_THROW(Array<double>::OfLength(INT32_MAX), OutOfMemoryException);
}

TEST(Array, SeveralDimensionsHonourTheirLowerBounds) {
  // Each pair is a length and a lower bound: the first index runs from 10 to 11, the second from
  // -1 to 1. {11, 1} is thus the last of six elements, at (11 - 10) * 3 + (1 + 1) = 5.
  ArrayObject grid(TypeOf<String>(), {{2, 10}, {3, -1}});
  const int64_t last[] = {11, 1};
  const int64_t outside[] = {11, 2};
  grid.SetValue(grid.PositionOf(last), BoxValue("corner").get());
  EXPECT_EQ(grid.GetValue(5)->ToString(), "corner");
  EXPECT_THROW(grid.PositionOf(outside), IndexOutOfRangeException);
}

TEST(List, RangesAreSummedWithoutOverflow) {
  const ListRef<int> list = List<int>::Of({1, 2, 3});
  // Start and count added as 32-bit numbers would wrap to a negative end, which a plain comparison
  // with the size would let through.
  EXPECT_THROW(list->RemoveRange(1, INT32_MAX), ArgumentOutOfRangeException);
  EXPECT_THROW(list->IndexOf(1, INT32_MIN), ArgumentOutOfRangeException);
  EXPECT_THROW(list->setCapacity(2), ArgumentOutOfRangeException);
  EXPECT_EQ(list->LastIndexOf(2), 1);
  // A missing item gives the complement of the place where it would go: 4 belongs after all three,
  // so ~3, which is -4.
  EXPECT_EQ(list->BinarySearch(4), ~3);
}

TEST(List, HostileCallbacksCannotLeaveTheBounds) {
  const ListRef<int> list = New<List<int>>();
  // 37 and 100 share no factor, so this yields each number from 0 to 99 once, and after sorting
  // item i must equal i.
  for (int i = 0; i < 100; ++i) list->Add(i * 37 % 100);

  int calls = 0;
  // The comparer answers 0, 1, -1 in turn, whatever it is given. The order it leaves is arbitrary,
  // but the second sort shows that no item was lost or doubled.
  list->Sort([&](int, int) { return ++calls % 3 - 1; });
  list->Sort();
  for (int i = 0; i < 100; ++i) ASSERT_EQ(list[i], i);

  const auto clear = [&](int) {
    list->Clear();
    return false;
  };
  EXPECT_THROW(list->RemoveAll(clear), IndexOutOfRangeException);
  EXPECT_THROW(List<Ref<Animal>>::Of({New<Dog>(), New<Dog>()})->Sort(), InvalidOperationException);
}

TEST(List, WhatACallbackWritesIsNeverOverwritten) {
  const ListRef<int> list = List<int>::Of({3, 1, 2});
  const auto writeFirst = [&](int, int) {
    list->Set(0, 7);
    return 0;
  };
  const auto writeFirstMatching = [&](int item) {
    list->Set(0, 8);
    return item == 2;
  };
  const auto addMatching = [&](int item) {
    if (list->count() < 5) list->Add(9);
    return item == 1;
  };
  EXPECT_THROW(list->Sort(writeFirst), InvalidOperationException);
  EXPECT_EQ(list[0], 7);
  EXPECT_THROW(list->RemoveAll(writeFirstMatching), InvalidOperationException);
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list[0], 8);
  EXPECT_THROW(list->RemoveAll(addMatching), InvalidOperationException);
  EXPECT_EQ(list->count(), 5);
  // The predicate before added a 9 until the list held five items, so exactly two are there to
  // remove.
  EXPECT_EQ(list->RemoveAll([](int item) { return item == 9; }), 2);
}

TEST(List, ALoopSurvivesLosingItsList) {
  ListRef<String> list = List<String>::Of({"a", "b"});
  std::string seen;
  for (const String& item : list) {
    // From here on only the loop itself can keep the list alive, and it still has to reach "b".
    list = nullptr;
    seen += item;
  }
  EXPECT_EQ(seen, "ab");
}

TEST(Dictionary, KeepsInsertionOrderThroughRemovals) {
  Dictionary<int, String> names;
  for (int i = 0; i < 1000; ++i) {
    names.Add(i, "x");
    // Only 0, 400 and 800 remain. Setting 400 again later changes its value but not its place.
    if (i % 400 != 0) names.Remove(i);
  }
  names.Set(400, "y");
  std::string listed;
  for (const auto& entry : names) listed += entry.ToString();
  EXPECT_EQ(listed, "[0, x][400, y][800, x]");
}

TEST(Dictionary, RefusesNullRepeatedAndMissingKeys) {
  Dictionary<String, int> ages;
  ages.Add("a", 1);
  EXPECT_THROW(ages.Add("a", 2), ArgumentException);
  EXPECT_THROW(ages.Add(nullptr, 2), ArgumentNullException);
  EXPECT_THROW(ages["b"], KeyNotFoundException);
  // Starts at 9 to show that a failed lookup overwrites it with zero.
  int age = 9;
  EXPECT_FALSE(ages.TryGetValue("b", age));
  EXPECT_EQ(age, 0);
}

}  // namespace
}  // namespace kr
