#pragma once

#include "platform/engine/rendering/components/renderer.h"
#include "platform/packages/tweening/tween.h"

namespace kr {

class OverlayBackgroundRendererFeature;

/// Lifts chosen renderers above a backdrop that covers the scene, and fades that backdrop. It
/// works on the current renderer's feature; without one, reads give nothing and writes are dropped.
struct OverlayBackground {
  static constexpr TypeDecl kType =
      DeclareStaticClass("Korvalith.Rendering.OverlayBackground", Module::Rendering);
  static constexpr const char* kIntensityPropertyName = "_Intensity";
  static constexpr const char* kLayerName = "RenderFeature";
  static constexpr const char* kRenderingLayerName = "OverlayBackground";

  /// Gets its fade's `active`, and whether that fade has finished.
  using FadeCallback = Action<bool, bool>;

  static Ref<OverlayBackgroundRendererFeature> feature();

  static Ref<Material> overrideMaterial();
  static void setOverrideMaterial(const Ref<Material>& material);
  static float intensity();
  static void setIntensity(float intensity);

  /// The layer that registered objects move to; -1, and they stay, while no layer has its name.
  static int renderFeatureLayer();
  /// The rendering-layer mask that registered renderers get.
  static uint32_t overlayBackgroundMask();

  /// An object stands for every renderer in its hierarchy, inactive ones too; a null one is
  /// logged. A null list does nothing: it is also what a script's list of something else becomes.
  /// Null and destroyed entries are logged and skipped, and the rest of a list registered all the
  /// same.
  static void Register(const Ref<GameObject>& object);
  static void Register(const ListRef<Ref<Renderer>>& renderers);
  static void Register(const Ref<Renderer>& renderer);
  /// Gives the registered renderers the mask again.
  static void ReRegister();

  /// These put the layer and the mask back. A destroyed renderer is forgotten; null objects and
  /// entries are logged and skipped, and a null list does nothing.
  static void Deregister(const Ref<GameObject>& object);
  static void Deregister(const ListRef<Ref<Renderer>>& renderers);
  static void Deregister(const Ref<Renderer>& renderer);
  /// For all; they stay registered unless `clear`.
  static void Deregister(bool clear = true);

  /// Switches at once, and leaves a running fade alone. False without a feature.
  static bool Tween(float intensity, bool clearDepth, bool active);

  /// A fade of `during` seconds. An active one switches the feature on as it starts; another
  /// switches it off as it ends, and with `deregister` lets all renderers go. With `compele` a
  /// running fade jumps to its end first, as `AbandonFade` does, and the new callback hears of it
  /// with finished false. The interrupted fade's own callback is never called, and its end does
  /// nothing else either: the renderers of a fade-out cut short stay lifted until a later fade-out
  /// or `Deregister(true)` lets them go. Null without a feature.
  static Ref<tweening::Tween> Tween(float start, float target, float during, bool active,
                                    bool clearDepth, bool compele, bool deregister,
                                    const FadeCallback& completeCallback);
  /// These start from the current intensity, and what they leave out is true.
  static Ref<tweening::Tween> Tween(float target, float during, bool active, bool clearDepth,
                                    bool compele, bool deregister,
                                    const FadeCallback& completeCallback);
  static Ref<tweening::Tween> Tween(float target, float during, bool active, bool clearDepth,
                                    bool compele, const FadeCallback& completeCallback);
  static Ref<tweening::Tween> Tween(float target, float during, bool active, bool clearDepth,
                                    const FadeCallback& completeCallback);

  /// Jumps to the running fade's end value, without anything else that its end would do.
  static void AbandonFade();
};

}  // namespace kr
