#pragma once

#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "rendering/mist/mist_blur.h"
#include "rendering/mist/mist_mask_data.h"

namespace kr {

/// The fog of war: a grid over the map, from 0 (clear) to 1 (hidden). Changes show when they are
/// flushed. Shaders sample "_MistMaskTex" at (world.xz + _MistMaskSize.xy) * _MistMaskSize.zw.
/// Until the first `ResetMist` there are no cells to set or to show.
class MistComponent : public Extends<MistComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.MistComponent", Module::Rendering);
  static void Reflect(MemberTable& members);
  /// Cells on every side of the map, which callers neither count nor reach.
  static constexpr int kBorder = 3;
  static constexpr const char* kMaskTextureName = "_MistMaskTex";
  static constexpr const char* kMaskSizeName = "_MistMaskSize";

  /// The one that was enabled first.
  static Ref<MistComponent>& instance();

  /// Makes a new grid, all mist until the first flush. A fill of -0.9 or less leaves nothing to
  /// flush. Throws for a size that is negative or that no texture can have.
  void ResetMist(const MistMaskData& mapDataSize, float fillWithMistValue = -1);

  Vector2Int GetMistCoordByPositionWS(const Vector3& position) const;
  /// The cell's corner.
  Vector3 GetPositionWSByMistCoord(const Vector2Int& coord) const;

  /// Both ignore what lies outside the map.
  void SetMist(const Vector3& position, float value);
  void SetMist(int coordX, int coordZ, float value);
  /// Shows the changes, if there are any: at once, or with `enableFading` by a fade.
  void FlushPixels();

  /// Mist clears over `duration`; new mist shows at once. Earlier fades keep running.
  void StartFading();
  /// Stops the latest fade where it is.
  void StopFading();

  /// Ignores a size below 1.
  void SetEdgeBlurSize(float size);
  bool edgeBlurEnable() const { return edgeBlurSize > 0.00001f && edgeBlurIteration > 0; }

  /// For an editor: with `develop`, clears and marks the places that "frees.txt" lists.
  void MistDevelop();

  void OnEnable() override;
  void OnDisable() override;

  bool enableFading = false;
  float duration = 1;
  bool defaultBlock = true;  ///< Whether the border is mist.
  int edgeBlurIteration = 1;
  float edgeBlurSize = 2;
  Ref<Material> blurMaterial;
  bool develop = false;
  String developDataDirectory = "Packages/com.tallowbay.rendering/Samples/mist";

 protected:
  void DropReferences() override;

 private:
  void Fill(float value);
  void PublishMapping() const;
  void ApplyTargets();
  void ShowTargets();
  void Upload();
  void BlurAndPublish();
  void ReleaseTextures();

  Routine Fade(float seconds, int number);
  /// True if no cell was left to lower.
  bool StepFade(float step);

  MistMaskData grid_;  ///< Its size includes the border.
  // One value for each cell, row after row along x.
  std::vector<float> targets_;
  std::vector<float> shown_;
  bool pixelChanged_ = false;
  Ref<Texture2D> mask_;
  MistBlur blur_;
  Ref<RoutineHandle> fade_;
  int fadesStarted_ = 0;
  Ref<GameObject> developMarkers_;
};

}  // namespace kr
