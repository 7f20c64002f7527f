#include "platform/engine/rendering/commands/draw_sources.h"

#include "base/service.h"
#include "platform/engine/rendering/pipeline/render_loop.h"

namespace kr {

void DrawSources::AddForCameras(Source source) {
  Service<RenderLoop>().cameraSources.push_back(std::move(source));
}

void DrawSources::AddForOverlay(Source source) {
  Service<RenderLoop>().overlaySources.push_back(std::move(source));
}

}  // namespace kr
