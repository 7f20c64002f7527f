#pragma once

#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/transform.h"

namespace kr {

class Behaviour;

/// A named thing in a scene: a transform and further components. It lives until it is destroyed,
/// with its scene at the latest, whether or not anything refers to it.
class GameObject final : public Extends<GameObject, EngineObject>,
                         public ComponentLookup<GameObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.GameObject", Module::Engine);
  static constexpr int kLayerCount = 32;

  /// Only `Create` and `CreateTemplate` can make one.
  class Key {
    friend class GameObject;
    Key() = default;
  };
  explicit GameObject(Key) {}

  /// A new, active root of the active scene.
  static Ref<GameObject> Create(const String& name = "GameObject",
                                const Type& transformType = TypeOf<Transform>());
  /// An object outside every scene: it never wakes, and serves to be instantiated.
  static Ref<GameObject> CreateTemplate(const String& name,
                                        const Type& transformType = TypeOf<Transform>());

  /// An active object by name, or by a path such as "Arm/Hand"; a leading slash starts at a root.
  static Ref<GameObject> Find(std::string_view path);
  static Ref<GameObject> FindWithTag(std::string_view tag);
  /// Every active object with the tag, oldest first.
  static Array<Ref<GameObject>> FindAllWithTag(std::string_view tag);

  Ref<Transform> transform() const;
  /// The transform first. Copy the list before a loop that runs callbacks.
  const std::vector<Ref<Component>>& components() const { return components_; }
  const GameObject& sceneObject() const { return *this; }

  int componentCount() const;
  Ref<Component> GetComponentAtIndex(int index) const;
  /// -1 for a component of another object.
  int GetComponentIndex(const Ref<Component>& component) const;

  /// A kind of transform replaces the object's own, and takes over its pose and hierarchy.
  Ref<Component> AddComponent(const Type& type);

  template <class T>
  Ref<T> AddComponent() {
    return AddComponent<T>([](T&) {});
  }

  /// `author` sets the component's fields before it wakes.
  template <class T, class Author>
  Ref<T> AddComponent(const Author& author) {
    const Ref<T> component = New<T>();
    return {Unchecked{}, Add(component, [&] { author(*component); })};
  }

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }

  bool activeSelf() const;
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const;
  void setLayer(int layer);
  String tag() const;
  void setTag(const String& tag);
  bool CompareTag(std::string_view tag) const;

  /// Kept for the scripts; the engine batches nothing by it.
  bool isStatic() const;
  void setStatic(bool isStatic);

  /// Not a loaded one for a template.
  Scene scene() const { return scene_; }

  /// Calls the reflected method of that name on the components of the active objects in `scope`
  /// (of the inactive ones too with `includeInactive`): with the argument if it takes it, else
  /// without. False if none had such a method.
  bool SendMessage(std::string_view method, const Ref<Object>& argument = nullptr,
                   SearchScope scope = SearchScope::Self, bool includeInactive = false) const;
  /// The same, and logs an error when nothing had the method.
  bool SendRequiredMessage(std::string_view method, const Ref<Object>& argument = nullptr,
                           SearchScope scope = SearchScope::Self) const;

 private:
  friend class AuthoringScope;
  friend class Cloner;
  friend class Component;
  friend class SceneManager;
  friend class Transform;

  Ref<Component> Add(const Ref<Component>& component, FunctionRef<void()> author);
  void Attach(const Ref<Component>& component);
  void Detach(const Component& component);
  void ReplaceTransform(const Ref<Transform>& replacement);

  void JoinScene(Scene scene);
  void RefreshActivation();
  void UpdateActiveFlags(std::vector<Ref<Behaviour>>& affected);
  static void SyncBehaviours(std::vector<Ref<Behaviour>> behaviours);

  void DestroyNow() override;
  void MarkForDestruction(std::vector<Ref<GameObject>>& hierarchy);

  std::vector<Ref<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  Scene scene_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool static_ = false;
  bool activeInHierarchy_ = false;
  bool beingAuthored_ = false;
};

/// Holds back the waking of every object created while it exists, so that a whole hierarchy can
/// be built and its fields set first. They wake, by execution order, when it ends.
class AuthoringScope {
 public:
  AuthoringScope();
  AuthoringScope(const AuthoringScope&) = delete;
  AuthoringScope& operator=(const AuthoringScope&) = delete;
  ~AuthoringScope();

 private:
  friend class GameObject;

  static inline AuthoringScope* innermost_ = nullptr;

  AuthoringScope* outer_;
  mutable std::vector<Ref<GameObject>> created_;
};

}  // namespace kr
