#pragma once

#include "base/service.h"
#include "platform/engine/rendering/commands/draw_list.h"
#include "platform/engine/rendering/commands/render_state_block.h"
#include "platform/engine/rendering/textures/render_texture.h"

namespace kr {

struct DrawLights;

/// Draws at once, into its current target and with its current matrices. Command buffers, passes
/// and immediate drawing all end here. A service; the device is not touched before it draws.
class Painter {
 public:
  /// What a nested piece of drawing saves and puts back.
  struct State {
    Ref<RenderTexture> color;  ///< Null for the screen.
    Ref<RenderTexture> depth;  ///< Null for the colour target's own.
    int mipLevel = 0;          ///< Of the colour target.
    std::optional<PixelRect> viewport;
    std::optional<PixelRect> scissor;
    Matrix4x4 view = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();
    bool invertCulling = false;  ///< Culls the other side of every triangle.
    float depthBias = 0;         ///< Added to each pass's own offset.
    float slopeDepthBias = 0;
  };

  Painter() { SetMatrices(state_.view, state_.projection); }

  const State& state() const { return state_; }
  void Restore(const State& state);

  Ref<RenderTexture> colorTarget() const { return RenderTexture::OrScreen(state_.color); }
  /// Also resets the viewport and the scissor. The level is not checked here.
  void SetTarget(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depth = nullptr,
                 int mipLevel = 0);
  void SetViewport(const PixelRect& viewport) { state_.viewport = viewport; }
  void SetScissor(const std::optional<PixelRect>& scissor) { state_.scissor = scissor; }
  void SetMatrices(const Matrix4x4& view, const Matrix4x4& projection);
  void SetInvertCulling(bool invert) { state_.invertCulling = invert; }
  void SetDepthBias(float bias, float slopeBias) {
    state_.depthBias = bias;
    state_.slopeDepthBias = slopeBias;
  }

  /// Inside the viewport. Clearing depth also sets the stencil, to 0 unless one is given.
  void Clear(bool clearDepth, bool clearColor, Color color, float depth = 1,
             std::optional<int> stencil = std::nullopt);

  /// Draws the item with a pass of `material`, or with each of them for -1. Anything that is
  /// missing or destroyed draws nothing. Only the lit shaders read the point and spot lights.
  void Draw(const DrawItem& item, const Material& material, int pass,
            const RenderStateBlock& overrides = {}, const DrawLights* lights = nullptr);

  /// The item's sub-mesh `instanceCount` times, which the pass tells apart by their numbers. A
  /// part of its indices may be given, counted from the sub-mesh's first.
  void DrawInstances(const DrawItem& item, const Material& material, int pass, int instanceCount,
                     std::optional<std::pair<int, int>> indices = std::nullopt);
  /// Vertices that the pass's vertex stage makes from their and their instance's numbers.
  void DrawProcedural(const DrawItem& item, const Material& material, int pass,
                      MeshTopology topology, int firstVertex, int vertexCount, int instanceCount);

  /// Covers the current viewport with the part `uv` of `source`, which the material reads as
  /// "_MainTex". Without a material it is copied.
  void Cover(const Ref<Texture>& source, const Ref<Material>& material = nullptr, int pass = -1,
             Rect uv = kWholeTexture);
  /// Covers `destination`, which stays the target.
  void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
            const Ref<Material>& material = nullptr, int pass = -1, Rect uv = kWholeTexture);

  static constexpr Rect kWholeTexture = {0, 0, 1, 1};

  /// From -1 to 1, showing the part `uv` of a texture.
  const Ref<Mesh>& fullScreenQuad(Rect uv = kWholeTexture);

 private:
  /// Makes the mipmaps of the colour target that is being left, if it asks for that.
  void Leave(const Ref<RenderTexture>& next);
  void DrawPass(const DrawItem& item, const Material& material, int pass,
                const RenderStateBlock& overrides, const DrawLights* lights);
  /// Binds the pass and its state, and has `issue` draw from the geometry that `geometryOf` gives
  /// once the pass is compiled; nothing is drawn without one.
  template <class Geometry, class Issue>
  void DrawWith(const DrawItem& item, const Material& material, int pass,
                const RenderStateBlock& overrides, const DrawLights* lights, Geometry geometryOf,
                Issue issue);
  /// Returns the viewport.
  PixelRect BindTarget();
  std::optional<PixelRect> ScissorFor(const DrawItem& item, const PixelRect& viewport) const;

  State state_;
  Matrix4x4 viewProjection_;
  Ref<Mesh> fullScreenQuad_;
  Ref<Mesh> partialQuad_;  ///< The last one that showed less or more than the whole texture.
  Rect partialUv_;
};

/// Reaches the painter, and puts its target and matrices back at the end of the scope.
class PainterScope {
 public:
  PainterScope() = default;
  PainterScope(const PainterScope&) = delete;
  PainterScope& operator=(const PainterScope&) = delete;
  ~PainterScope() { painter_.Restore(saved_); }

  Painter* operator->() const { return &painter_; }

 private:
  Painter& painter_ = Service<Painter>();
  Painter::State saved_ = painter_.state();
};

/// Rounded to whole pixels.
PixelRect ToPixels(Rect rect);

}  // namespace kr
