#pragma once

#include <atomic>
#include <cstdint>

#include "base/string.h"
#include "base/type_decl.h"

namespace kr {

class Type;

[[noreturn]] void ThrowNullReference();

/// The root of everything that has identity. Made by `New`, owned by `Ref`s, and deleted as soon
/// as the last of them lets go, on whichever thread that happens.
///
/// A class that scripts or `Cast` must tell apart derives through `Extends` (see type_of.h).
class Object {
 public:
  using Declared = Object;
  static constexpr TypeDecl kType = DeclareClass("System.Object", Module::Core);

  Object() = default;
  virtual ~Object();

  /// A copy is a new object: it shares neither owners nor weak references with its source.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }

  virtual const Type& GetType() const;
  virtual String ToString() const;
  virtual bool Equals(const Object* other) const { return this == other; }
  virtual int GetHashCode() const;

  /// For a part that links back to its owner only weakly, such as a bone: that owner. A script
  /// that holds the part keeps it alive too.
  virtual Object* whole() const { return nullptr; }

  /// Only engine objects are ever destroyed. They stay addressable, but test as null.
  bool isDestroyed() const { return destroyed_; }

  /// How many references there are to it.
  int ownerCount() const { return __atomic_load_n(&owners_, __ATOMIC_RELAXED); }

 protected:
  void MarkDestroyed() { destroyed_ = true; }

 private:
  friend class Handle;
  friend class WeakHandle;

  /// Outlives the object for as long as weak references point at it. The object and its last
  /// owner may be on different threads from a weak reference, so the link is cut, and followed,
  /// under the anchor's own small lock.
  struct Anchor {
    std::atomic<Object*> object;
    std::atomic<int> holders;
    std::atomic_flag busy;
  };
  class AnchorLock {
   public:
    explicit AnchorLock(Anchor& anchor) : anchor_(anchor) {
      while (anchor_.busy.test_and_set(std::memory_order_acquire)) anchor_.busy.wait(true);
    }
    AnchorLock(const AnchorLock&) = delete;
    AnchorLock& operator=(const AnchorLock&) = delete;
    ~AnchorLock() {
      anchor_.busy.clear(std::memory_order_release);
      anchor_.busy.notify_one();
    }

   private:
    Anchor& anchor_;
  };

  void Retain() const { __atomic_add_fetch(&owners_, 1, __ATOMIC_RELAXED); }
  /// A new owner, unless the last one has already let go.
  bool TryRetain() const;
  void Release() const;
  void CutWeakReferences() const;

  // Starts at one, which `New` adopts, so a constructor may hand out references to `this`.
  mutable int32_t owners_ = 1;
  bool destroyed_ = false;
  mutable Anchor* anchor_ = nullptr;
};

/// The engine's null test for a plain pointer.
inline bool IsAlive(const Object* object) {
  return object && !object->isDestroyed();
}

}  // namespace kr
