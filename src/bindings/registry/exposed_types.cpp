#include "bindings/registry/exposed_types.h"

#include "bindings/registry/auto_static_code_register.h"

namespace kr {

// Each of these stands at the end of one file of bindings.

// Framework
void AddGameObjectPoolRows(Rows& rows);
void AddResourceFacadeRows(Rows& rows);
void AddAndroidJavaObjectExtRows(Rows& rows);
void AddAndroidUtilRows(Rows& rows);
void AddAssetCatalogueRows(Rows& rows);
void AddCommonUtilRows(Rows& rows);
void AddAnimationHelperRows(Rows& rows);
void AddBakedAnimationRows(Rows& rows);
void AddLifetimeRows(Rows& rows);
void AddMotionRows(Rows& rows);
void AddCameraShakeRows(Rows& rows);
void AddDrawingUtilityRows(Rows& rows);
void AddSceneExtensionRows(Rows& rows);
void AddResourcePackRows(Rows& rows);
void AddMaterialEffectRows(Rows& rows);
void AddParticleEffectRows(Rows& rows);
void AddSpriteAtlasRows(Rows& rows);
void AddHotUpdateRows(Rows& rows);
void AddWWWRequestRows(Rows& rows);
void AddLifecycleRelayRows(Rows& rows);
void AddEventTriggerRows(Rows& rows);
void AddViewSkinRows(Rows& rows);
void AddUIUtilityRows(Rows& rows);
void AddUILabelRows(Rows& rows);
void AddUIGraphicRows(Rows& rows);
void AddStartUpRows(Rows& rows);
void AddMistAndOverlayRows(Rows& rows);
void AddQualityRows(Rows& rows);

// Engine
void AddMathStructRows(Rows& rows);
void AddCurveRows(Rows& rows);
void AddUnmanagedArrayRows(Rows& rows);
void AddTextureRows(Rows& rows);
void AddMeshRows(Rows& rows);
void AddMaterialRows(Rows& rows);
void AddRendererRows(Rows& rows);
void AddCameraRows(Rows& rows);
void AddLightingRows(Rows& rows);
void AddRenderStateRows(Rows& rows);
void AddRenderContextRows(Rows& rows);
void AddCommandRows(Rows& rows);
void AddComputeRows(Rows& rows);
void AddSceneRows(Rows& rows);
void AddAssetRows(Rows& rows);
void AddInputRows(Rows& rows);
void AddCanvasRows(Rows& rows);
void AddGraphicRows(Rows& rows);
void AddTextRows(Rows& rows);
void AddLayoutRows(Rows& rows);
void AddWidgetRows(Rows& rows);
void AddUIEventRows(Rows& rows);
void AddJavaNativeRows(Rows& rows);
void AddJavaObjectRows(Rows& rows);
void AddWebRequestRows(Rows& rows);
void AddSceneManagerRows(Rows& rows);
void AddServiceRows(Rows& rows);
void AddClipRows(Rows& rows);
void AddAnimatorRows(Rows& rows);
void AddParticleValueRows(Rows& rows);
void AddParticleSystemRows(Rows& rows);
void AddMediaRows(Rows& rows);
void AddGuiRows(Rows& rows);

// Library
void AddTweeningLibraryRows(Rows& rows);
void AddMathListRows(Rows& rows);
void AddRenderingListRows(Rows& rows);
void AddUICollectionRows(Rows& rows);
void AddDownloadInstanceRows(Rows& rows);
void AddPrimitiveDelegateRows(Rows& rows);
void AddPrimitiveListRows(Rows& rows);
void AddSerializationRows(Rows& rows);
void AddTextBuilderRows(Rows& rows);
void AddUriRows(Rows& rows);
void AddTimeRows(Rows& rows);
void AddTableRows(Rows& rows);
void AddGestureManagerRows(Rows& rows);
void AddGestureRecordRows(Rows& rows);
void AddViewRows(Rows& rows);
void AddViewPartRows(Rows& rows);
void AddViewSettingRows(Rows& rows);
void AddGlyphAssetRows(Rows& rows);
void AddLaidOutTextRows(Rows& rows);
void AddLabelRows(Rows& rows);
void AddTextWidgetRows(Rows& rows);
void AddParticleGraphicRows(Rows& rows);

// Tweening
void AddTweenShortcutRows(Rows& rows);
void AddTweenUtilityRows(Rows& rows);
void AddTweenSettingsAssetRows(Rows& rows);
void AddTweenEntryRows(Rows& rows);
void AddTweenControlRows(Rows& rows);
void AddTweenSettingsExtensionRows(Rows& rows);
void AddTweenPluginRows(Rows& rows);
void AddTweenOptionRows(Rows& rows);
void AddTweenObjectRows(Rows& rows);

// Skeleton
namespace skeletal {
void AddSkeletonAnimationListRows(Rows& rows);
void AddSkeletalAnimationRows(Rows& rows);
void AddSkeletonAssetRows(Rows& rows);
void AddAttachmentRows(Rows& rows);
void AddBoneAndSlotRows(Rows& rows);
void AddSkeletonComponentRows(Rows& rows);
void AddConstraintRows(Rows& rows);
void AddSkeletonDataListRows(Rows& rows);
void AddSkeletonMeshRows(Rows& rows);
void AddPlaybackRows(Rows& rows);
void AddSkeletonPoseListRows(Rows& rows);
void AddSkeletonRows(Rows& rows);
void AddSkeletalCollectionRows(Rows& rows);
}  // namespace skeletal

namespace {

void AddEveryRow(Rows& rows) {
  rows.setGroup(Group::Framework);
  AddGameObjectPoolRows(rows);
  AddResourceFacadeRows(rows);
  AddAndroidJavaObjectExtRows(rows);
  AddAndroidUtilRows(rows);
  AddAssetCatalogueRows(rows);
  AddCommonUtilRows(rows);
  AddAnimationHelperRows(rows);
  AddBakedAnimationRows(rows);
  AddLifetimeRows(rows);
  AddMotionRows(rows);
  AddCameraShakeRows(rows);
  AddDrawingUtilityRows(rows);
  AddSceneExtensionRows(rows);
  AddResourcePackRows(rows);
  AddMaterialEffectRows(rows);
  AddParticleEffectRows(rows);
  AddSpriteAtlasRows(rows);
  AddHotUpdateRows(rows);
  AddWWWRequestRows(rows);
  AddLifecycleRelayRows(rows);
  AddEventTriggerRows(rows);
  AddViewSkinRows(rows);
  AddUIUtilityRows(rows);
  AddUILabelRows(rows);
  AddUIGraphicRows(rows);
  AddStartUpRows(rows);
  AddMistAndOverlayRows(rows);
  AddQualityRows(rows);

  rows.setGroup(Group::Engine);
  AddMathStructRows(rows);
  AddCurveRows(rows);
  AddUnmanagedArrayRows(rows);
  AddTextureRows(rows);
  AddMeshRows(rows);
  AddMaterialRows(rows);
  AddRendererRows(rows);
  AddCameraRows(rows);
  AddLightingRows(rows);
  AddRenderStateRows(rows);
  AddRenderContextRows(rows);
  AddCommandRows(rows);
  AddComputeRows(rows);
  AddSceneRows(rows);
  AddAssetRows(rows);
  AddInputRows(rows);
  AddCanvasRows(rows);
  AddGraphicRows(rows);
  AddTextRows(rows);
  AddLayoutRows(rows);
  AddWidgetRows(rows);
  AddUIEventRows(rows);
  AddJavaNativeRows(rows);
  AddJavaObjectRows(rows);
  AddWebRequestRows(rows);
  AddSceneManagerRows(rows);
  AddServiceRows(rows);
  AddClipRows(rows);
  AddAnimatorRows(rows);
  AddParticleValueRows(rows);
  AddParticleSystemRows(rows);
  AddMediaRows(rows);
  AddGuiRows(rows);

  rows.setGroup(Group::Library);
  AddTweeningLibraryRows(rows);
  AddMathListRows(rows);
  AddRenderingListRows(rows);
  AddUICollectionRows(rows);
  AddDownloadInstanceRows(rows);
  AddPrimitiveDelegateRows(rows);
  AddPrimitiveListRows(rows);
  AddSerializationRows(rows);
  AddTextBuilderRows(rows);
  AddUriRows(rows);
  AddTimeRows(rows);
  AddTableRows(rows);
  AddGestureManagerRows(rows);
  AddGestureRecordRows(rows);
  AddViewRows(rows);
  AddViewPartRows(rows);
  AddViewSettingRows(rows);
  AddGlyphAssetRows(rows);
  AddLaidOutTextRows(rows);
  AddLabelRows(rows);
  AddTextWidgetRows(rows);
  AddParticleGraphicRows(rows);

  rows.setGroup(Group::Tweening);
  AddTweenShortcutRows(rows);
  AddTweenUtilityRows(rows);
  AddTweenSettingsAssetRows(rows);
  AddTweenEntryRows(rows);
  AddTweenControlRows(rows);
  AddTweenSettingsExtensionRows(rows);
  AddTweenPluginRows(rows);
  AddTweenOptionRows(rows);
  AddTweenObjectRows(rows);

  rows.setGroup(Group::Skeleton);
  skeletal::AddSkeletonAnimationListRows(rows);
  skeletal::AddSkeletalAnimationRows(rows);
  skeletal::AddSkeletonAssetRows(rows);
  skeletal::AddAttachmentRows(rows);
  skeletal::AddBoneAndSlotRows(rows);
  skeletal::AddSkeletonComponentRows(rows);
  skeletal::AddConstraintRows(rows);
  skeletal::AddSkeletonDataListRows(rows);
  skeletal::AddSkeletonMeshRows(rows);
  skeletal::AddPlaybackRows(rows);
  skeletal::AddSkeletonPoseListRows(rows);
  skeletal::AddSkeletonRows(rows);
  skeletal::AddSkeletalCollectionRows(rows);
}

}  // namespace

const Rows& InstallBindings() {
  return AutoStaticCodeRegister::Install(AddEveryRow);
}

}  // namespace kr
