/*
 * Checks the table that gives host objects their integer handles, without a script runtime.
 * Handles of a new table go 2, 4, 6 and so on, and freed ones are reused last in, first out. An
 * object keeps its handle until that is removed, while a box gets a new one at each call.
 */
#include "bridge/object_pool.h"

#include <gtest/gtest.h>

#include "support/captured_log.h"
#include "zoo.h"

namespace kr {
namespace {

TEST(ObjectPoolTest, ObjectsKeepOneHandleAndBoxesGetOneEach) {
  ObjectPool pool;
  std::vector<Ref<Object>> objects;
  for (int i = 1; i <= 3000; ++i) {
    objects.push_back(New<Object>());
    ASSERT_EQ(pool.FindOrAddObject(objects.back().get()), 2 * i);
  }
  // Frees 2, 6, 10 and so on up to 5998, in that order.
  for (int i = 1; i <= 3000; i += 2) pool.Remove(2 * i);
  for (int i = 1; i <= 3000; ++i) ASSERT_EQ(pool.Find(objects[i - 1].get()), i % 2 ? 0 : 2 * i);

  const Ref<Object> box = BoxValue(1);
  EXPECT_EQ(pool.AddBoxedValueType(box.get()), 2 * 2999) << "freed last, used first";
  EXPECT_EQ(pool.AddBoxedValueType(box.get()), 2 * 2997);
  EXPECT_EQ(pool.ReplaceValueType(2 * 2997, BoxValue(2.5f).get()), box);
  EXPECT_NE(pool.Get(2 * 2997, TypeOf<float>()), nullptr);

  pool.Clear();
  EXPECT_EQ(pool.FindOrAddObject(objects.back().get()), 2);
}

TEST(ObjectPoolTest, BadHandlesFindAndChangeNothing) {
  const CapturedLog log;
  ObjectPool pool;
  const int32_t cub = pool.FindOrAddObject(New<zoo::Cub>().get());
  const int32_t freed = pool.FindOrAddObject(New<Object>().get());
  pool.Remove(freed);

  for (const int32_t handle : {0, 1, -2, freed, 600, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(pool.Get(handle), nullptr) << handle;
    EXPECT_EQ(pool.Get(handle, TypeOf<Object>()), nullptr) << handle;
    EXPECT_EQ(pool.ReplaceValueType(handle, BoxValue(1).get()), nullptr) << handle;
    EXPECT_EQ(pool.Remove(handle), nullptr) << handle;
  }
  // Of the seven numbers only 0 is logged, and only by Remove; the others fail silently.
  EXPECT_EQ(log.Failures(), std::vector<std::string>{"Remove hostObjId is 0"});
  EXPECT_EQ(pool.size(), 1);
  // An odd number finds the even handle below it, so 3 leads to the cub at 2.
  EXPECT_NE(pool.Get(cub + 1, TypeOf<zoo::Animal>()), nullptr);
  EXPECT_EQ(pool.Get(cub, TypeOf<zoo::Robot>()), nullptr);
}

TEST(ObjectPoolTest, ADestructorMayUseTheTable) {
  struct Busy : Object {
    explicit Busy(ObjectPool& table) : pool(table) {}
    ~Busy() override {
      for (int i = 0; i < 1000; ++i) pool.AddBoxedValueType(BoxValue(i).get());
    }
    ObjectPool& pool;
  };
  ObjectPool pool;
  const int32_t handle = pool.FindOrAddObject(New<Busy>(pool).get());
  pool.Remove(handle);
  pool.FindOrAddObject(New<Busy>(pool).get());
  pool.Clear();
  // Clear takes the first thousand boxes along; these are the ones that the second Busy adds as it
  // dies, after the table was emptied.
  EXPECT_EQ(pool.size(), 1000);
}

}  // namespace
}  // namespace kr
