/*
 * Reserves places for sprites at once and copies their pictures later, while frames begin to
 * render. `PackToAtlas` finds a place through an `Atlas`, which calls back into `AddBlendQueue` to
 * record the name and queue the copy. Each frame first clears the new atlases and then works
 * through part of the queue. The current manager and the clear colour are kept in a service, and
 * only the current manager listens for frames.
 */
#include "framework/components/atlas/atlas_manager.h"

#include <utility>

#include "base/checks.h"
#include "base/exception.h"
#include "base/service.h"
#include "framework/components/atlas/atlas_shaders.h"
#include "framework/components/atlas/d_sprite_renderer.h"
#include "framework/components/atlas/sprite_renderer_factory.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/immediate_batch.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/engine_object.h"

namespace kr::dapple2d {
namespace {

constexpr int kCopyPass = 0;
constexpr int kDebugFillPass = 1;
/// Of a renderer's own material.
constexpr int kDebugPass = 2;

// The colour is kept outside the manager, so it outlasts `New` and `Drop`.
struct Statics {
  Ref<AtlasManager> instance;
  Color clearColor = {1, 1, 1, 0};
};

/// Both rectangles are given as left, right, bottom and top.
ImmediateBatch MakeQuad(Vector4 place, Vector4 uv) {
  ImmediateBatch quad;
  // Bit 0 of a corner means right and bit 1 means top, so 2 is the top left. The six corners make
  // two triangles that share the edge from top left to bottom right.
  for (const int corner : {0, 2, 1, 2, 3, 1}) {
    const bool right = corner & 1;
    const bool top = corner & 2;
    quad.setUv({right ? uv.y : uv.x, top ? uv.w : uv.z});
    quad.AddVertex({right ? place.y : place.x, top ? place.w : place.z, 0});
  }
  return quad;
}

void DSpriteDebug(RenderContext context) {
  const auto found = EngineObject::FindObjectsOfType(TypeOf<DSpriteRenderer>());
  if (found.length() == 0) return;

  const Ref<CommandBuffer> commands = CommandBufferPool::Get("DSpriteDebug");
  for (const Ref<EngineObject>& object : found) {
    const Ref<DSpriteRenderer> sprite = Cast<DSpriteRenderer>(object);
    // Pass indices start at 0, so a material needs at least three passes to have this one.
    if (sprite->meshRenderer && sprite->material && sprite->material->passCount() > kDebugPass) {
      commands->DrawRenderer(sprite->meshRenderer, sprite->material, 0, kDebugPass);
    }
  }
  context.ExecuteCommandBuffer(commands);
  CommandBufferPool::Release(commands);
  context.Submit();
}

}  // namespace

AtlasManager::AtlasManager(Key, int size) : atlasSize_(size) {
  // The library is added before the shader is looked up by name.
  Shader::AddLibrary(AtlasShaders());
  material_ = kr::New<Material>(Shader::Find("Hidden/AtlasPack"));
}

// `New` and `Drop` both build the listener here, so that the one removed matches the one added.
auto AtlasManager::ListenerOf(AtlasManager* manager) {
  return PipelineEvents::FrameEvent::Bind<&AtlasManager::OnRenderingCallback>(manager);
}

void AtlasManager::New(int size) {
  const Ref<AtlasManager>& current = Service<Statics>().instance;
  // A manager of the same size stays as it is, with its packed sprites and its queue.
  if (current && current->atlasSize_ == size) return;
  Drop();
  Service<Statics>().instance = kr::New<AtlasManager>(Key(), size);
  PipelineEvents::beginFrameRendering() += ListenerOf(Service<Statics>().instance.get());
}

void AtlasManager::Drop() {
  Ref<AtlasManager>& current = Service<Statics>().instance;
  if (!current) return;
  current->Clear();
  // The listener is built from the current manager, so it must be removed before the reference is
  // cleared.
  PipelineEvents::beginFrameRendering() -= ListenerOf(current.get());
  current = nullptr;
}

Ref<AtlasManager> AtlasManager::instance() {
  return Service<Statics>().instance;
}

// The reference lets callers assign the colour. It is read when an atlas is cleared, so a change
// also affects new atlases that still wait for that, but not those already filled.
Color& AtlasManager::clearColor() {
  return Service<Statics>().clearColor;
}

void AtlasManager::Clear() {
  for (const auto& [id, atlases] : atlases_) {
    for (const Ref<Atlas>& atlas : atlases) atlas->Release();
  }
  // The queues go along with the atlases, since their entries point at textures that have just
  // been handed back. The manager itself stays usable and goes on listening for frames.
  blitRequests_.clear();
  clearRequests_.clear();
  atlases_.clear();
  packedSprites_.clear();
}

Ref<Sprite> AtlasManager::GetSprite(const Ref<kr::Sprite>& uSprite) const {
  const auto found = packedSprites_.find(uSprite->name().text());
  return found == packedSprites_.end() ? nullptr : found->second;
}

Ref<Sprite> AtlasManager::PackToAtlas(const Ref<kr::Sprite>& uSprite, int packID) {
  Ref<Sprite> packed = GetSprite(uSprite);
  // Checking the size here keeps an oversized sprite from creating an atlas that it could not use.
  // It also means that the attempt in a new atlas below finds room.
  if (packed.get() || !Atlas::CouldHold(atlasSize_, atlasSize_, *uSprite)) return packed;
  // Only the newest atlas of the pack id is tried. Once it refuses a sprite, a new one takes over,
  // and gaps in older ones are not filled.
  if (!GetLast(packID)->Insert(uSprite, packed)) NewAtlas(packID)->Insert(uSprite, packed);
  return packed;
}

void AtlasManager::AddBlendQueue(const Ref<Atlas>& atlas, const Ref<kr::Sprite>& uSprite,
                                 const Ref<Sprite>& dpSprite, float l, float r, float b, float t,
                                 Vector4 uvRect) {
  if (!atlas) ThrowArgumentNull("atlas");
  if (!dpSprite) ThrowArgumentNull("dpSprite");
  const std::string name = uSprite->name().text();
  // The name is taken before the copy is queued, so a duplicate throws without adding a request.
  // From here on `GetSprite` returns the sprite, although its picture may not be there yet.
  if (!packedSprites_.emplace(name, dpSprite).second) {
    throw ArgumentException("A sprite of that name is packed already: " + name);
  }
  blitRequests_.push_back({atlas, uSprite, dpSprite, {l, r, b, t}, uvRect});
}

Ref<Atlas> AtlasManager::NewAtlas(int id) {
  const Ref<Atlas> atlas = kr::New<Atlas>(atlasSize_, atlasSize_, this);
  atlases_[id].push_back(atlas);
  // A texture from the pool may still hold an earlier picture, so it is cleared before anything is
  // copied into it.
  clearRequests_.push_back(atlas);
  return atlas;
}

Ref<Atlas> AtlasManager::GetLast(int id) {
  const auto found = atlases_.find(id);
  // An id enters the map together with its first atlas, so a list that is found here is not empty.
  return found == atlases_.end() ? NewAtlas(id) : found->second.back();
}

void AtlasManager::OnRenderingCallback(RenderContext context, Array<Ref<Camera>> /*cameras*/) {
  if (SpriteRendererFactory::debugMode()) DSpriteDebug(context);
  // Clearing comes first, because it would wipe out pictures copied earlier in the same frame.
  ClearAtlas();
  // A batch is one longer than its count, which games have tuned their counts to.
  const int64_t count = SpriteRendererFactory::blitCountPerFrame();
  // Counts of 0 and 1 both copy one picture, 5 copies up to 6, and a negative count copies none.
  BlitAtlas(count == 1 ? 1 : count + 1);
}

void AtlasManager::ClearAtlas() {
  for (const Ref<Atlas>& atlas : std::exchange(clearRequests_, {})) {
    if (!atlas->texture2D()) continue;
    const PainterScope painter;
    painter->SetTarget(atlas->texture2D());
    painter->Clear(false, true, clearColor());
  }
}

// Copies up to `limit` pictures, all into the texture of the first request. Order is kept, so a
// request for another atlas ends the batch. With a limit of 6 and three requests for one atlas
// ahead of one for the next, three are copied and the fourth waits for another frame.
void AtlasManager::BlitAtlas(int64_t limit) {
  if (blitRequests_.empty()) return;
  const Ref<RenderTexture> target = blitRequests_.front().atlas->texture2D();
  const PainterScope painter;
  if (target) painter->SetTarget(target);

  for (; limit > 0 && !blitRequests_.empty(); --limit) {
    if (blitRequests_.front().atlas->texture2D() != target) return;
    // The request is moved out first, because `pop_front` destroys the element. Requests for
    // released atlases are taken off the queue as well and count towards the limit.
    const AtlasBlitRequest request = std::move(blitRequests_.front());
    blitRequests_.pop_front();
    // A released atlas has no texture, and drawing would go to the screen.
    if (!target) continue;
    request.dpSprite->ready = true;
    Draw(request);
  }
}

void AtlasManager::Draw(const AtlasBlitRequest& request) const {
  const ImmediateBatch quad = MakeQuad(request.spriteRect, request.uvRect);
  // The debug fill is drawn before the picture, over the same area.
  if (SpriteRendererFactory::debugMode()) {
    quad.Draw(*material_, kDebugFillPass, ImmediateBatch::UnitSquare());
  }
  const Ref<Texture2D>& source = request.spriteToPack->texture();
  material_->setMainTexture(source);
  quad.Draw(*material_, kCopyPass, ImmediateBatch::UnitSquare());
  // Holding on to the source would keep it from being unloaded.
  material_->setMainTexture(nullptr);
}

}  // namespace kr::dapple2d
