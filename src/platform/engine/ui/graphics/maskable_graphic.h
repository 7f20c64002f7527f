#pragma once

#include "platform/engine/ui/events/ui_event.h"
#include "platform/engine/ui/graphics/graphic.h"

namespace kr {

/// A graphic that the masks above it clip. One that lies wholly outside them is culled: neither
/// rebuilt nor drawn. Clip rectangles are in the space of the root canvas.
class MaskableGraphic : public Extends<MaskableGraphic, Graphic> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.UI.MaskableGraphic", Module::EngineUI);
  static void Reflect(MemberTable& members);

  using CullEvent =
      NamedEvent<"Engine.UI.MaskableGraphic+CullEvent", Module::EngineUI, UIEvent<bool>>;

  /// What its canvas found out about it.
  struct Clipping {
    bool operator==(const Clipping&) const = default;

    std::optional<Rect> rect;
    Vector2 softness;
    Rect ownBounds;
  };

  bool maskable() const { return maskable_; }
  void setMaskable(bool maskable);

  Ref<Material> materialForRendering() override { return GetModifiedMaterial(material()); }
  /// The material to draw with in place of `base`. Clipping needs no other, so here it is `base`.
  virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& base) { return base; }
  /// Has `GetModifiedMaterial` asked again.
  virtual void RecalculateMasking() { SetMaterialDirty(); }
  /// Applies the masks again, which undoes direct calls of the three functions below.
  virtual void RecalculateClipping();

  /// Without a valid rectangle nothing is culled or clipped.
  virtual void Cull(Rect clipRect, bool validRect);
  virtual void SetClipRect(Rect clipRect, bool validRect);
  virtual void SetClipSoftness(Vector2 softness);

  /// For its canvas, every frame.
  void ApplyClipping(const Clipping& clipping);

  Ref<CullEvent> onCullStateChanged = New<CullEvent>();

 private:
  bool maskable_ = true;
  Clipping clipping_;
};

}  // namespace kr
