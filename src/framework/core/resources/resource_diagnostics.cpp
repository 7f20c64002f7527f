// The debugging aids of AbstractResourceFacadeImpl.

#include <fmt/core.h>

#include "framework/core/resources/abstract_resource_facade_impl.h"
#include "framework/core/resources/resource_helper.h"
#include "framework/core/resources/uasset_load_handle.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

// Cuts out every occurrence of the root, not just a leading one. The search resumes at the cut,
// since the text behind it has moved up to that position.
std::string WithoutBundleRoot(std::string key) {
  constexpr std::string_view kRoot = ResourceHelper::kBundleResourceRoot;
  for (size_t at = key.find(kRoot); at != std::string::npos; at = key.find(kRoot, at)) {
    key.erase(at, kRoot.size());
  }
  return key;
}

std::string Describe(const AbstractLoadItem& item) {
  const std::string key = WithoutBundleRoot(item.itemID());
  // Comes first, so an item without counts is listed as unloaded whatever its recycle flag says.
  if (item.objRefCount == 0) return key + ", unloaded.";
  if (item.inRecycle) {
    // The last number is the time left until the item is due: a due time of 130 at clock 125.5
    // prints 4.50, and an overdue item prints a negative number.
    return fmt::format("{}, {}, in recycle. {:.2f}", key, item.objRefCount,
                       item.destoryTime - RealTimer::elapsedSeconds());
  }
  // Looking must not force a load that is still under way.
  const bool isLoaded = item.assetHandle && item.assetHandle->isCompleted();
  const Ref<EngineObject> asset = isLoaded ? item.assetHandle->asset() : nullptr;
  return fmt::format("{}, {}, {}", key, item.objRefCount, ValueText(asset).text());
}

}  // namespace

void AbstractResourceFacadeImpl::InspectorGUI(LabelWriter label) const {
  for (const Ref<AbstractLoadItem>& item : loadItems_) label(Describe(*item));
}

void AbstractResourceFacadeImpl::ReportRefObjectCheck() const {
  std::vector<std::string> leaks;
  // A node whose id differs from that of its item is an instance, and is reported whatever the
  // count. The loaded asset itself is reported only from a count of 2 upwards.
  for (const auto& [id, object, hint] : refObjects_.nodes()) {
    // A destroyed object has no name left to read, but its id still identifies the node.
    const std::string name = object ? object->name().text() : "";
    if (id != hint->instanceID) {
      leaks.push_back(fmt::format("{}.{}[Instance]", name, id));
    } else if (hint->objRefCount >= 2) {
      leaks.push_back(fmt::format("{}.{}[Original] ref.{}", name, id, hint->objRefCount));
    }
  }
  for (const std::string& leak : leaks) {
    Log::Warning("ReportRefObjectCheck.{} resource leak in GC", leak);
  }
}

void AbstractResourceFacadeImpl::CheckHasManagedObjectInChildren(GameObject& object) const {
  // Breadth-first, starting with the object itself, so a tracked root is reported too. Children
  // join the end of the queue, and the front is popped only after they have been added.
  for (std::deque<Ref<GameObject>> queue = {&object}; !queue.empty(); queue.pop_front()) {
    const Ref<GameObject> visited = queue.front();
    if (refObjects_.FindHint(visited->instanceId())) {
      Log::Error("There is a managed child:{} in {}", visited->name().text(), object.name().text());
    }
    const Ref<Transform> transform = visited->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
      queue.push_back(transform->GetChild(i)->gameObject());
    }
  }
}

}  // namespace kr
