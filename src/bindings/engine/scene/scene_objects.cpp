/*
 * Registers the scene types for scripts: objects and their comparison, game objects, components,
 * scripted behaviours, transforms, data assets and asynchronous operations. AddSceneRows starts it
 * all and gives most types a Describe overload that fills their Wrap. Templates supply what
 * several types share: existence and equality for engine objects and tracked references, lookups
 * and messages for game objects and components, and the mappings between spaces for transforms.
 * Game objects and components share one set of lookups because both answer sceneObject(), from
 * which each search or message starts.
 */
#include "bindings/library/list_family.h"
#include "bindings/wrap/trailing_defaults.h"
#include "platform/engine/assets/primitive_shapes.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/data_asset.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/scene/tracked_reference.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

using ObjectRef = const Ref<EngineObject>&;
using TransformRef = const Ref<Transform>&;
using Components = Array<Ref<Component>>;

/// The engine's null test and comparison, in which what is destroyed equals null.
template <class T>
void DescribeExistence(Wrap<T>& w) {
  // Two references that both pass the null test are compared directly; otherwise they are equal
  // only if both fail it. So a destroyed object equals null and also equals another destroyed
  // object, while a live one equals neither. Being static, kSame can be used inside the inequality
  // lambda without a capture.
  static constexpr auto kSame = [](const Ref<T>& left, const Ref<T>& right) {
    return left && right ? left == right : !left && !right;
  };
  w.Operator("op_Implicit(obj)", [](const Ref<T>& obj) { return obj != nullptr; });
  w.Operator("op_Equality(left, right)", kSame);
  w.Operator("op_Inequality(left, right)",
             [](const Ref<T>& left, const Ref<T>& right) { return !kSame(left, right); });
}

/// Identity is equality, as the comparison operators have it.
template <class T>
void DescribeEquality(Wrap<T>& w) {
  // Compares addresses, so Equals(null) is false for any object the method can be called on. The
  // operators differ from this: they count a destroyed object as equal to null.
  w.Method("Equals(other)",
           [](const T& self, const Ref<Object>& other) { return other.get() == &self; });
  w.Method("GetHashCode", [](const T& self) { return self.GetHashCode(); });
}

/// The tracked reference's own members beside its comparison.
void Describe(Wrap<TrackedReference>& w) {
  DescribeEquality(w);
  DescribeExistence(w);
}

void Describe(Wrap<EngineObject>& w) {
  // The next row binds Destroy by plain address with its delay, so this short form relies on the
  // delay having a default in C++.
  w.Static("Destroy(obj)", [](ObjectRef obj) { EngineObject::Destroy(obj); });
  w.Static<&EngineObject::Destroy>("Destroy(obj, delay)");
  w.Static<Overload<const Ref<EngineObject>&>(&EngineObject::DestroyImmediate)>(
      "DestroyImmediate(obj)");
  w.Static<&EngineObject::KeepAcrossScenes>("KeepAcrossScenes(obj)");
  // The template arguments are defaults for the last parameters, in order: nullptr for parent and
  // false for keepWorldPose. One row thus serves calls with one, two or three arguments.
  StaticWithDefaults<nullptr, false>(
      w, "Instantiate(original, parent, keepWorldPose)",
      [](ObjectRef original, TransformRef parent, bool keepWorldPose) {
        return EngineObject::Instantiate(original, parent, keepWorldPose);
      });
  // Only parent has a default here, so position and rotation must both be given. That keeps this
  // form apart from the one above, whose second argument is a parent.
  StaticWithDefaults<nullptr>(
      w, "Instantiate(original, position, rotation, parent)",
      [](ObjectRef original, Vector3 position, Quaternion rotation, TransformRef parent) {
        return EngineObject::Instantiate(original, position, rotation, parent);
      });
  w.Static<Overload<const Type&>(&EngineObject::FindObjectsOfType)>("FindObjectsOfType(type)");
  // Scripts have three names for the first active object of a type.
  constexpr auto kFindOne = [](const Type& type) { return EngineObject::FindObjectOfType(type); };
  w.Static("FindObjectOfType(type)", kFindOne);
  w.Static<Overload<const Ref<EngineObject>&, bool>(&EngineObject::DestroyImmediate)>(
      "DestroyImmediate(obj, allowDestroyingAssets)");
  w.Static<Overload<const Type&, bool>(&EngineObject::FindObjectsOfType)>(
      "FindObjectsOfType(type, includeInactive)");
  w.Static("FindObjectOfType(type, includeInactive)", [](const Type& type, bool includeInactive) {
    return EngineObject::FindObjectOfType(type, includeInactive);
  });
  w.Static("FindAnyObjectByType(type)", kFindOne);
  w.Static("FindFirstObjectByType(type)", kFindOne);
  // Copies an object and moves the copy into the given scene. The scene is checked first, so a
  // refused call leaves no stray copy behind.
  w.Static("Instantiate(original, scene)", [](ObjectRef original, Scene scene) {
    if (!scene.isLoaded()) throw ArgumentException("A copy can only go to a loaded scene.");
    const Ref<EngineObject> copy = EngineObject::Instantiate(original);
    const Ref<Component> part = Cast<Component>(copy);
    // If a component was copied, the game object that carries the copy is what has to move; if a
    // game object was copied, it moves itself. For anything else both casts give null, and the
    // copy is returned without a move.
    const Ref<GameObject> object = part ? part->gameObject() : Cast<GameObject>(copy);
    if (object) SceneManager::MoveToScene(object, scene);
    return copy;
  });
  w.Method<&EngineObject::ToString>("ToString");
  // The same getter serves this method and the instanceId property below, so both report the same
  // number.
  w.Method<&EngineObject::instanceId>("GetInstanceID");
  DescribeEquality(w);
  DescribeExistence(w);
  w.Property<&EngineObject::name, &EngineObject::setName>("name");
  w.Property<&EngineObject::instanceId>("instanceId");
  w.Property<&EngineObject::hideFlags, &EngineObject::setHideFlags>("hideFlags");
}

// Writes one family of lookup and message rows for a search scope. The strings one, all and
// message are the bare script names, to which For joins a parameter list. In every use here the
// number given to Named equals the count of names in its list, so change the two together.
template <class Owner, SearchScope Scope>
void DescribeRelatives(Wrap<Owner>& w, std::string_view one, std::string_view all,
                       std::string_view message) {
  w.Method(Named<1>("(type)").For(one), [](Owner& self, const Type& type) {
    return FindComponent(self.sceneObject(), type, Scope, false);
  });
  w.Method(Named<1>("(type)").For(all), [](Owner& self, const Type& type) {
    return Components::Of(FindComponents(self.sceneObject(), type, Scope, false));
  });
  // Searches that go beyond the object itself also get forms in which scripts decide about
  // inactive objects. For Self this block is not compiled, and DescribeLookups adds its own
  // list-filling row instead.
  if constexpr (Scope != SearchScope::Self) {
    w.Method(Named<2>("(type, includeInactive)").For(one),
             [](Owner& self, const Type& type, bool includeInactive) {
               return FindComponent(self.sceneObject(), type, Scope, includeInactive);
             });
    w.Method(Named<2>("(type, includeInactive)").For(all), [](Owner& self, const Type& type,
                                                              bool includeInactive) {
      return Components::Of(FindComponents(self.sceneObject(), type, Scope, includeInactive));
    });
    // Fills the caller's list, so that a search every frame makes no garbage.
    w.Method(
        Named<3>("(type, includeInactive, results)").For(all),
        [](Owner& self, const Type& type, bool includeInactive, List<Ref<Component>>& results) {
          // Emptied before the search, so the list ends up with this call's finds alone, and with
          // nothing when there are none.
          results.Clear();
          for (const auto& found :
               FindComponents(self.sceneObject(), type, Scope, includeInactive)) {
            results.Add(found);
          }
        });
  }
  // The three message rows share a name and differ in length. Without an argument, null is sent in
  // its place.
  w.Method(Named<1>("(method)").For(message), [](Owner& self, std::string_view method) {
    return self.sceneObject().SendMessage(method, nullptr, Scope);
  });
  w.Method(Named<2>("(method, argument)").For(message),
           [](Owner& self, std::string_view method, const Ref<Object>& argument) {
             return self.sceneObject().SendMessage(method, argument, Scope);
           });
  w.Method(
      Named<3>("(method, argument, requireReceiver)").For(message),
      [](Owner& self, std::string_view method, const Ref<Object>& argument, bool requireReceiver) {
        const GameObject& object = self.sceneObject();
        // SendRequiredMessage is used only when the script asks for a receiver; with false this is
        // the same call as the two-argument row.
        return requireReceiver ? object.SendRequiredMessage(method, argument, Scope)
                               : object.SendMessage(method, argument, Scope);
      });
}

/// The lookups and messages that scene objects and components share.
template <class Owner>
void DescribeLookups(Wrap<Owner>& w) {
  using enum SearchScope;
  // One call for each scope: the object itself, its children and its parents. The Children call,
  // for example, yields GetComponentInChildren, GetComponentsInChildren and SendMessageDown.
  DescribeRelatives<Owner, Self>(w, "GetComponent", "GetComponents", "SendMessage");
  DescribeRelatives<Owner, Children>(w, "GetComponentInChildren", "GetComponentsInChildren",
                                     "SendMessageDown");
  DescribeRelatives<Owner, Parents>(w, "GetComponentInParent", "GetComponentsInParent",
                                    "SendMessageUp");
  // Fills a list that the caller can use again. This row and TryGetComponent pass true for the
  // inactive flag.
  w.Method("GetComponents(type, results)",
           [](Owner& self, const Type& type, List<Ref<Component>>& results) {
             results.Clear();
             for (const auto& found : FindComponents(self.sceneObject(), type, Self, true))
               results.Add(found);
           });
  w.Method("TryGetComponent(type, found)",
           [](Owner& self, const Type& type, Out<Ref<Component>> found) {
             // Assigned whether or not anything was found, so after a failed try the caller holds
             // null and not an earlier value.
             found = FindComponent(self.sceneObject(), type, Self, true);
             return *found != nullptr;
           });
  w.Method("CompareTag(tag)",
           [](Owner& self, std::string_view tag) { return self.sceneObject().CompareTag(tag); });
}

/// A scene object of a stock shape, named after it and drawn with the default lit material.
Ref<GameObject> CreatePrimitive(PrimitiveShape shape) {
  // Indexed by the numeric value of the shape, so the order must match PrimitiveShape: value 3
  // gives "Cube". A shape added to the enum needs a name here, as an index above 5 would read past
  // the end.
  static constexpr const char* kNames[] = {"Sphere", "Capsule", "Cylinder",
                                           "Cube",   "Plane",   "Quad"};
  const ShapeGeometry geometry = BuildShape(shape);
  const String name = kNames[static_cast<int>(shape)];
  const Ref<Mesh> mesh = New<Mesh>();
  mesh->setName(name);
  mesh->SetVertices(geometry.positions);
  mesh->SetNormals(geometry.normals);
  mesh->SetUvs(0, geometry.uvs);
  mesh->SetTriangles(geometry.triangles);
  // Comes last because tangents are worked out from the normals and texture coordinates set above.
  mesh->RecalculateTangents();

  const Ref<GameObject> object = GameObject::Create(name);
  object->AddComponent<MeshFilter>()->setSharedMesh(mesh);
  // The mesh is built anew for each primitive, while the material is asked for by a common name.
  // Changing the shared material therefore concerns every object drawn with it.
  object->AddComponent<MeshRenderer>()->setSharedMaterial(Material::Shared("Lit"));
  return object;
}

// Rows for GameObject. The lookups come from DescribeLookups; what is added here is creation,
// finding by path or tag, component indices, and the object's own state.
void Describe(Wrap<GameObject>& w) {
  w.Static<&CreatePrimitive>("CreatePrimitive(shape)");
  w.Static("Create(name)", [](const String& name) { return GameObject::Create(name); });
  w.Static<&GameObject::Create>("Create(name, transformType)");
  w.Static<&GameObject::Find>("Find(path)");
  w.Static<&GameObject::FindWithTag>("FindWithTag(tag)");
  w.Static<&GameObject::FindAllWithTag>("FindGameObjectsWithTag(tag)");
  // AddComponent is also a template, as CreatePrimitive uses it, so a lambda makes the call with a
  // Type and avoids taking an ambiguous address.
  w.Method("AddComponent(type)",
           [](GameObject& self, const Type& type) { return self.AddComponent(type); });
  DescribeLookups(w);
  w.Method<&GameObject::SetActive>("SetActive(active)");
  w.Method("GetComponent(typeName)",
           [](GameObject& self, std::string_view typeName) -> Ref<Component> {
             // A name that matches no type gives null, the same answer as a known type the object
             // does not have. Scripts cannot tell the two cases apart.
             const Type* type = Type::Find(typeName);
             return type ? FindComponent(self, *type, SearchScope::Self, true) : nullptr;
           });
  w.Method<&GameObject::GetComponentAtIndex>("GetComponentAtIndex(index)");
  w.Method<&GameObject::GetComponentIndex>("GetComponentIndex(component)");
  w.Method<&GameObject::componentCount>("GetComponentCount");
  w.Property<&GameObject::transform>("transform");
  w.Property<&GameObject::activeSelf>("activeSelf");
  w.Property<&GameObject::activeInHierarchy>("activeInHierarchy");
  w.Property<&GameObject::layer, &GameObject::setLayer>("layer");
  w.Property<&GameObject::tag, &GameObject::setTag>("tag");
  w.Property<&GameObject::isStatic, &GameObject::setStatic>("isStatic");
  w.Property<&GameObject::scene>("scene");
  w.Property("gameObject", [](GameObject& self) {
    // Returning self would work without touching the object's state, so the check that it is still
    // alive has to be made explicitly.
    self.RequireAlive();
    return Ref<GameObject>(&self);
  });
  // Every object is seen by every camera: scenes carry no masks of their own here.
  w.Property("sceneCullingMask", [](const GameObject& self) {
    // The mask has all 64 bits set and does not depend on the object. This check alone makes the
    // property care whether the object still exists.
    self.RequireAlive();
    return ~uint64_t{0};
  });
}

// Rows for Component. Lookups and messages run on the game object that carries it, so they give
// the same results as when asked of that object.
void Describe(Wrap<Component>& w) {
  w.Constructor<>();
  DescribeLookups(w);
  w.Method("GetComponentIndex", [](const Component& self) {
    // The method is const, but GetComponentIndex wants a Ref to a non-const component. The cast
    // serves only to build that reference.
    return self.sceneObject().GetComponentIndex(Ref<Component>(const_cast<Component*>(&self)));
  });
  w.Property<&Component::gameObject>("gameObject");
  w.Property<&Component::transform>("transform");
  w.Property<&Component::tag, &Component::setTag>("tag");
}

void Describe(Wrap<Behaviour>& w) {
  w.Constructor<>();
  w.Property<&Behaviour::enabled, &Behaviour::setEnabled>("enabled");
  w.Property<&Behaviour::isActiveAndEnabled>("isActiveAndEnabled");
}

// Rows for routines and delayed calls. Both are started by method name; a routine can be stopped
// by name or by its handle, and the argument's type picks between the two StopRoutine overloads.
void Describe(Wrap<ScriptedBehaviour>& w) {
  w.Constructor<>();
  w.Method<Overload<std::string_view>(&ScriptedBehaviour::StartRoutine)>("StartRoutine(method)");
  w.Method<Overload<std::string_view, const Ref<Object>&>(&ScriptedBehaviour::StartRoutine)>(
      "StartRoutine(method, argument)");
  w.Method<Overload<std::string_view>(&ScriptedBehaviour::StopRoutine)>("StopRoutine(method)");
  w.Method<Overload<const Ref<RoutineHandle>&>(&ScriptedBehaviour::StopRoutine)>(
      "StopRoutine(routine)");
  w.Method<&ScriptedBehaviour::StopAllRoutines>("StopAllRoutines");
  w.Method<&ScriptedBehaviour::CallLater>("CallLater(method, delay)");
  w.Method<&ScriptedBehaviour::CallRepeatedly>("CallRepeatedly(method, delay, interval)");
  w.Method<Overload<std::string_view>(&ScriptedBehaviour::HasPendingCall)>(
      "HasPendingCall(method)");
  w.Method<Overload<>(&ScriptedBehaviour::HasPendingCall)>("HasPendingCall");
  w.Method<&ScriptedBehaviour::CancelCall>("CancelCall(method)");
  w.Method<&ScriptedBehaviour::CancelAllCalls>("CancelAllCalls");
  // Static and open to any value: ValueText turns the message into text before it is logged as an
  // ordinary entry.
  w.Static("print(message)",
           [](const Ref<Object>& message) { Log::Write(LogType::Log, ValueText(message)); });
  w.AutoProperty<&ScriptedBehaviour::useGuiLayout>("useGUILayout");
}

/// A mapping between the local and the world space, of a vector or of its three numbers, and in
/// place over an array of them.
template <auto Map>
void DescribeMapping(Wrap<Transform>& w, Named<1> one, std::string_view many) {
  // One mapping gives three rows. For TransformPoint they are TransformPoint(point),
  // TransformPoint(x, y, z) and TransformPoints(vectors); one.name supplies the name for the
  // second.
  w.Method<Map>(one);
  w.Method(Named<3>("(x, y, z)").For(one.name), [](Transform& self, float x, float y, float z) {
    return (self.*Map)({x, y, z});
  });
  w.Method(Named<1>("(vectors)").For(many), [](Transform& self, const Array<Vector3>& vectors) {
    // Each element is replaced by its own mapped value, so the script's array is overwritten and
    // nothing is returned. A caller that still needs the old vectors must copy them first.
    for (Vector3& each : vectors.span()) each = (self.*Map)(each);
  });
}

// Rows for Transform. Many C++ functions here are overloaded or have defaults, so the full forms
// name their parameter types and the short forms are lambdas that leave out the space or the up
// direction.
void Describe(Wrap<Transform>& w) {
  w.Method<&Transform::SetPositionAndRotation>("SetPositionAndRotation(position, rotation)");
  w.Method<&Transform::SetLocalPositionAndRotation>(
      "SetLocalPositionAndRotation(position, rotation)");
  w.Method("GetPositionAndRotation(position, rotation)",
           [](Transform& self, Out<Vector3> position, Out<Quaternion> rotation) {
             // The script's two out variables are passed on by reference, and the method writes
             // both in a single call.
             self.GetPositionAndRotation(*position, *rotation);
           });
  DescribeMapping<&Transform::TransformPoint>(w, "TransformPoint(point)", "TransformPoints");
  DescribeMapping<&Transform::InverseTransformPoint>(w, "InverseTransformPoint(point)",
                                                     "InverseTransformPoints");
  DescribeMapping<&Transform::TransformVector>(w, "TransformVector(vector)", "TransformVectors");
  DescribeMapping<&Transform::InverseTransformVector>(w, "InverseTransformVector(vector)",
                                                      "InverseTransformVectors");
  DescribeMapping<&Transform::TransformDirection>(w, "TransformDirection(direction)",
                                                  "TransformDirections");
  DescribeMapping<&Transform::InverseTransformDirection>(w, "InverseTransformDirection(direction)",
                                                         "InverseTransformDirections");
  w.Method<Overload<const Vector3&, Space>(&Transform::Translate)>("Translate(offset, space)");
  w.Method<Overload<const Vector3&, const Ref<Transform>&>(&Transform::Translate)>(
      "Translate(offset, relativeTo)");
  w.Method("Translate(x, y, z)", [](Transform& self, float x, float y, float z) {
    self.Translate({x, y, z});
  });
  w.Method("Translate(x, y, z, space)",
           [](Transform& self, float x, float y, float z, Space space) {
             self.Translate({x, y, z}, space);
           });
  w.Method("Translate(x, y, z, relativeTo)",
           [](Transform& self, float x, float y, float z, TransformRef relativeTo) {
             self.Translate({x, y, z}, relativeTo);
           });
  // Rotate(eulerAngles, space) and Rotate(axis, degrees) both take two arguments; the second, a
  // Space or a number, decides whether the vector is read as angles or as an axis.
  w.Method<Overload<const Vector3&, Space>(&Transform::Rotate)>("Rotate(eulerAngles, space)");
  w.Method<Overload<const Vector3&, float, Space>(&Transform::Rotate)>(
      "Rotate(axis, degrees, space)");
  w.Method("Rotate(x, y, z)", [](Transform& self, float x, float y, float z) {
    self.Rotate({x, y, z});
  });
  w.Method("Rotate(x, y, z, space)", [](Transform& self, float x, float y, float z, Space space) {
    self.Rotate({x, y, z}, space);
  });
  w.Method<&Transform::RotateAround>("RotateAround(point, axis, degrees)");
  w.Method("Translate(offset)", [](Transform& self, Vector3 offset) { self.Translate(offset); });
  w.Method("Rotate(eulerAngles)",
           [](Transform& self, Vector3 eulerAngles) { self.Rotate(eulerAngles); });
  w.Method("Rotate(axis, degrees)",
           [](Transform& self, Vector3 axis, float degrees) { self.Rotate(axis, degrees); });
  // Scripts have two LookAt(target) rows, for a point and for a transform. In C++ the second is
  // called LookAtTransform, so the rows for transforms must point there.
  w.Method("LookAt(target)", [](Transform& self, Vector3 target) { self.LookAt(target); });
  w.Method<&Transform::LookAt>("LookAt(target, worldUp)");
  w.Method("LookAt(target)",
           [](Transform& self, TransformRef target) { self.LookAtTransform(target); });
  w.Method<&Transform::LookAtTransform>("LookAt(target, worldUp)");
  // setParent and SetParent are two different functions that differ in the case of one letter. The
  // first also serves as the setter of the parent property; the second takes the keepWorldPose
  // flag.
  w.Method<&Transform::setParent>("SetParent(parent)");
  w.Method<&Transform::SetParent>("SetParent(parent, keepWorldPose)");
  w.Method<&Transform::IsChildOf>("IsChildOf(ancestor)");
  w.Method<&Transform::GetChild>("GetChild(index)");
  w.Method<&Transform::Find>("Find(path)");
  w.Method<&Transform::DetachChildren>("DetachChildren");
  w.Method<&Transform::SetAsFirstSibling>("SetAsFirstSibling");
  w.Method<&Transform::SetAsLastSibling>("SetAsLastSibling");
  w.Method<&Transform::siblingIndex>("GetSiblingIndex");
  w.Method<&Transform::setSiblingIndex>("SetSiblingIndex(index)");
  w.Method("GetLocalPositionAndRotation(position, rotation)",
           [](Transform& self, Out<Vector3> position, Out<Quaternion> rotation) {
             self.GetLocalPositionAndRotation(*position, *rotation);
           });
  w.Property<&Transform::localPosition, &Transform::setLocalPosition>("localPosition");
  w.Property<&Transform::localRotation, &Transform::setLocalRotation>("localRotation");
  w.Property<&Transform::localEulerAngles, &Transform::setLocalEulerAngles>("localEulerAngles");
  w.Property<&Transform::localScale, &Transform::setLocalScale>("localScale");
  w.Property<&Transform::position, &Transform::setPosition>("position");
  w.Property<&Transform::rotation, &Transform::setRotation>("rotation");
  w.Property<&Transform::eulerAngles, &Transform::setEulerAngles>("eulerAngles");
  // worldScale and lossyScale read the same value, and neither can be written; scripts change size
  // through localScale.
  w.Property<&Transform::worldScale>("worldScale");
  w.Property<&Transform::worldScale>("lossyScale");
  w.Property<&Transform::right, &Transform::setRight>("right");
  w.Property<&Transform::up, &Transform::setUp>("up");
  w.Property<&Transform::forward, &Transform::setForward>("forward");
  w.Property<&Transform::localToWorldMatrix>("localToWorldMatrix");
  w.Property<&Transform::worldToLocalMatrix>("worldToLocalMatrix");
  w.Property<&Transform::parent, &Transform::setParent>("parent");
  w.Property<&Transform::root>("root");
  w.Property<&Transform::childCount>("childCount");
  w.Property<&Transform::siblingIndex, &Transform::setSiblingIndex>("siblingIndex");
  w.Property<&Transform::hierarchyCount>("hierarchyCount");
  w.Property<&Transform::hierarchyCapacity, &Transform::setHierarchyCapacity>("hierarchyCapacity");
  w.Property<&Transform::hasChanged, &Transform::setHasChanged>("hasChanged");
}

void Describe(Wrap<DataAsset>& w) {
  w.Constructor<>();
  w.Static<&DataAsset::CreateInstance>("CreateInstance(type)");
  // Looks the type up by name and returns null when there is none, so a misspelled name shows up
  // as a missing asset and not as an exception.
  w.Static("CreateInstance(typeName)", [](std::string_view typeName) -> Ref<DataAsset> {
    const Type* type = Type::Find(typeName);
    return type ? DataAsset::CreateInstance(*type) : nullptr;
  });
}

void Describe(Wrap<Awaitable>& w) {
  w.Property<&Awaitable::isDone>("isDone");
}

void Describe(Wrap<AsyncOperation>& w) {
  w.Property<&AsyncOperation::progress>("progress");
  w.AutoProperty<&AsyncOperation::priority>("priority");
  w.AutoProperty<&AsyncOperation::allowSceneActivation>("allowSceneActivation");
  // Scripts add and remove listeners through this pair. Their delegate type is registered at the
  // end of AddSceneRows.
  w.Event<&AsyncOperation::AddCompleted, &AsyncOperation::RemoveCompleted>("completed");
}

}  // namespace

// Enters every type above, the overload of Describe being chosen by the type given to Add.
void AddSceneRows(Rows& rows) {
  rows.Add<EngineObject>(Describe);
  rows.Add<TrackedReference>(Describe);
  rows.Add<GameObject>(Describe);
  rows.Add<Component>(Describe);
  rows.Add<Behaviour>(Describe);
  rows.Add<ScriptedBehaviour>(Describe);
  rows.Add<Transform>(Describe);
  rows.Add<DataAsset>(Describe);
  rows.Add<Awaitable>(Describe);
  // Added without a Describe, so it brings no rows of its own. Scripts only need to hold a handle
  // and give it back to StopRoutine.
  rows.Add<RoutineHandle>();
  rows.Add<AsyncOperation>(Describe);

  // Generic types are registered per element type. The lookup rows that fill a results list take a
  // List<Ref<Component>>, which the second of these calls registers.
  AddList<Ref<GameObject>>(rows);
  AddList<Ref<Component>>(rows);
  AddDelegate<AsyncOperation::Listener>(rows, "(operation)");
}

}  // namespace kr
