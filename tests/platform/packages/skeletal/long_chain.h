#pragma once

#include <string>

namespace kr::skeletal {

/// The text of a skeleton file with a chain of `count` bones, each with a slot that shows a point,
/// and an animation that turns every bone and reorders every slot: each part is named by those
/// after it, so a file that looks its names up badly takes work that grows with its square.
std::string LongChain(int count);

}  // namespace kr::skeletal
