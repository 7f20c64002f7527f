#pragma once

#include "base/type_of.h"
#include "platform/engine/math/color.h"

// The three ways in which a selectable can show its state.

namespace kr {

class Sprite;

enum class SelectionState { Normal, Hovered, Pressed, Selected, Disabled };

constexpr TypeDecl DeclareType(SelectionState) {
  return DeclareEnum("Engine.UI.SelectionState", Module::EngineUI, 4);
}

/// The tint for each state.
struct ColorBlock {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.UI.ColorBlock", Module::EngineUI);
  static ColorBlock standard() { return {}; }
  bool operator==(const ColorBlock&) const = default;

  Color normal = Color::white();
  Color hovered{0.95f, 0.95f, 0.95f, 1};
  Color pressed{0.75f, 0.75f, 0.75f, 1};
  Color selected{0.95f, 0.95f, 0.95f, 1};
  Color disabled{0.75f, 0.75f, 0.75f, 0.5f};
  /// In real seconds.
  float fadeDuration = 0.1f;
  /// Scales every tint, so that tints can reach beyond white.
  float colorMultiplier = 1;
};

/// The sprite for each state. The normal state, like one without a sprite, shows the image's own.
struct SpriteState {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Engine.UI.SpriteState", Module::EngineUI);
  static void Reflect(MemberTable& members);
  bool operator==(const SpriteState&) const = default;

  Ref<Sprite> hovered;
  Ref<Sprite> pressed;
  Ref<Sprite> selected;
  Ref<Sprite> disabled;
};

/// The trigger for each state, which goes to the animator on the same object as a message.
class AnimationTriggers : public Extends<AnimationTriggers> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.AnimationTriggers", Module::EngineUI);
  static void Reflect(MemberTable& members);

  String normal = "Normal";
  String hovered = "Hovered";
  String pressed = "Pressed";
  String selected = "Selected";
  String disabled = "Disabled";
};

}  // namespace kr
