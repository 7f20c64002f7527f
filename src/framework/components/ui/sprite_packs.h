#pragma once

#include <optional>
#include <unordered_map>

#include "base/members.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/scene/scripted_behaviour.h"

// Both packs index their groups once, at the first lookup, and do not see later changes. A null
// group or entry, an entry without a name and a repeated name are logged and left out, and the
// entries after them are still indexed. An empty or unknown name finds null.

namespace kr {

/// Entries of a pack that share a material.
template <FixedName Name, class Entry>
class SpriteGroup : public Extends<SpriteGroup<Name, Entry>> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Framework);

  static void Reflect(MemberTable& members) {
    members.Field<&SpriteGroup::mat>("mat");
    members.Field<&SpriteGroup::sprites>("sprites");
  }

  Ref<Material> mat;
  Array<Ref<Entry>> sprites;
};

/// Sprites that are found by their own names.
class OrrerySpritePack : public Extends<OrrerySpritePack, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("OrrerySpritePack", Module::Framework);
  static void Reflect(MemberTable& members);
  using OrrerySpriteGroup = SpriteGroup<"OrrerySpritePack+OrrerySpriteGroup", Sprite>;

  Ref<Sprite> GetSprite(const String& spriteName) { return Find(spriteName).sprite; }
  Ref<Material> GetSpriteMat(const String& spriteName) { return Find(spriteName).material; }

  Array<Ref<OrrerySpriteGroup>> groups;

 private:
  struct Entry {
    Ref<Sprite> sprite;
    Ref<Material> material;
  };

  Entry Find(const String& name);

  std::optional<std::unordered_map<String, Entry>> spriteMap_;
};

/// Sprites with a placement, found by a path.
class AdvancedOrrerySpritePack : public Extends<AdvancedOrrerySpritePack, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AdvancedOrrerySpritePack", Module::Framework);
  static void Reflect(MemberTable& members);

  class SingleSpriteInfo : public Extends<SingleSpriteInfo> {
   public:
    static constexpr TypeDecl kType =
        DeclareClass("AdvancedOrrerySpritePack+SingleSpriteInfo", Module::Framework);
    static void Reflect(MemberTable& members);

    String path;
    Ref<Sprite> sprite;
    Vector3 pos;
    Quaternion rotation = {0, 0, 0, 0};
    Vector3 scale;
    Ref<Material> mat;  ///< Becomes its group's when the pack is indexed.
  };

  using OrrerySpriteGroup =
      SpriteGroup<"AdvancedOrrerySpritePack+OrrerySpriteGroup", SingleSpriteInfo>;

  Ref<SingleSpriteInfo> GetSprite(const String& path);
  bool HasSprite(const String& path) { return bool(GetSprite(path)); }
  Ref<Material> GetSpriteMat(const String& path);

  Array<Ref<OrrerySpriteGroup>> groups;

 private:
  std::optional<std::unordered_map<String, Ref<SingleSpriteInfo>>> spriteMap_;
};

}  // namespace kr
