#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/glue/mono.h"

namespace kr::glue {

/// Ties host handles to the script objects that stand for them, one slot to a handle.
///
/// A handle is reported as collected only by Sweep. If the host asks for it again before that, a
/// new proxy takes over the slot and nothing is reported.
class ProxyTable {
 public:
  /// `proxyBase` is the class that every proxy derives from.
  void SetBaseClass(MonoClass* proxyBase);

  bool IsProxyClass(MonoClass* scriptClass) const;
  bool IsProxy(MonoObject* object) {
    return recentVTables_[CacheIndex(object)] == object->vtable || Recognise(object);
  }

  /// 0 for an object that is no proxy.
  int32_t HandleOf(MonoObject* object) {
    return object && IsProxy(object) ? FieldAt<int32_t>(object, handleOffset_) : 0;
  }

  MonoObject* Find(int32_t hostHandle, MonoGCHandleType type) const {
    const size_t index = SlotIndex(hostHandle);
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    const bool wanted = static_cast<int32_t>(slot.type) & static_cast<int32_t>(type);
    return slot.gcHandle != 0 && wanted ? mono_gchandle_get_target(slot.gcHandle) : nullptr;
  }

  /// Stores the handle in `proxy` and watches it. If the handle has a live proxy already, `proxy`
  /// becomes a second view that keeps the first alive. Refuses a proxy of another handle.
  bool Bind(MonoObject* proxy, int32_t hostHandle, MonoGCHandleType type, bool pinned);

  /// A view of the handle's object that is a `wanted` and was kept, if it still lives.
  MonoObject* FindView(int32_t hostHandle, MonoClass* wanted) const;
  /// Holds a view weakly, until its handle is released, so that the object has one view a class.
  void KeepView(int32_t hostHandle, MonoObject* view);

  /// Stops watching a handle, and its views, without reporting it.
  void Release(int32_t hostHandle);
  void ReleaseAll();

  /// Reports the handles whose proxies were collected, if there was a collection since last time.
  void Sweep(GCCallback report);

 private:
  struct Slot {
    uint32_t gcHandle = 0;
    MonoGCHandleType type = MonoGCHandleType::Weak;
  };
  static constexpr size_t kRecentClasses = 256;

  static size_t SlotIndex(int32_t hostHandle) { return static_cast<uint32_t>(hostHandle) >> 1; }
  static size_t CacheIndex(MonoObject* object) {
    return (reinterpret_cast<uintptr_t>(object->vtable) >> 3) % kRecentClasses;
  }
  bool Recognise(MonoObject* object);

  std::vector<Slot> slots_;
  /// Weak handles of the views of a host handle's object, a class each. Few objects have any.
  std::unordered_map<int32_t, std::vector<uint32_t>> views_;
  /// Classes known to be proxies: nearly every object argument asks.
  std::array<MonoVTable*, kRecentClasses> recentVTables_{};
  MonoClass* proxyBase_ = nullptr;
  MonoClassField* viewedField_ = nullptr;
  uint32_t handleOffset_ = 0;
  int sweptCollections_ = 0;
  int boundSinceSweep_ = 0;
};

}  // namespace kr::glue
