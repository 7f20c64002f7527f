/*
 * Runs the canvas update before rendering and hands the sorted layers to the painter, for cameras
 * and for the overlay alike. An update raises the callbacks, fits the canvases, and then repeats
 * layout, collecting and rebuilding until nothing asks for more or the passes run out. Elements
 * wait in a queue that each pass empties. The renderers learn their places last, from the final
 * layers.
 */
#include "platform/engine/ui/canvas/canvas_updater.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "platform/engine/rendering/commands/draw_sources.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/log.h"
#include "platform/engine/ui/layout/layout_rebuilder.h"
#include "platform/engine/ui/text/font.h"

namespace kr {
namespace {

/// A font's atlas may move the glyphs of texts that were already built, which takes another pass.
constexpr int kMostPasses = 4;

/// Overlays lie over everything, and what one camera shows over what an earlier one did.
std::tuple<bool, float, int, int> OrderOf(const CanvasLayer& layer) {
  const Ref<Camera> camera = layer.root->isOverlay() ? nullptr : layer.root->worldCamera();
  const float depth = camera ? Math::Clamp(camera->depth, -Math::kInfinity, Math::kInfinity) : 0;
  // Compared from left to right; false sorts before true, which puts the overlays last and so on
  // top.
  return {layer.root->isOverlay(), depth, SortingLayer::ValueOf(layer.canvas->sortingLayerId),
          layer.canvas->sortingOrder};
}

}  // namespace

CanvasUpdater::CanvasUpdater() {
  Engine::AddFrameHook(FramePhase::PreRender, [this] { Update(); });
  DrawSources::AddForCameras([this](DrawList& draws) { painter_.Paint(layers(), draws); });
  DrawSources::AddForOverlay([this](DrawList& draws) { painter_.Paint(layers(), draws); });
}

void CanvasUpdater::Update() {
  // A callback may come back here through layers(); it then gets the list as it stands instead of
  // starting a nested update.
  if (std::exchange(updating_, true)) return;
  const ScopeExit finish = [this] { updating_ = false; };
  // Raised before any layout, so that what the callbacks change is still taken up by this update.
  RaiseGuarded(preWillRender);
  RaiseGuarded(willRender);

  for (const Ref<Canvas>& canvas : EnabledList<Canvas>::All()) canvas->FitToView();
  for (int pass = 0; pass < kMostPasses; ++pass) {
    LayoutRebuilder::RebuildPending();
    GatherLayers();
    RebuildQueued();
    // The fonts are asked first, so that elements enqueued by the announcement are seen by the
    // test of the queue. What is still queued after the last pass waits for the next update.
    if (!Font::AnnounceRebuiltTextures() && queue_.empty()) break;
  }
  // Once per update, not per pass: a second call with the same matrix would make hasMoved() false
  // again.
  NotePlaces();
}

const std::vector<CanvasLayer>& CanvasUpdater::layers() {
  if (hasNewContent_) Update();
  return layers_;
}

void CanvasUpdater::GatherLayers() {
  // Cleared before collecting, so that content noted meanwhile still leads to another update.
  hasNewContent_ = false;
  std::vector<CanvasLayer> layers;
  for (const Ref<Canvas>& canvas : EnabledList<Canvas>::All()) {
    if (canvas && canvas->isRootCanvas()) Guarded([&] { CollectLayers(canvas, layers); });
  }
  // Stable, so layers that rank alike keep the order in which they were collected.
  std::ranges::stable_sort(layers, {}, OrderOf);
  layers_ = std::move(layers);
  painter_.ForgetAllBut(layers_);
}

void CanvasUpdater::NotePlaces() {
  int depth = 0;
  for (const CanvasLayer& layer : layers_) {
    // With layers of three and two items, the second layer's first item gets absolute depth 3 and
    // relative depth 0.
    for (size_t i = 0; i < layer.items.size(); ++i) {
      const CanvasItem& item = layer.items[i];
      item.renderer->NotePlace(item.toCanvas, depth++, static_cast<int>(i), item.alpha);
    }
  }
}

void CanvasUpdater::RebuildQueued() {
  std::vector<std::pair<Handle, ICanvasElement*>> elements;
  // The queue is emptied and the marks are cleared before any step runs, so what a step enqueues
  // waits for the next pass.
  for (const Ref<ICanvasElement>& element : std::exchange(queue_, {})) {
    elements.emplace_back(element, element.get());
    elements.back().second->queued_ = false;
  }
  const auto forEach = [&](FunctionRef<void(ICanvasElement&)> step) {
    for (const auto& element : elements) {
      // Tested anew at every step, since an earlier step may have destroyed the element; the plain
      // pointer is used after this test.
      if (element.first) Guarded([&] { step(*element.second); });
    }
  };
  // Each step runs for all elements before the next one begins, so a later step can rely on the
  // earlier ones being done everywhere.
  forEach([](ICanvasElement& element) { element.Rebuild(CanvasUpdateStage::AfterLayout); });
  forEach([](ICanvasElement& element) { element.LayoutComplete(); });
  forEach([](ICanvasElement& element) { element.Rebuild(CanvasUpdateStage::Graphics); });
  forEach([](ICanvasElement& element) { element.Rebuild(CanvasUpdateStage::AfterGraphics); });
  forEach([](ICanvasElement& element) { element.GraphicUpdateComplete(); });
}

}  // namespace kr
