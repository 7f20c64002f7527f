/*
 * Binds the renderer components, sorting layers and grids to the string names under which the
 * binding layer exposes them. Each type has a Describe overload that records its members on a
 * Wrap, and AddRendererRows hands those overloads to a Rows object. Line and trail renderers run a
 * common template first and then add what differs between them. Most members are bound by pointer;
 * lambdas step in where the exposed signature differs from the C++ one, for instance to fill a
 * caller's list or to pass an array as a span.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/grid.h"
#include "platform/engine/rendering/components/line_renderer.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/components/skinned_mesh_renderer.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/components/trail_renderer.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

// Holds the members common to renderers, such as materials, bounds and sorting. The overloads for
// the specific renderer types below do not repeat them, so a change to a common member belongs
// here.
void Describe(Wrap<Renderer>& w) {
  w.Constructor<>();
  // SetPropertyBlock and GetPropertyBlock each have two forms, so a bare member pointer would be
  // ambiguous. Overload picks one by its parameter list; the forms taking a material index are
  // bound further down under a different signature string.
  w.Method<Overload<const Ref<MaterialPropertyBlock>&>(&Renderer::SetPropertyBlock)>(
      "SetPropertyBlock(block)");
  w.Method<Overload<const Ref<MaterialPropertyBlock>&>(&Renderer::GetPropertyBlock)>(
      "GetPropertyBlock(block)");
  w.Method<&Renderer::HasPropertyBlock>("HasPropertyBlock");
  // Fills the caller's list instead of returning a new one. Clearing first makes the result
  // replace the old contents: a list holding five entries ends with two when the renderer has two
  // shared materials.
  w.Method("GetSharedMaterials(list)", [](Renderer& self, const ListRef<Ref<Material>>& list) {
    list->Clear();
    for (const Ref<Material>& material : self.sharedMaterials()) list->Add(material);
  });
  // Works like GetSharedMaterials but reads materials(), the same getter that backs the materials
  // property.
  w.Method("GetMaterials(list)", [](Renderer& self, const ListRef<Ref<Material>>& list) {
    list->Clear();
    for (const Ref<Material>& material : self.materials()) list->Add(material);
  });
  // The setter takes an array, so the list is converted first. The call ends in the same
  // setSharedMaterials as an assignment to the sharedMaterials property, so both routes behave
  // alike.
  w.Method("SetSharedMaterials(list)", [](Renderer& self, const ListRef<Ref<Material>>& list) {
    self.setSharedMaterials(list->ToArray());
  });
  w.Method("SetMaterials(list)", [](Renderer& self, const ListRef<Ref<Material>>& list) {
    self.setMaterials(list->ToArray());
  });
  // Returns the probes in a list created by the call, while the variant below puts the same
  // query's result into a list the caller supplies.
  w.Method("GetReflectionProbes", [](Renderer& self) {
    return List<ReflectionProbeBlendInfo>::Of(self.GetClosestReflectionProbes());
  });
  w.Method("GetClosestReflectionProbes(list)",
           [](Renderer& self, const ListRef<ReflectionProbeBlendInfo>& list) {
             // Without this, results of an earlier query would stay in a reused list ahead of the
             // new ones.
             list->Clear();
             for (const ReflectionProbeBlendInfo& probe : self.GetClosestReflectionProbes())
               list->Add(probe);
           });
  w.Method<Overload<const Ref<MaterialPropertyBlock>&, int>(&Renderer::SetPropertyBlock)>(
      "SetPropertyBlock(block, materialIndex)");
  w.Method<Overload<const Ref<MaterialPropertyBlock>&, int>(&Renderer::GetPropertyBlock)>(
      "GetPropertyBlock(block, materialIndex)");
  w.Method<&Renderer::ResetBounds>("ResetBounds");
  w.Method<&Renderer::ResetLocalBounds>("ResetLocalBounds");
  w.Property<&Renderer::sharedMaterial, &Renderer::setSharedMaterial>("sharedMaterial");
  w.Property<&Renderer::sharedMaterials, &Renderer::setSharedMaterials>("sharedMaterials");
  w.Property<&Renderer::material, &Renderer::setMaterial>("material");
  w.Property<&Renderer::materials, &Renderer::setMaterials>("materials");
  w.Property<&Renderer::sortingLayerName, &Renderer::setSortingLayerName>("sortingLayerName");
  // Bound with a getter and no setter, as are the visibility, static batch and matrix members
  // below; localBounds and bounds in between also take a setter.
  w.Property<&Renderer::materialCount>("materialCount");
  w.Property<&Renderer::localBounds, &Renderer::setLocalBounds>("localBounds");
  w.Property<&Renderer::bounds, &Renderer::setBounds>("bounds");
  w.Property<&Renderer::isVisible>("isVisible");
  w.Property<&Renderer::isPartOfStaticBatch>("isPartOfStaticBatch");
  w.Property<&Renderer::staticBatchRootTransform>("staticBatchRootTransform");
  w.Property<&Renderer::localToWorldMatrix>("localToWorldMatrix");
  w.Property<&Renderer::worldToLocalMatrix>("worldToLocalMatrix");
  w.AutoProperty<&Renderer::sortingLayerId>("sortingLayerId");
  w.AutoProperty<&Renderer::sortingOrder>("sortingOrder");
  w.AutoProperty<&Renderer::renderingLayerMask>("renderingLayerMask");
  w.AutoProperty<&Renderer::lightmapIndex>("lightmapIndex");
  w.AutoProperty<&Renderer::lightmapScaleOffset>("lightmapScaleOffset");
  w.AutoProperty<&Renderer::shadowCastingMode>("shadowCastingMode");
  w.AutoProperty<&Renderer::receiveShadows>("receiveShadows");
  w.AutoProperty<&Renderer::lightProbeUsage>("lightProbeUsage");
  w.AutoProperty<&Renderer::reflectionProbeUsage>("reflectionProbeUsage");
  w.AutoProperty<&Renderer::forceRenderingOff>("forceRenderingOff");
  w.AutoProperty<&Renderer::probeAnchor>("probeAnchor");
  w.AutoProperty<&Renderer::realtimeLightmapIndex>("realtimeLightmapIndex");
  w.AutoProperty<&Renderer::realtimeLightmapScaleOffset>("realtimeLightmapScaleOffset");
  w.AutoProperty<&Renderer::lightProbeProxyVolumeOverride>("lightProbeProxyVolumeOverride");
  w.AutoProperty<&Renderer::motionVectorGenerationMode>("motionVectorGenerationMode");
  w.AutoProperty<&Renderer::allowOcclusionWhenDynamic>("allowOcclusionWhenDynamic");
  w.AutoProperty<&Renderer::rendererPriority>("rendererPriority");
  w.AutoProperty<&Renderer::staticShadowCaster>("staticShadowCaster");
}

void Describe(Wrap<MeshRenderer>& w) {
  w.Constructor<>();
  // Static, so it is called on the type with a root argument and not on a particular renderer.
  w.Static<&MeshRenderer::CombineStatic>("CombineStatic(root)");
  w.Property<&MeshRenderer::subMeshStartIndex>("subMeshStartIndex");
  w.AutoProperty<&MeshRenderer::additionalVertexStreams>("additionalVertexStreams");
}

void Describe(Wrap<SkinnedMeshRenderer>& w) {
  using Self = SkinnedMeshRenderer;
  w.Constructor<>();
  // The C++ method has a default for its second parameter, but a member pointer does not carry
  // default arguments. The lambda makes the one-argument call so that the default applies; the
  // line below binds the full form.
  w.Method("BakeMesh(mesh)", [](Self& self, const Ref<Mesh>& mesh) { self.BakeMesh(mesh); });
  w.Method<&Self::BakeMesh>("BakeMesh(result, useScale)");
  w.Method<&Self::GetBlendShapeWeight>("GetBlendShapeWeight(shape)");
  w.Method<&Self::SetBlendShapeWeight>("SetBlendShapeWeight(shape, weight)");
  w.AutoProperty<&Self::sharedMesh>("sharedMesh");
  w.AutoProperty<&Self::bones>("bones");
  w.AutoProperty<&Self::rootBone>("rootBone");
  w.AutoProperty<&Self::quality>("quality");
  w.AutoProperty<&Self::updateWhenOffscreen>("updateWhenOffscreen");
  w.AutoProperty<&Self::skinnedMotionVectors>("skinnedMotionVectors");
  w.AutoProperty<&Self::forceMatrixRecalculationPerRender>("forceMatrixRecalculationPerRender");
}

void Describe(Wrap<SpriteRenderer>& w) {
  w.Constructor<>();
  w.AutoProperty<&SpriteRenderer::sprite>("sprite");
  w.AutoProperty<&SpriteRenderer::color>("color");
  w.AutoProperty<&SpriteRenderer::flipX>("flipX");
  w.AutoProperty<&SpriteRenderer::flipY>("flipY");
  w.AutoProperty<&SpriteRenderer::drawMode>("drawMode");
  w.AutoProperty<&SpriteRenderer::tileMode>("tileMode");
  w.AutoProperty<&SpriteRenderer::adaptiveModeThreshold>("adaptiveModeThreshold");
  w.AutoProperty<&SpriteRenderer::maskInteraction>("maskInteraction");
  w.AutoProperty<&SpriteRenderer::spriteSortPoint>("spriteSortPoint");
  // Unlike the fields above, size is written through setSize, so an assignment runs the renderer's
  // own code.
  w.Property<&SpriteRenderer::size, &SpriteRenderer::setSize>("size");
}

// Members that LineRenderer and TrailRenderer have in common. T must offer every member named
// here, since a missing one stops the instantiation from compiling. Both callers run this before
// adding their own members, and it registers the constructor, so they do not do so themselves.
template <class T>
void DescribeStrip(Wrap<T>& w) {
  // The type of w depends on T, so the template keyword is required; without it the compiler would
  // read the < as a comparison.
  w.template Constructor<>();
  // The form without a camera passes nullptr in the camera position of the three-argument
  // BakeMesh, which the next binding exposes in full.
  w.Method("BakeMesh(mesh, useTransform)", [](T& self, const Ref<Mesh>& mesh, bool useTransform) {
    self.BakeMesh(mesh, nullptr, useTransform);
  });
  w.Method("BakeMesh(mesh, camera, useTransform)",
           [](T& self, const Ref<Mesh>& mesh, const Ref<Camera>& camera, bool useTransform) {
             self.BakeMesh(mesh, camera, useTransform);
           });
  // Members are passed as kMember values in ordinary arguments, not as explicit template arguments
  // as elsewhere. This lets the calls on the dependent w do without the template keyword that
  // Constructor needs above.
  w.AutoProperty("startWidth", kMember<&T::startWidth>);
  w.AutoProperty("endWidth", kMember<&T::endWidth>);
  w.AutoProperty("widthMultiplier", kMember<&T::widthMultiplier>);
  w.AutoProperty("startColor", kMember<&T::startColor>);
  w.AutoProperty("endColor", kMember<&T::endColor>);
  // The curve, the gradient and the two vertex counts are bound through getter and setter pairs,
  // so writes to them pass through the renderer's setters.
  w.Property("widthCurve", kMember<&T::widthCurve>, kMember<&T::setWidthCurve>);
  w.Property("colorGradient", kMember<&T::colorGradient>, kMember<&T::setColorGradient>);
  w.Property("numCapVertices", kMember<&T::numCapVertices>, kMember<&T::setNumCapVertices>);
  w.Property("numCornerVertices", kMember<&T::numCornerVertices>,
             kMember<&T::setNumCornerVertices>);
  w.AutoProperty("alignment", kMember<&T::alignment>);
  w.AutoProperty("textureMode", kMember<&T::textureMode>);
  w.AutoProperty("textureScale", kMember<&T::textureScale>);
  w.AutoProperty("generateLightingData", kMember<&T::generateLightingData>);
  w.AutoProperty("shadowBias", kMember<&T::shadowBias>);
  w.AutoProperty("maskInteraction", kMember<&T::maskInteraction>);
}

void Describe(Wrap<LineRenderer>& w) {
  DescribeStrip(w);
  w.Method<&LineRenderer::GetPosition>("GetPosition(index)");
  w.Method<&LineRenderer::SetPosition>("SetPosition(index, position)");
  // SetPositions works on a span, so the lambda hands over a view of the array's elements.
  w.Method("SetPositions(all)",
           [](LineRenderer& self, const Array<Vector3>& all) { self.SetPositions(all.span()); });
  w.Method("GetPositions(into)", [](LineRenderer& self, const Array<Vector3>& into) {
    // Taking the smaller of the two lengths keeps the index valid for both the renderer and the
    // array. With 5 positions and an array of 3, slots 0 to 2 are written and 3 is returned. With
    // 2 positions and an array of 8, the result is 2 and slots 2 to 7 keep their old values, so
    // callers should go by the returned count and not by the array length.
    const int count = std::min(self.positionCount(), into.length());
    for (int i = 0; i < count; ++i) into.Set(i, self.GetPosition(i));
    return count;
  });
  w.Method<&LineRenderer::Simplify>("Simplify(tolerance)");
  // The count can be assigned here, whereas TrailRenderer binds its count with a getter alone.
  w.Property<&LineRenderer::positionCount, &LineRenderer::setPositionCount>("positionCount");
  w.AutoProperty<&LineRenderer::useWorldSpace>("useWorldSpace");
  w.AutoProperty<&LineRenderer::loop>("loop");
}

void Describe(Wrap<TrailRenderer>& w) {
  DescribeStrip(w);
  w.Method<&TrailRenderer::Clear>("Clear");
  w.Method<&TrailRenderer::GetPosition>("GetPosition(index)");
  w.Method<&TrailRenderer::SetPosition>("SetPosition(index, position)");
  w.Method<&TrailRenderer::AddPosition>("AddPosition(position)");
  // Follows the same rule as the LineRenderer version: it copies as many positions as fit,
  // starting at index 0, and returns that number. An empty array gives 0 and writes nothing.
  w.Method("GetPositions(into)", [](TrailRenderer& self, const Array<Vector3>& into) {
    const int count = std::min(self.positionCount(), into.length());
    for (int i = 0; i < count; ++i) into.Set(i, self.GetPosition(i));
    return count;
  });
  w.Method("AddPositions(all)",
           [](TrailRenderer& self, const Array<Vector3>& all) { self.AddPositions(all.span()); });
  w.Method("SetPositions(all)",
           [](TrailRenderer& self, const Array<Vector3>& all) { self.SetPositions(all.span()); });
  // There is no copy loop here: the renderer writes through the span itself, and its return value
  // is passed on unchanged. The span carries the array's length, which tells the renderer how much
  // room there is.
  w.Method("GetVisiblePositions(into)", [](TrailRenderer& self, const Array<Vector3>& into) {
    return self.GetVisiblePositions(into.span());
  });
  w.Property<&TrailRenderer::positionCount>("positionCount");
  w.AutoProperty<&TrailRenderer::autodestruct>("autodestruct");
  w.AutoProperty<&TrailRenderer::time>("time");
  w.AutoProperty<&TrailRenderer::minVertexDistance>("minVertexDistance");
  w.AutoProperty<&TrailRenderer::emitting>("emitting");
}

// No constructor is bound and the instance members have getters alone. Layers are obtained through
// the static members, which translate between names, ids and values.
void Describe(Wrap<SortingLayer>& w) {
  w.Static<&SortingLayer::Define>("Define(names)");
  w.Static<&SortingLayer::NameToId>("NameToId(name)");
  w.Static<&SortingLayer::IdToName>("IdToName(id)");
  w.Static<&SortingLayer::IsValid>("IsValid(id)");
  w.Static<&SortingLayer::ValueOf>("ValueOf(id)");
  // The lambda takes no self, so this is a property of the type and not of one layer.
  // SortingLayer::layers() is called anew on each read and its result is turned into an Array.
  w.Property("layers", [] { return Array<SortingLayer>::Of(SortingLayer::layers()); });
  w.Property<&SortingLayer::id>("id");
  w.Property<&SortingLayer::name>("name");
  w.Property<&SortingLayer::value>("value");
}

// Bounded spells out the exact type of the two-vector GetBoundsLocal. The trailing const is part
// of that type, and the cast further down would find no matching overload without it.
void Describe(Wrap<GridLayout>& w) {
  using Bounded = Bounds (GridLayout::*)(Vector3, Vector3) const;
  w.Method<&GridLayout::CellToLocal>("CellToLocal(cell)");
  w.Method<&GridLayout::LocalToCell>("LocalToCell(point)");
  w.Method<&GridLayout::CellToWorld>("CellToWorld(cell)");
  w.Method<&GridLayout::WorldToCell>("WorldToCell(point)");
  w.Method<&GridLayout::CellToLocalInterpolated>("CellToLocalInterpolated(cell)");
  w.Method<&GridLayout::LocalToCellInterpolated>("LocalToCellInterpolated(point)");
  w.Method<&GridLayout::LocalToWorld>("LocalToWorld(point)");
  w.Method<&GridLayout::WorldToLocal>("WorldToLocal(point)");
  // GetBoundsLocal is overloaded, so each form has to be selected explicitly: this one by its cell
  // parameter, the next by the cast to Bounded.
  w.Method<Overload<Vector3Int>(&GridLayout::GetBoundsLocal)>("GetBoundsLocal(cell)");
  w.Method<static_cast<Bounded>(&GridLayout::GetBoundsLocal)>("GetBoundsLocal(origin, size)");
  w.Method<&GridLayout::GetLayoutCellCenter>("GetLayoutCellCenter");
  // The four layout values are bound without setters here; Grid binds the same names again with
  // setters.
  w.Property<&GridLayout::cellSize>("cellSize");
  w.Property<&GridLayout::cellGap>("cellGap");
  w.Property<&GridLayout::cellLayout>("cellLayout");
  w.Property<&GridLayout::cellSwizzle>("cellSwizzle");
}

void Describe(Wrap<Grid>& w) {
  w.Constructor<>();
  w.Method<&Grid::GetCellCenterLocal>("GetCellCenterLocal(cell)");
  w.Method<&Grid::GetCellCenterWorld>("GetCellCenterWorld(cell)");
  // Both swizzle functions are defined on GridLayout but are exposed as static members of Grid, so
  // they are not found in the GridLayout description.
  w.Static<&GridLayout::Swizzle>("Swizzle(swizzle, position)");
  w.Static<&GridLayout::InverseSwizzle>("InverseSwizzle(swizzle, position)");
  // These repeat names from GridLayout on purpose of adding a write path: on a Grid the layout can
  // be assigned through the setters, while the GridLayout binding offers reading alone.
  w.Property<&Grid::cellSize, &Grid::setCellSize>("cellSize");
  w.Property<&Grid::cellGap, &Grid::setCellGap>("cellGap");
  w.Property<&Grid::cellLayout, &Grid::setCellLayout>("cellLayout");
  w.Property<&Grid::cellSwizzle, &Grid::setCellSwizzle>("cellSwizzle");
}

}  // namespace

// The type argument on each line selects the Describe overload for that type. DescribeStrip has no
// row of its own, because it is reached through the LineRenderer and TrailRenderer overloads.
void AddRendererRows(Rows& rows) {
  rows.Add<Renderer>(Describe);
  rows.Add<MeshRenderer>(Describe);
  rows.Add<SkinnedMeshRenderer>(Describe);
  rows.Add<SpriteRenderer>(Describe);
  rows.Add<LineRenderer>(Describe);
  rows.Add<TrailRenderer>(Describe);
  rows.Add<SortingLayer>(Describe);
  rows.Add<GridLayout>(Describe);
  rows.Add<Grid>(Describe);
}

}  // namespace kr
