#pragma once

#include "platform/engine/math/vector4.h"
#include "platform/engine/services/ui_callback.h"
#include "platform/engine/ui/canvas/canvas_element.h"
#include "platform/engine/ui/canvas/canvas_renderer.h"
#include "platform/engine/ui/canvas/ui_behaviour.h"
#include "platform/engine/ui/graphics/vertex_builder.h"

namespace kr {

class Camera;
class Canvas;

/// Something that a canvas draws and a pointer can hit. A derived class makes its triangles in
/// `FillMesh` and calls `SetVerticesDirty` when they should change; a new size does that by itself.
class Graphic : public Extends<Graphic, UIBehaviour, ICanvasElement> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.UI.Graphic", Module::EngineUI);
  static void Reflect(MemberTable& members);

  static Ref<Material> defaultMaterial();

  virtual Color color() const { return color_; }
  virtual void setColor(Color color) { SetMeshField(color_, color); }
  /// The default material unless another was set.
  virtual Ref<Material> material() const;
  virtual void setMaterial(const Ref<Material>& material);
  virtual Ref<Material> materialForRendering() { return material(); }
  /// White unless the material has a main texture.
  virtual Ref<Texture> mainTexture() const;
  virtual bool raycastTarget() const { return raycastTarget_; }
  virtual void setRaycastTarget(bool target) { raycastTarget_ = target; }

  /// The nearest enabled one, or null.
  Ref<Canvas> canvas() const;
  Ref<CanvasRenderer> canvasRenderer() const;
  /// The rectangle of its rect transform.
  Rect rect() const { return rectTransform()->rect(); }

  void SetAllDirty();
  void SetLayoutDirty() override;
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  void Rebuild(CanvasUpdateStage stage) override;

  /// Moves the renderer's tint, or its alpha alone, to a value over some real seconds.
  void FadeTint(Color tint, float duration);
  void FadeAlpha(float alpha, float duration);
  /// The same for the colour or the alpha of `tint` alone, or both; neither does nothing.
  void FadeTo(Color tint, float duration, bool useColor, bool useAlpha);

  /// Gives it the size of what it shows, where that has one; a plain graphic keeps its own.
  virtual void SetNativeSize() {}
  /// A point of its own space on the nearest pixel, if its canvas is pixel perfect.
  Vector2 PixelAdjustPoint(Vector2 point) const;
  /// Its rectangle with the corners on whole pixels the same way.
  Rect GetPixelAdjustedRect() const;
  /// Its place in the drawing order of all canvases, or -1 before it was first drawn.
  int depth() const { return canvasRenderer()->absoluteDepth(); }
  /// The rectangle that pointers hit: its own, less this at the left, bottom, right and top.
  /// Negative values widen it.
  Vector4 raycastPadding;
  /// Its rectangle less the padding.
  Rect raycastRect() const;

  /// The last word on a pointer inside its rectangle.
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Ref<Camera>& /*eventCamera*/) {
    return true;
  }

  /// For its canvas: its rectangle, widened by whatever it has drawn outside it.
  Rect drawnBounds() const;
  /// For its canvas, every frame: compares its surroundings with those it was built for.
  virtual void NoticeChanges(float canvasScale);

  void OnAdded() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

  UICallback<> onLayoutDirty;
  UICallback<> onVerticesDirty;
  UICallback<> onMaterialDirty;

 protected:
  /// Adds its triangles to an empty builder: here, its rectangle in its colour.
  virtual void FillMesh(VertexBuilder& mesh);
  /// What a rebuild does for whichever is dirty. The first also runs the object's mesh effects.
  virtual void UpdateGeometry();
  virtual void UpdateMaterial();
  void DropReferences() override;

  template <class T>
  void SetMeshField(T& field, const T& value) {
    if (Change(field, value)) SetVerticesDirty();
  }

 private:
  struct Fade {
    Color from;
    Color to;
    float start;
    float duration;
  };

  Color color_ = Color::white();
  Ref<Material> material_;
  bool raycastTarget_ = true;

  bool verticesDirty_ = false;
  bool materialDirty_ = false;
  Rect builtRect_;
  std::optional<Fade> fade_;
};

}  // namespace kr
