#pragma once

#include "platform/engine/rendering/textures/texture.h"

namespace kr {

/// What a label shows: a picture, a text, or the one beside the other.
class GuiContent : public Extends<GuiContent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.GuiContent", Module::Engine);

  GuiContent() = default;
  GuiContent(String text, Ref<Texture> image) : text(std::move(text)), image(std::move(image)) {}

  String text = "";
  Ref<Texture> image;
};

}  // namespace kr
