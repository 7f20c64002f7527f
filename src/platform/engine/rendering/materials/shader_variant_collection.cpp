/*
 * Keeps a list of shader variants and has their shaders compile them ahead of use, all at once or
 * a few per call. Progress is a single count: the variants before it are done and the rest are
 * waiting. Adding or removing one sets the count back to 0 through Changed, so the next
 * progressive call starts from the first again.
 */
#include "platform/engine/rendering/materials/shader_variant_collection.h"

#include <algorithm>

#include "base/exception.h"
#include "base/members.h"

namespace kr {

namespace {

KeywordSet KeywordsOf(const ShaderVariant& variant) {
  KeywordSet set;
  // A null array gives the empty set, so a variant without an array equals one whose array is
  // empty.
  if (!variant.keywords) return set;
  for (const String& keyword : variant.keywords) set.Set(keyword, true);
  return set;
}

}  // namespace

void ShaderVariant::Reflect(MemberTable& members) {
  members.Field<&ShaderVariant::shader>("shader");
  members.Field<&ShaderVariant::pass>("pass");
  members.Field<&ShaderVariant::keywords>("keywords");
}

bool ShaderVariant::operator==(const ShaderVariant& other) const {
  return shader == other.shader && pass == other.pass &&
         std::ranges::is_permutation(KeywordsOf(*this).all(), KeywordsOf(other).all());
}

void ShaderVariantCollection::Reflect(MemberTable& members) {
  members.Field<&ShaderVariantCollection::variants_>("variants");
}

bool ShaderVariantCollection::Add(const ShaderVariant& variant) {
  if (!variant.shader || Contains(variant)) return false;
  variants_->Add(variant);
  Changed();
  return true;
}

bool ShaderVariantCollection::Remove(const ShaderVariant& variant) {
  if (!variants_->Remove(variant)) return false;
  Changed();
  return true;
}

int ShaderVariantCollection::shaderCount() const {
  std::vector<const Shader*> shaders;
  for (const ShaderVariant& variant : variants_) {
    if (std::ranges::find(shaders, variant.shader.get()) == shaders.end()) {
      shaders.push_back(variant.shader.get());
    }
  }
  return static_cast<int>(shaders.size());
}

void ShaderVariantCollection::WarmUp() {
  for (const ShaderVariant& variant : variants_) Compile(variant);
  warmedUpCount_ = variantCount();
  warmedUp_ = true;
}

bool ShaderVariantCollection::WarmUpProgressively(int variantCount) {
  if (variantCount < 0) throw ArgumentException("The count cannot be negative.");
  // The smaller number keeps the end within the list: with 10 variants, 8 of them done and 5 asked
  // for, it is 8 + 2 = 10.
  const int last = warmedUpCount_ + std::min(variantCount, this->variantCount() - warmedUpCount_);
  while (warmedUpCount_ < last) {
    Compile(variants_->Get(warmedUpCount_));
    // Counted only after Compile returns, so a variant whose compilation throws is tried again by
    // the next call.
    ++warmedUpCount_;
  }
  warmedUp_ = warmedUpCount_ == this->variantCount();
  return warmedUp_;
}

void ShaderVariantCollection::Compile(const ShaderVariant& variant) const {
  if (variant.shader) variant.shader->Compiled(variant.pass, KeywordsOf(variant));
}

}  // namespace kr
