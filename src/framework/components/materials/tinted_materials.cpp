/*
 * Hands out counted material copies, found by the source's instance id and then by colour key or
 * transparency. `Acquire` finds or creates a copy and counts its holder; `Release` counts down and
 * at zero unlists the copy and pools it for `Create` to refill. Each `Acquire` needs one
 * `Release`, before any `Clear`.
 */
#include "framework/components/materials/tinted_materials.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/exception.h"
#include "platform/engine/math/math.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

// These two need only differ from each other, so that a holder notices when its tint changes
// transparency.
constexpr uint32_t kOpaqueCommonKey = 255;
constexpr uint32_t kTransparentCommonKey = 0;

uint32_t ToByte(float channel) {
  // Clamping keeps a channel of 1.5 at 255, so that it cannot spill into its neighbour's byte.
  return ToInt<uint32_t>(std::nearbyint(Math::Clamp01(channel) * 255));
}

}  // namespace

uint32_t TintedMaterials::Tint::colorKey() const {
  return ToByte(color.r) | ToByte(color.g) << 8 | ToByte(color.b) << 16 | ToByte(color.a) << 24;
}

uint32_t TintedMaterials::Tint::key() const {
  if (!forceCommon) return colorKey();
  return isTransparent() ? kTransparentCommonKey : kOpaqueCommonKey;
}

Ref<TintedMaterials::SharedMaterialInfo> TintedMaterials::Acquire(const Ref<Material>& source,
                                                                  const Tint& tint) {
  MaterialInfoTable& table = tables_[source->instanceId()];
  // Counted before the lookup, so once ten colours are listed, even a tint of one of those ten
  // gets a common copy.
  const bool common = tint.forceCommon || table.byColor.size() >= kPerMaterialMaxColorCount;
  Ref<SharedMaterialInfo>& commonCopy = tint.isTransparent() ? table.transparent : table.opaque;
  Ref<SharedMaterialInfo>& info = common ? commonCopy : table.byColor[tint.key()];
  if (!info) info = Create(source, tint, !common);
  info->rgba = tint.key();
  ++info->refCount;
  return info;
}

void TintedMaterials::Release(const Ref<SharedMaterialInfo>& info) {
  if (--info->refCount > 0) return;
  // Needs `sourceMat` to find the table, so it must run before that is cleared below.
  if (!Unlist(info)) {
    Log::Exception(InvalidOperationException("A tinted material was held through a reset."));
    return;
  }
  info->sourceMat = nullptr;
  info->mat->setShader(nullptr);
  pool_.push_back(info);
}

void TintedMaterials::Clear() {
  tables_.clear();
  pool_.clear();
}

Ref<TintedMaterials::SharedMaterialInfo> TintedMaterials::Create(const Ref<Material>& source,
                                                                 const Tint& tint, bool immutable) {
  Ref<SharedMaterialInfo> info;
  if (pool_.empty()) {
    info = New<SharedMaterialInfo>();
  } else {
    info = std::move(pool_.back());
    pool_.pop_back();
  }
  // A script may have destroyed a pooled copy while its renderer had it.
  if (!info->mat) info->mat = New<Material>(source);
  info->sourceMat = source;
  info->immutable = immutable;

  Material& copy = *info->mat;
  // A pooled copy still has its former properties. They are overwritten first, and the tint's
  // colour, shader and queue then go on top of the source's.
  copy.CopyPropertiesFrom(source);
  copy.setShader(source->shader());
  if (immutable) copy.SetColor(tint.property, tint.color);
  if (tint.isTransparent()) {
    if (tint.transparentShader) copy.setShader(tint.transparentShader);
    copy.setRenderQueue(tint.transparentQueue);
  }
  return info;
}

bool TintedMaterials::Unlist(const Ref<SharedMaterialInfo>& info) {
  const auto found = tables_.find(info->sourceMat->instanceId());
  if (found == tables_.end()) return false;
  MaterialInfoTable& table = found->second;
  if (info->immutable) {
    return std::erase_if(table.byColor, [&](const auto& entry) { return entry.second == info; });
  }
  // Falls back to the transparent copy; the check below then catches one from before a `Clear`
  // whose source has a new table by now.
  Ref<SharedMaterialInfo>& commonCopy = table.opaque == info ? table.opaque : table.transparent;
  if (commonCopy != info) return false;
  commonCopy = nullptr;
  return true;
}

}  // namespace kr
