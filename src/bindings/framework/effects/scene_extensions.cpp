#include "bindings/wrap/rows.h"
#include "framework/components/extensions/game_object_extension.h"
#include "framework/components/extensions/vector3_extensions.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

using ObjectRef = const Ref<GameObject>&;

void Describe(Wrap<GameObjectExtension>& w) {
  w.Extension<&GameObjectExtension::SetLocalPosition>("SetLocalPosition(gameObject, position)",
                                                      2436870512);
  w.Extension<&GameObjectExtension::SetLocalRotation>("SetLocalRotation(gameObject, rotation)",
                                                      3048668394);
  w.Extension<&GameObjectExtension::SetLocalScale>("SetLocalScale(gameObject, scale)", 1862076765);
  w.Extension<Overload<ObjectRef, ObjectRef>(&GameObjectExtension::SetParent)>(
      "SetParent(gameObject, parent)", 685621003);
  w.Extension<Overload<ObjectRef, const Ref<Transform>&>(&GameObjectExtension::SetParent)>(
      "SetParent(gameObject, parent)", 2445658320);
  w.Extension<&GameObjectExtension::SetLayer>("SetLayer(gameObject, layer)", 300273680);
  w.Extension<&GameObjectExtension::GetComponentOrAdd>("GetComponentOrAdd(gameObject, type)",
                                                       2703933093);
}

void Describe(Wrap<Vector3Extensions>& w) {
  w.Extension<&Vector3Extensions::Set>("Set(vector, values)", 155853563);
}

}  // namespace

void AddSceneExtensionRows(Rows& rows) {
  rows.Add<GameObjectExtension>(Describe);
  rows.Add<Vector3Extensions>(Describe);
}

}  // namespace kr
