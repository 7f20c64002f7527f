/*
 * Describes cameras, their per-camera pipeline data, the quality settings, the pipeline events and
 * camera capture to the binding layer. The camera has so many entries that its Describe passes one
 * Wrap through five helpers, each adding a group of related names. Quality settings go through
 * Level, which looks up the current quality level at each access, so one script property follows a
 * change of level. AddCameraRows ties every type to its Describe overload and adds the delegate
 * type for camera callbacks.
 */
#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/commands/culling_records.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

using Eye = MonoOrStereoscopicEye;

// These are the forms that name an eye. They bind the members directly, while the forms without an
// eye are lambdas in the camera's Describe that leave the eye to its C++ default.
void DescribeEyeConversions(Wrap<Camera>& w) {
  w.Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint(point, eye)");
  w.Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint(point, eye)");
  w.Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint(point, eye)");
  w.Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint(point, eye)");
  w.Method<&Camera::ViewportPointToRay>("ViewportPointToRay(point, eye)");
  w.Method<&Camera::ScreenPointToRay>("ScreenPointToRay(point, eye)");
  w.Method("CalculateFrustumCorners(viewport, distance, eye, corners)",
           [](Camera& self, Rect viewport, float distance, Eye eye, const Array<Vector3>& corners) {
             // The corners are worked out before the array is looked at, because their number
             // decides how long the array must be.
             const std::vector<Vector3> found =
                 self.CalculateFrustumCorners(viewport, distance, eye);
             // The null test comes first so that length is not asked of a missing array. The check
             // also precedes the first write, so a rejected array is left unchanged. With four
             // corners found, a length of 3 throws and a length of 4 passes.
             if (!corners || corners.length() < std::ssize(found)) {
               throw ArgumentException("The corners need an array of at least four.");
             }
             // Writes as many entries as there are corners. In an array of six with four corners
             // found, entries 4 and 5 keep their old values.
             for (int i = 0; i < std::ssize(found); ++i) corners.Set(i, found[i]);
           });
}

// The getters and setters take the eye as an argument, while the two resets take none.
void DescribeStereo(Wrap<Camera>& w) {
  w.Method<&Camera::GetStereoViewMatrix>("GetStereoViewMatrix(eye)");
  w.Method<&Camera::GetStereoProjectionMatrix>("GetStereoProjectionMatrix(eye)");
  w.Method<&Camera::SetStereoViewMatrix>("SetStereoViewMatrix(eye, matrix)");
  w.Method<&Camera::SetStereoProjectionMatrix>("SetStereoProjectionMatrix(eye, matrix)");
  w.Method<&Camera::ResetStereoViewMatrices>("ResetStereoViewMatrices");
  w.Method<&Camera::ResetStereoProjectionMatrices>("ResetStereoProjectionMatrices");
  // Gives the same matrix as GetStereoProjectionMatrix for that eye; no separate matrix without
  // jitter is consulted.
  w.Method("GetStereoNonJitteredProjectionMatrix(eye)",
           [](Camera& self, StereoscopicEye eye) { return self.GetStereoProjectionMatrix(eye); });
  w.Method("CopyStereoDeviceProjectionMatrixToNonJittered(eye)",
           [](Camera& self, StereoscopicEye eye) {
             // The target is the camera's one nonJitteredProjectionMatrix, which has no eye of its
             // own. Calling this for the left eye and then for the right leaves the right eye's
             // matrix there.
             self.setNonJitteredProjectionMatrix(self.GetStereoProjectionMatrix(eye));
           });
}

// The conversions are static and work from their arguments alone, with no camera needed. The two
// gate-fitted getters at the end are asked of a camera.
void DescribeLens(Wrap<Camera>& w) {
  w.Static<&Camera::FieldOfViewToFocalLength>("FieldOfViewToFocalLength(fieldOfView, sensorSize)");
  w.Static<&Camera::FocalLengthToFieldOfView>("FocalLengthToFieldOfView(focalLength, sensorSize)");
  w.Static<&Camera::HorizontalToVerticalFieldOfView>(
      "HorizontalToVerticalFieldOfView(horizontal, aspect)");
  w.Static<&Camera::VerticalToHorizontalFieldOfView>(
      "VerticalToHorizontalFieldOfView(vertical, aspect)");
  // Hands its matrix back through the first parameter instead of returning it, so the script
  // signature starts with the output.
  w.Static(
      "CalculateProjectionMatrixFromPhysicalProperties(output, focalLength, sensorSize, lensShift, "
      "nearPlane, farPlane, fit)",
      [](Out<Matrix4x4> output, float focalLength, Vector2 sensorSize, Vector2 lensShift,
         float nearPlane, float farPlane, GateFitParameters fit) {
        // Assigning to the Out wrapper is what delivers the matrix to the caller. This is the
        // variant with a lens shift; LensProjection, bound in the camera's Describe, takes none.
        output = Camera::ShiftedLensProjection(focalLength, sensorSize, lensShift, nearPlane,
                                               farPlane, fit);
      });
  w.Method<&Camera::GetGateFittedFieldOfView>("GetGateFittedFieldOfView");
  w.Method<&Camera::GetGateFittedLensShift>("GetGateFittedLensShift");
}

// All five bind members directly, so the arguments in each label must stay in the order of the C++
// parameters. The matching commandBufferCount is a property in the camera's Describe.
void DescribeCommandBuffers(Wrap<Camera>& w) {
  w.Method<&Camera::AddCommandBuffer>("AddCommandBuffer(cameraEvent, buffer)");
  w.Method<&Camera::RemoveCommandBuffer>("RemoveCommandBuffer(cameraEvent, buffer)");
  w.Method<&Camera::RemoveCommandBuffers>("RemoveCommandBuffers(cameraEvent)");
  w.Method<&Camera::RemoveAllCommandBuffers>("RemoveAllCommandBuffers");
  w.Method<&Camera::GetCommandBuffers>("GetCommandBuffers(cameraEvent)");
}

void DescribeRenderingByHand(Wrap<Camera>& w) {
  // Runs the same Render call as the Render entry, so for scripts the two names do the same work.
  w.Method("RenderDontRestore", [](Camera& self) { self.Render(); });
  // Leaves the face mask to the default of the C++ member; the next entry lets the script pass
  // one.
  w.Method("RenderToCubemap(cubeMap)",
           [](Camera& self, const Ref<CubeMap>& cubeMap) { return self.RenderToCubemap(cubeMap); });
  w.Method<&Camera::RenderToCubemap>("RenderToCubemap(cubeMap, faceMask)");
  // Only flat render textures can be made here, so none can take the six faces.
  w.Method("RenderToCubemap(cubemap)", [](Camera&, const Ref<RenderTexture>&) { return false; });
  // Answers false without touching the camera or the texture, whatever the mask is. A script can
  // test the result and take another route.
  w.Method("RenderToCubemap(cubemap, faceMask)",
           [](Camera&, const Ref<RenderTexture>&, int) { return false; });
  w.Method<&Camera::SetTargetBuffers>("SetTargetBuffers(color, depth)");
  // The parameters come from CullingParameters::For, and the result is true each time, so a
  // script's failure branch is not taken here.
  w.Method("TryGetCullingParameters(parameters)",
           [](Camera& self, Out<CullingParameters> parameters) {
             parameters = CullingParameters::For(&self);
             return true;
           });
  // The stereoAware flag is accepted to complete the signature and then ignored: true and false
  // fill in the same parameters.
  w.Method("TryGetCullingParameters(stereoAware, parameters)",
           [](Camera& self, bool /*stereoAware*/, Out<CullingParameters> parameters) {
             parameters = CullingParameters::For(&self);
             return true;
           });
  w.Method<&Camera::Reset>("Reset");
  w.Method<&Camera::ResetTransparencySortSettings>("ResetTransparencySortSettings");
}

// Entries come in three kinds. A member pointer binds directly, a lambda adapts a default argument
// or an array, and AutoProperty exposes a member for reading and writing. The order of the entries
// follows no dependency seen here.
void Describe(Wrap<Camera>& w) {
  w.Constructor<>();
  w.Static<&Camera::LensProjection>(
      "LensProjection(focalLength, sensorSize, nearPlane, farPlane, fit)");
  w.Method<&Camera::ResetAspect>("ResetAspect");
  w.Method<&Camera::ResetProjectionMatrix>("ResetProjectionMatrix");
  // The one-argument conversions are lambdas because a pointer to the member would demand the eye
  // as well; calling it with the point alone brings in the C++ default.
  w.Method("WorldToViewportPoint(point)",
           [](Camera& c, Vector3 p) { return c.WorldToViewportPoint(p); });
  w.Method("ViewportToWorldPoint(point)",
           [](Camera& c, Vector3 p) { return c.ViewportToWorldPoint(p); });
  // Screen and viewport conversions have no form with an eye, so the members can be bound as they
  // are.
  w.Method<&Camera::ScreenToViewportPoint>("ScreenToViewportPoint(point)");
  w.Method<&Camera::ViewportToScreenPoint>("ViewportToScreenPoint(point)");
  w.Method("WorldToScreenPoint(point)",
           [](Camera& c, Vector3 p) { return c.WorldToScreenPoint(p); });
  w.Method("ScreenToWorldPoint(point)",
           [](Camera& c, Vector3 p) { return c.ScreenToWorldPoint(p); });
  w.Method("ViewportPointToRay(point)",
           [](Camera& c, Vector3 p) { return c.ViewportPointToRay(p); });
  w.Method("ScreenPointToRay(point)", [](Camera& c, Vector3 p) { return c.ScreenPointToRay(p); });
  w.Method<&Camera::SetReplacementShader>("SetReplacementShader(shader, tag)");
  w.Method<&Camera::ResetReplacementShader>("ResetReplacementShader");
  w.Method<&Camera::CopySettingsFrom>("CopySettingsFrom(other)");
  w.Method<&Camera::Render>("Render");
  w.Method<&Camera::RenderWithShader>("RenderWithShader(shader, tag)");
  w.Method<&Camera::ResetWorldToCameraMatrix>("ResetWorldToCameraMatrix");
  w.Method<&Camera::ResetCullingMatrix>("ResetCullingMatrix");
  w.Method<&Camera::CalculateObliqueMatrix>("CalculateObliqueMatrix(clipPlane)");
  // This form returns an array made for the caller, so it needs no length check, unlike the form
  // in DescribeEyeConversions that fills an array the caller owns.
  w.Method("CalculateFrustumCorners(viewport, distance)",
           [](Camera& self, Rect viewport, float distance) {
             return Array<Vector3>::Of(self.CalculateFrustumCorners(viewport, distance));
           });
  // Fills the caller's array and returns the number written, so a script can reuse one array from
  // frame to frame. The vector is given the array's length to tell Camera how many will fit.
  w.Static("GetAllCameras(cameras)", [](const Array<Ref<Camera>>& cameras) {
    std::vector<Ref<Camera>> found(cameras.length());
    const int count = Camera::GetAllCameras(found);
    // Copies just the reported number. With an array of 5 and a count of 2, entries 2 to 4 are
    // left alone, so callers should go by the returned count and not by the array's length.
    for (int i = 0; i < count; ++i) cameras.Set(i, found[i]);
    return count;
  });
  // The helpers add to this same Wrap. A new camera entry belongs in the helper for its subject,
  // or here if it fits none of them.
  DescribeEyeConversions(w);
  DescribeStereo(w);
  DescribeLens(w);
  DescribeCommandBuffers(w);
  DescribeRenderingByHand(w);
  w.Property<&Camera::main>("main");
  w.Property<&Camera::current>("current");
  // Builds a script array at each read, so a loop should read it once and keep the result. Where
  // the number is enough, allCamerasCount avoids the array.
  w.Property("allCameras", [] { return Array<Ref<Camera>>::Of(Camera::allCameras()); });
  w.Property<&Camera::allCamerasCount>("allCamerasCount");
  // In this group a second member pointer is the setter, so writes go through the camera's own
  // function. Properties given a getter alone, such as pixelWidth, cannot be assigned from
  // scripts.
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
  w.Property<&Camera::nonJitteredProjectionMatrix, &Camera::setNonJitteredProjectionMatrix>(
      "nonJitteredProjectionMatrix");
  w.Property<&Camera::previousViewProjectionMatrix>("previousViewProjectionMatrix");
  w.Property<&Camera::focalLength, &Camera::setFocalLength>("focalLength");
  w.Property<&Camera::stereoEnabled>("stereoEnabled");
  w.Property<&Camera::stereoActiveEye>("stereoActiveEye");
  w.Property<&Camera::areStereoViewMatricesWithinSingleCullTolerance>(
      "areStereoViewMatricesWithinSingleCullTolerance");
  // The distances cross as a whole vector. A script that changes one layer should read the array,
  // edit it and assign it back, since the setter is what passes the values to the camera.
  w.Property(
      "layerCullDistances", [](Camera& self) { return self.layerCullDistances(); },
      [](Camera& self, const std::vector<float>& distances) {
        self.setLayerCullDistances(distances);
      });
  w.Property<&Camera::commandBufferCount>("commandBufferCount");
  w.Property<&Camera::activeTexture>("activeTexture");
  // The scaled sizes return pixelWidth and pixelHeight themselves; no scale factor is applied at
  // this point.
  w.Property("scaledPixelWidth", [](Camera& self) { return self.pixelWidth(); });
  w.Property("scaledPixelHeight", [](Camera& self) { return self.pixelHeight(); });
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
  w.AutoProperty<&Camera::usePhysicalProperties>("usePhysicalProperties");
  w.AutoProperty<&Camera::sensorSize>("sensorSize");
  w.AutoProperty<&Camera::lensShift>("lensShift");
  w.AutoProperty<&Camera::gateFit>("gateFit");
  w.AutoProperty<&Camera::transparencySortMode>("transparencySortMode");
  w.AutoProperty<&Camera::transparencySortAxis>("transparencySortAxis");
  w.AutoProperty<&Camera::opaqueSortMode>("opaqueSortMode");
  w.AutoProperty<&Camera::forceIntoRenderTexture>("forceIntoRenderTexture");
  w.AutoProperty<&Camera::layerCullSpherical>("layerCullSpherical");
  w.AutoProperty<&Camera::allowDynamicResolution>("allowDynamicResolution");
  // The script name is spelled with MSAA in capitals and the member is not. Scripts depend on the
  // string, so it must not be adjusted to match the member.
  w.AutoProperty<&Camera::allowMsaa>("allowMSAA");
  w.AutoProperty<&Camera::useJitteredProjectionMatrixForTransparentRendering>(
      "useJitteredProjectionMatrixForTransparentRendering");
  w.AutoProperty<&Camera::stereoSeparation>("stereoSeparation");
  w.AutoProperty<&Camera::stereoConvergence>("stereoConvergence");
  w.AutoProperty<&Camera::stereoTargetEye>("stereoTargetEye");
  w.AutoProperty<&Camera::clearStencilAfterLightingPass>("clearStencilAfterLightingPass");
  w.AutoProperty<&Camera::overrideSceneCullingMask>("overrideSceneCullingMask");
  w.AutoProperty<&Camera::scene>("scene");
  // The return type auto& matters: it hands out the hook itself, where a plain auto would hand out
  // a copy and a script's assignment would be lost. The lambda takes no camera, so the three hooks
  // are shared by all cameras.
  w.Field(
      "preCull", []() -> auto& { return Camera::hooks().preCull; });
  w.Field(
      "preRender", []() -> auto& { return Camera::hooks().preRender; });
  w.Field(
      "postRender", []() -> auto& { return Camera::hooks().postRender; });
}

// The mode and aspect pair that CalculateProjectionMatrixFromPhysicalProperties takes as its last
// argument.
void Describe(Wrap<GateFitParameters>& w) {
  w.AutoProperty<&GateFitParameters::mode>("mode");
  w.AutoProperty<&GateFitParameters::aspect>("aspect");
}

void Describe(Wrap<PerCameraData>& w) {
  w.Constructor<>();
  w.Method<&PerCameraData::SetRenderer>("SetRenderer(index)");
  // The declared return type turns the renderer into a reference to DataAsset, so scripts get it
  // as the general asset type.
  w.Property("scriptableRenderer",
             [](PerCameraData& self) -> Ref<DataAsset> { return self.renderer(); });
  // These two go through a getter and a setter, whereas depthTextureOption and opaqueTextureOption
  // below are bound as members of their own.
  w.Property<&PerCameraData::requiresDepthTexture, &PerCameraData::setRequiresDepthTexture>(
      "requiresDepthTexture");
  w.Property<&PerCameraData::requiresColorTexture, &PerCameraData::setRequiresColorTexture>(
      "requiresColorTexture");
  // Has a getter and no setter, so a script cannot assign another stack through this property.
  w.Property<&PerCameraData::cameraStack>("cameraStack");
  w.AutoProperty<&PerCameraData::renderType>("renderType");
  w.AutoProperty<&PerCameraData::rendererIndex>("rendererIndex");
  w.AutoProperty<&PerCameraData::clearDepth>("clearDepth");
  w.AutoProperty<&PerCameraData::depthTextureOption>("depthTextureOption");
  w.AutoProperty<&PerCameraData::opaqueTextureOption>("opaqueTextureOption");
  w.AutoProperty<&PerCameraData::renderPostProcessing>("renderPostProcessing");
  w.AutoProperty<&PerCameraData::renderShadows>("renderShadows");
  w.AutoProperty<&PerCameraData::dithering>("dithering");
  w.AutoProperty<&PerCameraData::antialiasing>("antialiasing");
  w.AutoProperty<&PerCameraData::stopNaN>("stopNaN");
  w.AutoProperty<&PerCameraData::volumeLayerMask>("volumeLayerMask");
  w.AutoProperty<&PerCameraData::volumeTrigger>("volumeTrigger");
}

// Returns a reference to one member of the current quality level. The level is looked up at each
// call, so after a switch from level 1 to level 2 the same property reads and writes level 2.
// AutoProperty takes the address of an instance of this function and can write through the
// reference; the lambdas below use it for reading and return a copy.
template <auto Member>
auto& Level() {
  return QualitySettings::current().*Member;
}

/// The asset behind a pipeline's slot, as scripts see it; anything else stands for none.
Ref<PipelineAsset> AsPipeline(const Ref<DataAsset>& asset) {
  // The cast gives null both for an empty reference and for an asset of another type, so neither
  // raises an error.
  return dynamic_cast<PipelineAsset*>(asset.get());
}

/// What a level keeps for the scripts and the renderer here makes nothing of.
void DescribeStoredLevelSettings(Wrap<QualitySettings>& w) {
  // These entries write straight into the current level through the reference, with no setter of
  // QualitySettings in between.
  w.AutoProperty<&Level<&QualityLevel::shadowProjection>>("shadowProjection");
  w.AutoProperty<&Level<&QualityLevel::shadowNearPlaneOffset>>("shadowNearPlaneOffset");
  w.AutoProperty<&Level<&QualityLevel::shadowCascade2Split>>("shadowCascade2Split");
  w.AutoProperty<&Level<&QualityLevel::shadowCascade4Split>>("shadowCascade4Split");
  w.AutoProperty<&Level<&QualityLevel::shadowmaskMode>>("shadowmaskMode");
  w.AutoProperty<&Level<&QualityLevel::skinWeights>>("skinWeights");
  w.AutoProperty<&Level<&QualityLevel::softVegetation>>("softVegetation");
  w.AutoProperty<&Level<&QualityLevel::resolutionScalingFixedDpiFactor>>(
      "resolutionScalingFixedDPIFactor");
  w.AutoProperty<&Level<&QualityLevel::streamingMipmapsActive>>("streamingMipmapsActive");
  w.AutoProperty<&Level<&QualityLevel::streamingMipmapsMemoryBudget>>(
      "streamingMipmapsMemoryBudget");
  w.AutoProperty<&Level<&QualityLevel::enableLodCrossFade>>("enableLODCrossFade");
  w.AutoProperty<&Level<&QualityLevel::maxQueuedFrames>>("maxQueuedFrames");
  w.Property<&QualitySettings::activeColorSpace>("activeColorSpace");
  // The same call as activeColorSpace, so the desired and the active color space agree in what
  // scripts read. Neither has a setter.
  w.Property("desiredColorSpace", [] { return QualitySettings::activeColorSpace(); });
}

// Settings with a setter in QualitySettings are read through Level and written through that
// setter, so the setter can act on the change. The rest are bound to the level's member alone. A
// setting that gains a setter should move from AutoProperty to the paired form, or script writes
// would bypass it.
void Describe(Wrap<QualitySettings>& w) {
  using Q = QualitySettings;
  // The short form leaves applyExpensiveChanges to its C++ default; the form below passes the
  // script's choice.
  w.Static("SetLevel(level)", [](int level) { Q::SetLevel(level); });
  w.Static<&Q::SetLevel>("SetLevel(level, applyExpensiveChanges)");
  w.Static("GetQualityLevel", [] { return Q::level(); });
  // SetQualityLevel and GetQualityLevel are second names for SetLevel and level, in both the short
  // and the full form. A change to one set should be made to the other.
  w.Static("SetQualityLevel(level)", [](int level) { Q::SetLevel(level); });
  w.Static<&Q::SetLevel>("SetQualityLevel(level, applyExpensiveChanges)");
  w.Static("IncreaseLevel", [] { Q::IncreaseLevel(); });
  w.Static<&Q::IncreaseLevel>("IncreaseLevel(applyExpensiveChanges)");
  w.Static("DecreaseLevel", [] { Q::DecreaseLevel(); });
  w.Static<&Q::DecreaseLevel>("DecreaseLevel(applyExpensiveChanges)");
  // Reads the pipeline of a given level, current or not, and returns it as the general asset type.
  w.Static("GetRenderPipelineAssetAt(level)",
           [](int level) -> Ref<DataAsset> { return Q::GetPipelineAt(level); });
  w.Property<&Q::level>("level");
  // The names levelCount and count give the same constant, so the number of levels does not change
  // while the program runs.
  w.Property("levelCount", [] { return Q::kLevelCount; });
  w.Property("count", [] { return Q::kLevelCount; });
  // The names are copied into script strings one by one, in the order of the levels' name list, at
  // each read.
  w.Property("names", [] {
    const auto names = Q::names();
    return std::vector<String>(names.begin(), names.end());
  });
  // The slot is typed as a general asset on the script side, so a write is narrowed by AsPipeline
  // first. Assigning null or an asset that is not a pipeline passes null to setPipeline.
  w.Property(
      "renderPipeline", []() -> Ref<DataAsset> { return Q::pipeline(); },
      [](const Ref<DataAsset>& asset) { Q::setPipeline(AsPipeline(asset)); });
  // The getter's lambda returns by value, so a script receives a copy and a write has to come
  // through setPixelLightCount.
  w.Property(
      "pixelLightCount", [] { return Level<&QualityLevel::pixelLightCount>(); },
      [](int count) { Q::setPixelLightCount(count); });
  w.Property(
      "antiAliasing", [] { return Level<&QualityLevel::antiAliasing>(); },
      [](int samples) { Q::setAntiAliasing(samples); });
  w.AutoProperty<&Level<&QualityLevel::shadows>>("shadows");
  w.AutoProperty<&Level<&QualityLevel::shadowResolution>>("shadowResolution");
  w.Property(
      "shadowDistance", [] { return Level<&QualityLevel::shadowDistance>(); },
      [](float distance) { Q::setShadowDistance(distance); });
  w.Property(
      "shadowCascades", [] { return Level<&QualityLevel::shadowCascades>(); },
      [](int cascades) { Q::setShadowCascades(cascades); });
  w.Property(
      "globalTextureMipmapLimit", [] { return Level<&QualityLevel::globalTextureMipmapLimit>(); },
      [](int limit) { Q::setGlobalTextureMipmapLimit(limit); });
  // A second name for globalTextureMipmapLimit, with the same getter and setter, so a value
  // written under one name is read under the other.
  w.Property(
      "masterTextureLimit", [] { return Level<&QualityLevel::globalTextureMipmapLimit>(); },
      [](int limit) { Q::setGlobalTextureMipmapLimit(limit); });
  w.AutoProperty<&Level<&QualityLevel::anisotropicFiltering>>("anisotropicFiltering");
  w.Property(
      "vSyncCount", [] { return Level<&QualityLevel::vSyncCount>(); },
      [](int count) { Q::setVSyncCount(count); });
  w.Property(
      "lodBias", [] { return Level<&QualityLevel::lodBias>(); },
      [](float bias) { Q::setLodBias(bias); });
  w.Property(
      "maximumLODLevel", [] { return Level<&QualityLevel::maximumLODLevel>(); },
      [](int level) { Q::setMaximumLODLevel(level); });
  w.Property(
      "particleRaycastBudget", [] { return Level<&QualityLevel::particleRaycastBudget>(); },
      [](int budget) { Q::setParticleRaycastBudget(budget); });
  // The slice is given in milliseconds, and the buffer size below in megabytes.
  w.Property(
      "asyncUploadTimeSlice", [] { return Level<&QualityLevel::asyncUploadTimeSlice>(); },
      [](int milliseconds) { Q::setAsyncUploadTimeSlice(milliseconds); });
  w.Property(
      "asyncUploadBufferSize", [] { return Level<&QualityLevel::asyncUploadBufferSize>(); },
      [](int megabytes) { Q::setAsyncUploadBufferSize(megabytes); });
  w.AutoProperty<&Level<&QualityLevel::asyncUploadPersistentBuffer>>("asyncUploadPersistentBuffer");
  w.AutoProperty<&Level<&QualityLevel::softParticles>>("softParticles");
  w.AutoProperty<&Level<&QualityLevel::realtimeReflectionProbes>>("realtimeReflectionProbes");
  w.AutoProperty<&Level<&QualityLevel::billboardsFaceCameraPosition>>(
      "billboardsFaceCameraPosition");
  // Adds the remaining level settings to the same Wrap; they are kept apart because the renderer
  // does not use them.
  DescribeStoredLevelSettings(w);
}

// The four members are exposed as events and not as properties, in begin and end pairs for a frame
// and for a camera.
void Describe(Wrap<PipelineEvents>& w) {
  w.Event<&PipelineEvents::beginFrameRendering>("beginFrameRendering");
  w.Event<&PipelineEvents::beginCameraRendering>("beginCameraRendering");
  w.Event<&PipelineEvents::endFrameRendering>("endFrameRendering");
  w.Event<&PipelineEvents::endCameraRendering>("endCameraRendering");
  // Reads activePipeline, a different source from the pipeline call behind the renderPipeline
  // property, so the two should not be merged.
  w.Property("currentPipeline",
             []() -> Ref<DataAsset> { return QualitySettings::activePipeline(); });
}

// All three are static and take the camera as their first argument, so capture actions are reached
// through this type and not through the camera.
void Describe(Wrap<CameraCapture>& w) {
  w.Static<&CameraCapture::AddCaptureAction>("AddCaptureAction(camera, action)");
  w.Static<&CameraCapture::RemoveCaptureAction>("RemoveCaptureAction(camera, action)");
  w.Static<&CameraCapture::GetCaptureActions>("GetCaptureActions(camera)");
}

}  // namespace

// The entry point of this file, with everything above it private to the file. Each type given to
// Add selects the Describe overload for its Wrap; the Camera helpers have names of their own and
// get no rows.
void AddCameraRows(Rows& rows) {
  rows.Add<Camera>(Describe);
  rows.Add<GateFitParameters>(Describe);
  rows.Add<PerCameraData>(Describe);
  rows.Add<QualitySettings>(Describe);
  rows.Add<PipelineEvents>(Describe);
  rows.Add<CameraCapture>(Describe);
  // Registers the callback as a delegate type with one parameter, the camera. It has no Describe
  // because the label is all that is given for it.
  AddDelegate<CameraCallback>(rows, "(camera)");
}

}  // namespace kr
