/*
 * Draws a base camera and then its overlays into one picture, and copies that picture to the
 * output after each of them. The base camera's turn picks the output, area and textures that later
 * turns reuse, so Render must be called in the order of the list, with Finish last. Two flags
 * bound the stack: begun_ lets overlays in, and ended_ shuts them out once the effects are drawn.
 * If the expected last camera drops out, the kept data and passes of the one before it let End run
 * the effects afterwards.
 */
#include "platform/engine/rendering/pipeline/camera_stack.h"

#include <algorithm>

#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/services/log.h"

namespace kr {

namespace {

// A camera without the component gets a new object with default settings on each call, so changes
// made to that object are lost.
Ref<PerCameraData> SettingsOf(const Camera& camera) {
  const Ref<PerCameraData> own = camera.GetComponent<PerCameraData>();
  return own ? own : New<PerCameraData>();
}

bool Decide(CameraOption option, bool pipelineSetting) {
  return option == CameraOption::UsePipelineSetting ? pipelineSetting : option == CameraOption::On;
}

bool ShowsDistortion(CullingResults results) {
  static const PropertyId kTag = "DistortedUvBuffer";
  const Ref<const VisibleSet> visible = Service<Culling>().Find(results);
  // Looks at what was culled for this camera, so a distorting object out of view does not switch
  // the distortion on.
  return std::ranges::any_of(visible->draws.items(), [](const DrawItem& item) {
    const Ref<Shader>& shader = item.material->shader();
    return shader && shader->FindPass(kTag) >= 0;
  });
}

}  // namespace

CameraStack::CameraStack(const Ref<Camera>& base)
    : cameras_{base}, baseSettings_(SettingsOf(*base)), baseWasOn_(base->isActiveAndEnabled()) {
  // A camera that is itself an overlay makes a stack of one when it is drawn as the base.
  if (baseSettings_->renderType != CameraRenderType::Base || !baseSettings_->cameraStack) return;
  // Those switched off now are listed too: one switched on before its turn still draws.
  for (const Ref<Camera>& camera : baseSettings_->cameraStack) {
    // The base is already in the list, so this also drops a base that lists itself. Entries A, B,
    // A give base, A, B.
    const bool isNew = std::ranges::find(cameras_, camera) == cameras_.end();
    if (camera && isNew && RenderTypeOf(*camera) == CameraRenderType::Overlay) {
      cameras_.push_back(camera);
    }
  }
}

CameraStack::~CameraStack() {
  // The textures are held until here because the capture actions in Finish still read the colour.
  RenderTexture::ReleaseTemporary(ownColor_);
  RenderTexture::ReleaseTemporary(ownDepth_);
}

CameraRenderType CameraStack::RenderTypeOf(const Camera& camera) {
  return SettingsOf(camera)->renderType;
}

bool CameraStack::TakesTurn(const Ref<Camera>& camera) const {
  if (!camera) return false;
  // A camera drawn by hand while it is off draws as it is.
  if (camera == cameras_.front()) return camera->isActiveAndEnabled() || !baseWasOn_;
  return begun_ && !ended_ && camera->isActiveAndEnabled();
}

void CameraStack::Render(RenderContext context, const Ref<Camera>& camera) {
  RaiseGuarded(Camera::hooks().preCull, camera);
  // Asked again after each round of listeners, since these may switch off or destroy the camera.
  if (!TakesTurn(camera)) return;
  // A listener may have given the base camera other settings; once it is gone, its last hold.
  if (const Ref<Camera>& base = cameras_.front()) baseSettings_ = SettingsOf(*base);
  RenderingData data = {Describe(camera)};
  if (camera == cameras_.front()) ChooseTargets(data.cameraData);
  if (area_.width <= 0 || area_.height <= 0) return;

  data.cameraData.targetDescriptor = descriptor_;
  data.cullResults = context.Cull(CullingParameters::For(camera));
  data.enableFxDistortion = ShowsDistortion(data.cullResults);
  context.SetupCameraProperties(camera);
  RenderSettings::Get().Publish(data.cullResults.visibleLights());
  // Comes before the preRender hooks, so that their listeners find the targets bound and cleared.
  PrepareTargets(data.cameraData);

  RaiseGuarded(Camera::hooks().preRender, camera);
  // Leaving here keeps unfinished_ of the camera before, so the stack can still be ended with its
  // passes.
  if (!TakesTurn(camera)) return;
  // Decided after the listeners have run, as they may switch later overlays on or off.
  const bool endsStack = IsLastToDraw(camera);
  std::vector<Ref<RenderPass>> passes =
      data.cameraData.renderer->Render(context, data, targets(), endsStack);
  unfinished_.reset();
  ended_ = endsStack;
  if (!endsStack) unfinished_ = {data, std::move(passes)};
  drawn_.push_back(camera);
  // Done before the postRender hooks, so that their listeners find this camera's drawing in the
  // output.
  CopyToOutput();
  camera->NoteDrawn();
  RaiseGuarded(Camera::hooks().postRender, camera);
}

void CameraStack::EndIfLast(RenderContext context, const Ref<Camera>& camera) {
  if (IsLastToDraw(camera)) End(context);
}

void CameraStack::Finish(RenderContext context) {
  End(context);
  // Of every camera of the stack, they get the whole picture, effects and all; what they draw
  // into it goes to the output too.
  bool captured = false;
  for (const Ref<Camera>& camera : drawn_) {
    // The |= does not short-circuit, so the remaining cameras' captures run even after one has
    // returned true.
    if (camera) captured |= CameraCapture::Run(*camera, targets().color);
  }
  if (captured) CopyToOutput();
}

// With base, A and B in the list and B switched off, A is the last. The answer means something
// only once the base has begun: before that TakesTurn refuses the overlays, and the base would
// look last.
bool CameraStack::IsLastToDraw(const Ref<Camera>& camera) const {
  const auto later = std::ranges::find(cameras_, camera);
  return later == cameras_.end() ||
         std::none_of(std::next(later), cameras_.end(),
                      [&](const Ref<Camera>& next) { return TakesTurn(next); });
}

void CameraStack::End(RenderContext context) {
  // Set even when nothing is left to finish, so no overlay can draw afterwards. Repeated calls do
  // no more, because unfinished_ is emptied below.
  ended_ = true;
  if (unfinished_ && unfinished_->data.cameraData.renderer) {
    unfinished_->data.cameraData.renderer->FinishStack(context, unfinished_->data, targets(),
                                                       unfinished_->passes);
    CopyToOutput();
  }
  unfinished_.reset();
}

CameraData CameraStack::Describe(const Ref<Camera>& camera) const {
  const Ref<PipelineAsset> pipeline = QualitySettings::activePipeline();
  const bool isFirst = camera == cameras_.front();
  const Ref<PerCameraData> settings = isFirst ? baseSettings_ : SettingsOf(*camera);
  const bool isBase = settings->renderType == CameraRenderType::Base;
  // Post-processing works on the stack's picture, so the camera that owns the picture switches it.
  const bool postProcesses = baseSettings_->renderPostProcessing;
  // The camera's depthTextureMode asks for depth on its own, even where the settings option is
  // off.
  const bool wantsDepth = Decide(settings->depthTextureOption, pipeline->requiresDepthTexture) ||
                          camera->depthTextureMode == DepthTextureMode::Depth;
  const bool wantsOpaque = Decide(settings->opaqueTextureOption, pipeline->requiresOpaqueTexture);
  // An overlay keeps its own matrices and renderer but takes the base's rectangle. Its requests
  // for high dynamic range and for depth or opaque textures are dropped, as the targets are
  // already chosen by then.
  return {
      .camera = camera,
      .renderer = settings->renderer(),
      .renderType = settings->renderType,
      .cameraType = camera->cameraType,
      .pixelRect = isFirst ? camera->pixelRect() : baseRect_,
      .viewMatrix = camera->worldToCameraMatrix(),
      .projectionMatrix = camera->projectionMatrix(),
      .clearDepth = settings->clearDepth,
      .isHdrEnabled = isBase && camera->allowHdr && pipeline->supportsHdr,
      .requiresDepthTexture = isBase && wantsDepth,
      .requiresOpaqueTexture = isBase && wantsOpaque,
      .postProcessEnabled = postProcesses && pipeline->supportsPostProcessing,
  };
}

void CameraStack::ChooseTargets(const CameraData& base) {
  // Set even if the area turns out empty; the overlays then take their turn but leave Render at
  // its area test.
  begun_ = true;
  baseRect_ = base.pixelRect;
  output_ = RenderTexture::OrScreen(base.camera->targetTexture);
  area_ = ToPixels(base.pixelRect);
  if (area_.width <= 0 || area_.height <= 0) return;

  // The render scale applies to a base camera without a target texture; a target texture is drawn
  // at its full size.
  const bool scales = base.renderType == CameraRenderType::Base && !base.camera->targetTexture;
  const int width =
      scales ? QualitySettings::activePipeline()->RenderWidthFor(area_.width) : area_.width;
  // Keeps the proportions: an area of 1920 by 1080 drawn 1280 wide becomes 1080 * 1280 / 1920 =
  // 720 high. The lower bound matters for flat areas, where the integer division can give 0.
  const int height = std::clamp(area_.height * width / area_.width, 1, kMaxTextureSize);
  const RenderTextureFormat format =
      base.isHdrEnabled ? RenderTextureFormat::DefaultHdr : output_->format();
  descriptor_ = {width, height, 24, format};

  const bool fillsOutput =
      width == area_.width && area_ == PixelRect{0, 0, output_->width(), output_->height()};
  const bool needsOwn = !fillsOutput || base.requiresDepthTexture || base.requiresOpaqueTexture ||
                        base.postProcessEnabled || base.isHdrEnabled ||
                        base.camera->forceIntoRenderTexture;
  // An output of depth format is drawn into directly, whatever else was asked for.
  if (!needsOwn || output_->format() == RenderTextureFormat::Depth) return;
  ownColor_ = RenderTexture::GetTemporary(width, height, 0, format);
  ownDepth_ = RenderTexture::GetTemporary(width, height, 24, RenderTextureFormat::Depth);
}

RenderTargetBinding CameraStack::targets() const {
  if (ownColor_) return {ownColor_, ownDepth_};
  return {RenderTargetKind::CameraTarget, RenderTargetKind::CameraTarget};
}

void CameraStack::PrepareTargets(const CameraData& data) const {
  Painter& painter = Service<Painter>();
  targets().Bind();
  // An overlay keeps the colours drawn so far and clears at most the depth, as its settings say.
  if (data.camera != cameras_.front()) return painter.Clear(data.clearDepth, false, {});

  const CameraClearMode mode = data.camera->clearMode;
  // The stack's own depth texture is cleared even in the mode Nothing, as it holds no depth from
  // the output.
  painter.Clear(mode != CameraClearMode::Nothing || ownDepth_, mode == CameraClearMode::SolidColor,
                data.camera->backgroundColor);
  // Without a solid colour the camera draws over what the output already shows, so that has to be
  // brought into the separate texture first.
  if (mode != CameraClearMode::SolidColor && ownColor_) FillFromOutput();
}

void CameraStack::FillFromOutput() const {
  const Vector2 texel = output_->texelSize();
  // The area as a fraction of the output: the right half of a 1920 by 1080 output, x 960 and width
  // 960, gives x 0.5 and width 0.5.
  const Rect part = {area_.x * texel.x, area_.y * texel.y, area_.width * texel.x,
                     area_.height * texel.y};
  const PainterScope painter;
  painter->SetMatrices(Matrix4x4::identity(), Matrix4x4::identity());
  painter->Draw({.mesh = Mesh::CreateQuad({-1, -1, 2, 2}, part), .texture = output_},
                *Material::Shared("Hidden/Blit"), 0, kIgnoreDepth);
}

void CameraStack::CopyToOutput() const {
  Painter& painter = Service<Painter>();
  if (!output_) return;
  // Bound even when there is nothing to copy, so that what draws next goes to the output and not
  // to a target left by a pass.
  painter.SetTarget(output_);
  if (!ownColor_) return;
  // Keeps the copy to the base camera's area, and stretches a scaled picture back to its size.
  painter.SetViewport(area_);
  painter.Cover(ownColor_);
}

}  // namespace kr
