#include "platform/engine/rendering/materials/shader_variant_collection.h"

#include <algorithm>

#include "base/members.h"

namespace kr {

namespace {

KeywordSet KeywordsOf(const ShaderVariant& variant) {
  KeywordSet set;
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
  warmedUp_ = false;
  return true;
}

void ShaderVariantCollection::WarmUp() {
  for (const ShaderVariant& variant : variants_) {
    if (variant.shader) variant.shader->Compiled(variant.pass, KeywordsOf(variant));
  }
  warmedUp_ = true;
}

}  // namespace kr
