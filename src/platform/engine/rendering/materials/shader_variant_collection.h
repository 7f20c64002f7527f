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
  bool Remove(const ShaderVariant& variant);
  bool Contains(const ShaderVariant& variant) const { return variants_->Contains(variant); }
  void Clear() {
    variants_->Clear();
    Changed();
  }
  int variantCount() const { return variants_->count(); }

  /// The different shaders among the variants.
  int shaderCount() const;

  void WarmUp();
  bool isWarmedUp() const { return warmedUp_; }
  /// Compiles up to that many more variants, in the order of adding, so that a loading screen can
  /// spread the work over frames. True once all are compiled.
  bool WarmUpProgressively(int variantCount);
  /// How many of the variants, from the first, have been compiled since the last change.
  int warmedUpVariantCount() const { return warmedUpCount_; }

 private:
  void Compile(const ShaderVariant& variant) const;
  void Changed() {
    warmedUp_ = false;
    warmedUpCount_ = 0;
  }

  ListRef<ShaderVariant> variants_ = New<List<ShaderVariant>>();
  bool warmedUp_ = false;
  int warmedUpCount_ = 0;
};

}  // namespace kr
