/*
 * Exercises the container helpers: an integer hash table, an object pool, reusable completion
 * callbacks, a dictionary stored in an asset, and sizing functions. The tests are independent of
 * each other, and many compare object identity rather than equal content, as reuse and sharing are
 * what they check.
 */
#include <gmock/gmock.h>

#include <forward_list>

#include "framework/core/containers/deque_utility.h"
#include "framework/core/containers/int_hashtable.h"
#include "framework/core/containers/object_pool2.h"
#include "framework/core/containers/pooled_async_op_callback.h"
#include "framework/core/containers/serialized_dictionary.h"
#include "framework/support/framework_test.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/scene/data_asset.h"

namespace kr {
namespace {

using testing::ElementsAre;
using ContainersTest = FrameworkTest;

struct Item : Object {
  void Dispose() { ++disposals; }
  int disposals = 0;
};

struct Prices : Extends<Prices, DataAsset> {
  // This name must equal the $type in the JSON below, and the reflected field name its table key,
  // for the asset to load into this type.
  static constexpr TypeDecl kType = DeclareClass("Test.Prices", Module::Game);
  static void Reflect(MemberTable& members) { members.Field<&Prices::table>("table"); }

  Ref<SerializedDictionary<String, int>> table;
};

TEST_F(ContainersTest, TheTableWalksFromItsLastBucketAndGrowsAtItsThreshold) {
  IntHashtable<Item> table(4);
  const Ref<Item> item = New<Item>();
  for (const int key : {3, -5, 4, 4}) table.Set(key, item);
  // The order fits buckets chosen by the key without its sign bit, modulo 4: 3 and -5 share bucket
  // 3, newest first, and 4 lies in bucket 0. Setting 4 twice leaves one entry.
  EXPECT_THAT(table.GetKeys(), ElementsAre(-5, 3, 4));
  table.Set(9, nullptr);
  // The fourth key makes the table grow. The new order fits nine buckets: -5 in 6, 4 in 4, 3 in 3
  // and 9 in 0. A null value still keeps its key.
  EXPECT_THAT(table.GetKeys(), ElementsAre(-5, 4, 3, 9));
  EXPECT_THAT(table.ToOrderedKeys(), ElementsAre(-5, 3, 4, 9));

  const auto clone = table.Clone();
  EXPECT_EQ(clone->GetKeys(), table.GetKeys());
  // The clone has its own entries but shares the items, so removing one here leaves the original's
  // entry in place.
  EXPECT_EQ(clone->Remove(3), item);
  EXPECT_FALSE(clone->ContainsKey(3));
  EXPECT_EQ(table[3], item);

  table.Clear();
  EXPECT_TRUE(table.IsEmpty() && !table.Contains(item) && clone->Contains(item));
  EXPECT_THROW(table.GetEntryIterator().Next(), InvalidOperationException);
}

TEST_F(ContainersTest, ATableOfNoCapacityWorksAndANegativeOneIsRefused) {
  IntHashtable<Item> table(0);
  EXPECT_FALSE(table[1]);
  table.Set(1, New<Item>());
  EXPECT_TRUE(table[1]);
  EXPECT_THROW(IntHashtable<Item>(-1), ArgumentException);
  EXPECT_THROW(IntHashtable<Item>(1, 0), ArgumentException);
}

TEST_F(ContainersTest, ThePoolIsFirstInFirstOutAndAlwaysDisposesACollection) {
  // With false, a singly recycled item is not disposed; items recycled as a collection are
  // disposed all the same, and the caller's vector is emptied.
  ObjectPool2<Item> pool(0, New<Item>, false);
  const Ref<Item> single = pool.Allocate();
  std::vector<Ref<Item>> several = {pool.Allocate()};
  pool.Recycle(single);
  pool.Recycle(several);
  EXPECT_TRUE(several.empty());
  EXPECT_EQ(pool.Allocate(), single);
  EXPECT_EQ(single->disposals, 0);
  EXPECT_EQ(pool.Allocate()->disposals, 1);
}

TEST_F(ContainersTest, AnOperationCallbackCarriesItsContextAndIsReused) {
  const Ref<AsyncOperation> operation = New<AsyncOperation>();
  const Ref<Object> context = New<Item>();
  Ref<Object> received;
  const auto callback = PooledAsyncOpCallback::Combine(
      *operation, [&](const auto&, const auto& given) { received = given; }, context);
  operation->Complete();
  EXPECT_EQ(received, context);
  // Getting the same object back shows that the callback returned to its pool once the operation
  // had completed.
  EXPECT_EQ(PooledAsyncOpCallback::Combine(*operation, nullptr, nullptr), callback);
}

TEST_F(ContainersTest, AStoredDictionaryDropsItsSurplusAndSurvivesInstantiation) {
  WriteBuiltInResources({{"prices.asset", R"({"$type": "Test.Prices",
      "table": {"_keys": ["a", "b", "c"], "_values": [1, 2]}})"}});
  const Ref<Prices> prices = BuiltInResources::Load<Prices>("prices");
  // Three keys against two values give two entries; c has no value and is dropped.
  EXPECT_EQ(prices->table->ToDictionary()->count(), 2);
  prices->table->ToDictionary()->Add("z", 26);
  // The added entry was never in the stored arrays, so the copy must take over the dictionary's
  // current content.
  EXPECT_EQ(EngineObject::Instantiate(prices)->table->ToDictionary()->Get("z"), 26);
}

TEST_F(ContainersTest, SizingHelpers) {
  using deque_utility::Utility;
  // A power of two maps to itself, 16 to 16, and 17 goes up to 32; zero and negative sizes give 0.
  for (const auto& [x, power] : {std::pair{0, 0}, {-3, 0}, {1, 1}, {16, 16}, {17, 32}}) {
    EXPECT_EQ(Utility::ClosestPowerOfTwoGreaterThan(x), power);
  }
  // A forward_list has no size(), so its elements have to be walked to be counted.
  const std::forward_list<int> sequence = {1, 2, 3};
  EXPECT_EQ(Utility::Count(&sequence), 3);
  EXPECT_EQ(Utility::Count(List<int>::Of({1, 2}).get()), 2);
}

}  // namespace
}  // namespace kr
