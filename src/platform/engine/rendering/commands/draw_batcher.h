#pragma once

#include "platform/engine/rendering/commands/draw_list.h"

namespace kr {

/// Joins a run of small items that share a material and a texture, such as sprites, into one draw.
/// It moves their vertices into the world itself, so it takes only items whose shader cannot tell.
class DrawBatcher {
 public:
  static bool Accepts(const DrawItem& item);

  /// The item must stay where it is until it has been drawn.
  void Add(const DrawItem& item);
  /// Draws what has been added. Call it before drawing anything else, and at the end.
  void Flush();

 private:
  std::vector<const DrawItem*> run_;
};

}  // namespace kr
