/*
 * Keeps one shared list of objects, each with a method, and calls those methods in list order on
 * Invoke. The cause passed to Invoke only supplies a scene name for the log.
 */
#include "rendering/util/refresh_callback.h"

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

struct Entry {
  Ref<Object> target;
  Ref<MethodInfo> method;
};

struct Refreshers {
  std::vector<Entry> entries;
};

}  // namespace

void RefreshCallback::Add(const Ref<Object>& target, std::string_view method) {
  // Keeps an object to one entry: adding it again replaces its method and moves it to the end.
  Remove(target);
  Service<Refreshers>().entries.push_back(
      {target, target->GetType().members().FindMethodFor(method, {})});
}

void RefreshCallback::Remove(const Ref<Object>& target) {
  std::erase_if(Service<Refreshers>().entries,
                [&](const Entry& entry) { return entry.target == target; });
}

void RefreshCallback::Invoke(const Ref<GameObject>& cause) {
  const String scene = cause ? cause->scene().name() : "";
  // Copied because a method may add or remove entries while the loop runs; such changes count from
  // the next Invoke.
  const std::vector<Entry> snapshot = Service<Refreshers>().entries;
  for (const Entry& entry : snapshot) {
    if (!entry.target) continue;
    Guarded([&] {
      Log::Info("{} {} invoke {}", scene.text(), entry.target->ToString().text(),
                entry.method->name());
      entry.method->Invoke(entry.target.get(), {});
    });
  }
}

}  // namespace kr
