/*
 * Collects the roots of layouts that need to run and runs them in passes until no root is marked.
 * Each run handles one axis completely before the other: sizes are gathered from the children
 * upwards, then rectangles are set from the parent downwards. The marked roots live in a service,
 * so marks made while a layout runs are picked up by the next pass.
 */
#include "platform/engine/ui/layout/layout_rebuilder.h"

#include <algorithm>
#include <climits>

#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/services/log.h"
#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/layout/layout_group.h"

namespace kr {
namespace {

/// Layouts that feed each other may never settle; what is left waits for the next frame.
constexpr int kMostPasses = 8;

struct MarkedLayouts {
  std::vector<Ref<RectTransform>> roots;
};

bool HasGroup(const RectTransform& rect) {
  return static_cast<bool>(FindWorking<LayoutGroup>(*rect.gameObject()));
}

// Descends only through objects with a group, as SetLayout does. A layout below an object without
// one is a root of its own, just as MarkForRebuild finds it.
void CalculateInput(const RectTransform& rect, int axis) {
  if (HasGroup(rect)) {
    for (const Ref<RectTransform>& child : ActiveChildrenOf(rect)) CalculateInput(*child, axis);
  }
  ForEachWorking<ILayoutElement>(*rect.gameObject(), [&](ILayoutElement& element) {
    axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
  });
}

void SetLayout(const RectTransform& rect, int axis) {
  // What sizes the object itself goes first, since a group divides that size.
  for (const bool groups : {false, true}) {
    ForEachWorking<ILayoutController>(*rect.gameObject(), [&](ILayoutController& controller) {
      if ((dynamic_cast<LayoutGroup*>(&controller) != nullptr) != groups) return;
      axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    });
  }
  if (HasGroup(rect)) {
    for (const Ref<RectTransform>& child : ActiveChildrenOf(rect)) SetLayout(*child, axis);
  }
}

// Pairs compare by priority first and by size second, so max applies both rules at once. Elements
// asking 50 at priority 0 and 20 at priority 1 give 20; two at priority 0 asking 50 and 70 give
// 70. Negative sizes are skipped whatever their priority, and if no element answers the result is
// 0.
float Agree(const RectTransform& rect, float (ILayoutElement::*size)() const) {
  std::pair<int, float> best = {INT_MIN, 0};
  ForEachWorking<ILayoutElement>(*rect.gameObject(), [&](const ILayoutElement& element) {
    const float asked = (element.*size)();
    if (asked >= 0) best = std::max(best, {element.layoutPriority(), asked});
  });
  return best.second;
}

}  // namespace

void LayoutRebuilder::MarkForRebuild(const Ref<RectTransform>& rect) {
  if (!rect) return;
  // Climbs while the parent has a group, since a changed child can alter what each of those groups
  // requests.
  Ref<RectTransform> root = rect;
  while (root->rectParent() && HasGroup(*root->rectParent())) root = root->rectParent();
  // An object without a working controller has nothing to run, so it is not marked.
  if (!FindWorking<ILayoutController>(*root->gameObject())) return;

  std::vector<Ref<RectTransform>>& roots = Service<MarkedLayouts>().roots;
  if (std::ranges::find(roots, root) == roots.end()) roots.push_back(root);
}

void LayoutRebuilder::RebuildNow(const Ref<RectTransform>& rect) {
  // Widths are final before heights are calculated, so a height may depend on the width.
  for (const int axis : {0, 1}) {
    CalculateInput(*rect, axis);
    SetLayout(*rect, axis);
  }
}

void LayoutRebuilder::RebuildPending() {
  for (int pass = 0; pass < kMostPasses; ++pass) {
    for (const Ref<ILayoutController>& controller : EnabledList<ILayoutController>::All()) {
      if (controller && controller->IsLayoutStale()) {
        MarkForRebuild(RectTransform::Of(Cast<Component>(controller)->gameObject()));
      }
    }
    // Empties the list before running, so that a mark made during a run is kept for the next pass
    // and not lost.
    const auto roots = std::exchange(Service<MarkedLayouts>().roots, {});
    if (roots.empty()) return;
    for (const Ref<RectTransform>& root : roots) {
      if (root) Guarded([&] { RectTransform::reapplyDrivenProperties().Raise(root); });
      // Tested again because the handlers raised above run in between.
      if (root) Guarded([&] { RebuildNow(root); });
    }
  }
}

SizeRequest LayoutRebuilder::RequestOf(const RectTransform& rect, int axis) {
  using Element = ILayoutElement;
  const bool wide = CheckIndex(axis, 2) == 0;
  const float min = Agree(rect, wide ? &Element::minWidth : &Element::minHeight);
  const float preferred = Agree(rect, wide ? &Element::preferredWidth : &Element::preferredHeight);
  const float flexible = Agree(rect, wide ? &Element::flexibleWidth : &Element::flexibleHeight);
  // Keeps preferred from falling below min, which ArrangeAlong relies on when it grows children
  // from one to the other.
  return {min, std::max(min, preferred), flexible};
}

float LayoutRebuilder::GetMinSize(const Ref<RectTransform>& rect, int axis) {
  return RequestOf(*rect, axis).min;
}

float LayoutRebuilder::GetPreferredSize(const Ref<RectTransform>& rect, int axis) {
  return RequestOf(*rect, axis).preferred;
}

float LayoutRebuilder::GetFlexibleSize(const Ref<RectTransform>& rect, int axis) {
  return RequestOf(*rect, axis).flexible;
}

}  // namespace kr
