/*
 * Draws one frame each time the Render phase of the engine comes round: the cameras that stand
 * alone, each with its stack, and then the screen overlay. A camera drawn by hand goes through the
 * same RenderStack, which sets the current camera and output and resets both when it ends.
 * Cameras, listeners and overlay sources run guarded, so a failure in one leaves the rest of the
 * frame to go on. What was drawn to the screen is remembered in a flag until the next frame, which
 * decides by it whether to clear.
 */
#include "platform/engine/rendering/pipeline/render_loop.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/pipeline/camera_stack.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/textures/render_texture_pool.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/time.h"

namespace kr {

namespace {

/// Deep enough for whatever a canvas turns or pushes out of its plane.
constexpr float kOverlayDepth = 10000;

RenderContext CurrentContext() {
  return {Time::frameCount()};
}

bool StandsAlone(const Ref<Camera>& camera) {
  return CameraStack::RenderTypeOf(*camera) != CameraRenderType::Overlay;
}

// Whether the camera's own clear fills the whole screen. A viewport over half of it fails the
// test, as the other half would keep its old picture.
bool CoversScreen(const Ref<Camera>& camera) {
  return camera && !camera->targetTexture && camera->clearMode == CameraClearMode::SolidColor &&
         camera->rect == Rect{0, 0, 1, 1} && StandsAlone(camera);
}

// Draws the item once for each pass whose tag is among the forward tags, in pass order. A material
// without such a pass draws nothing.
void DrawOverlayItem(Painter& painter, const DrawItem& item) {
  const auto& tags = ShaderTagId::forwardTags();
  for (int pass = 0; pass < item.material->passCount(); ++pass) {
    const ShaderTagId tag = {item.material->shader()->definition().passes[pass].tag.value};
    if (std::ranges::count(tags, tag) > 0) painter.Draw(item, *item.material, pass, kIgnoreDepth);
  }
}

/// Its world is the screen's pixels, whatever the size of the target.
void PaintOverlay(Painter& painter, const DrawList& draws) {
  // On a 1920 by 1080 screen the point (960, 540) lands in the middle of the target, even of one
  // 512 wide.
  painter.SetMatrices(
      Matrix4x4::identity(),
      Matrix4x4::Ortho(0, Screen::width(), 0, Screen::height(), -kOverlayDepth, kOverlayDepth));
  for (const DrawItem& item : draws.items()) DrawOverlayItem(painter, item);
}

}  // namespace

RenderLoop::RenderLoop() {
  Engine::AddFrameHook(FramePhase::Render, [] { Service<RenderLoop>().RenderFrame(); });
}

void RenderLoop::AddOverlaySource(DrawSources::Source source) {
  overlaySources_.push_back(std::move(source));
}

void RenderLoop::RenderByHand(const Ref<Camera>& camera) {
  // The end of RenderStack sets the current camera and output to null, so a nested draw would take
  // them from the outer one.
  if (currentCamera_.object()) {
    throw InvalidOperationException("A camera cannot be drawn while another is being drawn.");
  }
  RenderStack(camera);
}

void RenderLoop::RenderFrame() {
  // A copy, so cameras that come or go while listeners run do not disturb the loop.
  const std::vector<Ref<Camera>> cameras = Camera::allCameras();
  Shader::globals().SetFloat("kr_Time", Time::time());
  RaiseGuarded(PipelineEvents::beginFrameRendering(), CurrentContext(),
               Array<Ref<Camera>>::Of(cameras));

  ClearScreenUnlessCovered(cameras);
  for (const Ref<Camera>& camera : cameras) {
    // Asked at each camera's turn, since a listener or an earlier camera may have disabled it
    // after the list was taken. Overlay cameras are drawn by the stack they belong to.
    if (camera->isActiveAndEnabled() && StandsAlone(camera)) Guarded([&] { RenderStack(camera); });
  }
  RaiseGuarded(PipelineEvents::endFrameRendering(), CurrentContext(),
               Array<Ref<Camera>>::Of(cameras));
  Guarded([&] { RenderOverlay(); });

  Service<Painter>().SetTarget(nullptr);
  Service<Culling>().EndFrame();
  Service<RenderTexturePool>().EndFrame();
  CurrentContext().Submit();
}

void RenderLoop::ClearScreenUnlessCovered(const std::vector<Ref<Camera>>& cameras) {
  // The exchange comes first, so the flag starts each frame as false even if no clear follows. If
  // one frame draws to the screen and the next two have no cameras or overlay, the first of those
  // clears and the second leaves the screen alone. The flag is set only after CanDraw has
  // succeeded, so the device is there.
  if (!std::exchange(screenInUse_, false) || std::ranges::any_of(cameras, CoversScreen)) return;
  const PainterScope painter;
  painter->SetTarget(nullptr);
  painter->Clear(true, true, Color::black());
}

void RenderLoop::RenderStack(const Ref<Camera>& base) {
  if (!CanDraw()) return;
  const PainterScope painter;
  Service<RenderTexturePool>().Hold();
  // Runs on a throw as well. A current camera left behind would make every later RenderByHand
  // throw.
  const ScopeExit finish = [&] {
    currentCamera_ = nullptr;
    currentOutput_ = nullptr;
    Service<RenderTexturePool>().LetGo();
  };

  CameraStack stack(base);
  // Once the base camera has gone, its output is still the stack's.
  const auto followOutput = [&] {
    if (base) currentOutput_ = base->targetTexture;
  };
  for (const Ref<Camera>& camera : stack.cameras()) {
    if (!stack.TakesTurn(camera)) continue;
    currentCamera_ = camera;
    followOutput();
    RaiseGuarded(PipelineEvents::beginCameraRendering(), CurrentContext(), camera);

    followOutput();  // A listener may have changed it.
    // No output means the screen. It counts as used even if the drawing below fails, as part of it
    // may have been done.
    screenInUse_ |= !currentOutput_;
    // Asked again because the listeners may have changed the answer. The end event is raised
    // either way, so the begin event above has its pair.
    if (stack.TakesTurn(camera)) Guarded([&] { stack.Render(CurrentContext(), camera); });
    // Passes bind targets of their own, so the stack's output is put back for what comes next.
    painter->SetTarget(currentOutput_);
    // The base camera's picture is the stack's, so it ends with the stack. An overlay's end comes
    // after the effects when no camera is left to draw after it.
    if (camera != stack.cameras().front()) {
      Guarded([&] { stack.EndIfLast(CurrentContext(), camera); });
      painter->SetTarget(currentOutput_);
      RaiseGuarded(PipelineEvents::endCameraRendering(), CurrentContext(), camera);
    }
  }

  // The loop leaves the last camera as the current one, but the finish belongs to the base. For a
  // base A with overlays B and C, the end events come in the order B, C, A.
  currentCamera_ = stack.cameras().front();
  followOutput();
  Guarded([&] { stack.Finish(CurrentContext()); });
  painter->SetTarget(currentOutput_);
  RaiseGuarded(PipelineEvents::endCameraRendering(), CurrentContext(), stack.cameras().front());
}

void RenderLoop::DrawOverlayOverTarget() {
  const DrawList draws = CollectOverlay();
  // The sources are asked before the device, so an empty overlay never brings one up.
  if (draws.items().empty() || !CanDraw()) return;
  const PainterScope painter;
  painter->Clear(false, false, {}, 1, 0);  // The stencil alone, for masks.
  PaintOverlay(Service<Painter>(), draws);
}

void RenderLoop::RenderOverlay() {
  // What is drawn over the screen, by the overlay or by anything else after the cameras, is not in
  // the world.
  RenderSettings::PublishNoFog();
  const DrawList draws = CollectOverlay();
  if (draws.items().empty() || !CanDraw()) return;

  // Has the next frame clear the screen unless a camera covers it, so the overlay does not linger
  // once its sources give nothing.
  screenInUse_ = true;
  const PainterScope painter;
  painter->SetTarget(nullptr);
  painter->Clear(true, false, {});  // For the stencil, which masks use.
  PaintOverlay(Service<Painter>(), draws);
}

DrawList RenderLoop::CollectOverlay() {
  DrawList draws;
  // Goes over a copy, so a source may add another while it runs; the new one is first called at
  // the next collection. Items that a source gave before it threw stay in the list.
  for (const auto& source : std::vector(overlaySources_)) Guarded([&] { source(draws); });
  return draws;
}

bool RenderLoop::CanDraw() {
  // A failure is final: once the flag is set, the device is not asked for again.
  if (!lacksDevice_) lacksDevice_ = !Guarded([] { Device::Get(); });
  return !lacksDevice_;
}

}  // namespace kr
