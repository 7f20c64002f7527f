/*
 * Measures boxes by joining the bounds of renderers, objects or points, and refits a mesh's own
 * bounds.
 */
#include "rendering/util/bounds_utilities.h"

#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

Bounds BoundsUtilities::CalculateBounds(const Ref<GameObject>& object) {
  if (!object) return {};
  const std::vector<Ref<Renderer>> renderers = object->GetComponentsInChildren<Renderer>();
  if (renderers.empty()) return {};
  // Starts from a real box, as a default one at the origin would stretch the result: renderers
  // from x = 10 to 12 and 15 to 16 give 10 to 16, not 0 to 16.
  Bounds box = renderers.front()->bounds();
  for (const Ref<Renderer>& renderer : renderers) box.Encapsulate(renderer->bounds());
  return box;
}

Bounds BoundsUtilities::CalculateBounds(const ListRef<Ref<GameObject>>& objects) {
  if (!objects || objects->empty()) return {};
  Bounds box = CalculateBounds(objects[0]);
  for (int i = 1; i < objects->count(); ++i) box.Encapsulate(CalculateBounds(objects[i]));
  return box;
}

Bounds BoundsUtilities::EncapsulateMixMax(Bounds& box, const Bounds& other) {
  box.Encapsulate(other);
  return box;
}

Bounds BoundsUtilities::EncapsulateMixMax(Bounds& box, Vector3 point) {
  box.Encapsulate(point);
  return box;
}

Bounds BoundsUtilities::ReCalculateBounds(Mesh& mesh) {
  // A mesh without vertices keeps the bounds it has.
  if (mesh.vertexCount() > 0) mesh.RecalculateBounds();
  return mesh.bounds();
}

}  // namespace kr
