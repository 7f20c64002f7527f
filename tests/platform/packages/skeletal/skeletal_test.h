/*
 * Gives skeleton tests a loader that goes straight from text to a posed object, and a matcher for
 * the points they compare.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/packages/skeletal/loading/skeleton_reader.h"
#include "platform/packages/skeletal/pose/skeleton.h"
#include "support/engine_test.h"

namespace kr::skeletal {

/// Builds skeletons from the text of their files.
class SkeletalTest : public EngineTest {
 protected:
  static Ref<Skeleton> Load(std::string_view text) { return New<Skeleton>(ReadSkeleton(text)); }

  // The tip lies the bone's length along its own x axis: an unscaled bone of length 3 at the
  // origin, turned by 90 degrees, ends at (0, 3).
  static Vector2 TipOf(const Ref<Bone>& bone) {
    return bone->world().MapPoint({bone->data()->length, 0});
  }
};

inline testing::Matcher<Vector2> IsAt(float x, float y, float tolerance = 1e-3f) {
  return testing::AllOf(testing::Field("x", &Vector2::x, testing::FloatNear(x, tolerance)),
                        testing::Field("y", &Vector2::y, testing::FloatNear(y, tolerance)));
}

}  // namespace kr::skeletal
