#pragma once

#include "base/delegate.h"
#include "platform/packages/text_mesh/layout/label_settings.h"

namespace kr::text_mesh {

/// How the markup around a character has it look.
struct Look {
  Ref<FontAsset> font;
  float size = 0;
  Color color;
  Emphasis emphasis = Emphasis::None;
  Color highlight{1, 1, 0, 0.25f};
  /// A place in `MarkedText::links`, or -1.
  int link = -1;
};

struct MarkedCharacter {
  char32_t codePoint = 0;
  /// The UTF-16 units of the source that it came from.
  int sourceIndex = 0;
  int sourceLength = 0;
  Look look;
  /// Set if a tag named a sprite.
  Ref<SpriteAsset> spriteAsset;
  int spriteIndex = -1;
};

struct MarkedText {
  /// Where a link's id stands in the source.
  struct Link {
    int idStart;
    int idLength;
    int hash;
  };

  std::vector<MarkedCharacter> characters;
  std::vector<Link> links;
  /// The look outside all tags.
  Look plain;
};

/// Asked, with the hash and the name, for the assets that markup names. Without an answer, a
/// loaded asset of that name serves.
struct AssetRequests {
  Func<int, String, Ref<FontAsset>> font;
  Func<int, String, Ref<SpriteAsset>> sprites;
  bool isAsking = false;
};

/// Reads the tags that docs/text-mesh.md lists. One that is unknown or malformed stays as text.
MarkedText ParseMarkup(const String& text, const LabelSettings& settings, Color color);

}  // namespace kr::text_mesh
