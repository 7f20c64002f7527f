/*
 * Tests a growable list whose backing array and count are open to callers. Many checks therefore
 * look at the raw array as well as the counted entries, and others damage those fields or write to
 * the list from inside a callback. Such misuse must end in an exception, not in lost or
 * overwritten entries.
 */
#include <gmock/gmock.h>

#include "platform/packages/skeletal/attachments/mesh_attachment.h"
#include "platform/packages/skeletal/attachments/region_attachment.h"

namespace kr::skeletal {
namespace {

using testing::ElementsAre;

GrowableListRef<float> ListOfFloats(std::vector<float> values) {
  const auto list = New<GrowableList<float>>();
  list->Assign(values);
  return list;
}

TEST(GrowableListTest, EditsKeepTheEntriesInOrderAndWipeWhatIsLeftBehind) {
  const auto list = ListOfFloats({3, 1, 4, 1, 5});
  // The list goes from 3 1 4 1 5 to 3 9 1 4 1 5, then 3 9 1 5, then 3 9 1, and is sorted to 1 3 9.
  list->Insert(1, 9);
  list->RemoveRange(2, 2);
  EXPECT_EQ(list->RemoveLast(), 5);
  list->Sort();
  list->TrimExcess();
  EXPECT_THAT(list->items.ToVector(), ElementsAre(1, 3, 9));

  EXPECT_EQ(list->RemoveAll([](float value) { return value < 2; }), 1);
  // Two entries remain; the slot freed behind them is reset to 0.
  EXPECT_THAT(list->items.ToVector(), ElementsAre(3, 9, 0));
  list->Clear(false);
  // Passing false empties the list by its count alone and leaves the array's contents.
  EXPECT_THAT(list->items.ToVector(), ElementsAre(3, 9, 0));
  EXPECT_THROW(list->RemoveLast(), InvalidOperationException);
}

TEST(GrowableListTest, GrowingLeavesTheOldArrayAlone) {
  const auto list = New<GrowableList<float>>(1);
  list->Add(1);
  const Array<float> old = list->items;
  list->Add(2);
  EXPECT_THAT(old.ToVector(), ElementsAre(1));
  EXPECT_THROW(list->setCapacity(1), ArgumentException);
}

TEST(GrowableListTest, ABrokenCountOrArrayFailsEveryUse) {
  const std::function<void(GrowableList<float>&)> damages[] = {
      [](auto& list) { list.itemCount = 100; },
      [](auto& list) { list.itemCount = -1; },
      [](auto& list) { list.items = nullptr; },
  };
  for (const auto& damage : damages) {
    const auto list = ListOfFloats({1, 2});
    damage(*list);
    EXPECT_THROW(list->Add(1), Exception);
    EXPECT_THROW(list->Contains(7), Exception);
    EXPECT_THROW(list->Resize(1), Exception);
    EXPECT_THROW(list->Reverse(), Exception);

    const auto walked = ListOfFloats({1, 2});
    // Damages the list during the walk and then returns false, so nothing is asked to be removed.
    const auto sabotage = [&](float) { return damage(*walked), false; };
    EXPECT_THROW(walked->RemoveAll(sabotage), Exception);
  }
}

TEST(GrowableListTest, WhatACallbackWritesIsNeverOverwritten) {
  const auto list = ListOfFloats({3, 1, 2});
  const auto writeFirst = [&](float, float) {
    list->Set(0, 7);
    return 0;
  };
  const auto writeFirstMatching = [&](float value) {
    list->Set(0, 8);
    return value == 2;
  };
  EXPECT_THROW(list->Sort(Comparison<float>(writeFirst)), InvalidOperationException);
  EXPECT_EQ(list[0], 7);
  EXPECT_THROW(list->RemoveAll(writeFirstMatching), InvalidOperationException);
  // The failed removal leaves the count alone, and the callback's write of 8 stands.
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list[0], 8);
}

TEST(GrowableListTest, AnArrayOfANarrowerTypeRefusesOtherEntries) {
  const auto list = NewListOf<Attachment>();
  // The array has room for four, so the insertion meets the narrower array itself instead of a
  // grown replacement.
  list->items = Array<Ref<MeshAttachment>>::OfLength(4);
  list->Add(New<MeshAttachment>("fits"));
  EXPECT_THROW(list->Insert(0, New<RegionAttachment>("other")), ArrayTypeMismatchException);
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list[0]->name(), "fits");
}

}  // namespace
}  // namespace kr::skeletal
