/*
 * Builds the text of a skeleton file by growing one JSON list for each kind of part in a single
 * loop and joining the lists at the end. The first element of each list is written before the
 * loop, so no list starts with a comma and a `count` below 1 gives the same text as 1.
 */
#include "platform/packages/skeletal/long_chain.h"

#include <fmt/format.h>

namespace kr::skeletal {

std::string LongChain(int count) {
  std::string bones = R"({"name": "b0"})";
  std::string slots = R"({"name": "s0", "bone": "b0", "shows": "p"})";
  std::string points = R"({"slot": "s0", "name": "p", "kind": "Point"})";
  std::string turns = R"({"property": "Rotation", "of": "b0", "keys": [{"value": 1}]})";
  std::string order = R"("s0")";
  for (int i = 1; i < count; ++i) {
    bones += fmt::format(R"(, {{"name": "b{}", "parent": "b{}"}})", i, i - 1);
    slots += fmt::format(R"(, {{"name": "s{}", "bone": "b{}", "shows": "p"}})", i, i);
    points += fmt::format(R"(, {{"slot": "s{}", "name": "p", "kind": "Point"}})", i);
    turns +=
        fmt::format(R"(, {{"property": "Rotation", "of": "b{}", "keys": [{{"value": 1}}]}})", i);
    // Prepending reverses the slots: a `count` of 3 gives "s2", "s1", "s0".
    order = fmt::format(R"("s{}", {})", i, order);
  }
  return fmt::format(R"({{"bones": [{}], "slots": [{}], "skins": [{{"name": "default",
    "attachments": [{}]}}], "animations": [{{"name": "a", "timelines": [{},
    {{"property": "DrawOrder", "keys": [{{"value": [{}]}}]}}]}}]}})",
                     bones, slots, points, turns, order);
}

}  // namespace kr::skeletal
