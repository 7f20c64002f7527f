/*
 * Hands each source over to the service that will ask it: culling for the cameras' draws, the
 * render loop for the overlay.
 */
#include "platform/engine/rendering/commands/draw_sources.h"

#include "base/service.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/pipeline/render_loop.h"

namespace kr {

void DrawSources::AddForCameras(Source source) {
  Service<Culling>().AddSource(std::move(source));
}

void DrawSources::AddForOverlay(Source source) {
  Service<RenderLoop>().AddOverlaySource(std::move(source));
}

}  // namespace kr
