#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/array.h"
#include "framework/components/atlas/atlas.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/rendering/commands/render_context.h"

namespace kr {
class Camera;
class Material;
class Sprite;
}  // namespace kr

namespace kr::dapple2d {

class Atlas;

/// Packs the engine's sprites into square atlases, grouped by pack id. Packing only reserves a
/// place; the pictures are copied a few at a time, in order, whenever a frame begins to render.
class AtlasManager final : public Extends<AtlasManager> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Dapple2D.AtlasManager", Module::Game);

  /// Only `New` can make one.
  class Key {
    friend class AtlasManager;
    Key() = default;
  };
  AtlasManager(Key, int size);

  /// Clears and replaces the current manager, unless its atlases have that size already.
  static void New(int size);
  /// Clears the current manager and lets it go, so that the next `New` starts with no sprite
  /// packed: a name that comes back may stand for another picture.
  static void Drop();
  /// Null before the first `New` and after `Drop`.
  static Ref<AtlasManager> instance();
  /// What new atlases are filled with.
  static Color& clearColor();

  /// Releases the atlases. Sprites that were still waiting never become ready.
  void Clear();
  /// A name is packed once, whatever its texture or pack id. Null if it has not been.
  Ref<Sprite> GetSprite(const Ref<kr::Sprite>& uSprite) const;
  /// Null for a sprite that no atlas could hold.
  Ref<Sprite> PackToAtlas(const Ref<kr::Sprite>& uSprite, int packID);
  /// The edges are in the atlas's clip space, and `uvRect` is left, right, bottom and top too.
  /// Throws for a name that is packed already.
  void AddBlendQueue(const Ref<Atlas>& atlas, const Ref<kr::Sprite>& uSprite,
                     const Ref<Sprite>& dpSprite, float l, float r, float b, float t,
                     Vector4 uvRect);

 private:
  struct AtlasBlitRequest {
    Ref<Atlas> atlas;
    Ref<kr::Sprite> spriteToPack;
    Ref<Sprite> dpSprite;
    Vector4 spriteRect;
    Vector4 uvRect;
  };

  /// What the manager hears the frames begin through.
  static auto ListenerOf(AtlasManager* manager);

  Ref<Atlas> NewAtlas(int id);
  Ref<Atlas> GetLast(int id);
  void OnRenderingCallback(RenderContext context, Array<Ref<Camera>> cameras);
  void ClearAtlas();
  void BlitAtlas(int64_t limit);
  void Draw(const AtlasBlitRequest& request) const;

  int atlasSize_;
  std::map<int, std::vector<Ref<Atlas>>> atlases_;
  std::deque<AtlasBlitRequest> blitRequests_;
  std::vector<Ref<Atlas>> clearRequests_;
  std::unordered_map<std::string, Ref<Sprite>> packedSprites_;
  Ref<Material> material_;
};

}  // namespace kr::dapple2d
