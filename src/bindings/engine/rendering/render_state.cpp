/*
 * Binds the blend, raster, depth, stencil and draw-settings types to the string names under which
 * the binding layer exposes them. Each type has a Describe overload that receives a Wrap of that
 * type and records its members on it. AddRenderStateRows passes these overloads to a Rows object
 * and is the one function here with external linkage, since the rest sits in an unnamed namespace.
 * No state is shared between the overloads, apart from the static name strings built for the extra
 * blend targets.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/commands/draw_settings.h"
#include "platform/engine/rendering/commands/render_state_block.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/materials/material.h"

namespace kr {
namespace {

// A field is bound through AutoProperty with a single member pointer, while a value reached
// through functions is bound through Property with a getter and a setter. alphaOperation is of the
// second kind, so reads and writes of it run through TargetBlendState's own code.
void Describe(Wrap<TargetBlendState>& w) {
  DescribeDefaultAndEquality(w);
  w.AutoProperty<&TargetBlendState::sourceColor>("sourceColor");
  w.AutoProperty<&TargetBlendState::destinationColor>("destinationColor");
  w.AutoProperty<&TargetBlendState::sourceAlpha>("sourceAlpha");
  w.AutoProperty<&TargetBlendState::destinationAlpha>("destinationAlpha");
  w.AutoProperty<&TargetBlendState::operation>("operation");
  w.AutoProperty<&TargetBlendState::writeMask>("writeMask");
  w.Property<&TargetBlendState::alphaOperation, &TargetBlendState::setAlphaOperation>(
      "alphaOperation");
}

/// The state of one of the targets after the first, as a property of its own.
template <int Index>
void DescribeOtherTarget(Wrap<BlendState>& w) {
  // The name depends on Index, so it has to be built at run time: Index 3 gives "target3". Being
  // static in a function template, there is one string per Index, built on the first call and
  // alive until the program ends, so a reference to it kept by the wrapper would not dangle.
  static const std::string name = "target" + std::to_string(Index);
  // Index is a template parameter, so both lambdas can use it without a capture. The getter's
  // deduced return type makes it return a copy; changing that copy leaves the blend state alone
  // until it is assigned back through SetTarget.
  w.Property(
      name, [](BlendState& self) { return self.GetTarget(Index); },
      [](BlendState& self, TargetBlendState state) { self.SetTarget(Index, state); });
}

void Describe(Wrap<BlendState>& w) {
  DescribeDefaultAndEquality(w);
  // The first target is a plain field with no number in its name; the numbered names start at
  // target1.
  w.AutoProperty<&BlendState::target>("target");
  // The lambda is called on the spot to turn the sequence into a pack, and the comma fold then
  // registers the targets in ascending order. With kTargets at 4, for example, the sequence is 0,
  // 1, 2 and the + 1 yields target1, target2 and target3. With kTargets at 1 the pack is empty and
  // nothing is added; a value below 1 would not compile.
  [&]<int... Index>(std::integer_sequence<int, Index...>) {
    (DescribeOtherTarget<Index + 1>(w), ...);
  }
  (std::make_integer_sequence<int, BlendState::kTargets - 1>());
  w.Property<&BlendState::alphaToMask, &BlendState::setAlphaToMask>("alphaToMask");
  w.Property<&BlendState::separateTargetBlendStates, &BlendState::setSeparateTargetBlendStates>(
      "separateTargetBlendStates");
}

void Describe(Wrap<RasterState>& w) {
  DescribeDefaultAndEquality(w);
  w.AutoProperty<&RasterState::cullMode>("cullMode");
  w.AutoProperty<&RasterState::offsetFactor>("offsetFactor");
  w.AutoProperty<&RasterState::offsetUnits>("offsetUnits");
  w.Property<&RasterState::depthClip, &RasterState::setDepthClip>("depthClip");
  // depthClamps gets no property name; the depth clipping choice is exposed as depthClip through
  // its accessors instead.
  w.HiddenFields<&RasterState::depthClamps>();
}

void Describe(Wrap<DepthState>& w) {
  DescribeDefaultAndEquality(w);
  w.Property<&DepthState::writeEnabled, &DepthState::setWriteEnabled>("writeEnabled");
  w.AutoProperty<&DepthState::compareFunction>("compareFunction");
  // Handled like depthClamps above: the exposed name is writeEnabled, and the field itself is
  // passed to HiddenFields.
  w.HiddenFields<&DepthState::writes>();
}

// The unprefixed compare function and operations are bound directly as fields, whereas their
// "back" counterparts go through accessor pairs. The four Set methods are bound as well, so a call
// to SetPassOperation and an assignment to passOperation take different routes into the C++ type.
void Describe(Wrap<StencilState>& w) {
  w.Method<&StencilState::SetCompareFunction>("SetCompareFunction(function)");
  w.Method<&StencilState::SetPassOperation>("SetPassOperation(operation)");
  w.Method<&StencilState::SetFailOperation>("SetFailOperation(operation)");
  w.Method<&StencilState::SetDepthFailOperation>("SetDepthFailOperation(operation)");
  DescribeDefaultAndEquality(w);
  w.Property<&StencilState::enabled, &StencilState::setEnabled>("enabled");
  w.AutoProperty<&StencilState::readMask>("readMask");
  w.AutoProperty<&StencilState::writeMask>("writeMask");
  w.AutoProperty<&StencilState::compareFunction>("compareFunction");
  w.AutoProperty<&StencilState::passOperation>("passOperation");
  w.AutoProperty<&StencilState::failOperation>("failOperation");
  w.AutoProperty<&StencilState::depthFailOperation>("depthFailOperation");
  w.Property<&StencilState::backCompareFunction, &StencilState::setBackCompareFunction>(
      "backCompareFunction");
  w.Property<&StencilState::backPassOperation, &StencilState::setBackPassOperation>(
      "backPassOperation");
  w.Property<&StencilState::backFailOperation, &StencilState::setBackFailOperation>(
      "backFailOperation");
  w.Property<&StencilState::backDepthFailOperation, &StencilState::setBackDepthFailOperation>(
      "backDepthFailOperation");
}

// The four nested states are exposed as whole values of types described above, so their inner
// members need no names here.
void Describe(Wrap<RenderStateBlock>& w) {
  DescribeDefaultAndEquality(w);
  w.AutoProperty<&RenderStateBlock::mask>("mask");
  w.AutoProperty<&RenderStateBlock::blendState>("blendState");
  w.AutoProperty<&RenderStateBlock::rasterState>("rasterState");
  w.AutoProperty<&RenderStateBlock::depthState>("depthState");
  w.AutoProperty<&RenderStateBlock::stencilState>("stencilState");
  w.AutoProperty<&RenderStateBlock::stencilReference>("stencilReference");
}

void Describe(Wrap<ShaderTagId>& w) {
  w.Static<&ShaderTagId::Named>("Named(name)");
  DescribeEquality(w);
  // Both conversions share the name op_Explicit, which is how .NET names explicit conversion
  // operators, and differ in the text in parentheses and the parameter type. One turns a string
  // into a tag through Named, the same route as the static method; the other turns a tag back into
  // its name.
  w.Operator("op_Explicit(name)", [](String name) { return ShaderTagId::Named(name); });
  w.Operator("op_Explicit(tag)", [](ShaderTagId tag) { return tag.name(); });
  w.Property<&ShaderTagId::name>("name");
  // The id has no property, leaving name as the readable member of a tag.
  w.HiddenFields<&ShaderTagId::id>();
}

// The three named ranges are bound with a getter and no setter, unlike the two bounds.
void Describe(Wrap<RenderQueueRange>& w) {
  DescribeEquality(w);
  w.Property<&RenderQueueRange::all>("all");
  w.Property<&RenderQueueRange::opaque>("opaque");
  w.Property<&RenderQueueRange::transparent>("transparent");
  w.AutoProperty<&RenderQueueRange::lowerBound>("lowerBound");
  w.AutoProperty<&RenderQueueRange::upperBound>("upperBound");
}

void Describe(Wrap<SortingLayerRange>& w) {
  DescribeEquality(w);
  w.Property<&SortingLayerRange::all>("all");
  w.AutoProperty<&SortingLayerRange::lowerBound>("lowerBound");
  w.AutoProperty<&SortingLayerRange::upperBound>("upperBound");
}

void Describe(Wrap<FilteringSettings>& w) {
  DescribeEquality(w);
  w.Property<&FilteringSettings::all>("all");
  w.AutoProperty<&FilteringSettings::renderQueueRange>("renderQueueRange");
  w.AutoProperty<&FilteringSettings::layerMask>("layerMask");
  w.AutoProperty<&FilteringSettings::renderingLayerMask>("renderingLayerMask");
  w.AutoProperty<&FilteringSettings::sortingLayerRange>("sortingLayerRange");
  w.Property<&FilteringSettings::excludeMotionVectorObjects,
             &FilteringSettings::setExcludeMotionVectorObjects>("excludeMotionVectorObjects");
}

void Describe(Wrap<SortingSettings>& w) {
  w.Static<&SortingSettings::For>("For(camera, criteria)");
  DescribeEquality(w);
  w.AutoProperty<&SortingSettings::criteria>("criteria");
  w.AutoProperty<&SortingSettings::cameraPosition>("cameraPosition");
  w.AutoProperty<&SortingSettings::axis>("axis");
  w.AutoProperty<&SortingSettings::worldToCameraMatrix>("worldToCameraMatrix");
  w.AutoProperty<&SortingSettings::distanceMetric>("distanceMetric");
}

void Describe(Wrap<DrawingSettings>& w) {
  // Tags are addressed by an index, which a property cannot take, so they are exposed as a pair of
  // methods.
  w.Method<&DrawingSettings::GetTag>("GetTag(index)");
  w.Method<&DrawingSettings::SetTag>("SetTag(index, tag)");
  DescribeEquality(w);
  w.Property<&DrawingSettings::overrideMaterial, &DrawingSettings::setOverrideMaterial>(
      "overrideMaterial");
  w.AutoProperty<&DrawingSettings::overrideMaterialPass>("overrideMaterialPass");
  w.AutoProperty<&DrawingSettings::sortingSettings>("sortingSettings");
  w.Property<&DrawingSettings::fallbackMaterial, &DrawingSettings::setFallbackMaterial>(
      "fallbackMaterial");
  w.Property<&DrawingSettings::batches, &DrawingSettings::setBatches>("batches");
  w.AutoProperty<&DrawingSettings::mainLightIndex>("mainLightIndex");
  w.Property<&DrawingSettings::perObjectData, &DrawingSettings::setPerObjectData>("perObjectData");
}

}  // namespace

// Describe names a whole overload set, so the explicit type argument is what selects the overload
// taking the matching Wrap. A new type needs both a Describe overload and a line here: without the
// line its description compiles but is not registered by this function.
void AddRenderStateRows(Rows& rows) {
  rows.Add<TargetBlendState>(Describe);
  rows.Add<BlendState>(Describe);
  rows.Add<RasterState>(Describe);
  rows.Add<DepthState>(Describe);
  rows.Add<StencilState>(Describe);
  rows.Add<RenderStateBlock>(Describe);
  rows.Add<ShaderTagId>(Describe);
  rows.Add<RenderQueueRange>(Describe);
  rows.Add<SortingLayerRange>(Describe);
  rows.Add<FilteringSettings>(Describe);
  rows.Add<SortingSettings>(Describe);
  rows.Add<DrawingSettings>(Describe);
}

}  // namespace kr
