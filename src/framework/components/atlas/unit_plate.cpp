/*
 * Shows a unit's health plate with one quad mesh shared by all plates, while the values of each
 * unit go into its renderer's property block. `Awake` has to come first, since it finds the
 * renderer that `Init` and `SetValue` write to. `Init` sets the layout and colour, and `SetValue`
 * then updates the health vector alone.
 */
#include "framework/components/atlas/unit_plate.h"

#include "base/members.h"
#include "base/service.h"
#include "framework/components/materials/property_blocks.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/rendering/materials/property_id.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/services/time.h"

namespace kr::dapple2d {
namespace {

struct Statics {
  Ref<Mesh> plateMesh;
};

// Made on first use and kept in the service state, so later plates reuse it.
Ref<Mesh> GetPlateMesh() {
  Ref<Mesh>& mesh = Service<Statics>().plateMesh;
  if (mesh) return mesh;

  constexpr Vector3 kCorners[] = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
  constexpr Vector2 kUvs[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // Both triangles run clockwise with y up and share the edge between corners 1 and 2.
  constexpr uint16_t kTriangles[] = {0, 2, 1, 2, 3, 1};
  mesh = New<Mesh>();
  mesh->SetVertices(kCorners);
  mesh->SetUvs(0, kUvs);
  mesh->SetIndexData(kTriangles);
  return mesh;
}

void SetHealth(MaterialPropertyBlock& block, float hp, float shield, float whiteFlash) {
  static const PropertyId kHealth = "_Health";
  // The fourth component is the level time of this call. It stands still until the next call, so
  // it marks when the values were last set.
  block.SetVector(kHealth, {hp, shield, whiteFlash, Time::timeSinceLevelLoad()});
}

}  // namespace

void UnitPlate::Reflect(MemberTable& members) {
  members.Method<&UnitPlate::Init>("Init");
  members.Method<&UnitPlate::SetValue>("SetValue");
}

void UnitPlate::Awake() {
  meshRenderer_ = GetComponent<MeshRenderer>();
  GetComponent<MeshFilter>()->setSharedMesh(GetPlateMesh());
}

void UnitPlate::Init(float hp, float shield, float width, float yOffset, Color hpColor) {
  EditPropertyBlock(*meshRenderer_, [&](MaterialPropertyBlock& block) {
    block.SetVector("_Rect", {width, yOffset, 0, 0});
    block.SetColor("_HPColor", hpColor);
    // A new plate starts without a white flash.
    SetHealth(block, hp, shield, 0);
  });
}

void UnitPlate::SetValue(float hp, float shield, float whiteFlash) {
  EditPropertyBlock(*meshRenderer_, [&](MaterialPropertyBlock& block) {
    SetHealth(block, hp, shield, whiteFlash);
  });
}

}  // namespace kr::dapple2d
