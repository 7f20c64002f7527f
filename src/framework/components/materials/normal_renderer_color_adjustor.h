#pragma once

#include <optional>
#include <vector>

#include "base/array.h"
#include "framework/components/materials/tinted_materials.h"
#include "platform/engine/math/color.h"
#include "platform/engine/rendering/materials/property_id.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

class Renderer;
class Shader;

namespace tweening {
class SingleTween;
}

/// Tints renderers without touching their material assets, by giving them shared copies. Being
/// enabled means that a change is waiting for the next late update.
class NormalRendererColorAdjustor : public Extends<NormalRendererColorAdjustor, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("NormalRendererColorAdjustor", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Forgets every shared copy; for when the scene's objects are gone.
  static void ResetAll();

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  /// Also switches the renderers off at exactly 0, and on again above it.
  void SetColorAlpha(float alphaTo);
  /// Takes effect with the next change.
  void SetColorParamName(const String& name) { colorNameId_ = name; }
  /// Replaces its earlier tween. No materials are made while it runs.
  Ref<tweening::SingleTween> TweenColor(Color endValue, float duration);

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override {
    GiveBackUnless([](int) { return false; });
  }

  /// Null stands for the object's own renderer.
  Array<Ref<Renderer>> renderers;
  /// Empty means "_Color".
  String colorName;
  int transparentRendererQueue = 3000;
  /// Null keeps each material's own.
  Ref<Shader> transparentShader;

 protected:
  void DropReferences() override;

 private:
  /// The copy that one of the renderers has.
  struct Slot {
    Ref<Renderer> renderer;
    Ref<TintedMaterials::SharedMaterialInfo> info;
    /// The colour property that it last wrote into the renderer's property block, if any.
    std::optional<PropertyId> blockColor;
  };

  bool DoSetColor(Color color);
  void TweenSetColor(Color color) { DoSetColor(color); }
  void CheckTween();
  void KillTween();
  void Apply(Slot& slot, const TintedMaterials::Tint& tint) const;
  /// Gives the renderers of all other slots their source material back.
  void GiveBackUnless(FunctionRef<bool(int index)> keep);

  PropertyId colorNameId_ = -1;
  std::vector<Slot> materials_;
  Ref<tweening::SingleTween> tweener_;
  Color color_ = Color::white();
};

}  // namespace kr
