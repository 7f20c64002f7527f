/*
 * Animates a skeleton and draws it as a canvas graphic. `Initialize` builds the skeleton and its
 * animation state, `Update` advances the pose, and `LateUpdate` generates a mesh scaled to the
 * canvas's pixels and marks the vertices dirty. The canvas later calls `FillMesh`, which copies
 * that mesh into its builder with the graphic's colour applied. Freezing stops the per-frame
 * steps, but not direct calls to `Update(float)` or `UpdateMesh`.
 */
#include "platform/packages/skeletal/components/ui_skeleton.h"

#include "base/members.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/packages/skeletal/mesh/mesh_planning.h"

namespace kr::skeletal {
namespace {

// Without a canvas, a vertex 1.5 units from the origin is placed 150 pixels from it.
constexpr float kPixelsPerUnitWithoutCanvas = 100;

}  // namespace

void UISkeleton::Reflect(MemberTable& members) {
  members.Field<&UISkeleton::skeletonAsset>("skeletonAsset");
  members.Field<&UISkeleton::initialSkinName>("initialSkinName");
  members.Field<&UISkeleton::initialFlipX>("initialFlipX");
  members.Field<&UISkeleton::initialFlipY>("initialFlipY");
  members.Field<&UISkeleton::startingAnimation>("startingAnimation");
  members.Field<&UISkeleton::startingLoop>("startingLoop");
  members.Field<&UISkeleton::timeScale>("timeScale");
  members.Field<&UISkeleton::freeze>("freeze");
  members.Field<&UISkeleton::unscaledTime>("unscaledTime");
  members.Field<&UISkeleton::overrideTexture_>("overrideTexture");
}

UISkeleton::UISkeleton() {
  generator_->settings.premultiplyColors = false;  // The UI's own material multiplies by alpha.
}

Ref<UISkeleton> UISkeleton::Create(const Ref<SkeletonDataAsset>& asset,
                                   const Ref<Transform>& parent, const Ref<Material>& material) {
  if (asset) asset->GetSkeletonData(true);  // A damaged file must leave no object behind.
  const Ref<GameObject> object = GameObject::Create("Skeleton", TypeOf<RectTransform>());
  if (parent) object->transform()->SetParent(parent, false);
  return AddTo(object, asset, material);
}

Ref<UISkeleton> UISkeleton::AddTo(const Ref<GameObject>& object,
                                  const Ref<SkeletonDataAsset>& asset,
                                  const Ref<Material>& material) {
  const auto added = object->AddComponent<UISkeleton>();
  added->setMaterial(material);
  added->skeletonAsset = asset;
  // If `Awake` has already run inside `AddComponent`, it found no asset and built nothing, so the
  // skeleton is built here, once the asset is set.
  added->Initialize(false);
  return added;
}

void UISkeleton::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return;
  Clear();
  if (skeletonAsset)
    skeleton_ = skeletonAsset->CreateSkeleton(initialSkinName, initialFlipX, initialFlipY);
  if (!skeleton_) return;

  state_ = New<AnimationState>(skeletonAsset->GetAnimationStateData());
  // `mainTexture` reads the asset's materials, which may differ from those of the last skeleton.
  SetMaterialDirty();
  if (startingAnimation.empty()) return;
  state_->Play(0, startingAnimation, startingLoop);
  // Poses the skeleton at the animation's start without waiting for a frame. It works while frozen
  // too, since only the overload without an argument tests `freeze`.
  Update(0);
}

void UISkeleton::Clear() {
  skeleton_ = nullptr;
  // The weak reference is taken from `state_` before `DropState` empties it, so the state counts
  // as made here and its listeners go unless another animator plays it.
  DropState(*this, state_, /*made=*/state_);  // Scripts cannot give it one of theirs.
  planned_->Clear();
  // Differs from a canvas's usual scale, so `FillMesh` generates a mesh for the next skeleton even
  // if `freeze` holds back `LateUpdate`.
  meshScale_ = 0;
  if (mesh_) mesh_->Clear();
  SetVerticesDirty();
}

void UISkeleton::setOverrideTexture(const Ref<Texture>& texture) {
  overrideTexture_ = texture;
  SetMaterialDirty();
}

Ref<Texture> UISkeleton::mainTexture() const {
  if (overrideTexture_) return overrideTexture_;
  const auto materials = skeletonAsset ? skeletonAsset->Materials() : std::vector<Ref<Material>>();
  return !materials.empty() && materials[0] ? materials[0]->mainTexture() : Super::mainTexture();
}

void UISkeleton::Awake() {
  Super::Awake();
  Initialize(false);
}

void UISkeleton::Update() {
  if (!freeze) Update(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void UISkeleton::Update(float deltaTime) {
  if (skeleton_) Animate(this, skeleton_, state_, listeners, deltaTime * timeScale);
}

void UISkeleton::LateUpdate() {
  if (!freeze) UpdateMesh();
}

void UISkeleton::UpdateMesh() {
  if (!skeleton_) return;
  // `GenerateMesh` calls a listener that may destroy the component, and `SetVerticesDirty` still
  // needs the object afterwards.
  const Ref<UISkeleton> keepAlive = this;
  GenerateMesh();
  SetVerticesDirty();
}

float UISkeleton::PixelsPerUnit() const {
  const Ref<Canvas> owner = canvas();
  return owner ? owner->referencePixelsPerUnit : kPixelsPerUnitWithoutCanvas;
}

void UISkeleton::GenerateMesh() {
  PlanSingleSubmesh(planned_, skeleton_, nullptr);
  generator_->Build(planned_, true);
  meshScale_ = PixelsPerUnit();
  // Scaling comes before the listener, which therefore sees positions in pixels.
  generator_->ScaleVertices(meshScale_);
  if (verticesGenerated) RaiseGuarded(verticesGenerated, generator_->buffers());
  if (!skeleton_) return;  // A listener has cleared or destroyed the component.

  if (!mesh_) mesh_ = New<Mesh>();
  generator_->WriteVertices(mesh_);
  generator_->WriteTrianglesAsOne(mesh_);
  generator_->WriteLateVertices(mesh_);
}

void UISkeleton::FillMesh(VertexBuilder& builder) {
  // The canvas may have changed since the mesh was made. One generated at 100 pixels per unit is
  // made again if the canvas now says 50.
  if (skeleton_ && meshScale_ != PixelsPerUnit()) GenerateMesh();
  if (!mesh_) return;

  const Color tint = color();
  for (UIVertex vertex : VertexBuilder::VerticesOf(*mesh_)) {
    // `vertex` is a copy, so the mesh keeps its own colours and the next fill does not tint them
    // twice.
    vertex.color = Color32::From(vertex.color.ToColor() * tint);
    builder.AddVertex(vertex);
  }
  const std::vector<int> corners = mesh_->triangles();
  // Written as `i + 2 < size` because `size - 2` would wrap around for an empty list. Seven
  // corners give two triangles, and the last corner is left out.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    builder.AddTriangle(corners[i], corners[i + 1], corners[i + 2]);
  }
}

void UISkeleton::DropReferences() {
  StopAnimating(*this, state_, /*made=*/state_, listeners);
  verticesGenerated = nullptr;
  // `GenerateMesh` tests this after its listener, and so makes no new mesh for a component that
  // was destroyed meanwhile.
  skeleton_ = nullptr;
  planned_->Clear();
  DestroyImmediate(std::exchange(mesh_, nullptr));
  Super::DropReferences();
}

}  // namespace kr::skeletal
