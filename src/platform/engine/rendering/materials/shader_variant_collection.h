#pragma once

#include "base/list.h"
#include "platform/engine/rendering/materials/shader.h"

namespace kr {

/// A pass of a shader with a choice of keywords.
struct ShaderVariant {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.ShaderVariant", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The order of the keywords does not matter.
  bool operator==(const ShaderVariant& other) const;

  Ref<Shader> shader;
  int pass = 0;
  Array<String> keywords;
};

/// Variants to compile ahead of time, so that their first draw does not stall a frame.
class ShaderVariantCollection : public Extends<ShaderVariantCollection, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ShaderVariantCollection", Module::Engine);
  static void Reflect(MemberTable& members);

  /// These two say whether the collection changed.
  bool Add(const ShaderVariant& variant);
  bool Remove(const ShaderVariant& variant) { return variants_->Remove(variant); }
  bool Contains(const ShaderVariant& variant) const { return variants_->Contains(variant); }
  void Clear() { variants_->Clear(); }
  int variantCount() const { return variants_->count(); }

  void WarmUp();
  bool isWarmedUp() const { return warmedUp_; }

 private:
  ListRef<ShaderVariant> variants_ = New<List<ShaderVariant>>();
  bool warmedUp_ = false;
};

}  // namespace kr
