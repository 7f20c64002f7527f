/*
 * Draws the tree of the scenes beside the details of one chosen object, anew on each GUI pass.
 * Open creates the panel, and OnGUI goes through DrawScene and DrawBranch, where clicks change
 * what is unfolded or chosen. Just the unfolded ids and a weak reference to the choice last
 * between passes, so the panel does not keep an object alive.
 */
#include "platform/packages/inspector/object_inspector.h"

#include "base/members.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

constexpr const char* kTemplateName = "ObjectInspector";
constexpr float kIndent = 16;

/// A struct is shown by its fields.
String TextOf(const Ref<Object>& value) {
  if (!value) return "null";
  const Type& type = value->GetType();
  // References and plain values such as numbers end the recursion here, so it cannot circle
  // through objects that refer to each other. A struct with the fields 1 and 2 becomes "(1, 2)".
  if (!type.isValueType() || type.members().fields().empty()) return value->ToString();

  String parts = "";
  for (const Ref<FieldInfo>& field : type.members().fields()) {
    parts = parts + (parts.empty() ? "" : ", ") + TextOf(field->GetValue(value.get()));
  }
  return "(" + parts + ")";
}

void DrawFields(Component& component) {
  const GuiGroup box(component.GetType().name());
  for (const Ref<FieldInfo>& field : component.GetType().members().fields()) {
    Gui::Label(String(field->name()) + ": " + TextOf(field->GetValue(&component)));
  }
}

void DrawDetails(GameObject& object) {
  const GuiGroup column(GuiGroup::Direction::Column);
  object.SetActive(Gui::Toggle(object.activeSelf(), "active"));
  // Walks a copy, so that a change to the object's components during drawing does not disturb the
  // loop.
  for (const Ref<Component>& component : std::vector(object.components())) DrawFields(*component);
}

}  // namespace

Ref<GameObject> ObjectInspector::Open(const Ref<Transform>& parent) {
  if (const auto authored = BuiltInResources::Load<GameObject>(kTemplateName)) {
    // The authored copy is returned as it is, so it must bring its own inspector component.
    return Instantiate(authored, parent);
  }
  const Ref<GameObject> object = GameObject::Create(kTemplateName);
  object->transform()->SetParent(parent, false);
  object->AddComponent<ObjectInspector>();
  return object;
}

void ObjectInspector::OnEnable() {
  Gui::Start();
}

void ObjectInspector::OnGUI() {
  const GuiGroup row(GuiGroup::Direction::Row);
  {
    const GuiGroup tree(GuiGroup::Direction::Column);
    for (int i = 0; i < SceneManager::sceneCount(); ++i) DrawScene(SceneManager::GetSceneAt(i));
    DrawScene(SceneManager::persistentScene());
  }
  // Lock gives null once the object is gone, and the details are then left out.
  if (const Ref<GameObject> chosen = chosen_.Lock()) DrawDetails(*chosen);
}

void ObjectInspector::DrawScene(Scene scene) {
  const GuiGroup box(scene.name());
  for (const Ref<GameObject>& root : scene.GetRootObjects()) DrawBranch(root, 0);
}

void ObjectInspector::DrawBranch(const Ref<GameObject>& object, int depth) {
  const std::vector<Ref<Transform>>& children = object->transform()->children();
  const int id = object->instanceId();
  {
    const GuiGroup row(GuiGroup::Direction::Row);
    Gui::Space(kIndent * depth);
    if (!children.empty() && Gui::Button(unfoldedIds_.contains(id) ? "-" : "+")) {
      // erase returns 0 if the id was not there, so a click folds an open branch and unfolds a
      // closed one.
      if (unfoldedIds_.erase(id) == 0) unfoldedIds_.insert(id);
    }
    if (Gui::Button(object->name().text())) chosen_ = object;
  }
  // Asked after the button, so a click already shows or hides the children in this pass.
  if (!unfoldedIds_.contains(id)) return;
  for (const Ref<Transform>& child : children) DrawBranch(child->gameObject(), depth + 1);
}

}  // namespace kr
