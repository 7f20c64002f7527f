/*
 * Publishes a ground texture, its size and a world-to-local matrix as shader globals, together
 * with a brightness offset, a scale and a gradient. Update publishes them again each frame, so
 * moves and edits show without further calls. The globals hold one field at a time: with two
 * enabled, the last to publish wins. OnDisable resets the offset, scale and gradient and leaves
 * the other globals as they are.
 */
#include "rendering/scene/terrain_foliage_fx_field.h"

#include "base/members.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/application.h"

namespace kr {

namespace {

void PublishLook(float offset, float scale, Ref<Texture> gradient) {
  // White stands in when there is no gradient or it is turned off, so the global is not set to
  // null.
  if (!gradient) gradient = Texture2D::whiteTexture();
  PropertySheet& globals = Shader::globals();
  globals.SetFloat("_GlobalPlaneFieldValueOffset", offset);
  globals.SetFloat("_GlobalPlaneFieldValueScale", scale);
  globals.SetTexture("_GlobalGrassGradientTex", gradient);
}

}  // namespace

void TerrainFoliageFxField::Reflect(MemberTable& members) {
  members.Field<&TerrainFoliageFxField::fieldTex>("fieldTex");
  members.Field<&TerrainFoliageFxField::rendererTexName>("rendererTexName");
  members.Field<&TerrainFoliageFxField::fieldSize>("fieldSize");
  members.Field<&TerrainFoliageFxField::brightnessOffset>("brightnessOffset");
  members.Field<&TerrainFoliageFxField::brightnessTexValueScale>("brightnessTexValueScale");
  members.Field<&TerrainFoliageFxField::enableGrassGradient>("enableGrassGradient");
  members.Field<&TerrainFoliageFxField::grassGradientTex>("grassGradientTex");
}

void TerrainFoliageFxField::OnEnable() {
  if (!fieldTex) fieldTex = Texture2D::grayTexture();
  if (grassGradientTex) grassGradientTex->setWrapMode(TextureWrapMode::Clamp);
  Publish();
}

void TerrainFoliageFxField::Update() {
  if (Application::isEditor()) FollowPaintingPlane();
  Publish();
}

void TerrainFoliageFxField::OnDisable() {
  PublishLook(0, 0, nullptr);
}

// Overwrites the object's rotation and size, so edits to these do not last in the editor. The
// texture is replaced only if the renderer, its material and the named texture are all present.
void TerrainFoliageFxField::FollowPaintingPlane() {
  transform()->setLocalEulerAngles({0, 180, 0});
  fieldSize = kPlaneSize;
  const Ref<MeshRenderer> plane = GetComponent<MeshRenderer>();
  const Ref<Material> material = plane ? plane->sharedMaterial() : nullptr;
  if (const Ref<Texture> painted = material ? material->GetTexture(rendererTexName) : nullptr) {
    fieldTex = painted;
  }
}

void TerrainFoliageFxField::Publish() const {
  // Undoes the half turn about Y that FollowPaintingPlane gives the object. With no other turn or
  // scaling and the object at x = 5, world x = 7 becomes -2 by the object's own matrix and 2 after
  // this one.
  const Matrix4x4 halfTurn = Matrix4x4::Rotate(Quaternion::Euler(0, -180, 0));
  PropertySheet& globals = Shader::globals();
  globals.SetTexture("_GlobalTerrainFoliageFxFieldTex", fieldTex);
  globals.SetFloat("_GlobalPlaneFieldSize", fieldSize);
  globals.SetMatrix("_GlobalPlaneFieldWorldToLocalMatrix",
                    halfTurn * transform()->worldToLocalMatrix());
  PublishLook(brightnessOffset, brightnessTexValueScale,
              enableGrassGradient ? grassGradientTex : nullptr);
}

}  // namespace kr
