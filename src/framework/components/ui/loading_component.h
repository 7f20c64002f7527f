#pragma once

#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/packages/tweening/tween_types.h"

namespace kr {

/// The loading screen's bar and percentage. Progress runs from 0 to 1.
class LoadingComponent : public Extends<LoadingComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("LoadingComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Its own object, the restart label and the background.
  void SetActive(bool active);

  float GetCurrentProgress() const { return currentProgress_; }
  void SetCurrentProgress(float value);
  /// Stops the tween too.
  void ClearProgress(float value);
  void ResetProgress();
  /// Rises by 15 points a second; falls at once.
  void TweenProgressTo(float value);

  Ref<Text> progressLabel;  ///< For the scripts.
  Ref<Image> progress;      ///< Shows the progress if it is of the filled kind.
  Ref<Text> restartLabel;
  Ref<Image> bgTex;
  Ref<Text> percentLabel;
  Ref<Text> versionLabel;  ///< For the scripts.
  int pguiWidth = 0;       ///< For the scripts; not saved or copied.

 protected:
  void DropReferences() override;

 private:
  void StopTween();

  float currentProgress_ = 0;
  Ref<tweening::FloatTween> progressTween_;
  bool toldOfNoFill_ = false;
};

}  // namespace kr
