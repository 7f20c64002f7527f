/*
 * Describes to scripts the components that render and animate skeletons, the mask materials and
 * three listener delegates. AddSkeletonComponentRows passes each class to its own Describe
 * overload and then adds the delegates. Two templates carry the rows that classes share: the start
 * fields of SkeletonRenderer and UISkeleton, and the pose events of AnimatedSkeleton and
 * UISkeleton. A change in either template therefore reaches two tables.
 */
#include "bindings/invokers/typed_invoker.h"
#include "bindings/skeleton/nested_members.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/game_object.h"
#include "platform/packages/skeletal/components/animated_skeleton.h"
#include "platform/packages/skeletal/components/ui_skeleton.h"

namespace kr::skeletal {
namespace {

// T needs members with exactly these names but no common base, since each address is taken from T
// itself. They are passed as kMember arguments because w depends on T here, where the form
// w.Field<...> would need the template keyword.
template <class T>
void DescribeStart(Wrap<T>& w) {
  w.Field("skeletonAsset", kMember<&T::skeletonAsset>, 2136983675);
  w.Field("initialSkinName", kMember<&T::initialSkinName>);
  w.Field("initialFlipX", kMember<&T::initialFlipX>);
  w.Field("initialFlipY", kMember<&T::initialFlipY>);
}

// T keeps its pose events in one PoseListeners record named listeners, and each row passes through
// it: LocalPosed on UISkeleton leads to listeners.localPosed.
template <class T>
void DescribePoseListeners(Wrap<T>& w) {
  using Listeners = PoseListeners;
  w.Event("LocalPosed", kNested<&T::listeners, &Listeners::localPosed>, 3856040404, 666747522);
  w.Event("WorldPosed", kNested<&T::listeners, &Listeners::worldPosed>, 3178013709, 3613629931);
  w.Event("PoseCompleted", kNested<&T::listeners, &Listeners::poseCompleted>, 2384507441,
          173590639);
}

void Describe(Wrap<SkeletonRenderer>& w) {
  using Matcher = const Func<String, bool>&;
  w.Constructor<>();
  w.Method<&SkeletonRenderer::ApplyMeshSettings>("ApplyMeshSettings(settings)");
  w.Method<&SkeletonRenderer::Awake>("Awake");
  w.Method<&SkeletonRenderer::ClearState>("ClearState", 3754055260);
  w.Method<&SkeletonRenderer::ReserveVertices>("ReserveVertices(count)");
  w.Method<&SkeletonRenderer::Initialize>("Initialize(overwrite)", 2513892242);
  w.Method<&SkeletonRenderer::LateUpdate>("LateUpdate");
  // Both forms end in the same two flags and differ only in the first argument, a prefix string
  // here and a function from String to bool in the next row. Matcher shortens that function type;
  // its const and reference are part of the parameter list by which the overload is chosen.
  w.Method<Overload<const String&, bool, bool>(&SkeletonRenderer::FindSeparators)>(
      "FindSeparators(prefix, replace, remember)", 3040654729);
  w.Method<Overload<Matcher, bool, bool>(&SkeletonRenderer::FindSeparators)>(
      "FindSeparators(matches, replace, remember)", 645411510);
  w.Method<&SkeletonRenderer::RestoreSeparators>("RestoreSeparators");
  w.Property<&SkeletonRenderer::materialOverrides>("MaterialOverrides");
  w.Property<&SkeletonRenderer::slotMaterials>("SlotMaterials");
  // This property goes through InitializedSkeleton, while the lower-case field row further down
  // names the skeleton member itself. The labels differ only in case, yet they take different
  // routes and should not be merged.
  w.Property<&SkeletonRenderer::InitializedSkeleton>("Skeleton", 6776585);
  // The asset is listed twice: as this property and, through DescribeStart, as the field
  // skeletonAsset. Both lead to the same member, so renaming it touches both places.
  w.Property<&SkeletonRenderer::skeletonAsset>("SkeletonAsset", 2767687729);
  DescribeStart(w);
  w.Field<&SkeletonRenderer::separatorSlots>("separatorSlots");
  w.Field<&SkeletonRenderer::depthSpacing>("depthSpacing");
  w.Field<&SkeletonRenderer::useClipping>("useClipping");
  w.Field<&SkeletonRenderer::immutableTriangles>("immutableTriangles");
  w.Field<&SkeletonRenderer::premultiplyColors>("premultiplyColors");
  w.Field<&SkeletonRenderer::clearStateOnDisable>("clearStateOnDisable");
  w.Field<&SkeletonRenderer::tintBlack>("tintBlack");
  w.Field<&SkeletonRenderer::singleSubmesh>("singleSubmesh");
  w.Field<&SkeletonRenderer::addNormals>("addNormals");
  w.Field<&SkeletonRenderer::calculateTangents>("calculateTangents");
  w.Field<&SkeletonRenderer::maskInteraction>("maskInteraction");
  w.Field<&SkeletonRenderer::maskMaterials>("maskMaterials");
  // The member belongs to MaskMaterials, but scripts find it under SkeletonRenderer, so its row is
  // in this table and not in the one for MaskMaterials.
  w.ReadOnlyField<&MaskMaterials::stencilComparisonId>("stencilComparisonId");
  w.Field<&SkeletonRenderer::disableRenderingOnOverride>("disableRenderingOnOverride");
  w.Field<&SkeletonRenderer::valid>("valid");
  w.Field<&SkeletonRenderer::skeleton>("skeleton", 3333104165);
  w.Event<&SkeletonRenderer::instructionOverride>("InstructionOverride", 3351419081, 430958091);
  w.Event<&SkeletonRenderer::verticesGenerated>("VerticesGenerated");
  w.Event<&SkeletonRenderer::rebuilt>("Rebuilt");
}

void Describe(Wrap<MaskMaterials>& w) {
  w.Constructor<>();
  w.Field<&MaskMaterials::unmasked>("unmasked", 3412804919);
  w.Field<&MaskMaterials::insideMask>("insideMask", 3412804919);
  w.Field<&MaskMaterials::outsideMask>("outsideMask", 3412804919);
}

void Describe(Wrap<AnimatedSkeleton>& w) {
  w.Constructor<>();
  // AddTo takes the game object first and the asset second, while Create starts with the asset.
  // UISkeleton keeps these positions, but there both calls end with a material and Create also
  // takes a parent.
  w.Static<&AnimatedSkeleton::AddTo>("AddTo(gameObject, asset)", 360713974);
  w.Static<&AnimatedSkeleton::Create>("Create(asset)", 1487775693);
  w.Method<&AnimatedSkeleton::ClearState>("ClearState", 3754055260);
  w.Method<&AnimatedSkeleton::Initialize>("Initialize(overwrite)", 2513892242);
  // Overload<float> picks the form that takes a time step, the only Update listed for this class.
  // UISkeleton lists the form without arguments as well.
  w.Method<Overload<float>(&AnimatedSkeleton::Update)>("Update(deltaTime)", 727811306);
  // The property and the field animationState lead to one member. The property is registered
  // without a setter.
  w.Property<&AnimatedSkeleton::animationState>("AnimationState", 2492536370);
  // Assigning the name from a script runs setAnimationName, so the setter must stay paired with
  // the getter here.
  w.Property<&AnimatedSkeleton::animationName, &AnimatedSkeleton::setAnimationName>(
      "AnimationName", 3016537757, 883130095);
  w.Field<&AnimatedSkeleton::animationState>("animationState", 1760580254);
  w.Field<&AnimatedSkeleton::loop>("loop");
  w.Field<&AnimatedSkeleton::timeScale>("timeScale");
  DescribePoseListeners(w);
}

void Describe(Wrap<UISkeleton>& w) {
  w.Constructor<>();
  w.Static<&UISkeleton::Create>("Create(asset, parent, material)");
  w.Static<&UISkeleton::AddTo>("AddTo(gameObject, asset, material)");
  w.Method<&UISkeleton::Rebuild>("Rebuild(stage)");
  w.Method<Overload<>(&UISkeleton::Update)>("Update", 3217757884);
  w.Method<Overload<float>(&UISkeleton::Update)>("Update(deltaTime)", 727811306);
  w.Method<&UISkeleton::LateUpdate>("LateUpdate");
  w.Method<&UISkeleton::GetLastMesh>("GetLastMesh");
  w.Method<&UISkeleton::Clear>("Clear");
  w.Method<&UISkeleton::Initialize>("Initialize(overwrite)", 2513892242);
  w.Method<&UISkeleton::UpdateMesh>("UpdateMesh");
  w.Method<&UISkeleton::GetModifiedMaterial>("GetModifiedMaterial(baseMaterial)");
  w.Method<&UISkeleton::RecalculateMasking>("RecalculateMasking");
  w.Method<&UISkeleton::LayoutComplete>("LayoutComplete");
  w.Method<&UISkeleton::GraphicUpdateComplete>("GraphicUpdateComplete");
  // This is listed as a method, so scripts have to call it, while IsValid below is a property.
  w.Method<&UISkeleton::isDestroyed>("IsDestroyed");
  w.Method<&UISkeleton::RecalculateClipping>("RecalculateClipping");
  w.Method<&UISkeleton::Cull>("Cull(clipRect, validRect)");
  w.Method<&UISkeleton::SetClipRect>("SetClipRect(clipRect, validRect)");
  w.Method<&UISkeleton::SetClipSoftness>("SetClipSoftness(softness)");
  w.Property<&UISkeleton::skeletonAsset>("SkeletonAsset", 2767687729);
  // The override texture has both a getter and a setter, whereas MainTexture below is registered
  // for reading only.
  w.Property<&UISkeleton::overrideTexture, &UISkeleton::setOverrideTexture>("OverrideTexture",
                                                                            942223895, 416808538);
  w.Property<&UISkeleton::mainTexture>("MainTexture");
  // Unlike the SkeletonRenderer property with this label, this one names the skeleton member
  // directly, with no InitializedSkeleton in between.
  w.Property<&UISkeleton::skeleton>("Skeleton", 6776585);
  w.Property<&UISkeleton::skeletonData>("SkeletonData");
  w.Property<&UISkeleton::isValid>("IsValid");
  w.Property<&UISkeleton::animationState>("AnimationState", 2492536370);
  w.Property<&UISkeleton::meshGenerator>("MeshGenerator");
  // Adds the same four start fields as on SkeletonRenderer. The two starting rows that follow stay
  // outside the helper because SkeletonRenderer lists no such members.
  DescribeStart(w);
  w.Field<&UISkeleton::startingAnimation>("startingAnimation");
  w.Field<&UISkeleton::startingLoop>("startingLoop");
  w.Field<&UISkeleton::timeScale>("timeScale");
  w.Field<&UISkeleton::freeze>("freeze");
  w.Field<&UISkeleton::unscaledTime>("unscaledTime");
  DescribePoseListeners(w);
  w.Event<&UISkeleton::verticesGenerated>("VerticesGenerated");
}

}  // namespace

void AddSkeletonComponentRows(Rows& rows) {
  rows.Add<SkeletonRenderer>(Describe);
  rows.Add<MaskMaterials>(Describe);
  rows.Add<AnimatedSkeleton>(Describe);
  rows.Add<UISkeleton>(Describe);
  // Delegates need no Describe overload. The label is just the parameter list of the call, so
  // PoseListener is listed as taking one animator.
  AddDelegate<InstructionListener>(rows, "(instruction)", 2332169492);
  AddDelegate<RendererListener>(rows, "(renderer)", 659570428);
  AddDelegate<PoseListener>(rows, "(animator)", 2170499878);
}

}  // namespace kr::skeletal
