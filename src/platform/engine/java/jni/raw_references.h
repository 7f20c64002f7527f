#pragma once

#include <unordered_map>
#include <vector>

#include "base/primitives.h"
#include "base/ref.h"
#include "platform/engine/java/jni/scope.h"

namespace kr::jni {

/// The references that the raw interface hands out. They are numbers that are never used twice, so
/// a stale or invented one is found out before it reaches the virtual machine. Main thread only.
class RawReferences {
 public:
  enum class Lifetime {
    Local,     ///< Until it is deleted, its local frame is popped, or the engine's frame ends.
    Global,    ///< Until it is deleted.
    Weak,      ///< The same, but it reads as null once the object has been collected.
    Borrowed,  ///< Until the `JavaObject` that lends it is disposed.
  };

  static RawReferences& Get();

  RawReferences();
  RawReferences(const RawReferences&) = delete;
  RawReferences& operator=(const RawReferences&) = delete;
  ~RawReferences();

  /// Null gives zero.
  IntPtr Add(const Scope& scope, jobject object, Lifetime lifetime);
  IntPtr AddLocal(const Scope& scope, jobject object) {
    return Add(scope, object, Lifetime::Local);
  }

  /// A reference that is good within `scope`. Zero gives null; an unknown number throws.
  jobject Resolve(const Scope& scope, IntPtr raw) const;
  /// The same, but the object must be a class.
  jclass ResolveClass(const Scope& scope, IntPtr raw) const;

  /// Null for zero or a number that is not a live reference.
  const Lifetime* LifetimeOf(IntPtr raw) const {
    const auto found = entries_.find(raw);
    return found == entries_.end() ? nullptr : &found->second.lifetime;
  }

  /// Zero is ignored. Throws unless the reference exists and has that lifetime.
  void Delete(IntPtr raw, Lifetime lifetime);
  /// Does nothing for an unknown number.
  void Forget(IntPtr raw);

  void PushFrame();
  void PopFrame();

  /// The Java exception that the last failing raw call threw, as a `JavaObject`.
  Ref<Object> pendingException;

 private:
  struct Entry {
    jobject reference;
    Lifetime lifetime;
  };

  static void Free(const Entry& entry);
  void DeleteLocalsFrom(size_t first);

  std::unordered_map<IntPtr, Entry> entries_;
  std::vector<IntPtr> locals_;
  std::vector<size_t> frameStarts_;
};

}  // namespace kr::jni
