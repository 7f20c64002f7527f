/*
 * Builds the tables through which scripts drive rendering: the context, its passes, and the
 * culling data that feeds them. A script typically gets CullingParameters from a camera, adjusts
 * them, passes them to Cull, and gives the CullingResults to DrawRenderers or, inside
 * ShadowDrawingSettings, to DrawShadowCasters. Script arrays are turned into spans, and output
 * parameters into references, on the way to the C++ methods. AddRenderContextRows registers one
 * description per type.
 */
#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/jobs/unmanaged_array.h"

#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"

namespace kr {
namespace {

// Holds the part of the context's description that works on arrays, together with render passes
// and overlays; Describe below calls it on the same Wrap. The arrays arrive as UnmanagedArray and
// are passed on as spans, so they have to stay alive until the call returns.
void DescribeMorePasses(Wrap<RenderContext>& w) {
  using Self = const RenderContext&;
  using Attachments = const UnmanagedArray<AttachmentDescriptor>&;
  using Indices = const UnmanagedArray<int>&;
  using Tags = const UnmanagedArray<ShaderTagId>&;
  using Blocks = const UnmanagedArray<RenderStateBlock>&;
  w.Method("DrawRenderers(results, drawing, filtering, tagName, isPassTagName, values, blocks)",
           [](Self self, CullingResults results, const DrawingSettings& drawing,
              const FilteringSettings& filtering, ShaderTagId tagName, bool isPassTagName,
              Tags values, Blocks blocks) {
             // Values and blocks are matched by position but travel as two separate spans, so
             // their lengths have to agree before anything is drawn. Three values with two blocks
             // would leave the third without a state, and the call is refused. Two empty arrays
             // pass.
             if (values.length() != blocks.length()) {
               throw ArgumentException("Each tag value needs a state block.");
             }
             self.DrawRenderers(
                 results, drawing, filtering,
                 TaggedStateBlocks{tagName, isPassTagName, values.span(), blocks.span()});
           });
  // Picks the blocks by the material's "RenderType" tag.
  w.Method("DrawRenderers(results, drawing, filtering, renderTypes, blocks)",
           [](Self self, CullingResults results, const DrawingSettings& drawing,
              const FilteringSettings& filtering, Tags renderTypes, Blocks blocks) {
             if (renderTypes.length() != blocks.length()) {
               throw ArgumentException("Each render type needs a state block.");
             }
             // Ends in the same call as the form above, with the tag name fixed and isPassTagName
             // false. Passing "RenderType" and false to that form gives the same draw, so both
             // should keep building TaggedStateBlocks alike.
             self.DrawRenderers(results, drawing, filtering,
                                TaggedStateBlocks{ShaderTagId::Named("RenderType"), false,
                                                  renderTypes.span(), blocks.span()});
           });
  w.Method<&RenderContext::DrawSkybox>("DrawSkybox(camera)");
  w.Method<&RenderContext::DrawGizmos>("DrawGizmos(camera, subset)");
  w.Method<&RenderContext::DrawWireOverlay>("DrawWireOverlay(camera)");
  w.Method<&RenderContext::DrawUIOverlay>("DrawUIOverlay(camera)");
  w.Method<&RenderContext::InvokeOnRenderObjectCallback>("InvokeOnRenderObjectCallback");
  w.Method<&RenderContext::ExecuteCommandBufferAsync>("ExecuteCommandBufferAsync(buffer, queue)");
  // Shared by the plain and the scoped name, so both begin a pass in exactly the same way and hand
  // back the same kind of value. The difference lies in how a script closes the pass: by calling
  // EndRenderPass, or by disposing of the scope.
  const auto beginPass = [](Self self, int width, int height, int samples, Attachments attachments,
                            int depthIndex) {
    return self.BeginRenderPass(width, height, samples, attachments.span(), depthIndex);
  };
  w.Method("BeginRenderPass(width, height, samples, attachments, depthIndex)", beginPass);
  w.Method("BeginScopedRenderPass(width, height, samples, attachments, depthIndex)", beginPass);
  // Colours are given as numbers and not as descriptors, so a sub-pass depends on the attachments
  // with which the surrounding pass was begun.
  w.Method("BeginSubPass(colors)",
           [](Self self, Indices colors) { return self.BeginSubPass(colors.span()); });
  w.Method("BeginSubPass(colors, isDepthReadOnly)",
           [](Self self, Indices colors, bool isDepthReadOnly) {
             return self.BeginSubPass(colors.span(), isDepthReadOnly);
           });
  w.Method("BeginSubPass(colors, inputs)", [](Self self, Indices colors, Indices /*inputs*/) {
    return self.BeginSubPass(colors.span());
  });
  // As with the passes, the scoped names run the same BeginSubPass calls as the plain ones. A
  // change to how sub-passes begin has to be made in both places, since these lambdas are written
  // out twice.
  w.Method("BeginScopedSubPass(colors)",
           [](Self self, Indices colors) { return self.BeginSubPass(colors.span()); });
  w.Method("BeginScopedSubPass(colors, isDepthReadOnly)",
           [](Self self, Indices colors, bool isDepthReadOnly) {
             return self.BeginSubPass(colors.span(), isDepthReadOnly);
           });
  // Sub-passes lie inside a pass, so a script ends the open sub-pass before the pass around it.
  w.Method<&RenderContext::EndRenderPass>("EndRenderPass");
  w.Method<&RenderContext::EndSubPass>("EndSubPass");
}

// Binds the context itself. Where a C++ method has several overloads, its bare address is
// ambiguous: the description then either makes an ordinary call in a lambda or names the parameter
// types with Overload.
void Describe(Wrap<RenderContext>& w) {
  w.Method<&RenderContext::SetupCameraProperties>("SetupCameraProperties(camera)");
  w.Method("SetupCameraProperties(camera, stereo)",
           [](const RenderContext& self, const Ref<Camera>& camera, bool stereo) {
             // Refused before any camera state is set, so a failed call leaves the context as it
             // was. With false, the call does the same as the form that takes a camera alone.
             if (stereo) throw NotSupportedException("Nothing here draws for two eyes.");
             self.SetupCameraProperties(camera);
           });
  w.Method<&RenderContext::Cull>("Cull(parameters)");
  w.Method(
      "DrawRenderers(results, drawing, filtering)",
      [](RenderContext& self, CullingResults results, const DrawingSettings& drawing,
         const FilteringSettings& filtering) { self.DrawRenderers(results, drawing, filtering); });
  // Picks the overload that applies one state block to everything drawn. The forms with a block
  // per tag value are bound in DescribeMorePasses.
  w.Method<Overload<CullingResults, const DrawingSettings&, const FilteringSettings&,
                    const RenderStateBlock&>(&RenderContext::DrawRenderers)>(
      "DrawRenderers(results, drawing, filtering, overrides)");
  w.Method<&RenderContext::DrawShadowCasters>("DrawShadowCasters(settings)");
  w.Method<&RenderContext::ExecuteCommandBuffer>("ExecuteCommandBuffer(buffer)");
  w.Method<&RenderContext::Submit>("Submit");
  // The short form for one colour and one depth attachment. It needs no size, sample count or
  // index, unlike the array form in DescribeMorePasses.
  w.Method<Overload<const AttachmentDescriptor&, const AttachmentDescriptor&>(
      &RenderContext::BeginRenderPass)>("BeginRenderPass(color, depth)");
  w.Method<Overload<>(&RenderContext::BeginSubPass)>("BeginSubPass");
  DescribeMorePasses(w);
  DescribeEquality(w);
  // The frame member is passed by address alone, with no script-side name, unlike the properties
  // elsewhere in these descriptions.
  w.HiddenFields<&RenderContext::frame>();
}

// Describes one attachment of a pass. ConfigureClear has two overloads, so both are picked by
// their parameter types; the other methods have one form and are bound by address. Of the values,
// graphicsFormat alone goes through a getter and setter.
void Describe(Wrap<AttachmentDescriptor>& w) {
  using Attachment = AttachmentDescriptor;
  w.Method<Overload<Color>(&Attachment::ConfigureClear)>("ConfigureClear(color)");
  w.Method<Overload<Color, float, uint32_t>(&Attachment::ConfigureClear)>(
      "ConfigureClear(color, depth, stencil)");
  w.Method<&Attachment::ConfigureTarget>("ConfigureTarget(newTarget, loadExisting, storeResults)");
  w.Method<&Attachment::ConfigureResolveTarget>("ConfigureResolveTarget(target)");
  DescribeEquality(w);
  w.AutoProperty<&Attachment::target>("target");
  w.AutoProperty<&Attachment::clearColor>("clearColor");
  w.AutoProperty<&Attachment::clearDepth>("clearDepth");
  w.AutoProperty<&Attachment::clearStencil>("clearStencil");
  w.AutoProperty<&Attachment::loadAction>("loadAction");
  w.AutoProperty<&Attachment::storeAction>("storeAction");
  w.AutoProperty<&Attachment::resolveTarget>("resolveTarget");
  w.AutoProperty<&Attachment::format>("format");
  w.Property<&Attachment::graphicsFormat, &Attachment::setGraphicsFormat>("graphicsFormat");
}

// One description for both scope types, which works for any T that has a Dispose method and a
// scopeId member. Because Wrap<T> depends on T, the word template is needed before HiddenFields;
// otherwise the compiler would read the < as "less than".
template <class T>
void DescribeScope(Wrap<T>& w) {
  w.Method("Dispose", kMember<&T::Dispose>);
  w.template HiddenFields<&T::scopeId>();
}

// Two separate groups of planes, one for culling and one for shadow culling, each reached by
// index. The index goes to the C++ methods as the script gave it.
void Describe(Wrap<CameraProperties>& w) {
  w.Method<&CameraProperties::GetCullingPlane>("GetCullingPlane(index)");
  w.Method<&CameraProperties::SetCullingPlane>("SetCullingPlane(index, plane)");
  w.Method<&CameraProperties::GetShadowCullingPlane>("GetShadowCullingPlane(index)");
  w.Method<&CameraProperties::SetShadowCullingPlane>("SetShadowCullingPlane(index, plane)");
  DescribeEquality(w);
}

void Describe(Wrap<LodParameters>& w) {
  DescribeEquality(w);
  w.AutoProperty<&LodParameters::cameraPosition>("cameraPosition");
  w.AutoProperty<&LodParameters::fieldOfView>("fieldOfView");
  w.AutoProperty<&LodParameters::orthographicSize>("orthographicSize");
  w.AutoProperty<&LodParameters::pixelHeight>("pixelHeight");
  w.Property<&LodParameters::isOrthographic, &LodParameters::setIsOrthographic>("isOrthographic");
}

// The input of Cull. A script normally starts from For(camera) and changes single values
// afterwards. Values bound with a getter and setter run code of CullingParameters on assignment,
// so turning one of them into an AutoProperty would skip that code.
void Describe(Wrap<CullingParameters>& w) {
  using Parameters = CullingParameters;
  w.Static<&Parameters::For>("For(camera)");
  w.Method<&Parameters::GetCullingPlane>("GetCullingPlane(index)");
  w.Method<&Parameters::SetCullingPlane>("SetCullingPlane(index, plane)");
  w.Method<&Parameters::GetLayerCullingDistance>("GetLayerCullingDistance(layer)");
  w.Method<&Parameters::SetLayerCullingDistance>("SetLayerCullingDistance(layer, distance)");
  DescribeEquality(w);
  w.AutoProperty<&Parameters::cameraProperties>("cameraProperties");
  w.AutoProperty<&Parameters::lodParameters>("lodParameters");
  w.AutoProperty<&Parameters::cullingMask>("cullingMask");
  w.Property<&Parameters::cullingMatrix, &Parameters::setCullingMatrix>("cullingMatrix");
  w.Property<&Parameters::cullingPlaneCount, &Parameters::setCullingPlaneCount>(
      "cullingPlaneCount");
  w.Property<&Parameters::isOrthographic, &Parameters::setIsOrthographic>("isOrthographic");
  w.AutoProperty<&Parameters::origin>("origin");
  w.AutoProperty<&Parameters::cullingOptions>("cullingOptions");
  w.AutoProperty<&Parameters::reflectionProbeSortingCriteria>("reflectionProbeSortingCriteria");
  // Read straight from the member but written through setMaximumVisibleLights, so the setter sees
  // every count a script assigns. Two lambdas are needed because the getter side is a data member
  // and not a function.
  w.Property(
      "maximumVisibleLights", [](Parameters& self) { return self.maximumVisibleLights; },
      [](Parameters& self, int count) { self.setMaximumVisibleLights(count); });
  w.AutoProperty<&Parameters::shadowDistance>("shadowDistance");
  w.Property<&Parameters::conservativeEnclosingSphere, &Parameters::setConservativeEnclosingSphere>(
      "conservativeEnclosingSphere");
  w.AutoProperty<&Parameters::numIterationsEnclosingSphere>("numIterationsEnclosingSphere");
  w.AutoProperty<&Parameters::accurateOcclusionThreshold>("accurateOcclusionThreshold");
  w.AutoProperty<&Parameters::maximumPortalCullingJobs>("maximumPortalCullingJobs");
  // This and the projection matrix below have a getter only: scripts can read them but not replace
  // them, while the separation distance can be assigned.
  w.Property("stereoViewMatrix", [](Parameters& self) { return self.stereoViewMatrix; });
  w.Property("stereoProjectionMatrix",
             [](Parameters& self) { return self.stereoProjectionMatrix; });
  w.AutoProperty<&Parameters::stereoSeparationDistance>("stereoSeparationDistance");
}

// Describes what Cull returns. The index maps are handed out as an UnmanagedArray and taken back
// as a span. The shadow methods take the number of a light in these results, so such a number
// means nothing for another set of results.
void Describe(Wrap<CullingResults>& w) {
  using Results = CullingResults;
  w.Method("GetLightIndexMap",
           [](Results& self) { return UnmanagedArray<int>(self.GetLightIndexMap()); });
  w.Method("SetLightIndexMap(map)", [](Results& self, const UnmanagedArray<int>& map) {
    self.SetLightIndexMap(map.span());
  });
  w.Method("GetReflectionProbeIndexMap",
           [](Results& self) { return UnmanagedArray<int>(self.GetReflectionProbeIndexMap()); });
  w.Method("SetReflectionProbeIndexMap(map)", [](Results& self, const UnmanagedArray<int>& map) {
    self.SetReflectionProbeIndexMap(map.span());
  });
  w.Method<&Results::GetLightIndexCount>("GetLightIndexCount");
  w.Method<&Results::GetReflectionProbeIndexCount>("GetReflectionProbeIndexCount");
  w.Method<&Results::FillLightAndReflectionProbeIndices>(
      "FillLightAndReflectionProbeIndices(buffer)");
  // The bounds go back through the output parameter, and the method's own result is returned
  // beside them. A script should look at that result before it uses the bounds.
  w.Method("GetShadowCasterBounds(lightIndex, bounds)",
           [](Results& self, int light, Out<Bounds> bounds) {
             return self.GetShadowCasterBounds(light, *bounds);
           });
  // The script-side name is longer than that of the C++ method it calls, here and in the point and
  // directional forms. All three fill a view matrix, a projection matrix and the split data
  // through references, and return the method's result separately.
  w.Method("ComputeSpotShadowMatricesAndCullingPrimitives(light, view, projection, split)",
           [](Results& self, int light, Out<Matrix4x4> view, Out<Matrix4x4> projection,
              Out<ShadowSplitData> split) {
             return self.ComputeSpotShadowMatrices(light, *view, *projection, *split);
           });
  // A point light is handled one cube face at a time, so covering all six faces takes six calls,
  // each with its own matrices and split data.
  w.Method(
      "ComputePointShadowMatricesAndCullingPrimitives(light, face, fieldOfViewBias, view, "
      "projection, split)",
      [](Results& self, int light, CubeFace face, float fieldOfViewBias, Out<Matrix4x4> view,
         Out<Matrix4x4> projection, Out<ShadowSplitData> split) {
        return self.ComputePointShadowMatrices(light, face, fieldOfViewBias, *view, *projection,
                                               *split);
      });
  w.Method(
      "ComputeDirectionalShadowMatricesAndCullingPrimitives(light, nearPlaneOffset, view, "
      "projection, split)",
      [](Results& self, int light, float nearPlaneOffset, Out<Matrix4x4> view,
         Out<Matrix4x4> projection, Out<ShadowSplitData> split) {
        return self.ComputeDirectionalShadowMatrices(light, nearPlaneOffset, *view, *projection,
                                                     *split);
      });
  DescribeEquality(w);
  w.Property<&Results::drawCount>("drawCount");
  // A new UnmanagedArray is constructed on each read of this property. A loop over the lights
  // should read it once and keep it, not ask for it again at every step. The same holds for the
  // two properties below.
  w.Property("visibleLights",
             [](Results& self) { return UnmanagedArray<VisibleLight>(self.visibleLights()); });
  w.Property("visibleReflectionProbes", [](Results& self) {
    return UnmanagedArray<VisibleReflectionProbe>(self.visibleReflectionProbes());
  });
  w.Property("visibleOffscreenVertexLights", [](Results& self) {
    return UnmanagedArray<VisibleLight>(self.visibleOffscreenVertexLights());
  });
  w.HiddenFields<&Results::id>();
}

// The light itself has a getter only, while the values recorded about it can be assigned. Changing
// such a value edits this struct, which is separate from the light it describes.
void Describe(Wrap<VisibleLight>& w) {
  DescribeEquality(w);
  w.Property<&VisibleLight::light>("light");
  w.AutoProperty<&VisibleLight::type>("type");
  w.AutoProperty<&VisibleLight::color>("color");
  w.AutoProperty<&VisibleLight::localToWorld>("localToWorld");
  w.AutoProperty<&VisibleLight::range>("range");
  w.AutoProperty<&VisibleLight::spotAngle>("spotAngle");
  w.AutoProperty<&VisibleLight::screenRect>("screenRect");
  w.AutoProperty<&VisibleLight::flags>("flags");
  w.Property<&VisibleLight::intersectsNearPlane, &VisibleLight::setIntersectsNearPlane>(
      "intersectsNearPlane");
}

// The probe and its texture can be read but not assigned. isBoxProjection goes through accessors,
// and the other values are bound as members.
void Describe(Wrap<VisibleReflectionProbe>& w) {
  using Probe = VisibleReflectionProbe;
  DescribeEquality(w);
  w.Property<&Probe::probe>("probe");
  w.Property<&Probe::texture>("texture");
  w.AutoProperty<&Probe::bounds>("bounds");
  w.AutoProperty<&Probe::localToWorld>("localToWorld");
  w.AutoProperty<&Probe::center>("center");
  w.AutoProperty<&Probe::hdr>("hdr");
  w.AutoProperty<&Probe::blendDistance>("blendDistance");
  w.AutoProperty<&Probe::importance>("importance");
  w.Property<&Probe::isBoxProjection, &Probe::setIsBoxProjection>("isBoxProjection");
}

// Filled by the shadow matrix methods of CullingResults and passed on through
// ShadowDrawingSettings. The plane count has a setter of its own, apart from SetCullingPlane, so a
// script that adds planes has to consider both.
void Describe(Wrap<ShadowSplitData>& w) {
  w.Method<&ShadowSplitData::GetCullingPlane>("GetCullingPlane(index)");
  w.Method<&ShadowSplitData::SetCullingPlane>("SetCullingPlane(index, plane)");
  DescribeEquality(w);
  w.AutoProperty<&ShadowSplitData::center>("center");
  w.AutoProperty<&ShadowSplitData::radius>("radius");
  w.Property<&ShadowSplitData::cullingPlaneCount, &ShadowSplitData::setCullingPlaneCount>(
      "cullingPlaneCount");
}

// Collects what DrawShadowCasters needs. lightIndex and splitData have to belong to the same
// cullingResults, because the light is known by its number alone.
void Describe(Wrap<ShadowDrawingSettings>& w) {
  DescribeEquality(w);
  w.AutoProperty<&ShadowDrawingSettings::cullingResults>("cullingResults");
  w.AutoProperty<&ShadowDrawingSettings::splitData>("splitData");
  w.AutoProperty<&ShadowDrawingSettings::lightIndex>("lightIndex");
  w.AutoProperty<&ShadowDrawingSettings::renderingLayerMask>("renderingLayerMask");
}

// Six plain distances, bound with Field and not as properties, and with no equality methods added.
void Describe(Wrap<FrustumPlanes>& w) {
  w.Field<&FrustumPlanes::left>("left");
  w.Field<&FrustumPlanes::right>("right");
  w.Field<&FrustumPlanes::bottom>("bottom");
  w.Field<&FrustumPlanes::top>("top");
  w.Field<&FrustumPlanes::nearDistance>("nearDistance");
  w.Field<&FrustumPlanes::farDistance>("farDistance");
}

}  // namespace

// The type given to Add picks the matching Describe overload. For the two scope types it also
// fixes the T of DescribeScope, which is a template and can't be passed on without a target type.
// Leaving out a row leaves that type undescribed for scripts, even though its function exists
// above.
void AddRenderContextRows(Rows& rows) {
  rows.Add<RenderContext>(Describe);
  rows.Add<AttachmentDescriptor>(Describe);
  rows.Add<CameraProperties>(Describe);
  rows.Add<LodParameters>(Describe);
  rows.Add<CullingParameters>(Describe);
  rows.Add<CullingResults>(Describe);
  rows.Add<VisibleLight>(Describe);
  rows.Add<VisibleReflectionProbe>(Describe);
  rows.Add<ShadowSplitData>(Describe);
  rows.Add<ShadowDrawingSettings>(Describe);
  rows.Add<FrustumPlanes>(Describe);
  rows.Add<ScopedRenderPass>(DescribeScope);
  rows.Add<ScopedSubPass>(DescribeScope);
}

}  // namespace kr
