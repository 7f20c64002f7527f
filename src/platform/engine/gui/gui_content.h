#pragma once

#include "base/checks.h"
#include "platform/engine/rendering/textures/texture.h"

namespace kr {

/// What a label shows: a picture, a text, or the one beside the other.
class GuiContent : public Extends<GuiContent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.GuiContent", Module::Engine);

  GuiContent() = default;
  explicit GuiContent(String text) : text(std::move(text)) {}
  explicit GuiContent(Ref<Texture> image) : image(std::move(image)) {}
  GuiContent(String text, Ref<Texture> image) : text(std::move(text)), image(std::move(image)) {}
  GuiContent(String text, Ref<Texture> image, String tooltip)
      : text(std::move(text)), image(std::move(image)), tooltip(std::move(tooltip)) {}
  GuiContent(String text, String tooltip) : text(std::move(text)), tooltip(std::move(tooltip)) {}
  /// A copy, which may be changed without changing `other`.
  explicit GuiContent(const Ref<GuiContent>& other) {
    if (!other) ThrowArgumentNull("other");
    text = other->text;
    image = other->image;
    tooltip = other->tooltip;
  }

  /// Empty content, for a control that shows nothing; a new one each time, so nobody can change
  /// what another gets.
  static Ref<GuiContent> none() { return New<GuiContent>(); }

  String text = "";
  Ref<Texture> image;
  /// Shown while the pointer rests on the control.
  String tooltip = "";
};

}  // namespace kr
