/*
 * Builds sprite meshes and keeps the ones that renderers share, along with copies of their
 * materials. Engine sprites and atlas sprites are both reduced to a `SpriteShape`, from which one
 * function makes the mesh. Shared meshes and materials are made on first request and stay cached
 * in the service state until `Reset`.
 */
#include "framework/components/atlas/sprite_renderer_factory.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "base/service.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/meshes/mesh_records.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture.h"
#include "platform/engine/scene/engine_object.h"

namespace kr::dapple2d {
namespace {

constexpr Color32 kWhite = {255, 255, 255, 255};

struct Statics {
  bool debugMode = false;
  int blitCountPerFrame = 1;
  /// By sprite and flatness.
  std::map<std::tuple<int, bool>, Ref<Mesh>> meshes;
  /// By texture, source material and render queue.
  std::map<std::tuple<int, int, int>, Ref<Material>> materials;
  // Scratch space for `SetMeshColor`, kept so that recolouring need not allocate afresh each time.
  std::vector<Color32> colorList;
};

// One vertex as its bytes go to the mesh. Order and sizes must agree with `kAttributes`: 12 bytes
// of position, 4 of colour and 8 of texture coordinates make 24.
struct SpriteVertexLayout {
  Vector3 position;
  Color32 color;
  Vector2 uv;
};
static_assert(sizeof(SpriteVertexLayout) == 24);

constexpr VertexAttributeDescriptor kAttributes[] = {
    {VertexAttribute::Position, VertexFormat::Float32, 3},
    {VertexAttribute::Color, VertexFormat::UNorm8, 4},
    {VertexAttribute::Uv0, VertexFormat::Float32, 2},
};

/// What the two kinds of sprite have in common.
struct SpriteShape {
  // The spans borrow the sprite's arrays, so a shape must not outlive the call that it is made
  // for.
  std::span<const Vector2> vertices;
  std::span<const Vector2> uv;
  std::span<const uint16_t> triangles;
  /// The first of the two vertices of the top edge.
  int topEdge;
  /// How far back that edge lies when the sprite is flat.
  float flatDepth;
};

Ref<Mesh> MeshOf(const SpriteShape& shape, Color32 color, bool flatToXZ) {
  std::vector<SpriteVertexLayout> vertices;
  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    const Vector2 point = shape.vertices[i];
    vertices.push_back({{point.x, point.y, 0}, color, shape.uv[CheckIndex(i, shape.uv.size())]});
  }
  // Leaning back moves the top edge in z and leaves its y alone. Only quads are tilted, as
  // `topEdge` has no meaning for other outlines; those stay upright.
  if (flatToXZ && vertices.size() == 4) {
    vertices[shape.topEdge].position.z = shape.flatDepth;
    vertices[shape.topEdge + 1].position.z = shape.flatDepth;
  }

  const Ref<Mesh> mesh = New<Mesh>();
  mesh->SetVertexLayout(static_cast<int>(vertices.size()), kAttributes);
  mesh->SetVertexData(std::as_bytes(std::span(vertices)));
  mesh->SetIndexData(shape.triangles);
  return mesh;
}

template <class AnySprite>
Ref<Mesh> SharedMeshOf(const AnySprite& sprite, bool flatToXZ) {
  // A miss inserts a null entry, which the next line fills through the reference. The key holds
  // the sprite's id and not its shape, so a sprite rebuilt later still gets the mesh made first.
  Ref<Mesh>& mesh = Service<Statics>().meshes[{sprite.instanceId(), flatToXZ}];
  if (!mesh) mesh = SpriteRendererFactory::BuildMesh(sprite, kWhite, flatToXZ);
  return mesh;
}

}  // namespace

bool& SpriteRendererFactory::debugMode() {
  return Service<Statics>().debugMode;
}

int SpriteRendererFactory::blitCountPerFrame() {
  return Service<Statics>().blitCountPerFrame;
}

void SpriteRendererFactory::SetDSpriteBlitCountPreFrame(int count) {
  Service<Statics>().blitCountPerFrame = std::max(count, 1);
}

Ref<Mesh> SpriteRendererFactory::GetMesh(const kr::Sprite& sprite, bool flatToXZ) {
  return SharedMeshOf(sprite, flatToXZ);
}

Ref<Mesh> SpriteRendererFactory::GetMesh(const Sprite& sprite, bool flatToXZ) {
  return SharedMeshOf(sprite, flatToXZ);
}

Ref<Mesh> SpriteRendererFactory::BuildMesh(const kr::Sprite& sprite, Color32 color, bool flatToXZ) {
  // With the pivot at y = 50 and 100 pixels per unit, the top edge goes back by 1 unit. The 0
  // passed below takes the first two vertices of an engine sprite as its top edge.
  const float depth = 2 * sprite.pivot().y / sprite.pixelsPerUnit();
  return MeshOf({sprite.vertices(), sprite.uv(), sprite.triangles(), 0, depth}, color, flatToXZ);
}

Ref<Mesh> SpriteRendererFactory::BuildMesh(const Sprite& sprite, Color32 color, bool flatToXZ) {
  const float depth = 2 * sprite.pivot.y / sprite.pixelsPerUnit;
  const SpriteShape shape = {sprite.vertices.span(), sprite.uv.span(), sprite.triangles.span(), 2,
                             depth};
  const Ref<Mesh> mesh = MeshOf(shape, color, flatToXZ);
  // The outline is a second submesh that goes round the quad and closes at corner 0; the order 0,
  // 1, 2, 3 would cut across it. The switch is read while building, so cached meshes keep the look
  // they were made with.
  if (debugMode() && mesh->vertexCount() >= 4) {
    constexpr int kOutline[] = {0, 1, 3, 2, 0};
    mesh->setSubMeshCount(2);
    mesh->SetIndices(kOutline, MeshTopology::LineStrip, 1);
  }
  return mesh;
}

// Overwrites the colour of every vertex. Pass a mesh from `BuildMesh`, since one from `GetMesh`
// would change for all who share it.
void SpriteRendererFactory::SetMeshColor(Color32 color, Mesh& mesh) {
  std::vector<Color32>& colors = Service<Statics>().colorList;
  colors.assign(mesh.vertexCount(), color);
  mesh.SetColors(colors);
}

Ref<Material> SpriteRendererFactory::GetMaterial(const Ref<Texture>& texture,
                                                 const Ref<Material>& source, int renderQueue) {
  Ref<Material>& material =
      Service<Statics>().materials[{texture->instanceId(), source->instanceId(), renderQueue}];
  if (material) return material;

  // The copy leaves the queue and texture of `source` as they are. Shaders without "_MainTex" get
  // a material too, just without the texture.
  material = New<Material>(source);
  material->setRenderQueue(renderQueue);
  if (material->HasProperty("_MainTex")) material->setMainTexture(texture);
  return material;
}

void SpriteRendererFactory::Reset() {
  Statics& statics = Service<Statics>();
  // Clearing the maps alone would drop the references without destroying the objects. The next
  // request builds new ones.
  for (const auto& [key, material] : statics.materials) EngineObject::Destroy(material);
  for (const auto& [key, mesh] : statics.meshes) EngineObject::Destroy(mesh);
  statics.materials.clear();
  statics.meshes.clear();
}

}  // namespace kr::dapple2d
