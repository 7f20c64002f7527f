#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/jobs/unmanaged_array.h"

#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/lighting/reflection_probe.h"

namespace kr {
namespace {

void Describe(Wrap<RenderContext>& w) {
  w.Method<&RenderContext::SetupCameraProperties>("SetupCameraProperties");
  w.Method<&RenderContext::Cull>("Cull");
  w.Method("DrawRenderers", [](RenderContext& self, CullingResults results,
                               const DrawingSettings& drawing, const FilteringSettings& filtering) {
    self.DrawRenderers(results, drawing, filtering);
  });
  w.Method<&RenderContext::DrawRenderers>("DrawRenderers");
  w.Method<&RenderContext::DrawShadowCasters>("DrawShadowCasters");
  w.Method<&RenderContext::ExecuteCommandBuffer>("ExecuteCommandBuffer");
  w.Method<&RenderContext::Submit>("Submit");
  w.Method<&RenderContext::BeginRenderPass>("BeginRenderPass");
  w.Method<&RenderContext::BeginSubPass>("BeginSubPass");
  DescribeEquality(w);
  w.HiddenFields<&RenderContext::frame>();
}

void Describe(Wrap<AttachmentDescriptor>& w) {
  using Attachment = AttachmentDescriptor;
  w.Method<Overload<Color>(&Attachment::ConfigureClear)>("ConfigureClear");
  w.Method<Overload<Color, float, uint32_t>(&Attachment::ConfigureClear)>("ConfigureClear");
  w.Method<&Attachment::ConfigureTarget>("ConfigureTarget");
  w.Method<&Attachment::ConfigureResolveTarget>("ConfigureResolveTarget");
  DescribeEquality(w);
  w.AutoProperty<&Attachment::target>("target");
  w.AutoProperty<&Attachment::clearColor>("clearColor");
  w.AutoProperty<&Attachment::clearDepth>("clearDepth");
  w.AutoProperty<&Attachment::clearStencil>("clearStencil");
  w.AutoProperty<&Attachment::loadAction>("loadAction");
  w.AutoProperty<&Attachment::storeAction>("storeAction");
  w.AutoProperty<&Attachment::resolveTarget>("resolveTarget");
  w.AutoProperty<&Attachment::format>("format");
}

template <class T>
void DescribeScope(Wrap<T>& w) {
  w.Method("Dispose", kMember<&T::Dispose>);
  w.template HiddenFields<&T::scopeId>();
}

void Describe(Wrap<CameraProperties>& w) {
  w.Method<&CameraProperties::GetCullingPlane>("GetCullingPlane");
  w.Method<&CameraProperties::SetCullingPlane>("SetCullingPlane");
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

void Describe(Wrap<CullingParameters>& w) {
  w.Static<&CullingParameters::For>("For");
  DescribeEquality(w);
  w.AutoProperty<&CullingParameters::cameraProperties>("cameraProperties");
  w.AutoProperty<&CullingParameters::lodParameters>("lodParameters");
  w.AutoProperty<&CullingParameters::cullingMask>("cullingMask");
}

void Describe(Wrap<CullingResults>& w) {
  DescribeEquality(w);
  w.Property<&CullingResults::drawCount>("drawCount");
  w.Property("visibleLights", [](CullingResults& self) {
    return UnmanagedArray<VisibleLight>(self.visibleLights());
  });
  w.Property("visibleReflectionProbes", [](CullingResults& self) {
    return UnmanagedArray<VisibleReflectionProbe>(self.visibleReflectionProbes());
  });
  w.HiddenFields<&CullingResults::id>();
}

void Describe(Wrap<VisibleLight>& w) {
  DescribeEquality(w);
  w.Property<&VisibleLight::light>("light");
  w.AutoProperty<&VisibleLight::type>("type");
  w.AutoProperty<&VisibleLight::color>("color");
  w.AutoProperty<&VisibleLight::localToWorld>("localToWorld");
}

void Describe(Wrap<VisibleReflectionProbe>& w) {
  DescribeEquality(w);
  w.Property<&VisibleReflectionProbe::probe>("probe");
  w.AutoProperty<&VisibleReflectionProbe::bounds>("bounds");
}

void Describe(Wrap<ShadowSplitData>& w) {
  w.Method<&ShadowSplitData::GetCullingPlane>("GetCullingPlane");
  w.Method<&ShadowSplitData::SetCullingPlane>("SetCullingPlane");
  DescribeEquality(w);
  w.AutoProperty<&ShadowSplitData::center>("center");
  w.AutoProperty<&ShadowSplitData::radius>("radius");
  w.Property<&ShadowSplitData::cullingPlaneCount, &ShadowSplitData::setCullingPlaneCount>(
      "cullingPlaneCount");
}

void Describe(Wrap<ShadowDrawingSettings>& w) {
  DescribeEquality(w);
  w.AutoProperty<&ShadowDrawingSettings::cullingResults>("cullingResults");
  w.AutoProperty<&ShadowDrawingSettings::splitData>("splitData");
  w.AutoProperty<&ShadowDrawingSettings::lightIndex>("lightIndex");
  w.AutoProperty<&ShadowDrawingSettings::renderingLayerMask>("renderingLayerMask");
}

void Describe(Wrap<FrustumPlanes>& w) {
  w.Field<&FrustumPlanes::left>("left");
  w.Field<&FrustumPlanes::right>("right");
  w.Field<&FrustumPlanes::bottom>("bottom");
  w.Field<&FrustumPlanes::top>("top");
  w.Field<&FrustumPlanes::nearDistance>("nearDistance");
  w.Field<&FrustumPlanes::farDistance>("farDistance");
}

}  // namespace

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
