/*
 * Keeps a set of holders and calls the subclass's hooks when the count after a change is one or
 * zero.
 */
#include "rendering/quality/render_state_register.h"

#include <unordered_map>

#include "base/service.h"

namespace kr {

namespace {

struct CountStringPool {
  static constexpr size_t kLimit = 256;

  std::unordered_map<int, String> texts;
};

}  // namespace

int RenderStateRegister::Register(const Ref<Object>& holder, bool require) {
  return require ? Register(holder) : Deregister(holder);
}

int RenderStateRegister::Register(const Ref<Object>& holder) {
  // The set changes before the hook runs, because a hook may lead back to valid(), as the camera
  // registers' does. A holder that registers twice counts once.
  objects_.insert(holder);
  if (count() == 1) OnEnable();
  return count();
}

int RenderStateRegister::Deregister(const Ref<Object>& holder) {
  objects_.erase(holder);
  if (count() == 0) OnDisable();
  return count();
}

String RenderStateRegister::ToString() const {
  auto& texts = Service<CountStringPool>().texts;
  // Each count's text is made once and shared by all registers.
  if (const auto pooled = texts.find(count()); pooled != texts.end()) return pooled->second;
  if (texts.size() > CountStringPool::kLimit) return GetType().name();
  return texts[count()] = std::to_string(count());
}

}  // namespace kr
