#include "platform/engine/java/jni/raw_references.h"

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/scene/engine.h"

namespace kr::jni {
namespace {

// Counts on across engines, whose Java objects may outlive them.
intptr_t gLastNumber = 0;

}  // namespace

RawReferences& RawReferences::Get() {
  return Service<RawReferences>();
}

RawReferences::RawReferences() {
  Engine::AddFrameHook(FramePhase::EndOfFrame, [this] {
    frameStarts_.clear();
    DeleteLocalsFrom(0);
  });
}

RawReferences::~RawReferences() {
  for (const auto& [raw, entry] : entries_) Free(entry);
}

IntPtr RawReferences::Add(const Scope& scope, jobject object, Lifetime lifetime) {
  if (!object) return {};
  const jobject reference = scope.Check(lifetime == Lifetime::Weak ? scope->NewWeakGlobalRef(object)
                                                                   : scope->NewGlobalRef(object));
  const IntPtr raw{++gLastNumber};
  entries_.emplace(raw, Entry{reference, lifetime});
  if (lifetime == Lifetime::Local) locals_.push_back(raw);
  return raw;
}

jobject RawReferences::Resolve(const Scope& scope, IntPtr raw) const {
  if (raw == IntPtr{}) return nullptr;
  const auto found = entries_.find(raw);
  if (found == entries_.end()) throw ArgumentException("That is not a live Java reference.");
  return scope->NewLocalRef(found->second.reference);
}

jclass RawReferences::ResolveClass(const Scope& scope, IntPtr raw) const {
  const jobject object = Resolve(scope, raw);
  scope.Require(object, scope.runtime().classClass);
  return static_cast<jclass>(object);
}

void RawReferences::Delete(IntPtr raw, Lifetime lifetime) {
  if (raw == IntPtr{}) return;
  const auto found = entries_.find(raw);
  if (found == entries_.end() || found->second.lifetime != lifetime) {
    throw ArgumentException("That is not a live Java reference of the kind to be deleted.");
  }
  Forget(raw);
}

void RawReferences::Forget(IntPtr raw) {
  if (const auto node = entries_.extract(raw)) Free(node.mapped());
}

void RawReferences::PushFrame() {
  frameStarts_.push_back(locals_.size());
}

void RawReferences::PopFrame() {
  if (frameStarts_.empty()) throw InvalidOperationException("No local frame has been pushed.");
  DeleteLocalsFrom(frameStarts_.back());
  frameStarts_.pop_back();
}

void RawReferences::Free(const Entry& entry) {
  JNIEnv& env = Runtime::Get().Attach();
  if (entry.lifetime == Lifetime::Weak) {
    env.DeleteWeakGlobalRef(entry.reference);
  } else {
    env.DeleteGlobalRef(entry.reference);
  }
}

void RawReferences::DeleteLocalsFrom(size_t first) {
  for (; locals_.size() > first; locals_.pop_back()) Forget(locals_.back());
}

}  // namespace kr::jni
