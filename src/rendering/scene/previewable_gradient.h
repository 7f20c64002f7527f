#pragma once

#include "platform/engine/math/gradient.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// For authoring: shows a gradient as a texture, and saves it as a picture.
class PreviewableGradient : public Extends<PreviewableGradient, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.PreviewableGradient", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Rebuilds the preview.
  void OnValueChanged();
  void Save() const;

  void Start() override { OnValueChanged(); }
  void OnDestroy() override { texture = nullptr; }

  Ref<Gradient> gradient = New<Gradient>(Color::black(), Color::white());
  Vector2Int textureSize = {256, 4};
  String directory;
  String filename;
  Vector2Int textureSizePreview = {256, 4};
  bool showAlpha = false;
  Ref<Texture2D> texture;
};

}  // namespace kr
