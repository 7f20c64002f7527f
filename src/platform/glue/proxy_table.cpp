/*
 * Maps host handles to script proxies through collector handles, with one slot for each host
 * handle and a list of weak handles to its views. Bind fills a slot, or makes the proxy a view
 * when another live one holds the handle. Sweep frees the slots whose proxies have been collected
 * and reports their handles to the host. Until SetBaseClass has succeeded, no class counts as a
 * proxy class.
 */
#include "platform/glue/proxy_table.h"

#include <mono/metadata/mono-gc.h>

namespace kr::glue {
namespace {

/// The collector does not feel the host memory behind a proxy, so this many new ones prompt it.
constexpr int kProxiesPerCollection = 8192;

int CollectionCount() {
  return mono_gc_collection_count(0) + mono_gc_collection_count(1);
}

}  // namespace

void ProxyTable::SetBaseClass(MonoClass* proxyBase) {
  if (!proxyBase) return;
  MonoClassField* handleField = mono_class_get_field_from_name(proxyBase, "handle");
  viewedField_ = mono_class_get_field_from_name(proxyBase, "viewed");
  if (!handleField || !viewedField_) return;
  handleOffset_ = mono_field_get_offset(handleField);
  // Set last, so that IsProxyClass says yes only once both fields are known.
  proxyBase_ = proxyBase;
}

bool ProxyTable::IsProxyClass(MonoClass* scriptClass) const {
  return proxyBase_ && scriptClass && mono_class_is_subclass_of(scriptClass, proxyBase_, false);
}

bool ProxyTable::Recognise(MonoObject* object) {
  if (!IsProxyClass(mono_object_get_class(object))) return false;
  recentVTables_[CacheIndex(object)] = object->vtable;
  return true;
}

bool ProxyTable::Bind(MonoObject* proxy, int32_t hostHandle, MonoGCHandleType type, bool pinned) {
  if (!proxy || hostHandle <= 0 || !IsProxy(proxy)) return false;
  int32_t& bound = FieldAt<int32_t>(proxy, handleOffset_);
  if (bound != 0 && bound != hostHandle) return false;  // A constructor run again, by reflection.
  bound = hostHandle;
  MonoObject* existing = Find(hostHandle, MonoGCHandleType::ALL);
  if (existing && existing != proxy) {
    // The view takes no slot, and `type` and `pinned` are not used for it. The runtime's setter is
    // needed because the collector must learn of a stored reference.
    mono_field_set_value(proxy, viewedField_, existing);
    return true;
  }

  // Frees the handle of a dead predecessor, or of this same proxy when it is bound again, say from
  // weak to strong.
  Release(hostHandle);
  const size_t index = SlotIndex(hostHandle);
  if (index >= slots_.size()) slots_.resize(index + 1);
  // A proxy that only a finaliser can still reach must keep its handle too.
  const uint32_t gcHandle = type == MonoGCHandleType::Weak
                                ? mono_gchandle_new_weakref(proxy, /*track_resurrection=*/true)
                                : mono_gchandle_new(proxy, pinned);
  slots_[index] = {gcHandle, type};
  ++boundSinceSweep_;
  return true;
}

MonoObject* ProxyTable::FindView(int32_t hostHandle, MonoClass* wanted) const {
  const auto kept = views_.find(hostHandle);
  if (kept == views_.end()) return nullptr;
  for (const uint32_t gcHandle : kept->second) {
    MonoObject* view = mono_gchandle_get_target(gcHandle);
    if (view && mono_object_isinst(view, wanted)) return view;
  }
  return nullptr;
}

void ProxyTable::KeepView(int32_t hostHandle, MonoObject* view) {
  std::vector<uint32_t>& kept = views_[hostHandle];
  // A view of the same class that has been collected makes room.
  std::erase_if(kept, [&](uint32_t gcHandle) {
    MonoObject* earlier = mono_gchandle_get_target(gcHandle);
    // Dead entries go, and so does a live view of exactly the new one's class, which leaves one
    // entry per class.
    if (earlier && mono_object_get_class(earlier) != mono_object_get_class(view)) return false;
    mono_gchandle_free(gcHandle);
    return true;
  });
  kept.push_back(mono_gchandle_new_weakref(view, /*track_resurrection=*/false));
}

void ProxyTable::Release(int32_t hostHandle) {
  if (!views_.empty()) [[unlikely]] {
    if (const auto kept = views_.find(hostHandle); kept != views_.end()) {
      for (const uint32_t gcHandle : kept->second) mono_gchandle_free(gcHandle);
      views_.erase(kept);
    }
  }
  const size_t index = SlotIndex(hostHandle);
  if (index >= slots_.size() || slots_[index].gcHandle == 0) return;
  mono_gchandle_free(slots_[index].gcHandle);
  // Clearing the slot makes a second Release harmless; the runtime may by then have reused the
  // freed handle's number.
  slots_[index] = {};
}

void ProxyTable::ReleaseAll() {
  for (const Slot& slot : slots_) {
    if (slot.gcHandle != 0) mono_gchandle_free(slot.gcHandle);
  }
  slots_.clear();
  for (const auto& [hostHandle, kept] : views_) {
    for (const uint32_t gcHandle : kept) mono_gchandle_free(gcHandle);
  }
  views_.clear();
}

void ProxyTable::Sweep(GCCallback report) {
  if (boundSinceSweep_ >= kProxiesPerCollection && CollectionCount() == sweptCollections_)
    mono_gc_collect(0);
  const int collections = CollectionCount();
  // Without a new collection no proxy can have died, so the walk over the slots is skipped.
  if (collections == sweptCollections_) return;
  sweptCollections_ = collections;
  boundSinceSweep_ = 0;

  // By index: a report runs host destructors, which may bind further proxies.
  for (size_t index = 0; index < slots_.size(); ++index) {
    const uint32_t gcHandle = slots_[index].gcHandle;
    if (gcHandle == 0 || mono_gchandle_get_target(gcHandle)) continue;
    // Turns a slot number back into its host handle: slot 6 gives 12.
    const auto hostHandle = static_cast<int32_t>(index << 1);
    // Released before the report, so that a proxy which the host binds to this handle meanwhile is
    // not dropped.
    Release(hostHandle);
    if (report) report(hostHandle);
  }
}

}  // namespace kr::glue
