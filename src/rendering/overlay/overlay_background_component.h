#pragma once

#include "platform/engine/rendering/components/renderer.h"

namespace kr {

/// Switches the overlay off when its scene goes, and demonstrates it.
class OverlayBackgroundComponent : public Extends<OverlayBackgroundComponent, Behaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.OverlayBackgroundComponent", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// The one that was enabled first.
  static Ref<OverlayBackgroundComponent>& instance();

  /// Lifts `renderers` while the path animation among the children plays, and then fades out.
  void Test();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool clearDepth = true;
  ListRef<Ref<Renderer>> renderers;
  float target = 0.5f;

 private:
  void FadeIn();
  void HoldThenFadeOut();
};

}  // namespace kr
