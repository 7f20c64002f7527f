#pragma once

#include <unordered_set>

#include "base/type_of.h"

namespace kr {

/// Counts who needs something costly, so that it is on only while someone does. A holder that is
/// destroyed without letting go keeps it on.
class RenderStateRegister : public Extends<RenderStateRegister> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Korvalith.Rendering.RenderStateRegister", Module::Rendering);

  /// Whether it has a holder.
  virtual bool valid() const { return !objects_.empty(); }

  /// All three return the number of holders afterwards.
  virtual int Register(const Ref<Object>& holder, bool require);
  virtual int Register(const Ref<Object>& holder);
  virtual int Deregister(const Ref<Object>& holder);

  /// The number of holders.
  String ToString() const override;

 protected:
  /// Either may run again without the other in between.
  virtual void OnEnable() = 0;
  virtual void OnDisable() = 0;

 private:
  int count() const { return static_cast<int>(objects_.size()); }

  std::unordered_set<Ref<Object>> objects_;
};

}  // namespace kr
