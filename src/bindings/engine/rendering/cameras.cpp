#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"

namespace kr {
namespace {

void Describe(Wrap<Camera>& w) {
  w.Constructor<>();
  w.Static<&Camera::LensProjection>("LensProjection");
  w.Method<&Camera::ResetAspect>("ResetAspect");
  w.Method<&Camera::ResetProjectionMatrix>("ResetProjectionMatrix");
  w.Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint");
  w.Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint");
  w.Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint");
  w.Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint");
  w.Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint");
  w.Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint");
  w.Method<&Camera::ViewportPointToRay>("ViewportPointToRay");
  w.Method<&Camera::ScreenPointToRay>("ScreenPointToRay");
  w.Method<&Camera::SetReplacementShader>("SetReplacementShader");
  w.Method<&Camera::ResetReplacementShader>("ResetReplacementShader");
  w.Method<&Camera::CopySettingsFrom>("CopySettingsFrom");
  w.Method<&Camera::Render>("Render");
  w.Method<&Camera::RenderWithShader>("RenderWithShader");
  w.Method<&Camera::ResetWorldToCameraMatrix>("ResetWorldToCameraMatrix");
  w.Method<&Camera::ResetCullingMatrix>("ResetCullingMatrix");
  w.Method<&Camera::CalculateObliqueMatrix>("CalculateObliqueMatrix");
  w.Method("CalculateFrustumCorners", [](Camera& self, Rect viewport, float distance) {
    return Array<Vector3>::Of(self.CalculateFrustumCorners(viewport, distance));
  });
  w.Static("GetAllCameras", [](const Array<Ref<Camera>>& cameras) {
    std::vector<Ref<Camera>> found(cameras.length());
    const int count = Camera::GetAllCameras(found);
    for (int i = 0; i < count; ++i) cameras.Set(i, found[i]);
    return count;
  });
  w.Property<&Camera::main>("main");
  w.Property<&Camera::current>("current");
  w.Property("allCameras", [] { return Array<Ref<Camera>>::Of(Camera::allCameras()); });
  w.Property<&Camera::allCamerasCount>("allCamerasCount");
  w.Property<&Camera::pixelRect, &Camera::setPixelRect>("pixelRect");
  w.Property<&Camera::aspect, &Camera::setAspect>("aspect");
  w.Property<&Camera::projectionMatrix, &Camera::setProjectionMatrix>("projectionMatrix");
  w.Property<&Camera::pixelWidth>("pixelWidth");
  w.Property<&Camera::pixelHeight>("pixelHeight");
  w.Property<&Camera::cameraToWorldMatrix>("cameraToWorldMatrix");
  w.Property<&Camera::worldToCameraMatrix, &Camera::setWorldToCameraMatrix>("worldToCameraMatrix");
  w.Property<&Camera::cullingMatrix, &Camera::setCullingMatrix>("cullingMatrix");
  w.Property<&Camera::replacementShader>("replacementShader");
  w.Property<&Camera::replacementTag>("replacementTag");
  w.AutoProperty<&Camera::clearMode>("clearMode");
  w.AutoProperty<&Camera::backgroundColor>("backgroundColor");
  w.AutoProperty<&Camera::cullingMask>("cullingMask");
  w.AutoProperty<&Camera::orthographic>("orthographic");
  w.AutoProperty<&Camera::orthographicSize>("orthographicSize");
  w.AutoProperty<&Camera::fieldOfView>("fieldOfView");
  w.AutoProperty<&Camera::nearClipPlane>("nearClipPlane");
  w.AutoProperty<&Camera::farClipPlane>("farClipPlane");
  w.AutoProperty<&Camera::depth>("depth");
  w.AutoProperty<&Camera::rect>("rect");
  w.AutoProperty<&Camera::targetTexture>("targetTexture");
  w.AutoProperty<&Camera::cameraType>("cameraType");
  w.AutoProperty<&Camera::depthTextureMode>("depthTextureMode");
  w.AutoProperty<&Camera::allowHdr>("allowHdr");
  w.AutoProperty<&Camera::eventMask>("eventMask");
  w.AutoProperty<&Camera::targetDisplay>("targetDisplay");
  w.AutoProperty<&Camera::useOcclusionCulling>("useOcclusionCulling");
  w.Field(
      "preCull", []() -> auto& { return Camera::hooks().preCull; });
  w.Field(
      "preRender", []() -> auto& { return Camera::hooks().preRender; });
  w.Field(
      "postRender", []() -> auto& { return Camera::hooks().postRender; });
}

void Describe(Wrap<GateFitParameters>& w) {
  w.AutoProperty<&GateFitParameters::mode>("mode");
  w.AutoProperty<&GateFitParameters::aspect>("aspect");
}

void Describe(Wrap<PerCameraData>& w) {
  w.Constructor<>();
  w.Property<&PerCameraData::cameraStack>("cameraStack");
  w.AutoProperty<&PerCameraData::renderType>("renderType");
  w.AutoProperty<&PerCameraData::rendererIndex>("rendererIndex");
  w.AutoProperty<&PerCameraData::clearDepth>("clearDepth");
  w.AutoProperty<&PerCameraData::depthTextureOption>("depthTextureOption");
  w.AutoProperty<&PerCameraData::opaqueTextureOption>("opaqueTextureOption");
  w.AutoProperty<&PerCameraData::renderPostProcessing>("renderPostProcessing");
  w.AutoProperty<&PerCameraData::renderShadows>("renderShadows");
  w.AutoProperty<&PerCameraData::dithering>("dithering");
}

void Describe(Wrap<QualitySettings>& w) {
  w.Static("SetLevel", [](int level) { QualitySettings::SetLevel(level); });
  w.Static<&QualitySettings::SetLevel>("SetLevel");
  w.Property<&QualitySettings::level>("level");
  w.Property("levelCount", [] { return QualitySettings::kLevelCount; });
}

void Describe(Wrap<PipelineEvents>& w) {
  w.Event<&PipelineEvents::beginFrameRendering>("beginFrameRendering");
  w.Event<&PipelineEvents::beginCameraRendering>("beginCameraRendering");
  w.Event<&PipelineEvents::endFrameRendering>("endFrameRendering");
  w.Event<&PipelineEvents::endCameraRendering>("endCameraRendering");
}

void Describe(Wrap<CameraCapture>& w) {
  w.Static<&CameraCapture::AddCaptureAction>("AddCaptureAction");
  w.Static<&CameraCapture::RemoveCaptureAction>("RemoveCaptureAction");
}

}  // namespace

void AddCameraRows(Rows& rows) {
  rows.Add<Camera>(Describe);
  rows.Add<GateFitParameters>(Describe);
  rows.Add<PerCameraData>(Describe);
  rows.Add<QualitySettings>(Describe);
  rows.Add<PipelineEvents>(Describe);
  rows.Add<CameraCapture>(Describe);
  AddDelegate<CameraCallback>(rows);
}

}  // namespace kr
