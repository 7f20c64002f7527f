/*
 * Checks the whole range once, so that later access needs only an index check.
 */
#include "platform/packages/skeletal/attachments/point_array.h"

#include "base/exception.h"

namespace kr::skeletal {

PointArray::PointArray(const Array<float>& floats, int count, int offset, int stride)
    : count_(count), stride_(stride) {
  if (stride < 2) throw ArgumentOutOfRangeException("A stride must leave room for x and y.");
  // The last point needs two floats, not a full stride: 4 points at stride 5 take 17.
  CheckRange(offset, count == 0 ? 0 : (count - int64_t{1}) * stride + 2, floats.length());
  first_ = floats.span().data() + offset;
}

}  // namespace kr::skeletal
