#pragma once

#include <unordered_map>
#include <vector>

#include "base/ref.h"
#include "platform/engine/math/color.h"
#include "platform/engine/rendering/materials/property_id.h"

namespace kr {

class Material;
class Shader;

/// The copies of materials that tinted renderers share. A source material has a copy for each of up
/// to ten colours, and for all others one opaque and one transparent common copy, whose colour
/// comes from each renderer's property block. A copy that nobody holds is kept for reuse. A
/// service.
class TintedMaterials {
 public:
  static constexpr size_t kPerMaterialMaxColorCount = 10;

  struct SharedMaterialInfo : Object {
    Ref<Material> mat;
    Ref<Material> sourceMat;
    /// The colour key that it was last asked for with.
    uint32_t rgba = 0;
    int refCount = 0;
    /// True for a copy that has its colour in the material itself.
    bool immutable = false;
  };

  /// What a renderer asks for.
  struct Tint {
    /// A byte to each channel, red lowest.
    uint32_t colorKey() const;
    /// `colorKey`, or for a common copy one that only tells its transparency.
    uint32_t key() const;
    bool isTransparent() const { return colorKey() >> 24 < 255; }

    Color color;
    PropertyId property;
    bool forceCommon = false;
    Ref<Shader> transparentShader;
    int transparentQueue = 0;
  };

  Ref<SharedMaterialInfo> Acquire(const Ref<Material>& source, const Tint& tint);
  /// Logs a failure for a copy from before `Clear`.
  void Release(const Ref<SharedMaterialInfo>& info);
  /// Forgets the copies without destroying them.
  void Clear();

 private:
  struct MaterialInfoTable {
    std::unordered_map<uint32_t, Ref<SharedMaterialInfo>> byColor;
    Ref<SharedMaterialInfo> opaque;
    Ref<SharedMaterialInfo> transparent;
  };

  Ref<SharedMaterialInfo> Create(const Ref<Material>& source, const Tint& tint, bool immutable);
  bool Unlist(const Ref<SharedMaterialInfo>& info);

  /// By the source's instance id.
  std::unordered_map<int, MaterialInfoTable> tables_;
  std::vector<Ref<SharedMaterialInfo>> pool_;
};

}  // namespace kr
