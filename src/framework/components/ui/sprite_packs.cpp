/*
 * Finds sprites and their materials by name in maps built from the groups. Find and GetSprite take
 * the same steps: turn down an empty key, have Index build the map if there is none yet, then look
 * the key up. The material lookups go through them, and so may be what sets off the indexing.
 */
#include "framework/components/ui/sprite_packs.h"

#include "base/members.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

/// `describe` gives the key and the value for an entry and its group's material.
template <class Value, class Group, class Describe>
std::unordered_map<String, Value> Index(Array<Ref<Group>> groups, Describe describe) {
  std::unordered_map<String, Value> index;
  if (!groups) return index;
  for (const Ref<Group> group : groups) {
    if (!group) {
      Log::Error("A sprite pack has an empty group.");
      continue;
    }
    // A group without an array of entries is passed over with no message, unlike a null group.
    if (!group->sprites) continue;
    for (const auto entry : group->sprites) {
      if (!entry) {
        Log::Error("A sprite pack has an empty entry.");
        continue;
      }
      auto described = describe(entry, group->mat);
      if (described.first.isNull()) {
        Log::Error("A sprite pack has an entry without a name.");
      } else if (const auto [at, isNew] = index.insert(std::move(described)); !isNew) {
        // `insert` keeps the entry that came first. The name is read from the map, since
        // `described` may have been moved from.
        Log::Error("A sprite pack has \"{}\" more than once.", at->first.text());
      }
    }
  }
  return index;
}

template <class Value>
Value Lookup(const std::unordered_map<String, Value>& index, const String& key) {
  const auto found = index.find(key);
  return found == index.end() ? Value() : found->second;
}

}  // namespace

void OrrerySpritePack::Reflect(MemberTable& members) {
  members.Field<&OrrerySpritePack::groups>("groups");
}

OrrerySpritePack::Entry OrrerySpritePack::Find(const String& name) {
  if (name.empty()) return {};
  // The empty map has to be there before Index runs: an error it logs may lead back here, and that
  // inner call then finds null instead of starting to index again without end.
  if (!spriteMap_) {
    spriteMap_.emplace();  // A log listener may ask again.
    spriteMap_ = Index<Entry>(groups, [](const Ref<Sprite>& sprite, const Ref<Material>& material) {
      return std::pair(sprite->name(), Entry{sprite, material});
    });
  }
  return Lookup(*spriteMap_, name);
}

void AdvancedOrrerySpritePack::Reflect(MemberTable& members) {
  members.Field<&AdvancedOrrerySpritePack::groups>("groups");
}

void AdvancedOrrerySpritePack::SingleSpriteInfo::Reflect(MemberTable& members) {
  members.Field<&SingleSpriteInfo::path>("path");
  members.Field<&SingleSpriteInfo::sprite>("sprite");
  members.Field<&SingleSpriteInfo::pos>("pos");
  members.Field<&SingleSpriteInfo::rotation>("rotation");
  members.Field<&SingleSpriteInfo::scale>("scale");
  members.Field<&SingleSpriteInfo::mat>("mat");
}

Ref<AdvancedOrrerySpritePack::SingleSpriteInfo> AdvancedOrrerySpritePack::GetSprite(
    const String& path) {
  using Info = Ref<SingleSpriteInfo>;
  if (path.empty()) return nullptr;
  if (!spriteMap_) {
    spriteMap_.emplace();  // A log listener may ask again.
    spriteMap_ = Index<Info>(groups, [](const Info& info, const Ref<Material>& material) {
      // This happens before the path is checked, so an entry that is left out gets the material as
      // well, and one object listed in two groups ends with the later group's.
      info->mat = material;
      return std::pair(info->path, info);
    });
  }
  return Lookup(*spriteMap_, path);
}

Ref<Material> AdvancedOrrerySpritePack::GetSpriteMat(const String& path) {
  const Ref<SingleSpriteInfo> info = GetSprite(path);
  return info ? info->mat : nullptr;
}

}  // namespace kr
