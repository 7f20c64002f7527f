#pragma once

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/canvas/rect_transform.h"

namespace kr {

class Camera;
class Material;

/// The root of a piece of UI, which is drawn in the order of its hierarchy. A canvas inside another
/// takes its mode, camera and scale from the outermost. Disabling one hides all below it.
class Canvas : public Extends<Canvas, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Canvas", Module::Engine);
  static void Reflect(MemberTable& members);

  enum class RenderMode {
    Overlay,      ///< Over all cameras, covering the screen; world positions are screen pixels.
    CameraPlane,  ///< Before its camera, filling its view. An overlay while it has no camera.
    WorldSpace,   ///< Wherever its transform puts it.
  };
  friend constexpr TypeDecl DeclareType(RenderMode) {
    return DeclareEnum("Engine.Canvas+RenderMode", Module::Engine);
  }

  /// Mesh channels beyond position, colour and the first uv that a canvas's materials read.
  enum class ShaderChannels {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16
  };
  friend constexpr TypeDecl DeclareType(ShaderChannels) {
    return DeclareEnum("Engine.Canvas+ShaderChannels", Module::Engine, 31);
  }

  using RenderCallback = NamedDelegate<"Engine.Canvas+RenderCallback", Module::Engine, void()>;
  /// Raised in this order at the start of each update of the canvases.
  static RenderCallback& preWillRender();
  static RenderCallback& willRender();
  /// Lays out and rebuilds at once what would otherwise wait for the end of the frame.
  static void UpdateAll();
  /// What canvas geometry is drawn with when a part names no material of its own.
  static Ref<Material> defaultMaterial();
  /// The same, for sprites whose alpha comes from a texture of its own; the UI's shader reads
  /// that texture whenever a renderer has one, so both are the one material.
  static Ref<Material> splitAlphaMaterial() { return defaultMaterial(); }

  Ref<Canvas> rootCanvas();
  bool isRootCanvas() { return rootCanvas() == this; }

  RenderMode renderMode() { return rootCanvas()->renderMode_; }
  void setRenderMode(RenderMode mode);
  Ref<Camera> worldCamera() { return rootCanvas()->worldCamera_; }
  void setWorldCamera(const Ref<Camera>& camera);
  bool isOverlay();
  /// Screen pixels to a unit of the canvas.
  float scaleFactor() { return rootCanvas()->scaleFactor_; }
  void setScaleFactor(float factor);
  /// The size in pixels of what it covers: the screen or its camera's view.
  Vector2 pixelSize();
  /// The size in pixels of the display it is drawn on: the screen, or its camera's target.
  Vector2 renderingDisplaySize();

  /// Gives a root canvas that is not in world space the pose and size that its mode asks for.
  void FitToView();

  void OnAdded() override;
  void OnEnable() override;
  void OnDisable() override;

  /// A higher one is drawn later. An inner canvas uses its own only if it overrides the sorting.
  int sortingOrder = 0;
  bool overrideSorting = false;
  /// The band of the drawing order it lies in, before its order counts; an unknown name gives
  /// "Default".
  String sortingLayerName() const;
  void setSortingLayerName(const String& name);
  int sortingLayerId = 0;
  /// Whether an inner canvas that is sorted by itself snaps to pixels by its own say.
  bool overridePixelPerfect = false;
  /// Whether a canvas on the screen puts its vertices on whole pixels, so edges stay sharp; an
  /// inner canvas follows the outermost.
  bool pixelPerfect() { return overridePixelPerfect ? pixelPerfect_ : rootCanvas()->pixelPerfect_; }
  void setPixelPerfect(bool snap) { pixelPerfect_ = snap; }
  /// Where its layer comes among all that the canvases draw, from 0 at the back; -1 while it draws
  /// nothing of its own.
  int renderOrder();
  /// The place of its sorting layer in the drawing order of the layers.
  int sortingLayerValue() const;
  /// From the camera, for `CameraPlane`.
  float planeDistance = 100;
  /// A sprite with this many pixels to the unit is drawn at one canvas unit to the texel.
  float referencePixelsPerUnit = 100;
  /// Which display an overlay shows on. This host has only display 0, so the value is kept.
  int targetDisplay = 0;
  /// Kept for the materials: the canvas's meshes always carry every channel of a UI vertex.
  ShaderChannels extraShaderChannels = ShaderChannels::None;
  /// Kept; the canvases here sort by hierarchy alone, not by a grid.
  float sortingGridSize = 0.1f;

 private:
  RenderMode renderMode_ = RenderMode::Overlay;
  Ref<Camera> worldCamera_;
  float scaleFactor_ = 1;
  bool pixelPerfect_ = false;
};

}  // namespace kr
